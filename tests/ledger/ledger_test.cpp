/*
 * Works through the ledger's lists, forms and look-ups by keys and buttons, then checks the
 * screen, the stored rows and the printed pages. The fixture creates the tables, a test fills them
 * by SQL or through the forms, and then opens one of the list procedures. Settings kept in GLO,
 * such as the user's level and the title for reports, are set before the window that depends on
 * them opens. Look-ups are nested: a record added in one is taken over into the form that called
 * it.
 */
#include "ledger/ledger.h"

#include "tests/screen/screen.h"

namespace zam::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Ledger : public AtTheScreen {
protected:
    // Tables have to exist before a test can insert into them by SQL. The test of the user levels
    // needs two more and creates them itself.
    Ledger() { create({GENACTHD, GENPLSHD, GENPROHD, GENTRXWK, GENTRXDT}); }
};

TEST_F(Ledger, AnAccountIsAddedWithCodesMadeInsideItsLookUps) {
    open(GENLST);
    keys("Ins");
    EXPECT_EQ(title(), "Add G/L Account  (New)");
    // Profit Center comes last so that the focus ends there, because F2 opens the look-up of the
    // entry with the focus.
    fill({{"Account #", "100"}, {"Description", "Cash"}, {"Sort", "12"}, {"Profit Center", ""}});

    keys("F2, Ins");
    fill({{"Code", "N"}, {"Description", "North"}});
    // The first Return saves the new center and goes back to its list. The second takes the
    // highlighted row into the account, where the name North then appears.
    keys("Return");
    EXPECT_THAT(highlighted(), ElementsAre("N", "North"));
    keys("Return");
    EXPECT_THAT(texts(), Contains("North"));

    // The account cannot be saved yet, and the refusal puts the focus on the category, where the
    // following F2 needs it.
    keys("Return");
    EXPECT_EQ(focus(), "Category:") << "the category is required";
    keys("F2, Ins");
    fill({{"Description", "Assets"}, {"Level 1", "3"}});
    choose("Statement", "1-Bal");
    keys("Return, Return");
    // The category code is made from the choices: 1 for the statement, 3 for the first level, and
    // zeros for the rest.
    EXPECT_EQ(value("Category:"), "13000");

    choose("Print Detail", "No");
    press("OK");
    // The last column joins two entries: 12 padded to 00012, and a 9 for Print Detail set to No.
    EXPECT_THAT(highlighted(), ElementsAre("100", "Cash", "Assets", "North", "D", "PC", "", "000129"));
    EXPECT_EQ(station.value("SELECT gencode FROM genfiles_genacthd"), "0100");
    EXPECT_EQ(station.value("SELECT stmcode || baltype FROM genfiles_genplshd"), "1C");
}

TEST_F(Ledger, ABatchLineTakesItsAccountAndSourceFromTheirListsAndPostLeavesIt) {
    station.sql("INSERT INTO genfiles_genacthd (gencode, gendesc) VALUES ('0100', 'Cash'), ('0200', 'Bank')");
    open(GENBCH);
    keys("Ins");
    fill("G/L #", "200");
    keys("F2, Return");
    // Source is filled last, and with nothing, to have the focus there for the look-up that
    // follows.
    fill({{"Date", "12/18/1994"}, {"Debit", "12.5"}, {"Desc.", "Deposit"}, {"Batch #", "7"}, {"Source", ""}});
    keys("F2, Ins");
    fill({{"Code", "MAN"}, {"Description", "Manual"}});
    choose("Journal", "GEN");
    keys("Return");
    EXPECT_THAT(highlighted(), ElementsAre("MAN", "Manual", "GEN"));
    keys("Return");
    press("OK");
    // After F8 the line is still in the batch. The batch number 7 has become 000007, and the
    // credit that was not typed is 0.00.
    keys("F8");
    EXPECT_EQ(rows(), (Rows{{"000007", "12/18/1994", "12.50", "0.00", "Deposit", "0200", "Bank", "MAN", "Manual"}}));
}

TEST_F(Ledger, EveryWindowIsReachedByKeyAndHasRoomForItsControls) {
    // The moves of one way build on each other: a key is pressed in the window that the move
    // before has opened, so their order matters.
    const struct {
        Procedure list;
        std::vector<Move> moves;
    } ways[] = {
        {GENLST, {{"Ins", "Add G/L Account  (New)"}, {"Alt+H", "Transactions"}, {"Ins", "Add Transaction  (New)"}}},
        {PROLST, {{"Ins", "Add Profit Center  (New)"}}},
        {PLSLST, {{"Ins", "Add Category  (New)"}, {"F2", "Account Types"}, {"Ins", "Add Category Type  (New)"}}},
        {GENBCH,
         {{"Ins", "Add Add Batch Entry  (New)"},
          {"Shift+Tab, F2", "G/L Source Codes"},
          {"Ins", "Add G/L Source  (New)"}}},
    };
    for (const auto& [list, moves] : ways) walk(list, moves);
}

TEST_F(Ledger, EachListEnablesItsButtonsByItsOwnLevels) {
    create({GENTYPHD, GENSRCHD});
    // With a row in each table, a disabled Delete or Change comes from the level and not from an
    // empty list. The ways that begin with Return also need a record to open.
    station.sql(
        "INSERT INTO genfiles_genacthd (gencode) VALUES ('0100');"
        "INSERT INTO genfiles_gentrxdt (gencode) VALUES ('0100');"
        "INSERT INTO genfiles_genprohd (procode) VALUES ('N');"
        "INSERT INTO genfiles_genplshd (stmcode) VALUES ('1');"
        "INSERT INTO genfiles_gentyphd (typcode) VALUES ('AS');"
        "INSERT INTO genfiles_gentrxwk (gencode) VALUES ('0100');"
        "INSERT INTO genfiles_gensrchd (srccode) VALUES ('GEN')");
    // The highest user level that may still insert, delete or change.
    const struct {
        Procedure list;
        std::string way_in;
        std::string title;
        Levels levels;
    } lists[] = {
        {GENLST, "", "G/L Accounts", {1, 0, 9}},
        {GENLST, "Return, Alt+H", "Transactions", {0, 0, 1}},
        {PROLST, "", "Profit Centers", {1, 0, 9}},
        {PLSLST, "", "Categories", {1, 1, 9}},
        {PLSLST, "Return, F2", "Account Types", {0, 0, 0}},
        {GENBCH, "", "G/L Transactions", {9, 9, 9}},
        {GENBCH, "Return, Shift+Tab, F2", "G/L Source Codes", {1, 1, 9}},
    };
    // A lower level may do more. With {1, 0, 9} for the accounts, level 1 can insert and change
    // but not delete, while levels 2 and 9 can only change.
    for (const int level : {1, 2, 9}) {
        GLO::ACCESS = level;
        for (const auto& [list, way_in, list_title, levels] : lists) {
            open(list);
            if (!way_in.empty()) keys(way_in);
            // In the wrong window the checks of the buttons would mean nothing, so the test stops
            // here.
            ASSERT_EQ(title(), list_title);
            EXPECT_EQ(enabled("Insert"), level <= levels.insert) << list_title << " at level " << level;
            EXPECT_EQ(enabled("Delete"), level <= levels.remove) << list_title << " at level " << level;
            EXPECT_EQ(enabled("Change"), level <= levels.change) << list_title << " at level " << level;
            while (!title().empty()) keys("Esc");
        }
    }
}

TEST_F(Ledger, TheSortTextOpensAsNumberAndPrintDetail) {
    // The sort text 000125 opens as 00012 and, for its last digit 5, as No. Saving writes No as 9,
    // so 000129 is stored although nothing was edited.
    station.sql(
        "INSERT INTO genfiles_genacthd (gencode, plscode, subsort, baltype) VALUES ('0100', '10000', '000125', 'C')");
    open(GENLST);
    keys("Return");
    EXPECT_EQ(title(), "Change G/L Account  (0100)");
    EXPECT_EQ(value("Sort"), "00012");
    EXPECT_EQ(value("Print Detail"), "No");
    EXPECT_EQ(value("Balance Type"), "Credit");
    press("OK");
    EXPECT_EQ(station.value("SELECT subsort FROM genfiles_genacthd"), "000129");
}

TEST_F(Ledger, HistoryBelongsToTheAccountBeingTyped) {
    station.sql("INSERT INTO genfiles_gentrxdt (gencode, trxdesc) VALUES ('0100', 'Mine'), ('0200', 'Other')");
    open(GENLST);
    press("Insert");
    // The account is not stored yet, but its history is already found by the code in the entry,
    // 100 being the same as 0100. A transaction added there starts with that code.
    fill({{"Account #", "100"}, {"Description", "Not saved yet"}});
    press("History");
    EXPECT_THAT(column(2), ElementsAre("Mine"));
    keys("Ins");
    EXPECT_EQ(value("G/L Acct #"), "100");
    keys("Esc, Esc");
    EXPECT_EQ(value("Description"), "Not saved yet");
}

TEST_F(Ledger, TheBatchListingCarriesItsTotalsFromPageToPage) {
    station.sql(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
        "INSERT INTO genfiles_gentrxwk (gencode, dbtamnt, crdamnt, trxdesc) SELECT '0100', 0.1, 2, 'Line ' || i FROM "
        "n");
    GLO::STDTITL = "Acme Tools";
    open(GENBCH);
    keys("F6");
    const Texts pages = saved_report();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_THAT(pages[0], HasSubstr("Acme Tools"));
    EXPECT_THAT(pages[0], HasSubstr("0100 0.10 2.00 Line 38 Totals: Debits 3.80 Credits 76.00"));
    EXPECT_THAT(pages[1], HasSubstr("Line 40 Totals: Debits 4.00 Credits 80.00"));
}

// Added up plainly, both totals of these lines would be a cent too high.
TEST_F(Ledger, TheBatchTotalsStayRightToTheCentInTheBillions) {
    // The exact debits are 4933 times 10,000,000 less 4933 times 0.67, which is 3,305.11. For the
    // credits the part taken off is 4933 times 0.09, or 443.97.
    station.sql(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4933) "
        "INSERT INTO genfiles_gentrxwk (gencode, dbtamnt, crdamnt) SELECT '0100', 9999999.33, 9999999.91 FROM n");
    open(GENBCH);
    keys("F6");
    EXPECT_THAT(saved_report().back(), testing::EndsWith("Totals: Debits 49329996694.89 Credits 49329999556.03"));
}

TEST_F(Ledger, TheAccountListingShowsWhatTheCodesMean) {
    // N is a known profit center and is printed with its name, while X is not and stands alone.
    // The accounts are inserted in the wrong order to show that the listing sorts them.
    station.sql(
        "INSERT INTO genfiles_genprohd (procode, prodesc) VALUES ('N', 'North');"
        "INSERT INTO genfiles_genacthd (gencode, gendesc, othinfo) VALUES ('2000', 'Loans', 'X'), ('1000', 'Cash', "
        "'N')");
    open(GENLST);
    press("Print");
    EXPECT_THAT(saved_report(), ElementsAre(HasSubstr("1000 Cash N North 2000 Loans X Page #")));
}

}  // namespace
}  // namespace zam::test
