// The simplified method's volumes against values worked by hand from the guideline's formulas:
// the default volume is the largest one within the durations the method admits (a largest volume
// of the closed form beyond them is taken at the longest duration, which the result shows), and
// F6 = f A / 6 enters the volume unrounded, on the small sites where rounding it costs per cents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/model/model.h"
#include "core/model/projectvalues.h"
#include "tools/kanben/infiltrationpondvolume.h"
#include "tools/kanben/kanbencalc.h"
#include "tools/kanben/offsitevolume.h"
#include "tools/kanben/storagevolume.h"

namespace kelvo {
namespace {

// The guideline formula of the first three cases, minutes: r = 81 / (t^(2/5) - 0.841), A 30 ha,
// f 0.6 (f A = 18, F6 = 3), Qc 0.05 (rc = 360 x 0.05 / 18 = 1.0).
void Guideline81(Model& m)
{
    m.KanbenTiUnit = kKanbenTiMinutes, m.KanbenFormulaForm = kFormulaFormGeneral;
    m.KanbenA = 81, m.KanbenB = -0.841, m.KanbenN = 2, m.KanbenM = 5;
    m.KanbenArea = 30, m.KanbenCoefF = 0.6f, m.KanbenQc = 0.05f, m.KanbenDuration = 60;
}

struct LongestCase {
    const char* name;
    std::function<void(Model&)> setUp;
    double volume;     // m3 at the longest duration, by hand
    double beyond;     // the time of the closed form's largest volume (min), beyond the longest
};

TEST(KanbenVolumeCases, DefaultIsTheLargestVolumeWithinTheLongestDuration)
{
    const LongestCase cases[] = {
        // Infiltration pond, K 0.0002 cm/s, a' 2000 m2: qo = K a' / 100 = 0.004 m3/s.
        // V(t) = f A a t / (6 (t^0.4 + b)) - 60 qo t; t^0.4 at 5760 = e^(0.4 ln 5760) = 31.9278,
        // V(5760) = 3 x 81 x 5760 / 31.0868 - 0.24 x 5760 = 45,024.9 - 1,382.4 = 43,642.5. The roots
        // give 2.328 min (1,007.56 m3, a local minimum) and 9,106,797.5 min (17 years).
        {"pond", [](Model& m) {
             Guideline81(m);
             m.KanbenKind = kKanbenKindInfilPond, m.KanbenInfilK = 0.0002f, m.KanbenInfilPondArea = 2000;
             SINTOONLY(m);
         }, 43642.498, 9.0e6},
        // Storage alone off-site, Z 2: P = 1.0 / 2 = 0.5, V = (r - 0.5) x 3 x t;
        // r(5760) = 81 / 31.0868 = 2.60561, V = 2.10561 x 17,280 = 36,384.9 (the root: 93,811 min).
        {"storage off-site", [](Model& m) {
             Guideline81(m);
             m.KanbenKind = kKanbenKindStorage, m.KanbenSite = kKanbenOffSite, m.KanbenZ = 2;
             CHORYUONLY(m);
         }, 36384.898, 9.0e4},
        // Storage alone on-site, r = 697.7 / (t^(1/2) + 1.8698), Z 1.25: P = 0.8;
        // r(5760) = 697.7 / (75.8947 + 1.8698) = 8.97196, V = 8.17196 x 17,280 = 141,211.5 (the one
        // positive root: 132 days).
        {"storage on-site", [](Model& m) {
             Guideline81(m);
             m.KanbenA = 697.7, m.KanbenB = 1.8698, m.KanbenN = 1, m.KanbenM = 2;
             m.KanbenKind = kKanbenKindStorage, m.KanbenSite = kKanbenOnSite, m.KanbenZ = 1.25f;
             CHORYUONLY(m);
         }, 141211.545, 1.8e5},
    };
    for (const LongestCase& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        c.setUp(m);
        const KanbenCalcResult r = KanbenCalculate(m);
        ASSERT_TRUE(r.messages().empty());
        const int choice = m.KanbenValueChoice == 2 ? 2 : 1;
        EXPECT_GT(m.KanbenSolutionRootT(choice), c.beyond);
        EXPECT_DOUBLE_EQ(m.KanbenSolutionT(choice), kKanbenLongestDuration);
        // the hand values carry r to 5 and the volume to 3 decimals
        EXPECT_NEAR(m.RoughVolume, c.volume, 0.005);
        EXPECT_DOUBLE_EQ(m.KanbenRootV(choice), m.RoughVolume);
        // the result block shows the duration the volume belongs to
        EXPECT_EQ(r.volume->view.rows[choice - 1].time, "      5760");
        // no duration within the admitted ones needs more: V(5759.9) and V(5000) stay below
        for (const double t : {5000.0, 5759.9}) {
            const auto v = m.KanbenKind == kKanbenKindInfilPond ? KanbenInfilPondVolume(m, t) : KanbenStorageVolume(m, t);
            ASSERT_TRUE(v);
            EXPECT_LT(*v, m.RoughVolume) << t;
        }
        // the per-pitch table ends at the adopted duration
        m.KanbenPitch = 10;
        KANBNSUBB(m);
        EXPECT_EQ(m.KanbenStepCount, 586);  // 5760 / 10 + 10
    }
}

TEST(KanbenVolumeCases, TheLocalMaximumWithinTheDurationsStaysTheDefault)
{
    // The same pond with a faster infiltration, qo = 0.002 x 20,000 / 100 = 0.4 m3/s: V has its
    // local minimum near 2.3 min (about 950 m3) and its local maximum near 100 min (about 2,040 m3).
    // Both roots lie inside 5760 min, so the solutions are the roots' own times and the larger V' is
    // the default, as before.
    Model m;
    Guideline81(m);
    m.KanbenKind = kKanbenKindInfilPond, m.KanbenInfilK = 0.002f, m.KanbenInfilPondArea = 20000;
    SINTOONLY(m);
    ASSERT_TRUE(KanbenCalculate(m).messages().empty());
    ASSERT_EQ(m.KanbenSolutionCount, 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_LT(m.KanbenSolutionRootT(i), kKanbenLongestDuration) << i;
        EXPECT_DOUBLE_EQ(m.KanbenSolutionT(i), m.KanbenSolutionRootT(i)) << i;
    }
    EXPECT_DOUBLE_EQ(m.RoughVolume, std::max(m.KanbenRootV(1), m.KanbenRootV(2)));
}

TEST(KanbenVolumeCases, OffsiteZoneTakesItsVolumeAtTheLongestDuration)
{
    // One direct zone of 30 ha, f 0.6, r = 697.7 / (t^(1/2) + 1.8698), Qc 0.05, Z 2, the result's
    // time as the basis: rc = 1.0, P = 0.5, F = 3; the root lies at about 4.9e5 min, so
    // V2 = (8.97196 - 0.5) x 3 x 5760 = 146,395.5 m3 at 5760 min, and V0 of the whole area (the
    // same area and deduction) is the same value there.
    Model m;
    m.KanbenFormulaForm = kFormulaFormGeneral;
    m.KanbenA = 697.7, m.KanbenB = 1.8698, m.KanbenN = 1, m.KanbenM = 2;
    m.KanbenOffTpch = 10, m.KanbenDuration = 1440, m.KanbenQc = 0.05f, m.KanbenZ = 2;
    m.KanbenTiUnit = kKanbenTiMinutes, m.KanbenTiFactor = 1, m.KanbenTimeBasis = kKanbenTimeBasisResult;
    m.KanbenRowZone(1) = kKanbenZoneDirect, m.KanbenFacArea(1) = 300000, m.KanbenSubCoef(1) = 0.6f;
    m.KanbenFacilityRows = 1;
    KanbenSubAreaSums(m);
    const OffsiteVolumeView v = OFFSIOTKEISAN(m);
    ASSERT_TRUE(v.ran);
    ASSERT_FALSE(v.message);
    EXPECT_GT(m.KanbenOffRootT(2, m.KanbenRootPick(2)), kKanbenLongestDuration);
    // the zone volume is rounded to 0.001, the hand value carries r to 5 decimals
    EXPECT_NEAR(m.KanbenV2, 146395.545, 0.005);
    EXPECT_DOUBLE_EQ(m.RoughVolume, m.KanbenV2);
    EXPECT_NEAR(m.KanbenOffRootV(3, 1), m.KanbenV2, 0.0015);
}

struct F6Case {
    const char* name;
    int16_t kind;
    double area;  // ha
    float f, qc;
    double fTyped;  // f as typed
    double volume;  // m3, by hand
};

TEST(KanbenVolumeCases, F6EntersTheVolumeUnrounded)
{
    // On-site, r = 5000 / (t + 40) (n = m = 1), Z 1.25. dV/dt = 0 gives (t + 40)^2 = 5000 x 40 / P.
    //  0.05 ha, f 0.9, Qc 0.002: rc = 0.72 / 0.045 = 16, P = 12.8, t + 40 = 125, t = 85,
    //    V = (40 - 12.8) x 0.0075 x 85 = 17.340 (F6 to 0.001, 0.007, gave 16.184);
    //  0.3 ha, f 0.95, Qc 0.01: rc = 3.6 / 0.285 = 12.63158, P = 10.105, t + 40 = 140.6847,
    //    V = (35.54043 - 10.105) x 0.0475 x 100.6847 = 121.646 (F6 to 0.001 was 0.047, the tie
    //    0.0475 rounded down in single precision: 120.365).
    const F6Case cases[] = {
        {"0.05 ha storage", kKanbenKindStorage, 0.05, 0.9f, 0.002f, 0.9, 17.340},
        {"0.3 ha storage", kKanbenKindStorage, 0.3, 0.95f, 0.01f, 0.95, 121.646},
        {"0.05 ha with storage facilities", kKanbenKindWithStorage, 0.05, 0.9f, 0.002f, 0.9, 17.340},
    };
    for (const F6Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        m.KanbenKind = c.kind, m.KanbenSite = kKanbenOnSite, m.KanbenTiUnit = kKanbenTiMinutes;
        m.KanbenFormulaForm = kFormulaFormGeneral, m.KanbenA = 5000, m.KanbenB = 40, m.KanbenN = 1, m.KanbenM = 1;
        m.KanbenArea = c.area, m.KanbenCoefF = c.f, m.KanbenQc = c.qc, m.KanbenZ = 1.25f, m.KanbenDuration = 60;
        CHORYUONLY(m);
        ASSERT_TRUE(KanbenCalculate(m).messages().empty());
        EXPECT_NEAR(m.KanbenFA6, c.area * c.fTyped / 6.0, 1e-15);
        // the root time is rounded to 0.001 beside the hand value's exact stationary point: V is
        // flat there, the difference stays below 1e-6 m3; the hand values are given to 0.001
        EXPECT_NEAR(m.RoughVolume, c.volume, 0.0006);
    }
}

TEST(KanbenVolumeCases, OffsiteZonesTakeFUnrounded)
{
    // Zone 1 of 1000 m2 (f 0.9, ten basins of 0.5 m3/hr), zone 2 of 500 m2 (f 0.5), a 1000, b 10,
    // n = m = 1, Qc 0.005, Z 2. Zone 2: F = 0.5 x 0.05 / 6 = 0.0041667 (0.004 to 0.001, -4 %),
    // P = 7.823, t = 25.753: V2 = (1000 / 35.753 - 7.823) x 0.0041667 x 25.753 = 2.162 (was 2.075).
    // V0 of the whole area, F = 0.767 x 0.15 / 6 = 0.019175: 9.949 (was 9.858 with 0.019).
    Model m;
    m.KanbenFormulaForm = kFormulaFormGeneral, m.KanbenA = 1000, m.KanbenB = 10, m.KanbenN = 1, m.KanbenM = 1;
    m.KanbenOffTpch = 10, m.KanbenDuration = 1440, m.KanbenQc = 0.005f, m.KanbenZ = 2;
    m.KanbenTiUnit = kKanbenTiMinutes, m.KanbenTiFactor = 1, m.KanbenTimeBasis = kKanbenTimeBasisResult;
    m.KanbenRowZone(1) = kKanbenZoneInfil, m.KanbenFacArea(1) = 1000, m.KanbenSubCoef(1) = 0.9f;
    m.KanbenSubBasinQ(1) = 0.5, m.KanbenSubBasinN(1) = 10;
    m.KanbenRowZone(2) = kKanbenZoneDirect, m.KanbenFacArea(2) = 500, m.KanbenSubCoef(2) = 0.5f;
    m.KanbenFacilityRows = 2;
    KanbenSubAreaSums(m);
    ASSERT_FALSE(OFFSIOTKEISAN(m).message);
    EXPECT_NEAR(m.KanbenOffFA6(2), 0.5 * 0.05 / 6, 1e-12);
    EXPECT_DOUBLE_EQ(m.KanbenV2, 2.162);
    EXPECT_DOUBLE_EQ(m.KanbenOffRootV(3, 1), 9.949);
}

}  // namespace
}  // namespace kelvo
