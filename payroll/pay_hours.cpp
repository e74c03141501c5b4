/*
 * Lists the pay-hour lines and edits one through PWHEDT, which other modules can call too. The
 * Hours button of the payroll entry form opens the list.
 */
#include "payroll/procedures.h"

namespace zam {

// Hours are typed, not worked out from the start and end times, and the picture n-6.2 admits a
// negative figure. No entry is required and no unique key is named, so two equal lines can stand
// side by side.
void PWHEDT() {
    update_form({
        .name = "Pwhedt",
        .place = {18, 5, 220, 117},
        .file = PRLHSTWT,
        .controls = {
            ok_button().at(180, 4),
            entry("Date", WRK::WRKDATE, "d1").hint("Date").at(4, 4),
            cancel_button().at(180, 20),
            entry("Start", WRK::STRTIME, "t1").hint("Start time").at(4, 20),
            entry("End", WRK::ENDTIME, "t1").hint("End Time").at(76, 20),
            calendar_button(WRK::WRKDATE).at(76, 4),
            entry("Hours", WRK::WRKHOUR, "n-6.2").hint("Hours Worked").at(4, 36),
            option("Paytype", WRK::PAYTYPE, {"Reg", "Ovr", "Sal", "Com", "Bon", "Adv"}).hint("Pay Type").at(4, 52),
            entry("Job #", WRK::JOBCODE, "s6").hint("Job Code").at(4, 68),
            entry("Payrate:", WRK::PAYRATE, "n7.2").hint("Rate of Pay").at(4, 84),
            entry("Code", WRK::WRKCODE, "s3").hint("Work Type").at(4, 100),
        },
    });
}

// Nothing ties a line to a payroll entry, so every entry shows them all.
void PWHLST() {
    // The job code can be entered in the form but has no column here. Paytype shows as one letter:
    // R, O, S, C, B or A.
    browse({
        .name = "Pwhlst",
        .title = "Pay Hours",
        .place = {0, 0, 247, 140},
        .orders = {{WRK::KEY1}},
        .columns = {
            {"Date", WRK::WRKDATE, 32, "d1"},
            {"Start", WRK::STRTIME, 20, "t1"},
            {"End", WRK::ENDTIME, 20, "t1"},
            {"Hours", WRK::WRKHOUR, 27, "n-6.2"},
            {"Type", WRK::PAYTYPE, 10, "s1"},
            {"Payrate", WRK::PAYRATE, 28, "n7.2"},
            {"Code", WRK::WRKCODE, 12, "s3"},
        },
        .levels = {.insert = 1, .remove = 1, .change = 9},
        .update = PWHEDT,
    });
}

}  // namespace zam
