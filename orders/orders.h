// ZAMOE, order entry and inventory.
#pragma once

#include <string>

#include "runtime/basics.h"

namespace zam {

ZAM_API void ORDLST();  // the sales orders
ZAM_API void INVLST();  // the inventory items; also an order line's item look-up
ZAM_API void HSTLST();  // the lines of all orders
ZAM_API std::string OEVER();

}  // namespace zam
