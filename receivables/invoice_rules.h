// How invoices and their distribution lines are numbered, and how the lines stay with their invoice.
//
// A line is stored at once, even before its invoice is, and names that invoice by its entry number alone. So a number
// is taken as long as an invoice or a line carries it, and until then it is reserved for nobody.
//
// The invoice is in the RTW buffer and the line in the RAP buffer; both files must be open. Nothing here shows a
// window: what cannot be done throws a Refusal or a FileError.
#pragma once

#include <cstdint>
#include <set>

#include "runtime/files/driver.h"

namespace zam {

// What a station knows of the invoice in its form.
struct OpenInvoice {
    Position stored;  // none while it is new
    // The number that its lines carry. RTW::RECNUMB differs from it once the user has typed another.
    Long number;
    // The record numbers of the lines stored for a new invoice: all that tells them from another station's.
    std::set<std::int64_t> own_lines;
};

// Primes the buffer with today's date and a number above all that are taken.
OpenInvoice new_invoice();
// The current record.
OpenInvoice stored_invoice();

// Whether the lines under its number are its own. A new invoice holds the number while it has a line, and a stored one
// until another station deletes or renumbers it.
bool holds_number(const OpenInvoice& invoice);
// Moves a new invoice whose number was taken to a free one. Refuses a stored one that no longer holds its number.
void check_number(OpenInvoice& invoice);

// Primes the buffer with the invoice's next line.
void new_line(OpenInvoice& invoice);
// Inside the transaction that adds the line.
void before_adding_line(const OpenInvoice& invoice);
// Once that is committed, and not before: the invoice must not follow a line that is rolled back.
void line_added(OpenInvoice& invoice);

// Inside the transaction that adds or changes the invoice: checks its number and takes its lines there.
void before_saving(const OpenInvoice& invoice);
// Inside the transaction that deletes the invoice.
void delete_lines(const OpenInvoice& invoice);
// Removes the lines of a new invoice that is not going to be saved.
void abandon(const OpenInvoice& invoice);

}  // namespace zam
