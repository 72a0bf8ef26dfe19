// The minute/hour conversion screen's window (see ikyodo2form.h).
#include "tools/intensityformula/ikyodo2form.h"

#include <QLabel>
#include <vector>

#include "gui/flexgrid.h"
#include "gui/openform.h"
#include "gui/optiongroup.h"
#include "tools/intensityformula/resultformulaform.h"
#include "tools/common/toolprintpanelform.h"

namespace kelvo::gui {

namespace {

// Builds the conversion window from a table of named controls and connects them to the controller,
// which holds the rules. User actions call the controller, and refresh copies its state back:
// texts and visibility first, then the formula's placing, the print panel and the grid. The grid
// is refilled only when the controller's gridVersion differs from gridShown_. The constructor must
// build the controls before it looks them up by name, and load the controller before the first
// refresh.
constexpr int kClientWidth = 11760, kClientHeight = 9300;

// The given formula drawn as a fraction with its fields (twips).
constexpr int kBarTop = 4200, kBarLeft = 1500, kBarWidth = 4020;
// Both widths keep b's field under the fraction bar: it ends at 5140 or 5240, and the bar ends at
// 1500 + 4020 = 5520.
constexpr int kBLeft = 4080, kBWidthThree = 1060, kBWidthFour = 1160;
// The converted formula; its parts are placed beside each other for their texts.
constexpr ResultFormulaRows kResultFormula{.left = 7020, .numeratorTop = 1050, .barTop = 1380, .baseTop = 1500,
                                           .exponentTop = 1410, .textHeight = 270, .exponentHeight = 240};
// The grid.
constexpr int kGridLeft = 6000, kGridTop = 2340, kGridHeight = 3660;
// Label8 starts where the wide grid ends, at 6000 + 5340 = 11340, and ends at 11400, inside the
// client width of 11760.
constexpr int kLabel8Width = 60;
// The print panel and the buttons.
constexpr int kPanelLeft = 360, kPanelTop = 6660, kPanelFirstTab = 9;
constexpr int kButtonTop = 8640, kButtonWidth = 1100, kButtonHeight = 500;

// The last number of a row is its tab position. Text3 has 4 and Text4 has 5 although Text4 is
// listed first, so Tab takes the same path as Enter: TK, a, b, n, m, pitch, Command3. The print
// panel starts at 9, which leaves it 9 to 20 before Command21 at 21.
constexpr ControlRow kControls[] = {
    {"Label1_1", ControlKind::Label, "分単位の降雨強度式と時間単位の降雨強度式の相互変換", {360, 120, 8400, 300}},
    // the inputs
    {"Label36", ControlKind::Label, "条件データ入力", {360, 600, 3000, 270}},
    {"Label21", ControlKind::Label, "１．降雨強度式の変換", {360, 960, 3000, 270}},
    {"Frame1", ControlKind::Frame, "", {480, 1260, 4800, 780}},
    {"Option1", ControlKind::OptionButton, "分単位の式→時間単位の式", {240, 120, 4200, 300}, "Frame1", kAllLayouts, 0},
    {"Option2", ControlKind::OptionButton, "時間単位の式→分単位の式", {240, 420, 4200, 300}, "Frame1", kAllLayouts, 1},
    {"Label22", ControlKind::Label, "２．降雨継続時間", {360, 2160, 3000, 270}},
    {"Label12", ControlKind::Label, "TK=", {960, 2520, 480, 270}},
    {"Text1", ControlKind::NumericField, "", {1500, 2490, 1700, 330}, "", kAllLayouts, 2},
    {"Label23", ControlKind::Label, "（分）", {3300, 2520, 720, 270}},
    {"Label24", ControlKind::Label, "３．変換する降雨強度式", {360, 3000, 3600, 270}},
    {"Label5", ControlKind::Label, "", {600, 3300, 5000, 270}},
    {"Label25", ControlKind::Label, "変換元", {360, 4080, 780, 270}},
    {"Label26", ControlKind::Label, " =", {1140, 4080, 300, 270}},
    {"Text2", ControlKind::NumericField, "", {2400, 3780, 1500, 330}, "", kAllLayouts, 3},
    {"Line1", ControlKind::Line, "", {kBarLeft, kBarTop, kBarWidth, 0}},
    {"Label27", ControlKind::Label, "ti", {1560, 4380, 300, 300}},
    {"Text4", ControlKind::NumericField, "", {1860, 4260, 930, 300}, "", kAllLayouts, 5},
    {"Label28", ControlKind::Label, "/", {2790, 4260, 150, 300}},
    {"Text5", ControlKind::NumericField, "", {2940, 4260, 930, 300}, "", kAllLayouts, 6},
    {"Label29", ControlKind::Label, "+", {3870, 4410, 180, 300}},
    {"Text3", ControlKind::NumericField, "", {kBLeft, 4380, kBWidthThree, 330}, "", kAllLayouts, 4},
    {"Label30", ControlKind::Label, "４．降雨継続時間ﾋﾟｯﾁ Ｔ=", {360, 5000, 2700, 270}},
    {"Text14", ControlKind::NumericField, "", {3060, 4970, 1500, 330}, "", kAllLayouts, 7},
    {"Label31", ControlKind::Label, "（分）", {4620, 5000, 720, 270}},
    // the note takes two lines
    Styled({"Label3", ControlKind::Label,
            "（参考）Ｔは､小さくすればするほど正確な強度式が得られる。最小は１分程度にして下さい。", {360, 5400, 5400, 540}},
           {.wrap = true}),
    {"Command3", ControlKind::CommandButton, "計算実行", {3900, 6000, 1380, 450}, "", kAllLayouts, 8},
    // the result
    {"Label15", ControlKind::Label, "計算結果", {kGridLeft, 600, 2000, 270}},
    {"Label20", ControlKind::Label, "変換後 ", {kGridLeft, 1260, 900, 270}},
    {"Label9", ControlKind::Label, "", {7020, 1050, 1400, 270}},
    {"Line3", ControlKind::Line, "", {6960, 1380, 3600, 0}},
    {"Label14", ControlKind::Label, "ti", {7020, 1500, 300, 270}},
    {"Label18", ControlKind::Label, "", {7320, 1410, 600, 240}},
    {"Label17", ControlKind::Label, "", {8220, 1500, 240, 270}},
    {"Label16", ControlKind::Label, "", {8580, 1500, 1075, 270}},
    {"Label4", ControlKind::Label, "", {kGridLeft, 2040, 2520, 270}},
    {"Label7", ControlKind::Label, "", {kGridLeft + 2520, 2040, 2520, 270}},
    {"fb", ControlKind::Grid, "", {kGridLeft, kGridTop, kConvGridNarrow, kGridHeight}},
    {"Label8", ControlKind::Label, "", {kGridLeft + kConvGridWide, kGridTop, kLabel8Width, 270}},
    // the buttons
    {"Command1", ControlKind::CommandButton, "当初", {6120, kButtonTop, kButtonWidth, kButtonHeight}, "", kAllLayouts, 24},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {7380, kButtonTop, kButtonWidth, kButtonHeight}, "", kAllLayouts, 23},
    {"Command21", ControlKind::CommandButton, "戻る", {8880, kButtonTop, kButtonWidth, kButtonHeight}, "", kAllLayouts, 21},
    {"Command20", ControlKind::CommandButton, "前画面", {10140, kButtonTop, kButtonWidth, kButtonHeight}, "", kAllLayouts, 22},
};


}  // namespace

UnitConversionForm::UnitConversionForm(UnitConversion& conv, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), conv_(conv)
{
    OpenForm(*this, exit, "Ikyodo2");
    build(kControls);
    build(ToolPrintPanelRows(conv_.panel().names(), kPanelLeft, kPanelTop, kPanelFirstTab));
    setClientSize(kClientWidth, kClientHeight);

    // The width of b's field follows its decimals.
    const bool fourDecimals = conv_.model().FormulaBDecimals == kBDecimalsFour;
    // The table gives Text3 the three-decimal width. The test is the one fields() uses for the
    // typing limit, so the wider box goes with 10 characters and the narrower with 9; change both
    // together.
    place("Text3", {kBLeft, 4380, fourDecimals ? kBWidthFour : kBWidthThree, 330});

    // b's mask and typing limit are read from the model at this moment, so a later change of its
    // format does not reach the open window's field.
    bindFields(conv_.fields());

    // The option values are the direction codes themselves, so the chosen one goes to
    // chooseDirection without translation.
    OptionGroup& direction = optionGroup({{"Option1", kConvMinutesToHours}, {"Option2", kConvHoursToMinutes}});
    onChoice(direction, [this](int d) { conv_.chooseDirection(d); });
    // Moves the focus on to TK after a click, the first field of the Enter chain; the handler is
    // tied to the mouse release, not to the choice itself.
    onMouseUp(direction, [this](int) { control<QWidget>(kConvFieldTk).setFocus(Qt::OtherFocusReason); });
    WireToolPrintPanel(form(), conv_.panel());

    auto& grid = control<FlexGrid>("fb");
    grid.setCols(kConvGridCols);
    // Column 0 holds durations of the result, not row headings, so no column is fixed.
    grid.setFixedCols(0);
    for (int c = 0; c < kConvGridCols; ++c) grid.setColWidth(c, kConvGridColWidth);

    onClick("Command3", [this] { conv_.calculate(); });
    // The first callback only tells where the button leads; the second does the work and may
    // return no route, which keeps the screen open.
    onRoute("Command21", [this] { return conv_.leaveTarget(); }, [this] { return conv_.leaveMain(); });
    onRoute("Command20", [this] { return conv_.leaveTarget(); }, [this] { return conv_.leaveBack(); });

    // Loading comes after the wiring and before refreshForm, so the first refresh finds the
    // direction, the result and the grid size settled.
    conv_.load();
    setWindowTitle(QString::fromStdString(conv_.caption()));
    refreshForm();
    centre();
}

void UnitConversionForm::refresh()
{
    // The state goes first because the formula's parts are placed by the width of their texts,
    // which apply has just set.
    apply(conv_.state());
    PlaceResultFormula(form(), kResultFormula);
    RefreshToolPrintPanel(form(), conv_.panel());
    showGrid();
}

void UnitConversionForm::showGrid()
{
    // Spares the refill on refreshes that change no result: 289 data rows in four columns are 1156
    // cells. gridShown_ starts at -1 and the controller's count at 0, so the first refresh always
    // fills the grid.
    if (gridShown_ == conv_.gridVersion()) return;
    gridShown_ = conv_.gridVersion();
    auto& grid = control<FlexGrid>("fb");
    const int rows = conv_.gridRows();
    // Drawing is off while the cells are filled, so the grid does not repaint for each text; it
    // has to be switched on again below.
    grid.setRedraw(false);
    // One row more than the data, for the headings; with no data rows the heading row remains.
    grid.setRows(rows + 1);
    grid.setFixedRows(1);
    for (int c = 0; c < kConvGridCols; ++c) {
        grid.setTextMatrix(0, c, QString::fromStdString(conv_.heading(c)));
        for (int r = 1; r <= rows; ++r) grid.setTextMatrix(r, c, QString::fromStdString(conv_.cell(r, c)));
    }
    grid.setRedraw(true);
    // Four columns of 1260 take 5040. The narrow grid adds 60 for its frame, and the wide one a
    // further 240 for the scroll bar, which is needed from the 12th data row on.
    const bool wide = rows > kConvGridScrollRows;
    place("fb", {kGridLeft, kGridTop, wide ? kConvGridWide : kConvGridNarrow, kGridHeight});
}

}  // namespace kelvo::gui
