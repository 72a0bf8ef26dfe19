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
};

// The panels of the rainfall, level and flow graph as its page leaves them for the curves. The
// inflow-outflow graph has only the flow panel.
struct HydrographPanels {
    GraphPanel rain, level, flow;
    int axisStart = 0;  // level at the foot of the level axis (m)
};

// A curve in one graph pen drawn as open paths: lineTo draws on from the pen's place, moveTo lifts
// the pen (a path is drawn as soon as the pen is lifted, and at the end).
class CurvePath {
public:
    CurvePath(PagePrinter& pp, int pen);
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
    std::pair<float, float> at_{};
    std::vector<std::pair<float, float>> points_;
};

// Whether pond (st, p) is drawn as a lateral-overflow pond: PondType 11 or 12 in the second product mode.
bool IsLateralGraphPond(const Model& m, int st, int p);

// The value of curve `curve` (kCurve...) of pond (st, p) at point k of case c, as the graphs draw it.
double CurveValue(const Model& m, int st, int p, int curve, int k, int c);

// PlotHydrographCurves: curves first .. PrintLoopLimit of the current pond (curve 0 only when the
// river level influences the pond) for every drawn case, in the panels `g` (view 0 the report page,
// 1 the compact view, where the hyetograph has no height and is left out). A case is drawn when it
// is printed (every case under OrificeCaseMode 1, the hydrograph case under 2, the only case) and
// selected (or the pond is of type 9 or 10). Points right of the flow panel's right edge are left
// out; a level below the foot of the level axis lies on the panel's bottom edge.
void PlotHydrographCurves(PagePrinter& pp, const HydrographPanels& g, int view);

// The second title line of a graph of a network: "2段目③(file name)".
std::string StageTitle(const Model& m, int st, int p);

// The text of facility j of case c in the outlet legend of the hydrograph graphs: "Case(c)" first
// when `withCase`, then "(j段)" and the kind's description (the trapezoidal weir only when the page
// shows one case, `oneCase`); no facility part for the kinds without a description.
std::string OutletLegendText(const Model& m, int st, int p, int j, int c, bool withCase, bool oneCase);

// "label=" for a single case or "label(c)=".
std::string CaseLabel(const std::string& label, int c, bool single);

}  // namespace kelvo::report
