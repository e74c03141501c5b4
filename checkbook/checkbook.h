// ZAMCB, the checkbook: what any library of that name must offer.
#pragma once

#include <string>

#include "runtime/basics.h"

namespace zam {

ZAM_API void CKBLST();  // the checkbooks
ZAM_API std::string CBVER();

}  // namespace zam
