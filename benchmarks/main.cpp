// Data sets are made below the current directory, which should be on a real disk: in memory a sync costs nothing.
#include "benchmarks/ratio.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return zam::bench::report_ratios() ? 0 : 1;
}
