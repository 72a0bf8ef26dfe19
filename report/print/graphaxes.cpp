// The scale of one graph axis and the default axis limits of the current pond's result graphs.
#include "report/print/graphaxes.h"

#include <algorithm>

#include "core/model/identitytables.h"
#include "core/vb/vbmath.h"

namespace kelvo::report {

namespace {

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

bool IsLateralPond(const Model& m, int st, int p)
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
    const double n = Int((static_cast<double>(a.tickValue) + range) * static_cast<double>(s) * 10.0 + 0.5);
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

GraphAxisLimits Syokichi(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    const bool lateral = IsLateralPond(m, st, p);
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
            const double steps = RoundHalfEven(static_cast<double>(emptyMin / m.RoutingResultStep));
            for (int i = 1; i <= steps; ++i) riverHigh = std::max(riverHigh, m.RiverLevelAtStep.valueOr(0.0, st, p, i));
        }
    }

    // level range: pond bottom to the spillway crest (lateral: the top of the level table), raised
    // to the highest level of each printed, selected case
    double low = m.HvPitchH(st, p, 1);
    double high = lateral ? m.HvPitchH(st, p, m.LevelTableRowCount(st, p))
                          : m.OutletEntryLevel(st, p, m.OutletFacilityCount(st, p) + 1);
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

}  // namespace kelvo::report
