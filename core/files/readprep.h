// What the project reader derives besides the stored fields: the facility class of old records,
// the recorded rainfall at the calculation step with its date-time labels, the routing copy of the
// outlets, the extra level rows, the river step rainfall, and, after the file is closed, the series
// sizes and the first-stage hydrograph files.
//
// Procedures work on pond (st, p), the current pond; like the pond record's reading they throw
// RecordError, VbSubscriptError or VbOverflow (a division by a zero pitch is a RecordError), which
// the reader turns into its read-error message.
#pragma once

#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/model/readvalues.h"
#include "core/seams/prompt.h"
#include "core/vb/record.h"

namespace kelvo {

// Reading modes of the project reader: 2 full preparation (every caller), 1 without the step
// labels, the routing copy and the extra level rows.
inline constexpr int kReadModeFields = 1;
inline constexpr int kReadModeFull = 2;

// --- while a pond record is read

// The facility class of pond (st, p) from its design type: 2, 4, 6, 8 -> 3 (infiltration
// facilities), 9 -> 1 (infiltration-type facility), 10 -> 5 (no facility), 1, 3, 5, 7 -> 2
// (storage facility); any other type leaves it unchanged.
void FacilityClassFromType(Model& m, int st, int p);

// Two intensity formulas not yet marked for merging are merged: FormulaMerge 0 -> 1 when
// FormulaCount is 2.
void FormulaMergeDefault(Model& m, int st, int p);

// G6, the recorded rainfall rows (HyetoShape 5), read by the pond record's field list between these
// two steps. Prepare returns the rows, RecRainEntryCount checked to lie in 0..32767; in mode 2 it
// first raises PondStepCount to the last step CLng((RecRainEntryCount x JisekiPitch + ArrivalTime) /
// DeltaT + 1) (single precision, skipped for a zero DeltaT; at most kMaxPondSteps) and enlarges the row tables and
// RainSeries, RiverRainSeries to at least PondStepCount rows and StepDateTime to 2 more; every mode
// enlarges the row tables to the rows. Finish keeps 10 characters of each date and 5 of each time
// and, in mode 2, builds the step labels.
int RecRainRowsPrepare(Model& m, int st, int p, int mode);
void RecRainRowsFinish(Model& m, int st, int p, int rows, int mode);

// The date-time label of steps 1..`steps` of a recorded rainfall starting at `startDate`
// ("yyyy.mm.dd") and `startTime` ("hh:mm") at the step `deltaT` (min): element k-1 is step k.
// Step 1 is the start as stored; each later step adds deltaT to the minute (rounded to 0.1 min as
// Int(x*10 + 0.5001)/10 in single precision) and carries minute, hour, day and month once each
// (February of a start year divisible by 4 has 29 days; a month outside 1..12 counts 31 days).
// Dates are "yyyy.mm.dd"; times "hh:mm", with DeltaT below 1 min "hh:mm:ss" (the tenths of the
// minute give the seconds, ":00" when there are none). A label is the date's first 10 characters,
// a blank and the time's first 8.
std::vector<std::string> RecRainStepLabels(const std::string& startDate, const std::string& startTime,
                                           float deltaT, int steps);

// The recorded rainfall of pond (st, p) at the calculation step: trailing dry rows are dropped from
// RecRainEntryCount; with JisekiPitch >= DeltaT each row is spread evenly over
// r = Int(JisekiPitch / DeltaT + 0.5001) steps, else r = Int(DeltaT / JisekiPitch + 0.5001) rows are
// summed (in single precision) into one step; the values are multiplied by KouuBairitsu (taken as 1,
// and stored as 1, when 0) when MieRainPattern is 1. RainSeries is cleared first and enlarged as
// needed, at most kMaxPondSteps steps (the calculation refuses a pond that needs more); RainPitch
// becomes DeltaT. A zero pitch, or a ratio r beyond kMaxPondSteps, is a RecordError.
void RecRainSeriesRebuild(Model& m, int st, int p);

// The routing copy of the outlets of pond (st, p) (mode 2, after the outlet groups): entries 1..n
// the facilities (n = OutletFacilityCount) and entry n+1 the spillway (entered facility 11), their
// levels in OutletEntryLevel and every column of every case in the OutletRt tables and
// OutletNameSorted; a circular orifice's diameter (its entered BL) in OutletRtDiameter. A first entry that is a rectangular orifice with DL or BL 0, or a circular
// orifice with BL 0, switches the automatic calculation on (AutoCalcMode 2, options 1, 0, 0, 0).
void OutletRoutingCopy(Model& m, int st, int p);

// HvUsedRowCountBase = HvUsedRowCount; in mode 2, with m the routing entries 1..n of case 1 that
// are infiltration facilities (kinds 5, 9..12) and a non-zero HvRecalcPitch: HvExtraRows =
// Int((top used level - first used level) / HvRecalcPitch + 0.5) + 2m when the table was entered by
// areas (HvInputMode 1) and is recalculated at the pitch (SedimentRecalcAt 2), else 2m.
void LevelExtraRows(Model& m, int st, int p, int mode);

// The river step rainfall of pond (st, p) when the river has a recorded rainfall of its own or takes
// the pond's: trailing dry rows are dropped from RiverRecRainCount and each row is spread over
// r = Int(RiverJisekiPitch / DeltaT + 0.5001) steps of RiverStepRain (cleared first, enlarged as
// needed, at most kMaxPondSteps steps); RiverRainPitch becomes DeltaT.
void RiverStepRainBuild(Model& m, int st, int p);

// --- after the file is closed

// UpstreamLagged, HydroFlows and UpstreamInflowSum get at least the largest PondStepCount of any
// pond as their step bound (contents kept), and MultiCaseNetwork is set: 1 when the network has more
// than one stage and some pond two or more assumed section cases, else 2.
void SeriesSizesAfterRead(Model& m, ReadValues& rv);

// The inflow hydrographs of a first stage given as hydrograph files (AutoHydroCalc 2, current
// stage 2): each stage-1 pond with a file name reads its file (HdgRead), then the flood arrival
// times are checked against the calculation pitch (PitchCheck with mode 1, which may ask to change
// DeltaT). The current pond is kept.
void StageOneHydrographsRead(Model& m, Prompt& prompt);

}  // namespace kelvo
