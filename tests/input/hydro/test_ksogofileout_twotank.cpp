// The hydrograph output of a two-tank pond: the case entries over the inflow tank (Qomax of index
// 1, Vmax within the tank's full volume), the rows of the tank's facilities and its crest with
// their defaults, the overflow weir's row locked on "無", " HWL=" the tank's high water level, and
// the file written equal to HdgWrite2 of the same run, beside the data file with its case kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/hydrograph.h"
#include "input/hydro/ksogofileout.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;

// A routed two-tank pond: inflow-tank facilities of `kinds` (the last one the overflow weir), one
// case, outflow of row j at step i = j × 0.1 + i × 0.01, 60 minutes until empty.
void RoutedTwoTankPond(Model& m, const std::vector<int>& kinds, const std::string& dataFile = "")
{
    fixture::OneStageOfPonds(m);
    const int n = static_cast<int>(kinds.size());
    const int steps = 12;
    m.JobKind = kJobHydroOut;
    m.AutoHydroCalc = kHydroCalculated;
    m.PondKind(1, 1) = kPondKindTwoTank;
    m.PondType(1, 1) = kPondTypeRegulatingStorage;
    m.AutoCalcMode(1, 1) = kAutoCalcNone;
    m.TankCaseCount(1, 1) = 1;
    m.TankOutletCount(1, 1, 1) = static_cast<int16_t>(n);
    m.SectionCaseCount(1, 1) = 1;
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
    m.TankOutletSill(1, 1, 11, 1) = 11.5;
    m.TankHvCount(1, 1, 1) = 3;
    m.TankHvV(1, 1, 3, 1) = 800;
    m.CaseEndTime(1, 1, 1) = 60;
    m.CaseQoMax(1, 1, 1) = 0.75;
    m.CaseHMax(1, 1, 1) = 11.2;
    m.CaseVMax(1, 1, 1) = 1000;  // above the tank's full volume 800
    m.NoOutletPond(1, 1) = 1;
    m.RoutingResultTable.redim({n + 5, steps, 1});
    for (int k = 1; k <= n; ++k) m.TankCalcKind(1, 1, k, 1) = static_cast<int16_t>(kinds[k - 1]);
    for (int i = 1; i <= steps; ++i)
        for (int j = 1; j <= n + 1; ++j) m.RoutingResultTable(j, i, 1) = j * 0.1 + i * 0.01;
}

struct Output {
    Model m;
    ScriptedPrompt prompt;
    HydroOutput out{m, prompt};
    void open()
    {
        out.load();
        out.activate();
    }
};

TEST(TwoTankHydroOutput, OneCaseOverTheInflowTankWithItsHighWaterLevel)
{
    Output f;
    RoutedTwoTankPond(f.m, {kOutletRectOrifice, kOutletTankWeir});
    f.open();
    // Vmax: 1000 clamped to the tank's full volume 800
    EXPECT_EQ(f.out.listTexts(),
              std::vector<std::string>{"Case1  Qomax=0.750 Hmax=11.200 Vmax=800.00 最適解"});
    EXPECT_EQ(f.out.state().text("Label5"), "    Qc=0.500 HWL=11.500");
    f.m.CaseVoidVolume(1, 1, 1) = 1200;  // more void than storage: 0
    f.m.CaseSelect(1, 1, 1) = 1;
    f.open();
    EXPECT_EQ(f.out.listTexts(), std::vector<std::string>{"Case1  Qomax=0.750 Hmax=11.200 Vmax=0.00 最適解"});
    f.m.CaseSelect(1, 1, 1) = 2;
    f.open();
    EXPECT_EQ(f.out.listTexts(), std::vector<std::string>{"Case1  選択不可"});
}

// Rows 1..n by the kinds of the inflow tank, then the crest row (kind 0 here: "有"); defaults by
// kind; the last facility's row n "無" and locked whatever its kind.
TEST(TwoTankHydroOutput, RowsDefaultsAndTheLockedOverflowWeir)
{
    struct Case {
        std::vector<int> kinds;
        std::vector<std::string> labels;
        std::vector<int16_t> flags;
    };
    const Case cases[] = {
        {{kOutletRectOrifice, kOutletTankWeir}, {"ｵﾘﾌｨｽ", "越流堰", "天端"}, {1, 2, 1}},
        {{kOutletPump, kOutletConstInfil, kOutletTrench, kOutletTankWeir},
         {"ﾎﾟﾝﾌﾟ", "浸 透", "ﾄﾚﾝﾁ ", "越流堰", "天端"},
         {1, 2, 2, 2, 1}},
        {{kOutletTrapWeir, kOutletRectOrifice}, {"台 形", "ｵﾘﾌｨｽ", "天端"}, {1, 2, 1}},
        // kind 13 has no default: left unset it shows "無" and is stored so
        {{kOutletTankWeir, kOutletRectOrifice}, {"越流堰", "ｵﾘﾌｨｽ", "天端"}, {2, 2, 1}},
    };
    for (const Case& k : cases) {
        Output f;
        RoutedTwoTankPond(f.m, k.kinds);
        f.open();
        const int rows = static_cast<int>(k.labels.size());
        ASSERT_EQ(f.out.itemRows(), rows);
        for (int r = 1; r <= rows; ++r) {
            const std::string at = std::to_string(r - 1);
            EXPECT_EQ(f.out.state().text("Label11_" + at), k.labels[r - 1]) << r;
            EXPECT_TRUE(f.out.state().shown("Frame3_" + at)) << r;
            EXPECT_EQ(f.m.HydroFileFacilityOut(1, 1, r), k.flags[r - 1]) << r;
        }
        EXPECT_FALSE(f.out.state().shown("Frame3_" + std::to_string(rows)));
        const int n = rows - 1;
        const std::string last = std::to_string(n - 1);
        EXPECT_FALSE(f.out.state().enabled("Option1_" + last));
        EXPECT_FALSE(f.out.state().enabled("Option2_" + last));
        EXPECT_TRUE(f.out.state().checked("Option2_" + last));
        f.out.itemYes(n);  // cannot be switched on
        EXPECT_EQ(f.m.HydroFileFacilityOut(1, 1, n), kNoCode);
    }
}

TEST(TwoTankHydroOutput, NoFacilitiesNoRows)
{
    Output f;
    RoutedTwoTankPond(f.m, {});
    f.open();
    EXPECT_EQ(f.out.itemRows(), 0);
    EXPECT_FALSE(f.out.state().shown("Frame3_0"));
}

TEST(TwoTankHydroOutput, TheFileWrittenEqualsTheWriterOfTheSameRunAndKeepsThePathsCase)
{
    const fs::path folder = fs::temp_directory_path() / "kelvo_twotank_hydro" / "Data.Folder";
    fs::remove_all(folder.parent_path());
    fs::create_directories(folder);
    const std::string dataFile = (folder / "TwoTank.Dat").string();

    Output f;
    RoutedTwoTankPond(f.m, {kOutletRectOrifice, kOutletTankWeir}, dataFile);
    f.m.AutoHydroCalc = kHydroByHand;
    f.open();
    ASSERT_TRUE(f.out.writeFile());
    const fs::path written = folder / "TwoTank.hdg";
    EXPECT_EQ(f.m.HdgFilePath, written.string());
    EXPECT_EQ(f.out.state().text("Label13"), written.string());
    EXPECT_TRUE(f.out.fileWritten());
    std::ifstream in(written, std::ios::binary);
    std::ostringstream got;
    got << in.rdbuf();

    // The same run through the writer alone.
    Model again;
    RoutedTwoTankPond(again, {kOutletRectOrifice, kOutletTankWeir}, dataFile);
    again.HydroFileOut(1, 1) = kYesCode;
    again.HydroFileCase(1, 1) = 1;
    again.HydroFileEndTime(1, 1) = 60;
    again.HydroFileFacilityOut.growLast(3);
    again.HydroFileFacilityOut(1, 1, 1) = kYesCode;
    again.HydroFileFacilityOut(1, 1, 2) = kNoCode;
    again.HydroFileFacilityOut(1, 1, 3) = kYesCode;
    again.HdgName = again.PondName(1, 1);
    again.HdgFilePath = (folder / "again.hdg").string();
    ASSERT_TRUE(HdgWrite2(again, 0, 1, 1, 1));
    std::ifstream in2(folder / "again.hdg", std::ios::binary);
    std::ostringstream want;
    want << in2.rdbuf();
    EXPECT_FALSE(got.str().empty());
    EXPECT_EQ(got.str(), want.str());
    // rows 1 and 3 at step 1: 0.11 + 0.31
    EXPECT_NE(got.str().find("0.42"), std::string::npos);
    fs::remove_all(folder.parent_path());
}

}  // namespace
}  // namespace kelvo::gui
