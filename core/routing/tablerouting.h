// Routing of a pond's inflow through its level-discharge-storage table (storage indication): the
// run driver TableRouting, its step helpers and the work values its procedures share.
//
// The table of the case (HqLevel, HqVolume, HqDischarge, rows 1..HqRowCount) and the refined
// level-area-volume table (HvPitchH/A/V) do not change while a case is routed, so a run reads them
// once into its TableRunState; every step then works on those copies and on the per-step tables of
// the model (ResLevel, ResStorage, ResArea, ResInflow, RoutingResultTable). Notation used in the
// comments of the table-routing files: n facilities of the case, t the step being routed, I(t) the
// pond's inflow (m3/s), O(t) = ResInflow(t, case) its total outflow (m3/s), H(t) level (m), A(t)
// area (m2), V(t) storage (m3), RRT(k, t) = RoutingResultTable(k, t, case), L1 the level of
// facility 1, the bottom of the table.
#pragma once

#include <cstdint>

#include "core/model/model.h"
#include "core/routing/tablerun.h"
#include "core/seams/progresssink.h"

namespace kelvo {

// TableRouting: routes the inflow of pond (CurStage, CurPond) through the level-discharge-storage
// table of case CurSectionCase, step 1 (time 0, the initial state at the level of facility 1) to
// the step at which the pond is empty after the rain or PondStepCount. Fills ResLevel, ResStorage,
// ResArea, ResInflow (the total outflow) and RoutingResultTable of the case, the per-case maxima,
// CaseStepCount, CaseEndTime, CaseEmptyTime and SectionCutoffMark, OutletMix, NoOrificeCase and
// HvEnteredTopRow; it rounds SedimentLevel to 0.001 m, and clears the inflow of the steps after
// RainEndStep of a pond without combined use in PondInflowSeries itself. A pond without outlet
// section (SectionCaseCount 0) passes its inflow through as case 1. Sets `progress` (0..100) once
// per step. Shows no message; the driver has sized the per-step tables (PondStepCount steps) and
// built the table of the case.
void TableRouting(Model& m, ProgressSink& progress);

// FallbackStep: the step's outflow is the total Q2 of the last table row examined (rounded to
// RoundFactor4); an empty pond passes at most its inflow; V(t) by continuity, to 0.001 m3.
void FallbackStep(Model& m, TableRunState& w);

// DrainedStep: a step whose storage indication is not positive (no river influence, no pump): its
// flows leave the pond nothing even with no outflow at its end. The pond ends the step empty at its
// empty level and passes its inflow through (PassTheInflowThrough). Returns true when the inflow
// exceeds every tabulated discharge: the run then ends at this step, whose level, area and storage
// stay 0.
bool DrainedStep(Model& m, TableRunState& w);

// TableRoutingEnd: end processing of a run whose last step is `lastStep` (1..PondStepCount):
// CaseStepCount, RoutedStepCount,
// CaseEndTime, SectionCutoffMark, CaseEmptyTime, the cleared steps after the last one and, for a
// case without orifice, SpreadTotal.
void TableRoutingEnd(Model& m, TableRunState& w, int32_t lastStep);

// SpreadTotal: for a case without orifice, shares each step's total outflow RRT(n+2) over the
// facilities in slot order (a facility takes at most what is left) and gives the rest to the
// spillway column n+1; steps 1..CaseStepCount.
void SpreadTotal(Model& m, TableRunState& w);

}  // namespace kelvo
