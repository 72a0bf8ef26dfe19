// The infiltration test kind screen without widgets: its first use, the captions and ways back by
// the context it was opened in, the a15 box and the refusal of "次画面" without a typed a15.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/model/model.h"
#include "core/model/runvalues.h"
#include "core/seams/prompt.h"
#include "tools/sinto/sintocalc.h"
#include "tools/sinto/ssintoshurui.h"

namespace kelvo::gui {
namespace {

// Member order matters: choice is built on m and prompt, so both are declared before it and
// outlive it. Tests change x.m after construction and the controller sees it, because it works on
// this very model and not on a copy.
struct KindFixture {
    Model m;
    ScriptedPrompt prompt;
    SintoKindChoice choice{m, prompt};
};

TEST(SintoKindChoice, FirstUseChoosesTheCylinderTestAndComputedA15AndGoesToTheEvaluation)
{
    KindFixture x;
    // With ReturnContext left at its default, this job kind selects the tools menu's context;
    // load() reads it, so it is set first.
    x.m.JobKind = kJobSintoTool;
    x.choice.load();
    EXPECT_EQ(x.m.InfilTestKind, kSintoTestCylinder);
    EXPECT_EQ(x.m.A15Mode, kSintoA15FromTests);
    EXPECT_TRUE(x.choice.state().checked("Option1"));
    EXPECT_TRUE(x.choice.state().checked("Option3"));
    EXPECT_FALSE(x.choice.state().shown("Label1"));
    EXPECT_FALSE(x.choice.state().shown("Text1"));
    // The route depends on the a15 mode: computed from tests leads to the evaluation screen, while
    // a typed a15 skips it for the design screen.
    EXPECT_EQ(x.choice.next(), Route::next(kSintoEvalScreen));
    EXPECT_EQ(x.choice.nextTarget(), RouteTarget(kSintoEvalScreen));
    EXPECT_TRUE(x.prompt.events.empty());
}

TEST(SintoKindChoice, CaptionsAndTheWayBackFollowTheContext)
{
    struct Case {
        const char* what;
        int16_t returnContext, jobKind, guideline;
        const char* caption;
        const char* backCaption;
        bool menuShown;
        Route back;
        int16_t contextAfter;
    };
    // The first and fourth rows share job kind and guideline and differ only in ReturnContext, so
    // the sheet's context takes precedence over the job kind. The guideline matters only for which
    // sheet is returned to: 1 gives the simple one, 2 the guideline one.
    const Case cases[] = {
        {"simple sheet", kReturnFromInfilTool, kJobPondChain, 1, "設計浸透量の計算", "戻る", false, Route::to(kOutletSheetScreen), 0},
        {"guideline sheet", kReturnFromInfilTool, kJobPondChain, 2, "設計浸透量の計算", "戻る", false,
         Route::to(kOutletInfilSheetScreen), 0},
        {"tools menu", 0, kJobSintoTool, 1, "設計浸透量", "戻る", true, Route::menu(), 0},
        {"pond chain's start screen", 0, kJobPondChain, 1, "設計浸透量", "前画面", true, Route::back(kZInputScreen), 0},
        {"start screen", 0, 0, 1, "設計浸透量", "前画面", true, Route::back(kFileDialogScreen), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KindFixture x;
        x.m.ReturnContext = c.returnContext;
        x.m.JobKind = c.jobKind;
        x.m.GuidelineInfiltration = c.guideline;
        // SkipToolPrint starts at 1 and NavBackFlag at 0, so that a write of the opposite value by
        // load() or back() shows in the checks below.
        x.m.SkipToolPrint = 1;
        x.m.NavBackFlag = 0;
        x.choice.load();
        EXPECT_EQ(x.choice.caption(), c.caption);
        EXPECT_EQ(x.choice.state().text("Command20"), c.backCaption);
        EXPECT_EQ(x.choice.state().shown("Command4"), c.menuShown);
        // A menu route names no screen, so its expected target is the empty RouteTarget; the other
        // rows compare the screen of their route. The target is asked before back(), which clears
        // ReturnContext.
        EXPECT_EQ(x.choice.backTarget(), c.back.kind == RouteKind::Menu ? RouteTarget() : RouteTarget(c.back.screen));
        EXPECT_EQ(x.choice.back(), c.back);
        // back to a sheet without a calculation: the sheet is handed no design infiltration amount
        EXPECT_EQ(x.m.ReturnContext, c.contextAfter);
        EXPECT_EQ(x.m.SkipToolPrint, 1);
        EXPECT_EQ(x.m.NavBackFlag, 0);
    }
}

TEST(SintoKindChoice, TypedA15IsShownAndRefusedByNextUnlessAboveZero)
{
    KindFixture x;
    x.m.JobKind = kJobSintoTool;
    x.m.A15Mode = kSintoA15Typed;
    x.choice.load();
    EXPECT_TRUE(x.choice.state().shown("Label1"));
    EXPECT_TRUE(x.choice.state().shown("Text1"));
    EXPECT_TRUE(x.choice.state().checked("Option4"));

    // SintoA15 was never set and is still 0. The refusal has four parts: no route, one message,
    // one beep and a focus request for the box.
    EXPECT_EQ(x.choice.next(), std::nullopt);
    EXPECT_EQ(x.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"a15は\r\n０より大きいこと"});
    EXPECT_EQ(x.prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
    EXPECT_EQ(x.choice.takeFocus(), "Text1");
    // Taking the focus request also clears it, so a second call gets an empty name.
    EXPECT_EQ(x.choice.takeFocus(), "");

    // Set in the model directly, without another load(): next() judges the value standing there
    // when it is called.
    x.m.SintoA15 = 0.25f;
    EXPECT_EQ(x.choice.next(), Route::next(kInfiltrationScreen));
    EXPECT_EQ(x.choice.nextTarget(), RouteTarget(kInfiltrationScreen));
}

TEST(SintoKindChoice, SwitchingTheModeKeepsA15AndTheTestKindIsStored)
{
    KindFixture x;
    // Set before load(), so the checks cover loading as well as both mode switches: hiding the box
    // must not clear its value.
    x.m.SintoA15 = 0.765f;
    x.choice.load();
    x.choice.chooseA15Mode(kSintoA15Typed);
    EXPECT_EQ(x.m.A15Mode, kSintoA15Typed);
    EXPECT_EQ(x.m.SintoA15, 0.765f);
    x.choice.chooseA15Mode(kSintoA15FromTests);
    EXPECT_FALSE(x.choice.state().shown("Text1"));
    EXPECT_EQ(x.m.SintoA15, 0.765f);
    x.choice.chooseTest(kSintoTestModel);
    EXPECT_EQ(x.m.InfilTestKind, kSintoTestModel);
    EXPECT_TRUE(x.choice.state().checked("Option2"));
    EXPECT_FALSE(x.choice.state().checked("Option1"));
    // An unknown kind is ignored, and the model test chosen just before stays.
    x.choice.chooseTest(3);  // no such kind
    EXPECT_EQ(x.m.InfilTestKind, kSintoTestModel);
}

TEST(SintoKindChoice, TheA15BoxTakesOnlyAValueAboveZero)
{
    KindFixture x;
    // Kept in a local for the whole test, since box is a pointer found in these rows.
    const FieldRows rows = x.choice.fields();
    const FieldRow* box = FindField(rows, "Text1");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->rule.mask(), "##0.000");
    // The limit equals the mask's length: three digits, the point and three decimals.
    EXPECT_EQ(box->rule.typingLimit(), 7);
    EXPECT_EQ(box->next, "Command21");
    // The rule refuses alike on Enter and on leaving the box; 0 itself is refused, so the bound is
    // exclusive.
    for (const auto occasion : {NumericRule::Occasion::Enter, NumericRule::Occasion::Leave}) {
        EXPECT_EQ(box->rule.refusal(0, occasion), std::optional<std::string>("a15は\r\n０より大きいこと"));
        EXPECT_EQ(box->rule.refusal(-0.1, occasion), std::optional<std::string>("a15は\r\n０より大きいこと"));
        EXPECT_EQ(box->rule.refusal(0.5, occasion), std::nullopt);
    }
    // The two unused "#" places become blanks, which keeps the text at seven characters.
    EXPECT_EQ(box->rule.display(0.25), "  0.250");
}

}  // namespace
}  // namespace kelvo::gui
