/*
 * Builds compound controls for entry forms: a code with its look-up button and description, a date
 * with its calendar button, and a button that calls a procedure. The controls keep references to
 * the form's variables, which must outlive them.
 */
#include "dictionary/kinds/form_controls.h"

#include <memory>

#include "dictionary/services/calendar.h"
#include "dictionary/services/records.h"

namespace zam {

Control look_up(std::string prompt, Variable& code, Picture picture, const LookUp& source) {
    return entry(std::move(prompt), code, std::move(picture))
        .then(look_up_button(code, source))
        .then(description_of(code, source));
}

Control date_entry(std::string prompt, Variable& date, std::string button_hint) {
    return entry(std::move(prompt), date, "d1").then(calendar_button(date).hint(std::move(button_hint)));
}

Control call_button(std::string text, Procedure procedure) {
    return button(std::move(text), [procedure = std::move(procedure)] { call(procedure); });
}

// Works through the buffer of the list's file. If the present code has no record, the code alone
// is put into the key's first field, so that the list can still open near it. When the list is
// left without a selection, code keeps its value.
bool pick(Variable& code, const LookUp& source) {
    Variable& listed_code = *source.key.components().front().field;
    if (!fetch(source.key, {code})) listed_code.assign(code);
    if (!call(source.list, Request::select)) return false;
    code.assign(listed_code);
    return true;
}

Control dots_button(Step on_press) { return button("...", std::move(on_press)).key(KeyCode::f2).size(12); }

Control look_up_button(Variable& code, const LookUp& source) {
    return dots_button([&code, source] { pick(code, source); }).hint(source.hint).uses(source.key.file());
}

// It has a text of its own, because several codes of one form may be explained in the same file.
Control description_of(const Variable& code, const LookUp& source) {
    // Shared, because the steps below run long after this function has returned; their copies keep
    // both values alive. If the code goes from A to B without a refresh, explained still holds A
    // and the old description is hidden.
    const auto text = std::make_shared<String>(source.description.width());
    const auto explained = std::make_shared<std::string>();
    const auto follow_code = [&code, source, text, explained] {
        fetch(source.key, {code});
        text->assign(source.description);
        *explained = code.bytes();
    };
    // A step that fails can leave a new code without the refresh that should have followed.
    const auto up_to_date = [&code, explained] { return *explained == code.bytes(); };
    return shown(*text, source.picture).on_refresh(follow_code).visible_if(up_to_date).uses(source.key.file());
}

Control calendar_button(Variable& date) {
    return dots_button([&date] { date.set_number(SMC(static_cast<int>(date.number()))); });
}

}  // namespace zam
