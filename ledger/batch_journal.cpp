/*
 * Lists the journal lines of GENTRXWK and edits one of them. GENBCH is the way in: it hands BCHEDT
 * to browse as the update step and offers BCHPRT, the printed listing, as a button. A line stores
 * just the codes of its account and source; their descriptions are looked up in the GEN and SRC
 * files.
 */
#include "ledger/procedures.h"

namespace zam {
namespace {

void BCHEDT() {
    // Shared by the look-up button and by the description that follows it, so that both use the
    // same key and the same text for GTW::GENCODE. The entry for the number is a control of its
    // own.
    const LookUp accounts{GENLST, GEN::KEY1, GEN::GENDESC, "s30"};
    update_form({
        .name = "Bchedt",
        .caption = "Add Batch Entry",
        .place = {18, 5, 217, 107},
        .file = GENTRXWK,
        .title_key = GTW::RECNUMB,
        .controls = {
            ok_button().at(176, 36),
            look_up_button(GTW::GENCODE, accounts).then(description_of(GTW::GENCODE, accounts)).at(51, 4),
            entry("G/L #", GTW::GENCODE, "n_4").hint("GL Acct Number").at(4, 4),
            cancel_button().at(176, 52),
            calendar_button(GTW::TRXDATE).at(73, 20),
            entry("Date", GTW::TRXDATE, "d1").hint("Transaction Date").at(4, 20),
            entry("Debit", GTW::DBTAMNT, "n10.2").hint("Debit Amount").at(4, 36),
            entry("Credit", GTW::CRDAMNT, "n10.2").hint("Credit Amount").at(4, 52),
            entry("Desc.", GTW::TRXDESC, "s20").hint("Description").at(4, 68),
            look_up("Source", GTW::TRXSRCE, "s3", {SRCLST, SRC::KEY1, SRC::SRCDESC, "s30"}).hint("Source").at(4, 84),
            entry("Batch #", GTW::TRXBTCH, "n_6").hint("Batch Number").at(4, 100),
        },
    });
}

// This version does not post: the lines stay in the batch.
void BCHPST() {}

}  // namespace

// The journal lines that wait to be posted.
void GENBCH() {
    using enum Tab;
    // A copy, so that the new label for Insert stays with this list and the shared prompts are
    // unchanged.
    BrowseTexts texts = unmarked_prompts;
    texts.insert = " &Insert";
    // The look-ups fill GEN::GENDESC and SRC::SRCDESC for the two description columns. The other
    // columns come from the line itself.
    browse({
        .name = "Genbch",
        .title = "G/L Transactions",
        .place = {0, 0, 254, 140},
        .orders = {{GTW::KEY1, "Record #"}, {GTW::KEY2, "G/L Account #"}, {GTW::KEY3, "Reference"}},
        .look_ups = {{GTW::TRXSRCE, SRC::KEY1}, {GTW::GENCODE, GEN::KEY1}},
        .columns = {
            {"Batch #", GTW::TRXBTCH, 24, "n_6"},
            {"Date", GTW::TRXDATE, 32, "d1"},
            {"Debit", GTW::DBTAMNT, 40, "n10.2"},
            {"Credit", GTW::CRDAMNT, 40, "n10.2"},
            {"Description", GTW::TRXDESC, 80, "s20"},
            {"GL #", GTW::GENCODE, 16, "n_4"},
            {"GL Description", GEN::GENDESC, 120, "s30"},
            {"Source", GTW::TRXSRCE, 12, "s3"},
            {"Source Description", SRC::SRCDESC, 100, "s25"},
        },
        .levels = {.insert = 9, .remove = 9, .change = 9},
        .update = BCHEDT,
        .extras = {
            call_button(" Pos&t", BCHPST).key(KeyCode::f8).at(204, 4),
            call_button("&Print", BCHPRT).key(KeyCode::f6).at(204, 20),
        },
        .texts = texts,
        .tab_order = {search, extras, list, sort},
    });
}

}  // namespace zam
