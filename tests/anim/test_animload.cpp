// Loading the simulation window's frames: ponds calculated by the network calculation (their
// result files written into a temporary data folder), then loaded; the frames are the stored
// results, the model is left as it was, a pond without results is named and stays empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "anim/animload.h"
#include "anim/animplayback.h"
#include "core/calc/network.h"
#include "core/files/atomicfile.h"
#include "core/files/pitch.h"
#include "core/files/resultfile.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo::anim {
namespace {

// The stored number text keeps 15 significant digits.
void ExpectStored(double loaded, double calculated, int step)
{
    EXPECT_NEAR(loaded, calculated, 1e-13 * std::max(1.0, std::abs(calculated))) << "step " << step;
}

// A calculated network of `stages` in a temporary folder; `pond` shapes pond (st, p).
struct Calculated {
    fixture::TempFolder folder;
    Model m;

    Calculated(const std::vector<int>& stages, float deltaT, const std::function<void(Model&, int, int)>& pond = {})
    {
        fixture::SetNetworkSettings(m, deltaT, kRoutingDirect);
        fixture::SizeNetwork(m, stages, folder.root(), 10.0f);
        for (int s = 1; s <= static_cast<int>(stages.size()); ++s)
            for (int p = 1; p <= stages[s - 1]; ++p) {
                fixture::FillDesignPond(m, s, p, {});
                if (pond) pond(m, s, p);
            }
        m.DataFolder = folder / "data";
        m.PrintPitch = 10.0f;
        NullCalcView view;
        ScriptedPrompt prompt;
        MainCalc(m, view, kCalcAll, prompt);
    }
};

TEST(AnimLoad, ASingleTankPondsFramesAreItsStoredResults)
{
    Calculated c({1}, 5.0f);
    Model& m = c.m;
    const int steps = m.CaseStepCount(1, 1, 1);
    ASSERT_GT(steps, 10);
    const Model before = m;
    const AnimData d = LoadAnimation(m);
    EXPECT_TRUE(fixture::DifferingTables(before, m).empty()) << "the load leaves the model as it was";
    EXPECT_EQ(m.CurStage, before.CurStage);
    EXPECT_EQ(m.JobKind, before.JobKind);

    EXPECT_EQ(d.frameCount, steps);
    EXPECT_TRUE(d.missingResults.empty());
    const int n = m.OutletFacilityCount(1, 1);
    bool discharge = false;
    for (int t = 1; t <= steps; ++t) {
        ExpectStored(d.frameLevel(1, 1, t), m.ResLevel(t, 1), t);
        ExpectStored(d.frameStorage(1, 1, t), m.ResStorage(t, 1), t);
        ExpectStored(d.frameResult(1, 1, n + 5, t), m.RoutingResultTable(n + 5, t, 1), t);
        discharge = discharge || m.RoutingResultTable(n + 5, t, 1) > 0;
    }
    EXPECT_EQ(d.frameLevel(1, 1, steps + 1), 0.0) << "beyond the steps";
    EXPECT_EQ(d.pondDischargeSeen.at(1, 1), discharge ? 1 : 0);
    EXPECT_EQ(d.pondInfilSeen.at(1, 1), 0);

    // The peak storage step: the last step whose storage rounds to the case's largest.
    const int peak = d.peakStorageStep.at(1, 1);
    ASSERT_GT(peak, 0);
    auto r3 = [](double x) { return std::floor(x * 1000 + 0.5) / 1000; };
    EXPECT_EQ(r3(d.frameStorage(1, 1, peak)), r3(m.CaseVMax(1, 1, 1)));
    for (int t = peak + 1; t <= steps; ++t) EXPECT_NE(r3(d.frameStorage(1, 1, t)), r3(m.CaseVMax(1, 1, 1))) << t;
    // The last step on the 10-minute print pitch at 5-minute steps: an odd step.
    const int last = d.lastPitchStep.at(1, 1);
    EXPECT_EQ((last - 1) % 2, 0);
    EXPECT_GT(last, steps - 2);
    EXPECT_EQ(d.pitchSteps, 2);
    EXPECT_EQ(d.pitchFramePondCount, steps / 2 + 1);

    // The level range of the pond from 10 to 13 m, drawn.
    EXPECT_GT(d.pondTopRow.at(1, 1), 0);
    EXPECT_NEAR(d.pondLevelBottom.at(1, 1), 10.0, 1e-9);
    EXPECT_NEAR(d.pondLevelTop.at(1, 1), 13.0, 1e-6);
    EXPECT_NEAR(d.maxPondDepth, 3.0, 1e-6);
    EXPECT_NEAR(d.maxPondMeanArea, 10000, 1);
    EXPECT_EQ(d.pondDrawFlag.at(1, 1), 1);
    EXPECT_EQ(d.stageFirstDrawn[1], 1);
    EXPECT_EQ(d.stageLastDrawn[1], 1);
    EXPECT_EQ(d.pondInStageSpan.at(1, 1), 1);
}

TEST(AnimLoad, ATwoTankPondShowsTheRegulatingPondAndKeepsTheTankApart)
{
    Calculated c({1}, 0.1f, [](Model& m, int s, int p) { fixture::MakeTwoTankPond(m, s, p); });
    Model& m = c.m;
    const int steps = m.CaseStepCount(1, 1, 1);
    ASSERT_GT(steps, 10);
    const AnimData d = LoadAnimation(m);
    bool differ = false;
    for (int t = 1; t <= steps; t += 97) {
        ExpectStored(d.frameLevel(1, 1, t), m.ResLevel(t, kRegulatingPondIndex), t);
        ExpectStored(d.frameStorage(1, 1, t), m.ResStorage(t, kRegulatingPondIndex), t);
        ExpectStored(d.frameTankLevel(1, 1, t), m.ResLevel(t, kInflowTankIndex), t);
        differ = differ || d.frameLevel(1, 1, t) != d.frameTankLevel(1, 1, t);
    }
    EXPECT_TRUE(differ);
    EXPECT_EQ(d.pondDischargeSeen.at(1, 1), 1);
    EXPECT_EQ(d.frames[1][1].facilities, m.TankOutletCount(1, 1, 1));
    EXPECT_EQ(d.pondDrawFlag.at(1, 1), 1);
}

TEST(AnimLoad, AnInfiltratingPondIsSeenToInfiltrate)
{
    Calculated c({1}, 5.0f, [](Model& m, int s, int p) { fixture::MakeGuidelineInfiltrationPond(m, s, p); });
    const AnimData d = LoadAnimation(c.m);
    EXPECT_EQ(d.pondInfilSeen.at(1, 1), 1);
}

TEST(AnimLoad, TheGraphShowsTheRecordedRainOfTheLastStagesFirstPond)
{
    Calculated c({1, 2}, 5.0f, [](Model& m, int s, int p) {
        if (s == 2 && p == 1) fixture::MakeRecordedRainPond(m, s, p);
    });
    const Model& m = c.m;
    const AnimData d = LoadAnimation(m);
    EXPECT_EQ(d.graphStage, 2);
    EXPECT_EQ(d.graphPond, 1);
    // twelve 10-minute values at 5-minute steps: 12 * 2 + 2 - 1 steps
    EXPECT_EQ(d.rainSteps, 25);
    double peak = 0;
    for (int k = 1; k <= 25; ++k) peak = std::max(peak, m.RainSeries(2, 1, k));
    EXPECT_GT(peak, 0);
    EXPECT_DOUBLE_EQ(d.graphRainPeak, peak);
}

TEST(AnimLoad, APondWithoutResultsIsNamedOnceAndStaysEmpty)
{
    Calculated c({1, 2}, 5.0f);
    Model& m = c.m;
    ASSERT_TRUE(std::filesystem::remove(StageResultPath(m, 2, 2)));
    // and a file of pond (1, 1) that does not fit the data
    {
        std::FILE* f = std::fopen(StageResultPath(m, 1, 1).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("damaged\n", f);
        std::fclose(f);
    }
    const AnimData d = LoadAnimation(m);
    ASSERT_EQ(d.missingResults.size(), 2u);
    EXPECT_EQ(d.missingResults[0], std::string("1段目①") + kStageResultRefusedText);
    EXPECT_EQ(d.missingResults[1], std::string("2段目②") + kAnimNoResultText);
    for (int t = 1; t <= d.frameCount; t += 50) {
        EXPECT_EQ(d.frameLevel(2, 2, t), 0.0);
        EXPECT_EQ(d.frameLevel(1, 1, t), 0.0);
    }
    EXPECT_GT(d.frameLevel(2, 1, 1), 0.0) << "the other ponds are loaded";
    EXPECT_EQ(d.pondDrawFlag.at(2, 2), 1) << "the empty pond is still drawn";
}

TEST(AnimLoad, AResultFileHoldingANumberBeyondItsTypeIsNamedWithThePlace)
{
    Calculated c({1, 2}, 5.0f);
    Model& m = c.m;
    // the step count of pond (2, 1)'s header set beyond a long
    const std::string path = StageResultPath(m, 2, 1);
    std::string bytes = ReadWholeFile(path).value_or("");
    const std::size_t count = bytes.find(',', bytes.find(',') + 1) + 1;
    ASSERT_NE(count, 0u);
    bytes.replace(count, bytes.find(',', count) - count, "2147483648");
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
    const AnimData d = LoadAnimation(m);
    ASSERT_EQ(d.missingResults.size(), 1u);
    EXPECT_EQ(d.missingResults[0], "2段目①の計算結果は現在のデータと合わないため読み込めません（1行目の3番目の値）。"
                                   "再計算してください。");
}

TEST(AnimLoad, TheSecondProductModeTakesTheLateralPondFromMemory)
{
    Model m;
    fixture::SetNetworkSettings(m, 1.0f, kRoutingDirect);
    fixture::SizeNetwork(m, {1}, "/nonexistent/", 10.0f);
    m.ProductMode = kProductLateral;
    m.CaseStepCount(1, 1, 1) = 4;
    m.PondLevelSeries.redim({1, 1, 4});
    m.ResStorage.redim({4, 1});
    for (int t = 1; t <= 4; ++t) {
        m.PondLevelSeries(1, 1, t) = 10.0f + static_cast<float>(t);
        m.ResStorage(t, 1) = 100.0 * t;
    }
    const AnimData d = LoadAnimation(m);
    EXPECT_TRUE(d.missingResults.empty()) << "no file is read";
    EXPECT_EQ(d.frameCount, 4);
    for (int t = 1; t <= 4; ++t) {
        EXPECT_DOUBLE_EQ(d.frameLevel(1, 1, t), 10.0 + t);
        EXPECT_DOUBLE_EQ(d.frameStorage(1, 1, t), 100.0 * t);
    }
    EXPECT_EQ(d.peakStorageStep.at(1, 1), 0);
    EXPECT_EQ(d.lastPitchStep.at(1, 1), 0);
    EXPECT_EQ(d.pondDischargeSeen.at(1, 1), 0);
    EXPECT_EQ(d.frameTankLevel(1, 1, 1), 0.0);
}

// The top row and the drawing flags from the level tables alone.
TEST(AnimLoad, TheTopRowAndTheDrawingFlags)
{
    Model m;
    fixture::SetNetworkSettings(m, 1.0f, kRoutingDirect);
    fixture::SizeNetwork(m, {4}, "/nonexistent/", 10.0f);
    for (int p = 1; p <= 4; ++p) {
        m.PondFilePath(1, p) = "";
        m.PondKind(1, p) = kPondKindSingle;
        m.LevelTableRowCount(1, p) = 3;
        for (int r = 1; r <= 3; ++r) {
            m.HvPitchH(1, p, r) = 9.0 + r;             // 10, 11, 12
            m.HvPitchV(1, p, r) = 1000.0 * (r - 1) * p;  // 0, 1000p, 2000p
        }
        m.HvEntRowCount(1, p) = 1;
        m.HvEntH(1, p, 1) = 11.0004;  // rounds to row 2
    }
    m.HvEntH(1, 2, 1) = 12.5;          // not in the table: no top row
    m.PondKind(1, 3) = 0;              // no pond kind: not drawn
    m.PondKind(1, 4) = kPondKindTwoTank;  // a two-tank pond's top is the used table's last row
    m.HvUsedRowCount(1, 4) = 2;
    m.HvUsedH(1, 4, 2) = 12.0;
    const AnimData d = LoadAnimation(m);
    EXPECT_EQ(d.pondTopRow.at(1, 1), 2);
    EXPECT_EQ(d.pondTopRow.at(1, 2), 0);
    EXPECT_EQ(d.pondTopRow.at(1, 4), 3);
    EXPECT_EQ(d.pondDrawFlag.at(1, 1), 1);
    EXPECT_EQ(d.pondDrawFlag.at(1, 2), 2);
    EXPECT_EQ(d.pondDrawFlag.at(1, 3), 0);
    EXPECT_EQ(d.pondDrawFlag.at(1, 4), 1);
    EXPECT_EQ(d.stageFirstDrawn[1], 1);
    EXPECT_EQ(d.stageLastDrawn[1], 4);
    EXPECT_EQ(d.pondInStageSpan.at(1, 2), 1) << "within the span of the drawn ponds";
    // pond 2 without a top row falls back on row 1: no depth
    EXPECT_EQ(d.pondDepth.at(1, 2), 0.0f);
    EXPECT_FLOAT_EQ(d.pondDepth.at(1, 1), 1.0f);
    EXPECT_FLOAT_EQ(d.pondDepth.at(1, 4), 2.0f);
    EXPECT_DOUBLE_EQ(d.maxPondDepth, 2.0);
    // mean areas: pond 1 1000 / 1, pond 3 3000 / 1, pond 4 8000 / 2
    EXPECT_EQ(d.maxPondMeanArea, 4000);
}

// Every step has a frame: a routing of 40000 steps gives 40001 scroll positions.
TEST(AnimLoad, EveryStepHasAFrame)
{
    Model m;
    fixture::SetNetworkSettings(m, 1.0f, kRoutingDirect);
    fixture::SizeNetwork(m, {1}, "/nonexistent/", 10.0f);
    m.CaseStepCount(1, 1, 1) = 40000;
    m.PondStepCount(1, 1) = 40002;
    m.DataFolder = "/nonexistent";
    const AnimData d = LoadAnimation(m);
    EXPECT_EQ(d.frameCount, 40000);
    ASSERT_EQ(d.missingResults.size(), 1u);
    const Playback play(d.firstFrame, d.frameCount);
    EXPECT_EQ(play.scrollMaximum() - play.scrollMinimum() + 1, 40001);
}

TEST(AnimLoad, PitchSteps)
{
    struct Case {
        double deltaT, printPitch;
        int steps;
    };
    const Case cases[] = {{1, 10, 10}, {5, 10, 2}, {10, 4, 1}, {10, 5, 1} /* half to even: 0 -> 1 */, {10, 15, 2},
                          {10, 25, 2}, {0, 10, 1}, {1, 0.4, 1}};
    for (const Case& c : cases) EXPECT_EQ(AnimPitchSteps(c.deltaT, c.printPitch), c.steps) << c.deltaT << " " << c.printPitch;
}

}  // namespace
}  // namespace kelvo::anim
