/*
 * Lists the inventory items and edits one in a form. INVLST runs the list and names INVEDT as its
 * update procedure, and both share the item record in the INV buffer. That buffer is also how a
 * choice gets back to an order line: after a look-up, the line is filled from the INV fields.
 */
#include "orders/procedures.h"

namespace zam {
namespace {

// The Prices button opens PRILST, which limits itself to the INV::INVCODE in the buffer, so it
// shows the prices of the item being edited. Code and description must be filled in, and both KEY1
// and KEY4 are held unique.
void INVEDT() {
    update_form({
        .name = "Invedt",
        .caption = "Inventory Item",
        .place = {6, 5, 200, 73},
        .file = INVITMHD,
        .title_key = INV::INVCODE,
        .unique_keys = {{INV::KEY1, "Inv:Key1"}, {INV::KEY4, "Inv:Key4"}},
        .controls = {
            label(action_word(GLOBALREQUEST)).at(4, 4),
            entry("&Code", INV::INVCODE, "s20").required().hint("Item Code (5 mor digits?)").at(4, 20),
            entry("&Description", INV::INVDESC, "s35").required().hint("Description").at(4, 36),
            entry("C&ost", INV::INVCOST, "n10.3").hint("Last Cost").at(4, 52),
            entry("&List", INV::INVLIST, "n8.2").hint("List Price").at(104, 52),
            call_button("&Prices", PRILST).at(196, 52),
            ok_button().at(196, 4),
            cancel_button().at(196, 20),
        },
    });
}

}  // namespace

// The inventory; also an order line's item look-up.
void INVLST() {
    // The four sort orders need their keys in the item file, and order lines look items up by the
    // first of them.
    browse({
        .name = "Invlst",
        .title = "Inventory Items",
        .place = {0, 0, 247, 140},
        .orders = {{INV::KEY1, "Item #"}, {INV::KEY2, "Description"}, {INV::KEY3, "Vendor"}, {INV::KEY4, "Vendor Item #"}},
        .columns = {
            {"Code", INV::INVCODE, 80, "s20"},
            {"Description", INV::INVDESC, 131, "s35"},
            {"Price", INV::INVLIST, 32, "n8.2"},
            {"Cost", INV::INVCOST, 40, "n10.3"},
            {"Vendor #", INV::VENNUMB, 48, "s12"},
            {"Vendor", INV::VENCODE, 24, "s6"},
        },
        .levels = {.insert = 1, .remove = 0, .change = 9},
        .update = INVEDT,
    });
}

}  // namespace zam
