// Discharge coefficient of the "三重県の流量公式使用" flow formula.
#include "core/routing/miecoef.h"

#include <array>

#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

// Coefficient below the first band and the fixed coefficient of a bell-mouth entry.
constexpr double kMieBaseCoef = 0.6;
constexpr double kMieBellMouthCoef = 0.85;
// The coefficient is kept to three decimals.
constexpr double kCoefRoundFactor = 1000.0;

// One band of the coefficient table: from ratio `from` on (the bound compared in single
// precision), the coefficient is base + slope * (X - from) (the difference taken in double).
struct MieBand {
    double from;
    double base;
    double slope;
};

// Bands in the order they are tested; each later band that applies replaces the one before.
// Each band ends where the next begins, so the coefficient is continuous from 0.6 to 0.8.
constexpr std::array<MieBand, 12> kMieBands = {{
    {1.4, 0.6, 0.1},
    {1.5, 0.61, 0.08},
    {2.0, 0.65, 0.06},
    {2.5, 0.68, 0.06},
    {3.0, 0.71, 0.04},
    {3.5, 0.73, 0.02},
    {4.5, 0.75, 0.04},
    {5.0, 0.77, 0.01},
    {6.0, 0.78, 0.02},
    {6.5, 0.79, 0.006},
    {7.5, 0.796, 0.008},
    {8.0, 0.8, 0.0},
}};

}  // namespace

float MieFlowCoefficient(double upper, double lower, float dl, double c1)
{
    double coef = kMieBaseCoef;
    // Guard: an opening without height gives no ratio; it keeps the lowest band's coefficient.
    if (dl > 0.0f) {
        // X = (upper - lower) / DL, kept in single precision
        const float x = static_cast<float>((upper - lower) / static_cast<double>(dl));
        for (const MieBand& band : kMieBands) {
            // C1 = base + slope * (X - from) once X >= from
            if (x >= static_cast<float>(band.from)) coef = band.base + band.slope * (static_cast<double>(x) - band.from);
        }
    }
    if (c1 >= kMieBellMouthCode) coef = kMieBellMouthCoef;
    // Int(C1 * 1000 + 0.5001) / 1000, returned as a single
    return static_cast<float>(Round5001(coef, kCoefRoundFactor));
}

float LevelToDischarge(Model& m, double& upper, double& lower, int16_t& slot)
{
    const int st = m.CurStage, p = m.CurPond, c = m.CurSectionCase;
    return MieFlowCoefficient(upper, lower, m.OutletRtDL(st, p, slot, c), m.OutletRtC1(st, p, slot, c));
}

}  // namespace kelvo
