// The simplified-method block's mark of a maximum search refused because the storage it found was
// largest next to the intensity formula's pole, shared by the tool and its report.
#pragma once

#include <cstdint>

namespace kelvo {

// KanbenNoMaximum of such a search (1 is a search without a maximum): no volume was taken and no
// page of it is printed.
inline constexpr int16_t kKanbenNoMaximumAtPole = 2;

}  // namespace kelvo
