// The hydrograph table's window (see hydogameninputform.h).
#include "input/hydro/hydogameninputform.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include "chains/screennames.h"
#include "core/files/hydrograph.h"
#include "gui/flexgrid.h"
#include "gui/focuskeys.h"
#include "gui/fonts.h"
#include "gui/grideditor.h"
#include "gui/namefield.h"
#include "gui/programicon.h"
#include "gui/twips.h"

namespace kelvo::gui {

namespace {

// Builds the hydrograph window from a table of control rows and joins its events to the rules
// object, which owns the texts and decides what happens. The constructor creates the controls,
// loads the rules, sets up the grid and its editing, wires the buttons and then refreshes for the
// first time. A refresh copies rows, note, caption and name out of the rules object and writes
// only the grid texts that differ. Focus requests come back as control names and are carried out
// after the current event.
constexpr int kClientWidth = 9000, kClientHeight = 8520;
constexpr int kGridLeft = 240, kGridTop = 600, kGridWidth = 3600, kGridHeight = 7680;
// Used for the grid's columns and for the headings above them, which start at 240, 695 and 2045. A
// change of width therefore moves the headings along.
constexpr int kColWidths[] = {455, 1350, 1450};
constexpr int kMouseRight = 2;

// Has to stand before the control table, which takes a pointer to its characters when it is
// initialised.
inline const std::string kLayoutNote = "ﾌｧｲﾙ形式：" + kHdgLayoutText + "流量(1)、流量(2)、･･･";

// The names are keys: the constructor looks controls up by them, and the rules object asks for
// focus with "fa", "Command1" and "Command21". A renamed row needs the same change in both places.
const ControlRow kControls[] = {
    {"Label1", ControlKind::Label, "No", {kGridLeft, 300, kColWidths[0], 285}},
    {"Label2", ControlKind::Label, "継続時間(分)", {kGridLeft + kColWidths[0], 300, kColWidths[1], 285}},
    {"Label3", ControlKind::Label, "流量(m /s)", {kGridLeft + kColWidths[0] + kColWidths[1], 300, kColWidths[2], 285}},
    Styled({"Label4", ControlKind::Label, "3", {0, 0, 120, 150}, "Label3"},
           {.face = Face::Gothic, .points = kRaisedThreePoints}),
    {"fa", ControlKind::Grid, "", {kGridLeft, kGridTop, kGridWidth, kGridHeight}, "", kAllLayouts, 0},
    {"Frame1", ControlKind::Frame, "", {4080, 120, 4680, 7080}},
    {"Label5", ControlKind::Label, "洪水名称", {240, 420, 1080, 300}, "Frame1"},
    {"Text1", ControlKind::NameField, "", {1320, 360, 3120, 360}, "Frame1", kAllLayouts, 1},
    {"Command2", ControlKind::MouseUpButton, "ファイル入力", {240, 1020, 2040, 495}, "Frame1", kAllLayouts, 2},
    {"Command1", ControlKind::MouseUpButton, "ファイル登録", {2400, 1020, 2040, 495}, "Frame1", kAllLayouts, 3},
    {"Command11", ControlKind::CommandButton, "一行追加", {240, 1800, 1320, 450}, "Frame1"},
    {"Command12", ControlKind::CommandButton, "一行削除", {1680, 1800, 1320, 450}, "Frame1"},
    {"Command13", ControlKind::CommandButton, "数値消去", {3120, 1800, 1320, 450}, "Frame1"},
    Styled({"Label6", ControlKind::Label, "", {240, 2520, 4200, 1200}, "Frame1"}, {.wrap = true}),
    Styled({"Label7", ControlKind::Label, kLayoutNote.c_str(), {240, 3840, 4200, 600}, "Frame1"}, {.wrap = true}),
    {"Command21", ControlKind::CommandButton, "戻る", {6840, 7560, 855, 615}, "", kAllLayouts, 4},
    {"Command20", ControlKind::CommandButton, "Cancel", {7800, 7560, 855, 615}},
};

}  // namespace

HydroTableForm::HydroTableForm(HydroTableInput& table, Prompt& prompt, const ScreenExit& exit,
                               QWidget* parent)
    : Form(prompt, parent), table_(table)
{
    setExit(exit);
    setObjectName(QString::fromStdString(kHydroTableScreen));
    setWindowIcon(ProgramIcon());
    setWindowTitle(QString::fromStdString(kHydroTableCaption));
    // Everything below that fetches a control by name needs the controls created here.
    build(kControls);
    setClientSize(kClientWidth, kClientHeight);
    grid_ = &control<FlexGrid>("fa");
    // the raised 3 of the unit stands over the blank of its caption
    {
        const auto& unit = control<QLabel>("Label3");
        const QFontMetrics fm(unit.font());
        // Measures the caption up to its blank in the label's own font, so the small 3 lands right
        // after the letter m. Without a blank, left would return the whole caption and the 3 would
        // stand behind it.
        const QString caption = unit.text();
        place("Label4", {Twips::FromPixels(fm.horizontalAdvance(caption.left(caption.indexOf(QLatin1Char(' '))))), 0,
                         120, 150});
    }

    // Before this call the rules object has no rows, so the grid could not be filled.
    table_.load();
    grid_->setCols(3);
    grid_->setFixedRows(0);
    for (int c = 0; c < 3; ++c) grid_->setColWidth(c, kColWidths[c]);

    // the floating box "Text": an edit of the flow column is stored and Enter moves one row down;
    // cut and paste in the edit menu act on the flow column only
    GridEditing editing;
    editing.touched = [this](const GridTouch& t) { table_.setCurrentRow(t.row); };
    // The right button's bit is taken out, so a press of it does not count as a touch that moves
    // the current flow.
    editing.touchButtons = kGridAnyButton & ~kMouseRight;
    editing.commit = [this](const GridEdit& e) {
        // The number is stored however the edit ends. Only an edit that ends as Away passes false,
        // and then a changed flow does not raise DataChanged.
        if (e.col == kHydroColFlow) table_.commitFlow(e.row, e.text, e.end != GridEditEnd::Away);
        GridEditStored stored;
        // In the last row Enter stores the flow and stays: with 400 rows, row 398 moves on to 399
        // and row 399 has no next row.
        if (e.end == GridEditEnd::Enter && e.row < grid_->Rows() - 1) stored.moveTo = {{e.row + 1, e.col}};
        return stored;
    };
    editing.rule = [this](int row, int col) { return table_.cellRule(row, col); };
    editing.menu.clear = [this](int row, int col) { table_.cutCell(row, col); };
    editing.menu.store = [this](int row, int col, const std::string& text) { table_.pasteCell(row, col, text); };
    editing.menu.writable = [this](int row, int col) { return table_.writable(row, col); };
    // Passes the grid's row so that the current flow follows the cell the menu action ended on.
    editing.menu.redraw = [this] { table_.afterClipboard(grid_->Row()); };
    editGrid("fa", std::move(editing));

    auto& name = control<NameField>("Text1");
    // Qt sends textEdited for the user's typing only, not for setText. The name written by a
    // refresh therefore does not come back as an edit that marks the entry unsaved.
    connect(&name, &QLineEdit::textEdited, this,
            [this](const QString& text) { run(kScreenWorkDoing, [this, text] { table_.nameTyped(text.toStdString()); }); });
    onFocus("Text1", [this] { table_.nameFocused(); });
    onKeyDown("Text1", [this](int key, int) {
        if (key != VbKey::Enter) return false;
        // Enter only asks for the move. Leaving the field then runs nameLeft, the same path as
        // leaving it with the mouse.
        moveFocusLater("fa");
        return true;
    });
    onLeave("Text1", [this] { table_.nameLeft(); });

    // The result is not needed here: a message has already been given on failure, and the new
    // state is read from the rules object at a refresh.
    onMouseUp("Command2", [this] { table_.fileInput(); });
    onMouseUp("Command1", [this] { table_.fileSave(); });
    onClick("Command11", [this] { table_.insertRow(); });
    onClick("Command12", [this] { table_.deleteRow(); });
    onClick("Command13", [this] { table_.clearFlows(); });
    // May yield no route, when there is no inflow or the changes are unsaved; the screen then
    // stays.
    onRoute("Command21", RouteTarget(), [this] { return table_.back(); });
    onRoute("Command20", RouteTarget(), [this] { return table_.cancel(); });

    grid_->setRow(0);
    grid_->setCol(kHydroColFlow);
    refreshForm();
    centre();
}

void HydroTableForm::fillFixedColumns()
{
    grid_->setRows(table_.rows());
    // The flow column has index 2, so exactly the number and time columns before it become fixed.
    grid_->setFixedCols(kHydroColFlow);
    for (int r = 0; r < table_.rows(); ++r)
        for (int c : {kHydroColNo, kHydroColTime})
            grid_->setTextMatrix(r, c, QString::fromStdString(table_.cellText(r, c)));
    // Remembered because numbers and times depend only on the row and the pitch taken at loading.
    // They need filling again only when the number of rows changes.
    filledRows_ = table_.rows();
}

void HydroTableForm::refresh()
{
    // Painting is held back until the loop is done, so hundreds of cells are not drawn one by one.
    grid_->setRedraw(false);
    if (filledRows_ != table_.rows()) fillFixedColumns();
    for (int r = 0; r < table_.rows(); ++r) {
        const QString text = QString::fromStdString(table_.cellText(r, kHydroColFlow));
        if (grid_->TextMatrix(r, kHydroColFlow) != text) grid_->setTextMatrix(r, kHydroColFlow, text);
    }
    grid_->setRedraw(true);
    setCaption("Label6", table_.note());
    setCaption("Frame1", table_.frameCaption());
    auto& name = control<NameField>("Text1");
    // Setting the text moves the cursor to the end of the field, so an equal name is left alone.
    // Otherwise typing in the middle of the name would be disturbed.
    if (name.text().toStdString() != table_.name()) name.setText(QString::fromStdString(table_.name()));
    moveFocusLater(table_.takeFocus());
}

// The focus moves once the event that asked for it has ended; the grid's to the current flow.
void HydroTableForm::moveFocusLater(const std::string& name)
{
    if (name.empty()) return;
    // The name is captured by value, because the caller's string may be a temporary that is gone
    // when the timer fires. With the form as context, Qt drops the call if the form is destroyed
    // first.
    QTimer::singleShot(0, this, [this, name] {
        auto& target = control<QWidget>(name);
        if (&target == grid_) {
            // Flow numbers start at 1 and rows at 0. The number is cut to the row count first, so
            // flow 401 in a grid of 400 rows selects row 399.
            grid_->setRow(std::min(table_.currentFlow(), grid_->Rows()) - 1);
            grid_->setCol(kHydroColFlow);
        }
        // A control that has been hidden or disabled by the time the timer fires is passed over,
        // and the focus stays where it is.
        if (target.isVisible() && target.isEnabled()) target.setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace kelvo::gui
