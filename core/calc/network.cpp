#include "core/calc/network.h"

namespace kelvo {

void NodeCalc(Model&, CalcView&, int, int, int, Prompt&) {}
void MainCalc(Model&, CalcView&, int, Prompt&) {}

}  // namespace kelvo
