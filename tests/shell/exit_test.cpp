/*
 * Checks what ends the running program and what keeps it going: the menu, the bar, the frame's
 * close box and a signal. The fixture starts the program, a test tries to leave it, and `running`
 * turns false once PROGBODY returns. What the forms saved is read straight from the table.
 */
#include <csignal>

#include "runtime/windows/application.h"
#include "tests/shell/program.h"

namespace zam::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Exit : public Program {
protected:
    Exit() { start_program(); }

    Row saved() { return station.column("SELECT prodesc FROM genfiles_genprohd"); }
};

TEST_F(Exit, OnlyOkEndsTheProgram) {
    menu({"File", "Exit"});
    press("Cancel");
    press("Quit");
    click_close_box();
    EXPECT_TRUE(running);

    press("Quit");
    press("OK");
    EXPECT_FALSE(running);
    EXPECT_NE(rt_get_ini("Main", "Width", "ZAM10.ini"), "");
}

TEST_F(Exit, AChangedFormThatStaysOpenKeepsTheProgramRunning) {
    type_a_profit_center();
    const Step by_menu = [&] { menu({"File", "Exit"}), press("OK"); };
    const Step by_bar = [&] { press("Quit"), press("OK"); };
    for (const Step& leave : {by_menu, by_bar, Step([&] { close_frame(); })}) {
        leave();
        answer("Update Cancelled", "Cancel");
        EXPECT_TRUE(running);
        EXPECT_EQ(value("Description"), "North");
        EXPECT_TRUE(visible("Quit"));
    }

    close_frame();
    answer("Update Cancelled", "Yes");
    EXPECT_THAT(saved(), ElementsAre("North"));
    EXPECT_FALSE(running);
}

// Both forms hold the code N. The one in front, with "North too", is saved first, so the other
// meets a duplicate key and stays open with "North". Answering No then lets the program end
// without it.
TEST_F(Exit, EveryChangedFormIsAskedAndOneThatCannotBeSavedStays) {
    type_a_profit_center();
    type_a_profit_center();
    type(" too");
    close_frame();
    answer("Update Cancelled", "Yes");
    answer("Update Cancelled", "Yes");
    answer("Duplicate Key Error");
    EXPECT_TRUE(running);
    EXPECT_EQ(value("Description"), "North");

    close_frame();
    answer("Update Cancelled", "No");
    EXPECT_THAT(saved(), ElementsAre("North too"));
    EXPECT_FALSE(running);
}

// A shutdown, a log-out or a closed terminal ends it as Exit does, without a question: the frame keeps its place, and
// what a form had not saved is not saved.
TEST_F(Exit, ASignalEndsItWithoutAsking) {
    // Has to be in place before the signal is raised, as SIGTERM by default kills the whole test
    // process.
    const EndingOnSignals ending;
    type_a_profit_center();
    menu({"File", "Exit"});
    std::raise(SIGTERM);
    settle();
    EXPECT_FALSE(running);
    EXPECT_THAT(saved(), IsEmpty());
    EXPECT_NE(rt_get_ini("Main", "Width", "ZAM10.ini"), "");
}

}  // namespace
}  // namespace zam::test
