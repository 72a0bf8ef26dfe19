// The calculation-pitch box Text2's rules: the pitches it accepts, what an accepted new pitch sets
// off, and the calculation's own refusal of a pitch below 0.1 min.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "app/network/pitchbox.h"
#include "tests/app/network/fakewindows.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

// One stage of `ponds` ponds, the first current, with a basin and an arrival time of `arrival`.
void SizeModel(Model& m, int ponds, float arrival)
{
    fixture::OneStageOfPonds(m, ponds);
    m.AreaTotal(1, 1) = 5.0;
    m.ArrivalTime(1, 1) = arrival;
}

TEST(PitchBox, AcceptedPitchesAndTheFirstFailingCheck)
{
    const std::string below = "Δt≧0.1の値を入力のこと";
    const std::string tenths =
        "(Δt)は､1より小さい場合\r\n0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9\r\nの値を入力のこと";
    const std::string whole = "(Δt)は\r\n1以上の場合は整数値を入力のこと";
    const std::string arrival = "(Δt)は\r\n洪水到達時間(t)が割切れる値を入力のこと";
    struct Case {
        float deltaT;
        float arrival;  // of the current pond; 0: no arrival time, the divisibility is not checked
        std::optional<std::string> message;
    };
    const std::vector<Case> cases = {
        {0.0f, 0, below},    // an empty box or letters read as 0
        {0.05f, 0, below},
        {0.1f, 0, std::nullopt},          {0.3f, 0, std::nullopt},  // the single 0.3 is one of the tenths
        {0.9f, 0, std::nullopt},
        {0.15f, 0, tenths},     {0.25f, 0, tenths},
        {0.35f, 0, tenths},
        {1.0f, 0, std::nullopt},          {120.0f, 0, std::nullopt},
        {1.5f, 0, whole},       {10.5f, 0, whole},
        // arrival time 10 min: its divisors pass, an equal pitch passes, others are refused
        {0.5f, 10, std::nullopt},         {1.0f, 10, std::nullopt},
        {2.0f, 10, std::nullopt},         {5.0f, 10, std::nullopt},
        {10.0f, 10, std::nullopt},
        {3.0f, 10, arrival}, {4.0f, 10, arrival},
        {20.0f, 10, arrival},  // longer than the arrival time
        {1.5f, 10, whole},      // the earlier check speaks first
    };
    for (const Case& c : cases) {
        Model m;
        SizeModel(m, 1, c.arrival);
        EXPECT_EQ(PitchRefusal(m, c.deltaT), c.message) << c.deltaT << " min, arrival " << c.arrival;
    }
    // No current pond, or a pond without basin area: the arrival time is not tested.
    Model m;
    SizeModel(m, 1, 10);
    m.AreaTotal(1, 1) = 0;
    EXPECT_EQ(PitchRefusal(m, 3.0f), std::nullopt);
    m.AreaTotal(1, 1) = 5;
    m.CurPond = 0;
    EXPECT_EQ(PitchRefusal(m, 3.0f), std::nullopt);
}

// A new pitch re-samples the entered river levels of every pond that has them before the network
// is calculated, marks the project unsaved, and keeps the typed pitch as the print pitch while
// LastDeltaT takes the pitch the calculation left.
TEST(PitchBox, ApplyingANewPitchResamplesEveryRiverSeriesBeforeTheCalculation)
{
    Model m;
    SizeModel(m, 2, 0);
    m.RiverLevels.redim({1, 2, 3});
    for (int p = 1; p <= 2; ++p) {
        m.RiverLevelMethod(1, p) = p == 2 ? 2.0f : 1.0f;  // only pond 2 has an entered series
        m.RiverLevelPitch(1, p) = 10.0f;
        m.RiverLevelCount(1, p) = 3.0f;
        for (int i = 1; i <= 3; ++i) m.RiverLevels(1, p, i) = i;  // 1, 2, 3 m at 0, 10, 20 min
    }
    m.DeltaT = 5.0f;
    m.LastDeltaT = 10.0f;
    m.ProjectSaved = 1;

    struct Window : FakeMainWindow {
        Model& m;
        std::vector<double> seenAtCalc;
        int previews = 0;
        explicit Window(Model& model) : m(model) {}
        void mainCalc(int mode) override
        {
            EXPECT_EQ(mode, kCalcAll);
            // 20 min at 5 min: 5 steps, 1 m, 1.5 m, ..., 3 m
            for (int i = 1; i <= 5; ++i) seenAtCalc.push_back(m.RiverLevelAtStep(1, 2, i));
            EXPECT_EQ(m.RiverLevelSteps(1, 1), 0.0f);  // pond 1 computes its levels: not re-sampled
            m.DeltaT = 2.0f;  // the calculation's pitch check chose a common pitch
        }
        void printerPrintm(int) override { ++previews; }
    } window(m);
    const std::vector<double>& seenAtCalc = window.seenAtCalc;
    const int& previews = window.previews;
    PitchBoxController box(m, window);

    ASSERT_TRUE(box.apply());
    EXPECT_EQ(seenAtCalc, (std::vector<double>{1.0, 1.5, 2.0, 2.5, 3.0}));
    EXPECT_EQ(m.RiverLevelSteps(1, 2), 5.0f);
    EXPECT_EQ(m.CurPond, 1);
    EXPECT_EQ(m.PrintPitch, 5.0f);
    EXPECT_EQ(m.LastDeltaT, 2.0f);
    EXPECT_EQ(m.ProjectChanged, 1);
    EXPECT_EQ(m.ProjectSaved, 0);
    EXPECT_EQ(previews, 1);

    // Leaving the box again with the pitch last applied changes nothing.
    m.ProjectChanged = 0;
    EXPECT_FALSE(box.apply());
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(m.ProjectChanged, 0);

    // A refused pitch in DeltaT (one a project file brings) is never applied.
    m.DeltaT = 1.5f;
    EXPECT_FALSE(box.apply());
    EXPECT_EQ(m.LastDeltaT, 2.0f);
    EXPECT_EQ(previews, 1);
}

// The calculation refuses a pitch below 0.1 min (the box never stores one; a project file may bring it).
TEST(PitchBox, CalculationRefusesAPitchBelowATenth)
{
    Model m;
    SizeModel(m, 1, 10);
    m.PondFilePath(1, 1) = "pond.dat";
    m.DeltaT = 0.05f;
    ScriptedPrompt prompt;
    RecordingCalcView view;
    EXPECT_FALSE(RunMainCalc(m, view, kCalcFromCurrentStage, prompt));
    ASSERT_EQ(prompt.events.size(), 2u);
    EXPECT_EQ(prompt.events[0].kind, ScriptedPrompt::Kind::Beep);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"Δt≧0.1の値を入力のこと"});
    EXPECT_TRUE(view.busy.empty());  // MainCalc never started
}

// A refused pitch is told once: later calculations at the same pitch are refused with a beep
// only, until the pitch changes (another refused pitch is told again, an accepted one runs).
TEST(PitchBox, CalculationTellsARefusedPitchOncePerPitch)
{
    Model m;
    SizeModel(m, 1, 10);
    m.PondFilePath(1, 1) = "pond.dat";
    ScriptedPrompt prompt;
    RecordingCalcView view;
    PitchRefusalNotice notice;
    struct Step {
        float deltaT;
        size_t messages;  // messages told so far
        size_t beeps;     // beeps so far
    };
    const Step steps[] = {{0.0f, 1, 1}, {0.0f, 1, 2}, {0.0f, 1, 3}, {0.05f, 2, 4}, {0.05f, 2, 5}, {0.0f, 3, 6}};
    for (const Step& s : steps) {
        m.DeltaT = s.deltaT;
        EXPECT_FALSE(RunMainCalc(m, view, kCalcFromCurrentStage, prompt, notice)) << s.deltaT;
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), s.messages) << s.deltaT;
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Beep).size(), s.beeps) << s.deltaT;
    }
    // An accepted pitch runs and forgets the refusal: the same refused pitch afterwards is told again.
    m.DeltaT = 1.0f;
    RunMainCalc(m, view, kCalcFromCurrentStage, prompt, notice);
    const size_t told = prompt.texts(ScriptedPrompt::Kind::Message).size();
    m.DeltaT = 0.0f;
    EXPECT_FALSE(RunMainCalc(m, view, kCalcFromCurrentStage, prompt, notice));
    const std::vector<std::string> texts = prompt.texts(ScriptedPrompt::Kind::Message);
    ASSERT_EQ(texts.size(), told + 1);
    EXPECT_EQ(texts.back(), "Δt≧0.1の値を入力のこと");
}

}  // namespace
}  // namespace kelvo::gui
