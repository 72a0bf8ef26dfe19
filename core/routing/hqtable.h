// The level-discharge-storage table of a pond and case: for a column of water levels, the discharge
// of every outlet facility and of the spillway, their totals and the storage, which the table
// routing interpolates in and the report prints.
#pragma once

#include "core/model/model.h"

namespace kelvo {

// Builds the table of the current pond (CurStage, CurPond) and case CurSectionCase from the routing
// copy of its outlets and its refined level table, into HqLevel(case, row), HqVolume(case, row) and
// HqDischarge(case, set, column, row), rows 1..HqRowCount(stage, pond):
//   levels: from the level L1 of routing slot 1 every DischargePitch m (every 0.001 m over 50 rows
//     when L1 equals the spillway level, OutletLevelsEqual = 1), each rounded to 0.001, plus every
//     facility level not yet among them, sorted rising;
//   set 1 the discharges with the openings as entered, set 2 (OrificeRaiseRule 1) those after the
//     rain; columns 1..n the facilities, n+1 the spillway (with the overflow over the pond rim
//     above the HWL), n+2 the total, n+3 the total with an idle pump or pond bottom counted at C1;
//     each discharge rounded with FlowRoundFactor;
//   storage: linear in the refined table.
// A rectangular spillway weir (kind 8) is tabled as the direct routing computes it: the weir
// formula (coefficient × 10^7 when OutletLevelsEqual is 1) with the rim overflow above the HWL.
// Under the infiltration guideline the trench, infiltration pond, basins and large facility
// (kinds 5, 9..12) are tabled by their design infiltration at the head the direct routing gives
// them, and the constant-rate infiltration (3) by C1; the tank weir (13) gets no discharge.
// The grid reaches above the refined table's top, half a metre at a time, while the total discharge
// at its top row is below the pond's peak inflow, so that a flood over the rim finds its level in
// the table (at most 20 m higher). The three tables grow when the case needs more rows. Reports
// nothing.
void LevelDischargeTable(Model& m);

}  // namespace kelvo
