#include "runtime/threads/threads.h"

#include <cxxabi.h>
#include <time.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <list>
#include <memory>
#include <stdexcept>

#include "runtime/files/driver.h"
#include "runtime/printing/report.h"
#include "runtime/threads/fiber.h"
#include "runtime/threads/scheduler.h"

namespace zam {
namespace {

// Thrown through a thread to end it.
struct Unwind {};

bool stopping = false;
std::optional<std::string> end_text;
bool end_text_written = false;

void halt(std::string text) {
    if (!end_text) end_text = std::move(text);
    stopping = true;
    QCoreApplication::exit(1);
}

// Of the exception being handled: "zam::Refusal".
std::string name_of_current_exception() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type) return "an unknown exception";
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && name ? name.get() : type->name();
}

// Whatever a procedure lets escape ends the program with words, never by std::terminate.
void run_to_end(const Step& procedure) {
    try {
        if (!stopping) procedure();
    } catch (const Unwind&) {
    } catch (const FileError&) {
        halt(rt_error_text());
    } catch (const PrintError& error) {
        halt("Internal error: a report that was not caught: " + error.reason);
    } catch (const std::exception& error) {
        halt(std::string("Internal error: ") + error.what());
    } catch (...) {
        halt("Internal error: " + name_of_current_exception() + " was not caught");
    }
}

struct Thread {
    Thread(int number, Step procedure)
        : number(number), fiber([procedure = std::move(procedure)] { run_to_end(procedure); }) {}

    bool can_run() const { return stopping || !waiting_for || (*waiting_for)(); }

    int number;
    Fiber fiber;
    const Condition* waiting_for = nullptr;
};

std::list<Thread> threads;
Thread* running = nullptr;
int last_number = 0;
bool wake_pending = false;

// A screen reader asks one thing at a time, so each of its questions waits out whatever runs when it comes. While
// the desktop or the user has something to say, and for a moment after, a long step lets them in often; otherwise
// seldom, as each turn costs it a tenth of a millisecond, and far more in the caches it leaves cold.
constexpr std::chrono::microseconds longest_turn{10'000};
constexpr std::chrono::microseconds turn_while_asked{200};
constexpr std::chrono::milliseconds asking_ends_after{5};
PaceClock::time_point turn_began;
PaceClock::time_point last_asked;
std::function<PaceClock::time_point()> pace_clock;
// Threads that are letting others in: not waiting for anybody, they go on as soon as the event loop comes round.
int letting_in = 0;
TurnsTaken turns_taken;

// Hears what comes from outside the program: the user's input as the window system hands it in, and calls over the
// message bus, where the desktop's questions come from. The program's own timers, repaints and posted steps are its
// own business.
class Outside : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // A call is handed to the object that answers it as a posted event.
        const bool call = event->type() == QEvent::MetaCall && receiver->inherits("QDBusVirtualObject");
        if (call || (event->spontaneous() && event->isInputEvent())) last_asked = rt_pace_now();
        return false;
    }
};

auto next_to_run() { return std::ranges::find_if(threads, &Thread::can_run); }

}  // namespace

int rt_start_thread(Step procedure) {
    threads.emplace_back(++last_number, std::move(procedure));
    scheduler::wake();
    return last_number;
}

void rt_halt_with_message(std::string text) {
    halt(std::move(text));
    throw Unwind{};
}

void rt_end_thread() { throw Unwind{}; }

void rt_halt_with_message(std::string text, const Step& show) {
    std::cerr << text << std::endl;
    show();
    // Unless another thread halted while the window stood, which would have unwound this one.
    end_text_written = !end_text;
    rt_halt_with_message(std::move(text));
}

void scheduler::write_end_text() {
    if (end_text && !end_text_written) std::cerr << *end_text << '\n';
}

const std::optional<std::string>& rt_end_text() { return end_text; }

void rt_stop_threads() {
    stopping = true;
    scheduler::run();
    stopping = false;
    end_text.reset();
    end_text_written = false;
    last_number = 0;
}

int rt_thread() { return running ? running->number : 0; }

namespace {

// Why the running thread must not wait now, if it must not.
const char* misplaced_wait() {
    if (!running) return "a wait outside a thread";
    if (rt_in_transaction()) return "a wait inside a transaction";
    // Every fiber shares the exceptions under way, so none may be left waiting inside one.
    if (std::uncaught_exceptions() > 0) return "a wait inside a destructor";
    if (std::current_exception()) return "a wait inside a catch block";
    return nullptr;
}

}  // namespace

void scheduler::wait_until(const Condition& ready) {
    if (const char* misplaced = misplaced_wait()) {
        // While an exception unwinds the stack, throwing another would end the program by std::terminate.
        if (std::uncaught_exceptions() > 0) {
            std::cerr << "Internal error: " << misplaced << '\n';
            std::_Exit(1);
        }
        throw std::logic_error(misplaced);
    }
    if (ready()) return;
    if (!stopping) {
        const KeptRecords records;
        Fault error = rt_last_error();
        Thread& self = *running;
        self.waiting_for = &ready;
        self.fiber.suspend();
        self.waiting_for = nullptr;
        (void)rt_set_error(std::move(error));
    }
    if (stopping) throw Unwind{};
}

void rt_let_others_in() {
    const auto now = rt_pace_now();
    if (now - turn_began < (now - last_asked < asking_ends_after ? turn_while_asked : longest_turn)) return;
    struct Counted {
        Counted() { ++letting_in; }
        ~Counted() { --letting_in; }
    } counted;
    // Posted events are handled in order, so whatever came before this is answered first.
    const auto back = std::make_shared<bool>(false);
    const auto come_back = [back] {
        *back = true;
        scheduler::run();
    };
    QMetaObject::invokeMethod(QCoreApplication::instance(), come_back, Qt::QueuedConnection);
    const auto began = rt_processor_time();
    scheduler::wait_until([back] { return *back; });
    turns_taken.time += rt_processor_time() - began;
    ++turns_taken.count;
}

std::chrono::nanoseconds rt_processor_time() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

TurnsTaken rt_turns_taken() { return turns_taken; }

PaceClock::time_point rt_pace_now() { return pace_clock ? pace_clock() : PaceClock::now(); }

void rt_drive_pace_clock(std::function<PaceClock::time_point()> clock) {
    pace_clock = std::move(clock);
    // A time of the other clock's would say nothing, or that the outside spoke in the future.
    last_asked = {};
}

void scheduler::hear_the_outside() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new Outside(application));
}

void scheduler::run() {
    if (running) return;
    for (auto thread = next_to_run(); thread != threads.end(); thread = next_to_run()) {
        const SharedReads until_it_waits;
        running = &*thread;
        turn_began = rt_pace_now();
        thread->fiber.resume();
        running = nullptr;
        if (thread->fiber.finished()) threads.erase(thread);
    }
}

void scheduler::wake() {
    if (std::exchange(wake_pending, true)) return;
    const auto run_now = [] {
        wake_pending = false;
        run();
    };
    QMetaObject::invokeMethod(QCoreApplication::instance(), run_now, Qt::QueuedConnection);
}

bool scheduler::all_waiting() { return letting_in == 0 && next_to_run() == threads.end(); }

}  // namespace zam
