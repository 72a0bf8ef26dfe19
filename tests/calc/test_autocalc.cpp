// The automatic calculation of one pond: the case it works on, the smallest lowest orifice by its
// three limits, the smallest pond volume growing and shrinking, the given circular orifice, and the
// caption of the lowest orifice or the volume rate.
#include "core/calc/autocalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/routing/pondshape.h"
#include "core/format/formatr.h"
#include "core/model/modelalloc.h"
#include "core/routing/dispatch.h"
#include "core/routing/outletcopy.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "tests/routing/pond_fixture.h"

namespace kelvo {
namespace {

constexpr int kSteps = 400;           // 40 minutes at 0.1 minute
constexpr int kColumns = 8;           // RoutingResultTable columns: up to 3 slots + 5
constexpr int kHqRows = 400;          // rows the test sizes the level-discharge-storage table for
constexpr double kBottom = 10.0;      // m, pond bottom and sill of the orifice
constexpr double kCrest = 12.0;       // m, spillway crest = HWL
constexpr double kArea = 1000.0;      // m2, water area at every level
constexpr double kPeakInflow = 3.0;   // m3/s at 10 minutes
constexpr double kMm = 0.0005;        // m, half a millimetre: tolerance of values kept to 0.001 m

// A single-tank pond of 1000 m2 from 10 m to 12 m (levels and areas entered), a rectangular orifice
// 0.3 x 0.3 m at 10 m and the spillway (5 m wide) at 12 m, one assumed section; a triangular inflow
// of 2 m3/s peak at 10 minutes, falling to 0 at 30 minutes. The routing copy is refreshed from the
// sheets as the per-pond chain does before the pond comes under automatic calculation.
class AutoCalcTest : public ::testing::TestWithParam<int16_t> {
protected:
    void SetUp() override { Build(GetParam()); }

    void Build(int16_t routingOption)
    {
        m = Model();
        fixture::SizeOnePond(m);
        m.ProductMode = kProductNetwork;
        m.FlowDecimals = kDecimalsFour;
        fixture::SetEndlessRun(m, 0.1f, kSteps);
        fixture::SetSingleTankDesign(m);
        m.RoutingOption = routingOption;
        m.FlowFormat = "###0.0000";
        m.LevelFormat = "###0.000";
        m.DataVersion(1, 1) = 6.02f;
        m.CombinedUse(1, 1) = kCombinedWithOthers;
        m.DischargePitch(1, 1) = 0.1f;
        m.HqTableRowCount(1, 1) = kHqRows;
        m.AutoCalcMode(1, 1) = kAutoCalcNone;

        SetTable({kBottom, 10.5, 11.0, 11.5, kCrest});

        m.SectionCaseCount(1, 1) = 1;
        m.OutletFacilityCount(1, 1) = 1;
        m.OutletShape(1, 1, 1, 1) = kOutletRectOrifice;
        m.OutletBL(1, 1, 1, 1) = 0.3f;
        m.OutletDL(1, 1, 1, 1) = 0.3f;
        m.OutletC1(1, 1, 1, 1) = 0.6;
        m.OutletC2(1, 1, 1, 1) = 1.8f;
        m.OutletShape(1, 1, 11, 1) = kOutletRectOrifice;  // the spillway (simple sheet: code 1)
        m.OutletBL(1, 1, 11, 1) = 5.0f;
        m.OutletDL(1, 1, 11, 1) = 0.5f;
        m.OutletC1(1, 1, 11, 1) = 0.6;
        m.OutletC2(1, 1, 11, 1) = 1.8f;
        m.OutletSill(1, 1, 1) = kBottom;
        m.OutletSill(1, 1, 11) = kCrest;
        m.OutletEntryLevel(1, 1, 1) = kBottom;
        m.OutletEntryLevel(1, 1, 2) = kCrest;

        fixture::SizePondSeries(m, kSteps);
        for (int i = 1; i <= kSteps; ++i) {
            const double t = (i - 1) * 0.1;  // min
            const double q = t <= 10.0 ? kPeakInflow * t / 10.0 : std::max(0.0, kPeakInflow * (30.0 - t) / 20.0);
            m.PondInflowSeries(1, 1, i) = q;
        }
        m.PeakInflow(1, 1) = kPeakInflow;
        fixture::SizeSearchTables(m, kColumns, kSteps, kHqRows);
        Calculate();
    }

    // The ordinary calculation of the pond before the automatic one: the routing copy refreshed
    // from the sheets and one routing without automatic calculation.
    void Calculate()
    {
        const int16_t mode = m.AutoCalcMode(1, 1);
        m.AutoCalcMode(1, 1) = kAutoCalcNone;
        RoutingCopyRefresh(m);
        RouteOnce();
        m.AutoCalcMode(1, 1) = mode;
    }

    // The used table at the given levels, kArea at every level, the volumes by the trapezoids.
    void SetTable(const std::vector<double>& levels)
    {
        const int n = static_cast<int>(levels.size());
        for (int r = 1; r <= n; ++r) {
            m.HvUsedH(1, 1, r) = levels[static_cast<std::size_t>(r - 1)];
            m.HvUsedA(1, 1, r) = kArea;
            m.HvUsedV(1, 1, r) = kArea * (levels[static_cast<std::size_t>(r - 1)] - kBottom);
        }
        m.HvUsedRowCount(1, 1) = m.HvUsedRowCountBase(1, 1) = static_cast<int16_t>(n);
    }

    // Routes the pond once as it stands (under its AutoCalcMode) and returns peak outflow and level.
    std::pair<double, double> RouteOnce()
    {
        RoutingDispatch(m, progress, prompt);
        return {m.CaseQoMax(1, 1, 1), m.CaseHMax(1, 1, 1)};
    }

    // Routes the pond with the lowest opening w x ratio·w (m) in the routing copy.
    std::pair<double, double> RouteWidth(float w)
    {
        m.OutletRtBL(1, 1, 1, 1) = w;
        m.OutletRtDL(1, 1, 1, 1) = static_cast<float>(Round5f(m.AutoOrificeRatio * w, 1000.0f));
        return RouteOnce();
    }

    // Routes the pond with every area of the used table at (1 + rate/100)·kArea.
    std::pair<double, double> RouteRate(double rate)
    {
        for (int r = 1; r <= m.HvUsedRowCount(1, 1); ++r) m.HvUsedA(1, 1, r) = Round5((1 + rate / 100) * kArea, 1000.0);
        return RouteOnce();
    }

    bool Keeps(std::pair<double, double> qh) const
    {
        return static_cast<float>(qh.first) <= m.AllowableQc(1, 1) && qh.second <= kCrest;
    }

    Model m;
    NullProgress progress;
    ScriptedPrompt prompt;
    RecordingCalcView view;
};

// --- smallest lowest orifice -----------------------------------------------------------------

// Keeping the HWL and Qc: the width found keeps both, the trial width 0.01 m narrower does not; the
// opening stays in the routing copy and the notice ends black, showing it. Every trial is shown, and once more
// at the end; the progress bar is reset before every trial and ends at 0.
TEST_P(AutoCalcTest, SmallestOrificeKeepsHwlAndQcAndTheNarrowerOneDoesNot)
{
    m.AllowableQc(1, 1) = 0.8f;
    m.AutoCalcMode(1, 1) = kAutoCalcMinOrifice;
    m.AutoOrificeLimit = kAutoLimitBoth;
    // the linear scan, whose trials are every width up to the one found (the bisecting search ends
    // on the same one: test_autocalc_bisect.cpp)
    AutoCalcSearch(m, view, 0, prompt, AutoSearch::Linear);

    const float w = m.OutletRtBL(1, 1, 1, 1);
    EXPECT_FALSE(view.noticeAlert);
    EXPECT_EQ(view.notice, "□" + VbFormat(w, "0.000") + "×" + VbFormat(w, "0.000") + "(m)");
    EXPECT_FALSE(view.calculatingVisible);
    EXPECT_GT(w, 0.1f);
    EXPECT_EQ(m.OutletRtDL(1, 1, 1, 1), w);  // ratio 1:1
    EXPECT_FLOAT_EQ(m.AutoOrificeRatio, 1.0f);
    const int trials = static_cast<int>(std::lround((w - 0.1f) / 0.01f)) + 1;
    EXPECT_EQ(static_cast<int>(view.results.size()), trials + 1);
    EXPECT_EQ(view.progressValues.values.back(), 0);
    EXPECT_EQ(m.OutletBL(1, 1, 1, 1), 0.3f);  // the sheet is not touched

    const auto found = RouteWidth(w);
    EXPECT_TRUE(Keeps(found));
    EXPECT_LT(found.second, m.PondHWL(1, 1));
    EXPECT_EQ(view.results.back().outflow, FormatR(found.first, "###0.0000"));
    EXPECT_EQ(view.results.back().level, FormatR(found.second, "###0.000"));
    EXPECT_FALSE(Keeps(RouteWidth(w - 0.01f)));
}

// Limit 3 keeps Qc only: the first width within Qc is taken although the pond reaches the HWL and
// spills; limit 2 keeps the level only and needs a wider opening; limit 1 the same as 2 when Qc is
// loose.
TEST_P(AutoCalcTest, OrificeLimitChoosesWhatTheWidthMustKeep)
{
    auto search = [&](int16_t limit) {
        Build(GetParam());
        m.AllowableQc(1, 1) = 1.5f;
        m.AutoCalcMode(1, 1) = kAutoCalcMinOrifice;
        m.AutoOrificeLimit = limit;
        AutoCalcSearch(m, view, 0, prompt);
        EXPECT_LE(static_cast<float>(m.CaseQoMax(1, 1, 1)), 1.5f);
        return std::make_pair(m.OutletRtBL(1, 1, 1, 1), m.CaseHMax(1, 1, 1));
    };
    const auto onlyQc = search(3);
    const auto onlyLevel = search(2);
    const auto both = search(1);
    EXPECT_GE(onlyQc.second, m.PondHWL(1, 1));   // spills, and is taken
    EXPECT_GT(onlyLevel.first, onlyQc.first);
    EXPECT_LT(onlyLevel.second, kCrest);
    EXPECT_EQ(both.first, onlyLevel.first);
    EXPECT_FALSE(view.noticeAlert);
}

// No width keeps Qc and the HWL (Qc 0.01 m3/s: the estimate bounds the widths at
// Int((√(0.01 / (√(19.6·2)·0.6)) + 0.1)·10 + 0.5001)/10 = 0.2 m): the light-red notice, and the last
// opening tried stays.
TEST_P(AutoCalcTest, NoWidthFitsLeavesTheAlertAndTheLastOpening)
{
    m.AllowableQc(1, 1) = 0.01f;
    m.AutoCalcMode(1, 1) = kAutoCalcMinOrifice;
    m.AutoOrificeLimit = kAutoLimitBoth;
    AutoCalcSearch(m, view, 0, prompt);
    EXPECT_TRUE(view.noticeAlert);
    EXPECT_EQ(view.notice, "条件を満たす値が見つかりません");
    const float last = m.OutletRtBL(1, 1, 1, 1);
    EXPECT_GT(last, 0.185f);
    EXPECT_LT(last, 0.2005f);
    EXPECT_EQ(view.progressValues.values.back(), 0);
}

// The section ratio: either part 0 makes both 1 (square openings); otherwise the height is
// H/W (to 0.001) times the width.
TEST_P(AutoCalcTest, SectionRatioShapesTheTrialOpening)
{
    struct Case {
        float h, w;
        float ratio;
    };
    for (const Case& c : std::vector<Case>{{0.0f, 2.0f, 1.0f}, {2.0f, 0.0f, 1.0f}, {2.0f, 1.0f, 2.0f}, {1.0f, 3.0f, 0.333f}}) {
        SCOPED_TRACE(testing::Message() << c.h << ":" << c.w);
        Build(GetParam());
        m.AutoCalcMode(1, 1) = kAutoCalcMinOrifice;
        m.AutoOrificeLimit = kAutoLimitLevel;
        m.OrificeRatioH = c.h;
        m.OrificeRatioW = c.w;
        AutoCalcSearch(m, view, 0, prompt);
        EXPECT_FLOAT_EQ(m.AutoOrificeRatio, c.ratio);
        if (c.h == 0 || c.w == 0) {
            EXPECT_EQ(m.OrificeRatioH, 1.0f);
            EXPECT_EQ(m.OrificeRatioW, 1.0f);
        }
        const float bl = m.OutletRtBL(1, 1, 1, 1);
        EXPECT_NEAR(m.OutletRtDL(1, 1, 1, 1), c.ratio * bl, kMm);
    }
}

// A circular lowest orifice gets, for the width w and height h of the trial, the diameter of the
// circle of area w·h (routed as the square) or w (routed as a circle).
TEST_P(AutoCalcTest, CircularLowestOrificeGetsTheDiameterOfTheTrial)
{
    for (int16_t calc : {int16_t{1}, int16_t{2}}) {
        SCOPED_TRACE(calc);
        Build(GetParam());
        m.CircularOrificeCalc = calc;
        m.OutletShape(1, 1, 1, 1) = kOutletCircOrifice;
        Calculate();
        m.AutoCalcMode(1, 1) = kAutoCalcMinOrifice;
        m.AutoOrificeLimit = kAutoLimitLevel;
        AutoCalcSearch(m, view, 0, prompt);
        const float bl = m.OutletRtBL(1, 1, 1, 1), dl = m.OutletRtDL(1, 1, 1, 1);
        const double d = calc == 1 ? std::sqrt(bl * dl * 4 / 3.1415926) : bl;
        EXPECT_NEAR(m.OutletRtDiameter(1, 1, 1, 1), d, 1e-6);
        EXPECT_FALSE(view.noticeAlert);
    }
}

// The first estimate needs the HWL above the lowest sill and a C1 above 0; without it the widths
// run from 0.1 to 1.1 m (here none keeps Qc: the last opening tried is the bound).
TEST_P(AutoCalcTest, NoFirstEstimateSearchesUpToOnePointOneMetres)
{
    for (double c1 : {0.0, -0.6}) {
        Build(GetParam());
        m.OutletC1(1, 1, 1, 1) = c1;
        m.AllowableQc(1, 1) = 0.01f;
        m.AutoCalcMode(1, 1) = kAutoCalcMinOrifice;
        m.AutoOrificeLimit = kAutoLimitDischarge;
        AutoCalcSearch(m, view, 0, prompt);
        EXPECT_TRUE(view.noticeAlert);
        EXPECT_GT(m.OutletRtBL(1, 1, 1, 1), 1.085f);
        EXPECT_LT(m.OutletRtBL(1, 1, 1, 1), 1.1005f);
    }
}

// The same search twice gives the same opening and results.
TEST_P(AutoCalcTest, RepeatedSearchGivesTheSameOpening)
{
    m.AllowableQc(1, 1) = 0.8f;
    m.AutoCalcMode(1, 1) = kAutoCalcMinOrifice;
    AutoCalcSearch(m, view, 0, prompt);
    const float first = m.OutletRtBL(1, 1, 1, 1);
    const double q = m.CaseQoMax(1, 1, 1), h = m.CaseHMax(1, 1, 1);
    AutoCalcSearch(m, view, 0, prompt);
    EXPECT_EQ(m.OutletRtBL(1, 1, 1, 1), first);
    EXPECT_EQ(m.CaseQoMax(1, 1, 1), q);
    EXPECT_EQ(m.CaseHMax(1, 1, 1), h);
}

// --- smallest pond volume --------------------------------------------------------------------

// Trials the three passes take from 0 % to the smallest accepted rate r100 (hundredths of %):
// the 1 % pass up to the whole percent above it, the 0.1 % pass up to the tenth above it from one
// percent below, the 0.01 % pass up to r from one tenth below.
int GrowingTrials(int r100)
{
    const int c0 = (r100 + 99) / 100, c1 = (r100 + 9) / 10;
    return c0 + (c1 - 10 * (c0 - 1)) + (r100 - 10 * (c1 - 1));
}

// Starting above the crest (the pond spills with the 0.3 m orifice): the rate grows, by 1 %, 0.1 %
// and 0.01 %, to the smallest rate that keeps the crest and Qc; 0.01 % less does not. The table
// before the search is saved, AutoVolumeScaled is 1, and every trial draws its graph.
TEST_P(AutoCalcTest, VolumeGrowsToTheSmallestAcceptedRate)
{
    m.AllowableQc(1, 1) = 0.5f;
    m.AutoCalcMode(1, 1) = kAutoCalcMinVolume;
    ASSERT_GE(m.CaseHMax(1, 1, 1), kCrest);
    // the linear scan, whose trials are those of the three passes (the bisecting search ends on the
    // same rate: test_autocalc_bisect.cpp)
    AutoCalcSearch(m, view, 0, prompt, AutoSearch::Linear);

    const float rate = m.AutoVolumeRate;
    const int r100 = static_cast<int>(std::lround(rate * 100));
    EXPECT_GT(rate, 0.0f);
    EXPECT_FALSE(view.noticeAlert);
    EXPECT_EQ(m.AutoVolumeScaled(1, 1), 1);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(m.AutoHvSavedA(1, 1, r), kArea);
        EXPECT_DOUBLE_EQ(m.HvUsedA(1, 1, r), Round5((1 + r100 / 10000.0) * kArea, 1000.0));
    }
    ASSERT_FALSE(view.volumeTrials.empty());
    for (std::size_t i = 0; i < view.volumeTrials.size(); ++i) EXPECT_EQ(view.volumeTrials[i], static_cast<int>(i) + 1);
    EXPECT_EQ(static_cast<int>(view.volumeTrials.size()), GrowingTrials(r100));
    EXPECT_EQ(view.progressValues.values.back(), 0);

    std::string caption;
    ASSERT_TRUE(PondShapeText(m, caption));
    EXPECT_EQ(caption, "水面積容量増減率=" + VbFormat(rate, "##0.00") + "%");

    EXPECT_TRUE(Keeps(RouteRate(r100 / 100.0)));
    EXPECT_FALSE(Keeps(RouteRate((r100 - 1) / 100.0)));
}

// Starting below the crest (a wide orifice): the rate shrinks and ends at the last value that
// still keeps the crest and Qc; 0.01 % less reaches the crest.
TEST_P(AutoCalcTest, VolumeShrinksToTheLastRateThatKeeps)
{
    m.OutletBL(1, 1, 1, 1) = 0.6f;
    m.OutletDL(1, 1, 1, 1) = 0.6f;
    Calculate();
    m.AutoCalcMode(1, 1) = kAutoCalcMinVolume;
    ASSERT_LT(m.CaseHMax(1, 1, 1), kCrest);
    AutoCalcSearch(m, view, 0, prompt);

    const int r100 = static_cast<int>(std::lround(m.AutoVolumeRate * 100));
    EXPECT_LT(r100, 0);
    EXPECT_FALSE(view.noticeAlert);
    const auto kept = RouteRate(r100 / 100.0);
    EXPECT_TRUE(Keeps(kept));
    EXPECT_LT(kept.second, kCrest);
    EXPECT_GE(RouteRate((r100 - 1) / 100.0).second, kCrest);
}

// Whatever the pond's present results are of, a volume search starts from the table as entered and
// routes it: pressed a second time, after a search of the other kind on the scaled table, or after
// the table was edited without a calculation, it ends as a search started from that table freshly
// calculated, and the success it reports holds for the results it leaves, which are those of the
// table it leaves (routed once more here). The first press's results stay as they are.
TEST_P(AutoCalcTest, VolumeSearchStartsFromTheTableItRestores)
{
    struct Outcome {
        float rate;
        double q, h;
    };
    auto searchVolume = [&] {
        m.AutoCalcMode(1, 1) = kAutoCalcMinVolume;
        view = RecordingCalcView();
        AutoCalcSearch(m, view, 0, prompt);
        return Outcome{m.AutoVolumeRate, m.CaseQoMax(1, 1, 1), m.CaseHMax(1, 1, 1)};
    };
    // the areas of every row of the used table, the volumes by the trapezoids (area constant)
    auto setAreas = [&](double area) {
        for (int r = 1; r <= m.HvUsedRowCount(1, 1); ++r) {
            m.HvUsedA(1, 1, r) = area;
            m.HvUsedV(1, 1, r) = area * (m.HvUsedH(1, 1, r) - kBottom);
        }
    };
    struct Case {
        const char* what;
        std::function<void()> before;     // what happened to the pond before the search
        std::function<void()> reference;  // the same pond freshly calculated, as the search starts from it
    };
    float orifice = 0;
    const std::vector<Case> cases = {
        {"pressed twice", [&] { searchVolume(); }, [] {}},
        {"after the smallest orifice on the scaled table",
         [&] {
             searchVolume();
             m.AutoCalcMode(1, 1) = kAutoCalcMinOrifice;
             m.AutoOrificeLimit = kAutoLimitBoth;
             AutoCalcSearch(m, view, 0, prompt);
             ASSERT_FALSE(view.noticeAlert);
             orifice = m.OutletRtBL(1, 1, 1, 1);
         },
         [&] {
             m.OutletBL(1, 1, 1, 1) = m.OutletDL(1, 1, 1, 1) = orifice;
             Calculate();
         }},
        {"after the table was made smaller",
         [&] {
             m.OutletBL(1, 1, 1, 1) = m.OutletDL(1, 1, 1, 1) = 0.6f;
             m.AllowableQc(1, 1) = 100.0f;
             Calculate();
             ASSERT_LT(m.CaseHMax(1, 1, 1), kCrest);
             setAreas(0.5 * kArea);
         },
         [&] {
             m.OutletBL(1, 1, 1, 1) = m.OutletDL(1, 1, 1, 1) = 0.6f;
             m.AllowableQc(1, 1) = 100.0f;
             setAreas(0.5 * kArea);
             Calculate();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(GetParam());
        m.AllowableQc(1, 1) = 0.5f;
        c.before();
        const Outcome found = searchVolume();
        EXPECT_FALSE(view.noticeAlert);
        EXPECT_LE(static_cast<float>(found.q), m.AllowableQc(1, 1));
        EXPECT_LE(found.h, kCrest);
        const auto routed = RouteOnce();
        EXPECT_EQ(routed.first, found.q);
        EXPECT_EQ(routed.second, found.h);

        Build(GetParam());
        m.AllowableQc(1, 1) = 0.5f;
        c.reference();
        const Outcome fresh = searchVolume();
        EXPECT_EQ(found.rate, fresh.rate);
        EXPECT_EQ(found.q, fresh.q);
        EXPECT_EQ(found.h, fresh.h);
    }
}

// A search whose last routing does not keep the crest and Qc reports no success, whatever steps
// led there: here the pond keeps the crest as entered but lets more than Qc through, so the volume
// shrinks, its first trial fails at once and the table goes back to 0 %, which never kept Qc.
TEST_P(AutoCalcTest, VolumeSearchNeverReportsSuccessForAFailingRate)
{
    m.OutletBL(1, 1, 1, 1) = m.OutletDL(1, 1, 1, 1) = 0.6f;
    m.AllowableQc(1, 1) = 0.5f;
    Calculate();
    ASSERT_LT(m.CaseHMax(1, 1, 1), kCrest);
    ASSERT_GT(static_cast<float>(m.CaseQoMax(1, 1, 1)), m.AllowableQc(1, 1));
    m.AutoCalcMode(1, 1) = kAutoCalcMinVolume;
    AutoCalcSearch(m, view, 0, prompt);
    EXPECT_TRUE(view.noticeAlert);
    EXPECT_EQ(view.notice, "条件を満たす値が見つかりません");
    EXPECT_EQ(m.AutoVolumeRate, 0.0f);
    EXPECT_GT(static_cast<float>(m.CaseQoMax(1, 1, 1)), m.AllowableQc(1, 1));
}

// Rows below the sediment row keep their saved values; the sediment row (the last row at the
// sediment level, to the millimetre) and those above are scaled. Volumes are scaled when the table
// was entered by level and volume.
TEST_P(AutoCalcTest, RowsBelowTheSedimentLevelAreNeverScaled)
{
    for (int16_t input : {int16_t{1}, int16_t{2}}) {
        SCOPED_TRACE(input);
        Build(GetParam());
        SetTable({kBottom, 10.2, 10.2, 11.0, kCrest});
        m.HvInputMode(1, 1) = input;
        m.SedimentLevel(1, 1) = 10.2004;
        m.AllowableQc(1, 1) = 0.5f;
        Calculate();
        m.AutoCalcMode(1, 1) = kAutoCalcMinVolume;
        const std::vector<double> a = {m.HvUsedA(1, 1, 1), m.HvUsedA(1, 1, 2)};
        const std::vector<double> v = {m.HvUsedV(1, 1, 1), m.HvUsedV(1, 1, 2)};
        AutoCalcSearch(m, view, 0, prompt);
        ASSERT_GT(m.AutoVolumeRate, 0.0f);
        const double f = 1 + std::lround(m.AutoVolumeRate * 100) / 10000.0;
        if (input == 1) {
            EXPECT_EQ(m.HvUsedA(1, 1, 1), a[0]);
            EXPECT_EQ(m.HvUsedA(1, 1, 2), a[1]);
            for (int r = 3; r <= 5; ++r) EXPECT_DOUBLE_EQ(m.HvUsedA(1, 1, r), Round5(f * kArea, 1000.0));
        } else {
            EXPECT_EQ(m.HvUsedV(1, 1, 1), v[0]);
            EXPECT_EQ(m.HvUsedV(1, 1, 2), v[1]);
            for (int r = 3; r <= 5; ++r)
                EXPECT_DOUBLE_EQ(m.HvUsedV(1, 1, r), Round5(f * m.AutoHvSavedV(1, 1, r), 1000.0));
        }
    }
}

// --- given orifice ---------------------------------------------------------------------------

// A circular lowest orifice of 0.4 m at 10 m: as the square of equal area, side √(0.16·π/4) =
// 0.35449 m, its sill Int((0.2 + 10 − 0.17725)·1000 + 0.5001)/1000 = 10.023 m keeps the centre at
// 10.2 m; as a circle, width 0.4, height 0 at the entered sill. One routing.
TEST_P(AutoCalcTest, GivenCircularOrificeBecomesItsTrialOpening)
{
    struct Case {
        int16_t calc;
        float bl, dl;
        double level;
    };
    for (const Case& c : std::vector<Case>{{1, 0.35449f, 0.35449f, 10.023}, {2, 0.4f, 0.0f, 10.0}}) {
        SCOPED_TRACE(c.calc);
        Build(GetParam());
        m.CircularOrificeCalc = c.calc;
        m.OutletShape(1, 1, 1, 1) = kOutletCircOrifice;
        m.OutletBL(1, 1, 1, 1) = 0.4f;
        Calculate();
        m.AutoCalcMode(1, 1) = kAutoCalcGivenOrifice;
        view = RecordingCalcView();
        AutoCalcSearch(m, view, 0, prompt);
        EXPECT_NEAR(m.OutletRtBL(1, 1, 1, 1), c.bl, 1e-5);
        EXPECT_NEAR(m.OutletRtDL(1, 1, 1, 1), c.dl, 1e-5);
        EXPECT_NEAR(m.OutletRtLevel(1, 1, 1, 1), c.level, 1e-9);
        EXPECT_GT(m.CaseHMax(1, 1, 1), kBottom);
        EXPECT_EQ(view.results.size(), 1u);
        EXPECT_EQ(view.progressValues.values.back(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(RoutingOptions, AutoCalcTest, ::testing::Values(int16_t{1}, int16_t{2}),
                         [](const auto& info) { return info.param == 1 ? "Direct" : "Table"; });

// --- the case of the search ------------------------------------------------------------------

// One case: case 1 whatever the marks say. Several: the hydrograph-output case over the adopted
// case, each only when it names a case in range still marked selectable; else case 1. The chosen
// case is marked 1, the others 2.
TEST(AutoCalcCase, HydrographCaseOverAdoptedCaseWhenValidAndSelected)
{
    struct Case {
        const char* what;
        int16_t count, feasible, hydro;
        std::vector<int16_t> select;
        int expected;
    };
    const std::vector<Case> cases = {
        {"one case", 1, 3, 2, {2}, 1},
        {"adopted case", 3, 2, 0, {1, 1, 1}, 2},
        {"hydrograph case first", 3, 2, 3, {1, 1, 1}, 3},
        {"hydrograph case set aside", 3, 2, 3, {1, 1, 2}, 2},
        {"adopted case out of range", 3, 4, 0, {1, 1, 1}, 1},
        {"both set aside", 3, 2, 3, {1, 2, 2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        fixture::SizeOnePond(m);
        m.SectionCaseCount(1, 1) = c.count;
        m.NoOutletPond(1, 1) = c.feasible;
        m.HydroFileCase(1, 1) = c.hydro;
        for (int k = 1; k <= c.count; ++k) m.CaseSelect(1, 1, k) = c.select[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(AutoCalcCase(m), c.expected);
        for (int k = 1; k <= c.count; ++k) EXPECT_EQ(m.CaseSelect(1, 1, k), k == c.expected ? 1 : 2);
    }
}

// --- the caption -----------------------------------------------------------------------------

TEST(PondShapeText, LowestOpeningOrVolumeRateByMode)
{
    struct Case {
        const char* what;
        int16_t mode, kind, calc;
        bool twoTank;
        float rate;
        bool shown;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"rectangle", 2, kOutletRectOrifice, 1, false, 0, true, "□0.450×0.300(m)"},
        {"given rectangle", 4, kOutletRectOrifice, 2, false, 0, true, "□0.450×0.300(m)"},
        {"circle as circle", 2, kOutletCircOrifice, 2, false, 0, true, "φ0.500(m)"},
        {"circle as square", 4, kOutletCircOrifice, 1, false, 0, true, "φ0.500(m)(0.450×0.300)"},
        {"inflow tank", 2, kOutletRectOrifice, 1, true, 0, true, "□1.250×0.750(m)"},
        {"another kind", 2, kOutletRectWeir, 1, false, 0, true, ""},
        {"volume rate", 3, kOutletRectOrifice, 1, false, 12.5f, true, "水面積容量増減率=12.50%"},
        {"negative rate", 3, kOutletRectOrifice, 1, false, -3.07f, true, "水面積容量増減率=-3.07%"},
        {"no automatic calculation", 1, kOutletRectOrifice, 1, false, 0, false, "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        fixture::SizeOnePond(m);
        m.AutoCalcMode(1, 1) = c.mode;
        m.CircularOrificeCalc = c.calc;
        m.AutoVolumeRate = c.rate;
        m.PondKind(1, 1) = c.twoTank ? 2 : 1;
        fixture::SetRoutingSlot(m, 1, c.kind, 10.0, 0.45f, 0.3f, 0.6, 1.8f);
        m.OutletRtDiameter(1, 1, 1, 1) = 0.5f;
        m.OutletRtBL(1, 1, 1, 2) = 9.0f;  // another case: not shown
        m.TankCalcKind(1, 1, 1, 1) = c.kind;
        m.TankCalcBL(1, 1, 1, 1) = 1.25f;
        m.TankCalcDL(1, 1, 1, 1) = 0.75f;
        std::string caption = "kept";
        EXPECT_EQ(PondShapeText(m, caption), c.shown);
        EXPECT_EQ(caption, c.text);
    }
}

}  // namespace
}  // namespace kelvo
