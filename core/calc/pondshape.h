// The text of the lowest orifice or of the volume change rate that the result frame shows for a
// pond under automatic calculation.
#pragma once

#include <string>

#include "core/model/model.h"

namespace kelvo {

// The caption for the current pond by its AutoCalcMode; false when the mode leaves the caption as
// it is.
bool PondShapeText(const Model& m, std::string& caption);

}  // namespace kelvo
