// Stands in for the payables library until that is built.
#pragma once

#include <string>

#include "shell/procedures.h"

namespace zam {

inline void VENLST() { UNAVAL(); }
inline std::string APVER() { return {}; }

}  // namespace zam
