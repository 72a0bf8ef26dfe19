// The guideline pond volume window (see gkaninp2form.h).
#include "tools/guideline/gkaninp2form.h"

#include <string>

#include "gui/busycursor.h"
#include "gui/optiongroup.h"
#include "gui/sketchpicture.h"
#include "tools/kanben/kanbenscreencommon.h"

namespace kelvo::gui {

namespace {

// Sizes here are in twips, 15 to a pixel at 96 dpi, so the window is 880 by 648 pixels. The
// right-hand frames end at 8400 + 4680 = 13080, which leaves the same margin of 120 that Frame1
// has on the left; widening either side means changing kClientWidth too.
constexpr int kClientWidth = 13200, kClientHeight = 9720;
// The raised 3 of m3 is a small label of its own laid over a blank in the unit text, "(m /s)" or
// "(m )". A change to the font or wording of the unit label moves that blank, and the left offset
// of the small label must then follow.
constexpr double kSuperscriptPoints = 6, kVolumeSuperscriptPoints = 7;
// A label is 60 lower in height than a field, so a label beside a field starts 30 below the
// field's top to share its middle line. That is the + 30 in the coefficient rows, and the 900
// against 930 of the first area.
constexpr int kField = 330, kLabelH = 270, kOptionH = 270;
// An area field ends at 3000 + 1200 = 4200, and its unit starts 60 further right. Text8, the ti
// field, uses the same three values, so a change here moves it as well.
constexpr int kAreaFieldLeft = 3000, kFieldW = 1200, kAreaUnitLeft = 4260;
// Widths of the b fields: the controls table starts with the wider one, and the constructor
// changes to the narrower when FormulaBDecimals is 1. Both stay below kFieldW, so a b field never
// reaches further right than the a, n and m fields of its column.
constexpr int kBWidthThree = 1060, kBWidthFour = 1160;
// The formula columns: the label of column i stands at kColumnLeft + i * kColumnStep, its fields
// kColumnFieldOffset to the right; rows a, b, n, m from kCoefTop down.
constexpr int kColumnLeft = 1100, kColumnStep = 2340, kColumnFieldOffset = 460, kCoefTop = 4050, kCoefStep = 360;
constexpr int kFormulaBarLeft = 720;

// The order matters: the calculation numbers the formulas the same way, 1/50-year, 1-year,
// 1/100-year. Its r1 enters the direct runoff and the storage, r2 the runoff before development,
// and r3 the spillway inflow Qp. Each of these arrays must hold at least the three texts its
// Repeat asks for.
const std::string kColumnHeads[] = {"調整池検討:1/50", "下流流下能力検討", "余水吐検討:1/100"};
const std::string kALabels[] = {"a1=", "a2=", "a3="};
const std::string kBLabels[] = {"b1=", "b2=", "b3="};
// n and m act as the quotient n/m, the exponent of ti in the general form's bracket. The brackets
// of the other two forms leave them out, yet the calculation checks the ranges of n and m whatever
// the form, so these fields need valid values in every case.
const std::string kNLabels[] = {"n1=", "n2=", "n3="};
const std::string kMLabels[] = {"m1=", "m2=", "m3="};

// Place of one coefficient field inside Frame1. Going by the arithmetic, the first argument counts
// downwards (0 a, 1 b, 2 n, 3 m) and the second counts the formulas from left to right; swapping
// them puts the field in the wrong cell.
constexpr TwipsPlace CoefField(int column, int row, int width = kFieldW)
{
    // For b3, CoefField(1, 2, 1160) gives left 1100 + 2 * 2340 + 460 = 6240 and top 4050 + 1 * 360
    // = 4410. The field ends at 7400, within the 8160 of Frame1.
    return {kColumnLeft + row * kColumnStep + kColumnFieldOffset, kCoefTop + column * kCoefStep, width, kField};
}

// A control that names a parent is placed relative to it, even when the parent is a label, as with
// the raised 3 in Label33; each parent stands before its children. Repeat lays out three labels
// kColumnStep apart, with texts from its array. The twelve coefficient fields are written out
// singly, since each has its own tab index: 7 to 18, down one formula before the next. The tab
// order then runs on to 23 through the remaining fields, takes the four navigation buttons from 24
// to 27 and ends at "計算実行" with 28.
const ControlRow kControls[] = {
    Styled({"Label1", ControlKind::Label, "", {240, 120, 8000, 360}}, {.points = 12, .bold = true}),

    // ---- the inputs
    {"Frame1", ControlKind::Frame, "", {120, 540, 8160, 8160}},
    {"Label2", ControlKind::Label, "(１)流域面積", {120, 300, 1800, kLabelH}, "Frame1"},
    {"Label3", ControlKind::Label, "①調整池流入域", {360, 600, 1800, kLabelH}, "Frame1"},
    {"Label4", ControlKind::Label, "開発区域内A1= ", {600, 930, 2300, kLabelH}, "Frame1"},
    {"Text1", ControlKind::NumericField, "", {kAreaFieldLeft, 900, kFieldW, kField}, "Frame1", kAllLayouts, 0},
    {"Label5", ControlKind::Label, "　(ha)", {kAreaUnitLeft, 930, 700, kLabelH}, "Frame1"},
    {"Label6", ControlKind::Label, "開発区域外A2=", {600, 1290, 2300, kLabelH}, "Frame1"},
    {"Text2", ControlKind::NumericField, "", {kAreaFieldLeft, 1260, kFieldW, kField}, "Frame1", kAllLayouts, 1},
    {"Label7", ControlKind::Label, "　(ha)", {kAreaUnitLeft, 1290, 700, kLabelH}, "Frame1"},
    {"Label8", ControlKind::Label, "②開発区域内直接流出域  A3=", {360, 1650, 2580, kLabelH}, "Frame1"},
    {"Text3", ControlKind::NumericField, "", {kAreaFieldLeft, 1620, kFieldW, kField}, "Frame1", kAllLayouts, 2},
    {"Label9", ControlKind::Label, "　(ha)", {kAreaUnitLeft, 1650, 700, kLabelH}, "Frame1"},
    {"Label10", ControlKind::Label, "(２)流出係数 開発後f1=", {120, 2070, 2100, kLabelH}, "Frame1"},
    {"Text13", ControlKind::NumericField, "", {2280, 2040, 840, kField}, "Frame1", kAllLayouts, 3},
    {"Label11", ControlKind::Label, "開発前f2=", {3300, 2070, 960, kLabelH}, "Frame1"},
    {"Text14", ControlKind::NumericField, "", {4320, 2040, 840, kField}, "Frame1", kAllLayouts, 4},
    {"Label12", ControlKind::Label, "(３)降雨強度式におけるtiの単位と係数", {120, 2490, 3420, kLabelH}, "Frame1"},
    {"Label13", ControlKind::Label, "tiの単位", {3600, 2490, 840, kLabelH}, "Frame1"},
    {"Frame2", ControlKind::Frame, "", {4500, 2370, 2280, 420}, "Frame1"},
    {"Option1", ControlKind::OptionButton, "分", {120, 90, 900, kOptionH}, "Frame2", kAllLayouts, 5},
    {"Option2", ControlKind::OptionButton, "時間", {1080, 90, 1080, kOptionH}, "Frame2", kAllLayouts, 6},
    {"Picture1", ControlKind::Custom, "", {360, 2880, 4200, 720}, "Frame1"},
    {"Label14", ControlKind::Label, "", {kColumnLeft, 3720, 2200, kLabelH}, "Frame1", kAllLayouts, kNoTab, "",
     Repeat{0, 3, kColumnStep, 0, kColumnHeads}},
    {"Label15", ControlKind::Label, "係数値", {120, kCoefTop + 30, 900, kLabelH}, "Frame1"},
    {"Label16", ControlKind::Label, "", {kColumnLeft, kCoefTop + 30, 420, kLabelH}, "Frame1", kAllLayouts, kNoTab, "",
     Repeat{0, 3, kColumnStep, 0, kALabels}},
    {"Label17", ControlKind::Label, "", {kColumnLeft, kCoefTop + kCoefStep + 30, 420, kLabelH}, "Frame1", kAllLayouts,
     kNoTab, "", Repeat{0, 3, kColumnStep, 0, kBLabels}},
    {"Label18", ControlKind::Label, "", {kColumnLeft, kCoefTop + 2 * kCoefStep + 30, 420, kLabelH}, "Frame1",
     kAllLayouts, kNoTab, "", Repeat{0, 3, kColumnStep, 0, kNLabels}},
    {"Label19", ControlKind::Label, "", {kColumnLeft, kCoefTop + 3 * kCoefStep + 30, 420, kLabelH}, "Frame1",
     kAllLayouts, kNoTab, "", Repeat{0, 3, kColumnStep, 0, kMLabels}},
    {"Text4_0", ControlKind::NumericField, "", CoefField(0, 0), "Frame1", kAllLayouts, 7},
    {"Text5_0", ControlKind::NumericField, "", CoefField(1, 0, kBWidthFour), "Frame1", kAllLayouts, 8},
    {"Text6_0", ControlKind::NumericField, "", CoefField(2, 0), "Frame1", kAllLayouts, 9},
    {"Text7_0", ControlKind::NumericField, "", CoefField(3, 0), "Frame1", kAllLayouts, 10},
    {"Text4_1", ControlKind::NumericField, "", CoefField(0, 1), "Frame1", kAllLayouts, 11},
    {"Text5_1", ControlKind::NumericField, "", CoefField(1, 1, kBWidthFour), "Frame1", kAllLayouts, 12},
    {"Text6_1", ControlKind::NumericField, "", CoefField(2, 1), "Frame1", kAllLayouts, 13},
    {"Text7_1", ControlKind::NumericField, "", CoefField(3, 1), "Frame1", kAllLayouts, 14},
    {"Text4_2", ControlKind::NumericField, "", CoefField(0, 2), "Frame1", kAllLayouts, 15},
    {"Text5_2", ControlKind::NumericField, "", CoefField(1, 2, kBWidthFour), "Frame1", kAllLayouts, 16},
    {"Text6_2", ControlKind::NumericField, "", CoefField(2, 2), "Frame1", kAllLayouts, 17},
    {"Text7_2", ControlKind::NumericField, "", CoefField(3, 2), "Frame1", kAllLayouts, 18},
    {"Label21", ControlKind::Label, "(４)洪水到達時間      ti=", {120, 5610, 2700, kLabelH}, "Frame1"},
    {"Text8", ControlKind::NumericField, "", {kAreaFieldLeft, 5580, kFieldW, kField}, "Frame1", kAllLayouts, 19},
    {kGuideTiUnitLabel, ControlKind::Label, "", {kAreaUnitLeft, 5610, 800, kLabelH}, "Frame1"},
    {"Label22", ControlKind::Label, "(５)調整池の高さ諸元", {120, 6030, 2400, kLabelH}, "Frame1"},
    {"Label23", ControlKind::Label, "HWLと放流口中心高の高低差 h=", {360, 6360, 2700, kLabelH}, "Frame1"},
    {"Text9", ControlKind::NumericField, "", {3120, 6330, 900, kField}, "Frame1", kAllLayouts, 20},
    {"Label24", ControlKind::Label, " (m)", {4080, 6360, 500, kLabelH}, "Frame1"},
    {"Label25", ControlKind::Label, "越流水深(HHWL-HWL)       hh=", {360, 6720, 2700, kLabelH}, "Frame1"},
    {"Text10", ControlKind::NumericField, "", {3120, 6690, 900, kField}, "Frame1", kAllLayouts, 21},
    {"Label26", ControlKind::Label, " (m)", {4080, 6720, 500, kLabelH}, "Frame1"},
    {"Label27", ControlKind::Label, "(６)洪水吐の幅", {120, 7140, 2400, kLabelH}, "Frame1"},
    {"Label28", ControlKind::Label, "水通長底幅B0=", {360, 7500, 1300, kLabelH}, "Frame1"},
    {"Text12", ControlKind::NumericField, "", {1700, 7470, 900, kField}, "Frame1", kAllLayouts, 22},
    {"Label29", ControlKind::Label, " (m)", {2640, 7500, 500, kLabelH}, "Frame1"},
    {"Label30", ControlKind::Label, "水通長上幅B1=", {3300, 7500, 1300, kLabelH}, "Frame1"},
    {"Text15", ControlKind::NumericField, "", {4640, 7470, 900, kField}, "Frame1", kAllLayouts, 23},
    {"Label50", ControlKind::Label, " (m)", {5580, 7500, 500, kLabelH}, "Frame1"},
    {"Command2", ControlKind::CommandButton, "計算実行", {6240, 7470, 1700, 450}, "Frame1", kAllLayouts, 28},

    // ---- how the areas drain
    {"Frame3", ControlKind::Frame, "", {8400, 540, 4680, 3780}},
    {"Label43", ControlKind::Label, "調整池流入域 A1+A2", {240, 300, 2400, kLabelH}, "Frame3"},
    Styled({"Label44", ControlKind::Label, "開発区域内(A1)", {240, 660, 2000, 600}, "Frame3"},
           {.align = Align::Centre, .valign = VAlign::Middle, .border = Border::Single}),
    Styled({"Label45", ControlKind::Label, "開発区域外(A2)", {2400, 660, 2000, 600}, "Frame3"},
           {.align = Align::Centre, .valign = VAlign::Middle, .border = Border::Single}),
    Styled({"Label46", ControlKind::Label, "↓", {1160, 1320, 300, kLabelH}, "Frame3"}, {.align = Align::Centre}),
    Styled({"Label47", ControlKind::Label, "↓", {3260, 1320, 300, kLabelH}, "Frame3"}, {.align = Align::Centre}),
    Styled({"Label48", ControlKind::Label, "調整池", {1320, 1680, 2000, 480}, "Frame3"},
           {.align = Align::Centre, .valign = VAlign::Middle, .border = Border::Single}),
    Styled({"Label49", ControlKind::Label, "↓", {2170, 2220, 300, kLabelH}, "Frame3"}, {.align = Align::Centre}),
    Styled({"Label51", ControlKind::Label, "直接放流区域　(A3)", {240, 2580, 2400, 480}, "Frame3"},
           {.align = Align::Centre, .valign = VAlign::Middle, .border = Border::Single}),
    Styled({"Label52", ControlKind::Label, "→", {2700, 2685, 300, kLabelH}, "Frame3"}, {.align = Align::Centre}),
    Styled({"Label53", ControlKind::Label, "下流河川", {240, 3180, 4200, 420}, "Frame3"},
           {.align = Align::Centre, .valign = VAlign::Middle, .border = Border::Single}),

    // ---- the result
    {"Frame4", ControlKind::Frame, "計算結果", {8400, 4500, 4680, 2100}},
    {"Label31", ControlKind::Label, "許容放流量Qc", {240, 390, 1500, kLabelH}, "Frame4"},
    Styled({kGuideQcLabel, ControlKind::Label, "", {1800, 360, 1300, kField}, "Frame4"},
           {.align = Align::Right, .border = Border::Single}),
    {"Label33", ControlKind::Label, "(m /s)", {3180, 390, 900, kLabelH}, "Frame4"},
    Styled({"Label34", ControlKind::Label, "3", {240, 0, 105, 150}, "Label33"}, {.points = kSuperscriptPoints}),
    {"Label35", ControlKind::Label, "降雨強度rc", {240, 870, 1500, kLabelH}, "Frame4"},
    Styled({kGuideRcLabel, ControlKind::Label, "", {1800, 840, 1300, kField}, "Frame4"},
           {.align = Align::Right, .border = Border::Single}),
    {"Label37", ControlKind::Label, "(mm/hr)", {3180, 870, 900, kLabelH}, "Frame4"},
    {"Label39", ControlKind::Label, "必要調整容量V", {240, 1350, 1500, kLabelH}, "Frame4"},
    Styled({kGuideVolumeLabel, ControlKind::Label, "", {1800, 1320, 1300, kField}, "Frame4"},
           {.align = Align::Right, .border = Border::Single}),
    {"Label41", ControlKind::Label, "(m )", {3180, 1350, 900, kLabelH}, "Frame4"},
    Styled({"Label42", ControlKind::Label, "3", {200, 0, 105, 165}, "Label41"}, {.points = kVolumeSuperscriptPoints}),

    // ---- the ways out
    {"Command1", ControlKind::CommandButton, "当初", {8640, 8880, 1000, 495}, "", kAllLayouts, 27},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {9720, 8880, 1000, 495}, "", kAllLayouts, 26},
    {"Command20", ControlKind::CommandButton, "前画面", {10800, 8880, 1000, 495}, "", kAllLayouts, 25},
    {"Command21", ControlKind::CommandButton, "次画面", {11880, 8880, 1000, 495}, "", kAllLayouts, 24},
};

}  // namespace

// Holds the controller by reference and doesn't own it. The steps build on each other: the
// controls are opened first, then the data is loaded, then the b fields are sized from it, and
// only then are fields and handlers connected.
Gkaninp2Form::Gkaninp2Form(Gkaninp2& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), screen_(screen)
{
    // refresh() dereferences formula_ without a null check, so this assignment has to be done
    // before the first refresh. The form keeps only the address of the picture it gets back and
    // never deletes it.
    formula_ = &OpenKanbenInput(*this, exit, kKanbenShizuokaScreen, screen_.model(), kControls, kClientWidth, kClientHeight);

    // Comes before the test of FormulaBDecimals, so that the widths follow the model as load()
    // leaves it. The controls must already exist, because place() moves them by name.
    screen_.load();
    // the b fields are as wide as their decimals
    if (screen_.model().FormulaBDecimals == 1)
        for (int row = 0; row < 3; ++row) place(GuideFormulaField(1, row), CoefField(1, row, kBWidthThree));

    bindFields(screen_.fields());
    // "分" stands for 1 and "時間" for 2. In the calculation the unit only decides the factor on the
    // storage volume when KanbenTiFactor is not above 0; a positive KanbenTiFactor is used as it
    // is.
    auto& unit = optionGroup({{"Option1", 1}, {"Option2", 2}});
    // The group hands over an int while the controller takes 16 bits; with 1 and 2 as the group's
    // values the cast loses nothing.
    onChoice(unit, [this](int v) { screen_.chooseTiUnit(static_cast<int16_t>(v)); });
    onClick("Command2", [this] {
        // Needs its name: an unnamed temporary would be destroyed at the end of this statement,
        // before the calculation starts. As a local it lasts until the handler returns, also when
        // calculate() throws.
        const BusyCursor busy;
        screen_.calculate();
    });
    // Kept last, when the fields are placed and bound and both handlers are set.
    FinishKanbenInput(*this, screen_);
}

// Brings the window in line with the controller. The form stores no results or inputs of its own,
// so whatever should appear has to be in what screen_ returns here.
void Gkaninp2Form::refresh()
{
    apply(screen_.state());
    // The formula is asked for anew at each refresh, so the picture doesn't depend on the form
    // noticing which input changed.
    ShowKanbenFormula(*formula_, screen_.formula(), 0, kFormulaBarLeft);
    // An empty name means that no move is wanted, and the focus is left alone. The request is read
    // after apply(), when the controls already have their new state.
    if (const std::string focus = screen_.takeFocus(); !focus.empty()) focusLater(focus);
}

}  // namespace kelvo::gui
