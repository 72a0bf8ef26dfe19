#include "core/calc/hyetograph.h"

namespace kelvo {

void BasinHydrograph(Model&) {}
void IshiguroHyetograph(Model&) {}
void RiverHydrograph(Model&) {}
void RiverIshiguroHyetograph(Model&) {}

}  // namespace kelvo
