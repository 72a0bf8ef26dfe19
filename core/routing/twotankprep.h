// The combined level-area-volume table of a two-tank pond: the inflow tank and the regulating pond
// standing at one level, their areas and volumes summed, for the two-tank routing.
//
// Tables of the current pond (CurStage, CurPond); levels m, areas m2, volumes m3:
//   which = 1  the inflow tank:     TankHvH/A/V(stage, pond, row, 1), TankHvCount(stage, pond, 1) rows
//   which = 2  the regulating pond: HvPitchH/A/V(stage, pond, row), LevelTableRowCount rows
//   combined (built here):          TankHvUsedH/A/V(stage, pond, row, 1), TankHvUsedCount(stage, pond, 1)
#pragma once

#include "core/model/model.h"

namespace kelvo {

// Level mark of a level that occurs twice in the combined list: it sorts behind every real level.
inline constexpr double kTwoTankRepeatMark = 99999.0;

// Area (m2) of table `which` (1 inflow tank, 2 regulating pond) at `level` (m): linear between the
// first row at or above the level and the row before it, extrapolated along rows 1 and 2 below the
// first row, the last row's area above the last row; rounded as Int(y × 1000 + 0.5) / 1000.
// A table without rows gives 0.
double TwoTankAreaAt(Model& m, int which, double level);

// Volume (m3) of table `which` at `level`, by the same rule.
double TwoTankVolumeAt(Model& m, int which, double level);

// Builds the combined table of the current two-tank pond: the levels of both tables, each level
// once, sorted rising (compared and moved in single precision), cut at the lower of the two tables'
// top levels (compared at 0.00001 m), with the sums of both tanks' areas and volumes at each level.
// The combined table grows beyond its allocated rows when the two tables need more. Reports nothing.
void TwoTankPrep(Model& m);

}  // namespace kelvo
