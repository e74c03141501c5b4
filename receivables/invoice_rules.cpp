/*
 * Guards the entry number that ties an invoice to its lines while other stations may take numbers
 * too. Nothing reserves a number: a stored invoice holds it through its own record, a new one
 * through the lines it has added. The number is therefore checked again before a line is prepared,
 * before it is written and before the invoice is saved.
 */
#include "receivables/invoice_rules.h"

#include <algorithm>

#include "dictionary/dictionary.h"

namespace zam {
namespace {

// The line number is formatted with n2, which has room for two digits.
constexpr int most_lines = 99;

// A copy, which outlasts reading other invoices.
Long entry_number() { return Long(static_cast<std::int32_t>(RTW::RECNUMB)); }

RecordSet lines_under(const Long& number) { return RecordSet(RAP::KEY1, {{RAP::RECNUMB, number}}); }

// Runs a step whose failure has a warning of its own.
void failing_as(Warning warning, const Step& step) {
    try {
        step();
    } catch (const FileError&) {
        throw Refusal(warning, RECGAPWK.title());
    }
}

bool taken(const Long& number) {
    const KeptRecords invoice(RECTRXWK), line(RECGAPWK);
    // Lines alone also take a number, as they may belong to an invoice that is still being
    // entered.
    return fetch(RTW::KEY1, {number}) || lines_under(number).first();
}

int free_number() {
    const KeptRecords invoice(RECTRXWK), line(RECGAPWK);
    int highest = 0;
    if (RecordSet(RTW::KEY1).last()) highest = std::max<int>(highest, RTW::RECNUMB);
    // With 120 as the last invoice and 123 as the last line, the result is 124; with both files
    // empty it is 1.
    if (RecordSet(RAP::KEY1).last()) highest = std::max<int>(highest, RAP::RECNUMB);
    // Adding 1.0 makes the sum a double, so the test itself cannot overflow an int.
    if (!RTW::RECNUMB.holds(highest + 1.0)) throw Refusal(Warning::too_high, "Entry #", std::to_string(highest));
    return highest + 1;
}

// The number under which a line of this invoice may be stored now.
int number_for_lines(const OpenInvoice& invoice) {
    if (holds_number(invoice)) return invoice.number;
    // A new invoice without lines of its own can still move to another number; a stored one cannot
    // and is refused below.
    if (!invoice.stored) return taken(invoice.number) ? free_number() : invoice.number;
    (void)rt_set_error({Error::record_changed});
    throw Refusal(Warning::update_failed, "Record Changed/Deleted by Another Station");
}

// The form follows, unless the user has typed a number of their own.
void move_to(OpenInvoice& invoice, int number) {
    if (RTW::RECNUMB == invoice.number) RTW::RECNUMB = number;
    invoice.number = number;
}

}  // namespace

OpenInvoice new_invoice() {
    RECTRXWK.RECORD.clear();
    failing_as(Warning::keyed_read_failed, [] { RTW::RECNUMB = free_number(); });
    RTW::TRXDATE = rt_today();
    return {.number = entry_number()};
}

OpenInvoice stored_invoice() { return {.stored = rt_position(RECTRXWK), .number = entry_number()}; }

bool holds_number(const OpenInvoice& invoice) {
    // rt_reget reads the stored record over what the user has typed, so the form's buffer has to
    // be kept.
    const KeptRecords form(RECTRXWK), line(RECGAPWK);
    if (invoice.stored) return found(rt_reget(RECTRXWK, invoice.stored)) && RTW::RECNUMB == invoice.number;
    return lines_under(invoice.number).first() && invoice.own_lines.contains(rt_position(RECGAPWK).record_number);
}

void check_number(OpenInvoice& invoice) { move_to(invoice, number_for_lines(invoice)); }

void new_line(OpenInvoice& invoice) {
    int last = 0;
    failing_as(Warning::keyed_read_failed, [&] {
        check_number(invoice);
        const KeptRecords line(RECGAPWK);
        if (holds_number(invoice) && lines_under(invoice.number).last()) last = static_cast<int>(RAP::APLLINE.number());
    });
    if (last >= most_lines) throw Refusal(Warning::out_of_range, "Ln#", "1", std::to_string(most_lines));
    RECGAPWK.RECORD.clear();
    RAP::RECNUMB = invoice.number;
    RAP::APLLINE = Picture("n2").format(last + 1);
    // The first line starts with the G/L account of the invoice.
    if (last == 0) RAP::GENCODE = RTW::GENCODE;
}

void before_adding_line(const OpenInvoice& invoice) { RAP::RECNUMB = number_for_lines(invoice); }

void line_added(OpenInvoice& invoice) {
    invoice.own_lines.insert(rt_position(RECGAPWK).record_number);
    move_to(invoice, RAP::RECNUMB);
}

void before_saving(const OpenInvoice& invoice) {
    const Long wanted = entry_number();
    if (wanted < 1) throw Refusal(Warning::too_low, "Entry #", "0");
    const bool held = holds_number(invoice);
    // Must come before the test for a taken number, which would find the invoice itself.
    if (held && wanted == invoice.number) return;
    if (taken(wanted)) throw Refusal(Warning::duplicate_key, "Rtw:Key1");
    if (!held) return;
    // The lines follow a changed number: from 41 to 45, each is rewritten under 45.
    lines_under(invoice.number).for_each([&] {
        RAP::RECNUMB = wanted;
        must(rt_put_record(RECGAPWK));
    });
}

void delete_lines(const OpenInvoice& invoice) {
    if (holds_number(invoice)) lines_under(invoice.number).for_each([] { must(rt_delete_record(RECGAPWK)); });
}

void abandon(const OpenInvoice& invoice) {
    // Lines of a stored invoice stay when its form is given up.
    if (invoice.stored || invoice.own_lines.empty()) return;
    failing_as(Warning::delete_failed, [&] {
        Transaction transaction;
        delete_lines(invoice);
        transaction.commit();
    });
}

}  // namespace zam
