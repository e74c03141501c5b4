#include <cmath>

#include "orders/rules.h"

namespace zam {
namespace {

void add_to_reserved(const std::string& item, double quantity) {
    const String code(INV::INVCODE.width(), item);
    if (code.blank() || !fetch(INV::KEY1, {code})) return;
    if (!INV::RSVQUAN.holds(INV::RSVQUAN + quantity)) {
        throw Refusal(Warning::out_of_range, "the reserved quantity of " + item, "-32768", "32767");
    }
    INV::RSVQUAN += quantity;
    must(rt_put_record(INVITMHD));
}

}  // namespace

// The quantity is rounded rather than the sum, so that a line gives back just what it took.
Reservation Reservation::of_line() {
    if (SDT::INVTYPE != "S") return {};
    return {SDT::INVCODE.text(), std::round(SDT::ORDQUAN)};
}

void Reservation::make() const { add_to_reserved(item, quantity); }

void Reservation::release() const { add_to_reserved(item, -quantity); }

}  // namespace zam
