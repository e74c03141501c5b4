/*
 * Tests the employee form together with the deductions and history lists opened from it, by typing
 * into the windows and then reading the payroll tables. The point of most cases is the tie between
 * the form and its lists: they can be opened before the employee is saved, show that employee's
 * records alone, and leave the typing on the form intact. The remaining cases follow coded fields,
 * dates and numbers from the table to the screen and back.
 */
#include "payroll/payroll.h"
#include "tests/screen/screen.h"

namespace zam::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Employees : public AtTheScreen {
protected:
    // From the employee's deductions, making the code on the way.
    void add_deduction(const std::string& code, const std::string& description, const std::string& amount) {
        // The deductions list must be open. Ins starts a deduction, F2 opens the look-up of codes,
        // and the second Ins adds a code there. The two Returns further down save that code and
        // select it, which shows its description on the deduction.
        keys("Ins, F2, Ins");
        fill({{"Dedcode:", code}, {"Deddesc:", description}, {"Gencode:", "210"}});
        choose("Type:", "Tax");
        keys("Return, Return");
        EXPECT_THAT(texts(), Contains(description));
        fill("Dedamnt:", amount);
        press("OK");
    }
};

TEST_F(Employees, ANewEmployeeGetsDeductionsBeforeBeingSaved) {
    open(EMPLST);
    keys("Ins, Return");
    EXPECT_EQ(focus(), "Code") << "the code is required";
    fill({{"Code", "E1"}, {"Name", "Ann Smith"}});
    choose("Pay Period:", "Bi-Weekly");

    press("Deductions");
    add_deduction("STA", "State tax", "12.5");
    add_deduction("FED", "Federal tax", "-3");
    keys("Home");
    // The list is in order of code, so FED comes first although it was added second. The amount of
    // -3 shows that negative deductions are accepted.
    EXPECT_THAT(rows(), ElementsAre(Row{"FED", "Federal tax", "-3.00", "", "0", "0.00"},
                                    Row{"STA", "State tax", "12.50", "", "0", "0.00"}));
    keys("Esc");
    press("History");
    EXPECT_THAT(rows(), IsEmpty());
    keys("Esc");

    press("OK");
    // Matches exactly one row, so working in the lists before the first save must not leave a
    // second employee record behind.
    EXPECT_THAT(station.query("SELECT empcode, empname, payperi FROM prlfiles_prlemphd"),
                ElementsAre(Row{"E1", "Ann Smith", "B"}));
    EXPECT_THAT(station.column("SELECT empcode FROM prlfiles_prldeddt"), ElementsAre("E1", "E1"));
    EXPECT_THAT(station.column("SELECT dedtype || gencode FROM prlfiles_prldedhd"), ElementsAre("T0210", "T0210"));
}

TEST_F(Employees, DeductionsAndHistoryAreTheEmployeesOwnAndKeepUnsavedTyping) {
    create({PRLEMPHD, PRLDEDDT, PRLHSTHD});
    // Employees E1 and E3 have records on both sides of E2's in key order, which would appear if a
    // list started too early or ran on too far. The history is inserted with the later date first
    // to show that the list sorts it by date.
    station.sql(
        "INSERT INTO prlfiles_prlemphd (empcode, empname) VALUES ('E2', 'Stored');"
        "INSERT INTO prlfiles_prldeddt (empcode, dedcode) VALUES ('E1', 'A'), ('E2', 'B'), ('E2', 'G'), ('E3', 'Z');"
        "INSERT INTO prlfiles_prlhsthd (empcode, trxdate, trxamnt) VALUES "
        "('E2', 70900, 2), ('E1', 70850, 9), ('E2', 70847, 1), ('E3', 70800, 9)");
    open(EMPLST);
    keys("Return");
    fill("Name", "Typed");

    press("Deductions");
    EXPECT_THAT(column(0), ElementsAre("B", "G"));
    type("F");
    // No deduction begins with F, so the highlight goes to the next code after it.
    EXPECT_EQ(highlighted().at(0), "G");
    keys("Ins");
    fill("Dedcode:", "B");
    press("OK");
    EXPECT_THAT(answer(title()), HasSubstr("Pdd:Key1"));
    // The key is made of employee and deduction code together. B is taken for E2 but free for E1,
    // so this one change lets the same deduction be saved, and it then stays out of E2's list.
    fill("Empcode:", "E1");
    press("OK");
    EXPECT_THAT(column(0), ElementsAre("B", "G")) << "it went to the other employee";
    keys("Esc");

    press("History");
    keys("Ins, Return, Del");
    EXPECT_THAT(column(1), ElementsAre("1.00", "2.00"));
    keys("Esc");

    press("OK");
    EXPECT_THAT(station.column("SELECT empcode || empname FROM prlfiles_prlemphd"), ElementsAre("E2Typed"));
}

// The table holds short codes and the form shows their texts, so S opens as Semi-Monthly. The
// lowercase h matches no pay type: the field opens empty, and saving the form stores that empty
// value in place of the h.
TEST_F(Employees, CodesOpenAsTheirTextsAndAnUnknownOneIsBlanked) {
    create({PRLEMPHD});
    station.sql("INSERT INTO prlfiles_prlemphd (empcode, marstat, payperi, paytype) VALUES ('E1', '2', 'S', 'h')");
    open(EMPLST);
    keys("Return");
    EXPECT_EQ(value("Marital Status:"), "2-Married");
    EXPECT_EQ(value("Pay Period:"), "Semi-Monthly");
    EXPECT_EQ(value("Pay Type:"), "");
    press("OK");
    EXPECT_THAT(station.query("SELECT marstat, payperi, paytype FROM prlfiles_prlemphd"),
                ElementsAre(Row{"2", "S", ""}));
}

TEST_F(Employees, BadInputIsRefusedInItsFieldAndAnOldBirthDateSurvives) {
    open(EMPLST);
    keys("Ins");
    fill({{"Code", "E1"}, {"Birth Date", "03/04/1938"}});
    for (const auto& [entry, text] : Entries{{"Hired", "02/30/1994"}, {"Pay Rate", "-1"}, {"Fed. Dedu.", "x"}}) {
        fill(entry, text);
        keys("Return");
        EXPECT_EQ(focus(), entry);
        // Clearing the entry lets the next round be stopped by its own field instead of this one.
        fill(entry, "");
    }
    press("OK");

    for (const char* name : {"Ann", "Ann Smith"}) {
        keys("Return");
        // The date is typed back exactly as the form shows it, on two successive saves. If the
        // shown text lost the century, 1938 could return as another year, and the comparison with
        // the stored day number would reveal it.
        fill({{"Birth Date", value("Birth Date")}, {"Name", name}});
        press("OK");
    }
    EXPECT_EQ(station.value("SELECT birdate FROM prlfiles_prlemphd"), std::to_string(rt_date(3, 4, 1938)));
}

}  // namespace
}  // namespace zam::test
