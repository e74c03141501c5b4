/*
 * Tests signing in through GETUSR: which IDs and passwords pass, what each way of leaving does to
 * the current user, and how locked or altered records are handled. signed_in() gives the user in
 * the running program, last_log_in() the one stored in the settings record.
 */
#include "tests/security/users.h"

namespace zam::test {
namespace {

constexpr auto id = "Enter your User ID:";
constexpr auto password = "Enter your Password";

class LogIn : public WithUsers {
protected:
    LogIn() {
        add_user("boss", 9);
        add_user("BOSS", 0, "secret");
        add_user("CLERK", 5);
        station.sql("INSERT INTO sysfiles_sysstd40 (stdtitl) VALUES ('Acme')");
        // Starts with a blank user at level 9, so "/9" means that nobody has signed in.
        become("", 9);
    }

    std::string last_log_in() { return station.value("SELECT usrname || '/' || access FROM sysfiles_sysstd40"); }
};

TEST_F(LogIn, OnlyTheRightIdAndPasswordPass) {
    start(GETUSR);
    // Case counts: "boss" and "BOSS" are two users and "Boss" is neither, while "BOS" is only the
    // start of one.
    for (const char* wrong : {"\n", "Boss\n", "BOS\n"}) {
        type(wrong);
        EXPECT_EQ(value(id), "");
        EXPECT_EQ(focus(), id);
        EXPECT_FALSE(visible(password));
    }
    EXPECT_EQ(last_log_in(), "/9");

    type("BOSS\n");
    for (const char* wrong : {"\n", " \n", "Secret\n"}) {
        type(wrong);
        EXPECT_EQ(value(password), "");
        EXPECT_EQ(focus(), password);
        EXPECT_FALSE(enabled("OK"));
    }

    // Altered while the window is open, so the new title shows that it is read at sign-in.
    station.sql("UPDATE sysfiles_sysstd40 SET stdtitl = 'Acme Tools'");
    type("secret\n");
    EXPECT_EQ(value(password).find("secret"), std::string::npos);
    keys("Return");
    EXPECT_EQ(title(), "");
    EXPECT_EQ(signed_in(), "BOSS/0");
    EXPECT_EQ(last_log_in(), "BOSS/0");
    EXPECT_EQ(GLO::STDTITL.text(), "Acme Tools");
    EXPECT_TRUE(GLO::PWD.blank());
}

TEST_F(LogIn, WhatEachWayOutLeavesBehind) {
    const Step cancel = [&] { press("Cancel"); };
    const Step close = [&] { click_close_box(); };
    // Holds what is typed, the way out and the user it leaves. With the password accepted, closing
    // signs in and Cancel does not; in the last case BOSS replaces CLERK without giving a
    // password.
    const std::tuple<const char*, Step, const char*> cases[] = {
        {"", cancel, "/9"},
        {"", close, "/9"},
        {"BOSS\n", close, "/9"},
        {"BOSS\nsecret", close, "/9"},
        {"BOSS\nsecret\n", cancel, "/9"},
        {"BOSS\nsecret\n", close, "BOSS/0"},
        {"CLERK\n", [&] { fill(id, "BOSS"), press("OK"), close(); }, "/9"},
    };
    for (const auto& [typing, leave, user] : cases) {
        // Beginning as CLERK shows that "/9" comes from signing the earlier user out.
        become("CLERK", 5);
        open(GETUSR);
        type(typing);
        leave();
        EXPECT_EQ(titles(), Texts{}) << typing;
        EXPECT_EQ(signed_in(), user) << typing;
    }
}

TEST_F(LogIn, AnIdUnderTestIsNotSignedIn) {
    become("CLERK", 5);
    open(GETUSR);
    type("BOSS\nguess\n");
    EXPECT_EQ(signed_in(), "CLERK/5");
}

TEST_F(LogIn, APasswordLeftInTheFieldDoesNotSignInAgain) {
    open(GETUSR);
    type("BOSS\nsecret\n");
    become("CLERK", 5);
    keys("Shift+Tab, Return, Return");
    EXPECT_EQ(signed_in(), "CLERK/5");
}

TEST_F(LogIn, AUserEditedOutsideTheProgramStaysOut) {
    start(GETUSR);
    type("BOSS\n");
    // There is no WHERE, so CLERK's record is altered too and is refused below, although that ID
    // needs no password.
    station.sql("UPDATE sysfiles_sysusr40 SET aclevel = 1");
    type("secret\n");
    EXPECT_FALSE(enabled("OK"));
    fill(id, "CLERK\n");
    EXPECT_FALSE(enabled("OK"));
    EXPECT_EQ(signed_in(), "/9");
}

TEST_F(LogIn, AReadErrorIsReportedAndLetsNobodyIn) {
    start(GETUSR);
    type("CLERK\n");
    // CLERK was already accepted, so the failed read of BOSS must also take that back.
    fill(id, "BOSS");
    station.lock_out_everybody();
    keys("Return");
    station.unlock();
    answer("File Load Error");
    EXPECT_FALSE(enabled("OK"));
    keys("Esc");
    EXPECT_EQ(signed_in(), "/9");
}

TEST_F(LogIn, SettingsThatCannotBeWrittenKeepNobodyOut) {
    start(GETUSR);
    // Users can still be read, but the sign-in cannot be stored in the settings record.
    station.lock_out_writers();
    type("CLERK\n");
    station.unlock();
    press("OK");
    EXPECT_EQ(signed_in(), "CLERK/5");
    EXPECT_EQ(GLO::STDTITL.text(), "Acme");
}

}  // namespace
}  // namespace zam::test
