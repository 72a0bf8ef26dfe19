// The combined-storage reduction screen of kind 4 (see gteigenryo.h).
#include "tools/kanben/gteigenryo.h"

#include "chains/screennames.h"
#include "tools/kanben/combinedvolume.h"

namespace kelvo::gui {

namespace {

// Calculates the reduction for the facility table and guards the step to the print screen. load()
// gives the grid a callback to totals(), so it must run before activate() displays the table;
// totals() then writes the results into the screen state and the grid. Leaving forwards checks the
// table again.
constexpr int kRcCol = 5;

void Tell(Prompt& prompt, const KanbenMessage& message)
{
    if (message.beep) prompt.beep();
    prompt.message(message.text);
}

}  // namespace

Gteigenryo::Gteigenryo(Model& m, Prompt& prompt)
    : KanbenChainScreen(m, kKanbenReductionScreen), prompt_(prompt), grid_(m, prompt, KanbenGridMember::Storage)
{
}

void Gteigenryo::load()
{
    grid_.setTotals([this] { totals(); });
    showFirstAndMenu();
    grid_.clearCells();
    grid_.writeRowNumbers();
    grid_.setCursor(0, 1);
}

void Gteigenryo::activate() { grid_.display(1); }

void Gteigenryo::totals()
{
    const CombinedVolumeView v = teikeisan(m_);
    const std::string* texts[9] = {&v.label8,  &v.label9,  &v.label10, &v.label18, &v.label19,
                                   &v.label20, &v.label21, &v.label22, &v.label24};
    for (int i = 0; i < 9; ++i) state_.setText(kGteigenryoResultLabels[i], *texts[i]);
    // Cells beyond the grid's last row are dropped; the row index given to setCell() starts at 0.
    for (size_t i = 0; i < v.rcCells.size() && i < static_cast<size_t>(kKanbenGridRows); ++i)
        grid_.setCell(static_cast<int>(i), kRcCol, v.rcCells[i]);
    if (v.message) Tell(prompt_, *v.message);
}

std::optional<Route> Gteigenryo::leave(KanbenButton button)
{
    const KanbenRoute r = route(button);
    if (!r.exists) return std::nullopt;
    if (button == KanbenButton::Next) {
        // The rows are counted before the checks, and the net volume is checked only when the
        // areas pass, so one message appears at a time. Rows after the count are emptied only once
        // both checks pass; a refusal leaves them in place.
        grid_.recount();
        std::optional<KanbenMessage> refused = KanbenFacAreaCheck(m_);
        if (!refused) refused = KanbenNetVolumeCheck(m_);
        if (refused) {
            Tell(prompt_, *refused);
            return std::nullopt;
        }
        grid_.emptyRowsAfterCount();
    }
    return KanbenNavigatorRoute(r);
}

}  // namespace kelvo::gui
