/*
 * Drives the payroll entry list and form through keystrokes, then compares what the screen shows
 * with what is on file. The list is opened first in each test, because keys and buttons act on the
 * window in front. Rows that a test needs beforehand go in by SQL through the station, and stored
 * values are read back the same way.
 */
#include "payroll/payroll.h"
#include "tests/screen/screen.h"

namespace zam::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class PayrollEntries : public AtTheScreen {
protected:
    // Needs the entry list in front. If the entry is refused, the form stays open with its
    // message, which the caller has to answer before going on.
    void add_entry(const std::string& employee, const std::string& date, const std::string& check) {
        press("Insert");
        fill({{"Emp #", employee}, {"Date", date}, {"Check #", check}});
        press("OK");
    }
};

TEST_F(PayrollEntries, AllAreListedInEveryOrderThoughNoneIsNumbered) {
    open(PWKLST);
    add_entry("B", "01/15/1995", "20");
    add_entry("C", "01/15/1995", "");
    add_entry("A", "01/15/1995", "3");
    add_entry("D", "01/15/1995", "");
    // Check numbers sort by value after the blank ones: A's 3 comes before B's 20, though as text
    // "20" would come first. Entry # gives the order in which the rows were added.
    const std::pair<std::string, Texts> cases[] = {
        {"Employee", {"A", "B", "C", "D"}},
        {"Check #", {"C", "D", "A", "B"}},
        {"Entry #", {"B", "C", "A", "D"}},
    };
    for (const auto& [order, employees] : cases) {
        choose("Sort by", order);
        keys("Home");
        EXPECT_EQ(column(0), employees) << order;
    }
    // One distinct value means that all four rows hold recnumb 0, so that column cannot be what
    // keeps them in the order of entry.
    EXPECT_THAT(station.column("SELECT DISTINCT recnumb FROM prlfiles_prlhstwk"), ElementsAre("0"));

    open(PWKLST);
    EXPECT_EQ(focus(), "Search for");
}

TEST_F(PayrollEntries, NeitherAnEmployeesCheckDateNorACheckNumberRepeats) {
    open(PWKLST);
    add_entry("A", "01/15/1995", "1");
    add_entry("A", "01/15/1995", "1");
    EXPECT_THAT(answer(title()), HasSubstr("Pwh:Key1"));
    // The first refusal was for the same employee and date. A new date removes that clash but
    // leaves check number 1 in use, so the next refusal names another key.
    fill("Date", "01/31/1995");
    press("OK");
    EXPECT_THAT(answer(title()), HasSubstr("Pwh:Key3"));
}

TEST_F(PayrollEntries, AnEntryKeepsItsTypingAcrossItsLookUpHoursAndDeductions) {
    create({PRLEMPHD, PRLHSTWT, PRLHSTWD});
    // The new entry has none of these numbers, 7, 2 and 1, yet its windows are expected to show
    // the rows.
    station.sql(
        "INSERT INTO prlfiles_prlemphd (empcode, empname) VALUES ('E1', 'Ann Smith');"
        "INSERT INTO prlfiles_prlhstwt (recnumb, paytype) VALUES (7, 'B');"
        "INSERT INTO prlfiles_prlhstwd (recnumb, dedcode) VALUES (2, 'FED'), (1, 'STA')");
    open(PWKLST);
    keys("Ins");
    // Emp # is filled last and left blank, so that F2 opens its look-up and Return takes the one
    // employee there.
    fill({{"From", "01/01/1995"}, {"To", "01/14/1995"}, {"Emp #", ""}});
    keys("F2, Return");
    EXPECT_THAT(texts(), Contains("Ann Smith"));

    press("Hours");
    EXPECT_THAT(column(4), ElementsAre("B")) << "the lines of every entry";
    keys("Esc");
    press("Deductions");
    keys("Ins, Return, Del");
    // STA has recnumb 1 and FED has 2. Neither the order of insertion nor that of the codes would
    // put STA first.
    EXPECT_THAT(column(0), ElementsAre("STA", "FED"));
    keys("Esc");

    press("OK");
    // The last column is the To date typed before the other windows were opened, so they have not
    // reset the form.
    EXPECT_THAT(rows(), ElementsAre(Row{"E1", "Ann Smith", "", "0.00", "", "", "0.00", "0.00", "01/14/1995"}));
}

TEST_F(PayrollEntries, HoursAreStoredAsTypedWithTheLetterOfTheirPayType) {
    open(PWKLST);
    keys("Ins, Alt+H");
    for (const char* pay_type : {"Reg", "Ovr"}) {
        keys("Ins");
        EXPECT_EQ(title(), "Add ");
        // 25:00 is no time of day, so Return must leave the form open with the focus back on
        // Start.
        fill({{"Date", "01/10/1995"}, {"Hours", "7.5"}, {"Payrate:", "12"}, {"Code", "W"}, {"Start", "25:00"}});
        keys("Return");
        EXPECT_EQ(focus(), "Start");
        // An end before the start is accepted, and the hours stay at the typed 7.5 rather than
        // being worked out from the two times.
        fill({{"Start", "17:00"}, {"End", "14:30"}});
        choose("Paytype", pay_type);
        press("OK");
    }
    EXPECT_THAT(highlighted(), ElementsAre("01/10/1995", "17:00", "14:30", "7.50", "O", "12.00", "W"));
    keys("Return");
    EXPECT_EQ(value("Paytype"), "Ovr");
    EXPECT_THAT(station.column("SELECT paytype || recnumb FROM prlfiles_prlhstwt"), ElementsAre("R0", "O0"));
}

TEST_F(PayrollEntries, EveryWindowIsReachedFromItsCallerAndHasRoomForItsControls) {
    // A move gives the keys or the button to use, and the title of the window that must follow.
    // The moves of one way build on each other, each starting in the window that the previous one
    // opened.
    const Move employee = {"Ins", "Add Employee  (New)"};
    const Move entry = {"Ins", "Add Payroll Entry  (New)"};
    const struct {
        Procedure list;
        std::vector<Move> moves;
    } ways[] = {
        {EMPLST,
         {employee,
          {.title = "Deductions for Employee", .button = "Deductions"},
          {"Ins", "Add Emp. Ded.  (New)"},
          {"F2", "Deductions"},
          {"Ins", "Add Deduction  (New)"}}},
        {EMPLST, {employee, {.title = "Browse Records", .button = "History"}}},
        {PWKLST, {entry, {"F2", "Employees"}}},
        {PWKLST, {entry, {"Alt+H", "Pay Hours"}, {"Ins", "Add "}}},
        {PWKLST, {entry, {"Alt+D", "Ded. for Check"}}},
    };
    for (const auto& [list, moves] : ways) walk(list, moves);
}

}  // namespace
}  // namespace zam::test
