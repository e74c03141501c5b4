// The plain window: some controls, and no record to list or edit.
#pragma once

#include "dictionary/kinds/window_loop.h"
#include "dictionary/services/protocol.h"

namespace zam {

struct PlainWindow {
    std::string name;  // its section of the INI file; without one it keeps no place
    std::string title;
    Place place;
    Controls controls;
    Files files;  // besides those of the controls
    Step on_open;
};

// Whether it was left by an ok_button. Its response is always "cancelled".
ZAM_API bool plain_window(const PlainWindow& declaration);

// The default button, which completes its window: a form saves, a plain window closes.
ZAM_API Control ok_button(std::string text = "OK");
// Asks its window to close, as Esc does.
ZAM_API Control cancel_button(std::string text = "Cancel");

}  // namespace zam
