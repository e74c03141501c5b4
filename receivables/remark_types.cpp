/*
 * Keeps the remark types in RECRTYHD. RTYLST lists them by RTY::KEY1 and names RTYEDT as its
 * update form; both work on the RTY buffer.
 */
#include "receivables/procedures.h"

namespace zam {
namespace {

void RTYEDT() {
    // The remark form finds a type through RTY::KEY1 and shows RTY::REMDESC beside it, so a
    // description changed here also changes what is shown for remarks already stored.
    update_form({
        .name = "rtyedt",
        .caption = "Remark Type",
        .place = {18, 5, 159, 35},
        .file = RECRTYHD,
        .title_key = RTY::REMTYPE,
        .unique_keys = {{RTY::KEY1, "Rty:Key1"}},
        .controls = {
            entry("Type", RTY::REMTYPE, "s3").required().hint("Code for Remark Type").at(4, 4),
            entry("Descr.", RTY::REMDESC, "s30").hint("Description of Remark Type").at(4, 20),
            ok_button().at(82, 4),
            cancel_button().at(122, 4),
        },
    });
}

}  // namespace

// The remark form's look-up.
void RTYLST() {
    browse({
        .name = "rtylst",
        .title = "Remark Types",
        .place = {1, 1, 186, 126},
        .orders = {{RTY::KEY1}},
        .columns = {
            {"Type", RTY::REMTYPE, 19, "s3"},
            {"Description", RTY::REMDESC, 120, "s30"},
        },
        .levels = {.insert = 1, .remove = 1, .change = 9},
        .update = RTYEDT,
        .hints = {{Tab::list, "Select Remark Type"}},
    });
}

}  // namespace zam
