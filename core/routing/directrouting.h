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
#include "core/routing/directsearch.h"
#include "core/routing/stepdischarge.h"
#include "core/seams/progresssink.h"

namespace kelvo {

// Values of one run that outlive no run.
struct DirectRun {
    int st = 1, p = 1, c = 1;  // pond and case routed
    int n = 0;                 // OutletFacilityCount
    double rt1 = 0;            // level of facility 1 (m)
    double emptyLevel = 0;     // level at which the pond counts as empty (m)
    std::vector<double> laterInflow;  // LaterInflowPeaks of the pond: the most inflow after each step (m3/s)
    double searchBase = 0;     // whole metre below facility 1 from which every level search starts (m)
    int topVolumeRow = 1;      // row of the refined table at the high water level (TopVolumeRow)
    int heldRow = 1;           // row a full pond is held at: HvEnteredTopRow, else topVolumeRow
    bool singlePit = false;    // facility 1 is the only one and a pond bottom without outlet: direct solution
    bool storage2 = false;     // storage formula 2 of the peak-cut method
    bool basinModel = false;   // the basin infiltration models route the steps (DirectInfiltrationModel)
    double inflowPrev = 0;     // inflow pair of the storage equation (m3/s), peak-cut adjusted
    double inflowCur = 0;
    double infilPeak = 0;      // largest in-pond infiltration of the infiltration-model branch (m3/s)
    // The refined table (rows 1..count, element 0 unused), read once per run: the routing changes
    // none of it. `volumesRise` when no volume is below the one before, which lets the
    // volume-to-level conversion bisect instead of scanning and find the same row.
    std::vector<double> tableH, tableA, tableV;
    int rows = 0;
    bool volumesRise = true;
    StepCase stepCase;  // the routing copy of the case as every evaluation of a step reads it
    StepFrame frame;    // the step being searched as every evaluation of it reads it (DirectEvaluateStep)
    StepLevelMemo levelMemo;  // the facilities' columns at the levels evaluated before (DirectEvaluateStep)
    int row = 0;        // row of the refined table the last evaluation's storage lay on (0: beyond the last)
    bool bracketing = true;  // the level search may bracket where it provably finds the same level
    DirectPieces pieces;     // where it may (DirectBracketSearch)
    int piecesPassedLo = 0;  // switching levels (pieces.lo, pieces.hi) the level the search looked up last passed
    int piecesPassedHi = 0;
    std::array<DirectDigitTrials, kDirectDigits> digitTrials;  // each digit's trials (DirectBracketSearch)
    // What every step's bookkeeping reads that the loop changes nowhere, looked up once before the
    // loop (DirectBookkeepingSetup): the case's maxima, the level-area test and the step at which
    // the progress is full; infilMix is set by the case set-up with the OutletMix.
    double* vMax = nullptr;
    double* qoMax = nullptr;
    double* hMax = nullptr;
    double* qohorMax = nullptr;
    double* qsMax = nullptr;
    double* fMax = nullptr;
    bool infilMix = false;     // OutletMix with infiltration facilities (DirectCaseSetup)
    bool levelArea = false;    // HvInputMode is level-area: the area of each step is kept
    double progressFullAt = 0; // PondStepCount / (CalcCutoffCode x 3)
    // What holding at the HWL reads every step, read by the case set-up (DirectCaseSetup): the HWL,
    // the held volume as compared, and the spillway's entry level (null when its index lies
    // outside the table: then it is looked up at each step as before).
    double holdHwl = 0;
    double heldVolumeRounded = 0;
    const double* spillwayEntry = nullptr;
};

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
// Step 9: the outflows of step i at ResLevel(i), the storage, and with `convert` the level of that
// storage.
void DirectEvaluateStep(Model& m, DirectRun& run, int32_t i, bool convert);
// Row of the refined table whose segment turns the storage `v` (m3) into a level: the first row from
// 2 whose volume exceeds v; 0 beyond the last row.
int DirectVolumeRow(const DirectRun& run, double v);

// The storage (m3) of the step run.frame holds at the total outflow `out` (m3/s), by the case's
// storage equation and never below 0: what DirectEvaluateStep stores for the outflow it evaluates.
double DirectStorageAt(const Model& m, const DirectRun& run, double out);

// The level (m) of the storage `v` (m3) on row r (DirectVolumeRow) of the refined table, rounded to
// 0.000001 m; `hwl` beyond the last row (r 0), `previousLevel` on a flat segment.
double DirectLevelOnRow(const DirectRun& run, int r, double v, double previousLevel, double hwl);

// Step 9.3: the level (m) of the storage `v` (m3) by the refined table; PondHWL beyond its last row;
// `previousLevel` on a flat segment.
double DirectVolumeToLevel(const Model& m, const DirectRun& run, double v, double previousLevel);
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
