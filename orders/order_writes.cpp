#include "orders/rules.h"

namespace zam {
namespace {

// A purchase order was placed with one vendor, so it does not follow the line to another.
void settle_vendor(const std::string& old_vendor) {
    if (SDT::INVTYPE == "S") SDT::VENCODE = "Stock";
    if (SDT::VENCODE == old_vendor) return;
    SDT::PCHNUMB.clear();
    SDT::PCHLINE.clear();
    SDT::PCHSTAT.clear();
}

void write_line(Request request, const Reservation& old_reservation, const std::string& old_vendor) {
    // The price is remembered for the account it was worked out for, even if the header has changed since.
    KeptRecords header(SLSORDHD);
    require_order(SDT::ORDNUMB);
    header.restore();

    // Another station may have taken the number that the form shows.
    if (request == Request::insert && !number_line()) throw Refusal(Warning::out_of_range, "the line number", "1", "999");
    remember_price();
    old_reservation.release();
    if (request == Request::remove) return;

    Reservation::of_line().make();
    settle_vendor(old_vendor);
    if (SDT::ORDQUAN > SDT::SHPQUAN) SDT::SLSSTAT.clear();
}

}  // namespace

RecordSet lines_of(const Variable& order_number) { return RecordSet(SDT::KEY1, {{SDT::ORDNUMB, order_number}}); }

void require_order(const Variable& order_number) {
    if (!fetch(SHD::KEY1, {order_number})) throw Refusal("Order Deleted", "Order " + order_number.text() + " has been deleted.");
}

WriteStep line_write_step(Request request) {
    return [request, reservation = Reservation::of_line(), vendor = SDT::VENCODE.text()] {
        write_line(request, reservation, vendor);
    };
}

void delete_lines() {
    lines_of(SHD::ORDNUMB).for_each([] {
        Reservation::of_line().release();
        must(rt_delete_record(SLSORDDT));
    });
}

}  // namespace zam
