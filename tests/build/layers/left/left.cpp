/*
 * Returns CALLEE_left's result plus one; layers.h does not declare that name, so the build must
 * supply it.
 */
#include "layers.h"

int left() { return CALLEE_left() + 1; }
