/*
 * Lists the employees and edits one through EMPEDT, which other modules can call as well. Both
 * work on the shared EMP buffer. The form's buttons lead on to PDELST and PRLHST, which take no
 * argument and limit themselves to the code in EMP::EMPCODE, so the buffer has to stay on the same
 * employee while they are open.
 */
#include "payroll/procedures.h"

namespace zam {

// The three drop lists store fields that the employee list shows through the one-character picture
// s1. The first characters of the choices must therefore differ within a list: D, W, B, S and M
// for the pay period, H, W, M and S for the pay type, 1 and 2 for the marital status.
void EMPEDT() {
    // The code is the sole required entry, and KEY1 is the key named as unique. The other entries
    // may be left blank as far as this form is concerned.
    update_form({
        .name = "Empedt",
        .caption = "Employee",
        .place = {15, 2, 271, 137},
        .file = PRLEMPHD,
        .title_key = EMP::EMPCODE,
        .unique_keys = {{EMP::KEY1, "Emp:Key1"}},
        .controls = {
            entry("Code", EMP::EMPCODE, "s6").required().hint("Employee code").at(4, 4),
            entry("SS #", EMP::SOCNUMB, "s11").hint("Social Security Number").at(100, 4),
            entry("Name", EMP::EMPNAME, "s30").hint("Name").at(4, 20),
            entry("Address", EMP::EMPADDR, "s30").hint("Address").at(4, 36),
            entry("City", EMP::EMPCITY, "s30").hint("City State Zip").at(4, 52),
            entry("Pay Rate", EMP::PAYRATE, "n10.2").hint("Rate of Pay $").at(4, 68),
            entry("Hired", EMP::HIRDATE, "d1").hint("Date Hired").at(100, 68),
            drop_list("Marital Status:", EMP::MARSTAT, {"1-Single", "2-Married"}).otherwise("").size(67).at(4, 88),
            drop_list("Pay Period:", EMP::PAYPERI, {"Daily", "Weekly", "Bi-Weekly", "Semi-Monthly", "Monthly"})
                .otherwise("")
                .size(67)
                .at(4, 104),
            call_button("Deductions", PDELST).size(44).at(240, 104),
            drop_list("Pay Type:", EMP::PAYTYPE, {"Hour", "Week", "Month", "Semi-month"}).otherwise("").size(67).at(4, 120),
            call_button("History", PRLHST).size(44).at(240, 120),
            entry("Birth Date", EMP::BIRDATE, "d1").hint("Birthdate").at(188, 36),
            entry("Phone", EMP::HOMPHON, "s12").hint("Home Phone #").at(188, 52),
            entry("Fed. Dedu.", EMP::FEDDEDU, "n2").hint("Deductions federal taxes").at(188, 68),
            entry("Terminated", EMP::TRMDATE, "d1").hint("Date Terminated").at(188, 88),
            ok_button().size(44).at(240, 4),
            cancel_button().size(44).at(240, 20),
        },
    });
}

// The list of employees; also the payroll entry's look-up.
void EMPLST() {
    // Overtime, Type and Comm. have a column here but no control in EMPEDT, so that form offers no
    // way to enter them. The two orders let the user go through the employees by code or by name.
    browse({
        .name = "Emplst",
        .title = "Employees",
        .place = {0, 0, 247, 140},
        .orders = {{EMP::KEY1, "Emp. #"}, {EMP::KEY2, "Name"}},
        .columns = {
            {"Code", EMP::EMPCODE, 24, "s6"},
            {"Name", EMP::EMPNAME, 120, "s30"},
            {"Address", EMP::EMPADDR, 120, "s30"},
            {"City", EMP::EMPCITY, 120, "s30"},
            {"Phone #", EMP::HOMPHON, 48, "s12"},
            {"SS Number", EMP::SOCNUMB, 44, "s11"},
            {"Hired", EMP::HIRDATE, 32, "d1"},
            {"Term.", EMP::TRMDATE, 32, "d1"},
            {"Birthdate", EMP::BIRDATE, 32, "d1"},
            {"Fed. Dedu.", EMP::FEDDEDU, 8, "n2"},
            {"Mar. Stat.", EMP::MARSTAT, 4, "s1"},
            {"Rate", EMP::PAYRATE, 40, "n10.2"},
            {"Pay Type", EMP::PAYTYPE, 4, "s1"},
            {"Overtime", EMP::OVRPERC, 16, "n4.2"},
            {"Type", EMP::EMPTYPE, 4, "s1"},
            {"Period", EMP::PAYPERI, 4, "s1"},
            {"Comm.", EMP::COMRATE, 24, "n6.2"},
        },
        .levels = {.insert = 1, .remove = 0, .change = 9},
        .update = EMPEDT,
    });
}

}  // namespace zam
