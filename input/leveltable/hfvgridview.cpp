// The level-area-volume grids on their FlexGrid (see the header).
#include "input/leveltable/hfvgridview.h"

#include <QString>
#include <algorithm>
#include <cstddef>

#include "gui/flexgrid.h"
#include "gui/palette16.h"

namespace kelvo::gui {

void ApplyHvGridLayout(FlexGrid& grid, const HvGridLayout& layout)
{
    // The drawing state found on entry is put back at the end instead of being forced on, so a
    // caller that has already switched redraw off can apply layout and texts in one go without a
    // repaint in between.
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    grid.Clear();
    grid.setRows(layout.rows);
    grid.setCols(layout.cols());
    grid.setFixedRows(layout.fixedRows);
    grid.setFixedCols(layout.fixedCols);
    for (int c = 0; c < layout.cols(); ++c) {
        const HvGridColumn& column = layout.columns[static_cast<std::size_t>(c)];
        grid.setColWidth(c, column.widthTw);
        grid.setTextMatrix(0, c, QString::fromStdString(column.heading));
        if (column.computed) grid.setCellBackColor(GridBlock{0, c, layout.rows - 1, c}, Palette16(kHvComputedColour));
    }
    // Numbering starts at 1 because row 0 holds the headings: a layout of 101 rows gets the
    // numbers 1 to 100.
    for (int r = 1; r < layout.rows; ++r) grid.setTextMatrix(r, 0, QString::number(r));
    grid.setRedraw(redraw);
}

void ApplyHvGridTexts(FlexGrid& grid, const HvGridTexts& texts)
{
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    const int rows = std::min(grid.Rows(), kHvGridRows + 1);
    const int cols = std::min(grid.Cols(), HvGridTexts::kCols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const QString text = QString::fromStdString(texts.text(r, c));
            // Only cells whose text differs are written, so applying the same texts again after an
            // event touches no cell.
            if (grid.TextMatrix(r, c) != text) grid.setTextMatrix(r, c, text);
        }
    }
    grid.setRedraw(redraw);
}

}  // namespace kelvo::gui
