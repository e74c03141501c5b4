// What every kind of window procedure does with its window.
#pragma once

#include <string>

#include "dictionary/services/open_files.h"
#include "runtime/windows/window.h"

namespace zam {

// Opens the window and works it until it closes. A step that throws a FileError or a Refusal is reported, and the
// window goes on. With a name, the window keeps its place in that section of the INI file.
ZAM_API void run_window(const std::string& name, WindowDeclaration declaration);

// Puts the date and the time into its status bar.
void add_clock(WindowDeclaration& declaration);
// Adds the files that the controls show or use.
void add_files_of(const Controls& controls, Files& files);

}  // namespace zam
