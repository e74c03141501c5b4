// Stands in for the payroll library until that is built.
#pragma once

#include <string>

#include "shell/procedures.h"

namespace zam {

inline void PWKLST() { UNAVAL(); }
inline void EMPLST() { UNAVAL(); }
inline std::string PRVER() { return {}; }

}  // namespace zam
