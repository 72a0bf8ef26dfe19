// Clearing the lateral-overflow data of the current pond (CurStage, CurPond): before a pond record's
// lateral-overflow block is read, before an earlier record is imported, and for a new input.
#pragma once

#include "core/model/model.h"

namespace kelvo {

// Empties the lateral-overflow data of the current pond. Level 4 clears the whole pond record
// (identity, basin, rainfall, outlets, level tables), the lateral inputs and the calculation
// sections; level 3 only the lateral inputs and the calculation sections; any other level nothing.
// The lateral inputs keep StartTableMode, RiverBedLevel, ChanSectionInputMode, the gate table,
// GateTripLevel and the per-section level tables. Texts that the old record kept as "0" (TiUnitText,
// the recorded-rain dates and times, CalcSectionName) become "0", not empty. RainSeries,
// RecRainDates, RecRainTimes and InflowFlows of every pond are re-created with 300 steps (level 4).
// Tables not sized are skipped; never throws.
void LateralDataClear(Model& m, int level);

}  // namespace kelvo
