// The navigation values of a route (see route.h).
#include "gui/headless/route.h"

#include "core/model/runvalues.h"
#include "core/model/table.h"

namespace kelvo::gui {

// ---- flags ---------------------------------------------------------------------------------------

void SetNavigationValues(RunValues& values, RouteKind kind, bool toolChain)
{
    switch (kind) {
    case RouteKind::Next:
    case RouteKind::Done: values.NavBackFlag = kNavForward; break;
    case RouteKind::Back:
    case RouteKind::First:
    case RouteKind::Menu: values.NavBackFlag = kNavBackward; break;
    case RouteKind::Goto:
    case RouteKind::Closed: break;
    }
    // Done counts as forwards for NavBackFlag yet leaves the chain, and Goto stays in it without
    // touching that flag, so this is decided apart from the switch.
    const bool staysInChain = kind == RouteKind::Next || kind == RouteKind::Back || kind == RouteKind::First ||
                              kind == RouteKind::Goto;
    if (staysInChain && values.ProductMode == kProductLateral) values.SkipMainRefresh = kFlagOn;
    if (toolChain) {
        // Closed matches neither branch below, so a tool's chain ended by the close box keeps the
        // SkipToolPrint it had.
        if (staysInChain) values.SkipToolPrint = kFlagOn;
        else if (kind == RouteKind::Menu || kind == RouteKind::Done) values.SkipToolPrint = 0;
    }
}

}  // namespace kelvo::gui
