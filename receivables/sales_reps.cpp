/*
 * Keeps the sales reps in RECREPHD. REPLST lists them by REP::KEY1 or REP::KEY2 and names REPEDT
 * as the form that changes a record.
 */
#include "receivables/procedures.h"

namespace zam {
namespace {

void REPEDT() {
    // REP::REPALPH appears in the list but has no control here, so nothing typed into this form
    // goes straight into it. The code is not marked as required, unlike the rate's neighbours in
    // the other code forms.
    update_form({
        .name = "Repedt",
        .caption = "Sales Rep.",
        .place = {25, 31, 160, 51},
        .file = RECREPHD,
        .title_key = REP::REPCODE,
        .unique_keys = {{REP::KEY1, "Rep:Key1"}},
        .controls = {
            entry("Code", REP::REPCODE, "s4").hint("Code for Sales Rep").at(4, 4),
            entry("Name", REP::REPNAME, "s30").hint("rep name").at(4, 20),
            entry("Commission Rate", REP::COMRATE, "n2").hint("Commission %").at(4, 36),
            ok_button().at(124, 4),
            cancel_button().at(88, 4),
        },
    });
}

}  // namespace

// The list of sales reps; also the customer form's look-up.
void REPLST() {
    browse({
        .name = "replst",
        .title = "Sales Reps",
        .place = {11, 1, 247, 140},
        .orders = {{REP::KEY1, "Rep Code"}, {REP::KEY2, "Alpha"}},
        .columns = {
            {"Code", REP::REPCODE, 16, "s4"},
            {"Name", REP::REPNAME, 120, "s30"},
            {"Alpha", REP::REPALPH, 24, "s6"},
            {"Rate", REP::COMRATE, 8, "n2"},
        },
        .levels = {.insert = 1, .remove = 0, .change = 9},
        .update = REPEDT,
    });
}

}  // namespace zam
