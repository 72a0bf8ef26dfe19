// The tools' one rule for their result, walked from the tools menu through the registered screens
// for the three tools that list no key result but print one: the non-uniform flow (the levels of
// its sections), the unit design infiltration (Qo per facility) and the infiltration sizing (I and
// its verdict). A result calculated and previewed (the preview cancelled) stays through "ﾒﾆｭｰ" and
// a visit without an edit; an edit then "ﾒﾆｭｰ" hands on the result of the inputs shown; an edit the
// tool's checks refuse hands nothing on, saying why, and the menu's pane then shows no report.
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "tests/tools/menu/menuwalk_fixture.h"
#include "tools/infilsizing/infilsizingcalc.h"
#include "tools/infilsizing/usuisinkanben.h"
#include "tools/nonuniformflow/futoryukeisan.h"
#include "tools/unitinfil/tanifields.h"
#include "tools/unitinfil/usuisintani.h"

namespace kelvo::gui {
namespace {

using menutest::MenuWalk;

// One visit of the tool of menu button `button`: `act` on its (only) screen.
void Visit(MenuWalk& w, const std::string& button, const std::function<void(ScreenHarness&)>& act)
{
    w.walk(button, [&](QWidget&, const std::string&) { act(w.drive); });
}

// The normal depth of a rectangular channel (width b, Manning's n, slope s) carrying q:
// q = (1/n) · b·h · (b·h / (b + 2h))^(2/3) · √s, solved by bisection.
double NormalDepth(double q, double b, double n, double s)
{
    auto carried = [&](double h) { return b * h / n * std::pow(b * h / (b + 2 * h), 2.0 / 3) * std::sqrt(s); };
    double lo = 0, hi = 10;
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        (carried(mid) < q ? lo : hi) = mid;
    }
    return lo;
}

TEST(ToolResultWalkInfil, NonUniformFlowLevelsStayThroughAPrintAndAVisitAndFollowAnEdit)
{
    MenuWalk w("futo");
    Model& m = w.m;
    m.PreviewScale = kPreviewScaleWindow;  // "印刷" previews over the screen, which stays
    w.openMenu();
    auto pane = [&w] { return w.menu().pagePreview().pageCount(); };

    // two sections 100 m apart, the bed rising 0.1 m (S 0.001), a rectangular channel B 2 m,
    // n 0.02, Q 2 m3/s; the start level at section 1 is the normal depth above its bed of 10 m
    Visit(w, "Command17", [](ScreenHarness& h) {
        h.type("Text1", "2");
        h.pressEnter();
        auto& fa = h.find<FlexGrid>("fa");
        const char* rows[2][9] = {{"0", "10", "0.02", "2", "2", "2", "2", "0", "0"},
                                  {"100", "10.1", "0.02", "2", "2", "2", "2", "0", "0"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 9; ++c) TypeCell(h, fa, r + 1, c + 2, rows[r][c]);
        h.click("Command21");  // 印刷: the preview, cancelled
        h.click("Command20");  // ﾒﾆｭｰ (No to the save question)
    });
    EXPECT_EQ(w.previewJob, kPrintJobNonUniformFlow);
    const double first = 10 + NormalDepth(2, 2, 0.02, 0.001);
    EXPECT_NEAR(m.FutoSecLevel(1), first, 0.002);
    const float level2 = m.FutoSecLevel(2);
    EXPECT_GT(level2, 10.1f);
    EXPECT_GT(pane(), 0);

    // a visit without an edit
    Visit(w, "Command17", [](ScreenHarness& h) { h.click("Command20"); });
    EXPECT_NEAR(m.FutoSecLevel(1), first, 0.002);
    EXPECT_EQ(m.FutoSecLevel(2), level2);
    EXPECT_GT(pane(), 0);
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});

    // Q of section 1 3 m3/s, then "ﾒﾆｭｰ": calculated first
    Visit(w, "Command17", [](ScreenHarness& h) {
        TypeCell(h, h.find<FlexGrid>("fa"), 1, 5, "3");
        h.click("Command20");
    });
    EXPECT_NEAR(m.FutoSecLevel(1), 10 + NormalDepth(3, 2, 0.02, 0.001), 0.002);
    EXPECT_GT(pane(), 0);
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});

    // B of section 2 0: "ﾒﾆｭｰ" says why, hands on no level, and the pane empties
    Visit(w, "Command17", [](ScreenHarness& h) {
        TypeCell(h, h.find<FlexGrid>("fa"), 2, 6, "0");
        h.click("Command20");
    });
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{"B " + kFutoShapeTail});
    EXPECT_EQ(m.FutoSecLevel(1), 0.0f);
    EXPECT_EQ(m.FutoSecArea(2), 0.0f);
    EXPECT_EQ(pane(), 0);
    // and a visit after it prints nothing of the earlier levels either
    Visit(w, "Command17", [](ScreenHarness& h) { h.click("Command20"); });
    EXPECT_EQ(pane(), 0);
    EXPECT_EQ(w.h.messages().size(), 1u);
    EXPECT_EQ(w.faults, std::vector<std::string>{});
}

TEST(ToolResultWalkInfil, UnitInfiltrationStaysThroughAPreviewAndAVisitAndFollowsAnEdit)
{
    MenuWalk w("tani");
    Model& m = w.m;
    w.openMenu();
    auto pane = [&w] { return w.menu().pagePreview().pageCount(); };
    auto typeIn = [](ScreenHarness& h, const char* field, const char* text) {
        h.type(field, text);
        h.pressEnter();
    };

    // the trench, sides and bottom: Kf = 3.093·D + 1.34·W + 0.677 = 3.093 + 0.804 + 0.677 = 4.574,
    // Qo = Ko·Kf·Cw·Cm = 0.36 × 4.574 × 0.9 × 0.9 = 1.334
    Visit(w, "Command3", [&](ScreenHarness& h) {
        typeIn(h, "Text21", "0.6");
        typeIn(h, "Text18", "1");
        typeIn(h, "Text1", "0.36");
        w.h.answerNext(true);  // the file saved
        h.click("Command21");  // ﾌﾟﾚﾋﾞｭｰ: the preview, cancelled
        h.click("Command20");
    });
    EXPECT_EQ(w.previewJob, kPrintJobUnitInfiltration);
    EXPECT_FLOAT_EQ(m.TaniQo(1, 1), 1.334f);
    EXPECT_GT(pane(), 0);

    Visit(w, "Command3", [](ScreenHarness& h) { h.click("Command20"); });
    EXPECT_FLOAT_EQ(m.TaniQo(1, 1), 1.334f);
    EXPECT_GT(pane(), 0);

    // W 0.8, not saved: Kf = 3.093 + 1.072 + 0.677 = 4.842, Qo = 0.36 × 4.842 × 0.81 = 1.412; a
    // visit after it reads no file over it
    Visit(w, "Command3", [&](ScreenHarness& h) {
        typeIn(h, "Text21", "0.8");
        h.click("Command20");  // No to the save question
    });
    EXPECT_FLOAT_EQ(m.TaniQo(1, 1), 1.412f);
    Visit(w, "Command3", [](ScreenHarness& h) {
        EXPECT_EQ(h.text("Label33"), " tani.usi");
        h.click("Command20");
    });
    EXPECT_FLOAT_EQ(m.TaniQo(1, 1), 1.412f);
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});

    // Ko 0 is refused, said, and stores nothing; corrected back, "ﾒﾆｭｰ" hands on the result of the
    // inputs kept
    Visit(w, "Command3", [&](ScreenHarness& h) {
        typeIn(h, "Text1", "0");
        EXPECT_EQ(w.h.messages(), std::vector<std::string>{kTaniConductivityMessage});
        EXPECT_FLOAT_EQ(m.TaniKo(1, 1), 0.36f);
        EXPECT_FLOAT_EQ(m.TaniQo(1, 1), 1.412f);
        typeIn(h, "Text1", "0.36");
        h.click("Command20");
    });
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{kTaniConductivityMessage});
    EXPECT_FLOAT_EQ(m.TaniQo(1, 1), 1.412f);
    EXPECT_GT(pane(), 0);
    EXPECT_EQ(w.faults, std::vector<std::string>{});
}

TEST(ToolResultWalkInfil, SizingStaysThroughAPreviewAndAVisitAndFollowsAnEdit)
{
    MenuWalk w("sizing");
    Model& m = w.m;
    m.KanbnTarget = 1;
    w.openMenu();
    auto pane = [&w] { return w.menu().pagePreview().pageCount(); };
    auto cell = [](ScreenHarness& h, int col, const char* text) {
        TypeCell(h, h.find<FlexGrid>(kSizingGrid), kSizingHeadRows, col, text);
    };

    // 3 ha treated, 1000 m2 of pavement at 0.1 m3/hr/m2: I = 100 / (3 × 10) = 3.333 mm/hr
    Visit(w, "Command2", [&](ScreenHarness& h) {
        cell(h, 3, "3");
        cell(h, 6, "1000");
        cell(h, 9, "0.1");
        w.h.answerNext(true);      // the file saved
        h.click(kSizingNextButton);  // 次画面: the preview, cancelled, then the menu
    });
    EXPECT_EQ(w.previewJob, kPrintJobInfilSizing);
    EXPECT_DOUBLE_EQ(m.KanbnIntensity, 3.333);
    EXPECT_GT(pane(), 0);

    Visit(w, "Command2", [](ScreenHarness& h) { h.click(kSizingMenuButton); });
    EXPECT_DOUBLE_EQ(m.KanbnIntensity, 3.333);
    EXPECT_GT(pane(), 0);

    // 2000 m2, not saved: I = 200 / 30 = 6.667; a visit after it reads no file over it
    Visit(w, "Command2", [&](ScreenHarness& h) {
        cell(h, 6, "2000");
        h.click(kSizingMenuButton);  // No to the save question
    });
    EXPECT_DOUBLE_EQ(m.KanbnIntensity, 6.667);
    Visit(w, "Command2", [](ScreenHarness& h) {
        EXPECT_EQ(h.text(kSizingFileLabel), " sizing.ukn");
        h.click(kSizingMenuButton);
    });
    EXPECT_DOUBLE_EQ(m.KanbnIntensity, 6.667);
    EXPECT_GT(pane(), 0);
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});

    // the pavement's unit infiltration emptied: "ﾒﾆｭｰ" says what is missing and hands on no I
    Visit(w, "Command2", [&](ScreenHarness& h) {
        cell(h, 9, "0");
        h.click(kSizingMenuButton);
    });
    const std::vector<std::string> said = w.h.messages();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said.front().find("浸透施設数量(A)･単位設計浸透量(B)"), std::string::npos) << said.front();
    EXPECT_EQ(m.KanbnIntensity, 0.0);
    EXPECT_EQ(pane(), 0);
    EXPECT_EQ(w.faults, std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo::gui
