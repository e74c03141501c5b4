/*
 * Gives a test a folder of its own to work in and a direct SQLite connection to the data there.
 * The data set changes state that belongs to the whole process, namely the current directory, the
 * environment and the runtime's open files, and puts it back in its destructor. The second station
 * opens zam.db by its relative name, so it has to be made while the data set's folder is current.
 */
#include "tests/support/data_set.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

#include "runtime/files/driver.h"
#include "runtime/values/ini.h"

namespace zam::test {
namespace {

namespace fs = std::filesystem;

// The user's configuration; the system's is wherever a test reads it from, and none until then.
constexpr std::array<const char*, 1> configurations = {"XDG_CONFIG_HOME"};

// mkdtemp replaces the X's within the string's own buffer. The path is made absolute because the
// current directory changes afterwards, and the folder must still be found when it is removed.
fs::path new_folder(const fs::path& parent) {
    std::string name = fs::absolute(parent / "zam-XXXXXX");
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a folder in " + parent.string());
    return name;
}

// SQLite calls this once per result row, with a null pointer for NULL. An answer other than 0
// would stop the script.
int add_row(void* rows, int columns, char** values, char**) {
    Row& row = static_cast<Rows*>(rows)->emplace_back();
    for (int i = 0; i < columns; ++i) row.emplace_back(values[i] ? values[i] : "");
    return SQLITE_OK;
}

}  // namespace

TemporaryDataSet::TemporaryDataSet(const fs::path& parent) : folder_(new_folder(parent)) {
    for (std::size_t i = 0; i < configurations.size(); ++i) {
        // Remains without a value if the variable was not set, so the destructor can tell unset
        // from empty.
        if (const char* previous = std::getenv(configurations[i])) previous_configurations_[i] = previous;
        setenv(configurations[i], (folder_ / "config").c_str(), 1);
    }
    (void)rt_read_system_ini("");
    rt_close_data_set();
    fs::current_path(folder_);
}

TemporaryDataSet::~TemporaryDataSet() {
    // The data set is closed before its folder goes, and the current directory is left before it
    // is deleted. Errors in both steps are ignored, as a destructor must not throw.
    rt_close_data_set();
    (void)rt_read_system_ini("");
    for (std::size_t i = 0; i < configurations.size(); ++i) {
        if (const auto& previous = previous_configurations_[i]) {
            setenv(configurations[i], previous->c_str(), 1);
        } else {
            unsetenv(configurations[i]);
        }
    }
    std::error_code ignored;
    fs::current_path(previous_folder_, ignored);
    fs::remove_all(folder_, ignored);
}

fs::path memory_folder() {
    const fs::path memory = "/dev/shm";
    // Missing or mounted read-only, as in some containers.
    std::error_code ignored;
    // Making files in a folder takes the right to search it as well as to write to it.
    if (fs::is_directory(memory, ignored) && access(memory.c_str(), W_OK | X_OK) == 0) return memory;
    return fs::temp_directory_path();
}

AnotherStation::AnotherStation() {
    if (sqlite3_open("zam.db", &connection_) != SQLITE_OK) {
        // SQLite hands out a connection even when opening fails, and the destructor does not run
        // after a constructor that throws.
        sqlite3_close(connection_);
        throw std::runtime_error("another station cannot open zam.db");
    }
    // Waits up to ten seconds for another connection's lock; without it a busy file would fail at
    // once.
    sqlite3_busy_timeout(connection_, 10'000);
    // Fixtures need not outlast a power cut. This fails, harmlessly, on a file that is no database.
    sqlite3_exec(connection_, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
}

AnotherStation::~AnotherStation() { sqlite3_close(connection_); }

Rows AnotherStation::query(const std::string& script) {
    Rows rows;
    // The rows of all statements in the script end up in one list. If a later statement fails,
    // those already gathered are dropped with the exception.
    if (sqlite3_exec(connection_, script.c_str(), add_row, &rows, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(connection_) + (" in: " + script));
    }
    return rows;
}

Row AnotherStation::column(const std::string& script) {
    Row values;
    for (Row& row : query(script)) values.push_back(std::move(row.at(0)));
    return values;
}

}  // namespace zam::test
