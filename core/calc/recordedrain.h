// Length in minutes of a recorded rainfall, from its start and end date and time.
#pragma once

#include "core/model/model.h"

namespace kelvo {

// Minutes from RecRainStartDate/Time to RecRainEndDate/Time of the current pond (CurStage,
// CurPond). Dates are read as yyyy.mm.dd (month at characters 6-7, day at 9-10; the year is not
// used), times as hh:mm; a field that is not a number there reads as 0. The end is taken to lie in
// the start month or in the month after it (February counts 28 days; a month outside 1..12 counts
// none). An end before the start gives a negative span; a span beyond the 16-bit range is limited
// to -32768..32767 minutes. 0 when the pond's tables are not sized.
float RecordedRainMinutes(const Model& m);
// The same for pond (st, p).
float RecordedRainMinutesOf(const Model& m, int st, int p);
// The same for the river basin's recorded rainfall (RiverRecRainStartDate ...).
float RecordedRainMinutesRiver(const Model& m);

}  // namespace kelvo
