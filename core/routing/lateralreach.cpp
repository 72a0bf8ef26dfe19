// The check of a lateral-overflow pond's weir reach (see lateralreach.h).
#include "core/routing/lateralreach.h"

#include <algorithm>

#include "core/vb/vbmath.h"

namespace kelvo::lateral {

namespace {

constexpr int kW1 = 1;                  // the reach of weir 1
constexpr double kMillimetre = 1000;
constexpr double kPitchRoundUp = 0.99;  // the division's sections: Int(S / pitch + 0.99) + 2
constexpr float kConstantRate = 1.0f;   // WidthChangeRule
constexpr float kIrregular = 2.0f;

}  // namespace

ReachCheck CheckReach(const Model& m, int st, int p, int sections, float kind)
{
    ReachCheck r;
    auto fault = [&r](ReachFault f) { r.faults |= static_cast<std::uint32_t>(f); };
    // With no count given the reach is section 1 alone: S is 0 and the searches from section 2 on
    // find nothing.
    const int n = sections < 1 ? 1 : sections;
    auto D = [&](int k) { return m.ChannelSectionDistance.get(st, p, kW1, k); };
    const float rule = m.WidthChangeRule.get(st, p, kW1);
    const float L = m.WeirWidth.get(st, p);
    const double d1 = D(1);
    r.reach = Round5(D(n) - d1, kMillimetre);
    r.divided = kind == kSectionKindDimensions && rule == kConstantRate;

    if (r.divided) {
        // The weir width is stored as a single, so S is narrowed first; as a double, 12.3 would
        // not equal its single.
        if (static_cast<float>(r.reach) != L) fault(ReachFault::ReachNotWeir);
        if (m.ChannelSectionShape.get(st, p, kW1, 1) != m.ChannelSectionShape.get(st, p, kW1, n))
            fault(ReachFault::EndShapesDiffer);
        const float pitch = m.TrackPitch.get(st, p);
        // The test written as a negation also catches a NaN pitch, and the else keeps a zero pitch
        // out of the division.
        if (!(pitch > 0)) fault(ReachFault::PitchNotPositive);
        else if (!(DividedReachSections(r.reach, pitch) <= kMaxReachSections)) fault(ReachFault::TooManySections);
        // The division makes its own sections, so no entered section has to lie at the weir's end.
        return r;
    }

    if (rule == kIrregular) {
        // With sections from 0 to 30 m and L = 20, the weir's downstream end lies at 10 m.
        r.weirEnd = Round5001(D(n) - d1 - L, kMillimetre);
        // the search below relies on distances rising from section 1 to section n
        for (int k = 2; k <= n; ++k)
            if (D(k) <= D(k - 1)) fault(ReachFault::DistancesFall);
        if (!(static_cast<float>(r.reach) > L) || !(r.weirEnd > 0)) fault(ReachFault::WeirNotWithin);
    }
    // Both sides went through the same rounding, so exact equality is enough. Outside the
    // irregular change weirEnd is still 0.
    for (int k = 2; k <= n; ++k)
        if (Round5001(D(k) - d1, kMillimetre) == r.weirEnd) return r;
    fault(ReachFault::NoWeirEndSection);
    // For sections at 0, 8 and 30 m and a weir end at 10 m this gives 3.
    for (int k = 1; k <= n && r.insertAt == 0; ++k)
        if (Round5001(D(k) - d1, kMillimetre) > r.weirEnd) r.insertAt = k;
    return r;
}

// A remainder under a hundredth of the pitch adds no piece: 10.01 m at 2 m gives Int(5.995) + 2 =
// 7. The result stays a double so that a huge count can be compared without overflowing an int.
double DividedReachSections(double reach, float pitch) { return Int(reach / pitch + kPitchRoundUp) + 2; }

IrregularDivision DivideIrregularReach(std::span<const double> distances, float trackPitch, int capacity)
{
    IrregularDivision d;
    const int entered = static_cast<int>(distances.size());
    const float asked = trackPitch > 0 ? trackPitch : kIrregularReachPitch;
    d.pitch = asked;
    const auto divide = [&] {
        d.pieces.assign(static_cast<std::size_t>(std::max(entered - 1, 0)), 1);
        // No sections give 0, otherwise the count starts with section 1 and each interval adds its
        // pieces.
        d.sections = std::min(entered, 1);
        for (int j = 1; j < entered; ++j) {
            const auto at = [&](int i) { return distances[static_cast<std::size_t>(i)]; };
            const double interval = Round5(at(j) - at(j - 1), kMillimetre);
            const double pieces = interval > 0 ? Int(interval / d.pitch + kPitchRoundUp) : 1;
            // an interval of more pieces than fit counts one more than fit
            const int whole = !(pieces >= 1) ? 1 : pieces <= capacity ? static_cast<int>(pieces) : capacity + 1;
            d.pieces[static_cast<std::size_t>(j - 1)] = whole;
            d.sections += whole;
        }
    };
    // every doubling halves the pieces, until one piece an interval is left
    constexpr int kDoublings = 64;
    divide();
    // Distances 0, 5 and 12 at pitch 2 give 1 + 3 + 4 = 8 sections; with capacity 6 one doubling
    // to 4 gives 1 + 2 + 2 = 5.
    for (int i = 0; i < kDoublings && d.sections > capacity && d.sections > entered; ++i) {
        d.pitch *= 2;
        divide();
    }
    // If the entered sections alone exceed capacity, the returned count does too, so the caller
    // must still compare it.
    if (d.sections > capacity) {
        d.pitch = asked;
        d.pieces.assign(static_cast<std::size_t>(std::max(entered - 1, 0)), 1);
        d.sections = entered;
    }
    return d;
}

}  // namespace kelvo::lateral
