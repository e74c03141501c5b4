/*
 * Supplies the version text for Accounts Payable, with a fixed time in it.
 */
#include "payables/procedures.h"

namespace zam {

std::string APVER() { return version_text("Accounts Payable", rt_time(14, 0)); }

}  // namespace zam
