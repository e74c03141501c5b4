// The rules of order entry. They need no window, and work on the order and the line in the buffers.
// Their files must be open. They throw a FileError or a Refusal rather than do half of their work.
#pragma once

#include <cstdint>
#include <optional>

#include "dictionary/dictionary.h"

namespace zam {

// Numbering

// Such as "000041". It is used up at once, in a transaction of its own, and never given back.
std::string take_order_number();
// Gives the line the number after the highest of its order. If there is none left: false, and the number is blank.
[[nodiscard]] bool number_line();

// Pricing

// Copies the item in the buffer into the line.
void fill_line_from_item();
// The special price of the order's bill-to account, or else the item's quantity breaks, or else the price stays.
void price_line();
// Makes the line's price the special price of its item for the order's bill-to account.
void remember_price();
// The line's quantity × price, rounded to the cent as it is shown: half a cent goes away from zero.
double extended_price();
// The extended prices of the order's lines, added up in whole cents so that the total is exactly what they show;
// nothing if it lies beyond what 64 bits can count.
std::optional<std::int64_t> order_total_in_cents();

// Reserving, inside a transaction

// What a line holds of a stock item.
struct Reservation {
    static Reservation of_line();
    void make() const;
    void release() const;

    std::string item;  // empty if it holds nothing
    double quantity = 0;
};

// Orders and their lines

RecordSet lines_of(const Variable& order_number);
// Reads the header as it is stored now, and refuses if it is gone.
void require_order(const Variable& order_number);
// What goes with adding, changing or deleting the line. To be asked before the line is edited.
WriteStep line_write_step(Request request);
// Deletes the order's lines and releases their stock, inside a transaction.
void delete_lines();

}  // namespace zam
