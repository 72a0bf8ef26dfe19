// The level-discharge-storage table: its levels (grid and facility levels, the 0.001 m table of a
// pond whose first facility lies at the HWL), the discharge rules per kind, the 3-decimal rounding,
// the rectangular spillway weir, the storages, and a table larger than the rows it was given.
#include "core/routing/hqtable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/routing/pond_fixture.h"

namespace kelvo {
namespace {

constexpr double kTol = 1e-9;       // m, m3: rounded levels and interpolated volumes
constexpr double kFlowTol = 1e-12;  // m3/s: discharges already rounded by FlowRoundFactor

using Row = fixture::Row;

// A slot of the routing copy of case 1.
struct Slot {
    int kind;
    double level;
    float bl = 0, dl = 0;
    double c1 = 0;
    float c2 = 0, m2 = 0, lenN = 0;
};

// One pond (fixture::SizeOnePond) routed through its level-discharge-storage table: flows rounded
// to 4 decimals, a circular orifice as its square, one case, 100 rows 0.1 m apart.
Model& TableRoutedPond(Model& m)
{
    fixture::SizeOnePond(m);
    m.RoutingOption = kRoutingTable;
    m.FlowRoundFactor = 10000;
    m.CircularOrificeCalc = kCircularAsSquare;
    m.SectionCaseCount(1, 1) = 1;
    m.DischargePitch(1, 1) = 0.1f;
    m.HqTableRowCount(1, 1) = 100;
    return m;
}

// Facilities 1..n and the spillway in slot n+1; the spillway's level is the HWL.
void SetSlots(Model& m, const std::vector<Slot>& facilities, const Slot& spillway)
{
    const int n = static_cast<int>(facilities.size());
    m.OutletFacilityCount(1, 1) = static_cast<int16_t>(n);
    auto put = [&](int k, const Slot& s) {
        m.OutletRtShape(1, 1, k, 1) = static_cast<int16_t>(s.kind);
        m.OutletRtLevel(1, 1, k, 1) = s.level;
        m.OutletRtBL(1, 1, k, 1) = s.bl;
        m.OutletRtDL(1, 1, k, 1) = s.dl;
        m.OutletRtC1(1, 1, k, 1) = s.c1;
        m.OutletRtC2(1, 1, k, 1) = s.c2;
        m.OutletRtM2(1, 1, k, 1) = s.m2;
        m.OutletRtLenN(1, 1, k, 1) = s.lenN;
    };
    for (int k = 1; k <= n; ++k) put(k, facilities[static_cast<std::size_t>(k - 1)]);
    put(n + 1, spillway);
    m.PondHWL(1, 1) = spillway.level;
}

// Row of the table at `level`, or 0.
int RowAt(Model& m, double level)
{
    for (int r = 1; r <= m.HqRowCount(1, 1); ++r)
        if (std::fabs(m.HqLevel(1, r) - level) < 1e-9) return r;
    return 0;
}

double Column(Model& m, int set, int column, double level)
{
    const int r = RowAt(m, level);
    EXPECT_NE(r, 0) << level;
    return r ? m.HqDischarge(1, set, column, r) : -1;
}

const std::vector<Row> kTable = {{10.0, 100, 0}, {11.0, 400, 250}, {12.0, 900, 900}, {12.5, 900, 1350}};
const Slot kOrifice{1, 10.0, 0.3f, 0.3f, 0.6, 1.8f};
const Slot kSpillway{1, 12.0, 5.0f, 0.5f, 0.6, 1.8f};

TEST(LevelDischargeTable, GridLevelsWithTheFacilityLevelsSorted)
{
    Model model;
    Model& m = TableRoutedPond(model);
    fixture::FillRefinedTable(m, {{10.0, 100, 0}, {11.0, 400, 250}, {12.0, 900, 900}});
    Slot second = kOrifice;
    second.level = 10.25;
    SetSlots(m, {kOrifice, second}, kSpillway);
    LevelDischargeTable(m);
    // N = Int((12.0 − 10.0) / 0.1 + 1.5) + 3 = 24; the grid has 21 levels 10.0 .. 12.0; 10.0 and
    // 12.0 are already there, 10.25 is added: 22 rows.
    EXPECT_EQ(m.OutletLevelsEqual(1, 1), 0);
    ASSERT_EQ(m.HqRowCount(1, 1), 22);
    EXPECT_NEAR(m.HqLevel(1, 3), 10.2, kTol);
    EXPECT_EQ(m.HqLevel(1, 4), 10.25);
    EXPECT_NEAR(m.HqLevel(1, 5), 10.3, kTol);
    EXPECT_NEAR(m.HqLevel(1, 22), 12.0, kTol);
    // Storage, linear: 10.25 -> 250 × 0.25 = 62.5; 11.5 -> 250 + 650 × 0.5 = 575.
    EXPECT_NEAR(m.HqVolume(1, 4), 62.5, kTol);
    EXPECT_NEAR(m.HqVolume(1, RowAt(m, 11.5)), 575.0, kTol);
    EXPECT_NEAR(m.HqVolume(1, 1), 0.0, kTol);
}

TEST(LevelDischargeTable, FirstFacilityAtTheHwlGivesAMillimetreTableWithTheUnlimitedWeir)
{
    Model model;
    Model& m = TableRoutedPond(model);
    fixture::FillRefinedTable(m, kTable);
    Slot first = kOrifice;
    first.level = 12.0;
    SetSlots(m, {first}, kSpillway);
    m.PondCircumference(1, 1) = 0;  // no rim overflow, to see the weir alone
    m.FlowRoundFactor = 1000;
    LevelDischargeTable(m);
    // 50 rows reserved, 48 grid levels 12.000 .. 12.047; both facility levels are 12.000.
    EXPECT_EQ(m.OutletLevelsEqual(1, 1), 1);
    ASSERT_EQ(m.HqRowCount(1, 1), 48);
    for (int r = 1; r <= 48; ++r) EXPECT_NEAR(m.HqLevel(1, r), 12.0 + (r - 1) / 1000.0, kTol) << r;
    // Spillway (column 2) with the coefficient × 10^7: C2 × 10^7 × h^1.5.
    //   h = 0.001: 1.8e7 × 3.16228e-5 = 569.210;  h = 0.010: 1.8e7 × 0.001 = 18000.000
    EXPECT_NEAR(m.HqDischarge(1, 1, 2, 2), 569.210, 0.0011);
    EXPECT_NEAR(m.HqDischarge(1, 1, 2, 11), 18000.0, 0.0011);
    EXPECT_EQ(m.HqDischarge(1, 1, 2, 1), 0.0);
}

TEST(LevelDischargeTable, ThreeDecimalFlowsRoundHalfUp)
{
    struct Case {
        double q;     // constant infiltration C1 (m3/s)
        double want;  // Int(1000 q + 0.5) / 1000
    };
    for (Case cs : {Case{0.00049, 0.000}, Case{0.0005, 0.001}, Case{0.0014999, 0.001}, Case{0.0125, 0.013}}) {
        Model model;
        Model& m = TableRoutedPond(model);
        m.FlowRoundFactor = 1000;
        fixture::FillRefinedTable(m, kTable);
        SetSlots(m, {Slot{3, 10.0, 0, 12.0f, cs.q, 0}}, kSpillway);
        LevelDischargeTable(m);
        EXPECT_NEAR(Column(m, 1, 1, 10.0), cs.want, kFlowTol) << cs.q;
        EXPECT_NEAR(Column(m, 1, 3, 10.0), cs.want, kFlowTol) << cs.q;  // the total
    }
}

TEST(LevelDischargeTable, RectangularSpillwayWeirIsTabledAsTheSpillwayOfTheSimpleSheet)
{
    // Spillway 5 m wide, C2 = 1.8, crest 12.0 (the HWL), pond perimeter 100 m. At 12.1:
    //   weir 1.8 × 5 × 0.1^1.5 = 0.2846050, rim 1.8 × 100 × 0.1^1.5 = 5.6920998 -> 5.977
    // The simple sheet stores the spillway as kind 1, the guideline sheet as kind 8: same column.
    for (int kind : {1, 8}) {
        Model model;
        Model& m = TableRoutedPond(model);
        m.FlowRoundFactor = 1000;
        fixture::FillRefinedTable(m, kTable);
        Slot spill = kSpillway;
        spill.kind = kind;
        SetSlots(m, {kOrifice}, spill);
        m.PondCircumference(1, 1) = 100;
        LevelDischargeTable(m);
        EXPECT_EQ(Column(m, 1, 2, 11.9), 0.0) << kind;
        EXPECT_EQ(Column(m, 1, 2, 12.0), 0.0) << kind;
        EXPECT_NEAR(Column(m, 1, 2, 12.1), 5.977, kFlowTol) << kind;
        // 12.5: weir 9 × 0.5^1.5 = 3.1819805, rim 180 × 0.5^1.5 = 63.6396103 -> 66.822
        EXPECT_NEAR(Column(m, 1, 2, 12.5), 66.822, kFlowTol) << kind;
    }
}

TEST(LevelDischargeTable, OrificeAboveTheHwlKeepsItsHwlDischarge)
{
    Model model;
    Model& m = TableRoutedPond(model);
    fixture::FillRefinedTable(m, kTable);
    SetSlots(m, {kOrifice}, kSpillway);
    LevelDischargeTable(m);
    // From 12.0 up the head is held at 2.0 m: 0.6 × 0.3 × 0.3 × √(19.6 × (2.0 − 0.15)) = 0.32517
    const double atHwl = 0.6 * 0.3 * 0.3 * std::sqrt(19.6 * 1.85);
    for (double level : {12.0, 12.2, 12.5}) EXPECT_NEAR(Column(m, 1, 1, level), atHwl, 1e-4) << level;
    EXPECT_LT(Column(m, 1, 1, 11.9), atHwl);
}

TEST(LevelDischargeTable, PumpStopsAtItsStopLevelAndCountsWithC1InTheLastColumn)
{
    Model model;
    Model& m = TableRoutedPond(model);
    fixture::FillRefinedTable(m, kTable);
    // Pump from 10.0, stop level 10.5, Qo = 0.2, slope 0.1: C1 + C2 × min(h, DL − L1).
    SetSlots(m, {Slot{4, 10.0, 0, 10.5f, 0.2, 0.1f}}, kSpillway);
    LevelDischargeTable(m);
    struct Case {
        double level, pump, total, totalAtC1;
    };
    for (Case cs : {Case{10.0, 0.2, 0.2, 0.2}, Case{10.3, 0.23, 0.23, 0.23}, Case{10.5, 0, 0, 0.2},
                    Case{11.0, 0, 0, 0.2}}) {
        EXPECT_NEAR(Column(m, 1, 1, cs.level), cs.pump, kFlowTol) << cs.level;
        EXPECT_NEAR(Column(m, 1, 3, cs.level), cs.total, kFlowTol) << cs.level;
        EXPECT_NEAR(Column(m, 1, 4, cs.level), cs.totalAtC1, kFlowTol) << cs.level;
    }
}

TEST(LevelDischargeTable, AfterRainSetUsesTheRaisedOpeningLimitsAndAnUncappedHead)
{
    Model model;
    Model& m = TableRoutedPond(model);
    m.OrificeRaiseRule = kOrificeRaiseOn;
    fixture::FillRefinedTable(m, kTable);
    Slot raised{0, 10.0, 0.3f, 0.3f, 0.6, 1.8f, 0.6f};  // DL2 = 0.6 m
    Slot spill = kSpillway;
    spill.level = 11.0;
    SetSlots(m, {raised}, spill);
    LevelDischargeTable(m);
    // At 11.5: set 1 holds the head at the HWL 11.0 (h = 1.0), set 2 takes h = 1.5, above its
    // orifice limit 1.8 × 0.6 = 1.08, through the opening raised to DL2 = 0.6 m:
    // C1 × BL × DL2 × √(19.6 × (h − DL2 / 2)).
    const double q1 = 0.6 * 0.09 * std::sqrt(19.6 * 0.85);
    const double q2 = 0.6 * 0.3 * 0.6 * std::sqrt(19.6 * 1.2);
    EXPECT_NEAR(Column(m, 1, 1, 11.5), q1, 1e-4);
    EXPECT_NEAR(Column(m, 2, 1, 11.5), q2, 1e-4);
    // Set 2's totals: the spillway's discharge is the same in both sets.
    EXPECT_NEAR(Column(m, 2, 3, 11.5), Column(m, 2, 1, 11.5) + Column(m, 2, 2, 11.5), 1e-4);
    EXPECT_EQ(Column(m, 2, 4, 11.5), Column(m, 2, 3, 11.5));
}

TEST(LevelDischargeTable, StorageSplitsAtTwoRowsOfOneLevel)
{
    Model model;
    Model& m = TableRoutedPond(model);
    // A refined table with the rows a trench inserted: two rows at 10.0.
    fixture::FillRefinedTable(m, {{9.0, 20, 0}, {10.0, 20, 8}, {10.0, 100, 8}, {10.5, 225, 89.25}, {11.0, 400, 258}});
    m.DischargePitch(1, 1) = 0.5f;
    Slot first = kOrifice;
    first.level = 9.0;
    Slot spill = kSpillway;
    spill.level = 11.0;
    SetSlots(m, {first}, spill);
    LevelDischargeTable(m);
    // 9.5: 8 × 0.5 / 1 = 4 in the segment below 10.0; 10.0: the segment above starts at the
    // second row (8); 11.0: 89.25 + (258 − 89.25) × 0.5 / 0.5 = 258.
    const std::vector<double> levels = {9.0, 9.5, 10.0, 10.5, 11.0};
    const std::vector<double> volumes = {0, 4, 8, 89.25, 258};
    ASSERT_EQ(m.HqRowCount(1, 1), 5);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_NEAR(m.HqLevel(1, r), levels[static_cast<std::size_t>(r - 1)], kTol) << r;
        EXPECT_NEAR(m.HqVolume(1, r), volumes[static_cast<std::size_t>(r - 1)], kTol) << r;
    }
}

TEST(LevelDischargeTable, TablesGrowWhenTheCaseNeedsMoreRowsKeepingTheOtherCases)
{
    Model model;
    Model& m = TableRoutedPond(model);
    m.SectionCaseCount(1, 1) = 2;
    // The driver sized the tables for 10 rows (+ n + 1 = 12); case 2 holds its own table.
    m.HqTableRowCount(1, 1) = 10;
    m.HqLevel.redim({2, 12});
    m.HqVolume.redim({2, 12});
    m.HqDischarge.redim({2, 2, 4, 12});
    m.HqLevel(2, 7) = 42.0;
    m.HqDischarge(2, 1, 3, 12) = 1.5;
    fixture::FillRefinedTable(m, kTable);
    SetSlots(m, {kOrifice}, kSpillway);
    LevelDischargeTable(m);
    // N = Int(2.5 / 0.1 + 1.5) + 2 = 28 > 10: the row dimension becomes 28 + 2 = 30.
    EXPECT_EQ(m.HqLevel.ubound(2), 30);
    EXPECT_EQ(m.HqDischarge.ubound(4), 30);
    ASSERT_EQ(m.HqRowCount(1, 1), 26);  // 26 grid levels 10.0 .. 12.5; both facility levels on the grid
    EXPECT_NEAR(m.HqLevel(1, 26), 12.5, kTol);
    EXPECT_NEAR(m.HqVolume(1, 26), 1350.0, kTol);
    EXPECT_EQ(m.HqLevel(2, 7), 42.0);
    EXPECT_EQ(m.HqDischarge(2, 1, 3, 12), 1.5);
}

TEST(LevelDischargeTable, BuildingAnotherPondBetweenLeavesNoTrace)
{
    Model model;
    Model& m = TableRoutedPond(model);
    auto pondA = [&] {
        fixture::FillRefinedTable(m, {{9.0, 20, 0}, {9.0, 60, 0}, {10.0, 100, 80}, {12.0, 900, 1080}, {12.5, 900, 1530}});
        SetSlots(m, {Slot{5, 9.0, 2.0f, 1.0f, 0.01, 0.1f, 0, 10.0f}, kOrifice}, kSpillway);
        m.DischargePitch(1, 1) = 0.01f;
    };
    auto pondB = [&] {
        fixture::FillRefinedTable(m, {{10.0, 100, 0}, {10.001, 100, 0.0001}, {12.5, 900, 1350}});
        Slot first = kOrifice;
        first.level = 12.0;
        SetSlots(m, {first}, kSpillway);
    };
    auto snapshot = [&] {
        std::vector<double> s;
        for (int r = 1; r <= m.HqRowCount(1, 1); ++r) {
            s.insert(s.end(), {m.HqLevel(1, r), m.HqVolume(1, r)});
            for (int col = 1; col <= m.OutletFacilityCount(1, 1) + 3; ++col) s.push_back(m.HqDischarge(1, 1, col, r));
        }
        return s;
    };
    pondA();
    LevelDischargeTable(m);
    const std::vector<double> first = snapshot();
    pondB();
    LevelDischargeTable(m);
    pondA();
    LevelDischargeTable(m);
    EXPECT_EQ(snapshot(), first);
}

}  // namespace
}  // namespace kelvo
