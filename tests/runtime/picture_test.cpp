/*
 * Checks both directions of a Picture: format turns a value into shown text, and read turns typed
 * text into a Variable's value. read returns nullopt once it has stored the text, or the sentence
 * to show the user when it refuses. The picture and the variable both set limits, and the narrower
 * one counts. Most cases are rows of a table, which a failure names by notation or typed text.
 */
#include "runtime/values/picture.h"

#include <gtest/gtest.h>

#include "runtime/values/dates.h"

namespace zam {
namespace {

// Numbers are padded on the left to the picture's width but written in full when they need more,
// so n3 shows all of -12345. Days count from 12/28/1800, which makes 4 01/01/1801. Times are
// hundredths of a second since midnight plus one, leaving 0 for no time: 14:00 is 14 * 360000 + 1
// = 5040001.
TEST(Pictures, ShowNumbers) {
    const struct {
        Picture picture;
        double value;
        std::string shown;
    } cases[] = {
        {"n10.2", 1234567.5, "1234567.50"},
        {"n7.2", 1.005, "   1.01"},
        {"n-7.2", -2.675, "  -2.68"},
        {"n7.2", 999.995, "1000.00"},
        {"n7.2", -0.004, "   0.00"},
        {"n3", 0.5, "  1"},
        {"n3", -12345, "-12345"},
        {"N5.1", 1e18, "1000000000000000000.0"},
        {"n_6", 42, "000042"},
        {"n_6", -42, "-00042"},
        {"n_5.2", 8.5, "08.50"},
        {"n_4b", 0, ""},
        {"n10.2b", 0.001, ""},
        {"p<###p", 7, " 007"},
        {"p<###p", 123456, "123456"},
        {"p##.## %p", 8.25, "08.25 %"},
        {"p##.## %p", -108.25, "-108.25 %"},
        {"p##.## %p", -0.001, "00.00 %"},
        {"d1", 70847, "12/18/1994"},
        {"d2", 4, "01/01/1801"},
        {"D4", 70847, "December 18, 1994"},
        {"d1", 0, ""},
        {"D4", 2147483647, "2147483647"},
        {"t1", 5040001, "14:00"},
        {"t3", 5040001, "2:00PM"},
        {"t3", 1, "12:00AM"},
        {"T3", 4320001, "12:00PM"},
        {"t1", 8640000, "23:59"},
        {"t3", 0, ""},
        {"s2", -123.5, "-123.5"},
    };
    for (const auto& [picture, value, shown] : cases) EXPECT_EQ(picture.format(value), shown) << picture.notation();
}

// A String that reads as a number is shown as one, so two blanks and 12 become 0012 under n_4.
// 12AB stays as it is, and a blank text stays empty instead of becoming 0000.
TEST(Pictures, ShowTextsWithoutPassingThemOffAsNumbers) {
    EXPECT_EQ(Picture("s3").format(String(8, " éèe")), " éè");
    EXPECT_EQ(Picture("n_4").format(String(4, "  12")), "0012");
    EXPECT_EQ(Picture("n_4").format(String(4, "12AB")), "12AB");
    EXPECT_EQ(Picture("n_4").format(String(4)), "");
}

class Typing : public testing::Test {
protected:
    Byte byte;
    Long whole;
    Real real;
    // Narrower than s30 and n_6 below, so there the variable sets the limit: 4 characters, or
    // 9999.
    String code{4};
};

TEST_F(Typing, StoresWhatFits) {
    const struct {
        Picture picture;
        Variable& variable;
        std::string typed, stored;
    } cases[] = {
        {"s4", code, " é€a  ", " é€a"},
        {"s4", code, "100", "100"},
        {"n4", code, "100", "0100"},
        {"p<###p", code, " 7", "0007"},
        {"n_4", code, "0", "0000"},
        {"n_4", code, "  ", ""},
        {"n_4", code, "-0", "0000"},
        {"n-5", whole, " -0 ", "0"},
        {"n_5", real, " 3 ", "3"},
        {"n6.2", real, "1.005", "1.01"},
        {"n6.2", real, ".5", "0.5"},
        {"n6.2", real, "999.99", "999.99"},
        {"n-6.2", real, "-99.99", "-99.99"},
        {"n6.2", real, "", "0"},
        {"p##.## %p", real, "08.25 %", "8.25"},
        {"n3", byte, "255", "255"},
        {"d1", whole, "12/18/1994", "70847"},
        {"d2", whole, "1-1-1801", "4"},
        {"d1", whole, "12181994", "70847"},
        {"d1", whole, "2/29/2000", "72746"},
        {"t1", whole, "14:00", "5040001"},
        {"t3", whole, "2:00 pm", "5040001"},
        {"t3", whole, "12:00AM", "1"},
        {"t1", whole, "1400", "5040001"},
        {"t3", whole, "", "0"},
    };
    for (const auto& [picture, variable, typed, stored] : cases) {
        SCOPED_TRACE(picture.notation() + " " + typed);
        // Some rows expect an empty text or 0, which a fresh variable would show even if read
        // stored nothing.
        variable.set_text("9");
        EXPECT_EQ(picture.read(typed, variable), std::nullopt);
        EXPECT_EQ(variable.text(), stored);
    }
}

// The width bounds the range: n6.2 has room for three digits, the point and two decimals, and the
// minus sign in n-6.2 costs a digit, hence -99.99. 999.995 is refused because it rounds to
// 1000.00. Where the picture has no decimals, even 2.0 is refused.
TEST_F(Typing, RefusesWhatDoesNotFitAndSaysWhatWould) {
    const struct {
        Picture picture;
        Variable& variable;
        std::vector<std::string> typed;
        std::string answer;
    } cases[] = {
        {"s3", code, {"abcd"}, "Enter at most 3 characters."},
        {"s30", code, {"abcde"}, "Enter at most 4 characters."},
        {"s4", code, {"Ω", "😀", "\xC3", "\x01", "a\nb", "a\tb", "\r"}, "Use Western European characters only."},
        {"n6.2",
         real,
         {"12a", "1e2", "inf", "1.2.3", "1,5", ".", "-", "-1", "999.995"},
         "Enter a number from 0 to 999.99."},
        {"n-6.2", real, {"-100", "--1"}, "Enter a number from -99.99 to 999.99."},
        {"n3", byte, {"256"}, "Enter a number from 0 to 255."},
        {"s3", byte, {"abc", "256"}, "Enter a number from 0 to 255."},
        {"n_6", code, {"10000"}, "Enter a number from 0 to 9999."},
        {"n_5", real, {"2.5", "2.0", "2.", ".5", "-0.4", "99999.4"}, "Enter a whole number from 0 to 99999."},
        {"p<###p", code, {"12.5", "1.5", "0012.0"}, "Enter a whole number from 0 to 9999."},
        {"n-5", whole, {"-2.5", "0.4"}, "Enter a whole number from -9999 to 99999."},
        {"n3", byte, {"254.6"}, "Enter a whole number from 0 to 255."},
        {"p##.## %p", real, {"100", "%"}, "Enter a number from 0 to 99.99."},
        {"d1",
         whole,
         {"02/30/2024", "2/29/1900", "13/1/2024", "0/0/00", "1/1/1800", "1/1/202", "1/1/99999", "1/1"},
         "Enter a date such as 12/18/1994."},
        {"t3", whole, {"24:00", "1:60", "13:00PM", "0:30AM", "PM", "1:", "99999999999"}, "Enter a time such as 14:00."},
    };
    for (const auto& [picture, variable, attempts, answer] : cases) {
        // Set once for the row, since no refused text may change it for the next one.
        variable.set_text("9");
        for (const std::string& typed : attempts) {
            EXPECT_EQ(picture.read(typed, variable), answer) << typed;
            EXPECT_EQ(variable.text(), "9") << typed;
        }
    }
}

// The window spans a hundred years, so two digits name just one year: if this year were 2030, 50
// would mean 1950 and 49 would mean 2049.
TEST_F(Typing, TakesATwoDigitYearFromEightyYearsBackToNineteenAhead) {
    const int this_year = rt_calendar_day(rt_today()).year;
    for (const int year : {this_year - 80, this_year, this_year + 19}) {
        EXPECT_EQ(Picture("d1").read("7/4/" + std::to_string(year).substr(2), whole), std::nullopt);
        EXPECT_EQ(whole, rt_date(7, 4, year));
    }
}

// The constructor itself must throw, before there is a picture to format or read with.
TEST(Pictures, ThatAreMisspeltThrow) {
    for (const char* notation : {"", "x5", "s", "s0", "n10.2x", "p##", "p"}) {
        EXPECT_THROW(Picture{notation}, std::invalid_argument) << notation;
    }
}

}  // namespace
}  // namespace zam
