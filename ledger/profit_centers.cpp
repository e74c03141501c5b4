/*
 * Lists the profit centers by code and edits one of them. PROLST is the way in and hands PROEDT to
 * browse as the update step; both use the GPR buffer.
 */
#include "ledger/procedures.h"

namespace zam {
namespace {

// The code must be filled in, and GPR::KEY1 is given as a unique key under the name "Profit
// Center".
void PROEDT() {
    update_form({
        .name = "proedt",
        .caption = "Profit Center",
        .place = {17, 16, 176, 37},
        .file = GENPROHD,
        .title_key = GPR::PROCODE,
        .unique_keys = {{GPR::KEY1, "Profit Center"}},
        .clock = true,
        .controls = {
            entry("Code", GPR::PROCODE, "s2").required().hint("Profit Center Code").at(4, 4),
            entry("Description", GPR::PRODESC, "s30").hint("Description").at(4, 20),
            ok_button().at(176, 4),
            cancel_button().at(176, 20),
        },
    });
}

}  // namespace

// The list of profit centers; also the account form's look-up.
void PROLST() {
    browse({
        .name = "prolst",
        .title = "Profit Centers",
        .place = {47, 34, 184, 93},
        .orders = {{GPR::KEY1}},
        .columns = {
            {"Code", GPR::PROCODE, 19, "s2"},
            {"Description", GPR::PRODESC, 120, "s30"},
        },
        .levels = {.insert = 1, .remove = 0, .change = 9},
        .update = PROEDT,
    });
}

}  // namespace zam
