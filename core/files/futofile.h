// The non-uniform flow tool's data file (".fut") and its last-folder file "Futo.dir".
//
// The file holds 2 + 3N records, one a line, as the record writer writes them:
//   1  1, FutoSectionCount, FutoSectionType, FutoFroudeLimit, FutoTolerance, FutoAlphaChoice
//   2  FutoStartLevel, FutoStartMode, FutoFroudeDepthMode, 7 reserved zeros
//   then per section i = 1..N three records:
//      name, distance, roughness, bed level, 0, B, DL, DR, HL
//      HR, BL, BR, UL, UR, HUL, HUR
//      Q, 4 reserved zeros
// The compound-only values are written for single sections too; the results, FutoAlpha and the
// file name are not stored. There is no tag or version.
#pragma once

#include <string>

#include "core/model/toolrecords.h"

namespace kelvo {

struct Model;

// Sentences of a refused file; the message is "'" + file name + "'は､" CR LF + sentence.
inline const std::string kFutoNotData = "不等流計算のデータではありません";
inline const std::string kFutoBadCount = "断面数が2～250の整数ではありません";
inline const std::string kFutoBadType = "断面形状(単断面･複断面)の値が正しくありません";
inline const std::string kFutoBadAlpha = "エネルギー補正係数αの選択が正しくありません";
inline const std::string kFutoBadStart = "出発水位の種類が正しくありません";
inline const std::string kFutoBadDepthMode = "フルード数に使う水深の種類が正しくありません";
inline const std::string kFutoShortFile = "データが途中で終わっています";
inline const std::string kFutoUnreadable = "ファイルを読み込めません";
// "<line>行目に読めない値があります"
std::string FutoBadValueSentence(int line);
// "<line>行目の<item>が<range>の範囲にありません", range as "-10000から10000まで".
std::string FutoOutOfRangeSentence(int line, const std::string& item, const std::string& range);
// A save that failed: "'" + file name + "'に保存できませんでした" CR LF + the system's reason.
inline const std::string kFutoSaveFailedTail = "'に保存できませんでした";

enum class FutoReadOutcome { Read, Missing, Refused };

struct FutoFileRead {
    FutoReadOutcome outcome = FutoReadOutcome::Missing;
    FutoTool record;        // Read: the case as read (results cleared); otherwise the case given
    std::string fileName;   // the file-name part of the path
    std::string sentence;   // why a file was refused; empty otherwise

    bool read() const { return outcome == FutoReadOutcome::Read; }
    // "'" + file name + "'は､" CR LF + sentence for a refused file; empty otherwise (a missing file
    // says nothing: the open dialog only offers existing files).
    std::string message() const;
};

// Reads the file at `path` (kept as given) into a copy of the case in `current`; `current` is not
// changed. The file is refused, and the record left as given, unless it holds exactly the records
// above with: a count that is a whole number 2..kFutoMaxSections, a section type 1 or 2, an alpha
// choice 1 or 2, a start kind 1..3, a Froude depth kind 1 or 2, and a number in every number field
// (finite and within the range of its type) within the field's limits: the Froude limit 0..100,
// the start level and the bed levels -1000..10000 m, the distances -100000..100000 m, Manning's n
// -100..100, the discharges -100000..100000 m3/s, the widths and heights (B, HL, HR, BL, BR, HUL,
// HUR) -10000..10000 m and the slopes (DL, DR, UL, UR) -1000..1000; a value beyond them is refused
// with FutoOutOfRangeSentence. Blank lines after the last record are allowed. The
// per-section tables of a read case have the bounds 1..FutoTool::dimFor(N). Never throws.
FutoFileRead ReadFutoFile(const std::string& path, const FutoTool& current);

// Puts a read into the model: a whole read replaces the case (FutoAlpha and FutoFileName stay);
// anything else changes nothing.
void TakeFutoFile(Model& m, const FutoFileRead& r);

// The file's bytes for the case: 2 + 3N records of sections 1..N, reserved fields 0.
std::string FutoFileBytes(const FutoTool& c);

struct FutoSaveResult {
    bool saved = false;        // the data file was written whole
    bool lastDirSaved = false; // "Futo.dir" was written
    std::string error;         // the system's reason when the data file was not written
};

// Writes the case to `path` (kept as given, case included) through a temporary file renamed over
// the target, then records the folder (with its trailing separator) and the file name in
// `dataFolder`/SystemData/Futo.dir. A failed write leaves the target as it was and records
// nothing.
FutoSaveResult SaveFutoFile(const FutoTool& c, const std::string& path, const std::string& dataFolder);

}  // namespace kelvo
