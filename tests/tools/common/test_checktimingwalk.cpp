// When the tools' checks speak, walked through their registered screens as the user meets them:
// opening a screen and passing its untouched fields by Tab says nothing (even over values the
// calculation refuses), a field the user edited to a refused value says its message when left, and
// the calculation says why it stops. One row per screen: the guideline pond, the design
// infiltration amount, the channel inflow's flow data, the two-formula synthesis and the
// probability rainfall's record.
#include <QApplication>
#include <QDialog>
#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "chains/screennames.h"
#include "core/model/lateralranges.h"
#include "core/model/model.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/lateral/lateralscreens_fixture.h"
#include "tests/tools/intensityformula/ikyodo1_fixture.h"
#include "tools/guideline/guidelinecalc.h"
#include "tools/intensityformula/ikyodo1input.h"
#include "tools/probrain/ritinput.h"
#include "tools/sinto/sintocalc.h"
#include "tools/sinto/ssintoshurui.h"
#include "lateral/kelvo2iryuryo.h"

namespace kelvo::gui {
namespace {

// Whether the focus is in the control `name` (a grid's own editor counts as the grid).
bool FocusIsIn(const std::string& name)
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w->objectName() == QString::fromStdString(name)) return true;
    return false;
}

struct Case {
    const char* name;
    std::string screen;
    int16_t job;
    std::function<void(Model&)> setup;
    std::function<void(ScreenHarness&)> before;  // what the user chooses first ("" nothing)
    std::vector<std::string> tabs;  // the first is clicked, then each is left by Tab to the next
    std::string edited;             // typed with `bad` and left by Tab
    const char* bad;
    std::string leftMessage;
    std::string calcButton;  // "計算実行" or the button that calculates on
    std::string calcMessage;
    std::string out;  // the button that leaves ("" the window is closed)
};

TEST(CheckTimingWalk, OpeningAndTabbingSayNothingAnEditedFieldAndTheCalculationSpeak)
{
    const Case cases[] = {
        {"guideline pond, new data: A1 0",
         kKanbenShizuokaScreen,
         kJobKanbenTool,
         [](Model& m) { m.KanbenStd = kKanbenStdShizuoka; },
         {},
         {"Text1", "Text2", "Text3", "Text13"},
         "Text1",
         "0",
         kGuideA1Message,
         "Command2",
         kGuideA1Message,
         ""},
        {"design infiltration, cylinder test: D 0",
         kInfiltrationScreen,
         kJobSintoTool,
         [](Model& m) {
             m.InfilTestKind = kSintoTestCylinder;
             m.SintoCylDiameter = 0;
         },
         {},
         {"Text2", "Text3"},
         "Text2",
         "0",
         "D＞0のこと",
         "Command2",
         kSintoMsgCylinderSide,
         ""},
        {"channel inflow, flow data chosen: no flows yet",
         kLateralInflowScreen,
         kJobPondChain,
         [](Model& m) { lateraltest::LateralPond(m); },
         [](ScreenHarness& h) { h.click("Option2"); },
         {"Text1", "Text2"},
         "Text2",
         "0",
         std::string(kInflowPitchRange.message),
         "Command21",
         kNoChannelInflowMessage,
         "Command4"},
        {"two-formula synthesis, split: a2 0",
         kSynthScreen,
         kJobSynthTool,
         [](Model& m) {
             ikyodo1test::WorkedInputs(m, kSynthMethodSplit);
             m.IntensityToolA2 = 0;
         },
         {},
         {"Text3", "Text6", "Text8", "Text9"},
         "Text6",
         "0",
         kToolMsgA2,
         "Command3",
         kToolMsgA2,
         "Command20"},
        {"probability rainfall, one duration of 60 minutes: no rainfall yet",
         kRitInputScreen,
         kJobRit,
         [](Model& m) {
             m.RitDurationCount = 1;
             m.RitDurations(1) = 60;
         },
         {},
         {"Text1", "fa"},
         "Text1",
         "0",
         kRitCountMessage,
         "Command21",
         "継続時間60分" + kRitRainMissingTail,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        c.setup(m);
        chainwalk::PondChainWalk walk(m);
        ToolFileWriters writers;
        chainwalk::RegisterToolChain(walk, m, writers);
        walk.standIn(kSynthMethodScreen, Route::menu());  // the synthesis's "前画面"
        walk.steps[c.screen] = [&c](ScreenHarness& h, int) {
            ScreenHarness::settle();
            EXPECT_EQ(h.messages(), std::vector<std::string>{}) << "on opening";
            if (c.before) c.before(h);
            h.click(c.tabs.front());
            for (std::size_t i = 1; i < c.tabs.size(); ++i) {
                h.leave();
                EXPECT_TRUE(FocusIsIn(c.tabs[i])) << c.tabs[i] << ", not " << h.focused();
            }
            ScreenHarness::settle();
            EXPECT_EQ(h.messages(), std::vector<std::string>{}) << "passing untouched fields";
            EXPECT_EQ(h.beeps(), 0);

            h.type(c.edited, QString::fromUtf8(c.bad));
            h.leave();
            ScreenHarness::settle();
            EXPECT_EQ(h.messages(), std::vector<std::string>{c.leftMessage}) << "leaving the edited field";

            h.click(c.calcButton);
            ScreenHarness::settle();
            ASSERT_FALSE(h.messages().empty());
            EXPECT_EQ(h.messages().back(), c.calcMessage) << "calculating";
            EXPECT_EQ(h.messages().size(), 2u);
            // the window closed (leaving the entered data): the chain ends
            h.answerNext(true);
            if (!c.out.empty()) {
                h.click(c.out);
                return;
            }
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->objectName() == QString::fromStdString(c.screen)) top->close();
        };
        walk.run(Chain{{c.screen}, c.job, false});
        EXPECT_EQ(walk.seen(), std::vector<std::string>{c.screen});
        EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace kelvo::gui
