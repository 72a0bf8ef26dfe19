// What the simplified method's input controllers share (see kanbeninputcommon.h).
#include "tools/kanben/kanbeninputcommon.h"

#include "core/model/entrymark.h"
#include "tools/kanben/kanbencommon.h"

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

}  // namespace kelvo::gui
