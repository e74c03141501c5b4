/*
 * Settles x first and then y, each in one sweep over strips grouped by the coordinate they wish
 * for. The map yields the groups in ascending order, so strips that wished to be further left, or
 * higher, are settled before those that must make way for them. The second sweep needs the final x
 * of every strip, as it tests which ones overlap sideways.
 */
#include "runtime/windows/layout.h"

#include <algorithm>
#include <map>

namespace zam {
namespace {

using Lines = std::map<int, std::vector<Strip*>>;

Lines lines_by(std::vector<Strip>& strips, int (QPoint::*coordinate)() const) {
    Lines lines;
    for (Strip& strip : strips) lines[(strip.wish.*coordinate)()].push_back(&strip);
    return lines;
}

void share_prompt_width(const std::vector<Strip*>& column) {
    const int widest = std::ranges::max(column, {}, &Strip::prompt_width)->prompt_width;
    for (Strip* strip : column) {
        if (strip->prompt_width >= 0) strip->prompt_width = widest;
        strip->place = {strip->wish, strip->size + QSize(std::max(strip->prompt_width, 0), 0)};
    }
}

// Whether `right` is meant to stand to the right of `left`, rather than above or below it.
bool beside(const Strip& left, const Strip& right, int row_height) {
    const QPoint apart = right.wish - left.wish;
    if (apart.x() <= 0) return false;
    // With a row height of 24, wishes less than 18 apart vertically count as one row.
    if (std::abs(apart.y()) < row_height * 3 / 4) return true;
    const bool level = apart.y() > 0 ? apart.y() < left.size.height() : -apart.y() < right.size.height();
    return level && apart.x() > left.place.width() / 2;
}

}  // namespace

QSize arrange(std::vector<Strip>& strips, int row_height, int gap) {
    for (const auto& [wish, column] : lines_by(strips, &QPoint::x)) {
        share_prompt_width(column);
        int x = wish;
        for (const Strip* strip : column) {
            for (const Strip& other : strips) {
                // QRect::right() is left + width - 1, hence the + 1.
                if (beside(other, *strip, row_height)) x = std::max(x, other.place.right() + 1 + gap);
            }
        }
        for (Strip* strip : column) strip->place.moveLeft(x);
    }

    QSize whole(0, 0);
    int pushed_down = 0;
    for (const auto& [wish, row] : lines_by(strips, &QPoint::y)) {
        int y = wish + pushed_down;
        for (const Strip* strip : row) {
            for (const Strip& other : strips) {
                const bool in_line =
                    other.place.left() <= strip->place.right() && strip->place.left() <= other.place.right();
                if (other.wish.y() < wish && in_line) y = std::max(y, other.place.bottom() + 1 + gap / 3);
            }
        }
        // Later rows start from this shift, so it never shrinks and a row pushed down takes those
        // below along.
        pushed_down = y - wish;
        for (Strip* strip : row) {
            strip->place.moveTop(y);
            whole = whole.expandedTo({strip->place.right() + 1, strip->place.bottom() + 1});
        }
    }
    return whole;
}

}  // namespace zam
