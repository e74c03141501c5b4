// What the files of accounts receivable need of each other.
#pragma once

#include "dictionary/dictionary.h"
#include "ledger/ledger.h"
#include "receivables/receivables.h"

namespace zam {

struct OpenInvoice;

void BILLST();                      // the bill-to accounts
void TRMLST();                      // the payment terms
void OTHLST();                      // the other codes
void CRELST();                      // the remarks of the customer in the buffer
void RTYLST();                      // the remark types
void ARIAPL(OpenInvoice& invoice);  // the distribution lines of the invoice in the form
void JOBLST1();                     // the current jobs

}  // namespace zam
