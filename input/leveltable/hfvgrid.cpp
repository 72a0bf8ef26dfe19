// The level-area-volume grids' rules (see hfvgrid.h).
#include "input/leveltable/hfvgrid.h"

#include <algorithm>
#include <cstddef>

#include "gui/headless/gridclipboard.h"


namespace kelvo::gui {

namespace {

// Column 0 holds the row number. Column 2 holds the area in level-and-area mode but the volume in
// the other mode, which has no column 3.
constexpr int kLevelCol = 1, kSecondCol = 2, kVolumeCol = 3;

bool Areas(const Model& m) { return m.HvInputMode(m.CurStage, m.CurPond) == kHvLevelArea; }
int LastCol(const Model& m) { return Areas(m) ? kVolumeCol : kSecondCol; }
// Refers to the count of the current stage and pond, so the result changes when either of them
// does.
int16_t& RowCount(Model& m, HvGrid grid)
{
    return grid == HvGrid::Entered ? m.HvEntRowCount(m.CurStage, m.CurPond) : m.HvUsedRowCount(m.CurStage, m.CurPond);
}

}  // namespace

// ---- layouts

HvGridLayout HvGridLayoutFor(int16_t mode, int dataRows)
{
    HvGridLayout layout;
    const bool areas = mode == kHvLevelArea;
    // The heading is row 0, so 100 data rows make a grid of 101 rows.
    layout.rows = dataRows + 1;
    layout.widthTw = areas ? kHvAreaGridTw : kHvVolumeGridTw;
    layout.columns.push_back({kHvNumberColumnTw, std::string(kHvNumberHeading), "", false});
    layout.columns.push_back({kHvDataColumnTw, std::string(kHvLevelHeading), std::string(kHvLevelMask), false});
    if (areas) {
        layout.columns.push_back({kHvDataColumnTw, std::string(kHvAreaHeading), std::string(kHvAreaMask), false});
        layout.columns.push_back({kHvDataColumnTw, std::string(kHvVolumeHeading), std::string(kHvVolumeMask), true});
    } else {
        layout.columns.push_back({kHvDataColumnTw, std::string(kHvVolumeHeading), std::string(kHvVolumeMask), false});
    }
    return layout;
}

// ---- cell texts

HvGridTexts::HvGridTexts(int16_t mode, int dataRows) { reset(mode, dataRows); }

const std::string& HvGridTexts::text(int row, int col) const
{
    // Static, so that the reference returned for a cell outside the grid stays valid after the
    // call.
    static const std::string kNone;
    // Row rows_ is itself valid, because the data rows run from 1 to rows_ below the heading.
    if (row < 0 || row > rows_ || col < 0 || col >= kCols) return kNone;
    return cells_[static_cast<std::size_t>(row * kCols + col)];
}

void HvGridTexts::setText(int row, int col, std::string text)
{
    // A write outside the grid is dropped silently; HvGridCut relies on this when its block runs
    // past the last row or column.
    if (row < 0 || row > rows_ || col < 0 || col >= kCols) return;
    cells_[static_cast<std::size_t>(row * kCols + col)] = std::move(text);
}

void HvGridTexts::reset(int16_t mode, int dataRows)
{
    rows_ = std::max(dataRows, 1);
    // Each row takes kCols cells in both modes, so the index formula doesn't depend on the mode.
    cells_.assign(static_cast<std::size_t>((rows_ + 1) * kCols), std::string());
    const HvGridLayout layout = HvGridLayoutFor(mode, rows_);
    for (int c = 0; c < layout.cols(); ++c) setText(0, c, layout.columns[static_cast<std::size_t>(c)].heading);
    for (int r = 1; r <= rows_; ++r) setText(r, 0, std::to_string(r));
}

void HvGridTexts::blankRows(int first, int last)
{
    // Starts at column 1 to keep the row numbers. A full table gives an empty range, such as 101
    // to 100, and nothing is blanked.
    for (int r = std::max(first, 1); r <= std::min(last, rows_); ++r)
        for (int c = 1; c < kCols; ++c) setText(r, c, {});
}

void HvGridDisplay(Model& m, HvGrid grid, HvGridTexts& texts, int k)
{
    HvDisplayPrepare(m, grid, k);
    // Read after HvDisplayPrepare, and clamped so that a negative or oversized count can't drive
    // the loop outside the grid.
    const int count = std::clamp<int>(RowCount(m, grid), 0, texts.dataRows());
    const int cols = HvGridColumns(m);
    for (int r = 1; r <= count; ++r)
        for (int c = 1; c <= cols; ++c) texts.setText(r, c, HvCellText(m, grid, r, c));
    // Used rows below the count keep the text they had.
    if (grid == HvGrid::Entered) texts.blankRows(count + 1, texts.dataRows());
}

// ---- a committed cell

bool HvGridStoreCell(Model& m, HvGrid grid, HvGridTexts& texts, int row, int col, std::string_view text)
{
    // The typed text goes in first and stays there if the store is refused; a successful store
    // replaces it with the model's own text.
    texts.setText(row, col, std::string(text));
    if (row < 1 || row > texts.dataRows() || !HvStoreCell(m, grid, row, col, text)) return false;
    texts.setText(row, col, HvCellText(m, grid, row, col));
    return true;
}

int HvGridReadBack(Model& m, HvGrid grid, HvGridTexts& texts)
{
    // Zero-based: grid row 1 goes to index 0. Blank rows are passed too, and HvReadBack returns
    // the count.
    std::vector<HvRowTexts> rows(static_cast<std::size_t>(texts.dataRows()));
    for (int r = 1; r <= texts.dataRows(); ++r)
        rows[static_cast<std::size_t>(r - 1)] = {texts.text(r, kLevelCol), texts.text(r, kSecondCol)};
    const int count = HvReadBack(m, grid, rows);
    if (Areas(m))
        for (int r = 1; r <= std::min(count, texts.dataRows()); ++r)
            texts.setText(r, kVolumeCol, HvCellText(m, grid, r, kVolumeCol));
    return count;
}

std::optional<std::pair<int, int>> HvEnterMove(int row, int col, int dataRows)
{
    // With 100 data rows, Enter goes from (5,1) to (5,2) and then to (6,1); from (100,2) or the
    // volume column there is no move.
    if (col == kLevelCol) return std::pair{row, kSecondCol};
    if (col == kSecondCol && row < dataRows) return std::pair{row + 1, kLevelCol};
    return std::nullopt;
}

// ---- clipboard commands

std::string HvGridCopy(const HvGridTexts& texts, int c1, int c2, int r1, int r2)
{
    if (!HvBlockStartValid(c1, r1)) return {};
    std::string out;
    // Tabs separate the cells and each row ends in CR LF, the last one included. Cells outside the
    // grid copy as empty, which keeps the block's shape.
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) out += texts.text(r, c) + (c < c2 ? "\t" : "\r\n");
    return out;
}

std::string HvGridCut(Model& m, HvGrid grid, HvGridTexts& texts, int c1, int c2, int r1, int r2)
{
    if (!HvBlockStartValid(c1, r1)) return {};
    // Must come before the blanking below, which erases the texts it copies.
    const std::string clip = HvGridCopy(texts, c1, c2, r1, r2);
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) texts.setText(r, c, {});
    HvCutCells(m, grid, c1, std::min(c2, LastCol(m)), r1, std::min(r2, texts.dataRows()));
    HvGridDisplay(m, grid, texts, 1);  // the row count was re-derived by the cut
    return clip;
}

std::optional<std::pair<int, int>> HvGridPaste(Model& m, HvGrid grid, HvGridTexts& texts, int c1, int r1,
                                               std::string_view clip)
{
    if (!HvBlockStartValid(c1, r1)) return std::nullopt;
    const GridTabTable table = GridSplitTabs(clip);
    std::optional<std::pair<int, int>> moved;
    if (table.lines > 0) {
        const int lines = table.lines;
        const int width = table.cols;
        const int lastCol = LastCol(m), lastRow = texts.dataRows();
        // Whatever passes the last row or column is cut off: three lines pasted at row 99 of 100
        // fill rows 99 and 100, and the returned row is min(101, 100) = 100.
        for (int l = 0; l < lines && r1 + l <= lastRow; ++l) {
            for (int k = 0; k < width && c1 + k <= lastCol; ++k) {
                const int row = r1 + l, col = c1 + k;
                texts.setText(row, col, table.cell(l, k));
                HvPasteStore(m, grid, row, col, texts.text(row, col));
            }
        }
        moved = std::pair{std::min(r1 + lines - 1, lastRow), std::min(c1 + width - 1, lastCol)};
    }
    // Runs even when the clipboard held no lines; the rows within the count then show the model's
    // text instead of the pasted one.
    HvGridDisplay(m, grid, texts, 2);
    return moved;
}

}  // namespace kelvo::gui
