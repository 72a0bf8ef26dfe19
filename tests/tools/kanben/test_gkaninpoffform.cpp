// The off-site input window over its controller: laid out well empty, calculated with a pond and
// without one, from the tools menu and with four decimals of b; the calculation on opening, and
// new data waiting for "計算実行" or "次画面"; a Z
// refused by Enter keeps the focus; the keyboard choice of an option acts as a click; "次画面"
// leads to the result diagram.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "chains/screennames.h"
#include "core/files/newinput.h"
#include "core/model/projectvalues.h"
#include "tests/gui/screenharness.h"
#include "tools/kanben/gkaninpoff.h"
#include "tools/kanben/gkaninpoffform.h"
#include "tools/kanben/offsitevolume.h"

namespace kelvo::gui {
namespace {

struct OffWindow {
    ScreenHarness h;
    std::unique_ptr<Gkaninpoff> screen;
    std::unique_ptr<GkaninpoffForm> form;
    Route left;

    // The worked site: a 1000, b 10, n = m = 1, Tpch 10, T 1440, Qc 0.005, Z 2; zone 1 of 1000 m2
    // (f 0.9, 10 basins of 0.5 m3/hr), zone 2 of 500 m2 (f 0.5): V = 6.181 + 2.162 = 8.343 m3 (F of
    // each zone unrounded).
    explicit OffWindow(bool filled = true)
    {
        KanbenTool& t = h.m;
        t.KanbenKind = 3;
        t.KanbenSite = kKanbenOffSite;
        h.m.KanbenFormulaForm = kFormulaFormGeneral;
        h.m.FormulaBDecimals = 1;
        h.m.FormulaBFormat = "####0.000";
        if (!filled) return;
        t.KanbenA = 1000;
        t.KanbenB = 10;
        t.KanbenN = 1;
        t.KanbenM = 1;
        t.KanbenOffTpch = 10;
        t.KanbenDuration = 1440;
        t.KanbenQc = 0.005f;
        t.KanbenZ = 2;
        t.KanbenFacilityRows = 2;
        t.KanbenRowZone(1) = 1;
        t.KanbenFacArea(1) = 1000;
        t.KanbenSubCoef(1) = 0.9f;
        t.KanbenSubBasinQ(1) = 0.5;
        t.KanbenSubBasinN(1) = 10;
        t.KanbenRowZone(2) = 2;
        t.KanbenFacArea(2) = 500;
        t.KanbenSubCoef(2) = 0.5f;
        KanbenSubAreaSums(h.m);
    }
    void open()
    {
        form.reset();
        screen = std::make_unique<Gkaninpoff>(h.m, h.prompt);
        form = std::make_unique<GkaninpoffForm>(*screen, h.prompt, ScreenExit([this](const Route& r) { left = r; }));
        h.open(*form);
        ScreenHarness::settle();
    }
};

struct LayoutState {
    const char* name;
    bool filled;
    bool noPond;
    int16_t jobKind;
    int16_t bDecimals;
    int16_t form;
};

class GkaninpoffLayout : public ::testing::TestWithParam<LayoutState> {};

TEST_P(GkaninpoffLayout, LaidOutWell)
{
    const LayoutState& c = GetParam();
    OffWindow w(c.filled);
    w.h.m.JobKind = c.jobKind;
    w.h.m.FormulaBDecimals = c.bDecimals;
    w.h.m.FormulaBFormat = c.bDecimals == 1 ? "####0.000" : "####0.0000";
    w.h.m.KanbenFormulaForm = c.form;
    if (c.noPond) w.h.m.KanbenQc = 1;
    w.open();
    EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{}) << c.name;
    EXPECT_EQ(w.h.shown("Command1"), c.jobKind != kJobKanbenTool) << c.name;
    if (c.filled) {
        EXPECT_EQ(w.h.shown("Label50"), !c.noPond) << c.name;
        EXPECT_EQ(w.h.shown("Label51"), c.noPond) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(States, GkaninpoffLayout,
                         ::testing::Values(LayoutState{"Empty", false, false, 0, 1, 0},
                                           LayoutState{"PondNeeded", true, false, 0, 1, 0},
                                           LayoutState{"NoPond", true, true, 0, 1, 1},
                                           LayoutState{"ToolsMenuFourDecimals", true, false, kJobKanbenTool, 2, 2}),
                         [](const ::testing::TestParamInfo<LayoutState>& info) { return std::string(info.param.name); });

TEST(GkaninpoffWindow, OpensCalculatedWithTheFocusOnA)
{
    OffWindow w;
    w.open();
    EXPECT_EQ(w.h.text("Label20"), "     8.343");
    EXPECT_EQ(w.h.text("Label46"), "   0.0050");
    EXPECT_EQ(w.h.text("Label50"), "調整池が必要");
    EXPECT_EQ(w.h.text("Text1"), " 10");
    EXPECT_EQ(w.h.focused(), "Text4");
    EXPECT_TRUE(w.h.messages().empty());
}

TEST(GkaninpoffWindow, NewDataWaitForTheCalculationAndDataOfAFileOpenCalculated)
{
    // the worked site as new data: nothing is calculated, shown or told until "計算実行"; once
    // solved the screen opens calculated. The same values read from a file open calculated.
    OffWindow w;
    w.h.m.KanbenInputOrigin = kOriginNew;
    w.open();
    EXPECT_EQ(w.h.text("Label20"), "");
    EXPECT_EQ(w.h.text("Label44"), "");
    EXPECT_FALSE(w.h.shown("Label50"));
    EXPECT_FALSE(w.h.shown("Label51"));
    EXPECT_EQ(w.h.m.ToolCalcFresh, 0);
    EXPECT_DOUBLE_EQ(w.h.m.RoughVolume, 0);
    EXPECT_TRUE(w.h.messages().empty());
    EXPECT_EQ(w.h.focused(), "Text4");
    w.h.click("Command3");
    EXPECT_EQ(w.h.text("Label20"), "     8.343");
    EXPECT_TRUE(w.h.shown("Label50"));
    w.open();
    EXPECT_EQ(w.h.text("Label20"), "     8.343");
    EXPECT_NEAR(w.h.m.RoughVolume, 8.343, 0.0005);

    OffWindow file;
    file.h.m.KanbenInputOrigin = kOriginFile;
    file.open();
    EXPECT_EQ(file.h.text("Label20"), "     8.343");
    EXPECT_EQ(file.h.m.ToolCalcFresh, 1);
    EXPECT_TRUE(file.h.messages().empty());
}

TEST(GkaninpoffWindow, NewDataAreCalculatedByNext)
{
    // "次画面" on new data left uncalculated calculates them before it leads on
    OffWindow w;
    w.h.m.KanbenInputOrigin = kOriginNew;
    w.open();
    w.h.click("Command21");
    EXPECT_EQ(w.left, Route::next(kKanbenOffSiteGraphScreen));
    EXPECT_NEAR(w.h.m.RoughVolume, 8.343, 0.0005);
    EXPECT_TRUE(w.h.messages().empty());
}

TEST(GkaninpoffWindow, AZRefusedByEnterKeepsTheFocusAndNextRefusesIt)
{
    OffWindow w;
    w.open();
    w.h.type("Text10", "1.5");
    w.h.pressEnter();
    EXPECT_EQ(w.h.focused(), "Text10");
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{kGkZMessage});
    EXPECT_EQ(w.h.m.KanbenZ, 1.5f) << "stored before it is checked";
    w.h.click("Command21");
    EXPECT_EQ(w.h.messages().back(), kGkZMessage);
    EXPECT_EQ(w.left, Route{});
    w.h.type("Text10", "1.25");
    w.h.pressEnter();
    EXPECT_EQ(w.h.focused(), "Option6");
}

TEST(GkaninpoffWindow, AKeyboardChoiceActsAsAClick)
{
    OffWindow w;
    w.open();
    w.h.find<QWidget>("Option1").setFocus();
    ScreenHarness::settle();
    w.h.pressKey(Qt::Key_Right);  // to "時間"
    EXPECT_EQ(w.h.m.KanbenTiUnit, 2);
    EXPECT_EQ(w.h.m.KanbenTiFactor, 60.0f);
    EXPECT_EQ(w.h.m.KanbenTiUnitText, "時間");
}

TEST(GkaninpoffWindow, NextLeadsToTheResultDiagram)
{
    OffWindow w;
    w.open();
    w.h.click("Command21");
    EXPECT_EQ(w.left, Route::next(kKanbenOffSiteGraphScreen));
    EXPECT_EQ(w.h.m.KanbenPitchPrint, 2);
}

}  // namespace
}  // namespace kelvo::gui
