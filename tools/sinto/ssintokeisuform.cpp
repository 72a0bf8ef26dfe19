// The infiltration test evaluation window (see ssintokeisuform.h).
#include "tools/sinto/ssintokeisuform.h"

#include <QColor>

#include "gui/flexgrid.h"
#include "gui/grideditor.h"
#include "gui/gridtexts.h"
#include "gui/openform.h"
#include "tools/sinto/ssintoshurui.h"

namespace kelvo::gui {

namespace {

constexpr int kClientWidth = 9600;
constexpr int kClientHeight = 9720 - 480;  // the window's 9720 twips less its title bar
constexpr int kLeft = 360;
constexpr int kRowHeight = 255;
constexpr int kGridTop = 1260, kGridRowsShown = 20;
// The eight widths repeat those of kSintoGridColumns and add up to 8200, or 8560 with the last
// 360. A column width changed there has to be changed here too.
constexpr int kGridWidth = 600 + 900 + 1000 + 1600 + 700 + 700 + 1600 + 1100 + 360;  // the columns and the scroll bar
// 20 rows of 255 and a margin of 60 make 5160. The two heading rows are among the 20, so the other
// points are reached by scrolling. The result lines and row buttons are placed from this height
// and move with it.
constexpr int kGridHeight = kGridRowsShown * kRowHeight + 60;
constexpr int kResultTop = kGridTop + kGridHeight + 180;
constexpr int kResultCaptionWidth = 3360, kResultLeft = kLeft + 600 + kResultCaptionWidth, kResultWidth = 1320;
constexpr int kRowButtonTop = kResultTop + 900, kRowButtonWidth = 1200, kRowButtonHeight = 450;
constexpr int kNavTop = kClientHeight - 700, kNavWidth = 1100, kNavHeight = 500, kNavStep = 1200;
// The bottom buttons are placed leftwards from here in steps of 1200: 8140, 6940, 5740 and 4540.
constexpr int kNavRight = kClientWidth - 360 - kNavWidth;

constexpr ControlStyle kKind{.points = 11, .bold = true};
constexpr ControlStyle kTitle{.points = 11};
constexpr ControlStyle kValue{.align = Align::Right, .border = Border::Single};

// The names tie each control to the code: load() and showResults() set Label1_1, Label2, Label3,
// Label5 and Label7 by name, which is why their captions are empty here. A renamed control must be
// renamed in the controller and in the handlers below.
const ControlRow kControls[] = {
    Styled({"Label1_1", ControlKind::Label, "", {kLeft, 120, 8400, 330}}, kKind),
    Styled({"Label2", ControlKind::Label, "", {kLeft, 510, 8880, 330}}, kTitle),
    {"Label3", ControlKind::Label, "", {kLeft + 240, 900, 6000, 300}},
    {"fa", ControlKind::Grid, "", {kLeft, kGridTop, kGridWidth, kGridHeight}, "", kAllLayouts, 0},
    {"Label4", ControlKind::Label, kSintoEvalA15Caption.c_str(), {kLeft + 600, kResultTop + 30, kResultCaptionWidth, 300}},
    Styled({"Label5", ControlKind::Label, "", {kResultLeft, kResultTop, kResultWidth, 330}}, kValue),
    {"Label6", ControlKind::Label, kSintoEvalQCaption.c_str(), {kLeft + 600, kResultTop + 450, kResultCaptionWidth, 300}},
    Styled({"Label7", ControlKind::Label, "", {kResultLeft, kResultTop + 420, kResultWidth, 330}}, kValue),
    {"Label8", ControlKind::Label, kSintoEvalQUnit.c_str(), {kResultLeft + kResultWidth + 60, kResultTop + 450, 900, 300}},
    {"Command8", ControlKind::CommandButton, kSintoInsertCaption.c_str(), {kLeft, kRowButtonTop, kRowButtonWidth, kRowButtonHeight}},
    {"Command9", ControlKind::CommandButton, kSintoDeleteCaption.c_str(),
     {kLeft + kRowButtonWidth + 240, kRowButtonTop, kRowButtonWidth, kRowButtonHeight}},
    {"Command10", ControlKind::CommandButton, kSintoClearCaption.c_str(),
     {kLeft + 2 * (kRowButtonWidth + 240), kRowButtonTop, kRowButtonWidth, kRowButtonHeight}},
    {"Command2", ControlKind::CommandButton, kSintoCalcCaption.c_str(), {kNavRight - 3 * kNavStep, kNavTop, kNavWidth, kNavHeight}, "",
     kAllLayouts, 1},
    {"Command21", ControlKind::CommandButton, kSintoEvalNextCaption.c_str(), {kNavRight - 2 * kNavStep, kNavTop, kNavWidth, kNavHeight},
     "", kAllLayouts, 2},
    {"Command20", ControlKind::CommandButton, kSintoEvalBackCaption.c_str(), {kNavRight - kNavStep, kNavTop, kNavWidth, kNavHeight}, "",
     kAllLayouts, 3},
    {"Command4", ControlKind::CommandButton, kSintoEvalMenuCaption.c_str(), {kNavRight, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 4},
};

// Unpacks 0xRRGGBB: 0x00FFFF gives red 0, green 255 and blue 255.
QColor Rgb(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

void SetUpGrid(FlexGrid& grid)
{
    // The grid gets its size first, because the widths, heights and colours below address single
    // rows and columns.
    grid.setRows(kSintoGridRows);
    grid.setCols(kSintoGridCols);
    grid.setFixedRows(kSintoGridFixedRows);
    grid.setFixedCols(1);
    for (int col = 0; col < kSintoGridCols; ++col) {
        grid.setColWidth(col, kSintoGridColumns[col].width);
        if (col >= 1) grid.setColAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
        if (col < kSintoFirstComputedCol) continue;
        // Starts at row 0, so the headings of columns 5 to 7 are coloured along with their values.
        for (int row = 0; row < kSintoGridRows; ++row) grid.setCellBackColor(row, col, Rgb(kSintoComputedColour));
    }
    for (int row = 0; row < kSintoGridRows; ++row) grid.setRowHeight(row, kRowHeight);
}

}  // namespace

SsintokeisuForm::SsintokeisuForm(Ssintokeisu& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), screen_(screen)
{
    OpenForm(*this, exit, kSintoEvalScreen);
    // The controls must exist before fa_ is looked up and before the handlers are attached by
    // name.
    build(kControls);
    setClientSize(kClientWidth, kClientHeight);

    fa_ = &control<FlexGrid>("fa");
    SetUpGrid(*fa_);

    GridEditing editing;
    editing.touched = [this](const GridTouch& t) { screen_.touch(t.row); };
    editing.editable = [](int row, int col) { return Ssintokeisu::inputCell(row, col); };
    editing.commit = [this](const GridEdit& e) {
        GridEditStored stored;
        // commit() sets the flag both ways, false at its start and true on a refusal, so the
        // editor can tell a refused value from a commit that merely has no next cell.
        stored.moveTo = screen_.commit(e.row, e.col, e.text, e.end == GridEditEnd::Enter, &stored.refused);
        return stored;
    };
    editing.menu.writable = [](int row, int col) { return Ssintokeisu::inputCell(row, col); };
    editing.menu.clear = [this](int row, int col) { screen_.cutCell(row, col); };
    editing.menu.store = [this](int row, int col, const std::string& text) { screen_.pasteCell(row, col, text); };
    // Clear and store work on one cell at a time. The recount and the notice of a refused value
    // wait for this call, which follows the whole block.
    editing.menu.redraw = [this] { screen_.afterBlockEdit(); };
    editing.box = "Text";
    editGrid("fa", std::move(editing));

    const auto rowEdit = [this](bool insert, bool remove) {
        // Pending cell text is stored before the points move; stored afterwards, it would land on
        // whichever point had shifted into its row.
        storeGridEdits();
        // Nothing and Refused leave the points as they were, so only Done is marked as a change.
        if (screen_.insertDelete(insert, remove) == SintoRowEdit::Done) markStored();
        focusLater("fa");
    };
    onClick("Command8", [rowEdit] { rowEdit(true, false); });
    onClick("Command9", [rowEdit] { rowEdit(false, true); });
    onClick("Command10", [this] {
        storeGridEdits();
        screen_.clearValues();
        // Marked without a condition, as clearValues() has no outcome that leaves the points
        // alone.
        markStored();
        focusLater("fa");
    });
    onClick("Command2", [this] {
        storeGridEdits();
        screen_.calculate();
    });
    onRoute("Command21", [this] { return screen_.nextTarget(); },
            [this] {
                storeGridEdits();
                // An empty result keeps the window open, after next() has told the user why. The
                // two handlers below wrap a plain Route instead: going back or to the menu is not
                // refused, even when the amount is withdrawn.
                return screen_.next();
            });
    onRoute("Command20", [this] { return screen_.backTarget(); },
            [this] {
                storeGridEdits();
                return std::optional<Route>(screen_.back());
            });
    onRoute("Command4", RouteTarget(),
            [this] {
                storeGridEdits();
                return std::optional<Route>(screen_.menu());
            });

    // load() changes the model and the controller's texts but no widget. The refresh after it
    // brings them to the controls, with the cursor on (2, 1).
    screen_.load();
    setWindowTitle(QString::fromStdString(screen_.caption()));
    refreshForm();
    centre();
    focusLater("fa");
}

void SsintokeisuForm::showGrid()
{
    // The former setting is remembered and put back, so a caller that had already switched
    // redrawing off keeps it off. Meanwhile 52 by 8 cells are written without a repaint for each.
    const bool redraw = fa_->Redraw();
    fa_->setRedraw(false);
    ShowGridTexts(*fa_, 0, screen_.rows(), 0, screen_.cols(), [&](int row, int col) { return screen_.cell(row, col); });
    fa_->setRedraw(redraw);
    if (const std::optional<std::pair<int, int>> c = screen_.takeCursor()) {
        // The position is taken from the controller even if it fails this test, so one outside the
        // grid's data cells is dropped and not tried again.
        if (c->first >= fa_->FixedRows() && c->first < fa_->Rows() && c->second >= fa_->FixedCols() && c->second < fa_->Cols()) {
            fa_->setRow(c->first);
            fa_->setCol(c->second);
            fa_->ShowCell(c->first, c->second);
        }
    }
}

void SsintokeisuForm::refresh()
{
    apply(screen_.state());
    showGrid();
}

}  // namespace kelvo::gui
