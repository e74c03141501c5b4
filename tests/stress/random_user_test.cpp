// Somebody who presses anything, types junk, and opens and closes windows in any order.
#include <iostream>

#include "shell/work_areas.h"
#include "tests/screen/screen.h"
#include "tests/support/stress.h"

namespace zam::test {
namespace {

// A key that is listed more than once is pressed more often: Tab has three of the 40 places, Esc
// has one.
const Texts key_names = {"Tab",    "Tab",   "Tab",         "Shift+Tab", "Return",    "Return", "Esc",    "Ins",
                         "Ins",    "Del",   "Ctrl+Return", "Up",        "Down",      "Left",   "Right",  "PgUp",
                         "PgDown", "Home",  "End",         "Space",     "Backspace", "F1",     "F2",     "F2",
                         "F6",     "F8",    "F10",         "Ctrl+Tab",  "Ctrl+F4",   "Ctrl+A", "Ctrl+X", "Ctrl+V",
                         "Ctrl+Z", "Alt+C", "Alt+D",       "Alt+E",     "Alt+H",     "Alt+P",  "Alt+S",  "Alt+W"};
const Texts codes = {"1", "2", "7", "100", "A", "b", "C1"};
const Texts junk = {"-3.505",
                    "99999999999999",
                    "2/30/26",
                    "1/5/38",
                    "14:00",
                    " ",
                    "é€",
                    "Ж",
                    "'; DROP TABLE x; --",
                    "<b>&%1[*]",
                    "A rather long text that fits into hardly any of the entries"};

// One session runs from start_program through many calls of act to end_program. All choices come
// from the same dice, so one draw more or less anywhere changes everything that follows it.
class RandomUser : public AtTheScreen {
protected:
    void start_program() {
        // Nobody knows the passwords that were typed, so mostly the log-in is turned off again.
        if (!dice.one_in(4) && has_table("sysfiles_sysusr40")) station.sql("DELETE FROM sysfiles_sysusr40");
        start(PROGBODY);
    }

    bool running() const { return response() == Response::none; }
    bool has_table(const std::string& name) {
        // Asked before a table is used, since a statement on a missing table makes the station
        // throw.
        return !station.query("SELECT 1 FROM sqlite_schema WHERE name = '" + name + "'").empty();
    }

    // Answers No to every question. Some window would have to hang for this to take long.
    void end_program() {
        // Presses No where there is such a button, and otherwise takes turns between Esc on even
        // tries and closing the frame on odd ones. A try that throws still counts, so the loop
        // ends after 200 at the latest.
        for (int tries = 0; running(); ++tries) {
            ASSERT_LT(tries, 200) << "stuck in " << title();
            try {
                std::ranges::count(buttons(), "No") ? press("No") : tries % 2 ? close_frame() : keys("Esc");
            } catch (const std::runtime_error&) {
            }
        }
    }

    // Takes one random step. It may throw std::runtime_error when the thing it reaches for is not
    // there, which the caller must expect.
    void act() {
        if (titles().empty() && buttons().size() > 10) return start_some_work();
        // The limits below add up, so each step's share is the distance from the limit before:
        // junk has 57 to 61, or 5 in 100. A step whose condition fails falls through to a later
        // one: 89 with no window open goes on to click_close_box.
        const int what = dice.below(100);
        if (what < 25) return keys(dice.one_of(key_names));
        if (what < 50) return press_some_button();
        if (what < 57) return type(dice.one_of(codes)), keys("Tab");
        if (what < 62) return type(dice.one_of(junk));
        // A window that shows Insert is asked for a new record; in others the empty entries are
        // filled in.
        if (what < 82) return visible("Insert") ? keys("Ins") : fill_form();
        if (what < 86) return dice.one_in(2) ? click_row(dice.below(4)) : double_click_row(dice.below(4));
        // From -2 to 2, so the wheel turns either way or not at all.
        if (what < 87) return turn_wheel(dice.below(5) - 2);
        if (what < 88) return resize(100 + dice.below(700), 100 + dice.below(500));
        if (what < 91 && !titles().empty()) return switch_to(dice.one_of(titles()));
        if (what < 93 || titles().size() > 8) return click_close_box();
        // What is left is 93 to 97 for new work and 98 and 99 for the menus.
        what < 98 ? start_some_work() : wander_through_the_menus();
    }

    void press_some_button() {
        if (const Texts names = buttons(); !names.empty()) press(dice.one_of(names));
    }

    // Without this, few forms would ever get past their required entries.
    void fill_form() {
        for (const std::string& name : entries()) {
            // Entries that already hold something are left alone. The first empty one is filled
            // without a draw if it heads the form, the others two times in three.
            if (value(name).empty() && (name == entries().front() || !dice.one_in(3))) fill(name, something_for(name));
        }
        if (!dice.one_in(3)) keys("Return");
    }

    std::string something_for(const std::string& entry) {
        for (const char* word : {"Date", "Hired", "Term", "Need", "Period", "From", "To"}) {
            if (entry.find(word) != std::string::npos) return "1/5/26";
        }
        // Half of the numbers are from 0 to 3, so the same ones come up again and again, and the
        // rest are from 0 to 99.
        return std::to_string(dice.below(dice.one_in(2) ? 4 : 100));
    }

    void start_some_work() {
        // The texts carry & marks, which are taken out of a copy before the menu items are looked
        // up by name.
        const auto plain = [](std::string text) { return std::erase(text, '&'), text; };
        const WorkArea area = dice.one_of(work_areas());
        const Task task = dice.one_of(area.tasks);
        // Draws again for such a task, but lets about one in 20 through.
        if (task.procedure == UNAVAL && !dice.one_in(20)) return start_some_work();
        if (!task.text.empty()) menu({"File", plain(area.text), plain(task.text)});
    }

    void wander_through_the_menus() {
        keys("F10");
        for (int i = dice.below(4); i > 0; --i) keys("Right");
        for (int i = dice.below(12); i > 0; --i) keys("Down");
        keys("Return");
    }

    Dice dice;
};

TEST_F(RandomUser, CannotCrashTheProgramOrHarmTheData) {
    // The turns left are counted across sessions: 1,500 make at least two, as one session ends
    // after 1,000 turns or when the program stops running.
    for (int left = rounds(1'500, 25'000); left > 0;) {
        start_program();
        for (int turn = 0; turn < 1'000 && left > 0 && running(); ++turn, --left) {
            try {
                act();
            } catch (const std::runtime_error&) {
                // What they reached for was not there.
            }
            // Checked after a turn that was cut short by an exception too.
            ASSERT_EQ(rt_end_text(), std::nullopt);
            // The program is waiting, so it must hold no lock.
            station.lock_out_everybody();
            // Had the program kept a lock, the statement above would have waited out the station's
            // ten seconds and thrown. That happens outside the try block, so it fails the test.
            station.unlock();
        }
        // An ASSERT in a helper leaves only the helper, so the failure has to be passed on here.
        // The threads are stopped and the events settled before the checks, which look at what
        // remains after the program.
        ASSERT_NO_FATAL_FAILURE(end_program());
        rt_stop_threads();
        settle();
        ASSERT_EQ(title(), "");
        for (const File* file : rt_files()) ASSERT_EQ(file->USED, 0) << file->label();
    }
    EXPECT_EQ(station.value("PRAGMA integrity_check"), "ok");
    // The table is there only if the random user got as far as a window that needs it.
    if (has_table("recfiles_recgapwk")) {
        EXPECT_THAT(station.query(
                        "SELECT * FROM recfiles_recgapwk WHERE recnumb NOT IN (SELECT recnumb FROM ckbfiles_rectrxwk)"),
                    testing::IsEmpty())
            << "distribution lines without an invoice";
    }

    // SQLite keeps the highest number given out per AUTOINCREMENT table here, so records that were
    // deleted again are counted too.
    std::cout << station.value("SELECT sum(seq) || ' records were added to ' || count(*) FROM sqlite_sequence")
              << " files\n";
}

}  // namespace
}  // namespace zam::test
