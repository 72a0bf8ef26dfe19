// Level-discharge-storage table of a pond and case.
#include "core/routing/hqtable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/routing/infilformulas.h"
#include "core/routing/leveltable.h"
#include "core/routing/outletdischarge.h"
#include "core/routing/routingfacility.h"
#include "core/routing/stacksort.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr float kEqualLevelStep = 0.001f;    // m, level step when facility 1 lies at the HWL
constexpr int kEqualLevelRows = 50;          // rows of that table (facility levels included)
constexpr double kLevelRound = 1000.0;       // table levels to 0.001 m
constexpr double kBottomRateHeight = 0.01;   // m, the height per which the bottom volume rate counts
constexpr float kFineStep = 0.01f;           // m, a level step at most this fine ...
constexpr float kSmallBottomRate = 0.01f;    // m3 per 0.01 m, ... over a bottom this flat: strict start
constexpr double kWeirLimitFactor = 1.2;     // weir flow up to 1.2 DL above the sill
constexpr double kOrificeLimitFactor = 1.8;  // orifice flow from 1.8 DL above the sill
constexpr double kMieCoefCode = 9.0;         // C1 of 9 or more marks a Mie-formula facility
constexpr double kRimExponent = 1.5;         // overflow over the rim: C2 × perimeter × head^1.5
constexpr double kRowCountRound = 1.5;       // grid rows: the first row (1) plus rounding (0.5)
constexpr double kHalfRow = 0.5;             // rows of a rise to the nearest row
// A flood larger than the table passes at its top rises above it: the table grows by this much at a
// time until its top passes the peak inflow (a level pool stands no higher than the level at which
// its outflow equals its peak inflow), but never beyond kMaxTableRise above its highest entry.
constexpr double kTableRiseStep = 0.5;       // m
constexpr double kMaxTableRise = 20.0;       // m: far beyond any flood a rim of some hundred metres passes

// What every slot of the table shares.
struct TableFrame {
    int st, p, c, n;
    double l1;           // level of routing slot 1 (m): the datum of the evaluation point
    double hwl;          // PondHWL (m)
    double rim;          // PondCircumference (m)
    bool equalLevels;    // OutletLevelsEqual
    bool afterRain;      // OrificeRaiseRule 1: set 2 is filled
    bool mie;            // MieFlowFormula 1
    bool guideline;      // the rules of the infiltration guideline (else the simple outlet sheet)
    float step;          // level step (m)
    float bottomRate;    // volume (m3) per 0.01 m of the lowest rising segment
    double flowRound;    // FlowRoundFactor
};

// One slot of the routing copy with its limits (m from L1).
struct Slot : RoutingFacility {
    int l;
    bool spillway;
    double off, top, wl, ol, wl2, ol2;
};

// Q_r(x): FacilityQ of the slot at level x (m from L1) in regime r.
double Q(Model& m, Slot& s, int16_t regime, double x)
{
    m.RtFlowRegime = regime;
    m.RtLevel = x;
    OutletDischarge(m, s.kind);
    return m.FacilityQ;
}

// Weir of the spillway slot, regime 4 (coefficient × 10^7) when facility 1 lies at the HWL.
int16_t SpillwayWeirRegime(const TableFrame& f) { return f.equalLevels ? kRegimeUnlimitedWeir : kRegimeRectWeir; }

// Overflow over the pond rim above the HWL: C2 × perimeter × (level − HWL)^1.5.
double RimOverflow(const TableFrame& f, const Slot& s, double level)
{
    if (!(level > f.hwl)) return 0;
    return s.c2 * f.rim * std::pow(level - f.hwl, kRimExponent);
}

// Orifices (kinds 0, 1, 2) and the trapezoidal weir (7) at level `level` (h = level − L1).
void OpeningDischarge(Model& m, const TableFrame& f, Slot& s, double level, double& q1, double& q2)
{
    const double h = level - f.l1;
    if (h < s.off) {
        q1 = q2 = 0;
        return;
    }
    if (s.spillway) {
        q1 = s.kind == kOutletTrapWeir ? Q(m, s, kRegimeTrapWeir, h) : Q(m, s, SpillwayWeirRegime(f), h);
        q1 += RimOverflow(f, s, level);
        q2 = q1;
        return;
    }
    if (f.mie && s.c1 >= kMieCoefCode) {
        q1 = s.dl + s.off >= h ? Q(m, s, kRegimeOpeningWeir, h) : Q(m, s, kRegimeOrifice, h);
        q2 = q1;
        return;
    }
    if (s.kind == kOutletTrapWeir) {
        const double qTop = Q(m, s, kRegimeTrapWeir, s.top);
        if (h <= s.top) {
            q1 = Q(m, s, kRegimeTrapWeir, h);
        } else if (h <= s.ol) {
            // Straight line from the weir at the opening's top to the full opening at OL.
            if (s.ol - s.top != 0)
                q1 = qTop + (h - s.top) * (Q(m, s, kRegimeTrapOrifice, s.ol) - qTop) / (s.ol - s.top);
        } else {
            q1 = Q(m, s, kRegimeTrapOrifice, h);
        }
        if (h > s.top && q1 < qTop) q1 = qTop;
        q2 = q1;
        return;
    }
    // Kinds 0, 1, 2: the head is held at the HWL above it. A circular orifice on the guideline
    // sheet, or computed as a circle, flows as a weir up to its top and fully from 1.8 of its width
    // above the sill, as the direct routing takes it on that sheet (the limits of the opening's
    // height would put the weir formula of a circle above its top, where it gives more than the
    // full opening does).
    const double hh = level >= f.hwl ? f.hwl - f.l1 : h;
    const bool circle = s.kind == kOutletCircOrifice && (m.GuidelineInfiltration != kGuidelineSimpleSheet || m.CircularOrificeCalc == kCircularAsCircle);
    q1 = circle ? OrificeRuleDischarge(m, s.kind, hh, Round5001(s.bl + s.off, f.flowRound),
                                       Round5001(kOrificeLimitFactor * s.bl + s.off, f.flowRound))
                : OrificeRuleDischarge(m, s.kind, hh, s.wl, s.ol);
    // A kind-0 orifice after the rain: uncapped head, the limits of its after-rain height DL2, and
    // that height in its orifice flow (the opening raised to DL2 passes as an opening DL2 high; with
    // the height entered there, the discharge fell between the limits as the pond rose).
    if (s.kind == kOutletRaisedOrifice && f.afterRain) {
        FacilityView raised = PondFacility(m, f.st, f.p, s.l, f.c, s.kind);
        raised.dl = s.m2;
        q2 = OrificeRuleDischarge(m, raised, h, s.wl2, s.ol2);
    } else {
        q2 = q1;
    }
}

// The design infiltration of a guideline infiltration facility (kinds 5, 9..12) at table level
// `level`, as the direct routing's step takes it: the head above the facility to 0.001 m, held at
// its value at the HWL above it; nothing below the facility.
double GuidelineInfiltrationAt(Model& m, const TableFrame& f, const Slot& s, double level)
{
    if (level < s.level) return 0.0;
    float head = level < f.hwl ? static_cast<float>(Round5001(level - s.level, kLevelRound))
                               : static_cast<float>(f.hwl - s.level);
    int16_t slot = static_cast<int16_t>(s.l);
    int16_t caseNo = static_cast<int16_t>(f.c);
    return InfilCalcOfKind(m, s.kind, slot, caseNo, head);
}

// Every other kind at level `level`: the rate kinds by their rules, the guideline's infiltration
// facilities by their design infiltration; the tank weir (13) passes nothing in a single pond.
void OtherDischarge(Model& m, const TableFrame& f, Slot& s, double level, double& q1, double& q2)
{
    const double h = level - f.l1;
    if (f.guideline && IsInfiltrationKind(s.kind)) {
        // the guideline's constant-rate infiltration passes C1 from its level up
        q1 = s.kind == kOutletConstInfil ? (level >= s.level ? s.c1 : 0.0)
                                         : std::max(GuidelineInfiltrationAt(m, f, s, level), 0.0);
        q2 = q1;
        return;
    }
    if (s.kind == kOutletRectWeir) {
        // The rectangular spillway weir as the direct routing computes it.
        q1 = h < s.off ? 0.0 : Q(m, s, SpillwayWeirRegime(f), h) + (s.spillway ? RimOverflow(f, s, level) : 0.0);
        q2 = q1;
        return;
    }
    // Over a very flat bottom at a fine step the facility starts only above its sill.
    const bool strictStart = f.step <= kFineStep && f.bottomRate < kSmallBottomRate;
    const bool running = strictStart ? h > s.off : h >= s.off;
    if (!running) {
        q1 = 0;
    } else {
        switch (s.kind) {
        case kOutletConstInfil:
        case kOutletPump:
        case kOutletBottom:
            // q = C1 + C2 × min(h, DL − L1): DL holds the upper level of the facility.
            q1 = s.c1 + s.c2 * std::min(h, static_cast<double>(s.dl) - f.l1);
            break;
        case kOutletTrench:
            // q = LenN × C1 + C2 × (level − sill) from the sill up.
            q1 = level >= s.level ? s.lenN * s.c1 + s.c2 * (level - s.level) : 0.0;
            break;
        default:
            break;
        }
    }
    // A pump stops at its stop level DL.
    if (s.kind == kOutletPump && static_cast<float>(level) >= s.dl && (f.l1 < 0 || s.dl > 0)) q1 = 0;
    q2 = q1;
}

// --- table steps -------------------------------------------------------------------------------

// Volume per 0.01 m of the lowest rising segment of the refined table, as a single.
float BottomVolumeRate(Model& m, int st, int p)
{
    const int rows = m.LevelTableRowCount(st, p);
    for (int r = 2; r <= rows; ++r) {
        const double rise = m.HvPitchH(st, p, r) - m.HvPitchH(st, p, r - 1);
        if (rise > 0)
            return static_cast<float>((m.HvPitchV(st, p, r) - m.HvPitchV(st, p, r - 1)) / (rise / kBottomRateHeight));
    }
    return 0.0f;
}

// The three result tables hold at least `rows` rows of case c with n + 3 columns.
void EnsureCapacity(Model& m, int c, int n, int rows)
{
    GrowPreserve<double, 2>(m.HqLevel, {c, rows});
    GrowPreserve<double, 2>(m.HqVolume, {c, rows});
    GrowPreserve<double, 4>(m.HqDischarge, {c, kSetAfterRain, n + 3, rows});
}

// Grid levels and facility levels of the table, sorted; returns the row count.
int BuildLevels(Model& m, const TableFrame& f, int rows)
{
    auto level = [&](int r) -> double& { return m.HqLevel(f.c, r); };
    int filled = 0;
    for (int i = 1; i <= rows - f.n - 1; ++i) {
        // (i − 1) × step in single precision, from L1, to the millimetre.
        const float rise = static_cast<float>(i - 1) * f.step;
        level(++filled) = Round5001(static_cast<double>(rise) + f.l1, kLevelRound);
    }
    for (int l = 1; l <= f.n + 1; ++l) {
        const double sill = m.OutletRtLevel(f.st, f.p, l, f.c);
        bool present = false;
        for (int r = 1; r <= filled && !present; ++r) present = level(r) == sill;
        if (!present) level(++filled) = sill;
    }
    std::vector<double> keys(static_cast<std::size_t>(filled));
    for (int r = 1; r <= filled; ++r) keys[static_cast<std::size_t>(r - 1)] = level(r);
    StackQuickSort(keys);
    for (int r = 1; r <= filled; ++r) level(r) = keys[static_cast<std::size_t>(r - 1)];
    return filled;
}

Slot SlotOf(Model& m, const TableFrame& f, int l)
{
    Slot s{};
    static_cast<RoutingFacility&>(s) = ReadRoutingFacility(m, f.st, f.p, l, f.c);
    s.l = l;
    s.spillway = l == f.n + 1;
    s.off = s.level - f.l1;
    s.top = s.dl + s.off;
    s.wl = kWeirLimitFactor * s.dl + s.off;
    s.ol = kOrificeLimitFactor * s.dl + s.off;
    s.wl2 = kWeirLimitFactor * s.m2 + s.off;
    s.ol2 = kOrificeLimitFactor * s.m2 + s.off;
    return s;
}

// Discharges of every slot at every row, with the totals.
void FillDischarges(Model& m, const TableFrame& f, int rows)
{
    const int total = f.n + 2, totalAtC1 = f.n + 3;
    auto R = [&](double x) { return Round5(x, f.flowRound); };
    for (int r = 1; r <= rows; ++r)
        for (int set = kSetAsEntered; set <= (f.afterRain ? kSetAfterRain : kSetAsEntered); ++set) {
            m.HqDischarge(f.c, set, total, r) = 0;
            m.HqDischarge(f.c, set, totalAtC1, r) = 0;
        }
    for (int l = 1; l <= f.n + 1; ++l) {
        Slot s = SlotOf(m, f, l);
        m.RtSillOffset = s.off;
        m.RtOpeningTop = s.top;
        m.RtWeirLimit = s.wl;
        m.RtOrificeLimit = s.ol;
        if (f.afterRain) {
            m.RtWeirLimit2 = s.wl2;
            m.RtOrificeLimit2 = s.ol2;
        }
        m.LoopI = static_cast<int16_t>(l);
        const bool opening = s.kind <= kOutletCircOrifice || s.kind == kOutletTrapWeir;
        const bool idleAtC1 = s.kind == kOutletPump || s.kind == kOutletBottom;
        double q1 = 0, q2 = 0;
        for (int r = 1; r <= rows; ++r) {
            const double level = m.HqLevel(f.c, r);
            if (opening)
                OpeningDischarge(m, f, s, level, q1, q2);
            else
                OtherDischarge(m, f, s, level, q1, q2);
            m.HqDischarge(f.c, kSetAsEntered, l, r) = R(q1);
            m.HqDischarge(f.c, kSetAsEntered, total, r) = R(m.HqDischarge(f.c, kSetAsEntered, total, r) + q1);
            // An idle pump or pond bottom counts with its C1 in the last column.
            const double q3 = idleAtC1 && q1 == 0 ? s.c1 : q1;
            m.HqDischarge(f.c, kSetAsEntered, totalAtC1, r) = R(m.HqDischarge(f.c, kSetAsEntered, totalAtC1, r) + q3);
            if (f.afterRain) {
                m.HqDischarge(f.c, kSetAfterRain, l, r) = R(q2);
                m.HqDischarge(f.c, kSetAfterRain, total, r) = R(m.HqDischarge(f.c, kSetAfterRain, total, r) + q2);
                m.HqDischarge(f.c, kSetAfterRain, totalAtC1, r) = R(m.HqDischarge(f.c, kSetAfterRain, totalAtC1, r) + q2);
            }
        }
    }
}

// Storage of every row, linear in the refined table; a pair of rows at one level splits the
// segments there.
void FillVolumes(Model& m, const TableFrame& f, int rows)
{
    const int last = m.LevelTableRowCount(f.st, f.p);
    auto H = [&](int r) { return m.HvPitchH(f.st, f.p, r); };
    auto V = [&](int r) { return m.HvPitchV(f.st, f.p, r); };
    if (last < 2) {
        for (int r = 1; r <= rows; ++r) m.HqVolume(f.c, r) = last == 1 ? V(1) : 0.0;
        return;
    }
    int start = 2;
    for (int r = 1; r <= rows; ++r) {
        const double level = m.HqLevel(f.c, r);
        int k = last;
        for (int j = start; j <= last - 1; ++j)
            if (level < H(j) && H(j) != H(j - 1)) {
                k = j;
                start = j;
                break;
            }
        const double d = std::max(0.0, level - H(k - 1));
        // V = (V(k) − V(k−1)) × d / (H(k) − H(k−1)) + V(k−1)
        if (H(k) != H(k - 1)) m.HqVolume(f.c, r) = (V(k) - V(k - 1)) * d / (H(k) - H(k - 1)) + V(k - 1);
    }
}

// The largest inflow of the pond's series.
double PeakOfInflow(const Model& m, int st, int p)
{
    double peak = 0;
    const int32_t steps = m.PondStepCount(st, p);
    for (int32_t t = 1; t <= steps; ++t) peak = std::max(peak, m.PondInflowSeries(st, p, t));
    return peak;
}

// The smaller total discharge of the table's top row over its sets (what the pond passes there at
// least).
double TopTotal(const Model& m, const TableFrame& f, int rows)
{
    double q = m.HqDischarge(f.c, kSetAsEntered, f.n + 2, rows);
    if (f.afterRain) q = std::min(q, m.HqDischarge(f.c, kSetAfterRain, f.n + 2, rows));
    return q;
}

}  // namespace

void LevelDischargeTable(Model& m)
{
    TableFrame f{};
    f.st = m.CurStage;
    f.p = m.CurPond;
    f.c = m.CurSectionCase;
    f.n = m.OutletFacilityCount(f.st, f.p);
    f.l1 = m.OutletRtLevel(f.st, f.p, 1, f.c);
    f.hwl = m.PondHWL(f.st, f.p);
    f.rim = m.PondCircumference(f.st, f.p);
    f.afterRain = m.OrificeRaiseRule == kOrificeRaiseOn;
    f.mie = m.MieFlowFormula == kMieFormulaOn;
    f.guideline = m.GuidelineInfiltration == kGuidelineSheet;
    f.flowRound = m.FlowRoundFactor;

    // Steps 1 and 2: the level step and the row count (facility levels included).
    f.equalLevels = f.l1 == m.OutletRtLevel(f.st, f.p, f.n + 1, f.c);
    m.OutletLevelsEqual(f.st, f.p) = f.equalLevels ? 1 : 0;
    int rows = m.HqRowCount(f.st, f.p);
    if (f.equalLevels) {
        f.step = kEqualLevelStep;
        rows = kEqualLevelRows;
    } else {
        f.step = m.DischargePitch(f.st, f.p);
        if (f.step != 0) {
            const int top = m.LevelTableRowCount(f.st, f.p);
            const double span = m.HvPitchH(f.st, f.p, top) - m.HvPitchH(f.st, f.p, 1);
            rows = static_cast<int>(Int(span / f.step + kRowCountRound)) + f.n + 1;
        }
    }
    // Step 4: the bottom volume rate of the start test.
    f.bottomRate = BottomVolumeRate(m, f.st, f.p);

    // Steps 3 and 5 to 10, again with a taller grid while the flood would rise above the table's
    // top: beyond it the routing knows neither the pond's level nor what its outlets and rim pass.
    const double peak = PeakOfInflow(m, f.st, f.p);
    const int extraRows = f.equalLevels || !(f.step > 0) ? 0 : static_cast<int>(Int(kTableRiseStep / f.step + kHalfRow));
    const int mostRows = rows + (extraRows > 0 ? static_cast<int>(Int(kMaxTableRise / f.step + kHalfRow)) : 0);
    for (int grid = rows;; grid += extraRows) {
        // Room for the rows, more than the driver gave when the case needs it (at least n + 1
        // rows: the facility levels fit even when a zero step left no grid).
        const int capacity = grid > m.HqTableRowCount(f.st, f.p) ? grid + f.n + 1 : grid;
        EnsureCapacity(m, f.c, f.n, std::max(capacity, f.n + 1));
        rows = BuildLevels(m, f, grid);
        FillDischarges(m, f, rows);
        if (extraRows == 0 || grid + extraRows > mostRows || !(TopTotal(m, f, rows) < peak)) break;
    }
    m.HqRowCount(f.st, f.p) = static_cast<int16_t>(rows);
    FillVolumes(m, f, rows);
}

}  // namespace kelvo
