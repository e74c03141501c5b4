// The lines that forms are made of, beyond a prompt with its entry. F2 presses the "..." button beside the focus.
#pragma once

#include "dictionary/services/protocol.h"
#include "runtime/files/file.h"
#include "runtime/windows/control.h"

namespace zam {

// A file of codes, as a form sees it.
struct LookUp {
    Procedure list;  // called in select mode
    const Key& key;  // its one component is the code
    const Variable& description;
    Picture picture = "s20";  // of the description
    std::string hint;         // of the button
};

// An entry for a code, a "..." button that picks it from a list, and its description. The code is not checked.
ZAM_API Control look_up(std::string prompt, Variable& code, Picture picture, const LookUp& source);
// An entry for a date, and a "..." button that opens the calendar.
ZAM_API Control date_entry(std::string prompt, Variable& date, std::string button_hint = {});
// Calls a procedure with no request.
ZAM_API Control call_button(std::string text, Procedure procedure);

// The pieces of those lines, for a form that puts them in another order or adds a step.

// Opens the list on the code. If the user selects a record: true, with the code taken and that record in its buffer.
ZAM_API bool pick(Variable& code, const LookUp& source);
ZAM_API Control dots_button(Step on_press);
ZAM_API Control look_up_button(Variable& code, const LookUp& source);
// Follows the code, and leaves the record that explains it in its buffer.
ZAM_API Control description_of(const Variable& code, const LookUp& source);
ZAM_API Control calendar_button(Variable& date);

}  // namespace zam
