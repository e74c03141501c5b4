/*
 * Drives the vendor windows through keys, buttons and field labels as a user would, then compares
 * the screen or the stored rows with what was entered. The fixture's file_vendors creates the
 * vendor and account files with a few records. Tests that need those call it before opening the
 * vendor list, while the first test and the walk through the windows start without them.
 */
#include "payables/payables.h"

#include "tests/screen/screen.h"

namespace zam::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Payables : public AtTheScreen {
protected:
    void file_vendors() {
        create({PAYVENHD, GENACTHD});
        // Codes, names and types are chosen so that sorting by each gives a different order of the
        // three vendors. V1 is also the one vendor with an account and a balance.
        station.sql(
            "INSERT INTO genfiles_genacthd (gencode, gendesc) VALUES ('0100', 'Cash'), ('5000', 'Purchases');"
            "INSERT INTO payfiles_payvenhd (vencode, venname, ventype, gencode, cur_bal) VALUES "
            "('V1', 'Zinc Works', 'B', '5000', 12.5), ('V2', 'Mill Supply', 'C', '', 0), ('V3', 'Acme', 'A', '', 0)");
    }
};

TEST_F(Payables, AFirstVendorIsAddedWithATypeMadeInsideItsLookUp) {
    open(VENLST);
    keys("Ins");
    EXPECT_EQ(title(), "Add Vendor  (New)");
    fill({{"Code", "V1"}, {"Name", "Acme"}, {"City", "Salem"}, {"Phone", "555-0100"}, {"Fax #:", "555-0101"}});
    fill("Address", "1 Main St");
    fill("Address", "Suite 2", 1);
    // The type is filled last so that its field has the focus when F2 is pressed, which opens the
    // look-up belonging to that field. The account code typed as 100 is stored as 0100.
    fill({{"Contact:", "Pat"}, {"G/L Code:", "100"}, {"First Date:", "12/18/1994"}, {"Type:", ""}});

    keys("F2, Ins");
    fill({{"Type", "S"}, {"Descr.", "Supplies"}});
    // The first Return saves the new type and the second selects it in the look-up, which brings
    // its description onto the vendor form.
    keys("Return, Return");
    EXPECT_THAT(texts(), Contains("Supplies"));

    press("OK");
    EXPECT_EQ(title(), "Vendors");
    EXPECT_THAT(station.query("SELECT vencode, venname, venadd1, venadd2, vencity, venphon, faxphon, vencont, ventype, "
                              "gencode, fstdate FROM payfiles_payvenhd"),
                ElementsAre(Row{"V1", "Acme", "1 Main St", "Suite 2", "Salem", "555-0100", "555-0101", "Pat", "S",
                                "0100", "70847"}));
}

// The description shown beside the code comes from another file, so it has to follow each change
// of the code: kept when the look-up is left with Esc, gone for a code not on file, and replaced
// after a selection.
TEST_F(Payables, TheAccountDescriptionBelongsToTheCodeShown) {
    file_vendors();
    open(VENLST);
    press("Change");
    EXPECT_THAT(texts(), Contains("Purchases"));

    press("...", 1);
    keys("Up, Esc");
    EXPECT_THAT(texts(), Contains("Purchases")) << "nothing was selected";

    fill("G/L Code:", "7");
    keys("Tab");
    EXPECT_THAT(texts(), Not(Contains("Purchases")));

    press("...", 1);
    keys("Return");
    EXPECT_THAT(texts(), Contains("Cash"));
    press("OK");
    // The balance is read along with the code to make sure that saving the form leaves 12.5 in
    // place.
    EXPECT_EQ(station.value("SELECT gencode || ' ' || cur_bal FROM payfiles_payvenhd WHERE vencode = 'V1'"),
              "0100 12.5");
}

TEST_F(Payables, VendorsAreSortedAndSearchedInThreeWays) {
    file_vendors();
    open(VENLST);
    EXPECT_EQ(focus(), "Search for");
    const struct {
        std::string order, search, found;
        Texts codes;
    } cases[] = {
        {"Name", "Mi", "V2", {"V3", "V2", "V1"}},
        {"Vendor Type", "B", "V1", {"V3", "V1", "V2"}},
        {"Code #", "V3", "V3", {"V1", "V2", "V3"}},
    };
    // The record searched for is not the first in its order, so finding it cannot be mistaken for
    // the highlight simply staying where Home put it. "Mi" shows that the beginning of a name is
    // enough.
    for (const auto& [order, search, found, codes] : cases) {
        SCOPED_TRACE(order);
        choose("Sort by", order);
        keys("Home");
        EXPECT_EQ(column(0), codes);
        type(search);
        keys("Return");
        EXPECT_EQ(highlighted().at(0), found);
    }
}

TEST_F(Payables, ACodeInUseIsRefused) {
    file_vendors();
    open(VENLST);
    keys("Ins");
    fill({{"Code", "V1"}, {"Type:", "B"}});
    press("OK");
    // The message names the key that was violated. Once it is answered the form is still open, so
    // the entry can be corrected.
    EXPECT_THAT(answer(title()), HasSubstr("Ven:Key1"));
    EXPECT_EQ(title(), "Add Vendor  (New)");
}

TEST_F(Payables, EveryWindowIsReachedFromItsCallerAndHasRoomForItsControls) {
    // The vendor form's look-ups are its first and second "..." buttons.
    walk(VENLST,
         {{"Ins", "Add Vendor  (New)"}, {.title = "Vendor Types", .button = "..."}, {"Ins", "Add Vendor Type  (New)"}});
    // A second walk is needed because both look-ups open from the same form. The index counts from
    // 0, so 1 is the second "..." button.
    walk(VENLST, {{"Ins", "Add Vendor  (New)"},
                  {.title = "G/L Accounts", .button = "...", .nth = 1},
                  {"Ins", "Add G/L Account  (New)"}});
}

}  // namespace
}  // namespace zam::test
