// The ponding-time screen's controller: the load (inputs from the current pond, defaults, the
// buttons by JobKind and KanbenFromHfv), the fields that store before they check, the
// calculation's result, and the ways out with "戻る"'s checks and its recalculation of a stale time.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "tools/kanben/ghaisui.h"

namespace kelvo::gui {
namespace {

// Drives the ponding-time controller without a window: each test builds a model, a scripted prompt
// and a controller on both, then reads the outcome from the model, the label texts and the
// recorded prompt events. Inputs go either straight into the model, which leaves no edit mark, or
// through a field's cell, which sets the mark when the value changes. ToolEditedSinceResult
// carries that mark to the ways out, which calculate again when it is set. Keep m and prompt
// declared before screen: members are constructed in that order, and screen is built on the other
// two.
struct GhaisuiScreen {
    Model m;
    ScriptedPrompt prompt;
    Ghaisui screen{m, prompt};

    // Bypasses the field rows, so neither their checks nor the edit mark of a cell comes into
    // play. DrainH1(1) is an input; DrainH1(2) is where the calculated minutes appear, so it is
    // not touched here.
    void inputs(float area, float c, float a, float h1, float h2)
    {
        m.DrainArea = area;
        m.DrainCoefC = c;
        m.DrainOrificeArea = a;
        m.DrainH1(1) = h1;
        m.DrainH2 = h2;
    }
    std::vector<std::string> messages() const { return prompt.texts(ScriptedPrompt::Kind::Message); }
    int beeps() const { return static_cast<int>(prompt.texts(ScriptedPrompt::Kind::Beep).size()); }
};

// A missing row throws with its name, so a renamed control ends the test readably instead of
// through a null pointer. Callers keep the FieldRows in a local variable while they use the
// returned reference.
const FieldRow& Field(const FieldRows& rows, const char* name)
{
    const FieldRow* row = FindField(rows, name);
    if (!row) throw std::logic_error(name);
    return *row;
}

TEST(GhaisuiScreen, OpensWithTheDefaultsAndTheButtonsOfItsStart)
{
    struct Case {
        int16_t jobKind, fromHfv;
        bool first;
        const char* command4;
    };
    const Case cases[] = {
        {0, 0, true, "ﾒﾆｭｰ"},
        {kJobKanbenTool, 0, false, "Cancel"},
        {0, kReturnFromRoughVolume, false, "Cancel"},
    };
    for (const Case& c : cases) {
        GhaisuiScreen s;
        s.m.JobKind = c.jobKind;
        s.m.KanbenFromHfv = c.fromHfv;
        if (c.fromHfv == kReturnFromRoughVolume) {  // a pond without levels: its inputs stay
            s.m.StageCount = 1;
            s.m.MaxPondsPerStage = 1;
            ModelAllocReset(s.m);
            s.m.CurStage = s.m.CurPond = 1;
        }
        s.screen.load();
        EXPECT_EQ(s.m.DrainCoefC, 0.6f);
        EXPECT_EQ(s.m.DrainArea, 0.0001f);
        EXPECT_EQ(s.m.ToolEditedSinceResult, 0) << "showing the defaults is no edit";
        const ScreenState& st = s.screen.state();
        EXPECT_EQ(st.shown("Command1"), c.first);
        EXPECT_TRUE(st.shown("Command4"));
        EXPECT_EQ(st.text("Command4"), c.command4);
        EXPECT_EQ(st.text("Label47"), "");
        EXPECT_EQ(s.screen.menu(), c.first ? Route::menu() : Route::back(kKanbenInputScreen));
        EXPECT_EQ(s.screen.first(), Route::first(kFileDialogScreen));
    }
}

TEST(GhaisuiScreen, AStartFromTheLevelTableTakesThePondsStorage)
{
    GhaisuiScreen s;
    // The counts go in before ModelAllocReset and the outlet values after it; keep that order when
    // adding ponds or outlets.
    s.m.StageCount = 1;
    s.m.MaxPondsPerStage = 1;
    ModelAllocReset(s.m);
    s.m.CurStage = s.m.CurPond = 1;
    s.m.KanbenFromHfv = kReturnFromRoughVolume;
    s.m.RoughVolume = 901;
    s.m.OutletSill(1, 1, 1) = 1;
    s.m.OutletSill(1, 1, 11) = 3.5;
    s.m.OutletBL(1, 1, 1, 1) = 0.3f;
    s.m.OutletDL(1, 1, 1, 1) = 0.2f;
    s.screen.load();
    // The height is 3.5 − 1 = 2.5, so the area is 901 / 2.5 = 360.4, stored without its fraction.
    // The orifice is 0.3 × 0.2 = 0.06, and H1 is measured to its middle: 2.5 − 0.2 / 2 = 2.4.
    EXPECT_EQ(s.m.DrainArea, 360.0f);
    EXPECT_EQ(s.m.DrainOrificeArea, 0.06f);
    EXPECT_EQ(s.m.DrainH1(1), 2.4f);
}

TEST(GhaisuiScreen, FieldsKeepARefusedValueAndSayWhy)
{
    struct Case {
        const char* field;
        float* value;
        const std::string& message;
        const char* next;
        bool leavingChecks;
    };
    GhaisuiScreen s;
    s.screen.load();
    KanbenTool& t = s.m;
    // The pointers reach into s.m, so a case reads the stored value from the model itself and not
    // back through the cell. Text1 is the one row that says nothing on leaving.
    const Case cases[] = {
        {"Text1", &t.DrainArea, kDrainAreaMessage, "Text2", false},
        {"Text2", &t.DrainCoefC, kDrainCoefMessage, "Text3", true},
        {"Text3", &t.DrainOrificeArea, kDrainOrificeMessage, "Text4", true},
        {"Text4", &t.DrainH1(1), kDrainH1Message, "Text5", true},
        {"Text5", &t.DrainH2, kDrainH2Message, "Command20", true},
    };
    FieldRows rows = s.screen.fields();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const FieldRow& row = Field(rows, c.field);
        EXPECT_EQ(row.rule.refusal(0, NumericRule::Occasion::Enter), std::nullopt) << "stored first, checked after";
        row.cell.set(0);
        s.prompt.events.clear();
        EXPECT_EQ(row.entered(), "") << "Enter with 0 keeps the focus";
        EXPECT_EQ(s.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(s.beeps(), 1);
        EXPECT_EQ(*c.value, 0.0f) << "the refused value stays stored";
        s.prompt.events.clear();
        // A row may come without a leaving handler, so it is tested before the call; Text1 must
        // then show no message.
        if (row.left) row.left();
        EXPECT_EQ(s.messages().size(), c.leavingChecks ? 1u : 0u);
        // 1.5 is acceptable to all five fields, C included, so the same value serves to release
        // the focus in each case.
        row.cell.set(1.5);
        EXPECT_EQ(row.entered(), c.next);
    }
}

TEST(GhaisuiScreen, LeavingH2CalculatesAndShowsTheTime)
{
    GhaisuiScreen s;
    s.screen.load();
    s.inputs(1000, 0.6f, 0.1f, 2, 0);
    FieldRows rows = s.screen.fields();
    Field(rows, "Text5").cell.set(0.5);
    Field(rows, "Text5").left();
    // Agrees with 2A(√H1 − √H2) / (C·a·√(2g)) / 60 for g = 9.8: 2000 × 0.7071 / (0.06 × 4.427) =
    // 5324 s, or 88.73 min, rounded to two decimals.
    EXPECT_EQ(s.m.DrainH1(2), 88.73f);
    EXPECT_EQ(s.screen.state().text("Label47"), "  88.73");
    EXPECT_EQ(s.m.ToolEditedSinceResult, 0);
    EXPECT_TRUE(s.messages().empty());
}

TEST(GhaisuiScreen, TheCalculationRefusesMissingData)
{
    GhaisuiScreen s;
    s.screen.load();
    // H1 = 0 alone counts as missing data. The refusal leaves both the label and DrainH1(2) empty,
    // so no partial result can be carried on.
    s.inputs(1000, 0.6f, 0.1f, 0, 0.5f);
    s.screen.calculate();
    EXPECT_EQ(s.messages(), std::vector<std::string>{kDrainMissingMessage});
    EXPECT_EQ(s.beeps(), 1);
    EXPECT_EQ(s.screen.state().text("Label47"), "");
    EXPECT_EQ(s.m.DrainH1(2), 0.0f);
}

TEST(GhaisuiScreen, BackChecksTheInputsInOrderThenCalculatesAStaleTime)
{
    struct Case {
        float area, c, a, h1, h2;
        const std::string* message;
    };
    // Each row repairs the input the row before was refused for. Later inputs are still bad in the
    // first four rows, yet one message is expected, so the check must stop at the first failure.
    const Case cases[] = {
        {0, 0, 0, 0, 0, &kDrainAreaMessage},
        {1000, 0, 0, 0, 0, &kDrainCoefMessage},
        {1000, 0.6f, 0, 0, 0, &kDrainOrificeMessage},
        {1000, 0.6f, 0.1f, -1, 0, &kDrainH1Message},
        {1000, 0.6f, 0.1f, 2, 0, &kDrainH2Message},
        {1000, 0.6f, 0.1f, 2, 0.5f, nullptr},
    };
    for (const Case& c : cases) {
        GhaisuiScreen s;
        s.screen.load();
        s.inputs(c.area, c.c, c.a, c.h1, c.h2);
        const std::optional<Route> left = s.screen.back();
        if (c.message) {
            EXPECT_EQ(left, std::nullopt);
            EXPECT_EQ(s.messages(), std::vector<std::string>{*c.message});
            continue;
        }
        EXPECT_EQ(left, Route::back(kKanbenInputScreen));
        // inputs() set no edit mark, so back() must also notice that no result exists yet, not
        // only that a field was edited.
        EXPECT_EQ(s.m.DrainH1(2), 88.73f) << "calculated: nothing ran since the load";
    }
}

TEST(GhaisuiScreen, AnInputEditedAfterTheCalculationMakesBackCalculateAgain)
{
    GhaisuiScreen s;
    s.screen.load();
    s.inputs(1000, 0.6f, 0.1f, 2, 0.5f);
    s.screen.calculate();
    ASSERT_EQ(s.m.ToolEditedSinceResult, 0);
    FieldRows rows = s.screen.fields();
    Field(rows, "Text1").cell.set(1000);  // the same value: still fresh
    EXPECT_EQ(s.m.ToolEditedSinceResult, 0);
    Field(rows, "Text1").cell.set(2000);
    EXPECT_EQ(s.m.ToolEditedSinceResult, 1);
    EXPECT_EQ(s.screen.back(), Route::back(kKanbenInputScreen));
    // The doubling happens before the rounding: 2 × 88.733 = 177.47, whereas doubling the rounded
    // 88.73 would give 177.46.
    EXPECT_EQ(s.m.DrainH1(2), 177.47f) << "twice the area, twice the time";
}

// The ponding time stands through a visit; "当初" and "ﾒﾆｭｰ" after an edit calculate first, and a
// refused calculation (told) withdraws it.
TEST(GhaisuiScreen, TheTimeStandsThroughAVisitAndTheWaysOutFollowAnEdit)
{
    struct Case {
        const char* what;
        bool menu;      // "ﾒﾆｭｰ", else "当初"
        // Zero is a real edit here, the one that gets refused, so "no edit" needs a negative
        // number.
        float area;     // stored on the second visit; < 0: no edit
        float minutes;  // DrainH1(2) afterwards
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"visit, ﾒﾆｭｰ", true, -1, 88.73f, {}},
        {"visit, 当初", false, -1, 88.73f, {}},
        {"area doubled, ﾒﾆｭｰ", true, 2000, 177.47f, {}},
        {"area doubled, 当初", false, 2000, 177.47f, {}},
        {"area 0, ﾒﾆｭｰ", true, 0, 0.0f, {kDrainMissingMessage}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GhaisuiScreen s;
        s.screen.load();
        s.inputs(1000, 0.6f, 0.1f, 2, 0.5f);
        ASSERT_TRUE(s.screen.calculate());
        s.screen.menu();

        // A second controller on the same model has its own screen state, so the label it shows
        // after load can only come from what the model kept.
        Ghaisui again{s.m, s.prompt};
        again.load();
        EXPECT_EQ(again.state().text("Label47"), "  88.73");
        if (c.area >= 0) {
            FieldRows rows = again.fields();
            Field(rows, "Text1").cell.set(c.area);
        }
        if (c.menu) again.menu();
        else again.first();
        EXPECT_EQ(s.m.DrainH1(2), c.minutes);
        EXPECT_EQ(s.messages(), c.messages);
        // The mark is cleared even when the calculation was refused: the old time is gone by then,
        // so nothing stale is left to recalculate.
        EXPECT_EQ(s.m.ToolEditedSinceResult, 0);
    }
}

}  // namespace
}  // namespace kelvo::gui
