// Recalculation of the used level-area-volume table for a sediment or reservoir volume.
#include "core/calc/sediment.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/calc/hvtables.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr double kMm = 1000.0;           // rounding to 0.001 m (and to 0.001 of an area or volume)
constexpr int kSearchPasses = 4;          // steps of 1, 0.1, 0.01 and 0.001 m
constexpr int kFirstPassSteps = 1000;     // the 1 m pass reaches 1000 m above the interval's lower row
constexpr int kFinePassSteps = 10;

// A row of the used table as copied before the rebuild.
struct Row {
    double h = 0, a = 0, v = 0;
};

// The level search of level-and-area input in interval (lo, hi) for the remainder r = S - V(lo).
// Trial level x, step d, fraction t and partial volume P are singles, each rounded when stored.
// Returns the sediment level before its rounding; `area` is the area at the last trial level.
double SearchLevel(const Row& lo, const Row& hi, double s, double& area)
{
    const double r = s - lo.v;
    float x = static_cast<float>(lo.h);
    float d = 1.0f, t = 0.0f, part = 0.0f;
    area = lo.a;
    for (int pass = 0; pass < kSearchPasses; ++pass) {
        d = static_cast<float>(std::pow(10.0, -pass));
        const int steps = pass == 0 ? kFirstPassSteps : kFinePassSteps;
        for (int i = 0; i < steps; ++i) {
            // x := Int((x + d) * 1000 + 0.5001) / 1000
            x = static_cast<float>(Round5001f(x + d, static_cast<float>(kMm)));
            if (hi.h != lo.h) t = static_cast<float>((x - lo.h) / (hi.h - lo.h));
            if (lo.a >= 0 && hi.a >= 0) {
                // u := (sqrt(A(k-1)) + t sqrt(A(k)) - t sqrt(A(k-1)))^2
                const double u = std::sqrt(lo.a) + t * std::sqrt(hi.a) - t * std::sqrt(lo.a);
                area = u * u;
            } else {
                area = lo.a + t * (hi.a - lo.a);  // a negative area: linear
            }
            // P := (A(k-1) + u) / 2 * (x - H(k-1))
            part = static_cast<float>((lo.a + area) / 2 * (x - lo.h));
            if (part - r > 0) {
                x = static_cast<float>(Round5001f(x - d, static_cast<float>(kMm)));
                break;
            }
        }
    }
    const float level = part - s > 0 ? x + d : x;
    return level;
}

}  // namespace

SedimentRecalcOutcome HfvSedimentRecalc(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    const double s = m.SedimentVolume.get(st, p);
    const double ap = m.PitArea.get(st, p);
    // 1. Guard.
    if (!(ap >= 0 && s > 0)) return SedimentRecalcOutcome::Skipped;
    // 2. Copy.
    HvCopyEnteredToUsed(m);
    const int n = m.HvUsedRowCount.get(st, p);
    std::vector<Row> old(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) old[static_cast<std::size_t>(i)] = {m.HvUsedH.get(st, p, i), m.HvUsedA.get(st, p, i), m.HvUsedV.get(st, p, i)};
    auto at = [&](int i) -> const Row& { return old[static_cast<std::size_t>(i)]; };

    // 3. Interval.
    int k = 0;
    for (int j = 2; j <= n && k == 0; ++j) {
        if (at(j - 1).v <= s && s <= at(j).v) k = j;
    }
    if (k == 0) return SedimentRecalcOutcome::NoInterval;
    const bool areaMode = m.HvInputMode.get(st, p) != kHvLevelVolume;
    const Row& lo = at(k - 1);
    const Row& hi = at(k);

    // 4.-6. The sediment level and the value that belongs to it.
    double level = m.SedimentLevel.get(st, p);
    if (hi.v != lo.v) {
        if (areaMode) {
            double area = 0;
            level = SearchLevel(lo, hi, s, area);
            m.SedimentLevelArea(st, p) = area;
        } else {
            // L = H(k-1) + (H(k) - H(k-1)) (S - V(k-1)) / (V(k) - V(k-1))
            level = lo.h + (hi.h - lo.h) * (s - lo.v) / (hi.v - lo.v);
        }
    } else if (areaMode) {
        m.SedimentLevelArea(st, p) = hi.a;  // no search: the area of the row that holds S
    }
    level = Round5To3(level);
    m.SedimentLevel(st, p) = level;
    double levelVolume = s;  // mode 2, two rows at one level: the volume at L is S itself
    if (areaMode) {
        m.SedimentLevelArea(st, p) = Round5To3(m.SedimentLevelArea.get(st, p));
    } else {
        if (hi.h != lo.h) levelVolume = lo.v + (hi.v - lo.v) * (level - lo.h) / (hi.h - lo.h);
        levelVolume = Round5To3(levelVolume);
        m.SedimentLevelVolume(st, p) = levelVolume;
    }

    // 8. The row at the sediment level.
    int e = 0;
    for (int i = 1; i <= n && e == 0; ++i) {
        if (Round5To3(at(i).h) == level) e = i;
    }

    // 9. Rebuild.
    const int grown = areaMode ? (e == 0 ? n + 2 : n + 1) : (e == 0 ? n + 1 : n);
    if (m.HvUsedH.ubound(3) < grown) {
        m.HvUsedH.redimPreserve(grown);
        m.HvUsedA.redimPreserve(grown);
        m.HvUsedV.redimPreserve(grown);
    }
    auto set = [&](int r, double h, double a) {
        m.HvUsedH(st, p, r) = h;
        m.HvUsedA(st, p, r) = a;
    };
    if (areaMode) {
        const int at0 = e == 0 ? k : e;  // first row at the sediment level
        const int shift = e == 0 ? 2 : 1;
        for (int j = grown; j > at0 + shift - 1; --j) set(j, at(j - shift).h, at(j - shift).a);
        set(at0, level, ap);
        if (e == 0) set(k + 1, level, m.SedimentLevelArea.get(st, p));
        for (int j = 1; j < at0; ++j) set(j, at(j).h, ap);
    } else {
        const int at0 = e == 0 ? k : e;
        const int shift = e == 0 ? 1 : 0;
        const double h1 = at(1).h;
        for (int j = grown; j > at0; --j) {
            m.HvUsedH(st, p, j) = at(j - shift).h;
            m.HvUsedV(st, p, j) = at(j - shift).v - levelVolume;
        }
        m.HvUsedH(st, p, at0) = level;
        if (e > 0) m.HvUsedH(st, p, at0) = at(e).h;
        m.HvUsedV(st, p, at0) = Round5To3((level - h1) * ap);
        for (int j = 1; j < at0; ++j) m.HvUsedV(st, p, j) = Round5To3((at(j).h - h1) * ap);
    }
    m.HvUsedRowCount(st, p) = static_cast<int16_t>(grown);
    if (m.HvGridFbRows < grown) m.HvGridFbRows = static_cast<int16_t>(grown);

    // 10. Volumes of level-and-area input by the volume rule.
    if (areaMode) HvRecomputeVolumes(m, HvTable::Used, grown);
    return SedimentRecalcOutcome::Rebuilt;
}

}  // namespace kelvo
