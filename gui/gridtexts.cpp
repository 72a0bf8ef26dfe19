// The controller's texts shown on a grid (see gridtexts.h).
#include "gui/gridtexts.h"

#include <QString>

namespace kelvo::gui {

void ShowGridTexts(FlexGrid& grid, int firstRow, int rowEnd, int firstCol, int colEnd,
                   const std::function<std::string(int row, int col)>& cell)
{
    for (int r = firstRow; r < rowEnd; ++r)
        for (int c = firstCol; c < colEnd; ++c) {
            const QString text = QString::fromStdString(cell(r, c));
            if (grid.TextMatrix(r, c) != text) grid.setTextMatrix(r, c, text);
        }
}

}  // namespace kelvo::gui
