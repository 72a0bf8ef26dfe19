// The channel-conditions screen's window (see kelvo2ikadojokenform.h).
#include "lateral/kelvo2ikadojokenform.h"

#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>

#include <string_view>

#include "chains/pondchains.h"
#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/grideditor.h"
#include "gui/namefield.h"
#include "gui/numericfield.h"
#include "gui/optiongroup.h"
#include "gui/palette16.h"
#include "gui/sketchpicture.h"
#include "gui/twips.h"
#include "report/figures/channelsection.h"

namespace kelvo::gui {

namespace {

// Builds the channel-conditions screen from one table of control rows and connects it to a
// ChannelConditions controller that holds the input. User actions run from a control through a
// lambda into the controller, and refresh carries the controller's state, grid texts, current
// cells and focus request back to the widgets. Construction follows a fixed order: controls first,
// then the load, and only after an accepted load the handlers, the grid sizes and the first
// drawing. Text still open in a grid's edit box is stored before the row and point commands and
// before moving on to the next screen.
constexpr int kClientWidth = 13455, kClientHeight = 9390;
constexpr int kLabelHeight = 240;
constexpr int kOptionHeight = 270;
constexpr int kFieldHeight = 315;
constexpr int kButtonHeight = 450;
constexpr int kButtonTop = 8760;
constexpr int kCommandHeight = 360;
constexpr int kMouseLeft = 1;
// Added to the 2805 twips of fb, giving 3105, so that a vertical scroll bar has its own room
// beside the columns.
constexpr int kGridScrollBarTw = 300;

// The section table and the lower half: the section panel (left, over the plan sketches) and the
// start-section frame (right).
constexpr TwipsPlace kFaPlace = kChannelFaPlace;
// The lower half ends at 4620 + 3960 = 8580, just above Frame10 at 8640 and the buttons at 8760. A
// taller lower half needs those two moved down as well, within the client height of 9390.
constexpr int kLowerTop = 4620, kLowerHeight = 3960;
constexpr TwipsPlace kPanelPlace = {240, kLowerTop, 6000, kLowerHeight};
// Lies wholly inside the panel's place: same left and width, and 4740 to 7740 down against the
// panel's 4620 to 8580. The two can't be visible together, which is why refresh hides the sketches
// while the panel is open.
constexpr TwipsPlace kPlanPlace = {240, kLowerTop + 120, 6000, 3000};
// Begins 120 twips right of the panel's edge (240 + 6000 = 6240) and ends at 6360 + 6855 = 13215,
// leaving the same 240 margin on the right as on the left.
constexpr TwipsPlace kStartPlace = {6360, kLowerTop, 6855, kLowerHeight};
// Inside the panel: the three frames share one place.
constexpr TwipsPlace kShapeFramePlace = {120, 600, 5760, 3240};
// The start section's sketch (inside Frame6, under its caption).
constexpr TwipsPlace kStartSketchPlace = {120, 2220, 3360, 1140};
// The figures of the single and compound sections (inside Frame4 and Frame3).
constexpr TwipsPlace kSingleSketchPlace = {120, 2400, 5520, 780};
// Narrower than the single section's figure because the HUL and HUR fields share its height: it
// ends at 120 + 2340 = 2460, short of the captions that start at 2520.
constexpr TwipsPlace kCompoundSketchPlace = {120, 2280, 2340, 900};
// The drawing box of a coordinate section (inside Frame11).
constexpr TwipsPlace kDrawingPlace = {120, 1980, 1980, 1230};

constexpr ControlStyle kRaisedThree = {.face = Face::Gothic, .points = kRaisedThreePoints};
// The raised 3 lies on its caption over the blank of "m /s" (twips from the caption's corner).
constexpr int kRaisedDownTw = 30, kRaisedWidthTw = 100, kRaisedHeightTw = 90;

// Panel fields: captions on the left, boxes to their right.
constexpr int kCapW = 1200, kBoxL = 1320;
// The second column pair of the single section only. The compound section has three columns of
// fields and gives its own numbers in the table rows.
constexpr int kDimCapL = 2640, kDimBoxL = 3480;

// A place counts from the corner of the named parent, or of the window if none is named. Text27,
// for example, stands at 1320 + 120 + 240 = 1680 from the window's left, through Frame4 and
// Frame5. Parents are listed before their children. Several rows share one place on purpose
// (Frame8 and Frame9, the three shape frames, Frame12 and Picture1), so their visibility has to be
// switched, not their position.
const ControlRow kControls[] = {
    {"Label1", ControlKind::Label, "河道条件等の入力", {240, 120, 2400, 300}},
    {"Label21", ControlKind::Label, "", {2760, 180, 2400, kLabelHeight}},

    // width change, with the distance pitch (constant rate) or the section count (irregular)
    {"Frame1", ControlKind::Frame, "計算区間での河道幅の変化", {240, 480, 2880, 600}},
    {"Option1", ControlKind::OptionButton, "一定率", {120, 270, 1200, kOptionHeight}, "Frame1", kAllLayouts, 3},
    {"Option2", ControlKind::OptionButton, "不規則", {1440, 270, 1200, kOptionHeight}, "Frame1", kAllLayouts, 4},
    {"Frame8", ControlKind::Frame, "", {3240, 480, 3120, 600}},
    {"Label8", ControlKind::Label, "計算距離ピッチ(m)=", {120, 240, 1800, kLabelHeight}, "Frame8"},
    {"Text1", ControlKind::NumericField, "", {1920, 195, 1080, kFieldHeight}, "Frame8", kAllLayouts, 1},
    {"Frame9", ControlKind::Frame, "", {3240, 480, 3120, 600}},
    {"Label9", ControlKind::Label, "河道断面数=", {120, 240, 1200, kLabelHeight}, "Frame9"},
    {"Text5", ControlKind::NumericField, "", {1440, 195, 600, kFieldHeight}, "Frame9", kAllLayouts, 2},
    // the bank of the pond
    {"Frame13", ControlKind::Frame, "遊水池の位置(上流から見て)", {6600, 480, 3480, 600}},
    {"Option10", ControlKind::OptionButton, "河川の右側", {120, 270, 1560, kOptionHeight}, "Frame13", kAllLayouts, 40},
    {"Option11", ControlKind::OptionButton, "河川の左側", {1800, 270, 1560, kOptionHeight}, "Frame13", kAllLayouts, 41},

    // the section table with its commands
    {"Label2", ControlKind::Label, "河道断面ごとの条件入力", {240, 1230, 2640, kLabelHeight}},
    {"Command8", ControlKind::CommandButton, "一行追加", {3240, 1170, 1080, kCommandHeight}, "", kAllLayouts, kNoTab,
     "カーソルのある行の上に１行挿入される"},
    {"Command9", ControlKind::CommandButton, "一行削除", {4440, 1170, 1080, kCommandHeight}, "", kAllLayouts, kNoTab,
     "カーソルのある行が削除される"},
    {"Command10", ControlKind::CommandButton, "数値消去", {5640, 1170, 1080, kCommandHeight}, "", kAllLayouts, kNoTab,
     "断面名称と断面形以外の数値をすべて０にします"},
    {"Command3", ControlKind::CommandButton, "河道断面表示", {6840, 1170, 1440, kCommandHeight}, "", kAllLayouts,
     kNoTab, "カーソルのある行の河道断面を表示します"},
    {"fa", ControlKind::Grid, "", kFaPlace, "", kAllLayouts, 5},
    Styled({"Label16", ControlKind::Label,
            "※河道断面図と行ごとの表入力　  　　　表の固定行でマウス左ダブルクリック　か河道断面表示クリック",
            {12120, 1560, 1215, 2700}},
           {.wrap = true}),
    {"Label14", ControlKind::Label, "", {240, 4320, 12975, kLabelHeight}},

    // the plan sketches (one of them shown) under the section panel
    {"Picture2", ControlKind::Custom, "", kPlanPlace},
    {"Picture3", ControlKind::Custom, "", kPlanPlace},

    // the section panel "河道断面"
    {"Frame5", ControlKind::Frame, "河道断面", kPanelPlace},
    {"Label34", ControlKind::Label, "", {120, 270, 840, kLabelHeight}, "Frame5"},
    {"Option3", ControlKind::OptionButton, "単断面", {960, 255, 1080, kOptionHeight}, "Frame5", kAllLayouts, 50},
    {"Option4", ControlKind::OptionButton, "複断面", {2100, 255, 1080, kOptionHeight}, "Frame5", kAllLayouts, 51},
    {"Option5", ControlKind::OptionButton, "座標入力", {3240, 255, 1260, kOptionHeight}, "Frame5", kAllLayouts, 52},
    {"Command2", ControlKind::CommandButton, "戻る", {4800, 210, 960, kCommandHeight}, "Frame5", kAllLayouts, 53},
    // single section
    {"Frame4", ControlKind::Frame, "河道断面", kShapeFramePlace, "Frame5"},
    {"Label26", ControlKind::Label, "断面名称", {120, 330, kCapW, kLabelHeight}, "Frame4"},
    {"Text26", ControlKind::NameField, "", {120, 600, 2400, kFieldHeight}, "Frame4", kAllLayouts, 10},
    {"Label27", ControlKind::Label, "距離(m)", {120, 1050, kCapW, kLabelHeight}, "Frame4"},
    {"Text27", ControlKind::NumericField, "", {kBoxL, 1005, 1080, kFieldHeight}, "Frame4", kAllLayouts, 11},
    {"Label15", ControlKind::Label, "河床勾配= 1/", {120, 1470, kCapW, kLabelHeight}, "Frame4"},
    {"Text15", ControlKind::NumericField, "", {kBoxL, 1425, 840, kFieldHeight}, "Frame4", kAllLayouts, 12},
    {"Label16_1", ControlKind::Label, "粗度係数 S= ", {120, 1890, kCapW, kLabelHeight}, "Frame4"},
    {"Text16", ControlKind::NumericField, "", {kBoxL, 1845, 840, kFieldHeight}, "Frame4", kAllLayouts, 13},
    {"Label19", ControlKind::Label, "Ｂ(m)=", {kDimCapL, 330, 840, kLabelHeight}, "Frame4"},
    {"Text19", ControlKind::NumericField, "", {kDimBoxL, 285, 1080, kFieldHeight}, "Frame4", kAllLayouts, 14},
    {"Label20", ControlKind::Label, "ＨＬ(m)=", {kDimCapL, 750, 840, kLabelHeight}, "Frame4"},
    {"Text20", ControlKind::NumericField, "", {kDimBoxL, 705, 1080, kFieldHeight}, "Frame4", kAllLayouts, 15},
    {"Label23", ControlKind::Label, "ＨＲ(m)=", {kDimCapL, 1170, 840, kLabelHeight}, "Frame4"},
    {"Text23", ControlKind::NumericField, "", {kDimBoxL, 1125, 1080, kFieldHeight}, "Frame4", kAllLayouts, 16},
    {"Label21_1", ControlKind::Label, "1:DL=", {kDimCapL, 1590, 840, kLabelHeight}, "Frame4"},
    {"Text21", ControlKind::NumericField, "", {kDimBoxL, 1545, 960, kFieldHeight}, "Frame4", kAllLayouts, 17},
    {"Picture4", ControlKind::Custom, "", kSingleSketchPlace, "Frame4"},
    {"Label22", ControlKind::Label, "1:DR=", {kDimCapL, 2010, 840, kLabelHeight}, "Frame4"},
    {"Text22", ControlKind::NumericField, "", {kDimBoxL, 1965, 960, kFieldHeight}, "Frame4", kAllLayouts, 18},
    // compound section
    {"Frame3", ControlKind::Frame, "河道断面", kShapeFramePlace, "Frame5"},
    {"Picture5", ControlKind::Custom, "", kCompoundSketchPlace, "Frame3"},
    {"Label30", ControlKind::Label, "断面名称", {120, 330, kCapW, kLabelHeight}, "Frame3"},
    {"Text30", ControlKind::NameField, "", {120, 600, 2400, kFieldHeight}, "Frame3", kAllLayouts, 20},
    {"Label31", ControlKind::Label, "距離(m)", {120, 1050, kCapW, kLabelHeight}, "Frame3"},
    {"Text31", ControlKind::NumericField, "", {kBoxL, 1005, 1080, kFieldHeight}, "Frame3", kAllLayouts, 21},
    {"Label28", ControlKind::Label, "河床勾配= 1/", {120, 1470, kCapW, kLabelHeight}, "Frame3"},
    {"Text28", ControlKind::NumericField, "", {kBoxL, 1425, 840, kFieldHeight}, "Frame3", kAllLayouts, 22},
    {"Label29", ControlKind::Label, "粗度係数 S= ", {120, 1890, kCapW, kLabelHeight}, "Frame3"},
    {"Text29", ControlKind::NumericField, "", {kBoxL, 1845, 840, kFieldHeight}, "Frame3", kAllLayouts, 23},
    {"Label6", ControlKind::Label, "Ｂ(m)=", {2520, 330, 600, kLabelHeight}, "Frame3"},
    {"Text6", ControlKind::NumericField, "", {3120, 285, 1020, kFieldHeight}, "Frame3", kAllLayouts, 24},
    {"Label7", ControlKind::Label, "ＨＬ=", {2520, 750, 600, kLabelHeight}, "Frame3"},
    {"Text7", ControlKind::NumericField, "", {3120, 705, 1020, kFieldHeight}, "Frame3", kAllLayouts, 25},
    {"Label8_1", ControlKind::Label, "ＨＲ=", {2520, 1170, 600, kLabelHeight}, "Frame3"},
    {"Text8", ControlKind::NumericField, "", {3120, 1125, 1020, kFieldHeight}, "Frame3", kAllLayouts, 26},
    {"Label11", ControlKind::Label, "1:DL=", {2520, 1590, 600, kLabelHeight}, "Frame3"},
    {"Text11", ControlKind::NumericField, "", {3120, 1545, 900, kFieldHeight}, "Frame3", kAllLayouts, 27},
    {"Label12", ControlKind::Label, "1:DR=", {2520, 2010, 600, kLabelHeight}, "Frame3"},
    {"Text12", ControlKind::NumericField, "", {3120, 1965, 900, kFieldHeight}, "Frame3", kAllLayouts, 28},
    {"Label9_1", ControlKind::Label, "ＢＬ=", {4200, 330, 540, kLabelHeight}, "Frame3"},
    {"Text9", ControlKind::NumericField, "", {4740, 285, 960, kFieldHeight}, "Frame3", kAllLayouts, 29},
    {"Label10", ControlKind::Label, "ＢＲ=", {4200, 750, 540, kLabelHeight}, "Frame3"},
    {"Text10", ControlKind::NumericField, "", {4740, 705, 960, kFieldHeight}, "Frame3", kAllLayouts, 30},
    {"Label13", ControlKind::Label, "1:UL=", {4200, 1170, 540, kLabelHeight}, "Frame3"},
    {"Text13", ControlKind::NumericField, "", {4740, 1125, 960, kFieldHeight}, "Frame3", kAllLayouts, 31},
    {"Label14_1", ControlKind::Label, "1:UR=", {4200, 1590, 540, kLabelHeight}, "Frame3"},
    {"Text14", ControlKind::NumericField, "", {4740, 1545, 960, kFieldHeight}, "Frame3", kAllLayouts, 32},
    {"Label24", ControlKind::Label, "HUL=", {2520, 2430, 600, kLabelHeight}, "Frame3"},
    {"Text24", ControlKind::NumericField, "", {3120, 2385, 1020, kFieldHeight}, "Frame3", kAllLayouts, 33},
    {"Label25", ControlKind::Label, "HUR=", {4200, 2430, 540, kLabelHeight}, "Frame3"},
    {"Text25", ControlKind::NumericField, "", {4740, 2385, 960, kFieldHeight}, "Frame3", kAllLayouts, 34},
    // coordinate section
    {"Frame11", ControlKind::Frame, "河道断面(座標入力)", kShapeFramePlace, "Frame5"},
    {"Label34_1", ControlKind::Label, "断面名称", {120, 270, 900, kLabelHeight}, "Frame11"},
    {"Text34", ControlKind::NameField, "", {120, 510, 1980, kFieldHeight}, "Frame11", kAllLayouts, 35},
    {"Label35", ControlKind::Label, "距離(m)", {120, 915, 900, kLabelHeight}, "Frame11"},
    {"Text35", ControlKind::NumericField, "", {1020, 870, 1080, kFieldHeight}, "Frame11", kAllLayouts, 36},
    {"Label32", ControlKind::Label, "勾配 1/", {120, 1275, 900, kLabelHeight}, "Frame11"},
    {"Text32", ControlKind::NumericField, "", {1020, 1230, 1080, kFieldHeight}, "Frame11", kAllLayouts, 37},
    {"Label33", ControlKind::Label, "粗度 S=", {120, 1635, 900, kLabelHeight}, "Frame11"},
    {"Text33", ControlKind::NumericField, "", {1020, 1590, 1080, kFieldHeight}, "Frame11", kAllLayouts, 38},
    Styled({"Frame12", ControlKind::Label,
            "座標の順番 1.左天端を始点にして連続に左回り 2.Y座標はｵﾘﾌｨｽ等の敷高に連動した河床高や高さの座標を入力",
            kDrawingPlace, "Frame11"},
           {.wrap = true}),
    {"Picture1", ControlKind::Custom, "", kDrawingPlace, "Frame11"},
    {"Command11", ControlKind::CommandButton, "行追加", {2160, 2820, 840, kCommandHeight}, "Frame11"},
    {"Command12", ControlKind::CommandButton, "行削除", {3060, 2820, 840, kCommandHeight}, "Frame11"},
    {"Command13", ControlKind::CommandButton, "全消去", {3960, 2820, 840, kCommandHeight}, "Frame11"},
    {"Command7", ControlKind::CommandButton, "表示", {4860, 2820, 840, kCommandHeight}, "Frame11"},
    {"fc", ControlKind::Grid, "", {2160, 240, 3540, 2520}, "Frame11", kAllLayouts, 39},

    // the start section
    {"Frame6", ControlKind::Frame, "", kStartPlace},
    {"Frame2", ControlKind::Frame, "水位･容量", {120, 300, 2640, 600}, "Frame6"},
    {"Option6", ControlKind::OptionButton, "計算", {120, 270, 1080, kOptionHeight}, "Frame2", kAllLayouts, 6},
    {"Option7", ControlKind::OptionButton, "手入力", {1320, 270, 1200, kOptionHeight}, "Frame2", kAllLayouts, 7},
    {"Label17", ControlKind::Label, "河床敷高(m)=", {120, 1110, 1440, kLabelHeight}, "Frame6"},
    {"Text17", ControlKind::NumericField, "", {1560, 1065, 1080, kFieldHeight}, "Frame6", kAllLayouts, 8},
    {"Label18", ControlKind::Label, " HWL敷高(m)=", {120, 1530, 1440, kLabelHeight}, "Frame6"},
    {"Text2", ControlKind::NumericField, "", {1560, 1485, 1080, kFieldHeight}, "Frame6", kAllLayouts, 9},
    {"Label15_15", ControlKind::Label, "計算開始河道断面", {120, 1920, 3360, kLabelHeight}, "Frame6"},
    {"Picture6", ControlKind::Custom, "", kStartSketchPlace, "Frame6"},
    Styled({"Label20_4", ControlKind::Label, "NoD1は､河床敷高(標高)･流量=0 NoDnは､天端敷高(標高)",
            {3600, 2940, 3120, 480}, "Frame6"},
           {.wrap = true}),
    {"Label43", ControlKind::Label, "", {120, 3480, 6600, kLabelHeight}, "Frame6"},
    Styled({"Label20_7", ControlKind::Label, "3", {}, "Label43"}, kRaisedThree),
    {"Label20_0", ControlKind::Label, "NoD", {3600, 300, 800, kLabelHeight}, "Frame6"},
    {"Label20_1", ControlKind::Label, "水位(m)", {4415, 300, 935, kLabelHeight}, "Frame6"},
    {"Label20_2", ControlKind::Label, "流量(m /s)", {5350, 300, 1100, kLabelHeight}, "Frame6"},
    Styled({"Label20_3", ControlKind::Label, "3", {}, "Label20_2"}, kRaisedThree),
    {"fb", ControlKind::Grid, "", {3600, 570, 2805 + kGridScrollBarTw, 2280}, "Frame6", kAllLayouts, 9},

    // the input method (shown for coordinate sections only)
    {"Frame10", ControlKind::Frame, "河道断面の入力方法", {240, 8640, 5400, 600}},
    {"Option8", ControlKind::OptionButton, "寸法入力(単･複断面)", {120, 270, 2640, kOptionHeight}, "Frame10"},
    {"Option9", ControlKind::OptionButton, "座標", {2880, 270, 1200, kOptionHeight}, "Frame10"},

    // the buttons
    {"Command1", ControlKind::CommandButton, "当初", {8760, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 45},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {9840, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 44},
    {"Command20", ControlKind::CommandButton, "前画面", {10920, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 43},
    {"Command21", ControlKind::CommandButton, "次画面", {12120, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 42},
};

// The raised "3" of a caption's "m3".
struct RaisedPart {
    // Name of the label that carries the unit text; it is also the parent of the raised label in
    // the control table.
    const char* caption;
    // Name of the small label that holds the 3. Its table row has an empty place, because the
    // position depends on the measured font.
    const char* part;
    // The caption's text up to the blank where the 3 belongs. Its width on screen gives the left
    // edge of the raised label.
    const char* after;
};
// Each third string must stay equal to the start of the caption as displayed, or the 3 drifts off
// its blank. For Label20_2 that is the head of "流量(m /s)"; Label43 has no text in the control
// table, so a change to its wording elsewhere must be repeated here.
constexpr RaisedPart kRaisedParts[] = {
    {"Label20_2", "Label20_3", "流量(m"},
    {"Label43", "Label20_7", "下流河川の許容放流量 Qc(m"},
};

// Used for the window and also for the section table's headings that carry no marking colour, so
// that those blend into the form.
const QColor kBackColour(224, 224, 224);

}  // namespace

ChannelConditionsForm::ChannelConditionsForm(ChannelConditions& input, Prompt& prompt, const ScreenExit& exit,
                                             QWidget* parent)
    : Form(prompt, parent), input_(input), exit_(exit)
{
    // The base form gets the exit for its own use; exit_ serves the refused load below, the one
    // place in this class that calls leave directly.
    setExit(exit);
    setObjectName(QString::fromStdString(kLateralChannelScreen));
    setFont(UiFont(kGothicFace, kScreenFontPoints));
    QPalette back = palette();
    back.setColor(QPalette::Window, kBackColour);
    setPalette(back);
    // The callback supplies the six picture rows of kind Custom. Names are tested one by one and
    // the last branch takes whatever remains, so a new Custom row without a branch of its own
    // would be drawn as the plan sketch with constant false.
    build(kControls, [this](const ControlRow& row, QWidget& parent) -> QWidget* {
        const std::string_view name = row.name;
        // Copied, because the sketch lambdas keep it by value and run at paint time, long after
        // this callback has returned.
        const TwipsPlace at = row.place;
        auto* picture = new SketchPicture(&parent);
        if (name == "Picture1") {
            // The points are fetched anew at every paint and not captured, so the drawing follows
            // the section being edited. It needs a repaint to show a change, which refresh
            // requests.
            picture->setSketch([this, at](report::DrawSurface& s) {
                const std::vector<std::pair<float, float>> points = input_.sectionPoints();
                report::DrawCoordinateSection(s, points, at.width, at.height);
            });
        } else if (name == "Picture6") {
            picture->setSketch([at](report::DrawSurface& s) { report::DrawStartSectionSketch(s, at.width, at.height); });
        } else if (name == "Picture4" || name == "Picture5") {
            const bool compound = name == "Picture5";
            picture->setSketch([compound, at](report::DrawSurface& s) {
                report::DrawSectionShapeSketch(s, compound, at.width, at.height);
            });
        } else {
            const bool constant = name == "Picture2";
            picture->setSketch([constant, at](report::DrawSurface& s) {
                report::DrawChannelPlanSketch(s, constant, at.width, at.height);
            });
        }
        return picture;
    });
    setClientSize(kClientWidth, kClientHeight);
    // Runs after build, since the caption must already have its font to be measured. The pixel
    // width becomes twips counted from the caption's own corner: with 15 twips to a pixel, a
    // measured 50 pixels puts the 3 at 750.
    for (const RaisedPart& r : kRaisedParts) {
        const QFontMetrics fm(control<QLabel>(r.caption).font());
        const int left = Twips::FromPixels(fm.horizontalAdvance(QString::fromUtf8(r.after)));
        place(r.part, {left, kRaisedDownTw, kRaisedWidthTw, kRaisedHeightTw});
    }
    // The same three names are listed again in wireFields; a further name field has to be added in
    // both places.
    for (const char* f : {"Text26", "Text30", "Text34"}) control<NameField>(f).setMaxLength(32767);

    // The load first: a pond it refuses leaves at once, before anything reads the model.
    if (const std::optional<Route> leave = input_.load()) {
        // Set before leave is called, because refresh tests it: from here on a redraw must not
        // touch the grids, which have not been sized, or read a model that was not loaded. The
        // window is disabled too, as none of its handlers are connected.
        left_ = true;
        setEnabled(false);
        exit_.leave(*leave);
        return;
    }
    wireFields();
    wireChoices();
    wireButtons();
    wireGrid(ChannelGrid::Sections);
    wireGrid(ChannelGrid::StartTable);
    wireGrid(ChannelGrid::Points);
    // Needs the load, since the section table takes its row count from the controller's texts, and
    // must come before the first refresh, because redrawGrid adjusts rows but never columns.
    layoutGrids();
    refreshForm();
    centre();
    // Centred a second time on first showing, as the size of the window's frame is not reliably
    // known before then.
    onFirstShown([this] { centre(); });
}

// The controller's field list binds its fields in one call. The three section name boxes, one for
// each section shape, are connected by hand because typing, focus, Enter and leaving each have
// their own controller call.
void ChannelConditionsForm::wireFields()
{
    bindFields(input_.fields());
    for (const char* f : {"Text26", "Text30", "Text34"}) {
        const std::string field = f;
        auto& box = control<NameField>(field);
        // textEdited fires for the user's typing but not for setText, so a name written into the
        // box by the program does not come back as a change.
        QObject::connect(&box, &QLineEdit::textEdited, this, [this, field](const QString& text) {
            run(kScreenWorkDoing, [this, text] { input_.nameChanged(text.toStdString()); });
        });
        onFocus(field, [this] { input_.nameFocused(); });
        swallowEnter(field);
        onKeyDown(field, [this, field](int key, int) {
            // Key 13 is Enter. Other keys return false and stay with the box; Enter is reported as
            // handled after the controller has named the control that gets the focus next.
            if (key != 13) return false;
            const std::string to = input_.nameEntered(field);
            focusLater(to);
            return true;
        });
        onLeave(field, [this, field] { input_.nameLeft(field); });
    }
}

// Each option group turns its buttons into numbers counted from 1, and the controller receives the
// number of the chosen one. Width change is the exception: 1 and 2 are translated into the
// controller's own constants.
void ChannelConditionsForm::wireChoices()
{
    const ScreenState& state = input_.state();
    chooseOnChange(optionGroup({{"Option1", 1}, {"Option2", 2}}), state,
                   [this](int v) { input_.chooseWidthChange(v == 1 ? kWidthConstant : kWidthIrregular); });
    chooseOnChange(optionGroup({{"Option3", 1}, {"Option4", 2}, {"Option5", 3}}), state,
                   [this](int v) { input_.chooseShape(static_cast<int16_t>(v)); });
    chooseOnChange(optionGroup({{"Option6", 1}, {"Option7", 2}}), state,
                   [this](int v) { input_.chooseStartTable(static_cast<float>(v)); });
    chooseOnChange(optionGroup({{"Option8", 1}, {"Option9", 2}}), state,
                   [this](int v) { input_.chooseInputMethod(static_cast<int16_t>(v)); });
    chooseOnChange(optionGroup({{"Option10", 1}, {"Option11", 2}}), state,
                   [this](int v) { input_.choosePondSide(static_cast<int16_t>(v)); });
    // The release of the mouse is reported apart from the choice itself, with the option's number
    // as argument. The number is captured by value because the loop is over when the handler runs.
    // The bound matches Option1 to Option11 in the control table, so a twelfth option needs it
    // raised.
    for (int option = 1; option <= 11; ++option)
        onMouseUp("Option" + std::to_string(option), [this, option] { input_.optionMouseUp(option); });
}

void ChannelConditionsForm::wireButtons()
{
    // The first lambda tells where the button leads, the second does the work. An open cell edit
    // is stored before next, so that the controller judges the table as the user sees it.
    onRoute("Command21", [this] { return input_.nextTarget(); }, [this] {
        storeGridEdits();
        return input_.next();
    });
    // For this button and the two below, one controller call serves both as the target and as the
    // action. These calls must therefore not rely on being made only once per click.
    onRoute("Command20", [this] { return RouteTarget(input_.back()); }, [this] { return input_.back(); });
    onRoute("Command1", [this] { return RouteTarget(input_.first()); }, [this] { return input_.first(); });
    onRoute("Command4", [this] { return RouteTarget(input_.menu()); }, [this] { return input_.menu(); });
    // Stores the open edit before the command changes any rows. With an edit open in row 5,
    // inserting a row there first would shift the old row to 6 and the typed text would land in
    // the new one. The member pointer is captured by value, since this helper ends with
    // wireButtons while the handlers stay.
    auto command = [this](const char* name, void (ChannelConditions::*act)()) {
        onClick(name, [this, act] {
            storeGridEdits();
            (input_.*act)();
            markStored();
        });
    };
    command("Command8", &ChannelConditions::insertSection);
    command("Command9", &ChannelConditions::deleteSection);
    command("Command10", &ChannelConditions::clearNumbers);
    command("Command3", &ChannelConditions::openPanel);
    command("Command2", &ChannelConditions::closePanel);
    command("Command11", &ChannelConditions::insertPoint);
    command("Command12", &ChannelConditions::deletePoint);
    command("Command13", &ChannelConditions::clearPoints);
    // Connected directly and not through the helper above, so a click neither stores an open edit
    // nor marks the edits as stored.
    onClick("Command7", [this] { input_.toggleDrawing(); });
}

// Describes to the shared cell editor how one grid behaves, then adds the signals that only some
// grids need. Every callback carries the grid's identity, so the controller can serve three tables
// with the same functions.
void ChannelConditionsForm::wireGrid(ChannelGrid which)
{
    GridEditing editing;
    editing.box = which == ChannelGrid::Sections ? "Text" : which == ChannelGrid::StartTable ? "Text4" : "Text18";
    editing.touched = [this, which](const GridTouch& t) { input_.gridTouched(which, t.row, t.col); };
    editing.touchButtons = kMouseLeft;
    editing.editable = [this, which](int row, int col) { return input_.editable(which, row, col); };
    // The controller takes the text and learns whether the edit ended with Enter. Its answer comes
    // back in two ways: the return value says where to move, and refused is filled through the
    // pointer.
    editing.commit = [this, which](const GridEdit& e) {
        GridEditStored stored;
        stored.moveTo = input_.gridCommit(which, e.row, e.col, e.text, e.end == GridEditEnd::Enter, &stored.refused);
        return stored;
    };
    editing.menu = ChannelEditHooks(input_, which);
    // The description is moved away here and must not be used below this line.
    editGrid(which == ChannelGrid::Sections ? "fa" : which == ChannelGrid::StartTable ? "fb" : "fc", std::move(editing));
    FlexGrid& g = grid(which);
    // The current cell moved by the user (a key, a click): the section panel and the row commands
    // follow it. A move made from code while a handler runs is the controller's own and is skipped.
    if (which != ChannelGrid::StartTable) {
        connect(&g, &FlexGrid::cellEntered, this, [this, which](int row, int col) {
            run(kScreenWorkDoing, [this, which, row, col] { input_.gridTouched(which, row, col); });
        });
    }
    if (which == ChannelGrid::Sections) {
        // A press on a row's number (the fixed column) makes that row current, so that the click's
        // release and a double click there act on the row pressed.
        connect(&g, &FlexGrid::mousePressed, this, [&g](int button, int, int, int) {
            const int row = g.MouseRow(), col = g.MouseCol();
            // Lets through only a left press on a row number. With one fixed row and one fixed
            // column, row 3 column 0 passes, while row 0 column 0 (a heading) and row 3 column 2
            // (an ordinary cell) do not.
            if (button != kMouseLeft || col < 0 || col >= g.FixedCols() || row < g.FixedRows()) return;
            // Moves only the row and keeps the current column. A press on the row that is already
            // current changes nothing.
            if (row != g.Row()) g.setRow(row);
        });
        // A double click opens the panel on the row. The edit box the double click opened over the
        // cell is taken into that cell first, so that it never lands in the cell the panel's move
        // makes current.
        connect(&g, &FlexGrid::doubleClicked, this, [this, &g] {
            run(kScreenWorkDoing, [this, &g] {
                storeGridEdits();
                // Uses the current row and not the one under the mouse; for a double click on a
                // row number this is the right row because the press handler above has already
                // made it current.
                input_.sectionDoubleClick(g.Row());
            });
        });
    }
}

// Sets sizes, fixed cells and column widths once. The loops index the shared width tables, so each
// table needs at least as many entries as its grid has columns.
void ChannelConditionsForm::layoutGrids()
{
    FlexGrid& fa = grid(ChannelGrid::Sections);
    fa.setRows(input_.texts(ChannelGrid::Sections).rows());
    fa.setCols(kChannelFaCols);
    fa.setFixedRows(1);
    fa.setFixedCols(1);
    for (int c = 0; c < kChannelFaCols; ++c) fa.setColWidth(c, kChannelFaColumns[static_cast<std::size_t>(c)].widthTw);
    FlexGrid& fb = grid(ChannelGrid::StartTable);
    fb.setRows(kChannelFbRows);
    fb.setCols(3);
    // No heading row of its own: the labels Label20_0 to Label20_2 stand above this grid as its
    // headings. Row 0 is therefore already data, unlike in the other two grids.
    fb.setFixedRows(0);
    fb.setFixedCols(1);
    for (int c = 0; c < 3; ++c) fb.setColWidth(c, kChannelFbWidths[static_cast<std::size_t>(c)]);
    FlexGrid& fc = grid(ChannelGrid::Points);
    fc.setRows(kChannelFcRows);
    fc.setCols(3);
    fc.setFixedRows(1);
    fc.setFixedCols(1);
    for (int c = 0; c < 3; ++c) fc.setColWidth(c, kChannelFcWidths[static_cast<std::size_t>(c)]);
}

void ChannelConditionsForm::redrawGrid(ChannelGrid which)
{
    FlexGrid& g = grid(which);
    // The cells are compared and written only when the controller asks for it; the current cell
    // below is handled independently of that.
    if (input_.takeGridRefresh(which)) {
        const ChannelGridTexts& texts = input_.texts(which);
        // Painting is held back while many cells change and must be switched on again at the end
        // of this block, so no early return may be added in between.
        g.setRedraw(false);
        // The section table gains and loses rows through the insert and delete commands, so the
        // count is matched before any cell is written.
        if (g.Rows() != texts.rows()) g.setRows(texts.rows());
        for (int r = 0; r < texts.rows(); ++r) {
            for (int c = 0; c < texts.cols(); ++c) {
                const QString text = QString::fromStdString(texts.text(r, c));
                // Cells whose text already agrees are left alone, which spares needless work on a
                // refresh that changes a single value.
                if (g.TextMatrix(r, c) != text) g.setTextMatrix(r, c, text);
            }
        }
        if (which == ChannelGrid::Sections) {
            // Starts at 1, leaving the corner cell above the row numbers uncoloured.
            for (int c = 1; c < kChannelFaCols; ++c) {
                const int colour = input_.headingColour(c);
                // kWindowBackColour is a marker and not looked up in the palette; it selects the
                // form's own grey. Other values are palette numbers.
                g.setCellBackColor(0, c, colour == kWindowBackColour ? kBackColour : Palette16(colour));
            }
        }
        g.setRedraw(true);
    }
    // Comes after the texts, so that a row just added already exists when the controller wants it
    // current.
    if (const std::optional<std::pair<int, int>> cell = input_.takeCurrentCell(which)) {
        // A request past the end is dropped without notice: in a grid of 10 rows the last valid
        // row is 9, so row 10 moves nothing.
        if (cell->first < g.Rows() && cell->second < g.Cols()) {
            g.setRow(cell->first);
            g.setCol(cell->second);
            g.ShowCell(cell->first, cell->second);
        }
    }
}

// Brings the window in line with the controller. The general state goes first, because the picture
// switching below overrides part of it, and the focus request goes last, when the controls and
// cells it may refer to are up to date.
void ChannelConditionsForm::refresh()
{
    if (left_) return;  // the load refused the pond: nothing to show
    setWindowTitle(QString::fromStdString(input_.caption()));
    apply(input_.state());
    // the plan sketches give way to the section panel
    const bool panel = input_.panelOpen();
    if (panel) {
        setShown("Picture2", false);
        setShown("Picture3", false);
    } else {
        // The hiding above bypasses the controller's state, so once the panel is closed both
        // sketches are set back explicitly from what that state says.
        setShown("Picture2", input_.state().shown("Picture2"));
        setShown("Picture3", input_.state().shown("Picture3"));
    }
    redrawGrid(ChannelGrid::Sections);
    redrawGrid(ChannelGrid::StartTable);
    redrawGrid(ChannelGrid::Points);
    // Only asks for a repaint; the sketch then fetches the current points itself.
    control<QWidget>("Picture1").update();
    const std::string focus = input_.takeFocus();
    // An empty name means that no move was requested, and the focus stays where the user left it.
    if (!focus.empty()) focusLater(focus);
}

// Anything other than Sections or StartTable yields fc. wireGrid repeats this mapping when it
// attaches the editors, so a renamed or added grid must be changed in both.
FlexGrid& ChannelConditionsForm::grid(ChannelGrid which) const
{
    return control<FlexGrid>(which == ChannelGrid::Sections ? "fa" : which == ChannelGrid::StartTable ? "fb" : "fc");
}

}  // namespace kelvo::gui
