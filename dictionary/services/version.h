// The line that each library contributes to the version window.
#pragma once

#include <string>

#include "runtime/basics.h"

namespace zam {

// Such as "General Ledger V1.0a 12/18/1994 2:00PM". All libraries share the version and its date.
ZAM_API std::string version_text(const std::string& title, int build_time);

ZAM_API std::string DBVER();

}  // namespace zam
