// The controllers of the simplified method's chain and their ways out (see kanbenchainscreen.h).
#include "tools/kanben/kanbenchainscreen.h"

#include <utility>

namespace kelvo::gui {

KanbenRouteContext KanbenRouteContextOf(const Model& m)
{
    // The values are matched by position, so their order has to follow the fields of
    // KanbenRouteContext.
    return {m.JobKind, m.KanbenFromHfv, m.KanbenKind, m.KanbenSite, m.KanbenStd};
}

KanbenChainScreen::KanbenChainScreen(Model& m, std::string screen) : m_(m), screen_(std::move(screen)) {}

RouteTarget KanbenChainScreen::target(KanbenButton button) const
{
    // The context is read from the model at each call, so a changed kind or site takes effect at
    // once.
    return KanbenRouteTarget(screen_, button, context());
}

KanbenRoute KanbenChainScreen::route(KanbenButton button) const { return KanbenRouteOf(screen_, button, context()); }

// Visibility is not updated by itself; call this again after the context changes.
void KanbenChainScreen::showFirstAndMenu()
{
    const KanbenRouteContext c = context();
    state_.show("Command1", KanbenFirstShown(screen_, c));
    state_.show("Command4", KanbenMenuShown(screen_, c));
}

}  // namespace kelvo::gui
