// The refined level-area-volume table of a pond (HvPitchH, HvPitchA, HvPitchV) that the routing
// interpolates in, and the storage of the infiltration facilities that the outlet preparation
// inserts into it.
//
// Levels in m, areas in m2, volumes in m3. Every procedure works on the current pond (CurStage,
// CurPond) and, where an outlet is involved, on the case CurSectionCase.
#pragma once

#include <array>
#include <cstdint>
#include <tuple>

#include "core/model/model.h"
#include "core/vb/vbarray.h"

namespace kelvo {

// Rounding factor of the refined table: levels, areas and volumes to 0.001.
inline constexpr double kLevelTableRound = 1000.0;

// Enlarges `t` so that every dimension reaches at least `minHi` (upper bounds; lower bounds stay),
// keeping the value of every element that existed. A table that was never sized is sized to
// `minHi` with lower bounds 1. Used where a routing table must hold more rows than its allocation
// gave it; a dimension that is already large enough is left as it is.
template <class T, int N>
void GrowPreserve(VbArray<T, N>& t, std::array<int, N> minHi)
{
    if (!t.allocated()) {
        t.redim(minHi);
        return;
    }
    std::array<Dim, N> dims = t.dims();
    bool onlyLast = true;
    bool grow = false;
    for (int k = 0; k < N; ++k) {
        if (dims[k].hi >= minHi[k]) continue;
        grow = true;
        if (k != N - 1) onlyLast = false;
    }
    if (!grow) return;
    if (onlyLast) {
        t.redimPreserve(minHi[N - 1]);
        return;
    }
    const VbArray<T, N> old = t;
    for (int k = 0; k < N; ++k)
        if (dims[k].hi < minHi[k]) dims[k].hi = minHi[k];
    t.redimBounds(dims);
    // Copy every old element back: walk the old index space, first index fastest.
    const std::array<Dim, N> oldDims = old.dims();
    std::array<int, N> idx;
    for (int k = 0; k < N; ++k) {
        if (oldDims[k].count() == 0) return;
        idx[k] = oldDims[k].lo;
    }
    for (;;) {
        std::apply([&](auto... i) { t(i...) = old(i...); }, idx);
        int k = 0;
        while (k < N && ++idx[k] > oldDims[k].hi) {
            idx[k] = oldDims[k].lo;
            ++k;
        }
        if (k == N) break;
    }
}

// True when an outlet of `kind` stores water in the refined table and is ordered by its bottom:
// only the infiltration trench (kind 5) on the simple outlet sheet (guideline 1); the trench,
// infiltration pond and basins and the large storage-infiltration facility (5, 9..12) under the
// infiltration guideline (any other guideline value). The storing infiltration kinds
// (IsStoringInfiltrationKind) of the sheet: the pond check lets no other onto the simple sheet.
bool CountsAsInfiltration(int kind, int guideline);

// Builds the refined table of the current pond from the used table (HvUsedH/A/V, rows
// 1..HvUsedRowCount) and sets LevelTableRowCount:
//   - a table entered as levels and volumes (HvInputMode 2), or as levels and areas whose volumes
//     are taken at the entered levels (SedimentRecalcAt 1), is copied as it is;
//   - otherwise HvExtraRows levels are added every HvRecalcPitch above the first level (each
//     rounded to 0.001, a level equal to an entered one dropped), the levels sorted, and each
//     added level given the area of the square-root interpolation between its entered neighbours
//     and the trapezoid volume from the entered row below; every row rounded to 0.001.
// The refined arrays grow when they need more rows. Reports nothing.
void LevelTableRefine(Model& m);

// The infiltration storage step for facility slot k (1..OutletFacilityCount) of the routing copy
// of the current case. A facility that counts (CountsAsInfiltration) gets its void volume
// OutletVoidVolume and bottom level OutletTrenchBottom, rows are inserted into the refined table
// at its bottom level, its footprint added to the areas up to its intake level (an infiltration
// pond's from its bottom area at its bottom to its top area at its intake, the upper of two rows at
// its bottom level keeping what a facility inserted there before added) and its void volume to
// the volumes above its bottom, and its OutletRtLevel becomes its bottom level. Any other
// facility gets OutletVoidVolume = OutletTrenchBottom = 0 and nothing else changes. A counting facility whose bottom or intake level lies above the highest level of the table is
// treated as one that does not count. Returns true when the facility's storage was inserted.
bool InfilStorageStep(Model& m, int k);

// Keeps the refined table of the current case (HvPitchH/A/V, rows 1..LevelTableRowCount of the
// current pond) as that case's own (CasePitch*, CasePitchRowCount).
void KeepCaseLevelTable(Model& m);

// Puts case c's kept refined table of pond (st, p) into HvPitchH/A/V and LevelTableRowCount, so
// that what reads the pond's refined table reads that case's. Returns false, and changes nothing,
// when the case has none kept.
bool UseCaseLevelTable(Model& m, int st, int p, int c);

// The final area adjustment under the infiltration guideline: for each row M = 1..N-2 in turn,
// when rows M and M+1 lie at one level below `lowestAtEntry` (m), row M+1 takes the area of row
// M+2.
void InfilAreaAdjust(Model& m, double lowestAtEntry);

}  // namespace kelvo
