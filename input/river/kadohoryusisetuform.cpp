// The window of the screen of the outlets under the river level (see kadohoryusisetuform.h).
#include "input/river/kadohoryusisetuform.h"

#include <QLineEdit>
#include <QString>

#include <optional>
#include <string>

#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/gridedit.h"
#include "gui/grideditor.h"
#include "gui/sketchpicture.h"
#include "gui/twips.h"
#include "report/figures/sluicefigure.h"

namespace kelvo::gui {

namespace {

constexpr int kClientWidth = 12960, kClientHeight = 9210;
constexpr int kLeft = 240;
constexpr int kLabelHeight = 240;
constexpr TwipsPlace kPicture = {kLeft, 420, 12480, 3480};
constexpr int kSectionTop = 4020, kSectionHeight = 300;
constexpr int kHeadTop = 4440, kHeadHeight = 480;
// The table's headings are labels that end exactly where the grid begins (4440 + 480 = 4920), so
// they read as its header row while the grid itself has no fixed row.
constexpr int kGridTop = kHeadTop + kHeadHeight;
constexpr int kGridBorder = 15;  // the grid's frame, one pixel
// Sums the controller's column widths at compile time, so a width changed there moves the frame,
// the headings and the side buttons together: 9025 for the columns, 9055 with both frame edges,
// and 240 + 9055 + 360 = 9655 for kSideLeft.
constexpr int GridColumnsWidth()
{
    int width = 0;
    for (int w : kRiverOutletColWidths) width += w;
    return width;
}
constexpr int kGridWidth = GridColumnsWidth() + 2 * kGridBorder;
constexpr int kSideLeft = kLeft + kGridWidth + 360;
constexpr int kButtonTop = 8580, kButtonHeight = 450;

constexpr std::uint32_t kLightYellow = 0xFFFFC0;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr ControlStyle kCaptionLook = {.align = Align::Centre, .valign = VAlign::Middle, .border = Border::Single,
                                       .back = kLightYellow, .opaque = true};
constexpr ControlStyle kSectionLook = {.align = Align::Centre, .valign = VAlign::Middle, .border = Border::Single,
                                       .back = kWhite, .opaque = true};
constexpr ControlStyle kHeadLook = {.align = Align::Centre, .valign = VAlign::Middle, .border = Border::Single,
                                    .points = 9};

// The left edge of column `col`'s heading: over the column of the grid.
constexpr int HeadLeft(int col)
{
    int left = kLeft + kGridBorder;
    for (int c = 0; c < col; ++c) left += kRiverOutletColWidths[c];
    return left;
}

// Heading `col` of the table over its column (the first and last reach over the grid's frame).
constexpr ControlRow Heading(const char* name, int col, const char* caption)
{
    // With the frame reach added, the heading row spans the grid exactly: column 0 starts at 255 -
    // 15 = 240, and column 6 starts at 8210 with width 1070 + 15, ending at 9295 = kLeft +
    // kGridWidth.
    int left = HeadLeft(col), width = kRiverOutletColWidths[col];
    if (col == 0) {
        left -= kGridBorder;
        width += kGridBorder;
    }
    if (col == kRiverOutletCols - 1) width += kGridBorder;
    return Styled({name, ControlKind::Label, caption, {left, kHeadTop, width, kHeadHeight}}, kHeadLook);
}

// Section label n (1..5) beside the caption "仮定断面".
constexpr ControlRow SectionLabel(int n)
{
    // The names must agree with RiverOutletSectionLabel(), through which the constructor attaches
    // the clicks. n is not checked and indexes both arrays, so it has to stay in 1..5; n = 3 gives
    // "Label9" at 240 + 1140 + 2 * 420 = 2220.
    constexpr const char* names[] = {"Label7", "Label8", "Label9", "Label10", "Label11"};
    constexpr const char* captions[] = {"１", "２", "３", "４", "５"};
    return Styled({names[n - 1], ControlKind::Label, captions[n - 1], {kLeft + 1140 + (n - 1) * 420, kSectionTop, 360,
                                                                          kSectionHeight}},
                  kSectionLook);
}

// The height of "fa" is provisional, as layOutGrid() replaces it once the row heights are known.
// The names are the keys by which the constructor finds the grid and attaches handlers, so a
// renamed control needs the same change there.
const ControlRow kControls[] = {
    {"Label1", ControlKind::Label, "", {kLeft, 120, 8000, kLabelHeight}},
    {"Picture1", ControlKind::Custom, "", kPicture},
    Styled({"Label6", ControlKind::Label, "仮定断面", {kLeft, kSectionTop, 1080, kSectionHeight}}, kCaptionLook),
    SectionLabel(1), SectionLabel(2), SectionLabel(3), SectionLabel(4), SectionLabel(5),
    Heading("Label12", 0, "No"),
    Heading("Label13", 1, "敷高(m)"),
    Heading("Label14", 2, "放流施設\n(最下段から)"),
    Heading("Label15", 3, " 呑口断面形"),
    Heading("Label16", 4, "ｵﾘﾌｨｽ長さ\nL(m)"),
    Heading("Label17", 5, "流入損失\n係数(λ)"),
    Heading("Label18", 6, "ｵﾘﾌｨｽ粗度\n係数(n)"),
    {"fa", ControlKind::Grid, "", {kLeft, kGridTop, kGridWidth, 3300}, "", kAllLayouts, 0},
    {"Command10", ControlKind::CommandButton, "数値消去", {kSideLeft, kGridTop, 1400, 420}, "", kAllLayouts, 5,
     "データをすべて０にします。誤って必要なデータを消さないように！"},
    {"Command2", ControlKind::CommandButton, "完了", {kSideLeft, kGridTop + 600, 1400, 420}, "", kAllLayouts, kNoTab},
    {"Command1", ControlKind::CommandButton, "当初", {8280, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 4},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {9360, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 3},
    {"Command20", ControlKind::CommandButton, "前画面", {10440, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 2},
    {"Command21", ControlKind::CommandButton, "次画面", {11640, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 1},
};

}  // namespace

// grid_ is a reference and must be bound in the initialiser list, yet the grid exists only after
// build(). The lambda therefore builds all controls first and then returns the grid among them; it
// may use only the Form base and members declared before grid_.
RiverOutletSheetForm::RiverOutletSheetForm(RiverOutletSheet& sheet, Prompt& prompt, const ScreenExit& exit,
                                           QWidget* parent)
    : Form(prompt, parent), sheet_(sheet), grid_([this]() -> FlexGrid& {
          setObjectName(QString::fromStdString(kRiverOutletSheetScreen));
          setFont(UiFont(kGothicFace, kScreenFontPoints));
          build(kControls, [](const ControlRow& row, QWidget& parent) -> QWidget* {
              auto* picture = new SketchPicture(&parent);
              // The place is copied because the sketch is kept by the picture and must not depend
              // on the builder's reference parameter. The figure is drawn to the size given in
              // kPicture, so changing that constant scales both.
              const TwipsPlace at = row.place;
              picture->setSketch(
                  [at](report::DrawSurface& s) { report::DrawSluiceFormulaFigure(s, at.width, at.height); });
              return picture;
          });
          return control<FlexGrid>("fa");
      }())
{
    setExit(exit);
    setClientSize(kClientWidth, kClientHeight);
    layOutGrid();
    wireGrid();
    for (int n = 1; n <= kSectionCases; ++n) {
        onClick(RiverOutletSectionLabel(n), [this, n] {
            // The open edit belongs to the section still shown. Stored after chooseSection(), its
            // text would go to the newly chosen section instead.
            storeGridEdits();
            sheet_.chooseSection(n);
        });
    }
    onClick("Command10", [this] {
        // Storing first closes the open edit before the zeros are written, so its text cannot come
        // back over them. After a No the typed value stays stored and markStored() is not reached.
        storeGridEdits();
        if (sheet_.clearValues()) markStored();
    });
    // an edit still open in the table is stored before the screen is left
    auto leaving = [this](Route (RiverOutletSheet::*way)()) {
        // The handler outlives this constructor, so it captures the method pointer by value. The
        // methods passed here return a plain Route, which is wrapped as an optional to match
        // next(); unlike next(), they have no way to refuse.
        return [this, way] {
            storeGridEdits();
            return std::optional<Route>((sheet_.*way)());
        };
    };
    onRoute("Command21", [this] { return sheet_.nextTarget(); }, [this] {
        // next() checks for missing values, so a number still being typed has to reach the model
        // first or it would count as missing. An empty result means that no route is taken.
        storeGridEdits();
        return sheet_.next();
    });
    onRoute("Command20", [this] { return sheet_.backTarget(); }, leaving(&RiverOutletSheet::back));
    onRoute("Command1", [this] { return sheet_.firstTarget(); }, leaving(&RiverOutletSheet::first));
    onRoute("Command4", [this] { return sheet_.menuTarget(); }, leaving(&RiverOutletSheet::menu));
    onRoute("Command2", RouteTarget(), leaving(&RiverOutletSheet::done));

    // load() raises the requests for the table, the cursor and the focus that refresh() takes, so
    // it has to come before the first refresh, and after the grid has been laid out and wired.
    sheet_.load();
    refreshForm();
    centre();
}

// The grid: 11 rows without a fixed one, the first four columns fixed, numbered down column 0,
// tall enough for every row so that no scroll bar hides the last column.
void RiverOutletSheetForm::layOutGrid()
{
    grid_.setRows(kRiverOutletRows);
    grid_.setCols(kRiverOutletCols);
    // Without a fixed row, grid row r is facility r + 1, the same numbering that cellText(),
    // editable() and storeCell() use, so no offset is needed between window and controller.
    grid_.setFixedRows(0);
    grid_.setFixedCols(kRiverOutletFixedCols);
    for (int c = 0; c < kRiverOutletCols; ++c) grid_.setColWidth(c, kRiverOutletColWidths[c]);
    for (int c : {kRoColSill, kRoColLength, kRoColEntryLoss, kRoColRoughness})
        grid_.setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    grid_.setFixedAlignment(kRoColNo, Qt::AlignCenter);
    // The numbers are written once, here; fillGrid() starts at the sill column and leaves them
    // alone.
    for (int r = 0; r < kRiverOutletRows; ++r)
        grid_.setTextArray(GridCellIndex(grid_, r, kRoColNo), QString::number(r + 1));
    // Needs the row count set above. Rows of 300 twips, for example, would give 30 + 11 * 300 =
    // 3330.
    int height = 2 * kGridBorder;
    for (int r = 0; r < kRiverOutletRows; ++r) height += grid_.RowHeight(r);
    place("fa", {kLeft, kGridTop, kGridWidth, height});
}

void RiverOutletSheetForm::wireGrid()
{
    GridEditing editing;
    editing.editable = [this](int row, int col) { return sheet_.editable(row, col); };
    // An editable cell may have no rule: a facility whose kind takes no values still accepts
    // typing, but storeCell() then keeps 0 and shows an empty cell.
    editing.rule = [this](int row, int col) { return sheet_.rule(row, col); };
    editing.commit = [this](const GridEdit& e) {
        // The cell shows what storeCell() returns, not what was typed, so the table agrees with
        // the model even where the value was not taken.
        grid_.setTextMatrix(e.row, e.col, QString::fromStdString(sheet_.storeCell(e.row, e.col, e.text)));
        GridEditStored stored;
        // Other ways of ending an edit set no target. Enter on n of row 0 goes to L of row 1, (0,
        // 6) to (1, 4); on n of row 6 enterMove() gives nothing and moveTo keeps its default.
        if (e.end == GridEditEnd::Enter)
            if (const auto to = RiverOutletSheet::enterMove(e.row, e.col)) stored.moveTo = *to;
        return stored;
    };
    GridEditHooks hooks;
    hooks.writable = [this](int row, int col) { return sheet_.editable(row, col); };
    hooks.clear = [this](int row, int col) { sheet_.clearCell(row, col); };
    // The returned text can be dropped because the redraw hook fills the whole table again from
    // the controller.
    hooks.store = [this](int row, int col, const std::string& text) { sheet_.storeCell(row, col, text); };
    hooks.redraw = [this] {
        sheet_.cellsChanged();
        // The request is taken and discarded since the fill follows at once; left raised, it would
        // make the next refresh() fill the table a second time.
        sheet_.takeGridFill();
        fillGrid();
    };
    editing.menu = std::move(hooks);
    editGrid("fa", std::move(editing)).setFrame(false);
}

// The table of the section shown, columns 1..6 of every row (the rows below the last facility
// empty).
void RiverOutletSheetForm::fillGrid()
{
    // Painting is held back while the 66 cells are written, and must be switched on again at the
    // end or the grid would stay stale.
    grid_.setRedraw(false);
    for (int r = 0; r < kRiverOutletRows; ++r)
        for (int c = kRoColSill; c < kRiverOutletCols; ++c)
            grid_.setTextMatrix(r, c, QString::fromStdString(sheet_.cellText(r, c)));
    grid_.setRedraw(true);
}

// Brings the window in line with the controller. The requests are cleared as they are taken, so a
// later refresh without new ones leaves the table and the user's cursor untouched.
void RiverOutletSheetForm::refresh()
{
    setWindowTitle(QString::fromStdString(sheet_.caption()));
    apply(sheet_.state());
    if (sheet_.takeGridFill()) fillGrid();
    if (const auto cell = sheet_.takeCursor()) {
        grid_.setRow(cell->first);
        grid_.setCol(cell->second);
        grid_.ShowCell(cell->first, cell->second);
    }
    if (sheet_.takeGridFocus()) focusLater("fa");
}

}  // namespace kelvo::gui
