/*
 * Shows a window and reports how it was left. OK posts a completed event, which leads to the
 * confirm step and a true result; Cancel posts a close request, which leaves the result false.
 */
#include "dictionary/kinds/plain_window.h"

namespace zam {

bool plain_window(const PlainWindow& declaration) {
    const Service service;
    // A copy, since the files of the controls are added to it.
    Files files = declaration.files;
    add_files_of(declaration.controls, files);
    const OpenFiles open(files);

    bool confirmed = false;
    const auto confirm = [&] {
        // Set before the window closes, as the result is read once run_window returns.
        confirmed = true;
        rt_close_window();
    };
    run_window(declaration.name, {.title = declaration.title,
                                  .place = declaration.place,
                                  .controls = declaration.controls,
                                  .on_open = declaration.on_open,
                                  .on_completed = confirm});
    return confirmed;
}

Control ok_button(std::string text) {
    return button(std::move(text), [] { rt_post_event(Event::completed); }).as_default();
}

Control cancel_button(std::string text) {
    return button(std::move(text), [] { rt_post_event(Event::close_request); }).skips_checks();
}

}  // namespace zam
