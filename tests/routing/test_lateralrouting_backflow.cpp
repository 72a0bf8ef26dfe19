// Lateral ponds whose pond spills back over the weir on the falling limb of the flood: the
// back-flow's momentum term while the channel falls past the crest, the two saved ponds that spill
// back (tests/data/lateral/backflow_crest101_*.dat) routed to the end against an independent
// calculation and against their own run at a quarter of the step, and the rule that tells a step
// of the overflow balance between two solved marches from a flood that chokes the channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/network.h"
#include "core/routing/dispatch.h"
#include "core/routing/lateralsetup.h"
#include "core/routing/lateraltracking.h"
#include "core/seams/calcview.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/routing/lateral_fixture.h"

namespace kelvo {
namespace {

struct Routed {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    ScriptedPrompt prompt;
    NullProgress progress;
    Model& m() { return *model; }
};

std::unique_ptr<Routed> Route(const fixture::LateralPond& d, int16_t option)
{
    auto r = std::make_unique<Routed>();
    fixture::BuildLateralPond(r->m(), d);
    r->m().RoutingOption = option;
    RoutingDispatch(r->m(), r->progress, r->prompt);
    return r;
}

bool Refused(const std::vector<std::string>& said)
{
    return std::any_of(said.begin(), said.end(), [](const std::string& s) { return s.rfind(kLateralFailedLine1Head, 0) == 0; });
}

// What the report prints of the channel of pond (1, 1): every level from step 2 on within its
// section, from bed to top, and every section's maximum below its top.
void ExpectLevelsWithinTheSections(const Model& m)
{
    const std::vector<lateral::ReachSection> sections = lateral::ReachSections(m, 1);
    for (int j = 1; j <= static_cast<int>(sections.size()); ++j) {
        const lateral::ReachSection& s = sections[static_cast<std::size_t>(j - 1)];
        EXPECT_LE(m.PointLevelMax(1, 1, j), s.top) << "section " << j;
        for (int k = 2; k <= m.CaseStepCount(1, 1, 1); ++k) {
            ASSERT_LE(m.ChanLevelSeries(1, 1, k, j), s.top) << "step " << k << " section " << j;
            ASSERT_GE(m.ChanLevelSeries(1, 1, k, j), s.bed) << "step " << k << " section " << j;
        }
    }
}

// The pond of the saved files built in code: a 5 m channel beside 100 m of weir, a pond of
// 20,000 m2 with its orifice and spillway, the crest and the flood's peak as given.
fixture::LateralPond SpillingBackPond(float crest, double flood)
{
    fixture::LateralPond d;
    d.weirLength = 100;
    d.crest = crest;
    d.peak = flood;
    d.pondArea = 20000;
    return d;
}

// The pond stands at 101.1 m, above the crest of 101.0 m, and flows back over the whole weir into
// a channel that carries the discharge at which its start section stands at the crest. A litre
// more or less puts the start section above or below the crest: the back-flow along the weir moves
// by less than 0.01 m3/s (without its momentum term below the crest it jumped by 0.25 m3/s).
TEST(LateralBackFlow, BackFlowKeepsItsMomentumAsTheChannelFallsPastTheCrest)
{
    auto r = std::make_unique<Routed>();
    Model& m = r->m();
    fixture::BuildLateralPond(m, SpillingBackPond(101.0f, 15));
    lateral::ReachRun run;
    ASSERT_TRUE(lateral::LateralReachSetup(m, true, run));
    const std::vector<lateral::ReachSection> sections = lateral::ReachSections(m, 1);
    const auto rating = lateral::StartRating::Computed(m);
    ASSERT_TRUE(rating.has_value());
    lateral::ModelReach reach(m, 1);
    reach.pondLevel = 101.1f;
    lateral::TrackingRun tracking;
    tracking.alphaOverG = run.alphaOverG;
    tracking.levelTolerance = m.TrackLevelTol;
    tracking.weirDownPoint = std::max<int>(1, m.WeirDownPoint(1, 1));
    const float crest = m.WeirCrest(1, 1);
    // the discharge of the crest level at the start section (Manning's normal depth of 1 m: 5.05 m3/s)
    double below = 1, above = 20;
    while (above - below > 1e-7) {
        const double mid = (below + above) / 2;
        (rating->level(mid) < crest ? below : above) = mid;
    }
    ASSERT_NEAR(below, 5.05, 0.01);
    const auto backFlow = [&](double qd, float& start) {
        std::vector<lateral::ReachPoint> points(sections.size());
        points[0].level = rating->level(qd);
        points[0].flow = qd;
        start = points[0].level;
        const double q = lateral::TrackWaterSurface(sections, reach, points, tracking);
        EXPECT_FALSE(tracking.failed) << qd;
        return q;
    };
    float startBelow = 0, startAbove = 0;
    const double qBelow = backFlow(below - 0.001, startBelow), qAbove = backFlow(above + 0.001, startAbove);
    ASSERT_LT(startBelow, crest);
    ASSERT_GT(startAbove, crest);
    EXPECT_LT(qBelow, -0.5);
    EXPECT_LT(qAbove, -0.5);
    EXPECT_NEAR(qBelow, qAbove, 0.01);
}

// The two saved ponds of 20,000 m2 beside 100 m of weir that fill above the crest and spill back
// over it as the flood falls: crest 101.0 m under 15 m3/s and crest 101.5 m under 30 m3/s. Both
// routings route every step to the end without a refusal, also the steps where the channel's start
// section stands below the crest while the pond flows back over it; every row balances and every
// channel level lies within its section. The peaks meet the independent step-by-step calculation
// of the same floods (overflow 8.38 and 17.35 m3/s, pond 101.24 and 102.33 m with the outlets
// discharging freely, as the files' 河川水位の影響考慮 無 says): the overflow within 0.5 %, the pond
// within 3 mm by both routings. With the river's influence on, the channel's level acts on the
// outlets and the pond stands higher, by both routings alike (within the table routing's millimetre).
TEST(LateralBackFlow, SavedPondsThatSpillBackRouteToTheEnd)
{
    struct Saved {
        const char* file;  // under tests/data/lateral/
        double overflowPeak, pondPeak;
    };
    for (const Saved& f : {Saved{"backflow_crest101_0.dat", 8.38, 101.24}, Saved{"backflow_crest101_5.dat", 17.35, 102.33}}) {
        double withRiver[2] = {0, 0};
        for (int16_t option : {kRoutingDirect, kRoutingTable}) {
            SCOPED_TRACE(std::string(f.file) + (option == kRoutingDirect ? " direct" : " table"));
            fixture::TempFolder folder;
            auto model = std::make_unique<Model>();
            Model& m = *model;
            const std::vector<std::string> said =
                fixture::OpenAndCalculateLateralPond(m, std::string(KELVO_TEST_DATA) + "/lateral/" + f.file, folder / "data", option);
            EXPECT_FALSE(Refused(said));
            ASSERT_EQ(m.ReadStatus, kReadStatusOk);
            EXPECT_EQ(m.NonConvergeCount, 0);
            const int K = m.CaseStepCount(1, 1, 1);
            EXPECT_EQ(K, m.PondStepCount(1, 1));
            const float crest = m.WeirCrest(1, 1);
            int backBelowCrest = 0;
            for (int k = 2; k <= K; ++k) {
                const double qi = m.ChanInflowSeries(1, 1, k), overflow = m.OverflowSeries(1, 1, k);
                ASSERT_NEAR(qi - m.ChanDownFlowSeries(1, 1, k) - overflow, 0.0, 0.0001 * qi + 0.0001) << "step " << k;
                if (overflow < 0 && m.ChanLevelSeries(1, 1, k, 1) < crest && m.PondLevelSeries(1, 1, k) > crest) ++backBelowCrest;
            }
            EXPECT_GT(backBelowCrest, 10);
            ExpectLevelsWithinTheSections(m);
            EXPECT_NEAR(m.OverflowSumMax(1, 1), f.overflowPeak, 0.005 * f.overflowPeak);
            EXPECT_NEAR(m.CaseHMax(1, 1, 1), f.pondPeak, 0.003);
            // the same pond with the channel's level acting on the outlets
            m.LatRiverInfluence(1, 1) = kYesCode;
            RecordingCalcView view;
            ScriptedPrompt again;
            MainCalc(m, view, kCalcAll, again);
            ASSERT_EQ(m.NonConvergeCount, 0);
            withRiver[option == kRoutingDirect ? 0 : 1] = m.CaseHMax(1, 1, 1);
            EXPECT_GT(m.CaseHMax(1, 1, 1), f.pondPeak + 0.05) << "the channel holds the outlets back";
        }
        EXPECT_NEAR(withRiver[0], withRiver[1], 0.0015) << f.file;
    }
}

// The same two ponds built in code, routed at a step of 1 min and of 0.25 min by either routing:
// the peak overflow within 0.1 % and the pond's peak within 3 mm of the finer run.
TEST(LateralBackFlow, PeaksHoldAtAQuarterOfTheStep)
{
    for (const auto& [crest, flood] : {std::pair{101.0f, 15.0}, std::pair{101.5f, 30.0}})
        for (int16_t option : {kRoutingDirect, kRoutingTable}) {
            SCOPED_TRACE(std::to_string(crest) + (option == kRoutingDirect ? " direct" : " table"));
            double overflow[2] = {}, pond[2] = {};
            for (int i = 0; i < 2; ++i) {
                fixture::LateralPond d = SpillingBackPond(crest, flood);
                const int per = i == 0 ? 1 : 4;
                d.dt = 1.0f / static_cast<float>(per);
                d.riseSteps *= per;
                d.fallSteps *= per;
                d.steps *= per;
                auto r = Route(d, option);
                ASSERT_EQ(r->m().NonConvergeCount, 0);
                ASSERT_EQ(r->m().CaseStepCount(1, 1, 1), d.steps);
                overflow[i] = r->m().OverflowSumMax(1, 1);
                pond[i] = r->m().CaseHMax(1, 1, 1);
            }
            EXPECT_NEAR(overflow[0], overflow[1], 0.001 * overflow[1]);
            EXPECT_NEAR(pond[0], pond[1], 0.003);
        }
}

// The overflow balance closes its bracket without meeting the balance where it steps between two
// discharges a bracket's width apart. Where both are marches that found subcritical levels, the
// step is taken: a weir drowned deep by a small pond (5 m channel, 100 m of weir 0.5 m above the
// bed, 30 m3/s, 3,000 m2 without outlets) steps by 2-4 % of the inflow on some 30 steps and routes
// to the end, its peak overflow within 0.5 % of the independent calculation's 5.206 m3/s and its
// channel within its sections. Where the channel chokes along the weir (its energy cannot carry the
// discharge upstream at a subcritical depth), the sections it cannot hold stand at their critical
// level as a supercritical section does, and are counted for the report's note: the balance meets
// every step, the flood routes to the end with the same peak overflow by either routing (the march
// left them at the bed, or its search ran off, and those floods were refused).
TEST(LateralBackFlow, AStepBetweenTwoSolvedMarchesIsTakenAChokedChannelAtItsCriticalLevel)
{
    struct Case {
        const char* name;
        float width, weirLength, crest;
        double flood, pondArea;
        bool outlets;
        bool chokes;
    };
    const Case cases[] = {
        {"drowned by a small pond", 5, 100, 100.5f, 30, 3000, false, false},
        {"5m weir50 crest101.0 flood30", 5, 50, 101.0f, 30, 20000, true, true},
        {"5m weir100 crest101.5 flood60", 5, 100, 101.5f, 60, 20000, true, true},
        {"10m weir100 crest101.0 flood60", 10, 100, 101.0f, 60, 300000, true, true},
    };
    // the peak overflow of each case by the direct routing, which the table routing meets within
    // the share its level-discharge-storage table's pitch allows
    constexpr double kRoutingsAgree = 0.005;
    double directPeak = 0;
    for (const Case& c : cases)
        for (int16_t option : {kRoutingDirect, kRoutingTable}) {
            SCOPED_TRACE(std::string(c.name) + (option == kRoutingDirect ? " direct" : " table"));
            fixture::LateralPond d;
            d.width1 = d.width2 = c.width;
            d.weirLength = c.weirLength;
            d.crest = c.crest;
            d.peak = c.flood;
            d.pondArea = c.pondArea;
            d.outlets = c.outlets;
            if (!c.outlets) d.steps = d.riseSteps + d.fallSteps;
            auto r = Route(d, option);
            Model& m = r->m();
            const int K = m.CaseStepCount(1, 1, 1);
            for (int k = 2; k <= K; ++k) {
                const double qi = m.ChanInflowSeries(1, 1, k);
                ASSERT_NEAR(qi - m.ChanDownFlowSeries(1, 1, k) - m.OverflowSeries(1, 1, k), 0.0, 0.0001 * qi + 0.0001) << "step " << k;
            }
            std::vector<std::string> said;
            for (const auto& e : r->prompt.events) said.push_back(e.text);
            EXPECT_FALSE(Refused(said));
            EXPECT_EQ(m.NonConvergeCount, 0);
            EXPECT_EQ(K, d.steps);
            ExpectLevelsWithinTheSections(m);
            if (c.chokes) {
                EXPECT_GT(m.SupercriticalCount, 0);
                EXPECT_GT(m.FroudeMax, 1.0f);
                EXPECT_LT(m.OverflowSumMax(1, 1), c.flood);
                if (option == kRoutingDirect) directPeak = m.OverflowSumMax(1, 1);
                else EXPECT_NEAR(m.OverflowSumMax(1, 1), directPeak, kRoutingsAgree * directPeak);
            } else {
                EXPECT_EQ(m.SupercriticalCount, 0);
                EXPECT_NEAR(m.OverflowSumMax(1, 1), 5.206, 0.005 * 5.206);
            }
        }
}

// A small pond without outlets filled above the crest by a short flood, routed by the table at a
// long step: the pond flows back over the weir as the channel falls, and the step in which its
// back-flow stops would take out, by the flows at its two ends, more than the pond held above the
// crest (it left the 500 m2 pond 0.9 m below the crest). From its peak on the pond stands at the
// crest and holds the crest's volume, its floor area times the crest's height above the floor
// (vertical walls), to the run's end.
TEST(LateralBackFlow, APondWithoutOutletsIsLeftAtTheCrestNotBelowIt)
{
    for (const double area : {500.0, 1000.0, 1500.0}) {
        SCOPED_TRACE(area);
        fixture::LateralPond d;
        d.outlets = false;
        d.dt = 10;
        d.pondArea = area;
        d.weirLength = 20;
        d.peak = 15;
        d.pondTop = 110;
        d.riseSteps = 2;
        d.fallSteps = 4;
        d.steps = 20;
        auto r = Route(d, kRoutingTable);
        Model& m = r->m();
        ASSERT_EQ(m.NonConvergeCount, 0);
        const int K = m.CaseStepCount(1, 1, 1);
        const double crestVolume = area * (d.crest - d.pondBottom);
        constexpr double kMillimetreM = 0.001;  // the level table's interpolation: within a millimetre's volume
        int peak = 1;
        for (int k = 1; k <= K; ++k)
            if (m.ResStorage(k, 1) >= m.ResStorage(peak, 1)) peak = k;
        ASSERT_GT(m.ResStorage(peak, 1), crestVolume + 1) << "the flood fills the pond above the crest";
        bool backFlow = m.OverflowSeries(1, 1, peak) < 0;
        for (int k = peak + 1; k <= K; ++k) {
            backFlow = backFlow || m.OverflowSeries(1, 1, k) < 0;
            EXPECT_NEAR(m.ResStorage(k, 1), crestVolume, area * kMillimetreM) << "step " << k;
            EXPECT_FLOAT_EQ(m.PondLevelSeries(1, 1, k), d.crest) << "step " << k;
        }
        EXPECT_TRUE(backFlow);
    }
}

}  // namespace
}  // namespace kelvo
