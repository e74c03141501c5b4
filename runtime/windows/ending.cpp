#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <map>
#include <optional>

#include "runtime/windows/application.h"
#include "runtime/windows/window_state.h"

namespace zam {
namespace {

// A shutdown, a log-out or a closed terminal, and Ctrl+C.
constexpr int ending_signals[] = {SIGTERM, SIGHUP, SIGINT};

// A signal may come at any moment, inside any call, so its handler only writes a byte, which the event loop reads.
int bell[2] = {-1, -1};

extern "C" void ring(int) {
    const int saved = errno;
    const char byte = 0;
    (void)!write(bell[1], &byte, 1);
    errno = saved;
}

}  // namespace

class EndingOnSignals::Ear {
public:
    Ear() {
        if (bell[0] < 0 && pipe2(bell, O_CLOEXEC | O_NONBLOCK) != 0) return;
        notifier_.emplace(bell[0], QSocketNotifier::Read);
        QObject::connect(&*notifier_, &QSocketNotifier::activated, [this] { hear(); });
        struct sigaction action {};
        action.sa_handler = ring;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (const int signal : ending_signals) {
            struct sigaction before {};
            // Started to ignore it, under nohup or as a shell's background job, the program goes on ignoring it.
            if (sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
            sigaction(signal, &action, &before_[signal]);
        }
    }

    ~Ear() {
        for (const auto& [signal, action] : before_) sigaction(signal, &action, nullptr);
        drain();
    }

private:
    // Another signal while the program ends changes nothing: a log-out sends two.
    void hear() {
        drain();
        WindowState::end_without_asking();
    }

    static void drain() {
        char bytes[64];
        while (read(bell[0], bytes, sizeof bytes) > 0) {
        }
    }

    std::optional<QSocketNotifier> notifier_;
    std::map<int, struct sigaction> before_;
};

EndingOnSignals::EndingOnSignals() : ear_(std::make_unique<Ear>()) {}
EndingOnSignals::~EndingOnSignals() = default;

}  // namespace zam
