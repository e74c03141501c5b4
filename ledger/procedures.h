// What the ledger's files need of each other.
#pragma once

#include "dictionary/dictionary.h"
#include "ledger/ledger.h"

namespace zam {

void GENCAR();  // the posted transactions of the account in the buffer
void GTYLST();  // the account types
void SRCLST();  // the journal's source codes
void BCHPRT();  // the batch listing

}  // namespace zam
