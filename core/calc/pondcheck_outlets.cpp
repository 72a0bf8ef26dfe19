// The pond check of the outlet facilities, the spillway and the infiltration facilities.
//
// Each assumed section (case) of the pond holds facilities 1..OutletFacilityCount and the spillway
// (element 11 of the entered tables). Only the values the calculation reads for a facility's kind
// on the pond's sheet are checked: the simple outlet sheet (GuidelineInfiltration 1) and the
// guideline sheet give some columns different meanings.
#include <string>

#include "core/calc/leveltable.h"
#include "core/calc/pondcheck.h"
#include "core/model/columnranges.h"
#include "core/routing/tablerouting.h"

namespace kelvo {

namespace {

constexpr int kSpillwaySlot = kOutletSlots;  // element 11 of the entered tables
constexpr int kTankWeirKind = kOutletTankWeir;

// One facility of one case, as its checks see it.
struct Facility {
    explicit Facility(PondCheck& check) : c(check) {}

    PondCheck& c;
    int slot = 0;          // entered element: 1..10, or 11 for the spillway
    int cs = 0;            // assumed section
    bool spillway = false;
    bool simple = false;   // the simple outlet sheet
    bool autoLowest = false;  // the automatic search sizes this opening
    std::string where;     // "仮定断面2･放流施設3の"
    int kind = 0;
    double bl = 0, dl = 0, c1 = 0, c2 = 0, lenN = 0, m2 = 0, cw = 0, cm = 0;
    int faces = 0, addHead = 0;

    bool range(double v, const FieldRange& f) { return c.range(v, f, where); }
    bool code(int v, std::initializer_list<int> codes, std::string_view caption) { return c.code(v, codes, caption, where); }
};

Facility ReadFacility(PondCheck& c, int slot, int cs, bool simple, int cases)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p;
    Facility f(c);
    f.slot = slot;
    f.cs = cs;
    f.spillway = slot == kSpillwaySlot;
    f.simple = simple;
    if (cases > 1) f.where = "仮定断面" + std::to_string(cs) + "･";
    f.where += f.spillway ? std::string("洪水吐の") : "放流施設" + std::to_string(slot) + "の";
    f.kind = m.OutletShape.get(st, p, slot, cs);
    f.bl = m.OutletBL.get(st, p, slot, cs);
    f.dl = m.OutletDL.get(st, p, slot, cs);
    f.c1 = m.OutletC1.get(st, p, slot, cs);
    f.c2 = m.OutletC2.get(st, p, slot, cs);
    f.lenN = m.OutletLenN.get(st, p, slot, cs);
    f.m2 = m.OutletM2.get(st, p, slot, cs);
    f.cw = m.OutletCw.get(st, p, slot, cs);
    f.cm = m.OutletCm.get(st, p, slot, cs);
    f.faces = m.OutletInfilPos.get(st, p, slot, cs);
    f.addHead = m.OutletAddHead.get(st, p, slot, cs);
    return f;
}

// Orifice coefficient C1 of kinds 0 and 1: a coefficient, or under the 三重県 flow formula one of
// its codes; without the formula its codes are refused as the sheet refuses them.
void CheckOrificeC1(Facility& f, bool mie)
{
    if (!f.range(f.c1, kOrificeC1Range)) return;
    if (!mie && (f.c1 == 9.0 || f.c1 == 9.9)) f.c.fail(f.where + std::string(kOrificeC1Range.caption), std::string(kMieCodeWithoutFormula));
}

// Rectangular weir of the spillway row: width, height (read by the river-head formulas) and C2.
void CheckWeir(Facility& f)
{
    f.range(f.bl, kWeirWidthRange);
    f.range(f.dl, kWeirHeightRange);
    f.range(f.c2, kWeirC2Range);
}

// Coefficients shared by the guideline sheet's infiltration facilities.
void CheckInfilCoefficients(Facility& f)
{
    f.range(f.c2, kSoilKoRange);
    f.range(f.m2, kPorosityPercentRange);
    f.range(f.cw, kGroundwaterCoefRange);
    f.range(f.cm, kCloggingCoefRange);
    // 0: the box was never ticked, which is "not considered" as the unticked box shows it (and as
    // the routing and the reports read it); a pond file of an older version stores 0 alike
    if (f.addHead != kAddHeadUnset && f.addHead != kAddHeadConsidered && f.addHead != kAddHeadIgnored)
        f.c.fail(f.where + kAddHeadCaption,
                 kCodeOutsideSet + " (" + std::to_string(f.addHead) + ")" + kAddHeadRefusedHint);
}

void CheckFaces(Facility& f, int last)
{
    if (last == kInfilPosOneSide)
        f.code(f.faces, {1, 2, 3, 4, 5}, "浸透部分");
    else
        f.code(f.faces, {1, 2, 3}, "浸透部分");
}

void CheckKindValues(Facility& f)
{
    const Model& m = f.c.m;
    const bool mie = m.MieFlowFormula == kMieFormulaOn;
    // A spillway entered under the code of an opening (0..2) is routed as a rectangular weir on
    // either sheet.
    if (f.spillway && f.kind <= kOutletCircOrifice) {
        CheckWeir(f);
        return;
    }
    switch (f.kind) {
    case kOutletRaisedOrifice:
        if (!f.autoLowest) {
            f.range(f.bl, kOrificeWidthRange);
            f.range(f.dl, kRaisedOrificeHeightRange);
        }
        f.range(f.m2, kRaisedOrificeHeight2Range);
        CheckOrificeC1(f, mie);
        f.range(f.c2, kWeirC2Range);
        break;
    case kOutletRectOrifice:
        if (!f.autoLowest) {
            f.range(f.bl, kOrificeWidthRange);
            f.range(f.dl, kOrificeHeightRange);
        }
        CheckOrificeC1(f, mie);
        f.range(f.c2, kWeirC2Range);
        break;
    case kOutletCircOrifice:
        f.code(m.CircularOrificeCalc, {kCircularAsSquare, kCircularAsCircle}, "円形オリフィスの計算方法");
        if (!f.autoLowest) f.range(f.bl, kCircOrificeDiameterRange);
        if (f.range(f.c1, kOrificeC1Range)) f.range(f.c1, kCircOrificeC1MieRange);
        f.range(f.c2, m.CircularOrificeCalc == kCircularAsCircle ? kSmallOrificeC2Range : kWeirC2Range);
        break;
    case kOutletConstInfil:
        f.range(f.c1, kConstInfilQoRange);
        // The simple sheet's upper level and slope (the guideline sheet leaves them 0).
        f.range(f.dl, kInfilUpperLevelRange);
        f.range(f.c2, kRateSlopeRange);
        break;
    case kOutletPump:
        f.range(f.dl, kPumpStopLevelRange);
        f.range(f.c1, kPumpCapacityRange);
        if (f.simple) f.range(f.c2, kRateSlopeRange);
        break;
    case kOutletTrench:
        if (f.simple) {
            f.range(f.bl, kSimpleTrenchWidthRange);
            f.range(f.dl, kSimpleTrenchHeightRange);
            f.range(f.c1, kSimpleTrenchQoRange);
            f.range(f.c2, kRateSlopeRange);
            f.range(f.lenN, kSimpleTrenchLengthRange);
            f.range(f.m2, kSimpleTrenchPorosityRange);
        } else {
            f.range(f.bl, kTrenchWidthRange);
            f.range(f.dl, kTrenchHeightRange);
            f.range(f.lenN, kTrenchLengthRange);
            CheckFaces(f, kInfilPosOneSide);
            CheckInfilCoefficients(f);
        }
        break;
    case kOutletBottom:
        break;  // its sill only
    case kOutletTrapWeir:
        f.range(f.bl, kTrapWeirWidthRange);
        f.range(f.dl, kTrapWeirHeightRange);
        f.range(f.c2, kWeirC2Range);
        f.range(f.m2, kTrapWeirSlopeRange);
        // C1 is read only as a code of the 三重県 flow formula; the columns' bounds below judge it
        break;
    case kOutletRectWeir:
        CheckWeir(f);
        break;
    case kOutletInfilPond:
        f.range(f.dl, kInfilPondHeightRange);
        if (f.range(f.c1, kInfilPondBottomRange) && f.range(f.lenN, kInfilPondTopRange) &&
            static_cast<float>(f.c1) > static_cast<float>(f.lenN))
            f.c.fail(f.where + std::string(kInfilPondTopRange.caption), std::string(kInfilPondTopRange.message));
        CheckInfilCoefficients(f);
        break;
    case kOutletCylBasin:
        f.range(f.bl, kCylBasinDiameterRange);
        f.range(f.dl, kBasinHeightRange);
        f.range(f.lenN, kBasinCountRange);
        CheckFaces(f, kInfilPosAllSides);
        CheckInfilCoefficients(f);
        break;
    case kOutletRectBasin:
        f.range(f.bl, kRectBasinWidthRange);
        f.range(f.dl, kBasinHeightRange);
        f.range(f.c1, kRectBasinLengthRange);
        f.range(f.lenN, kBasinCountRange);
        CheckFaces(f, kInfilPosAllSides);
        CheckInfilCoefficients(f);
        break;
    case kOutletLargeInfil:
        f.range(f.bl, kLargeInfilWidthRange);
        f.range(f.dl, kLargeInfilHeightRange);
        f.range(f.c1, kLargeInfilLengthRange);
        CheckFaces(f, kInfilPosAllSides);
        CheckInfilCoefficients(f);
        break;
    default:
        break;  // kind 13: the overflow weir of a two-tank pond, whose crest and width are the tank's
    }
}

// The conduit of an orifice or weir facility through which the river level acts (sluice formula).
void CheckConduit(Facility& f)
{
    const Model& m = f.c.m;
    const int st = f.c.st, p = f.c.p;
    f.range(m.OutletOrificeLen.get(st, p, f.slot, f.cs), kConduitLengthRange);
    f.range(m.OutletEntryLoss.get(st, p, f.slot, f.cs), kConduitEntryLossRange);
    f.range(m.OutletRoughness.get(st, p, f.slot, f.cs), kConduitRoughnessRange);
}

bool IsGateKind(int kind)
{
    return kind <= kOutletCircOrifice || kind == kOutletTrapWeir || kind == kOutletRectWeir;
}

}  // namespace

void CheckOutletFacilities(PondCheck& c)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p;

    const int cases = m.SectionCaseCount.get(st, p);
    if (!c.range(cases, kSectionCaseCountRange)) return;
    if (cases == 0) return;  // a pond without outlet section routes without its facilities
    const int n = m.OutletFacilityCount.get(st, p);
    if (!c.range(n, kOutletFacilityCountRange)) return;

    const bool simple = m.GuidelineInfiltration == kGuidelineSimpleSheet;
    const bool twoTank = m.PondKind.get(st, p) == kPondKindTwoTank;
    const int16_t pondType = m.PondType.get(st, p);
    const bool lateral = pondType >= kPondTypeLateralStorage && pondType <= kPondTypeLateralVariant;
    const int16_t autoMode = m.AutoCalcMode.get(st, p);
    const bool autoSizesLowest = autoMode == kAutoCalcMinOrifice || autoMode == kAutoCalcGivenOrifice;
    const bool sluice = RiverActsOnOutlets(m, st, p) && m.RiverHeadFormula == kRiverHeadSluiceGate;

    // Levels of the facilities and the spillway crest (compact order: 1..n, then the crest), each
    // at or above the one before; the heads of every facility are measured from facility 1.
    for (int e = 1; e <= n + 1; ++e) {
        const std::string where = e <= n ? "放流施設" + std::to_string(e) + "の" : std::string("洪水吐の");
        const double level = m.OutletEntryLevel.get(st, p, e);
        if (!c.range(level, kOutletSillRange, where)) return;
        // A lateral-overflow pond's entry 1 is its weir crest, which need not lie below the others.
        if (!lateral && e >= 2 && level < m.OutletEntryLevel.get(st, p, e - 1))
            c.fail(where + std::string(kOutletSillRange.caption), std::string(kOutletSillOrderMessage));
    }

    // The spillway above the floor the pond is routed from (the used table's first level): at the
    // floor the pond holds nothing below its crest, and its routing could only be refused afterwards.
    if (c.ok() && HvSpillwayPond(m, st, p) && m.HvUsedRowCount.get(st, p) >= 1 && m.HvUsedH.inBounds({st, p, 1})) {
        const double crest = m.OutletEntryLevel.get(st, p, n + 1), floor = m.HvUsedH.get(st, p, 1);
        if (HvCrestAtFloor(crest, floor))
            c.fail(std::string("洪水吐の") + std::string(kOutletSillRange.caption), HvCrestAtFloorMessage(crest, floor));
    }

    for (int cs = 1; cs <= cases && c.ok(); ++cs) {
        for (int e = 1; e <= n + 1 && c.ok(); ++e) {
            const int slot = e <= n ? e : kSpillwaySlot;
            Facility f = ReadFacility(c, slot, cs, simple, cases);
            if (f.spillway) {
                if (!f.code(f.kind, {kOutletRaisedOrifice, kOutletRectOrifice, kOutletCircOrifice, kOutletTrapWeir, kOutletRectWeir}, "施設の種類･呑口形状"))
                    break;
            } else if (twoTank && f.kind == kTankWeirKind) {
                // the overflow weir into the regulating pond
            } else if (simple) {
                if (!f.code(f.kind, {0, 1, 2, 3, 4, 5, 6, 7, 8}, "施設の種類･呑口形状")) break;
            } else {
                if (!f.code(f.kind, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "施設の種類･呑口形状")) break;
            }
            f.autoLowest = autoSizesLowest && slot == 1;
            CheckKindValues(f);
            // Every row's C1 and C2, read by its kind or not (a weir's C1, the two-tank overflow
            // weir's columns), within what some field of the column takes: the kinds that read them
            // have judged them by their own narrower ranges above.
            f.range(f.c1, kUnusedC1Range);
            f.range(f.c2, kUnusedC2Range);
            if (sluice && !f.spillway && IsGateKind(f.kind)) CheckConduit(f);
        }
    }
}

}  // namespace kelvo
