// The grid rule both outlet sheets of a two-tank pond follow, checked on each: a click or a key on a
// facility row shows that position on the individual-input sheet, Enter moves one cell right or
// from the last column to the next row's first (following that row when it holds a position), and
// a click, key or edit below the last position sends the cursor back to the first cell and leaves
// the sheet where it was.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "core/seams/prompt.h"
#include "input/twotank/toshigatahoryusisetu1.h"
#include "input/twotank/toshigatahoryusisetu2.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

constexpr int kEnter = 13;
constexpr int kDown = 40;
constexpr int kLastCol = kSintoGridCols - 1;  // 35
constexpr int kFirstRow = kSintoHeadRows;     // grid row of position 1

using Cell = std::optional<std::pair<int, int>>;

// A new two-tank pond: each sheet shows two facilities and the HWL weir, positions 1..3 on grid
// rows 3..5.
void TwoTankPond(Model& m)
{
    fixture::OneStageOfPonds(m, 1);
    m.PondKind(1, 1) = kPondKindTwoTank;
    m.WeirCrest(1, 1) = 10.5f;
}

template <class Sheet>
class TwoTankSheetGrid : public ::testing::Test {
protected:
    TwoTankSheetGrid()
    {
        TwoTankPond(m);
        sheet.load();
        sheet.takeCursor();  // the load's cursor on the first cell
        m.GridRow = 0;
    }

    Model m;
    ScriptedPrompt prompt;
    Sheet sheet{m, prompt};
};

using Sheets = ::testing::Types<TankOutletSheet, PondOutletSheet>;
TYPED_TEST_SUITE(TwoTankSheetGrid, Sheets);

TYPED_TEST(TwoTankSheetGrid, KeysFollowTheRowAndEnterMovesOn)
{
    ASSERT_EQ(this->sheet.facilityCount() + 1, 3);
    struct Case {
        const char* what;
        int row, col, key;
        Cell cursor;   // where the cursor is sent (nullopt: it stays)
        int position;  // the position shown afterwards (1 before)
        int gridRow;   // GridRow afterwards (0 before)
    };
    const Case cases[] = {
        {"Enter within a row", 4, 1, kEnter, std::pair{4, 2}, 2, 2},
        {"Enter on the last column", 3, kLastCol, kEnter, std::pair{4, 1}, 2, 2},
        {"Enter on the last position's last column", 5, kLastCol, kEnter, std::pair{6, 1}, 1, 0},
        {"Enter on the row numbers", 4, 0, kEnter, std::nullopt, 2, 2},
        {"another key", 5, 4, kDown, std::nullopt, 3, 3},
        {"a key on a heading row", 1, 1, kEnter, std::pair{1, 2}, 1, 0},
        {"a key below the last position", 6, 4, kDown, std::pair{kFirstRow, 1}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypeParam& sheet = this->sheet;
        sheet.gridClicked(kFirstRow);  // position 1
        sheet.takeCursor();
        this->m.GridRow = 0;
        sheet.gridKey(c.row, c.col, c.key);
        EXPECT_EQ(sheet.takeCursor(), c.cursor);
        EXPECT_EQ(sheet.position(), c.position);
        EXPECT_EQ(sheet.state().text("Label54"), "No" + std::to_string(c.position));
        EXPECT_EQ(this->m.GridRow, c.gridRow);
    }
}

TYPED_TEST(TwoTankSheetGrid, AClickOpensTheSheetOnItsRowOnly)
{
    TypeParam& sheet = this->sheet;
    sheet.showSheet(false);
    sheet.gridClicked(1);  // a heading
    EXPECT_FALSE(sheet.sheetOpen());
    EXPECT_EQ(sheet.takeCursor(), Cell{});
    sheet.gridClicked(6);  // below the HWL weir
    EXPECT_FALSE(sheet.sheetOpen());
    EXPECT_EQ(sheet.takeCursor(), (Cell{std::pair{kFirstRow, 1}}));
    EXPECT_EQ(sheet.position(), 1);
    sheet.gridClicked(5);
    EXPECT_TRUE(sheet.sheetOpen());
    EXPECT_EQ(sheet.position(), 3);
    EXPECT_EQ(sheet.takeCursor(), Cell{});
}

TYPED_TEST(TwoTankSheetGrid, AnEditBelowTheLastPositionStoresNothing)
{
    TypeParam& sheet = this->sheet;
    const auto before = sheet.grid();
    sheet.takeGridRefresh();
    EXPECT_EQ(sheet.commitCell(6, 2, "名前"), "名前");
    EXPECT_EQ(sheet.takeCursor(), (Cell{std::pair{kFirstRow, 1}}));
    EXPECT_EQ(sheet.grid(), before);
    EXPECT_FALSE(sheet.takeGridRefresh());
    EXPECT_TRUE(this->prompt.events.empty());
}

}  // namespace
}  // namespace kelvo::gui
