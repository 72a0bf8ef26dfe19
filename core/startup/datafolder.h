// The per-user data folder: where it lies under the documents folder, its sub-folders, and the
// first-run copy of the trees installed beside the program.
//
// Layout under the data folder (documents/Lunetra/KELVO-1), in the order the set-up handles it:
//   KelvoPicture/  ExcelData/  SystemData/  Work/      created when missing, never filled by themselves
//   DATA/                                              created when missing; its absence marks a first
//                                                      run: DATA, KelvoPicture and SystemData are then
//                                                      copied from the program folder
//   SystemData/札幌市建設局パターン                     created and filled from the program folder
//   SystemData/三重県降雨パターン                       whenever missing, on any run
//
// The set-up shows no message and retries nothing. A folder that cannot be created or a file that
// cannot be copied does not stop it: the remaining steps still run and the result is false, so the
// program can start without what is missing (a later file access then reports its own failure).
// Paths are UTF-8 with "/" as the separator. Nothing here throws.
#pragma once

#include <string>
#include <string_view>

namespace kelvo {

inline constexpr const char* kDataFolderVendor = "Lunetra";   // folder under the documents folder
inline constexpr const char* kDataFolderProduct = "KELVO-1";   // folder under the vendor folder
inline constexpr const char* kFolderPicture = "KelvoPicture";
inline constexpr const char* kFolderExcel = "ExcelData";
inline constexpr const char* kFolderSystem = "SystemData";
inline constexpr const char* kFolderWork = "Work";
inline constexpr const char* kFolderData = "DATA";

// The data folder for the documents folder `documentsPath`: documentsPath + "/Lunetra/KELVO-1",
// without a trailing separator (a separator that ends `documentsPath` is not doubled). Creates
// "Lunetra" and then "KELVO-1" when they do not exist (the documents folder itself is expected to
// exist). *ready (when given) is true when the data folder exists afterwards. The path is returned
// either way, so that the program can start and report failures where files are used.
std::string DataFolderFor(std::string_view documentsPath, bool* ready = nullptr);

// Creates the sub-folders of `dataFolder` and performs the first-run copies from `programFolder`
// (the folder that holds the program's DATA, KelvoPicture and SystemData trees):
//   1. creates, each when missing and in this order: the data folder itself, KelvoPicture,
//      ExcelData, SystemData, Work;
//   2. when DATA is missing: creates it and copies programFolder/DATA into DATA, then
//      programFolder/KelvoPicture into KelvoPicture, then programFolder/SystemData into SystemData;
//   3. when SystemData/札幌市建設局パターン is missing: creates it and copies the program folder's
//      folder of the same name into it; 4. the same for SystemData/三重県降雨パターン.
// An existing DATA therefore marks a set-up data folder: nothing but a missing pattern library is
// copied again, and the user's files are never overwritten at start. A tree that the program folder
// lacks is not an error: its folder simply stays empty. Either folder may end in a separator.
// Returns true when every step succeeded, false when a folder could not be created or a file could
// not be copied (the other steps still ran).
bool MakeUserFolders(std::string_view dataFolder, std::string_view programFolder);

// Copies the folder `source` with every folder below it, at any depth, and every ordinary file in
// them into the folder `target` (created when missing), keeping the relative layout. Folders are
// handled parents first, so each level exists under the target before its files are copied. A file
// of the same name already in the target is replaced. Hidden entries (names starting with ".") and
// entries that are neither ordinary files nor folders (links, devices) are left out; links are
// never followed. The copies are writable by the user. A missing source copies nothing and counts
// as success. Either path may end in a separator. Returns false when a folder could not be created
// or a file could not be copied (the rest is still copied).
bool CopyFolderTree(std::string_view source, std::string_view target);

}  // namespace kelvo
