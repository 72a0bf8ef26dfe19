// The intensity-formula tools: the worked syntheses and conversions, the refusals and their order,
// sizing of the sample tables, the hand-back of the fitted exponent, and a least-squares result
// checked against a fit computed here by another route.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/calc/intensitytools.h"

namespace kelvo {
namespace {

// Exercises two tools that sample intensity formulas at multiples of a pitch, fit a and b for each
// candidate exponent and adopt the trial with the smallest error: one merges two formulas, the
// other moves a formula between minutes and hours. Most tests start from one of two worked inputs
// and change a few fields before the run. Expected values come from worked numbers, from the exact
// unit conversion and from a separately computed regression. The later tests cover refusals, table
// sizes, repeat runs and the way results travel through the shared model, where a merged formula
// becomes the input of the next conversion.
constexpr double kCoefTol = 5e-7;    // rounded a, b compared as printed (3 decimals)
constexpr double kShownTol = 5e-4;   // a value shown with 3 decimals (mm/hr)
// Scale for rounding b: 1000 keeps three decimals, while the regression test passes 10000 to keep
// four. The rounding of a stays at three decimals in both cases.
constexpr float kThreeDecimals = 1000;

// TK 1440 min, pitch 5, split 180; f1 = 1000 / (t^(3/4) + 10), f2 = 2000 / (t^(4/5) + 20).
SynthInput WorkedSynth(int16_t method)
{
    SynthInput in;
    in.method = method;
    in.maxDuration = 1440;
    // Has to lie strictly between 0 and TK even for the averaging method, which refuses a split of
    // 0 although it takes the mean everywhere.
    in.splitDuration = 180;
    // Exponents are passed as a fraction n / m, so 3 and 4 stand for 0.75.
    in.a1 = 1000, in.b1 = 10, in.n1 = 3, in.m1 = 4;
    in.a2 = 2000, in.b2 = 20, in.n2 = 4, in.m2 = 5;
    in.pitch = 5;
    in.bRoundFactor = kThreeDecimals;
    return in;
}

// 5000 / (t^(3/4) + 40) in minutes, TK 1440, pitch 5 min, to hours.
ConvInput WorkedConv()
{
    ConvInput in;
    in.direction = kConvMinutesToHours;
    in.maxDuration = 1440;
    in.pitch = 5;
    in.a = 5000, in.b = 40, in.n = 3, in.m = 4;
    in.bRoundFactor = kThreeDecimals;
    return in;
}

// ---- worked values ----

struct SynthCase {
    int16_t method;
    // One-based position among the candidate exponents, hence the slot - 1 in each lookup. A
    // refused run reports 0, which is no valid slot.
    int slot;
    // The last value is the error of the 3/4 trial, which neither method adopts here; it pins a
    // losing trial as well as the winner.
    double a, b, error, slot3Error;
};

TEST(SynthesizeFormulas, WorkedExamplesAdoptTheirSlotAndCoefficients)
{
    const SynthCase cases[] = {
        // method 1: f1 up to 180 min, f2 beyond; method 2: the mean of both everywhere
        {kSynthMethodSplit, 4, 810.451, 7.610, 1.5187, 1.6957},
        {kSynthMethodAverage, 2, 1708.746, 19.059, 0.3487, 0.4406},
    };
    for (const SynthCase& c : cases) {
        SCOPED_TRACE(c.method);
        const SynthResult r = SynthesizeFormulas(WorkedSynth(c.method));
        ASSERT_TRUE(r.ok) << r.message;
        ASSERT_EQ(r.rows.size(), 289u);                 // Int(1440 / 5) + 1
        // Sampling starts at one pitch rather than at 0, so the k-th row holds k x 5 and row 289
        // reaches 1445.
        EXPECT_DOUBLE_EQ(r.rows.back().t, 1445.0);      // the last duration lies beyond TK
        EXPECT_EQ(r.marked, c.slot);
        EXPECT_EQ(r.expText, kExponentCandidates[static_cast<std::size_t>(c.slot - 1)].text);
        EXPECT_NEAR(r.a, c.a, kCoefTol);
        EXPECT_NEAR(r.b, c.b, kCoefTol);
        EXPECT_DOUBLE_EQ(r.x, kExponentCandidates[static_cast<std::size_t>(c.slot - 1)].value);
        EXPECT_NEAR(r.trials[static_cast<std::size_t>(c.slot - 1)].error, c.error, 1e-4);
        EXPECT_NEAR(r.trials[2].error, c.slot3Error, 1e-4);
        // The adopted trial must have the smallest error of all slots; an equal error elsewhere is
        // accepted.
        for (const FitTrial& t : r.trials) EXPECT_GE(t.error, r.trials[static_cast<std::size_t>(c.slot - 1)].error);
        EXPECT_EQ(r.expText1, "3/4");
        EXPECT_EQ(r.expText2, "4/5");
    }
    // first row of the split method's table: 5.00000, 74.942, 84.660, 76.937
    const SynthResult r = SynthesizeFormulas(WorkedSynth(kSynthMethodSplit));
    EXPECT_DOUBLE_EQ(r.rows[0].t, 5.0);
    // Both source formulas are tabulated in a row, whichever supplied the target: 5^0.75 + 10 =
    // 13.344 gives 74.942, and 5^0.8 + 20 = 23.624 gives 84.660.
    EXPECT_NEAR(r.rows[0].r1, 74.942, kShownTol);
    EXPECT_NEAR(r.rows[0].r2, 84.660, kShownTol);
    EXPECT_NEAR(r.rows[0].fit, 76.937, kShownTol);
}

struct ConvCase {
    const char* name;
    double maxDuration, pitch, n, m;
    // The grid count is Int(TK / T) + 1, while the sampled rows agree with TK / T rounded to the
    // nearest whole number: 288 for 1440 / 5, and 9 for 60 / 7 = 8.57. The two therefore differ by
    // one in some cases and match in others.
    std::size_t gridRows, rows;
    int slot;
    double a, b;
    // Text built from the given n and m. It is reported apart from the adopted exponent, since
    // 7/10 is no candidate and the fit settles on slot 4 instead.
    const char* given;
};

TEST(ConvertFormulaUnit, WorkedExamplesAdoptTheirSlotAndCoefficients)
{
    // The first two cases share a and b although their samples differ. With t = 60u, a / ((60u)^x
    // + b) equals (a / 60^x) / (u^x + b / 60^x), so a candidate equal to the given exponent fits
    // whatever range is sampled.
    const ConvCase cases[] = {
        {"day, pitch 5", 1440, 5, 3, 4, 289, 288, 3, 231.930, 1.855, "3/4"},
        {"hour, pitch 7", 60, 7, 3, 4, 9, 9, 3, 231.930, 1.855, "3/4"},  // 63 min sampled
        {"exponent no candidate", 1440, 5, 7, 10, 289, 288, 4, 255.125, 1.921, "7/10"},
    };
    for (const ConvCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConvInput in = WorkedConv();
        in.maxDuration = c.maxDuration, in.pitch = c.pitch, in.n = c.n, in.m = c.m;
        const ConvResult r = ConvertFormulaUnit(in);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.gridRows, c.gridRows);
        EXPECT_EQ(r.rows.size(), c.rows);
        EXPECT_EQ(r.marked, c.slot);
        EXPECT_NEAR(r.a, c.a, kCoefTol);
        EXPECT_NEAR(r.b, c.b, kCoefTol);
        EXPECT_EQ(r.givenExpText, c.given);
        EXPECT_EQ(r.expText, kExponentCandidates[static_cast<std::size_t>(c.slot - 1)].text);
    }
}

TEST(ConvertFormulaUnit, WorkedTableUsesSingleStepsAndRoundedExponents)
{
    const ConvResult r = ConvertFormulaUnit(WorkedConv());
    ASSERT_TRUE(r.ok);
    // u_1 = 5 / 60 as a single: 0.0833333358 h
    EXPECT_EQ(r.rows[0].u, static_cast<double>(5.0f / 60.0f));
    EXPECT_NEAR(r.rows[0].u, 0.0833333358, 1e-10);
    EXPECT_DOUBLE_EQ(r.rows[0].t, 5.0);
    EXPECT_NEAR(r.rows[0].r, 115.357, kShownTol);
    // The fit misses the given 115.357 by 0.025 mainly because b is kept as 1.855 instead of
    // 1.8554, so even the matching exponent has an error slightly above 0.
    EXPECT_NEAR(r.rows[0].fit, 115.382, kShownTol);
    EXPECT_NEAR(r.trials[2].error, 0.0048, 1e-4);
    EXPECT_NEAR(r.trials[1].error, 0.7728, 1e-4);
    // trials are scored with the exponent at 3 decimals: 2/3 -> 0.667, 1/3 -> 0.333
    EXPECT_DOUBLE_EQ(r.trials[3].x, 0.667);
    EXPECT_DOUBLE_EQ(r.trials[7].x, 0.333);
    EXPECT_DOUBLE_EQ(r.x, 0.75);
    // fitted b of the small exponents turn negative, rounded down: -0.178 .. -0.684
    const double negB[] = {-0.178, -0.378, -0.582, -0.684};
    // k is a one-based slot: slots 7 to 10 read trials 6 to 9 and entries 0 to 3 of the expected
    // list.
    for (int k = 7; k <= 10; ++k) EXPECT_NEAR(r.trials[static_cast<std::size_t>(k - 1)].b, negB[k - 7], kCoefTol) << k;
    // the exact conversion of form 0 for x = 3/4: a / 60^x, b / 60^x
    EXPECT_NEAR(r.a, 5000 / std::pow(60.0, 0.75), 1e-3);
    EXPECT_NEAR(r.b, 40 / std::pow(60.0, 0.75), 1e-3);
}

TEST(ConvertFormulaUnit, HoursBackToMinutesRecoversTheMinuteFormula)
{
    // the hour formula of the worked example converted back; the pitch is still in minutes
    ConvInput in = WorkedConv();
    // Only the direction and the coefficients change; TK and the pitch remain in minutes for both
    // directions.
    in.direction = kConvHoursToMinutes;
    in.a = 231.930, in.b = 1.855;
    const ConvResult r = ConvertFormulaUnit(in);
    ASSERT_TRUE(r.ok);
    // t is in the unit of the given formula and u in the unit of the result, so the two columns
    // swap units with the direction. The hour step is rounded to single precision before it is
    // multiplied by the row number, and the expected value has to repeat that.
    EXPECT_NEAR(r.rows[1].t, static_cast<double>(static_cast<float>(5.0 / 60)) * 2, 1e-12);  // hours
    EXPECT_DOUBLE_EQ(r.rows[1].u, 10.0);                                                     // minutes
    EXPECT_EQ(r.expText, "3/4");
    EXPECT_NEAR(r.a, 5000, 0.1);  // 231.930 x 60^0.75, within the 3 decimals of the hour formula
    // Rounding in the hour formula limits what can be recovered: 1.855 x 60^0.75 = 1.855 x 21.558
    // = 39.991, which the tolerance of 0.01 just covers.
    EXPECT_NEAR(r.b, 40, 0.01);
}

// ---- the fit against an independent least-squares line ----

// Least-squares line y = c0 + c1 I through the points (I, I t^x), from centred sums; a = c0, b = -c1.
void IndependentFit(const std::vector<double>& t, const std::vector<double>& I, double x, double& a, double& b)
{
    const double n = static_cast<double>(t.size());
    double mi = 0, my = 0;
    for (std::size_t k = 0; k < t.size(); ++k) mi += I[k] / n, my += I[k] * std::pow(t[k], x) / n;
    double sxy = 0, sxx = 0;
    for (std::size_t k = 0; k < t.size(); ++k) {
        const double di = I[k] - mi;
        sxy += di * (I[k] * std::pow(t[k], x) - my);
        sxx += di * di;
    }
    // Needs at least two different intensities; with a single sample, or all of them equal, sxx
    // would be 0.
    b = -sxy / sxx;
    // A least-squares line passes through the point of means, so the intercept follows from the
    // slope without another sum.
    a = my + b * mi;
}

TEST(SynthesizeFormulas, EveryTrialMatchesAnIndependentLeastSquaresLine)
{
    SynthInput in = WorkedSynth(kSynthMethodSplit);
    in.bRoundFactor = 10000;  // b kept to 4 decimals
    const SynthResult r = SynthesizeFormulas(in);
    ASSERT_TRUE(r.ok);
    std::vector<double> t, target;
    for (const SynthSample& s : r.rows) {
        t.push_back(s.t);
        // targets computed here: f1 up to the split, f2 beyond it
        target.push_back(s.t <= 180 ? 1000 / (std::pow(s.t, 0.75) + 10) : 2000 / (std::pow(s.t, 0.8) + 20));
        // The split duration itself belongs to the first formula: 180 has source 1 and 185 has
        // source 2.
        EXPECT_EQ(s.source, s.t <= 180 ? 1 : 2);
        EXPECT_DOUBLE_EQ(s.target, target.back());
    }
    for (int k = 1; k <= kExponentSlots; ++k) {
        SCOPED_TRACE(k);
        const FitTrial& tr = r.trials[static_cast<std::size_t>(k - 1)];
        double a = 0, b = 0;
        IndependentFit(t, target, kExponentCandidates[static_cast<std::size_t>(k - 1)].value, a, b);
        EXPECT_NEAR(tr.a, a, 0.0005 + 1e-6);   // rounded to 3 decimals
        EXPECT_NEAR(tr.b, b, 0.00005 + 1e-7);  // rounded to 4 decimals
        // Closeness to the reference would also accept an unrounded b, so this checks separately
        // that b is a whole multiple of 0.0001.
        EXPECT_NEAR(tr.b * 10000, std::round(tr.b * 10000), 1e-6);
        double ss = 0;
        for (std::size_t i = 0; i < t.size(); ++i) {
            // Recomputed from the trial's own rounded a and b, because the reported error measures
            // the formula as it will be used, rounding included.
            const double fit = tr.a / (std::pow(t[i], tr.x) + tr.b);
            EXPECT_NEAR(tr.r[i], fit, 1e-9);
            ss += (target[i] - fit) * (target[i] - fit);
        }
        // Root mean square over the number of samples, with no deduction for the two fitted
        // coefficients.
        EXPECT_NEAR(tr.error, std::sqrt(ss / static_cast<double>(t.size())), 1e-9);
    }
}

// ---- refusals ----

TEST(SynthesizeFormulas, RefusesTheFirstFailingInputWithItsMessage)
{
    struct Case {
        const char* name;
        // Captureless lambdas convert to this plain function pointer, so a case can change any
        // fields of the input.
        void (*spoil)(SynthInput&);
        const std::string* message;
    };
    // Several cases break two inputs at once to pin the order of the checks: with TK and a1 both
    // 0, the TK message must win. The last case makes the first sample fail, since 5^0.75 + b1 is
    // 0 at t = 5.
    const Case cases[] = {
        {"TK 0", [](SynthInput& i) { i.maxDuration = 0, i.a1 = 0; }, &kToolMsgTk},
        {"split = TK", [](SynthInput& i) { i.splitDuration = 1440, i.a1 = 0; }, &kToolMsgSplit},
        {"split 0, average too", [](SynthInput& i) { i.method = kSynthMethodAverage, i.splitDuration = 0; }, &kToolMsgSplit},
        {"a1", [](SynthInput& i) { i.a1 = 0, i.m2 = 0; }, &kToolMsgA1},
        {"n1", [](SynthInput& i) { i.n1 = -1; }, &kToolMsgN1},
        {"m1", [](SynthInput& i) { i.m1 = 0; }, &kToolMsgM1},
        {"a2", [](SynthInput& i) { i.a2 = 0; }, &kToolMsgA2},
        {"n2", [](SynthInput& i) { i.n2 = 0; }, &kToolMsgN2},
        {"m2", [](SynthInput& i) { i.m2 = 0, i.pitch = 0; }, &kToolMsgM2},
        {"pitch", [](SynthInput& i) { i.pitch = -5; }, &kToolMsgPitch},
        {"method", [](SynthInput& i) { i.method = 0; }, &kToolMsgMethod},
        // one sampled duration (TK < T): no line can be fitted
        {"one duration", [](SynthInput& i) { i.maxDuration = 4, i.splitDuration = 2; }, &kToolMsgTooFewRows},
        // 144001 durations: refused, not truncated
        {"table too large", [](SynthInput& i) { i.pitch = 0.01; }, &kToolMsgTooManyRows},
        {"zero denominator", [](SynthInput& i) { i.b1 = -std::pow(5.0, 0.75); }, &kToolMsgBadIntensity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh input for each case, so the damage of one cannot decide the message of the next.
        SynthInput in = WorkedSynth(kSynthMethodSplit);
        c.spoil(in);
        const SynthResult r = SynthesizeFormulas(in);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, *c.message);
        EXPECT_TRUE(r.rows.empty());
        EXPECT_EQ(r.marked, 0);
        EXPECT_EQ(r.a, 0);
        EXPECT_EQ(r.b, 0);
    }
}

TEST(ConvertFormulaUnit, RefusesTheFirstFailingInputWithItsMessage)
{
    struct Case {
        const char* name;
        void (*spoil)(ConvInput&);
        const std::string* message;
    };
    // The first four cases also spoil a field that is checked later, which fixes the order TK, a,
    // n, m, pitch. The message for a is the one used for a1 in the synthesis.
    const Case cases[] = {
        {"TK", [](ConvInput& i) { i.maxDuration = 0, i.a = 0; }, &kToolMsgTk},
        {"a", [](ConvInput& i) { i.a = 0, i.n = 0; }, &kToolMsgA1},
        {"n", [](ConvInput& i) { i.n = 0, i.m = 0; }, &kToolMsgN},
        {"m", [](ConvInput& i) { i.m = -4, i.pitch = 0; }, &kToolMsgM},
        {"pitch", [](ConvInput& i) { i.pitch = 0; }, &kToolMsgPitch},
        {"direction", [](ConvInput& i) { i.direction = 0; }, &kToolMsgDirection},
        // TK / T = 1.4: one duration
        {"one duration", [](ConvInput& i) { i.maxDuration = 7; }, &kToolMsgTooFewRows},
        {"table too large", [](ConvInput& i) { i.pitch = 0.01; }, &kToolMsgTooManyRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConvInput in = WorkedConv();
        c.spoil(in);
        const ConvResult r = ConvertFormulaUnit(in);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, *c.message);
        EXPECT_TRUE(r.rows.empty());
        EXPECT_EQ(r.marked, 0);
    }
}

// ---- sizing, state, hand-back ----

TEST(IntensityTools, TablesAreSizedFromTheDurationsTheyNeed)
{
    // 120 h at 20 min: 361 samples; 40000 min at 1 min: beyond a 16-bit count
    SynthInput in = WorkedSynth(kSynthMethodSplit);
    in.maxDuration = 7200, in.pitch = 20;
    EXPECT_EQ(SynthesizeFormulas(in).rows.size(), 361u);
    // The split of 180 is left as it was and is still below the new TK, so only the table size is
    // under test.
    in.maxDuration = 40000, in.pitch = 1;
    const SynthResult big = SynthesizeFormulas(in);
    ASSERT_TRUE(big.ok);
    EXPECT_EQ(big.rows.size(), 40001u);
    EXPECT_EQ(big.trials[0].r.size(), 40001u);
    ConvInput conv = WorkedConv();
    conv.maxDuration = 40000, conv.pitch = 1;
    const ConvResult cbig = ConvertFormulaUnit(conv);
    ASSERT_TRUE(cbig.ok);
    EXPECT_EQ(cbig.gridRows, 40001u);
    EXPECT_EQ(cbig.rows.size(), 40000u);
}

TEST(IntensityTools, ARunLeavesNothingForTheNext)
{
    const SynthResult a1 = SynthesizeFormulas(WorkedSynth(kSynthMethodSplit));
    // The result is dropped; this run with the other method exists only to disturb any state that
    // might survive between calls.
    SynthesizeFormulas(WorkedSynth(kSynthMethodAverage));
    const SynthResult a2 = SynthesizeFormulas(WorkedSynth(kSynthMethodSplit));
    // Compared exactly, because equal inputs must go through equal arithmetic and even a
    // last-digit difference would mean that something carried over.
    EXPECT_EQ(a1.marked, a2.marked);
    EXPECT_EQ(a1.a, a2.a);
    EXPECT_EQ(a1.b, a2.b);
    for (int k = 0; k < kExponentSlots; ++k) EXPECT_EQ(a1.trials[k].error, a2.trials[k].error);

    const ConvResult c1 = ConvertFormulaUnit(WorkedConv());
    ConvInput other = WorkedConv();
    other.n = 7, other.m = 10;
    ConvertFormulaUnit(other);
    const ConvResult c2 = ConvertFormulaUnit(WorkedConv());
    EXPECT_EQ(c1.a, c2.a);
    EXPECT_EQ(c1.b, c2.b);
    EXPECT_EQ(c1.expText, c2.expText);
}

TEST(IntensityTools, ResultsReachTheSharedValuesOnlyWhenAFormulaWasMade)
{
    Model m;
    m.CoefBRoundFactor = kThreeDecimals;
    m.IntensityUnitConvert = kConvMinutesToHours;
    m.IntensityToolMaxDuration = 1440, m.IntensityToolPitch = 5;
    m.IntensityToolA = 5000, m.IntensityToolB = 40, m.IntensityToolN = 7, m.IntensityToolM = 10;
    const ConvResult conv = ConvertFormulaUnit(ConvInputFromModel(m));
    StoreConvResult(m, conv);
    // the fitted exponent goes back with its a and b, not the given 7/10
    EXPECT_NEAR(m.IntensityToolConvA, 255.125, kCoefTol);
    EXPECT_NEAR(m.IntensityToolConvB, 1.921, kCoefTol);
    EXPECT_DOUBLE_EQ(m.IntensityToolConvExp, 0.667);
    EXPECT_EQ(m.ConvExpText, "2/3");
    float n = 0, mm = 0;
    ParseExponentText(m.ConvExpText, n, mm);
    // The tolerance is tight enough to reject 0.667. The text is the precise carrier of the
    // exponent: 2 and 3 give 0.6666667, whereas the stored number has only three decimals.
    EXPECT_NEAR(n / mm, 2.0 / 3.0, 1e-7);

    m.SynthMethod = kSynthMethodAverage;
    const SynthInput w = WorkedSynth(kSynthMethodAverage);
    m.IntensityToolSplitDuration = w.splitDuration;
    m.IntensityToolA1 = w.a1, m.IntensityToolB1 = w.b1, m.IntensityToolN1 = w.n1, m.IntensityToolM1 = w.m1;
    m.IntensityToolA2 = w.a2, m.IntensityToolB2 = w.b2, m.IntensityToolN2 = w.n2, m.IntensityToolM2 = w.m2;
    // TK and the pitch are not set again; the synthesis reads the same model fields that the
    // conversion above used.
    StoreSynthResult(m, SynthesizeFormulas(SynthInputFromModel(m)));
    // The result lands in the fields from which the conversion takes its given formula, so it
    // replaces the 5000, 40 and 7/10 set earlier.
    EXPECT_NEAR(m.IntensityToolA, 1708.746, kCoefTol);
    EXPECT_NEAR(m.IntensityToolB, 19.059, kCoefTol);
    EXPECT_EQ(m.IntensityToolN, 4);  // x = 0.8 as the n and m of its text
    EXPECT_EQ(m.IntensityToolM, 5);
    EXPECT_EQ(m.SynthExpText, "4/5");

    // a refused run keeps the last formula
    m.IntensityToolPitch = 0;
    // A pitch of 0 makes both runs fail, and storing a failed result must leave the texts alone
    // instead of blanking them.
    StoreSynthResult(m, SynthesizeFormulas(SynthInputFromModel(m)));
    StoreConvResult(m, ConvertFormulaUnit(ConvInputFromModel(m)));
    EXPECT_EQ(m.SynthExpText, "4/5");
    EXPECT_EQ(m.ConvExpText, "2/3");
}

TEST(ParseExponentText, SplitsAtTheSlashAndReadsAPlainExponentOverOne)
{
    struct Case {
        const char* text;
        float n, m;
    };
    // Without a slash the whole text is n and m becomes 1, and blanks around the numbers are
    // ignored.
    const Case cases[] = {{"3/4", 3, 4}, {"7/10", 7, 10}, {"1.0", 1, 1}, {"0.5/1", 0.5f, 1}, {" 2 / 3", 2, 3}};
    for (const Case& c : cases) {
        // Starts at a value that no case expects, so an output left unwritten would be noticed.
        float n = -1, m = -1;
        ParseExponentText(c.text, n, m);
        EXPECT_EQ(n, c.n) << c.text;
        EXPECT_EQ(m, c.m) << c.text;
    }
}

}  // namespace
}  // namespace kelvo
