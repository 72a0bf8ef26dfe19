// The figure of the sluice formula (see sluicefigure.h).
#include "report/figures/sluicefigure.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kelvo::report {

namespace {

using Point = std::pair<double, double>;

constexpr int kLineColour = 0;        // black
constexpr int kBankColour = 7;        // light grey: the embankment
constexpr int kWaterColour = 11;      // light cyan
constexpr int kSurfaceColour = 9;     // blue: the water surfaces
constexpr int kConduitColour = 15;    // white: the empty conduit
constexpr double kMarginTw = 60;
constexpr double kGapTw = 40;         // between a text line and what follows
constexpr double kTickTw = 35;        // half the width of a dimension's end mark
constexpr double kMaxPoints = 9, kMinPoints = 5, kPointStep = 0.5;
constexpr double kLegendFrom = 0.77;  // the legend's left edge, as a fraction of the width

// The depths h1 and h2 above the sill in each state, as multiples of the conduit's height D.
constexpr std::array<std::pair<double, double>, 3> kDepths = {{{0.8, 0.45}, {2.3, 1.6}, {2.1, 0.5}}};

void Solid(DrawSurface& s, int fill)
{
    s.setBrushColor(PaletteColor(fill));
    s.setBrushStyle(BrushStyle::Solid);
}

void Pen(DrawSurface& s, int colour, double width = 0)
{
    s.setPenColor(PaletteColor(colour));
    s.setPenWidth(width);
    s.setPenStyle(PenStyle::Solid);
}

// A dimension between two points on a vertical (or horizontal) line, with a short cross mark at
// either end.
void Dimension(DrawSurface& s, double x1, double y1, double x2, double y2)
{
    Pen(s, kLineColour);
    s.line(x1, y1, x2, y2);
    if (x1 == x2) {
        s.line(x1 - kTickTw, y1, x1 + kTickTw, y1);
        s.line(x2 - kTickTw, y2, x2 + kTickTw, y2);
    } else {
        s.line(x1, y1 - kTickTw, x1, y1 + kTickTw);
        s.line(x2, y2 - kTickTw, x2, y2 + kTickTw);
    }
}

// The sketch of flow state `state` in the box x0..x1, y0..y1: the pond's water at the left, the
// embankment with the conduit through its foot, the river's water at the right.
void StateSketch(DrawSurface& s, int state, double x0, double y0, double x1, double y1)
{
    const double sw = x1 - x0, sh = y1 - y0, yb = y1, lineH = s.textHeight();
    const double d = 0.26 * sh;
    const double h1 = kDepths[static_cast<std::size_t>(state)].first * d;
    const double h2 = kDepths[static_cast<std::size_t>(state)].second * d;
    const double bankLeft = x0 + 0.24 * sw, bankRight = x0 + 0.76 * sw, crestLeft = x0 + 0.42 * sw,
                 crestRight = x0 + 0.58 * sw, crest = y0 + 0.04 * sh;
    const double xl = x0 + 0.27 * sw, xr = x0 + 0.73 * sw;
    // where the faces of the embankment stand at level y
    auto leftFace = [&](double y) { return bankLeft + (crestLeft - bankLeft) * (yb - y) / (yb - crest); };
    auto rightFace = [&](double y) { return bankRight - (bankRight - crestRight) * (yb - y) / (yb - crest); };

    // the waters, then the embankment over their inner ends
    Solid(s, kWaterColour);
    Pen(s, kWaterColour);
    s.rectangle(x0, yb - h1, x0 + 0.40 * sw, yb);
    s.rectangle(x0 + 0.60 * sw, yb - h2, x1, yb);
    Solid(s, kBankColour);
    Pen(s, kLineColour);
    const std::array<Point, 4> bank = {Point{bankLeft, yb}, Point{crestLeft, crest}, Point{crestRight, crest},
                                       Point{bankRight, yb}};
    s.polygon(bank);

    // the conduit and the water in it
    Solid(s, kConduitColour);
    s.rectangle(xl, yb - d, xr, yb);
    Solid(s, kWaterColour);
    Pen(s, kWaterColour);
    if (state == 0) {
        const std::array<Point, 4> water = {Point{xl, yb - h1}, Point{xr, yb - h2}, Point{xr, yb}, Point{xl, yb}};
        s.polygon(water);
    } else if (state == 1) {
        s.rectangle(xl, yb - d, xr, yb);
    } else {
        const double middle = (xl + xr) / 2;
        const std::array<Point, 5> water = {Point{xl, yb - d}, Point{middle, yb - d}, Point{xr, yb - h2},
                                            Point{xr, yb}, Point{xl, yb}};
        s.polygon(water);
    }
    s.setBrushStyle(BrushStyle::Transparent);
    Pen(s, kLineColour);
    s.rectangle(xl, yb - d, xr, yb);

    // the surfaces up to the embankment's faces, and the ground
    Pen(s, kSurfaceColour, 15);
    s.line(x0, yb - h1, leftFace(yb - h1), yb - h1);
    s.line(rightFace(yb - h2), yb - h2, x1, yb - h2);
    Pen(s, kLineColour, 30);
    s.line(x0, yb, x1, yb);

    // the depths, the conduit's height and the names of the waters
    const double xa = x0 + 0.06 * sw, xb = x1 - 0.06 * sw;
    Dimension(s, xa, yb, xa, yb - h1);
    Dimension(s, xb, yb, xb, yb - h2);
    Dimension(s, xl + 60, yb, xl + 60, yb - d);
    s.text(xa + kTickTw + 10, yb - h1 / 2 - lineH / 2, "h1");
    s.text(xb - kTickTw - 10 - s.textWidth("h2"), yb - h2 / 2 - lineH / 2, "h2");
    s.text(xl + 60 + kTickTw + 10, yb - d / 2 - lineH / 2, "D");
    const double innerTop = std::max(y0, yb - h1 - lineH - 20);
    const double outerTop = std::max(y0, yb - h2 - lineH - 20);
    s.text(x0 + 0.16 * sw, innerTop, kSluiceInnerWater);
    s.text(x1 - 0.06 * sw - s.textWidth(kSluiceOuterWater), outerTop, kSluiceOuterWater);

    // the conduit's length under the ground line
    const double yL = yb + kGapTw + kTickTw;
    Dimension(s, xl, yL, xr, yL);
    s.text((xl + xr - s.textWidth("L")) / 2, yL + kTickTw, "L");
}

double WidestLine(const DrawSurface& s)
{
    double w = 0;
    for (const SluiceFlowState& f : kSluiceFlowStates) {
        w = std::max(w, s.textWidth(std::string(f.caption) + std::string(f.condition)));
        for (std::string_view line : f.formula) w = std::max(w, s.textWidth(line));
    }
    return w;
}

double WidestLegend(const DrawSurface& s)
{
    double w = 0;
    for (std::string_view line : kSluiceLegend) w = std::max(w, s.textWidth(line));
    return w;
}

}  // namespace

void DrawSluiceFormulaFigure(DrawSurface& s, double w, double h)
{
    s.setFontName(kGothicFontName);
    s.setFontBold(false);
    s.setTextAngle(0);
    s.setTextColor(PaletteColor(kLineColour));
    const double panelsRight = kLegendFrom * w - kGapTw;
    const double panelWidth = (panelsRight - kMarginTw) / 3;
    const double legendWidth = w - kMarginTw - kLegendFrom * w;
    // the largest size at which the formulas fit their panels and the legend its column
    double points = kMaxPoints;
    for (; points > kMinPoints; points -= kPointStep) {
        s.setFontSize(points);
        const double lines = static_cast<double>(kSluiceLegend.size()) * s.textHeight();
        if (WidestLine(s) <= panelWidth - kGapTw && WidestLegend(s) <= legendWidth - kGapTw / 2 &&
            lines <= h - 2 * kMarginTw)
            break;
    }
    s.setFontSize(points);
    const double lineH = s.textHeight();

    // the heading over the states
    s.text(kMarginTw, kMarginTw, kSluiceFigureHeading);
    const double captionTop = kMarginTw + lineH + kGapTw;
    const double formulaTop = h - kMarginTw - static_cast<double>(kSluiceFlowStates[0].formula.size()) * lineH;
    const double sketchTop = captionTop + lineH + kGapTw;
    const double sketchBottom = formulaTop - kGapTw - 2 * kTickTw - lineH - kGapTw;
    for (int i = 0; i < 3; ++i) {
        const SluiceFlowState& f = kSluiceFlowStates[static_cast<std::size_t>(i)];
        const double x0 = kMarginTw + i * panelWidth, x1 = x0 + panelWidth - kGapTw;
        s.text(x0, captionTop, std::string(f.caption) + std::string(f.condition));
        StateSketch(s, i, x0, sketchTop, x1, sketchBottom);
        s.setTextColor(PaletteColor(kLineColour));
        for (std::size_t k = 0; k < f.formula.size(); ++k)
            if (!f.formula[k].empty()) s.text(x0, formulaTop + static_cast<double>(k) * lineH, f.formula[k]);
    }

    // the legend at the right, from the top
    Pen(s, kLineColour);
    s.line(kLegendFrom * w - kGapTw / 2, kMarginTw, kLegendFrom * w - kGapTw / 2, h - kMarginTw);
    const double legendTop = std::max(kMarginTw, (h - static_cast<double>(kSluiceLegend.size()) * lineH) / 2);
    for (std::size_t k = 0; k < kSluiceLegend.size(); ++k)
        s.text(kLegendFrom * w + kGapTw / 2, legendTop + static_cast<double>(k) * lineH, kSluiceLegend[k]);
}

}  // namespace kelvo::report
