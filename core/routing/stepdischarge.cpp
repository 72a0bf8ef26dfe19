// Facility discharges of one direct-routing step (InfiltrationRouting).
#include "core/routing/stepdischarge.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/routing/infilformulas.h"
#include "core/routing/miecoef.h"
#include "core/routing/outflowcut.h"
#include "core/routing/outletdischarge.h"
#include "core/routing/outletformulas.h"
#include "core/routing/riverhead.h"
#include "core/routing/runningtotals.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr double kHeadRoundFactor = 1000.0;    // guideline head hs kept to 0.001 m
constexpr double kHwlMatchFactor = 100000.0;   // the HWL row is matched to 0.00001 m
constexpr double kHalfStepSeconds = units::kSecondsPerMinute / 2; // dt (min) x 30 = the step in s times the 1/2 of a mean of two flows
constexpr double kPiOpening = 3.14159;         // pi of a circular opening's area
constexpr double kFreeWeirCoef = 1.75;         // free weir 1.75 BL h^1.5 (m^0.5/s) under a river below the sill
constexpr double kWeirExponent = 1.5;          // h^1.5 of the weir terms

using outletformulas::OrificeRule;

// The kind whose rule the spillway slot takes. A rectangular spillway is entered as a rectangular
// weir (8) or as an opening (0, 1, 2; the simple sheet's codes, which a project keeps when its sheet
// changes): either way it is a weir of its width BL, which the simple sheet computes under the code
// of an opening and the guideline sheet under that of the weir. The trapezoidal weir (7) keeps its
// code.
int16_t SpillwayRuleKind(int16_t kind, bool guideline)
{
    const bool rectangular = kind == kOutletRaisedOrifice || kind == kOutletRectOrifice || kind == kOutletCircOrifice ||
                             kind == kOutletRectWeir;
    if (!rectangular) return kind;
    return guideline ? kOutletRectWeir : kOutletRectOrifice;
}

// Orifices and weirs: no discharge while the head is below their (rounded) sill.
bool IsOpeningKind(int16_t kind, bool guideline)
{
    return IsOrificeOrWeirKind(kind) && (guideline || kind != kOutletRectWeir);
}

// One evaluation: the case, the step and its level. The columns of a step lie side by side in
// RoutingResultTable (its first index varies fastest), so the step holds pointers to column 1 of
// steps i and i - 1, checked against the table's bounds once (at column n+5); the inflows, the
// river level and the storage before are the step's (StepFrame).
struct StepView {
    const StepCase& sc;
    const StepFrame& fr;
    double H = 0;                     // level tried (m)
    double* col = nullptr;            // col[k - 1] = RoutingResultTable(k, i, case)
};

// One slot at the level tried.
struct Slot {
    int16_t f = 0;
    int16_t kind = 0;
    const StepSlot* d = nullptr;
    bool spillway = false;
    double h = 0;   // H - L1 (m)
    double hh = 0;  // h capped at the high water level (m)
    float hi = 0;   // infiltration head above the slot (m), guideline rules
};

// q1: the discharge with the facilities as entered; q2: after the rain (orifice raised).
struct SlotQ {
    double q1 = 0;
    double q2 = 0;
    bool ownQ2 = false;  // q2 has a rule of its own (a kind-0 orifice without the Mie rule)
};

// FacilityQ of the slot in `regime` at `level` above facility 1.
double Q(Model& m, Slot& s, int16_t regime, double level)
{
    return outletformulas::Evaluate(m, s.d->fv, regime, level);
}

// The slot's limits into the work values, as the discharge evaluation of a slot leaves them.
void SetWorkLimits(Model& m, const StepCase& sc, const StepSlot& d)
{
    m.RtSillOffset = d.off;
    m.RtOpeningTop = d.top;
    m.RtWeirLimit = d.wl;
    m.RtOrificeLimit = d.ol;
    if (sc.raise) {
        m.RtWeirLimit2 = d.wl2;
        m.RtOrificeLimit2 = d.ol2;
    }
    if (sc.guideline && d.kind == kOutletCircOrifice) {
        m.RtCircleTop = d.circleTop;
        m.RtCircleOrificeLimit = d.circleOl;
    }
}

void SetHeads(const StepView& v, Slot& s)
{
    const StepCase& sc = v.sc;
    s.h = v.H - sc.L1;
    s.hh = v.H >= sc.hwl ? sc.hwl - sc.L1 : s.h;
    if (sc.guideline) {
        // hs = Int((H - Lf) x 1000 + 0.5001) / 1000 as a single; at and above the HWL the head there
        const float hs = static_cast<float>(Round5001(v.H - s.d->level, kHeadRoundFactor));
        s.hi = v.H < sc.hwl ? hs : static_cast<float>(sc.hwl - s.d->level);
    }
}

// Mie rule: weir flow while the level is not above the top of the opening, else orifice flow.
double MieRule(Model& m, Slot& s)
{
    return s.d->dl + s.d->off >= s.h ? Q(m, s, kRegimeOpeningWeir, s.h) : Q(m, s, kRegimeOrifice, s.h);
}

bool MieApplies(const StepCase& sc, const Slot& s) { return sc.mie && s.d->c1 >= kMieCoefCode; }

// Trapezoid rule: trapezoidal weir up to the top of the opening, the opening flowing full above
// the orifice limit, a straight line between; never less above the top than at the top.
double TrapezoidRule(Model& m, Slot& s)
{
    const StepSlot& d = *s.d;
    if (s.h <= d.top) return Q(m, s, kRegimeTrapWeir, s.h);
    const double qTop = Q(m, s, kRegimeTrapWeir, d.top);
    double q = 0.0;
    if (s.h <= d.ol) {
        // q = Q5(top) + (h - top) (Q6(OL) - Q5(top)) / (OL - top); a zero interval skips the division
        if (d.ol != d.top) q = qTop + (s.h - d.top) * (Q(m, s, kRegimeTrapOrifice, d.ol) - qTop) / (d.ol - d.top);
    } else {
        q = Q(m, s, kRegimeTrapOrifice, s.h);
    }
    return std::max(q, qTop);
}

// Full-pond rule of a spillway at or above the high water level: the spillway passes what keeps the
// storage at the top volume (or, once the pond is held full, the inflow less the other facilities).
// Every shape of spillway takes it: a pond held at its crest passes over it what it cannot hold.
double FullPondRule(Model& m, const StepView& v, int slot)
{
    const StepCase& sc = v.sc;
    // S = RRT(1) + .. + RRT(n), the facilities already written for this step: those before `slot`
    // (the others are 0 until written, and adding 0 leaves the sum as it is)
    double others = 0.0;
    for (int f = 1; f < slot && f <= sc.n; ++f) others += v.col[f - 1];
    double q;
    if (!sc.guideline && m.PondFullFlag != 0) {
        q = v.fr.ic - others;
    } else if (sc.guideline && m.PondFullFlag == kFlagOn && v.fr.ic != 0.0) {
        q = v.fr.ic - others;
    } else {
        const double vPrev = v.fr.vPrev;
        if (sc.storage2) {
            // q = Ic - S - (Vtop - V(i-1)) / (dt x 60)
            q = v.fr.ic - others;
            if (sc.dt > 0.0) q -= (sc.vTop - vPrev) / (sc.dt * units::kSecondsPerMinute);
        } else if (sc.dt > 0.0) {
            // The pond fills within the step and is held full from its end on, when the spillway
            // passes the inflow the other facilities leave, Ic - S. The trapezoid of the next step
            // then still takes in half a step of the difference between that and this step's
            // spill q, (Ic - S - q) dt 30, so this step fills the pond up to the top volume less
            // that half step:
            //   V(i-1) + (Ip + Ic - RRT(n+2, i-1) - S - q) dt 30 = Vtop - (Ic - S - q) dt 30
            //   q = (Ip + 2 Ic - RRT(n+2, i-1) - 2 S - (Vtop - V(i-1)) / (dt x 30)) / 2
            // and the hold that follows keeps the top volume with every m3 accounted for.
            q = (v.fr.ip + 2.0 * v.fr.ic - v.fr.colPrev[sc.n + 1] - 2.0 * others -
                 (sc.vTop - vPrev) / (sc.dt * kHalfStepSeconds)) /
                2.0;
        } else {
            // a step of no length: q = Ip + Ic - RRT(n+2, i-1) - S
            q = v.fr.ip + v.fr.ic - v.fr.colPrev[sc.n + 1] - others;
        }
        // At the step's end the spillway passes at most what the inflow leaves over the other
        // facilities: a held pond passes its inflow, never more.
        q = std::min(q, v.fr.ic - others);
    }
    return std::max(q, 0.0);
}

// Spillway of kinds 0..2 (simple sheet) or rectangular weir of kind 8 (guideline sheet).
double RectangularSpillway(Model& m, const StepView& v, Slot& s)
{
    if (v.sc.levelsEqual) return Q(m, s, kRegimeUnlimitedWeir, s.h);
    double q = Q(m, s, kRegimeRectWeir, s.h);
    if (v.H >= v.sc.hwl) q = FullPondRule(m, v, s.f);
    return q;
}

// Constant-rate infiltration and pump of the simple sheet: C1 + C2 x min(h, DL - L1).
double SimpleRateRule(const StepCase& sc, const Slot& s)
{
    return s.d->c1 + s.d->c2 * std::min(s.h, s.d->dl - sc.L1);
}

SlotQ SimpleRule(Model& m, const StepView& v, Slot& s)
{
    const StepCase& sc = v.sc;
    const StepSlot& d = *s.d;
    SlotQ q;
    switch (s.kind) {
    case kOutletRaisedOrifice:
    case kOutletRectOrifice:
    case kOutletCircOrifice:
        if (s.spillway) {
            q.q1 = RectangularSpillway(m, v, s);
        } else if (MieApplies(sc, s)) {
            q.q1 = MieRule(m, s);
        } else {
            q.q1 = OrificeRule(m, s.d->fv, s.hh, d.wl, d.ol);
            if (s.kind == kOutletRaisedOrifice && sc.raise) {
                q.q2 = OrificeRule(m, s.d->fvRaised, s.h, d.wl2, d.ol2);
                q.ownQ2 = true;
            }
        }
        break;
    case kOutletTrapWeir:
        if (s.spillway) {
            q.q1 = v.H >= sc.hwl ? FullPondRule(m, v, s.f) : Q(m, s, kRegimeTrapWeir, s.h);
        } else {
            q.q1 = MieApplies(sc, s) ? MieRule(m, s) : TrapezoidRule(m, s);
        }
        break;
    case kOutletConstInfil:
        q.q1 = s.h > d.off ? SimpleRateRule(sc, s) : d.c1;
        break;
    case kOutletPump:
        q.q1 = s.h >= d.off ? SimpleRateRule(sc, s) : 0.0;
        break;
    case kOutletTrench:
        // LenN x C1 + C2 x (H - Lf)
        q.q1 = s.h >= d.off && v.H >= d.level ? d.lenN * d.c1 + d.c2 * (v.H - d.level) : 0.0;
        break;
    default:
        break;  // 6 and 8 and above: nothing
    }
    return q;
}

// The design infiltration of a guideline infiltration facility at the head hi.
double GuidelineInfiltration(Model& m, const Slot& s)
{
    float head = s.hi;
    return InfilCalcOfKind(m, s.kind, m.LoopI, m.CurSectionCase, head);
}

SlotQ GuidelineRule(Model& m, const StepView& v, Slot& s)
{
    const StepCase& sc = v.sc;
    const StepSlot& d = *s.d;
    SlotQ q;
    switch (s.kind) {
    case kOutletRaisedOrifice:
        if (MieApplies(sc, s)) {
            q.q1 = MieRule(m, s);
        } else {
            // Without the after-rain rule the orifice as entered passes nothing on this sheet; with
            // it the orifice passes as entered during the rain and with its raised height after it.
            q.ownQ2 = true;
            if (sc.raise) {
                q.q1 = OrificeRule(m, s.d->fv, s.hh, d.wl, d.ol);
                q.q2 = OrificeRule(m, s.d->fvRaised, s.h, d.wl2, d.ol2);
            }
        }
        break;
    case kOutletRectOrifice:
        q.q1 = MieApplies(sc, s) ? MieRule(m, s) : OrificeRule(m, s.d->fv, s.hh, d.wl, d.ol);
        break;
    case kOutletCircOrifice:
        q.q1 = MieApplies(sc, s) ? MieRule(m, s) : OrificeRule(m, s.d->fv, s.hh, d.circleTop, d.circleOl);
        break;
    case kOutletConstInfil:
        q.q1 = d.c1;
        break;
    case kOutletPump:
        q.q1 = s.h >= d.off ? d.c1 : 0.0;
        break;
    case kOutletTrench:
    case kOutletInfilPond:
    case kOutletCylBasin:
    case kOutletRectBasin:
    case kOutletLargeInfil:
        q.q1 = s.h >= d.off ? GuidelineInfiltration(m, s) : 0.0;
        break;
    case kOutletTrapWeir:
        q.q1 = s.spillway && v.H >= sc.hwl ? FullPondRule(m, v, s.f) : TrapezoidRule(m, s);
        break;
    case kOutletRectWeir:
        q.q1 = RectangularSpillway(m, v, s);
        break;
    default:
        break;  // 6, 13: nothing
    }
    return q;
}

// River influence on a gate facility (kinds 0, 1, 2 and 7, and 8 on the guideline sheet) whose
// level lies below the river level of the step: closed while the pond is not above the river, else
// the head formula that RiverHeadFormula chooses. Formula 0 (river level not considered) leaves the
// rule's values. An orifice raised after the rain (kind 0) is an opening as any other: the river
// acts on it as entered during the rain and, by the submerged orifice, with its raised height after
// it (the sluice and Mie formulas take the opening as entered); on the guideline sheet without the
// after-rain rule it passes nothing, river or not.
void RiverInfluence(Model& m, const StepView& v, const Slot& s, SlotQ& q)
{
    const StepCase& sc = v.sc;
    if (!sc.river || !(v.fr.rv > s.d->level)) return;
    // the river changes the outlets' flow, not what a full pond holds: held at the HWL, the spillway
    // passes what the pond cannot hold, as the table routing's hold passes it, whatever the river
    // (a river above the crest would otherwise shut it while the held pond keeps its top volume, the
    // inflow vanishing)
    if (s.spillway && v.H >= sc.hwl) return;
    const bool raised = s.kind == kOutletRaisedOrifice && (!sc.guideline || sc.raise);
    const bool gate = s.kind == kOutletRectOrifice || s.kind == kOutletCircOrifice || s.kind == kOutletTrapWeir ||
                      (sc.guideline && s.kind == kOutletRectWeir) || raised;
    if (!gate) return;
    const bool closed = v.H <= v.fr.rv;
    // the after-rain value of a raised orifice under the submerged orifice formula
    const bool raisedAfterRain = raised && q.ownQ2 && sc.raise && m.RiverHeadFormula == kRiverHeadSubmergedOrifice;
    double& q1 = q.q1;
    switch (m.RiverHeadFormula) {
    case kRiverHeadSluiceGate:
        q1 = closed ? 0.0 : SluiceGateDischarge(m, s.f, v.H, v.fr.rv);
        break;
    case kRiverHeadSubmergedOrifice:
        q1 = closed ? 0.0 : DirectSubmergedOrifice(m, s.f, v.H, v.fr.rv, s.d->wl, s.d->ol, sc.guideline);
        if (raisedAfterRain)
            q.q2 = closed ? 0.0 : DirectSubmergedOrifice(m, s.f, v.H, v.fr.rv, s.d->wl2, s.d->ol2, sc.guideline, s.d->m2);
        break;
    case kRiverHeadMie:
        q1 = closed ? 0.0 : MieRiverDischarge(m, s.f, v.H, v.fr.rv);
        break;
    default:
        return;
    }
    // after the rain the river acts as during it (a gate's after-rain value is its value during the
    // rain, not the free flow its rule gave before the river was counted)
    if (!raisedAfterRain) q.q2 = q1;
}

// The totals of the step from its columns 1..n+1: column n+2 (total) and n+4 (the infiltration
// kinds, IsInfiltrationKind), each the running sum rounded with RoundFactor4 after every slot, in
// slot order, over the slots `counted` admits. Column n+5 follows from them (SetDownstream).
template <class Counted>
RunningTotalValues TotalsOf(const StepView& v, Counted counted)
{
    const StepCase& sc = v.sc;
    const StepSlot* const slots = sc.slots.data();
    return RunningTotals(
        v.col, sc.n + 1, sc.rf4, [counted](int k) { return counted(k + 1); },
        [slots](int k) { return slots[k + 1].infilTotal; });
}

template <class Counted>
void SetTotals(const StepView& v, Counted counted)
{
    const int n = v.sc.n;
    const RunningTotalValues t = TotalsOf(v, counted);
    v.col[n + 1] = t.all;
    v.col[n + 3] = t.flagged;
}

// Column n+5, the discharge to the downstream side: n+2 - n+4, not below 0.
void SetDownstream(const StepView& v)
{
    const int n = v.sc.n;
    v.col[n + 4] = std::max(v.col[n + 1] - v.col[n + 3], 0.0);
}

// Outflow limit of a pond that is empty or would empty in the step: where the computed total
// exceeds what the step's own storage and inflow can give (StepFrame::allowedOutflow), the
// facilities 1..n give up the excess in proportion to their discharges, each kept value rounded
// down so that the total never draws the pond below its floor; the spillway is not cut. Anywhere
// else every facility keeps the discharge of its formula at the level tried: the limit never reads
// the storage an earlier trial level left.
[[gnu::noinline]] void LimitOutflow(const StepView& v)
{
    const StepCase& sc = v.sc;
    const int n = sc.n;
    const double total = v.col[n + 1];
    double* const col = v.col;
    if (!CutInProportion(n, total - v.fr.allowedOutflow, sc.F, [col](int f) -> double& { return col[f - 1]; })) return;
    // the totals again over slots 1..n+1, with the infiltration kinds 3, 5 and 9..12
    SetTotals(v, [](int) { return true; });
    SetDownstream(v);
}

// Orifices and weirs pass nothing while the level H is below their sill (the head H - L1 below
// their offset); other kinds have no sill of this kind. The spillway (slot f = n + 1) is reached at
// and above the HWL whatever its offset: the offset is rounded with the flows' factor, and a crest
// off that grid rounds up, above the level a full pond is held at, where the spillway must still
// pass what the pond cannot hold.
bool SillReached(const StepCase& sc, const StepSlot& d, int f, double H)
{
    if (f == sc.n + 1 && H >= sc.hwl) return true;
    return !(IsOpeningKind(d.kind, sc.guideline) && H - sc.L1 < d.off);
}

// Whether the rule of slot `d` evaluates a discharge formula once its sill is reached: the orifices
// and weirs of either sheet (a kind-0 orifice on the guideline sheet only under the Mie set or the
// after-rain rule).
bool RuleEvaluatesFormula(const StepCase& sc, const StepSlot& d)
{
    switch (d.kind) {
    case kOutletRaisedOrifice:
        return !sc.guideline || (sc.mie && d.c1 >= kMieCoefCode) || sc.raise;
    case kOutletRectOrifice:
    case kOutletCircOrifice:
    case kOutletTrapWeir:
        return true;
    case kOutletRectWeir:
        return sc.guideline;
    default:
        return false;
    }
}

// The discharge of slot f at the level tried, into its column rounded with FlowRoundFactor F. With
// `whole` the column is left as Int(q F + 0.5), the rounding's last step (the division by F) to the
// caller.
void SlotDischarge(Model& m, const StepView& v, int16_t f, bool whole)
{
    const StepCase& sc = v.sc;
    Slot s;
    s.f = f;
    s.d = &sc.slots[static_cast<std::size_t>(f)];
    s.kind = s.d->kind;
    s.spillway = f == sc.n + 1;
    m.LoopI = f;
    SetWorkLimits(m, sc, *s.d);
    SetHeads(v, s);

    SlotQ q;
    if (SillReached(sc, *s.d, f, v.H)) {
        q = sc.guideline ? GuidelineRule(m, v, s) : SimpleRule(m, v, s);
    }
    // pump stop: at and above its stop level DL (compared as singles)
    if (s.kind == kOutletPump && static_cast<float>(v.H) >= static_cast<float>(s.d->dl) &&
        (sc.L1 < 0.0 || s.d->dl > 0.0)) {
        q = SlotQ{};
    }
    // Infiltration never adds water to the pond: a rule that comes out below 0 (a negative slope
    // C2, an upper level below facility 1) infiltrates nothing.
    if (IsInfiltrationKind(s.kind)) q.q1 = std::max(q.q1, 0.0);
    if (!q.ownQ2) q.q2 = q.q1;  // after the rain as before, but for a raised kind-0 orifice
    RiverInfluence(m, v, s, q);

    double& col = v.col[f - 1];
    // Round5 in its two steps; the after-rain value once the rain is over
    col = Int((v.fr.afterRain ? q.q2 : q.q1) * sc.F + 0.5);
    if (!whole) col /= sc.F;
}

// SlotDischarge of a slot whose discharge is the weir-orifice rule at its limits and nothing else
// (StepSlot::plainOrifice): the same work values and column, without the branches of the rules
// that cannot apply to it.
void PlainOrificeDischarge(Model& m, const StepView& v, int16_t f, const StepSlot& d, bool whole)
{
    const StepCase& sc = v.sc;
    m.LoopI = f;
    SetWorkLimits(m, sc, d);
    const double h = v.H - sc.L1;
    double q = 0.0;
    if (!(h < d.off)) q = OrificeRule(m, d.fv, v.H >= sc.hwl ? sc.hwl - sc.L1 : h, d.wl, d.ol);
    double& col = v.col[f - 1];
    // Round5 in its two steps
    col = Int(q * sc.F + 0.5);
    if (!whole) col /= sc.F;
}

// The part of the inflow q above the allowable discharge qc, the inflow compared as a single:
// q - Qc when q >= Qc, else 0.
double InflowAboveQc(double q, float qc) { return static_cast<float>(q) >= qc ? q - static_cast<double>(qc) : 0.0; }

// PeakCutInflow with the settings read beforehand.
double CutInflow(const StepCase& sc, double q) { return sc.peakCut ? InflowAboveQc(q, sc.qc) : q; }

// StepFrame::allowedOutflow: the total outflow T that the storage equation of the step (as the
// direct routing writes it) turns into the floor volume Vf:
//   storage formula 2:  V(i) = V(i-1) + (Ic - T) dt 60
//   otherwise:          V(i) = V(i-1) + (Ip + Ic - O(i-1) - T) dt 30
// (after an empty step as after any other).
// Vf is 0, or the storage up to facility 2 when facility 1 is a pond bottom without outlet (never
// above the storage the step starts with). A step of no length cannot be overdrawn.
double AllowedOutflow(const Model& m, const StepCase& sc, const StepFrame& fr)
{
    if (!(sc.dt > 0.0)) return std::numeric_limits<double>::infinity();
    double floor = 0.0;
    if (sc.slots[1].kind == kOutletBottom) floor = std::clamp(m.LowestOutletVolume, 0.0, fr.vPrev);
    const double spare = fr.vPrev - floor;
    if (sc.storage2) return fr.ic + spare / (sc.dt * units::kSecondsPerMinute);
    return fr.ip + fr.ic - fr.colPrev[sc.n + 1] + spare / (sc.dt * kHalfStepSeconds);
}

}  // namespace

bool PeakCutActive(const Model& m)
{
    const float qc = m.AllowableQc(m.CurStage, m.CurPond);
    return m.PeakCutMethod(m.CurStage, m.CurPond) == kPeakCutKumamoto && m.PeakCutStd == kPeakCutKumamoto &&
           qc > 0.0f && qc < kNoAllowableLimit;
}

double PeakCutInflow(const Model& m, double q)
{
    return PeakCutActive(m) ? InflowAboveQc(q, m.AllowableQc(m.CurStage, m.CurPond)) : q;
}

double PeakCutInflow(const StepCase& sc, double q) { return CutInflow(sc, q); }

bool PeakCutStorageFormula2(const Model& m)
{
    return m.PeakCutMethod(m.CurStage, m.CurPond) == kPeakCutKumamoto && m.PeakCutStd == kPeakCutKumamoto &&
           m.PeakCutStorageFormula == kPeakCutStorageNet;
}

int TopVolumeRow(const Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    const int rows = m.LevelTableRowCount(st, p);
    const double hwl = Round5001(m.PondHWL(st, p), kHwlMatchFactor);
    // both sides to the 0.00001 m: a row the table's arithmetic left a binary digit off the HWL is
    // still the HWL's row (missing it held a full pond at the volume of the row above the HWL)
    for (int r = 1; r <= rows; ++r) {
        if (Round5001(m.HvPitchH(st, p, r), kHwlMatchFactor) == hwl) return r;
    }
    return rows > 0 ? rows : 1;
}

int HeldTopRow(const Model& m)
{
    const int row = m.HvEnteredTopRow(m.CurStage, m.CurPond);
    return row > 0 ? row : TopVolumeRow(m);
}

double DirectSubmergedOrifice(Model& m, int16_t slot, double H, double rv, double weirLimit,
                              double orificeLimit, bool guideline, std::optional<double> height)
{
    const int st = m.CurStage, p = m.CurPond, c = m.CurSectionCase;
    const double lf = m.OutletRtLevel(st, p, slot, c);
    const double l1 = m.OutletRtLevel(st, p, 1, c);
    const double bl = m.OutletRtBL(st, p, slot, c);
    const double dl = height.value_or(m.OutletRtDL(st, p, slot, c));
    const int16_t kind = m.OutletRtShape(st, p, slot, c);
    // sill and top of the opening as singles
    const float sill = static_cast<float>(lf);
    const float top = static_cast<float>(lf + dl);
    const double hp = H - static_cast<double>(sill);
    if (hp <= 0.0) return 0.0;

    const double coef = RiverGateCoefficient(m, slot, H, rv);
    // A = BL DL, or pi/4 BL^2 for a circle computed as a circle on the guideline sheet
    double area = bl * dl;
    if (guideline && kind == kOutletCircOrifice && m.CircularOrificeCalc == kCircularAsCircle) {
        area = kPiOpening / 4.0 * bl * bl;
    }
    // Q = A C sqrt(2g head), nothing for a head that is not positive
    auto orifice = [&](double head) { return head > 0.0 ? area * coef * std::sqrt(units::kTwoG * head) : 0.0; };
    // The limits are heights above facility 1, so the level is compared as its height above
    // facility 1, y = H - L1, and the limits' own levels are L1 + WL and L1 + OL. (Compared with the
    // head over the slot's sill, the transition of every slot above facility 1 would sit too high
    // and the discharge would jump at both limits.) Straight line in the level between qa at the
    // weir limit and qb at the orifice limit.
    const double y = H - l1;
    auto between = [&](double qa, double qb) {
        if (orificeLimit == weirLimit) return qa;  // a zero interval skips the division
        return qa + (y - weirLimit) * (qb - qa) / (orificeLimit - weirLimit);
    };
    const double weirLevel = l1 + weirLimit;        // the limits as elevations (m)
    const double orificeLevel = l1 + orificeLimit;
    const float rvSingle = static_cast<float>(rv);

    if (rvSingle >= sill && rvSingle <= top) {
        // river within the opening: the head on the orifice side is taken to the middle between the
        // top of the opening and the river level, hm = (top + Rv) / 2
        const double hm = (static_cast<double>(top) + rv) / 2.0;
        if (y <= weirLimit) return orifice(H - rv);
        if (y >= orificeLimit) return orifice(H - hm);
        return between(orifice(std::max(0.0, weirLevel - rv)), orifice(std::max(0.0, orificeLevel - hm)));
    }
    if (rvSingle > top) {
        // river above the opening: every regime on the head H - Rv
        if (y <= weirLimit || y >= orificeLimit) return orifice(H - rv);
        return between(orifice(std::max(0.0, weirLevel - rv)), orifice(std::max(0.0, orificeLevel - rv)));
    }
    // River below the sill as a single though above it as a double: the opening flows free, a weir
    // 1.75 BL hp^1.5 up to the weir limit and an orifice A C sqrt(2g (hp - DL/2)) from the orifice
    // limit, with the limits' heads above the sill (both rule sets).
    const double off = Round5001(lf - l1, m.FlowRoundFactor);
    auto weir = [&](double head) { return head > 0.0 ? kFreeWeirCoef * bl * std::pow(head, kWeirExponent) : 0.0; };
    if (y <= weirLimit) return weir(hp);
    if (y >= orificeLimit) return orifice(hp - dl / 2.0);
    return between(weir(weirLimit - off), orifice(orificeLimit - off - dl / 2.0));
}

StepCase PrepareStepCase(const Model& m)
{
    StepCase sc;
    sc.st = m.CurStage;
    sc.p = m.CurPond;
    sc.c = m.CurSectionCase;
    sc.n = m.OutletFacilityCount(sc.st, sc.p);
    sc.L1 = m.OutletRtLevel(sc.st, sc.p, 1, sc.c);
    sc.hwl = m.PondHWL(sc.st, sc.p);
    sc.F = m.FlowRoundFactor;
    sc.rf4 = m.RoundFactor4;
    sc.dt = m.DeltaT;
    sc.vTop = m.HvPitchV(sc.st, sc.p, HeldTopRow(m));
    sc.guideline = m.GuidelineInfiltration != kGuidelineSimpleSheet;
    // The flag the table builder leaves in OutletLevelsEqual belongs to the last table built, which
    // the direct routing never builds: the step derives it from the case itself.
    sc.levelsEqual = sc.L1 == m.OutletRtLevel(sc.st, sc.p, sc.n + 1, sc.c);
    sc.raise = m.OrificeRaiseRule == kOrificeRaiseOn;
    sc.mie = m.MieFlowFormula == kMieFormulaOn;
    sc.river = m.RiverConditions == kRiverConditionsOn && m.RiverLevelInfluence(sc.st, sc.p) == kYesCode;
    sc.storage2 = PeakCutStorageFormula2(m);
    sc.peakCut = PeakCutActive(m);
    sc.qc = m.AllowableQc(sc.st, sc.p);

    sc.slots.assign(static_cast<std::size_t>(sc.n) + 2, StepSlot{});
    for (int f = 1; f <= sc.n + 1; ++f) {
        StepSlot& d = sc.slots[static_cast<std::size_t>(f)];
        static_cast<RoutingFacility&>(d) = ReadRoutingFacility(m, sc.st, sc.p, f, sc.c);
        if (f == sc.n + 1) d.kind = SpillwayRuleKind(d.kind, sc.guideline);
        d.fv = PondFacility(m, sc.st, sc.p, d, sc.L1, d.kind);
        // after the rain a kind-0 orifice is an opening of its raised height DL2, in its orifice
        // flow as in its limits
        d.fvRaised = d.fv;
        if (d.kind == kOutletRaisedOrifice && sc.raise) d.fvRaised.dl = d.m2;
        // the opening's limits; a circular orifice's as a circle on the guideline sheet
        static_cast<OpeningLimits&>(d) =
            ComputeOpeningLimits(d.level, sc.L1, d.bl, d.dl, d.m2, sc.F, sc.raise, sc.guideline && d.kind == kOutletCircOrifice);
        d.infilTotal = IsInfiltrationKind(d.kind);
        d.formula = RuleEvaluatesFormula(sc, d);
        d.circleLimits = sc.guideline && d.kind == kOutletCircOrifice;
        d.plainOrifice = f <= sc.n && !sc.guideline && !sc.river && !(sc.mie && d.c1 >= kMieCoefCode) &&
                         (d.kind == kOutletRectOrifice || d.kind == kOutletCircOrifice ||
                          (d.kind == kOutletRaisedOrifice && !sc.raise));
    }
    // the guideline's rectangular weir takes the full-pond rule (FullPondRule) at any slot
    sc.slotsReadColumns = false;
    for (int f = 1; f <= sc.n; ++f) {
        if (sc.guideline && sc.slots[static_cast<std::size_t>(f)].kind == kOutletRectWeir) sc.slotsReadColumns = true;
    }
    return sc;
}

unsigned StepWorkWrites(const StepCase& sc, double H)
{
    unsigned writes = 0;
    for (int f = 1; f <= sc.n + 1; ++f) {
        const StepSlot& d = sc.slots[static_cast<std::size_t>(f)];
        if (H < d.level) continue;  // as InfiltrationRouting skips the slot
        writes |= kStepWritesSlot;
        if (d.circleLimits) writes |= kStepWritesCircle;
        if (d.formula && SillReached(sc, d, f, H)) writes |= kStepWritesFormula;
    }
    return writes;
}

void InfiltrationRouting(Model& m, int32_t& i)
{
    const StepCase sc = PrepareStepCase(m);
    InfiltrationRouting(m, i, sc);
}

namespace {

// Whether steps i - 1 and i both lie within the bounds of dimension `stepDim` of table `a`: the
// element of step i - 1 is then the one a stride before that of step i, found without the checked
// access (which reports a step outside the bounds).
template <class Table>
bool StepsInside(const Table& a, int stepDim, int32_t i)
{
    const Dim& d = a.dims()[static_cast<std::size_t>(stepDim)];
    return i - 1 >= d.lo && i <= d.hi;
}

}  // namespace

StepFrame PrepareStepFrame(Model& m, const StepCase& sc, int32_t i)
{
    StepFrame fr;
    fr.level = &m.ResLevel(i, sc.c);
    fr.ip = CutInflow(sc, m.PondInflowSeries(sc.st, sc.p, i - 1));
    fr.ic = CutInflow(sc, m.PondInflowSeries(sc.st, sc.p, i));
    if (sc.river) fr.rv = m.RiverLevelAtStep(sc.st, sc.p, i);
    // columns 1..n+5 of steps i and i-1, their bounds checked at column n+5; the step is the second
    // index of the columns and the first of the level and the storage
    fr.col = &m.RoutingResultTable(sc.n + 5, i, sc.c) - (sc.n + 4);
    fr.colPrev = StepsInside(m.RoutingResultTable, 1, i) ? fr.col - m.RoutingResultTable.dims()[0].count()
                                                         : &m.RoutingResultTable(sc.n + 5, i - 1, sc.c) - (sc.n + 4);
    if (StepsInside(m.ResStorage, 0, i)) {
        fr.storage = &m.ResStorage(i, sc.c);
        fr.vPrev = fr.storage[-1];
    } else {
        fr.vPrev = m.ResStorage(i - 1, sc.c);
        fr.storage = &m.ResStorage(i, sc.c);
    }
    fr.levelPrev = StepsInside(m.ResLevel, 0, i) ? fr.level[-1] : m.ResLevel(i - 1, sc.c);
    fr.allowedOutflow = AllowedOutflow(m, sc, fr);
    // after the rain as the table routing takes it: the time of the step before past the rain's
    // duration, in single precision
    fr.afterRain = sc.raise && m.RoutingResultStep * static_cast<float>(i - 1) > m.RainDurationMin;
    fr.i = i;
    return fr;
}

void AdvanceStepFrame(Model& m, const StepCase& sc, StepFrame& fr, double ic)
{
    const int32_t i = fr.i + 1;
    // step i - 1 lies within every table's bounds (`fr` was read there): step i does where it is
    // not beyond their upper bounds
    if (fr.i < 1 || i > m.RoutingResultTable.dims()[1].hi || i > m.ResLevel.dims()[0].hi || i > m.ResStorage.dims()[0].hi) {
        fr = PrepareStepFrame(m, sc, i);
        return;
    }
    const double rv = sc.river ? m.RiverLevelAtStep(sc.st, sc.p, i) : fr.rv;  // checked before anything moves
    fr.ip = fr.ic;
    fr.ic = ic;
    fr.rv = rv;
    // the step is the second index of the columns and the first of the level and the storage
    fr.colPrev = fr.col;
    fr.col += m.RoutingResultTable.dims()[0].count();
    fr.vPrev = *fr.storage;
    fr.levelPrev = *fr.level;
    ++fr.storage;
    ++fr.level;
    fr.allowedOutflow = AllowedOutflow(m, sc, fr);
    fr.afterRain = sc.raise && m.RoutingResultStep * static_cast<float>(i - 1) > m.RainDurationMin;
    fr.i = i;
}

void InfiltrationRouting(Model& m, int32_t& i, const StepCase& sc)
{
    InfiltrationRouting(m, sc, PrepareStepFrame(m, sc, i));
}

namespace {

// The step at its level as every evaluation of it reads it, the totals cleared (column n+3 is not
// written by the evaluation).
StepView ViewOfStep(const StepCase& sc, const StepFrame& fr)
{
    StepView v{sc, fr, *fr.level, fr.col};
    const int n = sc.n;
    v.col[n + 1] = 0.0;
    v.col[n + 2] = 0.0;
    v.col[n + 3] = 0.0;
    return v;
}

// A slot at or below the level tried; one above it has a column of 0 and adds nothing to the totals.
bool SlotReached(const StepCase& sc, double H, int f) { return !(H < sc.slots[static_cast<std::size_t>(f)].level); }

// A double's bits (levels are matched by them, totals compared).
uint64_t LevelBits(double H)
{
    uint64_t bits;
    std::memcpy(&bits, &H, sizeof bits);
    return bits;
}

// Out of line, so that the total written beforehand is what the step reads on (a store under a
// branch could otherwise become a select waiting for the rounding).
[[gnu::noinline, gnu::cold]] void ReplaceTotal(double& total, double rounded) { total = rounded; }

// Columns 1..n of the facilities at the level tried.
void FacilityColumns(Model& m, const StepView& v)
{
    const StepCase& sc = v.sc;
    const int n = sc.n;
    // the level and the slots held by value: the stores of the outlet work values into the model
    // cannot alias them
    const StepSlot* const slots = sc.slots.data();
    const double H = v.H;
    auto reached = [slots, H](int f) { return !(H < slots[f].level); };
    // Where only the spillway reads the columns before it, the facilities' columns hold their whole
    // numbers of 1/F until it comes: their divisions then run side by side instead of each ending
    // its slot. A single facility has nothing to run beside.
    const bool whole = !sc.slotsReadColumns && n > 1;
    for (int16_t f = 1; f <= n; ++f) {
        if (!reached(f)) {
            v.col[f - 1] = 0.0;
        } else if (slots[f].plainOrifice) {
            PlainOrificeDischarge(m, v, f, slots[f], whole);
        } else {
            SlotDischarge(m, v, f, whole);
        }
    }
    if (whole) {
        for (int f = 1; f <= n; ++f) {
            if (reached(f)) v.col[f - 1] /= sc.F;
        }
    }
}

// The spillway's column after the facilities', and the totals.
void SpillwayAndTotals(Model& m, const StepView& v)
{
    const StepCase& sc = v.sc;
    const int n = sc.n;
    const StepSlot* const slots = sc.slots.data();
    const double H = v.H;
    auto reached = [slots, H](int f) { return !(H < slots[f].level); };
    if (reached(n + 1)) SlotDischarge(m, v, static_cast<int16_t>(n + 1), false);
    else v.col[n] = 0.0;
    if (n != 1 || reached(n + 1)) {
        SetTotals(v, reached);
        return;
    }
    // One facility below the spillway: its total is its column rounded once more, which as a rule
    // gives the column back. The column is written as the total at once, so that the storage of the
    // step need not wait for the rounding; the rounding, worked out beside it, replaces it where it
    // gives anything else.
    // The running totals of that one term (RunningTotals gives the chained form's, which rounds the
    // term once, and a flagged total below 0 is 0), nothing where the facility is not reached.
    const double q = v.col[0];
    v.col[n + 1] = q;
    const double total = reached(1) ? Round5(0.0 + q, sc.rf4) : 0.0;
    if (LevelBits(total) != LevelBits(q)) [[unlikely]] ReplaceTotal(v.col[n + 1], total);
    v.col[n + 3] = slots[1].infilTotal && !(total < 0.0) ? total : 0.0;
}

// The discharge downstream and the outflow limit, after the totals.
[[gnu::always_inline]] inline void DownstreamAndLimit(const StepView& v)
{
    SetDownstream(v);
    // most evaluations stay within the limit: the test without the call
    if (v.col[v.sc.n + 1] - v.fr.allowedOutflow > 0.0) LimitOutflow(v);
}

// Whether every rule of facilities 1..n reads nothing but the level and the case: the outlet work
// values it writes aside (LoopI, the limits, and RtFlowRegime, RtLevel and FacilityQ, which every
// formula it evaluates writes together, its regime one of 1..6).
bool FacilitiesReadLevelOnly(const StepCase& sc)
{
    if (sc.n < 1 || sc.slotsReadColumns || sc.river) return false;
    for (int f = 1; f <= sc.n; ++f) {
        // the guideline's infiltration curves read the model
        if (sc.guideline && IsStoringInfiltrationKind(sc.slots[static_cast<std::size_t>(f)].kind)) return false;
    }
    return true;
}

constexpr int16_t kNoRegime = 0;  // RtFlowRegime while no formula has been evaluated (regimes are 1..6)
constexpr int32_t kFewestMemoLevels = 256;
constexpr int32_t kMostMemoLevels = 16384;

// Copies n columns between the table and the memo (never overlapping): one or two by hand, more
// by the library's copy, whose call costs more than the one or two.
void CopyColumns(double* to, const double* from, int n)
{
    if (n > 2) {
        std::memcpy(to, from, static_cast<std::size_t>(n) * sizeof(double));
        return;
    }
    if (n >= 1) to[0] = from[0];
    if (n == 2) to[1] = from[1];
}

}  // namespace

StepLevelMemo::StepLevelMemo(const StepCase& sc, int32_t steps)
{
    if (!FacilitiesReadLevelOnly(sc)) return;
    // about a place per step, a power of two: the place of a level is the top bits of its spread bits
    int32_t places = kFewestMemoLevels;
    while (places < kMostMemoLevels && places < steps) places *= 2;
    shift_ = 64;
    for (int32_t p = places; p > 1; p /= 2) --shift_;
    n_ = sc.n;
    entries_.assign(static_cast<std::size_t>(places), Entry{});
    columns_.resize(static_cast<std::size_t>(places) * static_cast<std::size_t>(n_));
}

void InfiltrationRouting(Model& m, const StepCase& sc, const StepFrame& fr)
{
    const StepView v = ViewOfStep(sc, fr);
    FacilityColumns(m, v);
    SpillwayAndTotals(m, v);
    DownstreamAndLimit(v);
}

namespace {

// The outlet work values facilities 1..n left at a level held in the memo, as they left them.
[[gnu::always_inline]] inline void RestoreHeldWork(Model& m, const StepCase& sc, const StepLevelMemo::Entry& e)
{
    if (e.lastSlot != 0) {
        m.LoopI = e.lastSlot;
        SetWorkLimits(m, sc, sc.slots[static_cast<std::size_t>(e.lastSlot)]);
    }
    if (e.lastCircle != 0) {
        const StepSlot& d = sc.slots[static_cast<std::size_t>(e.lastCircle)];
        m.RtCircleTop = d.circleTop;
        m.RtCircleOrificeLimit = d.circleOl;
    }
    if (e.regime != kNoRegime) {
        m.RtFlowRegime = e.regime;
        m.RtLevel = e.rtLevel;
        m.FacilityQ = e.facilityQ;
    }
}

// LimitOutflow of the step at level H, out of line.
[[gnu::noinline]] void LimitOutflowAt(const StepCase& sc, const StepFrame& fr, double H, double* col)
{
    LimitOutflow(StepView{sc, fr, H, col});
}

// The evaluation at a level the memo does not hold (held afterwards) or holds above the spillway.
[[gnu::noinline]] void EvaluateWithMemo(Model& m, const StepCase& sc, const StepFrame& fr, StepLevelMemo& memo,
                                        std::size_t place)
{
    const StepView v = ViewOfStep(sc, fr);
    const int n = sc.n;
    const uint64_t key = LevelBits(v.H);
    StepLevelMemo::Entry& e = memo.entry(place);
    double* const held = memo.columns(place);
    if (e.used && e.level == key) {
        // held above the spillway: the facilities as held, the spillway and the totals evaluated
        CopyColumns(v.col, held, n);
        RestoreHeldWork(m, sc, e);
        SpillwayAndTotals(m, v);
    } else {
        const int16_t regimeBefore = m.RtFlowRegime;
        m.RtFlowRegime = kNoRegime;
        FacilityColumns(m, v);
        e.used = true;
        e.level = key;
        CopyColumns(held, v.col, n);
        e.lastSlot = 0;
        e.lastCircle = 0;
        for (int16_t f = 1; f <= n; ++f) {
            if (!SlotReached(sc, v.H, f)) continue;
            e.lastSlot = f;
            if (sc.slots[static_cast<std::size_t>(f)].circleLimits) e.lastCircle = f;
        }
        e.regime = m.RtFlowRegime;
        if (e.regime == kNoRegime) {
            m.RtFlowRegime = regimeBefore;  // no formula evaluated: the regime stays as it was
        } else {
            e.rtLevel = m.RtLevel;
            e.facilityQ = m.FacilityQ;
        }
        SpillwayAndTotals(m, v);
        // below the spillway the totals add up the facilities' columns alone
        e.totalsHeld = !SlotReached(sc, v.H, n + 1);
        if (e.totalsHeld) {
            e.total = v.col[n + 1];
            e.infiltration = v.col[n + 3];
        }
    }
    DownstreamAndLimit(v);
}

}  // namespace

void InfiltrationRouting(Model& m, const StepCase& sc, const StepFrame& fr, StepLevelMemo& memo)
{
    if (!memo.active()) {
        InfiltrationRouting(m, sc, fr);
        return;
    }
    memo.holdFor(fr.afterRain);
    const double H = *fr.level;
    const uint64_t key = LevelBits(H);
    const std::size_t place = memo.place(key);
    const StepLevelMemo::Entry& e = memo.entry(place);
    if (!(e.used && e.level == key && e.totalsHeld)) {
        EvaluateWithMemo(m, sc, fr, memo, place);
        return;
    }
    // a level held below the spillway: the columns, work values and totals the facilities gave
    // there, the spillway above the level, then the discharge downstream and the outflow limit
    const int n = sc.n;
    double* const col = fr.col;
    CopyColumns(col, memo.columns(place), n);
    RestoreHeldWork(m, sc, e);
    col[n] = 0.0;
    col[n + 1] = e.total;
    col[n + 2] = 0.0;
    col[n + 3] = e.infiltration;
    col[n + 4] = std::max(col[n + 1] - col[n + 3], 0.0);
    if (col[n + 1] - fr.allowedOutflow > 0.0) LimitOutflowAt(sc, fr, H, col);
}

}  // namespace kelvo
