// The lists and forms of customers, invoices, receipts, remarks and codes, as they first meet the user.
#include "receivables/receivables.h"
#include "tests/screen/screen.h"

namespace zam::test {
namespace {

class ReceivableWindows : public AtTheScreen {
protected:
    // The tables have to exist before a test fills them by SQL.
    ReceivableWindows() { create({RECCUSHD, RECCUSRE, RECRTYHD, RECBILHD, RECTRXWK, RECGAPWK, RECPMTWK, RECSVCHD}); }
};

TEST_F(ReceivableWindows, EveryWindowIsReachedByKeyAndHasRoomForItsControls) {
    // Long values made of the wide letter W, and large negative amounts, put the layout to the
    // test: a control that is too narrow shows up in layout_faults. The same codes return in the
    // expected titles, such as "(WWWWWW)".
    station.sql(
        "INSERT INTO recfiles_reccushd (cuscode, cusname, cusphon, faxphon, fstname, lstname, bilcode) VALUES "
        "('WWWWWW', 'WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW', '(603) 555-0142 ext. 22100', '(603) 555-0199 ext. 22100',"
        " 'WWWWWWWWWWWWWWW', 'WWWWWWWWWWWWWWWWWWWW', 'WWWWWW');"
        "INSERT INTO recfiles_reccusre (cuscode, remtype, remdesc) VALUES ('WWWWWW', 'WWW', "
        "'WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW');"
        "INSERT INTO ckbfiles_rectrxwk (recnumb, trxnumb, trxdesc, trxamnt) VALUES (9999999, 'WWWWWWWWWWWW', "
        "'WWWWWWWWWWWWWWWWWWWWWWWWW', -99999999999.99);"
        "INSERT INTO recfiles_recpmtwk (bilcode, trxnumb, trxamnt) VALUES ('WWWWWW', 'WWWWWWWWWWWW', -99999999999.99)");
    // Each pair holds strokes and the title that must be in front after them. The pairs of a way
    // form one path, so "Alt+R" is pressed in the customer form that "Return" opened. Where a pair
    // has several strokes, only the window after the last is checked. Cash receipts need a Tab
    // first, since that list opens on its search field.
    const struct {
        Procedure list;
        Entries keys_and_titles;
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
    for (const auto& [list, keys_and_titles] : ways) {
        open(list);
        EXPECT_EQ(layout_faults(), Texts()) << title();
        // The layout is checked again at each step, so a fault is reported with the title of the
        // window that has it.
        for (const auto& [strokes, expected_title] : keys_and_titles) {
            keys(strokes);
            EXPECT_EQ(title(), expected_title);
            EXPECT_EQ(layout_faults(), Texts()) << title();
        }
    }
}

// Where the search prompt comes first, the focus goes on to the search field, as long as there is something to find.
TEST_F(ReceivableWindows, AListOpensWithTheFocusOnItsFirstControl) {
    // The last member is the control that has the focus once the table holds a row. With an empty
    // table both lists start on "Browsing Records".
    const struct {
        Procedure list;
        std::string table;
        std::string first;
    } lists[] = {
        {CRWLST, "recfiles_recpmtwk", "Search for"},
        {ARILST, "ckbfiles_rectrxwk", "Browsing Records"},
    };
    for (const auto& [list, table, first] : lists) {
        open(list);
        EXPECT_EQ(focus(), "Browsing Records") << "an empty list has nothing to search";
        keys("Esc");
        // The list was closed before and is opened anew, because the first focus is settled on
        // opening. One row with a trxnumb is enough in either table.
        station.sql("INSERT INTO " + table + " (trxnumb) VALUES ('7')");
        open(list);
        EXPECT_EQ(focus(), first) << title();
        keys("Esc");
    }
}

}  // namespace
}  // namespace zam::test
