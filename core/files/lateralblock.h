// The lateral-overflow block of a pond record: writing and reading the block that a pond record of
// type 11, 12 or 13 carries in place of its two-tank section. Clearing the lateral-overflow data is
// lateralblockclear.h, the import of the earlier record lateralblockimport.h.
//
// All procedures work on the current pond (CurStage, CurPond). The project writer and reader open
// the project file and hand it over; these procedures read or write their part of it only. The
// block is one field list for writing and reading (recordfields.h), and the earlier record reads the
// fields it shares with the block through the same lists.
#pragma once

#include "core/files/laterallimits.h"
#include "core/model/model.h"
#include "core/vb/record.h"

namespace kelvo {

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

}  // namespace kelvo
