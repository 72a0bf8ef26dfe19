// The guideline pond volume calculation: the worked pond step by step, the narrow spillway with its
// widening message and the widths taken over, the refusals in their order, the zero and negative
// allowable discharge, the doubling from 2 ha on, the bounds of both result checks, the three
// intensity standards with their brackets, and the results of one pond not leaking into the next.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/tools/guideline/guideline_fixture.h"
#include "tools/guideline/guidelinecalc.h"

namespace kelvo {
namespace {

// It marks fields before a run so a test can tell "not written" from "written as 0". The value -1
// is exact in both float and double, so it survives the casts below and can be compared with
// EXPECT_EQ.
constexpr double kUntouched = -1;  // a result value that no run writes

// Each test builds its own worked pond, changes the inputs it is about and then runs Gkeisan. The
// marker goes into RoughVolume after the fixture has filled the model, so a later 2784 there must
// come from the run.
struct Pond {
    Model m;
    Pond()
    {
        fixture::GuidelinePond(m);
        m.RoughVolume = kUntouched;
    }
    // Returns a reference into m, so an input changed through it is what the next Gkeisan(p.m)
    // reads.
    KanbenTool& t() { return m; }
};

TEST(GuidelineCalc, TheWorkedPondStepByStep)
{
    Pond p;
    const GuidelineResult r = Gkeisan(p.m);
    const KanbenTool& t = p.m;
    struct Value {
        const char* what;
        double got, expected;
    };
    // The labels tell what each field holds here, which the field names often do not: KanbenQuadB
    // and KanbenQuadC are the orifice sides, KanbenRootX1 is Qp and KanbenRootX2 is Qs. By hand,
    // Q1 = 0.6 * 27 * 4.0 / 360 = 0.1800 and Q2 = 0.9 * 95 * 0.2 / 360 = 0.0475, which leaves Qc
    // 0.1325. V is V1 + V2 = 2378 + 406.
    const std::vector<Value> values = {
        {"r1", t.KanbenR1, 95},
        {"r2 (26.496 + 0.51)", t.KanbenR2, 27},
        {"r3", t.KanbenR3, 102},
        {"A'", t.KanbenArea, 3.8},
        {"Q1", t.KanbenGuideQf2r2, 0.1800f},
        {"Q2", t.KanbenGuideQDirect, 0.0475f},
        {"Qc", t.KanbenQc, 0.1325f},
        {"a", t.KanbenQuadA, 0.03155},
        {"B", t.KanbenQuadB, 0.178},
        {"D (0.178 gives 0.1331 > Qc)", t.KanbenQuadC, 0.177},
        {"Q", t.KanbenOrificeQ, 0.1316f},
        {"rc", t.KanbenRcZFc, 20.779f},
        {"rc1", t.KanbenFA6, 20.8f},
        {"k", t.KanbenDiscriminant(1), 2},
        {"V1", t.KanbenRootV(1), 2378},
        {"V2", t.KanbenRootV(2), 406},
        {"V", t.KanbenVolume, 2784},
        {"Qp", t.KanbenRootX1, 1.35},
        {"Qs", t.KanbenRootX2, 2.129},
        {"RoughVolume", p.m.RoughVolume, 2784},
    };
    // The tolerance is tighter than float rounding, so expectations for float results need the f
    // suffix: 0.1800f lies about 7e-9 from 0.18 and would fail without it.
    for (const Value& v : values) EXPECT_NEAR(v.got, v.expected, 1e-9) << v.what;
    EXPECT_EQ(r.end, GuidelineEnd::Adopted);
    EXPECT_FALSE(r.message);
    EXPECT_EQ(r.qcLine, "  0.1325");
    EXPECT_EQ(r.rcLine, "    20.8");
    EXPECT_EQ(r.volumeLine, "      2784");
    EXPECT_EQ(p.m.ToolCalcFresh, 1);
}

// Covers both halves of the widening: Gkeisan finds the widths but leaves the inputs alone, and
// GuidelineAdoptWidths then writes them into the inputs.
TEST(GuidelineCalc, ANarrowSpillwayIsWidenedInTheMessageAndTakenOverByNext)
{
    Pond p;
    p.t().KanbenSpillB0 = 0.5f;
    p.t().KanbenSpillB1 = 0.8f;
    const GuidelineResult r = Gkeisan(p.m);
    const KanbenTool& t = p.m;
    EXPECT_EQ(r.end, GuidelineEnd::Spillway);
    ASSERT_TRUE(r.message);
    EXPECT_EQ(r.message->text, "洪水吐が過小\r\n流出量Qp(  1.350)＞放流量Q(  0.388)\r\n洪水吐の幅は、B0=2.040 B1=2.340以上にする");
    EXPECT_TRUE(r.message->beep);
    EXPECT_NEAR(t.KanbenRootX2, 0.388, 1e-12);
    // Both widths grow together in steps of 0.01, here 154 of them: 0.5 to 2.04 and 0.8 to 2.34.
    // Counting rounded steps keeps float error in the widths from deciding the result.
    EXPECT_EQ(std::lround((t.KanbenSpillB0Min - 0.5f) / 0.01f), 154);
    EXPECT_EQ(std::lround((t.KanbenSpillB1Min - 0.8f) / 0.01f), 154);
    EXPECT_NEAR(GuidelineWeirQs(t.KanbenOverflowHh, t.KanbenSpillB0Min, t.KanbenSpillB1Min), 1.352, 1e-12);
    EXPECT_EQ(r.volumeLine, "      2784");  // the results stay shown
    // V is computed and shown but not handed on while the spillway is too small, so RoughVolume
    // changes only with the adoption below.
    EXPECT_EQ(p.m.RoughVolume, kUntouched);

    // Adopting also renews Qs, from 0.388 to 1.352, which now exceeds Qp 1.350. A second call
    // finds nothing to widen and returns false.
    ASSERT_TRUE(GuidelineAdoptWidths(p.m));
    EXPECT_EQ(t.KanbenSpillB0, t.KanbenSpillB0Min);
    EXPECT_EQ(t.KanbenSpillB1, t.KanbenSpillB1Min);
    EXPECT_NEAR(t.KanbenRootX2, 1.352, 1e-12);
    EXPECT_EQ(p.m.RoughVolume, 2784);  // with the widths that carry Qp every check passes
    EXPECT_FALSE(GuidelineAdoptWidths(p.m));
}

// With so little overflow depth the search has to end without success. It gives up after widening
// both sides by 10, from 3 and 4 to 13 and 14, and the message still names those last widths.
TEST(GuidelineCalc, AWideningThatNeverReachesQpShowsTheWidthsOfItsLastStep)
{
    Pond p;
    p.t().KanbenOverflowHh = 0.01f;
    const GuidelineResult r = Gkeisan(p.m);
    ASSERT_EQ(r.end, GuidelineEnd::Spillway);
    EXPECT_NE(r.message->text.find("B0=13.000 B1=14.000以上にする"), std::string::npos) << r.message->text;
}

TEST(GuidelineCalc, AWideEnoughSpillwayKeepsItsWidths)
{
    Pond p;
    Gkeisan(p.m);
    EXPECT_FALSE(GuidelineAdoptWidths(p.m));
    EXPECT_EQ(p.t().KanbenSpillB0, 3.0f);
    // A minimum width of 0 means that no widening was needed.
    EXPECT_EQ(p.t().KanbenSpillB0Min, 0.0f);
}

// One refused input: change is applied to the worked pond, and message must match the whole text,
// line breaks included.
struct Refusal {
    const char* name;
    std::function<void(Model&)> change;
    std::string message;
};

// The suite runs once for each row of kRefusals, so a new check needs a new row and no new test
// body.
class GuidelineRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(GuidelineRefusal, StopsWithItsMessageBeforeAnyResult)
{
    Pond p;
    p.t().KanbenQc = static_cast<float>(kUntouched);
    p.t().KanbenVolume = kUntouched;
    GetParam().change(p.m);
    const GuidelineResult r = Gkeisan(p.m);
    EXPECT_EQ(r.end, GuidelineEnd::Refused);
    ASSERT_TRUE(r.message);
    EXPECT_EQ(r.message->text, GetParam().message);
    EXPECT_TRUE(r.message->beep);
    EXPECT_EQ(r.qcLine + r.rcLine + r.volumeLine, "");
    EXPECT_EQ(p.t().KanbenVolume, kUntouched);
    EXPECT_EQ(p.m.RoughVolume, kUntouched);
    // A refused run still counts as fresh, unlike a skipped one, which leaves 0.
    EXPECT_EQ(p.m.ToolCalcFresh, 1);
}

// Where the row alone does not show the cause: firstFailingCheck breaks f2 and B1 and expects the
// f2 text, because f2 is checked earlier. generalDenominatorZero gives 30^(1/1) - 30 = 0, and
// generalDenominatorNegative gives 30^(2/5) - 4, about -0.1. In negativeQc, A3 2.0 gives 0.2610 -
// 0.4750 = -0.2140.
const Refusal kRefusals[] = {
    {"A1zero", [](Model& m) { m.KanbenAreaInside = 0; }, "A1＞0の数値を入力のこと"},
    {"A1of10000", [](Model& m) { m.KanbenAreaInside = 10000; }, "A1＞0の数値を入力のこと"},
    {"A2negative", [](Model& m) { m.KanbenAreaOutside = -3.0; }, "A2≧0の数値を入力のこと"},
    {"A3negative", [](Model& m) { m.KanbenAreaDirect = -0.1; }, "A3≧0の数値を入力のこと"},
    {"f1of2", [](Model& m) { m.KanbenCoefF1 = 2; }, "流域係数又は流出率は\r\n0より大きく2より小さい数値を入力のこと"},
    {"f2zero", [](Model& m) { m.KanbenCoefF2 = 0; }, "流域係数又は流出率は\r\n0より大きく2より小さい数値を入力のこと"},
    {"a2", [](Model& m) { m.KanbenA1y = 1000000; }, "0＜a2＜1000000の数値を入力のこと"},
    {"b3", [](Model& m) { m.KanbenB100 = 100000; }, "b3＜100000の数値を入力のこと"},
    {"n1", [](Model& m) { m.KanbenN50 = 0; }, "0＜n1＜10000の数値を入力のこと"},
    {"m3", [](Model& m) { m.KanbenM100 = 10000; }, "0＜m3＜10000の数値を入力のこと"},
    {"ti", [](Model& m) { m.KanbenGuideTi = 0; }, "0＜tiの数値を入力のこと"},
    {"h", [](Model& m) { m.KanbenHeadH = 0; }, "高低差h＞0の数値を入力のこと"},
    {"hh", [](Model& m) { m.KanbenOverflowHh = -1; }, "越流水深hh＞0の数値を入力のこと"},
    {"B0", [](Model& m) { m.KanbenSpillB0 = 0; }, "B0＞0の数値を入力のこと"},
    {"B1", [](Model& m) { m.KanbenSpillB1 = 0; }, "B1＞0の数値を入力のこと"},
    {"firstFailingCheck", [](Model& m) { m.KanbenCoefF2 = 0; m.KanbenSpillB1 = 0; },
     "流域係数又は流出率は\r\n0より大きく2より小さい数値を入力のこと"},
    {"unknownStandard", [](Model& m) { m.KanbenFormulaForm = 3; }, kGuideStandardMessage},
    {"generalDenominatorZero", [](Model& m) { m.KanbenN1y = m.KanbenM1y = 1; m.KanbenB1y = -30; }, kKanbenIntensityBracket},
    {"generalDenominatorNegative", [](Model& m) { m.KanbenB1y = -4; }, kKanbenIntensityBracket},
    {"negativeQc", [](Model& m) { m.KanbenAreaDirect = 2.0; },
     "許容放流量Qc=-0.2140が負の値になっています\r\n直接流出域A3又は流出係数を確認のこと"},
};

// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Checks, GuidelineRefusal, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// Zero in either field ends the run before the input checks, so no range message appears. Fresh
// stays 0 and even the first intensity is left unwritten.
TEST(GuidelineCalc, WithoutA1OrM1NothingHappens)
{
    for (const bool noA : {true, false}) {
        Pond p;
        if (noA)
            p.t().KanbenA50 = 0;
        else
            p.t().KanbenM50 = 0;
        p.t().KanbenR1 = kUntouched;
        const GuidelineResult r = Gkeisan(p.m);
        EXPECT_EQ(r.end, GuidelineEnd::Skipped) << noA;
        EXPECT_FALSE(r.message) << noA;
        EXPECT_EQ(p.m.ToolCalcFresh, 0) << noA;
        EXPECT_EQ(p.t().KanbenR1, kUntouched) << noA;
    }
}

// Qc 0 is not refused, since only a negative value is. The orifice sizes and its discharge become
// 0, so rc1 is 0 and falls under the limit of 15.
TEST(GuidelineCalc, AZeroAllowableDischargeGivesNoOrificeAndTheLowIntensityMessage)
{
    Pond p;
    p.t().KanbenAreaDirect = 0.8883;  // Q1 and Q2 both 0.2110
    const GuidelineResult r = Gkeisan(p.m);
    const KanbenTool& t = p.m;
    EXPECT_EQ(t.KanbenQc, 0.0f);
    EXPECT_EQ(t.KanbenQuadA, 0.0);
    EXPECT_EQ(t.KanbenQuadB, 0.0);
    EXPECT_EQ(t.KanbenQuadC, 0.0);
    EXPECT_EQ(t.KanbenOrificeQ, 0.0f);
    EXPECT_EQ(t.KanbenFA6, 0.0f);
    EXPECT_EQ(r.end, GuidelineEnd::LowIntensity);
    ASSERT_TRUE(r.message);
    EXPECT_EQ(r.message->text, "下流放流が降雨強度15mm/hrを下回っています");
    EXPECT_EQ(r.qcLine, "  0.0000");
    EXPECT_EQ(p.m.RoughVolume, kUntouched);
}

// The area compared is A1 + A3, not A1 alone: 1.8 + 0.2 reaches 2.0 and gives k 2, while 1.79 +
// 0.2 = 1.99 gives k 1.
TEST(GuidelineCalc, TheVolumeDoublesFromTwoHectaresOfDevelopment)
{
    for (const auto& [a1, k] : {std::pair{1.8, 2.0f}, std::pair{1.79, 1.0f}}) {
        Pond p;
        p.t().KanbenAreaInside = a1;  // with A3 0.2
        Gkeisan(p.m);
        EXPECT_EQ(p.t().KanbenDiscriminant(1), k) << a1;
    }
}

// The comparison uses Qs rounded to three decimals. The raw 1.34987 lies below Qp 1.350 but rounds
// up to it, and equality passes, so no widening starts.
TEST(GuidelineCalc, ASpillwayCarryingExactlyQpPasses)
{
    Pond p;
    p.t().KanbenSpillB0 = 2.0f;
    p.t().KanbenSpillB1 = 2.39f;  // Qs 1.34987 to 1.350
    const GuidelineResult r = Gkeisan(p.m);
    EXPECT_EQ(p.t().KanbenRootX2, p.t().KanbenRootX1);
    EXPECT_EQ(r.end, GuidelineEnd::Adopted);
    EXPECT_EQ(p.m.RoughVolume, 2784);
}

// The limit is tested on rc1, which has one decimal: 15.0 adopts the volume and 14.9 warns and
// leaves RoughVolume alone.
TEST(GuidelineCalc, AnOrificeIntensityOfFifteenPassesAndBelowItWarns)
{
    struct Case {
        float head;
        double a3;
        float rc1;
        GuidelineEnd end;
    };
    for (const Case& c : {Case{0.8f, 0.38969, 15.0f, GuidelineEnd::Adopted},
                          Case{2.5f, 0.39095, 14.9f, GuidelineEnd::LowIntensity}}) {
        Pond p;
        p.t().KanbenHeadH = c.head;
        p.t().KanbenAreaDirect = c.a3;
        const GuidelineResult r = Gkeisan(p.m);
        EXPECT_EQ(p.t().KanbenFA6, c.rc1) << c.a3;
        EXPECT_EQ(r.end, c.end) << c.a3;
        EXPECT_EQ(p.m.RoughVolume == kUntouched, c.end != GuidelineEnd::Adopted) << c.a3;
    }
}

// In the worked pond f2 is also 0.6, so a mix-up with the orifice coefficient would not show. With
// f2 at 0.5 the expected rc still divides by 0.6, and is rounded to three decimals.
TEST(GuidelineCalc, TheOrificeIntensityTakesTheOrificeCoefficientWhateverF2Is)
{
    Pond p;
    p.t().KanbenCoefF2 = 0.5f;
    Gkeisan(p.m);
    const KanbenTool& t = p.m;
    const double rc = std::floor(static_cast<double>(t.KanbenOrificeQ) / (1.0 / 360 * 0.6 * 3.8) * 1000 + 0.5) / 1000;
    EXPECT_EQ(t.KanbenRcZFc, static_cast<float>(rc));
}

TEST(GuidelineCalc, TheNaganoStandardIsEvaluatedWithItsBracket)
{
    Pond p;
    p.m.KanbenFormulaForm = kFormulaFormNagano;
    p.t().KanbenR1 = p.t().KanbenR2 = p.t().KanbenR3 = kUntouched;
    const GuidelineResult r = Gkeisan(p.m);
    EXPECT_TRUE(r.computed());
    // The exponent n/m applies to the whole bracket (ti + b), here 1/2: 697.7 / sqrt(31.8698) is
    // about 123.59, and adding 0.51 before the floor gives 124.
    EXPECT_EQ(p.t().KanbenR1, std::floor(697.7 / std::sqrt(31.8698) + 0.51));  // 124
    EXPECT_EQ(p.t().KanbenR1, 124);
    EXPECT_EQ(p.t().KanbenR2, std::floor(81 / std::pow(30 - 0.841, 0.4) + 0.51));

    Pond q;
    q.m.KanbenFormulaForm = kFormulaFormNagano;
    q.t().KanbenR1 = kUntouched;
    // This makes ti + b exactly 0, which is refused just like a negative bracket, before the first
    // intensity is written.
    q.t().KanbenB50 = -30;
    const GuidelineResult s = Gkeisan(q.m);
    EXPECT_EQ(s.end, GuidelineEnd::Refused);
    EXPECT_EQ(s.message->text, kKanbenIntensityBracket);
    EXPECT_EQ(q.t().KanbenR1, kUntouched);
}

// Under this form each row is checked just before it is evaluated, so a bad second row leaves r1
// from this run while r2 and r3 keep their old values.
TEST(GuidelineCalc, TheKinkiBracketStopsAtItsRowWithTheRowsBeforeWritten)
{
    Pond p;
    p.m.KanbenFormulaForm = kFormulaFormKinki;
    p.t().KanbenR1 = p.t().KanbenR2 = p.t().KanbenR3 = kUntouched;
    p.t().KanbenB1y = -6;  // sqrt(30) - 6 < 0
    const GuidelineResult r = Gkeisan(p.m);
    EXPECT_EQ(r.end, GuidelineEnd::Refused);
    EXPECT_EQ(r.message->text, "この降雨強度式は\r\n括弧の中が負の値になっています");
    EXPECT_EQ(p.t().KanbenR1, std::floor(697.7 / std::sqrt(std::sqrt(30.0) + 1.8698) + 0.51));
    EXPECT_EQ(p.t().KanbenR2, kUntouched);
    EXPECT_EQ(p.t().KanbenR3, kUntouched);
}

// Here the third row is the bad one, with a denominator of -1, yet r1 is not written either: the
// general form checks all three rows before it writes the first.
TEST(GuidelineCalc, TheGeneralBracketWritesNoIntensity)
{
    Pond p;
    p.t().KanbenR1 = kUntouched;
    p.t().KanbenB100 = -std::pow(30.0, 0.5) - 1;
    EXPECT_EQ(Gkeisan(p.m).end, GuidelineEnd::Refused);
    EXPECT_EQ(p.t().KanbenR1, kUntouched);
}

// What a run leaves that the screen, the report and the tools menu read.
struct Outcome {
    GuidelineEnd end;
    std::string message, qc, rc, volume;
    std::vector<double> values;
    // The defaulted comparison takes the doubles exactly, which suits repeated runs on equal
    // inputs. A new result field is covered only once RunPond lists it.
    bool operator==(const Outcome&) const = default;
};

// A missing message becomes an empty string, and the fields are read after the run through a
// reference to the same model.
Outcome RunPond(Model& m)
{
    const GuidelineResult r = Gkeisan(m);
    const KanbenTool& t = m;
    return {r.end,
            r.message ? r.message->text : "",
            r.qcLine,
            r.rcLine,
            r.volumeLine,
            {t.KanbenR1, t.KanbenR2, t.KanbenR3, t.KanbenArea, t.KanbenGuideQf2r2, t.KanbenGuideQDirect, t.KanbenQc,
             t.KanbenQuadA, t.KanbenQuadB, t.KanbenQuadC, t.KanbenOrificeQ, t.KanbenRcZFc, t.KanbenFA6,
             t.KanbenDiscriminant(1), t.KanbenRootV(1), t.KanbenRootV(2), t.KanbenVolume, t.KanbenRootX1,
             t.KanbenRootX2, t.KanbenSpillB0Min, t.KanbenSpillB1Min, m.RoughVolume}};
}

// The same Model is used throughout, so anything pond B leaves behind, such as its minimum widths,
// would show in the third run.
TEST(GuidelineCalc, OnePondLeavesNothingInTheNext)
{
    // B: a smaller pond with a narrow spillway under the Kinki form; C: a refused one
    auto pondB = [](Model& m) {
        m.KanbenFormulaForm = kFormulaFormKinki;
        m.KanbenAreaInside = 1.5;
        m.KanbenAreaOutside = 0;
        m.KanbenSpillB0 = 0.5f;
        m.KanbenSpillB1 = 0.8f;
    };
    for (const bool refusedB : {false, true}) {
        Model m;
        fixture::GuidelinePond(m);
        const Outcome first = RunPond(m);
        pondB(m);
        if (refusedB) m.KanbenGuideTi = 0;
        const Outcome b = RunPond(m);
        // Guards the test itself: if pond B gave the same outcome as the first pond, the last
        // comparison would prove nothing.
        EXPECT_NE(b, first);
        fixture::GuidelinePond(m);
        EXPECT_EQ(RunPond(m), first) << refusedB;
    }
}

}  // namespace
}  // namespace kelvo
