// Private to the run time: the one connection to the data set. Every failure throws FileError.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/files/driver.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zam {

struct Blob {
    std::string bytes;
};
using Cell = std::variant<std::int64_t, double, std::string, Blob>;
using Cells = std::vector<Cell>;

class Database {
public:
    static Database& instance();
    ~Database() { close(); }

    // All the rows of a query.
    std::vector<Cells> read(const std::string& sql, const Cells& values = {});
    // The number of rows changed. Outside a transaction the change is one of its own.
    int write(const std::string& sql, const Cells& values = {});
    std::int64_t last_record_number() const;
    const DatabaseWork& work() const { return work_; }

    void begin();
    void commit();
    void rollback();
    bool in_transaction() const { return state_ == State::writing; }

    // While on, reads share one read transaction, which turning it off ends.
    void share_reads(bool on);

    // While one exists, another station's lock is waited for only so long: for what is worth having only at once.
    class Patience {
    public:
        explicit Patience(std::chrono::milliseconds wait) : kept_(std::exchange(instance().lock_wait_, wait)) {}
        Patience(const Patience&) = delete;
        ~Patience() { instance().lock_wait_ = kept_; }

    private:
        std::chrono::milliseconds kept_;
    };
    void close();
    // Closes, and lets the next data set be written even if this one was found damaged.
    void let_go();

private:
    enum class State { idle, reading, writing };

    void connect();
    void prepare_to_write();
    void require_live_transaction();
    void refuse_if_damaged() const;
    std::vector<Cells> run(const std::string& sql, const Cells& values = {});
    void count_work(sqlite3_stmt* statement);
    [[noreturn]] void fail(int result);
    static int wait_for_lock(void* self, int attempts);

    sqlite3* connection_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    State state_ = State::idle;
    bool sharing_ = false;
    // Once any statement has found the file damaged, writing more into it could only spread the damage.
    bool damaged_ = false;
    std::chrono::steady_clock::time_point waiting_since_;
    std::chrono::milliseconds lock_wait_{2000};
    DatabaseWork work_;
};

}  // namespace zam
