// Entry of the Qt tests: one application object for every test, made before the first test and
// never destroyed (at exit Qt's own global objects, such as the keyboard device that key events
// use, are already gone). Without a display the tests run on the offscreen platform. The screens
// are drawn in the program's own font, as the program draws them, so that the layout checks
// measure the captions the user sees. The report canvas refuses any text holding an infinity or
// a NaN as a number.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/network/startup.h"
#include "gui/application.h"
#include "gui/fonts.h"
#include "report/canvas/pagecanvas.h"

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    // every report a test draws fails on an infinity or a NaN printed as a number
    kelvo::report::RefuseNonFiniteTexts(true);
    auto* app = new kelvo::gui::Application(argc, argv);
    app->setFont(kelvo::gui::UiFont(kelvo::gui::kGothicFace, kelvo::gui::kScreenFontPoints));
    return RUN_ALL_TESTS();
}
