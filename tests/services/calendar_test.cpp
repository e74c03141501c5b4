/*
 * Opens the calendar on a date, moves the highlight by keys, buttons or double clicks, and
 * compares the date that SMC returns when its window closes. The calendar remembers the day it was
 * on, so a short month in between does not lose it. Dates are the integers of rt_date, with 0 for
 * no date.
 */
#include "tests/screen/screen.h"

namespace zam::test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class Calendar : public AtTheScreen {
protected:
    void open_on(int date) {
        // The date is captured by value because the procedure outlives this call: it waits in its
        // window, and result is set when that closes.
        open([=, this] { result = SMC(date); });
    }

    // Starts at a value that differs from 0, which a cancelled calendar may give back.
    int result = -1;
};

TEST_F(Calendar, KeysMoveAcrossTheEdgesOfMonthsAndYears) {
    // Up and Down move a week, but Down past the month's end turns the page instead: from December
    // 28 it gives January 28, not January 4. Up from December 2 does go back seven days, to
    // November 25. From January 30, two Downs give February 27 and then March 30, as the 30 is
    // remembered. At the first and last dates the keys have no effect.
    const struct {
        int from;
        std::string keys;
        int to;
    } cases[] = {
        {rt_date(12, 31, 1994), "Right", rt_date(1, 1, 1995)},
        {rt_date(3, 1, 1996), "Left", rt_date(2, 29, 1996)},
        {rt_date(12, 2, 1994), "Up", rt_date(11, 25, 1994)},
        {rt_date(12, 24, 1994), "Down", rt_date(12, 31, 1994)},
        {rt_date(12, 28, 1994), "Down", rt_date(1, 28, 1995)},
        {rt_date(1, 30, 2025), "Down", rt_date(2, 27, 2025)},
        {rt_date(1, 30, 2025), "Down, Down", rt_date(3, 30, 2025)},
        {rt_date(12, 18, 1994), "Home", rt_date(12, 1, 1994)},
        {rt_date(2, 10, 1900), "End", rt_date(2, 28, 1900)},
        {rt_date(1, 15, 1995), "PgUp", rt_date(12, 15, 1994)},
        {rt_date(1, 31, 1995), "Alt+N", rt_date(2, 28, 1995)},
        {rt_date(1, 31, 1995), "PgDown, PgDown", rt_date(3, 31, 1995)},
        {rt_date(1, 1, 1801), "Up, PgUp", rt_date(1, 1, 1801)},
        {rt_date(12, 31, 9999), "Down, PgDown", rt_date(12, 31, 9999)},
    };
    for (const auto& each : cases) {
        open_on(each.from);
        keys(each.keys + ", Return");
        EXPECT_EQ(result, each.to) << each.keys;
        EXPECT_EQ(response(), Response::completed);
    }
}

// Turned to a month that lacks the remembered day, the highlight keeps its row and column.
TEST_F(Calendar, AMonthWithoutTheRememberedDayKeepsTheRowAndColumnOfTheHighlight) {
    // With weeks starting on Sunday, January 30, 2025 is in the fifth row under Thursday, and that
    // cell holds 27 in February. May 31 is in the fifth row under Saturday; June has its 30th on
    // the Monday of the sixth row, so the cell reached after May 31 would be June 35 and is blank.
    // Five steps left lead to 30, and one step up to 28.
    const struct {
        int from;
        std::vector<std::string> moves;  // keys, or the buttons Next and Prev.
        std::string highlighted;
        int selected;
    } cases[] = {
        {rt_date(1, 30, 2025), {"Next"}, "27", rt_date(2, 27, 2025)},
        {rt_date(1, 30, 2025), {"PgDown"}, "27", rt_date(2, 27, 2025)},
        {rt_date(1, 31, 2024), {"PgDown"}, "28", rt_date(2, 28, 2024)},
        {rt_date(1, 29, 2025), {"Down"}, "26", rt_date(2, 26, 2025)},
        {rt_date(1, 30, 2025), {"PgDown", "Down"}, "30", rt_date(3, 30, 2025)},
        {rt_date(1, 30, 2025), {"Next", "Prev."}, "30", rt_date(1, 30, 2025)},
        // A month of fewer rows: its last row, in the same column.
        {rt_date(3, 30, 2025), {"Prev."}, "23", rt_date(2, 23, 2025)},
        {rt_date(3, 31, 2025), {"PgDown"}, "28", rt_date(4, 28, 2025)},
        {rt_date(3, 31, 2024), {"PgUp"}, "25", rt_date(2, 25, 2024)},
        // Past the month's end the cell is blank, and Select gives the last day highlighted.
        {rt_date(5, 31, 2025), {"Next"}, "", rt_date(5, 31, 2025)},
        {rt_date(7, 31, 2025), {"PgUp"}, "", rt_date(7, 31, 2025)},
        {rt_date(5, 31, 2025), {"PgDown", "Left"}, "", rt_date(5, 31, 2025)},
        {rt_date(5, 31, 2025), {"PgDown", "Left, Left, Left, Left, Left"}, "30", rt_date(6, 30, 2025)},
        {rt_date(5, 31, 2025), {"PgDown", "Up"}, "28", rt_date(6, 28, 2025)},
        {rt_date(5, 31, 2025), {"PgDown", "Right"}, "01", rt_date(7, 1, 2025)},
        {rt_date(5, 31, 2025), {"PgDown", "Down"}, "31", rt_date(7, 31, 2025)},
        {rt_date(5, 31, 2025), {"Next", "Prev."}, "31", rt_date(5, 31, 2025)},
    };
    for (const auto& each : cases) {
        const std::string moves = testing::PrintToString(each.moves);
        open_on(each.from);
        for (const std::string& move : each.moves) move == "Next" || move == "Prev." ? press(move) : keys(move);
        EXPECT_THAT(highlighted(), ElementsAre(each.highlighted)) << moves;
        press("Select");
        EXPECT_EQ(result, each.selected) << moves;
    }
}

TEST_F(Calendar, AMonthHasJustTheRowsItNeedsAndOnlyItsDaysCanBeClicked) {
    open_on(rt_date(12, 18, 1994));
    EXPECT_THAT(texts(), IsSupersetOf({"December", "1994"}));
    EXPECT_EQ(rows().size(), 5u) << "it ends on a Saturday";
    // Four months on is April 1995. It starts on a Saturday, so 6 blank cells and 30 days need a
    // sixth row, whose Saturday is blank.
    press("Next");
    press("Next");
    press("Next");
    press("Next");
    EXPECT_THAT(column(6), ElementsAre("01", "08", "15", "22", "29", ""));

    // The first cell of April is blank, so the click must neither close the window nor move the
    // highlight from the 18th.
    double_click_row(0, 0);
    EXPECT_THAT(highlighted(), ElementsAre("18"));
    // The Sunday of the sixth row is the 30th, and a double click on a day selects it at once.
    double_click_row(5, 0);
    EXPECT_EQ(result, rt_date(4, 30, 1995));
}

TEST_F(Calendar, NoDateOpensOnTodayAndCancelGivesBackWhatItGot) {
    open_on(0);
    keys("Right");
    press("Cancel");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(response(), Response::cancelled);

    const int today = rt_today();
    open_on(0);
    press("Select");
    // Midnight may pass between the two calls of rt_today, so either day is right.
    EXPECT_THAT(result, testing::AnyOf(today, rt_today()));
}

}  // namespace
}  // namespace zam::test
