// The pond check of the river's channel section at the discharge point (when the river level is
// computed from the river flow), the settings of the project that the calculation of the pond
// branches on, the automatic search's own limits and the travel times of the flows that reach the
// pond from the stage before.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/calc/network.h"
#include "core/calc/pondcheck.h"
#include "core/files/pitch.h"
#include "core/format/circlednumeral.h"
#include "core/model/pondrouting.h"
#include "core/routing/tablerouting.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

constexpr int kSectionWeir = 1;  // the river's section at the discharge point: weir 1, section 1
constexpr int kSectionNo = 1;
constexpr std::string_view kRiverSection = "河道断面の";
constexpr int kFirstStage = 1, kSecondStage = 2;

bool IsLateralType(int16_t type) { return type >= kPondTypeLateralStorage && type <= kPondTypeLateralVariant; }

// The routing computes the river level from the river flow through the section: a pond with outlet
// sections under a river that acts on them with a computed level, routed by the table routing or by
// the direct routing of a single-tank pond (the lateral-overflow ponds are not routed here).
bool RiverSectionUsed(const Model& m, int st, int p)
{
    if (!RiverActsOnOutlets(m, st, p) || m.RiverLevelMethod.get(st, p) != kRiverLevelComputed) return false;
    if (IsLateralType(m.PondType.get(st, p)) || m.SectionCaseCount.get(st, p) <= 0) return false;
    return RoutedThroughTable(m, st, p) || m.PondKind.get(st, p) == kPondKindSingle;
}

// The single or compound section: its bed level and dimensions, each field of its form.
void CheckZoneSection(PondCheck& c, bool compound)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p, w = kSectionWeir, s = kSectionNo;
    c.range(m.RiverBedLevel.get(st, p), kRiverBedLevelRange, kRiverSection);
    c.range(m.ChannelSectionB.get(st, p, w, s), kChannelBRange, kRiverSection);
    c.range(m.ChannelSectionHL.get(st, p, w, s), kChannelHLRange, kRiverSection);
    c.range(m.ChannelSectionHR.get(st, p, w, s), compound ? kCompoundHRRange : kChannelHRRange, kRiverSection);
    if (compound) {
        c.range(m.ChannelSectionHUL.get(st, p, w, s), kCompoundHULRange, kRiverSection);
        c.range(m.ChannelSectionHUR.get(st, p, w, s), kCompoundHURRange, kRiverSection);
        c.range(m.ChannelSectionBL.get(st, p, w, s), kCompoundBLRange, kRiverSection);
        c.range(m.ChannelSectionBR.get(st, p, w, s), kCompoundBRRange, kRiverSection);
    }
    c.range(m.ChannelSectionDL.get(st, p, w, s), compound ? kCompoundDLRange : kChannelDLRange, kRiverSection);
    c.range(m.ChannelSectionDR.get(st, p, w, s), compound ? kCompoundDRRange : kChannelDRRange, kRiverSection);
    if (compound) {
        c.range(m.ChannelSectionUL.get(st, p, w, s), kCompoundULRange, kRiverSection);
        c.range(m.ChannelSectionUR.get(st, p, w, s), kCompoundURRange, kRiverSection);
    }
}

// The coordinate section: 3..50 points held by the tables, each within its field, running from the
// left bank's top to the right bank's top (X never turning back).
void CheckCoordinateSection(PondCheck& c)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p, w = kSectionWeir, s = kSectionNo;
    const float count = m.ChannelSectionPointCount.get(st, p, w, s);
    const std::string countField = std::string(kRiverSection) + std::string(kSectionPointCountRange.caption);
    if (!c.range(count, kSectionPointCountRange, kRiverSection)) return;
    // the routing rounds the count: a count between two whole numbers is no count of points
    if (count != static_cast<float>(RoundHalfEven(count))) {
        c.fail(countField, std::string(kSectionPointCountRange.message));
        return;
    }
    const int n = static_cast<int>(count);
    if (!m.ChannelSectionX.inBounds({st, p, w, s, n}) || !m.ChannelSectionY.inBounds({st, p, w, s, n})) {
        c.fail(countField, std::string(kSectionPointCountRange.message));
        return;
    }
    for (int k = 1; k <= n && c.ok(); ++k) {
        c.range(m.ChannelSectionX(st, p, w, s, k), kSectionXRange, kRiverSection, k);
        c.range(m.ChannelSectionY(st, p, w, s, k), kSectionYRange, kRiverSection, k);
        if (c.ok() && k > 1 && m.ChannelSectionX(st, p, w, s, k) < m.ChannelSectionX(st, p, w, s, k - 1))
            c.fail(std::string(kRiverSection) + std::string(kSectionXRange.caption) + " (" + std::to_string(k) + "行目)",
                   std::string(kSectionXTurnsBack));
    }
}

// The river's channel section at the discharge point.
void CheckRiverSection(PondCheck& c)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p, w = kSectionWeir, s = kSectionNo;
    const bool sized = m.ChannelSectionShape.inBounds({st, p, w, s}) && m.RiverBedLevel.inBounds({st, p});
    const int16_t shape = sized ? m.ChannelSectionShape(st, p, w, s) : kCodeUnset;
    // a section never entered leaves the river level at 0 m in every step
    if (shape == kCodeUnset) {
        c.fail("河道断面", std::string(kChannelSectionMissing));
        return;
    }
    if (!c.code(shape, {kSectionShapeSingle, kSectionShapeCompound, kSectionShapeCoordinates}, "河道断面の形状")) return;
    if (shape == kSectionShapeCoordinates)
        CheckCoordinateSection(c);
    else
        CheckZoneSection(c, shape == kSectionShapeCompound);
    c.range(m.ChannelSectionSlope.get(st, p, w, s), kChannelSlopeRange, kRiverSection);
    c.range(m.ChannelSectionRoughness.get(st, p, w, s),
            shape == kSectionShapeSingle ? kChannelRoughnessRange : kCompoundRoughnessRange, kRiverSection);
}

// The settings of the project that the pond's calculation branches on, where it uses them.
void CheckSettings(PondCheck& c)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p;
    const int16_t type = m.PondType.get(st, p);
    const int cases = m.SectionCaseCount.get(st, p);
    const bool outlets = cases > 0 || m.PondKind.get(st, p) == kPondKindTwoTank;

    c.code(m.ProductMode, {kProductLateral, kProductNetwork}, "製品の種類");
    c.code(m.AutoHydroCalc, {kHydroCalculated, kHydroByHand}, "ﾊｲﾄﾞﾛ自動計算");
    c.code(m.MieRainPattern, {kCodeUnset, kMiePatternUsed, kMiePatternNotUsed}, "三重県の降雨パターン使用");
    c.code(m.AreaDecimals, {kCodeUnset, kDecimalsFour, kDecimalsThree}, "計算精度(面積)");
    c.code(m.HqvPrintPitch, {kCodeUnset, kHqvPrintAtTablePitch, kHqvPrintThinned}, "水位-流量-容量表の印刷ピッチ");
    // the outlet sheet: the facilities' kinds and columns, the infiltration of the pond and its basin
    if (outlets || type == kPondTypeInfiltration || m.BasinInfilQ.get(st, p) != 0)
        c.code(m.GuidelineInfiltration, {kGuidelineSimpleSheet, kGuidelineSheet}, "雨水浸透施設技術指針(案)による浸透計算");
    if (outlets) {
        c.code(m.MieFlowFormula, {kCodeUnset, kMieFormulaOn}, "三重県の流量公式使用");
        c.code(m.OrificeRaiseRule, {kCodeUnset, kOrificeRaiseOn}, "雨降後のｵﾘﾌｨｽ高変更");
    }
    // the formula of the outlets under the river level (0 would let no gate discharge)
    if (cases > 0 && RiverActsOnOutlets(m, st, p))
        c.code(m.RiverHeadFormula, {kRiverHeadSluiceGate, kRiverHeadSubmergedOrifice, kRiverHeadMie}, "河川水位の影響下の放流量算定式");
    // the channel inflow of a lateral-overflow pond: its rainfall or a flow series
    if (type == kPondTypeLateralStorage || type == kPondTypeLateralInfil)
        c.code(m.InflowMethod.get(st, p), {kInflowFromRain, kInflowSeries, kInflowSeriesAlt}, "流入量の算定方法");
    // the criteria of the case passed on, when the pond has several cases to choose from
    if (cases > 1 && type != kPondTypeInfiltration && type != kPondTypeNoFacility) {
        const int16_t orders[] = {m.CaseSelectOrder2, m.CaseSelectOrder3, m.CaseSelectOrder4};
        for (int k = 0; k < 3; ++k)
            c.code(orders[k], {kCodeUnset, kCriterionQoMax, kCriterionQoMin, kCriterionHMin, kCriterionEmptyMin},
                   "最適断面の自動選定の条件" + std::to_string(k + 2));
    }
}

// The automatic search of the pond: its mode and the limits of that mode.
void CheckAutoSearch(PondCheck& c)
{
    const Model& m = c.m;
    const int16_t mode = m.AutoCalcMode.get(c.st, c.p);
    // 0: not yet chosen, made "none" by the calculation
    if (!c.code(mode, {kCodeUnset, kAutoCalcNone, kAutoCalcMinOrifice, kAutoCalcMinVolume, kAutoCalcGivenOrifice},
                "自動計算の種類"))
        return;
    if (mode == kAutoCalcMinOrifice) {
        c.code(m.AutoOrificeLimit, {kAutoLimitBoth, kAutoLimitLevel, kAutoLimitDischarge}, "許容値の設定");
        // 0 in either part makes the ratio 1:1
        if (m.OrificeRatioH != 0 && m.OrificeRatioW != 0) {
            c.range(m.OrificeRatioH, kOrificeRatioHRange);
            c.range(m.OrificeRatioW, kOrificeRatioWRange);
        }
    } else if (mode == kAutoCalcMinVolume) {
        c.range(m.AutoVolumeMaxMultiple, kAutoVolumeMultipleRange);
    }
}

// One travel time to the next stage: within its field and a multiple of the calculation pitch.
void CheckLinkTime(PondCheck& c, int up, int pond)
{
    const Model& m = c.m;
    const std::string where = std::to_string(up) + "段目" + CircledNumeral(pond) + "の池の";
    const float link = m.PondLinkTime(up, pond);
    if (c.range(link, kPondLinkTimeRange, where) && m.DeltaT > 0 && IsNotMultiple(link, m.DeltaT) == 1)
        c.fail(where + std::string(kPondLinkTimeRange.caption),
               std::string(kPondLinkTimePitchText1) + NumText(m.DeltaT) + std::string(kPondLinkTimePitchText2));
}

// The travel times of the flows that reach the pond: the first stage's hand-given hydrographs of a
// two-stage network, or the outflows of the stage before a receiving pond.
void CheckLinkTimes(PondCheck& c)
{
    const Model& m = c.m;
    const int st = c.st;
    if (st < 1 || st > kMaxStages) return;
    int up = 0;
    if (m.AutoHydroCalc == kHydroByHand && CInt(m.StageCount) == kSecondStage)
        up = kFirstStage;
    else if (IsReceivingPond(m, st, c.p))
        up = st - 1;
    if (up < 1) return;
    const int ponds = std::min<int>(m.PondsPerStage(up), kMaxPondsPerStage);
    for (int k = 1; k <= ponds && c.ok(); ++k) CheckLinkTime(c, up, k);
}

}  // namespace

void CheckRiverSectionAndNetwork(PondCheck& c)
{
    CheckSettings(c);
    CheckAutoSearch(c);
    CheckLinkTimes(c);
    if (RiverSectionUsed(c.m, c.st, c.p)) CheckRiverSection(c);
}

}  // namespace kelvo
