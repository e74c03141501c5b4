/*
 * Keeps the general ledger's source codes: a list to look them up in and a form to edit one.
 * SRCLST runs the list and names SRCEDT as its update procedure, so the form is reached through
 * the list and works on the record in the SRC buffer. Both show the same three fields: code,
 * description and journal.
 */
#include "ledger/procedures.h"

namespace zam {
namespace {

// The journal is chosen from six fixed codes rather than typed, while the code itself is free text
// of up to three characters that KEY1 keeps unique.
void SRCEDT() {
    update_form({
        .name = "Srcedt",
        .caption = "G/L Source",
        .place = {18, 5, 156, 66},
        .file = GENSRCHD,
        .title_key = SRC::SRCCODE,
        .unique_keys = {{SRC::KEY1, "Source Code"}},
        .controls = {
            ok_button().at(160, 4),
            entry("Code", SRC::SRCCODE, "s3").hint("Source Code").at(4, 4),
            entry("Description", SRC::SRCDESC, "s25").hint("Source Description").at(4, 20),
            option("Journal", SRC::JRNCODE, {"SLS", "PCH", "CRE", "CDI", "GEN", "PRL"}).columns(3).hint("Journal Code").at(4, 36),
            cancel_button().at(160, 20),
        },
    });
}

}  // namespace

// The batch line form's look-up.
void SRCLST() {
    browse({
        .name = "Srclst",
        .title = "G/L Source Codes",
        .place = {0, 0, 254, 140},
        .orders = {{SRC::KEY1}},
        .columns = {
            {"Code", SRC::SRCCODE, 12, "s3"},
            {"Description", SRC::SRCDESC, 100, "s25"},
            {"Journal", SRC::JRNCODE, 12, "s3"},
        },
        .levels = {.insert = 1, .remove = 1, .change = 9},
        .update = SRCEDT,
        .hides_select = true,
    });
}

}  // namespace zam
