// What the files of order entry need of each other.
#pragma once

#include "dictionary/dictionary.h"
#include "orders/orders.h"

namespace zam {

// These work on the order in the buffer.
void ORDEDT();  // its header form
void ORDDTL();  // its lines
void PRTORD();  // its print
void PRILS1();  // the special prices of its bill-to account

void PRILST();  // the special prices of the item in the buffer

}  // namespace zam
