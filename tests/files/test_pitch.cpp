// Calculation-pitch checks (whole multiples, the proposed pitch, the messages) and the resampling of
// an entered series onto the calculation step, its last value included.
#include "core/files/pitch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/modelalloc.h"

namespace kelvo {
namespace {

// A network of `stages` stages of `ponds` ponds, every pond with a data file.
void Network(Model& m, int stages, int ponds)
{
    m.StageCount = static_cast<float>(stages);
    m.MaxPondsPerStage = static_cast<int16_t>(ponds);
    ModelAlloc(m);
    for (int s = 1; s <= stages; ++s) {
        m.PondsPerStage(s) = static_cast<int16_t>(ponds);
        for (int p = 1; p <= ponds; ++p) m.PondFilePath(s, p) = "/data/pond" + std::to_string(s) + std::to_string(p) + ".dat";
    }
}

struct MultipleCase {
    float a, b;
    int expected;
};

TEST(PitchCheck, IsNotMultipleInSinglePrecision)
{
    const std::vector<MultipleCase> cases = {
        {30, 0.5f, 0}, {30, 0.7f, 1}, {30, 0, 0}, {30, -5, 0}, {10, 2.5f, 0}, {7, 2.5f, 1}, {0, 5, 0}, {9, 1.5f, 0},
    };
    for (const MultipleCase& c : cases) EXPECT_EQ(IsNotMultiple(c.a, c.b), c.expected) << c.a << " / " << c.b;
}

struct ProposalCase {
    float deltaT;
    std::vector<float> arrival;  // arrival times of the ponds of stage 1
    float pitch;                 // pitch found, 0 when none
    const char* shown;           // the question or message, "" when nothing is shown
};

TEST(PitchCheck, FindsTheLargestPitchThatFitsEveryPond)
{
    const std::vector<ProposalCase> cases = {
        {5, {30, 20, 12}, 2, "各洪水到達時間が割り切れる計算時間ビッチは、(2分)です。\r現在の5を2に変更しますか"},
        {2.5f, {10}, 2.5f, ""},
        {2.5f, {9}, 1.5f, "各洪水到達時間が割り切れる計算時間ビッチは、(1.5分)です。\r現在の2.5を1.5に変更しますか"},
        {2.5f, {7}, 0, "1段目､1列目の洪水到達時間(7)が、\r計算時間ビッチ(2.5分)で割り切れません。修正してください"},
        {5, {30, 7}, 1, "各洪水到達時間が割り切れる計算時間ビッチは、(1分)です。\r現在の5を1に変更しますか"},
        // Below 1 min the candidates step by 0.1 in single precision and stop near 0.2: 0.1 is
        // never tried, so an arrival time of 0.1 fits no candidate.
        {0.9f, {0.1f}, 0, "1段目､1列目の洪水到達時間(0.1)が、\r計算時間ビッチ(0.9分)で割り切れません。修正してください"},
    };
    for (const ProposalCase& c : cases) {
        Model m;
        Network(m, 1, static_cast<int>(c.arrival.size()));
        m.DeltaT = c.deltaT;
        for (std::size_t p = 0; p < c.arrival.size(); ++p) m.ArrivalTime(1, static_cast<int>(p + 1)) = c.arrival[p];

        ScriptedPrompt quiet;
        EXPECT_FLOAT_EQ(PitchCheck(m, quiet, 2).pitch, c.pitch) << c.deltaT;
        EXPECT_TRUE(quiet.events.empty());

        ScriptedPrompt prompt;
        const PitchCheckResult r = PitchCheck(m, prompt, 1);
        if (std::string(c.shown).empty()) {
            EXPECT_TRUE(prompt.events.empty());
            EXPECT_FALSE(r.cancel);
        } else {
            ASSERT_EQ(prompt.events.size(), 1u) << c.deltaT;
            EXPECT_EQ(prompt.events[0].text, c.shown);
            EXPECT_TRUE(r.cancel);  // the question was answered No, or nothing fits
        }
        EXPECT_FLOAT_EQ(m.DeltaT, c.deltaT);  // never changed without a Yes
    }
}

TEST(PitchCheck, YesTakesTheProposedPitch)
{
    Model m;
    Network(m, 2, 2);
    m.DeltaT = 5;
    m.ArrivalTime(1, 1) = 30;
    m.ArrivalTime(1, 2) = 20;
    m.ArrivalTime(2, 1) = 12;
    m.ArrivalTime(2, 2) = 10;
    ScriptedPrompt prompt;
    prompt.answers = {true};
    const PitchCheckResult r = PitchCheck(m, prompt, 1);
    EXPECT_FALSE(r.cancel);
    EXPECT_FLOAT_EQ(m.DeltaT, 2);
    ASSERT_EQ(prompt.events.size(), 1u);
    EXPECT_EQ(prompt.events[0].kind, ScriptedPrompt::Kind::Question);
}

TEST(PitchCheck, OnlyPondsWithADataFileTakePart)
{
    Model m;
    Network(m, 2, 2);
    m.DeltaT = 5;
    for (int s = 1; s <= 2; ++s)
        for (int p = 1; p <= 2; ++p) m.ArrivalTime(s, p) = 10;
    m.ArrivalTime(2, 2) = 7;
    m.PondFilePath(2, 2).clear();
    m.PondLinkTime(1, 2) = 3;
    m.PondFilePath(1, 2).clear();
    ScriptedPrompt prompt;
    EXPECT_FALSE(PitchCheck(m, prompt, 1).cancel);
    EXPECT_FALSE(DownstreamPitchCheck(m, prompt));
    EXPECT_TRUE(prompt.events.empty());

    // With data files and times that no whole minute divides, the first pond (in stage and pond
    // order) that fails the last candidate is named.
    m.PondFilePath(2, 2) = "/data/b.dat";
    m.ArrivalTime(2, 1) = 7.5f;
    m.ArrivalTime(2, 2) = 7.5f;
    EXPECT_TRUE(PitchCheck(m, prompt, 1).cancel);
    ASSERT_EQ(prompt.events.size(), 1u);
    EXPECT_EQ(prompt.events[0].text,
              "2段目､1列目の洪水到達時間(7.5)が、\r計算時間ビッチ(5分)で割り切れません。修正してください");
}

TEST(PitchCheck, DownstreamTravelTimesOfAllButTheLastStage)
{
    Model m;
    Network(m, 2, 2);
    m.DeltaT = 5;
    m.PondLinkTime(1, 1) = 10;
    m.PondLinkTime(1, 2) = 7;
    m.PondLinkTime(2, 1) = 3;  // the last stage has no downstream pond
    ScriptedPrompt prompt;
    EXPECT_TRUE(DownstreamPitchCheck(m, prompt));
    ASSERT_EQ(prompt.events.size(), 1u);
    EXPECT_EQ(prompt.events[0].text,
              "1段目､2列目の下流池への到達時間(7)が、\r計算時間ビッチ(5分)で割り切れません。修正してください");

    Model one;
    Network(one, 1, 2);
    one.DeltaT = 5;
    one.PondLinkTime(1, 1) = 7;
    ScriptedPrompt none;
    EXPECT_FALSE(DownstreamPitchCheck(one, none));
    EXPECT_TRUE(none.events.empty());
}

struct StepCountCase {
    int count;
    float pitch, deltaT;
    int steps;
};

TEST(SeriesResample, TheLastEnteredValueKeepsItsStep)
{
    // (count - 1) * pitch / DeltaT + 1 steps, up to the next whole step.
    const std::vector<StepCountCase> cases = {
        {7, 10, 5, 13}, {2, 10, 0.1f, 101}, {3, 10, 3, 8}, {3, 5, 10, 2}, {1, 10, 5, 1}, {0, 10, 5, 0},
        {121, 10, 10, 121}, {4, 10, 0, 0},
    };
    for (const StepCountCase& c : cases)
        EXPECT_EQ(ResampledStepCount(c.count, c.pitch, c.deltaT), c.steps) << c.count << " " << c.pitch << " " << c.deltaT;

    // 3 values every 10 min at a 3-minute step: steps at 0, 3, .., 18 interpolate and the eighth
    // step (21 min, just beyond the last entry at 20) takes the last value.
    const std::vector<double> r = ResampleSeries({0, 10, 40}, 10, 3);
    const std::vector<double> expected = {0, 3, 6, 9, 16, 25, 34, 40};
    ASSERT_EQ(r.size(), expected.size());
    for (std::size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(r[i], expected[i], 1e-9) << i;

    // StepInterpolate keeps the old rule: beyond the last entry the value is 0.
    EXPECT_DOUBLE_EQ(StepInterpolate(20, 10, {0, 10, 40}), 40);
    EXPECT_DOUBLE_EQ(StepInterpolate(21, 10, {0, 10, 40}), 0);
    EXPECT_DOUBLE_EQ(StepInterpolate(5, 10, {7}), 0);
}

TEST(SeriesResample, RiverLevelsOfTheCurrentPondAtTheCalculationStep)
{
    Model m;
    Network(m, 2, 2);
    m.DeltaT = 5;
    m.CurStage = 1;
    m.CurPond = 2;
    m.PondStepCount(1, 2) = 20;
    // 7 levels every 10 min: 10, 12, .., 22 m.
    m.RiverLevelPitch(1, 2) = 10;
    m.RiverLevelCount(1, 2) = 7;
    m.RiverLevels.growLast(7);
    for (int i = 1; i <= 7; ++i) m.RiverLevels(1, 2, i) = 10 + 2 * (i - 1);
    // Another pond's series must survive.
    m.RiverLevelAtStep.growLast(3);
    m.RiverLevelAtStep(2, 1, 3) = 4.5;

    SeriesResample(m, m.RiverLevelPitch, m.RiverLevelCount, m.RiverLevels, m.RiverLevelSteps, m.RiverLevelAtStep);

    EXPECT_FLOAT_EQ(m.RiverLevelSteps(1, 2), 13);  // the old rule gave 14, the last one 0
    EXPECT_EQ(m.RiverLevelAtStep.ubound(3), 20);   // PondStepCount
    for (int k = 1; k <= 13; ++k) EXPECT_NEAR(m.RiverLevelAtStep(1, 2, k), 9 + k, 1e-9) << k;  // 0.2 m/min
    for (int k = 14; k <= 20; ++k) EXPECT_EQ(m.RiverLevelAtStep(1, 2, k), 0) << k;
    EXPECT_EQ(m.RiverLevelAtStep(2, 1, 3), 4.5);

    // A shorter series afterwards leaves no trace of the longer one.
    m.RiverLevelCount(1, 2) = 2;
    SeriesResample(m, m.RiverLevelPitch, m.RiverLevelCount, m.RiverLevels, m.RiverLevelSteps, m.RiverLevelAtStep);
    EXPECT_FLOAT_EQ(m.RiverLevelSteps(1, 2), 3);
    EXPECT_NEAR(m.RiverLevelAtStep(1, 2, 3), 12, 1e-9);
    for (int k = 4; k <= 20; ++k) EXPECT_EQ(m.RiverLevelAtStep(1, 2, k), 0) << k;
}

TEST(SeriesResample, AnOutputTableOfOtherDimensionsIsReshapedKeepingWhatFits)
{
    Model m;
    Network(m, 2, 3);
    m.DeltaT = 10;
    m.CurStage = 2;
    m.CurPond = 3;
    m.RiverLevelPitch(2, 3) = 10;
    m.RiverLevelCount(2, 3) = 2;
    m.RiverLevels.growLast(2);
    m.RiverLevels(2, 3, 1) = 1;
    m.RiverLevels(2, 3, 2) = 2;
    VbArray<double, 3> out({1, 1, 4});
    out(1, 1, 4) = 8;
    VbArray<float, 2> steps({2, 3});
    SeriesResample(m, m.RiverLevelPitch, m.RiverLevelCount, m.RiverLevels, steps, out);
    EXPECT_EQ(out.ubound(1), 2);
    EXPECT_EQ(out.ubound(2), 3);
    EXPECT_EQ(out.ubound(3), 4);
    EXPECT_EQ(out(1, 1, 4), 8);
    EXPECT_EQ(out(2, 3, 1), 1);
    EXPECT_EQ(out(2, 3, 2), 2);
    EXPECT_FLOAT_EQ(steps(2, 3), 2);
}

}  // namespace
}  // namespace kelvo
