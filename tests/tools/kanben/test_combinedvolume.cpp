// The volume reduction by combined storage and infiltration facilities: the row intensities, the
// area check, the reduction kinds and their lines, t1 by the closed formula and by the stepped
// search, R1, R2 and Vcs against the rain the facilities can take while it rains, the net volume
// with its rounding to hundreds and its refusal below 0, and no state carried over.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/model/model.h"
#include "core/model/projectvalues.h"
#include "tools/kanben/combinedvolume.h"

namespace kelvo {
namespace {

struct Row {
    double si, vci, q;  // ha, m3, m3/s
};

// A basin of 10 ha, f 0.9, ti in minutes, T = 60 min, V' = 5000 m3 (solution 1).
Model Basin(int16_t form, double a, double b, float n, float mExp)
{
    Model m;
    m.KanbenArea = 10;
    m.KanbenCoefF = 0.9f;
    m.KanbenA = a;
    m.KanbenB = b;
    m.KanbenN = n;
    m.KanbenM = mExp;
    m.KanbenFormulaForm = form;
    m.KanbenStd = 0;
    m.KanbenTiUnit = 1;
    m.KanbenTiFactor = 1;
    m.KanbenTFormula = 60;
    m.KanbenValueChoice = 1;
    m.KanbenRootV(1) = 5000;
    return m;
}

void SetRows(Model& m, std::initializer_list<Row> rows)
{
    int i = 0;
    for (const Row& r : rows) {
        ++i;
        m.KanbenFacArea(i) = r.si;
        m.KanbenFacVolume(i) = r.vci;
        m.KanbenFacQ(i) = r.q;
    }
    m.KanbenFacilityRows = static_cast<int16_t>(i);
}

// I(t) t of the block's formula (mm/hr times the unit of ti), from the formula alone.
double RainUpTo(const Model& m, double s)
{
    const double k = static_cast<double>(m.KanbenN) / static_cast<double>(m.KanbenM);
    switch (m.KanbenFormulaForm) {
    case kFormulaFormGeneral: return m.KanbenA * s / (std::pow(s, k) + m.KanbenB);
    case kFormulaFormNagano: return m.KanbenA * s / std::pow(s + m.KanbenB, k);
    default: return m.KanbenA * s / std::pow(std::sqrt(s) + m.KanbenB, k);
    }
}

// f d(I t)/dt of the block's formula by a central difference.
double RunoffSlope(const Model& m, double t)
{
    const double h = 1e-6;
    return static_cast<double>(m.KanbenCoefF) * (RainUpTo(m, t + h) - RainUpTo(m, t - h)) / (2 * h);
}

// The depth (mm) an infiltration capacity rc takes of the runoff while it rains (0 < t <= T): the
// rain cut into fine slices, each slice's runoff rate f d(I t)/dt taken up to rc. No t1 involved.
double InfiltratedDuringTheRain(const Model& m, double rc)
{
    const double bigT = m.KanbenTFormula;
    constexpr int kSlices = 400000;
    const double dt = bigT / kSlices;
    const double f = static_cast<double>(m.KanbenCoefF);
    double depth = 0, before = 0;
    for (int i = 1; i <= kSlices; ++i) {
        const double upTo = RainUpTo(m, dt * i);
        depth += std::min(f * (upTo - before) / dt, rc) * dt;
        before = upTo;
    }
    return depth / 60 * static_cast<double>(m.KanbenTiFactor);
}

TEST(CombinedVolume, RowIntensityIsTheDischargeOverTheCollectingArea)
{
    struct Case {
        Row row;
        double rci;
        const char* cell;
    };
    const Case cases[] = {
        {{2.0, 0, 0.01}, 1.8, "   1.800"},  // 0.010 * 360 / 2
        {{0, 0, 0.01}, 0, "   0.000"},      // no area
        {{2.0, 0, 0}, 0, "   0.000"},       // no discharge
    };
    for (const Case& c : cases) {
        Model m = Basin(kFormulaFormGeneral, 500, 4, 3, 4);
        SetRows(m, {c.row});
        const CombinedVolumeView v = teikeisan(m);
        EXPECT_NEAR(m.KanbenFacRc(1), c.rci, 1e-12);
        ASSERT_EQ(v.rcCells.size(), 1u);
        EXPECT_EQ(v.rcCells[0], c.cell);
    }
}

TEST(CombinedVolume, TheReductionKindNamesTheFormulaBlocksAndBlanksTheLinesThatDoNotApply)
{
    struct Case {
        Row row;
        int16_t kind;
        const char* storageMark;
        const char* infilMark;
        bool storageLines, infilLines;
    };
    const Case cases[] = {
        {{1, 300, 0}, kKanbenReduceStorage, "①", "", true, false},
        {{3.6, 0, 0.1}, kKanbenReduceInfil, "", "①", false, true},
        {{3.6, 300, 0.1}, kKanbenReduceBoth, "①", "②", true, true},
    };
    for (const Case& c : cases) {
        Model m = Basin(kFormulaFormGeneral, 500, 4, 3, 4);
        SetRows(m, {c.row});
        const CombinedVolumeView v = teikeisan(m);
        EXPECT_EQ(m.KanbenReductionKind, c.kind);
        EXPECT_EQ(m.KanbenStorageMark, c.storageMark);
        EXPECT_EQ(m.KanbenInfilMark, c.infilMark);
        EXPECT_EQ(!v.label9.empty(), c.storageLines);
        EXPECT_EQ(!v.label18.empty(), c.storageLines);
        EXPECT_EQ(!v.label10.empty(), c.infilLines);
        EXPECT_EQ(!v.label19.empty(), c.infilLines);
        EXPECT_DOUBLE_EQ(m.KanbenVc, m.KanbenVcr + m.KanbenVcs);
        EXPECT_NEAR(m.KanbenVNet, 5000 - m.KanbenVc, 0.0005);
    }
}

TEST(CombinedVolume, AreasUpToTheBasinPassAndOneHectareMoreIsRefusedAtThatRow)
{
    // A = 10 ha: 4 + 6 passes; 4 + 6 + 0.001 stops at row 3 with the message.
    Model m = Basin(kFormulaFormGeneral, 500, 4, 3, 4);
    SetRows(m, {{4, 100, 0}, {6, 200, 0}});
    CombinedVolumeView v = teikeisan(m);
    EXPECT_FALSE(v.areaOver);
    EXPECT_FALSE(KanbenFacAreaCheck(m));
    EXPECT_EQ(v.label24, "     4,700");  // 5000 - 300

    SetRows(m, {{4, 100, 0}, {6, 200, 0}, {0.001, 50, 0}});
    v = teikeisan(m);
    ASSERT_TRUE(v.message);
    EXPECT_EQ(v.message->text, "面積合計が流域面積をOver\r\nデータを修正すること");
    EXPECT_TRUE(v.message->beep);
    EXPECT_TRUE(v.areaOver);
    EXPECT_EQ(KanbenFacAreaCheck(m), v.message);
    EXPECT_DOUBLE_EQ(m.KanbenVcr, 300);  // rows 1 and 2 were summed
    EXPECT_EQ(m.KanbenVc, 0);
    EXPECT_EQ(m.KanbenVNet, 0);
    // The result lines show 0, not the earlier run's 4,700.
    EXPECT_EQ(v.label24, "         0");
    EXPECT_EQ(v.label20, "         0");
    EXPECT_EQ(v.label21, "     5,000");
}

TEST(CombinedVolume, TheNetVolumeIsRoundedToHundredsFromTenThousandOnAndShownUnrounded)
{
    struct Case {
        double net, rounded;
        const char* shown;
    };
    const Case cases[] = {
        {12345.678, 12300, "    12,346"},
        {12350, 12400, "    12,350"},
        {9999.9, 9999.9, "    10,000"},
    };
    for (const Case& c : cases) {
        Model m = Basin(kFormulaFormGeneral, 500, 4, 3, 4);
        SetRows(m, {{1, 100, 0}});
        m.KanbenRootV(1) = c.net + 100;
        const CombinedVolumeView v = teikeisan(m);
        EXPECT_NEAR(m.KanbenVNet, c.net, 1e-9);
        EXPECT_NEAR(m.KanbenVNetRounded, c.rounded, 1e-9);
        EXPECT_EQ(v.label24, c.shown);
    }
}

TEST(CombinedVolume, ATableWithoutFacilitiesLeavesThePondVolumeUnreduced)
{
    Model m = Basin(kFormulaFormGeneral, 500, 4, 3, 4);
    SetRows(m, {{2, 0, 0}});
    const CombinedVolumeView v = teikeisan(m);
    EXPECT_EQ(m.KanbenReductionKind, 0);
    EXPECT_EQ(m.KanbenVc, 0);
    EXPECT_EQ(m.KanbenVNet, 5000);
    EXPECT_EQ(v.label24, "     5,000");
    EXPECT_EQ(v.label20, "         0");
}

TEST(CombinedVolume, FormZeroSolvesTheClosedFormulaOfT1)
{
    // f 0.9, a 500, b 4, k = 3/4, rc = 0.1 * 360 / 3.6 = 10 mm/hr:
    // Term1 = 0.25, Term2 = sqrt(0.0625 + 4*4*0.75*10/450) = 0.57373, Term3 = 20/450 = 0.04444,
    // X = (0.25 + 0.57373) / 0.04444 - 4 = 14.53578 from the rounded terms, t1 = X^(4/3) = 35.4746
    // -> 35.475 (the unrounded terms would give 35.4687).
    Model m = Basin(kFormulaFormGeneral, 500, 4, 3, 4);
    SetRows(m, {{3.6, 0, 0.1}});
    teikeisan(m);
    EXPECT_DOUBLE_EQ(m.KanbenRcMean, 10);
    EXPECT_DOUBLE_EQ(m.KanbenT1Term1, 0.25);
    EXPECT_DOUBLE_EQ(m.KanbenT1Term2, 0.57373);
    EXPECT_DOUBLE_EQ(m.KanbenT1Term3, 0.04444);
    EXPECT_DOUBLE_EQ(m.KanbenT1, 35.475);
    // R1 = (60 / (60^0.75 + 4) - t1 / (t1^0.75 + 4)) * 0.9 * 500 / 60 = (2.348 - 1.914) * 7.5
    EXPECT_DOUBLE_EQ(m.KanbenR1Term1, 2.348);
    EXPECT_DOUBLE_EQ(m.KanbenR1Term2, 1.914);
    EXPECT_DOUBLE_EQ(m.KanbenR1Term3, 7.5);
    EXPECT_NEAR(m.KanbenR1, 3.255, 1e-9);
    EXPECT_NEAR(m.KanbenR2, 5.913, 1e-9);  // 10 * 35.475 / 60 = 5.9125
    EXPECT_NEAR(m.KanbenVcs, (m.KanbenR1 + m.KanbenR2) * 3.6 * 10, 0.0006);
}

TEST(CombinedVolume, WithTiInHoursR1Term3IsFTimesAAndR2IsRcTimesT1)
{
    Model m = Basin(kFormulaFormGeneral, 500, 4, 3, 4);
    m.KanbenTiUnit = 2;
    m.KanbenTiFactor = 60;
    m.KanbenTFormula = 1;
    SetRows(m, {{3.6, 0, 0.1}});
    teikeisan(m);
    EXPECT_DOUBLE_EQ(m.KanbenR1Term3, 450);
    EXPECT_NEAR(m.KanbenR2, 10 * m.KanbenT1, 1e-9);
}

TEST(CombinedVolume, T1IsWhereTheRunoffIntensityFallsToRcForEveryForm)
{
    struct Case {
        int16_t form;
        double a, b;
        float n, m;
        double qcs;  // m3/s over S = 3.6 ha: rc = qcs * 100 (t1 stays where a single resolves 0.001)
        double tolerance;  // mm/hr: the search holds t1 to 0.001, form 0 its terms to 5 decimals
    };
    const Case cases[] = {
        {kFormulaFormGeneral, 500, 4, 3, 4, 0.1, 0.05},
        {kFormulaFormGeneral, 1200, 8, 1, 2, 0.25, 0.05},
        {kFormulaFormNagano, 1000, 10, 1, 2, 0.2, 0},
        {kFormulaFormNagano, 600, 5, 3, 5, 0.05, 0},
        {kFormulaFormKinki, 800, 2, 1, 1, 0.3, 0},
        {kFormulaFormKinki, 400, 1.5f, 3, 4, 0.3, 0},
    };
    for (const Case& c : cases) {
        Model m = Basin(c.form, c.a, c.b, c.n, c.m);
        m.KanbenTFormula = 1440;  // a rain that lasts past every t1 of the table
        SetRows(m, {{3.6, 0, c.qcs}});
        teikeisan(m);
        const double rc = m.KanbenRcMean, t1 = m.KanbenT1;
        ASSERT_LT(t1, 1440) << c.form << " a " << c.a;
        ASSERT_GT(t1, 0.002) << c.form << " a " << c.a;
        if (c.form == kFormulaFormGeneral) {
            EXPECT_NEAR(RunoffSlope(m, t1), rc, c.tolerance) << "a " << c.a;
        } else {
            // The last step of 0.001 that keeps the intensity at or above rc.
            EXPECT_GE(RunoffSlope(m, t1), rc - 1e-6) << c.form << " a " << c.a;
            EXPECT_LT(RunoffSlope(m, t1 + 0.001), rc + 1e-6) << c.form << " a " << c.a;
        }
        EXPECT_GT(m.KanbenVcs, 0);
    }
}

TEST(CombinedVolume, AnRcAboveTheIntensityAtTheStartGivesT1ZeroAndTheWholeRainInfiltrates)
{
    // rc = 10000 mm/hr exceeds f d(I t)/dt already at t = 0.001 (and f a / b under form 0).
    for (int16_t form : {kFormulaFormGeneral, kFormulaFormNagano, kFormulaFormKinki}) {
        Model m = Basin(form, 500, 4, 3, 4);
        SetRows(m, {{3.6, 0, 100}});
        teikeisan(m);
        EXPECT_EQ(m.KanbenT1, 0) << form;
        EXPECT_EQ(m.KanbenR1Term2, 0) << form;
        EXPECT_EQ(m.KanbenR2, 0) << form;
        EXPECT_NEAR(m.KanbenR1, m.KanbenR1Term1 * m.KanbenR1Term3, 0.0005) << form;
        EXPECT_GT(m.KanbenVcs, 0) << form;
    }
}

TEST(CombinedVolume, NoInfiltrationPartWithoutAFormOrAnIntensity)
{
    struct Case {
        int16_t form, std;
        Row infiltrating;
        const char* why;
    };
    const Case cases[] = {
        {kFormulaFormNagano, 1, {3.6, 0, 0.1}, "form 1 under a special standard"},
        {kFormulaFormGeneral, 0, {0, 0, 0.1}, "discharge without area: S = 0"},
        {kFormulaFormGeneral, 0, {3.6, 0, 0.000001}, "rm / S rounds to 0"},
        {kFormulaFormGeneral, 0, {3.6, 0, -0.1}, "a negative intensity"},
    };
    for (const Case& c : cases) {
        Model m = Basin(c.form, 500, 4, 3, 4);
        m.KanbenStd = c.std;
        m.KanbenRcMean = 7;  // an earlier run's rc
        SetRows(m, {{1, 200, 0}, c.infiltrating});
        const CombinedVolumeView v = teikeisan(m);
        EXPECT_EQ(m.KanbenVcs, 0) << c.why;
        EXPECT_EQ(m.KanbenVc, 200) << c.why;
        if (c.std == 0) {
            EXPECT_EQ(m.KanbenRcMean, 0) << c.why;
            EXPECT_EQ(v.label10, "  0.000") << c.why;
        }
    }
}

TEST(CombinedVolume, TheSearchEndsAtTheRainsDuration)
{
    // rc = 0.0001 mm/hr under form 1 with k = 0.5 stays below the intensity far beyond 10^6 min: the
    // search stops at T. An rc reached within the rain is found where it was.
    Model m = Basin(kFormulaFormNagano, 1000, 10, 1, 2);
    EXPECT_EQ(KanbenT1Search(m, 0.0001, 60), 60);
    EXPECT_EQ(KanbenT1Search(m, 0.0001, 1440), 1440);
    const double within = KanbenT1Search(m, 20, 1440);
    EXPECT_GT(within, 1);
    EXPECT_LT(within, 1440);
    EXPECT_GE(RunoffSlope(m, within), 20 - 1e-6);
    EXPECT_LT(RunoffSlope(m, within + 0.001), 20 + 1e-6);
    EXPECT_NEAR(KanbenT1Search(m, 20, within - 1), within - 1, 1e-9);  // the same rc past a shorter rain
}

TEST(CombinedVolume, InfiltrationIsCountedOnlyWhileItRains)
{
    // Each case against the depth the facilities take during the rain by fine slices, and below the
    // runoff of their area during the rain. The first two are a basin of 20 ha, f 0.9, one facility
    // of 3.5 ha with Q 0.0225 m3/s (rc 2.314 mm/hr), r = 1000 / (sqrt t + 3)^(n/m), T 1440 min:
    // with n/m = 1 t1 would be 37,800 min, with 3/4 beyond a million; both stay above rc through
    // the rain, so R1 = 0, R2 = 2.314 * 1440 / 60 = 55.536 mm and Vcs = 55.536 * 3.5 * 10.
    struct Case {
        int16_t form;
        double a, b;
        float n, m;
        double tFormula, qcs;
        double vcs;  // m3, when known by hand (else < 0)
    };
    const Case cases[] = {
        {kFormulaFormKinki, 1000, 3, 1, 1, 1440, 0.0225, 1943.76},
        {kFormulaFormKinki, 1000, 3, 3, 4, 1440, 0.0225, 1943.76},
        {kFormulaFormKinki, 1000, 3, 1, 1, 60, 0.2, -1},
        {kFormulaFormKinki, 400, 1.5f, 3, 4, 60, 0.3, -1},
        {kFormulaFormNagano, 1000, 10, 1, 2, 1440, 0.01, -1},
        {kFormulaFormNagano, 1000, 10, 1, 2, 60, 0.2, -1},
        {kFormulaFormNagano, 600, 5, 3, 5, 1440, 0.05, -1},
        {kFormulaFormGeneral, 500, 4, 3, 4, 1440, 0.0225, -1},
        {kFormulaFormGeneral, 500, 4, 3, 4, 60, 0.1, -1},
        {kFormulaFormGeneral, 5000, 40, 1, 1, 120, 0.05, -1},
        {kFormulaFormGeneral, 5000, 40, 1, 1, 1440, 0.01, -1},
    };
    int beyond = 0;
    for (const Case& c : cases) {
        Model m = Basin(c.form, c.a, c.b, c.n, c.m);
        m.KanbenArea = 20;
        m.KanbenTFormula = c.tFormula;
        m.KanbenRootV(1) = 583646.7;
        SetRows(m, {{3.5, 0, c.qcs}});
        const CombinedVolumeView v = teikeisan(m);
        SCOPED_TRACE(::testing::Message() << "form " << c.form << " a " << c.a << " n/m " << c.n << "/" << c.m << " T "
                                          << c.tFormula << " rc " << m.KanbenRcMean);
        const double rc = m.KanbenRcMean;
        // t1 of the rc condition lies after the rain when the runoff rate at T is still above rc.
        const bool beyondT = RunoffSlope(m, c.tFormula) >= rc;
        beyond += beyondT;
        EXPECT_LE(m.KanbenT1, c.tFormula);
        EXPECT_EQ(m.KanbenT1Root >= c.tFormula, beyondT);
        if (beyondT) {
            EXPECT_EQ(m.KanbenT1, c.tFormula);
            EXPECT_EQ(m.KanbenR1, 0);
            EXPECT_NEAR(m.KanbenR2, rc * c.tFormula / 60, 0.0005);
        }
        const double depth = InfiltratedDuringTheRain(m, rc);
        const double runoff = static_cast<double>(m.KanbenCoefF) * RainUpTo(m, c.tFormula) / 60;
        EXPECT_LT(depth, runoff);
        // The printed terms are held to 0.001: R1's two terms times f a / 60 carry most of it.
        const double tolerance = 0.001 * depth + 0.002 * m.KanbenR1Term3;
        EXPECT_NEAR(m.KanbenR1 + m.KanbenR2, depth, tolerance);
        EXPECT_LE(m.KanbenVcs, runoff * 3.5 * 10);
        if (c.vcs >= 0) {
            EXPECT_NEAR(m.KanbenVcs, c.vcs, 0.0006);
        }
        EXPECT_FALSE(v.volumeNegative);
        EXPECT_NEAR(m.KanbenVNet, 583646.7 - m.KanbenVcs, 0.0006);
    }
    EXPECT_GE(beyond, 4) << "the table keeps cases of t1 after the rain under every form";
}

TEST(CombinedVolume, AReductionAboveThePondVolumeIsRefusedAndFormsNoVolume)
{
    // V' = 5000 m3 against a tank of 6000 m3; V' = 500 m3 against 3.6 ha of infiltration with rc
    // 100 mm/hr, which takes nearly the whole rain of 60 min: Vcs <= 3.6 * 10 * f I(60) 60 / 60 =
    // 36 * 0.9 * 500 / (60^0.75 + 4) = 633.8 m3.
    struct Case {
        Row row;
        double vPond;
        const char* text;
    };
    const Case cases[] = {
        {{1, 6000, 0}, 5000,
         "併用施設による容量低減量 Vc=6,000 m3 (貯留分 Vcr=6,000 m3、浸透分 Vcs=0 m3)が\r\n"
         "調節池単独の調節容量 V'=5,000 m3 を超え、必要調節容量が負になります。\r\n"
         "施設の集水面積・貯留可能容量・浸透量を見直してください。"},
        {{3.6, 0, 1}, 500,
         "併用施設による容量低減量 Vc=633 m3 (貯留分 Vcr=0 m3、浸透分 Vcs=633 m3)が\r\n"
         "調節池単独の調節容量 V'=500 m3 を超え、必要調節容量が負になります。\r\n"
         "施設の集水面積・貯留可能容量・浸透量を見直してください。"},
    };
    for (const Case& c : cases) {
        Model m = Basin(kFormulaFormGeneral, 500, 4, 3, 4);
        m.KanbenRootV(1) = c.vPond;
        SetRows(m, {c.row});
        const CombinedVolumeView v = teikeisan(m);
        ASSERT_TRUE(v.message) << c.vPond;
        EXPECT_EQ(v.message->text, c.text);
        EXPECT_TRUE(v.message->beep);
        EXPECT_TRUE(v.volumeNegative);
        EXPECT_FALSE(v.areaOver);
        EXPECT_EQ(v.label24, "");
        EXPECT_EQ(m.KanbenVNet, 0);
        EXPECT_EQ(m.KanbenVNetRounded, 0);
        EXPECT_EQ(KanbenNetVolumeCheck(m), v.message);
    }
    // A reduction equal to V' leaves V = 0, not a refusal.
    Model m = Basin(kFormulaFormGeneral, 500, 4, 3, 4);
    SetRows(m, {{1, 5000, 0}});
    const CombinedVolumeView v = teikeisan(m);
    EXPECT_FALSE(v.message);
    EXPECT_FALSE(KanbenNetVolumeCheck(m));
    EXPECT_EQ(v.label24, "         0");
}

TEST(CombinedVolume, ARunLeavesNothingForTheNext)
{
    Model m = Basin(kFormulaFormKinki, 800, 2, 1, 1);
    const auto runA = [&m] {
        SetRows(m, {{3.6, 250, 0.3}, {1, 50, 0}});
        return teikeisan(m);
    };
    const CombinedVolumeView a1 = runA();
    const Model afterA = m;
    // B: a refused table.
    SetRows(m, {{3.6, 250, 0.3}, {20, 50, 0}});
    EXPECT_TRUE(teikeisan(m).areaOver);
    const CombinedVolumeView a2 = runA();
    EXPECT_EQ(a2.label24, a1.label24);
    EXPECT_EQ(a2.label19, a1.label19);
    EXPECT_EQ(a2.areaOver, a1.areaOver);
    EXPECT_EQ(m.KanbenT1, afterA.KanbenT1);
    EXPECT_EQ(m.KanbenVcs, afterA.KanbenVcs);
    EXPECT_EQ(m.KanbenVNet, afterA.KanbenVNet);
    EXPECT_EQ(m.KanbenRm, afterA.KanbenRm);
    EXPECT_EQ(m.KanbenS, afterA.KanbenS);
}

}  // namespace
}  // namespace kelvo
