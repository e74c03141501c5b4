// Declarations of data files and their keys, and where a reader stands in one.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "runtime/files/errors.h"
#include "runtime/files/where.h"
#include "runtime/values/variable.h"

namespace zam {

class Key;
class Table;
struct StoredRow;

// Names one very record, and remembers its place in every key even after the record is gone.
struct Position {
    std::int64_t record_number = 0;  // 0 names none
    std::shared_ptr<const StoredRow> row;

    explicit operator bool() const { return record_number != 0; }
    bool operator==(const Position& other) const { return record_number == other.record_number; }
};

// Where next and previous go on from.
struct Cursor {
    const Key* key = nullptr;  // none: record order
    Position from;
    std::size_t columns = 0;  // how many of the key's columns `from` fixes; one more fixes the very record
    bool inclusive = true;
    Where where;        // the records that are read; the others are passed over
    bool anew = false;  // a reading that starts here tries again for an index that could not be had before
};

enum class Creation {
    on_first_use,
    with_data_set,  // made only when the data set is new: later its absence means that data was lost
};

class ZAM_API File {
public:
    File(std::string label, std::string container, Creation creation = Creation::on_first_use);
    // A file whose table is named by what `table` holds when it is opened; `table_label` stands in the physical name.
    File(std::string label, std::string container, const String& table, std::string table_label);
    ~File();

    // "GENACTHD"
    const std::string& label() const { return label_; }
    // "Genacthd"
    std::string title() const;
    // "Genfiles\!Genacthd"
    std::string physical_name() const;
    // "genfiles_genacthd"; empty if it has none at present.
    std::string table_name() const;
    Creation creation() const { return creation_; }
    const std::vector<const Key*>& keys() const { return keys_; }
    bool is_open() const { return table_ != nullptr; }

    Record RECORD{*this};
    // The number of procedures that have the file open.
    int USED = 0;

private:
    friend class Key;
    friend class KeptRecords;
    friend struct Driver;

    std::string label_;
    std::string container_;
    Creation creation_ = Creation::on_first_use;
    const String* variable_table_ = nullptr;
    std::string variable_table_label_;
    std::vector<const Key*> keys_;

    std::unique_ptr<Table> table_;
    bool writable_ = false;
    Position current_;
    Cursor cursor_;
};

// Every declared file, in order of declaration.
ZAM_API const std::vector<File*>& rt_files();

// The bits of a key's flags. Every key ignores the case of A to Z.
enum KeyFlags {
    unique = 0,
    duplicates = 1,
    optional = 2,  // records whose value is all blank or zero never collide, and are still listed
};
constexpr KeyFlags operator|(KeyFlags a, KeyFlags b) { return static_cast<KeyFlags>(int{a} | int{b}); }

struct KeyComponent {
    KeyComponent(Variable& field, bool descending = false) : field(&field), descending(descending) {}
    Variable* field;
    bool descending;
};
inline KeyComponent descending(Variable& field) { return {field, true}; }

// An order of a file's records. Equal keys keep record-number order.
class ZAM_API Key {
public:
    Key(Record& record, std::string name, KeyFlags flags, std::initializer_list<KeyComponent> components);
    Key(const Key&) = delete;

    File& file() const { return file_; }
    const std::string& name() const { return name_; }
    bool is_unique() const { return !(flags_ & duplicates); }
    bool is_optional() const { return flags_ & optional; }
    // As declared: fields or groups.
    const std::vector<KeyComponent>& components() const { return components_; }
    // With each group replaced by its members.
    const std::vector<KeyComponent>& columns() const { return columns_; }

private:
    File& file_;
    std::string name_;
    KeyFlags flags_;
    std::vector<KeyComponent> components_;
    std::vector<KeyComponent> columns_;
};

// Puts back, when it goes out of scope, the record buffers, current records and reading positions it found.
class ZAM_API KeptRecords {
public:
    // Of every file.
    KeptRecords();
    explicit KeptRecords(File& file);
    KeptRecords(const KeptRecords&) = delete;
    ~KeptRecords() { restore(); }

    // Puts them back now, and not again.
    void restore();
    // Lets what has changed stand.
    void release() { files_.clear(); }

private:
    struct Kept {
        File* file;
        Position current;
        Cursor cursor;
    };
    void keep(File& file);

    std::vector<Kept> files_;
    std::string buffers_;
};

}  // namespace zam
