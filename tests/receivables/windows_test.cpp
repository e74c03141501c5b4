// The lists and forms of receivables, reached by keys alone as a user reaches them.
#include "receivables/procedures.h"
#include "tests/screen/screen.h"

namespace zam::test {
namespace {

// GoogleTest builds a new fixture object for each test, so the constructor names the files to
// create() again before each body; the tests then fill them by SQL through station or by keys
// through the windows.
class ReceivableWindows : public AtTheScreen {
protected:
    ReceivableWindows() { create({RECCUSHD, RECCUSRE, RECRTYHD, RECBILHD, RECTRXWK, RECGAPWK, RECPMTWK, RECSVCHD}); }
};

TEST_F(ReceivableWindows, EveryWindowIsReachedByKeyOnAnEmptyDataSet) {
    // Each move pairs keys with the title expected after them and starts from the window that the
    // move before it reached: the customer form leads to the bill-to list, its form to the terms
    // list, and that to a form of its own.
    const std::vector<Move> customer_to_terms = {{"Ins", "Add Customer  (New)"},
                                                 {"Alt+B, F2", "Bill to Customers"},
                                                 {"Ins", "Add Bill-to  (New)"},
                                                 {"Alt+T, F2", "Terms"},
                                                 {"Ins", "Add "}};
    // An empty list of moves goes no further than the list window itself.
    const struct {
        Procedure list;
        std::vector<Move> moves;
    } ways[] = {
        {CUSLST, customer_to_terms},
        {CUSLST,
         {{"Ins", "Add Customer  (New)"}, {"Alt+B, F2, Ins", "Add Bill-to  (New)"}, {"Alt+H", "Customer History"}}},
        {REPLST, {{"Ins", "Add Sales Rep.  (New)"}}},
        {TERLST, {{"Ins", "Add Territory  (New)"}}},
        {SVCLST, {{"Ins", "Add Ship Via Code  (New)"}}},
        {CSTLST, {}},
        {ARALST, {}},
        {BALUPD, {}},
        {RECSET, {{"Alt+G", "Change A/R - G/L Codes"}}},
        {ARILST,
         {{"Ins", "Add A/R Invoice  (New)"},
          {"Alt+A", "A/R Apply"},
          {"Ins", "Add A/R Apply  (New)"},
          {"Tab, Tab, Tab, F2", "Current Jobs"}}},
        {CRWLST, {{"Ins", "Add Cash Receipt  (New)"}}},
    };
    for (const auto& [list, moves] : ways) walk(list, moves);
}

TEST_F(ReceivableWindows, EveryWindowHasRoomForTheLongestValues) {
    // W is about the widest letter of a proportional font, so codes and names made of it ask for
    // the most width. The remark carries the customer's code WWWWWW, which gives the Remarks list
    // a row for Return to open.
    station.sql(
        "INSERT INTO recfiles_reccushd (cuscode, cusname, cusphon, faxphon, fstname, lstname, bilcode) VALUES "
        "('WWWWWW', 'WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW', '(603) 555-0142 ext. 22100', '(603) 555-0199 ext. 22100',"
        " 'WWWWWWWWWWWWWWW', 'WWWWWWWWWWWWWWWWWWWW', 'WWWWWW');"
        "INSERT INTO recfiles_reccusre (cuscode, remtype, remdesc) VALUES ('WWWWWW', 'WWW', "
        "'WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW');"
        "INSERT INTO ckbfiles_rectrxwk (recnumb, trxnumb, trxdesc, trxamnt) VALUES (9999999, 'WWWWWWWWWWWW', "
        "'WWWWWWWWWWWWWWWWWWWWWWWWW', -99999999999.99);"
        "INSERT INTO recfiles_recpmtwk (bilcode, trxnumb, trxamnt) VALUES ('WWWWWW', 'WWWWWWWWWWWW', -99999999999.99)");
    // Return opens the highlighted row, whose key then stands in the title. The receipts need a
    // Tab first, because with a row to find that list opens on its search field, where Return
    // would search.
    const struct {
        Procedure list;
        std::vector<Move> moves;
    } ways[] = {
        {CUSLST,
         {{"Return", "Change Customer  (WWWWWW)"},
          {"Alt+R", "Remarks"},
          {"Return", "Change Remark  (WWWWWW)"},
          {"Tab, Tab, F2", "Remark Types"},
          {"Ins", "Add Remark Type  (New)"}}},
        {CUSLST, {{"Ins", "Add Customer  (New)"}, {"Alt+O, F2", "Other Codes"}, {"Ins", "Add Other Code  (New)"}}},
        {ARILST, {{"Return", "Change A/R Invoice  (9999999)"}, {"Alt+A", "A/R Apply"}}},
        {CRWLST, {{"Tab, Return", "Change Cash Receipt  (WWWWWWWWWWWW)"}}},
        {SVCLST, {{"Ins", "Add Ship Via Code  (New)"}}},
    };
    for (const auto& [list, moves] : ways) walk(list, moves);
}

// Where the search prompt comes first, the focus goes on to the search field, as long as there is something to find.
TEST_F(ReceivableWindows, AListOpensWithTheFocusOnItsFirstControl) {
    const struct {
        Procedure list;
        std::string table;
        std::string first;
    } lists[] = {
        {CRWLST, "recfiles_recpmtwk", "Search for"},
        {ARILST, "ckbfiles_rectrxwk", "Browsing Records"},
    };
    // Each list is opened twice, since its first control may depend on the rows. Esc closes the
    // empty list before the row goes in, so the second opening finds it. Both tables have a
    // trxnumb column, so one statement fits both.
    for (const auto& [list, table, first] : lists) {
        open(list);
        EXPECT_EQ(focus(), "Browsing Records") << "an empty list has nothing to search";
        keys("Esc");
        station.sql("INSERT INTO " + table + " (trxnumb) VALUES ('7')");
        open(list);
        EXPECT_EQ(focus(), first) << title();
        keys("Esc");
    }
}

TEST_F(ReceivableWindows, ARemarkWaitsForTheCodeOfANewCustomer) {
    open(CUSLST);
    // The remark is begun from a customer form whose code is still blank, so there is nothing yet
    // to file it under.
    keys("Ins, Alt+R, Ins");
    fill("Type", "GEN");
    press("OK");
    // The message is found by its title and its text comes back; the refusal leaves the remark
    // form open, as the next check of the title shows.
    EXPECT_THAT(answer("No Customer Code"), testing::HasSubstr("code"));
    EXPECT_EQ(title(), "Add Remark  (New)");
    press("Cancel");
    // No gives the remark up and returns to the remark list, so a single Esc leads back to the
    // customer form.
    answer("Update Cancelled", "No");
    keys("Esc");
    fill("Code", "C1");
    keys("Alt+R, Ins");
    fill("Type", "GEN");
    press("OK");
    // The customer form has not been confirmed with OK at this point, yet the stored remark
    // already carries its code.
    EXPECT_EQ(station.column("SELECT cuscode || '/' || remtype FROM recfiles_reccusre"), Row{"C1/GEN"});
}

// Each search lands on the first row at or after its text, in the order chosen; equal keys end at the last row.
TEST_F(ReceivableWindows, InvoicesAndReceiptsAreSearchedByTheFieldOfTheirSortOrder) {
    // The codes run against the entry numbers: 5, 12, 30 are ZZ, AB, AA, while the order by code
    // is AA, AB, ZZ. The receipts are given no entry or checkbook number, so those keys tie.
    station.sql(
        "INSERT INTO ckbfiles_rectrxwk (recnumb, bilcode, trxnumb) VALUES (5, 'ZZ', '1'), (12, 'AB', '2'), "
        "(30, 'AA', '3');"
        "INSERT INTO recfiles_recpmtwk (bilcode, trxnumb) VALUES ('ZZ', '1'), ('AB', '2'), ('AA', '3')");
    // Among the invoices, entry 13 is missing and leads on to 30, which is AA; code AC leads on to
    // ZZ. Among the tied receipts "0" stops at the first row, ZZ, while "1" lies beyond them and
    // ends at the last, AA.
    const struct {
        Procedure list;
        std::string order;
        std::string text;
        std::string found;  // its bill-to code
    } searches[] = {
        {ARILST, "Entry #", "12", "AB"},   {ARILST, "Entry #", "13", "AA"},    {ARILST, "Bill to #", "AB", "AB"},
        {ARILST, "Bill to #", "AC", "ZZ"}, {CRWLST, "Bill to #", "AB", "AB"},  {CRWLST, "Entry #", "0", "ZZ"},
        {CRWLST, "Entry #", "1", "AA"},    {CRWLST, "Checkbook #", "1", "AA"},
    };
    for (const auto& [list, order, text, found] : searches) {
        open(list);
        // The order is chosen before the search runs, because it decides which field the text is
        // compared with.
        choose("Sort by", order);
        fill("Search for", text);
        keys("Return");
        EXPECT_THAT(highlighted(), testing::Contains(found)) << order << " " << text;
        keys("Esc");
    }
}

TEST_F(ReceivableWindows, ANewInvoiceRefusedAsADuplicateKeepsItsLinesUntilItIsSaved) {
    station.sql("INSERT INTO ckbfiles_rectrxwk (recnumb, bilcode, trxnumb) VALUES (1, 'B1', 'T1')");
    open(ARILST);
    keys("Ins");
    fill({{"Cus.", "B1"}, {"Trx #", "T1"}});
    // The line is entered while the invoice itself is still unsaved, so it has to be kept through
    // the refusal that follows.
    press("Apply");
    keys("Ins");
    fill("Amount", "25");
    keys("Return, Esc");
    press("OK");
    EXPECT_THAT(answer("Duplicate Key Error"), testing::HasSubstr("Rtw:Key2"));
    EXPECT_EQ(focus(), "Cus.");
    fill("Trx #", "T2");
    press("OK");
    EXPECT_EQ(title(), "A/R Invoices");
    // The join on recnumb shows that the line belongs to the invoice as finally saved, and the
    // single row that nothing was attached to T1. SQLite writes the real number 25 as 25.0.
    EXPECT_EQ(station.column("SELECT trxnumb || ':' || aplamnt FROM ckbfiles_rectrxwk JOIN recfiles_recgapwk "
                             "USING (recnumb)"),
              Row{"T2:25.0"});
}

// As the order form calls it: the customer read by its code, whichever order the user last chose.
TEST_F(ReceivableWindows, TheCustomerLookUpOpensOnTheCallersCustomerInEachSortOrder) {
    // Codes, bill-to accounts, names and contacts each in an order of their own, with many equal bill-to accounts.
    station.sql(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
        "INSERT INTO recfiles_reccushd (cuscode, bilcode, cusname, lstname, fstname) "
        "SELECT printf('C%02d', i), 'B' || (i % 3), printf('Name %02d', 41 - i), printf('Last %02d', (i * 7) % 41), "
        "'First' FROM n");
    std::string picked;
    // Customer 17 shows the spread: bill-to B2 (17 mod 3), Name 24 (41 - 17) and Last 37 (119 mod
    // 41). Thirteen customers share B2, so the bill-to account alone cannot lead to the right row.
    for (const char* order : {"Customer #", "Bill to #", "Name", "Contact Name"}) {
        open(CUSLST);
        choose("Sort by", order);
        // Esc closes the list, and the order chosen in it has to last until the next opening.
        keys("Esc");
        // Plays the calling form: it reads the customer by code and hands over to the list. The
        // fields are read after call() comes back, while the file is still open here.
        open([&] {
            const OpenFiles files{RECCUSHD};
            fetch(CUS::KEY1, {String(6, "C17")});
            call(CUSLST, Request::select);
            picked = CUS::CUSCODE.text() + " " + CUS::CUSNAME.text();
        });
        EXPECT_EQ(value("Sort by"), order);
        EXPECT_EQ(highlighted().at(0), "C17") << order;
        keys("Return");
        EXPECT_EQ(response(), Response::completed);
        EXPECT_EQ(picked, "C17 Name 24") << order;
    }
}

TEST_F(ReceivableWindows, ARemarkKeepsItsWholeTextAndIsNamedByItsCustomer) {
    station.sql("INSERT INTO recfiles_reccushd (cuscode, bilcode) VALUES ('C1', 'B1')");
    // Longer than the 255 characters that the list shows, and with another letter at the end, so a
    // stored text that lost its tail would differ.
    const std::string text = std::string(300, 'a') + std::string(400, 'b');
    open(CUSLST);
    keys("Return, Alt+R, Ins");
    fill({{"Type", "GEN"}, {"Remarks", text}});
    press("OK");
    EXPECT_EQ(station.value("SELECT remdata FROM recfiles_reccusre"), text);
    EXPECT_EQ(highlighted().at(2), text.substr(0, 255));
    keys("Ins");
    fill("Type", "GEN");
    press("OK");
    EXPECT_THAT(answer("Duplicate Key Error"), testing::HasSubstr("Cre:Key1"));
    press("Cancel");
    answer("Update Cancelled", "No");
    keys("Del");
    EXPECT_EQ(title(), "Delete Remark  (C1)");
}

}  // namespace
}  // namespace zam::test
