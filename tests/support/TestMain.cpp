#include <gtest/gtest.h>

#include <cstdlib>

#include "toolkit/TApplication.h"

// Every test program runs its tests inside one application, as the game runs inside one.
int main(int argc, char** argv) {
    // The tests need no display unless a platform is asked for.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    // A death test's child starts afresh, with an application of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    toolkit::TApplication application(argc, argv);
    application.Initialize();
    return RUN_ALL_TESTS();
}
