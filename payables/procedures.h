// What the files of accounts payable need of each other and of the ledger.
#pragma once

#include "dictionary/dictionary.h"
#include "ledger/ledger.h"
#include "payables/payables.h"
