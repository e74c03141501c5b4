// ZAM10, the file that is started: it holds back SIGTERM, SIGHUP and SIGINT first of all, and then becomes the program
// itself, which lies in the program's library folder. Loading the program's libraries takes milliseconds, during which
// no handler of its own can be there yet, and a signal would end it by the default action. Handlers do not survive an
// exec, but the signal mask and the signals pending do: the program installs its handlers and only then lets the three
// through, and one that came meanwhile is heard at once. A signal that the program was started to ignore stays ignored.
//
// This file is linked statically, on the C library alone, so that no loader runs before it: between the exec and the
// mask lie only the C library's own first steps.
#include <sys/auxv.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Where the program is, from the folder of this file: given by the build, as the install lays them out.
constexpr char program_from_here[] = ZAM_PROGRAM_FROM_HERE;

void hold_back_ending_signals() {
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGHUP);
    sigaddset(&ending, SIGINT);
    sigprocmask(SIG_BLOCK, &ending, nullptr);
}

// This file's own path, never one from the search path or the environment: as the system has it, else the path that it
// was started by, with its links resolved.
bool own_path(char (&path)[PATH_MAX]) {
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length > 0 && length < static_cast<ssize_t>(sizeof path)) {
        path[length] = '\0';
        return true;
    }
    const auto started_as = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
    return started_as != nullptr && realpath(started_as, path) != nullptr;
}

}  // namespace

int main(int, char** argv) {
    hold_back_ending_signals();
    char path[PATH_MAX];
    if (!own_path(path)) {
        std::fprintf(stderr, "ZAM cannot start, as it cannot tell which folder its file ZAM10 lies in: %s.\n",
                     std::strerror(errno));
        return 1;
    }
    char* const folder_end = std::strrchr(path, '/');
    if (folder_end == nullptr || std::strlen(program_from_here) >= sizeof path - (folder_end + 1 - path)) {
        std::fprintf(stderr, "ZAM cannot start, as the path of its folder is too long: %s\n", path);
        return 1;
    }
    std::strcpy(folder_end + 1, program_from_here);
    // The same words, the name it was started by among them, and the same environment.
    execv(path, argv);
    std::fprintf(stderr, "ZAM cannot start, as %s cannot be run: %s.\n", path, std::strerror(errno));
    return 1;
}
