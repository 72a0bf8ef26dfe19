// The level-area-volume grids' applier to a FlexGrid: the layout and the texts it writes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "input/leveltable/hfvgridview.h"
#include "gui/flexgrid.h"
#include "gui/palette16.h"
#include "tests/files/model_fixture.h"
#include "tests/input/leveltable/hfvgrid_fixture.h"

namespace kelvo::gui {
namespace {

using hfvgridtest::HvGridTest;

TEST_F(HvGridTest, ApplierLaysOutAndWritesTexts)
{
    FlexGrid grid;
    ApplyHvGridLayout(grid, HvGridLayoutFor(kHvLevelArea));
    EXPECT_EQ(grid.Rows(), 101);
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_NEAR(grid.ColWidth(2), 1700, 15);  // twips, whole pixels
    EXPECT_EQ(grid.TextMatrix(0, 1), QString("    水位(m)"));
    EXPECT_EQ(grid.TextMatrix(100, 0), QString("100"));
    EXPECT_EQ(grid.CellBackColor(100, 3), Palette16(kHvComputedColour));
    EXPECT_EQ(grid.CellBackColor(0, 3), Palette16(kHvComputedColour));
    EXPECT_NE(grid.CellBackColor(50, 2), Palette16(kHvComputedColour));

    FiveRows();
    ApplyHvGridTexts(grid, fa);
    EXPECT_EQ(grid.TextMatrix(5, 2), QString("    500.000"));
    ApplyHvGridLayout(grid, HvGridLayoutFor(kHvLevelVolume));
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(5, 2), QString(""));  // laid out anew: data cells cleared
}

}  // namespace
}  // namespace kelvo::gui
