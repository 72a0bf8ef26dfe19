// The graph panel of the simulation picture: the design rainfall of the graph pond as a stepped
// hyetograph hanging from a time axis along the bottom of the picture, with its two axis scales
// and the place of the time cursor, and, where the river level acts on a pond, that pond's level
// and the river level rising from the panel's bottom. Standard library only; it draws on a DrawSurface in twips of
// the picture (x right, y down) and is drawn with the static picture, never per frame.
#pragma once

#include <string>

#include "anim/animdata.h"
#include "report/canvas/drawsurface.h"

namespace kelvo {
struct Model;
}

namespace kelvo::anim {

// Modes of graphkozi: compute the scales only (when the window is activated), or compute and draw.
inline constexpr int kGraphScalesOnly = 1;
inline constexpr int kGraphDraw = 2;

// The panel's fixed places (twips): the x of the axes' origin, the time axis below the panel's
// top, and the cursor's reach above and below the rainfall axis.
inline constexpr double kGraphOriginX = 500;
inline constexpr double kGraphAxisBelowTop = 200;
inline constexpr double kCursorBelowAxisEnd = 200;

// Ticks a tick loop draws at most (the loop also ends there when its rounded step is 0).
inline constexpr int kGraphMaxTickIndex = 10000;

// The side marker of YOKO that puts the time ticks and their labels above the axis.
inline constexpr char kTimeTicksAbove = 'U';

// The working values of the panel (the shared graph variables of the picture). The axis values
// follow the old single-precision variables where the arithmetic depends on it.
struct AnimGraphState {
    // Inputs of the axis scale.
    double axisDataRange = 0;       // AxisDataRange: the range to fit (mm of rainfall, or hours)
    float axisDivisionsGiven = 0;   // AxisDivisionsGiven: 0 fit PrintPosX, 1..5 fit PrintPosY
    // Results of the axis scale.
    float axisStepFactor = 0;       // AxisStepFactor: kept between scalings (a range >= 10000 keeps it)
    float axisTickValue = 0;        // AxisTickValue: value of one division
    float axisRoundedUnits = 0;     // AxisRoundedUnits: rounded range in step-factor units
    float axisDivisions = 0;        // AxisDivisions: number of divisions
    double panelDivisionLength = 0; // PanelDivisionLength: drawn length of one division (to 0.001 twip)
    float axisLength = 0;           // AxisLength: drawn length of the axis
    // Kept from the rainfall axis for the curve.
    float axisDivisionLength = 0;   // AxisDivisionLength: one division of the rainfall axis
    float rainTickValue = 0;        // PlotStepWidth(2): rainfall of one division of that axis
    // The time axis.
    double panelHours = 0;          // PanelHours: time span of the panel (h, to 0.1 h)
    float hoursPerDivision = 0;     // HoursPerDivision
    float graphStepWidth = 0;       // GraphStepWidth: drawn width of one rainfall value (kept when RainPitch is 0)
    double graphY0 = 0;             // GraphY0: y of the time axis
    // The time cursor (Line1) as the panel leaves it: at the time origin, visible.
    bool cursorVisible = false;
    double cursorX = 0, cursorTop = 0, cursorBottom = 0;
};

// The label masks of the two axes for a division value (compared with the single-precision
// 0.001, 0.01 and 0.1): rainfall "##0.00" for 0.001, else "###0.0"; time "0.000" for 0.001,
// "#0.00" for 0.01 and 0.1, else "###0".
std::string RainAxisMask(float tickValue);
std::string TimeAxisMask(float tickValue);

// The axis scale: fits g.axisDataRange into printPosX (g.axisDivisionsGiven 0) or printPosY (1..5)
// twips with 1/10^k divisions, as a rule the smallest whole number of divisions exceeding the
// range (24 -> 25, 10 -> 11; single-precision factors make 150 -> 15 and 0.5 -> 50). Sets the step
// factor, the division value, the rounded units, the division count and length and the axis
// length; for another AxisDivisionsGiven the count and division length stay as they were.
void grjoken(AnimGraphState& g, double printPosX, double printPosY);

// The panel's scales and, in mode kGraphDraw, the panel itself on `s` (captions "T(hr)" and "R(mm)",
// the two axes, TATE, YOKO, the rainfall curve and DrawLevelCurves) and the cursor at the time
// origin. The rainfall labels end clear of the ticks, "R(mm)" stands under the rainfall axis's end
// right of it and "T(hr)" inside the picture's right edge, so the whole panel lies inside the
// picture and inside a video frame cut from it. The time axis spans PrintPosX, less the room of the
// level curves' legend where DrawLevelCurves draws them (in both modes alike, so the cursor stands
// where the drawn panel puts its time). `frameCount` is the number of steps spread along the time
// axis and `rainPeak` the largest rainfall value (mm, scaled as 1 when not positive). Sets
// layout.graphX0 (500). `s` may be null in kGraphScalesOnly.
// The rainfall is read from the model: RainSeries and RainPitch of the graph pond
// (d.graphStage, d.graphPond), values 1..d.rainSteps.
void graphkozi(const Model& m, const AnimData& d, AnimLayout& layout, AnimGraphState& g, int frameCount,
               double rainPeak, int mode, report::DrawSurface* s);

// Ticks and labels of the rainfall axis: downwards from the time axis, a label every 10th tick.
void TATE(const Model& m, const AnimLayout& layout, const AnimGraphState& g, report::DrawSurface& s);
// Ticks and labels of the time axis: a label every 5th tick; side kTimeTicksAbove puts ticks and
// labels above the axis, any other side below it.
void YOKO(const Model& m, const AnimLayout& layout, const AnimGraphState& g, char side,
          report::DrawSurface& s);
// The rainfall curve: an unfilled stepped outline hanging from the time axis, one flat segment
// of GraphStepWidth per value, in the colour pen of the first series (light blue).
void Graphyoji(const Model& m, const AnimData& d, const AnimLayout& layout, const AnimGraphState& g,
               report::DrawSurface& s);

// The names of the two level curves in the panel's legend, as the design report's graphs name them.
inline constexpr const char* kPondLevelLegend = "(池水位)H";
inline constexpr const char* kRiverLevelLegend = "(河川水位)Hr";
// The palette colours of the pond's level (dark cyan) and of the river level (light blue, dashed),
// those of the design report's graphs.
inline constexpr int kPondLevelColour = 3;
inline constexpr int kRiverLevelColour = 9;

// Where the river conditions act on a pond (d.levelStage, d.levelPond), the panel shows its level
// and the river level beside the rainfall: both rising from the panel's bottom on a level axis at
// the right end of the time axis ("H(m)"; labels at its foot, a whole metre, and at its top end,
// and between them every 10th tick, or every 20th, 50th, 100th ... where a short panel would set
// them closer than a text's height of room), each point at its step's time on the time axis, and
// a legend naming both in a white box under the time axis, beyond its end: graphkozi fits the time
// axis short of the level axis by the legend's room, so that the time cursor and the curves, which
// never pass the last time, never run under the legend. Drawn by graphkozi after the rainfall.
void DrawLevelCurves(const AnimData& d, const AnimLayout& layout, const AnimGraphState& g, report::DrawSurface& s);

// The x (twips) of `hours` after the start on the panel's time axis, as graphkozi scaled it
// (layout.graphX0 at the start; the start itself before the panel is scaled). The one mapping of
// time to x of the panel: its time ticks, the level curves' points and the time cursor.
double TimeAxisX(const AnimLayout& layout, double hours);
// The time (h) of step `step` on that axis: step 1 at the start, d.deltaT minutes a step.
double StepHours(const AnimData& d, int step);

// The time cursor as a line of `colour` from (x, top) to (x, bottom): the window draws it over
// the picture (and a video frame draws its copy in red).
void DrawTimeCursor(report::DrawSurface& s, double x, double top, double bottom, report::Rgb colour);

}  // namespace kelvo::anim
