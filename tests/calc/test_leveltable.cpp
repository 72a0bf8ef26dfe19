// Rules of the level-area-volume screen: volume rule, loading, read-back and checks of a grid,
// "次画面", row commands, automatic table, input mode, fields and clipboard stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc/leveltable.h"
#include "core/seams/prompt.h"
#include "core/vb/vbmath.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

constexpr double kTol = 1e-9;  // m, m2, m3: values on the 0.001 grid

class LevelTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::OneStageOfPonds(m);
        m.OutletSill(1, 1, 1) = 10.0;   // lowest facility
        m.OutletSill(1, 1, 11) = 15.0;  // spillway crest (HWL)
        m.HvInputMode(1, 1) = kHvLevelArea;
        m.SedimentRecalc(1, 1) = 2;
        m.SedimentRecalcAt(1, 1) = kSedimentAtEntered;
        m.HvRecalcPitch(1, 1) = 1.0f;
    }
    // Entered rows (level, area or volume by mode); volumes follow the rule in level-and-area mode.
    void Enter(const std::vector<std::pair<double, double>>& rows)
    {
        const bool area = m.HvInputMode(1, 1) == kHvLevelArea;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            m.HvEntH(1, 1, r) = rows[i].first;
            (area ? m.HvEntA : m.HvEntV)(1, 1, r) = rows[i].second;
        }
        for (int r = static_cast<int>(rows.size()) + 1; r <= kHvRowsMax; ++r) {
            m.HvEntH(1, 1, r) = 0;
            m.HvEntA(1, 1, r) = 0;
            m.HvEntV(1, 1, r) = 0;
        }
        m.HvEntRowCount(1, 1) = static_cast<int16_t>(rows.size());
        if (area) HvRecomputeVolumes(m, HvTable::Entered, static_cast<int>(rows.size()));
    }
    std::vector<HvRowTexts> Texts(const std::vector<HvRowTexts>& rows)
    {
        std::vector<HvRowTexts> all(kHvRowsMax);
        for (std::size_t i = 0; i < rows.size(); ++i) all[i] = rows[i];
        return all;
    }
    void MakeLateral(int16_t outlets)
    {
        m.ProductMode = kProductLateral;
        m.PondType(1, 1) = kPondTypeLateralStorage;
        m.LatOutletPresent(1, 1) = outlets;
    }
    Model m;
    ScriptedPrompt prompt;
};

// ---- volume rule and read-back

TEST_F(LevelTableTest, ReadBackComputesVolumesByTheRule)
{
    // Levels 10, 10, 11.2346 with areas 0, 500, 600 and the sill at 10: 0, 0 (equal levels add
    // nothing), then 1.235 (the difference rounded to the millimetre) x (600 + 500) / 2 = 679.25.
    const auto count = HvReadBack(m, HvTable::Entered, Texts({{"10.000", "0"}, {"10", "500"}, {"11.2346", " 600.000"}}));
    EXPECT_EQ(count, 3);
    EXPECT_NEAR(m.HvEntV(1, 1, 2), 0.0, kTol);
    EXPECT_NEAR(m.HvEntV(1, 1, 3), 679.25, kTol);
    EXPECT_EQ(HvCellText(m, HvTable::Entered, 3, 3), "       679.250");
    EXPECT_EQ(HvCellText(m, HvTable::Entered, 3, 1), "  11.235");
}

TEST_F(LevelTableTest, ReadBackEndsBeforeTheFirstZeroAfterRowOne)
{
    std::vector<HvRowTexts> rows;
    for (int r = 1; r <= 10; ++r) rows.push_back({std::to_string(10 + r), r == 5 ? "0" : "100"});
    rows.push_back({"abc", ""});  // a row beyond the table: its level is still read
    m.HvEntA(1, 1, 7) = 55;
    EXPECT_EQ(HvReadBack(m, HvTable::Entered, Texts(rows)), 4);
    EXPECT_EQ(m.HvEntRowCount(1, 1), 4);
    EXPECT_NEAR(m.HvEntH(1, 1, 9), 19, kTol);
    EXPECT_NEAR(m.HvEntA(1, 1, 7), 55, kTol);  // values after the end stay in the table
    // Letters read 0 and show as 0.000 on the level mask.
    ASSERT_TRUE(HvStoreCell(m, HvTable::Entered, 2, 1, "abc"));
    EXPECT_EQ(HvCellText(m, HvTable::Entered, 2, 1), "   0.000");
    EXPECT_FALSE(HvStoreCell(m, HvTable::Entered, 2, 3, "7"));  // computed column: nothing stored
}

TEST_F(LevelTableTest, CellNumberIsTheLeadingNumber)
{
    const std::vector<std::pair<const char*, double>> cases = {
        {"12abc", 12}, {"1 2", 12}, {" 1.5E2", 150}, {"1D1", 10}, {"abc", 0}, {"", 0},
        {"&H1F", 31}, {"&h1fz", 31}, {"&O17", 15}, {"&HFFFF", -1}, {"&H10000", 65536}, {"-2.5", -2.5}};
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(HvCellNumber(text), value) << text;
}

// ---- checks of a committed cell

TEST_F(LevelTableTest, CommittedTableChecks)
{
    Enter({{10, 0}, {12, 100}, {11, 200}});
    // Falling level: the entered grid beeps only when the committed row is not the last one.
    auto r = HvCheckCommittedTable(m, HvTable::Entered, 3);
    EXPECT_EQ(r.check, HvCellCheck::LevelsFalling);
    EXPECT_EQ(r.message, "水位の入力{H(i)>=H(i-1)}が間違っています");
    EXPECT_FALSE(r.beep);
    EXPECT_TRUE(HvCheckCommittedTable(m, HvTable::Entered, 2).beep);
    HvCopyEnteredToUsed(m);
    EXPECT_TRUE(HvCheckCommittedTable(m, HvTable::Used, 3).beep);
    // Equal levels pass; a first level off the sill gives the sill in shortest form.
    Enter({{10.5, 0}, {10.5, 100}});
    m.OutletSill(1, 1, 1) = 10.45;
    r = HvCheckCommittedTable(m, HvTable::Entered, 2);
    EXPECT_EQ(r.check, HvCellCheck::FirstLevel);
    EXPECT_TRUE(r.beep);
    EXPECT_EQ(r.message, "最初の水位は\r\n下段オリフィスの敷高(10.45m)と\r\n同じ値を入力のこと");
    MakeLateral(2);  // without outlets: no first-level check
    EXPECT_EQ(HvCheckCommittedTable(m, HvTable::Entered, 2).check, HvCellCheck::Passed);
    m.HvEntRowCount(1, 1) = 0;
    MakeLateral(1);
    EXPECT_EQ(HvCheckCommittedTable(m, HvTable::Entered, 1).check, HvCellCheck::Passed);
}

// ---- "次画面"

TEST_F(LevelTableTest, LastLevelSkippedOnlyRightAfterItsOwnMessage)
{
    Enter({{10, 0}, {14.9, 100}});
    auto r = HvNextChecks(m, false);
    EXPECT_EQ(r.check, HvNextCheck::LastLevel);
    EXPECT_EQ(r.message, "最後の水位は\r\n洪水吐き(HWL=15m)敷高か敷高より大きいこと");
    EXPECT_EQ(r.focus, HvFocus::GridLevel);
    EXPECT_EQ(m.InputErrorShown, 1);
    // Right after that message the press goes on.
    r = HvNextChecks(m, true);
    EXPECT_EQ(r.check, HvNextCheck::Passed);
    EXPECT_EQ(m.InputErrorShown, 0);
    // Another message set the flag (an outlet sheet, a field check): the last level is still tested.
    m.InputErrorShown = 1;
    EXPECT_EQ(HvNextChecks(m, false).check, HvNextCheck::LastLevel);
}

TEST_F(LevelTableTest, EmptyOrClearedTableFailsTheLastLevel)
{
    Enter({{10, 0}, {15, 100}});
    int16_t sel = 1;
    ASSERT_TRUE(HvInsertDelete(m, sel, false, true));
    ASSERT_TRUE(HvInsertDelete(m, sel, false, true));
    ASSERT_EQ(m.HvEntRowCount(1, 1), 0);
    m.InputErrorShown = 1;
    EXPECT_EQ(HvNextChecks(m, true).check, HvNextCheck::LastLevel);  // never passed over
    // "数値消去" keeps the count: level 0 is below the crest.
    Enter({{10, 0}, {15, 100}, {16, 200}});
    HvClearEntered(m);
    EXPECT_EQ(m.HvEntRowCount(1, 1), 3);
    EXPECT_EQ(HvNextChecks(m, false).check, HvNextCheck::LastLevel);
}

TEST_F(LevelTableTest, NextChecksInOrderWithTheirFocus)
{
    struct Case {
        const char* what;
        int16_t mode, recalc, at;
        double pit, s, bottom;
        float pitch;
        HvNextCheck check;
        HvFocus focus;
    };
    // Table 10/0, 15/100, 16/200 (volumes 0, 250, 400 in level-and-area input).
    const std::vector<Case> cases = {
        {"plain", kHvLevelArea, 2, 1, 0, 0, 10, 0.0f, HvNextCheck::Passed, HvFocus::None},
        {"pit", kHvLevelArea, 1, 1, -1, 100, 10, 1.0f, HvNextCheck::PitArea, HvFocus::PitArea},
        {"volume 0", kHvLevelArea, 1, 1, 0, 0, 10, 1.0f, HvNextCheck::SedimentVolume, HvFocus::SedimentVolume},
        {"volume above", kHvLevelArea, 1, 1, 0, 401, 10, 1.0f, HvNextCheck::SedimentVolume, HvFocus::SedimentVolume},
        {"volume = last", kHvLevelArea, 1, 1, 0, 400, 10, 1.0f, HvNextCheck::Passed, HvFocus::None},
        {"pitch", kHvLevelArea, 2, 2, 0, 0, 10, 0.0f, HvNextCheck::Pitch, HvFocus::Pitch},
        {"pitch, volume input", kHvLevelVolume, 2, 2, 0, 0, 10, 0.0f, HvNextCheck::Pitch, HvFocus::InputModeArea},
    };
    for (const auto& c : cases) {
        m.HvInputMode(1, 1) = c.mode;
        Enter({{10, 0}, {15, c.mode == kHvLevelArea ? 100 : 250}, {16, c.mode == kHvLevelArea ? 200 : 400}});
        m.SedimentRecalc(1, 1) = c.recalc;
        m.SedimentRecalcAt(1, 1) = c.at;
        m.PitArea(1, 1) = c.pit;
        m.SedimentVolume(1, 1) = c.s;
        m.SedimentLevel(1, 1) = c.bottom;
        m.HvRecalcPitch(1, 1) = c.pitch;
        m.InputErrorShown = 0;
        const auto r = HvNextChecks(m, false);
        EXPECT_EQ(r.check, c.check) << c.what;
        EXPECT_EQ(r.focus, c.focus) << c.what;
        EXPECT_EQ(m.InputErrorShown, c.check == HvNextCheck::Passed ? 0 : 1) << c.what;
    }
}

TEST_F(LevelTableTest, NextTrimsTheTableAndChecksTheFirstVolume)
{
    // Trailing rows with a level but no area are cut off; the used table is a plain copy.
    Enter({{10, 0}, {15, 100}, {16, 0}, {17, 0}});
    m.HvEntRowCount(1, 1) = 4;
    m.PitArea(1, 1) = 3;
    EXPECT_EQ(HvNextChecks(m, false).check, HvNextCheck::Passed);
    EXPECT_EQ(m.HvEntRowCount(1, 1), 2);
    EXPECT_EQ(m.HvEntH(1, 1, 3), 0);
    EXPECT_EQ(m.HvUsedRowCount(1, 1), 2);
    EXPECT_EQ(m.HvUsedH(1, 1, 2), 15);
    EXPECT_EQ(m.PitArea(1, 1), 0);  // "なし" clears the sediment inputs
    // Level-and-volume input with a first volume of 12.5: refused on every press.
    m.HvInputMode(1, 1) = kHvLevelVolume;
    Enter({{10, 12.5}, {15, 100}});
    for (bool shownBefore : {false, true}) {
        const auto r = HvNextChecks(m, shownBefore);
        EXPECT_EQ(r.check, HvNextCheck::FirstVolume);
        EXPECT_EQ(r.message, "水位･容量入力では､最初の容量は０を入力のこと");
        EXPECT_EQ(r.focus, HvFocus::GridSecond);
    }
}

TEST_F(LevelTableTest, NextRecalculatesTheSedimentTableFirst)
{
    Enter({{10, 100}, {11, 400}, {15, 900}});
    m.SedimentRecalc(1, 1) = 1;
    m.PitArea(1, 1) = 4;
    m.SedimentVolume(1, 1) = 100;
    m.SedimentLevel(1, 1) = 9.0;
    EXPECT_EQ(HvNextChecks(m, false).check, HvNextCheck::Passed);  // the recalculation sets the level
    EXPECT_NEAR(m.SedimentLevel(1, 1), 10.575, kTol);
    EXPECT_EQ(m.HvUsedRowCount(1, 1), 5);
    // A volume above the table leaves the plain copy, and the check reports it.
    m.SedimentVolume(1, 1) = 1e6;
    EXPECT_EQ(HvNextChecks(m, false).check, HvNextCheck::SedimentVolume);
    EXPECT_EQ(m.HvUsedRowCount(1, 1), 3);
}

TEST_F(LevelTableTest, BottomLevelCheck)
{
    // A first row below the sill: the recalculated level lies below it too.
    Enter({{9, 100}, {11, 400}, {15, 900}});
    m.SedimentRecalc(1, 1) = 1;
    m.PitArea(1, 1) = 0;
    m.SedimentVolume(1, 1) = 10;
    const auto r = HvNextChecks(m, false);
    EXPECT_EQ(r.check, HvNextCheck::BottomLevel);
    EXPECT_EQ(r.message, "底の敷高は\r\n水位底より大きい数値を入力のこと");
    EXPECT_EQ(r.focus, HvFocus::BottomLevel);
    EXPECT_LT(m.SedimentLevel(1, 1), 10.0);
    // A lateral pond without outlets compares with its first level.
    MakeLateral(2);
    EXPECT_EQ(HvNextChecks(m, false).check, HvNextCheck::Passed);
}

TEST_F(LevelTableTest, ForwardTargetsAndConduitDefaults)
{
    MakeLateral(1);
    m.JobKind = kJobPondChain;
    m.RiverConditions = kRiverConditionsOff;
    m.RiverHeadFormula = 2;
    m.OutletFacilityCount(1, 1) = 2;
    m.SectionCaseCount(1, 1) = 1;
    m.OutletShape(1, 1, 1, 1) = kOutletCircOrifice;
    m.OutletShape(1, 1, 2, 1) = kOutletPump;
    EXPECT_EQ(HvForwardTarget(m), HvForward::FileOut);
    EXPECT_EQ(m.OutletOrificeLen(1, 1, 1, 1), 5.0);
    EXPECT_EQ(m.OutletEntryLoss(1, 1, 1, 1), 0.5f);
    EXPECT_EQ(m.OutletRoughness(1, 1, 1, 1), 0.025f);
    EXPECT_EQ(m.OutletOrificeLen(1, 1, 2, 1), 0.0);  // a pump keeps its zeros
    EXPECT_EQ(m.OutletRoughness(1, 1, 2, 1), 0.0f);

    m.OutletOrificeLen(1, 1, 1, 1) = 0;
    m.RiverHeadFormula = 1;
    EXPECT_EQ(HvForwardTarget(m), HvForward::RiverOutlet);
    EXPECT_EQ(m.OutletOrificeLen(1, 1, 1, 1), 0.0);
    m.RiverConditions = kRiverConditionsOn;
    EXPECT_EQ(HvForwardTarget(m), HvForward::RiverConditions);
    m.RiverConditions = kRiverConditionsOff;
    m.JobKind = kJobNetwork;
    EXPECT_EQ(HvForwardTarget(m), HvForward::Return);
}

// ---- loading

TEST_F(LevelTableTest, LoadDefaults)
{
    // A new pond: level and area, one row at the sill, pitch 1, no sediment.
    Model fresh;
    fixture::OneStageOfPonds(fresh);
    fresh.OutletSill(1, 1, 1) = 10.0;
    fresh.DataVersion(1, 1) = 6.02f;
    HvLoadDefaults(fresh);
    EXPECT_EQ(fresh.HvInputMode(1, 1), kHvLevelArea);
    EXPECT_EQ(fresh.HvEntRowCount(1, 1), 1);
    EXPECT_EQ(fresh.HvEntH(1, 1, 1), 10.0);
    EXPECT_EQ(fresh.HvRecalcPitch(1, 1), 1.0f);
    EXPECT_EQ(fresh.SedimentRecalc(1, 1), 2);
    EXPECT_EQ(fresh.SedimentRecalcAt(1, 1), kSedimentAtEntered);
    EXPECT_EQ(fresh.SedimentLevel(1, 1), 10.0);
    EXPECT_EQ(fresh.HvGridFaRows, kHvRowsMax);

    // The first level follows the sill on every load; SedimentLevel by the data version.
    Enter({{9, 0}, {12, 100}});
    m.SedimentLevel(1, 1) = 10.5;
    m.DataVersion(1, 1) = 6.02f;
    HvLoadDefaults(m);
    EXPECT_EQ(m.HvEntH(1, 1, 1), 10.0);
    EXPECT_EQ(m.SedimentLevel(1, 1), 10.5);
    m.DataVersion(1, 1) = 2.2f;
    HvLoadDefaults(m);
    EXPECT_EQ(m.SedimentLevel(1, 1), 10.0);
    // A lateral pond without outlets keeps both.
    MakeLateral(2);
    m.HvEntH(1, 1, 1) = 9;
    m.SedimentLevel(1, 1) = 9.5;
    HvLoadDefaults(m);
    EXPECT_EQ(m.HvEntH(1, 1, 1), 9.0);
    EXPECT_EQ(m.SedimentLevel(1, 1), 9.5);
}

TEST_F(LevelTableTest, LoadTakesToolResults)
{
    m.ReturnContext = kReturnFromSedimentTool;
    m.SedimentMethod = 2;
    m.TaisaYearVolume(1) = 120;
    m.SedimentVolume(1, 1) = 0;
    auto shown = HvLoadDefaults(m);
    EXPECT_TRUE(shown.showSedimentLabel);
    EXPECT_EQ(m.SedimentVolume(1, 1), 120);
    EXPECT_EQ(m.ReturnContext, 0);
    // A volume already entered is kept; by construction area the cumulative volume of the years.
    m.ReturnContext = kReturnFromSedimentTool;
    m.SedimentMethod = 1;
    m.SedimentYears = 3;
    m.TaisaYearCumVolume(3) = 360;
    shown = HvLoadDefaults(m);
    EXPECT_EQ(shown.sedimentLabel, 360);
    EXPECT_EQ(m.SedimentVolume(1, 1), 120);
    // Back from the simplified method with no volume: nothing shown, print job reset.
    m.ReturnContext = kReturnFromRoughVolume;
    m.KanbenFromHfv = kReturnFromRoughVolume;
    m.RoughVolume = 0;
    shown = HvLoadDefaults(m);
    EXPECT_FALSE(shown.showRoughVolume);
    EXPECT_EQ(m.PrintJobKind, 1);
    EXPECT_EQ(m.PrintJobSubKind, 1);
    EXPECT_EQ(m.KanbenFromHfv, 0);
}

// ---- row commands and automatic table

TEST_F(LevelTableTest, InsertAndDeleteRows)
{
    Enter({{10, 0}, {11, 100}, {12, 200}, {13, 300}, {14, 400}});
    int16_t sel = 3;
    ASSERT_TRUE(HvInsertDelete(m, sel, true, false));
    EXPECT_EQ(m.HvEntRowCount(1, 1), 6);
    EXPECT_EQ(m.HvEntH(1, 1, 3), 0);
    EXPECT_EQ(m.HvEntA(1, 1, 3), 0);
    EXPECT_EQ(m.HvEntH(1, 1, 4), 12);
    EXPECT_EQ(m.HvEntH(1, 1, 6), 14);
    ASSERT_TRUE(HvInsertDelete(m, sel, false, true));
    EXPECT_EQ(m.HvEntRowCount(1, 1), 5);
    EXPECT_EQ(m.HvEntH(1, 1, 3), 12);
    EXPECT_NEAR(m.HvEntV(1, 1, 5), 50 + 150 + 250 + 350, kTol);  // volumes recomputed
    EXPECT_EQ(m.HvEntH(1, 1, 6), 0);
    // Below the table: nothing; row 0 counts as row 1.
    sel = 6;
    EXPECT_FALSE(HvInsertDelete(m, sel, true, false));
    sel = 0;
    ASSERT_TRUE(HvInsertDelete(m, sel, true, false));
    EXPECT_EQ(sel, 1);
    EXPECT_EQ(m.HvEntH(1, 1, 2), 10);
    // A full table refuses an insert.
    std::vector<std::pair<double, double>> full;
    for (int r = 0; r < kHvRowsMax; ++r) full.push_back({10.0 + r, 100.0});
    Enter(full);
    sel = 50;
    EXPECT_FALSE(HvInsertDelete(m, sel, true, false));
    EXPECT_EQ(m.HvEntRowCount(1, 1), kHvRowsMax);
    EXPECT_EQ(m.HvEntH(1, 1, 50), 59.0);
}

TEST_F(LevelTableTest, AutomaticTable)
{
    m.OutletSill(1, 1, 11) = 12.0;
    struct Case {
        double rough;
        double usedV3, enteredV3;
    };
    // Area Int(V / 2) = 2500; the used table keeps the built volumes, the entered grid recomputes.
    for (const auto& c : {Case{5000, 7500, 7500}, Case{5001, 7501, 7500}}) {
        Enter({{10, 0}});
        m.RoughVolume = c.rough;
        const auto r = HvAutoTable(m, prompt);
        ASSERT_TRUE(r.built);
        EXPECT_FALSE(r.showNote);
        EXPECT_EQ(m.HvEntRowCount(1, 1), 3);
        EXPECT_EQ(m.HvUsedRowCount(1, 1), 3);
        for (int row : {1, 2, 3}) EXPECT_EQ(m.HvEntA(1, 1, row), 2500);
        EXPECT_EQ(m.HvEntH(1, 1, 3), 13);
        EXPECT_NEAR(m.HvUsedV(1, 1, 2), 5000, kTol);
        EXPECT_NEAR(m.HvUsedV(1, 1, 3), c.usedV3, kTol);
        EXPECT_NEAR(m.HvEntV(1, 1, 3), c.enteredV3, kTol);
    }
    EXPECT_TRUE(prompt.events.empty());
    // Data entered: the question first; No keeps the table.
    Enter({{10, 0}, {11, 50}});
    prompt.answers = {false};
    EXPECT_FALSE(HvAutoTable(m, prompt).built);
    ASSERT_EQ(prompt.events.size(), 1u);
    EXPECT_EQ(prompt.events[0].text, "入力されているデータがあります\r\n自動作成を行いますか");
    EXPECT_EQ(m.HvEntRowCount(1, 1), 2);
    // Crest at the bottom: a message, no division, nothing changed.
    m.OutletSill(1, 1, 11) = 10.0;
    prompt.events.clear();
    EXPECT_FALSE(HvAutoTable(m, prompt).built);
    ASSERT_EQ(prompt.events.size(), 1u);
    EXPECT_EQ(prompt.events[0].kind, ScriptedPrompt::Kind::Message);
    EXPECT_EQ(m.HvEntRowCount(1, 1), 2);
    // A lateral pond without outlets builds from the river bed to the weir crest.
    MakeLateral(2);
    m.RiverBedLevel(1, 1) = 8.0f;
    m.WeirCrest(1, 1) = 10.0f;
    m.RoughVolume = 1000;
    prompt.answers = {true};
    const auto r = HvAutoTable(m, prompt);
    EXPECT_TRUE(r.built);
    EXPECT_TRUE(r.showNote);
    EXPECT_EQ(m.HvEntH(1, 1, 1), 8.0);
    EXPECT_EQ(m.HvEntA(1, 1, 1), 500);
}

// ---- input mode, fields, clipboard

TEST_F(LevelTableTest, InputModeSwitch)
{
    m.HvInputMode(1, 1) = kHvLevelVolume;
    Enter({{10, 0}, {11, 250}, {12, 900}});
    HvSetInputMode(m, kHvLevelArea);  // no areas: every volume becomes 0
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(m.HvEntV(1, 1, r), 0);
    Enter({{10, 100}, {11, 400}});
    HvSetInputMode(m, kHvLevelVolume);  // the computed volumes stay
    EXPECT_NEAR(m.HvEntV(1, 1, 2), 250, kTol);
    EXPECT_EQ(HvGridColumns(m), 2);
    EXPECT_EQ(HvCellText(m, HvTable::Entered, 2, 2), "       250.000");
}

TEST_F(LevelTableTest, FieldChecks)
{
    Enter({{10, 100}, {11, 400}});  // last volume 250
    struct Case {
        HvField field;
        double value;
        bool valid;
    };
    const std::vector<Case> cases = {
        {HvField::PitArea, 0, true},        {HvField::PitArea, 0.64, true},     {HvField::PitArea, -0.1, false},
        {HvField::SedimentVolume, 250, true}, {HvField::SedimentVolume, 250.5, false}, {HvField::SedimentVolume, 0, false},
        {HvField::BottomLevel, 10, true},   {HvField::BottomLevel, 9.99, false},
        {HvField::Pitch, 0.1, true},        {HvField::Pitch, 0, false},
    };
    for (const auto& c : cases) {
        HvStoreField(m, c.field, c.value);
        EXPECT_EQ(HvFieldValid(m, c.field), c.valid) << HvFieldRuleOf(c.field).control << " " << c.value;
    }
    // While a message of "次画面" is standing: the volume field recalculates even when refused and
    // shows nothing; the pit-area field always shows its message.
    m.InputErrorShown = 1;
    HvStoreField(m, HvField::SedimentVolume, 0);
    EXPECT_TRUE(HvFieldRecalcOnLeave(m, HvField::SedimentVolume));
    EXPECT_FALSE(HvFieldMessageOnLeave(m, HvField::SedimentVolume));
    EXPECT_TRUE(HvFieldMessageOnLeave(m, HvField::PitArea));
    EXPECT_FALSE(HvFieldMessageOnLeave(m, HvField::BottomLevel));
    MakeLateral(2);
    EXPECT_TRUE(HvFieldMessageOnLeave(m, HvField::BottomLevel));
    m.InputErrorShown = 0;
    EXPECT_FALSE(HvFieldRecalcOnLeave(m, HvField::SedimentVolume));
    EXPECT_EQ(HvFieldRuleOf(HvField::SedimentVolume).message, "堆砂量は\r\n0より大きく湛水容量より小さい数値を入力のこと");
}

TEST_F(LevelTableTest, CutAndPasteStores)
{
    Enter({{10, 0}, {11, 100}, {12, 200}, {13, 300}, {14, 400}});
    HvCutCells(m, HvTable::Entered, 1, 2, 3, 3);  // level and area of row 3
    EXPECT_EQ(m.HvEntRowCount(1, 1), 5);          // row 5 still has an area
    EXPECT_EQ(m.HvEntH(1, 1, 3), 0);
    EXPECT_EQ(m.HvEntA(1, 1, 3), 0);
    EXPECT_NEAR(m.HvEntV(1, 1, 3), 50 + Int(-11.0 * 1000 + 0.5) / 1000 * 50, kTol);  // recomputed
    // Ten lines at row 95: rows 95..100 are stored, the rest dropped.
    for (int l = 0; l < 10; ++l) HvPasteStore(m, HvTable::Entered, 95 + l, 1, std::to_string(20 + l));
    EXPECT_EQ(m.HvEntH(1, 1, 100), 25);
    EXPECT_FALSE(HvBlockStartValid(0, 1));
    EXPECT_FALSE(HvBlockStartValid(1, 0));
}

}  // namespace
}  // namespace kelvo
