// The stand-alone tools' blocks: the five settings blocks (concentration time, inlet section,
// spillway, the two intensity-formula tools) and the four tagged records ("KE-KANBN", "KE-TAISA",
// "KE-SINTO", "Rit"). Each block has a writer and a reader on an open file, used both for the
// tool's own file and inside the whole-network project file, and own-file forms for the tools'
// windows and start screens. The writer and the reader of a block share one field list
// (recordfields.h), so the two cannot drift apart.
//
// Place argument of the block writers and readers: 0 = the tool's own file, any other value
// (the project writer and reader pass 1) = inside the project file. It selects the lines that
// only one of the two holds:
//   Orifis     second line (InletHeight, InletWidth)                       project only
//   Kouzibaki  second line: SpillFormulaForm (own) / SpillwayL, H, S, SpillWeirL, H, S (project)
//   KE-KYOD1   second line (IntensityToolA, IntensityToolB, SynthExpText)   project only
//   KE-KYOD2   second line (IntensityToolConvA, ConvB, ConvExpText)          project only
//   KE-KANBN   last lines (KanbenFormulaForm, FcFormula; then, for rows 1..KanbenFacilityRows,
//              KanbenSubPavementQ and KanbenSubPavementN in one line)         own file only
//   KE-SINTO   last line (SintoQD)                                          project only
//   Rit        last line (RitAdoptYears .. RitAdoptN)                       project only
//   Time, KE-TAISA                                                          the same in both
//
// The block readers read the current layout at the reader's position, store the tags they read
// without comparing them (KanbenFileTag, TaisaFileTag, SintoFileTag, FileTag) and throw
// RecordError when the data ends early, a number does not fit its type, or a count lies outside
// its table (a count is never used to index beyond a table). They are meant for a reader that
// reads into a fresh model and drops it on failure, as the project reader does.
//
// Writers never throw: a count outside its table is written clamped to the table (0..bound), so
// that whatever they write reads back.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/files/recordcheck.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "core/vb/record.h"

namespace kelvo {

// Place values.
inline constexpr float kPlaceOwnFile = 0.0f;
inline constexpr float kPlaceProject = 1.0f;

// Versions written.
inline constexpr float kKouzibakiBlockVersion = 1.04f;
inline constexpr float kKanbenRecordVersion = 2.8f;
inline constexpr float kTaisaRecordVersion = 2.7f;
inline constexpr float kSintoRecordVersion = 2.8f;
inline constexpr float kRitRecordVersion = 1.6f;

// Tags of the tool records.
inline constexpr const char* kKanbenTag = "KE-KANBN";
inline constexpr const char* kTaisaTag = "KE-TAISA";
inline constexpr const char* kSintoTag = "KE-SINTO";
inline constexpr const char* kRitTag = "Rit";

// Settings files of the tools, in DataFolder/SystemData/.
inline constexpr const char* kToolSystemData = "SystemData";
inline constexpr const char* kTimeSettingsFile = "Time.$dt";
inline constexpr const char* kOrifisSettingsFile = "Orifis.$dt";
inline constexpr const char* kKouzibakiSettingsFile = "Kouzibaki.$dt";
inline constexpr const char* kKyod1SettingsFile = "KE-KYOD1.$dt";
inline constexpr const char* kKyod2SettingsFile = "KE-KYOD2.$dt";

// Messages. A refused data file is reported as "'" + file name + "'は､" + CR LF + the sentence
// of its kind (for "Rit" the full path stands in place of the file name; the head is
// kToolRefusalHead, recordcheck.h).
inline const std::string kToolFileSaveFailed = "ファイルの登録ができません";
inline const std::string kKanbenNotData = "簡便法の計算データではありません";
inline const std::string kTaisaNotData = "堆砂量の計算データではありません";
inline const std::string kSintoNotData = "設計浸透量の計算データではありません";
inline const std::string kRitNotData = "確率雨量・降雨強度式の計算データではありません";
// Where a refused file holds a number beyond the range its value is kept in, put after the
// sentence: "（12行目の3番目の値）".
std::string ValuePlaceText(const NumberOutOfRange& e);
// A record or settings file of a version newer than this program writes.
inline const std::string kToolNewerVersion = "上位バージョンのデータのため読み込めません";
// A settings file that cannot be read.
inline const std::string kToolSettingsUnreadable = "設定データを読み込めません";

// ---- Settings blocks -------------------------------------------------------------------------

// Concentration-time block: TocFormula; formula 1 or 2: TocRowCount, TocInflowTime, the lengths and
// the velocities (1) or elevation differences (2), one a line; formula 3: the same with lengths,
// differences and row codes; formula 4: TocRowCode(1), DokenL, DokenH; formula 5: the 11 Kadoya
// values; nothing more for any other formula (0 writes the single line "0").
void TimeSettingsWrite(Model& m, RecordWriter& w, float place);
void TimeSettingsRead(Model& m, RecordReader& r, float place);

// Inlet-section block: InletSectionShape and the six inputs; in the project also InletHeight and
// InletWidth.
void OrifisSettingsWrite(Model& m, RecordWriter& w, float place);
void OrifisSettingsRead(Model& m, RecordReader& r, float place);

// Spillway block: 19 values headed by the block version, the spillway's C in the place of the
// 15th and the weir's μ last. The writer sets KouzibakiVersion to 1.04 and SpillOldFormatValue to 0
// first. The reader also takes the older layouts told by the version: below 1.01 the first value is
// a probability code (kept in SpillOldFormatValue; 1 gives SpillReturnPeriod 100 and
// SpillRainFactor 1.2, any other value 200 and 1; in the project also SpillwayType 1), from 1.01
// the four values after it, from 1.02 SpillQFactor (a block of 1.01 turns a SpillQFactor of 0 into
// 1.2); with place 0 SpillFormulaForm only from 1.03.
// A block older than 1.04 holds one coefficient (and, in the project, one adopted L, H, S) for
// whichever of the two tools wrote it last. The spillway tool sets SpillwayType (1 or 2) whenever it
// opens and the weir tool never does, so a block of 1.01 or later whose SpillwayType is 0 was
// written by the weir: its coefficient becomes SpillWeirMu (and L, H, S SpillWeirL, H, S), the
// spillway's C 0. Any other old block cannot tell and keeps its meaning of the spillway's: the
// coefficient SpillCrestCoef, the result SpillwayL, H, S, the weir's μ and result 0. A 0 coefficient
// takes its tool's default when the tool opens.
void KouzibakiSettingsWrite(Model& m, RecordWriter& w, float place);
void KouzibakiSettingsRead(Model& m, RecordReader& r, float place);

// Composition of two intensity formulas (13 values; project: IntensityToolA, B, SynthExpText).
void Kyod1SettingsWrite(Model& m, RecordWriter& w, float place);
void Kyod1SettingsRead(Model& m, RecordReader& r, float place);

// Minute/hour conversion of an intensity formula (7 values; project: ConvA, ConvB, ConvExpText).
void Kyod2SettingsWrite(Model& m, RecordWriter& w, float place);
void Kyod2SettingsRead(Model& m, RecordReader& r, float place);

// ---- Tool records ----------------------------------------------------------------------------

// "KE-KANBN": the version written is the layout's, 2.8, at both places (the own-file save also sets
// KanbenFileVersion to it); the reader puts the version read into KanbenFileVersion. KanbenTiUnit appears twice; the reader keeps the
// later value. The 22-value line's duration is the guideline's ti (KanbenGuideTi) from 2.8; up to
// 2.7 it repeated KanbenDuration, which the reader of such a record keeps, the guideline's ti then
// read 0 (unset). The permeable-
// pavement columns are not part of the 2.7 record: the own file carries rows 1..KanbenFacilityRows
// of them in one more line after it (none when there are no rows), which a reader of the 2.7 fields
// never reaches; inside the project file they are neither written nor read.
void KanbnRecWrite(Model& m, RecordWriter& w, float place);
void KanbnRecRead(Model& m, RecordReader& r, float place);

// "KE-TAISA": the same in both places; `place` is ignored. Areas item by item, years inner.
void TaisaRecWrite(Model& m, RecordWriter& w, float place);
void TaisaRecRead(Model& m, RecordReader& r, float place);

// "KE-SINTO": the fifth line holds SintoA15 and SintoK2Input among reserved zeros and empty
// strings (skipped on reading).
void SintoRecWrite(Model& m, RecordWriter& w, float place);
void SintoRecRead(Model& m, RecordReader& r, float place);

// "Rit": version first, then the tag (read into FileTag). The writer sets RitVersion to 1.6.
void RitRecWrite(Model& m, RecordWriter& w, float place);
void RitRecRead(Model& m, RecordReader& r, float place);

// ---- Own files of the tools ------------------------------------------------------------------

enum class ToolFile { Time, Orifis, Kouzibaki, Kyod1, Kyod2 };

// Path of a tool's settings file: DataFolder + "/SystemData/" + its name.
std::string ToolSettingsPath(const Model& m, ToolFile f);

// Writes the tool's settings file with place 0, replacing an existing one without asking (the
// SystemData folder is created when missing). Returns false when the file could not be written;
// an existing file is then left as it was.
bool ToolSettingsSave(Model& m, ToolFile f);

// Reads the tool's settings file with place 0 (the name is also found when its case differs).
// Returns true when the file was read. A missing file reads nothing and returns false without a
// message. A file that does not read to the end of its block (or a spillway block of a version
// above 1.03) is refused: beep, message "'" + name + "'は､" CR LF + kToolSettingsUnreadable (or
// kToolNewerVersion), false, and every value stays as it was. `values`, when given, lists the
// values just read with their fields' ranges (recordcheck.h): the first one refused is shown as
// "'" + name + "'は､" CR LF + its field's message, with a beep; the values are put back as for a
// file that does not read, and the result is false.
using ToolSettingsValues = std::function<RecordValues(const Model&)>;
bool ToolSettingsLoad(Model& m, ToolFile f, Prompt& prompt, const ToolSettingsValues& values = {});

enum class ToolRecord { Kanbn, Taisa, Sinto, Rit };

// Writes a tool's own data file at `path` (kept as given): sets the record's version (2.8, 2.7,
// 2.8; the Rit writer sets 1.6) and writes the record with place 0. Returns false when the file
// could not be written (the caller beeps and shows kToolFileSaveFailed); an existing file is then
// left as it was.
bool ToolRecordSave(Model& m, ToolRecord k, const std::string& path);

// Reads a tool's own data file, older versions included:
//   KE-KANBN  a first value that is not "KE-KANBN" marks an untagged file of version 2.21, read
//             from its start (but a file headed by another "KE-" tag is refused); items are read
//             only from the version that has them (2.22, 2.23, 2.5, 2.6, 2.61, 2.62, 2.7, 2.8), with the
//             old conversions: up to 2.61 a KanbenKind of 3 or more is raised by 1 and KanbenSite
//             is 2; below 2.5 KanbenN is multiplied by 1000 and KanbenM is 1000; where
//             KanbenFormulaForm is not read, -1 or a value above 2 becomes 0. The pavement line
//             after the record is read when the file holds it; rows 1..KanbenFacilityRows of the
//             pavement columns that the file does not hold (an older file: all) read 0. (Replacing
//             a KanbenStd of 0 by the settings default is left to the caller.)
//   KE-TAISA  any version; TaisaFileVersion becomes 2.7.
//   KE-SINTO  the line with SintoA15 and SintoK2Input only above 2.7.
//   Rit       a first value strictly between 1 and 2 is the version, followed by the tag and the
//             method line; any other first value marks a version-1 file read from its start
//             (options unchanged); RitPlotting from 1.6.
// Returns true when the file was read. A missing file, another kind of record, a version newer
// than written here, or a file that does not read to its end is refused: beep, the kind's message
// (kToolNewerVersion for a newer version) and false. The record's values are then as before the
// call, except that a missing or unreadable KE-KANBN, KE-TAISA or KE-SINTO file empties the
// title and office name, as the start screen shows them.
// `values`, when given, lists the values just read with their fields' ranges (recordcheck.h): the
// first one refused is shown as the head + its field's message, with a beep; the values are put
// back as for another kind of record, and the result is false.
using ToolRecordValues = std::function<RecordValues(const Model&)>;
bool ToolRecordLoad(Model& m, ToolRecord k, const std::string& path, Prompt& prompt,
                    const ToolRecordValues& values = {});

// How a tool's own data file read: read, no file, another kind of record, a version newer than
// written here, a file that does not read to its end, or (told by the tool's check of the values
// read, never by the reader) a record holding a value its field refuses.
enum class ToolRecordOutcome { Read, Missing, OtherKind, Newer, Unreadable, Refused };

// Reads a tool's own data file into `m` as ToolRecordLoad does, but silently and without restoring:
// after any outcome but Read the tool's values in `m` may be partly read, so read into a model
// that is dropped then (core/files/toolfiles.h does). A file refused for a number beyond its
// value's range sets `place` (when given) to where it stands (ValuePlaceText).
ToolRecordOutcome ToolRecordRead(Model& m, ToolRecord k, const std::string& path, std::string* place = nullptr);

}  // namespace kelvo
