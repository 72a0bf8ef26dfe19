// The check of a lateral-overflow pond's weir reach, which the channel-conditions screen and the
// calculation's pond check both ask: every fault of a divided reach and of a reach used as entered,
// the place a missing section at the weir's downstream end belongs, and the millimetre rounding of
// that search, which is the routing's set-up's (+ 0.5001), not + 0.5.
#include "core/routing/lateralreach.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/routing/lateral_fixture.h"

namespace kelvo::lateral {
namespace {

struct ReachCase {
    const char* name;
    float rule;                      // WidthChangeRule
    float kind;                      // SectionDataKind
    std::vector<double> distances;   // of the entered sections
    float weirWidth = 20.0f;
    float pitch = 2.0f;
    int16_t lastShape = kSectionShapeSingle;
    std::vector<ReachFault> faults;  // every fault found
    int insertAt = 0;
    double weirEnd = 0;
};

constexpr float kDims = kSectionKindDimensions;

TEST(LateralReach, FindsEveryFaultOfTheReach)
{
    using F = ReachFault;
    const ReachCase cases[] = {
        {"dividedAtTheWeir", 1, kDims, {0, 20}, 20, 2, kSectionShapeSingle, {}},
        {"dividedLongerThanTheWeir", 1, kDims, {0, 20.004}, 20, 2, kSectionShapeSingle, {F::ReachNotWeir}},
        {"dividedEndsOfTwoShapes", 1, kDims, {0, 20}, 20, 2, kSectionShapeCompound, {F::EndShapesDiffer}},
        {"dividedWithoutPitch", 1, kDims, {0, 20}, 20, 0, kSectionShapeSingle, {F::PitchNotPositive}},
        // Int(20 / 0.1 + 0.99) + 2 = 202 sections; at 0.2 m, 102
        {"dividedTooFine", 1, kDims, {0, 20}, 20, 0.1f, kSectionShapeSingle, {F::TooManySections}},
        {"dividedFineEnough", 1, kDims, {0, 20}, 20, 0.2f, kSectionShapeSingle, {}},
        {"dividedAllWrong", 1, kDims, {0, 30}, 20, -1, kSectionShapeCompound,
         {F::ReachNotWeir, F::EndShapesDiffer, F::PitchNotPositive}},
        // the irregular change: the weir's downstream end G = Dn − D1 − L
        {"irregularAtASection", 2, kDims, {0, 10, 20, 40}, 20, 0, kSectionShapeSingle, {}, 0, 20},
        {"irregularBetweenSections", 2, kDims, {0, 10, 30, 40}, 20, 0, kSectionShapeSingle, {F::NoWeirEndSection}, 3, 20},
        {"irregularWeirAsLongAsTheReach", 2, kDims, {0, 20}, 20, 0, kSectionShapeSingle,
         {F::WeirNotWithin, F::NoWeirEndSection}, 2, 0},
        {"irregularFalling", 2, kDims, {0, 25, 5, 20}, 15, 0, kSectionShapeSingle, {F::DistancesFall}, 0, 5},
        // a section 0.3 mm above section 1 lies at G = 0 to the millimetre: found, but the weir's
        // downstream end is not above section 1
        {"irregularEndAtSectionOne", 2, kDims, {0, 0.0003, 20}, 20, 0, kSectionShapeSingle, {F::WeirNotWithin}, 0, 0},
        // 5.00049995 m is 5.001 to the set-up's millimetre (5.000 with + 0.5): no section at G = 5, one
        // belongs before it
        {"irregularHalfMillimetre", 2, kDims, {0, 5.00049995, 15}, 10, 0, kSectionShapeSingle, {F::NoWeirEndSection}, 2, 5},
        // sections by tables are used as entered, under either rule: section 1's place is the end
        {"tablesWithASecondSectionAtTheStart", 1, kSectionKindWidthTable, {0, 0, 20}, 20, 0, kSectionShapeSingle, {}},
        {"tablesWithoutIt", 1, kSectionKindWidthTable, {0, 20}, 20, 0, kSectionShapeSingle, {F::NoWeirEndSection}, 2, 0},
    };
    for (const ReachCase& k : cases) {
        SCOPED_TRACE(k.name);
        auto model = std::make_unique<Model>();
        Model& m = *model;
        fixture::BuildLateralPond(m, fixture::LateralPond{});
        const int n = static_cast<int>(k.distances.size());
        m.ChannelSectionDistance.growLast(n);
        m.ChannelSectionShape.growLast(n);
        m.WidthChangeRule(1, 1, 1) = k.rule;
        m.WeirWidth(1, 1) = k.weirWidth;
        m.TrackPitch(1, 1) = k.pitch;
        for (int i = 1; i <= n; ++i) {
            m.ChannelSectionDistance(1, 1, 1, i) = k.distances[static_cast<std::size_t>(i - 1)];
            m.ChannelSectionShape(1, 1, 1, i) = i == n ? k.lastShape : kSectionShapeSingle;
        }
        const ReachCheck r = CheckReach(m, 1, 1, n, k.kind);
        std::uint32_t expected = 0;
        for (ReachFault f : k.faults) expected |= static_cast<std::uint32_t>(f);
        EXPECT_EQ(r.faults, expected);
        EXPECT_EQ(r.ok(), k.faults.empty());
        EXPECT_EQ(r.divided, k.rule == 1 && k.kind == kDims);
        EXPECT_EQ(r.insertAt, k.insertAt);
        EXPECT_DOUBLE_EQ(r.weirEnd, k.weirEnd);
    }
}

}  // namespace
}  // namespace kelvo::lateral
