// The pond check of the outlet facilities: hostile values of every kind refused with the field and
// its message, the values a kind does not use left alone, every kind's ordinary values accepted,
// a spillway at the pond's floor refused before the run as the level screen refuses it, and a run
// that refuses one pond and leaves the other's results as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/calc/leveltable.h"
#include "core/calc/network.h"
#include "core/calc/pondcheck.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

using fixture::TempFolder;

constexpr int kSpill = kOutletSlots;  // the spillway's element of the entered tables
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

// Stage 1 of `ponds` design ponds of the fixture: the simple outlet sheet, one case, a 0.4 m
// square orifice at 10 m and a rectangular spillway 5 m wide at 13 m.
void DesignPonds(Model& m, const TempFolder& folder, int ponds)
{
    fixture::SetNetworkSettings(m, 1.0f, 1);
    fixture::SizeNetwork(m, {ponds}, folder.root(), 10.0f);
    for (int p = 1; p <= ponds; ++p) fixture::FillDesignPond(m, 1, p, {});
    m.DataFolder = folder / "data";
}

// One facility's columns, as an outlet sheet stores them.
struct Columns {
    int16_t kind;
    float bl = 0, dl = 0;
    double c1 = 0;
    float c2 = 0, lenN = 0, m2 = 0;
    int32_t faces = 0;
};

void SetFacility(Model& m, int slot, const Columns& v)
{
    m.OutletShape(1, 1, slot, 1) = v.kind;
    m.OutletBL(1, 1, slot, 1) = v.bl;
    m.OutletDL(1, 1, slot, 1) = v.dl;
    m.OutletC1(1, 1, slot, 1) = v.c1;
    m.OutletC2(1, 1, slot, 1) = v.c2;
    m.OutletLenN(1, 1, slot, 1) = v.lenN;
    m.OutletM2(1, 1, slot, 1) = v.m2;
    m.OutletInfilPos(1, 1, slot, 1) = v.faces;
    m.OutletCw(1, 1, slot, 1) = 0.9f;
    m.OutletCm(1, 1, slot, 1) = 0.9f;
    m.OutletAddHead(1, 1, slot, 1) = kAddHeadConsidered;
}

// Ordinary facilities of each kind as the sheets accept them.
const Columns kRaised{kOutletRaisedOrifice, 0.4f, 0.4f, 0.6, 1.8f, 0, 0.2f};
const Columns kCircle{kOutletCircOrifice, 0.4f, 0, 0.6, 1.8f};
const Columns kConstInfil{kOutletConstInfil, 0, 0, 0.01};
const Columns kPump{kOutletPump, 0, 12.0f, 0.5};
const Columns kSimpleTrench{kOutletTrench, 1.5f, 1.0f, 0.0001, 0, 50, 0.4f};
const Columns kBottom{kOutletBottom};
const Columns kTrapSpillway{kOutletTrapWeir, 5.0f, 0.5f, 0, 0.6f, 0, 1.0f};
const Columns kRectSpillway{kOutletRectWeir, 5.0f, 0.5f, 0, 1.8f};
const Columns kTrench{kOutletTrench, 1.5f, 1.0f, 0, 0.05f, 50, 40, kInfilPosOneSideBottom};
const Columns kInfilPond{kOutletInfilPond, 0, 1.0f, 500, 0.05f, 600, 100};
const Columns kCylBasin{kOutletCylBasin, 1.0f, 1.5f, 0, 0.05f, 10, 40, kInfilPosAllAndBottom};
const Columns kRectBasin{kOutletRectBasin, 1.0f, 1.5f, 1.0, 0.05f, 10, 40, kInfilPosBottom};
const Columns kLargeInfil{kOutletLargeInfil, 10.0f, 3.0f, 40, 0.05f, 0, 40, kInfilPosAllSides};

// The guideline sheet with `facility` as facility 1 and a rectangular weir as the spillway.
void Guideline(Model& m, const Columns& facility)
{
    m.GuidelineInfiltration = kGuidelineSheet;
    SetFacility(m, 1, facility);
    SetFacility(m, kSpill, kRectSpillway);
}

void Simple(Model& m, const Columns& facility) { SetFacility(m, 1, facility); }

struct HostileRow {
    const char* what;
    std::function<void(Model&)> apply;
    std::string field;    // PondFault::field
    std::string message;  // PondFault::message, or its beginning for a code
};

TEST(PondCheckOutlets, HostileValuesAreRefusedWithTheirFieldAndMessage)
{
    const std::string notFinite = kValueNotFinite;
    const std::string noCode = kCodeOutsideSet;
    auto msg = [](const FieldRange& f) { return std::string(f.message); };
    const std::vector<HostileRow> rows = {
        // counts and levels
        {"eleven facilities", [](Model& m) { m.OutletFacilityCount(1, 1) = 11; }, "放流施設数", msg(kOutletFacilityCountRange)},
        {"no facility under a section", [](Model& m) { m.OutletFacilityCount(1, 1) = 0; }, "放流施設数", msg(kOutletFacilityCountRange)},
        {"six sections", [](Model& m) { m.SectionCaseCount(1, 1) = 6; }, "仮定断面数", msg(kSectionCaseCountRange)},
        {"sill 1e30", [](Model& m) { m.OutletEntryLevel(1, 1, 1) = 1e30; }, "放流施設1の敷高HL(m)", msg(kOutletSillRange)},
        {"crest NaN", [&](Model& m) { m.OutletEntryLevel(1, 1, 2) = kNaN; }, "洪水吐の敷高HL(m)", notFinite},
        {"crest below the orifice", [](Model& m) { m.OutletEntryLevel(1, 1, 2) = 9.0; }, "洪水吐の敷高HL(m)", std::string(kOutletSillOrderMessage)},
        // kinds outside their sets
        {"kind 14", [](Model& m) { m.OutletShape(1, 1, 1, 1) = 14; }, "放流施設1の施設の種類･呑口形状", noCode},
        {"kind -1", [](Model& m) { m.OutletShape(1, 1, 1, 1) = -1; }, "放流施設1の施設の種類･呑口形状", noCode},
        {"guideline kind on the simple sheet", [](Model& m) { Simple(m, kInfilPond); }, "放流施設1の施設の種類･呑口形状", noCode},
        // every guideline kind (9..12): the routing asks no sheet which infiltration kinds there are
        {"cylinder basin on the simple sheet", [](Model& m) { Simple(m, kCylBasin); }, "放流施設1の施設の種類･呑口形状", noCode},
        {"rectangular basin on the simple sheet", [](Model& m) { Simple(m, kRectBasin); }, "放流施設1の施設の種類･呑口形状", noCode},
        {"large facility on the simple sheet", [](Model& m) { Simple(m, kLargeInfil); }, "放流施設1の施設の種類･呑口形状", noCode},
        {"overflow weir of a single-tank pond", [](Model& m) { m.OutletShape(1, 1, 1, 1) = kOutletTankWeir; }, "放流施設1の施設の種類･呑口形状", noCode},
        {"pump as the spillway", [](Model& m) { m.OutletShape(1, 1, kSpill, 1) = kOutletPump; }, "洪水吐の施設の種類･呑口形状", noCode},
        // orifices and weirs
        {"orifice width 1e30", [](Model& m) { m.OutletBL(1, 1, 1, 1) = 1e30f; }, "放流施設1の呑口幅BL(m)", msg(kOrificeWidthRange)},
        {"orifice width infinite", [&](Model& m) { m.OutletBL(1, 1, 1, 1) = static_cast<float>(kInf); }, "放流施設1の呑口幅BL(m)", notFinite},
        {"orifice height negative", [](Model& m) { m.OutletDL(1, 1, 1, 1) = -0.4f; }, "放流施設1の呑口断面高さDL(m)", msg(kOrificeHeightRange)},
        {"orifice C1 1e300", [](Model& m) { m.OutletC1(1, 1, 1, 1) = 1e300; }, "放流施設1のオリフィスの流量係数(C1)", msg(kOrificeC1Range)},
        {"Mie code without the formula", [](Model& m) { m.OutletC1(1, 1, 1, 1) = 9.9; }, "放流施設1のオリフィスの流量係数(C1)", std::string(kMieCodeWithoutFormula)},
        {"orifice C2 0", [](Model& m) { m.OutletC2(1, 1, 1, 1) = 0; }, "放流施設1の堰の流量係数(C2)", msg(kWeirC2Range)},
        {"raised orifice without its height after the rain", [](Model& m) { Columns v = kRaised; v.m2 = 0; Simple(m, v); }, "放流施設1の雨降後の呑口高さDL2(m)", msg(kRaisedOrificeHeight2Range)},
        {"circular orifice with a Mie code", [](Model& m) { m.MieFlowFormula = kMieFormulaOn; Columns v = kCircle; v.c1 = 9.9; Simple(m, v); }, "放流施設1のオリフィスの流量係数(C1)", msg(kCircOrificeC1MieRange)},
        {"circular orifice computed in an unknown way", [](Model& m) { m.CircularOrificeCalc = 3; Simple(m, kCircle); }, "放流施設1の円形オリフィスの計算方法", noCode},
        {"small orifice C2 0", [](Model& m) { m.CircularOrificeCalc = kCircularAsCircle; Columns v = kCircle; v.c2 = 0; Simple(m, v); }, "放流施設1の微小オリフィスの流量係数(C2)", msg(kSmallOrificeC2Range)},
        {"spillway width 1e30", [](Model& m) { m.OutletBL(1, 1, kSpill, 1) = 1e30f; }, "洪水吐の堰断面幅BL(m)", msg(kWeirWidthRange)},
        {"trapezoid spillway slope negative", [](Model& m) { Columns v = kTrapSpillway; v.m2 = -1; SetFacility(m, kSpill, v); }, "洪水吐の法勾配m2", msg(kTrapWeirSlopeRange)},
        // pumps and the simple sheet's infiltration
        {"pump capacity 0", [](Model& m) { Columns v = kPump; v.c1 = 0; Simple(m, v); }, "放流施設1のポンプ仕事量Qo", msg(kPumpCapacityRange)},
        {"pump stop level 1e30", [](Model& m) { Columns v = kPump; v.dl = 1e30f; Simple(m, v); }, "放流施設1のポンプ停止水位Hu(m)", msg(kPumpStopLevelRange)},
        {"constant infiltration 1e300", [](Model& m) { Columns v = kConstInfil; v.c1 = 1e300; Simple(m, v); }, "放流施設1の浸透量Qo", msg(kConstInfilQoRange)},
        {"simple trench porosity in percent", [](Model& m) { Columns v = kSimpleTrench; v.m2 = 40; Simple(m, v); }, "放流施設1の空隙率", msg(kSimpleTrenchPorosityRange)},
        {"simple trench without length", [](Model& m) { Columns v = kSimpleTrench; v.lenN = 0; Simple(m, v); }, "放流施設1の全長L(m)", msg(kSimpleTrenchLengthRange)},
        // the guideline sheet's infiltration facilities and their formula codes
        {"trench faces 6", [](Model& m) { Columns v = kTrench; v.faces = 6; Guideline(m, v); }, "放流施設1の浸透部分", noCode},
        {"cylinder faces 4", [](Model& m) { Columns v = kCylBasin; v.faces = kInfilPosOneSideBottom; Guideline(m, v); }, "放流施設1の浸透部分", noCode},
        {"basin faces 0", [](Model& m) { Columns v = kRectBasin; v.faces = 0; Guideline(m, v); }, "放流施設1の浸透部分", noCode},
        {"trench width 12", [](Model& m) { Columns v = kTrench; v.bl = 12; Guideline(m, v); }, "放流施設1のトレンチ幅W(m)", msg(kTrenchWidthRange)},
        {"pond bottom above its top", [](Model& m) { Columns v = kInfilPond; v.c1 = 700; Guideline(m, v); }, "放流施設1の池上面水面積S2(㎡)", msg(kInfilPondTopRange)},
        {"pond conductivity 1e30", [](Model& m) { Columns v = kInfilPond; v.c2 = 1e30f; Guideline(m, v); }, "放流施設1の土壌飽和透水係数(m/hr)", msg(kSoilKoRange)},
        {"cylinder diameter 60", [](Model& m) { Columns v = kCylBasin; v.bl = 60; Guideline(m, v); }, "放流施設1の直径R(m)", msg(kCylBasinDiameterRange)},
        {"basin count 0", [](Model& m) { Columns v = kRectBasin; v.lenN = 0; Guideline(m, v); }, "放流施設1のますの個数N", msg(kBasinCountRange)},
        {"large facility 60 m wide", [](Model& m) { Columns v = kLargeInfil; v.bl = 60; Guideline(m, v); }, "放流施設1の短辺幅W(m)", msg(kLargeInfilWidthRange)},
        {"large facility 300 m long", [](Model& m) { Columns v = kLargeInfil; v.c1 = 300; Guideline(m, v); }, "放流施設1の長辺長L(m)", msg(kLargeInfilLengthRange)},
        {"porosity 150 %", [](Model& m) { Columns v = kLargeInfil; v.m2 = 150; Guideline(m, v); }, "放流施設1の空隙率(%)", msg(kPorosityPercentRange)},
        {"groundwater coefficient 0", [](Model& m) { Guideline(m, kTrench); m.OutletCw(1, 1, 1, 1) = 0; }, "放流施設1の影響係数(地下水位)", msg(kGroundwaterCoefRange)},
        {"clogging coefficient 1e30", [](Model& m) { Guideline(m, kCylBasin); m.OutletCm(1, 1, 1, 1) = 1e30f; }, "放流施設1の影響係数(目づまり)", msg(kCloggingCoefRange)},
        {"additional head code 3", [](Model& m) { Guideline(m, kRectBasin); m.OutletAddHead(1, 1, 1, 1) = 3; }, "放流施設1の付加水圧", noCode},
        // the conduit under the river level, second section named
        {"conduit never entered under the sluice formula",
         [](Model& m) {
             m.RiverConditions = kRiverConditionsOn;
             m.RiverLevelInfluence(1, 1) = kYesCode;
             m.RiverHeadFormula = kRiverHeadSluiceGate;
         },
         "放流施設1のｵﾘﾌｨｽ長さL(m)", msg(kConduitLengthRange)},
        {"conduit roughness 1e30",
         [](Model& m) {
             m.RiverConditions = kRiverConditionsOn;
             m.RiverLevelInfluence(1, 1) = kYesCode;
             m.RiverHeadFormula = kRiverHeadSluiceGate;
             m.OutletOrificeLen(1, 1, 1, 1) = 5.0;
             m.OutletEntryLoss(1, 1, 1, 1) = 0.5f;
             m.OutletRoughness(1, 1, 1, 1) = 1e30f;
         },
         "放流施設1のｵﾘﾌｨｽ粗度係数(n)", msg(kConduitRoughnessRange)},
    };
    TempFolder folder;
    for (const HostileRow& r : rows) {
        SCOPED_TRACE(r.what);
        Model m;
        DesignPonds(m, folder, 1);
        ASSERT_FALSE(CheckPondData(m, 1, 1)) << "the fixture passes";
        r.apply(m);
        // this part of the check alone: a hostile row may leave other parts' data unfinished
        PondCheck check(m, 1, 1);
        CheckOutletFacilities(check);
        const auto fault = check.fault();
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->stage, 1);
        EXPECT_EQ(fault->pond, 1);
        EXPECT_EQ(fault->field, r.field);
        EXPECT_EQ(fault->message.substr(0, r.message.size()), r.message);
    }

    // a code the sheet never stores says where it is set again: the screen, its sheet and the box
    Model m;
    DesignPonds(m, folder, 1);
    Guideline(m, kRectBasin);
    m.OutletAddHead(1, 1, 1, 1) = 7;
    const auto fault = CheckPondData(m, 1, 1);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->field, "放流施設1の付加水圧");
    EXPECT_EQ(fault->message, noCode + " (7)" + kAddHeadRefusedHint);
    for (const char* named : {"「放流施設（ｵﾘﾌｨｽ､浸透､ﾎﾟﾝﾌﾟ等）諸元の入力」画面", "「個別入力シート表示」", "付加水圧の「考慮する」"})
        EXPECT_NE(fault->message.find(named), std::string::npos) << named;
}

TEST(PondCheckOutlets, EverySectionIsCheckedAndNamed)
{
    TempFolder folder;
    Model m;
    fixture::SetNetworkSettings(m, 1.0f, 1);
    fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
    fixture::DesignPond three;
    three.orifices = {0.4f, 0.3f, 0.2f};
    fixture::FillDesignPond(m, 1, 1, three);
    ASSERT_FALSE(CheckPondData(m, 1, 1));
    m.OutletBL(1, 1, kSpill, 3) = 1e30f;
    const auto fault = CheckPondData(m, 1, 1);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->field, "仮定断面3･洪水吐の堰断面幅BL(m)");
}

// Ordinary facilities of every kind pass; values a facility's kind does not read are not looked at.
TEST(PondCheckOutlets, OrdinaryFacilitiesAndLeftoversOfOtherKindsPass)
{
    struct Row {
        const char* what;
        std::function<void(Model&)> apply;
    };
    const float huge = 1e30f;
    const std::vector<Row> rows = {
        {"raised orifice", [](Model& m) { Simple(m, kRaised); }},
        {"circular orifice as a square", [](Model& m) { Simple(m, kCircle); }},
        {"circular orifice as a circle", [](Model& m) { m.CircularOrificeCalc = kCircularAsCircle; Simple(m, kCircle); }},
        {"Mie codes under the formula", [](Model& m) { m.MieFlowFormula = kMieFormulaOn; m.OutletC1(1, 1, 1, 1) = 9.9; }},
        {"constant infiltration", [](Model& m) { Simple(m, kConstInfil); }},
        {"pump", [](Model& m) { Simple(m, kPump); }},
        {"simple trench", [](Model& m) { Simple(m, kSimpleTrench); }},
        {"pond bottom", [](Model& m) { Simple(m, kBottom); }},
        {"trapezoidal spillway", [](Model& m) { SetFacility(m, kSpill, kTrapSpillway); }},
        {"guideline trench", [](Model& m) { Guideline(m, kTrench); }},
        {"infiltration pond", [](Model& m) { Guideline(m, kInfilPond); }},
        {"cylindrical basin", [](Model& m) { Guideline(m, kCylBasin); }},
        {"rectangular basin", [](Model& m) { Guideline(m, kRectBasin); }},
        {"large facility", [](Model& m) { Guideline(m, kLargeInfil); }},
        // the box the user never ticked (and a pond file that stores 0) is "not considered"
        {"additional head never ticked", [](Model& m) { Guideline(m, kTrench); m.OutletAddHead(1, 1, 1, 1) = kAddHeadUnset; }},
        {"additional head not considered", [](Model& m) { Guideline(m, kCylBasin); m.OutletAddHead(1, 1, 1, 1) = kAddHeadIgnored; }},
        {"orifice with a trench's leftovers",
         [&](Model& m) {
             m.OutletLenN(1, 1, 1, 1) = huge;
             m.OutletInfilPos(1, 1, 1, 1) = 9;
             m.OutletCw(1, 1, 1, 1) = -1;
             m.OutletM2(1, 1, 1, 1) = huge;
         }},
        {"pump with an orifice's leftovers", [&](Model& m) { Columns v = kPump; v.bl = huge; v.m2 = huge; Simple(m, v); }},
        {"unused slots and sections", [&](Model& m) { m.OutletBL(1, 1, 5, 1) = huge; m.OutletShape(1, 1, 1, 2) = 99; }},
        {"conduit without the sluice formula", [](Model& m) { m.OutletOrificeLen(1, 1, 1, 1) = 0; }},
        {"lowest orifice sized by the search", [](Model& m) { m.OutletBL(1, 1, 1, 1) = 0; m.AutoCalcMode(1, 1) = kAutoCalcMinOrifice; }},
        {"no outlet section", [](Model& m) { m.SectionCaseCount(1, 1) = 0; m.OutletBL(1, 1, 1, 1) = 1e30f; }},
    };
    TempFolder folder;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Model m;
        DesignPonds(m, folder, 1);
        r.apply(m);
        const auto fault = CheckPondData(m, 1, 1);
        EXPECT_FALSE(fault) << fault->field << " " << fault->message;
    }
    Model twoTank;
    DesignPonds(twoTank, folder, 1);
    fixture::MakeTwoTankPond(twoTank, 1, 1);
    const auto fault = CheckPondData(twoTank, 1, 1);
    EXPECT_FALSE(fault) << "the overflow weir of a two-tank pond: " << fault->field;
}

// A spillway row left as the outlet sheet offers it (its crest at the pond's floor, here the
// fixture's orifice sill and first level of 10 m; 堰幅 10 m) would hold nothing in the pond, and its
// run could only be refused for its water balance afterwards: the check refuses it before anything
// is routed, in the words the level screen's "次画面" uses, and a crest a millimetre higher passes.
TEST(PondCheckOutlets, ASpillwayAtThePondFloorIsRefusedBeforeTheRunAsTheLevelScreenSays)
{
    TempFolder folder;
    struct Case {
        double crest;
        bool refused;
    };
    for (const Case k : {Case{10.0, true}, Case{10.0004, true}, Case{10.001, false}}) {
        SCOPED_TRACE(k.crest);
        Model m;
        DesignPonds(m, folder, 1);
        ASSERT_EQ(m.HvUsedH(1, 1, 1), 10.0);
        m.OutletEntryLevel(1, 1, 2) = k.crest;  // as the outlet sheet keeps the crest: the routing's entry and the HWL
        m.OutletSill(1, 1, kSpill) = k.crest;
        m.OutletBL(1, 1, kSpill, 1) = 10.0f;
        const auto fault = CheckPondData(m, 1, 1);
        m.CurStage = 1;
        m.CurPond = 1;
        const HvNextResult screen = HvNextChecks(m, false);
        if (!k.refused) {
            EXPECT_FALSE(fault) << fault->field << " " << fault->message;
            EXPECT_EQ(screen.check, HvNextCheck::Passed) << screen.message;
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->field, "洪水吐の敷高HL(m)");
        EXPECT_EQ(fault->message, HvCrestAtFloorMessage(k.crest, 10.0));
        EXPECT_EQ(screen.check, HvNextCheck::CrestAtFloor);
        EXPECT_EQ(screen.message, fault->message);

        NullCalcView view;
        ScriptedPrompt prompt;
        MainCalc(m, view, kCalcAll, prompt);
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{PondFaultText(m, *fault)});
        EXPECT_EQ(m.CaseQoMax(1, 1, 1), 0.0) << "nothing routed";
        EXPECT_EQ(m.SectionQOverMark(1, 1, 1), kNoResultMark);
    }
}

// The outlet 1e30 m wide: the run is refused naming the pond and the field, the pond keeps
// no result and the other pond's results stay those of the run before.
TEST(PondCheckOutlets, ARunRefusesThePondAndLeavesTheOtherPondsResults)
{
    TempFolder folder;
    Model m;
    DesignPonds(m, folder, 2);
    NullCalcView view;
    ScriptedPrompt prompt;
    MainCalc(m, view, kCalcAll, prompt);
    ASSERT_TRUE(prompt.events.empty());
    const double otherQo = m.CaseQoMax(1, 2, 1), otherDiagram = m.PondQoDiagram(1, 2);
    const double otherPeak = m.PeakInflow(1, 2);
    ASSERT_GT(otherQo, 0.0);

    m.OutletBL(1, 1, 1, 1) = 1e30f;
    m.OutletBL(1, 2, 1, 1) = 0.3f;  // would change pond 2's results if it ran
    MainCalc(m, view, kCalcAll, prompt);
    const auto fault = CheckPondData(m, 1, 1);
    ASSERT_TRUE(fault);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{PondFaultText(m, *fault)});
    EXPECT_NE(PondFaultText(m, *fault).find(PondName(m, 1, 1)), std::string::npos);
    EXPECT_NE(PondFaultText(m, *fault).find("放流施設1の呑口幅BL(m)"), std::string::npos);
    EXPECT_EQ(m.SectionQOverMark(1, 1, 1), kNoResultMark);
    EXPECT_EQ(m.CaseQoMax(1, 1, 1), 0.0);
    EXPECT_EQ(m.CaseQoMax(1, 2, 1), otherQo);
    EXPECT_EQ(m.PondQoDiagram(1, 2), otherDiagram);
    EXPECT_EQ(m.PeakInflow(1, 2), otherPeak);
}

}  // namespace
}  // namespace kelvo
