// ZAM10, the file that is started: it holds back SIGTERM, SIGHUP and SIGINT first of all, and then becomes the program
// itself, which lies in the program's library folder. Loading the program's libraries takes milliseconds, during which
// no handler of its own can be there yet, and a signal would end it by the default action. Handlers do not survive an
// exec, but the signal mask and the signals pending do: the program installs its handlers and only then lets the three
// through, and one that came meanwhile is heard at once. A signal that the program was started to ignore stays ignored.
//
// This file is linked statically, on the C library alone, so that no loader runs before it; and where it can, it holds
// the signals back in the very first instructions that the system runs of it, before the C library's own start. What
// is left is the system's exec itself, where no program has a say.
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

#if ZAM_FIRST_STEP
static_assert(SIGHUP == 1 && SIGINT == 2 && SIGTERM == 15, "the mask below is bits 0, 1 and 14");
// Where the system enters the file: the mask by a system call of its own, then the C library's start as ever, with the
// registers that it reads as the system left them (all zero but the stack's).
asm(R"(
    .pushsection .text
    .globl zam_first_step
    .type zam_first_step, @function
zam_first_step:
    # rt_sigprocmask(SIG_BLOCK, &ending_signals, nullptr, 8)
    mov $14, %eax
    xor %edi, %edi
    lea ending_signals(%rip), %rsi
    xor %edx, %edx
    mov $8, %r10d
    syscall
    xor %eax, %eax
    xor %ecx, %ecx
    xor %esi, %esi
    xor %r10d, %r10d
    xor %r11d, %r11d
    jmp _start
    .popsection
    .pushsection .rodata
ending_signals:
    .quad 0x4003
    .popsection
)");
#else
void hold_back_ending_signals() {
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGHUP);
    sigaddset(&ending, SIGINT);
    sigprocmask(SIG_BLOCK, &ending, nullptr);
}
#endif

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
#if !ZAM_FIRST_STEP
    hold_back_ending_signals();
#endif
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
