// The runoff system diagram of the simplified method's off-site calculation: the areas in hectares,
// the result texts with their marked-up units, the pond text when no pond is needed, the colours on
// the screen and printed in black, and the diagram's units over the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/canvas/pagecanvas.h"
#include "report/figures/runoffsystem.h"

namespace kelvo::report {
namespace {

RunoffSystemValues Sample()
{
    RunoffSystemValues v;
    v.a1 = 12345;
    v.a2 = 5000;
    v.area = 17345;
    v.f1 = 0.9f;
    v.f2 = 0.85f;
    v.f = 0.886f;
    v.q1 = 0.125f;
    v.fc = 0.02f;
    v.q2 = 0.105f;
    v.q3 = 0.05f;
    v.q4 = 0.155f;
    v.qc = 0.1f;
    v.v1 = 250.5;
    v.v2 = 80;
    v.volume = 400;
    v.volumeNoInfil = 520;
    return v;
}

struct Drawn {
    std::vector<std::string> lines;  // texts joined per line, pieces of one MarkupText call together
    std::vector<TextOp> texts;
    std::vector<bool> continues;  // per text: it continues the previous one
};

// The texts in drawing order; a piece that continues at the right end of the previous one on the
// same top edge joins it, so a marked-up line reads as one text.
Drawn Draw(const RunoffSystemValues& v, const RunoffSystemStyle& style = {}, double w = 8180, double h = 5860)
{
    FixedPitchMetrics metrics;
    RecordingCanvas canvas(metrics);
    RunoffSystemDiagram(canvas, v, w, h, style);
    Drawn d;
    double endX = -1, topY = -1;
    for (const auto& op : canvas.document().pages.at(0)) {
        const auto* t = std::get_if<TextOp>(&op);
        if (!t) continue;
        d.texts.push_back(*t);
        const bool continues = std::abs(t->x - endX) < 1e-6 && std::abs(t->y - topY) < 1e-6;
        d.continues.push_back(continues);
        if (continues) d.lines.back() += "|" + t->text;
        else d.lines.push_back(t->text);
        endX = t->x + metrics.width(t->text, t->font);
        topY = t->y;
    }
    return d;
}

TEST(RunoffSystemDiagram, TextsWithAreasInHectaresAndMarkedUpUnits)
{
    const Drawn d = Draw(Sample());
    const std::vector<std::string> expected = {
        "流出系統図と計算結果",
        "浸透処理区域 A1=1.2345ha , f1=   0.900",
        "直接流出域 A2=0.5000ha , f2=   0.850",
        "区域計 A=1.7345ha , f=   0.886",
        "浸透施設",
        "調整池",
        "▼流出量①0.125(m|3|/s)",
        "◆浸透量(Ir)0.020(m|3|/s)",
        "▼流出量②0.105(0.125)(m|3|/s)",
        "▽貯留量(V1)250.500(440.000)(m|3|)",
        "▼流出量③0.050(同)(m|3|/s)",
        "▽貯留量(V2)80.000(同)(m|3|)",
        "▼流出量④0.155(0.175)(m|3|/s)",
        "▼許容放流量⑤0.100(m|3|/s)",
        "▽調整池容量(V)400.000(520.000)(m|3|)",
        "( )は、浸透施設なしの場合",
    };
    EXPECT_EQ(d.lines, expected);
}

TEST(RunoffSystemDiagram, NoPondNeeded)
{
    RunoffSystemValues v = Sample();
    v.pondNeeded = false;
    const Drawn d = Draw(v);
    ASSERT_GE(d.lines.size(), 2u);
    EXPECT_EQ(d.lines[d.lines.size() - 2], "調整池は必要なし");
}

TEST(RunoffSystemDiagram, ColoursOnTheScreenAndPrintedInBlack)
{
    struct Case {
        const char* what;
        RunoffSystemStyle style;
        int flow, volume;  // colour numbers of ① and V1
        double qcX;        // the allowable discharge's x (diagram units)
    };
    const Case cases[] = {
        {"screen", {false, true}, 13, 9, 1500 + 1400},
        {"printed in colour", {true, true}, 13, 9, 1500 + 1800},
        {"printed in black", {true, false}, 0, 0, 1500 + 1800},
    };
    for (const Case& c : cases) {
        const Drawn d = Draw(Sample(), c.style);
        for (const auto& t : d.texts) {
            if (t.text.starts_with("▼流出量①")) {
                EXPECT_EQ(t.colour, PaletteColor(c.flow)) << c.what;
            } else if (t.text.starts_with("▽貯留量(V1)")) {
                EXPECT_EQ(t.colour, PaletteColor(c.volume)) << c.what;
            } else if (t.text.starts_with("▼許容放流量⑤")) {
                EXPECT_DOUBLE_EQ(t.x, c.qcX) << c.what;
            } else if (t.text == kRunoffSystemTitle || t.text == kRunoffSystemLegend) {
                EXPECT_EQ(t.colour, PaletteColor(0)) << c.what;
            }
        }
    }
}

// The diagram's units fill the picture: in a picture half as wide the x positions halve, the font
// sizes stay.
TEST(RunoffSystemDiagram, UnitsOverThePicture)
{
    const Drawn full = Draw(Sample()), half = Draw(Sample(), {}, 4090, 5860);
    ASSERT_EQ(full.texts.size(), half.texts.size());
    for (std::size_t i = 0; i < full.texts.size(); ++i) {
        if (full.continues[i]) continue;  // placed after the piece before it
        EXPECT_NEAR(half.texts[i].x, full.texts[i].x / 2, 1e-6) << full.texts[i].text;
        EXPECT_DOUBLE_EQ(half.texts[i].font.pt, full.texts[i].font.pt);
    }
}

}  // namespace
}  // namespace kelvo::report
