/*
 * Turns a picture's notation into a kind, a width and a few switches, then uses them both ways: to
 * show a value, and to check and store what a person typed. The constructor does the parsing;
 * format and read then choose a helper by kind. A reader stores into the variable only after its
 * last check, so a refusal leaves the variable as it was. The limits named in a refused number's
 * message come from whole_digits, which the check uses too, so a change there moves both.
 */
#include "runtime/values/picture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "runtime/values/dates.h"
#include "runtime/values/text.h"

namespace zam {
namespace {

constexpr int first_year = 1801;
constexpr int last_year = 9999;

bool is_digit_place(char c) { return c == '#' || c == '<'; }

std::string two_digits(int value) { return pad_left(std::to_string(value), 2, '0'); }

// The runs of up to four digits between separators; none if the text holds anything else.
std::vector<std::string> digit_groups(std::string_view text, std::string_view separators) {
    std::vector<std::string> groups(1);
    for (const char c : text) {
        if (separators.find(c) == std::string_view::npos) {
            groups.back() += c;
        } else {
            groups.emplace_back();
        }
    }
    // An empty group fails too, so "12//94" gives none. Four digits at most keep std::stoi in the
    // callers from overflowing.
    const auto sound = [](const std::string& group) { return all_digits(group) && group.size() <= 4; };
    return std::ranges::all_of(groups, sound) ? groups : std::vector<std::string>{};
}

std::string format_date(double value, bool in_words) {
    if (value == 0) return "";
    // A number beyond the calendar is shown as a plain whole number, not as a date.
    if (value < 0 || value > rt_date(12, 31, last_year)) return format_decimal(value, 0);
    const auto [month, day, year] = rt_calendar_day(static_cast<int>(value));
    if (in_words) return rt_month_name(month) + ' ' + std::to_string(day) + ", " + std::to_string(year);
    return two_digits(month) + '/' + two_digits(day) + '/' + std::to_string(year);
}

std::optional<int> parse_date(std::string typed) {
    // 121894 becomes 1218/94, then 12/18/94. Inserting at 4 first leaves position 2 where it was.
    if (all_digits(typed) && (typed.size() == 6 || typed.size() == 8)) typed.insert(4, 1, '/').insert(2, 1, '/');
    const auto groups = digit_groups(typed, "/-.");
    if (groups.size() != 3) return std::nullopt;
    CalendarDay day{std::stoi(groups[0]), std::stoi(groups[1]), std::stoi(groups[2])};
    if (groups[2].size() == 2) {
        // Two digits mean a year among the hundred that start 80 years ago. In 2024 these are 1944
        // to 2043: 94 gives 1944 + 50 = 1994, and 30 gives 1944 + 86 = 2030. Adding 100 keeps the
        // remainder from being negative.
        const int earliest = rt_calendar_day(rt_today()).year - 80;
        day.year = earliest + (day.year - earliest % 100 + 100) % 100;
    }
    const int date = rt_date(day.month, day.day, day.year);
    // A day must come back unchanged from its number, so one that the calendar lacks, such as
    // 2/30, is refused. The lower bound also refuses years typed with one or three digits.
    if (day.year < first_year || rt_calendar_day(date) != day) return std::nullopt;
    return date;
}

std::string format_time(double value, bool in_words) {
    if (value == 0) return "";
    if (value < 0 || value >= rt_time(24, 0)) return format_decimal(value, 0);
    // Times count from 1 at midnight, 6000 to the minute, which leaves 0 for no time: 5040001 is
    // 840 minutes, so 14:00.
    const int minutes = (static_cast<int>(value) - 1) / 6000;
    const int hour = minutes / 60;
    if (!in_words) return two_digits(hour) + ':' + two_digits(minutes % 60);
    // Hours 0 and 12 both show as 12, while 13 gives 24 % 12 + 1 = 1.
    return std::to_string((hour + 11) % 12 + 1) + ':' + two_digits(minutes % 60) + (hour < 12 ? "AM" : "PM");
}

std::optional<int> parse_time(std::string typed) {
    typed = rt_upper(typed);
    const bool afternoon = typed.ends_with("PM");
    const bool twelve_hours = afternoon || typed.ends_with("AM");
    if (twelve_hours) typed = rt_clip(typed.substr(0, typed.size() - 2));
    // The last two digits are the minutes: 230 becomes 2:30. One or two digits alone are an hour.
    if (all_digits(typed) && typed.size() > 2) typed.insert(typed.size() - 2, 1, ':');
    const auto groups = digit_groups(typed, ":");
    if (groups.empty() || groups.size() > 2) return std::nullopt;
    const int hour = std::stoi(groups[0]);
    const int minute = groups.size() == 2 ? std::stoi(groups[1]) : 0;
    if (minute > 59 || (twelve_hours ? hour < 1 || hour > 12 : hour > 23)) return std::nullopt;
    // The remainder turns 12 into 0 before the afternoon is added, so 12AM is hour 0 and 12PM is
    // hour 12.
    return rt_time(twelve_hours ? hour % 12 + (afternoon ? 12 : 0) : hour, minute);
}

}  // namespace

Picture::Picture(const char* notation) : notation_(notation) {
    std::string rest = rt_lower(notation_);
    // Removes the character if it is in front, so a condition below that calls this also moves
    // past what it tests.
    const auto take = [&](char c) { return rest.starts_with(c) && (rest.erase(0, 1), true); };
    const auto take_number = [&] {
        std::size_t length = 0;
        // Throws std::invalid_argument itself where no number starts. It would read a sign too, so
        // '-' is taken before: otherwise "n-11.2" would have the width -11.
        const int number = std::stoi(rest, &length);
        rest.erase(0, length);
        return number;
    };
    if (take('s')) {
        width_ = take_number();
    } else if (take('n')) {
        kind_ = Kind::number;
        admits_negative_ = take('-');
        zero_filled_ = take('_');
        width_ = take_number();
        decimals_ = take('.') ? take_number() : 0;
        blank_for_zero_ = take('b');
    } else if (take('d')) {
        kind_ = Kind::date;
        in_words_ = take_number() == 4;
        // The longest month decides: "September 18, 1994" has 18 characters.
        width_ = in_words_ ? 18 : 10;
    } else if (take('t')) {
        kind_ = Kind::time;
        in_words_ = take_number() == 3;
        width_ = in_words_ ? 7 : 5;
    } else if (take('p') && rest.ends_with('p')) {
        kind_ = Kind::pattern;
        // Cut from the notation as written, because `rest` is in lower case and would change the
        // pattern's letters.
        pattern_ = notation_.substr(1, notation_.size() - 2);
        width_ = static_cast<int>(pattern_.size());
        decimals_ = static_cast<int>(std::count_if(std::ranges::find(pattern_, '.'), pattern_.end(), is_digit_place));
        rest.clear();
    }
    // A 'p' without its closing 'p' leaves the width at 0 and so ends here, as do characters left
    // over.
    if (width_ <= 0 || !rest.empty()) throw std::invalid_argument("not a picture: " + notation_);
}

std::string Picture::format(double value) const {
    switch (kind_) {
        case Kind::number: return format_number(value);
        case Kind::pattern: return format_pattern(value);
        case Kind::date: return format_date(value, in_words_);
        case Kind::time: return format_time(value, in_words_);
        case Kind::text: break;
    }
    return Real(value).text();
}

std::string Picture::format(const Variable& variable) const {
    if (variable.numeric()) return format(variable.number());
    // Cut while still in the code page, where a character is one byte; a cut in UTF-8 could split
    // one.
    if (kind_ == Kind::text) return from_code_page(rt_clip(variable.bytes().substr(0, width_)));
    // A text that is no number is shown as it is, not passed off as 0.
    const auto value = parse_decimal(variable.bytes());
    return value ? format(*value) : variable.text();
}

std::string Picture::format_number(double value) const {
    const std::string digits = format_decimal(value, decimals_);
    // Tests the rounded digits, not the value: 0.004 with two decimals is 0.00 and so blank.
    if (blank_for_zero_ && parse_decimal(digits) == 0) return "";
    if (!zero_filled_) return pad_left(digits, width_, ' ');
    // Zeros go behind the sign: -42 through n_6 is -00042.
    return digits.starts_with('-') ? '-' + pad_left(digits.substr(1), width_ - 1, '0') : pad_left(digits, width_, '0');
}

std::string Picture::format_pattern(double value) const {
    std::string digits = format_decimal(value, decimals_);
    const bool negative = std::erase(digits, '-') > 0;
    std::erase(digits, '.');
    // Without its leading zeros the number runs out of digits where they stood, and there '<'
    // shows a blank. Zero leaves no digits at all.
    digits.erase(0, digits.find_first_not_of('0'));
    std::string shown = pattern_;
    // Fills from the right: 7.5 in "##.##" has the digits 750 and shows as 07.50. Digits left over
    // go in front, so 123.45 still shows whole.
    for (auto place = shown.rbegin(); place != shown.rend(); ++place) {
        if (!is_digit_place(*place)) continue;
        if (digits.empty()) {
            *place = *place == '#' ? '0' : ' ';
        } else {
            *place = digits.back();
            digits.pop_back();
        }
    }
    return (negative ? "-" : "") + digits + shown;
}

std::optional<std::string> Picture::read(std::string_view typed, Variable& variable, Lines lines) const {
    if (kind_ == Kind::text) return read_text(typed, variable, lines);
    const std::string trimmed = rt_trim(typed);
    if (trimmed.empty()) {
        variable.clear();
        return std::nullopt;
    }
    if (shows_number()) return read_number(trimmed, variable);
    const auto value = kind_ == Kind::date ? parse_date(trimmed) : parse_time(trimmed);
    if (!value) return kind_ == Kind::date ? "Enter a date such as 12/18/1994." : "Enter a time such as 14:00.";
    variable.set_number(*value);
    return std::nullopt;
}

std::optional<std::string> Picture::read_text(std::string_view typed, Variable& variable, Lines lines) const {
    // Must come before to_code_page, which would quietly turn such a character into '?'.
    if (first_character_not_held(typed, lines == Lines::several ? "\n\t" : "")) {
        return "Use Western European characters only.";
    }
    // Measured in the code page, so an accented letter takes one place, not the two bytes of its
    // UTF-8.
    const std::string bytes = rt_clip(to_code_page(typed));
    const std::size_t room = variable.numeric() ? width_ : std::min<std::size_t>(width_, variable.width());
    if (bytes.size() > room) return "Enter at most " + std::to_string(room) + " characters.";
    if (variable.numeric() && !bytes.empty() && !variable.holds(parse_decimal(typed).value_or(NAN))) {
        return expected_number(variable);
    }
    variable.set_text(typed);
    return std::nullopt;
}

std::optional<std::string> Picture::read_number(std::string typed, Variable& variable) const {
    // What the pattern shows around its digits may be typed too.
    std::erase_if(typed, [&](char c) { return c != '.' && !is_digit_place(c) && pattern_.find(c) != pattern_.npos; });
    // For the pattern "##-##", a typed 12-34 arrives here as 1234.
    const auto value = parse_decimal(typed);
    if (!value) return expected_number(variable);
    // A whole number takes no point, not even in "2.0": rounding "12.5" to 13 would quietly post to another account.
    if (decimals_ == 0 && typed.find('.') != std::string::npos) return expected_number(variable, "a whole number");
    // The limits apply to the rounded number, since rounding can add a digit: 99.996 through n5.2
    // becomes 100.00, three places where two are free. Likewise -0.001 becomes 0.00 and is not
    // refused as negative.
    const std::string digits = format_decimal(*value, decimals_);
    const double rounded = parse_decimal(digits).value_or(HUGE_VAL);
    const int whole = static_cast<int>(std::min(digits.find('.'), digits.size()));
    if (whole > whole_digits(variable) || !variable.holds(rounded) || (rounded < 0 && !admits_negative_)) {
        return expected_number(variable);
    }
    if (variable.numeric()) {
        variable.set_number(rounded);
    } else {
        // A negative number is not filled up: parse_decimal takes a minus sign only in front, so
        // zeros before it would make the text no number.
        variable.set_text(rounded < 0 ? digits : pad_left(digits, variable.width(), '0'));
    }
    return std::nullopt;
}

// The room before the decimal point, a minus sign included.
int Picture::whole_digits(const Variable& variable) const {
    // The point takes a place too: n10.2 leaves 10 - 3 = 7, and p##.## has 4 - 2 = 2. A narrower
    // text variable lowers this; the range of a numeric one is left to holds.
    const int fraction = decimals_ > 0 ? decimals_ + 1 : 0;
    const int places = static_cast<int>(std::ranges::count_if(pattern_, is_digit_place));
    const int room = kind_ == Kind::pattern ? places - decimals_ : width_ - fraction;
    return variable.numeric() ? room : std::min(room, static_cast<int>(variable.width()) - fraction);
}

std::string Picture::expected_number(const Variable& variable, std::string_view wanted) const {
    const std::string fraction = decimals_ > 0 ? '.' + std::string(decimals_, '9') : "";
    const int whole = std::max(whole_digits(variable), 1);
    // A limit that the variable cannot hold gives way to what nearest returns, shown without
    // decimals.
    const auto storable = [&](const std::string& limit) {
        const double value = parse_decimal(limit).value_or(0);
        return variable.holds(value) ? limit : format_decimal(variable.nearest(value), 0);
    };
    // The sign costs one place: n-10.2 asks for -999999.99 to 9999999.99 if the variable holds
    // both.
    const std::string lowest = admits_negative_ && whole > 1 ? '-' + std::string(whole - 1, '9') + fraction : "0";
    return "Enter " + std::string(wanted) + " from " + storable(lowest) + " to " +
           storable(std::string(whole, '9') + fraction) + ".";
}

}  // namespace zam
