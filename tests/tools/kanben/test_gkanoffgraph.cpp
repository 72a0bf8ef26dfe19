// The off-site result diagram's controller: the diagram drawn on the recording canvas from the data
// block after a calculation that needs a pond and after one that needs none (texts and colours),
// no stale volume when no pond is needed, and the two ways out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/model/projectvalues.h"
#include "core/seams/prompt.h"
#include "report/canvas/pagecanvas.h"
#include "report/figures/runoffsystem.h"
#include "tools/kanben/gkanoffgraph.h"
#include "tools/kanben/offsitevolume.h"

namespace kelvo::gui {
namespace {

// The worked site of the two-zone calculation (a 1000, b 10, n = m = 1, Tpch 10, T 1440, Qc 0.005,
// Z 2; zone 1 of 1000 m2 with f 0.9 and 10 basins of 0.5 m3/hr, zone 2 of 500 m2 with f 0.5),
// calculated.
void WorkedSite(Model& m)
{
    KanbenTool& t = m;
    t.KanbenKind = 3;
    t.KanbenSite = kKanbenOffSite;
    m.KanbenFormulaForm = kFormulaFormGeneral;
    t.KanbenA = 1000;
    t.KanbenB = 10;
    t.KanbenN = 1;
    t.KanbenM = 1;
    t.KanbenOffTpch = 10;
    t.KanbenDuration = 1440;
    t.KanbenQc = 0.005f;
    t.KanbenZ = 2;
    t.KanbenTiUnit = 1;
    t.KanbenTiFactor = 1;
    t.KanbenTimeBasis = kKanbenTimeBasisResult;
    t.KanbenFacilityRows = 2;
    t.KanbenRowZone(1) = 1;
    t.KanbenFacArea(1) = 1000;
    t.KanbenSubCoef(1) = 0.9f;
    t.KanbenSubBasinQ(1) = 0.5;
    t.KanbenSubBasinN(1) = 10;
    t.KanbenRowZone(2) = 2;
    t.KanbenFacArea(2) = 500;
    t.KanbenSubCoef(2) = 0.5f;
    KanbenSubAreaSums(m);
    OFFSIOTKEISAN(m);
}

struct Drawn {
    std::vector<std::string> lines;  // the pieces of one marked-up text joined with "|"
    std::vector<report::TextOp> texts;
};

// The diagram as the screen draws it, recorded with a fixed-pitch metric.
Drawn Draw(const Gkanoffgraph& screen)
{
    report::FixedPitchMetrics metrics;
    report::RecordingCanvas canvas(metrics);
    report::RunoffSystemDiagram(canvas, screen.diagram(), report::kRunoffSystemPictureWidth,
                                report::kRunoffSystemPictureHeight);
    Drawn d;
    double endX = -1, topY = -1;
    for (const auto& op : canvas.document().pages.at(0)) {
        const auto* t = std::get_if<report::TextOp>(&op);
        if (!t) continue;
        d.texts.push_back(*t);
        const bool continues = std::abs(t->x - endX) < 1e-6 && std::abs(t->y - topY) < 1e-6;
        if (continues) d.lines.back() += "|" + t->text;
        else d.lines.push_back(t->text);
        endX = t->x + metrics.width(t->text, t->font);
        topY = t->y;
    }
    return d;
}

TEST(GkanoffgraphScreen, TheDiagramShowsTheCalculationThatNeedsAPond)
{
    Model m;
    ScriptedPrompt prompt;
    WorkedSite(m);
    ASSERT_TRUE(KanbenOffPondIsNeeded(m));
    Gkanoffgraph screen(m, prompt);
    const Drawn d = Draw(screen);
    // V0 - V2 = 9.949 - 2.162 = 7.787; (1) + (3) = 0.013 + 0.003472 = 0.016472
    const std::vector<std::string> expected = {
        "流出系統図と計算結果",
        "浸透処理区域 A1=0.1000ha , f1=   0.900",
        "直接流出域 A2=0.0500ha , f2=   0.500",
        "区域計 A=0.1500ha , f=   0.767",
        "浸透施設",
        "調整池",
        "▼流出量①0.013(m|3|/s)",
        "◆浸透量(Ir)0.001(m|3|/s)",
        "▼流出量②0.012(0.013)(m|3|/s)",
        "▽貯留量(V1)6.181(7.787)(m|3|)",
        "▼流出量③0.003(同)(m|3|/s)",
        "▽貯留量(V2)2.162(同)(m|3|)",
        "▼流出量④0.015(0.016)(m|3|/s)",
        "▼許容放流量⑤0.005(m|3|/s)",
        "▽調整池容量(V)8.343(9.949)(m|3|)",
        "( )は、浸透施設なしの場合",
    };
    EXPECT_EQ(d.lines, expected);
    // flows in light magenta, infiltration and storage in light blue, the rest black
    for (const report::TextOp& t : d.texts) {
        if (t.text.starts_with("▼")) {
            EXPECT_EQ(t.colour, (report::Rgb{255, 0, 255})) << t.text;
        } else if (t.text.starts_with("◆") || t.text.starts_with("▽")) {
            EXPECT_EQ(t.colour, (report::Rgb{0, 0, 255})) << t.text;
        } else if (t.text.starts_with("浸透処理区域") || t.text == report::kRunoffSystemTitle) {
            EXPECT_EQ(t.colour, (report::Rgb{0, 0, 0})) << t.text;
        }
    }
}

TEST(GkanoffgraphScreen, WithoutAPondTheDiagramSaysSoAndShowsNoStaleVolume)
{
    Model m;
    ScriptedPrompt prompt;
    WorkedSite(m);
    m.KanbenQc = m.KanbenOffFlow4;  // the inflow equals Qc: no pond
    OFFSIOTKEISAN(m);
    ASSERT_FALSE(KanbenOffPondIsNeeded(m));
    m.KanbenOffRootV(3, 1) = 9.858;  // what an earlier calculation could have left
    m.KanbenV1 = 6.181;
    Gkanoffgraph screen(m, prompt);
    const Drawn d = Draw(screen);
    ASSERT_EQ(d.lines.size(), 16u);
    EXPECT_EQ(d.lines[9], "▽貯留量(V1)0.000(0.000)(m|3|)");
    EXPECT_EQ(d.lines[11], "▽貯留量(V2)0.000(同)(m|3|)");
    EXPECT_EQ(d.lines[12], "▼流出量④0.015(0.016)(m|3|/s)") << "the flows are still shown";
    EXPECT_EQ(d.lines[14], "調整池は必要なし");
    for (const report::TextOp& t : d.texts) {
        if (t.text == "調整池は必要なし") {
            EXPECT_EQ(t.colour, (report::Rgb{0, 0, 255}));
        }
    }
}

TEST(GkanoffgraphScreen, TheButtonsLeadBackToTheInputAndOnToThePrintStep)
{
    Model m;
    ScriptedPrompt prompt;
    WorkedSite(m);
    Gkanoffgraph screen(m, prompt);
    EXPECT_EQ(screen.next(), Route::next(kSimplifiedMenuScreen));
    EXPECT_EQ(screen.back(), Route::back(kKanbenOffSiteScreen));
    EXPECT_EQ(screen.target(KanbenButton::Next), RouteTarget(kSimplifiedMenuScreen));
    EXPECT_EQ(screen.target(KanbenButton::First), RouteTarget());
}

}  // namespace
}  // namespace kelvo::gui
