// The layout and dispatch of the facility pages after a pond's outlet table: pages drawn at 3 mm
// text on a 1.5 mm unit, one to a row on portrait and two on landscape, each row as high as its
// highest page, every text legible (7 points or more, exponents 5) and none overlapping another, a row that would reach the
// page's last line moved whole to a new page, the page chosen by kind (the spillway stored as 1
// without guideline infiltration prints the rectangular weir), a two-tank pond's tank captions and
// its pages drawn through the page procedures.
#include "report/pages/outlet/outletpages.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "report/print/printdispatch.h"
#include "report/pages/reportpages.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/pages/main/pagefixture.h"
#include "tests/report/textlayout.h"

namespace kelvo::testing {
namespace {

using namespace report;

constexpr double kMmTol = 0.05;

// The current pond with facilities of `kinds` (the last one the spillway) in its report copy.
void Pond(Model& m, const std::vector<int16_t>& kinds, int16_t guideline = 2)
{
    SetUpNetwork(m, {1});
    m.CurStage = m.CurPond = 1;
    m.GuidelineInfiltration = guideline;
    m.OutletFacilityCount(1, 1) = static_cast<int16_t>(kinds.size() - 1);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        m.OutletRepShape(1, 1, k, 1) = kinds[i];
        m.OutletPrintLevel(1, 1, k, 1) = 10 + k;
    }
}

TEST(OutletPages, RowsByOrientationAndTheirHeights)
{
    struct Case {
        std::vector<int16_t> kinds;
        int perRow;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {{1, 2, 4, 8}, 1, {12, 15, 11, 12}},  // portrait: three facilities and a spillway, one a row
        {{1, 2, 4, 8}, 2, {15, 12}},          // landscape: two rows of two
        {{5, 8}, 2, {21}},                    // a trench beside a weir: 21 lines
        {{5, 8}, 1, {21, 12}},
        {{0, 3, 6, 7, 9, 11, 12}, 2, {12, 12, 26, 21}},
        {{4, 10, 13}, 1, {11, 24, 9}},
    };
    for (const Case& c : cases) {
        Model m;
        Pond(m, c.kinds);
        EXPECT_EQ(OutletPageRows(m, kOutletPagesPond, c.perRow), c.rows) << c.kinds.size();
    }
    // one and a half times the natural heights 8, 8, 10, 8, 7, 14, 6, 8, 8, 9, 16, 17, 14, 6, rounded up
    const int lines[] = {12, 12, 15, 12, 11, 21, 9, 12, 12, 14, 24, 26, 21, 9};
    for (int kind = 0; kind <= 13; ++kind) EXPECT_EQ(OutletPageLines(kind), lines[kind]) << kind;
    EXPECT_EQ(OutletPageLines(14), 0);
}

TEST(OutletPages, AsManyPagesToARowAsThePrintWidthHolds)
{
    // 20 mm, then a page every 112.5 mm, the last 97.5 mm wide
    const std::pair<float, int> cases[] = {{160, 1}, {245, 2}, {230, 2}, {229.9f, 1}, {342.5f, 3}, {100, 1}};
    for (const auto& [width, perRow] : cases) EXPECT_EQ(OutletPagesPerRow(width), perRow) << width;
}

TEST(OutletPages, SpillwayStoredAsOneIsTheRectangularWeirWithoutGuidelineInfiltration)
{
    struct Case {
        int16_t guideline;
        int slot;
        int kind;
    };
    const Case cases[] = {{1, 2, 8}, {2, 2, 1}, {1, 1, 1}};
    for (const Case& c : cases) {
        Model m;
        Pond(m, {1, 1}, c.guideline);
        EXPECT_EQ(OutletPageKind(m, kOutletPagesPond, c.slot), c.kind) << c.guideline << " " << c.slot;
    }
}

TEST(OutletPages, PagesPlacedInRowsAndTheLineAdvancedByEachRow)
{
    struct Place {
        const char* heading;
        double x;  // right of the left margin
        int line, page;
    };
    struct Case {
        bool landscape;
        std::vector<Place> headings;
        int endLine;
    };
    const Case cases[] = {
        // portrait: one a row of 12, 15, 11 lines; the weir's row would reach line 48 and opens page 2
        {false,
         {{"No1-1段目 矩形オリフィス", 20, 2, 1}, {"No1-2段目 円形オリフィス", 20, 14, 1}, {"No1-3段目 ポンプ", 20, 29, 1},
          {"No1-4段目 矩形堰(洪水吐のみ)", 20, 0, 2}},
         12},
        {true,
         {{"No1-1段目 矩形オリフィス", 20, 2, 1}, {"No1-2段目 円形オリフィス", 132.5, 2, 1}, {"No1-3段目 ポンプ", 20, 17, 1},
          {"No1-4段目 矩形堰(洪水吐のみ)", 132.5, 17, 1}},
         29},
    };
    for (const Case& c : cases) {
        PageBench bench({.landscape = c.landscape});
        Model& m = bench.model();
        Pond(m, {1, 2, 4, 8});
        m.PaperOrientation = c.landscape ? kPaperLandscape : kPaperPortrait;
        m.PrintLineNo = 2;
        PrintOutletPages(bench.printer(), kOutletPagesPond, PageProcedures{});
        for (const Place& at : c.headings) {
            const PageText t = FindText(bench, at.heading, at.page);
            ASSERT_EQ(t.text, at.heading);
            EXPECT_NEAR(t.x, m.PrintLeftMm + at.x, kMmTol) << at.heading;
            EXPECT_NEAR(t.bottom, m.PrintTopMm + 5 * at.line, kMmTol) << at.heading;
            EXPECT_NEAR(t.height, 3, kMmTol) << at.heading;
        }
        EXPECT_EQ(m.PrintLineNo, c.endLine);
        EXPECT_EQ(m.TableFontSize, 3.0f);
    }
}

TEST(OutletPages, ARowThatWouldReachTheLastLineStartsANewPageAtLineZero)
{
    // landscape, one row of 12 lines: from line 19 it reaches line 31 of 31 and breaks, from 18 it stays
    for (const int start : {18, 19}) {
        PageBench bench({.landscape = true});
        Model& m = bench.model();
        Pond(m, {1, 8});
        m.PaperOrientation = kPaperLandscape;
        m.PrintLineNo = static_cast<int16_t>(start);
        PrintOutletPages(bench.printer(), kOutletPagesPond, PageProcedures{});
        const bool broke = start + 12 >= m.LinesPerPage;
        EXPECT_EQ(bench.canvas().document().pages.size(), broke ? 2u : 1u) << start;
        const PageText t = FindText(bench, "No1-1段目 矩形オリフィス", broke ? 2 : 1);
        EXPECT_NEAR(t.bottom, m.PrintTopMm + 5 * (broke ? 0 : start), kMmTol) << start;
        EXPECT_EQ(m.PrintLineNo, (broke ? 0 : start) + 12);
    }
}

TEST(OutletPages, TwoTankPondCaptionsAndPagesThroughTheProcedures)
{
    PageBench bench;
    Model& m = bench.model();
    Pond(m, {1, 4, 8});
    m.PaperOrientation = kPaperPortrait;
    m.PondKind(1, 1) = kPondKindTwoTank;
    m.CircularOrificeCalc = 2;
    m.TankOutletCount(1, 1, 1) = 2;
    m.TankCalcKind(1, 1, 1, 1) = 2;
    m.TankCalcKind(1, 1, 2, 1) = 13;
    m.TankCalcKind(1, 1, 3, 1) = 8;
    struct Call {
        int pageKind, tankShape, gateShape, facility;
        float x, y;
    };
    std::vector<Call> calls;
    PageProcedures pages;
    pages.PrintInflowTankPage = [&](PagePrinter&, int figure, int pageKind, int tankShape, int gateShape, float unit, float x,
                                    float y, float height, int facility, int sectionCase) {
        EXPECT_EQ(figure, 2);
        EXPECT_EQ(unit, 1.5f);
        EXPECT_EQ(height, 3.0f);
        EXPECT_EQ(sectionCase, 1);
        calls.push_back({pageKind, tankShape, gateShape, facility, x, y});
    };
    m.PrintLineNo = 0;
    PrintOutletPages(bench.printer(), kOutletPagesInflowTank, pages);
    const PageText inflow = FindText(bench, "   (流入槽)");
    EXPECT_NEAR(inflow.bottom, m.PrintTopMm + 5, kMmTol);
    EXPECT_NEAR(inflow.height, 4, kMmTol);
    ASSERT_EQ(calls.size(), 2u);  // the orifice and the overflow weir; slot 3 is the rectangular weir page
    EXPECT_EQ(calls[0].pageKind, 1);   // tank 2: the inflow tank's orifice
    EXPECT_EQ(calls[0].tankShape, 2);  // circular, routed as a circle
    EXPECT_EQ(calls[0].gateShape, 1);
    EXPECT_NEAR(calls[0].y, m.PrintTopMm + 10, kMmTol);  // on the line below the caption, clear of it
    EXPECT_EQ(calls[1].pageKind, 3);
    EXPECT_EQ(calls[1].tankShape, 13);
    EXPECT_EQ(calls[1].facility, 2);
    EXPECT_FALSE(FindText(bench, "No1-3段目 矩形堰(洪水吐のみ)").text.empty());
    // one a row: the orifice (15), the overflow weir (9), the high-water weir (12)
    EXPECT_EQ(m.PrintLineNo, 1 + 15 + 9 + 12);

    // the regulating pond: its caption with its first row (13 lines from line 37) on a new page,
    // its pump on the two-tank page with the tank's opening kind
    calls.clear();
    PrintOutletPages(bench.printer(), kOutletPagesPond, pages);
    ASSERT_EQ(bench.canvas().document().pages.size(), 2u);
    EXPECT_NEAR(FindText(bench, "   (調節池)", 2).bottom, m.PrintTopMm + 5, kMmTol);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].pageKind, 2);  // tank 1: the regulating pond's flap-gate orifice
    EXPECT_EQ(calls[0].facility, 1);
    EXPECT_NEAR(calls[0].y, FindText(bench, "   (調節池)", 2).bottom + 5, kMmTol);
    EXPECT_FALSE(FindText(bench, "調整槽", 2).text.empty());  // the two-tank pump page
}

TEST(OutletPages, InfiltrationPagesThroughTheProcedureAtTheirPlacesInTheRow)
{
    struct Case {
        bool landscape;
        std::vector<int16_t> kinds;
        std::vector<std::pair<int, double>> calls;  // kind and x right of the left margin
    };
    const Case cases[] = {
        {false, {9, 5, 8}, {{9, 20}, {5, 20}}},
        {true, {9, 5, 8}, {{9, 20}, {5, 132.5}}},
        {false, {5, 10, 11, 12, 8}, {{5, 20}, {10, 20}, {11, 20}, {12, 20}}},
        {true, {5, 10, 11, 12, 8}, {{5, 20}, {10, 132.5}, {11, 20}, {12, 132.5}}},
    };
    for (const Case& c : cases) {
        PageBench bench({.landscape = c.landscape});
        Model& m = bench.model();
        Pond(m, c.kinds);
        m.PaperOrientation = c.landscape ? kPaperLandscape : kPaperPortrait;
        std::vector<std::pair<int, double>> calls;
        PageProcedures pages;
        pages.PrintInfiltrationPage = [&](PagePrinter&, int kind, float unit, float x, float, float height, int) {
            EXPECT_EQ(unit, 1.5f);
            EXPECT_EQ(height, 3.0f);
            calls.emplace_back(kind, x - m.PrintLeftMm);
        };
        PrintOutletPages(bench.printer(), kOutletPagesPond, pages);
        ASSERT_EQ(calls.size(), c.calls.size());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].first, c.calls[i].first);
            EXPECT_NEAR(calls[i].second, c.calls[i].second, kMmTol);
        }
    }
}

TEST(OutletPages, TheReportsProcedureDrawsThePondsPages)
{
    ASSERT_TRUE(static_cast<bool>(ReportPages().PrintOutletPages));
    PageBench bench;
    Model& m = bench.model();
    Pond(m, {3, 8});
    m.PaperOrientation = kPaperPortrait;
    ReportPages().PrintOutletPages(bench.printer(), kOutletPagesPond);
    EXPECT_FALSE(FindText(bench, "No1-1段目 一定量浸透差引モデル").text.empty());
    EXPECT_FALSE(FindText(bench, "No1-2段目 矩形堰(洪水吐のみ)").text.empty());
    EXPECT_EQ(m.PrintLineNo, 12 + 12);
}

// Fills the report copies every page prints, for facilities 1..n.
void Values(Model& m, int n)
{
    for (int k = 1; k <= n; ++k) {
        m.OutletRepBL(1, 1, k, 1) = 0.5f;
        m.OutletRepDL(1, 1, k, 1) = 0.25f;
        m.OutletRepC1(1, 1, k, 1) = 0.6f;
        m.OutletRepC2(1, 1, k, 1) = 1.8f;
        m.OutletRepM2(1, 1, k, 1) = 0.3f;
    }
}

// The right end (mm) of the furthest text of the bench's document.
double RightmostTextMm(PageBench& bench)
{
    const report::FixedPitchMetrics metrics;
    double right = 0;
    for (std::size_t p = 0; p < bench.canvas().document().pages.size(); ++p)
        for (const auto& op : bench.canvas().document().pages[p])
            if (const auto* t = std::get_if<report::TextOp>(&op))
                for (const textlayout::Ink& ink : textlayout::InkOf(*t, 1, metrics)) right = std::max(right, static_cast<double>(TwipsToMm(static_cast<float>(ink.x2))));
    return right;
}

// Every page of both families, on both papers, at the smallest printer font: no text under 7
// points (exponents 5), none overlapping another, none past the print width.
TEST(OutletPages, EveryPageLegibleAndClearOfTheOthersOnBothPapers)
{
    struct Case {
        const char* name;
        std::vector<int16_t> kinds;
        bool twoTank, landscape;
    };
    const Case cases[] = {
        {"single portrait", {0, 1, 2, 3, 4, 6, 7, 8}, false, false},
        {"single landscape", {0, 1, 2, 3, 4, 6, 7, 8}, false, true},
        {"two-tank portrait", {1, 4, 8}, true, false},
        {"two-tank landscape", {2, 4, 8}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int circular : {1, 2}) {
            PageBench bench({.landscape = c.landscape, .fontScale = kFontScale10pt});
            Model& m = bench.model();
            Pond(m, c.kinds);
            Values(m, static_cast<int>(c.kinds.size()));
            m.PaperOrientation = c.landscape ? kPaperLandscape : kPaperPortrait;
            m.CircularOrificeCalc = static_cast<int16_t>(circular);
            if (c.twoTank) {
                m.PondKind(1, 1) = kPondKindTwoTank;
                m.TankOutletCount(1, 1, 1) = 2;
                m.TankCalcKind(1, 1, 1, 1) = c.kinds[0];
                m.TankCalcKind(1, 1, 2, 1) = 13;
                m.TankCalcKind(1, 1, 3, 1) = 8;
                PrintOutletPages(bench.printer(), kOutletPagesInflowTank, ReportPages());
            }
            PrintOutletPages(bench.printer(), kOutletPagesPond, ReportPages());
            EXPECT_EQ(textlayout::Faults(bench.canvas().document(), 7.0, 4.95), std::vector<std::string>{});
            EXPECT_LE(RightmostTextMm(bench), m.PrintLeftMm + m.PrintWidthMm);
        }
    }
}

// Every sketch of the report's facility pages, at the 10.5 point printer font on both papers: no
// label crossed by a line or curve of its figure, no two texts overlapping, and no text under the
// least size but the infiltration pages' formula lines and their exponents, which stand a tenth
// under the page's size (their headings and sketch labels at it).
TEST(OutletPages, EverySketchsLabelsAtTheLeastSizeClearOfItsLinesAndOfEachOther)
{
    struct Case {
        const char* name;
        std::vector<int16_t> kinds;
        std::vector<int16_t> tankKinds;  // a two-tank pond's inflow tank, else none
    };
    const Case cases[] = {
        {"outlet kinds", {0, 1, 2, 3, 4, 6, 7, 8}, {}},
        {"two-tank, rectangular tank orifice", {1, 4, 8}, {1, 13, 8}},
        {"two-tank, circular tank orifice", {2, 13, 8}, {2, 13, 8}},
        {"infiltration kinds", {5, 9, 10, 11, 12, 8}, {}},
    };
    namespace lc = layoutcheck;
    for (const Case& c : cases)
        for (const bool landscape : {false, true})
            for (const int16_t circular : {1, 2}) {
                SCOPED_TRACE(std::string(c.name) + (landscape ? " landscape" : " portrait") + " circular " +
                             std::to_string(circular));
                PageBench bench({.landscape = landscape});
                Model& m = bench.model();
                Pond(m, c.kinds);
                Values(m, static_cast<int>(c.kinds.size()));
                m.PaperOrientation = landscape ? kPaperLandscape : kPaperPortrait;
                m.CircularOrificeCalc = circular;
                // the infiltration facilities infiltrating through every face: all their arrows drawn
                for (int k = 1; k <= static_cast<int>(c.kinds.size()); ++k) m.OutletRepInfilPos(1, 1, k, 1) = 1;
                if (!c.tankKinds.empty()) {
                    m.PondKind(1, 1) = kPondKindTwoTank;
                    m.TankOutletCount(1, 1, 1) = static_cast<int16_t>(c.tankKinds.size() - 1);
                    for (std::size_t i = 0; i < c.tankKinds.size(); ++i)
                        m.TankCalcKind(1, 1, static_cast<int>(i) + 1, 1) = c.tankKinds[i];
                    PrintOutletPages(bench.printer(), kOutletPagesInflowTank, ReportPages());
                }
                PrintOutletPages(bench.printer(), kOutletPagesPond, ReportPages());
                const report::PageDocument& doc = bench.canvas().document();
                EXPECT_EQ(lc::RunCheck("crossed", doc), std::vector<std::string>{});
                EXPECT_EQ(lc::RunCheck("overlap", doc), std::vector<std::string>{});
                EXPECT_EQ(lc::RunCheck("small", doc), std::vector<std::string>{});
            }
}

// A page the pond's sketches go on to names the pond above its first row in a network, and a
// two-tank pond's tank; the first page keeps only what the outlet table above it shows.
TEST(OutletPages, APageTheSketchesGoOnToRepeatsThePondsLabel)
{
    struct Case {
        const char* name;
        std::vector<int> stages;  // ponds a stage
        bool twoTank;
        int tank;
        std::vector<std::string> labels;  // the continued page's first texts, top down
        std::string heading;              // the first page heading under them
    };
    const Case cases[] = {
        {"network", {1, 1}, false, kOutletPagesPond, {"     2段目①(Pnd21.kel)"}, "No1-4段目 矩形堰(洪水吐のみ)"},
        {"two-tank pond", {1}, true, kOutletPagesPond, {"   (調節池)"}, "No1-4段目 矩形堰(洪水吐のみ)"},
        {"two-tank pond of a network", {1, 1}, true, kOutletPagesPond, {"     2段目①(Pnd21.kel)", "   (調節池)"},
         "No1-4段目 矩形堰(洪水吐のみ)"},
        {"one pond", {1}, false, kOutletPagesPond, {}, "No1-4段目 矩形堰(洪水吐のみ)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageBench bench;
        Model& m = bench.model();
        SetUpNetwork(m, c.stages);
        m.CurStage = static_cast<int16_t>(c.stages.size());
        m.CurPond = 1;
        const std::vector<int16_t> kinds = {1, 2, 1, 8};
        m.GuidelineInfiltration = 2;
        m.OutletFacilityCount(m.CurStage, 1) = static_cast<int16_t>(kinds.size() - 1);
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            m.OutletRepShape(m.CurStage, 1, static_cast<int>(i) + 1, 1) = kinds[i];
            m.OutletPrintLevel(m.CurStage, 1, static_cast<int>(i) + 1, 1) = 10;
        }
        if (c.twoTank) m.PondKind(m.CurStage, 1) = kPondKindTwoTank;
        m.PaperOrientation = kPaperPortrait;
        m.PrintLineNo = 2;
        // rows of 12, 15 and 12 lines from line 2 (and the caption's line): the weir's goes on to page 2
        PrintOutletPages(bench.printer(), c.tank, PageProcedures{});
        const auto& pages = bench.canvas().document().pages;
        ASSERT_EQ(pages.size(), 2u);
        std::vector<report::TextOp> texts;
        for (const auto& op : pages[1])
            if (const auto* t = std::get_if<report::TextOp>(&op)) texts.push_back(*t);
        ASSERT_GT(texts.size(), c.labels.size());
        for (std::size_t i = 0; i < c.labels.size(); ++i) EXPECT_EQ(texts[i].text, c.labels[i]);
        EXPECT_EQ(texts[c.labels.size()].text, c.heading);
        // a line each from the page's first line on, the heading on the line after them
        EXPECT_NEAR(FindText(bench, texts[0].text, 2).bottom, m.PrintTopMm, kMmTol);
        EXPECT_NEAR(FindText(bench, c.heading, 2).bottom, m.PrintTopMm + 5 * static_cast<double>(c.labels.size()), kMmTol);
        // the first page's labels are the table's: nothing repeated there
        for (const auto& op : pages[0])
            if (const auto* t = std::get_if<report::TextOp>(&op)) {
                EXPECT_EQ(t->text.find("段目①"), std::string::npos) << t->text;
            }
    }
}

// Every single-tank kind's page in the report, as approved after looking at the drawn pages.
TEST(OutletPages, ApprovedRecordingOfEverySingleTankKind)
{
    PageBench bench;
    Model& m = bench.model();
    Pond(m, {0, 1, 2, 3, 4, 6, 7, 8});
    m.PaperOrientation = kPaperPortrait;
    m.CircularOrificeCalc = 2;
    Values(m, 8);
    PrintOutletPages(bench.printer(), kOutletPagesPond, PageProcedures{});
    EXPECT_EQ(bench.approve("outletpages_singletank"), "");
}

}  // namespace
}  // namespace kelvo::testing
