// The input fields of the unit design infiltration screen as field rows: the 49 fields of the six
// frames, each with its mask and typing limit (tanidisplay.h), its acceptance rule and message,
// its guideline warning and the control Enter moves to. A field edits its table at the screen's
// current kind and position (the pond's and the pavement's fields their one cell); an accepted value
// recalculates every combination and counts as a change when it differs from the value at focus.
#pragma once

#include <string>

#include "core/model/model.h"
#include "gui/headless/fieldrows.h"
#include "tools/unitinfil/tanidisplay.h"
#include "tools/unitinfil/usuisintani.h"

namespace kelvo::gui {

// The rule texts of the warnings (those of the refusals are the field table's, tanidisplay.h).
inline const std::string kTaniWarnGuideline = "の範囲とされていますがよろしいですか";
inline const std::string kTaniWarnRange = "の範囲ですがよろしいですか";

// The value a field had when it got the focus (one for all fields of the screen).
struct TaniFocusValue {
    float value = 0;
};

// The rows of every field of the six frames, frame by frame in tab order.
FieldRows TaniFieldRows(Model& m, UsuiSinTani& screen, TaniFocusValue& focus);

}  // namespace kelvo::gui
