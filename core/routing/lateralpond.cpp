// The pond side of a lateral-overflow routing step (see lateralpond.h).
#include "core/routing/lateralpond.h"

#include <algorithm>
#include <cmath>

#include "core/routing/infilformulas.h"
#include "core/routing/outletdischarge.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo::lateral {

namespace {

// Works out what the pond releases in a step, facility by facility, and for the table method finds
// the pond level too. LateralPondOutflow takes both water levels as given and applies the
// formulas; the table functions try levels and read free outflow from the level-discharge table.
// Both write flows into the case's columns of RoutingResultTable, where AddToTotals sums them, and
// both go to ChannelLevelDischarge when the channel acts on an outlet. Step k reads the storage
// and flows of step k - 1, so steps have to run in rising order.
constexpr double kG = 9.8, kTwoG = 19.6;
constexpr double kWeirLimitFactor = 1.2, kOrificeLimitFactor = 1.8;  // x DL above the sill
constexpr double kOpenWeirCoef = 1.75;                              // formula 2's free weir below the sill
constexpr double kHalfMinuteSeconds = units::kSecondsPerMinute / 2.0;  // trapezoid of two flows over a step
constexpr double kMillimetre = 1000;
constexpr int kSearchDigits = 5, kTrialsPerDigit = 10;               // table routing: 0.0001 m
constexpr int kSummaryCase = 1;
constexpr int16_t kFormulaConduit = 1, kFormulaOrifice = 2, kFormulaMie = 3;

bool IsOrificeOrWeir(int16_t kind) { return IsOrificeOrWeirKind(kind); }

double RoundF(const Model& m, double x) { return Round5(x, m.FlowRoundFactor); }
double RoundL(const Model& m, double x) { return Round5001(x, m.FlowRoundFactor); }

double& Column(Model& m, int col, int k, int c) { return m.RoutingResultTable(col, k, c); }

// Totals of step k after facility i (n+2 and, for an infiltration kind, n+4; then n+5).
void AddToTotals(Model& m, int n, int i, int k, int c, bool infiltration)
{
    // The totals accumulate, so they must be zero before the first facility of a step and each
    // facility may be added only once. With n = 3, an infiltration flow of 0.2 and an orifice flow
    // of 0.5 give 0.7 in column 5, 0.2 in column 7 and 0.5 in column 8.
    Column(m, n + 2, k, c) = Round5(Column(m, n + 2, k, c) + Column(m, i, k, c), m.RoundFactor4);
    if (infiltration) {
        const double s = Round5(Column(m, n + 4, k, c) + Column(m, i, k, c), m.RoundFactor4);
        Column(m, n + 4, k, c) = s < 0 ? 0 : s;
    }
    const double out = Column(m, n + 2, k, c) - Column(m, n + 4, k, c);
    Column(m, n + 5, k, c) = out < 0 ? 0 : out;
}

// Formula 1: a closed conduit with friction.
std::optional<double> ConduitDischarge(const Model& m, int st, int p, int i, int c, double d, double dc)
{
    const double BL = m.OutletRtBL(st, p, i, c), DL = m.OutletRtDL(st, p, i, c);
    double R = 0;
    if (m.OutletRtShape(st, p, i, c) == kOutletTrapWeir) {
        const double M2 = m.OutletRtM2(st, p, i, c);
        const double T = BL + 2 * M2 * d;
        // The perimeter includes the top width T, as the rectangular branch counts BL twice: BL =
        // 2 and d = 1 give R = 2 / 6 there.
        const double P = BL + T + 2 * std::sqrt(d * d + M2 * d * M2 * d);
        if (P != 0) R = (BL + T) * d / 2 / P;
    } else if (BL + d != 0) {
        R = BL * d / (2 * BL + 2 * d);
    }
    const double n = m.OutletRtRoughness(st, p, i, c);
    // A zero radius drops the friction term, since the division by a power of R would fail.
    const double f = R > 0 ? 2 * kG * m.OutletRtOrificeLen(st, p, i, c) * n * n / std::pow(R, 4.0 / 3.0) : 0.0;
    const double K = 1 + m.OutletRtEntryLoss(st, p, i, c) + f;
    if (K == 0) return std::nullopt;
    // Both depths are taken from the same sill, so this equals L - Lc. The callers below come here
    // only with L above Lc, which keeps the square roots real.
    const double head = d - dc;
    const double Qs = BL * dc * std::sqrt(kTwoG * head / K);
    // Water below the opening's top: weir flow over the head, plus Qs through the depth dc that
    // the channel drowns.
    if (DL >= d) return 2.0 / 3.0 * m.OutletRtC2(st, p, i, c) * BL * std::sqrt(kTwoG) * std::pow(head, 1.5) + Qs;
    if (dc > DL) return BL * DL * std::sqrt(kTwoG * head / K);
    // Pond above the opening's top and channel below it: the second power takes off the weir flow
    // that would pass above the opening.
    if (d > DL && DL > dc)
        return 2.0 / 3.0 * m.OutletRtC1(st, p, i, c) * BL * std::sqrt(kTwoG) * (std::pow(head, 1.5) - std::pow(d - DL, 1.5)) + Qs;
    return std::nullopt;
}

// Formula 2: the submerged orifice between its weir and orifice limits.
double SubmergedDischarge(Model& m, int st, int p, int i, int c, double L, double Lc)
{
    const double zi = m.OutletRtLevel(st, p, i, c), z1 = m.OutletRtLevel(st, p, 1, c);
    const double BL = m.OutletRtBL(st, p, i, c), DL = m.OutletRtDL(st, p, i, c), C1 = m.OutletRtC1(st, p, i, c);
    m.RtSillOffset = Round5001(zi - z1, kMillimetre);
    // The limits are measured from facility 1's level, as H is below. A sill 0.2 above it with DL
    // = 0.5 gives a weir limit of 0.6 + 0.2 = 0.8 and an orifice limit of 0.9 + 0.2 = 1.1.
    m.RtWeirLimit = Round5001(kWeirLimitFactor * DL + zi - z1, kMillimetre);
    m.RtOrificeLimit = Round5001(kOrificeLimitFactor * DL + zi - z1, kMillimetre);
    const double top = zi + DL;
    // A head of zero or less gives no flow, which covers a pond level below the middle of the
    // opening.
    const auto root = [](double h) { return h > 0 ? std::sqrt(kTwoG * h) : 0.0; };
    const double d = L - zi;
    double Qw = 0, Qo = 0;
    if (Lc < zi) {
        Qw = d > 0 ? kOpenWeirCoef * BL * std::pow(d, 1.5) : 0.0;
        Qo = C1 * BL * DL * root(d - DL / 2);
    } else if (Lc <= top) {
        Qw = C1 * BL * DL * root(L - Lc);
        // With the channel inside the opening, the orifice head runs from the pond level to the
        // middle of the part still above the channel.
        Qo = C1 * BL * DL * root(L - (Lc + (top - Lc) / 2));
    } else {
        // Above the opening both flows are the same, so the choice between the limits no longer
        // matters.
        Qw = Qo = C1 * BL * DL * root(L - Lc);
    }
    Qw = Round5(Qw, m.RoundFactor4);
    Qo = Round5(Qo, m.RoundFactor4);
    const double H = L - z1;
    if (H <= m.RtWeirLimit) return Qw;
    // With limits 0.8 and 1.1, H = 0.95 lies halfway, so flows of 2.0 and 3.0 give 2.5. If the
    // limits coincide, no H gets here and the divisor is never zero.
    if (H < m.RtOrificeLimit) return Round5(Qw + (H - m.RtWeirLimit) * (Qo - Qw) / (m.RtOrificeLimit - m.RtWeirLimit), m.RoundFactor4);
    return Qo;
}

// The facility read for OutletDischarge; the lateral pond has no rim overflow of the first mode's
// direct routing.
FacilityView Facility(const Model& m, int st, int p, int i, int c)
{
    FacilityView f = PondFacility(m, st, p, i, c, m.OutletRtShape(st, p, i, c));
    f.direct = false;
    return f;
}

// D(r, y): the facility in regime r at level y above facility 1.
double D(Model& m, const FacilityView& f, int16_t regime, double y) { return EvaluateFacility(m, f, regime, y); }

// Orifice: weir flow up to the weir limit, orifice flow above the orifice limit, straight between.
double OrificeAt(Model& m, const FacilityView& f, double h, double wl, double ol)
{
    if (h > ol) return D(m, f, kRegimeOrifice, h);
    if (h > wl) {
        // The end flows are taken at the limits and not at h, so the straight line meets the weir
        // curve at wl and the orifice curve at ol.
        const double qa = D(m, f, kRegimeOpeningWeir, wl), qb = D(m, f, kRegimeOrifice, ol);
        return qa + (h - wl) * (qb - qa) / (ol - wl);
    }
    return D(m, f, kRegimeOpeningWeir, h);
}

// The head is the depth above the facility's own sill, which the caller rounds to the millimetre.
// A kind without a formula here gives 0.
float Infiltration(Model& m, int16_t kind, int i, int c, float head)
{
    int16_t slot = static_cast<int16_t>(i), cs = static_cast<int16_t>(c);
    switch (kind) {
    case kOutletTrench: return InfilCalcTrench(m, slot, cs, head);
    case kOutletInfilPond: return InfilCalcPond(m, slot, cs, head);
    case kOutletCylBasin: return InfilCalcCylBasin(m, slot, cs, head);
    case kOutletRectBasin: return InfilCalcRectBasin(m, slot, cs, head);
    case kOutletLargeInfil: return InfilCalcLarge(m, slot, cs, head);
    default: return 0;
    }
}

// Step 4 of the direct evaluation: Q (and the after-rain Q2 of a raised orifice) of facility i.
double DirectFacility(Model& m, int st, int p, int i, int c, int n, int k, float L, bool sheet2, double& q2, bool& afterRainUsed)
{
    const int16_t kind = m.OutletRtShape(st, p, i, c);
    const double z1 = m.OutletRtLevel(st, p, 1, c), zi = m.OutletRtLevel(st, p, i, c);
    const double DL = m.OutletRtDL(st, p, i, c);
    const double C1 = m.OutletRtC1(st, p, i, c), C2 = m.OutletRtC2(st, p, i, c);
    // H counts from facility 1's level, and so do the sill offset and limits set below; only the
    // infiltration formulas use the depth above the facility's own sill.
    const double H = L - z1;
    const float hi = static_cast<float>(Round5001(L - zi, kMillimetre));
    const FacilityView f = Facility(m, st, p, i, c);
    const bool raise = m.OrificeRaiseRule == kOrificeRaiseOn;
    // These model fields are overwritten for each facility before its flow is evaluated, so after
    // the loop they describe the last facility evaluated.
    m.RtSillOffset = RoundL(m, zi - z1);
    m.RtOpeningTop = RoundL(m, DL + m.RtSillOffset);
    m.RtWeirLimit = RoundL(m, kWeirLimitFactor * DL + m.RtSillOffset);
    m.RtOrificeLimit = RoundL(m, kOrificeLimitFactor * DL + m.RtSillOffset);
    // The raised opening uses the same two factors on M2 in place of DL, giving the after-rain
    // flow its own pair of limits.
    if (raise) {
        const double m2 = m.OutletRtM2(st, p, i, c);
        m.RtWeirLimit2 = RoundL(m, kWeirLimitFactor * m2 + m.RtSillOffset);
        m.RtOrificeLimit2 = RoundL(m, kOrificeLimitFactor * m2 + m.RtSillOffset);
    }
    const bool spillSlot = i == n + 1;
    const bool mie = f.mie;
    const auto spillwayWeir = [&]() {
        // When the pond's outlet levels are marked equal, the weir formula applies at every level
        // and the storage balance below is not used.
        if (m.OutletLevelsEqual(st, p) == 1) return D(m, f, kRegimeUnlimitedWeir, H);
        double q = D(m, f, kRegimeRectWeir, H);
        if (static_cast<float>(m.PondHWL(st, p)) <= L) {
            // the spillway keeps the storage at the HWL's
            const double vTop = m.HvPitchV(st, p, std::max<int>(1, m.HvEnteredTopRow(st, p)));
            double others = 0;
            // Slot n+1 is evaluated last in LateralPondOutflow, so by then facilities 1 to n have
            // been handled for this step.
            for (int j = 1; j <= n; ++j) others += Column(m, j, k, c);
            // This is the step's storage balance solved for the spillway's flow with the new
            // storage set to vTop. If the previous storage equals vTop, inflows of 2 and 3, a
            // previous outflow of 1.5 and other flows of 0.5 leave 3.0. A negative result becomes
            // 0, as the spillway cannot feed the pond.
            q = (m.ResStorage(k - 1, c) - vTop) / (static_cast<double>(m.DeltaT) * kHalfMinuteSeconds) + m.OverflowSeries(st, p, k - 1) +
                m.OverflowSeries(st, p, k) - Column(m, n + 2, k - 1, c) - others;
            if (q < 0) q = 0;
        }
        return q;
    };
    const auto orifice = [&]() {
        // This variant changes regime once, at the opening's top, with no straight line between
        // and no after-rain flow.
        if (mie) return D(m, f, DL + m.RtSillOffset >= H ? kRegimeOpeningWeir : kRegimeOrifice, H);
        // The normal flow stops growing at the PondHWL level, while the after-rain flow below uses
        // the full H.
        const double hc = static_cast<float>(m.PondHWL(st, p)) > L ? H : m.PondHWL(st, p) - z1;
        const double q = OrificeAt(m, f, hc, m.RtWeirLimit, m.RtOrificeLimit);
        if (kind == kOutletRaisedOrifice && raise) {
            // Computed at every step where the rule is on; the caller decides by time whether q2
            // replaces q.
            q2 = OrificeAt(m, f, H, m.RtWeirLimit2, m.RtOrificeLimit2);
            afterRainUsed = true;
        }
        return q;
    };
    switch (kind) {
    case kOutletRaisedOrifice:
    case kOutletRectOrifice:
    case kOutletCircOrifice:
        if (H < m.RtSillOffset) return 0;
        // Under the simple sheet, an orifice entered in slot n+1 is treated as the spillway.
        if (spillSlot && !sheet2) return spillwayWeir();
        return orifice();
    case kOutletConstInfil:
    case kOutletPump:
    case kOutletBottom: {
        if (kind == kOutletBottom && sheet2) return 0;
        double q = 0;
        // The simple sheet lets the rate grow with H up to the limit level DL: C1 = 0.01, C2 =
        // 0.02, z1 = 10, DL = 11 and L = 11.5 give 0.01 + 0.02 * 1 = 0.03. The other sheets use C1
        // alone and also count a level exactly at the sill.
        if (sheet2 ? H >= m.RtSillOffset : H > m.RtSillOffset) q = sheet2 ? C1 : C1 + C2 * std::min(H, DL - z1);
        // The pump gives its flow only while the pond is below DL; a DL of zero or less with z1
        // not negative lifts that condition.
        if (kind == kOutletPump && !((DL <= 0 && z1 >= 0) || L < DL)) q = 0;
        return q;
    }
    case kOutletTrench:
        if (sheet2) return H >= m.RtSillOffset ? Infiltration(m, kind, i, c, hi) : 0.0;
        return H > m.RtSillOffset ? m.OutletRtLenN(st, p, i, c) * C1 + C2 * (L - zi) : 0.0;
    case kOutletTrapWeir:
        if (H < m.RtSillOffset) return 0;
        if (spillSlot && !sheet2) return D(m, f, kRegimeTrapWeir, H);
        if (mie && !sheet2) return D(m, f, DL + m.RtSillOffset >= H ? kRegimeOpeningWeir : kRegimeOrifice, H);
        {
            // The flow at the opening's top starts the straight line up to the orifice limit, and
            // the maximum below keeps any higher level from giving less than it.
            const double qt = D(m, f, kRegimeTrapWeir, m.RtOpeningTop);
            if (H <= m.RtOpeningTop) return D(m, f, kRegimeTrapWeir, H);
            double q;
            if (H <= m.RtOrificeLimit) {
                const double qb = D(m, f, kRegimeTrapOrifice, m.RtOrificeLimit);
                q = qt + (H - m.RtOpeningTop) * (qb - qt) / (m.RtOrificeLimit - m.RtOpeningTop);
            } else {
                q = D(m, f, kRegimeTrapOrifice, H);
            }
            return std::max(q, qt);
        }
    case kOutletRectWeir:
        // This kind gives no flow under the simple sheet, nor do the infiltration kinds that
        // follow.
        if (!sheet2 || H < m.RtSillOffset) return 0;
        return spillwayWeir();
    case kOutletInfilPond:
    case kOutletCylBasin:
    case kOutletRectBasin:
    case kOutletLargeInfil:
        if (!sheet2) return 0;
        return H >= m.RtSillOffset ? Infiltration(m, kind, i, c, hi) : 0.0;
    default: return 0;
    }
}

}  // namespace

// An empty result means that no formula case applied; LateralPondOutflow then keeps the flow it
// already had.
std::optional<double> ChannelLevelDischarge(Model& m, int i, int c, float L, float Lc)
{
    const int st = m.CurStage, p = m.CurPond;
    const double zi = m.OutletRtLevel(st, p, i, c), z1 = m.OutletRtLevel(st, p, 1, c);
    const double d = L - zi, dc = Lc - zi;
    switch (m.RiverHeadFormula) {
    case kFormulaConduit: return ConduitDischarge(m, st, p, i, c, d, dc);
    case kFormulaOrifice: return SubmergedDischarge(m, st, p, i, c, L, Lc);
    case kFormulaMie: {
        const double DL = m.OutletRtDL(st, p, i, c);
        const double top = Round5(DL + zi - z1, kMillimetre);
        // The flow height is the depth over the sill until the water reaches the opening's top,
        // and the full DL from there on.
        const double open = L - z1 < top ? d : DL;
        return m.OutletRtC1(st, p, i, c) * m.OutletRtBL(st, p, i, c) * open * std::sqrt(kTwoG * (L - Lc));
    }
    default: return std::nullopt;
    }
}

// Evaluates facilities 1 to n+1 at the levels already stored for step k, then trims the release if
// the pond was empty. The totals are not cleared on entry and a facility with its sill at or above
// the pond level is skipped without touching its column, so the step's columns must be zero
// beforehand.
void LateralPondOutflow(Model& m, int k, int c)
{
    const int st = m.CurStage, p = m.CurPond;
    const int n = m.OutletFacilityCount(st, p);
    const bool sheet2 = m.GuidelineInfiltration != kGuidelineSimpleSheet;
    const float L = m.PondLevelSeries(st, p, k), Lc = m.ChanDownLevelSeries(st, p, k);
    // Step k stands at time (k - 1) * step, so with a step of 10 and rain lasting 60, k = 7 is
    // still rain and k = 8 is the first step after it.
    const bool afterRain = static_cast<float>(m.RoutingResultStep * static_cast<float>(k - 1)) > m.RainDurationMin;
    for (int i = 1; i <= n + 1; ++i) {
        m.LoopI = static_cast<int16_t>(i);
        const int16_t kind = m.OutletRtShape(st, p, i, c);
        const double zi = m.OutletRtLevel(st, p, i, c);
        if (static_cast<float>(zi) >= L) continue;
        double q2 = 0;
        bool afterRainUsed = false;
        double q = DirectFacility(m, st, p, i, c, n, k, L, sheet2, q2, afterRainUsed);
        // A raised orifice is not among these kinds, so it keeps its free flow whatever the
        // channel level.
        const bool channelKind = kind == kOutletRectOrifice || kind == kOutletCircOrifice || kind == kOutletTrapWeir ||
                                 (sheet2 && kind == kOutletRectWeir);
        if (m.LatRiverInfluence(st, p) == kYesCode && channelKind && static_cast<float>(zi) <= Lc) {
            if (L > Lc) {
                if (const auto qc = ChannelLevelDischarge(m, i, c, L, Lc)) q = *qc;
            } else {
                // A channel at or above the pond level stops the outlet; no flow back into the
                // pond is computed here.
                q = 0;
            }
        }
        const double value = afterRainUsed && afterRain ? q2 : q;
        Column(m, i, k, c) = RoundF(m, value);
        AddToTotals(m, n, i, k, c, IsInfiltrationKind(kind));
    }
    m.LoopI = static_cast<int16_t>(n + 2);

    // a pond empty at the previous step releases no more than its inflow
    const double inflow = m.OverflowSeries(st, p, k);
    const double vPrev = m.ResStorage(k - 1, c);
    const bool bottomFirst = m.OutletRtShape(st, p, 1, c) == kOutletBottom;
    // A previous storage that merely rounds to zero counts as empty only if facility 1 is the
    // bottom kind; otherwise it must be exactly 0.
    if (!(inflow < Column(m, n + 2, k, c) && (vPrev == 0 || (Round5001(vPrev, kMillimetre) == 0 && bottomFirst)))) return;
    const double F = m.FlowRoundFactor;
    double excess = Column(m, n + 2, k, c) - inflow;
    // The excess is taken from the highest-numbered facility first, leaving slot n+1 alone. With
    // inflow 0.5 and flows 0.4 and 0.3, the excess of 0.2 cuts facility 2 to 0.1 and facility 1
    // stays whole.
    for (int i = n; i >= 1; --i) {
        double& qi = Column(m, i, k, c);
        double next, r;
        if (static_cast<float>(qi) > excess) {
            next = qi - excess;
            r = excess;
        } else {
            next = 0;
            r = qi;
        }
        qi = Round5001(std::max(next, 0.0), F);
        excess = Round5001(excess - r, F);
        if (excess <= 0) break;
    }
    // The totals are rebuilt from zero because AddToTotals only adds to what is there.
    Column(m, n + 2, k, c) = Column(m, n + 4, k, c) = Column(m, n + 5, k, c) = 0;
    for (int i = 1; i <= n + 1; ++i) AddToTotals(m, n, i, k, c, IsInfiltrationKind(m.OutletRtShape(st, p, i, c)));
}

namespace {

// The pond level of a storage in the refined table (rows 2..n, extrapolated above), rounded to
// the millimetre; `row` the bracketing row.
float TableLevel(const Model& m, int st, int p, double v, float previous, int& row)
{
    const int rows = m.LevelTableRowCount(st, p);
    // The last row is the default, so a storage beyond the table extends its last two rows.
    int i = rows;
    for (int r = 2; r <= rows; ++r)
        if (v < m.HvPitchV(st, p, r)) {
            i = r;
            break;
        }
    row = i;
    // With fewer than two rows there is nothing to interpolate, and the previous level stands; two
    // rows of equal volume also keep it.
    if (i < 2) return previous;
    const double v0 = m.HvPitchV(st, p, i - 1), v1 = m.HvPitchV(st, p, i);
    double level = previous;
    if (v1 != v0) level = (m.HvPitchH(st, p, i) - m.HvPitchH(st, p, i - 1)) * (v - v0) / (v1 - v0) + m.HvPitchH(st, p, i - 1);
    return static_cast<float>(Round5(level, kMillimetre));
}

// Step 2 of the table pond step: every facility at level L, the totals and the storage of step k.
void TableFacilities(Model& m, int k)
{
    const int st = m.CurStage, p = m.CurPond, w = m.CurLatWeir;
    const int n = m.OutletFacilityCount(st, p);
    const float L = m.PondLevelSeries(st, p, k), Lc = m.ChanDownLevelSeries(st, p, k);
    const double q = m.OverflowSeries(st, p, k);
    const double z1 = m.OutletRtLevel(st, p, 1, w);
    // ResStorage(k, w) is an input here and is overwritten with the new storage at the end, so a
    // caller that evaluates again must put the old value back first. Less than 0.001 m3 counts as
    // empty.
    const bool emptyStore = Int(m.ResStorage(k, w) * kMillimetre) / kMillimetre == 0;
    // Picks the discharge set read from the table: the second after the rain when the raise rule
    // is on, the first otherwise.
    const int set = m.OrificeRaiseRule == kOrificeRaiseOn &&
                            static_cast<float>(m.RoutingResultStep * static_cast<float>(k - 1)) > m.RainDurationMin
                        ? 2
                        : 1;
    // Clears the flows and totals of the previous trial, which the additions below would otherwise
    // build on.
    for (int col = 1; col <= n + 5; ++col) Column(m, col, k, w) = 0;
    for (int f = 1; f <= n + 1; ++f) {
        const int16_t kind = m.OutletRtShape(st, p, f, w);
        const double sill = m.OutletRtLevel(st, p, f, w);
        const double C1 = m.OutletRtC1(st, p, f, w), C2 = m.OutletRtC2(st, p, f, w);
        const float DL = m.OutletRtDL(st, p, f, w);
        double Q = 0;
        if (kind == kOutletBottom && m.ResStorage(k, w) != 0 && static_cast<float>(sill) <= L) {
            Q = C1;
        } else if (kind == kOutletPump) {
            const double cap = static_cast<float>(sill) <= L ? C1 : 0.0;
            if (L <= DL || (DL <= 0 && z1 >= 0)) {
                // An empty pond lets the pump pass no more than the inflow; with water stored, the
                // pump does not drop below its flow of the previous step.
                if (emptyStore) {
                    Q = Round5(std::min(q, cap), m.RoundFactor4);
                } else {
                    Q = std::max(cap, Column(m, f, k - 1, w));
                }
            }
        } else if (!IsOrificeOrWeir(kind)) {
            if (static_cast<float>(sill) <= L) {
                double rate;
                if (IsStoringInfiltrationKind(kind)) {
                    rate = C1 * m.OutletRtLenN(st, p, f, w) + C2 * (L - sill);
                } else if (L > DL) {
                    rate = C2 * (static_cast<double>(DL) - z1) + C1;  // held at its value at the limit level
                } else {
                    rate = C2 * (L - z1) + C1;
                }
                // Above the sill the full rate applies. Exactly at the sill, an empty pond passes
                // at most the inflow, and one with storage gives nothing if the inflow is below
                // the rate, unless this is the sole facility.
                if (static_cast<float>(sill) < L) {
                    Q = rate;
                } else if (emptyStore) {
                    Q = std::min(q, rate);
                } else {
                    Q = q < rate && n != 1 ? 0.0 : rate;
                }
                Q = Round5(Q, m.RoundFactor4);
            }
        } else if (static_cast<float>(sill) > Lc || m.LatRiverInfluence(st, p) != kYesCode) {
            // the level-discharge table: free outflow, unless the channel's level acts on the
            // outlets (河川水位の影響考慮) and stands above the sill, as in the direct pond step
            const int rows = m.HqRowCount(st, p);
            for (int r = 2; r <= rows; ++r) {
                const float h0 = static_cast<float>(m.HqLevel(w, r - 1)), h1 = static_cast<float>(m.HqLevel(w, r));
                // Both ends belong to the interval, so a level on a shared row uses the lower
                // interval. A level outside the table leaves Q at 0.
                if (!(h0 <= L && L <= h1)) continue;
                const float dH = h1 - h0;
                const float q0 = static_cast<float>(m.HqDischarge(w, set, f, r - 1)), q1 = static_cast<float>(m.HqDischarge(w, set, f, r));
                const float dQ = q1 - q0;
                // Both forms describe the same straight line; a falling discharge is counted from
                // the upper row so that its difference enters as a positive number.
                if (dH != 0) Q = q1 >= q0 ? q0 + dQ * (L - h0) / dH : q1 + (-dQ) * (h1 - L) / dH;
                break;
            }
            Q = Round5(Q, m.RoundFactor4);
        } else if (L > Lc && kind != kOutletRaisedOrifice) {
            m.LoopI = static_cast<int16_t>(f);
            if (const auto qc = ChannelLevelDischarge(m, f, w, L, Lc)) Q = *qc;
        }
        // Above PondHWL, slot n+1 takes the inflow that the others leave. Column n+2 holds only
        // facilities 1 to n at this point, so an inflow of 3.0 and a total of 1.2 give 1.8.
        if (f == n + 1 && L > static_cast<float>(m.PondHWL(st, p))) {
            Q = q - Column(m, n + 2, k, w);
            if (!(Q > 0)) Q = 0;
        }
        Column(m, f, k, w) = Q;
        AddToTotals(m, n, f, k, w, IsInfiltrationKind(kind));
    }
    const double outflow = Column(m, n + 2, k, w);
    // Despite its name, this holds the step's total outflow, and the balance of the next step
    // reads it back as the previous outflow.
    m.ResInflow(k, w) = outflow;
    if (w == kSummaryCase) {
        m.PondSummarySeries(st, p, 1, k) = outflow;
        m.PondSummarySeries(st, p, 2, k) = Column(m, n + 4, k, w);
        m.PondSummarySeries(st, p, 3, k) = Column(m, n + 5, k, w);
    }
    // Mean net flow times the step length in seconds: inflows less outflows summing to 2 m3/s over
    // 10 minutes add 2 * 10 * 30 = 600 m3.
    const double v = (m.OverflowSeries(st, p, k - 1) + q - m.ResInflow(k - 1, w) - outflow) * m.DeltaT * kHalfMinuteSeconds +
                     m.ResStorage(k - 1, w);
    m.ResStorage(k, w) = v < 0 ? 0 : v;
}

}  // namespace

namespace {

// Step 1 of the table pond step: the level searched digit by digit and the facilities evaluated at
// it; returns the bracketing row of the last level look-up.
int TableLevelSearch(Model& m, int k)
{
    const int st = m.CurStage, p = m.CurPond, w = m.CurLatWeir;
    // The search climbs from the whole metre of facility 1's level in steps of 1, 0.1 and so on,
    // stepping back at the first trial whose balance gives a lower level than the one tried. If
    // trials hold up to 12.3456, then 13 fails, 12.1 to 12.3 hold, 12.4 fails, and the next digit
    // goes on from 12.3.
    double s = Int(m.OutletRtLevel(st, p, 1, w));
    int row = 0;
    const float previous = m.PondLevelSeries(st, p, k - 1);
    const double storageIn = m.ResStorage(k, w);
    for (int d = 0; d < kSearchDigits; ++d) {
        const double step = std::pow(10.0, -d);
        double t = s;
        for (int trial = 0; trial < kTrialsPerDigit; ++trial) {
            t += step;
            // TableFacilities reads the level from the series, so the trial has to be stored there
            // before the call.
            m.PondLevelSeries(st, p, k) = static_cast<float>(t);
            s = t;
            // The previous trial left its own storage here, which would change the empty-pond
            // decisions of this one.
            m.ResStorage(k, w) = storageIn;
            TableFacilities(m, k);
            const float level = TableLevel(m, st, p, m.ResStorage(k, w), previous, row);
            m.PondLevelSeries(st, p, k) = level;
            if (!(level >= static_cast<float>(s))) {
                s = t - step;
                break;
            }
        }
    }
    // Rounding to four decimals removes the error gathered by adding decimal steps.
    m.PondLevelSeries(st, p, k) = static_cast<float>(Round5001(s, 10000.0));
    m.ResStorage(k, w) = storageIn;
    // The last trial may have been a rejected one, so the flows and the storage are evaluated once
    // more at the level found.
    TableFacilities(m, k);
    return row;
}

}  // namespace

// Finds the level of step k without updating the maxima, and puts the storage back so that the
// same step can be evaluated again from the same start. The level, the facility columns and the
// stored outflow keep the values of this evaluation.
float LateralTablePondLevel(Model& m, int k)
{
    const int st = m.CurStage, p = m.CurPond, w = m.CurLatWeir;
    const double storageIn = m.ResStorage(k, w);
    TableLevelSearch(m, k);
    m.ResStorage(k, w) = storageIn;
    return m.PondLevelSeries(st, p, k);
}

// Runs the same search but keeps the resulting storage and updates the maxima. These only ever
// rise here, so they must be reset before a new run.
void LateralTablePondStep(Model& m, int k)
{
    const int st = m.CurStage, p = m.CurPond, w = m.CurLatWeir;
    const int n = m.OutletFacilityCount(st, p);
    const int row = TableLevelSearch(m, k);

    // the step's maxima
    const float L = m.PondLevelSeries(st, p, k);
    m.CaseVMax(st, p, w) = std::max(m.CaseVMax(st, p, w), m.ResStorage(k, w));
    const double out = Column(m, n + 5, k, w);
    m.LatOutletQMax(st, p, w) = std::max(m.LatOutletQMax(st, p, w), out);
    // The downstream peak is that of release and channel flow added at the same step, which can be
    // lower than the sum of their separate peaks.
    m.DownRiverFlowMax(st, p, w) = std::max(m.DownRiverFlowMax(st, p, w), out + m.ChanDownFlowSeries(st, p, k));
    const int16_t mix = m.OutletMix(st, p);
    if (mix == kMixAllInfiltrate || mix == kMixSomeInfiltrate) {
        m.CaseQohorMax(st, p, w) = std::max(m.CaseQohorMax(st, p, w), out);
        m.CaseQsMax(st, p, w) = std::max(m.CaseQsMax(st, p, w), Column(m, n + 4, k, w));
    }
    if (m.HvInputMode(st, p) == kHvLevelArea && row >= 2) {
        const double h0 = m.HvPitchH(st, p, row - 1), h1 = m.HvPitchH(st, p, row);
        // Rows of equal level cannot be interpolated and take the area of the previous step; a
        // negative area from extending the table becomes 0.
        double a = h1 != h0 ? (m.HvPitchA(st, p, row) - m.HvPitchA(st, p, row - 1)) * (L - h0) / (h1 - h0) + m.HvPitchA(st, p, row - 1)
                            : m.ResArea(k - 1, w);
        if (a < 0) a = 0;
        m.ResArea(k, w) = a;
        m.CaseFMax(st, p, w) = std::max(m.CaseFMax(st, p, w), a);
    }
}

void LateralNoOrificeReassign(Model& m)
{
    const int st = m.CurStage, p = m.CurPond, w = m.CurLatWeir;
    const int n = m.OutletFacilityCount(st, p);
    for (int i = 1; i <= m.CaseStepCount(st, p, w); ++i) {
        float rest = static_cast<float>(Column(m, n + 2, i, w));
        for (int f = 1; f <= n; ++f) {
            double& q = Column(m, f, i, w);
            if (static_cast<float>(q) >= rest) {
                q = rest;
                rest = 0;
                break;
            }
            rest -= static_cast<float>(q);
        }
        Column(m, n + 1, i, w) = rest;
    }
}

}  // namespace kelvo::lateral
