// The geometry of the PDF writer's shapes (see pdfgeometry.h).
#include "gui/print/pdfgeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kelvo::gui::pdf {

namespace {

// Qt's Bezier approximation of a quarter ellipse.
constexpr double kKappa = 0.5522847498;

// Qt's Bezier of one parameter interval of `b` (four points).
std::array<Pt, 4> SplitLeft(std::array<Pt, 4>& b, double t)
{
    // De Casteljau's cut at `t`: the returned curve covers 0 to `t`, while `b` is left holding the
    // rest, from `t` to 1. OnInterval relies on both results.
    std::array<Pt, 4> l;
    auto lerp = [](Pt p, Pt q, double s) { return Pt{p.x + s * (q.x - p.x), p.y + s * (q.y - p.y)}; };
    l[0] = b[0];
    l[1] = lerp(b[0], b[1], t);
    l[2] = lerp(b[1], b[2], t);  // held for a moment
    b[2] = lerp(b[2], b[3], t);
    // l[2] still holds the point between the old b[1] and b[2] here; it gets its final value on
    // the next line, so the two can't be swapped.
    b[1] = lerp(l[2], b[2], t);
    l[2] = lerp(l[1], l[2], t);
    l[3] = b[0] = lerp(l[2], b[1], t);
    return l;
}
std::array<Pt, 4> OnInterval(std::array<Pt, 4> b, double t0, double t1)
{
    if (t0 == 0 && t1 == 1) return b;
    SplitLeft(b, t0);
    // After the first cut `b` runs from t0 to 1, so t1 is rescaled to it: for 0.25 to 0.75 the
    // second cut is at 0.5 / 0.75 = 2/3. t0 must be below 1, or this divides by zero.
    return SplitLeft(b, (t1 - t0) / (1 - t0));
}

bool FuzzyZero(double v) { return std::fabs(v) <= 1e-12; }
// A relative compare: beside a zero it holds just for another exact zero, which is why tests
// against 0 use FuzzyZero.
bool FuzzyEqual(double p, double q) { return std::fabs(p - q) * 1e12 <= std::min(std::fabs(p), std::fabs(q)); }

// The curve parameter of an arc angle (degrees, 0..90) on Qt's quarter ellipse.
double TForArcAngle(double angle)
{
    // At 0 the divisor of the first step below would be zero, so this end has to be answered
    // beforehand.
    if (FuzzyZero(angle)) return 0;
    if (FuzzyEqual(angle, 90)) return 1;
    const double radians = angle * std::numbers::pi / 180.0;
    const double cosAngle = std::cos(radians), sinAngle = std::sin(radians);
    const double k = kKappa;
    double tc = angle / 90;
    // Newton steps on the curve's x(t) = cos(angle), starting from the angle's share of 90
    // degrees.
    for (int i = 0; i < 2; ++i)
        tc -= ((((2 - 3 * k) * tc + 3 * (k - 1)) * tc) * tc + 1 - cosAngle) / (((6 - 9 * k) * tc + 6 * (k - 1)) * tc);
    double ts = tc;
    for (int i = 0; i < 2; ++i)
        ts -= ((((3 * k - 2) * ts - 6 * k + 3) * ts + 3 * k) * ts - sinAngle) / (((9 * k - 6) * ts + 12 * k - 6) * ts + 3 * k);
    return 0.5 * (tc + ts);
}

}  // namespace

bool Same(Pt a, Pt b)
{
    // A coordinate of exactly 0 is compared absolutely, since a relative tolerance would shrink to
    // nothing there. Otherwise 1000 and 1000 + 1e-10 count as the same.
    auto fuzzy = [](double p, double q) {
        if (p == 0 || q == 0) return std::fabs(p - q) <= 1e-12;
        return std::fabs(p - q) * 1e12 <= std::min(std::fabs(p), std::fabs(q));
    };
    return fuzzy(a.x, b.x) && fuzzy(a.y, b.y);
}

// The point of the ellipse in `r` at `angle` degrees, as Qt finds it.
Pt EllipsePoint(const Box& r, double angle)
{
    if (r.w == 0 && r.h == 0) return {};
    // Folds the angle into one turn, negative ones too: -90 becomes 270.
    const double theta = angle - 360 * std::floor(angle / 360);
    double t = theta / 90;
    const int quadrant = static_cast<int>(t);
    t -= quadrant;
    t = TForArcAngle(90 * t);
    // Odd quadrants run from the vertical axis to the horizontal one, so the parameter is
    // reversed: 120 degrees solves for 30 and uses 1 - t.
    if (quadrant & 1) t = 1 - t;
    const double mt = 1 - t;
    double b = mt * mt, c = t * t;
    // These need the plain squares, so they come before `b` and `c` are scaled into the two middle
    // Bezier weights.
    const double d = c * t, a = b * mt;
    b *= 3 * t;
    c *= 3 * mt;
    Pt p{a + b + c * kKappa, d + c + b * kKappa};
    if (quadrant == 1 || quadrant == 2) p.x = -p.x;
    // y grows downwards. At 90 degrees in a box at (0, 0), 100 wide and 50 high, p is (0, -1) and
    // the result (50, 0), the middle of the top edge.
    if (quadrant == 0 || quadrant == 1) p.y = -p.y;
    const Pt ctr = r.center();
    return {ctr.x + r.w / 2 * p.x, ctr.y + r.h / 2 * p.y};
}

namespace {

// The points of Qt's four quarter curves of the ellipse in `r`, from its right end: the start and
// three a curve.
std::array<Pt, 13> QuarterCurves(const Box& r)
{
    const double x = r.x, y = r.y, w = r.w, h = r.h, w2 = w / 2, h2 = h / 2, w2k = w2 * kKappa, h2k = h2 * kKappa;
    // The order is right, bottom, left, top, right, with every third point on the ellipse.
    // ArcCurves' index arithmetic depends on it.
    return {Pt{x + w, y + h2},
            Pt{x + w, y + h2 + h2k}, Pt{x + w2 + w2k, y + h}, Pt{x + w2, y + h},
            Pt{x + w2 - w2k, y + h}, Pt{x, y + h2 + h2k}, Pt{x, y + h2},
            Pt{x, y + h2 - h2k}, Pt{x + w2 - w2k, y}, Pt{x + w2, y},
            Pt{x + w2 + w2k, y}, Pt{x + w, y + h2 - h2k}, Pt{x + w, y + h2}};
}

// Qt's curves of the arc of the ellipse in `r` from `start` over `sweep` degrees: the start point,
// and the curves' points (three a curve) in `curves`.
Pt ArcCurves(const Box& r, double start, double sweep, std::vector<Pt>& curves)
{
    curves.clear();
    const std::array<Pt, 13> points = QuarterCurves(r);
    sweep = std::clamp(sweep, -360.0, 360.0);
    if (start == 0.0) {
        if (sweep == 360.0) {
            for (int i = 11; i >= 0; --i) curves.push_back(points[i]);
            return points[12];
        }
        if (sweep == -360.0) {
            for (int i = 1; i <= 12; ++i) curves.push_back(points[i]);
            return points[0];
        }
    }
    // Quarters are counted by floor, so they may be negative or above 3. A start of 45 with a
    // sweep of 90 gives segments 0 and 1, with both fractions 0.5.
    int startSegment = static_cast<int>(std::floor(start / 90));
    int endSegment = static_cast<int>(std::floor((start + sweep) / 90));
    double startT = (start - startSegment * 90) / 90;
    double endT = (start + sweep - endSegment * 90) / 90;
    const int delta = sweep > 0 ? 1 : -1;
    // Going backwards, the fractions are measured in the direction of travel.
    if (delta < 0) {
        startT = 1 - startT;
        endT = 1 - endT;
    }
    if (FuzzyZero(startT - 1)) {
        startT = 0;
        startSegment += delta;
    }
    // An end that only touches a quarter belongs to the one before: from 0 over 90, segment 1 at 0
    // becomes segment 0 at 1, one whole curve.
    if (FuzzyZero(endT)) {
        endT = 1;
        endSegment -= delta;
    }
    startT = TForArcAngle(startT * 90);
    endT = TForArcAngle(endT * 90);
    const bool splitAtStart = !FuzzyZero(startT);
    const bool splitAtEnd = !FuzzyZero(endT - 1);
    const int end = endSegment + delta;
    // No quarter is left to draw, as for a start of 0 and a sweep of 0. The loop would add
    // nothing, and curves.back() after it needs an element.
    if (startSegment == end) {
        const int j = 3 * (3 - ((startSegment % 4) + 4) % 4);
        return delta > 0 ? points[j + 3] : points[j];
    }
    const Pt startPoint = EllipsePoint(r, start), endPoint = EllipsePoint(r, start + sweep);
    for (int i = startSegment; i != end; i += delta) {
        // Angles grow against the order of the points, so quarter 0 lies at points 9 to 12 and
        // quarter -1, taken as 3, at points 0 to 3.
        const int j = 3 * (3 - ((i % 4) + 4) % 4);
        std::array<Pt, 4> b = delta > 0 ? std::array<Pt, 4>{points[j + 3], points[j + 2], points[j + 1], points[j]}
                                        : std::array<Pt, 4>{points[j], points[j + 1], points[j + 2], points[j + 3]};
        if (startSegment == endSegment && FuzzyEqual(startT, endT)) return startPoint;
        if (i == startSegment) {
            if (i == endSegment && splitAtEnd) b = OnInterval(b, startT, endT);
            else if (splitAtStart) b = OnInterval(b, startT, 1);
        } else if (i == endSegment && splitAtEnd) {
            b = OnInterval(b, 0, endT);
        }
        curves.insert(curves.end(), {b[1], b[2], b[3]});
    }
    curves.back() = endPoint;
    return startPoint;
}

}  // namespace

void AddEllipse(Path& path, const Box& r)
{
    std::vector<Pt> c;
    path.moveTo(ArcCurves(r, 0, -360, c));
    for (std::size_t i = 0; i + 2 < c.size(); i += 3) path.cubicTo(c[i], c[i + 1], c[i + 2]);
}

void ArcTo(Path& path, const Box& r, double start, double sweep)
{
    std::vector<Pt> c;
    // lineTo drops the line if the path already ends at the arc's start.
    path.lineTo(ArcCurves(r, start, sweep, c));
    for (std::size_t i = 0; i + 2 < c.size(); i += 3) path.cubicTo(c[i], c[i + 1], c[i + 2]);
}

Box Bounds(const Path& path)
{
    if (path.pts.empty()) return {};
    double x0 = path.pts[0].x, x1 = x0, y0 = path.pts[0].y, y1 = y0;
    auto add = [&](Pt p) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    };
    std::size_t at = 0;
    Pt last = path.pts[0];
    for (Path::Kind k : path.kinds) {
        if (k != Path::Curve) {
            last = path.pts[at++];
            add(last);
            continue;
        }
        const Pt p0 = last, p1 = path.pts[at], p2 = path.pts[at + 1], p3 = path.pts[at + 2];
        at += 3;
        add(p3);
        // Adds the curve's points where one coordinate turns, found as roots of its derivative
        // divided by 3. Values 0, 1, 1, 0 give qa 0, qb -2, qc 1, so t = 0.5 and an extreme of
        // 0.75, not the control points' 1.
        auto extremes = [&](double a0, double a1, double a2, double a3) {
            // derivative: 3(-a0 + 3a1 - 3a2 + a3) t^2 + 6(a0 - 2a1 + a2) t + 3(a1 - a0)
            const double qa = -a0 + 3 * a1 - 3 * a2 + a3, qb = 2 * (a0 - 2 * a1 + a2), qc = a1 - a0;
            double ts[2];
            int n = 0;
            if (std::fabs(qa) < 1e-12) {
                if (std::fabs(qb) > 1e-12) ts[n++] = -qc / qb;
            } else {
                const double disc = qb * qb - 4 * qa * qc;
                if (disc >= 0) {
                    const double s = std::sqrt(disc);
                    ts[n++] = (-qb + s) / (2 * qa);
                    ts[n++] = (-qb - s) / (2 * qa);
                }
            }
            for (int i = 0; i < n; ++i) {
                const double t = ts[i];
                // The ends are in the bounds already, and roots outside 0 to 1 lie off the drawn
                // piece.
                if (t <= 0 || t >= 1) continue;
                const double mt = 1 - t;
                const Pt p{mt * mt * mt * p0.x + 3 * mt * mt * t * p1.x + 3 * mt * t * t * p2.x + t * t * t * p3.x,
                           mt * mt * mt * p0.y + 3 * mt * mt * t * p1.y + 3 * mt * t * t * p2.y + t * t * t * p3.y};
                add(p);
            }
        };
        extremes(p0.x, p1.x, p2.x, p3.x);
        extremes(p0.y, p1.y, p2.y, p3.y);
        last = p3;
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace kelvo::gui::pdf
