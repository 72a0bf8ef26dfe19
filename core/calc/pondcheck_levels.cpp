// The pond check of the pond's kind and type, its level-area-volume tables and the two-tank data.
#include "core/calc/pondcheck.h"
#include "core/model/columnranges.h"

#include <algorithm>
#include <string>

namespace kelvo {

namespace {

// Where the values of the regulating pond and of the inflow tank of a two-tank pond are named.
constexpr std::string_view kRegulatingPond = "調節池の";
constexpr std::string_view kInflowTank = "流入槽の";
constexpr std::string_view kLevelCaption = "水位";

std::string RowName(std::string_view where, std::string_view caption, int row)
{
    return std::string(where) + std::string(caption) + " (" + std::to_string(row) + "行目)";
}

// One level-area-volume table as the routing reads it: rows 1..rows of levels, areas and volumes
// (accessors of the row), `capacity` rows allocated.
struct TableRows {
    std::string_view where;
    int rows = 0;
    int capacity = 0;
    bool volumesUsed = false;     // the routing reads the stored volumes (else it derives them)
    bool firstVolumeZero = false;  // a level-and-volume table starts at volume 0
};

template <class H, class A, class V>
void CheckTableRows(PondCheck& c, const TableRows& t, H h, A a, V v)
{
    if (!c.range(t.rows, kHvRowCountRange, t.where)) return;
    if (t.rows > t.capacity) {
        c.fail(std::string(t.where) + std::string(kHvRowCountRange.caption), std::string(kHvRowsBeyondTable));
        return;
    }
    for (int r = 1; r <= t.rows && c.ok(); ++r) {
        if (!c.range(h(r), kHvLevelRange, t.where, r)) return;
        // equal levels are a vertical step of the pond's wall: only a falling level is refused
        if (r > 1 && h(r) < h(r - 1)) c.fail(RowName(t.where, kLevelCaption, r), std::string(kHvLevelsFalling));
    }
    if (!c.ok()) return;
    c.range(h(t.rows) - h(1), kHvDepthRange, t.where);
    for (int r = 1; r <= t.rows && c.ok(); ++r) c.range(a(r), kHvAreaRange, t.where, r);
    if (!t.volumesUsed) return;
    for (int r = 1; r <= t.rows && c.ok(); ++r) {
        if (!c.range(v(r), kHvVolumeRange, t.where, r)) return;
        if (r > 1 && v(r) < v(r - 1)) c.fail(RowName(t.where, kHvVolumeRange.caption, r), std::string(kHvVolumesFalling));
    }
    if (c.ok() && t.firstVolumeZero && v(1) != 0.0)
        c.fail(RowName(t.where, kHvVolumeRange.caption, 1), std::string(kHvFirstVolumeNotZero));
}

int RowsOf(const VbArray<double, 3>& a, const VbArray<double, 3>& b, const VbArray<double, 3>& c, int st, int p)
{
    if (!a.inBounds({st, p, 1}) || !b.inBounds({st, p, 1}) || !c.inBounds({st, p, 1})) return 0;
    return std::min({a.ubound(3), b.ubound(3), c.ubound(3)});
}

// The routing reads the pond's level table: a pond with an assumed outlet section (or any pond of the
// second product mode), never the lateral-overflow variant. The regulating pond of a two-tank pond
// always. The infiltration-type pond under the guideline is routed by its basin's infiltration
// model, which reads no level table: its chain shows neither the outlet nor the level screens.
bool LevelTableUsed(const Model& m, int st, int p, bool twoTank)
{
    const int16_t type = m.PondType.get(st, p);
    if (type == kPondTypeLateralVariant) return false;
    return twoTank || m.SectionCaseCount.get(st, p) > 0 || m.ProductMode == kProductLateral;
}

// The used table (the single-tank pond or the regulating pond), its options and its sediment level.
void CheckUsedTable(PondCheck& c, std::string_view where)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p;
    const int16_t mode = m.HvInputMode.get(st, p);
    if (!c.code(mode, {kHvLevelArea, kHvLevelVolume}, "水位・水面積・容量の入力方法", where)) return;
    const bool areaInput = mode == kHvLevelArea;
    if (areaInput && !c.code(m.SedimentRecalcAt.get(st, p), {kSedimentAtEntered, kSedimentAtPitch}, "容量計算の方法", where))
        return;

    TableRows t;
    t.where = where;
    t.rows = m.HvUsedRowCount.get(st, p);
    t.capacity = RowsOf(m.HvUsedH, m.HvUsedA, m.HvUsedV, st, p);
    // a level-and-area table gets its volumes from its areas before it is routed
    t.volumesUsed = !areaInput;
    t.firstVolumeZero = !areaInput;
    CheckTableRows(
        c, t, [&](int r) { return m.HvUsedH(st, p, r); }, [&](int r) { return m.HvUsedA(st, p, r); },
        [&](int r) { return m.HvUsedV(st, p, r); });
    if (!c.ok()) return;
    // the row whose level the routing holds the full pond at
    const int base = m.HvUsedRowCountBase.get(st, p);
    if (base < 0 || base > t.capacity) {
        c.fail(std::string(where) + std::string(kHvRowCountRange.caption), std::string(kHvRowsBeyondTable));
        return;
    }

    // the table refined at the level pitch
    if (areaInput && m.SedimentRecalcAt.get(st, p) == kSedimentAtPitch) {
        const float pitch = m.HvRecalcPitch.get(st, p);
        if (!c.range(pitch, kHvRecalcPitchRange, where)) return;
        const double depth = m.HvUsedH(st, p, t.rows) - m.HvUsedH(st, p, 1);
        const double added = depth / static_cast<double>(pitch);
        const int extra = m.HvExtraRows.get(st, p);
        if (t.rows + added > kMaxRefinedRows || extra < 0 || t.rows + extra > kMaxRefinedRows) {
            c.fail(std::string(where) + std::string(kHvRecalcPitchRange.caption), std::string(kHvRecalcPitchTooFine));
            return;
        }
    }
    c.range(m.SedimentLevel.get(st, p), kSedimentLevelRange, where);
}

// The inflow tank's facilities of case 1 (the one the routing reads): orifices in slots 1..N-1, the
// overflow weir in slot N, the weir at the tank's high water level in slot 11.
void CheckTankFacilities(PondCheck& c, int count)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p;
    constexpr int kCase = 1, kHwlSlot = kOutletSlots;
    auto where = [](int slot) { return std::string(kInflowTank) + "放流施設" + std::to_string(slot) + "の"; };
    for (int k = 1; k < count && c.ok(); ++k) {
        const std::string w = where(k);
        const int16_t kind = m.TankOutletKind.get(st, p, k, kCase);
        if (!c.code(kind, {kOutletRaisedOrifice, kOutletRectOrifice, kOutletCircOrifice}, "種類", w)) return;
        c.range(m.TankOutletSill.get(st, p, k, kCase), kTankSillRange, w);
        c.range(m.TankOutletBL.get(st, p, k, kCase), kTankOrificeBLRange, w);
        if (kind != kOutletCircOrifice) c.range(m.TankOutletDL.get(st, p, k, kCase), kTankOrificeDLRange, w);
        if (kind == kOutletRaisedOrifice) c.range(m.TankOutletM2.get(st, p, k, kCase), kTankOrificeDL2Range, w);
        c.range(m.TankOutletC1.get(st, p, k, kCase), kTankOrificeC1Range, w);
        c.range(m.TankOutletC2.get(st, p, k, kCase), kTankWeirC2Range, w);
    }
    if (!c.ok()) return;
    if (!c.code(m.TankOutletKind.get(st, p, count, kCase), {kOutletTankWeir}, "種類", where(count))) return;
    c.range(m.TankOutletSill.get(st, p, count, kCase), kTankSillRange, where(count));
    // the overflow weir's coefficient columns, which its routing does not read, within what some
    // field of the column takes (the reports print them)
    c.range(m.TankOutletC1.get(st, p, count, kCase), kUnusedC1Range, where(count));
    c.range(m.TankOutletC2.get(st, p, count, kCase), kUnusedC2Range, where(count));

    const std::string hwl = std::string(kInflowTank) + "槽HWLの";
    const int16_t kind = m.TankOutletKind.get(st, p, kHwlSlot, kCase);
    if (!c.code(kind, {kOutletTrapWeir, kOutletRectWeir}, "種類", hwl)) return;
    c.range(m.TankOutletSill.get(st, p, kHwlSlot, kCase), kTankSillRange, hwl);
    c.range(m.TankOutletBL.get(st, p, kHwlSlot, kCase), kTankWeirBLRange, hwl);
    c.range(m.TankOutletDL.get(st, p, kHwlSlot, kCase), kind == kOutletTrapWeir ? kTankWeirDLRange : kTankRectWeirDLRange,
            hwl);
    if (kind == kOutletTrapWeir) c.range(m.TankOutletM2.get(st, p, kHwlSlot, kCase), kTankSlopeM2Range, hwl);
    c.range(m.TankOutletC2.get(st, p, kHwlSlot, kCase), kTankWeirC2Range, hwl);
    c.range(m.TankOutletC1.get(st, p, kHwlSlot, kCase), kUnusedC1Range, hwl);
    if (!c.ok()) return;

    // the sills rise (or stay level) up to the overflow weir and the tank's high-water weir
    bool rising = m.TankOutletSill.get(st, p, kHwlSlot, kCase) >= m.TankOutletSill.get(st, p, count, kCase);
    for (int k = 2; k <= count; ++k)
        rising = rising && m.TankOutletSill.get(st, p, k, kCase) >= m.TankOutletSill.get(st, p, k - 1, kCase);
    if (!rising) c.fail(std::string(kInflowTank) + "敷高", std::string(kTankSillOrder));
}

// The data of a two-tank pond: the inflow tank's cases, facilities and level table, the overflow
// weir and the regulating pond's flap gate.
void CheckTwoTank(PondCheck& c)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p;
    const int16_t cases = m.TankCaseCount.get(st, p);
    // the inflow tank's calculation copy is made for every case, whatever the routing
    if (!c.range(cases, kTankCaseCountRange) || cases > m.TankOutletCount.ubound(3)) return;
    for (int k = 2; k <= cases; ++k)
        if (!c.range(m.TankOutletCount.get(st, p, k), kTankOtherCaseCountRange, "", k)) return;
    // both tanks are routed directly whichever routing the settings choose
    const int count = m.TankOutletCount.get(st, p, 1);
    if (!c.range(count, kTankOutletCountRange)) return;
    if (m.SectionCaseCount.get(st, p) < 1) {
        c.fail(std::string(kRegulatingPond) + "仮定断面数", "調節池の放流施設が入力されていません");
        return;
    }
    if (!c.range(m.WeirWidth.get(st, p), kTwoTankWeirWidthRange)) return;
    if (!c.range(m.WeirCrest.get(st, p), kTwoTankWeirCrestRange)) return;
    if (!c.code(m.WeirCoefCase.get(st, p), {1, 2, 3, kWeirCoefCaseRectangular}, "堰の流量係数のCase")) return;
    CheckTankFacilities(c, count);
    // the other cases, which the routing does not read but the inflow tank's pages print: their
    // coefficient columns within what some field of the column takes
    for (int cs = 2; cs <= cases && c.ok(); ++cs) {
        const int rows = m.TankOutletCount.get(st, p, cs);
        for (int k = 1; k <= kOutletSlots && c.ok(); ++k) {
            if (k > rows && k != kOutletSlots) continue;
            const std::string w = "仮定断面" + std::to_string(cs) + "･" + std::string(kInflowTank) + "放流施設" +
                                  std::to_string(k) + "の";
            c.range(m.TankOutletC1.get(st, p, k, cs), kUnusedC1Range, w);
            c.range(m.TankOutletC2.get(st, p, k, cs), kUnusedC2Range, w);
        }
    }
    if (!c.ok()) return;

    // the flap gate returns the regulating pond's water into the tank: not below the tank's orifice
    const int16_t gate = m.OutletShape.get(st, p, 1, 1);
    const bool orifice = gate == kOutletRaisedOrifice || gate == kOutletRectOrifice || gate == kOutletCircOrifice;
    if (orifice && m.OutletSill.get(st, p, 1) < m.TankOutletSill.get(st, p, 1, 1)) {
        c.fail("フラップゲートの敷高", std::string(kFlapGateBelowTank));
        return;
    }

    // the inflow tank's level table of case 1; its stored volumes are routed as they are
    TableRows t;
    t.where = kInflowTank;
    t.rows = m.TankHvCount.get(st, p, 1);
    const bool tableSized = m.TankHvH.inBounds({st, p, 1, 1}) && m.TankHvA.inBounds({st, p, 1, 1}) &&
                            m.TankHvV.inBounds({st, p, 1, 1});
    t.capacity = tableSized ? std::min({m.TankHvH.ubound(3), m.TankHvA.ubound(3), m.TankHvV.ubound(3)}) : 0;
    t.volumesUsed = true;
    t.firstVolumeZero = m.HvInputMode.get(st, p) == kHvLevelVolume;
    CheckTableRows(
        c, t, [&](int r) { return m.TankHvH(st, p, r, 1); }, [&](int r) { return m.TankHvA(st, p, r, 1); },
        [&](int r) { return m.TankHvV(st, p, r, 1); });
}

}  // namespace

void CheckPondKindAndLevels(PondCheck& c)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p;
    const int16_t kind = m.PondKind.get(st, p);
    if (!c.code(kind, {kPondKindSingle, kPondKindTwoTank}, "池の形式(単槽式・２槽式)")) return;
    if (!c.code(m.PondType.get(st, p),
                {kPondTypeRegulatingStorage, kPondTypeRegulatingInfil, kPondTypeAdjustingStorage, kPondTypeAdjustingInfil,
                 kPondTypeSewerStorage, kPondTypeSewerInfil, kPondTypeOnsiteStorage, kPondTypeOnsiteMixed,
                 kPondTypeInfiltration, kPondTypeNoFacility, kPondTypeLateralStorage, kPondTypeLateralInfil,
                 kPondTypeLateralVariant},
                "設計の種類"))
        return;

    // the run's settings as this pond is calculated with them (0: not chosen, the default is taken)
    if (!c.code(m.FlowDecimals, {kCodeUnset, kDecimalsFour, kDecimalsThree}, "計算精度(流量)")) return;
    if (!c.code(m.RoutingOption, {kCodeUnset, kRoutingDirect, kRoutingTable}, "水位-流量-容量表による計算")) return;
    if (m.RoutingOption == kRoutingTable && !c.code(m.HqPitchCode, {kCodeUnset, 1, 2, 3, 4}, "水位-流量表の水位ピッチ"))
        return;

    // a pond without outlet section passes its inflow; its facility class decides its infiltration
    if (m.SectionCaseCount.get(st, p) == 0 && m.PondFacilityClass.inBounds({st, p}) &&
        !c.code(m.PondFacilityClass(st, p),
                {kFacilityClassInfilType, kFacilityClassStorage, kFacilityClassMixed, kFacilityClassOldLayout,
                 kFacilityClassNone},
                "施設の分類"))
        return;

    // the infiltration-type pond under the guideline is routed by its basin's model alone: without
    // one its routing would give nothing, so the screen that chooses it is named
    const int16_t type = m.PondType.get(st, p);
    if (type == kPondTypeInfiltration && m.GuidelineInfiltration == kGuidelineSheet && m.SectionCaseCount.get(st, p) == 0) {
        const int16_t model = m.InfilModel.get(st, p);
        if (model != kInfilModelEffectiveRain && model != kInfilModelConstant && model != kInfilModelStorage) {
            c.fail(kInfilModelField, kCodeOutsideSet + " (" + std::to_string(model) + ")" + kInfilModelHint);
            return;
        }
    }

    const bool twoTank = kind == kPondKindTwoTank;
    if (LevelTableUsed(m, st, p, twoTank)) CheckUsedTable(c, twoTank ? kRegulatingPond : std::string_view{});
    if (c.ok() && twoTank) CheckTwoTank(c);
}

}  // namespace kelvo
