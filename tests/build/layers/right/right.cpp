/*
 * Returns CALLEE_right's result plus one, the callee being a name that the build must supply.
 */
#include "layers.h"

int right() { return CALLEE_right() + 1; }
