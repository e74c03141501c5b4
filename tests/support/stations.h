// Other workstations as real processes. Each is this program again, running the present test alone, so a test that
// uses them begins by asking which part it plays.
#pragma once

namespace zam::test {

// On the data set of the current directory.
void start_station(int number);
// In a process that was so started: its number, and from now on it works on the shared data set. Otherwise 0.
int join_as_station();

enum class Ending { passed, killed, failed };
// For whichever station ends next.
Ending wait_for_station();

// Has this process killed in the middle of its nth write to the database from now on.
class Disk;
void kill_at_write(Disk& disk, int nth);

}  // namespace zam::test
