// The synthesis tool's input and result window (see ikyodo1inputform.h).
#include "tools/intensityformula/ikyodo1inputform.h"

#include <QPushButton>

#include "core/files/optionfile.h"
#include "gui/flexgrid.h"
#include "gui/openform.h"
#include "gui/optiongroup.h"
#include "gui/palette16.h"
#include "tools/intensityformula/resultformulaform.h"
#include "tools/common/toolprintpanelform.h"

namespace kelvo::gui {

namespace {

// Draws the input and result window from tables of positions and connects it to a SynthEntry,
// which holds the values and rules. Fields, unit options and buttons call the entry; the entry
// changes its ScreenState and result, and refresh() brings both back to the controls. The result
// grid is the costly part, so it is refilled only when the entry's result serial differs from the
// one last drawn. The constructor builds and wires the controls before it loads the entry and
// draws for the first time.
constexpr int kClientWidth = 13200, kClientHeight = 9720;
constexpr int kBlue = 9;  // the intensities the fit used, in the 16-colour palette

// Widths of the b fields with 3 and 4 decimals of b.
constexpr int kBFieldWidth3 = 1060, kBFieldWidth4 = 1160;

// Field sizes: durations (11 characters), a (10), n and m (8).
constexpr int kDurW = 1300, kCoefW = 1180, kExpW = 945, kFieldH = 330, kLabelH = 270, kSupH = 300;

// A formula row: `top` is the top of its numerator field.
constexpr int kF1Top = 2940, kF2Top = 4260;
// The b field starts 2500 further right, at 5200. Even at its wider size of 1160 it ends at 6360,
// short of the result frame and the print panel at 6480.
constexpr int kFieldLeft = 2700;  // where the formula with fields starts

// The result's formula in its frame; its parts are placed beside each other for their texts.
constexpr ResultFormulaRows kResultFormula{.left = 960, .numeratorTop = 300, .barTop = 600, .baseTop = 690,
                                           .exponentTop = 600, .textHeight = kLabelH, .exponentHeight = 210};

// The print panel under the result, its tab order after "計算実行".
constexpr int kPanelLeft = 6480, kPanelTop = 5640, kPanelFirstTab = 14;

constexpr int kNavTop = 9000, kNavWidth = 855, kNavHeight = 495, kNavStep = 960;
// 13200 - 240 - 855 = 12105 for the rightmost button. Steps of 960 leave 105 between buttons and
// put "Command1" at 9225.
constexpr int kNavRight = kClientWidth - 240 - kNavWidth;

// The rows of one formula: its symbols, then the same with fields, tabbed in the order they are
// drawn (a, n, m, b), as Enter moves through them.
#define KELVO_FORMULA_ROWS(k, top, a, b, n, m)                                                                          \
    {"lblIi" #k, ControlKind::Label, "Ii" #k " =", {480, top + 300, 600, kLabelH}},                                    \
    {"lblA" #k, ControlKind::Label, "a" #k, {1420, top + 30, 420, kLabelH}},                                           \
    {"lineSym" #k, ControlKind::Line, "", {1140, top + 360, 1340, 0}},                                                 \
    {"lblTi" #k, ControlKind::Label, "ti", {1140, top + 450, 240, kLabelH}},                                           \
    {"lblNm" #k, ControlKind::Label, "n" #k "/m" #k, {1380, top + 380, 660, 210}},                                     \
    {"lblB" #k, ControlKind::Label, "+b" #k, {2040, top + 450, 420, kLabelH}},                                         \
    {"lblEq" #k, ControlKind::Label, "=", {2490, top + 300, 200, kLabelH}},                                           \
    {a, ControlKind::NumericField, "", {kFieldLeft + 1100, top, kCoefW, kFieldH}, "", kAllLayouts, 4 * (k) },          \
    {"lineF" #k, ControlKind::Line, "", {kFieldLeft, top + 360, 3660, 0}},                                             \
    {"lblTiF" #k, ControlKind::Label, "ti", {kFieldLeft, top + 480, 240, kLabelH}},                                   \
    {n, ControlKind::NumericField, "", {kFieldLeft + 240, top + 390, kExpW, kSupH}, "", kAllLayouts, 4 * (k) + 1},     \
    {"lineSlash" #k, ControlKind::Line, "", {kFieldLeft + 1200, top + 690, 120, -kSupH}},                              \
    {m, ControlKind::NumericField, "", {kFieldLeft + 1335, top + 390, kExpW, kSupH}, "", kAllLayouts, 4 * (k) + 2},    \
    {"lblPlus" #k, ControlKind::Label, "+", {kFieldLeft + 2295, top + 480, 200, kLabelH}},                           \
    {b, ControlKind::NumericField, "", {kFieldLeft + 2500, top + 450, kBFieldWidth3, kFieldH}, "", kAllLayouts, 4 * (k) + 3}

// Controls that name a frame are placed relative to it. The tab numbers form one sequence: the
// unit options 0 and 1, TK 2, the split 3, formula 1 on 4 to 7 and formula 2 on 8 to 11 (4 * k
// onwards), the pitch 12 and the calculate button 13. The print panel starts at 14 and the bottom
// buttons at 26, so the panel has room for the twelve numbers 14 to 25. The formula macro takes
// its field names as a, b, n, m, although they are tabbed as a, n, m, b.
constexpr ControlRow kControls[] = {
    // the inputs
    {"Label1_1", ControlKind::Label, "", {240, 180, 6240, kLabelH}},
    {"Label36", ControlKind::Label, "条件データ入力", {240, 540, 2400, kLabelH}},
    {"lblHead1", ControlKind::Label, "１．降雨強度式のｔｉの単位", {360, 960, 3000, kLabelH}},
    {"Frame1", ControlKind::Frame, "", {3480, 780, 2640, 510}},
    {"Option1", ControlKind::OptionButton, "分", {180, 150, 1000, kLabelH}, "Frame1", kAllLayouts, 0},
    {"Option2", ControlKind::OptionButton, "時間", {1320, 150, 1200, kLabelH}, "Frame1", kAllLayouts, 1},
    {"Label39", ControlKind::Label, "", {600, 1380, 5400, kLabelH}},
    {"lblHead2", ControlKind::Label, "２．降雨継続時間", {360, 1800, 1900, kLabelH}},
    {"lblTk", ControlKind::Label, "TK=", {2280, 1800, 420, kLabelH}},
    {"Text1", ControlKind::NumericField, "", {2700, 1770, kDurW, kFieldH}, "", kAllLayouts, 2},
    {"Label6", ControlKind::Label, "", {4080, 1800, 600, kLabelH}},
    {"lblHead3", ControlKind::Label, "３．降雨強度式", {360, 2220, 1900, kLabelH}},
    {"lblRange1", ControlKind::Label, "(1)降雨継続時間", {480, 2580, 1800, kLabelH}},
    {"Label21", ControlKind::Label, "0", {2340, 2580, 200, kLabelH}},
    {"Label4", ControlKind::Label, "≦ti", {2560, 2580, 420, kLabelH}},
    {"Label5", ControlKind::Label, "", {3000, 2580, 480, kLabelH}},
    {"Label11", ControlKind::Label, "≦", {3500, 2580, 240, kLabelH}},
    {"Text11", ControlKind::NumericField, "", {3760, 2550, kDurW, kFieldH}, "", kAllLayouts, 3},
    KELVO_FORMULA_ROWS(1, kF1Top, "Text2", "Text3", "Text4", "Text5"),
    {"lblRange2", ControlKind::Label, "(2)降雨継続時間", {480, 3900, 1800, kLabelH}},
    {"Label22", ControlKind::Label, "", {2300, 3900, kDurW, kLabelH}},
    {"Label30", ControlKind::Label, "＜ti", {3620, 3900, 420, kLabelH}},
    {"Label37", ControlKind::Label, "", {4060, 3900, 480, kLabelH}},
    {"Label38", ControlKind::Label, "≦", {4560, 3900, 240, kLabelH}},
    {"Label23", ControlKind::Label, "", {4820, 3900, kDurW, kLabelH}},
    KELVO_FORMULA_ROWS(2, kF2Top, "Text6", "Text7", "Text8", "Text9"),
    {"lblHead4", ControlKind::Label, "４．降雨継続時間ﾋﾟｯﾁ T=", {360, 5430, 2700, kLabelH}},
    {"Text14", ControlKind::NumericField, "", {3060, 5400, kDurW, kFieldH}, "", kAllLayouts, 12},
    {"Label10", ControlKind::Label, "", {4440, 5430, 600, kLabelH}},
    {"Command3", ControlKind::CommandButton, "計算実行", {2400, 6000, 1800, 495}, "", kAllLayouts, 13},
    // the result
    {"fraResult", ControlKind::Frame, "計算結果", {kPanelLeft, 120, 5700, 5340}},
    {"Label8", ControlKind::Label, "Ii3 = ", {240, 540, 700, kLabelH}, "fraResult"},
    {"Label9", ControlKind::Label, "", {1000, 300, 1200, kLabelH}, "fraResult"},
    {"Line3", ControlKind::Line, "", {960, 600, 2400, 0}, "fraResult"},
    {"Label14", ControlKind::Label, "ti", {960, 690, 240, kLabelH}, "fraResult"},
    {"Label18", ControlKind::Label, "", {1200, 600, 480, 210}, "fraResult"},
    {"Label17", ControlKind::Label, "", {1700, 690, 200, kLabelH}, "fraResult"},
    {"Label16", ControlKind::Label, "", {1920, 690, 1075, kLabelH}, "fraResult"},
    {"fb", ControlKind::Grid, "", {240, 1140, 5220, 4020}, "fraResult"},
    // the chain's buttons
    {"Command1", ControlKind::CommandButton, "当初", {kNavRight - 3 * kNavStep, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 29},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {kNavRight - 2 * kNavStep, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 28},
    {"Command20", ControlKind::CommandButton, "前画面", {kNavRight - kNavStep, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 27},
    {"Command21", ControlKind::CommandButton, "戻る", {kNavRight, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 26},
};

#undef KELVO_FORMULA_ROWS

// Grid column widths (twips).
constexpr int kColWidths[kSynthGridCols] = {1300, 1200, 1200, 1200};

}  // namespace

// Keeps a reference to the entry, and the handlers call through it, so the entry must outlive the
// window. The controls must be built before anything looks them up by name, and the handlers are
// connected before load() fills the state.
SynthEntryForm::SynthEntryForm(SynthEntry& entry, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), entry_(entry)
{
    OpenForm(*this, exit, kSynthScreen);
    build(kControls);
    // The panel's controls come from a shared table and must exist before WireToolPrintPanel()
    // below connects them. The names must be the same set that the entry gave its own panel.
    build(ToolPrintPanelRows(kSynthPrintPanelNames, kPanelLeft, kPanelTop, kPanelFirstTab));
    setClientSize(kClientWidth, kClientHeight);

    auto& grid = control<FlexGrid>("fb");
    grid.setCols(kSynthGridCols);
    // The grid starts with its two heading rows only; fillGrid() sets the real number once there
    // is a result.
    grid.setRows(kSynthGridHeadRows);
    grid.setFixedRows(kSynthGridHeadRows);
    grid.setFixedCols(0);
    for (int c = 0; c < kSynthGridCols; ++c) grid.setColWidth(c, kColWidths[c]);

    setUpFields();
    // The option values are the unit codes themselves, so the chosen value goes to chooseUnit()
    // with no mapping.
    OptionGroup& unit = optionGroup({{"Option1", kSynthUnitMinutes}, {"Option2", kSynthUnitHours}});
    onChoice(unit, [this](int v) { entry_.chooseUnit(static_cast<int16_t>(v)); });
    // The focus moves to TK when the mouse button is released, not in the choice handler, so this
    // handler does not pull the focus away from someone changing the unit with the keys.
    onMouseUp(unit, [this](int) { control<QWidget>("Text1").setFocus(); });
    WireToolPrintPanel(form(), entry_.panel());
    // The returned success is not needed here: a refusal has already been reported, and the
    // entry's state already hides the formula.
    onClick("Command3", [this] { entry_.calculate(); });
    // The first function only tells where the button leads and must have no side effects; the
    // second does the leaving and may return nothing, which keeps the window open.
    onRoute("Command21", [this] { return entry_.leaveTarget(); }, [this] { return entry_.leave(); });
    // The target is written out here because entry_.back() may run a calculation, which merely
    // asking for the target must not do.
    onRoute("Command20", [] { return Route::back(kSynthMethodScreen); }, [this] { return entry_.back(); });
    onRoute("Command4", [] { return Route::menu(); }, [this] { return entry_.menu(); });

    // Loading also runs the silent calculation, so valid stored inputs show their formula and
    // table at the first refresh.
    entry_.load();
    refreshForm();
    centre();
}

// Binds the entry's rows to the fields by name. With four decimals both b fields are placed again
// at the position they have in the control table and only their width grows, from 1060 to 1160; a
// change to the 2500 or 450 offsets there must be repeated here.
void SynthEntryForm::setUpFields()
{
    bindFields(entry_.fields());
    if (entry_.model().FormulaBDecimals == kBDecimalsFour) {
        place("Text3", {kFieldLeft + 2500, kF1Top + 450, kBFieldWidth4, kFieldH});
        place("Text7", {kFieldLeft + 2500, kF2Top + 450, kBFieldWidth4, kFieldH});
    }
}

// The state is applied first because the formula's parts are then placed according to their texts;
// placing them earlier would use the texts of the previous result.
void SynthEntryForm::refresh()
{
    setWindowTitle(QString::fromStdString(entry_.caption()));
    apply(entry_.state());
    PlaceResultFormula(form(), kResultFormula);
    RefreshToolPrintPanel(form(), entry_.panel());
    // Most refreshes bring no new result. Refilling on each of them would also throw the current
    // cell back to the first sample.
    if (gridSerial_ != entry_.resultSerial()) fillGrid();
}

// Noting the serial makes the next refresh skip the grid until another calculation has run. A
// refused one counts as well, and it leaves the heading rows alone.
void SynthEntryForm::fillGrid()
{
    gridSerial_ = entry_.resultSerial();
    auto& grid = control<FlexGrid>("fb");
    // Drawing is off while the cells are written one by one. It must be turned on again at the
    // end, so an early return must not be added between the two calls.
    grid.setRedraw(false);
    grid.Clear();
    // Follows the result both ways: 20 samples give 22 rows, a refused calculation gives 2.
    grid.setRows(entry_.gridRows());
    const QColor blue = Palette16(kBlue);
    for (int r = 0; r < entry_.gridRows(); ++r) {
        for (int c = 0; c < kSynthGridCols; ++c) {
            grid.setTextMatrix(r, c, QString::fromStdString(entry_.cell(r, c)));
            // Only blue is ever set here, so a cell that was blue for the previous result depends
            // on the Clear() above to lose its colour.
            if (entry_.cellBlue(r, c)) grid.setCellForeColor(r, c, blue);
        }
    }
    // The current cell on the duration column: the highlight never hides an intensity's colour.
    if (grid.Rows() > kSynthGridHeadRows) {
        // Row 2 is the first sample. It exists only when there is at least one, hence the test on
        // the number of rows.
        grid.setRow(kSynthGridHeadRows);
        grid.setCol(0);
    }
    grid.setRedraw(true);
}

}  // namespace kelvo::gui
