// The pond check of the rainfall, the basin and the runoff: every hostile value is refused with
// its field and message, and the network calculation then calculates nothing and names the pond;
// the rainfall and runoff variants a design uses pass.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/calc/pondcheck.h"
#include "core/model/rangetext.h"
#include "core/files/resultfile.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

using fixture::TempFolder;
// Finite, so rows that use it expect a range message. The rows with infinity or NaN expect
// kValueNotFinite instead, which keeps the two refusals apart.
constexpr double kHuge = 1.0e300;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Two stages of one design pond each at 1 min (stage 1 drains into stage 2); the river tables are
// sized, the river's influence off.
void Network(Model& m, const TempFolder& folder)
{
    // The river switch is on only while SizeNetwork runs, so it has to be set before that call and
    // cleared after it. The tables stay sized afterwards, and the river rows can write to them.
    // {1, 1} gives one pond in each of two stages.
    fixture::SetNetworkSettings(m, 1.0f, 1);
    m.RiverConditions = kRiverConditionsOn;  // sizes the river tables
    fixture::SizeNetwork(m, {1, 1}, folder.root(), 10.0f);
    m.RiverConditions = kRiverConditionsOff;
    fixture::FillDesignPond(m, 1, 1, {});
    fixture::FillDesignPond(m, 2, 1, {});
    m.DataFolder = folder / "data";
}

// The modified RRL method with the data of both ponds: the default curve constants, a table of 40
// points and ten bands of 1 ha (arrival time 10 min at 1 min).
void ModifiedRrl(Model& m)
{
    // RunoffMethod has no pond index and applies to both stages, so both get curve and band data.
    // With stage 1 alone filled, stage 2 would be refused too, and the rows that expect one
    // refused pond would fail.
    m.RunoffMethod = kRunoffModifiedRrl;
    for (int st = 1; st <= 2; ++st) {
        m.RrlK(st, 1) = 0.522f;
        m.RrlN(st, 1) = 0.7f;
        m.RrlS1Full(st, 1) = 7.0f;
        m.RrlCurveCount(st, 1) = 40.0f;
        // k - 1 makes the first point 0 and each further point 5 higher, so point 40 holds 5 * 39
        // = 195.
        for (int k = 1; k <= 40; ++k) m.RrlCurveQ(st, 1, k) = 5.0f * static_cast<float>(k - 1);
        m.RrlBandCount(st, 1).set(10.0);
        for (int k = 1; k <= 10; ++k) m.RrlBandArea(st, 1, k) = 1.0f;
    }
}

// The river level computed from a river basin of 100 ha with its own central formula.
void RiverComputed(Model& m) { fixture::FillComputedRiver(m, 1, 1); }

// Recorded rainfall of `rows` rows of 2 mm at a 10 min pitch.
void Recorded(Model& m, int rows)
{
    // Only pond (1, 1) becomes a recorded one; stage 2 keeps the fixture's rainfall. Recorded(m,
    // 6) gives 12 mm over 60 min.
    m.HyetoShape(1, 1) = kHyetoShapeRecorded;
    m.JisekiPitch(1, 1) = 10.0f;
    m.RecRainEntryCount(1, 1) = static_cast<int16_t>(rows);
    // The table is grown before the loop writes to it, so that rows 1 to `rows` exist.
    m.RecRainValues.growLast(rows);
    for (int k = 1; k <= rows; ++k) m.RecRainValues(1, 1, k) = 2.0;
}

// The first stage given as entered hydrographs of 5 flows, the second stage calculated from them.
void HandHydrographs(Model& m)
{
    // The flows belong to stage 1, but a bad one among them is reported for stage 2, the pond that
    // is calculated from them.
    m.AutoHydroCalc = kHydroByHand;
    m.HydroCount(1, 1) = 5;
    m.HydroFlows.growLast(5);
    for (int j = 1; j <= 5; ++j) m.HydroFlows(1, 1, j) = 0.5;
}

// One bad edit on top of a valid network, with the refusal it must give. Both strings are compared
// whole, so a row also fixes which fault is reported first when its edit leaves several values
// unusual.
struct Hostile {
    const char* what;
    std::function<void(Model&)> edit;
    int stage;            // the pond refused; 0: both ponds (a value of the whole network)
    std::string field;    // PondFault::field
    std::string message;  // PondFault::message
};

// A refused code is shown in brackets after the general message, so each row spells out the number
// it set.
const std::string kShape = kCodeOutsideSet + " (7)";

std::vector<Hostile> HostileRows()
{
    // Expected texts come in two forms: the range's own message, as here, or the text
    // RefusalNamingRange builds from the range. One range can give both: a rainfall duration of
    // 1e30 h expects the built text, one of 30 h the range's own message.
    const std::string area(kBasinAreaRange.message), coef(kRunoffCoefRange.message);
    const std::string a = RefusalNamingRange(kFormulaARange), n = RefusalNamingRange(kFormulaNRange);
    return {
        // the cases: an infinite outflow from a huge area or coefficient, codes taken as others
        {"basin row area 1e300", [](Model& m) { m.BasinRowArea(1, 1, 1) = kHuge; }, 1, "流域面積 (1行目)", area},
        {"basin total 1e300", [](Model& m) { m.AreaTotal(1, 1) = kHuge; }, 1, "流域の合計面積", area},
        {"formula a 1e300", [](Model& m) { m.FormulaAAdopted(1, 1) = kHuge; }, 1, "降雨強度式のa", a},
        {"formula b infinite", [](Model& m) { m.FormulaBAdopted(1, 1) = HUGE_VAL; }, 1, "降雨強度式のb", kValueNotFinite},
        {"formula n 0", [](Model& m) { m.FormulaNSynth(1, 1) = 0.0f; }, 1, "降雨強度式のn", n},
        {"hyetograph shape 7", [](Model& m) { m.HyetoShape(1, 1) = 7; }, 1, "降雨波形", kShape},
        {"runoff method 3", [](Model& m) { m.RunoffMethod = 3; }, 0, "流出量の算定式", kCodeOutsideSet + " (3)"},
        {"modified RRL without its data", [](Model& m) { m.RunoffMethod = kRunoffModifiedRrl; }, 0, "S～Qカーブの定数K",
         RefusalNamingRange(kRrlKRange)},
        {"modified RRL without its S~Q table",
         [](Model& m) {
             // The valid data goes in first and one value is then broken, so the missing table is
             // the only fault in pond 1 and stage 2 still passes. The other modified RRL rows
             // follow the same order.
             ModifiedRrl(m);
             m.RrlCurveCount(1, 1) = 0.0f;
         },
         1, "S～Qカーブ", std::string(kRrlCurveMissing)},
        {"modified RRL of 60 bands",
         [](Model& m) {
             // Sixty bands are declared while ModifiedRrl wrote areas for ten.
             ModifiedRrl(m);
             m.RrlBandCount(1, 1).set(60.0);
         },
         1, "等到達時間帯", std::string(kRrlBandsMissing)},
        {"modified RRL whose storage falls as the outflow rises",
         [](Model& m) {
             // Two points where the outflow rises from 10 to 20 while the storage drops from 5 to
             // 1. The count of 2 is what brings both points into the table.
             ModifiedRrl(m);
             m.RrlS2Q(1, 1, 1) = 10.0f;
             m.RrlS2(1, 1, 1) = 5.0f;
             m.RrlS2Q(1, 1, 2) = 20.0f;
             m.RrlS2(1, 1, 2) = 1.0f;
             m.RrlS2Count(1, 1) = 2.0f;
         },
         1, "S～Qカーブ", std::string(kRrlCurveFalls)},
        {"modified RRL with no band area",
         [](Model& m) {
             // The band count stays 10, so the bands exist but add up to no area. That has a
             // message of its own, apart from the one for missing bands.
             ModifiedRrl(m);
             for (int k = 1; k <= 10; ++k) m.RrlBandArea(1, 1, k) = 0.0f;
         },
         1, "等到達時間帯", std::string(kRrlBandAreaNone)},
        {"a negative multiplier of the Mie patterns",
         [](Model& m) {
             // The multiplier and the pattern switch have no pond index, yet only stage 1 may be
             // refused: it alone has recorded rainfall, and stage 2 must pass with the same -1.
             Recorded(m, 6);
             m.MieRainPattern = kMiePatternUsed;
             m.KouuBairitsu = -1.0f;
         },
         1, "降雨倍率", std::string(kRecRainMultiplierMessage)},
        {"modified RRL for a two-tank pond",
         [](Model& m) {
             // The tanks themselves are not filled in here, so the refusal of the method has to
             // come before any fault in the tank data.
             ModifiedRrl(m);
             m.PondKind(1, 1) = kPondKindTwoTank;
         },
         1, "修正RRL法", std::string(kRrlTwoTank)},
        // arrival time, allowable discharge, pitches
        {"arrival time 1e8", [](Model& m) { m.ArrivalTime(1, 1) = 1.0e8f; }, 1, "洪水到達時間(t)",
         RefusalNamingRange(kArrivalTimeRange)},
        {"arrival time not a number", [](Model& m) { m.ArrivalTime(1, 1) = NAN; }, 1, "洪水到達時間(t)", kValueNotFinite},
        {"triangular method at 15 min",
         [](Model& m) {
             // The method applies to both stages, but only pond 1 gets the 15 min. Stage 2 passes
             // with the fixture's arrival time, as does the triangular row of the valid cases.
             m.RunoffMethod = kRunoffTriangular;
             m.ArrivalTime(1, 1) = 15.0f;
         },
         1, "洪水到達時間(t)", std::string(kTriangularArrivalMessage)},
        {"allowable discharge -1", [](Model& m) { m.AllowableQc(1, 1) = -1.0f; }, 1, "許容放流量Qc",
         RefusalNamingRange(kAllowableQcRange)},
        {"calculation pitch 0.25", [](Model& m) { m.DeltaT = 0.25f; }, 0, "計算時間ピッチ(Δt)", std::string(kDeltaTTenthsMessage)},
        {"calculation pitch 1.5", [](Model& m) { m.DeltaT = 1.5f; }, 0, "計算時間ピッチ(Δt)", std::string(kDeltaTWholeMessage)},
        {"print pitch 0", [](Model& m) { m.PrintPitch = 0.0f; }, 0, "印刷ピッチ", RefusalNamingRange(kPrintPitchRange)},
        {"hyetograph pitch 1e30", [](Model& m) { m.RainPitch(1, 1) = 1.0e30f; }, 1, "降雨波形の時間ピッチ",
         RefusalNamingRange(kRainPitchRange)},
        // design rainfall
        {"rainfall duration 1e30 h", [](Model& m) { m.RainHours(1, 1) = 1.0e30f; }, 1, "降雨継続時間",
         RefusalNamingRange(kRainHoursRange)},
        {"rainfall duration 30 h", [](Model& m) { m.RainHours(1, 1) = 30.0f; }, 1, "降雨継続時間",
         std::string(kRainHoursRange.message)},
        {"duration range not set", [](Model& m) { m.DurationMode(1, 1) = kCodeUnset; }, 1, "降雨強度式の有効継続時間の範囲",
         "降雨強度式の有効継続時間の範囲が未入力"},
        {"formula form 5", [](Model& m) { m.FormulaForm = 5; }, 0, "降雨強度式の形", kCodeOutsideSet + " (5)"},
        {"ti unit factor 0", [](Model& m) { m.TiUnitFactor(1, 1) = 0.0f; }, 1, "tiの単位", kCodeOutsideSet + " (0)"},
        {"Ishiguro peak at 1.5",
         [](Model& m) {
             m.HyetoShape(1, 1) = kHyetoShapeIshiguro;
             m.PeakPosition(1, 1) = 1.5f;
         },
         1, "ピークの位置CH", RefusalNamingRange(kPeakPositionRange)},
        {"two formulas joined beyond the rain",
         [](Model& m) {
             // The second formula has no constants here either, as the next row shows, so the
             // junction has to be checked before them. 2000 lies beyond the 1440 named in the
             // message.
             m.FormulaMerge(1, 1) = kFormulaMergeSideBySide;
             m.FormulaJunction(1, 1) = 2000;
         },
         1, "２式の接合部の継続時間R", "Rは､1440より小さな値を入力"},
        {"second formula missing",
         [](Model& m) {
             // A junction of 60 is accepted, so the check goes on to the second formula and stops
             // at its first constant, a.
             m.FormulaMerge(1, 1) = kFormulaMergeSideBySide;
             m.FormulaJunction(1, 1) = 60;
         },
         1, "降雨強度式(2式目)のa", a},
        {"48 h without its rainfall", [](Model& m) { m.RainHours(1, 1) = 48.0f; }, 1, "48時間確率雨量",
         RefusalNamingRange(kRain48Range)},
        {"72 h rainfall below 48 h",
         [](Model& m) {
             // The 48 h value must be present, or it would be refused first, as in the row above.
             // 200 is below 300 and refused; the valid 96 h row shows that equal values pass.
             m.RainHours(1, 1) = 72.0f;
             m.Rain48(1, 1) = 300.0;
             m.Rain72(1, 1) = 200.0;
         },
         1, "72時間確率雨量", std::string(kRain72Range.message)},
        // recorded rainfall
        {"recorded pitch 0.001",
         [](Model& m) {
             Recorded(m, 6);
             m.JisekiPitch(1, 1) = 0.001f;
         },
         1, "入力時間ピッチ", RefusalNamingRange(kRecRainPitchRange)},
        {"recorded pitch 15 against t = 10",
         [](Model& m) {
             // This pitch is refused for its relation to the arrival time of 10 min and gives the
             // range's plain message, while 0.001 above gives the text built from the range.
             Recorded(m, 6);
             m.JisekiPitch(1, 1) = 15.0f;
         },
         1, "入力時間ピッチ", std::string(kRecRainPitchRange.message)},
        {"recorded rain -1 mm",
         [](Model& m) {
             Recorded(m, 6);
             m.RecRainValues(1, 1, 3) = -1.0;
         },
         1, "降雨量R (3行目)", RefusalNamingRange(kRecRainValueRange)},
        {"recorded rows missing",
         [](Model& m) {
             // The table holds 6 rows but the count claims 900, so the check has to compare the
             // two before it reads any row.
             Recorded(m, 6);
             m.RecRainEntryCount(1, 1) = 900;
         },
         1, "降雨量R", "行数に見合うデータがありません"},
        // basin rows
        {"runoff coefficient 1.5", [](Model& m) { m.BasinRowCoef(1, 1, 1) = 1.5f; }, 1, "流域流出係数 (1行目)", coef},
        {"basin zone 3", [](Model& m) { m.BasinRowZone(1, 1, 1) = 3; }, 1, "流域区分 (1行目)", kCodeOutsideSet + " (3)"},
        {"basin rows 11", [](Model& m) { m.BasinRowCount(1, 1) = 11; }, 1, "流域の行数", kCodeOutsideSet + " (11)"},
        {"basin infiltration -1", [](Model& m) { m.BasinInfilQ(1, 1) = -1.0; }, 1, "流域の設計浸透量",
         RefusalNamingRange(kBasinInfilRange)},
        // entered hydrographs that reach the second stage
        {"hydrograph flow not a number",
         [](Model& m) {
             // The edit is in stage 1 but the refusal belongs to stage 2, so the field text names
             // the upper pond and the row. Stage 1 itself must still pass the check.
             HandHydrographs(m);
             m.HydroFlows(1, 1, 2) = kNaN;
         },
         2, "1段目①の池のハイドログラフの流量 (2行目)", kValueNotFinite},
        // river conditions
        {"river basin not entered",
         [](Model& m) {
             RiverComputed(m);
             m.RiverBasinAreaTotal(1, 1) = 0.0f;
         },
         1, "河川流域", std::string(kRiverBasinMissing)},
        {"river arrival time 0",
         [](Model& m) {
             RiverComputed(m);
             m.RiverArrivalTime(1, 1) = 0.0f;
         },
         1, "放流地点迄の洪水到達時間Tr", RefusalNamingRange(kRiverArrivalTimeRange)},
        {"river formula a 1e300",
         [](Model& m) {
             RiverComputed(m);
             m.RiverFormulaA3(1, 1) = kHuge;
         },
         1, "河川流域の降雨強度式のa", a},
        {"river level method 3",
         [](Model& m) {
             // The code is stored as a float, but the message shows it without decimals, as (3).
             RiverComputed(m);
             m.RiverLevelMethod(1, 1) = 3.0f;
         },
         1, "河川水位の算定方法", kCodeOutsideSet + " (3)"},
        {"entered river level infinite",
         [](Model& m) {
             // Switches the pond from the computed level to entered ones and makes room for three
             // rows. Only row 2 is infinite, and the field must name that row.
             RiverComputed(m);
             m.RiverLevelMethod(1, 1) = kRiverLevelEntered;
             m.RiverLevelPitch(1, 1) = 10.0f;
             m.RiverLevelCount(1, 1) = 3.0f;
             m.RiverLevels.growLast(3);
             m.RiverLevels(1, 1, 2) = HUGE_VAL;
         },
         1, "河川水位 (2行目)", kValueNotFinite},
    };
}

// Each row runs in two steps: CheckPondData is called directly to compare the fault, then MainCalc
// has to show the same faults as its only message. A new folder and model per row keep one edit
// from reaching the next.
TEST(PondCheckRain, EveryHostileValueIsRefusedWithItsFieldAndTheRunCalculatesNothing)
{
    for (const Hostile& row : HostileRows()) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        Model m;
        Network(m, folder);
        row.edit(m);
        // the refused ponds and their faults
        std::vector<int> stages = {row.stage};
        // Stage 0 stands for a value shared by the network, so both ponds are expected to be
        // refused. Otherwise 3 - stage picks the other pond (3 - 1 = 2, 3 - 2 = 1), which must
        // pass.
        if (row.stage == 0) stages = {1, 2};
        else ASSERT_FALSE(CheckPondData(m, 3 - row.stage, 1).has_value()) << "only the edited pond is refused";
        // Builds the one message the run must show: the refused ponds in stage order, with a blank
        // line between them.
        std::string text;
        for (int st : stages) {
            const std::optional<PondFault> fault = CheckPondData(m, st, 1);
            ASSERT_TRUE(fault.has_value()) << st;
            EXPECT_EQ(fault->stage, st);
            EXPECT_EQ(fault->pond, 1);
            EXPECT_EQ(fault->field, row.field);
            EXPECT_EQ(fault->message, row.message);
            const std::string pondText = PondFaultText(m, *fault);
            // rfind with position 0 can only match at the start, so a result of 0 means that the
            // text begins with the pond's name and the heading.
            EXPECT_EQ(pondText.rfind(PondName(m, st, 1) + kPondRefusedHead, 0), 0u) << pondText;
            text += (text.empty() ? "" : kCalcLineBreak + kCalcLineBreak) + pondText;
        }

        // the final pond below a refused upper pond is named as not calculated either
        if (row.stage == 1)
            text += kCalcLineBreak + kCalcLineBreak + kDownstreamNotCalculatedHead + kCalcLineBreak + PondName(m, 2, 1) +
                    kCalcLineBreak + kDownstreamNotCalculatedTail;

        // the run refuses before anything is calculated and names the pond
        ScriptedPrompt prompt;
        // The downstream notice was added only for a refusal in stage 1 alone. With stage 2
        // refused nothing lies below it, and with both refused pond 2 is already listed.
        NullCalcView view;
        MainCalc(m, view, kCalcFromCurrentStage, prompt);
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{text});
        for (int st : stages) {
            EXPECT_EQ(m.PeakInflow.get(st, 1), 0.0);
            EXPECT_EQ(m.CaseQoMax.get(st, 1, 1), 0.0);
        }
    }
}

// The counterpart of the hostile rows: unusual but usable input must not be refused. Both ponds
// are checked because some edits change values of the whole network.
TEST(PondCheckRain, TheRainfallAndRunoffADesignUsesPass)
{
    struct Valid {
        const char* what;
        std::function<void(Model&)> edit;
    };
    const std::vector<Valid> rows = {
        {"the fixture", [](Model&) {}},
        {"no basin area, no duration, no arrival time",
         [](Model& m) {
             // Zeros that mean "not entered" have to pass together. With the row count at 0 as
             // well, the basin is empty rather than wrong.
             m.BasinRowCount(1, 1) = 0;
             m.AreaTotal(1, 1) = 0.0;
             m.RainHours(1, 1) = 0.0f;
             m.ArrivalTime(1, 1) = 0.0f;
             m.FormulaAAdopted(1, 1) = 0.0;
         }},
        {"no allowable discharge", [](Model& m) { m.AllowableQc(1, 1) = kNoAllowableLimit; }},
        {"ti in hours", [](Model& m) { m.TiUnitFactor(1, 1) = 60.0f; }},
        {"Ishiguro type", [](Model& m) { m.HyetoShape(1, 1) = kHyetoShapeIshiguro; }},
        {"two formulas side by side at 60 min",
         [](Model& m) {
             // Same junction as the hostile row, now with the second formula's constants filled
             // in.
             m.FormulaMerge(1, 1) = kFormulaMergeSideBySide;
             m.FormulaJunction(1, 1) = 60;
             m.FormulaA2(1, 1) = 800.0;
             m.FormulaN2(1, 1) = 3.0f;
             m.FormulaM2(1, 1) = 4.0f;
         }},
        {"96 h completed from 24 h",
         [](Model& m) {
             // The 48 h and 72 h values are equal on purpose of the limit: only a 72 h value below
             // the 48 h one is refused.
             m.RainHours(1, 1) = 96.0f;
             m.Rain48(1, 1) = 300.0;
             m.Rain72(1, 1) = 300.0;
             m.RainLong(1, 1) = 350.0;
         }},
        {"recorded rainfall", [](Model& m) { Recorded(m, 6); }},
        {"triangular method", [](Model& m) { m.RunoffMethod = kRunoffTriangular; }},
        {"modified RRL", ModifiedRrl},
        {"river computed", RiverComputed},
        {"hand-given hydrographs", HandHydrographs},
        {"pitches 0.1 and 0.5",
         [](Model& m) {
             // A pitch below 1 min passes in tenths, where the hostile rows have 0.25 and 1.5
             // refused.
             m.DeltaT = 0.1f;
             m.PrintPitch = 0.5f;
         }},
    };
    for (const Valid& row : rows) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        Model m;
        Network(m, folder);
        row.edit(m);
        // GoogleTest evaluates the streamed part only when the expectation fails, so the second
        // call is dereferenced only when there is a fault to show.
        EXPECT_FALSE(CheckPondData(m, 1, 1).has_value()) << CheckPondData(m, 1, 1)->field;
        EXPECT_FALSE(CheckPondData(m, 2, 1).has_value()) << CheckPondData(m, 2, 1)->field;
    }
}

TEST(PondCheckRain, ARefusedPondLeavesTheOtherPondsResultsAsTheyWere)
{
    TempFolder folder;
    Model m;
    // One stage with two ponds side by side, so neither drains into the other and a refusal of
    // pond 1 gives no downstream notice.
    fixture::SetNetworkSettings(m, 1.0f, 1);
    fixture::SizeNetwork(m, {2}, folder.root(), 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    fixture::FillDesignPond(m, 1, 2, {5.0, 10.0f, 1.0f, {0.3f}});
    m.DataFolder = folder / "data";
    ScriptedPrompt prompt;
    NullCalcView view;
    MainCalc(m, view, kCalcAll, prompt);
    // An empty prompt matters twice: the first run went through, and the single message counted
    // later can only come from the second run.
    ASSERT_TRUE(prompt.events.empty());
    // Pond 1 must have a real result first; otherwise the 0.0 expected after the refusal would not
    // show that the old value was cleared.
    ASSERT_GT(m.CaseQoMax(1, 1, 1), 0.0);
    const double otherQo = m.CaseQoMax(1, 2, 1), otherPeak = m.PeakInflow(1, 2);
    const int16_t otherMark = m.NoOutletPond(1, 2);

    // Row and total are raised together, so the two areas still agree and the size alone is at
    // fault.
    m.BasinRowArea(1, 1, 1) = kHuge;
    m.AreaTotal(1, 1) = kHuge;
    MainCalc(m, view, kCalcAll, prompt);
    const std::vector<std::string> shown = prompt.texts(ScriptedPrompt::Kind::Message);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind(PondName(m, 1, 1) + kPondRefusedHead, 0), 0u) << shown[0];
    // no result for the refused pond, its result file removed
    EXPECT_EQ(m.CaseQoMax(1, 1, 1), 0.0);
    EXPECT_EQ(m.PeakInflow(1, 1), 0.0);
    // StageResultRead takes only the model, so the current pond and its file name have to be set
    // before the call. Missing then shows that the file of the first run is gone.
    m.CurStage = 1;
    m.CurPond = 1;
    m.DataFileName = m.PondFilePath(1, 1);
    EXPECT_EQ(StageResultRead(m), StageResultStatus::Missing);
    // the other pond as it was
    EXPECT_EQ(m.CaseQoMax(1, 2, 1), otherQo);
    // Exact comparison is right here: pond 2's input did not change, so its values must be neither
    // cleared nor altered by the second run.
    EXPECT_EQ(m.PeakInflow(1, 2), otherPeak);
    EXPECT_EQ(m.NoOutletPond(1, 2), otherMark);
}

}  // namespace
}  // namespace kelvo
