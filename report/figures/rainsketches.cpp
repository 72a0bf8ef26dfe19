// The hyetograph sketches of the rainfall-conditions screen (see rainsketches.h).
#include "report/figures/rainsketches.h"

#include <cmath>
#include <utility>

namespace kelvo::report {

namespace {

constexpr int kSketches = 5;
constexpr double kSketchStep = 1500;    // logical units from one sketch to the next
constexpr double kSketchFirst = 200;    // left edge of sketch 1
constexpr double kSketchWidth = 1200;
constexpr double kSketchBottom = 580;   // the time axis
constexpr double kBarWidth = 80;
constexpr int kBars = 14;
constexpr int kCurvePoints = 110;       // points of each half of the Ishiguro curve
constexpr double kCurveStep = 5;        // logical units between two points
constexpr double kCurveRise = 0.05;     // height of a point: 0.05·j² units
constexpr double kLinePixels = 2;       // width of the lines and points, pixels
constexpr double kTwipsPerPixel = 15;
constexpr int kBarColour = 6;           // brown of the 16-colour palette
constexpr int kLineColour = 0;          // black

// The top of bar k (1..14) of sketch `shape` (1, 2, 3, 5), in logical units from the top.
double BarTop(int shape, int k)
{
    switch (shape) {
    case 1: return 40.0 * (k - 1);
    case 2: return k <= 7 ? 580.0 - 80.0 * k : 80.0 * k - 560.0;
    case 3: return 580.0 - 40.0 * k;
    default:
        if (k <= 5) return 580.0 - 40.0 * k;
        if (k <= 8) return 40.0 * k - 200.0;
        if (k <= 10) return 980.0 - 50.0 * k;
        return 60.0 * k - 600.0;
    }
}

// Logical units to twips of the picture.
struct Scale {
    double sx, sy;
    double x(double v) const { return v * sx; }
    double y(double v) const { return v * sy; }
};

void Axis(DrawSurface& s, const Scale& at, double x0)
{
    s.line(at.x(x0), at.y(0), at.x(x0), at.y(kSketchBottom));
    s.line(at.x(x0), at.y(kSketchBottom), at.x(x0 + kSketchWidth), at.y(kSketchBottom));
}

void Bars(DrawSurface& s, const Scale& at, double x0, int shape)
{
    s.setBrushColor(PaletteColor(kBarColour));
    s.setBrushStyle(BrushStyle::Solid);
    for (int k = 1; k <= kBars; ++k)
        s.rectangle(at.x(x0 + kBarWidth * (k - 1)), at.y(BarTop(shape, k)), at.x(x0 + kBarWidth * k),
                    at.y(kSketchBottom));
    s.setBrushStyle(BrushStyle::Transparent);
}

// A point of the width of the lines.
void Point(DrawSurface& s, const Scale& at, double x, double y)
{
    const double half = kLinePixels * kTwipsPerPixel / 2;
    s.rectangle(at.x(x) - half, at.y(y) - half, at.x(x) + half, at.y(y) + half);
}

void IshiguroCurve(DrawSurface& s, const Scale& at, double x0)
{
    s.setBrushColor(PaletteColor(kLineColour));
    s.setBrushStyle(BrushStyle::Solid);
    for (int j = 1; j <= kCurvePoints; ++j) {
        const double rising = std::round(kCurveRise * j * j);
        const double falling = std::round(kCurveRise * (kCurvePoints - j) * (kCurvePoints - j));
        Point(s, at, x0 + kCurveStep * j - kCurveStep, kSketchBottom - rising);
        Point(s, at, x0 + kCurveStep * j + kCurveStep * kCurvePoints, kSketchBottom - falling);
    }
    s.setBrushStyle(BrushStyle::Transparent);
}

}  // namespace

void DrawRainShapeSketches(DrawSurface& s, double widthTwips, double heightTwips)
{
    const Scale at{widthTwips / kSketchScaleWidth, heightTwips / kSketchScaleHeight};
    s.setPenColor(PaletteColor(kLineColour));
    s.setPenWidth(kLinePixels * kTwipsPerPixel);
    s.setPenStyle(PenStyle::Solid);
    for (int shape = 1; shape <= kSketches; ++shape) {
        const double x0 = kSketchFirst + kSketchStep * (shape - 1);
        Axis(s, at, x0);
        if (shape == 4) IshiguroCurve(s, at, x0);
        else Bars(s, at, x0, shape);
    }
}

}  // namespace kelvo::report
