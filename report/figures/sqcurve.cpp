// The S~Q curves of the modified RRL method (see sqcurve.h).
#include "report/figures/sqcurve.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kelvo::report {

namespace {

constexpr double kMargin = 200;        // twips on every side of the plotting area
constexpr double kCurvePen = 30;       // twips: the curves two pixels wide
constexpr double kGridPen = 0;        // the thinnest line
constexpr double kSGridStep = 2;       // mm between the S grid lines
constexpr double kQGridStep = 20;      // mm/hr between the Q grid lines
constexpr int kQGridLines = 10;        // Q = 20 .. 180 (lines 2..10)
constexpr double kFlatSRange = 2;      // mm: the S range of a flat table
constexpr double kLabelPoints = 8;
constexpr Rgb kBlack{0, 0, 0}, kGreen{0, 255, 0}, kRed{255, 0, 0};

}  // namespace

void DrawSqCurves(DrawSurface& s, const std::vector<SqPoint>& points, double w, double h)
{
    if (points.empty()) return;
    double qmin = points.front().q, smin = points.front().s, qmax = 0, smax = 0;
    for (const SqPoint& p : points) {
        qmax = std::max(qmax, p.q);
        smax = std::max(smax, p.s);
        qmin = std::min(qmin, p.q);
        smin = std::min(smin, p.s);
    }
    const double qr = qmax - qmin;
    double sr = smax - smin;
    if (!(qr > 0) || !std::isfinite(qr) || !std::isfinite(sr)) return;
    if (!(sr > 0)) sr = kFlatSRange;
    const double xs = (w - 2 * kMargin) / qr, ys = (h - 2 * kMargin) / sr;
    auto x = [&](double q) { return (q - qmin) * xs + kMargin; };
    auto y = [&](double v) { return h - kMargin - (v - smin) * ys; };

    s.setPenWidth(kCurvePen);
    const std::pair<Rgb, double SqPoint::*> curves[] = {{kBlack, &SqPoint::s1}, {kGreen, &SqPoint::s2}, {kRed, &SqPoint::s}};
    for (const auto& [colour, member] : curves) {
        std::vector<std::pair<double, double>> line;
        for (const SqPoint& p : points) line.emplace_back(x(p.q), y(p.*member));
        s.setPenColor(colour);
        s.polyline(line);
    }

    // axes and grid lines
    s.setPenWidth(kGridPen);
    s.setPenColor(kBlack);
    s.setTextColor(kBlack);
    s.setFontSize(kLabelPoints);
    const double x0 = x(0), y0 = y(0), xr = (qr - qmin) * xs + kMargin, ytop = h - kMargin - (sr - smin) * ys;
    s.line(x0, y0, x0, ytop);
    const int sLines = static_cast<int>(std::nearbyint(sr / kSGridStep + 0.9001));
    for (int k = 1; k <= sLines; ++k) {
        const double v = kSGridStep * (k - 1);
        s.line(xr, y(v), x0 - 5, y(v));
        s.text(x0 - kMargin, y(v) - 30, std::to_string(static_cast<int>(v)));
    }
    s.line(x0, y0, xr, y0);
    for (int k = 2; k <= kQGridLines; ++k) {
        const double q = kQGridStep * (k - 1);
        if (q > qmax) break;
        s.line(x(q), ytop, x(q), y0 + 1);
        s.text(x(q) - (q >= 100 ? 100 : 50), y0 + 20, std::to_string(static_cast<int>(q)));
    }
}

}  // namespace kelvo::report
