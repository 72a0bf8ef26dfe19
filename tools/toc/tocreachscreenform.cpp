// The reach screens' window (see tocreachscreenform.h).
#include "tools/toc/tocreachscreenform.h"

#include <QWidget>

#include "chains/screennames.h"
#include "gui/calculateonceshown.h"
#include "gui/flexgrid.h"
#include "gui/grideditor.h"
#include "gui/gridtexts.h"
#include "tools/toc/tocframeform.h"

namespace kelvo::gui {

namespace {

// Places (twips).
constexpr int kLeft = 360, kLabelHeight = 300, kFieldHeight = 330;
// The captions end at 1740 + 540 = 2280, exactly kGridTop, so they sit directly on the grid;
// change these values together.
constexpr int kCaptionTop = 1740, kCaptionHeight = 540;
constexpr int kGridTop = 2280, kGridHeight = 3600, kGridFrame = 330;  // scroll bar and border
// The step of 540 is the button height of 420 plus a gap of 120, which puts the three buttons at
// 2280, 2820 and 3360.
constexpr int kRowButtonLeft = 5640, kRowButtonWidth = 1080, kRowButtonHeight = 420, kRowButtonStep = 540;
constexpr int kResultLeft = 6960, kResultCaptionLeft = 7200, kResultSubLeft = 7440, kValueLeft = 9420;
constexpr int kValueWidth = 1560;
// The grid ends at 2280 + 3600 = 5880, which leaves 240 above the panel.
constexpr int kPanelTop = 6120, kPanelFirstTab = 3;
// Tab order runs field 0, grid 1, calculation button 2, then the panel from 3, the frame's buttons
// from 15 and the row buttons 19 to 21. The panel therefore has 12 places and the frame's buttons
// 4 before the numbers collide.
constexpr int kButtonFirstTab = 15, kRowButtonFirstTab = 19;
constexpr ControlStyle kHeadingStyle{.face = Face::Gothic, .points = 12};
constexpr ControlStyle kColumnStyle{.align = Align::Centre, .wrap = true};
constexpr ControlStyle kValueStyle{.align = Align::Right, .border = Border::Single};
constexpr ControlStyle kBoldStyle{.bold = true};

// The rows hold bare c_str() pointers, so each caption must come from a string that outlives the
// rows, as the namespace-scope constants do; a local string would leave a dangling pointer.
// Captions left empty here are texts the controller sets in its state.
std::vector<ControlRow> Rows(const TocReachTable& table)
{
    const bool rziha = table.layout() == TocReachLayout::Rziha;
    // Columns of 900, 1500 and 1500 would give 330 + 3900 = 4230. The row buttons start at 5640
    // and the grid at 360, so the columns may add up to 4950 before the grid runs under the
    // buttons.
    int gridWidth = kGridFrame;
    for (int col = 0; col < table.cols(); ++col) gridWidth += table.colWidth(col);
    std::vector<ControlRow> rows = {
        Styled({"Label1_1", ControlKind::Label, "", {kLeft, 240, 7200, 390}}, kHeadingStyle),
        {"Label2", ControlKind::Label, (rziha ? kRzihaInflowCaption : kTocInflowCaption).c_str(),
         {kLeft, 840, 2100, kLabelHeight}},
        {"Text1", ControlKind::NumericField, "", {2520, 810, 600, kFieldHeight}, "", kAllLayouts, 0},
        {"Label24", ControlKind::Label, kTocInflowHint.c_str(), {3180, 840, 1500, kLabelHeight}},
        // the table's caption, by the method (the controller's texts)
        {"Label3", ControlKind::Label, "", {kLeft, 1320, 11000, kLabelHeight}},
        {"fa", ControlKind::Grid, "", {kLeft, kGridTop, gridWidth, kGridHeight}, "", kAllLayouts, 1},
        {"Command8", ControlKind::CommandButton, kTocInsertCaption.c_str(),
         {kRowButtonLeft, kGridTop, kRowButtonWidth, kRowButtonHeight}, "", kAllLayouts, kRowButtonFirstTab,
         kTocInsertTip.c_str()},
        {"Command9", ControlKind::CommandButton, kTocDeleteCaption.c_str(),
         {kRowButtonLeft, kGridTop + kRowButtonStep, kRowButtonWidth, kRowButtonHeight}, "", kAllLayouts,
         kRowButtonFirstTab + 1, kTocDeleteTip.c_str()},
        {"Command10", ControlKind::CommandButton, kTocClearCaption.c_str(),
         {kRowButtonLeft, kGridTop + 2 * kRowButtonStep, kRowButtonWidth, kRowButtonHeight}, "", kAllLayouts,
         kRowButtonFirstTab + 2, kTocClearTip.c_str()},
        // the result block
        Styled({"Label5", ControlKind::Label, kTocResultHeading.c_str(), {kResultLeft, 1800, 2000, kLabelHeight}},
               kBoldStyle),
        {"Label10", ControlKind::Label, kTocLengthCaption.c_str(), {kResultCaptionLeft, 2220, 2160, kLabelHeight}},
        Styled({"Label12", ControlKind::Label, "", {kValueLeft, 2190, kValueWidth, kFieldHeight}}, kValueStyle),
        {"Label13", ControlKind::Label, kTocTimeHeading.c_str(), {kResultCaptionLeft, 2700, 3000, kLabelHeight}},
        {"Label14", ControlKind::Label, kTocT1Caption.c_str(), {kResultSubLeft, 3120, 1920, kLabelHeight}},
        Styled({"Label17", ControlKind::Label, "", {kValueLeft, 3090, kValueWidth, kFieldHeight}}, kValueStyle),
        {"Label15", ControlKind::Label, kTocT2Caption.c_str(), {kResultSubLeft, 3540, 1920, kLabelHeight}},
        Styled({"Label18", ControlKind::Label, "", {kValueLeft, 3510, kValueWidth, kFieldHeight}}, kValueStyle),
        {"Label16", ControlKind::Label, kTocTCaption.c_str(), {kResultSubLeft, 3960, 1920, kLabelHeight}},
        Styled({"Label19", ControlKind::Label, "", {kValueLeft, 3930, kValueWidth, kFieldHeight}}, kValueStyle),
        {kTocCalcButtonName, ControlKind::CommandButton, kTocCalcButton.c_str(), {kResultCaptionLeft, 4560, 1560, 450},
         "", kAllLayouts, 2},
    };
    // the column captions above the grid, over their columns
    const char* captions[4] = {"Label27", "Label28", "Label29", "Label30"};
    int left = kLeft;
    // Captions has four entries, so a table of more than four columns would read past its end.
    // Column 0 gets its fixed caption here, the others theirs from showTexts().
    for (int col = 0; col < table.cols(); ++col) {
        rows.push_back(Styled({captions[col], ControlKind::Label, col == 0 ? kTocReachNumberCaption.c_str() : "",
                               {left, kCaptionTop, table.colWidth(col), kCaptionHeight}},
                              kColumnStyle));
        left += table.colWidth(col);
    }
    return rows;
}

}  // namespace

TocReachForm::TocReachForm(TocReachScreen& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), screen_(screen)
{
    // The lambdas below capture this reference, which ties them to the table object and not to the
    // local name. They outlive the constructor, so the controller and its table must outlive the
    // form.
    TocReachTable& table = screen_.table();
    setExit(exit);
    BuildTocMethodForm(*this, table.layout() == TocReachLayout::Rziha ? kTocRzihaScreen : kTocVelocityScreen,
                       Rows(table), screen_.frame(), kPanelTop, kPanelFirstTab, kButtonFirstTab);

    fa_ = &control<FlexGrid>("fa");
    fa_->setRows(table.rows());
    fa_->setCols(table.cols());
    // The headings are labels above the grid, so grid row 0 is already the first table row and row
    // numbers pass to the table unshifted. Column 0 is fixed because it holds the reach number.
    fa_->setFixedRows(0);
    fa_->setFixedCols(1);
    for (int col = 0; col < table.cols(); ++col) {
        fa_->setColWidth(col, table.colWidth(col));
        if (col > 0) fa_->setColAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    }

    bindFields(screen_.fields());

    GridEditing editing;
    editing.touched = [&table](const GridTouch& t) { table.touch(t.row); };
    editing.editable = [&table](int row, int col) { return table.editable(row, col); };
    editing.rule = [&table](int row, int col) { return table.rule(row, col); };
    // The table stores the text and answers with the cell to go to next; it is told whether Enter
    // ended the edit, since that can decide the move.
    editing.commit = [&table](const GridEdit& e) {
        GridEditStored stored;
        stored.moveTo = table.commit(e.row, e.col, e.text, e.end == GridEditEnd::Enter);
        return stored;
    };
    editing.menu.writable = [&table](int row, int col) { return table.editable(row, col); };
    // Clearing and pasting go cell by cell, while the follow-up for the whole block is left to
    // afterBlockEdit().
    editing.menu.clear = [&table](int row, int col) { table.cutCell(row, col); };
    editing.menu.store = [&table](int row, int col, const std::string& text) { table.pasteCell(row, col, text); };
    editing.menu.redraw = [&table] { table.afterBlockEdit(); };
    editing.box = "Text";
    editGrid("fa", std::move(editing));

    // Text still in the open cell editor is stored before the rows move; stored afterwards, it
    // could land in a different reach. The handlers copy this lambda because the local one ends
    // with the constructor.
    const auto rowEdit = [this](bool insert, bool remove) {
        storeGridEdits();
        screen_.insertDelete(insert, remove);
        focusLater("fa");
    };
    onClick("Command8", [rowEdit] { rowEdit(true, false); });
    onClick("Command9", [rowEdit] { rowEdit(false, true); });
    onClick("Command10", [this] {
        storeGridEdits();
        screen_.clearValues();
        focusLater("fa");
    });
    // The calculation reads the model, so a value still being typed has to be stored first or the
    // result would miss it.
    onClick(kTocCalcButtonName, [this] {
        storeGridEdits();
        screen_.calculate();
    });
    // Both ways out store the open edit first, so the frame judges and calculates with the values
    // on screen.
    WireTocFrame(
        *this, screen_.frame(),
        [this] {
            storeGridEdits();
            return screen_.leaveMain();
        },
        [this] {
            storeGridEdits();
            return screen_.recalculate();
        });

    // Loading comes after the controls, bindings and grid hooks exist, and before the form is
    // shown. The calculation that may raise a message waits until the window is visible.
    screen_.load();
    ShowTocMethodForm(*this, screen_.caption(), "Text1");
    CalculateOnceShown(*this, "計算実行", [this] { screen_.activate(); });
}

void TocReachForm::showGrid()
{
    TocReachTable& table = screen_.table();
    // The earlier redraw setting is restored instead of switched on, so a caller that had turned
    // redrawing off keeps it off.
    const bool redraw = fa_->Redraw();
    fa_->setRedraw(false);
    ShowGridTexts(*fa_, 0, table.rows(), 0, table.cols(), [&](int row, int col) { return table.cell(row, col); });
    fa_->setRedraw(redraw);
    // A cursor position is taken from the table once; when none is pending, the user's current
    // cell stays selected. ShowCell scrolls the new cell into view.
    if (const std::optional<std::pair<int, int>> c = table.takeCursor()) {
        fa_->setRow(c->first);
        fa_->setCol(c->second);
        fa_->ShowCell(c->first, c->second);
    }
}

void TocReachForm::refresh()
{
    RefreshTocMethodForm(*this, screen_.state(), screen_.frame());
    showGrid();
}

}  // namespace kelvo::gui
