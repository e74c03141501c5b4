// ZAMPR, payroll. It keeps what is typed; nothing in it computes pay, numbers an entry or writes history.
#pragma once

#include <string>

#include "runtime/basics.h"

namespace zam {

ZAM_API void EMPLST();  // the employees; also the payroll entry's look-up
ZAM_API void EMPEDT();  // the employee form
ZAM_API void PRLHST();  // the posted checks of the employee in the buffer
ZAM_API void PWKLST();  // the payroll entries
ZAM_API void PWHEDT();  // the pay-hour form
ZAM_API std::string PRVER();

}  // namespace zam
