// The automatic-calculation frame "自動計算メニュー": heights and options per mode, the options a
// pond is offered, the orifice boxes of each mode and their refusals, and the start, show and
// release commands.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/model/modelalloc.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "app/results/autocalcframe.h"
#include "app/results/resultframe.h"
#include "tests/app/network/fakewindows.h"
#include "tests/app/results/autocalcframe_fixture.h"

namespace kelvo::gui {
namespace {

using autocalctest::Fixture;

// Frame2Set takes the mode from the model's current pond, with no option clicked beforehand, and
// derives the frame's height, its place, the marked option and the buttons from it.
TEST(AutoCalcFrame, Frame2SetSizesAndSelectsByThePondsMode)
{
    struct Case {
        int16_t mode;
        int height;
        bool showButtonVisible;  // 表示, while the result frame is hidden
    };
    // A new fixture for each mode keeps the buttons and heights of one case out of the next.
    for (const Case& c : {Case{1, 1215, false}, Case{2, 2120, true}, Case{3, 2120, true}, Case{4, 2120, true}}) {
        Fixture f;
        f.m.AutoCalcMode(1, 1) = c.mode;
        f.previewBottom = 9000;
        f.frame.Frame2Set();
        const AutoCalcFrameState& s = f.frame.state();
        EXPECT_EQ(s.heightTwips, c.height) << "mode " << c.mode;
        // The top is 7095 twips in all four cases: the offset of 1905 from the preview's bottom
        // does not change when the height goes from 1215 to 2120.
        EXPECT_EQ(s.topTwips, 9000 - 1905);
        EXPECT_EQ(s.checkedMode, c.mode);
        EXPECT_EQ(s.command7Visible, c.showButtonVisible) << "mode " << c.mode;
        EXPECT_EQ(s.command2Visible, c.mode > 1);  // the option's click ran
    }
}

// Jmenuno enables the options by the current pond's data and writes its stage and number into the
// captions of both this frame and the result frame.
TEST(AutoCalcFrame, JmenunoCaptionsAndOffersTheModesThePondAllows)
{
    struct Case {
        const char* what;
        // These go into AutoHydroCalc, PondType, PondKind and the routing copy's shape of the
        // first outlet.
        int16_t hydro, type, kind, firstFacility;
        int stage;
        bool orifice, volume;  // Option3/Option5, Option4
    };
    // Apart from the second row, each row changes a single value of the ordinary pond, so a
    // changed offer can be put down to that value. The second and third rows differ in the stage
    // alone: with hydrographs by hand, stage 1 is offered nothing and stage 2 everything.
    const std::vector<Case> cases = {
        {"ordinary pond", 1, 1, 1, kOutletRectOrifice, 2, true, true},
        {"hydrographs by hand, stage 1 of 2", 2, 1, 1, kOutletRectOrifice, 1, false, false},
        {"hydrographs by hand, stage 2 of 2", 2, 1, 1, kOutletRectOrifice, 2, true, true},
        {"infiltration facility type", 1, 9, 1, kOutletRectOrifice, 2, false, false},
        {"two-tank pond", 1, 1, 2, kOutletRectOrifice, 2, false, false},
        {"pump first", 1, 1, 1, kOutletPump, 2, false, true},
        {"weir first", 1, 1, 1, kOutletTrapWeir, 2, false, true},
        {"circular orifice first", 1, 1, 1, kOutletCircOrifice, 2, true, true},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.m.AutoHydroCalc = c.hydro;
        f.m.CurStage = static_cast<int16_t>(c.stage);
        // Pond 2 instead of the fixture's pond 1, so that a caption such as "(1-2)" shows stage
        // and pond in their order and cannot come from the starting values.
        f.m.CurPond = 2;
        f.m.PondType(c.stage, 2) = c.type;
        f.m.PondKind(c.stage, 2) = c.kind;
        // The entered shape, OutletShape, stays rectangular here; the offer has to follow the
        // routing copy.
        f.m.OutletRtShape(c.stage, 2, 1, 1) = c.firstFacility;
        f.frame.Jmenuno();
        const AutoCalcFrameState& s = f.frame.state();
        EXPECT_EQ(s.option3Enabled, c.orifice) << c.what;
        EXPECT_EQ(s.option5Enabled, c.orifice) << c.what;
        EXPECT_EQ(s.option4Enabled, c.volume) << c.what;
        EXPECT_EQ(s.caption, "自動計算メニュー(" + std::to_string(c.stage) + "-2)");
        EXPECT_EQ(f.results.state().caption, "計算結果(" + std::to_string(c.stage) + "-2)");
    }
}

// optionMouseUp takes the mode, and the boxes it shows depend on that mode and on the shape of the
// current pond's first outlet in the routing copy.
TEST(AutoCalcFrame, OrificeBoxesOfEachModeFollowTheLowestOrifice)
{
    Fixture f;
    f.m.OrificeRatioH = 2;
    f.m.OrificeRatioW = 0;  // a zero part: both become 1
    f.frame.optionMouseUp(2);  // DISP3
    EXPECT_TRUE(f.frame.state().ratioVisible);
    EXPECT_FALSE(f.frame.state().rectVisible || f.frame.state().circleVisible);
    EXPECT_EQ(f.m.OrificeRatioH, 1.0f);
    EXPECT_EQ(f.m.OrificeRatioW, 1.0f);
    f.frame.optionMouseUp(4);  // DISP5, rectangular: width and height
    EXPECT_TRUE(f.frame.state().rectVisible);
    EXPECT_FALSE(f.frame.state().ratioVisible || f.frame.state().circleVisible);
    // The width and height boxes are still open from mode 4, so this also proves that mode 3
    // closes what another mode showed.
    f.frame.optionMouseUp(3);  // DISP4: nothing
    EXPECT_FALSE(f.frame.state().ratioVisible || f.frame.state().rectVisible || f.frame.state().circleVisible);

    // A circular lowest orifice: no ratio in mode 2, the diameter in mode 4.
    f.m.OutletRtShape(1, 1, 1, 1) = kOutletCircOrifice;
    // The zero is put back to show that the correction to 1 belongs to showing the ratio boxes:
    // with a circular orifice they stay closed and the zero is left as it is.
    f.m.OrificeRatioW = 0;
    f.frame.optionMouseUp(2);
    EXPECT_FALSE(f.frame.state().ratioVisible);
    EXPECT_EQ(f.m.OrificeRatioW, 0.0f);
    f.frame.optionMouseUp(4);
    EXPECT_TRUE(f.frame.state().circleVisible);
    EXPECT_FALSE(f.frame.state().rectVisible);

    // The boxes edit the routing copy, the inflow tank's for a two-tank pond.
    f.frame.setBoxValue(OrificeBox::Width, 0.7);
    EXPECT_EQ(f.m.OutletRtBL(1, 1, 1, 1), 0.7f);
    f.m.PondKind(1, 1) = kPondKindTwoTank;
    f.frame.setBoxValue(OrificeBox::Diameter, 0.4);
    EXPECT_EQ(f.m.TankCalcDiameter(1, 1, 1, 1), 0.4f);
    // Still 0, which the fixture never sets: the diameter went to the tank's array instead of
    // being written to both.
    EXPECT_EQ(f.m.OutletRtDiameter(1, 1, 1, 1), 0.0f);
}

// Zero itself is refused, on Enter as on leaving the box, while 0.001 passes: the bound is
// exclusive and there is no larger minimum.
TEST(AutoCalcFrame, OrificeBoxesRefuseValuesNotAboveZero)
{
    struct Case {
        OrificeBox box;
        std::string message;
        std::string shown;  // the value 1.5 as the box shows it
    };
    // The ratio boxes show whole numbers, so 1.5 appears as 2, and the lengths show three
    // decimals; each text starts with a space.
    const std::vector<Case> cases = {
        {OrificeBox::RatioH, "縦の比率は0より大きいこと", " 2"},
        {OrificeBox::RatioW, "横の比率は0より大きいこと", " 2"},
        {OrificeBox::Width, "幅は､ 0より大きいこと", " 1.500"},
        {OrificeBox::Height, "高さは､ 0より大きいこと", " 1.500"},
        {OrificeBox::Diameter, "直径は､ 0より大きいこと", " 1.500"},
    };
    for (const Case& c : cases) {
        const NumericRule rule = OrificeBoxRule(c.box);
        EXPECT_EQ(rule.refusal(0, NumericRule::Occasion::Enter), c.message);
        EXPECT_EQ(rule.refusal(-1, NumericRule::Occasion::Leave), c.message);
        EXPECT_EQ(rule.refusal(0.001, NumericRule::Occasion::Leave), std::nullopt);
        EXPECT_EQ(rule.display(1.5), c.shown);
    }
}

// A start needs a picked option and a pond that is not already in an automatic mode. It stores the
// mode, marks the project as changed and opens the result frame; releasing the pond undoes the
// mode and calculates again.
TEST(AutoCalcFrame, StartRunsOnceAndAsksToReleaseBeforeRunningAgain)
{
    Fixture f;
    // Set so that the fall to 0 after the start can be seen.
    f.m.ProjectSaved = 1;
    f.frame.command2Click();  // before any option was picked: nothing
    EXPECT_EQ(f.calcs, 0);

    f.frame.optionClick(2);
    EXPECT_EQ(f.frame.state().heightTwips, 2120);
    EXPECT_TRUE(f.frame.state().command9Visible);
    f.frame.command2Click();
    EXPECT_EQ(f.calcs, 1);
    EXPECT_EQ(f.m.AutoCalcMode(1, 1), 2);
    EXPECT_EQ(f.m.AutoCalcOption(1, 1, 2), 1);
    EXPECT_EQ(f.m.AutoCalcUnsaved, 1);
    EXPECT_EQ(f.m.ProjectChanged, 1);
    EXPECT_EQ(f.m.ProjectSaved, 0);
    // A reference to the live state, so the check further down sees the frame being hidden again.
    const ResultFrameState& r = f.results.state();
    EXPECT_TRUE(r.visible);
    EXPECT_EQ(r.text("Label43"), "最下段ｵﾘﾌｨｽ形状");
    // The calculation is stubbed, so the size shown is the fixture's own 0.5 × 0.3 m; the same
    // text is also kept in the model's result captions.
    EXPECT_EQ(r.text("Label44"), "□0.500×0.300(m)");
    EXPECT_EQ(f.m.PondResultCaptions(1, 1, 4), "□0.500×0.300(m)");

    // The pond is now in mode 2, so a second start gives the message and the count stays at 1.
    f.frame.command2Click();
    EXPECT_EQ(f.calcs, 1);
    EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message),
              std::vector<std::string>{"一度自動計算を解除してから行ってください"});

    // なし(解除): back to mode 1 and recalculated; again on a pond already in mode 1: nothing.
    f.frame.optionClick(1);
    EXPECT_FALSE(r.visible);
    f.frame.optionMouseUp(1);
    EXPECT_EQ(f.calcs, 2);
    EXPECT_EQ(f.m.AutoCalcMode(1, 1), 1);
    EXPECT_EQ(f.m.AutoCalcOption(1, 1, 2), 0);
    EXPECT_EQ(f.m.AutoCalcUnsaved, 0);
    f.frame.optionMouseUp(1);
    EXPECT_EQ(f.calcs, 2);
}

// Mode 3 asks before it runs at a pitch of 1.0 minute and not at 1.5. No leaves the count at 0,
// Yes brings it to 1, and without a question the run starts directly.
TEST(AutoCalcFrame, VolumeSearchAtASmallPitchAsksFirst)
{
    struct Case {
        float deltaT;
        std::deque<bool> answers;
        int questions, calcs;
    };
    for (const Case& c : {Case{1.0f, {false}, 1, 0}, Case{1.0f, {true}, 1, 1}, Case{1.5f, {}, 0, 1}}) {
        Fixture f;
        f.m.DeltaT = c.deltaT;
        f.prompt.answers.assign(c.answers.begin(), c.answers.end());
        f.frame.optionClick(3);
        EXPECT_TRUE(f.frame.state().command11Visible);
        f.frame.command2Click();
        const auto questions = f.prompt.texts(ScriptedPrompt::Kind::Question);
        // An assertion that ends the test, because the next check reads the first question.
        ASSERT_EQ(static_cast<int>(questions.size()), c.questions) << c.deltaT;
        if (c.questions) {
            EXPECT_EQ(questions[0], "計算時間ﾋﾟｯﾁΔt=1.0(分)となっています\r\n"
                                    "計算時間を短縮するためΔtをもっと大きく取ることをおすすめします\r\n"
                                    "計算時間が膨大になることがありますが続行しますか");
        }
        EXPECT_EQ(f.calcs, c.calcs);
        EXPECT_EQ(f.m.AutoCalcMode(1, 1), 3);  // kept also when the answer is No
        // Shown by the option's click and hidden again by the start, whether or not the
        // calculation ran.
        EXPECT_FALSE(f.frame.state().command11Visible);
    }
}

TEST(AutoCalcFrame, MultipleListCaptionsTheVolumeOption)
{
    Fixture f;
    f.frame.combo3Click(2);
    // The list's index is not the multiple: index 2 gives 4, which the option's caption repeats.
    EXPECT_EQ(f.m.AutoVolumeMaxMultiple, 4);
    EXPECT_EQ(f.frame.state().option4Caption, "最小池容量(当初の4倍迄)");
}

TEST(AutoCalcFrame, ReleaseAllResetsEveryPondAndRecalculatesTheNetwork)
{
    Fixture f;
    for (int st = 1; st <= 2; ++st)
        for (int p = 1; p <= 2; ++p) {
            f.m.AutoCalcMode(st, p) = kAutoCalcMinVolume;
            // The fixture starts with this flag at 1, so it is cleared first; otherwise the check
            // after the release would prove nothing.
            f.m.AutoCalcOption(st, p, 1) = 0;
            f.m.AutoCalcOption(st, p, 3) = 1;
            f.m.AutoVolumeScaled(st, p) = 1;
        }
    f.m.AutoCalcUnsaved = 1;
    f.results.state().visible = true;
    const int& firstKind = f.firstKind;
    f.frame.command8Click();
    // One run serves all four ponds, not one run for each.
    EXPECT_EQ(f.calcs, 1);
    EXPECT_EQ(firstKind, 1);
    for (int st = 1; st <= 2; ++st)
        for (int p = 1; p <= 2; ++p) {
            EXPECT_EQ(f.m.AutoCalcMode(st, p), 1);
            EXPECT_EQ(f.m.AutoCalcOption(st, p, 1), 1);
            EXPECT_EQ(f.m.AutoCalcOption(st, p, 3), 0);
            EXPECT_EQ(f.m.AutoVolumeScaled(st, p), 0);
        }
    EXPECT_EQ(f.m.AutoCalcUnsaved, 0);
    EXPECT_EQ(f.m.ProjectChanged, 1);
    EXPECT_FALSE(f.results.state().visible);
    EXPECT_EQ(f.frame.state().heightTwips, 1215);
}

TEST(AutoCalcFrame, DataFilesOfTheLayoutAndTheEnteredOrificeText)
{
    Fixture f;
    // 0 means that no data file is missing, 1 that one is. The path cleared next is the last
    // pond's, so the check has to reach the end of the layout.
    EXPECT_EQ(Icommand6OK(f.m), 0);
    f.m.PondFilePath(2, 2).clear();
    EXPECT_EQ(Icommand6OK(f.m), 1);

    f.m.OutletRtShape(1, 1, 1, 1) = kOutletCircOrifice;
    f.m.OutletBL(1, 1, 1, 1) = 0.6f;
    // The square with the area of the 0.6 m circle: π × 0.3² = 0.2827 m², whose root is 0.532 m.
    // The text takes the diameter from the entered values and the square's sides from the routing
    // copy.
    f.m.OutletRtBL(1, 1, 1, 1) = f.m.OutletRtDL(1, 1, 1, 1) = 0.532f;
    f.m.CircularOrificeCalc = kCircularAsCircle;
    EXPECT_EQ(EnteredOrificeText(f.m), "φ0.600(m)");
    f.m.CircularOrificeCalc = kCircularAsSquare;
    EXPECT_EQ(EnteredOrificeText(f.m), "φ0.600(m)(0.532×0.532)");
    f.m.OutletRtShape(1, 1, 1, 1) = kOutletPump;
    EXPECT_EQ(EnteredOrificeText(f.m), std::nullopt);
}

}  // namespace
}  // namespace kelvo::gui
