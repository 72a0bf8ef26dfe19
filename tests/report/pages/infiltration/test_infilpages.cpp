// The infiltration facilities' pages: the recorded blocks of the trench, the rectangular basin and
// the basin's bottom page by mode and form, the label form's origins, the square test, the width
// rows, the corrections of every facility, the Qd line, and the callers' wiring.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "report/pages/infiltration/infilpageframe.h"
#include "report/pages/infiltration/infilpages.h"
#include "report/pages/infiltration/rectbasinpage.h"
#include "report/pages/infiltration/squarebasinbottompage.h"
#include "report/pages/infiltration/trenchpage.h"
#include "report/pages/outlet/outletpages.h"
#include "report/pages/reportpages.h"
#include "tests/report/approvedtext.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/pages/infiltration/infilfixture.h"
#include "tests/report/textlayout.h"

namespace kelvo::testing {
namespace {

using namespace report;

constexpr double kMmTol = 0.05;

struct Printed {
    std::string text;
    double x = 0, bottom = 0;  // mm
    Rgb colour;
};

std::vector<Printed> Texts(PageBench& bench)
{
    std::vector<Printed> out;
    const FixedPitchMetrics metrics;
    for (const auto& page : bench.canvas().document().pages)
        for (const DrawOp& op : page)
            if (const auto* t = std::get_if<TextOp>(&op))
                out.push_back({t->text, TwipsToMm(static_cast<float>(t->x)),
                               TwipsToMm(static_cast<float>(t->y + metrics.height(t->font))), t->colour});
    return out;
}

// The first text that holds `part`; an empty one when none does.
Printed Find(PageBench& bench, const std::string& part)
{
    for (const Printed& p : Texts(bench))
        if (p.text.find(part) != std::string::npos) return p;
    return {};
}
bool Has(PageBench& bench, const std::string& part) { return !Find(bench, part).text.empty(); }
int Count(PageBench& bench, const std::string& part)
{
    int n = 0;
    for (const Printed& p : Texts(bench)) n += p.text.find(part) != std::string::npos ? 1 : 0;
    return n;
}

std::string Approve(PageBench& bench, const std::string& name)
{
    return CompareWithApprovedText(bench.dump(), std::string(KELVO_SOURCE_DIR) +
                                                     "/tests/report/pages/infiltration/approved/" + name +
                                                     ".approved.txt");
}

// (The recorded texts show a raised unit or power as blanks in its base text: "m3" as "m ".)

// The fixture pond: 1 a trench (bottom), 2 an oblong basin, 3 a square basin (sides), 4 a trench
// like 1, 5 an oblong basin without the additional head.
std::vector<InfilFacility> Facilities()
{
    return {
        {.kind = kOutletTrench, .d = 1.0f, .w = 0.5f, .lenN = 30, .position = 2},
        {.kind = kOutletRectBasin, .d = 1.0f, .w = 1.0f, .lenN = 4, .c1 = 2.0f, .position = 2},
        {.kind = kOutletRectBasin, .d = 1.0f, .w = 0.8f, .lenN = 2, .c1 = 0.8f, .position = 3},
        {.kind = kOutletTrench, .d = 1.0f, .w = 0.5f, .lenN = 30, .position = 2},
        {.kind = kOutletRectBasin, .d = 1.0f, .w = 1.0f, .lenN = 4, .c1 = 2.0f, .position = 1, .addHead = 2},
    };
}

// One block of `page` on a fresh bench, facility mode at (25, 30) mm, 2 mm text, scale 1.
template <class Page>
void Facility(PageBench& bench, Page page, int facility)
{
    InfilPond(bench.model(), Facilities());
    InfilPageArgs a{.mode = kInfilFacilityMode, .scale = 1, .x = 25, .y = 30, .height = 2, .item = facility};
    page(bench.printer(), a);
}

template <class Page>
InfilPageArgs Unit(PageBench& bench, Page page, int kind, int position, float x = 25, float scale = 1)
{
    InfilPond(bench.model(), Facilities());
    TaniTables(bench.model());
    InfilPageArgs a{.mode = kInfilUnitMode, .scale = scale, .x = x, .y = x == 0 ? 0.0f : 30.0f, .height = x == 0 ? 0.0f : 2.0f,
                    .item = kind, .position = position};
    page(bench.printer(), a);
    return a;
}

TEST(InfilPages, RecordedBlocks)
{
    struct Case {
        const char* name;
        void (*draw)(PageBench&);
    };
    const Case cases[] = {
        {"trench_facility_bottom", [](PageBench& b) { Facility(b, PrintTrenchPage, 1); }},
        {"trench_sheet_zoom1", [](PageBench& b) { Facility(b, [](PagePrinter& pp, InfilPageArgs& a) {
                                                     a.x = 0, a.item = 0;
                                                     PrintTrenchPage(pp, a);
                                                 }, 0); }},
        {"trench_unit_sides", [](PageBench& b) { Unit(b, PrintTrenchPage, kTaniTrench, 3); }},
        {"rectbasin_facility_oblong", [](PageBench& b) { Facility(b, PrintRectBasinPage, 2); }},
        {"rectbasin_facility_square_sides", [](PageBench& b) { Facility(b, PrintRectBasinPage, 3); }},
        {"rectbasin_sheet_zoom1", [](PageBench& b) { Facility(b, [](PagePrinter& pp, InfilPageArgs& a) {
                                                        a.x = 0, a.item = 0;
                                                        PrintRectBasinPage(pp, a);
                                                    }, 0); }},
        {"rectbasin_unit_square", [](PageBench& b) { Unit(b, PrintRectBasinPage, kTaniRectBasin, 1); }},
        {"rectbasin_unit_screen", [](PageBench& b) { Unit(b, PrintRectBasinPage, kTaniRectBasin, 3, 0); }},
        {"squarebottom_unit_oblong", [](PageBench& b) { Unit(b, PrintSquareBasinBottomPage, kTaniRectBasin, 2); }},
        {"squarebottom_unit_screen", [](PageBench& b) { Unit(b, PrintSquareBasinBottomPage, kTaniRectBasin, 2, 0); }},
    };
    for (const Case& c : cases) {
        PageBench bench;
        c.draw(bench);
        EXPECT_EQ(Approve(bench, c.name), "") << c.name;
    }
}

TEST(InfilPages, TheLabelFormWritesItsOriginAndTextHeightBack)
{
    struct Case {
        void (*page)(PagePrinter&, InfilPageArgs&);
        int mode;
        float zoom;
        float x, y, h;
    };
    const Case cases[] = {
        {PrintRectBasinPage, kInfilFacilityMode, 1, 5, 5, 2},
        {PrintRectBasinPage, kInfilFacilityMode, 2, 20, 10, 3},
        {PrintRectBasinPage, kInfilFacilityMode, 3, 21, 15, 4},
        {PrintTrenchPage, kInfilFacilityMode, 1, 5, 3, 2},
        {PrintTrenchPage, kInfilFacilityMode, 3, 15, 7, 4},
        {PrintTrenchPage, kInfilUnitMode, 2, 20, 5, 3},
        {PrintSquareBasinBottomPage, kInfilUnitMode, 2, 20, 30, 3},
    };
    for (const Case& c : cases) {
        PageBench bench;
        InfilPond(bench.model(), Facilities());
        TaniTables(bench.model());
        InfilPageArgs a{.mode = c.mode, .scale = c.zoom, .item = c.mode == kInfilUnitMode ? 3 : 0, .position = 2};
        if (c.page == PrintTrenchPage && c.mode == kInfilUnitMode) a.item = 1;
        c.page(bench.printer(), a);
        EXPECT_NEAR(a.x, c.x, kMmTol) << c.zoom;
        EXPECT_NEAR(a.y, c.y, kMmTol) << c.zoom;
        EXPECT_EQ(a.height, c.h) << c.zoom;
    }
}

TEST(InfilPages, TheSheetsSketchNamesTheItemsInLightBlueAndPrintsNoNumbers)
{
    PageBench bench;
    InfilPond(bench.model(), Facilities());
    ASSERT_TRUE(PrintInfiltrationSheetSketch(bench.printer(), kOutletRectBasin, 2));
    const Printed heading = Find(bench, "浸透矩形ますの入力項目(適用範囲：設計水頭≦2m)");
    EXPECT_EQ(heading.colour, PaletteColor(kInfilLabelColour));
    EXPECT_TRUE(Has(bench, "正方形ます(W≦80m),矩形ます(W≦4m)"));
    EXPECT_FALSE(Has(bench, "No1-"));
    EXPECT_FALSE(Has(bench, "=1.000"));
    EXPECT_FALSE(PrintInfiltrationSheetSketch(bench.printer(), kOutletRectOrifice, 2));
}

TEST(InfilPages, TheBasinsSheetSketchEndsOnTheA4PaperAtEveryZoom)
{
    // the label form's block is kRectBasinLabelDepth deep at scale 1: its last line's base there
    PageBench one;
    InfilPond(one.model(), Facilities());
    ASSERT_TRUE(PrintInfiltrationSheetSketch(one.printer(), kOutletRectBasin, 1));
    double deepest = 0;
    for (const Printed& p : Texts(one)) deepest = std::max(deepest, p.bottom);
    EXPECT_NEAR(deepest, kRectBasinLabelDepth, kMmTol);
    // zoom 1 and 2 draw at the zoom, from the label form's origin; zoom 3 would end 390 mm down, so it
    // is drawn as large as still ends 5 mm above the paper's foot (297 mm), with the same texts
    const struct {
        float zoom;
        double headingX, deepest;
    } cases[] = {{1, 5, 130}, {2, 20, 260}, {3, 7 * 292.0 / 130, 292}};
    for (const auto& c : cases) {
        PageBench bench;
        InfilPond(bench.model(), Facilities());
        ASSERT_TRUE(PrintInfiltrationSheetSketch(bench.printer(), kOutletRectBasin, c.zoom));
        EXPECT_NEAR(Find(bench, "浸透矩形ますの入力項目").x, c.headingX, kMmTol) << c.zoom;
        double low = 0, left = 1e9;
        for (const Printed& p : Texts(bench)) {
            low = std::max(low, p.bottom);
            left = std::min(left, p.x);
        }
        EXPECT_NEAR(low, c.deepest, kMmTol) << c.zoom;
        EXPECT_GT(left, 0.5) << c.zoom;
        EXPECT_EQ(Count(bench, "代入して求める"), 1) << c.zoom;
    }
}

TEST(InfilPages, TheBasinsSheetSketchDrawsItsFormulaLinesUnderTheirPitchAtZoomOne)
{
    // at zoom 1 the label form's text (2 mm) is as high as its lines stand apart: the formula lines
    // are drawn 0.8 of the 2 mm pitch high (1.6 mm) so that a raised unit clears the line above; from zoom
    // 2 the lines stand far enough apart for the label form's own height
    for (const auto& [zoom, share] : {std::pair{1.0f, 0.8}, std::pair{2.0f, 1.0}}) {
        PageBench bench;
        InfilPond(bench.model(), Facilities());
        ASSERT_TRUE(PrintInfiltrationSheetSketch(bench.printer(), kOutletRectBasin, zoom));
        double heading = 0;
        int lines = 0;
        for (const auto& page : bench.canvas().document().pages)
            for (const DrawOp& op : page)
                if (const auto* t = std::get_if<TextOp>(&op)) {
                    if (t->text.find("浸透矩形ますの入力項目") != std::string::npos) heading = t->font.pt;
                    if (t->text.find("設計浸透量Q(m /s)") == std::string::npos) continue;
                    EXPECT_NEAR(t->font.pt, heading * share, 0.05) << zoom << " " << t->text;
                    ++lines;
                }
        EXPECT_GT(heading, 0) << zoom;
        EXPECT_GE(lines, 5) << zoom;
    }
}

TEST(InfilPages, ABasinIsSquareWhenWidthAndLengthAgreeToTheMillimetre)
{
    const struct {
        float w, l;
        bool square;
    } cases[] = {{1.2344f, 1.2341f, true}, {2.0004f, 2.0001f, true}, {2.000f, 2.001f, false}, {0, 0, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(InfilSquareBasin(c.w, c.l), c.square) << c.w << " " << c.l;
        PageBench bench;
        std::vector<InfilFacility> f = {{.kind = kOutletRectBasin, .w = c.w, .c1 = c.l, .position = 1}};
        InfilPond(bench.model(), f);
        InfilPageArgs a{.x = 25, .y = 30, .height = 2, .item = 1};
        PrintRectBasinPage(bench.printer(), a);
        EXPECT_EQ(Has(bench, "側面･底面浸透の場合の設計浸透量Q(m /s)"), c.square) << c.w;
        EXPECT_EQ(Has(bench, "矩形ます(側面･底面浸透)の設計浸透量Q(m /s)"), !c.square) << c.w;
    }
}

TEST(InfilPages, TheSquareFormulaOfTheWidthsRow)
{
    const struct {
        float w;
        int row;
        const char* range;
    } cases[] = {{1.0f, 1, "     W(m)≦1   Q="}, {10.0f, 2, "  1＜W(m)≦10  Q="}, {10.0001f, 3, "  10＜W(m)≦80 Q="},
                 {120, 3, "  10＜W(m)≦80 Q="}, {-0.5f, 3, "  10＜W(m)≦80 Q="}, {0, 1, "     W(m)≦1   Q="}};
    for (const auto& c : cases) {
        EXPECT_EQ(SquareWidthRow(c.w), c.row) << c.w;
        PageBench bench;
        InfilPond(bench.model(), {{.kind = kOutletRectBasin, .w = c.w, .c1 = c.w, .position = 2}});
        InfilPageArgs a{.x = 25, .y = 30, .height = 2, .item = 1};
        PrintRectBasinPage(bench.printer(), a);
        EXPECT_EQ(Count(bench, "W(m)≦"), 1) << c.w;
        EXPECT_TRUE(Has(bench, c.range)) << c.w;
    }
}

TEST(InfilPages, TheSquaresReportFormulaEndsWithItsInfluenceCoefficients)
{
    PageBench bench;
    InfilPond(bench.model(), {{.kind = kOutletRectBasin, .w = 0.8f, .c1 = 0.8f, .position = 1}});
    InfilPageArgs a{.x = 25, .y = 30, .height = 2, .item = 1};
    PrintRectBasinPage(bench.printer(), a);
    EXPECT_TRUE(Has(bench, "     W(m)≦1   Q=ko×{(0.120×W+0.985)×H +(7.837×W+0.82)×H"));
    EXPECT_TRUE(Has(bench, std::string(18, ' ') + "+2.858×W-0.283}×0.9×0.9×N/3600"));
}

TEST(InfilPages, EveryFacilityOfAPondPrintsItsOwnCorrection)
{
    // facilities 2 and 3 of the pond: the β with their own dimensions, not the lists of every position
    PageBench oblong;
    Facility(oblong, PrintRectBasinPage, 2);
    EXPECT_TRUE(Has(oblong, "β=(D+h)/D =(1.000+h)/1.000"));
    EXPECT_FALSE(Has(oblong, "側面･底面浸透の場合  "));
    PageBench square;
    Facility(square, PrintRectBasinPage, 3);
    EXPECT_TRUE(Has(square, "β=(D+2h)/D=(1.000+2h)/1.000"));
    EXPECT_FALSE(Has(square, "側面浸透の場合      β"));
    // without the additional head: β=1
    PageBench flat;
    Facility(flat, PrintRectBasinPage, 5);
    EXPECT_TRUE(Has(flat, "β=1"));
    EXPECT_FALSE(Has(flat, "+2h)×("));
}

TEST(InfilPages, TheQdLineOfTheFirstFacilityLikeThisOne)
{
    // trench 4 is trench 1 again: it prints facility 1's text; the oblong basin 2 its own
    PageBench second;
    Facility(second, PrintTrenchPage, 4);
    EXPECT_TRUE(Has(second, "H=Dの浸透量Qd=0.036×4.440×0.9×0.9×10.0/3600"));
    EXPECT_TRUE(Has(second, " =0.0010000(m /s)"));
    PageBench basin;
    Facility(basin, PrintRectBasinPage, 2);
    EXPECT_TRUE(Has(basin, "H=Dの浸透量Qd=0.036×4.440×0.9×0.9×20.0/3600"));
    // no matching facility: no line
    PageBench none;
    InfilPond(none.model(), Facilities());
    none.model().OutletRtDL(1, 1, 1, 1) = 2.0f;
    none.model().OutletRtDL(1, 1, 4, 1) = 2.0f;
    InfilPageArgs a{.x = 25, .y = 30, .height = 2, .item = 1};
    PrintTrenchPage(none.printer(), a);
    EXPECT_FALSE(Has(none, "H=Dの浸透量Qd="));
}

TEST(InfilPages, TheTrenchWithoutTheGuidelineShowsItsSketchOnly)
{
    PageBench bench;
    InfilPond(bench.model(), Facilities());
    bench.model().GuidelineInfiltration = 1;
    InfilPageArgs a{.x = 25, .y = 30, .height = 2, .item = 3};
    bench.model().OutletRepShape(1, 1, 3, 1) = kOutletTrench;
    PrintTrenchPage(bench.printer(), a);
    EXPECT_TRUE(Has(bench, "No1-3段目 浸透トレンチ(敷高=施設上面になるように自動セット)"));
    EXPECT_TRUE(Has(bench, "空隙率=40.000"));
    EXPECT_FALSE(Has(bench, "土壌の飽和透水係数"));
    EXPECT_FALSE(Has(bench, "設計浸透量Q"));
}

TEST(InfilPages, TheUnitDesignScreensFirstTextUnderTheSketch)
{
    // line 43 + 2 × zoom: 45 at zoom 1, 47 at zoom 2, from the origin y the label form chose
    for (const auto& [zoom, line] : {std::pair{1.0f, 45}, std::pair{2.0f, 47}}) {
        PageBench bench;
        const InfilPageArgs a = Unit(bench, PrintRectBasinPage, kTaniRectBasin, 1, 0, zoom);
        (void)a;
        const Printed title = Find(bench, " 正方形ます(W=L)");
        EXPECT_NEAR(title.bottom, 15 * zoom + static_cast<double>(line) * zoom, kMmTol) << zoom;
    }
}

TEST(InfilPages, TheUnitDesignSketchShowsPositionOnesDimensions)
{
    PageBench bench;
    Unit(bench, PrintTrenchPage, kTaniTrench, 3);
    EXPECT_TRUE(Has(bench, "D= 1.000(m)"));     // position 1 in the sketch
    EXPECT_TRUE(Has(bench, "α=D/(D+W) =D/(D+0.800)"));  // position 3 in the correction
    EXPECT_TRUE(Has(bench, "浸透トレンチ(側面浸透の場合)"));
}

TEST(InfilPages, TheOutletPagesDrawTheTrenchAndTheBasinInTheirRows)
{
    for (const bool landscape : {false, true}) {
        PageBench bench({.landscape = landscape});
        InfilPond(bench.model(), Facilities());
        bench.model().PaperOrientation = landscape ? kPaperLandscape : kPaperPortrait;
        ReportPages().PrintOutletPages(bench.printer(), kOutletPagesPond);
        for (int k = 1; k <= 5; ++k) EXPECT_TRUE(Has(bench, "No1-" + std::to_string(k) + "段目 浸透")) << k;
        EXPECT_EQ(textlayout::Faults(bench.canvas().document(), 7.0, 4.6), std::vector<std::string>{}) << landscape;
    }
}

// Every kind's formula block at the report's size, in rows one under another over page breaks: no
// text under the least size, none over another, none outside the printable area.
TEST(InfilPages, TheReportsFormulaBlocksStandClearAtFullSize)
{
    struct Case {
        const char* name;
        int16_t kind;
        std::vector<int> positions;
        float w, c1;  // the width, and the basin's length (0: not read)
    };
    const Case cases[] = {
        {"trench", kOutletTrench, {1, 2, 3, 4, 5}, 0.5f, 0},
        {"infiltration pond", kOutletInfilPond, {2, 2}, 20.0f, 0},
        {"cylindrical basin", kOutletCylBasin, {1, 2, 3, 1}, 0.8f, 0},
        {"square basin", kOutletRectBasin, {1, 2, 3, 1}, 1.5f, 1.5f},
        {"oblong basin", kOutletRectBasin, {1, 2, 3, 1}, 0.8f, 2.0f},
        {"large facility", kOutletLargeInfil, {1, 2, 3, 1}, 7.5f, 12.0f},
    };
    namespace lc = layoutcheck;
    for (const Case& c : cases)
        for (const bool landscape : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (landscape ? " landscape" : " portrait"));
            PageBench bench({.landscape = landscape});
            std::vector<InfilFacility> facilities;
            for (const int pos : c.positions)
                facilities.push_back({.kind = c.kind, .d = 1.0f, .w = c.w, .lenN = 4, .c1 = c.c1, .position = pos,
                                      .addHead = 2});
            InfilPond(bench.model(), facilities);
            bench.model().PaperOrientation = landscape ? kPaperLandscape : kPaperPortrait;
            ReportPages().PrintOutletPages(bench.printer(), kOutletPagesPond);
            EXPECT_TRUE(Has(bench, "設計浸透量Q"));
            const report::PageDocument& doc = bench.canvas().document();
            for (const char* check : {"small", "overlap", "outside"})
                EXPECT_EQ(lc::RunCheck(check, doc), std::vector<std::string>{}) << check;
        }
}

}  // namespace
}  // namespace kelvo::testing
