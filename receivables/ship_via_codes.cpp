/*
 * Keeps the ship-via codes in RECSVCHD. SVCLST lists them by SVC::KEY1 and names SVCEDT as its
 * update form; both use the SVC buffer.
 */
#include "receivables/procedures.h"

namespace zam {
namespace {

void SVCEDT() {
    // The code is required and the description is not, so a code may be listed with nothing beside
    // it.
    update_form({
        .name = "Svcedt",
        .caption = "Ship Via Code",
        .place = {65, 21, 137, 36},
        .file = RECSVCHD,
        .title_key = SVC::SHPCODE,
        .unique_keys = {{SVC::KEY1, "Svc:Key1"}},
        .controls = {
            entry("Code", SVC::SHPCODE, "s2").required().hint("Ship Via Code").at(4, 4),
            entry("Description", SVC::SHPDESC, "s20").at(4, 20),
            ok_button().at(108, 4),
            cancel_button().at(68, 4),
        },
    });
}

}  // namespace

// The list of ship-via codes; also the look-up of the customer and order forms.
void SVCLST() {
    browse({
        .name = "svclst",
        .title = "Ship Via Codes",
        .place = {0, 0, 247, 140},
        .orders = {{SVC::KEY1}},
        .columns = {
            {"Code", SVC::SHPCODE, 18, "s2"},
            {"Description", SVC::SHPDESC, 80, "s20"},
        },
        .levels = {.insert = 1, .remove = 0, .change = 9},
        .update = SVCEDT,
    });
}

}  // namespace zam
