// The lateral-overflow pond's level table before a routing run, and the three table look-ups of
// each step: the pond level (and area) of a stored volume, the channel level of the start section
// for its discharge, and whether the weir's tilting gate overturns.
#pragma once

#include <optional>
#include <span>

#include "core/model/model.h"

namespace kelvo::lateral {

// Prepares the refined level table of the current pond (CurStage, CurPond): the used table is made
// to reach 1 m above the weir's crest (one row added there when its top, to the millimetre, is
// lower), volumes are recomputed from the areas unless the table holds levels and volumes, and the
// refined table (HvPitchH/A/V, LevelTableRowCount) is built as for any pond. HvUsedRowCountBase
// keeps the count found on entry. Calling it again adds no second row.
void LatLevelTablePrep(Model& m);

// The level of `volume` in a refined table (levels h, areas a, volumes v; rows 1..n): linear
// between the first row whose volume reaches it (a row of the same volume as the one below is
// passed over) and the row below, the excess volume rounded to 0.001 m3 first; the top row's
// level above the table. With areas, the area at that level, linear in the area.
struct PondAtVolume {
    float level = 0;
    double area = 0;
};
PondAtVolume PondLevelFromVolume(std::span<const double> h, std::span<const double> a, std::span<const double> v,
                                 double volume);

// The channel level of the start section for discharge q in its level-discharge table (levels h,
// discharges f, rising; rows 1..n): linear between the first row reaching q and the row below
// (below the table the first two rows extended); above the table the last row continued with the
// table's mean level and discharge steps (the discharge step rounded by flowRoundFactor). None for
// a table of fewer than two rows, or where the interpolation would divide by zero.
std::optional<float> StartLevelFromFlow(std::span<const float> h, std::span<const double> f, double q,
                                        float flowRoundFactor);

// Whether the tilting gate overturns at channel discharge q: the level at the weir's downstream
// end from the gate's table (linear between the first row whose discharge exceeds q and the row
// below; the last two rows extended above the table) reaches the overturning level. `keptLevel` is
// the level found last; two rows of one discharge keep it.
bool GateTiltCheck(std::span<const float> h, std::span<const double> f, double q, float tripLevel, float& keptLevel);

}  // namespace kelvo::lateral
