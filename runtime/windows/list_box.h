// What a list control shows: one page of rows. Its owner fills it and answers the user's moves.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/values/picture.h"

namespace zam {

enum class Align { left, center, right };

struct ListColumn {
    std::string header;
    int width;  // in window units; follows the user's dragging
    Picture picture;
    Align align = Align::left;
};

// The wheel scrolls the page under the highlight; every other move is a move of the highlight.
enum class ListMove { up, down, left, right, page_up, page_down, top, bottom, wheel_up, wheel_down };

struct ListBox {
    std::vector<ListColumn> columns;
    // Whether columns start at least as wide as their headers and numbers need.
    bool widen_columns = true;

    std::vector<std::vector<std::string>> rows;
    int row = -1;               // the highlighted one, or -1
    std::optional<int> column;  // if set, one cell is highlighted instead of the whole row
    int thumb = 0;              // of the vertical scroll bar, 0 to 100

    // The number of rows that fit. The run time keeps it up to date and calls on_resize when it changes.
    int page_size = 0;

    std::function<void(ListMove)> on_move;
    std::function<void(int row, int column)> on_click;
    Step on_double_click;
    std::function<void(const std::string& character)> on_character;
    Step on_resize;
};

// The columns as one line of text, such as "19L|M~Code~@s2@120L|M~Description~@s30@".
ZAM_API std::string list_format(const std::vector<ListColumn>& columns);
// Takes the widths from such a line. Changes nothing, and answers false, unless it describes these very columns.
ZAM_API bool apply_list_format(std::string_view format, std::vector<ListColumn>& columns);

}  // namespace zam
