// The basin screens' window (see modelinputform.h).
#include "input/basin/modelinputform.h"

#include <QColor>
#include <QEvent>
#include <QFontMetrics>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>

#include <array>
#include <span>
#include <string_view>

#include "report/figures/evaluationdiagram.h"
#include "chains/pondchains.h"
#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/gridedit.h"
#include "gui/grideditor.h"
#include "gui/numericfield.h"
#include "gui/optiongroup.h"
#include "gui/palette16.h"
#include "gui/sketchpicture.h"
#include "gui/twips.h"

namespace kelvo::gui {

using report::EvaluationModelDiagram;
using report::EvaluationModelOrigin;
using report::kEvalModelScale;

namespace {

// The client area (twips); the window is 9720 twips high with its title bar.
constexpr int kClientWidth = 12975, kClientHeight = 9390;
constexpr int kLabelHeight = 240;
constexpr int kOptionHeight = 300;
constexpr int kFieldHeight = 315;
constexpr int kButtonHeight = 450;
constexpr int kButtonTop = 8760;
constexpr LayoutMask kNever = 0;  // a blank cell of the old form's tables: never shows

// Font of the heading and totals labels of the general grid and of the long notes.
constexpr double kSmallPoints = 9;

// --- the general screen (Modelinput) ----------------------------------------------------------
// The grid and its heading lines (the headings stand above the grid on three lines; columns 0-4
// span all three) and the totals lines under it.
constexpr int kGridLeft = 1440, kGridTop = 2160, kGridHeight = 1215;
constexpr int kHead1 = 1560, kHead2 = 1755, kHead3 = 1965, kHeadLine = 195, kHeadAll = kGridTop - kHead1;
constexpr int kSum1 = 3360, kSum2 = 3555, kSum3 = 3750, kSum4 = 3960, kSumLine = 195;
// Left edges of the grid's columns (widths of table kind 1: 455 575 1295 995 640 935 815 935 815
// 935 815 755 455 380; of kind 2 from column 5: 1415 935 815 980).
constexpr int kC1 = 1895, kC2 = 2470, kC3 = 3765, kC4 = 4760, kC5 = 5400, kC6 = 6335, kC7 = 7150, kC8 = 8085,
              kC9 = 8900, kC10 = 9835, kC11 = 10650, kC12 = 11405, kC13 = 11860, kCEnd = 12240;
constexpr int kK2C6 = 6815, kK2C7 = 7750, kK2C8 = 8565, kK2End = 9545;
constexpr int kScrollBarWidth = 230;
// The picture of the evaluation model, beside sections 2 to 4.
constexpr TwipsPlace kPicture = {8400, 4740, 4335, 3720};

// The captions of the three totals lines.
const std::string kZoneTotalCaptionTexts[] = {"1.浸透流出域計", "2.直接流出域計", "計"};
constexpr std::span<const std::string> kZoneTotalCaptions{kZoneTotalCaptionTexts};

// The looks of the labels: the mark "この色部分を入力" on the colour of the fields to enter; the
// small font of the general screen's headings (centred over their columns) and totals; the notes wrapped (the one on the print pitch small); the raised
// 3 of the units.
constexpr ControlStyle kInputMark = {.wrap = true, .back = PaletteRgb(kPaletteLightGreen)};
constexpr ControlStyle kSmall = {.face = Face::Gothic, .points = kSmallPoints};
constexpr ControlStyle kSmallWrapped = {.wrap = true, .face = Face::Gothic, .points = kSmallPoints};
constexpr ControlStyle kSmallCentred = {.align = Align::Centre, .face = Face::Gothic, .points = kSmallPoints};
// The headings of the general grid's first columns: centred across and down their column's three
// heading lines.
constexpr ControlStyle kColumnHeading = {
    .align = Align::Centre, .valign = VAlign::Middle, .face = Face::Gothic, .points = kSmallPoints};
constexpr ControlStyle kWrappedNote = {.wrap = true};
constexpr ControlStyle kPitchNote = {.wrap = true, .face = Face::Gothic, .points = kSmallPoints};
constexpr ControlStyle kRaisedThree = {.face = Face::Gothic, .points = kRaisedThreePoints};

const ControlRow kGeneralControls[] = {
    {"Label2_4", ControlKind::Label, "１．流域条件及び浸透量等", {240, 120, 3000, kLabelHeight}},
    {"Label1_1", ControlKind::Label, "", {3360, 120, 5400, kLabelHeight}},
    {"Label61", ControlKind::Label,
     "ここでの浸透施設とは調節池の外の流域内にある浸透施設です,池の中に設置する浸透施設はここでは入力しない",
     {240, 420, 12480, kLabelHeight}},
    {"Frame1", ControlKind::Frame, "浸透施設がある場合の入力表の選択", {240, 720, 3840, 660}},
    {"Option1", ControlKind::OptionButton, "単位設計浸透量入力", {120, 300, 2220, kOptionHeight}, "Frame1"},
    {"Option2", ControlKind::OptionButton, "浸透量入力", {2400, 300, 1380, kOptionHeight}, "Frame1"},
    {"Frame4", ControlKind::Custom, "", {6240, 840, 6495, 450}},
    {"Command8", ControlKind::CommandButton, "一行追加", {0, 0, 1200, 420}, "Frame4", kAllLayouts, kNoTab,
     "カーソルのある行の上に１行挿入される"},
    {"Command9", ControlKind::CommandButton, "一行削除", {1260, 0, 1200, 420}, "Frame4", kAllLayouts, kNoTab,
     "カーソルのある行が削除される"},
    {"Command10", ControlKind::CommandButton, "数値消去", {2520, 0, 1200, 420}, "Frame4", kAllLayouts, kNoTab,
     "データをすべて０にします。誤って必要なデータを消さないように！"},
    Styled({"Label15", ControlKind::Label, "この色部分を入力", {3960, 90, 1800, kLabelHeight}, "Frame4"}, kInputMark),

    // the headings of columns 0-4, over all three heading lines
    // (each broken into lines of its own, so that no line runs on over the next column's heading)
    Styled({"Label23", ControlKind::Label, "No", {1440, kHead1, kC1 - 1440, kHeadAll}}, kColumnHeading),
    Styled({"Label13", ControlKind::Label, "流域\n区分", {kC1, kHead1, kC2 - kC1, kHeadAll}}, kColumnHeading),
    Styled({"Label25", ControlKind::Label, "土地利用", {kC2, kHead1, kC3 - kC2, kHeadAll}}, kColumnHeading),
    Styled({"Label27", ControlKind::Label, "面積\n(ha)", {kC3, kHead1, kC4 - kC3, kHeadAll}}, kColumnHeading),
    Styled({"Label28", ControlKind::Label, "流出\n係数", {kC4, kHead1, kC5 - kC4, kHeadAll}}, kColumnHeading),
    // table kind 1: unit design infiltration and quantities, void storage
    Styled({"Label16", ControlKind::Label, "浸透施設(単位設計浸透量(Q)､設置数量(N)､面積(ha)･高(m)･空隙率(%))",
            {kC5, kHead1, kCEnd - kC5, kHeadLine}}, kSmallCentred),
    Styled({"Label17", ControlKind::Label, "ますQ(m /hr･個)", {kC5, kHead2, kC7 - kC5, kHeadLine + 15}}, kSmallCentred),
    Styled({"Label56", ControlKind::Label, "3", {}, "Label17"}, kRaisedThree),
    Styled({"Label18", ControlKind::Label, "ﾄﾚﾝﾁQ(m /hr･m)", {kC7, kHead2, kC9 - kC7, kHeadLine + 15}}, kSmallCentred),
    Styled({"Label57", ControlKind::Label, "3", {}, "Label18"}, kRaisedThree),
    Styled({"Label14", ControlKind::Label, "舗装Q(m /hr･㎡)", {kC9, kHead2, kC11 - kC9, kHeadLine + 15}}, kSmallCentred),
    Styled({"Label58", ControlKind::Label, "3", {}, "Label14"}, kRaisedThree),
    Styled({"Label40", ControlKind::Label, "平均空隙貯留量", {kC11, kHead2, kCEnd - kC11, kHeadLine + 15}}, kSmallCentred),
    Styled({"Label29", ControlKind::Label, "Q", {kC5, kHead3, kC6 - kC5, kHeadLine}}, kSmallCentred),
    Styled({"Label30", ControlKind::Label, "N", {kC6, kHead3, kC7 - kC6, kHeadLine}}, kSmallCentred),
    Styled({"Label19", ControlKind::Label, "Q", {kC7, kHead3, kC8 - kC7, kHeadLine}}, kSmallCentred),
    Styled({"Label20", ControlKind::Label, "N", {kC8, kHead3, kC9 - kC8, kHeadLine}}, kSmallCentred),
    Styled({"Label24", ControlKind::Label, "Q", {kC9, kHead3, kC10 - kC9, kHeadLine}}, kSmallCentred),
    Styled({"Label22", ControlKind::Label, "N", {kC10, kHead3, kC11 - kC10, kHeadLine}}, kSmallCentred),
    Styled({"Label36", ControlKind::Label, "面積 ha", {kC11, kHead3, kC12 - kC11, kHeadLine}}, kSmallCentred),
    Styled({"Label37", ControlKind::Label, "高", {kC12, kHead3, kC13 - kC12, kHeadLine}}, kSmallCentred),
    Styled({"Label38", ControlKind::Label, "率", {kC13, kHead3, kCEnd - kC13, kHeadLine}}, kSmallCentred),
    {"Label32", ControlKind::Label, "", {kCEnd, kHead1, kScrollBarWidth, kHeadAll}},
    // table kind 2: infiltration amounts, void storage
    Styled({"Label41", ControlKind::Label, "浸透施設(浸透量(Q)､平均空隙貯留量)", {kC5, kHead1, kK2End - kC5, kHeadLine}},
           kSmallCentred),
    Styled({"Label42", ControlKind::Label, "浸透量(m /s)", {kC5, kHead2, kK2C6 - kC5, kHeadLine + 15}}, kSmallCentred),
    Styled({"Label59", ControlKind::Label, "3", {}, "Label42"}, kRaisedThree),
    Styled({"Label49", ControlKind::Label, "平均空隙貯留量", {kK2C6, kHead2, kK2End - kK2C6, kHeadLine + 15}}, kSmallCentred),
    Styled({"Label48", ControlKind::Label, "浸透量(Q)", {kC5, kHead3, kK2C6 - kC5, kHeadLine}}, kSmallCentred),
    Styled({"Label46", ControlKind::Label, "面積(ha)", {kK2C6, kHead3, kK2C7 - kK2C6, kHeadLine}}, kSmallCentred),
    Styled({"Label45", ControlKind::Label, "高さ(m)", {kK2C7, kHead3, kK2C8 - kK2C7, kHeadLine}}, kSmallCentred),
    Styled({"Label44", ControlKind::Label, "空隙率(%)", {kK2C8, kHead3, kK2End - kK2C8, kHeadLine}}, kSmallCentred),
    {"Label43", ControlKind::Label, "", {kK2End, kHead1, kScrollBarWidth, kHeadAll}},

    {"fa", ControlKind::Grid, "", {kGridLeft, kGridTop, kGeneralUnitRatesWidthTw, kGridHeight}, "", kAllLayouts, 0},

    // the totals lines
    Styled({"Label21", ControlKind::Label, "", {kGridLeft, kSum1, kC3 - kGridLeft, kSumLine}, "", kAllLayouts, kNoTab,
            "", {0, 3, 0, kSum2 - kSum1, kZoneTotalCaptions}},
           kSmall),
    Styled({"Label6", ControlKind::Label, "", {kC3, kSum1, kC4 - kC3, kSumLine}, "", kAllLayouts, kNoTab, "",
            {0, 3, 0, kSum2 - kSum1}},
           kSmall),
    Styled({"Label7", ControlKind::Label, "", {kC4, kSum1, kC5 - kC4, kSumLine}, "", kAllLayouts, kNoTab, "",
            {0, 3, 0, kSum2 - kSum1}},
           kSmall),
    Styled({"Label9_0", ControlKind::Label, "", {kC6, kSum1, kC7 - kC6, kSumLine}}, kSmall),
    Styled({"Label11_0", ControlKind::Label, "", {kC8, kSum1, kC9 - kC8, kSumLine}}, kSmall),
    Styled({"Label31_0", ControlKind::Label, "", {kC10, kSum1, kC11 - kC10, kSumLine}}, kSmall),
    Styled({"Label8_4", ControlKind::Label, "", {kC11, kSum1, kCEnd - kC11, kSumLine}}, kSmall),
    Styled({"Label8_1", ControlKind::Label, "", {kC5, kSum2, kC7 - kC5, kSumLine}}, kSmall),
    Styled({"Label10_1", ControlKind::Label, "", {kC7, kSum2, kC9 - kC7, kSumLine}}, kSmall),
    Styled({"Label26_1", ControlKind::Label, "", {kC9, kSum2, kC11 - kC9, kSumLine}}, kSmall),
    Styled({"Label8_2", ControlKind::Label, "", {kC5, kSum3, kCEnd - kC5, kSumLine}}, kSmall),
    Styled({"Label8_3", ControlKind::Label, "", {kC5, kSum4, 3000, kSumLine}}, kSmall),
    Styled({"Label8_7", ControlKind::Label, "", {kC5, kSum1, kK2C6 - kC5, kSumLine}}, kSmall),
    Styled({"Label8_10", ControlKind::Label, "", {kK2C6, kSum1, kK2End - kK2C6, kSumLine}}, kSmall),
    {"Label47", ControlKind::Label, "", {kK2End, kSum1, kScrollBarWidth, kSum4 - kSum1}},
    // blank cells of the old totals table
    {"Label8_0", ControlKind::Label, "", {}, "", kNever},
    {"Label8_5", ControlKind::Label, "", {}, "", kNever},
    {"Label8_6", ControlKind::Label, "", {}, "", kNever},
    {"Label8_8", ControlKind::Label, "", {}, "", kNever},
    {"Label8_9", ControlKind::Label, "", {}, "", kNever},
    {"Label8_11", ControlKind::Label, "", {}, "", kNever},
    {"Label8_12", ControlKind::Label, "", {}, "", kNever},
    {"Label10_0", ControlKind::Label, "", {}, "", kNever},
    {"Label26_0", ControlKind::Label, "", {}, "", kNever},
    {"Label33_0", ControlKind::Label, "", {}, "", kNever},
    {"Label33_1", ControlKind::Label, "", {}, "", kNever},
    {"Label12", ControlKind::Label, "", {kGridLeft, 4200, 6600, kLabelHeight}},
    {"Label34_0", ControlKind::Label, "流域削除は､面積又は流出係数を０に､平均空隙貯留量は０でもOK",
     {kGridLeft, 4440, 6600, kLabelHeight}},

    // 2. Qc
    {"Label2_1", ControlKind::Label, "２．許容放流量(無=0) Qc=", {240, 4860, 2640, kLabelHeight}},
    {"Text2", ControlKind::NumericField, "", {2880, 4815, 960, kFieldHeight}, "", kAllLayouts, 1},
    {"Label4", ControlKind::Label, "(m /s)", {3900, 4860, 800, kLabelHeight}},
    Styled({"Label60", ControlKind::Label, "3", {}, "Label4"}, kRaisedThree),
    // 3. t
    {"Label2_2", ControlKind::Label, "３．洪水到達時間　    t=", {240, 5220, 2640, kLabelHeight}},
    {"Text3", ControlKind::NumericField, "", {2880, 5175, 480, kFieldHeight}, "", kAllLayouts, 4},
    {"Label3", ControlKind::Label, "(分)", {3420, 5220, 480, kLabelHeight}},
    {"Label34_1", ControlKind::Label, "", {4020, 5220, 1200, kLabelHeight}},
    {"Label55", ControlKind::Label, "流域面積計=0で河川の影響なしの場合は入力不要", {480, 5520, 7680, kLabelHeight}},
    {"Label54", ControlKind::Label, "", {480, 5790, 7680, kLabelHeight}},
    Styled({"Label5", ControlKind::Label, "", {240, 6060, 7920, 420}}, kWrappedNote),
    // the peak-cut method
    {"Frame5", ControlKind::Frame, "この池は", {240, 6540, 7920, 660}},
    {"Option8", ControlKind::OptionButton, "一般基準による", {120, 300, 1860, kOptionHeight}, "Frame5", kAllLayouts, 2},
    {"Option9", ControlKind::OptionButton, "熊本県ピークカット方式による", {2040, 300, 3360, kOptionHeight}, "Frame5", kAllLayouts, 3},
    {"Command6", ControlKind::CommandButton, "注意", {5520, 210, 900, 390}, "Frame5"},
    // 4. Δt and print pitch
    {"Label2_3", ControlKind::Label, "４．計算時間ピッチ(Δt)の変更", {240, 7320, 3240, kLabelHeight}},
    {"Frame2", ControlKind::Custom, "", {3540, 7230, 1800, 420}},
    {"Option3", ControlKind::OptionButton, "あり", {0, 60, 800, kOptionHeight}, "Frame2", kAllLayouts, 5},
    {"Option4", ControlKind::OptionButton, "なし", {900, 60, 800, kOptionHeight}, "Frame2", kAllLayouts, 6},
    {"Label39", ControlKind::Label, "現在の設定値", {5460, 7320, 1320, kLabelHeight}},
    {"Label50", ControlKind::Label, "", {6780, 7320, 600, kLabelHeight}},
    {"Label51", ControlKind::Label, "(分)", {7380, 7320, 480, kLabelHeight}},
    {"Label52", ControlKind::Label, "Δｔ=", {480, 7680, 600, kLabelHeight}},
    {"Text4", ControlKind::NumericField, "", {1080, 7635, 600, kFieldHeight}, "", kAllLayouts, 7},
    {"Label2_0", ControlKind::Label, "(分)－最小0.1分", {1740, 7680, 1680, kLabelHeight}},
    {"Label9_1", ControlKind::Label, "印刷ピッチ=", {3600, 7680, 1200, kLabelHeight}},
    {"Text5", ControlKind::NumericField, "", {4800, 7635, 600, kFieldHeight}, "", kAllLayouts, 8},
    {"Label2_6", ControlKind::Label, "(分)－最小0.1分", {5460, 7680, 1680, kLabelHeight}},
    Styled({"Label53", ControlKind::Label, "注意：ここで設定を変更するとメニューの全体計算時間ピッチが変更になる",
            {240, 7980, 7920, kLabelHeight}}, kWrappedNote),
    Styled({"Label8_13", ControlKind::Label,
     "参考：Δtを小さくした場合､印刷ページが増大しますので､計算はΔtで印刷　　　は印刷ピッチで行うこともできます。",
     {240, 8250, 7920, 420}}, kSmallWrapped),
    {"Picture3", ControlKind::Custom, "", kPicture},

    // the buttons
    {"Command3", ControlKind::CommandButton, "洪水到達時間計算", {240, kButtonTop, 2100, kButtonHeight}},
    {"Command5", ControlKind::CommandButton, "流域の考え方", {2460, kButtonTop, 1800, kButtonHeight}},
    {"Command2", ControlKind::CommandButton, "完了", {7200, kButtonTop, 1000, kButtonHeight}, "", kNever, 13},
    {"Command1", ControlKind::CommandButton, "当初", {8280, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 12},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {9360, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 11},
    {"Command20", ControlKind::CommandButton, "前画面", {10440, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 10},
    {"Command21", ControlKind::CommandButton, "次画面", {11640, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 9},
};

// --- the guideline screen (ModelinputUsui) ----------------------------------------------------
// The grid's top and the row buttons' frame are the layout's; its height shows the four heading
// rows and the ten rows with the sideways scroll bar of the widest layouts.
constexpr int kUsuiGridTop = 1800, kUsuiGridHeight = 4080;
constexpr int kUsuiSumTop = kUsuiGridTop + kUsuiGridHeight + 45;
constexpr int kUsuiLower = kUsuiSumTop + 330;  // sections 2 to 4
constexpr int kUsuiRight = 6600;               // left of the right column of the lower part

constexpr ControlRow kGuidelineControls[] = {
    {"Label2_4", ControlKind::Label, "１．流域条件", {240, 120, 1800, kLabelHeight}},
    {"Label1_1", ControlKind::Label, "", {2160, 120, 5400, kLabelHeight}},
    {"Label61", ControlKind::Label,
     "ここでの浸透施設とは調節池の外の流域内にある浸透施設です,池の中に設置する浸透施設はここでは入力しない",
     {240, 420, 12480, kLabelHeight}},
    {"Frame1", ControlKind::Frame, "浸透施設がある場合の入力表の選択", {240, 720, 3840, 660}},
    {"Option1", ControlKind::OptionButton, "単位設計浸透量入力", {120, 300, 2220, kOptionHeight}, "Frame1"},
    {"Option2", ControlKind::OptionButton, "浸透量入力", {2400, 300, 1380, kOptionHeight}, "Frame1"},
    {"Frame3", ControlKind::Frame, "浸透量の算定方法", {4200, 720, 6360, 660}},
    {"Option5", ControlKind::OptionButton, "有効降雨モデル", {120, 300, 1860, kOptionHeight}, "Frame3"},
    {"Option6", ControlKind::OptionButton, "一定量差し引きモデル", {2040, 300, 2400, kOptionHeight}, "Frame3"},
    {"Option7", ControlKind::OptionButton, "貯留浸透モデル", {4440, 300, 1860, kOptionHeight}, "Frame3"},
    {"Frame4", ControlKind::Custom, "", {10680, 750, 2160, 900}},
    {"Command8", ControlKind::CommandButton, "一行追加", {0, 0, 1050, 420}, "Frame4", kAllLayouts, kNoTab,
     "カーソルのある行の上に１行挿入される"},
    {"Command9", ControlKind::CommandButton, "一行削除", {1110, 0, 1050, 420}, "Frame4", kAllLayouts, kNoTab,
     "カーソルのある行が削除される"},
    {"Command10", ControlKind::CommandButton, "数値消去", {0, 480, 1050, 420}, "Frame4", kAllLayouts, kNoTab,
     "データをすべて０にします。誤って必要なデータを消さないように！"},
    Styled({"Label15", ControlKind::Label, "この色部分を入力", {1110, 480, 1050, 420}, "Frame4"}, kInputMark),

    {"fa", ControlKind::Grid, "", {240, kUsuiGridTop, kGuidelineWideGridTw, kUsuiGridHeight}, "", kAllLayouts, 0},
    // the totals line follows the grid's left edge
    {"Label21_0", ControlKind::Label, "", {240, kUsuiSumTop, 3300, kLabelHeight}},
    {"Label6_0", ControlKind::Label, "", {3540, kUsuiSumTop, 975, kLabelHeight}},
    {"Label7_0", ControlKind::Label, "", {4515, kUsuiSumTop, 725, kLabelHeight}},

    // 2. Qc and 3. t, the notes beside t and the peak-cut method on the left
    {"Label2_1", ControlKind::Label, "２．許容放流量(無=0) Qc=", {240, kUsuiLower, 2640, kLabelHeight}},
    {"Text2", ControlKind::NumericField, "", {2880, kUsuiLower - 45, 960, kFieldHeight}, "", kAllLayouts, 1},
    {"Label4", ControlKind::Label, "(m /s)", {3900, kUsuiLower, 800, kLabelHeight}},
    Styled({"Label60", ControlKind::Label, "3", {}, "Label4"}, kRaisedThree),
    {"Label2_2", ControlKind::Label, "３．洪水到達時間　    t=", {240, kUsuiLower + 360, 2640, kLabelHeight}},
    {"Text3", ControlKind::NumericField, "", {2880, kUsuiLower + 315, 480, kFieldHeight}, "", kAllLayouts, 4},
    {"Label3", ControlKind::Label, "(分)", {3420, kUsuiLower + 360, 480, kLabelHeight}},
    {"Label34_1", ControlKind::Label, "", {4020, kUsuiLower + 360, 1200, kLabelHeight}},
    {"Label55", ControlKind::Label, "流域面積計=0で河川の影響なしの場合は入力不要", {480, kUsuiLower + 660, 6000, kLabelHeight}},
    {"Label54", ControlKind::Label, "", {480, kUsuiLower + 930, 6000, kLabelHeight}},
    Styled({"Label5", ControlKind::Label, "", {240, kUsuiLower + 1200, 6240, 420}}, kWrappedNote),
    {"Frame5", ControlKind::Frame, "この池は", {240, kUsuiLower + 1680, 6240, 660}},
    {"Option8", ControlKind::OptionButton, "一般基準による", {120, 300, 1860, kOptionHeight}, "Frame5", kAllLayouts, 2},
    {"Option9", ControlKind::OptionButton, "熊本県ピークカット方式による", {1980, 300, 3360, kOptionHeight}, "Frame5", kAllLayouts, 3},
    {"Command6", ControlKind::CommandButton, "注意", {5400, 210, 780, 390}, "Frame5"},

    // 4. Δt and print pitch on the right
    {"Label2_3", ControlKind::Label, "４．計算時間ピッチ(Δt)の変更", {kUsuiRight, kUsuiLower, 3240, kLabelHeight}},
    {"Frame2", ControlKind::Custom, "", {kUsuiRight + 3300, kUsuiLower - 90, 1800, 420}},
    {"Option3", ControlKind::OptionButton, "あり", {0, 60, 800, kOptionHeight}, "Frame2", kAllLayouts, 5},
    {"Option4", ControlKind::OptionButton, "なし", {900, 60, 800, kOptionHeight}, "Frame2", kAllLayouts, 6},
    {"Label39", ControlKind::Label, "現在の設定値", {kUsuiRight + 240, kUsuiLower + 360, 1320, kLabelHeight}},
    {"Label50", ControlKind::Label, "", {kUsuiRight + 1560, kUsuiLower + 360, 600, kLabelHeight}},
    {"Label51", ControlKind::Label, "(分)", {kUsuiRight + 2160, kUsuiLower + 360, 480, kLabelHeight}},
    {"Label52", ControlKind::Label, "Δｔ=", {kUsuiRight + 240, kUsuiLower + 660, 600, kLabelHeight}},
    {"Text4", ControlKind::NumericField, "", {kUsuiRight + 840, kUsuiLower + 615, 600, kFieldHeight}, "", kAllLayouts, 7},
    {"Label2_0", ControlKind::Label, "(分)－最小0.1分", {kUsuiRight + 1500, kUsuiLower + 660, 1680, kLabelHeight}},
    {"Label10", ControlKind::Label, "(2槽式洪水調節池を含む場合はΔｔ=0.1分固定)", {kUsuiRight + 240, kUsuiLower + 930, 5400, kLabelHeight}},
    {"Label9", ControlKind::Label, "印刷ピッチ=", {kUsuiRight + 240, kUsuiLower + 1230, 1200, kLabelHeight}},
    {"Text5", ControlKind::NumericField, "", {kUsuiRight + 1440, kUsuiLower + 1185, 600, kFieldHeight}, "", kAllLayouts, 8},
    {"Label2_5", ControlKind::Label, "(分)－最小0.1分", {kUsuiRight + 2100, kUsuiLower + 1230, 1680, kLabelHeight}},
    Styled({"Label53", ControlKind::Label, "注意：ここで設定を変更するとメニューの全体計算時間ピッチが変更になる",
            {kUsuiRight, kUsuiLower + 1530, 6240, 420}}, kWrappedNote),
    Styled({"Label8", ControlKind::Label,
            "参考：Δtを小さくした場合､印刷ページが増大しますので､計算はΔtで印刷は印刷ピッチで行うこともできます。",
            {kUsuiRight, kUsuiLower + 1980, 6240, 420}},
           kPitchNote),

    {"Command3", ControlKind::CommandButton, "洪水到達時間計算", {240, kButtonTop, 2100, kButtonHeight}},
    {"Command2", ControlKind::CommandButton, "完了", {7200, kButtonTop, 1000, kButtonHeight}, "", kNever, 13},
    {"Command1", ControlKind::CommandButton, "当初", {8280, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 12},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {9360, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 11},
    {"Command20", ControlKind::CommandButton, "前画面", {10440, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 10},
    {"Command21", ControlKind::CommandButton, "次画面", {11640, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 9},
};


std::string OptionName(int option) { return "Option" + std::to_string(option); }

// The window's back colour: the old forms' light grey.
const QColor kBackColour(224, 224, 224);

}  // namespace

BasinInputForm::BasinInputForm(BasinInput& basin, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), basin_(basin), grid_([this]() -> FlexGrid& {
          const bool guideline = basin_.guideline();
          setObjectName(QString::fromStdString(guideline ? kBasinGuidelineScreen : kBasinScreen));
          setFont(UiFont(kGothicFace, kScreenFontPoints));
          Model& m = basin_.model();
          auto custom = [&m](const ControlRow& row, QWidget& parent) -> QWidget* {
              if (std::string_view(row.name) == "Picture3") {
                  auto* picture = new SketchPicture(&parent);
                  picture->setSketch([&m](report::DrawSurface& s) {
                      const auto [x0, y0] = EvaluationModelOrigin(kPicture.width, kPicture.height, kEvalModelScale);
                      EvaluationModelDiagram(s, m.NodeClass, kEvalModelScale, x0, y0);
                  });
                  return picture;
              }
              return new QWidget(&parent);
          };
          if (guideline) build(kGuidelineControls, custom);
          else build(kGeneralControls, custom);
          return control<FlexGrid>("fa");
      }())
{
    setExit(exit);
    const bool guideline = basin_.guideline();
    setClientSize(kClientWidth, kClientHeight);
    // the raised 3 of each unit label stands on its unit label, over the blank of its caption
    for (const RaisedThree& r : kRaisedThrees) {
        if (!form().has(r.threeLabel)) continue;
        // over the blank as this screen's font sets the caption (the old offsets fit the old font)
        const auto& unit = control<QLabel>(r.unitLabel);
        const QFontMetrics fm(unit.font());
        const QString caption = QString::fromUtf8(r.caption);
        const int blank = caption.indexOf(QLatin1Char(' '));
        const int start = (unit.alignment() & Qt::AlignHCenter) ? (unit.width() - fm.horizontalAdvance(caption)) / 2 : 0;
        const int right = Twips::FromPixels(start + fm.horizontalAdvance(caption.left(blank)));
        place(r.threeLabel, {right, r.down, kRaisedThreeWidth, kRaisedThreeHeight});
    }

    wireFields();
    wireChoices();
    wireButtons();
    if (guideline) wireGuidelineGrid();
    else wireGeneralGrid();

    basin_.load();
    redrawGrid(GridRefresh::Layout);
    refreshForm();
    const auto [row, col] = basin_.currentCell();
    grid_.setRow(row);
    grid_.setCol(col);
    centre();
    onFirstShown([this] { run(kRefreshDoing, [this] { basin_.activate(); }); });
}

// The fields as the controller declares them.
void BasinInputForm::wireFields() { bindFields(basin_.fields()); }

// The option frames: a click that changes the choice runs it (a click on the chosen option does
// nothing, as the old options did); the mouse released over an option moves the focus on.
void BasinInputForm::wireChoices()
{
    const ScreenState& state = basin_.state();
    chooseOnChange(optionGroup({{"Option1", 1}, {"Option2", 2}}), state, [this](int v) { basin_.chooseTableKind(v); });
    chooseOnChange(optionGroup({{"Option3", 3}, {"Option4", 4}}), state,
                   [this](int v) { basin_.chooseDtChange(v == 3 ? kDtChangeYes : kDtChangeNo); });
    chooseOnChange(optionGroup({{"Option8", 8}, {"Option9", 9}}), state,
                   [this](int v) { basin_.choosePeakCut(v == 9 ? kPeakCutKumamoto : kPeakCutGeneral); });
        if (basin_.guideline()) {
        chooseOnChange(optionGroup({{"Option5", 5}, {"Option6", 6}, {"Option7", 7}}), state,
                       [this](int v) { basin_.chooseInfilModel(v - 4); });
    }
    for (int option = 3; option <= 9; ++option) {
        if (!form().has(OptionName(option))) continue;
        onMouseUp(OptionName(option), [this, option] { basin_.optionMouseUp(option); });
    }
}

void BasinInputForm::wireButtons()
{
    onRoute("Command21", [this] { return basin_.nextTarget(); }, [this] { return unloading(basin_.next()); });
    onRoute("Command20", [this] { return basin_.back(); }, [this] { return unloading(basin_.back()); });
    onRoute("Command1", [this] { return basin_.first(); }, [this] { return unloading(basin_.first()); });
    onRoute("Command4", [this] { return basin_.menuTarget(); }, [this] { return unloading(basin_.menu()); });
    onRoute("Command2", RouteTarget(), [this] { return unloading(basin_.done()); });
    onRoute("Command3", kTocToolScreen, [this] { return unloading(basin_.concentrationTool()); });
    onClick("Command6", [this] { basin_.peakCutNote(); });
    if (form().has("Command5")) onClick("Command5", [this] { basin_.basinNote(); });
    auto rowCommand = [this](void (BasinInput::*command)()) {
        return [this, command] {
            storeGridEdits();  // an edit still open in the floating box goes into its own cell first
            (basin_.*command)();
            markStored();
        };
    };
    onClick("Command8", rowCommand(&BasinInput::addRow));
    onClick("Command9", rowCommand(&BasinInput::deleteRow));
    onClick("Command10", rowCommand(&BasinInput::clearRows));
}

// The general grid and its floating box "Text": an edit is stored into the basin row's fields and
// after Enter the cursor moves on through the row's input cells.
void BasinInputForm::wireGeneralGrid()
{
    GridEditing editing;
    editing.touched = [this](const GridTouch& t) { basin_.gridRow(t.row + 1); };
    editing.commit = [this](const GridEdit& e) {
        Model& m = basin_.model();
        const BasinCellStore store = StoreGeneralCell(m, e.row, e.col, e.text);
        if (store.cellText) grid_.setTextMatrix(e.row, e.col, QString::fromStdString(*store.cellText));
        if (store.infilHeadingsInput) basin_.zoneStored(m.BasinRowZone(m.CurStage, m.CurPond, store.basinRow));
        if (store.stored) basin_.cellStored(store.basinRow);
        GridEditStored stored;
        if (e.end != GridEditEnd::Enter) return stored;
        const int basinRow = BasinRowOfGridRow(BasinScreen::General, e.row);
        if (const std::optional<GridCell> to =
                GeneralEnterMove(e.row, e.col, grid_.Cols(), m.BasinRowZone(m.CurStage, m.CurPond, basinRow)))
            stored.moveTo = {{to->row, to->col}};
        return stored;
    };
    editing.menu = editHooks();
    editGrid("fa", std::move(editing)).setFrame(false);  // the cell's height holds the text, not a frame as well
}

// The guideline grid: its own editor stores on afterEdit; Enter moves on; the headings are
// coloured whenever it gets the focus and the rows recounted when it loses it.
void BasinInputForm::wireGuidelineGrid()
{
    InCellEditing editing;
    editing.commit = [this](int row, int col, const std::string& text) { storeGuidelineEdit(row, col, text); };
    editing.key = [this](int keyCode) {
        if (keyCode == kGridKeyEnter) {
            if (const std::optional<GridCell> to = GuidelineEnterMove(grid_.Row(), grid_.Col(), grid_.Cols())) {
                grid_.setRow(to->row);
                grid_.setCol(to->col);
                grid_.ShowCell(to->row, to->col);
            }
        }
        basin_.gridRow(BasinRowOfGridRow(BasinScreen::Guideline, grid_.Row()));
    };
    editing.menu = editHooks();
    editGridInCell("fa", std::move(editing));
    connect(&grid_, &FlexGrid::mouseReleased, this, [this](int, int, int, int) {
        run(kScreenWorkDoing, [this] { basin_.gridRow(BasinRowOfGridRow(BasinScreen::Guideline, grid_.Row())); });
    });
    connect(&grid_, &FlexGrid::gotFocus, this, [this] { ColourGuidelineHeadings(grid_, layout_); });
    connect(&grid_, &FlexGrid::lostFocus, this, [this] { run(kScreenWorkDoing, [this] { basin_.gridLeft(); }); });
}

// The hooks of the grid's pop-up edit menu: a cut clears the fields behind the cells, a paste
// stores what the column's rule accepted into them; after either the controller gives the pasted
// rows their zone, recounts the rows and recomputes the totals; the counted rows are refilled and
// the rows after them keep what they show.
GridEditHooks BasinInputForm::editHooks()
{
    GridEditHooks hooks;
    hooks.clear = [this](int row, int col) { CutBasinCell(basin_.model(), layout_, row, col); };
    hooks.rule = [this](int row, int col) { return BasinCellRule(basin_.model(), layout_, row, col); };
    hooks.store = [this](int row, int col, const std::string& text) {
        PasteBasinCell(basin_.model(), layout_, row, col, text);
        if (!text.empty()) pastedRows_.insert(BasinRowOfGridRow(layout_.screen, row));
    };
    hooks.redraw = [this] {
        const std::vector<int> pasted(pastedRows_.begin(), pastedRows_.end());
        pastedRows_.clear();
        basin_.cellsChanged(pasted);
        basin_.takeGridRefresh();  // the refill below keeps the rows after the count
        FillBasinGrid(grid_, basin_.model(), layout_, false);
    };
    return hooks;
}

// Stores the edit committed into cell (row, col) of the guideline grid.
void BasinInputForm::storeGuidelineEdit(int row, int col, std::string text)
{
    // the column's rule, as for a paste: a refused text is told and the cell shows its value again
    if (const std::optional<GridCellRule> rule = BasinCellRule(basin_.model(), layout_, row, col)) {
        GridCellVerdict verdict = CheckGridCell(*rule, text);
        if (verdict.refusal) {
            const int basinRow = BasinRowOfGridRow(BasinScreen::Guideline, row);
            grid_.setTextMatrix(row, col, QString::fromStdString(BasinCellText(basin_.model(), layout_, basinRow, col)));
            prompt().refuse(*verdict.refusal);
            return;
        }
        text = std::move(verdict.text);
    }
    const BasinCellStore store = StoreGuidelineCell(basin_.model(), layout_, row, col, text);
    if (store.cellText) grid_.setTextMatrix(row, col, QString::fromStdString(*store.cellText));
    if (grid_.TextMatrix(row, 1).isEmpty()) grid_.setTextMatrix(row, 1, QString::fromStdString(store.zoneCaption));
    basin_.cellStored(store.basinRow);
    if (store.stored) markStored();
}

// The controller's unload runs once, when the screen leaves by `route` (before the next screen
// loads).
std::optional<Route> BasinInputForm::unloading(std::optional<Route> route)
{
    if (route && !unloaded_) {
        unloaded_ = true;
        basin_.unload();
    }
    return route;
}

// The grid's place and size from its layout, and what follows it: the guideline screen's row
// buttons and totals line.
void BasinInputForm::placeGrid()
{
    const bool guideline = basin_.guideline();
    TwipsPlace at{guideline ? layout_.leftTw : kGridLeft, guideline ? kUsuiGridTop : kGridTop, layout_.widthTw,
                  guideline ? kUsuiGridHeight : kGridHeight};
    place("fa", at);
    if (!guideline) return;
    place("Frame4", {layout_.rowButtonsLeftTw, 750, 2160, 900});
    setShown("Frame1", layout_.infilFramesVisible);
    setShown("Frame3", layout_.infilFramesVisible);
    place("Label21_0", {at.left, kUsuiSumTop, 3300, kLabelHeight});
    place("Label6_0", {at.left + 3300, kUsuiSumTop, 975, kLabelHeight});
    place("Label7_0", {at.left + 3300 + 975, kUsuiSumTop, 725, kLabelHeight});
}

void BasinInputForm::redrawGrid(GridRefresh what)
{
    Model& m = basin_.model();
    const BasinScreen screen = basin_.guideline() ? BasinScreen::Guideline : BasinScreen::General;
    switch (what) {
    case GridRefresh::None: return;
    case GridRefresh::BlankTail:
        for (int r = m.BasinRowCount(m.CurStage, m.CurPond) + 1; r <= kBasinRowsMax; ++r) {
            grid_.setTextMatrix(GridRowOfBasinRow(screen, r), 1, QString());
            grid_.setTextMatrix(GridRowOfBasinRow(screen, r), 2, QString());
        }
        return;
    case GridRefresh::Layout: {
        const int row = grid_.Row(), col = grid_.Col();
        layout_ = BasinGridLayoutFor(m, screen);
        grid_.setRedraw(false);
        ApplyBasinGridLayout(grid_, layout_);
        placeGrid();
        FillBasinGrid(grid_, m, layout_, true);
        grid_.setRow(std::min(row, grid_.Rows() - 1));
        grid_.setCol(std::min(std::max(col, grid_.FixedCols()), grid_.Cols() - 1));
        grid_.setRedraw(true);
        return;
    }
    case GridRefresh::Cleared: {
        // "数値消去": the general grid is cleared whole, row numbers included; the guideline grid
        // keeps its headings and row numbers
        if (screen == BasinScreen::General) {
            grid_.Clear();
        } else {
            for (int r = GridRowOfBasinRow(screen, 1); r < grid_.Rows(); ++r)
                for (int c = 1; c < grid_.Cols(); ++c) grid_.setTextMatrix(r, c, QString());
        }
        const auto [row, col] = basin_.currentCell();
        grid_.setRow(row);
        grid_.setCol(col);
        return;
    }
    case GridRefresh::Fill:
        grid_.setRedraw(false);
        FillBasinGrid(grid_, m, layout_, true);
        grid_.setRedraw(true);
        return;
    }
}

void BasinInputForm::refresh()
{
    setWindowTitle(QString::fromStdString(basin_.caption()));
    apply(basin_.state());
    redrawGrid(basin_.takeGridRefresh());
    const std::string focus = basin_.takeFocus();
    if (!focus.empty()) moveFocusLater(focus);
}

namespace {

// The last column under the group heading of column `col` of the guideline grid (`col` itself
// where the column has no group heading).
int LastColumnOfGroup(const BasinGridLayout& layout, int col)
{
    const auto& columns = layout.columns;
    if (col < 0 || col >= layout.cols() || columns[static_cast<std::size_t>(col)].group.empty()) return col;
    const std::string& group = columns[static_cast<std::size_t>(col)].group;
    while (col + 1 < layout.cols() && columns[static_cast<std::size_t>(col + 1)].group == group) ++col;
    return col;
}

}  // namespace

// The focus moves once the event that asked for it has ended (a field left on the way runs its
// own leaving then, outside the handler). The grid's current cell is the controller's, scrolled
// into view with its group heading (a cell the controller names may lie right of the grid's
// visible part, where its column's own heading tells only the facility, not the value).
void BasinInputForm::moveFocusLater(const std::string& name)
{
    QTimer::singleShot(0, this, [this, name] {
        auto& target = control<QWidget>(name);
        if (&target == &grid_) {
            const auto [row, col] = basin_.currentCell();
            grid_.setRow(row);
            grid_.setCol(col);
            grid_.ShowCell(row, LastColumnOfGroup(layout_, col));
            grid_.ShowCell(row, col);
        }
        if (target.isVisible() && target.isEnabled()) target.setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace kelvo::gui
