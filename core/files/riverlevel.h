// River-side data of the current pond (CurStage, CurPond): the river water-level series file, the
// clearing of the river rainfall, basin and channel data, and the recorded river rainfall with the
// date-time label of every calculation step.
//
// River water-level series file (CP932 text, CR LF):
//   line 1       "河川水位" (a string)
//   line 2       number of levels n, pitch in minutes (a line holding only n: the pitch is DeltaT)
//   lines 3..n+2 one river water level (m) a line
#pragma once

#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "core/vb/record.h"

namespace kelvo {

// Tag of a river water-level series file.
inline const std::string kRiverLevelTag = "河川水位";
// Default file offered by the river-condition screen, under DataFolder.
inline const std::string kRiverLevelDefaultFile = "KelvoData/河川水位ﾃﾞｰﾀ.dat";
inline const std::string kRiverLevelExt = "dat";

// Refusal of a file with another tag (two lines).
inline const std::string kRiverLevelNotLevels =
    "河川水位のデータではありません\r\nデータは、'河川水位'の文字列、次にデータ数、水位データの順です";
// Refusal of a file that cannot be read or whose counts or values are broken; the path follows.
inline const std::string kRiverLevelUnreadable = "河川水位ファイルを読み込めません。\r\n";
inline const std::string kRiverLevelDamagedSentence = "河川水位ファイルの内容が正しくありません";
inline const std::string kRiverLevelDamaged = kRiverLevelDamagedSentence + "。\r\n";
// A number beyond the range of the type its value is kept in is named by its place before the
// sentence's end: kRiverLevelDamagedSentence + ValuePlaceText + "。\r\n" + path.

// Largest number of levels a series file may hold (one a calculation step at most).
inline constexpr int kRiverLevelMaxCount = 100000;

// Labels of the step date-time texts: the date part and the time part of step 1 are blanks.
inline constexpr int kStepLabelDateChars = 10;
inline constexpr int kStepLabelTimeChars = 5;

// RiverLevelRead: reads the level series file `path` into RiverLevelCount, RiverLevelPitch and
// RiverLevels of the current pond (rows 1..n, n = the count rounded half to even; the table is
// enlarged when it holds fewer rows; later rows keep their values).
// A file with another first value is refused with kRiverLevelNotLevels; a missing or unreadable
// file, a count that is negative, not finite or above kRiverLevelMaxCount, a pitch on line 2 that is
// not above 0, fewer levels than the count or a level beyond the number range are refused with a
// message naming the file (a level text that is not a number reads 0, as every number field does);
// a number beyond the range of its type (the count and pitch singles, a level a double) is named
// by its place.
// A refused file changes nothing. True when the series was read.
bool RiverLevelRead(Model& m, const std::string& path, Prompt& prompt);

// RiverLevelWrite: writes the level series of the current pond to `path` (its case kept as given):
// the tag, RiverLevelCount and RiverLevelPitch, then rows 1..n of RiverLevels (rows the table does
// not hold are written as 0). The file is replaced only when the whole write succeeded; false when
// it failed.
bool RiverLevelWrite(Model& m, const std::string& path);

// RiverLevelReset: clears the river rainfall data of the current pond (the rainfall conditions,
// the recorded river rainfall and its rows, RiverRecRainCount, RiverRecRainRows, RiverJisekiPitch
// and RiverStepCount of the current stage); unless mode is 2, also the river basin rows and values,
// RiverArrivalTime, RiverBedLevel and channel section 1 (weir 1). Tables that are not sized under
// the current settings are skipped.
void RiverLevelReset(Model& m, int mode);

// RiverRecRainLoad: the recorded rainfall of the river basin of the current pond and the date-time
// label of every calculation step.
//   1. With DeltaT non-zero, PondStepCount is raised to the last step
//      L = CLng((RiverRecRainCount * RiverJisekiPitch + ArrivalTime) / DeltaT + 1) (single precision).
//   2. The river rows and step series are enlarged (contents kept) to at least PondStepCount rows.
//   3. projectFile given (mode 1): RiverRecRainCount rows of (rainfall, date, time) are read from the
//      open project file at its position; projectFile null (mode 2): the river takes the pond's own
//      recorded rainfall (JisekiPitch, RecRainEntryCount, the four start and end texts and the rows).
//      Dates are cut to 10 characters and times to 5.
//   4. RiverStepDateTime(step) = date + " " + time: step 1 sixteen blanks, step 2 the start date and
//      time as stored, then DeltaT later each step (the minutes rounded half to even; the minute,
//      hour, day and month carried once each; February has 29 days when the start year is divisible
//      by 4); month, day, hour and minute have two digits.
// Mode 1 without a project file is taken as mode 2; mode 2 never reads the project file.
// Throws RecordError when the project file ends early or holds a broken row (the project reader
// refuses the file), and VbSubscriptError when the river tables were never sized.
void RiverRecRainLoad(Model& m, RecordReader* projectFile, int mode);

// RiverRecRainLoad mode 1 around its rows, for the pond record's field list that reads them itself:
// Begin takes steps 1 and 2 and enlarges the row tables to RiverRecRainCount rows (returned); End
// cuts the dates and times and builds the step labels (step 4).
int RiverRecRainBegin(Model& m);
void RiverRecRainEnd(Model& m);

// The label of every step of a recorded rainfall that starts at `startDate` (yyyy.mm.dd) and
// `startTime` (hh:mm), at the calculation step `deltaT` (min): element k-1 is the label of step k,
// k = 1..steps, as RiverRecRainLoad step 4 builds them. The clock counts on the Gregorian calendar
// as the recorded-rainfall rows do (AdvanceClock, core/vb/calendarclock.h).
std::vector<std::string> RiverStepLabels(const std::string& startDate, const std::string& startTime,
                                         float deltaT, int steps);

}  // namespace kelvo
