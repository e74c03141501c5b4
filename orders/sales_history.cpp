/*
 * Lists order lines across all orders and lets one be corrected. HSTLST runs the list, which the
 * History button of the order list starts, and names HSTEDT as its update procedure. Both work on
 * the same file and SDT buffer as the order's own line form.
 */
#include "orders/procedures.h"

namespace zam {
namespace {

// Edits a line as plain data: nothing is numbered, priced or reserved.
void HSTEDT() {
    // No write step is given, so a changed quantity leaves the item's reserved stock as it was,
    // and a changed price does not become a special price. Order and line number can be typed
    // here, with KEY1 as the guard against duplicates.
    update_form({
        .name = "Hstedt",
        .caption = "History Sale",
        .place = {18, 5, 216, 87},
        .file = SLSORDDT,
        .title_key = SDT::ORDNUMB,
        .unique_keys = {{SDT::KEY1, "Sdt:Key1"}},
        .controls = {
            ok_button().at(180, 4),
            cancel_button().at(144, 4),
            entry("Ordnumb:", SDT::ORDNUMB, "s6").hint("Order Number").at(4, 20),
            entry("Ordline:", SDT::ORDLINE, "s3").hint("Order Line Number").at(80, 20),
            entry("Invcode:", SDT::INVCODE, "s20").hint("Inventory Item Number").at(4, 36),
            entry("Invdesc:", SDT::INVDESC, "s35").hint("Product Description").at(4, 52),
            entry("Invpric:", SDT::INVPRIC, "n10.3").hint("Selling Price").at(4, 68),
            entry("Invcost:", SDT::INVCOST, "n10.3").hint("Cost of Product").at(96, 68),
            entry("Ordquan:", SDT::ORDQUAN, "n_5").hint("Quantity Ordered").at(144, 20),
            label(action_word(GLOBALREQUEST)).at(4, 4),
        },
    });
}

}  // namespace

// Every line of every order.
void HSTLST() {
    // There is no range, unlike in the list of a single order's lines. Changing is the one action
    // given a level above 0.
    browse({
        .name = "Hstlst",
        .title = "History Sales",
        .place = {0, 0, 247, 140},
        .orders = {{SDT::KEY1, "Order #"}, {SDT::KEY2, "Customer #"}},
        .columns = {
            {"Cuscode", SDT::CUSCODE, 24, "s6"},
            {"Orddate", SDT::ORDDATE, 32, "d1"},
            {"Invcode", SDT::INVCODE, 80, "s20"},
            {"Invdesc", SDT::INVDESC, 140, "s35"},
            {"Invpric", SDT::INVPRIC, 40, "n10.3"},
            {"Ordquan", SDT::ORDQUAN, 20, "n_5"},
        },
        .levels = {.insert = 0, .remove = 0, .change = 9},
        .update = HSTEDT,
    });
}

}  // namespace zam
