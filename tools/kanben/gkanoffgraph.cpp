// The off-site result diagram without widgets (see gkanoffgraph.h).
#include "tools/kanben/gkanoffgraph.h"

#include "chains/screennames.h"
#include "tools/kanben/offsitevolume.h"

namespace kelvo::gui {

namespace {

// The whole area's volume without infiltration facilities: element (3, 1) of KanbenOffRootV.
constexpr int kWholeAreaRow = 3, kWholeAreaCol = 1;

}  // namespace

Gkanoffgraph::Gkanoffgraph(Model& m, Prompt&) : m_(m) {}

KanbenRouteContext Gkanoffgraph::routeContext() const
{
    return {m_.JobKind, m_.KanbenFromHfv, m_.KanbenKind, m_.KanbenSite, m_.KanbenStd};
}

report::RunoffSystemValues Gkanoffgraph::diagram() const
{
    const KanbenTool& t = m_;
    report::RunoffSystemValues v;
    v.a1 = t.KanbenA1Infil;
    v.a2 = t.KanbenA2Direct;
    v.area = t.KanbenSumArea;
    v.f1 = t.KanbenOffCoefInfil;
    v.f2 = t.KanbenOffCoefDirect;
    v.f = t.KanbenOffCoefTotal;
    v.q1 = t.KanbenOffFlow1;
    v.fc = t.KanbenOffFc;
    v.q2 = t.KanbenOffFlow2;
    v.q3 = t.KanbenOffFlow3(1);
    v.q4 = t.KanbenOffFlow4;
    v.qc = t.KanbenQc;
    v.pondNeeded = KanbenOffPondIsNeeded(m_);
    // without a pond no volume of an earlier calculation stands in the diagram
    if (v.pondNeeded) {
        v.v1 = t.KanbenV1;
        v.v2 = t.KanbenV2;
        v.volume = t.KanbenVolumeRounded;
        v.volumeNoInfil = t.KanbenOffRootV(kWholeAreaRow, kWholeAreaCol);
    }
    return v;
}

Route Gkanoffgraph::leave(KanbenButton button)
{
    return KanbenNavigatorRoute(KanbenRouteOf(kKanbenOffSiteGraphScreen, button, routeContext()));
}

Route Gkanoffgraph::next() { return leave(KanbenButton::Next); }
Route Gkanoffgraph::back() { return leave(KanbenButton::Back); }

RouteTarget Gkanoffgraph::target(KanbenButton button) const
{
    return KanbenRouteTarget(kKanbenOffSiteGraphScreen, button, routeContext());
}

}  // namespace kelvo::gui
