// Where this workstation's reports go.
#pragma once

#include <string>

#include "runtime/basics.h"

namespace zam {

// The one chosen in Print Setup, or else the desktop's default. Empty: reports are saved as PDF files.
ZAM_API std::string chosen_printer();
ZAM_API void choose_printer(const std::string& name);

}  // namespace zam
