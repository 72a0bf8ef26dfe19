// The layout and dispatch of the facility pages after a pond's outlet table: rows of two pages on
// portrait and three on landscape, each row as high as its highest page, a row that would reach the
// page's last line moved whole to a new page, the page chosen by kind (the spillway stored as 1
// without guideline infiltration prints the rectangular weir), a two-tank pond's tank captions and
// its pages drawn through the page procedures.
#include "report/pages/outlet/outletpages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/print/printdispatch.h"
#include "report/pages/reportpages.h"
#include "tests/report/pages/main/pagefixture.h"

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
        {{1, 2, 4, 8}, 2, {10, 8}},          // three facilities and a spillway: two rows of two
        {{1, 2, 4, 8}, 3, {10, 8}},          // landscape: three, then one
        {{5, 8}, 2, {12}},                   // a trench beside a weir: 12 lines
        {{0, 3, 6, 7, 9, 11, 12}, 3, {8, 17, 14}},
        {{4, 10, 13}, 2, {13, 6}},
    };
    for (const Case& c : cases) {
        Model m;
        Pond(m, c.kinds);
        EXPECT_EQ(OutletPageRows(m, kOutletPagesPond, c.perRow), c.rows) << c.kinds.size();
    }
    const int lines[] = {8, 8, 10, 8, 7, 12, 6, 8, 8, 9, 13, 17, 14, 6};
    for (int kind = 0; kind <= 13; ++kind) EXPECT_EQ(OutletPageLines(kind), lines[kind]) << kind;
    EXPECT_EQ(OutletPageLines(14), 0);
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
    struct Case {
        bool landscape;
        std::vector<std::pair<const char*, std::pair<double, double>>> headings;  // place: x, line
        int endLine;
    };
    const Case cases[] = {
        {false,
         {{"No1-1段目 矩形オリフィス", {45, 2}}, {"No1-2段目 円形オリフィス", {120, 2}}, {"No1-3段目 ポンプ", {45, 12}},
          {"No1-4段目 矩形堰(洪水吐のみ)", {120, 12}}},
         20},
        {true,
         {{"No1-1段目 矩形オリフィス", {45, 2}}, {"No1-2段目 円形オリフィス", {120, 2}}, {"No1-3段目 ポンプ", {195, 2}},
          {"No1-4段目 矩形堰(洪水吐のみ)", {45, 12}}},
         20},
    };
    for (const Case& c : cases) {
        PageBench bench({.landscape = c.landscape});
        Model& m = bench.model();
        Pond(m, {1, 2, 4, 8});
        m.PaperOrientation = c.landscape ? kPaperLandscape : kPaperPortrait;
        m.PrintLineNo = 2;
        PrintOutletPages(bench.printer(), kOutletPagesPond, PageProcedures{});
        for (const auto& [text, at] : c.headings) {
            const PageText t = FindText(bench, text);
            ASSERT_EQ(t.text, text);
            EXPECT_NEAR(t.x, m.PrintLeftMm + at.first - 25, kMmTol) << text;
            EXPECT_NEAR(t.bottom, m.PrintTopMm + 5 * at.second, kMmTol) << text;
            EXPECT_NEAR(t.height, 2, kMmTol) << text;
        }
        EXPECT_EQ(m.PrintLineNo, c.endLine);
        EXPECT_EQ(m.TableFontSize, 2.0f);
    }
}

TEST(OutletPages, ARowThatWouldReachTheLastLineStartsANewPageAtLineZero)
{
    // one row of 8 lines: from line 40 it reaches line 48 of 48 and breaks, from 39 it stays
    for (const int start : {39, 40}) {
        PageBench bench;
        Model& m = bench.model();
        Pond(m, {1, 8});
        m.PaperOrientation = kPaperPortrait;
        m.PrintLineNo = static_cast<int16_t>(start);
        PrintOutletPages(bench.printer(), kOutletPagesPond, PageProcedures{});
        const bool broke = start + 8 >= m.LinesPerPage;
        EXPECT_EQ(bench.canvas().document().pages.size(), broke ? 2u : 1u) << start;
        const PageText t = FindText(bench, "No1-1段目 矩形オリフィス", broke ? 2 : 1);
        EXPECT_NEAR(t.bottom, m.PrintTopMm + 5 * (broke ? 0 : start), kMmTol) << start;
        EXPECT_EQ(m.PrintLineNo, (broke ? 0 : start) + 8);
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
        EXPECT_EQ(unit, 1.0f);
        EXPECT_EQ(height, 2.0f);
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
    // the row of the orifice (10) and the weir (6), then the row of the high-water weir (8)
    EXPECT_EQ(m.PrintLineNo, 1 + 10 + 8);

    // the regulating pond: its caption, its pump on the two-tank page with the tank's opening kind
    calls.clear();
    PrintOutletPages(bench.printer(), kOutletPagesPond, pages);
    EXPECT_FALSE(FindText(bench, "   (調節池)").text.empty());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].pageKind, 2);  // tank 1: the regulating pond's flap-gate orifice
    EXPECT_EQ(calls[0].facility, 1);
    EXPECT_NEAR(calls[0].y, FindText(bench, "   (調節池)").bottom + 5, kMmTol);
    EXPECT_FALSE(FindText(bench, "調整槽").text.empty());  // the two-tank pump page
}

TEST(OutletPages, InfiltrationPagesThroughTheProcedureTheTrenchShiftedInPortraitsSecondPlace)
{
    struct Case {
        bool landscape;
        std::vector<int16_t> kinds;
        std::vector<std::pair<int, double>> calls;  // kind and x right of the left margin
    };
    const Case cases[] = {
        {false, {9, 5, 8}, {{9, 20}, {5, 87}}},
        {true, {9, 5, 8}, {{9, 20}, {5, 95}}},
        {false, {5, 10, 11, 12, 8}, {{5, 20}, {10, 95}, {11, 20}, {12, 95}}},
    };
    for (const Case& c : cases) {
        PageBench bench({.landscape = c.landscape});
        Model& m = bench.model();
        Pond(m, c.kinds);
        m.PaperOrientation = c.landscape ? kPaperLandscape : kPaperPortrait;
        std::vector<std::pair<int, double>> calls;
        PageProcedures pages;
        pages.PrintInfiltrationPage = [&](PagePrinter&, int kind, float, float x, float, float height, int) {
            EXPECT_EQ(height, 2.0f);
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
    EXPECT_EQ(m.PrintLineNo, 8);
}

// Every single-tank kind's page in the report, as approved after looking at the drawn pages.
TEST(OutletPages, ApprovedRecordingOfEverySingleTankKind)
{
    PageBench bench;
    Model& m = bench.model();
    Pond(m, {0, 1, 2, 3, 4, 6, 7, 8});
    m.PaperOrientation = kPaperPortrait;
    m.CircularOrificeCalc = 2;
    for (int k = 1; k <= 8; ++k) {
        m.OutletRepBL(1, 1, k, 1) = 0.5f;
        m.OutletRepDL(1, 1, k, 1) = 0.25f;
        m.OutletRepC1(1, 1, k, 1) = 0.6f;
        m.OutletRepC2(1, 1, k, 1) = 1.8f;
        m.OutletRepM2(1, 1, k, 1) = 0.3f;
    }
    PrintOutletPages(bench.printer(), kOutletPagesPond, PageProcedures{});
    EXPECT_EQ(bench.approve("outletpages_singletank"), "");
}

}  // namespace
}  // namespace kelvo::testing
