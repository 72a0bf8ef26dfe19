// The frame of the infiltration facilities' pages (see infilpageframe.h).
#include "report/pages/infiltration/infilpageframe.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/model/facilitymatch.h"
#include "core/model/model.h"
#include "core/vb/vbmath.h"
#include "report/pages/infiltration/alphabetatext.h"
#include "report/pages/infiltration/atlines.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

// Turns drawing units into millimetres and passes lines, shapes, texts and dimensions on to the
// PagePrinter, so that a page can be written in its own small coordinate system. The constructor
// settles the form, the position and the head flag once, while origin, scale and text height are
// read from the caller's arguments at every call. Formula text goes through the same mapping, but
// formulaLines can stretch the part below an anchor. Text and label angle also pass through fields
// of the shared Model, which the drawing methods set just before they print.
constexpr int kCase = 1;            // the pages print the first assumed case
constexpr int kAtLineStep = 2;      // lines of a correction text are 2 drawing units apart
constexpr int kAngleVertical = 1, kAngleSlanted = 2;

constexpr std::array<std::string_view, 5> kPositionTexts = {"側面･底面浸透", "底面浸透", "側面浸透", "片側面･底面浸透",
                                                            "片側面浸透"};

}  // namespace

std::string_view InfilPositionText(int code)
{
    // The codes count from 1 and the array from 0, so anything outside 1 to 5 must be turned away
    // before the index is formed.
    if (code < 1 || code > static_cast<int>(kPositionTexts.size())) return "";
    return kPositionTexts[static_cast<std::size_t>(code - 1)];
}

float InfilLabelTextMm(float scale)
{
    if (scale <= 1.0f) return 2.0f;
    if (scale <= 2.0f) return 3.0f;
    return 4.0f;
}

// Rounding both sides first lets widths that differ by less than the printed precision count as
// equal: 1.0004 and 1.0 both become 1.000, while 1.0006 becomes 1.001 and differs from 1.0.
bool InfilSquareBasin(float w, float l) { return Round5001fTo3(w) == Round5001fTo3(l); }

int SquareWidthRow(float w)
{
    // A width of exactly 1 passes both tests, and the order of the two decides that it belongs to
    // row 1.
    if (w >= 0 && w <= 1) return 1;
    if (w >= 1 && w <= 10) return 2;
    return 3;
}

InfilPage::InfilPage(PagePrinter& pp, InfilPageArgs& a) : pp_(pp), m_(pp.model()), a_(a)
{
    // Kept as a flag because labelForm overwrites x, after which the request could no longer be
    // recognised. The test is exact, so a value form must not start at x = 0.
    label_ = a_.x == 0;
    if (facilityMode()) {
        if (a_.item >= 1) {
            // From the report copy, in whose order `item` counts: the routing copy is reordered by
            // level after the report copy is taken, so its slot `item` may hold another facility.
            position_ = m_.OutletRepInfilPos(m_.CurStage, m_.CurPond, a_.item, kCase);
            headFlag_ = m_.OutletRepAddHead(m_.CurStage, m_.CurPond, a_.item, kCase);
        }
    } else {
        position_ = a_.position;
    }
}

float InfilPage::lineHeight() const
{
    // At scale 1.5 the label text is 3 mm high but the cap is 0.8 × 2 × 1.5 = 2.4 mm, so 2.4 is
    // used; at scale 3 the 4 mm text is below the cap of 4.8 and stays.
    return label_ ? std::min(a_.height, kInfilLabelLineShare * static_cast<float>(kAtLineStep) * a_.scale) : a_.height;
}

void InfilPage::formulaLines(float firstLine)
{
    // the main report's value form and the unit design report's blocks: the screens keep their pitch
    if (label_ || (facilityMode() && !a_.reportFormulas)) return;
    const float natural = static_cast<float>(kAtLineStep) * a_.scale;
    // Text 3 mm high at scale 1 needs 4 mm a line where 2 are natural, so the stretch is 2. The
    // lower bound of 1 keeps small text from drawing the lines closer together.
    stretch_ = std::max(1.0f, kInfilReportFormulaPitch * a_.height / natural);
    anchor_ = firstLine - static_cast<float>(kAtLineStep);
}

float InfilPage::formulaPitchMm() const { return static_cast<float>(kAtLineStep) * a_.scale * stretch_; }

// Takes millimetres already multiplied by the scale. As X and Y read the arguments, it has to run
// before the first drawing call.
void InfilPage::labelForm(float x, float y)
{
    a_.x = x;
    a_.y = y;
    a_.height = InfilLabelTextMm(a_.scale);
}

// Changes the caller's own arguments, so a shift outlasts the page unless an opposite one undoes
// it.
void InfilPage::moveOrigin(float da, float db)
{
    a_.x += da * a_.scale;
    a_.y += db * a_.scale;
}

void InfilPage::text(float a, float b, const std::string& t, int colour, float heightMm)
{
    // The printer is given the Model's field and not t, so the field must be set first or the
    // previous text would be printed.
    m_.PrintText = t;
    pp_.prnText({.x = X(a), .y = Y(b), .text = m_.PrintText, .height = heightMm > 0 ? heightMm : h(), .colour = colour});
}

void InfilPage::unitText(float a, float b, const std::string& t, int colour, float heightMm)
{
    m_.PrintText = t;
    pp_.prnUnitText(
        {.x = X(a), .y = Y(b), .text = m_.PrintText, .height = heightMm > 0 ? heightMm : h(), .colour = colour});
}

// Only x is in millimetres here; b is still in drawing units and follows the formula pitch.
void InfilPage::unitTextMm(float xMm, float b, const std::string& t, float heightMm)
{
    m_.PrintText = t;
    pp_.prnUnitText({.x = xMm, .y = Y(b), .text = m_.PrintText, .height = heightMm > 0 ? heightMm : h()});
}

void InfilPage::thin(float a1, float b1, float a2, float b2)
{
    pp_.prnLine({.x1 = X(a1), .y1 = Y(b1), .x2 = X(a2), .y2 = Y(b2), .width = m_.ThinLineWidth});
}

void InfilPage::outline(float a1, float b1, float a2, float b2)
{
    pp_.prnLine({.x1 = X(a1), .y1 = Y(b1), .x2 = X(a2), .y2 = Y(b2), .width = kInfilOutlineMm});
}

void InfilPage::box(float a1, float b1, float a2, float b2, float widthMm)
{
    pp_.prnBox({.x1 = X(a1), .y1 = Y(b1), .x2 = X(a2), .y2 = Y(b2), .width = widthMm});
}

// The radius grows with the scale, but the pen width stays in millimetres, as for the other
// shapes.
void InfilPage::circle(float a, float b, float r, float widthMm) { circleMm(a, b, r * a_.scale, widthMm); }

void InfilPage::circleMm(float a, float b, float rMm, float widthMm)
{
    pp_.prnCircle({.x = X(a), .y = Y(b), .radius = rMm, .width = widthMm});
}

void InfilPage::ellipse(float a1, float b1, float a2, float b2, double start, double end, float widthMm)
{
    pp_.prnEllipse({.x1 = X(a1), .y1 = Y(b1), .x2 = X(a2), .y2 = Y(b2), .start = start, .end = end, .width = widthMm});
}

void InfilPage::polygon(float a1, float b1, float a2, float b2, float a3, float b3, float a4, float b4, float widthMm)
{
    constexpr int kTransparent = 1;
    pp_.prnPolygon({.x1 = X(a1), .y1 = Y(b1), .x2 = X(a2), .y2 = Y(b2), .x3 = X(a3), .y3 = Y(b3), .x4 = X(a4),
                    .y4 = Y(b4), .width = widthMm, .brushStyle = kTransparent});
}

void InfilPage::dimV(float a, float b1, float b2, const std::string& t, int side, int end, int colour, bool upright)
{
    if (!upright) m_.PrintTextAngleMode = kAngleVertical;
    pp_.prnDimension({.mode = 2, .x1 = X(a), .y1 = Y(b1), .x2 = X(a), .y2 = Y(b2), .label = t, .labelSide = side,
                      .labelEnd = end, .labelHeight = h(), .labelColour = colour});
    // The angle mode lives in the shared Model, so it is reset after every dimension; otherwise
    // later texts could come out turned. A mode set by the caller before the call is lost.
    m_.PrintTextAngleMode = 0;
}

void InfilPage::dimH(float a1, float b1, float a2, float b2, const std::string& t, int side, int end, int colour,
                     bool slanted)
{
    if (slanted) m_.PrintTextAngleMode = kAngleSlanted;
    pp_.prnDimension({.mode = 1, .x1 = X(a1), .y1 = Y(b1), .x2 = X(a2), .y2 = Y(b2), .label = t, .labelSide = side,
                      .labelEnd = end, .labelHeight = h(), .labelColour = colour});
    m_.PrintTextAngleMode = 0;
}

void InfilPage::groundMark(float a, float b) { pp_.prnGroundMark(X(a), Y(b)); }

void InfilPage::levelMark(float a, float b, const std::string& t) { pp_.prnWaterLevelMark(X(a), Y(b), t); }

void InfilPage::arrow(float a1, float b1, float a2, float b2, float h1a, float h1b, float h2a, float h2b)
{
    thin(a1, b1, a2, b2);
    // Both head strokes start at the tip, so the caller gives their outer ends, not offsets.
    thin(a2, b2, h1a, h1b);
    thin(a2, b2, h2a, h2b);
}

std::string InfilPage::correction(int code, int layout, int form, float d, float w, float l, int variant) const
{
    PageProcedures::AlphaBetaArgs args;
    args.facilityCode = code;
    args.layout = layout;
    args.form = form;
    args.dim1 = d;
    args.dim2 = w;
    args.dim3 = l;
    args.variant = variant;
    // The symbol and the head flag come from the page, so callers choose only the code, layout,
    // form and dimensions. Dimensions left out are passed as 0.
    args.symbol = a_.mode;
    args.headFlag = headFlag_;
    return AlphaBetaText(args);
}

int InfilPage::atLines(std::string text, float xMm, float base, int line, float heightMm)
{
    // the base line in units under the origin, so that the lines follow the formula block's pitch
    const float baseUnits = (base - a_.y) / a_.scale;
    for (const std::string& piece : AtLinePieces(text, "@")) {
        // Advances before printing, so the counter returned is the last line used and the next
        // text can simply carry on from it.
        line += kAtLineStep;
        m_.PrintText = piece;
        pp_.prnUnitText({.x = xMm, .y = Y(baseUnits + static_cast<float>(line)), .text = m_.PrintText,
                         .height = heightMm > 0 ? heightMm : h()});
    }
    return line;
}

int InfilPage::qdLine(float xMm, float base, int line)
{
    if (!hasFacility() || label_) return line;
    // The Qd text is read under the number found here and not under the item itself; a result of 0
    // or less means no match, and nothing is printed.
    const int same = FindSameFacility(m_, a_.item);
    if (same <= 0) return line;
    return atLines("H=Dの浸透量Qd=" + m_.OutletQdText(m_.CurStage, m_.CurPond, same), xMm, base, line);
}

// This and the accessors below test hasFacility first, because item is 0 without a facility and a
// kind in unit mode, and neither may be used as a facility number in the outlet tables.
float InfilPage::repDL() const { return hasFacility() ? m_.OutletRepDL(m_.CurStage, m_.CurPond, a_.item, kCase) : 0; }
float InfilPage::repBL() const { return hasFacility() ? m_.OutletRepBL(m_.CurStage, m_.CurPond, a_.item, kCase) : 0; }
float InfilPage::repC1() const { return hasFacility() ? m_.OutletRepC1(m_.CurStage, m_.CurPond, a_.item, kCase) : 0; }
float InfilPage::repLenN() const
{
    return hasFacility() ? m_.OutletRepLenN(m_.CurStage, m_.CurPond, a_.item, kCase) : 0;
}
float InfilPage::repM2() const { return hasFacility() ? m_.OutletRepM2(m_.CurStage, m_.CurPond, a_.item, kCase) : 0; }
float InfilPage::repC2() const { return hasFacility() ? m_.OutletRepC2(m_.CurStage, m_.CurPond, a_.item, kCase) : 0; }
float InfilPage::repCw() const { return hasFacility() ? m_.OutletRepCw(m_.CurStage, m_.CurPond, a_.item, kCase) : 0; }
float InfilPage::repCm() const { return hasFacility() ? m_.OutletRepCm(m_.CurStage, m_.CurPond, a_.item, kCase) : 0; }
double InfilPage::printLevel() const
{
    return hasFacility() ? m_.OutletPrintLevel(m_.CurStage, m_.CurPond, a_.item, kCase) : 0;
}

}  // namespace kelvo::report
