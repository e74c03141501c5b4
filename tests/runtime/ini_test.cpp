/*
 * Checks two kinds of settings: the user's file, config/zam/ZAM10.ini in the data set's folder,
 * which is written and read entry by entry, and the system's file, which is taken whole or refused
 * with a reason. Tests of the user's file often copy it and read the copy, so that the answer
 * comes from the disk. For the system's file rt_read_system_ini() does the loading and
 * no_security_user() only asks what the last load left, so a changed file counts for nothing until
 * it is loaded again. Those tests run inside in_a_system_of_its_own(), and skip with the reason it
 * returns if it returns one.
 */
#include "runtime/values/ini.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "tests/support/data_set.h"
#include "tests/support/system_root.h"

namespace zam::test {
namespace {

class Ini : public testing::Test {
protected:
    // Replaces the whole file, whatever was in it. The folder is made first, as a stream creates a
    // file but no folder.
    static void write_by_hand(std::string_view text) {
        std::filesystem::create_directories("config/zam");
        std::ofstream("config/zam/ZAM10.ini") << text;
    }

    // The relative paths in these tests lie in its folder.
    TemporaryDataSet data_set;
};

TEST_F(Ini, IsOneFileHoweverItIsSpeltAndGivesAnyTextBack) {
    // Each value holds something that an INI format may treat as its own: a comma, quotes, a
    // semicolon, a leading blank, a backslash or a leading @. Written without care, "C:\new" could
    // come back with a line feed in it.
    const IniEntries entries = {
        {"Name", "Smith, Jones & Söhne"}, {"List", " a=\"b\"; [c] #d"}, {"Path", "C:\\new"}, {"At", "@Invalid()"}};
    rt_put_ini("Settings", entries, "ZAM10.INI  ");
    // A third spelling of the same name. It must add a section to the file and leave Settings as
    // it was.
    rt_put_ini("Other", {{"Name", "Another"}}, "zam10.ini");

    // Under another name it must come from the disk.
    std::filesystem::copy_file("config/zam/ZAM10.ini", "config/zam/COPY.ini");
    for (const auto& [entry, value] : entries) EXPECT_EQ(rt_get_ini("Settings", entry, "Copy.ini"), value);
    EXPECT_EQ(rt_get_ini("Settings", "Absent", "ZAM10.ini"), "");
}

TEST_F(Ini, GivesOnlyNumbersThatMakeSense) {
    write_by_hand("[Main]\r\nA=-12\r\nB = 2.5\nC=wide\nD=1001\nE=\nF=1,2\n");
    // The last argument is the largest number that makes sense to the caller, here 1000.
    const auto number = [](const char* entry) { return rt_get_ini_number("Main", entry, "ZAM10.ini", 1000); };
    EXPECT_EQ(number("A"), -12);
    // 2.5 is rounded to 3, and the blanks around the equals sign do not count.
    EXPECT_EQ(number("B"), 3);
    // In turn: no number, one above the limit of 1000, an empty value, two numbers in a list, and
    // an entry that is not there. All give nullopt, so a caller can tell them from a stored 0.
    for (const char* entry : {"C", "D", "E", "F", "G"}) EXPECT_EQ(number(entry), std::nullopt) << entry;
}

TEST_F(Ini, IsStillOfUseWithADamagedLine) {
    // The second line is neither UTF-8 nor an entry, and the last section is never closed. Width
    // stands between them.
    write_by_hand("[Main]\n\xFF\xFE no entry\nWidth=5\n[Broken\n");
    rt_put_ini("Main", {{"Height", "7"}}, "ZAM10.ini");
    std::filesystem::copy_file("config/zam/ZAM10.ini", "config/zam/COPY.ini");
    // Width was never put by the program, so finding it in the copy shows that the write kept what
    // could still be read.
    EXPECT_EQ(rt_get_ini("Main", "Width", "COPY.ini"), "5");
    EXPECT_EQ(rt_get_ini("Main", "Height", "COPY.ini"), "7");
}

// As a file edited by hand may spell them.
TEST_F(Ini, FindsNamesInAnyLetterCaseAndKeepsTheirSpelling) {
    write_by_hand("[main]\nWIDTH=5\n[Other]\nName=A\nNAME=B\n");
    EXPECT_EQ(rt_get_ini("Main", "Width", "ZAM10.ini"), "5");
    // Name and NAME are one name to the reader but hold A and B, so neither is given.
    EXPECT_EQ(rt_get_ini("Other", "Name", "ZAM10.ini"), "") << "two values, of which Qt does not tell the later";
    rt_put_ini("Main", {{"Width", "7"}}, "ZAM10.ini");
    rt_put_ini("Other", {{"Name", "C"}}, "ZAM10.ini");
    std::filesystem::copy_file("config/zam/ZAM10.ini", "config/zam/COPY.ini");
    EXPECT_EQ(rt_get_ini("Main", "Width", "COPY.ini"), "7");
    EXPECT_EQ(rt_get_ini("Other", "Name", "COPY.ini"), "C");
    std::stringstream written;
    written << std::ifstream("config/zam/COPY.ini").rdbuf();
    // The put has set both spellings to C, which ends the disagreement whichever is read. In the
    // other section the spellings main and WIDTH of the file win over Main and Width of the call,
    // and no second entry appears.
    EXPECT_EQ(written.str(), "[Other]\nNAME=C\nName=C\n\n[main]\nWIDTH=7\n");
}

TEST_F(Ini, StopsNothingWhenItCannotBeWritten) {
    // With a file named config, the folder config/zam cannot be made. The put has to return all
    // the same.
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
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
        // one again without special rights.
        full.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &full);
        // By default this signal ends the process. Ignored, it leaves write() to fail with EFBIG,
        // whose text is "File too large".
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
    // Standard error is now the only writing end, so putting the usual one back closes the pipe
    // for writing. With another copy left open, the loop below would never see the end of the
    // text.
    close(ends[1]);
    step();
    dup2(usual, STDERR_FILENO);
    close(usual);
    std::string text;
    char bytes[4096];
    // read() gives 0 at the end and a negative number on failure; either ends the loop.
    for (ssize_t size = 0; (size = read(ends[0], bytes, sizeof bytes)) > 0;) text.append(bytes, size);
    close(ends[0]);
    return text;
}

// Each way holds for root as well, whom a folder's permissions do not stop.
TEST_F(Ini, SaysOnceWhyWhatItCannotWriteIsLost) {
    const struct {
        const char* way;
        // Returns what must stay alive while the way is tried: a FullDisk held through
        // shared_ptr<void>, which still runs the right destructor, or nothing.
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
             // Written before the limit is set. With 16 bytes allowed, this text would itself be
             // cut off in its second line.
             write_by_hand("[Main]\n\xFF\xFE no entry\nWidth=4\n[Broken\n");
             return std::make_shared<FullDisk>();
         },
         "File too large"},
    };
    for (const auto& [way, make, why] : ways) {
        SCOPED_TRACE(way);
        // A folder for each way, so each has to tell its own reason even though the file's name is
        // the same. Declared before `made`, it is also removed after it, when the limit on files
        // is lifted again.
        const TemporaryDataSet own;
        const std::shared_ptr<void> made = make();
        const std::string told = standard_error_of([] {
            rt_put_ini("Main", {{"Width", "5"}}, "ZAM10.ini", "The window's place");
            // Another section and another subject, but the same file, about which the user has
            // already been told.
            rt_put_ini("Printing", {{"Printer", "Next"}}, "ZAM10.ini", "The printer chosen");
        });
        const std::string file = (own.folder() / "config/zam/ZAM10.ini").string();
        EXPECT_THAT(told, testing::StartsWith("The window's place could not be saved in " + file + ": " + why + "."));
        EXPECT_THAT(told, testing::Not(testing::HasSubstr("The printer chosen"))) << "only once";
        EXPECT_EQ(rt_get_ini("Main", "Height", "ZAM10.ini"), "");
        // Where config is a file there is no folder to list. With an error code the iterator is
        // then simply at its end, instead of throwing.
        std::error_code no_folder;
        for (const auto& entry : std::filesystem::directory_iterator("config/zam", no_folder)) {
            // A write that goes through a temporary or lock file must clear it away when it fails.
            EXPECT_EQ(entry.path().filename(), "ZAM10.ini") << "left behind";
        }
    }
}

std::string no_security_user() { return rt_get_system_ini("Security", "NoSecurityUser"); }

// The wording and the length come back in the refusals: "longer than the 10 characters that a user
// ID can have".
const SystemIniName user_id{"Security", "NoSecurityUser", "a user ID", 10};

// As an editor that saves "Unicode" writes it.
std::string utf16(const std::string& text) {
    std::string bytes = "\xFF\xFE";
    // Low byte first, then a zero high byte: B becomes 42 00. This holds for ASCII only, which is
    // all that is passed.
    for (const char c : text) bytes += std::string{c, '\0'};
    return bytes;
}

std::string refusal(const std::string& why, const std::string& file = system_ini_file) {
    return "The system's settings cannot be used, as " + file + " " + why + ".";
}

// What a file of the system's settings makes of the user without security.
struct Outcome {
    std::string user;  // who has the rights, if it is taken
    std::string why;   // why it is not taken, if it is not
};
Outcome gives(const std::string& user) { return {user, ""}; }
Outcome refuses(const std::string& why) { return {"", why}; }

// Each file is read as a person reads it, whole or not at all; before it, another file named EARLIER, so that a file
// that is refused is seen to leave nobody.
TEST_F(Ini, TakesTheSystemsSettingsAsAPersonReadsThemOrNotAtAll) {
    const std::string entry = "[Security]\nNoSecurityUser=";
    // Exactly 64 KiB, the largest size taken. The 8 are the seven characters of "BOSS\n; " and the
    // final line feed; `entry` has 26, which leaves 65502 dashes. One more line feed makes the
    // file too large in the last case.
    const std::string largest = entry + "BOSS\n; " + std::string((64 << 10) - entry.size() - 8, '-') + "\n";
    const std::string given = "gives NoSecurityUser in [Security] on line 2 as ";
    // The first group is taken letter for letter: no escape, @ form, percent code or list is
    // decoded, so B\x4fSS does not turn into BOSS. The second group is refused because two readers
    // could understand it differently. The limit of 10 counts characters, not bytes: "Élise Boß"
    // has 9 characters in 11 bytes and is taken.
    const struct {
        std::string file;
        // Serves only the trace of a failure; nothing is compared with it.
        std::string reads;  // what a person reads in it
        Outcome outcome;
    } cases[] = {
        {entry + "BOSS\n", "BOSS", gives("BOSS")},
        {entry + "ACME\\BOSS\n", "ACME\\BOSS, as a domain account is often written", gives("ACME\\BOSS")},
        {entry + "B\\x4fSS\n", "B\\x4fSS", gives("B\\x4fSS")},
        {entry + "@String(B)\n", "@String(B)", gives("@String(B)")},
        {entry + "A,B=%4E\n", "A,B=%4E", gives("A,B=%4E")},
        {entry + "\"BOSS\n", "\"BOSS, with one quote", gives("\"BOSS")},
        {entry + "Boß €\n", "Boß €", gives("Boß €")},
        {entry + "ABCDEFGHIJ", "ABCDEFGHIJ, on a last line without its line feed", gives("ABCDEFGHIJ")},
        {"\xEF\xBB\xBF[Security]\r\nNoSecurityUser=BOSS\r\n", "BOSS, as Windows' editor saves it", gives("BOSS")},
        {" \t[ security ]\t\n\n  NOSECURITYUSER \t= Élise Boß \t\n", "Élise Boß, with blanks around",
         gives("Élise Boß")},
        {"; made by hand\n# NoSecurityUser=NOT\n[Other]\nNoSecurityUser=NOT\n[Security]\n  ; NoSecurityUser=NOT\n"
         "NoSecurityUser=BOSS\n[SECURITY]\nOther=1\n",
         "BOSS, among remarks, another section and the same section again", gives("BOSS")},
        {"[Security]\n; the books are in C:\\ZAM\\\nRemark=\"open\nRemark2=C:\\ZAM\\\nNoSecurityUser=BOSS\n",
         "BOSS, each line alone", gives("BOSS")},
        {largest, "BOSS, in a file of 64 KiB", gives("BOSS")},
        {"", "nothing", gives("")},
        {entry + "\n", "no user", gives("")},
        {"[Other]\nNoSecurityUser=BOSS\n", "no user in [Security]", gives("")},

        {entry + "BOSS\n%4EoSecurityUser=EVIL\n", "BOSS, and a line that is no entry of the file",
         refuses("has on line 3 an entry whose name holds other than letters, digits and _: %4EoSecurityUser")},
        {"[Security]NoSecurityUser=BOSS\n", "BOSS, with the section on the same line",
         refuses("has on line 1 a section that is not [Name] alone on its line")},
        {entry + "EVIL\nNoSecurityUser=BOSS\n", "two answers to one question",
         refuses("gives NoSecurityUser in [Security] twice, on line 2 and again on line 3")},
        {entry + "BOSS\n[SECURITY]\nnosecurityuser=BOSS\n", "one answer twice, in two letter cases",
         refuses("gives nosecurityuser in [SECURITY] twice, on line 2 and again on line 4")},
        {entry + "AB\x7F\n", "AB", refuses("holds a control character, U+007F, on line 2")},
        {entry + "AB\u0085\n", "AB", refuses("holds a control character, U+0085, on line 2")},
        {entry + "AB\u00AD\n", "AB", refuses(given + "AB\u00AD, with a soft hyphen, which a user ID cannot hold")},
        {entry + "A\u00A0B\n", "A B", refuses(given + "A\u00A0B, with a no-break space, which a user ID cannot hold")},
        {entry + "BO\tSS\n", "BO SS", refuses(given + "BO\tSS, with a tab, which a user ID cannot hold")},
        {entry + "BOΣS\n", "BOΣS", refuses(given + "BOΣS, with Σ, which a user ID cannot hold")},
        {entry + "ADMINISTRATOR\n", "ADMINISTRATOR",
         refuses(given + "ADMINISTRATOR, longer than the 10 characters that a user ID can have")},
        {entry + "BOSS ; the owner\n", "BOSS and a remark, or one long ID",
         refuses(given + "BOSS ; the owner, longer than the 10 characters that a user ID can have")},
        {entry + "\"BOSS\"\n", "BOSS, or \"BOSS\"",
         refuses(given + "\"BOSS\", in quotes, which some readers take for no part of a user ID")},
        {entry + "'BOSS'\n", "BOSS, or 'BOSS'",
         refuses(given + "'BOSS', in quotes, which some readers take for no part of a user ID")},
        {"[Security]\rNoSecurityUser=BOSS\r", "BOSS, in some editors",
         refuses("holds a control character, U+000D, on line 1")},
        {entry + "BO" + std::string(1, '\0') + "SS\n", "BOSS, in some editors",
         refuses("holds a control character, U+0000, on line 2")},
        {entry + "BO\xFFSS\n", "BO?SS", refuses("is not in UTF-8, on line 2")},
        {entry + "B\xC0\xAF\n", "B?", refuses("is not in UTF-8, on line 2")},
        {entry + "B\xED\xA0\x80\n", "B?", refuses("is not in UTF-8, on line 2")},
        {utf16(entry + "BOSS\n"), "BOSS, in another encoding", refuses("is not in UTF-8, on line 1")},
        {"[Security\nNoSecurityUser=BOSS\n", "BOSS, in a section left open",
         refuses("has on line 1 a section that is not [Name] alone on its line")},
        {"[Security] ; the owner\nNoSecurityUser=BOSS\n", "BOSS, after a remark on the section's line",
         refuses("has on line 1 a section that is not [Name] alone on its line")},
        {"[Sécurité]\nNoSecurityUser=BOSS\n", "BOSS, in another section",
         refuses("has on line 1 a section whose name holds other than letters, digits and _")},
        {entry + "BOSS\nthe owner\n", "BOSS, and a note",
         refuses("has on line 3 neither a remark, a section nor an entry")},
        {"[Security]\n=BOSS\n", "BOSS, for nothing", refuses("has on line 2 an entry without a name")},
        {"[General]\nSecurity/NoSecurityUser=BOSS\n", "BOSS, in [General]",
         refuses("has on line 2 an entry whose name holds other than letters, digits and _: Security/NoSecurityUser")},
        {"NoSecurityUser=BOSS\n", "BOSS, in no section", refuses("has on line 1 an entry before any section")},
        {largest + "\n", "BOSS, in a file of more than 64 KiB", refuses("is larger than 64 KiB")},
    };
    const auto outcome = in_a_system_of_its_own([&] {
        for (const auto& [file, reads, outcome] : cases) {
            // Cut to 100 bytes, as two of the files are 64 KiB or more.
            SCOPED_TRACE("reads " + reads + " in:\n" + file.substr(0, 100));
            put_system_settings("[Security]\nNoSecurityUser=EARLIER\n");
            ASSERT_EQ(rt_read_system_ini(), std::nullopt);
            put_system_settings(file);
            if (outcome.why.empty()) {
                EXPECT_EQ(rt_read_system_ini(system_ini_file, {user_id}), std::nullopt);
            } else {
                EXPECT_EQ(rt_read_system_ini(system_ini_file, {user_id}), refusal(outcome.why));
            }
            // For a refused file this expects an empty user, so EARLIER must be gone as well as
            // the refused name.
            EXPECT_EQ(no_security_user(), outcome.user);
        }
        put_system_settings(entry + "BOSS\n");
        ASSERT_EQ(rt_read_system_ini(), std::nullopt);
        put_system_settings(entry + "MAL\n");
        // MAL is on the disk but has not been loaded, so the answer is still that of the last
        // load.
        EXPECT_EQ(no_security_user(), "BOSS") << "read once";
    });
    if (outcome) GTEST_SKIP() << *outcome;
}

TEST_F(Ini, GivesARightOnlyFromASystemFileThatNoUserCanChange) {
    namespace fs = std::filesystem;
    rt_put_ini("Security", {{"NoSecurityUser", "MINE"}}, "ZAM10.ini");
    // The path is given outright, yet the file is refused. Only the refusal is checked here, not
    // its reason.
    EXPECT_NE(rt_read_system_ini(fs::absolute("config/zam/ZAM10.ini")), std::nullopt);
    EXPECT_EQ(no_security_user(), "") << "the user's own file";

    const auto outcome = in_a_system_of_its_own([] {
        const fs::path zam = "/etc/xdg/zam";
        const fs::path file = system_ini_file;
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
            {zam, "may be written by others than root",
             [&] { fs::permissions(zam, fs::perms::others_write, fs::perm_options::add); }},
            {"/", "may be written by others than root",
             [&] { fs::permissions("/", fs::perms::group_write, fs::perm_options::add); }},
            {file, "is a link",
             [&] {
                 // The settings are moved, not changed, so the link is the only thing wrong with
                 // them.
                 fs::rename(file, "/etc/xdg/elsewhere.ini");
                 fs::create_symlink("/etc/xdg/elsewhere.ini", file);
             }},
            {zam, "is a link",
             [&] {
                 fs::rename(zam, "/etc/xdg/elsewhere");
                 fs::create_directory_symlink("/etc/xdg/elsewhere", zam);
             }},
            {zam, "is a link",
             [&] {
                 // The link leads nowhere. It must not pass for a folder that is absent, which
                 // would count as having no settings and no fault.
                 fs::remove_all(zam);
                 fs::create_directory_symlink("/etc/xdg/nowhere", zam);
             }},
            {file, "is not a plain file",
             [&] {
                 fs::remove(file);
                 fs::create_directory(file);
             }},
            {file, "is not a plain file",
             [&] {
                 fs::remove(file);
                 // Opening a FIFO to read it normally waits for a writer, and here there is none,
                 // so the test would hang if the file were opened in that way.
                 ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
             }},
            {zam, "is not a folder",
             [&] {
                 fs::remove_all(zam);
                 std::ofstream(zam) << "a file";
             }},
        };
        for (const auto& [at_fault, why, spoil] : spoilers) {
            SCOPED_TRACE(at_fault.string() + " " + why);
            put_system_settings("[Security]\nNoSecurityUser=BOSS\n");
            ASSERT_EQ(rt_read_system_ini(), std::nullopt);
            // BOSS has to be in force before the file is spoiled; otherwise the empty user below
            // would prove nothing.
            ASSERT_EQ(no_security_user(), "BOSS");
            spoil();
            EXPECT_EQ(rt_read_system_ini(), refusal(why, at_fault));
            EXPECT_EQ(no_security_user(), "");

            // Back as it was.
            fs::permissions("/", fs::perms::group_write, fs::perm_options::remove);
            // Removes a link without what it leads to, which is why both places named elsewhere
            // are cleared separately.
            fs::remove_all(zam);
            fs::remove_all("/etc/xdg/elsewhere");
            fs::remove("/etc/xdg/elsewhere.ini");
        }

        // Without a file, or without its folder, there are none; unless a user could have taken it away.
        for (const fs::path& absent : {file, zam}) {
            put_system_settings("[Security]\nNoSecurityUser=BOSS\n");
            fs::remove_all(absent);
            // Having no settings is not an error, but it still takes the right away from BOSS.
            EXPECT_EQ(rt_read_system_ini(), std::nullopt);
            EXPECT_EQ(no_security_user(), "");
        }
        // The folder zam is still missing from the last round. Now that others may write to
        // /etc/xdg, its absence no longer proves that there were no settings.
        fs::permissions("/etc/xdg", fs::perms::others_write, fs::perm_options::add);
        EXPECT_EQ(rt_read_system_ini(), refusal("may be written by others than root", "/etc/xdg"));
        fs::permissions("/etc/xdg", fs::perms(0755));

        // A folder that may be passed through but not listed is as good as any, and is still checked; the file itself
        // must be read.
        put_system_settings("[Security]\nNoSecurityUser=BOSS\n");
        // Execute permission without read: paths through the folder still work, but its names
        // cannot be listed.
        fs::permissions("/etc/xdg", fs::perms(0111));
        {
            // Root would pass these permissions unhindered. Its rights are given up for this block
            // only, as the folder is put right after it.
            const WithoutRootsRightsOverFiles only_the_users;
            EXPECT_EQ(rt_read_system_ini(), std::nullopt);
            EXPECT_EQ(no_security_user(), "BOSS");
            // Write permission alone, so the file is found and passes the other checks but cannot
            // be read.
            fs::permissions(file, fs::perms(0200));
            EXPECT_EQ(rt_read_system_ini(), refusal("cannot be read: Permission denied"));
        }
        fs::permissions("/etc/xdg", fs::perms(0755));
    });
    if (outcome) GTEST_SKIP() << *outcome;
}

TEST_F(Ini, GivesNoRightFromAFileOrFolderOfAnotherUser) {
    const auto outcome = in_a_system_of_its_own([] {
        put_system_settings("[Security]\nNoSecurityUser=BOSS\n");
        const uid_t nobody = 65534;
        // Decides whether the test is possible at all; where chown is refused it ends as skipped,
        // not failed.
        if (chown(system_ini_file, nobody, nobody) != 0) {
            skip_in_the_child("no file can be given to another user here (" + std::string(std::strerror(errno)) +
                              "), as in a user namespace that maps only the user who made it");
        }
        EXPECT_EQ(rt_read_system_ini(), refusal("does not belong to root"));
        put_system_settings("[Security]\nNoSecurityUser=BOSS\n");
        // The file goes back to root, so that next only the folder belongs to someone else.
        ASSERT_EQ(chown(system_ini_file, 0, 0), 0);
        ASSERT_EQ(chown("/etc/xdg", nobody, 0), 0);
        EXPECT_EQ(rt_read_system_ini(), refusal("does not belong to root", "/etc/xdg"));
        EXPECT_EQ(no_security_user(), "");
        ASSERT_EQ(chown("/etc/xdg", 0, 0), 0);
    });
    if (outcome) GTEST_SKIP() << *outcome;
}

TEST_F(Ini, TakesTheSystemsSettingsFromOnePlaceWhateverTheEnvironmentSays) {
    const auto outcome = in_a_system_of_its_own([] {
        std::filesystem::create_directories("/other/zam");
        std::ofstream("/other/zam/ZAM10.ini") << "[Security]\nNoSecurityUser=MAL\n";
        // The variable by which XDG programs find system-wide settings. Any user can set it for a
        // program they start, so it must not lead to a file that grants a right.
        setenv("XDG_CONFIG_DIRS", "/other", 1);
        EXPECT_EQ(rt_read_system_ini(), std::nullopt);
        // Nothing was put in the usual place, so the right answer is nobody, and MAL would betray
        // the other folder.
        EXPECT_EQ(no_security_user(), "");
    });
    if (outcome) GTEST_SKIP() << *outcome;
}

}  // namespace
}  // namespace zam::test
