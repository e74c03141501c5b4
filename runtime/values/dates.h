// A date is a day number: day 0, a Sunday, is 28 December 1800 and also stands for "no date".
// A time is hundredths of a second since midnight plus 1, so 0 stands for "no time".
#pragma once

#include <string>

#include "runtime/basics.h"

namespace zam {

struct CalendarDay {
    int month;
    int day;
    int year;
    bool operator==(const CalendarDay&) const = default;
};

// A month or day beyond its range carries over: month 13 is next January, day 0 the last of the month before.
ZAM_API int rt_date(int month, int day, int year);
ZAM_API CalendarDay rt_calendar_day(int date);
// 0 is Sunday.
ZAM_API int rt_weekday(int date);
ZAM_API std::string rt_weekday_name(int date);
// 1 is January.
ZAM_API std::string rt_month_name(int month);
ZAM_API int rt_today();

constexpr int rt_time(int hour, int minute) { return (hour * 60 + minute) * 6000 + 1; }
ZAM_API int rt_clock();

}  // namespace zam
