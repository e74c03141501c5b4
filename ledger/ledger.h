// ZAMGL, the general ledger.
#pragma once

#include <string>

#include "runtime/basics.h"

namespace zam {

ZAM_API void GENLST();  // the accounts; also every module's account look-up
ZAM_API void PROLST();  // the profit centers
ZAM_API void PLSLST();  // the categories
ZAM_API void GENRPT();  // the account listing
ZAM_API void GENBCH();  // the batch journal
ZAM_API std::string GLVER();

}  // namespace zam
