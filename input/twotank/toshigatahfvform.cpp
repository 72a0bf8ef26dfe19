// The two-tank pond's level tables' window (see toshigatahfvform.h).
#include "input/twotank/toshigatahfvform.h"

#include <QTimer>

#include <array>
#include <string_view>

#include "chains/pondchains.h"
#include "core/format/formatr.h"
#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/grideditor.h"
#include "gui/optiongroup.h"
#include "gui/sketchpicture.h"
#include "gui/twips.h"
#include "input/leveltable/hfvgridview.h"
#include "report/figures/twotanksketches.h"

namespace kelvo::gui {

using report::DrawTwoTankPlan;
using report::DrawTwoTankSection;

namespace {

// Builds the window over TwoTankLevels: a table of controls is laid out, then fields, options,
// grids and buttons are tied to it by name. User input goes to the rules object, which writes the
// model; refresh() then reads the captions, choices and grid texts back, so the window keeps no
// table values of its own. The constructor's order counts: controls exist before they are wired,
// and load() sets the defaults before the first display. The tank grid works on tank case 1, the
// default of the rules' methods.
constexpr int kClientWidth = 13080, kClientHeight = 9180;
constexpr int kLabelHeight = 240;
constexpr int kButtonTop = 8580, kButtonHeight = 450;
// Added to the width of the columns so that the vertical scroll bar does not cover the last one.
constexpr int kGridScrollBarTw = 300;
// Starting places with the width of the level-area layout; layOutGrids() replaces the width once
// the kind is known, while position and height stay.
constexpr TwipsPlace kFaPlace = {240, 2100, kHvAreaGridTw + kGridScrollBarTw, 2400};
constexpr TwipsPlace kFbPlace = {240, 5520, kHvAreaGridTw + kGridScrollBarTw, 2280};
constexpr TwipsPlace kPlan = {8400, 480, 4440, 3600};
constexpr TwipsPlace kSection = {8400, 4200, 4440, 3600};
constexpr const char* kTitle = "２槽式洪水調節池の流入槽､調節池の水位・水面積・容量の入力";
constexpr const char* kMaskPitch = "#0.000";

// The names are the keys by which the rest of the code finds a control, and "fa", "fb" and "Text8"
// are also the focus names TwoTankLevels hands out, so a rename has to be made in both places. A
// control naming a frame is placed relative to that frame. Labels 4, 6, 10 and 12 start empty and
// are filled by refresh().
const ControlRow kControls[] = {
    {"Label1", ControlKind::Label, kTitle, {240, 120, 7800, 300}},
    {"Frame1", ControlKind::Frame, "", {240, 480, 4200, 600}},
    {"Option1", ControlKind::OptionButton, "水位と水面積", {120, 210, 1920, 300}, "Frame1", kAllLayouts, 2},
    {"Option2", ControlKind::OptionButton, "水位と容量", {2160, 210, 1920, 300}, "Frame1", kAllLayouts, 3},

    {"Label2", ControlKind::Label, "１．流入槽", {240, 1200, 1560, kLabelHeight}},
    {"Label7", ControlKind::Label, "*同じ水位の入力可能 *最後の水位はHWL", {2520, 1200, 4440, kLabelHeight}},
    {"Label3", ControlKind::Label, "流入槽-ＨＷＬ(m)=", {240, 1500, 2280, kLabelHeight}},
    {"Label4", ControlKind::Label, "", {2640, 1500, 1080, kLabelHeight}},
    {"Label5", ControlKind::Label, "最下段ｵﾘﾌｨｽの敷高(m)=", {240, 1800, 2280, kLabelHeight}},
    {"Label6", ControlKind::Label, "", {2640, 1800, 1080, kLabelHeight}},
    {"fa", ControlKind::Grid, "", kFaPlace, "", kAllLayouts, 0},
    {"Command8", ControlKind::CommandButton, "一行追加", {6480, 2100, 1320, 400}, "", kAllLayouts, 11},
    {"Command9", ControlKind::CommandButton, "一行削除", {6480, 2580, 1320, 400}, "", kAllLayouts, 12},
    {"Command10", ControlKind::CommandButton, "数値消去", {6480, 3060, 1320, 400}, "", kAllLayouts, 13},

    {"Label8", ControlKind::Label, "２．調節池", {240, 4620, 1560, kLabelHeight}},
    {"Label13", ControlKind::Label, "*同じ水位の入力可能 *最後の水位は流入漕     のHWL以上", {2520, 4620, 5760, kLabelHeight}},
    {"Label9", ControlKind::Label, "池-ＨＷＬ(m)=", {240, 4920, 2280, kLabelHeight}},
    {"Label10", ControlKind::Label, "", {2640, 4920, 1080, kLabelHeight}},
    {"Label11", ControlKind::Label, "最下段ｵﾘﾌｨｽの敷高(m)=", {240, 5220, 2280, kLabelHeight}},
    {"Label12", ControlKind::Label, "", {2640, 5220, 1080, kLabelHeight}},
    {"fb", ControlKind::Grid, "", kFbPlace, "", kAllLayouts, 1},
    {"Command11", ControlKind::CommandButton, "一行追加", {6480, 5520, 1320, 400}, "", kAllLayouts, 14},
    {"Command12", ControlKind::CommandButton, "一行削除", {6480, 6000, 1320, 400}, "", kAllLayouts, 15},
    {"Command13", ControlKind::CommandButton, "数値消去", {6480, 6480, 1320, 400}, "", kAllLayouts, 16},

    {"Label14", ControlKind::Label, "３．容量計算は、", {240, 8040, 1800, kLabelHeight}},
    {"Frame2", ControlKind::Frame, "", {2160, 7920, 4200, 480}},
    {"Option5", ControlKind::OptionButton, "入力した水位で", {120, 150, 1920, 270}, "Frame2", kAllLayouts, 4},
    {"Option6", ControlKind::OptionButton, "任意のピッチで", {2160, 150, 1920, 270}, "Frame2", kAllLayouts, 5},
    {"Label15", ControlKind::Label, "計算水位ピッチ(m)=", {240, 8580, 2040, kLabelHeight}},
    {"Text8", ControlKind::NumericField, "", {2400, 8535, 900, 315}, "", kAllLayouts, 6},

    {"Picture1", ControlKind::Custom, "", kPlan},
    {"Picture2", ControlKind::Custom, "", kSection},

    {"Command1", ControlKind::CommandButton, "当初", {8400, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 10},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {9480, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 9},
    {"Command20", ControlKind::CommandButton, "前画面", {10560, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 8},
    {"Command21", ControlKind::CommandButton, "次画面", {11760, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 7},
};

std::string LevelText(double v) { return FormatR(v, kHvLevelMask); }

}  // namespace

// The handlers set up here keep `this` and references to the model and the rules object, so both
// have to outlive the window.
TwoTankLevelsForm::TwoTankLevelsForm(TwoTankLevels& levels, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), c_(levels)
{
    setObjectName(QString::fromStdString(kTwoTankLevelsScreen));
    setFont(UiFont(kGothicFace, kScreenFontPoints));
    // Supplies the widgets for the two Custom rows. A name other than "Picture1" gets the section,
    // so a third custom control would need a branch of its own.
    build(kControls, [](const ControlRow& row, QWidget& parent) -> QWidget* {
        auto* picture = new SketchPicture(&parent);
        const bool plan = std::string_view(row.name) == "Picture1";
        const double w = row.place.width, h = row.place.height;
        // The choice and the size are captured by value because the sketch is drawn later, when
        // `row` is no longer at hand.
        picture->setSketch([plan, w, h](report::DrawSurface& s) {
            if (plan)
                DrawTwoTankPlan(s, w, h);
            else
                DrawTwoTankSection(s, w, h);
        });
        return picture;
    });
    setExit(exit);
    setClientSize(kClientWidth, kClientHeight);

    Model& m = c_.model();
    // Refuses a pitch of 0 or less at the field itself, with the same message next() uses. next()
    // still tests the stored value, since this rule sees only what is typed.
    NumericRule pitch{kMaskPitch};
    pitch.setTypingLimit(6).refuseOutside(NumericRange::Above(0.0), std::string(kHvPitchMessage));
    pitch.setBeepOnRefusal(false);
    FieldRows rows;
    // The stage and pond are looked up through a function rather than fixed now, so the field
    // follows the model's current indices. Enter leads on to the button for the next screen.
    rows.push_back(FieldRow("Text8", pitch,
                            BindCell(m.HvRecalcPitch, [&m] { return std::array{int(m.CurStage), int(m.CurPond)}; }))
                       .enterTo("Command21")
                       .refocusOnRefusal(false));
    bindFields(std::move(rows));

    // The option values are the model's own codes, so a choice passes to the rules object, and
    // back through show(), without translation.
    kind_ = &optionGroup({{"Option1", kHvLevelArea}, {"Option2", kHvLevelVolume}});
    onChoice(*kind_, [this](int v) { c_.chooseKind(v); });
    // 1 and 2 are the codes chooseRecalc() accepts; it ignores others.
    recalc_ = &optionGroup({{"Option5", 1}, {"Option6", 2}});
    onChoice(*recalc_, [this](int v) { c_.chooseRecalc(v); });
    wireGrid(TwoTankTable::Tank);
    wireGrid(TwoTankTable::Pond);
    // The row commands take no row from here: they use the one last reported through touchRow(),
    // whichever grid it came from. Touching row 4 in the pond's grid therefore also makes row 4
    // the target of the tank's buttons.
    onClick("Command8", [this] { c_.insertRow(TwoTankTable::Tank); });
    onClick("Command9", [this] { c_.deleteRow(TwoTankTable::Tank); });
    onClick("Command10", [this] { c_.clearValues(TwoTankTable::Tank); });
    onClick("Command11", [this] { c_.insertRow(TwoTankTable::Pond); });
    onClick("Command12", [this] { c_.deleteRow(TwoTankTable::Pond); });
    onClick("Command13", [this] { c_.clearValues(TwoTankTable::Pond); });
    // next() may return no route, and the window then stays open with the message told. The other
    // three routes are unconditional and are wrapped only to fit the same handler type.
    onRoute("Command21", kSaveStepScreen, [this] { return c_.next(); });
    onRoute("Command20", kTankRegulatingSheetScreen, [this] { return std::optional<Route>(c_.back()); });
    // The target is given as a function because it depends on the product mode and job kind held
    // in the model.
    onRoute("Command1", [this] { return c_.firstTarget(); }, [this] { return std::optional<Route>(c_.first()); });
    onRoute("Command4", [this] { return c_.menuTarget(); }, [this] { return std::optional<Route>(c_.menu()); });

    // Has to precede the first refresh: it settles the table kind, which decides the grid layout,
    // and puts the sills into row 1.
    c_.load();
    refreshForm();
    centre();
}

FlexGrid& TwoTankLevelsForm::grid(TwoTankTable t) { return control<FlexGrid>(t == TwoTankTable::Tank ? "fa" : "fb"); }

// Called once per table. The handlers take `t` by value, as they run long after this call has
// returned.
void TwoTankLevelsForm::wireGrid(TwoTankTable t)
{
    GridEditing editing;
    editing.box = t == TwoTankTable::Tank ? "Text" : "Text4";
    // Row 0 holds the headings, and column 3, present in the level-area kind, is a computed
    // volume, so neither can be typed into.
    editing.editable = [](int row, int col) { return row >= 1 && (col == 1 || col == 2); };
    editing.touched = [this](const GridTouch& touch) { c_.touchRow(touch.row); };
    // a typed or pasted text that is not a number is refused with the cell's name
    editing.rule = [this](int row, int col) { return c_.cellRule(row, col); };
    // The order is fixed: the row is remembered, the value stored, and only then are the levels
    // checked, because checkLevels() reads the stored table. A level that fails the check stays in
    // the grid for the user to correct.
    editing.commit = [this, t](const GridEdit& e) {
        c_.touchRow(e.row);
        c_.storeCell(t, e.row, e.col, e.text);
        c_.checkLevels(t, e.row);
        GridEditStored stored;
        // Only Enter moves the cell on; an edit ended in another way leaves moveTo unset.
        if (e.end == GridEditEnd::Enter) {
            if (const auto move = HvEnterMove(e.row, e.col)) stored.moveTo = *move;
        }
        return stored;
    };
    // The pop-up edit menu: a cut clears the cells' values, a paste stores them; then the table is
    // recounted and shown again.
    GridEditHooks menu;
    // The same cells as for typing, so a pasted block cannot write to the headings or the computed
    // volumes.
    menu.writable = [](int row, int col) { return row >= 1 && (col == 1 || col == 2); };
    menu.rule = editing.rule;
    // Empty text stores 0. Cutting the areas of rows 3 to 5 in a table of 8 leaves a count of 2
    // whichever row is cleared first, since a 0 below the count changes nothing.
    menu.clear = [this, t](int row, int col) { c_.storeCell(t, row, col, ""); };
    // Unlike a typed commit, a paste does not run checkLevels(), so a block of many cells does not
    // bring a message per cell.
    menu.store = [this, t](int row, int col, const std::string& text) { c_.storeCell(t, row, col, text); };
    menu.redraw = [this, t] {
        c_.recount(t);
        c_.recomputeVolumes(t);
        fillGrid(t);
    };
    // Moved in last, after menu.rule has taken its copy of editing.rule; both ways of entry thus
    // share one rule.
    editing.menu = std::move(menu);
    editGrid(t == TwoTankTable::Tank ? "fa" : "fb", std::move(editing));
}

void TwoTankLevelsForm::layOutGrids()
{
    const int kind = c_.model().HvInputMode.get(c_.model().CurStage, c_.model().CurPond);
    // The layout is rebuilt only when the kind has changed, so ordinary refreshes leave the
    // columns alone.
    if (kind == laidOutKind_) return;
    laidOutKind_ = kind;
    const HvGridLayout layout = HvGridLayoutFor(static_cast<int16_t>(kind));
    for (const TwoTankTable t : {TwoTankTable::Tank, TwoTankTable::Pond}) {
        ApplyHvGridLayout(grid(t), layout);
        TwipsPlace at = t == TwoTankTable::Tank ? kFaPlace : kFbPlace;
        // The kinds differ in their columns, so the control's width follows the layout.
        at.width = layout.widthTw + kGridScrollBarTw;
        place(t == TwoTankTable::Tank ? "fa" : "fb", at);
    }
}

// Goes through all rows up to kHvRowsMax, not just the counted ones: cellText() gives "" past the
// count, and this wipes what a longer table had shown there.
void TwoTankLevelsForm::fillGrid(TwoTankTable t)
{
    FlexGrid& g = grid(t);
    // Repainting is held back during the loop and must be switched on again at the end, or the
    // grid would stay frozen.
    g.setRedraw(false);
    const int cols = g.Cols();
    for (int r = 1; r <= kHvRowsMax; ++r)
        for (int col = 1; col < cols; ++col) {
            const QString text = QString::fromStdString(c_.cellText(t, r, col));
            // Cells whose text is unchanged are skipped, which spares most of the writes after a
            // single edit.
            if (g.TextMatrix(r, col) != text) g.setTextMatrix(r, col, text);
        }
    g.setRedraw(true);
}

void TwoTankLevelsForm::refresh()
{
    Model& m = c_.model();
    const int s = m.CurStage, q = m.CurPond;
    setWindowTitle(QString::fromStdString(m.InputCaption));
    const int kind = m.HvInputMode.get(s, q);
    kind_->show(kind);
    recalc_->show(m.SedimentRecalcAt.get(s, q));
    const bool byArea = kind != kHvLevelVolume;
    // With levels and volumes there is nothing to compute, so the recalculation choice disappears.
    // The pitch needs both the level-area kind and the pitch option, hence its separate test.
    for (const char* name : {"Label14", "Frame2"}) setShown(name, byArea);
    for (const char* name : {"Label15", "Text8"}) setShown(name, c_.pitchShown());
    // Slot 11 is the high water level and slot 1 the lowest sill; the last index is tank case 1,
    // the one the grid shows.
    setCaption("Label4", LevelText(m.TankOutletSill.get(s, q, 11, 1)));
    setCaption("Label6", LevelText(m.TankOutletSill.get(s, q, 1, 1)));
    setCaption("Label10", LevelText(m.OutletSill.get(s, q, 11)));
    setCaption("Label12", LevelText(m.OutletSill.get(s, q, 1)));
    // Before the grids are filled, because fillGrid() takes its number of columns from the grid as
    // laid out.
    layOutGrids();
    fillGrid(TwoTankTable::Tank);
    fillGrid(TwoTankTable::Pond);
    const std::string focus = c_.takeFocus();
    if (focus.empty()) return;
    // Waits until the current event has been handled, so that the focus set here is not taken back
    // by the click or edit still in progress. Passing `this` as context drops the call if the
    // window is destroyed first, and the name is captured by value because the local is gone by
    // then.
    QTimer::singleShot(0, this, [this, focus] {
        auto& target = control<QWidget>(focus);
        // The cast below is valid only because the target has been matched against the two grids.
        // A grid starts again at its first data cell; "Text8" skips this and just takes the focus.
        if (&target == &grid(TwoTankTable::Tank) || &target == &grid(TwoTankTable::Pond)) {
            auto& g = static_cast<FlexGrid&>(target);
            g.setRow(1);
            g.setCol(1);
        }
        // A control hidden by the current choices is passed over instead of being given the focus.
        if (target.isVisible() && target.isEnabled()) target.setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace kelvo::gui
