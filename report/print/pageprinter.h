// The drawing primitives of the report pages: text, unit text and page numbers, lines, shapes and
// figure symbols, and formula lines, all in single-precision millimetres from the top-left corner
// of the paper, drawn on a page canvas in twips.
//
// Every primitive leaves on the canvas the state that the report pages rely on: text colour and pen
// colour back to black, pen width and style never reset, the font size as the last text left it.
// The shared print state (page geometry, PrintLineNo, PrintText, PrintPosX/Y, PageCounter ...) lives
// in the model's PrintValues.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "core/vb/units.h"
#include "report/canvas/pagecanvas.h"

namespace kelvo {
struct Model;
}

namespace kelvo::report {

using kelvo::MmToTwips;
using kelvo::TwipsToMm;

// `text` (a number formatted with a fixed number of decimals) without its trailing zeros after the
// point, keeping at least one decimal: "1.2500" → "1.25", "3.000" → "3.0", "0.5" stays.
std::string TrimZeros(std::string_view text);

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
    // Ends the page: prnPageNo(1), a new canvas page, PrintLineNo = 0.
    void breakPage();

    // --- text
    // `text` with the point (x, y) at its anchor (0..8: bottom/middle/top × left/centre/right; any
    // other value top left), in a `height` mm font (<= 0 keeps the font size) and colour number
    // `colour`. With fitWidth > 0 the height shrinks by 0.1 mm while the text is wider than fitWidth
    // mm and the height above 0.5 mm; the height it ends with goes to PrnFittedHeight. The direction
    // follows PrintTextAngleMode. Leaves the text colour black.
    void prnText(float x, float y, int fitWidth, const std::string& text, float anchor, float height, int colour);
    // As prnText, with "m2", "m3", "cm2", "cm3", "**"-powers and "^^" runs printed as raised
    // exponents two thirds as high; anchor 9 centres the text in fitWidth with its bottom at y; the
    // text is underlined when PrintUnderline is 1, which it clears. Leaves the underline off.
    void prnUnitText(float x, float y, int fitWidth, const std::string& text, float anchor, float height, int colour);
    // Mode 1 ends a page: counts it, records a pending section start and prints its number at the
    // foot as the page-number settings ask; mode 3 records the next page as the section start only.
    void prnPageNo(int mode);
    // `text` on the current text line, broken once onto the next line (indented 2 × indent mm) when
    // wider than CharsPerLine + 2 full-width characters.
    void prnWrapped(const std::string& text, int indent);

    // --- lines and shapes (width in mm; style: 0 solid, other styles draw the thinnest pen)
    void prnLine(float x1, float y1, float x2, float y2, float width, int style, int colour);
    // Outline as four lines: top, right, bottom, left.
    void prnBox(float x1, float y1, float x2, float y2, float width, int style, int colour);
    // Rectangle filled with the brush (style, colour) and outlined with the canvas's current pen.
    void prnFilledBox(float x1, float y1, float x2, float y2, int brushStyle, int colour);
    // Circle or arc (start, end in radians, NaN = whole) in pen colour `colour`; width exactly 2 is
    // a disc filled with the canvas's current brush colour.
    void prnCircle(float x, float y, float radius, double start, double end, float width, int style, int colour);
    // As prnCircle with a black pen; width exactly 2 fills the disc with `colour`.
    void prnCircle2(float x, float y, float radius, double start, double end, float width, int style, int colour);
    void prnEllipse(float x1, float y1, float x2, float y2, double start, double end, float width, int style,
                    int colour);
    // Four-corner polygon, black outline, filled with the brush (brushStyle, colour).
    void prnPolygon(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float width,
                    int brushStyle, int penStyle, int colour);
    // A thin black line from (x, y - 2) to (x + width, y - 2).
    void prnUnderline(float x, float y, float width);

    // --- figure symbols
    void prnHatchMark(float x, float y);
    void prnWaterLevelMark(float x, float y, const std::string& label);
    void prnDimension(int mode, float x1, float y1, float x2, float y2, const std::string& label, int labelSide,
                      int labelEnd, float labelHeight, int labelColour);
    void prnGroundMark(float x, float y);
    void prnDimensionLine(int mode, float x1, float y1, float x2, float y2, const std::string& text, int side,
                          int shortLine, float height, int colour);

    // --- formula lines (each leaves PrintPosX 1 mm right of its main bar)
    void prnFormula(float x, float y, const std::string& lead, const std::string& numerator,
                    const std::string& denominator, float height);
    void prnFormula2(float x, float y, const std::string& lead, const std::string& n1, const std::string& n2,
                     const std::string& nl, const std::string& nr, const std::string& d1, const std::string& d2,
                     const std::string& dl, const std::string& dr, float height);
    void prnFormulaFit(float x, float y, const std::string& lead, const std::string& upper, const std::string& lower,
                       float height, int rootForm);
    // `b` empty becomes " " (in the caller's string too).
    void prnFormulaMulti(float x, float y, const std::string& lead, std::string& b, const std::string& r,
                         const std::string& s2, const std::string& s1, const std::string& i, const std::string& a,
                         const std::string& o1, const std::string& o2, float height, int rootSize, int rowOrder);

private:
    // A circle pen width of exactly this many mm asks for a filled disc.
    static constexpr float kDiscWidthMm = 2.0f;

    void setTextAngle();
    // Shrinks the font from `height` by 0.1 mm while `text` is wider than fitWidth mm and the height
    // above 0.5 mm; the height it ends with.
    float fitHeight(const std::string& text, int fitWidth, float height);
    // Width of `text` and the height of a line in the current font (mm).
    float widthMm(const std::string& text) const;
    float lineHeightMm() const;
    // Width (mm) that a formula piece's exponent markup takes beyond what the unit text prints.
    float exponentCorrectionMm(const std::string& text) const;
    // A formula piece (bottom left at x, y, black) and a horizontal formula bar.
    void piece(float x, float y, const std::string& text, float height);
    void bar(float x1, float x2, float y, float width, int colour);
    // The root sign from (x0, y0): tick, down stroke, up stroke rising riseTwips + extraRiseMm, and
    // an overbar `overbar` mm long.
    void rootSign(float x0, float y0, float riseTwips, float extraRiseMm, float overbar, int colour);

    PageCanvas& canvas_;
    Model& m_;
};

}  // namespace kelvo::report
