#include "runtime/values/ini.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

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

TEST_F(Ini, GivesARightOnlyFromASystemFileThatNoUserCanChange) {
    namespace fs = std::filesystem;
    const auto no_security_user = [] { return rt_get_system_ini("Security", "NoSecurityUser", "zam10.INI"); };
    rt_put_ini("Security", {{"NoSecurityUser", "MINE"}}, "ZAM10.ini");
    EXPECT_EQ(no_security_user(), "");

    fs::create_directories("system/zam");
    std::ofstream("system/zam/ZAM10.ini") << "[Security]\nNoSecurityUser=BOSS\n";
    fs::permissions("system/zam/ZAM10.ini", fs::perms(0644));
    if (geteuid() == 0) {
        EXPECT_EQ(no_security_user(), "BOSS");
        fs::permissions("system/zam/ZAM10.ini", fs::perms::group_write, fs::perm_options::add);
        EXPECT_EQ(no_security_user(), "") << "one that others may write";
        fs::permissions("system/zam/ZAM10.ini", fs::perms(0644));
        ASSERT_EQ(chown("system/zam/ZAM10.ini", 65534, 65534), 0);
    }
    EXPECT_EQ(no_security_user(), "") << "one that its owner may change";
}

}  // namespace
}  // namespace zam::test
