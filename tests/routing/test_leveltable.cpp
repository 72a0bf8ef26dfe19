// The refined level-area-volume table: the copy of a table that needs no refinement, the pitch
// levels with their square-root areas and trapezoid volumes, equal entered levels, and the growth
// of the refined arrays. The infiltration storage is tested with the outlet order
// (test_outletcopy.cpp), which drives it.
#include "core/routing/leveltable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/routing/pond_fixture.h"

namespace kelvo {
namespace {

constexpr double kTol = 1e-9;  // m, m2, m3: values rounded to 0.001 compare exactly up to this

using Row = fixture::Row;

void ExpectRefined(Model& m, const std::vector<Row>& want)
{
    ASSERT_EQ(m.LevelTableRowCount(1, 1), static_cast<int>(want.size()));
    for (std::size_t i = 0; i < want.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        EXPECT_NEAR(m.HvPitchH(1, 1, r), want[i].h, kTol) << "row " << r;
        EXPECT_NEAR(m.HvPitchA(1, 1, r), want[i].a, kTol) << "row " << r;
        EXPECT_NEAR(m.HvPitchV(1, 1, r), want[i].v, kTol) << "row " << r;
    }
}

void PitchRefinement(Model& m, float pitch, int extraRows)
{
    m.HvInputMode(1, 1) = kHvLevelArea;
    m.SedimentRecalcAt(1, 1) = kSedimentAtPitch;
    m.HvRecalcPitch(1, 1) = pitch;
    m.HvExtraRows(1, 1) = static_cast<int16_t>(extraRows);
}

TEST(LevelTableRefine, AddsPitchLevelsWithSquareRootAreasAndTrapezoidVolumes)
{
    Model model;
    Model& m = fixture::SizeOnePond(model);
    fixture::FillUsedTable(m, {{10.0, 100, 0}, {11.0, 400, 250}, {12.0, 900, 900}});
    PitchRefinement(m, 0.5f, 4);
    LevelTableRefine(m);
    // Added 10.5, 11.0, 11.5, 12.0; 11.0 and 12.0 are entered levels and dropped: 5 rows.
    // 10.5: A = (√100 + 0.5 (√400 − √100))² = 15² = 225; V = 0.5 × (225 + 100) × 0.5 = 81.25.
    // 11.5: A = (20 + 0.5 × 10)² = 625;  V = 250 + 0.5 × (625 + 400) × 0.5 = 506.25.
    ExpectRefined(m, {{10.0, 100, 0}, {10.5, 225, 81.25}, {11.0, 400, 250}, {11.5, 625, 506.25}, {12.0, 900, 900}});
}

TEST(LevelTableRefine, PitchLevelsAreRoundedToTheMillimetre)
{
    Model model;
    Model& m = fixture::SizeOnePond(model);
    fixture::FillUsedTable(m, {{10.0, 100, 0}, {12.0, 900, 1000}});
    PitchRefinement(m, 0.3f, 6);
    LevelTableRefine(m);
    // k × 0.3 in single precision (3 × 0.3f = 0.90000004) never shows after rounding.
    const std::vector<double> want = {10.0, 10.3, 10.6, 10.9, 11.2, 11.5, 11.8, 12.0};
    ASSERT_EQ(m.LevelTableRowCount(1, 1), 8);
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(m.HvPitchH(1, 1, r), want[static_cast<std::size_t>(r - 1)]);
}

TEST(LevelTableRefine, TablesThatNeedNoRefinementAreCopied)
{
    struct Case {
        int inputMode, calcMode;
    };
    // Levels and volumes whatever the calculation mode; levels and areas at the entered levels.
    for (Case cs : {Case{2, 2}, Case{2, 1}, Case{1, 1}}) {
        Model model;
        Model& m = fixture::SizeOnePond(model);
        fixture::FillUsedTable(m, {{10.0, 0, 0}, {10.7, 0, 120}, {12.0, 0, 480}});
        m.HvInputMode(1, 1) = static_cast<int16_t>(cs.inputMode);
        m.SedimentRecalcAt(1, 1) = static_cast<int16_t>(cs.calcMode);
        m.HvRecalcPitch(1, 1) = 0.5f;
        m.HvExtraRows(1, 1) = 4;
        m.HvPitchA(1, 1, 2) = 999;  // left over from an earlier preparation
        LevelTableRefine(m);
        ExpectRefined(m, {{10.0, 0, 0}, {10.7, 0, 120}, {12.0, 0, 480}});
    }
}

TEST(LevelTableRefine, EqualEnteredLevelsAreGivenOutInOrder)
{
    Model model;
    Model& m = fixture::SizeOnePond(model);
    fixture::FillUsedTable(m, {{10.0, 100, 0}, {11.0, 400, 250}, {11.0, 500, 250}, {12.0, 900, 950}});
    PitchRefinement(m, 0.5f, 4);
    LevelTableRefine(m);
    // 11.5 lies between the second 11.0 row (area 500) and 12.0:
    //   A = (√500 + 0.5 (30 − √500))² = 685.4101966 -> 685.410
    //   V = 250 + 0.5 × (685.4101966 + 500) × 0.5 = 546.3525492 -> 546.353
    ExpectRefined(m, {{10.0, 100, 0},
                      {10.5, 225, 81.25},
                      {11.0, 400, 250},
                      {11.0, 500, 250},
                      {11.5, 685.41, 546.353},
                      {12.0, 900, 950}});
}

TEST(LevelTableRefine, GrowsTheRefinedArraysBeyond150Rows)
{
    Model model;
    Model& m = fixture::SizeOnePond(model);
    // 101 used rows (the routing's extension row included), 10.0 .. 20.0 every 0.1 m.
    std::vector<Row> rows;
    for (int i = 0; i <= 100; ++i) rows.push_back({(100 + i) / 10.0, 100, i * 10.0});
    fixture::FillUsedTable(m, rows);
    // Every 0.05 m from 10.0: the 100 odd multiples fall between entered levels, the rest are
    // entered levels and dropped. 101 + 100 = 201 rows.
    PitchRefinement(m, 0.05f, 200);
    LevelTableRefine(m);
    ASSERT_EQ(m.LevelTableRowCount(1, 1), 201);
    EXPECT_GE(m.HvPitchH.ubound(3), 201);
    EXPECT_NEAR(m.HvPitchH(1, 1, 201), 20.0, kTol);
    // 10.05: A = 100 (equal areas), V = round(0.05) × (100 + 100) × 0.5 = 5.
    EXPECT_NEAR(m.HvPitchH(1, 1, 2), 10.05, kTol);
    EXPECT_NEAR(m.HvPitchV(1, 1, 2), 5.0, kTol);
}

TEST(CountsAsInfiltration, OnlyTheTrenchWithoutTheGuideline)
{
    for (int kind = 0; kind <= 13; ++kind) {
        EXPECT_EQ(CountsAsInfiltration(kind, 1), kind == 5) << kind;
        EXPECT_EQ(CountsAsInfiltration(kind, 2), kind == 5 || (kind >= 9 && kind <= 12)) << kind;
    }
}

}  // namespace
}  // namespace kelvo
