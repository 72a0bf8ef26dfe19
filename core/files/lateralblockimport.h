// The import of the earlier lateral-overflow pond record, the one that begins with the tag "YOKO-K".
// It works on the current pond (CurStage, CurPond); the project reader opens the file and reads the
// tag. The fields the earlier record shares with the block are read through the block's field lists.
#pragma once

#include "core/model/model.h"
#include "core/vb/record.h"

namespace kelvo {

// Tag of the earlier lateral-overflow pond record.
inline constexpr const char* kLateralImportTag = "YOKO-K";
// Caption of the design type that an imported earlier record becomes (PondType
// kPondTypeLateralStorage).
inline constexpr const char* kLateralImportCaption = "横越流施設（オフサイト貯留施設）の設計";
// The work file an earlier import wrote into the project folder (the date and time of every step of
// a recorded rainfall). Nothing reads it, so the import no longer writes it: a read-only folder no
// longer makes the import fail.
inline constexpr const char* kLateralWorkFileName = "JISSEKI.WRK";

// Imports an earlier lateral-overflow pond record (the caller has read the tag "YOKO-K", called
// LateralDataClear with 4 and will set PrintPitch and FileTag). Reads the pond's identity, basin,
// rainfall or channel inflow, level table, basin infiltration, weir and sections, re-creates the
// per-weir, per-section and reach-point tables of every pond for the record's counts, sets DeltaT
// from the stored pitch (the arrival time when that is not a whole multiple of it), PondStepCount,
// LatStepCount and LatArrivalSteps, and ends with PondType 11, its caption, PondSide 1 when 0 and
// StageCount 1. Nothing is written to the project folder.
// Throws RecordError for a short or malformed record, a count above its limit (as above, basin rows
// and level-table rows not above their tables, recorded-rain rows 1000), an arrival time or stored
// pitch of 0 or less, or an unusable start date of a recorded rainfall; the model is then partly
// read and must be discarded.
void LateralDataRead(Model& m, RecordReader& r);

}  // namespace kelvo
