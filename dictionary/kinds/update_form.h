// The update form: adds, changes or deletes the record in its file's buffer, as the request says.
#pragma once

#include "dictionary/kinds/guarded_write.h"
#include "dictionary/kinds/plain_window.h"

namespace zam {

struct UpdateForm {
    std::string name;     // its section of the INI file
    std::string caption;  // "Customer" makes the titles "Add Customer  (New)" and "Change Customer  (C100)"
    Place place;
    File& file;
    Ref<const Variable> title_key;
    std::vector<KeyText> unique_keys;
    // Fields of the record that other procedures write: the form neither compares nor overwrites them.
    WrittenElsewhere written_elsewhere;
    bool clock = false;
    // In tab order, an ok_button and a cancel_button among them. The first that can gets the focus.
    Controls controls;
    Files files;  // besides its own and those of the controls

    // With the files open, before the window is: fills the form's locals. It should leave the record alone.
    Step on_open;
    // At opening, on gaining the focus and after every accepted step: works out what is only shown.
    Step on_refresh;
    // Whether leaving without saving would lose something even though no control has changed.
    Condition has_more_to_lose;
    // Inside the transaction of the add, change or delete.
    WriteStep on_write;
    // Once that is committed.
    Step on_saved;
};

// Answers "completed" only after the write succeeded.
ZAM_API void update_form(const UpdateForm& declaration);

// "Add", "Change" or "Delete".
ZAM_API std::string action_word(Request request);

// For a step of a form that is changing a record: saves that record and stays open, on whichever record `read` then
// leaves in the buffer. If `read` finds none, it stays on the same one. False if the record was not saved.
ZAM_API bool save_and_move_on(const Condition& read);

}  // namespace zam
