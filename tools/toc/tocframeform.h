// The form side of the concentration-time method screens' frame (tools/toc/tocframe.h): the rows of
// the four navigation buttons, the layout every method screen's window shares, the wiring of the
// buttons and of the print panel, its refresh, and the screen's "計算実行" run once its window first
// stands (the screens that calculate on activation).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gui/form.h"
#include "gui/headless/controltable.h"
#include "tools/toc/tocframe.h"

namespace kelvo::gui {

// The sizes of a method screen's window (twips) and where the frame's rows stand on it.
inline constexpr int kTocClientWidth = 11760;
inline constexpr int kTocClientHeight = 9000;
inline constexpr int kTocButtonTop = 8340;
inline constexpr int kTocButtonWidth = 1100, kTocButtonHeight = 500;

// The four navigation buttons in one row at the foot of the window, right-aligned to `right`:
// "当初" (Command1), "ﾒﾆｭｰ" (Command4), "戻る" (Command21, captioned by the print choice), "前画面"
// (Command20); their tab order from `firstTab` in the order Command21, Command20, Command4, Command1.
std::vector<ControlRow> TocFrameButtonRows(int right, int top, int firstTab);

// Lays out a method screen: its window named `screenName` with the program's icon, `rows`, the
// frame's buttons at the foot (tab order from `buttonFirstTab`), the print panel of `frame` at
// (360, `panelTop`) (tab order from `panelFirstTab`) and the window's size.
void BuildTocMethodForm(Form& form, const std::string& screenName, const std::vector<ControlRow>& rows,
                        const TocFrame& frame, int panelTop, int panelFirstTab, int buttonFirstTab);
// Shows a method screen once it has loaded: the window caption `caption`, the form refreshed and
// centred, the focus to `focus`.
void ShowTocMethodForm(Form& form, const std::string& caption, const std::string& focus);
// The refresh every method screen starts with: the screen's state `state` and the print panel.
void RefreshTocMethodForm(Form& form, const ScreenState& state, const TocFrame& frame);

// Wires the print panel and the three ways out: Command21 to `leaveMain` (the screen's main
// button, which recounts or stores what it must and then asks the frame), "前画面" and "ﾒﾆｭｰ" to the
// frame, which runs `recalculate` (the screen's calculation of its inputs) first when an input was
// stored since the result. `frame` must outlive the form.
void WireTocFrame(Form& form, TocFrame& frame, std::function<std::optional<Route>()> leaveMain,
                  TocFrame::Calculate recalculate);

}  // namespace kelvo::gui
