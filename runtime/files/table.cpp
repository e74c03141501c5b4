#include "runtime/files/table.h"

#include <sqlite3.h>

#include <algorithm>

#include "runtime/files/schema.h"
#include "runtime/values/text.h"

namespace zam {
namespace {

Database& database() { return Database::instance(); }

Cell cell_for(const Variable& field) {
    if (field.type() == Type::Real) return field.number();
    if (field.numeric()) return static_cast<std::int64_t>(field.number());
    if (field.type() == Type::Binary) return Blob{std::string(field.bytes())};
    return field.text();
}

struct Loader {
    Variable& field;
    void operator()(std::int64_t value) const { field.set_number(static_cast<double>(value)); }
    void operator()(double value) const { field.set_number(value); }
    void operator()(const std::string& text) const { field.set_text(text); }
    void operator()(const Blob& blob) const { field.set_bytes(blob.bytes); }
};

Position position_of(std::int64_t record_number, Cells cells) {
    return {record_number, std::make_shared<const StoredRow>(StoredRow{std::move(cells)})};
}

}  // namespace

Position buffer_values(const Record& record) {
    Cells cells;
    cells.reserve(record.fields().size());
    for (const Variable* field : record.fields()) cells.push_back(cell_for(*field));
    return position_of(0, std::move(cells));
}

Table::Table(File& file)
    : file_(file),
      record_(file.RECORD),
      fields_(file.RECORD.fields()),
      name_(file.table_name()),
      quoted_name_(schema::quoted(name_)) {
    std::string columns;
    std::string places;
    for (const Variable* field : fields_) {
        columns += (columns.empty() ? "" : ", ") + schema::column(*field);
        places += places.empty() ? "?" : ", ?";
    }
    select_ = "SELECT " + columns + ", \"record_number\" FROM " + quoted_name_;
    insert_ = "INSERT INTO " + quoted_name_ + " (" + columns + ") VALUES (" + places + ")";
    update_ = "UPDATE " + quoted_name_ + " SET (" + columns + ") = (" + places + ") WHERE \"record_number\" = ?";
}

Position Table::find(std::int64_t record_number) const {
    return first_row(select_ + " WHERE \"record_number\" = ?", {record_number});
}

Position Table::find(const Key& key) const {
    return seek({&key, buffer_values(record_)}, key.columns().size(), nullptr, Direction::forward);
}

// Comparing whole rows, (a, b, record_number) > (?, ?, ?), would scan through equal keys. So this asks for the next
// record with the same a and b, then for the next b with the same a, then for the next a: each is one index seek.
Position Table::step(const Cursor& cursor, Direction direction) const {
    if (cursor.columns == 0) return seek(cursor, 0, nullptr, direction);
    for (std::size_t level = cursor.columns; level-- > 0;) {
        const bool descending =
            cursor.key && level < cursor.key->columns().size() && cursor.key->columns()[level].descending;
        const bool upward = (direction == Direction::forward) != descending;
        const bool or_equal = cursor.inclusive && level + 1 == cursor.columns;
        const char* comparison = upward ? (or_equal ? ">=" : ">") : (or_equal ? "<=" : "<");
        if (Position found = seek(cursor, level, comparison, direction)) return found;
    }
    return {};
}

// The first record that shares the first `equal` columns with the cursor and passes `comparison` in the next.
Position Table::seek(const Cursor& cursor, std::size_t equal, const char* comparison, Direction direction) const {
    static const std::vector<KeyComponent> record_order;
    const auto& columns = cursor.key ? cursor.key->columns() : record_order;
    std::string where = cursor.where ? " WHERE " + schema::condition(cursor.where) : "";
    std::string order;
    Cells values;
    for (std::size_t i = 0; i <= columns.size(); ++i) {
        const bool tie_breaker = i == columns.size();
        const std::string column = tie_breaker ? "\"record_number\"" : schema::key_column(*columns[i].field);
        if (i < equal || (i == equal && comparison)) {
            where += (where.empty() ? " WHERE " : " AND ") + column + (i < equal ? "=" : comparison) + '?';
            values.push_back(tie_breaker ? Cell(cursor.from.record_number) : cell_of(cursor.from, *columns[i].field));
        }
        if (i >= equal) {
            const bool upward = (direction == Direction::forward) != (!tie_breaker && columns[i].descending);
            order += (order.empty() ? " ORDER BY " : ", ") + column + (upward ? "" : " DESC");
        }
    }
    const std::string query = where + order + " LIMIT 1";
    if (!cursor.key) return first_row(select_ + query, values);
    if (cursor.where && has_index(*cursor.key, cursor.where, cursor.anew)) {
        const std::string own = schema::index(name_, *cursor.key, cursor.where);
        try {
            return seek_in(own, query, values);
        } catch (const FileError& error) {
            // A statement that names an index which is gone, or no longer fits it, cannot even be prepared. Any other
            // failure would meet the key's index too.
            if (error.fault.code != Error::driver || error.fault.driver_code != SQLITE_ERROR) throw;
        }
        // Dropped or changed under the open file, by another program or a restore.
        own_indexes_.erase(own);
        if (has_index(*cursor.key, cursor.where, true)) return seek_in(own, query, values);
    }
    return seek_in(schema::index(name_, *cursor.key), query, values);
}

Position Table::seek_in(const std::string& index, const std::string& query, const Cells& values) const {
    return first_row(select_ + " INDEXED BY " + index + query, values);
}

// Without an index of its own, the key's serves: the data set then reads past the records that fail, but a step is
// still one query. One that could not be made is only a loss of speed, so it is tried again whenever a reading starts.
bool Table::has_index(const Key& key, const Where& where, bool try_again) const {
    const std::string name = schema::index(name_, key, where);
    auto known = own_indexes_.find(name);
    if (known == own_indexes_.end()) {
        known = own_indexes_.emplace(name, schema::prepare_index(file_, key, where)).first;
    } else if (!known->second && try_again) {
        known->second = schema::prepare_index(file_, key, where);
    }
    return known->second;
}

Position Table::first_row(const std::string& sql, const Cells& values) const {
    std::vector<Cells> rows = database().read(sql, values);
    if (rows.empty()) return {};
    Cells& cells = rows.front();
    const auto* record_number = std::get_if<std::int64_t>(&cells.back());
    // Record 0 would pass for the end of the file.
    if (!record_number || *record_number == 0) {
        throw FileError({Error::invalid_file, "", "table " + name_ + " holds a record without a number"});
    }
    const std::int64_t number = *record_number;
    cells.pop_back();
    return position_of(number, std::move(cells));
}

const Cell& Table::cell_of(const Position& position, const Variable& field) const {
    return position.row->cells[std::ranges::find(fields_, &field) - fields_.begin()];
}

std::int64_t Table::count() const {
    return std::get<std::int64_t>(database().read("SELECT count(*) FROM " + quoted_name_).at(0).at(0));
}

void Table::load(const Position& position) const {
    for (std::size_t i = 0; i < fields_.size(); ++i) std::visit(Loader{*fields_[i]}, position.row->cells[i]);
}

Position Table::insert() const {
    Position added = buffer_values(record_);
    database().write(insert_, added.row->cells);
    added.record_number = database().last_record_number();
    return added;
}

Position Table::update(const Position& position) const {
    Cells cells = buffer_values(record_).row->cells;
    // A text that nobody touched goes back as it came, with any character that the buffer could not hold.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const auto* stored = std::get_if<std::string>(&position.row->cells[i]);
        if (stored && rt_clip(to_code_page(*stored)) == rt_clip(fields_[i]->bytes())) cells[i] = *stored;
    }
    cells.emplace_back(position.record_number);
    if (database().write(update_, cells) == 0) return {};
    cells.pop_back();
    return position_of(position.record_number, std::move(cells));
}

bool Table::erase(const Position& position) const {
    return database().write("DELETE FROM " + quoted_name_ + " WHERE \"record_number\" = ?", {position.record_number}) >
           0;
}

}  // namespace zam
