// The calendar from which a date is picked.
#pragma once

#include "runtime/basics.h"

namespace zam {

// Opens on `date`, or on today if that is 0. Returns the day selected, or else `date`.
ZAM_API int SMC(int date);

}  // namespace zam
