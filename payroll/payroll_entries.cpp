/*
 * Lists the payroll entries and edits one through PWKEDT. The form finds the employee through
 * EMPLST and opens the hours and the check deductions from its buttons. PWHLST and PWDLST take no
 * argument and set no range, so what they show does not depend on the entry being edited.
 */
#include "payroll/procedures.h"

namespace zam {
namespace {

void PWKEDT() {
    // Used twice below, for the list button and for the name beside the code, so that both go by
    // EMP::KEY1.
    const LookUp employees{EMPLST, EMP::KEY1, EMP::EMPNAME};
    // The form takes the employee, the three dates and the check number. Net pay, gross pay, hours
    // and status appear in the list but have no control here.
    update_form({
        .name = "Pwkedt",
        .caption = "Payroll Entry",
        .place = {18, 5, 230, 85},
        .file = PRLHSTWK,
        .title_key = PWH::EMPCODE,
        .unique_keys = {{PWH::KEY1, "Pwh:Key1"}, {PWH::KEY2, "Pwh:Key2"}, {PWH::KEY3, "Pwh:Key3"}},
        .controls = {
            ok_button().size(44).at(180, 4),
            entry("Emp #", PWH::EMPCODE, "s6").hint("Employee Code").at(4, 4),
            cancel_button().size(44).at(180, 20),
            look_up_button(PWH::EMPCODE, employees).then(description_of(PWH::EMPCODE, employees)).at(72, 4),
            date_entry("Date", PWH::TRXDATE).hint("Check Date").at(4, 20),
            date_entry("From", PWH::FSTDATE).hint("Period Beginning Date").at(4, 36),
            date_entry("To", PWH::PERDATE).hint("Period Ending").at(4, 52),
            call_button("&Hours", PWHLST).size(44).at(180, 52),
            call_button("&Deductions", PWDLST).size(44).at(180, 68),
            entry("Check #", PWH::TRXNUMB, "n_6").hint("Check Number").at(4, 68),
        },
    });
}

}  // namespace

// The checks being prepared. All keep entry number 0, so the first order is that in which they were added.
void PWKLST() {
    using enum Tab;
    // The name comes from the employee record that the look-up finds by code; the entry itself
    // holds just the code. The cursor starts in the search box, which leads the tab order and
    // takes up to ten characters (s10).
    browse({
        .name = "Pwklst",
        .title = "Payroll Entries",
        .place = {0, 0, 320, 140},
        .orders = {{PWH::KEY2, "Entry #"}, {PWH::KEY1, "Employee"}, {PWH::KEY3, "Check #"}},
        .look_ups = {{PWH::EMPCODE, EMP::KEY1}},
        .columns = {
            {"Emp. #", PWH::EMPCODE, 24, "s6"},
            {"Name", EMP::EMPNAME, 68, "s30"},
            {"Date", PWH::TRXDATE, 32, "d1"},
            {"Net Pay", PWH::TRXAMNT, 36, "n-9.2"},
            {"Check #", PWH::TRXNUMB, 24, "n_6", Align::right},
            {"St", PWH::CURSTAT, 4, "s1"},
            {"Gross Pay", PWH::GRSSPAY, 36, "n-9.2"},
            {"Hours", PWH::HRSWORK, 24, "n-6.2"},
            {"Per. End", PWH::PERDATE, 32, "d1"},
        },
        .levels = {.insert = 1, .remove = 1, .change = 9},
        .update = PWKEDT,
        .texts = {.sort = "S&ort by", .search = "Search for", .search_picture = "s10"},
        .tab_order = {search, list, sort},
        .opens_in_search = true,
    });
}

}  // namespace zam
