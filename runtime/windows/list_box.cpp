/*
 * Writes column settings as one line of text and reads only the widths back, into a copy of the
 * columns that replaces the caller's once every picture and every width has passed.
 */
#include "runtime/windows/list_box.h"

#include <charconv>

#include "runtime/values/text.h"

namespace zam {
namespace {

constexpr int widest_column = 2000;

// Takes the text up to `end`, and `end` itself, off the front.
std::optional<std::string_view> take_until(std::string_view& text, char end) {
    const std::size_t length = text.find(end);
    if (length == std::string_view::npos) return std::nullopt;
    const std::string_view taken = text.substr(0, length);
    text.remove_prefix(length + 1);
    return taken;
}

}  // namespace

std::string list_format(const std::vector<ListColumn>& columns) {
    std::string format;
    for (const auto& [header, width, picture, align] : columns) {
        format +=
            std::to_string(width) + "LCR"[static_cast<int>(align)] + "|M~" + header + "~@" + picture.notation() + '@';
    }
    return format;
}

bool apply_list_format(std::string_view format, std::vector<ListColumn>& columns) {
    std::vector<ListColumn> resized = columns;
    for (ListColumn& column : resized) {
        const auto layout = take_until(format, '@');
        const auto picture = take_until(format, '@');
        // A picture found means that the layout was found too: a failed take leaves the text as it
        // is, so the second search for '@' would fail as well.
        if (!picture || rt_lower(*picture) != rt_lower(column.picture.notation())) return false;
        // Reading stops at the first character that is no digit: "19L|M~Code~" gives 19.
        const auto read = std::from_chars(layout->data(), layout->data() + layout->size(), column.width);
        if (read.ec != std::errc() || column.width < 1 || column.width > widest_column) return false;
    }
    if (!format.empty()) return false;
    columns = std::move(resized);
    return true;
}

}  // namespace zam
