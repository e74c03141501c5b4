// What the payroll's files need of each other.
#pragma once

#include "dictionary/dictionary.h"
#include "payroll/payroll.h"

namespace zam {

void PDELST();  // the standing deductions of the employee in the buffer
void PDHLST();  // the deduction codes
void PWHLST();  // the pay hours
void PWDLST();  // the check deductions

}  // namespace zam
