// The pond check of a lateral-overflow pond in the second product mode: what its routing divides
// by, looks up or iterates over must be there, so that no run meets a division by zero, an endless
// search or a table index beyond its rows.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/pondcheck.h"
#include "core/model/identitytables.h"
#include "core/model/lateralchannelranges.h"
#include "core/model/lateralranges.h"
#include "core/routing/lateralreach.h"
#include "core/routing/lateralsection.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

int Count(double v)
{
    const double r = RoundHalfEven(v);
    return r > 0 && r < 100000 ? static_cast<int>(r) : 0;
}

std::string SectionWhere(int k) { return "断面No." + std::to_string(k) + "の"; }

// The side weir's values as its screen's "次画面" checks them, in its order: Fr, the velocity-head
// factor, the width, the crest, the weir's own slope when it has one and the face slopes of a weir
// that is not rectangular.
bool CheckSideWeir(PondCheck& c)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p;
    if (!c.range(m.WeirFroude.get(st, p), kWeirFroudeRange)) return false;
    if (!c.range(m.WeirVelocityHeadFactor.get(st, p), kWeirVelocityHeadRange)) return false;
    if (!c.range(m.WeirWidth.get(st, p), kSideWeirWidthRange)) return false;
    if (!c.range(m.WeirCrest.get(st, p), kSideWeirCrestRange)) return false;
    if (m.WeirSlopeMode.get(st, p) == kWeirSlopeModeOwn && !c.range(m.WeirSlope.get(st, p), kWeirSlopeRange)) return false;
    if (m.WeirCoefCase.get(st, p) != kWeirCoefCaseRectangular) {
        const std::pair<const FieldRange*, float> faces[] = {{&kWeirM2Range, m.WeirM2.get(st, p)}, {&kWeirN2Range, m.WeirN2.get(st, p)},
                                                             {&kWeirM1Range, m.WeirM1.get(st, p)}, {&kWeirN1Range, m.WeirN1.get(st, p)}};
        for (const auto& [range, value] : faces)
            if (!c.range(value, *range)) return false;
    }
    return true;
}

// The distance of every section within what its field takes, before the reach is laid out along
// them; the first outside named with its section and refused with the field's message.
void CheckSectionDistances(PondCheck& c, int sections)
{
    for (int k = 1; k <= sections && c.ok(); ++k)
        c.range(c.m.ChannelSectionDistance.get(c.st, c.p, 1, k), kLatSectionDistanceRange, SectionWhere(k));
}

// Each section's values within what their fields take, the first outside named with its section
// and refused with the field's message: for a reach entered by dimensions the bed slope (above 0,
// as "次画面" asks) and the dimensions of its shape; for every reach the roughness and the weir's
// slope over the section, which "次画面" copies from the weir's own slope or from the bed slope.
void CheckSectionValues(PondCheck& c, int sections)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p;
    struct Dim {
        const PondTable<float, 2>& table;
        const char* caption;
        bool length;    // a width or height (else a side slope)
        bool compound;  // of the compound shape only
    };
    const Dim dims[] = {
        {m.ChannelSectionB, "Ｂ", true, false},     {m.ChannelSectionHL, "ＨＬ", true, false},
        {m.ChannelSectionHR, "ＨＲ", true, false},  {m.ChannelSectionDL, "ＤＬ", false, false},
        {m.ChannelSectionDR, "ＤＲ", false, false}, {m.ChannelSectionBL, "ＢＬ", true, true},
        {m.ChannelSectionBR, "ＢＲ", true, true},   {m.ChannelSectionUL, "ＵＬ", false, true},
        {m.ChannelSectionUR, "ＵＲ", false, true},  {m.ChannelSectionHUL, "ＨUL", true, true},
        {m.ChannelSectionHUR, "ＨUR", true, true},
    };
    const bool dimensions = m.SectionDataKind.get(st, p, 1) == kSectionKindDimensions;
    const FieldRange slopeAboveZero{kLatSectionSlopeRange.caption, kLatSectionSlopeNextAccepted, kLatSectionSlopeRange.message};
    const FieldRange& weirSlope = m.WeirSlopeMode.get(st, p) == kWeirSlopeModeOwn ? kWeirSlopeRange : kLatSectionSlopeRange;
    for (int k = 1; k <= sections && c.ok(); ++k) {
        const std::string where = SectionWhere(k);
        if (dimensions && !c.range(m.ChannelSectionSlope.get(st, p, 1, k), slopeAboveZero, where)) return;
        if (!c.range(m.ChannelSectionRoughness.get(st, p, 1, k), kLatSectionRoughnessRange, where)) return;
        if (!c.range(m.SectionWeirSlope.get(st, p, 1, k), weirSlope, where)) return;
        if (!dimensions) continue;
        const int shape = m.ChannelSectionShape.get(st, p, 1, k);
        if (shape != kSectionShapeSingle && shape != kSectionShapeCompound) continue;
        for (const Dim& d : dims) {
            if (d.compound && shape != kSectionShapeCompound) continue;
            const std::string message =
                std::string(d.caption) + "は\r\n" + std::string(d.length ? kLatSectionLengthRule : kLatSectionSideSlopeRule);
            const FieldRange field{d.caption, d.length ? kLatSectionLengthAccepted : kLatSectionSideSlopeAccepted, message};
            if (!c.range(d.table.get(st, p, 1, k), field, where)) return;
        }
    }
}

// The reach (lateralreach.h), its faults reported in this order: the tracking pitch and the number
// of calculation sections a division gives, the ends of a divided reach against the weir, and a
// section at the weir's downstream end with the distances its search relies on.
void CheckReach(PondCheck& c, int sections)
{
    using lateral::ReachFault;
    const lateral::ReachCheck r = lateral::CheckReach(c.m, c.st, c.p, sections, c.m.SectionDataKind.get(c.st, c.p, 1));
    struct Report {
        ReachFault fault;
        const std::string& field;
        const std::string& message;
    };
    const Report reports[] = {
        {ReachFault::PitchNotPositive, kLateralPitchField, kLateralPitchMessage},
        {ReachFault::TooManySections, kLateralPitchField, kLateralTooManySections},
        {ReachFault::ReachNotWeir, kLateralReachField, kLateralReachNotWeir},
        {ReachFault::EndShapesDiffer, kLateralEndShapesField, kLateralEndShapesDiffer},
        {ReachFault::NoWeirEndSection, kLateralWeirEndField, kLateralNoWeirEndSection},
        {ReachFault::DistancesFall, kLateralDistancesField, kLateralDistancesFall},
        {ReachFault::WeirNotWithin, kLateralReachField, kLateralWeirNotWithin},
    };
    for (const Report& report : reports) {
        if (r.has(report.fault)) {
            c.fail(report.field, report.message);
            return;
        }
    }
}

// The start section's HWL within what its field holds, and its level-discharge table: computed from
// a level step over a span that exists, or entered with at least two rows, each level and flow
// within what "次画面" takes, the levels not falling, no flow at the bed (NoD1) and the discharge
// rising.
void CheckStartTable(PondCheck& c)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p;
    if (!c.range(m.StartSectionHWL.get(st, p), kLatStartHwlRange)) return;
    if (m.StartTableMode.get(st, p) == kStartTableComputed) {
        if (m.LatStartLevelPitchIndex <= 0) {
            c.fail(kLateralStartStepField, kLateralStartStepMessage);
            return;
        }
        if (!(m.StartSectionHWL.get(st, p) > m.RiverBedLevel.get(st, p))) c.fail(kLateralStartHwlField, kLateralStartHwlMessage);
        if (c.ok() && m.SectionDataKind.get(st, p, 1) == kSectionKindDimensions && m.ChannelSectionSlope.get(st, p, 1, 1) == 0)
            c.fail(SectionWhere(1) + "河道縦断勾配", kLateralZeroSlope);
        if (c.ok() && m.SectionDataKind.get(st, p, 1) == kSectionKindDimensions && m.ChannelSectionRoughness.get(st, p, 1, 1) == 0)
            c.fail(SectionWhere(1) + "粗度係数", kLateralZeroRoughness);
        return;
    }
    const int rows = Count(m.StartTableRowCount.get(st, p, 1));
    if (rows < 2 || rows > m.StartTableFlow.ubound(4)) {
        c.fail(kLateralStartTableField, kLateralStartTableRows);
        return;
    }
    for (int r = 1; r <= rows; ++r) {
        if (!c.range(m.StartTableLevel.get(st, p, 1, r), kLatStartLevelRange, {}, r)) return;
        if (!c.range(m.StartTableFlow.get(st, p, 1, r), kStartTableFlowRange, {}, r)) return;
    }
    for (int r = 2; r <= rows; ++r)
        if (m.StartTableLevel.get(st, p, 1, r) < m.StartTableLevel.get(st, p, 1, r - 1)) {
            c.fail(kLateralStartTableField + " (" + std::to_string(r) + "行目)", std::string(kLatStartLevelRange.message));
            return;
        }
    if (m.StartTableFlow.get(st, p, 1, 1) != 0) {
        c.fail(kLateralStartTableField + " (1行目)", std::string(kLatStartFirstFlowRule));
        return;
    }
    for (int r = 2; r <= rows; ++r)
        if (!(m.StartTableFlow.get(st, p, 1, r) > m.StartTableFlow.get(st, p, 1, r - 1))) {
            c.fail(kLateralStartTableField + " (" + std::to_string(r) + "行目)", kLateralStartTableRising);
            return;
        }
}

// A coordinate section has its points, each within what the coordinate table takes, and its lowest
// part lies between its end points.
void CheckSections(PondCheck& c, int sections)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p;
    if (m.SectionDataKind.get(st, p, 1) != kSectionKindDimensions) return;
    for (int k = 1; k <= sections && c.ok(); ++k) {
        const int shape = m.ChannelSectionShape.get(st, p, 1, k);
        if (!c.code(shape, {kSectionShapeSingle, kSectionShapeCompound, kSectionShapeCoordinates}, "断面形状", SectionWhere(k))) return;
        if (shape != kSectionShapeCoordinates) continue;  // its dimensions are checked with its values
        const int points = Count(m.LatSectionPointCount.get(st, p, 1, k));
        if (points < 3 || points > m.LatSectionY.ubound(5)) {
            c.fail(SectionWhere(k) + "座標", kLateralCoordinatePoints);
            return;
        }
        std::vector<float> y;
        for (int j = 1; j <= points; ++j) {
            if (!c.range(m.LatSectionX.get(st, p, 1, k, j), kLatSectionXRange, SectionWhere(k), j)) return;
            if (!c.range(m.LatSectionY.get(st, p, 1, k, j), kLatSectionYRange, SectionWhere(k), j)) return;
            y.push_back(m.LatSectionY.get(st, p, 1, k, j));
        }
        float lowest = y[0];
        for (float v : y) lowest = std::min(lowest, v);
        if (y.front() == lowest || y.back() == lowest) c.fail(SectionWhere(k) + "座標", kLateralCoordinateBottom);
    }
}

}  // namespace

void CheckLateralPond(PondCheck& c)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p;
    if (m.PondType.get(st, p) == kPondTypeLateralVariant) {
        c.fail("設計の種類", kLateralVariantRefused);
        return;
    }
    if (m.LatWeirCount.get(st, p) > 1) {
        c.fail(kLateralWeirCountField, kLateralOneWeir);
        return;
    }
    const int sections = Count(m.ChannelSectionCount.get(st, p, 1));
    if (sections < 2 || sections > m.ChannelSectionDistance.ubound(4)) {
        c.fail(kLateralSectionsField, kLateralTwoSections);
        return;
    }
    if (!CheckSideWeir(c)) return;
    if (!c.finite(m.WeirCrest.get(st, p), kLateralCrestField)) return;
    if (!c.range(m.RiverBedLevel.get(st, p), kLatBedLevelRange)) return;
    if (!(m.WeirCrest.get(st, p) > m.RiverBedLevel.get(st, p))) {
        c.fail(kLateralCrestField, kLateralCrestAboveBed);
        return;
    }
    CheckSectionDistances(c, sections);
    if (c.ok()) CheckReach(c, sections);
    // a pitch the reach is divided at is also no more than its field holds
    if (c.ok() && m.TrackPitch.get(st, p) > 0) c.range(m.TrackPitch.get(st, p), kLatTrackPitchRange);
    if (c.ok()) CheckSectionValues(c, sections);
    if (c.ok()) CheckStartTable(c);
    if (c.ok()) CheckSections(c, sections);
    // the basin's infiltration and void storage the routing takes from the channel's inflow (checked
    // with the basin when the pond has its rainfall, and here for a pond fed by its channel alone)
    if (c.ok()) c.range(m.BasinInfilQ.get(st, p), kBasinInfilRange, "流域の設計");
    if (c.ok()) c.range(m.BasinVoidStorage.get(st, p), kBasinVoidStorageRange, "流域の");
    // an inflow count beyond the series it counts
    if (c.ok() && m.InflowMethod.get(st, p) != kInflowFromRain && m.InflowCount.get(st, p) > m.InflowFlows.ubound(3))
        c.fail("流入量データ", kLateralInflowCount);
    // the pitch and every flow of an entered channel inflow within what its screen takes
    if (c.ok() && m.InflowMethod.get(st, p) != kInflowFromRain) {
        c.range(m.InflowPitch.get(st, p), kInflowPitchRange);
        for (int k = 1; k <= m.InflowCount.get(st, p) && c.ok(); ++k)
            c.range(m.InflowFlows.get(st, p, k), kInflowFlowRange, {}, k);
    }
}

}  // namespace kelvo
