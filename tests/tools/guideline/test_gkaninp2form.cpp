// The guideline pond volume window over its controller: the layout check of each formula standard
// in either ti unit and with both b widths, the defaults shown when new data opens, a refused
// formula value that leaves its row as it was, Enter in B1 calculating and moving to "次画面", and
// "次画面" leading on to the print step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chains/screennames.h"
#include "gui/headless/route.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/guideline/guideline_fixture.h"
#include "tools/guideline/gkaninp2.h"
#include "tools/guideline/gkaninp2form.h"

namespace kelvo::gui {
namespace {

struct Gkaninp2UnderTest {
    ScreenHarness h;
    std::unique_ptr<Gkaninp2> screen;
    std::unique_ptr<Gkaninp2Form> form;
    Route left;

    explicit Gkaninp2UnderTest(bool pond = true)
    {
        if (pond) fixture::GuidelinePond(h.m);
        h.m.KanbenStd = kKanbenStdShizuoka;
        h.m.FormulaBDecimals = 2;
        h.m.FormulaBFormat = "####0.0000";
    }
    void open()
    {
        screen = std::make_unique<Gkaninp2>(h.m, h.prompt);
        form = std::make_unique<Gkaninp2Form>(*screen, h.prompt, ScreenExit([this](const Route& r) { left = r; }));
        h.open(*form);
        ScreenHarness::settle();
    }
};

TEST(Gkaninp2Window, EachStandardAndUnitIsLaidOutWell)
{
    for (const int16_t form : {0, 1, 2}) {
        for (const int16_t unit : {kKanbenTiMinutes, kKanbenTiHours}) {
            Gkaninp2UnderTest s;
            s.h.m.KanbenFormulaForm = form;
            s.h.m.KanbenTiUnit = unit;
            s.h.m.KanbenTiFactor = 0;
            if (form == 1) s.h.m.FormulaBDecimals = 1;
            s.open();
            EXPECT_EQ(s.h.text(kGuideTiUnitLabel), unit == kKanbenTiHours ? "(時間)" : "(　分)");
            EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{}) << form << " " << unit;
        }
    }
}

TEST(Gkaninp2Window, NewDataShowsTheDefaults)
{
    Gkaninp2UnderTest s(false);
    s.open();
    EXPECT_EQ(s.h.text("Text13"), " 0.900");
    EXPECT_EQ(s.h.text("Text14"), " 0.600");
    EXPECT_EQ(s.h.text("Text8"), "   30.000");
    EXPECT_EQ(s.h.text("Text4_0"), "   697.700");
    EXPECT_EQ(s.h.text("Text5_1"), "   -0.8410");
    EXPECT_EQ(s.h.text("Text7_1"), "   5.000");
    EXPECT_EQ(s.h.messages(), std::vector<std::string>{});  // A1 is told when the user calculates
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
}

TEST(Gkaninp2Window, ARefusedFormulaValueLeavesItsRowAsItWas)
{
    Gkaninp2UnderTest s;
    s.open();
    s.h.type("Text6_1", "0");
    s.h.leave();
    EXPECT_EQ(s.h.messages(), std::vector<std::string>{"0＜n＜10000の数値を入力のこと"});
    EXPECT_EQ(s.h.m.KanbenN1y, 2.0f);
    EXPECT_EQ(s.h.text("Text6_1"), "   2.000");
}

TEST(Gkaninp2Window, EnterInB1CalculatesAndMovesToNext)
{
    Gkaninp2UnderTest s;
    s.open();
    s.h.type("Text15", "3");
    s.h.pressEnter();
    EXPECT_EQ(s.h.focused(), "Command21");
    EXPECT_EQ(s.h.text(kGuideVolumeLabel), "      2784");
    EXPECT_EQ(s.h.messages().size(), 0u);  // B0 3, B1 3 still carry Qp
    s.h.type("Text12", "0.5");
    s.h.leave();
    EXPECT_EQ(s.h.m.ToolCalcFresh, 0);
    s.h.click("Command21");  // calculates again: the spillway is too small, its widths are taken
    ASSERT_EQ(s.h.messages().size(), 1u);
    EXPECT_EQ(s.h.messages()[0].substr(0, 18), "洪水吐が過小");
    EXPECT_EQ(s.left, Route::next(kSimplifiedMenuScreen));
    EXPECT_EQ(s.h.m.KanbenSpillB0, s.h.m.KanbenSpillB0Min);
}

}  // namespace
}  // namespace kelvo::gui
