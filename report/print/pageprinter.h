// The drawing primitives of the report pages and the page mechanics they share: text, unit text and
// page numbers, lines, shapes and figure symbols, all in single-precision millimetres from the
// top-left corner of the paper, drawn on a page canvas in twips; the text line grid, the block check
// before a block of lines, the end of a section and the explanatory sentence over several lines.
// The formula lines are PagePrinter steps too, typeset in formulatext.cpp: a page that prints one
// includes report/print/formulatext.h for their arguments.
//
// A primitive of more than five arguments takes them as one struct with named fields and the
// defaults of an ordinary line, so a call reads
//   pp.prnText({.x = m.PrintLeftMm, .y = y, .text = "計算条件"});
//   pp.prnLine({.x1 = a, .y1 = y, .x2 = b, .y2 = y, .width = m.ThinLineWidth});
//
// Every primitive leaves on the canvas the state that the report pages rely on: text colour and pen
// colour back to black, pen width and style never reset, the font size as the last text left it.
// The shared print state (page geometry, PrintLineNo, PrintText, PrintPosX/Y, PageCounter ...) lives
// in the model's PrintValues.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <span>
#include <utility>

#include "core/vb/units.h"
#include "core/vb/vbformat.h"
#include "report/canvas/pagecanvas.h"

namespace kelvo {
struct Model;
}

namespace kelvo::report {

using kelvo::MmToTwips;
using kelvo::TwipsToMm;

// Character height (mm) of an ordinary text line of the reports.
inline constexpr float kBodyTextMm = 4.0f;
// The least character height (mm) of a report text: the body size less a small step, three
// quarters of it. A table or a figure that would need smaller type widens, wraps or splits.
inline constexpr float kLeastTextMm = kBodyTextMm * 0.75f;
// The pen colour table's entry of the black strokes of the figure symbols and the formula bars.
inline constexpr int kSymbolPenBlack = 6;
// The text line pitch of the reports: text line n of a page stands with its bottom at
// PrintTopMm + 5 n mm.
inline constexpr float kReportLineMm = 5.0f;

// The y (mm) of text line `line` of the page, PrintTopMm + 5 mm × line.
float LineTopMm(const Model& m, int line);

struct FormulaArgs;
struct Formula2Args;
struct FormulaFitArgs;
struct FormulaMultiArgs;

// A text of prnText and prnUnitText: `text` with the point (x, y) at its anchor (0..8:
// bottom/middle/top × left/centre/right; any other value top left; prnUnitText also 9), in a
// `height` mm font (<= 0 keeps the canvas's font size) and colour number `colour`; fitWidth > 0 mm
// shrinks the font until the text fits; prnUnitText also takes fitMm > 0, a fit width not rounded
// to whole millimetres (a table's column less its paddings), in place of fitWidth. The defaults are
// an ordinary line: 4 mm, anchored at its bottom left, black, not fitted.
struct TextArgs {
    float x = 0, y = 0;
    int fitWidth = 0;
    std::string text{};
    float anchor = 0;
    float height = kBodyTextMm;
    int colour = 0;
    float fitMm = 0;
};

// A line (prnLine) or a rectangle's outline (prnBox) from (x1, y1) to (x2, y2); width in mm (0 the
// thinnest pen), style 0 solid (any other style draws the thinnest pen), pen colour number.
struct LineArgs {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float width = 0;
    int style = 0;
    int colour = 0;
};

// A filled rectangle (prnFilledBox) between two corners, brush style and colour number.
struct FillArgs {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int brushStyle = 0;
    int colour = 0;
};

// A circle (prnCircle, prnCircle2) about (x, y) of `radius` mm, or its arc from `start` to `end`
// (radians; equal angles draw the whole circle); pen width (mm; exactly 2 asks for a disc), style
// and colour number.
struct CircleArgs {
    float x = 0, y = 0, radius = 0;
    double start = 0, end = 0;
    float width = 0;
    int style = 0;
    int colour = 0;
};

// An ellipse (prnEllipse) in the box (x1, y1)-(x2, y2), or its arc as for a circle.
struct EllipseArgs {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double start = 0, end = 0;
    float width = 0;
    int style = 0;
    int colour = 0;
};

// A four-corner polygon (prnPolygon): its corners in order, the outline's width (mm) and pen style,
// the brush style and colour number.
struct PolygonArgs {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    float width = 0;
    int brushStyle = 0;
    int penStyle = 0;
    int colour = 0;
};

// A dimension (prnDimension, prnDimensionLine): mode 1 along the line from (x1, y1) to (x2, y2),
// mode 2 a vertical one at x1 from y1 down to y2 (any other mode draws nothing); its label, the
// side of the label (1 above/left), the end it stands at (1 below a short vertical one), the
// label's height (mm) and colour number.
struct DimensionArgs {
    int mode = 1;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string label{};
    int labelSide = 0;
    int labelEnd = 0;
    float labelHeight = 0;
    int labelColour = 0;
};

// A text line of printLine: `text` on the current text line, `indent` mm right of the left edge, in
// a `height` mm font and colour number `colour`; afterwards PrintLineNo moves on by `advance` lines
// (0 stays on the line). The defaults are an ordinary line that moves on to the next.
struct LineTextArgs {
    std::string text{};
    float indent = 0;
    float height = kBodyTextMm;
    int colour = 0;
    int advance = 1;
};

// How the block check judges a block: the page breaks when the block would run past the page's
// last line (LinesPerPage < PrintLineNo + lines), or also when it would just reach it.
enum class BlockFit { PastLastLine, ReachesLastLine };

// `text` (a number formatted with a fixed number of decimals) without its trailing zeros after the
// point, keeping at least one decimal: "1.2500" → "1.25", "3.000" → "3.0", "0.5" stays.
std::string TrimZeros(std::string_view text);

// A page printer refuses, by the exceptions DrawOrRefuse (report/print/reportcheck.h) catches, a page
// that would print a number that is not finite.
class PagePrinter {
public:
    PagePrinter(PageCanvas& canvas, Model& model);
    PageCanvas& canvas() { return canvas_; }
    Model& model() { return m_; }

    // --- units
    // Font size in points of a character height in mm: height / 0.35278 × PrinterFontScale.
    float mmToPoints(float heightMm) const;

    // --- page set-up
    // PrintLeftMm, PrintTopMm, PrintRightMm, PrintBottomMm from the canvas's page size and the
    // Margin*Mm values; PrintWidthMm, LinesPerPage and CharsPerLine for the page's orientation
    // (portrait 160 mm, 48 lines, 37 characters; landscape 245 mm, 31 lines, 61 characters).
    void setPageGeometry();

    // --- page mechanics (text line n lies at PrintTopMm + 5 n mm; a page advances PrintLineNo
    // before it prints a line)
    // The y (mm) of the current text line, PrintTopMm + 5 mm × PrintLineNo: where an ordinary line
    // of text stands with its bottom.
    float lineY() const;
    // `a.text` (kept in PrintText) as prnText prints an ordinary line, bottom left at PrintLeftMm +
    // a.indent on the current text line; then PrintLineNo moves on by a.advance.
    void printLine(const LineTextArgs& a);
    // Ends the page: prnPageNo(1), a new canvas page, and PrintLineNo = restart.
    void breakPage(int restart = 0);
    // The block check before a block of `lines` text lines: PrintBlockLines = lines; when the block
    // does not fit on the page (as `fit` judges) the page ends (breakPage) and PrintLineNo restarts
    // at `restart`: 0, -1 or -2, chosen by the page so that the block's first advanced line falls
    // at the top of the new page. Whether the page was ended.
    bool pageCheck(int lines, int restart, BlockFit fit = BlockFit::PastLastLine);
    // Whether a section of report item `item` (1..10) that ends now ends the whole report: the
    // adopted case (CurSectionCase = AdoptedCase) of the last printed pond (CurStage, CurPond =
    // PrintStage, PrintPond) and the last chosen item (LastPrintItem = item).
    bool endsReport(int item) const;
    // The end of a section: prnPageNo(1), then a new page starting at line 0, except on the last
    // page of the whole report, which gets only its page number (so the document has no empty last
    // page). Pages whose last page depends on more than endsReport pass their own test.
    void endSection(bool lastPageOfReport);

    // --- text
    // `a.text` at its anchor in its height and colour; with fitWidth > 0 the height shrinks by 0.1
    // mm while the text is wider than fitWidth mm and the height above 0.5 mm, and the height it
    // ends with goes to PrnFittedHeight. The direction follows PrintTextAngleMode. Leaves the text
    // colour black.
    void prnText(const TextArgs& a);
    // As prnText, with "m2", "m3", "cm2", "cm3", "**"-powers and "^^" runs printed as raised
    // exponents two thirds as high; anchor 9 centres the text in fitWidth with its bottom at y; the
    // text is underlined when PrintUnderline is 1, which it clears. Leaves the underline off.
    // PrnFittedHeight stays. The fit measures the text as it prints: without its markers, its
    // raised parts at their size, and (placed from its left end) up to its last printed character.
    void prnUnitText(const TextArgs& a);
    // How far (mm) prnUnitText prints `text` right of its left end in a `height` mm font (> 0): to
    // its last printed character, its raised parts at their size. The canvas's font stays.
    float unitTextWidthMm(const std::string& text, float height = kBodyTextMm);
    // Mode 1 ends a page: counts it, records a pending section start and prints its number at the
    // foot as the page-number settings ask; mode 3 records the next page as the section start only.
    void prnPageNo(int mode);
    // `text` on the current text line, broken once onto the next line (indented 2 × indent mm) when
    // wider than CharsPerLine + 2 full-width characters.
    void prnWrapped(const std::string& text, int indent);
    // Whether prnWrapped prints `text` on one line: no wider than CharsPerLine + 2 full-width
    // characters (a half-width one counts half).
    bool fitsWrappedLine(const std::string& text) const;
    // One explanatory sentence on one to three text lines: each line advances PrintLineNo by one and
    // is printed as an ordinary line at the left edge. A line holds L = CharsPerLine - Int(firstIndent
    // × 2 / 4 × PrinterFontScale) full-width characters (a half-width one counts half): a text no
    // wider prints on one line after `firstIndent` blanks; a wider one is cut every L characters (by
    // count, not width) into Ceil(width / L) lines, the first after `firstIndent` blanks and the
    // others after `nextIndent` blanks. A text that would need four lines or more goes to prnWrapped
    // on the next line (after `firstIndent` blanks, broken once with `nextIndent`), so no sentence is
    // lost. Makes no block check: the caller reserves the lines.
    void printWrappedLine(const std::string& text, int firstIndent, int nextIndent);

    // --- lines and shapes
    void prnLine(const LineArgs& a);
    // The open path through `points` (mm), in one pen as prnLine draws a line: width (mm), style
    // (any style but 0 the thinnest pen) and colour number; fewer than two points draw nothing.
    void prnPolyline(std::span<const std::pair<float, float>> points, float width, int style, int colour);
    // Outline as four lines: top, right, bottom, left.
    void prnBox(const LineArgs& a);
    // Rectangle filled with the brush (style, colour) and outlined with the canvas's current pen.
    void prnFilledBox(const FillArgs& a);
    // Circle or arc in pen colour `colour`; width exactly 2 is a disc filled with the canvas's
    // current brush colour.
    void prnCircle(const CircleArgs& a);
    // As prnCircle with a black pen; width exactly 2 fills the disc with `colour`.
    void prnCircle2(const CircleArgs& a);
    void prnEllipse(const EllipseArgs& a);
    // Four-corner polygon, black outline, filled with the brush (brushStyle, colour).
    void prnPolygon(const PolygonArgs& a);
    // A thin black line from (x, y - 2) to (x + width, y - 2).
    void prnUnderline(float x, float y, float width);

    // --- figure symbols
    void prnHatchMark(float x, float y);
    void prnWaterLevelMark(float x, float y, const std::string& label);
    void prnDimension(const DimensionArgs& a);
    // Where prnDimension puts the label of `a` (its left end and the bottom of its first line, mm);
    // a caller that draws the label itself (to keep it clear of other texts) starts from here.
    std::pair<float, float> dimensionLabelAt(const DimensionArgs& a);
    void prnGroundMark(float x, float y);
    void prnDimensionLine(const DimensionArgs& a);

    // --- formula lines (report/print/formulatext.h; each leaves PrintPosX 1 mm right of its main bar)
    void prnFormula(const FormulaArgs& a);
    void prnFormula2(const Formula2Args& a);
    void prnFormulaFit(const FormulaFitArgs& a);
    void prnFormulaMulti(const FormulaMultiArgs& a);

    // --- centring
    // How far (mm) a LandscapeCentring scope has moved PrintLeftMm and PrintRightMm to the right;
    // 0 outside one. The page numbers stay where the margins put them.
    float centringMm() const { return centringMm_; }
    // Whether a LandscapeCentring scope is open on landscape paper (also one that moved nothing).
    bool centring() const { return centring_; }

private:
    friend class LandscapeCentring;
    float centringMm_ = 0;
    bool centring_ = false;

    // A vertical dimension too short for its arrows inside: drawn with the arrows outside.
    bool shortVerticalDimension(float y1, float y2) const;
    // A circle pen width of exactly this many mm asks for a filled disc.
    static constexpr float kDiscWidthMm = 2.0f;

    void setTextAngle();
    // Shrinks the font from `height` by 0.1 mm while `text` is wider than fitWidth mm and the height
    // above 0.5 mm; the height it ends with.
    float fitHeight(const std::string& text, int fitWidth, float height);
    // A thin solid line of the figure symbols in colour number `colour`.
    void thinLine(float x1, float y1, float x2, float y2, int colour);

    PageCanvas& canvas_;
    Model& m_;
    // While the printer lives, a number that is not finite refuses the page (VbFormat throws).
    NonFiniteRefused nonFiniteRefused_;
};

// Centres the content of a landscape page across the printable width while it lives: PrintLeftMm
// and PrintRightMm move right by max(0, (PrintWidthMm - widthMm) / 2), `widthMm` being the width
// the page's content takes from PrintLeftMm, and are put back however the scope ends. On portrait
// paper (PaperOrientation not landscape) and inside another such scope the edges stay as they are.
//   LandscapeCentring centred(pp, contentMm);
class LandscapeCentring {
public:
    LandscapeCentring(PagePrinter& pp, float widthMm);
    ~LandscapeCentring();
    LandscapeCentring(const LandscapeCentring&) = delete;
    LandscapeCentring& operator=(const LandscapeCentring&) = delete;
    // The shift (mm) this scope applied.
    float offsetMm() const { return offset_; }

private:
    PagePrinter& pp_;
    bool owns_ = false;  // this scope centres the page (not one inside another)
    float offset_ = 0;
};

// The width (mm) that LandscapeCentring centres for what `page` draws on every sheet it prints,
// texts and lines alike, page numbers aside: from PrintLeftMm to the rightmost drawn x, plus the
// inset of the leftmost drawn x from PrintLeftMm (so that the margins left and right come out equal). The page runs on a copy of the model and on a
// scratch canvas of the same paper and text metrics, so neither the model nor the document keeps
// anything of it; what the page throws passes on. 0 when the page draws nothing.
float MeasuredContentWidthMm(PagePrinter& pp, const std::function<void(PagePrinter&)>& page);

// The lowest point (mm from the paper's top) that `block` draws on the page when drawn from the
// printer's present state: the foot of its lowest text (a turned text's lowest corner) or the lowest point of its lines and shapes,
// page numbers aside; +infinity when it goes on to another page, the top of the printable area
// when it draws nothing. The block runs on a copy of the model and on a scratch canvas, as for
// MeasuredContentWidthMm.
float MeasuredBottomMm(PagePrinter& pp, const std::function<void(PagePrinter&)>& block);

// The block check of a block measured as it draws rather than counted in lines: ends the page
// (breakPage(restart)) when `block`, drawn from here, would reach below the printable area's foot
// (PrintBottomMm) or go on to another page, unless the page holds nothing yet (PrintLineNo at or
// above `restart`). Whether the page was ended. The caller then draws the block.
bool KeepBlockOnPage(PagePrinter& pp, int restart, const std::function<void(PagePrinter&)>& block);

// Prints `page` through `pp`, on landscape paper first measured (MeasuredContentWidthMm) and then
// drawn centred (LandscapeCentring); on portrait paper simply drawn.
void PrintCentredOnLandscape(PagePrinter& pp, const std::function<void(PagePrinter&)>& page);

}  // namespace kelvo::report
