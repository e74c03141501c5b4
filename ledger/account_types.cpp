/*
 * Lists the account types in key order and edits one of them. GTYLST is the way in; it hands
 * GTYEDT to browse as the update step, and both use the fields of the GLT buffer.
 */
#include "ledger/procedures.h"

namespace zam {
namespace {

void GTYEDT() {
    update_form({
        .name = "Gtyedt",
        .caption = "Category Type",
        .place = {28, 36, 164, 35},
        .file = GENTYPHD,
        .title_key = GLT::TYPCODE,
        .unique_keys = {{GLT::KEY1, "Type"}},
        .controls = {
            ok_button().at(124, 4),
            entry("Code", GLT::TYPCODE, "s2").hint("Type Code").at(4, 4),
            cancel_button().at(84, 4),
            entry("Descr.", GLT::TYPDESC, "s30").hint("Description").at(4, 20),
        },
    });
}

}  // namespace

// The category form's look-up.
void GTYLST() {
    // Both columns come from the listed file itself, so no look-ups are needed.
    browse({
        .name = "gtylst",
        .title = "Account Types",
        .place = {0, 0, 185, 125},
        .orders = {{GLT::KEY1}},
        .columns = {
            {"Code", GLT::TYPCODE, 23, "s2"},
            {"Description", GLT::TYPDESC, 120, "s30"},
        },
        .levels = {.insert = 0, .remove = 0, .change = 0},
        .update = GTYEDT,
    });
}

}  // namespace zam
