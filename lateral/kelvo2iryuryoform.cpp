// The channel inflow screen's window (see kelvo2iryuryoform.h).
#include "lateral/kelvo2iryuryoform.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

#include "chains/pondchains.h"
#include "gui/flexgrid.h"
#include "gui/focuskeys.h"
#include "gui/fonts.h"
#include "gui/grideditor.h"
#include "gui/namefield.h"
#include "gui/optiongroup.h"
#include "gui/programicon.h"
#include "gui/twips.h"

namespace kelvo::gui {

namespace {

// The client area (twips); the window is 9720 twips high with its title bar.
constexpr int kClientWidth = 9600, kClientHeight = 9390;
constexpr double kScreenPoints = 9;
constexpr int kRow = 240, kFieldHeight = 330;
// In the order of kInflowColNo, kInflowColTime and kInflowColFlow. The header labels in kControls
// are placed from the same numbers, so they stay over their columns: Label7 starts at 240 + 455 +
// 1345 = 2040. The sum, 3290, leaves 310 twips of the grid's width.
constexpr int kColWidths[] = {455, 1345, 1490};
constexpr int kGridLeft = 240, kGridTop = 600, kGridWidth = 3600, kGridHeight = 6120;
constexpr int kMouseRight = 2;

// The names are keys: the constructor's wiring, the entries of the controller's state() and the
// names takeFocus() returns all refer to them, so a rename has to be made everywhere. The two
// MouseUpButton entries are wired with onMouseUp, the CommandButton ones with onClick or onRoute.
constexpr ControlRow kControls[] = {
    {"Frame1", ControlKind::Frame, "河道に流入する流量データの入力方法", {240, 240, 9120, 900}},
    {"Option1", ControlKind::OptionButton, "降雨強度式(実績降雨を含む)から計算", {240, 390, 3600, 300}, "Frame1", kAllLayouts, 0},
    {"Option2", ControlKind::OptionButton, "流量データ入力", {3960, 390, 1800, 300}, "Frame1", kAllLayouts, 1},
    {"Command2", ControlKind::MouseUpButton, "ファイル入力", {6840, 300, 2040, 450}, "Frame1", kAllLayouts, 5},

    {"Frame3", ControlKind::Frame, "", {240, 1320, 9120, 6960}},
    {"Label2", ControlKind::Label, "No", {kGridLeft, 330, kColWidths[0], kRow}, "Frame3"},
    {"Label6", ControlKind::Label, "継続時間(分)", {kGridLeft + kColWidths[0], 330, kColWidths[1], kRow}, "Frame3"},
    {"Label7", ControlKind::Label, "流量(m /s)", {kGridLeft + kColWidths[0] + kColWidths[1], 330, kColWidths[2], kRow}, "Frame3"},
    Styled({"Label8", ControlKind::Label, "3", {0, 0, 120, 150}, "Label7"}, {.face = Face::Gothic, .points = kRaisedThreePoints}),
    {"fa", ControlKind::Grid, "", {kGridLeft, kGridTop, kGridWidth, kGridHeight}, "Frame3", kAllLayouts, 4},
    {"Label4", ControlKind::Label, "洪水名称", {4080, 480, 1020, kRow}, "Frame3"},
    {"Text1", ControlKind::NameField, "", {5160, 420, 3720, kFieldHeight}, "Frame3", kAllLayouts, 2},
    {"Label9", ControlKind::Label, "入力時間ピッチ T(分)=", {4080, 960, 2100, kRow}, "Frame3"},
    {"Text2", ControlKind::NumericField, "", {6240, 900, 720, kFieldHeight}, "Frame3", kAllLayouts, 3},
    {"Label1", ControlKind::Label, "", {7080, 960, 1320, kRow}, "Frame3"},
    {"Command11", ControlKind::CommandButton, "一行追加", {4080, 1560, 1440, 450}, "Frame3"},
    {"Command12", ControlKind::CommandButton, "一行削除", {5640, 1560, 1440, 450}, "Frame3"},
    {"Command13", ControlKind::CommandButton, "数値消去", {7200, 1560, 1440, 450}, "Frame3"},
    {"Command1", ControlKind::MouseUpButton, "ファイル登録", {4080, 2280, 2040, 450}, "Frame3", kAllLayouts, 6},
    Styled({"Label5", ControlKind::Label,
            "データ配列                　名称、流量数、ピッチ、    (継続時間-流量)、()の    流量数繰り返し",
            {4080, 2940, 2400, 1200}, "Frame3"},
           {.wrap = true}),

    {"Command3", ControlKind::CommandButton, "当初", {5760, 8520, 855, 450}},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {6720, 8520, 855, 450}},
    {"Command20", ControlKind::CommandButton, "前画面", {7680, 8520, 855, 450}, "", kAllLayouts, 8},
    {"Command21", ControlKind::CommandButton, "次画面", {8640, 8520, 855, 450}, "", kAllLayouts, 7},
};

}  // namespace

ChannelInflowForm::ChannelInflowForm(ChannelInflow& inflow, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), inflow_(inflow)
{
    setExit(exit);
    setObjectName(QString::fromStdString(kLateralInflowScreen));
    setWindowIcon(ProgramIcon());
    setFont(UiFont(kGothicFace, kScreenPoints));
    build(kControls);
    setClientSize(kClientWidth, kClientHeight);
    // Has to come before load(), which works on the current pond's tables. After this early return
    // grid_ is still null and no handler is connected, which is why refresh() asks usable() again.
    if (!inflow_.usable()) {
        prompt.message(kLateralDataMissingMessage);
        exit.leave(Route::menu());
        return;
    }
    grid_ = &control<FlexGrid>("fa");
    // the raised 3 of the unit stands over the blank of its caption
    {
        const auto& unit = control<QLabel>("Label7");
        const QFontMetrics fm(unit.font());
        const QString caption = unit.text();
        // The text before the blank, "流量(m", is measured in the label's real font and turned into
        // twips, so the 3 follows the font instead of a fixed offset. A caption without a blank
        // gives index -1, for which left() returns the whole text, and the 3 would stand at its
        // end.
        place("Label8", {Twips::FromPixels(fm.horizontalAdvance(caption.left(caption.indexOf(QLatin1Char(' '))))), 0,
                         120, 150});
    }

    // Called straight on the controller before the option group is wired, so the method it selects
    // does not pass through the onChoice handler and its markStored().
    inflow_.load();
    grid_->setCols(3);
    // The headings are labels above the grid, so row 0 is already value 1; the controller's row +
    // 1 arithmetic relies on there being no header row.
    grid_->setFixedRows(0);
    for (int c = 0; c < 3; ++c) grid_->setColWidth(c, kColWidths[c]);

    // the floating box "Text": an edit of the flow column is stored and Enter moves one row down;
    // cut and paste in the edit menu act on the flow column only
    GridEditing editing;
    // Keeps the controller's current value in step with the grid, since inserting and deleting a
    // row act on that value: touching row 4 makes value 5 current.
    editing.touched = [this](const GridTouch& t) { inflow_.setCurrentRow(t.row); };
    // The right button is masked out, so pressing it does not count as a touch that changes the
    // current value.
    editing.touchButtons = kGridAnyButton & ~kMouseRight;
    editing.editable = [this](int row, int col) { return inflow_.writable(row, col); };
    editing.commit = [this](const GridEdit& e) {
        if (e.col == kInflowColFlow) inflow_.commitFlow(e.row, e.text);
        GridEditStored stored;
        // Only Enter asks for a move, and not from the last row: with 300 rows, Enter in row 298
        // goes to 299, Enter in row 299 asks for none. The column is kept.
        if (e.end == GridEditEnd::Enter && e.row < grid_->Rows() - 1) stored.moveTo = {{e.row + 1, e.col}};
        return stored;
    };
    editing.rule = [this](int row, int col) { return inflow_.cellRule(row, col); };
    editing.menu.clear = [this](int row, int col) { inflow_.cutCell(row, col); };
    editing.menu.store = [this](int row, int col, const std::string& text) { inflow_.pasteCell(row, col, text); };
    editing.menu.writable = [this](int row, int col) { return inflow_.writable(row, col); };
    // Run after a cut or paste, with the grid's row at that moment as the last row touched.
    editing.menu.redraw = [this] { inflow_.afterClipboard(grid_->Row()); };
    editGrid("fa", std::move(editing));

    // The numbers paired with the options are the InflowMethod codes chooseMethod() takes.
    auto& method = optionGroup({{"Option1", 1}, {"Option2", 2}});
    onChoice(method, [this](int v) {
        inflow_.chooseMethod(v);
        markStored();
    });
    // Separate from the choice above, because a choice made with the keyboard has no mouse release
    // and must not run this step.
    onMouseUp(method, [this](int v) { inflow_.methodMouseUp(v); });

    auto& name = control<NameField>("Text1");
    // textEdited is emitted for the user's edits only, not for setText(), so the text written by
    // refresh() does not come back here as a change. The lambda copies the text because the
    // signal's reference is not to be kept.
    connect(&name, &QLineEdit::textEdited, this,
            [this](const QString& text) { run(kScreenWorkDoing, [this, text] {
            inflow_.nameTyped(text.toStdString());
            markStored();
        }); });
    onKeyDown("Text1", [this](int key, int) {
        // Returning false leaves every other key to the box's normal handling; Enter is taken here
        // and leads on to the pitch.
        if (key != VbKey::Enter) return false;
        moveFocusLater("Text2");
        return true;
    });
    bindFields(inflow_.fields());

    onMouseUp("Command2", [this] {
        // A cancelled or refused file returns false, and then nothing is marked as stored.
        if (inflow_.fileInput()) markStored();
    });
    onMouseUp("Command1", [this] { inflow_.fileSave(); });
    onClick("Command11", [this] {
        inflow_.insertRow();
        markStored();
    });
    onClick("Command12", [this] {
        inflow_.deleteRow();
        markStored();
    });
    onClick("Command13", [this] {
        inflow_.clearFlows();
        markStored();
    });
    // a flow still in the floating box counts: it is stored before the hydrograph is checked
    onRoute("Command21", [this] { return inflow_.nextTarget(); },
            [this] {
                storeGridEdits();
                return inflow_.next();
            });
    // Going back or to the start yields a route each time, while next() may return nullopt, which
    // keeps the screen open.
    onRoute("Command20", [this] { return RouteTarget(inflow_.back()); }, [this] { return inflow_.back(); });
    onRoute("Command3", [this] { return RouteTarget(inflow_.first()); }, [this] { return inflow_.first(); });
    onRoute("Command4", RouteTarget(), [this] { return inflow_.menu(); });

    grid_->setRow(0);
    grid_->setCol(kInflowColFlow);
    // The first fill: until here the grid has its columns but neither the pond's row count nor its
    // texts.
    refreshForm();
    centre();
}

// Brings the window in line with the controller. Texts are compared before they are written, so a
// refresh after a small edit touches only what changed.
void ChannelInflowForm::refresh()
{
    // Also protects the lines below from the null grid_ left by the constructor's early return.
    if (!inflow_.usable()) return;  // left while it loaded
    setWindowTitle(QString::fromStdString(inflow_.caption()));
    apply(inflow_.state());
    // Repainting is held back while the cells are compared and filled: 300 values already mean 900
    // cells. It must be switched on again below on every path, so do not return in between.
    grid_->setRedraw(false);
    if (grid_->Rows() != inflow_.rows()) {
        grid_->setRows(inflow_.rows());
        // The index of the flow column doubles as the count of fixed columns: 2 fixes columns 0
        // and 1, number and time, and leaves the flow free.
        grid_->setFixedCols(kInflowColFlow);
    }
    for (int r = 0; r < inflow_.rows(); ++r)
        for (int c : {kInflowColNo, kInflowColTime, kInflowColFlow}) {
            const QString text = QString::fromStdString(inflow_.cellText(r, c));
            if (grid_->TextMatrix(r, c) != text) grid_->setTextMatrix(r, c, text);
        }
    grid_->setRedraw(true);
    auto& name = control<NameField>("Text1");
    const std::string stored = inflow_.floodName();
    // setText() puts the cursor at the end and drops the undo history, so it must not run while
    // the user types in the middle of a name. After an edit stored as typed both texts agree and
    // the box is left alone.
    if (name.text().toStdString() != stored) name.setText(QString::fromStdString(stored));
    moveFocusLater(inflow_.takeFocus());
}

// The focus moves once the event that asked for it has ended; the grid's to the current value.
void ChannelInflowForm::moveFocusLater(const std::string& name)
{
    if (name.empty()) return;
    // The delay of 0 runs the lambda when control is back in the event loop. With the form as
    // context object it is dropped if the form is destroyed first; the name is copied because the
    // caller's string may be gone by then.
    QTimer::singleShot(0, this, [this, name] {
        auto& target = control<QWidget>(name);
        if (&target == grid_) {
            // The current value counts from 1, rows from 0, and the value may lie beyond the rows:
            // value 301 in a grid of 300 rows gives min 300, so row 299.
            grid_->setRow(std::min(inflow_.currentValue(), grid_->Rows()) - 1);
            grid_->setCol(kInflowColFlow);
        }
        // A hidden or disabled control gets no focus. If it was the grid, as when its panel is
        // hidden for the flow computed from rainfall, the branch below uses the next-screen button
        // instead.
        if (target.isVisible() && target.isEnabled()) target.setFocus(Qt::OtherFocusReason);
        else if (&target == grid_) control<QWidget>("Command21").setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace kelvo::gui
