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
        const CalendarDay shown = rt_calendar_day(date_);
        return rt_date(shown.month + months_on, day, shown.year);
    }

    void follow(ListMove move) {
        switch (move) {
            case ListMove::left: return go_to(date_ - 1);
            case ListMove::right: return go_to(date_ + 1);
            case ListMove::up:
            case ListMove::wheel_up: return go_to(date_ - 7);
            // Below the last week comes the next month, as with Next, on the same day.
            case ListMove::down: return on_last_row() ? turn_months(1) : go_to(date_ + 7);
            case ListMove::wheel_down: return go_to(date_ + 7);
            case ListMove::page_up: return turn_months(-1);
            case ListMove::page_down: return turn_months(1);
            case ListMove::top: return go_to(day_in_month(1));
            case ListMove::bottom: return go_to(day_in_month(0, 1));
        }
    }

    bool on_last_row() const { return grid_.row == std::ssize(grid_.rows) - 1; }

    void click(int row, int column) {
        clicked_a_day_ = !grid_.rows[row][column].empty();
        if (clicked_a_day_) go_to(day_in_month(std::stoi(grid_.rows[row][column])));
    }

    // The 31st stays the 31st on its way through shorter months.
    void turn_months(int months) {
        const int day = remembered_day_;
        go_to(std::min(day_in_month(day, months), day_in_month(0, months + 1)));
        remembered_day_ = day;
    }

    void go_to(int date) {
        date_ = std::clamp(date, first_date, last_date);
        const auto [month, day, year] = rt_calendar_day(date_);
        month_name_ = rt_month_name(month);
        year_ = year;
        remembered_day_ = day;

        const int first = day_in_month(1);
        const auto cell_of = [&](int each) { return each - first + rt_weekday(first); };
        grid_.rows.assign(cell_of(day_in_month(0, 1)) / 7 + 1, std::vector<std::string>(7));
        for (int each = first; each <= day_in_month(0, 1); ++each) {
            grid_.rows[cell_of(each) / 7][cell_of(each) % 7] = grid_.columns[0].picture.format(each - first + 1);
        }
        grid_.row = cell_of(date_) / 7;
        grid_.column = cell_of(date_) % 7;
    }

    void select() {
        selected_ = true;
        rt_close_window();
    }

    int date_ = 0;
    int remembered_day_ = 0;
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
