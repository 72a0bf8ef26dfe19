#include "core/calc/runoff.h"

namespace kelvo {

void UpstreamInflow(Model&) {}
void PondInflow(Model&) {}

}  // namespace kelvo
