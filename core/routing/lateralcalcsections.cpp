// The calculation sections of a weir reach copied from its entered sections (see
// lateralcalcsections.h).
#include "core/routing/lateralcalcsections.h"

#include <algorithm>

#include "core/files/lateralsectioncopy.h"

namespace kelvo::lateral {

// Each section k is copied according to one kind code read for the whole weir: dimensions and then
// points for a dimension section, the table copy for the two table kinds, nothing for another
// kind. The section count is stored first and does not depend on how many sections fit.
void CopyCalcSections(Model& m, int st, int p, int w)
{
    const int sections = LateralLoopCount(m.ChannelSectionCount.get(st, p, w));
    const float kind = m.SectionDataKind.get(st, p, w);
    m.CalcSectionCount.setIfInBounds(m.ChannelSectionCount.get(st, p, w), st, p, w);
    const int fit = std::min(sections, m.CalcSectionName.ubound(4));
    for (int k = 1; k <= fit; ++k) {
        if (kind == kSectionKindDimensions) {
            CopyDimensionSection(m, st, p, w, k);
            const float points = m.LatSectionPointCount.get(st, p, w, k);
            m.ChannelSectionPointCount.setIfInBounds(points, st, p, w, k);
            // The smallest of the three limits ends the point loop: a loop count of 30 with upper
            // bounds of 20 and 25 copies 20 points.
            const int count = std::min({LateralLoopCount(points), m.LatSectionX.ubound(5), m.ChannelSectionX.ubound(5)});
            for (int j = 1; j <= count; ++j) {
                m.ChannelSectionX(st, p, w, k, j) = m.LatSectionX(st, p, w, k, j);
                m.ChannelSectionY(st, p, w, k, j) = m.LatSectionY(st, p, w, k, j);
            }
        } else if (kind == kSectionKindWidthTable || kind == kSectionKindFullTable) {
            CopyTableSection(m, st, p, w, k);
        }
    }
}

}  // namespace kelvo::lateral
