/*
 * Pins down the conversions between UTF-8, the one-byte code page and numbers that the other
 * values build on. Text goes through to_code_page and from_code_page, decimals through
 * parse_decimal and format_decimal, and amounts counted in whole units through units_of and
 * format_units. Input that cannot be represented gives a question mark or nullopt, never a wrong
 * value.
 */
#include "runtime/values/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zam {
namespace {

TEST(Texts, EveryByteOfTheCodePageComesBackFromUtf8) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    // The code page matches Windows-1252, which assigns no character to a few bytes such as 81;
    // those must survive the round trip too.
    EXPECT_EQ(to_code_page(from_code_page(bytes)), bytes);
    EXPECT_EQ(from_code_page("\x80\x8A\x92\x99\x9F\xE9\xFF"), "€Š’™Ÿéÿ");
}

TEST(Texts, WhatTheCodePageLacksIsOneQuestionMark) {
    // The third is valid UTF-8 for U+0080, which is missing because byte 80 is the euro sign. The
    // last three are broken UTF-8: a euro sign cut short, which still makes one question mark, and
    // two stray bytes.
    for (const std::string odd : {"Ω", "😀", "\xC2\x80", "\xE2\x82", "\xE9", "\x80"}) {
        EXPECT_EQ(to_code_page("a" + odd + "b"), "a?b");
        EXPECT_FALSE(fits_code_page(odd));
        EXPECT_EQ(first_character_not_held("aé" + odd + "Ωb"), odd);
    }
    // Control characters count as not held unless the second argument lists them.
    EXPECT_EQ(first_character_not_held("a\tb\n"), "\t");
    EXPECT_EQ(first_character_not_held("a\tb\n", "\n\t"), std::nullopt);
    EXPECT_EQ(first_character_not_held("€ÿ~ "), std::nullopt);
}

TEST(Texts, OnlyBlanksAreClippedAndOnlyPlainLettersChangeCase) {
    EXPECT_EQ(rt_clip(" a\t  "), " a\t");
    EXPECT_EQ(rt_trim("  a b "), "a b");
    EXPECT_EQ(rt_trim("   "), "");
    EXPECT_EQ(rt_upper("`az{é"), "`AZ{é");
    EXPECT_EQ(rt_lower("@AZ[É"), "@az[É");
}

TEST(Texts, OnlyPlainDecimalsAreNumbers) {
    EXPECT_EQ(parse_decimal(" -12.5 "), -12.5);
    EXPECT_EQ(parse_decimal("+007."), 7);
    for (const char* text : {"", "-", "+-1", "- 1", "1 2", "0x10", "1e3", "nan"}) {
        EXPECT_EQ(parse_decimal(text), std::nullopt) << text;
    }
    // Too large for a double, and refused instead of becoming infinity.
    EXPECT_EQ(parse_decimal(std::string(400, '9')), std::nullopt);
}

TEST(Texts, EveryHalfCentRoundsAwayFromZero) {
    for (const long dollars : {0L, 1L, 99L, 1'234'567L, 99'999'999'999L}) {
        for (long cents = dollars * 100 + 1; cents <= dollars * 100 + 100; ++cents) {
            // Adding 100 and dropping the first digit keeps the leading zero: 101 cents give 1,
            // then 101, then 01, so 1.01.
            const std::string rounded = std::to_string(cents / 100) + '.' + std::to_string(100 + cents % 100).substr(1);
            // For 101 cents this is 1005 / 1000. The double nearest to 1.005 lies just below it,
            // so rounding its exact binary value would give 1.00.
            const double half_below = static_cast<double>(cents * 10 - 5) / 1000;
            ASSERT_EQ(format_decimal(half_below, 2), rounded);
            ASSERT_EQ(format_decimal(-half_below, 2), '-' + rounded);
        }
    }
}

// 9e16 with two decimals makes 9e18 units, which still fits in 64 bits; 1e17 would make 1e19 and
// gives nullopt. The odd 9'989'899'990'110'999 lies above 2^53, where doubles hold only even
// numbers, so the text must come from the integer. The lowest value has no positive counterpart in
// 64 bits.
TEST(Texts, AmountsCountedInUnitsRoundAsTheyAreShownAndAreWrittenOutInFull) {
    using Limits = std::numeric_limits<std::int64_t>;
    const struct {
        double value;
        int decimals;
        std::optional<std::int64_t> units;
    } counted[] = {{1.005, 2, 101},
                   {-1.005, 2, -101},
                   {0.004, 2, 0},
                   {12.5, 0, 13},
                   {-0.4, 0, 0},
                   {99998999900.0001, 2, 9999899990000},
                   {9e16, 2, 9'000'000'000'000'000'000},
                   {1e17, 2, {}},
                   {HUGE_VAL, 2, {}},
                   {-HUGE_VAL, 2, {}},
                   {NAN, 2, {}}};
    for (const auto& [value, decimals, units] : counted) EXPECT_EQ(units_of(value, decimals), units) << value;

    const struct {
        std::int64_t units;
        int decimals;
        std::string text;
    } written[] = {{101, 2, "1.01"},
                   {-5, 2, "-0.05"},
                   {0, 2, "0.00"},
                   {7, 0, "7"},
                   {9'989'899'990'110'999, 2, "99898999901109.99"},
                   {Limits::max(), 2, "92233720368547758.07"},
                   {Limits::min(), 2, "-92233720368547758.08"}};
    for (const auto& [units, decimals, text] : written) EXPECT_EQ(format_units(units, decimals), text);
}

}  // namespace
}  // namespace zam
