// The page primitives on a recording canvas with fixed-pitch metrics, against positions worked by
// hand (the fixture: tests/report/print/pageprinter_fixture.h).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/format/pens.h"
#include "core/model/model.h"
#include "report/print/pageprinter.h"
#include "tests/report/print/pageprinter_fixture.h"

namespace kelvo::report {
namespace {

// ---- units and geometry

TEST(PageUnits, ConversionsAndTrimZeros)
{
    EXPECT_FLOAT_EQ(MmToTwips(10), 567.0f);
    EXPECT_FLOAT_EQ(TwipsToMm(567), 10.0f);
    EXPECT_EQ(TrimZeros("1.2500"), "1.25");
    EXPECT_EQ(TrimZeros("3.000"), "3.0");
    EXPECT_EQ(TrimZeros("0.5"), "0.5");
    EXPECT_EQ(TrimZeros("120"), "12");  // no point: zeros go as the old routine dropped them
}

TEST_F(PagePrinterTest, PageGeometryFollowsThePaperAndMargins)
{
    EXPECT_FLOAT_EQ(m.PrintLeftMm, 25);
    EXPECT_FLOAT_EQ(m.PrintTopMm, 25);
    EXPECT_NEAR(m.PrintRightMm, 190, 1e-3);
    EXPECT_NEAR(m.PrintBottomMm, 277, 1e-3);
    EXPECT_EQ(m.LinesPerPage, 48);
    EXPECT_EQ(m.CharsPerLine, 37);
    EXPECT_FLOAT_EQ(m.PrintWidthMm, 160);
    DocSetup landscape;
    landscape.landscape = true;
    canvas.startDoc(landscape);
    pp.setPageGeometry();
    EXPECT_NEAR(m.PrintRightMm, 277, 1e-3);
    EXPECT_NEAR(m.PrintBottomMm, 190, 1e-3);
    EXPECT_EQ(m.LinesPerPage, 31);
    EXPECT_EQ(m.CharsPerLine, 61);
    EXPECT_FLOAT_EQ(m.PrintWidthMm, 245);
}

// ---- page mechanics

struct BlockCase {
    const char* name;
    int lineNo, lines, restart;
    BlockFit fit;
    bool breaks;
};

class BlockCheck : public PagePrinterTest, public ::testing::WithParamInterface<BlockCase> {};

// 48 lines a page. A block that fits leaves the page and the line alone; one that does not ends
// the page with its number and restarts the line on the next page at the block's restart value.
TEST_P(BlockCheck, BreaksOnlyWhenTheBlockRunsPastThePage)
{
    const BlockCase& c = GetParam();
    m.PageNumberOn = 1;
    m.PageNumberStart = m.PageNumberFromPage = m.PageNumberStyle = 1;
    m.PageNumberPosition = 3;  // printed by the page, at the left
    m.PageCounter = 0;
    m.PrintLineNo = static_cast<int16_t>(c.lineNo);
    EXPECT_EQ(pp.pageCheck(c.lines, c.restart, c.fit), c.breaks);
    EXPECT_EQ(m.PrintBlockLines, c.lines);
    EXPECT_EQ(canvas.pageCount(), c.breaks ? 2 : 1);
    EXPECT_EQ(m.PrintLineNo, c.breaks ? c.restart : c.lineNo);
    EXPECT_FLOAT_EQ(m.PageCounter, c.breaks ? 1 : 0);
    if (c.breaks) {
        ASSERT_EQ(texts(1).size(), 1u);
        EXPECT_EQ(texts(1)[0].text, "  1");
        EXPECT_TRUE(ops(2).empty());
    } else {
        EXPECT_TRUE(ops(1).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    PageCheck, BlockCheck,
    ::testing::Values(BlockCase{"Fits", 10, 5, -1, BlockFit::PastLastLine, false},
                      BlockCase{"ExactlyFits", 40, 8, -1, BlockFit::PastLastLine, false},
                      BlockCase{"FitsFromAboveTheTop", -2, 50, 0, BlockFit::PastLastLine, false},
                      BlockCase{"BreaksRestartingAtZero", 41, 8, 0, BlockFit::PastLastLine, true},
                      BlockCase{"BreaksRestartingAtMinusOne", 41, 8, -1, BlockFit::PastLastLine, true},
                      BlockCase{"BreaksRestartingAtMinusTwo", 41, 8, -2, BlockFit::PastLastLine, true},
                      BlockCase{"ReachingTheLastLineBreaksWhenAsked", 40, 8, -1, BlockFit::ReachesLastLine, true},
                      BlockCase{"OneLineShortOfItDoesNot", 39, 8, -1, BlockFit::ReachesLastLine, false}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

// The end of a section: the page number, then a new page at line 0; on the report's last page the
// number only, so that the document ends without an empty page.
TEST_F(PagePrinterTest, SectionEndStartsANewPageExceptAtTheReportsEnd)
{
    m.PageNumberOn = 1;
    m.PageNumberStart = m.PageNumberFromPage = m.PageNumberStyle = 1;
    m.PageNumberPosition = 3;
    m.PageCounter = 0;
    m.SectionIndex = 2;
    m.PrintLineNo = 17;
    pp.endSection(false);
    EXPECT_EQ(canvas.pageCount(), 2);
    EXPECT_EQ(m.PrintLineNo, 0);
    EXPECT_EQ(texts(1).at(0).text, "  1");
    EXPECT_EQ(m.SectionStartPage(2), 1);  // the pending section mark is recorded and cleared
    EXPECT_EQ(m.SectionIndex, 0);

    m.PrintLineNo = 23;
    pp.endSection(true);
    EXPECT_EQ(canvas.pageCount(), 2);
    EXPECT_EQ(m.PrintLineNo, 23);
    EXPECT_EQ(texts(2).at(0).text, "  2");
    EXPECT_FLOAT_EQ(m.PageCounter, 2);
}

// A section ends the report only in the adopted case of the last printed pond with its item the
// last chosen one; any one of the four differing keeps the report going.
TEST_F(PagePrinterTest, TheReportEndsWithTheLastItemOfTheLastPondsAdoptedCase)
{
    const auto setLast = [this] {
        m.CurSectionCase = 2;
        m.AdoptedCase = 2;
        m.CurStage = 1;
        m.CurPond = 3;
        m.PrintStage = 1;
        m.PrintPond = 3;
        m.LastPrintItem = 4;
    };
    setLast();
    EXPECT_TRUE(pp.endsReport(4));
    EXPECT_FALSE(pp.endsReport(3));
    const std::vector<std::pair<const char*, std::function<void()>>> differing{
        {"case", [this] { m.CurSectionCase = 1; }},
        {"stage", [this] { m.CurStage = 2; }},
        {"pond", [this] { m.CurPond = 2; }},
        {"item", [this] { m.LastPrintItem = 5; }},
    };
    for (const auto& [what, change] : differing) {
        setLast();
        change();
        EXPECT_FALSE(pp.endsReport(4)) << what;
    }
}

// A line printed on the text line grid stands with its bottom 5 mm a line below the top margin, at
// the left margin plus its indent, is kept in PrintText and moves the line on by its advance.
TEST_F(PagePrinterTest, PrintedLineStandsOnTheCurrentLineAndMovesOn)
{
    struct Case {
        const char* text;
        float indent, height;
        int colour, advance;
        double x;  // mm
        int16_t lineAfter;
    };
    const Case cases[] = {
        {"ABC", 0, kBodyTextMm, 0, 1, 25, 4},
        {"池", 2.5f, kBodyTextMm, 12, 0, 27.5, 3},
        {"x", 0, 2, 0, 2, 25, 5},
    };
    for (const Case& c : cases) {
        canvas.startDoc(DocSetup{});
        m.PrintLineNo = 3;
        EXPECT_FLOAT_EQ(pp.lineY(), 40.0f);
        pp.printLine({.text = c.text, .indent = c.indent, .height = c.height, .colour = c.colour, .advance = c.advance});
        const TextOp t = texts().at(0);
        EXPECT_EQ(t.text, c.text);
        EXPECT_EQ(m.PrintText, c.text);
        EXPECT_NEAR(t.x, Tw(c.x), kTol) << c.text;
        EXPECT_NEAR(BottomMm(t), 40, 1e-3) << c.text;
        EXPECT_NEAR(t.font.pt, c.height * 2.5, 1e-3) << c.text;
        EXPECT_EQ(t.colour, PaletteColor(c.colour)) << c.text;
        EXPECT_EQ(canvas.textColor(), PaletteColor(0)) << c.text;
        EXPECT_EQ(m.PrintLineNo, c.lineAfter) << c.text;
    }
}

// ---- PrnText

TEST_F(PagePrinterTest, TextStandsOnItsBottomLeftInAScaledFont)
{
    m.PrinterFontScale = 0.926f;
    pp.prnText({.x = 25, .y = 50, .text = "ABC", .colour = 12});
    const TextOp t = texts().at(0);
    const double pt = 4 / 0.35278 * 0.926;
    EXPECT_NEAR(t.font.pt, pt, 1e-3);
    EXPECT_NEAR(t.x, Tw(25), kTol);
    EXPECT_NEAR(t.y, Tw(50) - pt * 20, 0.1);
    EXPECT_EQ(t.colour, PaletteColor(12));
    EXPECT_EQ(canvas.textColor(), PaletteColor(0));
}

struct AnchorCase {
    float anchor;
    double dx, dy;  // shift of the top-left corner from the given point (twips) for a 200 × 200 text
};

class TextAnchors : public PagePrinterTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(TextAnchors, ShiftTheTextBox)
{
    pp.prnText({.x = 25, .y = 50, .text = "AB", .anchor = GetParam().anchor});
    const TextOp t = texts().at(0);
    EXPECT_NEAR(t.x, Tw(25) + GetParam().dx, kTol);
    EXPECT_NEAR(t.y, Tw(50) + GetParam().dy, kTol);
}

INSTANTIATE_TEST_SUITE_P(PrnText, TextAnchors,
                         ::testing::Values(AnchorCase{0, 0, -200}, AnchorCase{1, -100, -200}, AnchorCase{2, -200, -200},
                                           AnchorCase{3, 0, -100}, AnchorCase{4, -100, -100}, AnchorCase{5, -200, -100},
                                           AnchorCase{6, 0, 0}, AnchorCase{7, -100, 0}, AnchorCase{8, -200, 0},
                                           AnchorCase{9, 0, 0},      // 9 is the unit text's own code
                                           AnchorCase{2.5f, 0, 0}));  // no code: top left

TEST_F(PagePrinterTest, ShrinkToFitStepsDownByATenthOfAMillimetre)
{
    // Ten half-width characters are 250·h twips = 4.409·h mm wide: 10 mm hold h ≤ 2.268, so 4.0
    // comes down to 2.2.
    pp.prnText({.x = 25, .y = 50, .fitWidth = 10, .text = "ABCDEFGHIJ"});
    EXPECT_NEAR(m.PrnFittedHeight, 2.2, 1e-4);
    EXPECT_NEAR(texts().at(0).font.pt, 2.2 * 2.5, 1e-3);
    EXPECT_NEAR(canvas.fontSize(), 2.2 * 2.5, 1e-3);  // the fitted size stays

    // Still too wide at 0.5 mm: printed at the last height, which is 0.5 or just below.
    pp.prnText({.x = 25, .y = 60, .fitWidth = 1, .text = std::string(100, 'W')});
    EXPECT_LE(m.PrnFittedHeight, 0.5f);
    EXPECT_GT(m.PrnFittedHeight, 0.45f);

    // No fit width: the height stands and PrnFittedHeight is left alone.
    m.PrnFittedHeight = 9;
    pp.prnText({.x = 25, .y = 70, .text = std::string(100, 'W')});
    EXPECT_FLOAT_EQ(m.PrnFittedHeight, 9);
    EXPECT_NEAR(canvas.fontSize(), 10, 1e-3);

    // Height 0 with a fit width: no step is taken, the font stays, 0 is stored.
    pp.prnText({.x = 25, .y = 80, .fitWidth = 1, .text = "ABCDEFGHIJ", .height = 0});
    EXPECT_FLOAT_EQ(m.PrnFittedHeight, 0);
    EXPECT_NEAR(canvas.fontSize(), 10, 1e-3);
}

TEST_F(PagePrinterTest, TextAngleFollowsTheAngleMode)
{
    m.PrintTextAngleMode = 1;
    pp.prnText({.x = 25, .y = 50, .text = "A", .anchor = 6});
    m.PrintTextAngleMode = 2;
    m.PrintTextAngle = 450;
    pp.prnText({.x = 25, .y = 50, .text = "A", .anchor = 6});
    m.PrintTextAngleMode = 0;
    pp.prnText({.x = 25, .y = 50, .text = "A", .anchor = 6});
    EXPECT_EQ(texts().at(0).angle, -900);
    EXPECT_EQ(texts().at(1).angle, 450);
    EXPECT_EQ(texts().at(2).angle, 0);
}

// ---- PrnUnitText

struct UnitCase {
    const char* text;
    const char* base;                    // the base text as printed
    std::vector<std::string> exponents;  // in the order printed
    std::vector<double> offsets;         // their x from the base text's left end (twips, before the 0.1 mm shift)
};

class UnitMarkup : public PagePrinterTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(UnitMarkup, RaisesTheExponentsOverTheirRoom)
{
    const UnitCase& c = GetParam();
    pp.prnUnitText({.x = 25, .y = 50, .text = c.text});
    const auto t = texts();
    ASSERT_EQ(t.size(), 1 + c.exponents.size());
    EXPECT_EQ(t[0].text, c.base);
    EXPECT_NEAR(t[0].y, Tw(50) - 200, kTol);
    const double e = 4 * 2.0 / 3 * 2.5 * 20;  // line height of the exponent font
    for (std::size_t i = 0; i < c.exponents.size(); ++i) {
        EXPECT_EQ(t[1 + i].text, c.exponents[i]);
        EXPECT_NEAR(t[1 + i].x, Tw(25) + c.offsets[i] + Tw(0.1), kTol) << c.exponents[i];
        EXPECT_NEAR(t[1 + i].y, Tw(50) - 200 - e / 4, kTol);
        EXPECT_NEAR(t[1 + i].font.pt, 4 * 2.0 / 3 * 2.5, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    PrnUnitText, UnitMarkup,
    ::testing::Values(UnitCase{"m3/s", "m /s", {"3"}, {100}}, UnitCase{"1000cm2", "1000cm ", {"2"}, {600}},
                      // "×" is a full-width character (two bytes)
                      UnitCase{"Q=C×H**1.5", "Q=C×H   ", {"1.5"}, {600}},
                      // the m3 mark moves two places left when the "**" before it goes
                      UnitCase{"x**2 (m3)", "x  (m )", {"3", "2"}, {500, 100}},
                      // " +" with "^^": searched downwards; a one-character exponent keeps its room
                      UnitCase{"t^^n  +  b", "t   +  b", {"n"}, {100}},
                      // a six-character exponent: its room shrinks by a third up to the " +"
                      UnitCase{"a^^123456 + b", "a     + b", {"123456"}, {100}},
                      UnitCase{"plain", "plain", {}, {}}));

TEST_F(PagePrinterTest, UnitTextCentresAnchorNineAndUnderlinesOnRequest)
{
    m.PrintUnderline = 1;
    pp.prnUnitText({.x = 25, .y = 50, .fitWidth = 10, .text = "AB m2", .anchor = 9, .colour = 12});
    const auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NEAR(t[0].x, Tw(25) + (Tw(10) - 500) / 2, kTol);
    EXPECT_NEAR(t[0].y, Tw(50) - 200, kTol);
    EXPECT_TRUE(t[0].font.underline);
    EXPECT_TRUE(t[1].font.underline);
    EXPECT_EQ(t[1].colour, PaletteColor(12));
    EXPECT_EQ(m.PrintUnderline, 0);
    EXPECT_FALSE(canvas.fontUnderline());
    EXPECT_EQ(canvas.textColor(), PaletteColor(0));
    // The fit of a unit text does not touch PrnFittedHeight.
    m.PrnFittedHeight = 9;
    pp.prnUnitText({.x = 25, .y = 60, .fitWidth = 1, .text = "ABCDEFGHIJ"});
    EXPECT_FLOAT_EQ(m.PrnFittedHeight, 9);
}

// The fit of a unit text measures it as it prints: the markup of a power is no printed text, its
// raised part counts at its own size, and blanks after the last printed character print nothing. A
// text whose print fits keeps its height; a wider one comes down until its print fits.
struct UnitFitCase {
    const char* text;
    int fitWidth;
    double pt;  // the base text's size: 4 mm is 10 points
};

class UnitFit : public PagePrinterTest, public ::testing::WithParamInterface<UnitFitCase> {};

TEST_P(UnitFit, MeasuresTheTextAsItPrints)
{
    const UnitFitCase& c = GetParam();
    pp.prnUnitText({.x = 25, .y = 50, .fitWidth = c.fitWidth, .text = c.text});
    const auto t = texts();
    ASSERT_FALSE(t.empty());
    EXPECT_NEAR(t[0].font.pt, c.pt, 1e-3);
    // every printed character ends inside the fit width
    for (const TextOp& part : t) {
        const std::string ink = part.text.substr(0, part.text.find_last_not_of(' ') + 1);
        EXPECT_LE((part.x + metrics.width(ink, part.font)) / 56.7, 25 + c.fitWidth + 1e-3) << part.text;
        if (&part != &t[0]) {
            EXPECT_NEAR(part.font.pt, c.pt * 2 / 3, 1e-3) << part.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    PrnUnitText, UnitFit,
    ::testing::Values(
        // "rc=fc･L/10 /Ai" prints 14 characters (24.7 mm), its markup counted 16 (28.2 mm)
        UnitFitCase{"rc=fc･L/10**4/Ai", 25, 10},
        // a head padded with blanks: its printed characters end at 8.8 mm, the blanks at 10.6 mm
        UnitFitCase{" 採用 ", 9, 10},
        // the raised "1.5" ends the print at 14.2 mm: at 2.8 mm it ends inside 10 mm (counting
        // its markup it came down to 2.0 mm)
        UnitFitCase{"Q=C×H**1.5", 10, 2.8 * 2.5},
        // a text that prints wider than its fit comes down as before
        UnitFitCase{"ABCDEFGHIJ", 10, 2.2 * 2.5}));

// ---- PrnPageNo

struct PageNoCase {
    int style, position;
    const char* third;  // the number of the third page
    double x;           // its left end (mm)
};

class PageNumbers : public PagePrinterTest, public ::testing::WithParamInterface<PageNoCase> {};

TEST_P(PageNumbers, StartFiveFromPageThree)
{
    m.PageNumberOn = 1;
    m.PageNumberStart = 5;
    m.PageNumberFromPage = 3;
    m.PageNumberStyle = static_cast<int16_t>(GetParam().style);
    m.PageNumberPosition = static_cast<int16_t>(GetParam().position);
    m.PageCounter = 4;  // PageNumberStart - 1, as the page set-up leaves it
    for (int i = 0; i < 4; ++i) pp.breakPage();
    EXPECT_TRUE(texts(1).empty());
    EXPECT_TRUE(texts(2).empty());
    const TextOp third = texts(3).at(0);
    EXPECT_EQ(third.text, GetParam().third);
    EXPECT_NEAR(third.x, Tw(GetParam().x), 0.1);
    EXPECT_NEAR(BottomMm(third), 277, 1e-3);
    EXPECT_NEAR(third.font.pt, 10, 1e-3);
    EXPECT_EQ(texts(4).at(0).text.find('6') != std::string::npos, true);
    EXPECT_EQ(canvas.pageCount(), 5);
    EXPECT_EQ(m.PrintLineNo, 0);
}

INSTANTIATE_TEST_SUITE_P(PrnPageNo, PageNumbers,
                         ::testing::Values(PageNoCase{1, 1, "  5", 180}, PageNoCase{2, 2, "-5-", 25 + 82.5 - 7},
                                           PageNoCase{3, 3, "(5)", 25}));

TEST_F(PagePrinterTest, PageNumberFooterCaseAndSectionRecords)
{
    m.PageNumberOn = 1;
    m.PageNumberStart = m.PageNumberFromPage = m.PageNumberStyle = m.PageNumberPosition = 1;
    m.PageCounter = 0;
    m.PrintUnderline = 1;
    m.SectionIndex = 2;
    pp.prnPageNo(1);  // the document's footer numbers the page: nothing printed, but counted
    EXPECT_TRUE(texts().empty());
    EXPECT_FLOAT_EQ(m.PageCounter, 1);
    EXPECT_EQ(m.SectionStartPage(2), 1);
    EXPECT_EQ(m.SectionIndex, 0);
    EXPECT_EQ(m.PrintUnderline, 0);

    m.SectionIndex = 3;
    pp.prnPageNo(3);  // records the next page only
    EXPECT_FLOAT_EQ(m.PageCounter, 1);
    EXPECT_EQ(m.SectionStartPage(3), 2);
    EXPECT_EQ(canvas.pageCount(), 1);

    m.PageNumberOn = 2;  // numbers off: counted, not printed
    m.PageNumberStyle = 2;
    pp.prnPageNo(1);
    EXPECT_FLOAT_EQ(m.PageCounter, 2);
    EXPECT_TRUE(texts().empty());
}

// ---- lines and shapes

TEST_F(PagePrinterTest, LinesKeepWidthAndStyleButNotColour)
{
    // A styled pen is the thinnest.
    pp.prnLine({.x1 = 10, .y1 = 10, .x2 = 20, .y2 = 10, .width = 0.5f, .style = 2, .colour = 12});
    pp.prnLine({.x1 = 10, .y1 = 20, .x2 = 20, .y2 = 20, .width = 0.1f, .colour = 12});
    const auto s = shapes();
    EXPECT_EQ(s[0].penWidth, 0);
    EXPECT_EQ(s[0].penStyle, PenStyle::Dot);
    EXPECT_EQ(s[0].pen, PaletteColor(12));
    EXPECT_NEAR(s[1].penWidth, 5.67, 1e-4);
    EXPECT_EQ(canvas.penColor(), PaletteColor(0));
    EXPECT_NEAR(canvas.penWidth(), 5.67, 1e-4);
    EXPECT_EQ(canvas.penStyle(), PenStyle::Solid);
}

TEST_F(PagePrinterTest, PolylineTakesItsPenAsALineDoes)
{
    const std::pair<float, float> one[] = {{10, 10}};
    pp.prnPolyline(one, 0.5f, 0, 3);
    EXPECT_TRUE(shapes().empty()) << "a single point draws nothing";
    const std::pair<float, float> path[] = {{10, 10}, {20, 15}, {30, 10}};
    pp.prnPolyline(path, 0.5f, 2, 12);  // a styled pen is the thinnest
    pp.prnPolyline(path, 0.1f, 0, 9);
    const auto s = shapes();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].kind, ShapeOp::Polyline);
    const std::vector<double> want{Tw(10), Tw(10), Tw(20), Tw(15), Tw(30), Tw(10)};
    ASSERT_EQ(s[0].coords.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(s[0].coords[k], want[k], 0.01) << k;
    EXPECT_EQ(s[0].penWidth, 0);
    EXPECT_EQ(s[0].penStyle, PenStyle::Dot);
    EXPECT_EQ(s[0].pen, PaletteColor(12));
    EXPECT_NEAR(s[1].penWidth, 5.67, 1e-4);
    EXPECT_EQ(s[1].pen, PaletteColor(9));
    EXPECT_EQ(canvas.penColor(), PaletteColor(0)) << "the pen colour goes back to black";
}

TEST_F(PagePrinterTest, BoxDrawsTopRightBottomLeft)
{
    pp.prnBox({.x1 = 10, .y1 = 20, .x2 = 30, .y2 = 40, .width = 0.1f});
    const auto s = shapes();
    ASSERT_EQ(s.size(), 4u);
    const double a = Tw(10), b = Tw(20), c = Tw(30), d = Tw(40);
    const std::vector<std::vector<double>> want{{a, b, c, b}, {c, b, c, d}, {c, d, a, d}, {a, d, a, b}};
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(s[i].coords[k], want[i][k], 0.01) << i;
}

TEST_F(PagePrinterTest, FillsCirclesAndPolygonsLeaveTheirBrush)
{
    pp.prnFilledBox({.x1 = 10, .y1 = 10, .x2 = 20, .y2 = 20, .colour = 12});
    EXPECT_EQ(shapes()[0].brush, PaletteColor(12));
    EXPECT_EQ(canvas.brushColor(), PaletteColor(0));
    EXPECT_EQ(canvas.brushStyle(), BrushStyle::Solid);

    // A disc in the current (black) brush, thinnest pen in colour 9.
    pp.prnCircle({.x = 50, .y = 50, .radius = 5, .width = 2, .colour = 9});
    ShapeOp c = shapes()[1];
    EXPECT_EQ(c.brushStyle, BrushStyle::Solid);
    EXPECT_EQ(c.brush, PaletteColor(0));
    EXPECT_EQ(c.pen, PaletteColor(9));
    EXPECT_EQ(c.penWidth, 0);
    EXPECT_TRUE(std::isnan(c.start));  // 0 to 0 is the whole circle
    EXPECT_EQ(canvas.brushStyle(), BrushStyle::Transparent);

    pp.prnCircle2({.x = 50, .y = 50, .radius = 5, .width = 2, .colour = 10});  // filled with its colour, black pen
    c = shapes()[2];
    EXPECT_EQ(c.brush, PaletteColor(10));
    EXPECT_EQ(c.pen, PaletteColor(0));
    EXPECT_EQ(canvas.brushColor(), PaletteColor(10));
    EXPECT_EQ(canvas.brushStyle(), BrushStyle::Transparent);

    pp.prnCircle({.x = 50, .y = 50, .radius = 5, .end = 3.14, .width = 0.3f, .colour = 9});  // an arc
    c = shapes()[3];
    EXPECT_EQ(c.brushStyle, BrushStyle::Transparent);
    EXPECT_NEAR(c.penWidth, Tw(0.3), 1e-3);
    EXPECT_DOUBLE_EQ(c.end, 3.14);

    pp.prnPolygon(
        {.x1 = 10, .y1 = 10, .x2 = 20, .y2 = 10, .x3 = 20, .y3 = 20, .x4 = 10, .y4 = 20, .width = 0.2f, .colour = 14});
    const ShapeOp p = shapes()[4];
    EXPECT_EQ(p.kind, ShapeOp::Polygon);
    const std::vector<double> want{567, 567, 1134, 567, 1134, 1134, 567, 1134};
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(p.coords[k], want[k], 0.01);
    EXPECT_EQ(p.pen, PaletteColor(0));
    EXPECT_EQ(canvas.brushColor(), PaletteColor(14));  // nothing reset
    EXPECT_EQ(canvas.brushStyle(), BrushStyle::Solid);
}

TEST_F(PagePrinterTest, UnderlineIsTwoMillimetresAboveTheLine)
{
    pp.prnUnderline(25, 50, 30);
    const ShapeOp s = shapes().at(0);
    EXPECT_NEAR(s.coords[0], Tw(25), 0.01);
    EXPECT_NEAR(s.coords[1], Tw(48), 0.01);
    EXPECT_NEAR(s.coords[2], Tw(55), 0.01);
    EXPECT_NEAR(s.coords[3], Tw(48), 0.01);
    EXPECT_NEAR(s.penWidth, 5.67, 1e-4);
}

TEST_F(PagePrinterTest, WrappedTextBreaksOnceBeyondTheLineWidth)
{
    std::string fits;
    for (int i = 0; i < 39; ++i) fits += "あ";  // 39 full-width = CharsPerLine + 2
    m.PrintLineNo = 3;
    pp.prnWrapped(fits, 10);
    EXPECT_EQ(m.PrintLineNo, 3);
    EXPECT_EQ(texts().at(0).text, fits);
    EXPECT_NEAR(BottomMm(texts()[0]), 25 + 15, 1e-3);

    pp.prnWrapped(fits + "a", 10);  // half a character too wide
    EXPECT_EQ(m.PrintLineNo, 4);
    const auto t = texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1].text, fits);
    EXPECT_EQ(t[2].text, "a");
    EXPECT_EQ(m.PrintText, "a");
    EXPECT_NEAR(t[2].x, Tw(25 + 20), 0.01);
    EXPECT_NEAR(BottomMm(t[2]), 25 + 20, 1e-3);
}

TEST_F(PagePrinterTest, WrappedTextKeepsANumberWhole)
{
    std::string head;
    for (int i = 0; i < 37; ++i) head += "あ";  // 37 full-width; "Q=3.600" would be cut after "Q=3."
    pp.prnWrapped(head + "Q=3.600を", 10);
    const auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, head + "Q=");
    EXPECT_EQ(t[1].text, "3.600を");

    // a number longer than half the line is still cut where the line ends
    const std::string digits(80, '1');
    pp.prnWrapped(digits, 10);
    EXPECT_EQ(texts().at(2).text, std::string(78, '1'));
}

// ---- explanatory sentences

std::string Repeat(const std::string& piece, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

struct WrapCase {
    const char* name;
    int charsPerLine;
    int firstIndent;
    std::string text;
    std::vector<std::string> lines;  // as printed, one text line each
};

class WrappedSentence : public PagePrinterTest, public ::testing::WithParamInterface<WrapCase> {};

// Portrait, 37 full-width characters a line; a first indent of 6 blanks at this font scale takes
// Int(6 × 2 / 4 × 0.882) = 2 of them, leaving 35. The continuation indent is 8 blanks.
TEST_P(WrappedSentence, OneToThreeLinesCutEveryLineOfCharacters)
{
    const WrapCase& c = GetParam();
    m.CharsPerLine = static_cast<int16_t>(c.charsPerLine);
    m.PrintLineNo = 10;
    pp.printWrappedLine(c.text, c.firstIndent, 8);
    const auto t = texts();
    ASSERT_EQ(t.size(), c.lines.size());
    EXPECT_EQ(m.PrintLineNo, 10 + static_cast<int>(c.lines.size()));
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].text, c.lines[i]) << i;
        EXPECT_NEAR(t[i].x, Tw(25), kTol);
        EXPECT_NEAR(BottomMm(t[i]), 25 + 5 * (11 + static_cast<int>(i)), 1e-3) << i;
        EXPECT_NEAR(t[i].font.pt, 10, 1e-3);
    }
    if (!c.lines.empty()) {
        EXPECT_EQ(m.PrintText, c.lines.back());
    }
}

const std::string kSix(6, ' '), kEight(8, ' ');

INSTANTIATE_TEST_SUITE_P(
    PrintWrappedLine, WrappedSentence,
    ::testing::Values(
        WrapCase{"ExactlyALine", 37, 6, Repeat("あ", 35), {kSix + Repeat("あ", 35)}},
        WrapCase{"HalfACharacterMore", 37, 6, Repeat("あ", 35) + "a", {kSix + Repeat("あ", 35), kEight + "a"}},
        WrapCase{"ThreeLines", 37, 6, Repeat("あ", 80),
                 {kSix + Repeat("あ", 35), kEight + Repeat("あ", 35), kEight + Repeat("あ", 10)}},
        // 80 half-width characters are 40 wide: two lines, cut after 35 characters all the same
        WrapCase{"CutByCountNotWidth", 37, 6, std::string(80, 'a'),
                 {kSix + std::string(35, 'a'), kEight + std::string(45, 'a')}},
        // 61.5 wide on a 61-character line takes two lines (Int(61.5 / 61 + 0.99) would give one)
        WrapCase{"JustWiderThanALandscapeLine", 61, 0, Repeat("あ", 61) + "a", {Repeat("あ", 61), kEight + "a"}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

// A sentence that would need four lines is not dropped: the wrapping writer prints it from the
// next line, broken once where 39 full-width characters (CharsPerLine + 2) are reached, the rest on
// the line after, 2 × 8 mm in.
TEST_F(PagePrinterTest, WrappedSentenceOfFourLinesGoesToTheWrappingWriter)
{
    m.PrintLineNo = 10;
    pp.printWrappedLine(Repeat("あ", 120), 6, 8);
    const auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, kSix + Repeat("あ", 36));
    EXPECT_EQ(t[1].text, Repeat("あ", 84));
    EXPECT_NEAR(t[0].x, Tw(25), kTol);
    EXPECT_NEAR(t[1].x, Tw(25 + 16), kTol);
    EXPECT_NEAR(BottomMm(t[0]), 25 + 5 * 11, 1e-3);
    EXPECT_NEAR(BottomMm(t[1]), 25 + 5 * 12, 1e-3);
    EXPECT_EQ(m.PrintLineNo, 12);
}

// ---- figure symbols

TEST_F(PagePrinterTest, GroundMarkDrawsSixStrokesThreeTimes)
{
    const double u = 12.7 * 10 / 567.0, v = 14.6 * 10 / 567.0;
    pp.prnGroundMark(100, 50);
    const auto s = shapes();
    ASSERT_EQ(s.size(), 18u);
    const double want[6][4] = {{0, 0, -5, 5}, {3, 0, -2, 5}, {6, 0, 1, 5}, {6, 0, 11, 5}, {4, 1, 7, 5}, {2, 2, 4, 5}};
    for (std::size_t i = 0; i < 18; ++i) {
        const auto& w = want[i % 6];
        EXPECT_NEAR(s[i].coords[0], Tw(100 + w[0] * u), 0.05) << i;
        EXPECT_NEAR(s[i].coords[1], Tw(50 + w[1] * v), 0.05) << i;
        EXPECT_NEAR(s[i].coords[2], Tw(100 + w[2] * u), 0.05) << i;
        EXPECT_NEAR(s[i].coords[3], Tw(50 + w[3] * v), 0.05) << i;
        EXPECT_EQ(s[i].pen, PaletteColor(i % 6 == 0 ? 9 : 0)) << i;  // the first stroke in the blue pen
        EXPECT_NEAR(s[i].penWidth, 5.67, 1e-4);
    }
}

TEST_F(PagePrinterTest, WaterLevelMarkAndItsLabel)
{
    pp.prnWaterLevelMark(100, 50, "H.W.L");
    const auto s = shapes();
    ASSERT_EQ(s.size(), 7u);
    EXPECT_NEAR(s[0].coords[2] / 56.7, 104.48, 0.005);
    EXPECT_NEAR(s[1].penWidth, 2 * 5.67, 1e-3);
    const TextOp t = texts().at(0);
    EXPECT_NEAR(t.x / 56.7, 104.48, 0.005);
    EXPECT_NEAR(BottomMm(t), 50 + 120 * 10 / 567.0, 1e-3);
    EXPECT_NEAR(t.font.pt, 2.6 * 2.5, 1e-3);
    EXPECT_EQ(m.PrintText, "H.W.L");
}

TEST_F(PagePrinterTest, HorizontalDimensionCentresItsLabel)
{
    const double v = 14.6 * 10 / 567.0;
    pp.prnDimension(
        {.x1 = 30, .y1 = 80, .x2 = 70, .y2 = 80, .label = "ABCD", .labelSide = 1, .labelHeight = 2, .labelColour = 12});
    EXPECT_EQ(shapes().size(), 7u);  // line, two ticks, four arrow strokes
    const TextOp t = texts().at(0);
    EXPECT_NEAR(t.x / 56.7, 48, 1e-3);  // 30 + 40 / 2 - 4 / 2
    EXPECT_NEAR(BottomMm(t), 80 - v, 1e-3);
    EXPECT_EQ(t.colour, PaletteColor(12));
    // Below the line: 11/3 of the height in vertical units.
    pp.prnDimension({.x1 = 30, .y1 = 80, .x2 = 70, .y2 = 80, .label = "ABCD", .labelSide = 2, .labelHeight = 2});
    EXPECT_NEAR(BottomMm(texts().at(1)), 80 + 11 * 2 / 3.0 * v, 1e-3);
}

TEST_F(PagePrinterTest, VerticalDimensionPutsShortOnesOutside)
{
    pp.prnDimension(
        {.mode = 2, .x1 = 50, .y1 = 100, .x2 = 50, .y2 = 101.5f, .label = "1.50", .labelEnd = 1, .labelHeight = 2});
    EXPECT_EQ(shapes().size(), 8u);  // two ticks, two arrows of three strokes each
    const double v = 14.6 * 10 / 567.0;
    EXPECT_NEAR(BottomMm(texts().at(0)), 101.5 + 2 * v, 1e-3);
    pp.prnDimension(
        {.mode = 2, .x1 = 50, .y1 = 100, .x2 = 50, .y2 = 102, .label = "2.00", .labelEnd = 1, .labelHeight = 2});
    EXPECT_EQ(shapes().size(), 8u + 7u);  // line, two ticks, four arrow strokes
    EXPECT_NEAR(BottomMm(texts().at(1)), 102, 1e-3);  // the middle + 1 mm
    pp.prnDimension(
        {.mode = 3, .x1 = 50, .y1 = 100, .x2 = 50, .y2 = 102, .label = "x", .labelEnd = 1, .labelHeight = 2});
    EXPECT_EQ(ops().size(), 8u + 7u + 2u);
}

TEST_F(PagePrinterTest, DimensionLineIsTheDimensionOfTheSketches)
{
    pp.prnDimensionLine({.x1 = 30, .y1 = 80, .x2 = 70, .y2 = 80, .label = "ABCD", .labelSide = 1, .labelHeight = 2});
    pp.prnDimension({.x1 = 30, .y1 = 80, .x2 = 70, .y2 = 80, .label = "ABCD", .labelSide = 1, .labelHeight = 2});
    const auto& o = ops();
    ASSERT_EQ(o.size(), 16u);
    for (std::size_t i = 0; i < 8; ++i) {
        if (auto* s = std::get_if<ShapeOp>(&o[i])) {
            EXPECT_EQ(s->coords, std::get<ShapeOp>(o[i + 8]).coords);
        } else {
            EXPECT_EQ(std::get<TextOp>(o[i]).x, std::get<TextOp>(o[i + 8]).x);
        }
    }
}

// ---- centring on landscape paper

class CentringTest : public PagePrinterTest {
protected:
    // The bench's paper turned to landscape, the page geometry set up for it.
    void landscape()
    {
        DocSetup turned;
        turned.landscape = true;
        canvas.startDoc(turned);
        m.PaperOrientation = kPaperLandscape;
        pp.setPageGeometry();
    }
};

// The edges move by half the room the content leaves (never to the left) on landscape paper, not at
// all on portrait paper, and come back when the scope ends.
TEST_F(CentringTest, ShiftsBothEdgesByHalfTheRoomLeftOnLandscapePaper)
{
    struct Case {
        bool landscape;
        float widthMm, offsetMm;
    };
    const Case cases[] = {
        {true, 160, 42.5f}, {true, 0, 122.5f}, {true, 245, 0}, {true, 300, 0}, {false, 120, 0}, {false, 160, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.widthMm) + (c.landscape ? " landscape" : " portrait"));
        if (c.landscape) landscape();
        else m.PaperOrientation = kPaperPortrait;
        const float left = m.PrintLeftMm, right = m.PrintRightMm;
        {
            const LandscapeCentring centred(pp, c.widthMm);
            EXPECT_FLOAT_EQ(centred.offsetMm(), c.offsetMm);
            EXPECT_FLOAT_EQ(pp.centringMm(), c.offsetMm);
            EXPECT_FLOAT_EQ(m.PrintLeftMm, left + c.offsetMm);
            EXPECT_FLOAT_EQ(m.PrintRightMm, right + c.offsetMm);
            const LandscapeCentring inner(pp, 10);
            EXPECT_FLOAT_EQ(inner.offsetMm(), 0) << "a scope inside a centred page leaves the edges alone";
            EXPECT_FLOAT_EQ(m.PrintLeftMm, left + c.offsetMm);
        }
        EXPECT_FLOAT_EQ(m.PrintLeftMm, left);
        EXPECT_FLOAT_EQ(m.PrintRightMm, right);
        EXPECT_FLOAT_EQ(pp.centringMm(), 0);
        EXPECT_FALSE(pp.centring());
    }
}

// A page that throws while centred leaves the edges where they were, whether it throws inside the
// scope itself or in PrintCentredOnLandscape's drawing after the measuring.
TEST_F(CentringTest, PutsTheEdgesBackWhenThePageThrows)
{
    landscape();
    const float left = m.PrintLeftMm, right = m.PrintRightMm;
    EXPECT_THROW(
        {
            const LandscapeCentring centred(pp, 100);
            ASSERT_GT(m.PrintLeftMm, left);
            throw std::runtime_error("page failed");
        },
        std::runtime_error);
    EXPECT_FLOAT_EQ(m.PrintLeftMm, left);
    EXPECT_FLOAT_EQ(m.PrintRightMm, right);
    EXPECT_FLOAT_EQ(pp.centringMm(), 0);

    bool shifted = false;
    auto page = [&](PagePrinter& p) {
        p.prnText({.x = p.model().PrintLeftMm, .y = 50, .text = "ABCD"});
        if (&p != &pp) return;  // the measuring run draws on
        shifted = m.PrintLeftMm > left;
        throw std::runtime_error("page failed");
    };
    EXPECT_THROW(PrintCentredOnLandscape(pp, page), std::runtime_error);
    EXPECT_TRUE(shifted);
    EXPECT_FLOAT_EQ(m.PrintLeftMm, left);
    EXPECT_FLOAT_EQ(m.PrintRightMm, right);
    EXPECT_FLOAT_EQ(pp.centringMm(), 0);
}

// The measuring run sees texts and lines on every sheet, the page numbers aside, and leaves
// neither the document nor the model changed; its width counts the content's left inset twice.
TEST_F(CentringTest, MeasuresTextsAndLinesOnEverySheetAndLeavesNoTrace)
{
    landscape();
    m.PageNumberOn = 1;
    m.PageNumberStart = m.PageNumberFromPage = m.PageNumberStyle = 1;
    m.PageNumberPosition = 1;  // bottom right, beyond any content
    m.PrintLineNo = 3;
    const float x0 = m.PrintLeftMm;
    auto page = [](PagePrinter& p) {
        Model& pm = p.model();
        // "ABCD": four half-width characters of 2 mm in the 4 mm font at this scale, 8 mm
        p.prnText({.x = pm.PrintLeftMm + 4, .y = 40, .text = "ABCD"});
        p.breakPage(0);
        p.prnLine({.x1 = pm.PrintLeftMm + 10, .y1 = 40, .x2 = pm.PrintLeftMm + 100, .y2 = 40});
        pm.PrintLineNo = 9;
    };
    const int pages = canvas.pageCount();
    const std::size_t ops = canvas.document().pages.back().size();
    EXPECT_NEAR(MeasuredContentWidthMm(pp, page), 100 + 4, 1e-3);
    EXPECT_EQ(canvas.pageCount(), pages);
    EXPECT_EQ(canvas.document().pages.back().size(), ops);
    EXPECT_EQ(m.PrintLineNo, 3);
    EXPECT_FLOAT_EQ(m.PageCounter, 0);
    EXPECT_FLOAT_EQ(m.PrintLeftMm, x0);
    EXPECT_FLOAT_EQ(MeasuredContentWidthMm(pp, [](PagePrinter&) {}), 0);
}

// While a page is centred its page numbers stay where the margins put them.
TEST_F(CentringTest, PageNumbersKeepToTheMargins)
{
    landscape();
    m.PageNumberOn = 1;
    m.PageNumberStart = m.PageNumberFromPage = 1;
    m.PageNumberStyle = 2;
    for (const int position : {1, 2, 3}) {
        SCOPED_TRACE(position);
        m.PageNumberPosition = static_cast<int16_t>(position);
        pp.breakPage(0);
        const double plain = texts(canvas.pageCount() - 1).back().x;
        {
            const LandscapeCentring centred(pp, 100);
            ASSERT_GT(centred.offsetMm(), 0);
            pp.breakPage(0);
        }
        EXPECT_NEAR(texts(canvas.pageCount() - 1).back().x, plain, kTol);
    }
}

}  // namespace
}  // namespace kelvo::report
