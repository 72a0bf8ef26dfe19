// A pond held at its spillway crest passes over the crest what it cannot hold, whatever outlet
// sheet the project uses and whatever shape its spillway was entered as: a rectangular weir, a
// rectangular or circular opening (the simple sheet's codes, which a project keeps when it changes
// to the guideline sheet), an opening whose height is raised after the rain, or a trapezoidal weir;
// routed directly and through the level-discharge-storage table.
//
// The pond: 900/1100/1300/1500 m2 at 10/11/12/13 m, a square orifice of 0.45 m at 10 m and the
// spillway 5.0 x 0.5 m at 13 m, under the 24-hour central rain r = 1000 / (t^0.6 + 5) on 12 ha
// (f 0.8), at 1 min. It fills at about 727 min, while its inflow (2.2 m3/s at the time) is more
// than twice what the orifice passes, and is held at the crest for half an hour.
//
// Each case is checked against the independent level pool (levelpoolreference.h): the peak level
// within 1 mm (direct) or 2.5 mm (table), the peak outflow within 0.5 %, and the water balance of
// every routed step, in - out - the storage gained, summed here over all steps without exception,
// within 1e-3 of the inflow. Either routing holds the pond at the crest, and while it stands held
// the spillway's column is the inflow the orifice leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/files/optionfile.h"
#include "core/files/readprep.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/routing/levelpoolreference.h"

namespace kelvo {
namespace {

namespace ref = reference;

constexpr int kStage = 1, kPond = 1, kCase = 1;
constexpr int kSpillwayRow = kOutletSlots;  // the outlet sheet's spillway row

constexpr double kDirectLevelTolerance = 0.001;  // m
constexpr double kTableLevelTolerance = 0.0025;  // m: the table's millimetre levels and straight lines
// Of the reference's peak outflow, the allowance of either routing. The table's own part: its
// discharges on straight lines between rows 0.01 m apart (the weir and the rim, convex, read up to
// 0.0016 m3/s high at the trapezoid's peak) and its level to the millimetre, where over the rim the
// outflow grows by some 29 m3/s per metre; 0.02 % at the peaks here.
constexpr double kPeakFlowTolerance = 0.005;
constexpr double kBalanceTolerance = 1e-3;       // of the inflow volume, over all routed steps
constexpr double kColumnRounding = 0.0001;       // m3/s: a column is kept to four decimals
constexpr double kItemPeakOutflow = 2.0852;      // m3/s: the inflow when the pond is held full

// The pond described above; the spillway entered as `kind` (its width and height as above; a
// trapezoidal one with sides 1 : 1 and the coefficient of a trapezoidal weir) with its crest
// `crestRise` above 13 m, the project on outlet sheet `sheet`, routed by `routing` (the table at its
// finest pitch).
void BuildPond(Model& m, const fixture::TempFolder& folder, int16_t sheet, int16_t kind, int16_t routing,
               double crestRise = 0.0)
{
    constexpr double kAreas[] = {900.0, 1100.0, 1300.0, 1500.0};  // m2 at 10, 11, 12, 13 m
    constexpr float kTrapezoidSlope = 1.0f, kTrapezoidC2 = 0.6f;
    fixture::SetNetworkSettings(m, 1.0f, routing);
    if (routing == kRoutingTable) m.HqPitchCode = static_cast<int16_t>(kHqPitches.size());
    fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
    fixture::DesignPond design;
    design.basinHa = 12.0;
    design.orifices = {0.45f};
    fixture::FillDesignPond(m, kStage, kPond, design);
    m.GuidelineInfiltration = sheet;
    double v = 0.0;
    for (int r = 1; r <= 4; ++r) {
        if (r > 1) v += (kAreas[r - 2] + kAreas[r - 1]) / 2.0;  // one metre a row
        m.HvEntA(kStage, kPond, r) = m.HvUsedA(kStage, kPond, r) = kAreas[r - 1];
        m.HvEntV(kStage, kPond, r) = m.HvUsedV(kStage, kPond, r) = v;
    }
    m.OutletShape(kStage, kPond, kSpillwayRow, kCase) = kind;
    m.OutletSill(kStage, kPond, kSpillwayRow) += crestRise;
    if (kind == kOutletTrapWeir) {
        m.OutletM2(kStage, kPond, kSpillwayRow, kCase) = kTrapezoidSlope;
        m.OutletC1(kStage, kPond, kSpillwayRow, kCase) = 0.0;
        m.OutletC2(kStage, kPond, kSpillwayRow, kCase) = kTrapezoidC2;
    }
    OutletRoutingCopy(m, kStage, kPond);
    LevelExtraRows(m, kStage, kPond, kReadModeFull);
    DeriveLevelMasks(m);
    m.DataFolder = folder / "data";
    std::filesystem::create_directories(m.DataFolder + "/SystemData");
    OptionNewSet(m, kOptionAtStartup);
}

// What the calculation told the user (empty: it calculated).
std::vector<std::string> Calculate(Model& m)
{
    m.CurStage = kStage;
    m.CurPond = kPond;
    ScriptedPrompt prompt;
    NullCalcView view;
    RunMainCalc(m, view, kCalcAll, prompt);
    return prompt.texts(ScriptedPrompt::Kind::Message);
}

struct Outcome {
    double hMax = 0, qoMax = 0;  // the case's maxima
    double inflow = 0, misfit = 0;
    int heldSteps = 0;           // steps held at the crest from their start to their end
    double worstHeldSpill = 0;   // largest |spillway column - the inflow the orifice leaves| there (m3/s)
};

// The balance of every routed step of the case, the trapezoid of two steps' flows as the routing's
// storage equation takes it, and the spillway of the steps held at the crest.
Outcome Examine(const Model& m)
{
    Outcome o;
    const int n = m.OutletFacilityCount(kStage, kPond);
    const int steps = m.CaseStepCount(kStage, kPond, kCase);
    const double seconds = m.DeltaT * 60.0;
    const double hwl = m.PondHWL(kStage, kPond);
    auto inflow = [&](int k) { return m.PondInflowSeries(kStage, kPond, k); };
    auto column = [&](int col, int k) { return m.RoutingResultTable(col, k, kCase); };
    double out = 0.0;
    for (int k = 2; k <= steps; ++k) {
        o.inflow += (inflow(k - 1) + inflow(k)) / 2.0 * seconds;
        out += (column(n + 2, k - 1) + column(n + 2, k)) / 2.0 * seconds;
        if (m.ResLevel(k - 1, kCase) >= hwl && m.ResLevel(k, kCase) >= hwl) {
            double others = 0.0;
            for (int f = 1; f <= n; ++f) others += column(f, k);
            ++o.heldSteps;
            o.worstHeldSpill = std::max(o.worstHeldSpill, std::abs(column(n + 1, k) - std::max(0.0, inflow(k) - others)));
        }
    }
    o.misfit = o.inflow - out - (m.ResStorage(steps, kCase) - m.ResStorage(1, kCase));
    o.hMax = m.CaseHMax(kStage, kPond, kCase);
    o.qoMax = m.CaseQoMax(kStage, kPond, kCase);
    return o;
}

struct Case {
    int16_t sheet;
    int16_t kind;
    int16_t routing;
};

std::string Name(const Case& c)
{
    const char* kind = "";
    switch (c.kind) {
    case kOutletRaisedOrifice: kind = "a raised opening"; break;
    case kOutletRectOrifice: kind = "a rectangular opening"; break;
    case kOutletCircOrifice: kind = "a circular opening"; break;
    case kOutletTrapWeir: kind = "a trapezoidal weir"; break;
    case kOutletRectWeir: kind = "a rectangular weir"; break;
    default: break;
    }
    return std::string(c.sheet == kGuidelineSheet ? "guideline sheet, " : "simple sheet, ") + "spillway entered as " + kind +
           (c.routing == kRoutingDirect ? ", direct" : ", table");
}

std::vector<Case> AllCases(int16_t routing)
{
    std::vector<Case> cases;
    for (int16_t sheet : {kGuidelineSimpleSheet, kGuidelineSheet})
        for (int16_t kind : {kOutletRaisedOrifice, kOutletRectOrifice, kOutletCircOrifice, kOutletTrapWeir, kOutletRectWeir})
            cases.push_back({sheet, kind, routing});
    return cases;
}

void CheckAgainstTheReference(int16_t routing, double crestRise = 0.0)
{
    for (const Case& c : AllCases(routing)) {
        const std::string what = Name(c);
        SCOPED_TRACE(what);
        fixture::TempFolder folder;
        Model m;
        BuildPond(m, folder, c.sheet, c.kind, c.routing, crestRise);
        const std::vector<std::string> told = Calculate(m);
        ASSERT_TRUE(told.empty()) << testing::PrintToString(told);
        const Outcome o = Examine(m);
        const ref::ModelPond described = ref::FromModel(m, kStage, kPond, kCase);
        ASSERT_TRUE(described.refused.empty()) << described.refused;
        const ref::RoutingResult r = ref::Route(described.pond, described.forcing);
        std::printf("[ measure  ] %s: H %.4f m (reference %.4f), Qo %.4f m3/s (reference %.4f), misfit %.2f m3 of %.0f, "
                    "%d steps held, spillway off the excess by %.4f m3/s\n",
                    what.c_str(), o.hMax, r.peakLevel, o.qoMax, r.peakOutflow, o.misfit, o.inflow, o.heldSteps, o.worstHeldSpill);
        const double levelTolerance = routing == kRoutingDirect ? kDirectLevelTolerance : kTableLevelTolerance;
        EXPECT_NEAR(o.hMax, r.peakLevel, levelTolerance) << "peak level";
        EXPECT_NEAR(o.qoMax, r.peakOutflow, kPeakFlowTolerance * r.peakOutflow) << "peak outflow";
        EXPECT_LE(std::abs(o.misfit), kBalanceTolerance * o.inflow) << "in - out - stored over every step";
        EXPECT_GT(o.heldSteps, 0) << "the flood holds the pond at its crest";
        EXPECT_LE(o.worstHeldSpill, kColumnRounding) << "the spillway passes what the held pond cannot hold";
    }
}

// The reference's pond on straight lines holds the storage of the program's level table at its
// rows and between them, where the sloping walls hold up to 25 m3 less.
TEST(SpillwaySheets, TheReferenceOnStraightLinesHoldsTheTablesStorage)
{
    constexpr double kStorageRounding = 0.001;  // m3: the level table's volumes to the litre
    constexpr double kSlopedShortfall = 25.0;   // m3: 200 m2/m x (1 m)^2 / 8 at the middle of 12..13 m
    fixture::TempFolder folder;
    Model m;
    BuildPond(m, folder, kGuidelineSheet, kOutletRectWeir, kRoutingTable);
    ASSERT_TRUE(Calculate(m).empty());
    const ref::ModelPond described = ref::FromModel(m, kStage, kPond, kCase);
    ASSERT_TRUE(described.refused.empty()) << described.refused;
    const ref::PondDescription straight = described.pond.WithStorageOnStraightLines();
    const int rows = m.LevelTableRowCount(kStage, kPond);
    ASSERT_GE(rows, 4);
    for (int r = 2; r <= rows; ++r) {
        const double h0 = m.HvPitchH(kStage, kPond, r - 1), h1 = m.HvPitchH(kStage, kPond, r);
        const double v0 = m.HvPitchV(kStage, kPond, r - 1), v1 = m.HvPitchV(kStage, kPond, r);
        for (const double share : {0.0, 0.25, 0.5, 1.0})
            EXPECT_NEAR(ref::StorageAt(straight, h0 + (h1 - h0) * share), v0 + (v1 - v0) * share, kStorageRounding)
                << "rows " << r - 1 << ".." << r << " at " << share;
    }
    EXPECT_NEAR(ref::StorageAt(straight, 12.5) - ref::StorageAt(described.pond, 12.5), kSlopedShortfall, kStorageRounding);
}

TEST(SpillwaySheets, EveryShapeOnEverySheetPassesTheExcessRoutedDirectly) { CheckAgainstTheReference(kRoutingDirect); }

TEST(SpillwaySheets, EveryShapeOnEverySheetPassesTheExcessThroughTheTable) { CheckAgainstTheReference(kRoutingTable); }

// A crest off the grid of the flows' four decimals: the spillway's sill, rounded with that grid,
// stands 0.03 mm above the crest the pond is held at, and the spillway still passes the excess.
TEST(SpillwaySheets, ACrestOffTheFlowsGridPassesTheExcessRoutedDirectly)
{
    constexpr double kOffGridRise = 0.00007;  // m: 13.00007 m, whose sill rounds up to 13.0001 m
    CheckAgainstTheReference(kRoutingDirect, kOffGridRise);
}

// The pond of the report: the guideline sheet with its spillway entered as a rectangular opening
// routes as the same pond whose spillway is the guideline sheet's rectangular weir, or the simple
// sheet's opening, step for step, and discharges the inflow it is held at.
TEST(SpillwaySheets, TheReportedPondRoutesAsItsRectangularWeir)
{
    auto route = [](int16_t sheet, int16_t kind, Model& m, const fixture::TempFolder& folder) {
        BuildPond(m, folder, sheet, kind, kRoutingDirect);
        return Calculate(m);
    };
    fixture::TempFolder f1, f2, f3;
    Model reported, weir, simple;
    ASSERT_TRUE(route(kGuidelineSheet, kOutletRectOrifice, reported, f1).empty());
    ASSERT_TRUE(route(kGuidelineSheet, kOutletRectWeir, weir, f2).empty());
    ASSERT_TRUE(route(kGuidelineSimpleSheet, kOutletRectOrifice, simple, f3).empty());
    EXPECT_NEAR(reported.CaseQoMax(kStage, kPond, kCase), kItemPeakOutflow, kColumnRounding);
    const int n = reported.OutletFacilityCount(kStage, kPond);
    const int steps = reported.CaseStepCount(kStage, kPond, kCase);
    for (const Model* other : {&weir, &simple}) {
        ASSERT_EQ(other->CaseStepCount(kStage, kPond, kCase), steps);
        int differing = 0;
        for (int k = 1; k <= steps; ++k) {
            bool same = reported.ResLevel(k, kCase) == other->ResLevel(k, kCase) &&
                        reported.ResStorage(k, kCase) == other->ResStorage(k, kCase);
            for (int col = 1; col <= n + 5; ++col)
                same = same && reported.RoutingResultTable(col, k, kCase) == other->RoutingResultTable(col, k, kCase);
            if (!same) ++differing;
        }
        EXPECT_EQ(differing, 0) << "steps that differ";
    }
}

}  // namespace
}  // namespace kelvo
