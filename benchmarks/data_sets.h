// What the benchmarks that work the program's windows over a data set of their own share.
#pragma once

#include <filesystem>

#include "runtime/basics.h"
#include "tests/support/data_set.h"

namespace zam::bench {

struct BenchDataSet : test::TemporaryDataSet {
    using TemporaryDataSet::TemporaryDataSet;

    // Makes it the data set in use as after a start of the program: nothing of it is in its memory.
    void enter() const;
};

// The processor time that the step takes, in milliseconds, which other programs on the machine hardly disturb.
double milliseconds_of(const Step& step);

}  // namespace zam::bench
