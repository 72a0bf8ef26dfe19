// The pond check of the river's channel section, the project's settings, the automatic search's
// limits and the travel times between stages: every hostile value is refused with its field and
// message, the sections and settings a design uses pass, values the pond does not use are left
// alone, and the network calculation refuses a pond with a broken section without touching the
// other pond's results.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/calc/pondcheck.h"
#include "core/model/rangetext.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

using fixture::TempFolder;
// Infinity and 1e30 take different refusals: the infinite value is expected to give
// kValueNotFinite, while 1e30 is still a finite float and so has to be caught by a field's range.
constexpr float kInfF = std::numeric_limits<float>::infinity();
constexpr float kHugeF = 1.0e30f;

// Two stages at 1 min: stage 1 holds two design ponds, stage 2 one pond that receives them (link
// times of 10 min). Pond (1, 1) discharges into a river whose level is computed from the river's own
// rainfall through the fixture's single section.
void Network(Model& m, const TempFolder& folder)
{
    fixture::SetNetworkSettings(m, 1.0f, 1);
    m.RiverConditions = kRiverConditionsOn;
    fixture::SizeNetwork(m, {2, 1}, folder.root(), 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    fixture::FillDesignPond(m, 1, 2, {});
    fixture::FillDesignPond(m, 2, 1, {});
    m.DataFolder = folder / "data";
    // The loop clears the river influence on all three ponds, (1, 1) included, so the river
    // fixture of (1, 1) is filled in after it and not before.
    for (int st = 1; st <= 2; ++st)
        for (int p = 1; p <= m.PondsPerStage(st); ++p) m.RiverLevelInfluence(st, p) = kNoCode;
    fixture::FillComputedRiver(m, 1, 1);
}

// The river section of pond (1, 1) as a compound section: berms of 5 m, upper banks of 2 m at 1:2.
void Compound(Model& m)
{
    // Only the shape and the upper part are written here. B, HL, HR, DL, DR, the slope and the
    // roughness stay as the river fixture left them, so a row can break one of those after this
    // call.
    m.ChannelSectionShape(1, 1, 1, 1) = kSectionShapeCompound;
    m.ChannelSectionHUL(1, 1, 1, 1) = 2.0f;
    m.ChannelSectionHUR(1, 1, 1, 1) = 2.0f;
    m.ChannelSectionBL(1, 1, 1, 1) = 5.0f;
    m.ChannelSectionBR(1, 1, 1, 1) = 5.0f;
    m.ChannelSectionUL(1, 1, 1, 1) = 2.0f;
    m.ChannelSectionUR(1, 1, 1, 1) = 2.0f;
}

// The river section of pond (1, 1) by coordinates: a trapezoid from the left top (0, 9) over a bed
// from x 3 to 13 at 5 m to the right top (16, 9).
void Coordinates(Model& m)
{
    m.ChannelSectionShape(1, 1, 1, 1) = kSectionShapeCoordinates;
    const float xs[] = {0.0f, 3.0f, 13.0f, 16.0f}, ys[] = {9.0f, 5.0f, 5.0f, 9.0f};
    // The coordinate tables have to grow before points 2 to 4 are written; without this they hold
    // a single point, which the "points beyond the table" row relies on.
    m.ChannelSectionX.growLast(50);
    m.ChannelSectionY.growLast(50);
    // Model tables count from 1 and the local arrays from 0: k = 3 stores xs[2] = 13 and ys[2] =
    // 5, the right end of the bed.
    for (int k = 1; k <= 4; ++k) {
        m.ChannelSectionX(1, 1, 1, 1, k) = xs[k - 1];
        m.ChannelSectionY(1, 1, 1, 1, k) = ys[k - 1];
    }
    // The count is stored as a float, which is why a fractional count such as 3.5 can reach the
    // check at all.
    m.ChannelSectionPointCount(1, 1, 1, 1) = 4.0f;
}

// One refusal case: edit breaks a freshly built Network, and the check of the given pond must then
// report exactly this field and message.
struct Hostile {
    const char* what;
    std::function<void(Model&)> edit;
    // This need not be the pond that was edited. A bad link time of (1, 2) is reported on (2, 1),
    // the pond its flow reaches.
    int stage, pond;      // the pond refused
    std::string field;    // PondFault::field
    std::string message;  // PondFault::message
};

// The offending code is part of the expected text, so a code of 4 expects kCodeOutsideSet followed
// by " (4)".
std::string OutsideSet(int code) { return kCodeOutsideSet + " (" + std::to_string(code) + ")"; }

// Builds the rows anew on each call. The expected text follows the kind of mistake: OutsideSet for
// a code, RefusalNamingRange for a number out of range, kValueNotFinite for infinity or NaN. A
// link time has a further rule: 2.5 lies within 0 to 120 but is no multiple of the 1-minute step,
// so it gets its own message.
std::vector<Hostile> HostileRows()
{
    const std::string msg(kChannelSectionMissing);
    return {
        // the section: missing, its shape, each form's fields
        {"no section entered", [](Model& m) { m.ChannelSectionShape(1, 1, 1, 1) = 0; }, 1, 1, "河道断面", msg},
        {"shape 4", [](Model& m) { m.ChannelSectionShape(1, 1, 1, 1) = 4; }, 1, 1, "河道断面の形状", OutsideSet(4)},
        {"bed level 1e30", [](Model& m) { m.RiverBedLevel(1, 1) = kHugeF; }, 1, 1, "河道断面の河床敷高",
         RefusalNamingRange(kRiverBedLevelRange)},
        {"B 0", [](Model& m) { m.ChannelSectionB(1, 1, 1, 1) = 0.0f; }, 1, 1, "河道断面のＢ", RefusalNamingRange(kChannelBRange)},
        {"B 1e30", [](Model& m) { m.ChannelSectionB(1, 1, 1, 1) = kHugeF; }, 1, 1, "河道断面のＢ",
         RefusalNamingRange(kChannelBRange)},
        {"HL negative", [](Model& m) { m.ChannelSectionHL(1, 1, 1, 1) = -1.0f; }, 1, 1, "河道断面のＨＬ",
         RefusalNamingRange(kChannelHLRange)},
        {"HR infinite", [](Model& m) { m.ChannelSectionHR(1, 1, 1, 1) = kInfF; }, 1, 1, "河道断面のＨＲ", kValueNotFinite},
        {"DL negative", [](Model& m) { m.ChannelSectionDL(1, 1, 1, 1) = -0.5f; }, 1, 1, "河道断面のＤＬ",
         RefusalNamingRange(kChannelDLRange)},
        {"DR NaN", [](Model& m) { m.ChannelSectionDR(1, 1, 1, 1) = std::nanf(""); }, 1, 1, "河道断面のＤＲ", kValueNotFinite},
        {"bed slope 0", [](Model& m) { m.ChannelSectionSlope(1, 1, 1, 1) = 0.0f; }, 1, 1, "河道断面の河床勾配の分母",
         RefusalNamingRange(kChannelSlopeRange)},
        {"roughness 0", [](Model& m) { m.ChannelSectionRoughness(1, 1, 1, 1) = 0.0f; }, 1, 1, "河道断面の粗度係数",
         RefusalNamingRange(kChannelRoughnessRange)},
        {"roughness 5", [](Model& m) { m.ChannelSectionRoughness(1, 1, 1, 1) = 5.0f; }, 1, 1, "河道断面の粗度係数",
         RefusalNamingRange(kChannelRoughnessRange)},
        {"compound DL 0",
         [](Model& m) {
             Compound(m);
             // A compound section is stricter than a single one: DL 0 is refused here, while the
             // single section accepts it as a vertical wall.
             m.ChannelSectionDL(1, 1, 1, 1) = 0.0f;
         },
         1, 1, "河道断面のＤＬ", RefusalNamingRange(kCompoundDLRange)},
        {"compound berm 0",
         [](Model& m) {
             Compound(m);
             m.ChannelSectionBR(1, 1, 1, 1) = 0.0f;
         },
         1, 1, "河道断面のＢＲ", RefusalNamingRange(kCompoundBRRange)},
        {"compound HR 0",
         [](Model& m) {
             Compound(m);
             m.ChannelSectionHR(1, 1, 1, 1) = 0.0f;
         },
         1, 1, "河道断面のＨＲ", RefusalNamingRange(kCompoundHRRange)},
        {"compound roughness 0",
         [](Model& m) {
             Compound(m);
             // The value is the same as in the "roughness 0" row, but the expected range is the
             // compound one, so the row also shows that the shape picks the range.
             m.ChannelSectionRoughness(1, 1, 1, 1) = 0.0f;
         },
         1, 1, "河道断面の粗度係数", RefusalNamingRange(kCompoundRoughnessRange)},
        {"two coordinate points",
         [](Model& m) {
             Coordinates(m);
             // Four points are still stored in the tables; only the count drops to 2, so the
             // refusal comes from the count itself.
             m.ChannelSectionPointCount(1, 1, 1, 1) = 2.0f;
         },
         1, 1, "河道断面の河道断面の座標数", RefusalNamingRange(kSectionPointCountRange)},
        {"point count 3.5",
         [](Model& m) {
             Coordinates(m);
             // 3.5 lies between counts of reasonable size and fails for not being whole. The
             // expected text is therefore the range's bare message, without the wording
             // RefusalNamingRange builds.
             m.ChannelSectionPointCount(1, 1, 1, 1) = 3.5f;
         },
         1, 1, "河道断面の河道断面の座標数", std::string(kSectionPointCountRange.message)},
        {"points beyond the table",
         [](Model& m) {
             // a count of 4 over tables that hold one point
             m.ChannelSectionShape(1, 1, 1, 1) = kSectionShapeCoordinates;
             // Coordinates is not called, so the tables are never grown. The refusal must name the
             // count, since points 2 to 4 do not exist to be blamed.
             m.ChannelSectionPointCount(1, 1, 1, 1) = 4.0f;
         },
         1, 1, "河道断面の河道断面の座標数", std::string(kSectionPointCountRange.message)},
        {"Y 1e30",
         [](Model& m) {
             Coordinates(m);
             // Point 3 shows in the field name as row 3 (3行目), so points are numbered from 1 in
             // the message as in the model.
             m.ChannelSectionY(1, 1, 1, 1, 3) = kHugeF;
         },
         1, 1, "河道断面のＹ座標 (3行目)", RefusalNamingRange(kSectionYRange)},
        {"X turning back",
         [](Model& m) {
             Coordinates(m);
             // The X values become 0, 3, 2, 16. The row named is the one that steps back, point 3,
             // and not point 2 before it.
             m.ChannelSectionX(1, 1, 1, 1, 3) = 2.0f;
         },
         1, 1, "河道断面のＸ座標 (3行目)", std::string(kSectionXTurnsBack)},
        {"coordinate roughness 0",
         [](Model& m) {
             Coordinates(m);
             m.ChannelSectionRoughness(1, 1, 1, 1) = 0.0f;
         },
         1, 1, "河道断面の粗度係数", RefusalNamingRange(kCompoundRoughnessRange)},
        // the settings the calculation branches on
        {"head formula 0 under the river", [](Model& m) { m.RiverHeadFormula = kRiverHeadNone; }, 1, 1,
         "河川水位の影響下の放流量算定式", OutsideSet(0)},
        {"product mode 3", [](Model& m) { m.ProductMode = 3; }, 1, 1, "製品の種類", OutsideSet(3)},
        {"hydrographs 7", [](Model& m) { m.AutoHydroCalc = 7; }, 1, 1, "ﾊｲﾄﾞﾛ自動計算", OutsideSet(7)},
        {"outlet sheet 0", [](Model& m) { m.GuidelineInfiltration = 0; }, 1, 1, "雨水浸透施設技術指針(案)による浸透計算",
         OutsideSet(0)},
        {"Mie flow formula 2", [](Model& m) { m.MieFlowFormula = 2; }, 1, 1, "三重県の流量公式使用", OutsideSet(2)},
        {"orifice raise rule -1", [](Model& m) { m.OrificeRaiseRule = -1; }, 1, 1, "雨降後のｵﾘﾌｨｽ高変更", OutsideSet(-1)},
        {"Mie rain pattern 9", [](Model& m) { m.MieRainPattern = 9; }, 1, 1, "三重県の降雨パターン使用", OutsideSet(9)},
        {"area decimals 5", [](Model& m) { m.AreaDecimals = 5; }, 1, 1, "計算精度(面積)", OutsideSet(5)},
        {"case criterion 9",
         [](Model& m) {
             // The criterion is a project setting, yet the refusal is expected on (1, 2), the pond
             // refilled here with a list of two values in place of the empty defaults.
             fixture::FillDesignPond(m, 1, 2, {10.0, 10.0f, 1.0f, {0.4f, 0.3f}});
             m.CaseSelectOrder3 = 9;
         },
         1, 2, "最適断面の自動選定の条件3", OutsideSet(9)},
        // the automatic search
        {"search mode 5", [](Model& m) { m.AutoCalcMode(1, 2) = 5; }, 1, 2, "自動計算の種類", OutsideSet(5)},
        {"orifice limit 4",
         [](Model& m) {
             // The limit counts only once this search mode is chosen; a limit of 0 passes when it
             // is not, as the "search limits of a mode not chosen" row shows.
             m.AutoCalcMode(1, 2) = kAutoCalcMinOrifice;
             m.AutoOrificeLimit = 4;
         },
         1, 2, "許容値の設定", OutsideSet(4)},
        {"orifice ratio 1e30",
         [](Model& m) {
             m.AutoCalcMode(1, 2) = kAutoCalcMinOrifice;
             m.OrificeRatioH = kHugeF;
         },
         1, 2, "オリフィス断面比率(高さ)", RefusalNamingRange(kOrificeRatioHRange)},
        {"orifice ratio negative",
         [](Model& m) {
             m.AutoCalcMode(1, 2) = kAutoCalcMinOrifice;
             // A negative part is refused only because the height ratio is not 0. With a height of
             // 0 a width of -3 passes, as the valid rows show.
             m.OrificeRatioW = -1.0f;
         },
         1, 2, "オリフィス断面比率(幅)", RefusalNamingRange(kOrificeRatioWRange)},
        {"volume multiple 30000",
         [](Model& m) {
             m.AutoCalcMode(1, 2) = kAutoCalcMinVolume;
             m.AutoVolumeMaxMultiple = 30000;
         },
         1, 2, "最小池容量の倍数", RefusalNamingRange(kAutoVolumeMultipleRange)},
        // the travel times of the flows reaching the receiving pond
        {"link time 1e8", [](Model& m) { m.PondLinkTime(1, 2) = 1.0e8f; }, 2, 1, "1段目②の池の到達時間(分)",
         "0＜HHL≦120の数値を入力のこと"},
        {"link time negative", [](Model& m) { m.PondLinkTime(1, 1) = -10.0f; }, 2, 1, "1段目①の池の到達時間(分)",
         "0＜HHL≦120の数値を入力のこと"},
        {"link time 2.5 at a 1-minute step", [](Model& m) { m.PondLinkTime(1, 2) = 2.5f; }, 2, 1,
         "1段目②の池の到達時間(分)", "計算時間(1分)の倍数を入力すること"},
    };
}

// Runs each row through the river and network check alone and then through the whole pond check.
TEST(PondCheckRiver, EachHostileValueIsRefusedWithItsFieldAndMessage)
{
    for (const Hostile& row : HostileRows()) {
        SCOPED_TRACE(row.what);
        // Folder and model are made anew for each row, so one row's edit cannot cause or hide the
        // refusal of the next.
        TempFolder folder;
        Model m;
        Network(m, folder);
        row.edit(m);
        PondCheck c(m, row.stage, row.pond);
        CheckRiverSectionAndNetwork(c);
        // The fault is dereferenced below, so its absence must stop the test. ASSERT leaves the
        // whole test function, which means that the rows after a failing one are not run.
        ASSERT_TRUE(c.fault().has_value());
        EXPECT_EQ(c.fault()->field, row.field);
        EXPECT_EQ(c.fault()->message, row.message);
        // the whole check says the same
        const std::optional<PondFault> whole = CheckPondData(m, row.stage, row.pond);
        // A matching field here shows that no other part of the whole check reports a different
        // fault first. The fixture must therefore be clean apart from the row's edit.
        ASSERT_TRUE(whole.has_value());
        EXPECT_EQ(whole->field, row.field);
    }
}

// Two formulas of the river basin side by side are calculated from formulas 1 and 2 while formula
// 3 is still 0: the check tests those two formulas, not the pond's.
TEST(PondCheckRiver, SideBySideRiverFormulasWithoutFormulaThreeAreCheckedAsTheRiversOwn)
{
    struct Row {
        const char* what;
        std::function<void(Model&)> edit;
        const char* field;  // "" when the pond passes
    };
    const std::vector<Row> rows = {
        {"both formulas entered", [](Model&) {}, ""},
        {"n of formula 2 negative", [](Model& m) { m.RiverFormulaN2(1, 1) = -1.0f; }, "河川流域の降雨強度式(2式目)のn"},
        {"b of formula 1 not finite", [](Model& m) { m.RiverFormulaB1(1, 1) = kInfF; }, "河川流域の降雨強度式(1式目)のb"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        Model m;
        Network(m, folder);
        fixture::FillTwoRiverFormulas(m, 1, 1);
        m.RiverFormulaMerge(1, 1) = kFormulaMergeSideBySide;
        // The zeros are written after the fixture, so whatever it left in formula 3 cannot take
        // part. The row's edit comes last and lands on formulas 1 and 2 as filled.
        m.RiverFormulaA3(1, 1) = m.RiverFormulaB3(1, 1) = 0;
        m.RiverFormulaN3(1, 1) = m.RiverFormulaM3(1, 1) = 0;
        row.edit(m);
        const std::optional<PondFault> fault = CheckPondData(m, 1, 1);
        if (std::string(row.field).empty()) {
            // GoogleTest evaluates the streamed text only when the expectation fails, that is,
            // when a fault exists, so the dereference never touches an empty optional.
            EXPECT_FALSE(fault.has_value()) << fault->field << " " << fault->message;
        } else {
            ASSERT_TRUE(fault.has_value());
            EXPECT_EQ(fault->field, row.field);
        }
    }
}

// The counterpart of the hostile rows: many edits reuse a value refused there, in a setting where
// the pond does not use it, and guard against a check that refuses too much.
TEST(PondCheckRiver, TheSectionsAndSettingsADesignUsesPass)
{
    struct Valid {
        const char* what;
        std::function<void(Model&)> edit;
    };
    const std::vector<Valid> rows = {
        {"the fixture", [](Model&) {}},
        {"compound section", Compound},
        {"coordinate section", Coordinates},
        {"vertical walls of a single section",
         [](Model& m) {
             // Zero is the lower end accepted for a single section; -0.5 in the same DL field is
             // refused.
             m.ChannelSectionDL(1, 1, 1, 1) = 0.0f;
             m.ChannelSectionDR(1, 1, 1, 1) = 0.0f;
         }},
        {"sluice-gate formula",
         [](Model& m) {
             m.RiverHeadFormula = kRiverHeadSluiceGate;
             m.OutletOrificeLen(1, 1, 1, 1) = 5.0f;  // the conduit defaults of the river screen
             m.OutletEntryLoss(1, 1, 1, 1) = 0.5f;
             m.OutletRoughness(1, 1, 1, 1) = 0.025f;
         }},
        {"entered river levels leave the section unread",
         [](Model& m) {
             // Shape 0 is the "no section entered" case of the hostile rows. It passes here
             // because entered levels need no section to compute them.
             m.RiverLevelMethod(1, 1) = kRiverLevelEntered;
             m.ChannelSectionShape(1, 1, 1, 1) = 0;
         }},
        {"no river influence leaves the section and formula unread",
         [](Model& m) {
             // Both B 0 and kRiverHeadNone are refused while the river acts on the pond, so this
             // row passes only if the influence is tested before either of them.
             m.RiverLevelInfluence(1, 1) = kNoCode;
             m.ChannelSectionB(1, 1, 1, 1) = 0.0f;
             m.RiverHeadFormula = kRiverHeadNone;
         }},
        {"a section-less pond leaves the section unread",
         [](Model& m) {
             m.SectionCaseCount(1, 1) = 0;
             m.ChannelSectionRoughness(1, 1, 1, 1) = 0.0f;
         }},
        {"unset search mode, rain pattern and decimals",
         [](Model& m) {
             // These three accept 0 as unset, unlike the outlet sheet setting, where 0 is refused.
             // Codes outside the set, such as search mode 5, are still refused.
             m.AutoCalcMode(1, 1) = 0;
             m.MieRainPattern = 0;
             m.AreaDecimals = 0;
         }},
        {"Mie flow formula, raise rule, guideline sheet",
         [](Model& m) {
             m.MieFlowFormula = kMieFormulaOn;
             m.OrificeRaiseRule = kOrificeRaiseOn;
             m.GuidelineInfiltration = kGuidelineSheet;
         }},
        {"orifice search with a 0 ratio part", [](Model& m) {
             m.AutoCalcMode(1, 1) = kAutoCalcMinOrifice;
             m.AutoOrificeLimit = kAutoLimitDischarge;
             m.OrificeRatioH = 0.0f;
             m.OrificeRatioW = -3.0f;  // 0 in the other part makes the ratio 1:1
         }},
        {"volume search up to 5 times", [](Model& m) {
             m.AutoCalcMode(1, 1) = kAutoCalcMinVolume;
             m.AutoVolumeMaxMultiple = 5;
         }},
        {"search limits of a mode not chosen", [](Model& m) {
             m.AutoOrificeLimit = 0;
             m.AutoVolumeMaxMultiple = 0;
         }},
        {"link times 0 and 120", [](Model& m) {
             // Both ends of the span pass, and 120 is also a whole multiple of the 1-minute step.
             // The two values belong to the ponds feeding (2, 1), so they are judged when that
             // pond is checked.
             m.PondLinkTime(1, 1) = 0.0f;
             m.PondLinkTime(1, 2) = 120.0f;
             m.PondLinkTime(2, 1) = -5.0f;  // the last stage passes nothing on
         }},
    };
    for (const Valid& row : rows) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        Model m;
        Network(m, folder);
        row.edit(m);
        // All three ponds are checked whichever one was edited: a project setting concerns every
        // pond, and a link time shows up only at the receiving pond.
        for (const auto& [st, p] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 1}}) {
            const std::optional<PondFault> fault = CheckPondData(m, st, p);
            EXPECT_FALSE(fault.has_value()) << st << "-" << p << " " << fault->field << "：" << fault->message;
        }
    }
}

// The neighbour in the refused pond's stage keeps its results; the final pond, which takes the
// refused pond's outflow, keeps none and is named in the same message.
TEST(PondCheckRiver, ARunRefusesABrokenSectionLeavesItsNeighbourAndNamesThePondBelow)
{
    TempFolder folder;
    Model m;
    Network(m, folder);
    ScriptedPrompt prompt;
    NullCalcView view;
    MainCalc(m, view, kCalcAll, prompt);
    // The first run must show nothing. The prompt is reused, so this also ensures that the single
    // message counted later comes from the second run.
    ASSERT_TRUE(prompt.events.empty()) << testing::PrintToString(prompt.texts(ScriptedPrompt::Kind::Message));
    // Without a positive result here, the zero expected after the refusal would prove nothing
    // about clearing.
    ASSERT_GT(m.CaseQoMax(1, 1, 1), 0.0);
    const double otherQo = m.CaseQoMax(1, 2, 1), otherPeak = m.PeakInflow(1, 2);

    m.ChannelSectionRoughness(1, 1, 1, 1) = 0.0f;
    MainCalc(m, view, kCalcAll, prompt);
    const std::vector<std::string> shown = prompt.texts(ScriptedPrompt::Kind::Message);
    // The size is asserted before shown[0] is read. One message is expected for both ponds, not
    // one for each.
    ASSERT_EQ(shown.size(), 1u);
    // The text runs in order: the refused pond, its field and reason, an empty line made by two
    // line breaks, then the pond below between the head and tail of the downstream notice.
    EXPECT_EQ(shown[0], PondName(m, 1, 1) + kPondRefusedHead + kPondFaultLineBreak + "河道断面の粗度係数" +
                            kPondFieldSeparator + RefusalNamingRange(kChannelRoughnessRange) + kCalcLineBreak +
                            kCalcLineBreak + kDownstreamNotCalculatedHead + kCalcLineBreak + PondName(m, 2, 1) +
                            kCalcLineBreak + kDownstreamNotCalculatedTail);
    EXPECT_EQ(m.CaseQoMax(2, 1, 1), 0.0);
    // The refused pond had a positive value after the first run, so 0 means that its old result
    // was cleared and not left looking current.
    EXPECT_EQ(m.CaseQoMax(1, 1, 1), 0.0);
    EXPECT_EQ(m.PeakInflow(1, 1), 0.0);
    // Exact equality is intended: nothing of pond (1, 2) changed between the runs, so its figures
    // must be identical to the last bit and not merely close.
    EXPECT_EQ(m.CaseQoMax(1, 2, 1), otherQo);
    EXPECT_EQ(m.PeakInflow(1, 2), otherPeak);
}

}  // namespace
}  // namespace kelvo
