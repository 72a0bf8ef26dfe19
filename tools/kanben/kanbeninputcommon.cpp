// What the simplified method's input controllers share (see kanbeninputcommon.h).
#include "tools/kanben/kanbeninputcommon.h"

#include "core/files/newinput.h"
#include "core/model/entrymark.h"
#include "tools/kanben/kanbencommon.h"
#include "tools/kanben/offsitevolume.h"

namespace kelvo::gui {

std::string KanbenRefuse(Prompt& prompt, const std::string& message, bool beep)
{
    if (beep) prompt.beep();
    prompt.message(message);
    return {};
}

void KanbenChooseTiUnit(Model& m, int16_t unit)
{
    const int16_t before = m.KanbenTiUnit;
    m.KanbenTiUnit = unit == kKanbenTiHours ? kKanbenTiHours : kKanbenTiMinutes;
    KanbenApplyTiUnit(m);
    if (m.KanbenTiUnit != before) {
        m.ToolCalcFresh = 0;
        m.ToolEditedSinceResult = 1;
        MarkToolWorkUnsaved(m);
    }
}

bool KanbenAwaitsFirstCalculation(const Model& m, KanbenInputCalc calc)
{
    if (m.KanbenInputOrigin != kOriginNew) return false;
    if (calc == KanbenInputCalc::OneArea) return m.KanbenSolutionCount == 0;
    // the verdict is written before the zones are searched: a search that stopped leaves it set
    const bool verdict = m.KanbenOffPondNeeded == kKanbenPondNeeded || m.KanbenOffPondNeeded == kKanbenPondNotNeeded;
    return !verdict || m.KanbenNoMaximum != 0;
}

}  // namespace kelvo::gui
