// The off-site two-zone calculation: the sub-area table's sums, the flows and the verdict, each
// zone's maximum (by the quadratic and by the scan, checked against a fine scan), the time rule, the
// reference volume without infiltration facilities, the zones without a maximum, and no state
// carried from one run to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "core/model/model.h"
#include "core/model/projectvalues.h"
#include "tools/kanben/offsitevolume.h"

namespace kelvo {
namespace {

struct SubArea {
    int16_t zone;
    double area;  // m2
    float coef;
    double basinQ = 0, basinN = 0;
};

void SetSubAreas(Model& m, std::initializer_list<SubArea> rows)
{
    int r = 0;
    for (const SubArea& s : rows) {
        ++r;
        m.KanbenRowZone(r) = s.zone;
        m.KanbenFacArea(r) = s.area;
        m.KanbenSubCoef(r) = s.coef;
        m.KanbenSubBasinQ(r) = s.basinQ;
        m.KanbenSubBasinN(r) = s.basinN;
    }
    m.KanbenFacilityRows = static_cast<int16_t>(r);
}

// The worked site: a 1000, b 10, n = m = 1, Tpch 10 min, T 1440 min, Qc 0.005, Z 2, ti in minutes,
// zone 1 of 1000 m2 (f 0.9, 10 basins of 0.5 m3/hr), zone 2 of 500 m2 (f 0.5).
Model Site(std::initializer_list<SubArea> rows = {{1, 1000, 0.9f, 0.5, 10}, {2, 500, 0.5f}})
{
    Model m;
    m.KanbenFormulaForm = kFormulaFormGeneral;
    m.KanbenA = 1000;
    m.KanbenB = 10;
    m.KanbenN = 1;
    m.KanbenM = 1;
    m.KanbenOffTpch = 10;
    m.KanbenDuration = 1440;
    m.KanbenQc = 0.005f;
    m.KanbenZ = 2;
    m.KanbenTiUnit = 1;
    m.KanbenTiFactor = 1;
    m.KanbenTimeBasis = kKanbenTimeBasisResult;
    SetSubAreas(m, rows);
    KanbenSubAreaSums(m);
    return m;
}

// The largest (ri(t) - P) F t over 0 < t <= tEnd, ri from the block's formula: a scan in steps of
// 0.5 (and tEnd itself), then one in steps of 0.001 around its best.
double FineMaximum(const Model& m, double p, double f6, double tEnd = 5760)
{
    const double k = static_cast<double>(m.KanbenN) / static_cast<double>(m.KanbenM);
    const auto volume = [&](double t) {
        double ri;
        switch (m.KanbenFormulaForm) {
        case kFormulaFormGeneral: ri = m.KanbenA / (std::pow(t, k) + m.KanbenB); break;
        case kFormulaFormNagano: ri = m.KanbenA / std::pow(t + m.KanbenB, k); break;
        default: ri = m.KanbenA / std::pow(std::sqrt(t) + m.KanbenB, k); break;
        }
        return (ri - p) * f6 * t;
    };
    double best = std::max(0.0, volume(tEnd)), at = tEnd;
    for (int i = 1; i * 0.5 <= tEnd; ++i) {
        if (volume(i * 0.5) > best) {
            best = volume(i * 0.5);
            at = i * 0.5;
        }
    }
    for (int i = -1000; i <= 1000; ++i) {
        const double t = at + i / 1000.0;
        if (t > 0 && t <= tEnd) best = std::max(best, volume(t));
    }
    return best;
}

TEST(SubAreaSums, SumTheZonesAndFormFcFromTheTreatedZone)
{
    // A1 = 1000, A2 = 500, f1 = 0.900, f2 = 0.500, f = (900 + 250) / 1500 = 0.767, Q = 0.5 * 10 = 5:
    // Fc = 5 / (1000 / 1000) = 5.000, or 5 / (1000 * 0.9 / 1000) = 5.556.
    for (int16_t formula : {0, 1}) {
        Model m;
        m.FcFormula = formula;
        SetSubAreas(m, {{1, 1000, 0.9f, 0.5, 10}, {2, 500, 0.5f, 0.4, 3}});
        const KanbenSubAreaTotals totals = KanbenSubAreaSums(m);
        EXPECT_EQ(m.KanbenA1Infil, 1000);
        EXPECT_EQ(m.KanbenA2Direct, 500);
        EXPECT_EQ(m.KanbenSumArea, 1500);
        EXPECT_FLOAT_EQ(m.KanbenOffCoefInfil, 0.9f);
        EXPECT_FLOAT_EQ(m.KanbenOffCoefDirect, 0.5f);
        EXPECT_FLOAT_EQ(m.KanbenOffCoefTotal, 0.767f);
        EXPECT_EQ(m.KanbenSubBasinQN(1), 5);
        EXPECT_EQ(m.KanbenRm, 5);
        EXPECT_DOUBLE_EQ(m.KanbenFc, formula == 0 ? 5.0 : 5.556);
        EXPECT_EQ(m.KanbenRcc, m.KanbenFc);
        EXPECT_EQ(m.ToolCalcDone, 1);
        // A direct-runoff row keeps its Q but loses its N.
        EXPECT_EQ(m.KanbenSubBasinQ(2), 0.4);
        EXPECT_EQ(m.KanbenSubBasinN(2), 0);
        EXPECT_EQ(totals.area[0], "    1000");
        EXPECT_EQ(totals.coef[0], " 0.900");
        EXPECT_EQ(totals.basinN, "   10");
        EXPECT_EQ(totals.area[1], "     500");
    }
}

TEST(SubAreaSums, AreasRoundToWholeSquareMetresAndFcNeedsAPositiveDivisor)
{
    Model m;
    m.FcFormula = 1;
    m.KanbenFc = 9;  // an earlier run's Fc
    SetSubAreas(m, {{1, 234.5, 0, 0.5, 10}, {2, 234.4, 0.5f}});
    KanbenSubAreaSums(m);
    EXPECT_EQ(m.KanbenFacArea(1), 235);
    EXPECT_EQ(m.KanbenFacArea(2), 234);
    // f1 = 0: Q / (A1 f1 / 1000) has no divisor, so Fc is 0.
    EXPECT_EQ(m.KanbenOffCoefInfil, 0);
    EXPECT_EQ(m.KanbenFc, 0);

    Model empty;
    empty.KanbenFc = 9;
    SetSubAreas(empty, {{2, 0, 0.5f}});
    KanbenSubAreaSums(empty);
    EXPECT_EQ(empty.KanbenFc, 0);  // no treated zone
    EXPECT_EQ(empty.ToolCalcDone, 0);
}

TEST(OffsiteVolume, TheWorkedSiteNeedsAPondOfBothZoneVolumes)
{
    Model m = Site();
    const OffsiteVolumeView v = OFFSIOTKEISAN(m);
    ASSERT_TRUE(v.ran);
    EXPECT_FALSE(v.message);
    EXPECT_EQ(m.ToolCalcFresh, 1);
    // ri = 1000 / (10 + 10); (1) = 0.9 * 50 * 0.1 / 360 = 0.0125 -> 0.013; infiltration
    // 5 * 0.1 / 360 -> 0.001; (2) = 0.012; (3) = 0.5 * 50 * 0.05 / 360 = 0.003472; (4) = 0.015472.
    EXPECT_FLOAT_EQ(m.KanbenOffRi, 50);
    EXPECT_FLOAT_EQ(m.KanbenOffFlow1, 0.013f);
    EXPECT_FLOAT_EQ(m.KanbenOffFc, 0.001f);
    EXPECT_FLOAT_EQ(m.KanbenOffFlow2, 0.012f);
    EXPECT_NEAR(m.KanbenOffFlow3(1), 0.003472, 5e-7);
    EXPECT_NEAR(m.KanbenOffFlow4, 0.015472, 5e-7);
    EXPECT_TRUE(v.pondNeeded);
    EXPECT_TRUE(KanbenOffPondIsNeeded(m));
    // rc = 360 * 0.005 / (0.767 * 0.15) = 15.6454
    EXPECT_NEAR(m.KanbenOffRc(1), 15.6454, 5e-5);
    EXPECT_EQ(m.KanbenOffRc(2), m.KanbenOffRc(1));
    // Zone 1: P = 7.8227 + 5 -> 12.823, F = 0.015, B = 256.46, C = (128.23 - 1000) * 10.
    EXPECT_FLOAT_EQ(m.KanbenOffRcZFc(1), 12.823f);
    EXPECT_FLOAT_EQ(m.KanbenOffFA6(1), 0.015f);
    EXPECT_DOUBLE_EQ(m.KanbenOffZoneCoefB(1), 256.46);
    EXPECT_DOUBLE_EQ(m.KanbenOffZoneCoefC(1), -8717.7);
    EXPECT_EQ(m.KanbenRootValid(1), 1);
    EXPECT_EQ(m.KanbenOffRootSign(1), "+");
    EXPECT_DOUBLE_EQ(m.KanbenOffRootT(1, 1), 17.926);
    EXPECT_DOUBLE_EQ(m.KanbenV1, 6.181);
    // Zone 2: P = 7.823, F = 0.5 x 0.05 / 6 = 0.0041667 (unrounded), t = 25.753:
    // V2 = (1000 / 35.753 - 7.823) x 0.0041667 x 25.753 = 2.162.
    EXPECT_FLOAT_EQ(m.KanbenOffRcZFc(2), 7.823f);
    EXPECT_NEAR(m.KanbenOffFA6(2), 0.5 * 0.05 / 6, 1e-15);
    EXPECT_DOUBLE_EQ(m.KanbenOffRootT(2, 1), 25.753);
    EXPECT_DOUBLE_EQ(m.KanbenV2, 2.162);
    EXPECT_NEAR(m.KanbenVolumeRounded, 8.343, 1e-9);
    EXPECT_EQ(m.RoughVolume, m.KanbenVolumeRounded);
    // V0 = 0.767 x 0.15 / 6 (0.019175) x (1000 / 35.753 - 7.823) x 25.753
    EXPECT_DOUBLE_EQ(m.KanbenOffRootV(3, 1), 9.949);
    EXPECT_EQ(v.label42, "    0.013");
    EXPECT_EQ(v.label46, "   0.0050");
    EXPECT_EQ(v.label18, "     0.015");
    EXPECT_EQ(v.label21, "     0.016");
    EXPECT_EQ(v.label32, "     6.181");
    EXPECT_EQ(v.label20, "     8.343");
    EXPECT_EQ(v.label23, "     9.949");
}

TEST(OffsiteVolume, EachZoneVolumeIsTheMaximumOfAFineScan)
{
    // Qc keeps both zones' maxima inside the scan's 5760 min.
    struct Case {
        int16_t form;
        float n, m;
        float qc;
    };
    const Case cases[] = {
        {kFormulaFormGeneral, 1, 1, 0.001f}, {kFormulaFormGeneral, 3, 4, 0.001f},
        {kFormulaFormNagano, 1, 1, 0.001f},  {kFormulaFormNagano, 7, 10, 0.001f},
        {kFormulaFormKinki, 1, 1, 0.015f},   {kFormulaFormKinki, 4, 5, 0.02f},
    };
    // m3: the roots are held to 0.001, the scan steps by 0.1, the volumes are rounded to 0.001.
    const double tolerance = 0.0015;
    for (const Case& c : cases) {
        Model m = Site();
        m.KanbenFormulaForm = c.form;
        m.KanbenN = c.n;
        m.KanbenM = c.m;
        m.KanbenQc = c.qc;
        ASSERT_TRUE(OFFSIOTKEISAN(m).ran);
        ASSERT_FALSE(m.KanbenNoMaximum) << c.form;
        ASSERT_TRUE(KanbenOffPondIsNeeded(m)) << c.form;
        for (int z = 1; z <= 2; ++z) {
            const double fine = FineMaximum(m, m.KanbenOffRcZFc(z), m.KanbenOffFA6(z));
            EXPECT_NEAR(z == 1 ? m.KanbenV1 : m.KanbenV2, fine, tolerance) << c.form << " n " << c.n << " zone " << z;
        }
        EXPECT_NEAR(m.KanbenVolumeRounded, m.KanbenV1 + m.KanbenV2, 1e-9);
    }
}

TEST(OffsiteVolume, AMaximumAfterTheDurationIsTakenAtTheDurationWhenThatIsTheBasis)
{
    // T = 20 min: zone 1's maximum (17.926) lies before it, zone 2's (25.753) after.
    for (int16_t basis : {kKanbenTimeBasisDuration, kKanbenTimeBasisResult}) {
        Model m = Site();
        m.KanbenDuration = 20;
        m.KanbenTimeBasis = basis;
        OFFSIOTKEISAN(m);
        EXPECT_DOUBLE_EQ(m.KanbenV1, 6.181);
        if (basis == kKanbenTimeBasisDuration) {
            // (1000 / 30 - 7.823) * 0.0041667 * 20 = 2.1259; V0 = 0.019175 * 25.5103 * 20 = 9.7832
            EXPECT_DOUBLE_EQ(m.KanbenV2, 2.126);
            EXPECT_DOUBLE_EQ(m.KanbenOffRootV(3, 1), 9.783);
        } else {
            EXPECT_DOUBLE_EQ(m.KanbenV2, 2.162);
            EXPECT_DOUBLE_EQ(m.KanbenOffRootV(3, 1), 9.949);
        }
    }
}

TEST(OffsiteVolume, TheZonesAndTheReferenceStandOnOneTimeBasisUnderEveryForm)
{
    // Under "継続時間" every volume is the largest over the rain (0 < t <= T'), under "結果時間" the
    // largest over the scan; each against a fine scan of its own. The reference without facilities
    // deducts less from the same rain over the whole area, so it is never below V = V1 + V2. With
    // T' 20 min zone 2's maximum (about 26 min under forms 0 and 1, n = m = 1) lies after the rain.
    struct Case {
        int16_t form;
        float n, m;
        float qc;
        float duration;
    };
    const Case cases[] = {
        {kFormulaFormGeneral, 1, 1, 0.005f, 20}, {kFormulaFormGeneral, 3, 4, 0.001f, 60},
        {kFormulaFormNagano, 1, 1, 0.005f, 20},  {kFormulaFormNagano, 1, 1, 0.005f, 10},
        {kFormulaFormNagano, 7, 10, 0.001f, 60}, {kFormulaFormNagano, 1, 1, 0.005f, 1440},
        {kFormulaFormKinki, 1, 1, 0.015f, 60},   {kFormulaFormKinki, 4, 5, 0.02f, 1440},
    };
    const double tolerance = 0.0015;  // m3, as the fine scan of each zone
    for (const Case& c : cases) {
        for (int16_t basis : {kKanbenTimeBasisDuration, kKanbenTimeBasisResult}) {
            Model m = Site();
            m.KanbenFormulaForm = c.form;
            m.KanbenN = c.n;
            m.KanbenM = c.m;
            m.KanbenQc = c.qc;
            m.KanbenDuration = c.duration;
            m.KanbenTimeBasis = basis;
            ASSERT_TRUE(OFFSIOTKEISAN(m).ran);
            ASSERT_FALSE(m.KanbenNoMaximum);
            ASSERT_TRUE(KanbenOffPondIsNeeded(m));
            SCOPED_TRACE(::testing::Message() << "form " << c.form << " n/m " << c.n << "/" << c.m << " T " << c.duration
                                              << (basis == kKanbenTimeBasisDuration ? " 継続時間" : " 結果時間"));
            const double tEnd = basis == kKanbenTimeBasisDuration ? c.duration : 5760;
            EXPECT_NEAR(m.KanbenV1, FineMaximum(m, m.KanbenOffRcZFc(1), m.KanbenOffFA6(1), tEnd), tolerance);
            EXPECT_NEAR(m.KanbenV2, FineMaximum(m, m.KanbenOffRcZFc(2), m.KanbenOffFA6(2), tEnd), tolerance);
            // Fw = f A / 6 of the whole area, unrounded (f as its decimal)
            const double fw = std::round(static_cast<double>(m.KanbenOffCoefTotal) * 1000) / 1000 * 0.15 / 6;
            // V0 is taken at zone 2's time, which the scan of forms 1 and 2 holds to 0.1: 0.1 %.
            const double v0 = m.KanbenOffRootV(3, 1);
            const double v0Fine = FineMaximum(m, m.KanbenOffRcZFc(2), fw, tEnd);
            EXPECT_NEAR(v0, v0Fine, std::max(tolerance, 0.001 * v0Fine));
            EXPECT_GE(v0, m.KanbenVolumeRounded);
        }
    }
}

TEST(OffsiteVolume, AnInflowNotAboveQcNeedsNoPondAndLeavesNoVolume)
{
    Model m = Site();
    OFFSIOTKEISAN(m);
    ASSERT_GT(m.KanbenV1, 0);
    m.KanbenQc = m.KanbenOffFlow4;  // (4) exactly Qc
    m.RoughVolume = 123;
    const OffsiteVolumeView v = OFFSIOTKEISAN(m);
    EXPECT_FALSE(v.pondNeeded);
    EXPECT_EQ(m.KanbenOffPondNeeded, kKanbenPondNotNeeded);
    EXPECT_FALSE(KanbenOffPondIsNeeded(m));
    EXPECT_EQ(m.KanbenV1, 0);
    EXPECT_EQ(m.KanbenV2, 0);
    EXPECT_EQ(m.KanbenVolumeRounded, 0);
    EXPECT_EQ(m.KanbenOffRootV(3, 1), 0);
    EXPECT_EQ(m.RoughVolume, 0);
    for (int z = 1; z <= 2; ++z) {
        EXPECT_EQ(m.KanbenOffRcZFc(z), 0);
        EXPECT_EQ(m.KanbenOffRootT(z, 1), 0);
        EXPECT_EQ(m.KanbenOffRootV(z, 1), 0);
        EXPECT_EQ(m.KanbenOffTableText(z, 1), "");
    }
    EXPECT_EQ(v.label20, "     0.000");
    EXPECT_EQ(v.label23, "     0.000");
    EXPECT_EQ(v.label44, "    0.015");  // the flows are still shown
}

TEST(OffsiteVolume, WithoutATreatedZoneV1IsZeroAndV0IsTheDirectZoneVolume)
{
    Model m = Site({{2, 1500, 0.5f}});
    OFFSIOTKEISAN(m);
    EXPECT_EQ(m.KanbenOffFlow1, 0);
    EXPECT_EQ(m.KanbenOffFc, 0);
    EXPECT_EQ(m.KanbenV1, 0);
    EXPECT_EQ(m.KanbenOffFA6(1), 0);
    EXPECT_EQ(m.KanbenOffRootT(1, 1), 0);
    EXPECT_GT(m.KanbenV2, 0);
    // Zone 2 is the whole area: the same F, P and time, so V0 = V2.
    EXPECT_EQ(m.KanbenOffRootV(3, 1), m.KanbenV2);
    EXPECT_EQ(m.KanbenVolumeRounded, m.KanbenV2);
}

TEST(OffsiteVolume, WithoutADirectZoneV0IsTheWholeAreasOwnMaximum)
{
    for (int16_t form : {kFormulaFormGeneral, kFormulaFormNagano}) {
        Model m = Site({{1, 1500, 0.9f, 0.5, 10}});
        m.KanbenFormulaForm = form;
        OFFSIOTKEISAN(m);
        ASSERT_FALSE(m.KanbenNoMaximum);
        EXPECT_EQ(m.KanbenV2, 0);
        // P = rc/Z to 0.001, Fw = f A / 6 unrounded (f as its decimal).
        const double p = std::floor(static_cast<double>(m.KanbenOffRc(1) / m.KanbenZ) * 1000 + 0.5) / 1000;
        const double fw = std::round(static_cast<double>(m.KanbenOffCoefTotal) * 1000) / 1000 * 0.15 / 6;
        const double v0 = m.KanbenOffRootV(3, 1);
        EXPECT_GT(v0, m.KanbenV1) << form;  // without infiltration the pond is larger
        EXPECT_NEAR(v0, FineMaximum(m, static_cast<float>(p), fw), 0.0015) << form;
    }
}

TEST(OffsiteVolume, AZoneWithoutAMaximumStopsWithItsMessage)
{
    struct Case {
        double b, tpch;
        float qc;
        double basinQ;  // m3/hr per basin of zone 1 (10 basins)
        const char* message;
        const char* why;
    };
    const Case cases[] = {
        {-10, 20, 0.005f, 0.5, "浸透流出域の最大値は存在しません", "b < 0: the discriminant is negative"},
        {10, 10, 0.001f, 50, "浸透流出域における条件を満たす\r\n最大値は存在しません",
         "Fc of 500 mm/hr leaves no positive root"},
        {10, 10, 0, 0.5, "直接流出域の最大値は存在しません", "Qc = 0: zone 2 deducts P = 0"},
    };
    for (const Case& c : cases) {
        Model m = Site({{1, 1000, 0.9f, c.basinQ, 10}, {2, 500, 0.5f}});
        OFFSIOTKEISAN(m);  // an earlier run's volumes, when it finds any
        m.KanbenB = c.b;
        m.KanbenOffTpch = static_cast<float>(c.tpch);
        m.KanbenQc = c.qc;
        const OffsiteVolumeView v = OFFSIOTKEISAN(m);
        ASSERT_TRUE(v.message) << c.why;
        EXPECT_EQ(v.message->text, c.message) << c.why;
        EXPECT_TRUE(v.message->beep) << c.why;
        EXPECT_EQ(m.KanbenNoMaximum, 1) << c.why;
        EXPECT_EQ(m.KanbenVolumeRounded, 0) << c.why;
        EXPECT_EQ(m.KanbenV1, 0) << c.why;
        EXPECT_EQ(v.label20, "     0.000") << c.why;
    }
    // The second case: the infiltration (0.139) exceeds (1), so (2) = 0 and (4) = (3).
    Model m = Site({{1, 1000, 0.9f, 50, 10}, {2, 500, 0.5f}});
    m.KanbenQc = 0.001f;
    OFFSIOTKEISAN(m);
    EXPECT_EQ(m.KanbenOffFlow2, 0);
    EXPECT_EQ(m.KanbenOffFlow4, m.KanbenOffFlow3(1));
}

TEST(OffsiteVolume, AZeroDiscriminantGivesTheDoubleRoot)
{
    // a 100, b -12.5, n/m = 1/2, P = 1: B = -25 - 50 = -75, C = (-12.5 - 100) * -12.5 = 1406.25,
    // D = 75^2 - 4 * 1406.25 = 0; X = 37.5, t = 1406.25, V = (100 / 25 - 1) * (0.5 / 6) * 1406.25
    // = 351.5625.
    Model m = Site({{2, 10000, 0.5f}});
    m.KanbenA = 100;
    m.KanbenB = -12.5;
    m.KanbenN = 1;
    m.KanbenM = 2;
    m.KanbenOffTpch = 400;
    m.KanbenQc = 2.0f / 720;  // rc = 720 Qc = 2, rc/Z = 1
    OFFSIOTKEISAN(m);
    ASSERT_FALSE(m.KanbenNoMaximum);
    EXPECT_FLOAT_EQ(m.KanbenOffRcZFc(2), 1);
    EXPECT_EQ(m.KanbenOffDiscriminant(2), 0);
    EXPECT_EQ(m.KanbenRootValid(2), 1);
    EXPECT_DOUBLE_EQ(m.KanbenOffRootX(2), 37.5);
    EXPECT_DOUBLE_EQ(m.KanbenOffRootT(2, 1), 1406.25);
    EXPECT_DOUBLE_EQ(m.KanbenV2, 351.563);
}

TEST(OffsiteVolume, IncompleteInputsChangeNothing)
{
    Model m = Site();
    m.KanbenOffTpch = 0;
    m.KanbenV1 = 7;
    EXPECT_FALSE(OFFSIOTKEISAN(m).ran);
    EXPECT_EQ(m.KanbenV1, 7);
    EXPECT_EQ(m.ToolCalcFresh, 0);

    Model special = Site();
    special.KanbenFormulaForm = kFormulaFormNagano;
    special.KanbenStd = 1;  // form 1 is evaluated under the general standard only
    EXPECT_FALSE(OFFSIOTKEISAN(special).ran);
}

TEST(OffsiteVolume, ARunLeavesNothingForTheNext)
{
    Model m = Site();
    const OffsiteVolumeView a1 = OFFSIOTKEISAN(m);
    const Model afterA = m;
    m.KanbenQc = 1;  // B: no pond
    EXPECT_FALSE(OFFSIOTKEISAN(m).pondNeeded);
    m.KanbenQc = 0.005f;
    const OffsiteVolumeView a2 = OFFSIOTKEISAN(m);
    EXPECT_EQ(a2.label20, a1.label20);
    EXPECT_EQ(a2.label23, a1.label23);
    EXPECT_EQ(a2.label44, a1.label44);
    EXPECT_EQ(m.KanbenV1, afterA.KanbenV1);
    EXPECT_EQ(m.KanbenV2, afterA.KanbenV2);
    EXPECT_EQ(m.KanbenOffRootV(3, 1), afterA.KanbenOffRootV(3, 1));
    for (int z = 1; z <= 2; ++z) {
        EXPECT_EQ(m.KanbenOffRootX(z), afterA.KanbenOffRootX(z));
        EXPECT_EQ(m.KanbenOffRootT(z, 1), afterA.KanbenOffRootT(z, 1));
        EXPECT_EQ(m.KanbenOffZoneCoefB(z), afterA.KanbenOffZoneCoefB(z));
        EXPECT_EQ(m.KanbenOffTableText(z, 1), afterA.KanbenOffTableText(z, 1));
    }
    EXPECT_EQ(m.RoughVolume, afterA.RoughVolume);
}

}  // namespace
}  // namespace kelvo
