#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QWindow>
#include <fstream>
#include <iostream>
#include <sstream>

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

TEST_F(Start, SettingsOfTheSystemThatCannotBeUsedAreSaidAndEndTheProgram) {
    const std::string trouble = "The system's settings cannot be used, as /etc/xdg/zam is a link.";
    const StandardError errors;
    start([&] { refuse_to_start(trouble); });
    const std::string said = trouble + " Nobody can sign in until an administrator puts that right.";
    EXPECT_EQ(errors.text(), said + "\n") << "before the window is answered";
    EXPECT_EQ(answer("System Settings"), said);
    EXPECT_EQ(rt_end_text(), said);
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

}  // namespace
}  // namespace zam::test
