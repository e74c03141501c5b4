/*
 * Keeps the vendor types, which are one-character codes with a description. VTYLST runs the list
 * and names VTYEDT as its update procedure, and both use the record in the VTY buffer.
 */
#include "payables/procedures.h"

namespace zam {
namespace {

void VTYEDT() {
    update_form({
        .name = "Vtyedt",
        .caption = "Vendor Type",
        .place = {18, 6, 152, 37},
        .file = PAYVTYHD,
        .title_key = VTY::VENTYPE,
        .unique_keys = {{VTY::KEY1, "Vty:Key1"}},
        .controls = {
            ok_button().at(120, 4),
            entry("Type", VTY::VENTYPE, "s1").hint("Vendor Type").at(4, 4),
            cancel_button().at(120, 20),
            entry("Descr.", VTY::TYPDESC, "s20").at(4, 20),
        },
    });
}

}  // namespace

// The vendor form's look-up.
void VTYLST() {
    // The vendor form looks types up here by KEY1, the same key that sorts this list and that the
    // form above keeps unique.
    browse({
        .name = "Vtylst",
        .title = "Vendor Types",
        .place = {0, 0, 254, 140},
        .orders = {{VTY::KEY1}},
        .columns = {
            {"Type", VTY::VENTYPE, 17, "s1"},
            {"Description", VTY::TYPDESC, 80, "s20"},
        },
        .levels = {.insert = 1, .remove = 0, .change = 9},
        .update = VTYEDT,
    });
}

}  // namespace zam
