// The basin grids' applier on a real FlexGrid: the layout and the texts of both grids.
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "input/basin/basingridview.h"
#include "core/vb/vbtext.h"
#include "gui/flexgrid.h"
#include "gui/palette16.h"
#include "tests/files/model_fixture.h"
#include "tests/input/basin/basingrid_fixture.h"

namespace kelvo::gui {
namespace {

using basingridtest::kArea4;
using basingridtest::Pond;
using basingridtest::CompleteRow;

TEST(BasinGridApplier, GuidelineHeadingsMergeAndTakeTheInputColour)
{
    Model m;
    Pond(m, kFacilityClassInfilType, kInfilTableUnitRates, kInfilModelEffectiveRain);
    CompleteRow(m, 1);
    CompleteRow(m, 2);
    m.BasinRowCount(1, 1) = 2;
    QWidget window;
    FlexGrid grid(&window);
    grid.resize(800, 400);
    window.show();

    ApplyBasinGridLayout(grid, GuidelineGridLayout(m));
    FillBasinGrid(grid, m, GuidelineGridLayout(m), true);
    EXPECT_EQ(std::make_tuple(grid.Rows(), grid.Cols(), grid.FixedRows(), grid.FixedCols()), std::make_tuple(14, 11, 4, 2));
    EXPECT_EQ(grid.ColWidth(9), 1170);
    EXPECT_EQ(grid.TextMatrix(4, 0), "1");
    EXPECT_EQ(grid.TextMatrix(13, 0), "10");
    EXPECT_EQ(grid.TextMatrix(5, 1), "浸透処理区域");

    struct Case { int row, col; GridBlock block; };
    const std::vector<Case> cases = {
        {0, 6, {0, 5, 0, 7}},   // group heading over its three columns
        {2, 8, {1, 8, 3, 8}},   // column heading down rows 1..3
        {0, 1, {0, 1, 3, 1}},   // fixed column heading down all four rows
        {4, 1, {4, 1, 4, 1}},   // equal zone captions of data rows stay apart
    };
    for (const Case& c : cases) {
        const GridBlock b = grid.MergedBlock(c.row, c.col);
        EXPECT_EQ(std::vector<int>({b.top, b.left, b.bottom, b.right}),
                  std::vector<int>({c.block.top, c.block.left, c.block.bottom, c.block.right}))
            << c.row << "," << c.col;
    }
    const QColor green = Palette16(kPaletteLightGreen);
    EXPECT_EQ(grid.CellBackColor(0, 2), green);
    EXPECT_EQ(grid.CellBackColor(3, 10), green);
    EXPECT_NE(grid.CellBackColor(0, 1), green);
    EXPECT_NE(grid.CellBackColor(4, 2), green);

    // Model 3 widens the grid to 17 columns: the new headings are coloured too.
    m.InfilModel(1, 1) = kInfilModelStorage;
    ApplyBasinGridLayout(grid, GuidelineGridLayout(m));
    EXPECT_EQ(grid.Cols(), 17);
    EXPECT_EQ(grid.CellBackColor(2, 16), green);
    EXPECT_EQ(grid.TextMatrix(0, 14), "設計水頭");
}

TEST(BasinGridApplier, FillBlanksTheRowsBelowTheCountOnlyWhenAsked)
{
    Model m;
    Pond(m, kFacilityClassMixed, kInfilTableAmounts);
    for (int r = 1; r <= 3; ++r) CompleteRow(m, r);
    m.BasinRowCount(1, 1) = 3;
    FlexGrid grid;
    const BasinGridLayout l = GeneralGridLayout(m);
    ApplyBasinGridLayout(grid, l);
    EXPECT_EQ(std::make_tuple(grid.Rows(), grid.Cols(), grid.FixedRows(), grid.FixedCols()), std::make_tuple(10, 9, 0, 1));
    FillBasinGrid(grid, m, l, true);
    EXPECT_EQ(grid.TextMatrix(2, 3), "  1.0000");

    m.BasinRowCount(1, 1) = 2;
    FillBasinGrid(grid, m, l, false);  // the refill after a table switch leaves old texts
    EXPECT_EQ(grid.TextMatrix(2, 3), "  1.0000");
    FillBasinGrid(grid, m, l, true);
    EXPECT_EQ(grid.TextMatrix(2, 3), "");
    EXPECT_EQ(grid.TextMatrix(2, 0), "3");  // the row number stays
    EXPECT_EQ(grid.TextMatrix(1, 1), "1");
}

}  // namespace
}  // namespace kelvo::gui
