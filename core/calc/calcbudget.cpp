// The counts a calculation derives from a pond's values and the memory budget of a run (see
// calcbudget.h).
#include "core/calc/calcbudget.h"

#include "core/calc/pondcheck.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/calc/pondrun.h"
#include "core/calc/recordedrain.h"
#include "core/routing/directrouting.h"
#include "core/routing/dispatch.h"
#include "core/routing/lateralreach.h"
#include "core/routing/lateralsetup.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

constexpr double kHalfUp = 0.5;             // Int(x + 0.5)
constexpr double kHalfUp5001 = 0.5001;      // Int(x + 0.5001)
constexpr float kRecordedTailSteps = 2.0f;  // steps a recorded rainfall's span is lengthened by
constexpr double kRecordedValuesRound = 1.5;  // Int(span / pitch + 1.5): the values from the start to the end
constexpr double kHqHeadroom = 0.5;         // m above the top level that the level-discharge table covers
constexpr double kHqRowRound = 1.5;         // the first row plus rounding
constexpr double kBytesPerMB = 1024.0 * 1024.0;
constexpr double kLargestShownWhole = 1.0e15;  // larger counts are shown in exponent form
constexpr int kHydrographStage = 2;
constexpr double kLateralDoubleSeries = 3;     // ChanInflowSeries, ChanDownFlowSeries, OverflowSeries
constexpr double kLateralSingleSeries = 2;     // ChanDownLevelSeries, PondLevelSeries (ChanLevelSeries per section)

int StagesOf(const Model& m) { return std::clamp(m.stageBound(), 0, kMaxStages); }
int PondsOf(const Model& m, int st) { return std::clamp<int>(m.PondsPerStage(st), 0, kMaxPondsPerStage); }

// The ponds MainCalc calculates: calculated hydrographs, or hand-given ones in a one-stage network
// or in stage 2; each with a data file.
bool Calculated(const Model& m, int st, int p)
{
    if (m.PondFilePath(st, p).empty()) return false;
    return m.AutoHydroCalc == kHydroCalculated ||
           (m.AutoHydroCalc == kHydroByHand && (CInt(m.StageCount) == 1 || st == kHydrographStage));
}

bool AnyTwoTank(const Model& m)
{
    for (int s = 1; s <= StagesOf(m); ++s)
        for (int p = 1; p <= PondsOf(m, s); ++p)
            if (m.PondKind.get(s, p) == kPondKindTwoTank) return true;
    return false;
}

// The step of a run: the chain fixes it at 0.1 min for a network with a two-tank pond.
float RunStep(const Model& m) { return AnyTwoTank(m) ? kTwoTankDeltaT : m.DeltaT; }

// A count kept within 0..kMaxPondSteps, as a series is sized (an undefined one counts as 0).
double Capped(double x) { return x > 0 ? std::min<double>(x, kMaxPondSteps) : 0; }

// The steps of the rainfall and its response, RoundEven((RainHours × 60 + ArrivalTime) / dt + 1),
// in single precision as the chain forms it (a float holds any value without wrapping: a value
// beyond its range is infinite).
double RainResponseSteps(const Model& m, int st, int p, float dt)
{
    return RoundHalfEven(
        static_cast<double>((m.RainHours.get(st, p) * units::kMinutesPerHourF + m.ArrivalTime.get(st, p)) / dt + 1.0f));
}

// Int((ArrivalTime + RainPitch) / dt + 0.5001): the steps after the rainfall's response.
double ArrivalSteps(const Model& m, int st, int p, float dt)
{
    return Int(static_cast<double>((m.ArrivalTime.get(st, p) + m.RainPitch.get(st, p)) / dt) + kHalfUp5001);
}

// The recorded rainfall's steps: its span at the input pitch plus two, and its rows at the step.
void RecordedSteps(const Model& m, int st, int p, float dt, double& spanSteps, double& rowSteps)
{
    const float pitch = m.JisekiPitch.get(st, p);
    const float count = m.RecRainEntryCount.get(st, p);
    spanSteps = pitch != 0 ? Int(static_cast<double>(RecordedRainMinutesOf(m, st, p) / pitch + kRecordedTailSteps)) : 0;
    const float perStep = pitch / dt;
    const float rows = m.MieRainPattern == kMiePatternUsed && pitch < dt ? count * pitch / dt + 1.0f
                                                                         : count * pitch / dt + perStep - 1.0f;
    rowSteps = RoundHalfEven(static_cast<double>(rows));
}

bool Recorded(const Model& m, int st, int p) { return m.HyetoShape.get(st, p) == kHyetoShapeRecorded; }

// Collects the first count beyond its limit.
struct Excess {
    CountExcess e;
    void check(const std::string& name, double value, double limit, const std::string& hint)
    {
        if (e.over || value <= limit) return;  // a count that is not a number is over too
        e = CountExcess{true, name, value, limit, hint};
    }
    void steps(const std::string& name, double value) { check(name, value, kMaxPondSteps, kHintSteps); }
};

void RiverCounts(const Model& m, int st, int p, float dt, Excess& x)
{
    const bool computed = m.RiverConditions == kRiverConditionsOn && m.RiverLevelInfluence.get(st, p) == kYesCode &&
                          m.RiverLevelMethod.get(st, p) == kRiverLevelComputed;
    if (!computed) return;
    const bool sameRain = m.RiverRainSame.get(st, p) == kRiverRainSameAsPond;
    const bool recorded = m.RiverHyetoShape.get(st, p) == kHyetoShapeRecorded || (Recorded(m, st, p) && sameRain);
    if (recorded) {
        x.steps(kCountRiverSteps, RoundHalfEven(static_cast<double>(m.RiverRecRainCount.get(st, p) *
                                                                    m.RiverJisekiPitch.get(st, p) / dt)));
        x.steps(kCountRiverSteps, RoundHalfEven(static_cast<double>(m.RiverRainPitch.get(st, p) / dt)));
        return;
    }
    const float hours = sameRain ? m.RainHours.get(st, p) : m.RiverRainHours.get(st, p);
    const float arrival = m.RiverArrivalTime.get(st, p);
    const float pitch = arrival != 0 ? arrival : dt;
    x.steps(kCountRiverSteps, Int(static_cast<double>(units::kMinutesPerHourF / pitch * hours) + kHalfUp));
    x.steps(kCountRiverSteps, RoundHalfEven(static_cast<double>((hours * units::kMinutesPerHourF + arrival) / dt + 1.0f)));
    x.steps(kCountRiverSteps, Int(static_cast<double>((arrival + pitch) / dt) + kHalfUp));
}

// Two stages whose first stage is given as hydrographs: each hydrograph's length and link lag.
void HydrographCounts(const Model& m, int st, float dt, Excess& x)
{
    if (CInt(m.StageCount) != kHydrographStage || m.AutoHydroCalc != kHydroByHand || st != kHydrographStage) return;
    for (int k = 1; k <= PondsOf(m, 1); ++k) {
        x.steps(kCountHydroSteps, m.HydroCount.get(1, k));
        x.steps(kCountHydroSteps, Int(static_cast<double>(m.PondLinkTime(1, k) / dt)));
    }
}

// With the table routing: (top used level + 0.5 − first used level) / level pitch + 1.5 rows.
void HqRowCounts(const Model& m, int st, int p, Excess& x)
{
    if (!RoutedThroughTable(m, st, p)) return;
    if (m.SectionCaseCount.get(st, p) == 0 && !IsLateralPond(m, st, p)) return;
    const int code = m.HqPitchCode == kCodeUnset ? kHqPitchTenth : m.HqPitchCode;
    const double pitch = code >= 1 && code <= static_cast<int>(kHqPitches.size())
                             ? kHqPitches[static_cast<std::size_t>(code - 1)]
                             : m.DischargePitch.get(st, p);
    const int top = std::min<int>(m.HvUsedRowCount.get(st, p), m.HvUsedH.allocated() ? m.HvUsedH.ubound(3) : 0);
    if (pitch == 0 || top < 1) return;
    const double span = m.HvUsedH.get(st, p, top) + kHqHeadroom - m.HvUsedH.get(st, p, 1);
    x.check(kCountHqRows, Int(span / pitch + kHqRowRound), kMaxHqRows, kHintHqRows);
}

std::string ValueText(double v)
{
    return std::isfinite(v) && std::fabs(v) < kLargestShownWhole ? NumText(std::floor(v)) : NumText(v);
}

}  // namespace

CountExcess PondCountExcess(const Model& m, int st, int p, float dt)
{
    Excess x;
    if (!(dt > 0)) return x.e;
    x.steps(kCountSteps, RainResponseSteps(m, st, p, dt));
    x.steps(kCountArrivalSteps, ArrivalSteps(m, st, p, dt));
    if (Recorded(m, st, p)) {
        double span = 0, rows = 0;
        RecordedSteps(m, st, p, dt, span, rows);
        x.steps(kCountRecordedSteps, span);
        x.steps(kCountRecordedSteps, rows);
        // the span's values at the input pitch, Int(span / pitch + 1.5), fill the recorded tables' rows
        const RecordedSpan r = RecordedRainSpan(m.RecRainStartDate.get(st, p), m.RecRainStartTime.get(st, p),
                                                m.RecRainEndDate.get(st, p), m.RecRainEndTime.get(st, p),
                                                m.JisekiPitch.get(st, p));
        if (r.status == RecordedSpanStatus::TooLong && r.minutes > 0)
            x.check(kCountRecordedValues, Int(r.minutes / static_cast<double>(r.pitch) + kRecordedValuesRound),
                    kRecRainMaxRows, kHintRecordedSpan);
    } else {
        // the design rainfall's blocks of RainPitch = ArrivalTime (dt without one), and its lag
        const float arrival = m.ArrivalTime.get(st, p);
        const float pitch = arrival != 0 ? arrival : dt;
        x.steps(kCountRainBlocks, Int(static_cast<double>(units::kMinutesPerHourF / pitch * m.RainHours.get(st, p)) + kHalfUp));
        x.steps(kCountArrivalSteps, Int(static_cast<double>((arrival + pitch) / dt) + kHalfUp));
    }
    RiverCounts(m, st, p, dt, x);
    HydrographCounts(m, st, dt, x);
    HqRowCounts(m, st, p, x);
    return x.e;
}

std::string CountExcessMessage(const Model& m, int st, int p, const CountExcess& e)
{
    return PondName(m, st, p) + kCountText3 + e.name + "(" +
           ValueText(e.value) + ")" + kCountText4 + ValueText(e.limit) + kCountText5 + e.hint;
}

bool RoutedOverItsRainOnly(const Model& m, int st, int p)
{
    if (m.SectionCaseCount.get(st, p) != 0) return false;
    return !GuidelineInfiltrationTypePond(m, st, p);
}

double PondSeriesSteps(const Model& m, int st, int p, float dt)
{
    if (!(dt > 0)) return Capped(m.PondStepCount.get(st, p));
    const double n = Capped(RainResponseSteps(m, st, p, dt));
    double steps = RoutedOverItsRainOnly(m, st, p) ? n : std::max(Capped(m.PondStepCount.get(st, p)), n);
    if (Recorded(m, st, p)) {
        double span = 0, rows = 0;
        RecordedSteps(m, st, p, dt, span, rows);
        steps = std::max({steps, Capped(span), Capped(rows)});
    }
    return steps + Capped(ArrivalSteps(m, st, p, dt));
}

double LateralStepBytes(const Model& m, int st, int p)
{
    if (m.ProductMode != kProductLateral || !IsLateralPond(m, st, p)) return 0;
    // the sections of the weir reach: as entered, or divided at the tracking pitch
    double sections = std::max(0.0, RoundHalfEven(m.ChannelSectionCount.get(st, p, 1)));
    const float pitch = m.TrackPitch.get(st, p);
    const bool dimensions = m.SectionDataKind.get(st, p, 1) == kSectionKindDimensions;
    const float rule = m.WidthChangeRule.get(st, p, 1);
    if (dimensions && rule == 1.0f && pitch > 0 && sections >= 2) {
        const double L = m.ChannelSectionDistance.get(st, p, 1, static_cast<int>(sections)) - m.ChannelSectionDistance.get(st, p, 1, 1);
        sections = lateral::DividedReachSections(L, pitch);
    } else if (dimensions && rule == 2.0f && sections >= 2) {
        std::vector<double> distances;
        for (int k = 1; k <= std::min(static_cast<int>(sections), lateral::kMaxReachSections); ++k)
            distances.push_back(m.ChannelSectionDistance.get(st, p, 1, k));
        sections = lateral::DivideIrregularReach(distances, pitch, lateral::kMaxReachSections).sections;
    }
    // the five step series and the channel level of every section, sized for every pond index
    const double leads = std::max(1, m.ChanInflowSeries.ubound(1)) * static_cast<double>(std::max(1, m.ChanInflowSeries.ubound(2)));
    return leads * (kLateralDoubleSeries * sizeof(double) + (kLateralSingleSeries + std::max(1.0, sections)) * sizeof(float));
}

double RunBytesEstimate(const Model& m, int calcMode)
{
    const float dt = RunStep(m);
    double series = 0, routing = 0;
    for (int s = calcMode == kCalcAll ? 1 : m.CurStage; s <= StagesOf(m); ++s) {
        for (int p = 1; p <= PondsOf(m, s); ++p) {
            if (!Calculated(m, s, p)) continue;
            const double steps = PondSeriesSteps(m, s, p, dt);
            series += steps * PondStepBytes(m, s, p);
            routing = std::max(routing, steps * (RoutingStepBytes(m, s, p) + LateralStepBytes(m, s, p)));
        }
    }
    return series + routing;
}

bool CalcCountsCheck(Model& m, int calcMode, Prompt& prompt)
{
    const float dt = RunStep(m);
    for (int s = calcMode == kCalcAll ? 1 : m.CurStage; s <= StagesOf(m); ++s) {
        for (int p = 1; p <= PondsOf(m, s); ++p) {
            if (!Calculated(m, s, p)) continue;
            const CountExcess e = PondCountExcess(m, s, p, dt);
            if (!e.over) continue;
            prompt.refuse(CountExcessMessage(m, s, p, e));
            MarkPondNotCalculated(m, s, p);
            return false;
        }
    }
    const double bytes = RunBytesEstimate(m, calcMode);
    if (bytes <= kCalcMemoryBudget) return true;
    prompt.refuse(kBudgetText1 + NumText(std::ceil(bytes / kBytesPerMB)) + kBudgetText2 +
                  NumText(kCalcMemoryBudget / kBytesPerMB) + kBudgetText3);
    m.ReadStatus = kReadStatusOtherKind;
    return false;
}

}  // namespace kelvo
