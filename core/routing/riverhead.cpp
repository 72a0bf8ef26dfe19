// Discharge of a gate facility under a river water level: the three river head formulas.
#include "core/routing/riverhead.h"

#include <algorithm>
#include <cmath>

#include "core/routing/miecoef.h"
#include "core/routing/routingfacility.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr double kWeirExponent = 1.5;           // head^1.5 of the weir terms
constexpr double kFrictionExponent = 4.0 / 3.0; // Rh^(4/3) of Manning's friction loss
constexpr double kWeirLimitFactor = 1.2;        // weir limit: sill + 1.2 DL
constexpr double kOrificeLimitFactor = 1.8;     // orifice limit: sill + 1.8 DL
constexpr double kLimitRoundFactor = 1000.0;    // limits of formula 2 kept to 0.001 m
constexpr double kMieWeirCoef = 0.6;            // formula 3 below the top: C fixed at 0.6

// Slot values that every formula reads: the slot's columns and the level of facility 1 (m).
struct GateView : RoutingFacility {
    double l1 = 0;
};

GateView ReadGate(const Model& m, int16_t slot)
{
    const int st = m.CurStage, p = m.CurPond, c = m.CurSectionCase;
    GateView g;
    static_cast<RoutingFacility&>(g) = ReadRoutingFacility(m, st, p, slot, c);
    g.l1 = m.OutletRtLevel(st, p, 1, c);
    return g;
}

double PositivePower(double x) { return x > 0.0 ? std::pow(x, kWeirExponent) : 0.0; }

// Hydraulic radius (m) of the gate's section at pond level H: the trapezoid of a trapezoidal weir,
// of depth h = H - Lf + L1 as the sluice-gate formula defines it, or the rectangle
// BL x min(H - Lf, DL) of any other gate. 0 when the perimeter is 0.
double GateHydraulicRadius(const GateView& g, double H)
{
    if (g.kind == kOutletTrapWeir) {
        const double h = H - g.level + g.l1;
        // top width T = 2 h m + BL; perimeter P = BL + T + 2 sqrt(h^2 + (h m)^2); Rh = (BL + T) h / 2 / P
        const double top = 2.0 * h * g.m2 + g.bl;
        const double perimeter = g.bl + top + 2.0 * std::sqrt(h * h + (h * g.m2) * (h * g.m2));
        return perimeter != 0.0 ? (g.bl + top) * h / 2.0 / perimeter : 0.0;
    }
    const double depth = std::min(H - g.level, static_cast<double>(g.dl));
    // Rh = BL h' / (2 h' + BL)
    const double perimeter = 2.0 * depth + g.bl;
    return perimeter != 0.0 ? g.bl * depth / perimeter : 0.0;
}

}  // namespace

double RiverGateCoefficient(Model& m, int16_t slot, double H, double R)
{
    const double c1 = m.OutletRtC1(m.CurStage, m.CurPond, slot, m.CurSectionCase);
    // A Mie code in C1 is no coefficient: under the Mie standard the gate takes the Mie coefficient
    // of the head across it, as formula 3 does.
    if (m.MieFlowFormula == kMieFormulaOn && c1 >= kMieCoefCode) {
        return static_cast<double>(LevelToDischarge(m, H, R, slot));
    }
    return c1;
}

double SluiceGateDischarge(Model& m, int16_t slot, double H, double R)
{
    const int st = m.CurStage, p = m.CurPond, c = m.CurSectionCase;
    const GateView g = ReadGate(m, slot);
    const double conduitLen = m.OutletRtOrificeLen(st, p, slot, c);
    const double roughness = m.OutletRtRoughness(st, p, slot, c);
    const double entryLoss = m.OutletRtEntryLoss(st, p, slot, c);
    const double coef = RiverGateCoefficient(m, slot, H, R);

    // friction loss coefficient fr = 2 g L n^2 / Rh^(4/3) (head loss fr V^2 / 2g); 0 when Rh <= 0
    const double rh = GateHydraulicRadius(g, H);
    double fr = 0.0;
    if (rh > 0.0) fr = std::max(0.0, 2.0 * units::kGravity * conduitLen * roughness * roughness / std::pow(rh, kFrictionExponent));
    // K = 1 + entrance loss + fr
    const double k = 1.0 + entryLoss + fr;
    if (k <= 0.0) return 0.0;  // no loss coefficient to divide by: no discharge

    const double h1 = std::max(0.0, H - g.level);  // pond side above the sill
    const double h2 = std::max(0.0, R - g.level);  // river side above the sill
    const double d = std::max(0.0, static_cast<double>(g.dl));  // opening height
    const double delta = std::max(0.0, h1 - h2);
    const double delta1 = std::max(0.0, h1 - d);
    const double root2g = std::sqrt(2.0 * units::kGravity);
    // submerged part: BL h2 sqrt(2g delta / K)
    const double submerged = g.bl * h2 * std::sqrt(2.0 * units::kGravity * delta / k);

    if (d >= h1 && h1 > h2) {
        // opening not filled on the pond side: Q = (2 C / 3) BL sqrt(2g) delta^1.5 + BL h2 sqrt(2g delta / K),
        // the orifice's coefficient as the filled opening's below takes it (and as the formula page
        // prints it). C2 is the weir coefficient of C2 BL h^1.5 (some 1.8): in the place of C it
        // passed three times the free weir's discharge and fell by two thirds as the pond rose
        // past the top of the opening.
        return 2.0 * coef / 3.0 * g.bl * root2g * PositivePower(delta) + submerged;
    }
    if (h1 > h2 && h2 > d) {
        // drowned on both sides: Q = BL D sqrt(2g delta / K)
        return g.bl * d * std::sqrt(2.0 * units::kGravity * delta / k);
    }
    if (h1 > d && d >= h2) {
        // Q = (2 C / 3) BL sqrt(2g) (delta^1.5 - delta1^1.5) + BL h2 sqrt(2g delta / K)
        // (the river exactly at the top of the opening, h2 = D, belongs here: the first term is
        // then 0 and Q equals the drowned form, so the discharge does not drop to 0 there)
        return 2.0 * coef / 3.0 * g.bl * root2g * (PositivePower(delta) - PositivePower(delta1)) + submerged;
    }
    return 0.0;
}

double SubmergedOrificeDischarge(Model& m, int16_t slot, double H, double R)
{
    const GateView g = ReadGate(m, slot);
    const double coef = RiverGateCoefficient(m, slot, H, R);
    const double top = g.level + g.dl;
    m.RtSillOffset = Round5001(g.level - g.l1, kLimitRoundFactor);
    m.RtWeirLimit = Round5001(kWeirLimitFactor * g.dl + m.RtSillOffset, kLimitRoundFactor);
    m.RtOrificeLimit = Round5001(kOrificeLimitFactor * g.dl + m.RtSillOffset, kLimitRoundFactor);

    // Q(head) = BL C DL sqrt(2g head), 0 for a head that is not positive, rounded with RoundFactor4
    auto orifice = [&](double head) {
        const double q = head > 0.0 ? g.bl * coef * g.dl * std::sqrt(units::kTwoG * head) : 0.0;
        return Round5(q, m.RoundFactor4);
    };
    double qa, qb;
    if (R <= top) {
        // river between sill and top: Qa on H - R, Qb on H - hm with hm = R + (top - R) / 2
        qa = orifice(H - R);
        qb = orifice(H - (R + (top - R) / 2.0));
    } else {
        qa = orifice(H - R);
        qb = qa;
    }

    // The limits are heights above facility 1, so the level is compared as its height above
    // facility 1 too, never as the elevation H itself; the transition runs in that height from
    // the weir limit to the orifice limit.
    const double y = H - g.l1;
    if (y <= m.RtWeirLimit) return qa;
    if (y >= m.RtOrificeLimit) return qb;
    // straight line from Qa at the weir limit to Qb at the orifice limit (continuous at both)
    return Round5(qa + (y - m.RtWeirLimit) * (qb - qa) / (m.RtOrificeLimit - m.RtWeirLimit), m.RoundFactor4);
}

double MieRiverDischarge(Model& m, int16_t slot, double H, double R)
{
    const GateView g = ReadGate(m, slot);
    // top' = Lf + DL - L1, rounded as Int(FlowRoundFactor x + 0.5) / FlowRoundFactor
    const double topRel = Round5(g.level + g.dl - g.l1, m.FlowRoundFactor);
    double upper = H, lower = R;
    int16_t f = slot;
    const double coef = LevelToDischarge(m, upper, lower, f);
    const double head = H - R;
    // top' is a height above facility 1, so the level is compared as its height above facility 1,
    // H - L1 (unrounded, in single precision): below the top of the opening the gate is a free
    // weir. (Comparing the elevation H itself would take the weir branch only for a pond at 0 m.)
    if (static_cast<float>(H - g.l1) <= static_cast<float>(topRel)) {
        // free weir on the head H - R: Q = 0.6 sqrt(g) BL (H - R)^1.5
        return kMieWeirCoef * std::sqrt(units::kGravity) * g.bl * PositivePower(head);
    }
    // Q = BL C DL sqrt(2g (H - R))
    return head > 0.0 ? g.bl * coef * g.dl * std::sqrt(units::kTwoG * head) : 0.0;
}

double RiverHeadDischarge(Model& m, int16_t slot, double H, double R)
{
    switch (m.RiverHeadFormula) {
    case kRiverHeadSluiceGate: return SluiceGateDischarge(m, slot, H, R);
    case kRiverHeadSubmergedOrifice: return SubmergedOrificeDischarge(m, slot, H, R);
    case kRiverHeadMie: return MieRiverDischarge(m, slot, H, R);
    default: return 0.0;
    }
}

}  // namespace kelvo
