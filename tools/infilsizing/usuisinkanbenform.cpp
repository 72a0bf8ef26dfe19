// The infiltration-facility sizing screen's window (see usuisinkanbenform.h).
#include "tools/infilsizing/usuisinkanbenform.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QRegularExpression>
#include <QStringList>

#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/grideditor.h"
#include "gui/gridtexts.h"
#include "gui/openform.h"

namespace kelvo::gui {

namespace {

// The headings' runs of blanks placed their words on the lines of the old fixed-width cells: each
// run (two blanks or more, half- or full-width) is a line break here, so that a heading shows its
// lines as the old cells did ("浸 透", "ﾄﾚﾝﾁ", "(m)") and no unit is broken at a "/" by the wrap;
// a single blank stays within its line.
QString ShownHeading(const std::string& heading)
{
    // The class holds both the half-width blank and the full-width one (U+3000), so a run mixing
    // the two is still one break. Being static, the pattern is compiled on the first call only.
    static const QRegularExpression kLineBreak(QStringLiteral("[ \u3000]{2,}"));
    QStringList lines;
    // "浸 透  ﾄﾚﾝﾁ" splits at the double blank into "浸 透" and "ﾄﾚﾝﾁ". Trimming takes off a single
    // blank left at either end, and a heading of blanks alone ends as an empty text without a
    // line.
    for (const QString& part : QString::fromStdString(heading).split(kLineBreak, Qt::SkipEmptyParts))
        if (const QString line = part.trimmed(); !line.isEmpty()) lines << line;
    return lines.join(QLatin1Char('\n'));
}

constexpr int kClientWidth = 13320, kClientHeight = 9240;
constexpr double kScreenPoints = 9;
constexpr int kGridLeft = 720, kGridTop = 1200, kGridHeight = 4545;
// One width for each grid column, in the unit of the control rectangles. The totals' labels are
// placed from the same numbers, so changing a width moves them along with their columns.
constexpr int kColWidths[kSizingGridCols] = {355, 1450, 1070, 1070, 1070, 1070, 1070, 1070, 1070, 1070, 1070};
constexpr int kGridExtra = 320;  // room for the frame and the scroll bar beside the columns
// The columns add up to 11435, which with the extra 320 makes 11755; from the left edge 720 the
// grid then ends at 12475, inside the client width 13320.
constexpr int GridWidth()
{
    int w = kGridExtra;
    for (int c : kColWidths) w += c;
    return w;
}
// The left edge of column `col`, measured as the controls are: column 2 starts at 720 + 355 + 1450
// = 2525. The grid's frame is not counted.
constexpr int ColLeft(int col)
{
    int x = kGridLeft;
    for (int c = 0; c < col; ++c) x += kColWidths[c];
    return x;
}
// The grid ends at 1200 + 4545 = 5745, just above the first line of totals; the area line follows
// one label height lower, 5760 + 240 = 6000.
constexpr int kTotalTop = 5760, kAreaTop = 6000, kTotalHeight = 240;
// The legend label "この色部分を入力" takes this colour, and the headings of the input columns take
// kLightGreen. The two must stay the same green, or the legend no longer explains the grid.
constexpr std::uint32_t kInputGreen = 0x00FF00;
constexpr ControlStyle kTotalStyle{.align = Align::Right};
const QColor kLightGreen(0, 255, 0);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

// The names tie the rows to the code: the grid, the buttons and the labels are found by the
// controller's name constants, so a renamed row needs its constant changed too. A row naming a
// frame gives its position within that frame.
constexpr ControlRow kControls[] = {
    {"Label1", ControlKind::Label, "浸透量の目標値=", {720, 870, 1620, 270}},
    {"Text1", ControlKind::NumericField, "", {2400, 840, 1195, 330}, "", kAllLayouts, 0},
    {"Label2", ControlKind::Label, " (mm/hr)", {3660, 870, 1080, 270}},
    {"fa", ControlKind::Grid, "", {kGridLeft, kGridTop, GridWidth(), kGridHeight}, "", kAllLayouts, 1},
    // the totals, each under its column
    Styled({"Label21_0", ControlKind::Label, "計", {ColLeft(0), kTotalTop, ColLeft(2) - ColLeft(0), kTotalHeight}},
           {.align = Align::Centre}),
    Styled({"Label6_0", ControlKind::Label, "", {ColLeft(2), kTotalTop, kColWidths[2], kTotalHeight}}, kTotalStyle),
    Styled({"Label7_0", ControlKind::Label, "", {ColLeft(3), kTotalTop, kColWidths[3], kTotalHeight}}, kTotalStyle),
    Styled({"Label7_1", ControlKind::Label, "", {ColLeft(4), kTotalTop, kColWidths[4], kTotalHeight}}, kTotalStyle),
    Styled({"Label7_2", ControlKind::Label, "", {ColLeft(5), kTotalTop, kColWidths[5], kTotalHeight}}, kTotalStyle),
    Styled({"Label7_3", ControlKind::Label, "", {ColLeft(6), kTotalTop, kColWidths[6], kTotalHeight}}, kTotalStyle),
    Styled({"Label7_4", ControlKind::Label, "", {ColLeft(10), kTotalTop, kColWidths[10], kTotalHeight}}, kTotalStyle),
    // the total area, centred under both area columns: right-aligned under the second one it
    // read as that column's total broken onto a second line
    Styled({"Label7_5", ControlKind::Label, "", {ColLeft(2), kAreaTop, ColLeft(4) - ColLeft(2), kTotalHeight}},
           {.align = Align::Centre}),
    // the result
    {"Label3", ControlKind::Label, "設計浸透強度", {720, 6360, 2400, 240}},
    {"Label4", ControlKind::Label, "", {720, 6600, 9960, 270}},
    // the file
    {"Command11", ControlKind::CommandButton, "ﾌｧｲﾙを開く", {4320, 7680, 1560, 420}, "", kAllLayouts, 5,
     "新規のデータを入力したい場合に使用します"},
    {"Label5_2", ControlKind::Label, "ファイル名", {720, 8205, 1080, 270}},
    {"Label33", ControlKind::Label, "", {1860, 8205, 8760, 270}},
    // the row commands
    {"Frame4", ControlKind::Frame, "", {10320, 60, 2880, 1020}},
    {"Command8", ControlKind::CommandButton, "一行追加", {120, 210, 840, 390}, "Frame4", kAllLayouts, 2,
     "カーソルのある行の上に１行挿入される"},
    {"Command9", ControlKind::CommandButton, "一行削除", {1020, 210, 840, 390}, "Frame4", kAllLayouts, 3,
     "カーソルのある行が削除される"},
    {"Command10", ControlKind::CommandButton, "数値消去", {1920, 210, 840, 390}, "Frame4", kAllLayouts, 4,
     "データをすべて０にします。誤って必要なデータを消さないように！"},
    Styled({"Label15", ControlKind::Label, "この色部分を入力", {120, 660, 2640, 270}, "Frame4"},
           {.align = Align::Centre, .back = kInputGreen}),
    // the save frame
    {"Frame1", ControlKind::Frame, "", {11160, 6240, 2040, 2160}},
    {"Label8", ControlKind::Label, "データ保存", {120, 210, 1800, 270}, "Frame1"},
    {"Command13", ControlKind::MouseUpButton, "ファイル保存", {120, 540, 1800, 420}, "Frame1", kAllLayouts, 6},
    {"Command12", ControlKind::MouseUpButton, "保存なし", {120, 1020, 1800, 420}, "Frame1", kAllLayouts, 7},
    {"Label45", ControlKind::Label, "拡張子\"ukn\"", {120, 1560, 1800, 270}, "Frame1"},
    // the ways out
    {"Command20", ControlKind::CommandButton, "ﾒﾆｭｰ", {11040, 8520, 855, 540}, "", kAllLayouts, 18},
    {"Command21", ControlKind::CommandButton, "次画面", {12000, 8520, 1080, 540}, "", kAllLayouts, 17},
};

}  // namespace

UsuiSinKanbenForm::UsuiSinKanbenForm(UsuiSinKanben& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), screen_(screen)
{
    OpenForm(*this, exit, kInfilSizingToolScreen);
    setWindowTitle(QString::fromStdString(kSizingCaption));
    setFont(UiFont(kGothicFace, kScreenPoints));
    // The controls must exist before anything below looks one up by name; the grid setup and the
    // button wiring both do.
    build(kControls);
    setClientSize(kClientWidth, kClientHeight);

    setUpGrid();
    wireGrid();
    bindFields(screen_.fields());

    // The row acted on is the one the grid last reported to the controller. The focus goes back to
    // the grid whether or not the insertion was accepted, so that typing can go on there.
    onClick(kSizingInsertButton, [this] {
        screen_.insertRow();
        focusLater(kSizingGrid);
    });
    onClick(kSizingDeleteButton, [this] {
        screen_.deleteRow();
        focusLater(kSizingGrid);
    });
    onClick(kSizingClearButton, [this] { screen_.clearValues(); });
    onClick(kSizingOpenButton, [this] { screen_.open(); });
    onMouseUp(kSizingSaveButton, [this] { screen_.save(); });
    onMouseUp(kSizingNoSaveButton, [this] { screen_.noSave(); });
    // An empty route keeps the screen open, as after a cancelled save.
    onRoute(kSizingMenuButton, RouteTarget(), [this] { return screen_.menu(); });
    onRoute(kSizingNextButton, RouteTarget(), [this] { return screen_.next(); });

    // Loading comes before the first refresh, so the window opens with the remembered file's data
    // and its calculated result.
    screen_.load();
    // Grid row 4 is data row 1 (4 − 3), the same row the controller starts on, so a row command
    // given before the grid is touched acts on the row shown as current.
    grid_->setRow(kSizingHeadRows);
    grid_->setCol(kSizingColLandUse);
    refreshForm();
    centre();
    focusLater(kSizingTargetField);
}

void UsuiSinKanbenForm::setUpGrid()
{
    grid_ = &control<FlexGrid>(kSizingGrid);
    grid_->setRows(kSizingGridRows);
    grid_->setCols(kSizingGridCols);
    grid_->setFixedRows(kSizingHeadRows);
    grid_->setFixedCols(1);
    for (int c = 0; c < kSizingGridCols; ++c) {
        grid_->setColWidth(c, kColWidths[c]);
        grid_->setMergeCol(c, true);
        grid_->setFixedAlignment(c, Qt::AlignCenter);
        // Columns 0 and 1, the row number and the land-use text, keep the grid's default
        // alignment.
        if (c >= 2) grid_->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int r = 0; r < kSizingHeadRows; ++r) grid_->setMergeRow(r, true);
    // Merging is kept to the headings: neighbouring data cells often hold equal values and must
    // stay separate cells.
    grid_->setMergeCells(FlexGrid::MergeMode::HeadingsOnly);
    grid_->setWordWrap(true);
    for (int r = 0; r < kSizingHeadRows; ++r)
        for (int c = 0; c < kSizingGridCols; ++c) {
            grid_->setTextMatrix(r, c, ShownHeading(SizingHeading(r, c)));
            // Green marks the headings of columns 1 to 9, which take input; the row number and the
            // calculated column 10 stay plain.
            if (c >= 1 && c <= kSizingLastInputCol) grid_->setCellBackColor(r, c, kLightGreen);
        }
    // Row 4 gets 1 and row 23 gets 20. The numbers are written once here, since refreshing fills
    // the columns from 1 on.
    for (int r = kSizingHeadRows; r < kSizingGridRows; ++r)
        grid_->setTextMatrix(r, 0, QString::number(r - (kSizingHeadRows - 1)));
}

// Cells are edited in a floating box: a committed edit is stored and calculated; Enter moves on by
// the screen's rule; the edit menu's cut and paste store into the tables and calculate once.
void UsuiSinKanbenForm::wireGrid()
{
    GridEditing editing;
    editing.touched = [this](const GridTouch& t) { screen_.setCurrentRow(t.row); };
    editing.editable = [](int row, int col) { return UsuiSinKanben::editable(row, col); };
    // The value is stored before the move is worked out. Only Enter asks for a move: from (4, 9)
    // to (5, 1), from (23, 9) nowhere.
    editing.commit = [this](const GridEdit& e) {
        screen_.commitCell(e.row, e.col, e.text);
        GridEditStored stored;
        if (e.end == GridEditEnd::Enter) stored.moveTo = UsuiSinKanben::enterStep(e.row, e.col);
        return stored;
    };
    editing.menu.clear = [this](int row, int col) { screen_.clearCell(row, col); };
    editing.menu.store = [this](int row, int col, const std::string& text) { screen_.storeCell(row, col, text); };
    // Column 10 counts here though it cannot be edited, so a cut or paste may reach over the row
    // result.
    editing.menu.writable = [](int row, int col) { return row >= kSizingHeadRows && col >= 1; };
    // Clearing and storing do not calculate, so a block of six cells costs one calculation here.
    // It must precede the refresh, or the old totals would be shown.
    editing.menu.redraw = [this] {
        screen_.editDone();
        refreshForm();
    };
    editGrid(kSizingGrid, std::move(editing));
    // Moving through the grid without editing also sets the row for the row commands. Heading rows
    // are passed over, since row 3 would give data row 0.
    connect(grid_, &FlexGrid::cellEntered, this, [this](int row, int) {
        if (row >= kSizingHeadRows) screen_.setCurrentRow(row);
    });
}

void UsuiSinKanbenForm::refresh()
{
    apply(screen_.state());
    auto& result = control<QLabel>(kSizingResultLabel);
    QPalette palette = result.palette();
    // Set on every refresh, because the label keeps its palette and would stay red after the
    // target is reached.
    palette.setColor(QPalette::WindowText, screen_.targetReached() ? kBlack : kRed);
    result.setPalette(palette);
    control<QLabel>(kSizingFileLabel).setToolTip(QString::fromStdString(screen_.path()));

    // Drawing is held back while 20 rows of 10 cells are rewritten, and must be switched on again
    // afterwards.
    grid_->setRedraw(false);
    ShowGridTexts(*grid_, kSizingHeadRows, kSizingGridRows, 1, kSizingGridCols,
        [&](int r, int c) { return screen_.cellText(r, c); });
    grid_->setRedraw(true);
    // Taking the move also empties it, so the cursor jumps once and later refreshes leave it where
    // the user put it.
    if (const auto move = screen_.takeGridMove()) {
        grid_->setRow(move->first);
        grid_->setCol(move->second);
        grid_->ShowCell(move->first, move->second);
    }
}

}  // namespace kelvo::gui
