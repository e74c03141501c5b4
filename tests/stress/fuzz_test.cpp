// The readers of outside input, fed with sound input that has been mangled.
#include <fstream>

#include "ledger/ledger.h"
#include "tests/screen/screen.h"
#include "tests/support/stress.h"

namespace zam::test {
namespace {

// Makes one to four random edits to its own copy of the text, so the caller's sound input stays
// whole for the next round. The result may be equal to the input, for instance when the only edit
// erases at the very end.
std::string mangled(std::string text, Dice& dice) {
    static const Texts splinters = {"0", "9",        "-", "+",           ".",      "/",   ":",
                                    " ", "@",        "~", ",",           "\"",     "\\",  "\n",
                                    "[", "=",        "%", "99999999999", "PM",     "e9",  "nan",
                                    "é", "\xF0\x9F", "€", "@Variant(",   "@Rect(", "\\x", std::string(400, '9')};
    // The count runs down to and including 0: a draw of 0 still makes one edit, and a draw of 3
    // makes four.
    for (int edits = dice.below(4); edits >= 0; --edits) {
        // May be the position after the last character, where an insertion appends and an erasure
        // removes nothing. The size is asked again for each edit, since one further on would make
        // std::string throw.
        const int at = dice.below(text.size() + 1);
        switch (dice.below(4)) {
            case 0: text.erase(at, 1 + dice.below(3)); break;
            case 1: text.insert(at, 1, static_cast<char>(dice.below(256))); break;
            // Draws 2 and 3 both end here, so splinters get two of the four draws.
            default: text.insert(at, dice.one_of(splinters));
        }
    }
    return text;
}

TEST(Fuzz, WhatIsTypedIsRefusedUntouchedOrStoredSoThatItReadsBack) {
    Byte byte;
    Short small;
    Long whole;
    Real real;
    String code(4);
    String text(20);
    struct Entry {
        Picture picture;
        Variable* variable;
        const char* sound;
    };
    const std::vector<Entry> entries = {
        {"n3", &byte, "255"},           {"N-2", &small, "-9"},      {"n_6", &whole, "12"},
        {"n-14.2", &real, "-1234.565"}, {"n10.2b", &real, "0.004"}, {"n10.3", &real, "999999.9"},
        {"n_4", &code, "100"},          {"p<###p", &code, "100"},   {"p##.## %p", &real, "8.25 %"},
        {"d1", &whole, "2/28/38"},      {"d1", &whole, "121894"},   {"t1", &whole, "2:05PM"},
        {"s20", &text, " Café"},
    };
    Dice dice;
    for (int round = rounds(50'000, 5'000'000); round > 0; --round) {
        const auto [picture, variable, sound] = dice.one_of(entries);
        const std::string typed = mangled(sound, dice);
        // A copy, because reading writes into the variable itself. The variables outlive the
        // rounds, so a refusal is checked against whatever an earlier entry left there, not just
        // against a fresh value.
        const std::string before(variable->bytes());
        // A result that holds something is a refusal; std::nullopt means that the text was taken
        // and stored.
        if (picture.read(typed, *variable)) {
            ASSERT_EQ(variable->bytes(), before) << picture.notation() << " refused " << typed;
            continue;
        }
        const std::string stored(variable->bytes());
        const std::string shown = picture.format(*variable);
        // The text shown may differ from the text typed, so it is the stored bytes that are
        // compared after reading it back, not the two texts.
        ASSERT_EQ(picture.read(shown, *variable), std::nullopt)
            << picture.notation() << ": " << typed << " shows as " << shown;
        ASSERT_EQ(variable->bytes(), stored) << picture.notation() << ": " << typed << " shows as " << shown;
    }
}

TEST(Fuzz, AListFormatChangesNothingButWidths) {
    const std::vector<ListColumn> declared = {{"Code", 19, "s2"}, {"Amount", 40, "n10.2", Align::right}};
    Dice dice;
    for (int round = rounds(20'000, 2'000'000); round > 0; --round) {
        const std::string format = mangled(list_format(declared), dice);
        std::vector<ListColumn> columns = declared;
        const bool taken = apply_list_format(format, columns);
        // Only a format that was taken may change widths, and these are put back before the
        // comparison below. After a refusal they are left as they are, so that even a changed
        // width fails it.
        for (std::size_t i = 0; taken && i < columns.size(); ++i) {
            ASSERT_THAT(columns[i].width, testing::AllOf(testing::Gt(0), testing::Le(2000))) << format;
            columns[i].width = declared[i].width;
        }
        ASSERT_EQ(list_format(columns), list_format(declared)) << format;
    }
}

using FuzzAtTheScreen = AtTheScreen;

TEST_F(FuzzAtTheScreen, NoIniFileKeepsAListFromWorking) {
    create({GENACTHD});
    station.sql("INSERT INTO genfiles_genacthd (gencode, gendesc) VALUES ('1000', 'Cash')");
    open(GENLST);
    press("Close");
    const std::string path = std::string(std::getenv("XDG_CONFIG_HOME")) + "/zam/ZAM10.ini";
    // The List entry is read from the ini file once the list has been opened and closed, so the
    // mangling starts from what the program itself keeps there.
    const Texts sound = {
        "[GenLst]",   "XPosit=20",    "YPosit=20", "Width=300",
        "Height=150", "Maximize=Yes", "Sort=2",    "List=" + rt_get_ini("GenLst", "List", ININAM.text())};

    Dice dice;
    for (int round = rounds(60, 3'000); round > 0; --round) {
        std::string ini;
        for (const std::string& line : sound) {
            // About one line in three is mangled. A splinter may be a line break or a bracket, so
            // one line can become two or look like another section.
            ini += (dice.one_in(3) ? mangled(line, dice) : line) + '\n';
        }
        SCOPED_TRACE(ini);
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the list opens and reads the file.
        std::ofstream(path) << ini;
        open(GENLST);
        ASSERT_THAT(column(1), testing::ElementsAre("Cash"));
        press("Close");
        // No window, such as a warning, may be left over, and the next round starts from the same
        // empty frame.
        ASSERT_THAT(titles(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace zam::test
