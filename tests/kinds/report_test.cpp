#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "tests/kinds/shop.h"
#include "tests/support/held_printer.h"

namespace zam::test {
namespace {

namespace fs = std::filesystem;

class Reporting : public Shop {
protected:
    Reporting() { stock_up(100); }

    // With an action, the person or the world interferes after the 45th line, on the second page.
    void print(const Step& action = {}) {
        total = 0;
        listing.after_line = [=, this] {
            total += items.price;
            if (items.price == 45 && action) interrupt(action);
        };
        open([this] { report(listing); });
    }

    // Of the first three pages, as the listing prints them.
    static Texts expected_pages() {
        Texts pages;
        const Texts makers = {" Alder", " Birch", ""};
        for (int page = 0, line = 0; page < 3; ++page) {
            std::string expected = "Page " + std::to_string(page + 1);
            while (line < std::min(40 * (page + 1), 100)) {
                ++line;
                expected += ' ' + Picture("n_4").format(line) + makers[line % 3];
            }
            pages.push_back(expected + " Total " + std::to_string(line * (line + 1) / 2) + ".00");
        }
        return pages;
    }

    static Texts files() {
        Texts names;
        std::error_code no_folder;
        for (const auto& file : fs::directory_iterator("reports", no_folder)) names.push_back(file.path().filename());
        return names;
    }

    void expect_nothing_printed() {
        EXPECT_THAT(titles(), IsEmpty());
        EXPECT_EQ(response(), Response::cancelled);
        EXPECT_THAT(files(), IsEmpty());
    }

    Real total;
    Listing listing{
        .title = "All Items",
        .records = RecordSet(items.by_code),
        .look_ups = {{items.maker, makers.by_code}},
        .lines_per_tick = 1,
        .layout = {.header = {{500, 500, 7500, 500}, {printed("Page").at(0), page_number("n3").at(500)}},
                   .body = {500, 1000, 7500, 8000},
                   .detail = {200, {printed(items.code, "s4").at(0), printed(makers.name, "s20").at(1000)}},
                   .footer = {{500, 9500, 7500, 500}, {printed("Total").at(0), printed(total, "n8.2").at(1000)}}}};
};

TEST_F(Reporting, EveryLineIsOnItsPageWithTheTotalSoFar) {
    print();
    EXPECT_EQ(saved_report(), expected_pages());
    EXPECT_EQ(response(), Response::completed);
}

TEST_F(Reporting, AFullPageIsNotFollowedByAnEmptyOneAndNoFileIsReplaced) {
    stock_up(40);
    for (int copy = 0; copy < 3; ++copy) {
        print();
        EXPECT_EQ(saved_report().size(), 1u);
    }
    EXPECT_THAT(files(), testing::AllOf(testing::SizeIs(3), testing::Each(testing::EndsWith(".pdf"))));
}

TEST_F(Reporting, NoRecordsMakeNoReport) {
    station.sql("DELETE FROM shop_items");
    print();
    expect_nothing_printed();
}

TEST_F(Reporting, ClosingTheProgressWindowInAnyWayLeavesNothing) {
    const Step ways[] = {[this] { press("Cancel"); }, [this] { keys("Esc"); }, [this] { keys("Return"); },
                         [this] { click_close_box(); }, [this] { close_frame(); }};
    for (const Step& way : ways) {
        SCOPED_TRACE(&way - ways);
        print([&] {
            EXPECT_THAT(texts(), Contains("46.0% Completed"));
            way();
        });
        expect_nothing_printed();
    }
}

TEST_F(Reporting, OtherStationsAndWindowsWorkOnBetweenItsTicks) {
    print([this] {
        station.sql("INSERT INTO shop_items (code, price) VALUES ('0101', 0.5)");
        rt_start_thread([] { RecordSet(items.by_name).last(); });
    });
    EXPECT_THAT(saved_report().back(), testing::EndsWith("0101 Total 5050.50"));
}

// The pace clock, which here moves only as each line takes its time.
class DrivenClock {
public:
    explicit DrivenClock(std::chrono::microseconds line_takes) : line_takes_(line_takes) {
        rt_drive_pace_clock([this] { return now_; });
    }
    DrivenClock(const DrivenClock&) = delete;
    ~DrivenClock() { rt_drive_pace_clock({}); }

    void take_a_line() { now_ += line_takes_; }

private:
    std::chrono::microseconds line_takes_;
    PaceClock::time_point now_ = PaceClock::now();
};

// As a screen reader does, which asks one thing at a time and waits for each answer.
TEST_F(Reporting, WhatTheDesktopAsksDuringALongTickIsAnsweredWithinIt) {
    listing.lines_per_tick = 10'000;
    DrivenClock clock(std::chrono::milliseconds(1));
    int line = 0;
    int asked_at = 0;
    int answered_at = 0;
    listing.before_line = [&] {
        if (++line == 4) interrupt([&] { answered_at = line; }), asked_at = line;
        clock.take_a_line();
    };
    print([this] { press("Cancel"); });
    // Within the 10 ms of a turn at the quiet pace.
    EXPECT_GE(answered_at, asked_at);
    EXPECT_LE(answered_at, asked_at + 10);
    expect_nothing_printed();
}

// Cancel is seen between ticks, so a tick that went on for longer than 20 ms would keep the user waiting. Pressed
// during the first line, it is seen at the end of the first tick.
TEST_F(Reporting, EachTickEndsWithin20Milliseconds) {
    listing.lines_per_tick = 10'000;
    constexpr auto line_takes = std::chrono::milliseconds(4);
    DrivenClock clock(line_takes);
    int line = 0;
    listing.before_line = [&] {
        if (++line == 1) interrupt([this] { press("Cancel"); });
        clock.take_a_line();
    };
    print();
    expect_nothing_printed();
    EXPECT_EQ(line, std::chrono::milliseconds(20) / line_takes);
}

QWindow* shown_window() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible()) return window;
    }
    throw std::logic_error("no window is shown");
}

// As the window system hands a key in, without the events that QTest::keyClick() goes on to handle.
void hand_in_a_key() { qt_handleKeyEvent(shown_window(), QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier); }

// Only the desktop and the user bring on the quick pace: the program's own posted steps, timers and repaints do not.
TEST_F(Reporting, ALongTickLetsOthersInOftenOnlyWhileTheDesktopOrTheUserHasSomethingToSay) {
    stock_up(300);
    listing.lines_per_tick = 10'000;
    for (const bool typing : {false, true}) {
        SCOPED_TRACE(typing ? "typing" : "quiet");
        DrivenClock clock(std::chrono::microseconds(500));
        int line = 0;
        int turns = 0;
        bool over = false;
        std::function<void()> meanwhile = [&] {
            if (over) return;
            ++turns;
            if (typing) hand_in_a_key();
            interrupt(meanwhile);
        };
        listing.before_line = [&] {
            if (++line == 4) interrupt(meanwhile);
            if (line == 204) over = true, interrupt([this] { press("Cancel"); });
            clock.take_a_line();
        };
        print();
        expect_nothing_printed();
        if (typing) {
            // Once a line, from the first key on, which comes at the first turn of the quiet pace: 10 ms in.
            EXPECT_GE(turns, 200 - 10 / 0.5);
        } else {
            // Once in each 10 ms of the 100 ms that the lines took, and between the ticks.
            EXPECT_LE(turns, 100 / 10 + 100 / 20 + 2);
        }
    }
}

// A key that the event loop hands in while the report waits for its next tick brings the quick pace on in that tick.
TEST_F(Reporting, AKeyBetweenTicksIsHeardToo) {
    listing.lines_per_tick = 10'000;
    constexpr auto line_takes = std::chrono::microseconds(500);
    constexpr int lines_per_tick = std::chrono::milliseconds(20) / line_takes;
    DrivenClock clock(line_takes);
    int line = 0;
    int turns = 0;
    std::function<void()> meanwhile = [&] {
        if (line < lines_per_tick + 11) ++turns, interrupt(meanwhile);
    };
    listing.before_line = [&] {
        ++line;
        // After the tick's last turn at the quiet pace, a millisecond before its end.
        if (line == lines_per_tick - 2) interrupt(hand_in_a_key);
        if (line == lines_per_tick + 1) turns = 0, interrupt(meanwhile);
        if (line == lines_per_tick + 12) interrupt([this] { press("Cancel"); });
        clock.take_a_line();
    };
    print();
    expect_nothing_printed();
    // Once a line for the first 5 ms of the next tick, where the quiet pace would have let others in once at most.
    EXPECT_GE(turns, 8);
}

// Until the thread of the system running it has used `time` of the processor more.
void keep_the_processor_busy(std::chrono::nanoseconds time) {
    for (const auto until = rt_processor_time() + time; rt_processor_time() < until;) {
    }
}

// What a step of the desktop's takes while the report lets it in is the turns'; what a line takes is the lines'.
TEST_F(Reporting, ItsCostsTellItsLinesFromItsTurns) {
    using std::chrono::milliseconds;
    listing.lines_per_tick = 10'000;
    const auto costs_keeping_busy = [this](milliseconds in_a_turn, milliseconds in_a_line) {
        DrivenClock clock(milliseconds(1));
        int line = 0;
        listing.before_line = [&] {
            if (++line == 4) interrupt([=] { keep_the_processor_busy(in_a_turn); });
            if (line == 50) keep_the_processor_busy(in_a_line);
            clock.take_a_line();
        };
        print();
        EXPECT_EQ(line, 100);
        return last_report_costs;
    };
    costs_keeping_busy(milliseconds(0), milliseconds(0));  // so that the fonts are there for both that count
    const ReportCosts plain = costs_keeping_busy(milliseconds(0), milliseconds(0));
    const ReportCosts busy = costs_keeping_busy(milliseconds(200), milliseconds(100));
    // Give or take what the rest of the turns' work varies by, which is little, and the lines', which is more.
    EXPECT_GT(busy.turns - plain.turns, milliseconds(175));
    EXPECT_LT(busy.turns - plain.turns, milliseconds(225));
    EXPECT_GT(busy.lines - plain.lines, milliseconds(50));
    EXPECT_LT(busy.lines - plain.lines, milliseconds(200));
    // 10 ms into each of the five ticks of 20 ms that the 100 lines took.
    EXPECT_EQ(plain.turns_taken, 5);
    // Nothing counts as turns once others are no longer let in.
    report_pace.lets_others_in = false;
    const ReportCosts waiting = costs_keeping_busy(milliseconds(100), milliseconds(0));
    report_pace = {};
    EXPECT_EQ(waiting.turns, milliseconds(0));
    EXPECT_EQ(waiting.turns_taken, 0);
}

TEST_F(Reporting, AReadErrorIsNotTheEndOfTheFile) {
    print([this] { break_reading(); });
    EXPECT_THAT(answer("File Load Error"), HasSubstr("could not be read"));
    expect_nothing_printed();
}

TEST_F(Reporting, WhatCannotBePrintedOrSavedIsSaidSo) {
    choose_printer("no-such-printer");
    print();
    EXPECT_THAT(answer("Report Error"), HasSubstr("no-such-printer"));
    expect_nothing_printed();
    choose_printer("");

    std::ofstream("reports") << "in the way";
    print();
    EXPECT_THAT(answer("Report Error"), HasSubstr("could not be saved"));
    expect_nothing_printed();
    fs::remove("reports");

    // As a full disk would, this lets the file be begun but not ended.
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{2000, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    print();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(answer("Report Error"),
                HasSubstr("could not be saved in " + fs::absolute("reports").string() + ": " + std::strerror(EFBIG)));
    expect_nothing_printed();
}

// The document of a print job is spooled in the temporary folder, which here is the data set's own.
class Printing : public Reporting {
protected:
    Printing() {
        fs::create_directory("spool");
        setenv("TMPDIR", fs::absolute("spool").c_str(), 1);
        choose_printer(HeldPrinter::name);
    }
    ~Printing() override { unsetenv("TMPDIR"); }

    // Written so far: each page has an object of the type, and the tree of them one of "Pages".
    static int pages_in(const fs::path& document) {
        std::ifstream file(document);
        const std::string written{std::istreambuf_iterator<char>(file), {}};
        const std::string type = "/Type /Page";
        int pages = 0;
        for (auto at = written.find(type); at != std::string::npos; at = written.find(type, at + 1)) {
            pages += written.compare(at + type.size(), 1, "s") != 0;
        }
        return pages;
    }

    static std::vector<fs::path> spooled() {
        std::vector<fs::path> documents;
        for (const auto& file : fs::directory_iterator("spool")) {
            if (file.is_regular_file()) documents.push_back(file.path());
        }
        return documents;
    }
};

TEST_F(Printing, EachPageIsSpooledAsItComesAndTheJobGoesOutOnlyWhenWhole) {
    const HeldPrinter printer;
    int pages_then = 0;
    print([&] {
        // The second page has begun, so the first is out.
        ASSERT_EQ(spooled().size(), 1u);
        pages_then = pages_in(spooled().front());
        EXPECT_THAT(printer.jobs(), IsEmpty());
        press("Cancel");
    });
    EXPECT_EQ(pages_then, 1);
    expect_nothing_printed();
    EXPECT_THAT(printer.jobs(), IsEmpty());
    EXPECT_THAT(spooled(), IsEmpty());

    print();
    EXPECT_EQ(response(), Response::completed);
    EXPECT_THAT(titles(), IsEmpty());
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_EQ(pages_of(printer.jobs().front()), expected_pages());
    EXPECT_THAT(spooled(), IsEmpty());
    EXPECT_THAT(files(), IsEmpty());
}

TEST_F(Printing, WhatIsSpooledIsForItsUsersEyesOnly) {
    const HeldPrinter printer;
    for (const mode_t umask_then : {0, 022, 0277}) {
        SCOPED_TRACE(umask_then);
        const mode_t usual = umask(umask_then);
        fs::perms spooled_as{};
        print([&] {
            ASSERT_EQ(spooled().size(), 1u);
            spooled_as = fs::status(spooled().front()).permissions();
            press("Cancel");
        });
        umask(usual);
        EXPECT_EQ(spooled_as, fs::perms::owner_read | fs::perms::owner_write);
        expect_nothing_printed();
    }
}

// So that one that a killed program leaves behind says whose it is.
TEST_F(Printing, WhatIsSpooledIsNamedForTheProgramAndTheJob) {
    const HeldPrinter printer;
    Texts names;
    for (int job = 0; job < 2; ++job) {
        print([&] {
            ASSERT_EQ(spooled().size(), 1u);
            names.push_back(spooled().front().filename());
            press("Cancel");
        });
        expect_nothing_printed();
    }
    ASSERT_EQ(names.size(), 2u);
    EXPECT_THAT(names, testing::Each(testing::MatchesRegex("zam-print-[0-9a-f]{32}\\.pdf")));
    EXPECT_NE(names[0], names[1]);
}

TEST_F(Printing, AMissingTemporaryFolderIsSaidSoByItsName) {
    const HeldPrinter printer;
    fs::create_directory_symlink(fs::absolute("gone"), "nowhere");
    for (const fs::path& folder : {fs::absolute("gone"), fs::absolute("nowhere")}) {
        setenv("TMPDIR", folder.c_str(), 1);
        print();
        EXPECT_THAT(answer("Report Error"), HasSubstr("The temporary folder " + folder.string() + " is missing"));
        expect_nothing_printed();
        EXPECT_FALSE(fs::exists("gone"));
    }
    EXPECT_THAT(printer.jobs(), IsEmpty());
}

TEST_F(Printing, WhatThePrinterCannotTakeIsSaidSo) {
    {
        const HeldPrinter refusing(false);
        print();
        EXPECT_THAT(answer("Report Error"), HasSubstr("The printer Held did not take the job"));
        expect_nothing_printed();
        EXPECT_THAT(refusing.jobs(), IsEmpty());
        EXPECT_THAT(spooled(), IsEmpty());
    }

    const HeldPrinter printer;
    std::ofstream("in the way") << "a file";
    setenv("TMPDIR", fs::absolute("in the way").c_str(), 1);
    print();
    EXPECT_THAT(answer("Report Error"), HasSubstr("could not be spooled in " + fs::absolute("in the way").string()));
    expect_nothing_printed();
    EXPECT_THAT(printer.jobs(), IsEmpty());
}

}  // namespace
}  // namespace zam::test
