// The rainfall-intensity formulas on report pages and picture boxes (see ritformula.h).
#include "report/figures/ritformula.h"

#include <array>
#include <cctype>
#include <initializer_list>
#include <cmath>

#include "core/calc/ritfit.h"
#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/figures/markuptext.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr std::string_view kPeriodMask = "##0";
constexpr std::string_view kAMask = "#####0.000";
constexpr float kPageFormulaMm = 4.0f;      // character height of the formula-constants page
constexpr double kBoxPenTwips = 15;         // pen width 1: one pixel
constexpr double kPointTwips = 15;          // a set point: one pixel
constexpr double kCellTwips = 125;          // one character cell of the root signs
constexpr double kRootBackBase = 60;        // h = 60 - 125 × back count
constexpr int kSixteenths = 16;
constexpr double kPageGapMm = 1;            // PrintPosX: 1 mm after what was printed

// ---- number texts

bool HasB(int type) { return type != kRitFormulaSherman; }
bool HasN(int type) { return type == kRitFormulaKimijima || type == kRitFormulaSherman; }
bool KnownType(int type) { return type >= kRitFormulaKimijima && type <= kRitFormulaTalbot; }

std::string PeriodText(const RitFormula& f) { return "(" + FormatR(f.years, kPeriodMask) + ")"; }
std::string AText(const RitFormula& f) { return VbFormat(f.a, kAMask); }
std::string PaddedAText(const RitFormula& f) { return FormatR(f.a, kAMask); }
std::string Sign(const RitFormula& f) { return f.b < 0 ? "-" : "+"; }
std::string BText(const RitFormula& f) { return VbFormat(std::abs(f.b), f.bMask); }
std::string PaddedBText(const RitFormula& f) { return FormatR(std::abs(f.b), f.bMask); }

// Whether the fitting's n text names something undefined ("nan", "-inf", "Infinity").
bool UndefinedText(std::string_view t)
{
    std::string lower;
    for (char c : t) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

// ---- picture-box placements (twips from the anchor)

struct Offset {
    double dx = 0, dy = 0;
};

// A legend entry (WriteFormula on a box).
struct LegendPlace {
    Offset period, a;
    double barStart;
    Offset denominator;
};
constexpr double kLegendBarEnd = 1100;
constexpr double kLegendBarDy = 95;
constexpr std::array<LegendPlace, 4> kLegend{{
    {{-320, 40}, {200, -50}, 70, {100, 100}},   // Kimijima
    {{-400, 40}, {200, -50}, -50, {150, 100}},  // Kuno-Ishiguro
    {{-320, 40}, {200, -50}, 150, {600, 100}},  // Sherman
    {{-320, 40}, {200, -50}, 70, {150, 100}},   // Talbot
}};

// A caption in symbols (ShowFormula): the denominator's text, and for a power its exponent and
// what follows it.
struct CaptionPlace {
    Offset a;
    double barEnd;
    Offset denominator;
    const char* text;
    const char* exponent = nullptr;
    const char* after = "";
};
constexpr double kCaptionBarStart = 250;
constexpr double kCaptionBarDy = 100;
constexpr std::array<CaptionPlace, 4> kCaption{{
    {{520, -150}, 900, {250, 160}, "t", "n", " + b"},
    {{650, -150}, 1100, {450, 150}, "t + b"},
    {{350, -150}, 600, {300, 160}, "t", "n"},
    {{450, -150}, 900, {250, 100}, "t + b"},
}};
// A caption's exponent: four fifths of the box's size, so that it reads as well as its base, with
// its top this far (twips) over the base's, just under the bar.
constexpr double kCaptionExponentScale = 0.8;
constexpr double kCaptionExponentRise = 60;

// An adopted formula (ShowFormulaValues).
struct AdoptedPlace {
    Offset a;
    double barStart, barEnd;
    Offset denominator;
};
constexpr Offset kAdoptedPeriod{-320, 40};
constexpr double kAdoptedBarDy = 95;
constexpr Offset kAdoptedShermanPrinted{450, 100};
constexpr std::array<AdoptedPlace, 4> kAdopted{{
    {{400, -50}, 200, 1680, {250, 100}},
    {{400, -50}, 200, 1680, {400, 100}},
    {{300, -50}, 300, 1300, {600, 100}},
    {{450, -50}, 200, 1500, {300, 100}},
}};

// Root signs of the Kuno-Ishiguro formula: (bar width in sixteenths, back count).
constexpr int kCaptionRootBar = 20, kCaptionRootBack = 7;
constexpr int kLegendRootBar = 20, kLegendRootBack = 8;
constexpr int kAdoptedRootBar = 35, kAdoptedRootBack = 11;

template <class Table>
const auto& Row(const Table& t, int type)
{
    return t[static_cast<std::size_t>(type - 1)];
}

// ---- picture-box printing

// `text` with its top left at (x, y); afterwards the current position is at the start of the next
// line, or after the text on its line when `stayOnLine`.
void Print(DrawSurface& s, double x, double y, std::string_view text, bool stayOnLine = false)
{
    s.text(x, y, text);
    if (stayOnLine)
        s.setCurrentPos(x + s.textWidth(text), y);
    else
        s.setCurrentPos(0, y + s.textHeight());
}

void Markup(DrawSurface& s, double x, double y, std::string_view text)
{
    s.setCurrentPos(x, y);
    MarkupText(s, text);
}

// A bar in the pen as it is.
void Bar(DrawSurface& s, double x1, double x2, double y) { s.line(x1, y, x2, y); }

// A black line; the pen's colour stays as it was.
void BlackLine(DrawSurface& s, double x1, double y1, double x2, double y2)
{
    const Rgb pen = s.penColor();
    s.setPenColor(PaletteColor(0));
    s.line(x1, y1, x2, y2);
    s.setPenColor(pen);
}

// Pen width 1, solid: left so after the call.
void ThinPen(DrawSurface& s)
{
    s.setPenWidth(kBoxPenTwips);
    s.setPenStyle(PenStyle::Solid);
}

// One pixel at (x, y) in `colour`; the pen and brush stay as they were.
void SetPoint(DrawSurface& s, double x, double y, Rgb colour)
{
    const Rgb pen = s.penColor(), brush = s.brushColor();
    const BrushStyle style = s.brushStyle();
    s.setPenColor(colour);
    s.setBrushColor(colour);
    s.setBrushStyle(BrushStyle::Solid);
    s.rectangle(x, y, x + kPointTwips, y + kPointTwips);
    s.setPenColor(pen);
    s.setBrushColor(brush);
    s.setBrushStyle(style);
}

// Black strokes from the current position, each from the end of the last; the position follows.
void Strokes(DrawSurface& s, std::initializer_list<Offset> moves)
{
    for (const Offset& d : moves) {
        const double x = s.currentX(), y = s.currentY();
        BlackLine(s, x, y, x + d.dx, y + d.dy);
        s.setCurrentPos(x + d.dx, y + d.dy);
    }
}

void Move(DrawSurface& s, double dx, double dy) { s.setCurrentPos(s.currentX() + dx, s.currentY() + dy); }

// ---- page

// prnFormula at (x, y), or "計算不能" after the name part when the formula cannot be written.
void PageFraction(PagePrinter& pp, const RitFormulaParts& parts, float x, float y, float height, bool writable)
{
    if (writable) {
        pp.prnFormula({.x = x, .y = y, .lead = parts.name, .numerator = parts.numerator,
                       .denominator = parts.denominator, .height = height});
        return;
    }
    Model& m = pp.model();
    const std::string text = parts.name + kRitNotComputed;
    pp.prnText({.x = x, .y = y, .text = text, .height = height});
    m.PrintPosX = x + static_cast<float>(pp.canvas().textWidth(text)) * m.MmPerTwip + kPageGapMm;
}

}  // namespace

RitFormula RitFormulaOf(const Model& m, int type, float years, double a, double b, std::string n, bool computed)
{
    RitFormula f{type, years, a, b, std::move(n), std::string(kRitBMask3), computed};
    if (!m.FormulaBFormat.empty()) f.bMask = m.FormulaBFormat;
    return f;
}

bool RitFormulaWritable(const RitFormula& f)
{
    if (!f.computed || !KnownType(f.type)) return false;
    if (!std::isfinite(f.years) || !std::isfinite(f.a)) return false;
    if (HasB(f.type) && !std::isfinite(f.b)) return false;
    return !(HasN(f.type) && UndefinedText(f.n));
}

RitFormulaParts FormulaTextParts(int type)
{
    switch (type) {
    case kRitFormulaKimijima: return {"r=", "a", "t^^n + b"};
    case kRitFormulaKunoIshiguro: return {"r=", "a", "t^^1/2 + b"};
    case kRitFormulaSherman: return {"r=", "a", " t^^n "};
    case kRitFormulaTalbot: return {"r=", "a", "t + b"};
    default: return {};
    }
}

RitFormulaParts FormulaValuesParts(const RitFormula& f)
{
    RitFormulaParts p{"", AText(f), ""};
    switch (f.type) {
    case kRitFormulaKimijima: p.denominator = "t^^" + f.n + " " + Sign(f) + " " + BText(f); break;
    case kRitFormulaKunoIshiguro: p.denominator = " t^^1/2 " + Sign(f) + " " + BText(f); break;
    case kRitFormulaSherman: p.denominator = " t^^" + f.n + " "; break;
    case kRitFormulaTalbot: p.denominator = "t " + Sign(f) + " " + BText(f); break;
    default: return {};
    }
    return p;
}

RitFormulaParts WriteFormulaParts(const RitFormula& f)
{
    RitFormulaParts p{PeriodText(f), AText(f), ""};
    switch (f.type) {
    case kRitFormulaKimijima: p.denominator = "t^^" + f.n + " " + Sign(f) + BText(f); break;
    case kRitFormulaKunoIshiguro: p.denominator = "t^^1/2 " + Sign(f) + BText(f); break;
    case kRitFormulaSherman: p.denominator = " t^^" + f.n + " "; break;
    case kRitFormulaTalbot: p.denominator = "t " + Sign(f) + BText(f); break;
    default: return {};
    }
    return p;
}

// ---- report page

void FormulaText(PagePrinter& pp, int type, float x, float y)
{
    if (!KnownType(type)) return;
    PageFraction(pp, FormulaTextParts(type), x, y, kPageFormulaMm, true);
}

void FormulaValues(PagePrinter& pp, const RitFormula& f, float x, float y)
{
    if (!KnownType(f.type)) return;
    const bool writable = RitFormulaWritable(f);
    PageFraction(pp, writable ? FormulaValuesParts(f) : RitFormulaParts{}, x, y, kPageFormulaMm, writable);
}

void WriteFormula(PagePrinter& pp, const RitFormula& f, float x, float y)
{
    if (!KnownType(f.type)) return;
    const bool writable = RitFormulaWritable(f);
    const float height = pp.model().TableFontSize;
    RitFormulaParts parts = writable ? WriteFormulaParts(f) : RitFormulaParts{};
    if (!writable && std::isfinite(f.years)) parts.name = PeriodText(f);
    PageFraction(pp, parts, x, y, height, writable);
}

// ---- picture box

void WriteFormula(DrawSurface& box, const RitFormula& f, double x, double y)
{
    if (!KnownType(f.type)) return;
    const LegendPlace& at = Row(kLegend, f.type);
    if (std::isfinite(f.years)) Print(box, x + at.period.dx, y + at.period.dy, PeriodText(f));
    if (!RitFormulaWritable(f)) {
        Print(box, x + at.a.dx, y + at.a.dy, kRitNotComputed);
        return;
    }
    Print(box, x + at.a.dx, y + at.a.dy, PaddedAText(f));
    Bar(box, x + at.barStart, x + kLegendBarEnd, y + kLegendBarDy);
    const double dx = x + at.denominator.dx, dy = y + at.denominator.dy;
    switch (f.type) {
    case kRitFormulaKimijima: Markup(box, dx, dy, "t%S" + f.n + "%N " + Sign(f) + PaddedBText(f)); break;
    case kRitFormulaKunoIshiguro:
        Print(box, dx, dy, "t " + Sign(f) + PaddedBText(f), true);
        DrawRootSignSmall(box, kLegendRootBar, kLegendRootBack);
        break;
    case kRitFormulaSherman: Markup(box, dx, dy, "t%S" + f.n + "%N"); break;
    case kRitFormulaTalbot: Print(box, dx, dy, "t " + Sign(f) + PaddedBText(f)); break;
    default: break;
    }
}

namespace {

// The denominator of a power caption with its top left at (x, y): the base, the exponent raised
// after it and the rest on the base's line; the current position is left at the start of the next
// line.
void CaptionPower(DrawSurface& s, double x, double y, const CaptionPlace& at)
{
    const double size = s.fontSize();
    s.text(x, y, at.text);
    x += s.textWidth(at.text);
    s.setFontSize(size * kCaptionExponentScale);
    s.text(x, y - kCaptionExponentRise, at.exponent);
    x += s.textWidth(at.exponent);
    s.setFontSize(size);
    if (*at.after != '\0') s.text(x, y, at.after);
    s.setCurrentPos(0, y + s.textHeight());
}

}  // namespace

void ShowFormula(DrawSurface& box, int type, double x, double y)
{
    if (!KnownType(type)) return;
    const CaptionPlace& at = Row(kCaption, type);
    Print(box, x + at.a.dx, y + at.a.dy, "a");
    Print(box, x, y, "r=");
    ThinPen(box);
    BlackLine(box, x + kCaptionBarStart, y + kCaptionBarDy, x + at.barEnd, y + kCaptionBarDy);
    const double dx = x + at.denominator.dx, dy = y + at.denominator.dy;
    switch (type) {
    case kRitFormulaKimijima:
    case kRitFormulaSherman: CaptionPower(box, dx, dy, at); break;
    case kRitFormulaKunoIshiguro:
        Print(box, dx, dy, at.text, true);
        DrawRootSign(box, kCaptionRootBar, kCaptionRootBack);
        break;
    default: Print(box, dx, dy, at.text); break;
    }
}

void ShowFormulaValues(DrawSurface& box, const RitFormula& f, double x, double y, bool printing)
{
    if (!KnownType(f.type)) return;
    const AdoptedPlace& at = Row(kAdopted, f.type);
    if (std::isfinite(f.years)) Print(box, x + kAdoptedPeriod.dx, y + kAdoptedPeriod.dy, PeriodText(f));
    if (!RitFormulaWritable(f)) {
        Print(box, x + at.a.dx, y + at.a.dy, kRitNotComputed);
        return;
    }
    Print(box, x + at.a.dx, y + at.a.dy, PaddedAText(f));
    ThinPen(box);
    BlackLine(box, x + at.barStart, y + kAdoptedBarDy, x + at.barEnd, y + kAdoptedBarDy);
    Offset d = at.denominator;
    if (f.type == kRitFormulaSherman && printing) d = kAdoptedShermanPrinted;
    const double dx = x + d.dx, dy = y + d.dy;
    switch (f.type) {
    case kRitFormulaKimijima: Markup(box, dx, dy, "t%S" + f.n + "%N " + Sign(f) + BText(f)); break;
    case kRitFormulaKunoIshiguro:
        Print(box, dx, dy, "t " + Sign(f) + BText(f), true);
        DrawRootSignSmall(box, kAdoptedRootBar, kAdoptedRootBack);
        break;
    case kRitFormulaSherman: Markup(box, dx, dy, "t%S" + f.n + "%N"); break;
    case kRitFormulaTalbot: Print(box, dx, dy, "t " + Sign(f) + BText(f)); break;
    default: break;
    }
}

// ---- root signs

RootSignOffsets RootSignOffsetsFor(int barWidth16, int backCount)
{
    return {kRootBackBase - kCellTwips * backCount, RoundHalfEven(kCellTwips * barWidth16 / kSixteenths)};
}

void DrawRootSign(DrawSurface& box, int barWidth16, int backCount)
{
    const auto [h, w] = RootSignOffsetsFor(barWidth16, backCount);
    const double f = box.fontSize();  // points, taken as twips
    ThinPen(box);
    Move(box, h, f + 80);
    SetPoint(box, box.currentX(), box.currentY(), box.textColor());
    // a short rise, a long fall, a long rise and the bar over the radicand; then back again
    Strokes(box, {{50, -20}, {50, 200}, {50, -250}, {w, 0}});
    Strokes(box, {{-w, 0}, {-50, 250}, {-50, -200}, {-50, 20}});
    Move(box, -h, f - 100);
    SetPoint(box, box.currentX(), box.currentY(), PaletteColor(0));
}

void DrawRootSignSmall(DrawSurface& box, int barWidth16, int backCount)
{
    const auto [h, w] = RootSignOffsetsFor(barWidth16, backCount);
    const double f = box.fontSize();
    ThinPen(box);
    Move(box, h, f + 50);
    SetPoint(box, box.currentX(), box.currentY(), box.textColor());
    Strokes(box, {{25, -10}, {25, 60}, {25, -100}, {w, 0}});
}

}  // namespace kelvo::report
