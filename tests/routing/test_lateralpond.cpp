// The pond side of a lateral-overflow step: the empty-pond limit of the direct evaluation, the
// channel-level formulas' worked values and their edges, and the rate facilities held at their
// limit level in both evaluations.
#include "core/routing/lateralpond.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "tests/routing/lateral_fixture.h"

namespace kelvo::lateral {
namespace {

constexpr int kStep = 5;

struct Slot {
    int16_t kind;
    double level;
    float bl, dl;
    double c1;
    float c2;
};

// Pond 1 of the lateral fixture with `slots` as facilities 1..n and the spillway slot n+1 far
// above; step kStep at pond level `level`, channel level `channel`, overflow `inflow`, the pond
// empty at the step before.
std::unique_ptr<Model> Pond(const std::vector<Slot>& slots, float level, float channel, double inflow)
{
    auto model = std::make_unique<Model>();
    Model& m = *model;
    fixture::BuildLateralPond(m, fixture::LateralPond{});
    const int n = static_cast<int>(slots.size());
    m.OutletFacilityCount(1, 1) = static_cast<int16_t>(n);
    for (int i = 1; i <= n + 1; ++i) {
        const Slot s = i <= n ? slots[static_cast<std::size_t>(i - 1)] : Slot{kOutletRectOrifice, 110.0, 5, 0.5, 0.6, 1.8f};
        m.OutletRtShape(1, 1, i, 1) = s.kind;
        m.OutletRtLevel(1, 1, i, 1) = s.level;
        m.OutletRtBL(1, 1, i, 1) = s.bl;
        m.OutletRtDL(1, 1, i, 1) = s.dl;
        m.OutletRtC1(1, 1, i, 1) = s.c1;
        m.OutletRtC2(1, 1, i, 1) = s.c2;
    }
    m.PondHWL(1, 1) = 110;
    m.CurLatWeir = 1;
    m.ChanInflowSeries.growLast(kStep);
    m.OverflowSeries.growLast(kStep);
    m.PondLevelSeries.growLast(kStep);
    m.ChanDownLevelSeries.growLast(kStep);
    m.ChanDownFlowSeries.growLast(kStep);
    m.PondLevelSeries(1, 1, kStep) = level;
    m.ChanDownLevelSeries(1, 1, kStep) = channel;
    m.OverflowSeries(1, 1, kStep) = inflow;
    m.ResStorage(kStep - 1, 1) = 0;
    return model;
}

// An empty pond whose overflow of 0.2 m3/s meets two facilities of 0.3 and 0.1 m3/s: the excess is
// taken from the last facility first (0.1 to 0), then from the first (0.3 to 0.2); total 0.2.
TEST(LateralPondOutflow, EmptyPondReleasesNoMoreThanItsInflow)
{
    auto m = Pond({{kOutletConstInfil, 100.0, 0, 105, 0.3, 0}, {kOutletConstInfil, 100.0, 0, 105, 0.1, 0}}, 100.5f, 99.0f, 0.2);
    LateralPondOutflow(*m, kStep, 1);
    EXPECT_NEAR(m->RoutingResultTable(1, kStep, 1), 0.2, 1e-9);
    EXPECT_NEAR(m->RoutingResultTable(2, kStep, 1), 0.0, 1e-9);
    EXPECT_NEAR(m->RoutingResultTable(4, kStep, 1), 0.2, 1e-9);  // total n+2
    EXPECT_NEAR(m->RoutingResultTable(6, kStep, 1), 0.2, 1e-9);  // infiltration n+4
}

// A rate facility C1 + C2 (H - z1) up to its limit level DL and held there above it, in the direct
// evaluation: 0.01 + 0.05 x min(H, 101 - 100).
TEST(LateralPondOutflow, RateFacilityIsHeldAtItsLimitLevel)
{
    struct Case {
        float level;
        double expected;
    };
    for (const Case& c : {Case{100.5f, 0.035}, Case{101.5f, 0.06}, Case{103.0f, 0.06}}) {
        auto m = Pond({{kOutletConstInfil, 100.0, 0, 101, 0.01, 0.05f}}, c.level, 99.0f, 1.0);
        m->ResStorage(kStep - 1, 1) = 100;
        LateralPondOutflow(*m, kStep, 1);
        EXPECT_NEAR(m->RoutingResultTable(1, kStep, 1), c.expected, 1e-4) << c.level;
    }
}

// The channel-level formulas on a 1 m wide opening 0.5 m high at 100 m (also facility 1):
//   3: H = 0.3 below the top 0.5: 0.6 x 1 x 0.3 x sqrt(19.6 x 0.2) = 0.35638; at the top the full
//      opening: 0.6 x 1 x 0.5 x sqrt(19.6 x 0.4) = 0.84;
//   1: pond below the top of a 2 m opening, no friction, entry loss 0.5 (K = 1.5):
//      (2/3) 1.8 sqrt(19.6) 0.5^1.5 + 0.5 sqrt(19.6 x 0.5 / 1.5) = 3.15632; with the channel exactly
//      at the top of a 0.5 m opening nothing (the caller keeps its own);
//   another formula code: nothing.
TEST(ChannelLevelFormulas, WorkedValuesAndEdges)
{
    auto m = Pond({{kOutletRectOrifice, 100.0, 1.0f, 0.5f, 0.6, 1.8f}}, 100.3f, 100.1f, 1.0);
    m->RiverHeadFormula = 3;
    EXPECT_NEAR(ChannelLevelDischarge(*m, 1, 1, 100.3f, 100.1f).value(), 0.356382, 1e-5);
    EXPECT_NEAR(ChannelLevelDischarge(*m, 1, 1, 100.5f, 100.1f).value(), 0.84, 1e-5);
    m->RiverHeadFormula = 1;
    m->OutletRtEntryLoss(1, 1, 1, 1) = 0.5f;
    m->OutletRtRoughness(1, 1, 1, 1) = 0;
    EXPECT_FALSE(ChannelLevelDischarge(*m, 1, 1, 101.0f, 100.5f).has_value());
    m->OutletRtDL(1, 1, 1, 1) = 2.0f;
    EXPECT_NEAR(ChannelLevelDischarge(*m, 1, 1, 101.0f, 100.5f).value(), 3.156316, 1e-5);
    m->RiverHeadFormula = 4;
    EXPECT_FALSE(ChannelLevelDischarge(*m, 1, 1, 101.0f, 100.5f).has_value());
}

}  // namespace
}  // namespace kelvo::lateral
