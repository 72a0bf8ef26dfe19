// A modified RRL pond entered by hand through the real screens of the pond chain, from the main
// window: the design type, the RRL basin typed into its grid with Qc and t, the rainfall formula,
// the band areas of the runoff conditions, one orifice and the spillway, the level table and the
// save step. The main window then calculates it: the inflow volume is the rain on the basin less
// what its storage still holds, and the saved file reads back with the values entered.
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/chain/pondchains.h"
#include "app/chain/sekkeishurui.h"
#include "app/chain/startchain.h"
#include "core/calc/rrlcurve.h"
#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/model/model.h"
#include "gui/flexgrid.h"
#include "input/outlet/outletsheet.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using windowtest::Window;

constexpr float kDeltaT = 10.0f;  // min
constexpr int16_t kDirect = 1;    // RoutingOption: routed directly

void TypeInTurn(ScreenHarness& h, const std::vector<const char*>& values)
{
    for (const char* v : values) {
        h.type(h.focused(), QString::fromUtf8(v));
        h.pressEnter();
    }
}

TEST(RrlPondWalk, PondTypedThroughTheRrlScreensIsSavedReadBackAndCalculated)
{
    Window win;
    const std::string project = win.data + "/rrl.kel";
    {
        Model w;
        fixture::SetNetworkSettings(w, kDeltaT, kDirect);
        w.RunoffMethod = kRunoffModifiedRrl;
        fixture::SizeNetwork(w, {1}, win.data + "/", 10.0f);
        fixture::FillDesignPond(w, 1, 1, {2.0, 20.0f, 0.5f, {0.3f}});
        // the pond as an RRL pond had it: the curve constants, its table and one band
        w.RrlK(1, 1) = 0.522f;
        w.RrlN(1, 1) = 0.7f;
        w.RrlS1Full(1, 1) = 7;
        StoreRrlCurve(w, 1, 1);
        w.RrlBandCount(1, 1).set(1);
        w.RrlBandArea(1, 1, 1) = 2;
        w.InputCaptionHead = "厳密解法データ入力";
        std::string p = project;
        ASSERT_TRUE(ProjectWrite(w, p, win.prompt).ok);
    }
    win.files.answers = {project};
    win.menu("mnuFileOpen");
    ASSERT_EQ(win.m.ProjectFilePath, project);
    ASSERT_EQ(win.m.RunoffMethod, kRunoffModifiedRrl);
    win.w->activate();
    const std::string saved = win.data + "/rrl pond.dat";

    ScreenHarness drive;
    int menuVisits = 0;
    std::vector<std::string> faults;
    auto check = [&](const std::string& name) {
        for (const std::string& f : drive.layoutFaults()) faults.push_back(name + ": " + f);
    };
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        drive.open(screen);
        check(name);
        if (name == kPondMenuScreen) {
            drive.click(++menuVisits == 1 ? "Command3" : "Command4");
        } else if (name == kZInputScreen) {
            drive.click("Command7");  // 新規入力
            drive.type("Text4", QStringLiteral("RRL池"));
            drive.leave();
            drive.click("Command21");
        } else if (name == kDesignTypeScreen) {
            drive.click("Command3_1");  // 防災調節池
            drive.click("Command21");
        } else if (name == kRrlBasinScreen) {
            auto& grid = drive.find<FlexGrid>("fa");
            // a direct row of 10 ha: 8 ha impervious, 2 ha pervious with fc 10 mm/hr
            const char* row[] = {"2", "宅地", "10", "8", "8", "0", "0", "2", "2", "10"};
            for (int col = 1; col <= 10; ++col) TypeCell(drive, grid, 0, col, QString::fromUtf8(row[col - 1]));
            drive.type("Text2", "1");
            drive.pressEnter();
            drive.type("Text3", "30");
            drive.pressEnter();
            check(name);
            drive.click("Command21");
        } else if (name == kRainfallScreen) {
            drive.click("Option2");  // 中央集中型
            drive.type("Text2", "24");
            drive.pressEnter();
            drive.type("Text3", "10");
            drive.pressEnter();
            drive.click("Option8");
            drive.click("Option12");
            drive.find<QWidget>("Text10").setFocus();
            ScreenHarness::settle();
            TypeInTurn(drive, {"1000", "5", "3", "5"});
            drive.click("Command21");
        } else if (name == kRrlFixScreen) {
            auto& bands = drive.find<FlexGrid>("fb");
            for (int r = 1; r <= 3; ++r) TypeCell(drive, bands, r, 2, r == 3 ? "4" : "3");
            check(name);
            drive.click("Command21");
        } else if (name == kOutletSheetScreen) {
            drive.type("Text3", "1");
            drive.pressEnter();
            auto& grid = drive.find<FlexGrid>("fa");
            const char* orifice[] = {"10", "ｵﾘﾌｨｽ", "1", "0.4", "0.4"};
            for (int col = 1; col <= 5; ++col) TypeCell(drive, grid, 0, col, QString::fromUtf8(orifice[col - 1]));
            const char* spillway[] = {"13", "余水吐", "1", "5", "0.5"};
            for (int col = 1; col <= 5; ++col) TypeCell(drive, grid, 1, col, QString::fromUtf8(spillway[col - 1]));
            drive.click("Command21");
        } else if (name == kLevelTableScreen) {
            auto& fa = drive.find<FlexGrid>("fa");
            TypeCell(drive, fa, 1, 2, "10000");
            for (int r = 2; r <= 4; ++r) {
                TypeCell(drive, fa, r, 1, QString::number(9 + r));
                TypeCell(drive, fa, r, 2, "10000");
            }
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

    EXPECT_EQ(walker.seen(), (std::vector<std::string>{kPondMenuScreen, kZInputScreen, kDesignTypeScreen,
                                                       kRrlBasinScreen, kRainfallScreen, kRrlFixScreen,
                                                       kOutletSheetScreen, kLevelTableScreen, kSaveStepScreen,
                                                       kPondMenuScreen}));
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    ASSERT_TRUE(std::filesystem::exists(saved));

    // calculated: the inflow volume (m3) is the effective rain on the basin less the storage left
    const Model& m = win.m;
    ASSERT_GT(m.PeakInflow(1, 1), 0.1);
    EXPECT_GT(m.CaseQoMax(1, 1, 1), 0);
    double rainMm = 0, effectiveMm = 0;
    for (int b = 1; b <= m.RainStepCount; ++b) {
        const double depth = m.RiverRainSeries(1, 1, b) * m.RainPitch(1, 1) / 60;
        rainMm += depth;
        effectiveMm += 0.8 * depth + 0.2 * std::max(0.0, depth - 10 * m.RainPitch(1, 1) / 60);
    }
    ASSERT_GT(rainMm, 10);
    double volume = 0;
    const int steps = m.PondStepCount(1, 1);
    for (int j = 1; j <= steps; ++j) volume += m.InflowFlows(1, 1, j) * kDeltaT * 60;
    const RrlCurve curve = PondRrlCurve(m, 1, 1);
    const double lastDepth = m.InflowFlows(1, 1, steps) * 360 / 10;
    const double leftM3 = (RrlStorageAt(curve, lastDepth) - RrlStorageAt(curve, 0)) / 1000 * 10 * 10000;
    EXPECT_NEAR(volume + leftM3, effectiveMm / 1000 * 10 * 10000, 1e-6 * volume);

    // read back into another pond
    Model back;
    fixture::FillNetwork(back, win.data + "/");
    back.CurStage = 1;
    back.CurPond = 2;
    back.JobKind = kJobPondData;
    std::string path = saved;
    ScriptedPrompt quiet;
    ASSERT_EQ(ProjectRead(back, path, 2, quiet), ReadOutcome::Read);
    EXPECT_EQ(back.BasinRowCount(1, 2), 1);
    EXPECT_EQ(back.BasinRowZone(1, 2, 1), kBasinZoneDirect);
    EXPECT_EQ(back.BasinAreaName(1, 2, 1), "宅地");
    EXPECT_DOUBLE_EQ(back.BasinRowArea(1, 2, 1), 10.0);
    EXPECT_DOUBLE_EQ(back.BasinRowQNTrench(1, 2, 1), 8.0);
    EXPECT_DOUBLE_EQ(back.BasinRowNTrench(1, 2, 1), 2.0);
    EXPECT_DOUBLE_EQ(back.BasinRowNPavement(1, 2, 1), 10.0);
    EXPECT_EQ(back.ArrivalTime(1, 2), 30.0f);
    EXPECT_EQ(back.RrlK(1, 2), 0.522f);
    EXPECT_EQ(back.RrlN(1, 2), 0.7f);
    EXPECT_EQ(back.RrlS1Full(1, 2), 7.0f);
    EXPECT_EQ(back.RrlCurveCount(1, 2), 40.0f);
    EXPECT_EQ(back.RrlBandCount(1, 2).num(), 3.0);
    EXPECT_EQ(back.RrlBandArea(1, 2, 3), 4.0f);
}

}  // namespace
}  // namespace kelvo::gui
