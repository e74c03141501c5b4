/*
 * Closes the data set in use before moving into another's folder, and times steps by the whole
 * process's processor clock.
 */
#include "benchmarks/data_sets.h"

#include <ctime>

#include "runtime/files/driver.h"

namespace zam::bench {

void BenchDataSet::enter() const {
    rt_close_data_set();
    std::filesystem::current_path(folder());
}

double milliseconds_of(const Step& step) {
    const std::clock_t start = std::clock();
    step();
    return 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC;
}

}  // namespace zam::bench
