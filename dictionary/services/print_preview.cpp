/*
 * Shows a report's page files in pairs until the user prints or closes. The left page's number is
 * the only position kept: the buttons move it by two, and the refresh step fills both sides from
 * it.
 */
#include "dictionary/services/print_preview.h"

#include "dictionary/kinds/window_loop.h"
#include "dictionary/services/globals.h"

namespace zam {
namespace {

// One side of the window.
struct Sheet {
    void show(std::size_t page) {
        // Pages count from 1, so page 3 is preview_pages[2]. With three pages, the right side next
        // to it asks for page 4 and is left blank.
        const bool exists = page <= preview_pages.size();
        picture_file = exists ? preview_pages[page - 1] : "";
        caption = exists ? "Page " + std::to_string(page) : "";
    }

    String picture_file{80};
    String caption{12};
};

Step leaving_with(Response response) {
    // The response is captured by value, since the step runs after leaving_with has returned.
    return [response] {
        GLOBALRESPONSE = response;
        rt_close_window();
    };
}

}  // namespace

std::vector<std::string> preview_pages;

void REPORTPREVIEW() {
    // Stays odd: with four pages, Next works at 1 (3 <= 4) but not at 3 (5 > 4).
    std::size_t page = 1;
    Sheet left;
    Sheet right;
    const Controls controls = {
        image(left.picture_file).size(150, 178).at(5, 5),
        shown(left.caption, "s12").align(Align::right).size(150).at(5, 185),
        image(right.picture_file).size(150, 178).at(160, 5),
        shown(right.caption, "s12").align(Align::right).size(150).at(160, 185),
        button("&Previous Page", [&] { page -= 2; }).enabled_if([&] { return page > 1; }).size(56).at(5, 201),
        button("&Next Page", [&] { page += 2; })
            .enabled_if([&] { return page + 2 <= preview_pages.size(); })
            .size(56)
            .at(65, 201),
        button("&Print", leaving_with(Response::completed)).at(234, 201),
        button("&Close", leaving_with(Response::cancelled)).at(274, 201),
    };
    const auto show_pages = [&] {
        left.show(page);
        right.show(page + 1);
    };
    run_window({}, {.title = "Print Preview",
                    .place = {.width = 316, .height = 218},
                    .controls = controls,
                    .on_refresh = show_pages});
}

}  // namespace zam
