// Who may insert, delete and change in which list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/basics.h"
#include "runtime/values/ini.h"

namespace zam {

// For each, the highest user level that is allowed: 9 admits everybody, 0 only those with all rights.
struct Levels {
    int insert = 0;
    int remove = 0;
    int change = 0;
};

// The levels on file for a procedure. Its first call files the defaults, and a record that was tampered with is set
// back to them. If the file cannot be read, only level 0 is allowed anything.
ZAM_API Levels ACCLEV(std::string_view procedure, std::string_view description, Levels defaults);
// The check value that seals the access record now in the buffer.
ZAM_API std::int32_t ACCCHECK();

// Whether the signed-in user is within that level.
ZAM_API bool allowed(int level);

// While one exists, the forms of its thread write only for a user within its level: somebody else may sign in while
// a form stands open.
class RequiredLevel {
public:
    explicit RequiredLevel(int level);
    RequiredLevel(const RequiredLevel&) = delete;
    ~RequiredLevel();

    // Whether the signed-in user is within the level that this thread's innermost one requires, if it has any.
    static bool met();

private:
    int thread_;
    int level_;
};

// Reads the system's settings (rt_read_system_ini), as the program does once as it starts, with the user who is signed
// in while the log-in is not in use held to what a user ID can be as it is typed and seen. Nothing if they are taken;
// otherwise why not, naming the file and the line, and there are none.
[[nodiscard]] ZAM_API std::optional<std::string> read_system_settings(const std::string& path = system_ini_file);
// Who is signed in while the log-in is not in use: KVX, unless the system's settings name another.
ZAM_API std::string no_security_user();

}  // namespace zam
