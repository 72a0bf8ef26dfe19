// The inlet-section calculation: the worked sections, the shallowness stop, the completeness test
// and the rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/common/toolfinite.h"
#include "tools/inlet/inletcalc.h"

namespace kelvo {
namespace {

// Checks InletCalculate, InletInputsComplete and InletRound on plain InletTool values, with no
// screen involved. Inputs fills such a value; its defaults give a head of 10 - 8 = 2 m, a Qc of 1
// and a C1 of 0.6, so a case names little more than what differs. InletCalculate writes the
// section into the value it is given and returns how it ended, so the tests look at both: the end
// with its message, and the section fields, which are back at 0 after a stop.
InletTool Inputs(int16_t shape, double alpha, double beta, double hhl = 10, double hl = 8, double qc = 1, double c1 = 0.6)
{
    InletTool t;
    t.InletSectionShape = shape;
    t.InletAlpha = alpha;
    t.InletBeta = beta;
    t.InletHHL = hhl;
    t.InletHL = hl;
    t.InletQc = qc;
    t.InletC1 = c1;
    return t;
}

struct SectionCase {
    const char* name;
    int16_t shape;
    double alpha, beta;
    double ao, b1, h1, ao2, width, height;
};

class InletSections : public ::testing::TestWithParam<SectionCase> {};

TEST_P(InletSections, GiveTheWorkedResults)
{
    const SectionCase& c = GetParam();
    InletTool t = Inputs(c.shape, c.alpha, c.beta);
    // The square traced with g = 9.8: 1 / (0.6 × √(19.6 × 2)) gives Ao 0.266, whose root rounds to
    // a first side of 0.52. The head to the opening's centre is then 2 - 0.26 = 1.74, which gives
    // Ao2 0.285 and a final side of 0.534. The first size is kept to two decimals, the final one
    // to three.
    EXPECT_EQ(InletCalculate(t).end, InletEnd::Result);
    EXPECT_DOUBLE_EQ(t.InletAo, c.ao);
    EXPECT_DOUBLE_EQ(t.InletB1, c.b1);
    EXPECT_DOUBLE_EQ(t.InletH1, c.h1);
    EXPECT_DOUBLE_EQ(t.InletAo2, c.ao2);
    EXPECT_DOUBLE_EQ(t.InletWidth, c.width);
    EXPECT_DOUBLE_EQ(t.InletHeight, c.height);
}

// For 1:2 the height is √(0.266 / 2) = 0.36 and the width √(0.266 × 2) = 0.73. A circle leaves
// both widths at 0 and puts its diameter in the height fields.
INSTANTIATE_TEST_SUITE_P(Worked, InletSections,
                         ::testing::Values(SectionCase{"Square", 1, 1, 1, 0.266, 0.52, 0.52, 0.285, 0.534, 0.534},
                                           SectionCase{"OneToTwo", 1, 1, 2, 0.266, 0.73, 0.36, 0.279, 0.747, 0.373},
                                           SectionCase{"Circle", 2, 0, 0, 0.266, 0, 0.58, 0.288, 0, 0.606},
                                           // a kind code of another facility is a circle
                                           SectionCase{"OtherKind", 5, 0, 0, 0.266, 0, 0.58, 0.288, 0, 0.606}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InletCalculation, StopsWhenTheOpeningIsTooHighForTheHeadAndKeepsNoSection)
{
    InletTool t = Inputs(1, 1, 1);
    ASSERT_EQ(InletCalculate(t).end, InletEnd::Result);
    // The head falls to 0.2 m, for which the first side comes to 0.92; half of that, 0.46, lies
    // above the water. The limit in the message is twice the head, 0.4 m. The first calculation
    // must succeed, or the zeros below would prove nothing.
    t.InletHHL = 1.0;
    t.InletHL = 0.8;
    const InletOutcome out = InletCalculate(t);
    EXPECT_EQ(out.end, InletEnd::Shallow);
    EXPECT_EQ(out.message, "湛水深(0.2m)が浅いため計算できません\r\n呑口の高さは､0.4m以下です。");
    // nothing of the earlier section is left to show, print or hand over
    for (double v : {t.InletAo, t.InletB1, t.InletH1, t.InletAo2, t.InletWidth, t.InletHeight}) EXPECT_EQ(v, 0);
}

TEST(InletCalculation, AnOpeningReachingExactlyTheHeadIsTooHigh)
{
    // HO 0.3 and a first diameter of 0.60: the head to the centre is exactly 0.
    InletTool t = Inputs(2, 0, 0, 0.3, 0, 0.4113, 0.6);
    const InletOutcome out = InletCalculate(t);
    EXPECT_EQ(out.end, InletEnd::Shallow);
    EXPECT_EQ(out.message, "湛水深(0.3m)が浅いため計算できません\r\n呑口の高さは､0.6m以下です。");
    EXPECT_EQ(t.InletHeight, 0);
}

// Inputs the calculation takes (their boxes would refuse some of them) whose results are no finite
// number are refused naming the result, and keep no section; tiny but finite results stand.
TEST(InletCalculation, ARefusedResultThatIsNoNumberKeepsNoSection)
{
    struct Row {
        const char* what;
        InletTool t;
        InletEnd end;
        const char* result;  // the result named, for a refusal
    };
    // Dividing by a C1 of 1E-320 overflows a double, so the area is the first result refused. In
    // the second row the ratio 1 / 1E-320 overflows instead, and the refusal names the height.
    const Row rows[] = {
        {"C1 below every single", Inputs(2, 0, 0, 10, 8, 9999, 1e-320), InletEnd::NotFinite, "開口面積Ao"},
        {"C1 99999999 with beta 1E-320", Inputs(1, 1, 1e-320, 10, 8, 1, 99999999), InletEnd::NotFinite, "縦"},
        {"C1 99999999 square", Inputs(1, 1, 1, 10, 8, 1, 99999999), InletEnd::Result, ""},
        {"C1 99999999 circle", Inputs(2, 0, 0, 10, 8, 1, 99999999), InletEnd::Result, ""},
    };
    for (const Row& r : rows) {
        InletTool t = r.t;
        t.InletHeight = 9;  // an earlier section
        const InletOutcome out = InletCalculate(t);
        EXPECT_EQ(out.end, r.end) << r.what;
        for (double v : {t.InletAo, t.InletB1, t.InletH1, t.InletAo2, t.InletWidth, t.InletHeight})
            EXPECT_TRUE(std::isfinite(v)) << r.what;
        if (r.end == InletEnd::Result) continue;
        EXPECT_EQ(out.message, NonFiniteResultMessage(r.result)) << r.what;
        EXPECT_EQ(t.InletHeight, 0) << r.what;
    }
}

struct CompletenessCase {
    const char* name;
    InletTool t;
    bool complete;
};

class InletCompleteness : public ::testing::TestWithParam<CompletenessCase> {};

TEST_P(InletCompleteness, DecidesWhetherASectionIsCalculated)
{
    const CompletenessCase& c = GetParam();
    InletTool t = c.t;
    t.InletHeight = 9;  // an earlier section
    t.InletAo2 = 9;
    EXPECT_EQ(InletInputsComplete(c.t), c.complete);
    const InletOutcome out = InletCalculate(t);
    // A complete case must also escape the shallowness stop. That is why QcJustBelow has a head of
    // 1000: under the default 2 m its diameter would be about 58 m.
    EXPECT_EQ(out.end, c.complete ? InletEnd::Result : InletEnd::Incomplete);
    EXPECT_TRUE(out.message.empty());
    if (!c.complete) {
        EXPECT_EQ(t.InletHeight, 0);
        EXPECT_EQ(t.InletAo2, 0);
    }
}

// Together the cases fix the limits 0 ≤ HL < HHL, 0 < Qc < 10000 and C1 > 0, with both ratios
// above 0 for a rectangle.
INSTANTIATE_TEST_SUITE_P(
    Cases, InletCompleteness,
    ::testing::Values(CompletenessCase{"AllZero", InletTool{}, false},
                      CompletenessCase{"QcAtLimit", Inputs(2, 0, 0, 10, 8, 10000), false},
                      CompletenessCase{"QcJustBelow", Inputs(2, 0, 0, 1000, 0, 9999.9999), true},
                      CompletenessCase{"QcZero", Inputs(2, 0, 0, 10, 8, 0), false},
                      CompletenessCase{"HLEqualsHHL", Inputs(2, 0, 0, 8, 8), false},
                      CompletenessCase{"HHLZero", Inputs(2, 0, 0, 0, 0), false},
                      CompletenessCase{"HLNegative", Inputs(2, 0, 0, 10, -1), false},
                      CompletenessCase{"HLZero", Inputs(2, 0, 0, 10, 0), true},
                      CompletenessCase{"CircleWithoutRatio", Inputs(2, 0, 0), true},
                      CompletenessCase{"RectangleAlphaZero", Inputs(1, 0, 1), false},
                      CompletenessCase{"RectangleBetaZero", Inputs(1, 1, 0), false},
                      CompletenessCase{"RectangleNegativeRatio", Inputs(1, -1, 2), false},
                      CompletenessCase{"C1Zero", Inputs(1, 1, 1, 10, 8, 1, 0), false},
                      CompletenessCase{"C1Negative", Inputs(2, 0, 0, 10, 8, 1, -0.6), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InletRounding, GoesToTheEvenNeighbourOnAnExactHalfAndHasNoRangeLimit)
{
    // 0.0625 × 1000 = 62.5 goes down to the even 62, while 63.5 goes up to the even 64. 0.5251 is
    // no exact half and rounds as usual.
    EXPECT_DOUBLE_EQ(InletRound(0.0625, 3), 0.062);
    EXPECT_DOUBLE_EQ(InletRound(0.0635, 3), 0.064);
    EXPECT_DOUBLE_EQ(InletRound(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(InletRound(0.5251, 2), 0.53);
    // beyond what a 16-bit integer could carry
    EXPECT_DOUBLE_EQ(InletRound(40.0004, 3), 40.0);
    EXPECT_DOUBLE_EQ(InletRound(400.126, 2), 400.13);
}

TEST(InletCalculation, ALargeDischargeGivesALargeSection)
{
    // Qc 9000 under a 0.5 m head: areas far beyond 32.7675 m2.
    InletTool t = Inputs(2, 0, 0, 100, 0, 9000, 0.6);
    // HHL 100 over HL 0 gives a first area of about 339 m2 and a diameter near 21 m, well clear of
    // the shallowness stop. 32.7675 in thousandths is just past the 16-bit limit of 32767.
    ASSERT_EQ(InletCalculate(t).end, InletEnd::Result);
    EXPECT_GT(t.InletAo, 32.7675);
    EXPECT_GT(t.InletHeight, 0);
}

}  // namespace
}  // namespace kelvo
