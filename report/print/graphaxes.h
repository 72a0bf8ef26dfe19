// The scale of one graph axis (the value of a division and the number of divisions that fit the
// data into the drawn axis) and the default axis limits of the current pond's result graphs.
#pragma once

#include "core/model/model.h"

namespace kelvo::report {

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

}  // namespace kelvo::report
