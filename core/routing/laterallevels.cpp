// Level table and look-ups of the lateral-overflow routing (see laterallevels.h).
#include "core/routing/laterallevels.h"

#include <algorithm>
#include <cmath>

#include "core/routing/leveltable.h"
#include "core/routing/outletcopy.h"
#include "core/vb/vbmath.h"

namespace kelvo::lateral {

namespace {

// Builds the current pond's level table and answers the routing's look-ups by straight lines
// between neighbouring table rows. LatLevelTablePrep works on the model, while the look-ups take
// plain spans and leave the model alone, so the caller hands in the columns. Spans count from 0,
// so row k is always paired with row k - 1 below it.
constexpr double kCrestRise = 1.0;  // the table reaches this far above the weir's crest

}  // namespace

void LatLevelTablePrep(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    int n = m.HvUsedRowCount(st, p);
    m.HvUsedRowCountBase(st, p) = static_cast<int16_t>(n);
    if (n >= 1) {
        const double top = m.WeirCrest(st, p) + kCrestRise;
        // With a crest at 12.3 and a top row at 13.0, a row at 13.3 is added; a top row at 13.5
        // stays the last.
        if (Thousandths5(top) > Thousandths5(m.HvUsedH(st, p, n))) {
            n = AppendUsedTableRow(m, st, p, top);
            m.HvUsedRowCount(st, p) = static_cast<int16_t>(n);
        }
        // Runs after the append and with the new n, so that an added row has its volume before the
        // table is refined.
        if (m.HvInputMode(st, p) != kHvLevelVolume) UsedTableTrapezoidVolumes(m, st, p, n);
    }
    LevelTableRefine(m);
}

PondAtVolume PondLevelFromVolume(std::span<const double> h, std::span<const double> a, std::span<const double> v,
                                 double volume)
{
    const std::size_t n = std::min({h.size(), v.size()});
    PondAtVolume out;
    if (n == 0) return out;
    const bool withArea = a.size() >= n;
    for (std::size_t k = 1; k < n; ++k) {
        // The second condition keeps the divisor below from being zero.
        if (!(v[k] >= volume && v[k] != v[k - 1])) continue;
        const double excess = Thousandths5001(volume - v[k - 1]);
        // The excess is in thousandths, hence the division by 1000: between rows (10.0 m, 0 m3)
        // and (10.5 m, 200 m3), a volume of 50 gives 50000 * 0.5 / 1000 / 200 + 10.0 = 10.125.
        out.level = static_cast<float>(excess * (h[k] - h[k - 1]) / 1000 / (v[k] - v[k - 1]) + h[k - 1]);
        if (withArea && h[k] != h[k - 1]) {
            const double rise = Thousandths5001(out.level - h[k - 1]);
            out.area = rise * (a[k] - a[k - 1]) / 1000 / (h[k] - h[k - 1]) + a[k - 1];
        }
        return out;
    }
    out.level = static_cast<float>(h[n - 1]);
    if (withArea) out.area = a[n - 1];
    return out;
}

std::optional<float> StartLevelFromFlow(std::span<const float> h, std::span<const double> f, double q,
                                        float flowRoundFactor)
{
    const std::size_t n = std::min(h.size(), f.size());
    if (n < 2) return std::nullopt;
    for (std::size_t k = 1; k < n; ++k) {
        if (!(f[k] >= q)) continue;
        if (f[k] == f[k - 1]) return std::nullopt;
        return static_cast<float>(h[k - 1] + (h[k] - h[k - 1]) * (q - f[k - 1]) / (f[k] - f[k - 1]));
    }
    // Above the table: the mean steps of the table.
    float levelSum = 0;
    double flowSum = 0;
    for (std::size_t k = 1; k < n; ++k) {
        levelSum += h[k] - h[k - 1];
        flowSum += f[k] - f[k - 1];
    }
    const double rows = static_cast<double>(n - 1);
    const double dH = Round5To3(levelSum / rows);
    const double dQ = Round5(flowSum / rows, flowRoundFactor);
    if (dQ == 0) return std::nullopt;
    // Levels 1.0, 1.2, 1.6 with discharges 0, 2, 6 have mean steps of 0.3 and 3, so q = 9 gives
    // 1.6 + 3 * 0.3 / 3 = 1.9.
    return static_cast<float>(h[n - 1] + (q - f[n - 1]) * dH / dQ);
}

bool GateTiltCheck(std::span<const float> h, std::span<const double> f, double q, float tripLevel, float& keptLevel)
{
    const std::size_t n = std::min(h.size(), f.size());
    if (n >= 2) {
        // Starting from the last row makes a q that no row exceeds extend the last two rows.
        std::size_t k = n - 1;
        for (std::size_t r = 1; r < n; ++r)
            if (f[r] > q) {
                k = r;
                break;
            }
        if (f[k] != f[k - 1])
            keptLevel = static_cast<float>(h[k - 1] + (h[k] - h[k - 1]) * (q - f[k - 1]) / (f[k] - f[k - 1]));
    }
    return keptLevel >= tripLevel;
}

}  // namespace kelvo::lateral
