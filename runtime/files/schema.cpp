/*
 * Translates declared files, keys and conditions into SQLite tables and indexes, and creates,
 * checks or rebuilds them. The same functions write the SQL for making and for checking, and an
 * index counts as present only if its stored text equals the generated one. Changing the wording
 * of that SQL, even by a space, therefore makes the keys of existing data sets invalid until they
 * are rebuilt. Changes run through in_transaction, so a table and its indexes appear together or
 * not at all.
 */
#include "runtime/files/schema.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>

#include "runtime/files/database.h"
#include "runtime/values/text.h"

namespace zam::schema {
namespace {

struct Index {
    std::string name;
    std::string sql;
};

Database& database() { return Database::instance(); }

std::string table_of(const File& file) {
    std::string table = file.table_name();
    if (table.empty()) throw FileError({Error::bad_name});
    return table;
}

// check_table compares these names with the stored columns, so another type here makes existing
// tables count as damaged.
std::string sql_type(const Variable& field) {
    if (field.type() == Type::Real) return "REAL";
    if (field.type() == Type::Binary) return "BLOB";
    return field.numeric() ? "INTEGER" : "TEXT";
}

// The value of an empty field as an SQL literal: 0, '' or, for a Binary of width 3, X'202020'. It
// is the column default and also what an optional key takes for "no value".
std::string blank_value(const Variable& field) {
    if (field.type() != Type::Binary) return field.numeric() ? "0" : "''";
    std::string blanks = "X'";
    for (std::size_t i = 0; i < field.width(); ++i) blanks += "20";
    return blanks + "'";
}

// Compares field addresses with the keys' columns, where groups are already resolved, so a member
// of a group in a key counts as well.
bool in_a_key(const Variable& field) {
    return std::ranges::any_of(field.file()->keys(), [&](const Key* key) {
        return std::ranges::count(key->columns(), &field, &KeyComponent::field) > 0;
    });
}

std::string column_definition(const Variable& field) {
    const std::string name = column(field);
    std::string definition = name + ' ' + sql_type(field) + " NOT NULL DEFAULT " + blank_value(field);
    // Loaded with trailing blanks, a value could never be found by its key.
    if (field.type() == Type::String && in_a_key(field)) definition += " CHECK (" + name + " = rtrim(" + name + "))";
    if (field.type() == Type::Real) return definition;
    if (!field.numeric()) return definition + " CHECK (length(" + name + ") <= " + std::to_string(field.width()) + ")";
    // Asking for the values nearest to the extremes of double yields the field's own lowest and
    // highest, which become the bounds of the CHECK.
    constexpr double far = std::numeric_limits<double>::max();
    return definition + " CHECK (" + name + " BETWEEN " + format_decimal(field.nearest(-far), 0) + " AND " +
           format_decimal(field.nearest(far), 0) + ")";
}

std::string index_name(const std::string& table, const Key& key) { return table + '_' + rt_lower(key.name()); }

std::string index_columns(const Key& key) {
    std::string columns;
    for (const auto& [field, descending] : key.columns()) {
        columns += (columns.empty() ? "" : ", ") + key_column(*field) + (descending ? " DESC" : "");
    }
    return columns;
}

std::vector<Index> indexes(const File& file) {
    const std::string table = table_of(file);
    std::vector<Index> all;
    for (const Key* key : file.keys()) {
        // Joined with OR, so one filled column is enough: with a text column a and a number b,
        // ('', 5) must be unique while ('', 0) may repeat.
        std::string has_value;
        for (const KeyComponent& component : key->columns()) {
            has_value +=
                (has_value.empty() ? "" : " OR ") + column(*component.field) + " <> " + blank_value(*component.field);
        }
        const auto add = [&](const std::string& name, bool unique, const std::string& condition) {
            all.push_back({name, (unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + quoted(name) + " ON " +
                                     quoted(table) + " (" + index_columns(*key) + ")" + condition});
        };
        const std::string name = index_name(table, *key);
        // The full index is unique only for a key that is not optional, since blank records may
        // share a value in it.
        add(name, key->is_unique() && !key->is_optional(), "");
        // One index lists every record; a second keeps apart those that have a value.
        if (key->is_unique() && key->is_optional()) add(name + "_unique", true, " WHERE " + has_value);
    }
    return all;
}

// The shortest text that reads back as the same number.
std::string number_literal(double value) {
    // Zero-filled and longer than the 24 characters a double can need, so the text is always
    // terminated.
    std::array<char, 32> digits{};
    std::to_chars(digits.begin(), digits.end(), value);
    return digits.data();
}

std::string text_literal(const std::string& text) {
    std::string literal = "'";
    for (const char c : text) literal.append(c == '\'' ? 2 : 1, c);
    return literal + '\'';
}

// Words and digits only, and no two conditions alike.
std::string name_of(const Where& where) {
    // Indexed by the comparison's enum value, so the order must follow that enum, as must the list
    // in condition.
    static constexpr const char* comparisons[] = {"eq", "ne", "lt", "le", "gt", "ge"};
    std::string name;
    for (const auto& [field, comparison, value] : where.tests()) {
        name += (name.empty() ? "" : "_and_") + rt_lower(field->name()) + '_' +
                comparisons[static_cast<int>(comparison)] + '_';
        if (const auto* number = std::get_if<double>(&value)) {
            // An index name takes no signs: -2.5 becomes m2p5, and the plus of an exponent is
            // dropped.
            for (const char c : number_literal(*number)) {
                if (c == '-') name += 'm';
                if (c == '.') name += 'p';
                if (std::isalnum(static_cast<unsigned char>(c))) name += c;
            }
        } else {
            static constexpr char hex[] = "0123456789abcdef";
            name += 'x';
            // Hex keeps texts apart that differ only in case, which SQLite ignores in index names:
            // "a" gives x61, "A" gives x41.
            for (const unsigned char c : std::get<std::string>(value)) name += {hex[c >> 4], hex[c & 15]};
        }
    }
    return name;
}

// Never unique, even for a unique key, because the full index already enforces that. The condition
// needs at least one test, or nothing would follow WHERE.
Index subset_index(const std::string& table, const Key& key, const Where& where) {
    const std::string name = index_name(table, key) + "_where_" + name_of(where);
    return {name, "CREATE INDEX " + quoted(name) + " ON " + quoted(table) + " (" + index_columns(key) + ") WHERE " +
                      condition(where)};
}

bool exists(const File& file) {
    // SQLite ignores case in table names, so a table made with other capitals is this one too.
    const std::string sql = "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE";
    return !database().read(sql, {table_of(file)}).empty();
}

// Compares names, types and order of the columns as one string, such as "record_number INTEGER
// 1,name TEXT 0,", where the digit is the place in the primary key. Defaults and CHECKs are not
// compared.
void check_table(const File& file) {
    if (!exists(file)) throw FileError({Error::file_not_found});
    std::string wanted = "record_number INTEGER 1,";
    for (const Variable* field : file.RECORD.fields()) {
        wanted += rt_lower(field->name()) + ' ' + sql_type(*field) + " 0,";
    }
    const std::string table = table_of(file);
    const std::string sql =
        "SELECT lower(name) || ' ' || upper(type) || ' ' || pk FROM pragma_table_info(?) ORDER BY cid";
    std::string shape;
    for (const Cells& row : database().read(sql, {table})) shape += std::get<std::string>(row[0]) + ',';
    if (shape != wanted) throw FileError({Error::invalid_file, "", "table " + table + " has other columns"});
}

// Takes several writes, so callers wrap it in in_transaction; otherwise a failure could leave a
// table without its indexes.
void make_table(const File& file) {
    std::string sql = "CREATE TABLE " + quoted(table_of(file)) + " (\n";
    // AUTOINCREMENT never gives a deleted record's number to a new one, so a Position that was
    // kept cannot come to name another record. Numbers start above 0 because 0 names none.
    sql += R"(  "record_number" INTEGER PRIMARY KEY AUTOINCREMENT CHECK ("record_number" > 0))";
    for (const Variable* field : file.RECORD.fields()) sql += ",\n  " + column_definition(*field);
    database().write(sql + "\n) STRICT");
    for (const Index& index : indexes(file)) database().write(index.sql);
}

void in_transaction(const Step& step) {
    // Inside a running transaction the step just joins it; a failure then passes to the owner, who
    // decides about rolling back.
    if (database().in_transaction()) return step();
    try {
        database().begin();
        step();
        database().commit();
    } catch (const FileError&) {
        database().rollback();
        throw;
    }
}

}  // namespace

std::string quoted(std::string_view identifier) {
    std::string result = "\"";
    for (const char c : identifier) result.append(c == '"' ? 2 : 1, c);
    return result + '"';
}

std::string column(const Variable& field) { return quoted(rt_lower(field.name())); }

// Queries must use the same collation as the index, or SQLite cannot search by it.
std::string key_column(const Variable& field) { return column(field) + (field.numeric() ? "" : " COLLATE NOCASE"); }

std::string index(const std::string& table, const Key& key) { return quoted(index_name(table, key)); }

std::string index(const std::string& table, const Key& key, const Where& where) {
    return quoted(subset_index(table, key, where).name);
}

// Joins the tests with AND, for example "amount" >= 2.5 AND "name" = 'O''Brien'. Without tests the
// result is empty.
std::string condition(const Where& where) {
    static constexpr const char* comparisons[] = {" = ", " <> ", " < ", " <= ", " > ", " >= "};
    std::string sql;
    for (const auto& [field, comparison, value] : where.tests()) {
        const auto* number = std::get_if<double>(&value);
        sql += (sql.empty() ? "" : " AND ") + column(*field) + comparisons[static_cast<int>(comparison)] +
               (number ? number_literal(*number) : text_literal(std::get<std::string>(value)));
    }
    return sql;
}

void prepare_new_data_set() {
    const auto is_new = [] { return database().read("SELECT 1 FROM sqlite_schema LIMIT 1").empty(); };
    if (!is_new()) return;
    in_transaction([&] {
        // Asked again inside the transaction, as another station may have made the tables since
        // the first look.
        if (!is_new()) return;
        for (const File* file : rt_files()) {
            if (file->creation() == Creation::with_data_set) make_table(*file);
        }
    });
}

void check(const File& file) {
    // The table comes first, so a missing file or wrong columns are reported as such and not as an
    // invalid key.
    check_table(file);
    const std::string sql = "SELECT 1 FROM sqlite_schema WHERE name = ? AND sql = ?";
    for (const Index& index : indexes(file)) {
        if (database().read(sql, {index.name, index.sql}).empty()) throw FileError({Error::invalid_key});
    }
}

void create(const File& file) {
    // Has to come first: once this file's table existed, the data set would no longer look new and
    // the files made with it would never be created.
    prepare_new_data_set();
    in_transaction([&] {
        if (!exists(file)) make_table(file);
    });
}

bool prepare_index(const File& file, const Key& key, const Where& where) {
    const Index index = subset_index(table_of(file), key, where);
    const auto present = [&] {
        return !database()
                    .read("SELECT 1 FROM sqlite_schema WHERE name = ? AND sql = ?", {index.name, index.sql})
                    .empty();
    };
    if (present()) return true;
    // Made inside somebody's transaction, it would be undone with that.
    if (database().in_transaction()) return false;
    // It only saves time, so it is not worth waiting long for a station that writes; the next reading tries again.
    const Database::Patience brief(std::chrono::milliseconds(200));
    try {
        in_transaction([&] {
            if (present()) return;
            // An index of this name with other SQL may exist, and would make the CREATE fail.
            database().write("DROP INDEX IF EXISTS " + quoted(index.name));
            database().write(index.sql);
        });
        return true;
    } catch (const FileError&) {
        // Failure is no error here: the caller learns only that the index is not available.
        return false;
    }
}

void rebuild_keys(const File& file) {
    in_transaction([&] {
        // Checked first so that no index is dropped from a table of the wrong shape. If building
        // one fails, for instance on duplicates in a unique key, the rollback brings the old
        // indexes back.
        check_table(file);
        for (const Index& index : indexes(file)) {
            database().write("DROP INDEX IF EXISTS " + quoted(index.name));
            database().write(index.sql);
        }
    });
}

}  // namespace zam::schema
