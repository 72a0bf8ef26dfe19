// The spillway and overflow-weir design report on the recording canvas: the page that says why
// nothing is printed, the sign of b, the factor sentences and headings, the rational formula's
// design intensity, the three variants, the section without a fitting width, the adopted row, the
// H-L figure's scales and legend, the Ho sentence's break and the table's blocks; one approved
// recording per variant.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "core/calc/spillwaycalc.h"
#include "core/model/model.h"
#include "core/seams/progresssink.h"
#include "report/pages/spillway/spillwayreport.h"
#include "report/print/printdispatch.h"
#include "report/pages/reportpages.h"
#include "tests/report/pagebench.h"
#include "tests/report/pagetexts.h"

namespace kelvo::testing {
namespace {

using pagetexts::Has;
using pagetexts::HasPart;
using pagetexts::Texts;

const report::TextOp* Find(PageBench& bench, const std::string& s)
{
    for (const auto& page : bench.canvas().document().pages)
        for (const auto& op : page)
            if (const auto* t = std::get_if<report::TextOp>(&op); t && t->text == s) return t;
    return nullptr;
}

// The worked example: A = 10 ha, f = 0.9, T = 10 min, r = 5000 / (t + 40), N = 100, factors 1.0
// and 1.2, C = 1.8, S = 0.6 m, EL = 101 m, HWL = 100 m: r = 100, Q = 2.5, Qd = 3.0, Ho = 0.4,
// Lo = 6.588, adopted width 7 m with H = 0.384.
void Fill(Model& m, int16_t job = kPrintJobSpillway, int16_t type = kSpillwayGeneral)
{
    m.PrintJobKind = job;
    m.SpillwayType = type;
    m.SpillFormulaForm = kFormulaFormGeneral;
    m.SpillBasinArea = 10, m.SpillRunoffCoef = 0.9f, m.SpillArrivalTime = 10;
    m.SpillRainA = 5000, m.SpillRainB = 40, m.SpillRainN = 1, m.SpillRainM = 1;
    m.SpillReturnPeriod = 100;
    m.SpillRainFactor = 1.0f, m.SpillQFactor = 1.2f;
    m.SpillCrestCoef = 1.8f, m.SpillWeirMu = 0.35f;
    m.SpillFreeboard = 0.6f, m.SpillTopLevel = 101, m.SpillCrestLevel = 100;
    m.SpillCurvePoint = 0;
    m.FormulaBFormat = "####0.000";
}

TEST(SpillwayReport, WithoutADesignOnePageSaysWhy)
{
    struct Case {
        const char* name;
        void (*change)(Model&);
        std::string_view sentence;
    } const cases[] = {
        {"A 0", [](Model& m) { m.SpillBasinArea = 0; }, report::kSpillwayNoInputs},
        {"HWL 0", [](Model& m) { m.SpillCrestLevel = 0; }, report::kSpillwayNoInputs},
        {"S too large", [](Model& m) { m.SpillFreeboard = 1; }, report::kSpillwayNoDepth},
        {"Nagano bracket", [](Model& m) { m.SpillFormulaForm = kFormulaFormNagano, m.SpillRainB = -10; },
         report::kSpillwayNegativeBracket},
        {"negative a", [](Model& m) { m.SpillRainA = -5000; }, report::kSpillwayNoRealValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageBench bench;
        Fill(bench.model());
        c.change(bench.model());
        report::PrintSpillwayDesign(bench.printer());
        const auto texts = Texts(bench);
        EXPECT_EQ(bench.canvas().document().pages.size(), 1u);
        EXPECT_TRUE(Has(texts, "    " + std::string(c.sentence)));
        EXPECT_FALSE(HasPart(texts, "設計洪水流量"));
    }
}

// The weir's adopted freeboard is printed as the candidate keeps it: Qd = 1.03 × 2.5 = 2.575,
// EL - HWL = 1.03, candidate 6 with H = 0.425 and S = 0.605 (the screen and the menu show 0.61).
TEST(SpillwayReport, TheWeirsFreeboardIsTheCandidatesOwn)
{
    PageBench bench;
    Fill(bench.model(), kPrintJobOverflowWeir);
    bench.model().SpillQFactor = 1.03f;
    bench.model().SpillTopLevel = 101.03f;
    report::PrintSpillwayDesign(bench.printer());
    const auto texts = Texts(bench);
    EXPECT_TRUE(Has(texts, "           ○越流幅　 L = 6.000 (m)"));
    EXPECT_TRUE(Has(texts, "           ○越流水深 H = 0.425 (m)"));
    EXPECT_TRUE(Has(texts, "           ○余裕高　 S = 0.605 (m)"));
}

TEST(SpillwayReport, SignOfBAndItsMagnitude)
{
    struct Case {
        double b;
        const char* numeric;  // the symbolic line's numeric denominator
    } const cases[] = {{0, "+0.000"}, {40, "+40.000"}, {-2.5, "-2.500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b);
        PageBench bench;
        Fill(bench.model());
        bench.model().SpillRainB = c.b;
        bench.model().SpillRainA = 1000;  // keeps r positive with b = -2.5
        report::PrintSpillwayDesign(bench.printer());
        const std::string dump = bench.dump();
        EXPECT_NE(dump.find(c.numeric), std::string::npos);
    }
}

TEST(SpillwayReport, FactorSentencesAndHeadings)
{
    const std::string sentence200 =
        "       1/200の降雨強度式が得られていなかったので、年超過確率1/100の降雨強度を次式により求め、その値を1.2倍にして1/200の降雨強度とする。";
    const std::string sentence50 = "       年超過確率1/50の降雨強度を次式により求め、その値を1.2倍にして降雨強度とする。";
    struct Case {
        int16_t n;
        float factor;
        const char* heading;
        const std::string* sentence;  // null: no factor sentence
        const char* intensity;        // the text after the formula with T
    } const cases[] = {
        {100, 1.2f, "       年超過確率1/200流量Qは、合理式により、", &sentence200,
         " = 100.000(mm/hr)､(100.000×1.2) =120.000(mm/hr)"},
        {50, 1.2f, "       年超過確率1/50流量Qは、合理式により、", &sentence50,
         " = 100.000(mm/hr)､(100.000×1.2) =120.000(mm/hr)"},
        {100, 1.0f, "       年超過確率1/100流量Qは、合理式により、", nullptr, " = 100.000(mm/hr)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.factor));
        PageBench bench;
        Fill(bench.model());
        bench.model().SpillReturnPeriod = c.n;
        bench.model().SpillRainFactor = c.factor;
        report::PrintSpillwayDesign(bench.printer());
        const auto texts = Texts(bench);
        EXPECT_TRUE(Has(texts, c.heading));
        EXPECT_TRUE(Has(texts, c.intensity));
        // The wrapped sentence is printed in pieces: its start and its end.
        if (c.sentence) {
            EXPECT_TRUE(HasPart(texts, c.sentence->substr(0, 40)));
            EXPECT_TRUE(HasPart(texts, "倍にして"));
        } else {
            EXPECT_FALSE(HasPart(texts, "倍にして"));
        }
        // The rational formula shows the design intensity.
        const std::string design = c.factor > 1 ? "120.000" : "100.000";
        const std::string q = c.factor > 1 ? "3.000" : "2.500";
        EXPECT_TRUE(HasPart(texts, "×0.900×" + design + "×10.000 = " + q + "(m"));
    }
}

TEST(SpillwayReport, DischargeFactorLinesOnlyAboveOne)
{
    for (const float factor : {1.2f, 1.0f}) {
        SCOPED_TRACE(factor);
        PageBench bench;
        Fill(bench.model());
        bench.model().SpillQFactor = factor;
        report::PrintSpillwayDesign(bench.printer());
        const auto texts = Texts(bench);
        EXPECT_EQ(Has(texts, "       よって、設計洪水流量Qは、恒久施設基準により、Qの1.20倍すると、"), factor > 1);
        EXPECT_EQ(HasPart(texts, "Q = 1.20×Q = 1.20×2.500 = 3.000(m"), factor > 1);
    }
}

TEST(SpillwayReport, VariantsDifferInTheirTexts)
{
    struct Case {
        const char* name;
        int16_t job, type;
        std::vector<std::string> present, absent;
    } const cases[] = {
        {"general", kPrintJobSpillway, kSpillwayGeneral,
         {"洪水吐きおよび非越流部天端高の設計", "  ２．洪水吐き及び非越流部天端高", "       ①自由越流の基本式",
          "       ③H-L曲線の変曲点の越流幅Lo(m)と越流水深Ho(m)", "           ○越流幅　 L = 7.000 (m)",
          "           ○越流水深 H = 0.384 (m)", "           ○余裕高　 S = 0.616 (m)",
          "           ○設計洪水位 HHWL = 100.384 (m)", "             C:流量係数 C=1.800"},
         {"(平面図)"}},
        {"drain tower", kPrintJobSpillway, kSpillwayDrainTower,
         {"排水塔形式による洪水吐きおよび非越流部天端高の設計", "       ③H-L曲線の越流幅L(m)と越流水深H(m)",
          "           ○越流幅　 L = 7.000 (m) {一辺長=1.750 (m)}", "             L:越流幅(m)=一辺長×４",
          "               (平面図)                         (断面図)", "(排水塔)", "一辺長=1.8(m)"},
         {"           ○余裕高　 S = 0.616 (m)"}},
        {"weir", kPrintJobOverflowWeir, kSpillwayDrainTower,
         {"越流堰の幅及び水深の設計", "  ２．越流堰の幅と水深", "       ①越流の基本式",
          "            μ:完全越流係数 (矩形断面)μ=0.350", "           ○越流幅　 L = 8.000 (m)",
          "           ○越流水深 H = 0.388 (m)", "           ○余裕高　 S = 0.612 (m)", " = 7.653(m)"},
         {"(平面図)", "             L:越流幅(m)=一辺長×４"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageBench bench;
        Fill(bench.model(), c.job, c.type);
        report::PrintSpillwayDesign(bench.printer());
        const auto texts = Texts(bench);
        for (const std::string& s : c.present) EXPECT_TRUE(Has(texts, s)) << s;
        for (const std::string& s : c.absent) EXPECT_FALSE(Has(texts, s)) << s;
        EXPECT_TRUE(HasPart(texts, "変曲点 L="));
    }
}

TEST(SpillwayReport, WithoutAFittingWidthTheRedSentenceAndNoFigure)
{
    PageBench bench;
    Fill(bench.model());
    bench.model().SpillQFactor = 20;  // Qd = 50 m3/s: Lo above 50 m
    report::PrintSpillwayDesign(bench.printer());
    const auto* red = Find(bench, "         余裕高S(m)がすべてのケースで負の値となり不適。断面は最初の数値を表示。");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->colour, report::PaletteColor(12));
    const auto texts = Texts(bench);
    EXPECT_FALSE(HasPart(texts, "変曲点 L="));
    EXPECT_FALSE(HasPart(texts, "Ho=EL-HWL-S="));
    EXPECT_TRUE(Has(texts, "           ○越流幅　 L = 1.000 (m)"));
    EXPECT_TRUE(Has(texts, "越流幅L(m)"));  // the table's heading
}

TEST(SpillwayReport, TheStoredAdoptedRowIsPrintedAndUnderlined)
{
    PageBench bench;
    Fill(bench.model());
    bench.model().SpillCurvePoint = 10;  // typed on the tool's screen after its calculation
    report::PrintSpillwayDesign(bench.printer());
    const auto texts = Texts(bench);
    EXPECT_TRUE(Has(texts, "           ○越流幅　 L = 10.000 (m)"));
    // Row 10: H = (3 / 18)^(2/3) = 0.303, freeboard 0.697, level 100.303; its four cells only.
    std::vector<std::string> underlined;
    for (const auto& page : bench.canvas().document().pages)
        for (const auto& op : page)
            if (const auto* t = std::get_if<report::TextOp>(&op); t && t->font.underline) underlined.push_back(t->text);
    EXPECT_EQ(underlined.size(), 4u);
    for (const char* cell : {"10.0", "0.303", "0.697", "100.303"}) EXPECT_TRUE(HasPart(underlined, cell)) << cell;
}

TEST(SpillwayReport, FigureScalesFitTheData)
{
    struct Case {
        float widest, deepest;
        float sx, stepL, sy, stepH;
    } const cases[] = {
        {6.0f, 1.0f, 400, 1, 1400, 0.1f},        // both on the first scale, closed at the top
        {6.25f, 0.3f, 400, 1, 1400, 0.1f},       // 2500 twips of axis hold 6.25 m
        {12.0f, 1.01f, 200, 2, 280, 0.5f},
        {18.0f, 5.0f, 133.333f, 3, 280, 0.5f},
        {20.0f, 10.0f, 80, 5, 140, 1},           // past 18.75 m the 3 m steps would leave the axis
        {26.0f, 20.0f, 80, 5, 70, 2},            // labels 0, 5, .., 30
        {40.0f, 21.0f, 40, 10, 28, 5},           // past 31.25 m
        {50.0f, 50.0f, 40, 10, 28, 5},
        {70.0f, 80.0f, 20, 20, 28, 5},
        {-1.0f, -1.0f, 20, 20, 28, 5},           // negative values take the last scale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.widest) + " " + std::to_string(c.deepest));
        const report::HLCurveScale s = report::HLCurveScaleFor(c.widest, c.deepest);
        EXPECT_FLOAT_EQ(s.twipsPerMetreL, c.sx);
        EXPECT_FLOAT_EQ(s.labelStepL, c.stepL);
        EXPECT_FLOAT_EQ(s.twipsPerMetreH, c.sy);
        EXPECT_FLOAT_EQ(s.labelStepH, c.stepH);
    }
}

// The figure's lines stay within its axes (their ticks included); above the axes stands only the
// legend: the markers' dotted key and "変曲点 L=…(m)".
TEST(SpillwayReport, FigureStaysInsideItsAxesAndHasItsLegend)
{
    PageBench bench;
    Fill(bench.model());
    Model& m = bench.model();
    const SpillwayDesign d = SpillwayDesignOf(m, SpillFormula::Spillway);
    ASSERT_TRUE(d.done());
    constexpr int kAnchor = 10;
    report::DrawHLCurve(bench.printer(), d, d.adopted, kAnchor);
    // A row adopted on the tool's screen beyond the printed rows (2..27) widens the scale with it.
    PageBench typed;
    Fill(typed.model());
    report::DrawHLCurve(typed.printer(), d, 50, kAnchor);
    const double oxTyped = report::MmToTwips(typed.model().PrintLeftMm + 105);
    for (const auto& op : typed.canvas().document().pages.front()) {
        const auto* s = std::get_if<report::ShapeOp>(&op);
        if (!s || s->kind != report::ShapeOp::Line) continue;
        for (const double x : {s->coords[0], s->coords[2]}) {
            EXPECT_LE(x - oxTyped, 3000 + 2);
        }
    }
    // Origin (PrintLeftMm + 105 mm, PrintTopMm + 50 mm) in twips; the axes run from x 500 to 3000
    // and from y 100 to 1500 twips of it. Row 1 (H = 1.406 m) lies above the depth axis (1 m):
    // its segment is cut at the axis' top.
    const double ox = report::MmToTwips(m.PrintLeftMm + 105), oy = report::MmToTwips(m.PrintTopMm + 5 * kAnchor);
    const double tol = 2;  // twips
    int curveLines = 0;
    for (const auto& op : bench.canvas().document().pages.front()) {
        const auto* s = std::get_if<report::ShapeOp>(&op);
        if (!s || s->kind != report::ShapeOp::Line) continue;
        const bool legendKey = s->penStyle == report::PenStyle::Dot && s->coords[1] - oy < 0 && s->coords[3] - oy < 0;
        if (!legendKey) {
            for (const double y : {s->coords[1] - oy, s->coords[3] - oy}) EXPECT_GE(y, 100 - tol) << "a line above the axes";
        }
        if (s->penStyle != report::PenStyle::Solid) continue;
        const double x1 = s->coords[0] - ox, y1 = s->coords[1] - oy, x2 = s->coords[2] - ox, y2 = s->coords[3] - oy;
        if (x1 > 500 + tol && x2 > 500 + tol && std::fabs(y1 - 1500) > tol && std::fabs(y2 - 1500) > tol) {
            ++curveLines;
            for (const double x : {x1, x2}) EXPECT_LE(x, 3000 + tol);
            for (const double y : {y1, y2}) EXPECT_GE(y, 100 - tol);
        }
    }
    EXPECT_GE(curveLines, 20);
    const auto texts = Texts(bench);
    EXPECT_TRUE(Has(texts, "変曲点 L=6.588(m)"));
    // Widths to 27 m: 5 m steps; depths to 0.886 m: 0.1 m steps, every second one labelled (the
    // labels at the page's text size, 5 mm apart).
    for (const char* label : {"0", "5", "10", "15", "20", "25", "30", " 0.0", " 0.2", " 0.8", " 1.0"})
        EXPECT_TRUE(Has(texts, label)) << label;
    for (const char* label : {" 0.1", " 0.5", " 0.9"}) EXPECT_FALSE(Has(texts, label)) << label;
}

// The sentence before Lo's formula keeps each formula with its value: on one line where it fits
// (landscape), else broken after Ho's formula, never between "Q=" and the design flood.
TEST(SpillwayReport, TheHoSentenceNeverPartsAFormulaFromItsValue)
{
    struct Case {
        const char* name;
        int16_t job;
        bool landscape;
        const char* q;  // the design flood as printed
    } const cases[] = {
        {"spillway portrait", kPrintJobSpillway, false, "3.000"},
        {"spillway landscape", kPrintJobSpillway, true, "3.000"},
        {"weir portrait", kPrintJobOverflowWeir, false, "3.000"},
        {"weir landscape", kPrintJobOverflowWeir, true, "3.000"},
    };
    const std::string ho = "Ho=EL-HWL-S=101.0000-100.0000-0.6000=0.400(m)";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageBench bench({.landscape = c.landscape});
        Fill(bench.model(), c.job);
        report::PrintSpillwayDesign(bench.printer());
        const auto texts = Texts(bench);
        const std::string clause = std::string("および､１で求めたQ=") + c.q + "を基本式に代入すると、";
        if (c.landscape) {
            EXPECT_TRUE(Has(texts, "         " + ho + " " + clause));
        } else {
            EXPECT_TRUE(Has(texts, "         " + ho));
            EXPECT_TRUE(Has(texts, clause));
        }
        for (const std::string& t : texts)
            EXPECT_FALSE(t.size() >= 2 && t.compare(t.size() - 2, 2, "Q=") == 0) << "a line ends with Q=: " << t;
    }
}

// The page and the y (twips) of every text `s`.
std::vector<std::pair<std::size_t, double>> Places(PageBench& bench, const std::string& s)
{
    std::vector<std::pair<std::size_t, double>> out;
    const auto& pages = bench.canvas().document().pages;
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const auto& op : pages[p])
            if (const auto* t = std::get_if<report::TextOp>(&op); t && t->text == s) out.emplace_back(p, t->y);
    return out;
}

TEST(SpillwayReport, TableBlocksBesideEachOtherStandOnTheSameLines)
{
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        PageBench bench({.landscape = landscape});
        Fill(bench.model());
        report::PrintSpillwayDesign(bench.printer());
        const auto headings = Places(bench, "越流幅L(m)");
        ASSERT_GE(headings.size(), 2u);  // the figure's caption and the table's blocks
        std::size_t beside = 0;
        for (std::size_t i = 1; i < headings.size(); ++i)
            if (headings[i].first == headings[i - 1].first && std::fabs(headings[i].second - headings[i - 1].second) < 1)
                ++beside;
        // Blocks on one page stand on one line, never from the page's top over the text above.
        for (std::size_t i = 2; i < headings.size(); ++i) {
            if (headings[i].first == headings[i - 1].first) {
                EXPECT_NEAR(headings[i].second, headings[i - 1].second, 1);
            }
        }
        if (landscape) {
            EXPECT_GE(beside, 1u);
        }
    }
}

TEST(SpillwayReport, SectionTwoHeadingStaysWithItsFirstBlock)
{
    struct Case {
        int16_t job, type;
        const char* heading;
        const char* first;
    } const cases[] = {
        {kPrintJobOverflowWeir, 0, "  ２．越流堰の幅と水深", "    (1)条件"},
        {kPrintJobSpillway, kSpillwayDrainTower, "  ２．排水塔形式による洪水吐き及び非越流部天端高", "(排水塔)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        PageBench bench;
        Fill(bench.model(), c.job, c.type);
        bench.model().SpillRainFactor = 1.2f;  // the factor sentence pushes section 2 down the page
        report::PrintSpillwayDesign(bench.printer());
        const auto heading = Places(bench, c.heading), first = Places(bench, c.first);
        ASSERT_EQ(heading.size(), 1u);
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(heading[0].first, first[0].first);
    }
}

// The rows of the printed H-L table: for each text drawn on one line of one page, the texts of that
// line left to right, blanks trimmed.
std::vector<std::vector<std::string>> TableLines(PageBench& bench)
{
    std::vector<std::vector<std::string>> lines;
    const auto& pages = bench.canvas().document().pages;
    for (const auto& page : pages) {
        std::vector<std::pair<double, std::pair<double, std::string>>> texts;  // y, x, text
        for (const auto& op : page)
            if (const auto* t = std::get_if<report::TextOp>(&op)) {
                std::string text = t->text;
                text.erase(0, text.find_first_not_of(' '));
                texts.push_back({t->y, {t->x, text}});
            }
        std::sort(texts.begin(), texts.end());
        for (std::size_t i = 0; i < texts.size();) {
            std::vector<std::string> line;
            std::size_t j = i;
            for (; j < texts.size() && std::fabs(texts[j].first - texts[i].first) < 1; ++j)
                line.push_back(texts[j].second.second);
            lines.push_back(std::move(line));
            i = j;
        }
    }
    return lines;
}

// The weir's wide crests of the reproduced settings file (Qd 7.714 m3/s, μ 1.8) with Ho 0.08 m: the
// table prints the exact depths, 0.084 m at 40 m and 0.072 m at 50 m (the base rounded before its
// cube root printed 0.100 and 0.000), and adopts 43 m, the first width whose depth (0.0795 m) is
// within Ho.
TEST(SpillwayReport, TheTablePrintsTheExactDepthsOfWideCrests)
{
    PageBench bench;
    Model& m = bench.model();
    Fill(m, kPrintJobOverflowWeir, 0);
    m.SpillArrivalTime = 30, m.SpillBasinArea = 25, m.SpillRainFactor = 1.2f, m.SpillQFactor = 1.44f;
    m.SpillWeirMu = 1.8f, m.SpillTopLevel = 105, m.SpillCrestLevel = 103, m.SpillFreeboard = 1.92f;
    report::PrintSpillwayDesign(bench.printer());
    EXPECT_TRUE(Has(Texts(bench), "           ○越流幅　 L = 43.000 (m)"));
    const auto lines = TableLines(bench);
    const auto printed = [&](const std::vector<std::string>& row) {
        for (const auto& line : lines)
            for (std::size_t k = 0; k + row.size() <= line.size(); ++k)
                if (std::equal(row.begin(), row.end(), line.begin() + static_cast<std::ptrdiff_t>(k))) return true;
        return false;
    };
    for (const std::vector<std::string>& row : {std::vector<std::string>{"40.0", "0.084", "1.916", "103.084"},
                                                std::vector<std::string>{"44.0", "0.079", "1.921", "103.079"},
                                                std::vector<std::string>{"50.0", "0.072", "1.928", "103.072"},
                                                std::vector<std::string>{"43.0", "0.080", "1.920", "103.080"}})
        EXPECT_TRUE(printed(row)) << row[0] << " " << row[1];
    EXPECT_FALSE(printed({"0.000"}));
    EXPECT_FALSE(printed({"0.100"}));
}

// The print dispatcher reaches the report through the program's page procedures for both tools.
TEST(SpillwayReport, DispatchedForBothTools)
{
    struct Case {
        int16_t job;
        const char* title;
    } const cases[] = {{kPrintJobSpillway, "洪水吐きおよび非越流部天端高の設計"}, {kPrintJobOverflowWeir, "越流堰の幅及び水深の設計"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        PageBench bench;
        Fill(bench.model(), c.job);
        NullProgress progress;
        report::PrintDispatch(bench.printer(), report::ReportPages(), report::kDispatchDraw, progress);
        EXPECT_TRUE(Has(Texts(bench), c.title));
    }
}

TEST(SpillwayReport, ApprovedRecordings)
{
    struct Case {
        const char* page;
        int16_t job, type, form;
    } const cases[] = {
        {"spillwaydesign_general", kPrintJobSpillway, kSpillwayGeneral, kFormulaFormGeneral},
        {"spillwaydesign_tower", kPrintJobSpillway, kSpillwayDrainTower, kFormulaFormKinki},
        {"spillwaydesign_weir", kPrintJobOverflowWeir, 0, kFormulaFormNagano},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        PageBench bench;
        Fill(bench.model(), c.job, c.type);
        Model& m = bench.model();
        m.SpillFormulaForm = c.form;
        if (c.form != kFormulaFormGeneral) m.SpillRainN = 3, m.SpillRainM = 4;
        if (c.form == kFormulaFormKinki) m.SpillRainA = 1000, m.SpillRainB = 2;
        m.SpillRainFactor = 1.2f;
        report::PrintSpillwayDesign(bench.printer());
        EXPECT_EQ(bench.approve(c.page), "");
    }
}

}  // namespace
}  // namespace kelvo::testing
