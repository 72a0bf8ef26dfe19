// The pond check of the pond's kind and type, its level-area-volume tables and the two-tank data:
// one hostile value a row on the fixture ponds, the values a real design holds, and a run refused
// for a pond whose levels fall or whose two-tank data are missing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/calc/pondcheck.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

using fixture::TempFolder;
using Mutate = std::function<void(Model&)>;

// A finite but huge level such as 1e30 is expected to be refused with the range it breaks, an
// infinite one with kValueNotFinite, so the two need separate rows.
constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN compares false with both bounds of a range, so a check written as "below the least or above
// the greatest" lets it through. The area and C1 rows that use it therefore expect kValueNotFinite
// and not a range message.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Two single-tank design ponds in one stage; pond (1, 1) becomes a two-tank pond when asked.
void Network(Model& m, const TempFolder& folder, bool twoTank, int16_t routingOption = kRoutingDirect)
{
    // The step belongs to the whole model, so pond (1, 2) is also set up with 0.1 when pond (1, 1)
    // has two tanks.
    fixture::SetNetworkSettings(m, twoTank ? 0.1f : 1.0f, routingOption);
    fixture::SizeNetwork(m, {2}, folder.root(), 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    fixture::FillDesignPond(m, 1, 2, {});
    // The conversion works on a pond already filled as a single-tank one, so it comes after
    // FillDesignPond. Pond (1, 2) stays single-tank in both set-ups and serves as the control that
    // a fault of pond (1, 1) must not reach.
    if (twoTank) fixture::MakeTwoTankPond(m, 1, 1);
    m.DataFolder = folder / "data";
}

// One value to spoil and the refusal it must cause. Field and message are matched as substrings,
// so a row may give just the part that tells its fault from its neighbours', such as the row
// number or the bounds.
struct FaultRow {
    const char* what;
    Mutate mutate;
    std::string field;    // a fragment of the fault's field
    std::string message;  // a fragment of its message
    // Left out, it is false and pond (1, 2) must pass. Set it to true for a value of the model as
    // a whole, or the control check at the end of ExpectFaults fails.
    bool runSetting = false;  // a setting of the run: every pond is calculated with it
};

// Builds a new folder and model for each row, so that one spoiled value never carries over into
// the next. The row is applied to the finished fixture, CheckPondData must then name stage 1, pond
// 1, the field and the message, and the neighbouring pond is judged last.
void ExpectFaults(bool twoTank, const std::vector<FaultRow>& rows)
{
    for (const FaultRow& row : rows) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        Model m;
        Network(m, folder, twoTank);
        row.mutate(m);
        const auto fault = CheckPondData(m, 1, 1);
        // An ASSERT returns from this helper, so a row without a fault also ends the rows after
        // it. It has to stand before the lines below, which dereference the optional.
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->stage, 1);
        EXPECT_EQ(fault->pond, 1);
        EXPECT_NE(fault->field.find(row.field), std::string::npos) << fault->field;
        EXPECT_NE(fault->message.find(row.message), std::string::npos) << fault->message;
        // Compared as an equality so that it works both ways: a pond's own bad value must leave
        // the other pond accepted, and a bad setting of the run must have it refused too.
        EXPECT_EQ(CheckPondData(m, 1, 2).has_value(), row.runSetting) << "the other pond";
    }
}

// Rows 1..4 of the fixture's used table: levels 10..13 m, area 10000 m2.
void SetLevel(Model& m, int row, double h) { m.HvUsedH(1, 1, row) = h; }

// The code 0 is treated in two ways. For the pond kind, the input mode and the volume calculation
// it is refused here, while a routing option, pitch code or flow decimals of 0 count as not chosen
// yet and pass in ValuesOfRealDesignsPass. The "(0)" fragment checks that the message shows the
// offending code.
TEST(PondCheckLevels, KindTypeAndSettingsOutsideTheirSets)
{
    ExpectFaults(false, {
        {"pond kind 3", [](Model& m) { m.PondKind(1, 1) = 3; }, "池の形式", kCodeOutsideSet},
        {"pond kind 0", [](Model& m) { m.PondKind(1, 1) = 0; }, "池の形式", "(0)"},
        {"design type 14", [](Model& m) { m.PondType(1, 1) = 14; }, "設計の種類", kCodeOutsideSet},
        {"flow decimals 3", [](Model& m) { m.FlowDecimals = 3; }, "計算精度", kCodeOutsideSet, true},
        {"routing option 3", [](Model& m) { m.RoutingOption = 3; }, "水位-流量-容量表", kCodeOutsideSet, true},
        {"pitch code 5 with table routing", [](Model& m) { m.RoutingOption = kRoutingTable; m.HqPitchCode = 5; },
         "水位ピッチ", kCodeOutsideSet, true},
        {"facility class 7 without section",
         [](Model& m) { m.SectionCaseCount(1, 1) = 0; m.PondFacilityClass(1, 1) = 7; }, "施設の分類", kCodeOutsideSet},
        {"input mode 0", [](Model& m) { m.HvInputMode(1, 1) = 0; }, "入力方法", kCodeOutsideSet},
        {"volume calculation 0", [](Model& m) { m.SedimentRecalcAt(1, 1) = 0; }, "容量計算の方法", kCodeOutsideSet},
    });
}

// The first fault found is the one reported, so each row has to leave everything else in order.
// The volume rows switch the input mode to kHvLevelVolume first, because in the fixture's own mode
// a falling stored volume is accepted; the pitch rows switch to kSedimentAtPitch for a pitch to be
// read.
TEST(PondCheckLevels, LevelTablesThatCannotBeRouted)
{
    // Worked on the fixture's levels 10, 11, 12, 13: the descending row makes them 10, 11, 11.5,
    // 11.0, so the fall is met at row 4, not at row 3. With row 4 at 210 each level is within
    // ±10000, but the span is 210 - 10 = 200 m, over the 100 m allowed. A pitch of 1e-6 m is above
    // 0, yet would cut the 3 m of depth into 3,000,000 steps.
    ExpectFaults(false, {
        // the descending table: 99 m3/s from a pond that gives 0.24
        {"descending levels", [](Model& m) { SetLevel(m, 3, 11.5); SetLevel(m, 4, 11.0); }, "水位 (4行目)",
         "水位の入力{H(i)>=H(i-1)}が間違っています"},
        {"a level of 1e30", [](Model& m) { SetLevel(m, 4, 1e30); }, "水位 (4行目)", "-10000～10000"},
        {"an infinite level", [](Model& m) { SetLevel(m, 2, kInf); }, "水位 (2行目)", kValueNotFinite},
        {"a pond 200 m deep", [](Model& m) { SetLevel(m, 4, 210.0); }, "水位の範囲", "100m以下"},
        {"a negative area", [](Model& m) { m.HvUsedA(1, 1, 2) = -1.0; }, "水面積 (2行目)", "水面積は"},
        {"an area of 1e300", [](Model& m) { m.HvUsedA(1, 1, 3) = 1e300; }, "水面積 (3行目)", "水面積は"},
        {"an area that is no number", [](Model& m) { m.HvUsedA(1, 1, 1) = kNaN; }, "水面積 (1行目)", kValueNotFinite},
        {"one row", [](Model& m) { m.HvUsedRowCount(1, 1) = 1; }, "行数", "2行以上"},
        {"no rows", [](Model& m) { m.HvUsedRowCount(1, 1) = 0; }, "行数", "2行以上"},
        {"rows beyond the table", [](Model& m) { m.HvUsedRowCount(1, 1) = 30000; }, "行数", "表の大きさ"},
        {"falling volumes of a level-and-volume table",
         [](Model& m) { m.HvInputMode(1, 1) = kHvLevelVolume; m.HvUsedV(1, 1, 3) = 5000.0; }, "容量 (3行目)",
         "前の行の容量以上"},
        {"a first volume above 0", [](Model& m) { m.HvInputMode(1, 1) = kHvLevelVolume; m.HvUsedV(1, 1, 1) = 1.0; },
         "容量 (1行目)", "最初の容量は０"},
        {"a volume of 1e30", [](Model& m) { m.HvInputMode(1, 1) = kHvLevelVolume; m.HvUsedV(1, 1, 4) = 1e30; },
         "容量 (4行目)", "容量は"},
        {"a level pitch of 0",
         [](Model& m) { m.SedimentRecalcAt(1, 1) = kSedimentAtPitch; m.HvRecalcPitch(1, 1) = 0.0f; }, "計算水位ピッチ",
         "計算水位ﾋﾟｯﾁは\r\n0より大きい数値を入力のこと"},
        {"a level pitch of 1e-6 m",
         [](Model& m) { m.SedimentRecalcAt(1, 1) = kSedimentAtPitch; m.HvRecalcPitch(1, 1) = 1e-6f; }, "計算水位ピッチ",
         "小さすぎます"},
        {"a sediment level of 1e30", [](Model& m) { m.SedimentLevel(1, 1) = 1e30; }, "底の敷高", "底の敷高は"},
    });
}

// The last index of the tank tables is the tank's case, the one before it the row or the facility
// slot; slot 11 holds the HWL weir. The first case must have 2 to 10 facilities, a further one may
// have 0 to 10, hence the two different ranges expected.
TEST(PondCheckLevels, TwoTankDataMissingOrOutsideItsFields)
{
    // With no tank data three counts are 0 at once and the case count is the one named, which
    // fixes the order of the checks. The pond's own table is reported under 調節池 here, so that its
    // rows can be told from the tank's: level 9.0 in row 3 falls below the 11 of row 2.
    ExpectFaults(true, {
        // the kind-2 pond whose file has no tank data
        {"no tank data", [](Model& m) { m.TankCaseCount(1, 1) = 0; m.TankOutletCount(1, 1, 1) = 0; m.TankHvCount(1, 1, 1) = 0; },
         "流入槽の仮定断面数", "1～5"},
        {"six tank cases", [](Model& m) { m.TankCaseCount(1, 1) = 6; }, "流入槽の仮定断面数", "1～5"},
        {"one tank facility", [](Model& m) { m.TankOutletCount(1, 1, 1) = 1; }, "流入槽の放流施設数", "2～10"},
        {"eleven tank facilities", [](Model& m) { m.TankOutletCount(1, 1, 1) = 11; }, "流入槽の放流施設数", "2～10"},
        {"a second case of 12 facilities",
         [](Model& m) { m.TankCaseCount(1, 1) = 2; m.TankOutletCount(1, 1, 2) = 12; }, "流入槽の放流施設数", "0～10"},
        {"no tank level rows", [](Model& m) { m.TankHvCount(1, 1, 1) = 0; }, "流入槽の水位・水面積・容量の行数",
         "2行以上"},
        {"tank rows beyond the table", [](Model& m) { m.TankHvCount(1, 1, 1) = 101; }, "流入槽の", "表の大きさ"},
        {"falling tank levels", [](Model& m) { m.TankHvH(1, 1, 3, 1) = 8.0; }, "流入槽の水位 (3行目)",
         "水位の入力{H(i)>=H(i-1)}"},
        {"falling tank volumes", [](Model& m) { m.TankHvV(1, 1, 4, 1) = 100.0; }, "流入槽の容量 (4行目)",
         "前の行の容量以上"},
        {"a negative tank area", [](Model& m) { m.TankHvA(1, 1, 2, 1) = -5.0; }, "流入槽の水面積 (2行目)", "水面積は"},
        {"regulating pond without section", [](Model& m) { m.SectionCaseCount(1, 1) = 0; }, "調節池の仮定断面数",
         "放流施設が入力されていません"},
        {"falling regulating levels", [](Model& m) { SetLevel(m, 3, 9.0); }, "調節池の水位 (3行目)", "水位の入力"},
        {"weir width 0", [](Model& m) { m.WeirWidth(1, 1) = 0.0f; }, "堰幅L(m)", "堰幅Lは\r\n0より大きい数値を入力のこと"},
        {"weir width 1e30", [](Model& m) { m.WeirWidth(1, 1) = 1e30f; }, "堰幅L(m)", "堰幅Lは"},
        {"negative weir crest", [](Model& m) { m.WeirCrest(1, 1) = -1.0f; }, "堰敷高Hc(m)",
         "敷高は\r\n0又は､0より大きい整数値を入力のこと"},
        {"weir case 0", [](Model& m) { m.WeirCoefCase(1, 1) = 0; }, "堰の流量係数のCase", kCodeOutsideSet},
        {"tank orifice as a pump", [](Model& m) { m.TankOutletKind(1, 1, 1, 1) = kOutletPump; },
         "流入槽の放流施設1の種類", kCodeOutsideSet},
        {"tank orifice 1e30 wide", [](Model& m) { m.TankOutletBL(1, 1, 1, 1) = 1e30f; }, "放流施設1の呑口幅BL(m)",
         "呑口幅BL(m)＞0の範囲の数値を入力のこと"},
        {"tank orifice of height 0", [](Model& m) { m.TankOutletDL(1, 1, 1, 1) = 0.0f; }, "放流施設1の呑口高さDL(m)",
         "＞0の範囲"},
        {"tank orifice coefficient NaN", [](Model& m) { m.TankOutletC1(1, 1, 1, 1) = kNaN; },
         "オリフィスの流量係数(C1)", kValueNotFinite},
        {"no overflow weir last", [](Model& m) { m.TankOutletKind(1, 1, 2, 1) = kOutletRectOrifice; },
         "流入槽の放流施設2の種類", kCodeOutsideSet},
        {"tank HWL weir as an orifice", [](Model& m) { m.TankOutletKind(1, 1, 11, 1) = kOutletRectOrifice; },
         "流入槽の槽HWLの種類", kCodeOutsideSet},
        {"tank HWL weir of width 0", [](Model& m) { m.TankOutletBL(1, 1, 11, 1) = 0.0f; }, "槽HWLの堰幅BL(m)", "＞0"},
        {"tank HWL below the overflow weir", [](Model& m) { m.TankOutletSill(1, 1, 11, 1) = 10.0; }, "流入槽の敷高",
         "敷高の設定が間違ってします"},
        {"flap gate below the tank's orifice", [](Model& m) { m.OutletSill(1, 1, 1) = 8.5; }, "フラップゲートの敷高",
         "流入槽のオリフィス敷高以上に"},
    });
}

TEST(PondCheckLevels, ValuesOfRealDesignsPass)
{
    // Values at the edge of what is refused above: equal levels do not count as falling, an area
    // of 0 is not negative, and levels of -4 to -1 m are in range. The last row puts level 1.0
    // under 12, which would be a fall if a pond without section had its table read.
    const std::vector<std::pair<const char*, Mutate>> rows = {
        {"as built", [](Model&) {}},
        {"two rows at one level", [](Model& m) { SetLevel(m, 3, 11.0); }},
        {"a first area of 0", [](Model& m) { m.HvUsedA(1, 1, 1) = 0.0; }},
        {"levels below the datum", [](Model& m) { for (int r = 1; r <= 4; ++r) SetLevel(m, r, -5.0 + r); }},
        {"level pitch of 0.01 m", [](Model& m) { m.SedimentRecalcAt(1, 1) = kSedimentAtPitch; m.HvRecalcPitch(1, 1) = 0.01f; }},
        {"stored volumes that fall are rebuilt from the areas", [](Model& m) { m.HvUsedV(1, 1, 3) = 1.0; }},
        {"a level-and-volume table", [](Model& m) { m.HvInputMode(1, 1) = kHvLevelVolume; }},
        {"table routing at 0.01 m", [](Model& m) { m.RoutingOption = kRoutingTable; m.HqPitchCode = 4; }},
        {"settings not chosen yet", [](Model& m) { m.RoutingOption = 0; m.HqPitchCode = 0; m.FlowDecimals = 0; }},
        {"a pond without section leaves its table unread",
         [](Model& m) { m.SectionCaseCount(1, 1) = 0; SetLevel(m, 4, 1.0); }},
    };
    for (bool twoTank : {false, true})
        for (const auto& [what, mutate] : rows) {
            SCOPED_TRACE(std::string(what) + (twoTank ? " (two tanks)" : ""));
            // A two-tank pond without section is refused, as the test above expects, so this row
            // applies to the single tank alone. It is picked out by its text: rewording the row's
            // name would bring it back into the two-tank pass.
            if (twoTank && std::string(what).find("without section") != std::string::npos) continue;
            TempFolder folder;
            Model m;
            Network(m, folder, twoTank);
            mutate(m);
            const auto fault = CheckPondData(m, 1, 1);
            // The streamed text is evaluated when the expectation fails, that is when a fault
            // exists, so the empty optional is not dereferenced on a pass.
            EXPECT_FALSE(fault.has_value()) << fault->field << kPondFieldSeparator << fault->message;
        }
    // both tanks are routed directly whichever routing the settings choose: a tank without its
    // facilities is refused under the table routing as under the direct routing
    std::optional<std::string> faults[2];
    for (int16_t option : {kRoutingDirect, kRoutingTable}) {
        TempFolder folder;
        Model m;
        Network(m, folder, true, option);
        m.TankOutletCount(1, 1, 1) = 0;
        // A second fault beside the missing facilities. Only one is returned, so equal texts for
        // both routings also show that the checks run in the same order.
        m.WeirWidth(1, 1) = 0.0f;
        const auto fault = CheckPondData(m, 1, 1);
        // Needed for the comparison after the loop as well: two empty optionals would compare
        // equal and hide a check that refused nothing.
        ASSERT_TRUE(fault.has_value()) << option;
        // The comparison serves as the index: 0 for direct routing, 1 for table routing.
        faults[option == kRoutingTable] = fault->field + kPondFieldSeparator + fault->message;
    }
    EXPECT_EQ(faults[0], faults[1]);
}

// The infiltration-type pond of the guideline, as its chain leaves it (no outlet section, no level
// table): routed by its basin's model, it needs that model and no table; without a model the fault
// names the screen and the choice to make.
TEST(PondCheckLevels, AnInfiltrationTypePondNeedsItsModelAndNoLevelTable)
{
    // The 0 is written as int16_t{0} because a braced list in a range-for needs elements of one
    // type; a plain 0 is an int and the list would not compile.
    for (const int16_t model : {kInfilModelEffectiveRain, kInfilModelConstant, kInfilModelStorage, int16_t{0}}) {
        SCOPED_TRACE(model);
        TempFolder folder;
        Model m;
        Network(m, folder, false);
        m.GuidelineInfiltration = kGuidelineSheet;
        m.PondType(1, 1) = kPondTypeInfiltration;
        m.PondFacilityClass(1, 1) = kFacilityClassInfilType;
        // These zeros would have an ordinary pond refused for its input mode or row count. Passing
        // with them shows that the infiltration type is let off the table checks, not that its
        // table happens to be good.
        m.SectionCaseCount(1, 1) = 0;
        m.OutletFacilityCount(1, 1) = 0;
        m.HvInputMode(1, 1) = 0;
        m.HvUsedRowCount(1, 1) = 0;
        m.InfilModel(1, 1) = model;
        PondCheck check(m, 1, 1);
        // Calls this one part of the check directly, so that a fault from another part of
        // CheckPondData cannot stand in for the one under test.
        CheckPondKindAndLevels(check);
        if (model != 0) {
            EXPECT_FALSE(check.fault()) << check.fault()->field << kPondFieldSeparator << check.fault()->message;
            continue;
        }
        ASSERT_TRUE(check.fault());
        EXPECT_EQ(check.fault()->field, kInfilModelField);
        EXPECT_EQ(check.fault()->message, kCodeOutsideSet + " (0)" + kInfilModelHint);
        // The line above compares with the same constants the check uses and would follow any
        // change in them. The literal screen name here makes sure the hint still tells the user
        // where to go.
        EXPECT_NE(check.fault()->message.find("「１．流域条件」画面"), std::string::npos);
    }
}

// MainCalc refuses a run with a faulty pond: the message names the pond and the value, the pond
// keeps no result, the other pond keeps what the last run gave it, and nothing throws.
TEST(PondCheckLevels, TheRunIsRefusedAndThePondsKeepTheirResults)
{
    // The flag chooses the fixture the change is meant for. It also chooses the trace text below,
    // so a further row would need its own label there.
    const std::vector<std::pair<bool, Mutate>> faults = {
        {false, [](Model& m) { SetLevel(m, 3, 11.5); SetLevel(m, 4, 11.0); }},
        {true, [](Model& m) { m.TankCaseCount(1, 1) = 0; m.TankOutletCount(1, 1, 1) = 0; m.TankHvCount(1, 1, 1) = 0; }},
    };
    for (const auto& [twoTank, mutate] : faults) {
        SCOPED_TRACE(twoTank ? "two-tank pond without tank data" : "descending levels");
        TempFolder folder;
        Model m;
        Network(m, folder, twoTank);
        NullCalcView view;
        ScriptedPrompt prompt;
        // A run on good data comes first, so that there are results for the refused run to clear
        // or to keep. Without values above 0 here, the checks at the end would prove nothing.
        MainCalc(m, view, kCalcAll, prompt);
        const double other = m.CaseQoMax(1, 2, 1);
        ASSERT_GT(m.CaseQoMax(1, 1, 1), 0.0);
        ASSERT_GT(other, 0.0);

        mutate(m);
        const auto fault = CheckPondData(m, 1, 1);
        ASSERT_TRUE(fault.has_value());
        // A new prompt, so that its messages come from the refused run alone and the list can be
        // compared as a whole: exactly one message, with the text PondFaultText gives.
        ScriptedPrompt refused;
        ASSERT_NO_THROW(MainCalc(m, view, kCalcAll, refused));
        EXPECT_EQ(refused.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{PondFaultText(m, *fault)});
        EXPECT_NE(PondFaultText(m, *fault).find(PondName(m, 1, 1)), std::string::npos);
        // The faulty pond loses the maximum of the first run and its section carries the no-result
        // mark, so an old figure cannot be read as belonging to the changed data.
        EXPECT_EQ(m.CaseQoMax(1, 1, 1), 0.0);
        EXPECT_EQ(m.SectionQOverMark(1, 1, 1), kNoResultMark);
        // An exact comparison is right here: pond (1, 2) must still hold the figure saved before
        // the change, although the run as a whole was refused.
        EXPECT_EQ(m.CaseQoMax(1, 2, 1), other);
    }
}

}  // namespace
}  // namespace kelvo
