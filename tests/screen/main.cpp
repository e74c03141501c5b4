#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/windows/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_LOGGING_RULES", "default.warning=false", 0);
    const zam::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
