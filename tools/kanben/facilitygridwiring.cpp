// The Qt side of the table screens' grid family (see facilitygridwiring.h).
#include "tools/kanben/facilitygridwiring.h"

#include <QColor>

#include "gui/grideditor.h"
#include "gui/gridtexts.h"

namespace kelvo::gui {

namespace {

// Joins the widget-free FacilityGrid to the Qt grid and the row buttons. The controller holds the
// texts: ShowFacilityGrid copies them into the grid, and the handlers set in WireFacilityGrid
// carry touches, edits, cuts and pastes back to it. Row buttons store a pending edit before they
// change the table, and mark the form as stored only after a real change.
QColor Rgb(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

void SetUpFacilityGrid(FlexGrid& grid, const FacilityGrid& rows)
{
    const KanbenGridMemberTable& table = rows.table();
    grid.setRows(rows.rows());
    grid.setCols(table.cols);
    grid.setFixedRows(0);
    grid.setFixedCols(1);
    for (int col = 0; col < table.cols; ++col) {
        grid.setColWidth(col, table.columns[col].width);
        if (table.columns[col].cell != KanbenCell::Shown) continue;
        for (int row = 0; row < rows.rows(); ++row) grid.setCellBackColor(row, col, Rgb(kKanbenComputedColour));
    }
}

void ShowFacilityGrid(FlexGrid& grid, FacilityGrid& rows)
{
    // The earlier redraw setting is put back rather than forced on, so a caller that had switched
    // drawing off keeps it off.
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    ShowGridTexts(grid, 0, rows.rows(), 0, rows.cols(), [&](int row, int col) { return rows.cell(row, col); });
    grid.setRedraw(redraw);
    if (const std::optional<std::pair<int, int>> c = rows.takeCursor()) {
        // A requested cell outside the grid or in the fixed column is ignored; with one fixed
        // column, (0, 1) is the first cell accepted.
        if (c->first >= 0 && c->first < grid.Rows() && c->second >= grid.FixedCols() && c->second < grid.Cols()) {
            grid.setRow(c->first);
            grid.setCol(c->second);
            grid.ShowCell(c->first, c->second);
        }
    }
}

void WireFacilityGrid(FormCore& form, FacilityGrid& rows)
{
    GridEditing editing;
    editing.touched = [&rows](const GridTouch& t) { rows.touch(t.row); };
    editing.commit = [&rows](const GridEdit& e) {
        GridEditStored stored;
        stored.moveTo = rows.commit(e.row, e.col, e.text, e.end == GridEditEnd::Enter);
        return stored;
    };
    editing.menu.clear = [&rows](int row, int col) { rows.cutCell(row, col); };
    editing.menu.store = [&rows](int row, int col, const std::string& text) { rows.pasteCell(row, col, text); };
    editing.menu.redraw = [&rows] { rows.afterBlockEdit(); };
    editing.box = "Text";
    form.editGrid("fa", std::move(editing));

    const auto rowEdit = [&form, &rows](bool insert, bool remove) {
        // Text still in the edit box must be stored before rows move; stored later, it could land
        // in a row that now holds other data.
        form.storeGridEdits();
        if (rows.insertDelete(insert, remove) == KanbenRowEdit::Done) form.markStored();
        form.focusLater("fa");
    };
    form.onClick("Command8", [rowEdit] { rowEdit(true, false); });
    form.onClick("Command9", [rowEdit] { rowEdit(false, true); });
    form.onClick("Command10", [&form, &rows] {
        form.storeGridEdits();
        if (rows.clearValues()) form.markStored();
        form.focusLater("fa");
    });
}

}  // namespace kelvo::gui
