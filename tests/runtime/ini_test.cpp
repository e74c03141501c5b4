#include "runtime/values/ini.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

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

// As a file edited by hand may spell them.
TEST_F(Ini, FindsNamesInAnyLetterCaseAndKeepsTheirSpelling) {
    write_by_hand("[main]\nWIDTH=5\n[Other]\nName=A\nNAME=B\n");
    EXPECT_EQ(rt_get_ini("Main", "Width", "ZAM10.ini"), "5");
    EXPECT_EQ(rt_get_ini("Other", "Name", "ZAM10.ini"), "") << "two values, of which Qt does not tell the later";
    rt_put_ini("Main", {{"Width", "7"}}, "ZAM10.ini");
    rt_put_ini("Other", {{"Name", "C"}}, "ZAM10.ini");
    std::filesystem::copy_file("config/zam/ZAM10.ini", "config/zam/COPY.ini");
    EXPECT_EQ(rt_get_ini("Main", "Width", "COPY.ini"), "7");
    EXPECT_EQ(rt_get_ini("Other", "Name", "COPY.ini"), "C");
    std::stringstream written;
    written << std::ifstream("config/zam/COPY.ini").rdbuf();
    EXPECT_EQ(written.str(), "[Other]\nNAME=C\nName=C\n\n[main]\nWIDTH=7\n");
}

TEST_F(Ini, StopsNothingWhenItCannotBeWritten) {
    std::ofstream("config") << "a file where the folder should be";
    rt_put_ini("Main", {{"Width", "5"}}, "ZAM10.ini");
    EXPECT_EQ(rt_get_ini("Main", "Height", "ZAM10.ini"), "");
}

// While it exists, no file may grow beyond a few bytes, as on a full disk; the signal that says so is ignored, as the
// program's own writes are then refused.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        rlimit full = usual_;
        full.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &full);
        usual_signal_ = signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        signal(SIGXFSZ, usual_signal_);
    }

private:
    rlimit usual_{};
    sighandler_t usual_signal_ = nullptr;
};

// What `step` writes to standard error, through a pipe, which no limit on files holds back.
std::string standard_error_of(const std::function<void()>& step) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const int usual = dup(STDERR_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    step();
    dup2(usual, STDERR_FILENO);
    close(usual);
    std::string text;
    char bytes[4096];
    for (ssize_t size = 0; (size = read(ends[0], bytes, sizeof bytes)) > 0;) text.append(bytes, size);
    close(ends[0]);
    return text;
}

// Each way holds for root as well, whom a folder's permissions do not stop.
TEST_F(Ini, SaysOnceWhyWhatItCannotWriteIsLost) {
    const struct {
        const char* way;
        std::function<std::shared_ptr<void>()> make;
        std::string why;
    } ways[] = {
        {"a file where the folder should be", [] { return std::ofstream("config") << "not a folder", nullptr; },
         "Not a directory"},
        {"a folder where the file should be",
         [] { return std::filesystem::create_directories("config/zam/ZAM10.ini"), nullptr; }, "Is a directory"},
        {"a full disk",
         [] {
             write_by_hand("[Main]\nWidth=4\n");
             return std::make_shared<FullDisk>();
         },
         "File too large"},
        // Whose status is a format error, which hides the one that follows.
        {"a full disk, under a file with a damaged line",
         [] {
             write_by_hand("[Main]\n\xFF\xFE no entry\nWidth=4\n[Broken\n");
             return std::make_shared<FullDisk>();
         },
         "File too large"},
    };
    for (const auto& [way, make, why] : ways) {
        SCOPED_TRACE(way);
        const TemporaryDataSet own;
        const std::shared_ptr<void> made = make();
        const std::string told = standard_error_of([] {
            rt_put_ini("Main", {{"Width", "5"}}, "ZAM10.ini", "The window's place");
            rt_put_ini("Printing", {{"Printer", "Next"}}, "ZAM10.ini", "The printer chosen");
        });
        const std::string file = (own.folder() / "config/zam/ZAM10.ini").string();
        EXPECT_THAT(told, testing::StartsWith("The window's place could not be saved in " + file + ": " + why + "."));
        EXPECT_THAT(told, testing::Not(testing::HasSubstr("The printer chosen"))) << "only once";
        EXPECT_EQ(rt_get_ini("Main", "Height", "ZAM10.ini"), "");
        std::error_code no_folder;
        for (const auto& entry : std::filesystem::directory_iterator("config/zam", no_folder)) {
            EXPECT_EQ(entry.path().filename(), "ZAM10.ini") << "left behind";
        }
    }
}

std::string no_security_user() { return rt_get_system_ini("Security", "NoSecurityUser"); }

// As an editor that saves "Unicode" writes it.
std::string utf16(const std::string& text) {
    std::string bytes = "\xFF\xFE";
    for (const char c : text) bytes += std::string{c, '\0'};
    return bytes;
}

std::string refusal(const std::filesystem::path& file, const std::string& why) {
    return "The system's settings cannot be used, as " + file.string() + " " + why + ".";
}

// Taken whole or not at all, as a person reads it. Each file is read as the system's, with the entry that names a user
// ID, and as a user's INI file, and where the system's is taken, the two say the same.
TEST_F(Ini, TakesTheSystemsSettingsWholeAndAsAUsersFileReadsOrNotAtAll) {
    const SystemFolder system("");
    if (!system.made()) GTEST_SKIP() << "only root can make a file that no user can change";
    std::filesystem::create_directories("config/zam");
    const SystemIniName user_id{"Security", "NoSecurityUser", "a user ID", 10};
    const std::string entry = "[Security]\nNoSecurityUser=";
    const std::string largest = entry + "BOSS\n; " + std::string((64 << 10) - entry.size() - 8, '-') + "\n";
    const std::string long_remark = "; " + std::string(64 << 10, '-') + "\n";
    const std::string given = "gives Security/NoSecurityUser as ";
    const struct {
        std::string text;
        std::string user;
        std::string why;  // it is not taken
    } cases[] = {
        {"\xEF\xBB\xBF[Security]\r\nNoSecurityUser=BOSS\r\n", "BOSS"},
        {"[Security]\nNoSecurityUser=BOSS ; the owner\n", "BOSS"},
        {"[Security]\nNoSecurityUser=BOSS\nNoSecurityUser=LATER\n", "LATER"},
        {"[Security]\nNoSecurityUser = \"B;OSS\" \n; NoSecurityUser=NOT\n", "B;OSS"},
        {"; made by hand\n[Other]\nNoSecurityUser=NOT\n[Security]\nNoSecurityUser=BOSS\n[Security]\nOther=1\n", "BOSS"},
        {"[Security]\nNoSecurityUser=A,B\n", "A,B"},
        {"NoSecurityUser=NOT\n", ""},
        {"", ""},
        {"[General]\nSecurity/NoSecurityUser=BOSS\n", "BOSS"},
        {"[security]\nNOSECURITYUSER=BOSS\n", "BOSS"},
        {"[Security]\nNoSecurityUser=BOSS\n[SECURITY]\nnosecurityuser=BOSS\n", "BOSS"},
        {largest, "BOSS"},
        {entry + "ABCDEFGHIJ\n", "ABCDEFGHIJ"},
        {entry + "Boß €\n", "Boß €"},
        {"[Security]\n; in C:\\ZAM\\\nRemark=in C:\\\\ZAM\\\\ ; or D:\\\nNoSecurityUser=BOSS\n", "BOSS"},
        {entry + "ADMINISTRATOR\n", "", given + "ADMINISTRATOR, longer than the 10 characters that a user ID can have"},
        {entry + "BOΣS\n", "", given + "BOΣS, with Σ, which a user ID cannot hold"},
        {entry + "BO\\tSS\n", "", given + "BO\tSS, with a control character, which a user ID cannot hold"},
        {entry + "BO\xFFSS\n", "", "is not in UTF-8, on line 2"},
        {entry + "B\xC0\xAF\n", "", "is not in UTF-8, on line 2"},
        {entry + "B\xED\xA0\x80\n", "", "is not in UTF-8, on line 2"},
        {utf16(entry + "BOSS\n"), "", "is not in UTF-8, on line 1"},
        {"[Security]\nRemark=the books are in C:\\ZAM\\\nNoSecurityUser=BOSS\n", "",
         "ends line 2 in a backslash, which joins the next line to it"},
        {"[Security]\r\nRemark=C:\\ZAM\\\r\nNoSecurityUser=BOSS\r\n", "",
         "ends line 2 in a backslash, which joins the next line to it"},
        {"[Security]\\\nNoSecurityUser=BOSS\n", "", "ends line 1 in a backslash, which joins the next line to it"},
        {"[Security]\rRemark=\"the owner\rNoSecurityUser=BOSS\r", "",
         "leaves a quote open on line 2, which takes in the lines after it"},
        {"[Security]\nRemark=\"the owner\nNoSecurityUser=BOSS\n\"\n", "",
         "leaves a quote open on line 2, which takes in the lines after it"},
        {"[Security]\nRemark=the owner\\nNoSecurityUser=BOSS\n", "",
         "gives Security/Remark a value that holds a line break"},
        {entry + "@Invalid()\n", "", "gives Security/NoSecurityUser a value that is not text"},
        {entry + "@ByteArray(BOSS)\n", "", "gives Security/NoSecurityUser a value that is not text"},
        {"[Security]\n=BOSS\n", "", "has an entry without a name"},
        {"[Security]\nNo%0ASecurityUser=BOSS\n", "", "has an entry whose name holds a line break"},
        {"[Security\nNoSecurityUser=BOSS\n", "", "is not a well-formed INI file"},
        {entry + "BOSS\nthe owner\n", "", "is not a well-formed INI file"},
        {entry + "BOSS\nNOSECURITYUSER=MAL\n", "",
         "gives Security/NOSECURITYUSER in two letter cases, with two values"},
        {"[General]\nsecurity/NoSecurityUser=MAL\n" + entry + "BOSS\n", "",
         "gives Security/NoSecurityUser in two letter cases, with two values"},
        {largest + "\n", "", "is larger than 64 KiB"},
        {long_remark + entry + "BOSS\n", "", "is larger than 64 KiB"},
    };
    for (const auto& [text, user, why] : cases) {
        SCOPED_TRACE(text.substr(0, 80));
        std::ofstream(system.file()) << "[Security]\nNoSecurityUser=EARLIER\n";
        ASSERT_EQ(rt_read_system_ini(system.file()), std::nullopt);
        std::ofstream(system.file(), std::ios::binary) << text;
        if (why.empty()) {
            EXPECT_EQ(rt_read_system_ini(system.file(), {user_id}), std::nullopt);
        } else {
            EXPECT_EQ(rt_read_system_ini(system.file(), {user_id}), refusal(system.file(), why));
        }
        EXPECT_EQ(no_security_user(), user);
        if (!why.empty()) continue;
        // Under a name of its own, as a file is not read again while its size and time stay the same.
        const std::string name = "CASE" + std::to_string(&text - &cases[0].text) + ".ini";
        std::ofstream("config/zam/" + name, std::ios::binary) << text;
        EXPECT_EQ(rt_get_ini("Security", "NoSecurityUser", name), user) << "as a user's file";
    }

    // Read again, at once, a file of the same size gives its own.
    for (const char* user : {"ANNA", "BERT"}) {
        std::ofstream(system.file()) << "[Security]\nNoSecurityUser=" << user << '\n';
        ASSERT_EQ(rt_read_system_ini(system.file()), std::nullopt);
        EXPECT_EQ(no_security_user(), user);
    }
    std::ofstream(system.file()) << "[Security]\nNoSecurityUser=MAL\n";
    EXPECT_EQ(no_security_user(), "BERT") << "read once";

    // Without a file, or without its folder, there are none; unless a user could have taken it away.
    for (const std::filesystem::path& absent : {system.file(), system.folder() / "zam"}) {
        std::filesystem::remove_all(absent);
        EXPECT_EQ(rt_read_system_ini(system.file()), std::nullopt);
        EXPECT_EQ(no_security_user(), "");
    }
    std::filesystem::create_directory(system.folder() / "zam");
    std::filesystem::permissions(system.folder() / "zam", std::filesystem::perms::all);
    EXPECT_EQ(rt_read_system_ini(system.file()),
              refusal(system.folder() / "zam", "may be written by others than root"));
}

TEST_F(Ini, GivesARightOnlyFromASystemFileThatNoUserCanChange) {
    namespace fs = std::filesystem;
    rt_put_ini("Security", {{"NoSecurityUser", "MINE"}}, "ZAM10.ini");
    const fs::path users_file = fs::absolute("config/zam/ZAM10.ini");
    EXPECT_NE(rt_read_system_ini(users_file), std::nullopt);
    EXPECT_EQ(no_security_user(), "") << "the user's own file";

    const SystemFolder system("[Security]\nNoSecurityUser=BOSS\n");
    if (!system.made()) GTEST_SKIP() << "only root can make a file that no user can change";
    const fs::path zam = system.folder() / "zam";
    const fs::path file = system.file();
    // Each spoils the system's file, and what follows it puts it right again.
    const struct {
        fs::path at_fault;
        std::string why;
        std::function<void()> spoil;
    } spoilers[] = {
        {file, "may be written by others than root",
         [&] { fs::permissions(file, fs::perms::others_write, fs::perm_options::add); }},
        {file, "may be written by others than root",
         [&] { fs::permissions(file, fs::perms::group_write, fs::perm_options::add); }},
        {file, "does not belong to root", [&] { ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0); }},
        {zam, "may be written by others than root",
         [&] { fs::permissions(zam, fs::perms::others_write, fs::perm_options::add); }},
        {zam, "does not belong to root", [&] { ASSERT_EQ(chown(zam.c_str(), 65534, 65534), 0); }},
        {file, "is a link",
         [&] {
             fs::rename(file, system.folder() / "elsewhere.ini");
             fs::create_symlink(system.folder() / "elsewhere.ini", file);
         }},
        {zam, "is a link",
         [&] {
             fs::rename(zam, system.folder() / "elsewhere");
             fs::create_directory_symlink(system.folder() / "elsewhere", zam);
         }},
        {file, "is not a plain file",
         [&] {
             fs::remove(file);
             fs::create_directory(file);
         }},
    };
    for (const auto& [at_fault, why, spoil] : spoilers) {
        SCOPED_TRACE(at_fault.string() + " " + why);
        ASSERT_EQ(rt_read_system_ini(file), std::nullopt);
        ASSERT_EQ(no_security_user(), "BOSS");
        spoil();
        EXPECT_EQ(rt_read_system_ini(file), refusal(at_fault, why));
        EXPECT_EQ(no_security_user(), "");

        // Back as it was.
        fs::remove_all(zam);
        fs::remove_all(system.folder() / "elsewhere");
        fs::remove(system.folder() / "elsewhere.ini");
        fs::create_directory(zam);
        std::ofstream(file) << "[Security]\nNoSecurityUser=BOSS\n";
        fs::permissions(file, fs::perms(0644));
    }
}

// In a child of its own, whose /proc is an empty folder: where it cannot have a mount space to hide /proc in, it says
// why and ends with this status.
constexpr int cannot_hide_proc = 3;

TEST_F(Ini, SaysThatTheSystemsSettingsCannotBeReadWithoutProc) {
    const SystemFolder system("[Security]\nNoSecurityUser=BOSS\n");
    if (!system.made()) GTEST_SKIP() << "only root can make a file that no user can change";
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        // Private first, so that nothing mounted here is seen outside.
        const bool hidden = unshare(CLONE_NEWNS) == 0 &&
                            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                            mount("none", "/proc", "tmpfs", 0, nullptr) == 0;
        const std::string said =
            hidden ? rt_read_system_ini(system.file()).value_or("taken: " + no_security_user()) : std::strerror(errno);
        (void)!write(ends[1], said.data(), said.size());
        _exit(hidden ? 0 : cannot_hide_proc);
    }
    close(ends[1]);
    std::string said;
    char buffer[512];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
    close(ends[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    if (WEXITSTATUS(status) == cannot_hide_proc) {
        GTEST_SKIP() << "no mount space of its own to hide /proc in, which needs the right to mount: " << said;
    }
    EXPECT_EQ(said, refusal(system.file(), "cannot be read without /proc, which is not there"));
}

TEST_F(Ini, TakesTheSystemsSettingsFromOnePlaceWhateverTheEnvironmentSays) {
    const SystemFolder system("[Security]\nNoSecurityUser=MAL\n");
    if (!system.made()) GTEST_SKIP() << "only root can make a file that no user can change";
    setenv("XDG_CONFIG_DIRS", system.folder().c_str(), 1);
    (void)rt_read_system_ini();
    EXPECT_NE(no_security_user(), "MAL");
    unsetenv("XDG_CONFIG_DIRS");
}

}  // namespace
}  // namespace zam::test
