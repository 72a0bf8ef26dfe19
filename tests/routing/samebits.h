// Bit-for-bit comparisons of routed values and of the outlet work values an evaluation of a step
// leaves in the model, for tests that hold a faster path to the general one.
#pragma once

#include <cstring>

#include "core/model/model.h"

namespace kelvo::fixture {

template <class T>
bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The outlet work values of two models, bit for bit.
inline bool SameWorkValues(const Model& a, const Model& b)
{
    return SameBits(a.FacilityQ, b.FacilityQ) && a.RtFlowRegime == b.RtFlowRegime && SameBits(a.RtLevel, b.RtLevel) &&
           a.LoopI == b.LoopI && SameBits(a.RtSillOffset, b.RtSillOffset) && SameBits(a.RtOpeningTop, b.RtOpeningTop) &&
           SameBits(a.RtWeirLimit, b.RtWeirLimit) && SameBits(a.RtOrificeLimit, b.RtOrificeLimit) &&
           SameBits(a.RtWeirLimit2, b.RtWeirLimit2) && SameBits(a.RtOrificeLimit2, b.RtOrificeLimit2) &&
           SameBits(a.RtCircleTop, b.RtCircleTop) && SameBits(a.RtCircleOrificeLimit, b.RtCircleOrificeLimit);
}

}  // namespace kelvo::fixture
