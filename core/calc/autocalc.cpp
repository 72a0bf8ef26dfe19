// The automatic calculation of one pond (AutoCalcCase, AutoCalcSearch).
#include "core/calc/autocalc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "core/files/pondrecord.h"
#include "core/format/formatr.h"
#include "core/routing/dispatch.h"
#include "core/routing/miecoef.h"
#include "core/routing/outletcopy.h"
#include "core/routing/stepdischarge.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr int kLowestSlot = 1;            // the lowest facility: slot 1 of the routing copy, facility 1 of the sheet
constexpr int kSpillwayElement = 11;      // the spillway's element on the outlet sheets
constexpr int kTankCase = 1;              // the inflow tank's case index
constexpr int kFirstCase = 1;

constexpr double kPiSquare = 3.1415926;   // π of the equal-area square and circle
constexpr double kPiEstimate = 3.14159;   // π of the first estimate's circle
constexpr double kMilli = 1000.0;         // levels and dimensions to 0.001 m
constexpr double kTenth = 10.0;           // the width bound to 0.1 m
constexpr double kFallbackWidth = 1.0;    // m, first width estimate when none can be formed
constexpr float kFirstWidth = 0.1f;       // m, the first trial width
constexpr float kWidthStep = 0.01f;       // m, step of the trial widths
constexpr int kMaxWidthTrials = 100000;   // guard of the width loop (1000 m of widths)
constexpr double kBoundMargin = 0.1;      // m, added to the first estimate for the width bound
constexpr int kRatePasses = 3;            // volume steps 1 %, 0.1 %, 0.01 %
constexpr int kRateTrialsPerPercent = 100;  // trials of 1 % per multiple of the volume (growing)
constexpr int kShrinkTrials = 100;        // trials of 1 % when the volume shrinks
constexpr int kFineTrials = 10;           // trials of the 0.1 % and 0.01 % passes
constexpr double kRateDecimals = 100.0;   // the rate is kept to 0.01 %
constexpr int kHundredthsPerPercent = 100;  // the volume trials as whole hundredths of a per cent
constexpr int kHundredthsPerTenth = 10;     // hundredths of a per cent in a step of 0.1 %
constexpr int kShrinkFloor = kShrinkTrials * kHundredthsPerPercent;  // the lowest rate shrinking reaches (0.01 %)

// An orifice of the simple sheet flows as a weir C2 BL h^1.5 up to the weir limit 1.2 DL, as the
// orifice C1 BL DL sqrt(2g (h - DL/2)) from the orifice limit 1.8 DL, along a straight line between.
// For BL and DL in a fixed ratio both limit flows grow as BL^2.5, and their quotient
// C1 sqrt(2g 1.3) / (C2 1.2^1.5) decides: at least 1, the flow never falls as the level rises; at
// most 2.25, it never falls as the width grows (on the line the derivative by the width is at least
// BL^1.5 (4.5 qW - 2 qO) / BL^2.5 per unit of both).
constexpr double kWeirLimitDepth = 1.2;     // weir limit, in DL above the sill
constexpr double kOrificeHeadDepth = 1.3;   // head of the orifice flow at its limit 1.8 DL, in DL
constexpr double kLeastLimitQuotient = 1.0;
constexpr double kMostLimitQuotient = 2.25;
constexpr double kOrificeLimitDepth = 1.8;  // orifice limit, in DL above the sill

// A step of the direct routing solves V(h) + O(h) dt 30 = V(i-1) - O(i-1) dt 30 + inflows: its level
// never falls as the level before rises where the pond's area dV/dh is at least dt 30 dO/dh. The
// area is asked to be this many times that, for the rounding of the table's rows and limits.
constexpr double kStepSafety = 2.0;
constexpr double kHalfStepSeconds = units::kSecondsPerMinute / 2;  // dt (min) x 30

// The steepest rise (m3/s per m) of the flow of a rectangular opening (sill z, width b, height d)
// between the levels lo and hi: the weir's C2 b x^1.5 at the largest head up to the weir limit (at
// any head for a spillway), the straight line between the limits and the orifice's
// C1 b d sqrt(2g (x - d/2)) at its smallest head from the orifice limit.
double OpeningSlopeBound(double z, double b, double d, double c1, double c2, double lo, double hi, bool spillway)
{
    if (hi <= z || !(b > 0)) return 0.0;
    const double weirHead = spillway || !(d > 0) ? hi - z : std::min(hi - z, kWeirLimitDepth * d);
    double slope = 1.5 * c2 * b * std::sqrt(weirHead);
    if (d > 0) {
        const double weirFlow = c2 * b * std::pow(kWeirLimitDepth * d, 1.5);
        const double orificeFlow = c1 * b * d * std::sqrt(units::kTwoG * kOrificeHeadDepth * d);
        slope = std::max(slope, std::abs(orificeFlow - weirFlow) / ((kOrificeLimitDepth - kWeirLimitDepth) * d));
        const double head = std::max(lo - z, kOrificeLimitDepth * d) - d / 2;
        slope = std::max(slope, c1 * b * d * (units::kTwoG / 2) / std::sqrt(units::kTwoG * head));
    }
    return slope;
}

// What one trial leaves: the peak outflow (m3/s) and peak level (m) of the pond, the crest it must
// keep and the pond's HWL (m).
struct TrialResult {
    double q = 0, h = 0, crest = 0, hwl = 0;
};

// An element of a per-case table, 0 when the table does not reach it.
double CaseValue(const PondTable<double, 1>& t, int st, int p, int c)
{
    return t.inBounds({st, p, c}) ? t(st, p, c) : 0.0;
}

std::string CaseMark(const PondTable<std::string, 1>& t, int st, int p, int c)
{
    return t.inBounds({st, p, c}) ? t(st, p, c) : std::string();
}

// One search of the current pond: the pond, the case, the seams.
class PondSearch {
public:
    PondSearch(Model& m, CalcView& view, int calcMode, Prompt& prompt, AutoSearch search)
        : m_(m), view_(view), calcMode_(calcMode), prompt_(prompt), st_(m.CurStage), p_(m.CurPond),
          twoTank_(m.PondKind(st_, p_) == kPondKindTwoTank), search_(search)
    {
    }

    // CurSectionCase := AutoCalcCase, the case the search works on.
    void SelectCase()
    {
        m_.CurSectionCase = static_cast<int16_t>(AutoCalcCase(m_));
        c_ = m_.CurSectionCase;
    }
    bool MinOrifice();
    bool MinVolume();
    void GivenOrifice();
    void ShowValues();
    void EndNotice(bool success);

private:
    // --- the lowest facility the search changes (routing copy of the search case, or the inflow
    // tank's calculation copy)
    float& LowestBL() { return twoTank_ ? m_.TankCalcBL(st_, p_, kLowestSlot, kTankCase) : m_.OutletRtBL(st_, p_, kLowestSlot, c_); }
    float& LowestDL() { return twoTank_ ? m_.TankCalcDL(st_, p_, kLowestSlot, kTankCase) : m_.OutletRtDL(st_, p_, kLowestSlot, c_); }
    float& LowestDiameter()
    {
        return twoTank_ ? m_.TankCalcDiameter(st_, p_, kLowestSlot, kTankCase) : m_.OutletRtDiameter(st_, p_, kLowestSlot, c_);
    }
    double& LowestLevel() { return twoTank_ ? m_.TankCalcSill(st_, p_, kLowestSlot, kTankCase) : m_.OutletRtLevel(st_, p_, kLowestSlot, c_); }
    int LowestKind() const { return twoTank_ ? m_.TankCalcKind(st_, p_, kLowestSlot, kTankCase) : m_.OutletRtShape(st_, p_, kLowestSlot, c_); }
    // The entered sill of the lowest facility.
    double EnteredSill() const { return twoTank_ ? m_.TankOutletSill(st_, p_, kLowestSlot, kTankCase) : m_.OutletEntryLevel(st_, p_, kLowestSlot); }

    bool Route();
    TrialResult Read() const;
    bool WithinQc(double q) const { return static_cast<float>(q) <= m_.AllowableQc(st_, p_); }
    bool OrificeAccepted(const TrialResult& r) const;
    // The volume a search may settle on: its peak level at most the crest, its peak outflow within Qc.
    bool VolumeKept(const TrialResult& r) const { return WithinQc(r.q) && r.h <= r.crest; }
    double EstimatedWidth() const;
    double WidthBound() const;
    double StoredAt(double level) const;
    double HeldOverflow() const;
    double StorageOver(const TrialResult& r, double target) const;
    double VolumeOver(const TrialResult& r) const;
    double WidthSlope(float w) const;
    bool HoldsInflow(double level) const;
    int ShrinkLimit() const;
    void SetTrialOpening(float w);
    std::optional<TrialResult> RouteWidth(float w);
    bool ScanWidths(const std::vector<float>& widths, std::size_t from);
    std::optional<bool> BisectWidths(const std::vector<float>& widths);
    bool RulesRiseWithLevel() const;
    bool StepsMonotone(double lowestWidth, double areaFactor) const;
    bool OrificeTrialsMonotone(double largestWidth) const;
    bool VolumeTrialsMonotone() const;
    std::optional<TrialResult> RouteRate(int hundredths, int sediment);
    bool ScanRates(int sign, int sediment);
    std::optional<bool> BisectRates(int sign, int sediment, const TrialResult& start);
    void SaveUsedTable();
    int SedimentRow() const;
    void ScaleUsedTable(int sedimentRow);

    Model& m_;
    CalcView& view_;
    int calcMode_;
    Prompt& prompt_;
    int st_, p_;
    bool twoTank_;
    AutoSearch search_;
    int c_ = kFirstCase;
    int volumeTrial_ = 0;  // volume trials routed (their graphs' numbers)
};

// The boundary of a predicate that changes once along trials lo+1 .. hi-1: `lo` is a trial known on
// the first side (or the virtual one before the trials), `hi` one known on the other side (or the
// virtual one after them). g is a probe's distance from the boundary (m3), positive on the first
// side and about linear in the trial; it only steers the probes, the predicate decides the sides.
//
// Each probe predicts where g crosses zero, from the probes whose distances have the sign of their
// side: by the inverse quadratic through the last three, the secant through the last two, the line
// between the two ends, or from a single probe by `slope`, the change of g expected from one trial
// to the next (also where the last two lie on either side: the distances of a pond held full and
// of one that is not follow different rules). It then routes the last trial predicted on the first
// side, so that a good prediction ends with that trial and the next, the accepted one routed last.
// After three probes in a row that neither halved the interval nor brought the distance to a
// quarter, the next one halves the interval: a distance that misleads costs a few probes more than
// plain bisection, never a scan.
struct Bracket {
    Bracket(int first, int after) : lo(first), hi(after) {}

    static constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
    static constexpr int kStallsBeforeHalving = 3;  // probes in a row without progress
    static constexpr double kNearer = 4.0;          // progress: the distance down to this part
    static constexpr double kInformative = 0.001;   // m3: the tables' volumes are kept to 0.001 m3

    int lo, hi;
    double glo = kUnknown, ghi = kUnknown;  // g at lo and hi, unknown at a virtual end
    double slope = 0.0;  // expected change of g per trial (negative); 0 when none is known
    int last = -1;       // the trial routed last

    struct Seen {
        int t;
        double g;
    };
    std::vector<Seen> seen;  // the probes (and a start trial) in the order routed
    int stalls = 0;          // probes in a row that made no progress
    double lastCounted = std::numeric_limits<double>::infinity();  // |g| of the last probe whose distance counted

    // A trial on the first side routed before the search (the volume search's table as entered).
    void start(int t, double g)
    {
        lo = t;
        glo = g;
        seen.push_back({t, g});
    }

    // Both ends are trials routed.
    bool closed() const { return !std::isnan(glo) && !std::isnan(ghi); }

    // Where g is predicted to cross zero, as a fractional trial. A known end whose distance has
    // the sign of the other side puts the boundary next to it; otherwise only probes whose distance
    // has the sign of their side count (a pond that just reaches the level held full shows none).
    std::optional<double> predict() const
    {
        if (glo < -kInformative) return lo + 0.5;
        if (ghi > kInformative) return hi - 0.5;
        // the three probes routed last whose distances count, the newest first
        std::array<const Seen*, 3> c{};
        std::size_t found = 0;
        for (auto it = seen.rbegin(); it != seen.rend() && found < c.size(); ++it) {
            if ((it->g > kInformative && it->t <= lo) || (it->g < -kInformative && it->t >= hi)) c[found++] = &*it;
        }
        auto inside = [&](double root) { return std::isfinite(root) && (!closed() || (root > lo && root < hi)); };
        // one probe on each side: their distances may follow different rules (a pond held full,
        // one that is not), so the nearer one predicts alone
        if (found >= 2 && slope < 0 && (c[0]->t <= lo) != (c[1]->t <= lo)) {
            const Seen* near = std::abs(c[0]->g) < std::abs(c[1]->g) ? c[0] : c[1];
            const double newton = near->t - near->g / slope;
            if (inside(newton)) return newton;
        }
        if (found >= 2 && c[0]->t != c[1]->t) {
            const double s = (c[0]->g - c[1]->g) / (c[0]->t - c[1]->t);
            const double secant = c[0]->t - c[0]->g / s;
            if (s < 0 && inside(secant)) {
                // through three probes, the inverse quadratic follows a curved distance, where it
                // moves the secant's root by less than the secant moves from the newest probe
                if (found == 3) {
                    const double g0 = c[0]->g, g1 = c[1]->g, g2 = c[2]->g;
                    if (g0 != g1 && g1 != g2 && g0 != g2) {
                        const double q = c[0]->t * g1 * g2 / ((g0 - g1) * (g0 - g2)) + c[1]->t * g0 * g2 / ((g1 - g0) * (g1 - g2)) +
                                         c[2]->t * g0 * g1 / ((g2 - g0) * (g2 - g1));
                        if (inside(q) && std::abs(q - secant) < std::abs(secant - c[0]->t)) return q;
                    }
                }
                return secant;
            }
        }
        if (glo > kInformative && ghi < -kInformative) return lo + (hi - lo) * (glo / (glo - ghi));
        if (found > 0 && slope < 0) return c[0]->t - c[0]->g / slope;
        return std::nullopt;
    }

    // The next trial to route, lo < t < hi.
    int next()
    {
        std::optional<double> root = predict();
        if (stalls >= kStallsBeforeHalving || !root || !std::isfinite(*root)) {
            stalls = 0;
            return lo + (hi - lo) / 2;
        }
        // the last trial predicted on the first side, kept inside the bracket
        const double below = std::floor(*root);
        return below <= lo ? lo + 1 : below >= hi ? hi - 1 : static_cast<int>(below);
    }
    void record(int t, bool otherSide, double g)
    {
        last = t;
        const bool wasClosed = closed();
        const int span = hi - lo;
        seen.push_back({t, g});
        if (otherSide) {
            hi = t;
            ghi = g;
        } else {
            lo = t;
            glo = g;
        }
        // progress: the interval halved, or the distance fell to a quarter of the last that counted
        const bool counts = otherSide ? g < -kInformative : g > kInformative;
        const bool halved = wasClosed && 2 * (hi - lo) <= span;
        const bool nearer = counts && std::abs(g) * kNearer <= lastCounted;
        stalls = halved || nearer ? 0 : stalls + 1;
        if (counts) lastCounted = std::abs(g);
    }
};

// Routes one trial; false when the routing stopped the calculation or refused the pond.
bool PondSearch::Route()
{
    view_.progress().setValue(0);
    const int16_t before = m_.ReadStatus;
    RoutingDispatch(m_, view_, calcMode_, /*fromSearch*/ true, prompt_);
    if (m_.ReadStatus == kReadStatusOtherKind) return false;
    return !(m_.ReadStatus == kReadStatusRefused && before != kReadStatusRefused);
}

// The trial results: those of the search case, or the inflow tank's of a two-tank pond.
TrialResult PondSearch::Read() const
{
    TrialResult r;
    const int c = twoTank_ ? kInflowTankIndex : c_;
    r.q = CaseValue(m_.CaseQoMax, st_, p_, c);
    r.h = CaseValue(m_.CaseHMax, st_, p_, c);
    r.crest = twoTank_ ? m_.TankOutletSill(st_, p_, kSpillwayElement, kTankCase)
                       : m_.OutletEntryLevel(st_, p_, m_.OutletFacilityCount(st_, p_) + 1);
    r.hwl = m_.PondHWL(st_, p_);
    return r;
}

// The four value labels: peak outflow, its mark, peak level (the regulating pond's of a two-tank
// pond), its mark.
void PondSearch::ShowValues()
{
    const int e = twoTank_ ? kRegulatingPondIndex : kFirstCase;
    view_.setResultValues(FormatR(CaseValue(m_.CaseQoMax, st_, p_, kFirstCase), m_.FlowFormat),
                          CaseMark(m_.SectionQOverMark, st_, p_, kFirstCase),
                          FormatR(CaseValue(m_.CaseHMax, st_, p_, e), m_.LevelFormat),
                          CaseMark(m_.SectionHOverMark, st_, p_, kFirstCase));
}

void PondSearch::EndNotice(bool success)
{
    if (!success) view_.setNotice(kAutoCalcNoSolution);
    view_.setNoticeAlert(!success);
}

// --- smallest lowest orifice ----------------------------------------------------------------

bool PondSearch::OrificeAccepted(const TrialResult& r) const
{
    const bool level = r.h < r.hwl && r.h <= r.crest;
    switch (m_.AutoOrificeLimit) {
    case kAutoLimitBoth: return WithinQc(r.q) && level;
    case kAutoLimitLevel: return level;
    case kAutoLimitDischarge: return WithinQc(r.q);
    default: return false;
    }
}

// First estimate of the width (m), from the opening area that lets AllowableQc through at the entered
// HWL, a = Qc / (√(19.6·(HWL − sill₁))·C1): the width w₀ = √a of a rectangle (or of a circle routed
// as its square) or 2·√(a/π) of a circle. Upper bound of the trial widths Int((w₀ + 0.1)·10 + 0.5001)/10.
double PondSearch::EstimatedWidth() const
{
    const double head = twoTank_ ? m_.TankOutletSill(st_, p_, kSpillwayElement, kTankCase) - m_.TankOutletSill(st_, p_, kLowestSlot, kTankCase)
                                 : m_.OutletSill(st_, p_, kSpillwayElement) - m_.OutletSill(st_, p_, kLowestSlot);
    const double c1 = twoTank_ ? m_.TankOutletC1(st_, p_, kLowestSlot, kTankCase) : m_.OutletC1(st_, p_, kLowestSlot, c_);
    const int kind = twoTank_ ? m_.TankOutletKind(st_, p_, kLowestSlot, kTankCase) : m_.OutletShape(st_, p_, kLowestSlot, c_);
    double w0 = kFallbackWidth;
    if (head > 0 && c1 > 0) {
        const double a = static_cast<double>(m_.AllowableQc(st_, p_)) / (std::sqrt(units::kTwoG * head) * c1);
        if (std::isfinite(a) && a >= 0) {
            const bool square = kind == kOutletRectOrifice ||
                                (kind == kOutletCircOrifice && m_.CircularOrificeCalc == kCircularAsSquare);
            w0 = square ? std::sqrt(a) : 2 * std::sqrt(a / kPiEstimate);
        }
    }
    return w0;
}

double PondSearch::WidthBound() const { return Round5001(EstimatedWidth() + kBoundMargin, kTenth); }

// The trial opening of width w: BL = w to 0.001 m, DL = AutoOrificeRatio·BL to 0.001 m; a circular
// lowest facility gets the diameter of the circle of the rectangle's area (routed as a square) or
// BL (routed as a circle).
void PondSearch::SetTrialOpening(float w)
{
    const float bl = static_cast<float>(Round5001f(w, static_cast<float>(kMilli)));
    const float dl = static_cast<float>(Round5f(m_.AutoOrificeRatio * bl, static_cast<float>(kMilli)));
    LowestBL() = bl;
    LowestDL() = dl;
    if (LowestKind() != kOutletCircOrifice) return;
    if (m_.CircularOrificeCalc == kCircularAsSquare) {
        const float area = dl * bl;
        if (area > 0) LowestDiameter() = static_cast<float>(std::sqrt(area * 4 / kPiSquare));
    } else if (m_.CircularOrificeCalc == kCircularAsCircle) {
        LowestDiameter() = bl;
    }
}

// Routes the trial opening of width w and shows its values; nothing when the routing stopped.
std::optional<TrialResult> PondSearch::RouteWidth(float w)
{
    SetTrialOpening(w);
    if (!Route()) return std::nullopt;
    const TrialResult r = Read();
    ShowValues();
    return r;
}

// --- what steers the bisecting search ---------------------------------------------------------
// The distances a probe is given are volumes (m3): they stay close to linear in the width and the
// rate, and keep on across the level at which the pond is held full.

// The volume of the table the last routing used at `level`, interpolated between its rows (beyond
// them along the nearest segment).
double PondSearch::StoredAt(double level) const
{
    const int rows = std::min<int>(m_.LevelTableRowCount(st_, p_), m_.HvPitchH.ubound(3));
    if (rows < 2) return 0.0;
    int r = 2;
    while (r < rows && level > m_.HvPitchH(st_, p_, r)) ++r;
    const double h0 = m_.HvPitchH(st_, p_, r - 1), h1 = m_.HvPitchH(st_, p_, r);
    const double v0 = m_.HvPitchV(st_, p_, r - 1), v1 = m_.HvPitchV(st_, p_, r);
    return h1 > h0 ? v0 + (v1 - v0) * (level - h0) / (h1 - h0) : v1;
}

// The volume (m3) the last routing passed on while it held the pond full at the HWL: the spillway's
// flow of the steps above the HWL.
double PondSearch::HeldOverflow() const
{
    const int n = m_.OutletFacilityCount(st_, p_);
    const int steps = m_.CaseStepCount.inBounds({st_, p_, c_}) ? m_.CaseStepCount(st_, p_, c_) : 0;
    const double hwl = m_.PondHWL(st_, p_);
    double volume = 0.0;
    for (int i = 2; i <= steps; ++i) {
        if (!m_.ResLevel.inBounds({i, c_}) || !m_.RoutingResultTable.inBounds({n + 1, i, c_})) break;
        if (m_.ResLevel(i, c_) > hwl) volume += m_.RoutingResultTable(n + 1, i, c_);
    }
    return volume * m_.DeltaT * units::kSecondsPerMinute;
}

// How much more the last routing stored than the table holds at the level `target`: the volume
// between the peak level and the target, and what passed on while the pond was held full.
double PondSearch::StorageOver(const TrialResult& r, double target) const
{
    return StoredAt(r.h) - StoredAt(target) + HeldOverflow();
}

// The volume search's distance: the storage over the crest, or the outflow over AllowableQc as a
// volume (the pond's area times the level the outflow would fall by, taking the outflow as
// proportional to the head over the lowest sill), whichever is further.
double PondSearch::VolumeOver(const TrialResult& r) const
{
    double over = StorageOver(r, r.crest);
    const double head = r.h - m_.OutletRtLevel(st_, p_, kLowestSlot, c_);
    if (r.q > 0 && head > 0) {
        const double area = StoredAt(r.h + 1 / kMilli) - StoredAt(r.h);
        over = std::max(over, area * kMilli * head * (r.q - static_cast<double>(m_.AllowableQc(st_, p_))) / r.q);
    }
    return over;
}

// How much less the pond stores (m3) for a width one step wider than `w`, by the last routing (of
// width w): the lowest orifice's volume up to the peak grows as the width to a power (2 where it
// flows as an orifice at the peak, 1 as a weir), and the pond stores that much less (less what its
// lower levels hold back, which the probes after the first correct).
double PondSearch::WidthSlope(float w) const
{
    const int steps = m_.CaseStepCount.inBounds({st_, p_, c_}) ? m_.CaseStepCount(st_, p_, c_) : 0;
    double volume = 0.0, peakVolume = 0.0, highest = -std::numeric_limits<double>::infinity();
    for (int i = 2; i <= steps; ++i) {
        if (!m_.ResLevel.inBounds({i, c_}) || !m_.RoutingResultTable.inBounds({kLowestSlot, i, c_})) break;
        volume += m_.RoutingResultTable(kLowestSlot, i, c_);
        if (m_.ResLevel(i, c_) > highest) {
            highest = m_.ResLevel(i, c_);
            peakVolume = volume;
        }
    }
    // the search case's routing copy: the bisecting search runs on single-tank ponds only
    const double head = highest - m_.OutletRtLevel(st_, p_, kLowestSlot, c_);
    const double height = m_.OutletRtDL(st_, p_, kLowestSlot, c_);
    const double power = head >= kOrificeLimitDepth * height ? 2.0 : head <= kWeirLimitDepth * height ? 1.0 : 1.5;
    return power * (kWidthStep / w) * peakVolume * m_.DeltaT * units::kSecondsPerMinute;
}

// Whether the table the pond was last routed with holds below `level` all the water the pond
// receives: then any opening keeps the level, the first width among them.
bool PondSearch::HoldsInflow(double level) const
{
    const int steps = m_.PondStepCount(st_, p_);
    double inflow = 0.0;
    for (int i = 1; i <= steps && m_.PondInflowSeries.inBounds({st_, p_, i}); ++i) inflow += m_.PondInflowSeries(st_, p_, i);
    return StoredAt(level) >= inflow * m_.DeltaT * units::kSecondsPerMinute;
}

// The linear scan from trial `from`: every width in turn up to the first accepted one.
bool PondSearch::ScanWidths(const std::vector<float>& widths, std::size_t from)
{
    for (std::size_t j = from; j < widths.size(); ++j) {
        const std::optional<TrialResult> r = RouteWidth(widths[j]);
        if (!r) return false;
        if (OrificeAccepted(*r)) return true;
    }
    return false;
}

// The bisecting search of the widths (OrificeTrialsMonotone holds): the first width whose peak level
// keeps the HWL and the crest, found by brackets. The linear scan refuses every width before it
// (their levels are higher still) and stops at it when its outflow keeps what the limit asks for;
// otherwise it goes on from the next width, as here. Nothing when a probe shows that the levels do
// not fall with the width: the caller then scans from the start.
std::optional<bool> PondSearch::BisectWidths(const std::vector<float>& widths)
{
    const int n = static_cast<int>(widths.size());
    auto levelKept = [](const TrialResult& r) { return r.h < r.hwl && r.h <= r.crest; };
    Bracket b(-1, n);
    auto probe = [&](int t) -> bool {
        const std::optional<TrialResult> r = RouteWidth(widths[static_cast<std::size_t>(t)]);
        if (!r) return false;
        b.record(t, levelKept(*r), StorageOver(*r, std::min(r->hwl, r->crest)));
        return true;
    };
    if (n == 0) return false;
    // first the first width when the pond holds all its inflow below the level it must keep, else
    // the width that lets AllowableQc through at the HWL (the width found lets less through at a
    // level no higher, so it is rarely wider); the next probes by the storage that width leaves
    const double crest = m_.OutletEntryLevel(st_, p_, m_.OutletFacilityCount(st_, p_) + 1);
    const int estimate = static_cast<int>(std::lround((EstimatedWidth() - kFirstWidth) / kWidthStep));
    const int first = HoldsInflow(std::min(m_.PondHWL(st_, p_), crest)) ? 0 : std::clamp(estimate, 0, n - 1);
    if (!probe(first)) return false;
    b.slope = -WidthSlope(widths[static_cast<std::size_t>(first)]);
    while (b.hi - b.lo > 1) {
        if (!probe(b.next())) return false;
    }
    if (b.hi == n) {
        // no width keeps the level: the linear scan ends on the last one, refused
        if (b.last != n - 1 && !probe(n - 1)) return false;
        return false;
    }
    // the width before is refused (or there is none): this is where the linear scan stops first
    if (b.last != b.hi && !probe(b.hi)) return false;
    if (b.hi > 0 && b.lo != b.hi - 1) return std::nullopt;
    const TrialResult r = Read();
    if (OrificeAccepted(r)) return true;
    return ScanWidths(widths, static_cast<std::size_t>(b.hi) + 1);
}

// Whether every outlet rule of the search case never lets less out at a higher level, so that a
// pond with more storage or more outlet has a lower level at every step, as long as it stays below
// the HWL: a single-tank pond of the network product routed directly on the simple sheet, without
// the river's level, the peak cut, the Mie coefficients or the raised orifice; every facility a
// rectangular orifice (or a circle routed as its square) whose weir and orifice limits keep the flow
// rising (kLeastLimitQuotient); a spillway of the simple sheet above facility 1; a level table
// whose levels rise and whose volumes do not fall.
bool PondSearch::RulesRiseWithLevel() const
{
    if (twoTank_ || m_.RoutingOption != kRoutingDirect || m_.ProductMode != kProductNetwork ||
        IsLateralPondType(m_.PondType(st_, p_)))
        return false;
    if (m_.GuidelineInfiltration != kGuidelineSimpleSheet || m_.MieFlowFormula == kMieFormulaOn ||
        m_.OrificeRaiseRule == kOrificeRaiseOn || PeakCutActive(m_) || PeakCutStorageFormula2(m_))
        return false;
    if (m_.RiverConditions == kRiverConditionsOn && m_.RiverLevelInfluence(st_, p_) == kYesCode) return false;
    const int n = m_.OutletFacilityCount(st_, p_);
    if (n < 1 || !m_.OutletRtShape.inBounds({st_, p_, n + 1, c_})) return false;
    for (int k = 1; k <= n; ++k) {
        const int16_t kind = m_.OutletRtShape(st_, p_, k, c_);
        const bool square = kind == kOutletRectOrifice ||
                            (kind == kOutletCircOrifice && m_.CircularOrificeCalc == kCircularAsSquare);
        const double c1 = m_.OutletRtC1(st_, p_, k, c_), c2 = m_.OutletRtC2(st_, p_, k, c_);
        if (!square || !(c1 > 0) || !(c2 > 0) || c1 >= kMieCoefCode) return false;
        // qO(1.8 DL) / qW(1.2 DL) = C1 sqrt(2g 1.3) / (C2 1.2^1.5)
        const double quotient = c1 * std::sqrt(units::kTwoG * kOrificeHeadDepth) / (c2 * std::pow(kWeirLimitDepth, 1.5));
        if (!(quotient >= kLeastLimitQuotient)) return false;
    }
    const int16_t spillway = m_.OutletRtShape(st_, p_, n + 1, c_);
    if (spillway != kOutletRaisedOrifice && spillway != kOutletRectOrifice && spillway != kOutletCircOrifice) return false;
    if (!(m_.OutletRtC2(st_, p_, n + 1, c_) > 0)) return false;
    if (!(m_.OutletRtLevel(st_, p_, n + 1, c_) > m_.OutletRtLevel(st_, p_, 1, c_))) return false;
    for (int r = 2; r <= m_.HvUsedRowCount(st_, p_); ++r) {
        if (!(m_.HvUsedH(st_, p_, r) > m_.HvUsedH(st_, p_, r - 1))) return false;
    }
    return true;
}

// Whether every step of the routing keeps the order of the levels before it (a higher level before,
// a level not lower after), for the outlets with the lowest orifice `lowestWidth` wide (0: as it
// is) and the table's areas scaled by `areaFactor`, below the HWL: the area of each segment of the
// table at least kStepSafety dt 30 times the steepest rise of the outflow over it. An empty pond
// starts anew from its inflow, which keeps the order when no outlet lets water out at the bottom
// of the table (then V >= O dt 30 at every level, by the areas). Without the pond's infiltration.
bool PondSearch::StepsMonotone(double lowestWidth, double areaFactor) const
{
    const int16_t mix = m_.OutletMix(st_, p_);
    if (mix == kMixAllInfiltrate || mix == kMixSomeInfiltrate || mix == kMixInfilPump) return false;
    const int rows = m_.HvUsedRowCount(st_, p_);
    if (rows < 2) return false;
    const bool areas = m_.HvInputMode(st_, p_) == kHvLevelArea;
    if (!areas && m_.HvUsedV(st_, p_, 1) != 0.0) return false;
    const double bottom = m_.HvUsedH(st_, p_, 1), hwl = m_.PondHWL(st_, p_);
    const int n = m_.OutletFacilityCount(st_, p_);
    struct Opening {
        double z, b, d, c1, c2;
        bool spillway;
    };
    std::vector<Opening> openings;
    for (int k = 1; k <= n + 1; ++k) {
        Opening o{m_.OutletRtLevel(st_, p_, k, c_), m_.OutletRtBL(st_, p_, k, c_), m_.OutletRtDL(st_, p_, k, c_),
                  m_.OutletRtC1(st_, p_, k, c_), m_.OutletRtC2(st_, p_, k, c_), k == n + 1};
        if (k == kLowestSlot && lowestWidth > 0) {
            // the trial opening, or the square of its area where a circle is routed as a square
            const double bl = lowestWidth + 1 / kMilli, dl = m_.AutoOrificeRatio * bl + 1 / kMilli;
            o.b = std::max(bl, std::sqrt(bl * dl));
            o.d = std::max(dl, std::sqrt(bl * dl));
        }
        if (!(o.z >= bottom)) return false;
        openings.push_back(o);
    }
    const double stepVolume = kStepSafety * kHalfStepSeconds * m_.DeltaT;
    for (int r = 2; r <= rows; ++r) {
        const double lo = m_.HvUsedH(st_, p_, r - 1), hi = std::min(m_.HvUsedH(st_, p_, r), hwl);
        if (lo >= hwl) break;
        const double area = std::min(1.0, areaFactor) *
                            (areas ? std::min(m_.HvUsedA(st_, p_, r - 1), m_.HvUsedA(st_, p_, r))
                                   : (m_.HvUsedV(st_, p_, r) - m_.HvUsedV(st_, p_, r - 1)) / (m_.HvUsedH(st_, p_, r) - lo));
        double slope = 0.0;
        for (const Opening& o : openings) slope += OpeningSlopeBound(o.z, o.b, o.d, o.c1, o.c2, lo, hi, o.spillway);
        if (!(area >= stepVolume * slope)) return false;
    }
    return true;
}

// The orifice search's trials are monotone: the rules rise with the level, the lowest orifice's
// flow never falls as the width grows (kMostLimitQuotient), the limit is one of the level, and the
// steps keep the order of the levels up to the largest width.
bool PondSearch::OrificeTrialsMonotone(double largestWidth) const
{
    if (m_.AutoOrificeLimit != kAutoLimitBoth && m_.AutoOrificeLimit != kAutoLimitLevel) return false;
    if (!RulesRiseWithLevel() || !StepsMonotone(largestWidth, 1.0)) return false;
    const double c1 = m_.OutletRtC1(st_, p_, kLowestSlot, c_), c2 = m_.OutletRtC2(st_, p_, kLowestSlot, c_);
    const double quotient = c1 * std::sqrt(units::kTwoG * kOrificeHeadDepth) / (c2 * std::pow(kWeirLimitDepth, 1.5));
    return quotient <= kMostLimitQuotient;
}

bool PondSearch::MinOrifice()
{
    // the opening starts closed; the section ratio H/W to 0.001, both parts 1 when either is 0
    LowestBL() = 0;
    LowestDL() = 0;
    if (m_.OrificeRatioH == 0 || m_.OrificeRatioW == 0) m_.OrificeRatioH = m_.OrificeRatioW = 1;
    m_.AutoOrificeRatio = static_cast<float>(Round5f(m_.OrificeRatioH / m_.OrificeRatioW, static_cast<float>(kMilli)));

    // For w = 0.1 To bound Step 0.01, the counter a single
    const float end = static_cast<float>(WidthBound());
    std::vector<float> widths;
    for (float w = kFirstWidth; w <= end && static_cast<int>(widths.size()) < kMaxWidthTrials; w += kWidthStep)
        widths.push_back(w);
    if (search_ == AutoSearch::Bisecting && !widths.empty() && OrificeTrialsMonotone(widths.back())) {
        if (const std::optional<bool> found = BisectWidths(widths)) return *found;
    }
    return ScanWidths(widths, 0);
}

// --- smallest pond volume -------------------------------------------------------------------

void PondSearch::SaveUsedTable()
{
    const int n = m_.HvUsedRowCount(st_, p_);
    m_.AutoHvSavedA.growLast(n);
    m_.AutoHvSavedV.growLast(n);
    for (int r = 1; r <= n; ++r) {
        m_.AutoHvSavedA(st_, p_, r) = m_.HvUsedA(st_, p_, r);
        m_.AutoHvSavedV(st_, p_, r) = m_.HvUsedV(st_, p_, r);
    }
}

// The last row of the used table at the sediment level (both to 0.001 m); 0 when none.
int PondSearch::SedimentRow() const
{
    const double sediment = Thousandths5(m_.SedimentLevel(st_, p_));
    int row = 0;
    for (int r = 1; r <= m_.HvUsedRowCount(st_, p_); ++r)
        if (Thousandths5(m_.HvUsedH(st_, p_, r)) == sediment) row = r;
    return row;
}

// Areas (levels and areas entered) or volumes of the used table at the present rate: rows below
// the sediment row as saved, the others Int((rate/100 + 1)·saved·1000 + 0.5)/1000.
void PondSearch::ScaleUsedTable(int sedimentRow)
{
    const bool areas = m_.HvInputMode(st_, p_) == kHvLevelArea;
    auto& used = areas ? m_.HvUsedA : m_.HvUsedV;
    const auto& saved = areas ? m_.AutoHvSavedA : m_.AutoHvSavedV;
    const float factor = m_.AutoVolumeRate / units::kPercentF + 1.0f;
    for (int r = 1; r <= m_.HvUsedRowCount(st_, p_); ++r) {
        const double s = saved(st_, p_, r);
        used(st_, p_, r) = r < sedimentRow ? s : Round5(static_cast<double>(factor) * s, kMilli);
    }
}

// AutoVolumeRate moved by `delta` (%), kept to 0.01 %.
float MovedRate(float rate, double delta) { return static_cast<float>(Round5(delta + rate, kRateDecimals)); }

// Routes the table scaled by `hundredths` 0.01 % and draws the trial; nothing when the routing
// stopped.
std::optional<TrialResult> PondSearch::RouteRate(int hundredths, int sediment)
{
    m_.AutoVolumeRate = MovedRate(0.0f, static_cast<double>(hundredths) / kRateDecimals);
    ScaleUsedTable(sediment);
    if (!Route()) return std::nullopt;
    view_.drawVolumeTrial(m_, ++volumeTrial_);
    const TrialResult r = Read();
    ShowValues();
    return r;
}

// The linear scan of the rates from 0 %: steps of 1 %, 0.1 % and 0.01 % in the direction `sign`,
// each pass from where the one before ended, ending at its first stop and stepping back, except
// after the finest growing step. Returns whether a pass stopped (the caller still checks the rate the table is left at); false
// with the table flagged when a routing stopped.
bool PondSearch::ScanRates(int sign, int sediment)
{
    m_.AutoVolumeRate = 0;
    const int multiple = m_.AutoVolumeMaxMultiple;
    bool stopped = false;
    for (int e = 0; e < kRatePasses; ++e) {
        const double step = std::pow(10.0, -e);
        const int count = e > 0 ? kFineTrials : sign > 0 ? (multiple - 1) * kRateTrialsPerPercent : kShrinkTrials;
        for (int t = 1; t <= count; ++t) {
            m_.AutoVolumeRate = MovedRate(m_.AutoVolumeRate, sign * step);
            ScaleUsedTable(sediment);
            if (!Route()) return false;
            view_.drawVolumeTrial(m_, ++volumeTrial_);
            const TrialResult r = Read();
            const bool stop = sign > 0 ? VolumeKept(r) : !WithinQc(r.q) || r.h >= r.crest;
            if (!stop) {
                ShowValues();
                continue;
            }
            // back to the last rate on the other side, except after the finest growing step
            if (!(sign > 0 && e == kRatePasses - 1)) {
                m_.AutoVolumeRate = MovedRate(m_.AutoVolumeRate, -sign * step);
                ScaleUsedTable(sediment);
                if (!Route()) return false;
            }
            stopped = true;
            break;
        }
    }
    return stopped;
}

// The volume search's trials are monotone when the rules rise with the level: a larger table has a
// lower level at every step, so a lower peak level and (the outflow rising with the level) a lower
// peak outflow, as long as the steps keep the order of the levels (checked here for the table as
// entered, the smallest a growing search routes; a shrinking one checks each smaller table before
// it routes it). The growing scan settles on the smallest rate (0.01 %) that keeps the crest and Qc,
// the shrinking one on the rate 0.01 % above the largest that stops (reaches the crest or passes Qc).
bool PondSearch::VolumeTrialsMonotone() const
{
    return m_.AutoVolumeMaxMultiple >= 2 && RulesRiseWithLevel() && StepsMonotone(0.0, 1.0);
}

// The largest shrinking (0.01 %) whose table keeps the order of the levels at every step, as
// StepsMonotone checks it for the table scaled by the rate; 0 when none does.
int PondSearch::ShrinkLimit() const
{
    auto kept = [&](int x) { return StepsMonotone(0.0, 1.0 - static_cast<double>(x) / (kHundredthsPerPercent * units::kPercent)); };
    if (kept(kShrinkFloor)) return kShrinkFloor;
    // a smaller table needs more area for the same outflow: the check holds from 0 up to a limit
    int lo = 0, hi = kShrinkFloor;
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        (kept(mid) ? lo : hi) = mid;
    }
    return lo;
}

// The bisecting search of the rates (VolumeTrialsMonotone holds), in hundredths of a per cent from
// the table as entered (rate 0, routed by the caller just before: `start`). Growing: the first rate
// that keeps, between 0 (which does not) and the largest the scan reaches; shrinking: the first
// rate going down that stops, between 0 and the smallest table whose steps are checked to keep the
// order of the levels (each smaller table is refused before any is routed), and the rate just above
// it routed last. The first probe scales the table by the storage the start trial lacks or leaves
// over. Nothing when no rate of that range turns: the caller then scans.
std::optional<bool> PondSearch::BisectRates(int sign, int sediment, const TrialResult& start)
{
    // trials along x = sign hundredths: the first side is where the scan goes on
    auto otherSide = [&](const TrialResult& r) { return sign > 0 ? VolumeKept(r) : !WithinQc(r.q) || r.h >= r.crest; };
    auto distance = [&](const TrialResult& r) { return sign > 0 ? VolumeOver(r) : -VolumeOver(r); };
    // growing, the scan goes on from its largest step of 1 % by its finer steps (the last one
    // routed when no rate keeps); shrinking, it is bisected down to the smallest table checked
    const int coarse = (m_.AutoVolumeMaxMultiple - 1) * kRateTrialsPerPercent * kHundredthsPerPercent;
    const int top = sign > 0 ? coarse + kFineTrials * kHundredthsPerTenth + kFineTrials : ShrinkLimit();
    if (top < 1) return std::nullopt;
    Bracket b(0, top + 1);
    b.start(0, distance(start));
    // one hundredth of a per cent scales the storage at the crest by that much
    b.slope = -StoredAt(start.crest) / (kHundredthsPerPercent * units::kPercent);
    auto probe = [&](int x) -> bool {
        const std::optional<TrialResult> r = RouteRate(sign * x, sediment);
        if (!r) return false;
        b.record(x, otherSide(*r), distance(*r));
        return true;
    };
    while (b.hi - b.lo > 1) {
        if (!probe(b.next())) return false;
    }
    if (b.hi > top) {
        if (sign < 0) return std::nullopt;
        // no rate keeps: the scan ends on its last rate without a stop
        if (b.last != top && !RouteRate(top, sediment)) return false;
        return false;
    }
    // growing: the rate found is routed last; shrinking: the rate above it (0 % when it is 0.01 %)
    const int settle = sign > 0 ? b.hi : b.lo;
    if (b.last != settle && !RouteRate(sign * settle, sediment)) return false;
    return true;
}

bool PondSearch::MinVolume()
{
    // the search starts from the table as entered, not from the one an earlier search scaled
    UnscaleLevelTable(m_, st_, p_);
    SaveUsedTable();
    const int sediment = SedimentRow();
    SelectCase();
    m_.AutoVolumeRate = 0;

    // grow while the peak level of the table as entered reaches the crest, else shrink; the pond's
    // present results may be those of a table an earlier search scaled or of one edited since, so
    // the table the search starts from is routed once first
    if (!Route()) {
        m_.AutoVolumeScaled(st_, p_) = kFlagOn;
        return false;
    }
    const TrialResult start = Read();
    const int sign = start.h >= start.crest ? 1 : -1;
    std::optional<bool> stopped;
    if (search_ == AutoSearch::Bisecting && VolumeTrialsMonotone()) stopped = BisectRates(sign, sediment, start);
    if (!stopped) stopped = ScanRates(sign, sediment);
    m_.AutoVolumeScaled(st_, p_) = kFlagOn;
    // a success stands only for the rate the pond is left at, by that rate's own routing (the last
    // one): stepping back to 0 % after a first failing trial, or finer passes that never stopped,
    // can leave a rate that does not keep the crest and Qc
    return *stopped && VolumeKept(Read());
}

// --- given orifice --------------------------------------------------------------------------

// A circular lowest facility (by its stored diameter D) becomes the trial opening: the square of
// equal area, side √(D²·π/4), its level D/2 + entered sill − side/2 to 0.001 m so that the centre
// stays; or, routed as a circle, width D, height 0 at the entered sill.
void PondSearch::GivenOrifice()
{
    if (LowestKind() == kOutletCircOrifice) {
        const float d = LowestDiameter();
        if (m_.CircularOrificeCalc == kCircularAsSquare) {
            const double dd = static_cast<double>(d);
            const float side = static_cast<float>(std::sqrt(dd * dd * kPiSquare / 4));
            LowestBL() = side;
            LowestDL() = side;
            LowestLevel() = Round5001(static_cast<double>(d / 2) + EnteredSill() - static_cast<double>(side / 2), kMilli);
        } else if (m_.CircularOrificeCalc == kCircularAsCircle) {
            LowestBL() = d;
            LowestDL() = 0;
            LowestLevel() = EnteredSill();
        }
    }
    Route();
}

}  // namespace

int AutoCalcCase(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    const int count = m.SectionCaseCount(st, p);
    // a case named by `c` that the last calculation left selectable; 0 otherwise
    auto valid = [&](int c) { return c >= 1 && c <= count && m.CaseSelect(st, p, c) == kCaseListed ? c : 0; };
    int chosen = kFirstCase;
    if (count != 1) {
        const int a = valid(m.NoOutletPond(st, p));
        const int b = valid(m.HydroFileCase(st, p));
        chosen = b > 0 ? b : a > 0 ? a : kFirstCase;
    }
    for (int c = 1; c <= count; ++c)
        m.CaseSelect(st, p, c) = static_cast<int16_t>(c == chosen ? kCaseListed : kCaseSetAside);
    return chosen;
}

void AutoCalcSearch(Model& m, CalcView& view, int calcMode, Prompt& prompt, AutoSearch searchKind)
{
    const int st = m.CurStage, p = m.CurPond;
    const int mode = m.AutoCalcMode.inBounds({st, p}) ? m.AutoCalcMode(st, p) : 0;
    if (mode < kAutoCalcMinOrifice || mode > kAutoCalcGivenOrifice) {
        view.progress().setValue(0);
        return;
    }
    PondSearch search(m, view, calcMode, prompt, searchKind);
    switch (mode) {
    case kAutoCalcMinOrifice:
        search.SelectCase();
        search.EndNotice(search.MinOrifice());
        break;
    case kAutoCalcMinVolume:
        search.EndNotice(search.MinVolume());
        break;
    default:
        search.SelectCase();
        search.GivenOrifice();
        break;
    }
    search.ShowValues();
    view.progress().setValue(0);
}

}  // namespace kelvo
