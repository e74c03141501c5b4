/*
 * Lists the vendors and edits one in a form. VENLST runs the list and names VENEDT as its update
 * procedure, and both share the record in the VEN buffer. The form in turn opens two further lists
 * as look-ups: the vendor types of this program and the accounts of the ledger.
 */
#include "payables/procedures.h"

namespace zam {
namespace {

void VENEDT() {
    // A look-up names the list to open, the key that finds the code and the field that describes
    // it. The type and the ledger account are thus stored in the vendor as codes, with their
    // descriptions read from the other files.
    update_form({
        .name = "Venedt",
        .caption = "Vendor",
        .place = {24, 2, 174, 162},
        .file = PAYVENHD,
        .title_key = VEN::VENCODE,
        .unique_keys = {{VEN::KEY1, "Ven:Key1"}, {VEN::KEY4, "Ven:Key4"}},
        .controls = {
            ok_button().at(160, 4),
            entry("Code", VEN::VENCODE, "s6").hint("Vendor Code").at(4, 4),
            cancel_button().at(120, 4),
            entry("Name", VEN::VENNAME, "s30").hint("Vendor Name").at(4, 20),
            entry("Address", VEN::VENADD1, "s30").hint("Address").at(4, 32),
            entry("Address", VEN::VENADD2, "s30").hint("Address").at(4, 44),
            entry("City", VEN::VENCITY, "s30").hint("City, State Zip").at(4, 56),
            entry("Phone", VEN::VENPHON, "s20").hint("Phone").at(4, 80),
            entry("Fax #:", VEN::FAXPHON, "s20").hint("Fax #").at(4, 92),
            look_up("Type:", VEN::VENTYPE, "s1", {VTYLST, VTY::KEY1, VTY::TYPDESC}).hint("Type").at(4, 112),
            entry("Contact:", VEN::VENCONT, "s30").hint("Contact Name").at(4, 68),
            look_up("G/L Code:", VEN::GENCODE, "n_4b", {GENLST, GEN::KEY1, GEN::GENDESC, "s30"}).hint("G/L Tie in").at(4, 128),
            date_entry("First Date:", VEN::FSTDATE).hint("First Date").at(4, 144),
        },
    });
}

}  // namespace

// Balance, account number, discount and due days appear in this list but have no entry in the
// form, so they cannot be edited there.
void VENLST() {
    using enum Tab;
    // The list opens in its search field, which is also first in the tab order, ahead of the list
    // itself and the choice of sort order.
    browse({
        .name = "Venlst",
        .title = "Vendors",
        .place = {1, 1, 254, 140},
        .orders = {{VEN::KEY1, "Code #"}, {VEN::KEY2, "Name"}, {VEN::KEY4, "Vendor Type"}},
        .columns = {
            {"Code", VEN::VENCODE, 24, "s6"},
            {"Name", VEN::VENNAME, 91, "s30"},
            {"Phone", VEN::VENPHON, 51, "s20"},
            {"Balance", VEN::CUR_BAL, 46, "n12.2"},
            {"Account #", VEN::ACTNUMB, 49, "s20"},
            {"Discount %", VEN::DSCPERC, 20, "n_5.2"},
            {"Due Days", VEN::DUEDAYS, 12, "n_3"},
        },
        .levels = {.insert = 1, .remove = 0, .change = 9},
        .update = VENEDT,
        .texts = unmarked_prompts,
        .tab_order = {search, list, sort},
        .opens_in_search = true,
    });
}

}  // namespace zam
