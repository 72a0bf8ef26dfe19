// The scale of one graph axis (the value of a division and the number of divisions that fit the
// data into the drawn axis), the ticks and labels drawn along an axis line of a report graph, and
// the default axis limits of the current pond's result graphs.
#pragma once

#include <string>
#include <string_view>

#include "core/model/model.h"

namespace kelvo::report {

class PagePrinter;

// Axis lengths (mm) of the result graphs of the current pond.
inline constexpr float kTimeAxisPortraitMm = 150;
inline constexpr float kTimeAxisLandscapeMm = 235;
inline constexpr float kRainAxisMm = 30;
inline constexpr float kLevelAxisMm = 30;
inline constexpr float kFlowAxisPortraitMm = 60;
inline constexpr float kFlowAxisLandscapeMm = 50;

// The scale GraphScaleStep chooses for one axis.
struct AxisScale {
    float tickValue = 0;       // value T of one division
    float roundedUnits = 0;    // divisions / 10
    float divisions = 0;       // divisions n (at least 1 for a span >= 0)
    float divisionLength = 0;  // drawn length of one division (mm)
    float length = 0;          // drawn length of the axis (mm), n x divisionLength
};

// The scale of an axis showing a data span `range` (>= 0; on a level axis the top less AxisStart)
// over `lengthMm` millimetres: T = 1 / (10 S) with the step factor S chosen from the magnitude of
// the span, and n = Int(R / T + 1.5) divisions, so the axis reaches at least half a division above
// the data. The axis top is n x T (plus AxisStart on a level axis).
AxisScale ScaleAxis(double range, float lengthMm);

// Scales one axis of the model: reads AxisDataRange, writes AxisTickValue, AxisRoundedUnits,
// AxisDivisions, ScaleDivisionLength and AxisLength. `lengthMm`: the drawn length of the axis.
void GraphScaleStep(Model& m, float lengthMm);

// The scale of a flow axis (AxisKind `kind`) `lengthMm` long for flows from `least` (m3/s, 0 or
// below: a lateral pond's back-flow over its weir is a negative overflow) up to `peak` (m3/s),
// left in the model as GraphScaleStep leaves it, AxisDivisions counting the divisions over the
// whole length. Without negative flows it is GraphScaleStep's scale of `peak`; with them the scale
// of the span from `least` to `peak`, of which the returned number of divisions lies below 0 (as
// many as the least flow reaches into), the others, as many as reach the peak at least, above it.
int ScaleFlowAxis(Model& m, float kind, double peak, double least, float lengthMm);

// The largest tick index k of an axis (ticks k = 0..kMaxAxisTicks).
inline constexpr int kMaxAxisTicks = 10000;

// Ticks and labels of a vertical axis on the line x = axisX (mm): one tick per division from startY
// to endY inclusive in steps of stepY (callers pass the panel's bottom, bottom - divisions x
// ScaleDivisionLength and -ScaleDivisionLength, so the axis grows upwards). Every tenth tick is 2 mm
// long, the others 1 mm. The long ticks are labelled k x AxisTickValue (plus AxisStart on the two
// level axes, AxisKind 2 and 4), blank-padded to its mask ("##0.000" for a division below 0.01,
// "##0.00" below 0.1, else "###0.0"), 3 mm high (the graphs' value labels' height), centred on the
// tick and ending 0.5 mm left of the long tick's end; where long ticks stand closer than a label's
// height and 0.5 mm, only every 2nd, 5th, 10th ... of them is labelled, so that no two labels touch.
// side "L" draws the ticks outside the line on the left, "LR" across it and leaves the label of
// the value 0 out; any other side draws the labels only. The ticks are solid black in the width of
// graph pen 7. A step of 0 or one pointing away from endY draws the first tick alone; at most
// kMaxAxisTicks + 1 ticks are drawn. With `firstTick` below 0 the axis reaches that many divisions
// back past startY (the flow axes under a back-flow's negative flows, startY their zero): those
// ticks count k = firstTick..-1, labelled likewise (k x AxisTickValue, negative) where k is a
// multiple of the labelled step, and the foot (k = firstTick) with a long tick and its label where
// it stands a label's height and spacing below the labelled tick next above it.
void DrawVerticalAxis(PagePrinter& pp, std::string_view side, float startY, float endY, float stepY, float axisX,
                      int firstTick = 0);

// Ticks and labels of a horizontal axis on the line y = axisY (mm): one tick per division from
// startX to endX inclusive in steps of stepX (callers pass the frame's left edge, left + AxisLength
// and ScaleDivisionLength). Every fifth tick is 2 mm long, the others 1 mm. The long ticks are
// labelled k x AxisTickValue, 3 mm high, unpadded ("##0.000" for a division below 0.01, "##0.00"
// below 0.1, "###0.0" below 1, else "###0"), written downwards 1 mm right of the tick when
// verticalLabels is 1, else across, centred on the tick; where long ticks stand closer than a
// label's extent along the axis and a gap (the widest label's width and 1 mm, or a downward label's
// height and 0.5 mm), only every 2nd, 5th, 10th ... of them is labelled. side "D" puts ticks and labels below
// the line (labels' base 5 mm down), "U" above (5 mm up when downwards, 2.5 mm when across), "UD"
// ticks across the line, labels' base 4.5 mm down and the label of the value 0 left out; any other
// side draws the labels only, on the line. Leaves PrintTextAngleMode 0. A step of 0 or one pointing
// away from endX draws the first tick alone; at most kMaxAxisTicks + 1 ticks are drawn.
void DrawHorizontalAxis(PagePrinter& pp, std::string_view side, float axisY, float startX, float endX, float stepX,
                        int verticalLabels);

// The bytes of the widest label DrawHorizontalAxis writes for the same axis and the current
// AxisTickValue (that of the last labelled tick: the labels grow along the axis).
int HorizontalAxisLabelBytes(const Model& m, float startX, float endX, float stepX);

// The caption or unit of a vertical value axis (a unit text: "m3" printed with its exponent
// raised), written across over the axis's top end at axisTopY: from x = left (the printable area's
// left edge or a caption column's), as high as the axes' labels, its foot 2.2 mm above the top end,
// which keeps it clear of the top label (centred on its tick) and of the labels of a time axis or
// of a panel 5 mm or more above.
void DrawAxisUnit(PagePrinter& pp, float left, float axisTopY, const std::string& text);

// How far the foot of DrawAxisUnit's text stands above the axis's top end (mm).
inline constexpr float kAxisUnitAboveMm = 2.2f;

// The five default axis limits of the current pond's result graphs.
struct GraphAxisLimits {
    float hourMax = 0;   // time axis (h)
    float rainMax = 0;   // rainfall axis (mm)
    float levelMax = 0;  // level axis top (m)
    float levelMin = 0;  // level axis foot (m), a whole number
    float flowMax = 0;   // discharge axis (m3/s)
};

// Syokichi: the axis limits the graph pages would choose for the current pond (CurStage,
// CurPond) from its calculation results: the emptying time, the peak step rainfall (PeakRain), the
// level range from the pond bottom to the spillway crest (or the top of the level table for a
// lateral-overflow pond), raised to the printed cases' highest levels and widened to the river
// levels when the river influences the pond, and the peak inflow. A rainfall or inflow not above 0
// scales as a span of 1. Leaves the axis lengths in PrintPosX (time), PrintPosY (rainfall),
// GraphHeightAMm (level) and GraphHeightBMm (discharge), GraphHours, AxisStart and the scale of
// the last axis (discharge) in the model; changes nothing else.
GraphAxisLimits Syokichi(Model& m);

// Syokichi of the current pond over its own stored results, as its graph pages draw them: a
// calculation leaves the run-wide values (the peak step rainfall PeakRain, the result step) of the
// pond calculated last, so the pond's result file is read first, into a copy of `m`; `m` keeps its
// values and its tables. Without a result file, with one the reader refuses, or with tables no
// calculated pond has (the report then says why when it is drawn), the model's own values stand.
GraphAxisLimits PondAxisLimits(const Model& m);

}  // namespace kelvo::report
