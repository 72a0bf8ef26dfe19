// A lateral-overflow pond of the second product mode calculated by the network calculation, as the
// main window's calculation runs it: the pond check, the step counts and tables of the per-pond
// chain, and the dispatcher's lateral branch, by either routing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/files/resultfile.h"
#include "core/routing/dispatch.h"
#include "core/routing/lateralrouting.h"
#include "core/routing/lateralsetup.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/routing/lateral_fixture.h"

namespace kelvo {
namespace {

// One stage of the second mode with `d` as its pond, routed by `option`, over steps that cover the
// channel flood of 181 min.
void EnterNetworkPond(Model& m, const fixture::TempFolder& folder, int16_t option, const fixture::LateralPond& d)
{
    fixture::SetNetworkSettings(m, 1.0f, option);
    m.ProductMode = kProductLateral;
    fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    m.DataFolder = folder / "data";
    fixture::FillLateralPond(m, d);
    m.RainHours(1, 1) = 4;
}

TEST(NetworkLateral, LateralPondIsCalculatedByEitherRouting)
{
    for (int16_t option : {kRoutingDirect, kRoutingTable}) {
        SCOPED_TRACE(option);
        fixture::TempFolder folder;
        auto model = std::make_unique<Model>();
        Model& m = *model;
        const fixture::LateralPond d;
        EnterNetworkPond(m, folder, option, d);
        RecordingCalcView view;
        ScriptedPrompt prompt;
        MainCalc(m, view, kCalcAll, prompt);
        // the direct routing warns that the pond level passed the crest (it does here); nothing else is said
        if (option == kRoutingDirect) {
            ASSERT_EQ(prompt.events.size(), 2u);
            EXPECT_EQ(prompt.events[1].text.rfind(kCrestPassedLine1, 0), 0u);
        } else {
            EXPECT_TRUE(prompt.events.empty());
        }
        EXPECT_EQ(m.ReadStatus, kReadStatusOk);
        EXPECT_GT(m.OverflowSumMax(1, 1), 5.0);
        EXPECT_GT(m.CaseHMax(1, 1, 1), d.crest);
        EXPECT_LT(m.CaseHMax(1, 1, 1), d.hwl);
        EXPECT_EQ(m.OverflowStatus(1, 1), Text8("　　　　"));
        EXPECT_GT(m.CaseStepCount(1, 1, 1), 150);
    }
}

// A pond whose routing meets a step without a solution (fixture::UnsolvableLateralPond), and one
// that fills beyond the top of its level table (3,000 m2 under 60 m3/s without outlets), is told
// once and left without results: no maxima, no marks, no result file, whatever an earlier run of
// the pond had left.
TEST(NetworkLateral, ARoutingWithoutASolutionLeavesNoResult)
{
    fixture::LateralPond overtopping;
    overtopping.weirLength = 20;
    overtopping.crest = 101.0f;
    overtopping.peak = 60;
    overtopping.pondArea = 3000;
    overtopping.outlets = false;
    struct Refused {
        fixture::LateralPond pond;
        const std::string& head;
    };
    for (const Refused& f : {Refused{fixture::UnsolvableLateralPond(), kLateralFailedLine1Head}, Refused{overtopping, kPondAboveTableLine1Head}})
        for (int16_t option : {kRoutingDirect, kRoutingTable}) {
            SCOPED_TRACE(f.head + std::to_string(option));
            fixture::TempFolder folder;
            auto model = std::make_unique<Model>();
            Model& m = *model;
            EnterNetworkPond(m, folder, option, fixture::LateralPond{});
            RecordingCalcView view;
            ScriptedPrompt first;
            MainCalc(m, view, kCalcAll, first);
            ASSERT_GT(m.CaseHMax(1, 1, 1), 0.0);  // an earlier run that stood
            fixture::FillLateralPond(m, f.pond);
            ScriptedPrompt prompt;
            MainCalc(m, view, kCalcAll, prompt);
            // the beep and the message (the unsolvable pond's after those of its pond over the crest
            // where the direct routing marks it)
            const bool crestSaid = &f.head == &kLateralFailedLine1Head && option == kRoutingDirect;
            ASSERT_EQ(prompt.events.size(), crestSaid ? 4u : 2u);
            if (crestSaid) {
                EXPECT_EQ(prompt.events[1].text.rfind(kCrestPassedLine1, 0), 0u);
            }
            EXPECT_EQ(prompt.events.back().text.rfind(f.head, 0), 0u);
            EXPECT_EQ(m.NonConvergeCount, &f.head == &kLateralFailedLine1Head ? 1 : 0);
            EXPECT_TRUE(LateralRunFailed(m));
            EXPECT_EQ(m.CaseHMax(1, 1, 1), 0.0);
            EXPECT_EQ(m.CaseVMax(1, 1, 1), 0.0);
            EXPECT_EQ(m.SectionHOverMark(1, 1, 1), kNoResultMark);
            EXPECT_FALSE(std::filesystem::exists(StageResultPath(m, 1, 1)));
        }
}

// A recalculation sizes a lateral pond's series as the first run did: its step counts, its result
// steps and the length of its result tables and series stay what they were, for every pond the
// screens saved.
TEST(NetworkLateral, ARecalculationKeepsTheStepCounts)
{
    for (const char* name : {"constant_series.dat", "constant_rain.dat", "irregular_series.dat", "irregular_rain.dat"})
        for (int16_t option : {kRoutingDirect, kRoutingTable}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(option));
            fixture::TempFolder folder;
            auto model = std::make_unique<Model>();
            Model& m = *model;
            fixture::OpenAndCalculateLateralPond(m, std::string(KELVO_TEST_DATA) + "/lateral/" + name, folder / "data", option);
            const int32_t steps = m.PondStepCount(1, 1), lateral = m.LatStepCount(1, 1), results = m.CaseStepCount(1, 1, 1);
            const double peak = m.CaseHMax(1, 1, 1);
            const int32_t tables = PondResultBounds(m, 1, 1).steps;
            ASSERT_GT(steps, 0);
            for (int run = 2; run <= 3; ++run) {
                RecordingCalcView view;
                ScriptedPrompt prompt;
                MainCalc(m, view, kCalcAll, prompt);
                EXPECT_EQ(m.PondStepCount(1, 1), steps) << "run " << run;
                EXPECT_EQ(m.LatStepCount(1, 1), lateral) << "run " << run;
                EXPECT_EQ(m.CaseStepCount(1, 1, 1), results) << "run " << run;
                EXPECT_EQ(m.CaseHMax(1, 1, 1), peak) << "run " << run;
                EXPECT_EQ(PondResultBounds(m, 1, 1).steps, tables) << "run " << run;
            }
        }
}

// A damaged second-mode pond file that its reader accepts, whose weir's downstream section lies
// beyond its upstream one (tests/data/lateral/refused/), is refused by the pond check, naming the
// pond and the reach's rule, before the routing could index its reach.
TEST(NetworkLateral, AReachTheRoutingCannotIndexIsRefusedFirst)
{
    fixture::TempFolder folder;
    auto model = std::make_unique<Model>();
    const std::vector<std::string> said = fixture::OpenAndCalculateLateralPond(
        *model, std::string(KELVO_TEST_DATA) + "/lateral/refused/downstream_beyond_upstream.dat", folder / "data", kRoutingDirect);
    ASSERT_EQ(said.size(), 2u);  // the beep, then the refusal
    EXPECT_NE(said[1].find("のデータに誤りがあるため計算できません"), std::string::npos) << said[1];
    EXPECT_NE(said[1].find("堰上下流端間距離"), std::string::npos) << said[1];
    EXPECT_EQ(model->CaseStepCount(1, 1, 1), 0);
}

// The ponds the second mode's screens saved (tests/data/lateral/; their golden results are in
// test_goldenresults.cpp), opened as the main window opens them and calculated by either routing:
// below the HWL the pond holds the trapezoid sum of overflow less outflow (within 0.1 % of its peak
// storage); every step's channel inflow is the downstream discharge plus the overflow; the pond
// stays below the weir crest and its HWL; a crest the channel never reaches leaves the pond empty
// and says "越流なし". The two routings give the same peak overflow, and without outlets the same
// peak level; with outlets the table routing lets the channel's level act on them even with the
// river's influence off (the direct one only with it on), so the pond stands higher there.
TEST(NetworkLateral, TheScreensFixturePondsCalculateSoundly)
{
    constexpr double kSecondsPerHalfMinute = 30.0;
    constexpr double kPondBottom = 99.0, kPondHwl = 102.5;  // m, as the screens entered them
    struct Fixture {
        const char* file;
        bool outlets;
        double crest;    // m
        bool overflows;  // the channel reaches the crest
    };
    const Fixture fixtures[] = {
        {"constant_series.dat", true, 101.0, true},
        {"constant_rain.dat", true, 103.5, false},
        {"irregular_series.dat", false, 101.0, true},
        {"irregular_rain.dat", true, 101.5, true},
    };
    for (const Fixture& f : fixtures) {
        double peakLevel[2] = {}, peakOverflow[2] = {};
        for (int16_t option : {kRoutingDirect, kRoutingTable}) {
            SCOPED_TRACE(std::string(f.file) + (option == kRoutingDirect ? " direct" : " table"));
            fixture::TempFolder folder;
            auto model = std::make_unique<Model>();
            Model& m = *model;
            ASSERT_EQ(fixture::OpenAndCalculateLateralPond(m, std::string(KELVO_TEST_DATA) + "/lateral/" + f.file,
                                                           folder / "data", option),
                      std::vector<std::string>{});
            ASSERT_EQ(m.ReadStatus, kReadStatusOk);
            const int K = m.CaseStepCount(1, 1, 1);
            ASSERT_GT(K, 5);
            const int n = m.OutletFacilityCount(1, 1);
            double peak = 0, v = 0;
            for (int k = 1; k <= K; ++k) peak = std::max(peak, m.ResStorage(k, 1));
            for (int k = 2; k <= K; ++k) {
                const double out0 = f.outlets ? m.RoutingResultTable(n + 2, k - 1, 1) : 0.0;
                const double out1 = f.outlets ? m.RoutingResultTable(n + 2, k, 1) : 0.0;
                v += (m.OverflowSeries(1, 1, k - 1) + m.OverflowSeries(1, 1, k) - out0 - out1) * m.DeltaT *
                     kSecondsPerHalfMinute;
                v = std::max(v, 0.0);
                EXPECT_NEAR(m.ResStorage(k, 1), v, 0.001 * peak + 1e-9) << "step " << k;
                const double qi = m.ChanInflowSeries(1, 1, k);
                if (qi > 0) {
                    EXPECT_NEAR(qi - m.ChanDownFlowSeries(1, 1, k) - m.OverflowSeries(1, 1, k), 0.0, 0.0001 * qi + 0.0001)
                        << "step " << k;
                }
            }
            EXPECT_EQ(m.NonConvergeCount, 0);
            // what the report prints of the channel: every level within its section, from bed to
            // top, and no discharge above the channel's inflow
            const std::vector<lateral::ReachSection> sections = lateral::ReachSections(m, 1);
            double inflowPeak = 0;
            for (int k = 1; k <= K; ++k) inflowPeak = std::max(inflowPeak, m.ChanInflowSeries(1, 1, k));
            for (int j = 1; j <= static_cast<int>(sections.size()); ++j) {
                const lateral::ReachSection& s = sections[static_cast<std::size_t>(j - 1)];
                EXPECT_LE(m.PointLevelMax(1, 1, j), s.top) << "section " << j;
                for (int k = 1; k <= K; ++k) {
                    ASSERT_LE(m.ChanLevelSeries(1, 1, k, j), s.top) << "step " << k << " section " << j;
                    // (step 1 is the dry channel's straight line of the set-up)
                    if (k > 1) {
                        ASSERT_GE(m.ChanLevelSeries(1, 1, k, j), s.bed) << "step " << k << " section " << j;
                    }
                }
            }
            for (int k = 1; k <= K; ++k) EXPECT_LE(m.ChanDownFlowSeries(1, 1, k), inflowPeak + 1e-9) << "step " << k;
            const int i = option == kRoutingDirect ? 0 : 1;
            peakLevel[i] = m.CaseHMax(1, 1, 1);
            peakOverflow[i] = m.OverflowSumMax(1, 1);
            if (f.overflows) {
                EXPECT_EQ(m.OverflowStatus(1, 1), Text8("　　　　"));
                EXPECT_GT(peakOverflow[i], 0.1);
                EXPECT_GT(peakLevel[i], kPondBottom + 0.05);
                EXPECT_LT(peakLevel[i], std::min(f.crest, kPondHwl));
            } else {
                EXPECT_EQ(m.OverflowStatus(1, 1), Text8("越流なし"));
                EXPECT_EQ(peakOverflow[i], 0.0);
                EXPECT_EQ(peakLevel[i], kPondBottom);
            }
        }
        EXPECT_NEAR(peakOverflow[0], peakOverflow[1], 0.001 * peakOverflow[0]) << f.file;
        // the table routing gives its levels to the millimetre
        EXPECT_NEAR(peakLevel[0], peakLevel[1], 0.0015) << f.file;
    }
}

}  // namespace
}  // namespace kelvo
