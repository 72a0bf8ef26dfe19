// The basin grids on their FlexGrid (see the header).
#include "input/basin/basingridview.h"

#include <QString>
#include <algorithm>
#include <cstddef>

#include "gui/flexgrid.h"
#include "gui/palette16.h"

namespace kelvo::gui {

void ApplyBasinGridLayout(FlexGrid& grid, const BasinGridLayout& layout)
{
    const bool guideline = layout.screen == BasinScreen::Guideline;
    // The caller's redraw state is kept and put back at the end, so a grid whose drawing was
    // already suspended stays suspended after this call.
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    grid.setRows(layout.rows);
    grid.setCols(layout.cols());
    grid.setFixedRows(layout.fixedRows);
    grid.setFixedCols(layout.fixedCols);
    grid.Clear();
    for (int c = 0; c < layout.cols(); ++c) grid.setColWidth(c, layout.columns[static_cast<std::size_t>(c)].widthTw);
    // A layout height of 0 leaves the row heights untouched.
    if (layout.rowHeightTw > 0)
        for (int r = 0; r < layout.rows; ++r) grid.setRowHeight(r, layout.rowHeightTw);
    // All basin rows get their number here, whatever the pond's row count; this comes after Clear,
    // which would otherwise wipe the numbers again.
    for (int r = 1; r <= kBasinRowsMax; ++r) {
        grid.setTextMatrix(GridRowOfBasinRow(layout.screen, r), 0, QString::number(r));
    }
    grid.setMergeCells(guideline ? FlexGrid::MergeMode::HeadingsOnly : FlexGrid::MergeMode::Never);
    grid.setWordWrap(guideline);
    if (guideline) {
        for (int row = 0; row < layout.fixedRows; ++row) grid.setMergeRow(row, true);
        for (int c = 0; c < layout.cols(); ++c) {
            grid.setMergeCol(c, true);
            grid.setFixedAlignment(c, Qt::AlignHCenter | Qt::AlignTop);
            for (int row = 0; row < layout.fixedRows; ++row) {
                grid.setTextMatrix(row, c, QString::fromStdString(layout.headingText(row, c)));
            }
        }
        ColourGuidelineHeadings(grid, layout);
    }
    grid.setRedraw(redraw);
}

void FillBasinGrid(FlexGrid& grid, const Model& m, const BasinGridLayout& layout, bool blankBelow)
{
    // A negative count becomes 0, so nothing is filled; one above kBasinRowsMax is cut, so no loop
    // below runs past the last basin row.
    const int count = std::clamp<int>(m.BasinRowCount(m.CurStage, m.CurPond), 0, kBasinRowsMax);
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    for (int c = 1; c < layout.cols(); ++c) {
        for (int r = 1; r <= count; ++r) {
            grid.setTextMatrix(GridRowOfBasinRow(layout.screen, r), c,
                               QString::fromStdString(BasinCellText(m, layout, r, c)));
        }
        // Blanking starts right after the counted rows: with a count of 3, rows 4..10 are emptied
        // in this column. Column 0 keeps its row numbers, as the loop starts at 1.
        if (!blankBelow) continue;
        for (int r = count + 1; r <= kBasinRowsMax; ++r) {
            grid.setTextMatrix(GridRowOfBasinRow(layout.screen, r), c, QString());
        }
    }
    grid.setRedraw(redraw);
}

void ColourGuidelineHeadings(FlexGrid& grid, const BasinGridLayout& layout)
{
    // Without a name column or a heading row the block below would end before it begins (last row
    // -1, for instance).
    if (layout.cols() <= kBasinNameCol || layout.fixedRows == 0) return;
    grid.setCellBackColor(GridBlock{0, kBasinNameCol, layout.fixedRows - 1, layout.cols() - 1},
                          Palette16(kPaletteLightGreen));
}

}  // namespace kelvo::gui
