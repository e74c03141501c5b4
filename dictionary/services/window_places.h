// The calling thread's current window keeps its place between runs, in the INI section of its procedure.
#pragma once

#include <string_view>

#include "runtime/basics.h"

namespace zam {

ZAM_API void INIRESTOREWINDOW(std::string_view procedure, std::string_view ini_file);
ZAM_API void INISAVEWINDOW(std::string_view procedure, std::string_view ini_file);

}  // namespace zam
