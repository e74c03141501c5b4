// The libraries whose procedures the menu and the button bar start.
#pragma once

// ZAMSY
#include "security/security.h"

// ZAMGL
#include "ledger/ledger.h"

// ZAMAR
#include "receivables/receivables.h"

// ZAMOE
#include "orders/orders.h"

// ZAMAP
#include "payables/payables.h"

// ZAMPR
#include "payroll/payroll.h"

// ZAMCB
#include "checkbook/checkbook.h"
