// Pictures say how a value is shown and what may be typed for it.
//
//   s20            at most 20 characters
//   n10.2  n-11.2  a number of that width and decimals; '-' admits negative input
//   n_6  n_4b      leading zeros; 'b' is blank for zero
//   p##.## %p      a pattern: '#' a digit, '<' a digit or blank for a leading zero
//   d1 d2  D4      12/18/1994, December 18, 1994
//   t1  t3         14:00, 2:00PM
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/values/variable.h"

namespace zam {

class ZAM_API Picture {
public:
    enum class Kind { text, number, pattern, date, time };
    // Line breaks and tabs belong only in text of several lines.
    enum class Lines { one, several };

    // Pictures are written in the program: one that is none throws std::invalid_argument.
    Picture(const char* notation = "s255");

    const std::string& notation() const { return notation_; }
    Kind kind() const { return kind_; }
    // In characters.
    int width() const { return width_; }
    // Digits through an 'n' or 'p' picture.
    bool shows_number() const { return kind_ == Kind::number || kind_ == Kind::pattern; }
    // A quantity, which lines up on the right, unlike a zero-filled code.
    bool right_aligned() const { return kind_ == Kind::number && (!zero_filled_ || decimals_ > 0); }

    // A number is never cut, however narrow the picture.
    std::string format(double value) const;
    std::string format(const Variable& variable) const;

    // Stores what a person typed. If it does not fit, returns a few words on what is expected and stores nothing.
    // A number typed for a text variable is stored zero-filled to the variable's width.
    [[nodiscard]] std::optional<std::string> read(std::string_view typed, Variable& variable,
                                                  Lines lines = Lines::one) const;

private:
    std::string format_number(double value) const;
    std::string format_pattern(double value) const;
    std::optional<std::string> read_text(std::string_view typed, Variable& variable, Lines lines) const;
    std::optional<std::string> read_number(std::string typed, Variable& variable) const;
    std::string expected_number(const Variable& variable, std::string_view wanted = "a number") const;
    int whole_digits(const Variable& variable) const;

    std::string notation_;
    Kind kind_ = Kind::text;
    int width_ = 0;
    int decimals_ = 0;
    bool admits_negative_ = false;
    bool zero_filled_ = false;
    bool blank_for_zero_ = false;
    bool in_words_ = false;  // a date with its month's name, a time with AM or PM
    std::string pattern_;
};

}  // namespace zam
