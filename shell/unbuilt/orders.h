// Stands in for the orders library until that is built.
#pragma once

#include <string>

#include "shell/procedures.h"

namespace zam {

inline void ORDLST() { UNAVAL(); }
inline void INVLST() { UNAVAL(); }
inline std::string OEVER() { return {}; }

}  // namespace zam
