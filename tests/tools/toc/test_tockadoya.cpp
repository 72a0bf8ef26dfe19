// The Kadoya iteration: the worked basin trial by trial, the hours case, the rounding of F and of
// the weighted C, the bracket of forms 1 and 2, the trial without a positive effective intensity
// and the run that does not agree within the trials (both failures that leave no converged step),
// and a run after another leaving nothing of it behind.
#include <gtest/gtest.h>

#include "core/model/model.h"
#include "tools/toc/tockadoya.h"

namespace kelvo {
namespace {

// The worked basin: CA1 10 ha, CA2 30 ha, F1 0.9, F2 0.5, I = 5000 / (ti + 40), minutes, weighted C.
void WorkedBasin(Model& m)
{
    m.KadoyaArea1 = 10;
    m.KadoyaArea2 = 30;
    m.TocKadoyaCoef1 = 0.9f;
    m.TocKadoyaCoef2 = 0.5f;
    m.KadoyaCoefCMode = kKadoyaCWeighted;
    m.KadoyaA = 5000;
    m.KadoyaB = 40;
    m.KadoyaN = 1;
    m.KadoyaM = 1;
    m.KadoyaFormulaForm = kKadoyaFormGeneral;
    m.KadoyaTiDivisor = 1;
}

TEST(KadoyaCalculate, WorkedBasinAgreesAtTrialFive)
{
    Model m;
    WorkedBasin(m);
    ASSERT_EQ(KadoyaCalculate(m), KadoyaEnd::Converged);
    EXPECT_FLOAT_EQ(m.TocKadoyaF, 0.6f);      // (0.9·10 + 0.5·30) / 40
    EXPECT_FLOAT_EQ(m.TocKadoyaC, 150.0f);    // (600 + 5400) / 40
    EXPECT_FLOAT_EQ(m.TocKadoyaAreaKm2, 0.4f);
    EXPECT_EQ(m.KadoyaConvergedStep, 5);
    EXPECT_EQ(m.KadoyaNotComputable, 0);
    struct Trial {
        double r, re, rePow, tp, ri;
    };
    const Trial trials[] = {
        {300.0000, 180.0000, 0.162426, 19.9159, 83.4504}, {83.4504, 50.0702, 0.254183, 31.1668, 70.2575},
        {70.2575, 42.1545, 0.269963, 33.1016, 68.3980},   {68.3980, 41.0388, 0.272510, 33.4138, 68.1070},
        {68.1070, 40.8642, 0.272917, 33.4637, 68.0608},
    };
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const Trial& t = trials[k - 1];
        EXPECT_NEAR(m.TocKadoyaRTrial(k), t.r, 5e-5);
        EXPECT_NEAR(m.TocKadoyaReTrial(k), t.re, 5e-5);
        EXPECT_NEAR(m.TocKadoyaRePowTrial(k), t.rePow, 5e-7);
        EXPECT_NEAR(m.TocKadoyaTpTrial(k), t.tp, 5e-5);
        EXPECT_NEAR(m.TocKadoyaRFormulaTrial(k), t.ri, 5e-5);
    }
}

TEST(KadoyaCalculate, HoursCaseOfTheKinkiFormAgreesAtTrialFive)
{
    Model m;
    WorkedBasin(m);
    m.KadoyaFormulaForm = kKadoyaFormKinki;  // 1000 / (√ti + 0.5)^(1/2), ti in hours
    m.KadoyaA = 1000;
    m.KadoyaB = 0.5;
    m.KadoyaN = 1;
    m.KadoyaM = 2;
    m.KadoyaTiDivisor = 60;
    ASSERT_EQ(KadoyaCalculate(m), KadoyaEnd::Converged);
    EXPECT_EQ(m.KadoyaConvergedStep, 5);
    EXPECT_NEAR(m.TocKadoyaTpTrial(5), 0.21645, 5e-6);  // hours
}

TEST(KadoyaCalculate, RunoffCoefficientToAThousandthAndWeightedCToTheWholeNumber)
{
    struct Case {
        double ca1, ca2;
        float f1, f2;
        float f, c;
    };
    const Case cases[] = {
        {10, 20, 0.8f, 0.7f, 0.733f, 140},  // F 0.7333; C (600 + 3600) / 30
        {10, 20, 0.9f, 0.7f, 0.767f, 140},  // F 0.7667
        {239, 1, 0.9f, 0.5f, 0.898f, 61},   // C 60.5 → 61
        {10, 0, 0.9f, 0.5f, 0.9f, 60},      // developed only
        {0, 10, 0.9f, 0.5f, 0.5f, 180},     // non-developed only
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.ca1 << " " << k.ca2 << " " << k.f1);
        Model m;
        WorkedBasin(m);
        m.KadoyaArea1 = k.ca1;
        m.KadoyaArea2 = k.ca2;
        m.TocKadoyaCoef1 = k.f1;
        m.TocKadoyaCoef2 = k.f2;
        KadoyaCalculate(m);
        EXPECT_FLOAT_EQ(m.TocKadoyaF, k.f);
        EXPECT_FLOAT_EQ(m.TocKadoyaC, k.c);
    }
}

TEST(KadoyaCalculate, EnteredCIsUsedAsItIs)
{
    Model m;
    WorkedBasin(m);
    m.KadoyaCoefCMode = kKadoyaCEntered;
    m.TocKadoyaC = 123;
    KadoyaCalculate(m);
    EXPECT_FLOAT_EQ(m.TocKadoyaC, 123.0f);
}

// Every end without agreement leaves no converged step, even after an earlier run that agreed.
TEST(KadoyaCalculate, RunsWithoutAgreementLeaveNoConvergedStep)
{
    struct Case {
        const char* what;
        int16_t form;
        double b, n, m;
        float divisor;
        KadoyaEnd end;
        int16_t notComputable;
    };
    const Case cases[] = {
        // 19.9159 - 30 <= 0 in trial 1
        {"form 1, b -30: the bracket", kKadoyaFormNagano, -30, 1, 1, 1, KadoyaEnd::Bracket, 0},
        // r(i)(1) = 5000 / (19.9 - 30) < 0, so re(2) <= 0
        {"form 0, b -30: re <= 0", kKadoyaFormGeneral, -30, 1, 1, 1, KadoyaEnd::NotComputable, 1},
        // hours, b 0, n/m 2: the trials swing apart and never agree
        {"hours, b 0, n/m 2: apart after 50 trials", kKadoyaFormGeneral, 0, 2, 1, 60, KadoyaEnd::NotComputable, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Model m;
        WorkedBasin(m);
        ASSERT_EQ(KadoyaCalculate(m), KadoyaEnd::Converged);
        m.KadoyaFormulaForm = k.form;
        m.KadoyaB = k.b;
        m.KadoyaN = k.n;
        m.KadoyaM = k.m;
        m.KadoyaTiDivisor = k.divisor;
        EXPECT_EQ(KadoyaCalculate(m), k.end);
        EXPECT_EQ(m.KadoyaConvergedStep, 0);
        EXPECT_EQ(m.KadoyaNotComputable, k.notComputable);
    }
}

TEST(KadoyaCalculate, NoAreaOrNoExponentComputesNothing)
{
    Model m;
    WorkedBasin(m);
    m.KadoyaArea1 = m.KadoyaArea2 = 0;
    EXPECT_EQ(KadoyaCalculate(m), KadoyaEnd::NoInput);
    EXPECT_EQ(m.TocKadoyaTpTrial(1), 0.0);
    WorkedBasin(m);
    m.KadoyaM = 0;
    EXPECT_EQ(KadoyaCalculate(m), KadoyaEnd::NoInput);
    EXPECT_EQ(m.KadoyaConvergedStep, 0);
}

// A, then B (the hours case), then A again: A comes out as the first time.
TEST(KadoyaCalculate, AnotherRunBetweenLeavesNoTrace)
{
    Model a;
    WorkedBasin(a);
    ASSERT_EQ(KadoyaCalculate(a), KadoyaEnd::Converged);
    const ToolRecords first = a;

    a.KadoyaFormulaForm = kKadoyaFormKinki;
    a.KadoyaA = 1000;
    a.KadoyaB = 0.5;
    a.KadoyaM = 2;
    a.KadoyaTiDivisor = 60;
    ASSERT_EQ(KadoyaCalculate(a), KadoyaEnd::Converged);
    WorkedBasin(a);
    ASSERT_EQ(KadoyaCalculate(a), KadoyaEnd::Converged);
    EXPECT_EQ(a.KadoyaConvergedStep, first.KadoyaConvergedStep);
    for (int k = 1; k <= first.KadoyaConvergedStep; ++k) EXPECT_EQ(a.TocKadoyaTpTrial(k), first.TocKadoyaTpTrial(k)) << k;
    EXPECT_EQ(a.TocKadoyaF, first.TocKadoyaF);
    EXPECT_EQ(a.TocKadoyaC, first.TocKadoyaC);
}

}  // namespace
}  // namespace kelvo
