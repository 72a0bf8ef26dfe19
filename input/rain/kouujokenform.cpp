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

namespace kelvo::gui {

using report::DrawRainShapeSketches;

namespace {

// The client area (twips); the window is 9720 twips high with its title bar.
constexpr int kClientWidth = 12975, kClientHeight = 9390;
constexpr int kLabelHeight = 240;
constexpr int kOptionHeight = 300;
constexpr int kRowFrameHeight = 420;   // a frame holding one row of options

// The section boxes hold their controls; a control's place is given in form twips and counted
// from its box by In().
constexpr TwipsPlace kShapeBox = {240, 480, 12495, 2520};      // Shape2: the rainfall shapes
constexpr TwipsPlace kDurationBox = {240, 3060, 12495, 2340};  // Shape37: the duration
constexpr TwipsPlace kFormulaBox = {240, 5880, 12495, 2580};   // Shape1: the formula
constexpr TwipsPlace In(const TwipsPlace& box, int left, int top, int width, int height)
{
    return {left - box.left, top - box.top, width, height};
}
constexpr TwipsPlace HLineIn(const TwipsPlace& box, int top) { return {0, top - box.top, box.width, 0}; }

// The picture of the sketches, and the shape options in one row, each under its sketch.
constexpr TwipsPlace kPicture = {2670, 1170, 7215, 835};
constexpr int kShapeOptionWidth = 1300;
constexpr int ShapeOptionLeft(int shape)
{
    return static_cast<int>((1500.0 * shape - 1300.0) * kPicture.width / 7800.0);
}

// The symbolic formulas: frames at the left of the formula row, "Ii=" before them.
constexpr int kSymbolLeft = kFormulaFrameLeft, kSymbolTop = kFormulaTop - 150, kSymbolWidth = 1200, kSymbolHeight = 660;
// Within a symbolic frame: a over the fraction line, the exponent just below the line, raised above
// the denominator.
constexpr int kSymNumTop = 0, kSymLineY = 270, kSymDenTop = 375, kSymExpTop = 300;
// The start of the denominator of the formula with values.
constexpr int kValueLeft = kValueFrameLeft, kValueTop = kFormulaTop + kDenominatorTop - 120;
constexpr int kValueTiTop = 120;                        // "ti" within its frame, level with b
constexpr int kFractionY = kFormulaTop + 140;           // Line3
constexpr int kFractionRight = 9300;

constexpr int kCoefStep = 420;
// The peak position of the Ishiguro shape, on the first row of section 3.

constexpr LayoutMask kNever = 0;  // a control of the old form whose text never shows

// The small font of the exponents, and the font of the sign and of "ti" in the formula with values.
constexpr double kExponentPoints = 7;
constexpr double kFormulaPoints = 9;
constexpr ControlStyle kExponent = {.face = Face::Gothic, .points = kExponentPoints};
constexpr ControlStyle kFormula = {.face = Face::Gothic, .points = kFormulaPoints};

constexpr ControlRow kControls[] = {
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
    {"Label9", ControlKind::Label, "範囲１～２４、４８、７２～９６、１２０の整数）", In(kDurationBox, 3900, 3510, 5400, kLabelHeight), "Shape37"},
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

    // the formula box: the unit and range of ti, the formula buttons, the formula, the coefficients
    {"Shape1", ControlKind::Shape, "", kFormulaBox},
    {"Label20", ControlKind::Label, "tiの単位", In(kFormulaBox, 360, 6060, 1000, kLabelHeight), "Shape1"},
    {"Frame5", ControlKind::Custom, "", In(kFormulaBox, 1440, 5970, 2040, kRowFrameHeight), "Shape1"},
    {"Option12", ControlKind::OptionButton, "分", {0, 60, 800, kOptionHeight}, "Frame5", kAllLayouts, 17},
    {"Option13", ControlKind::OptionButton, "時間", {900, 60, 1100, kOptionHeight}, "Frame5", kAllLayouts, 18},
    {"Label22", ControlKind::Label, "(", In(kFormulaBox, 360, 6600, 150, kLabelHeight), "Shape1"},
    {"Label36", ControlKind::Label, "", In(kFormulaBox, 510, 6600, 500, kLabelHeight), "Shape1"},
    {"Label21", ControlKind::Label, "≦ti分≦R", In(kFormulaBox, 1020, 6600, 1000, kLabelHeight), "Shape1"},
    {"Text8", ControlKind::NumericField, "", In(kFormulaBox, 2040, 6555, 720, kFieldHeight), "Shape1", kAllLayouts, 19},
    {"Label23", ControlKind::Label, ")", In(kFormulaBox, 2790, 6600, 180, kLabelHeight), "Shape1"},
    {"Command18", ControlKind::MouseUpButton, "1式目入力", In(kFormulaBox, 360, 7200, 1400, 450), "Shape1", kAllLayouts, 20},
    {"Command19", ControlKind::MouseUpButton, "2式目入力", In(kFormulaBox, 1860, 7200, 1400, 450), "Shape1", kAllLayouts, 21},
    {"Label37", ControlKind::Label, "合成降雨強度式", In(kFormulaBox, 360, 7200, 2900, kLabelHeight), "Shape1"},
    {"Label41", ControlKind::Label, "合成式の確認後､次画面", In(kFormulaBox, 360, 7500, 2900, kLabelHeight), "Shape1"},

    {"Label24", ControlKind::Label, "Ii=", In(kFormulaBox, 4560, kFormulaTop, 450, kLabelHeight), "Shape1"},
    // the symbolic formula of each standard
    {"Frame8", ControlKind::Custom, "", In(kFormulaBox, kSymbolLeft, kSymbolTop, kSymbolWidth, kSymbolHeight), "Shape1"},
    {"Sym8A", ControlKind::Label, "a", {480, kSymNumTop, 240, kLabelHeight}, "Frame8"},
    {"Sym8Line", ControlKind::Line, "", {60, kSymLineY, 1080, 0}, "Frame8"},
    {"Sym8Ti", ControlKind::Label, "ti", {100, kSymDenTop, 220, kLabelHeight}, "Frame8"},
    Styled({"Sym8Exp", ControlKind::Label, "n/m", {330, kSymExpTop, 330, kExponentLabelHeight}, "Frame8"}, kExponent),
    {"Sym8Plus", ControlKind::Label, " +", {660, kSymDenTop, 220, kLabelHeight}, "Frame8"},
    {"Sym8B", ControlKind::Label, " b", {880, kSymDenTop, 220, kLabelHeight}, "Frame8"},
    {"Frame7", ControlKind::Custom, "", In(kFormulaBox, kSymbolLeft, kSymbolTop, kSymbolWidth, kSymbolHeight), "Shape1"},
    {"Sym7A", ControlKind::Label, "a", {480, kSymNumTop, 240, kLabelHeight}, "Frame7"},
    {"Sym7Line", ControlKind::Line, "", {60, kSymLineY, 1080, 0}, "Frame7"},
    {"Sym7Open", ControlKind::Label, "(", {60, kSymDenTop, 110, kLabelHeight}, "Frame7"},
    {"Sym7Ti", ControlKind::Label, "ti", {170, kSymDenTop, 220, kLabelHeight}, "Frame7"},
    {"Sym7Plus", ControlKind::Label, "+", {400, kSymDenTop, 110, kLabelHeight}, "Frame7"},
    {"Sym7B", ControlKind::Label, "b)", {520, kSymDenTop, 220, kLabelHeight}, "Frame7"},
    Styled({"Sym7Exp", ControlKind::Label, "n/m", {750, kSymExpTop, 330, kExponentLabelHeight}, "Frame7"}, kExponent),
    {"Frame6", ControlKind::Custom, "", In(kFormulaBox, kSymbolLeft, kSymbolTop, kSymbolWidth, kSymbolHeight), "Shape1"},
    {"Sym6A", ControlKind::Label, "a", {480, kSymNumTop, 240, kLabelHeight}, "Frame6"},
    {"Sym6Line", ControlKind::Line, "", {30, kSymLineY, 1140, 0}, "Frame6"},
    {"Sym6Open", ControlKind::Label, "(", {30, kSymDenTop, 110, kLabelHeight}, "Frame6"},
    {"Sym6Root1", ControlKind::Line, "", {140, 525, 40, 80}, "Frame6"},    // the root sign: its short stroke down,
    {"Sym6Root2", ControlKind::Line, "", {180, 605, 50, -240}, "Frame6"},  // the long stroke up
    {"Sym6Root3", ControlKind::Line, "", {230, 365, 240, 0}, "Frame6"},    // and the bar over ti
    {"Sym6Ti", ControlKind::Label, "ti", {240, 385, 220, 220}, "Frame6"},
    {"Sym6Plus", ControlKind::Label, "+", {480, kSymDenTop, 110, kLabelHeight}, "Frame6"},
    {"Sym6B", ControlKind::Label, "b)", {600, kSymDenTop, 220, kLabelHeight}, "Frame6"},
    Styled({"Sym6Exp", ControlKind::Label, "n/m", {830, kSymExpTop, 330, kExponentLabelHeight}, "Frame6"}, kExponent),
    {"Label28", ControlKind::Label, " =", In(kFormulaBox, 6280, kFormulaTop, 300, kLabelHeight), "Shape1"},

    // the formula with the pond's values: a over the fraction line, the denominator placed by the
    // standard (the controller places the sign, b, n, m and the slash of n/m)
    {"Label39", ControlKind::Label, "", In(kFormulaBox, 6900, kFormulaTop - 150, 1800, kLabelHeight), "Shape1"},
    {"Line3", ControlKind::Line, "", In(kFormulaBox, kValueLeft, kFractionY, kFractionRight - kValueLeft, 0), "Shape1"},
    {"Frame11", ControlKind::Custom, "", In(kFormulaBox, kValueLeft, kValueTop, 190, 360), "Shape1"},
    Styled({"Val11Ti", ControlKind::Label, "ti", {0, kValueTiTop, 190, kLabelHeight}, "Frame11"}, kFormula),
    {"Frame10", ControlKind::Custom, "", In(kFormulaBox, kValueLeft, kValueTop, 330, 360), "Shape1"},
    {"Val10Open", ControlKind::Label, "(", {0, kValueTiTop, 110, kLabelHeight}, "Frame10"},
    Styled({"Val10Ti", ControlKind::Label, "ti", {110, kValueTiTop, 210, kLabelHeight}, "Frame10"}, kFormula),
    {"Frame9", ControlKind::Custom, "", In(kFormulaBox, kValueLeft, kValueTop, 450, 360), "Shape1"},
    {"Val9Open", ControlKind::Label, "(", {0, kValueTiTop, 110, kLabelHeight}, "Frame9"},
    {"Val9Root1", ControlKind::Line, "", {110, 260, 30, 70}, "Frame9"},
    {"Val9Root2", ControlKind::Line, "", {140, 330, 40, -240}, "Frame9"},
    {"Val9Root3", ControlKind::Line, "", {180, 90, 240, 0}, "Frame9"},
    Styled({"Val9Ti", ControlKind::Label, "ti", {200, kValueTiTop, 210, kLabelHeight}, "Frame9"}, kFormula),
    Styled({"Label30", ControlKind::Label, "＋",
            In(kFormulaBox, 7600, kFormulaTop + kDenominatorTop, kSignLabelWidth, kValueLabelHeight), "Shape1"},
           kFormula),
    {"Label43", ControlKind::Label, "", In(kFormulaBox, 8000, kFormulaTop + kDenominatorTop, kBLabelWidth3, kValueLabelHeight), "Shape1"},
    Styled({"Label40", ControlKind::Label, "",
            In(kFormulaBox, 6790, kFormulaTop + kExponentTop, kExponentLabelWidth, kExponentLabelHeight), "Shape1"},
           kExponent),
    Styled({"Label42", ControlKind::Label, "",
            In(kFormulaBox, 7490, kFormulaTop + kExponentTop, kExponentLabelWidth, kExponentLabelHeight), "Shape1"},
           kExponent),
    {"Line4", ControlKind::Line, "", In(kFormulaBox, 7400, kFormulaTop + kExponentTop, -120, 120), "Shape1"},

    // the coefficients of the formula being entered
    {"Label4", ControlKind::Label, "a=", In(kFormulaBox, 10740, 5985, 360, kLabelHeight), "Shape1"},
    {"Text10", ControlKind::NumericField, "", In(kFormulaBox, kBFieldLeft, kBFieldTop - kCoefStep, kBFieldWidth4, kFieldHeight), "Shape1", kAllLayouts, 22},
    {"Label5", ControlKind::Label, "b=", In(kFormulaBox, 10740, 6405, 360, kLabelHeight), "Shape1"},
    {"Text11", ControlKind::NumericField, "", In(kFormulaBox, kBFieldLeft, kBFieldTop, kBFieldWidth3, kFieldHeight), "Shape1", kAllLayouts, 23},
    {"Label6", ControlKind::Label, "n=", In(kFormulaBox, 10740, 6825, 360, kLabelHeight), "Shape1"},
    {"Text12", ControlKind::NumericField, "", In(kFormulaBox, kBFieldLeft, kBFieldTop + kCoefStep, 960, kFieldHeight), "Shape1", kAllLayouts, 24},
    {"Label7", ControlKind::Label, "m=", In(kFormulaBox, 10740, 7245, 360, kLabelHeight), "Shape1"},
    {"Text13", ControlKind::NumericField, "", In(kFormulaBox, kBFieldLeft, kBFieldTop + 2 * kCoefStep, 960, kFieldHeight), "Shape1", kAllLayouts, 25},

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

// The window's back colour: light green.
const QColor kBackColour(192, 255, 192);

// The picture of the sketches, and the borderless frames that only group their controls.
QWidget* MakeCustom(const ControlRow& row, QWidget& parent)
{
    if (std::string_view(row.name) == "Picture3") {
        auto* picture = new SketchPicture(&parent);
        picture->setSketch([](report::DrawSurface& s) { DrawRainShapeSketches(s, kPicture.width, kPicture.height); });
        return picture;
    }
    return new QWidget(&parent);
}

// The numeric fields of the screen; the controller tests, stores and shows them.
constexpr std::array<const char*, 11> kFields = {"Text2", "Text3", "Text9", "Text8", "Text10", "Text11",
                                                 "Text12", "Text13", "Text14", "Text15", "Text17"};

// The option buttons by number (Option1..Option13) and the choices they stand for.
std::string OptionName(int option) { return "Option" + std::to_string(option); }

}  // namespace

RainfallConditionsForm::RainfallConditionsForm(RainfallConditions& rain, Prompt& prompt, const ScreenExit& exit,
                                               QWidget* parent)
    : Form(prompt, parent), rain_(rain)
{
    setExit(exit);
    setObjectName(QString::fromStdString(kRainfallScreen));
    setFont(UiFont(kGothicFace, kScreenFontPoints));
    QPalette back = palette();
    back.setColor(QPalette::Window, kBackColour);
    setPalette(back);
    setAutoFillBackground(true);
    build(kControls, MakeCustom);
    setClientSize(kClientWidth, kClientHeight);
    auto& grid = control<FlexGrid>("fb");
    grid.setCols(2);
    grid.setColWidth(0, kListingColumnWidth0);
    grid.setColWidth(1, kListingColumnWidth1);

    setShown("Label37", false);  // until a synthesized formula is shown
    wireFields();
    wireChoices();
    wireButtons();

    rain_.load();
    refreshForm();
    centre();
}

// The fields as the controller declares them.
void RainfallConditionsForm::wireFields() { bindFields(rain_.fields()); }

// The option groups: a click that changes the choice runs it (a click on the chosen option does
// nothing, as the old options did); the mouse released over an option moves the focus on.
void RainfallConditionsForm::wireChoices()
{
    const ScreenState& state = rain_.state();
    auto& shape = optionGroup({{"Option1", 1}, {"Option2", 2}, {"Option3", 3}, {"Option4", 4}, {"Option5", 5}});
    chooseOnChange(shape, state, [this](int v) { rain_.chooseShape(v); });
    auto& span = optionGroup({{"Option6", 6}, {"Option7", 7}});
    chooseOnChange(span, state, [this](int v) { rain_.chooseDurationMode(v - 5); });
    auto& count = optionGroup({{"Option8", 8}, {"Option9", 9}});
    chooseOnChange(count, state, [this](int v) { rain_.chooseFormulaCount(v - 7); });
    auto& merge = optionGroup({{"Option10", 10}, {"Option11", 11}});
    chooseOnChange(merge, state, [this](int v) { rain_.chooseMerge(v - 9); });
    auto& unit = optionGroup({{"Option12", 12}, {"Option13", 13}});
    chooseOnChange(unit, state, [this](int v) { rain_.chooseTiUnit(v - 11); });
    for (int option = 1; option <= 13; ++option)
        onMouseUp(OptionName(option), [this, option] { rain_.optionMouseUp(option); });
    onLeave("Option8", [this] { rain_.formulaCountLeft(); });
    onClick("Check1", [this] { rain_.nextPeakLeftTicked(control<QCheckBox>("Check1").isChecked()); });
}

void RainfallConditionsForm::wireButtons()
{
    onRoute("Command21", [this] { return rain_.nextTarget(); }, [this] { return rain_.next(); });
    onRoute("Command20", [this] { return rain_.back(); }, [this] { return rain_.back(); });
    onRoute("Command1", [this] { return rain_.first(); }, [this] { return rain_.first(); });
    onRoute("Command4", [this] { return rain_.menu(); }, [this] { return rain_.menu(); });
    onRoute("Command2", RouteTarget(), [this] { return rain_.done(); });
    onClick("Command18", [this] { rain_.editFormula(1); });
    onClick("Command19", [this] { rain_.editFormula(2); });
    onMouseUp("Command18", [this] { rain_.formulaButtonReleased(); });
    onMouseUp("Command19", [this] { rain_.formulaButtonReleased(); });
    onRoute("Command3", kSynthMethodScreen, [this] { return rain_.synthTool(); });
    onRoute("Command5", kConvScreen, [this] { return rain_.convTool(); });
    onMouseUp("Command3", [this] { rain_.toolButtonReleased(); });
    onMouseUp("Command5", [this] { rain_.toolButtonReleased(); });
    onClick("Command6", [this] { rain_.reenter(); });
}

void RainfallConditionsForm::refresh()
{
    setWindowTitle(QString::fromStdString(rain_.caption()));
    // The controller places controls in the window's twips; a control inside a section box is
    // placed from the box's corner.
    ScreenState state = rain_.state();
    for (const auto& [name, shown] : rain_.state().controls()) {
        if (!shown.place) continue;
        const QWidget* parent = control<QWidget>(name).parentWidget();
        if (parent == this || !parent) continue;
        const QPoint corner = parent->mapTo(this, QPoint(0, 0));
        TwipsPlace place = *shown.place;
        place.left -= Twips::FromPixels(corner.x());
        place.top -= Twips::FromPixels(corner.y());
        state.setPlace(name, place);
    }
    apply(state);
    // The listing takes the place of section 2 while it is shown.
    const bool listing = state.said("fb") && state.shown("fb");
    setShown("Shape37", !listing);
    showListing();
    // The form's refresh then shows each field's stored value; a field left alone shows what the
    // controller says it shows (R in place of the formula's span, an unset coefficient blank).
    QTimer::singleShot(0, this, [this] { showFieldTexts(); });
    const std::string focus = rain_.takeFocus();
    if (!focus.empty()) moveFocusLater(focus);
}

void RainfallConditionsForm::showFieldTexts()
{
    const auto& said = rain_.state().controls();
    for (const char* name : kFields) {
        auto& field = control<NumericField>(name);
        const auto it = said.find(name);
        if (field.hasFocus() || it == said.end() || !it->second.text) continue;
        field.setText(QString::fromStdString(*it->second.text));
    }
}

void RainfallConditionsForm::showListing()
{
    if (listedOnce_ && listed_ == rain_.listingRows()) return;
    listedOnce_ = true;
    listed_ = rain_.listingRows();
    auto& grid = control<FlexGrid>("fb");
    grid.setRedraw(false);
    grid.setRows(static_cast<int>(listed_.size()) + 1);
    grid.setFixedRows(1);
    const ListingRow heading = rain_.listingHeading();
    grid.setTextMatrix(0, 0, QString::fromStdString(heading.first));
    grid.setTextMatrix(0, 1, QString::fromStdString(heading.second));
    for (std::size_t r = 0; r < listed_.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        grid.setTextMatrix(row, 0, QString::fromStdString(listed_[r].first));
        grid.setTextMatrix(row, 1, QString::fromStdString(listed_[r].second));
    }
    grid.setRedraw(true);
}

// The focus moves once the event that asked for it has ended (a field left on the way runs its
// own leaving then, outside the handler).
void RainfallConditionsForm::moveFocusLater(const std::string& name)
{
    QTimer::singleShot(0, this, [this, name] {
        auto& target = control<QWidget>(name);
        if (target.isVisible() && target.isEnabled()) target.setFocus(Qt::OtherFocusReason);
    });
}

void RainfallConditionsForm::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    if (activated_) return;
    activated_ = true;
    run(kRefreshDoing, [this] { rain_.activate(); });
}

}  // namespace kelvo::gui
