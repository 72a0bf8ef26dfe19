// The spillway and overflow-weir design: the worked examples of both formulas, the three forms of
// the intensity formula, the refusals, a design without a fitting candidate, a zero factor, and
// the depth tables and the adopted width against the exact roots of the two laws.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/calc/spillwaycalc.h"
#include "core/model/model.h"

namespace kelvo {
namespace {

constexpr double kTol = 1e-9;  // the results are exact thousandths

// A = 10 ha, f = 0.9, T = 10 min, r = 5000 / (t + 40), factors 1.0 and 1.2, C = 1.8, S = 0.6 m,
// EL = 101 m, HWL = 100 m.
std::unique_ptr<Model> Example(float coefficient = 1.8f)
{
    auto m = std::make_unique<Model>();
    m->SpillBasinArea = 10, m->SpillRunoffCoef = 0.9f, m->SpillArrivalTime = 10;
    m->SpillFormulaForm = kFormulaFormGeneral;
    m->SpillRainA = 5000, m->SpillRainB = 40, m->SpillRainN = 1, m->SpillRainM = 1;
    m->SpillRainFactor = 1.0f, m->SpillQFactor = 1.2f;
    m->SpillCrestCoef = m->SpillWeirMu = coefficient, m->SpillFreeboard = 0.6f;
    m->SpillTopLevel = 101.0f, m->SpillCrestLevel = 100.0f;
    return m;
}

TEST(SpillwayCalc, SpillwayWorkedExample)
{
    const auto m = Example();
    const SpillwayDesign d = SpillwayDesignOf(*m, SpillFormula::Spillway);
    ASSERT_TRUE(d.done());
    EXPECT_NEAR(d.intensity, 100.0, kTol);        // 5000 / (10 + 40)
    EXPECT_NEAR(d.intensityDesign, 100.0, kTol);  // × 1.0
    EXPECT_NEAR(d.q, 2.5, kTol);                  // 0.9 × 100 × 10 / 360
    EXPECT_NEAR(d.designQ, 3.0, kTol);            // 1.2 × 2.5
    EXPECT_FLOAT_EQ(d.ho, 0.4f);                  // 101 - 100 - 0.6
    EXPECT_FLOAT_EQ(d.requiredWidth, 6.588f);     // 3 / (0.4^1.5 × 1.8) = 3 / 0.45537
    // Candidate 6: 3 / 10.8 = 0.278, 0.278^(2/3) = 0.426 > Ho; candidate 7: 3 / 12.6 = 0.238,
    // 0.238^(2/3) = 0.384, freeboard 1 - 0.384 = 0.616 >= 0.6: adopted.
    EXPECT_FLOAT_EQ(d.curveBase[5], 0.278f);
    EXPECT_FLOAT_EQ(d.H(6), 0.426f);
    EXPECT_FLOAT_EQ(d.curveBase[6], 0.238f);
    EXPECT_FLOAT_EQ(d.H(7), 0.384f);
    EXPECT_FLOAT_EQ(d.freeboard(7), 0.616f);
    EXPECT_FLOAT_EQ(d.L(7), 7.0f);
    EXPECT_TRUE(d.fits);
    EXPECT_EQ(d.adopted, 7);
    EXPECT_EQ(d.rowFirst, 2);
    EXPECT_EQ(d.rowLast, 27);
}

TEST(SpillwayCalc, WeirWorkedExample)
{
    const auto m = Example(0.35f);
    const SpillwayDesign d = SpillwayDesignOf(*m, SpillFormula::Weir);
    ASSERT_TRUE(d.done());
    EXPECT_NEAR(d.designQ, 3.0, kTol);
    EXPECT_FLOAT_EQ(d.requiredWidth, 7.653f);  // 3 / (0.4 × √(19.6 × 0.4) × 0.35) = 3 / 0.392
    // Candidate 7: (3 / 2.45)² / 19.6 = 0.07650 (0.076 in its column), cube root 0.4245 -> 0.425 >
    // Ho; candidate 8: (3 / 2.8)² / 19.6 = 0.05857 (0.059), cube root 0.3884 -> 0.388, freeboard
    // 0.612: adopted. The depths are those of the unrounded bases (0.076 and 0.059 gave 0.424, 0.389).
    EXPECT_FLOAT_EQ(d.curveBase[6], 0.076f);
    EXPECT_FLOAT_EQ(d.H(7), 0.425f);
    EXPECT_FLOAT_EQ(d.curveBase[7], 0.059f);
    EXPECT_FLOAT_EQ(d.H(8), 0.388f);
    EXPECT_FLOAT_EQ(d.freeboard(8), 0.612f);
    EXPECT_EQ(d.adopted, 8);
    EXPECT_EQ(d.rowFirst, 3);
    EXPECT_EQ(d.rowLast, 28);
}

TEST(SpillwayCalc, IntensityByTheFormulaStandard)
{
    // a = 5000 (1000 for Kinki), b = 40 (2), n/m = 3/4, T = 10 min.
    struct Case {
        int16_t form;
        double a, b, r, rDesign;
    } const cases[] = {
        {kFormulaFormGeneral, 5000, 40, 109.593, 131.512},  // 5000 / (10^0.75 + 40) = 5000 / 45.623
        {kFormulaFormNagano, 5000, 40, 265.915, 319.098},   // 5000 / 50^0.75 = 5000 / 18.803
        {kFormulaFormKinki, 1000, 2, 291.991, 350.389},     // 1000 / (√10 + 2)^0.75 = 1000 / 3.4248
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        auto m = Example();
        m->SpillFormulaForm = c.form, m->SpillRainA = c.a, m->SpillRainB = c.b;
        m->SpillRainN = 3, m->SpillRainM = 4, m->SpillRainFactor = 1.2f;
        const SpillwayDesign d = SpillwayDesignOf(*m, SpillFormula::Spillway);
        ASSERT_TRUE(d.done());
        EXPECT_NEAR(d.intensity, c.r, kTol);
        EXPECT_NEAR(d.intensityDesign, c.rDesign, kTol);  // 1.2 × r to three decimals
    }
}

TEST(SpillwayCalc, RefusalsLeaveNoResult)
{
    struct Case {
        const char* name;
        void (*change)(Model&);
        SpillRefusal refusal;
    } const cases[] = {
        {"T 0", [](Model& m) { m.SpillArrivalTime = 0; }, SpillRefusal::Incomplete},
        {"A 0", [](Model& m) { m.SpillBasinArea = 0; }, SpillRefusal::Incomplete},
        {"f 0", [](Model& m) { m.SpillRunoffCoef = 0; }, SpillRefusal::Incomplete},
        {"a 0", [](Model& m) { m.SpillRainA = 0; }, SpillRefusal::Incomplete},
        {"n 0", [](Model& m) { m.SpillRainN = 0; }, SpillRefusal::Incomplete},
        {"m 0", [](Model& m) { m.SpillRainM = 0; }, SpillRefusal::Incomplete},
        {"C 0", [](Model& m) { m.SpillCrestCoef = m.SpillWeirMu = 0; }, SpillRefusal::Incomplete},
        {"EL 0", [](Model& m) { m.SpillTopLevel = 0; }, SpillRefusal::Incomplete},
        {"HWL 0", [](Model& m) { m.SpillCrestLevel = 0; }, SpillRefusal::Incomplete},
        {"EL - HWL - S 0", [](Model& m) { m.SpillFreeboard = 1; }, SpillRefusal::NoDepth},
        {"EL below HWL", [](Model& m) { m.SpillTopLevel = 99; }, SpillRefusal::NoDepth},
        {"Nagano T + b 0",
         [](Model& m) { m.SpillFormulaForm = kFormulaFormNagano, m.SpillRainB = -10; }, SpillRefusal::NegativeBracket},
        {"Kinki √T + b < 0",
         [](Model& m) { m.SpillFormulaForm = kFormulaFormKinki, m.SpillRainB = -4; }, SpillRefusal::NegativeBracket},
        {"general T^x + b 0", [](Model& m) { m.SpillRainB = -10; }, SpillRefusal::NoRealValue},
        {"negative a", [](Model& m) { m.SpillRainA = -5000; }, SpillRefusal::NoRealValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Example();
        c.change(*m);
        for (const SpillFormula f : {SpillFormula::Spillway, SpillFormula::Weir}) {
            const SpillwayDesign d = SpillwayDesignOf(*m, f);
            EXPECT_EQ(d.refusal, c.refusal);
            EXPECT_FALSE(d.done());
        }
    }
    // b, S, N and the factors take no part in the completeness test.
    auto m = Example();
    m->SpillRainB = 0, m->SpillFreeboard = 0, m->SpillReturnPeriod = 0;
    EXPECT_TRUE(SpillwayDesignOf(*m, SpillFormula::Spillway).done());
}

// What has no real value is named, so that the screen and the report can say why; inputs whose
// signs cancel out in the flood (a negative a with a negative f) are refused all the same.
TEST(SpillwayCalc, InputsWithoutARealValueNameWhatHasNone)
{
    struct Case {
        const char* name;
        void (*change)(Model&);
        SpillRefusal refusal;
        SpillNoValue noValue;
    } const cases[] = {
        {"T below 0 (Nagano, T + b above 0)",
         [](Model& m) { m.SpillArrivalTime = -10, m.SpillFormulaForm = kFormulaFormNagano; }, SpillRefusal::NoRealValue,
         SpillNoValue::Time},
        {"C below 0", [](Model& m) { m.SpillCrestCoef = m.SpillWeirMu = -1.8f; }, SpillRefusal::NoRealValue, SpillNoValue::Coefficient},
        {"general T^x + b below 0", [](Model& m) { m.SpillRainB = -20; }, SpillRefusal::NoRealValue,
         SpillNoValue::Denominator},
        {"general T^x + b 0", [](Model& m) { m.SpillRainB = -10; }, SpillRefusal::NoRealValue, SpillNoValue::Denominator},
        {"negative a and f", [](Model& m) { m.SpillRainA = -5000, m.SpillRunoffCoef = -0.9f; }, SpillRefusal::NoRealValue,
         SpillNoValue::Intensity},
        {"negative f", [](Model& m) { m.SpillRunoffCoef = -0.9f; }, SpillRefusal::NoRealValue, SpillNoValue::Flood},
        {"Kinki √T + b < 0", [](Model& m) { m.SpillFormulaForm = kFormulaFormKinki, m.SpillRainB = -4; },
         SpillRefusal::NegativeBracket, SpillNoValue::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Example();
        c.change(*m);
        for (const SpillFormula f : {SpillFormula::Spillway, SpillFormula::Weir}) {
            const SpillwayDesign d = SpillwayDesignOf(*m, f);
            EXPECT_EQ(d.refusal, c.refusal);
            EXPECT_EQ(d.noValue, c.noValue);
        }
    }
    // An intensity standard the tool does not know is worked out as the general one.
    auto m = Example();
    m->SpillFormulaForm = -1;
    const SpillwayDesign d = SpillwayDesignOf(*m, SpillFormula::Spillway);
    ASSERT_TRUE(d.done());
    EXPECT_NEAR(d.intensity, 100.0, kTol);
}

TEST(SpillwayCalc, NoCandidateFitsAboveFiftyMetres)
{
    auto m = Example();
    m->SpillQFactor = 20;  // Qd = 50 m3/s: Lo = 50 / 0.45537 = 109.8 m
    const SpillwayDesign d = SpillwayDesignOf(*m, SpillFormula::Spillway);
    ASSERT_TRUE(d.done());
    EXPECT_FALSE(d.fits);
    EXPECT_EQ(d.adopted, 1);
    EXPECT_FLOAT_EQ(d.requiredWidth, 0.0f);
    EXPECT_EQ(d.rowFirst, 1);
    EXPECT_EQ(d.rowLast, 21);
}

TEST(SpillwayCalc, ZeroFactorAdoptsTheFirstCandidate)
{
    auto m = Example();
    m->SpillQFactor = 0;
    const SpillwayDesign d = SpillwayDesignOf(*m, SpillFormula::Spillway);
    ASSERT_TRUE(d.done());
    EXPECT_EQ(d.designQ, 0.0);
    EXPECT_TRUE(d.fits);
    EXPECT_EQ(d.adopted, 1);
    EXPECT_FLOAT_EQ(d.requiredWidth, 0.0f);
    for (int i = 1; i <= kSpillCandidates; ++i) EXPECT_EQ(d.H(i), 0.0f) << i;
}

// The depth at which the law carries `q` over a crest `width` wide, found by bisection of the law
// itself (Q = C L H^1.5, or Q = μ L H √(19.6 H)), apart from the tool's closed form.
double ExactDepth(SpillFormula law, double q, double coefficient, double width)
{
    const auto carried = [&](double h) {
        return law == SpillFormula::Spillway ? coefficient * width * std::pow(h, 1.5)
                                             : coefficient * width * h * std::sqrt(19.6 * h);
    };
    double low = 0, high = 100;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        (carried(mid) < q ? low : high) = mid;
    }
    return (low + high) / 2;
}

// The settings file of the weir in the reproducer: T 30, A 25, f 0.9, r = 5000 / (t + 40), factors
// 1.2 and 1.44, S 0.6, EL 105, HWL 103: r 71.429, r' 85.715, Q 5.357, Qd 7.714 m3/s.
std::unique_ptr<Model> WideCrests(float coefficient)
{
    auto m = Example(coefficient);
    m->SpillArrivalTime = 30, m->SpillBasinArea = 25, m->SpillRainFactor = 1.2f, m->SpillQFactor = 1.44f;
    m->SpillTopLevel = 105, m->SpillCrestLevel = 103;
    return m;
}

// Every depth of the table is the exact root of its law, rounded to three decimals only as printed:
// wide crests, where the base of the power is below a thousandth, included (there the base rounded
// first gave flat 0.100 and 0.000).
TEST(SpillwayCalc, DepthTablesAreTheExactRootsOfTheLaw)
{
    struct Case {
        const char* name;
        SpillFormula law;
        float coefficient;
        float runoff, qFactor;  // Qd = qFactor × round(f × 85.715 × 25 / 360)
        double qd;
    } const cases[] = {
        {"weir μ 1.8, Qd 7.714", SpillFormula::Weir, 1.8f, 0.9f, 1.44f, 7.714},
        {"weir μ 0.35, Qd 7.714", SpillFormula::Weir, 0.35f, 0.9f, 1.44f, 7.714},
        {"weir μ 0.35, Qd 0.3", SpillFormula::Weir, 0.35f, 0.9f, 0.056f, 0.3},
        {"spillway C 1.8, Qd 7.714", SpillFormula::Spillway, 1.8f, 0.9f, 1.44f, 7.714},
        {"spillway C 1.8, Qd 0.048", SpillFormula::Spillway, 1.8f, 0.1f, 0.08f, 0.048},
        {"spillway C 2.1, Qd 53.57", SpillFormula::Spillway, 2.1f, 0.9f, 10.0f, 53.57},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = WideCrests(c.coefficient);
        m->SpillRunoffCoef = c.runoff, m->SpillQFactor = c.qFactor;
        const SpillwayDesign d = SpillwayDesignOf(*m, c.law);
        ASSERT_TRUE(d.done());
        ASSERT_NEAR(d.designQ, c.qd, kTol);
        for (int i = 1; i <= kSpillCandidates; ++i) {
            const double exact = ExactDepth(c.law, d.designQ, c.coefficient, i);
            EXPECT_NEAR(d.H(i), exact, 0.0005 + 1e-6) << "L " << i;
            EXPECT_GT(d.H(i), 0.0f) << "L " << i;
            if (i > 1) {
                EXPECT_LE(d.H(i), d.H(i - 1)) << "L " << i;
            }
        }
    }
    // The reproducer's weir: exact 0.084 m at L 40 and 0.072 m at L 50 (the base rounded first gave
    // 0.100 and 0.000).
    const SpillwayDesign d = SpillwayDesignOf(*WideCrests(1.8f), SpillFormula::Weir);
    EXPECT_FLOAT_EQ(d.H(40), 0.084f);
    EXPECT_FLOAT_EQ(d.H(50), 0.072f);
    EXPECT_FLOAT_EQ(d.H(5), 0.335f);
    EXPECT_FLOAT_EQ(d.freeboard(50), 1.928f);
    EXPECT_FLOAT_EQ(d.curveBase[49], 0.0f);  // the base's own column, printed to three decimals
}

// The adopted width is chosen from the exact depths: with Qd 1 m3/s and μ 0.35 on a crest where Ho
// is 0.08 m, the first width whose exact depth is within Ho is L 29 (0.0791 m; L 28 0.0810 m), where
// the depths of the rounded bases (0.100 to L 28, 0.000 from L 29) made it the same by chance only;
// with Ho 0.085 it is L 27 (0.0829; L 26 0.0851), where they would have adopted L 29.
TEST(SpillwayCalc, TheAdoptedWidthComesFromTheExactDepths)
{
    struct Case {
        float top;
        int adopted;
    } const cases[] = {{100.68f, 29}, {100.685f, 27}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        auto m = Example(0.35f);
        m->SpillRunoffCoef = 0.36f, m->SpillQFactor = 1;  // Q = 0.36 × 100 × 10 / 360 = 1 m3/s
        m->SpillTopLevel = c.top, m->SpillFreeboard = 0.6f;  // Ho = EL - HWL - S
        const SpillwayDesign d = SpillwayDesignOf(*m, SpillFormula::Weir);
        ASSERT_TRUE(d.done());
        ASSERT_NEAR(d.designQ, 1.0, kTol);
        ASSERT_TRUE(d.fits);
        EXPECT_EQ(d.adopted, c.adopted);
        EXPECT_LE(ExactDepth(SpillFormula::Weir, 1.0, 0.35, c.adopted), d.ho + 0.0005);
        EXPECT_GT(ExactDepth(SpillFormula::Weir, 1.0, 0.35, c.adopted - 1), d.ho);
    }
}

TEST(SpillwayCalc, RunningAnotherDesignInBetweenChangesNothing)
{
    const auto a = Example();
    auto b = Example(0.35f);
    b->SpillQFactor = 20;
    const SpillwayDesign first = SpillwayDesignOf(*a, SpillFormula::Spillway);
    (void)SpillwayDesignOf(*b, SpillFormula::Weir);
    const SpillwayDesign again = SpillwayDesignOf(*a, SpillFormula::Spillway);
    EXPECT_EQ(first.curveH, again.curveH);
    EXPECT_EQ(first.adopted, again.adopted);
    EXPECT_EQ(first.requiredWidth, again.requiredWidth);
}

}  // namespace
}  // namespace kelvo
