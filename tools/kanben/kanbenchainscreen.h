// What a controller of the simplified method's chain keeps to find its ways out: the model, the
// screen's state, and its registered name, by which the chain's routes are looked up
// (tools/kanben/kanbenroutes.h). No widgets.
#pragma once

#include <string>

#include "core/model/model.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/kanben/kanbenroutes.h"

namespace kelvo::gui {

// The context of the chain's routes held in the model: JobKind, KanbenFromHfv, the kind, the site
// and the standard.
KanbenRouteContext KanbenRouteContextOf(const Model& m);

class KanbenChainScreen {
public:
    Model& model() { return m_; }
    const ScreenState& state() const { return state_; }
    // Where `button` leads now (nothing changes).
    RouteTarget target(KanbenButton button) const;

protected:
    // `m` must outlive the screen; `screen` is its registered name.
    KanbenChainScreen(Model& m, std::string screen);
    ~KanbenChainScreen() = default;

    KanbenRouteContext context() const { return KanbenRouteContextOf(m_); }
    // The route of `button` in the current context.
    KanbenRoute route(KanbenButton button) const;
    // "当初" (Command1) and "ﾒﾆｭｰ" (Command4) shown or hidden by the chain's rule.
    void showFirstAndMenu();

    Model& m_;
    ScreenState state_;

private:
    std::string screen_;
};

}  // namespace kelvo::gui
