// Last-folder files: one-line files in the data folder's SystemData folder that remember the folder
// and name of the last project or pond data file, so that the next file dialog opens there.
//
//   "Zeze1.Dir"    whole-model project files of the first product mode
//   "Zeze1K2.Dir"  project files of the second product mode
//   "Zeze2.Dir"    single-pond data files
//   "Yokoh.dir"    channel inflow files of a lateral-overflow pond
//   "Futo.dir"     data files of the non-uniform flow tool
//
// Each holds one record: the folder and the file name, two strings ("folder","file" CR LF).
#pragma once

#include <string>

namespace kelvo {

inline constexpr const char* kLastDirSystemData = "SystemData";
inline constexpr const char* kLastDirWholeModel = "Zeze1.Dir";
inline constexpr const char* kLastDirSecondMode = "Zeze1K2.Dir";
inline constexpr const char* kLastDirSinglePond = "Zeze2.Dir";
inline constexpr const char* kLastDirChannelInflow = "Yokoh.dir";
inline constexpr const char* kLastDirNonUniformFlow = "Futo.dir";
// What an empty file name in a last-folder file stands for.
inline constexpr const char* kLastDirDefaultFile = "ZUDIR8.dat";
// The folder under the data folder that an empty folder stands for.
inline constexpr const char* kLastDirDefaultFolder = "Data";

// Remembers the last project or pond file: writes the record (projectFolder, projectFileTitle) into
// `dataFolder`/SystemData/ (created when missing):
//   productMode = 1          -> "Zeze1K2.Dir"
//   else jobKind = 100       -> "Zeze1.Dir"
//   else                     -> "Zeze2.Dir"
// and, when jobKind is not 100, also "Zeze1.Dir". Each file is replaced atomically.
// A folder or file name with a character that code page 932 cannot hold is not recorded: no file is
// written, the previous records stay, and the result is false.
// Returns false when a file could not be written (the others are still attempted).
bool SaveLastDir(const std::string& dataFolder, int productMode, int jobKind, const std::string& projectFolder,
                 const std::string& projectFileTitle);

// Writes the record (folder, file) into `dataFolder`/SystemData/`name` (the folder created when
// missing), replacing the file atomically. False when it could not be written, or when a name has a
// character code page 932 cannot hold (the previous record then stays).
bool WriteLastDir(const std::string& dataFolder, const std::string& name, const std::string& folder,
                  const std::string& file);

struct Model;
// The same from the model: DataFolder, ProductMode, JobKind, ProjectFolder and ProjectFileTitle.
bool SaveLastDir(const Model& m);

struct LastDir {
    std::string folder;
    std::string file;
};

// Reads the last-folder file `name` (one of the names above) from `dataFolder`/SystemData/. The name
// is looked up without regard to case (files from Windows may be spelled "Zeze1.dir"); the exact
// spelling wins when both exist. A missing or unreadable file, or a missing value, counts as empty:
// an empty file name gives "ZUDIR8.dat", an empty folder `dataFolder`/Data/ (with a trailing "/";
// an existing folder spelled "DATA" or "data" is used with its own spelling). Never throws.
LastDir ReadLastDir(const std::string& dataFolder, const std::string& name);

// The folder of the user's data files, where a file dialog opens when nothing else is remembered:
// `dataFolder`/Data/ with a trailing "/" (an existing folder spelled "DATA" or "data" is used with
// its own spelling). Never throws.
std::string DataFilesFolder(const std::string& dataFolder);

// Whether the last-folder file `name` exists in `dataFolder`/SystemData/ (the name looked up as
// ReadLastDir looks it up).
bool LastDirExists(const std::string& dataFolder, const std::string& name);

}  // namespace kelvo
