/*
 * Lists the cash receipts in PMT and edits one through CRWEDT. A receipt holds the code of its
 * bill-to account, and both the form and the list turn that code into a name through BIL::KEY1.
 */
#include "receivables/procedures.h"

namespace zam {
namespace {

void CRWEDT() {
    // The check number heads the title, but no key is named as unique and no entry is required, so
    // this form does not object to a repeated number. The amount may be negative (n-14.2).
    update_form({
        .name = "Crwedt",
        .caption = "Cash Receipt",
        .file = RECPMTWK,
        .title_key = PMT::TRXNUMB,
        .controls = {
            look_up("Cus #", PMT::BILCODE, "s6", {BILLST, BIL::KEY1, BIL::CUSNAME}).hint("Bill to Code").at(4, 4),
            entry("Descr.", PMT::TRXDESC, "s25").hint("Description").at(4, 20),
            date_entry("Date", PMT::TRXDATE).hint("Date").at(4, 36),
            entry("Check #", PMT::TRXNUMB, "s12").hint("Transaction Number").at(4, 52),
            entry("Amount", PMT::TRXAMNT, "n-14.2").hint("Amount").at(4, 68),
            ok_button().at(160, 4),
            cancel_button().at(160, 20),
        },
    });
}

}  // namespace

// The payments that wait to be posted.
void CRWLST() {
    using enum Tab;
    // Without the look-up the Name column would have no account to read from, as PMT holds just
    // the code. The type is shown here but cannot be entered in the form.
    browse({
        .name = "Crwlst",
        .title = "Cash Receipts",
        .place = {0, 0, 254, 140},
        .orders = {{PMT::KEY1, "Entry #"}, {PMT::KEY2, "Bill to #"}, {PMT::KEY3, "Checkbook #"}},
        .look_ups = {{PMT::BILCODE, BIL::KEY1}},
        .columns = {
            {"Bill to #", PMT::BILCODE, 24, "s6"},
            {"Name", BIL::CUSNAME, 62, "s35"},
            {"Check #", PMT::TRXNUMB, 42, "s12"},
            {"Amount", PMT::TRXAMNT, 39, "n-14.2"},
            {"Description", PMT::TRXDESC, 77, "s25"},
            {"Date", PMT::TRXDATE, 32, "d1"},
            {"Type", PMT::TRXTYPE, 12, "s3"},
        },
        .levels = {.insert = 9, .remove = 9, .change = 9},
        .update = CRWEDT,
        .texts = unmarked_prompts,
        .tab_order = {search, list, sort},
        .opens_in_search = true,
    });
}

}  // namespace zam
