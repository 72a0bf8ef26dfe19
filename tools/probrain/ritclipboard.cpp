// The record grids' clipboard of the probability-rainfall input screen (see ritclipboard.h).
#include "tools/probrain/ritclipboard.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/format/formatr.h"
#include "core/model/toolrecords.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "gui/headless/gridclipboard.h"

namespace kelvo::gui {

namespace {

constexpr std::string_view kDurationMask = "#####0";
constexpr std::string_view kRainMask = "######0.00";
constexpr int kDateWidth = 10;  // a date is shown right-aligned in ten characters
constexpr int kFixed = 1;       // the fixed heading row and number column

// The stored count is clamped to the table's capacity, so a row checked against this result stays
// inside the record's arrays; a negative count gives a grid without data rows.
int DataRows(const RitTool& t, RitGrid g)
{
    const int n = g == RitGrid::Durations ? t.RitDurationCount : t.RitYearCount;
    return std::clamp(n, 0, g == RitGrid::Durations ? kRitDurations : kRitYears);
}
int DataCols(RitGrid g) { return g == RitGrid::Durations ? 1 : 2; }
bool DurationOk(int d) { return d >= 1 && d <= kRitDurations; }

// Testing the first column and row is enough because a block's pairs are ascending.
bool InFixed(const RitBlock& b) { return b.firstCol < kFixed || b.firstRow < kFixed; }

// Clears the record behind one data cell.
void Clear(RitTool& t, RitGrid g, int d, int row, int col)
{
    // Nothing is range-checked here: RitCutCells clips the block and checks the duration before it
    // calls this.
    if (g == RitGrid::Durations) {
        t.RitDurations(row) = 0;
    } else if (col == 1) {
        t.RitDates(d, row).clear();
    } else {
        t.RitRain(d, row) = 0;
    }
}

int16_t DurationOf(const std::string& text)
{
    const double v = RoundHalfEven(Val(text));
    // The range is tested before the cast because converting an out-of-range double to int16_t is
    // undefined. "2.5" gives 2, "40000" gives 0.
    return v >= INT16_MIN && v <= INT16_MAX ? static_cast<int16_t>(v) : int16_t{0};
}

float RainOf(const std::string& text)
{
    const float v = ValF(text);
    return std::isfinite(v) ? v : 0.0f;
}

}  // namespace

RitBlock RitSelectionBlock(int curCol, int curRow, int endCol, int endRow)
{
    // Columns come before rows, as in RitBlock. A drag from column 2, row 5 up to column 1, row 3
    // gives columns 1..2 and rows 3..5.
    return {std::min(curCol, endCol), std::max(curCol, endCol), std::min(curRow, endRow), std::max(curRow, endRow)};
}

std::string RitCellText(const RitTool& t, RitGrid g, int d, int row, int col)
{
    if (row < 1 || row > DataRows(t, g) || col < 1 || col > DataCols(g)) return {};
    if (g == RitGrid::Durations) return FormatR(t.RitDurations(row), kDurationMask);
    // Checked only after the durations grid has returned, since that grid does not use `d`.
    if (!DurationOk(d)) return {};
    if (col == 1) return RightAlignText(t.RitDates(d, row), kDateWidth);
    return FormatR(t.RitRain(d, row), kRainMask);
}

std::string RitCopyCells(const RitTool& t, RitGrid g, int d, const RitBlock& b)
{
    if (InFixed(b)) return {};
    std::string text;
    // The block is not clipped: cells beyond the data come back empty but keep their separators,
    // so the text has the selection's full shape.
    for (int row = b.firstRow; row <= b.lastRow; ++row)
        for (int col = b.firstCol; col <= b.lastCol; ++col)
            text += RitCellText(t, g, d, row, col) + (col < b.lastCol ? "\t" : "\r\n");
    return text;
}

std::string RitCutCells(RitTool& t, RitGrid g, int d, const RitBlock& b)
{
    if (InFixed(b)) return {};
    // The text must be taken before the loop below empties the cells it is read from.
    std::string text = RitCopyCells(t, g, d, b);
    // Without a valid duration there is no record to index, so nothing is cleared.
    if (g == RitGrid::Records && !DurationOk(d)) return text;
    const int lastRow = std::min(b.lastRow, DataRows(t, g)), lastCol = std::min(b.lastCol, DataCols(g));
    for (int row = b.firstRow; row <= lastRow; ++row)
        for (int col = b.firstCol; col <= lastCol; ++col) Clear(t, g, d, row, col);
    return text;
}

RitPasteResult RitPasteCells(RitTool& t, RitGrid g, int d, int firstCol, int firstRow, std::string_view clipboard)
{
    if (firstCol < kFixed || firstRow < kFixed) return {};
    if (g == RitGrid::Records && !DurationOk(d)) return {};
    const GridTabTable table = GridSplitTabs(clipboard);
    // The totals passed include the fixed row and column: 12 durations make 13 rows.
    const GridBlock block = GridPasteBlock(table, firstRow, firstCol, DataRows(t, g) + kFixed, DataCols(g) + kFixed);
    if (block.empty()) return {};
    for (int row = block.top; row <= block.bottom; ++row) {
        const int line = row - firstRow;
        if (g == RitGrid::Durations) {
            // The grid's single data column is 1, so a paste starting there reads clipboard column
            // 0.
            t.RitDurations(row) = DurationOf(table.cell(line, 1 - firstCol));
            continue;
        }
        for (int col = block.left; col <= block.right; ++col) {
            const std::string text = table.cell(line, col - firstCol);
            if (col == 1)
                t.RitDates(d, row) = text;
            else
                t.RitRain(d, row) = RainOf(text);
        }
    }
    return {true, block.bottom, block.right};
}

}  // namespace kelvo::gui
