// The two level-area-volume tables of the current pond (CurStage, CurPond): the entered table
// (HvEntH/A/V, HvEntRowCount; grid fa) and the used table (HvUsedH/A/V, HvUsedRowCount; grid fb),
// rows from 1, with the volume rule and the copy of the entered table to the used one. The rules of
// the screen (leveltable.h) and the sediment recalculation (sediment.h) both work on them. Levels
// in m, areas in m2, volumes in m3.
#pragma once

#include <cstdint>

#include "core/model/model.h"

namespace kelvo {

// The two tables of the screen (grid number 1 = fa = Entered, 2 = fb = Used).
enum class HvTable { Entered, Used };

// Millimetres per metre: level differences are rounded to 1 mm.
inline constexpr double kHvMillimetre = 1000.0;

// One table of the pond with its count and its grid's data rows.
struct HvTab {
    PondTable<double, 1>& H;
    PondTable<double, 1>& A;
    PondTable<double, 1>& V;
    PondTable<int16_t>& count;
    int16_t gridRows;
};

HvTab HvTabOf(Model& m, HvTable t);
HvTab HvTabOf(const Model& m, HvTable t);
// The rows the table is sized for.
int HvTabRows(const HvTab& tab);
// Zeroes row r, and rows from..last row, of the table of pond (st, p).
void HvZeroRow(const HvTab& tab, int st, int p, int r);
void HvZeroFrom(const HvTab& tab, int st, int p, int from);
// The level of the pond's lowest facility (OutletSill slot 1), where its tables start.
double HvLowestSill(const Model& m);

// The volume rule of row `row` (> 1): 0 when h equals `sill` (OutletSill of facility 1) and a is 0,
// else Int((h - hPrev) x 1000 + 0.5) / 1000 x (a + aPrev) x 0.5 + vPrev. Row 1 has volume 0.
double HvRuleVolume(double h, double a, double hPrev, double aPrev, double vPrev, double sill);
// Recomputes the volumes of rows 1..rows of the table by the volume rule, in ascending order.
void HvRecomputeVolumes(Model& m, HvTable t, int rows);
// HFVHSO_HFVHS: zeroes the entered rows after HvEntRowCount, sets HvUsedRowCount to it, zeroes
// the used table and copies rows 1..HvUsedRowCount of the entered table into it.
void HvCopyEnteredToUsed(Model& m);

}  // namespace kelvo
