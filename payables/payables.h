// ZAMAP, accounts payable. It keeps the vendors; nothing in it enters or posts a transaction.
#pragma once

#include <string>

#include "runtime/basics.h"

namespace zam {

ZAM_API void VENLST();  // the vendors
ZAM_API void VTYLST();  // the vendor types
ZAM_API std::string APVER();

}  // namespace zam
