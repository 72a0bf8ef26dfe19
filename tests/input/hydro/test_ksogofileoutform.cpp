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

namespace kelvo::gui {
namespace {

// One single-tank pond of `n` facilities (kinds given) and `cases` cases, routed: each case's
// outflow of facility j at step i is j × 0.1 + i × 0.01, each case 60 minutes until empty
// (case c: 60 + 10 (c − 1)).
void RoutedPond(Model& m, std::vector<int> kinds, int cases, const std::string& dataFile = "")
{
    fixture::OneStageOfPonds(m);
    const int n = static_cast<int>(kinds.size()) - 1;  // the last kind is the spillway's
    const int steps = 12;
    m.JobKind = kJobHydroOut;
    m.AutoHydroCalc = kHydroCalculated;
    m.PondKind(1, 1) = kPondKindSingle;
    m.PondType(1, 1) = kPondTypeRegulatingStorage;
    m.AutoCalcMode(1, 1) = kAutoCalcNone;
    m.OutletFacilityCount(1, 1) = static_cast<int16_t>(n);
    m.SectionCaseCount(1, 1) = static_cast<int16_t>(cases);
    m.PondName(1, 1) = "A池";
    m.FlowFormat = "###0.000";
    m.LevelFormat = "###0.000";
    m.AllowableQc(1, 1) = 0.5f;
    m.RoutingResultStep = 10;
    m.DeltaT = 10;
    m.RoundFactor4 = 10000;
    m.RainDurationMin = 120;
    m.DataFileName = dataFile;
    m.PondFilePath(1, 1) = dataFile;
    for (auto* t : {&m.CaseQoMax, &m.CaseHMax, &m.CaseVMax, &m.CaseQsMax}) t->growLast(5);
    m.OutletEntryLevel(1, 1, n + 1) = 12.5;
    m.HvEnteredTopRow(1, 1) = 3;
    m.HvPitchV(1, 1, 3) = 5000;
    m.RoutingResultTable.redim({n + 5, steps, std::max(cases, 1)});
    for (int c = 1; c <= std::max(cases, 1); ++c) {
        m.CaseEndTime(1, 1, c) = 60.0f + 10.0f * static_cast<float>(c - 1);
        m.CaseQoMax(1, 1, c) = 0.25 * c;
        m.CaseHMax(1, 1, c) = 10 + c;
        m.CaseVMax(1, 1, c) = 1000.0 * c;
        for (int k = 1; k <= n + 1; ++k) m.OutletRtShape(1, 1, k, c) = static_cast<int16_t>(kinds[k - 1]);
        for (int i = 1; i <= steps; ++i)
            for (int j = 1; j <= n + 1; ++j) m.RoutingResultTable(j, i, c) = j * 0.1 + i * 0.01;
    }
}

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
    EXPECT_EQ(h.focused(), "Command21");
    EXPECT_FLOAT_EQ(h.m.HydroFileEndTime(1, 1), 30.0f);

    auto& combo = h.find<QComboBox>("Combo1");
    combo.setCurrentIndex(1);
    combo.activated(1);
    EXPECT_EQ(h.m.HydroFileCase(1, 1), 2);
    EXPECT_EQ(h.text("Text5"), "   70");
}

TEST_F(HydroOutputWindow, AGivenHydrographPondShowsItsFileNameAndItsMenuButton)
{
    RoutedPond(h.m, {1, 7}, 1, "/Data/Up.Stream.DAT");
    h.m.AutoHydroCalc = kHydroByHand;
    open();
    EXPECT_EQ(form->windowTitle().toStdString(), "【ハイドロファイル出力】 ファイル名=Up.Stream.hdg");
    EXPECT_EQ(h.text("Command21"), "戻る");
    EXPECT_TRUE(h.shown("Command4"));
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    h.click("Command4");
    EXPECT_EQ(left, Route::menu());
}

}  // namespace
}  // namespace kelvo::gui
