/*
 * Lists the transactions in RTR by number or by date, without a form to edit them; the History
 * button of the bill-to form opens it.
 */
#include "receivables/procedures.h"

namespace zam {

// The posted transactions of all bill-to accounts. A search stays within the highlighted one.
void ARCLST() {
    using enum Tab;
    // The balance due is no stored field but is worked out by the function in its column: 500.00
    // with 200.00 in PSTAMNT gives 300.00.
    browse({
        .name = "Arclst",
        .title = "Customer History",
        .place = {0, 0, 254, 140},
        .orders = {{RTR::KEY1, "Trx. #", RTR::TRXNUMB}, {RTR::KEY2, "Date", RTR::TRXDATE}},
        .columns = {
            {"Date", RTR::TRXDATE, 32, "d1"},
            {"Description", RTR::TRXDESC, 100, "s25"},
            {"Trx #", RTR::TRXNUMB, 48, "s12"},
            {"Amount", RTR::TRXAMNT, 44, "n-11.2"},
            {"Balance Due", [] { return RTR::TRXAMNT - RTR::PSTAMNT; }, 40, "n-10.2"},
            {"Type", RTR::TRXTYPE, 12, "s3"},
        },
        .levels = {.insert = 0, .remove = 0, .change = 1},
        .texts = unmarked_prompts,
        .tab_order = {search, list, sort},
        .hides_select = true,
    });
}

}  // namespace zam
