// Corrections of a table-routing step that carries flows to four decimals (FlowDecimals 1): the
// outflow held to the inflow where the pond cannot release more or less, the level held at the
// HWL, and one falling-limb step that repeats the previous level below the sediment level.
#pragma once

#include "core/model/model.h"
#include "core/routing/tablerouting.h"

namespace kelvo {

// RefreshSummary: copies step t's total, infiltration and downstream columns into
// PondSummarySeries when the case is the one whose totals it keeps (case 1).
void RefreshSummary(Model& m, const TableRunState& w);

// TableStepCorrections: runs on step t = w.Step after its facility discharges, in this order:
//  1. outflow against inflow (unless every facility infiltrates or pumps and the level is not above
//     the HWL, or the pond stood below the river): a pond empty at the previous step passes the
//     inflow straight through at the level of facility 1 (w.PassThroughFlag = 1) unless both the
//     table outflow and the facility total fall more than 0.0002 m3/s short of the inflow; on the
//     rising limb of a design storm a facility total above the inflow, and on the falling limb of
//     a recorded rainfall below the sediment level one below it, is replaced by the inflow; the
//     difference goes to the first gate, pump (or pond bottom) slot that can take it;
//  2. w.BackflowFlag = 0;
//  3. at or above the HWL the level of a pond whose peak inflow is below 0.2 m3/s is held at
//     PondHWL + 0.0001 m with the area and volume of the refined table at the HWL, its spillway
//     passing the inflow the gates and pumps leave; a larger flood is not held (it rises over the
//     rim as the table's discharges and its storage give);
//  4. once per run, a falling-limb step below the sediment level whose facilities release less
//     than a falling inflow repeats the level, area and storage of the previous step.
// The caller runs it only when FlowDecimals is 1.
void TableStepCorrections(Model& m, TableRunState& w);

}  // namespace kelvo
