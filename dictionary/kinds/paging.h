// One page of a set of records, whatever the size of the file, and the ways of moving through it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dictionary/services/records.h"
#include "runtime/windows/list_box.h"

namespace zam {

// Every operation reads into the file's buffer. One that throws FileError leaves the page as it was.
class Pager {
public:
    using Cells = std::vector<std::string>;
    struct Row {
        Position position;
        Cells cells;
    };
    static constexpr int none = -1;

    // `cells` makes a row of the record in the buffer.
    Pager(RecordSet records, std::function<Cells()> cells) : records_(std::move(records)), cells_(std::move(cells)) {}

    const RecordSet& records() const { return records_; }
    const std::vector<Row>& rows() const { return rows_; }
    int highlight() const { return highlight_; }
    // 0 at the top, 100 at the bottom, 50 between.
    int thumb() const;

    // Both take effect with the next reading.
    void set_records(RecordSet records) { records_ = std::move(records); }
    void set_page_size(int rows) { page_size_ = std::max(rows, 1); }

    void set_highlight(int row) { highlight_ = row; }
    // The next move or refresh goes on from the row that had it.
    void drop_highlight() { dropped_from_ = std::max(std::exchange(highlight_, none), 0); }
    void move(ListMove move);
    // Starts the page with a record, or with the first at or after the buffer's value of so many key components.
    void show(const Position& position);
    void locate(std::size_t components);

    // Reads the page afresh around the highlighted record, which keeps its row or else moves to the top.
    // If that record is gone or no longer belongs, its neighbour is highlighted: false.
    enum class Keep { row, top };
    bool refresh(Keep keep);
    // Reads the highlighted record as it is stored now. False if there is none.
    bool fetch_highlighted();

private:
    enum class Way { up, down };

    std::vector<Row> read(Way way, int count);
    std::vector<Row> read_beyond(const Row& row, Way way, int count);
    void fill(int rows_above, bool at_start = false);
    void fill_at(const Position& position, int rows_above);
    void show_last_page();
    void end_page(std::vector<Row> rows);
    void step(Way way);
    void turn_page(Way way);
    void scroll(Way way);
    int present_row() const { return highlight_ == none ? dropped_from_ : highlight_; }
    int last_row() const { return static_cast<int>(rows_.size()) - 1; }

    RecordSet records_;
    std::function<Cells()> cells_;
    int page_size_ = 1;
    std::vector<Row> rows_;
    int highlight_ = none;
    int dropped_from_ = 0;
    bool more_above_ = false;
    bool more_below_ = false;
};

}  // namespace zam
