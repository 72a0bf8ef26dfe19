// The main window's place fitted to the screens: a place on a screen stays, one partly off is moved
// on, one too large shrinks, one off every screen is centred on the primary screen, and a window
// without a remembered place is centred; the frame counts with the window.
#include "app/network/windowfit.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvo::gui {
namespace {

// The primary screen 1280 × 690 available (a panel below), a second one left of it.
const std::vector<WindowPlace> kScreens = {{0, 0, 1280, 690}, {-1920, 0, 1920, 1040}};
const FrameMargins kFrame{1, 30, 1, 1};

TEST(WindowFit, TheRememberedPlaceIsKeptOnAScreenOrFittedToIt)
{
    struct Case {
        const char* name;
        WindowPlace wanted;
        WindowPlace fitted;
    };
    const Case cases[] = {
        {"wholly on the primary screen", {100, 50, 800, 500}, {100, 50, 800, 500}},
        {"wholly on the second screen", {-1800, 100, 1024, 720}, {-1800, 100, 1024, 720}},
        {"its bottom below the panel: moved up", {100, 300, 800, 500}, {100, 159, 800, 500}},
        {"its right edge off: moved left", {1000, 50, 800, 500}, {478, 50, 800, 500}},
        {"its title bar above the top: moved down", {100, -20, 800, 500}, {100, 0, 800, 500}},
        {"taller than the screen (display scale 1.5): shrunk and moved up", {0, 0, 1024, 720}, {0, 0, 1024, 659}},
        {"larger every way: shrunk to the screen's area", {-10, -10, 3000, 2000}, {0, 0, 1278, 659}},
        {"mostly on the second screen: fitted to it", {-800, 100, 1024, 720}, {-1026, 100, 1024, 720}},
        {"off every screen: centred on the primary", {5000, 4000, 800, 500}, {239, 79, 800, 500}},
        {"off every screen and too large: shrunk and centred", {5000, 4000, 2000, 2000}, {0, 0, 1278, 659}},
    };
    for (const Case& c : cases) EXPECT_EQ(FitWindowOnScreens(c.wanted, kFrame, kScreens), c.fitted) << c.name;
}

TEST(WindowFit, WithoutARememberedPlaceTheWindowIsCentredOnThePrimaryScreen)
{
    EXPECT_EQ(CentreWindowOnPrimary(800, 500, kFrame, kScreens), (WindowPlace{239, 79, 800, 500}));
    EXPECT_EQ(CentreWindowOnPrimary(1024, 720, kFrame, kScreens), (WindowPlace{127, 0, 1024, 659}));
    EXPECT_EQ(CentreWindowOnPrimary(1024, 720, {}, {}), (WindowPlace{0, 0, 1024, 720}));
    // Without shrinking only the place follows: onto the area's corner when the window is larger.
    EXPECT_EQ(FitWindowOnScreens({100, 300, 800, 500}, kFrame, kScreens, false), (WindowPlace{100, 159, 800, 500}));
    EXPECT_EQ(FitWindowOnScreens({200, 100, 1920, 1080}, kFrame, kScreens, false), (WindowPlace{0, 0, 1920, 1080}));
    EXPECT_EQ(FitWindowOnScreens({5000, 4000, 800, 500}, kFrame, kScreens, false), (WindowPlace{478, 159, 800, 500}));
    // With no screen at all the wanted place stands.
    EXPECT_EQ(FitWindowOnScreens({5000, 4000, 800, 500}, kFrame, {}), (WindowPlace{5000, 4000, 800, 500}));
}

}  // namespace
}  // namespace kelvo::gui
