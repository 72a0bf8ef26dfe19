// The modified RRL basin screen's controller: the load, the cell stores with their zone rules, the
// checks of the fields and of "次画面" (area sums within the tolerance of an area sum, the zone of a
// counted row, t against Δt and the 49 bands), the row commands and the routes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "input/rrl/rrlryuiki.h"
#include "app/chain/sekkeishurui.h"
#include "input/basin/modelinput.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

using Kind = ScriptedPrompt::Kind;

// A controller over a model with one pond, (1, 1), whose class is the argument, with t 30 at Δt
// 10. The members depend on their order: c needs m and prompt, and rows needs c. They are built
// before the constructor body sets up the pond, so the field rows must reach the model's values
// when they are used, not when they are made. The constructor does not call load(); a test does so
// after placing its own values.
struct Screen {
    explicit Screen(int16_t type = kPondTypeRegulatingInfil)
    {
        fixture::OneStageOfPonds(m, 1);
        m.ProductMode = kProductNetwork;
        m.JobKind = kJobPondChain;
        m.PondType(1, 1) = type;
        m.PondKind(1, 1) = kPondKindSingle;
        m.AreaFormat = "##0.0000";
        m.RunoffMethod = kRunoffModifiedRrl;
        m.DeltaT = 10;
        m.ArrivalTime(1, 1) = 30;
    }
    Model m;
    ScriptedPrompt prompt;
    RrlBasin c{m, prompt};
    FieldRows rows = c.fields();

    const FieldRow& row(const char* field) const
    {
        const FieldRow* r = FindField(rows, field);
        // An unknown field name throws, so a misspelt name ends the test with a clear text instead
        // of a null access.
        if (!r) throw std::logic_error(std::string("no field row ") + field);
        return *r;
    }
    std::string enter(const char* field, double typed)
    {
        const FieldRow& r = row(field);
        // The value is stored first and then checked by entered(), as the check reads the model.
        // The result is the control to go to next, or an empty string when the value was refused.
        r.cell.set(r.rule.toStorage(typed));
        return r.entered();
    }
    std::string lastMessage() const
    {
        const std::vector<std::string> t = prompt.texts(Kind::Message);
        return t.empty() ? std::string() : t.back();
    }
    // Types a whole row into grid row `gridRow` as the cells' texts.
    void typeRow(int gridRow, const std::vector<std::string>& cells)
    {
        // Grid rows count from 0 and columns from 1, so grid row 0 is basin row 1 and cells[0] is
        // the zone. The zone is stored before the areas, which matters because a direct row copies
        // its areas as they are stored. A short list leaves the remaining columns untouched.
        for (std::size_t c2 = 0; c2 < cells.size(); ++c2) c.storeCell(gridRow, static_cast<int>(c2 + 1), cells[c2]);
    }
};

TEST(RrlBasin, LoadGivesTheFirstRowTheZoneOfTheClassAndTurnsQc100Into0)
{
    struct Case {
        int16_t type;
        int16_t zone;
        const char* legend;
    };
    for (const Case& k : {Case{kPondTypeRegulatingInfil, kBasinZoneInfil, "流域区分　1-間接流出域               2-直接流出域"},
                          Case{kPondTypeRegulatingStorage, kBasinZoneDirect, "流域区分　2-直接流出域"}}) {
        Screen s(k.type);
        // Set before load(), which is the step that turns 100 into 0.
        s.m.AllowableQc(1, 1) = 100;
        s.c.load();
        EXPECT_EQ(s.m.BasinRowCount(1, 1), 1);
        EXPECT_EQ(s.m.BasinRowZone(1, 1, 1), k.zone);
        EXPECT_EQ(s.c.state().text("Label12"), k.legend);
        EXPECT_EQ(s.m.AllowableQc(1, 1), 0.0f);
        EXPECT_EQ(s.c.state().text("Label1"), "修正ＲＲＬにおける流域の面積･損失量等の入力");
        EXPECT_FALSE(s.c.state().shown("Text4"));
    }
}

TEST(RrlBasin, TheConcentrationTimeIsTakenOverOnlyWhenNoArrivalTimeWasEntered)
{
    // 0 stands for "not entered" and takes over 12.4 as the whole number 12, for t and also for
    // Δt, so that t is divisible by Δt. An entered 30 keeps both values. The label shows the
    // result in both cases.
    for (const float before : {0.0f, 30.0f}) {
        Screen s;
        s.m.ArrivalTime(1, 1) = before;
        s.m.ReturnContext = kReturnFromTocTool;
        s.m.TocFormula = 1;
        s.m.TocResult = 12.4f;
        s.c.load();
        EXPECT_EQ(s.c.state().text("Label34_1"), " 12.4(分)");
        EXPECT_EQ(s.m.ArrivalTime(1, 1), before == 0 ? 12.0f : 30.0f);
        EXPECT_EQ(s.m.DeltaT, before == 0 ? 12.0f : 10.0f);
        // The return mark is used up by load(), so a later load does not take the same result over
        // again.
        EXPECT_EQ(s.m.ReturnContext, 0);
    }
}

TEST(RrlBasin, CellsStoreTheirValuesByTheZoneRules)
{
    struct Case {
        const char* what;
        int16_t type;
        int col;
        std::string text;
        int16_t zone;  // the row's zone after the store
    };
    // The store corrects some zones but lets 3 through in class 3; such a row is refused later by
    // next(), which names it.
    const std::vector<Case> cases = {
        {"class 2: any zone is 2", kPondTypeRegulatingStorage, 1, "1", kBasinZoneDirect},
        {"class 3: 0 becomes 2", kPondTypeRegulatingInfil, 1, "0", kBasinZoneDirect},
        {"class 3: 3 stays", kPondTypeRegulatingInfil, 1, "3", 3},
        {"a zone beyond 16 bits is 2", kPondTypeRegulatingInfil, 1, "70000", kBasinZoneDirect},
        {"class 3: 1.5 rounds to even 2", kPondTypeRegulatingInfil, 1, "1.5", kBasinZoneDirect},
    };
    for (const Case& k : cases) {
        Screen s(k.type);
        s.c.load();
        s.c.storeCell(0, k.col, k.text);
        EXPECT_EQ(s.m.BasinRowZone(1, 1, 1), k.zone) << k.what;
    }
    Screen s;
    s.c.load();
    s.c.storeCell(2, 2, "");
    // An empty name is replaced by one made from the basin row: grid row 2 is row 3.
    EXPECT_EQ(s.m.BasinAreaName(1, 1, 3), "区域-3");
    // a direct row copies its impervious and pervious areas into the direct parts
    s.c.storeCell(0, 1, "2");
    // The store returns the cells to be shown again as pairs of column and text. The copied area
    // comes first, for column 5.
    const auto shown = s.c.storeCell(0, 4, "1.5");
    EXPECT_EQ(s.m.BasinRowQNTrench(1, 1, 1), 1.5);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, 5);
    EXPECT_EQ(shown[0].second, " 1.500");
    s.c.storeCell(0, 8, "2.5");
    EXPECT_EQ(s.m.BasinRowNTrench(1, 1, 1), 2.5);
    // the count follows the leading rows with an area and a zone; AreaTotal their area
    s.c.storeCell(0, 3, "4");
    s.typeRow(1, {"1", "b", "3"});
    // Row 1 has zone 2 and area 4, row 2 has zone 1 and area 3, which gives two rows and a total
    // of 7.
    EXPECT_EQ(s.m.BasinRowCount(1, 1), 2);
    EXPECT_DOUBLE_EQ(s.m.AreaTotal(1, 1), 7);
    s.c.storeCell(0, 3, "0");
    // An area of 0 in the first row ends the count at once, although row 2 is still filled.
    EXPECT_EQ(s.m.BasinRowCount(1, 1), 0);
}

TEST(RrlBasin, EnterMovesAlongTheRowsInputs)
{
    // The third argument sets where a row ends: 13 columns for 1, and 10 for 2. From the last
    // column the move goes to column 1 of the next row, and from grid row 9 back to row 0. Column
    // 0 has no move.
    EXPECT_EQ(RrlEnterMove(0, 1, 1), std::make_pair(0, 2));
    EXPECT_EQ(RrlEnterMove(0, 13, 1), std::make_pair(1, 1));
    EXPECT_EQ(RrlEnterMove(9, 13, 1), std::make_pair(0, 1));
    EXPECT_EQ(RrlEnterMove(3, 10, 2), std::make_pair(4, 1));
    EXPECT_EQ(RrlEnterMove(3, 9, 2), std::make_pair(3, 10));
    EXPECT_FALSE(RrlEnterMove(3, 0, 2).has_value());
}

TEST(RrlBasin, FieldsCheckQcTAndDt)
{
    struct Case {
        const char* what;
        const char* field;
        double value;
        float t, dt;
        std::string message;  // "" accepted
    };
    // The number of bands is t / Δt: 490 / 10 = 49 is the most that is accepted, and 500 / 10 = 50
    // is refused. t equal to Δt is one band and passes.
    const std::vector<Case> cases = {
        {"Qc -1", "Text2", -1, 30, 10, "Qc≧0の範囲の数値を入力のこと"},
        {"Qc 0", "Text2", 0, 30, 10, ""},
        {"t 0", "Text3", 0, 30, 10, "(t)は\r\n０より大きい整数値を入力のこと"},
        {"t 25 at Δt 10", "Text3", 25, 30, 10, "洪水到達時間(t)は\r\nΔtより大きく、Δtで割切れる値を入力のこと"},
        {"t 5 at Δt 10", "Text3", 5, 30, 10, "洪水到達時間(t)は\r\nΔtより大きく、Δtで割切れる値を入力のこと"},
        {"t = Δt", "Text3", 10, 30, 10, ""},
        {"t 500 at Δt 10: 50 bands", "Text3", 500, 30, 10, "洪水到達時間(t)は\r\nΔtの49倍までの値を入力のこと"},
        {"t 490 at Δt 10: 49 bands", "Text3", 490, 30, 10, ""},
        {"Δt 0", "Text4", 0, 30, 10, "(Δt)は\r\n０より大きい整数値を入力のこと"},
        {"Δt 1.5", "Text4", 1.5, 30, 10, "(Δt)は\r\n1以上の場合は整数値を入力のこと"},
    };
    for (const Case& k : cases) {
        Screen s;
        s.c.load();
        // Set after load() and before the entry, because t and Δt are checked against each other
        // and the other one must already stand in the model.
        s.m.ArrivalTime(1, 1) = k.t;
        s.m.DeltaT = k.dt;
        const std::string focus = s.enter(k.field, k.value);
        EXPECT_EQ(s.lastMessage(), k.message) << k.what;
        EXPECT_EQ(focus.empty(), !k.message.empty()) << k.what;
    }
}

TEST(RrlBasin, NextChecksTheRowsAndThePitches)
{
    struct Case {
        const char* what;
        std::vector<std::string> row;  // zone .. fc of the depression part
        float t, dt;
        std::string message;  // "" goes on
    };
    const std::string tail = "\r\nになるように入力";
    // Binary fractions make 0.1 + 0.2 differ slightly from 0.3, so an exact comparison could
    // refuse a correct row. The parts are columns 5 and 6 for the impervious area in column 4, and
    // columns 9 and 11 for the pervious area in column 8. In the refused case 0.2 + 0.2 = 0.4
    // misses 0.5 by more than the tolerance.
    const std::vector<Case> cases = {
        {"areas add up within the tolerance: 0.1 + 0.2 = 0.3",
         {"1", "a", "0.3", "0.1", "0.05", "0.05", "5", "0.2", "0.1", "10", "0.1", "5", "10"}, 30, 10, ""},
        {"total ≠ impervious + pervious", {"1", "a", "1", "0.5", "0.5", "0", "0", "0.4", "0.4"}, 30, 10,
         "全体面積＝不浸透域面積＋浸透域面積" + tail},
        {"impervious ≠ its parts", {"1", "a", "1", "0.5", "0.2", "0.2", "0", "0.5", "0.5"}, 30, 10,
         "不浸透域の面積＝直接流出域面積＋凹地貯留域面積" + tail},
        {"pervious ≠ its parts", {"1", "a", "1", "0.5", "0.5", "0", "0", "0.5", "0.2", "0", "0.2"}, 30, 10,
         "浸透域の面積＝直接流出域面積＋凹地貯留域面積" + tail},
        {"a direct row", {"2", "a", "1", "0.5", "0.5", "0", "0", "0.5", "0.5"}, 30, 10, ""},
        {"a zone-3 row is named", {"3", "a", "1", "0.5", "0.5", "0", "0", "0.5", "0.5"}, 30, 10,
         "流域No1の流域区分は\r\n1か2を入力のこと"},
        {"t 25 at Δt 10", {"2", "a", "1", "1", "1"}, 25, 10, "(Δt)は\r\n洪水到達時間(t)が割切れる値を入力のこと"},
        {"t 0", {"2", "a", "1", "1", "1"}, 0, 10, "(t)は\r\n０より大きい整数値を入力のこと"},
        {"Δt 0", {"2", "a", "1", "1", "1"}, 30, 0, "(Δt)は\r\n０より大きい整数値を入力のこと"},
        {"50 bands", {"2", "a", "1", "1", "1"}, 500, 10, "洪水到達時間(t)は\r\nΔtの49倍までの値を入力のこと"},
    };
    for (const Case& k : cases) {
        Screen s;
        s.c.load();
        s.typeRow(0, k.row);
        // Written directly after the row is typed, so that a bad pair reaches next() without being
        // stopped by the field checks.
        s.m.ArrivalTime(1, 1) = k.t;
        s.m.DeltaT = k.dt;
        const std::optional<Route> r = s.c.next();
        EXPECT_EQ(s.lastMessage(), k.message) << k.what;
        // next() returns a route only when nothing was refused, so a message and a route exclude
        // each other.
        EXPECT_EQ(r.has_value(), k.message.empty()) << k.what;
        if (r) {
            EXPECT_EQ(*r, Route::next(kRainfallScreen)) << k.what;
        }
    }
}

TEST(RrlBasin, NextEmptiesTheRowsAfterTheCountedOnes)
{
    Screen s;
    s.c.load();
    s.typeRow(0, {"1", "a", "1", "1", "1"});
    s.typeRow(1, {"1", "b", "0"});  // no area: ends the count
    s.typeRow(2, {"1", "c", "2", "2", "2"});
    ASSERT_TRUE(s.c.next().has_value());
    // Row 2 has no area and ends the count at 1. Row 3 is complete but lies behind the gap, so its
    // name and area are emptied and its 2 is not part of the total.
    EXPECT_EQ(s.m.BasinRowCount(1, 1), 1);
    EXPECT_EQ(s.m.BasinAreaName(1, 1, 3), "");
    EXPECT_EQ(s.m.BasinRowArea(1, 1, 3), 0);
    EXPECT_DOUBLE_EQ(s.m.AreaTotal(1, 1), 1);
}

TEST(RrlBasin, RowCommandsActOnTheRowTouchedHereAndAnEleventhRowIsRefused)
{
    Screen s;
    // The names "a" to "h" make each row recognisable after a move. Row 4 then gets area 0, which
    // fits the count of 3.
    for (int r = 1; r <= 8; ++r) {
        s.m.BasinRowZone(1, 1, r) = kBasinZoneInfil;
        s.m.BasinAreaName(1, 1, r) = std::string(1, static_cast<char>('a' + r - 1));
        s.m.BasinRowArea(1, 1, r) = 1;
    }
    s.m.BasinRowCount(1, 1) = 3;
    s.m.BasinRowArea(1, 1, 4) = 0;
    s.m.GridRow = 2;  // left by another screen: not used
    s.c.load();
    s.c.addRow();  // row 1
    // The rows are now "", "a", "b", "c". The new row has no area yet, but the command still
    // counts it: 3 + 1 = 4.
    EXPECT_EQ(s.m.BasinRowCount(1, 1), 4);
    EXPECT_EQ(s.m.BasinAreaName(1, 1, 1), "");
    EXPECT_EQ(s.m.BasinAreaName(1, 1, 2), "a");
    // touched() takes the grid row from 0, so 1 means basin row 2.
    s.c.touched(1);
    s.c.deleteRow();  // row 2, "a"
    EXPECT_EQ(s.m.BasinRowCount(1, 1), 3);
    EXPECT_EQ(s.m.BasinAreaName(1, 1, 2), "b");
    // After the delete the rows are "", "b", "c" and an empty one. The uncounted "d" does not move
    // up into row 4.
    EXPECT_EQ(s.m.BasinAreaName(1, 1, 4), "");

    // Ten complete rows fill the table, so one more would push the last one out.
    for (int r = 0; r < 10; ++r) s.typeRow(r, {"1", "x", "1", "1", "1"});
    ASSERT_EQ(s.m.BasinRowCount(1, 1), 10);
    s.c.touched(0);
    s.c.addRow();
    EXPECT_EQ(s.lastMessage(), "流域は10行までです\r\nこれ以上行を追加できません");
    EXPECT_EQ(s.m.BasinRowCount(1, 1), 10);

    // "ﾃﾞｰﾀ 消去" asks first; No keeps the rows
    s.prompt.answers = {false};
    s.c.clearRows();
    EXPECT_EQ(s.m.BasinRowArea(1, 1, 5), 1);
    s.prompt.answers = {true};
    s.c.clearRows();
    EXPECT_EQ(s.m.BasinRowArea(1, 1, 5), 0);
    EXPECT_EQ(s.prompt.texts(Kind::Question).back(), "入力表のデータをすべて消去します\r\nよろしいですか");
}

TEST(RrlBasin, RoutesOfTheOtherButtons)
{
    Screen s;
    s.c.load();
    EXPECT_EQ(s.c.back(), Route::back(kDesignTypeScreen));
    EXPECT_EQ(s.c.first(), Route::first(kZInputScreen));
    EXPECT_EQ(s.c.concentrationTool(), Route::to(kTocToolScreen));
    // Leaving for the tool sets the mark that load() looks for on the way back.
    EXPECT_EQ(s.m.ReturnContext, kReturnFromTocTool);
}

}  // namespace
}  // namespace kelvo::gui
