// The record grids' clipboard of the probability-rainfall input screen: the copied text of a block,
// a cut that clears the record, pastes clipped at the grids' edges, and the fixed row and column
// that nothing starts in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/model/toolrecords.h"
#include "tools/probrain/ritclipboard.h"

namespace kelvo::gui {
namespace {

class RitClipboard : public ::testing::Test {
protected:
    RitClipboard()
    {
        t.RitDurationCount = 3;
        t.RitYearCount = 30;
        for (int r = 1; r <= 3; ++r) t.RitDurations(r) = static_cast<int16_t>(10 * r);
        t.RitDates(1, 1) = "S45.07.12";
        t.RitRain(1, 1) = 112.5f;
        t.RitDates(1, 2) = "S46.08.01";
        t.RitRain(1, 2) = 85;
    }
    std::unique_ptr<RitTool> owner = std::make_unique<RitTool>();  // large: off the stack
    RitTool& t = *owner;
};

TEST_F(RitClipboard, CopyWritesTheDisplayedTexts)
{
    // dragged from bottom right to top left: the same block
    const RitBlock b = RitSelectionBlock(2, 2, 1, 1);
    EXPECT_EQ(b, (RitBlock{1, 2, 1, 2}));
    EXPECT_EQ(RitCopyCells(t, RitGrid::Records, 1, b), " S45.07.12\t    112.50\r\n S46.08.01\t     85.00\r\n");
    EXPECT_EQ(RitCopyCells(t, RitGrid::Durations, 1, {1, 1, 2, 3}), "    20\r\n    30\r\n");
    // a block that starts in the fixed row or column copies nothing
    EXPECT_EQ(RitCopyCells(t, RitGrid::Records, 1, {0, 2, 1, 2}), "");
    EXPECT_EQ(RitCopyCells(t, RitGrid::Durations, 1, {1, 1, 0, 3}), "");
}

TEST_F(RitClipboard, CopyToAnotherDurationCarriesDatesAndRain)
{
    const std::string text = RitCopyCells(t, RitGrid::Records, 1, {1, 2, 1, 2});
    const RitPasteResult p = RitPasteCells(t, RitGrid::Records, 3, 1, 1, text);
    EXPECT_TRUE(p.pasted);
    EXPECT_EQ(p.row, 2);
    EXPECT_EQ(p.col, 2);
    EXPECT_EQ(t.RitDates(3, 1), "S45.07.12");  // the display blanks are trimmed
    EXPECT_EQ(t.RitDates(3, 2), "S46.08.01");
    EXPECT_FLOAT_EQ(t.RitRain(3, 1), 112.5f);
    EXPECT_FLOAT_EQ(t.RitRain(3, 2), 85.0f);
}

TEST_F(RitClipboard, CutClearsTheRecord)
{
    EXPECT_EQ(RitCutCells(t, RitGrid::Records, 1, {2, 2, 1, 1}), "    112.50\r\n");
    EXPECT_EQ(t.RitRain(1, 1), 0.0f);
    EXPECT_EQ(t.RitDates(1, 1), "S45.07.12");
    RitCutCells(t, RitGrid::Records, 1, {1, 1, 2, 2});
    EXPECT_EQ(t.RitDates(1, 2), "");
    EXPECT_FLOAT_EQ(t.RitRain(1, 2), 85.0f);
    RitCutCells(t, RitGrid::Durations, 1, {1, 1, 2, 2});
    EXPECT_EQ(t.RitDurations(2), 0);
    EXPECT_EQ(RitCellText(t, RitGrid::Durations, 1, 2, 1), "     0");
    EXPECT_EQ(RitCellText(t, RitGrid::Records, 1, 1, 2), "      0.00");
    // nothing is cleared from the fixed row
    EXPECT_EQ(RitCutCells(t, RitGrid::Durations, 1, {1, 1, 0, 3}), "");
    EXPECT_EQ(t.RitDurations(3), 30);
}

TEST_F(RitClipboard, PasteTable)
{
    std::string forty;
    for (int i = 1; i <= 40; ++i) forty += "H" + std::to_string(i) + ".1.1\t" + std::to_string(i) + "\r\n";
    struct Case {
        RitGrid grid;
        int col, row;
        std::string text;
        bool pasted;
        int lastRow, lastCol;
    } cases[] = {
        {RitGrid::Records, 1, 1, forty, true, 30, 2},         // 40 lines into 30 years
        {RitGrid::Durations, 1, 1, "60\t99\r\n120\t99\r\n", true, 2, 1},  // the second column is dropped
        {RitGrid::Records, 2, 30, "7\r\n8", true, 30, 2},      // last row without CR LF; clipped
        {RitGrid::Records, 1, 1, "", false, 0, 0},
        {RitGrid::Records, 0, 1, "1\t2\r\n", false, 0, 0},     // fixed column
        {RitGrid::Durations, 1, 0, "1\r\n", false, 0, 0},      // fixed row
    };
    for (const Case& c : cases) {
        const RitPasteResult p = RitPasteCells(t, c.grid, 2, c.col, c.row, c.text);
        EXPECT_EQ(p.pasted, c.pasted) << c.text;
        EXPECT_EQ(p.row, c.lastRow) << c.text;
        EXPECT_EQ(p.col, c.lastCol) << c.text;
    }
    EXPECT_EQ(t.RitDates(2, 30), "H30.1.1");  // not tidied
    EXPECT_FLOAT_EQ(t.RitRain(2, 29), 29.0f);
    EXPECT_FLOAT_EQ(t.RitRain(2, 30), 7.0f);
    EXPECT_EQ(t.RitDurations(1), 60);
    EXPECT_EQ(t.RitDurations(2), 120);
    EXPECT_EQ(t.RitDurations(3), 30);
}

TEST_F(RitClipboard, BlankLinesPasteAsEmptyCellsAndBadNumbersAsZero)
{
    RitPasteCells(t, RitGrid::Records, 1, 1, 1, "S50.1.1\t10\r\n\r\nS52.1.1\t1e400\r\n");
    EXPECT_EQ(t.RitDates(1, 1), "S50.1.1");
    EXPECT_EQ(t.RitDates(1, 2), "");
    EXPECT_EQ(t.RitRain(1, 2), 0.0f);
    EXPECT_EQ(t.RitDates(1, 3), "S52.1.1");
    EXPECT_EQ(t.RitRain(1, 3), 0.0f);
    RitPasteCells(t, RitGrid::Durations, 1, 1, 1, "70000\r\n");
    EXPECT_EQ(t.RitDurations(1), 0);
}

}  // namespace
}  // namespace kelvo::gui
