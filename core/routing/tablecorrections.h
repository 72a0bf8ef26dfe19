// Corrections of a table-routing step that carries flows to four decimals (FlowDecimals 1): the
// outflow held to the inflow where the pond cannot release more or less, the level held at the
// HWL, and one falling-limb step that repeats the previous level below the sediment level.
#pragma once

#include "core/model/model.h"
#include "core/routing/tablerun.h"

namespace kelvo {

// RefreshSummary: copies step t's total, infiltration and downstream columns into
// PondSummarySeries when the case is the one whose totals it keeps (case 1).
void RefreshSummary(Model& m, const TableRunState& w);

// PassTheInflowThrough: the pond is empty at the end of step t = w.Step and passes its inflow
// straight through at its empty level (w.lowest), with the area of step 1 and no storage; the
// inflow less what the step's columns already pass goes to a constant infiltration at that level
// first (up to its rate), then to the first gate, pump or pond bottom slot that can take it.
void PassTheInflowThrough(Model& m, TableRunState& w);

// TableStepCorrections: runs on step t = w.Step after its facility discharges, in this order:
//  1. outflow against inflow (unless every facility infiltrates or pumps and the level is not above
//     the HWL, or the pond stood below the river): a pond empty at the previous step passes the
//     inflow straight through at the level of facility 1 (w.PassThroughFlag = 1) unless both the
//     table outflow and the facility total fall more than 0.0002 m3/s short of the inflow; on the
//     rising limb of a design storm a facility total above the inflow, and on the falling limb of
//     a recorded rainfall below the sediment level one below it, is replaced by the inflow; the
//     difference goes to the first gate, pump (or pond bottom) slot that can take it;
//  2. w.BackflowFlag = 0;
//  3. once per run, a falling-limb step below the sediment level whose facilities release less
//     than a falling inflow repeats the level, area and storage of the previous step.
// The caller runs it only when FlowDecimals is 1.
void TableStepCorrections(Model& m, TableRunState& w);

// HoldAtTheHwl: a step whose level reaches the HWL is held there, as the direct routing holds it:
// the pond is full and its spillway passes what it cannot hold. The level is PondHWL + 0.0001 m
// with the area of the refined table at the HWL; the facilities give what they give there, and
// the spillway passes the inflow they leave, so that the storage stays at the HWL's volume. The
// step in which the pond fills (the step before was not held) lets its spillway pass what fills
// the pond to that volume by the end of the next step, which is held with the trapezoid of its two
// ends: every step's storage is the continuity of its outflow. A step below the HWL is left as it
// is. Returns true when the step was held. Runs on every step the table search or the river's level
// search solved, whatever FlowDecimals (the pond is full whatever digits its flows are printed to).
bool HoldAtTheHwl(Model& m, TableRunState& w);

}  // namespace kelvo
