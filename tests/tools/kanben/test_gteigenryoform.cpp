// The combined-storage reduction window of kind 4: laid out well for every reduction kind, the
// refusal and the tools menu; its calculation on the first show with the refusal over it; its
// captions and exponents; "次画面" staying while the areas exceed A.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "gui/flexgrid.h"
#include "gui/twips.h"
#include "tests/gui/screenharness.h"
#include "tools/kanben/combinedvolume.h"
#include "tools/kanben/gteigenryoform.h"

namespace kelvo::gui {
namespace {

// Two values set the limits for the tests below: the facility areas may add up to 3 ha, and the
// reduction is taken from a pond volume of 5000 m3.
void Basin(Model& m)
{
    m.ToolCaption = "簡便法による洪水調節容量計算 [新規]";
    m.KanbenArea = 3;
    m.KanbenCoefF = 0.9f;
    m.KanbenA = 5000;
    m.KanbenB = 40;
    m.KanbenN = 1;
    m.KanbenM = 1;
    m.KanbenTiFactor = 1;
    m.KanbenTFormula = 60;
    m.KanbenValueChoice = 1;
    m.KanbenRootV(1) = 5000;
}

// Which of volume and q is above 0 decides the reduction kind, and area2 decides whether the areas
// stay within the basin.
struct State {
    const char* name;
    double volume, q, area2;  // row 1: Si 1 ha with Vci, Qcsi; row 2: Si area2
    int16_t jobKind;
};

// An empty fixture, needed only to pass one State to each run.
class GteigenryoLayout : public ::testing::TestWithParam<State> {};

TEST_P(GteigenryoLayout, LaidOutWell)
{
    const State& s = GetParam();
    ScreenHarness h;
    Basin(h.m);
    h.m.JobKind = s.jobKind;
    h.m.KanbenFacArea(1) = 1;
    h.m.KanbenFacVolume(1) = s.volume;
    h.m.KanbenFacQ(1) = s.q;
    h.m.KanbenFacArea(2) = s.area2;
    // The second row is counted only if it has an area, so the count matches the rows that are
    // filled.
    h.m.KanbenFacilityRows = s.area2 > 0 ? 2 : 1;
    Gteigenryo screen(h.m, h.prompt);
    GteigenryoForm form(screen, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    ScreenHarness::settle();
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << s.name;
    // Both buttons depend on the job kind alone and are hidden when the screen is reached from the
    // tools menu.
    EXPECT_EQ(h.shown("Command1"), s.jobKind != kJobKanbenTool);
    EXPECT_EQ(h.shown("Command4"), s.jobKind != kJobKanbenTool);
    EXPECT_EQ(form.windowTitle().toStdString(), h.m.ToolCaption);
}

// Storage has a volume only, Infiltration a discharge only, and Both has the two. AreaOver adds 1
// + 2.5 = 3.5 ha against the basin's 3 ha, so its layout is checked with the refusal raised.
INSTANTIATE_TEST_SUITE_P(States, GteigenryoLayout,
                         ::testing::Values(State{"Storage", 100, 0, 0, 0}, State{"Infiltration", 0, 0.01, 0, 0},
                                           State{"Both", 100, 0.01, 0.5, 0}, State{"AreaOver", 100, 0, 2.5, 0},
                                           State{"ToolsMenu", 100, 0.01, 0, kJobKanbenTool}),
                         [](const ::testing::TestParamInfo<State>& info) { return std::string(info.param.name); });

// Two rows of 2 ha make 4 ha against 3 ha. Nothing is typed before the first check, so the refusal
// can come only from the calculation made when the window is first shown.
TEST(GteigenryoForm, FirstShowCalculatesAndNextStaysWhileTheAreasExceedA)
{
    ScreenHarness h;
    Basin(h.m);
    h.m.KanbenFacArea(1) = 2;
    h.m.KanbenFacArea(2) = 2;
    h.m.KanbenFacilityRows = 2;
    std::vector<Route> left;
    Gteigenryo screen(h.m, h.prompt);
    GteigenryoForm form(screen, h.prompt, ScreenExit([&left](const Route& r) { left.push_back(r); }));
    h.open(form);
    ScreenHarness::settle();
    EXPECT_EQ(h.messages(), std::vector<std::string>{kKanbenFacAreaOver});
    EXPECT_EQ(h.text("Label24"), "         0");
    // A refusal leaves the table as it was: the second row still shows its 2 ha for the user to
    // mend.
    EXPECT_EQ(h.find<FlexGrid>("fa").TextMatrix(1, 2).toStdString(), "    2.000");
    h.click("Command21");
    // "次画面" checks the areas again, so the click adds a second message and no route is recorded.
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(h.messages().size(), 2u);
    // 2 + 1 = 3 ha equals the limit, and equality passes, so the message count stays at two.
    TypeCell(h, h.find<FlexGrid>("fa"), 1, 2, "1");
    EXPECT_EQ(h.messages().size(), 2u);
    EXPECT_EQ(h.text("Label8"), "    3.000");
    h.click("Command21");
    EXPECT_EQ(left, std::vector<Route>{Route::next(kSimplifiedMenuScreen)});
}

TEST(GteigenryoForm, CaptionsAndTheComputedColumn)
{
    ScreenHarness h;
    Basin(h.m);
    Gteigenryo screen(h.m, h.prompt);
    GteigenryoForm form(screen, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    ScreenHarness::settle();
    EXPECT_EQ(h.text("Label1"), kGteigenryoTitle);
    // The unit is made of two labels: the gap in "(m )" is where the exponent "3" of Label40
    // belongs.
    EXPECT_EQ(h.text("Label28"), "(m )");
    EXPECT_EQ(h.text("Label40"), "3");
    EXPECT_EQ(h.find<QWidget>("Command10").toolTip().toStdString(), kKanbenClearTip);
    const FlexGrid& fa = h.find<FlexGrid>("fa");
    EXPECT_EQ(fa.Cols(), 6);
    EXPECT_EQ(fa.Rows(), 20);
    // The grid has no header row of its own: row 0 is the first facility, so the last of the 20
    // rows is index 19 and is numbered 20.
    EXPECT_EQ(fa.TextMatrix(19, 0), QStringLiteral("20"));
    // The row is empty here, so the colour belongs to the computed column 5 and does not depend on
    // a value being present.
    EXPECT_EQ(fa.CellBackColor(4, 5), QColor(0, 255, 255));
}

TEST(GteigenryoForm, TheDischargeColumnShowsFourDecimalsWhole)
{
    // Qcsi 0.0225 m3/s over 1 ha: the cell shows the value rci = 8.100 is formed with
    ScreenHarness h;
    Basin(h.m);
    Gteigenryo screen(h.m, h.prompt);
    GteigenryoForm form(screen, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    ScreenHarness::settle();
    FlexGrid& fa = h.find<FlexGrid>("fa");
    TypeCell(h, fa, 1, 2, "1");
    TypeCell(h, fa, 1, 4, "0.0225");
    // The padding is part of the comparison: the text is filled to eight characters, the same
    // width as the intensity beside it.
    EXPECT_EQ(fa.TextMatrix(1, 4).toStdString(), "  0.0225");
    EXPECT_EQ(fa.TextMatrix(1, 5).toStdString(), "   8.100");
    // the whole text, its padding included, fits the column
    EXPECT_LT(fa.fontMetrics().horizontalAdvance(fa.TextMatrix(1, 4)), Twips::ToPixels(fa.ColWidth(4)));
    // The layout is checked again after typing, since the four-decimal text is in the grid only
    // now.
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo::gui
