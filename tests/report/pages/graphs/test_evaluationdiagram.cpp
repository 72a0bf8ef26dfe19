// The evaluation diagram and its values: the node size search, the node points, the lines of the
// network (node 0, trunk, junction, collectors, facility symbols, stub, legend), the flow mask, the
// label styles, the result block of the final pond with its red marks, the lateral-overflow
// warnings, the junction values taken from the slot-5 pond of the next stage, and the result lines
// and legend of a final node near the page's foot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "report/pages/graphs/evaluationdiagram.h"
#include "report/pages/graphs/evaluationvalues.h"
#include "tests/report/pagebench.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/textlayout.h"

namespace kelvo::testing {
namespace {

using report::EvaluationFlowMask;
using report::EvaluationNodeSize;
using report::EvaluationNodeSizeFor;
using report::PrintEvaluationDiagram;
using report::PrintEvaluationValues;

constexpr double kTwipsPerMm = 56.7;
constexpr double kTolMm = 0.01;  // a recorded coordinate, rounded to 0.1 twip, back in mm

// A network whose stage st holds ponds in the slots slots[st - 1] (left to right, so pond 1 has the
// leftmost slot), every pond of facility class `cls`, named "P<stage><pond>.kel", calculated with a
// peak at step 3.
void Network(Model& m, const std::vector<std::vector<int>>& slots, int cls = kFacilityClassStorage)
{
    m.StageCount = static_cast<float>(slots.size());
    m.MaxPondsPerStage = 1;
    for (const auto& s : slots) m.MaxPondsPerStage = std::max<int16_t>(m.MaxPondsPerStage, static_cast<int16_t>(s.size()));
    ModelAlloc(m);
    m.AutoHydroCalc = kYesCode;
    m.FlowFormat = "###0.0000";  // flows to four decimals, the settings' default
    m.LevelFormat = "##0.000";
    m.RoundFactor4 = 10000;
    m.UsedSlotMin = 5;
    m.UsedSlotMax = 5;
    for (auto* t : {&m.InflowFlows, &m.PondInflowSeries}) t->growLast(5);
    m.UpstreamInflowSum.growLast(5);
    for (auto* t : {&m.CaseHMax, &m.CaseFMax, &m.CaseVMax}) t->growLast(2);
    for (int st = 1; st <= static_cast<int>(slots.size()); ++st) {
        const auto& row = slots[static_cast<std::size_t>(st - 1)];
        m.PondsPerStage(st) = static_cast<int16_t>(row.size());
        for (int p = 1; p <= static_cast<int>(row.size()); ++p) {
            const int slot = row[static_cast<std::size_t>(p - 1)];
            m.PondSlot(st, p) = static_cast<int16_t>(slot);
            m.SlotPond(st, slot) = static_cast<int16_t>(p);
            m.UsedSlotMin = std::min<int16_t>(m.UsedSlotMin, static_cast<int16_t>(slot));
            m.UsedSlotMax = std::max<int16_t>(m.UsedSlotMax, static_cast<int16_t>(slot));
            m.PondFacilityClass(st, p) = static_cast<int16_t>(cls);
            m.PondFilePath(st, p) = "/data/P" + std::to_string(st) + std::to_string(p) + ".kel";
            m.PondType(st, p) = kPondTypeRegulatingStorage;
            m.PondKind(st, p) = kPondKindSingle;
            m.PeakInflowStep(st, p) = 3;
            m.InflowFlows(st, p, 3) = 0.1 * st + 0.01 * p;
            m.PondInflowSeries(st, p, 3) = 0.2 * st + 0.01 * p;
            m.PondQoDiagram(st, p) = 0.05 * st;
            m.UpstreamQAtPeak(st, p) = 0.04 * st;
            m.AllowableQc(st, p) = 0.5f;
            m.OutletFacilityCount(st, p) = 1;
            m.OutletEntryLevel(st, p, 2) = 12.5;
            m.HvInputMode(st, p) = kHvLevelArea;
            m.NoOutletPond(st, p) = 1;
            m.CaseHMax(st, p, 1) = 12.0;
            m.CaseFMax(st, p, 1) = 1500.0;
            m.CaseVMax(st, p, 1) = 4000.0;
        }
        m.StageInflowTotals(st, 1) = 0.3 * st;
        m.StageInflowTotals(st, 2) = 0.5 * st;
        m.UpstreamInflowSum(st, 3) = 0.25 * st;
    }
    m.CurStage = static_cast<int16_t>(slots.size());
    m.CurPond = 1;
}

struct Segment {
    double x1, y1, x2, y2;
};

// The lines of page `page`, in mm, each also with its ends swapped.
std::vector<Segment> Lines(const report::RecordingCanvas& canvas, int page = 1)
{
    std::vector<Segment> out;
    for (const auto& op : canvas.document().pages.at(static_cast<std::size_t>(page - 1)))
        if (const auto* s = std::get_if<report::ShapeOp>(&op); s && s->kind == report::ShapeOp::Line) {
            const auto& c = s->coords;
            out.push_back({c[0] / kTwipsPerMm, c[1] / kTwipsPerMm, c[2] / kTwipsPerMm, c[3] / kTwipsPerMm});
        }
    return out;
}

bool Has(const std::vector<Segment>& lines, Segment want)
{
    auto near = [](double a, double b) { return std::fabs(a - b) < kTolMm; };
    for (const Segment& l : lines) {
        if (near(l.x1, want.x1) && near(l.y1, want.y1) && near(l.x2, want.x2) && near(l.y2, want.y2)) return true;
        if (near(l.x1, want.x2) && near(l.y1, want.y2) && near(l.x2, want.x1) && near(l.y2, want.y1)) return true;
    }
    return false;
}

struct Text {
    double x, y;    // mm, the recorded top left corner
    double bottom;  // mm, its lower edge (the fixed pitch's line height is 20 twips a point)
    std::string text;
    report::Rgb colour;
};

std::vector<Text> Texts(const report::RecordingCanvas& canvas, int page = 1)
{
    std::vector<Text> out;
    for (const auto& op : canvas.document().pages.at(static_cast<std::size_t>(page - 1)))
        if (const auto* t = std::get_if<report::TextOp>(&op))
            if (t->text.find_first_not_of(' ') != std::string::npos)
                out.push_back({t->x / kTwipsPerMm, t->y / kTwipsPerMm, (t->y + 20 * t->font.pt) / kTwipsPerMm, t->text,
                               t->colour});
    return out;
}

const Text* Find(const std::vector<Text>& texts, const std::string& text)
{
    for (const Text& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

TEST(EvaluationNodeSize, EachSizeWithItsGapAndPitches)
{
    struct Row {
        int s, d;
        float columnPitch, rowPitch;
    };
    const Row rows[] = {{20, 8, 28, 99.32f}, {19, 7, 26, 89.554f}, {18, 6, 24, 79.788f}, {17, 6, 23, 78.022f},
                        {16, 6, 22, 76.256f}, {15, 5, 20, 66.49f}, {14, 4, 18, 56.724f}, {13, 4, 17, 54.958f},
                        {12, 4, 16, 53.192f}, {11, 3, 14, 43.426f}, {10, 2, 12, 33.66f}, {9, 2, 11, 31.894f},
                        {8, 2, 10, 30.128f},
                        // below s = 9 the connectors keep 2 mm for the labels stacked along them ...
                        {7, 2, 9, 28.362f}, {6, 2, 8, 26.596f}, {5, 2, 7, 24.83f},
                        // ... unless no size fits with them: then the size's own connectors
                        {6, 0, 6, 10.596f}, {5, 0, 5, 8.83f}};
    for (const Row& r : rows) {
        // one column exactly as wide as the pitch: this size fits, every larger one does not
        const EvaluationNodeSize size = EvaluationNodeSizeFor(1, 1, r.columnPitch, 48);
        EXPECT_EQ(size.s, r.s);
        EXPECT_EQ(size.d, r.d) << r.s;
        EXPECT_FLOAT_EQ(size.columnPitch, r.columnPitch) << r.s;
        EXPECT_NEAR(size.rowPitch, r.rowPitch, 1e-4) << r.s;
        EXPECT_EQ(size.fitting, 1) << r.s;
    }
}

TEST(EvaluationNodeSize, PagesOfBothOrientations)
{
    struct Case {
        const char* what;
        int columns;
        float stages, width;
        int lines;
        int s, fitting;
    };
    const Case cases[] = {
        {"one pond, portrait", 2, 1, 160, 48, 20, 5},
        {"nine stages, landscape: row pitch at most 155 / 9 mm", 2, 9, 245, 31, 6, 40},
        {"nine stages, portrait: 240 / 9 mm with 2 mm connectors", 2, 9, 160, 48, 6, 20},
        {"eleven columns, portrait: 160 / 11 mm", 11, 1, 160, 48, 11, 11},
        {"eleven columns and nine stages, landscape", 11, 9, 245, 31, 6, 40},
    };
    for (const Case& c : cases) {
        const EvaluationNodeSize size = EvaluationNodeSizeFor(c.columns, c.stages, c.width, c.lines);
        EXPECT_EQ(size.s, c.s) << c.what;
        EXPECT_EQ(size.fitting, c.fitting) << c.what;
    }
}

// Names over the stages after the first that wrap (wider than their room of 13 mm in 14.5 mm
// columns) take lines over their basins, and the connectors grow to hold them: the collector's
// pair, the names and the flow 5d apart, the junction's flow and the names 3.5d apart.
TEST(EvaluationNodeSize, ConnectorsHoldTheWrappedNamesLines)
{
    struct Case {
        float laterNameMm;
        int nameRows;
    };
    const Case cases[] = {{0, 1}, {12, 1}, {14, 2}, {27, 3}};
    for (const Case& c : cases)
        for (const float stages : {1.0f, 5.0f}) {
            const EvaluationNodeSize size = EvaluationNodeSizeFor(11, stages, 160, 48, 27, 5, 232, 1.389f, c.laterNameMm);
            EXPECT_EQ(size.nameRows, c.nameRows) << c.laterNameMm;
            EXPECT_TRUE(size.labelled) << c.laterNameMm;
            // at the least label height of 3 mm
            EXPECT_GE(5 * size.d, (c.nameRows + 2) * 3) << c.laterNameMm << " " << stages;
            EXPECT_GE(3.5 * size.d, (c.nameRows + 1) * 3) << c.laterNameMm << " " << stages;
        }
}

TEST(EvaluationNameLines, WrapWithinTheRoomAndNeverSplitAFullWidthCharacter)
{
    struct Case {
        const char* name;
        int bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"P11.kel", 9, {"P11.kel"}},
        {"北部第1調整池_10.kel", 9, {"北部第1調", "整池_10.k", "el"}},
        {"北部第1調整池", 4, {"北部", "第1", "調整", "池"}},
        {"調整", 1, {"調", "整"}},  // a character wider than the room still takes a line
    };
    for (const Case& c : cases) EXPECT_EQ(report::EvaluationNameLines(c.name, c.bytes), c.lines) << c.name;
}

// One stage with one pond: s = 20, d = 8, H = 18; five columns fit, the two used are centred (o =
// 2) and the left constant is 20 mm, so the pond's column starts at 28 × 3 + 20 = 104 mm.
TEST(EvaluationDiagram, NodePointsOfASinglePond)
{
    PageBench bench;
    Model& m = bench.model();
    Network(m, {{5}});
    PrintEvaluationDiagram(bench.printer(), m.UsedSlotMin, m.UsedSlotMax);
    const double r3 = 20 * std::sqrt(3.0) / 2;  // the triangle's height
    struct Point {
        int p;
        double x, y;
    };
    const Point points[] = {
        {0, 104, 45},         {1, 124, 45},           {2, 114, 45 + r3},        {3, 114, 45 + r3 + 8},
        {4, 105, 45 + r3 + 8}, {5, 123, 45 + r3 + 17}, {7, 114, 45 + r3 + 25},   {8, 105, 45 + r3 + 25},
        {9, 123, 45 + r3 + 25}, {10, 108, 45 + r3 + 34}, {11, 120, 45 + r3 + 34}, {12, 114, 45 + r3 + 34},
        {13, 114, 45 + r3 + 42}, {16, 114, 45},          {17, 114, 45 + r3 + 54}, {18, 105, 45 + r3 + 29.5},
        {19, 105, 45 + r3 + 12.5}, {20, 114, 45 + r3 + 66},
    };
    for (const Point& pt : points) {
        EXPECT_NEAR(m.EvalPointX(1, pt.p), pt.x, 1e-3) << pt.p;
        EXPECT_NEAR(m.EvalPointY(1, pt.p), pt.y, 1e-3) << pt.p;
    }
    EXPECT_NEAR(m.EvalPointX(0, 0), 76, 1e-3);  // column 0, one pitch to the left

    const auto lines = Lines(bench.canvas());
    const double y12 = 45 + r3 + 34;
    EXPECT_TRUE(Has(lines, {104, 45, 124, 45}));                 // the basin triangle
    EXPECT_TRUE(Has(lines, {114, 45 + r3, 114, 45 + r3 + 8}));   // connector below it
    EXPECT_TRUE(Has(lines, {114, 45 + r3 + 8, 114, 45 + r3 + 25}));  // class 2: on to the trapezoid
    EXPECT_TRUE(Has(lines, {108, y12, 120, y12}));               // the trapezoid's bottom
    EXPECT_TRUE(Has(lines, {114, y12, 114, y12 + 2}));           // the stub under the final pond
    EXPECT_FALSE(Has(lines, {114, y12, 114, y12 + 8}));          // no connector to a collector
    const auto texts = Texts(bench.canvas());
    ASSERT_NE(Find(texts, report::kEvaluationTitle), nullptr);
    ASSERT_NE(Find(texts, report::kEvaluationLegend), nullptr);
    EXPECT_NEAR(Find(texts, report::kEvaluationLegend)->x, 25, kTolMm);  // 114 - 90 is left of the margin
}

// Two stages of one pond: node 0 of stage 1 (a triangle and its line down to the junction), the
// junction over to the trunk, the trunk down to stage 2, whose pond has no triangle.
TEST(EvaluationDiagram, NodeZeroJunctionAndTrunk)
{
    PageBench bench;
    Model& m = bench.model();
    Network(m, {{5}, {5}});
    PrintEvaluationDiagram(bench.printer(), m.UsedSlotMin, m.UsedSlotMax);
    const auto lines = Lines(bench.canvas());
    const auto X = [&](int c, int p) { return static_cast<double>(m.EvalPointX(c, p)); };
    const auto Y = [&](int l, int p) { return static_cast<double>(m.EvalPointY(l, p)); };
    EXPECT_NEAR(X(1, 0), 28 * 3 + 25, 1e-3);  // the left constant is 25 mm with two stages
    EXPECT_TRUE(Has(lines, {X(0, 0), Y(1, 0), X(0, 1), Y(1, 1)}));        // node 0's triangle
    EXPECT_TRUE(Has(lines, {X(0, 3), Y(1, 3), X(0, 12), Y(1, 12)}));      // drawn as class 5
    EXPECT_TRUE(Has(lines, {X(0, 13), Y(1, 13), X(0, 17), Y(1, 17)}));    // down to the junction
    EXPECT_TRUE(Has(lines, {X(0, 17), Y(1, 17), X(1, 17), Y(1, 17)}));    // the junction
    EXPECT_TRUE(Has(lines, {X(1, 13), Y(1, 13), X(1, 13), Y(2, 0)}));     // the trunk
    EXPECT_TRUE(Has(lines, {X(1, 16), Y(2, 16), X(1, 2), Y(2, 2)}));      // stage 2: the trunk goes on
    EXPECT_FALSE(Has(lines, {X(1, 0), Y(2, 0), X(1, 1), Y(2, 1)}));       // ... with no triangle
    EXPECT_TRUE(Has(lines, {X(1, 12), Y(1, 12), X(1, 13), Y(1, 13)}));    // stage 1 down to its collector
}

// The legend stands 90 mm left of the final facility on its level, at the left margin at the
// least; when it would run into the facility (a final pond less than about 70 mm from the margin)
// it goes down to the left margin under the final pond's two outflow labels (14 mm below the
// facility's bottom), or, when the pond's result lines start left of the legend's end, under
// them (48 mm below the facility's top).
TEST(EvaluationDiagram, LegendClearOfTheFinalFacility)
{
    struct Case {
        const char* what;
        std::vector<std::vector<int>> slots;
        int place;  // 0 its own, 1 under the outflow labels, 2 under the result lines
    };
    const Case cases[] = {
        {"a single pond, centred", {{5}}, 0},
        {"a wide first stage: the final pond two columns from the left", {{4, 5, 6}, {5}}, 0},
        {"the final pond in the second of three columns", {{5, 6}, {5}}, 1},
        {"every other pond right of the final one", {{5, 6, 7, 8, 9, 10}, {5}}, 2},
    };
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        Network(m, c.slots);
        PrintEvaluationDiagram(bench.printer(), m.UsedSlotMin, m.UsedSlotMax);
        const auto texts = Texts(bench.canvas());
        const Text* legend = Find(texts, report::kEvaluationLegend);
        const Text* storage = Find(texts, report::kEvaluationLegendStorage);
        ASSERT_TRUE(legend && storage) << c.what;
        const int n = static_cast<int>(c.slots.size());
        const int col = m.PondSlot(n, 1) - m.UsedSlotMin + 1;
        const double facilityLeft = m.EvalPointX(col, 8), y12 = m.EvalPointY(n, 12);
        // "貯留施設": 8 bytes of half a 3.5 mm character (the fixed pitch's em is the font size)
        const double storageRight = storage->x + 8 * 3.5 / 2 * m.PrinterFontScale;
        if (c.place == 1) {
            EXPECT_NEAR(legend->x, m.PrintLeftMm, kTolMm) << c.what;
            EXPECT_NEAR(legend->bottom, y12 + 14, kTolMm) << c.what;
            EXPECT_LT(storageRight, m.EvalPointX(col, 9) + 5) << c.what;  // clear of the result lines
        } else if (c.place == 2) {
            EXPECT_NEAR(legend->x, m.PrintLeftMm, kTolMm) << c.what;
            EXPECT_NEAR(legend->bottom, m.EvalPointY(n, 9) + 48, kTolMm) << c.what;
        } else {
            EXPECT_NEAR(legend->bottom, y12, kTolMm) << c.what;
            EXPECT_LT(storageRight, facilityLeft) << c.what;
            EXPECT_NEAR(legend->x, std::max<double>(m.EvalPointX(col, 12) - 90, m.PrintLeftMm), kTolMm) << c.what;
        }
    }
}

// Facility symbols by class; a class without a symbol never anchors the legend.
TEST(EvaluationDiagram, FacilitySymbolsByClass)
{
    struct Case {
        int cls;
        bool upperBox, lowerBox, trapezoid, straight;
    };
    const Case cases[] = {
        {kFacilityClassInfilType, false, true, false, false},
        {kFacilityClassStorage, false, false, true, false},
        {kFacilityClassMixed, true, false, true, false},
        {kFacilityClassNone, false, false, false, true},
        {0, false, false, false, false},
        {kFacilityClassOldLayout, false, false, false, false},
    };
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        Network(m, {{5}}, c.cls);
        m.PreviewKind = kPreviewEvaluation;  // the diagram alone: no title, caption or legend
        PrintEvaluationDiagram(bench.printer(), 5, 5);
        const auto lines = Lines(bench.canvas());
        const auto X = [&](int p) { return static_cast<double>(m.EvalPointX(1, p)); };
        const auto Y = [&](int p) { return static_cast<double>(m.EvalPointY(1, p)); };
        EXPECT_EQ(Has(lines, {X(4), Y(4), X(5), Y(4)}), c.upperBox) << c.cls;
        EXPECT_EQ(Has(lines, {X(8), Y(15), X(15), Y(15)}), c.lowerBox) << c.cls;
        EXPECT_EQ(Has(lines, {X(10), Y(10), X(11), Y(11)}), c.trapezoid) << c.cls;
        EXPECT_EQ(Has(lines, {X(3), Y(3), X(12), Y(12)}), c.straight) << c.cls;
        EXPECT_TRUE(Texts(bench.canvas()).empty()) << c.cls;
        // the stub hangs under the pond's facility whatever its class
        EXPECT_TRUE(Has(lines, {X(12), Y(12), X(12), Y(12) + 2})) << c.cls;
    }
}

TEST(EvaluationValues, FlowMaskFromTheTotalWithoutFacilities)
{
    // the places before the point by the total, the decimals the tables' flow mask's
    struct Case {
        double total;
        const char* flowFormat;
        const char* mask;
    };
    const Case cases[] = {{12.5, "###0.0000", "#0.0000"}, {0.5, "###0.0000", "0.0000"},  {123.45, "###0.0000", "##0.0000"},
                          {125, "###0.0000", "0.0000"},   {3.25, "###0.0000", "0.0000"}, {0, "###0.000", "###0.000"},
                          {12.5, "###0.000", "#0.000"},   {0.5, "###0.000", "0.000"}};
    for (const Case& c : cases) EXPECT_EQ(EvaluationFlowMask(c.total, c.flowFormat), c.mask) << c.total << " " << c.flowFormat;
}

// The labels of a two-stage network: names centred on the widest name, the basin flows, the
// outflow pair at the collector, the junction's values and the final pond's result block.
TEST(EvaluationValues, LabelsOfATwoStageNetwork)
{
    PageBench bench;
    Model& m = bench.model();
    Network(m, {{5}, {5}});
    m.PondFilePath(1, 1) = "/data/Upper.kel";
    m.StageInflowTotals(2, 2) = 12.5;  // M = "#0.0000"
    PrintEvaluationDiagram(bench.printer(), 5, 5);
    PrintEvaluationValues(bench.printer());
    const auto texts = Texts(bench.canvas());
    std::vector<std::string> seen;
    for (const Text& t : texts) seen.push_back(t.text);
    const std::vector<std::string> expected = {
        "流出抑制評価",
        // unit texts: the exponent blanked in the text and written raised after it
        "(数値:流量(m /s)､(数値):各池最大の放流量､{数値}:施設無流量", "3",
        "凡例", "流域", "浸透施設", "貯留施設",
        " P21.kel ",       // node 0 of stage 1 names stage 2's slot-5 pond, centred on "Upper.kel"
        "  0.2100 ",       // ... and its basin flow
        "Upper.kel",
        "  0.1100 ",
        "  0.0400 ",       // outflow at the collector
        "( 0.0500)",       // largest discharge
        "  0.2100 ",       // junction: the next slot-5 pond's basin flow
        "= 0.2500 ",       // stage total right of the collector
        "{ 0.3000}",
        "  0.4100 ",       // down the trunk
        "{12.5000}",
        "  0.1000 ",       // the final outflow under the stub
        "{12.5000}",
        " 2段目①(P21.kel)",  // the pond the lines are of, the network having more than one
        " Qi=0.4100(m /s)", "3",
        " Qo=0.1000(m /s)", "3",
        ":Qc=0.5000",
        " Hmax=12.000(m):HWL=12.500",
        " Fmax=1,500.00(m )", "2",
        " Vmax=4,000.00(m )", "3",
    };
    EXPECT_EQ(seen, expected);
    // the final pond's lines stand right of its lower facility, one label height apart
    const Text* qi = Find(texts, " Qi=0.4100(m /s)");
    const Text* vmax = Find(texts, " Vmax=4,000.00(m )");
    ASSERT_TRUE(qi && vmax);
    EXPECT_NEAR(qi->x, m.EvalPointX(1, 9) + 5, kTolMm);
    EXPECT_NEAR(vmax->bottom - qi->bottom, 4 * 1.2 * 4.0, kTolMm);  // lines 0 and 4, 1.2 h apart, h = 4 mm
    // the Qc part follows the Qo text on its line: " Qo=0.1000(m /s)" is 16 half-width characters
    const Text* qo = Find(texts, " Qo=0.1000(m /s)");
    const Text* qc = Find(texts, ":Qc=0.5000");
    ASSERT_TRUE(qo && qc);
    EXPECT_NEAR(qc->x, qo->x + 16 * 4.0 / 2 * m.PrinterFontScale + 0.1, kTolMm);  // and a 0.1 mm gap
    EXPECT_NEAR(qc->bottom, qo->bottom, kTolMm);
}

// The result block states the pond the report is about, the one the report makes current, under
// its label: each pond of a final stage of two its own values; a pond upstream current (the
// diagram shown for it) the network's final pond's; a network of one pond no label.
TEST(EvaluationValues, TheResultBlockStatesTheReportsPondUnderItsLabel)
{
    const auto block = [](int curStage, int curPond, const std::vector<std::vector<int>>& slots) {
        PageBench bench;
        Model& m = bench.model();
        Network(m, slots);
        if (slots.size() == 2 && slots[1].size() == 2) {
            // pond 2-2 with results of its own (pond 2-1 keeps the network's: Qi 0.4100, Qo 0.1000)
            m.PondQoDiagram(2, 2) = 0.33;
            m.AllowableQc(2, 2) = 0.45f;
            m.OutletEntryLevel(2, 2, 2) = 12.6;
            m.CaseHMax(2, 2, 1) = 12.2;
            m.CaseFMax(2, 2, 1) = 1600.0;
            m.CaseVMax(2, 2, 1) = 4400.0;
        }
        m.CurStage = static_cast<int16_t>(curStage);
        m.CurPond = static_cast<int16_t>(curPond);
        PrintEvaluationDiagram(bench.printer(), m.UsedSlotMin, m.UsedSlotMax);
        PrintEvaluationValues(bench.printer());
        std::vector<std::string> lines;
        bool inBlock = false;
        for (const Text& t : Texts(bench.canvas())) {
            inBlock = inBlock || t.text.find("段目") != std::string::npos || t.text.starts_with(" Qi=");
            if (inBlock && t.text.size() > 1) lines.push_back(t.text);
        }
        return lines;
    };
    const std::vector<std::string> second = {" 2段目②(P22.kel)", " Qi=0.4200(m /s)", " Qo=0.3300(m /s)", ":Qc=0.4500",
                                             " Hmax=12.200(m):HWL=12.600", " Fmax=1,600.00(m )", " Vmax=4,400.00(m )"};
    const std::vector<std::string> first = {" 2段目①(P21.kel)", " Qi=0.4100(m /s)", " Qo=0.1000(m /s)", ":Qc=0.5000",
                                            " Hmax=12.000(m):HWL=12.500", " Fmax=1,500.00(m )", " Vmax=4,000.00(m )"};
    EXPECT_EQ(block(2, 2, {{5}, {4, 5}}), second);
    EXPECT_EQ(block(2, 1, {{5}, {4, 5}}), first);
    EXPECT_EQ(block(1, 1, {{5}, {4, 5}}), first);
    EXPECT_EQ(block(1, 1, {{5}}), (std::vector<std::string>{" Qi=0.2100(m /s)", " Qo=0.0500(m /s)", ":Qc=0.5000",
                                                             " Hmax=12.000(m):HWL=12.500", " Fmax=1,500.00(m )",
                                                             " Vmax=4,000.00(m )"}));
}

// The final pond's result block prints each quantity as the tables do: the level and the HWL with
// the chosen level decimals, Qc with the flows' decimals.
TEST(EvaluationValues, TheResultBlockPrintsLevelsAndQcAsTheTablesDo)
{
    PageBench bench;
    Model& m = bench.model();
    Network(m, {{5}, {5}});
    m.LevelDecimals = 4;
    m.FlowFormat = "###0.000";
    PrintEvaluationDiagram(bench.printer(), 5, 5);
    PrintEvaluationValues(bench.printer());
    const auto texts = Texts(bench.canvas());
    EXPECT_TRUE(Find(texts, " Hmax=12.0000(m):HWL=12.5000"));
    EXPECT_TRUE(Find(texts, " Qo=0.100(m /s)"));
    EXPECT_TRUE(Find(texts, ":Qc=0.500"));
}

// A two-tank final pond whose inflow tank reached its table's top: the tank's mark stands after the
// Hmax line's printed width, clear of it.
TEST(EvaluationValues, TheInflowTanksMarkFollowsTheHmaxLine)
{
    PageBench bench;
    Model& m = bench.model();
    Network(m, {{5}});
    m.PondKind(1, 1) = kPondKindTwoTank;
    m.CaseHMax.growLast(2);
    m.CaseFMax.growLast(2);
    m.CaseVMax.growLast(2);
    m.CaseHMax(1, 1, 2) = 12.0;
    m.TankHvCount(1, 1, 1) = 1;
    m.TankHvH(1, 1, 1, 1) = m.CaseHMax(1, 1, 1);  // the tank at its top
    PrintEvaluationDiagram(bench.printer(), 5, 5);
    PrintEvaluationValues(bench.printer());
    ASSERT_TRUE(Find(Texts(bench.canvas()), "(流入槽水位Over)"));
    for (const char* check : {"overlap", "outside"})
        for (const std::string& f : testing::layoutcheck::RunCheck(check, bench.canvas().document()))
            ADD_FAILURE() << check << ": " << f;
}

// The final pond's Qo: black while it rounds to Qc at four decimals, red one unit above; the Qc
// part only for 0 < Qc < 100; the Hmax line red above the HWL.
TEST(EvaluationValues, LimitsOfTheFinalPond)
{
    struct Case {
        const char* what;
        double qo;
        float qc;
        double hmax;
        bool qoRed, qcShown, hmaxRed;
    };
    const Case cases[] = {
        {"equal at four decimals", 0.50004, 0.5f, 12.5, false, true, false},
        {"one unit above", 0.5001, 0.5f, 12.5, true, true, false},
        {"no allowable discharge", 3.0, 100.0f, 12.5001, false, false, true},
        {"no Qc entered", 3.0, 0.0f, 12.49999, true, false, false},
    };
    const report::Rgb red = report::PaletteColor(12), black = report::PaletteColor(0);
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        Network(m, {{5}});
        m.PondQoDiagram(1, 1) = c.qo;
        m.AllowableQc(1, 1) = c.qc;
        m.CaseHMax(1, 1, 1) = c.hmax;
        PrintEvaluationDiagram(bench.printer(), 5, 5);
        PrintEvaluationValues(bench.printer());
        const auto texts = Texts(bench.canvas());
        const Text* qo = nullptr;
        const Text* hmax = nullptr;
        bool qc = false;
        for (const Text& t : texts) {
            if (t.text.starts_with(" Qo=")) qo = &t;
            if (t.text.starts_with(" Hmax=")) hmax = &t;
            qc = qc || t.text.starts_with(":Qc=");
        }
        ASSERT_TRUE(qo && hmax) << c.what;
        EXPECT_EQ(qo->colour, c.qoRed ? red : black) << c.what;
        EXPECT_EQ(qc, c.qcShown) << c.what;
        EXPECT_EQ(hmax->colour, c.hmaxRed ? red : black) << c.what;
    }
}

// Where stage 1 meets stage 2, the values are those of stage 2's slot-5 pond even when it is not
// pond 1 of its stage (here pond 2, slot 5, right of pond 1 in slot 4, whose basin gave nothing).
TEST(EvaluationValues, JunctionTakesTheNextStagesSlotFivePond)
{
    PageBench bench;
    Model& m = bench.model();
    Network(m, {{5}, {4, 5}, {5}});
    m.InflowFlows(2, 1, 3) = 0;
    m.PeakInflowStep(2, 1) = 0;
    m.InflowFlows(2, 2, 3) = 0.375;
    m.PondInflowSeries(2, 2, 3) = 0.625;
    m.StageInflowTotals(3, 2) = 1.5;  // M = "0.0000"
    PrintEvaluationDiagram(bench.printer(), m.UsedSlotMin, m.UsedSlotMax);
    PrintEvaluationValues(bench.printer());
    const auto texts = Texts(bench.canvas());
    const int zero = m.PondSlot(1, 1) - m.UsedSlotMin;  // node 0 of stage 1
    const int trunk = 5 - m.UsedSlotMin + 1;
    bool junction = false, down = false;
    for (const Text& t : texts) {
        // standing right of node 0's line
        junction = junction || (t.text == " 0.3750 " && std::fabs(t.x - (m.EvalPointX(zero, 17) + 0.5)) < kTolMm);
        // right of the trunk
        down = down || (t.text == " 0.6250 " && std::fabs(t.x - (m.EvalPointX(trunk, 7) + 0.5)) < kTolMm);
    }
    EXPECT_TRUE(junction);
    EXPECT_TRUE(down);
}

// A lateral-overflow pond of the second mode: the non-convergence warning stands at Y9 + 4h plus
// the line counter in millimetres (L = 3 without Qmax, crest mark or Fmax, so 4 mm), the
// supercritical warning one h and no millimetre lower; with more result lines (Qmax, the crest
// mark and Fmax give L = 6) the warnings move below the last of them instead of over it.
TEST(EvaluationValues, LateralWarningsUnderTheResultLines)
{
    struct Case {
        const char* what;
        int16_t outlets;  // LatOutletPresent
        int16_t hvMode;
        const char* crest;
        double warningBelowY9;  // bottom of the first warning below Y9 (mm), h = 4
        const char* hmax;
        int hmaxLine;  // after Qi, Qo and, with outlets, Qmax
        int hmaxColour;
    };
    const Case cases[] = {
        {"no outlets: the channel's HWL, passed", kNoCode, 2, "", 4 * 4.0 + 4, " Hmax=12.000(m):HWL=11.000", 2, 12},
        {"outlets, crest mark and Fmax", kYesCode, kHvLevelArea, "堰敷高をOver(堰敷高=11.500m)", 7 * 1.2 * 4.0,
         " Hmax=12.000(m):HWL=12.500", 3, 0},
    };
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        Network(m, {{5}});
        m.ProductMode = kProductLateral;
        m.PondType(1, 1) = kPondTypeLateralStorage;
        m.LatOutletPresent(1, 1) = c.outlets;
        m.StartSectionHWL(1, 1) = 11.0;
        m.HvInputMode(1, 1) = c.hvMode;
        m.LatCrestOverMark = c.crest;
        m.NonConvergeCount = 3;
        m.FroudeMax = 1.25f;
        m.SupercriticalCount = 150;
        PrintEvaluationDiagram(bench.printer(), 5, 5);
        PrintEvaluationValues(bench.printer());
        const auto texts = Texts(bench.canvas());
        const std::string nonConverge = " 不等流計算収れん無しが3計算水位で発生､結果は不適";
        const Text* warning = Find(texts, nonConverge);
        const Text* froude =
            Find(texts, " 射流(ﾌﾙｰﾄﾞ数>1:ﾌﾙｰﾄﾞ数最大1.3､射流水位数150)");
        const Text* hmax = Find(texts, c.hmax);
        ASSERT_TRUE(warning && froude && hmax) << c.what;
        EXPECT_EQ(hmax->colour, report::PaletteColor(c.hmaxColour)) << c.what;
        EXPECT_EQ(warning->colour, report::PaletteColor(12)) << c.what;
        // every text stands on its point (anchor 0); h is not reduced in a node of 20 mm
        const double h = 4.0, y9 = m.EvalPointY(1, 9);
        EXPECT_NEAR(hmax->bottom, y9 + c.hmaxLine * 1.2 * h, kTolMm) << c.what;
        EXPECT_NEAR(warning->bottom, y9 + c.warningBelowY9, kTolMm) << c.what;
        EXPECT_NEAR(froude->bottom, warning->bottom + h, kTolMm) << c.what;
        double lowestResult = 0;
        for (const Text& t : texts)
            if (t.text.starts_with(" Vmax=")) lowestResult = t.bottom;
        EXPECT_GT(warning->bottom - h, lowestResult - kTolMm) << c.what;
        EXPECT_EQ(Find(texts, c.crest) != nullptr, *c.crest != 0) << c.what;
    }
}

// A lateral routing that met a step without a solution leaves the pond without results (no peak
// step): the figure prints no result line, but still says why.
TEST(EvaluationValues, LateralWarningWithoutResults)
{
    PageBench bench;
    Model& m = bench.model();
    Network(m, {{5}});
    m.ProductMode = kProductLateral;
    m.PondType(1, 1) = kPondTypeLateralStorage;
    m.PeakInflowStep(1, 1) = 0;
    m.NonConvergeCount = 1;
    PrintEvaluationDiagram(bench.printer(), 5, 5);
    PrintEvaluationValues(bench.printer());
    const auto texts = Texts(bench.canvas());
    const Text* warning = Find(texts, " 不等流計算収れん無しが1計算水位で発生､結果は不適");
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->colour, report::PaletteColor(12));
    for (const Text& t : texts) EXPECT_FALSE(t.text.starts_with(" Hmax=") || t.text.starts_with(" Vmax=")) << t.text;
}

// The label height: the height at which a flow label's blanks fit the node's width, in small nodes
// no more than the room of the short connectors d allows (1.5 d, 5 d / 3, (H / 4 + d) / 2), but never
// below the least height of 3 mm; every text of the page at least the least size, none over another.
TEST(EvaluationValues, LabelHeightFitsTheNodeButNotBelowTheLeastSize)
{
    struct Case {
        const char* what;
        int stages;
        bool landscape;
        double h;  // mm
    };
    const Case cases[] = {
        {"one stage: s = 20, d = 8, H = 18: 4 mm", 1, false, 4.0},
        {"nine stages, portrait: s = 5, d = 2, H = 4.5: (1.125 + 2) / 2, the least 3 mm", 9, false, 3.0},
        {"five stages, portrait: s = 11, d = 3, H = 9.9: (2.475 + 3) / 2, the least 3 mm", 5, false, 3.0},
    };
    for (const Case& c : cases) {
        PageBench bench(PageBenchSetup{.landscape = c.landscape});
        Model& m = bench.model();
        Network(m, std::vector<std::vector<int>>(static_cast<std::size_t>(c.stages), std::vector<int>{5}));
        PrintEvaluationDiagram(bench.printer(), 5, 5);
        PrintEvaluationValues(bench.printer());
        double pt = 0;  // the first pond's name
        for (const auto& op : bench.canvas().document().pages.at(0))
            if (const auto* t = std::get_if<report::TextOp>(&op); t && t->text == "P11.kel") pt = t->font.pt;
        EXPECT_NEAR(pt, c.h / 0.35278 * m.PrinterFontScale, 0.01) << c.what;
        // the least size 7.875 pt (3 mm at the printer's font scale) and an exponent's 5.25 pt, less
        // a rounding
        for (const std::string& f : testing::textlayout::Faults(bench.canvas().document(), 7.87, 5.24))
            ADD_FAILURE() << c.what << ": " << f;
    }
}

// Networks of one to nine stages, up to ten ponds a stage before the final pond's or on the last
// stage, every pond with a long name, in both orientations: the layout check finds no text over another, crossed by a
// line of the diagram, outside the printable area or under the least size, on any page. Stages
// whose rows do not fit a page go on to the next, each page under the title, the final pond's
// result lines and the legend on the last.
TEST(EvaluationDiagram, LongNamesAndNineStagesFitBothOrientations)
{
    struct Case {
        const char* what;
        std::vector<std::vector<int>> slots;
        std::size_t portraitPages, landscapePages;
    };
    const std::vector<int> ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, three = {4, 5, 6};
    const Case cases[] = {
        {"one pond", {{5}}, 1, 1},
        {"two stages under ten ponds", {ten, {5}}, 1, 1},
        {"nine stages of one pond", std::vector<std::vector<int>>(9, std::vector<int>{5}), 1, 2},
        {"nine stages of three ponds", {three, three, three, three, three, three, three, three, {5}}, 1, 2},
        {"nine stages under ten ponds", {ten, three, {5}, {4, 5}, {5}, ten, {5}, {3, 4, 5}, {5}}, 2, 3},
        {"nine stages of ten ponds", {ten, ten, ten, ten, ten, ten, ten, ten, {5}}, 2, 3},
        {"nine stages over two ponds", {three, {5}, {4, 5}, {5}, {5}, {5}, {5}, {5}, {4, 5}}, 2, 2},
        {"nine stages over five ponds", {three, {5}, {4, 5}, {5}, {5}, {5}, {5}, {5}, {3, 4, 5, 6, 7}}, 2, 3},
        {"nine stages over ten ponds", {three, {5}, {4, 5}, {5}, {5}, {5}, {5}, {5}, ten}, 2, 3},
    };
    const int classes[] = {kFacilityClassStorage, kFacilityClassMixed, kFacilityClassInfilType, kFacilityClassNone};
    for (const bool landscape : {false, true})
        for (const Case& c : cases) {
            const std::string what = std::string(c.what) + (landscape ? ", landscape" : ", portrait");
            PageBench bench(PageBenchSetup{.landscape = landscape});
            Model& m = bench.model();
            Network(m, c.slots);
            for (int st = 1; st <= static_cast<int>(c.slots.size()); ++st)
                for (int p = 1; p <= m.PondsPerStage(st); ++p) {
                    m.PondFacilityClass(st, p) = static_cast<int16_t>(classes[(st + p) % 4]);
                    m.UpstreamQsAtPeak(st, p) = 0.0111;
                    m.PondQsDiagram(st, p) = 0.0123;
                    // a long name: a district, a number and the pond's place in the network
                    m.PondFilePath(st, p) = "/data/北部第" + std::to_string(st) + "調整池_" + std::to_string(p) + ".kel";
                }
            m.StageInflowTotals(static_cast<int>(c.slots.size()), 2) = 12.3456;
            PrintEvaluationDiagram(bench.printer(), m.UsedSlotMin, m.UsedSlotMax);
            PrintEvaluationValues(bench.printer());
            const report::PageDocument& doc = bench.canvas().document();
            for (const auto& check : layoutcheck::Checks())
                for (const std::string& f : layoutcheck::RunCheck(check.name, doc)) ADD_FAILURE() << what << ": " << check.name << ": " << f;
            EXPECT_EQ(doc.pages.size(), landscape ? c.landscapePages : c.portraitPages) << what;
            std::vector<std::string> all;  // every stage's largest discharge, on whichever page
            for (int page = 1; page <= static_cast<int>(doc.pages.size()); ++page)
                for (const Text& t : Texts(bench.canvas(), page)) all.push_back(t.text);
            for (int st = 1; st < static_cast<int>(c.slots.size()); ++st) {
                char qo[16];
                std::snprintf(qo, sizeof qo, "( %.4f)", 0.05 * st);
                EXPECT_NE(std::find(all.begin(), all.end(), qo), all.end()) << what << ": " << qo;
            }
            for (int page = 1; page <= static_cast<int>(doc.pages.size()); ++page) {
                const auto texts = Texts(bench.canvas(), page);
                const bool last = page == static_cast<int>(doc.pages.size());
                EXPECT_TRUE(Find(texts, report::kEvaluationTitle)) << what << " p." << page;
                EXPECT_EQ(Find(texts, report::kEvaluationLegend) != nullptr, last) << what << " p." << page;
                EXPECT_EQ(std::any_of(texts.begin(), texts.end(), [](const Text& t) { return t.text.starts_with(" Qi="); }), last)
                    << what << " p." << page;
            }
        }
}

// Chains of stages of one pond under first stages of several widths, under the print window's top
// margin and a deeper one (35 mm), whose final node stands near the page's foot: its result lines
// beside the final facility (down to Fmax and Vmax) and the legend (under the final pond's outflow
// labels, where the first stage leaves it no room at the final node's left) end on the page.
TEST(EvaluationDiagram, ResultLinesAndLegendEndAboveThePagesFoot)
{
    const std::vector<std::vector<int>> firsts = {{5}, {4, 5}, {1, 2, 3, 4, 5}, {5, 6, 7}};
    for (const bool landscape : {false, true})
        for (const float marginTop : {0.0f, 35.0f})
            for (const auto& first : firsts)
                for (int stages = 2; stages <= 9; ++stages) {
                    std::vector<std::vector<int>> slots(static_cast<std::size_t>(stages), std::vector<int>{5});
                    slots.front() = first;
                    const std::string what = std::to_string(stages) + " stages under " + std::to_string(first.size()) +
                                             " ponds from slot " + std::to_string(first.front()) +
                                             (marginTop > 0 ? ", top margin 35 mm" : "") + (landscape ? ", landscape" : ", portrait");
                    PageBench bench(PageBenchSetup{.landscape = landscape});
                    Model& m = bench.model();
                    Network(m, slots);
                    if (marginTop > 0) m.MarginTopMm = m.PrintTopMm = marginTop;
                    PrintEvaluationDiagram(bench.printer(), m.UsedSlotMin, m.UsedSlotMax);
                    PrintEvaluationValues(bench.printer());
                    const report::PageDocument& doc = bench.canvas().document();
                    const auto texts = Texts(bench.canvas(), static_cast<int>(doc.pages.size()));
                    ASSERT_TRUE(std::any_of(texts.begin(), texts.end(), [](const Text& t) { return t.text.starts_with(" Vmax="); }))
                        << what;
                    for (const Text& t : texts)
                        EXPECT_LE(t.bottom, m.PrintBottomMm + kTolMm) << what << ": \"" << t.text << "\" under the page's foot";
                    for (const std::string& f : layoutcheck::RunCheck("overlap", doc)) ADD_FAILURE() << what << ": " << f;
                }
}

TEST(EvaluationValues, NothingWithoutACurrentPond)
{
    PageBench bench;
    Model& m = bench.model();
    Network(m, {{5}});
    m.CurPond = 0;
    PrintEvaluationDiagram(bench.printer(), 5, 5);
    const std::size_t ops = bench.canvas().document().pages.at(0).size();
    PrintEvaluationValues(bench.printer());
    EXPECT_EQ(bench.canvas().document().pages.at(0).size(), ops);
}

// The page of a three-stage network with two ponds on the middle stage, as the report prints it.
TEST(EvaluationDiagram, ApprovedPage)
{
    PageBench bench;
    Model& m = bench.model();
    Network(m, {{5}, {4, 5}, {5}});
    m.PondFacilityClass(1, 1) = kFacilityClassMixed;
    m.PondFacilityClass(2, 1) = kFacilityClassInfilType;
    m.UpstreamQsAtPeak(1, 1) = 0.012;
    m.PondQsDiagram(1, 1) = 0.02;
    m.UpstreamQsAtPeak(2, 1) = 0.015;
    m.PondQsDiagram(2, 1) = 0.025;
    PrintEvaluationDiagram(bench.printer(), m.UsedSlotMin, m.UsedSlotMax);
    PrintEvaluationValues(bench.printer());
    EXPECT_EQ(bench.approve("evaluationdiagram_network"), "");
}

}  // namespace
}  // namespace kelvo::testing
