// The scale of one graph axis, the ticks and labels along an axis line, and the default axis limits
// of the current pond's result graphs.
#include "report/print/graphaxes.h"

#include <algorithm>
#include <cmath>

#include "core/files/resultfile.h"
#include "core/format/formatr.h"
#include "core/vb/cp932.h"
#include "core/model/identitytables.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/print/pageprinter.h"
#include "report/print/printdispatch.h"
#include "report/print/reportcheck.h"

namespace kelvo::report {

namespace {

// Tick lengths (mm): the labelled ticks and the others.
constexpr float kLongTickMm = 2.0f;
constexpr float kShortTickMm = 1.0f;
// Every how many ticks a vertical and a horizontal axis are labelled.
constexpr int kVerticalLabelEvery = 10;
constexpr int kHorizontalLabelEvery = 5;
// Label character height (mm): the graphs' value labels' height, the least the report prints.
constexpr float kAxisLabelMm = 3.0f;
// The room between a label and the end of its tick, and between two labels along an axis (mm):
// labels one over the other need less than numbers side by side, which would read as one.
constexpr float kLabelGapMm = 0.5f;
constexpr float kStackedLabelSpacingMm = 0.5f, kSideBySideLabelSpacingMm = 1.0f;
// Width of a half-width character per mm of height (a full-width one is twice as wide).
constexpr float kHalfWidthPerMm = 0.5f;
// Anchors of prnText: a vertical axis's labels end at their tick, centred on it; a horizontal
// axis's labels written across stand centred on their tick.
constexpr float kAnchorMiddleRight = 5;
constexpr float kAnchorBottomCentre = 1;
// Horizontal axis: the label's x from the tick (mm), written downwards.
constexpr float kDownwardLabelRightMm = 1.0f;
// Horizontal axis: the label's base from the axis line (mm) by side.
constexpr float kLabelAboveDownwardMm = 5.0f;
constexpr float kLabelAboveAcrossMm = 2.5f;
constexpr float kLabelBelowMm = 5.0f;
constexpr float kLabelAcrossLineMm = 4.5f;
// The graph pen whose width the ticks take.
constexpr int kAxisPen = 7;

// The last tick index of an axis from `start` to `end` in steps of `step` (inclusive): the
// divisions that fit, counted with a little slack so that a sum of single-precision divisions
// still reaches its end; 0 for a step of 0 or one pointing away from the end.
int LastTick(float start, float end, float step)
{
    if (step == 0) return 0;
    const double span = (static_cast<double>(end) - start) / step;
    if (span < 0) return 0;
    constexpr double kSlack = 1e-3;  // of a division
    return static_cast<int>(std::min(std::floor(span + kSlack), static_cast<double>(kMaxAxisTicks)));
}

// Every how many labelled ticks a label is written: the fewest (1, 2, 5, 10, 20 ...) that keep
// labels `extentMm` long along the axis `pitchMm` apart (the distance of two labelled ticks)
// `spacingMm` apart.
int LabelStride(float pitchMm, float extentMm, float spacingMm)
{
    const float pitch = std::abs(pitchMm);
    if (pitch <= 0) return 1;
    for (int decade = 1; decade <= kMaxAxisTicks; decade *= 10)
        for (const int f : {1, 2, 5})
            if (pitch * static_cast<float>(f * decade) >= extentMm + spacingMm) return f * decade;
    return kMaxAxisTicks;
}

bool IsLevelAxis(float kind) { return kind == kAxisLevel || kind == kAxisHvLevel; }

// Step factor S of a span R: the first row whose test holds. A row with `exact` holds only when R
// equals its bound. Between 1 and 100 two decades share a factor (10 to 100 divisions); the other
// decades give 20 to 100 divisions.
struct StepRow {
    double bound;
    bool exact;
    float factor;
};

constexpr StepRow kStepRows[] = {
    {0.05, false, 200.0f},   {0.1, false, 100.0f},     {0.1, true, 50.0f},        {0.5, false, 20.0f},
    {1.0, false, 10.0f},     {1.0, true, 5.0f},        {5.0, false, 1.0f},        {10.0, false, 1.0f},
    {10.0, true, 0.5f},      {50.0, false, 0.1f},      {100.0, false, 0.1f},      {100.0, true, 0.05f},
    {500.0, false, 0.02f},   {1000.0, false, 0.01f},   {1000.0, true, 0.005f},    {5000.0, false, 0.002f},
    {10000.0, false, 0.001f}, {10000.0, true, 0.0005f}, {50000.0, false, 0.0002f}, {100000.0, false, 0.0001f},
};
constexpr float kLargestSpanFactor = 0.00005f;  // from 100000 up

float StepFactor(double range)
{
    for (const StepRow& row : kStepRows)
        if (row.exact ? range == row.bound : range < row.bound) return row.factor;
    return kLargestSpanFactor;
}

bool LateralTypePond(const Model& m, int st, int p)
{
    const int16_t type = m.PondType(st, p);
    return (type == 11 || type == 12) && m.ProductMode == kProductLateral;
}

// The axis top n x T of the span `range` over `lengthMm`, leaving the scale in the model.
float AxisTop(Model& m, float kind, double range, float lengthMm)
{
    m.AxisKind = kind;
    m.AxisDataRange = range;
    GraphScaleStep(m, lengthMm);
    return m.AxisDivisions * m.AxisTickValue;
}

}  // namespace

AxisScale ScaleAxis(double range, float lengthMm)
{
    const float s = StepFactor(range);
    AxisScale a;
    a.tickValue = 1.0f / (s * 10.0f);
    // n = Int((T + R) x S x 10 + 0.5) = R / T rounded half up, plus one
    const double n = Count5((static_cast<double>(a.tickValue) + range) * static_cast<double>(s), 10.0);
    a.roundedUnits = static_cast<float>(n) / 10.0f;
    a.divisions = a.roundedUnits * 10.0f;
    a.divisionLength = lengthMm / a.divisions;
    a.length = a.divisions * a.divisionLength;
    return a;
}

void GraphScaleStep(Model& m, float lengthMm)
{
    const AxisScale a = ScaleAxis(m.AxisDataRange, lengthMm);
    m.AxisTickValue = a.tickValue;
    m.AxisRoundedUnits = a.roundedUnits;
    m.AxisDivisions = a.divisions;
    m.ScaleDivisionLength = a.divisionLength;
    m.AxisLength = a.length;
}

int ScaleFlowAxis(Model& m, float kind, double peak, double least, float lengthMm)
{
    m.AxisKind = kind;
    m.AxisDataRange = least < 0 ? peak - least : peak;
    GraphScaleStep(m, lengthMm);
    const double t = m.AxisTickValue;
    if (!(least < 0) || !(t > 0)) return 0;
    // whole divisions, a flow within a thousandth of a division of a tick taking that tick
    constexpr double kTickSlack = 1e-3;
    const int below = static_cast<int>(std::ceil(-least / t - kTickSlack));
    const int above = std::max(1, static_cast<int>(std::ceil(peak / t - kTickSlack)));
    if (static_cast<float>(below + above) > m.AxisDivisions) {
        m.AxisDivisions = static_cast<float>(below + above);
        m.AxisRoundedUnits = m.AxisDivisions / 10.0f;
        m.ScaleDivisionLength = lengthMm / m.AxisDivisions;
        m.AxisLength = m.AxisDivisions * m.ScaleDivisionLength;
    }
    return below;
}

void DrawVerticalAxis(PagePrinter& pp, std::string_view side, float startY, float endY, float stepY, float axisX,
                      int firstTick)
{
    Model& m = pp.model();
    const float t = m.AxisTickValue;
    // the comparisons are made in single precision: T = 0.01 takes "##0.00", T = 0.1 "###0.0"
    const char* mask = t < 0.01f ? "##0.000" : t < 0.1f ? "##0.00" : "###0.0";
    const float offset = IsLevelAxis(m.AxisKind) ? static_cast<float>(m.AxisStart) : 0.0f;
    const float width = m.PenWidth(kAxisPen);
    const int last = LastTick(startY, endY, stepY);
    const int every = kVerticalLabelEvery * LabelStride(stepY * kVerticalLabelEvery, kAxisLabelMm, kStackedLabelSpacingMm);
    // the foot of an axis reaching below 0 is labelled too where it stands a label's room from the
    // labelled tick next above it, so that the negative part reads off
    const int foot = std::min(firstTick, 0);
    const int aboveFoot = foot < 0 ? foot - foot % every : 0;  // the labelled tick next above the foot
    const bool footLabelled =
        foot < 0 && static_cast<float>(aboveFoot - foot) * std::fabs(stepY) >= kAxisLabelMm + kStackedLabelSpacingMm;
    for (int k = foot; k <= last; ++k) {
        const float y = startY + static_cast<float>(k) * stepY;
        const bool labelled = k % kVerticalLabelEvery == 0 || (k == foot && footLabelled);
        const float tick = labelled ? kLongTickMm : kShortTickMm;
        if (k % every == 0 || (k == foot && footLabelled)) {
            const float v = static_cast<float>(k) * t + offset;
            if (!(side == "LR" && v == 0)) {
                m.PrintText = FormatR(v, mask);
                pp.prnText({.x = axisX - kLongTickMm - kLabelGapMm,
                            .y = y,
                            .text = m.PrintText,
                            .anchor = kAnchorMiddleRight,
                            .height = kAxisLabelMm});
            }
        }
        if (side == "L") pp.prnLine({.x1 = axisX, .y1 = y, .x2 = axisX - tick, .y2 = y, .width = width});
        else if (side == "LR")
            pp.prnLine({.x1 = axisX + tick / 2, .y1 = y, .x2 = axisX - tick / 2, .y2 = y, .width = width});
    }
}

namespace {
const char* HorizontalLabelMask(float tick) { return tick < 0.01f ? "##0.000" : tick < 0.1f ? "##0.00" : tick < 1.0f ? "###0.0" : "###0"; }
}  // namespace

int HorizontalAxisLabelBytes(const Model& m, float startX, float endX, float stepX)
{
    const float t = m.AxisTickValue;
    const int last = LastTick(startX, endX, stepX);
    return AnsiLenB(VbFormat(static_cast<float>(last - last % kHorizontalLabelEvery) * t, HorizontalLabelMask(t)));
}

void DrawHorizontalAxis(PagePrinter& pp, std::string_view side, float axisY, float startX, float endX, float stepX,
                        int verticalLabels)
{
    Model& m = pp.model();
    const float t = m.AxisTickValue;
    const char* mask = HorizontalLabelMask(t);
    const bool downward = verticalLabels == 1;
    float labelY = axisY;
    if (side == "U") labelY = axisY - (downward ? kLabelAboveDownwardMm : kLabelAboveAcrossMm);
    else if (side == "D") labelY = axisY + kLabelBelowMm;
    else if (side == "UD") labelY = axisY + kLabelAcrossLineMm;
    const float width = m.PenWidth(kAxisPen);
    const int last = LastTick(startX, endX, stepX);
    // a label written across takes its width along the axis, one written downwards its height
    float extent = kAxisLabelMm, spacing = kStackedLabelSpacingMm;
    if (!downward) {
        spacing = kSideBySideLabelSpacingMm;
        const std::string widest = VbFormat(static_cast<float>(last - last % kHorizontalLabelEvery) * t, mask);
        extent = static_cast<float>(AnsiLenB(widest)) * kAxisLabelMm * kHalfWidthPerMm;
    }
    const int every = kHorizontalLabelEvery * LabelStride(stepX * kHorizontalLabelEvery, extent, spacing);
    for (int k = 0; k <= last; ++k) {
        const float x = startX + static_cast<float>(k) * stepX;
        const bool labelled = k % kHorizontalLabelEvery == 0;
        const float tick = labelled ? kLongTickMm : kShortTickMm;
        if (k % every == 0) {
            const float v = static_cast<float>(k) * t;
            if (!(side == "UD" && v == 0)) {
                m.PrintText = VbFormat(v, mask);
                m.PrintTextAngleMode = downward ? 1 : 0;
                pp.prnText({.x = downward ? x + kDownwardLabelRightMm : x,
                            .y = labelY,
                            .text = m.PrintText,
                            .anchor = downward ? 0.0f : kAnchorBottomCentre,
                            .height = kAxisLabelMm});
                m.PrintTextAngleMode = 0;
            }
        }
        if (side == "U") pp.prnLine({.x1 = x, .y1 = axisY, .x2 = x, .y2 = axisY - tick, .width = width});
        else if (side == "D") pp.prnLine({.x1 = x, .y1 = axisY, .x2 = x, .y2 = axisY + tick, .width = width});
        else if (side == "UD")
            pp.prnLine({.x1 = x, .y1 = axisY - tick / 2, .x2 = x, .y2 = axisY + tick / 2, .width = width});
    }
}

void DrawAxisUnit(PagePrinter& pp, float left, float axisTopY, const std::string& text)
{
    Model& m = pp.model();
    m.PrintText = text;
    pp.prnUnitText({.x = left, .y = axisTopY - kAxisUnitAboveMm, .text = m.PrintText, .height = kAxisLabelMm});
}

GraphAxisLimits Syokichi(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    RequirePagePond(m, st, p);
    const bool lateral = LateralTypePond(m, st, p);
    const bool landscape = m.PaperOrientation == kPaperLandscape;
    m.PrintPosX = landscape ? kTimeAxisLandscapeMm : kTimeAxisPortraitMm;
    m.PrintPosY = kRainAxisMm;
    m.GraphHeightAMm = kLevelAxisMm;
    m.GraphHeightBMm = landscape ? kFlowAxisLandscapeMm : kFlowAxisPortraitMm;
    GraphAxisLimits g;

    // hours: the emptying time raised to the next tenth of an hour, then to a whole hour (halves even)
    const float emptyMin = m.PondEmptyTimeMax(st, p);
    const float tenths = emptyMin / 60.0f * 10.0f;
    m.GraphHours = static_cast<float>(RoundHalfEven(Int(static_cast<double>(tenths) + 0.9) / 10.0));
    g.hourMax = AxisTop(m, kAxisHorizontal, m.GraphHours, m.PrintPosX);

    const double rain = m.PeakRain > 0 ? m.PeakRain : 1.0;
    g.rainMax = AxisTop(m, kAxisRain, rain, m.PrintPosY);

    // river levels over the routing when the river influences the pond
    double riverLow = 0, riverHigh = 0;
    const bool river = m.RiverConditions == 1 && m.RiverLevelInfluence(st, p) == 1;
    if (river) {
        riverLow = m.RiverLevelAtStep.valueOr(0.0, st, p, 1);
        if (m.RoutingResultStep > 0) {
            // the steps beyond the series hold no level (and an emptying time read from a damaged
            // file may ask for billions of them)
            const double steps = RoundHalfEven(static_cast<double>(emptyMin / m.RoutingResultStep));
            const int stored = m.RiverLevelAtStep.ubound(3);
            const int last = steps >= stored ? stored : steps > 0 ? static_cast<int>(steps) : 0;
            for (int i = 1; i <= last; ++i) riverHigh = std::max(riverHigh, m.RiverLevelAtStep.valueOr(0.0, st, p, i));
        }
    }

    // level range: pond bottom to the spillway crest (lateral: the top of the level table), raised
    // to the highest level of each printed, selected case
    double low = PondPageAt(m, st, p, m.HvPitchH, 1);
    double high = lateral ? PondPageAt(m, st, p, m.HvPitchH, m.LevelTableRowCount(st, p))
                          : PondPageAt(m, st, p, m.OutletEntryLevel, m.OutletFacilityCount(st, p) + 1);
    for (int k = 1; k <= m.SectionCaseCount(st, p); ++k) {
        const bool printed = m.OrificeCaseMode == 1 || (m.OrificeCaseMode == 2 && k == m.HydroFileCase(st, p));
        if (!printed || m.CaseSelect.valueOr(0, st, p, k) != 1) continue;
        const double caseTop = m.CaseHMax.valueOr(0.0, st, p, k);
        if (static_cast<float>(caseTop) > static_cast<float>(high)) high = caseTop;  // compared as singles
    }
    if (river && low > riverLow) low = riverLow;
    if (high < riverHigh) high = riverHigh;
    m.AxisStart = static_cast<int16_t>(Int(low));
    g.levelMax = AxisTop(m, kAxisLevel, high - m.AxisStart, m.GraphHeightAMm) + m.AxisStart;
    g.levelMin = m.AxisStart;

    const double inflow = m.PeakInflow(st, p) > 0 ? m.PeakInflow(st, p) : 1.0;
    g.flowMax = AxisTop(m, kAxisFlow, inflow, m.GraphHeightBMm);
    return g;
}

GraphAxisLimits PondAxisLimits(const Model& m)
{
    Model own = m;
    RequirePagePond(own, own.CurStage, own.CurPond);
    try {
        ReadPondResults(own, ReportPondResultBounds(own, own.CurStage, own.CurPond));
    } catch (const PageRefused&) {
        // tables no calculated pond has: the model's own values stand, the report refuses the pond
    }
    return Syokichi(own);
}

}  // namespace kelvo::report
