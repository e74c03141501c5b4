// The real program starts about as fast as any window can, stays small and rests, however large the data set.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <thread>

#include "benchmarks/ratio.h"
#include "dictionary/dictionary.h"
#include "tests/support/data_set.h"

namespace zam::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
namespace fs = std::filesystem;

// Runs from construction, which returns once it has shown its window and come to rest, to destruction.
class Program {
public:
    Program(const char* path, const fs::path& folder) {
        fs::current_path(folder);
        char* arguments[] = {const_cast<char*>(path), nullptr};
        if (posix_spawn(&process_, path, nullptr, nullptr, arguments, environ) != 0) {
            throw std::runtime_error(std::string("cannot start ") + path);
        }
        if (clock_getcpuclockid(process_, &clock_) != 0) throw std::runtime_error(std::string("cannot time ") + path);
        wait_for_rest();
    }

    Program(const Program&) = delete;

    ~Program() {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }

    double start_time() const { return Milliseconds(last_busy_ - began_).count(); }

    double resident_mib() const {
        double size = 0;
        double resident = 0;
        std::ifstream(about() / "statm") >> size >> resident;
        return resident * getpagesize() / (1 << 20);
    }

    // In milliseconds, of all its threads, including those that have ended.
    double processor_time() const {
        timespec used{};
        clock_gettime(clock_, &used);
        return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
    }

private:
    fs::path about() const { return "/proc/" + std::to_string(process_); }

    // The start is over with the last real work before a long rest. A timer that only ticks is not work.
    void wait_for_rest() {
        last_busy_ = Clock::now();
        for (double used = 0; Clock::now() - last_busy_ < 300ms; std::this_thread::sleep_for(1ms)) {
            if (processor_time() - used < 0.5) continue;
            used = processor_time();
            last_busy_ = Clock::now();
        }
    }

    Clock::time_point began_ = Clock::now();
    pid_t process_ = 0;
    clockid_t clock_{};
    Clock::time_point last_busy_;
};

struct Starts {
    void measure(const char* path, const fs::path& folder) {
        const Program program(path, folder);
        if (std::system("xdotool search --onlyvisible --name '^Benchmark$' >/dev/null") != 0) {
            throw std::runtime_error(std::string(path) + " showed no frame");
        }
        times.push_back(program.start_time());
        sizes.push_back(program.resident_mib());
    }

    std::vector<double> times;
    std::vector<double> sizes;
};

struct Company : test::TemporaryDataSet {
    Company(const fs::path& parent, int customers) : TemporaryDataSet(parent) {
        const OpenFiles open{SYSSTD40, SYSCOL40, SYSUSR40, RECCUSHD};
        test::AnotherStation().sql(
            "INSERT INTO sysfiles_sysstd40 (stdtitl) VALUES ('Benchmark'); PRAGMA cache_size = -200000;"
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n LIMIT " +
            std::to_string(customers) +
            ") INSERT INTO recfiles_reccushd (cuscode, cusname) SELECT printf('%06d', i), 'Customer ' || i FROM n");
        rt_close_data_set();
    }
};

// Each turn's starts ran moments apart, under much the same load, which comes and goes over the whole run: the
// median of the turns' quotients holds steadier than the quotient of the medians.
double per_turn(const std::vector<double>& measured, const std::vector<double>& baseline) {
    std::vector<double> quotients;
    std::ranges::transform(measured, baseline, std::back_inserter(quotients), std::divides());
    return median(quotients);
}

double idle_percent(const fs::path& folder) {
    const Program program(ZAM_PROGRAM, folder);
    const double before = program.processor_time();
    std::this_thread::sleep_for(5s);
    return 100 * (program.processor_time() - before) / Milliseconds(5s).count();
}

void start(benchmark::State& state) {
    const fs::path here = fs::current_path();
    const Company new_company(here, 0);
    const Company large_company(here, 1'000'000);
    setenv("XDG_RUNTIME_DIR", new_company.folder().c_str(), 1);
    // With no session bus named, each start forks a helper that looks for one on the display, and the first leaves
    // one running; with a desktop's bus, a start would wait on whatever services that has.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    // Held as a desktop's other programs hold it: a server whose last client has gone starts afresh, and the next
    // start would wait for that.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> display(xcb_connect(nullptr, nullptr),
                                                                               xcb_disconnect);
    if (xcb_connection_has_error(display.get())) throw std::runtime_error("cannot reach the display");
    Starts bare;
    Starts empty;
    Starts large;
    for ([[maybe_unused]] const auto turn : state) {
        bare.measure(BARE_WINDOW, new_company.folder());
        empty.measure(ZAM_PROGRAM, new_company.folder());
        large.measure(ZAM_PROGRAM, large_company.folder());
    }
    state.counters["start_ms"] = median(empty.times);
    state.counters["bare_start_ms"] = median(bare.times);
    state.counters["resident_MiB"] = median(empty.sizes);
    state.counters["bare_resident_MiB"] = median(bare.sizes);
    note_ratio("start: time against a bare main window", per_turn(empty.times, bare.times), 1.5);
    note_ratio("start: time with 1,000,000 customers against none", per_turn(large.times, empty.times), 1.2);
    note_ratio("start: memory against 60 MiB", median(empty.sizes) / 60, 1);
    note_ratio("start: memory with 1,000,000 customers against none", per_turn(large.sizes, empty.sizes), 1.2);
    note_ratio("start: percent of a processor used while idle", idle_percent(new_company.folder()), 0.01);
}

// Enough turns for the median to hold still through a changing load.
BENCHMARK(start)->Iterations(60);

}  // namespace
}  // namespace zam::bench
