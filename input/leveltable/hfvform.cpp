// The level-area-volume screen's window (see hfvform.h).
#include "input/leveltable/hfvform.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QTimer>

#include <array>
#include <string_view>

#include "input/leveltable/hfvgridview.h"
#include "report/figures/hfvsketches.h"
#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/grideditor.h"
#include "gui/numericfield.h"
#include "gui/optiongroup.h"
#include "gui/sketchpicture.h"
#include "gui/twips.h"

namespace kelvo::gui {

using report::DrawPondBottomSketch;
using report::LateralOutletParts;
using report::LateralOutletPartsTw;
using report::PondSketch;
using report::SketchBoxTw;
using report::SketchLineTw;
using report::kSketchOrifice;
using report::kSketchPit;
using report::kSketchTextPoints;

namespace {

// The grids are wider than their columns by the vertical scroll bar of their 100 data rows.
constexpr int kGridScrollBarTw = 60;
constexpr int kHvGridWideTw = kHvAreaGridTw + kGridScrollBarTw;

// SedimentRecalc: the recalculation for a sediment or reservoir volume.
constexpr int16_t kSedimentRecalcOn = 1;   // "あり"
constexpr int16_t kSedimentRecalcOff = 2;  // "なし"

// The client area (twips); the window is 9720 twips high with its title bar.
constexpr int kClientWidth = 13455, kClientHeight = 9390;
constexpr int kLabelHeight = 240;
constexpr int kOptionHeight = 270;
constexpr int kFieldHeight = 315;
constexpr int kButtonHeight = 450;
constexpr int kButtonTop = 8760;
constexpr int kCommandHeight = 390;
constexpr LayoutMask kNever = 0;  // "完了": no command of the screen shows it

// The two grids on the left, the entered table above the used one.
constexpr int kGridLeft = 240;
constexpr TwipsPlace kFaPlace = {kGridLeft, 840, kHvGridWideTw, 3600};
constexpr TwipsPlace kFbPlace = {kGridLeft, 4800, kHvGridWideTw, 3240};
// The middle column (the input method, the row commands, the note, items 3 and 4) and the right
// column (item 2, the tools; the sketches from 4800 down).
constexpr int kMid = 6480, kRight = 9600, kRightEnd = 13215;
// The sketch frames: the pond's, and the lateral pond's two.
constexpr TwipsPlace kPondSketchPlace = {9960, 4800, kRightEnd - 9960, 3720};
constexpr TwipsPlace kLateralSketchPlace = {9480, 4800, kRightEnd - 9480, 3720};

// The raised 3 of the units, the part "桝" laid over its caption, and the captions in the sketches.
constexpr ControlStyle kRaisedThree = {.face = Face::Gothic, .points = kRaisedThreePoints};
constexpr ControlStyle kRaisedWord = {.face = Face::Gothic, .points = kScreenFontPoints};
constexpr ControlStyle kSketchCaption = {.align = Align::Centre, .face = Face::Gothic, .points = kSketchTextPoints};

const ControlRow kControls[] = {
    {"Label1_1", ControlKind::Label, "", {240, 120, 5535, 300}},
    // the lowest sill (the channel bed) and the spillway crest (the weir crest)
    {"Label20", ControlKind::Label, "", {240, 480, 2160, kLabelHeight}},
    {"Label22", ControlKind::Label, "", {2400, 480, 960, kLabelHeight}},
    {"Label21", ControlKind::Label, "", {3480, 480, 2160, kLabelHeight}},
    {"Label23", ControlKind::Label, "", {5640, 480, 960, kLabelHeight}},
    {"Label29", ControlKind::Label, "(水位≧0)", {6720, 480, 1080, kLabelHeight}},

    // the entered table (edited through its floating box "Text")
    {"fa", ControlKind::Grid, "", kFaPlace, "", kAllLayouts, 2},

    // 1. the input method and the row commands
    {"Frame1", ControlKind::Frame, "１．入力方法", {kMid, 840, 3060, 600}},
    {"Option1", ControlKind::OptionButton, "水位と水面積", {90, 270, 1530, kOptionHeight}, "Frame1", kAllLayouts, 12},
    {"Option2", ControlKind::OptionButton, "水位と容量", {1680, 270, 1320, kOptionHeight}, "Frame1", kAllLayouts, 13},
    {"Command8", ControlKind::CommandButton, "一行追加", {kMid, 1560, 1000, kCommandHeight}, "", kAllLayouts, kNoTab,
     "カーソルのある行の上に１行挿入される"},
    {"Command9", ControlKind::CommandButton, "一行削除", {kMid + 1020, 1560, 1000, kCommandHeight}, "", kAllLayouts,
     kNoTab, "カーソルのある行が削除される"},
    {"Command10", ControlKind::CommandButton, "数値消去", {kMid + 2040, 1560, 1000, kCommandHeight}, "", kAllLayouts,
     kNoTab, "データをすべて０にします。誤って必要なデータを消さないように！"},
    Styled({"Label18", ControlKind::Label, "", {kMid, 2760, 2040, 1035}}, {.wrap = true}),

    // 2. the recalculation for a sediment or reservoir volume, with the pit area and the volume
    {"Frame2", ControlKind::Frame, kSedimentFrameCaption, {kRight, 840, kRightEnd - kRight, 600}},
    {"Option3", ControlKind::OptionButton, "あり", {240, 270, 900, kOptionHeight}, "Frame2", kAllLayouts, 3},
    {"Option4", ControlKind::OptionButton, "なし", {1320, 270, 900, kOptionHeight}, "Frame2", kAllLayouts, 4},
    {"Label4", ControlKind::Label, "ｵﾘﾌｨｽに通じる    の内面積(m )=", {kRight, 1560, 3120, kLabelHeight}},
    Styled({"Label12", ControlKind::Label, "桝", {}, "Label4"}, kRaisedWord),
    Styled({"Label45", ControlKind::Label, "3", {}, "Label4"}, kRaisedThree),
    {"Label25", ControlKind::Label, "", {}, "", kNever},
    {"Label24", ControlKind::Label, " 0:   無", {kRight + 1020, 1875, 1080, kLabelHeight}},
    {"Text2", ControlKind::NumericField, "", {kRightEnd - 1095, 1830, 1095, kFieldHeight}, "", kAllLayouts, 5},
    {"Label5", ControlKind::Label, "  堆砂量･溜池量(m )=", {kRight, 2265, 2040, kLabelHeight}},
    Styled({"Label46", ControlKind::Label, "3", {}, "Label5"}, kRaisedThree),
    {"Text3", ControlKind::NumericField, "", {kRightEnd - 1380, 2220, 1380, kFieldHeight}, "", kAllLayouts, 6},
    {"Label17", ControlKind::Label, "堆砂量考慮の場合とは", {kRight, 2640, 2160, kLabelHeight}},

    // the tools and the automatic table
    {"Command3", ControlKind::CommandButton, "計画堆砂量計算m3", {kRight, 3000, 2160, kCommandHeight}, "", kAllLayouts,
     kNoTab, "堆砂量の必要量を計算します"},
    {"Label34", ControlKind::Label, "", {kRightEnd - 1095, 3075, 1095, kLabelHeight}},
    {"Command5", ControlKind::CommandButton, "概略容量m3", {kRight, 3480, 2160, kCommandHeight}, "", kAllLayouts,
     kNoTab, "簡便法による概略貯留量を計算します"},
    {"Label15", ControlKind::Label, "", {kRightEnd - 1095, 3555, 1095, kLabelHeight}},
    {"Command6", ControlKind::MouseUpButton, "H-F-Vの自動作成", {kRight, 3960, 2160, kCommandHeight}, "",
     kAllLayouts, kNoTab, "概略容量から水位-水面積-容量を作成します(円柱形の調節池と仮定)"},
    {"Label16", ControlKind::Label, "池底=河川敷高にしています。最初の水位を池底に修正のこと",
     {kMid, 4440, kRightEnd - kMid, kLabelHeight}},

    // the used table under its heading (edited through its floating box "Text4")
    {"Label19", ControlKind::Label, "　再計算結果", {kGridLeft, 4530, 1800, kLabelHeight}},
    {"fb", ControlKind::Grid, "", kFbPlace, "", kAllLayouts, 7},

    // 3. where the volumes are calculated (level-and-area input only)
    {"Label6", ControlKind::Label, "３．容量計算は、", {kMid, 4800, 1800, kLabelHeight}},
    {"Frame3", ControlKind::Custom, "", {kMid + 240, 5100, 2040, 630}},
    {"Option5", ControlKind::OptionButton, "入力した水位で", {0, 0, 2040, kOptionHeight}, "Frame3", kAllLayouts, 8},
    {"Option6", ControlKind::OptionButton, "任意のピッチで", {0, 330, 2040, kOptionHeight}, "Frame3", kAllLayouts, 9},
    {"Label14", ControlKind::Label, "計算水位ピッチ(m)=", {kMid + 240, 5850, 1860, kLabelHeight}},
    {"Text8", ControlKind::NumericField, "", {kMid + 2160, 5805, 780, kFieldHeight}, "", kAllLayouts, 10},
    // 4. the bottom level
    Styled({"Label7", ControlKind::Label, "", {kMid, 6300, 2940, 540}}, {.wrap = true}),
    {"Text5", ControlKind::NumericField, "", {kMid + 2040, 6900, 960, kFieldHeight}, "", kAllLayouts, 11},

    // the sketches of the pond bottom
    {"Frame6", ControlKind::Custom, "", kPondSketchPlace},
    {"Frame5", ControlKind::Custom, "", kLateralSketchPlace},
    {"Frame10", ControlKind::Custom, "", kLateralSketchPlace},
    // the lateral sketches' orifice pipe and captions of the pit and the orifice (placed in code)
    {"Line7_1", ControlKind::Line, "", {}, "Frame5"},
    {"Line7_2", ControlKind::Line, "", {}, "Frame5"},
    Styled({"Label9_1", ControlKind::Label, kSketchPit, {}, "Frame5"}, kSketchCaption),
    Styled({"Label8_2", ControlKind::Label, kSketchOrifice, {}, "Frame5"}, kSketchCaption),
    {"Line10_1", ControlKind::Line, "", {}, "Frame10"},
    {"Line10_4", ControlKind::Line, "", {}, "Frame10"},
    Styled({"Label9_4", ControlKind::Label, kSketchPit, {}, "Frame10"}, kSketchCaption),
    Styled({"Label8_3", ControlKind::Label, kSketchOrifice, {}, "Frame10"}, kSketchCaption),

    // the buttons
    {"Command2", ControlKind::CommandButton, "完了", {7680, kButtonTop, 1000, kButtonHeight}, "", kNever, 18},
    {"Command1", ControlKind::CommandButton, "当初", {8760, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 17},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {9840, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 16},
    {"Command20", ControlKind::CommandButton, "前画面", {10920, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 15},
    {"Command21", ControlKind::CommandButton, "次画面", {12120, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 14},
};


// The raised "3" of a caption's "m3" and the "桝" that fills the blanks of Label4: each a small
// label of its own laid on its caption over the blanks that leave room for it.
struct RaisedPart {
    const char* caption;  // the caption label
    const char* part;     // the label laid on it
    const char* after;    // the text of the caption before the blanks it covers
    int down;             // twips below the caption's top
    int width, height;    // twips
};
constexpr RaisedPart kRaisedParts[] = {
    {"Label4", "Label45", "ｵﾘﾌｨｽに通じる    の内面積(m", 30, 100, 90},
    {"Label5", "Label46", "  堆砂量･溜池量(m", 30, 100, 90},
    {"Label4", "Label12", "ｵﾘﾌｨｽに通じる", 0, 360, kLabelHeight},
};

// The note beside fa: its place by pond kind (its four or two lines whole in the screen's font).
constexpr TwipsPlace kNotePlace = {kMid, 2760, 2040, 1035};
constexpr TwipsPlace kNoteLateralPlace = {kMid, 3120, 2040, 525};

std::string OptionName(int option) { return "Option" + std::to_string(option); }

constexpr int kMouseLeft = 1;

// The window's back colour: the old forms' light grey.
const QColor kBackColour(224, 224, 224);

}  // namespace

LevelTableForm::LevelTableForm(LevelTableInput& input, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), input_(input)
{
    setExit(exit);
    setObjectName(QString::fromStdString(kLevelTableScreen));
    setFont(UiFont(kGothicFace, kScreenFontPoints));
    QPalette back = palette();
    back.setColor(QPalette::Window, kBackColour);
    setPalette(back);
    const bool outlets = !input_.lateralWithoutOutlets();
    build(kControls, [outlets](const ControlRow& row, QWidget& parent) -> QWidget* {
        const std::string_view name = row.name;
        if (name == "Frame3") return new QWidget(&parent);
        const PondSketch kind = name == "Frame6"   ? PondSketch::Pond
                                : name == "Frame5" ? PondSketch::LateralRiverLevel
                                                   : PondSketch::Lateral;
        const TwipsPlace at = row.place;
        auto* picture = new SketchPicture(&parent);
        picture->setSketch([kind, outlets, at](report::DrawSurface& s) {
            DrawPondBottomSketch(s, kind, outlets, at.width, at.height);
        });
        return picture;
    });
    setClientSize(kClientWidth, kClientHeight);
    placeRaisedParts();
    placeSketchParts();

    wireFields();
    wireChoices();
    wireButtons();
    wireGrid(HvGrid::Entered);
    wireGrid(HvGrid::Used);

    input_.load();
    refreshForm();
    centre();
    onFirstShown([this] { run(kRefreshDoing, [this] { input_.activate(); }); });
}

// The raised parts over the blanks of their captions, as this screen's font sets the captions.
void LevelTableForm::placeRaisedParts()
{
    for (const RaisedPart& r : kRaisedParts) {
        const QFontMetrics fm(control<QLabel>(r.caption).font());
        const int left = Twips::FromPixels(fm.horizontalAdvance(QString::fromUtf8(r.after)));
        place(r.part, {left, r.down, r.width, r.height});
    }
}

// The controls of the lateral sketches where the drawing leaves room for them.
void LevelTableForm::placeSketchParts()
{
    const LateralOutletPartsTw at = LateralOutletParts(kLateralSketchPlace.width, kLateralSketchPlace.height);
    auto line = [this](const char* name, const SketchLineTw& l) {
        place(name, {l.x2, l.y1, l.x1 - l.x2, l.y2 - l.y1});
    };
    auto caption = [this](const char* name, const SketchBoxTw& b) { place(name, {b.left, b.top, b.width, b.height}); };
    line("Line7_1", at.pipeTop);
    line("Line7_2", at.pipeBottom);
    line("Line10_1", at.pipeTop);
    line("Line10_4", at.pipeBottom);
    caption("Label9_1", at.pitCaption);
    caption("Label9_4", at.pitCaption);
    caption("Label8_2", at.orificeCaption);
    caption("Label8_3", at.orificeCaption);
}

// The fields as the controller declares them.
void LevelTableForm::wireFields() { bindFields(input_.fields()); }

// The option frames: a click that changes the choice runs it (a click on the chosen option does
// nothing, as the old options did); the mouse released over an option moves the focus on.
void LevelTableForm::wireChoices()
{
    const ScreenState& state = input_.state();
    chooseOnChange(optionGroup({{"Option1", 1}, {"Option2", 2}}), state,
                   [this](int v) { input_.chooseInputMode(v == 1 ? kHvLevelArea : kHvLevelVolume); });
    chooseOnChange(optionGroup({{"Option3", 3}, {"Option4", 4}}), state,
                   [this](int v) { input_.chooseSediment(v == 3 ? kSedimentRecalcOn : kSedimentRecalcOff); });
    chooseOnChange(optionGroup({{"Option5", 5}, {"Option6", 6}}), state,
                   [this](int v) { input_.chooseRecalcAt(v == 5 ? kSedimentAtEntered : kSedimentAtPitch); });
    for (int option = 1; option <= 6; ++option)
        onMouseUp(OptionName(option), [this, option] { input_.optionMouseUp(option); });
}

void LevelTableForm::wireButtons()
{
    onRoute("Command21", [this] { return input_.nextTarget(); }, [this] {
        storeGridEdits();
        return input_.next();
    });
    onRoute("Command20", [this] { return input_.back(); }, [this] { return input_.back(); });
    onRoute("Command1", [this] { return input_.first(); }, [this] { return input_.first(); });
    onRoute("Command4", [this] { return input_.menu(); }, [this] { return input_.menu(); });
    onRoute("Command5", [this] { return input_.roughVolumeTarget(); }, [this] { return input_.roughVolumeTool(); });
    onRoute("Command3", kTaisaKindScreen, [this] { return input_.sedimentTool(); });
    onClick("Command8", [this] {
        storeGridEdits();
        input_.insertRow();
        markStored();
    });
    onClick("Command9", [this] {
        storeGridEdits();
        input_.deleteRow();
        markStored();
    });
    onClick("Command10", [this] {
        input_.clearTable();
        markStored();
    });
    onClick("Command6", [this] { input_.autoTable(); });
    onMouseUp("Command6", [this] { input_.autoTableMouseUp(); });
}

// A grid and its floating box "Text" or "Text4": the controller stores the edit and makes the move
// after Enter; a left click tells it the row; the right button pops up the edit menu.
void LevelTableForm::wireGrid(HvGrid which)
{
    GridEditing editing;
    editing.box = which == HvGrid::Entered ? "Text" : "Text4";
    editing.touched = [this, which](const GridTouch& t) {
        if (t.kind == GridTouch::Kind::Key) input_.gridKeyTyped(which, t.row);
        else input_.gridMouseUp(which, t.row);
    };
    editing.touchButtons = kMouseLeft;
    editing.commit = [this, which](const GridEdit& e) {
        input_.gridCommit(which, e.row, e.col, e.text, e.end == GridEditEnd::Enter);
        return GridEditStored{};
    };
    editing.menu = LevelTableEditHooks(input_, which);
    editGrid(which == HvGrid::Entered ? "fa" : "fb", std::move(editing));
    connect(&grid(which), &FlexGrid::lostFocus, this,
            [this, which] { run(kScreenWorkDoing, [this, which] { input_.gridLeft(which); }); });
}

void LevelTableForm::redrawGrid(HvGrid which)
{
    FlexGrid& g = grid(which);
    const HvGridRefresh what = input_.takeGridRefresh(which);
    if (what == HvGridRefresh::Layout) {
        const HvGridLayout layout = input_.layout(which);
        g.setRedraw(false);
        ApplyHvGridLayout(g, layout);
        TwipsPlace at = which == HvGrid::Entered ? kFaPlace : kFbPlace;
        at.width = layout.widthTw + kGridScrollBarTw;
        place(which == HvGrid::Entered ? "fa" : "fb", at);
    }
    if (what != HvGridRefresh::None) {
        g.setRedraw(false);
        ApplyHvGridTexts(g, input_.texts(which));
        g.setRedraw(true);
    }
    if (const std::optional<std::pair<int, int>> cell = input_.takeCurrentCell(which)) {
        g.setRow(cell->first);
        g.setCol(cell->second);
        g.ShowCell(cell->first, cell->second);
    }
}

void LevelTableForm::refresh()
{
    setWindowTitle(QString::fromStdString(input_.caption()));
    apply(input_.state());
    // the note beside fa: whole in this screen's font, where the pond kind puts it
    place("Label18", input_.lateral() ? kNoteLateralPlace : kNotePlace);
    // Frame10's orifice caption shows with Frame5's
    setShown("Label8_3", input_.state().shown("Label8_2"));
    redrawGrid(HvGrid::Entered);
    redrawGrid(HvGrid::Used);
    const std::string focus = input_.takeFocus();
    if (!focus.empty()) focusLater(focus);
}

FlexGrid& LevelTableForm::grid(HvGrid which) const
{
    return control<FlexGrid>(which == HvGrid::Entered ? "fa" : "fb");
}

}  // namespace kelvo::gui
