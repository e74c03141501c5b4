/*
 * Lists the deduction codes and edits one through a form that is private to the file. PDHLST hands
 * PHDEDT to the browse as its update step; the form takes no argument, so it works on whatever the
 * shared PDH record buffer holds.
 */
#include "payroll/procedures.h"

namespace zam {
namespace {

// The list shows the type through the one-character picture s1, so Calc, Amount, Tax and Other can
// be told apart there only by their first letters. A further choice needs an initial of its own.
void PHDEDT() {
    update_form({
        .name = "Phdedt",
        .caption = "Deduction",
        .place = {21, 7, 185, 85},
        .file = PRLDEDHD,
        .title_key = PDH::DEDCODE,
        .unique_keys = {{PDH::KEY1, "Pdh:Key1"}},
        .controls = {
            ok_button().at(144, 4),
            entry("Dedcode:", PDH::DEDCODE, "s3").required().hint("Deduction Code").at(4, 4),
            cancel_button().at(144, 20),
            entry("Deddesc:", PDH::DEDDESC, "s25").hint("Description").at(4, 36),
            drop_list("Type:", PDH::DEDTYPE, {"Calc", "Amount", "Tax", "Other"}).otherwise("").at(4, 20),
            entry("Dedamnt:", PDH::DEDAMNT, "n-9.2").hint("Deduction Amount").at(4, 52),
            entry("Filstat:", PDH::FILSTAT, "s8").hint("Available Filing Status").at(108, 52),
            entry("Gencode:", PDH::GENCODE, "n_4").hint("G/L Account #").at(4, 68),
        },
    });
}

}  // namespace

// The look-up of the employee deduction form.
void PDHLST() {
    // Apart from the type, each column has the same picture as its entry in the form, so that a
    // value reads alike in both.
    browse({
        .name = "Pdhlst",
        .title = "Deductions",
        .place = {0, 0, 247, 140},
        .orders = {{PDH::KEY1}},
        .columns = {
            {"Code", PDH::DEDCODE, 12, "s3"},
            {"Description", PDH::DEDDESC, 100, "s25"},
            {"Type", PDH::DEDTYPE, 4, "s1"},
            {"Amount", PDH::DEDAMNT, 36, "n-9.2"},
            {"F-Status", PDH::FILSTAT, 32, "s8"},
            {"G-L #", PDH::GENCODE, 16, "n_4"},
        },
        .levels = {.insert = 0, .remove = 0, .change = 9},
        .update = PHDEDT,
    });
}

}  // namespace zam
