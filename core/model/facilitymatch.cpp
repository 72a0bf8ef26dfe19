// Matching a facility of the outlet sheet or the report copy to its routing position (see facilitymatch.h).
#include "core/model/facilitymatch.h"

#include "core/model/model.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr int kMatchCase = 1;           // facilities are compared in section case 1
constexpr double kMatchFactor = 1000;   // dimensions compared at three decimals

// Rounding both sides lets a single and a double of the same entry match: 0.3f widened to a double
// is not equal to 0.3, but both round to 0.300.
bool SameAt3(double a, double b) { return Round5001(a, kMatchFactor) == Round5001(b, kMatchFactor); }

}  // namespace

int FindSameFacility(const Model& m, int n)
{
    const int st = m.CurStage;
    const int p = m.CurPond;
    // These checks come first because the reads below index the tables directly.
    if (!m.OutletRepShape.inBounds({st, p, n, kMatchCase}) || !m.OutletFacilityCount.inBounds({st, p}))
        return 0;
    const int16_t kind = m.OutletRepShape(st, p, n, kMatchCase);
    for (int i = 1; i <= m.OutletFacilityCount(st, p); ++i) {
        if (!m.OutletRtShape.inBounds({st, p, i, kMatchCase})) break;
        const int16_t k = m.OutletRtShape(st, p, i, kMatchCase);
        if (k != kind) continue;
        // Here k equals the kind of facility n, so a facility of a kind that is not a storing
        // infiltration never matches and the result is 0.
        if (!IsStoringInfiltrationKind(k)) continue;
        bool same = SameAt3(m.OutletRtDL(st, p, i, kMatchCase), m.OutletRepDL(st, p, n, kMatchCase)) &&
                    SameAt3(m.OutletRtBL(st, p, i, kMatchCase), m.OutletRepBL(st, p, n, kMatchCase)) &&
                    SameAt3(m.OutletRtLenN(st, p, i, kMatchCase), m.OutletRepLenN(st, p, n, kMatchCase));
        if (k == kOutletRectBasin)
            same = same && SameAt3(m.OutletRtC1(st, p, i, kMatchCase), m.OutletRepC1(st, p, n, kMatchCase));
        // Of two identical facilities in positions 2 and 3, both report rows get position 2.
        if (same) return i;
    }
    return 0;
}

int RoutingSlotOf(const Model& m, int st, int p, int c, int e)
{
    // The extra slot lets the spillway be found too. If slots 1 to 3 record 2, 1 and 3, facility 1
    // is in slot 2 and the spillway, 3, in slot 3.
    const int slots = m.OutletFacilityCount.get(st, p) + 1;
    for (int k = 1; k <= slots; ++k)
        if (m.OutletRtEntered.get(st, p, k, c) == e) return k;
    return e;
}

}  // namespace kelvo
