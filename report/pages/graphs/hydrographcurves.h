// The time-series curves of the current pond's result graphs: the hyetograph, the river and pond
// water levels and the inflow, outflow, infiltration and overflow hydrographs, drawn into the
// panels a graph page has laid out, once for every drawn outlet-section case; and the pieces of
// text the two hydrograph pages share (the second title line, the outlet legend, the case labels).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

// Curve numbers of the hydrograph graphs.
inline constexpr int kCurveRiverLevel = 0;  // river level at the outlet (level panel)
inline constexpr int kCurveRain = 1;        // hyetograph (rain panel)
inline constexpr int kCurvePondLevel = 2;   // pond level; lateral: channel level downstream
inline constexpr int kCurveInflow = 3;      // inflow Qi; lateral: pond level (level panel)
inline constexpr int kCurveOutflow = 4;     // outflow Qo; lateral: channel flow before regulation
inline constexpr int kCurveInfil = 5;       // infiltration Qosin; lateral: channel flow after regulation
inline constexpr int kCurveOverflow = 6;    // lateral: overflow into the pond
inline constexpr int kCurveDischarge = 7;   // lateral: discharge of the pond's outlets
// Pen frame lines of the graph panels are drawn with (mm).
inline constexpr float kGraphFrameLineMm = 0.5f;

// One panel of a hydrograph graph (mm from the paper's top-left corner) and its scale: D mm per
// division worth T of the panel's value, and w mm per point of its curves.
struct GraphPanel {
    bool drawn = false;
    float left = 0, top = 0, right = 0, bottom = 0;
    float divisionMm = 0;  // D
    float tickValue = 0;   // T
    float stepMm = 0;      // w
    int belowDivisions = 0;  // the flow panel's divisions below a flow of 0 (a back-flow's negative flows)
};

// The height (mm) of a flow of 0 in the flow panel `panel`: its time-axis edge (the bottom), raised
// by the divisions of its axis below 0.
float ZeroFlowY(const GraphPanel& panel);
// The same from the time-axis edge rounded to the whole mm (halves even), the base the curves'
// points are measured from.
float ZeroFlowBaseY(const GraphPanel& panel);

// The panels of the rainfall, level and flow graph as its page leaves them for the curves. The
// inflow-outflow graph has only the flow panel.
struct HydrographPanels {
    GraphPanel rain, level, flow;
    int axisStart = 0;  // level at the foot of the level axis (m)
};

// The paths (mm) a graph drew its curves with, each an open polyline of two points or more.
using CurveTraces = std::vector<std::vector<std::pair<float, float>>>;

// A curve in one graph pen drawn as open paths: lineTo draws on from the pen's place, moveTo lifts
// the pen (a path is drawn as soon as the pen is lifted, and at the end). Each drawn path is also
// kept in `traces` when given.
// The pen a curve is drawn with.
struct CurvePen {
    float width = 0;
    int style = 0;   // kPenSolid..kPenDashDotDot
    int colour = 0;  // palette colour index
};

// The pen of graph series `pen` (1..8).
CurvePen SeriesPen(const Model& m, int pen);

// Whether the graphs of pond (st, p) draw the river level at its outlet (curve 0): the river
// conditions are on and the river level acts on the pond.
bool RiverLevelDrawn(const Model& m, int st, int p);

// The pen of the river level's curve (its legend entry takes it too).
CurvePen RiverLevelPen(const Model& m);

// The steps of pond (st, p)'s river level series that hold its levels: those of the pond's step
// budget (PondStepCount), which the river routing fills; the series runs on with 0 beyond them
// where another pond's is longer.
int RiverLevelSteps(const Model& m, int st, int p);

// The pen of case c's outflow curve Qo (its legend entry and its Qomax label take its colour):
// the outflow series' pen where the page draws one case (`oneCase`) and for case 1; every further
// case its own colour and line, so that two cases' curves tell apart on the page (a black outflow
// pen, the black-and-white printout's, stays black and the line tells them apart).
CurvePen OutflowCasePen(const Model& m, int c, bool oneCase);

// The pen of case c's pond level curve H, as OutflowCasePen gives the outflow's: the level series'
// pen for one case and for case 1, every further case the colour and the line its outflow takes
// (its legend entry and its Hmax label take that colour).
CurvePen LevelCasePen(const Model& m, int c, bool oneCase);

class CurvePath {
public:
    CurvePath(PagePrinter& pp, int pen, CurveTraces* traces = nullptr);
    CurvePath(PagePrinter& pp, const CurvePen& pen, CurveTraces* traces = nullptr);
    ~CurvePath() { finish(); }
    CurvePath(const CurvePath&) = delete;
    CurvePath& operator=(const CurvePath&) = delete;
    void moveTo(float x, float y);
    void lineTo(float x, float y);
    void finish();

private:
    PagePrinter& pp_;
    float width_;
    int style_, colour_;
    CurveTraces* traces_;
    std::pair<float, float> at_{};
    std::vector<std::pair<float, float>> points_;
};

// Whether pond (st, p) is drawn as a lateral-overflow pond: PondType 11 or 12 in the second product mode.
bool IsLateralGraphPond(const Model& m, int st, int p);

// The value of curve `curve` (kCurve...) of pond (st, p) at point k of case c, as the graphs draw it.
double CurveValue(const Model& m, int st, int p, int curve, int k, int c);

// The cases whose curves PlotHydrographCurves draws for pond (st, p), in order.
std::vector<int> DrawnCurveCases(const Model& m, int st, int p);

// The least flow (m3/s) of the flow-panel curves first..last (kCurve...) of pond (st, p) over the
// drawn cases' steps, 0 when none is below 0: a lateral pond's back-flow over its weir, which the
// routing keeps as a negative overflow Σq, reaches below 0.
double LeastDrawnFlow(const Model& m, int st, int p, int first, int last);

// PlotHydrographCurves: curves first .. PrintLoopLimit of the current pond (curve 0 only when the
// river level influences the pond) for every drawn case, in the panels `g` (view 0 the report page,
// 1 the compact view, where the hyetograph has no height and is left out). A case is drawn when it
// is printed (every case under OrificeCaseMode 1, the hydrograph case under 2, the only case) and
// selected (or the pond is of type 9 or 10). Points right of the flow panel's right edge are left
// out; a level below the foot of the level axis lies on the panel's bottom edge. A flow is drawn as
// it is, a negative one (a back-flow) below the flow panel's zero (ZeroFlowY), on which the flows
// start and close; the hyetograph closes on its time-axis edge; the levels end at their last point,
// the river level at the last step of its series (RiverLevelSteps) where that comes before the
// case's. The drawn paths are kept in `traces` when given.
void PlotHydrographCurves(PagePrinter& pp, const HydrographPanels& g, int view, CurveTraces* traces = nullptr);

// A rectangle of a graph (mm).
struct GraphBox {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Whether a drawn path runs through the box or along its edge.
bool TracesCross(const CurveTraces& traces, const GraphBox& box);

// The legend of the curves of a lateral-overflow pond's flow panel `flow`, curves kCurveOutflow up
// to `last` (the channel flows before and after regulation, the overflow, the outlet discharge), drawn
// after the curves: a sample of each curve's pen and its name a row, in a white box with a thin
// frame that hides the curves under it. The box stands at the panel's top, 40 mm right of its left
// edge or, where curves pass there, at the first place further right (1 mm steps, the box's right
// edge not past `rightLimit`) that no path in `traces` crosses; the legend's box is returned.
GraphBox DrawLateralCurveLegend(PagePrinter& pp, const GraphPanel& flow, int last, const CurveTraces& traces,
                                float rightLimit);

// The second title line of a graph of a network: "2段目③(file name)".
std::string StageTitle(const Model& m, int st, int p);

// The text of facility j of the outlet sheet of case c (read from the routing slot that holds it) in
// the outlet legend of the hydrograph graphs: "Case(c)" first when `withCase`, then "(j段)" and the
// kind's description (the trapezoidal weir only when the page shows one case, `oneCase`); no
// facility part for the kinds without a description.
std::string OutletLegendText(const Model& m, int st, int p, int j, int c, bool withCase, bool oneCase);

// One line of the outlet legend over the hydrograph graphs.
struct OutletLegendLine {
    std::string tank{};      // a two-tank pond's "流入槽:" or "調節池:", before the first line of each tank
    std::string text{};      // the facility, as OutletLegendText gives it
    int c = 1;               // the case whose verdict follows the line
    bool withCase = false;   // the text begins with "Case(c)"
    bool verdict = false;    // the case's verdict "(OK)" or "(NO)" follows the text
};

// Whether case c of pond (st, p) exceeds its allowed outflow or level: its verdict reads "(NO)".
bool OutletLegendOver(const Model& m, int st, int p, int c);

// The outlet legend of pond (st, p) on a page of `cases` cases, line by line. Every printed
// (OrificeCaseMode) and selected case lists its facilities in the outlet sheet's order when the page
// shows one case, else the sheet's first facility, "Case(c)" first under OrificeCaseMode 1; the
// verdict follows every facility but a two-tank weir (kind 13). A two-tank pond lists the facilities of both tanks, of the first such
// case (its two tanks are routed for one case): the inflow tank's (its outlets downstream and the
// overflow weir "越流堰" into the regulating pond), then the regulating pond's (the flap gate or
// pump back into the tank and its other outlets; the weir from the tank is not named twice), each
// tank's first line led by the tank's name; a facility without a description has no line there.
std::vector<OutletLegendLine> OutletLegendLines(const Model& m, int st, int p, int cases);

// "label=" for a single case or "label(c)=".
std::string CaseLabel(const std::string& label, int c, bool single);

}  // namespace kelvo::report
