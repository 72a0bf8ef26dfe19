// The river basin's rainfall in the shape of the pond's rainfall calculations: its conditions for
// the checks of its screen, the inputs of the least-squares synthesis of its two formulas, and
// which of its formulas the river-side hyetograph uses (whether they are entered).
#pragma once

#include "core/calc/rainformula.h"
#include "core/model/model.h"

namespace kelvo {

// The river-side conditions of pond (st, p) for CheckRainConditions and FormulaSignCheck: the River*
// tables, the run-wide form and DeltaT, and the pond's own arrival time for the step of the sign
// check. The area is the river basin's total, or 1 ha while it is not known: the river's rainfall
// is checked whatever its basin (the pond's checks skip a pond without basin area).
RainConditions RiverRainConditions(const Model& m, int st, int p);

// The river-side inputs of FormulaSynthesis: formulas 1 and 2, R, the span from RiverDurationMode
// and RiverRainHours (1440 in 24-hour mode, else T x 60), RiverTiUnitFactor, CoefBRoundFactor.
SynthesisInputs RiverSynthesisInputs(const Model& m, int st, int p);

// True when the river-side hyetograph reads formulas 1 and 2 (side by side, or their mean with
// R = 9999); false when it reads formula 3, the adopted one (one formula, the Ishiguro shape, two
// formulas made one).
bool RiverFormulasSideBySide(const Model& m, int st, int p);

// True when the formulas the river-side hyetograph uses are entered: a and m not 0 in formulas 1
// and 2 when they are used side by side, else in formula 3. Cells outside the tables read as 0.
bool RiverFormulaEntered(const Model& m, int st, int p);

// Formula 3 of the river (RiverFormulaA3 .. M3) := `f`.
void SetRiverAdoptedFormula(Model& m, int st, int p, const RainFormula& f);

}  // namespace kelvo
