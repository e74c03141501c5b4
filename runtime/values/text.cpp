/*
 * Converts text between UTF-8 and a code page of one byte per character, and numbers between
 * double, decimal text and whole units. Both directions of the text conversion share one table, so
 * a round trip shows whether a text fits. Rounding happens in format_decimal, on decimal digits;
 * units_of goes through it and therefore agrees with what is shown.
 */
#include "runtime/values/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace zam {
namespace {

// Bytes 0x80 to 0x9F; every other byte is its own code point.
constexpr std::array<char32_t, 32> upper_block = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                                  0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
constexpr char32_t replacement = 0xFFFD;

// Takes one character off the front of a UTF-8 text.
char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Either a byte that only continues a character, or the start of a two-byte form too long for
    // its code.
    if (lead < 0xC2) return replacement;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the lead's own bits: five, four or three for one, two or three bytes that follow. E2
    // 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that does not belong stays in the text and starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<char> code_page_byte(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    // Codes 0x80 to 0x9F are looked up as well, since only the five that stand for themselves in
    // the table have a byte.
    const auto found = std::ranges::find(upper_block, code);
    if (found == upper_block.end()) return std::nullopt;
    return static_cast<char>(0x80 + (found - upper_block.begin()));
}

std::string with_letters_moved(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        // Moves only the 26 plain letters. Bytes from 0x80 up stay as they are, so UTF-8 is not
        // damaged and accented letters keep their case.
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

void increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9') return;
        *digit = '0';
    }
    // Reached when every digit was 9, or there was none: 99 becomes 100, and an empty text becomes
    // 1.
    digits.insert(0, 1, '1');
}

}  // namespace

std::string from_code_page(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const unsigned char byte : bytes) {
        const char32_t code = byte >= 0x80 && byte < 0xA0 ? upper_block[byte - 0x80] : byte;
        if (code < 0x80) {
            text += static_cast<char>(code);
            continue;
        }
        // The table's highest code is 0x2122, so three bytes are enough.
        if (code < 0x800) {
            text += static_cast<char>(0xC0 | code >> 6);
        } else {
            text += static_cast<char>(0xE0 | code >> 12);
            text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        }
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
    return text;
}

// A character that the code page lacks becomes '?', and so does a malformed sequence.
std::string to_code_page(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) bytes += code_page_byte(take_character(text)).value_or('?');
    return bytes;
}

// A '?' put in for something else does not come back as what it was, while a '?' in the text does.
// Overlong UTF-8 fails too, as it comes back shorter.
bool fits_code_page(std::string_view text) { return from_code_page(to_code_page(text)) == text; }

std::optional<std::string> first_character_not_held(std::string_view text, std::string_view allowed) {
    while (!text.empty()) {
        std::string_view rest = text;
        take_character(rest);
        const std::string_view character = text.substr(0, text.size() - rest.size());
        const bool control =
            static_cast<unsigned char>(character.front()) < ' ' && allowed.find(character.front()) == allowed.npos;
        if (control || !fits_code_page(character)) return std::string(character);
        text = rest;
    }
    return std::nullopt;
}

// With nothing but blanks the search gives npos, and npos + 1 is 0, so the result is empty.
std::string rt_clip(std::string_view text) { return std::string(text.substr(0, text.find_last_not_of(' ') + 1)); }

std::string rt_trim(std::string_view text) {
    // substr throws for a start beyond the end, which npos would be for a blank text.
    return rt_clip(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string rt_upper(std::string_view text) { return with_letters_moved(text, 'a', 'A'); }
std::string rt_lower(std::string_view text) { return with_letters_moved(text, 'A', 'a'); }

bool all_digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<double> parse_decimal(std::string_view text) {
    std::string number = rt_trim(text);
    const bool negative = number.starts_with('-');
    if (negative || number.starts_with('+')) number.erase(0, 1);
    // Refuses a second sign, an exponent, "inf" and "nan". An empty text or a lone point fails in
    // from_chars, and "1.2.3" stops before its end.
    if (number.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    double value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value, std::chars_format::fixed);
    if (error != std::errc() || stop != end) return std::nullopt;
    return negative ? -value : value;
}

std::string format_decimal(double value, int decimals) {
    if (!std::isfinite(value)) return value < 0 ? "-?" : "?";
    // Fifteen significant digits are what a double holds of the decimal that was meant.
    std::array<char, 32> buffer{};
    // The fixed layout is what the positions below count on: one digit, a point, 14 digits, 'e',
    // and the exponent from position 17.
    std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific, 14);
    const std::string scientific = buffer.data();
    std::string digits = scientific[0] + scientific.substr(2, 14);
    // How many digits remain, counted from the first. 2.675 with two decimals keeps three; the
    // next is 5, so 267 becomes 268 and the result is 2.68, though the double lies just below
    // 2.675.
    const int kept = std::stoi(scientific.substr(17)) + 1 + decimals;

    const bool round_up = kept >= 0 && kept < std::ssize(digits) && digits[kept] >= '5';
    // Large numbers get zeros after their fifteen digits. Where none are kept, 0.7 without
    // decimals still rounds up, from an empty text to 1.
    digits.resize(std::max(kept, 0), '0');
    if (round_up) increment(digits);
    // Makes sure of a digit before the point: 0.05 has only the digit 5, which becomes 005 and
    // then 0.05.
    digits = pad_left(digits, decimals + 1, '0');

    // A number that rounds to zero loses its sign, so there is no "-0.00".
    const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
    return negative ? '-' + digits : digits;
}

std::optional<std::int64_t> units_of(double value, int decimals) {
    // 12.345 with two decimals becomes 12.35 and then 1235. A value that is not finite gives a
    // '?', which is refused below, as is a number too large for 64 bits.
    std::string digits = format_decimal(value, decimals);
    std::erase(digits, '.');
    std::int64_t units = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, units);
    if (error != std::errc() || stop != end) return std::nullopt;
    return units;
}

std::string format_units(std::int64_t units, int decimals) {
    // The magnitude of the lowest number has no signed type.
    const std::uint64_t magnitude = units < 0 ? 0 - static_cast<std::uint64_t>(units) : units;
    // 5 units with two decimals become 005 and then 0.05. No double is involved, so all digits of
    // a large number stay exact.
    std::string digits = pad_left(std::to_string(magnitude), decimals + 1, '0');
    if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
    return units < 0 ? '-' + digits : digits;
}

std::string pad_left(std::string text, std::size_t width, char fill) {
    if (text.size() < width) text.insert(0, width - text.size(), fill);
    return text;
}

}  // namespace zam
