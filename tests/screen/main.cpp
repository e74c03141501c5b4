#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "runtime/windows/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_LOGGING_RULES", "default.warning=false", 0);
    // The program keeps drawn icons in the user's cache folder; the tests keep theirs beside themselves.
    const auto cache = std::filesystem::canonical("/proc/self/exe").parent_path() / "test-cache";
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    const zam::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
