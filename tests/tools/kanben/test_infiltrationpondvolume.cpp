// The storage volume of an infiltration pond: qo, the closed form of formula form 0 against a fine
// scan and a worked case, the messages, the two candidates, the scan of forms 1 and 2, and that a
// calculation leaves nothing behind for the next one.
#include "tools/kanben/infiltrationpondvolume.h"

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

// SINTOKEISAN1 leaves the roots in the model and SINTOKEISAN2 turns them into candidates, so the
// two run in this order. Here B^2 - 4AC is about 1152000, which puts X1 at 139.07 and X2 near
// -159.07; a negative root is no candidate, hence one solution.
TEST(InfiltrationPondVolume, WorkedCaseOfFormulaForm0)
{
    auto m = fixture::KanbenInfilPondCase();
    const KanbenSearchResult s = SINTOKEISAN1(*m);
    ASSERT_TRUE(s.ran);
    EXPECT_FALSE(s.message);
    EXPECT_DOUBLE_EQ(m->KanbenInfilQo, 0.01);  // 0.001 * 1000 / 100
    // A = 3.6, B = 72, C = (36 - 8000) * 10; X1 = (sqrt(B^2 - 4AC) - B) / 2A
    EXPECT_NEAR(m->KanbenQuadA, 3.6, 1e-6);
    EXPECT_NEAR(m->KanbenQuadB, 72, 1e-5);
    EXPECT_NEAR(m->KanbenQuadC, -79640, 1e-2);
    EXPECT_NEAR(m->KanbenTiMax, 139.0712, 1e-4);
    EXPECT_EQ(m->KanbenRootSign, "+");
    const KanbenVolumeResult v = SINTOKEISAN2(*m);
    ASSERT_FALSE(v.message);
    EXPECT_EQ(m->KanbenSolutionCount, 1);
    // Inflow 1000 / 149.0712 * 139.0712 / 6 * 0.8 * 10 = 1243.890, less the infiltrated 60 * 0.01
    // * 139.0712 = 83.443.
    EXPECT_NEAR(m->KanbenRootV(1), 1160.448, 1e-3);
    EXPECT_DOUBLE_EQ(m->RoughVolume, m->KanbenRootV(1));
    EXPECT_FALSE(v.view.showValueChoice);
    EXPECT_EQ(v.view.rcText, "");
    EXPECT_EQ(v.view.rows[0].time, "       139");
    EXPECT_EQ(v.view.rows[0].volume, "      1160");
    EXPECT_EQ(v.view.timeText, "     139.071");
    EXPECT_DOUBLE_EQ(m->KanbenTAdopted, m->KanbenSolutionT(1));
    EXPECT_EQ(m->KanbenTimeChange, kKanbenChangeNo);
}

// The exponent k is n / m, so 7 and 10 give 0.7. The closed form is held against a scan of the
// same volume function, which checks the roots and their conversion to a time, not the volume
// formula itself.
TEST(InfiltrationPondVolume, ClosedFormMatchesAFineScan)
{
    struct Case {
        const char* name;
        double a, b;
        float n, m, k;
        int16_t unit;
    };
    const Case cases[] = {
        {"k 1", 1000, 10, 1, 1, 0.001f, kKanbenTiMinutes},
        {"k 0.5", 500, 5, 1, 2, 0.02f, kKanbenTiMinutes},
        {"k 0.7 hours", 60, 0.4f, 7, 10, 0.0005f, kKanbenTiHours},
    };
    for (const Case& c : cases) {
        auto m = fixture::KanbenInfilPondCase();
        m->KanbenA = c.a, m->KanbenB = c.b, m->KanbenN = c.n, m->KanbenM = c.m, m->KanbenInfilK = c.k;
        m->KanbenTiUnit = c.unit;
        SINTOONLY(*m);
        ASSERT_FALSE(SINTOKEISAN1(*m).message) << c.name;
        ASSERT_FALSE(SINTOKEISAN2(*m).message) << c.name;
        ASSERT_EQ(m->KanbenSolutionCount, 1) << c.name;
        // The scan runs to four times the time found, so the peak lies well inside it and a higher
        // one later on would show. The added 10 keeps a range to scan when that time is near 0.
        const KanbenPeak p = KanbenFineScan([&m](double t) { return KanbenInfilPondVolume(*m, t); }, 4 * m->KanbenTiMax + 10);
        EXPECT_NEAR(m->KanbenTiMax, p.t, 1e-3) << c.name;
        EXPECT_NEAR(m->KanbenRootV(1), p.v, 1e-3) << c.name;
    }
}

TEST(InfiltrationPondVolume, Messages)
{
    struct Case {
        const char* name;
        double b;
        float n, m, k;
        double pondArea;
        const char* text;
        bool beep;
    };
    // In the second case A = 3600, B = 72000 and C = 280000, which gives roots near -5.3 and
    // -14.7. In the third A = 1800, so the discriminant is 7600^2 - 4 * 1800 * 9800 = -12800000
    // and no real root exists.
    const Case cases[] = {
        // qo = 1.4e-45 * 1e-300 / 100 is 0 in double precision.
        {"qo 0", 10, 1, 1, 1e-45f, 1e-300, "浸透量が小さすぎます", true},
        // qo 10: 360 qo b > f a A, so C > 0 and B > 0: both roots negative.
        {"no positive root", 10, 1, 1, 1, 1000, "条件を満たす最大値は存在しません", false},
        // b -1, k 0.5, qo 5: B = -7600, C = 9800, B^2 - 4AC < 0.
        {"negative discriminant", -1, 1, 2, 0.5f, 1000, "最大値は存在しません", true},
    };
    for (const Case& c : cases) {
        auto m = fixture::KanbenInfilPondCase();
        m->KanbenB = c.b, m->KanbenN = c.n, m->KanbenM = c.m, m->KanbenInfilK = c.k;
        m->KanbenInfilPondArea = c.pondArea;
        // A message from the search ends the calculation: KanbenNoMaximum becomes 1 and the volume
        // step yields no result.
        const KanbenCalcResult r = KanbenCalculate(*m);
        ASSERT_TRUE(r.search.message) << c.name;
        EXPECT_EQ(r.search.message->text, c.text) << c.name;
        EXPECT_EQ(r.search.message->beep, c.beep) << c.name;
        EXPECT_EQ(m->KanbenNoMaximum, 1) << c.name;
        EXPECT_FALSE(r.volume) << c.name;
    }
}

// b -1, k 0.5, qo 0.01: B = -7.2 - 4000 < 0 and C = (-3.6 - 8000) * -1 > 0, so both roots are
// positive (X1 about 1111, X2 about 2).
std::unique_ptr<Model> TwoRootPond()
{
    auto m = fixture::KanbenInfilPondCase();
    // With k = 1 / 2 a root X stands for the time X^2: X2 gives about 4, X1 about 1.23 million
    // before the cap on the duration.
    m->KanbenB = -1, m->KanbenN = 1, m->KanbenM = 2;
    return m;
}

TEST(InfiltrationPondVolume, TwoPositiveRootsGiveTwoCandidates)
{
    auto m = TwoRootPond();
    ASSERT_FALSE(SINTOKEISAN1(*m).message);
    ASSERT_GT(m->KanbenRootX2, 0);
    const KanbenVolumeResult v = SINTOKEISAN2(*m);
    ASSERT_FALSE(v.message);
    EXPECT_EQ(m->KanbenSolutionCount, 2);
    for (int i = 1; i <= 2; ++i) {
        const double x = i == 1 ? m->KanbenRootX1 : m->KanbenRootX2;
        // X^(1/k), at most the longest duration the method admits
        EXPECT_DOUBLE_EQ(m->KanbenSolutionRootT(i), Round5To3(std::pow(x, 2.0))) << i;
        EXPECT_DOUBLE_EQ(m->KanbenSolutionT(i), std::min(m->KanbenSolutionRootT(i), kKanbenLongestDuration)) << i;
        EXPECT_DOUBLE_EQ(m->KanbenRootV(i), *KanbenInfilPondVolume(*m, m->KanbenSolutionT(i))) << i;
    }
    // The winner is worked out from the two volumes instead of being written down. The strict
    // comparison after it rules out a tie, which would leave the expected choice open; 3 - larger
    // turns 1 into 2 and 2 into 1.
    const int larger = m->KanbenRootV(1) >= m->KanbenRootV(2) ? 1 : 2;
    ASSERT_GT(m->KanbenRootV(larger), m->KanbenRootV(3 - larger));
    EXPECT_EQ(m->KanbenValueChoice, larger);
    EXPECT_DOUBLE_EQ(m->RoughVolume, m->KanbenRootV(larger));
    EXPECT_DOUBLE_EQ(m->KanbenTAdopted, m->KanbenSolutionT(larger));
    EXPECT_TRUE(v.view.showSecondRow);
    EXPECT_FALSE(v.view.showValueChoice);  // kind 2 keeps the choice hidden
    EXPECT_EQ(v.view.rows[1].tag, "(値2)");

    // A form-1 run afterwards starts from X1 = X2 = 0: one candidate.
    m->KanbenFormulaForm = kFormulaFormNagano;
    const KanbenCalcResult r = KanbenCalculate(*m);
    EXPECT_TRUE(r.messages().empty());
    EXPECT_EQ(m->KanbenSolutionCount, 1);
    EXPECT_DOUBLE_EQ(m->KanbenSolutionT(1), m->KanbenTiMax);
}

TEST(InfiltrationPondVolume, ScanOfForms1And2)
{
    struct Case {
        const char* name;
        int16_t form;
    };
    const Case cases[] = {{"form 1", kFormulaFormNagano}, {"form 2", kFormulaFormKinki}};
    for (const Case& c : cases) {
        auto m = fixture::KanbenInfilPondCase();
        m->KanbenFormulaForm = c.form, m->KanbenN = 3, m->KanbenM = 4;
        ASSERT_FALSE(SINTOKEISAN1(*m).message) << c.name;
        // The time is summed step by step because i * step could round differently, and the result
        // is compared almost exactly. Starting at 0 with a strict comparison keeps the earliest of
        // equal maxima and leaves the time at 0 when no volume is positive; times without a volume
        // are passed over.
        double best = 0, bestT = 0, t = 0;
        for (int i = 0; i < kKanbenScanSteps; ++i, t += kKanbenScanStep)
            if (const auto v = KanbenInfilPondVolume(*m, t); v && *v > best) best = *v, bestT = t;
        EXPECT_GT(bestT, 0) << c.name;
        EXPECT_DOUBLE_EQ(m->KanbenTiMax, bestT) << c.name;
        EXPECT_DOUBLE_EQ(m->KanbenVolumeRounded, Round5001To3(best)) << c.name;
        EXPECT_EQ(m->KanbenRootX1, 0) << c.name;
    }
    // A pond that infiltrates more than it receives: the scan ends at 0.
    auto m = fixture::KanbenInfilPondCase();
    // qo rises to 1 * 1000 / 100 = 10, so the infiltration term is 600 t.
    m->KanbenFormulaForm = kFormulaFormNagano, m->KanbenInfilK = 1;
    ASSERT_FALSE(SINTOKEISAN1(*m).message);
    EXPECT_EQ(m->KanbenTiMax, 0);
    EXPECT_EQ(m->KanbenVolumeRounded, 0);
}

TEST(InfiltrationPondVolume, GuardAndSetUp)
{
    auto m = fixture::KanbenInfilPondCase();
    EXPECT_EQ(m->KanbenScreenMode, 2);
    EXPECT_EQ(m->KanbenZ, 2);
    EXPECT_EQ(m->KanbenRcChange, kKanbenChangeNo);
    // With K = 0 both steps return with ran false. The 5 is a marker: a step that wrote
    // KanbenNoMaximum before its guard would replace it.
    m->KanbenInfilK = 0;
    m->KanbenNoMaximum = 5;
    EXPECT_FALSE(SINTOKEISAN1(*m).ran);
    EXPECT_FALSE(SINTOKEISAN2(*m).ran);
    EXPECT_EQ(m->KanbenNoMaximum, 5);
}

TEST(InfiltrationPondVolume, LargeVolumesAdoptedInHundredsRoughVolumeUnrounded)
{
    auto m = fixture::KanbenInfilPondCase();
    // Inflow and infiltration grow by the same factor, so the peak time stays at 139.07 and V is
    // about 17407. That is adopted as 17400, while RoughVolume keeps the unrounded value.
    m->KanbenArea = 150, m->KanbenInfilPondArea = 15000;  // roughly 15 times the worked case
    KanbenCalculate(*m);
    const double v = m->KanbenRootV(1);
    ASSERT_GE(v, 10000);
    EXPECT_EQ(m->KanbenRootVAdopted(1), KanbenAdoptedVolume(v));
    EXPECT_NE(m->KanbenRootVAdopted(1), v);
    EXPECT_EQ(m->RoughVolume, v);
}

TEST(InfiltrationPondVolume, PerPitchTableOfThePond)
{
    auto m = fixture::KanbenInfilPondCase();
    KanbenCalculate(*m);
    // The table comes after the calculation because its length is taken from the KanbenTiMax found
    // there.
    m->KanbenPitch = 10;
    KanbenFillPitchVolumes(*m);
    // length max(139.07, 60) -> Int(13.907 + 0.5) + 10 = 24 pitches; entry i at ti = 10 i
    ASSERT_EQ(m->KanbenStepCount, 24);
    EXPECT_EQ(m->KanbenPitchVolumes.ubound(1), 65);
    const double ti = 30;
    // 1000 / 40 * 30 / 6 * 0.8 * 10 = 1000, less 60 * 0.01 * 30 = 18, gives 982.
    EXPECT_NEAR(m->KanbenPitchVolumes(3), 1000 / (ti + 10) * ti / 6 * 0.8 * 10 - 60 * 0.01 * ti, 1e-4);
}

TEST(InfiltrationPondVolume, RunAThenBThenAGivesAAgain)
{
    auto m = fixture::KanbenInfilPondCase();
    // Sets again each input that the runs in between change, the formula form, b, n and m; the
    // areas and K are the same throughout.
    auto runA = [&] {
        m->KanbenFormulaForm = kFormulaFormGeneral, m->KanbenB = 10, m->KanbenN = 1, m->KanbenM = 1;
        SINTOONLY(*m);
        return KanbenCalculate(*m);
    };
    const KanbenCalcResult a1 = runA();
    const double tA = m->KanbenTiMax, vA = m->KanbenRootV(1);
    // This run leaves a second root and a second candidate in the model, and the form 2 scan after
    // it leaves its own time and volume. Either could leak into the last run if a calculation did
    // not start from cleared results.
    m->KanbenB = -1, m->KanbenN = 1, m->KanbenM = 2;
    KanbenCalculate(*m);
    ASSERT_EQ(m->KanbenSolutionCount, 2);
    m->KanbenFormulaForm = kFormulaFormKinki;
    KanbenCalculate(*m);
    const KanbenCalcResult a2 = runA();
    // Equal inputs pass through equal arithmetic, so the match is exact; a tolerance could hide a
    // small leftover.
    EXPECT_EQ(m->KanbenTiMax, tA);
    EXPECT_EQ(m->KanbenRootV(1), vA);
    EXPECT_EQ(m->KanbenSolutionCount, 1);
    ASSERT_TRUE(a1.volume && a2.volume);
    EXPECT_EQ(a1.volume->view, a2.volume->view);
}

}  // namespace
}  // namespace kelvo
