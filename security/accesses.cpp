#include "security/procedures.h"

namespace zam {
namespace {

// A user may change only a level that admitted that user when the form opened. Levels run from 0 to 9: one below 0
// would admit nobody, and could then never be changed back.
Control level_entry(std::string prompt, Short& level, bool sound) {
    return entry(std::move(prompt), level, "n1").enabled_if([sound, stored = int{level}] { return sound && allowed(stored); });
}

// Read-only unless the record bears its check value, so that only ACCLEV makes or repairs one.
void ACCEDT() {
    const bool sound = GLOBALREQUEST != Request::insert && C10::RECNUMB == ACCCHECK();
    const Condition editable = [sound] { return sound; };
    update_form({
        .name = "Accedt",
        .caption = "Access",
        .file = SYSCOL40,
        .title_key = C10::PRCNAME,
        .unique_keys = {{C10::KEY1, "Screen Names"}},
        .controls = {
            entry("Name", C10::PRCNAME, "s13").read_only().hint("Procedure Name").at(4, 4),
            entry("Description", C10::PRCDESC, "s30").enabled_if(editable).hint("Description").at(4, 18),
            level_entry("Add", C10::ADDLEVL, sound).hint("Add Level").at(4, 32),
            level_entry("Delete", C10::DELLEVL, sound).hint("Delete Level").at(4, 46),
            level_entry("Change", C10::EDTLEVL, sound).hint("Edit Level").at(4, 60),
            ok_button().enabled_if(editable).at(180, 4),
            cancel_button().at(180, 18),
        },
        .on_write = [] { C10::RECNUMB = ACCCHECK(); },
    });
}

}  // namespace

// The levels of every list that has been opened so far.
void ACCLST() {
    using enum Tab;
    browse({
        .name = "acclst",
        .title = "Accesses",
        .place = {30, 14, 280, 150},
        .orders = {{C10::KEY1}},
        .columns = {
            {"Name", C10::PRCNAME, 52, "s13"},
            {"Type", C10::PRCTYPE, 17, "s1"},
            {"Description", C10::PRCDESC, 113, "s30"},
            {"Add", C10::ADDLEVL, 12, "N-2", Align::left},
            {"Del", C10::DELLEVL, 15, "N-2", Align::left},
            {"Edit", C10::EDTLEVL, 8, "N-2", Align::left},
        },
        .levels = {.insert = 0, .remove = 0, .change = 0},
        .update = ACCEDT,
        .texts = unmarked_buttons,
        .tab_order = {list, close, select},
    });
}

}  // namespace zam
