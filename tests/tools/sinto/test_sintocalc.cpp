// The design infiltration amount: K1 of the trench and the cylinder, K2 by clogging or typed, QD,
// the stops, the Enter steps of the fields and the option buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "tools/common/toolfinite.h"
#include "tools/sinto/sintocalc.h"

namespace kelvo {
namespace {

// A cylinder test with the clogging inputs of the worked example and the coefficients' defaults.
SintoTool Worked()
{
    SintoTool t;
    t.InfilTestKind = kSintoTestCylinder;
    t.SintoSo = 0.1f, t.SintoCatchArea = 1000, t.SintoCoefF = 0.9f, t.SintoInfilArea = 10;
    t.SintoAnnualRain = 1.5, t.SintoServiceLife = 20;
    t.SintoK3 = 0.9f, t.SintoK4 = 0.95f, t.SintoK5 = 1.3f, t.SintoAlpha = 1;
    t.SintoA15 = 0.5f, t.SintoHD = 1, t.SintoAP = 1;
    return t;
}

std::string K1Text(float v) { return FormatR(v, kSintoMaskK1); }

TEST(SintoCalc, TrenchK1IsTenOverTheWidth)
{
    struct Case {
        double width;
        const char* k1;
    };
    for (const Case c : {Case{30, "0.333"}, Case{15, "0.667"}, Case{7, "1.429"}}) {
        SintoTool t = Worked();
        t.InfilFacilityShape = kSintoShapeTrench;
        t.SintoTrenchWidth = c.width;
        t.SintoCylDiameter = 30, t.SintoLambda = 4, t.InfilSideOn = 1, t.InfilTrenchNear(1) = 1;
        ASSERT_TRUE(SintoCalculate(t).ok()) << c.width;
        EXPECT_EQ(K1Text(t.SintoK1), std::string("  ") + c.k1) << c.width;
        EXPECT_EQ(t.SintoK1, t.SintoK1Calc);
        // The cylinder's inputs are out of use.
        EXPECT_EQ(t.SintoCylDiameter, 0);
        EXPECT_EQ(t.SintoLambda, 0);
        EXPECT_EQ(t.InfilSideOn, 0);
        EXPECT_EQ(t.InfilTrenchNear(1), 0);
    }
}

TEST(SintoCalc, CylinderK1BySideInfiltrationAndNearness)
{
    struct Case {
        double d, lambda;
        int16_t side, near;
        float base, k1;
    };
    const Case cases[] = {
        {30, 4, kSintoYes, kSintoNo, 4.0f, 4.0f},   // (30/D)·λ
        {30, 4, kSintoYes, kSintoYes, 4.0f, 3.0f},  // near a trench: ·3/4
        {20, 0, kSintoNo, kSintoNo, 1.5f, 1.5f},
        {20, 0, kSintoNo, kSintoYes, 1.5f, 1.125f},
        {25, 0, kSintoNo, kSintoYes, 1.2f, 0.9f},
    };
    for (const Case& c : cases) {
        SintoTool t = Worked();
        t.InfilFacilityShape = kSintoShapeCylinder;
        t.SintoTrenchWidth = 12;
        t.SintoCylDiameter = c.d, t.SintoLambda = c.lambda, t.InfilSideOn = c.side, t.InfilTrenchNear(1) = c.near;
        ASSERT_TRUE(SintoCalculate(t).ok()) << c.d;
        EXPECT_FLOAT_EQ(t.SintoK1Base, c.base) << c.d;
        EXPECT_FLOAT_EQ(t.SintoK1, c.k1) << c.d;
        EXPECT_EQ(t.SintoTrenchWidth, 0);
    }
}

TEST(SintoCalc, CylinderCaptionFollowsSideAndNearness)
{
    SintoTool t;
    t.InfilSideOn = kSintoYes, t.InfilTrenchNear(1) = kSintoYes;
    EXPECT_EQ(SintoCylinderCaption(t), "K1=(30/D･λ)･3/4=");
    EXPECT_FLOAT_EQ(SintoK1Factor(t), 0.75f);
    t.InfilSideOn = kSintoNo, t.InfilTrenchNear(1) = kSintoNo;
    EXPECT_EQ(SintoCylinderCaption(t), "K1=(30/D)=");
    EXPECT_FLOAT_EQ(SintoK1Factor(t), 1.0f);
}

TEST(SintoCalc, CloggingK2AndQD)
{
    SintoTool t = Worked();
    t.InfilFacilityShape = kSintoShapeCylinder, t.InfilSideOn = kSintoNo, t.SintoCylDiameter = 30;
    ASSERT_TRUE(SintoCalculate(t).ok());
    EXPECT_EQ(FormatR(t.SintoSSLoad, kSintoMaskX), "   270.000");
    EXPECT_FLOAT_EQ(t.SintoYCalc, 0.13f);
    EXPECT_FLOAT_EQ(t.SintoYInput, 0.13f);
    EXPECT_FLOAT_EQ(t.SintoK2, 0.13f);

    // No load: y = 1.00.
    t.SintoSo = 0;
    ASSERT_TRUE(SintoCalculate(t).ok());
    EXPECT_FLOAT_EQ(t.SintoYCalc, 1.0f);
    EXPECT_FLOAT_EQ(t.SintoK2, 1.0f);
}

TEST(SintoCalc, TypedK2ClearsTheCloggingInputsAndGivesQD)
{
    SintoTool t = Worked();
    t.InfilTestKind = kSintoTestModel;
    t.SintoK1 = 1;
    t.SintoYInput = 0.4f;
    t.SintoK2Input = 0.9f;
    ASSERT_TRUE(SintoCalculate(t).ok());
    EXPECT_FLOAT_EQ(t.SintoK2, 0.9f);
    for (const double v : {double(t.SintoSo), t.SintoCatchArea, double(t.SintoCoefF), t.SintoInfilArea,
                           t.SintoAnnualRain, double(t.SintoServiceLife), double(t.SintoYInput)})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(FormatR(t.SintoQDLitre, kSintoMaskQDLitre), "     500.175");
    EXPECT_EQ(FormatR(t.SintoQD, kSintoMaskQD), "   0.0001389");
    EXPECT_DOUBLE_EQ(t.SintoQD, t.SintoQDLitre / 3600000.0);
}

TEST(SintoCalc, StopsWithTheirMessagesAndKeepTheLastResults)
{
    struct Case {
        const char* what;
        int16_t kind, shape, side;
        double width, d, lambda, area;
        SintoStop stop;
        bool beep;
        std::string message;
    };
    const Case cases[] = {
        {"fresh cylinder", kSintoTestCylinder, kSintoShapeCylinder, kSintoYes, 0, 0, 4, 0, SintoStop::CylinderSide,
         false, "D＞0かつλ＞0のこと"},
        {"λ 0", kSintoTestCylinder, kSintoShapeCylinder, kSintoYes, 0, 30, 0, 10, SintoStop::CylinderSide, false,
         "D＞0かつλ＞0のこと"},
        {"no D", kSintoTestCylinder, kSintoShapeCylinder, kSintoNo, 0, 0, 0, 10, SintoStop::CylinderDiameter, true,
         "D＞0のこと"},
        {"trench", kSintoTestCylinder, kSintoShapeTrench, 0, 0, 0, 0, 10, SintoStop::TrenchWidth, true,
         "ﾄﾚﾝﾁ幅L(cm)は\r\n０より大きいこと"},
        {"fresh model", kSintoTestModel, kSintoShapeCylinder, kSintoYes, 0, 0, 4, 0, SintoStop::InfilArea, false,
         "施設の浸透面積L(㎡)＞0のこと"},
        // widths no box takes, whose K1 passes what a single holds: the run is undone
        {"trench width 1E-300", kSintoTestCylinder, kSintoShapeTrench, 0, 1e-300, 0, 0, 10, SintoStop::NotFinite,
         true, NonFiniteResultMessage("K1")},
        {"diameter 1E-300", kSintoTestCylinder, kSintoShapeCylinder, kSintoNo, 0, 1e-300, 0, 10, SintoStop::NotFinite,
         true, NonFiniteResultMessage("K1")},
    };
    for (const Case& c : cases) {
        SintoTool t = Worked();
        t.InfilTestKind = c.kind, t.InfilFacilityShape = c.shape, t.InfilSideOn = c.side;
        t.SintoTrenchWidth = c.width, t.SintoCylDiameter = c.d, t.SintoLambda = c.lambda, t.SintoInfilArea = c.area;
        t.SintoSo = 0;
        t.SintoK1 = 2, t.SintoK2 = 0.5f, t.SintoQD = 0.25, t.SintoQDLitre = 900000;
        const SintoOutcome o = SintoCalculate(t);
        EXPECT_EQ(o.stop, c.stop) << c.what;
        EXPECT_EQ(o.beep, c.beep) << c.what;
        EXPECT_EQ(o.message, c.message) << c.what;
        EXPECT_FLOAT_EQ(t.SintoK1, 2) << c.what;
        EXPECT_FLOAT_EQ(t.SintoK2, 0.5f) << c.what;
        EXPECT_EQ(t.SintoQD, 0.25) << c.what;
    }
}

// Clogging inputs no box takes (a service life or annual rainfall of -32768) drive y beyond every
// number: the run is told and undone; the longest life and heaviest rain the boxes take give numbers.
TEST(SintoCalc, CloggingBeyondEveryNumberIsUndone)
{
    struct Case {
        const char* what;
        int16_t life;
        double rain;
        bool refused;
    };
    const Case cases[] = {{"life -32768", -32768, 1.5, true},
                          {"rain -32768", 20, -32768, true},
                          {"long life, heavy rain", 32767, 99.999, false}};
    for (const Case& c : cases) {
        SintoTool t = Worked();
        t.InfilFacilityShape = kSintoShapeCylinder, t.InfilSideOn = kSintoNo, t.SintoCylDiameter = 30;
        t.SintoServiceLife = c.life, t.SintoAnnualRain = c.rain;
        t.SintoK2 = 0.5f, t.SintoQD = 0.25;
        const SintoOutcome o = SintoCalculate(t);
        for (double v : {double(t.SintoK1), t.SintoSSLoad, double(t.SintoYCalc), double(t.SintoK2), t.SintoQD})
            EXPECT_TRUE(std::isfinite(v)) << c.what;
        if (!c.refused) {
            EXPECT_TRUE(o.ok()) << c.what << ": " << o.message;
            continue;
        }
        EXPECT_EQ(o.stop, SintoStop::NotFinite) << c.what;
        EXPECT_EQ(o.message.rfind(kToolResultNotFinite1, 0), 0u) << c.what << ": " << o.message;
        EXPECT_FLOAT_EQ(t.SintoK2, 0.5f) << c.what;
        EXPECT_EQ(t.SintoQD, 0.25) << c.what;
    }
}

TEST(SintoCalc, TypedRateSurvivesTheCalculation)
{
    SintoTool t = Worked();
    t.InfilTestKind = kSintoTestModel;
    t.SintoK1 = 1;
    ASSERT_TRUE(SintoCalculate(t).ok());
    SintoEnterY(t, 0.5f);
    EXPECT_FLOAT_EQ(t.SintoK2, 0.5f);
    EXPECT_EQ(t.SintoSSLoad, 0);
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(SintoCalculate(t).ok());
        EXPECT_FLOAT_EQ(t.SintoYInput, 0.5f);
        EXPECT_FLOAT_EQ(t.SintoYCalc, 0.13f);
        EXPECT_FLOAT_EQ(t.SintoK2, 0.5f);
        EXPECT_EQ(t.SintoSSLoad, 0);  // the report prints the typed rate
    }
    // A new clogging input (Enter in So) takes the formula's rate again, and it follows the inputs.
    t.SintoSo = 0.2f;
    SintoEnterSo(t);
    EXPECT_FLOAT_EQ(t.SintoK2, t.SintoYCalc);
    t.SintoSo = 0.05f;
    ASSERT_TRUE(SintoCalculate(t).ok());
    EXPECT_FLOAT_EQ(t.SintoK2, t.SintoYCalc);
    EXPECT_FLOAT_EQ(t.SintoYInput, t.SintoYCalc);
    EXPECT_GT(t.SintoSSLoad, 0);
}

TEST(SintoCalc, EnterStepsOfTheFields)
{
    SintoTool t = Worked();
    t.SintoSo = 0.12345f;
    SintoEnterSo(t);
    EXPECT_FLOAT_EQ(t.SintoSo, 0.123f);

    // The clogging step alone keeps y and K2 when the load is 0.
    t.SintoK2 = 0.42f, t.SintoYCalc = 0.42f;
    t.SintoSo = 0;
    SintoCalcK2Only(t);
    EXPECT_FLOAT_EQ(t.SintoK2, 0.42f);

    t.InfilSideOn = kSintoNo, t.InfilTrenchNear(1) = kSintoYes, t.SintoCylDiameter = 25;
    SintoEnterDiameter(t);
    EXPECT_FLOAT_EQ(t.SintoK1Base, 1.2f);
    EXPECT_FLOAT_EQ(t.SintoK1, 0.9f);

    SintoEnterK2Input(t, 0.8f);
    EXPECT_FLOAT_EQ(t.SintoK2, 0.8f);
    EXPECT_EQ(t.SintoCatchArea, 0);
    EXPECT_EQ(t.SintoServiceLife, 0);
}

TEST(SintoCalc, OptionButtonsRecomputeK1AtOnce)
{
    SintoTool t = Worked();
    t.InfilFacilityShape = kSintoShapeCylinder, t.InfilSideOn = kSintoYes, t.InfilTrenchNear(1) = kSintoNo;
    t.SintoCylDiameter = 30, t.SintoLambda = 4;
    SintoSelectNear(t, kSintoYes);
    EXPECT_FLOAT_EQ(t.SintoK1, 3.0f);
    SintoSelectNear(t, kSintoNo);
    EXPECT_FLOAT_EQ(t.SintoK1, 4.0f);
    SintoSelectSide(t, kSintoNo);
    EXPECT_FLOAT_EQ(t.SintoK1, 1.0f);
    SintoSelectShape(t, kSintoShapeTrench);
    EXPECT_EQ(t.SintoCylDiameter, 0);
    EXPECT_EQ(t.InfilSideOn, 0);
    // Back to the cylinder: side infiltration on, λ 4, not near a trench.
    SintoSelectShape(t, kSintoShapeCylinder);
    EXPECT_EQ(t.InfilSideOn, kSintoYes);
    EXPECT_EQ(t.InfilTrenchNear(1), kSintoNo);
    EXPECT_EQ(t.SintoLambda, 4);
}

// ---- the test evaluation

TEST(SintoTests, ViscosityRatioOfTheTable)
{
    struct Case {
        float temp;
        const char* ratio;
    };
    const Case cases[] = {{0, "1.580"},   {5, "1.340"},    {12, "1.096"},   {15, "1.000"}, {17.5f, "0.945"},
                          {22.5f, "0.830"}, {34.9f, "0.641"}, {-5, "1.820"}, {35, "0.640"}};
    for (const Case& c : cases) {
        const std::optional<float> r = SintoViscRatio(c.temp);
        ASSERT_TRUE(r) << c.temp;
        EXPECT_EQ(FormatR(*r, "0.000"), c.ratio) << c.temp;
    }
    EXPECT_FALSE(SintoViscRatio(35.1f));
}

struct Point {
    double area, depth, q;
    float temp;
};

void SetPoint(SintoTool& t, int i, const Point& p)
{
    t.SintoTestArea(i) = p.area, t.SintoTestDepth(i) = p.depth, t.SintoTestQ(i) = p.q, t.InfilTestTemp(i) = p.temp;
}

TEST(SintoTests, EvaluationOfThePointsAndTheAverage)
{
    SintoTool t;
    SetPoint(t, 1, {707, 10, 5000, 12});
    SetPoint(t, 2, {707, 5, 3000, 20});
    t.InfilTestRows = 2;
    ASSERT_TRUE(SintoEvaluateTests(t).ok());
    EXPECT_EQ(FormatR(t.InfilTestQ15(1), "0.000"), "5480.000");
    EXPECT_EQ(FormatR(t.InfilTestA15(1), "0.000"), "0.775");
    EXPECT_EQ(FormatR(t.InfilTestViscRatio(2), "0.000"), "0.890");
    EXPECT_EQ(FormatR(t.InfilTestQ15(2), "0.000"), "2670.000");
    EXPECT_EQ(FormatR(t.InfilTestA15(2), "0.000"), "0.755");
    EXPECT_EQ(FormatR(t.SintoA15, "0.000"), "0.765");

    // The same points as 1 and 3: the empty point 2 is a test inside the count.
    SintoTool u;
    SetPoint(u, 1, {707, 10, 5000, 12});
    SetPoint(u, 3, {707, 5, 3000, 20});
    SintoRecountPoints(u, false);
    EXPECT_EQ(u.InfilTestRows, 3);
    ASSERT_TRUE(SintoEvaluateTests(u).ok());
    EXPECT_FALSE(SintoTestPointHasA15(u, 2));
    EXPECT_EQ(FormatR(u.SintoA15, "0.000"), "0.510");
}

TEST(SintoTests, AWarmPointIsNamedAndKeepsTheAverage)
{
    SintoTool t;
    SetPoint(t, 1, {707, 10, 5000, 12});
    SetPoint(t, 2, {707, 5, 3000, 35.1f});
    t.InfilTestRows = 2;
    t.SintoA15 = 0.333f;
    const SintoEvalOutcome o = SintoEvaluateTests(t);
    EXPECT_EQ(o.pointAboveTable, 2);
    EXPECT_EQ(o.message, "測点2の水温は35ﾟC以下のこと");
    EXPECT_FLOAT_EQ(t.SintoA15, 0.333f);
    EXPECT_EQ(t.InfilTestQ15(2), 0);
    EXPECT_EQ(SintoFirstPointAboveTable(t), 2);
}

// An a15 evaluated from the points is judged as a typed one: above 0 and at most 999.999 (1/hr).
// Each point's a15 = Q15 / depth / area with Q15 = ratio × Q; the values worked by hand:
//   707 cm², 10 cm, 5000 cm³/hr, 12 °C: ratio 1.096, Q15 5480, a15 5480 / 10 / 707 = 0.775
//   the same with the depth mistyped 0.001 cm: 5480 / 0.001 / 707 = 7751.061, mean 3875.918
//   every input at the top of its column: 1 cm², 0.001 cm, 9 999 999 999.999 cm³/hr at 0 °C
//     (ratio 1.58): 1.58e10 / 0.001 / 1 = 1.58e13
//   1 cm², 1 cm at 15 °C (ratio 1.000): a15 = Q, so Q 999.999 keeps the top and 1000 breaks it
//   707 cm², 10 cm, 1 cm³/hr at 15 °C: 1 / 10 / 707 = 0.00014, rounded 0.000: an average of 0
TEST(SintoTests, AnEvaluatedA15IsJudgedAsATypedOneAndNamesItsPoint)
{
    struct Case {
        std::vector<Point> points;
        int refusedPoint;  // -1 held, 0 refused with no point, else the point named
        double mean;       // the average the evaluation gives, by hand
    };
    const Point normal{707, 10, 5000, 12};
    const Case cases[] = {
        {{normal, {707, 5, 3000, 20}}, -1, 0.765},
        {{normal, {707, 0.001, 5000, 12}}, 2, 3875.918},
        {{{1, 0.001, 9999999999.999, 0}}, 1, 1.58e13},
        {{{1, 1, 999.999, 15}}, -1, 999.999},
        {{normal, {1, 1, 1000, 15}}, 2, 500.388},
        {{{707, 10, 1, 15}}, 0, 0},
    };
    for (const Case& c : cases) {
        SintoTool t;
        for (std::size_t i = 0; i < c.points.size(); ++i) SetPoint(t, static_cast<int>(i + 1), c.points[i]);
        t.InfilTestRows = static_cast<int16_t>(c.points.size());
        ASSERT_TRUE(SintoEvaluateTests(t).ok());
        // to the 0.001 the average is rounded to (its float sum may tip a last digit), or 1e-6 of it
        EXPECT_NEAR(t.SintoA15, c.mean, 0.0015 + c.mean * 1e-6) << c.mean;
        const std::optional<SintoA15Refusal> refusal = SintoEvaluatedA15Refusal(t);
        if (c.refusedPoint < 0) {
            EXPECT_FALSE(refusal) << c.mean;
            EXPECT_TRUE(SintoA15Held(t.SintoA15));
            continue;
        }
        ASSERT_TRUE(refusal) << c.mean;
        EXPECT_EQ(refusal->point, c.refusedPoint);
        EXPECT_EQ(refusal->message, c.refusedPoint == 0 ? kSintoMsgA15Zero : SintoA15PointMessage(c.refusedPoint));
        if (c.refusedPoint == 0) continue;
        EXPECT_EQ(refusal->message, "測点" + std::to_string(c.refusedPoint) +
                                        "のa15(1/hr)は\r\n999.999以下のこと｡\r\n浸透底面･湛水深･浸透量を確かめて下さい｡");

        // The amount is not formed from it: the calculation stops before K1 and keeps the last QD.
        SintoTool w = Worked();
        w.A15Mode = kSintoA15FromTests;
        w.SintoQDLitre = 12.5, w.SintoQD = 12.5 / 3600000.0;
        for (std::size_t i = 0; i < c.points.size(); ++i) SetPoint(w, static_cast<int>(i + 1), c.points[i]);
        w.InfilTestRows = t.InfilTestRows;
        ASSERT_TRUE(SintoEvaluateTests(w).ok());
        const SintoOutcome o = SintoCalculate(w);
        EXPECT_EQ(o.stop, SintoStop::A15Range);
        EXPECT_TRUE(o.beep);
        EXPECT_EQ(o.message, refusal->message);
        EXPECT_EQ(w.SintoQDLitre, 12.5);
    }
}

TEST(SintoTests, CompletePointsRoundTheInfiltrationHalfToEven)
{
    struct Case {
        double q;
        bool complete;
    };
    for (const Case c : {Case{0.4, false}, Case{0.5, false}, Case{0.6, true}, Case{1.5, true}, Case{-0.6, true}}) {
        SintoTool t;
        SetPoint(t, 4, {707, 10, c.q, 15});
        EXPECT_EQ(SintoTestPointComplete(t, 4), c.complete) << c.q;
        EXPECT_EQ(SintoLastCompletePoint(t), c.complete ? 4 : 0) << c.q;
    }
    SintoTool t;
    t.InfilTestRows = 7;
    SintoRecountPoints(t, true);
    EXPECT_EQ(t.InfilTestRows, 7);
    SintoRecountPoints(t, false);
    EXPECT_EQ(t.InfilTestRows, 0);
}

TEST(SintoTests, InsertDeleteAndDefaults)
{
    SintoTool t;
    for (int i = 1; i <= 3; ++i) SetPoint(t, i, {double(100 * i), double(i), double(10 * i), float(i)});
    t.InfilTestRows = 3;
    ASSERT_TRUE(SintoDeletePoint(t, 1));
    EXPECT_EQ(t.InfilTestRows, 2);
    EXPECT_EQ(t.SintoTestArea(1), 200);
    EXPECT_EQ(t.SintoTestArea(2), 300);
    EXPECT_EQ(t.SintoTestArea(3), 0);
    EXPECT_FALSE(SintoInsertPoint(t, 3));  // after the points in use
    ASSERT_TRUE(SintoInsertPoint(t, 0));   // 0 taken as 1
    EXPECT_EQ(t.InfilTestRows, 3);
    EXPECT_EQ(t.SintoTestArea(1), 0);
    EXPECT_EQ(t.SintoTestQ(2), 20);

    t.InfilTestRows = kSintoTestRows;
    EXPECT_FALSE(SintoInsertPoint(t, 1));
    EXPECT_EQ(t.InfilTestRows, kSintoTestRows);

    SintoTool fresh;
    SintoTestDefaults(fresh);
    EXPECT_EQ(fresh.InfilTestRows, 10);
    EXPECT_EQ(fresh.SintoTestArea(10), 707);
    EXPECT_EQ(fresh.SintoTestArea(11), 0);
}

}  // namespace
}  // namespace kelvo
