// The storage volume of the storage kinds: the closed form of formula form 0 against a fine scan,
// the values of a worked case, the messages of a missing maximum, the two solutions and their
// default, the per-pitch length, and that a calculation leaves nothing behind for the next one.
#include "tools/kanben/storagevolume.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/vb/vbmath.h"
#include "tests/tools/kanben/kanbenvolume_fixture.h"
#include "tools/kanben/kanbencalc.h"

namespace kelvo {
namespace {

using fixture::KanbenFineScan;
using fixture::KanbenPeak;

// Runs the storage calculation on small models and compares the results with hand-worked numbers
// or with a scan done in the test. CHORYUKEISAN1 searches for the time of the largest volume and
// leaves P, the roots and that time in the Model; CHORYUKEISAN2 then reads them from there and
// returns the volumes and the screen's texts. The second step therefore depends on the first
// having run on the same model, and KanbenCalculate runs the pair in that order. Because the Model
// carries everything from step to step, several tests reuse one model on purpose to show that
// flags, roots and solution counts of an earlier run do not leak into the next.
TEST(StorageVolume, WorkedCaseOfFormulaForm0)
{
    auto m = fixture::KanbenStorageCase();
    const KanbenSearchResult s = CHORYUKEISAN1(*m);
    ASSERT_TRUE(s.ran);
    EXPECT_FALSE(s.message);
    EXPECT_EQ(m->KanbenNoMaximum, 0);
    EXPECT_FLOAT_EQ(m->KanbenRc, 5.0f);     // 360 * 0.25 / (0.9 * 20)
    EXPECT_FLOAT_EQ(m->KanbenRcZFc, 4.0f);  // 5 / 1.25
    EXPECT_FLOAT_EQ(m->KanbenFA6, 3.0f);    // 18 / 6
    EXPECT_DOUBLE_EQ(m->KanbenQuadB, 32);   // 2 * 4 * 4 + 0
    EXPECT_DOUBLE_EQ(m->KanbenQuadC, -336); // (16 - 100) * 4
    EXPECT_FLOAT_EQ(m->KanbenDiscriminant(1), 6400);
    EXPECT_DOUBLE_EQ(m->KanbenRootX1, 6);   // (-32 + 80) / 8
    EXPECT_DOUBLE_EQ(m->KanbenRootX2, 0);   // -14 becomes 0
    EXPECT_EQ(m->KanbenRootSign, "+");
    EXPECT_DOUBLE_EQ(m->KanbenTiMax, 6);

    const KanbenVolumeResult v = CHORYUKEISAN2(*m);
    ASSERT_TRUE(v.ran);
    EXPECT_FALSE(v.message);
    EXPECT_EQ(m->KanbenSolutionCount, 1);
    EXPECT_EQ(m->KanbenValueChoice, 1);
    EXPECT_DOUBLE_EQ(m->KanbenSolutionT(1), 6);
    // V(t) = (a / (t^k + b) - P) * FA6 * t, here (10 - 4) * 18 = 108. Setting its derivative to 0
    // with X = t^k gives P X^2 + (2 P b + (k - 1) a) X + (P b - a) b = 0, the quadratic whose qB
    // and qC are checked above.
    EXPECT_NEAR(m->KanbenRootV(1), 108, 1e-9);  // (100 / 10 - 4) * 3 * 6
    EXPECT_EQ(m->KanbenVolumeRounded, m->KanbenVolume);
    EXPECT_EQ(m->KanbenSignText(1), "+");
    EXPECT_NEAR(m->RoughVolume, 108, 1e-9);
    EXPECT_EQ(v.view.count, 1);
    EXPECT_FALSE(v.view.showSecondRow);
    EXPECT_FALSE(v.view.showValueChoice);
    // The texts are padded on the left to fixed widths, and the blanks are part of what is
    // compared: 10 characters for a row's time and volume, 7 for rc, 12 for the time.
    EXPECT_EQ(v.view.rows[0].time, "         6");
    EXPECT_EQ(v.view.rows[0].unit, "　分");
    EXPECT_EQ(v.view.rows[0].volume, "       108");
    EXPECT_EQ(v.view.rows[0].tag, "");
    EXPECT_EQ(v.view.rcText, "  5.000");
    EXPECT_EQ(v.view.timeText, "       6.000");
    EXPECT_TRUE(v.view.selectNoChange);
    EXPECT_EQ(m->KanbenRcChange, kKanbenChangeNo);
    EXPECT_EQ(m->KanbenTimeChange, kKanbenChangeNo);
}

TEST(StorageVolume, ClosedFormMatchesAFineScan)
{
    struct Case {
        const char* name;
        double a, b;
        float n, m, qc;
        int16_t unit;
    };
    // The k of a case is n / m: 1, 0.5 and 0.75. Other exponents than 1 matter because the root X
    // must then be turned back into a time by t = X^(1/k), which k = 1 would not exercise.
    const Case cases[] = {
        {"k 1", 100, 4, 1, 1, 0.25f, kKanbenTiMinutes},
        {"k 0.5", 1000, 10, 1, 2, 0.3f, kKanbenTiMinutes},
        {"k 0.75 hours", 50, 0.5, 3, 4, 0.1f, kKanbenTiHours},
    };
    for (const Case& c : cases) {
        auto m = fixture::KanbenStorageCase();
        m->KanbenA = c.a, m->KanbenB = c.b, m->KanbenN = c.n, m->KanbenM = c.m, m->KanbenQc = c.qc;
        m->KanbenTiUnit = c.unit;
        CHORYUONLY(*m);
        ASSERT_FALSE(CHORYUKEISAN1(*m).message) << c.name;
        ASSERT_FALSE(CHORYUKEISAN2(*m).message) << c.name;
        // over the durations the method admits: a maximum beyond the longest is taken there
        const double tMax = std::min(4 * m->KanbenTiMax + 10, kKanbenLongestDuration);
        // The scan goes well past the time found, to 4 * 6 + 10 = 34 in the first case, so that a
        // larger volume at a later time would show up. The lambda answers nullopt beyond tMax,
        // which keeps a step over the end from counting as a peak.
        const KanbenPeak p = KanbenFineScan(
            [&m, tMax](double t) { return t <= tMax ? KanbenStorageVolume(*m, t) : std::nullopt; }, tMax);
        // t = X^(1/k) of a root X rounded to 0.001: t may be off by 0.0005 dt/dX besides its own
        // rounding to 0.001 (for k = 1 both are 0.0005).
        const double k = c.n / c.m, x = m->KanbenRootX;
        // dt/dX is X^(1/k - 1) / k, so the allowance grows with the root: for k 0.5 it is 0.0005 +
        // 0.001 X, about 0.1 at X = 100.
        const double tolerance = 0.0005 + 0.0005 * std::pow(x, 1 / k - 1) / k + 1e-9;
        EXPECT_NEAR(m->KanbenTiMax, p.t, std::max(1e-3, tolerance)) << c.name;
        // The volume can be held tighter than the time: at an interior maximum the curve is flat,
        // so a small error in t enters only with its square.
        EXPECT_NEAR(m->KanbenRootV(1), p.v, 1e-3) << c.name;
    }
}

TEST(StorageVolume, MissingMaximumMessages)
{
    struct Case {
        const char* name;
        float qc, n;
        double b;
        const char* text;
        bool beep;
    };
    // Third case in numbers: P 4 and b 30 give qB = 240, qC = (120 - 100) * 30 = 600 and D =
    // 48000, so the roots are about -2.6 and -57.4. Put differently, the intensity starts at 100 /
    // 30 = 3.33, already below P, and nothing is ever stored.
    const Case cases[] = {
        // Qc 0, n != m: P = 0 and D = ((k - 1) a)^2 > 0.
        {"P 0", 0, 2, 4, "最大値は存在しません-許容放流量は０より大きい値です", true},
        // Qc 0, n = m: D exactly 0 with P = 0, no double root to take.
        {"P 0, D 0", 0, 1, 4, "最大値は存在しません-許容放流量は０より大きい値です", true},
        // b large: qC = (P b - a) b > 0 with qB > 0, both roots negative.
        {"no positive root", 0.25f, 1, 30, "条件を満たす最大値は存在しません", false},
    };
    for (const Case& c : cases) {
        auto m = fixture::KanbenStorageCase();
        m->KanbenQc = c.qc, m->KanbenN = c.n, m->KanbenB = c.b;
        const KanbenCalcResult r = KanbenCalculate(*m);
        ASSERT_TRUE(r.search.message) << c.name;
        EXPECT_EQ(r.search.message->text, c.text) << c.name;
        EXPECT_EQ(r.search.message->beep, c.beep) << c.name;
        EXPECT_EQ(m->KanbenNoMaximum, 1) << c.name;
        // A search that ends with a message also ends the calculation: the volume step is not run
        // and its result stays empty.
        EXPECT_FALSE(r.volume) << c.name;
    }
}

TEST(StorageVolume, NegativeDiscriminantGivesNoMaximumWithABeep)
{
    // k 0.5, b -1, a 100 and a large P: D = 4 P a b k + (k - 1)^2 a^2 < 0.
    auto m = fixture::KanbenStorageCase();
    // Qc 5 gives rc = 360 * 5 / 18 = 100 and P = 100 / 1.25 = 80, so D = 4 * 80 * 100 * -1 * 0.5 +
    // 0.25 * 10000 = -13500.
    m->KanbenN = 1, m->KanbenM = 2, m->KanbenB = -1, m->KanbenQc = 5;
    const KanbenSearchResult s = CHORYUKEISAN1(*m);
    ASSERT_TRUE(s.message);
    EXPECT_EQ(s.message->text, "最大値は存在しません");
    EXPECT_TRUE(s.message->beep);
    EXPECT_LT(m->KanbenDiscriminant(1), 0);
}

TEST(StorageVolume, ZeroDiscriminantGivesTheDoubleRootAsOneSolution)
{
    // D = 4 P a b k + (k - 1)^2 a^2 vanishes for b = -(k - 1)^2 a / (4 P k): with k 0.5, a 100 and
    // P 5 (Qc 0.3125: rc 6.25) b = -2.5, qB = -25 - 50 = -75, qC = (-12.5 - 100) * -2.5 = 281.25.
    auto m = fixture::KanbenStorageCase();
    m->KanbenN = 1, m->KanbenM = 2, m->KanbenB = -2.5, m->KanbenQc = 0.3125f;
    const KanbenSearchResult s = CHORYUKEISAN1(*m);
    ASSERT_FALSE(s.message);
    EXPECT_FLOAT_EQ(m->KanbenRcZFc, 5);
    // 75^2 and 4 * 5 * 281.25 are both 5625, and all of these are exact in binary, so the
    // comparison with 0 needs no tolerance.
    EXPECT_EQ(m->KanbenDiscriminant(1), 0);
    // The double root 75 / 10 = 7.5, t = 7.5^2.
    EXPECT_DOUBLE_EQ(m->KanbenRootX1, 7.5);
    // The repeated root is kept once; the 0 in the second place is what marks it as no solution,
    // as with a negative root.
    EXPECT_DOUBLE_EQ(m->KanbenRootX2, 0);
    EXPECT_DOUBLE_EQ(m->KanbenTiMax, 56.25);
    ASSERT_FALSE(CHORYUKEISAN2(*m).message);
    EXPECT_EQ(m->KanbenSolutionCount, 1);
}

// k 0.5, b -1, a 100, P 4: qB = -58, qC = 104, D = 1700, X1 = 12.404, X2 = 2.096, both positive.
std::unique_ptr<Model> TwoRootCase()
{
    auto m = fixture::KanbenStorageCase();
    m->KanbenN = 1, m->KanbenM = 2, m->KanbenB = -1;
    return m;
}

TEST(StorageVolume, TwoPositiveRootsGiveTwoSolutionsAndTheLargerVolumeByDefault)
{
    auto m = TwoRootCase();
    ASSERT_FALSE(CHORYUKEISAN1(*m).message);
    EXPECT_DOUBLE_EQ(m->KanbenRootX1, Round5To3((58 + std::sqrt(1700.0)) / 8));
    EXPECT_DOUBLE_EQ(m->KanbenRootX2, Round5To3((58 - std::sqrt(1700.0)) / 8));
    const KanbenVolumeResult v = CHORYUKEISAN2(*m);
    ASSERT_FALSE(v.message);
    EXPECT_EQ(m->KanbenSolutionCount, 2);
    // The time is computed from the root already rounded to 0.001, and the volume from the time
    // already rounded, so the expected values must follow the same chain. Starting from the
    // unrounded root would give slightly different numbers.
    for (int i = 1; i <= 2; ++i) {
        const double x = i == 1 ? m->KanbenRootX1 : m->KanbenRootX2;
        EXPECT_DOUBLE_EQ(m->KanbenSolutionT(i), Round5To3(x * x)) << i;  // X^(m/n)
        EXPECT_DOUBLE_EQ(m->KanbenRootV(i), *KanbenStorageVolume(*m, m->KanbenSolutionT(i))) << i;
    }
    EXPECT_EQ(m->KanbenSignText(1), "+");
    EXPECT_EQ(m->KanbenSignText(2), "-");
    // the local maximum of V, not the local minimum
    const int larger = m->KanbenRootV(1) >= m->KanbenRootV(2) ? 1 : 2;
    // In numbers: X1 12.404 gives t 153.859 and a volume of about 2201, X2 2.096 gives t 4.393 and
    // about 1150. The strict comparison makes sure the case really tells the two apart before the
    // default choice is checked.
    ASSERT_GT(m->KanbenRootV(larger), m->KanbenRootV(3 - larger));
    EXPECT_EQ(m->KanbenValueChoice, larger);
    EXPECT_EQ(v.view.valueChoice, larger);
    EXPECT_DOUBLE_EQ(m->RoughVolume, m->KanbenRootV(larger));
    EXPECT_TRUE(v.view.showSecondRow);
    EXPECT_TRUE(v.view.showValueChoice);
    EXPECT_EQ(v.view.rows[0].tag, "(値1)");
    EXPECT_EQ(v.view.rows[1].tag, "(値2)");

    // Once the time change is armed, the user's choice stays.
    const int other = 3 - larger;
    // Picks the smaller volume, which an unarmed run would replace by the default. RoughVolume has
    // to follow the choice, as it is the value handed on.
    m->KanbenValueChoice = static_cast<int16_t>(other);
    m->KanbenTimeChangeArmed = 1;
    ASSERT_FALSE(CHORYUKEISAN2(*m).message);
    EXPECT_EQ(m->KanbenValueChoice, other);
    EXPECT_DOUBLE_EQ(m->RoughVolume, m->KanbenRootV(other));
}

TEST(StorageVolume, AFormula1RunAfterTwoRootsGivesOneSolution)
{
    auto m = TwoRootCase();
    // Fills both roots and both solutions first, so that the run below has something to clear.
    ASSERT_FALSE(KanbenCalculate(*m).search.message);
    ASSERT_EQ(m->KanbenSolutionCount, 2);
    // (t - 1)^0.5 is undefined below t = 1: those times are passed over.
    m->KanbenFormulaForm = kFormulaFormNagano;
    const KanbenCalcResult r = KanbenCalculate(*m);
    EXPECT_TRUE(r.messages().empty());
    // Form 1 is scanned, not solved, so it has no roots of its own. Were the old ones left
    // standing, the volume step would still see two solutions.
    EXPECT_EQ(m->KanbenRootX1, 0);
    EXPECT_EQ(m->KanbenRootX2, 0);
    EXPECT_EQ(m->KanbenSolutionCount, 1);
    EXPECT_GT(m->KanbenTiMax, 1);
    EXPECT_DOUBLE_EQ(m->KanbenSolutionT(1), m->KanbenTiMax);
    ASSERT_TRUE(r.volume);
    EXPECT_FALSE(r.volume->view.showSecondRow);
}

TEST(StorageVolume, ScanOfForms1And2FindsTheEarliestLargestVolume)
{
    struct Case {
        const char* name;
        int16_t form;
    };
    const Case cases[] = {{"form 1", kFormulaFormNagano}, {"form 2", kFormulaFormKinki}};
    for (const Case& c : cases) {
        auto m = fixture::KanbenStorageCase();
        m->KanbenFormulaForm = c.form;
        m->KanbenA = 1000, m->KanbenB = 10, m->KanbenN = 3, m->KanbenM = 4;
        ASSERT_FALSE(CHORYUKEISAN1(*m).message) << c.name;
        // The scan's own grid, done here: the largest volume and its first time.
        double best = 0, bestT = 0, t = 0;
        // The strict > keeps the first of equal volumes, and best starting at 0 means only a
        // positive volume counts. The time is summed step by step because i * step could round
        // differently from the scan's running sum.
        for (int i = 0; i < kKanbenScanSteps; ++i, t += kKanbenScanStep)
            if (const auto v = KanbenStorageVolume(*m, t); v && *v > best) best = *v, bestT = t;
        EXPECT_DOUBLE_EQ(m->KanbenTiMax, bestT) << c.name;
        EXPECT_DOUBLE_EQ(m->KanbenVolumeRounded, Round5001To3(best)) << c.name;
        EXPECT_GT(bestT, 0) << c.name;
    }
}

TEST(StorageVolume, ScanWithoutPositiveVolumeEndsAtZero)
{
    auto m = fixture::KanbenStorageCase();
    m->KanbenFormulaForm = kFormulaFormNagano;
    m->KanbenQc = 100;  // P far above every intensity
    // P is 2000 / 1.25 = 1600 here while the intensity is at most 100 / 4 = 25. Unlike the closed
    // form, the scan reports this by zeros and not by a message.
    ASSERT_FALSE(CHORYUKEISAN1(*m).message);
    EXPECT_EQ(m->KanbenTiMax, 0);
    EXPECT_EQ(m->KanbenVolumeRounded, 0);
}

TEST(StorageVolume, GuardLeavesEverythingAsItWas)
{
    auto m = fixture::KanbenStorageCase();
    m->KanbenDuration = 0;
    // Marker values: a run on this case would write 0 and 6 over them, so finding 7 and 3
    // afterwards proves that neither step touched the model.
    m->KanbenNoMaximum = 7, m->KanbenRootX1 = 3;
    EXPECT_FALSE(CHORYUKEISAN1(*m).ran);
    EXPECT_FALSE(CHORYUKEISAN2(*m).ran);
    EXPECT_EQ(m->KanbenNoMaximum, 7);
    EXPECT_EQ(m->KanbenRootX1, 3);
}

TEST(StorageVolume, FcOfKinds3And5)
{
    struct Case {
        int16_t kind, fcFormula;
        double vcr, sumArea, rcc, fc;
    };
    const Case cases[] = {
        // kind 3: Rcc = 36 * 1000 / 20000 = 1.8 (or / (0.9 * 20000) = 2), Fc = Rcc * 20000 / 10000 / 20
        {kKanbenKindWithInfil, 0, 36, 20000, 1.8, 0.18},
        {kKanbenKindWithInfil, 1, 36, 20000, 2.0, 0.2},
        // kind 5: Rcc = 50 / 4 = 12.5, Fc = 12.5 * 4 / 20 = 2.5
        {kKanbenKindCombinedInfil, 0, 50, 4, 12.5, 2.5},
    };
    for (const Case& c : cases) {
        auto m = fixture::KanbenStorageCase();
        m->KanbenKind = c.kind, m->FcFormula = c.fcFormula, m->KanbenVcr = c.vcr, m->KanbenSumArea = c.sumArea;
        ASSERT_FALSE(CHORYUKEISAN1(*m).message) << c.kind;
        EXPECT_DOUBLE_EQ(m->KanbenRcc, c.rcc) << c.kind;
        EXPECT_DOUBLE_EQ(m->KanbenFc, c.fc) << c.kind;
        // Fc is added to the 4 that rc / Z gives, and the sum is rounded to 0.001: 4 + 0.18 = 4.18
        // for the first case, 4 + 2.5 = 6.5 for the last.
        EXPECT_FLOAT_EQ(m->KanbenRcZFc, static_cast<float>(Round5To3(4 + c.fc))) << c.kind;
    }
    // Without a positive area the search stops: no maximum, so the volume step does not run on the
    // P and roots of an earlier calculation.
    auto m = fixture::KanbenStorageCase();
    m->KanbenKind = kKanbenKindCombinedInfil, m->KanbenVcr = 50, m->KanbenSumArea = 4;
    ASSERT_FALSE(CHORYUKEISAN1(*m).message);
    ASSERT_EQ(m->KanbenNoMaximum, 0);
    // The 9 is a marker: it survives only if the search stops before it works out P.
    m->KanbenSumArea = 0, m->KanbenRcZFc = 9;
    const KanbenSearchResult s = CHORYUKEISAN1(*m);
    // The search did run and has no message, yet there is no maximum. A caller that looks only at
    // the message would miss this case; KanbenNoMaximum is what tells it.
    EXPECT_TRUE(s.ran);
    EXPECT_FALSE(s.message);
    EXPECT_EQ(m->KanbenRcZFc, 9);
    EXPECT_EQ(m->KanbenNoMaximum, 1);
    EXPECT_EQ(m->KanbenRootX1, 0);
    EXPECT_EQ(m->KanbenRootX2, 0);
}

TEST(StorageVolume, TypedTimeEvaluatesThereAndKeepsTheSolutions)
{
    auto m = fixture::KanbenStorageCase();
    KanbenCalculate(*m);
    // With this flag set the volume step evaluates at KanbenTiMax instead of at the root. The flag
    // serves one run and is back at "no" afterwards.
    m->KanbenTimeChange = kKanbenChangeYes;
    m->KanbenTiMax = 10;  // the typed time as the screen stores it
    const KanbenVolumeResult v = CHORYUKEISAN2(*m);
    ASSERT_FALSE(v.message);
    // (7.142857 - 4) * 30 = 94.29, below the maximum of 108 at 6, so a run that ignored the typed
    // time would be noticed.
    EXPECT_NEAR(m->KanbenRootV(1), (100.0 / 14 - 4) * 3 * 10, 1e-9);
    EXPECT_DOUBLE_EQ(m->KanbenSolutionT(1), 10);
    EXPECT_EQ(m->KanbenSolutionCount, 1);
    EXPECT_EQ(m->KanbenTimeChange, kKanbenChangeNo);
    EXPECT_EQ(v.view.timeText, "      10.000");
}

TEST(StorageVolume, LargeVolumesAreAdoptedInHundredsButHandedOnUnrounded)
{
    auto m = fixture::KanbenStorageCase();
    // Area and Qc grow together, so rc stays 5, P 4 and the time 6; only the factor 18 / 6 = 3
    // becomes 300.
    m->KanbenArea = 2000, m->KanbenQc = 25;  // the worked case times 100: V' = 10800
    KanbenCalculate(*m);
    EXPECT_NEAR(m->KanbenRootV(1), 10800, 1e-6);
    EXPECT_EQ(m->KanbenRootVAdopted(1), KanbenAdoptedVolume(m->KanbenRootV(1)));
    m->KanbenTimeChange = kKanbenChangeYes;
    m->KanbenTiMax = 6.5;
    CHORYUKEISAN2(*m);
    const double v = m->KanbenRootV(1);  // (100 / 10.5 - 4) * 300 * 6.5 = 10771.43
    EXPECT_NEAR(v, (100 / 10.5 - 4) * 300 * 6.5, 1e-6);
    // The adopted figure is the one in whole hundreds, 10771.43 becoming 10800, while RoughVolume
    // must keep the exact value for what is computed from it.
    EXPECT_EQ(m->KanbenRootVAdopted(1), 10800);
    EXPECT_EQ(m->RoughVolume, v);
}

TEST(StorageVolume, PerPitchTableLength)
{
    struct Case {
        float duration, pitch;
        double t;
        int16_t unit;
        double length;
        int16_t steps;
    };
    // The length is the longer of the duration and the solution's time in minutes, and the steps
    // are Int(length / pitch + 0.5) + 10. The last case would come to about 6010 steps and is held
    // at 5760.
    const Case cases[] = {
        {60, 10, 45, kKanbenTiMinutes, 60, 16},  // Int(60 / 10 + 0.5) + 10
        {60, 10, 75, kKanbenTiMinutes, 75, 18},  // Int(7.5 + 0.5) + 10
        {60, 10, 2, kKanbenTiHours, 120, 22},    // 2 hours = 120 min
        {60, 0.01f, 45, kKanbenTiMinutes, 60, 5760},
    };
    for (const Case& c : cases) {
        auto m = fixture::KanbenStorageCase();
        m->KanbenDuration = c.duration, m->KanbenPitch = c.pitch, m->KanbenTiUnit = c.unit;
        // Has to come before KANBNSUBB: it derives the factor that turns hours into minutes from
        // the unit just set.
        KanbenApplyTiUnit(*m);
        m->KanbenSolutionCount = 1, m->KanbenValueChoice = 0, m->KanbenSolutionT(1) = c.t;
        KANBNSUBB(*m);
        EXPECT_DOUBLE_EQ(m->KanbenCalcLength, c.length) << c.t;
        EXPECT_EQ(m->KanbenStepCount, c.steps) << c.t;
    }
}

TEST(StorageVolume, PerPitchTableIsSizedAndFilled)
{
    auto m = fixture::KanbenStorageCase();
    KanbenCalculate(*m);
    // Set after the calculation, which would otherwise put its own time of 6 back into the first
    // solution.
    m->KanbenPitch = 10, m->KanbenSolutionT(1) = 45;
    KanbenFillPitchVolumes(*m);
    ASSERT_EQ(m->KanbenStepCount, 16);
    EXPECT_EQ(m->KanbenPitchVolumes.ubound(1), 57);  // 16 + 41
    // entry i at ti = 10 i: (100 / (ti + 4) - 4) * 3 * ti
    EXPECT_NEAR(m->KanbenPitchVolumes(1), (100.0 / 14 - 4) * 3 * 10, 1e-4);
    // About -1627: past the point where the intensity falls below P the entries turn negative and
    // are stored as they are, not cut off at 0.
    EXPECT_NEAR(m->KanbenPitchVolumes(16), (100.0 / 164 - 4) * 3 * 160, 1e-4);
    EXPECT_EQ(m->KanbenPitchVolumes(17), 0);
    EXPECT_EQ(m->KanbenPitchVolumes(57), 0);
}

TEST(StorageVolume, IntensityCheck)
{
    struct Case {
        const char* name;
        int16_t form;
        double a, b;
        float n, m;
        bool nextScreen;
        int16_t code;
    };
    // The last two cases have the same coefficients and differ only in nextScreen: the same
    // negative bracket is refused as undefined on the way to the next screen, but otherwise, k
    // being whole, it is computed and found negative.
    const Case cases[] = {
        {"usable", kFormulaFormGeneral, 100, 4, 1, 1, false, kKanbenIntensityUsable},
        {"negative for t 1..30", kFormulaFormGeneral, 500, -5.5, 1, 2, false, kKanbenIntensityIsNegative},
        {"zero denominator at t 1", kFormulaFormGeneral, 500, -1, 1, 1, false, kKanbenIntensityUndefined},
        {"form 1 bracket under 0.5", kFormulaFormNagano, 500, -1.5, 1, 2, false, kKanbenIntensityUndefined},
        {"form 2 bracket, next screen", kFormulaFormKinki, 500, -2.5, 1, 1, true, kKanbenIntensityUndefined},
        {"form 2 bracket, whole k", kFormulaFormKinki, 500, -2.5, 1, 1, false, kKanbenIntensityIsNegative},
    };
    for (const Case& c : cases) {
        auto m = fixture::KanbenStorageCase();
        m->KanbenFormulaForm = c.form, m->KanbenA = c.a, m->KanbenB = c.b, m->KanbenN = c.n, m->KanbenM = c.m;
        const KanbenIntensityCheck r = KanbenCheckIntensity(*m, c.nextScreen);
        EXPECT_EQ(r.code, c.code) << c.name;
        if (c.code == kKanbenIntensityUsable) {
            EXPECT_FALSE(r.message) << c.name;
            EXPECT_TRUE(r.rows.empty()) << c.name;
        } else if (c.code == kKanbenIntensityUndefined) {
            ASSERT_TRUE(r.message) << c.name;
            EXPECT_EQ(r.message->text, "この降雨強度式は\r\n括弧の中が負の値になっています") << c.name;
            EXPECT_TRUE(r.rows.empty()) << c.name;
        } else {
            ASSERT_TRUE(r.message) << c.name;
            EXPECT_EQ(r.message->text,
                      "この降雨強度式は\r\n１時間以上の資料を基に作成されていると思われます\r\n正確な計算ができません")
                << c.name;
            // One row for each minute of a day, not just for the times with a negative intensity.
            EXPECT_EQ(r.rows.size(), 1440u) << c.name;
        }
    }
    // The rows of the negative case: every t, with its intensity 500 / (sqrt t - 5.5).
    auto m = fixture::KanbenStorageCase();
    m->KanbenA = 500, m->KanbenB = -5.5, m->KanbenN = 1, m->KanbenM = 2;
    const KanbenIntensityCheck r = KanbenCheckIntensity(*m, false);
    ASSERT_EQ(r.rows.size(), 1440u);
    EXPECT_EQ(r.rows[0].duration, "          1");
    EXPECT_EQ(r.rows[0].intensity, "       -111.111");  // 500 / -4.5
    EXPECT_EQ(r.rows[1439].duration, "       1440");
}

TEST(StorageVolume, SetUpDefaultsAndRefillFromThePondingScreen)
{
    struct Case {
        int16_t kind, site;
        float z;
    };
    // The default Z depends on kind and site together: the storage kind gets 1.25 on site but 2
    // off site.
    const Case cases[] = {{kKanbenKindStorage, kKanbenOnSite, 1.25f}, {kKanbenKindWithInfil, kKanbenOffSite, 1.25f},
                          {kKanbenKindStorage, kKanbenOffSite, 2}, {kKanbenKindWithStorage, kKanbenOnSite, 2},
                          {kKanbenKindCombinedInfil, kKanbenOnSite, 2}};
    for (const Case& c : cases) {
        auto m = std::make_unique<Model>();
        m->KanbenKind = c.kind, m->KanbenSite = c.site;
        // Switched on beforehand, so that the checks below show the set-up clearing them and not
        // merely a new model's zeros.
        m->KanbenRcChangeArmed(1) = 1, m->KanbenTimeChangeArmed = 1, m->KanbenTimeBasis = 1;
        EXPECT_FALSE(CHORYUONLY(*m)) << c.kind;
        EXPECT_EQ(m->KanbenZ, c.z) << c.kind;
        EXPECT_EQ(m->KanbenScreenMode, 1);
        EXPECT_EQ(m->KanbenTiUnit, kKanbenTiMinutes);
        EXPECT_EQ(m->KanbenTiFactor, 1);
        EXPECT_EQ(m->KanbenPitchPrint, kKanbenPitchPrintNo);
        EXPECT_EQ(m->KanbenRcChange, kKanbenChangeNo);
        EXPECT_EQ(m->KanbenTimeChange, kKanbenChangeNo);
        EXPECT_EQ(m->KanbenRcChangeArmed(1), 0);
        EXPECT_EQ(m->KanbenTimeChangeArmed, 0);
        EXPECT_EQ(m->KanbenTimeBasis, 0);
    }
    // Back from the ponding-time screen: the stored solutions, the second row hidden.
    auto m = TwoRootCase();
    KanbenCalculate(*m);
    // The mark that makes the set-up return a refill. It is used up by that call, so a later
    // opening starts without one.
    m->ReturnContext = kReturnFromPondingTime;
    const auto refill = CHORYUONLY(*m);
    ASSERT_TRUE(refill);
    EXPECT_EQ(refill->count, 2);
    EXPECT_EQ(refill->rows[0].tag, "(値1)");
    EXPECT_FALSE(refill->showSecondRow);
    EXPECT_EQ(m->ReturnContext, 0);
}

TEST(StorageVolume, RunAThenBThenAGivesAAgain)
{
    auto m = fixture::KanbenStorageCase();
    auto runA = [&] {
        // Restores each input that B changes; whatever still differs afterwards can only come from
        // results left in the model.
        m->KanbenFormulaForm = kFormulaFormGeneral, m->KanbenN = 1, m->KanbenM = 1, m->KanbenB = 4;
        CHORYUONLY(*m);
        return KanbenCalculate(*m);
    };
    const KanbenCalcResult a1 = runA();
    const double tA = m->KanbenTiMax, vA = m->KanbenRootV(1), roughA = m->RoughVolume;
    // B: the two-root case, then a scan.
    m->KanbenN = 1, m->KanbenM = 2, m->KanbenB = -1;
    KanbenCalculate(*m);
    ASSERT_EQ(m->KanbenSolutionCount, 2);
    m->KanbenFormulaForm = kFormulaFormKinki;
    KanbenCalculate(*m);
    const KanbenCalcResult a2 = runA();
    // Exact equality is intended: the same inputs go through the same arithmetic, so even a
    // difference in the last digit would mean something was carried over.
    EXPECT_EQ(m->KanbenTiMax, tA);
    EXPECT_EQ(m->KanbenRootV(1), vA);
    EXPECT_EQ(m->RoughVolume, roughA);
    EXPECT_EQ(m->KanbenSolutionCount, 1);
    ASSERT_TRUE(a1.volume && a2.volume);
    EXPECT_EQ(a1.volume->view, a2.volume->view);
}

}  // namespace
}  // namespace kelvo
