// The off-site result diagram of the simplified method (Gkanoffgraph) without widgets: the values
// of the runoff-system diagram (report/figures/runoffsystem.h), read from the data block each time
// the window is activated, and the two ways out, "前画面" back to the off-site input screen and
// "次画面" on to the print step (tools/kanben/kanbenroutes.h). The screen changes no result.
#pragma once

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "report/figures/runoffsystem.h"
#include "tools/kanben/kanbenroutes.h"

namespace kelvo::gui {

class Gkanoffgraph {
public:
    // `m` must outlive the controller; the screen asks nothing, so `prompt` is not used.
    Gkanoffgraph(Model& m, Prompt& prompt);

    Model& model() { return m_; }

    // The diagram's values from the data block as it stands: the zone areas (m2) and coefficients,
    // the flows ① to ⑤, V1, V2, V and the whole area's volume without infiltration facilities
    // (KanbenOffRootV(3, 1)), and the verdict KanbenOffPondNeeded. When no pond is needed the
    // volumes are shown as 0, whatever an earlier calculation left.
    report::RunoffSystemValues diagram() const;

    // The ways out: "次画面" (Command21) and "前画面" (Command20).
    Route next();
    Route back();
    RouteTarget target(KanbenButton button) const;

private:
    KanbenRouteContext routeContext() const;
    Route leave(KanbenButton button);

    Model& m_;
};

}  // namespace kelvo::gui
