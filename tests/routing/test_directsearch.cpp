// The bracketing level search of the direct routing against the digit-by-digit search it replaces:
// over many generated ponds (every simple-sheet facility kind and the guideline's weirs, raised
// orifices, pumps that stop, tables with flat rows, levels below 0, ponds filled past the HWL and
// emptied, steps of 0.1 to 5 min) both searches leave every routed value, every column of the
// result table and every work value bit for bit the same. Ponds whose rules may fall with the
// level (negative slopes, the Mie set, circles computed strip by strip) are among them, and must
// take the digit-by-digit search. On the same ponds, an evaluation of a step that takes the
// facilities' columns of a level evaluated before (StepLevelMemo) leaves every column and every work
// value as the evaluation of the formulas does.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/routing/directrouting.h"
#include "core/routing/directsearch.h"
#include "core/routing/miecoef.h"
#include "core/routing/stepdischarge.h"
#include "core/seams/progresssink.h"
#include "tests/routing/dice.h"
#include "tests/routing/pond_fixture.h"
#include "tests/routing/samebits.h"

namespace kelvo {
namespace {

using fixture::SameBits;
using fixture::SameWorkValues;

constexpr int kSteps = 700;
constexpr int kPonds = 240;  // ponds routed by every run

using fixture::Dice;  // the same ponds on every machine

struct PondShape {
    bool mayFall = false;  // a rule that may fall with the level was put in on purpose
};

// Pond `seed`: a refined table, 1..10 facilities and the spillway, a storm or two.
PondShape BuildPond(Model& m, uint64_t seed)
{
    Dice dice(seed);
    PondShape shape;
    const float dt = std::array<float, 4>{0.1f, 0.5f, 1.0f, 5.0f}[static_cast<std::size_t>(dice.whole(0, 3))];
    fixture::SizeOnePond(m);
    fixture::SetEndlessRun(m, dt, kSteps);
    fixture::SetSingleTankDesign(m);
    m.SectionCaseCount(1, 1) = 1;
    m.PondCircumference(1, 1) = dice.real(50.0, 800.0);
    m.GuidelineInfiltration = dice.chance(0.25) ? kGuidelineSheet : kGuidelineSimpleSheet;
    const bool guideline = m.GuidelineInfiltration == kGuidelineSheet;
    m.OrificeRaiseRule = dice.chance(0.3) ? kOrificeRaiseOn : 0;
    m.MieFlowFormula = 0;
    m.CircularOrificeCalc = kCircularAsSquare;
    m.FlowRoundFactor = dice.chance(0.5) ? 10000.0f : 1000.0f;
    m.RoundFactor4 = m.FlowRoundFactor;

    // the refined table: rows every 0.05..0.5 m from a bottom between -5 and 120 m
    const double bottom = std::round(dice.real(-5.0, 120.0) * 100.0) / 100.0;
    const double pitch = std::array<double, 4>{0.05, 0.1, 0.25, 0.5}[static_cast<std::size_t>(dice.whole(0, 3))];
    const int rows = dice.whole(12, 80);
    std::vector<fixture::Row> table;
    double area = dice.real(500.0, 20000.0);
    for (int k = 1; k <= rows; ++k) {
        const double h = bottom + pitch * (k - 1);
        double a = area;
        if (k > 1 && dice.chance(0.03)) a = 0.0;  // a row of no area: a flat volume
        const double v = k == 1 ? 0.0 : table.back().v + pitch * (a + table.back().a) / 2.0;
        table.push_back({h, a, v});
        area *= dice.real(0.98, 1.15);
    }
    fixture::FillRefinedTable(m, table);
    const int hwlRow = dice.whole(rows / 2, rows);
    const double hwl = table[static_cast<std::size_t>(hwlRow - 1)].h;
    m.HvUsedRowCountBase(1, 1) = 1;
    m.HvUsedH(1, 1, 1) = hwl;
    m.PondHWL(1, 1) = hwl;

    // facilities from the bottom up to the HWL
    const int n = dice.whole(1, 10);
    m.OutletFacilityCount(1, 1) = static_cast<int16_t>(n);
    const std::vector<int16_t> kinds = guideline
        ? std::vector<int16_t>{kOutletRaisedOrifice, kOutletRectOrifice, kOutletCircOrifice, kOutletConstInfil, kOutletPump,
                               kOutletTrapWeir, kOutletRectWeir}
        : std::vector<int16_t>{kOutletRaisedOrifice, kOutletRectOrifice, kOutletCircOrifice, kOutletConstInfil, kOutletPump,
                               kOutletTrench, kOutletBottom, kOutletTrapWeir};
    double level = bottom;
    for (int f = 1; f <= n; ++f) {
        const int16_t kind = kinds[static_cast<std::size_t>(dice.whole(0, static_cast<int>(kinds.size()) - 1))];
        const float bl = static_cast<float>(dice.real(0.05, 2.5));
        float dl = static_cast<float>(dice.real(0.05, 1.5));
        double c1 = dice.real(0.5, 0.9);
        float c2 = static_cast<float>(dice.real(1.4, 2.0));
        float m2 = static_cast<float>(dice.real(0.0, 1.0));
        float lenN = 0.0f;
        if (kind == kOutletConstInfil || kind == kOutletPump) {
            c1 = dice.real(0.0, 0.2);
            c2 = static_cast<float>(dice.real(0.0, 0.05));
            dl = static_cast<float>(level + dice.real(0.0, 4.0));  // the level up to which the rate grows / a pump stops
        } else if (kind == kOutletTrench) {
            c1 = dice.real(0.0, 0.002);
            c2 = static_cast<float>(dice.real(0.0, 0.01));
            lenN = static_cast<float>(dice.real(0.0, 80.0));
        }
        if (dice.chance(0.04)) {
            c2 = -c2;  // a negative slope: the rule falls with the level
            shape.mayFall = true;
        }
        fixture::SetRoutingSlot(m, f, kind, level, bl, dl, c1, c2);
        m.OutletRtM2(1, 1, f, 1) = m2;
        m.OutletRtLenN(1, 1, f, 1) = lenN;
        if (f < n) level += dice.chance(0.2) ? 0.0 : std::round(dice.real(0.0, (hwl - bottom) / n) * 1000.0) / 1000.0;
    }
    const int16_t spillKind = guideline ? kOutletRectWeir : (dice.chance(0.7) ? kOutletRectOrifice : kOutletTrapWeir);
    const double spillLevel = dice.chance(0.8) ? hwl : hwl - 0.5 * pitch;
    fixture::SetRoutingSlot(m, n + 1, spillKind, spillLevel, static_cast<float>(dice.real(2.0, 20.0)), 1.0f, 0.6,
                            static_cast<float>(dice.real(1.6, 2.0)));
    m.OutletRtM2(1, 1, n + 1, 1) = static_cast<float>(dice.real(0.0, 0.5));
    if (dice.chance(0.05)) {
        m.MieFlowFormula = kMieFormulaOn;
        m.OutletRtC1(1, 1, 1, 1) = kMieCoefCode;
        shape.mayFall = true;
    }
    if (dice.chance(0.05)) {
        m.CircularOrificeCalc = kCircularAsCircle;
        m.OutletRtShape(1, 1, 1, 1) = kOutletCircOrifice;
        shape.mayFall = true;
    }

    fixture::SizeResultTables(m, n + 6, kSteps, 1);
    m.HqVolume.redim({1, 1});
    m.PondStepCount(1, 1) = kSteps;
    m.PondInflowSeries.growLast(kSteps);
    m.PondSummarySeries.growLast(kSteps);
    // a base flow and one or two storms, some of them enough to fill the pond past its HWL
    const double vHwl = table[static_cast<std::size_t>(hwlRow - 1)].v;
    const double seconds = kSteps * dt * 60.0;
    const double peak = dice.real(0.1, 3.0) * vHwl / seconds * 4.0 + dice.real(0.0, 0.5);
    const double base = dice.chance(0.5) ? 0.0 : dice.real(0.0, 0.3);
    const int storms = dice.whole(1, 2);
    for (int i = 1; i <= kSteps; ++i) {
        double q = base;
        for (int s = 0; s < storms; ++s) {
            const double x = (i - 1.0) / kSteps * storms - s;
            if (x > 0.0 && x < 0.5) q += peak * std::sin(6.283185307179586 * x) * std::sin(6.283185307179586 * x);
        }
        m.PondInflowSeries(1, 1, i) = q;
    }
    return shape;
}

// The first value in which the two routed models differ, or "".
std::string FirstDifference(const Model& a, const Model& b, int columns)
{
    for (int i = 1; i <= kSteps; ++i) {
        if (!SameBits(a.ResLevel(i, 1), b.ResLevel(i, 1))) return "ResLevel step " + std::to_string(i);
        if (!SameBits(a.ResStorage(i, 1), b.ResStorage(i, 1))) return "ResStorage step " + std::to_string(i);
        if (!SameBits(a.ResArea(i, 1), b.ResArea(i, 1))) return "ResArea step " + std::to_string(i);
        for (int c = 1; c <= columns; ++c) {
            if (!SameBits(a.RoutingResultTable(c, i, 1), b.RoutingResultTable(c, i, 1))) {
                return "RoutingResultTable column " + std::to_string(c) + " step " + std::to_string(i);
            }
        }
        for (int k = 1; k <= 3; ++k) {
            if (!SameBits(a.PondSummarySeries(1, 1, k, i), b.PondSummarySeries(1, 1, k, i))) {
                return "PondSummarySeries step " + std::to_string(i);
            }
        }
    }
    if (!SameBits(a.CaseHMax(1, 1, 1), b.CaseHMax(1, 1, 1)) || !SameBits(a.CaseVMax(1, 1, 1), b.CaseVMax(1, 1, 1)) ||
        !SameBits(a.CaseQoMax(1, 1, 1), b.CaseQoMax(1, 1, 1)) || !SameBits(a.CaseQsMax(1, 1, 1), b.CaseQsMax(1, 1, 1))) {
        return "case maxima";
    }
    if (!SameBits(a.RtLevel, b.RtLevel) || !SameBits(a.FacilityQ, b.FacilityQ) || !SameBits(a.RtFlowRegime, b.RtFlowRegime) ||
        !SameBits(a.RtSillOffset, b.RtSillOffset) || a.LoopI != b.LoopI || a.PondFullFlag != b.PondFullFlag ||
        a.RoutedStepCount != b.RoutedStepCount) {
        return "work values";
    }
    return "";
}

// Whether the bracketing search may be used in the pond at all.
bool Bracketable(uint64_t seed)
{
    Model m;
    BuildPond(m, seed);
    DirectRun run;
    DirectResetCase(m, run);
    DirectInitialState(m, run);
    DirectTableRows(m, run);
    DirectCaseSetup(m, run);
    return run.pieces.usable;
}

TEST(DirectSearch, BracketingFindsTheLevelsOfTheDigitByDigitSearch)
{
    NullProgress progress;
    // KELVO_SEARCH_PONDS routes more ponds (a longer search for a difference; not for every run)
    const char* more = std::getenv("KELVO_SEARCH_PONDS");
    const int ponds = more != nullptr && std::atoi(more) > kPonds ? std::atoi(more) : kPonds;
    // Beyond the first ponds, ponds that once caught a search out: 2310 holds its outflow constant
    // over a metre, where the level its storage reaches lies a hair below a trial of the last digit.
    std::vector<uint64_t> seeds;
    for (uint64_t seed = 1; seed <= static_cast<uint64_t>(ponds); ++seed) seeds.push_back(seed);
    for (uint64_t seed : {2310u}) {
        if (seed > static_cast<uint64_t>(ponds)) seeds.push_back(seed);
    }
    int bracketable = 0, falling = 0;
    for (uint64_t seed : seeds) {
        Model bracketed, reference;
        const PondShape shape = BuildPond(bracketed, seed);
        BuildPond(reference, seed);
        DirectRouting1(bracketed, progress, DirectSearch::Bracketing);
        DirectRouting1(reference, progress, DirectSearch::DigitByDigit);
        EXPECT_EQ(FirstDifference(bracketed, reference, reference.OutletFacilityCount(1, 1) + 5), "") << "pond " << seed;
        const bool usable = Bracketable(seed);
        if (shape.mayFall) {
            EXPECT_FALSE(usable) << "pond " << seed << " has a rule that may fall with the level";
            ++falling;
        }
        if (usable) ++bracketable;
    }
    // the ponds exercise both searches
    EXPECT_GT(bracketable, ponds / 2);
    EXPECT_GT(falling, 5);
}

// The bracketing search is taken only where the conversion of a storage to a level never falls as
// the storage rises: not where a storage can lie on a flat first row (it then takes the level of
// the step before).
TEST(DirectSearch, TakenOnlyWhereTheLevelOfAStorageNeverFalls)
{
    struct Case {
        std::vector<double> volumes;  // rows 1..3 of the refined table (m3)
        bool usable;
    };
    const std::vector<Case> cases = {
        {{0.0, 50.0, 120.0}, true},
        {{0.0, 0.0, 120.0}, true},     // a flat first row at 0 holds no storage
        {{0.0, 50.0, 50.0}, true},     // a flat row after the first holds none either
        {{20.0, 20.0, 120.0}, false},  // storages below 20 m3 lie on the flat first row
    };
    for (const Case& c : cases) {
        DirectRun run;
        run.rows = static_cast<int>(c.volumes.size());
        run.tableH = {0.0, 10.0, 11.0, 12.0};
        run.tableA = {0.0, 50.0, 70.0, 70.0};
        run.tableV = {0.0};
        run.tableV.insert(run.tableV.end(), c.volumes.begin(), c.volumes.end());
        StepCase sc;
        sc.dt = 1.0;
        sc.hwl = 12.0;
        sc.slots.resize(2);  // the spillway alone
        sc.slots[1].kind = kOutletRectWeir;
        sc.slots[1].level = 11.5;
        EXPECT_EQ(DirectCasePieces(run, sc).usable, c.usable) << c.volumes[0] << " " << c.volumes[1];
    }
}

// --- the facilities' columns at levels evaluated before -------------------------------------

// A routed pond set up for evaluating its steps one by one.
struct SetUpPond {
    Model m;
    DirectRun run;
    explicit SetUpPond(uint64_t seed)
    {
        BuildPond(m, seed);
        DirectResetCase(m, run);
        DirectInitialState(m, run);
        DirectTableRows(m, run);
        DirectCaseSetup(m, run);
    }
};

TEST(StepLevelMemo, ALevelEvaluatedAgainLeavesWhatItsFormulasLeave)
{
    // Two copies of each pond evaluate the same trials in the same order, one by the formulas, one
    // with its run's memo: levels drawn again and again from a few (the facilities' levels and
    // limits among them, below facility 1 and above the spillway), in two steps whose storage
    // before differs (a nearly empty pond cuts its facilities' outflow, a full one does not), so
    // that a level comes back after others have changed the work values, in the other step, or
    // after the pond was held full. Where the memo takes anything the level does not settle
    // (a work value the level's facilities never write, a cut column, the totals above the
    // spillway), the copies part.
    constexpr int kMemoPonds = 120;
    constexpr int kTrials = 300;
    int active = 0, repeated = 0;
    for (uint64_t seed = 1; seed <= kMemoPonds; ++seed) {
        SetUpPond formulas(seed), memo(seed);
        const StepCase& sc = formulas.run.stepCase;
        const int n = sc.n;
        if (!memo.run.levelMemo.active()) continue;
        ++active;
        Dice dice(seed * 7919);
        std::vector<double> levels = {sc.L1 - 0.5, sc.hwl + 0.3};
        for (int f = 1; f <= n + 1; ++f) {
            const StepSlot& d = sc.slots[static_cast<std::size_t>(f)];
            for (double x : {d.level, sc.L1 + d.wl, sc.L1 + d.ol, sc.L1 + d.top}) levels.push_back(x);
        }
        while (levels.size() < 24) levels.push_back(dice.real(sc.L1 - 0.2, sc.hwl + 0.5));
        // steps 2 and 3: nearly empty before, and well filled, each with its own inflows
        for (Model* m : {&formulas.m, &memo.m}) {
            m->ResStorage(1, 1) = 0.5;
            m->ResStorage(2, 1) = 2.0e5;
            m->RoutingResultTable(n + 2, 1, 1) = 0.01;
            m->RoutingResultTable(n + 2, 2, 1) = 3.0;
        }
        const std::array<StepFrame, 2> framesA = {PrepareStepFrame(formulas.m, sc, 2), PrepareStepFrame(formulas.m, sc, 3)};
        const std::array<StepFrame, 2> framesB = {PrepareStepFrame(memo.m, memo.run.stepCase, 2),
                                                  PrepareStepFrame(memo.m, memo.run.stepCase, 3)};
        std::vector<int> drawn(levels.size(), 0);
        for (int t = 0; t < kTrials; ++t) {
            const auto k = static_cast<std::size_t>(dice.whole(0, static_cast<int>(levels.size()) - 1));
            if (drawn[k]++ > 0) ++repeated;
            const auto step = static_cast<std::size_t>(dice.whole(0, 1));
            const int16_t full = dice.chance(0.2) ? kFlagOn : 0;
            formulas.m.PondFullFlag = full;
            memo.m.PondFullFlag = full;
            *framesA[step].level = levels[k];
            *framesB[step].level = levels[k];
            InfiltrationRouting(formulas.m, sc, framesA[step]);
            InfiltrationRouting(memo.m, memo.run.stepCase, framesB[step], memo.run.levelMemo);
            const int i = static_cast<int>(step) + 2;
            for (int c = 1; c <= n + 5; ++c) {
                ASSERT_TRUE(SameBits(formulas.m.RoutingResultTable(c, i, 1), memo.m.RoutingResultTable(c, i, 1)))
                    << "pond " << seed << " trial " << t << " level " << levels[k] << " column " << c;
            }
            ASSERT_TRUE(SameWorkValues(formulas.m, memo.m)) << "pond " << seed << " trial " << t << " level " << levels[k];
        }
    }
    // most ponds take the memo, and their levels come back often
    EXPECT_GT(active, kMemoPonds / 2);
    EXPECT_GT(repeated, active * kTrials / 2);
}

TEST(StepLevelMemo, HoldsNothingWhereARuleReadsMoreThanTheLevel)
{
    SetUpPond pond(3);
    ASSERT_TRUE(pond.run.levelMemo.active());
    struct Case {
        const char* name;
        void (*change)(StepCase&);
    };
    const Case cases[] = {
        {"the river acting on the outlets", [](StepCase& sc) { sc.river = true; }},
        // a guideline weir among the facilities takes the full-pond rule, which reads the columns before it
        {"a rule reading the columns before it", [](StepCase& sc) { sc.slotsReadColumns = true; }},
        {"the guideline's infiltration curves",
         [](StepCase& sc) {
             sc.guideline = true;
             sc.slots[1].kind = kOutletTrench;
         }},
    };
    for (const Case& c : cases) {
        StepCase sc = pond.run.stepCase;
        c.change(sc);
        EXPECT_FALSE(StepLevelMemo(sc, kSteps).active()) << c.name;
    }
}

}  // namespace
}  // namespace kelvo
