// The rainfall conditions of a pond's calculation conditions, "(2)降雨条件" (its full form and the
// short form of a pond without a basin), and the given inflow table "(1)調節前流量" of a
// lateral-overflow pond whose channel inflow is a flow series.
#pragma once

#include <string>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;
struct PageProcedures;

// Prints "(2)降雨条件" of the current pond (CurStage, CurPond) from the current line: ① waveform,
// ② duration, ③ intensity formulas with their ranges, return period and probable rainfalls, ④ the
// inflow formula; for the final pond of a network whose ponds have other rainfalls (RainDiffersFlag
// 1), ①..③ list the ponds. A pond without a basin in such a network gets the short form, one line
// saying that it only receives the upstream inflow. Ends with the river basin's rainfall page of
// `pages` when a river level is computed from the river's own rainfall (RiverRainOwnUsed 1).
// Restores CurStage and CurPond; leaves the last formula's coefficients in FormulaAEdit ..
// FormulaMEdit.
void PrintRainfallConditions(PagePrinter& pp, const PageProcedures& pages);

// Prints "(1)調節前流量": the flood name, the time pitch ArrivalTime and the given inflow series
// (PondInflowSeries, InflowCount values) of the current pond as blocks of a table of step, time
// (min) and flow, side by side as the width allows and over the pages; PrintLineNo ends below the
// tallest block.
void PrintGivenInflowTable(PagePrinter& pp);

// The shortest text of a number ("3", "0.75"): an integer without a decimal point.
std::string ShortestNumber(double v);

// The coefficients of one rainfall-intensity formula as the rainfall blocks print them.
struct IntensityCoefficients {
    double a = 0, b = 0;
    float n = 0, m = 0;
};

// One formula line on the current text line: `lead`, then `aText` over the denominator of the
// project's FormulaForm (ti^^n/m ± b, (ti ± b)^^n/m, or the root form), then "(確率年 1/N)" of
// `returnPeriod` after it.
void PrintIntensityFormulaLine(PagePrinter& pp, const std::string& lead, const std::string& aText,
                               const IntensityCoefficients& c, int16_t returnPeriod);

// The probable 24-hour rainfall R24 (mm) of intensity formula 1 of the current pond: the formula at
// 24 hours in its own time unit (1440 / TiUnitFactor) × 24, Int(r × 24 + 0.5); 0 when the formula
// cannot be evaluated there.
double ProbableRain24(const Model& m);

}  // namespace kelvo::report
