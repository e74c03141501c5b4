// The numbered warnings, so that one situation reads the same everywhere.
#pragma once

#include <string_view>

#include "runtime/files/errors.h"
#include "runtime/windows/message.h"

namespace zam {

// Those marked so end the program once their box is closed.
enum class Warning {
    invalid_file = 1,     // ends
    invalid_key,          // ends on No
    rebuild_failed,       // ends
    create_failed,        // ends
    open_created_failed,  // ends
    procedure_undefined,
    keyed_read_failed,
    too_high,
    too_low,
    out_of_range,
    not_in_file,
    change_restricted,
    delete_restricted,
    insert_failed,
    update_failed,
    retry_update,
    delete_failed,
    retry_delete,
    insert_not_allowed,
    change_not_allowed,
    delete_not_allowed,
    create_not_allowed,  // ends
    save_changes,
    duplicate_key,
    numbering_failed,
    load_failed,
    stop_loading,
    file_empty,
    search_wrapped,
    open_failed,
    process_failed,
};

// Shows the warning with the texts and the last error set into it. Any other number shows nothing: Answer::none.
ZAM_API Answer STANDARDWARNING(Warning warning, std::string_view text1 = {}, std::string_view text2 = {},
                               std::string_view text3 = {}, std::string_view text4 = {});

// Thrown by a step that will not go on. It is shown only after its transaction, if any, has been rolled back.
struct ZAM_API Refusal {
    explicit Refusal(Warning warning, std::string_view text1 = {}, std::string_view text2 = {},
                     std::string_view text3 = {});
    Refusal(std::string caption, std::string text);

    Message message;
};

// Runs a step. If it throws a Refusal or a FileError, tells the user and answers false.
ZAM_API bool attempt(const Step& step);

}  // namespace zam
