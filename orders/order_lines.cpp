/*
 * Shows the lines of one order and edits them. ORDDTL runs the list and sends its updates to
 * DTLUPD, which reads the header again, prepares a new line and then calls the form ORDDTE. The
 * line is edited in the SDT buffer, while the header in SHD supplies the customer and the account
 * for its prices. Numbering, reserving and remembering the price are left to the step that runs
 * when the form writes.
 */
#include "orders/procedures.h"
#include "orders/rules.h"

namespace zam {
namespace {

// An item fills the line when it is picked, or when its code is typed over another.
Control item_entry(String& last_code) {
    // Typing the same code again changes nothing, so an edited price or description survives. A
    // code that is not on file is left as typed and the other fields stay, but last_code still
    // follows it.
    const Step typed = [&last_code] {
        const bool changed = !SDT::INVCODE.blank() && !same_key_value(SDT::INVCODE, last_code);
        if (changed && fetch(INV::KEY1, {SDT::INVCODE})) fill_line_from_item();
        last_code = SDT::INVCODE;
    };
    // Picking fills the line even if the item is the same as before, which restores the item's own
    // description and list price.
    const Step picked = [&last_code] {
        if (pick(SDT::INVCODE, {INVLST, INV::KEY1, INV::INVDESC}) && !SDT::INVCODE.blank()) fill_line_from_item();
        last_code = SDT::INVCODE;
    };
    return entry("&Code", SDT::INVCODE, "s20").on_edit(typed).then(dots_button(picked));
}

void ORDDTE() {
    const Request request = GLOBALREQUEST;
    // Starts as the code already on the line, so an existing line is not filled again when its
    // form is opened.
    String last_code(20, SDT::INVCODE.text());
    Real extended;
    // The extended price is not a field of the line; it is worked out into a local variable
    // whenever its control is refreshed.
    const Step extend = [&] { extended = extended_price(); };
    // The argument is built before the form opens, so line_write_step notes the line's reservation
    // and vendor as they were before editing. Building it later would release the new quantity
    // instead of the old one.
    update_form({
        .name = "Orddte",
        .caption = "Order Line",
        .place = {18, 6, 212, 105},
        .file = SLSORDDT,
        .title_key = SDT::INVCODE,
        .unique_keys = {{SDT::KEY1, "Sdt:Key1"}},
        .controls = {
            label(action_word(request)).at(4, 4),
            entry("&Line #", SDT::ORDLINE, "s3").read_only().hint("Order Line Number").at(4, 20),
            item_entry(last_code).hint("Inventory Item Number").at(4, 36),
            call_button("P&rices", PRILS1).at(172, 36),
            entry("&Description", SDT::INVDESC, "s35").on_accept(price_line).hint("Product Description").at(4, 52),
            entry("&Price", SDT::INVPRIC, "n10.3").hint("Selling Price").at(4, 68),
            entry("&Quantity", SDT::ORDQUAN, "n_5").hint("Quantity Ordered").at(4, 84),
            entry("Extended Price", extended, "n-10.2").size(56).on_refresh(extend).hint("Extended Price").at(92, 84),
            ok_button().at(172, 4),
            cancel_button().at(172, 20),
        },
        .files = {SLSORDHD, INVITMHD, INVPRIHD},
        .on_write = line_write_step(request),
    });
}

void start_line() {
    (void)number_line();  // the save numbers it again, and refuses if the order is still full
    // Date, customer and account are copied into the line, so the header in the buffer must be
    // that of the line's order.
    SDT::ORDDATE = rt_today();
    SDT::CUSCODE = SHD::CUSCODE;
    SDT::BILCODE = SHD::BILCODE;
}

// The order of steps matters: require_order refuses if the order is gone and otherwise loads the
// header that start_line copies from and that the pricing rules use.
void DTLUPD() {
    const Request request = GLOBALREQUEST;
    require_order(SDT::ORDNUMB);
    if (request == Request::insert) start_line();
    call(ORDDTE, request);
}

}  // namespace

// Every step reads the header afresh: its form may have been cancelled, or another station may have changed it.
void ORDDTL() {
    // The list is tied to this copy, so it stays with the same order whatever later happens to the
    // SHD buffer.
    String order_number(6, SHD::ORDNUMB.text());
    const Step read_header = [&] { fetch(SHD::KEY1, {order_number}); };
    // The returned step outlives this call, so it copies the procedure and request; order_number
    // belongs to ORDDTL and is held by reference. A deleted order is refused before the procedure
    // runs.
    const auto on_the_order = [&](Procedure procedure, Request request) -> Step {
        return [=, &order_number] {
            require_order(order_number);
            call(procedure, request);
        };
    };
    browse({
        .name = "Orddtl",
        .title = "Order Detail Lines",
        .place = {19, 7, 242, 140},
        .orders = {{SDT::KEY1}},
        .range = {{SDT::ORDNUMB, order_number}},
        .look_ups = {{SDT::INVCODE, INV::KEY1}},
        .columns = {
            {"Line", SDT::ORDLINE, 12, "s3"},
            {"Quantity", SDT::ORDQUAN, 20, "n_5"},
            {"Item #", SDT::INVCODE, 80, "s20"},
            {"Description", SDT::INVDESC, 140, "s35"},
            {"List Price", INV::INVLIST, 32, "n8.2"},
            {"Extended", extended_price, 40, "n-10.2"},
            {"Vendor", INV::VENCODE, 24, "s6"},
            {"Discount", SDT::DSCPERC, 24, "n-6.2"},
        },
        .levels = {.insert = 9, .remove = 9, .change = 9},
        .update = DTLUPD,
        .extras = {
            shown("Order #", order_number, "n_6").at(4, 20),
            shown("Cust. #", SHD::CUSCODE, "s6").on_refresh(read_header).at(64, 20),
            button("&Header", on_the_order(ORDEDT, Request::change)).at(164, 20),
            button("&Print", on_the_order(PRTORD, Request::none)).at(124, 20),
        },
    });
}

}  // namespace zam
