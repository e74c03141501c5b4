// Stands in for the receivables library until that is built.
#pragma once

#include <string>

#include "shell/procedures.h"

namespace zam {

inline void ARILST() { UNAVAL(); }
inline void CRWLST() { UNAVAL(); }
inline void CUSLST() { UNAVAL(); }
inline void REPLST() { UNAVAL(); }
inline void SVCLST() { UNAVAL(); }
inline void TERLST() { UNAVAL(); }
inline void CSTLST() { UNAVAL(); }
inline void ARALST() { UNAVAL(); }
inline void BALUPD() { UNAVAL(); }
inline void RECSET() { UNAVAL(); }
inline std::string ARVER() { return {}; }

}  // namespace zam
