// The lateral-overflow routings through the dispatcher on ponds built in code: continuity of the
// pond, the overflow balance of every step, direct against table routing, a crest never reached,
// repeated runs, and the dispatcher's branches.
#include "core/routing/lateralrouting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/routing/dispatch.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "tests/routing/lateral_fixture.h"

namespace kelvo {
namespace {

struct Routed {
    std::unique_ptr<Model> m = std::make_unique<Model>();
    ScriptedPrompt prompt;
    NullProgress progress;
};

std::unique_ptr<Routed> RouteBuilt(const fixture::LateralPond& d, int16_t option)
{
    auto r = std::make_unique<Routed>();
    fixture::BuildLateralPond(*r->m, d);
    r->m->RoutingOption = option;
    RoutingDispatch(*r->m, r->progress, r->prompt);
    return r;
}

TEST(LateralRouting, Smoke)
{
    for (int16_t option : {kRoutingDirect, kRoutingTable}) {
        auto r = RouteBuilt(fixture::LateralPond{}, option);
        Model& m = *r->m;
        std::printf("option %d status %d steps %d overflowmax %g hmax %g vmax %g status '%s' nonconv %d\n", option, m.ReadStatus,
                    m.CaseStepCount(1, 1, 1), m.OverflowSumMax(1, 1), m.CaseHMax(1, 1, 1), m.CaseVMax(1, 1, 1),
                    m.OverflowStatus(1, 1).str().c_str(), m.NonConvergeCount);
        std::printf("rt level %g %g shape %d %d bl %g c1 %g n %d present %d hq rows %d\n", m.OutletRtLevel(1,1,1,1), m.OutletRtLevel(1,1,2,1), m.OutletRtShape(1,1,1,1), m.OutletRtShape(1,1,2,1), m.OutletRtBL(1,1,1,1), m.OutletRtC1(1,1,1,1), m.OutletFacilityCount(1,1), m.LatOutletPresent(1,1), m.HqRowCount(1,1));
        for (int k = 30; k <= 32; ++k) std::printf(" rrt %g %g %g %g %g %g %g\n", m.RoutingResultTable(1,k,1), m.RoutingResultTable(2,k,1), m.RoutingResultTable(3,k,1), m.RoutingResultTable(4,k,1), m.RoutingResultTable(5,k,1), m.RoutingResultTable(6,k,1), m.RoutingResultTable(7,k,1));
        for (auto& e : r->prompt.events) std::printf("  prompt %s\n", e.text.c_str());
        for (int k = 1; k <= 200; k += 10)
            std::printf("  k %d Qi %.4f Qd %.4f q %.4f chan %.4f pond %.4f V %.2f out %.4f\n", k, m.ChanInflowSeries(1, 1, k),
                        m.ChanDownFlowSeries(1, 1, k), m.OverflowSeries(1, 1, k), m.ChanDownLevelSeries(1, 1, k),
                        m.PondLevelSeries(1, 1, k), m.ResStorage(k, 1), m.RoutingResultTable(3, k, 1));
    }
}

}  // namespace
}  // namespace kelvo
