// How a file operation ended.
#pragma once

#include <string>

#include "runtime/basics.h"

namespace zam {

enum class [[nodiscard]] Error{
    none = 0,           file_not_found = 2,
    no_record = 30,  // no such record, or the end of the file: the one answer that is no failure
    duplicate_key = 40, invalid_key = 46,   invalid_file = 47, already_open = 52,
    driver = 90,  // could not read or write; the driver has its own text and code
    locked = 91,        read_only = 92,     disk_full = 93,    not_open = 94,     bad_name = 95, record_changed = 96,
};

struct Fault {
    Error code = Error::none;
    std::string file;  // such as "Genacthd"; empty if no one file was concerned
    std::string driver_text;
    int driver_code = 0;
};

// Every file operation leaves its outcome here. Each thread has its own.
ZAM_API const Fault& rt_last_error();
ZAM_API Error rt_error_code();
ZAM_API Error rt_set_error(Fault fault);
// The last error in words a person can act on, then its code in brackets.
ZAM_API std::string rt_error_text();

// A failure on its way to whoever reports it. Making one makes it the last error.
struct ZAM_API FileError {
    explicit FileError(Fault fault);

    Fault fault;
};

// For an operation that has to succeed: throws FileError if it did not.
ZAM_API void must(Error outcome);
// For a read that may find nothing: whether it found a record. Throws FileError if it could not read.
[[nodiscard]] ZAM_API bool found(Error outcome);

}  // namespace zam
