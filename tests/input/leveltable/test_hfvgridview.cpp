// The level-area-volume grids' applier to a FlexGrid: the layout and the texts it writes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "input/leveltable/hfvgridview.h"
#include "gui/flexgrid.h"
#include "gui/palette16.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

class HvGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::OneStageOfPonds(m, 1);
        m.CurStage = 1;
        m.CurPond = 1;
        m.OutletSill(1, 1, 1) = 10.0;
        m.OutletSill(1, 1, 11) = 15.0;
        m.HvInputMode(1, 1) = kHvLevelArea;
    }
    // Entered rows (level, area or volume by the mode), the rest of the table zero.
    void Enter(const std::vector<std::pair<double, double>>& rows, HvGrid grid = HvGrid::Entered)
    {
        const bool area = m.HvInputMode(1, 1) == kHvLevelArea;
        const bool ent = grid == HvGrid::Entered;
        for (int r = 1; r <= kHvGridRows; ++r) {
            const bool in = r <= static_cast<int>(rows.size());
            (ent ? m.HvEntH : m.HvUsedH)(1, 1, r) = in ? rows[r - 1].first : 0;
            (ent ? m.HvEntA : m.HvUsedA)(1, 1, r) = in && area ? rows[r - 1].second : 0;
            (ent ? m.HvEntV : m.HvUsedV)(1, 1, r) = in && !area ? rows[r - 1].second : 0;
        }
        (ent ? m.HvEntRowCount : m.HvUsedRowCount)(1, 1) = static_cast<int16_t>(rows.size());
    }
    // Five rising rows with areas from the sill up, shown in fa.
    void FiveRows()
    {
        Enter({{10, 100}, {11, 200}, {12, 300}, {13, 400}, {14, 500}});
        HvGridDisplay(m, HvGrid::Entered, fa, 1);
    }
    Model m;
    HvGridTexts fa;
};

using HvGridViewTest = HvGridTest;

TEST_F(HvGridViewTest, ApplierLaysOutAndWritesTexts)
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
