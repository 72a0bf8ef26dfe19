// Corrections of a table-routing step that carries flows to four decimals.
#include "core/routing/tablecorrections.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/routing/facilitydischarges.h"
#include "core/routing/stepdischarge.h"
#include "core/routing/tablerun.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr double kPassThroughSlack = 0.0002;  // m3/s: a shortfall up to this much still passes the inflow through
constexpr double kHwlHoldRise = 0.0001;       // m: a held level stands this much above the HWL
constexpr int kSummaryCase = 1;               // the case whose totals PondSummarySeries keeps

// Half a step (s): dt x 60 / 2.
double HalfStep(const Model& m) { return static_cast<double>(m.DeltaT) * units::kSecondsPerMinute / 2; }

// V(t-1) + (I(t-1) + I(t) - O(t-1) - outflow) dt30: the storage step t's flows leave with `outflow`
// (m3/s) at its end, not held to 0.
double StepStorage(const Model& m, const TableRunState& w, double outflow)
{
    const int32_t t = w.Step;
    return RunStorage(m, w, t - 1) +
           (RunInflow(m, w, t - 1) + RunInflow(m, w, t) - RunOutflow(m, w, t - 1) - outflow) *
               HalfStep(m);
}

// The two rules that give a difference to one facility. Rule A (after a pass-through) also lets a
// pond bottom without outlet take it (and drop it); rule B only gates, weirs and pumps.
enum class GiveRule { PassThrough, InflowMatch };

// Gates, weirs and pumps that can take a difference: kinds 0, 1, 2, 4, 7 and the rectangular
// spillway weir 8, which carries its table discharge as the other spillway kinds do.
bool TakesDifference(int16_t kind) { return IsTableDischargeKind(kind) || kind == kOutletPump; }

// Gives the difference `delta` (m3/s) of step t to the first slot that qualifies, then adds it to
// the totals n+2 and n+5; nothing changes when no slot qualifies. A negative difference larger than
// that slot's discharge leaves it at 0 and takes the rest from the next slots that qualify (the
// spillway last): the totals then fall by what the slots gave up, so that the step's columns add up
// to the outflow the routing goes on with (a facility cut to 0 while the totals kept its discharge
// would record an outflow the pond never released). Returns what it kept back (m3/s): after a
// pass-through, the part of the inflow the infiltration at the empty level cannot take.
double GiveDifference(Model& m, const TableRunState& w, double delta, GiveRule rule)
{
    const int n = w.n;
    const int32_t t = w.Step;
    double given = 0;
    if (rule == GiveRule::PassThrough && delta > 0) {
        // An empty pond's inflow leaves first through a constant infiltration or an infiltration
        // trench at its level, up to its rate there: an orifice at its sill passes nothing, and
        // giving it the inflow would print an outflow downstream the pond never released.
        const double h = RunLevel(m, w, t);
        double infiltrated = 0;
        bool atLevel = false;  // an infiltration facility takes the inflow at the pond's level
        for (int f = 1; f <= n && delta > 0; ++f) {
            const RoutingFacility& slot = w.slots[static_cast<std::size_t>(f)];
            const bool rate = slot.kind == kOutletConstInfil || (slot.kind == kOutletTrench && !w.guideline);
            if (!rate || h < slot.level) continue;
            atLevel = true;
            // the trench's rate LenN x C1 + C2 (H - Lf), as its column of the table
            const double capacity =
                slot.kind == kOutletTrench ? slot.lenN * slot.c1 + slot.c2 * (h - slot.level) : slot.c1;
            double& q = RunColumn(m, w, f, t);
            const double taken = std::min(delta, Round5(capacity - q, m.RoundFactor4));
            if (!(taken > 0)) continue;
            q = Round5(q + taken, m.RoundFactor4);
            delta = Round5(delta - taken, m.RoundFactor4);
            infiltrated += taken;
        }
        RunColumn(m, w, n + 2, t) += infiltrated;
        RunColumn(m, w, n + 4, t) += infiltrated;
        // What they cannot take stays in the pond: an orifice at its sill passes nothing of it.
        if (atLevel && delta > 0) return delta;
    }
    for (int f = 1; f <= n + 1 && delta != 0; ++f) {
        const int16_t kind = w.slots[static_cast<std::size_t>(f)].kind;
        const bool bottom = rule == GiveRule::PassThrough && kind == kOutletBottom;
        if (!TakesDifference(kind) && !bottom) continue;
        if (kind == kOutletPump && w.PumpCount > 1 && f < w.LastPumpSlot) continue;
        double& q = RunColumn(m, w, f, t);
        if (bottom && f <= n) {
            // A pond bottom without outlet stops, and the difference is dropped.
            q = 0;
            delta = 0;
            break;
        }
        if (q + delta < 0) {
            given -= q;
            delta = Round5(delta + q, m.RoundFactor4);
            q = 0;
        } else {
            q += delta;
            given += delta;
            delta = 0;
        }
    }
    if (given == 0) return 0.0;
    RunColumn(m, w, n + 2, t) += given;
    RunColumn(m, w, n + 5, t) += given;
    return 0.0;
}

}  // namespace

// PondSummarySeries of case 1 from the step's totals.
void RefreshSummary(Model& m, const TableRunState& w)
{
    if (w.c != kSummaryCase) return;
    const int n = w.n;
    const int32_t t = w.Step;
    RunSummary(m, w, 1, t) = RunColumn(m, w, n + 2, t);
    RunSummary(m, w, 2, t) = RunColumn(m, w, n + 4, t);
    RunSummary(m, w, 3, t) = RunColumn(m, w, n + 5, t);
}

namespace {

}  // namespace

void PassTheInflowThrough(Model& m, TableRunState& w)
{
    const int n = w.n;
    const int32_t t = w.Step;
    const double inflow = RunInflow(m, w, t);
    const double dt30 = HalfStep(m);
    // What the step's flows bring an empty pond: its inflow, and what the step before left in its
    // trapezoid where that step emptied the pond passing less than its inflow (cut to the water it
    // had). The empty pond lets it all go, up to what its facilities take at its level; kept at the
    // inflow alone, the step dropped that water (38.6 m3 over a constant infiltration's floor, and
    // the pond was refused for its balance).
    const double brought = dt30 > 0 ? StepStorage(m, w, 0.0) / dt30 : inflow;
    // (beyond the rounding of the step before's kept outflow, which an inflow passed through leaves)
    const double unit = m.RoundFactor4 > 0 ? 1.0 / static_cast<double>(m.RoundFactor4) : 0.0;
    const double passed = brought - inflow > unit ? brought : inflow;
    w.TrialOutflow = passed;
    RunOutflow(m, w, t) = Round5(passed, m.RoundFactor4);
    RunLevel(m, w, t) = w.lowest;
    RunArea(m, w, t) = RunArea(m, w, 1);
    RunStorage(m, w, t) = 0;
    const double delta = Round5(RunOutflow(m, w, t) - RunColumn(m, w, n + 2, t), m.RoundFactor4);
    double kept = 0;
    if (delta != 0) {
        kept = GiveDifference(m, w, delta, GiveRule::PassThrough);
        RefreshSummary(m, w);
    }
    if (kept > 0) {
        // The infiltration at the empty level takes less than comes in: the pond keeps the rest, its
        // storage the one the step's flows leave, its level that storage's (the rest was given to an
        // orifice at its sill, 0.0002 m3/s let go downstream by a pond that never rose to it).
        RunOutflow(m, w, t) = RunColumn(m, w, n + 2, t);
        w.TrialOutflow = RunOutflow(m, w, t);
        RunStorage(m, w, t) = std::max(0.0, StepStorage(m, w, RunOutflow(m, w, t)));
        LevelFromStorage(m, w);
        return;
    }
    w.PassThroughFlag = kFlagOn;
}

namespace {

// Correction 1: the outflow against the inflow.
void OutflowAgainstInflow(Model& m, TableRunState& w, double dQo, double dQf)
{
    const int n = w.n;
    const int32_t t = w.Step;
    const double inflow = RunInflow(m, w, t);
    const double h = RunLevel(m, w, t);
    if (RunStorage(m, w, t - 1) == 0 &&
        !(dQo < 0 && std::fabs(dQo) > kPassThroughSlack && dQf < 0 && std::fabs(dQf) > kPassThroughSlack)) {
        PassTheInflowThrough(m, w);
        return;
    }
    const int16_t shape = w.hyetoShape(m);
    const double inflowPrev = RunInflow(m, w, t - 1);
    // (a level pool's outflow stays below its inflow while the pond rises; an orifice raised after the
    // rain lets the stored water go at once, above the inflow, as the direct routing lets it)
    bool raised = false;
    if (w.TableSet == kSetAfterRain)
        for (int f = 1; f <= n; ++f) raised = raised || w.slots[static_cast<std::size_t>(f)].kind == kOutletRaisedOrifice;
    const bool risingDesignStorm = t <= w.PeakStep && shape != kHyetoShapeRecorded && inflow > 0 && dQf > 0 &&
                                   RunStorage(m, w, t) >= RunStorage(m, w, t - 1) && !raised;
    const bool fallingRecorded = shape == kHyetoShapeRecorded && h < w.sedimentLevel(m) && t > w.PeakStep && inflow > 0 &&
                                 inflow < inflowPrev && dQf < 0;
    if (!(risingDesignStorm || fallingRecorded)) return;
    w.TrialOutflow = inflow;
    RunOutflow(m, w, t) = Round5(inflow, m.RoundFactor4);
    const double delta = Round5(inflow - RunColumn(m, w, n + 2, t), m.RoundFactor4);
    if (delta != 0) {
        GiveDifference(m, w, delta, GiveRule::InflowMatch);
        RefreshSummary(m, w);
        // what the facilities could not give up stays in the outflow the step keeps
        RunOutflow(m, w, t) = Round5(RunColumn(m, w, n + 2, t), m.RoundFactor4);
        w.TrialOutflow = RunOutflow(m, w, t);
    }
    if (risingDesignStorm) {
        // The water the cut keeps stays in the pond: its storage by continuity with the kept outflow.
        RunStorage(m, w, t) = std::max(0.0, StepStorage(m, w, RunOutflow(m, w, t)));
        LevelFromStorage(m, w);
    }
}

}  // namespace

void TableStepCorrections(Model& m, TableRunState& w)
{
    const int n = w.n;
    const int32_t t = w.Step;
    const double inflow = RunInflow(m, w, t);
    w.PassThroughFlag = 0;
    // dQo: the table outflow less the inflow; dQf: the facility total less the inflow.
    const double dQo = Round5(Round5(w.TrialOutflow, m.RoundFactor4) - inflow, m.RoundFactor4);
    const double dQf = Round5(RunColumn(m, w, n + 2, t) - inflow, m.RoundFactor4);

    const int16_t mix = w.outletMix(m);
    if (((mix != kMixAllInfiltrate && mix != kMixAllPumps) || RunLevel(m, w, t) > w.hwl) && w.BackflowFlag != kFlagOn) OutflowAgainstInflow(m, w, dQo, dQf);
    w.BackflowFlag = 0;

    const double inflowPrev = RunInflow(m, w, t - 1);
    if (RunLevel(m, w, t) < w.sedimentLevel(m) && w.LevelHoldFlag == 0 && t > w.PeakStep && inflow > 0 &&
        inflow < inflowPrev && dQf < 0) {
        // Once per run a falling-limb step below the sediment level repeats the previous step.
        w.LevelHoldFlag = kFlagOn;
        RunLevel(m, w, t) = RunLevel(m, w, t - 1);
        RunArea(m, w, t) = RunArea(m, w, t - 1);
        RunStorage(m, w, t) = RunStorage(m, w, t - 1);
    }
}

bool HoldAtTheHwl(Model& m, TableRunState& w)
{
    const int n = w.n;
    const int32_t t = w.Step;
    // The pond stands full when its level reaches the HWL or its storage reaches the HWL's volume
    // (the refined row at the HWL, the last row when none is): a level kept to the millimetre may
    // stand a binary digit below an HWL entered in single precision while its storage is beyond.
    const std::size_t held = w.heldRow;
    const double vTop = w.pitchV[held];
    if (!(RunLevel(m, w, t) >= w.hwl || RunStorage(m, w, t) >= vTop)) return false;
    const bool filling = w.HeldStep != t - 1;
    // The facilities give what they give at the held level, with the area of the HWL's row.
    RunLevel(m, w, t) = w.hwl + kHwlHoldRise;
    RunArea(m, w, t) = w.pitchA[held];
    RunStorage(m, w, t) = vTop;
    w.StorageLevelStep = 0;  // the level is the held one, not the storage's
    for (int k = 1; k <= n + 5; ++k) RunColumn(m, w, k, t) = 0;
    FacilityDischarges(m, w);
    // S: what the facilities 1..n pass at the held level.
    double others = 0;
    for (int f = 1; f <= n; ++f) others = Round5(others + RunColumn(m, w, f, t), m.RoundFactor4);
    const double inflow = RunInflow(m, w, t), inflowPrev = RunInflow(m, w, t - 1);
    const double outflowPrev = RunOutflow(m, w, t - 1), vPrev = RunStorage(m, w, t - 1);
    const double dt30 = HalfStep(m);
    // Held from the step before: the spillway passes the inflow the facilities leave, Ic - S.
    double spill = inflow - others;
    if (!filling && spill < 0) {
        // The inflow has fallen below what the facilities pass at the HWL: the pond leaves the
        // hold, its storage the continuity of what they pass, its level that storage's.
        RunStorage(m, w, t) = std::max(0.0, StepStorage(m, w, RunOutflow(m, w, t)));
        LevelFromStorage(m, w);
        for (int k = 1; k <= n + 5; ++k) RunColumn(m, w, k, t) = 0;
        FacilityDischarges(m, w);
        RunStorage(m, w, t) = std::max(0.0, StepStorage(m, w, RunOutflow(m, w, t)));
        LevelFromStorage(m, w);
        w.TrialOutflow = RunOutflow(m, w, t);
        return false;
    }
    if (filling) {
        // The step that fills the pond: the next step, held, passes Ic - S at this end, and its
        // trapezoid still takes in half a step of the difference between that and this step's
        // spill q; this step's storage is the HWL's volume less that half step:
        //   V(t-1) + (I(t-1) + I(t) - O(t-1) - S - q) dt30 = Vtop - (I(t) - S - q) dt30
        //   q = (I(t-1) + 2 I(t) - O(t-1) - 2 S - (Vtop - V(t-1)) / dt30) / 2
        // at most Ic - S: a full pond passes its inflow, never more.
        if (dt30 > 0) {
            const double fill = (inflowPrev + 2 * inflow - outflowPrev - 2 * others - (vTop - vPrev) / dt30) / 2;
            spill = std::min(fill, spill);
        }
    }
    spill = Round5(std::max(spill, 0.0), m.RoundFactor4);
    double& total = RunColumn(m, w, n + 2, t);
    RunColumn(m, w, n + 1, t) = spill;
    total = Round5(others + spill, m.RoundFactor4);
    const double out = total - RunColumn(m, w, n + 4, t);
    RunColumn(m, w, n + 5, t) = out < 0 ? 0 : out;
    RunOutflow(m, w, t) = total;
    w.TrialOutflow = total;
    RefreshSummary(m, w);
    // V(t) = V(t-1) + (I(t-1) + I(t) - O(t-1) - O(t)) dt30: the HWL's volume on every held step after
    // the filling one, which holds the half step the next takes in. A pond that fills within the
    // first half of its step (its spill would have to pass more than Ic - S) holds no more than the
    // HWL's volume: the trapezoid of that step, whose outflow rose to the inflow early in it, counts
    // less outflow than left, by at most half the step times the change of I - O over it (the bound
    // the balance check gives a step the routing fixes at its end), as the direct routing's step
    // that fills the pond keeps it.
    double v = std::max(0.0, StepStorage(m, w, total));
    if (filling) v = std::min(v, vTop);
    RunStorage(m, w, t) = v;
    ++w.HwlHoldCount;
    w.HeldStep = t;
    return true;
}

}  // namespace kelvo
