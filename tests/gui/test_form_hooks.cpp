// The form core's hooks that replace the forms' own event filters: focus and press on a control
// run through run() (skipped while another handler runs, not run for focus back from a box), an
// option group chooses only on a change of the controller's state, and a placement follows a
// control's showing, hiding, moving and resizing at once, also while a handler runs; the work of a
// form's first showing runs once.
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/form.h"
#include "gui/headless/screenstate.h"
#include "gui/optiongroup.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

constexpr ControlRow kRows[] = {
    {"Option1", ControlKind::OptionButton, "直接", {120, 120, 1300, 270}, "", kAllLayouts, 1},
    {"Option2", ControlKind::OptionButton, "表", {1500, 120, 1300, 270}, "", kAllLayouts, 2},
    {"Text1", ControlKind::NameField, "", {120, 600, 1500, 270}, "", kAllLayouts, 3},
    {"Command1", ControlKind::CommandButton, "計算", {120, 1080, 900, 360}, "", kAllLayouts, 4},
    {"Label1", ControlKind::Label, "", {1800, 600, 900, 270}},
};

// A screen whose controller state checks Option1; every hook notes what ran and whether inside
// run().
class HookScreen : public Form {
public:
    explicit HookScreen(Prompt& prompt) : Form(prompt)
    {
        build(kRows);
        setClientSize(3000, 1800);
        state.setChecked("Option1");
        auto note = [this](std::string what) {
            return [this, what] {
                calls.push_back(what);
                inRun.push_back(form().running());
            };
        };
        group = &optionGroup({{"Option1", 1}, {"Option2", 2}});
        chooseOnChange(*group, state, [this](int v) {
            calls.push_back("choose" + std::to_string(v));
            inRun.push_back(form().running());
            state.setChecked("Option1", v == 1);
            state.setChecked("Option2", v == 2);
        });
        onFocus("Text1", note("focus"));
        onPress("Text1", note("press"));
        onFocusAlso("Command1", note("focusAlso"));
        onPlaced(control("Label1"), [this] { placed.push_back(form().running()); });
        refreshForm();
    }
    ScreenState state;
    OptionGroup* group = nullptr;
    std::vector<std::string> calls;
    std::vector<bool> inRun;
    std::vector<bool> placed;  // whether a handler was running at each placement

protected:
    void refresh() override { group->show(state.checked("Option2") ? 2 : 1); }
};

class FormHooksTest : public ::testing::Test {
protected:
    void SetUp() override { h.open(screen); }
    ScreenHarness h;
    HookScreen screen{h.prompt};
};

TEST_F(FormHooksTest, AChoiceRunsOnlyWhenTheStateChanges)
{
    screen.calls.clear();
    h.click("Option1");  // already the state's choice: nothing
    h.click("Option2");
    h.click("Option2");
    h.click("Option1");
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"choose2", "choose1"}));
    for (bool in : screen.inRun) EXPECT_TRUE(in);
}

TEST_F(FormHooksTest, FocusAndPressRunThroughRunAndFocusBackFromABoxIsNot)
{
    screen.calls.clear();
    screen.inRun.clear();
    h.click("Text1");  // the focus, then the press
    h.pressKey(Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"focus", "press", "press"}));
    for (bool in : screen.inRun) EXPECT_TRUE(in);
    screen.calls.clear();
    screen.run("", [this] { h.prompt.message("確認"); });  // a box takes the focus a while
    ScreenHarness::settle();
    EXPECT_EQ(h.focused(), "Text1");
    EXPECT_EQ(screen.calls, std::vector<std::string>{});
}

TEST_F(FormHooksTest, AFocusWhileAHandlerRunsIsSkipped)
{
    h.click("Command1");
    screen.calls.clear();
    screen.run("", [this] { screen.control("Text1").setFocus(Qt::TabFocusReason); });
    EXPECT_EQ(h.focused(), "Text1");
    EXPECT_EQ(screen.calls, std::vector<std::string>{});
}

TEST_F(FormHooksTest, AFocusThatCountsAlsoRunsWithinTheHandlerThatMovedIt)
{
    h.click("Text1");
    screen.calls.clear();
    screen.inRun.clear();
    screen.run("", [this] { screen.control("Command1").setFocus(Qt::TabFocusReason); });
    EXPECT_EQ(h.focused(), "Command1");
    EXPECT_EQ(screen.calls, std::vector<std::string>{"focusAlso"});
    EXPECT_EQ(screen.inRun, std::vector<bool>{true});
    screen.calls.clear();
    screen.run("", [this] { h.prompt.message("確認"); });  // focus back from a box is not the user's
    ScreenHarness::settle();
    EXPECT_EQ(screen.calls, std::vector<std::string>{});
}

TEST_F(FormHooksTest, APlacementFollowsAtOnceAlsoWhileAHandlerRuns)
{
    screen.placed.clear();
    screen.control("Label1").resize(40, 20);
    screen.run("", [this] {
        screen.control("Label1").move(10, 10);
        screen.control("Label1").hide();
    });
    screen.control("Label1").show();
    EXPECT_EQ(screen.placed, (std::vector<bool>{false, true, true, false}));
}

// The first-shown work runs once: within the first show event, or once that event is done and the
// window stands; hiding and showing the window again runs nothing.
TEST(FormFirstShownTest, RunsOnceInTheFirstShowEventOrOnceTheWindowStands)
{
    ScreenHarness h;
    Form now(h.prompt), later(h.prompt);
    std::vector<std::string> calls;
    now.onFirstShown([&] { calls.push_back(now.isVisible() ? "now, visible" : "now"); });
    later.onFirstShown([&] { calls.push_back("later"); }, FirstShown::OnceStanding);
    now.show();
    later.show();
    EXPECT_EQ(calls, std::vector<std::string>{"now, visible"});
    ScreenHarness::settle();
    EXPECT_EQ(calls, (std::vector<std::string>{"now, visible", "later"}));
    for (Form* f : {&now, &later}) {
        f->hide();
        f->show();
    }
    ScreenHarness::settle();
    EXPECT_EQ(calls, (std::vector<std::string>{"now, visible", "later"}));
}

}  // namespace
}  // namespace kelvo::gui
