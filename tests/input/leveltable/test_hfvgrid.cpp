// The level-area-volume grids' rules: layouts by input mode, the cell texts of a display (fa blanks
// the rows after the table, fb keeps them), a committed cell and the read-back from the texts, the
// Enter move, and the clipboard commands over the texts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "input/leveltable/hfvgrid.h"
#include "tests/files/model_fixture.h"
#include "tests/input/leveltable/hfvgrid_fixture.h"

namespace kelvo::gui {
namespace {

using hfvgridtest::HvGridTest;

TEST_F(HvGridTest, LayoutsByInputMode)
{
    const HvGridLayout area = HvGridLayoutFor(kHvLevelArea);
    ASSERT_EQ(area.cols(), 4);
    EXPECT_EQ(area.widthTw, 5800);
    EXPECT_EQ(area.rows, 101);
    EXPECT_EQ(area.columns[0].heading, "番号");
    EXPECT_EQ(area.columns[0].widthTw, 500);
    EXPECT_EQ(area.columns[2].heading, "   水面積(㎡)");
    EXPECT_EQ(area.columns[3].heading, "   容量(m3)");
    EXPECT_TRUE(area.columns[3].computed);
    EXPECT_FALSE(area.columns[2].computed);

    const HvGridLayout volume = HvGridLayoutFor(kHvLevelVolume, 120);
    ASSERT_EQ(volume.cols(), 3);
    EXPECT_EQ(volume.widthTw, 4100);
    EXPECT_EQ(volume.rows, 121);  // fb grown with the used table
    EXPECT_EQ(volume.columns[1].heading, "    水位(m)");
    EXPECT_EQ(volume.columns[2].heading, "   容量(m3)");
    EXPECT_FALSE(volume.columns[2].computed);
}

TEST_F(HvGridTest, FreshTextsHoldHeadingsAndRowNumbers)
{
    const HvGridTexts t(kHvLevelVolume, 120);
    EXPECT_EQ(t.text(0, 0), "番号");
    EXPECT_EQ(t.text(0, 2), "   容量(m3)");
    EXPECT_EQ(t.text(0, 3), "");
    EXPECT_EQ(t.text(1, 0), "1");
    EXPECT_EQ(t.text(120, 0), "120");
    EXPECT_EQ(t.text(121, 0), "");  // outside
    EXPECT_EQ(t.text(5, 1), "");
}

TEST_F(HvGridTest, DisplayWritesTheVolumeRuleWithMasks)
{
    // Equal levels add nothing; 1.2346 m is rounded to 1.235 m: 1.235 x (600 + 500) x 0.5 = 679.25.
    Enter({{10, 0}, {10, 500}, {11.2346, 600}});
    fa.setText(7, 1, "stale");
    HvGridDisplay(m, HvGrid::Entered, fa, 1);
    EXPECT_EQ(fa.text(1, 1), "  10.000");
    EXPECT_EQ(fa.text(3, 1), "  11.235");
    EXPECT_EQ(fa.text(2, 2), "    500.000");
    EXPECT_EQ(fa.text(1, 3), "         0.000");
    EXPECT_EQ(fa.text(2, 3), "         0.000");
    EXPECT_EQ(fa.text(3, 3), "       679.250");
    EXPECT_NEAR(m.HvEntV(1, 1, 3), 679.25, 1e-9);
    EXPECT_EQ(fa.text(7, 1), "");  // fa blanks the rows after the table
}

TEST_F(HvGridTest, UsedDisplayKeepsRowsAfterAShorterTable)
{
    HvGridTexts fb;
    Enter({{10, 100}, {11, 200}, {12, 300}}, HvGrid::Used);
    HvGridDisplay(m, HvGrid::Used, fb, 1);
    Enter({{10, 100}, {11, 200}}, HvGrid::Used);
    HvGridDisplay(m, HvGrid::Used, fb, 2);
    EXPECT_EQ(m.HvUsedRowCount(1, 1), 2);
    EXPECT_EQ(fb.text(3, 1), "  12.000");  // still visible below the new row count
}

TEST_F(HvGridTest, CommittedLettersStoreZeroAndVolumeCellKeepsTypedText)
{
    FiveRows();
    EXPECT_TRUE(HvGridStoreCell(m, HvGrid::Entered, fa, 2, 1, "abc"));
    EXPECT_EQ(m.HvEntH(1, 1, 2), 0);
    EXPECT_EQ(fa.text(2, 1), "   0.000");
    EXPECT_FALSE(HvGridStoreCell(m, HvGrid::Entered, fa, 2, 3, "99"));
    EXPECT_EQ(fa.text(2, 3), "99");
}

TEST_F(HvGridTest, ReadBackEndsTheTableBeforeAZeroAndRecomputesVolumes)
{
    std::vector<std::pair<double, double>> rows;
    for (int r = 1; r <= 10; ++r) rows.push_back({10.0 + r - 1, 100.0 * r});
    Enter(rows);
    HvGridDisplay(m, HvGrid::Entered, fa, 1);
    fa.setText(5, 2, "0");
    fa.setText(2, 2, "250");  // typed, not yet formatted
    EXPECT_EQ(HvGridReadBack(m, HvGrid::Entered, fa), 4);
    EXPECT_EQ(m.HvEntRowCount(1, 1), 4);
    EXPECT_EQ(fa.text(2, 2), "250");  // typed texts stay as typed
    // Row 2: 1.000 x (250 + 100) x 0.5 = 175.
    EXPECT_EQ(fa.text(2, 3), "       175.000");
    EXPECT_NEAR(m.HvEntA(1, 1, 2), 250, 1e-9);
}

TEST_F(HvGridTest, EnterMoves)
{
    struct Case {
        int row, col, dataRows;
        std::optional<std::pair<int, int>> to;
    };
    const std::vector<Case> cases = {
        {3, 1, 100, std::pair{3, 2}},  {3, 2, 100, std::pair{4, 1}},   {100, 2, 100, std::nullopt},
        {3, 3, 100, std::nullopt},     {100, 2, 120, std::pair{101, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(HvEnterMove(c.row, c.col, c.dataRows), c.to) << c.row << "," << c.col;
}

TEST_F(HvGridTest, CopyThenPasteElsewhereStoresTrimmedValues)
{
    FiveRows();
    const std::string clip = HvGridCopy(fa, 1, 2, 1, 2);
    EXPECT_EQ(clip, "  10.000\t    100.000\r\n  11.000\t    200.000\r\n");
    Enter({{10, 100}, {11, 200}, {12, 300}, {13, 400}, {14, 500}, {15, 600}, {16, 700}});
    HvGridDisplay(m, HvGrid::Entered, fa, 1);
    const auto moved = HvGridPaste(m, HvGrid::Entered, fa, 1, 5, clip);
    EXPECT_EQ(moved, (std::pair{6, 2}));
    EXPECT_EQ(m.HvEntH(1, 1, 5), 10);
    EXPECT_EQ(m.HvEntA(1, 1, 6), 200);
    EXPECT_EQ(m.HvEntRowCount(1, 1), 7);  // the redraw re-derives the last filled row
    EXPECT_EQ(fa.text(5, 1), "  10.000");
}

TEST_F(HvGridTest, PasteAtRow95StopsAtTheLastRow)
{
    FiveRows();
    std::string clip;
    for (int l = 1; l <= 10; ++l) clip += std::to_string(20 + l) + "\t" + std::to_string(l) + "\r\n";
    EXPECT_EQ(HvGridPaste(m, HvGrid::Entered, fa, 1, 95, clip), (std::pair{100, 2}));
    EXPECT_EQ(m.HvEntH(1, 1, 95), 21);
    EXPECT_EQ(m.HvEntA(1, 1, 100), 6);
    EXPECT_EQ(m.HvEntRowCount(1, 1), 100);
}

TEST_F(HvGridTest, PasteEdgesAndFixedStarts)
{
    FiveRows();
    // A block may not start in the fixed row or column.
    EXPECT_EQ(HvGridPaste(m, HvGrid::Entered, fa, 0, 1, "5"), std::nullopt);
    EXPECT_EQ(HvGridCopy(fa, 1, 2, 0, 1), "");
    EXPECT_EQ(m.HvEntH(1, 1, 1), 10);
    // An empty clipboard pastes nothing and leaves the current cell.
    EXPECT_EQ(HvGridPaste(m, HvGrid::Entered, fa, 1, 1, ""), std::nullopt);
    // Level-and-volume input has no third column: the cell beyond it is dropped.
    m.HvInputMode(1, 1) = kHvLevelVolume;
    EXPECT_EQ(HvGridPaste(m, HvGrid::Entered, fa, 2, 1, "7\t8"), (std::pair{1, 2}));
    EXPECT_EQ(m.HvEntV(1, 1, 1), 7);
}

TEST_F(HvGridTest, CutOfAMiddleRowKeepsTheTableLength)
{
    FiveRows();
    const std::string clip = HvGridCut(m, HvGrid::Entered, fa, 1, 2, 3, 3);
    EXPECT_EQ(clip, "  12.000\t    300.000\r\n");
    EXPECT_EQ(m.HvEntRowCount(1, 1), 5);
    EXPECT_EQ(m.HvEntH(1, 1, 3), 0);
    EXPECT_EQ(fa.text(3, 1), "   0.000");
    EXPECT_EQ(fa.text(3, 2), "      0.000");
    // Row 4: from level 0 up to 13 with areas 0 and 400 adds Int(13000.5)/1000 x 200 on row 3's volume.
    EXPECT_NEAR(m.HvEntV(1, 1, 4), m.HvEntV(1, 1, 3) + 13.0 * 200, 1e-6);
}

}  // namespace
}  // namespace kelvo::gui
