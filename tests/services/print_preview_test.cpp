/*
 * Feeds the report preview a list of page images and checks its page labels, its buttons and the
 * response it leaves. Two pages show side by side, so with three the second view holds page 3
 * alone.
 */
#include "tests/screen/screen.h"

namespace zam::test {
namespace {

using testing::ElementsAre;
using PrintPreview = AtTheScreen;

TEST_F(PrintPreview, PagesTurnTwoAtATimeAsFarAsThereAreAny) {
    preview_pages = {"1.png", "2.png", "3.png"};
    open(REPORTPREVIEW);
    press("Next Page");
    EXPECT_THAT(texts(), ElementsAre("Page 3"));
    EXPECT_FALSE(enabled("Next Page"));
    press("Previous Page");
    EXPECT_THAT(texts(), ElementsAre("Page 1", "Page 2"));
    EXPECT_FALSE(enabled("Previous Page"));
    press("Close");

    // The list is cut shorter each time; an empty one must still open a window that can be closed.
    for (const std::size_t pages : {2, 1, 0}) {
        preview_pages.resize(pages);
        open(REPORTPREVIEW);
        EXPECT_EQ(texts().size(), pages);
        EXPECT_FALSE(enabled("Next Page"));
        press("Close");
    }
}

TEST_F(PrintPreview, OnlyItsButtonsSetTheResponse) {
    // Esc closes the window as the buttons do, but leaves no response.
    for (const auto& [key, expected] :
         {std::pair{"Alt+P", Response::completed}, {"Alt+C", Response::cancelled}, {"Esc", Response::none}}) {
        open(REPORTPREVIEW);
        keys(key);
        EXPECT_THAT(titles(), testing::IsEmpty());
        EXPECT_EQ(response(), expected);
    }
}

}  // namespace
}  // namespace zam::test
