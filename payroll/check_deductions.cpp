#include "payroll/procedures.h"

namespace zam {

// The deduction lines of all payroll entries. They are only shown.
void PWDLST() {
    browse({
        .name = "Pwdlst",
        .title = "Ded. for Check",
        .place = {0, 0, 204, 140},
        .orders = {{PWD::KEY1}},
        .columns = {
            {"Ded.", PWD::DEDCODE, 12, "s3"},
            {"Type", PWD::DEDTYPE, 4, "s1"},
            {"Amount", PWD::DEDAMNT, 36, "n-9.2"},
        },
        .levels = {.insert = 1, .remove = 1, .change = 9},
    });
}

}  // namespace zam
