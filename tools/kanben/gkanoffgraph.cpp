// The off-site result diagram without widgets (see gkanoffgraph.h).
#include "tools/kanben/gkanoffgraph.h"

#include "chains/screennames.h"
#include "tools/kanben/kanbenchainscreen.h"
#include "tools/kanben/offsitevolume.h"

namespace kelvo::gui {

// Serves the diagram window straight from the model it refers to and keeps no state of its own:
// the figure's values and the route context are worked out anew at every call.
Gkanoffgraph::Gkanoffgraph(Model& m, Prompt&) : m_(m) {}

KanbenRouteContext Gkanoffgraph::routeContext() const
{
    return KanbenRouteContextOf(m_);
}

report::RunoffSystemValues Gkanoffgraph::diagram() const { return report::KanbenRunoffSystemValues(m_); }

Route Gkanoffgraph::leave(KanbenButton button)
{
    // target() is asked with the same screen, button and freshly read context, so both answers
    // rest on the model as it stands at the moment of the call.
    return KanbenNavigatorRoute(KanbenRouteOf(kKanbenOffSiteGraphScreen, button, routeContext()));
}

Route Gkanoffgraph::next() { return leave(KanbenButton::Next); }
Route Gkanoffgraph::back() { return leave(KanbenButton::Back); }

RouteTarget Gkanoffgraph::target(KanbenButton button) const
{
    return KanbenRouteTarget(kKanbenOffSiteGraphScreen, button, routeContext());
}

}  // namespace kelvo::gui
