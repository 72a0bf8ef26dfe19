// The two-tank pond's level tables: the opening's defaults, the volume rule on both tables, the
// recount, the cell texts, and the step forward's checks of the last levels (at the millimetre the
// cells show) and of the pitch, with their messages and where the focus goes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "core/calc/leveltable.h"
#include "input/twotank/toshigatahfv.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

using Kind = ScriptedPrompt::Kind;
using T = TwoTankTable;

struct Row {
    double h, a;
};

struct Screen {
    Screen()
    {
        fixture::EnteredPond(m, kGuidelineSheet, kPondTypeRegulatingStorage);
        m.PondKind(1, 1) = kPondKindTwoTank;
        m.TankCaseCount(1, 1) = 1;
        m.TankOutletSill(1, 1, 1, 1) = 10;
        m.TankOutletSill(1, 1, 11, 1) = 11.5;
        m.OutletSill(1, 1, 1) = 9;
        m.OutletSill(1, 1, 11) = 10.5;
    }
    // Rows of a table in level-and-area form, the count set.
    void fill(T t, const std::vector<Row>& rows)
    {
        for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
            if (t == T::Tank) {
                m.TankHvH(1, 1, r, 1) = rows[r - 1].h;
                m.TankHvA(1, 1, r, 1) = rows[r - 1].a;
            } else {
                m.HvUsedH(1, 1, r) = rows[r - 1].h;
                m.HvUsedA(1, 1, r) = rows[r - 1].a;
            }
        }
        if (t == T::Tank)
            m.TankHvCount(1, 1, 1) = static_cast<int16_t>(rows.size());
        else
            m.HvUsedRowCount(1, 1) = static_cast<int16_t>(rows.size());
    }
    std::vector<std::string> messages() const { return prompt.texts(Kind::Message); }

    Model m;
    ScriptedPrompt prompt;
    TwoTankLevels c{m, prompt};
};

TEST(TwoTankLevels, ANewPondOpensWithOneRowAtTheSillInEachTable)
{
    Screen s;
    s.m.TankHvH(1, 1, 1, 1) = 7;  // a stored first level other than the sill is replaced
    s.c.load();
    EXPECT_EQ(s.m.HvInputMode(1, 1), kHvLevelArea);
    EXPECT_EQ(s.m.SedimentRecalcAt(1, 1), 1);
    EXPECT_EQ(s.m.HvRecalcPitch(1, 1), 1.0f);
    EXPECT_EQ(s.c.rows(T::Tank), 1);
    EXPECT_EQ(s.c.rows(T::Pond), 1);
    EXPECT_EQ(s.c.cellText(T::Tank, 1, 1), "  10.000");
    EXPECT_EQ(s.c.cellText(T::Tank, 1, 2), "      0.000");
    EXPECT_EQ(s.c.cellText(T::Tank, 1, 3), "         0.000");
    EXPECT_EQ(s.c.cellText(T::Pond, 1, 1), "   9.000");
    EXPECT_EQ(s.c.cellText(T::Pond, 2, 1), "");
}

// A pond entered anew keeps the count of its former table while the rows are empty: the opening drops
// the empty rows at the end, so the first level typed is not checked against an empty row after it.
TEST(TwoTankLevels, EmptyRowsLeftAtTheEndOfATableAreDropped)
{
    Screen s;
    s.fill(T::Pond, {{9, 100}, {10, 100}});
    s.m.HvUsedRowCount(1, 1) = 4;  // rows 3 and 4 empty
    s.m.TankHvCount(1, 1, 1) = 3;  // rows 2 and 3 empty
    s.c.load();
    EXPECT_EQ(s.c.rows(T::Pond), 2);
    EXPECT_EQ(s.c.rows(T::Tank), 1);
    s.c.storeCell(T::Pond, 2, 1, "10.5");
    s.c.checkLevels(T::Pond, 2);
    EXPECT_EQ(s.messages(), std::vector<std::string>{});
}

// The volume rule on either table, against its own lowest sill (tank 10.000, pond 9.000).
TEST(TwoTankLevels, VolumesByTheRuleOnBothTables)
{
    struct Case {
        T table;
        std::vector<Row> rows;
        std::vector<double> volumes;
    };
    const Case cases[] = {
        {T::Tank, {{10.0, 0}, {10.5, 100}, {11.0, 200}}, {0, 25, 100}},     // 0.5 × 100 / 2; + 0.5 × 300 / 2
        {T::Tank, {{10.0, 0}, {10.0, 50}, {11.0, 50}}, {0, 0, 50}},         // a repeated level adds nothing
        {T::Tank, {{10.0, 100}, {10.0004, 100}}, {0, 0}},                    // a step under half a millimetre
        {T::Pond, {{9.0, 0}, {9.5, 100}, {10.0, 200}}, {0, 25, 100}},
    };
    for (const Case& k : cases) {
        Screen s;
        s.fill(k.table, k.rows);
        s.c.recomputeVolumes(k.table);
        for (int r = 1; r <= static_cast<int>(k.volumes.size()); ++r)
            EXPECT_NEAR(s.c.volume(k.table, r), k.volumes[r - 1], 1e-9) << r;
    }
}

// The recount ends a table at its first row after row 1 whose area (or, in level-and-volume
// input, volume) is 0, as the single pond's level table ends; a table without one keeps its count,
// and rows beyond the count never lengthen it.
TEST(TwoTankLevels, TheRecountEndsTheTableAtItsFirstBlankArea)
{
    struct Case {
        const char* what;
        T table;
        int16_t kind;
        std::vector<Row> rows;  // areas, or volumes with kind 2
        int count;
    };
    const Case cases[] = {
        {"a blank last area", T::Tank, kHvLevelArea, {{10, 0}, {10.5, 100}, {11, 0}}, 2},
        {"a blank area in the middle", T::Tank, kHvLevelArea, {{10, 0}, {10.5, 100}, {11, 0}, {11.5, 200}}, 2},
        {"the pond's table too", T::Pond, kHvLevelArea, {{9, 0}, {9.5, 50}, {10, 0}, {10.5, 80}}, 2},
        {"a blank first area does not end it", T::Pond, kHvLevelArea, {{9, 0}, {9.5, 50}, {10, 60}}, 3},
        {"no area after the first", T::Pond, kHvLevelArea, {{9, 0}, {9.5, 0}}, 1},
        {"volumes in level-and-volume input", T::Pond, kHvLevelVolume, {{9, 0}, {9.5, 10}, {10, 0}, {10.5, 30}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen s;
        s.m.HvInputMode(1, 1) = c.kind;
        s.fill(c.table, c.rows);
        if (c.kind == kHvLevelVolume) {
            for (int r = 1; r <= static_cast<int>(c.rows.size()); ++r) {
                s.m.HvUsedV(1, 1, r) = c.rows[r - 1].a;
                s.m.HvUsedA(1, 1, r) = 0;
            }
        }
        s.c.recount(c.table);
        EXPECT_EQ(s.c.rows(c.table), c.count);
    }
    // a value beyond the count is not part of the table
    Screen s;
    s.fill(T::Pond, {{9, 0}, {9.5, 50}});
    s.m.HvUsedA(1, 1, 5) = 3;
    s.c.recount(T::Pond);
    EXPECT_EQ(s.c.rows(T::Pond), 2);
    EXPECT_EQ(s.c.cellText(T::Pond, 5, 2), "");
}

// "次画面": the tank's last level equal to its crest at the millimetre, the pond's at least its
// HWL, the pitch above 0 when the table is recalculated at a pitch.
TEST(TwoTankLevels, NextChecksTheLastLevelsAndThePitch)
{
    struct Case {
        const char* what;
        double tankLast, pondLast;
        int16_t recalc;
        float pitch;
        std::string message;  // "" passes
        std::string focus;
    };
    const std::string tankMessage = "流入槽No1の最後の水位は\r\nHHWL=11.500(m)に設定すること";
    const std::string pondMessage = "調節池の最後の水位は\r\n10.500(m)以上に設定すること";
    const std::string pitchMessage = "計算水位ﾋﾟｯﾁは\r\n0より大きい数値を入力のこと";
    const Case cases[] = {
        {"both at their levels", 11.5, 10.5, 1, 1, "", ""},
        {"tank below the crest", 11.4, 10.5, 1, 1, tankMessage, "fa"},
        {"tank above the crest", 11.6, 10.5, 1, 1, tankMessage, "fa"},
        {"tank within the shown millimetre", 11.5002, 10.5, 1, 1, "", ""},
        {"pond above its HWL", 11.5, 11.0, 1, 1, "", ""},
        {"pond a millimetre below", 11.5, 10.499, 1, 1, pondMessage, "fb"},
        {"pitch 0 at a pitch", 11.5, 10.5, 2, 0, pitchMessage, "Text8"},
        {"pitch 0 at the levels", 11.5, 10.5, 1, 0, "", ""},
    };
    for (const Case& k : cases) {
        Screen s;
        s.fill(T::Tank, {{10, 0}, {k.tankLast, 100}});
        s.fill(T::Pond, {{9, 0}, {k.pondLast, 100}});
        s.m.SedimentRecalcAt(1, 1) = k.recalc;
        s.m.HvRecalcPitch(1, 1) = k.pitch;
        s.m.NavBackFlag = kNavBackward;
        const std::optional<Route> route = s.c.next();
        if (k.message.empty()) {
            ASSERT_TRUE(route) << k.what;
            EXPECT_EQ(*route, Route::next(kSaveStepScreen)) << k.what;
            EXPECT_EQ(s.m.NavBackFlag, kNavForward) << k.what;
        } else {
            EXPECT_FALSE(route) << k.what;
            EXPECT_EQ(s.messages(), std::vector<std::string>{k.message}) << k.what;
            EXPECT_EQ(s.c.takeFocus(), k.focus) << k.what;
            EXPECT_EQ(s.m.NavBackFlag, kNavBackward) << k.what;
        }
    }
}

TEST(TwoTankLevels, NextDropsATrailingRowWithoutAreaAndZeroesTheRowsAfterTheCount)
{
    Screen s;
    s.fill(T::Tank, {{10, 0}, {11.5, 100}, {12, 0}});
    s.fill(T::Pond, {{9, 0}, {10.5, 100}});
    s.m.TankHvH(1, 1, 7, 3) = 4;  // another case's stale row
    ASSERT_TRUE(s.c.next());
    EXPECT_EQ(s.c.rows(T::Tank), 2);
    EXPECT_EQ(s.m.TankHvH(1, 1, 3, 1), 0);
    EXPECT_EQ(s.m.TankHvH(1, 1, 7, 3), 0);
}

TEST(TwoTankLevels, TheWayBackStoresNothing)
{
    Screen s;
    s.fill(T::Tank, {{10, 0}, {11, 100}, {12, 0}});
    EXPECT_EQ(s.c.back(), Route::back(kTankRegulatingSheetScreen));
    EXPECT_EQ(s.m.NavBackFlag, kNavBackward);
    EXPECT_EQ(s.c.rows(T::Tank), 3);
    EXPECT_EQ(s.c.first(), Route::first(kZInputScreen));
}

// A committed level: a falling level is told (on the tank's last row without a beep), else a first
// level other than the lowest sill, named as a plain number.
TEST(TwoTankLevels, CommittedLevelsAreCheckedAndKept)
{
    struct Case {
        T table;
        std::vector<Row> rows;
        int row;
        std::vector<std::string> messages;
        size_t beeps;
    };
    const std::string falling = "水位の入力{H(i)>=H(i-1)}が間違っています";
    const Case cases[] = {
        {T::Tank, {{10, 1}, {10.5, 1}, {10.5, 1}, {11, 1}}, 3, {}, 0},
        {T::Tank, {{10, 1}, {11, 1}, {10.8, 1}}, 1, {falling}, 1},
        {T::Tank, {{10, 1}, {11, 1}, {10.8, 1}}, 3, {falling}, 0},
        {T::Pond, {{9, 1}, {11, 1}, {10.8, 1}}, 3, {falling}, 1},
        {T::Tank, {{9.5, 1}, {11, 1}}, 1, {"最初の水位は\r\n下段オリフィスの敷高(10m)と\r\n同じ値を入力のこと"}, 1},
        {T::Tank, {{9.5, 1}, {9, 1}}, 1, {falling}, 1},  // the first level is not told while one falls
    };
    for (const Case& k : cases) {
        Screen s;
        s.fill(k.table, k.rows);
        s.c.checkLevels(k.table, k.row);
        EXPECT_EQ(s.messages(), k.messages) << k.row;
        EXPECT_EQ(s.prompt.texts(Kind::Beep).size(), k.beeps) << k.row;
        EXPECT_DOUBLE_EQ(s.c.level(k.table, 1), k.rows[0].h);
    }
}

TEST(TwoTankLevels, RowCommandsInsertDeleteAndClearAtTheRememberedRow)
{
    Screen s;
    std::vector<Row> ten;
    for (int r = 1; r <= 10; ++r) ten.push_back({9.0 + r, 10.0 * r});
    s.fill(T::Tank, ten);
    s.c.touchRow(3);
    s.c.insertRow(T::Tank);
    EXPECT_EQ(s.c.rows(T::Tank), 11);
    EXPECT_EQ(s.c.level(T::Tank, 3), 0);
    EXPECT_EQ(s.c.level(T::Tank, 4), 12);
    EXPECT_EQ(s.c.level(T::Tank, 11), 19);
    EXPECT_EQ(s.c.takeFocus(), "fa");
    s.c.deleteRow(T::Tank);
    EXPECT_EQ(s.c.rows(T::Tank), 10);
    EXPECT_EQ(s.c.level(T::Tank, 3), 12);
    EXPECT_EQ(s.c.level(T::Tank, 11), 0);
    // a row remembered from the other table beyond this one's count changes nothing
    s.fill(T::Pond, {{9, 0}, {10, 5}});
    s.c.touchRow(7);
    s.c.deleteRow(T::Pond);
    EXPECT_EQ(s.c.rows(T::Pond), 2);
    s.c.touchRow(2);
    s.c.deleteRow(T::Pond);
    s.c.touchRow(1);
    s.c.deleteRow(T::Pond);
    EXPECT_EQ(s.c.rows(T::Pond), 0);
    s.c.deleteRow(T::Pond);  // no row left: refused with a message
    EXPECT_EQ(s.messages(), std::vector<std::string>{"削除する行がありません"});
    EXPECT_EQ(s.c.rows(T::Pond), 0);
}

TEST(TwoTankLevels, AFullTableRefusesAnInsertAndClearingAsksFirst)
{
    Screen s;
    std::vector<Row> full(100, Row{10, 1});
    s.fill(T::Tank, full);
    s.c.touchRow(50);
    s.c.insertRow(T::Tank);
    EXPECT_EQ(s.c.rows(T::Tank), 100);
    EXPECT_EQ(s.messages(), std::vector<std::string>{"水位は100行までです。\r\nこれ以上行を追加できません"});
    s.m.TankHvH(1, 1, 5, 2) = 4;  // another case stays
    s.prompt.answers.push_back(false);
    s.c.clearValues(T::Tank);
    EXPECT_EQ(s.c.level(T::Tank, 1), 10);
    s.prompt.answers.push_back(true);
    s.c.clearValues(T::Tank);
    EXPECT_EQ(s.c.level(T::Tank, 1), 0);
    EXPECT_EQ(s.c.area(T::Tank, 100), 0);
    EXPECT_EQ(s.c.rows(T::Tank), 100);
    EXPECT_EQ(s.m.TankHvH(1, 1, 5, 2), 4);
    EXPECT_EQ(s.prompt.texts(Kind::Question), (std::vector<std::string>{kClearQuestion, kClearQuestion}));
}

// A committed cell stores that cell only and never clears a row of the model: a row typed below
// the table extends it, an area emptied after the first row ends the table before that row at once
// (the grid shows the shorter table, as the single pond's does), and an area typed back into it
// brings back that row alone. "次画面" ends the table at its first blank area and clears the rows
// after it.
TEST(TwoTankLevels, CommitsStoreCellsAndOnlyNextClearsRows)
{
    struct Commit {
        int row, col;
        const char* text;
    };
    struct Case {
        const char* what;
        std::vector<Row> rows;        // the table as entered
        std::vector<Commit> commits;  // then these cells committed
        int countAfterCommit;
        int countAfterNext;
    };
    const std::vector<Row> four = {{10, 100}, {10.5, 120}, {11, 150}, {11.5, 160}};
    const Case cases[] = {
        {"an area emptied in the middle", four, {{3, 2, ""}}, 2, 2},
        {"the last area emptied", four, {{4, 2, ""}}, 3, 3},
        {"the first area emptied", four, {{1, 2, ""}}, 4, 4},
        {"an emptied area typed back", four, {{3, 2, ""}, {3, 2, "140"}}, 3, 3},
        {"a level emptied in the middle", four, {{3, 1, ""}}, 4, 4},
        {"a row typed below the table", {{10, 100}, {10.5, 120}}, {{5, 1, "11.5"}}, 5, 2},
        {"its area typed too", {{10, 100}, {10.5, 120}}, {{3, 2, "130"}}, 3, 3},
        {"a 0 typed below the table", {{10, 100}, {10.5, 120}}, {{4, 2, "0"}}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen s;
        s.fill(T::Tank, c.rows);
        const double belowLevel = s.m.TankHvH(1, 1, 4, 1);
        for (const Commit& k : c.commits) s.c.storeCell(T::Tank, k.row, k.col, k.text);
        EXPECT_EQ(s.c.rows(T::Tank), c.countAfterCommit);
        EXPECT_EQ(s.m.TankHvH(1, 1, 4, 1), belowLevel);  // a row below the commit is never cleared by it
        s.c.next();
        EXPECT_EQ(s.c.rows(T::Tank), c.countAfterNext);
        for (int r = 2; r <= c.countAfterNext; ++r) EXPECT_NE(s.m.TankHvA(1, 1, r, 1), 0) << r;
        for (int r = c.countAfterNext + 1; r <= kHvRowsMax; ++r) EXPECT_EQ(s.m.TankHvH(1, 1, r, 1), 0) << r;
    }
}

}  // namespace
}  // namespace kelvo::gui
