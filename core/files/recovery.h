// The recovery copy: when an error interrupts the work, the open project is written to the data
// folder's Work folder, so that nothing typed is lost; the next start offers to open it.
//
// The copy is an ordinary whole-project file, written as "全データ上書き保存" writes one (through
// ProjectWrite, JobKind 100, atomically), with the extension a whole-project save of the mode
// gives it: "dat" in the second product mode, else "kel" (hydrographs calculated) or "kem".
// Writing it changes nothing in the model it is taken from: no file name, folder, last-folder
// file or caption of the open project moves to the copy.
#pragma once

#include <string>

#include "core/model/model.h"

namespace kelvo {

// The folder under the data folder that holds the copy, and the copy's name without extension.
inline constexpr const char* kRecoveryFolder = "Work";
inline constexpr const char* kRecoveryFileStem = "KelvoRecovery";

enum class RecoveryOutcome {
    Written,        // the copy was written completely
    NothingToKeep,  // no project is open (nothing allocated, or no pond current): nothing written
    Failed,         // no data folder, or the folder or the file could not be written
};

struct RecoveryResult {
    RecoveryOutcome outcome = RecoveryOutcome::Failed;
    std::string path;  // the copy written (UTF-8, "/" separators); empty unless Written
};

// Writes the project open in `m` to dataFolder/Work/KelvoRecovery.<ext> (m.DataFolder; the Work
// folder is created when missing) from a copy of `m`, so `m` is not touched. Asks and shows
// nothing: a failed write is not retried. A copy with another extension left by an earlier error
// is removed once the new one is written. Never throws (also not when the model cannot be
// copied for want of memory).
RecoveryResult RecoveryWrite(const Model& m) noexcept;

// The recovery copy in `dataFolder`, or an empty string when there is none. Never throws.
std::string RecoveryFind(const std::string& dataFolder) noexcept;

// Removes every recovery copy in `dataFolder`. Returns false when one exists but could not be
// removed. Never throws.
bool RecoveryDiscard(const std::string& dataFolder) noexcept;

}  // namespace kelvo
