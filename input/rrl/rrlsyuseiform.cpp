// The modified RRL runoff-conditions screen's window (see rrlsyuseiform.h).
#include "input/rrl/rrlsyuseiform.h"

#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/gridedit.h"
#include "gui/grideditor.h"
#include "gui/linecontrol.h"
#include "gui/numericfield.h"
#include "gui/sketchpicture.h"
#include "gui/twips.h"

namespace kelvo::gui {

namespace {

constexpr int kClientWidth = 12975, kClientHeight = 9210;
constexpr int kLabelHeight = 240;
constexpr int kFieldHeight = 315;
constexpr int kButtonHeight = 450;
constexpr int kButtonTop = 8580;
// With the headings in row 0, a grid row and its data row have the same number, so row numbers
// pass to and from rrl_ without an offset.
constexpr int kGridRows = kRrlGridDataRows + 1;  // the heading row and 49 data rows
constexpr int kGridCols = 3;
constexpr int kColWidths[kGridCols] = {600, 1700, 1700};
constexpr TwipsPlace kPicture = {780, 360, 4980, 5280};
constexpr ControlStyle kRaised = {.points = 6};
constexpr ControlStyle kWrapped = {.wrap = true};

// The place of a control that names a parent counts from that parent's corner. The names tie the
// rows to the constructor, the wiring and RrlConditions::fields(), so they have to change
// together. Tab numbers lead through K, N and the storage to the two grids, the graph button and
// then the bottom buttons from right to left.
const ControlRow kControls[] = {
    {"Label1_1", ControlKind::Label, "", {240, 120, 6360, 300}},
    {"Frame3", ControlKind::Frame, "S1(管内貯留高:mm)～Q(流出高:mm/hr)カーブの定数K,N", {240, 540, 6360, 1440}},
    {"Label2", ControlKind::Label, "S1=K･Q", {120, 360, 650, kLabelHeight}, "Frame3"},
    Styled({"Label3", ControlKind::Label, "N", {780, 300, 150, 150}, "Frame3"}, kRaised),
    {"Label4", ControlKind::Label, "K=", {1320, 360, 360, kLabelHeight}, "Frame3"},
    {"Text1", ControlKind::NumericField, "", {1680, 315, 1080, kFieldHeight}, "Frame3", kAllLayouts, 0},
    {"Label5", ControlKind::Label, "N=", {3000, 360, 360, kLabelHeight}, "Frame3"},
    {"Text2", ControlKind::NumericField, "", {3360, 315, 1080, kFieldHeight}, "Frame3", kAllLayouts, 1},
    {"Label6", ControlKind::Label, "満管貯留高S1(mm)=", {120, 760, 2040, kLabelHeight}, "Frame3"},
    {"Text3", ControlKind::NumericField, "", {2160, 715, 1080, kFieldHeight}, "Frame3", kAllLayouts, 2},
    {"Label7", ControlKind::Label, "S～QカーブのSの上限", {2160, 1080, 2760, kLabelHeight}, "Frame3"},
    {"Label8", ControlKind::Label, "地表面貯留S2(mm)  任意の流出高Q(mm/hr)とS2を入力", {240, 2100, 6360, kLabelHeight},
     "", kAllLayouts, kNoTab, "Qは0～200までの値、入力数値間は、直線近似値とする"},
    {"fa", ControlKind::Grid, "", {240, 2400, 4300, 3000}, "", kAllLayouts, 3},
    {"Label9", ControlKind::Label, "等到達時間帯面積の入力", {240, 5580, 6360, kLabelHeight}, "", kAllLayouts, kNoTab,
     "Qは0～200までの値、入力数値間は、直線近似値とする"},
    {"fb", ControlKind::Grid, "", {240, 5880, 4300, 2460}, "", kAllLayouts, 4},

    {"Frame1", ControlKind::Frame, "", {6840, 480, 5895, 7860}},
    {"Picture1", ControlKind::Custom, "", kPicture, "Frame1"},
    {"Label10", ControlKind::Label, "貯留高", {60, 2400, 700, kLabelHeight}, "Frame1"},
    {"Label11", ControlKind::Label, "S", {180, 2700, 300, kLabelHeight}, "Frame1"},
    {"Label12", ControlKind::Label, "(mm)", {60, 3000, 700, kLabelHeight}, "Frame1"},
    {"Label13", ControlKind::Label, "流出高Q(mm/hr)", {2280, 5700, 2040, kLabelHeight}, "Frame1"},
    {"Command7", ControlKind::CommandButton, "グラフ表示", {4440, 6180, 1320, 420}, "Frame1", kAllLayouts, 5},
    {"Line1", ControlKind::Line, "", {600, 6360, 600, 0}, "Frame1"},
    {"Label14", ControlKind::Label, "S(S1+S2)～Q曲線", {1320, 6240, 3000, kLabelHeight}, "Frame1"},
    {"Line2", ControlKind::Line, "", {600, 6780, 600, 0}, "Frame1"},
    {"Label15", ControlKind::Label, "S1(K･Q^N)～Q", {1320, 6660, 3000, kLabelHeight}, "Frame1"},
    {"Line3", ControlKind::Line, "", {600, 7200, 600, 0}, "Frame1"},
    {"Label16", ControlKind::Label, "地表面貯留S2～Q", {1320, 7080, 3000, kLabelHeight}, "Frame1"},

    {"Command1", ControlKind::CommandButton, "当初", {8280, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 9},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {9360, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 8},
    {"Command20", ControlKind::CommandButton, "前画面", {10440, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 7},
    {"Command21", ControlKind::CommandButton, "次画面", {11640, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 6},
};

}  // namespace

// Both grid members are references, so the controls are built inside the initialiser of rows_.
// bands_ only looks its grid up and relies on that having happened, which holds while rows_ is
// declared before bands_ in the class.
RrlConditionsForm::RrlConditionsForm(RrlConditions& conditions, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), rrl_(conditions), rows_([this]() -> FlexGrid& {
          setObjectName(QString::fromStdString(kRrlFixScreen));
          setFont(UiFont(kGothicFace, kScreenFontPoints));
          // The row is ignored because Picture1 is the only Custom control; a second one would
          // need a test of its name here.
          build(kControls, [this](const ControlRow&, QWidget& parent) -> QWidget* {
              auto* picture = new SketchPicture(&parent);
              // The points are fetched whenever the picture is drawn, so a changed table needs
              // only a repaint.
              picture->setSketch([this](report::DrawSurface& s) {
                  report::DrawSqCurves(s, rrl_.graphPoints(), kPicture.width, kPicture.height);
              });
              return picture;
          });
          return control<FlexGrid>("fa");
      }()),
      bands_(control<FlexGrid>("fb"))
{
    setExit(exit);
    setClientSize(kClientWidth, kClientHeight);
    // Colours of the legend lines: red for S1 + S2, black for S1, green for S2. They are set here
    // and not taken from DrawSqCurves, so a change of the curve colours has to be repeated here.
    control<LineControl>("Line1").setColour(QColor(255, 0, 0));
    control<LineControl>("Line2").setColour(QColor(0, 0, 0));
    control<LineControl>("Line3").setColour(QColor(0, 255, 0));
    layOutGrids();
    bindFields(rrl_.fields());
    wireGrids();
    onClick("Command7", [this] { rrl_.showGraph(); });
    // Targets are passed as functions because they depend on the model, such as the facility class
    // or the rainfall shape.
    onRoute("Command21", [this] { return rrl_.nextTarget(); }, [this] { return rrl_.next(); });
    onRoute("Command20", [this] { return rrl_.backTarget(); }, [this] { return std::optional<Route>(rrl_.back()); });
    onRoute("Command1", [this] { return rrl_.firstTarget(); }, [this] { return std::optional<Route>(rrl_.first()); });
    onRoute("Command4", [this] { return rrl_.menuTarget(); }, [this] { return std::optional<Route>(rrl_.menu()); });

    // Comes after layOutGrids because the first fill writes rows 1 to 49, which must exist by
    // then.
    rrl_.load();
    refreshForm();
    rows_.setRow(1);
    rows_.setCol(1);
    bands_.setRow(1);
    // Column 1 of fb is fixed, so its first cell to edit is in column 2.
    bands_.setCol(2);
    centre();
}

void RrlConditionsForm::layOutGrids()
{
    const char* headings[2][kGridCols] = {{" Ｎｏ ", "流出高Q(mm/hr)", "地表面貯留S2(mm)"},
                                          {" Ｎｏ ", "等到達時間帯t(分)", "   流域面積(ha)"}};
    FlexGrid* grids[] = {&rows_, &bands_};
    for (int g = 0; g < 2; ++g) {
        FlexGrid& grid = *grids[g];
        grid.setRows(kGridRows);
        grid.setCols(kGridCols);
        grid.setFixedRows(1);
        // fb fixes the time column as well, since load computes the times and they are not
        // entered.
        grid.setFixedCols(g == 0 ? 1 : 2);
        for (int c = 0; c < kGridCols; ++c) {
            grid.setColWidth(c, kColWidths[c]);
            grid.setTextMatrix(0, c, QString::fromUtf8(headings[g][c]));
        }
        for (int r = 1; r < kGridRows; ++r) grid.setTextMatrix(r, 0, QString::number(r));
    }
}

void RrlConditionsForm::wireGrids()
{
    GridEditing rows;
    rows.commit = [this](const GridEdit& e) {
        GridEditStored stored;
        const std::optional<std::string> text = rrl_.storeRow(e.row, e.col, e.text);
        if (!text) {
            // storeRow refuses before it writes, so rowText still gives the former value, which
            // replaces the typed one. Returning here also leaves moveTo unset, even after Enter.
            rows_.setTextMatrix(e.row, e.col, QString::fromStdString(rrl_.rowText(e.row, e.col)));
            stored.refused = true;
            return stored;
        }
        rows_.setTextMatrix(e.row, e.col, QString::fromStdString(*text));
        if (e.end == GridEditEnd::Enter) stored.moveTo = RrlRowsEnterMove(e.row, e.col);
        return stored;
    };
    GridEditHooks rowHooks;
    // The menu's clear and store go through storeRow too, so the limit on added points holds for
    // them. The results are dropped because redraw shows what the model really holds.
    rowHooks.clear = [this](int row, int col) { rrl_.storeRow(row, col, ""); };
    rowHooks.store = [this](int row, int col, const std::string& text) { rrl_.storeRow(row, col, text); };
    rowHooks.redraw = [this] {
        rrl_.rowsChanged();
        // rowsChanged asks for a fill that fillGrids carries out right here; taking the flag
        // spares the next refresh a second one.
        rrl_.takeGridFill();
        fillGrids();
    };
    rows.menu = std::move(rowHooks);
    editGrid("fa", std::move(rows)).setFrame(false);

    GridEditing bands;
    bands.box = "Text4";
    bands.editable = [](int, int col) { return col == 2; };
    bands.commit = [this](const GridEdit& e) {
        GridEditStored stored;
        bands_.setTextMatrix(e.row, 2, QString::fromStdString(rrl_.storeBand(e.row, e.text)));
        if (e.end == GridEditEnd::Enter) stored.moveTo = RrlBandsEnterMove(e.row);
        return stored;
    };
    GridEditHooks bandHooks;
    bandHooks.clear = [this](int row, int) { rrl_.storeBand(row, ""); };
    bandHooks.store = [this](int row, int, const std::string& text) { rrl_.storeBand(row, text); };
    // No rowsChanged here: storing an area does not rebuild the table, so writing the cells again
    // is enough.
    bandHooks.redraw = [this] { fillGrids(); };
    bands.menu = std::move(bandHooks);
    editGrid("fb", std::move(bands)).setFrame(false);
}

// Fills both grids in one pass from the controller's texts; an empty text also wipes what a cell
// showed before. The headings and column 0 stay as layOutGrids wrote them.
void RrlConditionsForm::fillGrids()
{
    for (int r = 1; r < kGridRows; ++r) {
        for (int c = 1; c <= 2; ++c) {
            rows_.setTextMatrix(r, c, QString::fromStdString(rrl_.rowText(r, c)));
            bands_.setTextMatrix(r, c, QString::fromStdString(rrl_.bandText(r, c)));
        }
    }
}

void RrlConditionsForm::refresh()
{
    setWindowTitle(QString::fromStdString(rrl_.caption()));
    apply(rrl_.state());
    // Taking a flag clears it, so a refresh with nothing changed neither refills the grids nor
    // repaints the graph.
    if (rrl_.takeGridFill()) fillGrids();
    if (rrl_.takeGraphChanged()) control<SketchPicture>("Picture1").update();
    const std::string focus = rrl_.takeFocus();
    if (!focus.empty()) moveFocusLater(focus);
}

void RrlConditionsForm::moveFocusLater(const std::string& name)
{
    // Runs once control is back in the event loop, after the current event is done. name is copied
    // because the caller's string no longer exists then, and the form as context cancels the call
    // if it is destroyed first.
    QTimer::singleShot(0, this, [this, name] {
        auto& target = control<QWidget>(name);
        // Focus sent to fa by name starts at its first data cell, whatever cell was selected
        // before.
        if (&target == &rows_) {
            rows_.setRow(1);
            rows_.setCol(1);
        }
        if (target.isVisible() && target.isEnabled()) target.setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace kelvo::gui
