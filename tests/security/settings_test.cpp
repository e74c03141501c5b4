/*
 * Tests the company settings form, CMPEDT, which edits a single record and, after a successful
 * save, copies values to GLO and the ini file. station plays a second workstation that changes the
 * record while the form is open, and the tests check who wins.
 */
#include "security/security.h"
#include "tests/screen/screen.h"

namespace zam::test {
namespace {

using testing::HasSubstr;

class CompanySettings : public AtTheScreen {
protected:
    static std::string ini(const char* entry) { return rt_get_ini("SystemSettings", entry, ININAM.text()); }
};

TEST_F(CompanySettings, TheFirstSaveAddsTheRecordAndPublishesIt) {
    open(CMPEDT);
    EXPECT_EQ(title(), "Add :  (New)");
    fill({{"Company Name", "Acme"}, {"Rec", "a"}, {"Sls", "b"}, {"Phs", "fifteen-letters"}});
    choose("Checkbook", "Yes");
    press("OK");
    // Several entries share a column, 15 characters apiece: "a" with 14 blanks comes before "b",
    // and an empty entry leaves 15 blanks before "fifteen-letters".
    EXPECT_EQ(station.query("SELECT recpath, invpath, chkswch || jobswch FROM sysfiles_sysstd40"),
              (Rows{{"a              b", "               fifteen-letters", "YN"}}));
    EXPECT_EQ(GLO::STDTITL.text(), "Acme");
    EXPECT_EQ(ini("CompanyName") + ini("CB-Mouule") + ini("JC-Module"), "AcmeYesNo");

    GLO::USRNAME = "BOSS";
    open(CMPEDT);
    EXPECT_EQ(title(), "Change :  (Acme)");
    EXPECT_EQ(value("Sls"), "b");
    for (const char* control : {"Company Name", "Checkbook", "Sls"}) EXPECT_FALSE(enabled(control)) << control;
}

TEST_F(CompanySettings, AUserCannotNameHimselfTheOneWhoMayChangeThem) {
    // Naming ANN in the ini file must not unlock the form for ANN.
    rt_put_ini("Security", {{"NoSecurityUser", "ANN"}}, ININAM.text());
    for (const auto& [user, level, unlocked] : {std::tuple{"ANN", 9, false}, {"KVX", 0, true}}) {
        GLO::USRNAME = user;
        GLO::ACCESS = level;
        open(CMPEDT);
        EXPECT_EQ(enabled("Company Name"), unlocked) << user;
        keys("Esc");
    }
}

TEST_F(CompanySettings, ASaveThatAnotherStationOvertookPublishesNothing) {
    open(CMPEDT);
    // The form was opened to add the first record, so this one makes its save a duplicate.
    station.sql("INSERT INTO sysfiles_sysstd40 (stdtitl) VALUES ('Theirs')");
    fill("Company Name", "Mine\n");
    answer("Duplicate Key Error");
    EXPECT_EQ(station.column("SELECT stdtitl FROM sysfiles_sysstd40"), Row{"Theirs"});
    // Both are still blank, as nothing is published before the save succeeds.
    EXPECT_EQ(GLO::STDTITL.text() + ini("CompanyName"), "");
}

TEST_F(CompanySettings, ASignInElsewhereDoesNotStopASaveButAnotherChangeDoes) {
    create({SYSSTD40});
    station.sql("INSERT INTO sysfiles_sysstd40 (stdtitl, usrname, access) VALUES ('Acme', 'KVX', 0)");
    open(CMPEDT);
    // Touches only the user and level, so the save goes through and keeps ANN and 3.
    station.sql("UPDATE sysfiles_sysstd40 SET usrname = 'ANN', access = 3");
    fill("Company Name", "Acme Tools\n");
    EXPECT_EQ(response(), Response::completed);
    EXPECT_EQ(station.query("SELECT stdtitl, usrname, access FROM sysfiles_sysstd40"),
              (Rows{{"Acme Tools", "ANN", "3"}}));

    open(CMPEDT);
    // Now the title differs too, which counts as a real change and stops the save.
    station.sql("UPDATE sysfiles_sysstd40 SET stdtitl = 'Theirs', usrname = 'BOB'");
    fill("Company Name", "Mine\n");
    EXPECT_THAT(answer("Update Operation Error"), HasSubstr("Record Changed by Another Station"));
    answer("Record Update Error", "Cancel");
    EXPECT_EQ(station.column("SELECT stdtitl FROM sysfiles_sysstd40"), Row{"Theirs"});
}

}  // namespace
}  // namespace zam::test
