#include <gtest/gtest.h>

#include "toolkit/TApplication.h"
#include "toolkit/testing/TestDriver.h"

// Every test program runs its tests inside one application, as the game runs inside one.
int main(int argc, char** argv) {
    toolkit::testing::UseHeadlessPlatform();
    testing::InitGoogleTest(&argc, argv);
    // A death test's child starts afresh, with an application of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    toolkit::TApplication application(argc, argv);
    application.Initialize();
    return RUN_ALL_TESTS();
}
