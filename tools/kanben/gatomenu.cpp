// The simplified method's print step, its rules (see gatomenu.h).
#include "tools/kanben/gatomenu.h"

#include "chains/screennames.h"
#include "core/format/pens.h"

namespace kelvo::gui {

namespace {

// Runs the print step: it prepares the shared print panel, previews the report on the way forward
// and looks up the next screen. The routing context is read from the model at each call, so button
// visibility, target() and leave() all follow its present values.
constexpr int16_t kColour = 1;
constexpr int16_t kPrinting = 1;

}  // namespace

PrintStepMenu::PrintStepMenu(Model& m, Prompt& prompt, Preview preview, std::vector<std::string> printers,
                             std::string defaultPrinter)
    : ToolPrintHost(m, ToolPrintPanelSetup{kPrintStepPanelNames, ToolButtonRule::PrintStep}, std::move(preview),
                    std::move(printers), std::move(defaultPrinter)),
      m_(m),
      prompt_(prompt)
{
}

KanbenRouteContext PrintStepMenu::context() const
{
    return {m_.JobKind, m_.KanbenFromHfv, m_.KanbenKind, m_.KanbenSite, m_.KanbenStd};
}

void PrintStepMenu::load()
{
    const KanbenRouteContext c = context();
    state_->show("Command3", KanbenFirstShown(kSimplifiedMenuScreen, c));
    state_->show("Command4", KanbenMenuShown(kSimplifiedMenuScreen, c));
    state_->hide(kPrintStepColourFrame);
    loadPrintPanel();
}

void PrintStepMenu::toggleCoverDate()
{
    if (const auto error = panel().toggleCoverDate()) {
        prompt_.refuse(*error);
    }
}

std::optional<Route> PrintStepMenu::leave(KanbenButton button)
{
    const KanbenRoute r = KanbenRouteOf(kSimplifiedMenuScreen, button, context());
    // A button without a route returns here, before the pens or HeadingNumber are touched.
    if (!r.exists) return std::nullopt;
    if (button == KanbenButton::Next) {
        // Pens and heading number are set before showPreview so that the preview starts from them.
        // With result printing off they are still set, and the step moves on without a preview.
        if (m_.ColorPrint == kColour) SetPenSetColor(m_);
        else SetPenSetMono(m_);
        m_.HeadingNumber = 0;
        if (m_.ResultPrintOn == kPrinting) showPreview({kPrintJobKanben, kPrintSubKanben});
    }
    return KanbenNavigatorRoute(r);
}

RouteTarget PrintStepMenu::target(KanbenButton button) const
{
    return KanbenRouteTarget(kSimplifiedMenuScreen, button, context());
}

}  // namespace kelvo::gui
