// The two level-area-volume tables of the current pond (see hvtables.h).
#include "core/calc/hvtables.h"

#include <algorithm>

#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr int kLowestSill = 1;  // OutletSill slot of the lowest facility

}  // namespace

// The struct holds references to the model's tables and count, so writes through it change the
// model; only gridRows is a copy.
HvTab HvTabOf(Model& m, HvTable t)
{
    if (t == HvTable::Entered) return {m.HvEntH, m.HvEntA, m.HvEntV, m.HvEntRowCount, m.HvGridFaRows};
    return {m.HvUsedH, m.HvUsedA, m.HvUsedV, m.HvUsedRowCount, m.HvGridFbRows};
}
// Const access through the same struct.
HvTab HvTabOf(const Model& m, HvTable t) { return HvTabOf(const_cast<Model&>(m), t); }

// Rows start at 1, so the last index is also the row count. H answers for A and V as well, so the
// three must be sized alike.
int HvTabRows(const HvTab& tab) { return tab.H.ubound(3); }

double HvLowestSill(const Model& m) { return m.OutletSill.get(m.CurStage, m.CurPond, kLowestSill); }

void HvZeroRow(const HvTab& tab, int st, int p, int r)
{
    tab.H(st, p, r) = 0;
    tab.A(st, p, r) = 0;
    tab.V(st, p, r) = 0;
}

void HvZeroFrom(const HvTab& tab, int st, int p, int from)
{
    // A start below 1 is raised to 1, and one past the last row zeroes nothing.
    for (int r = std::max(from, 1); r <= HvTabRows(tab); ++r) HvZeroRow(tab, st, p, r);
}

// Adds the mean-area slice between two levels to the volume below. From 10.0 to 10.5 m with areas
// 100 and 120 and vPrev 0, this gives 0.5 x 220 x 0.5 = 55 m3.
double HvRuleVolume(double h, double a, double hPrev, double aPrev, double vPrev, double sill)
{
    if (h == sill && a == 0) return 0;
    // V(i) = Int((H(i) - H(i-1)) x 1000 + 0.5) / 1000 x (A(i) + A(i-1)) x 0.5 + V(i-1)
    return Round5(h - hPrev, kHvMillimetre) * (a + aPrev) * 0.5 + vPrev;
}

void HvRecomputeVolumes(Model& m, HvTable t, int rows)
{
    const HvTab tab = HvTabOf(m, t);
    const int st = m.CurStage, p = m.CurPond;
    const double sill = HvLowestSill(m);
    rows = std::min(rows, HvTabRows(tab));
    // Ascending order matters: each row reads the volume just written for the row before it.
    for (int r = 1; r <= rows; ++r) {
        tab.V(st, p, r) = r == 1 ? 0.0
                                 : HvRuleVolume(tab.H.get(st, p, r), tab.A.get(st, p, r), tab.H.get(st, p, r - 1),
                                                tab.A.get(st, p, r - 1), tab.V.get(st, p, r - 1), sill);
    }
}

void HvCopyEnteredToUsed(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    const HvTab ent = HvTabOf(m, HvTable::Entered), used = HvTabOf(m, HvTable::Used);
    // A negative count becomes 0 and one past the sized rows is cut to them, which keeps the row
    // loops below within the entered table.
    const int n = std::clamp<int>(ent.count.get(st, p), 0, HvTabRows(ent));
    HvZeroFrom(ent, st, p, n + 1);
    // The used table only grows here; redimPreserve keeps the rows already stored for the other
    // ponds.
    if (HvTabRows(used) < n) {
        used.H.redimPreserve(n);
        used.A.redimPreserve(n);
        used.V.redimPreserve(n);
    }
    used.count(st, p) = static_cast<int16_t>(n);
    // All rows are cleared, not just 1..n: going from 12 used rows to 8 leaves 9..12 at zero.
    HvZeroFrom(used, st, p, 1);
    for (int r = 1; r <= n; ++r) {
        used.H(st, p, r) = ent.H.get(st, p, r);
        used.A(st, p, r) = ent.A.get(st, p, r);
        used.V(st, p, r) = ent.V.get(st, p, r);
    }
}

}  // namespace kelvo
