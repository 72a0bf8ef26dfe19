// Overflow per metre of side weir at one point of a lateral-overflow pond's weir reach: from the
// channel into the pond (positive) or back from the pond (negative), by the weir's state:
// complete overflow q = C h1 sqrt(2g h1) with C = c2 + c3 h1 / w (w the crest's height above the
// channel bed), incomplete overflow the same times (c5 - c4 h2/h1), submerged overflow
// q = c1 c2 h2 sqrt(2g |h - hp|); h1 and h2 the heads over the crest on the high and low side.
#pragma once

#include "core/model/model.h"

namespace kelvo::lateral {

// The coefficient set of the weir's case (see WeirCoefficientSet).
struct WeirCoefficients {
    float c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0;
    float freeLimit = 0;       // largest h2/h1 of complete overflow
    float submergedLimit = 0;  // largest h2/h1 of incomplete overflow
};

// The set loaded in the model (WeirCoef, WeirCoef2..5, WeirFreeLimit, WeirSubmergedLimit).
WeirCoefficients LoadedWeirCoefficients(const Model& m);

// One point's overflow evaluation. `coefficient` is the complete-overflow coefficient of the last
// evaluation, kept by the caller across calls: a crest at the bed (w = 0) reuses it.
struct OverflowAt {
    float channelLevel = 0;   // h, the level tried at the point
    float pondLevel = 0;      // hp, the pond level of the step
    double crestLevel = 0;    // 1000 where the point lies below the weir
    float bedLevel = 0;       // the channel bed at the point
    // the pond's level table starts at the weir's crest height: the pond can never drown the weir,
    // so the overflow stays complete
    bool pondFloorAtCrest = false;
};

// The overflow per metre (m3/s/m) at the point, or `previous` when the value lies outside the
// single-precision range. No overflow (0) when the crest is at the channel level, when it is at or
// above both levels, or when both levels are equal.
float LateralOverflowDischarge(const OverflowAt& at, const WeirCoefficients& w, double& coefficient, float previous);

}  // namespace kelvo::lateral
