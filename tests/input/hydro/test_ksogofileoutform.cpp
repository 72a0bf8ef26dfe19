// The hydrograph output's window over its controller, in each of its states.
#include <QComboBox>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "input/hydro/ksogofileout.h"
#include "input/hydro/ksogofileoutform.h"
#include "core/model/model.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/input/hydro/routedpond_fixture.h"

namespace kelvo::gui {
namespace {

using hydrotest::RoutedPond;

// Puts the real HydroOutputForm over its controller and works it by clicks, typing and the case
// list, then checks the model, the texts and the laid-out controls. The model must be complete
// before open(), since title, buttons and rows are read from it there. The route taken on leaving
// is caught in left.
class HydroOutputWindow : public ::testing::Test {
protected:
    ScreenHarness h;
    std::optional<Route> left;
    std::unique_ptr<HydroOutputForm> form;
    std::unique_ptr<HydroOutput> out;

    void open()
    {
        out = std::make_unique<HydroOutput>(h.m, h.prompt);
        form = std::make_unique<HydroOutputForm>(*out, h.prompt, ScreenExit([this](const Route& r) { left = r; }));
        h.open(*form);
    }
};

TEST_F(HydroOutputWindow, EveryStateIsLaidOutWell)
{
    fixture::TempFolder folder;
    // Eleven facilities and the peak cut fill twelve rows, the last being Label11_11. The folder
    // exists, so the later click on Command1 can write its file.
    RoutedPond(h.m, {5, 6, 9, 10, 11, 12, 2, 0, 1, 1, 7}, 3, folder / "Pond.dat");
    h.m.PeakCutMethod(1, 1) = kPeakCutKumamoto;
    h.m.PeakCutStd = kPeakCutKumamoto;
    h.m.NoOutletPond(1, 1) = 2;
    open();
    EXPECT_EQ(h.find<QComboBox>("Combo1").currentText().toStdString(), "Case2  Qomax=0.500 Hmax=12.000 Vmax=2,000.00 最適解");
    EXPECT_TRUE(h.shown("Label11_11"));
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});  // あり, twelve items

    h.click("Command1");
    EXPECT_TRUE(h.shown("Frame2"));
    EXPECT_EQ(h.text("Label13"), folder / "Pond.hdg");
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});  // written

    h.click("Option24");
    EXPECT_EQ(h.m.HydroFileOut(1, 1), kNoCode);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});  // なし
    h.click("Command21");
    EXPECT_EQ(left, Route::done());
}

TEST_F(HydroOutputWindow, TheItemsTheEndTimeAndTheMenuButtonAreWired)
{
    RoutedPond(h.m, {1, 7}, 2);
    // Case 1 limits the end time to 60, so 75 is refused and 30 accepted.
    h.m.HydroFileCase(1, 1) = 1;
    h.m.AutoCalcMode(1, 1) = 2;
    open();
    EXPECT_EQ(form->windowTitle().toStdString(), "【ハイドロファイル出力】");
    EXPECT_FALSE(h.shown("Command4"));
    EXPECT_FALSE(h.shown("Label11_2"));
    EXPECT_EQ(h.text("Label11_1"), "洪水吐");

    h.click("Option2_0");
    EXPECT_EQ(h.m.HydroFileFacilityOut(1, 1, 1), kNoCode);
    h.type("Text5", "75");
    h.pressEnter();
    EXPECT_EQ(h.messages(), std::vector<std::string>{"指定時刻は､参考時間の長い方より短く"});
    h.type("Text5", "30");
    h.pressEnter();
    ScreenHarness::settle();
    // An accepted end time moves the focus on to the leave button.
    EXPECT_EQ(h.focused(), "Command21");
    EXPECT_FLOAT_EQ(h.m.HydroFileEndTime(1, 1), 30.0f);

    auto& combo = h.find<QComboBox>("Combo1");
    combo.setCurrentIndex(1);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test raises it
    // itself. Index 1 is case 2, which brings its end time of 70.
    combo.activated(1);
    EXPECT_EQ(h.m.HydroFileCase(1, 1), 2);
    EXPECT_EQ(h.text("Text5"), "   70");
}

TEST_F(HydroOutputWindow, AGivenHydrographPondShowsItsFileNameAndItsMenuButton)
{
    // Only the last extension is replaced, so the title drops the folder and shows Up.Stream.hdg.
    // Nothing is written to this path.
    RoutedPond(h.m, {1, 7}, 1, "/Data/Up.Stream.DAT");
    h.m.AutoHydroCalc = kHydroByHand;
    open();
    EXPECT_EQ(form->windowTitle().toStdString(), "【ハイドロファイル出力】 ファイル名=Up.Stream.hdg");
    EXPECT_EQ(h.text("Command21"), "戻る");
    EXPECT_TRUE(h.shown("Command4"));
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    h.click("Command4");
    // Command4 leaves by the menu route, whereas Command21 in the first test gives done.
    EXPECT_EQ(left, Route::menu());
}

}  // namespace
}  // namespace kelvo::gui
