// The routing copy of a pond's outlets and the preparations around it: the refresh of the copy
// from the outlet sheets (with a circular orifice turned into the square of equal area), the
// extension of the used level table above the high water level, the table preparation that the
// routing dispatcher runs before every routing of a case, and the order of the outlets by level.
//
// The routing copy (OutletRt...) holds the outlets in compact order: slots 1..n are the n
// facilities (n = OutletFacilityCount), slot n+1 the spillway; the entered sheets keep the
// spillway in element 11. The report copy (OutletRep..., OutletPrintLevel, OutletNamePrint) is
// the routing copy as it stood before the outlets were ordered by level. Levels in m.
#pragma once

#include "core/model/model.h"

namespace kelvo {

// Refreshes the routing copy of the current pond's outlets from the outlet sheets, for every slot
// 1..OutletFacilityCount+1 and case 1..SectionCaseCount: width, height and level of every slot,
// with a circular orifice (kind 2) kept as the square of equal area (CircularOrificeCalc 1, its
// sill put where the square's centre meets the circle's, rounded to 0.001) or as a circle (2).
// The kind is read from the outlet sheet (OutletShape), so that a kind changed on the sheet takes
// effect at once. For a two-tank pond also rebuilds the inflow tank's calculation copy (TankCalc...).
// Last, a used level table that the volume search scaled (AutoVolumeScaled 1) gets back the
// areas and volumes saved before the search (AutoHvSavedA/V) over its rows 1..HvUsedRowCount.
// The per-pond chain runs it only while the pond is not under automatic calculation.
void RoutingCopyRefresh(Model& m);

// Gives the used level table of pond (st, p) back the areas and volumes saved before a volume
// search scaled it (AutoVolumeScaled 1), over its rows 1..HvUsedRowCount; does nothing otherwise.
void UnscaleLevelTable(Model& m, int st, int p);

// Fixes the current pond's HWL and circumference and adds one row to the used level table, half a
// metre above the HWL, for the duration of one routing:
//   HvUsedRowCountSaved = HvUsedRowCount (always); nothing more for a pond without outlets;
//   PondHWL = the table's top level when it lies above the spillway crest (both rounded to 0.001),
//   else the crest; PondCircumference = 2·√(3.1415·top area) (levels and areas entered) or 100;
//   the new row: the top area (levels and areas) or the volume continued along the last rising
//   segment, V(n) + gradient × (H(n+1) − H(n)) (levels and volumes; no row when no segment rises);
//   with levels and areas every volume is recomputed by the trapezoid rule.
// The used table grows when it has no row left for the extension. The dispatcher puts the row
// count back after the routing.
void HvTableExtend(Model& m);

// Puts a row at `level` on top of the used table of pond (st, p), which grows when it is full, and
// returns the row count the table then has (the count is the caller's to store): a table of levels
// and areas takes the top row's area (vertical walls); one of levels and volumes extends the
// volume along its last rising segment (one row down, else two) and keeps its count, the row
// unused, when none of its last levels rises.
int AppendUsedTableRow(Model& m, int st, int p, double level);

// The volumes of rows 1..count of the used table from its areas: trapezoids over the height steps
// rounded to the millimetre, 0 at row 1.
void UsedTableTrapezoidVolumes(Model& m, int st, int p, int count);

// The dispatcher's first preparation of a case: the same step as HvTableExtend.
void OutletTableCopy(Model& m);

// Prepares the refined level table of the current pond (LevelTableRefine), then the routing copy
// of the current case (OutletLevelTable).
void TablePrep(Model& m);

// Makes the routing and report copies of the current pond for the case CurSectionCase:
//   copies the case's outlet sheet into its routing copy when the pond is not under automatic
//   calculation (the copies of the other cases keep the order their results were routed in);
//   sets the working level of every slot under automatic calculation;
//   copies the routing copy into the report copy; and, when the case holds an infiltration
//   facility (SectionHasTrench), orders the facilities by level (infiltration facilities by their
//   bottom), inserts their storage into the refined table and orders them again by their working
//   level. Reports nothing.
void OutletLevelTable(Model& m);

// Orders the routing copy of facilities 1..OutletFacilityCount of the current case ascending by a
// single-precision key with StackQuickSort; the spillway slot never moves. Pass 1 keys an
// infiltration facility (kinds 5, 9..12) by its bottom level round(level − DL), pass 2 keys every
// facility by its level. Each facility's number on the outlet sheet (OutletRtEntered) moves with it.
void OutletSort(Model& m, int pass);

}  // namespace kelvo
