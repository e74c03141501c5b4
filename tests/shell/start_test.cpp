#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QWindow>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "runtime/windows/display.h"
#include "tests/shell/program.h"
#include "tests/support/system_root.h"

namespace zam::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

QMainWindow& frame() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<QMainWindow*>(widget); frame && frame->isVisible()) return *frame;
    }
    throw std::runtime_error("no frame");
}

// As the title bar's button does: the desktop resizes the window before it says that it is maximized.
void maximize_as_the_desktop_does() {
    frame().windowHandle()->showMaximized();
    Screen::settle();
}

Texts saved_place() {
    Texts saved;
    for (const char* entry : {"Maximize", "XPosit", "YPosit", "Width", "Height"}) {
        saved.push_back(rt_get_ini("Main", entry, "ZAM10.ini"));
    }
    return saved;
}

// What the program writes on standard error while one of these lives.
class StandardError {
public:
    StandardError() : standard_(std::cerr.rdbuf(written_.rdbuf())) {}
    StandardError(const StandardError&) = delete;
    ~StandardError() { std::cerr.rdbuf(standard_); }
    std::string text() const { return written_.str(); }

private:
    std::stringstream written_;
    std::streambuf* standard_;
};

class Start : public Program {
protected:
    Start() {
        create({SYSCOL40, SYSUSR40, SYSSTD40});
        station.sql("INSERT INTO sysfiles_sysstd40 (stdtitl) VALUES ('Miller & Sons')");
        GLO::USRNAME = "STALE";
        GLO::ACCESS = 5;
    }

    void exit_program() {
        keys("Alt+F, X, Return");
        EXPECT_FALSE(running);
        rt_stop_threads();
    }

    const std::string levels = "INSERT INTO sysfiles_syscol40 (prcname) VALUES ('prolst');";
    const std::string user = "INSERT INTO sysfiles_sysusr40 (usrname) VALUES ('ANN');";
    const std::string nameless_user = "INSERT INTO sysfiles_sysusr40 (fullnam) VALUES ('Nobody');";
    const std::filesystem::path ini_file = "config/zam/ZAM10.ini";
};

TEST_F(Start, WithoutBothAccessLevelsAndAUserThereIsNoLogIn) {
    for (const std::string& records : {std::string(), levels, user, levels + nameless_user}) {
        SCOPED_TRACE(records);
        station.sql("DELETE FROM sysfiles_syscol40; DELETE FROM sysfiles_sysusr40;" + records);
        start_program();
        EXPECT_EQ(title(), "Miller & Sons");
        EXPECT_EQ(GLO::USRNAME.text(), "KVX");
        EXPECT_EQ(GLO::ACCESS, 0);
        rt_stop_threads();
    }
}

TEST_F(Start, WithBothWhoeverDoesNotSignInNeverSeesTheFrame) {
    station.sql(levels + nameless_user + user);
    start_program();
    EXPECT_FALSE(visible("Quit"));
    keys("Esc");
    EXPECT_FALSE(running);
    EXPECT_EQ(rt_get_ini("Main", "Width", "ZAM10.ini"), "");
}

TEST_F(Start, AUserFileThatOpensButCannotBeReadNeverMeansNoSecurity) {
    station.sql(levels + user);
    const OpenFiles open{SYSCOL40, SYSUSR40};
    station.sql("DROP TABLE sysfiles_sysusr40");
    start_program();
    EXPECT_THAT(answer("File Access Error"), HasSubstr(SYSUSR40.physical_name()));
    EXPECT_EQ(rt_end_text(), "Disk Error");
    EXPECT_NE(GLO::ACCESS, 0);
}

TEST_F(Start, TheUserWithoutSecurityIsASettingOfTheSystemNotOfTheUser) {
    rt_put_ini("Security", {{"NoSecurityUser", "MINE"}}, "ZAM10.ini");
    start_program();
    EXPECT_EQ(GLO::USRNAME.text(), "KVX");
    rt_stop_threads();

    // As it is written, in the letter case of the log-in, which keeps the case that the user form was given; KVX only
    // where no name is given.
    const auto outcome = in_a_system_of_its_own([] {
        const std::pair<std::string, std::string> files[] = {
            {"[Security]\nNoSecurityUser=BOSS\n", "BOSS"},
            {"[Security]\nNoSecurityUser=boss\n", "boss"},
            {"[Security]\nNoSecurityUser=Élise Boß\n", "Élise Boß"},
            {"[Security]\nNoSecurityUser=ACME\\BOSS\n", "ACME\\BOSS"},
            {"[Security]\nNoSecurityUser=\n", "KVX"},
            {"[Security]\n", "KVX"},
        };
        for (const auto& [file, user] : files) {
            SCOPED_TRACE(file);
            put_system_settings(file);
            ASSERT_EQ(read_system_settings(), std::nullopt);
            ASSERT_TRUE(sign_in());
            EXPECT_EQ(GLO::USRNAME.text(), user);
        }
        std::filesystem::remove(system_ini_file);
        ASSERT_EQ(read_system_settings(), std::nullopt);
        ASSERT_TRUE(sign_in());
        EXPECT_EQ(GLO::USRNAME.text(), "KVX");
    });
    if (outcome) GTEST_SKIP() << *outcome;
}

// The administrator who wrote a name meant somebody, so a name that no user ID can be hands nobody's rights to KVX.
TEST_F(Start, AUserWithoutSecurityWhoCannotBeAUserIDIsRefused) {
    const auto outcome = in_a_system_of_its_own([] {
        const std::string given = "The system's settings cannot be used, as " + std::string(system_ini_file) +
                                  " gives NoSecurityUser in [Security] on line 2 as ";
        const std::pair<std::string, std::string> refused[] = {
            {"ADMINISTRATOR", "ADMINISTRATOR, longer than the 10 characters that a user ID can have."},
            {"BOΣS", "BOΣS, with Σ, which a user ID cannot hold."},
        };
        for (const auto& [name, why] : refused) {
            put_system_settings("[Security]\nNoSecurityUser=" + name + '\n');
            EXPECT_EQ(read_system_settings(), given + why);
            EXPECT_EQ(no_security_user(), "KVX") << "nothing was read";
            // Read without that check, the name is still nobody's.
            ASSERT_EQ(rt_read_system_ini(), std::nullopt);
            EXPECT_EQ(no_security_user(), name);
            EXPECT_FALSE(String(USR::USRNAME.width(), name) == no_security_user());
        }
    });
    if (outcome) GTEST_SKIP() << *outcome;
}

TEST_F(Start, ACommandLineThatCannotBeUsedIsRefusedWithTheUsageBeforeTheSystemsSettingsAreRead) {
    const auto refusal = refusal_to_start({.trouble = "There is no folder \"boks\"."});
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->caption, "Starting ZAM");
    EXPECT_EQ(refusal->text, "There is no folder \"boks\".\n" + usage);
}

TEST_F(Start, ABadIniFileStopsNothing) {
    const Step garble = [&] {
        std::ofstream(ini_file) << "\xFF\xFE[[\n=\n[Security]\nNoSecurityUser=FAR TOO LONG A NAME\n"
                                   "[Main]\nXPosit=9e9\nYPosit=-\nWidth=@Variant(\\0\\0)\nMaximize\n";
    };
    const Step block = [&] {
        std::filesystem::remove(ini_file);
        std::filesystem::create_directory(ini_file);
    };
    for (const Step& spoil : {garble, block}) {
        spoil();
        start_program();
        EXPECT_EQ(GLO::USRNAME.text(), "KVX");
        keys("Alt+F, X, Return");
        EXPECT_FALSE(running);
        EXPECT_FALSE(rt_end_text());
        rt_stop_threads();
    }
}

TEST_F(Start, TheFrameNeverComesBackTooSmallToWorkIn) {
    rt_put_ini("Main", {{"XPosit", "9"}, {"YPosit", "9"}, {"Width", "1"}, {"Height", "1"}}, "ZAM10.ini");
    start_program();
    close_frame();
    EXPECT_GE(rt_get_ini_number("Main", "Width", "ZAM10.ini", 9999), 240);
    EXPECT_GE(rt_get_ini_number("Main", "Height", "ZAM10.ini", 9999), 140);
}

TEST_F(Start, AFrameLeftMaximizedComesBackSoAndGoesBackToItsNormalPlace) {
    rt_put_ini("Main", {{"XPosit", "30"}, {"YPosit", "40"}, {"Width", "300"}, {"Height", "200"}}, "ZAM10.ini");
    start_program();
    const QRect normal = frame().geometry();
    maximize_as_the_desktop_does();
    exit_program();
    EXPECT_THAT(saved_place(), ElementsAre("Yes", "30", "40", "300", "200"));

    start_program();
    EXPECT_TRUE(frame().isMaximized());
    // Having just shown a window that is to come up maximized, the desktop says at first that it is not.
    frame().windowHandle()->setWindowStates(Qt::WindowNoState);
    maximize_as_the_desktop_does();
    exit_program();
    EXPECT_THAT(saved_place(), ElementsAre("Yes", "30", "40", "300", "200"));

    start_program();
    EXPECT_TRUE(frame().isMaximized());
    frame().showNormal();
    settle();
    EXPECT_EQ(frame().geometry(), normal);
}

// What a test takes the desktop for, for as long as it lives.
class DesktopTakenAsPlacingWindows {
public:
    DesktopTakenAsPlacingWindows() { rt_take_desktop_as_placing_windows(true); }
    DesktopTakenAsPlacingWindows(const DesktopTakenAsPlacingWindows&) = delete;
    ~DesktopTakenAsPlacingWindows() { rt_take_desktop_as_placing_windows(std::nullopt); }
};

// As on Wayland, which reports 0, 0 for the frame wherever it is: the place that a start on X saved in the same file
// stays for the next start there.
TEST_F(Start, WhereTheDesktopPlacesTheFrameItselfThePlaceSavedOnXIsKeptAndTheSizeIsSaved) {
    rt_put_ini("Main", {{"XPosit", "30"}, {"YPosit", "40"}, {"Width", "300"}, {"Height", "200"}}, "ZAM10.ini");
    const DesktopTakenAsPlacingWindows wayland;
    start_program();
    frame().setGeometry({QPoint(0, 0), frame().size() + QSize(120, 80)});
    settle();
    exit_program();
    const Texts saved = saved_place();
    EXPECT_THAT(saved, ElementsAre("No", "30", "40", testing::Ne("300"), testing::Ne("200")));
}

// The copy that runs here, as another start finds it from a folder of its own: in a process of its own, while this
// one answers.
class SecondStart : public Start {
protected:
    SecondStart() {
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        std::filesystem::create_directory("books");
        std::filesystem::create_directory_symlink(std::filesystem::current_path(), "the same books");
    }
    ~SecondStart() override {
        std::filesystem::remove_all(runtime);
        previous_runtime ? setenv("XDG_RUNTIME_DIR", previous_runtime->c_str(), 1) : unsetenv("XDG_RUNTIME_DIR");
    }

    // What rt_claim_desktop said there: the folder, whether it is the same, whether it came to the front.
    Texts started_in(const std::string& folder) {
        int written[2];
        if (pipe(written) != 0) throw std::runtime_error("no pipe");
        const pid_t child = fork();
        if (child == 0) {
            close(written[0]);
            const auto running = chdir(folder.c_str()) == 0 ? rt_claim_desktop() : std::nullopt;
            const std::string said = !running ? "claimed"
                                              : running->folder + '|' + "01"[running->in_this_folder] + '|' +
                                                    "01"[running->brought_to_front];
            ssize_t ignored = write(written[1], said.data(), said.size());
            (void)ignored;
            _exit(0);
        }
        close(written[1]);
        std::string said;
        for (int status = 0; waitpid(child, &status, WNOHANG) == 0;) QCoreApplication::processEvents();
        char buffer[4096];
        for (ssize_t got; (got = read(written[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
        close(written[0]);
        Texts parts;
        std::stringstream stream(said);
        for (std::string part; std::getline(stream, part, '|');) parts.push_back(part);
        return parts;
    }

    static std::filesystem::path made_folder() {
        std::string name = std::filesystem::temp_directory_path() / "zam-runtime-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("no runtime folder");
        return name;
    }

    const std::filesystem::path runtime = made_folder();
    const std::optional<std::string> previous_runtime =
        getenv("XDG_RUNTIME_DIR") ? std::optional<std::string>(getenv("XDG_RUNTIME_DIR")) : std::nullopt;
};

TEST_F(SecondStart, InAnotherFolderIsToldWhichIsOpenAndLeavesTheRunningCopyAsItIs) {
    const std::string books = std::filesystem::canonical(".").string();
    ASSERT_EQ(rt_claim_desktop(), std::nullopt);
    start_program();
    frame().showMinimized();
    settle();

    EXPECT_THAT(started_in("books"), ElementsAre(books, "0", "0"));
    EXPECT_TRUE(frame().isMinimized());
    // The same folder, through a link, is no other.
    EXPECT_THAT(started_in("the same books"), ElementsAre(books, "1", "1"));
    EXPECT_FALSE(frame().isMinimized());

    const DesktopTakenAsPlacingWindows wayland;
    EXPECT_THAT(started_in("."), ElementsAre(books, "1", "0")) << "a desktop that lets no program raise itself";
    rt_stop_threads();
}

// A copy that answers with what is no folder is taken to have said nothing: what it says is shown, never used.
TEST_F(SecondStart, AnAnswerThatIsNoFolderIsNotTakenForOne) {
    ASSERT_EQ(rt_claim_desktop(), std::nullopt);
    // Its socket, taken over by a stand-in that answers as it is told, while this process holds the lock.
    std::string socket_path;
    for (const auto& entry : std::filesystem::directory_iterator(runtime)) {
        if (entry.is_socket()) socket_path = entry.path();
    }
    ASSERT_FALSE(socket_path.empty());
    std::filesystem::remove(socket_path);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    socket_path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);

    const std::string books = std::filesystem::canonical(".").string();
    const std::string answers[] = {
        "books\n",                            // no full path
        books,                                // no end of line
        books + "\x1b]0;hello\x07\n",         // what a terminal would act on
        books + "\n" + books + "\n",          // more than a line
        "/" + std::string(5000, 'x') + "\n",  // longer than any path
    };
    for (const std::string& answer : answers) {
        SCOPED_TRACE(testing::PrintToString(answer.substr(0, 60)));
        std::thread stand_in([&] {
            const int visitor = accept(listener, nullptr, nullptr);
            char heard[4096];
            while (read(visitor, heard, sizeof heard) > 0) {
            }
            ssize_t ignored = write(visitor, answer.data(), answer.size());
            (void)ignored;
            close(visitor);
        });
        EXPECT_THAT(started_in("books"), ElementsAre("", "0", "0"));
        stand_in.join();
    }
    close(listener);
}

}  // namespace
}  // namespace zam::test
