#include "runtime/files/database.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <thread>

#include "runtime/files/errors.h"
#include "runtime/values/secrets.h"

namespace zam {
namespace {

constexpr const char* data_set_name = "zam.db";

struct Binder {
    sqlite3_stmt* statement;
    int index;
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(const Blob& blob) const {
        return sqlite3_bind_blob64(statement, index, blob.bytes.data(), blob.bytes.size(), SQLITE_STATIC);
    }
};

Cell cell_at(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_INTEGER) return std::int64_t{sqlite3_column_int64(statement, column)};
    if (type == SQLITE_FLOAT) return sqlite3_column_double(statement, column);
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
    std::string bytes = data ? std::string(data, sqlite3_column_bytes(statement, column)) : std::string();
    if (type == SQLITE_BLOB) return Blob{std::move(bytes)};
    return bytes;
}

Error error_for(int result, int system_error) {
    switch (result & 0xFF) {
        case SQLITE_BUSY: return Error::locked;
        case SQLITE_NOTADB: return Error::invalid_file;
        case SQLITE_FULL: return Error::disk_full;
        case SQLITE_READONLY: return result == SQLITE_READONLY_DBMOVED ? Error::driver : Error::read_only;
        case SQLITE_CONSTRAINT: return result == SQLITE_CONSTRAINT_UNIQUE ? Error::duplicate_key : Error::driver;
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
            if (system_error == ENOSPC || system_error == EDQUOT) return Error::disk_full;
            if (system_error == EROFS || system_error == EACCES) return Error::read_only;
            // A file that could not be made is then looked for, which hides why it could not.
            if (result == SQLITE_CANTOPEN && access(".", W_OK) != 0) return Error::read_only;
    }
    return Error::driver;
}

constexpr const char* damaged_text = "zam.db is damaged; restore it from a backup";

std::string text_for(int result, sqlite3* connection) {
    if (result == SQLITE_READONLY_DBMOVED) return "zam.db was moved or replaced while in use; start ZAM again";
    if ((result & 0xFF) == SQLITE_CORRUPT) return damaged_text;
    if ((result & 0xFF) == SQLITE_IOERR) return "zam.db could not be read or written; check the disk and the network";
    return sqlite3_errmsg(connection);
}

}  // namespace

Database& Database::instance() {
    static Database database;
    return database;
}

std::vector<Cells> Database::read(const std::string& sql, const Cells& values) {
    connect();
    if (state_ == State::writing) require_live_transaction();
    if (state_ == State::idle && sharing_) {
        run("BEGIN");
        state_ = State::reading;
    }
    return run(sql, values);
}

int Database::write(const std::string& sql, const Cells& values) {
    refuse_if_damaged();
    if (state_ == State::writing) {
        require_live_transaction();
    } else {
        prepare_to_write();
    }
    run(sql, values);
    return sqlite3_changes(connection_);
}

std::int64_t Database::last_record_number() const { return sqlite3_last_insert_rowid(connection_); }

void Database::begin() {
    prepare_to_write();
    run("BEGIN IMMEDIATE");
    state_ = State::writing;
}

void Database::commit() {
    refuse_if_damaged();
    require_live_transaction();
    run("COMMIT");
    state_ = State::idle;
}

void Database::rollback() {
    state_ = State::idle;
    if (!connection_ || sqlite3_get_autocommit(connection_)) return;
    // If even this fails, closing gives up the locks and the next reader rolls the journal back.
    if (sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK) close();
}

void Database::share_reads(bool on) {
    sharing_ = on;
    if (!on && state_ == State::reading) rollback();
}

void Database::close() {
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    statements_.clear();
    sqlite3_close_v2(connection_);
    connection_ = nullptr;
    state_ = State::idle;
}

void Database::let_go() {
    close();
    damaged_ = false;
}

void Database::connect() {
    if (connection_) return;
    try {
        constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX;
        errno = 0;
        if (const int result = sqlite3_open_v2(data_set_name, &connection_, flags, nullptr)) fail(result);
        sqlite3_busy_handler(connection_, wait_for_lock, this);
        // A column that is gone must be an error, not a string that spells its name.
        sqlite3_db_config(connection_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(connection_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        // The file may lie on a network share, where a write-ahead log does not work.
        run("PRAGMA journal_mode = DELETE");
        run("PRAGMA synchronous = EXTRA");
        // In KiB, taken only as needed. Neighbours in a key lie all over a large file, each on a page of its own.
        run("PRAGMA cache_size = -131072");
    } catch (const FileError&) {
        close();
        throw;
    }
}

void Database::prepare_to_write() {
    refuse_if_damaged();
    // A reader that asks to write is refused at once, where a new writer waits its turn.
    if (state_ == State::reading) rollback();
    // The file may have become writable since it was opened.
    if (connection_ && sqlite3_db_readonly(connection_, "main") == 1) close();
    connect();
}

// After some errors SQLite rolls back by itself; what follows must not be stored piece by piece.
void Database::require_live_transaction() {
    if (sqlite3_get_autocommit(connection_)) {
        throw FileError({Error::driver, "", "the transaction was undone by an earlier error", SQLITE_ABORT});
    }
}

void Database::refuse_if_damaged() const {
    if (damaged_) throw FileError({Error::driver, "", damaged_text, SQLITE_CORRUPT});
}

std::vector<Cells> Database::run(const std::string& sql, const Cells& values) {
    sqlite3_stmt*& statement = statements_[sql];
    errno = 0;
    if (!statement) {
        if (const int result = sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr)) fail(result);
    }
    // The values are bound without copies, so the kept statement must let go of them before the caller's do.
    const auto let_go = [this](sqlite3_stmt* used) {
        count_work(used);
        sqlite3_reset(used), sqlite3_clear_bindings(used);
    };
    const std::unique_ptr<sqlite3_stmt, decltype(let_go)> reset(statement, let_go);
    for (int i = 0; i < std::ssize(values); ++i) {
        if (const int result = std::visit(Binder{statement, i + 1}, values[i])) fail(result);
    }
    std::vector<Cells> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Cells& row = rows.emplace_back();
        const int columns = sqlite3_column_count(statement);
        row.reserve(columns);
        for (int column = 0; column < columns; ++column) row.push_back(cell_at(statement, column));
    }
    if (result != SQLITE_DONE) fail(result);
    return rows;
}

void Database::count_work(sqlite3_stmt* statement) {
    ++work_.statements;
    work_.steps += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 1);
    int hits = 0;
    int misses = 0;
    int highest = 0;
    sqlite3_db_status(connection_, SQLITE_DBSTATUS_CACHE_HIT, &hits, &highest, 1);
    sqlite3_db_status(connection_, SQLITE_DBSTATUS_CACHE_MISS, &misses, &highest, 1);
    work_.pages += hits + misses;
}

void Database::fail(int result) {
    // When a commit fails, sqlite3_system_errno still tells of some earlier failure.
    const Error error = error_for(result, errno);
    if ((result & 0xFF) == SQLITE_CORRUPT) damaged_ = true;
    throw FileError({error, "", text_for(result, connection_), result});
}

// Short random naps: with SQLite's own growing ones, the station that has waited longest asks least often.
int Database::wait_for_lock(void* self, int attempts) {
    auto& database = *static_cast<Database*>(self);
    const auto now = std::chrono::steady_clock::now();
    if (attempts == 0) database.waiting_since_ = now;
    if (now - database.waiting_since_ >= database.lock_wait_) return 0;
    std::this_thread::sleep_for(std::chrono::microseconds(rt_random(200, 3000)));
    return 1;
}

}  // namespace zam
