// Stands in for the security library until that is built.
#pragma once

#include <string>

#include "shell/procedures.h"

namespace zam {

inline void GETUSR() { UNAVAL(); }
inline void USRLST() { UNAVAL(); }
inline void MODLST() { UNAVAL(); }
inline void ACCLST() { UNAVAL(); }
inline void CMPEDT() { UNAVAL(); }
inline void HLPLST() { UNAVAL(); }
inline std::string SYVER() { return {}; }

}  // namespace zam
