// The time-series curves and the shared texts of the hydrograph graphs (see hydrographcurves.h).
#include "report/pages/graphs/hydrographcurves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/calc/network.h"
#include "core/format/circlednumeral.h"
#include "core/format/pens.h"
#include "core/model/facilitymatch.h"
#include "core/model/model.h"
#include "core/model/orificediameter.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr int kPenOfCurve[] = {1, 1, 2, 3, 4, 5, 6, 8};  // graph pen of curves 0..7
// The outflow and pond level curves of cases 2, 3, ...: palette colours the other curves and the
// warnings do not use (magenta, green, olive, navy, purple), and lines other than the series' own; a
// case takes the same colour and line in both panels.
constexpr std::array<int, 5> kCaseCurveColours = {13, 2, 6, 1, 5};
constexpr std::array<int, 3> kCaseCurveStyles = {kPenDash, kPenDashDotDot, kPenDashDot};

enum class PanelKind { Rain, Level, Flow };

bool GuidelinePond(const Model& m, int st, int p)
{
    return m.PondType.get(st, p) == kPondTypeInfiltration && m.GuidelineInfiltration == kGuidelineSheet;
}

PanelKind PanelOf(int curve, bool lateral)
{
    if (curve == kCurveRain) return PanelKind::Rain;
    if (curve == kCurveRiverLevel || curve == kCurvePondLevel || (lateral && curve == kCurveInflow))
        return PanelKind::Level;
    return PanelKind::Flow;
}

const GraphPanel& Panel(const HydrographPanels& g, PanelKind kind)
{
    return kind == PanelKind::Rain ? g.rain : kind == PanelKind::Level ? g.level : g.flow;
}

// Whether the curve ends with a vertical line to its panel's zero flow (up to the top edge for the
// hyetograph): the flows; the levels (pond, river and channel) end at their last value.
bool ClosedCurve(int curve, bool lateral)
{
    if (curve == kCurveRain) return true;
    if (lateral) return curve >= kCurveOutflow;
    return curve >= kCurveInflow;
}

class CurvePlotter {
public:
    CurvePlotter(PagePrinter& pp, const HydrographPanels& g, int view, CurveTraces* traces)
        : pp_(pp), m_(pp.model()), g_(g), view_(view), st_(m_.CurStage), p_(m_.CurPond),
          lateral_(IsLateralGraphPond(m_, st_, p_)), traces_(traces)
    {
    }

    void run()
    {
        const int first = RiverLevelDrawn(m_, st_, p_) ? kCurveRiverLevel : kCurveRain;
        const std::vector<int> drawn = DrawnCurveCases(m_, st_, p_);
        oneCase_ = drawn.size() == 1;
        for (const int c : drawn)
            for (int curve = first; curve <= m_.PrintLoopLimit && curve <= kCurveDischarge; ++curve) plot(curve, c);
    }

private:
    void plot(int curve, int c)
    {
        const PanelKind kind = PanelOf(curve, lateral_);
        const GraphPanel& panel = Panel(g_, kind);
        // a curve of a panel the page left out (no level panel without sections, no rain panel for a
        // channel inflow given as flows) is not drawn; nor the hyetograph of the compact view, which
        // has no height
        if (!panel.drawn || (kind == PanelKind::Rain && view_ == 1)) return;
        int points = kind == PanelKind::Rain ? m_.RainStepCount : m_.CaseStepCount.get(st_, p_, c);
        // the river level ends where its series ends, which may come before the routing's end
        if (curve == kCurveRiverLevel) points = std::min(points, RiverLevelSteps(m_, st_, p_));
        const float right = g_.flow.right;
        // the flows' edge is their zero: the time axis's edge unless the axis reaches below 0
        const bool flow = kind == PanelKind::Flow;
        const float edge = kind == PanelKind::Rain ? panel.top : flow ? ZeroFlowY(panel) : panel.bottom;
        // the time-axis edge, whole mm (halves even); the flows' zero the axis's divisions below 0 above it
        const float base = kind == PanelKind::Rain ? static_cast<float>(std::nearbyint(panel.top))
                           : flow                  ? ZeroFlowBaseY(panel)
                                                   : static_cast<float>(std::nearbyint(panel.bottom));
        const float scale = panel.tickValue > 0 ? panel.divisionMm / panel.tickValue : 0;
        // each case's outflow and pond level in its own pen (a lateral pond's curves 2 and 4 are the
        // channel's level and flow)
        const CurvePen pen = lateral_                   ? SeriesPen(m_, kPenOfCurve[curve])
                             : curve == kCurveOutflow   ? OutflowCasePen(m_, c, oneCase_)
                             : curve == kCurvePondLevel ? LevelCasePen(m_, c, oneLevel())
                                                        : SeriesPen(m_, kPenOfCurve[curve]);
        CurvePath path(pp_, pen, traces_);
        // the hyetograph starts on its time-axis edge, the flows on their zero, a level at its first value
        float px = panel.left, x = px, y = edge;
        if (kind != PanelKind::Level) path.moveTo(px, edge);
        for (int k = 1; k <= points; ++k) {
            const double v = CurveValue(m_, st_, p_, curve, k, c);
            x = panel.left + static_cast<float>(kind == PanelKind::Rain ? k : k - 1) * panel.stepMm;
            if (panel.tickValue > 0) {
                if (kind == PanelKind::Rain) y = base + scale * static_cast<float>(v);
                // a negative flow (the lateral pond's back-flow over the weir, Σq below 0, as the
                // routing tables print it) below the zero, into the axis's divisions under it
                else if (kind == PanelKind::Flow) y = base - scale * static_cast<float>(v);
                else y = v < g_.axisStart ? base : base - scale * static_cast<float>(v - g_.axisStart);
            }
            if (kind == PanelKind::Level && k == 1) {
                path.moveTo(x, y);
            } else if (x > right) {
                path.moveTo(x, y);  // past the right edge: the pen moves without drawing
            } else if (kind == PanelKind::Rain) {
                path.lineTo(px, y);  // the step's depth at the start of its bar
                path.lineTo(x, y);
            } else {
                path.lineTo(x, y);
            }
            px = x;
        }
        if (points >= 1 && x <= right && ClosedCurve(curve, lateral_))
            path.lineTo(x, kind == PanelKind::Rain ? panel.top : edge);
    }

    // Whether the level panel has one level curve: one case drawn, or a two-tank pond, whose level
    // curve is its regulating pond's, routed once for every case.
    bool oneLevel() const { return oneCase_ || m_.PondKind.get(st_, p_) == kPondKindTwoTank; }

    PagePrinter& pp_;
    Model& m_;
    const HydrographPanels& g_;
    int view_;
    int st_, p_;
    bool lateral_;
    CurveTraces* traces_;
    bool oneCase_ = true;  // the page draws one case
};

// Whether the segment from a to b meets the box: the part of the segment left after clipping it to
// each of the box's four sides in turn is not empty.
bool SegmentMeetsBox(std::pair<float, float> a, std::pair<float, float> b, const GraphBox& box)
{
    const double dx = b.first - a.first, dy = b.second - a.second;
    double t0 = 0, t1 = 1;
    const auto clip = [&](double p, double q) {  // the segment's part where p t <= q
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        return t0 <= t1;
    };
    return clip(-dx, a.first - box.left) && clip(dx, box.right - a.first) && clip(-dy, a.second - box.top) &&
           clip(dy, box.bottom - a.second);
}

// Legend rows (mm): a row's pitch, its pen sample's length, the gap before its name, the name's
// height and its drop below the sample; the box's margin around the rows and the step the box
// moves by to find a clear place.
constexpr float kLegendPitchMm = 3, kLegendSampleMm = 4, kLegendNameGapMm = 1, kLegendNameMm = 3;
constexpr float kLegendNameDropMm = 1.5f, kLegendMarginMm = 0.5f, kLegendStepMm = 1;
constexpr float kLegendRightOfLeftMm = 40;
constexpr float kHalfWidthPerMm = 0.5f;  // width of a half-width character per mm of height
constexpr int kLegendFillColour = 15;  // white
constexpr int kSolidBrush = 0;

}  // namespace

std::vector<int> DrawnCurveCases(const Model& m, int st, int p)
{
    const int sections = m.SectionCaseCount.get(st, p);
    const int adopted = std::max(IsLateralGraphPond(m, st, p) && sections == 0 ? 1 : sections, 1);
    const int16_t type = m.PondType.get(st, p);
    std::vector<int> drawn;
    for (int c = 1; c <= adopted; ++c) {
        const bool printed = m.OrificeCaseMode == kPrintEveryCase ||
                             (m.OrificeCaseMode == kPrintHydroFileCase && c == m.HydroFileCase.get(st, p)) || adopted == 1;
        const bool selected =
            m.CaseSelect.get(st, p, c) == kYesCode || type == kPondTypeInfiltration || type == kPondTypeNoFacility;
        if (printed && selected) drawn.push_back(c);
    }
    return drawn;
}

float ZeroFlowY(const GraphPanel& panel) { return panel.bottom - static_cast<float>(panel.belowDivisions) * panel.divisionMm; }

float ZeroFlowBaseY(const GraphPanel& panel)
{
    return static_cast<float>(std::nearbyint(panel.bottom)) - static_cast<float>(panel.belowDivisions) * panel.divisionMm;
}

double LeastDrawnFlow(const Model& m, int st, int p, int first, int last)
{
    const bool lateral = IsLateralGraphPond(m, st, p);
    double least = 0;
    for (const int c : DrawnCurveCases(m, st, p))
        for (int curve = std::max(first, kCurveRiverLevel); curve <= std::min(last, kCurveDischarge); ++curve) {
            if (PanelOf(curve, lateral) != PanelKind::Flow) continue;
            for (int k = 1; k <= m.CaseStepCount.get(st, p, c); ++k) least = std::min(least, CurveValue(m, st, p, curve, k, c));
        }
    return least;
}

CurvePen SeriesPen(const Model& m, int pen) { return {m.PenWidth(pen), m.PenStyle(pen), m.PenColor(pen)}; }

bool RiverLevelDrawn(const Model& m, int st, int p)
{
    return m.RiverConditions == kYesCode && m.RiverLevelInfluence.get(st, p) == kYesCode;
}

CurvePen RiverLevelPen(const Model& m) { return SeriesPen(m, kPenOfCurve[kCurveRiverLevel]); }

int RiverLevelSteps(const Model& m, int st, int p)
{
    if (!m.RiverLevelAtStep.allocated()) return 0;
    return std::min<int>(m.PondStepCount.get(st, p), m.RiverLevelAtStep.ubound(3));
}

namespace {

// The pen of case c's curve `curve`: the series' own for one case and for case 1, else case c's
// colour and line (a black series, the black-and-white printout's, stays black).
CurvePen CaseCurvePen(const Model& m, int curve, int c, bool oneCase)
{
    CurvePen pen = SeriesPen(m, kPenOfCurve[curve]);
    if (oneCase || c <= 1) return pen;
    const auto at = static_cast<std::size_t>(c - 2);
    pen.style = kCaseCurveStyles[at % kCaseCurveStyles.size()];
    if (pen.colour != kPenBlack) pen.colour = kCaseCurveColours[at % kCaseCurveColours.size()];
    return pen;
}

}  // namespace

CurvePen OutflowCasePen(const Model& m, int c, bool oneCase) { return CaseCurvePen(m, kCurveOutflow, c, oneCase); }

CurvePen LevelCasePen(const Model& m, int c, bool oneCase) { return CaseCurvePen(m, kCurvePondLevel, c, oneCase); }

CurvePath::CurvePath(PagePrinter& pp, int pen, CurveTraces* traces) : CurvePath(pp, SeriesPen(pp.model(), pen), traces) {}

CurvePath::CurvePath(PagePrinter& pp, const CurvePen& pen, CurveTraces* traces)
    : pp_(pp), width_(pen.width), style_(pen.style), colour_(pen.colour), traces_(traces)
{
}

void CurvePath::moveTo(float x, float y)
{
    finish();
    at_ = {x, y};
}

void CurvePath::lineTo(float x, float y)
{
    if (points_.empty()) points_.push_back(at_);
    points_.emplace_back(x, y);
    at_ = {x, y};
}

void CurvePath::finish()
{
    pp_.prnPolyline(points_, width_, style_, colour_);
    if (traces_ && points_.size() >= 2) traces_->push_back(points_);
    points_.clear();
}

bool IsLateralGraphPond(const Model& m, int st, int p)
{
    const int16_t type = m.PondType.get(st, p);
    return m.ProductMode == kProductLateral && (type == kPondTypeLateralStorage || type == kPondTypeLateralInfil);
}

double CurveValue(const Model& m, int st, int p, int curve, int k, int c)
{
    const bool lateral = IsLateralGraphPond(m, st, p);
    const int f = m.OutletFacilityCount.get(st, p);
    const bool noSections = m.SectionCaseCount.get(st, p) == 0;
    const int16_t type = m.PondType.get(st, p);
    switch (curve) {
    case kCurveRiverLevel: return m.RiverLevelAtStep.get(st, p, k);
    case kCurveRain: return m.RainSeries.get(st, p, k);
    case kCurvePondLevel:
        if (lateral) return m.ChanDownLevelSeries.get(st, p, k);
        return m.ResLevel.get(k, m.PondKind.get(st, p) == kPondKindTwoTank ? kRegulatingPondIndex : c);
    case kCurveInflow:
        if (lateral) return m.PondLevelSeries.get(st, p, k);
        if (type == kPondTypeInfiltration || type == kPondTypeNoFacility) return m.PondInflowSeries.get(st, p, k);
        if (noSections) return m.InflowFlows.get(st, p, k);
        return m.PondInflowSeries.get(st, p, k) + m.PondInfilSeries.get(st, p, k);
    case kCurveOutflow:
        if (lateral) return m.ChanInflowSeries.get(st, p, k);
        if (GuidelinePond(m, st, p)) return m.RoutingResultTable.get(f + 5, k, c);
        if (m.PondKind.get(st, p) == kPondKindTwoTank) return m.RoutingResultTable.get(1, k, kInflowTankIndex);
        return m.RoutingResultTable.get(f + 2, k, c);
    case kCurveInfil:
        if (lateral) return m.ChanDownFlowSeries.get(st, p, k);
        if (GuidelinePond(m, st, p)) return m.RoutingResultTable.get(f + 4, k, c);
        if (noSections) return m.PondInfilSeries.get(st, p, k);
        return m.RoutingResultTable.get(f + 4, k, c) + m.PondInfilSeries.get(st, p, k);
    case kCurveOverflow: return m.OverflowSeries.get(st, p, k);
    case kCurveDischarge: return m.RoutingResultTable.get(f + 5, k, c);
    default: return 0;
    }
}

void PlotHydrographCurves(PagePrinter& pp, const HydrographPanels& g, int view, CurveTraces* traces)
{
    CurvePlotter(pp, g, view, traces).run();
}

bool TracesCross(const CurveTraces& traces, const GraphBox& box)
{
    for (const auto& path : traces)
        for (std::size_t i = 1; i < path.size(); ++i)
            if (SegmentMeetsBox(path[i - 1], path[i], box)) return true;
    return false;
}

GraphBox DrawLateralCurveLegend(PagePrinter& pp, const GraphPanel& flow, int last, const CurveTraces& traces,
                                float rightLimit)
{
    static const char* const kNames[] = {"",           "",           "",         "",
                                         "(調節前流量)Qi", "(調節後流量)Qo", "(越流量)Σq", "(放流量)Q"};
    Model& m = pp.model();
    last = std::min(last, kCurveDischarge);
    const int rows = last - kCurveOutflow + 1;
    if (rows <= 0) return {};
    int widest = 0;
    for (int curve = kCurveOutflow; curve <= last; ++curve) widest = std::max(widest, AnsiLenB(kNames[curve]));
    const float nameWidth = static_cast<float>(widest) * kLegendNameMm * kHalfWidthPerMm;
    const float x0 = flow.left + kLegendRightOfLeftMm;
    const float lastRow = flow.top + kLegendPitchMm * static_cast<float>(rows - 1);
    GraphBox box{.left = x0 - kLegendMarginMm,
                 .top = flow.top - kLegendNameMm + kLegendNameDropMm - kLegendMarginMm,
                 .right = x0 + kLegendSampleMm + kLegendNameGapMm + nameWidth + kLegendMarginMm,
                 .bottom = lastRow + kLegendNameDropMm + kLegendMarginMm};
    for (GraphBox at = box; at.right <= rightLimit; at.left += kLegendStepMm, at.right += kLegendStepMm) {
        if (TracesCross(traces, at)) continue;
        box = at;
        break;
    }
    // white, framed in the thinnest solid black pen, over the curves
    PageCanvas& canvas = pp.canvas();
    canvas.setPenColor(PaletteColor(0));
    canvas.setPenWidth(0);
    canvas.setPenStyle(PenStyle::Solid);
    pp.prnFilledBox({.x1 = box.left, .y1 = box.top, .x2 = box.right, .y2 = box.bottom, .brushStyle = kSolidBrush,
                     .colour = kLegendFillColour});
    canvas.setBrushStyle(BrushStyle::Transparent);
    const float x = box.left + kLegendMarginMm;
    for (int curve = kCurveOutflow, i = 0; curve <= last; ++curve, ++i) {
        const int pen = kPenOfCurve[curve];
        const float y = flow.top + kLegendPitchMm * static_cast<float>(i);
        pp.prnLine({.x1 = x, .y1 = y, .x2 = x + kLegendSampleMm, .y2 = y, .width = m.PenWidth(pen),
                    .style = m.PenStyle(pen), .colour = m.PenColor(pen)});
        m.PrintText = kNames[curve];
        pp.prnText({.x = x + kLegendSampleMm + kLegendNameGapMm, .y = y + kLegendNameDropMm, .text = m.PrintText,
                    .height = kLegendNameMm, .colour = m.PenColor(pen)});
    }
    return box;
}

std::string StageTitle(const Model& m, int st, int p)
{
    return VbFormat(st, "#0") + "段目" + CircledNumeral(p) + "(" + m.PondFileName.get(st, p) + ")";
}

std::string OutletLegendText(const Model& m, int st, int p, int j, int c, bool withCase, bool oneCase)
{
    std::string text = withCase ? "Case(" + std::to_string(c) + ")" : std::string();
    const int slot = RoutingSlotOf(m, st, p, c, j);
    const int kind = m.OutletRtShape.get(st, p, slot, c);
    std::string description;
    switch (kind) {
    case kOutletRectOrifice:
        description = "□" + VbFormat(m.OutletRtBL.get(st, p, slot, c), "0.000") + "×" +
                      VbFormat(m.OutletRtDL.get(st, p, slot, c), "0.000");
        break;
    case kOutletCircOrifice:
        description = "φ" + VbFormat(RoutingCopyDiameter(m, st, p, slot, c), "0.000");
        break;
    case kOutletConstInfil: description = "浸 透"; break;
    case kOutletPump: description = "ﾎﾟﾝﾌﾟ"; break;
    case kOutletTrench: description = "ﾄﾚﾝﾁ"; break;
    case kOutletBottom: description = "池 底"; break;
    case kOutletTrapWeir:
        if (oneCase) description = "台 形";
        break;
    case kOutletInfilPond: description = "浸透池"; break;
    case kOutletCylBasin: description = "円筒ます"; break;
    case kOutletRectBasin: description = "矩形ます"; break;
    case kOutletLargeInfil: description = "大型浸透"; break;
    default: break;
    }
    if (!description.empty()) text += VbFormat(j, "(0") + "段)" + description;
    return text;
}

namespace {

const char* const kInflowTankLead = "流入槽:";
const char* const kRegulatingPondLead = "調節池:";

bool LegendCaseListed(const Model& m, int st, int p, int c)
{
    return m.CaseSelect.get(st, p, c) == kYesCode &&
           (m.OrificeCaseMode == kPrintEveryCase ||
            (m.OrificeCaseMode == kPrintHydroFileCase && c == m.HydroFileCase.get(st, p)));
}

// An orifice's opening: "□BL×DL" (the raised orifice by its opening before the rain ends too), or
// "φD" of a circular one; "" for other kinds.
std::string OpeningText(int kind, float bl, float dl, float diameter)
{
    if (kind == kOutletRaisedOrifice || kind == kOutletRectOrifice)
        return "□" + VbFormat(bl, "0.000") + "×" + VbFormat(dl, "0.000");
    if (kind == kOutletCircOrifice) return "φ" + VbFormat(diameter, "0.000");
    return {};
}

std::string StageText(int j, const std::string& description)
{
    return description.empty() ? std::string() : VbFormat(j, "(0") + "段)" + description;
}

// Facility j of the inflow tank (its calculation copy, case 1): its outlets and the overflow weir.
std::string InflowTankText(const Model& m, int st, int p, int j)
{
    const int kind = m.TankCalcKind.get(st, p, j, 1);
    if (kind == kOutletTankWeir) return StageText(j, "越流堰");
    const float bl = m.TankCalcBL.get(st, p, j, 1);
    return StageText(j, OpeningText(kind, bl, m.TankCalcDL.get(st, p, j, 1), TankCopyDiameter(m, st, p, j, 1)));
}

// Facility j of case c of the regulating pond; "" for the weir from the tank.
std::string RegulatingPondText(const Model& m, int st, int p, int j, int c)
{
    const int kind = m.OutletRtShape.get(st, p, j, c);
    if (kind == kOutletTankWeir) return {};
    if (kind == kOutletRaisedOrifice)
        return StageText(j, OpeningText(kind, m.OutletRtBL.get(st, p, j, c), m.OutletRtDL.get(st, p, j, c), 0));
    return OutletLegendText(m, st, p, j, c, false, true);
}

std::vector<OutletLegendLine> TwoTankLegendLines(const Model& m, int st, int p, int c)
{
    std::vector<OutletLegendLine> lines;
    const int tank = std::clamp<int>(m.TankOutletCount.get(st, p, 1), 0, kOutletSlots - 1);
    for (int j = 1; j <= tank; ++j) {
        std::string text = InflowTankText(m, st, p, j);
        const bool verdict = m.TankCalcKind.get(st, p, j, 1) < kOutletTankWeir;
        if (!text.empty()) lines.push_back({.text = std::move(text), .c = c, .verdict = verdict});
    }
    if (!lines.empty()) lines.front().tank = kInflowTankLead;
    const std::size_t pondFirst = lines.size();
    const int facilities = m.OutletFacilityCount.get(st, p);
    for (int j = 1; j <= facilities; ++j) {
        std::string text = RegulatingPondText(m, st, p, j, c);
        const bool verdict = m.OutletRtShape.get(st, p, j, c) < kOutletTankWeir;
        if (!text.empty()) lines.push_back({.text = std::move(text), .c = c, .verdict = verdict});
    }
    if (lines.size() > pondFirst) lines[pondFirst].tank = kRegulatingPondLead;
    return lines;
}

}  // namespace

std::vector<OutletLegendLine> OutletLegendLines(const Model& m, int st, int p, int cases)
{
    if (m.PondKind.get(st, p) == kPondKindTwoTank) {
        for (int c = 1; c <= cases; ++c)
            if (LegendCaseListed(m, st, p, c)) return TwoTankLegendLines(m, st, p, c);
        return {};
    }
    std::vector<OutletLegendLine> lines;
    const int facilities = m.OutletFacilityCount.get(st, p);
    for (int c = 1; c <= cases; ++c) {
        if (!LegendCaseListed(m, st, p, c)) continue;
        for (int j = 1; j <= facilities; ++j) {
            if (!(cases == 1 || j == 1)) continue;
            const bool withCase = m.OrificeCaseMode == kPrintEveryCase && j == 1;
            const int16_t kind = m.OutletRtShape.get(st, p, RoutingSlotOf(m, st, p, c, j), c);
            lines.push_back({.text = OutletLegendText(m, st, p, j, c, withCase, cases == 1),
                             .c = c,
                             .withCase = withCase,
                             .verdict = kind < kOutletTankWeir});
        }
    }
    return lines;
}

std::string CaseLabel(const std::string& label, int c, bool single)
{
    return single ? label + "=" : label + "(" + std::to_string(c) + ")=";
}

bool OutletLegendOver(const Model& m, int st, int p, int c)
{
    const std::string& level = m.SectionHOverMark.get(st, p, c);
    return m.SectionQOverMark.get(st, p, c) == kOverMark || level == kOverMark || level == kFullMark;
}

}  // namespace kelvo::report
