// The axis scale (step factor by magnitude, divisions with half a division above the data), the
// ticks and labels along an axis line, and the default axis limits of the current pond's result
// graphs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/format/pens.h"
#include "core/model/modelalloc.h"
#include "report/canvas/pagecanvas.h"
#include "report/print/graphaxes.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {
namespace {

struct ScaleCase {
    double range;
    float tick;
    float divisions;
};

// The worked scales: the exact bounds (0.1, 1, 1000) take their own factor, the others the row
// below them; n = R / T rounded half up, plus one.
const ScaleCase kScales[] = {
    {0, 0.0005f, 1},   {0.03, 0.0005f, 61}, {0.1, 0.002f, 51}, {0.35, 0.005f, 71},   {1, 0.02f, 51},
    {1.0001, 0.1f, 11}, {3.7, 0.1f, 38},     {10.5, 1, 12},     {24, 1, 25},          {120, 5, 25},
    {1000, 20, 51},    {1e6, 2000, 501},    {10, 0.2f, 51},    {37.3, 1, 38},        {37.6, 1, 39},
    {0.9999, 0.01f, 101},
};

TEST(GraphScaleStep, DivisionsAndTickFollowTheSpansMagnitude)
{
    for (const ScaleCase& c : kScales) {
        SCOPED_TRACE(c.range);
        const AxisScale a = ScaleAxis(c.range, 60.0f);
        EXPECT_FLOAT_EQ(a.tickValue, c.tick);
        EXPECT_FLOAT_EQ(a.divisions, c.divisions);
        EXPECT_FLOAT_EQ(a.roundedUnits, c.divisions / 10.0f);
        EXPECT_FLOAT_EQ(a.divisionLength, 60.0f / c.divisions);
        EXPECT_NEAR(a.length, 60.0f, 1e-4f);  // mm
    }
}

TEST(GraphScaleStep, WritesTheScaleOfTheModelsAxis)
{
    Model m;
    m.AxisDataRange = 3.7;
    GraphScaleStep(m, 150.0f);
    EXPECT_FLOAT_EQ(m.AxisTickValue, 0.1f);
    EXPECT_FLOAT_EQ(m.AxisDivisions, 38);
    EXPECT_FLOAT_EQ(m.ScaleDivisionLength, 150.0f / 38);
}

// ---- ticks and labels on a recording canvas; a 3 mm label is a 7.5-point font (150 twips high,
// a character 75 twips wide)

constexpr float kTenPointScale = 0.35278f * 2.5f;  // height h mm -> 2.5 h points
constexpr double kTwipsPerMm = 56.7;
constexpr double kTolMm = 0.01;

struct Tick {
    double x1, y1, x2, y2;  // mm
};
struct Label {
    std::string text;
    double x, bottom;  // mm: the left edge and the base line before rotation
    double angle;      // tenths of a degree
    double right = 0, middle = 0;  // mm: the right edge and the middle height, unrotated
};

class AxisDrawing : public ::testing::Test {
protected:
    AxisDrawing() : canvas(metrics), pp(canvas, m)
    {
        canvas.startDoc(DocSetup{});
        m.PrinterFontScale = kTenPointScale;
        m.PrinterOutputFlag = 1;
        SetPenSetColor(m);  // pen 7: ThinLineWidth 0.1 mm
    }
    std::vector<Tick> ticks() const
    {
        std::vector<Tick> out;
        for (const auto& op : canvas.document().pages.at(0))
            if (auto* s = std::get_if<ShapeOp>(&op)) {
                EXPECT_EQ(s->kind, ShapeOp::Line);
                EXPECT_NEAR(s->penWidth, 0.1 * kTwipsPerMm, 1e-3);
                EXPECT_EQ(s->penStyle, PenStyle::Solid);
                out.push_back({s->coords[0] / kTwipsPerMm, s->coords[1] / kTwipsPerMm, s->coords[2] / kTwipsPerMm,
                               s->coords[3] / kTwipsPerMm});
            }
        return out;
    }
    std::vector<Label> labels() const
    {
        std::vector<Label> out;
        for (const auto& op : canvas.document().pages.at(0))
            if (auto* t = std::get_if<TextOp>(&op)) {
                EXPECT_NEAR(t->font.pt, t->text == "3" ? 5.0 : 7.5, 1e-3);  // a unit's raised 3: two thirds
                const double width = static_cast<double>(t->text.size()) * t->font.pt * 10;
                out.push_back({t->text, t->x / kTwipsPerMm, (t->y + t->font.pt * 20) / kTwipsPerMm, t->angle,
                               (t->x + width) / kTwipsPerMm, (t->y + t->font.pt * 10) / kTwipsPerMm});
            }
        return out;
    }
    static std::vector<std::string> Texts(const std::vector<Label>& ls)
    {
        std::vector<std::string> out;
        for (const Label& l : ls) out.push_back(l.text);
        return out;
    }

    FixedPitchMetrics metrics;
    RecordingCanvas canvas;
    Model m;
    PagePrinter pp;
};

struct VerticalCase {
    const char* what;
    float kind;
    int16_t start;  // AxisStart
    float tick;     // AxisTickValue
    const char* side;
    std::vector<std::string> labels;
};

// Labels every tenth of 21 ticks (k = 0, 10, 20), blank-padded to the mask by the division's size;
// the level axes (kinds 2 and 4) count from AxisStart, every other axis from 0.
const VerticalCase kVerticalCases[] = {
    {"level-volume level axis", kAxisHvLevel, 12, 0.1f, "L", {"  12.0", "  13.0", "  14.0"}},
    {"same axis counted from 0", kAxisHorizontal, 12, 0.1f, "L", {"   0.0", "   1.0", "   2.0"}},
    {"flow graph level axis", kAxisLevel, 3, 0.2f, "L", {"   3.0", "   5.0", "   7.0"}},
    {"rain axis of 5 a division", kAxisRain, 7, 5, "L", {"   0.0", "  50.0", " 100.0"}},
    {"a division of 0.01 takes two decimals", kAxisFlow, 0, 0.01f, "L", {"  0.00", "  0.10", "  0.20"}},
    {"a division of 0.005 takes three", kAxisInOutFlow, 0, 0.005f, "L", {"  0.000", "  0.050", "  0.100"}},
    {"LR leaves the 0 label out", kAxisFlow, 0, 1, "LR", {"  10.0", "  20.0"}},
    {"LR keeps a level axis's foot", kAxisLevel, 3, 0.1f, "LR", {"   3.0", "   4.0", "   5.0"}},
    {"another side draws labels only", kAxisFlow, 0, 1, "X", {"   0.0", "  10.0", "  20.0"}},
};

TEST_F(AxisDrawing, VerticalAxisLabelsEveryTenthTickFromItsFoot)
{
    for (const VerticalCase& c : kVerticalCases) {
        SCOPED_TRACE(c.what);
        canvas.startDoc(DocSetup{});
        m.AxisKind = c.kind;
        m.AxisStart = c.start;
        m.AxisTickValue = c.tick;
        // 20 divisions of 3 mm from y 140 up to y 80 at x 35
        DrawVerticalAxis(pp, c.side, 140, 80, -3, 35);
        const std::vector<Label> ls = labels();
        EXPECT_EQ(Texts(ls), c.labels);
        for (const Label& l : ls) {  // ending 0.5 mm left of the 2 mm tick
            EXPECT_NEAR(l.right, 35 - 2.5, kTolMm);
            EXPECT_NEAR(l.angle, 0, 1e-9);
        }
        const std::vector<Tick> ts = ticks();
        EXPECT_EQ(ts.size(), c.side == std::string("X") ? 0u : 21u);
    }
}

TEST_F(AxisDrawing, VerticalTicksAreLongEveryTenthAndLabelsStandCentredOnThem)
{
    m.AxisKind = kAxisHvLevel;
    m.AxisStart = 12;
    m.AxisTickValue = 0.1f;
    DrawVerticalAxis(pp, "L", 140, 80, -3, 35);
    const std::vector<Tick> ts = ticks();
    ASSERT_EQ(ts.size(), 21u);
    for (int k = 0; k <= 20; ++k) {
        SCOPED_TRACE(k);
        const double y = 140 - 3.0 * k;
        const double len = k % 10 == 0 ? 2 : 1;
        EXPECT_NEAR(ts[k].x1, 35, kTolMm);
        EXPECT_NEAR(ts[k].x2, 35 - len, kTolMm);  // outside the frame, on the left
        EXPECT_NEAR(ts[k].y1, y, kTolMm);
        EXPECT_NEAR(ts[k].y2, y, kTolMm);
    }
    const std::vector<Label> ls = labels();
    ASSERT_EQ(ls.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(ls[i].middle, 140 - 30.0 * i, kTolMm);

    canvas.startDoc(DocSetup{});
    DrawVerticalAxis(pp, "LR", 140, 80, -3, 35);  // across the line
    const std::vector<Tick> across = ticks();
    ASSERT_EQ(across.size(), 21u);
    EXPECT_NEAR(across[0].x1, 36, kTolMm);
    EXPECT_NEAR(across[0].x2, 34, kTolMm);
    EXPECT_NEAR(across[1].x1, 35.5, kTolMm);
    EXPECT_NEAR(across[1].x2, 34.5, kTolMm);
}

struct HorizontalCase {
    const char* what;
    float tick;
    const char* side;
    int vertical;
    std::vector<std::string> labels;
    double labelDy;   // label base from the axis line (mm)
    double labelDx;   // label x from its tick (mm) written downwards; a label across is centred on it
    double tickFrom;  // tick ends from the axis line (mm), for a labelled tick
    double tickTo;
};

// 25 divisions of 6 mm: 26 ticks, every fifth labelled, unpadded.
const HorizontalCase kHorizontalCases[] = {
    {"below, across", 5, "D", 0, {"0", "25", "50", "75", "100", "125"}, 5, 0, 0, 2},
    {"below, downwards", 5, "D", 1, {"0", "25", "50", "75", "100", "125"}, 5, 1.0, 0, 2},
    {"above, downwards", 1, "U", 1, {"0", "5", "10", "15", "20", "25"}, -5, 1.0, 0, -2},
    {"above, across", 0.5f, "U", 0, {"0.0", "2.5", "5.0", "7.5", "10.0", "12.5"}, -2.5, 0, 0, -2},
    {"across the line leaves 0 out", 0.05f, "UD", 0, {"0.25", "0.50", "0.75", "1.00", "1.25"}, 4.5, 0, -1, 1},
    {"a division below 0.01", 0.002f, "D", 0, {"0.000", "0.010", "0.020", "0.030", "0.040", "0.050"}, 5, 0, 0, 2},
};

TEST_F(AxisDrawing, HorizontalAxisLabelsEveryFifthTickBySide)
{
    for (const HorizontalCase& c : kHorizontalCases) {
        SCOPED_TRACE(c.what);
        canvas.startDoc(DocSetup{});
        m.AxisTickValue = c.tick;
        m.AxisKind = kAxisHorizontal;
        m.AxisStart = 9;  // never added on a horizontal axis
        DrawHorizontalAxis(pp, c.side, 150, 35, 35 + 25 * 6.0f, 6, c.vertical);
        EXPECT_EQ(m.PrintTextAngleMode, 0);
        const std::vector<Label> ls = labels();
        EXPECT_EQ(Texts(ls), c.labels);
        const int firstK = c.labels.size() == 6 ? 0 : 5;
        for (std::size_t i = 0; i < ls.size(); ++i) {
            const double tickX = 35 + 6.0 * (firstK + 5 * static_cast<int>(i));
            if (c.vertical == 1) EXPECT_NEAR(ls[i].x, tickX + c.labelDx, kTolMm);
            else EXPECT_NEAR((ls[i].x + ls[i].right) / 2, tickX, kTolMm);
            EXPECT_NEAR(ls[i].bottom, 150 + c.labelDy, kTolMm);
            EXPECT_NEAR(ls[i].angle, c.vertical == 1 ? -900 : 0, 1e-9);
        }
        const std::vector<Tick> ts = ticks();
        ASSERT_EQ(ts.size(), 26u);
        EXPECT_NEAR(ts[5].x1, 35 + 30, kTolMm);
        EXPECT_NEAR(ts[5].y1, 150 + c.tickFrom, kTolMm);
        EXPECT_NEAR(ts[5].y2, 150 + c.tickTo, kTolMm);
        EXPECT_NEAR(ts[6].y2 - ts[6].y1, (c.tickTo - c.tickFrom) / 2, kTolMm);  // an unlabelled tick: 1 mm
    }
}

struct CrowdedCase {
    const char* what;
    bool vertical;    // a vertical axis, else a horizontal one
    int downward;     // a horizontal axis's labels written downwards
    float step;       // mm per division
    float tick;       // AxisTickValue
    int stride;       // every how many labelled ticks keep their label
};

// Labelled ticks closer than a label's extent along the axis and its gap (a stacked label's 3 mm
// height and 0.5 mm, a label across its width and 1 mm) keep every 2nd, 5th ... label only.
const CrowdedCase kCrowdedCases[] = {
    {"vertical, 3.5 mm apart", true, 0, 0.35f, 1, 1},
    {"vertical, 3 mm apart", true, 0, 0.3f, 1, 2},
    {"vertical, 1.2 mm apart", true, 0, 0.12f, 1, 5},
    {"across, four characters in 7 mm", false, 0, 1.4f, 10, 1},
    {"across, four characters in 6 mm", false, 0, 1.2f, 10, 2},
    {"downwards, 3 mm apart", false, 1, 0.6f, 10, 2},
};

TEST_F(AxisDrawing, CrowdedLabelsAreThinnedSoThatNoTwoTouch)
{
    for (const CrowdedCase& c : kCrowdedCases) {
        SCOPED_TRACE(c.what);
        canvas.startDoc(DocSetup{});
        m.AxisKind = kAxisFlow;
        m.AxisTickValue = c.tick;
        const int every = c.vertical ? 10 : 5;
        const int ticks = 20 * every;
        if (c.vertical) DrawVerticalAxis(pp, "L", 140, 140 - c.step * ticks, -c.step, 35);
        else DrawHorizontalAxis(pp, "D", 150, 35, 35 + c.step * ticks, c.step, c.downward);
        const std::vector<Label> ls = labels();
        EXPECT_EQ(ls.size(), static_cast<std::size_t>(20 / c.stride + 1));
        EXPECT_EQ(this->ticks().size(), static_cast<std::size_t>(ticks + 1)) << "every tick is drawn";
        for (std::size_t i = 1; i < ls.size(); ++i) {
            const double apart = static_cast<double>(c.step) * every * c.stride;
            const auto centre = [](const Label& l) { return (l.x + l.right) / 2; };
            if (c.vertical) EXPECT_NEAR(ls[i - 1].middle - ls[i].middle, apart, kTolMm);
            else if (c.downward == 1) EXPECT_NEAR(ls[i].x - ls[i - 1].x, apart, kTolMm);
            else EXPECT_NEAR(centre(ls[i]) - centre(ls[i - 1]), apart, kTolMm);
            // the labels do not meet: stacked ones an em high, those across side by side
            if (c.vertical || c.downward == 1) EXPECT_GT(apart, 7.5 * 20 / kTwipsPerMm) << ls[i].text;
            else EXPECT_GT(ls[i].x, ls[i - 1].right) << ls[i].text;
        }
    }
}

TEST_F(AxisDrawing, AnAxisUnitStandsOverTheAxisClearOfItsTopLabel)
{
    m.AxisKind = kAxisFlow;
    m.AxisTickValue = 0.1f;
    DrawVerticalAxis(pp, "L", 140, 80, -3, 35);  // labelled at 140, 110 and the top end, 80
    DrawAxisUnit(pp, 25, 80, "(m3/s)");
    const std::vector<Label> ls = labels();
    ASSERT_EQ(ls.size(), 5u);  // three labels, the unit and its raised 3
    const Label& top = ls[2];
    const Label& unit = ls[3];
    EXPECT_EQ(unit.text, "(m /s)");
    EXPECT_NEAR(unit.x, 25, kTolMm);
    EXPECT_NEAR(unit.bottom, 80 - 2.2, kTolMm);
    const double em = 7.5 * 20 / kTwipsPerMm;
    EXPECT_GT(top.middle - em / 2, unit.bottom) << "the top label's em under the unit's foot";
}

TEST_F(AxisDrawing, HorizontalAxisOfAnotherSideDrawsLabelsOnly)
{
    m.AxisTickValue = 1;
    DrawHorizontalAxis(pp, "X", 150, 35, 65, 6, 0);
    EXPECT_EQ(Texts(labels()), (std::vector<std::string>{"0", "5"}));
    EXPECT_TRUE(ticks().empty());
}

TEST_F(AxisDrawing, TickLoopsAreBounded)
{
    m.AxisTickValue = 1;
    // a step of 0, or one pointing away from the end: the first tick alone
    DrawHorizontalAxis(pp, "D", 150, 35, 65, 0, 0);
    EXPECT_EQ(ticks().size(), 1u);
    canvas.startDoc(DocSetup{});
    DrawVerticalAxis(pp, "L", 140, 80, 3, 35);
    EXPECT_EQ(ticks().size(), 1u);
    // far too small a step stops after tick k = 10000
    canvas.startDoc(DocSetup{});
    DrawHorizontalAxis(pp, "D", 150, 0, 100, 0.001f, 0);
    EXPECT_EQ(ticks().size(), static_cast<std::size_t>(kMaxAxisTicks + 1));
}

TEST_F(AxisDrawing, AnAxisScaledByGraphScaleStepReachesItsLastTick)
{
    // a span of 3.7 over 115 mm: 38 divisions of a length that does not add up exactly in singles
    m.AxisDataRange = 3.7;
    m.AxisKind = kAxisHorizontal;
    GraphScaleStep(m, 115.0f);
    DrawHorizontalAxis(pp, "D", 150, 35, 35 + m.AxisLength, m.ScaleDivisionLength, 1);
    EXPECT_EQ(ticks().size(), 39u);
    EXPECT_EQ(labels().back().text, "3.5");
}

// One pond: bottom 10.3 m, crest 12.45 m (two facilities, slot 3), emptying 725 min, no cases.
class SyokichiTest : public ::testing::Test {
protected:
    void SetUp() override { Fill(m); }
    static void Fill(Model& m)
    {
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        m.RiverConditions = 2;
        ModelAlloc(m);
        m.PondsPerStage(1) = 1;
        m.CurStage = 1;
        m.CurPond = 1;
        m.PaperOrientation = kPaperPortrait;
        m.PondType(1, 1) = 1;
        m.HvPitchH(1, 1, 1) = 10.3;
        m.OutletFacilityCount(1, 1) = 2;
        m.OutletEntryLevel(1, 1, 3) = 12.45;
        m.PondEmptyTimeMax(1, 1) = 725;
        m.PeakRain = 12.5;
        m.PeakInflow(1, 1) = 3.7;
        m.CaseHMax.growLast(5);
        m.RiverLevelAtStep.growLast(20);
    }
    Model m;
};

TEST_F(SyokichiTest, PlainPondScalesFromTheSpillwayCrest)
{
    const GraphAxisLimits g = Syokichi(m);
    // 725 min = 12.08 h -> 12.1 -> 12 h; span 12 -> T 1, 13 divisions
    EXPECT_FLOAT_EQ(m.GraphHours, 12);
    EXPECT_FLOAT_EQ(g.hourMax, 13);
    EXPECT_FLOAT_EQ(g.rainMax, 14);  // 12.5 -> T 1, Int(13.5 + 0.5) = 14 divisions
    // level: foot Int(10.3) = 10, span 2.45 -> T 0.1, 26 divisions -> 12.6
    EXPECT_EQ(m.AxisStart, 10);
    EXPECT_FLOAT_EQ(g.levelMin, 10);
    EXPECT_NEAR(g.levelMax, 12.6f, 1e-5f);
    EXPECT_NEAR(g.flowMax, 3.8f, 1e-5f);  // 3.7 -> T 0.1, 38 divisions
    // the portrait axis lengths stay in the model; the discharge axis was scaled last
    EXPECT_FLOAT_EQ(m.PrintPosX, 150);
    EXPECT_FLOAT_EQ(m.PrintPosY, 30);
    EXPECT_FLOAT_EQ(m.GraphHeightAMm, 30);
    EXPECT_FLOAT_EQ(m.GraphHeightBMm, 60);
    EXPECT_FLOAT_EQ(m.ScaleDivisionLength, 60.0f / 38);
}

TEST_F(SyokichiTest, HoursRoundHalvesToEvenAfterTheTenth)
{
    struct Case {
        float minutes;
        float hours;
    };
    // 150 min = 2.5 h -> 2; 210 min = 3.5 h -> 4; 120.6 min = 2.01 h stays 2.0 -> 2; 121 min -> 2.1 -> 2
    for (const Case c : {Case{150, 2}, Case{210, 4}, Case{120.6f, 2}, Case{121, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.minutes);
        m.PondEmptyTimeMax(1, 1) = c.minutes;
        Syokichi(m);
        EXPECT_FLOAT_EQ(m.GraphHours, c.hours);
    }
}

TEST_F(SyokichiTest, NoRainOrInflowScalesAsASpanOfOne)
{
    m.PeakRain = 0;
    m.PeakInflow(1, 1) = -1;
    const GraphAxisLimits g = Syokichi(m);
    EXPECT_NEAR(g.rainMax, 1.02f, 1e-6f);  // T 0.02, 51 divisions
    EXPECT_NEAR(g.flowMax, 1.02f, 1e-6f);
}

TEST_F(SyokichiTest, PrintedSelectedCasesRaiseTheLevelTop)
{
    m.SectionCaseCount(1, 1) = 3;
    m.HydroFileCase(1, 1) = 2;
    for (int k = 1; k <= 3; ++k) m.CaseSelect(1, 1, k) = 1;
    m.CaseHMax(1, 1, 1) = 13.05;
    m.CaseHMax(1, 1, 2) = 12.75;
    m.CaseHMax(1, 1, 3) = 14.95;
    m.CaseSelect(1, 1, 3) = 2;  // set aside: never counts

    m.OrificeCaseMode = 1;  // every case printed: 13.05 -> span 3.05, 32 divisions
    EXPECT_NEAR(Syokichi(m).levelMax, 13.2f, 1e-5f);
    m.OrificeCaseMode = 2;  // only the hydrograph's case 2: 12.75 -> span 2.75, 29 divisions
    EXPECT_NEAR(Syokichi(m).levelMax, 12.9f, 1e-5f);
}

TEST_F(SyokichiTest, RiverLevelsWidenTheLevelAxis)
{
    m.RiverConditions = 1;
    m.RiverLevelInfluence(1, 1) = 1;
    m.RoutingResultStep = 60;  // 725 / 60 = 12.08 -> steps 1..12
    m.RiverLevelAtStep(1, 1, 1) = 8.6;   // below the bottom: the foot goes to 8
    m.RiverLevelAtStep(1, 1, 12) = 13.4; // above the crest
    m.RiverLevelAtStep(1, 1, 13) = 20;   // beyond the emptying time: not looked at
    GraphAxisLimits g = Syokichi(m);
    EXPECT_FLOAT_EQ(g.levelMin, 8);
    EXPECT_NEAR(g.levelMax, 13.5f, 1e-5f);  // span 5.4 -> T 0.1, 55 divisions

    m.RoutingResultStep = 0;  // no step beyond the first is scanned
    g = Syokichi(m);
    EXPECT_FLOAT_EQ(g.levelMin, 8);
    EXPECT_NEAR(g.levelMax, 12.6f, 1e-5f);  // crest 12.45: span 4.45, Int(45.5 + 0.5) = 46 divisions

    m.RiverLevelInfluence(1, 1) = 2;  // no influence: the pond alone
    g = Syokichi(m);
    EXPECT_FLOAT_EQ(g.levelMin, 10);
}

TEST_F(SyokichiTest, LateralPondTopsAtItsLevelTableAndLandscapeAxesAreLonger)
{
    m.ProductMode = kProductLateral;
    m.PondType(1, 1) = 11;
    m.LevelTableRowCount(1, 1) = 4;
    m.HvPitchH(1, 1, 4) = 11.2;
    m.PaperOrientation = kPaperLandscape;
    const GraphAxisLimits g = Syokichi(m);
    EXPECT_NEAR(g.levelMax, 11.3f, 1e-5f);  // span 1.2 -> T 0.1, 13 divisions
    EXPECT_FLOAT_EQ(m.PrintPosX, 235);
    EXPECT_FLOAT_EQ(m.GraphHeightBMm, 50);
    EXPECT_FLOAT_EQ(m.ScaleDivisionLength, 50.0f / 38);

    m.ProductMode = kProductNetwork;  // type 11 in the first product mode: an ordinary pond
    EXPECT_NEAR(Syokichi(m).levelMax, 12.6f, 1e-5f);
}

// A project whose pond the axes cannot be worked out from (a damaged file's) refuses with the print
// frame's message: a lateral-overflow pond's level table without rows, a crest slot beyond the
// outlet table, a current pond outside the network. A river scanned over an emptying time of 1e9
// min reads only the steps its series holds.
TEST_F(SyokichiTest, APondTheAxesCannotBeTakenFromRefusesThePage)
{
    struct Case {
        const char* what;
        std::function<void(Model&)> damage;
        const char* said;
    };
    const Case cases[] = {
        {"lateral level table without rows",
         [](Model& m) {
             m.ProductMode = kProductLateral;
             m.PondType(1, 1) = 11;
             m.LevelTableRowCount(1, 1) = 0;
         },
         "1段目①の池のデータに誤りがあるため印刷できません。"},
        {"outlet count beyond its slots", [](Model& m) { m.OutletFacilityCount(1, 1) = 32767; },
         "1段目①の池のデータに誤りがあるため印刷できません。"},
        {"current pond beyond its stage", [](Model& m) { m.CurPond = 2; }, "池の配置データに誤りがあるため印刷できません。"},
        {"stage without ponds", [](Model& m) { m.PondsPerStage(1) = 0; }, "池の配置データに誤りがあるため印刷できません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto model = std::make_unique<Model>();
        Fill(*model);
        c.damage(*model);
        try {
            Syokichi(*model);
            ADD_FAILURE() << "drawn";
        } catch (const PageRefused& refused) {
            EXPECT_EQ(std::string(refused.what()).substr(0, std::string(c.said).size()), c.said) << refused.what();
        }
    }

    m.RiverConditions = 1;
    m.RiverLevelInfluence(1, 1) = 1;
    m.RoutingResultStep = 1;
    m.PondEmptyTimeMax(1, 1) = 1e9f;
    m.RiverLevelAtStep(1, 1, 20) = 13.4;  // the last step the series holds: it raises the top
    EXPECT_GE(Syokichi(m).levelMax, 13.4f);
}

}  // namespace
}  // namespace kelvo::report
