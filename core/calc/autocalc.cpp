#include "core/calc/autocalc.h"

namespace kelvo {

int AutoCalcCase(Model&) { return 1; }
void AutoCalcSearch(Model&, CalcView&, int, Prompt&) {}

}  // namespace kelvo
