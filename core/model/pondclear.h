// Clearing groups of one pond's values that several screens and the routing empty, each caller
// naming the parts it needs: the outlet facilities of the outlet sheets, and the basin totals.
#pragma once

#include <cstdint>

namespace kelvo {

struct Model;

// Parts of the outlet facilities cleared besides what is always cleared (OutletFacilityCount and
// SectionCaseCount; in every slot 1..11 and section case 1..5 OutletName, OutletShape, OutletBL,
// OutletDL, OutletC1, OutletC2, OutletLenN, OutletM2 and OutletInfilPos).
enum OutletClearPart : unsigned {
    kClearOutletEntryLevel = 1u << 0,  // OutletEntryLevel of every slot
    kClearOutletSill = 1u << 1,        // OutletSill of every slot
    kClearOutletConduit = 1u << 2,     // OutletOrificeLen, OutletEntryLoss, OutletRoughness
    kClearOutletInfluence = 1u << 3,   // OutletCw, OutletCm
};

// Clears the outlet facilities of pond (st, p) and the parts named in `parts` (OutletClearPart).
void ClearOutletSections(Model& m, int st, int p, unsigned parts);

// Groups of a pond's basin totals that a recomputation sets to 0 before it sums the rows.
enum BasinTotalsPart : unsigned {
    kClearZoneSums = 1u << 0,        // AreaInfilZone, AreaDirectZone, CoefInfilZone, CoefDirectZone
    kClearInfilQuantities = 1u << 1, // BasinInfilNBasins, BasinInfilNTrench, BasinInfilNPavement
    kClearInfilProducts = 1u << 2,   // BasinInfilQNBasins, BasinInfilQNTrench, BasinInfilQNPavement
    kClearInfilQNTotal = 1u << 3,    // BasinInfilQNTotal
    kClearMeanVoid = 1u << 4,        // BasinVoidAreaTotal, BasinVoidVolumeTotal, BasinVoidStorage
    kClearFacilityVoid = 1u << 5,    // BasinVoidBasinsTotal, BasinVoidTrenchTotal, BasinVoidPavementTotal,
                                     // BasinVoidFacilitiesTotal, BasinQHTotal, BasinMeanHead
    kClearInfilFc = 1u << 6,         // BasinInfilFc
    kClearInfilQ = 1u << 7,          // BasinInfilQ
};

// Sets the basin totals of pond (st, p) named in `parts` (BasinTotalsPart) to 0.
void ClearBasinTotals(Model& m, int st, int p, unsigned parts);

}  // namespace kelvo
