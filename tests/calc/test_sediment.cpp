// Recalculation of the used level-area-volume table for a sediment or reservoir volume.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc/leveltable.h"
#include "core/calc/sediment.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

constexpr double kTolLevel = 1e-9;  // m: levels come out on the 0.001 m grid
constexpr double kTolShown = 5e-4;  // m2, m3: the grid shows three decimals

struct Ent {
    double h, a, v;
};
struct Used {
    double h, a, v;  // a ignored in level-and-volume input
};

class SedimentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::OneStageOfPonds(m);
        m.OutletSill(1, 1, 1) = 10.0;
    }
    // The entered table; in level-and-area input the volumes follow the volume rule.
    void Enter(int16_t mode, const std::vector<Ent>& rows, double pit, double s)
    {
        m.HvInputMode(1, 1) = mode;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            m.HvEntH(1, 1, r) = rows[i].h;
            m.HvEntA(1, 1, r) = rows[i].a;
            m.HvEntV(1, 1, r) = rows[i].v;
        }
        m.HvEntRowCount(1, 1) = static_cast<int16_t>(rows.size());
        if (mode == kHvLevelArea) HvRecomputeVolumes(m, HvTable::Entered, static_cast<int>(rows.size()));
        m.PitArea(1, 1) = pit;
        m.SedimentVolume(1, 1) = s;
    }
    void ExpectUsed(const std::vector<Used>& rows, bool areas, const std::string& what)
    {
        ASSERT_EQ(m.HvUsedRowCount(1, 1), static_cast<int16_t>(rows.size())) << what;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            EXPECT_NEAR(m.HvUsedH(1, 1, r), rows[i].h, kTolLevel) << what << " row " << r;
            if (areas) {
                EXPECT_NEAR(m.HvUsedA(1, 1, r), rows[i].a, kTolShown) << what << " row " << r;
            }
            EXPECT_NEAR(m.HvUsedV(1, 1, r), rows[i].v, kTolShown) << what << " row " << r;
        }
    }
    Model m;
};

// The worked values: levels 10, 11, 12 m; areas 100, 400, 900 m2 (volumes 0, 250, 900 m3); pit 4 m2.
const std::vector<Ent> kAreaTable = {{10, 100, 0}, {11, 400, 0}, {12, 900, 0}};
const std::vector<Ent> kVolumeTable = {{10, 0, 0}, {11, 0, 250}, {12, 0, 900}};

struct WorkedCase {
    const char* what;
    int16_t mode;
    double pit, s;
    double level;       // SedimentLevel
    double levelValue;  // SedimentLevelArea (mode 1) or SedimentLevelVolume (mode 2)
    std::vector<Used> used;
};

TEST_F(SedimentTest, WorkedValuesOfBothInputModes)
{
    const std::vector<WorkedCase> cases = {
        // First interval: the first millimetre at which the partial volume exceeds R (10.575); the
        // single-precision search gives the area 248.062 where double arithmetic gives 248.063.
        {"area S=100", kHvLevelArea, 4, 100, 10.575, 248.062,
         {{10, 4, 0}, {10.575, 4, 2.3}, {10.575, 248.062, 2.3}, {11, 400, 140.013}, {12, 900, 790.013}}},
        // A later interval: the last millimetre at which it does not (11.117), area at 11.118.
        {"area S=300", kHvLevelArea, 4, 300, 11.117, 448.592,
         {{10, 4, 0}, {11, 4, 4}, {11.117, 4, 4.468}, {11.117, 448.592, 4.468}, {12, 900, 599.871}}},
        // No pit: everything up to the sediment level holds nothing.
        {"area S=100 no pit", kHvLevelArea, 0, 100, 10.575, 248.062,
         {{10, 0, 0}, {10.575, 0, 0}, {10.575, 248.062, 0}, {11, 400, 137.713}, {12, 900, 787.713}}},
        {"volume S=100", kHvLevelVolume, 4, 100, 10.4, 100, {{10, 0, 0}, {10.4, 0, 1.6}, {11, 0, 150}, {12, 0, 800}}},
        // The sediment level on a row: the row count stays.
        {"volume S=250 on a row", kHvLevelVolume, 4, 250, 11, 250, {{10, 0, 0}, {11, 0, 4}, {12, 0, 650}}},
    };
    for (const auto& c : cases) {
        Enter(c.mode, c.mode == kHvLevelArea ? kAreaTable : kVolumeTable, c.pit, c.s);
        EXPECT_EQ(HfvSedimentRecalc(m), SedimentRecalcOutcome::Rebuilt) << c.what;
        EXPECT_NEAR(m.SedimentLevel(1, 1), c.level, kTolLevel) << c.what;
        const double value = c.mode == kHvLevelArea ? m.SedimentLevelArea(1, 1) : m.SedimentLevelVolume(1, 1);
        EXPECT_NEAR(value, c.levelValue, 1e-9) << c.what;
        ExpectUsed(c.used, c.mode == kHvLevelArea, c.what);
    }
}

TEST_F(SedimentTest, LevelOnARowOfAnAreaTableAddsOneRow)
{
    // Levels 10, 10.5, 10.75, 11 at 100 m2 (volumes 0, 50, 75, 100): S = 75 ends at 10.75.
    Enter(kHvLevelArea, {{10, 100, 0}, {10.5, 100, 0}, {10.75, 100, 0}, {11, 100, 0}}, 4, 75);
    ASSERT_EQ(HfvSedimentRecalc(m), SedimentRecalcOutcome::Rebuilt);
    EXPECT_NEAR(m.SedimentLevel(1, 1), 10.75, kTolLevel);
    ExpectUsed({{10, 4, 0}, {10.5, 4, 2}, {10.75, 4, 3}, {10.75, 100, 3}, {11, 100, 28}}, true, "on a row");
}

// The bottom row at the sill with area 0 is the common table: the square-root interpolation runs
// with sqrt(0), so the area at the level never comes from an earlier run.
TEST_F(SedimentTest, ZeroBottomAreaInterpolatesAndLeavesNoStaleArea)
{
    // Levels 10, 11, 12; areas 0, 400, 900 (volumes 0, 200, 850). In 10..11 the area is 400 t^2 and
    // the partial volume 200 t^3; S = 100 gives t = 0.7937: L = 10.794 (the first millimetre above),
    // area R3(400 x 0.794^2) = 252.174.
    const std::vector<Ent> table = {{10, 0, 0}, {11, 400, 0}, {12, 900, 0}};
    auto run = [&](double staleArea) {
        Enter(kHvLevelArea, table, 4, 100);
        m.SedimentLevelArea(1, 1) = staleArea;
        EXPECT_EQ(HfvSedimentRecalc(m), SedimentRecalcOutcome::Rebuilt);
        return std::vector<double>{m.SedimentLevel(1, 1), m.SedimentLevelArea(1, 1), m.HvUsedV(1, 1, 5)};
    };
    const auto first = run(0);
    EXPECT_NEAR(first[0], 10.794, kTolLevel);
    EXPECT_NEAR(first[1], 252.174, 1.5e-3);
    // A, then another table, then A again with a stale area left behind: A comes out the same.
    Enter(kHvLevelArea, kAreaTable, 4, 300);
    HfvSedimentRecalc(m);
    EXPECT_EQ(run(9999.0), first);
}

TEST_F(SedimentTest, GuardAndVolumeOutsideTheTable)
{
    Enter(kHvLevelArea, kAreaTable, 4, 100);
    m.HvUsedRowCount(1, 1) = 7;
    m.SedimentLevel(1, 1) = 10.2;
    for (auto [pit, s] : {std::pair{-1.0, 100.0}, std::pair{4.0, 0.0}}) {
        m.PitArea(1, 1) = pit;
        m.SedimentVolume(1, 1) = s;
        EXPECT_EQ(HfvSedimentRecalc(m), SedimentRecalcOutcome::Skipped);
        EXPECT_EQ(m.HvUsedRowCount(1, 1), 7);  // nothing touched
    }
    // Above the last volume: the used table is the plain copy, the level stays.
    m.PitArea(1, 1) = 4;
    m.SedimentVolume(1, 1) = 901;
    EXPECT_EQ(HfvSedimentRecalc(m), SedimentRecalcOutcome::NoInterval);
    EXPECT_NEAR(m.SedimentLevel(1, 1), 10.2, kTolLevel);
    ExpectUsed({{10, 100, 0}, {11, 400, 250}, {12, 900, 900}}, true, "plain copy");
    // Equal to the last volume: found in the last interval.
    m.SedimentVolume(1, 1) = 900;
    EXPECT_EQ(HfvSedimentRecalc(m), SedimentRecalcOutcome::Rebuilt);
}

TEST_F(SedimentTest, FullTableGrowsBeyondOneHundredRows)
{
    std::vector<Ent> rows;
    for (int r = 0; r < kHvRowsMax; ++r) rows.push_back({10.0 + 0.1 * r, 100.0, 0});
    Enter(kHvLevelArea, rows, 4, 5.05);  // inside row 1..2 (0..10 m3), off the rows' levels
    m.HvGridFbRows = kHvRowsMax;
    ASSERT_EQ(HfvSedimentRecalc(m), SedimentRecalcOutcome::Rebuilt);
    EXPECT_EQ(m.HvUsedRowCount(1, 1), kHvRowsMax + 2);
    EXPECT_EQ(m.HvGridFbRows, kHvRowsMax + 2);
    EXPECT_NEAR(m.HvUsedH(1, 1, kHvRowsMax + 2), 10.0 + 0.1 * (kHvRowsMax - 1), 1e-9);
    EXPECT_EQ(HvLastFilledRow(m, HvTable::Used), kHvRowsMax + 2);
}

}  // namespace
}  // namespace kelvo
