// Counts derived from a pond's values are checked wide before anything is sized: a hostile value
// refuses the run with a message naming the stage, the pond and the count, the refused pond keeps
// no result of an earlier run, the other ponds keep theirs, and no series grows. The memory budget
// takes a 9 x 10 network at the smallest pitch and refuses a network beyond it.
#include "core/calc/calcbudget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

using fixture::TempFolder;
using Kind = ScriptedPrompt::Kind;

// Two stages of one design pond each at 1 min, calculated once.
void CalculatedNetwork(Model& m, const TempFolder& folder)
{
    fixture::SetNetworkSettings(m, 1.0f, kRoutingDirect);
    fixture::SizeNetwork(m, {1, 1}, folder.root(), 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    fixture::FillDesignPond(m, 2, 1, {});
    m.DataFolder = folder / "data";
    NullCalcView view;
    ScriptedPrompt prompt;
    MainCalc(m, view, kCalcAll, prompt);
}

void RecordedRain(Model& m, int st, int p, float pitch)
{
    m.HyetoShape(st, p) = kHyetoShapeRecorded;
    m.JisekiPitch(st, p) = pitch;
    m.RecRainEntryCount(st, p) = 10;
    m.RecRainStartDate(st, p) = "2024.07.01";
    m.RecRainStartTime(st, p) = "00:00";
    m.RecRainEndDate(st, p) = "2024.07.02";
    m.RecRainEndTime(st, p) = "00:00";
}

TEST(CalcCounts, HostileValuesRefuseTheRunBeforeAnythingIsSized)
{
    struct Row {
        const char* what;
        int st;
        std::function<void(Model&)> apply;
        std::string message;  // a fragment of the refusal
    };
    const std::vector<Row> rows = {
        {"arrival 1e8 min", 1, [](Model& m) { m.ArrivalTime(1, 1) = 1e8f; },
         "1段目①の池(pond1_1.dat)：計算ステップ数(100001440)が上限 100000 を超えます。計算時間間隔または降雨継続時間を見直してください。"},
        {"arrival 2^31 min", 1, [](Model& m) { m.ArrivalTime(1, 1) = 2147483648.0f; }, "1段目①の池(pond1_1.dat)：計算ステップ数("},
        {"arrival 1e30 min", 1, [](Model& m) { m.ArrivalTime(1, 1) = 1e30f; }, "1段目①の池(pond1_1.dat)：計算ステップ数("},
        {"receiving pond's arrival 1e8 min", 2, [](Model& m) { m.ArrivalTime(2, 1) = 1e8f; }, "2段目①の池(pond2_1.dat)：計算ステップ数("},
        {"rain duration 1e30 h", 1, [](Model& m) { m.RainHours(1, 1) = 1e30f; }, "1段目①の池(pond1_1.dat)：計算ステップ数("},
        {"recorded-rain pitch 0.001 min", 1, [](Model& m) { RecordedRain(m, 1, 1, 0.001f); },
         "1段目①の池(pond1_1.dat)：実績降雨のステップ数(1440001)が上限 100000"},
        {"stale rain pitch 1e30 min", 1, [](Model& m) { m.RainPitch(1, 1) = 1e30f; }, "洪水到達時間のステップ数("},
        // 30 days at 10 min: Int(43200 / 10 + 1.5) values, more than the recorded tables' 1000 rows
        {"recorded rain of 30 days", 1,
         [](Model& m) {
             RecordedRain(m, 1, 1, 10);
             m.RecRainEndDate(1, 1) = "2024.07.31";
         },
         "1段目①の池(pond1_1.dat)：実績降雨の値の数(4321)が上限 1000 を超えます。実績降雨の開始・終了日時または入力時間ピッチを見直してください。"},
        // dates thousands of years apart, beyond 32 bits of minutes: taken as 2e8 minutes
        {"recorded rain beyond 32 bits", 1,
         [](Model& m) {
             RecordedRain(m, 1, 1, 10);
             m.RecRainStartDate(1, 1) = "0001.01.01";
             m.RecRainEndDate(1, 1) = "9999.12.31";
         },
         "1段目①の池(pond1_1.dat)：実績降雨のステップ数(20000002)が上限 100000"},
        // (1e6 + 0.5 - 10) / 0.1 + 1.5 rows
        {"level table 1e6 m high, table routing", 1,
         [](Model& m) {
             m.RoutingOption = kRoutingTable;
             m.HvUsedH(1, 1, m.HvUsedRowCount(1, 1)) = 1e6;
         },
         "1段目①の池(pond1_1.dat)：水位-放流量テーブルの行数(9999906)が上限 32767 を超えます。水位表または水位刻みを見直してください。"},
    };
    for (const Row& r : rows) {
        TempFolder folder;
        Model m;
        CalculatedNetwork(m, folder);
        ASSERT_GT(m.CaseQoMax(r.st, 1, 1), 0.0) << r.what;
        const int other = 3 - r.st;
        const double otherQo = m.PondQoDiagram(other, 1);
        const int inflowSteps = m.PondInflowSeries.ubound(3), rainSteps = m.RainSeries.ubound(3);
        const int levelSteps = m.ResLevel.ubound(1);

        r.apply(m);
        // the count itself is refused (the pond check before it refuses most of these values on
        // their own fields already; a run then says that instead)
        {
            Model counted = m;
            ScriptedPrompt prompt;
            EXPECT_FALSE(CalcCountsCheck(counted, kCalcAll, prompt)) << r.what;
            const std::vector<std::string> messages = prompt.texts(Kind::Message);
            ASSERT_EQ(messages.size(), 1u) << r.what;
            EXPECT_NE(messages[0].find(r.message), std::string::npos) << r.what << ": " << messages[0];
        }
        NullCalcView view;
        ScriptedPrompt prompt;
        MainCalc(m, view, kCalcAll, prompt);
        ASSERT_EQ(prompt.texts(Kind::Message).size(), 1u) << r.what;
        EXPECT_EQ(m.ReadStatus, kReadStatusOtherKind) << r.what;
        EXPECT_EQ(m.NoOutletPond(r.st, 1), 0) << r.what;
        EXPECT_EQ(m.CaseQoMax(r.st, 1, 1), 0.0) << r.what;
        EXPECT_EQ(m.SectionQOverMark(r.st, 1, 1), kNoResultMark) << r.what;
        if (r.st == 1) {
            // the final pond takes the refused pond's outflow: no result of the network as it was
            EXPECT_EQ(m.PondQoDiagram(other, 1), 0.0) << r.what << ": the pond below keeps no result";
            EXPECT_NE(prompt.texts(Kind::Message)[0].find(kDownstreamNotCalculatedHead), std::string::npos) << r.what;
        } else {
            EXPECT_EQ(m.PondQoDiagram(other, 1), otherQo) << r.what << ": the pond above keeps its result";
        }
        EXPECT_EQ(m.PondInflowSeries.ubound(3), inflowSteps) << r.what;
        EXPECT_EQ(m.RainSeries.ubound(3), rainSteps) << r.what;
        EXPECT_EQ(m.ResLevel.ubound(1), levelSteps) << r.what;
    }
}

// The per-pond chain refuses such a pond on its own too (a caller that calculates one pond).
TEST(CalcCounts, ThePondChainRefusesBeforeSizing)
{
    TempFolder folder;
    Model m;
    CalculatedNetwork(m, folder);
    const int inflowSteps = m.PondInflowSeries.ubound(3);
    m.CurStage = 1;
    m.CurPond = 1;
    m.ArrivalTime(1, 1) = 1e30f;
    NullCalcView view;
    ScriptedPrompt prompt;
    EXPECT_EQ(NodeCalcPond(m, view, kCalcAll, 1, 1, prompt), NodeOutcome::CountRefused);
    ASSERT_EQ(prompt.texts(Kind::Message).size(), 1u);
    EXPECT_EQ(prompt.texts(Kind::Message)[0].rfind("1段目①の池(pond1_1.dat)：計算ステップ数(", 0), 0u);
    EXPECT_EQ(m.PondInflowSeries.ubound(3), inflowSteps);
}

// 24 h of rain at 0.1 min: n = 14401 + arrival steps; stored at the limit: 100000 + arrival steps.
TEST(CalcBudget, ANineByTenNetworkAtTheSmallestPitchFits)
{
    TempFolder folder;
    Model m;
    fixture::FillBenchNetwork(m, 9, 10, kMinCalcPitch, kRoutingDirect, folder.root());
    const double byRain = RunBytesEstimate(m, kCalcAll);
    EXPECT_GT(byRain, 90 * 14501 * 14 * 8.0);
    EXPECT_LT(byRain, kCalcMemoryBudget / 4);
    for (int st = 1; st <= 9; ++st)
        for (int p = 1; p <= 10; ++p) m.PondStepCount(st, p) = kMaxPondSteps;
    EXPECT_LT(RunBytesEstimate(m, kCalcAll), kCalcMemoryBudget * 0.7) << "every pond at the step limit";
}

TEST(CalcBudget, ANetworkBeyondTheBudgetIsRefusedBeforeAnythingIsSized)
{
    TempFolder folder;
    Model m;
    fixture::FillBenchNetwork(m, 10, 10, kMinCalcPitch, kRoutingDirect, folder.root());
    m.RunoffMethod = kRunoffTriangular;
    m.RiverConditions = kRiverConditionsOn;
    for (int st = 1; st <= 10; ++st) {
        for (int p = 1; p <= 10; ++p) {
            m.PondStepCount(st, p) = kMaxPondSteps;
            m.RiverLevelInfluence(st, p) = kYesCode;
            m.ArrivalTime(st, p) = 5000.0f;  // 50001 arrival steps, each count within the limit
        }
    }
    EXPECT_GT(RunBytesEstimate(m, kCalcAll), kCalcMemoryBudget);
    const bool sized = m.PondInflowSeries.allocated();
    const int inflowSteps = sized ? m.PondInflowSeries.ubound(3) : 0;
    ScriptedPrompt prompt;
    EXPECT_FALSE(CalcCountsCheck(m, kCalcAll, prompt));
    const std::vector<std::string> messages = prompt.texts(Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("この計算には約 ", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find(" MB のメモリが必要で、上限 1536 MB を超えるため計算できません。"), std::string::npos);
    EXPECT_EQ(m.ReadStatus, kReadStatusOtherKind);
    EXPECT_EQ(m.PondInflowSeries.allocated() ? m.PondInflowSeries.ubound(3) : 0, inflowSteps);
    EXPECT_FALSE(m.ResLevel.allocated());
}

}  // namespace
}  // namespace kelvo
