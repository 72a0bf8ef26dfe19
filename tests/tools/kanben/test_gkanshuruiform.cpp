// The simplified method's kind screen window: laid out well for every kind, the keyboard's choice
// of an option acting as its click, the buttons hidden for the level-area-volume screen and the
// routes it leaves by.
#include <gtest/gtest.h>

#include <QRadioButton>

#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "tests/gui/screenharness.h"
#include "tools/kanben/gkanshuruiform.h"

namespace kelvo::gui {
namespace {

// One window stays open while the kinds are clicked in turn, so each layout check also sees
// whatever the previous kind left on screen.
TEST(KanbenKindForm, LaidOutForEveryKind)
{
    ScreenHarness h;
    h.m.ToolCaption = "簡便法による洪水調節容量計算 [新規]";
    KanbenKindChoice choice(h.m, h.prompt);
    KanbenKindForm form(choice, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    EXPECT_EQ(form.windowTitle().toStdString(), h.m.ToolCaption);
    for (int kind : {1, 2, 3, 4, 5}) {
        h.click("Option" + std::to_string(kind));
        EXPECT_EQ(h.m.KanbenKind, kind);
        // The site frames belong to kinds 1 and 3 alone; kinds 2, 4 and 5 must show neither.
        EXPECT_EQ(h.shown("Frame2"), kind == 1) << kind;
        EXPECT_EQ(h.shown("Frame3"), kind == 3) << kind;
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << kind;
    }
    // The loop ended on kind 5, so the site has to be chosen anew: Option9 stores site 2 under
    // kind 3, and going to kind 1 keeps it, which there shows as Option7.
    h.click("Option3");
    h.click("Option9");
    EXPECT_EQ(h.m.KanbenSite, 2);
    h.click("Option1");
    EXPECT_TRUE(h.find<QRadioButton>("Option7").isChecked());
}

TEST(KanbenKindForm, KeyboardChoiceActsAsAClick)
{
    ScreenHarness h;
    KanbenKindChoice choice(h.m, h.prompt);
    KanbenKindForm form(choice, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    // An arrow key moves the check from the focused button, so the focus has to be on Option1
    // before the first Down.
    h.find<QRadioButton>("Option1").setFocus();
    ScreenHarness::settle();
    h.pressKey(Qt::Key_Down);
    EXPECT_EQ(h.m.KanbenKind, 2);
    EXPECT_EQ(h.m.KanbenSite, 0);
    EXPECT_FALSE(h.shown("Frame2"));
    h.pressKey(Qt::Key_Down);
    EXPECT_EQ(h.m.KanbenKind, 3);
    // Kind 2 has just set the site to 0, so kind 3 starts on-site again, shown by Option8.
    EXPECT_EQ(h.m.KanbenSite, 1);
    EXPECT_TRUE(h.shown("Frame3"));
    EXPECT_TRUE(h.find<QRadioButton>("Option8").isChecked());
}

TEST(KanbenKindForm, LevelTableHidesFirstAndMenuAndNextLeaves)
{
    ScreenHarness h;
    h.m.KanbenFromHfv = kReturnFromRoughVolume;
    h.m.KanbenKind = 5;
    std::vector<Route> left;
    KanbenKindChoice choice(h.m, h.prompt);
    KanbenKindForm form(choice, h.prompt, ScreenExit([&left](const Route& r) { left.push_back(r); }));
    h.open(form);
    EXPECT_FALSE(h.shown("Command1"));
    EXPECT_FALSE(h.shown("Command4"));
    EXPECT_TRUE(h.find<QRadioButton>("Option5").isChecked());
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    h.click("Command21");
    // The whole list is compared, so leaving twice on one click would fail as well.
    EXPECT_EQ(left, std::vector<Route>{Route::next("Gteigenryos")});
}

}  // namespace
}  // namespace kelvo::gui
