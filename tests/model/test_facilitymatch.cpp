// Matching an infiltration facility of the report copy, or a facility of the outlet sheet, to its
// routing position.
#include <gtest/gtest.h>

#include "core/model/facilitymatch.h"
#include "core/model/model.h"
#include "core/model/modelalloc.h"

namespace kelvo {
namespace {

TEST(FacilityMatch, FindSameFacilityMapsToTheFirstMatchingRoutingPosition)
{
    Model m;
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.CurStage = 1;
    m.CurPond = 1;
    m.OutletFacilityCount(1, 1) = 4;
    auto rt = [&](int i, int16_t kind, float dl) {
        m.OutletRtShape(1, 1, i, 1) = kind;
        m.OutletRtDL(1, 1, i, 1) = dl;
        m.OutletRtBL(1, 1, i, 1) = 0.6f;
        m.OutletRtLenN(1, 1, i, 1) = 20;
    };
    auto rep = [&](int n, int16_t kind, float dl) {
        m.OutletRepShape(1, 1, n, 1) = kind;
        m.OutletRepDL(1, 1, n, 1) = dl;
        m.OutletRepBL(1, 1, n, 1) = 0.6f;
        m.OutletRepLenN(1, 1, n, 1) = 20;
    };
    rt(1, 2, 0.3f);    // circular orifice
    rt(2, 5, 0.8f);    // trench
    rt(3, 5, 0.9f);    // another trench
    rt(4, 5, 0.8f);    // the same trench again
    rep(1, 2, 0.3f);
    rep(2, 5, 0.9f);
    rep(4, 5, 0.8004f);  // equal at three decimals
    EXPECT_EQ(FindSameFacility(m, 4), 2);
    EXPECT_EQ(FindSameFacility(m, 2), 3);
    EXPECT_EQ(FindSameFacility(m, 1), 0);  // not an infiltration facility
}

// The routing slot of a facility of the outlet sheet: the slot that records it, as the order by
// level left them, in the case's own order; a copy that records none holds every facility in its
// own slot.
TEST(FacilityMatch, RoutingSlotOfAFacilityOfTheSheet)
{
    Model m;
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.OutletFacilityCount(1, 1) = 4;
    const int16_t routed[] = {3, 2, 4, 1, 5};  // case 1: slot k holds facility routed[k - 1]
    for (int k = 1; k <= 5; ++k) m.OutletRtEntered(1, 1, k, 1) = routed[k - 1];
    for (int e = 1; e <= 5; ++e) {
        const int slot = RoutingSlotOf(m, 1, 1, 1, e);
        EXPECT_EQ(routed[slot - 1], e) << e;
        EXPECT_EQ(RoutingSlotOf(m, 1, 1, 2, e), e) << "case 2 records nothing";
    }
}

}  // namespace
}  // namespace kelvo
