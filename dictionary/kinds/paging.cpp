#include "dictionary/kinds/paging.h"

#include <algorithm>

namespace zam {

int Pager::thumb() const {
    if (more_above_) return more_below_ ? 50 : 100;
    return !more_below_ && highlight_ > 0 && highlight_ == last_row() ? 100 : 0;
}

void Pager::move(ListMove move) {
    if (move == ListMove::bottom) return show_last_page();
    if (move == ListMove::top || rows_.empty()) return records_.start(), fill(0, true);
    switch (move) {
        case ListMove::up: return step(Way::up);
        case ListMove::down: return step(Way::down);
        case ListMove::page_up: return turn_page(Way::up);
        case ListMove::page_down: return turn_page(Way::down);
        case ListMove::wheel_up: return scroll(Way::up);
        case ListMove::wheel_down: return scroll(Way::down);
        default: return;
    }
}

void Pager::show(const Position& position) { fill_at(position, 0); }

void Pager::locate(std::size_t components) {
    records_.prime();
    records_.start_at(components);
    fill(0);
}

bool Pager::refresh(Keep keep) {
    if (rows_.empty()) return move(ListMove::top), true;
    const int row = present_row();
    const bool still_there = fetch_highlighted();
    fill_at(still_there ? rt_position(records_.file()) : rows_[row].position,
            still_there && keep == Keep::top ? 0 : row);
    return still_there;
}

bool Pager::fetch_highlighted() {
    return highlight_ != none && found(rt_reget(records_.file(), rows_[highlight_].position)) && records_.contains();
}

// From where the file's reading position stands, nearest first.
std::vector<Pager::Row> Pager::read(Way way, int count) {
    std::vector<Row> rows;
    while (std::ssize(rows) < count && (way == Way::down ? records_.next() : records_.previous())) {
        rows.push_back({rt_position(records_.file()), cells_()});
    }
    return rows;
}

std::vector<Pager::Row> Pager::read_beyond(const Row& row, Way way, int count) {
    records_.go_on_from(row.position, From::neighbour);
    return read(way, count);
}

// Highlights the next record to be read, with so many rows above it, or more if the page would not be full.
// One row more is read on either side, to learn whether the records go on there.
void Pager::fill(int rows_above, bool at_start) {
    rows_above = std::min(rows_above, page_size_ - 1);
    KeptRecords reading_place(records_.file());
    std::vector<Row> below = read(Way::down, page_size_ - rows_above + 1);
    if (below.empty()) {
        // The records after where reading began are none of the set, and need not be read again backward: the
        // last page ends there. From the start, the set is empty.
        if (at_start) return reading_place.release(), end_page({});
        reading_place.restore();
        return end_page(read(Way::up, page_size_ + 1));
    }
    reading_place.release();

    rows_above = std::max<int>(rows_above, page_size_ - below.size());
    std::vector<Row> rows = read_beyond(below.front(), Way::up, rows_above + 1);
    const bool more_above = std::ssize(rows) > rows_above;
    if (more_above) rows.pop_back();
    const int highlight = static_cast<int>(rows.size());
    std::ranges::reverse(rows);
    std::ranges::move(below, std::back_inserter(rows));
    if (highlight < rows_above) {
        std::ranges::move(read_beyond(rows.back(), Way::down, page_size_ + 1 - rows.size()), std::back_inserter(rows));
    }

    more_above_ = more_above;
    more_below_ = std::ssize(rows) > page_size_;
    if (more_below_) rows.pop_back();
    rows_ = std::move(rows);
    highlight_ = highlight;
}

void Pager::fill_at(const Position& position, int rows_above) {
    records_.go_on_from(position);
    fill(rows_above);
}

void Pager::show_last_page() {
    records_.start();
    end_page(read(Way::up, page_size_ + 1));
}

// Read upward, nearest first, and one more than fit.
void Pager::end_page(std::vector<Row> rows) {
    more_above_ = std::ssize(rows) > page_size_;
    more_below_ = false;
    if (more_above_) rows.pop_back();
    rows_.assign(std::make_move_iterator(rows.rbegin()), std::make_move_iterator(rows.rend()));
    highlight_ = last_row();
}

void Pager::step(Way way) {
    const int row = highlight_ == none ? dropped_from_ : highlight_ + (way == Way::down ? 1 : -1);
    if (row >= 0 && row <= last_row()) return set_highlight(row);
    const std::vector<Row> beyond = read_beyond(rows_[highlight_], way, 1);
    if (!beyond.empty()) fill_at(beyond.front().position, way == Way::down ? page_size_ - 1 : 0);
}

// The highlight keeps its row; where less than a page is left, it moves on by what is missing.
void Pager::turn_page(Way way) {
    const int row = present_row();
    const std::vector<Row> beyond = read_beyond(way == Way::down ? rows_.back() : rows_.front(), way, page_size_);
    const int missing = page_size_ - static_cast<int>(beyond.size());
    if (!beyond.empty()) fill_at((way == Way::down ? beyond.front() : beyond.back()).position, 0);
    highlight_ = std::min(std::max(row + (way == Way::down ? missing : -missing), 0), last_row());
}

// The highlight stays with its record for as long as that is on the page.
void Pager::scroll(Way way) {
    if (!(way == Way::down ? more_below_ : more_above_)) return;
    const int row = present_row();
    const std::vector<Row> top = read_beyond(rows_.front(), way, 1);
    if (top.empty()) return;
    fill_at(top.front().position, 0);
    highlight_ = std::min(std::max(row + (way == Way::down ? -1 : 1), 0), last_row());
}

}  // namespace zam
