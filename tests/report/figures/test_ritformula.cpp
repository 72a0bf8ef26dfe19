// The intensity formulas of the probability-rainfall tool: the texts of every family (the sign before
// |b|, padding, the period, the n text as given), the placements on a picture box, the root signs'
// offsets and strokes, and "計算不能" instead of anything undefined. A 10-point box font with the
// fixed pitch: a half-width character is 100 twips wide, a line 200 high.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "core/calc/ritfit.h"
#include "report/canvas/pagecanvas.h"
#include "report/figures/ritformula.h"
#include "tests/report/print/pageprinter_fixture.h"

namespace kelvo::report {
namespace {

constexpr int kK = kRitFormulaKimijima, kKI = kRitFormulaKunoIshiguro, kS = kRitFormulaSherman,
              kT = kRitFormulaTalbot;
constexpr double kX = 1000, kY = 2000;  // the box anchor (twips)
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

RitFormula F(int type, double b = -12.5, std::string n = "0.65", float years = 10, double a = 123.4567)
{
    return RitFormula{type, years, a, b, std::move(n)};
}

// A picture box on a recording canvas in a 10-point font.
struct Box {
    FixedPitchMetrics metrics;
    RecordingCanvas canvas{metrics};
    Box() { canvas.setFontSize(10); }
    std::vector<TextOp> texts() const
    {
        std::vector<TextOp> out;
        if (canvas.pageCount() == 0) return out;
        for (const auto& op : canvas.document().pages.at(0))
            if (auto* t = std::get_if<TextOp>(&op)) out.push_back(*t);
        return out;
    }
    std::vector<ShapeOp> lines() const
    {
        std::vector<ShapeOp> out;
        if (canvas.pageCount() == 0) return out;
        for (const auto& op : canvas.document().pages.at(0))
            if (auto* s = std::get_if<ShapeOp>(&op); s && s->kind == ShapeOp::Line) out.push_back(*s);
        return out;
    }
    // The texts joined in drawing order, " | " between them.
    std::string joined() const
    {
        std::string s;
        for (const auto& t : texts()) s += (s.empty() ? "" : " | ") + t.text;
        return s;
    }
};

TEST(RitFormulaTexts, PageDenominatorsAndNames)
{
    struct Case {
        RitFormulaParts parts;
        RitFormulaParts expected;
    } cases[] = {
        // values: blanks around the sign; legend: the sign joined to |b|
        {FormulaValuesParts(F(kT)), {"", "123.457", "t - 12.500"}},
        {FormulaValuesParts(F(kK)), {"", "123.457", "t^^0.65 - 12.500"}},
        {FormulaValuesParts(F(kKI)), {"", "123.457", " t^^1/2 - 12.500"}},
        {FormulaValuesParts(F(kS)), {"", "123.457", " t^^0.65 "}},  // no b, no sign
        {WriteFormulaParts(F(kT)), {"( 10)", "123.457", "t -12.500"}},
        {WriteFormulaParts(F(kK, 3.25, "3/4", 5)), {"(  5)", "123.457", "t^^3/4 +3.250"}},
        {WriteFormulaParts(F(kKI, 0, "", 500)), {"(500)", "123.457", "t^^1/2 +0.000"}},  // 0 is "+"
        {WriteFormulaParts(F(kS, 9, "0.50", 100, 1234.5678)), {"(100)", "1234.568", " t^^0.50 "}},
        {FormulaTextParts(kK), {"r=", "a", "t^^n + b"}},
        {FormulaTextParts(kKI), {"r=", "a", "t^^1/2 + b"}},
        {FormulaTextParts(kS), {"r=", "a", " t^^n "}},
        {FormulaTextParts(kT), {"r=", "a", "t + b"}},
        {FormulaTextParts(5), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.parts.name, c.expected.name);
        EXPECT_EQ(c.parts.numerator, c.expected.numerator);
        EXPECT_EQ(c.parts.denominator, c.expected.denominator);
    }
    RitFormula four = F(kT);
    four.bMask = kRitBMask4;
    EXPECT_EQ(FormulaValuesParts(four).denominator, "t - 12.5000");
    // a value wider than its mask is written whole
    EXPECT_EQ(FormulaValuesParts(F(kT, -123456.5)).denominator, "t - 123456.500");
}

TEST_F(PagePrinterTest, RitFormulaValuesGoThroughTheFraction)
{
    FormulaValues(pp, F(kT), 30, 100);
    const auto joined = [&] {
        std::string s;
        for (const auto& t : texts())
            if (!t.text.empty()) s += (s.empty() ? "" : " | ") + t.text;
        return s;
    };
    EXPECT_EQ(joined(), "t - 12.500 | 123.457");  // the denominator, then the numerator
    ASSERT_EQ(shapes().size(), 1u);
    // no name part: the bar starts 1 mm right of x and is the denominator's 10 characters + 2 mm
    EXPECT_NEAR(m.PrintPosX, 30 + 1 + 10 * 100 / 56.7 + 2 + 1, 1e-3);

    m.TableFontSize = 4;
    WriteFormula(pp, F(kT), 30, 150);
    EXPECT_EQ(joined(), "t - 12.500 | 123.457 | ( 10) | t -12.500 | 123.457");
}

TEST_F(PagePrinterTest, RitFormulaPageWritesNotComputedInPlaceOfTheFraction)
{
    m.TableFontSize = 4;
    RitFormula flagged = F(kK);
    flagged.computed = false;
    FormulaValues(pp, flagged, 30, 100);
    WriteFormula(pp, F(kT, kNaN), 30, 120);
    const auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "計算不能");
    EXPECT_EQ(t[1].text, "( 10)計算不能");
    EXPECT_TRUE(shapes().empty());
    EXPECT_NEAR(m.PrintPosX, 30 + 13 * 100 / 56.7 + 1, 1e-3);
}

TEST(RitFormulaBox, LegendPlacementsPerType)
{
    struct Case {
        int type;
        double periodDx, barStart, denDx;
        const char* joined;
    } cases[] = {
        {kK, -320, 70, 100, "( 10) |    123.457 | t | 0.65 |  -   12.500"},
        {kKI, -400, -50, 150, "( 10) |    123.457 | t -   12.500"},
        {kS, -320, 150, 600, "( 10) |    123.457 | t | 0.65"},
        {kT, -320, 70, 150, "( 10) |    123.457 | t -   12.500"},
    };
    for (const Case& c : cases) {
        Box box;
        WriteFormula(box.canvas, F(c.type, -12.5, "0.65", 10, 123.4567), kX, kY);
        EXPECT_EQ(box.joined(), c.joined) << c.type;
        const auto t = box.texts();
        EXPECT_DOUBLE_EQ(t[0].x, kX + c.periodDx);
        EXPECT_DOUBLE_EQ(t[0].y, kY + 40);
        EXPECT_DOUBLE_EQ(t[1].x, kX + 200);
        EXPECT_DOUBLE_EQ(t[1].y, kY - 50);
        EXPECT_DOUBLE_EQ(t[2].x, kX + c.denDx) << c.type;
        EXPECT_DOUBLE_EQ(t[2].y, kY + 100);
        const auto l = box.lines();
        ASSERT_GE(l.size(), 1u);
        EXPECT_EQ(l[0].coords, (std::vector<double>{kX + c.barStart, kY + 95, kX + 1100, kY + 95})) << c.type;
        // only Kuno-Ishiguro adds the four strokes of the small root sign
        EXPECT_EQ(l.size(), c.type == kKI ? 5u : 1u);
    }
}

TEST(RitFormulaBox, SignAndPaddingOfTheFourWays)
{
    // b = -12.5: page values 't - 12.500', page legend 't -12.500', box legend 't -   12.500',
    // adopted formula 't -12.500'
    Box legend, adopted;
    WriteFormula(legend.canvas, F(kT), kX, kY);
    ShowFormulaValues(adopted.canvas, F(kT), kX, kY);
    EXPECT_EQ(legend.texts().at(2).text, "t -   12.500");
    EXPECT_EQ(adopted.texts().at(2).text, "t -12.500");
    Box big;
    WriteFormula(big.canvas, F(kT, 1, "", 10, 1234.5678), kX, kY);
    EXPECT_EQ(big.texts().at(1).text, "  1234.568");
}

TEST(RitFormulaBox, CaptionsAndAdoptedPlacements)
{
    struct Case {
        int type;
        bool adopted, printing;
        double aDx, aDy, barStart, barEnd, barDy, denDx, denDy;
        const char* den;  // the first text of the denominator
    } cases[] = {
        {kK, false, false, 520, -150, 250, 900, 100, 250, 160, "t"},
        {kKI, false, false, 650, -150, 250, 1100, 100, 450, 150, "t + b"},
        {kS, false, false, 350, -150, 250, 600, 100, 300, 160, "t"},
        {kT, false, false, 450, -150, 250, 900, 100, 250, 100, "t + b"},
        {kK, true, false, 400, -50, 200, 1680, 95, 250, 100, "t"},
        {kKI, true, false, 400, -50, 200, 1680, 95, 400, 100, "t -12.500"},
        {kS, true, false, 300, -50, 300, 1300, 95, 600, 100, "t"},
        {kS, true, true, 300, -50, 300, 1300, 95, 450, 100, "t"},
        {kT, true, false, 450, -50, 200, 1500, 95, 300, 100, "t -12.500"},
    };
    for (const Case& c : cases) {
        Box box;
        if (c.adopted)
            ShowFormulaValues(box.canvas, F(c.type), kX, kY, c.printing);
        else
            ShowFormula(box.canvas, c.type, kX, kY);
        const auto t = box.texts();
        ASSERT_GE(t.size(), 3u);
        // captions: "a" then "r=" at the anchor; adopted: the period then the padded a
        EXPECT_EQ(t[0].text, c.adopted ? "( 10)" : "a");
        EXPECT_DOUBLE_EQ(t[c.adopted ? 1 : 0].x, kX + c.aDx) << c.type;
        EXPECT_DOUBLE_EQ(t[c.adopted ? 1 : 0].y, kY + c.aDy) << c.type;
        EXPECT_EQ(t[2].text, c.den) << c.type;
        EXPECT_DOUBLE_EQ(t[2].x, kX + c.denDx) << c.type;
        EXPECT_DOUBLE_EQ(t[2].y, kY + c.denDy) << c.type;
        const auto l = box.lines();
        EXPECT_EQ(l.at(0).coords,
                  (std::vector<double>{kX + c.barStart, kY + c.barDy, kX + c.barEnd, kY + c.barDy}))
            << c.type;
        EXPECT_EQ(l.at(0).pen, PaletteColor(0));
        EXPECT_DOUBLE_EQ(l.at(0).penWidth, 15);
    }
    Box kimijima;
    ShowFormula(kimijima.canvas, kK, kX, kY);
    EXPECT_EQ(kimijima.joined(), "a | r= | t | n |  + b");
}

// The exponent of a caption reads as well as its base (at least four fifths of its size), stands
// raised after it and stays under the bar; what follows the power is on the base's line after it.
TEST(RitFormulaBox, CaptionExponentsAreLegibleAndRaised)
{
    for (const int type : {kK, kS}) {
        SCOPED_TRACE(type);
        Box box;
        const double base = box.canvas.fontSize();
        ShowFormula(box.canvas, type, kX, kY);
        const auto t = box.texts();
        ASSERT_GE(t.size(), 4u);
        const auto& ti = t[2];
        const auto& n = t[3];
        EXPECT_EQ(n.text, "n");
        EXPECT_GE(n.font.pt, 0.8 * base);
        EXPECT_LT(n.font.pt, base);
        EXPECT_DOUBLE_EQ(ti.font.pt, base);
        EXPECT_GE(n.x, ti.x + box.canvas.textWidth("t"));
        EXPECT_LT(n.y, ti.y);
        EXPECT_GE(n.y, box.lines().at(0).coords[1]);
        if (type == kK) {
            ASSERT_EQ(t.size(), 5u);
            EXPECT_DOUBLE_EQ(t[4].y, ti.y);
            EXPECT_DOUBLE_EQ(t[4].font.pt, base);
            EXPECT_GT(t[4].x, n.x);
        }
    }
}

TEST(RitFormulaBox, RootSignOffsets)
{
    struct Case {
        int bar16, back;
        double h, w;
    } cases[] = {{20, 7, -815, 156}, {20, 8, -940, 156}, {35, 11, -1315, 273}, {8, 0, 60, 62}};
    for (const Case& c : cases) {
        const RootSignOffsets o = RootSignOffsetsFor(c.bar16, c.back);
        EXPECT_DOUBLE_EQ(o.h, c.h) << c.bar16 << "/" << c.back;
        EXPECT_DOUBLE_EQ(o.w, c.w) << c.bar16 << "/" << c.back;  // 62.5 rounds to the even 62
    }
}

TEST(RitFormulaBox, RootSignStrokesFromTheCurrentPosition)
{
    Box full;
    full.canvas.setTextColor(PaletteColor(12));
    full.canvas.setCurrentPos(2000, 1000);
    DrawRootSign(full.canvas, 20, 7);
    // start at (2000 - 815, 1000 + 10 + 80); out and back along the same four strokes
    const auto l = full.lines();
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[0].coords, (std::vector<double>{1185, 1090, 1235, 1070}));
    EXPECT_EQ(l[3].coords, (std::vector<double>{1335, 1020, 1491, 1020}));
    EXPECT_EQ(l[7].coords, (std::vector<double>{1235, 1070, 1185, 1090}));
    for (const auto& s : l) EXPECT_EQ(s.pen, PaletteColor(0));
    // a point in the text colour at the start, a black one at (start - h, start + F - 100)
    std::vector<ShapeOp> points;
    for (const auto& op : full.canvas.document().pages.at(0))
        if (auto* s = std::get_if<ShapeOp>(&op); s && s->kind == ShapeOp::Rect) points.push_back(*s);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].coords[0], 1185);
    EXPECT_EQ(points[0].brush, PaletteColor(12));
    EXPECT_EQ(points[1].coords[0], 2000);
    EXPECT_EQ(points[1].coords[1], 1000);
    EXPECT_EQ(points[1].brush, PaletteColor(0));

    Box small;
    small.canvas.setCurrentPos(2000, 1000);
    DrawRootSignSmall(small.canvas, 35, 11);
    const auto s = small.lines();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].coords, (std::vector<double>{685, 1060, 710, 1050}));
    EXPECT_EQ(s[3].coords, (std::vector<double>{760, 1010, 1033, 1010}));
}

TEST(RitFormulaBox, NothingUndefinedIsWritten)
{
    const double inf = std::numeric_limits<double>::infinity();
    RitFormula flagged = F(kK);
    flagged.computed = false;
    const RitFormula cases[] = {flagged, F(kT, kNaN), F(kK, 1, "0.65", 10, inf), F(kS, 1, "nan"),
                                F(kKI, -inf)};
    for (const RitFormula& f : cases) {
        EXPECT_FALSE(RitFormulaWritable(f));
        Box legend, adopted;
        WriteFormula(legend.canvas, f, kX, kY);
        ShowFormulaValues(adopted.canvas, f, kX, kY);
        for (const Box* b : {&legend, &adopted}) {
            EXPECT_EQ(b->joined(), "( 10) | 計算不能") << f.type;
            EXPECT_TRUE(b->lines().empty());
        }
    }
    // Sherman ignores b and Kuno-Ishiguro and Talbot ignore n: those do not stop the formula
    EXPECT_TRUE(RitFormulaWritable(F(kS, kNaN)));
    EXPECT_TRUE(RitFormulaWritable(F(kT, 1, "nan")));
}

TEST(RitFormulaOf, TakesTheModelsBMask)
{
    Model m;
    EXPECT_EQ(RitFormulaOf(m, kT, 10, 1, 2, "").bMask, kRitBMask3);  // unset: three decimals
    m.FormulaBFormat = std::string(kRitBMask4);
    const RitFormula f = RitFormulaOf(m, kK, 10, 1, 2, "0.5", false);
    EXPECT_EQ(f.bMask, kRitBMask4);
    EXPECT_FALSE(f.computed);
}

}  // namespace
}  // namespace kelvo::report
