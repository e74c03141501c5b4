// The disk as SQLite sees it, with a way to make it fail.
#pragma once

#include <functional>

namespace zam::test {

enum class Io { read, write, sync, remove, first_lock };

// Stands between SQLite and the real disk for every connection that is opened while it exists. It leaves out the
// syncs themselves: only a power cut would show them, and on a busy machine they take long.
class Disk {
public:
    Disk();
    Disk(const Disk&) = delete;
    ~Disk();

    // Asked before each operation. An answer other than SQLITE_OK is returned in its place.
    std::function<int(Io)> before;
};

}  // namespace zam::test
