// The modified RRL basin screen's window (see rrlryuikiform.h).
#include "input/rrl/rrlryuikiform.h"

#include "input/basin/modelinput.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/gridedit.h"
#include "gui/grideditor.h"
#include "gui/numericfield.h"
#include "gui/optiongroup.h"
#include "gui/palette16.h"
#include "gui/sketchpicture.h"
#include "gui/twips.h"
#include "report/figures/evaluationdiagram.h"

namespace kelvo::gui {

using report::EvaluationModelDiagram;
using report::EvaluationModelOrigin;
using report::kEvalModelScale;

namespace {

constexpr int kClientWidth = 12975, kClientHeight = 9210;
constexpr int kLabelHeight = 240;
constexpr int kOptionHeight = 300;
constexpr int kFieldHeight = 315;
constexpr int kButtonHeight = 450;
constexpr int kButtonTop = 8580;
constexpr double kSmallPoints = 9;

// The grid and its heading lines: columns 0-3 span the three lines, the others stand under the
// area headings "不浸透域" and "浸透域" and the part headings "直接流出域" and "凹地貯留域".
constexpr int kGridLeft = 240, kGridTop = 2400, kRowHeight = 240, kGridHeight = 10 * kRowHeight + 90;
// Both are heights of the heading block above the grid: kHeadAll = 2400 - 1200 = 1200 spans all
// its lines, while a label of height kHeadLine fills one of the upper two.
constexpr int kHead1 = 1200, kHead2 = 1440, kHead3 = 1680, kHeadLine = 240, kHeadAll = kGridTop - kHead1;
constexpr int kW0 = 420, kW1 = 600, kW2 = 1260, kW3 = 900, kWn = 900;
constexpr int kGridFrame = 60;  // twips of the grid's border beside its columns
// The left edges of columns 1 to 4 add up the widths before them: 240 + 420 = 660, then 1260, 2520
// and 3420. The headings and the grid's own column widths use the same kW values, so changing one
// moves both together.
constexpr int kC1 = kGridLeft + kW0, kC2 = kC1 + kW1, kC3 = kC2 + kW2, kC4 = kC3 + kW3;
// C(14) is the right edge of column 13, not a column: 3420 + 10 × 900 = 12420. A heading over
// several columns takes the difference of two edges, such as C(14) - C(8) = 5400 for the six
// columns under 浸透域.
constexpr int C(int col) { return kC4 + (col - 4) * kWn; }  // left edge of column 4..14
constexpr TwipsPlace kPicture = {8100, 4920, 4620, 3480};
constexpr int kRaisedThreeDown = 30;

constexpr ControlStyle kInputMark = {.wrap = true, .back = PaletteRgb(kPaletteLightGreen)};
constexpr ControlStyle kHead = {.align = Align::Centre, .wrap = true, .face = Face::Gothic, .points = kSmallPoints};
constexpr ControlStyle kWrapped = {.wrap = true};
constexpr ControlStyle kRaisedThree = {.face = Face::Gothic, .points = kRaisedThreePoints};

// The place of a control that names a parent counts from that parent's corner, as for Option3 and
// Option4 inside Frame2. The constructor and the wiring find controls by these names, so a name
// has to change in both places. Label60 has no place here because its position depends on the font
// and is measured in the constructor. Tab numbers run from the grid through the fields, then over
// the bottom buttons from right to left.
const ControlRow kControls[] = {
    {"Label1", ControlKind::Label, "", {240, 120, 9000, kLabelHeight}},
    {"Label2_4", ControlKind::Label, "１．不浸透域と浸透域条件", {240, 480, 3000, kLabelHeight}},
    {"Label54", ControlKind::Label, "", {3360, 480, 6000, kLabelHeight}},
    Styled({"Label15", ControlKind::Label, "この色部分を入力", {240, 800, 1800, kLabelHeight}}, kInputMark),
    {"Label16", ControlKind::Label, "流域削除は､全面積を０に", {2280, 800, 3600, kLabelHeight}},
    {"Command8", ControlKind::CommandButton, "一行追加", {8280, 720, 1400, 420}, "", kAllLayouts, kNoTab,
     "カーソルのある行の上に１行挿入される"},
    {"Command9", ControlKind::CommandButton, "一行削除", {9780, 720, 1400, 420}, "", kAllLayouts, kNoTab,
     "カーソルのある行が削除される"},
    {"Command10", ControlKind::CommandButton, "ﾃﾞｰﾀ 消去", {11280, 720, 1440, 420}, "", kAllLayouts, kNoTab,
     "データをすべて０にします。誤って必要なデータを消さないように！"},

    // headings
    Styled({"Head0", ControlKind::Label, "No", {kGridLeft, kHead1, kW0, kHeadAll}}, kHead),
    Styled({"Head1", ControlKind::Label, "流域区分", {kC1, kHead1, kW1, kHeadAll}}, kHead),
    Styled({"Head2", ControlKind::Label, "土地利用", {kC2, kHead1, kW2, kHeadAll}}, kHead),
    Styled({"Head3", ControlKind::Label, "全面積\n(ha)", {kC3, kHead1, kW3, kHeadAll}}, kHead),
    Styled({"Head14", ControlKind::Label, "不浸透域", {C(4), kHead1, C(8) - C(4), kHeadLine}}, kHead),
    Styled({"Head15", ControlKind::Label, "浸透域", {C(8), kHead1, C(14) - C(8), kHeadLine}}, kHead),
    Styled({"Head16", ControlKind::Label, "直接流出域", {C(5), kHead2, kWn, kHeadLine}}, kHead),
    Styled({"Head17", ControlKind::Label, "凹地貯留域", {C(6), kHead2, 2 * kWn, kHeadLine}}, kHead),
    Styled({"Head18", ControlKind::Label, "直接流出域", {C(9), kHead2, 2 * kWn, kHeadLine}}, kHead),
    Styled({"Head19", ControlKind::Label, "凹地貯留域", {C(11), kHead2, 3 * kWn, kHeadLine}}, kHead),
    Styled({"Head4", ControlKind::Label, "面積(ha)", {C(4), kHead2, kWn, kGridTop - kHead2}}, kHead),
    Styled({"Head5", ControlKind::Label, "面積(ha)", {C(5), kHead3, kWn, kGridTop - kHead3}}, kHead),
    Styled({"Head6", ControlKind::Label, "面積(ha)", {C(6), kHead3, kWn, kGridTop - kHead3}}, kHead),
    Styled({"Head7", ControlKind::Label, "初期損失+凹地貯留DI(mm)", {C(7), kHead3, kWn, kGridTop - kHead3}}, kHead),
    Styled({"Head8", ControlKind::Label, "面積(ha)", {C(8), kHead2, kWn, kGridTop - kHead2}}, kHead),
    Styled({"Head9", ControlKind::Label, "面積(ha)", {C(9), kHead3, kWn, kGridTop - kHead3}}, kHead),
    Styled({"Head10", ControlKind::Label, "浸透損失fc (mm/hr)", {C(10), kHead3, kWn, kGridTop - kHead3}}, kHead),
    Styled({"Head11", ControlKind::Label, "面積(ha)", {C(11), kHead3, kWn, kGridTop - kHead3}}, kHead),
    Styled({"Head12", ControlKind::Label, "初期損失+凹地貯留Dp(mm)", {C(12), kHead3, kWn, kGridTop - kHead3}}, kHead),
    Styled({"Head13", ControlKind::Label, "浸透損失fc (mm/hr)", {C(13), kHead3, kWn, kGridTop - kHead3}}, kHead),

    {"fa", ControlKind::Grid, "", {kGridLeft, kGridTop, C(14) - kGridLeft + kGridFrame, kGridHeight}, "", kAllLayouts, 0},
    {"Label12", ControlKind::Label, "", {kGridLeft, 4950, 7680, kLabelHeight}},

    // 2. Qc
    {"Label2_1", ControlKind::Label, "２．許容放流量(無=0)  Qc=", {240, 5280, 2640, kLabelHeight}},
    {"Text2", ControlKind::NumericField, "", {2880, 5235, 960, kFieldHeight}, "", kAllLayouts, 1},
    {"Label4", ControlKind::Label, "(m /s)", {3900, 5280, 800, kLabelHeight}},
    Styled({"Label60", ControlKind::Label, "3", {}, "Label4"}, kRaisedThree),
    // 3. t
    {"Label2_2", ControlKind::Label, "３．洪水到達時間　     t=", {240, 5640, 2640, kLabelHeight}},
    {"Text3", ControlKind::NumericField, "", {2880, 5595, 480, kFieldHeight}, "", kAllLayouts, 2},
    {"Label3", ControlKind::Label, "(分)", {3420, 5640, 480, kLabelHeight}},
    {"Label55", ControlKind::Label, "", {3960, 5640, 3960, kLabelHeight}},
    Styled({"Label5", ControlKind::Label, "", {480, 5940, 7440, 420}}, kWrapped),
    // 4. Δt
    {"Label2_3", ControlKind::Label, "４．計算時間ピッチ(Δt)の変更", {240, 6480, 3240, kLabelHeight}},
    {"Frame2", ControlKind::Custom, "", {3540, 6390, 1800, 420}},
    {"Option3", ControlKind::OptionButton, "あり", {0, 60, 800, kOptionHeight}, "Frame2", kAllLayouts, 3},
    {"Option4", ControlKind::OptionButton, "なし", {900, 60, 800, kOptionHeight}, "Frame2", kAllLayouts, 4},
    {"Label39", ControlKind::Label, "現在の設定値", {480, 6870, 1320, kLabelHeight}},
    {"Label50", ControlKind::Label, "", {1800, 6870, 600, kLabelHeight}},
    {"Label51", ControlKind::Label, "(分)", {2400, 6870, 480, kLabelHeight}},
    {"Label52", ControlKind::Label, "Δｔ=", {3240, 6870, 600, kLabelHeight}},
    {"Text4", ControlKind::NumericField, "", {3840, 6825, 600, kFieldHeight}, "", kAllLayouts, 5},
    {"Label2_0", ControlKind::Label, "(分)", {4500, 6870, 480, kLabelHeight}},
    Styled({"Label8", ControlKind::Label,
            "Δｔは、等到達時間域図の最小時間、\n参考： (500～100ha-3分)､(100～500ha-5分)､(500ha以上-10分)",
            {480, 7200, 7440, 480}},
           kWrapped),
    Styled({"Label53", ControlKind::Label, "注意：ここで設定を変更するとメニューの全体計算時間ピッチが変更になる",
            {240, 7800, 7680, 480}},
           kWrapped),
    {"Picture3", ControlKind::Custom, "", kPicture},

    // the buttons
    {"Command3", ControlKind::CommandButton, "洪水到達時間計算", {240, kButtonTop, 2100, kButtonHeight}},
    {"Label34_1", ControlKind::Label, "", {2460, kButtonTop + 105, 1500, kLabelHeight}},
    {"Command1", ControlKind::CommandButton, "当初", {8280, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 9},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {9360, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 8},
    {"Command20", ControlKind::CommandButton, "前画面", {10440, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 7},
    {"Command21", ControlKind::CommandButton, "次画面", {11640, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 6},
};

}  // namespace

// grid_ is a reference and must be bound in the initialiser list, so the controls are built inside
// its initialiser, before "fa" is looked up. That code already uses basin_, which is why basin_
// must stay declared before grid_ in the class.
RrlBasinForm::RrlBasinForm(RrlBasin& basin, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), basin_(basin), grid_([this]() -> FlexGrid& {
          setObjectName(QString::fromStdString(kRrlBasinScreen));
          setFont(UiFont(kGothicFace, kScreenFontPoints));
          Model& m = basin_.model();
          build(kControls, [&m](const ControlRow& row, QWidget& parent) -> QWidget* {
              if (std::string_view(row.name) == "Picture3") {
                  auto* picture = new SketchPicture(&parent);
                  // The sketch refers to the model and reads NodeClass when it draws, so a changed
                  // class needs a repaint but no new picture.
                  picture->setSketch([&m](report::DrawSurface& s) {
                      const auto [x0, y0] = EvaluationModelOrigin(kPicture.width, kPicture.height, kEvalModelScale);
                      EvaluationModelDiagram(s, m.NodeClass, kEvalModelScale, x0, y0);
                  });
                  return picture;
              }
              return new QWidget(&parent);
          });
          return control<FlexGrid>("fa");
      }())
{
    setExit(exit);
    setClientSize(kClientWidth, kClientHeight);
    {
        // the raised 3 of "(m /s)" over the blank of its caption
        const auto& unit = control<QLabel>("Label4");
        // The width of "(m" depends on the font in use, so it is measured in pixels and turned
        // into twips. Label60 is a child of Label4, hence the offset counts from that label's left
        // edge.
        const QFontMetrics fm(unit.font());
        const int right = Twips::FromPixels(fm.horizontalAdvance(QStringLiteral("(m")));
        place("Label60", {right, kRaisedThreeDown, kRaisedThreeWidth, kRaisedThreeHeight});
    }
    grid_.setRows(kRrlGridRows);
    grid_.setCols(kRrlGridCols);
    // The headings are labels above the grid, so there is no fixed row and grid row 0 holds basin
    // row 1. Calls that count basin rows from 1 need the grid row plus 1.
    grid_.setFixedRows(0);
    grid_.setFixedCols(1);
    const int widths[] = {kW0, kW1, kW2, kW3};
    for (int c = 0; c < kRrlGridCols; ++c) grid_.setColWidth(c, c < 4 ? widths[c] : kWn);
    for (int r = 0; r < kRrlGridRows; ++r) {
        grid_.setRowHeight(r, kRowHeight);
        grid_.setTextMatrix(r, 0, QString::number(r + 1));
    }

    bindFields(basin_.fields());
    // The group reports the number paired with the chosen button: 3 for あり, 4 for なし. The test
    // therefore yields true for あり only.
    chooseOnChange(optionGroup({{"Option3", 3}, {"Option4", 4}}), basin_.state(),
                   [this](int v) { basin_.chooseDtChange(v == 3); });
    onMouseUp("Option3", [this] { basin_.optionMouseUp(true); });
    onMouseUp("Option4", [this] { basin_.optionMouseUp(false); });
    wireGrid();
    wireButtons();

    basin_.load();
    refreshForm();
    // refresh moves the cursor only together with a grid fill, so the starting cell is set here
    // whether or not one took place.
    const auto [row, col] = basin_.currentCell();
    grid_.setRow(row);
    grid_.setCol(col);
    centre();
}

// Edits reach the model in two ways, both through storeCell: a commit from the floating box, which
// updates its row in the grid at once, and the menu's clear and store, which leave the display to
// redraw.
void RrlBasinForm::wireGrid()
{
    GridEditing editing;
    editing.touched = [this](const GridTouch& t) { basin_.touched(t.row); };
    editing.commit = [this](const GridEdit& e) {
        // storeCell hands back pairs of column and text, so one entry can rewrite several cells of
        // its row.
        for (const auto& [col, text] : basin_.storeCell(e.row, e.col, e.text))
            grid_.setTextMatrix(e.row, col, QString::fromStdString(text));
        GridEditStored stored;
        if (e.end != GridEditEnd::Enter) return stored;
        const Model& m = basin_.model();
        // BasinRowZone counts rows from 1 and the grid from 0: an edit in grid row 0 asks for the
        // zone of basin row 1. An empty answer from RrlEnterMove leaves moveTo unset.
        if (const auto to = RrlEnterMove(e.row, e.col, m.BasinRowZone(m.CurStage, m.CurPond, e.row + 1)))
            stored.moveTo = *to;
        return stored;
    };
    GridEditHooks hooks;
    hooks.clear = [this](int row, int col) { basin_.storeCell(row, col, ""); };
    hooks.store = [this](int row, int col, const std::string& text) { basin_.storeCell(row, col, text); };
    hooks.redraw = [this] {
        basin_.cellsChanged();
        // A pending fill is taken and dropped because fillGrid runs right here. Left standing, it
        // would make the next refresh fill the grid again and put the cursor back on currentCell.
        basin_.takeGridFill();
        fillGrid();
    };
    editing.menu = std::move(hooks);
    editGrid("fa", std::move(editing)).setFrame(false);
}

void RrlBasinForm::wireButtons()
{
    onRoute("Command21", RouteTarget(kRainfallScreen), [this] { return basin_.next(); });
    // The target of 前画面 is read from back() once, during wiring and so before load. 当初 and ﾒﾆｭｰ
    // pass a function instead, which works the target out when it is called.
    onRoute("Command20", RouteTarget(basin_.back().screen), [this] { return std::optional<Route>(basin_.back()); });
    onRoute("Command1", [this] { return RouteTarget(basin_.first().screen); },
            [this] { return std::optional<Route>(basin_.first()); });
    onRoute("Command4", [this] { return basin_.menuTarget(); }, [this] { return std::optional<Route>(basin_.menu()); });
    onRoute("Command3", kTocToolScreen, [this] { return std::optional<Route>(basin_.concentrationTool()); });
    // Builds the handler shared by the three row buttons; the closure copies the member pointer,
    // so it stays valid after wireButtons returns. The open edit is stored before the command runs
    // because, once rows are inserted or deleted, its row number could mean a different basin row.
    auto rowCommand = [this](void (RrlBasin::*command)()) {
        return [this, command] {
            storeGridEdits();  // an edit still open in the floating box goes into its own cell first
            (basin_.*command)();
            markStored();
        };
    };
    onClick("Command8", rowCommand(&RrlBasin::addRow));
    onClick("Command9", rowCommand(&RrlBasin::deleteRow));
    onClick("Command10", rowCommand(&RrlBasin::clearRows));
}

// Rows 1..BasinRowCount from the model, the rows after them blank.
void RrlBasinForm::fillGrid()
{
    grid_.setRedraw(false);
    const int shown = basin_.shownRows();
    // r counts basin rows and r - 1 is the grid row. With 3 rows shown, r = 4 writes blanks into
    // grid row 3, which wipes the text a deleted row left behind. Starting at column 1 keeps the
    // row numbers the constructor wrote.
    for (int r = 1; r <= kRrlGridRows; ++r)
        for (int c = 1; c < kRrlGridCols; ++c)
            grid_.setTextMatrix(r - 1, c, r <= shown ? QString::fromStdString(basin_.cellText(r, c)) : QString());
    grid_.setRedraw(true);
}

void RrlBasinForm::refresh()
{
    setWindowTitle(QString::fromStdString(basin_.caption()));
    apply(basin_.state());
    // The cursor follows the controller only when the grid is refilled; a refresh without a fill
    // leaves the user's cell selected.
    if (basin_.takeGridFill()) {
        fillGrid();
        const auto [row, col] = basin_.currentCell();
        grid_.setRow(row);
        grid_.setCol(col);
    }
    if (auto* picture = findChild<SketchPicture*>()) picture->update();
    const std::string focus = basin_.takeFocus();
    if (!focus.empty()) moveFocusLater(focus);
}

void RrlBasinForm::moveFocusLater(const std::string& name)
{
    // A zero timer fires once control is back in the event loop, so the focus moves after the
    // current event is handled. name is captured by value since the caller's string is gone by
    // then; with the form as context, the call is dropped if the form is destroyed first.
    QTimer::singleShot(0, this, [this, name] {
        auto& target = control<QWidget>(name);
        // Tested when the timer fires, as the control may have been hidden or disabled in between.
        if (target.isVisible() && target.isEnabled()) target.setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace kelvo::gui
