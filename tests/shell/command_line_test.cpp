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
    std::ofstream("a file") << "not a folder";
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
        {{"a file/books"}, {.trouble = "There is no folder \"a file/books\"."}},
    };
    for (const auto& [arguments, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const CommandLine read = read_command_line(arguments);
        EXPECT_EQ(read.folder, expected.folder);
        EXPECT_EQ(read.help, expected.help);
        EXPECT_EQ(read.trouble, expected.trouble);
    }
}

TEST_F(CommandLineTest, TheProgramGoesIntoTheFolderItIsGiven) {
    const fs::path books = fs::current_path() / "books";
    fs::create_directory(books);
    char program[] = "ZAM10";
    char folder[] = "books";
    char* arguments[] = {program, folder, nullptr};
    EXPECT_EQ(take_command_line(2, arguments), std::nullopt);
    EXPECT_EQ(fs::current_path(), books);
}

}  // namespace
}  // namespace zam::test
