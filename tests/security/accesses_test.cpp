/*
 * Tests the access levels through the windows that edit and obey them. Records are filed with
 * ACCLEV() or altered by SQL behind the program's back, then opened from ACCLST, and the outcome
 * is read from the form or the database. The last test works the module list instead, to see
 * levels applied after another user signs in.
 */
#include "tests/security/users.h"

namespace zam::test {
namespace {

class Accesses : public WithUsers {
protected:
    // The first row of the access list.
    static Levels sample_levels() { return ACCLEV("A", "Sample", {.insert = 9, .remove = 2, .change = 5}); }

    void expect_read_only() {
        for (const char* control : {"Description", "Add", "Delete", "Change", "OK"}) EXPECT_FALSE(enabled(control));
        EXPECT_EQ(focus(), "Cancel");
    }
};

TEST_F(Accesses, AUserChangesOnlyTheLevelsThatAdmitThatUser) {
    sample_levels();
    ACCLEV("acclst", "Accesses", {.change = 3});
    become("ANN", 3);
    open(ACCLST);
    keys("Return");
    // A level admits users whose number is no higher: ANN at 3 passes Add at 9 but not Delete at
    // 2.
    EXPECT_FALSE(enabled("Delete"));
    fill({{"Add", "1"}, {"Description", "Renamed"}});
    // The typed 1 would shut ANN out, but the entry stays open because the level on file decides.
    EXPECT_TRUE(enabled("Add"));
    keys("Esc");
    answer("Update Cancelled", "Yes");
    // The record on file wins over the 9 that sample_levels() passes.
    EXPECT_EQ(sample_levels().insert, 1) << "a record without its check value would be set back";
}

TEST_F(Accesses, ALevelRunsFromZeroToNine) {
    sample_levels();
    open(ACCLST);
    keys("Return");
    for (const char* level : {"-1", "10"}) {
        SCOPED_TRACE(level);
        fill("Add", level);
        press("OK");
        EXPECT_EQ(focus(), "Add");
        EXPECT_THAT(texts(), testing::Contains("Enter a number from 0 to 9."));
    }
    fill("Add", "0");
    press("OK");
    EXPECT_EQ(sample_levels().insert, 0);
}

// The first four bytes of BLAKE2b-256 over the three levels as little-endian 16-bit numbers, six blanks, the padded
// description, the padded name and two blanks. The list files a record and the form seals it again with the same value.
TEST_F(Accesses, TheCheckValueNeverChanges) {
    ACCLEV("Usrlst", "Users", {.insert = 1, .remove = 2, .change = 3});
    const auto sealed = [&] { return station.value("SELECT recnumb FROM sysfiles_syscol40 WHERE prcname = 'Usrlst'"); };
    EXPECT_EQ(sealed(), "-1224992469");
    open(ACCLST);
    keys("End, Return");
    fill("Add", "4");
    press("OK");
    EXPECT_EQ(sealed(), "197554666");
}

TEST_F(Accesses, NeitherAnAlteredNorANewRecordCanBeSealed) {
    sample_levels();
    // Changes a level but not the check value, so the two no longer agree.
    station.sql("UPDATE sysfiles_syscol40 SET dellevl = 9");
    open(ACCLST);
    keys("Return");
    expect_read_only();
    keys("Return, Ins");
    EXPECT_EQ(title(), "Add Access  (New)");
    expect_read_only();
}

TEST_F(Accesses, TheLevelsHoldInWindowsOpenedBeforeChangeUser) {
    add_user("CLERK", 9);
    open(MODLST);
    keys("Ins");
    fill({{"Character", "G"}, {"Description", "Ledger\n"}});
    open(MODLST);
    keys("Return");
    open(GETUSR);
    // The first Return enters the ID, the second presses OK, as CLERK has no password.
    type("CLERK\n\n");

    switch_to("Change Module  (G)");
    fill("Description", "Mine\n");
    answer("Access Denied");
    keys("Esc");
    answer("Update Cancelled", "No");

    // Takes the first of the two lists, opened before CLERK signed in.
    switch_to("Modules");
    for (const char* button : {"Insert", "Change", "Delete"}) EXPECT_FALSE(enabled(button));
    keys("Ins, Del, Return, Ctrl+Return");
    double_click_row(0);
    EXPECT_EQ(titles(), (Texts{"Modules", "Modules"}));
    EXPECT_EQ(rows(), (Rows{{"G", "Ledger"}}));
}

}  // namespace
}  // namespace zam::test
