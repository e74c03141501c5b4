// Private to the run time: the rows of one open file. Every failure throws FileError.
#pragma once

#include <map>
#include <string>

#include "runtime/files/database.h"
#include "runtime/files/file.h"

namespace zam {

// A record as the database holds it, one cell for each field. Positions keep these, not the buffer's bytes,
// because a text loaded by another program may not come through the code page unchanged.
struct StoredRow {
    Cells cells;
};

// The buffer as a row that is not stored.
Position buffer_values(const Record& record);

enum class Direction { forward, backward };

class Table {
public:
    explicit Table(File& file);

    // Each gives no position if there is no such record, and leaves the record buffer alone.
    Position find(std::int64_t record_number) const;
    Position find(const Key& key) const;
    Position step(const Cursor& cursor, Direction direction) const;
    std::int64_t count() const;

    // Fills the record buffer.
    void load(const Position& position) const;

    Position insert() const;
    Position update(const Position& position) const;
    bool erase(const Position& position) const;

private:
    Position seek(const Cursor& cursor, std::size_t equal, const char* comparison, Direction direction) const;
    Position seek_in(const std::string& index, const std::string& query, const Cells& values) const;
    bool has_index(const Key& key, const Where& where, bool try_again) const;
    Position first_row(const std::string& sql, const Cells& values) const;
    const Cell& cell_of(const Position& position, const Variable& field) const;

    const File& file_;
    const Record& record_;
    const std::vector<Variable*>& fields_;
    std::string name_;
    std::string quoted_name_;
    std::string select_;
    std::string insert_;
    std::string update_;
    // Whether each index that holds only the records meeting some condition was there when last asked, by its name.
    mutable std::map<std::string, bool> own_indexes_;
};

}  // namespace zam
