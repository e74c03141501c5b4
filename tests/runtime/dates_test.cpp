/*
 * Checks the plain numbers that stand for dates and times, and the calendar days and weekday names
 * they give back.
 */
#include "runtime/values/dates.h"

#include <gtest/gtest.h>

namespace zam {
namespace {

TEST(Dates, AreCountedFromTheLastSundayOf1800) {
    EXPECT_EQ(rt_date(1, 1, 1801), 4);
    // Day 0 is December 28, 1800, so 70847, which is 7 * 10121, falls on a Sunday.
    EXPECT_EQ(rt_date(12, 18, 1994), 70847);
    EXPECT_EQ(rt_calendar_day(70847), (CalendarDay{12, 18, 1994}));
    EXPECT_EQ(rt_weekday_name(70847), "Sunday");
    EXPECT_EQ(rt_weekday_name(-1), "Saturday");
}

TEST(Dates, CarryMonthsAndDaysOver) {
    // Month 0 is December of the year before, so month -12 of 2000 is December 1998.
    const struct {
        CalendarDay given, meant;
    } cases[] = {
        {{13, 1, 1999}, {1, 1, 2000}}, {{0, 31, 2000}, {12, 31, 1999}}, {{-12, 1, 2000}, {12, 1, 1998}},
        {{3, 0, 2000}, {2, 29, 2000}}, {{3, 0, 1900}, {2, 28, 1900}},   {{1, 366, 2023}, {1, 1, 2024}},
    };
    for (const auto& [given, meant] : cases) {
        EXPECT_EQ(rt_calendar_day(rt_date(given.month, given.day, given.year)), meant)
            << given.month << '/' << given.day << '/' << given.year;
    }
}

TEST(Times, AreHundredthsSinceMidnightPlusOne) {
    EXPECT_EQ(rt_time(0, 0), 1);
    // Twelve hours of 360000 hundredths make 4320000, plus one.
    EXPECT_EQ(rt_time(12, 0), 4320001);
}

}  // namespace
}  // namespace zam
