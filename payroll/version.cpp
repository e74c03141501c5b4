/*
 * Supplies the version text for Payroll, with a fixed time in it.
 */
#include "payroll/procedures.h"

namespace zam {

std::string PRVER() { return version_text("Payroll", rt_time(14, 0)); }

}  // namespace zam
