// The ponding-time window over its controller: the layout check with "ﾒﾆｭｰ" and "当初" and with
// "Cancel" alone, the time typed through the fields, Enter keeping the focus on a refused value,
// and the two ways back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/headless/route.h"
#include "tests/gui/screenharness.h"
#include "tools/kanben/ghaisui.h"
#include "tools/kanben/ghaisuiform.h"

namespace kelvo::gui {
namespace {

struct GhaisuiUnderTest {
    ScreenHarness h;
    std::unique_ptr<Ghaisui> screen;
    std::unique_ptr<GhaisuiForm> form;
    Route left;
    void open()
    {
        screen = std::make_unique<Ghaisui>(h.m, h.prompt);
        form = std::make_unique<GhaisuiForm>(*screen, h.prompt, ScreenExit([this](const Route& r) { left = r; }));
        h.open(*form);
    }
};

TEST(GhaisuiWindow, LaidOutWellWithEitherButtonSet)
{
    for (const int16_t job : {int16_t{0}, kJobKanbenTool}) {
        GhaisuiUnderTest s;
        s.h.m.JobKind = job;
        s.open();
        EXPECT_EQ(s.h.focused(), "Text1");
        EXPECT_EQ(s.h.shown("Command1"), job == 0);
        EXPECT_EQ(s.h.text("Command4"), job == 0 ? "ﾒﾆｭｰ" : "Cancel");
        EXPECT_EQ(s.h.text("Text2"), "0.6");
        EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    }
}

TEST(GhaisuiWindow, TheTimeTypedThroughTheFieldsShowsAndLeadsBack)
{
    GhaisuiUnderTest s;
    s.open();
    s.h.type("Text1", "0");
    s.h.pressEnter();  // refused: the focus stays
    EXPECT_EQ(s.h.focused(), "Text1");
    EXPECT_EQ(s.h.messages(), std::vector<std::string>{kDrainAreaMessage});
    s.h.type("Text1", "1000");
    s.h.pressEnter();
    EXPECT_EQ(s.h.focused(), "Text2");
    s.h.type("Text2", "0.6");
    s.h.pressEnter();
    s.h.type("Text3", "0.1");
    s.h.pressEnter();
    s.h.type("Text4", "2");
    s.h.pressEnter();
    s.h.type("Text5", "0.5");
    s.h.pressEnter();
    EXPECT_EQ(s.h.focused(), "Command20");  // leaving H2 calculated
    EXPECT_EQ(s.h.text("Label47"), "  88.73");
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    s.h.click("Command20");
    EXPECT_EQ(s.left, Route::back(kKanbenInputScreen));
    EXPECT_EQ(s.h.m.DrainH1(2), 88.73f);
}

TEST(GhaisuiWindow, CancelReturnsToTheInputScreenWithoutChecks)
{
    GhaisuiUnderTest s;
    s.h.m.JobKind = kJobKanbenTool;
    s.open();
    s.h.click("Command4");
    EXPECT_EQ(s.left, Route::back(kKanbenInputScreen));
    EXPECT_TRUE(s.h.messages().empty());
}

}  // namespace
}  // namespace kelvo::gui
