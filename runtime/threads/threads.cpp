#include "runtime/threads/threads.h"

#include <QCoreApplication>
#include <algorithm>
#include <list>
#include <stdexcept>

#include "runtime/files/driver.h"
#include "runtime/threads/fiber.h"
#include "runtime/threads/scheduler.h"

namespace zam {
namespace {

// Thrown through a thread to end it.
struct Unwind {};

bool stopping = false;
std::optional<std::string> end_text;

void halt(std::string text) {
    if (!end_text) end_text = std::move(text);
    stopping = true;
    QCoreApplication::exit(1);
}

void run_to_end(const Step& procedure) {
    try {
        if (!stopping) procedure();
    } catch (const Unwind&) {
    } catch (const FileError&) {
        halt(rt_error_text());
    } catch (const std::exception& error) {
        halt(std::string("Internal error: ") + error.what());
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

const std::optional<std::string>& rt_end_text() { return end_text; }

void rt_stop_threads() {
    stopping = true;
    scheduler::run();
    stopping = false;
    end_text.reset();
    last_number = 0;
}

int rt_thread() { return running ? running->number : 0; }

void scheduler::wait_until(const Condition& ready) {
    if (!running || rt_in_transaction()) throw std::logic_error("a wait outside a thread or inside a transaction");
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

void scheduler::run() {
    if (running) return;
    for (auto thread = next_to_run(); thread != threads.end(); thread = next_to_run()) {
        const SharedReads until_it_waits;
        running = &*thread;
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

bool scheduler::all_waiting() { return next_to_run() == threads.end(); }

}  // namespace zam
