/*
 * Times steps on a steady clock, so that waiting counts as well as work, and gathers ratios for
 * one verdict. The comparison loop leaves the quotient of two medians in a map shared by the whole
 * process, where benchmarks with measurements of their own put theirs too. The report reads that
 * map, so it has to come after the benchmarks have run.
 */
#include "benchmarks/ratio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace zam::bench {
namespace {

struct Ratio {
    double value;
    double limit;
};

// By name: a benchmark may be run several times, and its last run is the longest.
std::map<std::string, Ratio> ratios;

void take_turn(const Step& step, int runs, std::vector<double>& microseconds) {
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        step();
        const std::chrono::duration<double, std::micro> taken = std::chrono::steady_clock::now() - start;
        microseconds.push_back(taken.count());
    }
}

}  // namespace

// An even count gives the upper of the two middle values: 1, 2, 3, 4 yield 3. With no values, at()
// throws.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

void note_ratio(const std::string& name, double value, double limit) { ratios[name] = {value, limit}; }

void compare(benchmark::State& state, const Comparison& comparison) {
    std::vector<double> measured;
    std::vector<double> baseline;
    for ([[maybe_unused]] const auto turn : state) {
        take_turn(comparison.measured, comparison.runs_per_turn, measured);
        take_turn(comparison.baseline, comparison.runs_per_turn, baseline);
    }
    state.counters["measured_us"] = median(measured);
    state.counters["baseline_us"] = median(baseline);
    note_ratio(comparison.name, median(measured) / median(baseline), comparison.limit);
}

// A ratio equal to its limit passes. NaN, as from 0 / 0, fails the comparison and counts as
// missed.
bool report_ratios() {
    bool all_kept = true;
    std::printf("\nratio  limit\n");
    for (const auto& [name, ratio] : ratios) {
        const bool kept = ratio.value <= ratio.limit;
        std::printf("%5.2f  %5.2f  %-6s  %s\n", ratio.value, ratio.limit, kept ? "ok" : "MISSED", name.c_str());
        all_kept &= kept;
    }
    return all_kept;
}

}  // namespace zam::bench
