// The rainfall-conditions screen's window (see kouujokenform.h).
#include "input/rain/kouujokenform.h"

#include <QCheckBox>
#include <QColor>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPoint>
#include <QTimer>

#include <array>
#include <optional>
#include <string_view>

#include "report/figures/rainsketches.h"
#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/numericfield.h"
#include "gui/optiongroup.h"
#include "gui/twips.h"
#include "gui/sketchpicture.h"
#include "input/rain/rainformulacontrols.h"

namespace kelvo::gui {

using report::DrawRainShapeSketches;

namespace {

// The client area (twips); the window is 9720 twips high with its title bar.
constexpr int kClientWidth = 12975, kClientHeight = 9390;
// Every text row of the tables uses this height. Where a label stands beside a field, its top lies
// 45 twips below the field's top (3510 against 3465 for Label8 and Text2), so move both together
// to keep the text level with the entry.
constexpr int kLabelHeight = 240;
constexpr int kOptionHeight = 300;
// Options sit at top 60 inside such a frame and are 300 high, so 420 leaves the same 60 twips
// above and below them.
constexpr int kRowFrameHeight = 420;   // a frame holding one row of options

// The section boxes hold their controls; a control's place is given in form twips and counted
// from its box by In().
constexpr TwipsPlace kShapeBox = {240, 480, 12495, 2520};      // Shape2: the rainfall shapes
// Covers 3060 to 5400 in window twips. The listing's grid, 3450 + 1920 = 5370, ends just inside
// it, which is why this box has to be hidden while the listing is shown.
constexpr TwipsPlace kDurationBox = {240, 3060, 12495, 2340};  // Shape37: the duration
constexpr TwipsPlace kFormulaBox = kRainFormulaBox;              // Shape1: the formula
// Only the corner is shifted; the size passes through unchanged. In(kShapeBox, 360, 600, ...)
// gives left 360 - 240 = 120 and top 600 - 480 = 120. The box passed here must be the one the row
// names as its parent, or the control lands displaced by the difference between the two corners.
constexpr TwipsPlace In(const TwipsPlace& box, int left, int top, int width, int height)
{
    return {left - box.left, top - box.top, width, height};
}
// Runs the full width of the box with height 0. For the duration box a line at 3870 becomes {0,
// 810, 12495, 0}, because 3870 - 3060 = 810.
constexpr TwipsPlace HLineIn(const TwipsPlace& box, int top) { return {0, top - box.top, box.width, 0}; }

// The picture of the sketches, and the shape options in one row, each under its sketch.
constexpr TwipsPlace kPicture = {2670, 1170, 7215, 835};
// Must stay below the step between two options, 1500 * 7215 / 7800 = 1387.5 twips, or neighbouring
// options would overlap.
constexpr int kShapeOptionWidth = 1300;
// Left edge of a shape's option, counted from the picture's left edge; this holds because Frame1
// has the same left and width as the picture. Shape 1 gives 200 * 7215 / 7800 = 185, shape 2 gives
// 1572 (1572.5 cut to whole twips) and shape 5 gives 5735, so the last option ends at 7035, inside
// 7215. It scales with kPicture.width, so the options spread with the picture when that changes.
constexpr int ShapeOptionLeft(int shape)
{
    return static_cast<int>((1500.0 * shape - 1300.0) * kPicture.width / 7800.0);
}

// No bit is set, so the mask matches no layout. The rows stay in the table all the same, which
// keeps their names available: Command2, for one, is still given a route in wireButtons().
constexpr LayoutMask kNever = 0;  // a control of the old form whose text never shows

// A row that names a parent has its place counted from that parent, and the parent's row stands
// before it (Shape2, then Frame1, then Option1). Rows without a parent are in window twips.
// Label48, fb and Command6 must stay without one: applyScreen() hides Shape37 while the listing
// shows, and children of that box would disappear with it.
constexpr ControlRow kHead[] = {
    {"Label1_1", ControlKind::Label, "降雨条件の入力", {360, 120, 3600, 300}},
    // the message label stands above the client area, so its text never shows
    {"Label35", ControlKind::Label, "", {360, -240, 8175, kLabelHeight}, "", kNever},

    // 1. the rainfall shape
    {"Shape2", ControlKind::Shape, "", kShapeBox},
    {"Label2_0", ControlKind::Label, "１．降雨波形の選択", In(kShapeBox, 360, 600, 3600, kLabelHeight), "Shape2"},
    {"Picture3", ControlKind::Custom, "", In(kShapeBox, kPicture.left, kPicture.top, kPicture.width, kPicture.height), "Shape2"},
    {"Frame1", ControlKind::Custom, "", In(kShapeBox, kPicture.left, 2040, kPicture.width, kRowFrameHeight), "Shape2"},
    {"Option1", ControlKind::OptionButton, "前方集中型", {ShapeOptionLeft(1), 60, kShapeOptionWidth, kOptionHeight}, "Frame1", kAllLayouts, 0},
    {"Option2", ControlKind::OptionButton, "中央集中型", {ShapeOptionLeft(2), 60, kShapeOptionWidth, kOptionHeight}, "Frame1", kAllLayouts, 1},
    {"Option3", ControlKind::OptionButton, "後方集中型", {ShapeOptionLeft(3), 60, kShapeOptionWidth, kOptionHeight}, "Frame1", kAllLayouts, 2},
    {"Option4", ControlKind::OptionButton, "石黒型", {ShapeOptionLeft(4), 60, kShapeOptionWidth, kOptionHeight}, "Frame1", kAllLayouts, 3},
    {"Option5", ControlKind::OptionButton, "実績降雨", {ShapeOptionLeft(5), 60, kShapeOptionWidth, kOptionHeight}, "Frame1", kAllLayouts, 4},
    {"Check1", ControlKind::CheckBox, "降雨強度の最大値の次の値は左から始める", In(kShapeBox, 3900, 2550, 5400, kOptionHeight), "Shape2"},

    // 2. the duration, in four rows divided by lines
    {"Shape37", ControlKind::Shape, "", kDurationBox},
    {"Label2_1", ControlKind::Label, "２．降雨継続時間の選定", In(kDurationBox, 360, 3120, 3600, kLabelHeight), "Shape37"},
    {"Label8", ControlKind::Label, "降雨継続時間（時間）", In(kDurationBox, 600, 3510, 2400, kLabelHeight), "Shape37"},
    {"Text2", ControlKind::NumericField, "", In(kDurationBox, 3120, 3465, 640, kFieldHeight), "Shape37", kAllLayouts, 5},
    {"Label9", ControlKind::Label, "（範囲１～２４、４８、７２～９６、１２０の整数）", In(kDurationBox, 3900, 3510, 5400, kLabelHeight), "Shape37"},
    {"Line5", ControlKind::Line, "", HLineIn(kDurationBox, 3870), "Shape37"},
    {"Label10", ControlKind::Label, "降雨強度式の有効継続時間の範囲", In(kDurationBox, 600, 4000, 3480, kLabelHeight), "Shape37"},
    {"Frame2", ControlKind::Custom, "", In(kDurationBox, 4200, 3900, 3000, kRowFrameHeight), "Shape37"},
    {"Option6", ControlKind::OptionButton, "２４時間", {0, 60, 1350, kOptionHeight}, "Frame2", kAllLayouts, 6},
    {"Option7", ControlKind::OptionButton, "継続時間", {1440, 60, 1350, kOptionHeight}, "Frame2", kAllLayouts, 7},
    {"Line6", ControlKind::Line, "", HLineIn(kDurationBox, 4350), "Shape37"},
    {"Label11", ControlKind::Label, "確率雨量（ｍｍ）", In(kDurationBox, 600, 4470, 2400, kLabelHeight), "Shape37"},
    {"Label31", ControlKind::Label, "48時間", In(kDurationBox, 3120, 4470, 720, kLabelHeight), "Shape37"},
    {"Text14", ControlKind::NumericField, "", In(kDurationBox, 3840, 4425, 960, kFieldHeight), "Shape37", kAllLayouts, 8},
    {"Label32", ControlKind::Label, "72時間", In(kDurationBox, 5040, 4470, 720, kLabelHeight), "Shape37"},
    {"Text15", ControlKind::NumericField, "", In(kDurationBox, 5760, 4425, 960, kFieldHeight), "Shape37", kAllLayouts, 9},
    {"Label34", ControlKind::Label, "", In(kDurationBox, 6960, 4470, 900, kLabelHeight), "Shape37"},
    {"Text17", ControlKind::NumericField, "", In(kDurationBox, 7860, 4425, 960, kFieldHeight), "Shape37", kAllLayouts, 10},
    {"Line7", ControlKind::Line, "", HLineIn(kDurationBox, 4830), "Shape37"},
    {"Label12", ControlKind::Label, "参考", In(kDurationBox, 600, 4890, 600, kLabelHeight), "Shape37"},
    {"Label13", ControlKind::Label, "比流量q(m3/s/k㎡)と継続時間の関係", In(kDurationBox, 1200, 4890, 3840, kLabelHeight), "Shape37"},
    {"Label14", ControlKind::Label, "  ｑ＞2     24時間", In(kDurationBox, 5400, 4890, 3000, kLabelHeight), "Shape37"},
    {"Label15", ControlKind::Label, "2＞ｑ≧1.5　　48時間", In(kDurationBox, 8700, 4890, 3000, kLabelHeight), "Shape37"},
    {"Label16", ControlKind::Label, "1.5＞ｑ≧1　　    72時間", In(kDurationBox, 5400, 5130, 3000, kLabelHeight), "Shape37"},
    {"Label17", ControlKind::Label, "　ｑ＜1   72時間以上", In(kDurationBox, 8700, 5130, 3000, kLabelHeight), "Shape37"},

    // the listing of a formula with negative intensities, in the place of section 2 while shown
    {"Label48", ControlKind::Label, "この降雨強度式には､Ii＜0となる場合あり｡係数不適、確認して再入力してください。",
     {600, 3120, 8400, kLabelHeight}},
    {"fb", ControlKind::Grid, "", {600, 3450, 3480, 1920}},
    {"Command6", ControlKind::CommandButton, "再入力", {4320, 3450, 1200, 450}},

    // 3. the intensity formula: its first row
    {"Label2_2", ControlKind::Label, "３．降雨強度式", {360, 5520, 2400, kLabelHeight}},
    {"Label38", ControlKind::Label, "(確率年　1/", {2880, 5520, 1300, kLabelHeight}},
    {"Text3", ControlKind::NumericField, "", {4200, 5475, 520, kFieldHeight}, "", kAllLayouts, 11},
    {"Label18", ControlKind::Label, ")", {4740, 5520, 180, kLabelHeight}},
    {"Label19", ControlKind::Label, "使用式", {5760, 5520, 700, kLabelHeight}},
    {"Frame3", ControlKind::Custom, "", {6480, 5430, 1800, kRowFrameHeight}},
    {"Option8", ControlKind::OptionButton, "1式", {0, 60, 800, kOptionHeight}, "Frame3", kAllLayouts, 12},
    {"Option9", ControlKind::OptionButton, "2式", {900, 60, 800, kOptionHeight}, "Frame3", kAllLayouts, 13},
    {"Label33", ControlKind::Label, "２式の１式化", {8520, 5520, 1300, kLabelHeight}},
    {"Frame4", ControlKind::Custom, "", {9840, 5430, 1700, kRowFrameHeight}},
    {"Option10", ControlKind::OptionButton, "有", {0, 60, 700, kOptionHeight}, "Frame4", kAllLayouts, 14},
    {"Option11", ControlKind::OptionButton, "無", {840, 60, 700, kOptionHeight}, "Frame4", kAllLayouts, 15},
    // the peak position of the Ishiguro shape takes the place of the formula count on this row
    {"Label3", ControlKind::Label, "ピークの位置(CH=0～1) CH= ", kPeakLabelPlace},
    {"Text9", ControlKind::NumericField, "", kPeakFieldPlace, "", kAllLayouts, 16},
};
// between the formula box's rows (rainformulacontrols.h): the captions of the formula made of two
constexpr ControlRow kMiddle[] = {
    {"Label37", ControlKind::Label, "合成降雨強度式", In(kFormulaBox, 360, 7200, 2900, kLabelHeight), "Shape1"},
    {"Label41", ControlKind::Label, "合成式の確認後､次画面", In(kFormulaBox, 360, 7500, 2900, kLabelHeight), "Shape1"},
};
// These rows lie outside the section boxes, so their places are window twips. Command2 and
// Command1 have the same place, which causes no clash only because Command2 is masked out with
// kNever; showing it would need a place of its own.
constexpr ControlRow kTail[] = {
    // the bottom row: a tool's formula, the tools and the chain's buttons
    {"Label44", ControlKind::Label, "", {360, 8700, 1800, kLabelHeight}},
    {"Label45", ControlKind::Label, "", {2220, 8700, 1800, kLabelHeight}},
    {"Label46", ControlKind::Label, "", {4080, 8700, 1200, kLabelHeight}},
    {"Command3", ControlKind::MouseUpButton, "2強度式の合成", {5340, 8580, 1680, 480}, "", kAllLayouts, 31},
    {"Command5", ControlKind::MouseUpButton, "分･時間式の変換", {7080, 8580, 1860, 480}, "", kAllLayouts, 32},
    {"Command2", ControlKind::CommandButton, "完了", {9000, 8580, 900, 480}, "", kNever, 30},  // never shown
    {"Command1", ControlKind::CommandButton, "当初", {9000, 8580, 900, 480}, "", kAllLayouts, 29},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {9960, 8580, 900, 480}, "", kAllLayouts, 28},
    {"Command20", ControlKind::CommandButton, "前画面", {10920, 8580, 900, 480}, "", kAllLayouts, 27},
    {"Command21", ControlKind::CommandButton, "次画面", {11880, 8580, 900, 480}, "", kAllLayouts, 26},
};

// The picture of the sketches, and the borderless frames that only group their controls.
QWidget* MakeCustom(const ControlRow& row, QWidget& parent)
{
    if (std::string_view(row.name) == "Picture3") {
        auto* picture = new SketchPicture(&parent);
        // The sketches are drawn to the same width that ShapeOptionLeft() scales by, which keeps
        // each option under its sketch. The lambda captures nothing, so the picture may redraw at
        // any time without depending on this function's arguments.
        picture->setSketch([](report::DrawSurface& s) { DrawRainShapeSketches(s, kPicture.width, kPicture.height); });
        return picture;
    }
    // Any custom row other than Picture3 ends here, so a new custom control needs its own branch
    // above or it becomes an empty widget. The Qt parent owns the widget and deletes it.
    return new QWidget(&parent);
}

}  // namespace

// The order of the steps matters: the controls are built first because hiding and wiring look them
// up by name, and the controller loads before its state is applied. The base receives the
// controller as a RainfallScreen; rain_ keeps the full type for the check box and the routes,
// which the shared wiring does not cover.
RainfallConditionsForm::RainfallConditionsForm(RainfallConditions& rain, Prompt& prompt, const ScreenExit& exit,
                                               QWidget* parent)
    : RainfallForm(rain, prompt, parent), rain_(rain)
{
    setExit(exit);
    setObjectName(QString::fromStdString(kRainfallScreen));
    // Joined once, when the first window is built, and reused by later ones. The formula box's
    // rows come before kMiddle, whose labels name Shape1 as their parent.
    static const std::vector<ControlRow> rows =
        JoinControlRows({kHead, RainFormulaBoxRows(), kMiddle, RainFormulaRows(), kTail});
    buildScreen(rows, MakeCustom, kClientWidth, kClientHeight, {kListingColumnWidth0, kListingColumnWidth1});

    setShown("Label37", false);  // until a synthesized formula is shown
    wireScreen();
    // Passes on what the box shows at the click instead of flipping a stored flag, so the
    // controller's value cannot drift from the tick.
    onClick("Check1", [this] { rain_.nextPeakLeftTicked(control<QCheckBox>("Check1").isChecked()); });
    wireButtons();

    // Loading stores the pond's defaults, so merely constructing the window can change the data,
    // before it is ever shown. The activation follows later, on the first showing, through the
    // handler set by the base constructor.
    rain_.load();
    // Runs in this constructor's body and not in the base's, where a virtual call would not yet
    // reach this class's refresh(). Field texts and focus are posted with zero timers, so they
    // settle only once the event loop runs.
    refreshForm();
    centre();
}

// Gives each leaving button a target, which tells where it leads, and an action, which performs
// the leaving. Asking for a target must change nothing, so an action with side effects is never
// used as one.
void RainfallConditionsForm::wireButtons()
{
    // The target is a function because it depends on the pond's settings at the time of asking.
    // next() runs the checks and may return no route, in which case the screen stays; nextTarget()
    // skips those checks.
    onRoute("Command21", [this] { return rain_.nextTarget(); }, [this] { return rain_.next(); });
    // back() is const, so the same call can serve as both target and action; the same goes for
    // first() and menu() below.
    onRoute("Command20", [this] { return rain_.back(); }, [this] { return rain_.back(); });
    onRoute("Command1", [this] { return rain_.first(); }, [this] { return rain_.first(); });
    onRoute("Command4", [this] { return rain_.menu(); }, [this] { return rain_.menu(); });
    onRoute("Command2", RouteTarget(), [this] { return rain_.done(); });
    // The target is a fixed name here because synthTool() also sets ReturnContext to 61, which
    // load() reads on the way back to take over the tool's formula. Command5 follows the same
    // pattern with 62.
    onRoute("Command3", kSynthMethodScreen, [this] { return rain_.synthTool(); });
    onRoute("Command5", kConvScreen, [this] { return rain_.convTool(); });
    // The release is handled apart from the route and only hides the hint in Label35.
    onMouseUp("Command3", [this] { rain_.toolButtonReleased(); });
    onMouseUp("Command5", [this] { rain_.toolButtonReleased(); });
}

// Reapplies the controller's whole state each time. A property set directly on a control, as for
// Label37 in the constructor, therefore lasts only until the state says otherwise; lasting changes
// belong in the controller.
void RainfallConditionsForm::refresh() { applyScreen(); }

}  // namespace kelvo::gui
