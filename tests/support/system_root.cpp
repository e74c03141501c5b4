/*
 * Forks a child that makes the current folder its root, runs a test step there and reports back in
 * two ways: its exit status gives the outcome, and a pipe carries the reason for a skip. The
 * pipe's write end, kept in a global that is set only in the child, also serves as the mark that
 * lets settings be written. A separate guard lowers two capabilities for its lifetime and then
 * restores them.
 */
#include "tests/support/system_root.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace zam::test {
namespace {

// The status of a child that could not become root of a system of its own, or was told to skip.
constexpr int skipped = 77;

// In the child, where it says why it skips; -1 elsewhere.
int reasons = -1;

std::string why(int error) { return std::strerror(error); }

bool put(const char* file, const std::string& text) {
    std::ofstream out(file);
    return static_cast<bool>(out << text << std::flush);
}

// Why a user namespace cannot be made here, as far as the system tells.
std::string why_no_user_namespace(int error) {
    // Stays empty if the file cannot be read, so the check below does not match and the next cause
    // is tried.
    std::string limit;
    std::ifstream("/proc/sys/user/max_user_namespaces") >> limit;
    if (limit == "0") return "user namespaces are turned off (user.max_user_namespaces is 0)";
    struct statx root {};
    // The mask tells whether the attribute is reported at all; without that check, a kernel that
    // does not report it would look like a changed root.
    if (error == EPERM && statx(AT_FDCWD, "/", 0, STATX_BASIC_STATS, &root) == 0 &&
        (root.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 && (root.stx_attributes & STATX_ATTR_MOUNT_ROOT) == 0) {
        return "it runs in a changed root folder, where no user namespace can be made";
    }
    return "no user namespace can be made: " + why(error);
}

// Makes the current folder the root, as root; nothing if that worked, otherwise why not.
std::optional<std::string> become_root_here() {
    // Both ids are read before unshare, because in the new namespace they show as the overflow ids
    // until the maps are written.
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (user == 0 && chroot(".") == 0) return std::nullopt;
    // Saved now, since unshare and the calls after it overwrite errno.
    const int not_as_root = errno;
    if (unshare(CLONE_NEWUSER) != 0) {
        const std::string no_namespace = why_no_user_namespace(errno);
        if (user == 0) return "root may not change its root folder (" + why(not_as_root) + "), and " + no_namespace;
        return "the test does not run as root, and " + no_namespace;
    }
    // The order matters: without privilege, gid_map can be written only after setgroups is denied.
    // For user 1000 the uid map reads "0 1000 1", so that one user is root inside.
    if (!put("/proc/self/setgroups", "deny") || !put("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") ||
        !put("/proc/self/gid_map", "0 " + std::to_string(group) + " 1")) {
        return "a user namespace was made, but root could not be mapped into it: " + why(errno);
    }
    if (chroot(".") != 0) return "root of a user namespace may not change its root folder: " + why(errno);
    return std::nullopt;
}

void make_folder(const char* folder) {
    if (mkdir(folder, 0755) != 0 && errno != EEXIST) throw std::runtime_error(folder + (": " + why(errno)));
    // mkdir's mode is reduced by the umask (0077 would leave 0700), and an existing folder keeps
    // its old mode, so the mode is set explicitly.
    if (chmod(folder, 0755) != 0) throw std::runtime_error(folder + (": " + why(errno)));
}

int capabilities(__user_cap_data_struct (&data)[_LINUX_CAPABILITY_U32S_3], bool set) {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    return static_cast<int>(syscall(set ? SYS_capset : SYS_capget, &header, data));
}

}  // namespace

std::optional<std::string> in_a_system_of_its_own(const std::function<void()>& step) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe: " + why(errno));
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no child: " + why(errno));
    if (child == 0) {
        close(ends[0]);
        reasons = ends[1];
        if (const auto trouble = become_root_here()) skip_in_the_child(*trouble);
        // chroot leaves the working directory as it was, so the child enters the new root
        // explicitly.
        if (chdir("/") != 0) skip_in_the_child("the changed root cannot be entered: " + why(errno));
        try {
            step();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "thrown in the child: " << error.what();
        }
        std::cout.flush();
        std::fflush(nullptr);
        // _exit skips the exit handlers and static destructors inherited from the parent, hence
        // the flushes by hand.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    // Otherwise the parent would itself hold a write end open, and the read loop would never see
    // the end of the pipe.
    close(ends[1]);
    std::string said;
    char bytes[512];
    for (ssize_t size; (size = read(ends[0], bytes, sizeof bytes)) > 0 || (size < 0 && errno == EINTR);) {
        if (size > 0) said.append(bytes, static_cast<std::size_t>(size));
    }
    close(ends[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == skipped) return said;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the child that ran the test in a system of its own failed, as shown above: status " << status;
    return std::nullopt;
}

void skip_in_the_child(const std::string& why) {
    if (reasons < 0) throw std::logic_error("skip_in_the_child outside a system of a test's own");
    (void)!write(reasons, why.data(), why.size());
    std::cout.flush();
    std::fflush(nullptr);
    _exit(skipped);
}

void put_system_settings(std::string_view text) {
    if (reasons < 0) throw std::logic_error("the system's settings written outside a system of a test's own");
    for (const char* folder : {"/etc", "/etc/xdg", "/etc/xdg/zam"}) make_folder(folder);
    const char* file = "/etc/xdg/zam/ZAM10.ini";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    if (chmod(file, 0644) != 0) throw std::runtime_error(file + (": " + why(errno)));
}

WithoutRootsRightsOverFiles::WithoutRootsRightsOverFiles() {
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (capabilities(data, false) != 0) throw std::runtime_error("capget: " + why(errno));
    effective_ = data[0].effective;
    // Only the effective set changes; the permitted set keeps both bits, which is what lets the
    // destructor raise them again.
    data[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
    if (capabilities(data, true) != 0) throw std::runtime_error("capset: " + why(errno));
}

WithoutRootsRightsOverFiles::~WithoutRootsRightsOverFiles() {
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (capabilities(data, false) == 0) {
        data[0].effective = effective_;
        (void)capabilities(data, true);
    }
}

}  // namespace zam::test
