#include <QLoggingCategory>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "runtime/windows/application.h"
#include "tests/kinds/shop.h"

namespace zam::test {
namespace {

namespace fs = std::filesystem;

// A shutdown, a log-out, a closed terminal or Ctrl+C, each as the system delivers it.
class Ending : public Shop, public testing::WithParamInterface<int> {
protected:
    Ending() { hear(SIG_DFL); }
    ~Ending() override { std::signal(GetParam(), SIG_DFL); }

    // As the program hears the signal when it was started with this handling of it.
    void hear(void (*handling)(int)) {
        ending.reset();
        std::signal(GetParam(), handling);
        ending.emplace();
    }
    void ring() { std::raise(GetParam()); }

    static Texts reports() {
        Texts names;
        std::error_code no_folder;
        for (const auto& file : fs::directory_iterator("reports", no_folder)) names.push_back(file.path().filename());
        return names;
    }

    std::optional<EndingOnSignals> ending;
};

INSTANTIATE_TEST_SUITE_P(Signals, Ending, testing::Values(SIGTERM, SIGHUP, SIGINT));

TEST_P(Ending, AReportUnderWayIsCancelledAndLeavesNoFile) {
    stock_up(100);
    int lines = 0;
    const Listing listing{
        .title = "All Items",
        .records = RecordSet(items.by_code),
        .lines_per_tick = 1,
        .layout = {.body = {500, 1000, 7500, 8000}, .detail = {200, {printed(items.code, "s4")}}},
        .after_line = [&] { ++lines == 3 ? ring() : void(); },
    };
    open([&] { report(listing); });
    EXPECT_LT(lines, 100);
    EXPECT_EQ(response(), Response::cancelled);
    EXPECT_THAT(reports(), IsEmpty());
    EXPECT_THAT(titles(), IsEmpty());
    EXPECT_EQ(title(), "");
}

// Its place is kept, as when it closes on any other way out.
TEST_P(Ending, AChangedFormClosesUnsavedWithoutAsking) {
    open_form();
    fill("Name", "Rip saw");
    ring();
    settle();
    EXPECT_EQ(title(), "");
    EXPECT_EQ(response(), Response::cancelled);
    EXPECT_THAT(stored("name"), Not(Contains("Rip saw")));
    EXPECT_NE(rt_get_ini("item", "Width", "ZAM10.ini"), "");
}

TEST_P(Ending, AQuestionOnTheScreenIsLeftUnansweredAndNothingIsSaved) {
    open_form();
    fill("Name", "Rip saw");
    keys("Esc");
    ASSERT_EQ(title(), "Update Cancelled");
    ring();
    settle();
    EXPECT_EQ(title(), "");
    EXPECT_THAT(stored("name"), Not(Contains("Rip saw")));
}

// A log-out may send two, and the second may come once the event loop has ended, on the program's way out.
TEST_P(Ending, SignalsAfterTheEventLoopHasEndedChangeNothing) {
    ending.reset();
    EXPECT_EXIT((ring(), ring(), std::_Exit(0)), testing::ExitedWithCode(0), "");
}

// One that comes in the first moments of a start, before the event loop runs, is heard once it runs.
TEST_P(Ending, ASignalThatNobodyListensForYetEndsTheProgramOnceSomebodyDoes) {
    open_form();
    ending.reset();
    ring();
    settle();
    ASSERT_EQ(title(), "Change Item  (0100)");
    ending.emplace();
    settle();
    EXPECT_EQ(title(), "");
    EXPECT_EQ(response(), Response::cancelled);
    EXPECT_NE(rt_get_ini("item", "Width", "ZAM10.ini"), "");
}

// As the file that is started holds them back, while the program's libraries load.
TEST_P(Ending, ASignalHeldBackUntilTheProgramListensIsHeardThen) {
    open_form();
    ending.reset();
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, GetParam());
    sigprocmask(SIG_BLOCK, &held, nullptr);
    ring();
    ending.emplace();
    settle();
    sigset_t still_held;
    sigprocmask(SIG_UNBLOCK, &held, &still_held);
    EXPECT_FALSE(sigismember(&still_held, GetParam()));
    EXPECT_EQ(title(), "");
    EXPECT_EQ(response(), Response::cancelled);
}

TEST_P(Ending, AFileThatAnotherStationHoldsIsGivenUpAndTheRestEndsAsAsked) {
    create({GENPROHD});
    open_list();
    station.lock_out_everybody();
    start([] { const OpenFiles files{GENPROHD}; });
    ASSERT_EQ(title(), "File In Use");
    ring();
    settle();
    station.unlock();
    EXPECT_EQ(rt_end_text(), std::nullopt);
    EXPECT_THAT(titles(), IsEmpty());
    EXPECT_NE(rt_get_ini("items", "Width", "ZAM10.ini"), "");
}

// Under nohup, or as a shell's background job.
TEST_P(Ending, ASignalThatTheProgramWasStartedToIgnoreChangesNothing) {
    hear(SIG_IGN);
    open_form();
    fill("Name", "Rip saw");
    ring();
    settle();
    EXPECT_EQ(value("Name"), "Rip saw");
    keys("Return");
    EXPECT_THAT(stored("name"), Contains("Rip saw"));
}

// As when a remote session drops, the X server stops or the Wayland desktop does: the toolkit says so, and would then
// end the process under the windows.
class LossOfTheDisplay : public Shop, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Toolkit, LossOfTheDisplay,
                         testing::Values("The X11 connection broke (error 1). Did the X11 server die?",
                                         "The Wayland connection broke. Did the Wayland compositor die?"));

TEST_P(LossOfTheDisplay, EndsTheProgramAsASignalDoesAndSaysSo) {
    open_form();
    fill("Name", "Rip saw");
    const auto lose_display = [this] {
        QLoggingCategory::defaultCategory()->setEnabled(QtWarningMsg, true);
        interrupt([] { qWarning("%s", GetParam()); });
        settle();
    };
    EXPECT_EXIT(lose_display(), testing::ExitedWithCode(display_lost_status), "The display went away");
    EXPECT_THAT(stored("name"), Not(Contains("Rip saw")));
    EXPECT_NE(rt_get_ini("item", "Width", "ZAM10.ini"), "");
}

}  // namespace
}  // namespace zam::test
