// Clearing groups of one pond's values (see pondclear.h).
#include "core/model/pondclear.h"

#include "core/model/model.h"

namespace kelvo {

// With parts 0 this still empties the always-cleared set; each bit only adds to it. For example
// kClearOutletSill | kClearOutletConduit is 2 + 4 = 6, which leaves the entry levels, OutletCw and
// OutletCm as they were.
void ClearOutletSections(Model& m, int st, int p, unsigned parts)
{
    m.OutletFacilityCount(st, p) = 0;
    m.SectionCaseCount(st, p) = 0;
    // The loops run over the full slot and case ranges, not the counts just zeroed, so entries
    // beyond an earlier count go too.
    for (int k = 1; k <= kOutletSlots; ++k) {
        // Entry level and sill are held once per slot, without a case index, hence outside the
        // inner loop.
        if (parts & kClearOutletEntryLevel) m.OutletEntryLevel(st, p, k) = 0;
        if (parts & kClearOutletSill) m.OutletSill(st, p, k) = 0;
        for (int j = 1; j <= kSectionCases; ++j) {
            m.OutletName(st, p, k, j).clear();
            m.OutletShape(st, p, k, j) = 0;
            m.OutletBL(st, p, k, j) = m.OutletDL(st, p, k, j) = 0;
            m.OutletC1(st, p, k, j) = m.OutletC2(st, p, k, j) = 0;
            m.OutletLenN(st, p, k, j) = 0;
            m.OutletM2(st, p, k, j) = 0;
            m.OutletInfilPos(st, p, k, j) = 0;
            if (parts & kClearOutletConduit) {
                m.OutletOrificeLen(st, p, k, j) = 0;
                m.OutletEntryLoss(st, p, k, j) = m.OutletRoughness(st, p, k, j) = 0;
            }
            if (parts & kClearOutletInfluence) m.OutletCw(st, p, k, j) = m.OutletCm(st, p, k, j) = 0;
        }
    }
}

// Unlike ClearOutletSections, nothing is cleared unless its bit is set, so parts 0 changes
// nothing.
void ClearBasinTotals(Model& m, int st, int p, unsigned parts)
{
    if (parts & kClearZoneSums) {
        m.AreaInfilZone(st, p) = m.AreaDirectZone(st, p) = 0;
        m.CoefInfilZone(st, p) = m.CoefDirectZone(st, p) = 0;
    }
    if (parts & kClearInfilQuantities)
        m.BasinInfilNBasins(st, p) = m.BasinInfilNTrench(st, p) = m.BasinInfilNPavement(st, p) = 0;
    if (parts & kClearInfilProducts)
        m.BasinInfilQNBasins(st, p) = m.BasinInfilQNTrench(st, p) = m.BasinInfilQNPavement(st, p) = 0;
    // The total has its own bit: kClearInfilProducts alone leaves it standing beside zeroed
    // products.
    if (parts & kClearInfilQNTotal) m.BasinInfilQNTotal(st, p) = 0;
    if (parts & kClearMeanVoid)
        m.BasinVoidAreaTotal(st, p) = m.BasinVoidVolumeTotal(st, p) = m.BasinVoidStorage(st, p) = 0;
    // Independent of kClearMeanVoid; a caller that wants both void groups emptied passes 16 + 32 =
    // 48.
    if (parts & kClearFacilityVoid) {
        m.BasinVoidBasinsTotal(st, p) = m.BasinVoidTrenchTotal(st, p) = m.BasinVoidPavementTotal(st, p) = 0;
        m.BasinVoidFacilitiesTotal(st, p) = 0;
        m.BasinQHTotal(st, p) = m.BasinMeanHead(st, p) = 0;
    }
    if (parts & kClearInfilFc) m.BasinInfilFc(st, p) = 0;
    if (parts & kClearInfilQ) m.BasinInfilQ(st, p) = 0;
}

}  // namespace kelvo
