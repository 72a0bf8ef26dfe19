// The rows both rainfall screens share in their formula box (Shape1): the unit and range of ti,
// the formula buttons, the symbolic formula of each standard, the formula with values and the
// coefficient fields. The pond's screen (input/rain/kouujokenform.cpp) and the river basin's
// (input/river/kadokouucontrols.cpp) put them in their tables between rows of their own.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "gui/headless/controltable.h"

namespace kelvo::gui {

// The formula box (form twips).
inline constexpr TwipsPlace kRainFormulaBox = {240, 5880, 12495, 2580};

// Shape1 with the unit of ti (Frame5), the range of ti and the formula buttons Command18/Command19.
std::span<const ControlRow> RainFormulaBoxRows();
// "Ii=", the symbolic formulas (Frame8, Frame7, Frame6), the formula with values (Label39, Line3,
// Frame11/Frame10/Frame9, Label30, Label43, Label40, Label42, Line4) and Text10..Text13.
std::span<const ControlRow> RainFormulaRows();

// The rows of `parts` one after the other.
std::vector<ControlRow> JoinControlRows(std::initializer_list<std::span<const ControlRow>> parts);

}  // namespace kelvo::gui
