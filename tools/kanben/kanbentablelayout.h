// Places shared by the simplified method's table screens (Gteigenryo, Gteigenryos): the grid's row
// height, the navigation buttons along the bottom and the row buttons, in twips.
#pragma once

#include "gui/headless/controltable.h"

namespace kelvo::gui {

inline constexpr int kKanbenTableRowHeight = 255;    // every row of the grid fa
inline constexpr int kKanbenTableGridBorder = 60;    // room for the grid's border around its rows
inline constexpr int kKanbenTableGridHeight = 20 * kKanbenTableRowHeight + kKanbenTableGridBorder;
inline constexpr int kKanbenTableNavTop = 8580, kKanbenTableNavWidth = 855, kKanbenTableNavHeight = 615;
inline constexpr int kKanbenTableNavStep = 960;
inline constexpr int kKanbenTableClientHeight = 9720 - 480;  // the window's 9720 twips less its title bar

// The navigation button `name` with `caption` along the bottom, `stepsLeft` button steps left of
// `navRight` (the left edge of the last button "次画面"), at `tab` in the tab order.
constexpr ControlRow KanbenTableNavButton(const char* name, const char* caption, int navRight, int stepsLeft, int tab)
{
    const TwipsPlace place{navRight - stepsLeft * kKanbenTableNavStep, kKanbenTableNavTop, kKanbenTableNavWidth,
                           kKanbenTableNavHeight};
    return {name, ControlKind::CommandButton, caption, place, "", kAllLayouts, tab};
}

}  // namespace kelvo::gui
