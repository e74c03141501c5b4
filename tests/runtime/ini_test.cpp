#include "runtime/values/ini.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>

#include "tests/support/data_set.h"

namespace zam::test {
namespace {

class Ini : public testing::Test {
protected:
    static void write_by_hand(std::string_view text) {
        std::filesystem::create_directories("config/zam");
        std::ofstream("config/zam/ZAM10.ini") << text;
    }

    TemporaryDataSet data_set;
};

TEST_F(Ini, IsOneFileHoweverItIsSpeltAndGivesAnyTextBack) {
    const IniEntries entries = {
        {"Name", "Smith, Jones & Söhne"}, {"List", " a=\"b\"; [c] #d"}, {"Path", "C:\\new"}, {"At", "@Invalid()"}};
    rt_put_ini("Settings", entries, "ZAM10.INI  ");
    rt_put_ini("Other", {{"Name", "Another"}}, "zam10.ini");

    // Under another name it must come from the disk.
    std::filesystem::copy_file("config/zam/ZAM10.ini", "config/zam/COPY.ini");
    for (const auto& [entry, value] : entries) EXPECT_EQ(rt_get_ini("Settings", entry, "Copy.ini"), value);
    EXPECT_EQ(rt_get_ini("Settings", "Absent", "ZAM10.ini"), "");
}

TEST_F(Ini, GivesOnlyNumbersThatMakeSense) {
    write_by_hand("[Main]\r\nA=-12\r\nB = 2.5\nC=wide\nD=1001\nE=\nF=1,2\n");
    const auto number = [](const char* entry) { return rt_get_ini_number("Main", entry, "ZAM10.ini", 1000); };
    EXPECT_EQ(number("A"), -12);
    EXPECT_EQ(number("B"), 3);
    for (const char* entry : {"C", "D", "E", "F", "G"}) EXPECT_EQ(number(entry), std::nullopt) << entry;
}

TEST_F(Ini, IsStillOfUseWithADamagedLine) {
    write_by_hand("[Main]\n\xFF\xFE no entry\nWidth=5\n[Broken\n");
    rt_put_ini("Main", {{"Height", "7"}}, "ZAM10.ini");
    std::filesystem::copy_file("config/zam/ZAM10.ini", "config/zam/COPY.ini");
    EXPECT_EQ(rt_get_ini("Main", "Width", "COPY.ini"), "5");
    EXPECT_EQ(rt_get_ini("Main", "Height", "COPY.ini"), "7");
}

TEST_F(Ini, StopsNothingWhenItCannotBeWritten) {
    std::ofstream("config") << "a file where the folder should be";
    rt_put_ini("Main", {{"Width", "5"}}, "ZAM10.ini");
    EXPECT_EQ(rt_get_ini("Main", "Height", "ZAM10.ini"), "");
}

std::string no_security_user() { return rt_get_system_ini("Security", "NoSecurityUser"); }

// Each as the INI file of a user would be read, whatever the editor that saved it.
TEST_F(Ini, ReadsTheSystemsSettingsAsItReadsEveryOtherSettingsFile) {
    const SystemFolder system("");
    if (!system.made()) GTEST_SKIP() << "only root can make a file that no user can change";
    std::filesystem::create_directories("config/zam");
    const struct {
        std::string text;
        std::string user;
    } cases[] = {
        {"\xEF\xBB\xBF[Security]\r\nNoSecurityUser=BOSS\r\n", "BOSS"},
        {"[Security]\nNoSecurityUser=BOSS ; the owner\n", "BOSS"},
        {"[Security]\nNoSecurityUser=BOSS\nNoSecurityUser=LATER\n", "LATER"},
        {"[Security]\nNoSecurityUser = \"B;OSS\" \n; NoSecurityUser=NOT\n", "B;OSS"},
        {"; made by hand\n[Other]\nNoSecurityUser=NOT\n[Security]\nNoSecurityUser=BOSS\n[Security]\nOther=1\n", "BOSS"},
        {"[Security]\nNoSecurityUser=A,B\n", "A,B"},
        {"NoSecurityUser=NOT\n", ""},
    };
    for (const auto& [text, user] : cases) {
        SCOPED_TRACE(text);
        std::ofstream(system.file()) << text;
        rt_read_system_ini(system.file());
        EXPECT_EQ(no_security_user(), user);
        // Under a name of its own, as a file is not read again while its size and time stay the same.
        const std::string name = "CASE" + std::to_string(&text - &cases[0].text) + ".ini";
        std::ofstream("config/zam/" + name) << text;
        EXPECT_EQ(rt_get_ini("Security", "NoSecurityUser", name), user) << "as a user's file";
    }

    // Read again, at once, a file of the same size gives its own.
    for (const char* user : {"ANNA", "BERT"}) {
        std::ofstream(system.file()) << "[Security]\nNoSecurityUser=" << user << '\n';
        rt_read_system_ini(system.file());
        EXPECT_EQ(no_security_user(), user);
    }

    // Names in any letter case, as they were before.
    std::ofstream(system.file()) << "[security]\nNOSECURITYUSER=BOSS\n";
    rt_read_system_ini(system.file());
    EXPECT_EQ(no_security_user(), "BOSS");
    std::ofstream(system.file()) << "[Security]\nNoSecurityUser=MAL\n";
    EXPECT_EQ(no_security_user(), "BOSS") << "read once";
}

TEST_F(Ini, GivesARightOnlyFromASystemFileThatNoUserCanChange) {
    namespace fs = std::filesystem;
    rt_put_ini("Security", {{"NoSecurityUser", "MINE"}}, "ZAM10.ini");
    rt_read_system_ini(fs::absolute("config/zam/ZAM10.ini"));
    EXPECT_EQ(no_security_user(), "") << "the user's own file";

    const SystemFolder system("[Security]\nNoSecurityUser=BOSS\n");
    if (!system.made()) GTEST_SKIP() << "only root can make a file that no user can change";
    const fs::path zam = system.folder() / "zam";
    const fs::path file = system.file();
    // Each spoils the system's file, and what follows it puts it right again.
    const std::vector<std::pair<std::string, std::function<void()>>> spoilers = {
        {"others may write it", [&] { fs::permissions(file, fs::perms::others_write, fs::perm_options::add); }},
        {"its group may write it", [&] { fs::permissions(file, fs::perms::group_write, fs::perm_options::add); }},
        {"it belongs to a user", [&] { ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0); }},
        {"others may write its folder", [&] { fs::permissions(zam, fs::perms::others_write, fs::perm_options::add); }},
        {"its folder belongs to a user", [&] { ASSERT_EQ(chown(zam.c_str(), 65534, 65534), 0); }},
        {"it is a link to a file of root's",
         [&] {
             fs::rename(file, system.folder() / "elsewhere.ini");
             fs::create_symlink(system.folder() / "elsewhere.ini", file);
         }},
        {"its folder is a link to a folder of root's",
         [&] {
             fs::rename(zam, system.folder() / "elsewhere");
             fs::create_directory_symlink(system.folder() / "elsewhere", zam);
         }},
    };
    for (const auto& [spoiled, spoil] : spoilers) {
        rt_read_system_ini(file);
        ASSERT_EQ(no_security_user(), "BOSS") << "before: " << spoiled;
        spoil();
        rt_read_system_ini(file);
        EXPECT_EQ(no_security_user(), "") << spoiled;

        // Back as it was.
        fs::remove_all(zam);
        fs::remove_all(system.folder() / "elsewhere");
        fs::remove(system.folder() / "elsewhere.ini");
        fs::create_directory(zam);
        std::ofstream(file) << "[Security]\nNoSecurityUser=BOSS\n";
        fs::permissions(file, fs::perms(0644));
    }
}

TEST_F(Ini, TakesTheSystemsSettingsFromOnePlaceWhateverTheEnvironmentSays) {
    const SystemFolder system("[Security]\nNoSecurityUser=MAL\n");
    if (!system.made()) GTEST_SKIP() << "only root can make a file that no user can change";
    setenv("XDG_CONFIG_DIRS", system.folder().c_str(), 1);
    rt_read_system_ini();
    EXPECT_NE(no_security_user(), "MAL");
    unsetenv("XDG_CONFIG_DIRS");
}

}  // namespace
}  // namespace zam::test
