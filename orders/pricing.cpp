/*
 * Prices order lines and adds up an order. The functions work on shared buffers: the line in SDT,
 * the order header in SHD, the item in INV and the special price in IPR. A line is first filled
 * from its item, then priced from the special price or the quantity breaks, and on saving its
 * price becomes the special price for next time.
 */
#include "orders/rules.h"

#include <limits>

namespace zam {
namespace {

// Free text is no item: one such line has nothing to do with the price of another.
bool names_an_item() { return !SDT::INVCODE.blank(); }

// The key joins the line's item with the header's account, so SHD must hold the header of the
// line's order.
bool fetch_special_price() { return fetch(IPR::KEY1, {SDT::INVCODE, SHD::BILCODE}); }

// Tests the sum without forming it, since signed overflow is undefined. The limit is moved by more
// instead, and the sign decides which limit can be passed.
bool within_64_bits(std::int64_t sum, std::int64_t more) {
    using Limits = std::numeric_limits<std::int64_t>;
    return more < 0 ? sum >= Limits::min() - more : sum <= Limits::max() - more;
}

void apply_break(int quantity, double price) {
    // The order must exceed the quantity: a break at 10 applies from 11 on. A break with quantity
    // 0 is skipped.
    if (quantity > 0 && SDT::ORDQUAN > quantity) SDT::INVPRIC = price;
}

}  // namespace

void fill_line_from_item() {
    SDT::INVCODE = INV::INVCODE;
    SDT::INVDESC = INV::INVDESC;
    SDT::INVPRIC = INV::INVLIST;
    SDT::INVCOST = INV::INVCOST;
    SDT::VENCODE = INV::VENCODE;
    // The type goes along because it decides whether the line reserves stock.
    SDT::INVTYPE = INV::INVTYPE;
}

void price_line() {
    if (!names_an_item()) return;
    if (fetch_special_price()) {
        SDT::INVPRIC = IPR::INVLIST;
        SDT::DSCPERC = 0;
    } else if (fetch(INV::KEY1, {SDT::INVCODE})) {
        // The last one that applies wins, whatever their quantities.
        apply_break(INV::RETQTY0, INV::RETPRI0);
        // With breaks at 10 and 50, an order for 60 passes both tests and gets the second price.
        // If no break applies, the price on the line stays.
        apply_break(INV::RETQTY1, INV::RETPRI1);
        apply_break(INV::RETQTY2, INV::RETPRI2);
        apply_break(INV::RETQTY3, INV::RETPRI3);
    }
}

void remember_price() {
    if (!names_an_item()) return;
    const bool known = fetch_special_price();
    // A new record needs its key fields set first; a known one already has them from the fetch.
    if (!known) {
        IPR::INVCODE = SDT::INVCODE;
        IPR::BILCODE = SHD::BILCODE;
    }
    IPR::INVLIST = SDT::INVPRIC;
    must(known ? rt_put_record(INVPRIHD) : rt_add_record(INVPRIHD));
}

double extended_price() {
    // For example, 3 at 1.335 is 4.005, which becomes 4.01. If the formatted text cannot be
    // parsed, the unrounded product is returned.
    const double exact = SDT::INVPRIC * SDT::ORDQUAN;
    return parse_decimal(format_decimal(exact, 2)).value_or(exact);
}

std::optional<std::int64_t> order_total_in_cents() {
    std::optional<std::int64_t> total = 0;
    lines_of(SHD::ORDNUMB).for_each([&] {
        const std::optional<std::int64_t> cents = units_of(extended_price(), 2);
        // Once the total is empty it stays empty, so one line that cannot be counted leaves the
        // whole order without a total.
        total = total && cents && within_64_bits(*total, *cents) ? std::optional(*total + *cents) : std::nullopt;
    });
    return total;
}

}  // namespace zam
