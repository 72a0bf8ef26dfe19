// The on-site input window over its controller: the layout check in each state (kind 1 with one
// solution, kind 2, two solutions with the value choice, Frame7 with its table over the right
// half), the calculation on opening, a value typed and "次画面" leading on, and the keyboard choice
// of an option acting as a click.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/files/newinput.h"
#include "gui/flexgrid.h"
#include "gui/headless/route.h"
#include "tests/gui/screenharness.h"
#include "tools/kanben/gkaninp.h"
#include "tools/kanben/gkaninpform.h"

namespace kelvo::gui {
namespace {

struct GkaninpUnderTest {
    ScreenHarness h;
    std::unique_ptr<Gkaninp> screen;
    std::unique_ptr<GkaninpForm> form;
    Route left;

    // Kind 1 on-site: A 20 ha, f 0.9, a 100, b 4, n = m = 1, T 60, Qc 0.25, Z 1.25 → t 6, V' 108.
    explicit GkaninpUnderTest(int16_t kind = 1, int16_t site = 1)
    {
        KanbenTool& t = h.m;
        t.KanbenKind = kind;
        t.KanbenSite = site;
        t.KanbenArea = 20;
        t.KanbenCoefF = 0.9f;
        t.KanbenA = 100;
        t.KanbenB = 4;
        t.KanbenN = 1;
        t.KanbenM = 1;
        t.KanbenDuration = 60;
        t.KanbenQc = 0.25f;
        t.KanbenZ = 1.25f;
        t.KanbenInfilPondArea = 1000;
        t.KanbenInfilK = 0.001f;
        t.DrainArea = 1000;
        t.DrainCoefC = 0.6f;
        t.DrainOrificeArea = 0.1f;
        t.DrainH1(1) = 2;
        t.DrainH1(2) = 88.73f;
        t.DrainH2 = 0.5f;
        h.m.FormulaBDecimals = 2;
        h.m.FormulaBFormat = "####0.0000";
    }
    void open()
    {
        screen = std::make_unique<Gkaninp>(h.m, h.prompt);
        form = std::make_unique<GkaninpForm>(*screen, h.prompt, ScreenExit([this](const Route& r) { left = r; }));
        h.open(*form);
        ScreenHarness::settle();
    }
};

TEST(GkaninpWindow, KindOneOpensCalculatedAndLaidOutWell)
{
    GkaninpUnderTest s;
    s.open();
    EXPECT_EQ(s.h.text("Label18_0"), "         6");
    EXPECT_EQ(s.h.text("Label19_0"), "       108");
    EXPECT_EQ(s.h.text("Label26"), "  88.73");
    EXPECT_TRUE(s.h.shown("Command6"));
    EXPECT_FALSE(s.h.shown("Label18_1"));
    EXPECT_FALSE(s.h.shown("Frame7"));
    EXPECT_EQ(s.h.focused(), "Text2");
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    s.h.click("Option3");  // per-pitch printing: the PCH line shows
    EXPECT_TRUE(s.h.shown("Text11"));
    EXPECT_EQ(s.h.focused(), "Text11");
    EXPECT_EQ(s.h.text("Text11"), " 10");
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
}

TEST(GkaninpWindow, NewDataOpenUncalculatedAndTheLongestDurationIsShown)
{
    // kind 4 on new data, r = 81 / (t^(2/5) - 0.841), A 30 ha, f 0.6, Qc 0.05, Z 1.25: nothing is
    // shown until "計算実行"; V rises past 5760 min, so the result is the volume at 5760 min, shown
    // with that duration: (2.60561 - 0.8) x 3 x 5760 = 31,200.9 m3
    GkaninpUnderTest s(kKanbenKindWithStorage);
    KanbenTool& t = s.h.m;
    t.KanbenArea = 30, t.KanbenCoefF = 0.6f, t.KanbenA = 81, t.KanbenB = -0.841, t.KanbenN = 2, t.KanbenM = 5;
    t.KanbenQc = 0.05f;
    s.h.m.KanbenInputOrigin = kOriginNew;
    s.open();
    EXPECT_EQ(s.h.text("Label19_0"), "");
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    s.h.click("Command3");
    const int shown = s.h.m.KanbenValueChoice == 2 ? 1 : 0;
    EXPECT_EQ(s.h.text("Label18_" + std::to_string(shown)), "      5760");
    EXPECT_EQ(s.h.text("Label19_" + std::to_string(shown)), "     31201");
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
}

TEST(GkaninpWindow, KindTwoAndKindThreeLaidOutWell)
{
    for (const auto& [kind, site] : {std::pair<int16_t, int16_t>{2, 0}, {3, 1}, {4, 0}}) {
        GkaninpUnderTest s(kind, site);
        if (kind == 4) s.h.m.KanbenZ = 2;
        s.open();
        EXPECT_EQ(s.h.shown("Text1"), kind != 2) << kind;
        EXPECT_EQ(s.h.shown("Option11_1"), kind == 3) << kind;
        EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{}) << kind;
    }
}

TEST(GkaninpWindow, TwoSolutionsShowTheValueChoice)
{
    GkaninpUnderTest s;
    s.h.m.KanbenArea = 10;
    s.h.m.KanbenQc = 0.5f;
    s.h.m.KanbenA = 1000;
    s.h.m.KanbenB = -0.5;
    s.h.m.KanbenM = 2;
    s.open();
    ASSERT_EQ(s.h.m.KanbenSolutionCount, 2);
    EXPECT_TRUE(s.h.shown("Label18_1"));
    EXPECT_TRUE(s.h.shown("Option10"));
    EXPECT_EQ(s.h.text("Label31_1"), "(値2)");
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
}

TEST(GkaninpWindow, OfTwoSolutionsTheLargerVolumeIsChosenAndHandedOn)
{
    // off site, r = 81 / (t^(2/5) - 0.841): 986.806 m3 at 2.416 min, 7,208.489 m3 at 1,099.028 min
    GkaninpUnderTest s(1, kKanbenOffSite);
    s.h.m.KanbenArea = 30;
    s.h.m.KanbenCoefF = 0.6f;
    s.h.m.KanbenQc = 0.3f;
    s.h.m.KanbenZ = 2;
    s.h.m.KanbenA = 81;
    s.h.m.KanbenB = -0.841;
    s.h.m.KanbenN = 2;
    s.h.m.KanbenM = 5;
    s.open();
    ASSERT_EQ(s.h.m.KanbenSolutionCount, 2);
    EXPECT_EQ(s.h.text("Label19_0"), "      7208");
    EXPECT_EQ(s.h.text("Label19_1"), "       987");
    EXPECT_TRUE(s.screen->state().checked("Option9"));
    EXPECT_FALSE(s.screen->state().checked("Option10"));
    EXPECT_NEAR(s.h.m.RoughVolume, 7208.489, 5e-3);
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
}

TEST(GkaninpWindow, ANegativeIntensityShowsItsTableOverTheResults)
{
    GkaninpUnderTest s;
    s.h.m.KanbenA = 500;
    s.h.m.KanbenB = -5.5;
    s.h.m.KanbenM = 2;
    s.open();
    ASSERT_TRUE(s.h.shown("Frame7"));
    EXPECT_FALSE(s.h.shown("Frame6"));
    auto& fb = s.h.find<FlexGrid>("fb");
    EXPECT_EQ(fb.Rows(), kGkFbRows);
    EXPECT_EQ(fb.TextMatrix(1440, 0).toStdString(), "       1440");
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    s.h.click("Command5");
    EXPECT_FALSE(s.h.shown("Frame7"));
    EXPECT_TRUE(s.h.shown("Frame6"));
    EXPECT_EQ(s.h.focused(), "Text4");
}

TEST(GkaninpWindow, AKeyboardChoiceActsAsAClickAndTheChangedTimeFollowsTheUnitOfTi)
{
    GkaninpUnderTest s;
    s.open();
    EXPECT_EQ(s.h.text("Label48"), "(mm/hr)");  // rc
    EXPECT_EQ(s.h.text("Label49"), "(分)");     // the changed time T
    s.h.find<QWidget>("Option1").setFocus();
    ScreenHarness::settle();
    s.h.pressKey(Qt::Key_Right);  // to "時間"
    EXPECT_EQ(s.h.m.KanbenTiUnit, 2);
    EXPECT_EQ(s.h.m.KanbenTiFactor, 60.0f);
    EXPECT_EQ(s.h.text("Label49"), "(時間)");
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
}

TEST(GkaninpWindow, AnEditedAreaIsCalculatedByNextBeforeItLeads)
{
    GkaninpUnderTest s;
    s.open();
    s.h.type("Text2", "40");
    s.h.pressEnter();
    EXPECT_EQ(s.h.m.ToolCalcFresh, 0);
    EXPECT_EQ(s.h.text("Label19_0"), "       108");  // leaving recomputes nothing
    s.h.click("Command21");
    EXPECT_EQ(s.left, Route::next(kSimplifiedMenuScreen));
    EXPECT_NE(s.h.m.RoughVolume, 108);
}

}  // namespace
}  // namespace kelvo::gui
