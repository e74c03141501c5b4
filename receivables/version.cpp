/*
 * Builds the version text of accounts receivable, timed at 10:00.
 */
#include "receivables/procedures.h"

namespace zam {

std::string ARVER() { return version_text("Accounts Receivable", rt_time(10, 0)); }

}  // namespace zam
