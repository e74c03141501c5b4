// Private to the run time: from the places that controls wish for to places where nothing overlaps. In pixels.
#pragma once

#include <QRect>
#include <vector>

namespace zam {

// A control with its prompt and its followers.
struct Strip {
    QPoint wish;
    int prompt_width = -1;  // -1: it has no prompt
    QSize size;             // without the prompt

    QRect place;  // the result, with the prompt
};

// Strips at one x get one prompt width and stay in line, as do strips at one y. Strips that wish for the very same
// place share it: they take turns at being visible. Returns the size that holds them all.
QSize arrange(std::vector<Strip>& strips, int row_height, int gap);

}  // namespace zam
