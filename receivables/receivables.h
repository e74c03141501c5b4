// ZAMAR, accounts receivable.
#pragma once

#include <string>

#include "runtime/basics.h"

namespace zam {

ZAM_API void CUSLST();  // the customers; also the order form's look-up
ZAM_API void CUSRPT();  // the customer listing
ZAM_API void REPLST();  // the sales reps
ZAM_API void TERLST();  // the territories
ZAM_API void SVCLST();  // the ship-via codes; also the order form's look-up
ZAM_API void RECSET();  // the settings
ZAM_API void ARILST();  // the invoices
ZAM_API void CSTLST();  // the bill-to accounts that have a balance
ZAM_API void ARALST();  // the aging list
ZAM_API void BALUPD();  // the "Update Balances" window
ZAM_API void CRWLST();  // the cash receipts
ZAM_API void ARCLST();  // the posted transactions
ZAM_API std::string ARVER();

}  // namespace zam
