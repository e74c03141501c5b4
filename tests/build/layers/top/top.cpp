/*
 * Returns CALLEE_top's result plus one, the callee being a name that the build must supply.
 */
#include "layers.h"

int top() { return CALLEE_top() + 1; }
