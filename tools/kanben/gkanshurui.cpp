// The simplified method's kind screen, its rules (see gkanshurui.h).
#include "tools/kanben/gkanshurui.h"

#include "chains/screennames.h"
#include "core/files/recordcheck.h"
#include "core/model/toolrecords.h"
#include "tools/kanben/kanbenranges.h"

namespace kelvo::gui {

namespace {

constexpr int kKinds = 5;
constexpr int16_t kKindStorage = 1, kKindCombined = 3;
constexpr int16_t kNoSite = 0;

}  // namespace

KanbenKindChoice::KanbenKindChoice(Model& m, Prompt& prompt) : KanbenChainScreen(m, kKanbenKindScreen), prompt_(prompt) {}

void KanbenKindChoice::load()
{
    // A tool file of its own is judged when it is opened; the values a project or pond file
    // brought are judged here, before any screen of the tool calculates or prints them.
    CheckHeldTool<KanbenTool>(m_, prompt_, kHeldToolKanben, KanbenRecordValues(m_));
    if (m_.KanbenKind == 0) m_.KanbenKind = kKindStorage;
    chooseKind(m_.KanbenKind);
    showFirstAndMenu();
}

void KanbenKindChoice::chooseKind(int kind)
{
    if (kind < 1 || kind > kKinds) return;
    m_.KanbenKind = static_cast<int16_t>(kind);
    for (int k = 1; k <= kKinds; ++k) state_.setChecked(kKanbenKindOptions[k - 1], k == kind);
    const bool withSite = kind == kKindStorage || kind == kKindCombined;
    if (withSite) {
        if (m_.KanbenSite == kNoSite) m_.KanbenSite = kKanbenOnSite;
    } else {
        m_.KanbenSite = kNoSite;
    }
    state_.show("Frame2", kind == kKindStorage);
    state_.show("Frame3", kind == kKindCombined);
    if (withSite) chooseSite(m_.KanbenSite == kKanbenOnSite ? kKanbenOnSite : kKanbenOffSite);
}

void KanbenKindChoice::chooseSite(int site)
{
    if (site != kKanbenOnSite && site != kKanbenOffSite) return;
    m_.KanbenSite = static_cast<int16_t>(site);
    const bool on = site == kKanbenOnSite;
    state_.setChecked("Option6", on);
    state_.setChecked("Option7", !on);
    state_.setChecked("Option8", on);
    state_.setChecked("Option9", !on);
}

std::optional<Route> KanbenKindChoice::leave(KanbenButton button)
{
    const KanbenRoute r = route(button);
    if (!r.exists) return std::nullopt;
    return KanbenNavigatorRoute(r);
}

}  // namespace kelvo::gui
