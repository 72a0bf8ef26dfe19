// Rainfall-pattern libraries: a recorded rainfall of a pond stored as a numbered pattern of a region,
// to be loaded again into any pond.
//
// Library in use: "三重県降雨パターン" with the file prefix "miepattern" when RunoffMethod is 0 and
// MieRainPattern is 1, else "札幌市建設局パターン" with "saporopattern". Pattern n of region r is the
// file (no extension)
//   DataFolder/SystemData/<library>/Area-no<r>/<prefix><n>
// Pattern file, version "2.00" (CP932 text, CR LF):
//   "2.00"
//   start date, end date, start time, end time     (yyyy.mm.dd, hh:mm)
//   number of rows n
//   n rows: rainfall (mm), date, time
//   remark, region name, place name, 0, 0, 0, 0, "", "", "", "", ""
// An older file has no version: it starts with the start date and ends with the remark.
#pragma once

#include <array>
#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"

namespace kelvo {

inline const std::string kPatternVersion = "2.00";
inline const std::string kPatternLibraryMie = "三重県降雨パターン";
inline const std::string kPatternPrefixMie = "miepattern";
inline const std::string kPatternLibrarySapporo = "札幌市建設局パターン";
inline const std::string kPatternPrefixSapporo = "saporopattern";
inline const std::string kPatternSystemData = "SystemData";
inline const std::string kPatternAreaFolderHead = "Area-no";
// Names of an older file: its region, and the place of patterns 1..8 (other numbers: empty).
inline const std::string kPatternOldAreaName = "三重県";
inline const std::array<std::string, 8> kPatternOldPlaceNames = {
    "四日市", "津", "伊勢", "大宮", "尾鷲", "上野", "志登茂川流域", "勢田川流域"};
// A stored place name that stands for the empty text.
inline const std::string kPatternEmptyPlace = "0";
// Refusal of a broken pattern file; the path follows. A number beyond the range of the type its
// value is kept in is named by its place before the sentence's end: kPatternDamagedSentence +
// ValuePlaceText + "。\r\n" + path.
inline const std::string kPatternDamagedSentence = "降雨パターンファイルの内容が正しくありません";
inline const std::string kPatternDamaged = kPatternDamagedSentence + "。\r\n";

inline constexpr int kPatternRegions = 20;      // regions 1..20
inline constexpr int kPatternsPerRegion = 10;   // patterns 1..10 offered per region
inline constexpr int kPatternMaxRows = 1000;    // rows of the recorded-rainfall grid


struct PatternLibrary {
    std::string folder;
    std::string prefix;
};

// The library in use under the current settings.
PatternLibrary PatternLibraryFor(const Model& m);

// Name of the folder of region `region`: "Area-no" + the region number (the table AreaFolders).
std::string PatternAreaFolder(int region);

// The path of pattern `number` of region `region` in the library in use, as it is written.
std::string PatternPath(const Model& m, int region, int number);

enum class PatternReadResult {
    Read,     // the pattern was read
    Missing,  // no such pattern: it reads as an empty pattern
    Refused,  // the file is broken: a message was shown and nothing changed
};

// PatternRead: reads pattern `number` of region `region` (the folders and the file are also found
// when their names differ from the written ones only in case).
//   mode 1: the pattern becomes the recorded rainfall of the current pond: RecRainStartDate,
//     RecRainEndDate, RecRainStartTime, RecRainEndTime, RecRainEntryCount and rows 1..count of
//     RecRainValues, RecRainDates and RecRainTimes (enlarged when needed); the rainfall of the later
//     rows up to row 1000 becomes 0.
//   any other mode: only the names are read; the pond's tables stay as they are.
// In both modes pv.PatternNote, PatternAreaName and PatternPlaceName take the file's remark and names
// (an older file: "三重県" and the place of its number; a stored place "0" reads as empty).
// A missing pattern empties the three names and, with mode 1, sets the rainfall of rows 1..1000 to 0
// (dates, times and counts stay). A file that ends early, holds a row count below 0 or above 1000 or
// a broken number is refused with a message naming it (and naming the place of a number beyond the
// range of its type: the row count an integer, a rainfall a double).
PatternReadResult PatternRead(Model& m, int region, int number, int mode, Prompt& prompt);

// PatternWrite: stores the recorded rainfall of the current pond as pattern `number` of region
// `region` of the library in use, with the remark and names given, creating the library and region
// folders when they are missing (an existing folder spelled in another case is used). The file is
// replaced only when the whole write succeeded; false when a folder or the file could not be made.
bool PatternWrite(Model& m, int region, int number, const std::string& remark, const std::string& regionName,
                  const std::string& placeName);

}  // namespace kelvo
