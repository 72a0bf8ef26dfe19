// Direct routing of a two-tank pond (DirectRouting2), the discharges of one tank at a trial level
// (TwoTankStep) and the discharge over the overflow weir (TwoTankSub).
#include "core/routing/twotankrouting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/model/emptylevel.h"
#include "core/routing/miecoef.h"
#include "core/routing/outflowcut.h"
#include "core/routing/outletdischarge.h"
#include "core/routing/pondempty.h"
#include "core/routing/routingfacility.h"
#include "core/routing/stepdischarge.h"
#include "core/routing/twotankprep.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr double kLevelRoundFactor = 1000000.0;  // levels of the direct routing kept to 0.000001 m
constexpr double kVolumeRoundFactor = 1000.0;    // storages kept to 0.001 m3
constexpr double kBaseBelowZero = 0.5001;        // m: the search start of a level below 0 lies a metre lower
constexpr int kSearchDigits = 7;                 // decades searched: 1 m, 0.1 m, .. 0.000001 m
constexpr std::array<double, kSearchDigits> kDecade = {1.0, 0.1, 0.01, 0.001, 0.0001, 0.00001, 0.000001};  // m
constexpr int kMetreTrials = 100;                // trials of the 1 m digit
constexpr int kDigitTrials = 10;                 // trials of each finer digit
constexpr double kHeldAboveTop = 0.0000001;      // m: a full tank is recorded this much above its top
constexpr double kHalfStepSeconds = units::kSecondsPerMinute / 2; // dt (min) x 30 = the step in s times the 1/2 of a mean of two flows
constexpr double kRootExponent = 0.5;            // the weir's square roots are taken as the power 0.5
constexpr double kWeirExponent = 1.5;            // g^1.5 of the free gate weir
constexpr double kPiOpening = 3.14159;           // pi of a circular gate's area
constexpr double kFreeGateWeirCoef = 1.75;       // free gate weir 1.75 BL g^1.5 (m^0.5/s)
constexpr int kProgressPerCutoff = 3;            // progress is full after PondStepCount / (CalcCutoffCode x 3) steps
// OutletMix
// NoOrificeCase
// RoutingEndState
constexpr char kEndedMark = 'E';                 // WorkText once the run has stopped early
constexpr int kFirstTank = kInflowTankIndex, kLastTank = kRegulatingPondIndex;
constexpr int kMaxFacilities = kOutletSlots - 1;     // facilities of a tank; slot n+1 the spillway

// Columns 1..n+5 of one tank at one step, worked on in place in RoutingResultTable: its first index
// varies fastest, so the columns of one step lie side by side. col[k] is column k.
class StepColumns {
public:
    explicit StepColumns(double* first) : first_(first) {}
    double& operator[](std::size_t k) const { return first_[k - 1]; }

private:
    double* first_;  // column 1
};

// Columns 1..n+5 of tank t at step i, bounds checked once at column n+5.
StepColumns ColumnsOf(Model& m, int n, int32_t i, int16_t t)
{
    return StepColumns(&m.RoutingResultTable(n + 5, i, t) - (n + 4));
}

// Weir coefficient sets of WeirCoefCase 1..4.
struct WeirCoefSet {
    float c1, c2, c3, c4, c5, freeLimit, submergedLimit;
};
// Case 2 takes c4 = 0.2: the incomplete-overflow factor c5 - c4 (h2/h1) is then 1 at the free
// limit (1.09 - 0.2 x 0.45 = 1.000), as in cases 1 and 3, and meets the submerged formula at the
// submerged limit; the 0.02 of an older listing left a step of 8 % at both limits.
constexpr float kTwoThirds = static_cast<float>(2.0 / 3.0);  // 2 / 3, stored as a single
constexpr std::array<WeirCoefSet, 4> kWeirCoefSets = {{
    {2.6f, 0.31f, 0.23f, 0.03f, 1.018f, 0.6f, 0.7f},
    {2.6f, 0.29f, 0.32f, 0.2f, 1.09f, 0.45f, 0.8f},
    {2.6f, 0.28f, 0.37f, 0.124f, 1.032f, 0.25f, 0.8f},
    {2.6f, 0.35f, 0.0f, 0.0f, 0.0f, kTwoThirds, kTwoThirds},
}};

bool IsOrificeKind(int16_t kind)
{
    return kind == kOutletRaisedOrifice || kind == kOutletRectOrifice || kind == kOutletCircOrifice;
}

bool MixHasInfiltration(int16_t mix) { return mix == kMixAllInfiltrate || mix == kMixSomeInfiltrate || mix == kMixInfilPump; }

// A level-area-volume table read once: rows 1..rows (element 0 unused; at least one row, cleared
// when the model has none).
struct LevelTable {
    std::vector<double> h, a, v;
    int rows = 0;
    bool volumesRise = true;  // no volume below the one before: the volume search may bisect

    int top() const { return std::max(rows, 1); }
};

// Limits of a slot above slot 1 (m), each rounded as Int(F x + 0.5001) / F. wl2/ol2 (the
// after-rain limits) are set only under OrificeRaiseRule 1, circleTop/circleOl only for a circular
// orifice: the step reads them only there.
using Limits = OpeningLimits;

// One slot of a tank as the step reads it: its columns (level Ls: sill, pump start, weir crest or
// spillway level) and what the frame derives from them.
struct TankSlot : RoutingFacility {
    float c1s = 0;     // C1 taken as a single
    Limits lim;        // its limits, which depend on the frame only
    FacilityView view; // the slot as the tank's discharge routine reads it
};

// A tank as the step, the search and the bookkeeping read it.
struct TankFrame {
    int st = 1, p = 1, c = 1;
    int16_t t = kInflowTankIndex;
    int n = 0;                  // facilities of the tank
    double L1 = 0;              // level of slot 1 (m): datum of the outlet evaluation point
    float top = 0;              // T: level of slot n+1 (inflow tank) or PondHWL, as a single
    double topLevel = 0;        // Tt: top of the tank's table (inflow tank) or PondHWL (m)
    double spillLevel = 0;      // Ts: spillway level, TankCalcSill(n+1) or OutletEntryLevel(n+1) (m)
    double topStorage = 0;      // storage at the top (m3)
    double topArea = 0;         // area at the top (m2)
    double joinedTopStorage = 0;  // inflow tank while joined: the combined table's last storage (m3)
    double L2 = 0;              // level of facility 2 (m)
    int16_t kind1 = 0;          // kind of slot 1
    bool levelsEqual = false;   // slot 1 at the level of slot n+1
    double lowestOutletVolume = 0;  // TwoTankLowestOutletVolume of the tank (m3)
    double F = 0, rf4 = 0, dt = 0;  // FlowRoundFactor, RoundFactor4, DeltaT (min)
    bool raise = false;         // OrificeRaiseRule 1
    bool mie = false;           // MieFlowFormula 1
    bool circle = false;        // CircularOrificeCalc 2
    bool viewed = false;        // the slots' facility views were read (the tank's HWL slot lies in its table)
    std::vector<TankSlot> slots;  // 1..n+1
    LevelTable table;
};

LevelTable ReadTankTable(const Model& m, int st, int p, int16_t t)
{
    LevelTable tb;
    tb.rows = t == kInflowTankIndex ? m.TankHvCount(st, p, 1) : m.LevelTableRowCount(st, p);
    const int size = tb.top() + 1;
    tb.h.assign(static_cast<std::size_t>(size), 0.0);
    tb.a.assign(static_cast<std::size_t>(size), 0.0);
    tb.v.assign(static_cast<std::size_t>(size), 0.0);
    for (int r = 1; r <= tb.rows; ++r) {
        const std::size_t k = static_cast<std::size_t>(r);
        if (t == kInflowTankIndex) {
            tb.h[k] = m.TankHvH(st, p, r, 1);
            tb.a[k] = m.TankHvA(st, p, r, 1);
            tb.v[k] = m.TankHvV(st, p, r, 1);
        } else {
            tb.h[k] = m.HvPitchH(st, p, r);
            tb.a[k] = m.HvPitchA(st, p, r);
            tb.v[k] = m.HvPitchV(st, p, r);
        }
    }
    for (int r = 3; r <= tb.rows; ++r) {
        if (tb.v[static_cast<std::size_t>(r)] < tb.v[static_cast<std::size_t>(r - 1)]) tb.volumesRise = false;
    }
    return tb;
}

// The combined table of both tanks (TwoTankPrep's result).
LevelTable ReadCombinedTable(const Model& m, int st, int p)
{
    LevelTable tb;
    tb.rows = m.TankHvUsedCount(st, p, 1);
    const int size = tb.top() + 1;
    tb.h.assign(static_cast<std::size_t>(size), 0.0);
    tb.v.assign(static_cast<std::size_t>(size), 0.0);
    for (int r = 1; r <= tb.rows; ++r) {
        tb.h[static_cast<std::size_t>(r)] = m.TankHvUsedH(st, p, r, 1);
        tb.v[static_cast<std::size_t>(r)] = m.TankHvUsedV(st, p, r, 1);
    }
    for (int r = 3; r <= tb.rows; ++r) {
        if (tb.v[static_cast<std::size_t>(r)] < tb.v[static_cast<std::size_t>(r - 1)]) tb.volumesRise = false;
    }
    return tb;
}

// First row r >= 2 with x < y(r), 0 when none. `rising` lets it bisect.
int FirstRowAbove(const std::vector<double>& y, int rows, double x, bool rising)
{
    if (rows < 2) return 0;
    if (rising) {
        const auto first = y.begin() + 2;
        const auto last = y.begin() + rows + 1;
        const auto it = std::upper_bound(first, last, x);
        return it == last ? 0 : static_cast<int>(it - y.begin());
    }
    for (int r = 2; r <= rows; ++r) {
        if (x < y[static_cast<std::size_t>(r)]) return r;
    }
    return 0;
}

// Storage (m3) of the table at level x: linear between the rows that bracket it, rounded as
// Int(V x 1000 + 0.5) / 1000; `beyond` (not rounded) above the last row; `flat` on a segment of
// equal levels.
double StorageAtLevel(const LevelTable& tb, double x, double beyond, double flat)
{
    // levels rise in every table, so the first level above x is found by bisection
    const int r = FirstRowAbove(tb.h, tb.rows, x, true);
    if (r == 0) return beyond;
    const std::size_t k = static_cast<std::size_t>(r);
    double v = flat;
    if (tb.h[k] != tb.h[k - 1]) {
        // V = V(r-1) + (V(r) - V(r-1)) (X - H(r-1)) / (H(r) - H(r-1))
        v = tb.v[k - 1] + (tb.v[k] - tb.v[k - 1]) * (x - tb.h[k - 1]) / (tb.h[k] - tb.h[k - 1]);
    }
    return Round5(v, kVolumeRoundFactor);
}

// Level (m) of the table at storage v: linear between the rows that bracket it, rounded as
// Int(H x 1000000 + 0.5) / 1000000; `flat` on a segment of equal volumes. Returns false (level
// untouched) beyond the last row.
bool LevelAtStorage(const LevelTable& tb, double v, double flat, double& level)
{
    const int r = FirstRowAbove(tb.v, tb.rows, v, tb.volumesRise);
    if (r == 0) return false;
    const std::size_t k = static_cast<std::size_t>(r);
    double h = flat;
    if (tb.v[k] != tb.v[k - 1]) {
        // H = H(r-1) + (H(r) - H(r-1)) (V - V(r-1)) / (V(r) - V(r-1))
        h = tb.h[k - 1] + (tb.h[k] - tb.h[k - 1]) * (v - tb.v[k - 1]) / (tb.v[k] - tb.v[k - 1]);
    }
    level = Round5(h, kLevelRoundFactor);
    return true;
}

// The storage up to the level of facility 2 of a tank whose facility 1 is a pond bottom without
// outlet and whose facility 2 is not; 0 otherwise. Each tank takes it from its own table for each
// run, as the single-tank routing does for its pond (the shared LowestOutletVolume holds what the
// last single-tank run left and belongs to neither tank).
double LowestOutletVolumeOf(const LevelTable& tb, const std::vector<TankSlot>& slots, int n)
{
    if (n < 2 || slots[1].kind != kOutletBottom || slots[2].kind == kOutletBottom) return 0.0;
    return StorageAtLevel(tb, slots[2].level, Round5(tb.v[static_cast<std::size_t>(tb.top())], kVolumeRoundFactor), 0.0);
}

// The limits of slot d in frame f (a circle's for a circular orifice, the after-rain ones under
// OrificeRaiseRule 1).
Limits SlotLimits(const TankFrame& f, const TankSlot& d)
{
    return ComputeOpeningLimits(d.level, f.L1, d.bl, d.dl, d.m2, f.F, f.raise, d.kind == kOutletCircOrifice);
}

TankFrame ReadTankFrame(const Model& m, int16_t t)
{
    TankFrame f;
    f.st = m.CurStage;
    f.p = m.CurPond;
    f.c = m.CurSectionCase;
    f.t = t;
    const int st = f.st, p = f.p, c = f.c;
    const bool tank = t == kInflowTankIndex;
    const int count = tank ? m.TankOutletCount(st, p, 1) : m.OutletFacilityCount(st, p);
    f.n = std::clamp(count, 0, kMaxFacilities);
    f.slots.assign(static_cast<std::size_t>(f.n) + 2, TankSlot{});
    for (int s = 1; s <= f.n + 1; ++s) {
        TankSlot& d = f.slots[static_cast<std::size_t>(s)];
        static_cast<RoutingFacility&>(d) = tank ? ReadTankFacility(m, st, p, s) : ReadRoutingFacility(m, st, p, s, c);
        d.c1s = static_cast<float>(d.c1);
    }
    f.table = ReadTankTable(m, st, p, t);
    const std::size_t top = static_cast<std::size_t>(f.table.top());
    f.L1 = f.slots[1].level;
    f.kind1 = f.slots[1].kind;
    f.L2 = f.n + 1 >= 2 ? f.slots[2].level : 0.0;
    f.spillLevel = tank ? f.slots[static_cast<std::size_t>(f.n) + 1].level : m.OutletEntryLevel(st, p, f.n + 1);
    if (tank) {
        f.top = static_cast<float>(f.slots[static_cast<std::size_t>(f.n) + 1].level);
        f.topLevel = f.table.h[top];
        f.topStorage = f.table.v[top];
        f.topArea = f.table.a[top];
        const int joinedTop = std::max<int>(m.TankHvUsedCount(st, p, 1), 1);
        f.joinedTopStorage = m.TankHvUsedV(st, p, joinedTop, 1);
    } else {
        f.top = static_cast<float>(m.PondHWL(st, p));
        f.topLevel = m.PondHWL(st, p);
        // The regulating pond is held at row HvEnteredTopRow; where no refined row has the top
        // level of the used table (HvEnteredTopRow 0) it is held at the table's HWL row, never at
        // row 0.
        const int held = HeldTopRow(m);
        f.topStorage = m.HvPitchV(st, p, held);
        f.topArea = m.HvPitchA(st, p, held);
        f.joinedTopStorage = f.topStorage;
    }
    // The flag OutletLevelsEqual belongs to the last level-discharge table built, which the direct
    // routing never builds: each tank derives it from its own slots.
    f.levelsEqual = f.L1 == f.slots[static_cast<std::size_t>(f.n) + 1].level;
    f.lowestOutletVolume = LowestOutletVolumeOf(f.table, f.slots, f.n);
    f.F = m.FlowRoundFactor;
    f.rf4 = m.RoundFactor4;
    f.dt = m.DeltaT;
    f.raise = m.OrificeRaiseRule == kOrificeRaiseOn;
    f.mie = m.MieFlowFormula == kMieFormulaOn;
    f.circle = m.CircularOrificeCalc == kCircularAsCircle;
    // The inflow tank's discharge routine reads its HWL at slot TankOutletCount + 1; where that slot
    // lies outside the table the slots are evaluated through the routine itself, which refuses it
    // as it always did.
    const int hwlSlot = tank ? m.TankOutletCount(st, p, 1) + 1 : 1;
    f.viewed = !tank || (hwlSlot >= 1 && hwlSlot <= m.TankCalcSill.ubound(3));
    for (int s = 1; s <= f.n + 1; ++s) {
        TankSlot& d = f.slots[static_cast<std::size_t>(s)];
        d.lim = SlotLimits(f, d);
        if (!f.viewed) continue;
        d.view = tank ? TankFacility(m, st, p, d, f.L1, d.kind) : PondFacility(m, st, p, d, f.L1, d.kind);
    }
    return f;
}

// Inflow Qin of the tank at step k (m3/s): the pond's inflow and the flap-gate return flow for the
// inflow tank, the weir discharge for the regulating pond.
double TankInflow(const Model& m, const TankFrame& f, int32_t k)
{
    if (f.t == kInflowTankIndex) return m.PondInflowSeries(f.st, f.p, k) + m.TankReturnSeries(f.st, f.p, k);
    return m.TankOverflowSeries(f.st, f.p, k);
}

// --- TwoTankStep ---------------------------------------------------------------------------------

// The work values of slot d in the model, as the discharge routines and the callers read them.
void SetLimits(Model& m, const TankFrame& f, const TankSlot& d)
{
    const Limits& L = d.lim;
    m.RtSillOffset = L.off;
    m.RtOpeningTop = L.top;
    m.RtWeirLimit = L.wl;
    m.RtOrificeLimit = L.ol;
    if (f.raise) {
        m.RtWeirLimit2 = L.wl2;
        m.RtOrificeLimit2 = L.ol2;
    }
    if (d.kind == kOutletCircOrifice) {
        m.RtCircleTop = L.circleTop;
        m.RtCircleOrificeLimit = L.circleOl;
    }
}

OutletSide SideOf(const TankFrame& f) { return f.t == kInflowTankIndex ? OutletSide::InflowTank : OutletSide::Pond; }

// FacilityQ of slot d in `regime` at `level` above slot 1, by the tank's discharge routine (from
// the slot's view when the frame read it).
double Evaluate(Model& m, const TankFrame& f, const TankSlot& d, int16_t regime, double level)
{
    if (f.viewed) return EvaluateFacility(m, d.view, regime, level);
    m.RtFlowRegime = regime;
    m.RtLevel = level;
    int16_t k = d.kind;
    if (f.t == kInflowTankIndex) {
        OutletDischarge2(m, k);
    } else {
        OutletDischarge(m, k);
    }
    return static_cast<double>(m.FacilityQ);
}

// The weir-orifice rule of slot d on the tank's side.
double OrificeRule(Model& m, const TankFrame& f, const TankSlot& d, double head, double weirLimit, double orificeLimit)
{
    if (f.viewed) return OrificeRuleDischarge(m, d.view, head, weirLimit, orificeLimit);
    int16_t kind = d.kind;
    return OrificeRuleDischarge(m, kind, head, weirLimit, orificeLimit, SideOf(f));
}

bool MieApplies(const TankFrame& f, const TankSlot& d) { return f.mie && d.c1s >= static_cast<float>(kMieCoefCode); }

// Mie rule: weir flow while the level is not above the top of the opening, else orifice flow.
double MieRule(Model& m, const TankFrame& f, const TankSlot& d, const Limits& L, double h)
{
    return d.dl + L.off >= h ? Evaluate(m, f, d, kRegimeOpeningWeir, h) : Evaluate(m, f, d, kRegimeOrifice, h);
}

// Kinds 1 and 2: the orifice rule on the level capped at the top T of the tank.
double OrificeSlot(Model& m, const TankFrame& f, const TankSlot& d, const Limits& L, double level, double h)
{
    if (MieApplies(f, d)) return MieRule(m, f, d, L, h);
    const double hc = static_cast<float>(level) >= f.top ? static_cast<double>(f.top) - f.L1 : h;
    const bool circle = d.kind == kOutletCircOrifice;
    return OrificeRule(m, f, d, hc, circle ? L.circleTop : L.wl, circle ? L.circleOl : L.ol);
}

// Kind 7: trapezoidal weir up to the top of the opening, the opening flowing full above the orifice
// limit, a straight line between; never less above the top than at the top.
double TrapezoidSlot(Model& m, const TankFrame& f, const TankSlot& d, const Limits& L, double h)
{
    const double qTop = Evaluate(m, f, d, kRegimeTrapWeir, L.top);
    double q;
    if (h <= L.top) {
        q = Evaluate(m, f, d, kRegimeTrapWeir, h);
    } else if (h > L.ol) {
        q = Evaluate(m, f, d, kRegimeTrapOrifice, h);
    } else {
        // Q = Qt + (h - top) (Q6(OL) - Qt) / (OL - top); here OL > top
        q = qTop + (h - L.top) * (Evaluate(m, f, d, kRegimeTrapOrifice, L.ol) - qTop) / (L.ol - L.top);
    }
    if (h > L.top) q = std::max(q, qTop);
    return q;
}

// Whether tank t stood held at its top at step i-1 (Bookkeeping records a held tank just above its
// top level). Each tank keeps its own: the regulating pond may stand held while the inflow tank
// fills, and the other way round. While the tanks are one body the step before is the body's.
bool HeldBefore(const Model& m, const TankFrame& f, int32_t i, int16_t joined)
{
    if (joined != 0) return m.PondFullFlag != 0;
    return m.ResLevel(i - 1, f.t) >= f.topLevel;
}

// The hold at the top T: at and above it the tank's spillway passes what holds the tank at its top
// storage (the joined body's, the combined table's last storage, for the inflow tank while the
// tanks are one).
double HoldAtTop(Model& m, const TankFrame& f, StepColumns col, int32_t i, int16_t joined)
{
    // S: the other outlets at this step; V, Qo: the tank's storage and total outflow at step i-1
    double others = 0.0;
    for (int s = 1; s <= f.n; ++s) others += col[static_cast<std::size_t>(s)];
    const double v = m.ResStorage(i - 1, f.t);
    const double qoPrev = m.RoutingResultTable(f.n + 2, i - 1, f.t);
    const double vTop = joined != 0 && f.t == kInflowTankIndex ? f.joinedTopStorage : f.topStorage;
    const double qinPrev = TankInflow(m, f, i - 1);
    const double qin = TankInflow(m, f, i);
    const bool held = HeldBefore(m, f, i, joined);
    double q;
    if (held && qin != 0.0) {
        // held full and water coming in: Q = Qin(i) - S
        q = qin - others;
    } else if (!held && qin != 0.0 && f.dt > 0.0) {
        // The tank fills within the step and is held from its end on, when the spillway passes the
        // inflow the other outlets leave, Qin(i) - S. The trapezoid of the next step still takes in
        // half a step of the difference between that and this step's spill q, so this step fills
        // the tank to its top storage less that half step:
        //   V + (Qin(i-1) + Qin(i) - Qo(i-1) - S - q) dt 30 = Vtop - (Qin(i) - S - q) dt 30
        //   q = (Qin(i-1) + 2 Qin(i) - Qo(i-1) - 2 S - (Vtop - V) / (30 dt)) / 2
        // and the held steps that follow keep the top storage with every m3 accounted for (a tank
        // refilled again and again, as behind an inflow that swings, lost that half step each time).
        q = (qinPrev + 2.0 * qin - qoPrev - 2.0 * others - (vTop - v) / (kHalfStepSeconds * f.dt)) / 2.0;
        // At the step's end the spillway passes at most what the larger of the step's two inflows
        // leaves over the others: a tank filled early in a step whose inflow falls has spilled
        // more in the step than its end's inflow, and the trapezoid of its two ends shows that
        // only through the end's spill. What the step brings beyond that is not kept (no step keeps
        // more than the top storage).
        q = std::min(q, std::max(qin, qinPrev) - others);
    } else {
        // Q = (V - Vtop) / (30 dt) + Qin(i-1) + Qin(i) - Qo(i-1) - S
        q = qinPrev + qin - qoPrev - others;
        if (f.dt > 0.0) q += (v - vTop) / (kHalfStepSeconds * f.dt);
        if (qin != 0.0) q = std::min(q, qin - others);
    }
    return std::max(q, 0.0);
}

// Kind 8, the tank's spillway: the weir formula; at and above the top T it passes what holds the
// tank at its top storage.
double SpillwaySlot(Model& m, const TankFrame& f, const TankSlot& d, StepColumns col, int32_t i, int16_t joined,
                    double level, double h)
{
    if (f.levelsEqual) return Evaluate(m, f, d, kRegimeUnlimitedWeir, h);
    const double q = Evaluate(m, f, d, kRegimeRectWeir, h);
    if (static_cast<float>(level) < f.top) return q;
    return HoldAtTop(m, f, col, i, joined);
}

// A spillway entered as an opening or a trapezoidal weir holds its tank at the top as the weir of
// kind 8 does, from the level at which the tank is held full (Tt: the top of the inflow tank's
// table, the regulating pond's HWL): a tank held full passes over its spillway what it cannot hold,
// whatever its shape; below it each keeps its own formula.
bool HeldSpillwayKind(int16_t kind) { return IsOrificeKind(kind) || kind == kOutletTrapWeir; }

void WriteReturnFlow(Model& m, const TankFrame& f, int32_t i, double q)
{
    if (i + 1 <= m.TankReturnSeries.ubound(3)) m.TankReturnSeries(f.st, f.p, i + 1) = q;
}

// Coefficient of the flap gate's orifice terms. Without the Mie formula it is C1. Under the Mie
// formula (MieFlowFormula 1) the gate's C1 is used as entered while it is a coefficient (below 9);
// a Mie code (9 or more) takes the Mie coefficient of the head across the gate, from the
// regulating pond's level down to the higher of the inflow tank's level and the gate's sill, as the
// river head formula takes it for a gate under a river level.
double GateCoefficient(const TankFrame& f, const TankSlot& d, double h1, double h2, double opening)
{
    if (!MieApplies(f, d)) return d.c1;
    return MieFlowCoefficient(h2, std::max(h1, d.level), static_cast<float>(opening), d.c1);
}

// The flap gate: slot 1 of the regulating pond when it is an orifice. Sets the slot's discharge
// (and for kind 0 the after-rain value q2) and the return flow of step i+1 into the inflow tank.
// A kind-0 gate is a flap gate like the others: shut it passes and returns nothing, open it passes
// the flap-gate discharge of its after-rain opening DL2 (OrificeRaiseRule 1) or of DL, and the
// discharge it records is the one it returns, so that no water is lost between the tanks.
void FlapGate(Model& m, const TankFrame& f, const TankSlot& d, const Limits& L, int32_t i, double& q, double& q2)
{
    const double h1 = m.ResLevel(i, kInflowTankIndex);
    const double h2 = m.ResLevel(i, kRegulatingPondIndex);
    const double sill = d.level;
    const double g = h2 - sill;  // head over the gate's sill (m)
    if (h2 < sill || m.ResStorage(i - 1, kRegulatingPondIndex) <= 0.0 || h2 <= h1) {
        // the pond below the gate, empty before, or not above the inflow tank: the gate is shut
        q = 0.0;
        q2 = 0.0;
        WriteReturnFlow(m, f, i, 0.0);
        return;
    }
    const bool afterRain = d.kind == kOutletRaisedOrifice && f.raise;
    const double opening = afterRain ? d.m2 : d.dl;
    const double wl = afterRain ? L.wl2 : L.wl;
    const double ol = afterRain ? L.ol2 : L.ol;
    const double c = GateCoefficient(f, d, h1, h2, opening);
    const bool circle = d.kind == kOutletCircOrifice && f.circle;
    // A = pi BL^2 / 4 for a circle computed as a circle, else BL x DL
    const double area = circle ? kPiOpening * d.bl * d.bl / 4.0 : d.bl * opening;
    // Q = A C sqrt(19.6 head), 0 for a head that is not positive, rounded with RoundFactor4
    auto orifice = [&](double head) { return head > 0.0 ? Round5(area * c * std::sqrt(units::kTwoG * head), f.rf4) : 0.0; };
    // straight line in g between qa at the weir limit and qb at the orifice limit
    auto between = [&](double qa, double qb) {
        if (g <= wl) return qa;
        if (g >= ol) return qb;
        return Round5(qa + (g - wl) * (qb - qa) / (ol - wl), f.rf4);
    };
    const float tankLevel = static_cast<float>(h1);
    const float sillS = static_cast<float>(sill);
    const float topS = static_cast<float>(sill + opening);
    double gate;
    if (tankLevel > topS) {
        // outlet submerged: Q = R4(A C sqrt(19.6 (H2 - H1)))
        gate = orifice(h2 - h1);
    } else if (tankLevel >= sillS) {
        // outlet partly submerged: Qa on H2 - H1, Qb on H2 - (H1 + S + DL) / 2
        gate = between(orifice(h2 - h1), orifice(h2 - (h1 + sill + opening) / 2.0));
    } else if (circle) {
        // free outflow of a circle computed as a circle: the circular orifice rule (the gate is the
        // regulating pond's, so the rule reads the pond's side)
        const double hc = static_cast<float>(h2) >= f.top ? static_cast<double>(f.top) - f.L1 : h2 - f.L1;
        gate = OrificeRule(m, f, d, hc, L.circleTop, L.circleOl);
    } else {
        // free outflow: weir Qw = R4(1.75 BL g^1.5), orifice Qo = R4(C BL DL sqrt(19.6 (g - DL/2)))
        const double qw = g > 0.0 ? Round5(kFreeGateWeirCoef * d.bl * std::pow(g, kWeirExponent), f.rf4) : 0.0;
        const double qo = g <= opening / 2.0 ? 0.0
                                              : Round5(c * d.bl * opening * std::sqrt(units::kTwoG * (g - opening / 2.0)), f.rf4);
        gate = between(qw, qo);
    }
    q = gate;
    q2 = gate;
    WriteReturnFlow(m, f, i, Round5(gate, f.F));
}

// The discharge of one slot by its kind: q as entered, q2 after the rain (kind 0), and whether q2
// is the one recorded.
struct SlotQ {
    double q = 0, q2 = 0;
    bool recordQ2 = false;
};

SlotQ SlotDischarge(Model& m, const TankFrame& f, const TankSlot& d, const Limits& L, StepColumns col, int32_t i,
                    int16_t joined, double level, bool spillway)
{
    SlotQ r;
    if (spillway && HeldSpillwayKind(d.kind) && static_cast<float>(level) >= static_cast<float>(f.topLevel) &&
        !f.levelsEqual) {
        r.q = HoldAtTop(m, f, col, i, joined);
        return r;
    }
    const double h = level - f.L1;
    const bool belowSill = h < L.off;  // only through the rounding of off
    switch (d.kind) {
    case kOutletRectOrifice:
    case kOutletCircOrifice:
        if (!belowSill) r.q = OrificeSlot(m, f, d, L, level, h);
        break;
    case kOutletRaisedOrifice:
        if (belowSill) break;
        if (MieApplies(f, d)) {
            r.q = MieRule(m, f, d, L, h);
        } else if (f.raise) {
            // the after-rain discharge on the uncapped level; the opening as entered gives 0
            r.q2 = OrificeRule(m, f, d, h, L.wl2, L.ol2);
            r.recordQ2 = true;
        }
        break;
    case kOutletConstInfil:
        r.q = d.c1s;
        break;
    case kOutletPump:
        // runs above its start level (at the start level itself it gives 0) ...
        r.q = h > L.off ? static_cast<double>(d.c1s) : 0.0;
        // ... and stops at its stop level Hu (DL), compared as singles
        if (static_cast<float>(level) >= static_cast<float>(d.dl) && (d.dl > 0.0 || f.L1 < 0.0)) r.q = 0.0;
        break;
    case kOutletTrapWeir:
        if (!belowSill) r.q = TrapezoidSlot(m, f, d, L, h);
        break;
    case kOutletRectWeir:
        if (!belowSill) r.q = SpillwaySlot(m, f, d, col, i, joined, level, h);
        break;
    case kOutletTankWeir:
        if (!belowSill && f.t == kInflowTankIndex) {
            TwoTankSub(m, i, f.t);
            // joined, the two tanks are one body of water: nothing crosses the weir
            if (joined != 0) m.TankOverflowSeries(f.st, f.p, i) = 0.0;
            r.q = m.TankOverflowSeries(f.st, f.p, i);
        }
        break;
    default:
        break;  // 6 pond bottom without outlet, and any other kind: nothing
    }
    return r;
}

// Adds column s to the totals n+2 and n+4.
void AddToTotals(const TankFrame& f, StepColumns col, int16_t kind, double colS)
{
    double& total = col[static_cast<std::size_t>(f.n + 2)];
    double& infil = col[static_cast<std::size_t>(f.n + 4)];
    total = Round5(total + colS, f.rf4);
    if (IsInfiltrationKind(kind)) infil = std::max(Round5(infil + colS, f.rf4), 0.0);
}

// Column n+5, the discharge downstream, from the totals: the overflow weir's flow into the other
// tank and what the other facilities pass on besides the infiltration, at least 0. Where the weir's
// flow turns back (the pond above the inflow tank) the column is short of the total by that return
// alone: the column less the weir stays what the outlets discharge (a clamp of the whole at 0
// counted the return as discharge). Nothing reads it while the slots are added up, so it is set
// once they are.
void SetDownstream(const TankFrame& f, StepColumns col)
{
    double weir = 0.0;
    for (int s = 1; s <= f.n + 1; ++s)
        if (f.slots[static_cast<std::size_t>(s)].kind == kOutletTankWeir) weir += col[static_cast<std::size_t>(s)];
    const double down = col[static_cast<std::size_t>(f.n + 2)] - col[static_cast<std::size_t>(f.n + 4)];
    col[static_cast<std::size_t>(f.n + 5)] = down >= 0.0 || weir >= 0.0 ? std::max(down, 0.0) : weir + std::max(down - weir, 0.0);
}

// Cut-back: a tank that is empty or would empty in the step never releases more than its storage
// and inflow can give. With the tank's storage equation
//   V(i) = (Qin(i) - Qo(i)) dt 30 after an empty step, else V(i-1) + (Qin(i-1) + Qin(i) - Qo(i-1) - Qo(i)) dt 30,
// the outflow that leaves the tank at its floor (0, or the storage up to facility 2 above a pond
// bottom without outlet) is what may flow out; the excess of the computed total over it is taken
// off the facilities 1..n in proportion to their discharges, each kept value rounded down, and the
// spillway keeps its discharge. A tank with water to spare keeps every facility's discharge.
void CutBack(const Model& m, const TankFrame& f, StepColumns col, int32_t i)
{
    const double total = col[static_cast<std::size_t>(f.n + 2)];
    const double qin = TankInflow(m, f, i);
    const double v = m.ResStorage(i - 1, f.t);
    double allowed = qin;
    if (Round5001(v, kVolumeRoundFactor) != 0.0) {
        const double dt30 = f.dt * kHalfStepSeconds;
        if (!(dt30 > 0.0)) return;
        const double floor = f.kind1 == kOutletBottom ? std::clamp(f.lowestOutletVolume, 0.0, v) : 0.0;
        allowed = TankInflow(m, f, i - 1) + qin - m.RoutingResultTable(f.n + 2, i - 1, f.t) + (v - floor) / dt30;
    }
    auto column = [col](int s) -> double& { return col[static_cast<std::size_t>(s)]; };
    if (!CutInProportion(f.n, total - allowed, f.F, column)) return;
    col[static_cast<std::size_t>(f.n + 2)] = 0.0;
    col[static_cast<std::size_t>(f.n + 4)] = 0.0;
    col[static_cast<std::size_t>(f.n + 5)] = 0.0;
    for (int s = 1; s <= f.n + 1; ++s) {
        AddToTotals(f, col, f.slots[static_cast<std::size_t>(s)].kind, col[static_cast<std::size_t>(s)]);
    }
    SetDownstream(f, col);
}

void StepWithFrame(Model& m, const TankFrame& f, int32_t i, int16_t joined)
{
    const double level = m.ResLevel(i, f.t);
    // the step's columns as the caller left them, worked on in place
    const StepColumns col = ColumnsOf(m, f.n, i, f.t);
    bool added = false;  // a slot was added to the totals (else column n+5 stays as it was)
    for (int s = 1; s <= f.n + 1; ++s) {
        const TankSlot& d = f.slots[static_cast<std::size_t>(s)];
        const bool gate = f.t == kRegulatingPondIndex && s == 1 && IsOrificeKind(d.kind);
        if (level < d.level) {
            // below its level the slot passes nothing; a gate below its sill returns nothing either
            if (gate) WriteReturnFlow(m, f, i, 0.0);
            continue;
        }
        m.LoopI = static_cast<int16_t>(s);
        SetLimits(m, f, d);
        const Limits& L = d.lim;
        SlotQ r = SlotDischarge(m, f, d, L, col, i, joined, level, s == f.n + 1);
        if (gate) FlapGate(m, f, d, L, i, r.q, r.q2);
        double& q = col[static_cast<std::size_t>(s)];
        q = Round5(r.recordQ2 ? r.q2 : r.q, f.F);
        AddToTotals(f, col, d.kind, q);
        added = true;
    }
    if (added) SetDownstream(f, col);
    CutBack(m, f, col, i);
}

// --- DirectRouting2 ------------------------------------------------------------------------------

// Values of one run.
struct TwoTankRun {
    int st = 1, p = 1, c = 1;
    int32_t steps = 0;        // steps routed at most: PondStepCount within the per-step tables
    int32_t peakStep = 0;     // P
    double emptyLevel = 0;    // E2 (m)
    std::array<double, 3> start{};  // search starts G1, G2 (m), index 1 and 2
    float crest = 0;          // Hc as a single
    bool joined = false;      // J
    int joinedSteps = 0;
    int32_t joinStep = 0;      // the step in which the tanks last joined
    double joinOutflow = 0;   // what left the two tanks in that step (m3/s)
    std::array<TankFrame, 3> tank;  // index 1 and 2
    LevelTable combined;
};

// G: Int(x) for a level at or above 0, else Int(x - 0.5001).
double SearchStart(double x) { return x >= 0.0 ? Int(x) : Int(x - kBaseBelowZero); }

// Step of the peak inflow: the first step whose inflow, rounded with FlowRoundFactor, equals the
// rounded PeakInflow. Where no step matches (PeakInflow not of this series), the first step of the
// largest inflow of the series.
int32_t PeakStep(const Model& m, const TwoTankRun& run)
{
    const double F = m.FlowRoundFactor;
    const double peak = Round5001(m.PeakInflow(run.st, run.p), F);
    int32_t largest = 1;
    for (int32_t i = 1; i <= run.steps; ++i) {
        const double q = m.PondInflowSeries(run.st, run.p, i);
        if (Round5001(q, F) == peak) return i;
        if (q > m.PondInflowSeries(run.st, run.p, largest)) largest = i;
    }
    return largest;
}

// The per-step tables of three tank indexes and the per-case tables of two, the summary and the
// two-tank series of every step (enlarged when the driver left them smaller).
void EnsureTables(Model& m, TwoTankRun& run)
{
    const int32_t steps = m.PondStepCount(run.st, run.p);
    for (auto* t : {&m.ResLevel, &m.ResStorage, &m.ResArea, &m.ResInflow}) t->growLast(kJoinedTanksIndex);
    m.RoutingResultTable.growLast(kRegulatingPondIndex);
    for (auto* t : {&m.CaseQoMax, &m.CaseQohorMax, &m.CaseQsMax, &m.CaseHMax, &m.CaseFMax, &m.CaseVMax}) {
        t->growLast(kRegulatingPondIndex);
    }
    m.PondSummarySeries.growLast(steps);
    m.TankOverflowSeries.growLast(steps);
    m.TankReturnSeries.growLast(steps);
    m.PondInflowSeries.growLast(steps);
    // no step beyond the per-step tables is routed
    run.steps = std::min({steps, m.ResLevel.ubound(1), m.ResStorage.ubound(1), m.ResArea.ubound(1),
                          m.ResInflow.ubound(1), m.RoutingResultTable.ubound(2)});
}

// Set-up steps 2 and 3: the results of both tanks cleared, the initial state of step 1.
void ResetResults(Model& m, TwoTankRun& run)
{
    const int st = run.st, p = run.p;
    m.WorkText.clear();
    for (int t = kFirstTank; t <= kLastTank; ++t) {
        m.CaseQoMax(st, p, t) = 0.0;
        m.CaseQohorMax(st, p, t) = 0.0;
        m.CaseQsMax(st, p, t) = 0.0;
        m.CaseFMax(st, p, t) = 0.0;
        m.CaseVMax(st, p, t) = 0.0;
        m.CaseStepCount(st, p, t) = 0;
        m.SectionCutoffMark(st, p, t).clear();
    }
    for (int t = kFirstTank; t <= kJoinedTanksIndex; ++t) {
        for (int32_t k = 1; k <= run.steps; ++k) {
            m.ResInflow(k, t) = 0.0;
            m.ResLevel(k, t) = 0.0;
            m.ResArea(k, t) = 0.0;
            m.ResStorage(k, t) = 0.0;
        }
    }
    // step 1: each tank at the level of its facility 1, empty
    m.CaseHMax(st, p, kInflowTankIndex) = m.ResLevel(1, kInflowTankIndex) = m.TankCalcSill(st, p, 1, 1);
    m.ResArea(1, kInflowTankIndex) = m.TankHvA(st, p, 1, 1);
    m.ResStorage(1, kInflowTankIndex) = 0.0;
    m.CaseHMax(st, p, kRegulatingPondIndex) = m.ResLevel(1, kRegulatingPondIndex) = m.OutletRtLevel(st, p, 1, run.c);
    m.ResArea(1, kRegulatingPondIndex) = m.HvPitchA(st, p, 1);
    m.ResStorage(1, kRegulatingPondIndex) = 0.0;
}

// Set-up step 6: E2, the sediment level when it lies between the pond's facility 1 and its
// spillway on the side of facility 1's printed level, else the initial level to 0.000001 m.
double EmptyLevel(const Model& m, const TwoTankRun& run)
{
    const int st = run.st, p = run.p, c = run.c;
    const int n = m.OutletFacilityCount(st, p);
    const double printed = m.OutletPrintLevel(st, p, 1, c);
    const double r1 = m.OutletRtLevel(st, p, 1, c);
    const double s = m.SedimentLevel(st, p);
    const bool counts =
        ((printed <= r1 && s >= r1) || (printed > r1 && s <= r1)) && s <= m.OutletRtLevel(st, p, n + 1, c);
    return counts ? s : Round5001(m.ResLevel(1, kRegulatingPondIndex), kLevelRoundFactor);
}

// Set-up step 8: the refined row at the top level of the used table, 0 when none.
void EnteredTopRow(Model& m, const TwoTankRun& run)
{
    const int st = run.st, p = run.p;
    const int base = std::max<int>(m.HvUsedRowCountBase(st, p), 1);
    const double topLevel = m.HvUsedH(st, p, base);
    int16_t row = 0;
    for (int r = 1; r <= m.LevelTableRowCount(st, p); ++r) {
        if (m.HvPitchH(st, p, r) == topLevel) {
            row = static_cast<int16_t>(r);
            break;
        }
    }
    m.HvEnteredTopRow(st, p) = row;
}

// Set-up step 9: NoOrificeCase and OutletMix from the regulating pond's facilities 1..n.
void FacilityMix(Model& m, const TwoTankRun& run)
{
    const int st = run.st, p = run.p, c = run.c;
    const int n = m.OutletFacilityCount(st, p);
    int nonOrifice = 0, infiltration = 0, pumps = 0;
    for (int s = 1; s <= n; ++s) {
        const int16_t kind = m.OutletRtShape(st, p, s, c);
        if (kind > kOutletCircOrifice) ++nonOrifice;
        if (IsInfiltrationKind(kind)) ++infiltration;
        if (kind == kOutletPump) ++pumps;
    }
    m.NoOrificeCase = nonOrifice == n ? kCaseWithoutOrifice : kCaseWithOrifice;
    int16_t mix = infiltration == n ? kMixAllInfiltrate : (infiltration > 0 ? kMixSomeInfiltrate : kMixNoneInfiltrate);
    if (pumps == n) mix = kMixAllPumps;
    if ((mix == kMixAllInfiltrate || mix == kMixSomeInfiltrate) && pumps > 0) mix = kMixInfilPump;
    m.OutletMix(st, p) = mix;
}

void SetUp(Model& m, TwoTankRun& run)
{
    run.st = m.CurStage;
    run.p = m.CurPond;
    run.c = m.CurSectionCase;
    const int st = run.st, p = run.p;
    EnsureTables(m, run);
    run.peakStep = PeakStep(m, run);
    ResetResults(m, run);
    m.RoutingEndState(st, p) = kRoutingEndRanThrough;
    m.RoutedStepCount = 0;
    m.CurCaseStepCount = m.RainEndStep;
    m.SedimentLevel(st, p) = Round5001(m.SedimentLevel(st, p), kLevelRoundFactor);
    run.joined = false;
    run.joinedSteps = 0;
    run.joinStep = 0;
    run.joinOutflow = 0.0;
    run.emptyLevel = EmptyLevel(m, run);
    m.PondFullFlag = 0;
    for (int t = kFirstTank; t <= kLastTank; ++t) {
        for (int32_t k = 1; k <= run.steps; ++k) {
            for (int col = 1; col <= m.RoutingResultTable.ubound(1); ++col) m.RoutingResultTable(col, k, t) = 0.0;
        }
    }
    EnteredTopRow(m, run);
    FacilityMix(m, run);
    run.start[kInflowTankIndex] = SearchStart(m.TankCalcSill(st, p, 1, 1));
    run.start[kRegulatingPondIndex] = SearchStart(m.OutletRtLevel(st, p, 1, run.c));
    TwoTankPrep(m);
    for (int32_t k = 1; k <= run.steps; ++k) {
        m.TankOverflowSeries(st, p, k) = 0.0;
        m.TankReturnSeries(st, p, k) = 0.0;
    }
    run.crest = m.WeirCrest(st, p);
    run.tank[kInflowTankIndex] = ReadTankFrame(m, kInflowTankIndex);
    run.tank[kRegulatingPondIndex] = ReadTankFrame(m, kRegulatingPondIndex);
    run.combined = ReadCombinedTable(m, st, p);
}

// V(i) by continuity (m3): of tank t, or with `joined` of the two tanks (index 3) with the inflow
// tank's inflow and outflow.
void ContinuityStorage(Model& m, const TwoTankRun& run, int32_t i, int16_t t, bool joined)
{
    const TankFrame& f = run.tank[static_cast<std::size_t>(t)];
    const int index = joined ? kJoinedTanksIndex : t;
    const double qin = TankInflow(m, f, i);
    const double qo = m.RoutingResultTable(f.n + 2, i, t);
    const double vPrev = m.ResStorage(i - 1, index);
    double v;
    if (Round5001(vPrev, kVolumeRoundFactor) == 0.0) {
        // empty before: V(i) = (Qin(i) - Qo(i)) dt 30
        v = (qin - qo) * f.dt * kHalfStepSeconds;
    } else {
        // V(i) = V(i-1) + (Qin(i-1) + Qin(i) - Qo(i-1) - Qo(i)) dt 30
        // joined, the step after the joining step starts from what left both tanks in that step
        const double qoPrev = joined && i - 1 == run.joinStep ? run.joinOutflow : m.RoutingResultTable(f.n + 2, i - 1, t);
        v = vPrev + (TankInflow(m, f, i - 1) + qin - qoPrev - qo) * f.dt * kHalfStepSeconds;
    }
    m.ResStorage(i, index) = std::max(v, 0.0);
}

// The level of the storage just computed. Separate: ResLevel(i, t) from the tank's table (beyond
// its last row the top of the inflow tank's table, or PondHWL, unrounded). Joined: ResLevel(i, 3)
// from the combined table, both tanks at that level with their own storages; beyond the combined
// table's last row only ResLevel(i, 3) is set (to its last level).
void LevelFromStorage(Model& m, const TwoTankRun& run, int32_t i, int16_t t, bool joined)
{
    if (!joined) {
        const TankFrame& f = run.tank[static_cast<std::size_t>(t)];
        double level = 0.0;
        if (!LevelAtStorage(f.table, m.ResStorage(i, t), m.ResLevel(i - 1, t), level)) level = f.topLevel;
        m.ResLevel(i, t) = level;
        return;
    }
    double level = 0.0;
    if (!LevelAtStorage(run.combined, m.ResStorage(i, kJoinedTanksIndex), m.ResLevel(i - 1, kJoinedTanksIndex), level)) {
        m.ResLevel(i, kJoinedTanksIndex) = run.combined.h[static_cast<std::size_t>(run.combined.top())];
        return;
    }
    m.ResLevel(i, kJoinedTanksIndex) = level;
    for (int16_t k = kFirstTank; k <= kLastTank; ++k) {
        const TankFrame& f = run.tank[static_cast<std::size_t>(k)];
        m.ResLevel(i, k) = level;
        m.ResStorage(i, k) = StorageAtLevel(f.table, level, f.topStorage, m.ResStorage(i - 1, k));
    }
}

// One trial: the columns of tank t cleared, its discharges at ResLevel(i, t), the storage.
void EvaluateTrial(Model& m, const TwoTankRun& run, int32_t i, int16_t t, bool joined)
{
    const TankFrame& f = run.tank[static_cast<std::size_t>(t)];
    m.RoutingResultTable.fillFirst(0.0, 1, f.n + 5, i, t);
    if (t == kInflowTankIndex) m.TankOverflowSeries(run.st, run.p, i) = 0.0;
    StepWithFrame(m, f, i, joined ? 1 : 0);
    ContinuityStorage(m, run, i, t, joined);
}

// The step evaluated again at the level of its storage may keep more water than the tank holds at
// its top (below the top its spillway passes nothing, and at the top it passes what holds the top
// storage, so that no level between holds the step): the tank then stands at its top, and the step
// is evaluated there, where its spillway passes what holds it at its top storage. (Left at the level
// below with the storage above the top, the tank kept water that the next step's hold dropped
// unrecorded.)
void HoldWhereAboveTheTop(Model& m, const TwoTankRun& run, int32_t i, int16_t t, bool joined)
{
    if (joined) return;
    const TankFrame& f = run.tank[static_cast<std::size_t>(t)];
    if (!(m.ResStorage(i, t) > f.topStorage) || m.ResLevel(i, t) >= f.topLevel) return;
    m.ResLevel(i, t) = f.topLevel;
    EvaluateTrial(m, run, i, t, false);
}

// Level search of tank t (t = 1 with `joined` for the joined tanks): from the start G upwards in
// decades; a digit ends at the first trial whose storage stands below it, the trial before is kept
// and the step is evaluated again at the level of the storage.
void LevelSearch(Model& m, const TwoTankRun& run, int32_t i, int16_t t, bool joined)
{
    const TankFrame& f = run.tank[static_cast<std::size_t>(t)];
    const bool pit = f.kind1 == kOutletBottom;  // a pond bottom: the level of the storage is final below L2
    double base = run.start[static_cast<std::size_t>(t)];
    for (int k = 0; k < kSearchDigits; ++k) {
        const double step = kDecade[static_cast<std::size_t>(k)];
        const int trials = k == 0 ? kMetreTrials : kDigitTrials;
        double level = base;
        for (int j = 0; j < trials; ++j) {
            level += step;
            m.ResLevel(i, t) = level;
            base = level;
            EvaluateTrial(m, run, i, t, joined);
            LevelFromStorage(m, run, i, t, joined);
            if (pit && m.ResLevel(i, t) < f.L2) break;
            if (m.ResLevel(i, t) >= base) continue;
            // too high: the digit is the one before; the step again at the level of the storage
            base = level - step;
            EvaluateTrial(m, run, i, t, joined);
            HoldWhereAboveTheTop(m, run, i, t, joined);
            break;
        }
        if (pit && m.ResLevel(i, t) < f.L2) break;
    }
}

// The level (m) of the two tanks holding `v` as one body, when they can be one there: in the
// combined table, at or above the crest and below the regulating pond's HWL. At its HWL the pond is
// held by its spillway, which the joined body does not route (only the inflow tank's outlets act
// while the tanks are one): above it the tanks are apart, the pond held full and the inflow tank
// rising on its own and passing over the weir what the pond spills. Beyond the combined table the
// water would stand above the lower of the two tops, where that tank is held; apart, too.
std::optional<double> JoinedLevel(const TwoTankRun& run, double v, double flat)
{
    double level = 0.0;
    if (!LevelAtStorage(run.combined, v, flat, level)) return std::nullopt;
    if (static_cast<float>(level) < run.crest) return std::nullopt;
    if (level >= run.tank[kRegulatingPondIndex].topLevel) return std::nullopt;
    return level;
}

// The regulating pond has risen above the crest. The joined body holds the water the two tanks hold
// after this step's separate routing, and both tanks stand at the level of that water in the
// combined table, each with the storage of its own table there. (Setting both to the crest would
// cut away the water above it, and start the joined steps from a storage the tanks do not hold.)
// Where that water cannot stand as one body (JoinedLevel: the inflow tank still low, or the pond
// held at its HWL with the inflow tank above it) the tanks stay apart this step.
// The joined body's outflow in this step, for the next step's balance, is what leaves the two
// tanks: the inflow tank's total without the weir (which stays inside the body) and the pond's.
void JoinTanks(Model& m, TwoTankRun& run, int32_t i)
{
    constexpr int16_t t1 = kInflowTankIndex, t2 = kRegulatingPondIndex;
    // a pond held at its top this step passes over its spillway what it cannot hold, which the
    // joined body does not route; the step that fills it keeps its storage short of the top by the
    // half step the held spill takes in next (HoldAtTop), which is no room for a joined body
    if (m.ResLevel(i, t2) >= run.tank[t2].topLevel) return;
    const double v = m.ResStorage(i, t1) + m.ResStorage(i, t2);
    const std::optional<double> level = JoinedLevel(run, v, m.ResLevel(i, t2));
    if (!level) return;
    run.joined = true;
    run.joinedSteps = 0;
    run.joinStep = i;
    const int n1 = run.tank[t1].n, n2 = run.tank[t2].n;
    run.joinOutflow = m.RoutingResultTable(n1 + 2, i, t1) - m.RoutingResultTable(n1, i, t1) +
                      m.RoutingResultTable(n2 + 2, i, t2);
    m.ResStorage(i, kJoinedTanksIndex) = v;
    m.ResLevel(i, kJoinedTanksIndex) = *level;
    for (int16_t t = kFirstTank; t <= kLastTank; ++t) {
        const TankFrame& f = run.tank[static_cast<std::size_t>(t)];
        m.ResLevel(i, t) = *level;
        m.ResStorage(i, t) = StorageAtLevel(f.table, *level, f.topStorage, m.ResStorage(i - 1, t));
    }
}

// The joined body of step i cannot stand as one: step i again with the tanks separate, from the
// storages each tank holds at the joined level of step i-1 (their sum is the body's water there);
// index 3 holds the joined body only at the steps the tanks are joined. `pondLevel` is what the
// weir reads of the regulating pond before the pond is searched.
void PartTanks(Model& m, TwoTankRun& run, int32_t i, double pondLevel)
{
    run.joined = false;
    m.ResLevel(i, kJoinedTanksIndex) = 0.0;
    m.ResStorage(i, kJoinedTanksIndex) = 0.0;
    m.ResLevel(i, kRegulatingPondIndex) = pondLevel;
    LevelSearch(m, run, i, kInflowTankIndex, false);
    LevelSearch(m, run, i, kRegulatingPondIndex, false);
}

// Steps 1 to 3 of the time loop: the levels of step i.
void RouteStep(Model& m, TwoTankRun& run, int32_t i)
{
    if (!run.joined) {
        LevelSearch(m, run, i, kInflowTankIndex, false);
        LevelSearch(m, run, i, kRegulatingPondIndex, false);
        if (static_cast<float>(m.ResLevel(i, kRegulatingPondIndex)) > run.crest) JoinTanks(m, run, i);
    }
    if (!run.joined) return;
    ++run.joinedSteps;
    if (run.joinedSteps <= 1) return;  // the joining step itself is not searched
    LevelSearch(m, run, i, kInflowTankIndex, true);
    double level = 0.0;
    const bool inTable =
        LevelAtStorage(run.combined, m.ResStorage(i, kJoinedTanksIndex), m.ResLevel(i - 1, kJoinedTanksIndex), level);
    if (!inTable || level >= run.tank[kRegulatingPondIndex].topLevel) {
        // Risen to the pond's HWL, or beyond the combined table: the level the search ends at is
        // then a trial level no table holds (the inflow tank was once set to its top storage there
        // in one step, water that never came in). Apart, the weir reads the pond's level of step
        // i-1, as in any step routed apart.
        PartTanks(m, run, i, m.ResLevel(i - 1, kRegulatingPondIndex));
        return;
    }
    m.ResLevel(i, kRegulatingPondIndex) = m.ResLevel(i, kInflowTankIndex);
    // fallen below the crest: apart, the weir reading the joined level of this step
    if (static_cast<float>(m.ResLevel(i, kRegulatingPondIndex)) < run.crest)
        PartTanks(m, run, i, m.ResLevel(i, kRegulatingPondIndex));
}

// Bookkeeping of tank t at step i: level, hold at the top, summary, maxima, area.
void Bookkeeping(Model& m, const TwoTankRun& run, int32_t i, int16_t t)
{
    const TankFrame& f = run.tank[static_cast<std::size_t>(t)];
    const int st = run.st, p = run.p, n = f.n;
    double& level = m.ResLevel(i, t);
    level = Round5001(level, kLevelRoundFactor);
    const double spill = m.RoutingResultTable(n + 1, i, t);
    if (level >= f.topLevel || (spill > 0.0 && f.topLevel == f.spillLevel)) {
        // the step that fills the tank keeps the half step its spill still differs from the held
        // one below the top storage (HoldAtTop); no step keeps more than the top storage
        const bool filled = !run.joined && !HeldBefore(m, f, i, 0);
        m.PondFullFlag = kFlagOn;
        level = f.topLevel + kHeldAboveTop;
        m.ResStorage(i, t) = filled ? std::min(m.ResStorage(i, t), f.topStorage) : f.topStorage;
    } else {
        m.PondFullFlag = 0;
    }
    const double total = m.RoutingResultTable(n + 2, i, t);
    const double infil = m.RoutingResultTable(n + 4, i, t);
    const double down = m.RoutingResultTable(n + 5, i, t);
    m.PondSummarySeries(st, p, 1, i) = total;
    m.PondSummarySeries(st, p, 2, i) = infil;
    m.PondSummarySeries(st, p, 3, i) = down;
    m.CaseVMax(st, p, t) = std::max(m.CaseVMax(st, p, t), m.ResStorage(i, t));
    if (t == kInflowTankIndex) {
        // the inflow tank's discharge downstream: column n+5 less the overflow weir (column n)
        m.CaseQoMax(st, p, t) = std::max(m.CaseQoMax(st, p, t), down - m.RoutingResultTable(n, i, t));
    } else if (f.kind1 == kOutletRectOrifice || f.kind1 == kOutletCircOrifice) {
        // behind a flap gate the pond discharges downstream over its spillway only
        m.CaseQoMax(st, p, t) = std::max(m.CaseQoMax(st, p, t), spill);
    } else if (f.kind1 == kOutletPump) {
        // a pumped pond discharges the pump and the spillway: column n+2 (the weir adds 0 here);
        // the spillway is not counted twice
        m.CaseQoMax(st, p, t) = std::max(m.CaseQoMax(st, p, t), total);
    }
    m.CaseHMax(st, p, t) = std::max(m.CaseHMax(st, p, t), level);
    if (MixHasInfiltration(m.OutletMix(st, p))) {
        m.CaseQohorMax(st, p, t) = std::max(m.CaseQohorMax(st, p, t), down);
        m.CaseQsMax(st, p, t) = std::max(m.CaseQsMax(st, p, t), infil);
    }
    if (m.HvInputMode(st, p) == kHvLevelArea) {
        const LevelTable& tb = f.table;
        // first row r >= 2 above the level, at most the last row
        int r = std::max(tb.rows, 2);
        for (int k = 2; k <= tb.rows; ++k) {
            if (level < tb.h[static_cast<std::size_t>(k)]) {
                r = k;
                break;
            }
        }
        double area;
        const std::size_t k = static_cast<std::size_t>(std::min(r, tb.top()));
        if (r > tb.top() || tb.h[k] == tb.h[k - 1]) {
            area = m.ResArea(i - 1, t);
        } else if (level >= f.topLevel) {
            area = f.topArea;
        } else {
            // A = A(r-1) + (A(r) - A(r-1)) (H - H(r-1)) / (H(r) - H(r-1))
            area = tb.a[k - 1] + (tb.a[k] - tb.a[k - 1]) * (level - tb.h[k - 1]) / (tb.h[k] - tb.h[k - 1]);
        }
        m.ResArea(i, t) = std::max(area, 0.0);
        m.CaseFMax(st, p, t) = std::max(m.CaseFMax(st, p, t), m.ResArea(i, t));
    }
}

void Progress(const Model& m, const TwoTankRun& run, int32_t i, ProgressSink& progress)
{
    // CInt(i / (PondStepCount / (3 x CalcCutoffCode)) x 100), at most 100
    const double fullAt = static_cast<double>(m.PondStepCount(run.st, run.p)) / (kProgressPerCutoff * m.CalcCutoffCode);
    double percent = static_cast<double>(i) / fullAt * units::kPercent;
    if (!(percent >= 0.0)) percent = 0.0;
    progress.setValue(CInt(std::min(percent, units::kPercent)));
}

// End tests of step i, only once the rain is over; sets RoutingEndState and WorkText on a stop.
bool EndTest(Model& m, const TwoTankRun& run, int32_t i)
{
    const int st = run.st, p = run.p;
    const bool recorded = m.HyetoShape(st, p) == kHyetoShapeRecorded;
    if (recorded && i < m.RainEndStep) return false;
    if (!(recorded || static_cast<float>(static_cast<double>(m.RoutingResultStep) * i) > m.RainDurationMin)) return false;

    constexpr int16_t t1 = kInflowTankIndex, t2 = kRegulatingPondIndex;
    const int n1 = run.tank[t1].n, n2 = run.tank[t2].n;
    auto same = [&](const VbArray<double, 2>& a, int16_t t) { return a(i, t) == a(i - 1, t); };
    const double tankBottom = m.TankCalcSill(st, p, 1, 1);
    bool stop = false;
    if (m.ResLevel(i, t1) <= tankBottom && m.ResLevel(i, t2) <= run.emptyLevel) {
        m.RoutingEndState(st, p) = kRoutingEndEmpty;
        stop = true;
    } else if (m.PondInflowSeries(st, p, i) + m.TankReturnSeries(st, p, i) == 0.0 &&
               m.RoutingResultTable(n1 + 2, i, t1) == 0.0 && same(m.ResStorage, t1) && m.ResLevel(i, t1) != 0.0 &&
               same(m.ResLevel, t1) && m.TankOverflowSeries(st, p, i) == 0.0 &&
               m.RoutingResultTable(n2 + 2, i, t2) == 0.0 && same(m.ResStorage, t2) && m.ResLevel(i, t2) != 0.0 &&
               same(m.ResLevel, t2)) {
        // nothing flows and nothing changes. Each tank keeps what it holds, over a pond bottom
        // without outlet as above a facility whose flow now rounds to nothing (the last millimetres
        // of an orifice's weir flow): the run ends with that water in the tanks, which the report
        // then shows as left in them (a tank stands above its empty level, or the first branch had
        // ended the run); counting it empty would lose it from the balance. The single-tank pond
        // ends so too.
        m.RoutingEndState(st, p) = kRoutingEndSteadyBottom;
        stop = true;
    } else if (m.ResLevel(i, t2) >= m.PondHWL(st, p) && i > run.peakStep &&
               m.RoutingResultTable(n1 + 2, i, t1) == m.RoutingResultTable(n1 + 2, i - 1, t1) && same(m.ResLevel, t1) &&
               same(m.ResLevel, t2) && same(m.ResArea, t1) && same(m.ResArea, t2) && same(m.ResStorage, t1) &&
               same(m.ResStorage, t2)) {
        // the regulating pond stays full after the peak and nothing changes
        m.RoutingEndState(st, p) = kRoutingEndFullSteady;
        stop = true;
    }
    if (stop) {
        // WorkText "E" (built by push_back: GCC 12 warns falsely on assigning a literal)
        m.WorkText.clear();
        m.WorkText.push_back(kEndedMark);
    }
    return stop;
}

// After the loop; `s` is the step at which the run stopped, run.steps + 1 when it ran through.
void AfterLoop(Model& m, const TwoTankRun& run, int32_t s)
{
    const int st = run.st, p = run.p;
    const int32_t last = (s < run.steps && m.RoutingEndState(st, p) != kRoutingEndSteadyBottom) ? s : s - 1;
    m.RoutedStepCount = last;
    m.CaseStepCount(st, p, kInflowTankIndex) = last;
    // the time of the step the run ended at, RoutingResultStep x (CaseStepCount(1) - 1), as a single
    // and not rounded (the step is a tenth of a minute): the tables' last row stands there
    const float endTime = static_cast<float>(static_cast<double>(m.RoutingResultStep) * (last - 1));
    m.CaseEndTime(st, p, kInflowTankIndex) = endTime;
    // water left in either tank at the last step
    const bool inBounds = last >= 1 && last <= m.ResLevel.ubound(1);
    MarkWaterLeft(m, st, p, kInflowTankIndex,
                  inBounds && (!StandsAtEmptyLevel(m.ResLevel(last, kInflowTankIndex), m.TankCalcSill(st, p, 1, 1)) ||
                               !StandsAtEmptyLevel(m.ResLevel(last, kRegulatingPondIndex), run.emptyLevel)));
    for (int t = kFirstTank; t <= kLastTank; ++t) {
        for (int32_t k = last + 1; k <= run.steps; ++k) {
            m.ResLevel(k, t) = 0.0;
            m.ResArea(k, t) = 0.0;
            m.ResStorage(k, t) = 0.0;
        }
    }
    const int16_t type = m.PondType(st, p);
    if (type == kPondTypeOnsiteStorage || type == kPondTypeOnsiteMixed) {
        // hours after the end of the rain
        const float rainEnd = m.HyetoShape(st, p) == kHyetoShapeRecorded ? m.JisekiDurationMin : m.RainDurationMin;
        m.CaseEmptyTime(st, p, kInflowTankIndex) = (endTime - rainEnd) / static_cast<float>(units::kMinutesPerHour);
    } else {
        m.CaseEmptyTime(st, p, kInflowTankIndex) = endTime;
    }
}

}  // namespace

void WeirCoefficientSet(Model& m, int16_t coefCase)
{
    if (coefCase < 1 || coefCase > static_cast<int16_t>(kWeirCoefSets.size())) return;
    const WeirCoefSet& w = kWeirCoefSets[static_cast<std::size_t>(coefCase - 1)];
    m.WeirCoef = w.c1;
    m.WeirCoef2 = w.c2;
    m.WeirCoef3 = w.c3;
    m.WeirCoef4 = w.c4;
    m.WeirCoef5 = w.c5;
    m.WeirFreeLimit = w.freeLimit;
    m.WeirSubmergedLimit = w.submergedLimit;
}

void TwoTankSub(Model& m, int32_t i, int16_t /*tank: not used*/)
{
    const int st = m.CurStage, p = m.CurPond, c = m.CurSectionCase;
    double& out = m.TankOverflowSeries(st, p, i);
    // levels as singles: the inflow tank's lowest outlet Zb, the crest Hc, the two water levels
    const float zb = static_cast<float>(m.TankCalcSill(st, p, 1, 1));
    const float hc = m.WeirCrest(st, p);
    const float z1 = static_cast<float>(m.ResLevel(i, kInflowTankIndex));
    const double pondNow = m.ResLevel(i, kRegulatingPondIndex);
    // the pond's level of this step once it is known above its facility 1, else that of step i-1
    const bool pondKnown = i <= 1 || static_cast<float>(pondNow) > static_cast<float>(m.OutletRtLevel(st, p, 1, c));
    const float z2 = static_cast<float>(pondKnown ? pondNow : m.ResLevel(i - 1, kRegulatingPondIndex));
    if (z1 == hc || (z1 <= hc && z2 <= hc)) {
        out = 0.0;
        return;
    }
    WeirCoefficientSet(m, m.WeirCoefCase(st, p));
    const float d = z2 - z1;
    if (d == 0.0f) {
        out = 0.0;
        return;
    }
    // h1 the head on the high side, h2 on the low side; + into the regulating pond, - back
    const bool forward = d < 0.0f;
    const float h1 = forward ? z1 - hc : z2 - hc;
    const float h2 = forward ? z2 - hc : z1 - hc;
    const double sign = forward ? 1.0 : -1.0;
    const float r = h2 / h1;
    const float w = hc - zb;
    // C = c2 + c3 h1 / W. A weir of no height above the inflow tank's lowest outlet (W = 0) has no
    // height term: C = c2.
    const double coef = w != 0.0f ? static_cast<double>(m.WeirCoef2) + static_cast<double>(m.WeirCoef3) * h1 / w
                                  : static_cast<double>(m.WeirCoef2);
    const double H1 = h1, H2 = h2;
    double q;
    if (r <= m.WeirFreeLimit || static_cast<float>(m.HvPitchH(st, p, 1)) == hc) {
        // complete overflow ("完全"): q = C h1 (19.6 h1)^0.5
        q = coef * H1 * std::pow(units::kTwoG * H1, kRootExponent);
    } else if (r > m.WeirSubmergedLimit) {
        // submerged overflow ("潜り"): q = c1 c2 h2 (19.6 (h1 - h2))^0.5
        q = static_cast<double>(m.WeirCoef) * m.WeirCoef2 * H2 * std::pow(units::kTwoG * (H1 - H2), kRootExponent);
    } else {
        // incomplete overflow ("不完全"): q = C (c5 - c4 h2 / h1) h1 (19.6 h1)^0.5
        q = coef * (m.WeirCoef5 - m.WeirCoef4 * H2 / H1) * H1 * std::pow(units::kTwoG * H1, kRootExponent);
    }
    const double perMetre = sign * q;
    if (perMetre < -kWeirDischargeLimit || perMetre > kWeirDischargeLimit) return;  // out of range: not stored
    out = perMetre * m.WeirWidth(st, p);
}

double TwoTankLowestOutletVolume(const Model& m, int16_t t)
{
    const TankFrame f = ReadTankFrame(m, t);
    return f.lowestOutletVolume;
}

double TwoTankTopLevel(const Model& m, int16_t t) { return ReadTankFrame(m, t).topLevel; }

void TwoTankStep(Model& m, int32_t i, int16_t t, int16_t joined)
{
    if (t != kInflowTankIndex && t != kRegulatingPondIndex) return;
    const TankFrame f = ReadTankFrame(m, t);
    StepWithFrame(m, f, i, joined);
}

void DirectRouting2(Model& m, ProgressSink& progress)
{
    TwoTankRun run;
    SetUp(m, run);
    int32_t stop = run.steps + 1;  // the loop ran through
    for (int32_t i = 2; i <= run.steps; ++i) {
        RouteStep(m, run, i);
        Bookkeeping(m, run, i, kInflowTankIndex);
        Bookkeeping(m, run, i, kRegulatingPondIndex);
        Progress(m, run, i, progress);
        if (EndTest(m, run, i)) {
            stop = i;
            break;
        }
    }
    AfterLoop(m, run, stop);
}

}  // namespace kelvo
