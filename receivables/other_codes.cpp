/*
 * Keeps short codes with their descriptions in INVLNGHD. OTHLST lists them by ILN::KEY1 and gives
 * the browse OTHEDT as its update form; the two share the ILN record buffer.
 */
#include "receivables/procedures.h"

namespace zam {
namespace {

void OTHEDT() {
    // The list shows both fields with the same pictures, "s2" and "s30", so a change of length
    // belongs in both places.
    update_form({
        .name = "othedt",
        .caption = "Other Code",
        .place = {18, 5, 161, 36},
        .file = INVLNGHD,
        .title_key = ILN::LNGCODE,
        .unique_keys = {{ILN::KEY1, "Iln:Key1"}},
        .controls = {
            entry("Code", ILN::LNGCODE, "s2").required().hint("Language Code").at(4, 4),
            entry("Descr.", ILN::LNGDESC, "s30").hint("Language Description").at(4, 20),
            ok_button().at(122, 4),
            cancel_button().at(82, 4),
        },
    });
}

}  // namespace

// The customer form's look-up of language codes.
void OTHLST() {
    browse({
        .name = "othlst",
        .title = "Other Codes",
        .place = {0, 1, 247, 140},
        .orders = {{ILN::KEY1}},
        .columns = {
            {"Code", ILN::LNGCODE, 8, "s2"},
            {"Description", ILN::LNGDESC, 120, "s30"},
        },
        .levels = {.insert = 1, .remove = 0, .change = 9},
        .update = OTHEDT,
    });
}

}  // namespace zam
