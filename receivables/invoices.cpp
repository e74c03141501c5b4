/*
 * Lists the invoices and edits one at a time. ARILST hands ARIUPD to the browse; ARIUPD prepares
 * an OpenInvoice and opens ARIEDT, which passes that same object to the distribution lines and to
 * the checks made on writing. An edit that is not completed ends in abandon.
 */
#include "receivables/invoice_rules.h"
#include "receivables/procedures.h"

namespace zam {
namespace {

void ARIEDT(OpenInvoice& invoice) {
    // Read once on entry, so that the choice in on_write does not hang on what GLOBALREQUEST holds
    // after the Apply button has run other procedures.
    const bool deleting = GLOBALREQUEST == Request::remove;
    const auto apply = [&] {
        // Must come before ARIAPL: a new invoice may move to a free number here, and a stored one
        // that lost its number is refused, so the lines window does not open for it.
        check_number(invoice);
        ARIAPL(invoice);
    };
    update_form({
        .name = "Ariedt",
        .caption = "A/R Invoice",
        .place = {18, 6, 212, 86},
        .file = RECTRXWK,
        .title_key = RTW::RECNUMB,
        .unique_keys = {{RTW::KEY1, "Rtw:Key1"}, {RTW::KEY2, "Rtw:Key2"}},
        .controls = {
            look_up("Cus.", RTW::BILCODE, "s6", {BILLST, BIL::KEY1, BIL::CUSNAME, "s25"}).hint("Bill to Code").at(4, 4),
            date_entry("Date", RTW::TRXDATE).hint("Date").at(4, 20),
            entry("Trx #", RTW::TRXNUMB, "s12").required().hint("Transaction Number").at(4, 36),
            entry("Amount", RTW::TRXAMNT, "n-14.2").hint("Amount").at(84, 36),
            entry("Descr.", RTW::TRXDESC, "s25").hint("Description").at(4, 52),
            entry("Entry #", RTW::RECNUMB, "n_7").hint("Record Number").at(4, 68),
            ok_button().at(172, 4),
            cancel_button().at(172, 20),
            call_button("&Apply", apply).at(172, 52),
        },
        // Leaving a new invoice takes its lines away.
        .has_more_to_lose = [&] { return !invoice.stored && !invoice.own_lines.empty(); },
        .on_write = [&] { deleting ? delete_lines(invoice) : before_saving(invoice); },
    });
}

void ARIUPD() {
    Service service;
    // Lives in this frame because the form's lambdas hold it by reference, and abandon still needs
    // it after the form has closed.
    OpenInvoice invoice = service.request() == Request::insert ? new_invoice() : stored_invoice();
    if (call([&] { ARIEDT(invoice); }, service.request())) return service.complete();
    abandon(invoice);
}

}  // namespace

// The invoices that wait to be posted.
void ARILST() {
    using enum Tab;
    browse({
        .name = "Arilst",
        .title = "A/R Invoices",
        .place = {0, 0, 254, 140},
        .orders = {{RTW::KEY1, "Entry #"}, {RTW::KEY2, "Bill to #"}},
        .look_ups = {{RTW::BILCODE, BIL::KEY1}},
        .columns = {
            {"Entry #", RTW::RECNUMB, 28, "n_7"},
            {"Date", RTW::TRXDATE, 32, "d1"},
            {"Trx #", RTW::TRXNUMB, 48, "s12"},
            {"Description", RTW::TRXDESC, 63, "s25"},
            {"Amount", RTW::TRXAMNT, 39, "n-14.2"},
            {"Code", RTW::BILCODE, 24, "s6"},
            {"Name", BIL::CUSNAME, 74, "s35"},
        },
        .levels = {.insert = 9, .remove = 9, .change = 9},
        .update = ARIUPD,
        .files = {RECGAPWK},
        .texts = unmarked_prompts,
        .tab_order = {list, search, sort},
    });
}

}  // namespace zam
