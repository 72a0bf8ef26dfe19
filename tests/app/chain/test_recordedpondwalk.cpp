// A pond of recorded rainfall entered by hand through the real screens of the pond chain, from the
// main window: the design type, the basin, the rainfall screen's "実績降雨", the dates, times,
// pitch and rain of the recorded-rainfall screen, one orifice and the spillway, the level table and
// the save step. The main window then calculates it, and the saved file reads back with the rows
// entered.
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "app/chain/sekkeishurui.h"
#include "app/chain/startchain.h"
#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/model/model.h"
#include "gui/flexgrid.h"
#include "input/outlet/outletsheet.h"
#include "tests/app/chain/pondwalk_fixture.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using windowtest::Window;

constexpr float kDeltaT = 10.0f;  // min

TEST(RecordedRainPondWalk, PondTypedThroughTheRecordedRainScreenIsSavedReadBackAndCalculated)
{
    Window win;
    ASSERT_NO_FATAL_FAILURE(pondwalk::OpenOnePondProject(win, "rec.kel", kDeltaT));
    win.w->activate();
    const std::string saved = win.data + "/rec pond.dat";
    const double rain[] = {2, 6, 12, 8, 4, 1};

    ScreenHarness drive;
    int menuVisits = 0;
    pondwalk::LayoutFaults check(drive);
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        drive.open(screen);
        check(name);
        if (name == kPondMenuScreen) {
            drive.click(++menuVisits == 1 ? "Command3" : "Command4");
        } else if (name == kZInputScreen) {
            drive.click("Command7");  // 新規入力
            drive.type("Text4", QStringLiteral("実績池"));
            drive.leave();
            drive.click("Command21");
        } else if (name == kDesignTypeScreen) {
            drive.click("Command3_1");
            drive.click("Command21");
        } else if (name == kBasinScreen) {
            pondwalk::EnterBasin(drive);
            drive.click("Command21");
        } else if (name == kRainfallScreen) {
            drive.click("Option5");  // 実績降雨
            check(name);
            drive.click("Command21");
        } else if (name == kRecordedRainfallScreen) {
            drive.type("Text2", "2024.2.29");
            drive.pressEnter();
            drive.type("Text4", "23:30");
            drive.pressEnter();
            drive.type("Text3", "2024.3.1");
            drive.pressEnter();
            drive.type("Text5", "0:20");
            drive.pressEnter();
            drive.type("Text6", "10");
            drive.pressEnter();
            auto& grid = drive.find<FlexGrid>("fa");
            for (int r = 1; r <= 6; ++r) TypeCell(drive, grid, r, 3, QString::number(rain[r - 1]));
            check(name);
            drive.click("Command21");
        } else if (name == kOutletSheetScreen) {
            pondwalk::EnterOrificeAndSpillway(drive);
            drive.click("Command21");
        } else if (name == kLevelTableScreen) {
            pondwalk::EnterLevelTable(drive);
            drive.click("Command21");
        } else if (name == kSaveStepScreen) {
            win.files.answers = {saved};
            drive.click("Command6");   // 保存
            drive.click("Command21");  // ﾒﾆｭｰ
        }
    });
    walker.start();
    QLabel* pond = win.find<QLabel>("Label1_4");
    ASSERT_TRUE(pond->isEnabled());
    ClickWithMouse(*pond);
    walker.stop();

    EXPECT_EQ(walker.seen(), (std::vector<std::string>{kPondMenuScreen, kZInputScreen, kDesignTypeScreen, kBasinScreen,
                                                       kRainfallScreen, kRecordedRainfallScreen, kOutletSheetScreen,
                                                       kLevelTableScreen, kSaveStepScreen, kPondMenuScreen}));
    EXPECT_EQ(check.list(), std::vector<std::string>{});
    EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    ASSERT_TRUE(std::filesystem::exists(saved));

    // calculated: the largest rain of a pitch, 12 mm in 10 minutes (72 mm/hr) on 10 ha at 0.8,
    // gives the peak of the rational formula, 0.8 x 72 x 10 / 360 = 1.6 m3/s
    const Model& m = win.m;
    EXPECT_NEAR(m.PeakInflow(1, 1), 1.6, 1e-6);  // m3/s: the series are single precision
    EXPECT_GT(m.CaseQoMax(1, 1, 1), 0);

    Model back;
    ASSERT_EQ(pondwalk::ReadIntoAnotherPond(back, win.data, saved), ReadOutcome::Read);
    EXPECT_EQ(back.HyetoShape(1, 2), kHyetoShapeRecorded);
    EXPECT_EQ(back.RecRainStartDate(1, 2), "2024.02.29");
    EXPECT_EQ(back.RecRainEndTime(1, 2), "00:20");
    EXPECT_EQ(back.JisekiPitch(1, 2), 10.0f);
    ASSERT_EQ(back.RecRainEntryCount(1, 2), 6);
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(back.RecRainValues(1, 2, r), rain[r - 1]) << r;
    EXPECT_EQ(back.RecRainDates(1, 2, 4), "2024.03.01");
    EXPECT_EQ(back.RecRainTimes(1, 2, 4), "00:00");
}

}  // namespace
}  // namespace kelvo::gui
