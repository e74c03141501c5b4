/*
 * Shows the bill-to accounts with their balances in two lists that share one browse, and has a
 * window for a balance update that cannot be started. The lists differ in name, title, columns and
 * condition. They show BIL::CUR_BAL as stored; nothing here works it out.
 */
#include "receivables/procedures.h"

namespace zam {
namespace {

// A caller that leaves out the last argument sets no condition, so ARALST also lists accounts
// whose balance is zero.
void browse_balances(std::string name, std::string title, std::vector<Column> columns, Where only = {}) {
    using enum Tab;
    browse({
        .name = std::move(name),
        .title = std::move(title),
        .place = {0, 0, 254, 140},
        .orders = {{BIL::KEY1, "Bill to #"}, {BIL::KEY2, "Name"}, {BIL::KEY3, "Contact"}},
        .only = std::move(only),
        .columns = std::move(columns),
        .levels = {.insert = 0, .remove = 0, .change = 9},
        .texts = unmarked_prompts,
        .tab_order = {search, list, sort},
        .opens_in_search = true,
    });
}

// A width of 130 placed at 4 ends at 134, which leaves the same margin of 4 on the right of the
// window's 138.
Control centered(std::string text) { return label(std::move(text)).size(130).align(Align::center); }

}  // namespace

// The accounts that are due a statement.
void CSTLST() {
    const std::vector<Column> columns = {
        {"Code", BIL::BILCODE, 24, "s6"},
        {"Name", BIL::CUSNAME, 140, "s35"},
        {"Balance", BIL::CUR_BAL, 52, "n-13.2"},
    };
    // Credits are kept too: a balance of -25.00 is listed, one of 0.00 is not.
    browse_balances("Cstlst", "Customer Statements", columns, where(BIL::CUR_BAL) != 0);
}

// This version does not age the balances.
void ARALST() {
    // Stands behind the four age columns and is given no value; the account's own balance is the
    // one amount shown.
    const Real nothing;
    const std::vector<Column> columns = {
        {"Code", BIL::BILCODE, 24, "s6"},
        {"Name", BIL::CUSNAME, 96, "s35"},
        {"Balance", BIL::CUR_BAL, 43, "n-13.2"},
        {"Current", nothing, 33, "n-10.2"},
        {"30 Days", nothing, 30, "n-10.2"},
        {"60 Days", nothing, 31, "n-10.2"},
        {"90 and Beyond", nothing, 40, "n-10.2"},
    };
    browse_balances("Aralst", "A/R Aging", columns);
}

void BALUPD() {
    // The condition of the OK button returns false whatever the state, so Cancel is the button
    // that works.
    plain_window({
        .title = "Update Balances",
        .place = {.width = 138, .height = 74},
        .controls = {
            ok_button().as_default(false).enabled_if([] { return false; }).at(31, 58),
            centered("Update Customer Balances:").at(4, 4),
            centered("Calculates Current Balances from all").at(4, 16),
            centered("Open transactions for Each Customer").at(4, 28),
            centered("Not Yet Available").at(4, 43),
            cancel_button().at(71, 58),
        },
    });
}

}  // namespace zam
