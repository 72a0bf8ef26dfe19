// The river conditions screen's controller: the first showing's defaults and frames, the choices
// and what they show, the basin totals after every kind of change, the checks of "次画面" with
// their messages and focus, what "次画面" clears in each state, the leaving guard of a formula of
// the river's own, the resampling of an entered series on leaving, and the routes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/model/rivertables.h"
#include "core/seams/filechooser.h"
#include "input/river/kadojoken.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

using Kind = ScriptedPrompt::Kind;

struct Screen {
    explicit Screen(bool withFormulaScreen = false)
    {
        fixture::OneStageOfPonds(m, 1);
        m.ProductMode = kProductNetwork;
        m.JobKind = kJobPondChain;
        m.RiverConditions = kRiverConditionsOn;
        m.RiverHeadFormula = 2;
        m.DeltaT = 10;
        m.CalcCutoffCode = 1;
        m.RainHours(1, 1) = 24;
        m.OutletFacilityCount(1, 1) = 2;
        m.SectionCaseCount(1, 1) = 1;
        m.OutletShape(1, 1, 1, 1) = 1;  // a rectangular orifice
        m.OutletShape(1, 1, 2, 1) = 4;  // a pump
        if (withFormulaScreen) hooks.formulaInput = [this] { ++formulaShown; };
    }
    Model m;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    int formulaShown = 0;
    RiverConditionsHooks hooks;
    std::optional<RiverConditionsInput> c;

    RiverConditionsInput& open()
    {
        c.emplace(m, prompt, files, hooks);
        c->load();
        return *c;
    }
    std::vector<std::string> messages() const { return prompt.texts(Kind::Message); }
    std::string lastMessage() const
    {
        const auto t = messages();
        return t.empty() ? std::string() : t.back();
    }
    // A computed river level with a complete basin and single section.
    void computed()
    {
        m.RiverLevelInfluence(1, 1) = 1;
        m.RiverLevelMethod(1, 1) = kRiverLevelComputed;
        m.RiverRainSame(1, 1) = kRiverRainSameAsPond;
        m.RiverBasinArea(1, 1, 1) = 10;
        m.RiverBasinCoef(1, 1, 1) = 0.5f;
        m.RiverBasinCount(1, 1) = 1;
        m.RiverBasinAreaTotal(1, 1) = 10;
        m.RiverBasinCoefMean(1, 1) = 0.5f;
        m.RiverArrivalTime(1, 1) = 30;
        m.RiverBedLevel(1, 1) = 5;
        m.ChannelSectionShape(1, 1, 1, 1) = kSectionShapeSingle;
        m.ChannelSectionB(1, 1, 1, 1) = 10;
        m.ChannelSectionHL(1, 1, 1, 1) = 3;
        m.ChannelSectionHR(1, 1, 1, 1) = 3;
        m.ChannelSectionDL(1, 1, 1, 1) = 0.5f;
        m.ChannelSectionDR(1, 1, 1, 1) = 0.5f;
        m.ChannelSectionSlope(1, 1, 1, 1) = 1000;
        m.ChannelSectionRoughness(1, 1, 1, 1) = 0.03f;
    }
};

TEST(RiverConditionsScreen, AFirstShowingOpensWithNoInfluenceAndItsDefaultsThenNextClearsAgain)
{
    Screen s;
    RiverConditionsInput& c = s.open();
    const ScreenState& st = c.state();
    EXPECT_TRUE(st.checked("Option4"));
    for (const char* hidden : {"Label10", "Frame7", "Frame1", "Frame5", "Frame8", "Command2"})
        EXPECT_FALSE(st.shown(hidden)) << hidden;
    EXPECT_EQ(s.m.ChannelSectionShape(1, 1, 1, 1), kSectionShapeSingle);
    EXPECT_FLOAT_EQ(s.m.ChannelSectionRoughness(1, 1, 1, 1), 0.03f);
    EXPECT_EQ(s.m.RiverBasinCount(1, 1), 1);
    EXPECT_EQ(s.m.RiverLevelInfluence(1, 1), kRiverInfluenceOff);
    EXPECT_EQ(s.m.RiverArrivalTime(1, 1), 10.0f);
    EXPECT_EQ(st.text("Label6"), "10.0の倍数");

    EXPECT_EQ(c.next(), Route::next(kSaveStepScreen));
    EXPECT_EQ(s.m.ChannelSectionShape(1, 1, 1, 1), 0);
    EXPECT_EQ(s.m.RiverArrivalTime(1, 1), 0.0f);
    EXPECT_EQ(s.m.RiverBasinCount(1, 1), 0);
    // the conduit defaults of the orifice, none for the pump
    EXPECT_EQ(s.m.OutletOrificeLen(1, 1, 1, 1), 5.0);
    EXPECT_FLOAT_EQ(s.m.OutletEntryLoss(1, 1, 1, 1), 0.5f);
    EXPECT_FLOAT_EQ(s.m.OutletRoughness(1, 1, 1, 1), 0.025f);
    EXPECT_EQ(s.m.OutletOrificeLen(1, 1, 2, 1), 0.0);
}

TEST(RiverConditionsScreen, EachChoiceShowsItsFramesAndAChoiceMadeAgainShowsThemAgain)
{
    Screen s;
    RiverConditionsInput& c = s.open();
    c.influence(kRiverInfluenceOn);
    const ScreenState& st = c.state();
    EXPECT_TRUE(st.checked("Option5"));
    EXPECT_TRUE(st.shown("Frame1") && st.shown("Frame5") && st.shown("Frame4"));
    EXPECT_FALSE(st.shown("Frame8") || st.shown("Frame3") || st.shown("Frame11"));
    EXPECT_EQ(s.m.RiverRainSame(1, 1), kRiverRainSameAsPond);
    EXPECT_FALSE(st.shown("Command3"));
    EXPECT_EQ(st.place("Frame5")->height, kRiverChannelHeightSingle);

    c.shape(kSectionShapeCompound);
    EXPECT_TRUE(st.shown("Frame3") && !st.shown("Frame4"));
    EXPECT_EQ(st.place("Frame5")->height, kRiverChannelHeightCompound);
    c.shape(kSectionShapeCoordinates);
    EXPECT_TRUE(st.shown("Frame11") && !c.points().drawingShown());
    EXPECT_EQ(st.place("Frame5")->height, kRiverChannelHeightCoordinates);
    EXPECT_EQ(s.m.ChannelSectionShape(1, 1, 1, 1), kSectionShapeCoordinates);

    c.rainFormula(kRiverRainOwnFormula);
    EXPECT_TRUE(st.shown("Command3"));
    EXPECT_EQ(s.m.RiverRainSame(1, 1), kRiverRainOwn);

    c.method(kRiverMethodEntered);
    EXPECT_TRUE(st.shown("Frame8"));
    EXPECT_FALSE(st.shown("Frame1") || st.shown("Frame5"));
    EXPECT_EQ(s.m.RiverRainSame(1, 1), 0.0f);
    EXPECT_EQ(s.m.RiverLevelPitch(1, 1), 10.0f);  // the calculation pitch
    EXPECT_EQ(c.levels().rows(), 5 * 1 * 24 * 60 / 10 + 1);

    // "無" hides every frame; "有" again shows those of the choice still made inside them
    c.influence(kRiverInfluenceOff);
    EXPECT_FALSE(st.shown("Frame8") || st.shown("Frame7"));
    EXPECT_EQ(s.m.RiverLevelMethod(1, 1), 0.0f);
    c.influence(kRiverInfluenceOn);
    EXPECT_TRUE(st.shown("Frame1") && st.shown("Frame5"));  // the method became "計算" again

    // the mouse sends the focus on
    c.influenceMouseUp(kRiverInfluenceOff);
    EXPECT_EQ(c.takeFocus(), "Command21");
    c.shapeMouseUp(kSectionShapeCompound);
    EXPECT_EQ(c.takeFocus(), "Text4");
    c.rainFormulaMouseUp(kRiverRainOwnFormula);
    EXPECT_EQ(c.takeFocus(), "Command3");
}

TEST(RiverConditionsScreen, UnderTheMieStandardTheOwnFormulaCannotBeChosen)
{
    Screen s;
    s.computed();
    s.m.MieRainPattern = 1;
    s.m.RiverRainSame(1, 1) = kRiverRainOwn;
    RiverConditionsInput& c = s.open();
    EXPECT_FALSE(c.state().enabled("Option8"));
    EXPECT_TRUE(c.state().checked("Option7"));
    EXPECT_EQ(s.m.RiverRainSame(1, 1), kRiverRainSameAsPond);
}

TEST(RiverConditionsScreen, TheBasinTotalsFollowEveryStoreCutAndPaste)
{
    Screen s;
    s.computed();
    RiverConditionsInput& c = s.open();
    EXPECT_EQ(c.storeBasin(1, 1, "10"), "        10.000");
    c.storeBasin(2, 1, "20");
    c.storeBasin(2, 2, "0.9");
    EXPECT_EQ(s.m.RiverBasinCount(1, 1), 2);
    EXPECT_FLOAT_EQ(s.m.RiverBasinAreaTotal(1, 1), 30.0f);
    EXPECT_FLOAT_EQ(s.m.RiverBasinCoefMean(1, 1), 0.767f);
    EXPECT_EQ(c.areaTotalText(), "        30.000");
    EXPECT_EQ(c.coefMeanText(), "         0.767");

    // two rows pasted below: the count ends at the empty rows 3 and 4 until they are filled
    c.pasteBasin(5, 1, "5");
    c.pasteBasin(5, 2, "0.5");
    c.basinChanged();
    EXPECT_EQ(s.m.RiverBasinCount(1, 1), 2);
    c.pasteBasin(3, 1, "10");
    c.pasteBasin(3, 2, "0.5");
    c.pasteBasin(4, 1, "10");
    c.pasteBasin(4, 2, "0.5");
    c.basinChanged();
    EXPECT_EQ(s.m.RiverBasinCount(1, 1), 5);
    EXPECT_FLOAT_EQ(s.m.RiverBasinAreaTotal(1, 1), 55.0f);

    // a cut of one column clears that value alone; the row no longer counts
    c.clearBasin(2, 2);
    c.basinChanged();
    EXPECT_EQ(s.m.RiverBasinArea(1, 1, 2), 20.0);
    EXPECT_EQ(s.m.RiverBasinCount(1, 1), 1);
    EXPECT_EQ(c.basinText(2, 1), "        20.000");
    EXPECT_EQ(c.basinText(2, 2), "");

    // Enter moves through the grid and wraps at row 10
    EXPECT_EQ(RiverConditionsInput::basinEnterMove(3, 1), std::make_pair(3, 2));
    EXPECT_EQ(RiverConditionsInput::basinEnterMove(3, 2), std::make_pair(4, 1));
    EXPECT_EQ(RiverConditionsInput::basinEnterMove(10, 2), std::make_pair(1, 1));
    // a coefficient above 1 is refused as the pond check refuses it
    EXPECT_TRUE(CheckGridCell(c.basinRule(1, 2), "1.5").refusal.has_value());
    EXPECT_FALSE(CheckGridCell(c.basinRule(1, 2), "0.5").refusal.has_value());
}

TEST(RiverConditionsScreen, NextChecksTheComputedLevelInOrder)
{
    struct Case {
        const char* what;
        void (*change)(Model&);
        std::string message;
        std::string focus;
    };
    const std::vector<Case> cases = {
        {"no basin", [](Model& m) { m.RiverBasinCoef(1, 1, 1) = 0; }, "CAr､frが、未入力", "fa"},
        {"Tr 0", [](Model& m) { m.RiverArrivalTime(1, 1) = 0; }, "Trは、０より大きい整数値を入力のこと", "Text3"},
        {"Tr 15", [](Model& m) { m.RiverArrivalTime(1, 1) = 15; }, kRiverArrivalPitchMessage, "Text3"},
        {"Tr 5", [](Model& m) { m.RiverArrivalTime(1, 1) = 5; }, kRiverArrivalPitchMessage, "Text3"},
        {"single roughness", [](Model& m) { m.ChannelSectionRoughness(1, 1, 1, 1) = 0; },
         "粗度係数は\r\n0より大きい数値を入力のこと", ""},
        {"single B", [](Model& m) { m.ChannelSectionB(1, 1, 1, 1) = 0; }, "Ｂは､0より大きい数値を入力のこと", ""},
        {"single DL 0 passes, a huge B does not", [](Model& m) {
             m.ChannelSectionDL(1, 1, 1, 1) = 0;
             m.ChannelSectionB(1, 1, 1, 1) = 1e9f;
         },
         "Ｂは､0より大きい数値を入力のこと", ""},
        {"compound DL 0", [](Model& m) {
             m.ChannelSectionShape(1, 1, 1, 1) = kSectionShapeCompound;
             for (auto* t : {&m.ChannelSectionHUL, &m.ChannelSectionHUR, &m.ChannelSectionBL, &m.ChannelSectionBR,
                             &m.ChannelSectionUL, &m.ChannelSectionUR})
                 (*t)(1, 1, 1, 1) = 1;
             m.ChannelSectionDL(1, 1, 1, 1) = 0;
         },
         "ＤＬは､0より大きい数値を入力のこと", ""},
        {"compound roughness", [](Model& m) {
             m.ChannelSectionShape(1, 1, 1, 1) = kSectionShapeCompound;
             for (auto* t : {&m.ChannelSectionHUL, &m.ChannelSectionHUR, &m.ChannelSectionBL, &m.ChannelSectionBR,
                             &m.ChannelSectionUL, &m.ChannelSectionUR})
                 (*t)(1, 1, 1, 1) = 1;
             m.ChannelSectionRoughness(1, 1, 1, 1) = 0;
         },
         "粗度係数は､0より大きい数値を入力のこと", ""},
        {"coordinates: two points", [](Model& m) {
             m.ChannelSectionShape(1, 1, 1, 1) = kSectionShapeCoordinates;
             m.ChannelSectionX.growLast(50);
             m.ChannelSectionY.growLast(50);
             m.ChannelSectionX(1, 1, 1, 1, 2) = 5;
             m.ChannelSectionY(1, 1, 1, 1, 1) = 10;
         },
         "河川の断面形状なしていません\r\n必要な座標を入力のこと", "fc"},
    };
    for (const Case& k : cases) {
        Screen s;
        s.computed();
        RiverConditionsInput& c = s.open();
        k.change(s.m);  // after the load, whose defaults would fill a Tr or roughness of 0
        (void)c.takeFocus();
        EXPECT_FALSE(c.next().has_value()) << k.what;
        EXPECT_EQ(s.lastMessage(), k.message) << k.what;
        EXPECT_EQ(s.prompt.texts(Kind::Beep).size(), 1u) << k.what;
        EXPECT_EQ(c.takeFocus(), k.focus) << k.what;
    }
    // Tr 20 at a pitch of 10 passes, and so does any Tr above 0 without a pitch
    for (const float deltaT : {10.0f, 0.0f}) {
        Screen s;
        s.computed();
        s.m.DeltaT = deltaT;
        s.m.RiverArrivalTime(1, 1) = deltaT == 0 ? 7.0f : 20.0f;
        EXPECT_EQ(s.open().next(), Route::next(kSaveStepScreen)) << deltaT;
        EXPECT_TRUE(s.messages().empty()) << deltaT;
    }
}

TEST(RiverConditionsScreen, NextClearsWhatTheChosenStateDoesNotUse)
{
    Screen s;
    s.computed();
    s.m.RiverBasinArea(1, 1, 3) = 7;  // after an empty row 2: not counted, cleared
    s.m.RiverLevelCount(1, 1) = 4;
    s.m.RiverHyetoShape(1, 1) = 2;  // the river's own rainfall, not used with "同じ"
    RiverConditionsInput& c = s.open();
    ASSERT_EQ(c.next(), Route::next(kSaveStepScreen));
    EXPECT_EQ(s.m.RiverBasinArea(1, 1, 3), 0.0);
    EXPECT_EQ(s.m.RiverLevelCount(1, 1), 0.0f);
    EXPECT_EQ(s.m.RiverHyetoShape(1, 1), 0);
    EXPECT_EQ(s.m.ChannelSectionB(1, 1, 1, 1), 10.0f);  // the section stays

    // the sluice-gate formula goes on to the outlets under the river level, outlets untouched
    Screen g;
    g.computed();
    g.m.RiverHeadFormula = kRiverHeadSluiceGate;
    EXPECT_EQ(g.open().next(), Route::next(kRiverOutletSheetScreen));
    EXPECT_EQ(g.m.OutletOrificeLen(1, 1, 1, 1), 0.0);

    // outside the pond chain nothing further is shown
    Screen o;
    o.computed();
    o.m.JobKind = 0;
    EXPECT_EQ(o.open().next(), Route::done());
}

TEST(RiverConditionsScreen, AnEnteredSeriesNeedsALevelAndIsResampledOnEveryWayOut)
{
    Screen s;
    s.m.RiverLevelInfluence(1, 1) = 1;
    s.m.RiverLevelMethod(1, 1) = kRiverLevelEntered;
    s.m.RiverBasinArea(1, 1, 1) = 10;
    RiverConditionsInput& c = s.open();
    EXPECT_FALSE(c.next().has_value());
    EXPECT_EQ(s.lastMessage(), kRiverLevelsMissing);
    EXPECT_EQ(c.takeFocus(), "fb");
    EXPECT_EQ(s.m.RiverBasinArea(1, 1, 1), 10.0);  // nothing cleared by the refusal

    c.levels().storeCell(1, "2.5");
    c.levels().storeCell(3, "3.5");
    EXPECT_EQ(c.next(), Route::next(kSaveStepScreen));
    EXPECT_EQ(s.m.RiverLevelCount(1, 1), 3.0f);
    EXPECT_EQ(s.m.RiverBasinArea(1, 1, 1), 0.0);  // the basin does not belong to an entered series
    EXPECT_EQ(s.m.RiverLevelSteps(1, 1), 3.0f);
    EXPECT_DOUBLE_EQ(s.m.RiverLevelAtStep(1, 1, 2), 0.0);  // between 2.5 and the 0 of row 2
    EXPECT_DOUBLE_EQ(s.m.RiverLevelAtStep(1, 1, 3), 3.5);

    // "前画面" and the close box resample as well; a computed level is not resampled
    for (const bool entered : {true, false}) {
        for (const bool closeBox : {false, true}) {
            Screen b;
            b.m.RiverLevelInfluence(1, 1) = 1;
            b.m.RiverLevelMethod(1, 1) = entered ? kRiverLevelEntered : kRiverLevelComputed;
            b.m.RiverLevelPitch(1, 1) = 10;
            b.m.RiverLevelCount(1, 1) = 2;
            b.m.RiverLevels.growLast(2);
            b.m.RiverLevels(1, 1, 1) = 1;
            b.m.RiverLevels(1, 1, 2) = 2;
            RiverConditionsInput& d = b.open();
            if (closeBox) d.closed();
            else EXPECT_EQ(d.back(), Route::back(kLevelTableScreen));
            EXPECT_EQ(b.m.RiverLevelSteps(1, 1), entered ? 2.0f : 0.0f) << entered << closeBox;
        }
    }
}

TEST(RiverConditionsScreen, AnOwnFormulaChosenHoldsEveryWayOutUntilItIsEntered)
{
    Screen s(true);
    s.computed();
    s.m.RiverRainSame(1, 1) = kRiverRainOwn;
    RiverConditionsInput& c = s.open();
    EXPECT_FALSE(c.next().has_value());
    EXPECT_FALSE(c.back().has_value());
    EXPECT_FALSE(c.first().has_value());
    EXPECT_FALSE(c.menu().has_value());
    EXPECT_EQ(s.messages(), std::vector<std::string>(4, kRiverFormulaGuard));
    EXPECT_TRUE(s.prompt.texts(Kind::Beep).empty());
    c.formulaInput();
    EXPECT_EQ(s.formulaShown, 1);
    EXPECT_EQ(c.back(), Route::back(kLevelTableScreen));

    // while the river's rainfall screen is not there, the button says so and holds nothing back
    Screen n;
    n.computed();
    n.m.RiverRainSame(1, 1) = kRiverRainOwn;
    RiverConditionsInput& d = n.open();
    d.formulaInput();
    EXPECT_EQ(n.lastMessage(), kScreenNotAvailableMessage);
    EXPECT_EQ(d.menu(), Route::to(kPondMenuScreen));
}

}  // namespace
}  // namespace kelvo::gui
