// The two graphs of the probability-rainfall tool on the recording canvas: the exceedance chart's
// title, lines, legend and annual-maximum dots (the extreme plotting positions of 200 years, the
// Gumbel line's vertices, the Iwai line's mirror image below 50 %, methods not computed, degenerate
// parameters), and the intensity-duration graph's axis mapping, curve rule and legend places.
#include <gtest/gtest.h>

#include <cctype>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/calc/ritfit.h"
#include "core/calc/ritnormal.h"
#include "core/model/model.h"
#include "core/vb/vbtext.h"
#include "report/canvas/pagecanvas.h"
#include "report/figures/ritexceedance.h"
#include "report/figures/ritintensitygraph.h"
#include "report/print/pageprinter.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/print/pageprinter_fixture.h"

namespace kelvo::report {
namespace {

constexpr int kD = 1;            // the duration drawn
constexpr double kSx = 12.7, kSy = 14.6;
constexpr double kTwTol = 0.01;  // twips: the box scale factors are Singles
// Colour preset of the five methods: colour and style.
constexpr int kGreen = 10, kBlue = 9, kRed = 12;

std::vector<ShapeOp> Shapes(const RecordingCanvas& c)
{
    std::vector<ShapeOp> out;
    for (const auto& op : c.document().pages.at(0))
        if (auto* s = std::get_if<ShapeOp>(&op)) out.push_back(*s);
    return out;
}
std::vector<TextOp> Texts(const RecordingCanvas& c)
{
    std::vector<TextOp> out;
    for (const auto& op : c.document().pages.at(0))
        if (auto* t = std::get_if<TextOp>(&op)) out.push_back(*t);
    return out;
}
// The lines drawn in one pen (inside the frame: the legend's sample lines lie right of it).
std::vector<ShapeOp> PenLines(const RecordingCanvas& c, int colour, PenStyle style, double rightOfFrame)
{
    std::vector<ShapeOp> out;
    for (const ShapeOp& s : Shapes(c))
        if (s.kind == ShapeOp::Line && s.pen == PaletteColor(colour) && s.penStyle == style &&
            s.coords[0] <= rightOfFrame + 1e-6)
            out.push_back(s);
    return out;
}
bool HasText(const RecordingCanvas& c, const std::string& text)
{
    const auto t = Texts(c);
    return std::any_of(t.begin(), t.end(), [&](const TextOp& op) { return op.text == text; });
}
// Deviate z of a screen y: v = y / 14.6 = 350 - 50 (z + 3.09).
double ZOfScreenY(double y) { return (350 - y / kSy) / 50 - 3.09; }

// A 10-minute duration of N years with every method computed: 1-year and 500-year values and
// parameters chosen so that every line lies inside the frame.
struct ChartData {
    Model m;
    RitResults r;
    explicit ChartData(int years = 200)
    {
        m.RitMethod = 1;
        m.RitPlotting = 1;
        m.RitYearPlusOne = 2;
        m.RitDurations(kD) = 10;
        m.IntensityFormulaType = kRitFormulaKimijima;
        r.RitTimeUnit = "分";
        r.DurationCount = 1;
        r.YearCount = years;
        const float periods[kRitReturnPeriods] = {500, 400, 300, 250, 200, 150, 100, 80, 60, 50, 40, 30, 25,
                                                  20,  15,  10,  9,   8,   7,   6,   5,  4,  3,  2,  1};
        for (int k = 1; k <= kRitReturnPeriods; ++k) {
            r.ReturnPeriods(k) = periods[k - 1];
            const double T = k == kRitReturnPeriods ? 1.001 : periods[k - 1];
            r.GumbelY(k) = static_cast<float>(-std::log(-std::log(1 - 1 / T)));
        }
        for (int i = 1; i <= years; ++i) {
            r.RitSortedRain(kD, i) = static_cast<float>(150 - 130.0 * (i - 1) / std::max(1, years - 1));
            r.ThomasPos(i) = static_cast<float>(i) / static_cast<float>(years + 1);
            r.HazenPos(i) = static_cast<float>(2 * i - 1) / static_cast<float>(2 * years);
        }
        // 1-year and 500-year values of slots 1..5
        const float lo[] = {20, 11, 12, 20, 15}, hi[] = {150, 133, 150, 125, 200};
        for (int m5 = 1; m5 <= kRitMethodSlots; ++m5) {
            FixedTable<float, 2>* tables[] = {&r.ProbRainPlot, &r.ProbRainGumbel, &r.ProbRainLogNormal,
                                              &r.ProbRainIwai1, &r.ProbRainIwai2};
            FixedTable<float, 2>& t = *tables[m5 - 1];
            t(kD, kRitReturnPeriods) = lo[m5 - 1];
            t(kD, 1) = hi[m5 - 1];
            r.ProbRainComputed(m5, kD) = 1;
            r.MethodRan(m5) = 1;
        }
        r.PlotSlope(kD) = 6.845f;  // z -3.09 at 20 mm, 2.9 at 150 mm
        r.PlotIntercept(kD) = -11.996f;
        r.GumbelX0(kD) = 40;
        r.GumbelInvA(kD) = 15;
        r.LogMean(kD) = 1.7f;
        r.LogStdDev(kD) = 0.2f;
        r.IwaiB(kD) = 0;  // ξ = (log10 x - log10 50) / 0.2: 0 at 50 mm, ∓1.9897 at 20 and 125 mm
        r.IwaiLogX0(kD) = static_cast<float>(std::log10(50.0));
        r.IwaiInvA(kD) = 0.2f;
        r.Iwai2G(kD) = 400;  // w = x / ((400 - x) × 50 / 350): 1 at 50 mm
        r.Iwai2C(kD) = 50.0f / 350.0f;
        r.Iwai2A(kD) = 2;
    }
};

// The whole chart on the screen box.
struct ScreenChart {
    FixedPitchMetrics metrics;
    RecordingCanvas canvas{metrics};
    RitChartLabels labels;
    explicit ScreenChart(ChartData& data) { labels = ShowExceedanceChart(canvas, data.m, data.r, kD); }
};
constexpr double kScreenFrameRight = 510 * kSx;

TEST(RitExceedanceChart, TitleOnScreenLabelsAndOnPaper)
{
    ChartData data;
    ScreenChart screen(data);
    EXPECT_EQ(screen.labels.caption, "超過確率図(10分)");
    EXPECT_EQ(screen.labels.value, " 10分");
    EXPECT_EQ(screen.labels.name, "継続時間");
    EXPECT_FALSE(HasText(screen.canvas, "超過確率図(10分)"));  // the screen shows it in its caption label
    EXPECT_TRUE(HasText(screen.canvas, " .1"));                // box number format of 0.1 %
    EXPECT_TRUE(HasText(screen.canvas, "F(%)は､ﾄｰﾏｽ分布"));

    FixedPitchMetrics metrics;
    RecordingCanvas canvas(metrics);
    canvas.startDoc(DocSetup{});
    PagePrinter pp(canvas, data.m);
    data.m.PrinterFontScale = kTenPointScale;
    data.m.MarginTopMm = data.m.MarginLeftMm = 25;
    data.m.MarginBottomMm = data.m.MarginRightMm = 20;
    pp.setPageGeometry();
    data.m.PrintLineNo = 7;
    PrintExceedanceChart(pp, data.r, kD);
    EXPECT_EQ(data.m.PrintLineNo, 0);
    const auto texts = Texts(canvas);
    const auto title = std::find_if(texts.begin(), texts.end(), [](const TextOp& t) { return t.text == "超過確率図(10分)"; });
    ASSERT_NE(title, texts.end());
    // 16 bytes × 2.5 mm × 0.881950 = 35.278 mm wide: centred over the 130 mm axis, Round(47.36) = 47 mm
    EXPECT_NEAR(title->x, Tw(25 + 30 + 47), kTol);
    EXPECT_NEAR((title->y + title->font.pt * 20) / 56.7, 25, 1e-4);  // its bottom on PrintTopMm
    EXPECT_TRUE(HasText(canvas, "0.1"));  // the shortest number text on paper
    EXPECT_EQ(canvas.pageCount(), 1);
}

// The screen's rainfall axis spans 120 × 12.7 twips a decade: 50 and 70 lie 1524 · log10(7/5) = 223
// twips apart, 300 and 500 1524 · log10(5/3) = 338, where a 10-point digit is 100 twips wide and each
// label is shifted 76 twips left of its line. "50" (200 twips) and "300" (300) would touch the label
// after them (gaps 23 and 38): those two are left out, and every label shown stands half a digit or
// more from the next.
TEST(RitExceedanceChart, ScreenRainfallLabelsNeverRunTogether)
{
    ChartData data;
    ScreenChart screen(data);
    const std::vector<TextOp> texts = Texts(screen.canvas);
    const double labelY = 355 * kSy;
    std::vector<TextOp> axis;
    for (const TextOp& t : texts)
        if (std::fabs(t.y - labelY) < 1 && !t.text.empty() && std::isdigit(static_cast<unsigned char>(t.text[0])))
            axis.push_back(t);
    std::sort(axis.begin(), axis.end(), [](const TextOp& a, const TextOp& b) { return a.x < b.x; });
    std::vector<std::string> shown;
    for (const TextOp& t : axis) shown.push_back(t.text);
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "5", "10", "20", "30", "50", "100", "300", "1000"}));
    for (std::size_t i = 1; i < axis.size(); ++i) {
        const double gap = axis[i].x - (axis[i - 1].x + screen.metrics.width(axis[i - 1].text, axis[i - 1].font));
        EXPECT_GE(gap, screen.metrics.width("0", axis[i].font) / 2) << axis[i - 1].text << " / " << axis[i].text;
    }
}

// The rainfall axis is 130 mm long on portrait paper; landscape paper widens it to 150 mm, moves the chart 2 mm up and puts the legend
// right of the chart instead of below it.
TEST(RitExceedanceChart, PaperPlacementFollowsTheOrientation)
{
    const struct {
        bool landscape;
        double right, top, legendX, legendY;  // mm: the 1000 mm grid line, the top row, the first legend line
    } cases[] = {{false, 55 + 130, 30, 185 - 30, 160 + 15}, {true, 55 + 150, 28, 205 + 2, 158 - 57}};
    for (const auto& c : cases) {
        ChartData data;
        FixedPitchMetrics metrics;
        RecordingCanvas canvas(metrics);
        DocSetup setup;
        setup.landscape = c.landscape;
        canvas.startDoc(setup);
        PagePrinter pp(canvas, data.m);
        data.m.PrinterFontScale = kTenPointScale;
        data.m.MarginTopMm = data.m.MarginLeftMm = 25;
        data.m.MarginBottomMm = data.m.MarginRightMm = 20;
        pp.setPageGeometry();
        data.m.PaperOrientation = c.landscape ? kPaperLandscape : kPaperPortrait;
        PrintExceedanceChart(pp, data.r, kD);
        bool grid = false, top = false, legend = false;
        for (const ShapeOp& l : Shapes(canvas)) {
            if (l.kind != ShapeOp::Line) continue;
            const double x1 = l.coords[0] / 56.7, y1 = l.coords[1] / 56.7, x2 = l.coords[2] / 56.7, y2 = l.coords[3] / 56.7;
            grid |= std::fabs(x1 - c.right) < 1e-3 && std::fabs(x2 - c.right) < 1e-3 && std::fabs(y1 - c.top) < 1e-3;
            top |= std::fabs(y1 - c.top) < 1e-3 && std::fabs(y2 - c.top) < 1e-3 && std::fabs(x2 - c.right) < 1e-3;
            legend |= std::fabs(x1 - c.legendX) < 1e-3 && std::fabs(x2 - c.legendX - 12) < 1e-3 &&
                      std::fabs(y1 - c.legendY) < 1e-3;
        }
        EXPECT_TRUE(grid) << c.landscape;
        EXPECT_TRUE(top) << c.landscape;
        EXPECT_TRUE(legend) << c.landscape;
    }
}

// The chart on portrait or landscape paper, with the print window's margins and the 10.5-point
// body size.
struct PaperChart {
    FixedPitchMetrics metrics;
    RecordingCanvas canvas{metrics};
    PaperChart(ChartData& data, bool landscape)
    {
        DocSetup setup;
        setup.landscape = landscape;
        canvas.startDoc(setup);
        PagePrinter pp(canvas, data.m);
        data.m.PrinterFontScale = kFontScale105pt;
        data.m.MarginTopMm = data.m.MarginLeftMm = 25;
        data.m.MarginBottomMm = data.m.MarginRightMm = 20;
        pp.setPageGeometry();
        data.m.PaperOrientation = landscape ? kPaperLandscape : kPaperPortrait;
        PrintExceedanceChart(pp, data.r, kD);
        canvas.endDoc();
    }
};

// On either paper every label of the chart is legible: none over another, crossed by a line or a
// dot, outside the printable area or under the least size; the rainfall axis's labels stand a
// character apart; each return period is written once (the 10 % and 5 % rows both round to 1.1
// years); the legend's names are full-width, all of one size.
TEST(RitExceedanceChart, PaperLabelsStandApartOnceAndTheLegendIsOfOneSize)
{
    for (const float plotting : {1.0f, 2.0f})
        for (const bool landscape : {false, true}) {
            SCOPED_TRACE(std::string(landscape ? "landscape" : "portrait") + (plotting == 1 ? ", Thomas" : ", Hazen"));
            ChartData data;
            data.m.RitPlotting = plotting;
            PaperChart chart(data, landscape);
            const PageDocument& doc = chart.canvas.document();
            for (const auto& c : testing::layoutcheck::Checks())
                EXPECT_EQ(testing::layoutcheck::RunCheck(c.name, doc), std::vector<std::string>{}) << c.name;

            const std::vector<TextOp> texts = Texts(chart.canvas);
            const auto named = [&](const std::string& t) {
                return std::find_if(texts.begin(), texts.end(), [&](const TextOp& op) { return op.text == t; });
            };
            // the rainfall axis's 1000 mm: the lowest "1000" (the other is a return period)
            const auto thousand = std::max_element(texts.begin(), texts.end(), [](const TextOp& a, const TextOp& b) {
                return (a.text == "1000" ? a.y : -1) < (b.text == "1000" ? b.y : -1);
            });
            const auto yearsHead = named("T(年)");
            ASSERT_NE(thousand, texts.end());
            ASSERT_NE(yearsHead, texts.end());
            std::vector<TextOp> axis, years;
            for (const TextOp& t : texts) {
                if (t.y == thousand->y) axis.push_back(t);
                if (t.x == yearsHead->x && t.y > yearsHead->y) years.push_back(t);
            }
            std::sort(axis.begin(), axis.end(), [](const TextOp& a, const TextOp& b) { return a.x < b.x; });
            std::vector<std::string> axisTexts;
            for (const TextOp& t : axis) axisTexts.push_back(t.text);
            EXPECT_EQ(axisTexts, (std::vector<std::string>{"1", "5", "10", "20", "30", "50", "70", "100", "300", "500", "1000"}));
            for (std::size_t i = 1; i < axis.size(); ++i) {
                const double gap = axis[i].x - (axis[i - 1].x + chart.metrics.width(axis[i - 1].text, axis[i - 1].font));
                EXPECT_GE(gap, chart.metrics.width("0", axis[i].font)) << axis[i - 1].text << " / " << axis[i].text;
            }
            std::vector<std::string> yearTexts;
            for (const TextOp& t : years) yearTexts.push_back(t.text);
            EXPECT_EQ(yearTexts, (std::vector<std::string>{"10000", "1000", "100", "20", "10", "5", "3.3", "2.5", "2", "1.7",
                                                           "1.4", "1.3", "1.1", "1.01", "1.001"}));

            std::set<double> legendSizes;
            for (const char* name : {plotting == 1 ? "トーマス" : "ヘイズン", "ガンベル", "対数正規", "岩井(片側)", "岩井(両側)"}) {
                const auto entry = named(name);
                ASSERT_NE(entry, texts.end()) << name;
                legendSizes.insert(entry->font.pt);
            }
            EXPECT_EQ(legendSizes.size(), 1u);
            EXPECT_EQ(named("ﾄｰﾏｽ"), texts.end());
            EXPECT_EQ(named("ﾍｲｽﾞﾝ"), texts.end());
            EXPECT_EQ(named("ｶﾞﾝﾍﾞﾙ"), texts.end());
        }
}

// The dots of 200 years stand at the extreme plotting positions, interpolated in the paper's table.
TEST(RitExceedanceChart, DotsOfTwoHundredYearsAtTheExtremePositions)
{
    const struct {
        float plotting;
        double zFirst, zLast;  // deviates of rank 1 and rank 200
    } cases[] = {
        // Thomas: F = 99.5025 % between rows 6 (99.6, 2.6) and 7 (99.5, 2.58); 0.4975 % between rows 34
        // (1, -2.32) and 35 (0.1, -3.09)
        {1, 2.6 - 0.02 * (99.6 - 100.0 * 200 / 201) / 0.1, -2.32 - 0.77 * (1 - 100.0 / 201) / 0.9},
        // Hazen: F = 99.75 % on row 4 (2.85); 0.25 % between rows 34 and 35
        {2, 2.85, -2.32 - 0.77 * (1 - 0.25) / 0.9},
    };
    for (const auto& c : cases) {
        ChartData data;
        data.m.RitPlotting = c.plotting;
        ScreenChart screen(data);
        std::vector<ShapeOp> dots;
        for (const ShapeOp& s : Shapes(screen.canvas))
            if (s.kind == ShapeOp::Circle) dots.push_back(s);
        ASSERT_EQ(dots.size(), 200u) << c.plotting;
        EXPECT_EQ(dots.front().brushStyle, BrushStyle::Solid);
        EXPECT_EQ(dots.front().brush, PaletteColor(kRed));
        EXPECT_NEAR(dots.front().coords[2], 30, 1e-9);
        EXPECT_NEAR(ZOfScreenY(dots.front().coords[1]), c.zFirst, 1e-4) << c.plotting;
        EXPECT_NEAR(ZOfScreenY(dots.back().coords[1]), c.zLast, 1e-4) << c.plotting;
        // 150 mm at u = 150 + 120 log10 150
        EXPECT_NEAR(dots.front().coords[0], kSx * (150 + 120 * std::log10(150.0)), 0.01);
        EXPECT_EQ(HasText(screen.canvas, "ﾍｲｽﾞﾝ"), c.plotting != 1);
    }
}

TEST(RitExceedanceChart, GumbelLineHasOneVertexOnEachOfItsRows)
{
    ChartData data;
    ScreenChart screen(data);
    const auto lines = PenLines(screen.canvas, kGreen, PenStyle::Dash, kScreenFrameRight);
    ASSERT_EQ(lines.size(), 24u);
    std::set<std::pair<long, long>> vertices;
    for (const ShapeOp& s : lines) {
        vertices.insert({std::lround(s.coords[0] * 10), std::lround(s.coords[1] * 10)});
        vertices.insert({std::lround(s.coords[2] * 10), std::lround(s.coords[3] * 10)});
    }
    EXPECT_EQ(vertices.size(), 25u);
    // from T = 500 (row 3, position 50.5) down to T = 1.001 (row 35, the bottom edge)
    EXPECT_NEAR(lines.front().coords[1], 50.5 * kSy, kTwTol);
    EXPECT_NEAR(lines.back().coords[3], 350 * kSy, kTwTol);
    EXPECT_NEAR(lines.back().coords[2], kSx * (150 + 120 * std::log10(40 + 15 * -std::log(-std::log(1 - 1 / 1.001)))),
                0.05);
}

TEST(RitExceedanceChart, MethodsAndLegendRows)
{
    const std::vector<std::string> all = {"ﾄｰﾏｽ", "ｶﾞﾝﾍﾞﾙ", "対数正規", "岩井(片側)", "岩井(両側)"};
    const struct {
        int16_t method;
        int notComputed;  // slot without results (0 none)
        std::vector<std::string> legend;
    } cases[] = {
        {1, 0, all},
        {1, 2, {"ﾄｰﾏｽ", "対数正規", "岩井(片側)", "岩井(両側)"}},
        {4, 0, {"対数正規"}},
        {3, 3, {"ｶﾞﾝﾍﾞﾙ"}},
        {4, 3, {}},
    };
    for (const auto& c : cases) {
        ChartData data;
        data.m.RitMethod = c.method;
        if (c.notComputed) data.r.ProbRainComputed(c.notComputed, kD) = 0;
        ScreenChart screen(data);
        std::vector<std::string> legend;
        for (const TextOp& t : Texts(screen.canvas))
            if (std::find(all.begin(), all.end(), t.text) != all.end()) {
                legend.push_back(t.text);
                // each entry on its own row: v_m - 5 with v_m = 232 + 16 (m - 1)
                const auto m = std::find(all.begin(), all.end(), t.text) - all.begin();
                EXPECT_NEAR(t.y, (232 + 16.0 * static_cast<double>(m) - 5) * kSy, 0.01) << t.text;
            }
        EXPECT_EQ(legend, c.legend) << c.method << " " << c.notComputed;
        if (c.notComputed == 2) {
            EXPECT_TRUE(PenLines(screen.canvas, kGreen, PenStyle::Dash, 1e9).empty());
        }
    }
}

// Below the 50 % line an Iwai point is the mirror image of the point of the opposite variate: the
// one-sided line runs from 20 mm (ξ = -1.9897) to 125 mm (ξ = +1.9897). With the year option a point
// stands at the return period one year less, and a point below two years has no place.
TEST(RitExceedanceChart, IwaiLineMirrorsBelowFiftyPercent)
{
    const double xi = std::floor(std::log10(125.0 / 50) / 0.2 * 10000 + 0.5) / 10000;
    // Φ(z) - 0.5 = 0.5 - exceedance probability (1 - (2 / √π) ∫0^ξ e^(-t²) dt) / 2
    const double q = NormalIntegral2(static_cast<float>(xi)) / 1.77245;
    const double T1 = 1 / (0.5 - q) - 1;  // T = 100 / (100 - (100 q + 50)), one year less
    const struct {
        int16_t yearPlusOne;
        double qLast;  // q' of the 125 mm point
        bool mirrored;
    } cases[] = {{2, q, true}, {1, (1 - 1 / T1) - 0.5, false}};
    for (const auto& c : cases) {
        ChartData data;
        data.m.RitMethod = kRitMethodIwai1;
        data.m.RitYearPlusOne = c.yearPlusOne;
        ScreenChart screen(data);
        const auto lines = PenLines(screen.canvas, kRed, PenStyle::DashDot, kScreenFrameRight);
        ASSERT_GE(lines.size(), 2u);
        const double vFirst = lines.front().coords[1] / kSy, vLast = lines.back().coords[3] / kSy;
        EXPECT_NEAR(ZOfScreenY(lines.back().coords[3]), NormalQuantile1(static_cast<float>(c.qLast)), 1e-3);
        EXPECT_NEAR(lines.back().coords[2], kSx * (150 + 120 * std::log10(125.0)), 0.05);  // ends at its 500-year value
        if (c.mirrored) {
            EXPECT_NEAR(vFirst + vLast, 2 * 195.5, 1e-3);  // symmetric about z = 0
            EXPECT_NEAR(lines.front().coords[0], kSx * (150 + 120 * std::log10(20.0)), 0.05);  // from its 1-year value
        } else {
            // the points below 50 mm (T < 2 years) have no place; 50 mm (ξ = 0, T = 2, T' = 1) stands on
            // the bottom edge and starts the line
            EXPECT_NEAR(vFirst, 350, 1e-3);
            EXPECT_NEAR(lines.front().coords[0], kSx * (150 + 120 * std::log10(50.0)), 0.05);
        }
        // the dots keep their places: rank 200 of 200 years at 0.4975 %
        const auto shapes = Shapes(screen.canvas);
        const auto lastDot = std::find_if(shapes.rbegin(), shapes.rend(), [](const ShapeOp& s) { return s.kind == ShapeOp::Circle; });
        ASSERT_NE(lastDot, shapes.rend());
        EXPECT_NEAR(ZOfScreenY(lastDot->coords[1]), -2.32 - 0.77 * (1 - 100.0 / 201) / 0.9, 1e-4);
    }
}

// Parameters without a defined deviate leave their points out; nothing drawn is infinite or NaN, and
// nothing leaves the box.
TEST(RitExceedanceChart, DegenerateParametersDrawNothingUndefined)
{
    ChartData data;
    data.r.LogStdDev(kD) = 0;
    data.r.IwaiInvA(kD) = 0;
    data.r.Iwai2C(kD) = 0;
    data.r.PlotSlope(kD) = 1e30f;
    data.r.GumbelInvA(kD) = -1e6f;  // every Gumbel rainfall below 0
    data.r.RitSortedRain(kD, 1) = 0;
    ScreenChart screen(data);
    for (const ShapeOp& s : Shapes(screen.canvas))
        for (const double v : s.coords) ASSERT_TRUE(std::isfinite(v));
    for (const ShapeOp& s : Shapes(screen.canvas))
        if (s.kind == ShapeOp::Line)
            for (std::size_t i = 0; i < 4; i += 2) {
                EXPECT_GE(s.coords[i], 0);
                EXPECT_LE(s.coords[i], kRitBoxWidth);
                EXPECT_GE(s.coords[i + 1], 0);
                EXPECT_LE(s.coords[i + 1], kRitBoxHeight);
            }
    EXPECT_FALSE(HasText(screen.canvas, "対数正規"));
    EXPECT_FALSE(HasText(screen.canvas, "ｶﾞﾝﾍﾞﾙ"));
    EXPECT_FALSE(HasText(screen.canvas, "岩井(片側)"));
}

// ---- intensity-duration graph ---------------------------------------------------------------

// Formulas of 25 return periods with r = 20 a / (√t + 1) and a = 100 for the 500-year one falling by 2
// a period: above 300 mm/hr at the first samples of the longer return periods.
struct GraphData {
    Model m;
    RitResults r;
    GraphData()
    {
        m.IntensityFormulaType = kRitFormulaKimijima;
        r.RitTimeUnit = "分";
        r.FitDone = true;
        r.FitA.redim({kRitMethodSlots, kRitReturnPeriods, 1});
        r.FitB.redim({kRitMethodSlots, kRitReturnPeriods, 1});
        const float periods[kRitReturnPeriods] = {500, 400, 300, 250, 200, 150, 100, 80, 60, 50, 40, 30, 25,
                                                  20,  15,  10,  9,   8,   7,   6,   5,  4,  3,  2,  1};
        for (int k = 1; k <= kRitReturnPeriods; ++k) {
            r.ReturnPeriods(k) = periods[k - 1];
            r.FitBestComputed(k) = 1;
            r.FitBestMethod(k) = 1;
            r.FitBestExponent(k) = 1;
            const double a = 100 - 2.0 * (k - 1);
            r.FitA(1, k, 1) = 20 * a;
            r.FitB(1, k, 1) = -0.5;
            r.FitNText(1, k) = "0.5";
            for (int t = 1; t <= kRitCurveSteps; t += 10) r.FitCurveText(k, t) = NumText(20 * a / (std::sqrt(t) + 1));
        }
    }
};

// The legend entries in drawing order: their period texts ("(500)" ...) as the formula writer placed
// them.
std::vector<TextOp> PeriodTexts(const RecordingCanvas& c)
{
    std::vector<TextOp> out;
    for (const TextOp& t : Texts(c))
        if (t.text.size() == 5 && t.text.front() == '(' && t.text.back() == ')') out.push_back(t);
    return out;
}

TEST(RitIntensityGraph, ScreenMappingOfTheAxes)
{
    GraphData data;
    FixedPitchMetrics metrics;
    RecordingCanvas canvas(metrics);
    for (int k = 1; k <= kRitReturnPeriods; ++k) data.r.FitBestComputed(k) = 0;  // axes alone
    data.m.RitGraphPeriod = 1;
    ShowIntensityGraph(canvas, data.m, data.r);
    // black lines: the time axis, 15 time ticks, 6 intensity ticks, the intensity axis
    std::vector<ShapeOp> black;
    for (const ShapeOp& s : Shapes(canvas))
        if (s.pen == PaletteColor(0)) black.push_back(s);
    ASSERT_EQ(black.size(), 23u);
    const struct {
        std::size_t op;
        int coord;
        double twips;
    } cases[] = {
        {0, 0, 808},    // time axis from t = 0 ...
        {0, 1, 4910},   // ... along r = 0
        {0, 2, 808 + 1500 * 0.4 * 12.7},  // ... to t = 1500
        {1, 0, 808},    // first time tick t = 0
        {15, 0, 7920},  // last time tick t = 1400
        {15, 3, 4910 + 5 * 14.6},
        {21, 1, 530},   // last intensity tick r = 300
        {22, 1, 530},   // intensity axis from r = 300 ...
        {22, 3, 4910},  // ... to r = 0
    };
    for (const auto& c : cases) EXPECT_NEAR(black[c.op].coords[static_cast<std::size_t>(c.coord)], c.twips, kTwTol) << c.op;
}

// No segment ends above 300 mm/hr or at t = 1: each curve starts at its first pair of samples within
// the axis; the curves are drawn in pen 3's colour.
TEST(RitIntensityGraph, CurvesStayWithinTheIntensityAxis)
{
    GraphData data;
    FixedPitchMetrics metrics;
    RecordingCanvas canvas(metrics);
    data.m.RitGraphPeriod = 2;  // the 500-year curve: 2000 / (√t + 1)
    ShowIntensityGraph(canvas, data.m, data.r);
    std::vector<ShapeOp> curve;
    for (const ShapeOp& s : Shapes(canvas))
        if (s.pen == PaletteColor(kBlue)) curve.push_back(s);
    // 2000 / (√31 + 1) = 304.5 > 300, 2000 / (√41 + 1) = 270.0: the first segment joins t = 41 and 51
    ASSERT_EQ(curve.size(), 139u);
    EXPECT_NEAR(curve.front().coords[0], 808 + 41 * 5.08, kTwTol);
    for (const ShapeOp& s : curve) {
        EXPECT_GE(s.coords[1], 530 - kTwTol);
        EXPECT_GE(s.coords[3], 530 - kTwTol);
    }
}

// The legend entries follow the counter of drawn curves in three columns of 8, 8 and 9 rows; a
// Kimijima entry writes its period text at (X - 320, Y + 40) of its anchor.
TEST(RitIntensityGraph, ScreenViewsAndLegendPlaces)
{
    const struct {
        int16_t view;
        std::size_t entries;
        std::string caption, value, first;
    } cases[] = {{1, 25, "降雨強度(全確率)", "全確率", "(500)"},
                 {8, 1, "降雨強度(確率 1/100)", "確率 1/100", "(100)"},
                 {0, 25, "降雨強度(全確率)", "全確率", "(500)"}};
    for (const auto& c : cases) {
        GraphData data;
        data.m.RitGraphPeriod = c.view;
        FixedPitchMetrics metrics;
        RecordingCanvas canvas(metrics);
        const auto labels = ShowIntensityGraph(canvas, data.m, data.r);
        EXPECT_EQ(labels.caption, c.caption);
        EXPECT_EQ(labels.value, c.value);
        EXPECT_EQ(labels.name, "確率年");
        const auto periods = PeriodTexts(canvas);
        ASSERT_EQ(periods.size(), c.entries) << c.view;
        EXPECT_EQ(periods.front().text, c.first);
        const struct {
            std::size_t entry;
            double x, y;  // the anchor
        } places[] = {{0, 3200, 250}, {7, 3200, 250 + 400 * 7}, {8, 4850, 250}, {16, 6500, 250}, {24, 6500, 250 + 400 * 8}};
        for (const auto& p : places) {
            if (p.entry >= periods.size()) continue;
            EXPECT_NEAR(periods[p.entry].x, p.x - 320, 1e-9) << p.entry;
            EXPECT_NEAR(periods[p.entry].y, p.y + 40, 1e-9) << p.entry;
        }
    }
}

// On paper only the ticked return periods are drawn, their labels filling the first column from the
// top; a period without a formula is left out as well; the page ends with its number only.
TEST(RitIntensityGraph, PaperDrawsTheTickedPeriods)
{
    GraphData data;
    data.r.FitBestComputed(7) = 0;
    for (const int k : {3, 7, 20, 25}) data.m.ProbRainPrintPeriods(k) = 1;
    FixedPitchMetrics metrics;
    RecordingCanvas canvas(metrics);
    canvas.startDoc(DocSetup{});
    PagePrinter pp(canvas, data.m);
    data.m.PrinterFontScale = kTenPointScale;
    data.m.MarginTopMm = data.m.MarginLeftMm = 25;
    data.m.MarginBottomMm = data.m.MarginRightMm = 20;
    pp.setPageGeometry();
    PrintIntensityGraph(pp, data.r);
    const auto periods = PeriodTexts(canvas);
    ASSERT_EQ(periods.size(), 3u);
    const char* texts[] = {"(300)", "(  6)", "(  1)"};  // k = 3, 20, 25
    for (std::size_t i = 0; i < periods.size(); ++i) {
        EXPECT_EQ(periods[i].text, texts[i]);
        // the name part of the fraction, bottom left at (PrintLeftMm + 50, PrintTopMm + 10 (c - 1))
        EXPECT_NEAR(periods[i].x, Tw(25 + 50), kTol);
        EXPECT_NEAR((periods[i].y + periods[i].font.pt * 20) / 56.7, 25 + 10.0 * static_cast<double>(i), 1e-3);
    }
    EXPECT_EQ(data.m.TableFontSize, 3);
    EXPECT_EQ(data.m.PrintPosY, 115);
    EXPECT_EQ(canvas.pageCount(), 1);
    // t = 1400 at GraphX0 + 1400 × 140 / 1440 mm, its label 4.5 mm left of the tick
    const auto all = Texts(canvas);
    const auto label = std::find_if(all.begin(), all.end(), [](const TextOp& t) { return t.text == "1400"; });
    ASSERT_NE(label, all.end());
    EXPECT_NEAR(label->x, Tw(25 + 20 + 1400 * 140.0 / 1440 - 4.5), kTol);
    EXPECT_TRUE(HasText(canvas, "降雨継続時間(t:分)"));
}

}  // namespace
}  // namespace kelvo::report
