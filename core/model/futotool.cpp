// Dimensioning of the non-uniform flow case's per-section tables (see toolrecords.h).
#include "core/model/toolrecords.h"

#include <cmath>

namespace kelvo {

int FutoTool::sectionCount() const
{
    const double n = std::nearbyint(static_cast<double>(FutoSectionCount));  // halves to even
    if (!(n >= 0)) return 0;
    return n > kFutoMaxSections ? kFutoMaxSections : static_cast<int>(n);
}

void FutoTool::futoRedim(int n)
{
    FutoSecName.redim({n});
    forEachNumberTable([n](auto& t) { t.redim({n}); });
}

void FutoTool::futoRedimPreserve(int n)
{
    FutoSecName.redimPreserve(n);
    forEachNumberTable([n](auto& t) { t.redimPreserve(n); });
}

}  // namespace kelvo
