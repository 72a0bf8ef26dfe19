// Cross-section hydraulics of the lateral-overflow weir reach (see lateralsection.h).
//
// A section is handled as a polygon in a vertical plane (X across, Y elevation): its outline, the
// points where the crest level and the water level meet its banks, in boundary order from the top
// of the weir-side bank down to the bed and up to the top of the other bank. The area is the
// shoelace sum over the wetted points closed along the water surface, the perimeter the sum of
// the segments between the water points (from the crest point once the crest is under water).
#include "core/routing/lateralsection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/vb/vbmath.h"

namespace kelvo::lateral {

namespace {

constexpr double kG = 9.8;

// A whole count as a long long: counts beyond ±2^62 (levels no section reaches, infinite ones
// included) are held there and a count that is no number is the lowest, so that no conversion
// leaves the type's range.
long long HeldCount(double whole)
{
    constexpr double kHeld = 4611686018427387904.0;  // 2^62
    if (std::isnan(whole)) return static_cast<long long>(-kHeld);
    return static_cast<long long>(std::clamp(whole, -kHeld, kHeld));
}

// Levels are compared as whole millimetres (and tenths of them): Int(v x 1000 + 0.5001), the
// product in single precision for a single level.
long long Thousandths5001(float v) { return HeldCount(Count5001f(v, 1000.0f)); }
long long Thousandths5001(double v) { return HeldCount(Count5001(v, 1000.0)); }
long long TenThousandths5001(float v) { return HeldCount(Count5001f(v, 10000.0f)); }

// Coordinates of a single or compound section's polygon: at most 12 points after entry 0, kept
// without allocation (the tracking evaluates sections thousands of times a step).
struct FixedPoints {
    std::array<float, 16> v{};
    std::size_t count = 1;
    void push_back(float f) { v[count++] = f; }
    float& operator[](std::size_t i) { return v[i]; }
    const float& operator[](std::size_t i) const { return v[i]; }
};

// Points put in order in place, equal keys keeping their order (an insertion sort: the polygons
// are short).
template <class Less, class Swap>
void StableOrder(int from, int to, Less&& less, Swap&& moveDown)
{
    for (int i = from + 1; i <= to; ++i)
        for (int j = i; j > from && less(j, j - 1); --j) moveDown(j);
}

// The work polygon, 1-based; entry 0 stays (0, 0).
template <class Store>
struct PolygonOf {
    Store X, Y;
    int n = 0;
    PolygonOf()
    {
        if constexpr (!std::is_same_v<Store, FixedPoints>) {
            X.assign(1, 0.0f);
            Y.assign(1, 0.0f);
        }
    }
    void add(float x, float y)
    {
        X.push_back(x);
        Y.push_back(y);
        ++n;
    }
    void swapDown(int j)
    {
        std::swap(X[static_cast<std::size_t>(j)], X[static_cast<std::size_t>(j - 1)]);
        std::swap(Y[static_cast<std::size_t>(j)], Y[static_cast<std::size_t>(j - 1)]);
    }
    // Points from..to (1-based) put in order of Y, descending or ascending, equal Y by ascending X.
    void orderByLevel(int from, int to, bool descending)
    {
        StableOrder(
            from, to,
            [&](int a, int b) {
                if (y(a) != y(b)) return descending ? y(a) > y(b) : y(a) < y(b);
                return x(a) < x(b);
            },
            [&](int j) { swapDown(j); });
    }
    // Points 1..n put in order of X, equal X keeping their order.
    void orderByX()
    {
        StableOrder(1, n, [&](int a, int b) { return x(a) < x(b); }, [&](int j) { swapDown(j); });
    }
    float x(int i) const { return X[static_cast<std::size_t>(i)]; }
    float y(int i) const { return Y[static_cast<std::size_t>(i)]; }
    float& x(int i) { return X[static_cast<std::size_t>(i)]; }
};
using Polygon = PolygonOf<std::vector<float>>;
using ShortPolygon = PolygonOf<FixedPoints>;

// Shoelace area over points wL..wR, the polygon closed along the water surface (from wR back to
// wL); the running sum is kept in single precision.
template <class P>
float WettedArea(const P& p, int wL, int wR)
{
    if (wL == 0 && wR == 0) return 0;
    float a = 0;
    for (int j = wL; j <= wR; ++j) {
        const int next = j == wR ? wL : j + 1;
        const int prev = j == wL ? wR : j - 1;
        a = static_cast<float>(a + static_cast<double>(p.y(next) - p.y(prev)) * p.x(j));
    }
    return std::fabs(a / 2);
}

// Sum of the segments from point s to point e.
template <class P>
float Perimeter(const P& p, int s, int e)
{
    float sum = 0;
    for (int i = s + 1; i <= e; ++i) {
        if (i <= 1) continue;
        const double dx = p.x(i) - p.x(i - 1), dy = p.y(i) - p.y(i - 1);
        sum = static_cast<float>(sum + std::sqrt(dx * dx + dy * dy));
    }
    return sum;
}

}  // namespace

Banks PondSideBanks(const Banks& e, int16_t pondSide)
{
    if (pondSide != 1) return e;
    return Banks{e.HR, e.HL, e.DR, e.DL, e.BR, e.BL, e.HUR, e.HUL, e.UR, e.UL};
}

void SectionHydraulics(int shape, const Banks& k, float zb, float B, float H, float depth,
                       std::optional<double> crestLevel, int16_t revetmentMode, SectionFlow& out)
{
    if (shape != 1 && shape != 2) return;
    const bool weir = crestLevel.has_value();
    const float c = weir ? static_cast<float>(*crestLevel - zb) : 0.0f;
    const float d = depth;
    ShortPolygon p;
    int leftTop = 1, rightTop = 0;
    if (shape == 1) {
        p.add(0, zb + k.HL);
        p.add(k.HL * k.DL, zb);
        p.add(p.x(2) + B, zb);
        p.add(p.x(3) + k.HR * k.DR, zb + k.HR);
        rightTop = 4;
        if (weir) {
            p.add(p.x(2) - c * k.DL, zb + c);
            p.add(p.x(3) + c * k.DR, zb + c);
        }
        p.add(p.x(2) - d * k.DL, zb + d);
        p.add(p.x(3) + d * k.DR, zb + d);
    } else {
        p.add(0, zb + k.HL + k.HUL);
        p.add(k.HUL * k.UL, zb + k.HL);
        p.add(p.x(2) + k.BL, zb + k.HL);
        p.add(p.x(3) + k.HL * k.DL, zb);
        p.add(p.x(4) + B, zb);
        p.add(p.x(5) + k.HR * k.DR, zb + k.HR);
        p.add(p.x(6) + k.BR, zb + k.HR);
        p.add(p.x(7) + k.HUR * k.UR, zb + k.HR + k.HUR);
        rightTop = 8;
        // The two points at height h (level L) on the banks: on the low-water slopes up to the
        // lower berm, then on the upper slope of the lower berm's side, above both berms on the
        // upper slopes.
        const bool leftHigher = p.y(3) > p.y(6);
        const float lowerBerm = leftHigher ? p.y(6) : p.y(3), higherBerm = leftHigher ? p.y(3) : p.y(6);
        auto levelPoints = [&](float h, long long levelR3) {
            const float lowLeft = p.x(4) - h * k.DL, lowRight = p.x(5) + h * k.DR;
            const float upLeft = p.x(2) - (h - k.HL) * k.UL, upRight = p.x(7) + (h - k.HR) * k.UR;
            float left = upLeft, right = upRight;
            if (Thousandths5001(lowerBerm) >= levelR3) {
                left = lowLeft;
                right = lowRight;
            } else if (Thousandths5001(higherBerm) >= levelR3) {
                left = leftHigher ? lowLeft : upLeft;
                right = leftHigher ? upRight : lowRight;
            }
            p.add(left, zb + h);
            p.add(right, zb + h);
        };
        if (weir) levelPoints(c, Thousandths5001(*crestLevel));
        levelPoints(d, Thousandths5001(H));
    }
    // Above a bank's top a vertical revetment: the water point stands above the top point.
    if (revetmentMode == kRevetmentVertical) {
        if (Thousandths5001(p.y(leftTop)) < Thousandths5001(H)) p.x(p.n - 1) = p.x(leftTop);
        if (Thousandths5001(p.y(rightTop)) < Thousandths5001(H)) p.x(p.n) = p.x(rightTop);
    }

    // Boundary order: by X, then the weir-side half from its top down, the other half upwards.
    const int n = p.n, half = n / 2;
    p.orderByX();
    p.orderByLevel(1, half, true);
    p.orderByLevel(half + 1, n, false);

    // The water points (last match in each half) and the crest point of the weir side.
    const float crestSingle = weir ? static_cast<float>(*crestLevel) : 0.0f;
    const long long crestR3 = weir ? Thousandths5001(*crestLevel) : 0;
    int wL = 0, wR = 0, kL = 0;
    for (int i = 1; i <= n; ++i) {
        const bool water = TenThousandths5001(p.y(i)) == TenThousandths5001(H) || Thousandths5001(p.y(i)) == Thousandths5001(H);
        const bool crest = weir && (Thousandths5001(p.y(i)) == crestR3 || (shape == 1 && p.y(i) == crestSingle));
        if (water) (i <= half ? wL : wR) = i;
        if (crest && i <= half) kL = i;
    }
    // Above the crest the weir's vertical plane bounds the flow.
    if (weir && kL > 0)
        for (int i = 1; i < kL; ++i) p.x(i) = p.x(kL);

    out.A = WettedArea(p, wL, wR);
    const int s = weir && !(crestSingle > H) ? kL : wL;
    out.P = Perimeter(p, s, wR);
    if (wR > 0 && s > 0) {
        const double dx = p.x(wR) - p.x(s), dy = p.y(wR) - p.y(s);
        out.T = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    }
    if (out.P > 0) out.R = out.A / static_cast<double>(out.P);
}

namespace {

// Where level L crosses the banks of a section already placed on its bed zb: XL on the left bank,
// XR on the right, 0 where none is found. Above an end point the bank rises vertically
// (revetment 1) or continues its end segment.
std::pair<float, float> LevelCrossings(const std::vector<float>& X, const std::vector<float>& Y, int m, float zb,
                                       double L, int16_t revetmentMode)
{
    auto x = [&](int j) { return X[static_cast<std::size_t>(j)]; };
    auto y = [&](int j) { return Y[static_cast<std::size_t>(j)]; };
    const long long bedR3 = Thousandths5001(zb);
    const long long levelR3 = Thousandths5001(L);
    float XL = 0, XR = 0;
    int iL = 0, iR = 0;
    for (int j = 1; j <= m; ++j) {
        if (Thousandths5001(y(j)) == bedR3) break;
        if (Thousandths5001(y(j)) >= levelR3) {
            iL = j;
            while (iL + 1 <= m && Thousandths5001(y(iL + 1)) != bedR3 && Thousandths5001(y(iL + 1)) >= levelR3) ++iL;
            break;
        }
    }
    for (int j = iL + 1; j <= m; ++j)
        if (Thousandths5001(y(j)) >= levelR3) {
            iR = j;
            break;
        }
    if (iL > 0 && iL + 1 <= m && y(iL) - y(iL + 1) != 0.0f)
        XL = static_cast<float>(x(iL) + (x(iL + 1) - x(iL)) * (y(iL) - L) / (y(iL) - y(iL + 1)));
    if (iR > 1 && y(iR) - y(iR - 1) != 0.0f)
        XR = static_cast<float>(x(iR) - (x(iR) - x(iR - 1)) * (y(iR) - L) / (y(iR) - y(iR - 1)));
    if (iL == 0 && Thousandths5001(y(1)) < levelR3) {
        if (revetmentMode == kRevetmentVertical)
            XL = x(1);
        else if (m >= 2 && y(1) - y(2) != 0.0f)
            XL = static_cast<float>(x(1) - (x(2) - x(1)) * (L - y(1)) / (y(1) - y(2)));
    }
    if (iR == 0 && Thousandths5001(y(m)) < levelR3) {
        if (revetmentMode == kRevetmentVertical)
            XR = x(m);
        else if (m >= 2 && y(m) - y(m - 1) != 0.0f)
            XR = static_cast<float>(x(m) + (x(m) - x(m - 1)) * (L - y(m)) / (y(m) - y(m - 1)));
    }
    return {XL, XR};
}

}  // namespace

void CoordinateSectionHydraulics(std::span<const float> xs, std::span<const float> ys, float zb, float H, float depth,
                                 std::optional<float> crestLevel, int16_t pondSide, int16_t revetmentMode,
                                 SectionFlow& out)
{
    const int m = static_cast<int>(std::min(xs.size(), ys.size()));
    if (m < 2) return;
    const bool weir = crestLevel.has_value();
    // The section on its bed: the lowest point at zb.
    const float ymin = *std::min_element(ys.begin(), ys.begin() + m);
    std::vector<float> X(1, 0.0f), Y(1, 0.0f);
    for (int j = 0; j < m; ++j) {
        X.push_back(xs[static_cast<std::size_t>(j)]);
        Y.push_back(ys[static_cast<std::size_t>(j)] - ymin + zb);
    }
    const float W = zb + depth;
    std::pair<float, float> crestX{0, 0};
    if (weir) crestX = LevelCrossings(X, Y, m, zb, *crestLevel, revetmentMode);
    const auto waterX = LevelCrossings(X, Y, m, zb, W, revetmentMode);

    // Split at the left end of the bed: the left bank with its crest and water points from the
    // top down, then the right bank from the bed up.
    int b = 1;
    while (b < m && Y[static_cast<std::size_t>(b)] != zb) ++b;
    Polygon p;
    for (int j = 1; j <= b; ++j) p.add(X[static_cast<std::size_t>(j)], Y[static_cast<std::size_t>(j)]);
    if (weir) p.add(crestX.first, *crestLevel);
    p.add(waterX.first, W);
    const int leftEnd = p.n;
    p.orderByLevel(1, leftEnd, true);
    for (int j = b + 1; j <= m; ++j) p.add(X[static_cast<std::size_t>(j)], Y[static_cast<std::size_t>(j)]);
    if (weir) p.add(crestX.second, *crestLevel);
    p.add(waterX.second, W);
    p.orderByLevel(leftEnd + 1, p.n, false);
    const int n = p.n;

    // The first crest and water points from the top of the left bank, then the last ones after them.
    const long long crestR3 = weir ? Thousandths5001(*crestLevel) : 0;
    const long long waterR3 = Thousandths5001(W);
    int kL = 0, wL = 0, kR = 0, wR = 0, q = n;
    for (int i = 1; i <= n; ++i) {
        if (weir && Thousandths5001(p.y(i)) == crestR3) kL = i;
        if (Thousandths5001(p.y(i)) == waterR3) wL = i;
        if (wL > 0 && (!weir || kL > 0)) {
            q = i;
            break;
        }
    }
    for (int i = q + 1; i <= n; ++i) {
        if (weir && Thousandths5001(p.y(i)) == crestR3) kR = i;
        if (Thousandths5001(p.y(i)) == waterR3) wR = i;
    }
    // The pond-side bank above the crest becomes the weir's vertical plane.
    if (weir) {
        if (pondSide == 1 && kR > 0)
            for (int i = kR + 1; i <= n; ++i) p.x(i) = p.x(kR);
        else if (pondSide != 1 && kL > 0)
            for (int i = 1; i < kL; ++i) p.x(i) = p.x(kL);
    }
    out.A = WettedArea(p, wL, wR);
    int s = wL, e = wR;
    if (weir && !(*crestLevel > H)) {
        if (pondSide == 1)
            e = kR;
        else
            s = kL;
    }
    out.P = Perimeter(p, s, e);
    if (out.P > 0) out.R = out.A / static_cast<double>(out.P);
}

std::optional<BottomSegment> SectionBottomSegment(std::span<const float> y)
{
    const int m = static_cast<int>(y.size());
    if (m < 2) return std::nullopt;
    const float ymin = *std::min_element(y.begin(), y.end());
    int count = 0, last = 0;
    for (int j = 1; j <= m; ++j)
        if (y[static_cast<std::size_t>(j - 1)] == ymin) {
            ++count;
            last = j;
        }
    auto Yv = [&](int j) { return y[static_cast<std::size_t>(j - 1)]; };
    if (count == 1) {
        const int i = last;
        if (i == 1 || i == m) return std::nullopt;  // no bank on one side
        if (Yv(i - 1) >= Yv(i + 1)) return BottomSegment{i, i + 1};
        return BottomSegment{i - 1, i};
    }
    if (count == 2) return BottomSegment{last - 1, last};
    return std::nullopt;
}

void TableSectionAtLevel(std::span<const float> z, std::span<const float> b, std::span<const float> s,
                         double crestLevel, float h, SectionFlow& out)
{
    const int rows = static_cast<int>(std::min(z.size(), b.size()));
    if (rows < 2) return;
    const bool withPerimeter = s.size() >= static_cast<std::size_t>(rows);
    auto Z = [&](int j) { return z[static_cast<std::size_t>(j - 1)]; };
    auto Bw = [&](int j) { return b[static_cast<std::size_t>(j - 1)]; };
    auto S = [&](int j) { return s[static_cast<std::size_t>(j - 1)]; };
    double area = 0;                            // rows below the band (double without a perimeter table)
    float areaSingle = 0;                       // the same kept in single precision with one
    float runPerimeter = withPerimeter ? S(1) : 0.0f;
    for (int j = 2; j <= rows; ++j) {
        const float dz = Z(j) - Z(j - 1);
        if (static_cast<float>(Z(j) - h) >= 0.0f) {
            float T = out.T;
            if (dz != 0.0f) T = static_cast<float>(Bw(j - 1) + (Bw(j) - Bw(j - 1)) * (h - Z(j - 1)) / dz);
            float P = out.P;
            double A;
            if (withPerimeter) {
                if (dz != 0.0f) P = static_cast<float>(runPerimeter + S(j) * (h - Z(j - 1)) / dz);
                A = areaSingle + (T + Bw(j - 1)) / 2.0 * (h - Z(j - 1));
            } else {
                P = T;
                A = (T + Bw(j - 1)) / 2.0 * (h - Z(j - 1)) + area;
            }
            // The pond-side half of the widening above a crest under water is cut off.
            if (static_cast<float>(crestLevel) < h) {
                const double zc = crestLevel;
                double Wc = 0;
                for (int r = 2; r <= rows; ++r)
                    if (Z(r) >= zc) {
                        const float bandHeight = Z(r) - Z(r - 1);
                        if (bandHeight != 0.0f) Wc = Bw(r - 1) + (Bw(r) - Bw(r - 1)) * (zc - Z(r - 1)) / bandHeight;
                        break;
                    }
                double e = (T - Wc) / 2;
                if (e <= 0) e = 0;
                A -= (h - zc) * e / 2;
                T = static_cast<float>(T - e / 2);
                if (withPerimeter)
                    P = static_cast<float>(P - std::sqrt(e * e + (h - zc) * (h - zc)));
                else
                    P = T;
            }
            out.A = static_cast<float>(A);
            out.T = T;
            out.P = P;
            if (P != 0.0f) out.R = A / P;
            return;
        }
        area += (Bw(j - 1) + Bw(j)) / 2.0 * dz;
        areaSingle = static_cast<float>(areaSingle + (Bw(j - 1) + Bw(j)) / 2.0 * dz);
        if (withPerimeter) runPerimeter += S(j);
    }
    // Above the top row: vertical walls from the top row.
    const float top = Z(rows), width = Bw(rows);
    const double above = h - top;
    const double A = (withPerimeter ? areaSingle : area) + width * above;
    out.T = width;
    out.P = withPerimeter ? static_cast<float>(runPerimeter + 2 * above) : width;
    out.A = static_cast<float>(A);
    if (out.P != 0.0f) out.R = A / out.P;
}

double CriticalWaterLevel(int shape, float level, double q, float H1, float H2, float D1, float D2, float BB1,
                          float BB2, float U1, float U2, float zb, float B)
{
    if (shape != 1 && shape != 2) return 0;
    if (!(B > 0)) return zb;
    const bool bank1Below = static_cast<float>(zb + H1) < level;
    const bool bank2Below = static_cast<float>(zb + H2) < level;
    if (shape == 1 || (!bank1Below && !bank2Below)) {
        const double m = (D1 + D2) / static_cast<double>(B);
        const double h1 = std::cbrt(q * q / (kG * B * B));
        double h = h1;
        for (int i = 2; i <= 10; ++i) {
            const double next = h1 * std::cbrt(1 + m * h) / (1 + m * h / 2);
            if (std::fabs(next - h) <= 0.001) return zb + next;
            h = next;
        }
        return zb + h;
    }
    double F = 0, G = 0, K = 0;
    const double side1G = D1 * H1 + BB1 - U1 * H1, side1K = -D1 * H1 * H1 / 2 - BB1 * H1 + U1 * H1 * H1 / 2;
    const double side2G = D2 * H2 + BB2 - U2 * H2, side2K = -D2 * H2 * H2 / 2 - BB2 * H2 + U2 * H2 * H2 / 2;
    if (bank1Below && bank2Below) {
        F = U1 + U2;
        G = B + side1G + side2G;
        K = side1K + side2K;
    } else if (bank2Below) {
        F = D1 + U2;
        G = B + side2G;
        K = side2K;
    } else {
        F = D2 + U1;
        G = B + side1G;
        K = side1K;
    }
    auto f = [&](float h) {
        const double T = F * h + G;
        const double A = F / 2 * h * h + G * h + K;
        return T * q * q / kG - A * A * A;
    };
    float h = 0;
    for (int j = 0; j <= 3; ++j) {
        const float step = static_cast<float>(std::pow(10.0, -j));
        const int tries = j == 0 ? 20 : 10;
        for (int t = 0; t < tries; ++t) {
            h += step;
            if (f(h) < 0) {
                h -= step;
                break;
            }
        }
    }
    return zb + h;
}

}  // namespace kelvo::lateral
