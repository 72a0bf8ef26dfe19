// The infiltration test kind window over its controller, driven through the harness: laid out in
// each context and a15 mode, the a15 box shown by its option, and the ways on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/model/runvalues.h"
#include "tests/gui/screenharness.h"
#include "tools/sinto/sintocalc.h"
#include "tools/sinto/ssintoshuruiform.h"

namespace kelvo::gui {
namespace {

// The window works on the controller, and both work on the harness's model and prompt. Members are
// destroyed in reverse order, so form goes first, then c, then h.
struct OpenedKind {
    ScreenHarness h;
    std::vector<Route> left;
    std::unique_ptr<SintoKindChoice> c;
    std::unique_ptr<SintoKindForm> form;

    // Only fills the model; the controller is created in open(), so a test can still change the
    // model in between. Guideline 2 makes the guideline sheet the way back when sheet is true.
    OpenedKind(bool sheet, int16_t mode)
    {
        h.m.ReturnContext = sheet ? kReturnFromInfilTool : 0;
        h.m.JobKind = sheet ? kJobPondChain : kJobSintoTool;
        h.m.GuidelineInfiltration = 2;
        h.m.A15Mode = mode;
    }
    void open()
    {
        c = std::make_unique<SintoKindChoice>(h.m, h.prompt);
        // Routes are collected in left instead of being followed. The callback holds this, so an
        // opened object must stay where it is.
        form = std::make_unique<SintoKindForm>(*c, h.prompt, ScreenExit([this](const Route& r) { left.push_back(r); }));
        h.open(*form);
        ScreenHarness::settle();
    }
};

TEST(SintoKindForm, LaidOutInEachContextAndMode)
{
    // The four combinations show that the two conditions are independent: the a15 box follows the
    // mode alone, the menu button and the title follow the context alone.
    for (const bool sheet : {false, true})
        for (const int16_t mode : {kSintoA15FromTests, kSintoA15Typed}) {
            SCOPED_TRACE(std::string(sheet ? "sheet" : "menu") + (mode == kSintoA15Typed ? ", typed" : ", computed"));
            OpenedKind x(sheet, mode);
            x.open();
            EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
            EXPECT_EQ(x.form->windowTitle().toStdString(), sheet ? "設計浸透量の計算" : "設計浸透量");
            EXPECT_EQ(x.h.shown("Text1"), mode == kSintoA15Typed);
            EXPECT_EQ(x.h.shown("Command4"), !sheet);
            EXPECT_EQ(x.h.text("Command20"), "戻る");
            EXPECT_EQ(x.h.text("Option1"), "円筒型施設による現地浸透実験の場合");
        }
}

TEST(SintoKindForm, TheTypedA15LeadsStraightToTheDesignScreen)
{
    OpenedKind x(false, kSintoA15FromTests);
    x.open();
    x.h.click("Option2");
    EXPECT_EQ(x.h.m.InfilTestKind, kSintoTestModel);
    x.h.click("Option4");
    EXPECT_TRUE(x.h.shown("Text1"));
    // Choosing the typed mode both shows the box and moves the focus into it.
    EXPECT_EQ(x.h.focused(), "Text1");
    EXPECT_EQ(x.h.text("Text1"), "  0.000");
    x.h.click("Command21");  // a15 0, the box passed untouched: refused by "次画面" alone
    EXPECT_EQ(x.h.messages(), std::vector<std::string>{"a15は\r\n０より大きいこと"});
    // A refused "次画面" never reaches the exit callback, so the window stays open with the focus
    // back in the box.
    EXPECT_TRUE(x.left.empty());
    EXPECT_EQ(x.h.focused(), "Text1");
    x.h.type("Text1", "0.25");
    x.h.pressEnter();
    // An accepted Enter stores the value and moves on to the field's next control.
    EXPECT_EQ(x.h.focused(), "Command21");
    EXPECT_EQ(x.h.m.SintoA15, 0.25f);
    x.h.click("Command21");
    // Exactly one route after two clicks on "次画面", as the refused one added none; asserted before
    // left[0] is read.
    ASSERT_EQ(x.left.size(), 1u);
    EXPECT_EQ(x.left[0], Route::next(kInfiltrationScreen));
}

TEST(SintoKindForm, FromASheetBackLeadsToTheSheet)
{
    OpenedKind x(true, kSintoA15FromTests);
    x.open();
    x.h.click("Command20");
    ASSERT_EQ(x.left.size(), 1u);
    EXPECT_EQ(x.left[0], Route::to(kOutletInfilSheetScreen));
}

}  // namespace
}  // namespace kelvo::gui
