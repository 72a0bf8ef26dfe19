// The Qt side of the simplified method's table screens' grid family (tools/kanben/facilitygrid.h):
// the grid `fa` shaped for its member, shown from the controller's texts, edited through the
// framework's floating box "Text" and pop-up menu "編集", and the row buttons "一行追加" (Command8),
// "一行削除" (Command9) and "数値消去" (Command10). Every handler runs through the form's run().
#pragma once

#include "gui/flexgrid.h"
#include "gui/form.h"
#include "tools/kanben/facilitygrid.h"

namespace kelvo::gui {

// The computed column of kind 4 is light cyan.
inline constexpr unsigned kKanbenComputedColour = 0x00FFFF;

// Shapes `grid` for the member of `rows`: 20 rows, no fixed row, column 0 fixed, the member's
// columns and widths (twips), computed columns light cyan, number columns right-aligned.
void SetUpFacilityGrid(FlexGrid& grid, const FacilityGrid& rows);

// Writes the controller's texts into the grid (only cells that differ) and puts the current cell
// where the controller asks (FacilityGrid::takeCursor).
void ShowFacilityGrid(FlexGrid& grid, FacilityGrid& rows);

// Wires grid "fa" of `form` (its box "Text", the touch, the commit with the Enter advance, the
// menu's cut and paste, with the display in mode 2 after them) and the buttons Command8, Command9
// and Command10 (the grid gets the focus after them). `rows` must outlive the form.
void WireFacilityGrid(FormCore& form, FacilityGrid& rows);

}  // namespace kelvo::gui
