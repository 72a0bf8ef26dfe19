// The memory a calculation's step series take (see stepbudget.h).
#include "core/model/stepbudget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

// Held as double, so products of steps, columns and bytes are formed in floating point and cannot
// wrap as integers would.
constexpr double kDouble = sizeof(double);
constexpr double kText = sizeof(std::string);
// RainSeries, RiverRainSeries, InflowFlows, PondInfilSeries, PondInflowSeries, UpstreamLagged,
// UpstreamOutflow, HydroFlows, TankOverflowSeries, TankReturnSeries, the three PondSummarySeries
// columns and the stage's UpstreamInflowSum.
constexpr double kPondSeries = 14;
constexpr double kTriangularSeries = 2;  // RainArranged, RiverRainArranged
constexpr double kRiverSeries = 4;       // RiverFlow, RiverLevelAtStep, RiverStepRain, RiverStepMeanIntensity
constexpr double kRecordedTexts = 3;     // StepDateTime, RecRainDates, RecRainTimes
constexpr double kRecordedValues = 1;    // RecRainValues
constexpr double kRoutingColumns = 4;    // ResLevel, ResStorage, ResArea, ResInflow
constexpr double kResultColumnsBeyond = 5;  // result table columns n+1..n+5
// Upper clamps for the stored case and facility counts, so an out-of-range count cannot inflate
// the estimate.
constexpr int kMaxCaseDim = 5;
constexpr int kMaxFacilityCount = 10;
// The cut-off lasts 5 x CalcCutoffCode times the rain duration, taken as at least 24 h.
constexpr float kCutoffMultiple = 5.0f, kMinCutoffRainHours = 24.0f;

}  // namespace

// With DeltaT 10, a 6-hour rain and CalcCutoffCode 1, the duration is raised to 24 h, the span is
// 5 x 24 x 60 / 10 = 720 and the result is 721.
int32_t CutoffStepCount(const Model& m, int st, int p)
{
    // The negated comparison also rejects a NaN pitch, and the bounds test has to precede the
    // indexed read of RainHours below.
    if (!(m.DeltaT > 0.0f) || !m.RainHours.inBounds({st, p})) return 0;
    const float rainHours = m.RainHours(st, p);
    const float t = rainHours >= kMinCutoffRainHours ? rainHours : kMinCutoffRainHours;
    const float multiple = kCutoffMultiple * static_cast<float>(m.CalcCutoffCode);
    const float span = multiple * t * units::kMinutesPerHourF / m.DeltaT;
    const double steps = Int(static_cast<double>(span)) + 1.0;
    // Checked before the cast, because converting a double outside the int32_t range is undefined
    // behaviour.
    if (!std::isfinite(steps) || steps < 0 || steps > static_cast<double>(std::numeric_limits<int32_t>::max())) return 0;
    return static_cast<int32_t>(steps);
}

// The optional series add up independently: triangular runoff with a recorded rainfall gives 14 +
// 2 + 1 = 17 doubles and 3 texts a step.
double PondStepBytes(const Model& m, int st, int p)
{
    double doubles = kPondSeries;
    double texts = 0;
    if (m.RunoffMethod == kRunoffTriangular) doubles += kTriangularSeries;
    if (m.RiverConditions == kRiverConditionsOn && m.RiverLevelInfluence.get(st, p) == kYesCode) doubles += kRiverSeries;
    if (m.HyetoShape.get(st, p) == kHyetoShapeRecorded) {
        doubles += kRecordedValues;
        texts += kRecordedTexts;
    }
    return doubles * kDouble + texts * kText;
}

// A two-tank pond with 3 facilities and 4 tank outlets takes (4 + 4 + 5) x 3 x 8 = 312 bytes a
// step.
double RoutingStepBytes(const Model& m, int st, int p)
{
    const bool twoTank = m.PondKind.get(st, p) == kPondKindTwoTank;
    const int sections = std::clamp<int>(m.SectionCaseCount.get(st, p), 0, kMaxCaseDim);
    // A section count of 0 still occupies one case, hence the lower limit of 1.
    const int cases = twoTank ? kTwoTankResultCases : std::max(1, sections);
    int facilities = std::clamp<int>(m.OutletFacilityCount.get(st, p), 0, kMaxFacilityCount);
    // Both tanks share one result table, so the larger count sets its columns.
    if (twoTank) facilities = std::max(facilities, std::clamp<int>(m.TankOutletCount.get(st, p, 1), 0, kMaxFacilityCount));
    return (kRoutingColumns + facilities + kResultColumnsBeyond) * cases * kDouble;
}

double StoredStepBytes(const Model& m)
{
    double series = 0, routing = 0;
    for (int st = 1; st <= std::min(m.stageBound(), kMaxStages); ++st) {
        for (int p = 1; p <= std::clamp<int>(m.PondsPerStage(st), 0, kMaxPondsPerStage); ++p) {
            // A negative stored count is taken as 0 and one above kMaxPondSteps as that limit.
            const double steps = std::clamp<double>(m.PondStepCount.get(st, p), 0, kMaxPondSteps);
            series += steps * PondStepBytes(m, st, p);
            // The maximum is taken of the product, since the pond with the most steps need not
            // have the widest routing tables.
            routing = std::max(routing, steps * RoutingStepBytes(m, st, p));
        }
    }
    return series + routing;
}

}  // namespace kelvo
