// The form side of the planned sediment volume's screens (tools/taisa/taisaframe.h): the row of
// the four navigation buttons, the raised "3" of a caption's "m3", the wiring of the method
// screens' print panel and ways out, and of their item-name boxes.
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

// Wires the print panel and the ways out of a method screen: Command21 to `leaveMain`, "前画面",
// "当初" and "ﾒﾆｭｰ" to theirs, "計算実行" to `calculate`. `frame` must outlive the form.
void WireTaisaMethodScreen(Form& form, TaisaFrame& frame, std::function<std::optional<Route>()> leaveMain,
                           std::function<void()> calculate);

// Wires the name box Text3_<i-1> of items 1..4: each typed change stored by `store(i, text)`, Enter
// to the control `entered(i)` names. `show` gives the stored name (the form's refresh shows it).
void WireTaisaNames(Form& form, std::function<void(int, const std::string&)> store,
                    std::function<std::string(int)> entered);
// The item count Text1: after its Enter, once the field has judged the count, the form refreshes,
// so that a refused count shows as the 1 it became.
void WireTaisaCountField(Form& form);

// Shows the stored names in the name boxes (the refresh): `name(i)` for item i.
void ShowTaisaNames(Form& form, const std::function<std::string(int)>& name);

}  // namespace kelvo::gui
