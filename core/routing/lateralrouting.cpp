// The lateral-overflow routings (see lateralrouting.h).
#include "core/routing/lateralrouting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <vector>

#include "core/routing/laterallevels.h"
#include "core/routing/lateralpond.h"
#include "core/routing/lateralsetup.h"
#include "core/routing/lateraltracking.h"
#include "core/vb/units.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

using namespace lateral;

constexpr double kUpperFlow = 10000;              // upper bracket of the downstream discharge (m3/s)
constexpr int kMaxBracketUpdates = 200;
constexpr double kRoundingStep = 200;             // a closed bracket's step of the balance, in tolerances, within the march's rounding
constexpr double kHalfMinuteSeconds = units::kSecondsPerMinute / 2.0;
constexpr int kDirectDigits = 7;                  // direct search: 1 m down to 0.000001 m
constexpr int kFirstDigitTrials = 100, kDigitTrials = 10;
constexpr double kMicro = 1000000, kMilli = 1000;
constexpr float kHwlLift = 0.0000001f;            // a full pond's level: the HWL plus this
constexpr double kVolumeSlack = 0.001;            // m3: a storage this far above the level table's top still lies within it
constexpr int kCase1 = 1;
constexpr int16_t kGateNone = 2;
const std::string kEndMark = "E";

int Round(double x) { return static_cast<int>(RoundHalfEven(x)); }

// One run of one weir: the reach, its state and the look-up tables of the step.
struct Run {
    Model& m;
    ProgressSink& progress;
    bool direct;
    ReachRun setup;
    int st, p, w;
    int n = 0;       // calculation sections
    int N = 0;       // steps
    std::vector<ReachSection> sections;
    std::vector<ReachPoint> points;
    ModelReach reach;
    TrackingRun tracking;
    std::vector<float> startH, gateH;
    std::vector<double> startQ, gateQ;
    std::vector<double> pitchH, pitchA, pitchV;
    float gateKept = 0;
    double emptyLevel = 0;  // H0 / S0
    int peakStep = 0;       // the direct routing's last step of a rising whole-number inflow
    std::optional<StartRating> rating;  // the computed start table's own rating, solved directly
    long supercriticalCount = 0;        // over the accepted trials of the run
    float froudeMax = 0;

    Run(Model& model, ProgressSink& sink, bool isDirect, const ReachRun& r, int weir)
        : m(model), progress(sink), direct(isDirect), setup(r), st(model.CurStage), p(model.CurPond), w(weir),
          reach(model, weir)
    {
        sections = ReachSections(m, w);
        n = static_cast<int>(sections.size());
        points.assign(sections.size(), ReachPoint{});
        tracking.alphaOverG = setup.alphaOverG;
        tracking.levelTolerance = m.TrackLevelTol;
        tracking.froudeLimit = m.WeirFroude(st, p);
        tracking.weirDownPoint = std::max<int>(1, m.WeirDownPoint(st, p));
        const int startRows = std::clamp(Round(m.StartTableRowCount(st, p, w)), 0, m.StartTableLevel.ubound(4));
        for (int r = 1; r <= startRows; ++r) {
            startH.push_back(m.StartTableLevel(st, p, w, r));
            startQ.push_back(m.StartTableFlow(st, p, w, r));
        }
        const int gateRows = std::clamp(Round(m.GateTableRowCount(st, p, w)), 0, m.GateTableLevel.ubound(4));
        for (int r = 1; r <= gateRows; ++r) {
            gateH.push_back(m.GateTableLevel(st, p, w, r));
            gateQ.push_back(m.GateTableFlow(st, p, w, r));
        }
        const int rows = m.LevelTableRowCount(st, p);
        for (int r = 1; r <= rows; ++r) {
            pitchH.push_back(m.HvPitchH(st, p, r));
            pitchA.push_back(m.HvPitchA(st, p, r));
            pitchV.push_back(m.HvPitchV(st, p, r));
        }
        // a channel level above its banks by more than the pond is deep is no solution of the step
        if (pitchH.size() >= 2) tracking.riseAboveTop = static_cast<float>(std::max(1.0, pitchH.back() - pitchH.front()));
        if (w == 1) rating = StartRating::Computed(m);
    }

    double& Qi(int k) { return m.ChanInflowSeries(st, p, k); }
    double& Qd(int k) { return m.ChanDownFlowSeries(st, p, k); }
    double& Overflow(int k) { return m.OverflowSeries(st, p, k); }
    float& PondLevel(int k) { return m.PondLevelSeries(st, p, k); }
    float& ChanLevel(int k, int j) { return m.ChanLevelSeries(st, p, k, j); }
    double RoundF(double x) const { return Round5(x, m.FlowRoundFactor); }

    // Section 1's level for its discharge, written to ChanLevelSeries(k, 1): from the section's own
    // rating where the program computes the start table, else read in the table; a table that
    // gives none keeps the level of the step before.
    void StartLevel(int k)
    {
        const auto level = rating ? std::optional<float>(rating->level(points[0].flow))
                                  : StartLevelFromFlow(startH, startQ, points[0].flow, m.FlowRoundFactor);
        ChanLevel(k, 1) = level ? *level : (k > 1 ? ChanLevel(k - 1, 1) : m.PointBedLevel(st, p, w, 1));
        points[0].level = ChanLevel(k, 1);
    }

    void PondFromVolume(double v, int k)
    {
        const PondAtVolume at = PondLevelFromVolume(pitchH, pitchA, pitchV, v);
        PondLevel(k) = at.level;
        if (m.HvInputMode(st, p) == kHvLevelArea) m.ResArea(k, kCase1) = at.area;
    }
};

// Step 2.1: the step series of the run, refused when memory runs out.
bool SizeSeries(Model& m, int steps, int sections, Prompt& prompt)
{
    const int stages = m.ChanInflowSeries.ubound(1), ponds = m.ChanInflowSeries.ubound(2);
    try {
        m.ChanDownFlowSeries.redim({stages, ponds, steps});
        m.ChanDownLevelSeries.redim({stages, ponds, steps});
        m.PondLevelSeries.redim({stages, ponds, steps});
        m.OverflowSeries.redim({stages, ponds, steps});
        m.ChanInflowSeries.redim({stages, ponds, steps});
        m.ChanLevelSeries.redim({stages, ponds, steps, sections});
    } catch (const std::bad_alloc&) {
        prompt.refuse(kLateralOutOfMemory);
        m.ReadStatus = kReadStatusOtherKind;
        return false;
    }
    return true;
}

// Step 2.2: the channel inflow of every step; given values spread over LatArrivalSteps steps each,
// a value past the last given one read as 0.
void ChannelInflow(Run& r)
{
    Model& m = r.m;
    const int st = r.st, p = r.p;
    const int32_t steps = std::min<int32_t>(m.LatStepCount(st, p), r.N);
    if (m.InflowMethod(st, p) == kInflowFromRain) {
        for (int k = 1; k <= steps; ++k) r.Qi(k) = m.PondInflowSeries.get(st, p, k);
        return;
    }
    const int per = std::max<int>(1, m.LatArrivalSteps(st, p));
    const int count = m.InflowCount(st, p);
    const auto given = [&](int v) { return v >= 1 && v <= count ? m.InflowFlows.get(st, p, v) : 0.0; };
    int v = 0;
    for (int j = 1; j <= steps; j += per) {
        ++v;
        r.Qi(j) = Round5(given(v), m.FlowRoundFactor);
        for (int i = 1; i < per && j + i <= steps; ++i) r.Qi(j + i) = given(v) + (given(v + 1) - given(v)) / per * i;
    }
}

// Step 2.3: the first mode's basin-inflow bookkeeping the reports read.
void BasinBookkeeping(Run& r)
{
    Model& m = r.m;
    const int st = r.st, p = r.p;
    const int32_t steps = std::min({m.LatStepCount(st, p), m.InflowFlows.ubound(3), m.PondInflowSeries.ubound(3),
                                    m.PondInfilSeries.ubound(3)});
    const double infil = m.BasinInfilQ(st, p), voids = m.BasinVoidStorage(st, p);
    double cumulative = 0;
    for (int k = 1; k <= steps; ++k) {
        const double q = m.InflowFlows(st, p, k);
        if (k > 1) cumulative += (q + m.InflowFlows(st, p, k - 1)) * m.DeltaT * units::kSecondsPerMinute / 2;
        double s = 0;
        if (infil != 0) s = voids <= 0 || cumulative > voids ? infil : Round5(infil * cumulative / voids, m.FlowRoundFactor);
        if (q - s < 0) s = q;
        m.PondInfilSeries(st, p, k) = s;
        m.PondInflowSeries(st, p, k) = Round5(q - s, m.RoundFactor4);
        if (q > m.PeakInflow(st, p)) {
            m.PeakInflow(st, p) = q;
            m.PeakInflowStep(st, p) = static_cast<int16_t>(std::min(k, 32767));
        }
    }
    if (m.PeakInflowStep(st, p) == 0) m.PeakInflowStep(st, p) = 1;
}

// Steps 2.4-2.7: the state before the first step, and the case's resets.
void InitialState(Run& r)
{
    Model& m = r.m;
    const int st = r.st, p = r.p, w = r.w;
    const int first = std::clamp<int>(m.LatArrivalSteps(st, p), 1, r.N);
    r.Qd(first) = r.Qi(first);
    m.ResStorage(first, kCase1) = 0;
    r.Overflow(first) = 0;
    r.points[0].flow = r.Qi(first);
    m.GateTiltState = 0;
    for (int k = 1; k <= first; ++k) {
        r.PondLevel(k) = static_cast<float>(r.pitchH.empty() ? 0.0 : r.pitchH[0]);
        r.StartLevel(k);
        m.ChanDownLevelSeries(st, p, k) = r.ChanLevel(k, 1);
        if (m.HvInputMode(st, p) == kHvLevelArea) m.ResArea(k, kCase1) = r.pitchA.empty() ? 0.0 : r.pitchA[0];
    }
    m.PeakInflow(st, p) = 0;
    m.CaseQoMax(st, p, kCase1) = 0;
    m.DownRiverFlowMax(st, p, kCase1) = 0;
    const double entered = m.HvEntH.get(st, p, 1);
    const float bed = m.StartTableLevel(st, p, w, 1);
    double start = 0;
    if (!(entered > 0 && bed > 0)) start = static_cast<float>(entered) > bed ? static_cast<double>(bed) : entered;
    m.CaseHMax(st, p, kCase1) = start;
    m.ChanDownLevelMax(st, p) = start;
    m.OverflowSumMax(st, p) = 0;

    if (m.LatOutletPresent(st, p) == kYesCode) {
        m.WorkText.clear();
        m.LatOutletQMax(st, p, w) = 0;
        m.CaseQohorMax(st, p, w) = 0;
        m.CaseQsMax(st, p, w) = 0;
        m.DownRiverFlowMax(st, p, w) = 0;
        m.SectionCutoffMark(st, p, w).clear();
        m.RoutedStepCount = 0;
        m.CaseStepCount(st, p, w) = 0;
        if (!r.direct) m.ResInflow(1, w) = 0;
        const int nf = m.OutletFacilityCount(st, p);
        r.emptyLevel = m.SedimentLevel(st, p);
        const double l1 = r.PondLevel(1);
        if (!(l1 <= m.SedimentLevel(st, p) && m.SedimentLevel(st, p) <= m.OutletRtLevel(st, p, nf + 1, w)))
            r.emptyLevel = r.direct ? Round5(l1, kMicro) : Round5(l1, kMilli);
        for (int k = 1; k <= m.RoutingResultTable.ubound(2); ++k)
            for (int col = 1; col <= m.RoutingResultTable.ubound(1); ++col) m.RoutingResultTable(col, k, w) = 0;
        // the highest entered level: the used table's top before the dispatcher extended it half a
        // metre above the HWL (a full pond holds the storage at the HWL, not the extension's)
        const int entered = m.HvUsedRowCountSaved(st, p) >= 1 ? m.HvUsedRowCountSaved(st, p) : m.HvUsedRowCountBase(st, p);
        const double top = m.HvUsedH(st, p, std::max<int>(1, entered));
        for (int i = m.LevelTableRowCount(st, p); i >= 1; --i)
            if (m.HvPitchH(st, p, i) == top) m.HvEnteredTopRow(st, p) = static_cast<int16_t>(i);
        int above2 = 0, infiltrating = 0;
        for (int f = 1; f <= nf; ++f) {
            const int16_t kind = m.OutletRtShape(st, p, f, w);
            if (kind > kOutletCircOrifice) ++above2;
            if (IsInfiltrationKind(kind)) ++infiltrating;
        }
        m.NoOrificeCase = above2 == nf ? 1 : 2;
        m.OutletMix(st, p) = infiltrating == nf ? kMixAllInfiltrate : infiltrating > 0 ? kMixSomeInfiltrate : kMixNoneInfiltrate;
    }
    m.CaseFMax(st, p, kCase1) = 0;
    m.CaseVMax(st, p, kCase1) = 0;
    m.NoOutletPond(st, p) = 1;
}

// Step 1 of the time loop: the channel as a straight line from section 1's bed.
void InitialProfile(Run& r)
{
    Model& m = r.m;
    const float bed1 = m.PointBedLevel(r.st, r.p, r.w, 1);
    m.ChanDownLevelSeries(r.st, r.p, 1) = bed1;
    const float s = r.n != 0 ? (m.PointBedLevel(r.st, r.p, r.w, r.n) - bed1) / static_cast<float>(r.n) : 0.0f;
    for (int j = 1; j <= r.n; ++j) r.ChanLevel(1, j) = static_cast<float>(j - 1) * s + bed1;
}

float CoupledPondLevel(Run& r, int k, double q);

// Whether the start section of the last trial, at the level the entered start table gives for its
// discharge, stood below that discharge's critical depth (Froude number V / sqrt(g A/T) above 1):
// the march up the reach cannot start from a supercritical section, whatever the weir and pond do.
bool StartBelowCritical(Run& r)
{
    constexpr double kCriticalFroude = 1.0;  // critical flow
    if (r.m.StartTableMode(r.st, r.p) != kStartTableEntered || r.points.empty() || !(r.points[0].flow > 0)) return false;
    SectionFlow at;
    r.reach.section(0, r.points[0].level, at);
    if (!(at.A > 0) || !(at.T > 0)) return true;  // a level at or below the bed carries no flow
    const double velocity = r.points[0].flow / at.A;
    return velocity / std::sqrt(units::kGravity * at.A / at.T) > kCriticalFroude;
}

// A step whose overflow balance has no solution: counted, and whether its start section stood
// below the critical depth noted for the message.
void Refuse(Run& r)
{
    ++r.m.NonConvergeCount;
    r.m.StartBelowCritical = StartBelowCritical(r);
}

// Whether the weir overflows at step k: always without a gate or once the gate has tilted; a
// standing gate tilts (GateTiltState 1) at the step whose inflow reaches its trip level.
bool WeirOverflows(Run& r, int k)
{
    Model& m = r.m;
    if (m.GatePresent(r.st, r.p) == kGateNone || m.GateTiltState >= 2) return true;
    if (!GateTiltCheck(r.gateH, r.gateQ, r.Qi(k), m.GateTripLevel(r.st, r.p, r.w), r.gateKept)) return false;
    m.GateTiltState = 1;
    return true;
}

// Step k while the gate stands: nothing overflows, the channel passes its inflow downstream at
// the start section's level for it, and the pond and the rest of the channel keep the step before's.
void GateStandingStep(Run& r, int k)
{
    Model& m = r.m;
    const int prev = k - 1;
    r.points[0].flow = r.Qi(k);
    r.StartLevel(k);
    r.Overflow(k) = 0;
    r.Qd(k) = r.Qi(k);
    m.ChanDownLevelSeries(r.st, r.p, k) = r.ChanLevel(k, 1);
    r.PondLevel(k) = r.PondLevel(prev);
    m.ResStorage(k, kCase1) = m.ResStorage(prev, kCase1);
    for (int j = 2; j <= r.n; ++j) r.ChanLevel(k, j) = r.ChanLevel(prev, j);
}

// One trial of the overflow balance: what it found, and what the march at it found.
struct Trial {
    double q = 0;              // the overflow along the weir the march found
    double v = 0;              // the pond's storage for the trial's own overflow
    bool marched = false;      // the march found its levels
    bool subcritical = false;  // its levels, and no section turned supercritical
};

// The trial of step k at the downstream discharge qd: the rest of the inflow qi overflows, the pond
// stands at the level of the storage that overflow gives, and the march up the reach at that pond
// level finds the overflow along the weir.
Trial TryDownstreamFlow(Run& r, int k, double qi, double qd, bool outlets)
{
    Model& m = r.m;
    const int prev = k - 1;
    r.points[0].flow = qd;
    r.points[0].unitOverflow = 0;
    r.StartLevel(k);
    const double q = qi - qd;
    Trial t;
    t.v = (r.Overflow(prev) + q) * 0.5 * m.DeltaT * units::kSecondsPerMinute + m.ResStorage(prev, kCase1);
    if (t.v < 0) t.v = 0;
    r.PondFromVolume(t.v, k);
    // A pond that drains stands lower by the step's outflow: above the crest, where its level
    // acts on the overflow, the weir sees the level the pond step gives for this overflow.
    if (outlets && r.PondLevel(k) > m.WeirCrest(r.st, r.p)) r.PondLevel(k) = CoupledPondLevel(r, k, q);
    r.reach.pondLevel = r.PondLevel(k);
    t.q = TrackWaterSurface(r.sections, r.reach, r.points, r.tracking);
    // a march that finds no level along the weir (the overflow it would need drains the
    // channel, or the level leaves the section) says the trial discharge is too large
    t.marched = !r.tracking.failed && std::isfinite(t.q);
    t.subcritical = t.marched && !r.tracking.supercritical;
    return t;
}

// What the march of the trial at an end of the bracket found (an end no trial reached: nothing).
struct BracketEnd {
    bool marched = false;      // its levels
    bool subcritical = false;  // its levels, and no section turned supercritical
};

// The bracket of step k closed on the trial t at qd without the balance met (target: the discharge
// the trial's overflow leaves): the balance steps between this trial and the bracket's other end.
// Between two marches that found their levels the step is taken, with the overflow the closed
// discharge leaves: at any width where both stayed subcritical (the overflow changes its regime
// where a level passes the crest, or the weir drowns), else no wider than the march's own rounding
// (its level tolerance at every section). A step to a march without a level (the channel drained,
// or a level outside the section) or to an end of the bracket no trial reached, or a wider one
// beside a march that turned supercritical (the channel chokes), is no solution: refused.
bool TakeClosedBracket(Run& r, int k, double qi, double qd, double target, double tol, const Trial& t,
                       const BracketEnd& other)
{
    const bool rounding = std::fabs(qd - target) <= kRoundingStep * tol;
    if (!t.marched || !other.marched || !((t.subcritical && other.subcritical) || rounding)) {
        Refuse(r);
        return false;
    }
    r.Overflow(k) = qi - qd;
    r.Qd(k) = qd;
    r.m.ResStorage(k, kCase1) = t.v;
    return true;
}

// The overflow balance of step k: the downstream discharge bisected between 0 and kUpperFlow, from
// the step before's, until a trial's overflow leaves that discharge within the tolerance; the
// accepted trial's discharge, overflow and storage kept. False, the step refused, when no
// discharge balances it (see ChannelStep).
bool BalanceOverflow(Run& r, int k)
{
    Model& m = r.m;
    const int prev = k - 1;
    const double qi = r.Qi(k);
    double hi = kUpperFlow, lo = 0;
    double tol = m.OverflowTolFactor * qi;
    if (!(tol > 0)) tol = m.OverflowTolFactor;
    const double half = tol * 0.5;
    double qd = r.Qd(prev);
    BracketEnd below, above;
    r.tracking.pondHoldsWater = m.ResStorage(prev, kCase1) > 0;
    const bool outlets = m.LatOutletPresent(r.st, r.p) == kYesCode;
    for (;;) {
        const Trial t = TryDownstreamFlow(r, k, qi, qd, outlets);
        const double target = t.marched ? qi - t.q : -std::numeric_limits<double>::infinity();
        bool converged = t.marched && std::fabs(qd - target) <= tol;
        if (!converged && hi - lo - half <= 0) return TakeClosedBracket(r, k, qi, qd, target, tol, t, qd > target ? below : above);
        // too many updates: no discharge balances the step, and no trial of it stands for one
        if (!converged && ++m.OverflowIterCount > kMaxBracketUpdates) {
            Refuse(r);
            return false;
        }
        if (!converged && qd == target) converged = true;
        if (converged) {
            r.Qd(k) = qd;
            r.Overflow(k) = t.q;
            m.ResStorage(k, kCase1) = t.v;
            return true;
        }
        if (qd > target) {
            hi = qd;
            above = BracketEnd{t.marched, t.subcritical};
            const double mid = (qd + lo) * 0.5;
            qd = mid >= target ? mid : target;
        } else {
            lo = qd;
            below = BracketEnd{t.marched, t.subcritical};
            const double mid = (qd + hi) * 0.5;
            qd = mid >= target ? target : mid;
        }
    }
}

// The balanced step's row and channel levels. The row balances as printed: what leaves downstream
// is the inflow less the overflow (Qo = Qi - Σq), a back-flow from the pond counting negative, so
// that without channel inflow the discharge downstream is what flows back over the weir. The
// accepted trial's discharge differs from it by the balance's tolerance at most; no discharge is
// below 0.
void KeepBalancedStep(Run& r, int k)
{
    Model& m = r.m;
    const double qi = r.Qi(k);
    r.Overflow(k) = r.RoundF(r.Overflow(k));
    r.Qd(k) = qi - r.Overflow(k);
    if (r.Qd(k) < 0) {
        r.Qd(k) = 0;
        r.Overflow(k) = qi;
    }
    for (int j = 2; j <= r.n; ++j) r.ChanLevel(k, j) = r.points[static_cast<std::size_t>(j - 1)].level;
    // The weir's downstream end at the start section's place is one section with it: where the
    // march set it to its critical level (a start the entered table puts below the critical
    // depth), the start section stands there too, so that one place prints one level.
    if (r.n >= 2 && r.tracking.weirDownPoint == 2 && r.sections[1].dx == 0) r.ChanLevel(k, 1) = r.ChanLevel(k, 2);
    m.ChanDownLevelSeries(r.st, r.p, k) = r.ChanLevel(k, 1);
    if (m.GateTiltState == 1) m.GateTiltState = 2;
    // the supercritical sections of the accepted trial only
    r.supercriticalCount += r.tracking.supercriticalCount;
    r.froudeMax = std::max(r.froudeMax, r.tracking.froudeMax);
}

// The channel part of step k (k > 1): a dry step while the gate stands, else the overflow balance.
// Returns false, the step counted in NonConvergeCount, when the balance has no solution: a bracket
// that closes on a march without a level, on an end no trial reached, or on a step wider than the
// march's rounding beside a march that turned supercritical; or more than 200 updates.
bool ChannelStep(Run& r, int k)
{
    r.m.OverflowIterCount = 0;
    if (!WeirOverflows(r, k)) {
        GateStandingStep(r, k);
        return true;
    }
    if (!BalanceOverflow(r, k)) return false;
    KeepBalancedStep(r, k);
    return true;
}

// The maxima of every step from step 2 on.
void StepMaxima(Run& r, int k)
{
    Model& m = r.m;
    const int st = r.st, p = r.p;
    m.PeakInflow(st, p) = std::max(m.PeakInflow(st, p), r.Qi(k));
    m.CaseQoMax(st, p, kCase1) = std::max(m.CaseQoMax(st, p, kCase1), r.Qd(k));
    m.OverflowSumMax(st, p) = std::max(m.OverflowSumMax(st, p), r.Overflow(k));
    const float level = m.ChanDownLevelSeries(st, p, k);
    if (static_cast<float>(m.ChanDownLevelMax(st, p)) <= level) m.ChanDownLevelMax(st, p) = level;
}

void Progress(Run& r, int k)
{
    const int value = static_cast<int>(RoundHalfEven(static_cast<double>(k) / r.N * 100));
    r.progress.setValue(std::min(value, 100));
}

bool RainOver(const Run& r, int k)
{
    const Model& m = r.m;
    const bool recorded = m.HyetoShape(r.st, r.p) == kHyetoShapeRecorded;
    if (recorded && k < m.RainEndStep) return false;
    return recorded || static_cast<float>(m.RoutingResultStep * static_cast<float>(k)) > m.RainDurationMin;
}

// The pond without outlets (or empty) keeps only its maxima.
void PondMaxima(Run& r, int k)
{
    Model& m = r.m;
    m.CaseVMax(r.st, r.p, kCase1) = std::max(m.CaseVMax(r.st, r.p, kCase1), m.ResStorage(k, kCase1));
    if (m.HvInputMode(r.st, r.p) == kHvLevelArea && m.ResArea(k, r.w) > m.CaseFMax(r.st, r.p, kCase1))
        m.CaseFMax(r.st, r.p, kCase1) = m.ResArea(k, kCase1);
}

// The storage at level t in the refined table (rows around it; above the table the last two).
double StorageAt(const Run& r, float t, double previous)
{
    const int rows = static_cast<int>(r.pitchH.size());
    if (rows < 2) return previous;
    int i = rows;
    for (int j = 2; j <= rows; ++j)
        if (static_cast<float>(r.pitchH[static_cast<std::size_t>(j - 1)]) > t) {
            i = j;
            break;
        }
    const double h0 = r.pitchH[static_cast<std::size_t>(i - 2)], h1 = r.pitchH[static_cast<std::size_t>(i - 1)];
    if (h1 == h0) return previous;
    const double v0 = r.pitchV[static_cast<std::size_t>(i - 2)], v1 = r.pitchV[static_cast<std::size_t>(i - 1)];
    return Round5((v1 - v0) * (t - h0) / (h1 - h0) + v0, kMilli);
}

// The direct routing's pond stage of step k: the level searched digit by digit, the facilities at
// it, the storage by continuity. Returns the row of the last level look-up.
int DirectPondSearch(Run& r, int k)
{
    Model& m = r.m;
    const int st = r.st, p = r.p, w = r.w;
    const int nf = m.OutletFacilityCount(st, p);
    const double z1 = m.OutletRtLevel(st, p, 1, w);
    const bool bottomFirst = m.OutletRtShape(st, p, 1, w) == kOutletBottom;
    double B = Int(z1);
    int row = 0;
    const int rows = static_cast<int>(r.pitchH.size());
    for (int d = 0; d < kDirectDigits; ++d) {
        const double D = std::pow(10.0, -d);
        const int trials = d == 0 ? kFirstDigitTrials : kDigitTrials;
        double T = B;
        for (int s = 0; s < trials; ++s) {
            T += D;
            const float t = static_cast<float>(T);
            r.PondLevel(k) = t;
            B = T;
            for (int col = 1; col <= nf + 5; ++col) m.RoutingResultTable(col, k, w) = 0;
            LateralPondOutflow(m, k, w);
            const double q1 = m.RoutingResultTable(nf + 2, k - 1, w), q2 = m.RoutingResultTable(nf + 2, k, w);
            double v;
            if (Round5001(m.ResStorage(k - 1, w), kMilli) == 0) {
                v = (r.Overflow(k) - q2) * m.DeltaT * kHalfMinuteSeconds;
            } else {
                v = (r.Overflow(k - 1) + r.Overflow(k) - q1 - q2) * m.DeltaT * kHalfMinuteSeconds + m.ResStorage(k - 1, w);
            }
            if (v < 0) v = 0;
            m.ResStorage(k, w) = v;
            if (bottomFirst && Round5001(v, kMilli) == 0 && t > static_cast<float>(z1)) {
                v = std::min(0.0, StorageAt(r, t, m.ResStorage(k - 1, w)));
                m.ResStorage(k, w) = v;
            }
            // level from storage
            row = rows;
            for (int j = 2; j <= rows; ++j)
                if (v < r.pitchV[static_cast<std::size_t>(j - 1)]) {
                    row = j;
                    break;
                }
            double level = r.PondLevel(k - 1);
            if (row >= 2) {
                const double v0 = r.pitchV[static_cast<std::size_t>(row - 2)], v1 = r.pitchV[static_cast<std::size_t>(row - 1)];
                const double h0 = r.pitchH[static_cast<std::size_t>(row - 2)], h1 = r.pitchH[static_cast<std::size_t>(row - 1)];
                if (v1 != v0) level = (h1 - h0) * (v - v0) / (v1 - v0) + h0;
            }
            r.PondLevel(k) = static_cast<float>(Round5(level, kMicro));
            if (!(r.PondLevel(k) >= t)) {
                B = T - D;
                break;
            }
        }
    }
    r.PondLevel(k) = static_cast<float>(Round5001(r.PondLevel(k), kMicro));
    return row;
}

// The direct routing's pond at step k stands full at its HWL: its search reached the HWL, or the
// spillway at the HWL let water out.
bool FullAtHwl(Run& r, int k)
{
    Model& m = r.m;
    const int nf = m.OutletFacilityCount(r.st, r.p);
    const double hwl = m.PondHWL(r.st, r.p);
    return !(static_cast<float>(hwl) > r.PondLevel(k) &&
             (hwl != m.OutletEntryLevel(r.st, r.p, nf + 1) || m.RoutingResultTable(nf + 1, k, r.w) <= 0));
}

// Steps 7.1-7.5 of the direct routing after its search.
void DirectPondResults(Run& r, int k, int row)
{
    Model& m = r.m;
    const int st = r.st, p = r.p, w = r.w;
    const int nf = m.OutletFacilityCount(st, p);
    const double hwl = m.PondHWL(st, p);
    if (FullAtHwl(r, k)) {
        r.PondLevel(k) = static_cast<float>(hwl + kHwlLift);
        m.ResStorage(k, w) = m.HvPitchV(st, p, std::max<int>(1, m.HvEnteredTopRow(st, p)));
    }
    m.CaseVMax(st, p, w) = std::max(m.CaseVMax(st, p, w), m.ResStorage(k, w));
    const double out = m.RoutingResultTable(nf + 5, k, w);
    m.LatOutletQMax(st, p, w) = std::max(m.LatOutletQMax(st, p, w), out);
    m.DownRiverFlowMax(st, p, w) = std::max(m.DownRiverFlowMax(st, p, w), out + r.Qd(k));
    const int16_t mix = m.OutletMix(st, p);
    if (mix == kMixAllInfiltrate || mix == kMixSomeInfiltrate) {
        m.CaseQohorMax(st, p, w) = std::max(m.CaseQohorMax(st, p, w), out);
        m.CaseQsMax(st, p, w) = std::max(m.CaseQsMax(st, p, w), m.RoutingResultTable(nf + 4, k, w));
    }
    if (m.HvInputMode(st, p) == kHvLevelArea && row >= 2) {
        const double h0 = r.pitchH[static_cast<std::size_t>(row - 2)], h1 = r.pitchH[static_cast<std::size_t>(row - 1)];
        const double a0 = r.pitchA[static_cast<std::size_t>(row - 2)], a1 = r.pitchA[static_cast<std::size_t>(row - 1)];
        double a = h1 != h0 ? (a1 - a0) * (r.PondLevel(k) - h0) / (h1 - h0) + a0 : m.ResArea(k - 1, w);
        if (a < 0) a = 0;
        m.ResArea(k, w) = a;
        m.CaseFMax(st, p, w) = std::max(m.CaseFMax(st, p, w), a);
    }
}

// The pond level of step k for a trial overflow q, the step's outflow through the outlets taken
// out of the pond (the channel's start level of the trial as the outlets' tail water): the level
// the pond step of the routing gives for that overflow, a full pond of the direct routing at its
// HWL. The step's overflow and storage are kept; its outlet row is left to the pond step that
// follows the balance.
float CoupledPondLevel(Run& r, int k, double q)
{
    Model& m = r.m;
    const int st = r.st, p = r.p, w = r.w;
    const double storage = m.ResStorage(k, w), overflow = r.Overflow(k);
    r.Overflow(k) = q;
    m.ChanDownLevelSeries(st, p, k) = r.ChanLevel(k, 1);
    float level = 0;
    if (r.direct) {
        DirectPondSearch(r, k);
        level = FullAtHwl(r, k) ? static_cast<float>(m.PondHWL(st, p) + kHwlLift) : r.PondLevel(k);
    } else {
        level = LateralTablePondLevel(m, k);
    }
    m.ResStorage(k, w) = storage;
    r.Overflow(k) = overflow;
    return level;
}

// Nothing of the channel and the pond changes any more at step k (the direct routing's test).
bool AllSettled(Run& r, int k, bool storageMustHold)
{
    Model& m = r.m;
    const int st = r.st, p = r.p;
    if (r.Qi(k) != 0 || k <= r.peakStep) return false;
    if (r.Qd(k) != 0) return false;
    if (m.ChanDownLevelSeries(st, p, k) != m.ChanDownLevelSeries(st, p, k - 1)) return false;
    if (r.Overflow(k) != 0) return false;
    if (r.PondLevel(k) != r.PondLevel(k - 1)) return false;
    if (storageMustHold && m.ResStorage(k, kCase1) <= 0) return false;
    return m.ResStorage(k, kCase1) == m.ResStorage(k - 1, kCase1);
}

// The pond of step k holds more than the top row of its level table: above that row its level
// is not known (the look-up would hold it at the top row however much it held), and the water
// would stand above the pond's walls. Recorded in PondAboveTableStep.
bool AboveTable(Run& r, int k)
{
    if (r.pitchV.empty() || !(r.m.ResStorage(k, kCase1) > r.pitchV.back() + kVolumeSlack)) return false;
    r.m.PondAboveTableStep = k;
    return true;
}

// Step k lets nothing out of the pond (see TimeLoop).
void ClearPondOutflow(Run& r, int k)
{
    Model& m = r.m;
    const int st = r.st, p = r.p, w = r.w;
    for (int col = 1; col <= m.OutletFacilityCount(st, p) + 5 && col <= m.RoutingResultTable.ubound(1); ++col)
        m.RoutingResultTable(col, k, w) = 0;
    if (k <= m.ResInflow.ubound(1)) m.ResInflow(k, w) = 0;
    if (w == kCase1 && k <= m.PondSummarySeries.ubound(4))
        for (int j = 1; j <= m.PondSummarySeries.ubound(3); ++j) m.PondSummarySeries(st, p, j, k) = 0;
}

// The time loop; returns the last step computed, K.
int TimeLoop(Run& r)
{
    Model& m = r.m;
    const int st = r.st, p = r.p, w = r.w;
    const bool outlets = m.LatOutletPresent(st, p) == kYesCode;
    for (int k = 1; k <= r.N; ++k) {
        if (k == 1) {
            InitialProfile(r);
            continue;
        }
        if (!ChannelStep(r, k)) return k - 1;  // the run ends on the last step that was solved
        const bool pondStage = outlets && m.ResStorage(k, w) > 0;
        // A step without its pond stage lets nothing out of the pond: its outlets' row, the
        // table routing's outflow of the step (which the next step's storage reads) and the
        // pond's summary hold what the overflow balance's trials left there (a trial above the
        // crest evaluates the pond's outlets at its own level), which the step's storage never
        // lost.
        if (outlets && !pondStage) ClearPondOutflow(r, k);
        // (a pond with outlets is checked once they have acted)
        if (!pondStage && AboveTable(r, k)) return k - 1;
        StepMaxima(r, k);
        if (!r.direct) {
            if (!pondStage) {
                PondMaxima(r, k);
            } else {
                LateralTablePondStep(m, k);
                if (AboveTable(r, k)) return k - 1;
                Progress(r, k);
                if (RainOver(r, k) && r.Overflow(k) == 0 && Round5(r.PondLevel(k), kMilli) <= r.emptyLevel) {
                    m.WorkText = kEndMark;
                    return k - 1;
                }
            }
            if (static_cast<float>(m.CaseHMax(st, p, kCase1)) <= r.PondLevel(k)) m.CaseHMax(st, p, kCase1) = r.PondLevel(k);
            if (m.ResStorage(k - 1, kCase1) == 0 && r.RoundF(r.Qi(k)) == r.RoundF(r.Qd(k))) m.ResStorage(k, kCase1) = 0;
            continue;
        }
        if (pondStage) {
            const int row = DirectPondSearch(r, k);
            DirectPondResults(r, k, row);
            if (AboveTable(r, k)) return k - 1;
            if (RainOver(r, k)) {
                const double L = Round5(r.PondLevel(k), kMicro);
                if (AllSettled(r, k, false) || (r.Overflow(k) == 0 && L <= r.emptyLevel)) {
                    m.WorkText = kEndMark;
                    return k;
                }
            }
        } else {
            PondMaxima(r, k);
        }
        Progress(r, k);
        if (!(static_cast<float>(m.CaseHMax(st, p, kCase1)) > r.PondLevel(k))) m.CaseHMax(st, p, kCase1) = r.PondLevel(k);
        if (m.ResStorage(k - 1, kCase1) == 0 && r.RoundF(r.Qi(k)) == r.RoundF(r.Qd(k))) m.ResStorage(k, kCase1) = 0;
        if (r.PondLevel(k) >= m.WeirCrest(st, p))
            m.LatCrestOverMark = kCrestOverPrefix + "(堰敷高=" + VbFormat(m.WeirCrest(st, p), "###0.000") + "m)";
        if (!outlets && AllSettled(r, k, true)) {
            m.WorkText = kEndMark;
            return k;
        }
    }
    return r.N;
}

// The largest level of every section over steps 1..K, with the first time it was reached.
void SectionMaxima(Run& r, int K)
{
    Model& m = r.m;
    for (int j = 1; j <= r.n; ++j) {
        float top = 0, when = 0;
        for (int i = 1; i <= K; ++i) {
            m.RowTimeMin = m.DeltaT * static_cast<float>(i - 1);
            if (r.ChanLevel(i, j) > top) {
                top = r.ChanLevel(i, j);
                when = m.RowTimeMin;
            }
        }
        m.PointLevelMax(r.st, r.p, j) = top;
        m.PointLevelMaxTime(r.st, r.p, j) = when;
    }
}

void ClearAfter(Run& r, int K)
{
    Model& m = r.m;
    for (int i = K + 1; i <= r.N; ++i) {
        r.PondLevel(i) = 0;
        if (i <= m.ResArea.ubound(1)) m.ResArea(i, r.w) = 0;
        if (i <= m.ResStorage.ubound(1)) m.ResStorage(i, r.w) = 0;
    }
}

// After the table routing's loop (steps 1-9).
void TableAfterLoop(Run& r, int K)
{
    Model& m = r.m;
    const int st = r.st, p = r.p, w = r.w;
    const bool ended = m.WorkText == kEndMark;
    m.RoutedStepCount = K;
    m.CaseStepCount(st, p, w) = K;
    float F = 0, R = 0;
    bool cutoff = false;
    if (static_cast<float>(m.RoutingResultStep * static_cast<float>(K - 1)) == m.RainDurationMin || K < 2) {
        F = 1;
        R = 0;
    } else {
        F = r.PondLevel(K - 1) - r.PondLevel(K);
        R = static_cast<float>(m.SedimentLevel(st, p) - r.PondLevel(K));
        if (!(K != r.N && F != 0 && m.OutletLevelsEqual(st, p) != 1)) {
            m.SectionCutoffMark(st, p, w) = "*";
            m.CaseEndTime(st, p, w) = static_cast<float>(Int(m.RoutingResultStep * K + 0.5));
            cutoff = true;
        }
    }
    if (!cutoff) {
        if (ended) {
            m.CaseEndTime(st, p, w) = static_cast<float>(Int(m.RoutingResultStep * (K - 1) + 0.5));
        } else if (F != 0) {
            m.CaseEndTime(st, p, w) = static_cast<float>(Int(m.RoutingResultStep * (K - 1) + 0.5) - m.RoutingResultStep * R / F);
        }
    }
    ClearAfter(r, K);
    if (F == 0 || m.OutletLevelsEqual(st, p) == 1) m.SectionCutoffMark(st, p, w).clear();
    const float D = m.HyetoShape(st, p) == kHyetoShapeRecorded ? m.JisekiDurationMin : m.RainDurationMin;
    const int16_t type = m.PondType(st, p);
    m.CaseEmptyTime(st, p, w) = type == 7 || type == 8 ? (m.CaseEndTime(st, p, w) - D) / units::kMinutesPerHourF : m.CaseEndTime(st, p, w);
    if (m.NoOrificeCase == 1 && m.LatOutletPresent(st, p) == kYesCode) LateralNoOrificeReassign(m);
    SectionMaxima(r, K);
    if (m.LatOutletPresent(st, p) != kYesCode) {
        int peak = 1;
        for (int i = 1; i <= K; ++i)
            if (m.ResStorage(i, kCase1) >= m.ResStorage(peak, kCase1)) peak = i;
        // Once the pond stood above the crest, it stands at the crest from its peak on: what lies
        // above the crest flows back over the weir, and a back-flow cannot take the pond below the
        // crest (a step whose back-flow stops within it would, by its flows at the step's two ends,
        // take out more than the pond held above the crest); a pond without outlets has no other way out.
        if (m.ResStorage(peak, kCase1) > r.setup.crestVolume)
            for (int i = peak + 1; i <= K; ++i) {
                r.PondLevel(i) = m.WeirCrest(st, p);
                m.ResArea(i, kCase1) = r.setup.crestArea;
                m.ResStorage(i, kCase1) = r.setup.crestVolume;
            }
    }
}

// After the direct routing's loop (step 9).
void DirectAfterLoop(Run& r, int K)
{
    Model& m = r.m;
    const int st = r.st, p = r.p, w = r.w;
    m.RoutedStepCount = K;
    m.CaseStepCount(st, p, w) = K;
    m.CaseEndTime(st, p, w) = static_cast<float>(Int(m.RoutingResultStep * (K - 1) + 0.5));
    ClearAfter(r, K);
    m.SectionCutoffMark(st, p, w).clear();
    m.CaseEmptyTime(st, p, w) = m.CaseEndTime(st, p, w);
    SectionMaxima(r, K);
}

void Route(Model& m, ProgressSink& progress, Prompt& prompt, bool direct)
{
    const int st = m.CurStage, p = m.CurPond;
    if (direct) m.LatCrestOverMark.clear();
    m.PondAboveTableStep = 0;
    m.WorkText.clear();
    ReachRun setup;
    if (!LateralReachSetup(m, direct, setup)) {
        prompt.refuse(kLateralReachNotDivided);
        m.ReadStatus = kReadStatusOtherKind;
        return;
    }
    const bool variant = m.PondType(st, p) == kPondTypeLateralVariant;
    if (variant && direct) m.LatArrivalSteps(st, p) = 1;
    const int weirs = std::min<int>(std::max<int>(1, m.LatWeirCount(st, p)), m.CalcSectionCount.ubound(3));
    for (int w = 1; w <= weirs; ++w) {
        m.CurLatWeir = static_cast<int16_t>(w);
        const int outletsSteps = m.LatOutletPresent(st, p) == kYesCode ? m.PondStepCount(st, p) : m.LatStepCount(st, p);
        const int N = direct && variant ? 1 : std::max(1, std::min<int>(outletsSteps, m.PondStepCount(st, p)));
        const int sections = std::max(1, Round(m.CalcSectionCount(st, p, w)));
        if (!SizeSeries(m, std::max<int>(N, m.PondStepCount(st, p)), sections, prompt)) return;
        Run r(m, progress, direct, setup, w);
        r.N = N;
        if (variant && direct) {
            r.Qi(1) = m.AllowableQc(st, p);
        } else {
            ChannelInflow(r);
        }
        BasinBookkeeping(r);
        InitialState(r);
        if (variant && direct) r.Qd(1) = r.Qi(1) - m.AreaTotal(st, p);
        if (direct) {
            double top = 0;
            for (int j = 1; j <= N; ++j)
                if (top < r.Qi(j)) {
                    top = RoundHalfEven(r.Qi(j));
                    r.peakStep = j;
                }
        }
        const int K = TimeLoop(r);
        if (variant && direct) m.ChanDownLevelSeries(st, p, 1) = m.PointBedLevel(st, p, w, 1) + r.ChanLevel(1, 1);
        m.SupercriticalCount = static_cast<int32_t>(std::min<long>(r.supercriticalCount, INT32_MAX));
        m.FroudeMax = r.froudeMax;
        if (direct) {
            DirectAfterLoop(r, K);
        } else {
            TableAfterLoop(r, K);
        }
    }
    m.OverflowStatus(st, p) = Text8(m.OverflowSumMax(st, p) != 0 ? kOverflowSeen : kNoOverflow);
}

}  // namespace

void LateralRoutingTable(Model& m, ProgressSink& progress, Prompt& prompt) { Route(m, progress, prompt, false); }

void LateralRoutingDetailed(Model& m, ProgressSink& progress, Prompt& prompt) { Route(m, progress, prompt, true); }

}  // namespace kelvo
