// The routing dispatcher (RoutingDispatch).
#include "core/routing/dispatch.h"

#include <algorithm>

#include "core/routing/directrouting.h"
#include "core/routing/hqtable.h"
#include "core/routing/outletcopy.h"
#include "core/routing/tablerouting.h"
#include "core/routing/twotankrouting.h"

namespace kelvo {

namespace {

constexpr int16_t kLateralVariantType = 13;   // PondType of the lateral-overflow variant: no outlet preparation
constexpr int16_t kLateralFirstType = 11;     // PondType 11..13: lateral-overflow ponds
constexpr int16_t kDirectRouting = 1;         // RoutingOption: direct routing
constexpr int16_t kTableRouting = 2;          // RoutingOption: through the level-discharge-storage table
constexpr int16_t kSingleTank = 1;            // PondKind
constexpr int16_t kTwoTank = 2;

bool IsLateralPond(int16_t type) { return type >= kLateralFirstType && type <= kLateralVariantType; }

// A lateral-overflow pond is not routed here: in either product mode the reason is shown and
// ReadStatus tells the caller; returns false (nothing shown) in any other mode.
bool RefuseLateral(Model& m, Prompt& prompt)
{
    if (m.ProductMode == kProductNetwork) {
        prompt.beep();
        prompt.message(kLateralOptionLine1 + kDispatchLineBreak + kLateralOptionLine2);
        m.ReadStatus = kDispatchRefused;
        return true;
    }
    if (m.ProductMode == kProductLateral) {
        // the lateral-overflow routing is not part of this program yet: the calculation stops here
        // rather than carry on with results that were never computed
        prompt.beep();
        prompt.message(kLateralNotAvailable);
        m.ReadStatus = kDispatchFailed;
        return true;
    }
    return false;
}

// The pond's peak outflow from the per-case maxima of the run.
void CollectPeakOutflow(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    if (m.PondKind(st, p) == kTwoTank) {
        // the inflow tank's largest discharge downstream
        m.PeakOutflow = m.CaseQoMax.inBounds({st, p, kInflowTankIndex}) ? m.CaseQoMax(st, p, kInflowTankIndex) : 0.0;
        return;
    }
    double peak = 0.0;
    const int cases = std::min<int>(m.SectionCaseCount(st, p), m.CaseQoMax.ubound(3));
    for (int c = 1; c <= cases; ++c) peak = std::max(peak, m.CaseQoMax(st, p, c));
    m.PeakOutflow = peak;
}

// Puts the pond's used level table back as it stood before OutletTableCopy extended it.
void RestoreUsedTable(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    const int16_t rows = m.HvUsedRowCountSaved(st, p);
    m.HvUsedRowCount(st, p) = rows;
    const int after = rows + 1;
    if (after >= 1 && after <= m.HvUsedH.ubound(3)) {
        m.HvUsedH(st, p, after) = 0.0;
        m.HvUsedA(st, p, after) = 0.0;
        m.HvUsedV(st, p, after) = 0.0;
    }
}

}  // namespace

void RoutingDispatch(Model& m, ProgressSink& progress, Prompt& prompt)
{
    const int st = m.CurStage, p = m.CurPond;
    const int16_t type = m.PondType(st, p);
    const bool hasSection = m.SectionCaseCount(st, p) > 0;

    // 1. the routing copy of the case, the used table extended for the run
    const bool extended = type != kLateralVariantType && (hasSection || m.ProductMode == kProductLateral);
    if (extended) {
        OutletTableCopy(m);
        TablePrep(m);
    }
    // 2. the level-discharge-storage table of the case
    if (type != kLateralVariantType && hasSection && m.RoutingOption == kTableRouting) LevelDischargeTable(m);

    // 3. the routing
    if (IsLateralPond(type)) {
        if (RefuseLateral(m, prompt)) {
            if (extended) RestoreUsedTable(m);
            return;
        }
        // another product mode: no routing
    } else if (m.RoutingOption == kDirectRouting) {
        const int16_t kind = m.PondKind(st, p);
        if (kind == kSingleTank) {
            DirectRouting1(m, progress);
        } else if (kind == kTwoTank) {
            DirectRouting2(m, progress);
        }
    } else {
        TableRouting(m, progress);
    }

    // 4. the pond's peak outflow
    CollectPeakOutflow(m);
    // 5. the used table as before
    if (extended) RestoreUsedTable(m);
}

}  // namespace kelvo
