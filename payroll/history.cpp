#include "payroll/procedures.h"

namespace zam {

// The posted checks of the employee that the employee form is showing. They are only shown.
void PRLHST() {
    browse({
        .name = "Prlhst",
        .title = "Browse Records",
        .place = {0, 0, 247, 140},
        .orders = {{PHH::KEY1}},
        .range = {{PHH::EMPCODE, EMP::EMPCODE}},
        .columns = {
            {"Trxdate", PHH::TRXDATE, 32, "d1"},
            {"Trxamnt", PHH::TRXAMNT, 44, "n-11.2"},
            {"Hrswork", PHH::HRSWORK, 24, "n6.2"},
            {"Grsspay", PHH::GRSSPAY, 36, "n9.2"},
            {"Fstdate", PHH::FSTDATE, 32, "d1"},
            {"Ckbnumb", PHH::CKBNUMB, 4, "s1"},
        },
        .levels = {.insert = 0, .remove = 0, .change = 0},
    });
}

}  // namespace zam
