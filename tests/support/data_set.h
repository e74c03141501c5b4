// A data set of a test's or a benchmark's own, and a second workstation that uses it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace zam::test {

// While it exists, a new empty folder is the current directory and holds the user's configuration too, in "config".
// The system's settings are empty until a test reads some.
class TemporaryDataSet {
public:
    explicit TemporaryDataSet(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    TemporaryDataSet(const TemporaryDataSet&) = delete;
    ~TemporaryDataSet();

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path previous_folder_ = std::filesystem::current_path();
    std::optional<std::string> previous_configurations_[1];
};

// Where a data set that commits thousands of times is quickest: in memory where that may be written, or else the
// temporary folder.
std::filesystem::path memory_folder();

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// A connection of its own to the current directory's zam.db. Every failure throws std::runtime_error.
class AnotherStation {
public:
    AnotherStation();
    AnotherStation(const AnotherStation&) = delete;
    ~AnotherStation();

    // One statement or several.
    void sql(const std::string& script) { query(script); }
    // Every value as text; NULL is empty.
    Rows query(const std::string& script);
    // The first value of each row.
    Row column(const std::string& script);
    // The first value of the first row, which must be there.
    std::string value(const std::string& script) { return column(script).at(0); }

    // A lock is held until unlock, which also commits what was written meanwhile.
    void lock_out_writers() { sql("BEGIN IMMEDIATE"); }
    void lock_out_everybody() { sql("BEGIN EXCLUSIVE"); }
    void unlock() { sql("COMMIT"); }

private:
    sqlite3* connection_ = nullptr;
};

}  // namespace zam::test
