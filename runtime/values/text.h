// Texts. A std::string is UTF-8 everywhere; only the bytes of a variable are Windows-1252.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/basics.h"

namespace zam {

ZAM_API std::string from_code_page(std::string_view bytes);
// A character that the code page lacks becomes '?'.
ZAM_API std::string to_code_page(std::string_view text);
ZAM_API bool fits_code_page(std::string_view text);
// The first character of `text` that a field cannot hold as it is typed: one that the code page lacks, or a control
// character other than those in `allowed`. Nothing if there is none.
ZAM_API std::optional<std::string> first_character_not_held(std::string_view text, std::string_view allowed = {});

// Without trailing blanks.
ZAM_API std::string rt_clip(std::string_view text);
// Without leading and trailing blanks.
ZAM_API std::string rt_trim(std::string_view text);
// Both change the letters A to Z only, as keys do.
ZAM_API std::string rt_upper(std::string_view text);
ZAM_API std::string rt_lower(std::string_view text);

ZAM_API bool all_digits(std::string_view text);
// The value of a plain decimal such as " -12.5"; nothing for any other text.
ZAM_API std::optional<double> parse_decimal(std::string_view text);
// `value` with that many decimals. Half rounds away from zero on the decimal value: 1.005 gives "1.01".
ZAM_API std::string format_decimal(double value, int decimals);
// `value` as a whole number of units of that many decimals, rounded as format_decimal rounds: 1.005 is 101 hundredths.
// Nothing for a value that is not finite or a number of units beyond 64 bits. Such whole numbers add up exactly.
ZAM_API std::optional<std::int64_t> units_of(double value, int decimals);
// Those units written out in full, as no double could hold all of them: 101 hundredths is "1.01".
ZAM_API std::string format_units(std::int64_t units, int decimals);
ZAM_API std::string pad_left(std::string text, std::size_t width, char fill);

}  // namespace zam
