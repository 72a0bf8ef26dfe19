// The graph values shared by the graph pages and the print windows: the scale of the axis being
// scaled (one axis at a time), the sizes of the graph panels, and the paths of the graph-data export.
#pragma once

#include <cstdint>
#include <string>

namespace kelvo {

// AxisKind: the axis being scaled.
inline constexpr float kAxisHorizontal = 0;  // time, volume or area
inline constexpr float kAxisRain = 1;        // rainfall of the rainfall/level/flow graph
inline constexpr float kAxisLevel = 2;       // water level of the rainfall/level/flow graph
inline constexpr float kAxisFlow = 3;        // flow of the rainfall/level/flow graph
inline constexpr float kAxisHvLevel = 4;     // water level of the level-volume graph
inline constexpr float kAxisInOutFlow = 5;   // flow of the inflow/outflow graph

struct GraphValues {
    // --- the axis being scaled: inputs and outputs of GraphScaleStep (report/print/graphaxes.h)
    double AxisDataRange = 0;       // span of the data on the axis: the largest value, less AxisStart on a level axis
    float AxisKind = 0;             // kAxis...; also called AxisDivisionsGiven (the axis selector)
    int16_t AxisStart = 0;          // foot of a water-level axis: the integer part of the lowest level drawn
    float AxisTickValue = 0;        // value of one division
    float AxisRoundedUnits = 0;     // divisions / 10
    float AxisDivisions = 0;        // divisions on the axis
    float ScaleDivisionLength = 0;  // drawn length of one division (mm)
    float AxisLength = 0;           // drawn length of the axis (mm)
    // --- graph sizes
    float GraphHours = 0;           // hours shown on the time axis of the current pond
    float GraphHeightAMm = 0;       // height of the level panel (mm)
    float GraphHeightBMm = 0;       // height of the flow panel (mm)
    // --- the graph-data export (kept for the run, also after another project is opened)
    std::string HvGraphCsvPath;     // last level-area-volume CSV written ("" none yet)
    std::string FloodGraphCsvPath;  // last flood-routing CSV written ("" none yet)
    int16_t GraphDataSaved = 0;     // 1 while the export dialog is open and after a save; the writer writes only then
};

}  // namespace kelvo
