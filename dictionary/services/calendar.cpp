#include "dictionary/services/calendar.h"

#include <algorithm>

#include "dictionary/kinds/plain_window.h"
#include "runtime/runtime.h"

namespace zam {
namespace {

const int first_date = rt_date(1, 1, 1801);
const int last_date = rt_date(12, 31, 9999);

class Calendar {
public:
    explicit Calendar(int date) {
        // Wide enough for the widest day's name, so that the seven columns come out equal.
        for (int day = 0; day < 7; ++day) {
            grid_.columns.push_back({rt_weekday_name(day).substr(0, 3), 20, "n_2b", Align::center});
        }
        grid_.thumb = 50;
        grid_.on_move = [this](ListMove move) { follow(move); };
        grid_.on_click = [this](int row, int column) { click(row, column); };
        grid_.on_double_click = [this] {
            if (clicked_a_day_) select();
        };
        go_to(date >= first_date && date <= last_date ? date : rt_today());
    }

    std::optional<int> run() {
        plain_window({
            .name = "SMC",
            .title = "Calendar",
            .controls =
                {
                    shown(month_name_, "s12").font({.bold = true}).at(4, 4),
                    shown(year_, "n_4").font({.bold = true}).at(58, 4),
                    button("&Next", [this] { turn_months(1); }).size(32).at(122, 4),
                    button("Prev.", [this] { turn_months(-1); }).size(32).at(86, 4),
                    list(grid_).hint("Browsing Records").size(0, 70).at(4, 20),
                    cancel_button().at(78, 94),
                    button("Select", [this] { select(); }).as_default().at(118, 94),
                },
            .on_open = [this] { rt_select_control(grid_); },
        });
        return selected_ ? std::optional(date_) : std::nullopt;
    }

private:
    int day_in_month(int day, int months_on = 0) const {
        const CalendarDay shown = rt_calendar_day(month_);
        return rt_date(shown.month + months_on, day, shown.year);
    }

    void follow(ListMove move) {
        switch (move) {
            case ListMove::page_up: return turn_months(-1);
            case ListMove::page_down: return turn_months(1);
            case ListMove::top: return go_to(day_in_month(1));
            case ListMove::bottom: return go_to(day_in_month(0, 1));
            default: break;
        }
        if (on_a_blank()) return step_from_a_blank(move);
        switch (move) {
            case ListMove::left: return go_to(date_ - 1);
            case ListMove::right: return go_to(date_ + 1);
            case ListMove::up:
            case ListMove::wheel_up: return go_to(date_ - 7);
            // Below the last week comes the next month, as with Next.
            case ListMove::down: return on_last_row() ? turn_months(1) : go_to(date_ + 7);
            case ListMove::wheel_down: return go_to(date_ + 7);
            default: return;
        }
    }

    // A blank is highlighted only after turning to a month that lacks the remembered day, and then lies on the last
    // row past the month's end: the cell before it and the one above it are in the grid.
    void step_from_a_blank(ListMove move) {
        const int cell = 7 * grid_.row + *grid_.column;
        switch (move) {
            case ListMove::left: return highlight(cell - 1);
            case ListMove::right: return *grid_.column < 6 ? highlight(cell + 1) : go_to(day_in_month(1, 1));
            case ListMove::up:
            case ListMove::wheel_up: return highlight(cell - 7);
            default: return turn_months(1);  // down from the last row
        }
    }

    bool on_a_blank() const { return grid_.rows[grid_.row][*grid_.column].empty(); }
    bool on_last_row() const { return grid_.row == std::ssize(grid_.rows) - 1; }

    void click(int row, int column) {
        clicked_a_day_ = !grid_.rows[row][column].empty();
        if (clicked_a_day_) go_to(day_in_month(std::stoi(grid_.rows[row][column])));
    }

    // A day is taken as the date; a blank keeps the last day that was highlighted.
    void highlight(int cell) {
        const std::string& day = grid_.rows[cell / 7][cell % 7];
        if (!day.empty()) return go_to(day_in_month(std::stoi(day)));
        grid_.row = cell / 7;
        grid_.column = cell % 7;
    }

    // The remembered day comes back in every month that has it. In one that lacks it, such as the 31st in a month of
    // 30 days, the highlight keeps its row and column, and keeps its column on the last row of a month of fewer rows.
    void turn_months(int months) {
        const int month = day_in_month(1, months);
        if (month < first_date || month > last_date) return;
        month_ = month;
        build_grid();
        if (day_in_month(remembered_day_) < day_in_month(1, 1)) {
            return place_highlight(day_in_month(remembered_day_));
        }
        grid_.row = std::min<int>(grid_.row, std::ssize(grid_.rows) - 1);
        if (!on_a_blank()) date_ = day_in_month(std::stoi(grid_.rows[grid_.row][*grid_.column]));
    }

    void go_to(int date) {
        date_ = std::clamp(date, first_date, last_date);
        const auto [month, day, year] = rt_calendar_day(date_);
        remembered_day_ = day;
        month_ = rt_date(month, 1, year);
        build_grid();
        place_highlight(date_);
    }

    int cell_of(int date) const { return date - month_ + rt_weekday(month_); }

    void build_grid() {
        const auto [month, day, year] = rt_calendar_day(month_);
        month_name_ = rt_month_name(month);
        year_ = year;
        const int last = day_in_month(0, 1);
        grid_.rows.assign(cell_of(last) / 7 + 1, std::vector<std::string>(7));
        for (int each = month_; each <= last; ++each) {
            grid_.rows[cell_of(each) / 7][cell_of(each) % 7] = grid_.columns[0].picture.format(each - month_ + 1);
        }
    }

    void place_highlight(int date) {
        date_ = date;
        grid_.row = cell_of(date) / 7;
        grid_.column = cell_of(date) % 7;
    }

    void select() {
        selected_ = true;
        rt_close_window();
    }

    int date_ = 0;            // the last day highlighted
    int remembered_day_ = 0;  // of the month, highlighted in each month that has it
    int month_ = 0;           // the first day of the month shown
    bool clicked_a_day_ = false;
    bool selected_ = false;
    String month_name_{12};
    Long year_;
    ListBox grid_;
};

}  // namespace

int SMC(int date) {
    const std::optional<int> chosen = Calendar(date).run();
    GLOBALRESPONSE = chosen ? Response::completed : Response::cancelled;
    return chosen.value_or(date);
}

}  // namespace zam
