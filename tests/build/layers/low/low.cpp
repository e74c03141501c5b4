/*
 * Adds one to the result of CALLEE_low, which the build must supply, and defines hidden without
 * exporting it explicitly.
 */
#include "layers.h"

int low() { return CALLEE_low() + 1; }

int hidden() { return 0; }
