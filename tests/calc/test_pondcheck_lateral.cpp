// The lateral-overflow part of the pond check: each value the routing would divide by, search with
// or index by is refused naming the value, and the fixture ponds the routing tests calculate pass.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/calcbudget.h"
#include "core/calc/pondcheck.h"
#include "core/model/rangetext.h"
#include "core/model/identitytables.h"
#include "core/model/lateralchannelranges.h"
#include "core/model/lateralranges.h"
#include "core/model/model.h"
#include "tests/routing/lateral_fixture.h"

namespace kelvo {
namespace {

struct FaultCase {
    const char* name;
    std::function<void(Model&)> change;
    std::string field;
    std::string message;
};

std::optional<PondFault> LateralFault(Model& m)
{
    PondCheck c(m, 1, 1);
    CheckLateralPond(c);
    return c.fault();
}

// The reach's entered sections at `distances`, each as section 1 is.
void SetSections(Model& m, const std::vector<double>& distances)
{
    const int n = static_cast<int>(distances.size());
    for (auto* t : {&m.ChannelSectionB, &m.ChannelSectionHL, &m.ChannelSectionHR, &m.ChannelSectionSlope,
                    &m.ChannelSectionRoughness, &m.ChannelSectionDL, &m.ChannelSectionDR}) {
        t->growLast(n);
        for (int k = 2; k <= n; ++k) (*t)(1, 1, 1, k) = (*t)(1, 1, 1, 1);
    }
    m.ChannelSectionDistance.growLast(n);
    m.ChannelSectionShape.growLast(n);
    m.ChannelSectionCount(1, 1, 1) = static_cast<float>(n);
    for (int k = 1; k <= n; ++k) {
        m.ChannelSectionDistance(1, 1, 1, k) = distances[static_cast<std::size_t>(k - 1)];
        m.ChannelSectionShape(1, 1, 1, k) = m.ChannelSectionShape(1, 1, 1, 1);
    }
}

// The start section's table entered as `rows` of level (m) and flow (m3/s).
void EnterStartTable(Model& m, const std::vector<std::pair<float, double>>& rows)
{
    m.StartTableMode(1, 1) = kStartTableEntered;
    m.StartTableRowCount(1, 1, 1) = static_cast<float>(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r + 1);
        m.StartTableLevel(1, 1, 1, row) = rows[r].first;
        m.StartTableFlow(1, 1, 1, row) = rows[r].second;
    }
}

TEST(PondCheckLateral, ValuesTheRoutingCannotTakeAreRefusedByName)
{
    const std::vector<FaultCase> cases = {
        {"pitchZero", [](Model& m) { m.TrackPitch(1, 1) = 0; }, kLateralPitchField, kLateralPitchMessage},
        {"pitchNegative", [](Model& m) { m.TrackPitch(1, 1) = -2; }, kLateralPitchField, kLateralPitchMessage},
        {"divisionOverTheTables", [](Model& m) { m.TrackPitch(1, 1) = 0.05f; }, kLateralPitchField, kLateralTooManySections},
        {"hwlAtTheBed", [](Model& m) { m.StartSectionHWL(1, 1) = 100.0; }, kLateralStartHwlField, kLateralStartHwlMessage},
        {"levelStepZero", [](Model& m) { m.LatStartLevelPitchIndex = 0; }, kLateralStartStepField, kLateralStartStepMessage},
        {"enteredTableOfOneRow",
         [](Model& m) {
             m.StartTableMode(1, 1) = kStartTableEntered;
             m.StartTableRowCount(1, 1, 1) = 1;
         },
         kLateralStartTableField, kLateralStartTableRows},
        {"enteredTableNotRising",
         [](Model& m) {
             m.StartTableMode(1, 1) = kStartTableEntered;
             m.StartTableRowCount(1, 1, 1) = 3;
             m.StartTableFlow(1, 1, 1, 2) = 5;
             m.StartTableFlow(1, 1, 1, 3) = 5;
         },
         kLateralStartTableField + " (3行目)", kLateralStartTableRising},
        // each section value the channel screen takes, with the screen's message for it
        {"bottomWidthZero", [](Model& m) { m.ChannelSectionB(1, 1, 1, 2) = 0; }, "断面No.2のＢ",
         "Ｂは\r\n0より大きい数値を入力のこと\r\n(入力範囲：" + RangeText(kLatSectionLengthAccepted) + ")"},
        {"bottomWidthBeyondItsField", [](Model& m) { m.ChannelSectionB(1, 1, 1, 1) = 3.4e38f; }, "断面No.1のＢ",
         "Ｂは\r\n0より大きい数値を入力のこと\r\n(入力範囲：" + RangeText(kLatSectionLengthAccepted) + ")"},
        {"sideSlopeBeyondItsField", [](Model& m) { m.ChannelSectionDL(1, 1, 1, 2) = 1e8f; }, "断面No.2のＤＬ",
         "ＤＬは\r\n0または0より大きい数値を入力のこと\r\n(入力範囲：" + RangeText(kLatSectionSideSlopeAccepted) + ")"},
        {"bedSlopeNegative", [](Model& m) { m.ChannelSectionSlope(1, 1, 1, 1) = -1; }, "断面No.1の河床勾配の分母",
         RefusalNamingRange({"", kLatSectionSlopeNextAccepted, kLatSectionSlopeRange.message})},
        {"bedSlopeZeroDownstream", [](Model& m) { m.ChannelSectionSlope(1, 1, 1, 2) = 0; }, "断面No.2の河床勾配の分母",
         RefusalNamingRange({"", kLatSectionSlopeNextAccepted, kLatSectionSlopeRange.message})},
        {"roughnessNegative", [](Model& m) { m.ChannelSectionRoughness(1, 1, 1, 2) = -32768; }, "断面No.2の粗度係数",
         RefusalNamingRange(kLatSectionRoughnessRange)},
        {"distanceHugeNegative", [](Model& m) { m.ChannelSectionDistance(1, 1, 1, 1) = -1e308; }, "断面No.1の距離",
         RefusalNamingRange(kLatSectionDistanceRange)},
        // and each value of the side weir's screen
        {"froudeZero", [](Model& m) { m.WeirFroude(1, 1) = 0; }, std::string(kWeirFroudeRange.caption),
         RefusalNamingRange(kWeirFroudeRange)},
        {"weirSlopeBeyondItsField",
         [](Model& m) {
             m.WeirSlopeMode(1, 1) = kWeirSlopeModeOwn;
             m.WeirSlope(1, 1) = 3.4e38f;
         },
         std::string(kWeirSlopeRange.caption), RefusalNamingRange(kWeirSlopeRange)},
        {"faceSlopeNegative",
         [](Model& m) {
             m.WeirCoefCase(1, 1) = 1;
             m.WeirN1(1, 1) = -32768;
         },
         std::string(kWeirN1Range.caption), RefusalNamingRange(kWeirN1Range)},
        {"froudeBeyondItsField", [](Model& m) { m.WeirFroude(1, 1) = 3.4e38f; }, std::string(kWeirFroudeRange.caption),
         RefusalNamingRange(kWeirFroudeRange)},
        {"faceSlopeBeyondItsField",
         [](Model& m) {
             m.WeirCoefCase(1, 1) = 2;
             m.WeirM2(1, 1) = 99999999;
         },
         std::string(kWeirM2Range.caption), RefusalNamingRange(kWeirM2Range)},
        // the weir's slope over each section, as "次画面" copies it: from the bed slope or the weir's own
        {"sectionWeirSlopeOfTheBedNegative", [](Model& m) { m.SectionWeirSlope(1, 1, 1, 2) = -1; }, "断面No.2の河床勾配の分母",
         RefusalNamingRange(kLatSectionSlopeRange)},
        {"sectionWeirSlopeOfItsOwnBeyondItsField",
         [](Model& m) {
             m.WeirSlopeMode(1, 1) = kWeirSlopeModeOwn;
             m.SectionWeirSlope(1, 1, 1, 1) = 3.4e38f;
         },
         "断面No.1の" + std::string(kWeirSlopeRange.caption), RefusalNamingRange(kWeirSlopeRange)},
        {"inflowPitchNegative", [](Model& m) { m.InflowPitch(1, 1) = -32768; }, std::string(kInflowPitchRange.caption),
         RefusalNamingRange(kInflowPitchRange)},
        // the levels and the pitch of the channel screen, and its entered start table
        {"bedLevelFarBelow", [](Model& m) { m.RiverBedLevel(1, 1) = -3.4e38f; }, std::string(kLatBedLevelRange.caption),
         RefusalNamingRange(kLatBedLevelRange)},
        {"hwlBeyondItsField", [](Model& m) { m.StartSectionHWL(1, 1) = 1e308; }, std::string(kLatStartHwlRange.caption),
         RefusalNamingRange(kLatStartHwlRange)},
        {"pitchBeyondItsField", [](Model& m) { m.TrackPitch(1, 1) = 3.4e38f; }, std::string(kLatTrackPitchRange.caption),
         RefusalNamingRange(kLatTrackPitchRange)},
        {"enteredLevelNegative", [](Model& m) { EnterStartTable(m, {{100, 0}, {-1, 5}, {102, 9}}); }, "始端断面の水位 (2行目)",
         RefusalNamingRange(kLatStartLevelRange)},
        {"enteredLevelsFalling", [](Model& m) { EnterStartTable(m, {{100, 0}, {102, 5}, {101, 9}}); },
         kLateralStartTableField + " (3行目)", std::string(kLatStartLevelRange.message)},
        {"enteredFlowAtTheBed", [](Model& m) { EnterStartTable(m, {{100, 1}, {101, 5}, {102, 9}}); },
         kLateralStartTableField + " (1行目)", std::string(kLatStartFirstFlowRule)},
        {"enteredFlowBeyondTheRiversFlows", [](Model& m) { EnterStartTable(m, {{100, 0}, {101, 5}, {102, 9.2e18}}); },
         "始端断面の流量 (3行目)", RefusalNamingRange(kStartTableFlowRange)},
        {"basinInfiltrationNegative", [](Model& m) { m.BasinInfilQ(1, 1) = -1e308; }, "流域の設計浸透量",
         RefusalNamingRange(kBasinInfilRange)},
        {"noSectionAtTheWeirEnd",
         [](Model& m) {
             m.WidthChangeRule(1, 1, 1) = 2;
             m.WeirWidth(1, 1) = 15;  // the weir's downstream end 5 m above section 1: no section there
         },
         kLateralWeirEndField, kLateralNoWeirEndSection},
        // what the channel screen's "次画面" refuses, the check refuses too
        {"reachNotTheWeirWidth", [](Model& m) { m.ChannelSectionDistance(1, 1, 1, 2) = 20.004; }, kLateralReachField,
         kLateralReachNotWeir},
        {"endSectionsOfTwoShapes", [](Model& m) { m.ChannelSectionShape(1, 1, 1, 2) = kSectionShapeCompound; },
         kLateralEndShapesField, kLateralEndShapesDiffer},
        {"distancesFalling",
         [](Model& m) {
             m.WidthChangeRule(1, 1, 1) = 2;
             m.WeirWidth(1, 1) = 15;  // the weir's downstream end at 5 m: section 3 lies there
             SetSections(m, {0, 25, 5, 20});
         },
         kLateralDistancesField, kLateralDistancesFall},
        {"weirEndAtSectionOne",
         [](Model& m) {
             m.WidthChangeRule(1, 1, 1) = 2;  // a weir as long as the reach: its end at section 1
             SetSections(m, {0, 0.0003, 20});
         },
         kLateralReachField, kLateralWeirNotWithin},
        {"crestAtTheBed", [](Model& m) { m.WeirCrest(1, 1) = 100.0f; }, kLateralCrestField, kLateralCrestAboveBed},
        {"twoWeirs", [](Model& m) { m.LatWeirCount(1, 1) = 2; }, kLateralWeirCountField, kLateralOneWeir},
        {"variantType", [](Model& m) { m.PondType(1, 1) = kPondTypeLateralVariant; }, "設計の種類", kLateralVariantRefused},
        {"inflowBeyondItsScreensRange",
         [](Model& m) {
             m.InflowMethod(1, 1) = kInflowSeries;
             m.InflowFlows.growLast(3);
             m.InflowCount(1, 1) = 3;
             for (int k = 1; k <= 3; ++k) m.InflowFlows(1, 1, k) = 5.0;
             m.InflowFlows(1, 1, 2) = 9.2e18;
         },
         "河川流入量 (2行目)", RefusalNamingRange(kInflowFlowRange)},
        {"coordinateBottomAtAnEnd",
         [](Model& m) {
             // both ends: the ends of a divided reach share their shape
             m.ChannelSectionShape(1, 1, 1, 1) = kSectionShapeCoordinates;
             m.ChannelSectionShape(1, 1, 1, 2) = kSectionShapeCoordinates;
             m.LatSectionPointCount(1, 1, 1, 1) = 3;
             m.LatSectionY(1, 1, 1, 1, 1) = 100;
             m.LatSectionY(1, 1, 1, 1, 2) = 102;
             m.LatSectionY(1, 1, 1, 1, 3) = 104;
         },
         "断面No.1の座標", kLateralCoordinateBottom},
    };
    for (const FaultCase& fc : cases) {
        SCOPED_TRACE(fc.name);
        auto model = std::make_unique<Model>();
        Model& m = *model;
        fixture::BuildLateralPond(m, fixture::LateralPond{});
        m.LatSectionY.growLast(4);
        ASSERT_FALSE(LateralFault(m).has_value());
        fc.change(m);
        const auto fault = LateralFault(m);
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->field, fc.field);
        EXPECT_EQ(fault->message, fc.message);
    }
}

// A reach whose end sections are given by coordinate points (the fixture's rectangle) or by level
// tables: each point within what the coordinate table takes, and the roughness of a table section
// within its field's range, the first outside named with its section and row.
TEST(PondCheckLateral, CoordinatePointsAndTableSectionsAreRefusedByName)
{
    const std::vector<FaultCase> cases = {
        {"pointBeyondTheTable", [](Model& m) { m.LatSectionX(1, 1, 1, 1, 2) = 3.4e38f; }, "断面No.1のＸ座標 (2行目)",
         RefusalNamingRange(kLatSectionXRange)},
        {"pointFarBelow", [](Model& m) { m.LatSectionY(1, 1, 1, 2, 3) = -1e7f; }, "断面No.2のＹ座標 (3行目)",
         RefusalNamingRange(kLatSectionYRange)},
        {"twoPoints", [](Model& m) { m.LatSectionPointCount(1, 1, 1, 2) = 2; }, "断面No.2の座標", kLateralCoordinatePoints},
        {"tableSectionRoughnessNegative",
         [](Model& m) {
             m.SectionDataKind(1, 1, 1) = kSectionKindWidthTable;
             m.WidthChangeRule(1, 1, 1) = 2;
             m.WeirWidth(1, 1) = 15;  // the weir's downstream end at 5 m: section 2 lies there
             SetSections(m, {0, 5, 20});
             m.ChannelSectionRoughness(1, 1, 1, 1) = -1;
         },
         "断面No.1の粗度係数", RefusalNamingRange(kLatSectionRoughnessRange)},
    };
    for (const FaultCase& fc : cases) {
        SCOPED_TRACE(fc.name);
        auto model = std::make_unique<Model>();
        Model& m = *model;
        fixture::LateralPond d;
        d.coordinates = true;
        fixture::BuildLateralPond(m, d);
        ASSERT_FALSE(LateralFault(m).has_value());
        fc.change(m);
        const auto fault = LateralFault(m);
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->field, fc.field);
        EXPECT_EQ(fault->message, fc.message);
    }
}

// The lateral series in the run's memory budget: the five step series and the channel level of
// every section of the divided reach (20 m at 2 m: 12 sections), per step.
TEST(PondCheckLateral, LateralSeriesCountInTheBudget)
{
    auto model = std::make_unique<Model>();
    Model& m = *model;
    fixture::BuildLateralPond(m, fixture::LateralPond{});
    EXPECT_DOUBLE_EQ(LateralStepBytes(m, 1, 1), 3 * 8 + (2 + 12) * 4);
    m.TrackPitch(1, 1) = 0.5f;  // Int(40 + 0.99) + 2 = 42 sections
    EXPECT_DOUBLE_EQ(LateralStepBytes(m, 1, 1), 3 * 8 + (2 + 42) * 4);
    m.ProductMode = kProductNetwork;
    EXPECT_EQ(LateralStepBytes(m, 1, 1), 0.0);
}

}  // namespace
}  // namespace kelvo
