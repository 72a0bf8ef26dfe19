// The evaluation model diagram of the basin screens (see evaluationdiagram.h).
#include "report/figures/evaluationdiagram.h"

#include <array>
#include <cmath>

#include "core/model/projectvalues.h"

namespace kelvo::report {

namespace {

// Draws the diagram from line, rectangle and ellipse calls whose places are multiples of one unit
// L from the origin, so scale and origin move the whole figure without touching its proportions.
// EvaluationModelDiagram builds a Diagram, whose constructor sets the pen once for all elements,
// then asks EvalModelShows per element and calls the matching method. The elements never call one
// another; they join up because they compute the same meeting heights and x positions.
// EvaluationModelOrigin repeats the figure's extent, so it has to change together with the
// geometry.
constexpr double kUnitTwips = 200;          // L of scale 1
constexpr double kLabelAboveTwips = 200;    // the label's top above y0
constexpr double kLabelPoints = 8;
constexpr double kLineTwips = 15;           // the picture box's default pen: one pixel
constexpr double kTriangleHeight = 1.732 / 2;  // h = 1.732 L / 2
constexpr double kEllipseAspect = 1.2;      // height to width of the whole basin
constexpr int kGreen = 2;
constexpr int kBlack = 0;

class Diagram {
public:
    // The initialisers run in the order the members are declared, not as written here: L_ has to
    // stay declared before d_, h_ and y1_, which are computed from it.
    Diagram(DrawSurface& s, int scale, double x0, double y0)
        : s_(s), L_(kUnitTwips * scale), d_(0.75 * L_), h_(kTriangleHeight * L_), x0_(x0), y0_(y0), y1_(y0 + 2.5 * L_)
    {
        s_.setPenColor(PaletteColor(kGreen));
        s_.setPenWidth(kLineTwips);
        s_.setPenStyle(PenStyle::Solid);
        s_.setBrushStyle(BrushStyle::Transparent);
    }

    void label()
    {
        // Text settings are made here and not in the constructor because no other element writes
        // text.
        s_.setFontName(kGothicFontName);
        s_.setFontSize(kLabelPoints);
        s_.setFontBold(false);
        s_.setFontUnderline(false);
        s_.setTextAngle(0);
        s_.setTextColor(PaletteColor(kBlack));
        s_.text(x0_ + L_ / 2, y0_ - kLabelAboveTwips, kEvalModelLabel);
    }
    void wholeBasin()
    {
        // The height is fixed at 2 L and the width follows from the aspect: at scale 2, L is 400,
        // so the ellipse is 800 high and 800 / 1.2, about 667, wide. Its centre at 1.25 L is the
        // middle of the 2.5 L wide figure.
        const double cx = x0_ + 1.25 * L_, halfWidth = L_ / kEllipseAspect;
        s_.ellipse(cx - halfWidth, y0_, cx + halfWidth, y0_ + 2 * L_);
    }
    void basinStorage()
    {
        // The lower edge lies at y0 + 2 L, level with the lowest point of the ellipse.
        trapezoid(x0_ + L_, x0_ + 1.5 * L_, y0_ + 1.75 * L_, x0_ + 1.1 * L_, x0_ + 1.4 * L_, y0_ + 2 * L_);
    }
    void basinInfiltration()
    {
        s_.rectangle(x0_ + L_, y0_ + 0.5 * L_, x0_ + 1.4 * L_, y0_ + 0.7 * L_);
        s_.rectangle(x0_ + 1.5 * L_, y0_ + L_, x0_ + 1.9 * L_, y0_ + 1.2 * L_);
    }
    void singleSubBasin()
    {
        // A left edge at 0.75 L puts the apex at 1.25 L, under the ellipse's centre and exactly
        // where the line of storageFacility starts.
        const double apexX = triangle(x0_ + d_);
        s_.line(apexX, y1_ + h_, apexX, y1_ + h_ + 1.5 * L_);
    }
    void directSubBasin()
    {
        // The collecting line ends at x0 + 2 L, the apex x of infilSubBasin, and at the height
        // where that outflow line ends, so the two meet at a corner. storageFacility leaves it at
        // 1.25 L.
        const double apexX = triangle(x0_), bottom = y1_ + h_ + 1.5 * L_;
        s_.line(apexX, y1_ + h_, apexX, bottom);
        s_.line(apexX, bottom, x0_ + 2 * L_, bottom);
    }
    void infilSubBasin()
    {
        // The box starts 0.5 L below the apex and is 0.5 L high; the last 0.5 L of line brings the
        // outflow to 1.5 L below the apex, the height of the collecting line.
        const double apexX = triangle(x0_ + 1.5 * L_), boxTop = y1_ + h_ + 0.5 * L_, boxBottom = y1_ + h_ + L_;
        s_.line(apexX, y1_ + h_, apexX, boxTop);
        s_.rectangle(x0_ + 1.5 * L_, boxTop, x0_ + 2.5 * L_, boxBottom);
        s_.line(apexX, boxBottom, apexX, boxBottom + 0.5 * L_);
    }
    void storageFacility()
    {
        // The trapezoid ends 2.5 L below the apex, at y0 + 5 L + h_, which is the lower limit
        // EvaluationModelOrigin counts with.
        const double top = y1_ + h_ + 1.5 * L_, x = x0_ + 1.25 * L_;
        s_.line(x, top, x, top + 0.5 * L_);
        trapezoid(x0_ + 0.5 * L_, x0_ + 2 * L_, top + 0.5 * L_, x0_ + 0.75 * L_, x0_ + 1.75 * L_, top + L_);
    }

private:
    // A sub-basin pointing down with its top edge from `left` to left + L at y1; its apex's x.
    double triangle(double left)
    {
        const double apexX = left + L_ / 2;
        s_.line(left, y1_, left + L_, y1_);
        s_.line(left + L_, y1_, apexX, y1_ + h_);
        s_.line(apexX, y1_ + h_, left, y1_);
        return apexX;
    }
    // The top edge from a to b at y, the bottom edge from c to e at y2, and the two sides.
    void trapezoid(double a, double b, double y, double c, double e, double y2)
    {
        // The corners are joined as a, b, e, c and back to a, so c must be the left and e the
        // right bottom corner, or the sides would cross.
        s_.line(a, y, b, y);
        s_.line(b, y, e, y2);
        s_.line(e, y2, c, y2);
        s_.line(c, y2, a, y);
    }

    DrawSurface& s_;
    double L_, d_, h_, x0_, y0_, y1_;
};

}  // namespace

bool EvalModelShows(int16_t facilityClass, EvalModelElement element)
{
    // The mixed class satisfies both this test and the next, so it gets the storage and the
    // infiltration marks together.
    const bool storage = facilityClass == kFacilityClassStorage || facilityClass == kFacilityClassMixed;
    const bool infiltration = facilityClass == kFacilityClassInfilType || facilityClass == kFacilityClassMixed;
    const bool single = facilityClass == kFacilityClassStorage || facilityClass == kFacilityClassOldLayout ||
                        facilityClass == kFacilityClassNone;
    switch (element) {
    case EvalModelElement::Label:
    case EvalModelElement::WholeBasin: return true;
    case EvalModelElement::BasinStorage:
    case EvalModelElement::StorageFacility: return storage;
    case EvalModelElement::BasinInfiltration:
    case EvalModelElement::InfilSubBasin: return infiltration;
    case EvalModelElement::SingleSubBasin: return single;
    // Being the negation of single, this also catches class numbers not named above: they get the
    // direct sub-basin but neither storage nor infiltration marks.
    case EvalModelElement::DirectSubBasin: return !single;
    }
    return false;
}

void EvaluationModelDiagram(DrawSurface& s, int16_t facilityClass, int scale, double x0, double y0)
{
    Diagram d(s, scale, x0, y0);
    auto shows = [&](EvalModelElement e) { return EvalModelShows(facilityClass, e); };
    if (shows(EvalModelElement::Label)) d.label();
    if (shows(EvalModelElement::WholeBasin)) d.wholeBasin();
    if (shows(EvalModelElement::BasinStorage)) d.basinStorage();
    if (shows(EvalModelElement::BasinInfiltration)) d.basinInfiltration();
    if (shows(EvalModelElement::SingleSubBasin)) d.singleSubBasin();
    if (shows(EvalModelElement::DirectSubBasin)) d.directSubBasin();
    if (shows(EvalModelElement::InfilSubBasin)) d.infilSubBasin();
    if (shows(EvalModelElement::StorageFacility)) d.storageFacility();
}

std::pair<double, double> EvaluationModelOrigin(double width, double height, int scale)
{
    const double L = kUnitTwips * scale;
    const double spanX = 2.5 * L, spanY = kLabelAboveTwips + 5 * L + kTriangleHeight * L;
    // At scale 2 in an area of 3000 × 4000 the spans are 1000 and 2546.4, giving x0 = 1000 and y0
    // = 726 + 200 = 926, with the label's top at 726. An area smaller than the figure gives a
    // margin below zero.
    return {std::floor((width - spanX) / 2), std::floor((height - spanY) / 2) + kLabelAboveTwips};
}

}  // namespace kelvo::report
