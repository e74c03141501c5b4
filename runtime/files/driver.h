// The file driver. The data set is the file zam.db in the current directory.
//
// A read that succeeds fills the record buffer and makes its record the current one. A read that does not leaves the
// buffer alone and the file without a current record; it answers Error::no_record only if there truly is none.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/files/errors.h"
#include "runtime/files/file.h"

namespace zam {

// Read and write, deny none. A mode whose two lowest bits are 0 opens for reading only.
constexpr int shared_access = 0x42;

ZAM_API Error rt_open_file(File& file, int mode = shared_access);
ZAM_API void rt_close_file(File& file);
// Never replaces a table that is there.
ZAM_API Error rt_create_file(File& file);
ZAM_API Error rt_build_keys(File& file);
// Closes every file and lets go of the database, so that the next open finds the one of the current directory.
ZAM_API void rt_close_data_set();

// The first record with the buffer's value of the key.
ZAM_API Error rt_get_by_key(const Key& key);
ZAM_API Error rt_get_by_pointer(File& file, std::int64_t record_number);
// The record as it is stored now.
ZAM_API Error rt_reget(File& file, const Position& position);
// Of the current record; none if the file has none.
ZAM_API Position rt_position(const File& file);
ZAM_API void rt_forget_record(File& file);

// After either, next gives the first record and previous the last.
// Through a key, next and previous pass over the records that do not meet `where`, without reading them.
ZAM_API void rt_set_file_order(File& file);
ZAM_API void rt_set_key_order(const Key& key, const Where& where = {});
// Next gives the first record at or after the buffer's value of the key, previous the last at or before it.
// Only the first `components` count: the later ones are open, lowest for next and highest for previous.
ZAM_API void rt_set_key_start(const Key& key, std::size_t components = SIZE_MAX, const Where& where = {});
// Reading goes on from where a record stood in the key, in either direction, with or without that record itself.
enum class From { record, neighbour };
ZAM_API void rt_reset_to_position(const Key& key, const Position& position, From from = From::record,
                                  const Where& where = {});
ZAM_API Error rt_next_record(File& file);
ZAM_API Error rt_previous_record(File& file);

// The new record becomes the current one.
ZAM_API Error rt_add_record(File& file);
// Both act on the current record, and answer Error::no_record if there is none or it is gone.
ZAM_API Error rt_put_record(File& file);
ZAM_API Error rt_delete_record(File& file);

// Error::duplicate_key if a stored record would collide with the buffer in this key. Leaves the buffer alone.
ZAM_API Error rt_duplicate_key(const Key& key);
// Nothing if the records could not be counted.
[[nodiscard]] ZAM_API std::optional<std::int64_t> rt_file_records(File& file);

// All or nothing, over any number of files, with other writers locked out: a thread must not wait for an event
// while it has one. Unless committed it rolls back, and record buffers and positions are again as they were.
class ZAM_API Transaction {
public:
    // Throws FileError if it cannot begin.
    Transaction();
    Transaction(const Transaction&) = delete;
    ~Transaction();

    // Throws FileError if it cannot.
    void commit();

private:
    KeptRecords before_;
    bool committed_ = false;
};

// While one exists, reads share a read lock: faster, but writers wait. Every running thread has one.
class ZAM_API SharedReads {
public:
    SharedReads();
    SharedReads(const SharedReads&) = delete;
    ~SharedReads();
};

ZAM_API bool rt_in_transaction();

// What the database has done for this program since it started, counted the same on any machine however busy.
struct DatabaseWork {
    std::int64_t statements = 0;
    // Operations of SQLite's virtual machine, which grow with every row looked at, given back or not.
    std::int64_t steps = 0;
    // Pages of the file that the statements looked at, whether they were in its cache or not.
    std::int64_t pages = 0;
};
ZAM_API DatabaseWork rt_database_work();

}  // namespace zam
