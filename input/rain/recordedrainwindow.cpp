// The recorded-rain screens' shared window part (see recordedrainwindow.h).
#include "input/rain/recordedrainwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <vector>

#include "gui/flexgrid.h"
#include "gui/focuskeys.h"
#include "gui/fonts.h"
#include "gui/gridedit.h"
#include "gui/grideditor.h"
#include "gui/namefield.h"
#include "gui/numericfield.h"
#include "gui/palette16.h"

namespace kelvo::gui {

namespace {

// Builds the shared window of the recorded-rain screens and ties its controls to the
// RecordedRainTable controller, which owns the data and the rules. The constructor lays out the
// controls, then wires fields, grid and buttons; the deriving screen calls start() afterwards.
// User events go to the controller, and refresh() brings the result back: the state, a refill of
// the table if the controller asked for one, and the focus it wants. The grid holds display text,
// filled from the controller by row and column.
constexpr int kLabelHeight = 240;
constexpr int kFieldHeight = 315;
constexpr ControlStyle kWrappedNote = {.wrap = true};
// The back colour of the shown rows past the end of the span: the old palette's grey (entry 7).
constexpr int kPastEndBackColour = kPaletteWhite;

// The controls inside the screens' frames of the bounds (Frame5) and of the table (Frame6), which
// stand alike in both; Command10's tool tip is each screen's own.
std::vector<ControlRow> FrameRows(const char* timeButton)
{
    // Tab runs start date, start time, end date, end time (0 to 3) and then the table (5), so a
    // date is followed by its own time; the buttons are left out of the tab order.
    return {
        {"Label3", ControlKind::Label, "年：西暦　　月：１～１２　　日：１～３１　　時間：１～２４　　分：０～５９",
         {120, 300, 8040, kLabelHeight}, "Frame5"},
        {"Label4", ControlKind::Label, "開始年月日（例 １９８７．２．１１）", {120, 660, 3840, kLabelHeight}, "Frame5"},
        {"Text2", ControlKind::NameField, "", {4080, 615, 1320, kFieldHeight}, "Frame5", kAllLayouts, 0},
        {"Label5", ControlKind::Label, "開始時分（例 １３：１５）", {120, 1020, 3840, kLabelHeight}, "Frame5"},
        {"Text4", ControlKind::NameField, "", {4080, 975, 780, kFieldHeight}, "Frame5", kAllLayouts, 1},
        {"Label6", ControlKind::Label, "完了年月日（例 １９８７．２．１２）", {120, 1380, 3840, kLabelHeight}, "Frame5"},
        {"Text3", ControlKind::NameField, "", {4080, 1335, 1320, kFieldHeight}, "Frame5", kAllLayouts, 2},
        {"Label7", ControlKind::Label, "完了時分（例 　９：２５）", {120, 1740, 3840, kLabelHeight}, "Frame5"},
        {"Text5", ControlKind::NameField, "", {4080, 1695, 780, kFieldHeight}, "Frame5", kAllLayouts, 3},
        {timeButton, ControlKind::CommandButton, "時刻の計算", {4080, 2130, 1560, 420}, "Frame5", kAllLayouts, kNoTab},
        {"fa", ControlKind::Grid, "", {120, 360, 5560, 4080}, "Frame6", kAllLayouts, 5},
        {"Command8", ControlKind::CommandButton, "一行追加", {6000, 360, 1400, 420}, "Frame6", kAllLayouts, kNoTab,
         "カーソルのある行の上に１行挿入される"},
        {"Command9", ControlKind::CommandButton, "一行削除", {6000, 900, 1400, 420}, "Frame6", kAllLayouts, kNoTab,
         "カーソルのある行が削除される"},
        Styled({"LabelPastEnd", ControlKind::Label, "", {5760, 2040, 2400, 2160}, "Frame6"}, kWrappedNote),
    };
}

}  // namespace

// grid_ is a reference and has to be bound in the initialiser list, yet the grid exists only once
// build() has run. The lambda therefore names the window, sets its font and builds it before
// returning the grid. The shared rows follow the screen's own, which hold the frames they name as
// parents.
RecordedRainWindow::RecordedRainWindow(RecordedRainTable& rain, Prompt& prompt, QWidget* parent, const std::string& name,
                                       std::span<const ControlRow> controls, const int (&colWidths)[4],
                                       const char* timeButton)
    : Form(prompt, parent), rain_(rain), grid_([&]() -> FlexGrid& {
          setObjectName(QString::fromStdString(name));
          setFont(UiFont(kGothicFace, kScreenFontPoints));
          std::vector<ControlRow> rows(controls.begin(), controls.end());
          const std::vector<ControlRow> framed = FrameRows(timeButton);
          rows.insert(rows.end(), framed.begin(), framed.end());
          build(rows);
          return control<FlexGrid>("fa");
      }())
{
    // One row more than the data for the headings in row 0, so that grid row r is table row r,
    // from 1 to 1000.
    grid_.setRows(kJisekiRows + 1);
    grid_.setCols(4);
    grid_.setFixedRows(1);
    grid_.setFixedCols(1);
    const char* headings[] = {"   番号", "    年月日  ", " 時刻(時分)", "降雨量R(mm)"};
    for (int c = 0; c < 4; ++c) {
        grid_.setColWidth(c, colWidths[c]);
        grid_.setTextMatrix(0, c, QString::fromUtf8(headings[c]));
    }
    for (int r = 1; r <= kJisekiRows; ++r) grid_.setTextMatrix(r, 0, QString::number(r));
    wireFields();
    wireGrid();
    onClick(timeButton, [this] { rain_.timeCalc(); });
    // Edits pending in the grid are stored before the command, because it moves or clears the rows
    // they belong to. The call through a member pointer still reaches the screen's override of the
    // virtual addRow and deleteRow.
    auto rowCommand = [this](void (RecordedRainTable::*command)()) {
        return [this, command] {
            storeGridEdits();
            (rain_.*command)();
            markStored();
        };
    };
    onClick("Command8", rowCommand(&RecordedRainTable::addRow));
    onClick("Command9", rowCommand(&RecordedRainTable::deleteRow));
    onClick("Command10", rowCommand(&RecordedRainTable::clearRows));
}

// Kept out of the constructor, since a virtual call made there would not reach the deriving
// screen's refreshOwn().
void RecordedRainWindow::start()
{
    rain_.load();
    refreshForm();
    grid_.setRow(1);
    grid_.setCol(1);
    centre();
}

void RecordedRainWindow::wireFields()
{
    for (const char* name : {"Text2", "Text3", "Text4", "Text5"}) {
        auto& field = control<NameField>(name);
        const bool date = std::string_view(name) == "Text2" || std::string_view(name) == "Text3";
        const bool end = std::string_view(name) == "Text3" || std::string_view(name) == "Text5";
        field.setMaxLength(date ? 10 : 5);
        // textEdited fires for typing but not for setText, so the text put in on focus below does
        // not come back as a change.
        connect(&field, &QLineEdit::textEdited, this,
                [this, name](const QString& text) { rain_.textChanged(name, text.toStdString()); });
        onFocus(name, [this, name, &field] {
            rain_.focused(name);
            field.setText(QString::fromStdString(rain_.focusText(name)));
            // Selected once the current event is over, as Qt's handling of a mouse press would
            // otherwise place the caret and drop the selection.
            QTimer::singleShot(0, &field, [&field] { field.selectAll(); });
        });
        // An empty name means that a check failed and the cursor stays; Enter still returns true
        // then.
        onKeyDown(name, [this, date, end](int key, int) {
            if (key != VbKey::Enter) return false;
            const std::string focus = date ? rain_.dateEntered(end) : rain_.timeEntered(end);
            if (!focus.empty()) moveFocusLater(focus);
            return true;
        });
        onLeave(name, [this, date, end] {
            if (date) rain_.dateLeft(end);
            else rain_.timeLeft(end);
        });
    }
    bindFields(rain_.fields());
}

void RecordedRainWindow::wireGrid()
{
    GridEditing editing;
    editing.touched = [this](const GridTouch& t) { rain_.touched(t.row); };
    editing.editable = [](int, int col) { return col >= 1 && col <= 3; };
    editing.commit = [this](const GridEdit& e) {
        // The cell shows what storeCell returns, not the typed text, so a normalised or refused
        // entry appears as the model has it.
        grid_.setTextMatrix(e.row, e.col, QString::fromStdString(rain_.storeCell(e.row, e.col, e.text)));
        GridEditStored stored;
        // Leaving the cell in another way than by Enter sets no target cell.
        if (e.end == GridEditEnd::Enter)
            if (const auto to = RecordedRainTable::enterMove(e.row, e.col)) stored.moveTo = *to;
        return stored;
    };
    GridEditHooks hooks;
    hooks.clear = [this](int row, int col) { rain_.menuCleared(row, col); };
    hooks.store = [this](int row, int col, const std::string& text) { rain_.menuPasted(row, col, text); };
    // The table is filled right here, so the controller's fill request is taken down too; left
    // standing, it would make the next refresh() fill again and move the cursor to currentCell().
    hooks.redraw = [this] {
        rain_.cellsChanged();
        rain_.takeGridFill();
        fillGrid();
    };
    editing.menu = std::move(hooks);
    editGrid("fa", std::move(editing)).setFrame(false);
}

// Jdisp: the rows the table shows from the model, the others empty.
void RecordedRainWindow::fillGrid()
{
    // Redrawing is held back while up to 3000 cells are written. Rows after the shown ones are
    // emptied, so that nothing stays from a longer table.
    grid_.setRedraw(false);
    const int shown = rain_.shownRows();
    for (int r = 1; r <= kJisekiRows; ++r)
        for (int c = 1; c <= 3; ++c)
            grid_.setTextMatrix(r, c, r <= shown ? QString::fromStdString(rain_.cellText(r, c)) : QString());
    showPastEnd();
    grid_.setRedraw(true);
}

// The shown rows past the end of the span in grey, and the note that says why they are there.
void RecordedRainWindow::showPastEnd()
{
    const std::string note = rain_.pastEndNote();
    control<QLabel>("LabelPastEnd").setText(QString::fromStdString(note));
    const int span = rain_.spanRows();
    const int shown = rain_.shownRows();
    // The colour is taken off the whole table first, or rows grey under an earlier span would stay
    // grey. With 60 minutes at a pitch of 10, the span is Int(6 + 1.5) = 7 rows; if 10 are shown,
    // rows 8 to 10 turn grey.
    grid_.setCellBackColor(GridBlock{1, 1, kJisekiRows, 3}, QColor());
    if (!note.empty()) grid_.setCellBackColor(GridBlock{span + 1, 1, shown, 3}, Palette16(kPastEndBackColour));
}

void RecordedRainWindow::refresh()
{
    setWindowTitle(QString::fromStdString(rain_.caption()));
    apply(rain_.state());
    refreshOwn();
    // Reading the request clears it, so one request gives one fill; the cursor follows the
    // controller only then.
    if (rain_.takeGridFill()) {
        fillGrid();
        const auto [row, col] = rain_.currentCell();
        grid_.setRow(row);
        grid_.setCol(col);
    } else {
        showPastEnd();  // the bounds or the pitch may have changed the span
    }
    const std::string focus = rain_.takeFocus();
    if (!focus.empty()) moveFocusLater(focus);
}

void RecordedRainWindow::moveFocusLater(const std::string& name)
{
    // Runs after the current event, and is dropped if the window is gone by then. The cell,
    // visibility and enabled state are read at that moment, so changes made since the request
    // count.
    QTimer::singleShot(0, this, [this, name] {
        auto& target = control<QWidget>(name);
        if (&target == &grid_) {
            const auto [row, col] = rain_.currentCell();
            grid_.setRow(row);
            grid_.setCol(col);
        }
        if (target.isVisible() && target.isEnabled()) target.setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace kelvo::gui
