/*
 * Converts between calendar days and day numbers by counting from day_zero; today's date and the
 * time of day are read in local time and go through the same arithmetic.
 */
#include "runtime/values/dates.h"

#include <array>
#include <chrono>
#include <ctime>

namespace zam {
namespace {

namespace chrono = std::chrono;
constexpr chrono::sys_days day_zero = chrono::December / 28 / 1800;

std::tm local_time() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

int rt_date(int month, int day, int year) {
    // For month 13, day 0 of 2024, January plus 12 months gives 1 January 2025, and 0 - 1 steps
    // back to 31 December 2024.
    const chrono::sys_days first = (chrono::year(year) / chrono::January + chrono::months(month - 1)) / 1;
    return static_cast<int>((first - day_zero).count()) + day - 1;
}

CalendarDay rt_calendar_day(int date) {
    const chrono::year_month_day day(day_zero + chrono::days(date));
    return {static_cast<int>(unsigned(day.month())), static_cast<int>(unsigned(day.day())), int(day.year())};
}

// The remainder keeps the sign of the date, so day -1 gives -1 + 7 = 6, a Saturday.
int rt_weekday(int date) { return (date % 7 + 7) % 7; }

std::string rt_weekday_name(int date) {
    static constexpr std::array names = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return names[rt_weekday(date)];
}

std::string rt_month_name(int month) {
    static constexpr std::array names = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    // Throws std::out_of_range unless the month is 1 to 12.
    return names.at(month - 1);
}

int rt_today() {
    const std::tm now = local_time();
    return rt_date(now.tm_mon + 1, now.tm_mday, now.tm_year + 1900);
}

int rt_clock() {
    const std::tm now = local_time();
    // rt_time() has already added the 1: 00:00:05 gives 1 + 500 = 501.
    return rt_time(now.tm_hour, now.tm_min) + now.tm_sec * 100;
}

}  // namespace zam
