/*
 * Keeps the last Fault and turns it into wording or an exception. Operations record their outcome
 * through rt_set_error; must and found then look at the returned code and take the details from
 * the stored Fault, so they belong directly after the operation they judge.
 */
#include "runtime/files/errors.h"

namespace zam {
namespace {

Fault last_error;

std::string words_for(const Fault& fault) {
    const std::string detail = fault.driver_text.empty() ? "" : ": " + fault.driver_text;
    switch (fault.code) {
        case Error::none: return "No error";
        case Error::file_not_found: return "The data set does not hold this file";
        case Error::no_record: return "No such record";
        case Error::duplicate_key: return "Another record has this key";
        case Error::invalid_key: return "A key of this file is missing or wrong; opening the file again rebuilds it";
        case Error::invalid_file: return "zam.db is damaged or not ZAM's" + detail + "; restore it from a backup";
        case Error::already_open: return "The file is already open";
        case Error::driver: return fault.driver_text;
        case Error::locked: return "Another station is using the data; try again in a moment";
        case Error::read_only: return "zam.db or its folder is write-protected";
        case Error::disk_full: return "The disk is full; make room and try again";
        case Error::not_open: return "The file is not open";
        case Error::bad_name: return "The file has no usable name";
        case Error::record_changed: return "The stored record is no longer the one that was read";
    }
    return {};
}

}  // namespace

const Fault& rt_last_error() { return last_error; }
Error rt_error_code() { return last_error.code; }

Error rt_set_error(Fault fault) {
    last_error = std::move(fault);
    return last_error.code;
}

std::string rt_error_text() {
    // A driver failure shows the driver's own code, any other the enum value: no_record gives "No
    // such record (30)".
    const int code = last_error.code == Error::driver ? last_error.driver_code : static_cast<int>(last_error.code);
    return words_for(last_error) + " (" + std::to_string(code) + ")";
}

// The parameter has been moved from by now and hides the member, hence this->fault.
FileError::FileError(Fault fault) : fault(std::move(fault)) { last_error = this->fault; }

void must(Error outcome) {
    // File and driver text go along only if the stored fault has the same code; otherwise they
    // belong to another outcome and a bare Fault is thrown. Error::no_record throws here too.
    if (outcome != Error::none) throw FileError(outcome == last_error.code ? last_error : Fault{outcome});
}

bool found(Error outcome) {
    if (outcome == Error::no_record) return false;
    must(outcome);
    return true;
}

}  // namespace zam
