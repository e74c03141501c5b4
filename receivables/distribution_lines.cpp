/*
 * Lists and edits the lines of one open invoice, leaving its number to the invoice rules. For an
 * insert, new_line prepares the buffer, the form runs, before_adding_line settles the number just
 * before the write, and line_added records the line as the invoice's own. The callbacks hold the
 * invoice by reference, so it must outlive the browse.
 */
#include "receivables/invoice_rules.h"
#include "receivables/procedures.h"

namespace zam {
namespace {

void ARAEDT(OpenInvoice& invoice) {
    // Kept in a local because the callbacks run later and must go by the request with which the
    // form was opened.
    const bool adding = GLOBALREQUEST == Request::insert;
    update_form({
        .name = "Araedt",
        .caption = "A/R Apply",
        .file = RECGAPWK,
        .title_key = RTW::RECNUMB,
        .unique_keys = {{RAP::KEY1, "Rap:Key1"}},
        .controls = {
            entry("Amount", RAP::APLAMNT, "n-11.2").hint("Amount to Apply (+/-)").at(4, 4),
            look_up("G/L #", RAP::GENCODE, "n_4", {GENLST, GEN::KEY1, GEN::GENDESC}).size(38).hint("G/L Code").at(4, 20),
            look_up("Job #", RAP::JOBCODE, "s6", {JOBLST1, JOB::KEY4, JOB::JOBNAME}).size(38).hint("Job Code").at(4, 36),
            ok_button().at(160, 4),
            cancel_button().at(160, 20),
        },
        .on_write = [&] { if (adding) before_adding_line(invoice); },
        .on_saved = [&] { if (adding) line_added(invoice); },
    });
}

void ARAUPD(OpenInvoice& invoice) {
    Service service;
    // Comes before the form, so a refusal, such as for a hundredth line, means that the form does
    // not open at all.
    if (service.request() == Request::insert) new_line(invoice);
    // A form that was left without success skips complete().
    if (call([&] { ARAEDT(invoice); }, service.request())) service.complete();
}

}  // namespace

// How an invoice is spread over G/L accounts and jobs.
void ARIAPL(OpenInvoice& invoice) {
    browse({
        .name = "Ariapl",
        .title = "A/R Apply",
        .place = {0, 1, 254, 140},
        .orders = {{RAP::KEY1}},
        .range = {{RAP::RECNUMB, invoice.number}},
        // Another station may take the number while the list is open.
        .filter = [&] { return holds_number(invoice); },
        .look_ups = {{RAP::JOBCODE, JOB::KEY4}, {RAP::GENCODE, GEN::KEY1}},
        .columns = {
            {"Ln#", RAP::APLLINE, 8, "s2"},
            {"Amount", RAP::APLAMNT, 29, "n-11.2"},
            {"G-L Code", RAP::GENCODE, 16, "n4", Align::left},
            {"G-L Account", GEN::GENDESC, 59, "s30"},
            {"Job Code", RAP::JOBCODE, 24, "s6"},
            {"Job Cost", JOB::JOBNAME, 120, "s30"},
        },
        .levels = {.insert = 9, .remove = 9, .change = 9},
        .update = [&] { ARAUPD(invoice); },
    });
}

}  // namespace zam
