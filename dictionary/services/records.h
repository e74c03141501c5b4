// Everyday ways of reading records. All of them throw FileError when a file cannot be read, so that a failure is
// never taken for a missing record.
#pragma once

#include <initializer_list>
#include <vector>

#include "runtime/files/driver.h"

namespace zam {

// Reads the record that has these values in the key's components. If there is none, clears the buffer: false.
ZAM_API bool fetch(const Key& key, std::initializer_list<Ref<const Variable>> values);
// The same for the first record of the file.
ZAM_API bool fetch_first(File& file);

// A code, and the key of the file in which it is explained.
struct Link {
    const Variable& code;
    const Key& key;
};
ZAM_API void fetch_all(const std::vector<Link>& links);

// A leading field of a key, and the variable whose value it must have.
struct Match {
    Variable& field;
    const Variable& value;
};
using Range = std::vector<Match>;

// Some of a file's records, in some order: RecordSet(RAP::KEY1, {{RAP::RECNUMB, RTW::RECNUMB}}).
// It reads into the file's buffer and moves the file's reading position.
class ZAM_API RecordSet {
public:
    // In record order.
    explicit RecordSet(File& file) : file_(&file) {}
    // The filter is tried on each record that is read; the records that fail `only` are never read.
    // Throws std::invalid_argument if `only` tests the fields of another file.
    explicit RecordSet(const Key& key, Range range = {}, Condition filter = {}, Where only = {});

    File& file() const { return *file_; }
    const Key* key() const { return key_; }
    std::size_t range_size() const { return range_.size(); }
    // Whether the record in the buffer is one of them.
    bool contains() const;
    // Gives the buffer the range's values.
    void prime() const;

    // After it, next gives the first of them and previous the last.
    void start() const;
    bool next() const;
    bool previous() const;

    // Next gives the first at or after the buffer's value of so many key components, previous the last at or before.
    void start_at(std::size_t components) const;
    // Next and previous go on from where a record stood in the key.
    void go_on_from(const Position& position, From from = From::record) const;

    bool first() const { return start(), next(); }
    bool last() const { return start(), previous(); }
    // The step may change or delete the record it is given.
    void for_each(const Step& step) const;

private:
    bool in_range() const;
    bool read_on(Error (*read)(File&)) const;

    File* file_;
    const Key* key_ = nullptr;
    Range range_;
    Condition filter_;
    Where only_;
};

}  // namespace zam
