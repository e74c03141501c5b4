/*
 * Builds the list of work areas that the menu and the button bar share. Each area comes from a
 * function of its own, and work_areas puts the eight together afresh at every call, keeping no
 * state in between. A task is tied to its work by a plain function pointer from the libraries in
 * shell/modules.h. Where a row names none, Task's default applies and the user gets the Not
 * Available window. The same procedure may stand in more than one area.
 */
#include "shell/work_areas.h"

#include "shell/modules.h"

namespace zam {
namespace {

WorkArea daily_work() {
    // Each row follows the order of Task's members: text, hint, icon, procedure. The & in a text
    // stands before its access key. The empty braces make a separator, which still carries the
    // default procedure, so code that runs tasks has to test the text and not the pointer.
    std::vector<Task> tasks = {
        {"&Schedule", "Scheduling", Icon{"calendar3"}},
        {"Ser&vice Invoices", "Service Invoices", Icon{"clipboard-check"}},
        {"A/&P Invoices", "Vendor Invoices", Icon{"receipt-cutoff"}},
        {"A/&R Invoices", "Customer Invoices", Icon{"receipt"}, ARILST},
        {},
        {"Cash R&eceipts", "Cash Receipts", Icon{"cash-coin"}, CRWLST},
        {"Cash D&isbursments", "Cash Disbursments", Icon{"wallet2"}},
        {"C&heckbooks", "Checkbooks", Icon{"bank"}, CKBLST},
        {},
        {"&G/L Transactions", "G/L Transactions", Icon{"journal-plus"}, GENBCH},
        {"Pa&yroll Entry", "Payroll Entry", Icon{"clock"}, PWKLST},
        {"Daily Work S&etup", "Daily Work Setup", Icon{"sliders"}},
    };
    // Here too the values follow the members' order. Only the area's icon is given a color, the
    // tasks' icons name none.
    return {"&Daily Work", "Daily Work", Icon{"sun-fill", 0xC26A00}, tasks};
}

// Each task here names its procedure, so none relies on Task's default. ARILST and CRWLST are also
// started from daily_work, so replacing either means changing both lists.
WorkArea receivables() {
    std::vector<Task> tasks = {
        {"A/R &Invoices", "A/R Invoices", Icon{"receipt"}, ARILST},
        {"Cash R&eceipts", "Cash Receipts", Icon{"cash-coin"}, CRWLST},
        {},
        {"&Customers", "Customers", Icon{"people"}, CUSLST},
        {"Sales &Reps", "Sales Reps", Icon{"briefcase"}, REPLST},
        {"Ship &Via Codes", "Ship Via Codes", Icon{"truck"}, SVCLST},
        {"&Territories", "Territories", Icon{"map"}, TERLST},
        {},
        {"State&ments", "Customer Statements", Icon{"envelope-paper"}, CSTLST},
        {"A&ging Report", "Aging Report", Icon{"hourglass-split"}, ARALST},
        {},
        {"&Update Balances", "Update Balances", Icon{"arrow-repeat"}, BALUPD},
        {"A/R S&etup", "A/R Setup", Icon{"sliders"}, RECSET},
    };
    return {"&A/R Menu", "Accounts Receivable", Icon{"piggy-bank-fill", 0x1E7D45}, tasks};
}

// Only Vendors names a procedure. The other tasks stay in the menu and open the Not Available
// window until a function is put in as the row's fourth value.
WorkArea payables() {
    std::vector<Task> tasks = {
        {"A/P &Invoices", "A/P Invoices", Icon{"receipt-cutoff"}},
        {"Cash D&isbursments", "Cash Disbursments", Icon{"wallet2"}},
        {},
        {"&Vendors", "Vendors", Icon{"shop"}, VENLST},
        {"Vendor &Types", "Vendor Types", Icon{"tags"}},
        {},
        {"Cash &Flow", "Cash Flow", Icon{"graph-up"}},
        {"S&ub-Contractor 1099", "Sub-Contractor 1099", Icon{"file-earmark-person"}},
        {"Vendor &Report", "Vendor Report", Icon{"file-earmark-text"}},
        {"Cash Re&quirements", "Cash Requirements", Icon{"cash-stack"}},
        {"&Update Balances", "Update Balances", Icon{"arrow-repeat"}},
        {"A/P S&etup", "A/P Setup", Icon{"sliders"}},
    };
    return {"A/&P Menu", "A/P Menu", Icon{"credit-card-fill", 0xB23A48}, tasks};
}

// CKBLST and GENBCH are in daily_work as well, the second under another text. The rows from
// Financial Statements down name no procedure yet.
WorkArea ledger() {
    std::vector<Task> tasks = {
        {"C&heckbooks", "Checkbooks", Icon{"bank"}, CKBLST},
        {"G/L &Batch Transactions", "G/L Batch Transactions", Icon{"journal-plus"}, GENBCH},
        {},
        {"G/L &Accounts", "General Ledger Accounts", Icon{"list-ol"}, GENLST},
        {"Ca&tegories", "Categories", Icon{"diagram-3"}, PLSLST},
        {"&Profit Centers", "Profit Centers", Icon{"pie-chart"}, PROLST},
        {},
        {"&Financial Statements", "Financial Statements", Icon{"file-earmark-bar-graph"}},
        {"&Trial Balance", "Trial Balance", Icon{"calculator"}},
        {"General &Journals", "General Journals", Icon{"journals"}},
        {},
        {"&Update Balances", "Update Balances", Icon{"arrow-repeat"}},
        {"G/L S&etup", "G/L Setup", Icon{"sliders"}},
    };
    return {"&G/L Menu", "General Ledger", Icon{"book-fill", 0x1F5FA8}, tasks};
}

// Two rows lead somewhere, ORDLST and INVLST. The separators only group the rows and have no
// bearing on what the tasks do.
WorkArea orders() {
    std::vector<Task> tasks = {
        {"&Order Entry", "Order Entry", Icon{"cart-plus"}, ORDLST},
        {"&Purchase Orders", "Purchase Orders", Icon{"bag-check"}},
        {"&Physical Adjustments", "Physical Adjustments", Icon{"plus-slash-minus"}},
        {},
        {"&Inventory Items", "Inventory Items", Icon{"box-seam"}, INVLST},
        {"&Locations", "Locations", Icon{"geo-alt"}},
        {"&Categories", "Categories", Icon{"diagram-3"}},
        {"&Types", "Types", Icon{"boxes"}},
        {"&Sale Prices", "Sale Prices", Icon{"tag"}},
        {"Sales S&ummaries", "Sales Summaries", Icon{"bar-chart"}},
        {},
        {"Inventory S&etup", "Inventory Setup", Icon{"sliders"}},
    };
    return {"&Order Entry", "Order Entry & Inventory", Icon{"cart-fill", 0x6F42A8}, tasks};
}

// PWKLST is shared with daily_work, and EMPLST is started from here alone.
WorkArea payroll() {
    std::vector<Task> tasks = {
        {"&Payroll Entry", "Payroll Entry", Icon{"clock"}, PWKLST},
        {"&Liability Checks", "Liability Checks", Icon{"cash"}},
        {},
        {"&Employees", "Employees", Icon{"person-badge"}, EMPLST},
        {"&Deductions", "Deductions", Icon{"dash-circle"}},
        {"&Work Types", "Work Types", Icon{"hammer"}},
        {"&Departments", "Departments", Icon{"building"}},
        {},
        {"&Quartly Report", "Quartly Report", Icon{"calendar-range"}},
        {"Employee &Report", "Employee Report", Icon{"file-earmark-person"}},
        {"Employee &History", "Employee History", Icon{"clock-history"}},
        {"Payroll S&etup", "Payroll Setup", Icon{"sliders"}},
    };
    return {"Pa&yroll", "Payroll", Icon{"people-fill", 0x0E7C86}, tasks};
}

// No row names a procedure, so the whole area leads to the Not Available window, as do the rows
// for scheduling and service invoices in daily_work.
WorkArea services() {
    std::vector<Task> tasks = {
        {"&Scheduling", "Scheduling", Icon{"calendar3"}},
        {"Current &Jobs", "Current Jobs", Icon{"cone-striped"}},
        {"Ser&vice Invoices", "Service Invoices", Icon{"clipboard-check"}},
    };
    return {"S&ervices", "Services & Job Costing", Icon{"tools", 0x8A5A2B}, tasks};
}

// GETUSR is the procedure that sign_in calls when security is in use. Change User runs it again in
// the middle of a session.
WorkArea system_settings() {
    std::vector<Task> tasks = {
        {"&Users", "Users", Icon{"person-lines-fill"}, USRLST},
        {"&Modules", "Modules", Icon{"puzzle"}, MODLST},
        {"&Access Levels", "Access Levels", Icon{"shield-lock"}, ACCLST},
        {"&Change User", "Change User", Icon{"key"}, GETUSR},
        {"&System Settings", "System Settings", Icon{"sliders"}, CMPEDT},
    };
    return {"&System Settings", "System Settings", Icon{"gear-fill", 0x4A5868}, tasks};
}

}  // namespace

// The order of the calls is the order of the areas in the result. A new area needs its function
// called here, or it appears nowhere.
std::vector<WorkArea> work_areas() {
    return {daily_work(), receivables(), payables(), ledger(), orders(), payroll(), services(), system_settings()};
}

}  // namespace zam
