/*
 * Checks how variables convert what is assigned to them and how they share a record's bytes.
 * Values are cut, padded, rounded or limited to fit, without an error. Members declared after a
 * group lie over its bytes, so a change through either shows in the other.
 */
#include "runtime/values/variable.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/files/file.h"

namespace zam {
namespace {

TEST(Variables, TextsAreCutAndPaddedByTheCharacter) {
    String text(4, "€éabc");
    // Split in two because a hexadecimal escape would take in the a and b that follow.
    EXPECT_EQ(text.bytes(),
              "\x80\xE9"
              "ab");
    text = String(8, " a");
    EXPECT_EQ(text.bytes(), " a  ");
    EXPECT_TRUE(text == " a       ");
    EXPECT_FALSE(text == " A");
    EXPECT_TRUE(same_key_value(text, String(2, " A")));
}

TEST(Variables, WholeNumbersRoundAndStopAtTheirLimits) {
    Byte byte(5);
    EXPECT_EQ(byte += -1, 4);
    EXPECT_EQ(byte += -10, 0);
    EXPECT_EQ(byte = Long(300), 255);
    EXPECT_FALSE(byte.holds(255.5));

    Long whole;
    EXPECT_EQ(whole = Real(-2.5), -3);
    EXPECT_EQ(whole = 1e300, INT32_MAX);
    EXPECT_EQ(whole = NAN, 0);
}

// Minus zero differs from zero in its sign bit, so equal values would otherwise have different
// bytes.
TEST(Variables, HaveOneZero) { EXPECT_EQ(Real(-0.0).bytes(), Real().bytes()); }

TEST(Variables, ConvertBetweenTextsAndNumbers) {
    String text(6, "  0012");
    Real real;
    real.assign(text);
    EXPECT_EQ(real, 12);
    text.assign(Real(-1.25));
    EXPECT_EQ(text.text(), "-1.25");
}

TEST(Variables, AGroupIsItsMembersAndTheMemoLiesBeyondTheRecord) {
    File file("SAMPLE", "Test");
    const Short first(file.RECORD, "FIRST");
    String group(file.RECORD, "GROUP", 3, Type::Group);
    String letters(file.RECORD, "LETTERS", 2);
    Byte level(file.RECORD, "LEVEL");
    const String last(file.RECORD, "LAST", 1);
    const String memo(file.RECORD, "MEMO", 100, Type::Memo);

    // Two bytes for first, three for the group and one for last; letters and level add none.
    EXPECT_EQ(file.RECORD.length(), 6);
    EXPECT_EQ(group.members(), (std::vector<Variable*>{&letters, &level}));
    letters = "ab";
    level = ' ';
    EXPECT_EQ(group.bytes(), "ab ");
    letters.clear();
    // level still holds 32, the byte of a blank, but as a number it is not empty. Clearing the
    // group must make it 0, not fill it with blanks.
    EXPECT_FALSE(group.blank());
    group.clear();
    EXPECT_EQ(level, 0);
}

}  // namespace
}  // namespace zam
