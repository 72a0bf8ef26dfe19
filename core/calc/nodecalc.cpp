// The per-pond calculation chain (NodeCalc): the calculation of the current pond in its fixed order
// of nineteen steps — pitch checks, settings, routing copies, step count, array sizes, hyetographs,
// inflow, routing of every case (or the automatic search), the adopted case, the outflow for the
// next stage and, after the last stage, the stage inflow totals.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/calc/autocalc.h"
#include "core/calc/calcbudget.h"
#include "core/calc/hyetograph.h"
#include "core/calc/network.h"
#include "core/files/pitch.h"
#include "core/calc/recordedrain.h"
#include "core/calc/runoff.h"
#include "core/calc/riverrainformula.h"
#include "core/files/hydrograph.h"
#include "core/format/formatr.h"
#include "core/routing/dispatch.h"
#include "core/routing/outletcopy.h"
#include "core/vb/units.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

constexpr double kHalfUp = 0.5;              // Int(x + 0.5)
constexpr double kHalfUp5001 = 0.5001;       // Int(x + 0.5001)
constexpr int kTankCase = 1;                 // the inflow tank's outlet count is that of case 1
constexpr int kFirstStage = 1;
constexpr int kTwoStages = 2;
constexpr float kRecordedTailSteps = 2.0f;   // steps a recorded rainfall's span is lengthened by

// A whole number of steps from a rounded value: 0 for a negative or undefined value, and never
// beyond what a step count can hold.
int32_t Steps(double x)
{
    constexpr double kLargest = 1.0e9;
    if (!(x > 0)) return 0;
    return static_cast<int32_t>(std::min(x, kLargest));
}

int32_t CapSteps(int64_t x) { return static_cast<int32_t>(std::clamp<int64_t>(x, 0, kMaxPondSteps)); }

// Enlarges the step dimension of a per-pond series to at least `steps`, keeping its contents; a
// series that was never sized is sized for the network.
template <class Series>
void GrowSteps(const Model& m, Series& t, int steps)
{
    if (!t.allocated()) {
        t.redim({std::max(1, m.stageBound()), std::max<int>(1, m.MaxPondsPerStage), std::max(1, steps)});
        return;
    }
    t.growLast(steps);
}

// Sets the step dimension of a per-pond series to exactly `steps`, keeping its contents.
template <class Series>
void SetSteps(const Model& m, Series& t, int steps)
{
    steps = std::max(1, steps);
    if (!t.allocated()) {
        t.redim({std::max(1, m.stageBound()), std::max<int>(1, m.MaxPondsPerStage), steps});
        return;
    }
    t.redimPreserve(steps);
}

// What the chain knows of the current pond.
struct Pond {
    int st = 1, p = 1;
    bool lateral = false;        // lateral-overflow pond of the second product mode
    bool twoTank = false;
    bool riverComputed = false;  // river level from the river flow
    bool riverRecorded = false;  // recorded river rainfall
    bool recorded = false;       // recorded rainfall of the pond
    int cases = 0;               // C: SectionCaseCount, 1 for a lateral pond without section
    int caseDim = 1;             // K: case dimension of the result tables
    int facilities = 0;          // F: facility count of the result tables
    int hqRows = 0;              // rows of the level-discharge tables
    int32_t extra = 0;           // E: steps after the rainfall's response
    int32_t recordedSteps = 0;   // b: steps of the recorded rainfall
    int32_t tableSteps = 0;      // T: step dimension of the result tables
};

bool AnyTwoTankPond(const Model& m)
{
    for (int s = 1; s <= std::min(m.stageBound(), kMaxStages); ++s)
        for (int p = 1; p <= std::min<int>(m.PondsPerStage(s), kMaxPondsPerStage); ++p)
            if (m.PondKind.get(s, p) == kPondKindTwoTank) return true;
    return false;
}

std::string PitchBoxText(float deltaT) { return RightAlignText(FormatR(deltaT, kPitchMask), kPitchBoxLength); }

// Step 2: a network with a two-tank pond is calculated at 0.1 min.
void FixTwoTankPitch(Model& m, CalcView& view, Prompt& prompt)
{
    if (!AnyTwoTankPond(m) || m.DeltaT == kTwoTankDeltaT) return;
    prompt.refuse(kTwoTankPitchText1 + FormatR(0.1, kPitchMask) + kTwoTankPitchText2 + NumText(m.DeltaT) +
                  kTwoTankPitchText3);
    // Every pond's step count was set for the old pitch: it keeps its duration at the new one (a run
    // counted for 1 min would end after a tenth of its time at 0.1 min, its pond still holding water).
    if (m.DeltaT > 0.0f) {
        const double ratio = static_cast<double>(m.DeltaT) / static_cast<double>(kTwoTankDeltaT);
        for (int s = 1; s <= std::min(m.stageBound(), kMaxStages); ++s)
            for (int p = 1; p <= std::min<int>(m.PondsPerStage(s), kMaxPondsPerStage); ++p) {
                if (!m.PondStepCount.inBounds({s, p}) || m.PondStepCount(s, p) < 2) continue;
                m.PondStepCount(s, p) = CapSteps(static_cast<int64_t>(RoundHalfEven((m.PondStepCount(s, p) - 1) * ratio)) + 1);
            }
    }
    m.DeltaT = kTwoTankDeltaT;
    view.setPitchText(PitchBoxText(m.DeltaT));
}

// Step 3: false (with the notice) when the pond's arrival time is not a multiple of DeltaT.
bool ArrivalFits(Model& m, CalcView& view, Prompt& prompt, const Pond& d)
{
    const float arrival = m.ArrivalTime(d.st, d.p);
    if (IsNotMultiple(arrival, m.DeltaT) != 1) return true;
    prompt.beep();
    view.setNotice(kPondArrivalText1 + m.DataFileName + kPondArrivalText2 + NumText(arrival) + kPondArrivalText3 +
                   NumText(m.DeltaT) + kPondArrivalText4);
    view.setNoticeVisible(true);
    return false;
}

// The block length of the pond's rainfall in this run: a design hyetograph's blocks last the arrival
// time (DeltaT without one), a recorded rainfall keeps the pitch it was read at.
float RunRainPitch(const Model& m, const Pond& d)
{
    if (d.recorded) return m.RainPitch(d.st, d.p);
    const float arrival = m.ArrivalTime(d.st, d.p);
    return arrival != 0 ? arrival : m.DeltaT;
}

// The bounds of pond d's result tables and the step counts they come from.
struct TableSizes {
    ResultTableBounds bounds;
    int32_t extra = 0;          // E: steps after the rainfall's response
    int32_t recordedSteps = 0;  // b: steps of the recorded rainfall
};

// K, F, T and the rows of the level-discharge tables of pond d, from the pond's values and the
// step count SetPondStepCount gave it (step 6).
TableSizes SizesOf(const Model& m, const Pond& d)
{
    const int st = d.st, p = d.p;
    TableSizes z;
    ResultTableBounds& b = z.bounds;
    const int sections = m.SectionCaseCount.get(st, p);
    b.cases = sections == 0 ? 1 : (d.twoTank ? kTwoTankResultCases : sections);
    b.facilities = m.OutletFacilityCount.get(st, p);
    if (d.twoTank) b.facilities = std::max<int>(b.facilities, m.TankOutletCount.get(st, p, kTankCase));
    b.hqRows = std::max<int>(0, m.HqTableRowCount.get(st, p)) + b.facilities + 1;

    // E = Int((ArrivalTime + RainPitch) / DeltaT + 0.5001), with the pitch this run gives the pond
    // (step 10), not the one an earlier run left
    const float arrival = m.ArrivalTime.get(st, p);
    const float dt = m.DeltaT;
    z.extra = dt != 0 ? Steps(Int(static_cast<double>((arrival + RunRainPitch(m, d)) / dt) + kHalfUp5001)) : 0;

    int32_t n = 0;
    if (d.lateral) {
        // from the pond's counts alone: the series keep the length an earlier run gave them, which
        // would lengthen every later run's tables
        n = m.LatStepCount.get(st, p) + m.LatArrivalSteps.get(st, p);
    } else {
        n = m.PondStepCount.get(st, p);
    }
    if (d.recorded) {
        const float pitch = m.JisekiPitch.get(st, p);
        const int16_t count = m.RecRainEntryCount.get(st, p);
        int32_t a = count;
        // the span's steps at the input pitch, two more, at least the rows entered
        if (pitch != 0) {
            const float span = RecordedRainMinutesOf(m, st, p) / pitch + kRecordedTailSteps;
            a = std::max(a, Steps(Int(static_cast<double>(span))));
        }
        z.recordedSteps = RecordedRainSteps(m, st, p);
        n = std::max({n, a, z.recordedSteps});
    }
    b.steps = n + z.extra;
    return z;
}

// What the chain knows of pond (st, p) before its run, from the pond's values.
Pond PondOf(const Model& m, int st, int p)
{
    Pond d;
    d.st = st;
    d.p = p;
    d.lateral = IsLateralPond(m, st, p);
    d.twoTank = m.PondKind.get(st, p) == kPondKindTwoTank;
    d.recorded = m.HyetoShape.get(st, p) == kHyetoShapeRecorded;
    return d;
}

// Step 7: the level-discharge tables, and the step dimension T of the result tables.
void SizeLevelTablesAndSteps(Model& m, Pond& d)
{
    const TableSizes z = SizesOf(m, d);
    d.caseDim = z.bounds.cases;
    d.facilities = z.bounds.facilities;
    d.hqRows = z.bounds.hqRows;
    d.extra = z.extra;
    d.recordedSteps = z.recordedSteps;
    d.tableSteps = z.bounds.steps;
    m.HqVolume.redim({d.caseDim, d.hqRows});
    m.HqLevel.redim({d.caseDim, d.hqRows});
    // the two-tank series only grow: their present length does not lengthen the next run
    if (!d.lateral) {
        const int32_t n = m.PondStepCount(d.st, d.p);
        GrowSteps(m, m.TankOverflowSeries, n + d.extra);
        GrowSteps(m, m.TankReturnSeries, n + d.extra);
    }
}

// Step 8: every per-step series sized for T steps, the per-step results cleared.
void SizeStepSeries(Model& m, const Pond& d)
{
    const int st = d.st, p = d.p;
    const int t = d.tableSteps;
    GrowSteps(m, m.PondInflowSeries, t);
    if (m.RiverConditions == kRiverConditionsOn && m.RiverLevelInfluence(st, p) == kYesCode) {
        const int river = std::max({t, m.RiverFlow.allocated() ? m.RiverFlow.ubound(3) : 0,
                                    m.RiverLevelAtStep.allocated() ? m.RiverLevelAtStep.ubound(3) : 0});
        GrowSteps(m, m.RiverFlow, river);
        GrowSteps(m, m.RiverLevelAtStep, river);
    }
    GrowSteps(m, m.InflowFlows, t);
    m.UpstreamInflowSum.growLast(t);
    const int upstream = m.UpstreamInflowSum.ubound(2);
    GrowSteps(m, m.UpstreamLagged, upstream);
    GrowSteps(m, m.UpstreamOutflow, upstream);
    GrowSteps(m, m.HydroFlows, upstream);
    if (m.RunoffMethod == kRunoffTriangular) {
        SetSteps(m, m.RainArranged, t);
        SetSteps(m, m.RiverRainArranged, t);
    }
    GrowSteps(m, m.PondInfilSeries, t);
    m.PondSummarySeries.growLast(t);
    const int k = d.caseDim;
    m.ResInflow.redim({t, k});
    m.ResLevel.redim({t, k});
    m.ResArea.redim({t, k});
    m.ResStorage.redim({t, k});
}

// Step 9: the time bases of the run and the allowable discharge.
void SetRunValues(Model& m, const Pond& d)
{
    const int st = d.st, p = d.p;
    const float arrival = m.ArrivalTime(st, p);
    m.RoutingResultStep = arrival == 0 ? m.DeltaT : std::min(arrival, m.DeltaT);
    m.RainDurationMin = m.RainHours(st, p) * units::kMinutesPerHourF;
    m.JisekiDurationMin = m.RecRainEntryCount(st, p) * m.JisekiPitch(st, p);
    if (m.AllowableQc(st, p) == 0) m.AllowableQc(st, p) = kNoAllowableLimit;
}

// Step 10: the recorded rainfall as intensities, or the block length of the design hyetograph.
void PondRainfall(Model& m, const Pond& d)
{
    const int st = d.st, p = d.p;
    if (!d.recorded) {
        m.RainPitch(st, p) = RunRainPitch(m, d);
        return;
    }
    m.RainStepCount = d.recordedSteps;
    GrowSteps(m, m.RiverRainSeries, m.RainStepCount + 1);
    GrowSteps(m, m.RainSeries, m.RainStepCount + 1);
    m.PeakRain = 0;
    m.RiverRainSeries.fillLast(0.0, 1, m.RiverRainSeries.ubound(3), st, p);
    const float pitch = m.RainPitch(st, p);
    for (int i = 1; i <= m.RainStepCount; ++i) {
        const double rain = m.RainSeries(st, p, i);
        // the step's rain (mm) as an intensity (mm/hr)
        if (pitch != 0) m.RiverRainSeries(st, p, i) = rain * units::kMinutesPerHourF / pitch;
        m.PeakRain = std::max(m.PeakRain, rain);
    }
}

// Step 11: the recorded river rainfall as intensities, or the river's block length.
void RiverRainfall(Model& m, const Pond& d)
{
    if (!d.riverComputed) return;
    const int st = d.st, p = d.p;
    if (!d.riverRecorded) {
        const float arrival = m.RiverArrivalTime.get(st, p);
        m.RiverRainPitch(st, p) = arrival != 0 ? arrival : m.DeltaT;
        return;
    }
    if (m.DeltaT != 0)
        m.RiverRainStepCount =
            Steps(RoundHalfEven(m.RiverRecRainCount.get(st, p) * m.RiverJisekiPitch.get(st, p) / m.DeltaT));
    m.RiverPeakRain = 0;
    GrowSteps(m, m.RiverStepRain, m.RiverRainStepCount);
    GrowSteps(m, m.RiverStepMeanIntensity, m.RiverRainStepCount);
    const float pitch = m.RiverRainPitch(st, p);
    for (int i = 1; i <= m.RiverRainStepCount; ++i) {
        const double rain = m.RiverStepRain(st, p, i);
        if (pitch != 0) m.RiverStepMeanIntensity(st, p, i) = rain * units::kMinutesPerHourF / pitch;
        m.RiverPeakRain = std::max(m.RiverPeakRain, rain);
    }
}

// Step 13: the design hyetograph of the pond.
void DesignHyetograph(Model& m, const Pond& d)
{
    const int st = d.st, p = d.p;
    const int16_t type = m.PondType(st, p);
    const bool lateralWithoutRain =
        (type == kPondTypeLateralStorage || type == kPondTypeLateralInfil) && m.InflowMethod(st, p) != kInflowFromRain;
    if (d.recorded || type == kPondTypeLateralVariant || lateralWithoutRain) return;
    GrowSteps(m, m.RainSeries, m.PondStepCount(st, p));
    GrowSteps(m, m.RiverRainSeries, m.PondStepCount(st, p));
    const float pitch = m.RainPitch(st, p);
    if (pitch != 0) m.RainStepCount = DesignRainSteps(pitch, m.RainHours(st, p));
    BasinHydrograph(m);
}

// Step 14: the design hyetograph of the river basin. The river's own formula counts as not
// entered while a formula it uses (formulas 1 and 2 side by side, else the adopted formula 3) has
// a = 0 or m = 0: the pond's formula is used instead.
void RiverHyetograph(Model& m, const Pond& d, Prompt& prompt)
{
    if (!d.riverComputed || d.riverRecorded) return;
    const int st = d.st, p = d.p;
    if (m.RiverRainSame(st, p) == kRiverRainOwn && !RiverFormulaEntered(m, st, p)) {
        prompt.message(kRiverFormulaMissing);
        m.RiverRainSame(st, p) = kRiverRainSameAsPond;
    }
    if (m.RiverRainSame(st, p) == kRiverRainSameAsPond) m.RiverRainHours.setIfInBounds(m.RainHours(st, p), st, p);
    GrowSteps(m, m.RiverStepRain, m.PondStepCount(st, p));
    GrowSteps(m, m.RiverStepMeanIntensity, m.PondStepCount(st, p));
    const float pitch = m.RiverRainPitch(st, p);
    if (pitch != 0)
        m.RiverRainStepCount =
            Steps(Int(static_cast<double>(units::kMinutesPerHourF / pitch * m.RiverRainHours.get(st, p)) + kHalfUp));
    RiverHydrograph(m);
}

// Step 15: the upstream inflow of a receiving pond, the response lengths and the combined inflow.
void Inflow(Model& m, const Pond& d)
{
    const int st = d.st, p = d.p;
    if (IsReceivingPond(m, st, p)) UpstreamInflow(m);
    const float dt = m.DeltaT;
    if (dt != 0) {
        m.RainLagSteps = Steps(Int(static_cast<double>((m.ArrivalTime(st, p) + m.RainPitch(st, p)) / dt) + kHalfUp));
        if (d.riverComputed) {
            const float riverLag = (m.RiverArrivalTime.get(st, p) + m.RiverRainPitch(st, p)) / dt;
            m.RiverRainLagSteps = Steps(Int(static_cast<double>(riverLag) + kHalfUp));
        }
    }
    const int16_t type = m.PondType(st, p);
    const bool lateralWithoutRain =
        (type == kPondTypeLateralStorage || type == kPondTypeLateralInfil) && m.InflowMethod(st, p) != kInflowFromRain;
    if (m.ProductMode == kProductNetwork || (type != kPondTypeLateralVariant && !lateralWithoutRain)) PondInflow(m);
}

// Steps 16.1 and 16.2: the raised-orifice rule and the result tables of the routing.
void PrepareRouting(Model& m, const Pond& d)
{
    const int st = d.st, p = d.p;
    const int sections = m.SectionCaseCount(st, p);
    if (!d.lateral && m.PondType(st, p) != kPondTypeInfiltration) {
        const int slots = std::min<int>(m.OutletFacilityCount(st, p) + 1, m.OutletRtShape.ubound(3));
        const int cases = std::min(sections, m.OutletRtShape.ubound(4));
        for (int c = 1; c <= cases; ++c)
            for (int k = 1; k <= slots; ++k)
                if (m.OutletRtShape(st, p, k, c) == kOutletRaisedOrifice) m.OrificeRaiseRule = kOrificeRaiseOn;
    }
    const int k = d.caseDim, f = d.facilities;
    m.HqDischarge.redim({k, kSetAfterRain, f + 3, d.hqRows});
    m.RoutingResultTable.redim({f + 5, d.tableSteps, k});
    for (auto* t : {&m.CaseQoMax, &m.CaseQohorMax, &m.CaseQsMax, &m.CaseHMax, &m.CaseFMax, &m.CaseVMax}) t->growLast(k);
    for (int c = 1; c <= std::min(sections, m.CaseEndTime.ubound(3)); ++c) m.CaseEndTime(st, p, c) = 0;
}

// Step 17: the longest emptying time, the trench void volumes and the adopted case.
void CaseSummary(Model& m, const Pond& d)
{
    const int st = d.st, p = d.p;
    const int sections = m.SectionCaseCount(st, p);
    const int cases = std::min(sections, m.CaseEndTime.ubound(3));
    if (d.lateral) {
        m.PondEmptyTimeMax(st, p) = std::max(m.PondEmptyTimeMax(st, p), m.CaseEndTime(st, p, 1));
    } else if (sections > 0 ||
               (m.PondType(st, p) == kPondTypeInfiltration && m.GuidelineInfiltration == kGuidelineSheet)) {
        float longest = m.CaseEndTime(st, p, 1);
        for (int c = 2; c <= cases; ++c) longest = std::max(longest, m.CaseEndTime(st, p, c));
        m.PondEmptyTimeMax(st, p) = longest;
    }
    const int n = std::min<int>(m.OutletFacilityCount(st, p), m.OutletVoidVolume.ubound(3));
    for (int c = 1; c <= std::min(sections, m.CaseVoidVolume.ubound(3)); ++c) {
        if (m.SectionHasTrench(st, p, c) != kFlagOn) continue;
        float sum = 0;
        for (int k = 1; k <= n; ++k) sum += m.OutletVoidVolume(st, p, k, c);
        m.CaseVoidVolume(st, p, c) = sum;
    }
    m.NoOutletPond(st, p) = static_cast<int16_t>(FeasibleCase(m, st, p));
}

// Steps 9 to 19 of the chain: rainfall, inflow, routing, the adopted case and the stage totals.
NodeOutcome RoutedAndSummed(Model& m, CalcView& view, int calcMode, int startStage, int startPond, Prompt& prompt, Pond& d);

}  // namespace

ResultTableBounds PondResultBounds(const Model& m, int st, int p) { return SizesOf(m, PondOf(m, st, p)).bounds; }

void ApplyOutputSettings(Model& m)
{
    constexpr float kFourDecimals = 10000.0f, kThreeDecimals = 1000.0f;
    if (m.HqPitchCode == kCodeUnset) m.HqPitchCode = kHqPitchTenth;
    if (m.HqPitchCode >= 1 && m.HqPitchCode <= static_cast<int>(kHqPitches.size())) {
        const float pitch = kHqPitches[static_cast<std::size_t>(m.HqPitchCode - 1)];
        m.DischargePitch(m.CurStage, m.CurPond) = pitch;
        m.DischargePitchCur = pitch;
    }
    if (m.FlowDecimals == kCodeUnset) m.FlowDecimals = kDecimalsFour;
    const bool flow4 = m.FlowDecimals == kDecimalsFour;
    m.FlowRoundFactor = flow4 ? kFourDecimals : kThreeDecimals;
    m.FlowFormat = flow4 ? "###0.0000" : "###0.000";
    if (m.AreaDecimals == kCodeUnset) m.AreaDecimals = kDecimalsThree;
    const bool area4 = m.AreaDecimals == kDecimalsFour;
    m.AreaRoundFactor = area4 ? kFourDecimals : kThreeDecimals;
    m.AreaFormat = area4 ? "##0.0000" : "##0.000";
    m.AreaFormatWide = area4 ? "##0.0000" : "###0.000";
    if (m.HqvPrintPitch == kCodeUnset) m.HqvPrintPitch = kHqvPrintAtTablePitch;
    if (m.RoutingOption == kCodeUnset) m.RoutingOption = kRoutingDirect;
    m.RoundFactor4 = kFourDecimals;
}

void SetBasinZoneFlags(Model& m, int st, int p)
{
    m.InfilZonePresent(st, p) = 0;
    m.DirectZonePresent(st, p) = 0;
    m.InfilRatePresent(st, p) = 0;
    const int rows = std::min<int>(m.BasinRowCount(st, p), m.BasinRowZone.ubound(3));
    for (int r = 1; r <= rows; ++r) {
        const int16_t zone = m.BasinRowZone(st, p, r);
        if (zone == kBasinZoneInfil) {
            m.InfilZonePresent(st, p) = kFlagOn;
            if (m.BasinVoidArea.get(st, p, r) != 0) m.InfilRatePresent(st, p) = kFlagOn;
        } else if (zone == kBasinZoneDirect) {
            m.DirectZonePresent(st, p) = kFlagOn;
        }
    }
}

void SetPondStepCount(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    const float dt = m.DeltaT;

    // 6.1 two stages whose first stage is given as hydrographs: each stage-1 hydrograph reaches
    // the stage-2 pond after its lag; the counts are derived from the hydrographs in every run
    if (CInt(m.StageCount) == kTwoStages && m.AutoHydroCalc == kHydroByHand) {
        const int ponds = std::min<int>(m.PondsPerStage(kFirstStage), kMaxPondsPerStage);
        int32_t lag = 0;
        if (dt != 0)
            for (int k = 1; k <= ponds; ++k)
                lag = std::max(lag, Steps(Int(static_cast<double>(m.PondLinkTime(kFirstStage, k) / dt))));
        int32_t longest = 0;
        for (int k = 1; k <= ponds; ++k) {
            const int32_t steps = CapSteps(static_cast<int64_t>(m.HydroCount.get(kFirstStage, k)) + lag);
            m.PondStepCount(kFirstStage, k) = steps;
            longest = std::max(longest, steps);
        }
        m.PondStepCount(kTwoStages, 1) = longest;
    }

    // 6.2 the steps of the rainfall and its response
    const bool haveN = dt != 0;
    int32_t n = 0;
    if (haveN) n = Steps(RoundHalfEven((m.RainHours(st, p) * units::kMinutesPerHourF + m.ArrivalTime(st, p)) / dt + 1.0f));

    int32_t steps = m.PondStepCount(st, p);
    if (haveN) steps = std::max(steps, n);
    if (IsLateralPond(m, st, p)) {
        // 6.3 the channel inflow runs over the arrival-time sub-steps of every step. The stored count
        // of a lateral pond is the expanded count of its last run (or of the file), so the expansion
        // starts from the rainfall's steps whenever there are any: a run never multiplies the count
        // an earlier run left.
        if (haveN) steps = n;
        // A channel flood entered as flow data has no rainfall to give the run its length: the run
        // lasts at least the hydrograph's own count of pitches, as the file's reader counts it.
        const int16_t method = m.InflowMethod.get(st, p);
        if (haveN && (method == kInflowSeries || method == kInflowSeriesAlt)) {
            const float minutes = static_cast<float>(m.InflowCount(st, p)) * static_cast<float>(m.InflowPitch(st, p));
            steps = std::max(steps, Steps(RoundHalfEven(minutes / dt)));
        }
        steps += 2;
        const int16_t lag =
            dt != 0 ? static_cast<int16_t>(std::min<int32_t>(Steps(Int(static_cast<double>(m.ArrivalTime(st, p) / dt) +
                                                                        kHalfUp5001)),
                                                              INT16_MAX))
                    : m.LatArrivalSteps.get(st, p);
        const int64_t lateral =
            m.HyetoShape(st, p) == kHyetoShapeRecorded ? steps : static_cast<int64_t>(lag) * steps;
        m.LatArrivalSteps.setIfInBounds(lag, st, p);
        m.LatStepCount.setIfInBounds(CapSteps(lateral), st, p);
        m.PondStepCount(st, p) = CapSteps(lateral);
        return;
    }
    // 6.4 an ordinary pond; a pond whose outflow is its inflow is routed over exactly n steps
    if (RoutedOverItsRainOnly(m, st, p) && haveN) steps = n;
    m.PondStepCount(st, p) = CapSteps(steps);
}

NodeOutcome NodeCalcPond(Model& m, CalcView& view, int calcMode, int startStage, int startPond, Prompt& prompt)
{
    Pond d = PondOf(m, m.CurStage, m.CurPond);
    const int st = d.st, p = d.p;
    d.riverComputed = m.RiverConditions == kRiverConditionsOn && m.RiverLevelInfluence(st, p) == kYesCode &&
                      m.RiverLevelMethod(st, p) == kRiverLevelComputed;
    d.riverRecorded = d.riverComputed && (m.RiverHyetoShape.get(st, p) == kHyetoShapeRecorded ||
                                          (d.recorded && m.RiverRainSame(st, p) == kRiverRainSameAsPond));

    // the pond is calculated anew: a stop marks it again
    if (m.PondNotCalculated.inBounds({st, p})) m.PondNotCalculated(st, p) = 0;
    // 1. the notice label of a pond under automatic calculation
    if (calcMode == kCalcFromCurrentStage && m.AutoCalcMode(st, p) != kAutoCalcNone) view.setNoticeVisible(true);
    // 2. and 3. the calculation step
    FixTwoTankPitch(m, view, prompt);
    if (!ArrivalFits(m, view, prompt, d)) return NodeOutcome::ArrivalRefused;
    // every count derived from the pond's values within its limit before anything is sized
    if (const CountExcess excess = PondCountExcess(m, st, p, m.DeltaT); excess.over) {
        prompt.refuse(CountExcessMessage(m, st, p, excess));
        return NodeOutcome::CountRefused;
    }

    // the recorded rainfall at this run's pitch: the project's pitch may have changed, or been set
    // only, since the pond's file was read
    if (d.recorded || d.riverRecorded) RecordedRainAtRunPitch(m, st, p, d.riverRecorded);

    // 4. settings and flags
    m.PrintEndMinutes = 0;
    m.PrintEndChosen = 0;
    d.cases = m.SectionCaseCount(st, p);
    if (d.lateral && d.cases == 0) d.cases = 1;
    SetBasinZoneFlags(m, st, p);
    ApplyOutputSettings(m);
    // 5. the routing copies, unless an automatic search set them
    if (m.AutoCalcMode(st, p) == kAutoCalcNone) RoutingCopyRefresh(m);
    // 6. to 8. step count and sizes
    SetPondStepCount(m);
    SizeLevelTablesAndSteps(m, d);
    SizeStepSeries(m, d);
    // 9. to 19. every text the chain formats and keeps (formula texts, marks, read-back values,
    // hydrograph files) is of a finite number: a value that is not one stops the pond instead of
    // being kept as an empty text
    try {
        const NonFiniteRefused finiteTexts;
        return RoutedAndSummed(m, view, calcMode, startStage, startPond, prompt, d);
    } catch (const NonFiniteNumber&) {
        prompt.refuse(PondFaultText(m, PondFault{st, p, kFormattedValueField, kResultNotFinite}));
        m.ReadStatus = kReadStatusOtherKind;
        return NodeOutcome::RoutingStopped;
    }
}

namespace {

NodeOutcome RoutedAndSummed(Model& m, CalcView& view, int calcMode, int startStage, int startPond, Prompt& prompt, Pond& d)
{
    const int st = d.st, p = d.p;
    // 9. to 15. time bases, rainfall and inflow
    SetRunValues(m, d);
    PondRainfall(m, d);
    RiverRainfall(m, d);
    m.NegativeIntensity = 0;
    DesignHyetograph(m, d);
    RiverHyetograph(m, d, prompt);
    Inflow(m, d);

    // 16. routing of every case, or the automatic search of the pond the run started from
    PrepareRouting(m, d);
    const bool startPondSearched = calcMode != kCalcAll && st == startStage && p == startPond &&
                                   m.AutoCalcMode(st, p) > kAutoCalcNone;
    if (!startPondSearched) {
        const int cases = std::max<int>(1, m.SectionCaseCount(st, p));
        for (int c = 1; c <= cases; ++c) {
            m.CurSectionCase = static_cast<int16_t>(c);
            RoutingDispatch(m, view, calcMode, false, prompt);
            if (m.ReadStatus == kReadStatusOtherKind) return NodeOutcome::RoutingStopped;
        }
    } else {
        AutoCalcSearch(m, view, calcMode, prompt);
        if (m.ReadStatus == kReadStatusOtherKind) return NodeOutcome::RoutingStopped;
    }

    // 17. to 19. the adopted case, the outflow for the next stage, the stage totals
    CaseSummary(m, d);
    if (d.twoTank) {
        HdgWrite2(m, 1, 0, st, p);
    } else {
        HdgWrite1(m, 1, 0, st, p);
    }
    if (st == CInt(m.StageCount)) SumStageInflowTotals(m);
    return NodeOutcome::Calculated;
}

}  // namespace

void NodeCalc(Model& m, CalcView& view, int calcMode, int startStage, int startPond, Prompt& prompt)
{
    NodeCalcPond(m, view, calcMode, startStage, startPond, prompt);
}

}  // namespace kelvo
