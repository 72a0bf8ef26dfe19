// Side-weir overflow per metre (see lateraloverflow.h).
#include "core/routing/lateraloverflow.h"

#include <cmath>

namespace kelvo::lateral {

namespace {

// Turns the channel and pond levels at a point into a signed overflow by sorting them into a high
// and a low side, whose head ratio picks the weir state and its formula. The coefficient set comes
// from the model, and the complete-overflow coefficient passes in and out through the caller.
constexpr double kTwoG = 19.6;
constexpr double kSingleMax = 1.70141e38;

}  // namespace

WeirCoefficients LoadedWeirCoefficients(const Model& m)
{
    return WeirCoefficients{m.WeirCoef,  m.WeirCoef2,     m.WeirCoef3,         m.WeirCoef4,
                            m.WeirCoef5, m.WeirFreeLimit, m.WeirSubmergedLimit};
}

float LateralOverflowDischarge(const OverflowAt& at, const WeirCoefficients& w, double& coefficient, float previous)
{
    const float h = at.channelLevel, hp = at.pondLevel;
    const float z = static_cast<float>(at.crestLevel);  // compared in single precision
    if (z == h || (z >= h && z >= hp)) return 0;
    if (hp == h) return 0;
    const bool forward = hp < h;
    // The returns above leave the higher level over the crest, so h1 is positive. A crest at 10.0
    // with levels 10.5 and 10.2 gives r = 0.4.
    const double h1 = (forward ? h : hp) - at.crestLevel;
    const double h2 = (forward ? hp : h) - at.crestLevel;
    const double sign = forward ? 1.0 : -1.0;
    const float r = static_cast<float>(h2 / h1);
    enum class State { Complete, Incomplete, Submerged } state = State::Complete;
    if (r > w.freeLimit && !at.pondFloorAtCrest) state = r > w.submergedLimit ? State::Submerged : State::Incomplete;
    const double crestHeight = at.crestLevel - at.bedLevel;
    // A submerged point leaves the caller's coefficient as it was.
    if (state != State::Submerged && crestHeight != 0) coefficient = w.c2 + w.c3 * h1 / crestHeight;
    double q = 0;
    switch (state) {
    case State::Complete: q = sign * coefficient * h1 * std::sqrt(kTwoG * h1); break;
    case State::Incomplete: q = sign * coefficient * (w.c5 - w.c4 * r) * h1 * std::sqrt(kTwoG * h1); break;
    case State::Submerged:
        q = sign * static_cast<double>(w.c1) * w.c2 * h2 * std::sqrt(kTwoG * std::fabs(static_cast<double>(h) - hp));
        break;
    }
    // Written as a negated range test so that a NaN also returns the previous value.
    if (!(q >= -kSingleMax && q <= kSingleMax)) return previous;
    return static_cast<float>(q);
}

}  // namespace kelvo::lateral
