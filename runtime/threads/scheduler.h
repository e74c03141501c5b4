// Private to the run time: who runs when.
#pragma once

#include "runtime/basics.h"

namespace zam::scheduler {

// Gives way until `ready` holds. It is asked outside the thread, so it must not look at records.
void wait_until(const Condition& ready);

// Runs threads until all of them wait. Does nothing inside a thread.
void run();
// Has Qt's event loop call run() soon. To be called after changing something a thread may be waiting for.
void wake();
bool all_waiting();

// The text that the program halted with, on standard error, unless it is there already. As the program ends.
void write_end_text();

// From now on, for as long as the application lives, whatever comes from outside the program brings on the quick pace
// of rt_let_others_in(). Once, as the application starts.
void hear_the_outside();

}  // namespace zam::scheduler
