/*
 * Shows and edits the deduction lines of one employee. PDELST takes the employee from
 * EMP::EMPCODE, so that buffer must be filled before the call; the Deductions button of EMPEDT
 * calls it from a form that works on this very field. Lines are edited through PDEEDT, which picks
 * deduction codes from PDHLST.
 */
#include "payroll/procedures.h"

namespace zam {
namespace {

void PDEEDT() {
    // The button and the description share this one look-up, so the text shown is found by the
    // same key as the code that was picked.
    const LookUp codes{PDHLST, PDH::KEY1, PDH::DEDDESC};
    // The employee code is an ordinary entry here. A line saved under another code leaves the
    // range of PDELST and no longer appears in its list.
    update_form({
        .name = "Pdeedt",
        .caption = "Emp. Ded.",
        .place = {19, 5, 225, 105},
        .file = PRLDEDDT,
        .title_key = PDD::DEDCODE,
        .unique_keys = {{PDD::KEY1, "Pdd:Key1"}},
        .controls = {
            ok_button().at(184, 4),
            look_up_button(PDD::DEDCODE, codes).then(description_of(PDD::DEDCODE, codes)).at(64, 4),
            entry("Dedcode:", PDD::DEDCODE, "s3").required().hint("Deduction Code").at(4, 4),
            cancel_button().at(184, 20),
            entry("Empcode:", PDD::EMPCODE, "s6").required().hint("Employee Code").at(4, 20),
            entry("Dedamnt:", PDD::DEDAMNT, "n-9.2").hint("Amount of Deduction").at(4, 36),
            entry("Filstat:", PDD::FILSTAT, "s1").hint("Filing Status").at(4, 52),
            entry("Feddedu:", PDD::FEDDEDU, "n2").hint("# Deductions for Tax").at(4, 68),
            entry("Estincm:", PDD::ESTINCM, "n10.2").hint("Estimated Annual Income").at(4, 84),
        },
    });
}

}  // namespace

// The standing deductions of the employee that the employee form is showing, saved or not.
void PDELST() {
    // The description is not part of the PDD line: the look-up by DEDCODE brings in the PDH record
    // that the second column reads.
    browse({
        .name = "Pdelst",
        .title = "Deductions for Employee",
        .place = {0, 0, 247, 140},
        .orders = {{PDD::KEY1}},
        .range = {{PDD::EMPCODE, EMP::EMPCODE}},
        .look_ups = {{PDD::DEDCODE, PDH::KEY1}},
        .columns = {
            {"Ded.", PDD::DEDCODE, 12, "s3"},
            {"Description", PDH::DEDDESC, 100, "s25"},
            {"Amount", PDD::DEDAMNT, 36, "n-9.2"},
            {"F-Stat", PDD::FILSTAT, 4, "s1"},
            {"Dedu.", PDD::FEDDEDU, 8, "n2"},
            {"Income", PDD::ESTINCM, 40, "n10.2"},
        },
        .levels = {.insert = 9, .remove = 9, .change = 9},
        .update = PDEEDT,
    });
}

}  // namespace zam
