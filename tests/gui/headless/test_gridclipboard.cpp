// Grid editing without widgets: splitting clipboard texts into cells and the paste block clipped to
// the grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/headless/gridclipboard.h"

namespace {

using kelvo::gui::GridBlock;
using kelvo::gui::GridPasteBlock;
using kelvo::gui::GridSplitTabs;
using kelvo::gui::GridTabTable;

// Bottom and right are the last row and column written, not one past them; as one vector, a
// mismatch prints all four corners together.
std::vector<int> Corners(const GridBlock& b) { return {b.top, b.left, b.bottom, b.right}; }

std::string Repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// The first line's cell count is the table's width: after "a\tb\tc" a line of five cells loses its
// last two, and "9" gains two empty ones. What follows the last break counts as a line only if it
// holds more than spaces.
TEST(GridSplitTabs, LinesAndCellsFollowTheFirstLineAndTrimSpacesOnly)
{
    using Rows = std::vector<std::vector<std::string>>;
    struct Case { const char* name; std::string text; Rows cells; };
    const std::vector<Case> cases = {
        {"no last line break", "5", {{"5"}}},
        {"zero without break", "0", {{"0"}}},
        {"two cells without break", "1\t2", {{"1", "2"}}},
        {"nothing after the last CR LF", "1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
        {"two CR LF at the end: one empty line", "5\r\n\r\n", {{"5"}, {""}}},
        {"spaces after the last break make no line", "5\r\n   ", {{"5"}}},
        {"empty line between", "1\r\n\r\n5\r\n", {{"1"}, {""}, {"5"}}},
        {"long line cut, short line padded", "a\tb\tc\r\n1\t2\t3\t4\t5\r\n9\r\n",
         {{"a", "b", "c"}, {"1", "2", "3"}, {"9", "", ""}}},
        {"cells trimmed of spaces, not of tabs", "  10.000\t   5.5 \r\n \t x\r\n", {{"10.000", "5.5"}, {"", "x"}}},
        {"LF only and lone CR", "1\n2\r3", {{"1"}, {"2"}, {"3"}}},
        {"LF CR is two breaks", "1\n\r2", {{"1"}, {""}, {"2"}}},
        {"full-width space kept", "\u3000a", {{"\u3000a"}}},
        {"multi-byte cells cut at tabs only", "水位\t容量 \r\n", {{"水位", "容量"}}},
    };
    for (const Case& c : cases) {
        const GridTabTable t = GridSplitTabs(c.text);
        EXPECT_EQ(t.cells, c.cells) << c.name;
        // front() needs at least one expected row, so texts that give no lines are checked in the
        // loop below instead.
        EXPECT_EQ(t.lines, static_cast<int>(c.cells.size())) << c.name;
        EXPECT_EQ(t.cols, static_cast<int>(c.cells.front().size())) << c.name;
    }
    // Without a break, blank text gives no line at all; the break in " \r\n" closes one line,
    // whose single cell is trimmed to "".
    for (const std::string none : {"", "   ", " \r\n"}) {
        const GridTabTable t = GridSplitTabs(none);
        EXPECT_EQ(t.lines, none == " \r\n" ? 1 : 0) << none;
    }
    EXPECT_EQ(GridSplitTabs("   ").cols, 0);
    // A cell outside the table reads as "".
    const GridTabTable two = GridSplitTabs("1\t2\r\n");
    EXPECT_EQ(two.cell(0, 1), "2");
    EXPECT_EQ(two.cell(0, 2), "");
    EXPECT_EQ(two.cell(1, 0), "");
    EXPECT_EQ(two.cell(-1, 0), "");
}

// The numbers passed are the first row, first column, row count and column count. Ten lines from
// row 95 would end at 95 + 10 - 1 = 104, which is cut to 100.
TEST(GridPasteBlock, ClippedAtTheGridsLastRowAndColumn)
{
    const GridTabTable ten = GridSplitTabs(Repeated("1\t2\r\n", 10));
    // 101 rows (0..100): ten lines from row 95 write rows 95..100.
    EXPECT_EQ(Corners(GridPasteBlock(ten, 95, 1, 101, 4)), (std::vector<int>{95, 1, 100, 2}));
    // Two columns from the last column keep one.
    EXPECT_EQ(Corners(GridPasteBlock(ten, 1, 3, 101, 4)), (std::vector<int>{1, 3, 10, 3}));
    EXPECT_TRUE(GridPasteBlock(GridSplitTabs(""), 1, 1, 101, 4).empty());
    // With 101 rows the last index is 100, so a start at row 101 leaves nothing to write.
    EXPECT_TRUE(GridPasteBlock(ten, 101, 1, 101, 4).empty());
}

}  // namespace
