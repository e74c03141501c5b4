/*
 * Supplies the System Security line that the version window shows.
 */
#include "security/procedures.h"

namespace zam {

std::string SYVER() { return version_text("System Security", rt_time(14, 0)); }

}  // namespace zam
