// The lateral-overflow block of a pond record: clearing the lateral-overflow pond data, writing and
// reading the block that a pond record of type 11, 12 or 13 carries in place of its two-tank section,
// and importing the earlier pond record that begins with the tag "YOKO-K".
//
// All procedures work on the current pond (CurStage, CurPond). The project writer and reader open
// the project file and hand it over; these procedures read or write their part of it only. The
// block is one field list for writing and reading (recordfields.h), and the earlier record reads the
// fields it shares with the block through the same lists.
#pragma once

#include "core/model/model.h"
#include "core/vb/record.h"

namespace kelvo {

// Tag of the earlier lateral-overflow pond record.
inline constexpr const char* kLateralImportTag = "YOKO-K";
// Caption of the design type that an imported earlier record becomes (PondType
// kPondTypeLateralStorage).
inline constexpr const char* kLateralImportCaption = "横越流施設（オフサイト貯留施設）の設計";
// Work file of an imported recorded rainfall, written into ProjectFolder: the date and time of every
// calculation step; nothing reads it back.
inline constexpr const char* kLateralWorkFileName = "JISSEKI.WRK";

// Limits of the counts the readers accept.
inline constexpr int kLatMaxWeirs = 5;            // weirs: the weir is also the case of the outlet tables
inline constexpr int kLatMaxSections = 200;       // sections per weir
inline constexpr int kLatMaxTableRows = 100;      // rows of the start-section and gate tables
inline constexpr int kLatMaxPoints = 50;          // coordinate points per section
inline constexpr int kLatSectionTableRows = 14;   // rows of a section described by a table
inline constexpr int kLatClearedSteps = 300;      // steps of the series that a clear re-creates
inline constexpr int kLatMaxRecRainRows = 1000;   // rows of a recorded rainfall
inline constexpr int kLatMaxSeriesSteps = 2 * kMaxPondSteps; // length of a re-created inflow series

// Empties the lateral-overflow data of the current pond. Level 4 clears the whole pond record
// (identity, basin, rainfall, outlets, level tables), the lateral inputs and the calculation
// sections; level 3 only the lateral inputs and the calculation sections; any other level nothing.
// The lateral inputs keep StartTableMode, RiverBedLevel, ChanSectionInputMode, the gate table,
// GateTripLevel and the per-section level tables. Texts that the old record kept as "0" (TiUnitText,
// the recorded-rain dates and times, CalcSectionName) become "0", not empty. RainSeries,
// RecRainDates, RecRainTimes and InflowFlows of every pond are re-created with 300 steps (level 4).
// Tables not sized are skipped; never throws.
void LateralDataClear(Model& m, int level);

// Writes the lateral-overflow block of the current pond (the caller has written the record's
// common part and writes its common tail after it). First sets LatMaxSectionCount,
// LatMaxStartRowCount and LatMaxGateRowCount to the largest counts over the weirs. Values beyond a
// table's bounds are written as 0. Never throws.
void LateralDataWrite(Model& m, RecordWriter& w);

// Reads the lateral-overflow block of the current pond (LateralDataClear with 3 has run, and the
// common part of the record has been read, so that ArrivalTime, RainPitch, DeltaT, PondStepCount,
// HyetoShape, RecRainEntryCount, JisekiPitch and RainHours hold the pond's values). Re-creates
// InflowFlows and PondInfilSeries of every pond with PondStepCount + L steps (L the steps of the
// arrival time and the rainfall pitch), sizes the per-section level tables to the block's weirs and
// largest section count, gives the coordinate tables 50 points, enlarges the per-weir and
// per-section tables (keeping their contents) when the block has more weirs or sections than they
// hold, and copies the sections into the calculation sections. A LatOutletPresent other than 1 or
// 2 becomes 2, a LatRiverInfluence of 0 becomes 1. A DeltaT of 0 or less gives no arrival steps and
// LatStepCount 0.
// Throws RecordError for a short or malformed block or a count above its limit (weirs 5, sections
// 200 and not above the block's largest section count for table sections, table rows 100, points
// 50, inflow series 200000 steps); the model is then partly read and must be discarded.
void LateralDataRead2(Model& m, RecordReader& r);

// Imports an earlier lateral-overflow pond record (the caller has read the tag "YOKO-K", called
// LateralDataClear with 4 and will set PrintPitch and FileTag). Reads the pond's identity, basin,
// rainfall or channel inflow, level table, basin infiltration, weir and sections, re-creates the
// per-weir, per-section and reach-point tables of every pond for the record's counts, sets DeltaT
// from the stored pitch (the arrival time when that is not a whole multiple of it), PondStepCount,
// LatStepCount and LatArrivalSteps, and ends with PondType 11, its caption, PondSide 1 when 0 and
// StageCount 1. A record with a recorded rainfall also writes the work file "JISSEKI.WRK" into
// ProjectFolder (after the whole record has been read).
// Throws RecordError for a short or malformed record, a count above its limit (as above, basin rows
// and level-table rows not above their tables, recorded-rain rows 1000), an arrival time or stored
// pitch of 0 or less, an unusable start date of a recorded rainfall, or a work file that cannot be
// written; the model is then partly read and must be discarded.
void LateralDataRead(Model& m, RecordReader& r);

// Copies the entered sections of weir w of pond (st, p) into its calculation sections as the
// block reader does: CalcSectionCount from ChannelSectionCount, each section's name, distance,
// slopes, roughness, shape and dimensions, and the points of a coordinate section (LatSection* into
// ChannelSectionPointCount/X/Y); a section given by a table copies its name, distance, roughness and
// weir slope. Sections beyond the tables' bounds are skipped; never throws.
void CopyCalcSections(Model& m, int st, int p, int w);

}  // namespace kelvo
