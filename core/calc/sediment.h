// Recalculation of the used level-area-volume table of the current pond (CurStage, CurPond) for a
// sediment or reservoir volume (HfvSedimentRecalc): the level up to which the entered table holds
// SedimentVolume becomes SedimentLevel; below it only the pit (PitArea) stores water, above it the
// pond stores as entered.
#pragma once

#include "core/model/model.h"

namespace kelvo {

enum class SedimentRecalcOutcome {
    Skipped,     // PitArea < 0 or SedimentVolume <= 0: nothing changed
    NoInterval,  // no rows j-1, j with V(j-1) <= S <= V(j): the used table is the plain copy of the entered one
    Rebuilt,     // the used table was rebuilt around SedimentLevel
};

// HfvSedimentRecalc. S = SedimentVolume (m3), Ap = PitArea (m2), levels in m.
//   1. Guard: Ap >= 0 and S > 0, else Skipped.
//   2. Copy the entered table (rows 1..HvEntRowCount) to the used table, the rest of it zeroed.
//   3. The first interval k (2..n) with V(k-1) <= S <= V(k); none: NoInterval.
//   4. The sediment level L: level-and-volume input by linear interpolation; level-and-area input
//      by the stepped search (1, 0.1, 0.01, 0.001 m; trial level, step, fraction and partial volume
//      in single precision) with the square-root interpolation of the areas whenever both are >= 0
//      (a negative area falls back to linear interpolation). Equal volumes V(k-1) = V(k) keep the
//      stored SedimentLevel. L, SedimentLevelArea (mode 1) and SedimentLevelVolume (mode 2) are
//      rounded with Int(x * 1000 + 0.5) / 1000.
//   5. The used table is rebuilt (one or two rows more in mode 1, one or none in mode 2); it grows
//      beyond 100 rows as needed, and HvGridFbRows is raised to its row count when below it.
//   6. Mode 1: the used volumes are recomputed by the volume rule (rows 1..HvUsedRowCount).
// The screen shows SedimentLevel in Text5 and the used table in grid fb afterwards.
SedimentRecalcOutcome HfvSedimentRecalc(Model& m);

}  // namespace kelvo
