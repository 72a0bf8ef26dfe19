// The independent lateral-overflow pond calculation (see lateralreference.h).
#include "tests/routing/lateralreference.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelvo::reference {

namespace {

constexpr double kDepthTolerance = 1e-12;  // m, Manning's normal depth: smooth in q for the solves
constexpr double kMinDepth = 1e-6;        // m, a depth never integrated below
constexpr double kCriticalFloor = 0.02;   // 1 - Fr^2 is held at this floor (flagged)
constexpr int kMinWeirSteps = 200;
// A Runge-Kutta step whose stiffness times its length passes kStiffLimit is taken in as many
// shorter steps as bring it to the limit, at most kMaxStiffSplit.
constexpr double kStiffLimit = 0.5;
constexpr int kMaxStiffSplit = 32;

// Brent's method on [a, b] with f(a) and f(b) of opposite signs: inverse quadratic interpolation
// and secant steps kept inside the bracket, bisection where they would not shrink it enough.
template <class F>
double Brent(F&& f, double a, double fa, double b, double fb, double tol)
{
    if (fa == 0) return a;
    if (fb == 0) return b;
    double c = a, fc = fa, d = b - a, e = d;
    for (int iter = 0; iter < 200; ++iter) {
        if ((fb > 0) == (fc > 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol1 = 2 * 1e-16 * std::fabs(b) + 0.5 * tol;
        const double xm = 0.5 * (c - b);
        if (std::fabs(xm) <= tol1 || fb == 0) return b;
        if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2 * xm * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc, r = fb / fc;
                p = s * (2 * xm * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) q = -q;
            p = std::fabs(p);
            if (2 * p < std::min(3 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = xm;
                e = d;
            }
        } else {
            d = xm;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol1 ? d : (xm > 0 ? tol1 : -tol1);
        fb = f(b);
    }
    return b;
}

// A root of f in [lo, hi] (f(lo) > 0 > f(hi) or the reverse), first narrowed around `guess` by
// steps growing from `step`, then by Brent's method to `tol`.
template <class F>
double SolveNear(F&& f, double lo, double flo, double hi, double fhi, double guess, double step, double tol)
{
    if (guess > lo && guess < hi) {
        const double fg = f(guess);
        if (fg == 0) return guess;
        const bool loSide = (fg > 0) == (flo > 0);  // the root lies above the guess
        if (loSide) {
            lo = guess;
            flo = fg;
        } else {
            hi = guess;
            fhi = fg;
        }
        for (double h = step; h < hi - lo; h *= 4) {
            const double x = loSide ? lo + h : hi - h;
            if (x <= lo || x >= hi) break;
            const double fx = f(x);
            if (fx == 0) return x;
            if ((fx > 0) == (flo > 0)) {
                lo = x;
                flo = fx;
                if (!loSide) break;
            } else {
                hi = x;
                fhi = fx;
                if (loSide) break;
            }
        }
    }
    return Brent(f, lo, flo, hi, fhi, tol);
}

}  // namespace

WeirLaw WeirLaw::Case(int coefficientCase)
{
    switch (coefficientCase) {
    case 1: return WeirLaw{2.6, 0.31, 0.23, 0.03, 1.018, 0.6, 0.7};
    case 2: return WeirLaw{2.6, 0.29, 0.32, 0.2, 1.09, 0.45, 0.8};
    case 3: return WeirLaw{2.6, 0.28, 0.37, 0.124, 1.032, 0.25, 0.8};
    default: return WeirLaw{2.6, 0.35, 0, 0, 0, 2.0 / 3.0, 2.0 / 3.0};
    }
}

double UnitOverflow(const WeirLaw& law, double channel, double pond, double crest, double bed)
{
    if (channel == crest || (crest >= channel && crest >= pond) || channel == pond) return 0;
    const bool forward = pond < channel;
    const double high = forward ? channel : pond, low = forward ? pond : channel;
    const double h1 = high - crest, h2 = low - crest;
    const double sign = forward ? 1.0 : -1.0;
    const double r = h2 / h1;
    const double w = crest - bed;
    const double C = law.c2 + (w > 0 ? law.c3 * h1 / w : 0.0);
    if (r <= law.freeLimit) return sign * C * h1 * std::sqrt(2 * kG * h1);
    if (r <= law.submergedLimit) return sign * C * (law.c5 - law.c4 * r) * h1 * std::sqrt(2 * kG * h1);
    return sign * law.submergedFactor * law.c2 * h2 * std::sqrt(2 * kG * (high - low));
}

double Channel::widthAt(double distance) const
{
    if (widths.empty()) return width;
    if (distance <= widths.front().distance) return widths.front().width;
    for (std::size_t i = 1; i < widths.size(); ++i) {
        const WidthPoint& a = widths[i - 1];
        const WidthPoint& b = widths[i];
        if (distance <= b.distance) return a.width + (b.width - a.width) * (distance - a.distance) / (b.distance - a.distance);
    }
    return widths.back().width;
}

double Pond::volumeAt(double level) const
{
    if (table.empty()) return std::max(level - bottom, 0.0) * area;
    double v = 0;
    for (std::size_t i = 1; i < table.size(); ++i) {
        const PondRow& a = table[i - 1];
        const PondRow& b = table[i];
        if (level <= a.level) return v;
        const double top = std::min(level, b.level);
        const double areaTop = a.area + (b.area - a.area) * (top - a.level) / (b.level - a.level);
        v += (a.area + areaTop) / 2 * (top - a.level);
        if (level <= b.level) return v;
    }
    return v + table.back().area * std::max(level - table.back().level, 0.0);
}

double Opening::dischargeAt(double level, double channel) const
{
    const double h = level - sill;
    if (h <= 0) return 0;
    if (intoChannel && channel > sill) {
        const double tail = std::max(channel, std::min(sill + height / 2, level));
        return level > tail ? c1 * width * height * std::sqrt(2 * kG * (level - tail)) : 0.0;
    }
    const auto weir = [&](double head) { return c2 * width * head * std::sqrt(head); };
    const auto orifice = [&](double head) { return c1 * width * height * std::sqrt(2 * kG * (head - height / 2)); };
    const double weirTop = 1.2 * height, orificeFrom = 1.8 * height;
    if (h <= weirTop) return weir(h);
    if (h >= orificeFrom) return orifice(h);
    const double a = weir(weirTop), b = orifice(orificeFrom);
    return a + (b - a) * (h - weirTop) / (orificeFrom - weirTop);
}

double Spillway::dischargeAt(double level) const
{
    const double h = level - crest;
    return h > 0 ? c * width * h * std::sqrt(h) : 0.0;
}

double Pond::outflowAt(double level, double channel) const
{
    double q = 0;
    for (const Opening& o : openings) q += o.dischargeAt(level, channel);
    for (const Spillway& s : spillways) q += s.dischargeAt(level);
    return q;
}

double Pond::levelOf(double volume) const
{
    // (a volume below 0, met only inside the pond-level solve, reads below the floor)
    if (table.empty()) return bottom + volume / area;
    if (volume <= 0) return floor() + volume / table.front().area;
    double lo = floor(), hi = table.back().level;
    const double full = volumeAt(hi);
    if (volume >= full) return hi + (volume - full) / table.back().area;
    while (hi - lo > 1e-12) {
        const double mid = 0.5 * (lo + hi);
        if (mid <= lo || mid >= hi) break;
        (volumeAt(mid) < volume ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

namespace {

// The wetted section of depth y on a bottom width B: both banks at their slopes, or along the weir
// (crest `w` above the bed, w >= 0) the weir-side bank only up to the crest, the weir's vertical
// plane above it, where the opening is no wetted wall. dAds is the change of the area along the
// reach at constant depth, of a bottom width changing by `widthRate` per metre.
struct Wetted {
    double A = 0, P = 0, T = 0, dAds = 0;
};

Wetted WettedSection(const Channel& c, double B, double widthRate, double y, bool onWeir, double w)
{
    const double pondDepth = onWeir ? std::min(y, w) : y;
    Wetted s;
    s.A = B * y + c.farBank * y * y / 2 + c.pondBank * (pondDepth * pondDepth / 2 + pondDepth * (y - pondDepth));
    s.P = B + y * std::sqrt(1 + c.farBank * c.farBank) + pondDepth * std::sqrt(1 + c.pondBank * c.pondBank);
    s.T = B + c.farBank * y + c.pondBank * pondDepth;
    s.dAds = widthRate * y;
    return s;
}

}  // namespace

double ManningFlow(const Channel& c, double depth)
{
    if (depth <= 0 || c.roughness <= 0 || c.slope <= 0) return 0;
    const Wetted s = WettedSection(c, c.widthAt(0), 0, depth, false, 0);
    const double R = s.A / s.P, r3 = std::cbrt(R);
    return s.A * r3 * r3 * std::sqrt(c.slope) / c.roughness;
}

double NormalDepth(const Channel& c, double q)
{
    if (q <= 0) return 0;
    double lo = 0, hi = 1;
    while (ManningFlow(c, hi) < q) {
        lo = hi;
        hi *= 2;
    }
    while (hi - lo > kDepthTolerance) {
        const double mid = 0.5 * (lo + hi);
        if (mid <= lo || mid >= hi) break;
        (ManningFlow(c, mid) < q ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// The water-surface equation. Let x run downstream, y be the depth, A(x, y) the wetted area, T its
// top width, and H = zb + y + a Q^2 / (2 g A^2) the energy head (a the velocity-head coefficient).
// The total change of the area is dA/dx = T dy/dx + dA/dx|y, the last part from the bottom width
// changing along the reach.
//
// Overflow leaving the channel (q > 0 per metre, dQ/dx = -q): the water that leaves takes the
// channel's velocity, and so its own specific energy, with it; the energy head of the flow that
// stays falls by friction alone (energy principle), dH/dx = -Sf. With dzb/dx = -S0:
//     dy/dx + a Q/(g A^2) dQ/dx - a Q^2/(g A^3) (T dy/dx + dA/dx|y) = S0 - Sf
//     dy/dx = (S0 - Sf - a Q (dQ/dx) / (g A^2) + a Q^2 (dA/dx|y) / (g A^3)) / (1 - a Q^2 T / (g A^3)).
// Without friction and slope in a prismatic channel this keeps y + Q^2 / (2 g A^2) along the weir.
//
// Back-flow from the pond (q < 0, dQ/dx = -q > 0): the entering water has no velocity along the
// channel and must be accelerated to the channel's, which costs energy; the momentum principle
// gives the same form with twice the discharge term:
//     dy/dx = (S0 - Sf - 2 a Q (dQ/dx) / (g A^2) + a Q^2 (dA/dx|y) / (g A^3)) / (1 - a Q^2 T / (g A^3)).
//
// Sf = n^2 Q^2 / (A^2 R^(4/3)) with R = A / P; along the weir the part of the weir-side bank above
// the crest is the weir's opening and no wetted wall (see WettedSection). The surface is integrated
// upstream, s = -x from the start section; dy/ds = -dy/dx, dQ/ds = q.
namespace {

struct Slope {
    double dy = 0, dQ = 0;
};

struct Tracker {
    const Channel& c;
    const SideWeir& w;
    double pond;
    double froudeMax = 0;
    bool nearCritical = false;

    double bedAt(double s) const { return c.bed + c.slope * s; }
    double crestAt(double s) const { return w.crest + c.slope * (s - w.offset); }

    // `widthRate` is the bottom width's change per metre upstream on the part being crossed.
    Slope slope(double s, double y, double Q, bool onWeir, double widthRate)
    {
        y = std::max(y, kMinDepth);
        Q = std::max(Q, 0.0);
        const double bed = bedAt(s), crest = crestAt(s);
        const Wetted sec = WettedSection(c, c.widthAt(s), widthRate, y, onWeir, std::max(crest - bed, 0.0));
        const double A = sec.A;
        const double q = onWeir ? UnitOverflow(w.law, bed + y, pond, crest, bed) : 0.0;
        const double R = A / sec.P;
        const double Sf = c.roughness > 0 ? c.roughness * c.roughness * Q * Q / (A * A * R * std::cbrt(R)) : 0.0;
        const double fr2 = c.alpha * Q * Q * sec.T / (kG * A * A * A);
        froudeMax = std::max(froudeMax, std::sqrt(fr2));
        double denominator = 1 - fr2;
        if (denominator < kCriticalFloor) {
            denominator = kCriticalFloor;
            nearCritical = true;
        }
        const double kappa = q >= 0 ? 1.0 : 2.0;
        // (dA/dx|y = -dA/ds|y)
        const double dydx = (c.slope - Sf + kappa * c.alpha * Q * q / (kG * A * A) - c.alpha * Q * Q * sec.dAds / (kG * A * A * A)) /
                            denominator;
        return Slope{-dydx, q};
    }

    // The width's change per metre upstream on [s0, s1], a part between two width points.
    double widthRate(double s0, double s1) const { return s1 > s0 ? (c.widthAt(s1) - c.widthAt(s0)) / (s1 - s0) : 0.0; }

    // One Runge-Kutta step from s over h, or where the surface is stiff over h the same stretch in
    // shorter steps. The stiffness is the change of dy/ds with the depth, read off the step's own
    // middle stages (their depths differ by h/2 (k2 - k1), their slopes by k3 - k2). Along a
    // drowned weir the submerged law's square root of the level difference makes it large: there
    // the channel stands a fraction of a millimetre above the pond, and a step near the method's
    // stability limit (about 2.8) swings the surface about the pond's level instead of following
    // it, overflowing up to a third more.
    bool stride(double s, double h, bool onWeir, double rate, double& y, double& Q, bool split)
    {
        const Slope k1 = slope(s, y, Q, onWeir, rate);
        const Slope k2 = slope(s + h / 2, y + h / 2 * k1.dy, Q + h / 2 * k1.dQ, onWeir, rate);
        const Slope k3 = slope(s + h / 2, y + h / 2 * k2.dy, Q + h / 2 * k2.dQ, onWeir, rate);
        const double apart = std::fabs(h / 2 * (k2.dy - k1.dy));
        if (!split && apart > 0) {
            const double stiff = std::fabs(k3.dy - k2.dy) * h / apart;
            if (stiff > kStiffLimit) {
                const int n = static_cast<int>(std::min(std::ceil(stiff / kStiffLimit), static_cast<double>(kMaxStiffSplit)));
                for (int i = 0; i < n; ++i)
                    if (!stride(s + h * i / n, h / n, onWeir, rate, y, Q, true)) return false;
                return true;
            }
        }
        const Slope k4 = slope(s + h, y + h * k3.dy, Q + h * k3.dQ, onWeir, rate);
        y += h / 6 * (k1.dy + 2 * k2.dy + 2 * k3.dy + k4.dy);
        Q += h / 6 * (k1.dQ + 2 * k2.dQ + 2 * k3.dQ + k4.dQ);
        y = std::max(y, kMinDepth);
        if (Q <= 0) {
            Q = 0;
            return false;
        }
        return true;
    }

    // Integrates by Runge-Kutta from s0 over `length` in `steps` steps, each shortened where the
    // surface is stiff; false when the discharge fell to 0.
    bool rungeKutta(double s0, double length, int steps, bool onWeir, double& y, double& Q)
    {
        const double h = length / steps;
        const double rate = widthRate(s0, s0 + length);
        for (int i = 0; i < steps; ++i)
            if (!stride(s0 + h * i, h, onWeir, rate, y, Q, false)) return false;
        return true;
    }

    // The energy head at s of depth y carrying Q, and the head's rise per metre upstream there:
    // friction, and for back-flow the acceleration of the water entering (see the equation).
    struct Head {
        double H = 0, rise = 0, q = 0, fr2 = 0;
    };
    Head head(double s, double y, double Q, bool onWeir)
    {
        const double bed = bedAt(s), crest = crestAt(s);
        const Wetted sec = WettedSection(c, c.widthAt(s), 0, y, onWeir, std::max(crest - bed, 0.0));
        const double A = sec.A, R = A / sec.P;
        Head e;
        e.q = onWeir ? UnitOverflow(w.law, bed + y, pond, crest, bed) : 0.0;
        e.H = bed + y + c.alpha * Q * Q / (2 * kG * A * A);
        e.rise = c.roughness > 0 ? c.roughness * c.roughness * Q * Q / (A * A * R * std::cbrt(R)) : 0.0;
        if (e.q < 0) e.rise -= c.alpha * Q * e.q / (kG * A * A);
        e.fr2 = c.alpha * Q * Q * sec.T / (kG * A * A * A);
        return e;
    }

    // One step from s0 over h by the energy balance of its two ends (the trapezoidal rule on the
    // head's rise and on the unit overflow): the subcritical depth at the upper end whose head is
    // the lower end's plus the mean rise over h, its discharge the lower end's plus the mean unit
    // overflow over h. False when no subcritical depth balances it (flagged) or the discharge
    // fell to 0.
    bool trapezoid(double s0, double h, bool onWeir, double& y, double& Q)
    {
        const Head e0 = head(s0, y, Q, onWeir);
        const auto gap = [&](double y1) {
            const double q1 = onWeir ? UnitOverflow(w.law, bedAt(s0 + h) + y1, pond, crestAt(s0 + h), bedAt(s0 + h)) : 0.0;
            const double Q1 = std::max(Q + h / 2 * (e0.q + q1), 0.0);
            const Head e1 = head(s0 + h, y1, Q1, onWeir);
            return std::pair{e1.H - e0.H - h / 2 * (e0.rise + e1.rise), e1};
        };
        double hi = y + 1;
        while (gap(hi).first <= 0) hi += 1;
        double lo = y;
        for (double step = 0.01;; step *= 2) {
            const auto [f, e] = gap(lo);
            if (e.fr2 >= 1 - kCriticalFloor) {
                nearCritical = true;
                return false;
            }
            if (f < 0) break;
            hi = lo;
            lo = std::max(lo - step, kMinDepth);
        }
        while (hi - lo > 1e-12) {
            const double mid = 0.5 * (lo + hi);
            if (mid <= lo || mid >= hi) break;
            (gap(mid).first < 0 ? lo : hi) = mid;
        }
        y = 0.5 * (lo + hi);
        const double q1 = onWeir ? UnitOverflow(w.law, bedAt(s0 + h) + y, pond, crestAt(s0 + h), bedAt(s0 + h)) : 0.0;
        Q += h / 2 * (e0.q + q1);
        froudeMax = std::max(froudeMax, std::sqrt(gap(y).second.fr2));
        if (Q <= 0) {
            Q = 0;
            return false;
        }
        return true;
    }

    // Integrates from s0 to s1 with about `steps` steps over the whole, each part between two
    // width points and probes taken by itself; records the probes' levels met on the way.
    bool march(double s0, double s1, int steps, bool onWeir, double& y, double& Q, std::vector<double>& probeLevels)
    {
        if (s1 <= s0) return true;
        std::vector<double> cuts = {s0, s1};
        for (const WidthPoint& p : c.widths)
            if (p.distance > s0 && p.distance < s1) cuts.push_back(p.distance);
        for (double p : w.probes)
            if (p > s0 && p < s1) cuts.push_back(p);
        std::sort(cuts.begin(), cuts.end());
        const bool trapezoidal = onWeir && w.trapezoidSteps > 0;
        for (std::size_t i = 1; i < cuts.size(); ++i) {
            const double a = cuts[i - 1], b = cuts[i];
            if (b - a <= 1e-12) continue;
            bool flowing = true;
            if (trapezoidal) {
                const int n = std::max(1, static_cast<int>(std::lround(w.trapezoidSteps * (b - a) / (s1 - s0))));
                for (int j = 0; j < n && flowing; ++j) flowing = trapezoid(a + (b - a) * j / n, (b - a) / n, onWeir, y, Q);
            } else {
                const int n = std::max(1, static_cast<int>(std::ceil(steps * (b - a) / (s1 - s0))));
                flowing = rungeKutta(a, b - a, n, onWeir, y, Q);
            }
            if (!flowing) return false;
            record(b, y, probeLevels);
        }
        return true;
    }

    void record(double s, double y, std::vector<double>& probeLevels) const
    {
        for (std::size_t i = 0; i < w.probes.size(); ++i)
            if (std::fabs(w.probes[i] - s) <= 1e-9) probeLevels[i] = bedAt(s) + y;
    }
};

}  // namespace

Profile TrackProfile(const Channel& c, const SideWeir& w, double flow, double startLevel, double pondLevel)
{
    Profile p;
    p.startLevel = startLevel;
    p.probeLevels.assign(w.probes.size(), startLevel);
    Tracker t{c, w, pondLevel};
    double y = startLevel - c.bed, Q = flow;
    if (flow <= 0) {
        // no flow at the start: the channel stands still at its start level
        p.downLevel = p.upLevel = startLevel;
        return p;
    }
    t.record(0, y, p.probeLevels);
    t.march(0, w.offset, std::max(1, w.reachSteps), false, y, Q, p.probeLevels);
    p.downLevel = t.bedAt(w.offset) + y;
    t.record(w.offset, y, p.probeLevels);
    const bool flowing =
        t.march(w.offset, w.offset + w.length, std::max(kMinWeirSteps, w.weirSteps), true, y, Q, p.probeLevels);
    p.upstreamFlow = Q;
    p.overflow = Q - flow;
    p.upLevel = flowing ? t.bedAt(w.offset + w.length) + y : pondLevel;
    p.stagnant = !flowing;
    p.froudeMax = t.froudeMax;
    p.nearCritical = t.nearCritical;
    return p;
}

ChannelStep SolveChannelStep(const Channel& c, const SideWeir& w, double inflow, double pondLevel, double guess)
{
    ChannelStep best;
    const auto profile = [&](double qDown) { return TrackProfile(c, w, qDown, c.bed + NormalDepth(c, qDown), pondLevel); };
    if (inflow <= 0) {
        // a step without inflow: the channel stands dry and exchanges nothing with the pond
        best.profile = profile(0);
        best.solved = true;
        return best;
    }
    // With the pond at or below the crest, a surface that carries the whole inflow past the weir
    // without reaching the crest anywhere is the step's.
    if (pondLevel <= w.crest) {
        const Profile whole = profile(inflow);
        if (whole.overflow == 0 && !whole.nearCritical) {
            best.qDown = inflow;
            best.profile = whole;
            best.solved = true;
            return best;
        }
    }
    // residual(qDown) = inflow - the discharge at the weir's upstream end: positive at qDown = 0,
    // and it falls as qDown grows (a higher channel overflows more and takes less back). A
    // discharge that drives the surface along the weir to critical flow overflows more than any
    // inflow: it counts as a negative residual.
    Profile last;
    double lastQ = -1;
    const auto residual = [&](double qDown) {
        if (qDown <= 0) return inflow;
        last = profile(qDown);
        lastQ = qDown;
        if (last.nearCritical || !std::isfinite(last.upstreamFlow)) return -inflow;
        return inflow - last.upstreamFlow;
    };
    double g = guess > 0 ? guess : inflow;
    double fg = residual(g);
    double lo = 0, flo = inflow, hi = g, fhi = fg;
    if (fg > 0) {
        // the root lies above the guess
        lo = g;
        flo = fg;
        for (double step = 0.001 * inflow + 1e-6; fhi > 0; step *= 2) {
            if (step > 1e3 * inflow || !std::isfinite(fhi)) return best;  // no discharge takes the inflow: unsolved
            hi = lo + step;
            fhi = residual(hi);
            if (fhi > 0) {
                lo = hi;
                flo = fhi;
            }
        }
    } else if (fg < 0) {
        for (double step = 0.001 * inflow + 1e-6;; step *= 2) {
            const double x = hi - step;
            if (x <= 0) break;  // [0, hi] brackets it
            const double fx = residual(x);
            if (fx >= 0) {
                lo = x;
                flo = fx;
                break;
            }
            hi = x;
            fhi = fx;
        }
    }
    const double tol = 1e-10 * std::max(inflow, 1e-3);
    best.qDown = fg == 0 ? g : Brent(residual, lo, flo, hi, fhi, tol);
    best.profile = best.qDown == lastQ ? last : profile(best.qDown);
    best.solved = std::isfinite(best.profile.upstreamFlow) && !best.profile.nearCritical &&
                  std::fabs(inflow - best.profile.upstreamFlow) <= 1e-6 * inflow;
    return best;
}

Run RouteLateralPond(const Channel& c, const SideWeir& w, const Pond& pond, const std::vector<double>& inflow, double dtSeconds)
{
    Run run;
    if (inflow.empty()) return run;
    run.steps.reserve(inflow.size());

    StepResult first;
    first.inflow = inflow[0];
    first.qDown = inflow[0];
    first.startLevel = c.bed + NormalDepth(c, inflow[0]);
    first.downLevel = first.startLevel + c.slope * w.offset;
    first.upLevel = first.downLevel + c.slope * w.length;
    first.pondLevel = pond.floor();
    run.steps.push_back(first);

    double volumeIn = 0;  // trapezoid of inflow less downstream and outlet discharge since step 1
    for (std::size_t k = 1; k < inflow.size(); ++k) {
        const StepResult& prev = run.steps[k - 1];
        const double qi = inflow[k];
        double guessQd = prev.qDown + (qi - prev.inflow);
        ChannelStep channel;
        const auto atPond = [&](double level) {
            channel = SolveChannelStep(c, w, qi, level, guessQd);
            if (channel.solved) guessQd = channel.qDown;
            return channel;
        };
        const auto stored = [&](double overflow) { return prev.storage + (prev.overflow + overflow) * dtSeconds / 2; };

        // a pond at or below the crest takes no part in the overflow: the step is explicit
        const double low = std::min(prev.pondLevel, w.crest);
        ChannelStep explicitStep = atPond(low);
        double level = 0, outflow = 0, storage = 0;
        double guess = prev.pondLevel;
        if (k >= 2) guess += prev.pondLevel - run.steps[k - 2].pondLevel;
        if (!pond.drains()) {
            level = pond.levelOf(std::max(stored(explicitStep.profile.overflow), 0.0));
            if (level > w.crest) {
                // the pond's level of this step acts on the overflow: solve level = level(storage(level))
                double solvedAt = -1;
                const auto gap = [&](double h) {
                    solvedAt = h;
                    return h - pond.levelOf(stored(atPond(h).profile.overflow));
                };
                const double fLow = w.crest - level;  // gap(crest): the overflow there is the explicit one
                const double high = level;
                const double fHigh = gap(high);
                level = SolveNear(gap, w.crest, fLow, high, fHigh, guess, 1e-4, 1e-10);
                if (solvedAt != level) atPond(level);
            } else {
                channel = explicitStep;
            }
            storage = std::max(stored(channel.profile.overflow), 0.0);
        } else {
            // what the pond holds at the end of the step before its own outflow
            const auto before = [&](double overflow) { return stored(overflow) - prev.outflow * dtSeconds / 2; };
            // the pond's level for a given overflow: V(h) + Qout(h) dt / 2 = before(overflow)
            const auto levelFor = [&](const ChannelStep& at) {
                const double held = before(at.profile.overflow);
                if (held <= 0) return pond.floor();
                const double tail = at.profile.startLevel;
                const auto f = [&](double h) { return pond.volumeAt(h) + pond.outflowAt(h, tail) * dtSeconds / 2 - held; };
                const double top = pond.levelOf(held);  // the outflow only lowers it
                const double fTop = f(top);
                if (fTop <= 0) return top;
                const double fFloor = f(pond.floor());
                if (fFloor >= 0) return pond.floor();
                return Brent(f, pond.floor(), fFloor, top, fTop, 1e-11);
            };
            level = levelFor(explicitStep);
            if (level > w.crest) {
                // the pond and the weir together: h = level(overflow(h)), rising in h (a higher
                // pond lets less over the weir and stands lower for it)
                double solvedAt = -1;
                const auto gap = [&](double h) {
                    solvedAt = h;
                    return h - levelFor(atPond(h));
                };
                const double fLow = w.crest - level;
                const double high = level;
                const double fHigh = gap(high);
                level = SolveNear(gap, w.crest, fLow, high, fHigh, guess, 1e-4, 1e-10);
                if (solvedAt != level) atPond(level);
            } else {
                channel = explicitStep;
            }
            const double held = before(channel.profile.overflow);
            if (held > 0) {
                outflow = pond.outflowAt(level, channel.profile.startLevel);
                storage = std::max(held - outflow * dtSeconds / 2, 0.0);
            }
        }

        StepResult r;
        r.inflow = qi;
        r.qDown = channel.qDown;
        r.overflow = channel.profile.overflow;
        r.startLevel = channel.profile.startLevel;
        r.downLevel = channel.profile.downLevel;
        r.upLevel = channel.profile.upLevel;
        r.storage = storage;
        r.pondLevel = level;
        r.outflow = outflow;
        r.froudeMax = channel.profile.froudeMax;
        r.nearCritical = channel.profile.nearCritical;
        r.solved = channel.solved;
        r.probeLevels = channel.profile.probeLevels;
        run.steps.push_back(r);

        volumeIn += (prev.inflow + qi - prev.qDown - r.qDown - prev.outflow - r.outflow) * dtSeconds / 2;
        const double held = pond.volumeAt(r.pondLevel);
        run.massBalance = std::max(run.massBalance, std::fabs(volumeIn - held));
        if (qi > 0) run.worstBalance = std::max(run.worstBalance, std::fabs(qi - r.qDown - r.overflow) / qi);
    }

    double peakStorage = 0;
    for (std::size_t k = 0; k < run.steps.size(); ++k) {
        const StepResult& s = run.steps[k];
        const int step = static_cast<int>(k) + 1;
        if (s.overflow > run.overflowPeak) {
            run.overflowPeak = s.overflow;
            run.overflowPeakStep = step;
        }
        if (s.pondLevel > run.pondPeak || run.pondPeakStep == 0) {
            run.pondPeak = s.pondLevel;
            run.pondPeakStep = step;
        }
        peakStorage = std::max(peakStorage, s.storage);
        run.froudeMax = std::max(run.froudeMax, s.froudeMax);
        run.nearCritical = run.nearCritical || s.nearCritical;
        if (!s.solved) ++run.unsolvedSteps;
    }
    run.massBalance = peakStorage > 0 ? run.massBalance / peakStorage : 0.0;
    return run;
}

}  // namespace kelvo::reference
