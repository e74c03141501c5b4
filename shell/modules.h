// The libraries whose procedures the menu and the button bar start.
#pragma once

#include "checkbook/checkbook.h"
#include "ledger/ledger.h"
#include "orders/orders.h"
#include "payables/payables.h"
#include "payroll/payroll.h"
#include "receivables/receivables.h"
#include "security/security.h"
