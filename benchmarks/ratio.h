// What the benchmarks promise is ratios: unlike times, they mean the same on every machine.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "runtime/basics.h"

namespace zam::bench {

struct Comparison {
    std::string name;
    // How many times the baseline's cost the measured step may have.
    double limit;
    Step measured;
    Step baseline;
    // How often a step runs before it is the other's turn: enough for it to have the caches to itself.
    int runs_per_turn = 1;
};

// The whole loop of a benchmark. The two steps take turns, so that a busy spell of the machine slows both alike,
// and the ratio is that of their median times.
void compare(benchmark::State& state, const Comparison& comparison);

// For a benchmark that takes its own measurements.
double median(std::vector<double> values);
void note_ratio(const std::string& name, double value, double limit);

// Prints every ratio beside its limit, and tells whether all were within it.
bool report_ratios();

}  // namespace zam::bench
