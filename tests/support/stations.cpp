/*
 * Start re-runs the current test in a child whose environment carries the station number and the
 * shared folder; the child picks both up on joining. Waiting turns a child's exit status into an
 * ending, and a SIGKILL raised from the disk hook ends as killed.
 */
#include "tests/support/stations.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "runtime/files/driver.h"
#include "tests/support/disk.h"

namespace zam::test {

void start_station(int number) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + '.' + test.name();
    // Its own temporary folder then goes when the shared one does, even if it is killed.
    const std::string folder = "TMPDIR=" + std::filesystem::current_path().string();
    const std::string role = "ZAM_STATION=" + std::to_string(number);
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    const char* words[] = {"env",          folder.c_str(),    role.c_str(), program.c_str(),
                           filter.c_str(), "--gtest_brief=1", nullptr};
    ASSERT_EQ(posix_spawnp(nullptr, "env", nullptr, nullptr, const_cast<char**>(words), environ), 0);
}

int join_as_station() {
    const char* number = std::getenv("ZAM_STATION");
    if (!number) return 0;
    rt_close_data_set();
    std::filesystem::current_path(std::getenv("TMPDIR"));
    return std::atoi(number);
}

Ending wait_for_station() {
    int status = 0;
    // With no child left to wait for, wait returns -1, which counts as failed.
    if (wait(&status) < 0) return Ending::failed;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return Ending::killed;
    return status == 0 ? Ending::passed : Ending::failed;
}

void kill_at_write(Disk& disk, int nth) {
    disk.before = [nth](Io io) mutable {
        // The count starts at zero and drops only on writes, since && skips it for reads and first
        // locks: with nth 2, two writes pass and the third kills.
        const bool writing = io != Io::read && io != Io::first_lock;
        return writing && nth-- == 0 ? raise(SIGKILL) : SQLITE_OK;
    };
}

}  // namespace zam::test
