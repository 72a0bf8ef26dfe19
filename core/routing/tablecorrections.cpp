// Corrections of a table-routing step that carries flows to four decimals.
#include "core/routing/tablecorrections.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/routing/stepdischarge.h"
#include "core/routing/tablerouting.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr double kPassThroughSlack = 0.0002;  // m3/s: a shortfall up to this much still passes the inflow through
constexpr double kHwlHoldRise = 0.0001;       // m: a held level stands this much above the HWL
constexpr int kSummaryCase = 1;               // the case whose totals PondSummarySeries keeps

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
// would record an outflow the pond never released).
void GiveDifference(Model& m, const TableRunState& w, double delta, GiveRule rule)
{
    const int n = w.n, c = w.c;
    const int32_t t = w.Step;
    double given = 0;
    for (int f = 1; f <= n + 1 && delta != 0; ++f) {
        const int16_t kind = w.slots[static_cast<std::size_t>(f)].kind;
        const bool bottom = rule == GiveRule::PassThrough && kind == kOutletBottom;
        if (!TakesDifference(kind) && !bottom) continue;
        if (kind == kOutletPump && w.PumpCount > 1 && f < w.LastPumpSlot) continue;
        double& q = m.RoutingResultTable(f, t, c);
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
    if (given == 0) return;
    m.RoutingResultTable(n + 2, t, c) += given;
    m.RoutingResultTable(n + 5, t, c) += given;
}

}  // namespace

// PondSummarySeries of case 1 from the step's totals.
void RefreshSummary(Model& m, const TableRunState& w)
{
    if (w.c != kSummaryCase) return;
    const int n = w.n;
    const int32_t t = w.Step;
    m.PondSummarySeries(w.st, w.p, 1, t) = m.RoutingResultTable(n + 2, t, w.c);
    m.PondSummarySeries(w.st, w.p, 2, t) = m.RoutingResultTable(n + 4, t, w.c);
    m.PondSummarySeries(w.st, w.p, 3, t) = m.RoutingResultTable(n + 5, t, w.c);
}

namespace {

// Correction 1: the outflow against the inflow.
void OutflowAgainstInflow(Model& m, TableRunState& w, double dQo, double dQf)
{
    const int st = w.st, p = w.p, c = w.c, n = w.n;
    const int32_t t = w.Step;
    const double inflow = m.PondInflowSeries(st, p, t);
    const double h = m.ResLevel(t, c);
    if (m.ResStorage(t - 1, c) == 0 &&
        !(dQo < 0 && std::fabs(dQo) > kPassThroughSlack && dQf < 0 && std::fabs(dQf) > kPassThroughSlack)) {
        // An empty pond passes the inflow straight through at the level of facility 1.
        w.TrialOutflow = inflow;
        m.ResInflow(t, c) = Round5(inflow, m.RoundFactor4);
        m.ResLevel(t, c) = w.l1;
        m.ResArea(t, c) = w.pitchA[1];
        m.ResStorage(t, c) = 0;
        const double delta = Round5(m.ResInflow(t, c) - m.RoutingResultTable(n + 2, t, c), m.RoundFactor4);
        if (delta != 0) {
            GiveDifference(m, w, delta, GiveRule::PassThrough);
            RefreshSummary(m, w);
        }
        w.PassThroughFlag = kFlagOn;
        return;
    }
    const int16_t shape = m.HyetoShape(st, p);
    const double inflowPrev = m.PondInflowSeries(st, p, t - 1);
    const bool risingDesignStorm = t <= w.PeakStep && shape != kHyetoShapeRecorded && inflow > 0 && dQf > 0 &&
                                   m.ResStorage(t, c) >= m.ResStorage(t - 1, c);
    const bool fallingRecorded = shape == kHyetoShapeRecorded && h < m.SedimentLevel(st, p) && t > w.PeakStep && inflow > 0 &&
                                 inflow < inflowPrev && dQf < 0;
    if (!(risingDesignStorm || fallingRecorded)) return;
    w.TrialOutflow = inflow;
    m.ResInflow(t, c) = Round5(inflow, m.RoundFactor4);
    const double delta = Round5(inflow - m.RoutingResultTable(n + 2, t, c), m.RoundFactor4);
    if (delta != 0) {
        GiveDifference(m, w, delta, GiveRule::InflowMatch);
        RefreshSummary(m, w);
    }
    if (risingDesignStorm) {
        // The water the cut keeps stays in the pond: its storage by continuity with the kept outflow.
        const double dt30 = static_cast<double>(m.DeltaT) * units::kSecondsPerMinute / 2;
        m.ResStorage(t, c) = std::max(0.0, m.ResStorage(t - 1, c) + (inflowPrev + inflow - m.ResInflow(t - 1, c) - m.ResInflow(t, c)) * dt30);
        LevelFromStorage(m, w);
    }
}

// Correction 3: the level of a small flood held at the HWL.
void HoldAtHwl(Model& m, TableRunState& w)
{
    const int st = w.st, p = w.p, c = w.c, n = w.n;
    const int32_t t = w.Step;
    // The spillway passes the inflow the gates, weirs and pumps leave.
    double& total = m.RoutingResultTable(n + 2, t, c);
    total = 0;
    for (int f = 1; f <= n; ++f)
        if (TakesDifference(w.slots[static_cast<std::size_t>(f)].kind)) total += m.RoutingResultTable(f, t, c);
    double& spill = m.RoutingResultTable(n + 1, t, c);
    spill = m.PondInflowSeries(st, p, t) - total;
    if (spill < 0) spill = 0;
    total += spill;
    const double out = total - m.RoutingResultTable(n + 4, t, c);
    m.RoutingResultTable(n + 5, t, c) = out < 0 ? 0 : out;
    // The step's outflow is the held one the facilities now give: the next step's continuity starts
    // from it, as the page prints it (the table's outflow at the level the pond would have risen to
    // would take out water the held step never let go).
    m.ResInflow(t, c) = Round5(total, m.RoundFactor4);
    w.TrialOutflow = total;
    RefreshSummary(m, w);
    ++w.HwlHoldCount;
    m.ResLevel(t, c) = w.hwl + kHwlHoldRise;
    // Held with the area and storage of the refined row at the HWL (the last row when none is).
    // The row before the last would hold too much water wherever the refined table runs more than
    // one row above the HWL.
    const auto held = static_cast<std::size_t>(std::clamp(TopVolumeRow(m), 0, w.pitchRows));
    m.ResArea(t, c) = w.pitchA[held];
    m.ResStorage(t, c) = w.pitchV[held];
}

}  // namespace

void TableStepCorrections(Model& m, TableRunState& w)
{
    const int st = w.st, p = w.p, c = w.c, n = w.n;
    const int32_t t = w.Step;
    const double inflow = m.PondInflowSeries(st, p, t);
    w.PassThroughFlag = 0;
    // dQo: the table outflow less the inflow; dQf: the facility total less the inflow.
    const double dQo = Round5(Round5(w.TrialOutflow, m.RoundFactor4) - inflow, m.RoundFactor4);
    const double dQf = Round5(m.RoutingResultTable(n + 2, t, c) - inflow, m.RoundFactor4);

    const int16_t mix = m.OutletMix(st, p);
    if (((mix != kMixAllInfiltrate && mix != kMixAllPumps) || m.ResLevel(t, c) > w.hwl) && w.BackflowFlag != kFlagOn) OutflowAgainstInflow(m, w, dQo, dQf);
    w.BackflowFlag = 0;

    // A small flood is held at the HWL. A larger one rises over the rim by the table's own rule, a
    // level pool whose spillway and rim pass what its storage gives: holding it at the HWL for its
    // first steps there would drop the water those steps store above it, and a larger flood, which
    // reaches the HWL earlier, would then peak lower than a smaller one.
    if (m.ResLevel(t, c) >= w.hwl && w.SmallPeakFlag == kSmallPeak) HoldAtHwl(m, w);

    const double inflowPrev = m.PondInflowSeries(st, p, t - 1);
    if (m.ResLevel(t, c) < m.SedimentLevel(st, p) && w.LevelHoldFlag == 0 && t > w.PeakStep && inflow > 0 &&
        inflow < inflowPrev && dQf < 0) {
        // Once per run a falling-limb step below the sediment level repeats the previous step.
        w.LevelHoldFlag = kFlagOn;
        m.ResLevel(t, c) = m.ResLevel(t - 1, c);
        m.ResArea(t, c) = m.ResArea(t - 1, c);
        m.ResStorage(t, c) = m.ResStorage(t - 1, c);
    }
}

}  // namespace kelvo
