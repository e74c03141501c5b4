// Cooperative threads. One gives way only while it waits for an event or for the answer to a message box, or when a
// long step lets others in; when it goes on, its record buffers, current records, reading positions and error code
// are as it left them.
//
// A thread must not wait inside a transaction, a catch block or a destructor.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "runtime/basics.h"

namespace zam {

// The thread first runs when its starter waits. Returns its number; the program's first thread is 1.
ZAM_API int rt_start_thread(Step procedure);

// The number of the running thread; 0 outside of all.
ZAM_API int rt_thread();

// For a long step: once the thread has run for a few milliseconds, lets the desktop, the user's input and the other
// threads have their turn, and goes on; far sooner while the desktop or the user has lately had something to say. It
// waits, so the same rules hold as for any wait.
ZAM_API void rt_let_others_in();

// The processor time taken so far by the system's thread on which all of the program's threads run.
ZAM_API std::chrono::nanoseconds rt_processor_time();
// How many turns long steps have taken so far to let others in, and how much processor time they took (two steps'
// turns at once count for each).
struct TurnsTaken {
    std::int64_t count = 0;
    std::chrono::nanoseconds time{};
};
ZAM_API TurnsTaken rt_turns_taken();

// The clock that long steps keep to.
using PaceClock = std::chrono::steady_clock;
ZAM_API PaceClock::time_point rt_pace_now();
// For tests, which count what a step did in a time of their making: the pace clock reads `clock` from now on, or the
// real one again if it is empty.
ZAM_API void rt_drive_pace_clock(std::function<PaceClock::time_point()> clock);

// Ends the whole program, with exit status 1 and this text on standard error. Every thread is unwound.
[[noreturn]] ZAM_API void rt_halt_with_message(std::string end_text);
// The same, but the text is written on standard error first, and then `show` says it in a window: whoever started the
// program from a script or a service hears why at once, not once somebody has closed a window on a screen.
[[noreturn]] ZAM_API void rt_halt_with_message(std::string end_text, const Step& show);
// Ends the running thread alone, unwinding it as the end of the program does: what it opened closes, and what it had
// not saved is not saved. The other threads go on.
[[noreturn]] ZAM_API void rt_end_thread();
// The text, once a thread has halted.
ZAM_API const std::optional<std::string>& rt_end_text();

// Unwinds every thread, so that the next one started is number 1 again. Not to be called from a thread.
ZAM_API void rt_stop_threads();

}  // namespace zam
