/*
 * Lists the module letters with their descriptions, and has the list open a small form to edit one
 * of them.
 */
#include "security/procedures.h"

namespace zam {
namespace {

void MODEDT() {
    update_form({
        .name = "Modedt",
        .caption = "Module",
        .place = {27, 41, 236, 37},
        .file = SYSMOD40,
        .title_key = MOD::SYSCHAR,
        .controls = {
            entry("Character", MOD::SYSCHAR, "s1").size(12).at(4, 4),
            entry("Description", MOD::SYSDESC, "s35").at(4, 20),
            ok_button().at(192, 4),
            cancel_button().at(192, 20),
        },
    });
}

}  // namespace

// What the letters in a user's record stand for. They grant and refuse nothing.
void MODLST() {
    using enum Tab;
    // A smaller level means more rights: as given here, inserting and removing take level 0, and a
    // change takes level 0 or 1.
    browse({
        .name = "Modlst",
        .title = "Modules",
        .place = {37, 15, 245, 123},
        .orders = {{MOD::CHAR}},
        .columns = {
            {"Char", MOD::SYSCHAR, 21, "s1"},
            {"Sysdesc", MOD::SYSDESC, 140, "s35"},
        },
        .levels = {.insert = 0, .remove = 0, .change = 1},
        .update = MODEDT,
        .texts = unmarked_buttons,
        .tab_order = {list, close, select},
    });
}

}  // namespace zam
