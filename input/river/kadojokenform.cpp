// The river conditions screen's window (see kadojokenform.h).
#include "input/river/kadojokenform.h"

#include <QLineEdit>
#include <QTimer>

#include <array>

#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "gui/focuskeys.h"
#include "gui/fonts.h"
#include "gui/grideditor.h"
#include "gui/optiongroup.h"
#include "gui/sketchpicture.h"
#include "input/river/kadojokencontrols.h"
#include "report/figures/channelsection.h"

namespace kelvo::gui {

namespace {

const char* const kBasinHeadings[] = {" 流域Ｎｏ", "流域面積CAr(ha)", "  流出係数(fr) "};
const char* const kLevelHeadings[] = {"  No", "時刻(分)", "河川水位(m)"};
const char* const kPointHeadings[] = {" 座標No ", "   Ｘ座標 ", "   Ｙ座標 "};

// `rows` counts data rows only, so the grid gets one row more for the headings in row 0. Data rows
// are numbered in column 0; with `rows` 0 the numbering loop does nothing and only the headings
// remain. The headings are taken as a reference to an array of three, so a list of another length
// does not compile.
FlexGrid& SetUpGrid(FlexGrid& grid, int rows, int fixedCols, const std::array<int, 3>& widths,
                    const char* const (&headings)[3])
{
    grid.setRedraw(false);
    grid.setRows(rows + 1);
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setFixedCols(fixedCols);
    for (int c = 0; c < 3; ++c) {
        grid.setColWidth(c, widths[c]);
        grid.setTextMatrix(0, c, QString::fromUtf8(headings[c]));
    }
    for (int r = 1; r <= rows; ++r) grid.setTextMatrix(r, 0, QString::number(r));
    grid.setRedraw(true);
    return grid;
}

}  // namespace

// The controls are built inside the initializer of fa_, because each grid reference can be looked
// up only once build() has made the controls. Members are initialized in the order the class
// declares them, so fa_ has to stay declared ahead of fb_ and fc_, and c_ ahead of all three.
RiverConditionsForm::RiverConditionsForm(RiverConditionsInput& conditions, Prompt& prompt, const ScreenExit& exit,
                                         QWidget* parent)
    : Form(prompt, parent), c_(conditions), fa_([this]() -> FlexGrid& {
          setObjectName(QString::fromStdString(kRiverConditionsScreen));
          setFont(UiFont(kGothicFace, kScreenFontPoints));
          build(RiverConditionsControls(), RiverConditionsFactory());
          return control<FlexGrid>("fa");
      }()),
      fb_(control<FlexGrid>("fb")), fc_(control<FlexGrid>("fc"))
{
    setExit(exit);
    setClientSize(kRiverConditionsClientWidth, kRiverConditionsClientHeight);
    SetUpGrid(fa_, kRiverBasinRows, 1, kRiverBasinColumnWidths, kBasinHeadings);
    SetUpGrid(fc_, kSectionGridPoints, 1, kSectionPointColumnWidths, kPointHeadings);
    // The level grid starts without data rows, since their number depends on the pitch and the
    // model; buildLevels() sizes it later. Its two fixed columns are the row number and the time,
    // which leaves column 2 for entry.
    SetUpGrid(fb_, 0, 2, kRiverLevelColumnWidths, kLevelHeadings);
    wireChoices();
    wireBasin();
    wireLevels();
    wirePoints();
    bindFields(c_.fields());
    onClick("Command3", [this] { c_.formulaInput(); });
    // The cell still being edited is stored before next() runs, so the controller works with what
    // the user typed last.
    onRoute("Command21", [this] { return c_.nextTarget(); }, [this] {
        storeGridEdits();
        return c_.next();
    });
    onRoute("Command20", kLevelTableScreen, [this] { return c_.back(); });
    onRoute("Command1", [this] { return c_.firstTarget(); }, [this] { return c_.first(); });
    onRoute("Command4", [this] { return c_.menuTarget(); }, [this] { return c_.menu(); });

    // Loading comes after the wiring, and refreshForm() then brings the loaded values to the
    // controls. The basin cursor is put on its first entry cell last.
    c_.load();
    refreshForm();
    fa_.setRow(1);
    fa_.setCol(1);
    centre();
}

// This runs for every result code and before the base class ends the dialog, so closed() is also
// reached on ways out that no route handled.
void RiverConditionsForm::done(int result)
{
    // the close box: what every way out does on leaving (after a route it has been done already)
    run("画面の終了", [this] { c_.closed(); });
    Form::done(result);
}

// Each group ties option buttons to the model's codes and has two handlers: one for a changed
// choice and one for releasing the mouse on a button. They go to separate controller methods, so
// an action meant for a click does not belong in the change handler.
void RiverConditionsForm::wireChoices()
{
    const ScreenState& state = c_.state();
    OptionGroup& influence = optionGroup({{"Option3", kRiverInfluenceOn}, {"Option4", kRiverInfluenceOff}});
    chooseOnChange(influence, state, [this](int v) { c_.influence(v); });
    onMouseUp(influence, [this](int v) { c_.influenceMouseUp(v); });
    OptionGroup& method = optionGroup({{"Option5", kRiverMethodComputed}, {"Option6", kRiverMethodEntered}});
    chooseOnChange(method, state, [this](int v) { c_.method(v); });
    onMouseUp(method, [this](int v) { c_.methodMouseUp(v); });
    OptionGroup& rain = optionGroup({{"Option7", kRiverRainSame}, {"Option8", kRiverRainOwnFormula}});
    chooseOnChange(rain, state, [this](int v) { c_.rainFormula(v); });
    onMouseUp(rain, [this](int v) { c_.rainFormulaMouseUp(v); });
    OptionGroup& shape = optionGroup({{"Option1", kSectionShapeSingle},
                                      {"Option2", kSectionShapeCompound},
                                      {"Option9", kSectionShapeCoordinates}});
    chooseOnChange(shape, state, [this](int v) { c_.shape(v); });
    onMouseUp(shape, [this](int v) { c_.shapeMouseUp(v); });
}

void RiverConditionsForm::wireBasin()
{
    GridEditing editing;
    // Row 0 holds the headings and column 0 the row number, so entry is limited to the area in
    // column 1 and the coefficient in column 2. The menu's `writable` below repeats the same
    // bounds; change both together.
    editing.editable = [](int row, int col) { return row >= 1 && row <= kRiverBasinRows && col >= 1 && col <= 2; };
    editing.rule = [this](int row, int col) -> std::optional<GridCellRule> { return c_.basinRule(row, col); };
    editing.commit = [this](const GridEdit& e) {
        // The cell shows the text storeBasin() returns, not the typed text, so grid and controller
        // agree on the stored value.
        fa_.setTextMatrix(e.row, e.col, QString::fromStdString(c_.storeBasin(e.row, e.col, e.text)));
        GridEditStored stored;
        // Only Enter asks for a move to another cell; after any other end of the edit `moveTo`
        // stays empty.
        if (e.end == GridEditEnd::Enter) stored.moveTo = RiverConditionsInput::basinEnterMove(e.row, e.col);
        return stored;
    };
    GridEditHooks hooks;
    hooks.writable = [](int row, int col) { return row >= 1 && row <= kRiverBasinRows && col >= 1 && col <= 2; };
    hooks.clear = [this](int row, int col) { c_.clearBasin(row, col); };
    hooks.store = [this](int row, int col, const std::string& text) { c_.pasteBasin(row, col, text); };
    // The clear and store hooks above change single cells without touching the grid; this one then
    // reports the change and refills it. The pending fill request is taken and dropped because
    // fillBasin() follows at once, and refresh() would otherwise fill again.
    hooks.redraw = [this] {
        c_.basinChanged();
        (void)c_.takeBasinFill();
        fillBasin();
    };
    editing.menu = std::move(hooks);
    editGrid("fa", std::move(editing));
}

void RiverConditionsForm::wireLevels()
{
    // The handlers below keep this reference after the method has returned, so the object behind
    // c_.levels() has to live as long as the form and must not be replaced.
    RiverLevelGrid& levels = c_.levels();
    GridEditing editing;
    editing.box = "Text5";
    editing.touched = [&levels](const GridTouch& t) { levels.touched(t.row); };
    // The row count is asked for at each call, as a new pitch or a rebuilt series can change it
    // while the form is open.
    editing.editable = [&levels](int row, int col) { return col == 2 && row >= 1 && row <= levels.rows(); };
    editing.rule = [&levels](int row, int col) -> std::optional<GridCellRule> {
        if (col != 2) return std::nullopt;
        return levels.rule(row);
    };
    editing.commit = [this, &levels](const GridEdit& e) {
        GridEditStored stored;
        if (e.col != 2) return stored;
        fb_.setTextMatrix(e.row, 2, QString::fromStdString(levels.storeCell(e.row, e.text)));
        // enterMove() may give no row, and then Enter leaves `moveTo` empty. A row it does give is
        // paired with column 2, the one entry column.
        if (e.end == GridEditEnd::Enter)
            if (const auto to = levels.enterMove(e.row)) stored.moveTo = std::pair{*to, 2};
        return stored;
    };
    GridEditHooks hooks;
    hooks.writable = [&levels](int row, int col) { return col == 2 && row >= 1 && row <= levels.rows(); };
    hooks.clear = [&levels](int row, int) { levels.clearCell(row); };
    hooks.store = [&levels](int row, int, const std::string& text) { levels.pasteCell(row, text); };
    // A requested rebuild has to come before the fill, because fillLevels() writes to rows that
    // buildLevels() creates. The fill request is dropped since the fill is done here in any case.
    hooks.redraw = [this, &levels] {
        levels.cellsChanged();
        if (levels.takeBuild()) buildLevels();
        (void)levels.takeFill();
        fillLevels();
    };
    editing.menu = std::move(hooks);
    editGrid("fb", std::move(editing));

    // Wraps a method of the level grid as a button handler that first stores the open cell edit.
    // Without that step, inserting, deleting or writing the file would work on a series lacking
    // the last typed value. The grid is fetched again at each click.
    auto command = [this](void (RiverLevelGrid::*work)()) {
        return [this, work] {
            storeGridEdits();
            (c_.levels().*work)();
        };
    };
    onClick("Command10", command(&RiverLevelGrid::erase));
    onClick("Command8", command(&RiverLevelGrid::insertRow));
    onClick("Command9", command(&RiverLevelGrid::deleteRow));
    onClick("Command5", command(&RiverLevelGrid::readFile));
    onClick("Command6", command(&RiverLevelGrid::writeFile));

    // the pitch field: its own rules (a pitch too small becomes the calculation pitch)
    auto& pitch = control<QLineEdit>("Text26");
    // Selecting the text waits for a zero timer, because a mouse press that gave the focus would
    // go on to place the cursor and undo the selection. The timer is bound to the field and dies
    // with it.
    onFocus("Text26", [this, &pitch] {
        pitch.setText(QString::fromStdString(c_.levels().pitchFocusText()));
        QTimer::singleShot(0, &pitch, [&pitch] { pitch.selectAll(); });
    });
    // Enter stores nothing itself: moving the focus to the grid makes the field lose it, and the
    // leave handler below takes the pitch. Returning true marks the key as handled.
    onKeyDown("Text26", [this](int key, int) {
        if (key != VbKey::Enter) return false;
        moveFocusLater("fb");
        return true;
    });
    onLeave("Text26", [this, &pitch] { c_.levels().pitchLeft(pitch.text().toStdString()); });
}

void RiverConditionsForm::wirePoints()
{
    RiverSectionPoints& points = c_.points();
    GridEditing editing;
    editing.box = "Text18";
    editing.touched = [&points](const GridTouch& t) { points.touched(t.row); };
    // The points grid has a fixed number of rows, so these bounds need no query, unlike those of
    // the level grid.
    editing.editable = [](int row, int col) { return row >= 1 && row <= kSectionGridPoints && col >= 1 && col <= 2; };
    editing.rule = [&points](int row, int col) -> std::optional<GridCellRule> { return points.rule(row, col); };
    editing.commit = [this, &points](const GridEdit& e) {
        fc_.setTextMatrix(e.row, e.col, QString::fromStdString(points.storeCell(e.row, e.col, e.text)));
        GridEditStored stored;
        if (e.end == GridEditEnd::Enter) stored.moveTo = RiverSectionPoints::enterMove(e.row, e.col);
        return stored;
    };
    GridEditHooks hooks;
    hooks.writable = [](int row, int col) { return row >= 1 && row <= kSectionGridPoints && col >= 1 && col <= 2; };
    hooks.clear = [&points](int row, int col) { points.clearCell(row, col); };
    hooks.store = [&points](int row, int col, const std::string& text) { points.pasteCell(row, col, text); };
    hooks.redraw = [this, &points] {
        points.cellsChanged();
        (void)points.takeFill();
        fillPoints();
    };
    editing.menu = std::move(hooks);
    editGrid("fc", std::move(editing));

    // As for the level buttons, the open edit is stored first, so a row shift or the drawing
    // includes it.
    auto command = [this](void (RiverSectionPoints::*work)()) {
        return [this, work] {
            storeGridEdits();
            (c_.points().*work)();
        };
    };
    onClick("Command7", command(&RiverSectionPoints::toggleDrawing));
    onClick("Command11", command(&RiverSectionPoints::insertRow));
    onClick("Command12", command(&RiverSectionPoints::deleteRow));
    onClick("Command13", command(&RiverSectionPoints::erase));

    // The points are read at each paint, so the drawing needs only an update() after a change.
    // Only the width and height of the place are passed, as the surface is the box itself.
    control<SketchPicture>("Picture1").setSketch([this](report::DrawSurface& s) {
        if (!c_.points().drawingShown()) return;
        const std::vector<std::pair<float, float>> at = c_.points().points();
        report::DrawCoordinateSection(s, at, kSectionDrawingPlace.width, kSectionDrawingPlace.height);
    });
}

void RiverConditionsForm::fillBasin()
{
    fa_.setRedraw(false);
    for (int r = 1; r <= kRiverBasinRows; ++r)
        for (int col = 1; col <= 2; ++col) fa_.setTextMatrix(r, col, QString::fromStdString(c_.basinText(r, col)));
    fa_.setRedraw(true);
}

// Sizes the grid and writes the number and time columns only; the levels in column 2 are left to
// fillLevels(), which both callers run afterwards. With 145 level rows the grid gets 146. With
// none, just row 0 is left and it is not fixed.
void RiverConditionsForm::buildLevels()
{
    const RiverLevelGrid& levels = c_.levels();
    const int rows = levels.rows();
    fb_.setRedraw(false);
    fb_.setRows(rows + 1);
    fb_.setFixedRows(rows > 0 ? 1 : 0);
    fb_.setFixedCols(2);
    for (int r = 1; r <= rows; ++r) {
        fb_.setTextMatrix(r, 0, QString::number(r));
        fb_.setTextMatrix(r, 1, QString::fromStdString(levels.timeText(r)));
    }
    fb_.setRedraw(true);
}

// Relies on the grid already having levels.rows() + 1 rows, so it must not run ahead of a pending
// buildLevels().
void RiverConditionsForm::fillLevels()
{
    const RiverLevelGrid& levels = c_.levels();
    fb_.setRedraw(false);
    for (int r = 1, rows = levels.rows(); r <= rows; ++r)
        fb_.setTextMatrix(r, 2, QString::fromStdString(levels.levelText(r)));
    fb_.setRedraw(true);
}

void RiverConditionsForm::fillPoints()
{
    const RiverSectionPoints& points = c_.points();
    fc_.setRedraw(false);
    for (int r = 1; r <= kSectionGridPoints; ++r)
        for (int col = 1; col <= 2; ++col) fc_.setTextMatrix(r, col, QString::fromStdString(points.cellText(r, col)));
    fc_.setRedraw(true);
}

// Brings the window in line with the controller. Plain state is applied each time, while grid
// fills, rebuilds, the redraw and the focus are one-time requests that are taken here and acted on
// once.
void RiverConditionsForm::refresh()
{
    setWindowTitle(QString::fromStdString(c_.caption()));
    apply(c_.state());
    const QString tip = QString::fromStdString(c_.arrivalToolTip());
    control<QWidget>("Text3").setToolTip(tip);
    control<QWidget>("Label2_2").setToolTip(tip);
    RiverLevelGrid& levels = c_.levels();
    setCaption("Label12", levels.fileName());
    auto& pitch = control<QLineEdit>("Text26");
    // While the user is in the pitch field its text is left alone, otherwise a refresh would
    // overwrite a half-typed value.
    if (!pitch.hasFocus()) pitch.setText(QString::fromStdString(levels.pitchText()));
    if (c_.takeBasinFill()) fillBasin();
    const bool built = levels.takeBuild();
    if (built) buildLevels();
    // takeFill() stands first on purpose: with `built` first, the short circuit would skip it
    // after a rebuild, and the request would stay pending for the next refresh.
    if (levels.takeFill() || built) {
        fillLevels();
        const auto [row, col] = levels.currentCell();
        // The series may be empty or shorter than before, so the cursor is set only when its row
        // exists.
        if (row >= 1 && row <= levels.rows()) {
            fb_.setRow(row);
            fb_.setCol(col);
        }
    }
    RiverSectionPoints& points = c_.points();
    if (points.takeFill()) {
        fillPoints();
        const auto [row, col] = points.currentCell();
        fc_.setRow(row);
        fc_.setCol(col);
    }
    // the guide or the drawing above the points, as "表示" chose
    const bool drawing = points.drawingShown();
    setShown("Frame12", !drawing);
    setShown("Picture1", drawing);
    setCaption("Command7", points.drawCaption());
    if (points.takeRedraw()) control<QWidget>("Picture1").update();
    const std::string focus = c_.takeFocus();
    if (!focus.empty()) moveFocusLater(focus);
}

// Moves the focus once the current event is finished, when a refresh has already shown or enabled
// the target. The name is captured by value because the caller's string may be gone by then. The
// basin grid returns to the controller's cell, while the other two start at their first entry
// cell; an empty level grid has no row 1, so its cursor is left alone.
void RiverConditionsForm::moveFocusLater(const std::string& name)
{
    QTimer::singleShot(0, this, [this, name] {
        auto& target = control<QWidget>(name);
        if (&target == &fa_) {
            const auto [row, col] = c_.basinCell();
            fa_.setRow(row);
            fa_.setCol(col);
        } else if (&target == &fb_ && c_.levels().rows() > 0) {
            fb_.setRow(1);
            fb_.setCol(2);
        } else if (&target == &fc_) {
            fc_.setRow(1);
            fc_.setCol(1);
        }
        // A target that is hidden or disabled at this moment is skipped, and the focus stays where
        // it is.
        if (target.isVisible() && target.isEnabled()) target.setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace kelvo::gui
