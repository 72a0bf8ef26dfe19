// Saving a stand-alone tool's data file at the end of its chain: the simplified-method volume
// ("KE-KANBN"), the planned sediment volume ("KE-TAISA"), the design infiltration amount
// ("KE-SINTO") and the probability rainfall ("Rit", extension "rid"). Each writer describes the
// file in the tool's path, folder, file name and caption, remembers folder and name in the tool's
// last-folder file, and writes the record through a temporary file renamed over the target, so a
// failed save leaves an existing file as it was.
#pragma once

#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"

namespace kelvo {

// Last-folder files of the tools, in DataFolder/SystemData/: one record (folder, file name).
inline constexpr const char* kLastDirKanben = "Wkbn.dir";
inline constexpr const char* kLastDirTaisa = "Wtsa.dir";
inline constexpr const char* kLastDirSinto = "Wsin.dir";
inline constexpr const char* kLastDirRit = "Rit.dir";

// Extension of the probability-rainfall file.
inline constexpr const char* kRitFileExt = "rid";

// Remembers `folder` and `file` in the last-folder file `name` under dataFolder/SystemData/ (created
// when missing), replacing it atomically. Returns false when it could not be written.
bool SaveToolLastDir(const std::string& dataFolder, const std::string& name, const std::string& folder,
                     const std::string& file);

// The writers. Each takes the path the save step chose, already in the kind's path variable
// (ToolFilePath, TaisaFilePath, SintoFilePath, RitFilePath), and:
//   1. splits it into the kind's folder (with its separator) and file name;
//   2. sets the kind's caption to its caption head + two blanks + the file name;
//   3. writes the last-folder file (a failure there is ignored);
//   4. sets the record's version (2.8, 2.7, 2.8, 1.6) and writes the record (place: own file).
// The path keeps the case the user chose. RitWrite first gives the file-name part of RitFilePath
// the extension "rid" in place of its own (appended when it has none; a dot in a folder name is
// never taken for an extension).
// Returns true when the data file was written. Otherwise: beep, message "ファイルの登録ができません",
// false; an existing file stays as it was, and the path, folder, name, caption and last-folder file
// keep their new values (the save step keeps its screen).
bool KanbenWrite(Model& m, Prompt& prompt);
bool TaisaWrite(Model& m, Prompt& prompt);
bool SintoWrite(Model& m, Prompt& prompt);
bool RitWrite(Model& m, Prompt& prompt);

}  // namespace kelvo
