/*
 * Keeps the territories in RECTERHD. TERLST lists them by TER::KEY1 and names TEREDT as its update
 * form; both use the TER buffer.
 */
#include "receivables/procedures.h"

namespace zam {
namespace {

void TEREDT() {
    // Only the code must be filled in. Its picture, "s4", is repeated in the list and has to
    // change there too.
    update_form({
        .name = "Teredt",
        .caption = "Territory",
        .place = {9, 31, 176, 36},
        .file = RECTERHD,
        .title_key = TER::TERCODE,
        .unique_keys = {{TER::KEY1, "Ter:Key1"}},
        .controls = {
            entry("Code", TER::TERCODE, "s4").required().hint("Territory Code").at(4, 4),
            entry("Description", TER::TERDESC, "s30").hint("Description").at(4, 20),
            ok_button().at(136, 4),
            cancel_button().at(96, 4),
        },
    });
}

}  // namespace

// The list of territories; also the customer form's look-up.
void TERLST() {
    browse({
        .name = "Terlst",
        .title = "Territories",
        .place = {0, 0, 247, 140},
        .orders = {{TER::KEY1}},
        .columns = {
            {"Code", TER::TERCODE, 16, "s4"},
            {"Description", TER::TERDESC, 120, "s30"},
        },
        .levels = {.insert = 1, .remove = 0, .change = 9},
        .update = TEREDT,
    });
}

}  // namespace zam
