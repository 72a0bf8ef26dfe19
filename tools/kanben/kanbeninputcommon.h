// What the controllers of the simplified method's input screens (on site Gkaninp, off site
// Gkaninpoff) share: the field cell whose change makes the calculation stale, the refusal that
// tells a message, the choice of the unit of ti, and whether new data wait for their first
// calculation. No Qt.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"

namespace kelvo::gui {

// A cell over `value`; storing a different value clears ToolCalcFresh of `m` and marks the tools'
// rule's edit since the result (ToolEditedSinceResult). Both must outlive it.
template <class T>
FieldCell KanbenTrackedCell(Model& m, T& value)
{
    return BindThrough<T>([&value] { return value; },
                          [&m, &value](T v) {
                              if (v != value) {
                                  m.ToolCalcFresh = 0;
                                  m.ToolEditedSinceResult = 1;
                              }
                              value = v;
                          });
}

// Tells `message` (after a beep when `beep`); returns "" so an Enter handler stays in its field.
std::string KanbenRefuse(Prompt& prompt, const std::string& message, bool beep);

// Takes the ti unit chosen (hours, minutes for any other value) with its effect on the unit texts
// (KanbenApplyTiUnit); a different unit makes the calculation stale and is an edit of the inputs.
void KanbenChooseTiUnit(Model& m, int16_t unit);

// The calculation an input screen runs: the volume of one area (Gkaninp, its solutions in
// KanbenSolutionCount) or the off-site volume of two zones (Gkaninpoff, its verdict in
// KanbenOffPondNeeded).
enum class KanbenInputCalc { OneArea, TwoZones };

// Whether the data are new (KanbenInputOrigin new) and no calculation `calc` has solved them yet
// (one that stopped without a volume solved nothing). An input screen opens such data without
// calculating them (typed, or taken over from the pond's own values, whose formula may be of
// another form): they wait for "計算実行" or "次画面", and the screen shows no volume nobody asked
// for. Data of a file, and new data once solved, are calculated again whenever the screen opens.
bool KanbenAwaitsFirstCalculation(const Model& m, KanbenInputCalc calc);

}  // namespace kelvo::gui
