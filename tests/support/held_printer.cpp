/*
 * Runs a private CUPS scheduler in a temporary folder, with one stopped printer, so that printed
 * jobs stay in the spool where a test can look at them. The constructor writes the configuration,
 * starts the scheduler as a child process, waits until its socket answers and only then points
 * CUPS_SERVER at it. The destructor goes the other way: it restores the environment first, then
 * ends the child and removes the folder. The environment belongs to the whole process, so two of
 * these must be destroyed in reverse order.
 */
#include "tests/support/held_printer.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace zam::test {
namespace {

namespace fs = std::filesystem;

// Where Debian's package puts it.
constexpr const char* scheduler_program = "/usr/sbin/cupsd";

void write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// A file that is missing reads as empty, which suits the logs of a scheduler that died early.
std::string read(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Connecting is the test, since the socket's file can exist with nobody listening. The address
// starts as zeros and one byte is left over, so the path stays terminated.
bool answers(const fs::path& socket_path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket_path.c_str(), sizeof address.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return connected;
}

// The client library keeps the server it found first, in whatever process has loaded it.
void forget_the_server() {
    // RTLD_NOLOAD finds the library only if the process has it already, so nothing is loaded just
    // to be reset. It still counts as a reference, which dlclose gives back.
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!library) return;
    // A null server makes the library work out its default again, and for that it looks at
    // CUPS_SERVER. The variable must therefore be changed before this is called.
    if (auto* set_server = reinterpret_cast<void (*)(const char*)>(dlsym(library, "cupsSetServer")))
        set_server(nullptr);
    dlclose(library);
}

}  // namespace

HeldPrinter::HeldPrinter(bool takes_jobs) {
    std::string folder = fs::temp_directory_path() / "zam-printer-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a folder for a printer");
    folder_ = folder;
    for (const char* inside : {"spool/tmp", "cache", "state", "log"}) fs::create_directories(folder_ / inside);
    write(folder_ / "cups-files.conf",
          "ServerRoot " + folder + "\nRequestRoot " + folder + "/spool\nTempDir " + folder + "/spool/tmp\nCacheDir " +
              folder + "/cache\nStateDir " + folder + "/state\nPrintcap " + folder + "/state/printcap\nAccessLog " +
              folder + "/log/access\nErrorLog " + folder + "/log/errors\nPageLog " + folder + "/log/pages\n");
    write(folder_ / "cupsd.conf", "Listen " + folder + "/socket\nBrowsing No\nWebInterface No\nLogLevel warn\n");
    // Stopped keeps accepted jobs waiting in the spool; with Accepting No the printer turns them
    // away.
    write(folder_ / "printers.conf", std::string("<Printer ") + name +
                                         ">\nDeviceURI file:///dev/null\nState Stopped\nAccepting " +
                                         (takes_jobs ? "Yes" : "No") + "\n</Printer>\n");

    // These strings are built before the fork, so the child only has to use them and allocates
    // nothing between fork and exec.
    const std::string output = folder_ / "log" / "output";
    const std::string configuration = folder_ / "cupsd.conf";
    const std::string files = folder_ / "cups-files.conf";
    // With -f the scheduler stays in the foreground, so the process forked here is the one to wait
    // for and to stop.
    const char* arguments[] = {scheduler_program, "-f", "-c", configuration.c_str(), "-s", files.c_str(), nullptr};
    scheduler_ = fork();
    if (scheduler_ == 0) {
        // It must not outlive a test that is killed or aborts.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // This descriptor closes itself at the exec, but its copies as standard output and
        // standard error stay open.
        const int log = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        dup2(log, 1);
        dup2(log, 2);
        execv(scheduler_program, const_cast<char**>(arguments));
        // Reached only if the program could not be run. _exit skips the exit handlers and buffers
        // that the child has copied from the test.
        _exit(127);
    }
    if (scheduler_ < 0) {
        // The destructor does not run when the constructor throws, so the folder is removed here.
        fs::remove_all(folder_);
        throw std::runtime_error(std::string("cannot start ") + scheduler_program + ": " + std::strerror(errno));
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!answers(folder_ / "socket")) {
        // A child that has ended is collected here and its number set to 0, so stop neither
        // signals nor waits for it again.
        if (waitpid(scheduler_, nullptr, WNOHANG) == scheduler_) scheduler_ = 0;
        if (scheduler_ == 0 || std::chrono::steady_clock::now() > deadline) {
            // Read before stop, which deletes the logs along with the folder.
            const std::string said = read(output) + read(folder_ / "log" / "errors");
            stop();
            throw std::runtime_error("the print system's scheduler did not start: " + said);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Touched only once the scheduler answers, so a failed start leaves the environment as it was.
    if (const char* server = std::getenv("CUPS_SERVER")) previous_server_ = server;
    setenv("CUPS_SERVER", (folder_ / "socket").c_str(), 1);
    forget_the_server();
}

HeldPrinter::~HeldPrinter() {
    previous_server_ ? setenv("CUPS_SERVER", previous_server_->c_str(), 1) : unsetenv("CUPS_SERVER");
    forget_the_server();
    stop();
}

void HeldPrinter::stop() {
    // Waits for the scheduler to end, so it no longer writes into the folder being removed. The
    // test for more than 0 matters: kill with 0 would signal the test's own process group.
    if (scheduler_ > 0 && kill(scheduler_, SIGTERM) == 0) waitpid(scheduler_, nullptr, 0);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::vector<fs::path> HeldPrinter::jobs() const {
    std::vector<fs::path> documents;
    for (const auto& entry : fs::directory_iterator(folder_ / "spool")) {
        // CUPS names the documents of a job d00001-001 and so on, while its control files start
        // with c.
        if (entry.path().filename().string().starts_with('d')) documents.push_back(entry.path());
    }
    // A folder is listed in no particular order; by name, the documents of job 1 come before those
    // of job 2.
    std::ranges::sort(documents);
    return documents;
}

}  // namespace zam::test
