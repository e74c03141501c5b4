// What the program offers, said once for the File menu and the button bar.
#pragma once

#include <string>
#include <vector>

#include "shell/procedures.h"

namespace zam {

// A menu item and its bar button, or a separator in the menu if it has no text.
struct Task {
    std::string text;
    std::string hint;
    Icon icon;
    void (*procedure)() = UNAVAL;
};

// A submenu, and a group of bar buttons in the color of its icon.
struct WorkArea {
    std::string text;
    std::string hint;
    Icon icon;
    std::vector<Task> tasks;
};

std::vector<WorkArea> work_areas();

}  // namespace zam
