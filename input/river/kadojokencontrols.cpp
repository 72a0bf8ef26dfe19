// The control table of the river conditions screen (see kadojokencontrols.h).
#include "input/river/kadojokencontrols.h"

#include <QFrame>
#include <string_view>

#include "gui/sketchpicture.h"
#include "report/figures/channelsection.h"
#include "report/figures/riversketches.h"

namespace kelvo::gui {

namespace {

// CaptionTop() also builds on the label and field heights, so changing either one shifts the
// captions in both dimension frames.
constexpr int kLabelHeight = 240;
constexpr int kOptionHeight = 270;
constexpr int kFieldHeight = 315;
// The first three commands beside the series grid step by 480 (1080, 1560, 2040), so this height
// leaves 90 between them.
constexpr int kCommandHeight = 390;
constexpr int kButtonHeight = 450;
// 420 below the lowest frame: the basin frame ends at 3960 + 4380 = 8340, the series frame at 480
// + 7740 = 8220.
constexpr int kButtonTop = 8760;
// Fits one line of options: placed at 105 with a height of 270, an option ends at 375 and leaves
// 45 below it. Frame6 sets its options at 120 and has its own height of 480.
constexpr int kChoiceFrameHeight = 420;  // the small frames holding two or three options
// No layout bit is set, so no layout matches; load() hides the same button in the screen state as
// well.
constexpr LayoutMask kNever = 0;         // "完了": no state of the screen shows it

// The river-influenced pond (always shown) and the river basin below it, on the left.
constexpr int kLeftFrameLeft = 240, kLeftFrameWidth = 6360;
// The pond frame and the series frame start here. Frame5 has its own 480 in
// kRiverChannelFramePlace, so moving the top of the frames means changing both.
constexpr int kFramesTop = 480;
// The right edge is 240 + 6360 = 6600, 120 before Frame5 at 6720. The bottom edge is 480 + 3360 =
// 3840, 120 above the basin frame.
constexpr TwipsPlace kPondFramePlace = {kLeftFrameLeft, kFramesTop, kLeftFrameWidth, 3360};
// The lowest content is Frame10, which ends at 3855 + 420 = 4275 and leaves 105 inside this
// height.
constexpr TwipsPlace kBasinFramePlace = {kLeftFrameLeft, 3960, kLeftFrameWidth, 4380};
// The grids' rows (18 pixels in the screen's font) and border; the basin grid shows its 11 rows
// and 3 columns whole, the others whole rows.
constexpr int kGridRowHeight = 270, kGridBorder = 30;
// Comes to 4230. Placed at 120, the grid ends at 4350, 210 short of the means at kMeansLeft; wider
// columns use up that gap first.
constexpr int kBasinGridWidth = 1000 + 1650 + 1550 + kGridBorder;
// A heading and the 10 basin rows: 11 * 270 + 30 = 3000. From 300 the grid ends at 3300, above the
// arrival time's field at 3457, so further rows would need the controls below it moved as well.
constexpr int kBasinGridHeight = 11 * kGridRowHeight + kGridBorder;
// The weighted means beside the basin grid.
constexpr int kMeansLeft = 4560, kMeansWidth = 1680;

// Rows of fields in the section frames: each caption on the left of its field.
constexpr int kSectionRowsTop = 1200, kSectionRowStep = 360;
// Measured inside the section frame. Row 0 at 1200 clears the figure, which ends at 180 + 900 =
// 1080; row 3 is at 1200 + 3 * 360 = 2280. A field of 315 leaves 45 before the next row.
constexpr int RowTop(int row) { return kSectionRowsTop + row * kSectionRowStep; }
// Centres the lower label on its field: (315 - 240) / 2 gives 37 in whole numbers, so row 0 has
// its caption at 1237 and its field at 1200. The rows written out by hand in Frame11 keep the same
// 37, as with 4357 over 4320.
constexpr int CaptionTop(int row) { return RowTop(row) + (kFieldHeight - kLabelHeight) / 2; }
constexpr int kCaptionLeft = 120, kCaptionWidth = 1200;
// Equals 120 + 1200, so the field begins exactly where the caption ends; a wider caption needs
// this moved too.
constexpr int kFieldLeft = 1320;
// Such a field ends at 1320 + 990 = 2310, which leaves 120 before the slope captions at 2430.
constexpr int kWide = 990;    // 8 characters ("###0.000")
// In the slope column a field ends at 2970 + 900 = 3870, inside the 3975 of Frame4 and the 4095 of
// Frame3.
constexpr int kMiddle = 900;  // 7 characters ("##0.000")
// Lets two pairs share the last row of the compound section: the bed slope's field ends at 1320 +
// 780 = 2100, the roughness caption starts at 2190 and its field runs from 3210 to 3990.
constexpr int kNarrow = 780;  // 6 characters ("###0.0", "0.0000")
// The slopes' column on the right.
constexpr int kSlopeCaptionLeft = 2430, kSlopeCaptionWidth = 540, kSlopeFieldLeft = 2970;

// The river levels' frame: the grid with its vertical scroll bar, the commands to its right.
constexpr int kLevelGridWidth = 500 + 900 + 1300 + 330;
// The grid is 3030 wide, so the commands start at 120 + 3030 + 150 = 3300 and end at 4740. Frame8
// adds 120 to that for its width of 4860, and Label12 ends at 4740 too; all of them follow when a
// column width changes above.
constexpr int kLevelCommandLeft = 120 + kLevelGridWidth + 150, kLevelCommandWidth = 1440;

// The guide to the point order: its outline and its two rules.
constexpr TwipsPlace kGuideSketchPlace = {90, 270, 1620, 1440};
// Starts 60 to the right of the outline, which ends at 90 + 1620 = 1710.
constexpr TwipsPlace kGuideTextPlace = {1770, 270, 2115, 1470};
// The lines are broken by hand for the narrow label beside the outline. A continuation line opens
// with a full-width space, so that it hangs under the text of its numbered item; new wording needs
// its breaks set again.
const char* const kGuideText =
    "1.左天端を始点にして\n"
    "　連続に左回り\n"
    "2.Y座標はｵﾘﾌｨｽ等の\n"
    "　敷高に連動した\n"
    "　河床高や高さの\n"
    "　座標を入力";

// The figures' places (also the sizes their drawings are made for).
constexpr TwipsPlace kPondSketchPlace = {120, 1620, 6120, 1620};
// The figures keep 120 free on either side of their frames: 3975 - 240 = 3735 here, 4095 - 240 =
// 3855 for the compound section and 6360 - 240 = 6120 for the pond. A changed size reaches the
// drawing too, not only the widget.
constexpr TwipsPlace kSingleSketchPlace = {120, 180, 3735, 900};
constexpr TwipsPlace kCompoundSketchPlace = {120, 180, 3855, 900};

// For the two labels that showTotals() fills with the area sum and the mean coefficient. They are
// results, not entries, so they remain labels without a tab number.
constexpr ControlStyle kValueBox = {.align = Align::Right, .valign = VAlign::Middle, .border = Border::Single};

// The names are the link to RiverConditionsInput, which shows, checks and focuses controls by
// these strings, so a row must be renamed in both places. Children are placed relative to the
// frame they name, and a frame stands before its children. Frame3, Frame4 and Frame11 overlap
// inside Frame5, and Frame8 overlaps Frame5; shape() and method() choose which shows. No tab
// number repeats: 0 to 2 for the first grids and Tr, 3 to 11 for the options, 12 to 36 for the
// sections, 37 to 40 for the buttons, counted from right to left.
const ControlRow kControls[] = {
    {"Label1_1", ControlKind::Label, "放流地点河川条件の入力", {240, 120, 4000, 300}},

    // the river-influenced pond: whether the river level counts, and how it is given
    {"Frame9", ControlKind::Frame, "河川水位の影響を受ける調整池", kPondFramePlace},
    {"Label3", ControlKind::Label, "河川水位の影響考慮", {120, 375, 2040, kLabelHeight}, "Frame9"},
    {"Frame2", ControlKind::Frame, "", {2160, 285, 2160, kChoiceFrameHeight}, "Frame9"},
    {"Option3", ControlKind::OptionButton, "有", {180, 105, 840, kOptionHeight}, "Frame2", kAllLayouts, 3},
    {"Option4", ControlKind::OptionButton, "無", {1140, 105, 840, kOptionHeight}, "Frame2", kAllLayouts, 4},
    {"Label10", ControlKind::Label, "河川水位", {120, 855, 2040, kLabelHeight}, "Frame9"},
    {"Frame7", ControlKind::Frame, "", {2160, 765, 2160, kChoiceFrameHeight}, "Frame9"},
    {"Option5", ControlKind::OptionButton, "計算", {180, 105, 840, kOptionHeight}, "Frame7", kAllLayouts, 5},
    {"Option6", ControlKind::OptionButton, "手入力", {1140, 105, 960, kOptionHeight}, "Frame7", kAllLayouts, 6},
    {"Label4", ControlKind::Label, "(調整池水位-河川水位)のヘッド差で放流", {120, 1305, 6120, kLabelHeight}, "Frame9"},
    {"Picture2", ControlKind::Custom, "", kPondSketchPlace, "Frame9"},

    // the river basin: sub-basins, weighted means, arrival time, rainfall formula
    {"Frame1", ControlKind::Frame, "放流地点河川流域面積（ＣＡr）と加重平均流出係数（ｆr）", kBasinFramePlace},
    {"fa", ControlKind::Grid, "", {120, 300, kBasinGridWidth, kBasinGridHeight}, "Frame1", kAllLayouts, 0},
    {"Label5", ControlKind::Label, "加重平均", {kMeansLeft, 300, kMeansWidth, kLabelHeight}, "Frame1"},
    {"Label7", ControlKind::Label, "ΣCAr=", {kMeansLeft, 660, kMeansWidth, kLabelHeight}, "Frame1"},
    Styled({"Label15_0", ControlKind::Label, "", {kMeansLeft, 930, kMeansWidth, 285}, "Frame1"}, kValueBox),
    {"Label8", ControlKind::Label, "fr=", {kMeansLeft, 1350, kMeansWidth, kLabelHeight}, "Frame1"},
    Styled({"Label17", ControlKind::Label, "", {kMeansLeft, 1620, kMeansWidth, 285}, "Frame1"}, kValueBox),
    {"Label2_2", ControlKind::Label, "放流地点迄の洪水到達時間Tr=", {120, 3495, 2760, kLabelHeight}, "Frame1"},
    {"Text3", ControlKind::NumericField, "", {2880, 3457, 540, kFieldHeight}, "Frame1", kAllLayouts, 2},
    {"Label13_0", ControlKind::Label, "(分)", {3480, 3495, 480, kLabelHeight}, "Frame1"},
    {"Label6", ControlKind::Label, "", {4020, 3495, 1560, kLabelHeight}, "Frame1"},
    {"Label11", ControlKind::Label, "降雨強度式は池と", {120, 3945, 1680, kLabelHeight}, "Frame1"},
    {"Frame10", ControlKind::Frame, "", {1800, 3855, 2160, kChoiceFrameHeight}, "Frame1"},
    {"Option7", ControlKind::OptionButton, "同じ", {180, 105, 840, kOptionHeight}, "Frame10", kAllLayouts, 7},
    {"Option8", ControlKind::OptionButton, "異なる", {1140, 105, 960, kOptionHeight}, "Frame10", kAllLayouts, 8},
    {"Command3", ControlKind::CommandButton, "式入力", {4140, 3870, 1080, kCommandHeight}, "Frame1"},

    // the channel section at the discharge point
    {"Frame5", ControlKind::Frame, "河道断面", kRiverChannelFramePlace},
    {"Frame6", ControlKind::Frame, "", {120, 300, 4215, 480}, "Frame5"},
    {"Option1", ControlKind::OptionButton, "単断面", {180, 120, 1200, kOptionHeight}, "Frame6", kAllLayouts, 9},
    {"Option2", ControlKind::OptionButton, "複断面", {1500, 120, 1200, kOptionHeight}, "Frame6", kAllLayouts, 10},
    {"Option9", ControlKind::OptionButton, "座標入力", {2820, 120, 1260, kOptionHeight}, "Frame6", kAllLayouts, 11},

    // the single section: its figure, the bed and its dimensions on the left, the slopes beside
    {"Frame4", ControlKind::Frame, "", {360, 840, 3975, 3480}, "Frame5"},
    {"Picture4", ControlKind::Custom, "", kSingleSketchPlace, "Frame4"},
    {"Label17_1", ControlKind::Label, "河床敷高(m)=", {kCaptionLeft, CaptionTop(0), kCaptionWidth, kLabelHeight}, "Frame4"},
    {"Text17", ControlKind::NumericField, "", {kFieldLeft, RowTop(0), kWide, kFieldHeight}, "Frame4", kAllLayouts, 27},
    {"Label19", ControlKind::Label, "Ｂ（ｍ）=", {kCaptionLeft, CaptionTop(1), kCaptionWidth, kLabelHeight}, "Frame4"},
    {"Text19", ControlKind::NumericField, "", {kFieldLeft, RowTop(1), kWide, kFieldHeight}, "Frame4", kAllLayouts, 28},
    {"Label20", ControlKind::Label, "ＨＬ（ｍ）=", {kCaptionLeft, CaptionTop(2), kCaptionWidth, kLabelHeight}, "Frame4"},
    {"Text20", ControlKind::NumericField, "", {kFieldLeft, RowTop(2), kWide, kFieldHeight}, "Frame4", kAllLayouts, 29},
    {"Label23", ControlKind::Label, "ＨR（ｍ）=", {kCaptionLeft, CaptionTop(3), kCaptionWidth, kLabelHeight}, "Frame4"},
    {"Text23", ControlKind::NumericField, "", {kFieldLeft, RowTop(3), kWide, kFieldHeight}, "Frame4", kAllLayouts, 30},
    {"Label21", ControlKind::Label, "ＤＬ=", {kSlopeCaptionLeft, CaptionTop(1), kSlopeCaptionWidth, kLabelHeight}, "Frame4"},
    {"Text21", ControlKind::NumericField, "", {kSlopeFieldLeft, RowTop(1), kMiddle, kFieldHeight}, "Frame4", kAllLayouts, 31},
    {"Label22", ControlKind::Label, "ＤＲ=", {kSlopeCaptionLeft, CaptionTop(2), kSlopeCaptionWidth, kLabelHeight}, "Frame4"},
    {"Text22", ControlKind::NumericField, "", {kSlopeFieldLeft, RowTop(2), kMiddle, kFieldHeight}, "Frame4", kAllLayouts, 32},
    {"Label15_1", ControlKind::Label, "河床勾配= 1/", {kCaptionLeft, CaptionTop(4), kCaptionWidth, kLabelHeight}, "Frame4"},
    {"Text15", ControlKind::NumericField, "", {kFieldLeft, RowTop(4), kNarrow, kFieldHeight}, "Frame4", kAllLayouts, 33},
    {"Label16", ControlKind::Label, "粗度係数= ", {kCaptionLeft, CaptionTop(5), kCaptionWidth, kLabelHeight}, "Frame4"},
    {"Text16", ControlKind::NumericField, "", {kFieldLeft, RowTop(5), kNarrow, kFieldHeight}, "Frame4", kAllLayouts, 34},

    // the compound section: its figure, the low-water channel, berms and upper banks on the left,
    // the four slopes beside them, the bed slope and the roughness along the bottom
    {"Frame3", ControlKind::Frame, "", {240, 840, 4095, 4440}, "Frame5"},
    {"Picture5", ControlKind::Custom, "", kCompoundSketchPlace, "Frame3"},
    {"Label4_1", ControlKind::Label, "河床敷高(m)=", {kCaptionLeft, CaptionTop(0), kCaptionWidth, kLabelHeight}, "Frame3"},
    {"Text4", ControlKind::NumericField, "", {kFieldLeft, RowTop(0), kWide, kFieldHeight}, "Frame3", kAllLayouts, 13},
    {"Label6_1", ControlKind::Label, "Ｂ（m）=", {kCaptionLeft, CaptionTop(1), kCaptionWidth, kLabelHeight}, "Frame3"},
    {"Text6", ControlKind::NumericField, "", {kFieldLeft, RowTop(1), kWide, kFieldHeight}, "Frame3", kAllLayouts, 14},
    {"Label7_1", ControlKind::Label, "ＨＬ（m）=", {kCaptionLeft, CaptionTop(2), kCaptionWidth, kLabelHeight}, "Frame3"},
    {"Text7", ControlKind::NumericField, "", {kFieldLeft, RowTop(2), kWide, kFieldHeight}, "Frame3", kAllLayouts, 15},
    {"Label8_1", ControlKind::Label, "ＨR（m）=", {kCaptionLeft, CaptionTop(3), kCaptionWidth, kLabelHeight}, "Frame3"},
    {"Text8", ControlKind::NumericField, "", {kFieldLeft, RowTop(3), kWide, kFieldHeight}, "Frame3", kAllLayouts, 16},
    {"Label24", ControlKind::Label, "ＨUＬ（m）=", {kCaptionLeft, CaptionTop(4), kCaptionWidth, kLabelHeight}, "Frame3"},
    {"Text24", ControlKind::NumericField, "", {kFieldLeft, RowTop(4), kWide, kFieldHeight}, "Frame3", kAllLayouts, 17},
    {"Label25", ControlKind::Label, "ＨUR（m）=", {kCaptionLeft, CaptionTop(5), kCaptionWidth, kLabelHeight}, "Frame3"},
    {"Text25", ControlKind::NumericField, "", {kFieldLeft, RowTop(5), kWide, kFieldHeight}, "Frame3", kAllLayouts, 18},
    {"Label9_1", ControlKind::Label, "ＢＬ（m）=", {kCaptionLeft, CaptionTop(6), kCaptionWidth, kLabelHeight}, "Frame3"},
    {"Text9", ControlKind::NumericField, "", {kFieldLeft, RowTop(6), kWide, kFieldHeight}, "Frame3", kAllLayouts, 19},
    {"Label10_1", ControlKind::Label, "ＢＲ（m）=", {kCaptionLeft, CaptionTop(7), kCaptionWidth, kLabelHeight}, "Frame3"},
    {"Text10", ControlKind::NumericField, "", {kFieldLeft, RowTop(7), kWide, kFieldHeight}, "Frame3", kAllLayouts, 20},
    {"Label11_1", ControlKind::Label, "ＤＬ=", {kSlopeCaptionLeft, CaptionTop(1), kSlopeCaptionWidth, kLabelHeight}, "Frame3"},
    {"Text11", ControlKind::NumericField, "", {kSlopeFieldLeft, RowTop(1), kMiddle, kFieldHeight}, "Frame3", kAllLayouts, 21},
    {"Label12_1", ControlKind::Label, "ＤＲ=", {kSlopeCaptionLeft, CaptionTop(2), kSlopeCaptionWidth, kLabelHeight}, "Frame3"},
    {"Text12", ControlKind::NumericField, "", {kSlopeFieldLeft, RowTop(2), kMiddle, kFieldHeight}, "Frame3", kAllLayouts, 22},
    {"Label13_1", ControlKind::Label, "ＵＬ=", {kSlopeCaptionLeft, CaptionTop(4), kSlopeCaptionWidth, kLabelHeight}, "Frame3"},
    {"Text13", ControlKind::NumericField, "", {kSlopeFieldLeft, RowTop(4), kMiddle, kFieldHeight}, "Frame3", kAllLayouts, 23},
    {"Label14_1", ControlKind::Label, "ＵＲ=", {kSlopeCaptionLeft, CaptionTop(5), kSlopeCaptionWidth, kLabelHeight}, "Frame3"},
    {"Text14", ControlKind::NumericField, "", {kSlopeFieldLeft, RowTop(5), kMiddle, kFieldHeight}, "Frame3", kAllLayouts, 24},
    {"Label1_2", ControlKind::Label, "河床勾配= 1/", {kCaptionLeft, CaptionTop(8), kCaptionWidth, kLabelHeight}, "Frame3"},
    {"Text1", ControlKind::NumericField, "", {kFieldLeft, RowTop(8), kNarrow, kFieldHeight}, "Frame3", kAllLayouts, 25},
    {"Label2_1", ControlKind::Label, "粗度係数= ", {2190, CaptionTop(8), 1020, kLabelHeight}, "Frame3"},
    {"Text2", ControlKind::NumericField, "", {3210, RowTop(8), kNarrow, kFieldHeight}, "Frame3", kAllLayouts, 26},

    // the section by coordinates: the guide or the drawing, the commands, the points, the bed
    // slope and the roughness
    {"Frame11", ControlKind::Frame, "河道断面(座標入力)", {120, 840, 4215, 5100}, "Frame5"},
    {"Frame12", ControlKind::Frame, "座標の順番", kSectionDrawingPlace, "Frame11"},
    {"Picture6", ControlKind::Custom, "", kGuideSketchPlace, "Frame12"},
    {"Label34", ControlKind::Label, kGuideText, kGuideTextPlace, "Frame12"},
    {"Picture1", ControlKind::Custom, "", kSectionDrawingPlace, "Frame11"},
    {"Command7", ControlKind::CommandButton, "表示", {120, 2160, 960, 360}, "Frame11"},
    {"Command11", ControlKind::CommandButton, "一行追加", {1125, 2160, 960, 360}, "Frame11", kAllLayouts, kNoTab,
     "カーソルのある行の上に１行挿入される"},
    {"Command12", ControlKind::CommandButton, "一行削除", {2130, 2160, 960, 360}, "Frame11", kAllLayouts, kNoTab,
     "カーソルのある行が削除される"},
    {"Command13", ControlKind::CommandButton, "数値消去", {3135, 2160, 960, 360}, "Frame11", kAllLayouts, kNoTab,
     "データをすべて０にします。誤って必要なデータを消さないように！"},
    {"fc", ControlKind::Grid, "", {120, 2580, 900 + 1200 + 1200 + 330, 6 * kGridRowHeight + kGridBorder}, "Frame11", kAllLayouts, 12},
    {"Label33", ControlKind::Label, "河床勾配= 1/", {kCaptionLeft, 4357, kCaptionWidth, kLabelHeight}, "Frame11"},
    {"Text33", ControlKind::NumericField, "", {kFieldLeft, 4320, kNarrow, kFieldHeight}, "Frame11", kAllLayouts, 35},
    {"Label34_1", ControlKind::Label, "粗度係数= ", {kCaptionLeft, 4717, kCaptionWidth, kLabelHeight}, "Frame11"},
    {"Text34", ControlKind::NumericField, "", {kFieldLeft, 4680, kNarrow, kFieldHeight}, "Frame11", kAllLayouts, 36},

    // the entered river levels, in Frame5's place
    {"Frame8", ControlKind::Frame, "池の計算時刻ごとの河川水位", {7200, kFramesTop, kLevelCommandLeft + kLevelCommandWidth + 120, 7740}},
    {"Label9", ControlKind::Label, "入力時間ピッチ", {120, 375, 1560, kLabelHeight}, "Frame8"},
    {"Text26", ControlKind::NameField, "", {1680, 337, kWide, kFieldHeight}, "Frame8"},
    {"Label16_1", ControlKind::Label, "(分）", {2730, 375, 600, kLabelHeight}, "Frame8"},
    {"Label12", ControlKind::Label, "", {120, 750, kLevelCommandLeft + kLevelCommandWidth - 120, kLabelHeight}, "Frame8"},
    {"fb", ControlKind::Grid, "", {120, 1080, kLevelGridWidth, 24 * kGridRowHeight + kGridBorder}, "Frame8", kAllLayouts, 1},
    {"Command10", ControlKind::CommandButton, "数値消去", {kLevelCommandLeft, 1080, kLevelCommandWidth, kCommandHeight},
     "Frame8", kAllLayouts, kNoTab, "データをすべて０にします。誤って必要なデータを消さないように！"},
    {"Command8", ControlKind::CommandButton, "一行追加", {kLevelCommandLeft, 1560, kLevelCommandWidth, kCommandHeight},
     "Frame8", kAllLayouts, kNoTab, "カーソルのある行の上に１行挿入される"},
    {"Command9", ControlKind::CommandButton, "一行削除", {kLevelCommandLeft, 2040, kLevelCommandWidth, kCommandHeight},
     "Frame8", kAllLayouts, kNoTab, "カーソルのある行が削除される"},
    {"Command5", ControlKind::CommandButton, "ファイル入力", {kLevelCommandLeft, 2760, kLevelCommandWidth, kCommandHeight},
     "Frame8"},
    {"Command6", ControlKind::CommandButton, "出力", {kLevelCommandLeft, 3240, kLevelCommandWidth, kCommandHeight}, "Frame8"},

    // the buttons
    {"Command2", ControlKind::CommandButton, "完了", {7200, kButtonTop, 1000, kButtonHeight}, "", kNever},
    {"Command1", ControlKind::CommandButton, "当初", {8280, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 40},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {9360, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 39},
    {"Command20", ControlKind::CommandButton, "前画面", {10440, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 38},
    {"Command21", ControlKind::CommandButton, "次画面", {11640, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 37},
};

// A picture box drawing `draw` over a box of `place`'s size; framed or not.
template <class Draw>
QWidget* Sketch(QWidget& parent, const TwipsPlace& place, bool framed, Draw draw)
{
    // The parent owns the picture from here on, so Qt deletes it together with its frame.
    auto* picture = new SketchPicture(&parent);
    if (!framed) picture->setFrameShape(QFrame::NoFrame);
    // The picture keeps this function beyond the call, so the place and the drawing are captured
    // as copies; a reference to either would be left dangling. The drawing gets the size of the
    // place in twips, not the widget's size in pixels, which ties its proportions to the constants
    // above.
    picture->setSketch([place, draw](report::DrawSurface& s) { draw(s, place.width, place.height); });
    return picture;
}

}  // namespace

// A view of the static table: nothing is copied, and it stays valid for as long as the program
// runs.
std::span<const ControlRow> RiverConditionsControls() { return kControls; }

// Supplies the widgets for the Custom rows, told apart by name. The returned function captures
// nothing, so it can be kept and called at any time. Four names get a fixed drawing and any other
// name falls through to the empty picture at the end, so a new Custom row needs a case here if it
// is to have a drawing of its own.
FormCore::ControlFactory RiverConditionsFactory()
{
    return [](const ControlRow& row, QWidget& parent) -> QWidget* {
        // Makes the comparisons below go by characters, not by address. The view is meant for this
        // call only, so no drawing captures it.
        const std::string_view name = row.name;
        const TwipsPlace at = row.place;
        // The only fixed drawing with a border; the others already sit inside a frame.
        if (name == "Picture2") return Sketch(parent, at, true, report::DrawRiverInfluenceSketch);
        if (name == "Picture6") return Sketch(parent, at, false, report::DrawSectionOrderGuide);
        if (name == "Picture4" || name == "Picture5") {
            // Settled now and captured as a plain bool, because the name may be gone when the
            // drawing runs. Each form has its picture in its own frame, so a change of form swaps
            // frames and neither drawing has to look at the screen's state.
            const bool compound = name == "Picture5";
            return Sketch(parent, at, false, [compound](report::DrawSurface& s, double w, double h) {
                report::DrawSectionShapeSketch(s, compound, w, h);
            });
        }
        // Picture1: the drawing box of a coordinate section, drawn by the form
        return new SketchPicture(&parent);
    };
}

}  // namespace kelvo::gui
