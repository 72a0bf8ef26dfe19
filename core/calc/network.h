// The network calculation: every pond of every stage (CalcMode 1), or the stages from the current
// one on with the automatic calculation of the current pond (CalcMode 0).
#pragma once

#include "core/model/model.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"

namespace kelvo {

inline constexpr int kCalcFromCurrentStage = 0;
inline constexpr int kCalcAll = 1;

// One pond, the current one, within a network calculation.
void NodeCalc(Model& m, CalcView& view, int calcMode, int startStage, int startPond, Prompt& prompt);
// The network calculation.
void MainCalc(Model& m, CalcView& view, int calcMode, Prompt& prompt);

}  // namespace kelvo
