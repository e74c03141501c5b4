/*
 * Carries out the file operations on top of Table and Database. Most go through perform, which
 * turns a FileError into the last error and returns its code. Each file keeps two separate places:
 * the current record, which put and delete act on, and the cursor, from which next and previous
 * step. An order or start must be set before stepping through a key, and a record must be read or
 * added before it can be put or deleted.
 */
#include "runtime/files/driver.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/files/database.h"
#include "runtime/files/schema.h"
#include "runtime/files/table.h"

namespace zam {

// The driver's hands on the private state of a file.
struct Driver {
    static std::unique_ptr<Table>& table(File& file) { return file.table_; }
    static Position& current(File& file) { return file.current_; }
    static const Position& current(const File& file) { return file.current_; }
    static Cursor& cursor(File& file) { return file.cursor_; }
    static bool& writable(File& file) { return file.writable_; }
};

namespace {

// Another program may have changed the table under an open file, which says more than the statement that failed.
Fault explained(Fault fault, const File& file) {
    // Only the general driver error is worth a second look; a code such as duplicate_key already
    // says what happened.
    if (fault.code != Error::driver || !file.is_open()) return fault;
    try {
        schema::check(file);
    } catch (const FileError& error) {
        // A check that itself ends in a driver or lock error explains nothing, so the first fault
        // is kept.
        if (error.fault.code != Error::driver && error.fault.code != Error::locked) return error.fault;
    }
    return fault;
}

// Runs an operation and leaves its outcome as the last error.
template <class Operation>
Error perform(const File& file, Operation operation) {
    // Starts without an error, so success also clears the last one. Exceptions other than
    // FileError pass through.
    Fault fault;
    try {
        fault.code = operation();
    } catch (FileError& error) {
        fault = explained(std::move(error.fault), file);
    }
    if (fault.code != Error::none) fault.file = file.title();
    return rt_set_error(std::move(fault));
}

const Table& open_table(File& file) {
    if (!file.is_open()) throw FileError({Error::not_open});
    return *Driver::table(file);
}

const Table& writable_table(File& file) {
    const Table& table = open_table(file);
    if (!Driver::writable(file)) throw FileError({Error::read_only});
    return table;
}

template <class Search>
Error read(File& file, Search search) {
    // Forgotten first, so a failed read leaves no record that a later put or delete could hit.
    rt_forget_record(file);
    return perform(file, [&] {
        const Table& table = open_table(file);
        Position position = search(table);
        if (!position) return Error::no_record;
        // Loaded before it becomes current: if loading throws, the file stays without a current
        // record.
        table.load(position);
        Driver::current(file) = std::move(position);
        return Error::none;
    });
}

Cursor cursor_at(const Key* key, const Position& position, From from, const Where& where) {
    // Counts the key's columns and one more for the record number, which tells equal keys apart: a
    // key of two columns gives 3, no key gives 1.
    return {key, position, (key ? key->columns().size() : 0) + 1, from == From::record, where};
}

Error read_on(File& file, Direction direction) {
    Cursor& cursor = Driver::cursor(file);
    return read(file, [&](const Table& table) {
        Position position = table.step(cursor, direction);
        // Moves only when a record was found, so at the end the cursor stays where it was. It
        // moves before the record is loaded.
        if (position) cursor = cursor_at(cursor.key, position, From::neighbour, cursor.where);
        return position;
    });
}

}  // namespace

Error rt_open_file(File& file, int mode) {
    return perform(file, [&] {
        if (file.is_open()) return Error::already_open;
        schema::prepare_new_data_set();
        schema::check(file);
        Driver::table(file) = std::make_unique<Table>(file);
        // Either of the two lowest bits allows writing: 66 & 3 is 2, writable; 64 & 3 is 0,
        // read-only.
        Driver::writable(file) = (mode & 3) != 0;
        rt_forget_record(file);
        rt_set_file_order(file);
        return Error::none;
    });
}

void rt_close_file(File& file) {
    Driver::table(file).reset();
    rt_forget_record(file);
}

Error rt_create_file(File& file) {
    return perform(file, [&] { return schema::create(file), Error::none; });
}

Error rt_build_keys(File& file) {
    return perform(file, [&] { return schema::rebuild_keys(file), Error::none; });
}

void rt_close_data_set() {
    // The tables go before the connection they work through.
    for (File* file : rt_files()) rt_close_file(*file);
    Database::instance().let_go();
}

Error rt_get_by_key(const Key& key) {
    return read(key.file(), [&](const Table& table) { return table.find(key); });
}

Error rt_get_by_pointer(File& file, std::int64_t record_number) {
    return read(file, [&](const Table& table) { return table.find(record_number); });
}

Error rt_reget(File& file, const Position& position) { return rt_get_by_pointer(file, position.record_number); }

Position rt_position(const File& file) { return Driver::current(file); }

void rt_forget_record(File& file) { Driver::current(file) = {}; }

void rt_set_file_order(File& file) { Driver::cursor(file) = {}; }

void rt_set_key_order(const Key& key, const Where& where) {
    Driver::cursor(key.file()) = {.key = &key, .where = where, .anew = true};
}

void rt_set_key_start(const Key& key, std::size_t components, const Where& where) {
    // A component may span several columns: two components with one and three members give 4. A
    // count beyond the key's components is cut to them.
    std::size_t columns = 0;
    for (std::size_t i = 0; i < std::min(components, key.components().size()); ++i) {
        columns += key.components()[i].field->members().size();
    }
    // The start comes from the buffer, so the key's fields must be filled before the call.
    Driver::cursor(key.file()) = {&key, buffer_values(key.file().RECORD), columns, true, where, true};
}

void rt_reset_to_position(const Key& key, const Position& position, From from, const Where& where) {
    // An empty position starts the key from its end in the direction of reading.
    Driver::cursor(key.file()) =
        position ? cursor_at(&key, position, from, where) : Cursor{.key = &key, .where = where};
}

Error rt_next_record(File& file) { return read_on(file, Direction::forward); }
Error rt_previous_record(File& file) { return read_on(file, Direction::backward); }

Error rt_add_record(File& file) {
    rt_forget_record(file);
    return perform(file, [&] { return Driver::current(file) = writable_table(file).insert(), Error::none; });
}

Error rt_put_record(File& file) {
    return perform(file, [&] {
        const Table& table = writable_table(file);
        Position& current = Driver::current(file);
        // If the update throws, the old position stays, and the put can be tried again.
        if (current) current = table.update(current);
        return current ? Error::none : Error::no_record;
    });
}

Error rt_delete_record(File& file) {
    return perform(file, [&] {
        const Table& table = writable_table(file);
        const bool erased = rt_position(file) && table.erase(rt_position(file));
        rt_forget_record(file);
        return erased ? Error::none : Error::no_record;
    });
}

Error rt_duplicate_key(const Key& key) {
    return perform(key.file(), [&] {
        const auto blank = [](const KeyComponent& column) { return column.field->blank(); };
        // An optional key that is wholly blank may repeat, so it is not looked up.
        if (!key.is_unique() || (key.is_optional() && std::ranges::all_of(key.columns(), blank))) return Error::none;
        // The current record is not left out of the search, and nothing is loaded into the buffer.
        return open_table(key.file()).find(key) ? Error::duplicate_key : Error::none;
    });
}

std::optional<std::int64_t> rt_file_records(File& file) {
    std::int64_t count = 0;
    // An empty result means failure; an empty file gives 0.
    if (perform(file, [&] { return count = open_table(file).count(), Error::none; }) != Error::none) return {};
    return count;
}

Transaction::Transaction() {
    // Thrown before begin, and a constructor that throws runs no destructor, so the outer
    // transaction stays open.
    if (rt_in_transaction()) throw std::logic_error("transactions do not nest");
    Database::instance().begin();
}

Transaction::~Transaction() {
    if (!committed_) Database::instance().rollback();
}

void Transaction::commit() {
    Database::instance().commit();
    // Set only after the commit succeeded; if it throws, the destructor rolls back.
    committed_ = true;
    before_.release();
}

SharedReads::SharedReads() { Database::instance().share_reads(true); }
// The switch is not counted: the first SharedReads destroyed ends the sharing.
SharedReads::~SharedReads() { Database::instance().share_reads(false); }

bool rt_in_transaction() { return Database::instance().in_transaction(); }

DatabaseWork rt_database_work() { return Database::instance().work(); }

}  // namespace zam
