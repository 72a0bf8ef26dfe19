// The time-series curves and the shared texts of the hydrograph graphs (see hydrographcurves.h).
#include "report/pages/graphs/hydrographcurves.h"

#include <algorithm>
#include <cmath>

#include "core/files/resultfile.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr int kPenOfCurve[] = {1, 1, 2, 3, 4, 5, 6, 8};  // graph pen of curves 0..7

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

// Whether the curve ends with a vertical line down to its panel's bottom edge (up to the top edge
// for the hyetograph): the river level and the flows; the pond and channel levels stay open.
bool ClosedCurve(int curve, bool lateral)
{
    if (curve == kCurveRain) return true;
    if (lateral) return curve >= kCurveOutflow;
    return curve == kCurveRiverLevel || curve >= kCurveInflow;
}

class CurvePlotter {
public:
    CurvePlotter(PagePrinter& pp, const HydrographPanels& g, int view)
        : pp_(pp), m_(pp.model()), g_(g), view_(view), st_(m_.CurStage), p_(m_.CurPond),
          lateral_(IsLateralGraphPond(m_, st_, p_))
    {
    }

    void run()
    {
        const int sections = m_.SectionCaseCount.get(st_, p_);
        const int adopted = std::max(lateral_ && sections == 0 ? 1 : sections, 1);
        const int first = m_.RiverConditions == kYesCode && m_.RiverLevelInfluence.get(st_, p_) == kYesCode
                              ? kCurveRiverLevel
                              : kCurveRain;
        const int16_t type = m_.PondType.get(st_, p_);
        for (int c = 1; c <= adopted; ++c) {
            const bool printed = m_.OrificeCaseMode == kPrintEveryCase ||
                                 (m_.OrificeCaseMode == kPrintHydroFileCase && c == m_.HydroFileCase.get(st_, p_)) ||
                                 adopted == 1;
            const bool selected = m_.CaseSelect.get(st_, p_, c) == kYesCode || type == kPondTypeInfiltration ||
                                  type == kPondTypeNoFacility;
            if (!printed || !selected) continue;
            for (int curve = first; curve <= m_.PrintLoopLimit && curve <= kCurveDischarge; ++curve) plot(curve, c);
        }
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
        const int points = kind == PanelKind::Rain ? m_.RainStepCount : m_.CaseStepCount.get(st_, p_, c);
        const float right = g_.flow.right;
        const float edge = kind == PanelKind::Rain ? panel.top : panel.bottom;
        const float base = static_cast<float>(std::nearbyint(edge));  // the time-axis edge, whole mm (halves even)
        const float scale = panel.tickValue > 0 ? panel.divisionMm / panel.tickValue : 0;
        CurvePath path(pp_, kPenOfCurve[curve]);
        // the hyetograph and the flows start on the time-axis edge, a level at its first value
        float px = panel.left, x = px, y = edge;
        if (kind != PanelKind::Level) path.moveTo(px, edge);
        for (int k = 1; k <= points; ++k) {
            const double v = CurveValue(m_, st_, p_, curve, k, c);
            x = panel.left + static_cast<float>(kind == PanelKind::Rain ? k : k - 1) * panel.stepMm;
            if (panel.tickValue > 0) {
                if (kind == PanelKind::Rain) y = base + scale * static_cast<float>(v);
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
            path.lineTo(x, kind == PanelKind::Rain ? panel.top : panel.bottom);
    }

    PagePrinter& pp_;
    Model& m_;
    const HydrographPanels& g_;
    int view_;
    int st_, p_;
    bool lateral_;
};

}  // namespace

CurvePath::CurvePath(PagePrinter& pp, int pen)
    : pp_(pp), width_(pp.model().PenWidth(pen)), style_(pp.model().PenStyle(pen)), colour_(pp.model().PenColor(pen))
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

void PlotHydrographCurves(PagePrinter& pp, const HydrographPanels& g, int view) { CurvePlotter(pp, g, view).run(); }

std::string StageTitle(const Model& m, int st, int p)
{
    return VbFormat(st, "#0") + "段目" + CircledNumeral(p) + "(" + m.PondFileName.get(st, p) + ")";
}

std::string OutletLegendText(const Model& m, int st, int p, int j, int c, bool withCase, bool oneCase)
{
    std::string text = withCase ? "Case(" + std::to_string(c) + ")" : std::string();
    const int kind = m.OutletRtShape.get(st, p, j, c);
    std::string description;
    switch (kind) {
    case kOutletRectOrifice:
        description = "□" + VbFormat(m.OutletRtBL.get(st, p, j, c), "0.000") + "×" +
                      VbFormat(m.OutletRtDL.get(st, p, j, c), "0.000");
        break;
    case kOutletCircOrifice:
        description = "φ" + VbFormat(m.CircularOrificeCalc == 1 ? m.OutletRtDiameter.get(st, p, j, c)
                                                                 : m.OutletRtBL.get(st, p, j, c),
                                     "0.000");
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

std::string CaseLabel(const std::string& label, int c, bool single)
{
    return single ? label + "=" : label + "(" + std::to_string(c) + ")=";
}

}  // namespace kelvo::report
