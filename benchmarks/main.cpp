// Data sets are made below the current directory, which should be on a real disk: in memory a sync costs nothing.
#include <cstdlib>

#include "benchmarks/ratio.h"
#include "runtime/windows/application.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // By argument, not in the environment: the programs that a benchmark starts need the real display.
    char option[] = "-platform";
    char platform[] = "offscreen";
    char* arguments[] = {argv[0], option, platform, nullptr};
    int count = 3;
    setenv("QT_LOGGING_RULES", "default.warning=false", 0);
    const zam::Application application(count, arguments);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return zam::bench::report_ratios() ? 0 : 1;
}
