// The probability-rainfall input window (see ritinputform.h).
#include "tools/probrain/ritinputform.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/gridtexts.h"
#include "gui/openform.h"
#include "gui/optiongroup.h"
#include "gui/sketchpicture.h"
#include "report/figures/ritformula.h"

namespace kelvo::gui {

namespace {

constexpr int kClientWidth = 13200, kClientHeight = 9720;
constexpr double kScreenPoints = 9;
constexpr int kField = 330, kLabelH = 270, kOptionH = 300;

// The grids: widths, the tallest heights and the counts up to which a grid fits its rows.
constexpr int kFaWidth = 2355, kFaColWidths[kRitFaCols] = {500, 1555}, kFaTallest = 4090, kFaFitRows = 15;
// The columns add up to 3735 of the 4035 width, and the 300 left over take the borders and the
// scroll bar. The durations grid leaves the same 300: 2355 less 500 and 1555.
constexpr int kFbWidth = 4035, kFbColWidths[kRitFbCols] = {500, 1500, 1735}, kFbTallest = 3240, kFbFitRows = 11;
// Used both in the control table and in sizeGrids(), which places the grids again at each refresh;
// separate numbers would make the grids jump.
constexpr int kFaTop = 1140, kFbTop = 2190;
// Room for the grids' borders beside their rows, and for a vertical scroll bar beside their columns.
constexpr int kGridBorder = 60;

// The reference points of the four formulas in the formula picture (twips).
constexpr int kFormulaX[4] = {200, 1400, 3000, 4220};
constexpr int kFormulaY = 450;

// The names are the link to RitInput, which sets texts, checks and visibility by them and returns
// them as focus targets, so a renamed control must be renamed there too. Positions inside a frame
// or the picture count from that container, and each container stands ahead of its contents.
constexpr ControlRow kControls[] = {
    Styled({"Label1", ControlKind::Label, "年最大時間降雨データの入力", {240, 120, 4200, 360}}, {.points = 12, .bold = true}),

    // durations
    {"Frame1", ControlKind::Frame, "記録継続時間入力", {240, 600, 2775, 5460}},
    {"Label2", ControlKind::Label, "継続時間数＝", {120, 330, 1200, kLabelH}, "Frame1"},
    {"Text1", ControlKind::NumericField, "", {1320, 300, 600, kField}, "Frame1", kAllLayouts, 0},
    {"Label3", ControlKind::Label, "単位", {120, 750, 480, kLabelH}, "Frame1"},
    {"Option1", ControlKind::OptionButton, "分", {600, 735, 700, kOptionH}, "Frame1", kAllLayouts, 16},
    {"Option2", ControlKind::OptionButton, "時間", {1380, 735, 900, kOptionH}, "Frame1", kAllLayouts, 17},
    {"fa", ControlKind::Grid, "", {120, kFaTop, kFaWidth, kFaTallest}, "Frame1", kAllLayouts, 1},
    Styled({"Label11", ControlKind::Label, "", {240, 6180, 2775, 2900}}, {.wrap = true}),

    // annual maxima
    {"Frame2", ControlKind::Frame, "年最大時間降雨データ入力", {3180, 600, 4275, 7440}},
    {"Label4", ControlKind::Label, "継続年数＝", {120, 330, 1020, kLabelH}, "Frame2"},
    {"Text2", ControlKind::NumericField, "", {1140, 300, 700, kField}, "Frame2", kAllLayouts, 4},
    {"Label9", ControlKind::Label, "年号", {2040, 330, 480, kLabelH}, "Frame2"},
    {"Option3", ControlKind::OptionButton, "和暦", {2520, 315, 780, kOptionH}, "Frame2", kAllLayouts, 2},
    {"Option4", ControlKind::OptionButton, "西暦", {3300, 315, 780, kOptionH}, "Frame2", kAllLayouts, 3},
    Styled({"Label5", ControlKind::Label, "", {120, 660, 3960, 780}, "Frame2"}, {.wrap = true}),
    Styled({"Label6", ControlKind::Label, "", {120, 660, 3960, 780}, "Frame2"}, {.wrap = true}),
    {"Frame3", ControlKind::Frame, "", {120, 1440, 3900, 690}, "Frame2"},
    {"Label7", ControlKind::Label, "継続時間", {120, 300, 900, kLabelH}, "Frame3"},
    {"Label8", ControlKind::Label, "", {1020, 300, 1080, kLabelH}, "Frame3"},
    {"Command1", ControlKind::CommandButton, "前へ", {2160, 210, 780, 390}, "Frame3"},
    {"Command2", ControlKind::CommandButton, "次へ", {3000, 210, 780, 390}, "Frame3"},
    {"fb", ControlKind::Grid, "", {120, kFbTop, kFbWidth, kFbTallest}, "Frame2", kAllLayouts, 5},
    {"Command3", ControlKind::CommandButton, "年月日　自動作成", {120, 5520, 1860, 420}, "Frame2"},
    {"Command4", ControlKind::CommandButton, "年月日全削除", {2100, 5520, 1860, 420}, "Frame2"},
    {"Command5", ControlKind::MouseUpButton, "年月日整理", {120, 6000, 1860, 420}, "Frame2"},
    Styled({"Label12", ControlKind::Label,
            "最初の年月日を元に年だけを+1し月日は最初と同じものが無条件で入力されますので要注意",
            {120, 6480, 3900, 810}, "Frame2"},
           {.wrap = true}),

    // method and options
    {"Label13", ControlKind::Label, "確率雨量計算式の選択", {7560, 660, 2400, kLabelH}},
    {kRitMethodNoteLabel, ControlKind::Label, "", {9960, 660, 3000, kLabelH}},
    Styled({"Combo1", ControlKind::ComboBox, "", {7560, 960, 4200, 360}, "", kAllLayouts, 6},
           {.face = Face::Mincho, .points = 10, .bold = true}),
    {"Frame4", ControlKind::Frame, "", {7560, 1440, 4200, 1020}},
    {"Label10", ControlKind::Label, "", {120, 240, 2400, kLabelH}, "Frame4"},
    {"Option6", ControlKind::OptionButton, "全点", {120, 600, 900, kOptionH}, "Frame4", kAllLayouts, 7},
    {"Option5", ControlKind::OptionButton, "上位数点", {1140, 600, 1320, kOptionH}, "Frame4", kAllLayouts, 8},
    {"Text3", ControlKind::NumericField, "", {2520, 585, 600, kField}, "Frame4", kAllLayouts, 9},
    {"Label14", ControlKind::Label, "毎年最大値法の措置", {7560, 2580, 2400, kLabelH}},
    {"Frame6", ControlKind::Frame, "", {7560, 2880, 4200, 660}},
    {"Label15", ControlKind::Label, "確率年の１年増", {120, 270, 1680, kLabelH}, "Frame6"},
    {"Option11", ControlKind::OptionButton, "あり", {1920, 255, 900, kOptionH}, "Frame6", kAllLayouts, 10},
    {"Option12", ControlKind::OptionButton, "なし", {2880, 255, 900, kOptionH}, "Frame6", kAllLayouts, 11},

    // formula types
    {"Label16", ControlKind::Label, "降雨強度式の選択", {7560, 3720, 2400, kLabelH}},
    {"Picture1", ControlKind::Custom, "", {7560, 4020, 5400, 1500}},
    {"Option7", ControlKind::OptionButton, "君島式", {120, 60, 1080, kOptionH}, "Picture1", kAllLayouts, 12},
    {"Option8", ControlKind::OptionButton, "久野・石黒式", {1320, 60, 1560, kOptionH}, "Picture1", kAllLayouts, 13},
    {"Option9", ControlKind::OptionButton, "Sherman式", {2940, 60, 1080, kOptionH}, "Picture1", kAllLayouts, 14},
    {"Option10", ControlKind::OptionButton, "Talbot式", {4200, 60, 1140, kOptionH}, "Picture1", kAllLayouts, 15},

    // navigation
    {"Command20", ControlKind::CommandButton, "前画面", {10980, 8880, 960, 495}, "", kAllLayouts, 19},
    {"Command21", ControlKind::CommandButton, "次画面", {12000, 8880, 960, 495}, "", kAllLayouts, 18},
};

}  // namespace

// The order of the steps matters: the controls are built, the record is loaded, the lists and
// handlers are attached, and only then does the first refresh show the state. The form keeps a
// reference to the screen, which must outlive it.
RitInputForm::RitInputForm(RitInput& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), screen_(screen)
{
    OpenForm(*this, exit, kRitInputScreen);
    setWindowTitle(QString::fromStdString(screen_.model().RitFormCaption));
    setFont(UiFont(kGothicFace, kScreenPoints));
    // The callback supplies the widget for a custom row, here "Picture1". It draws the four
    // formulas as the background on which the formula options stand.
    build(kControls, [](const ControlRow&, QWidget& parent) -> QWidget* {
        auto* picture = new SketchPicture(&parent);
        picture->setSketch([](report::DrawSurface& s) {
            // Type 1 is drawn at the first x position and type 4 at the last, each near the option
            // that chooses it.
            for (int type = 1; type <= 4; ++type) report::ShowFormula(s, type, kFormulaX[type - 1], kFormulaY);
        });
        return picture;
    });
    setClientSize(kClientWidth, kClientHeight);

    // Needs to come before the method list, the field bindings and the first refresh, which all
    // read what it puts in order.
    screen_.load();
    fa_ = &control<FlexGrid>("fa");
    fb_ = &control<FlexGrid>("fb");
    fa_->setCols(kRitFaCols);
    fa_->setFixedCols(1);
    for (int c = 0; c < kRitFaCols; ++c) fa_->setColWidth(c, kFaColWidths[c]);
    fa_->setColAlignment(1, Qt::AlignCenter);
    fa_->setFixedAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    fb_->setCols(kRitFbCols);
    fb_->setFixedCols(1);
    for (int c = 0; c < kRitFbCols; ++c) fb_->setColWidth(c, kFbColWidths[c]);
    auto& methods = control<QComboBox>("Combo1");
    // The list is filled before wireChoices() attaches the handler, so the selection that
    // QComboBox makes on its first item cannot reach chooseMethod() and overwrite the loaded
    // method.
    for (const std::string& name : screen_.methodNames()) methods.addItem(QString::fromStdString(name));

    bindFields(screen_.fields());
    wireGrids();
    wireChoices();
    onClick("Command1", [this] { screen_.previousDuration(); });
    onClick("Command2", [this] { screen_.nextDuration(); });
    onClick("Command3", [this] { screen_.autoDates(); });
    onClick("Command4", [this] { screen_.clearDates(); });
    onClick("Command5", [this] { screen_.tidyDates(); });
    // The tidying hangs on the click and the focus on the mouse release, so using the button from
    // the keyboard leaves the focus where it is.
    onMouseUp("Command5", [this] { focusLater("Command21"); });
    onRoute("Command21", [this] { return screen_.nextTarget(); },
            [this] {
                // An edit still open in a grid is stored first, so that next() checks and
                // calculates with the value the user has just typed.
                storeGridEdits();
                return screen_.next();
            });
    onRoute("Command20", RouteTarget(kFileDialogScreen), [this] { return screen_.back(); });

    fa_->setRow(1);
    fa_->setCol(1);
    fb_->setRow(1);
    fb_->setCol(1);
    refreshForm();
    centre();
    focusLater("Text1");
}

// The grids hold no rules of their own: each callback passes the cell on to RitInput, which stores
// it in the record and answers with the next cell, if any. The callbacks capture the form, so they
// must not be used after it is gone.
void RitInputForm::wireGrids()
{
    GridEditing fa;
    fa.touched = [this](const GridTouch& t) {
        if (t.kind == GridTouch::Kind::MouseUp) screen_.faReleased(t.row);
    };
    // Row 0 and column 0 hold headings and row numbers, so editing starts at row 1.
    fa.editable = [](int row, int col) { return row >= 1 && col == 1; };
    fa.rule = [this](int row, int col) { return screen_.faRule(row, col); };
    fa.commit = [this](const GridEdit& e) {
        GridEditStored stored;
        stored.moveTo = screen_.commitFa(e.row, e.text, e.end == GridEditEnd::Enter);
        return stored;
    };
    fa.menu.clear = [this](int row, int col) { screen_.clearFa(row, col); };
    fa.menu.store = [this](int row, int col, const std::string& text) { screen_.storeFa(row, col, text); };
    fa.menu.writable = [](int row, int col) { return row >= 1 && col == 1; };
    // Copied from the edit rule so that pasted and typed text meet the same limits. The assignment
    // has to follow the one to fa.rule, or the menu would get an empty function.
    fa.menu.rule = fa.rule;
    fa.box = "Text";
    editGrid("fa", std::move(fa));

    GridEditing fb;
    fb.touched = [this](const GridTouch& t) {
        // The column goes along here, unlike in the durations grid, because deriving a date
        // depends on which column was clicked.
        if (t.kind == GridTouch::Kind::MouseUp) screen_.fbReleased(t.row, t.col);
    };
    fb.editable = [](int row, int col) { return row >= 1 && col >= 1; };
    fb.rule = [this](int row, int col) { return screen_.fbRule(row, col); };
    fb.commit = [this](const GridEdit& e) {
        const RitInput::FbCommit done = screen_.commitFb(e.row, e.col, e.text, e.end == GridEditEnd::Enter);
        GridEditStored stored;
        // Only this grid passes on a refusal at the commit. The date column has no numeric rule to
        // stop bad text earlier, so commitFb() is the first to judge it.
        stored.refused = done.refused;
        stored.moveTo = done.moveTo;
        return stored;
    };
    fb.menu.clear = [this](int row, int col) { screen_.clearFb(row, col); };
    fb.menu.store = [this](int row, int col, const std::string& text) { screen_.storeFb(row, col, text); };
    fb.menu.writable = [](int row, int col) { return row >= 1 && col >= 1; };
    fb.menu.rule = fb.rule;
    fb.box = "Text5";
    editGrid("fb", std::move(fb));
}

void RitInputForm::wireChoices()
{
    // The numbers are the values stored in the record, so they must agree with the tests in
    // RitInput::show(). The handlers below are split: a choice is stored however it is made, while
    // the focus moves on only after a mouse release.
    auto& unit = optionGroup({{"Option1", 1}, {"Option2", 2}});
    onChoice(unit, [this](int v) { screen_.chooseUnit(static_cast<int16_t>(v)); });
    onMouseUp(unit, [this](int) { focusLater(screen_.focusAfterUnit()); });
    auto& calendar = optionGroup({{"Option3", 1}, {"Option4", 2}});
    onChoice(calendar, [this](int v) { screen_.chooseCalendar(static_cast<int16_t>(v)); });
    onMouseUp(calendar, [this](int) { focusLater(screen_.focusAfterCalendar()); });
    // Listed against the option numbers, because "Option6" is all points, stored as 1.
    auto& points = optionGroup({{"Option6", 1}, {"Option5", 2}});
    onChoice(points, [this](int v) { screen_.choosePoints(static_cast<int16_t>(v)); });
    onMouseUp(points, [this](int) { focusLater(screen_.focusAfterPoints()); });
    auto& plusOne = optionGroup({{"Option11", 1}, {"Option12", 2}});
    onChoice(plusOne, [this](int v) { screen_.choosePlusOne(static_cast<int16_t>(v)); });
    onMouseUp(plusOne, [this](int) { focusLater(screen_.focusAfterPlusOne()); });
    auto& formula = optionGroup({{"Option7", 1}, {"Option8", 2}, {"Option9", 3}, {"Option10", 4}});
    onChoice(formula, [this](int v) { screen_.chooseFormula(static_cast<int16_t>(v)); });
    onMouseUp(formula, [this](int) { focusLater("Command21"); });
    onChosen("Combo1", [this](int index) {
        // The method is stored before the focus target is asked for, since focusAfterMethod()
        // depends on the new method and on whether the points frame is shown.
        screen_.chooseMethod(index);
        focusLater(screen_.focusAfterMethod());
    });
    onKeyDown("Combo1", [this](int key, int) {
        // This key moves the focus on just as choosing an item does, but stores nothing, as the
        // method is already in the record. Other keys return false.
        if (key != 13) return false;
        focusLater(screen_.focusAfterMethod());
        return true;
    });
}

void RitInputForm::fillGrid(FlexGrid& grid, int rows, int cols, bool durations)
{
    // The row count is touched only when it has changed, as this runs at each refresh. The texts
    // are always read again, because a change of duration alters them without altering the rows.
    if (grid.Rows() != rows) {
        grid.setRows(rows);
        grid.setFixedRows(1);
    }
    ShowGridTexts(grid, 0, rows, 0, cols,
        [&](int r, int c) { return durations ? screen_.faCell(r, c) : screen_.fbCell(r, c); });
}

void RitInputForm::sizeGrids()
{
    const int durations = screen_.model().RitDurationCount, years = screen_.model().RitYearCount;
    // Up to 15 durations the grid is as tall as its rows: 2 durations give three row heights,
    // heading included, plus 60. From 16 on it takes the tallest height and scrolls. A count below
    // 1 also takes the tallest height.
    const int faHeight = durations >= 1 && durations <= kFaFitRows ? (durations + 1) * fa_->RowHeight(0) + kGridBorder : kFaTallest;
    const int fbHeight = years <= kFbFitRows ? (years + 1) * fb_->RowHeight(0) + kGridBorder : kFbTallest;
    // The minimum still applies to a short grid, since the height of a row is asked from the grid
    // and could push the sum over the limit.
    place("fa", {120, kFaTop, kFaWidth, std::min(faHeight, kFaTallest)});
    place("fb", {120, kFbTop, kFbWidth, std::min(fbHeight, kFbTallest)});
}

// Copies the state to the widgets, then refills and resizes the grids, and carries out the pending
// cursor move last, because its row may exist only after the refill.
void RitInputForm::refresh()
{
    apply(screen_.state());
    {
        auto& methods = control<QComboBox>("Combo1");
        // Without the blocker, setting the index would signal a change as if the user had chosen a
        // method. Methods count from 1 and items from 0, hence the subtraction.
        const QSignalBlocker block(&methods);
        methods.setCurrentIndex(screen_.model().RitMethod - 1);
    }
    // Redrawing is held back while the cells are written, so the grid is painted once and not for
    // each text.
    fa_->setRedraw(false);
    fillGrid(*fa_, screen_.faRows(), kRitFaCols, true);
    fa_->setRedraw(true);
    fb_->setRedraw(false);
    fillGrid(*fb_, screen_.fbRows(), kRitFbCols, false);
    fb_->setRedraw(true);
    sizeGrids();
    if (const std::optional<RitCursor> c = screen_.takeCursor()) {
        FlexGrid& grid = c->grid == RitGrid::Durations ? *fa_ : *fb_;
        // A move outside the grid's present size is dropped, but a focus asked for with it is
        // still given.
        if (c->row < grid.Rows() && c->col < grid.Cols()) {
            grid.setRow(c->row);
            grid.setCol(c->col);
        }
        if (c->focus) focusLater(c->grid == RitGrid::Durations ? "fa" : "fb");
    }
}

}  // namespace kelvo::gui
