// The water level - volume graph: the axis units and captions, the rows it shows, the curves'
// vertices, the maxima of the minimum-volume search, the data table in blocks and the page end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include "report/pages/graphs/hvgraph.h"
#include "report/print/graphaxes.h"
#include "tests/report/pages/main/pagefixture.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/textlayout.h"

namespace kelvo::testing {
namespace {

using report::HvAreaUnit;
using report::HvVolumeUnit;
using report::kHvGraphCompact;
using report::kHvGraphPage;
using report::PrintHVGraph;

constexpr double kTolMm = 0.01;

// The first recorded text on page 1 that is exactly `text`.
PageText Exact(const PageBench& bench, const std::string& text)
{
    for (const PageText& t : TextsOf(bench))
        if (t.text == text) return t;
    return {};
}

struct UnitCase {
    double max;
    double unit;
    const char* caption;
};

TEST(HvGraphUnits, VolumeCaptionFollowsTheLargestVolume)
{
    // G = Int(V / 1000 + 0.8)
    const UnitCase cases[] = {
        {0, 1, "容量 V(m3)"},
        {999.9, 1, "容量 V(m3)"},
        {1000, 1000, "容量 V(×1000 m3)"},
        {499999, 1000, "容量 V(×1000 m3)"},            // G = Int(500.799) = 500
        {500300, 100000, "容量 V(×100,000 m3)"},       // G = 501
        {50000000, 100000, "容量 V(×100,000 m3)"},     // G = 50000
        {50001000, 10000000, "容量 V(×10,000,000 m3)"}, // G = 50001
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.max);
        EXPECT_EQ(HvVolumeUnit(c.max).unit, c.unit);
        EXPECT_STREQ(HvVolumeUnit(c.max).caption, c.caption);
    }
}

TEST(HvGraphUnits, AreasAreNeverShownInPlainSquareMetres)
{
    const UnitCase cases[] = {
        {300, 1000, "面積 F(×1000 m2)"},
        {500300, 100000, "面積 F(×100,000 m2)"},
        {50001000, 10000000, " 面積 F(×10,000,000 m2)"},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.max);
        EXPECT_EQ(HvAreaUnit(c.max).unit, c.unit);
        EXPECT_STREQ(HvAreaUnit(c.max).caption, c.caption);
    }
    // 300 m2 is 0.3 thousand: a division of 0.005, Int(60 + 1.5) = 61 divisions, the axis to 0.305
    const report::AxisScale a = report::ScaleAxis(300 / HvAreaUnit(300).unit, 150);
    EXPECT_NEAR(a.divisions * a.tickValue, 0.305, 1e-6);
}

// One pond of one stage: levels 10.0 to 12.0 every 0.5 m, areas 400 to 800 m2, volumes 0 to 1200
// m3 (the trapezoid rule), the routing table topping at 12.0 m.
class HvGraphTest : public ::testing::Test {
protected:
    explicit HvGraphTest(const PageBenchSetup& setup = {}) : bench(setup)
    {
        SetUpNetwork(m, {1});
        m.SectionCaseCount(1, 1) = 1;
        m.HvInputMode(1, 1) = kHvLevelArea;
        m.HVTableWithGraph = 2;
        m.PrintStage = 1;
        m.PrintPond = 1;
        m.LastPrintItem = 8;
        m.PreviewKind = kPreviewWholeReport;
        SetTable({10.0, 10.5, 11.0, 11.5, 12.0}, {400, 500, 600, 700, 800}, {0, 225, 500, 825, 1200});
    }
    void SetTable(const std::vector<double>& h, const std::vector<double>& a, const std::vector<double>& v)
    {
        const int n = static_cast<int>(h.size());
        m.LevelTableRowCount(1, 1) = static_cast<int16_t>(n);
        m.HvPitchH.growLast(n);
        m.HvPitchA.growLast(n);
        m.HvPitchV.growLast(n);
        for (int i = 1; i <= n; ++i) {
            m.HvPitchH(1, 1, i) = h[static_cast<std::size_t>(i - 1)];
            m.HvPitchA(1, 1, i) = a[static_cast<std::size_t>(i - 1)];
            m.HvPitchV(1, 1, i) = v[static_cast<std::size_t>(i - 1)];
        }
        m.HvUsedRowCount(1, 1) = 2;
        m.HvUsedH(1, 1, 1) = h.front();
        m.HvUsedH(1, 1, 2) = h.back();
    }
    // The curve of pen `pen`: the segments drawn in its colour after its legend line, as points (mm).
    std::vector<std::pair<double, double>> Curve(int pen) const
    {
        std::vector<std::pair<double, double>> pts;
        const report::Rgb colour = report::PaletteColor(static_cast<int>(m.PenColor(pen)));
        bool legend = true;
        for (const report::ShapeOp& s : ShapesOf(bench)) {
            if (s.kind != report::ShapeOp::Line || !(s.pen == colour)) continue;
            if (legend) {  // the legend line comes first
                legend = false;
                continue;
            }
            if (pts.empty()) pts.emplace_back(s.coords[0] / 56.7, s.coords[1] / 56.7);
            pts.emplace_back(s.coords[2] / 56.7, s.coords[3] / 56.7);
        }
        return pts;
    }

    PageBench bench;
    Model& m = bench.model();
};

TEST_F(HvGraphTest, RowsRunToTheTopOfTheRoutingTable)
{
    EXPECT_EQ(report::HvGraphRows(m, 1, 1), 5);
    m.HvUsedH(1, 1, 2) = 11.0;  // the routing table tops at row 3
    EXPECT_EQ(report::HvGraphRows(m, 1, 1), 3);
    m.HvUsedH(1, 1, 2) = 11.2;  // no row matches: every row
    EXPECT_EQ(report::HvGraphRows(m, 1, 1), 5);
}

TEST_F(HvGraphTest, ReportPageOfAPondWithAreas)
{
    m.HVTableWithGraph = 1;
    PrintHVGraph(bench.printer(), kHvGraphPage, 0);
    EXPECT_EQ(bench.approve("hvgraph_areas"), "");
}

// Areas of 339 to 418 m2 put labels of five characters ("0.025" ... "0.425") under the area axis,
// and volumes under 1000 m3 labels of up to four under the volume axis: the area caption, the
// volume axis and its caption move down by the longer labels, clear of them.
TEST_F(HvGraphTest, CaptionsKeepClearOfTheAxesLongerLabels)
{
    SetTable({10.0, 10.867, 11.733, 12.6}, {339, 365, 392, 418}, {0, 305.18, 633.34, 984.48});
    PrintHVGraph(bench.printer(), kHvGraphPage, 0);
    ASSERT_FALSE(Exact(bench, "0.425").text.empty());
    for (const char* check : {"overlap", "crossed", "outside"})
        for (const std::string& f : testing::layoutcheck::RunCheck(check, bench.canvas().document()))
            ADD_FAILURE() << check << ": " << f;
}

TEST_F(HvGraphTest, TitleNamesTheStageThePondAndItsFile)
{
    m.StageCount = 2;  // the title does not depend on the stage count
    PrintHVGraph(bench.printer(), kHvGraphPage, 0);
    const PageText t = FindText(bench, "水位－容量グラフ");
    EXPECT_EQ(t.text, "水位－容量グラフ 1段目①(Pnd11.kel)");
    EXPECT_NEAR(t.x, 25, kTolMm);       // the origin's x less 10
    EXPECT_NEAR(t.bottom, 25, kTolMm);  // the origin's y less 25
    EXPECT_NEAR(t.height, 5, 1e-3);
}

TEST_F(HvGraphTest, LateralPondHasItsOwnTitle)
{
    m.ProductMode = kProductLateral;
    m.PondType(1, 1) = 11;
    PrintHVGraph(bench.printer(), kHvGraphPage, 0);
    EXPECT_EQ(FindText(bench, "遊水池").text, "遊水池の水位－容量グラフ");
}

TEST_F(HvGraphTest, CurvesMapLevelsUpAndVolumesAndAreasAcross)
{
    PrintHVGraph(bench.printer(), kHvGraphPage, 0);
    // frame: x 35..185, y 50..165 (portrait, margins 25)
    // level: foot 10, span 2 -> T 0.1, 21 divisions of 115/21 mm
    // volume: 1.2 (x1000 m3) -> T 0.1, 13 divisions of 150/13 mm; area: 0.8 -> T 0.01, 81 of 150/81
    const auto volume = Curve(1);
    ASSERT_EQ(volume.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const double v[] = {0, 225, 500, 825, 1200};
        SCOPED_TRACE(i);
        EXPECT_NEAR(volume[static_cast<std::size_t>(i)].first, 35 + v[i] / 1000 / 0.1 * (150.0 / 13), 0.02);
        EXPECT_NEAR(volume[static_cast<std::size_t>(i)].second, 165 - (0.5 * i) / 0.1 * (115.0 / 21), 0.02);
    }
    const auto area = Curve(4);
    ASSERT_EQ(area.size(), 5u);
    EXPECT_NEAR(area.front().first, 35 + 0.4 / 0.01 * (150.0 / 81), 0.02);
    EXPECT_NEAR(area.back().first, 35 + 0.8 / 0.01 * (150.0 / 81), 0.02);
    EXPECT_NEAR(area.back().second, 165 - 20 * (115.0 / 21), 0.02);
}

// A two-tank pond: the inflow tank's table (9 to 13 m, 200 m2, 0 to 800 m3) beside the regulating
// pond's on common axes (the level from 9 m, the volume to 1.2 thousand m3), dashed, each volume
// curve named left of its top end, the styles named under the frame; the pond's curves as before.
TEST_F(HvGraphTest, TwoTankPondDrawsBothTanksEachNamed)
{
    m.PondKind(1, 1) = kPondKindTwoTank;
    m.TankHvCount(1, 1, 1) = 3;
    const double h[] = {9, 11, 13}, v[] = {0, 400, 800};
    for (int i = 1; i <= 3; ++i) {
        m.TankHvH(1, 1, i, 1) = h[i - 1];
        m.TankHvA(1, 1, i, 1) = 200;
        m.TankHvV(1, 1, i, 1) = v[i - 1];
    }
    PrintHVGraph(bench.printer(), kHvGraphPage, 0);
    // the volume pen's segments by style: the pond's solid (4 after its legend line), the tank's dashed (2)
    const report::Rgb colour = report::PaletteColor(static_cast<int>(m.PenColor(1)));
    std::vector<report::ShapeOp> solid, dashed;
    for (const report::ShapeOp& sh : ShapesOf(bench))
        if (sh.kind == report::ShapeOp::Line && sh.pen == colour)
            (sh.penStyle == report::PenStyle::Solid ? solid : dashed).push_back(sh);
    ASSERT_EQ(solid.size(), 5u);  // the legend line and four segments
    ASSERT_EQ(dashed.size(), 2u);
    // level: 9..13 m, 4 m -> T 0.1, 41 divisions of 115/41 mm; volume 1.2 -> T 0.1, 13 of 150/13 mm
    const double perM = (115.0 / 41) / 0.1, perThousand = (150.0 / 13) / 0.1;
    EXPECT_NEAR(dashed.front().coords[0] / 56.7, 35, 0.02);
    EXPECT_NEAR(dashed.front().coords[1] / 56.7, 165, 0.02);
    EXPECT_NEAR(dashed.back().coords[2] / 56.7, 35 + 0.8 * perThousand, 0.02);
    EXPECT_NEAR(dashed.back().coords[3] / 56.7, 165 - 4 * perM, 0.02);
    EXPECT_NEAR(solid.back().coords[2] / 56.7, 35 + 1.2 * perThousand, 0.02);
    EXPECT_NEAR(solid.back().coords[3] / 56.7, 165 - 3 * perM, 0.02);  // the pond tops at 12 m
    // each name stands left of its curve's top end, above it, inside the frame
    const PageText pond = Exact(bench, "調節池"), tank = Exact(bench, "流入槽");
    ASSERT_FALSE(pond.text.empty());
    ASSERT_FALSE(tank.text.empty());
    EXPECT_NEAR(pond.x + 3 * 3.0 + 1, solid.back().coords[2] / 56.7, 0.05);
    EXPECT_NEAR(pond.bottom, solid.back().coords[3] / 56.7 - 1, 0.05);
    EXPECT_NEAR(tank.x + 3 * 3.0 + 1, dashed.back().coords[2] / 56.7, 0.05);
    EXPECT_GE(tank.bottom - 3, 50 - 0.05);
    EXPECT_FALSE(Exact(bench, "実線:調節池  破線:流入槽").text.empty());
}

TEST_F(HvGraphTest, AxesAndCaptionsStandUnderTheFrame)
{
    PrintHVGraph(bench.printer(), kHvGraphPage, 0);
    // level labels every tenth division from the foot: 10.0, 11.0, 12.0
    // (ending 0.5 mm left of the 2 mm tick, six characters each half as wide as the font is high)
    const PageText ten = FindText(bench, "  10.0");
    EXPECT_NEAR(ten.x + 6 * ten.height * m.PrinterFontScale / 2, 35 - 2.5, kTolMm);
    EXPECT_FALSE(FindText(bench, "  12.0").text.empty());
    // the volume caption under the second axis, moved left by half its 17 bytes (mm; "×" is
    // full-width); its "m3" is printed with a raised 3
    const PageText volume = FindText(bench, "容量");
    EXPECT_EQ(volume.text, "容量 V(×1000 m )");
    EXPECT_NEAR(volume.x, 35 + 75 - 8.5, kTolMm);
    EXPECT_NEAR(volume.bottom, 165 + 25, kTolMm);
    const PageText area = FindText(bench, "面積");
    EXPECT_NEAR(area.x, 35 + 75 - 8.5, kTolMm);
    EXPECT_NEAR(area.bottom, 165 + 12, kTolMm);
    // "水位(m)" over the level axis's top end, from the printable area's left edge
    EXPECT_NEAR(Exact(bench, "水位(m)").bottom, 50 - 2.2, kTolMm);
    EXPECT_NEAR(Exact(bench, "水位(m)").x, m.PrintLeftMm, kTolMm);
    EXPECT_NEAR(Exact(bench, "水位(m)").height, 3, 1e-3);

    // levels and volumes only: one axis, the caption 11 mm under the frame, no area caption
    bench.canvas().startDoc({});
    m.HvInputMode(1, 1) = 2;
    PrintHVGraph(bench.printer(), kHvGraphPage, 0);
    EXPECT_NEAR(FindText(bench, "容量").bottom, 165 + 11, kTolMm);
    EXPECT_TRUE(FindText(bench, "面積").text.empty());
}

TEST_F(HvGraphTest, TableOfFortyRowsPrintsBlocksOfFifteenFifteenAndTen)
{
    std::vector<double> h, a, v;
    for (int i = 0; i < 40; ++i) {
        h.push_back(10 + 0.05 * i);
        a.push_back(400 + 10 * i);
        v.push_back(20.0 * i);
    }
    SetTable(h, a, v);
    m.HVTableWithGraph = 1;
    PrintHVGraph(bench.printer(), kHvGraphPage, 0);
    std::vector<double> headers;
    int levels = 0;
    for (const PageText& t : TextsOf(bench)) {
        if (t.text == report::kHvTableLevelHeader) headers.push_back(t.x);
        if (t.text.rfind("  10.", 0) == 0 && t.text.size() == 8) ++levels;  // "  10.000" .. "  10.950"
    }
    // two blocks side by side under the graph, the third on the next page (the 3 mm characters
    // leave room for no more beside the first two)
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_LT(headers[0], headers[1]);
    EXPECT_EQ(levels, 20);  // 10.000 .. 10.950
    ASSERT_GE(bench.canvas().document().pages.size(), 2u);
    EXPECT_EQ(FindText(bench, report::kHvTableLevelHeader, 2).text, report::kHvTableLevelHeader);
}

// The table of forty rows on both papers at the smallest printer font: no text under 7 points
// (exponents about 5), none overlapping another, and the graph's page keeps the table clear of
// the graph: under its lowest caption on portrait paper, right of its frame on landscape.
TEST(HvGraphTable, LegibleAndClearOfTheGraphOnBothPapers)
{
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        PageBench bench({.landscape = landscape, .fontScale = kFontScale10pt});
        Model& m = bench.model();
        SetUpNetwork(m, {1});
        m.SectionCaseCount(1, 1) = 1;
        m.HvInputMode(1, 1) = kHvLevelArea;
        m.HVTableWithGraph = 1;
        m.PrintStage = m.PrintPond = 1;
        m.LastPrintItem = 8;
        m.PreviewKind = kPreviewWholeReport;
        m.PaperOrientation = landscape ? kPaperLandscape : kPaperPortrait;
        const int n = 40;
        m.LevelTableRowCount(1, 1) = n;
        m.HvPitchH.growLast(n);
        m.HvPitchA.growLast(n);
        m.HvPitchV.growLast(n);
        for (int i = 1; i <= n; ++i) {
            m.HvPitchH(1, 1, i) = 10 + 0.05 * i;
            m.HvPitchA(1, 1, i) = 400 + 10 * i;
            m.HvPitchV(1, 1, i) = 20.0 * i;
        }
        m.HvUsedRowCount(1, 1) = 2;
        m.HvUsedH(1, 1, 1) = m.HvPitchH(1, 1, 1);
        m.HvUsedH(1, 1, 2) = m.HvPitchH(1, 1, n);
        PrintHVGraph(bench.printer(), kHvGraphPage, 0);
        // the table's texts and the graph's texts they could run into: the graph's axis labels and
        // captions are checked for overlaps, the sizes of the table's own texts
        report::PageDocument doc = bench.canvas().document();
        report::PageDocument tableOnly = doc;
        for (auto& page : tableOnly.pages) {
            const auto header = std::find_if(page.begin(), page.end(), [](const report::DrawOp& op) {
                const auto* t = std::get_if<report::TextOp>(&op);
                return t && t->text == report::kHvTableLevelHeader;
            });
            if (header != page.end()) page.erase(page.begin(), header);
        }
        EXPECT_EQ(textlayout::Faults(tableOnly, 7.0, 4.8), std::vector<std::string>{});
        for (const std::string& fault : textlayout::Faults(doc, 0, 0)) ADD_FAILURE() << fault;

        double frameRight = 0;  // the axis lines' right end
        for (const report::ShapeOp& s : ShapesOf(bench))
            if (s.kind == report::ShapeOp::Line && std::abs(s.penWidth - 28.35) < 0.1)
                frameRight = std::max({frameRight, s.coords[0] / 56.7, s.coords[2] / 56.7});
        const double captionBottom = FindText(bench, "容量").bottom;
        bool table = false;
        for (const PageText& t : TextsOf(bench)) {
            if (t.text == report::kHvTableLevelHeader) table = true;
            if (!table || t.text.rfind("-", 0) == 0) continue;  // the page number stands under all
            if (landscape)
                EXPECT_GT(t.x, frameRight) << t.text;
            else
                EXPECT_GT(t.bottom - t.height, captionBottom) << t.text;
            EXPECT_LE(t.bottom, m.PrintBottomMm) << t.text;
        }
        EXPECT_TRUE(table);
    }
}

TEST_F(HvGraphTest, NoTableUnlessAskedFor)
{
    m.HVTableWithGraph = 2;
    PrintHVGraph(bench.printer(), kHvGraphPage, 0);
    EXPECT_TRUE(FindText(bench, report::kHvTableLevelHeader).text.empty());
}

TEST_F(HvGraphTest, PageEndsUnlessItEndsTheReport)
{
    struct Case {
        const char* what;
        int lastItem, printPond, previewKind;
        int pages;
    };
    const Case cases[] = {
        {"the report's last page", 8, 1, kPreviewWholeReport, 1},
        {"items follow", 10, 1, kPreviewWholeReport, 2},
        {"ponds follow", 8, 2, kPreviewWholeReport, 2},
        {"the graph previewed alone", 10, 1, kPreviewLevelGraph, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bench.canvas().startDoc({});
        m.LastPrintItem = static_cast<int16_t>(c.lastItem);
        m.PrintPond = static_cast<int16_t>(c.printPond);
        m.PreviewKind = static_cast<int16_t>(c.previewKind);
        PrintHVGraph(bench.printer(), kHvGraphPage, 0);
        EXPECT_EQ(bench.canvas().pageCount(), c.pages);
    }
}

TEST_F(HvGraphTest, CompactViewDrawsNoTitleTicksLabelsOrTable)
{
    m.HVTableWithGraph = 1;
    PrintHVGraph(bench.printer(), kHvGraphCompact, 0);
    std::vector<std::string> texts;
    for (const PageText& t : TextsOf(bench)) texts.push_back(t.text);
    // the units' raised digits are texts of their own; the page number of the bench's settings
    EXPECT_EQ(texts, (std::vector<std::string>{"水", "位", "(m)", "容量 V(×1000 m )", "3", "面積 F(×1000 m )", "2",
                                               "-1-"}));
    EXPECT_EQ(bench.canvas().pageCount(), 1);
    // the 180 x 50 frame at (20, 20): the level caption 10 mm down, 15 mm left of it, 8 mm high
    EXPECT_NEAR(Exact(bench, "水").bottom, 30, kTolMm);
    EXPECT_NEAR(Exact(bench, "水").x, 5, kTolMm);
    EXPECT_NEAR(Exact(bench, "水").height, 8, 1e-3);
    const auto volume = Curve(1);
    ASSERT_EQ(volume.size(), 5u);
    EXPECT_NEAR(volume.back().first, 20 + 1.2 / 0.1 * (180.0 / 13), 0.02);
    EXPECT_NEAR(volume.back().second, 70 - 20 * (50.0 / 21), 0.02);
}

// The minimum-volume search draws its trials in the compact view on the first trial's axes,
// enlarged by GraphAxisExtendPct; the report page keeps the pond's own scale.
TEST_F(HvGraphTest, VolumeSearchTrialsShareTheFirstTrialsEnlargedAxes)
{
    m.AutoCalcMode(1, 1) = kAutoCalcMinVolume;
    m.GraphAxisExtendPct = 400;
    m.NavBackFlag = 0;
    struct Case {
        const char* what;
        int mode, trial;
        double volumeScale;  // the table's volumes are multiplied by it before the drawing
        double lastX;        // the volume curve's last x (mm)
    };
    const Case cases[] = {
        // 5 x 1.2 = 6 (x1000 m3) -> T 0.1, 61 divisions of 180/61 mm
        {"trial 1 keeps 5 times its maxima", kHvGraphCompact, 1, 1.0, 20 + 12 * 180.0 / 61},
        // 1.5 times the volumes on the kept axis
        {"trial 2 is drawn on them", kHvGraphCompact, 2, 1.5, 20 + 18 * 180.0 / 61},
        // a compact view outside the trials enlarges on its own: 5 x 1.8 = 9 -> 91 divisions
        {"a compact view of the searched pond", kHvGraphCompact, 0, 1.5, 20 + 18 * 180.0 / 91},
        // the report page: 1.8 -> T 0.1, 19 divisions of 150/19
        {"the report page at the normal scale", kHvGraphPage, 0, 1.5, 35 + 18 * 150.0 / 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bench.canvas().startDoc({});
        SetTable({10.0, 10.5, 11.0, 11.5, 12.0}, {400, 500, 600, 700, 800},
                 {0, 225 * c.volumeScale, 500 * c.volumeScale, 825 * c.volumeScale, 1200 * c.volumeScale});
        PrintHVGraph(bench.printer(), c.mode, c.trial);
        const auto volume = Curve(1);
        ASSERT_EQ(volume.size(), 5u);
        EXPECT_NEAR(volume.back().first, c.lastX, 0.02);
    }
    // after a backward move out of the input screens the search's axes are not enlarged
    bench.canvas().startDoc({});
    m.NavBackFlag = -1;
    SetTable({10.0, 10.5, 11.0, 11.5, 12.0}, {400, 500, 600, 700, 800}, {0, 225, 500, 825, 1200});
    PrintHVGraph(bench.printer(), kHvGraphCompact, 1);
    EXPECT_NEAR(Curve(1).back().first, 20 + 1.2 / 0.1 * (180.0 / 13), 0.02);
}

TEST_F(HvGraphTest, EmptyLevelTableDrawsCaptionsAndAxisLinesOnly)
{
    m.LevelTableRowCount(1, 1) = 0;
    m.HvUsedRowCount(1, 1) = 0;
    PrintHVGraph(bench.printer(), kHvGraphPage, 0);
    EXPECT_TRUE(Curve(1).empty());
    EXPECT_FALSE(FindText(bench, "容量 V(m )").text.empty());
}

}  // namespace
}  // namespace kelvo::testing
