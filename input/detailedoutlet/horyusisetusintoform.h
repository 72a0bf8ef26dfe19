// DetailedOutletSheetForm: the window of the detailed outlet and infiltration facility sheet
// (horyusisetuSinto) over its controller DetailedOutletSheet (input/detailedoutlet/horyusisetusinto.h):
// the counts and assumed sections, the facility grid edited in its own cells with the kind and face
// lists, the row commands and the edit menu, the individual-input sheet with one frame of fields per
// kind (the fields' rules are input/detailedoutlet/sheetfields.h), the sketch area, the tools' buttons
// and the chain's buttons. A screen of the pond chain: it leaves by routes only.
#pragma once

#include <QColor>
#include <QScrollBar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/flexgrid.h"
#include "gui/form.h"
#include "gui/grideditor.h"
#include "gui/navigator.h"
#include "gui/print/pagepainter.h"
#include "gui/print/qtmetrics.h"
#include "input/detailedoutlet/horyusisetusinto.h"
#include "input/detailedoutlet/sheetfields.h"

namespace kelvo::gui {

class FlexGrid;
class ScrollPicture;

// The individual-input sheet's grid shaped: its rows, columns, widths, merging and alignment, as
// the detailed outlet sheet and the two-tank sheets show it.
void ShapeSintoGrid(FlexGrid& grid);
// The sheet's texts written into every cell of its grid.
void FillSintoGrid(FlexGrid& grid, const SintoGridTexts& texts);
// facolor: the body's colours cleared, the sheet row `markRow` marked, the headings in the window's
// face colour and those of the columns `green` answers for in the required colour.
void ColourSintoGrid(FlexGrid& grid, int markRow, const QColor& face, const std::function<bool(int col)>& green);
// Printerprint's page in the sketch area `picture` at the sheet's zoom, from the paper's corner (the
// area scrolls to every part of the drawing that does not fit it); `shown` keeps the page shown, so
// that the same page is not laid out again.
void ShowSintoSheetPage(ScrollPicture& picture, const std::function<void(report::PageCanvas&)>& draw, std::string& shown);

// The in-cell editing of an individual-input sheet's grid (`sheet`: a sheet controller with
// cellEditable, commitCell, gridClicked and gridKey): the editor opens on the cells the sheet says
// take a value, a finished edit is stored by the sheet and its text shown (then `stored`), and a
// click or a key follows the position by the sheet's rule. The edit menu's hooks are the caller's.
template <class Sheet>
InCellEditing SintoCellEditing(Sheet& sheet, FlexGrid& grid, std::function<void()> stored)
{
    InCellEditing editing;
    editing.editable = [&sheet](int row, int col) { return sheet.cellEditable(row, col); };
    editing.commit = [&sheet, &grid, stored = std::move(stored)](int row, int col, const std::string& text) {
        grid.setTextMatrix(row, col, QString::fromStdString(sheet.commitCell(row, col, text)));
        stored();
    };
    editing.clicked = [&sheet, &grid] { sheet.gridClicked(grid.Row()); };
    editing.key = [&sheet, &grid](int keyCode) { sheet.gridKey(grid.Row(), grid.Col(), keyCode); };
    // a sheet with the rules of its cells has a typed value that is not a number refused
    if constexpr (requires { sheet.cellRule(0, 0); })
        editing.rule = [&sheet](int row, int col) { return sheet.cellRule(row, col); };
    return editing;
}

// The controls every individual-input sheet's window wires alike, on `form` over `sheet` (a sheet
// controller with scrolled, showSheet, drawSheetPage, back, first, menu and the row commands): the
// sheet's scroll bar VScroll1 (a value set from code runs nothing), "個別入力   シート表示" and "閉じる",
// "頁コピー" (the sheet's page to the clipboard), "前画面", "当初" and "ﾒﾆｭｰ" by their routes, and the
// row commands "一行追加", "一行削除" and "数値消去", each marking the project changed.
template <class Sheet>
void WireSintoSheetControls(FormCore& form, Sheet& sheet)
{
    auto& bar = form.control<QScrollBar>("VScroll1");
    QObject::connect(&bar, &QScrollBar::valueChanged, &bar, [&form, &sheet](int value) {
        if (form.running()) return;  // set from code
        form.run(kScreenWorkDoing, [&sheet, value] { sheet.scrolled(value); });
    });
    form.onClick("Command7", [&sheet] { sheet.showSheet(true); });
    form.onClick("Command6", [&sheet] { sheet.showSheet(false); });
    form.onClick("CopyPage", [&sheet] {
        QtTextMetrics metrics;
        report::RecordingCanvas canvas(metrics);
        if constexpr (requires { sheet.drawPrintedPage(canvas); }) sheet.drawPrintedPage(canvas);
        else sheet.drawSheetPage(canvas);
        CopyPageToClipboard(canvas.document(), 1);
    });
    form.onRoute("Command20", [&sheet] { return sheet.back(); }, [&sheet] { return sheet.back(); });
    form.onRoute("Command1", [&sheet] { return sheet.first(); }, [&sheet] { return sheet.first(); });
    form.onRoute("Command4", [&sheet] { return sheet.menu(); }, [&sheet] { return sheet.menu(); });
    auto rowCommand = [&form, &sheet](void (Sheet::*command)()) {
        return [&form, &sheet, command] {
            (sheet.*command)();
            form.markStored();
        };
    };
    form.onClick("Command8", rowCommand(&Sheet::insertRow));
    form.onClick("Command9", rowCommand(&Sheet::deleteRow));
    form.onClick("Command10", rowCommand(&Sheet::clearValues));
}

class DetailedOutletSheetForm : public Form {
public:
    // `sheet` and `prompt` must outlive the form; `exit` is the chain's way out. The load runs here.
    DetailedOutletSheetForm(DetailedOutletSheet& sheet, Prompt& prompt, const ScreenExit& exit,
                            QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void wireTop();
    void wireGrid();
    void wireSheet();
    void wireButtons();
    void pasteWritten();
    void redrawGrid();
    void colourGrid();
    void showNames();
    void showSheetPage();

    DetailedOutletSheet& sheet_;
    FlexGrid& grid_;
    SheetFields fields_;
    // the cells a paste of the edit menu has written, stored whole once it has written them all
    struct PastedCell {
        int row, col;
        std::string text;
    };
    std::vector<PastedCell> pasted_;
    std::string shownPage_;  // the recording of the page the sketch area shows
};

}  // namespace kelvo::gui
