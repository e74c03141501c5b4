/*
 * Works through customers, remarks, accounts, receipts and settings as a user would, and checks
 * the lists, the printed report and the stored rows. Most tests put rows on file by SQL, open a
 * list and then act on the window in front, so each step relies on where the previous one left the
 * focus. Look-ups opened from a form can add records of their own, which is how one test fills
 * several tables from a single customer form. Another counts disk reads to show that a long file
 * is not read through.
 */
#include "receivables/receivables.h"

#include "tests/screen/screen.h"
#include "tests/support/disk.h"

namespace zam::test {
namespace {

using testing::ElementsAre;

class Receivables : public AtTheScreen {
protected:
    Receivables() { create({RECCUSHD, RECCUSRE, RECBILHD, RECTRXDT, GENACTHD}); }

    // Makes a code inside the look-up of an entry, and selects it.
    void make_code(const std::string& entry, const Entries& record) {
        // The entry is emptied and has the focus, so F2 opens its look-up. The first Return stores
        // the new record and the second selects it, which leaves the form with the entry in front
        // again.
        fill(entry, "");
        keys("F2, Ins");
        fill(record);
        keys("Return, Return");
    }
};

TEST_F(Receivables, ACustomerIsAddedWithCodesMadeInsideItsLookUps) {
    open(CUSLST);
    keys("Ins");
    fill({{"Code", "C100"}, {"Name", "Harbor Supply"}});
    keys("Return");
    EXPECT_EQ(focus(), "Bill to") << "the bill-to account is required";
    keys("F2, Ins");
    fill({{"Code", "B1"}, {"Name", "Harbor Group"}});
    // This runs inside the form of the new account, itself opened from the customer's look-up. The
    // two Returns after it store the account and select it, and only then is the customer form in
    // front for the other codes.
    make_code("Terms", {{"Code", "30"}, {"Descr.", "Net 30"}});
    keys("Return, Return");
    make_code("Rep", {{"Code", "JD"}, {"Name", "Jane Doe"}});
    make_code("Ter.", {{"Code", "NE"}, {"Description", "North East"}});
    make_code("Via", {{"Code", "TR"}, {"Description", "Truck"}});
    make_code("Oth", {{"Code", "FR"}, {"Descr.", "French"}});
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Harbor Group", "Jane Doe", "North East", "Truck", "French"}));
    press("OK");
    EXPECT_THAT(station.query("SELECT cusname, bilcode, repcode, tercode, shptype, lngcode FROM recfiles_reccushd"),
                ElementsAre(Row{"Harbor Supply", "B1", "JD", "NE", "TR", "FR"}));
    // The terms belong to the account and not to the customer, so they are looked for in the other
    // table.
    EXPECT_EQ(station.value("SELECT pmtterm FROM recfiles_recbilhd"), "30");
}

TEST_F(Receivables, ARemarkIsDatedAndLeavesTheCustomersTypingAlone) {
    // The remark of C2 must not turn up in the list opened from C1.
    station.sql(
        "INSERT INTO recfiles_reccushd (cuscode, cusname, bilcode) VALUES ('C1', 'Stored', 'B1');"
        "INSERT INTO recfiles_reccusre (cuscode, remtype) VALUES ('C1', 'OLD'), ('C2', 'NOT')");
    open(CUSLST);
    keys("Return");
    // This name exists only in the open form. It has to outlast the remark's windows, though the
    // record on file still says "Stored".
    fill("Name", "Not saved yet");
    keys("Alt+R, Ins");
    make_code("Type", {{"Type", "CR"}, {"Descr.", "Credit"}});
    fill("Remarks", "Pays late");
    press("OK");
    EXPECT_THAT(rows(),
                ElementsAre(Row{"CR", "", "Pays late", Picture("d1").format(rt_today())}, Row{"OLD", "", "", ""}));
    keys("Esc");
    EXPECT_EQ(value("Name"), "Not saved yet");
}

TEST_F(Receivables, TheListingPrintsEachCustomerOnceWhateverItsRemarks) {
    // C1 has two remarks and C2 none, so a listing that followed the remarks would print C1 twice
    // or drop C2. C2 is inserted first to show that the report sorts by code.
    station.sql(
        "INSERT INTO recfiles_reccushd (cuscode, cusname, cusphon, faxphon) VALUES ('C2', 'Two', '', ''), "
        "('C1', 'One', '555-1', '555-2');"
        "INSERT INTO recfiles_reccusre (cuscode, remtype) VALUES ('C1', 'A'), ('C1', 'B')");
    open(CUSLST);
    press("Print");
    EXPECT_THAT(saved_report(), ElementsAre(testing::EndsWith("Fax # C1 One 555-1 555-2 C2 Two")));
}

TEST_F(Receivables, HistoryListsAllAccountsAndSearchesTheHighlightedOne) {
    // Dates are stored as day numbers; 70847 is 12/18/1994. The balance in column 4 is the amount
    // less what was posted, so 25 and 40 give -15.00.
    station.sql(
        "INSERT INTO recfiles_rectrxdt (bilcode, trxnumb, trxdate, trxamnt, pstamnt) VALUES "
        "('A', 'A1', 70847, 100, 40), ('B', 'B1', 70840, 25, 40), ('B', 'B2', 70847, 0, 0), ('B', 'B3', 70850, 0, 0)");
    open(ARCLST);
    EXPECT_THAT(column(4), ElementsAre("60.00", "-15.00", "0.00", "0.00"));
    choose("Sort by", "Date");
    for (const auto& [text, number] : Entries{{"12/18/1994", "B2"}, {"70840", "B1"}}) {
        // End moves the highlight to account B before each search. A1 has the same date as B2, so
        // finding B2 shows that the search stays within that account. A date may also be typed as
        // its day number.
        keys("End");
        type(text);
        keys("Return");
        EXPECT_EQ(highlighted().at(2), number);
    }
}

TEST_F(Receivables, StatementsLeaveOutSettledAccountsAndAgingDoesNot) {
    station.sql("INSERT INTO recfiles_recbilhd (bilcode, cur_bal) VALUES ('A', 12.5), ('B', 0), ('C', -3)");
    open(CSTLST);
    EXPECT_EQ(focus(), "Search for");
    // The zero balance of B is left out, but the credit of C stays.
    EXPECT_THAT(column(2), ElementsAre("12.50", "-3.00"));
    open(ARALST);
    EXPECT_THAT(column(2), ElementsAre("12.50", "0.00", "-3.00"));
    EXPECT_THAT(column(6), testing::Each("0.00"));
    open(BALUPD);
    EXPECT_FALSE(enabled("OK"));
    EXPECT_EQ(focus(), "Cancel");
}

TEST_F(Receivables, StatementsReadAPageOfAccountsAndNotTheWholeFile) {
    // Only accounts 5000, 10000, 15000 and 20000 have a balance, four rows in 20000. A list that
    // looked for them row by row would read far more than the limit below allows.
    station.sql(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 20000) INSERT INTO recfiles_recbilhd"
        " (bilcode, cusname, lstname, cur_bal) SELECT printf('%06d', i), printf('Account %d', i), printf('%05d', i),"
        " i % 5000 = 0 FROM n");
    // Once, to have what each sort order needs made.
    open(CSTLST);
    for (const char* order : {"Name", "Contact", "Bill to #"}) choose("Sort by", order);
    keys("Esc");

    Disk disk;
    // Closed so that the list has to read from disk again instead of using pages that the
    // connection still holds.
    rt_close_data_set();
    int pages_read = 0;
    // The comma expression adds one for a read and nothing for other operations, and returns 0 in
    // either case.
    disk.before = [&](Io io) { return pages_read += io == Io::read, 0; };
    open(CSTLST);
    keys("Tab, End, PgUp, Home, PgDown");
    // Accounts without a balance are not listed, so the first match from "01" on is 010000.
    type("01");
    keys("Return");
    EXPECT_EQ(highlighted().front(), "010000");
    choose("Sort by", "Contact");
    EXPECT_THAT(column(0), ElementsAre("005000", "010000", "015000", "020000"));
    EXPECT_LT(pages_read, 100);
}

TEST_F(Receivables, TwoEqualReceiptsAreBothKeptAndChangedApart) {
    station.sql("INSERT INTO recfiles_recbilhd (bilcode, cusname) VALUES ('B1', 'Harbor Group')");
    open(CRWLST);
    // The two receipts share customer and check number and differ only in amount, yet no duplicate
    // message is expected.
    for (const char* amount : {"10", "20"}) {
        keys("Ins");
        fill({{"Cus #", "B1"}, {"Check #", "1234"}, {"Amount", amount}});
        keys("Return");
    }
    // The receipt added last is highlighted, so the change from 20 to 25 must leave the one of 10
    // alone.
    keys("Return");
    EXPECT_EQ(title(), "Change Cash Receipt  (1234)");
    fill("Amount", "25");
    keys("Return, Home");
    EXPECT_THAT(column(3), ElementsAre("10.00", "25.00"));
    EXPECT_THAT(column(1), testing::Each("Harbor Group"));
}

TEST_F(Receivables, TheSettingsMakeTheirOneRecordAndExplainTypedAccounts) {
    station.sql("INSERT INTO genfiles_genacthd (gencode, gendesc) VALUES ('0100', 'Bank'), ('0400', 'Income')");
    open(RECSET);
    // No settings were stored beforehand, yet the form opens as a change and not as an addition.
    EXPECT_EQ(title(), "Change A/R Settings");
    choose("Auto Number Invoices", "Yes");
    fill("Sales Tax %", "8.25");
    press("G/L");
    // The typed 100 and 400 are explained by accounts 0100 and 0400, and are stored in that padded
    // form: joined, they read 01000400.
    fill({{"Cash", "100"}, {"Sales", "400"}, {"Tax", ""}});
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Bank", "Income"}));
    keys("Return");
    press("OK");
    EXPECT_THAT(station.query("SELECT invauto, cusauto, taxrate FROM recfiles_recstdhd"),
                ElementsAre(Row{"Y", "N", "8.25"}));
    EXPECT_THAT(station.column("SELECT cshacct || slsacct FROM recfiles_recgenst"), ElementsAre("01000400"));
}

}  // namespace
}  // namespace zam::test
