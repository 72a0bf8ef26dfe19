// The routing copy of the outlets: compact order, the equivalent square of a circular orifice,
// the order of a case with infiltration facilities and the storage they insert into the refined
// table, the levels under automatic calculation, the inflow tank's copy, and the extension of the
// used level table above the HWL.
#include "core/routing/outletcopy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/model/facilitymatch.h"
#include "core/model/orificediameter.h"
#include "core/routing/leveltable.h"
#include "tests/routing/pond_fixture.h"

namespace kelvo {
namespace {

constexpr double kTol = 1e-9;   // m, m2, m3: rounded table values
constexpr float kTolF = 1e-6f;  // m: single-precision dimensions

using Row = fixture::Row;

// One row of an outlet sheet.
struct Facility {
    int kind;
    double level;  // OutletEntryLevel (m)
    float bl = 0, dl = 0;
    double c1 = 0;
    float c2 = 0, lenN = 0, m2 = 0;
    std::string name = "";
};

// One pond (fixture::SizeOnePond), a single tank without automatic calculation, its outlets on the
// simple sheet and a circular orifice routed as its square.
Model& SingleTankPond(Model& m)
{
    fixture::SizeOnePond(m);
    m.GuidelineInfiltration = kGuidelineSimpleSheet;
    m.CircularOrificeCalc = kCircularAsSquare;
    m.PondKind(1, 1) = kPondKindSingle;
    m.AutoCalcMode(1, 1) = kAutoCalcNone;
    return m;
}

void SetUsed(Model& m, const std::vector<Row>& rows, int inputMode = 1)
{
    fixture::FillUsedTable(m, rows);
    m.HvInputMode(1, 1) = static_cast<int16_t>(inputMode);
    m.SedimentRecalcAt(1, 1) = kSedimentAtEntered;  // volumes at the entered levels: the refined table is a copy
}

// The pond's facilities of case c (element k) and its spillway (element 11).
void SetSheet(Model& m, int c, const std::vector<Facility>& facilities, const Facility& spillway)
{
    const int n = static_cast<int>(facilities.size());
    m.OutletFacilityCount(1, 1) = static_cast<int16_t>(n);
    if (m.SectionCaseCount(1, 1) < c) m.SectionCaseCount(1, 1) = static_cast<int16_t>(c);
    auto put = [&](int e, const Facility& f) {
        m.OutletShape(1, 1, e, c) = static_cast<int16_t>(f.kind);
        m.OutletBL(1, 1, e, c) = f.bl;
        m.OutletDL(1, 1, e, c) = f.dl;
        m.OutletC1(1, 1, e, c) = f.c1;
        m.OutletC2(1, 1, e, c) = f.c2;
        m.OutletLenN(1, 1, e, c) = f.lenN;
        m.OutletM2(1, 1, e, c) = f.m2;
        m.OutletName(1, 1, e, c) = f.name;
    };
    for (int k = 1; k <= n; ++k) {
        put(k, facilities[static_cast<std::size_t>(k - 1)]);
        m.OutletEntryLevel(1, 1, k) = facilities[static_cast<std::size_t>(k - 1)].level;
    }
    put(11, spillway);
    m.OutletEntryLevel(1, 1, n + 1) = spillway.level;
}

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

// The pond of the infiltration examples: levels and areas, volumes at the entered levels.
const std::vector<Row> kPondTable = {
    {10.0, 100, 0}, {10.5, 225, 81.25}, {11.0, 400, 250}, {11.5, 625, 506.25}, {12.0, 900, 887.5}};

const Facility kOrifice{1, 10.0, 0.3f, 0.3f, 0.6, 1.8f, 0, 0, "orifice"};
const Facility kSpillway{1, 12.0, 5.0f, 0.5f, 0.6, 1.8f, 0, 0, "spillway"};

// A trench of width 2, height 1, length 10 and porosity 0.4 (simple outlet sheet) at level s.
Facility Trench(double s) { return Facility{5, s, 2.0f, 1.0f, 0.01, 0.1f, 10.0f, 0.4f, "trench"}; }

void Prepare(Model& m)
{
    RoutingCopyRefresh(m);
    TablePrep(m);
}

TEST(OutletLevelTable, FacilitiesInCompactOrderWithTheSpillwayAfterThem)
{
    Model model;
    Model& m = SingleTankPond(model);
    SetUsed(m, kPondTable);
    Facility a = kOrifice, b = kOrifice, c = kOrifice;
    a.level = 10.5;  // levels not ascending: the order stays as entered
    b.name = "second";
    c.level = 11.0;
    SetSheet(m, 1, {a, b, c}, kSpillway);
    // Rows 4..10 of the sheet hold something; they are not facilities of the pond.
    m.OutletShape(1, 1, 5, 1) = kOutletTrapWeir;
    m.OutletName(1, 1, 5, 1) = "ignored";
    Prepare(m);

    EXPECT_EQ(m.ResultFacilityCount, 3);
    EXPECT_EQ(m.SectionHasTrench(1, 1, 1), 0);
    const std::vector<double> levels = {10.5, 10.0, 11.0, 12.0};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(m.OutletRtLevel(1, 1, k, 1), levels[static_cast<std::size_t>(k - 1)]) << k;
        EXPECT_EQ(m.OutletPrintLevel(1, 1, k, 1), levels[static_cast<std::size_t>(k - 1)]) << k;
        EXPECT_EQ(m.OutletRtShape(1, 1, k, 1), 1) << k;
    }
    EXPECT_EQ(m.OutletNameSorted(1, 1, 2, 1), "second");
    EXPECT_EQ(m.OutletNameSorted(1, 1, 4, 1), "spillway");
    EXPECT_EQ(m.OutletNamePrint(1, 1, 4, 1), "spillway");
    EXPECT_EQ(m.OutletRtBL(1, 1, 4, 1), 5.0f);
    EXPECT_EQ(m.OutletRtShape(1, 1, 5, 1), 0);
    EXPECT_EQ(m.OutletNameSorted(1, 1, 5, 1), "");
    ExpectRefined(m, kPondTable);
}

TEST(RoutingCopyRefresh, CircularOrificeAsSquareOrAsCircle)
{
    struct Case {
        int calc;
        float side, height, diameter;
        double level;
    };
    // Square: a = √(0.3² × 3.1415926 / 4) = 0.2658680 (single); its sill
    //   Int((0.15 + 10.000 − 0.1329340) × 1000 + 0.5001) / 1000 = Int(10017.566) / 1000 = 10.017.
    // Circle: width = diameter, height 0, the entered level.
    const std::vector<Case> cases = {{1, 0.265868f, 0.265868f, 0.3f, 10.017}, {2, 0.3f, 0.0f, 0.3f, 10.0}};
    for (const Case& cs : cases) {
        Model model;
        Model& m = SingleTankPond(model);
        m.CircularOrificeCalc = static_cast<int16_t>(cs.calc);
        SetUsed(m, kPondTable);
        SetSheet(m, 1, {Facility{2, 10.0, 0.3f, 0, 0.6, 1.8f}}, kSpillway);
        Prepare(m);
        EXPECT_NEAR(m.OutletRtBL(1, 1, 1, 1), cs.side, kTolF) << cs.calc;
        EXPECT_NEAR(m.OutletRtDL(1, 1, 1, 1), cs.height, kTolF) << cs.calc;
        EXPECT_EQ(m.OutletRtDiameter(1, 1, 1, 1), cs.diameter) << cs.calc;
        EXPECT_NEAR(m.OutletRtLevel(1, 1, 1, 1), cs.level, kTol) << cs.calc;
        EXPECT_EQ(m.OutletRepDiameter(1, 1, 1, 1), cs.diameter) << cs.calc;
    }
}

// The pages print a circular orifice's diameter from the copies the routing made, whichever way it
// was calculated: the entered 0.3 m of the pond's orifice, 2.5 m of a circular spillway (never turned
// into a square) and 0.35 m of the inflow tank's orifice, where the square's side 0.265868 (0.310179
// for the tank) or a kept-aside 0 (the tank's copy computed as a circle) stands beside it.
TEST(RoutingCopyRefresh, ThePrintedDiameterIsTheEnteredOneEitherWay)
{
    for (const int16_t calc : {kCircularAsSquare, kCircularAsCircle}) {
        Model model;
        Model& m = SingleTankPond(model);
        m.CircularOrificeCalc = calc;
        SetUsed(m, kPondTable);
        SetSheet(m, 1, {Facility{2, 10.0, 0.3f, 0, 0.6, 1.8f}}, Facility{2, 12.0, 2.5f, 0, 0.6, 1.8f});
        m.PondKind(1, 1) = kPondKindTwoTank;
        m.TankCaseCount(1, 1) = 1;
        m.TankOutletCount(1, 1, 1) = 1;
        m.TankOutletKind(1, 1, 1, 1) = kOutletCircOrifice;
        m.TankOutletBL(1, 1, 1, 1) = 0.35f;
        m.TankOutletSill(1, 1, 1, 1) = 10.0;
        RoutingCopyRefresh(m);
        EXPECT_EQ(RoutingCopyDiameter(m, 1, 1, 1, 1), 0.3f) << calc;
        EXPECT_EQ(RoutingCopyDiameter(m, 1, 1, 2, 1), 2.5f) << calc << ": the spillway";
        EXPECT_EQ(TankCopyDiameter(m, 1, 1, 1, 1), 0.35f) << calc << ": the inflow tank";
        EXPECT_NEAR(m.OutletRtBL(1, 1, 1, 1), calc == kCircularAsSquare ? 0.265868f : 0.3f, kTolF) << calc;
        EXPECT_NEAR(m.TankCalcBL(1, 1, 1, 1), calc == kCircularAsSquare ? 0.310179f : 0.35f, kTolF) << calc;
    }
}

TEST(RoutingCopyRefresh, TableScaledByTheVolumeSearchIsRestored)
{
    for (const int16_t scaled : {0, 1}) {
        Model model;
        Model& m = SingleTankPond(model);
        SetUsed(m, kPondTable);
        SetSheet(m, 1, {Facility{1, 10.0, 0.3f, 0.3f, 0.6, 1.8f}}, kSpillway);
        const int rows = m.HvUsedRowCount(1, 1);
        for (int r = 1; r <= rows; ++r) {
            m.AutoHvSavedA(1, 1, r) = m.HvUsedA(1, 1, r);
            m.AutoHvSavedV(1, 1, r) = m.HvUsedV(1, 1, r);
            m.HvUsedA(1, 1, r) *= 1.5;  // as the search scaled them
            m.HvUsedV(1, 1, r) *= 1.5;
        }
        m.AutoVolumeScaled(1, 1) = scaled;
        RoutingCopyRefresh(m);
        for (int r = 1; r <= rows; ++r) {
            const double factor = scaled == 1 ? 1.0 : 1.5;
            EXPECT_EQ(m.HvUsedA(1, 1, r), m.AutoHvSavedA(1, 1, r) * factor) << r;
            EXPECT_EQ(m.HvUsedV(1, 1, r), m.AutoHvSavedV(1, 1, r) * factor) << r;
        }
    }
}

TEST(OutletLevelTable, TrenchComesFirstAndItsStorageEntersTheTable)
{
    struct Case {
        double sill;            // the trench's level s (m)
        double bottom;          // b = s − D
        std::vector<Row> want;  // refined table afterwards
    };
    // Vd = 2 × 0.4 × 10 × 1 = 8, Ab0 = 2 × 10 = 20. The bottom lies below the table (class 1),
    // r0 = 1 and A(1) = 100 ≠ Ab = 20, so two rows open at the bottom: (b, 20, 0) and
    // (10.0, 20, 8) below the old first row; every old row gains Vd = 8, and the rows above row 1
    // up to the sill row rs gain the trench's area 20.
    const std::vector<Case> cases = {
        {10.0, 9.0,  // rs = 1: no row gains area
         {{9.0, 20, 0}, {10.0, 20, 8}, {10.0, 100, 8}, {10.5, 225, 89.25}, {11.0, 400, 258},
          {11.5, 625, 514.25}, {12.0, 900, 895.5}}},
        // rs = 2: the row at 10.5 gets 225 + 20 = 245 while 10.0 keeps 100; the trench from 9.5 to
        // 10.5 holds half its voids below 10.0 (8 x 0.5 = 4, its 20 m2 over 0.5 m at 0.4), all of them
        // from 10.5 up
        {10.5, 9.5,
         {{9.5, 20, 0}, {10.0, 20, 4}, {10.0, 100, 4}, {10.5, 245, 89.25}, {11.0, 400, 258},
          {11.5, 625, 514.25}, {12.0, 900, 895.5}}},
    };
    for (const Case& cs : cases) {
        Model model;
        Model& m = SingleTankPond(model);
        SetUsed(m, kPondTable);
        SetSheet(m, 1, {kOrifice, Trench(cs.sill)}, kSpillway);
        m.OutletInfilPos(1, 1, 2, 1) = kInfilPosOneSideBottom;
        Prepare(m);
        // Pass 1 keys: orifice 10.0, trench its bottom; pass 2 keys the trench by its new level b.
        EXPECT_EQ(m.SectionHasTrench(1, 1, 1), 1);
        EXPECT_EQ(m.OutletRtShape(1, 1, 1, 1), 5);
        EXPECT_EQ(m.OutletNameSorted(1, 1, 1, 1), "trench");
        EXPECT_NEAR(m.OutletRtLevel(1, 1, 1, 1), cs.bottom, kTol);
        EXPECT_EQ(m.OutletVoidVolume(1, 1, 1, 1), 8.0f);
        EXPECT_EQ(m.OutletTrenchBottom(1, 1, 1, 1), static_cast<float>(cs.bottom));
        EXPECT_EQ(m.OutletRtShape(1, 1, 2, 1), 1);
        EXPECT_EQ(m.OutletRtLevel(1, 1, 2, 1), 10.0);
        EXPECT_EQ(m.OutletVoidVolume(1, 1, 2, 1), 0.0f);
        EXPECT_EQ(m.OutletRtLevel(1, 1, 3, 1), 12.0);
        // The report copy keeps the entered order.
        EXPECT_EQ(m.OutletRepShape(1, 1, 1, 1), 1);
        EXPECT_EQ(m.OutletRepShape(1, 1, 2, 1), 5);
        // The faces travel with the trench in the routing copy and stay in the report copy's slot.
        EXPECT_EQ(m.OutletRtInfilPos(1, 1, 1, 1), kInfilPosOneSideBottom);
        EXPECT_EQ(m.OutletRepInfilPos(1, 1, 2, 1), kInfilPosOneSideBottom);
        EXPECT_EQ(m.OutletRepInfilPos(1, 1, 1, 1), 0);
        ExpectRefined(m, cs.want);
    }
}

// Two trenches of one sill (11.2 m, 1 m deep: bottom 10.2 m, inside the table) share one bottom
// level: the first opens the two rows at 10.2 m (150 m2 without, 170 with its footprint; 32.5 m3,
// the pond's 0.4 of 81.25), the second finds them there and adds its footprint to the upper. The
// voids of each (8 m3) fill from the bottom to the sill with the water: 0.3 of them below 10.5 m,
// 0.8 below 11.0 m, all from 11.2 m up; nothing of them at the bottom level itself.
TEST(OutletLevelTable, TrenchesSharingASillSpreadTheirVoidsUpToIt)
{
    Model model;
    Model& m = SingleTankPond(model);
    SetUsed(m, kPondTable);
    Facility second = Trench(11.2);
    second.name = "second";
    SetSheet(m, 1, {kOrifice, Trench(11.2), second}, kSpillway);
    Prepare(m);
    EXPECT_EQ(m.OutletVoidVolume(1, 1, 1, 1) + m.OutletVoidVolume(1, 1, 2, 1) + m.OutletVoidVolume(1, 1, 3, 1), 16.0f);
    ExpectRefined(m, {{10.0, 100, 0},
                      {10.2, 150, 32.5},
                      {10.2, 190, 32.5},
                      {10.5, 265, 81.25 + 2 * 8 * 0.3},
                      {11.0, 440, 250 + 2 * 8 * 0.8},
                      {11.5, 665, 506.25 + 16},
                      {12.0, 900, 887.5 + 16}});
}

TEST(OutletLevelTable, WithoutTheGuidelineOnlyTheTrenchCounts)
{
    Model model;
    Model& m = SingleTankPond(model);
    SetUsed(m, kPondTable);
    Facility basin{10, 9.0, 1.0f, 2.0f, 0, 0.1f, 4.0f, 40.0f, "basin"};
    SetSheet(m, 1, {kOrifice, basin}, kSpillway);
    m.OutletVoidVolume(1, 1, 2, 1) = 7.0f;  // from an earlier preparation
    Prepare(m);
    EXPECT_EQ(m.SectionHasTrench(1, 1, 1), 0);
    EXPECT_EQ(m.OutletRtShape(1, 1, 1, 1), 1);   // entered order kept although 9.0 < 10.0
    EXPECT_EQ(m.OutletRtShape(1, 1, 2, 1), 10);
    EXPECT_EQ(m.OutletVoidVolume(1, 1, 2, 1), 7.0f);
    ExpectRefined(m, kPondTable);
}

TEST(OutletLevelTable, GuidelineCylindricalBasinStorage)
{
    Model model;
    Model& m = SingleTankPond(model);
    m.GuidelineInfiltration = kGuidelineSheet;
    SetUsed(m, kPondTable);
    // 4 cylinders of diameter 1.0 m and height 2.0 m, porosity 40 %, at 10.0 m:
    //   Vd  = round(1 × 3.1415926 × 1 / 4 × 2 × 4 × 40 / 100) = round(2.5132741) = 2.513
    //   Ab0 = At0 = round(3.1415926 / 4 × 4) = 3.142;  b = 8.0
    // Class 1, A(1) = 100 ≠ 3.142 and Ab0 = At0: two rows open; under the guideline the second
    // takes the top area At0.
    Facility basin{10, 10.0, 1.0f, 2.0f, 0, 0.1f, 4.0f, 40.0f, "basin"};
    Facility spill = kSpillway;
    spill.kind = 8;
    SetSheet(m, 1, {basin}, spill);
    Prepare(m);
    EXPECT_EQ(m.OutletVoidVolume(1, 1, 1, 1), 2.513f);
    EXPECT_EQ(m.OutletTrenchBottom(1, 1, 1, 1), 8.0f);
    EXPECT_EQ(m.OutletRtLevel(1, 1, 1, 1), 8.0);
    ExpectRefined(m, {{8.0, 3.142, 0},
                      {10.0, 3.142, 2.513},
                      {10.0, 100, 2.513},
                      {10.5, 225, 83.763},
                      {11.0, 400, 252.513},
                      {11.5, 625, 508.763},
                      {12.0, 900, 890.013}});
}

TEST(OutletLevelTable, GivenOrificeModeKeepsTheSearchedLevelOfCaseOne)
{
    Model model;
    Model& m = SingleTankPond(model);
    m.AutoCalcMode(1, 1) = kAutoCalcGivenOrifice;
    SetUsed(m, kPondTable);
    SetSheet(m, 1, {Facility{2, 10.0, 0.3f, 0, 0.6, 1.8f}}, kSpillway);
    SetSheet(m, 2, {Facility{2, 10.0, 0.3f, 0, 0.6, 1.8f}}, kSpillway);
    // The routing copy as the automatic calculation left it.
    for (int c = 1; c <= 2; ++c) {
        m.OutletRtShape(1, 1, 1, c) = kOutletCircOrifice;
        m.OutletRtDiameter(1, 1, 1, c) = 0.3f;
        m.OutletRtBL(1, 1, 1, c) = m.OutletRtDL(1, 1, 1, c) = 0.265868f;
        m.OutletRtShape(1, 1, 2, c) = kOutletRectOrifice;
        m.OutletRtLevel(1, 1, 1, c) = 9.876;
    }
    struct Case {
        int c;
        double level;  // case 1 keeps the searched level; case 2: Int((0.15 + 10 − 0.132934) × 1000 + 0.5001) / 1000
    };
    for (Case cs : {Case{1, 9.876}, Case{2, 10.017}}) {
        m.CurSectionCase = static_cast<int16_t>(cs.c);
        OutletLevelTable(m);
        EXPECT_NEAR(m.OutletRtLevel(1, 1, 1, cs.c), cs.level, kTol) << cs.c;
        EXPECT_NEAR(m.OutletRtLevel(1, 1, 2, cs.c), 12.0, kTol) << cs.c;
    }
}

TEST(RoutingCopyRefresh, InflowTankCopyInCompactOrder)
{
    Model model;
    Model& m = SingleTankPond(model);
    m.PondKind(1, 1) = kPondKindTwoTank;
    m.TankCaseCount(1, 1) = 1;
    m.TankOutletCount(1, 1, 1) = 2;
    m.TankOutletKind(1, 1, 1, 1) = kOutletCircOrifice;  // circular orifice, diameter 0.3 at 10.0
    m.TankOutletBL(1, 1, 1, 1) = 0.3f;
    m.TankOutletSill(1, 1, 1, 1) = 10.0;
    m.TankOutletKind(1, 1, 2, 1) = kOutletTankWeir;  // the overflow weir into the regulating pond
    m.TankOutletSill(1, 1, 2, 1) = 11.0;
    m.TankOutletName(1, 1, 2, 1) = "越流堰";
    m.TankOutletKind(1, 1, 11, 1) = kOutletRectWeir;  // the tank's crest
    m.TankOutletSill(1, 1, 11, 1) = 12.0;
    m.TankCalcKind(1, 1, 5, 1) = kOutletTrapWeir;  // left over
    m.TankCalcSill(1, 1, 5, 1) = 3.0;
    RoutingCopyRefresh(m);
    EXPECT_EQ(m.TankCalcKind(1, 1, 1, 1), 2);
    EXPECT_EQ(m.TankCalcDiameter(1, 1, 1, 1), 0.3f);
    EXPECT_NEAR(m.TankCalcBL(1, 1, 1, 1), 0.265868f, kTolF);
    // Not rounded: 0.15 + 10.0 − 0.132934 = 10.017066.
    EXPECT_NEAR(m.TankCalcSill(1, 1, 1, 1), 10.017066, 1e-6);
    EXPECT_EQ(m.TankCalcKind(1, 1, 2, 1), 13);
    EXPECT_EQ(m.TankCalcName(1, 1, 2, 1), "越流堰");
    EXPECT_EQ(m.TankCalcKind(1, 1, 3, 1), 8);
    EXPECT_EQ(m.TankCalcSill(1, 1, 3, 1), 12.0);
    for (int k = 4; k <= 11; ++k) {
        EXPECT_EQ(m.TankCalcKind(1, 1, k, 1), 0) << k;
        EXPECT_EQ(m.TankCalcSill(1, 1, k, 1), 0.0) << k;
    }
}

TEST(OutletLevelTable, RoutingTheSamePondAgainGivesTheSameCopyAndTable)
{
    Model model;
    Model& m = SingleTankPond(model);
    auto pondA = [&] {
        SetUsed(m, kPondTable);
        SetSheet(m, 1, {kOrifice, Trench(10.5)}, kSpillway);
    };
    auto pondB = [&] {
        SetUsed(m, {{9.0, 50, 0}, {13.0, 950, 2000}});
        SetSheet(m, 1, {Trench(11.0), kOrifice, kOrifice}, kSpillway);
    };
    auto snapshot = [&] {
        std::vector<double> s;
        for (int r = 1; r <= m.LevelTableRowCount(1, 1); ++r)
            s.insert(s.end(), {m.HvPitchH(1, 1, r), m.HvPitchA(1, 1, r), m.HvPitchV(1, 1, r)});
        for (int k = 1; k <= m.OutletFacilityCount(1, 1) + 1; ++k)
            s.insert(s.end(), {m.OutletRtLevel(1, 1, k, 1), double(m.OutletRtShape(1, 1, k, 1)),
                               double(m.OutletVoidVolume(1, 1, k, 1)), double(m.OutletTrenchBottom(1, 1, k, 1))});
        return s;
    };
    pondA();
    Prepare(m);
    const std::vector<double> first = snapshot();
    pondB();
    Prepare(m);
    pondA();
    Prepare(m);
    EXPECT_EQ(snapshot(), first);
}

// The pond of the infiltration-pond project: 10000 m2 from 10 to 13 m, a 0.45 m orifice on its
// bottom and, on the guideline sheet beside it, a trench (W 1.5, D 1.0, L 80), 20 cylindrical basins
// (R 1.0, D 1.5) and an infiltration pond (S1 800, S2 900, D 1.0), porosity 40 %, all at 10 m, in the
// order `order` names (indices into them), the orifice first; the spillway at 13 m.
void InfiltrationPondSheet(Model& m, int c, const std::vector<int>& order, float orifice = 0.45f)
{
    const Facility facilities[] = {
        {5, 10.0, 1.5f, 1.0f, 0, 0.05f, 80.0f, 40.0f, "trench"},
        {10, 10.0, 1.0f, 1.5f, 0, 0.05f, 20.0f, 40.0f, "basins"},
        {9, 10.0, 0, 1.0f, 800, 0.05f, 900.0f, 40.0f, "pond"},
    };
    std::vector<Facility> sheet = {Facility{1, 10.0, orifice, orifice, 0.6, 1.8f, 0, 0, "orifice"}};
    for (int i : order) sheet.push_back(facilities[i]);
    SetSheet(m, c, sheet, Facility{8, 13.0, 5.0f, 0.5f, 0.6, 1.8f, 0, 0, "spillway"});
}

// Facilities whose bottoms meet at one level (the trench's and the infiltration pond's at 9.0) keep
// every footprint in the row above that level, whichever is inserted first: 15.708 of the basins,
// 120 of the trench and the infiltration pond's bottom area 800. The volumes are those of the void
// storage: the basins' 9.425 m3 reach from 8.5 to 10.0 (a third of it at 9.0), the trench's 48 and
// the infiltration pond's 340 from 9.0 to 10.0.
TEST(OutletLevelTable, FacilitiesOnOneBottomKeepEveryFootprint)
{
    const std::vector<Row> want = {{8.5, 15.708, 0},          {9.0, 15.708, 3.142},      {9.0, 935.708, 3.142},
                                   {10.0, 1035.708, 397.425}, {10.0, 10000, 397.425},    {11.0, 10000, 10397.425},
                                   {12.0, 10000, 20397.425},  {13.0, 10000, 30397.425}};
    for (const std::vector<int>& order : {std::vector<int>{0, 1, 2}, std::vector<int>{2, 1, 0}, std::vector<int>{1, 0, 2}}) {
        SCOPED_TRACE(::testing::PrintToString(order));
        Model model;
        Model& m = SingleTankPond(model);
        m.GuidelineInfiltration = kGuidelineSheet;
        SetUsed(m, {{10.0, 10000, 0}, {11.0, 10000, 10000}, {12.0, 10000, 20000}, {13.0, 10000, 30000}});
        InfiltrationPondSheet(m, 1, order);
        Prepare(m);
        ExpectRefined(m, want);
    }
}

// Every slot of the routing copy records which facility of the outlet sheet it holds, through the
// order by level: the facility's name and dimensions stand in that slot, and a case routed before
// another keeps its own order (its results are read in it) when the next case is prepared.
TEST(OutletLevelTable, EverySlotRecordsItsFacilityOfTheSheet)
{
    Model model;
    Model& m = SingleTankPond(model);
    m.GuidelineInfiltration = kGuidelineSheet;
    SetUsed(m, {{10.0, 10000, 0}, {11.0, 10000, 10000}, {12.0, 10000, 20000}, {13.0, 10000, 30000}});
    InfiltrationPondSheet(m, 1, {0, 1, 2});
    InfiltrationPondSheet(m, 2, {0, 1, 2}, 0.3f);
    for (int c = 1; c <= 2; ++c) {
        // the orifice's conduit, which the sluice formula under the river reads by slot
        m.OutletOrificeLen(1, 1, 1, c) = 25.0;
        m.OutletEntryLoss(1, 1, 1, c) = 0.5f;
        m.OutletRoughness(1, 1, 1, c) = 0.015f;
    }
    RoutingCopyRefresh(m);
    for (int c = 1; c <= 2; ++c) {
        m.CurSectionCase = static_cast<int16_t>(c);
        TablePrep(m);
    }
    for (int c = 1; c <= 2; ++c) {
        SCOPED_TRACE(c);
        // by level: the basins (bottom 8.5), the trench and the infiltration pond (9.0), the orifice
        EXPECT_EQ(m.OutletNameSorted(1, 1, 1, c), "basins");
        EXPECT_EQ(m.OutletNameSorted(1, 1, 4, c), "orifice");
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE(k);
            const int e = m.OutletRtEntered(1, 1, k, c);
            ASSERT_TRUE(e >= 1 && e <= 5);
            const int element = e == 5 ? 11 : e;
            EXPECT_EQ(m.OutletNameSorted(1, 1, k, c), m.OutletName(1, 1, element, c));
            EXPECT_EQ(m.OutletRtBL(1, 1, k, c), m.OutletBL(1, 1, element, c));
            EXPECT_EQ(m.OutletRtOrificeLen(1, 1, k, c), m.OutletOrificeLen(1, 1, element, c));
            EXPECT_EQ(m.OutletRtEntryLoss(1, 1, k, c), m.OutletEntryLoss(1, 1, element, c));
            EXPECT_EQ(m.OutletRtRoughness(1, 1, k, c), m.OutletRoughness(1, 1, element, c));
            EXPECT_EQ(RoutingSlotOf(m, 1, 1, c, e), k);
        }
        // the report copy keeps the sheet's order
        EXPECT_EQ(m.OutletNamePrint(1, 1, 1, c), "orifice");
    }
    EXPECT_EQ(m.OutletRtBL(1, 1, 4, 1), 0.45f) << "case 1's orifice after case 2 was prepared";
    EXPECT_NEAR(m.OutletRtLevel(1, 1, 4, 1), 10.0, kTol);
}

// --- HvTableExtend ------------------------------------------------------------------------------

TEST(HvTableExtend, LevelAndAreaTableGetsTheTopAreaHalfAMetreAboveTheHwl)
{
    struct Case {
        double top;    // last used level (m)
        double crest;  // spillway crest (m)
        double hwl;    // expected PondHWL
    };
    // The top is taken only when it lies above the crest after rounding both to the millimetre.
    const std::vector<Case> cases = {{12.0, 12.0, 12.0}, {12.0004, 12.0, 12.0}, {12.3, 12.0, 12.3}, {12.0, 12.4, 12.4}};
    for (const Case& cs : cases) {
        Model model;
        Model& m = SingleTankPond(model);
        SetUsed(m, {{10.0, 100, 0}, {11.0, 400, 0}, {cs.top, 900, 0}});
        SetSheet(m, 1, {kOrifice}, Facility{1, cs.crest});
        HvTableExtend(m);
        EXPECT_EQ(m.HvUsedRowCountSaved(1, 1), 3);
        ASSERT_EQ(m.HvUsedRowCount(1, 1), 4);
        EXPECT_EQ(m.PondHWL(1, 1), cs.hwl) << cs.top;
        EXPECT_EQ(m.HvUsedH(1, 1, 4), cs.hwl + 0.5);
        EXPECT_EQ(m.HvUsedA(1, 1, 4), 900.0);
        // 2 × √(900 × 3.1415) = 106.3327...
        EXPECT_DOUBLE_EQ(m.PondCircumference(1, 1), 2 * std::sqrt(900 * 3.1415));
        // Trapezoid volumes with the steps rounded to the millimetre: 0, 250, then
        // 250 + round(top − 11) × (900 + 400) / 2, then + round(hwl + 0.5 − top) × 900.
        const double v3 = 250 + std::floor((cs.top - 11.0) * 1000 + 0.5) / 1000 * 1300 * 0.5;
        const double v4 = v3 + std::floor((cs.hwl + 0.5 - cs.top) * 1000 + 0.5) / 1000 * 1800 * 0.5;
        EXPECT_DOUBLE_EQ(m.HvUsedV(1, 1, 2), 250.0);
        EXPECT_DOUBLE_EQ(m.HvUsedV(1, 1, 3), v3);
        EXPECT_DOUBLE_EQ(m.HvUsedV(1, 1, 4), v4);
    }
}

TEST(HvTableExtend, LevelAndVolumeTableContinuesTheLastRisingSegment)
{
    struct Case {
        std::vector<Row> rows;
        double crest;
        int count;      // rows afterwards
        double volume;  // volume of the new row
    };
    const std::vector<Case> cases = {
        // Gradient (700 − 300) / (12 − 11) = 400 m3/m over the 0.5 m above 12.0: 700 + 200 = 900.
        {{{10, 0, 0}, {11, 0, 300}, {12, 0, 700}}, 12.0, 4, 900.0},
        // The last step is flat: the segment two rows down, (300 − 0) / 1 = 300 m3/m: 450.
        {{{10, 0, 0}, {11, 0, 300}, {11, 0, 300}}, 11.0, 4, 450.0},
        // Flat over the last three rows: no row.
        {{{10, 0, 0}, {12, 0, 500}, {12, 0, 500}, {12, 0, 500}}, 12.0, 4, 0.0},
        // One row: no segment, no row.
        {{{10, 0, 0}}, 12.0, 1, 0.0},
    };
    for (const Case& cs : cases) {
        Model model;
        Model& m = SingleTankPond(model);
        SetUsed(m, cs.rows, 2);
        SetSheet(m, 1, {kOrifice}, Facility{1, cs.crest});
        HvTableExtend(m);
        const int n = static_cast<int>(cs.rows.size());
        EXPECT_EQ(m.HvUsedRowCount(1, 1), cs.count) << n;
        EXPECT_EQ(m.PondCircumference(1, 1), 100.0);
        if (cs.count > n) {
            EXPECT_DOUBLE_EQ(m.HvUsedV(1, 1, n + 1), cs.volume) << n;
        }
    }
}

TEST(HvTableExtend, PondWithoutOutletsKeepsItsTable)
{
    Model model;
    Model& m = SingleTankPond(model);
    SetUsed(m, {{10.0, 100, 0}, {11.0, 400, 250}});
    m.OutletFacilityCount(1, 1) = 0;
    m.PondHWL(1, 1) = 3.5;
    HvTableExtend(m);
    EXPECT_EQ(m.HvUsedRowCountSaved(1, 1), 2);
    EXPECT_EQ(m.HvUsedRowCount(1, 1), 2);
    EXPECT_EQ(m.PondHWL(1, 1), 3.5);
    EXPECT_EQ(m.HvUsedH(1, 1, 3), 0.0);
}

TEST(HvTableExtend, FullUsedTableGrowsForTheExtensionRow)
{
    Model model;
    Model& m = SingleTankPond(model);
    std::vector<Row> rows;
    for (int i = 0; i < 100; ++i) rows.push_back({(100 + i) / 10.0, 100, 0});
    SetUsed(m, rows);
    ASSERT_EQ(m.HvUsedH.ubound(3), 100);
    SetSheet(m, 1, {kOrifice}, Facility{1, 19.9});
    HvTableExtend(m);
    ASSERT_EQ(m.HvUsedRowCount(1, 1), 101);
    EXPECT_GE(m.HvUsedH.ubound(3), 101);
    EXPECT_EQ(m.HvUsedH(1, 1, 101), 19.9 + 0.5);
    // And the refined table that follows holds all 101 rows.
    RoutingCopyRefresh(m);
    TablePrep(m);
    EXPECT_EQ(m.LevelTableRowCount(1, 1), 101);
    EXPECT_EQ(m.HvPitchH(1, 1, 101), 19.9 + 0.5);
}

}  // namespace
}  // namespace kelvo
