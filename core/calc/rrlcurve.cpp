// The storage-runoff (S~Q) table of the modified RRL method and the readings the calculation makes
// of it: the storage at a given outflow, the outflow of an implicit storage balance and the exact
// step of the storage routing.
#include "core/calc/rrlcurve.h"

#include <algorithm>
#include <cmath>

#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

// Int(x × 1000 + 0.5001) / 1000 with x × 1000 in single precision, kept as a single: the curve's
// storages and flows to three decimals.
float Round5001To3Single(float x) { return static_cast<float>(Round5001fTo3(x)); }

// S1 = K × Q^N (Q^N in double precision, the product single), capped at s1Full, then rounded to three decimals.
float PipeStorage(float k, float n, float s1Full, float q)
{
    float s1 = q > 0 ? static_cast<float>(static_cast<double>(k) * std::pow(static_cast<double>(q), static_cast<double>(n))) : 0.0f;
    if (s1 > s1Full) s1 = s1Full;
    return Round5001To3Single(s1);
}

// Sorts points lo..hi (0-based, inclusive) into ascending Q by the stack quicksort the table has
// always used: pivot the Q of the middle point (rounded half to even), the right part pushed.
void SortPoints(RrlCurve& c)
{
    auto swapPoints = [&c](int a, int b) {
        std::swap(c.q[a], c.q[b]);
        std::swap(c.s1[a], c.s1[b]);
        std::swap(c.s2[a], c.s2[b]);
    };
    std::vector<std::pair<int, int>> stack;
    stack.emplace_back(1, c.count);  // 1-based ranges as the old code kept them
    while (!stack.empty()) {
        auto [lo, hi] = stack.back();
        stack.pop_back();
        while (lo < hi) {
            int i = lo, k = hi;
            const int mid = static_cast<int>(RoundHalfEven((lo + hi) / 2.0));
            const float pivot = c.q[mid - 1];
            while (i <= k) {
                while (c.q[i - 1] < pivot) ++i;
                while (c.q[k - 1] > pivot) --k;
                if (k >= i) {
                    swapPoints(i - 1, k - 1);
                    ++i;
                    --k;
                }
            }
            if (i < hi) stack.emplace_back(i, hi);
            hi = k;
        }
    }
}

// Fills S2 at the points without a value (S2 not above 0): 0 before the first entered point, on
// the line through the last entered point passed and the next entered point ahead (or the one a
// search found before, at first the origin), the slope kept while the two points coincide.
void FillSurfaceStorage(RrlCurve& c)
{
    bool passed = false;
    float q1 = 0, y1 = 0, q2 = 0, y2 = 0;
    float slope = 0;  // starts at 0 on every build
    for (int i = 0; i < c.count; ++i) {
        if (c.s2[i] > 0) {
            passed = true;
            q1 = c.q[i];
            y1 = c.s2[i];
        } else if (passed) {
            for (int j = i; j < c.count; ++j) {
                if (c.s2[j] > 0) {
                    q2 = c.q[j];
                    y2 = c.s2[j];
                    break;
                }
            }
            // m = (Y1 − Y2) / (Q1 − Q2); b = Y1 − m·Q1; S2 = m·Q + b
            if (static_cast<float>(q1 - q2) != 0) slope = (y1 - y2) / (q1 - q2);
            const float b = y1 - slope * q1;
            c.s2[i] = slope * c.q[i] + b;
        } else {
            c.s2[i] = 0;
        }
    }
}

}  // namespace

RrlCurve BuildRrlCurve(float k, float n, float s1Full, const std::vector<RrlUserRow>& rows)
{
    RrlCurve c;
    for (int i = 0; i < kRrlCurveBasePoints; ++i) {
        c.q[i] = Round5001To3Single(static_cast<float>(i) * kRrlCurveStepQ);
        c.s1[i] = PipeStorage(k, n, s1Full, c.q[i]);
    }
    int added = 0;
    for (const RrlUserRow& row : rows) {
        const auto base = std::find(c.q.begin(), c.q.begin() + kRrlCurveBasePoints, row.q);
        if (base != c.q.begin() + kRrlCurveBasePoints) {
            c.s2[static_cast<std::size_t>(base - c.q.begin())] = row.s2;
            continue;
        }
        if (added == kRrlCurveMaxAdded) continue;  // the table is full
        const int at = kRrlCurveBasePoints + added++;
        c.q[at] = row.q;
        c.s2[at] = row.s2;
        c.s1[at] = row.q > 0 ? PipeStorage(k, n, s1Full, row.q) : 0.0f;
    }
    c.count = kRrlCurveBasePoints + added;
    SortPoints(c);
    FillSurfaceStorage(c);
    for (int i = 0; i < c.count; ++i) c.s[i] = c.s1[i] + c.s2[i];
    return c;
}

std::vector<RrlUserRow> PondRrlRows(const Model& m, int st, int p)
{
    const float stored = m.RrlS2Count.get(st, p);
    const int n = std::isfinite(stored) ? static_cast<int>(std::clamp(RoundHalfEven(stored), 0.0, double(kRrlUserRows))) : 0;
    std::vector<RrlUserRow> rows;
    for (int j = 1; j <= n; ++j) rows.push_back({m.RrlS2Q.get(st, p, j), m.RrlS2.get(st, p, j)});
    return rows;
}

RrlCurve PondRrlCurve(const Model& m, int st, int p)
{
    return BuildRrlCurve(m.RrlK.get(st, p), m.RrlN.get(st, p), m.RrlS1Full.get(st, p), PondRrlRows(m, st, p));
}

void StoreRrlCurve(Model& m, int st, int p)
{
    if (!m.RrlCurveQ.inBounds({st, p, kRrlCurveMaxPoints}) || !m.RrlCurveS.inBounds({st, p, kRrlCurveMaxPoints, 3})) return;
    const RrlCurve c = PondRrlCurve(m, st, p);
    for (int i = 1; i <= kRrlCurveMaxPoints; ++i) {
        const bool used = i <= c.count;
        const std::size_t at = static_cast<std::size_t>(i - 1);
        m.RrlCurveQ(st, p, i) = used ? c.q[at] : 0.0f;
        m.RrlCurveS(st, p, i, 1) = used ? c.s1[at] : 0.0f;
        m.RrlCurveS(st, p, i, 2) = used ? c.s2[at] : 0.0f;
        m.RrlCurveS(st, p, i, 3) = used ? c.s[at] : 0.0f;
    }
    m.RrlCurveCount(st, p) = static_cast<float>(c.count);
}

int CountRrlUserRows(const Model& m, int st, int p)
{
    for (int j = kRrlUserRows; j >= 1; --j)
        if (m.RrlS2Q.get(st, p, j) > 0 && m.RrlS2.get(st, p, j) > 0) return j;
    return 0;
}

int RrlAddedPoints(const std::vector<RrlUserRow>& rows)
{
    std::vector<float> added;
    for (const RrlUserRow& row : rows) {
        bool base = false;
        for (int i = 0; i < kRrlCurveBasePoints && !base; ++i) base = Round5001To3Single(static_cast<float>(i) * kRrlCurveStepQ) == row.q;
        if (!base) added.push_back(row.q);
    }
    return static_cast<int>(added.size());
}

bool RrlCurveRises(const RrlCurve& c)
{
    for (int i = 1; i < c.count; ++i)
        if (!(std::isfinite(c.s[i]) && c.s[i] >= c.s[i - 1])) return false;
    return c.count >= 1 && std::isfinite(c.s[0]);
}

double RrlStorageAt(const RrlCurve& c, double q)
{
    if (c.count <= 0) return 0;
    if (c.count == 1) return c.s[0];
    // the segment holding q, or the first / last one extended
    int i = 0;
    while (i < c.count - 2 && q > c.q[static_cast<std::size_t>(i + 1)]) ++i;
    const double qa = c.q[static_cast<std::size_t>(i)], qb = c.q[static_cast<std::size_t>(i + 1)];
    const double sa = c.s[static_cast<std::size_t>(i)], sb = c.s[static_cast<std::size_t>(i + 1)];
    if (qb == qa) return q <= qa ? sa : sb;
    return sa + (sb - sa) * (q - qa) / (qb - qa);
}

double RrlSolveOutflow(const RrlCurve& c, double h, double rhs)
{
    if (!(h > 0) || c.count <= 0) return 0;
    if (c.count == 1) return (rhs - c.s[0]) / h;
    // f(Q) = S(Q) + Q·h rises; find the segment whose end values bracket rhs (the first or the
    // last segment extended beyond the table), then solve the linear f on it.
    auto f = [&](int i) { return static_cast<double>(c.s[static_cast<std::size_t>(i)]) + c.q[static_cast<std::size_t>(i)] * h; };
    int i = 0;
    while (i < c.count - 2 && rhs > f(i + 1)) ++i;
    const double fa = f(i), fb = f(i + 1);
    const double qa = c.q[static_cast<std::size_t>(i)], qb = c.q[static_cast<std::size_t>(i + 1)];
    if (fb == fa) return qa;
    return qa + (rhs - fa) * (qb - qa) / (fb - fa);
}

RrlPoint RrlRest(const RrlCurve& c) { return {0, RrlStorageAt(c, 0)}; }

RrlPoint RrlRouteStep(const RrlCurve& c, RrlPoint from, double u, double h)
{
    if (!(h > 0)) return from;
    if (c.count <= 1) return {u, c.count == 1 ? c.s[0] : 0.0};  // a level line holds nothing back
    if (u == from.q) return from;
    const auto qAt = [&c](int i) { return static_cast<double>(c.q[static_cast<std::size_t>(i)]); };
    const auto sAt = [&c](int i) { return static_cast<double>(c.s[static_cast<std::size_t>(i)]); };
    const int last = c.count - 2;  // segment i joins points i and i + 1
    const bool rising = u > from.q;
    const int ahead = rising ? 1 : -1;

    // The segment the point leaves by, found along Q + S, which grows along a rising line (also on
    // its level and upright stretches): going up the last one starting at or below the point, going
    // down the first one ending at or above it.
    const double along = from.q + from.s;
    int i = rising ? 0 : last;
    if (rising)
        while (i < last && qAt(i + 1) + sAt(i + 1) <= along) ++i;
    else
        while (i > 0 && qAt(i) + sAt(i) >= along) --i;

    RrlPoint p = from;
    double left = h;  // hours of the step still to go
    for (;; i += ahead) {
        const double qa = qAt(i), qb = qAt(i + 1), sa = sAt(i), sb = sAt(i + 1);
        const bool open = rising ? i == last : i == 0;  // the segment goes on beyond the table
        const double qEnd = rising ? qb : qa, sEnd = rising ? sb : sa;
        if (qb == qa) {
            // Q held while the storage moves at u − Q towards the segment's end
            const double rate = u - p.q;
            const double need = open ? left : (sEnd - p.s) / rate;
            if (!(need < left)) return {p.q, p.s + rate * left};
            left -= std::max(need, 0.0);
            p = {qEnd, sEnd};
            continue;
        }
        const double b = (sb - sa) / (qb - qa);  // dS/dQ, hours
        const auto settle = [&](double t) {      // Q after t hours on this segment
            const double q = b > 0 ? u + (p.q - u) * std::exp(-t / b) : u;
            return RrlPoint{q, sa + b * (q - qa)};
        };
        if (open || (rising ? u <= qEnd : u >= qEnd)) return settle(left);  // u lies on this segment
        // hours to reach the segment's end: (Q − u) falls by e over every b hours
        const double need = b > 0 ? b * std::log((u - p.q) / (u - qEnd)) : 0;
        if (need >= left) return settle(left);
        left -= std::max(need, 0.0);
        p = {qEnd, sEnd};
    }
}

}  // namespace kelvo
