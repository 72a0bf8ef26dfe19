// Entry of the Qt tests: one application object for every test, made before the first test and
// never destroyed (at exit Qt's own global objects, such as the keyboard device that key events
// use, are already gone). Without a display the tests run on the offscreen platform.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "gui/application.h"

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    new kelvo::gui::Application(argc, argv);
    return RUN_ALL_TESTS();
}
