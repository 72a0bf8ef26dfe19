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

#include "chains/pondchains.h"
#include "app/chain/sekkeishurui.h"
#include "app/chain/startchain.h"
#include "core/calc/rrlcurve.h"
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

TEST(RrlPondWalk, PondTypedThroughTheRrlScreensIsSavedReadBackAndCalculated)
{
    Window win;
    ASSERT_NO_FATAL_FAILURE(pondwalk::OpenOnePondProject(win, "rrl.kel", kDeltaT, [](Model& w) {
        w.RunoffMethod = kRunoffModifiedRrl;
        // the pond as an RRL pond had it: the curve constants, its table and one band
        w.RrlK(1, 1) = 0.522f;
        w.RrlN(1, 1) = 0.7f;
        w.RrlS1Full(1, 1) = 7;
        StoreRrlCurve(w, 1, 1);
        w.RrlBandCount(1, 1).set(1);
        w.RrlBandArea(1, 1, 1) = 2;
    }));
    ASSERT_EQ(win.m.RunoffMethod, kRunoffModifiedRrl);
    win.w->activate();
    const std::string saved = win.data + "/rrl pond.dat";

    pondwalk::EntryWalk walk(win, saved);
    walk.title = "RRL池";
    ScreenHarness& drive = walk.drive;
    walk.fill[kDesignTypeScreen] = pondwalk::RegulatingPond(drive);
    walk.fill[kRrlBasinScreen] = [&] {
        auto& grid = drive.find<FlexGrid>("fa");
        // a direct row of 10 ha: 8 ha impervious, 2 ha pervious with fc 10 mm/hr
        const char* row[] = {"2", "宅地", "10", "8", "8", "0", "0", "2", "2", "10"};
        for (int col = 1; col <= 10; ++col) TypeCell(drive, grid, 0, col, QString::fromUtf8(row[col - 1]));
        drive.type("Text2", "1");
        drive.pressEnter();
        drive.type("Text3", "30");
        drive.pressEnter();
    };
    walk.fill[kRainfallScreen] = [&] { pondwalk::EnterRainfallFormula(drive); };
    walk.fill[kRrlFixScreen] = [&] {
        auto& bands = drive.find<FlexGrid>("fb");
        for (int r = 1; r <= 3; ++r) TypeCell(drive, bands, r, 2, r == 3 ? "4" : "3");
    };
    walk.fill[kOutletSheetScreen] = [&] { pondwalk::EnterOrificeAndSpillway(drive); };
    walk.fill[kLevelTableScreen] = [&] { pondwalk::EnterLevelTable(drive); };
    ASSERT_NO_FATAL_FAILURE(walk.walkFrom("Label1_4"));

    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kPondMenuScreen, kZInputScreen, kDesignTypeScreen,
                                                     kRrlBasinScreen, kRainfallScreen, kRrlFixScreen,
                                                     kOutletSheetScreen, kLevelTableScreen, kSaveStepScreen,
                                                     kPondMenuScreen}));
    EXPECT_EQ(walk.check.list(), std::vector<std::string>{});
    EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    ASSERT_TRUE(std::filesystem::exists(saved));

    // calculated: the inflow volume (m3) is the effective rain on the basin less the storage left.
    // The runoff is the exact outflow of the S~Q store at the steps; read as the pond routing reads
    // it (straight lines between the steps) its volume is that to O(Δt²): 4e-4 off here, at Δt 10.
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
    for (int j = 2; j <= steps; ++j) volume += (m.InflowFlows(1, 1, j - 1) + m.InflowFlows(1, 1, j)) / 2 * kDeltaT * 60;
    const RrlCurve curve = PondRrlCurve(m, 1, 1);
    const double lastDepth = m.InflowFlows(1, 1, steps) * 360 / 10;
    const double leftM3 = (RrlStorageAt(curve, lastDepth) - RrlStorageAt(curve, 0)) / 1000 * 10 * 10000;
    EXPECT_NEAR(volume + leftM3, effectiveMm / 1000 * 10 * 10000, 1e-3 * volume);

    // read back into another pond
    Model back;
    ASSERT_EQ(pondwalk::ReadIntoAnotherPond(back, win.data, saved), ReadOutcome::Read);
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
