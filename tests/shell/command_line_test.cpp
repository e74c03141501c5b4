/*
 * Follows the words of the command line through three steps: rt_part_command_line divides them
 * between Qt and the program, read_command_line turns the program's share into a folder, a wish
 * for help or a complaint, and take_command_line also enters the folder. Trouble is handed on as
 * text and not thrown. The tests work on real folders and files, since the checks ask the file
 * system.
 */
#include <fstream>

#include "shell/procedures.h"
#include "tests/screen/screen.h"

namespace zam::test {
namespace {

namespace fs = std::filesystem;

struct Case {
    Texts arguments;
    CommandLine expected;
};

// In a folder of its own.
class CommandLineTest : public testing::Test {
protected:
    const TemporaryDataSet folder;
};

TEST_F(CommandLineTest, NamesOneFolderThatIsThereOrSaysWhatIsWrong) {
    fs::create_directories("books/-new");
    // The stream closes at once; the file serves as something that exists but is no folder, also
    // as the parent in a path.
    std::ofstream("a file") << "not a folder";
    // The first "--" ends the options and is not counted, but a second one is an ordinary word, so
    // "--", "books", "--" names two folders. Help wins over surplus words. A folder comes back as
    // typed, with its slash. A path that is merely missing gets no reason, while one that leads
    // through a file does.
    const Case cases[] = {
        {{}, {}},
        {{"books"}, {.folder = "books"}},
        {{"books/"}, {.folder = "books/"}},
        {{"--", "books/-new"}, {.folder = "books/-new"}},
        {{"--help"}, {.help = true}},
        {{"-h", "more", "words"}, {.help = true}},
        {{"books", "books"}, {.trouble = "Only one folder can be given, not 2."}},
        {{"--", "books", "--"}, {.trouble = "Only one folder can be given, not 2."}},
        {{"-books"}, {.trouble = "There is no option \"-books\"."}},
        {{"books", "--folder"}, {.trouble = "There is no option \"--folder\"."}},
        {{"boks"}, {.trouble = "There is no folder \"boks\"."}},
        {{""}, {.trouble = "There is no folder \"\"."}},
        {{"a file"}, {.trouble = "\"a file\" is no folder."}},
        // As the launcher hands on a folder that it could not make, the system's reason.
        {{"a file/books"}, {.trouble = "There is no folder \"a file/books\", and it cannot be made: Not a directory."}},
        {{"a file/books/2026"},
         {.trouble = "There is no folder \"a file/books/2026\", and it cannot be made: Not a directory."}},
        {{"books/-new/2026/march"}, {.trouble = "There is no folder \"books/-new/2026/march\"."}},
    };
    for (const auto& [arguments, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const CommandLine read = read_command_line(arguments);
        EXPECT_EQ(read.folder, expected.folder);
        EXPECT_EQ(read.help, expected.help);
        EXPECT_EQ(read.trouble, expected.trouble);
    }
}

// Qt takes its options wherever they stand before "--", and never a word after it, which it is not shown.
TEST_F(CommandLineTest, QtsOptionsAreQtsAndEverythingAfterTheEndOfOptionsIsTheProgramsOwn) {
    // The order of words is kept within both shares. The "--" goes to the program with what
    // follows it, because the program still has to know where its own options end. A name must
    // match in full, so "-displays" is not Qt's. An option that lacks its value goes to neither
    // share and is named in the trouble instead.
    const struct {
        Texts words;
        Texts toolkit;
        Texts program;
        std::string trouble;
    } cases[] = {
        {{"-display", ":1", "books"}, {"-display", ":1"}, {"books"}},
        {{"books", "--display", ":1.0", "-reverse"}, {"--display", ":1.0", "-reverse"}, {"books"}},
        {{"-style=fusion", "-stylesheet", "a.qss", "-qmljsdebugger=port:1"},
         {"-style=fusion", "-stylesheet", "a.qss", "-qmljsdebugger=port:1"},
         {}},
        {{"--", "-reverse"}, {}, {"--", "-reverse"}},
        {{"-reverse", "--", "-display", ":1", "--"}, {"-reverse"}, {"--", "-display", ":1", "--"}},
        // The value of an option is its own, even when it looks like one.
        {{"-title", "--", "books"}, {"-title", "--"}, {"books"}},
        {{"-platform=xcb", "-displays", "-reversed", "--help"},
         {},
         {"-platform=xcb", "-displays", "-reversed", "--help"}},
        {{"books", "-display"}, {}, {"books"}, "The option -display needs a value."},
    };
    for (const auto& [words, toolkit, program, trouble] : cases) {
        SCOPED_TRACE(testing::PrintToString(words));
        const CommandWords parted = rt_part_command_line(words);
        EXPECT_EQ(parted.toolkit, toolkit);
        EXPECT_EQ(parted.program, program);
        EXPECT_EQ(parted.trouble, trouble);
    }
}

TEST_F(CommandLineTest, TheProgramGoesIntoTheFolderItIsGivenOnceTheWholeLineCanBeUsed) {
    const fs::path here = fs::current_path();
    const fs::path books = here / "books";
    fs::create_directory(books);
    // The folder exists and could be entered; the trouble found while parting the words is what
    // must prevent it.
    const CommandLine unusable =
        take_command_line({.program = {"books"}, .trouble = "The option -name needs a value."});
    EXPECT_EQ(unusable.trouble, "The option -name needs a value.");
    EXPECT_EQ(fs::current_path(), here);
    // A request for help is met even if another part of the line is wrong.
    EXPECT_TRUE(take_command_line({.program = {"--help"}, .trouble = "The option -name needs a value."}).help);

    EXPECT_EQ(take_command_line({.program = {"books"}}).trouble, "");
    // The current folder belongs to the whole process, so relative paths used from here on start
    // in books; the expected path was made absolute before the move.
    EXPECT_EQ(fs::current_path(), books);
}

}  // namespace
}  // namespace zam::test
