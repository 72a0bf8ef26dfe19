// Direct routing of a single-tank pond ("しない(詳細計算)"): the level of every calculation step is
// searched decimal digit by decimal digit; at each trial level InfiltrationRouting gives the
// outflows, the storage equation the storage, and the refined level-area-volume table turns that
// storage back into a level. Also the pond without outlet section, the basin infiltration models
// of the infiltration-type ponds, the peak-cut method, the hold at the high water level and the end
// of the run once the pond is empty after the rain.
//
// DirectRouting1 is the driver; the functions after it are its steps in the order it calls them,
// public so that each can be checked on its own. Levels m (elevations), volumes m3, flows m3/s,
// times min; steps 1..PondStepCount, step 1 the initial state.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/model/model.h"
#include "core/model/pondrouting.h"
#include "core/routing/directrun.h"
#include "core/routing/directstep.h"
#include "core/routing/stepdischarge.h"
#include "core/seams/progresssink.h"

namespace kelvo {

// DirectRouting1: routes case CurSectionCase of the single-tank pond (CurStage, CurPond) and leaves
// the results in ResLevel, ResStorage, ResArea, RoutingResultTable, PondSummarySeries (case 1) and
// the per-case results; sets RoutingEndState, OutletMix, NoOrificeCase, HvEnteredTopRow and, for a
// pond without outlet section, NoOutletPond. `progress` gets 0..100 after every step. Expects the
// routing copy of the outlet tables, the refined level table and the per-step tables sized for
// PondStepCount steps. No message; arithmetic is guarded (storage below 0 becomes 0, flat table
// segments take the previous step's value).
// `search` chooses the level search: the bracketing search wherever it provably finds the same
// level (the default), or the digit-by-digit search at every step (the reference it is held to).
enum class DirectSearch { Bracketing, DigitByDigit };
void DirectRouting1(Model& m, ProgressSink& progress, DirectSearch search = DirectSearch::Bracketing);

// Step 1: clears the results of the case and the run values.
void DirectResetCase(Model& m, DirectRun& run);
// Step 2: the initial state of step 1 (level of facility 1, area of row 1) and SedimentLevel
// rounded to 0.000001 m.
void DirectInitialState(Model& m, DirectRun& run);
// Step 3: the empty level: SedimentLevel when it lies between facility 1 and the spillway on the
// side of facility 1's printed level, else the level of facility 1 rounded to 0.000001 m.
double DirectEmptyLevel(const Model& m, const DirectRun& run);
// Step 4: HvUsedRowCountBase at least 1, HvEnteredTopRow, the top-volume row and the held row; and
// the run's copy of the refined table.
void DirectTableRows(Model& m, DirectRun& run);
// Step 5: a pond without outlet section that is not an infiltration-type pond passes its inflow;
// returns true when it handled the pond (the run then ends).
bool DirectNoSectionPond(Model& m, DirectRun& run);
// Step 6: OutletMix, NoOrificeCase, the river level series, LowestOutletVolume, the search base,
// the single-pit flag, and the run's reading of the routing copy of the case.
void DirectCaseSetup(Model& m, DirectRun& run);
// The search base: Int(level) for a level of facility 1 above 0, else Int(level - 0.5001).
//   12.345 -> 12 (first trial 13), 0 -> -1.
double DirectSearchBase(double rt1);
// Step 7: the inflow pair of step i (2..PondStepCount), under the peak-cut settings the case set-up
// read (run.stepCase).
void DirectInflowPair(Model& m, DirectRun& run, int32_t i);
// Step 8: the level search of step i.
void DirectLevelSearch(Model& m, DirectRun& run, int32_t i);
// Step 9, the evaluation of step i and the conversion of a storage to a level: directstep.h.
// Step 10: hold at the high water level; sets PondFullFlag.
void DirectHoldAtHwl(Model& m, DirectRun& run, int32_t i);
// Before the loop of steps, after the per-step tables are sized: what step 11 reads every step.
void DirectBookkeepingSetup(Model& m, DirectRun& run);
// Step 11: summary series, maxima, area and progress of step i (after DirectBookkeepingSetup).
void DirectStepBookkeeping(Model& m, DirectRun& run, int32_t i, ProgressSink& progress);
// Step 12: whether the run ends at step i (after the rain only); sets RoutingEndState and WorkText.
// The pond is empty once it stands at its empty level (StandsAtEmptyLevel), under the river's
// influence as RiverPondEmpty says (both in core/routing/pondempty.h).
bool DirectEndTest(Model& m, DirectRun& run, int32_t i);
// Step 13: storages from the levels, the routed step count, the end and empty times. `s` is the step
// at which the loop ended, PondStepCount + 1 when it ran through.
void DirectAfterLoop(Model& m, DirectRun& run, int32_t s);
// Step 14: step i of the basin infiltration models (PondFacilityClass 1 or 3 under the guideline).
void DirectInfiltrationModel(Model& m, DirectRun& run, int32_t i);
// The step of the largest inflow: PeakInflowStep of the pond, or, when that is no step of the
// routing (0 before the inflow was built), the first step holding the largest inflow.
int32_t DirectPeakStep(const Model& m, const DirectRun& run);

}  // namespace kelvo
