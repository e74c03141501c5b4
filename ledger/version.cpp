/*
 * Gives the ledger's version text, which version_text builds from the program's title and a fixed
 * time.
 */
#include "ledger/procedures.h"

namespace zam {

std::string GLVER() { return version_text("General Ledger", rt_time(14, 0)); }

}  // namespace zam
