// The rainfall screen's calculations: the long-duration rainfall fields, the checks before the
// chain goes on (with the 24-hour rainfall of a formula in minutes or hours), the sign check of
// formula 1 and the least-squares synthesis, checked against a fit computed here another way.
#include "core/calc/rainformula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/model/modelalloc.h"

namespace kelvo {
namespace {

// Checks the rainfall formula calculations with hand-set conditions and, for the synthesis, a
// second least-squares solution computed here. Most tests are tables: each row starts from a
// passing baseline, changes a few fields and compares the whole result, so a failure points to the
// row's own change. The three formula forms place b differently, and t may be in minutes or hours,
// so several tests repeat one rainfall in both units. FitHere takes its step and count from the
// program's result but rebuilds the samples, coefficients and choice of exponent itself. No state
// is shared between tests.
constexpr double kTolCoef = 1e-9;    // a, b after rounding: the same rounded value
constexpr double kTolRms = 1e-9;     // mm/hr: the same sums in another order
constexpr float kHours = 60.0f;      // TiUnitFactor of a formula whose t is in hours

// I = 5000 / (t^(3/4) + 40), t in minutes.
constexpr RainFormula kMinuteFormula = {5000, 40, 3, 4};

// The same formula with t in hours, converted exactly per form (x = 3/4):
//   form 0 a / 60^x, b / 60^x;  form 1 a / 60^x, b / 60;  form 2 a / 60^(x/2), b / sqrt(60).
RainFormula InHours(int form)
{
    // With t in minutes equal to 60 times t in hours, the factor 60 is taken out of the bracket.
    // Form 0 gives (60t)^x + b = 60^x (t^x + b/60^x), so 5000 becomes about 231.9 and 40 about
    // 1.855. In form 1 b is added to t before the power, so it scales by 60; in form 2 it is added
    // to the square root of t, so it scales by sqrt(60).
    const double x = 0.75;
    if (form == 0) return {5000 / std::pow(60.0, x), 40 / std::pow(60.0, x), 3, 4};
    if (form == 1) return {5000 / std::pow(60.0, x), 40 / 60.0, 3, 4};
    return {5000 / std::pow(60.0, x / 2), 40 / std::sqrt(60.0), 3, 4};
}

// A pond that passes every check: 24 h, one formula, 24-hour mode, N = 50, rain on 10 ha.
RainConditions PassingPond()
{
    // The baseline that the check tables modify. The 48-hour total and the second formula are not
    // set here, so a row that lengthens the rain or raises formulaCount has to supply what its
    // check reads.
    RainConditions c;
    c.form = kFormulaFormGeneral;
    c.shape = kHyetoShapeCentral;
    c.rainHours = 24;
    c.area = 10;
    c.durationMode = kDurationMode24h;
    c.returnPeriod = 50;
    c.formulaCount = 1;
    // 1440 minutes equals the 24-hour span. The synthesis gate test replaces it with 180 and
    // raises formulaCount to 2.
    c.junction = 1440;
    c.f1 = kMinuteFormula;
    c.arrivalTime = 10;
    c.deltaT = 1;
    return c;
}

TEST(RainFormula, LongRainFieldsFollowDurationModeAndShape)
{
    struct Case {
        float hours;
        int16_t mode, shape;
        bool r48, r72, rLong;
        const char* caption;
    };
    // The fields accumulate with the duration: 48 h shows one, 72 h two, and 96 h or 120 h all
    // three, where the caption names the actual duration. The last three rows keep 96 h and change
    // only the mode or the shape, which is enough to hide every field and leave the caption empty.
    const Case cases[] = {
        {24, kDurationMode24h, kHyetoShapeCentral, false, false, false, ""},
        {48, kDurationMode24h, kHyetoShapeCentral, true, false, false, ""},
        {72, kDurationMode24h, kHyetoShapeFront, true, true, false, ""},
        {96, kDurationMode24h, kHyetoShapeBack, true, true, true, "96時間"},
        {120, kDurationMode24h, kHyetoShapeCentralLeft, true, true, true, "120時間"},
        {96, kDurationModeOwn, kHyetoShapeCentral, false, false, false, ""},
        {96, kDurationMode24h, kHyetoShapeIshiguro, false, false, false, ""},
        {96, kDurationMode24h, kHyetoShapeRecorded, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "T " << c.hours << " mode " << c.mode << " shape " << c.shape);
        const LongRainFields f = LongRainFieldsShown(c.hours, c.mode, c.shape);
        EXPECT_EQ(f.rain48, c.r48);
        EXPECT_EQ(f.rain72, c.r72);
        EXPECT_EQ(f.rainLong, c.rLong);
        EXPECT_EQ(f.longCaption, c.caption);
    }
}

TEST(RainFormula, LongRainTotalsMustBePositiveAndInOrder)
{
    // A 48-hour total of exactly 0 is refused, so an empty entry cannot pass as a measured
    // rainfall.
    EXPECT_FALSE(CheckRain48(0).ok);
    EXPECT_EQ(CheckRain48(0).message, "R48は､0より大きい数値を入力のこと");
    EXPECT_TRUE(CheckRain48(250).ok);
    EXPECT_TRUE(CheckRain72(250, 250).ok);  // equal to R48 is accepted
    // The limit is compared without rounding: 249.999 against 250 is already out of order, while
    // equality passes.
    EXPECT_FALSE(CheckRain72(250, 249.999).ok);
    EXPECT_EQ(CheckRain72(250, 249.999).message, "７２時間雨量は\r\n４８時間雨量より大きい数値を入力のこと");
    EXPECT_TRUE(CheckRainLong(300, 300).ok);
    EXPECT_FALSE(CheckRainLong(300, 299).ok);
    EXPECT_EQ(CheckRainLong(300, 0).message, "72時間雨量より大きい数値を入力のこと");
}

// The 24-hour rainfall of 5000 / (t^(3/4) + 40) in each form; the same formula written for t in
// hours gives the same rainfall, taken at 24 h (not at 1440 h, which gives about 23.6 mm in form 0).
TEST(RainFormula, Rain24FromFormulaInMinutesAndHours)
{
    struct Case {
        int16_t form;
        double r24;
    };
    // Worked for form 0: 1440^(3/4) is about 233.8, so 5000 / 273.8 = 18.26 mm/hr, and 24 hours of
    // that is 438.3 mm, returned as 438. Form 1 gives 502.9, returned as 503, so the result is
    // rounded to the nearest whole millimetre and the comparisons can be exact.
    const Case cases[] = {{kFormulaFormGeneral, 438}, {kFormulaFormNagano, 503}, {kFormulaFormKinki, 4574}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << c.form);
        EXPECT_EQ(Rain24FromFormula(c.form, kMinuteFormula, 1.0f), c.r24);
        // The unit factor must go with the converted coefficients. It makes the function evaluate
        // the formula at t = 24 instead of 1440, and the result has to agree to the same whole
        // millimetre.
        EXPECT_EQ(Rain24FromFormula(c.form, InHours(c.form), kHours), c.r24);
    }
    // Nothing to compare: a = 0, m = 0, a bracket of form 2 not above 0, an unknown form.
    EXPECT_FALSE(Rain24FromFormula(kFormulaFormGeneral, {0, 40, 3, 4}, 1.0f));
    EXPECT_FALSE(Rain24FromFormula(kFormulaFormGeneral, {5000, 40, 3, 0}, 1.0f));
    // With b = -sqrt(1440) the form 2 bracket is exactly 0 at 24 hours, the boundary case: zero is
    // refused like a negative bracket, because it cannot be divided by.
    EXPECT_FALSE(Rain24FromFormula(kFormulaFormKinki, {5000, -std::sqrt(1440.0), 3, 4}, 1.0f));
    EXPECT_FALSE(Rain24FromFormula(3, kMinuteFormula, 1.0f));
}

TEST(RainFormula, ChecksReportTheFirstFailureInOrder)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each edits only
        // the pond passed to it.
        void (*change)(RainConditions&);
        int failed;
        RainCheckFocus focus;
        std::string message;
    };
    // Some rows break two conditions on purpose to fix the order. Zero duration with no return
    // period reports check 1, not 4, and a low 48-hour total with no return period reports 3, not
    // 4. Zero area turns off the duration check but not the coefficient check. The 48-hour
    // comparison is strict at 438 mm: 437 fails and 438 passes. When the 24-hour rainfall cannot
    // be computed, that comparison is passed over and check 5 reports the coefficients.
    const Case cases[] = {
        {"passing", [](RainConditions&) {}, 0, RainCheckFocus::Unchanged, ""},
        {"no duration", [](RainConditions& c) { c.rainHours = 0; c.returnPeriod = 0; }, 1,
         RainCheckFocus::Duration, "降雨継続時間の値が未入力"},
        {"no duration, no area", [](RainConditions& c) { c.rainHours = 0; c.area = 0; }, 0,
         RainCheckFocus::Unchanged, ""},
        {"no duration range", [](RainConditions& c) { c.durationMode = 0; }, 2, RainCheckFocus::Unchanged,
         "降雨強度式の有効継続時間の範囲が未入力"},
        {"R24 above R48", [](RainConditions& c) { c.rainHours = 48; c.rain48 = 437; c.returnPeriod = 0; }, 3,
         RainCheckFocus::Rain48, "48時間雨量＞24時間雨量:R24={a/(1440^(n/m)+b)}*24=438"},
        {"R24 equal to R48", [](RainConditions& c) { c.rainHours = 48; c.rain48 = 438; }, 0,
         RainCheckFocus::Unchanged, ""},
        {"hour formula, R24 above R48",
         [](RainConditions& c) { c.rainHours = 48; c.rain48 = 437; c.f1 = InHours(0); c.tiUnitFactor = kHours; }, 3,
         RainCheckFocus::Rain48, "48時間雨量＞24時間雨量:R24={a/(1440^(n/m)+b)}*24=438"},
        {"R24 not computable", [](RainConditions& c) { c.rainHours = 48; c.f1.a = 0; }, 5,
         RainCheckFocus::Coefficients, "降雨強度式の係数(a､b､n､m)が不適"},
        {"own duration, no R48 check", [](RainConditions& c) { c.rainHours = 48; c.durationMode = 2; }, 0,
         RainCheckFocus::Unchanged, ""},
        {"no return period", [](RainConditions& c) { c.returnPeriod = 0; }, 4, RainCheckFocus::ReturnPeriod,
         "確率年が未入力"},
        {"formula 1, n = 0", [](RainConditions& c) { c.f1.n = 0; }, 5, RainCheckFocus::Coefficients,
         "降雨強度式の係数(a､b､n､m)が不適"},
        {"formula 1, b = 0 passes", [](RainConditions& c) { c.f1.b = 0; }, 0, RainCheckFocus::Unchanged, ""},
        {"two formulas, m2 = 0", [](RainConditions& c) { c.formulaCount = 2; c.f2 = {1000, 10, 1, 0}; c.area = 0; },
         5, RainCheckFocus::Coefficients, "降雨強度式の係数(a､b､n､m)が不適"},
        {"Ishiguro type, two formulas: formula 1 only", [](RainConditions& c) {
             // An all-zero second formula would fail the coefficient check under the central
             // shape; here it passes, which shows that only formula 1 is examined for this shape.
             c.shape = kHyetoShapeIshiguro; c.formulaCount = 2; c.f2 = {}; }, 0, RainCheckFocus::Unchanged, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A fresh baseline for each row, so one row's changes cannot carry over into the next.
        RainConditions c = PassingPond();
        k.change(c);
        const RainCheckResult r = CheckRainConditions(c);
        // failed holds the number of the check that stopped the chain, and 0 means that none did,
        // so ok and failed must always agree.
        EXPECT_EQ(r.ok, k.failed == 0);
        EXPECT_EQ(r.failed, k.failed);
        EXPECT_EQ(r.focus, k.focus);
        EXPECT_EQ(r.message, k.message);
    }
}

TEST(RainFormula, SignCheckScansInTheFormulasUnit)
{
    // Form 0 with b = -10: 5^(3/4) - 10 < 0 at the first step; the listing runs to 1440 minutes.
    RainConditions c = PassingPond();
    // The arrival time is the scan step. 5^(3/4) is about 3.34, so the denominator is about -6.66
    // and the first intensity is negative. The listing then has 1440 / 5 = 288 rows, the first at
    // 5 minutes and not at 0.
    c.arrivalTime = 5;
    c.f1 = {5000, -10, 3, 4};
    SignCheckResult r = FormulaSignCheck(c);
    EXPECT_EQ(r.code, kSignCheckNegative);
    EXPECT_EQ(r.message, "この降雨強度式は\r\n１時間以上の資料を基に作成されていると思われます。");
    ASSERT_EQ(r.listing.size(), 288u);
    EXPECT_DOUBLE_EQ(r.listing.front().ti, 5);
    EXPECT_NEAR(r.listing.front().intensity, 5000 / (std::pow(5.0, 0.75) - 10), kTolRms);
    EXPECT_DOUBLE_EQ(r.listing.back().ti, 1440);

    // Hours: ti^(3/4) - 1 < 0 below one hour. Scanned at 10 min = 1/6 h it is caught; scanned at
    // 10, 20, ... hours it would not be. The listing ends at 24 h.
    c.arrivalTime = 10;
    // The step stays in minutes and is divided by the factor before the formula is evaluated. At
    // 1/6 h, t^(3/4) is about 0.26, so the denominator is negative; at 10 h it would be about 4.6
    // and the fault in the coefficients would go unnoticed. 1440 / 10 gives the 144 rows.
    c.tiUnitFactor = kHours;
    c.f1 = {100, -1, 3, 4};
    r = FormulaSignCheck(c);
    EXPECT_EQ(r.code, kSignCheckNegative);
    ASSERT_EQ(r.listing.size(), 144u);
    EXPECT_NEAR(r.listing.front().ti, 10.0 / 60, 1e-7);
    EXPECT_DOUBLE_EQ(r.listing.back().ti, 24);

    // Step: DeltaT when ArrivalTime is 0, rounded halves to even (2.5 -> 2).
    c = PassingPond();
    c.arrivalTime = 0;
    // 2.5 is the value that tells the rounding rules apart: half to even gives a step of 2 and 720
    // rows, while half up would give 3 and 480 rows.
    c.deltaT = 2.5f;
    c.f1 = {5000, -10, 3, 4};
    r = FormulaSignCheck(c);
    ASSERT_EQ(r.listing.size(), 720u);
    EXPECT_DOUBLE_EQ(r.listing.front().ti, 2);

    struct Case {
        int16_t form;
        RainFormula f;
        int code;
    };
    // Form 0 reports a negative intensity together with a listing, whereas forms 1 and 2 report a
    // negative bracket with a message and no listing. Usable formulas and the unknown form return
    // neither message nor listing.
    const Case cases[] = {
        {kFormulaFormGeneral, kMinuteFormula, kSignCheckUsable},
        {kFormulaFormNagano, kMinuteFormula, kSignCheckUsable},
        {kFormulaFormKinki, kMinuteFormula, kSignCheckUsable},
        {kFormulaFormKinki, {500, -3, 3, 4}, kSignCheckBracket},   // sqrt(5) - 3 < 0
        {kFormulaFormNagano, {500, -20, 3, 4}, kSignCheckBracket}, // 5 - 20 < 0
        {3, {5000, -10, 3, 4}, kSignCheckUsable},                  // an unknown form is not checked
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "form " << k.form << " b " << k.f.b);
        c = PassingPond();
        c.arrivalTime = 5;
        c.form = k.form;
        c.f1 = k.f;
        r = FormulaSignCheck(c);
        EXPECT_EQ(r.code, k.code);
        EXPECT_TRUE(r.listing.empty());
        EXPECT_EQ(r.message, k.code == kSignCheckBracket ? "この降雨強度式は\r\n括弧の中が負の値になっています" : "");
    }
}

TEST(RainFormula, JunctionSynthesisGateAndPreviousFormula)
{
    // With one formula there is nothing to average, so the mean marker is replaced by the whole
    // duration in minutes, 3.5 x 60 = 210. With two formulas the marker stays, and an ordinary
    // junction such as 180 is kept even with one formula.
    EXPECT_EQ(JunctionAfterChecks(1, kFormulaJunctionMean, 3.5f), 210);
    EXPECT_EQ(JunctionAfterChecks(2, kFormulaJunctionMean, 3.5f), kFormulaJunctionMean);
    EXPECT_EQ(JunctionAfterChecks(1, 180, 3.5f), 180);

    RainConditions c = PassingPond();
    c.formulaCount = 2;
    c.merge = kFormulaMergeLeastSquares;
    c.junction = 180;
    // The gate needs two formulas, the least-squares merge, a real junction and a suitable shape.
    // The steps below take these away one at a time, and junction and shape are put back before
    // the next condition is tested.
    EXPECT_TRUE(SynthesisWanted(c));
    for (int16_t shape : {kHyetoShapeFront, kHyetoShapeBack, kHyetoShapeCentralLeft}) {
        c.shape = shape;
        EXPECT_TRUE(SynthesisWanted(c)) << "shape " << shape;
    }
    for (int16_t shape : {kHyetoShapeIshiguro, kHyetoShapeRecorded}) {
        c.shape = shape;
        EXPECT_FALSE(SynthesisWanted(c)) << "shape " << shape;
    }
    c.shape = kHyetoShapeCentral;
    c.junction = kFormulaJunctionMean;
    EXPECT_FALSE(SynthesisWanted(c));
    c.junction = 180;
    c.merge = kFormulaMergeSideBySide;
    EXPECT_FALSE(SynthesisWanted(c));

    // Seeded only when all four coefficients are 0: a deliberate b = 0 stays.
    const RainFormula previous = {5000, 40, 3, 4};
    RainFormula f1{};
    EXPECT_TRUE(SeedFormulaFromPrevious(f1, previous));
    EXPECT_EQ(f1.a, 5000);
    EXPECT_EQ(f1.b, 40);
    EXPECT_EQ(f1.m, 4);
    // b = 0 is a legitimate coefficient here, so testing b alone for emptiness would overwrite a
    // formula the user had entered.
    RainFormula sherman = {800, 0, 1, 2};
    EXPECT_FALSE(SeedFormulaFromPrevious(sherman, previous));
    EXPECT_EQ(sherman.b, 0);
    // n and m alone already count as an entry: a and b remain 0 and are not filled in from the
    // previous pond.
    RainFormula partial = {0, 0, 3, 4};
    EXPECT_FALSE(SeedFormulaFromPrevious(partial, previous));
    EXPECT_EQ(partial.a, 0);
}

// A pond's rainfall goes to the next pond whole (formula, return period and unit together) or not at
// all: the next pond never shows one return period's constants under another's label.
TEST(RainFormula, ThePreviousPondsRainfallIsHandedOnWholeOrNotAtAll)
{
    const HandedRainfall fifty{{8000, 45, 3, 4}, 50, kTiUnitHours};
    struct Row {
        const char* what;
        HandedRainfall own, previous;
        bool seeded;
    };
    // Either a formula or a return period of the pond's own blocks the whole transfer. The
    // previous side must hold both as well: a formula without its return period is not passed on,
    // even to an empty pond.
    const Row rows[] = {
        {"a new pond takes all three", {}, fifty, true},
        {"a pond with its own return period takes nothing", {{}, 10, 0}, fifty, false},
        {"a pond with its own formula keeps it and its return period", {{800, 0, 1, 2}, 0, 0}, fifty, false},
        {"a previous formula without its return period is not handed on", {}, {{8000, 45, 3, 4}, 0, 0}, false},
        {"no previous pond", {}, {}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        HandedRainfall own = r.own;
        EXPECT_EQ(SeedRainfallFromPrevious(own, r.previous), r.seeded);
        // A refused transfer must leave the pond exactly as it was, so all six fields are compared
        // with one complete source, which would expose a partial copy.
        const HandedRainfall& expected = r.seeded ? r.previous : r.own;
        EXPECT_EQ(own.f1.a, expected.f1.a);
        EXPECT_EQ(own.f1.b, expected.f1.b);
        EXPECT_EQ(own.f1.n, expected.f1.n);
        EXPECT_EQ(own.f1.m, expected.f1.m);
        EXPECT_EQ(own.returnPeriod, expected.returnPeriod);
        EXPECT_EQ(own.tiUnit, expected.tiUnit);
    }
}

// Sample steps and counts by span; a 120-hour span needs 361 samples.
TEST(RainFormula, SynthesisSamplingBySpan)
{
    struct Case {
        int32_t rm, step, count;
    };
    // The count is the span divided by the step, rounded down, plus one: 1440 / 5 + 1 = 289 and
    // 7200 / 20 + 1 = 361. 2880 and 2881 straddle a limit: one more minute doubles the step from
    // 10 to 20 and gives 144 + 1 = 145 samples.
    const Case cases[] = {{1440, 5, 289}, {2880, 10, 289}, {2881, 20, 145}, {5760, 20, 289}, {7200, 20, 361}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rm);
        const SynthesisSampling s = SynthesisSamplingOf(c.rm);
        EXPECT_EQ(s.step, c.step);
        EXPECT_EQ(s.count, c.count);
    }
    // Running the full synthesis on the longest span confirms that 361 samples are really
    // processed and not merely counted.
    SynthesisInputs in;
    in.f1 = {1000, 10, 3, 4};
    in.f2 = {2000, 20, 4, 5};
    in.junction = 180;
    in.rainMinutes = 7200;
    in.coefBRoundFactor = 1000;
    const SynthesisResult r = FormulaSynthesis(in);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.sampling.count, 361);
}

// The fit written another way: for each exponent x the line y = I tau^x = a - b I through the
// samples by centred sums (slope -b), a and b rounded, then the rms of the rounded formula.
struct IndependentFit {
    // Counted from 1, as in SynthesisResult, so slot 1 is index 0 of the arrays and 0 means that
    // nothing has been chosen.
    int slot = 0;
    double a[kRainSynthSlots]{}, b[kRainSynthSlots]{}, rms[kRainSynthSlots]{};
};

IndependentFit FitHere(const SynthesisInputs& in, int step, int count)
{
    std::vector<double> tau, sample;
    // Sampling starts one step after 0, so t = 0 is never evaluated. With 289 samples of 5 minutes
    // the last lies at 1445, one step past a 1440-minute span.
    for (int j = 1; j <= count; ++j) {
        // The narrowing to single precision here and in the exponents matters: 2/3 as a float
        // differs slightly from 2/3 as a double, and the fits are compared to 1e-9.
        const double t = static_cast<float>(j * step) / in.tiUnitFactor;
        const auto at = [t](const RainFormula& f) {
            return f.a / (std::pow(t, static_cast<double>(static_cast<float>(f.n / f.m))) + f.b);
        };
        tau.push_back(t);
        // A junction equal to the span means the average of both formulas at every sample.
        // Otherwise formula 1 covers times up to and including the junction: with 180 and a step
        // of 5, sample 36 comes from formula 1 and sample 37, at 185 minutes, from formula 2. The
        // comparison is in minutes even when t is in hours.
        if (in.junction == in.rainMinutes)
            sample.push_back((at(in.f1) + at(in.f2)) / 2);
        else
            sample.push_back(at(j * step <= in.junction ? in.f1 : in.f2));
    }
    IndependentFit fit;
    for (int k = 0; k < kRainSynthSlots; ++k) {
        const double x = static_cast<float>(kRainSynthExponents[k][0] / kRainSynthExponents[k][1]);
        double iMean = 0, yMean = 0;
        for (int j = 0; j < count; ++j) {
            iMean += sample[j] / count;
            yMean += sample[j] * std::pow(tau[j], x) / count;
        }
        // Deviations from the means are summed, so the slope comes from sxy / sxx without solving
        // the normal equations. The division needs intensities that are not all equal.
        double sxy = 0, sxx = 0;
        for (int j = 0; j < count; ++j) {
            const double di = sample[j] - iMean;
            sxy += di * (sample[j] * std::pow(tau[j], x) - yMean);
            sxx += di * di;
        }
        const double slope = sxy / sxx;
        const double bFactor = in.coefBRoundFactor;
        // The intercept is a and the negated slope is b. Adding 0.5001 instead of 0.5 lifts values
        // just under a half: 12.49995 thousandths becomes 13, not 12. a keeps three decimals,
        // while b follows the factor: 1000 for three, 10000 for four.
        fit.a[k] = std::floor((yMean - slope * iMean) * 1000 + 0.5001) / 1000;
        fit.b[k] = std::floor(-slope * bFactor + 0.5001) / bFactor;
        // The residuals use the rounded a and b, so candidates are ranked by the formula that
        // would actually be used, not by the ideal fit.
        double g = 0;
        for (int j = 0; j < count; ++j) {
            const double d = sample[j] - fit.a[k] / (std::pow(tau[j], x) + fit.b[k]);
            g += d * d;
        }
        fit.rms[k] = std::sqrt(g / count);
        // The first candidate is accepted unconditionally, which also keeps slot - 1 from indexing
        // before the array. The strict comparison lets the earlier exponent win a tie.
        if (k == 0 || fit.rms[k] < fit.rms[fit.slot - 1]) fit.slot = k + 1;
    }
    return fit;
}

TEST(RainFormula, SynthesisMatchesAnIndependentLeastSquaresFit)
{
    struct Case {
        const char* what;
        RainFormula f1, f2;
        int32_t junction, rm;
        float factor, bFactor;
    };
    // The rows cover both units, all three sampling steps, both roundings of b and both ways of
    // joining the formulas. Junction and span remain in minutes in the hour rows; only the
    // coefficients and the factor change.
    const Case cases[] = {
        {"minutes, 24 h", {1000, 10, 3, 4}, {2000, 20, 4, 5}, 180, 1440, 1.0f, 1000},
        {"minutes, 48 h, b to 4 decimals", {5000, 40, 3, 4}, {1500, 8, 2, 3}, 360, 2880, 1.0f, 10000},
        {"hours, 72 h", {400, 0.5, 3, 4}, {300, 0.2, 2, 3}, 120, 4320, kHours, 1000},
        {"R at the span: the mean of both", {1000, 10, 3, 4}, {2000, 20, 4, 5}, 1440, 1440, 1.0f, 1000},
        {"R at the span in hours", {400, 0.5, 3, 4}, {300, 0.2, 2, 3}, 4320, 4320, kHours, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SynthesisInputs in;
        in.f1 = c.f1;
        in.f2 = c.f2;
        in.junction = c.junction;
        in.rainMinutes = c.rm;
        in.tiUnitFactor = c.factor;
        in.coefBRoundFactor = c.bFactor;
        const SynthesisResult r = FormulaSynthesis(in);
        ASSERT_TRUE(r.ok) << r.message;
        const IndependentFit fit = FitHere(in, r.sampling.step, r.sampling.count);
        // Every candidate is compared, not just the winner, so an error in an exponent that loses
        // would still show.
        for (int k = 0; k < kRainSynthSlots; ++k) {
            SCOPED_TRACE(k + 1);
            EXPECT_NEAR(r.candidates[k].a, fit.a[k], kTolCoef);
            EXPECT_NEAR(r.candidates[k].b, fit.b[k], kTolCoef);
            EXPECT_NEAR(r.candidates[k].rms, fit.rms[k], kTolRms);
            EXPECT_EQ(r.candidates[k].n, kRainSynthExponents[k][0]);
            EXPECT_EQ(r.candidates[k].m, kRainSynthExponents[k][1]);
        }
        EXPECT_EQ(r.slot, fit.slot);
        // The returned formula must be the chosen candidate itself with its rounded coefficients,
        // hence exact equality.
        EXPECT_EQ(r.formula.a, r.candidates[r.slot - 1].a);
        EXPECT_EQ(r.formula.b, r.candidates[r.slot - 1].b);
    }
}

// Two copies of one formula whose exponent is a candidate: the fit gives that formula back.
TEST(RainFormula, SynthesisRecoversACandidateFormula)
{
    SynthesisInputs in;
    // Because both formulas are the same, the junction at 600 has no effect on the samples, and
    // the points lie on the line for exponent 2/3.
    in.f1 = in.f2 = {3000, 25, 2, 3};
    in.junction = 600;
    in.rainMinutes = 1440;
    in.coefBRoundFactor = 1000;
    const SynthesisResult r = FormulaSynthesis(in);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.slot, 4);  // 2/3
    EXPECT_NEAR(r.formula.a, 3000, kTolCoef);
    EXPECT_NEAR(r.formula.b, 25, kTolCoef);
    EXPECT_EQ(r.formula.n, 2);
    EXPECT_EQ(r.formula.m, 3);
    // Index 3 is slot 4. Its residual is only arithmetic noise, so it is held below a small bound
    // and not compared with 0.
    EXPECT_LT(r.candidates[3].rms, 1e-6);
}

TEST(RainFormula, SynthesisRefusals)
{
    struct Case {
        const char* what;
        void (*change)(SynthesisInputs&);
        std::string message;
    };
    // 1441 is the first junction refused for a 1440-minute span; 1440 itself selects the mean. The
    // row without a span sets the junction to -1 because the default 180 would lie beyond a span
    // of 0. Formula 2 with b = -10 and exponent 1 has a zero denominator at 10 minutes. The
    // default junction would hide this by using formula 2 only from 185 minutes, so those rows
    // move it to 5 or to the span.
    const Case cases[] = {
        {"form 1", [](SynthesisInputs& in) { in.form = kFormulaFormNagano; },
         "降雨強度式の形が一般基準でないため､\r\n２式の１式化はできません"},
        {"form 2", [](SynthesisInputs& in) { in.form = kFormulaFormKinki; },
         "降雨強度式の形が一般基準でないため､\r\n２式の１式化はできません"},
        {"R just beyond the span", [](SynthesisInputs& in) { in.junction = 1441; }, "Rは､1440より小さな値を入力"},
        {"R beyond the span", [](SynthesisInputs& in) { in.junction = 2000; }, "Rは､1440より小さな値を入力"},
        {"R at the span, formula 2 not evaluable",
         [](SynthesisInputs& in) { in.junction = 1440; in.f2 = {1000, -10, 1, 1}; },
         "降雨強度が計算できない継続時間があるため､\r\n２式の１式化はできません"},
        {"no span", [](SynthesisInputs& in) { in.rainMinutes = 0; in.junction = -1; },
         "継続時間の資料が不足のため､\r\n２式の１式化はできません"},
        {"formula 2 not evaluable", [](SynthesisInputs& in) { in.junction = 5; in.f2 = {1000, -10, 1, 1}; },
         "降雨強度が計算できない継続時間があるため､\r\n２式の１式化はできません"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SynthesisInputs in;
        in.f1 = {1000, 10, 3, 4};
        in.f2 = {2000, 20, 4, 5};
        in.junction = 180;
        in.rainMinutes = 1440;
        in.coefBRoundFactor = 1000;
        k.change(in);
        const SynthesisResult r = FormulaSynthesis(in);
        EXPECT_FALSE(r.ok);
        // A refusal leaves slot at 0, which a caller must not use as slot - 1 into the candidates.
        EXPECT_EQ(r.slot, 0);
        EXPECT_EQ(r.message, k.message);
    }
}

// The pond's inputs: the span from the duration mode (whole duration: T x 60).
TEST(RainFormula, PondInputsFromTheModel)
{
    Model m;
    // The stage and pond counts come before ModelAlloc, which sizes the per-pond tables from them;
    // the indexed fields below can be written only afterwards.
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.FormulaForm = kFormulaFormGeneral;
    m.CoefBRoundFactor = 10000;
    // In this mode the pond's own duration sets the span: 48 x 60 = 2880 minutes.
    m.DurationMode(1, 1) = kDurationModeOwn;
    m.RainHours(1, 1) = 48;
    m.FormulaJunction(1, 1) = 180;
    m.FormulaA2(1, 1) = 2000;
    m.FormulaM1(1, 1) = 4;
    m.TiUnitFactor(1, 1) = kHours;
    const SynthesisInputs in = PondSynthesisInputs(m, 1, 1);
    EXPECT_EQ(in.rainMinutes, 2880);
    EXPECT_EQ(in.junction, 180);
    EXPECT_EQ(in.f2.a, 2000);
    EXPECT_EQ(in.f1.m, 4);
    EXPECT_EQ(in.tiUnitFactor, kHours);
    EXPECT_EQ(in.coefBRoundFactor, 10000);
    m.DurationMode(1, 1) = kDurationMode24h;
    // RainHours still holds 48, so the 1440 shows that the 24-hour mode overrides the entered
    // duration.
    EXPECT_EQ(PondSynthesisInputs(m, 1, 1).rainMinutes, 1440);
}

}  // namespace
}  // namespace kelvo
