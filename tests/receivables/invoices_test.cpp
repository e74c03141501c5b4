/*
 * Enters, renumbers, cancels and deletes invoices in the program's windows, while SQL run by the
 * test plays another station or a failing disk. An invoice and its lines are tied only by recnumb,
 * so most checks compare the lines on file with the number that the form shows. The order of steps
 * within a test matters: a row stored between two keystrokes stands for a number taken at just
 * that moment. Injected failures last until their trigger is dropped.
 */
#include "receivables/receivables.h"
#include "tests/screen/screen.h"

namespace zam::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Invoices : public AtTheScreen {
protected:
    Invoices() { create({RECTRXWK, RECGAPWK, GENACTHD, JCSJOBHD}); }

    // Stores the row without the program's windows, as another station would. The inner SELECT
    // names the number once so that it can serve twice: 2 gives recnumb 2 and trxnumb T2.
    void store_invoice(int number) {
        station.sql("INSERT INTO ckbfiles_rectrxwk (recnumb, trxnumb) SELECT n, 'T' || n FROM (SELECT " +
                    std::to_string(number) + " AS n)");
    }

    // The line number is text of two characters, padded on the left, so a caller passes " 2" and
    // not "2". The amount of 9 tells these lines from those typed in a test. No invoice needs to
    // exist under the number.
    void store_line(int number, const std::string& line = " 1") {
        station.sql("INSERT INTO recfiles_recgapwk (recnumb, aplline, aplamnt) VALUES (" + std::to_string(number) +
                    ", '" + line + "', 9)");
    }

    // Leaves the form of the new invoice open, with its entry number already proposed. Rows stored
    // after this call can therefore collide with that number.
    void start_invoice() {
        open(ARILST);
        keys("Ins");
        fill("Trx #", "NEW");
    }

    // In the list of lines.
    void add_line(const std::string& amount) {
        keys("Ins");
        fill("Amount", amount);
        keys("Return");
    }

    // In the invoice form.
    void apply(const std::string& amount) {
        press("Apply");
        add_line(amount);
        keys("Esc");
    }

    // Such as "3/ 1: 25": the invoice, the line and its amount.
    Row lines() {
        // Sorts by the formatted text, which equals numeric order only while invoice numbers have
        // one digit: "10/ 1: 9" would come before "2/ 1: 9".
        return station.column(
            "SELECT format('%d/%s: %d', recnumb, aplline, aplamnt) FROM recfiles_recgapwk ORDER BY 1");
    }

    Row invoices() { return station.column("SELECT recnumb FROM ckbfiles_rectrxwk ORDER BY 1"); }

    // The operation is the rest of a trigger clause, with its table and, if wanted, a WHEN
    // condition. The trigger's name is fixed, so an earlier one must be dropped before the next
    // call.
    void fail_to(const std::string& operation) {
        station.sql("CREATE TRIGGER fault BEFORE " + operation + " BEGIN SELECT RAISE(ABORT, 'worn disk'); END");
    }
};

TEST_F(Invoices, AnInvoiceIsEnteredWithItsLinesAboveThoseThatACrashLeft) {
    store_invoice(2);
    store_line(5);
    station.sql(
        "INSERT INTO genfiles_genacthd (gencode, gendesc) VALUES ('0400', 'Sales');"
        "INSERT INTO ckbfiles_jcsjobhd (jobcode, jobname, curstat) "
        "VALUES ('J1', 'Roof', 'A'), ('J2', 'Done', 'C'), ('J3', 'Porch', 'a')");
    start_invoice();
    // The highest invoice is 2, but a line without an invoice lies under 5. The proposal must pass
    // both, or the new invoice would adopt that line.
    EXPECT_EQ(value("Entry #"), "0000006");
    EXPECT_EQ(value("Date"), Picture("d1").format(rt_today()));
    keys("Alt+A");
    EXPECT_THAT(rows(), IsEmpty());
    keys("Ins");
    // J2 is not active, so the look-up lacks it and highlights J3. The first Return selects that
    // job and the second stores the line. G/L 400 finds the account stored as 0400.
    fill({{"Amount", "-25"}, {"G/L #", "400"}, {"Job #", "J2"}});
    keys("F2");
    EXPECT_THAT(column(0), ElementsAre("J1", "J3"));
    keys("Return, Return");
    EXPECT_THAT(highlighted(), ElementsAre("1", "-25.00", "400", "Sales", "J3", "Porch"));
    add_line("75");
    keys("Esc");
    press("OK");
    EXPECT_EQ(highlighted().at(0), "0000006");
    EXPECT_THAT(lines(), ElementsAre("5/ 1: 9", "6/ 1: -25", "6/ 2: 75"));
}

TEST_F(Invoices, ANewInvoiceMovesOnWhileOthersTakeItsNumber) {
    start_invoice();
    store_invoice(1);
    // Another station has saved invoice 1 since the form proposed that number, so the form shows 2
    // after the list of lines was opened.
    keys("Alt+A, Esc");
    EXPECT_EQ(value("Entry #"), "0000002");

    keys("Alt+A, Ins, Esc");
    store_line(2);
    keys("Home");
    EXPECT_THAT(rows(), IsEmpty()) << "that line is another station's";
    keys("Ins");
    // Number 3 is taken while the line form is open. With 1, 2 and 3 all in use, storing the line
    // has to bring the invoice to 4, and the line with it.
    store_line(3);
    fill("Amount", "25");
    keys("Return");
    EXPECT_THAT(column(1), ElementsAre("25.00"));
    keys("Esc");
    EXPECT_EQ(value("Entry #"), "0000004");
    press("OK");
    EXPECT_THAT(lines(), ElementsAre("2/ 1: 9", "3/ 1: 9", "4/ 1: 25"));
}

TEST_F(Invoices, CancellingAsksAndThenRemovesTheLinesOfANewInvoiceOnly) {
    store_invoice(1);
    open(ARILST);
    keys("Return");
    apply("10");
    // No question is answered here: the invoice was on file before, so its new line of 10 stays.
    // Only the new invoice below asks, and "No" drops its line of 20.
    press("Cancel");

    keys("Ins");
    apply("20");
    press("Cancel");
    answer("Update Cancelled", "No");
    EXPECT_THAT(lines(), ElementsAre("1/ 1: 10"));
}

TEST_F(Invoices, AFirstLineThatFailsMovesNothingAndLinesThatCannotBeRemovedAreReported) {
    start_invoice();
    keys("Alt+A, Ins");
    store_invoice(1);
    // Number 1 was taken just before, so this first line also has to move the invoice. The insert
    // fails, the line form stays open, and a second Return stores the line once the trigger is
    // gone.
    fail_to("INSERT ON recfiles_recgapwk");
    keys("Return");
    answer("Record Insert Error");
    station.sql("DROP TRIGGER fault");
    keys("Return, Esc");
    EXPECT_EQ(value("Entry #"), "0000002");

    fail_to("DELETE ON recfiles_recgapwk");
    press("Cancel");
    answer("Update Cancelled", "No");
    answer("Delete Operation Error");
    keys("Ins");
    // The line that could not be removed still lies under 2, so the next new invoice must start
    // above it.
    EXPECT_EQ(value("Entry #"), "0000003");
}

TEST_F(Invoices, LinesFollowANewNumberWhenTheInvoiceIsSavedAndNotBefore) {
    store_invoice(1);
    store_line(1);
    store_line(2);
    store_invoice(3);
    open(ARILST);
    keys("Return");
    fill("Entry #", "2");
    // The typed 2 is not in force until the invoice is saved, so this line is still stored under
    // 1.
    apply("25");
    const Row before = {"1/ 1: 9", "1/ 2: 25", "2/ 1: 9"};

    // 2 is refused although no invoice has it, because a line lies there; 3 belongs to an invoice;
    // 0 is out of range. After each refusal the lines must be where they were.
    for (const auto& [number, caption, text] : {std::tuple{"2", "Duplicate Key Error", "Rtw:Key1"},
                                                {"3", "Duplicate Key Error", "Rtw:Key1"},
                                                {"0", "Range Error", "Entry # must be higher than 0"}}) {
        fill("Entry #", number);
        press("OK");
        EXPECT_THAT(answer(caption), HasSubstr(text));
        EXPECT_EQ(lines(), before);
    }

    // The fault hits the invoice's own update, so lines already renumbered for it have to return
    // to 1 with it.
    fail_to("UPDATE ON ckbfiles_rectrxwk");
    fill("Entry #", "7");
    press("OK");
    answer("Update Operation Error");
    EXPECT_EQ(lines(), before);
    // Dropped before the question is answered, so that "Yes" leads to a try that succeeds.
    station.sql("DROP TRIGGER fault");
    answer("Record Update Error", "Yes");
    EXPECT_THAT(invoices(), ElementsAre("3", "7"));
    EXPECT_THAT(lines(), ElementsAre("2/ 1: 9", "7/ 1: 9", "7/ 2: 25"));
}

TEST_F(Invoices, AnInvoiceAndItsLinesAreDeletedTogetherOrNotAtAll) {
    for (const int number : {1, 2}) store_invoice(number), store_line(number), store_line(number, " 2");
    // Only the second line resists. All four lines must still be there afterwards, whatever had
    // been deleted before the failure.
    fail_to("DELETE ON recfiles_recgapwk WHEN old.aplline = ' 2'");
    open(ARILST);
    keys("Del");
    // A number typed into the delete form must not redirect it: invoice 1 and its lines go, and 2
    // stays.
    fill("Entry #", "2");
    press("OK");
    answer("Delete Operation Error");
    EXPECT_EQ(invoices().size(), 2u);
    EXPECT_EQ(lines().size(), 4u);

    station.sql("DROP TRIGGER fault");
    answer("Record Update Error", "Yes");
    EXPECT_THAT(invoices(), ElementsAre("2"));
    EXPECT_THAT(lines(), ElementsAre("2/ 1: 9", "2/ 2: 9"));
}

TEST_F(Invoices, AnInvoiceDeletedElsewhereTakesNoLineAndShowsNoneOfItsSuccessor) {
    store_invoice(1);
    open(ARILST);
    keys("Return, Alt+A, Ins");
    station.sql("DELETE FROM ckbfiles_rectrxwk");
    // The successor has the same entry number and the same Trx # as the deleted invoice, so
    // neither value can tell them apart.
    store_invoice(1);
    store_line(1, " 2");
    keys("Return");
    EXPECT_THAT(answer("Update Operation Error"), HasSubstr("Deleted by Another Station"));
    keys("Esc");
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_THAT(lines(), ElementsAre("1/ 2: 9"));
}

TEST_F(Invoices, LinesAreNumberedFromTheLastUpTo99) {
    store_invoice(1);
    // Numbering goes on from the highest line and fills no gaps: 9 leads to 10, and 98 from
    // another station to 99. After that there is no number left.
    store_line(1, " 9");
    open(ARILST);
    keys("Return, Alt+A");
    add_line("1");
    store_line(1, "98");
    add_line("2");
    keys("Ins");
    EXPECT_THAT(answer("Range Error"), HasSubstr("between 1 and 99"));
    EXPECT_THAT(column(0), ElementsAre("9", "10", "98", "99"));
}

TEST_F(Invoices, AnInsertIsRefusedWhenTheLastNumberCannotBeRead) {
    store_invoice(1);
    open(ARILST);
    // A new invoice's number depends on the lines too, so with their table out of reach the insert
    // is refused before a form opens. Further down, the same happens to a new line.
    station.sql("ALTER TABLE recfiles_recgapwk RENAME TO away");
    keys("Ins");
    EXPECT_THAT(answer("Insert Aborted"), HasSubstr("Unable to read"));
    EXPECT_EQ(title(), "A/R Invoices");

    station.sql("ALTER TABLE away RENAME TO recfiles_recgapwk");
    keys("Return, Alt+A");
    station.sql("ALTER TABLE recfiles_recgapwk RENAME TO away");
    keys("Ins");
    EXPECT_THAT(answer("Insert Aborted"), HasSubstr("Unable to read"));
}

}  // namespace
}  // namespace zam::test
