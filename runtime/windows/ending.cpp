#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <thread>

#include "runtime/files/driver.h"
#include "runtime/threads/scheduler.h"
#include "runtime/threads/threads.h"
#include "runtime/windows/application.h"
#include "runtime/windows/window_state.h"

namespace zam {
namespace {

// A shutdown, a log-out or a closed terminal, and Ctrl+C.
constexpr int ending_signals[] = {SIGTERM, SIGHUP, SIGINT};

// A signal may come at any moment, inside any call, before Qt is up or after it is gone, so its handler only writes a
// byte, which the event loop reads once it runs. The pipe and the handlers stay until the process has ended: given
// back any earlier, a second signal of a log-out would end it by the default action on its way out.
int bell[2] = {-1, -1};

extern "C" void ring(int) {
    const int saved = errno;
    const char byte = 0;
    (void)!write(bell[1], &byte, 1);
    errno = saved;
}

void drain() {
    char bytes[64];
    while (read(bell[0], bytes, sizeof bytes) > 0) {
    }
}

void install_handlers() {
    if (bell[0] < 0 && pipe2(bell, O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction action {};
    action.sa_handler = ring;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : ending_signals) {
        struct sigaction before {};
        // Started to ignore it, under nohup or as a shell's background job, the program goes on ignoring it.
        if (sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace

void rt_hear_ending_signals() {
    install_handlers();
    // The file that was started held them back while the program loaded, before it could have handlers: one that came
    // meanwhile is heard now. Without a pipe there are no handlers, and a signal ends the program as it always would.
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : ending_signals) sigaddset(&ending, signal);
    sigprocmask(SIG_UNBLOCK, &ending, nullptr);
}

class EndingOnSignals::Ear {
public:
    Ear() {
        rt_hear_ending_signals();
        if (bell[0] < 0) return;
        notifier_.emplace(bell[0], QSocketNotifier::Read);
        QObject::connect(&*notifier_, &QSocketNotifier::activated, [] { hear(); });
        // What rang before the event loop ran is heard as soon as it does.
    }

    // What rings later finds nobody to hear it: the program is on its way out already.
    ~Ear() { drain(); }

private:
    // Another signal while the program ends changes nothing: a log-out sends two.
    static void hear() {
        drain();
        WindowState::end_without_asking();
    }

    std::optional<QSocketNotifier> notifier_;
};

namespace {

QtMessageHandler handler_before = nullptr;
std::atomic<bool> display_lost_told = false;
// On the windows' thread.
bool ending_for_loss_of_display = false;

// The toolkit says so, and then ends the process with exit() from its event loop while every window still lives: the
// static objects that exit() destroys would go from under them. So the program ends here, before that: as a signal has
// it end, as far as that goes without a display, each window keeping its place as last known; and then at once.
void end_for_loss_of_display() {
    // Under way already, further out.
    if (std::exchange(ending_for_loss_of_display, true)) return;
    std::cerr << "The display went away. The windows' places are kept; what a form had not saved is not saved.\n";
    // Outside every thread, the threads can be run to their ends; inside one, nothing can wait.
    if (rt_thread() == 0) {
        WindowState::end_without_asking();
        for (int quiet_rounds = 0; quiet_rounds < 3;) {
            // Only the steps that the threads posted: what the toolkit posted for the display would find it gone.
            QCoreApplication::sendPostedEvents(QCoreApplication::instance());
            scheduler::run();
            quiet_rounds = scheduler::all_waiting() ? quiet_rounds + 1 : 0;
        }
        rt_stop_threads();
        // Between two waits no transaction is open: a write is whole or not there.
        rt_close_data_set();
    }
    std::cout.flush();
    std::cerr.flush();
    std::_Exit(display_lost_status);
}

// As the toolkit says it, of X and of Wayland.
bool tells_loss_of_display(const QString& text) {
    return text.startsWith(QLatin1String("The X11 connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection broke"));
}

void hear_loss_of_display(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!tells_loss_of_display(text)) return handler_before(type, context, text);
    if (!display_lost_told.exchange(true)) handler_before(type, context, text);
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        // Said on a thread of the toolkit's own, which would end the process from there while the windows' thread works
        // on. That thread ends it, unless it cannot come to it within a few seconds.
        QMetaObject::invokeMethod(QCoreApplication::instance(), end_for_loss_of_display, Qt::QueuedConnection);
        std::this_thread::sleep_for(std::chrono::seconds(10));
        std::_Exit(display_lost_status);
    }
    // Closing the windows may find the broken connection again, and the toolkit would then end the process at once.
    if (ending_for_loss_of_display) std::_Exit(display_lost_status);
    end_for_loss_of_display();
}

}  // namespace

void rt_end_on_loss_of_display() {
    if (handler_before) return;
    handler_before = qInstallMessageHandler(hear_loss_of_display);
}

EndingOnSignals::EndingOnSignals() : ear_(std::make_unique<Ear>()) {}
EndingOnSignals::~EndingOnSignals() = default;

}  // namespace zam
