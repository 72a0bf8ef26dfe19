// Places shared by the simplified method's table screens (Gteigenryo, Gteigenryos): the grid's row
// height, the navigation buttons along the bottom and the row buttons, in twips.
#pragma once

namespace kelvo::gui {

inline constexpr int kKanbenTableRowHeight = 255;    // every row of the grid fa
inline constexpr int kKanbenTableGridBorder = 60;    // room for the grid's border around its rows
inline constexpr int kKanbenTableGridHeight = 20 * kKanbenTableRowHeight + kKanbenTableGridBorder;
inline constexpr int kKanbenTableNavTop = 8580, kKanbenTableNavWidth = 855, kKanbenTableNavHeight = 615;
inline constexpr int kKanbenTableNavStep = 960;
inline constexpr int kKanbenTableClientHeight = 9720 - 480;  // the window's 9720 twips less its title bar

}  // namespace kelvo::gui
