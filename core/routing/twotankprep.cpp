// Combined level-area-volume table of a two-tank pond.
#include "core/routing/twotankprep.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/routing/leveltable.h"
#include "core/routing/stacksort.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr int kInflowTank = 1;        // `which` of the inflow tank's table
constexpr int kRegulatingPond = 2;    // `which` of the regulating pond's refined table
constexpr int kClearedRows = 50;      // rows of the combined table cleared before it is built
constexpr double kTopMatchRound = 100000.0;  // the top is matched at 0.00001 m
constexpr double kAreaVolumeRound = 1000.0;  // interpolated areas and volumes to 0.001

// Linear interpolation in one tank's table; `volume` picks the volume column, else the area.
double TankValueAt(Model& m, int which, double level, bool volume)
{
    const int st = m.CurStage, p = m.CurPond;
    const bool tank = which == kInflowTank;
    const int n = tank ? m.TankHvCount(st, p, 1) : m.LevelTableRowCount(st, p);
    if (n < 1) return 0;
    auto H = [&](int r) { return tank ? m.TankHvH(st, p, r, 1) : m.HvPitchH(st, p, r); };
    auto Y = [&](int r) {
        if (tank) return volume ? m.TankHvV(st, p, r, 1) : m.TankHvA(st, p, r, 1);
        return volume ? m.HvPitchV(st, p, r) : m.HvPitchA(st, p, r);
    };
    int i = n + 1;
    for (int r = 2; r <= n; ++r)
        if (level <= H(r)) {
            i = r;
            break;
        }
    // Above the last row the tank is full: its last row's value.
    if (i > n) return Round5(Y(n), kAreaVolumeRound);
    // y = Y(i−1) + (level − H(i−1)) × (Y(i) − Y(i−1)) / (H(i) − H(i−1))
    double y = Y(i - 1);
    const double span = H(i) - H(i - 1);
    if (span != 0) y = Y(i - 1) + (level - H(i - 1)) * (Y(i) - Y(i - 1)) / span;
    return Round5(y, kAreaVolumeRound);
}

// Marks the second of every pair of exactly equal levels among rows 1..n (one copy survives).
void MarkRepeatedLevels(Model& m, int st, int p, int n)
{
    auto H = [&](int r) -> double& { return m.TankHvUsedH(st, p, r, 1); };
    for (int k = 2; k <= n; ++k)
        for (int l = 1; l <= n; ++l)
            if (l != k && H(l) == H(k)) {
                H(l) = kTwoTankRepeatMark;
                break;
            }
}

}  // namespace

double TwoTankAreaAt(Model& m, int which, double level) { return TankValueAt(m, which, level, false); }

double TwoTankVolumeAt(Model& m, int which, double level) { return TankValueAt(m, which, level, true); }

void TwoTankPrep(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    const int tankRows = m.TankHvCount(st, p, 1);
    const int pondRows = m.LevelTableRowCount(st, p);
    const int n = tankRows + pondRows;
    auto H = [&](int r) -> double& { return m.TankHvUsedH(st, p, r, 1); };

    // The combined table grows (its rows are its third dimension) when both tables need more.
    const int rows = std::max(n, kClearedRows);
    for (auto* t : {&m.TankHvUsedH, &m.TankHvUsedA, &m.TankHvUsedV})
        GrowPreserve<double, 4>(*t, {t->ubound(1), t->ubound(2), rows, t->ubound(4)});

    // Steps 1 and 2: cleared rows, then the inflow tank's levels followed by the pond's.
    for (int r = 1; r <= kClearedRows; ++r) {
        H(r) = 0;
        m.TankHvUsedA(st, p, r, 1) = 0;
        m.TankHvUsedV(st, p, r, 1) = 0;
    }
    for (int r = 1; r <= tankRows; ++r) H(r) = m.TankHvH(st, p, r, 1);
    for (int r = 1; r <= pondRows; ++r) H(tankRows + r) = m.HvPitchH(st, p, r);

    // Steps 3 and 4: each level once, sorted in single precision; a moved level is kept single.
    MarkRepeatedLevels(m, st, p, n);
    std::vector<float> keys(static_cast<std::size_t>(n));
    for (int r = 1; r <= n; ++r) keys[static_cast<std::size_t>(r - 1)] = static_cast<float>(H(r));
    StackQuickSort(keys, [&](int i, int j) {
        H(i) = keys[static_cast<std::size_t>(i - 1)];
        H(j) = keys[static_cast<std::size_t>(j - 1)];
    });

    // Step 5: the rows before the repeat marks.
    int count = 0;
    for (int r = 1; r <= n; ++r)
        if (H(r) < kTwoTankRepeatMark) count = r;
    // Step 6: the table ends at the lower of the two tops.
    if (tankRows >= 1 && pondRows >= 1) {
        const double top = std::min(m.TankHvH(st, p, tankRows, 1), m.HvPitchH(st, p, pondRows));
        const double topKey = Round5001(top, kTopMatchRound);
        for (int r = 1; r <= count; ++r)
            if (Round5001(H(r), kTopMatchRound) == topKey) {
                count = r;
                break;
            }
    }
    m.TankHvUsedCount(st, p, 1) = static_cast<int16_t>(count);

    // Step 7: both tanks' areas and volumes summed at every level.
    for (int r = 1; r <= count; ++r) {
        const double level = H(r);
        m.TankHvUsedA(st, p, r, 1) = TwoTankAreaAt(m, kRegulatingPond, level) + TwoTankAreaAt(m, kInflowTank, level);
        m.TankHvUsedV(st, p, r, 1) = TwoTankVolumeAt(m, kRegulatingPond, level) + TwoTankVolumeAt(m, kInflowTank, level);
    }
}

}  // namespace kelvo
