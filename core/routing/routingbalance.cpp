// The physical check of a routed pond (CheckRoutingBalance).
#include "core/routing/routingbalance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/files/resultfile.h"
#include "core/model/emptylevel.h"
#include "core/model/pondrouting.h"
#include "core/model/refinedtable.h"
#include "core/routing/pondempty.h"
#include "core/routing/stepdischarge.h"
#include "core/routing/twotankrouting.h"
#include "core/vb/units.h"
#include "core/vb/vbformat.h"

namespace kelvo {

namespace {

constexpr double kNegativeFlow = -1e-9;     // m3/s: a discharge below this is negative
constexpr double kPeakSlack = 1e-4;         // m3/s: the last digit of a rounded discharge
constexpr double kBalanceFloor = 1e-6;      // m3: a misfit this small closes any balance
constexpr double kVolumeHalfUnit = 0.0005;  // m3: half the unit of a kept storage (0.001 m3)
// m: what the direct routing's storage, kept from its level, may lie off the storage it routed: a
// level within 0.00001 m above a row of the refined table takes the row's volume, and the level
// itself is kept to 0.000001 m (half of it)
constexpr double kDirectLevelSlack = 0.00001 + 0.0000005;

// The most (m3) that one step whose end the routing fixes (held at the top volume, or drained
// empty) can leave unaccounted: within the step a flow jumps (the spillway to the flood's flow the
// moment the pond is full, the outflow to what an empty pond passes the moment it is empty) while
// the trapezoid of the step's two ends lets it change linearly, so that what the trapezoid counts
// and what the pond did differ by at most half a step of the change of the net inflow I - O
// between the two ends. `stepSeconds` is the step (s), `netBefore` and `netAfter` I - O at its
// two ends (m3/s). The own-step account of the peak-cut method's storage formula 2 closes such a
// step by the step's own flows (the spillway passes what keeps the top volume, the outflow is cut to
// what the pond holds): it leaves nothing.
double FixedStepBound(double stepSeconds, double netBefore, double netAfter, bool ownStep)
{
    if (ownStep) return 0.0;
    return kFixedStepShare * stepSeconds * std::fabs(netAfter - netBefore);
}

// m3: what the kept storage of a step may lie off the storage the routing carried (the direct
// routing keeps its storage from its level, kDirectLevelSlack over the widest part of the refined
// table; the table routing keeps it to 0.001 m3). The balance telescopes such an error from step to
// step; it stays in a step the check bounds apart, at the start of each run of such steps, and at
// the last step.
double StorageRecordBound(const Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    if (RoutedThroughTable(m, st, p)) return kVolumeHalfUnit;
    double widest = 0.0;  // m2: the largest volume per metre between two rows of the refined table
    const int rows = std::min<int>(m.LevelTableRowCount(st, p), m.HvPitchH.ubound(3));
    for (int r = 2; r <= rows; ++r) {
        const double rise = m.HvPitchH(st, p, r) - m.HvPitchH(st, p, r - 1);
        if (rise > 0.0) widest = std::max(widest, std::fabs(m.HvPitchV(st, p, r) - m.HvPitchV(st, p, r - 1)) / rise);
    }
    return widest * kDirectLevelSlack + kVolumeHalfUnit;
}

// m3: what a table-routed run that ends with the pond empty drops at its last step. The table
// routing keeps its levels to the millimetre and reads the facilities there: within the last half
// millimetre over the empty level (kEmptyWithin) the level reads the empty level, where the
// facilities pass nothing, so the water of that band can never leave by them; the pond counts as
// empty there and its last row holds what the refined table holds at the empty level. Over a wide
// flat floor that band holds some m3. The bound is the band's volume on the refined table. Nothing
// for a run that did not end empty, and nothing for the direct routing, whose levels to 0.000001 m
// let the facilities drain the band.
double EmptiedBandBound(const Model& m, int c, double lastLevel)
{
    const int st = m.CurStage, p = m.CurPond;
    if (!RoutedThroughTable(m, st, p) || !CaseEndedEmpty(m, st, p, c)) return 0.0;
    const double empty = PondEmptyLevel(m, st, p, c);
    if (!StandsAtEmptyLevel(lastLevel, empty)) return 0.0;
    const double band = RefinedTableAt(m, st, p, m.HvPitchV, empty + kEmptyWithin) - RefinedTableAt(m, st, p, m.HvPitchV, empty);
    return std::max(0.0, band);
}

// Routed steps of case c: 1..CaseStepCount, within every table the check reads.
int32_t RoutedSteps(const Model& m, int c)
{
    const int st = m.CurStage, p = m.CurPond;
    int32_t steps = m.CaseStepCount.inBounds({st, p, c}) ? m.CaseStepCount(st, p, c) : 0;
    steps = std::min({steps, m.ResStorage.ubound(1), m.ResLevel.ubound(1), m.RoutingResultTable.ubound(2),
                      m.PondInflowSeries.ubound(3)});
    return std::max<int32_t>(steps, 0);
}

// The combined inflow of steps 1..steps (steps >= 1) of the current pond, at [k] of one run: both
// ends' bounds checked.
std::vector<double> InflowRun(const Model& m, int32_t steps)
{
    const int st = m.CurStage, p = m.CurPond;
    static_cast<void>(m.PondInflowSeries(st, p, 1));
    static_cast<void>(m.PondInflowSeries(st, p, steps));
    return m.PondInflowSeries.getRun(steps, st, p);
}

// Columns 1..cols of steps 1..steps of case c of RoutingResultTable: both corners' bounds checked;
// the columns of a step lie side by side, the steps `stride` apart. The element (j, k) is
// at(k)[j].
struct StepColumns {
    const double* first = nullptr;  // column 0 of step 1
    std::size_t stride = 0;
    StepColumns(const VbArray<double, 3>& t, int cols, int32_t steps, int c)
    {
        static_cast<void>(t(cols, steps, c));
        first = &t(1, 1, c) - 1;
        stride = static_cast<std::size_t>(t.dims()[0].count());
    }
    const double* at(int32_t k) const { return first + static_cast<std::size_t>(k - 1) * stride; }
};

// The time of step k (min), as the result tables print it.
std::string StepMinutes(const Model& m, int32_t k)
{
    return VbFormat(static_cast<double>(m.RoutingResultStep) * (k - 1), "#,##0.0");
}

std::string Volume(double v) { return VbFormat(v, "#,##0.0"); }

// The case's facilities that discharge downstream are gates and weirs alone, whose discharge rises
// with the level: that discharge can never pass the inflow's peak (at the pond's highest level the
// inflow is the whole outflow, infiltration included). The infiltration is left out: a constant
// infiltration's and a trench's rates start whole at their sill, so a pond holding a trace of water
// over them lets it go within a step at more than the inflow.
bool OutflowFollowsLevel(const Model& m, int c)
{
    const int st = m.CurStage, p = m.CurPond;
    if (PeakCutActive(m) || PeakCutStorageFormula2(m)) return false;
    if (m.RiverConditions == kRiverConditionsOn && m.RiverLevelInfluence(st, p) == kYesCode) return false;
    const int n = m.OutletFacilityCount(st, p);
    for (int f = 1; f <= n + 1; ++f) {
        // the spillway slot is a weir of its width whatever code it was entered under
        const int16_t kind = m.OutletRtShape(st, p, f, c);
        if (f <= n && IsInfiltrationKind(kind)) continue;
        if (!DischargeFollowsLevel(kind, m.OrificeRaiseRule == kOrificeRaiseOn && f <= n)) return false;
    }
    return true;
}

// --- two-tank ponds ---------------------------------------------------------------------------

constexpr int16_t kTank1 = kInflowTankIndex, kTank2 = kRegulatingPondIndex;

// Facilities of tank t (its slots 1..n, slot n+1 its spillway).
int TankFacilities(const Model& m, int16_t t)
{
    const int st = m.CurStage, p = m.CurPond;
    return t == kTank1 ? m.TankOutletCount(st, p, 1) : m.OutletFacilityCount(st, p);
}

int16_t TankSlotKind(const Model& m, int16_t t, int s)
{
    const int st = m.CurStage, p = m.CurPond;
    return t == kTank1 ? m.TankCalcKind(st, p, s, 1) : m.OutletRtShape(st, p, s, m.CurSectionCase);
}

// Routed steps of a two-tank pond, within every table the check reads.
int32_t TwoTankSteps(const Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    int32_t steps = m.CaseStepCount.inBounds({st, p, kTank1}) ? m.CaseStepCount(st, p, kTank1) : 0;
    if (m.ResStorage.ubound(2) < kJoinedTanksIndex || m.ResLevel.ubound(2) < kJoinedTanksIndex ||
        m.RoutingResultTable.ubound(3) < kTank2) {
        return 0;
    }
    steps = std::min({steps, m.ResStorage.ubound(1), m.ResLevel.ubound(1), m.RoutingResultTable.ubound(2),
                      m.PondInflowSeries.ubound(3), m.TankOverflowSeries.ubound(3), m.TankReturnSeries.ubound(3)});
    return std::max<int32_t>(steps, 0);
}

// The tanks are one body at step k: the joined storage (index 3) is the water both hold.
bool TanksJoined(const Model& m, int32_t k) { return m.ResStorage(k, kJoinedTanksIndex) > 0.0; }

// The water both tanks hold at step k (m3).
double TwoTankStorage(const Model& m, int32_t k)
{
    return TanksJoined(m, k) ? m.ResStorage(k, kJoinedTanksIndex) : m.ResStorage(k, kTank1) + m.ResStorage(k, kTank2);
}

// What enters the pond at step k (m3/s).
double TwoTankIn(const Model& m, int32_t k) { return m.PondInflowSeries(m.CurStage, m.CurPond, k); }

// What leaves both tanks at step k (m3/s): each tank's total less what it passes into the other
// tank, the weir's discharge into the regulating pond (negative where it flows back) and the flap
// gate's return into the inflow tank.
double TwoTankOut(const Model& m, int32_t k)
{
    const int st = m.CurStage, p = m.CurPond;
    return m.RoutingResultTable(TankFacilities(m, kTank1) + 2, k, kTank1) +
           m.RoutingResultTable(TankFacilities(m, kTank2) + 2, k, kTank2) - m.TankOverflowSeries(st, p, k) -
           m.TankReturnSeries(st, p, k);
}

// The per-step tables hold the columns of both tanks.
bool TwoTankColumnsFit(const Model& m)
{
    for (int16_t t = kTank1; t <= kTank2; ++t) {
        if (TankFacilities(m, t) + 5 > m.RoutingResultTable.ubound(1)) return false;
    }
    return true;
}

// The tank t's own inflow and outflow at step k (m3/s): the inflow tank takes the pond's inflow and
// the flap gate's return and gives its total (the weir's discharge into the regulating pond
// included); the regulating pond takes the weir's discharge and gives its total (the return
// included).
double TankNet(const Model& m, int16_t t, int32_t k)
{
    const int st = m.CurStage, p = m.CurPond;
    const double total = m.RoutingResultTable(TankFacilities(m, t) + 2, k, t);
    if (t == kTank1) return TwoTankIn(m, k) + m.TankReturnSeries(st, p, k) - total;
    return m.TankOverflowSeries(st, p, k) - total;
}

// The bound (m3) of step k where it holds a tank at its top storage or drains a tank (or the joined
// body): for each tank so fixed, half a step of the change of that tank's net inflow
// (FixedStepBound); -1 where no tank is fixed (the step is not apart).
double TwoTankFixedBound(const Model& m, int32_t k, const std::array<double, 3>& topLevel, double seconds)
{
    double bound = 0.0;
    bool apart = false;
    for (int16_t t = kTank1; t <= kTank2; ++t) {
        const bool held = !TanksJoined(m, k) && m.ResLevel(k, t) >= topLevel[static_cast<std::size_t>(t)];
        const bool drained = m.ResStorage(k, t) == 0.0 && m.ResStorage(k - 1, t) > 0.0;
        if (held || drained) {
            apart = true;
            bound += FixedStepBound(seconds, TankNet(m, t, k - 1), TankNet(m, t, k), false);
        }
    }
    if (TwoTankStorage(m, k) == 0.0 && TwoTankStorage(m, k - 1) > 0.0) {
        apart = true;
        bound += FixedStepBound(seconds, TwoTankIn(m, k - 1) - TwoTankOut(m, k - 1), TwoTankIn(m, k) - TwoTankOut(m, k), false);
    }
    return apart ? bound : -1.0;
}

CaseBalance TwoTankBalance(const Model& m)
{
    CaseBalance b;
    const int32_t steps = TwoTankSteps(m);
    if (steps < 2 || !TwoTankColumnsFit(m)) return b;
    const std::array<double, 3> topLevel = {0.0, TwoTankTopLevel(m, kTank1), TwoTankTopLevel(m, kTank2)};
    const double seconds = static_cast<double>(m.DeltaT) * units::kSecondsPerMinute;
    for (int32_t k = 2; k <= steps; ++k) {
        const double stepIn = (TwoTankIn(m, k - 1) + TwoTankIn(m, k)) / 2 * seconds;
        const double stepOut = (TwoTankOut(m, k - 1) + TwoTankOut(m, k)) / 2 * seconds;
        b.inflow += stepIn;
        b.outflow += stepOut;
        const double bound = TwoTankFixedBound(m, k, topLevel, seconds);
        if (bound >= 0.0) {
            const double left = stepIn - stepOut - (TwoTankStorage(m, k) - TwoTankStorage(m, k - 1));
            b.held += std::clamp(left, -bound, bound);
        }
    }
    b.stored = TwoTankStorage(m, steps) - TwoTankStorage(m, 1);
    return b;
}

// A value of a two-tank run that is not finite, or a flow or storage below 0 (the weirs, whose
// flow may turn back, apart), as the fault's line.
std::optional<std::string> TwoTankValueFault(const Model& m, int32_t steps)
{
    const int st = m.CurStage, p = m.CurPond;
    for (int32_t k = 1; k <= steps; ++k) {
        bool finite = std::isfinite(m.TankOverflowSeries(st, p, k)) && std::isfinite(m.TankReturnSeries(st, p, k));
        bool negative = m.TankReturnSeries(st, p, k) < kNegativeFlow;
        for (int t = kTank1; t <= kJoinedTanksIndex; ++t) {
            finite = finite && std::isfinite(m.ResLevel(k, t)) && std::isfinite(m.ResStorage(k, t));
            negative = negative || m.ResStorage(k, t) < 0;
        }
        for (int16_t t = kTank1; t <= kTank2; ++t) {
            const int n = TankFacilities(m, t);
            // the tank's total and downstream columns hold the weir's flow, and fall short by it
            // where it turns back
            double returned = 0.0;
            for (int col = 1; col <= n + 1; ++col)
                if (TankSlotKind(m, t, col) == kOutletTankWeir) returned += std::min(m.RoutingResultTable(col, k, t), 0.0);
            for (int col = 1; col <= n + 5; ++col) {
                const double q = m.RoutingResultTable(col, k, t);
                finite = finite && std::isfinite(q);
                const bool weir = col <= n + 1 && TankSlotKind(m, t, col) == kOutletTankWeir;
                const double least = col == n + 2 || col == n + 5 ? returned + kNegativeFlow : kNegativeFlow;
                if (col != n + 3 && !weir && q < least) negative = true;
            }
        }
        if (!finite) return kResultNotFiniteAt1 + StepMinutes(m, k) + kResultNotFiniteAt2;
        if (negative) return kNegativeDischarge1 + StepMinutes(m, k) + kNegativeDischarge2;
    }
    return std::nullopt;
}

std::optional<std::string> BalanceFault(const CaseBalance& b, double roundingBound = 0.0)
{
    const double allowed = kBalanceTolerance * std::fabs(b.inflow) + kBalanceFloor + roundingBound + b.recordSlack;
    if (std::isfinite(b.misfit()) && std::fabs(b.misfit()) <= allowed) {
        return std::nullopt;
    }
    return kBalanceMisfit1 + Volume(b.inflow) + kBalanceMisfit2 + Volume(b.outflow) + kBalanceMisfit3 +
           Volume(b.stored) + kBalanceMisfit4 + Volume(b.misfit()) + kBalanceMisfit5;
}

std::optional<std::string> TwoTankFault(const Model& m)
{
    const int32_t steps = TwoTankSteps(m);
    if (steps < 1 || !TwoTankColumnsFit(m)) return std::nullopt;
    if (auto fault = TwoTankValueFault(m, steps)) return fault;
    return BalanceFault(TwoTankBalance(m));
}

}  // namespace

double OutflowRoundingBound(const Model& m, int32_t steps)
{
    if (steps < 2 || !(m.RoundFactor4 > 0)) return 0.0;
    if (!RoutedThroughTable(m, m.CurStage, m.CurPond)) return 0.0;
    const double seconds = static_cast<double>(m.DeltaT) * units::kSecondsPerMinute;
    const double halfUnit = 0.5 / static_cast<double>(m.RoundFactor4);
    // each step's kept outflow enters its own trapezoid alone with half a step
    return static_cast<double>(steps - 1) * kFixedStepShare * seconds * halfUnit;
}

CaseBalance RoutedCaseBalance(const Model& m, int c)
{
    const int st = m.CurStage, p = m.CurPond;
    if (m.PondKind(st, p) == kPondKindTwoTank) return TwoTankBalance(m);
    const int n = m.OutletFacilityCount(st, p);
    const int32_t steps = RoutedSteps(m, c);
    CaseBalance b;
    if (steps < 2 || n + 2 > m.RoutingResultTable.ubound(1)) return b;
    const double seconds = static_cast<double>(m.DeltaT) * units::kSecondsPerMinute;
    const bool ownStep = PeakCutStorageFormula2(m);
    // the peak-cut settings are the pond's, the same at every step: read once
    const bool peakCut = PeakCutActive(m);
    const std::vector<double> inflow = InflowRun(m, steps);
    auto in = [&](int32_t k) {
        const double q = inflow[static_cast<std::size_t>(k)];
        return peakCut ? PeakCutInflow(m, q) : q;
    };
    const StepColumns table(m.RoutingResultTable, n + 2, steps, c);
    const double* levels = FirstIndexRun(m.ResLevel, steps, c);
    const double* storages = FirstIndexRun(m.ResStorage, steps, c);
    auto out = [&](int32_t k) { return table.at(k)[n + 2]; };
    const double hwl = m.PondHWL(st, p);
    const double recordBound = StorageRecordBound(m);
    // the last step's kept storage
    b.recordSlack = recordBound;
    // each step's flows and storage as the step before read them
    double inPrev = in(1), outPrev = out(1), storagePrev = storages[1];
    bool fixedPrev = false;
    for (int32_t k = 2; k <= steps; ++k) {
        const double inK = in(k), outK = out(k), storageK = storages[k];
        const double stepIn = ownStep ? inK * seconds : (inPrev + inK) / 2 * seconds;
        const double stepOut = ownStep ? outK * seconds : (outPrev + outK) / 2 * seconds;
        b.inflow += stepIn;
        b.outflow += stepOut;
        // A step held at the HWL keeps the top volume whatever the step's flows give, and a step
        // that drains the pond ends empty: what they leave is theirs up to FixedStepBound; the rest
        // stays in the misfit.
        // The step after the one that drained the pond starts from that step's end, which still shows
        // the flow the pond drained with while the empty pond passes no more than its inflow: its
        // trapezoid counts half a step of the difference, within the same bound.
        const bool emptied = storageK == 0.0 && (storagePrev > 0.0 || outPrev > inPrev);
        const bool fixed = levels[k] >= hwl || emptied;
        if (fixed) {
            const double bound = FixedStepBound(seconds, inPrev - outPrev, inK - outK, ownStep);
            b.held += std::clamp(stepIn - stepOut - (storageK - storagePrev), -bound, bound);
            // the kept storage the run of fixed steps starts from is not telescoped away
            if (!fixedPrev) b.recordSlack += recordBound;
        }
        fixedPrev = fixed;
        inPrev = inK;
        outPrev = outK;
        storagePrev = storageK;
    }
    b.stored = storages[steps] - storages[1];
    // the last row of a pond that emptied holds the empty level's storage
    if (storages[steps] < storages[steps - 1]) b.recordSlack += EmptiedBandBound(m, c, levels[steps]);
    return b;
}

std::optional<std::string> RoutedCaseFault(const Model& m)
{
    const int st = m.CurStage, p = m.CurPond, c = m.CurSectionCase;
    if (m.PondType(st, p) >= kPondTypeLateralStorage) return std::nullopt;
    if (m.PondKind(st, p) == kPondKindTwoTank) return TwoTankFault(m);
    if (m.PondKind(st, p) != kPondKindSingle) return std::nullopt;
    if (m.SectionCaseCount(st, p) <= 0 || c < 1 || c > m.CaseStepCount.ubound(3)) return std::nullopt;
    const int16_t facilityClass = m.PondFacilityClass(st, p);
    if ((facilityClass == kFacilityClassInfilType || facilityClass == kFacilityClassMixed) &&
        m.GuidelineInfiltration == kGuidelineSheet && !RoutedThroughTable(m, st, p)) {
        return std::nullopt;  // the basin infiltration models keep no pond storage of this kind
    }
    const int n = m.OutletFacilityCount(st, p);
    const int32_t steps = RoutedSteps(m, c);
    if (steps < 1 || n + 5 > m.RoutingResultTable.ubound(1)) return std::nullopt;
    // the peak-cut settings are the pond's, the same at every step: read once
    const bool peakCut = PeakCutActive(m);
    double peakIn = 0, peakOut = 0;
    const double* levels = FirstIndexRun(m.ResLevel, steps, c);
    const double* storages = FirstIndexRun(m.ResStorage, steps, c);
    const StepColumns table(m.RoutingResultTable, n + 5, steps, c);
    const std::vector<double> inflow = InflowRun(m, steps);
    for (int32_t k = 1; k <= steps; ++k) {
        const double level = levels[k], storage = storages[k];
        const double* col = table.at(k);
        // every column looked at once for both checks; a value that is not a number is told first
        bool finite = std::isfinite(level) && std::isfinite(storage);
        bool negative = storage < 0;
        for (int j = 1; j <= n + 5; ++j) {
            finite &= std::isfinite(col[j]);
            negative |= j != n + 3 && col[j] < kNegativeFlow;
        }
        if (!finite) return kResultNotFiniteAt1 + StepMinutes(m, k) + kResultNotFiniteAt2;
        if (negative) return kNegativeDischarge1 + StepMinutes(m, k) + kNegativeDischarge2;
        const double q = inflow[static_cast<std::size_t>(k)];
        peakIn = std::max(peakIn, peakCut ? PeakCutInflow(m, q) : q);
        peakOut = std::max(peakOut, col[n + 5]);  // what the pond lets go downstream
    }
    if (auto fault = BalanceFault(RoutedCaseBalance(m, c), OutflowRoundingBound(m, steps))) return fault;
    if (OutflowFollowsLevel(m, c) && peakOut > peakIn * (1 + kBalanceTolerance) + kPeakSlack) {
        return kPeakAboveInflow1 + VbFormat(peakOut, "#,##0.0000") + kPeakAboveInflow2 + VbFormat(peakIn, "#,##0.0000") +
               kPeakAboveInflow3;
    }
    return std::nullopt;
}

std::string RoutedCaseFaultMessage(const Model& m, const std::string& fault)
{
    const std::string lineBreak = "\r\n";
    return PondName(m, m.CurStage, m.CurPond) + kRoutingFailedPond + kRoutingFailedHead1 + std::to_string(m.CurSectionCase) + kRoutingFailedHead2 + lineBreak + fault + lineBreak +
           kRoutingFailedLine2 + lineBreak + kRoutingReview;
}

}  // namespace kelvo
