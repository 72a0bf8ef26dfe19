// The discharges of one direct-routing step at a trial level (InfiltrationRouting): an orifice the
// step evaluates by its weir-orifice rule alone (StepSlot::plainOrifice) leaves every column and
// every work value as the general rules of its sheet leave them, a single facility's total is its
// column rounded again, and the step read once (PrepareStepFrame) points at the same values as the
// table's own accesses.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/routing/miecoef.h"
#include "core/routing/stepdischarge.h"
#include "core/vb/vbmath.h"
#include "tests/routing/pond_fixture.h"
#include "tests/routing/samebits.h"

namespace kelvo {
namespace {

using fixture::SameBits;
using fixture::SameWorkValues;

constexpr int kSteps = 4;
constexpr int kFacilities = 10;  // of the ten-facility pond; slot 11 the spillway

struct Settings {
    const char* name;
    int16_t raise;        // OrificeRaiseRule
    int16_t circle;       // CircularOrificeCalc
    int16_t mie;          // MieFlowFormula
    bool mieCodeSlot1;    // slot 1 (a rectangular orifice) takes the Mie set's coefficient code
    int plainExpected;    // the facilities the step evaluates by the rule alone
};

void BuildPond(Model& m, const Settings& s)
{
    fixture::BuildTenFacilityDirectPond(m, kSteps, 1440.0);
    m.OrificeRaiseRule = s.raise;
    m.CircularOrificeCalc = s.circle;
    m.MieFlowFormula = s.mie;
    if (s.mieCodeSlot1) m.OutletRtC1(1, 1, 1, 1) = kMieCoefCode;
    m.ResStorage(1, 1) = 1.0e4;
    m.RoutingResultTable(kFacilities + 2, 1, 1) = 0.5;
}

TEST(StepDischarge, AnOrificeByItsRuleAloneLeavesWhatTheGeneralRulesLeave)
{
    // the pond's orifices: 1, 7, 9, 10 rectangular, 2 circular, 3 raised (kind 0)
    const Settings cases[] = {
        {"as entered", 0, kCircularAsSquare, 0, false, 6},
        {"after-rain rule: the raised orifice has its own", kOrificeRaiseOn, kCircularAsSquare, 0, false, 5},
        {"circle computed as a circle", 0, kCircularAsCircle, 0, false, 6},
        {"Mie set on an orifice of the code", 0, kCircularAsSquare, kMieFormulaOn, true, 5},
        {"Mie set, no orifice of the code", 0, kCircularAsSquare, kMieFormulaOn, false, 6},
    };
    for (const Settings& s : cases) {
        Model plain, general;
        BuildPond(plain, s);
        BuildPond(general, s);
        const StepCase scPlain = PrepareStepCase(plain);
        StepCase scGeneral = PrepareStepCase(general);
        int plainSlots = 0;
        for (StepSlot& d : scGeneral.slots) {
            plainSlots += d.plainOrifice ? 1 : 0;
            d.plainOrifice = false;
        }
        EXPECT_EQ(plainSlots, s.plainExpected) << s.name;
        const StepFrame frPlain = PrepareStepFrame(plain, scPlain, 2);
        const StepFrame frGeneral = PrepareStepFrame(general, scGeneral, 2);
        // below facility 1 to above the HWL, through every sill and limit
        for (double level = 9.9; level < 14.6; level += 0.0137) {
            *frPlain.level = level;
            *frGeneral.level = level;
            InfiltrationRouting(plain, scPlain, frPlain);
            InfiltrationRouting(general, scGeneral, frGeneral);
            for (int c = 1; c <= kFacilities + 5; ++c) {
                ASSERT_TRUE(SameBits(plain.RoutingResultTable(c, 2, 1), general.RoutingResultTable(c, 2, 1)))
                    << s.name << " level " << level << " column " << c;
            }
            ASSERT_TRUE(SameWorkValues(plain, general)) << s.name << " level " << level;
        }
    }
}

TEST(StepDischarge, OneFacilitysTotalIsItsColumnRoundedAgain)
{
    // one orifice below the spillway at the HWL: column n+2 is column 1 rounded with RoundFactor4,
    // whichever of the two rounds finer
    struct Factors {
        float flow;   // FlowRoundFactor
        float total;  // RoundFactor4
    };
    const Factors cases[] = {{1000.0f, 1000.0f}, {10000.0f, 1000.0f}, {1000.0f, 100.0f}, {1000.0f, 10000.0f}};
    for (const Factors& f : cases) {
        Model m;
        BuildPond(m, {"as entered", 0, kCircularAsSquare, 0, false, 0});
        m.OutletFacilityCount(1, 1) = 1;
        fixture::SetRoutingSlot(m, 2, kOutletRectOrifice, 14.0, 10.0f, 1.0f, 0.6, 1.8f);  // the spillway
        m.FlowRoundFactor = f.flow;
        m.RoundFactor4 = f.total;
        const StepCase sc = PrepareStepCase(m);
        const StepFrame fr = PrepareStepFrame(m, sc, 2);
        for (double level = 9.9; level < 14.0; level += 0.0137) {
            *fr.level = level;
            InfiltrationRouting(m, sc, fr);
            const double expected = Round5(m.RoutingResultTable(1, 2, 1), m.RoundFactor4);
            ASSERT_TRUE(SameBits(m.RoutingResultTable(3, 2, 1), expected))
                << f.flow << "/" << f.total << " level " << level << ": " << m.RoutingResultTable(3, 2, 1);
        }
    }
}

TEST(StepDischarge, TheStepReadOnceIsTheTablesOwn)
{
    Model m;
    BuildPond(m, {"as entered", 0, kCircularAsSquare, 0, false, 0});
    for (int i = 1; i <= kSteps; ++i) {
        m.ResLevel(i, 1) = 10.0 + i;
        m.ResStorage(i, 1) = 100.0 * i;
    }
    const StepCase sc = PrepareStepCase(m);
    for (int i : {2, kSteps}) {
        const StepFrame fr = PrepareStepFrame(m, sc, i);
        EXPECT_EQ(fr.col, &m.RoutingResultTable(1, i, 1)) << i;
        EXPECT_EQ(fr.colPrev, &m.RoutingResultTable(1, i - 1, 1)) << i;
        EXPECT_EQ(fr.level, &m.ResLevel(i, 1)) << i;
        EXPECT_EQ(fr.storage, &m.ResStorage(i, 1)) << i;
        EXPECT_EQ(fr.levelPrev, m.ResLevel(i - 1, 1)) << i;
        EXPECT_EQ(fr.vPrev, m.ResStorage(i - 1, 1)) << i;
    }
}

// The frame of a step followed from the step before's is the one read afresh, field for field,
// before and after the rain (the after-rain rule on) and with a peak cut taking part of each inflow;
// beyond the tables' last step it is refused as a fresh read refuses it.
TEST(StepDischarge, TheFrameFollowedFromTheStepBeforeIsTheOneReadAfresh)
{
    Model m;
    BuildPond(m, {"after-rain rule", kOrificeRaiseOn, kCircularAsSquare, 0, false, 0});
    m.PeakCutMethod(1, 1) = kPeakCutKumamoto;
    m.PeakCutStd = kPeakCutKumamoto;
    m.AllowableQc(1, 1) = 0.25f;
    m.RoutingResultStep = 1.0f;
    m.RainDurationMin = 1.5f;  // steps 3 and after begin after the rain
    for (int i = 1; i <= kSteps; ++i) {
        m.ResLevel(i, 1) = 10.0 + 0.5 * i;
        m.ResStorage(i, 1) = 1000.0 / i;
        m.PondInflowSeries(1, 1, i) = 0.2 * i;
        m.RoutingResultTable(kFacilities + 2, i, 1) = 0.05 * i;
    }
    const StepCase sc = PrepareStepCase(m);
    ASSERT_TRUE(sc.peakCut && sc.raise);
    for (int i = 3; i <= kSteps; ++i) {
        SCOPED_TRACE(i);
        const StepFrame fresh = PrepareStepFrame(m, sc, i);
        StepFrame next = PrepareStepFrame(m, sc, i - 1);
        AdvanceStepFrame(m, sc, next, PeakCutInflow(sc, m.PondInflowSeries(1, 1, i)));
        EXPECT_EQ(next.i, fresh.i);
        EXPECT_TRUE(SameBits(next.ip, fresh.ip));
        EXPECT_TRUE(SameBits(next.ic, fresh.ic));
        EXPECT_TRUE(SameBits(next.rv, fresh.rv));
        EXPECT_TRUE(SameBits(next.vPrev, fresh.vPrev));
        EXPECT_TRUE(SameBits(next.levelPrev, fresh.levelPrev));
        EXPECT_TRUE(SameBits(next.allowedOutflow, fresh.allowedOutflow));
        EXPECT_EQ(next.afterRain, fresh.afterRain);
        EXPECT_EQ(next.col, fresh.col);
        EXPECT_EQ(next.colPrev, fresh.colPrev);
        EXPECT_EQ(next.level, fresh.level);
        EXPECT_EQ(next.storage, fresh.storage);
    }
    EXPECT_FALSE(PrepareStepFrame(m, sc, 2).afterRain);
    EXPECT_TRUE(PrepareStepFrame(m, sc, kSteps).afterRain);
    StepFrame last = PrepareStepFrame(m, sc, kSteps);
    EXPECT_THROW(PrepareStepFrame(m, sc, kSteps + 1), VbSubscriptError);
    EXPECT_THROW(AdvanceStepFrame(m, sc, last, 0.0), VbSubscriptError);
    EXPECT_EQ(last.i, kSteps);  // left as it was
}

}  // namespace
}  // namespace kelvo
