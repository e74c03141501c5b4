/*
 * Gives order entry's version text, built by version_text from a title and a fixed time.
 */
#include "orders/procedures.h"

namespace zam {

std::string OEVER() { return version_text("Order Entry", rt_time(13, 0)); }

}  // namespace zam
