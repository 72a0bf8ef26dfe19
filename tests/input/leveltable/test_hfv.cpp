// The level-area-volume screen's controller: the load (tool results, lateral ponds, the sediment
// recalculation run by its option), the routes of "次画面" and of the other buttons, the last-level
// check passed over only right after its own message, a spillway at the pond's floor refused at
// every press, the field checks, the commits of the grids
// (a 0 that shortens the table redraws fa) and the row commands.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "input/leveltable/hfv.h"
#include "app/chain/startchain.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

using Kind = ScriptedPrompt::Kind;

struct Screen {
    explicit Screen(bool lateral = false, int16_t outlets = 1) : c(m, prompt)
    {
        if (lateral) m.ProductMode = kProductLateral;
        fixture::OneStageOfPonds(m, 1);
        m.JobKind = kJobPondChain;
        m.GuidelineInfiltration = kGuidelineSimpleSheet;
        m.OutletSill(1, 1, 1) = 10.0;
        m.OutletSill(1, 1, 11) = 15.0;
        m.OutletFacilityCount(1, 1) = 1;
        m.SectionCaseCount(1, 1) = 1;
        m.DataVersion(1, 1) = 3.0f;
        if (lateral) {
            m.PondType(1, 1) = kPondTypeLateralStorage;
            m.LatOutletPresent(1, 1) = outlets;
            m.RiverBedLevel(1, 1) = 9.5f;
            m.WeirCrest(1, 1) = 14.0f;
        }
    }
    // Entered rows (level, area), the count set.
    void Rows(const std::vector<std::pair<double, double>>& rows)
    {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            m.HvEntH(1, 1, static_cast<int>(i) + 1) = rows[i].first;
            m.HvEntA(1, 1, static_cast<int>(i) + 1) = rows[i].second;
        }
        m.HvEntRowCount(1, 1) = static_cast<int16_t>(rows.size());
    }
    // A table from the sill to the crest.
    void GoodTable() { Rows({{10, 0}, {12, 400}, {15, 900}}); }
    std::vector<std::string> messages() const { return prompt.texts(Kind::Message); }
    int beeps() const { return static_cast<int>(prompt.texts(Kind::Beep).size()); }
    const ScreenState& s() const { return c.state(); }
    const FieldRow& row(const char* field) const
    {
        const FieldRow* r = FindField(rows, field);
        if (!r) throw std::logic_error(std::string("no field row ") + field);
        return *r;
    }
    std::string enter(const char* field, double typed)
    {
        const FieldRow& r = row(field);
        r.cell.set(typed);
        return r.entered();
    }
    void leave(const char* field, double typed)
    {
        const FieldRow& r = row(field);
        r.cell.set(typed);
        r.left();
    }

    Model m;
    ScriptedPrompt prompt;
    LevelTableInput c;
    FieldRows rows = c.fields();  // the fields as the form binds them
};

TEST(LevelTableLoad, FreshPondGetsItsDefaultsAndOneRow)
{
    Screen s;
    s.m.HvEntH(1, 1, 1) = 7.0;  // replaced by the sill on every load
    s.c.load();
    EXPECT_EQ(s.m.HvInputMode(1, 1), kHvLevelArea);
    EXPECT_EQ(s.m.HvEntRowCount(1, 1), 1);
    EXPECT_EQ(s.m.HvEntH(1, 1, 1), 10.0);
    EXPECT_EQ(s.m.SedimentRecalc(1, 1), 2);
    EXPECT_FLOAT_EQ(s.m.HvRecalcPitch(1, 1), 1.0f);
    EXPECT_TRUE(s.s().checked("Option1"));
    EXPECT_TRUE(s.s().checked("Option4"));
    EXPECT_TRUE(s.s().checked("Option5"));
    EXPECT_FALSE(s.s().shown("fb"));
    EXPECT_FALSE(s.s().shown("Text2"));
    EXPECT_FALSE(s.s().shown("Frame6"));  // "なし" hides every sketch
    EXPECT_FALSE(s.s().shown("Text8"));
    EXPECT_FALSE(s.s().shown("Command6"));
    EXPECT_FALSE(s.s().shown("Command2"));
    EXPECT_FALSE(s.s().shown("Label29"));
    EXPECT_EQ(s.s().text("Label1_1"), "水位・水面積・容量の入力");
    EXPECT_EQ(s.s().text("Label20"), "最下施設の敷高(m)=");
    EXPECT_EQ(s.s().text("Label22"), "  10.000");
    EXPECT_EQ(s.s().text("Label23"), "  15.000");
    EXPECT_EQ(s.s().text("Label7"), "４．池が一般的に空の状態と思われる底の敷高(m)");
    EXPECT_EQ(s.s().text("Text8"), " 1.000");
    EXPECT_EQ(s.c.texts(HvGrid::Entered).text(1, 1), "  10.000");
    EXPECT_EQ(s.c.texts(HvGrid::Entered).text(1, 3), "         0.000");
    EXPECT_EQ(s.c.takeGridRefresh(HvGrid::Entered), HvGridRefresh::Layout);
    EXPECT_EQ(s.c.takeCurrentCell(HvGrid::Entered), (std::pair{1, 1}));
    EXPECT_EQ(s.c.selectedRow(), 0);
    EXPECT_TRUE(s.prompt.events.empty());
}

TEST(LevelTableLoad, ToolResultsHandedBack)
{
    {  // the planned-sediment tool (yearly removal): a zero volume takes the first year's result
        Screen s;
        s.m.ReturnContext = kReturnFromSedimentTool;
        s.m.SedimentMethod = 2;
        s.m.TaisaYearVolume(1) = 1234.0;
        s.c.load();
        EXPECT_TRUE(s.s().shown("Label34"));
        EXPECT_NE(s.s().text("Label34").find("1,234"), std::string::npos);
        EXPECT_EQ(s.m.SedimentVolume(1, 1), 0);  // "なし" on load clears it again
        EXPECT_EQ(s.m.ReturnContext, 0);
    }
    {  // the simplified method: the rough volume and the automatic table offered
        Screen s;
        s.m.ReturnContext = kReturnFromRoughVolume;
        s.m.KanbenFromHfv = kReturnFromRoughVolume;
        s.m.RoughVolume = 5000;
        s.c.load();
        EXPECT_TRUE(s.s().shown("Label15"));
        EXPECT_NE(s.s().text("Label15").find("5,000"), std::string::npos);
        EXPECT_TRUE(s.s().shown("Command6"));
        EXPECT_EQ(s.m.PrintJobKind, 1);
        EXPECT_EQ(s.m.KanbenFromHfv, 0);
    }
    {  // a rough volume of 0 offers nothing
        Screen s;
        s.m.ReturnContext = kReturnFromRoughVolume;
        s.c.load();
        EXPECT_FALSE(s.s().shown("Label15"));
        EXPECT_FALSE(s.s().shown("Command6"));
    }
}

TEST(LevelTableLoad, LateralPondCaptions)
{
    Screen with(true, 1);
    with.m.HvEntH(1, 1, 1) = 9.5;
    with.c.load();
    EXPECT_EQ(with.s().text("Label1_1"), "遊水池の水位・水面積・容量の入力");
    EXPECT_EQ(with.s().text("Label20"), "河床の敷高(m)=");
    EXPECT_EQ(with.s().text("Label21"), "堰敷高(m)=");
    EXPECT_EQ(with.s().text("Label22"), "   9.500");
    EXPECT_EQ(with.s().text("Label23"), "  14.000");
    EXPECT_TRUE(with.s().shown("Label29"));
    EXPECT_TRUE(with.s().shown("Line7_1"));
    EXPECT_EQ(with.m.HvEntH(1, 1, 1), 10.0);  // lateral with outlets: the first level is the sill

    Screen without(true, 2);
    without.m.HvEntH(1, 1, 1) = 9.5;
    without.c.load();
    EXPECT_FALSE(without.s().shown("Label20"));
    EXPECT_FALSE(without.s().shown("Label22"));
    EXPECT_EQ(without.s().text("Label23"), "  14.000");
    EXPECT_FALSE(without.s().shown("Line7_1"));
    EXPECT_FALSE(without.s().shown("Label8_2"));
    EXPECT_EQ(without.m.HvEntH(1, 1, 1), 9.5);  // left as entered
}

TEST(LevelTableLoad, SedimentOptionRecalculatesOnLoad)
{
    // S = 100 over a pit of 4 m2: sediment level 10.575 with the area 248.062 found in single precision.
    Screen s;
    s.Rows({{10, 100}, {11, 400}, {12, 900}});
    s.m.SedimentRecalc(1, 1) = 1;
    s.m.PitArea(1, 1) = 4;
    s.m.SedimentVolume(1, 1) = 100;
    s.c.load();
    EXPECT_TRUE(s.s().checked("Option3"));
    EXPECT_TRUE(s.s().shown("fb"));
    EXPECT_TRUE(s.s().shown("Label19"));
    EXPECT_TRUE(s.s().shown("Frame6"));
    EXPECT_EQ(s.m.HvUsedRowCount(1, 1), 5);
    EXPECT_EQ(s.s().text("Text5"), "  10.575");
    const HvGridTexts& fb = s.c.texts(HvGrid::Used);
    EXPECT_EQ(fb.text(3, 2), "    248.062");
    EXPECT_EQ(fb.text(5, 3), "       790.013");
    EXPECT_EQ(s.c.takeGridRefresh(HvGrid::Used), HvGridRefresh::Layout);
}

// ---- "次画面"

TEST(LevelTableNext, RoutesOnceTheChecksPass)
{
    struct Case {
        const char* what;
        bool lateral;
        int16_t jobKind, riverConditions, riverHead;
        Route route;
    };
    const std::vector<Case> cases = {
        {"pond chain", false, kJobPondChain, 2, 0, Route::next(kSaveStepScreen)},
        {"river level considered", false, kJobPondChain, kRiverConditionsOn, 0, Route::next(kRiverConditionsScreen)},
        {"lateral, sluice-gate formula", true, kJobPondChain, 2, kRiverHeadSluiceGate, Route::next(kRiverOutletSheetScreen)},
        {"lateral, submerged orifice", true, kJobPondChain, 2, kRiverHeadSubmergedOrifice, Route::next(kSaveStepScreen)},
        {"another job", false, kJobPondData, 2, 0, Route::done()},
    };
    for (const Case& k : cases) {
        Screen s(k.lateral, 1);
        s.m.RiverConditions = k.riverConditions;
        s.m.RiverHeadFormula = k.riverHead;
        s.GoodTable();
        s.c.load();
        s.m.JobKind = k.jobKind;
        if (k.lateral) s.m.OutletSill(1, 1, 11) = 15.0;
        const auto route = s.c.next();
        ASSERT_TRUE(route) << k.what << ": " << (s.messages().empty() ? "" : s.messages().front());
        EXPECT_EQ(*route, k.route) << k.what;
        EXPECT_EQ(s.m.NavBackFlag, kNavForward) << k.what;
        EXPECT_EQ(s.m.SkipMainRefresh, k.lateral ? 1 : 0) << k.what;
    }
}

TEST(LevelTableNext, LateralPondGetsConduitDefaultsBeforeTheSaveStep)
{
    Screen s(true, 1);
    s.m.RiverHeadFormula = kRiverHeadSubmergedOrifice;
    s.m.OutletFacilityCount(1, 1) = 2;
    s.m.OutletShape(1, 1, 1, 1) = kOutletCircOrifice;
    s.m.OutletShape(1, 1, 2, 1) = kOutletPump;
    s.GoodTable();
    s.c.load();
    ASSERT_EQ(s.c.next(), Route::next(kSaveStepScreen));
    EXPECT_EQ(s.m.OutletOrificeLen(1, 1, 1, 1), 5.0);
    EXPECT_FLOAT_EQ(s.m.OutletEntryLoss(1, 1, 1, 1), 0.5f);
    EXPECT_FLOAT_EQ(s.m.OutletRoughness(1, 1, 1, 1), 0.025f);
    EXPECT_EQ(s.m.OutletOrificeLen(1, 1, 2, 1), 0.0);  // the pump keeps its zeros
}

TEST(LevelTableNext, LastLevelCheckPassedOverOnlyRightAfterItsOwnMessage)
{
    Screen s;
    s.Rows({{10, 0}, {14.9, 500}});
    s.c.load();
    EXPECT_EQ(s.c.next(), std::nullopt);
    ASSERT_EQ(s.messages().size(), 1u);
    EXPECT_EQ(s.messages()[0], "最後の水位は\r\n洪水吐き(HWL=15m)敷高か敷高より大きいこと");
    EXPECT_EQ(s.beeps(), 1);
    EXPECT_EQ(s.m.InputErrorShown, 1);
    EXPECT_EQ(s.c.takeFocus(), "fa");
    EXPECT_EQ(s.c.takeCurrentCell(HvGrid::Entered), (std::pair{1, 1}));
    // The press right after it goes on.
    EXPECT_EQ(s.c.next(), Route::next(kSaveStepScreen));
    EXPECT_EQ(s.m.InputErrorShown, 0);

    // A flag left by another message (an outlet sheet's) does not pass the check over.
    Screen t;
    t.Rows({{10, 0}, {14.9, 500}});
    t.c.load();
    t.m.InputErrorShown = 1;
    EXPECT_EQ(t.c.next(), std::nullopt);
    EXPECT_EQ(t.messages().size(), 1u);
}

// A spillway row left as the outlet sheet offers it (敷高 0.000 under a table from 10 m), or one at
// the first level, is named with what to change, the focus on "前画面" where it is changed, at
// every press (it is never passed over as a low last level is) and with the table kept; a crest a
// millimetre above the floor goes on, and a lateral pond's weir is not this spillway.
TEST(LevelTableNext, SpillwayAtThePondFloorIsRefusedAtEveryPress)
{
    struct Case {
        const char* what;
        bool lateral;
        double crest;
        const char* message;  // "" goes on
    };
    const std::vector<Case> cases = {
        {"left as it comes", false, 0.0,
         "洪水吐き(HWL=0m)の敷高が\r\n池の底(最初の水位=10m)より高くありません\r\n"
         "「放流施設（ｵﾘﾌｨｽ､浸透､ﾎﾟﾝﾌﾟ等）諸元の入力」画面で\r\n洪水吐きの敷高(HWL)を池の底より高くすること"},
        {"at the first level", false, 10.0,
         "洪水吐き(HWL=10m)の敷高が\r\n池の底(最初の水位=10m)より高くありません\r\n"
         "「放流施設（ｵﾘﾌｨｽ､浸透､ﾎﾟﾝﾌﾟ等）諸元の入力」画面で\r\n洪水吐きの敷高(HWL)を池の底より高くすること"},
        {"a millimetre above", false, 10.001, ""},
        {"lateral pond", true, 10.0, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Screen s(k.lateral, 1);
        s.GoodTable();
        s.c.load();
        s.m.OutletSill(1, 1, 11) = k.crest;
        if (*k.message == 0) {
            EXPECT_EQ(s.c.next(), Route::next(kSaveStepScreen)) << (s.messages().empty() ? "" : s.messages().front());
            continue;
        }
        for (int press = 1; press <= 2; ++press) {
            EXPECT_EQ(s.c.next(), std::nullopt) << press;
            EXPECT_EQ(s.messages(), std::vector<std::string>(static_cast<std::size_t>(press), k.message));
            EXPECT_EQ(s.beeps(), press);
            EXPECT_EQ(s.c.takeFocus(), "Command20");
        }
        EXPECT_EQ(s.m.InputErrorShown, 1);
        EXPECT_EQ(s.m.HvEntRowCount(1, 1), 3);
        EXPECT_EQ(s.m.HvEntA(1, 1, 3), 900.0);
    }
}

TEST(LevelTableNext, EmptyTableFailsTheLastLevelCheckEveryTime)
{
    Screen s;
    s.GoodTable();
    s.c.load();
    s.c.gridKeyTyped(HvGrid::Entered, 1);
    for (int i = 0; i < 3; ++i) s.c.deleteRow();
    ASSERT_EQ(s.m.HvEntRowCount(1, 1), 0);
    EXPECT_EQ(s.c.next(), std::nullopt);
    EXPECT_EQ(s.c.next(), std::nullopt);
    EXPECT_EQ(s.messages().size(), 2u);

    // A new pond's table as the screen opens it: one row at the sill and nothing else. It holds
    // no storage, so a second press does not pass it over as it would a low last level.
    for (const bool volumes : {false, true}) {
        Screen t;
        t.c.load();
        if (volumes) t.m.HvInputMode(1, 1) = kHvLevelVolume;
        ASSERT_EQ(t.m.HvEntRowCount(1, 1), 1);
        EXPECT_EQ(t.c.next(), std::nullopt) << volumes;
        EXPECT_EQ(t.c.next(), std::nullopt) << volumes;
        EXPECT_EQ(t.messages().size(), 2u) << volumes;
        EXPECT_EQ(t.m.HvUsedRowCount(1, 1), 0) << volumes;
    }
}

TEST(LevelTableNext, SedimentChecksMoveTheFocusToTheirField)
{
    struct Case {
        double pit, volume, bottom;
        const char* focus;
        const char* message;
    };
    const std::vector<Case> cases = {
        {-1, 100, 10, "Text2", "桝の内面積は\r\n0または0より大きい整数値を入力のこと"},
        {0, 0, 10, "Text3", "堆砂量は\r\n0より大きく湛水容量より小さい数値を入力のこと"},
        {0, 9999, 10, "Text3", "堆砂量は\r\n0より大きく湛水容量より小さい数値を入力のこと"},
    };
    for (const Case& k : cases) {
        Screen s;
        s.GoodTable();
        s.m.SedimentRecalc(1, 1) = 1;
        s.c.load();
        s.m.PitArea(1, 1) = k.pit;
        s.m.SedimentVolume(1, 1) = k.volume;
        s.m.SedimentLevel(1, 1) = k.bottom;
        EXPECT_EQ(s.c.next(), std::nullopt) << k.focus;
        ASSERT_FALSE(s.messages().empty());
        EXPECT_EQ(s.messages().back(), k.message);
        EXPECT_EQ(s.c.takeFocus(), k.focus);
        EXPECT_EQ(s.m.InputErrorShown, 1);
    }
}

TEST(LevelTableButtons, BackFirstMenuAndTools)
{
    Screen s;
    s.c.load();
    EXPECT_EQ(s.c.back(), Route::back(kOutletSheetScreen));
    s.m.GuidelineInfiltration = kGuidelineSheet;
    EXPECT_EQ(s.c.back(), Route::back(kOutletInfilSheetScreen));
    EXPECT_EQ(s.c.first(), Route::first(kZInputScreen));
    s.m.JobKind = kJobPondData;
    EXPECT_EQ(s.c.first(), Route::first(kFileDialogScreen));
    s.m.JobKind = kJobPondChain;
    s.m.ProductMode = kProductLateral;
    EXPECT_EQ(s.c.first(), Route::first(kFileDialogScreen));
    EXPECT_EQ(s.c.menu(), Route::menu());

    EXPECT_EQ(s.c.roughVolumeTool(), Route::to(kFileDialogScreen));
    EXPECT_EQ(s.m.ReturnContext, kReturnFromRoughVolume);
    EXPECT_EQ(s.m.PrintJobKind, 2);
    EXPECT_EQ(s.m.PrintJobSubKind, 0);
    EXPECT_EQ(s.c.sedimentTool(), Route::to(kTaisaKindScreen));
    EXPECT_EQ(s.m.ReturnContext, kReturnFromSedimentTool);
}

// ---- fields

TEST(LevelTableFields, EnterChecksAndFocus)
{
    struct Case {
        const char* field;
        double value;
        const char* to;  // "" refused
        bool beep;
    };
    const std::vector<Case> cases = {
        {"Text2", -1, "", false},  {"Text2", 0.64, "Text3", false}, {"Text3", 0, "", true},
        {"Text3", 560, "fb", false},  // equal to the last entered volume
        {"Text3", 560.5, "", true},   {"Text5", 9.999, "", true},   {"Text5", 10, "Command21", false},
        {"Text8", 0, "", false},      {"Text8", 0.5, "Text5", false},
    };
    for (const Case& k : cases) {
        Screen s;
        s.Rows({{10, 0}, {12, 400}, {13, 720}});  // volumes 0, 400, 960 - 400 = 560
        s.m.HvEntRowCount(1, 1) = 2;
        s.c.load();
        ASSERT_NEAR(s.m.HvEntV(1, 1, 2), 400, 1e-9);
        s.m.HvEntV(1, 1, 2) = 560;
        EXPECT_EQ(s.enter(k.field, k.value), k.to) << k.field << " " << k.value;
        const bool refused = std::string(k.to).empty();
        EXPECT_EQ(s.messages().size(), refused ? 1u : 0u) << k.field << " " << k.value;
        EXPECT_EQ(s.beeps(), k.beep ? 1 : 0) << k.field << " " << k.value;
    }
}

TEST(LevelTableFields, LeavingWhileAMessageOfNextStands)
{
    Screen s;
    s.Rows({{10, 100}, {11, 400}, {12, 900}});
    s.m.SedimentRecalc(1, 1) = 1;
    s.m.PitArea(1, 1) = 4;
    s.c.load();
    s.m.InputErrorShown = 1;
    s.leave("Text5", 5);    // silent
    s.leave("Text8", 0);    // silent
    s.leave("Text3", 100);  // valid: recalculated
    EXPECT_EQ(s.s().text("Text5"), "  10.575");
    s.leave("Text3", 9999);  // refused, silent, recalculated anyway (no interval: the plain copy)
    EXPECT_TRUE(s.messages().empty());
    s.leave("Text2", -1);  // the pit-area message ignores the flag
    EXPECT_EQ(s.messages().size(), 1u);
    s.m.InputErrorShown = 0;
    s.leave("Text5", 5);
    EXPECT_EQ(s.messages().size(), 2u);
    EXPECT_EQ(s.s().text("Text5"), "   5.000");
}

TEST(LevelTableOptions, VolumeInputHidesThePitchItem)
{
    Screen s;
    s.Rows({{10, 0}, {12, 400}});
    s.m.SedimentRecalcAt(1, 1) = kSedimentAtPitch;
    s.c.load();
    EXPECT_TRUE(s.s().shown("Text8"));
    s.c.chooseInputMode(kHvLevelVolume);
    EXPECT_FALSE(s.s().shown("Text8"));
    EXPECT_FALSE(s.s().shown("Option5"));
    EXPECT_EQ(s.s().text("Label7"), "３．池が一般的に空の状態と思われる底の敷高(m)");
    EXPECT_EQ(s.c.layout(HvGrid::Entered).cols(), 3);
    EXPECT_EQ(s.c.texts(HvGrid::Entered).text(2, 2), "       400.000");
    s.c.optionMouseUp(4);
    EXPECT_EQ(s.c.takeFocus(), "Text5");
    // Back to levels and areas: volumes come from the areas, none typed survive.
    s.m.HvEntA(1, 1, 2) = 0;
    s.c.chooseInputMode(kHvLevelArea);
    EXPECT_EQ(s.m.HvEntV(1, 1, 2), 0);
}

// ---- grids

TEST(LevelTableGrid, ZeroAreaInAMiddleRowRedrawsTheShortenedTable)
{
    Screen s;
    std::vector<std::pair<double, double>> rows;
    for (int r = 1; r <= 10; ++r) rows.push_back({9.0 + r, 100.0 * r});
    s.Rows(rows);
    s.c.load();
    s.c.takeGridRefresh(HvGrid::Entered);
    s.c.gridCommit(HvGrid::Entered, 5, 2, "0", true);
    EXPECT_EQ(s.m.HvEntRowCount(1, 1), 4);
    EXPECT_EQ(s.c.selectedRow(), 5);
    const HvGridTexts& fa = s.c.texts(HvGrid::Entered);
    for (int r = 5; r <= 10; ++r) EXPECT_EQ(fa.text(r, 1), "") << r;
    EXPECT_EQ(fa.text(4, 1), "  13.000");
    EXPECT_EQ(s.c.takeGridRefresh(HvGrid::Entered), HvGridRefresh::Texts);
    EXPECT_EQ(s.c.takeCurrentCell(HvGrid::Entered), (std::pair{6, 1}));
    // The checks passed: the used table is the entered one.
    EXPECT_EQ(s.m.HvUsedRowCount(1, 1), 4);

    // A level typed into the row after a one-row table stays as typed (the table does not shrink).
    Screen t;
    t.c.load();
    t.c.gridCommit(HvGrid::Entered, 2, 1, "11", true);
    EXPECT_EQ(t.c.texts(HvGrid::Entered).text(2, 1), "  11.000");
    EXPECT_EQ(t.c.takeCurrentCell(HvGrid::Entered), (std::pair{2, 2}));
}

TEST(LevelTableGrid, CommitChecks)
{
    {  // a falling level in a middle row: beep and message; the used table keeps its content
        Screen s;
        s.GoodTable();
        s.c.load();
        const int16_t used = s.m.HvUsedRowCount(1, 1);
        s.c.gridCommit(HvGrid::Entered, 2, 1, "16", false);
        EXPECT_EQ(s.messages(), std::vector<std::string>{"水位の入力{H(i)>=H(i-1)}が間違っています"});
        EXPECT_EQ(s.beeps(), 1);
        EXPECT_EQ(s.m.HvUsedRowCount(1, 1), used);
    }
    {  // a first level off the sill
        Screen s;
        s.GoodTable();
        s.m.OutletSill(1, 1, 1) = 10.45;
        s.c.load();
        s.c.gridCommit(HvGrid::Entered, 1, 1, "10.5", false);
        ASSERT_EQ(s.messages().size(), 1u);
        EXPECT_EQ(s.messages()[0], "最初の水位は\r\n下段オリフィスの敷高(10.45m)と\r\n同じ値を入力のこと");
    }
    {  // fb: a commit that shortens the used table zeroes its rows after the new end, fa untouched
        Screen s;
        s.GoodTable();
        s.m.SedimentRecalc(1, 1) = 1;
        s.c.load();
        HvCopyEnteredToUsed(s.m);
        s.c.cellsChanged(HvGrid::Used);
        s.c.gridCommit(HvGrid::Used, 2, 2, "0", false);
        EXPECT_EQ(s.m.HvUsedRowCount(1, 1), 1);
        EXPECT_EQ(s.m.HvUsedH(1, 1, 3), 0);
        EXPECT_EQ(s.m.HvEntH(1, 1, 3), 15);
        EXPECT_EQ(s.c.selectedRow(), 0);  // fb never moves HvSelRow
        EXPECT_TRUE(s.messages().empty());
    }
}

TEST(LevelTableRows, InsertDeleteClearAndAutomaticTable)
{
    Screen s;
    s.Rows({{10, 100}, {11, 200}, {12, 300}, {13, 400}, {14, 500}});
    s.c.load();
    s.c.gridKeyTyped(HvGrid::Entered, 3);
    s.c.insertRow();
    EXPECT_EQ(s.m.HvEntRowCount(1, 1), 6);
    EXPECT_EQ(s.c.texts(HvGrid::Entered).text(3, 1), "   0.000");
    EXPECT_EQ(s.c.texts(HvGrid::Entered).text(4, 1), "  12.000");
    EXPECT_EQ(s.c.takeFocus(), "fa");
    s.c.deleteRow();
    EXPECT_EQ(s.m.HvEntRowCount(1, 1), 5);
    EXPECT_EQ(s.c.texts(HvGrid::Entered).text(3, 1), "  12.000");
    s.c.gridKeyTyped(HvGrid::Entered, 8);  // below the table: nothing changes
    s.c.insertRow();
    EXPECT_EQ(s.m.HvEntRowCount(1, 1), 5);

    // The automatic table asks before it replaces entered data; No keeps it.
    s.m.RoughVolume = 5000;
    s.m.OutletSill(1, 1, 11) = 12.0;
    s.c.autoTable();
    EXPECT_EQ(s.prompt.texts(Kind::Question).size(), 1u);
    EXPECT_EQ(s.m.HvEntRowCount(1, 1), 5);
    s.prompt.answers = {true};
    s.c.autoTable();
    EXPECT_EQ(s.m.HvEntRowCount(1, 1), 3);
    const HvGridTexts& fa = s.c.texts(HvGrid::Entered);
    EXPECT_EQ(fa.text(2, 2), "   2500.000");
    EXPECT_EQ(fa.text(3, 3), "      7500.000");
    EXPECT_EQ(fa.text(4, 1), "");
    EXPECT_FALSE(s.s().shown("Label16"));

    s.c.clearTable();
    EXPECT_EQ(s.m.HvEntRowCount(1, 1), 3);
    EXPECT_EQ(s.m.HvEntH(1, 1, 2), 0);
    EXPECT_EQ(fa.text(1, 1), "");
    EXPECT_EQ(s.c.takeCurrentCell(HvGrid::Entered), (std::pair{1, 1}));
}

TEST(LevelTableGrid, EditMenuHooksKeepTextsAndModelInStep)
{
    Screen s;
    s.Rows({{10, 100}, {11, 200}, {12, 300}, {13, 400}, {14, 500}});
    s.c.load();
    s.c.takeGridRefresh(HvGrid::Entered);
    const GridEditHooks hooks = LevelTableEditHooks(s.c, HvGrid::Entered);
    hooks.clear(3, 1);
    hooks.clear(3, 2);
    hooks.redraw();
    EXPECT_EQ(s.m.HvEntRowCount(1, 1), 5);
    EXPECT_EQ(s.c.texts(HvGrid::Entered).text(3, 1), "   0.000");
    hooks.store(6, 1, "15");
    hooks.store(6, 2, " 650 ");
    hooks.redraw();
    EXPECT_EQ(s.m.HvEntRowCount(1, 1), 6);
    EXPECT_EQ(s.c.texts(HvGrid::Entered).text(6, 2), "    650.000");
    EXPECT_EQ(s.c.takeGridRefresh(HvGrid::Entered), HvGridRefresh::Texts);
}

}  // namespace
}  // namespace kelvo::gui
