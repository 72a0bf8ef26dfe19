// Opening a project file: a whole pond network ("全データ") or one pond ("個データ", and the untagged
// pond files of early releases), with every earlier data version, the refusals of files of another
// kind, of a newer version or of the other product mode, and the tables derived after reading.
#pragma once

#include <string>

#include "core/files/readmessages.h"
#include "core/model/model.h"
#include "core/model/readvalues.h"
#include "core/seams/prompt.h"

namespace kelvo {

// ReadStatus after a read: 0 read (left as the caller set it), 1 another kind of data or a read
// error, 2 refused.

enum class ReadOutcome {
    Read,        // the file was read completely and the model replaced
    OtherKind,   // ReadStatus 1: data of another kind, a missing file, or a read error
    Unreadable,  // ReadStatus 2: not a data file of this program, a newer version, the other mode
    Declined,    // the user kept the settings' hydrograph option (question M6 answered No)
};

// ProjectRead: reads the data file `path` (UTF-8, "/" separators) as the caller's JobKind asks:
// JobKind 100 opens a whole project (the model is resized to it), any other JobKind reads one
// pond's data into the current pond (CurStage, CurPond); JobKind 11 (the per-pond menu) refuses a
// whole-project file. `mode` 2 (every caller) also prepares the routing copy of the outlets, the
// extra level rows and the step labels of a recorded rainfall; mode 1 leaves them (the caller then
// shows PondName and PondOfficeName of the current pond itself).
//
// The file is read into a copy of `m`, which is moved into `m` (not copied) only when the whole
// read succeeded and its step series (StoredStepBytes) fit kCalcMemoryBudget (else M13). A
// refused or failed read shows its message (through `prompt`), sets ReadStatus to 1 or 2 and
// leaves everything else in `m` and `path` as it was; ProjectFolder, ProjectFileTitle and the
// last-folder file are written for the file chosen on every path, as the open dialog remembers it.
// When a whole project keeps another hydrograph option ("ﾊｲﾄﾞﾛ自動計算") than the settings, the user
// is asked whether to adopt it: No returns Declined with the model and ReadStatus unchanged; Yes
// reads on, and the settings file takes the option once the project has been read.
//
// On success `m` holds the project: CurStage/CurPond are the pond the caller chose ((2, 1) after a
// two-stage project whose first stage is given as hydrograph files), ReadStatus is as the caller
// set it, and after an earlier lateral-overflow record ("YOKO-K") the extension of the file-name
// part of `path` becomes "dat" (only of the file name; the path is never lower-cased).
// StandardsChosen is 1: the standards read are the data's own, a 0 among them a choice.
// Every pond read, but a lateral-overflow pond of the second product mode, has a PondStepCount of
// at least the routing cut-off (CutoffStepCount, at most kMaxPondSteps), as the save derives it:
// a file that kept the counts of its other ponds' last runs opens as one saved with every count.
ReadOutcome ProjectRead(Model& m, std::string& path, int mode, Prompt& prompt);

}  // namespace kelvo
