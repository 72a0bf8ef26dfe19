// The rainfall-intensity formulas of the probability-rainfall tool drawn as a fraction "r=" a over
// its denominator, in symbols or with the values of one fitted formula, for the four formula types
// (1 Kimijima r = a/(t^n + b), 2 Kuno-Ishiguro r = a/(√t + b), 3 Sherman r = a/t^n, 4 Talbot
// r = a/(t + b)). Standard library only.
//
// Two surfaces: a report page, in millimetres, through the page printer's fraction (prnFormula,
// exponents as "^^" runs, the square root as the exponent 1/2); and a picture box, in twips, where
// texts are placed around an anchor, exponents are half-size MarkupText and the square root is a
// drawn root sign. Each family is one function that picks the type's row of its placement table:
//   FormulaText        symbols, page (the formula-constants page)
//   FormulaValues      values, page, after the page's own label
//   WriteFormula       return period and values, one legend entry of the intensity-duration graph
//                      (page or picture box)
//   ShowFormula        symbols, picture box (captions of the input and results screens)
//   ShowFormulaValues  return period and values, picture box (the adopted formula)
//
// Number texts: the period "(" + years padded with "##0" + ")"; a formatted with "#####0.000"
// (padded to 10 characters on a picture box); the sign "-" for a negative b, "+" otherwise (also
// for 0), followed by |b| formatted with the b mask (padded on the legend of a picture box). The
// exponent n is the fitting's text, written unchanged.
//
// Nothing undefined is ever written: a formula flagged not computed, or whose a, b or years is not
// finite, or whose n text is no number form ("nan", "inf"), gets "計算不能" where its fraction
// would stand (the period text is still written where the family writes one).
#pragma once

#include <string>
#include <string_view>

#include "report/canvas/drawsurface.h"

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

// The b masks of the general settings (FormulaBFormat): three or four decimals.
inline constexpr std::string_view kRitBMask3 = "####0.000";
inline constexpr std::string_view kRitBMask4 = "####0.0000";

// One formula with its values.
struct RitFormula {
    int type = 1;          // IntensityFormulaType 1..4; any other type draws nothing
    float years = 0;       // return period (years)
    double a = 0;          // constant a
    double b = 0;          // constant b (not used by Sherman)
    std::string n;         // exponent n as the fitting wrote it (used by Kimijima and Sherman)
    std::string bMask{kRitBMask3};  // mask of b (FormulaBFormat)
    bool computed = true;  // false: the fit gave no formula; "計算不能" is written instead
};

// A formula of the model's settings: `bMask` from FormulaBFormat (three decimals when unset).
RitFormula RitFormulaOf(const Model& m, int type, float years, double a, double b, std::string n,
                        bool computed = true);

// Whether `f` can be written: computed, a type 1..4, and every value it shows finite.
bool RitFormulaWritable(const RitFormula& f);

// The three parts handed to the page's fraction.
struct RitFormulaParts {
    std::string name, numerator, denominator;
};

// The parts of the symbols of `type` ("r=", "a", "t^^n + b" ...); all empty for another type.
RitFormulaParts FormulaTextParts(int type);
// The parts of the page values: no name, the a text over the denominator with " " around the sign
// ("t - 12.500").
RitFormulaParts FormulaValuesParts(const RitFormula& f);
// The parts of the page legend: the period text, the a text, the sign joined to b ("t -12.500").
RitFormulaParts WriteFormulaParts(const RitFormula& f);

// --- report page: (x, y) in mm as prnFormula takes them; each leaves PrintPosX after the fraction
// (1 mm right of its bar, or of "計算不能").
// The symbols of `type` in a 4 mm font.
void FormulaText(PagePrinter& pp, int type, float x, float y);
// The values of `f` in a 4 mm font.
void FormulaValues(PagePrinter& pp, const RitFormula& f, float x, float y);
// The legend entry of `f` in the model's TableFontSize.
void WriteFormula(PagePrinter& pp, const RitFormula& f, float x, float y);

// --- picture box: the anchor (x, y) in twips; texts in the box's current font and colour, lines
// black unless said otherwise. The box's current position is left after the last text or stroke.
// The legend entry of `f`; its bar is drawn with the pen the graph has set.
void WriteFormula(DrawSurface& box, const RitFormula& f, double x, double y);
// The symbols of `type`.
void ShowFormula(DrawSurface& box, int type, double x, double y);
// The adopted formula `f` with its return period; `printing` (PrinterOutputFlag = 1) moves the
// Sherman denominator left as the printed picture needs.
void ShowFormulaValues(DrawSurface& box, const RitFormula& f, double x, double y, bool printing = false);

// --- root signs over the text just printed on the box, from the box's current position (the end
// of that text, on its line). `barWidth16` is the top bar in sixteenths of 125 twips, `backCount`
// the 125-twip character cells back to the sign's start.
// The full sign: a point in the box's text colour, the strokes there and back, a black point.
void DrawRootSign(DrawSurface& box, int barWidth16, int backCount);
// The small sign: a point in the box's text colour and the four strokes, not retraced.
void DrawRootSignSmall(DrawSurface& box, int barWidth16, int backCount);

// The offsets of a root sign (twips): h = 60 - 125 × backCount back from the current position and
// the bar w = 125 × barWidth16 / 16 rounded half to even.
struct RootSignOffsets {
    double h = 0, w = 0;
};
RootSignOffsets RootSignOffsetsFor(int barWidth16, int backCount);

}  // namespace kelvo::report
