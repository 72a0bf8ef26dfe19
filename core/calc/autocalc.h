// The automatic calculation of one pond: the smallest lowest orifice, the smallest pond volume, or
// the result of a given lowest orifice, by repeated routing.
#pragma once

#include "core/model/model.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"

namespace kelvo {

// The assumed-section case the search works on; marks CaseSelect (1 the case, 2 the others).
int AutoCalcCase(Model& m);
// The search of the current pond by its AutoCalcMode (2, 3 or 4).
void AutoCalcSearch(Model& m, CalcView& view, int calcMode, Prompt& prompt);

}  // namespace kelvo
