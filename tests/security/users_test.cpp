/*
 * Drives the user list and its forms as a person at the keyboard would, then checks the outcome by
 * a query or a direct sign-in attempt that needs no window. Who is signed in is shared state that
 * become() overwrites, so a test can change the user while windows stay open. A lower level number
 * means more rights: a user at 3 sees one at 4, but not the other way round.
 */
#include "tests/security/users.h"

namespace zam::test {
namespace {

using testing::ElementsAre;

using Users = WithUsers;

// The code: printf 'secret    ' | argon2 'ZAM password 1.0' -id -t 2 -m 16 -p 1 -l 20 -r
// The check value: the first four bytes of BLAKE2b-256 over the code, the level, 26 module letters and the padded ID.
// A user without a password is sealed over a code of 20 blanks.
TEST_F(Users, TheStoredValuesNeverChange) {
    open(USRLST);
    for (const Entries& user : {Entries{{"ID", "ANN"}, {"Password", "secret"}, {"Level", "3"}, {"Modules", "GRP"}},
                                Entries{{"ID", "CLERK"}, {"Level", "9"}, {"Modules", "G"}}}) {
        keys("Ins");
        fill(user);
        press("OK");
    }
    // Literal values pin the stored format: if the hash or the sealed bytes changed, users already
    // on file could no longer sign in.
    EXPECT_THAT(station.query("SELECT lower(hex(pwdcode)), curtime FROM sysfiles_sysusr40 ORDER BY record_number"),
                ElementsAre(Row{"edb352f4809e8e7f5e9e8d8c50df38e2e25cddf6", "1904540719"},
                            Row{"2020202020202020202020202020202020202020", "210072095"}));
}

TEST_F(Users, WhoSeesWhom) {
    // Another user is seen if their level number is higher, or if both ID and level are one's own,
    // in the same letter case. So ANN/3 sees BOB/4 but not BOB/3. KVX at level 0 sees its equals
    // too, but at level 1 it is treated like the rest.
    const std::tuple<const char*, int, const char*, int, bool> cases[] = {
        {"ANN", 3, "BOB", 4, true},  {"ANN", 3, "BOB", 3, false}, {"ANN", 3, "ANN", 3, true},
        {"ANN", 3, "ann", 3, false}, {"ANN", 3, "ANN", 2, false}, {"ANN", 0, "BOB", 0, false},
        {"KVX", 0, "BOB", 0, true},  {"KVX", 1, "BOB", 1, false}, {"", 9, "BOB", 9, false},
    };
    for (const auto& [user, level, other, other_level, seen] : cases) {
        become(user, level);
        EXPECT_EQ(may_see_user(String(10, other), other_level), seen) << signed_in() << ' ' << other << other_level;
    }
}

TEST_F(Users, ANewUserNeedsAnIdAndGetsNoMoreRightsThanItsMaker) {
    become("ANN", 3);
    open(USRLST);
    keys("Ins, Return");
    EXPECT_EQ(focus(), "ID");
    type("BOB\n");
    EXPECT_EQ(title(), "Users");
    // BOB was given level 3, the same as ANN, so the new record is on file but hidden from its
    // maker.
    EXPECT_EQ(rows(), Rows{});
    EXPECT_TRUE(can_sign_in("BOB", ""));
    EXPECT_EQ(USR::ACLEVEL, 3);
}

TEST_F(Users, ThePasswordStaysUntilAnotherOrABlankIsTyped) {
    add_user("ANN", 3, "secret");
    open(USRLST);
    keys("Return");
    EXPECT_EQ(value("Password"), "");
    fill({{"ID", "ANNE"}, {"Level", "2"}, {"Modules", "G"}});
    // X and Backspace touch the password field but leave it empty, which still counts as no new
    // password. The old one has to survive although ID and level, both part of the seal, have
    // changed.
    keys("Tab, X, Backspace, Tab, Return");
    EXPECT_TRUE(can_sign_in("ANNE", "secret"));

    keys("Return");
    // A typed blank differs from an empty field: it removes the password.
    fill("Password", " \n");
    EXPECT_TRUE(can_sign_in("ANNE", ""));
}

TEST_F(Users, ATypedPasswordStaysWithItsWindow) {
    open(USRLST);
    keys("Ins");
    fill({{"Password", "first"}, {"ID", "ANN"}});
    open(GETUSR);
    open(USRLST);
    keys("Ins");
    fill({{"ID", "BOB"}, {"Password", "second\n"}});
    // Two add forms are open now, and the later one was saved first. The earlier must still save
    // "first", not what was typed last.
    switch_to("Add User  (New)");
    press("OK");
    EXPECT_TRUE(can_sign_in("ANN", "first"));
    EXPECT_TRUE(can_sign_in("BOB", "second"));
}

TEST_F(Users, SavingLetsAUserWhoWasEditedOutsideSignInAgain) {
    add_user("ANN", 9, "secret");
    // The level changes but the check value does not, so the seal no longer fits and the right
    // password is refused until a save seals the record again.
    station.sql("UPDATE sysfiles_sysusr40 SET aclevel = 0");
    EXPECT_FALSE(can_sign_in("ANN", "secret"));
    open(USRLST);
    keys("Return");
    fill("Level", "5\n");
    EXPECT_TRUE(can_sign_in("ANN", "secret"));
}

TEST_F(Users, AnIdCannotBeTakenToUnlockTheSettingsOrToLockASuperiorOut) {
    add_user("CLERK", 9);
    add_user("BOSS", 0);
    become("CLERK", 9);
    open(USRLST);
    // BOSS at level 0 is hidden from CLERK, so the one row to open is CLERK's own. The ID BOSS is
    // still reported as in use below.
    keys("Return");
    fill("ID", "KVX\n");
    answer("User ID Reserved");
    fill("ID", "BOSS\n");
    answer("User ID in Use");
    fill("ID", "CLARK\n");
    EXPECT_THAT(station.column("SELECT usrname FROM sysfiles_sysusr40 ORDER BY record_number"),
                ElementsAre("CLARK", "BOSS"));
}

TEST_F(Users, WindowsLeftOpenGiveTheNextUserNoHoldOnASuperior) {
    add_user("BOSS", 0, "secret");
    for (const char* button : {"Change", "Delete"}) {
        become("KVX", 0);
        open(USRLST);
        press(button);
        // The form was opened with full rights, but the rights that count are those at the moment
        // of saving or deleting.
        become("CLERK", 9);
        fill("Password", "mine\n");
        answer("Access Denied");
    }
    become("KVX", 0);
    open(USRLST);
    become("CLERK", 9);
    // The list still shows BOSS from KVX's time. Return must open no form, and the list is read
    // again with CLERK's rights, which leaves it empty.
    keys("Return");
    EXPECT_EQ(title(), "Users");
    EXPECT_EQ(rows(), Rows{});
    EXPECT_TRUE(can_sign_in("BOSS", "secret"));
}

}  // namespace
}  // namespace zam::test
