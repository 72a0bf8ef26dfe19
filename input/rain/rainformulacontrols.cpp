// The rows of the rainfall screens' formula box (see rainformulacontrols.h).
#include "input/rain/rainformulacontrols.h"

#include "input/rain/kouujoken.h"

namespace kelvo::gui {

namespace {

// Sizes here are twips, 1440 to the inch. The label and option heights are shared by both tables
// below, so a change moves the lower edge of labels in the box and inside the frames alike.
constexpr int kLabelHeight = 240;
constexpr int kOptionHeight = 300;
// An option sits 60 twips down in its frame and is 300 high, so it ends at 360 and fits in 420. A
// taller option or a lower start needs a taller frame.
constexpr int kRowFrameHeight = 420;  // a frame holding one row of options

// The box is the origin for every place passed through In(), so moving kRainFormulaBox alone would
// leave the controls where they are on the form and change their distance from the box's edge.
constexpr TwipsPlace kFormulaBox = kRainFormulaBox;
// A control's place is given in form twips and counted from its box by In().
constexpr TwipsPlace In(const TwipsPlace& box, int left, int top, int width, int height)
{
    // Width and height pass through unchanged. Label20, for instance, is given as 360, 6060 on the
    // form; with the box at 240, 5880 it lands at 120, 180 within Shape1. Use this for rows whose
    // parent is Shape1. Rows inside a frame already count from that frame and must not go through
    // it.
    return {left - box.left, top - box.top, width, height};
}

// The symbolic formulas: frames at the left of the formula row, "Ii=" before them.
constexpr int kSymbolLeft = kFormulaFrameLeft, kSymbolTop = kFormulaTop - 150, kSymbolWidth = 1200,
              kSymbolHeight = 660;
// Within a symbolic frame: a over the fraction line, the exponent just below the line, raised
// above the denominator.
constexpr int kSymNumTop = 0, kSymLineY = 270, kSymDenTop = 375, kSymExpTop = 300;
// The start of the denominator of the formula with values.
constexpr int kValueLeft = kValueFrameLeft, kValueTop = kFormulaTop + kDenominatorTop - 120;
// This matches the 120 subtracted in kValueTop. The two cancel out, which puts "ti" at kFormulaTop
// + kDenominatorTop, the top of Label30 and Label43. Change one without the other and "ti" leaves
// the line of the sign and b.
constexpr int kValueTiTop = 120;               // "ti" within its frame, level with b
// Line rows give a start point and a signed extent. A flat line has height 0, and a negative value
// runs left or up: Sym6Root2 starts at 180, 605 with 50, -240 and so ends at 230, 365, exactly
// where the bar Sym6Root3 begins.
constexpr int kFractionY = kFormulaTop + 140;  // Line3
// The right end of the fraction line in form twips. Line3 gets its width as this minus kValueLeft,
// so the end stays put when the left start moves.
constexpr int kFractionRight = 9300;

// The distance between coefficient fields: Text10 stands one step above kBFieldTop, Text11 on it,
// Text12 and Text13 one and two steps below. The labels beside them carry their own tops (5985,
// 6405, 6825, 7245), also 420 apart, so a new step must be carried over to those four numbers.
constexpr int kCoefStep = 420;
// Given in form twips, so within the box the labels start at 10740 - 240 = 10500.
constexpr int kCoefLabelLeft = 10740;

// The small font of the exponents, and the font of the sign and of "ti" in the formula with values.
constexpr ControlStyle kExponent = {.face = Face::Gothic, .points = 7};
// Two points larger than kExponent. Rows not wrapped in Styled() keep the default style of
// ControlRow.
constexpr ControlStyle kFormula = {.face = Face::Gothic, .points = 9};

// Shape1 comes first because the rows after it name it as their parent, and Frame5 likewise
// precedes its two options. The range of ti reads across one line from Label22 to Label23; Label36
// starts empty, and each piece ends before the next begins (510 + 500 = 1010, then 1020), so a
// wider label needs the later ones shifted.
constexpr ControlRow kBoxRows[] = {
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
    {"Command19", ControlKind::MouseUpButton, "2式目入力", In(kFormulaBox, 1860, 7200, 1400, 450), "Shape1", kAllLayouts,
     21},
};

// Frame8 spells a/(ti^(n/m) + b), Frame7 a/(ti + b)^(n/m) and Frame6 a/(√ti + b)^(n/m). All three
// share one place, so they overlap unless just one is shown. Frame11, Frame10 and Frame9 are their
// counterparts in the formula with values ("ti", "(ti", "(√ti") and share a place in the same way.
// Their widths grow from 190 to 330 to 450, which is why what follows "ti" has to be placed per
// standard.
constexpr ControlRow kFormulaRows[] = {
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

    // the formula with the values: a over the fraction line, the denominator placed by the
    // standard (the screen's state places the sign, b, n, m and the slash of n/m)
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
    {"Label43", ControlKind::Label, "",
     In(kFormulaBox, 8000, kFormulaTop + kDenominatorTop, kBLabelWidth3, kValueLabelHeight), "Shape1"},
    Styled({"Label40", ControlKind::Label, "",
            In(kFormulaBox, 6790, kFormulaTop + kExponentTop, kExponentLabelWidth, kExponentLabelHeight), "Shape1"},
           kExponent),
    Styled({"Label42", ControlKind::Label, "",
            In(kFormulaBox, 7490, kFormulaTop + kExponentTop, kExponentLabelWidth, kExponentLabelHeight), "Shape1"},
           kExponent),
    {"Line4", ControlKind::Line, "", In(kFormulaBox, 7400, kFormulaTop + kExponentTop, -120, 120), "Shape1"},

    // the coefficients of the formula being entered
    {"Label4", ControlKind::Label, "a=", In(kFormulaBox, kCoefLabelLeft, 5985, 360, kLabelHeight), "Shape1"},
    {"Text10", ControlKind::NumericField, "",
     In(kFormulaBox, kBFieldLeft, kBFieldTop - kCoefStep, kBFieldWidth4, kFieldHeight), "Shape1", kAllLayouts, 22},
    {"Label5", ControlKind::Label, "b=", In(kFormulaBox, kCoefLabelLeft, 6405, 360, kLabelHeight), "Shape1"},
    {"Text11", ControlKind::NumericField, "", In(kFormulaBox, kBFieldLeft, kBFieldTop, kBFieldWidth3, kFieldHeight),
     "Shape1", kAllLayouts, 23},
    {"Label6", ControlKind::Label, "n=", In(kFormulaBox, kCoefLabelLeft, 6825, 360, kLabelHeight), "Shape1"},
    {"Text12", ControlKind::NumericField, "",
     In(kFormulaBox, kBFieldLeft, kBFieldTop + kCoefStep, 960, kFieldHeight), "Shape1", kAllLayouts, 24},
    {"Label7", ControlKind::Label, "m=", In(kFormulaBox, kCoefLabelLeft, 7245, 360, kLabelHeight), "Shape1"},
    {"Text13", ControlKind::NumericField, "",
     In(kFormulaBox, kBFieldLeft, kBFieldTop + 2 * kCoefStep, 960, kFieldHeight), "Shape1", kAllLayouts, 25},

};

}  // namespace

// The span views a constexpr array of static storage, so it stays valid for the whole run and
// callers need not copy it.
std::span<const ControlRow> RainFormulaBoxRows() { return kBoxRows; }
// These rows name Shape1 as parent but do not define it; that row is in RainFormulaBoxRows(), so a
// table using this part needs the other as well.
std::span<const ControlRow> RainFormulaRows() { return kFormulaRows; }

// Makes one table out of several parts. The result owns its rows, so the spans need to be valid
// during the call and no longer.
std::vector<ControlRow> JoinControlRows(std::initializer_list<std::span<const ControlRow>> parts)
{
    std::vector<ControlRow> rows;
    // Rows are appended in the order of the parts and, within a part, in their own order, so
    // parents stay ahead of their children if the parts are passed that way. An empty part adds
    // nothing, and a row named twice is kept twice.
    for (const auto part : parts) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

}  // namespace kelvo::gui
