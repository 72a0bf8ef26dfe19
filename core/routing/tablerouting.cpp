// Routing of a pond's inflow through its level-discharge-storage table (storage indication).
#include "core/routing/tablerouting.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "core/model/emptylevel.h"
#include "core/model/refinedtable.h"
#include "core/routing/facilitydischarges.h"
#include "core/routing/pondempty.h"
#include "core/routing/riverlevelsearch.h"
#include "core/routing/riverstep.h"
#include "core/routing/stepdischarge.h"
#include "core/routing/tablecorrections.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr float kHalfMinuteSeconds = units::kSecondsPerMinuteF / 2; // dt (min) x 60 s / 2: the trapezoid of two flows over a step
constexpr double kCheckPeakInflow = 1.0;      // m3/s: below it a consistent step is re-evaluated at the check storage
constexpr double kStorageAgreement = 0.0015;  // m3: two storages kept to 0.001 m3 agree within one unit and its rounding
// m3/s: the facilities' columns, each kept to 0.0001 m3/s, may together lie this far off the table's
// total at the same level (ten facilities and the spillway at half a unit each, and as much again)
constexpr double kOutflowOffTable = 0.0011;
constexpr float kOldSedimentVersion = 2.22f;  // data versions up to this one had no separate sediment level
constexpr int kProgressFull = 100;            // percent
constexpr int kCutoffSpan = 3;                // progress reaches 100 at PondStepCount / (3 x CalcCutoffCode)
constexpr double kHalf = 0.5;                 // Int(x + 0.5): times to the nearest minute
constexpr char kCutoffMark = '*';             // SectionCutoffMark of a run cut at its last step
constexpr char kEmptiedMarker = 'E';          // end marker of a run that ended because the pond emptied

// Table search.
constexpr double kToleranceStep = 0.0001;     // m3/s added to the bracket tolerance per widened pass
constexpr double kAcceptAnyTolerance = 0.1;   // m3/s: from this tolerance any row is accepted
constexpr int32_t kFlatFallbackPasses = 1000; // widened passes after which a flat segment falls back
constexpr int32_t kSearchPassLimit = 1000;    // beyond this many widened passes the last row examined is taken
constexpr double kInflowMatch = 0.01;         // m3/s: an outflow this close to the inflow is searched exactly
constexpr double kSmallFlatQ = 0.01;          // m3/s: a flat segment this low with no inflow falls back
constexpr double kUsableSegmentDq = 0.001;    // m3/s: a segment this steep is always usable
constexpr int32_t kUsablePasses = 10;         // fewer widened passes keep a flatter segment usable

// Steps over the rim (StiffStep). A sub-step's trapezoid follows the pond's outflow closely where
// half the sub-step is short beside a, the storage the segment holds per m3/s of outflow (s).
constexpr double kSubStepsPerStorageTime = 10.0; // sub-steps per (dt x 30) / a: half a sub-step a tenth of a
constexpr int kMinSubSteps = 2;                  // a step over the rim is split at least in two
constexpr int kMaxSubSteps = 60;                 // and at most into sub-steps of a second at a 1-min step

// Per-step tables of the case.
double& I(Model& m, const TableRunState& w, int32_t t) { return RunInflow(m, w, t); }
double& O(Model& m, const TableRunState& w, int32_t t) { return RunOutflow(m, w, t); }
double& H(Model& m, const TableRunState& w, int32_t t) { return RunLevel(m, w, t); }
double& A(Model& m, const TableRunState& w, int32_t t) { return RunArea(m, w, t); }
double& V(Model& m, const TableRunState& w, int32_t t) { return RunStorage(m, w, t); }

// Time (min) of k result steps, single precision.
float StepsTime(const Model& m, int32_t k) { return m.RoutingResultStep * static_cast<float>(k); }

// "dt x 30" standing alone: single x integer, single.
double DeltaT30(const Model& m) { return static_cast<double>(m.DeltaT * kHalfMinuteSeconds); }

// V(t-1) + (I(t-1) + I(t) - O(t-1) - outflow) x dt x 30: the continuity equation over step t.
double Continuity(Model& m, const TableRunState& w, int32_t t, double outflow)
{
    return V(m, w, t - 1) +
           (I(m, w, t - 1) + I(m, w, t) - O(m, w, t - 1) - outflow) * static_cast<double>(m.DeltaT) * kHalfMinuteSeconds;
}

// Q(r): the total outflow of the table at row r for the step's set and limb.
double TotalQ(const TableRunState& w, int r) { return w.hqAt(w.TableSet, w.n + 2 + w.FallingLimbFlag, r); }

// --- set-up -------------------------------------------------------------------------------------

// The level-discharge-storage table's storage of case c at `level` (linear between its rows; its
// first row's below them): what an empty pond standing there holds.
double TableStorageAt(const Model& m, int c, int rows, double level)
{
    if (rows < 1 || !(level > m.HqLevel(c, 1))) return rows >= 1 ? m.HqVolume(c, 1) : 0.0;
    for (int r = 2; r <= rows; ++r) {
        const double h0 = m.HqLevel(c, r - 1), h1 = m.HqLevel(c, r);
        if (level > h1) continue;
        return h1 > h0 ? m.HqVolume(c, r - 1) + (m.HqVolume(c, r) - m.HqVolume(c, r - 1)) * (level - h0) / (h1 - h0)
                       : m.HqVolume(c, r);
    }
    return m.HqVolume(c, rows);
}

// Results of the case reset, the step tables cleared and step 1 set to the initial state: the
// empty pond at the lowest level a facility drains it to, holding what the table holds there.
void ResetCase(Model& m, TableRunState& w, double lowest)
{
    const int st = w.st, p = w.p, c = w.c;
    m.CaseQoMax(st, p, c) = 0;
    m.CaseQohorMax(st, p, c) = 0;
    m.CaseQsMax(st, p, c) = 0;
    m.CaseHMax(st, p, c) = lowest;
    m.CaseFMax(st, p, c) = 0;
    m.CaseVMax(st, p, c) = 0;
    m.SectionCutoffMark(st, p, c).clear();
    m.RoutedStepCount = 0;
    m.CaseStepCount(st, p, c) = 0;
    m.CurCaseStepCount = m.RainEndStep;
    // The live graph of the calculation screen (its base line and step width) is preset by the
    // screen that shows it; the routing has no drawing state of its own.

    const int32_t steps = m.PondStepCount(st, p);
    if (steps >= 1) {
        m.ResInflow.fillFirst(0.0, 1, steps, c);
        m.ResLevel.fillFirst(0.0, 1, steps, c);
        m.ResArea.fillFirst(0.0, 1, steps, c);
        m.ResStorage.fillFirst(0.0, 1, steps, c);
    }
    O(m, w, 1) = 0;
    H(m, w, 1) = lowest;
    A(m, w, 1) = RefinedTableAt(m, st, p, m.HvPitchA, lowest);
    V(m, w, 1) = TableStorageAt(m, c, m.HqRowCount(st, p), lowest);
}

// Sediment level (rounded, and the level of facility 1 for old data) and the empty level.
void SetEmptyLevel(Model& m, TableRunState& w, double lowest)
{
    const int st = w.st, p = w.p, c = w.c;
    const int n = m.OutletFacilityCount(st, p);
    if (m.DataVersion(st, p) <= kOldSedimentVersion) m.SedimentLevel(st, p) = H(m, w, 1);
    m.SedimentLevel(st, p) = Round5To3(m.SedimentLevel(st, p));
    const double pl = m.OutletPrintLevel(st, p, 1, c), sl = m.SedimentLevel(st, p);
    const double tl = m.OutletRtLevel(st, p, n + 1, c);
    // The sediment level counts when it lies between the lowest drained level and the top and the
    // printed sill of facility 1 lies at or below that level; below the lowest facility (a sediment
    // level never entered reads 0) the pond never drains to it.
    const bool sedimentCounts = sl <= tl && pl <= lowest && sl >= lowest;
    w.EmptyLevel = sedimentCounts ? sl : Round5To3(lowest);
}

// Every column of the case's result table cleared for every step.
void ClearResultTable(Model& m, int c)
{
    auto& rrt = m.RoutingResultTable;
    for (int t = rrt.lbound(2); t <= rrt.ubound(2); ++t) rrt.fillFirst(0.0, rrt.lbound(1), rrt.ubound(1), t, c);
}

// The peak step: the first step whose inflow equals PeakInflow. PeakInflow is meant to be the
// largest inflow of the series; when no step matches it exactly (a value carried through a file or
// rounded elsewhere), the first step of the largest inflow is the peak step, which is what the
// rising-limb and falling-limb corrections mean by it.
int32_t FindPeakStep(Model& m, const TableRunState& w)
{
    const int32_t steps = m.PondStepCount(w.st, w.p);
    const double peak = m.PeakInflow(w.st, w.p);
    // The steps' inflows read as one run where the series holds them: the same elements a step's
    // look-up reads; a step beyond the series is looked up (and refused) as before.
    const int32_t inRun = m.PondInflowSeries.inBounds({w.st, w.p, 1}) ? std::min(steps, m.PondInflowSeries.ubound(3)) : 0;
    const std::vector<double> run = std::as_const(m.PondInflowSeries).getRun(inRun, w.st, w.p);
    auto inflowAt = [&](int32_t t) { return t <= inRun ? run[static_cast<std::size_t>(t)] : I(m, w, t); };
    int32_t largest = 1;
    double largestInflow = steps >= 1 ? inflowAt(1) : 0.0;  // I(largest), read once per step
    for (int32_t t = 1; t <= steps; ++t) {
        const double inflow = inflowAt(t);
        if (inflow == peak) return t;
        if (inflow > largestInflow) {
            largest = t;
            largestInflow = inflow;
        }
    }
    return largest;
}

// HvEnteredTopRow: the lowest refined row whose level is the top level of the used table.
void FindEnteredTopRow(Model& m, const TableRunState& w)
{
    const int st = w.st, p = w.p;
    m.HvEnteredTopRow(st, p) = 0;
    const int base = m.HvUsedRowCountBase(st, p);
    if (!m.HvUsedH.inBounds({st, p, base})) return;  // no used table: no row to find
    const double top = m.HvUsedH(st, p, base);
    for (int r = m.LevelTableRowCount(st, p); r >= 1; --r)
        if (m.HvPitchH(st, p, r) == top) m.HvEnteredTopRow(st, p) = static_cast<int16_t>(r);
}

// No outlet section: the pond passes its inflow, as case 1.
void NoOutletRouting(Model& m, const TableRunState& w)
{
    constexpr int kCase = 1;
    constexpr int kTotal = 2, kTotalAgain = 3, kInfil = 4;  // columns n+2, n+3, n+4 of a pond with n = 0
    const int st = w.st, p = w.p;
    m.NoOutletPond(st, p) = kFlagOn;  // routed without outlet section
    m.CaseQoMax(st, p, kCase) = 0;
    const int32_t steps = m.PondStepCount(st, p);
    for (int32_t t = 1; t <= steps; ++t) {
        const double inflow = m.PondInflowSeries(st, p, t);
        m.ResInflow(t, kCase) = inflow;
        m.RoutingResultTable(kTotal, t, kCase) = inflow;
        m.RoutingResultTable(kTotalAgain, t, kCase) = inflow;
        if (m.PondFacilityClass(st, p) == kFacilityClassNone) {
            m.PondInfilSeries(st, p, t) = 0;
            m.RoutingResultTable(kInfil, t, kCase) = 0;
        } else {
            m.RoutingResultTable(kInfil, t, kCase) = m.PondInfilSeries(st, p, t);
        }
        if (inflow > m.CaseQoMax(st, p, kCase)) m.CaseQoMax(st, p, kCase) = inflow;
        m.PondSummarySeries(st, p, 1, t) = m.RoutingResultTable(kTotal, t, kCase);
        m.PondSummarySeries(st, p, 2, t) = m.RoutingResultTable(kInfil, t, kCase);
        m.PondSummarySeries(st, p, 3, t) = 0;
    }
    m.CaseStepCount(st, p, w.c) = steps;
}

// NoOrificeCase, OutletMix and the pump count of the case's facilities 1..n.
void Composition(Model& m, TableRunState& w)
{
    int infil = 0, pumps = 0, orifices = 0;
    for (int f = 1; f <= w.n; ++f) {
        const int16_t k = w.slots[static_cast<std::size_t>(f)].kind;
        if (k < kOutletConstInfil) ++orifices;
        if (k == kOutletConstInfil || k == kOutletTrench) ++infil;
        if (k == kOutletPump) ++pumps;
    }
    m.NoOrificeCase = orifices == 0 ? kCaseWithoutOrifice : kCaseWithOrifice;
    int16_t mix = infil == w.n ? kMixAllInfiltrate : (infil > 0 ? kMixSomeInfiltrate : kMixNoneInfiltrate);
    if (pumps == w.n) mix = kMixAllPumps;
    m.OutletMix(w.st, w.p) = mix;
    w.PumpCount = static_cast<int16_t>(pumps);
    w.LevelPool = true;
    const bool raiseRule = m.OrificeRaiseRule == kOrificeRaiseOn;
    for (int f = 1; f <= w.n + 1; ++f)
        w.LevelPool = w.LevelPool && DischargeFollowsLevel(w.slots[static_cast<std::size_t>(f)].kind, raiseRule && f <= w.n);
}

// --- the step -----------------------------------------------------------------------------------

// Flat segment of the search (Q(r) = Q(r-1)) that makes the step fall back.
bool FlatSegmentFallsBack(Model& m, const TableRunState& w, int r, double q2, double inflow)
{
    const int16_t kind1 = w.slots[1].kind;
    const bool kind1Rate = kind1 >= kOutletConstInfil && kind1 <= kOutletBottom;  // kinds 3..6
    // A low flat segment without inflow takes the step only where the storage indication lies
    // within it: infiltration facilities below the lowest outlet give flat rows far beneath a pond
    // that still stands high, and falling back there would drain it at their rate alone.
    const bool reached = w.StorageIndication <= w.hqVolume[static_cast<std::size_t>(r)] + q2 * DeltaT30(m);
    return (r == w.SearchEndRow && m.NoOrificeCase == kCaseWithoutOrifice) ||
           (w.SearchIteration >= kFlatFallbackPasses && m.NoOrificeCase == kCaseWithOrifice) ||
           (kind1Rate && w.SearchIteration >= 1) ||
           (inflow == 0 && m.NoOrificeCase == kCaseWithOrifice && q2 > 0 && q2 <= kSmallFlatQ && reached);
}

// The search memory of the step's discharge column (set, limb), built on first use; a different dt
// clears every column.
TableRunState::SearchRows& SearchRowsOf(TableRunState& w, double dt30)
{
    if (w.searchDt30 != dt30) {
        for (auto& set : w.searchRows)
            for (auto& col : set) col = TableRunState::SearchRows{};
        w.searchDt30 = dt30;
    }
    TableRunState::SearchRows& s = w.searchRows[w.TableSet - 1][w.FallingLimbFlag];
    if (s.below.empty()) {
        const auto slots = static_cast<std::size_t>(std::max(w.hqRows, 1) + 1);
        s.slopeA.assign(slots, 0.0);
        s.interceptB.assign(slots, 0.0);
        s.below.assign(slots, std::numeric_limits<double>::infinity());
        for (int r = 2; r <= w.hqRows; ++r) {
            const auto ur = static_cast<std::size_t>(r);
            const double q2 = TotalQ(w, r), q1 = TotalQ(w, r - 1);
            if (q2 == q1) continue;
            const double v2 = w.hqVolume[ur], v1 = w.hqVolume[ur - 1];
            s.slopeA[ur] = (v2 - v1) / (q2 - q1);
            s.interceptB[ur] = v1 - s.slopeA[ur] * q1;
        }
    }
    return s;
}

double SolveOnTable(const TableRunState& w, double si, double dt30);

// The step of a search that found no segment to use. A level pool's outflow rises with its storage
// alone, so the step has one solution on the table, which is taken (FallbackStep's outflow, the
// discharge of the last row examined, would leave the storage that outflow gives while the
// facilities at the level it reaches discharge another: after the rain, where the search's
// tolerance lets an orifice's nearly flat rows below the crest take a step that stands over it,
// the step released water the pond never held). Any other pond falls back.
void FallBackOrSolve(Model& m, TableRunState& w)
{
    const int32_t t = w.Step;
    if (!w.LevelPool || V(m, w, t - 1) == 0) {
        FallbackStep(m, w);
        return;
    }
    const double dt30 = DeltaT30(m);
    w.TrialOutflow = SolveOnTable(w, w.StorageIndication, dt30);
    O(m, w, t) = Round5(w.TrialOutflow, m.RoundFactor4);
    // kept unrounded as an accepted segment's storage: a step that trickles 0.0001 m3/s changes it by
    // less than half the 0.001 m3 its rounding would keep, which held the storage for days of steps
    // while the outflow went on
    V(m, w, t) = std::max(0.0, Continuity(m, w, t, O(m, w, t)));
    if (m.NoOrificeCase == kCaseWithoutOrifice) V(m, w, t) = Round5To3(V(m, w, t));  // as an accepted segment's
}

// The table search of the storage indication: the segment r-1..r of the table on which the outflow
// Qo solving  SI = V + Qo dt 30,  V = a Qo + b,  lies within the segment's discharges (widened by a
// tolerance that grows with each exhausted pass). Returns true when the step is to use the accepted
// segment, false when FallBackOrSolve has set the step instead.
bool TableSearch(Model& m, TableRunState& w)
{
    const int32_t t = w.Step;
    const int rows = w.hqRows;
    const double inflow = I(m, w, t);
    const double dt30 = DeltaT30(m);
    const bool withinRain = StepsTime(m, t) <= m.RainDurationMin;
    w.SearchIteration = 0;
    w.SearchPass = 0;
    w.SearchEndRow = static_cast<int16_t>(rows);
    // The first pass brackets on the first row from 2 that holds the solution. Rows seen wholly below
    // the solution at a storage indication no larger than this step's are so again (the solved
    // outflow (SI - b) / (dt 30 + a) does not fall as SI rises, in floating point too, while dt 30 + a
    // > 0), and they are non-flat rows that change nothing the search keeps: the pass starts at the
    // last of them, which sets every value the rows before it would have set.
    const bool remembered = (w.TableSet == kSetAsEntered || w.TableSet == kSetAfterRain) &&
                            (w.FallingLimbFlag == 0 || w.FallingLimbFlag == 1);
    TableRunState::SearchRows* memory = remembered ? &SearchRowsOf(w, dt30) : nullptr;
    const double si = w.StorageIndication;
    bool bracketed = false;
    while (!bracketed) {
        int r = 2;
        const bool firstPass = w.SearchPass == 0 && w.SearchIteration == 0;
        if (firstPass && memory != nullptr) {
            int k = 2;
            while (k <= w.SearchEndRow && si >= memory->below[static_cast<std::size_t>(k)]) ++k;
            r = std::max(2, k - 1);
        }
        for (; r <= w.SearchEndRow && !bracketed; ++r) {
            const double q2 = TotalQ(w, r), q1 = TotalQ(w, r - 1);
            w.RowQ1 = q1;
            w.RowQ2 = q2;
            if (q2 == q1) {
                if (FlatSegmentFallsBack(m, w, r, q2, inflow)) {
                    FallBackOrSolve(m, w);
                    return false;
                }
                if (r == 2) w.SearchTolerance = 0;  // the outflow keeps its value
            } else {
                const auto ur = static_cast<std::size_t>(r);
                // V = a Q + b through the segment; SI = V + Qo dt 30  =>  Qo = (SI - b) / (dt 30 + a)
                if (memory != nullptr) {
                    w.SlopeA = memory->slopeA[ur];
                    w.InterceptB = memory->interceptB[ur];
                } else {
                    const double v2 = w.hqVolume[ur], v1 = w.hqVolume[ur - 1];
                    w.SlopeA = (v2 - v1) / (q2 - q1);
                    w.InterceptB = v1 - w.SlopeA * q1;
                }
                if (dt30 + w.SlopeA != 0) w.TrialOutflow = (w.StorageIndication - w.InterceptB) / (dt30 + w.SlopeA);
                if (firstPass && memory != nullptr && dt30 + w.SlopeA > 0 && w.TrialOutflow > q2 + kToleranceStep)
                    memory->below[ur] = std::min(memory->below[ur], si);
                const bool exact = withinRain && !(m.NoOrificeCase == kCaseWithOrifice && (std::fabs(w.TrialOutflow - inflow) > kInflowMatch ||
                                                                            w.SearchIteration >= 1));
                w.SearchTolerance = exact ? 0.0 : kToleranceStep * (w.SearchIteration + 1);
            }
            const double qo = w.TrialOutflow, tol = w.SearchTolerance;
            bracketed = (q1 - tol <= qo && qo <= q2 + tol && q2 != q1) || tol >= kAcceptAnyTolerance;
        }
        if (bracketed) break;
        // The pass ended without a bracket (r = SearchEndRow + 1).
        ++w.SearchPass;
        if (r > rows && m.NoOrificeCase == kCaseWithOrifice) {
            if (w.SearchPass != 1) ++w.SearchIteration;
        } else if (r > rows && m.NoOrificeCase == kCaseWithoutOrifice) {
            w.SearchEndRow = 2;
            ++w.SearchIteration;
        } else {
            break;  // the last row examined is taken
        }
        // Guard: a search that cannot widen (no tolerance within the rain and no row left to try)
        // takes the last row examined instead of passing for ever.
        if (w.SearchIteration > kSearchPassLimit) break;
    }
    if (std::fabs(w.RowQ2 - w.RowQ1) > kUsableSegmentDq || (w.SearchIteration < kUsablePasses && w.hyetoShape(m) != kHyetoShapeRecorded))
        return true;
    FallBackOrSolve(m, w);
    return false;
}

// Whether the total outflow `out` the facilities pass at level `h` lies off what the table's rows the
// step was solved on give at that level (the step's set and limb, TotalQ; linear between the rows
// that bracket it) by more than the rounding of the facilities' columns can leave. On the falling
// limb those rows count an idle pump at its rate, which the facilities at the level do not pass:
// the table's storage then follows an outflow the pond never released.
bool OutflowOffTheTable(const TableRunState& w, double h, double out)
{
    const int r = w.hqBracketRow(h);
    if (r == 0) return false;
    const auto ur = static_cast<std::size_t>(r);
    const double rise = w.hqLevel[ur] - w.hqLevel[ur - 1];
    const double q1 = TotalQ(w, r - 1), q2 = TotalQ(w, r);
    const double onTable = rise > 0 ? q1 + (q2 - q1) * (h - w.hqLevel[ur - 1]) / rise : q2;
    return std::fabs(out - onTable) > kOutflowOffTable;
}

// The check of a routed step: the storage recomputed by continuity from the facility discharges at the routed
// level, and the step re-evaluated there when it disagrees with the table's storage.
void CheckStep(Model& m, TableRunState& w)
{
    const int32_t t = w.Step;
    // the storage the step's flows leave with its outflow (read again below while nothing it is
    // formed from has changed)
    const double flowsLeave = Continuity(m, w, t, O(m, w, t));
    w.CheckStorage = std::max(0.0, Round5To3(flowsLeave));
    // Only a pond of gates and weirs alone is not re-evaluated where the two storages disagree; with
    // an infiltration facility or a pump the storage must agree with the facilities' outflow.
    // The two storages agree to the whole m3, or within the unit they are kept to where the
    // facilities at the routed level pass another outflow than the table's rows give there: a rate
    // facility at the pond's floor runs at its full amount as soon as the pond stands over it, while
    // the table's lowest segment rises to that amount from nothing. The storage of the segment's
    // outflow then differs from the facilities' by the same sign step after step, and over
    // thousands of short steps a whole m3 of margin drifts it by more than the pond ever held.
    const bool agree = OutflowOffTheTable(w, H(m, w, t), O(m, w, t))
                           ? std::fabs(V(m, w, t) - w.CheckStorage) <= kStorageAgreement
                           : Int(V(m, w, t) + kHalf) == Int(w.CheckStorage + kHalf);
    // A step whose facilities all stand dry passes nothing: its storage is the table's only where
    // the table's segment solved no outflow either (a constant infiltration at the floor, which the
    // rows above the floor give at its rate, would otherwise keep the storage of that rate).
    const bool dry = w.DryFacilityCount == w.n && !(w.TrialOutflow > 0);
    const bool gatesAlone = GatesAndWeirsAlone(m, w);
    const bool consistent = gatesAlone || w.CheckStorage <= 0 || agree || dry;
    const bool reevaluate = !consistent || (w.peakInflow(m) < kCheckPeakInflow && w.outletMix(m) < kMixNoneInfiltrate);
    if (!reevaluate) {
        // A storage that agrees with the facilities' outflow is still the one that outflow leaves:
        // the step releases what the facilities pass at its level, and a storage kept from the
        // table's segment would take the difference (up to the half m3 the agreement allows) out
        // of the pond or into it at every step, unrecorded. A pond of gates and weirs alone keeps that
        // storage unrounded, as its accepted segment's is: read at the level of the segment's storage
        // its facilities still pass another outflow than the segment gives there wherever the table's
        // rows lie apart in level (a millimetre over the sill by a third of it; some 0.005 m3/s near
        // a peak), and the segment's storage drifted by as much at every step (-0.3 to -0.5 % of the
        // inflow over a run), while the step records their outflow.
        if (!gatesAlone) V(m, w, t) = w.CheckStorage;
        else V(m, w, t) = std::max(0.0, flowsLeave);
        return;
    }
    // A storage that reaches the HWL's volume is the pond's filling or staying full: the hold at
    // the HWL takes the step (HoldAtTheHwl). Read again at the level of that storage, above the rim,
    // the facilities would pass the rim's overflow, and the storage those flows leave would lie far
    // below where the step began (a pond held full let 0.1494 m3/s go against an inflow of 0.0126
    // and fell 0.41 m in one 10-minute step).
    if (w.CheckStorage >= w.pitchV[w.heldRow]) {
        V(m, w, t) = w.CheckStorage;
        LevelFromStorage(m, w);
        return;
    }
    // The step evaluated again at the storage its facilities leave; its storage then follows the
    // outflow they pass at the level reached.
    V(m, w, t) = w.CheckStorage;
    LevelFromStorage(m, w);
    FacilityDischarges(m, w);
    V(m, w, t) = std::max(0.0, Continuity(m, w, t, O(m, w, t)));
    if (w.BackflowFlag != kFlagOn) LevelFromStorage(m, w);
}

// A level pool's outflow rises only while its inflow exceeds it, so over a step it never exceeds
// the larger of the step's two inflows and its outflow at the step before. The storage-indication
// solve, a trapezoid over the step, can overshoot that where the pond holds little water per m3/s
// of outflow (a pond risen over its rim, whose overflow grows by some hundred m3/s per metre; such
// steps are sub-stepped, StiffStep): a step that still does has its outflow cut back to the bound,
// off the spillway first, and the water it keeps stays in the pond (its storage again by
// continuity, its level from that storage).
void KeepOutflowWithinTheFlows(Model& m, TableRunState& w)
{
    const int32_t t = w.Step;
    const int n = w.n;
    if (!w.LevelPool || V(m, w, t - 1) == 0) return;
    const double bound = Round5(std::max({I(m, w, t - 1), I(m, w, t), O(m, w, t - 1)}), m.RoundFactor4);
    double excess = Round5(O(m, w, t) - bound, m.RoundFactor4);
    if (!(excess > 0)) return;
    for (int f = n + 1; f >= 1 && excess > 0; --f) {
        double& q = RunColumn(m, w, f, t);
        const double taken = std::min(q, excess);
        if (!(taken > 0)) continue;
        q = Round5(q - taken, m.RoundFactor4);
        excess = Round5(excess - taken, m.RoundFactor4);
    }
    double total = 0, infil = 0;
    for (int f = 1; f <= n + 1; ++f) {
        const double q = RunColumn(m, w, f, t);
        total = Round5(total + q, m.RoundFactor4);
        if (IsInfiltrationKind(w.slots[static_cast<std::size_t>(f)].kind)) infil = Round5(infil + q, m.RoundFactor4);
    }
    RunColumn(m, w, n + 2, t) = total;
    RunColumn(m, w, n + 4, t) = std::max(infil, 0.0);
    RunColumn(m, w, n + 5, t) = std::max(total - RunColumn(m, w, n + 4, t), 0.0);
    O(m, w, t) = total;
    RefreshSummary(m, w);
    V(m, w, t) = std::max(0.0, Continuity(m, w, t, O(m, w, t)));
    LevelFromStorage(m, w);
}

// The outflow Q of the step's total column on the table at which V(Q) + Q dt30 = si: the table's
// rows as points (V, Q), the first row whose V + Q dt30 reaches si and the row before it bracket the
// solution, linear between them (beyond the last row, on the last segment's line).
double SolveOnTable(const TableRunState& w, double si, double dt30)
{
    int r = 2;
    auto g = [&](int k) { return w.hqVolume[static_cast<std::size_t>(k)] + TotalQ(w, k) * dt30; };
    const bool known = (w.TableSet == kSetAsEntered || w.TableSet == kSetAfterRain) && (w.FallingLimbFlag == 0 || w.FallingLimbFlag == 1);
    if (known && w.hqRowsRising[w.TableSet - 1][w.FallingLimbFlag] && dt30 >= 0) {
        // Storages and totals that never fall give a V + Q dt30 that never falls either (a rounded
        // product or sum keeps the order of its operands): the rows below si come first, and the
        // first row from 2 that is not (the last row when none is before it) is found by halving.
        int hi = std::max(w.hqRows, 2);
        while (r < hi) {
            const int mid = r + (hi - r) / 2;
            if (g(mid) < si) r = mid + 1;
            else hi = mid;
        }
    } else {
        while (r < w.hqRows && g(r) < si) ++r;
    }
    const double g1 = g(r - 1), g2 = g(r);
    const double share = g2 != g1 ? (si - g1) / (g2 - g1) : 1.0;
    return std::max(0.0, TotalQ(w, r - 1) + (TotalQ(w, r) - TotalQ(w, r - 1)) * share);
}

// A step of a level pool that starts or ends over the rim. There the table's segments hold little
// water per m3/s of outflow (a, often less than half the step, dt x 30), and the trapezoid of the
// whole step, which takes the outflow as a straight line over it, swings past what the pond gives
// (at the step that reaches the rim the outflow turns early in the step). The step is solved again
// on sub-steps of the same storage equation, the inflow taken linearly over the step, half a
// sub-step a tenth of the accepted segment's a; its outflow and storage are those of the last
// sub-step. Returns false when the step is not such a step, or when its sub-steps leave the pond
// below the rim (its outflow theirs, its storage the one its flows leave).
bool StiffStep(Model& m, TableRunState& w)
{
    const int32_t t = w.Step;
    const double dt30 = DeltaT30(m);
    // A step that starts held at the HWL starts at the HWL's volume, not over the rim: one that stays
    // below it is solved on the table as any step, its storage the one its flows leave.
    const bool startsOverRim = V(m, w, t - 1) > w.HwlStorage && w.HeldStep != t - 1;
    const bool overRim = V(m, w, t) > w.HwlStorage || startsOverRim;
    if (!w.LevelPool || !overRim || !(w.SlopeA > 0) || V(m, w, t - 1) == 0) return false;
    const int k = std::clamp(static_cast<int>(std::ceil(kSubStepsPerStorageTime * dt30 / w.SlopeA)), kMinSubSteps, kMaxSubSteps);
    const double span = dt30 / k, i0 = I(m, w, t - 1), i1 = I(m, w, t);
    double v = V(m, w, t - 1), o = O(m, w, t - 1), inPrev = i0;
    for (int j = 1; j <= k; ++j) {
        const double in = i0 + (i1 - i0) * j / k;
        const double si = v + (inPrev + in - o) * span;
        o = SolveOnTable(w, si, span);
        v = std::max(0.0, si - o * span);
        inPrev = in;
    }
    w.TrialOutflow = o;
    O(m, w, t) = Round5(o, m.RoundFactor4);
    V(m, w, t) = m.NoOrificeCase == kCaseWithoutOrifice ? Round5To3(v) : v;  // as an accepted segment's
    if (!startsOverRim && !(v > w.HwlStorage)) {
        // The sub-steps keep the pond below the rim the step's segment reached: the step is one of
        // the pond below it, checked as any (CheckStep), its storage the one its flows leave (the
        // sub-steps' own storage lay 110 m3 off the trapezoid of the step's flows, and the run was
        // refused for its balance); where that storage reaches the HWL's volume the hold takes it.
        V(m, w, t) = std::max(0.0, Continuity(m, w, t, O(m, w, t)));
        if (m.NoOrificeCase == kCaseWithoutOrifice) V(m, w, t) = Round5To3(V(m, w, t));
        return false;
    }
    return true;
}

enum class StepEnd { Routed, Drained, RunEnds };

// One step without river influence: storage indication, table search (or drained step), level,
// facility discharges, check and corrections.
StepEnd TableStep(Model& m, TableRunState& w)
{
    const int32_t t = w.Step;
    const double vPrev = V(m, w, t - 1);
    w.FallingLimbFlag = vPrev != 0 && vPrev < *w.run.maxima.vMax ? 1 : 0;
    if (w.run.combinedNone && t > m.RainEndStep) I(m, w, t) = 0;
    w.StorageIndication = Continuity(m, w, t, 0.0);

    bool searched = false;
    if (w.StorageIndication <= 0) {
        if (w.riverInfluence(m) || w.PumpCount > 0) {
            V(m, w, t) = 0;
        } else {
            return DrainedStep(m, w) ? StepEnd::RunEnds : StepEnd::Drained;
        }
    } else {
        searched = TableSearch(m, w);
    }
    if (searched) {
        // The accepted segment: V = a Qo + b.
        V(m, w, t) = std::max(0.0, w.SlopeA * w.TrialOutflow + w.InterceptB);
        if (!(w.TrialOutflow > 0)) w.TrialOutflow = 0;
        O(m, w, t) = Round5(w.TrialOutflow, m.RoundFactor4);
        if (m.NoOrificeCase == kCaseWithoutOrifice) V(m, w, t) = Round5To3(V(m, w, t));
    }
    w.SubStepped = searched && StiffStep(m, w);
    if (V(m, w, t) < 0) V(m, w, t) = 0;
    LevelFromStorage(m, w);
    FacilityDischarges(m, w);
    if (!w.SubStepped) CheckStep(m, w);  // a sub-stepped step's storage follows its own sub-steps
    if (w.OutflowCut) {
        // The facilities gave up what the pond could not give: the storage follows the outflow they
        // keep, not the table's outflow at the level (which would drain water the step never had),
        // and the facilities give again what they give at the level the pond is left at.
        V(m, w, t) = std::max(0.0, Continuity(m, w, t, O(m, w, t)));
        LevelFromStorage(m, w);
        FacilityDischarges(m, w);
        V(m, w, t) = std::max(0.0, Continuity(m, w, t, O(m, w, t)));
        LevelFromStorage(m, w);
    }
    if (m.FlowDecimals == kDecimalsFour) TableStepCorrections(m, w);
    // A step that reaches the HWL is held there (its storage is its held outflow's continuity);
    // any other keeps its outflow within the step's flows.
    if (w.PassThroughFlag == kFlagOn || !HoldAtTheHwl(m, w)) KeepOutflowWithinTheFlows(m, w);
    return StepEnd::Routed;
}

// The maxima of the case after a step (the run's own, ReadRun).
void UpdateMaxima(Model& m, const TableRunState& w)
{
    const int n = w.n;
    const int32_t t = w.Step;
    const TableRunState::RunValues& run = w.run;
    const int16_t mix = run.outletMix;
    run.maxima.keep(V(m, w, t), RunColumn(m, w, n + 5, t), H(m, w, t), mix == kMixAllInfiltrate || mix == kMixSomeInfiltrate,
                    RunColumn(m, w, n + 4, t));
}

// The water-surface area at H(t), for a table entered as levels and areas.
void UpdateArea(Model& m, const TableRunState& w)
{
    if (!w.run.levelArea) return;
    const int32_t t = w.Step;
    if (w.PassThroughFlag != kFlagOn) {
        const int r = w.pitchRowAboveLevel(H(m, w, t));
        const auto ur = static_cast<std::size_t>(r);
        const double rise = w.pitchH[ur] - w.pitchH[ur - 1];
        // A = A(r-1) + (A(r) - A(r-1)) (H - H(r-1)) / (H(r) - H(r-1))
        A(m, w, t) = rise == 0 ? A(m, w, t - 1)
                               : w.pitchA[ur - 1] + (w.pitchA[ur] - w.pitchA[ur - 1]) * (H(m, w, t) - w.pitchH[ur - 1]) / rise;
    }
    if (A(m, w, t) < 0) A(m, w, t) = 0;
    *w.run.maxima.fMax = std::max(*w.run.maxima.fMax, A(m, w, t));
}

// Progress: t / (PondStepCount / (3 CalcCutoffCode)) x 100, nearest (halves to even), at most 100.
double ProgressSpan(const Model& m, const TableRunState& w)
{
    return static_cast<double>(w.run.steps) / (m.CalcCutoffCode * kCutoffSpan);
}

// (span: ProgressSpan, the same at every step of the run)
void ReportProgress(const TableRunState& w, ProgressSink& progress, double span)
{
    const double pct = std::min(RoundHalfEven(static_cast<double>(w.Step) / span * kProgressFull), static_cast<double>(kProgressFull));
    progress.setValue(pct > 0 ? static_cast<int>(pct) : 0);
}

// End test: true when the pond counts as empty after the rain.
bool PondEmptied(Model& m, const TableRunState& w)
{
    const int32_t t = w.Step;
    if (w.hyetoShape(m) == kHyetoShapeRecorded) {
        if (t < m.RainEndStep) return false;
    } else if (StepsTime(m, t) <= m.RainDurationMin) {
        return false;
    }
    if (InflowStillToRise(w.LaterInflow, t, I(m, w, t))) return false;  // an upstream pond's release still to come
    const double h = Round5To3(H(m, w, t));
    // with the river acting, not while there is inflow; a pond the river holds (nothing flows out
    // any more) is empty within a small tolerance of its sill
    if (w.riverInfluence(m))
        return RiverPondRunEnds(m, w.st, w.p, t, I(m, w, t), O(m, w, t), h, w.EmptyLevel);
    return h <= w.EmptyLevel;
}

}  // namespace

// --- step helpers -------------------------------------------------------------------------------

void FallbackStep(Model& m, TableRunState& w)
{
    const int32_t t = w.Step;
    w.TrialOutflow = w.RowQ2;
    O(m, w, t) = Round5(w.TrialOutflow, m.RoundFactor4);
    if (V(m, w, t - 1) == 0 && w.TrialOutflow > I(m, w, t)) {
        // An empty pond passes at most its inflow.
        w.TrialOutflow = I(m, w, t);
        O(m, w, t) = Round5(I(m, w, t), m.RoundFactor4);
        V(m, w, t) = 0;
    } else {
        V(m, w, t) = Continuity(m, w, t, O(m, w, t));
    }
    V(m, w, t) = Round5To3(V(m, w, t));
}

bool DrainedStep(Model& m, TableRunState& w)
{
    const int32_t t = w.Step;
    if (I(m, w, t) == 0) {
        O(m, w, t) = 0;
        H(m, w, t) = w.lowest;
        A(m, w, t) = A(m, w, 1);
        V(m, w, t) = 0;
        return false;
    }
    int r = 2;
    while (r <= w.hqRows - 1 && !(TotalQ(w, r) > I(m, w, t))) ++r;
    if (r > w.hqRows - 1) {
        O(m, w, t) = I(m, w, t);
        return true;  // the outflow lies beyond the table: the run ends here
    }
    // Even with no outflow at its end the step's flows leave the pond nothing: it ends empty and
    // passes its inflow through, as an empty pond does. (Standing at the level where the table
    // passes the inflow, it held that level's storage, which its flows never left, while its
    // columns passed nothing: 31.8 m3 over a trench's floor, refused for its balance.)
    for (int k = 1; k <= w.n + 5; ++k) RunColumn(m, w, k, t) = 0;
    PassTheInflowThrough(m, w);
    O(m, w, t) = RunColumn(m, w, w.n + 2, t);
    return false;
}

void SpreadTotal(Model& m, TableRunState& w)
{
    const int n = w.n, c = w.c;
    const int32_t steps = m.CaseStepCount(w.st, w.p, c);
    for (int32_t t = 1; t <= steps; ++t) {
        float rest = static_cast<float>(RunColumn(m, w, n + 2, t));  // single, as the remainder is kept
        for (int f = 1; f <= n; ++f) {
            double& q = RunColumn(m, w, f, t);
            if (q >= rest) {
                q = rest;
                rest = 0;
                break;
            }
            rest = static_cast<float>(rest - q);
        }
        RunColumn(m, w, n + 1, t) = rest;
    }
}

void TableRoutingEnd(Model& m, TableRunState& w, int32_t lastStep)
{
    const int st = w.st, p = w.p, c = w.c;
    const int32_t steps = m.PondStepCount(st, p);
    const int32_t ns = lastStep;
    m.RoutedStepCount = ns;
    m.CaseStepCount(st, p, c) = ns;

    // d: the last level change, single (a run of a single step has none).
    float d = ns >= 2 ? static_cast<float>(H(m, w, ns - 1) - H(m, w, ns)) : 0.0f;
    const bool levelsEqual = m.OutletLevelsEqual(st, p) == kFlagOn;
    auto endAt = [&](int32_t k) { return static_cast<float>(Int(static_cast<double>(StepsTime(m, k)) + kHalf)); };
    const bool emptied = w.EndMarker.size() == 1 && w.EndMarker[0] == kEmptiedMarker;
    if (StepsTime(m, ns - 1) == m.RainDurationMin) {
        d = 1;  // the run ended with the rain: taken as a level change
        m.CaseEndTime(st, p, c) = endAt(ns - 1);
    } else if (emptied && d == 0 && ns < steps && !levelsEqual) {
        // Emptied at a step that did not change the level (a pond the river held at its empty level
        // a step before): it ends at that step's time, not a step after it, where the table has no
        // row (the report printed a last row of zeros there, 池空迄 with no water the pond held).
        m.CaseEndTime(st, p, c) = endAt(ns - 1);
    } else if (ns == steps || d == 0 || levelsEqual) {
        m.SectionCutoffMark(st, p, c).assign(1, kCutoffMark);
        m.CaseEndTime(st, p, c) = endAt(ns);
    } else if (emptied) {
        m.CaseEndTime(st, p, c) = endAt(ns - 1);
    } else {
        // The run stopped in a drained step whose inflow exceeds every tabulated discharge: the
        // pond did not empty and its last step has no computed level. Extrapolating the last level
        // change from that zero level to the sediment level gives no meaningful time, so the run is
        // reported as cut off: "*" with the time of the last step whose state was computed.
        m.SectionCutoffMark(st, p, c).assign(1, kCutoffMark);
        m.CaseEndTime(st, p, c) = endAt(ns - 1);
    }
    for (int32_t t = ns + 1; t <= steps; ++t) {
        H(m, w, t) = 0;
        A(m, w, t) = 0;
        V(m, w, t) = 0;
    }
    if (d == 0 || levelsEqual) m.SectionCutoffMark(st, p, c).clear();
    MarkWaterLeft(m, st, p, c, ns >= 1 && !StandsAtEmptyLevel(H(m, w, ns), w.EmptyLevel));

    const int16_t type = m.PondType(st, p);
    if (type == kPondTypeOnsiteStorage || type == kPondTypeOnsiteMixed) {
        const float rain = m.HyetoShape(st, p) == kHyetoShapeRecorded ? m.JisekiDurationMin : m.RainDurationMin;
        m.CaseEmptyTime(st, p, c) = (m.CaseEndTime(st, p, c) - rain) / units::kMinutesPerHourF;
    } else {
        m.CaseEmptyTime(st, p, c) = m.CaseEndTime(st, p, c);
    }
    if (m.NoOrificeCase == kCaseWithoutOrifice) SpreadTotal(m, w);
}

// --- driver -------------------------------------------------------------------------------------

void TableRouting(Model& m, ProgressSink& progress)
{
    TableRunState w;
    w.st = m.CurStage;
    w.p = m.CurPond;
    w.c = m.CurSectionCase;
    const int st = w.st, p = w.p;
    const double lowest = LowestDrainedLevel(m, st, p, w.c);

    // Set-up.
    ResetCase(m, w, lowest);
    SetEmptyLevel(m, w, lowest);
    ClearResultTable(m, w.c);
    w.PeakStep = FindPeakStep(m, w);
    FindEnteredTopRow(m, w);
    if (m.SectionCaseCount(st, p) == 0) {
        NoOutletRouting(m, w);
        return;
    }
    {
        // The frame of the case; the run values set so far carry over.
        TableRunState frame(m);
        frame.EmptyLevel = w.EmptyLevel;
        frame.PeakStep = w.PeakStep;
        w = std::move(frame);
    }
    Composition(m, w);
    ReadRun(m, w);
    w.HwlStorage = StorageAtLevel(w, w.hwl);
    // a pond used alone reads no inflow after the rain's last step (TableStep)
    w.LaterInflow = LaterInflowPeaks(m, st, p, m.CombinedUse(st, p) == kCombinedNone ? m.RainEndStep : m.PondStepCount(st, p));
    const bool riverMode = RiverActsOnOutlets(m, st, p);
    if (riverMode && m.RiverLevelMethod(st, p) == kRiverLevelComputed) RoutingStep(m);

    // Time loop; step 1 holds the initial state.
    const int32_t steps = m.PondStepCount(st, p);
    int32_t lastStep = std::max<int32_t>(steps, 1);
    const double progressSpan = ProgressSpan(m, w);
    for (int32_t t = 2; t <= steps; ++t) {
        EnterStep(m, w, t);
        w.PassThroughFlag = 0;
        const bool afterRain = m.OrificeRaiseRule == kFlagOn && StepsTime(m, t - 1) > m.RainDurationMin;
        w.TableSet = afterRain ? kSetAfterRain : kSetAsEntered;
        bool drained = false;
        if (riverMode) {
            RiverLevelSearch(m, w);
            HoldAtTheHwl(m, w);  // the river changes the outlets' flow, not what a full pond holds
        } else {
            const StepEnd end = TableStep(m, w);
            if (end == StepEnd::RunEnds) {
                lastStep = t;
                break;
            }
            drained = end == StepEnd::Drained;
        }
        if (!drained) {
            UpdateMaxima(m, w);
            UpdateArea(m, w);
        }
        ReportProgress(w, progress, progressSpan);
        if (PondEmptied(m, w)) {
            // a pond at its empty level, as its level (to the millimetre) says, is empty: its last
            // row holds what the table holds there, not the fraction of a millimetre above it
            // (a pond the river holds above it keeps its water)
            if (StandsAtEmptyLevel(H(m, w, t), w.EmptyLevel)) {
                H(m, w, t) = w.EmptyLevel;
                V(m, w, t) = std::min(V(m, w, t), Round5To3(StorageAtLevel(w, w.EmptyLevel)));
            }
            w.EndMarker.assign(1, kEmptiedMarker);
            lastStep = t;
            break;
        }
    }
    TableRoutingEnd(m, w, lastStep);
}

}  // namespace kelvo
