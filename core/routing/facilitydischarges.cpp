// Discharge of every outlet facility of the case at the level the table routing has found for a step.
#include "core/routing/facilitydischarges.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "core/routing/outflowcut.h"
#include "core/routing/riverhead.h"
#include "core/routing/stepdischarge.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr float kHalfMinuteSeconds = units::kSecondsPerMinuteF / 2; // dt (min) x 60 s / 2: the trapezoid of two flows over a step
constexpr double kStorageTruncate = 1000.0;  // storage truncated to 0.001 m3 for the empty-pond tests
constexpr int kSummaryCase = 1;              // the case whose totals PondSummarySeries keeps
constexpr int kMaxColumns = 16;              // columns 1..n+5 with n <= 10 (element 0 unused)

// Storage truncated to 0.001 m3: Int(V x 1000) / 1000.
double TruncatedStorage(double v) { return Int(v * kStorageTruncate) / kStorageTruncate; }

// The kinds whose discharge is an infiltration and adds to column n+4 (3, 5 and the guideline's 9..12).
bool IsInfiltrationColumn(int16_t kind) { return IsInfiltrationKind(kind); }

// What the evaluation of one step reads.
struct StepView {
    int32_t t;
    double h;         // H(t)
    double v;         // V(t)
    double vPrev;     // V(t-1)
    double inflow;    // I(t)
    bool river;       // the river level acts on the outlets
    double riverLevel;  // R(t), when it does
};

// Pump in slot f: C1 between its start and stop levels.
double PumpDischarge(Model& m, TableRunState& w, const StepView& s, int f)
{
    const RoutingFacility& slot = w.slots[static_cast<std::size_t>(f)];
    if (s.h < slot.level) return 0;
    // A stop level DL of 0 or less with facility 1 at or above 0 means no stop level.
    const bool noStopLevel = slot.dl <= 0 && w.l1 >= 0;
    if (static_cast<float>(s.h) > slot.dl && !noStopLevel) return 0;
    if (TruncatedStorage(s.v) == 0) return s.inflow <= slot.c1 ? s.inflow : slot.c1;  // an empty pond passes at most its inflow
    w.LastPumpSlot = static_cast<int16_t>(f);
    // A running pump does not slow down while the pond holds water.
    const double previous = RunColumn(m, w, f, s.t - 1);
    return slot.c1 < previous ? previous : slot.c1;
}

// Kinds 3, 5, 6 (not holding water above its level) and 9..13: the facility's rate from its sill up.
double RateDischarge(const TableRunState& w, const StepView& s, int f)
{
    const RoutingFacility& slot = w.slots[static_cast<std::size_t>(f)];
    if (s.h < slot.level) return 0;
    double q;
    if (slot.kind == kOutletTrench) {
        // q = LenN C1 + C2 (H - Lf)
        q = slot.lenN * slot.c1 + slot.c2 * (s.h - slot.level);
    } else if (static_cast<float>(s.h) > slot.dl) {
        // Above the limit level DL the head term stays at its value there: q = C2 (DL - L1) + C1,
        // continuous at DL
        q = slot.c2 * (static_cast<double>(slot.dl) - w.l1) + slot.c1;
    } else {
        // q = C2 (H - L1) + C1
        q = slot.c2 * (s.h - w.l1) + slot.c1;
    }
    if (s.h > slot.level) return q;
    // Exactly at the sill: an empty pond passes at most its inflow; with water in the pond a second
    // facility's pond that receives less than the rate does not start it.
    if (TruncatedStorage(s.v) == 0) return s.inflow <= q ? s.inflow : q;
    return w.n != 1 && s.inflow < q ? 0.0 : q;  // n = 1: the facility is the pond's only one
}

// The facility's own column of the table at H(t), linear between the rows that bracket it; 0 when no
// row does or the bracketing row has no height.
double TableColumnDischarge(const TableRunState& w, int bracketRow, int f, double h)
{
    if (bracketRow == 0) return 0;
    const auto r = static_cast<std::size_t>(bracketRow);
    const double rise = w.hqLevel[r] - w.hqLevel[r - 1];
    if (rise == 0) return 0;
    const double q1 = w.hqAt(w.TableSet, f, bracketRow - 1), q2 = w.hqAt(w.TableSet, f, bracketRow);
    // Q = Qf(r-1) + (Qf(r) - Qf(r-1)) (H - L(r-1)) / (L(r) - L(r-1))
    return q1 + (q2 - q1) * (h - w.hqLevel[r - 1]) / rise;
}

// Totals n+2 and n+4 summed again over slots 1..n+1, and n+5.
void SumColumns(const TableRunState& w, const Model& m, std::array<double, kMaxColumns>& q)
{
    const int n = w.n;
    q[static_cast<std::size_t>(n + 2)] = 0;
    q[static_cast<std::size_t>(n + 4)] = 0;
    for (int f = 1; f <= n + 1; ++f) {
        const double qf = q[static_cast<std::size_t>(f)];
        q[static_cast<std::size_t>(n + 2)] = Round5(q[static_cast<std::size_t>(n + 2)] + qf, m.RoundFactor4);
        if (IsInfiltrationColumn(w.slots[static_cast<std::size_t>(f)].kind)) {
            const double s = Round5(q[static_cast<std::size_t>(n + 4)] + qf, m.RoundFactor4);
            q[static_cast<std::size_t>(n + 4)] = s < 0 ? 0 : s;
        }
    }
    const double out = q[static_cast<std::size_t>(n + 2)] - q[static_cast<std::size_t>(n + 4)];
    q[static_cast<std::size_t>(n + 5)] = out < 0 ? 0 : out;
}

// Outflow limit of a pond that is empty or would empty in the step: where the total exceeds what the
// step's own storage and inflow can give, with the storage equation of the table routing
//   V(t) = V(t-1) + (I(t-1) + I(t) - O(t-1) - O(t)) dt 30,   O(t) at most I(t) after an empty step,
// the facilities 1..n give up the excess in proportion to their discharges, each kept value rounded
// down; the spillway is not cut. A pond with water to spare keeps every facility's discharge.
void LimitOutflow(Model& m, TableRunState& w, const StepView& s, std::array<double, kMaxColumns>& q)
{
    const int n = w.n;
    const double total = q[static_cast<std::size_t>(n + 2)];
    double allowed = s.inflow;
    if (s.vPrev != 0) {
        const double dt30 = static_cast<double>(m.DeltaT) * kHalfMinuteSeconds;
        if (!(dt30 > 0)) return;
        allowed = RunInflow(m, w, s.t - 1) + s.inflow - RunOutflow(m, w, s.t - 1) + s.vPrev / dt30;
    }
    auto column = [&q](int f) -> double& { return q[static_cast<std::size_t>(f)]; };
    if (!CutInProportion(n, total - allowed, m.FlowRoundFactor, column)) return;
    SumColumns(w, m, q);
    w.OutflowCut = true;
}

}  // namespace

void FacilityDischarges(Model& m, TableRunState& w)
{
    const int n = w.n, c = w.c;
    StepView s{};
    s.t = w.Step;
    s.h = RunLevel(m, w, s.t);
    s.v = RunStorage(m, w, s.t);
    s.river = w.riverActs(m);
    // Above the HWL the spillway's column grows by the overflow over the whole rim, some hundred
    // m3/s per metre: read at the level rounded to the millimetre it would give up to a tenth of a
    // m3/s more, or less, than the storage of the step holds, so there the discharges are read at
    // the level of the step's storage itself (the level printed stays the rounded one).
    if (!s.river && w.StorageLevelStep == s.t && w.StorageLevel > w.hwl && Round5To3(w.StorageLevel) == s.h) s.h = w.StorageLevel;
    s.vPrev = RunStorage(m, w, s.t - 1);
    s.inflow = RunInflow(m, w, s.t);
    if (s.river) s.riverLevel = m.RiverLevelAtStep(w.st, w.p, s.t);
    // The same row for every facility; above the table's top its last segment (the table reaches
    // the level at which a level pool passes its peak inflow, but the river may hold it higher).
    auto bracketAt = [&w](double h) {
        const int r = w.hqBracketRow(h);
        return r == 0 && w.hqRows >= 2 && h > w.hqLevel[static_cast<std::size_t>(w.hqRows)] ? w.hqRows : r;
    };
    const int bracket = bracketAt(s.h);
    // The facilities of a pond of orifices and weirs alone, read from their table columns, follow
    // the level of the step's storage itself below the HWL too: read at the level rounded to the
    // millimetre they would pass their rise over up to half a millimetre more or less than the
    // segment the step was solved on (some 0.001 m3/s near the peak), and the storage, which follows
    // the outflow the step records (CheckStep), would step with the millimetre (a trickle over a
    // sill standing a millimetre up and down, and counted empty at the lower).
    const bool gatesAlone = GatesAndWeirsAlone(m, w);
    const bool storageLevel =
        gatesAlone && !s.river && w.StorageLevelStep == s.t && Round5To3(w.StorageLevel) == s.h;
    const double hColumns = storageLevel ? w.StorageLevel : s.h;
    // (the row depends on the level alone: mostly the level is the same and so is its row)
    const int bracketColumns = hColumns == s.h ? bracket : bracketAt(hColumns);

    // The step's columns 1..n+5, built here from 0 and written back at the end.
    std::array<double, kMaxColumns> q{};
    const auto total = static_cast<std::size_t>(n + 2), infil = static_cast<std::size_t>(n + 4);
    w.DryFacilityCount = 0;
    w.OutflowCut = false;
    for (int f = 1; f <= n + 1; ++f) {
        const auto uf = static_cast<std::size_t>(f);
        const RoutingFacility& slot = w.slots[uf];
        const TableRunState::SlotRule rule = w.slotRule[uf];
        double qf = 0;
        if (rule == TableRunState::SlotRule::PondBottom && s.v != 0 && s.h >= slot.level) {
            qf = slot.c1;  // a pond bottom holding water drains at its rate
        } else if (rule == TableRunState::SlotRule::Pump) {
            qf = PumpDischarge(m, w, s, f);
        } else if (rule == TableRunState::SlotRule::TabledInfiltration) {
            // never under the river's influence, and nothing below the facility
            qf = s.h < slot.level ? 0.0 : TableColumnDischarge(w, bracket, f, s.h);
        } else if (rule == TableRunState::SlotRule::OwnColumn) {
            if (f == n + 1 && w.spillAtEntryLevel1) {
                // Infiltration-type pond whose facility 1 lies at the HWL: the spillway passes what
                // the other slots leave of the inflow.
                qf = s.inflow - q[total];
            } else if (s.river && s.riverLevel > slot.level) {
                // Under a river level above the facility the head formulas replace the table; the
                // rectangular spillway weir takes them as the spillway of the simple outlet sheet
                // (kind 1) and as the direct routing does.
                qf = RiverGateDischarge(m, w, static_cast<int16_t>(f), s.h, s.riverLevel);
            } else {
                qf = TableColumnDischarge(w, bracketColumns, f, hColumns);
            }
        } else {
            qf = RateDischarge(w, s, f);  // kinds 3, 5, 6, 9..13
        }

        // Writing the slot.
        qf = Round5(qf, m.RoundFactor4);
        if (f <= n && qf == 0) ++w.DryFacilityCount;
        // Above the HWL the spillway passes what its column gives at the step's storage: a pond
        // that is not held there is a level pool whose outflow follows its storage, and only a
        // step held at the HWL (HoldAtTheHwl) passes the inflow the others leave.
        q[uf] = qf;
        q[total] = Round5(q[total] + qf, m.RoundFactor4);
        if (w.slotInfiltrates[uf] != 0) {
            const double sum = Round5(q[infil] + qf, m.RoundFactor4);
            q[infil] = sum < 0 ? 0 : sum;
        }
    }
    const double out = q[total] - q[infil];
    q[static_cast<std::size_t>(n + 5)] = out < 0 ? 0 : out;
    LimitOutflow(m, w, s, q);

    // Columns 1..n+5 of the step, column n+5 first: a facility count beyond the table's columns
    // throws before anything is stored. Within the case's run they lie side by side.
    if (w.resColumns.has(n + 5, s.t)) {
        std::copy(q.begin() + 1, q.begin() + n + 6, &w.resColumns.at(1, s.t));
    } else {
        RunColumn(m, w, n + 5, s.t) = q[static_cast<std::size_t>(n + 5)];
        for (int k = 1; k <= n + 4; ++k) RunColumn(m, w, k, s.t) = q[static_cast<std::size_t>(k)];
    }
    RunOutflow(m, w, s.t) = q[total];
    if (c == kSummaryCase) {
        RunSummary(m, w, 1, s.t) = q[total];
        RunSummary(m, w, 2, s.t) = q[infil];
        RunSummary(m, w, 3, s.t) = q[static_cast<std::size_t>(n + 5)];
    }
    if (s.river) {
        // V(t) = V(t-1) + (I(t-1) + I(t) - O(t-1) - O(t)) dt 30, not below 0
        const double v = s.vPrev + (RunInflow(m, w, s.t - 1) + s.inflow - RunOutflow(m, w, s.t - 1) - q[total]) *
                                       static_cast<double>(m.DeltaT) * kHalfMinuteSeconds;
        RunStorage(m, w, s.t) = v < 0 ? 0 : v;
    }
}

namespace {
constexpr double kTableWeirLimitFactor = 1.2;     // weir flow up to 1.2 DL above the sill
constexpr double kTableOrificeLimitFactor = 1.8;  // orifice flow from 1.8 DL above the sill
}  // namespace

double RiverGateDischarge(Model& m, TableRunState& w, int16_t f, double H, double R)
{
    if (H <= R) {
        w.BackflowFlag = kFlagOn;  // the river stands at or above the pond: the gate stays shut
        return 0;
    }
    const RoutingFacility& slot = w.slots[static_cast<std::size_t>(f)];
    // An orifice raised after the rain (kind 0) is an opening as any other under the river, as the
    // direct routing takes it: as entered during the rain and, by the submerged orifice, with its
    // raised height after it (the table's set of that height). On the guideline sheet without the
    // after-rain rule it passes nothing, as its column of the table does.
    const bool raiseRule = m.OrificeRaiseRule == kOrificeRaiseOn;
    if (slot.kind == kOutletRaisedOrifice && w.guideline && !raiseRule) return 0;
    if (m.RiverHeadFormula == kRiverHeadSubmergedOrifice) {
        // the submerged orifice in the form the direct routing takes: a straight line in the level
        // from its value at the weir limit to its value at the orifice limit
        const bool raised = slot.kind == kOutletRaisedOrifice && raiseRule && w.TableSet == kSetAfterRain;
        const double dl = raised ? static_cast<double>(m.OutletRtM2(w.st, w.p, f, w.c)) : static_cast<double>(slot.dl);
        const double off = Round5001(slot.level - w.l1, m.FlowRoundFactor);
        const double weirLimit = Round5001(kTableWeirLimitFactor * dl + off, m.FlowRoundFactor);
        const double orificeLimit = Round5001(kTableOrificeLimitFactor * dl + off, m.FlowRoundFactor);
        return DirectSubmergedOrifice(m, f, H, R, weirLimit, orificeLimit, w.guideline,
                                      raised ? std::optional<double>(dl) : std::nullopt);
    }
    return RiverHeadDischarge(m, f, H, R);
}

}  // namespace kelvo
