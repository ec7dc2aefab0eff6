// main() for the GUI test programs: makes the application object as the program's own
// main does, opens the display, then runs the tests.
#include <Forms.hpp>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Real widgets, without a display.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TApplication application;
    Application = &application;
    application.Initialize();
    const int result = RUN_ALL_TESTS();
    Application = nullptr;
    return result;
}
