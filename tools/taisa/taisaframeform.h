// The form side of the planned sediment volume's screens (tools/taisa/taisaframe.h): the row of
// the four navigation buttons, the raised "3" of a caption's "m3", and what the two method screens'
// windows share: their layout frame, the wiring of their print panel, ways out, count and item-name
// boxes, and their refresh.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gui/form.h"
#include "gui/headless/controltable.h"
#include "tools/taisa/taisaframe.h"

namespace kelvo::gui {

// The window of every screen of the tool (twips) and the row of its navigation buttons.
inline constexpr int kTaisaClientWidth = 13200;
inline constexpr int kTaisaClientHeight = 9720;
inline constexpr int kTaisaNavTop = 8520;
inline constexpr double kTaisaScreenPoints = 9;

// The four buttons "当初" (Command1), "ﾒﾆｭｰ" (Command4), "前画面" or "戻る" (Command20) and the main
// button (Command21, captioned by the screen) from left to right at (9120 + 960·slot, kTaisaNavTop);
// their tab order from `firstTab` in the order Command21, Command20, Command4, Command1.
std::vector<ControlRow> TaisaNavigationRows(const char* backCaption, const char* mainCaption, int firstTab);

// The small raised "3" (font size 6) named `name` over the blank after the "m" of `caption`, as a
// child of the caption's label `label`, which shows `caption` at the screens' font size: at its top
// left, or for a bordered cell of height `cellHeight` (twips) whose text stands in the middle, as
// far within as the border and the middle put the text.
ControlRow TaisaRaisedThree(const char* name, const char* label, const std::string& caption, int cellHeight = 0);

// Lays out a method screen: its window named `screenName` with the program's icon and the screens'
// font, `rows`, the navigation buttons ("前画面", "戻る"), the print panel at (6360, `panelTop`) and
// the window's size.
void BuildTaisaMethodForm(Form& form, const std::string& screenName, const std::vector<ControlRow>& rows,
                          const SedimentMethodScreen& screen, int panelTop);
// Loads `screen` and wires its fields, the item names and the count (the form refreshes after the
// count's Enter, so that a refused count shows as the 1 it became), the print panel and the ways
// out: Command21 to leaveMain, "前画面", "当初" and "ﾒﾆｭｰ" to theirs, "計算実行" to calculate.
// `screen` must outlive the form.
void StartTaisaMethodForm(Form& form, SedimentMethodScreen& screen);
// The refresh the method screens share: the screen's state, the print panel, the names, and the
// count a refused Enter left.
void RefreshTaisaMethodForm(Form& form, SedimentMethodScreen& screen);

}  // namespace kelvo::gui
