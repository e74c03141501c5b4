/*
 * Keeps the payment terms in RECTERMS. TRMLST lists them by TRM::KEY1 and names TRMEDT as the form
 * that changes a record.
 */
#include "receivables/procedures.h"

namespace zam {
namespace {

void TRMEDT() {
    // Where a control stands comes from at(), not from its turn in the list: OK is listed first,
    // yet the code is placed at 4 and OK at 100.
    update_form({
        .name = "Trmedt",
        .place = {19, 7, 140, 37},
        .file = RECTERMS,
        .unique_keys = {{TRM::KEY1, "Trm:Key1"}},
        .controls = {
            ok_button().at(100, 4),
            entry("Code", TRM::TRMCODE, "s2").required().hint("Terms Code").at(4, 4),
            cancel_button().at(100, 20),
            entry("Descr.", TRM::TRMDESC, "s15").required().hint("Description").at(4, 20),
        },
    });
}

}  // namespace

// The bill-to form's look-up.
void TRMLST() {
    browse({
        .name = "Trmlst",
        .title = "Terms",
        .place = {0, 0, 254, 140},
        .orders = {{TRM::KEY1}},
        .columns = {
            {"Code", TRM::TRMCODE, 8, "s2"},
            {"Description", TRM::TRMDESC, 60, "s15"},
        },
        .levels = {.insert = 1, .remove = 1, .change = 9},
        .update = TRMEDT,
    });
}

}  // namespace zam
