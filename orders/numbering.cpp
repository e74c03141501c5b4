/*
 * Hands out order numbers and line numbers. An order number comes from a counter in the settings
 * record, which is moved on in a transaction of its own, while a line number is worked out by
 * scanning the lines that the order has now.
 */
#include <algorithm>
#include <cmath>

#include "orders/rules.h"

namespace zam {
namespace {

constexpr int last_order_number = 999999;
constexpr int last_line_number = 999;

// Returns the stored number and stores the one after it: with 41 on file it returns 41 and leaves
// 42. A stored value below 1 counts as 1.
double advance_order_number() {
    Transaction transaction;
    fetch_settings(RECSTDHD);
    const double number = std::max(std::round(SST::SLSNUMB), 1.0);
    if (number > last_order_number) {
        throw Refusal(Warning::out_of_range, "the next order number", "1", std::to_string(last_order_number));
    }
    SST::SLSNUMB = number + 1;
    must(rt_put_record(RECSTDHD));
    transaction.commit();
    return number;
}

// The last line in key order need not be the highest: the history form stores a number as it was typed.
int highest_line_number() {
    // The scan reads lines into the same SDT buffer that holds the line being numbered, so that
    // record is kept and its order number copied first.
    const KeptRecords line(SLSORDDT);
    const String order_number(6, SDT::ORDNUMB.text());
    int highest = 0;
    lines_of(order_number).for_each([&] { highest = std::max(highest, static_cast<int>(SDT::ORDLINE.number())); });
    return highest;
}

}  // namespace

std::string take_order_number() {
    try {
        // A Refusal for a number out of range passes through unchanged; a FileError alone is
        // turned into one here.
        return Picture("n_6").format(advance_order_number());
    } catch (const FileError&) {
        throw Refusal("Order Number Error", "The next order number could not be taken.  Error: " + rt_error_text() + ".");
    }
}

bool number_line() {
    const int number = highest_line_number() + 1;
    SDT::ORDLINE = number <= last_line_number ? Picture("n3").format(number) : "";
    return !SDT::ORDLINE.blank();
}

}  // namespace zam
