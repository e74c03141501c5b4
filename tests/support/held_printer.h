// A printer of a test's or a benchmark's own. The print system's scheduler is started for it alone, in a folder of its
// own, and the program finds it as it finds any printer; no printer of the machine is touched.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zam::test {

// It takes jobs and prints none: each stays in its queue, where its document can be read.
class HeldPrinter {
public:
    // One that refuses every job is there all the same.
    explicit HeldPrinter(bool takes_jobs = true);
    HeldPrinter(const HeldPrinter&) = delete;
    ~HeldPrinter();

    static constexpr const char* name = "Held";
    // The documents of the jobs it was given, oldest first.
    std::vector<std::filesystem::path> jobs() const;

private:
    void stop();

    std::filesystem::path folder_;
    pid_t scheduler_ = 0;
    std::optional<std::string> previous_server_;
};

}  // namespace zam::test
