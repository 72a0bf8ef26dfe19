// The river basin's rainfall in the pond's rainfall calculations: the merge of its two formulas
// through FormulaSynthesis, the 24-hour rainfall check and the sign scan with its conditions, which
// formulas count as entered, and a calculation with side-by-side river formulas whose formula 3 is 0.
#include "core/calc/riverrainformula.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/model/modelalloc.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

using Kind = ScriptedPrompt::Kind;

// One pond (1, 1) with the river tables sized.
void RiverPond(Model& m)
{
    // The switch goes on before the fixture builds the pond, and the river entries are written
    // after it. The calculation test at the end keeps the same order around its own sizing call.
    m.RiverConditions = kRiverConditionsOn;
    fixture::OneStageOfPonds(m, 1);
    m.FormulaForm = kFormulaFormGeneral;
    m.CoefBRoundFactor = 1000;
    // Durations enter the river formulas divided by this factor: 1 keeps them in minutes, while
    // the 60 used by the daily rainfall test turns 1440 into 24.
    m.RiverTiUnitFactor(1, 1) = 1;
}

// Writes formulas 1 and 2 only. Formula 3, the adopted one, is left as it was, so a test that
// depends on it has to set it through SetRiverAdoptedFormula.
void SetRiverFormulas(Model& m, RainFormula f1, RainFormula f2)
{
    m.RiverFormulaA1(1, 1) = f1.a;
    m.RiverFormulaB1(1, 1) = f1.b;
    m.RiverFormulaN1(1, 1) = f1.n;
    m.RiverFormulaM1(1, 1) = f1.m;
    m.RiverFormulaA2(1, 1) = f2.a;
    m.RiverFormulaB2(1, 1) = f2.b;
    m.RiverFormulaN2(1, 1) = f2.n;
    m.RiverFormulaM2(1, 1) = f2.m;
}

TEST(RiverMerge, TheSpanOfTheRiversDurationSetsTheSampling)
{
    struct Row {
        int16_t mode;
        float hours;
        int32_t span, step, count;
    };
    // The count is span / step + 1, since both ends are sampled: 1440 / 5 + 1 = 289, 2880 / 10 + 1
    // = 289, 4320 / 20 + 1 = 217, 7200 / 20 + 1 = 361. In the first row the 24-hour mode outranks
    // the 48 hours entered, so the span stays 1440.
    const Row rows[] = {
        {kDurationMode24h, 48, 1440, 5, 289},  {kDurationModeOwn, 24, 1440, 5, 289},
        {kDurationModeOwn, 48, 2880, 10, 289}, {kDurationModeOwn, 72, 4320, 20, 217},
        {kDurationModeOwn, 120, 7200, 20, 361},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hours);
        Model m;
        RiverPond(m);
        m.RiverDurationMode(1, 1) = r.mode;
        m.RiverRainHours(1, 1) = r.hours;
        // 180 lies inside even the shortest span of the table, so no row is refused for its
        // junction.
        m.RiverFormulaJunction(1, 1) = 180;
        SetRiverFormulas(m, {1000, 10, 3, 4}, {2000, 20, 4, 5});
        const SynthesisInputs in = RiverSynthesisInputs(m, 1, 1);
        EXPECT_EQ(in.rainMinutes, r.span);
        const SynthesisResult s = FormulaSynthesis(in);
        ASSERT_TRUE(s.ok) << s.message;
        EXPECT_EQ(s.sampling.step, r.step);
        EXPECT_EQ(s.sampling.count, r.count);
    }
}

// Formula 1 holds for the samples up to R (36 samples of 5 min at R = 180), formula 2 beyond: R
// between two samples changes nothing, R on the next sample does.
TEST(RiverMerge, FormulaOneCoversTheSamplesUpToR)
{
    // A lambda that returns a value cannot use ASSERT_TRUE, which returns without one; a failed
    // merge is therefore recorded and the formula handed back all the same.
    auto merged = [](int16_t r) {
        Model m;
        RiverPond(m);
        m.RiverDurationMode(1, 1) = kDurationModeOwn;
        m.RiverRainHours(1, 1) = 24;
        m.RiverFormulaJunction(1, 1) = r;
        SetRiverFormulas(m, {1000, 10, 3, 4}, {2000, 20, 4, 5});
        const SynthesisResult s = FormulaSynthesis(RiverSynthesisInputs(m, 1, 1));
        EXPECT_TRUE(s.ok) << s.message;
        return s.formula;
    };
    // With a step of 5 min, 184 / 5 = 36.8 still leaves 36 samples to formula 1, 185 makes it 37
    // and 179 only 35.
    const RainFormula at180 = merged(180), at184 = merged(184), at185 = merged(185), at179 = merged(179);
    // Exact equality holds because both junctions split the samples identically, so the same
    // numbers go through the same fit.
    EXPECT_EQ(at180.a, at184.a);
    EXPECT_EQ(at180.b, at184.b);
    EXPECT_NE(at180.a, at185.a);
    EXPECT_NE(at180.a, at179.a);
}

TEST(RiverMerge, RAtTheEndOfTheSpanMergesTheMeanOfBothFormulas)
{
    Model m;
    RiverPond(m);
    m.RiverDurationMode(1, 1) = kDurationModeOwn;
    m.RiverRainHours(1, 1) = 24;
    // 24 h × 60 = 1440, the largest junction still accepted here; 1441 is refused in the next
    // test.
    m.RiverFormulaJunction(1, 1) = 1440;
    // Same b and exponent: the mean is exactly 1500 / (ti + 10).
    SetRiverFormulas(m, {1000, 10, 1, 1}, {2000, 10, 1, 1});
    const SynthesisResult s = FormulaSynthesis(RiverSynthesisInputs(m, 1, 1));
    ASSERT_TRUE(s.ok) << s.message;
    EXPECT_DOUBLE_EQ(s.formula.a, 1500);
    EXPECT_DOUBLE_EQ(s.formula.b, 10);
    EXPECT_EQ(s.formula.n, 1);
    EXPECT_EQ(s.formula.m, 1);
    // The mean curve already has the form being fitted, so this candidate leaves nothing but
    // rounding error.
    EXPECT_NEAR(s.candidates[0].rms, 0, 1e-9);
}

TEST(RiverMerge, RBeyondTheSpanAndOtherFormsAreRefused)
{
    Model m;
    RiverPond(m);
    m.RiverDurationMode(1, 1) = kDurationModeOwn;
    m.RiverRainHours(1, 1) = 24;
    SetRiverFormulas(m, {1000, 10, 3, 4}, {2000, 20, 4, 5});
    // One minute past the span of 24 × 60 = 1440.
    m.RiverFormulaJunction(1, 1) = 1441;
    SynthesisResult s = FormulaSynthesis(RiverSynthesisInputs(m, 1, 1));
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.message, "Rは､1440より小さな値を入力");
    // The junction goes back to a valid value first, so that the second refusal can only come from
    // the formula form.
    m.RiverFormulaJunction(1, 1) = 180;
    m.FormulaForm = kFormulaFormNagano;
    s = FormulaSynthesis(RiverSynthesisInputs(m, 1, 1));
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.message, kSynthFormRefusedMessage);
}

TEST(RiverChecks, TheDailyRainfallOfFormulaOneAgainstR48InTheFormulasUnit)
{
    struct Row {
        float factor;
        const char* message;
    };
    // With factor 1, 1440^(3/4) = 233.8 and 5000 / (233.8 + 40) × 24 = 438. With factor 60 the
    // duration is 24, 24^(3/4) = 10.84 and 5000 / (10.84 + 40) × 24 = 2360. Both exceed the 400
    // entered for 48 hours, so both rows fail the same check; the message prints 1440 in either
    // unit.
    const Row rows[] = {{1, "48時間雨量＞24時間雨量:R24={a/(1440^(n/m)+b)}*24=438"},
                        {60, "48時間雨量＞24時間雨量:R24={a/(1440^(n/m)+b)}*24=2360"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.factor);
        Model m;
        RiverPond(m);
        m.RiverHyetoShape(1, 1) = kHyetoShapeFront;
        m.RiverRainHours(1, 1) = 48;
        m.RiverDurationMode(1, 1) = kDurationMode24h;
        m.RiverRain48(1, 1) = 400;
        // A return period is entered so that the missing-period refusal, check 4 in the next test,
        // cannot be what is reported.
        m.RiverReturnPeriod(1, 1) = 50;
        m.RiverFormulaCount(1, 1) = 1;
        m.RiverTiUnitFactor(1, 1) = r.factor;
        SetRiverFormulas(m, {5000, 40, 3, 4}, {});
        const RainCheckResult c = CheckRainConditions(RiverRainConditions(m, 1, 1));
        EXPECT_FALSE(c.ok);
        EXPECT_EQ(c.failed, 3);
        EXPECT_EQ(c.message, r.message);
        EXPECT_EQ(c.focus, RainCheckFocus::Rain48);
    }
}

// Every check applies whatever the river basin's area (none entered yet).
TEST(RiverChecks, TheChecksHoldWithoutABasinArea)
{
    Model m;
    RiverPond(m);
    m.RiverHyetoShape(1, 1) = kHyetoShapeFront;
    m.RiverRainHours(1, 1) = 12;
    m.RiverDurationMode(1, 1) = kDurationModeOwn;
    m.RiverFormulaCount(1, 1) = 1;
    // The return period was never set. Getting check 4 rather than 3 also shows that the 48-hour
    // comparison does not stop a 12-hour rainfall.
    const RainCheckResult c = CheckRainConditions(RiverRainConditions(m, 1, 1));
    EXPECT_EQ(c.failed, 4);
    EXPECT_EQ(c.message, kNoReturnPeriodMessage);
}

TEST(RiverChecks, TheScanStepsByThePondsArrivalTimeOrDeltaT)
{
    Model m;
    RiverPond(m);
    // Without an arrival time for the pond the scan falls back on DeltaT, 10 min.
    m.ArrivalTime(1, 1) = 0;
    m.DeltaT = 10;
    m.RiverArrivalTime(1, 1) = 30;  // not the step of the scan
    // The denominator ti - 20 is negative at the first step: 1000 / (10 - 20) = -100. A scan by
    // the river's 30 min would start at 1000 / (30 - 20) = 100 and meet no negative value.
    SetRiverFormulas(m, {1000, -20, 1, 1}, {});
    const SignCheckResult s = FormulaSignCheck(RiverRainConditions(m, 1, 1));
    EXPECT_EQ(s.code, kSignCheckNegative);
    // 1440 / 10 = 144 rows: the listing runs to the end of the day instead of stopping at the
    // first negative intensity. The assertion also guards front() and back() against an empty
    // listing.
    ASSERT_EQ(s.listing.size(), 144u);
    EXPECT_EQ(s.listing.front().ti, 10);
    EXPECT_DOUBLE_EQ(s.listing.front().intensity, -100);
    EXPECT_EQ(s.listing.back().ti, 1440);
}

TEST(RiverFormulaEntered, TheFormulasInUseAreTested)
{
    struct Row {
        const char* what;
        int16_t shape, count, merge, junction;
        RainFormula f1, f2, f3;
        bool sideBySide, entered;
    };
    const RainFormula f{1000, 10, 3, 4}, noA{0, 10, 3, 4}, noM{1000, 10, 3, 0};
    // Side by side, formulas 1 and 2 must each be complete and formula 3 is ignored. Otherwise
    // formula 3 decides, even when formula 1 is filled in. Merge code 1 falls on either side
    // depending on the junction: 9999 keeps two formulas, 180 gives a merged one. The last row has
    // merge code 2 but a single formula, so it is not side by side.
    const Row rows[] = {
        {"one formula", kHyetoShapeFront, 1, 0, 1440, f, {}, f, false, true},
        {"one formula, formula 3 empty", kHyetoShapeFront, 1, 0, 1440, f, {}, {}, false, false},
        {"side by side, formula 3 empty", kHyetoShapeCentral, 2, 2, 180, f, f, {}, true, true},
        {"side by side, formula 2 without a", kHyetoShapeCentral, 2, 2, 180, f, noA, f, true, false},
        {"side by side, formula 1 without m", kHyetoShapeCentral, 2, 2, 180, noM, f, f, true, false},
        {"mean of two, formula 3 empty", kHyetoShapeBack, 2, 1, 9999, f, f, {}, true, true},
        {"merged", kHyetoShapeBack, 2, 1, 180, f, f, f, false, true},
        {"merged, formula 3 empty", kHyetoShapeBack, 2, 1, 180, f, f, {}, false, false},
        {"Ishiguro", kHyetoShapeIshiguro, 1, 2, 1440, f, {}, f, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Model m;
        RiverPond(m);
        m.RiverHyetoShape(1, 1) = r.shape;
        m.RiverFormulaCount(1, 1) = r.count;
        m.RiverFormulaMerge(1, 1) = r.merge;
        m.RiverFormulaJunction(1, 1) = r.junction;
        SetRiverFormulas(m, r.f1, r.f2);
        SetRiverAdoptedFormula(m, 1, 1, r.f3);
        EXPECT_EQ(RiverFormulasSideBySide(m, 1, 1), r.sideBySide);
        EXPECT_EQ(RiverFormulaEntered(m, 1, 1), r.entered);
    }
}

// Side-by-side river formulas never give formula 3 a value: the calculation takes them as they are.
TEST(RiverFormulaEntered, SideBySideFormulasWithoutFormulaThreeAreCalculated)
{
    struct Row {
        const char* what;
        RainFormula f2;
        bool message;
    };
    // The second row differs only in a = 0 for formula 2, which makes the pair incomplete.
    const Row rows[] = {{"entered", {2000, 20, 4, 5}, false}, {"formula 2 without a", {0, 20, 4, 5}, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        fixture::TempFolder folder;
        Model m;
        fixture::SetNetworkSettings(m, 1.0f, 1);
        m.RiverConditions = kRiverConditionsOn;
        fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
        fixture::FillDesignPond(m, 1, 1, {});
        m.DataFolder = folder / "data";
        m.RiverLevelInfluence(1, 1) = kYesCode;
        m.RiverLevelMethod(1, 1) = kRiverLevelComputed;
        // The river has to be on its own rainfall at the start; the checks below look at whether
        // this setting survives the calculation.
        m.RiverRainSame(1, 1) = kRiverRainOwn;
        m.RiverHyetoShape(1, 1) = kHyetoShapeCentral;
        m.RiverArrivalTime(1, 1) = 10.0f;
        m.RiverRainHours(1, 1) = 12.0f;
        m.RiverDurationMode(1, 1) = kDurationModeOwn;
        m.RiverFormulaCount(1, 1) = 2;
        m.RiverFormulaMerge(1, 1) = kFormulaMergeSideBySide;
        m.RiverFormulaJunction(1, 1) = 180;
        m.RiverTiUnitFactor(1, 1) = 1;
        SetRiverFormulas(m, {1234, 15, 3, 4}, r.f2);
        SetRiverAdoptedFormula(m, 1, 1, {});
        NullCalcView view;
        ScriptedPrompt prompt;
        NodeCalc(m, view, kCalcAll, 1, 1, prompt);
        const std::vector<std::string> shown = prompt.texts(Kind::Message);
        // The message must appear exactly once when formula 2 is incomplete, and not at all
        // otherwise.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), kRiverFormulaMissing), r.message ? 1 : 0);
        // An incomplete pair does not end in a refusal alone: the river is switched over to the
        // pond's rainfall.
        EXPECT_EQ(m.RiverRainSame(1, 1), r.message ? kRiverRainSameAsPond : kRiverRainOwn);
        // After that switch the river's entries are no longer its own, so the checks below apply
        // only to the complete pair.
        if (r.message) continue;
        // The river's own formulas stayed (the pond's would have been copied over them).
        EXPECT_EQ(m.RiverFormulaA1(1, 1), 1234);
        EXPECT_EQ(m.RiverRainHours(1, 1), 12.0f);
        // A positive peak shows that the river rainfall was really computed, not merely left
        // unrefused.
        EXPECT_GT(m.RiverPeakRain, 0);
    }
}

}  // namespace
}  // namespace kelvo
