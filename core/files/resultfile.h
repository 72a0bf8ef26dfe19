// Per-pond result files: after routing a pond the network calculation stores the pond's per-step
// results (which the next pond's routing overwrites) in a file of its own under SystemData, so that
// the report, the per-pond menu and the animation can show any pond later.
//
// A file exists only while the program runs: the main window deletes them all when the program ends
// or the data is cleared (DeleteStageResultFiles). Its name has no dot: the stage number, "段目",
// the circled numeral of the pond and "$$$" ("2段目⑩$$$").
//
// Layout (CP932 text, one record a line, numbers as number text):
//   header   "KELVO-RES", version, ResultStepCount, C, R, n, m, PondKind, OrificeRaiseRule,
//            RoutingOption: the counts the file was written with
//   line 1   NoOrificeCase, 0, HqvPrintPitch, RoutingResultStep, RainDurationMin, RainStepCount,
//            PeakRain
//   line 2   ResultFacilityCount, GraphAxisExtendPct, PeakOutflow, AutoHydroCalc
//   line 3   OrificeRaiseRule, FormulaForm
//   block A  for step k, for case c: ResLevel(k, c), ResArea(k, c), ResStorage(k, c)
//   block B  for case c, set s = 1..OrificeRaiseRule + 1, column j = 1..n + 3, row r = 1..R:
//            HqDischarge(c, s, j, r)
//   block C  for row r, for case c: HqVolume(c, r), HqLevel(c, r)
//   block D  two-tank pond: for step k, case c, column j = 1..w (w = m + 5 for c = 1, n + 2
//            otherwise): RoutingResultTable(j, k, c); any other pond: for column j = 1..n + 5,
//            step k, case c: RoutingResultTable(j, k, c)
// Counts, from the model: ResultStepCount = PondStepCount(stage, pond); C = 1 for a
// lateral-overflow pond (PondType 11..13 in ProductMode 1) without outlet section or a type-9 pond
// under GuidelineInfiltration 2, else 2 for a two-tank pond, else SectionCaseCount (0 without
// outlet section: only the header and lines 1 to 3); R = 1 with RoutingOption 1, HqRowCount(stage,
// pond) with RoutingOption 2; n = OutletFacilityCount(stage, pond); m = TankOutletCount(stage,
// pond, 1).
#pragma once

#include <string>

namespace kelvo {

struct Model;

inline constexpr const char* kStageResultStageWord = "段目";
inline constexpr const char* kStageResultSuffix = "$$$";
inline constexpr const char* kStageResultFolder = "SystemData";
// Stages and ponds whose files DeleteStageResultFiles looks for by name.
inline constexpr int kStageResultMaxStage = 10;
inline constexpr int kStageResultMaxPond = 10;

// Header record of a result file.
inline constexpr const char* kStageResultTag = "KELVO-RES";
inline constexpr float kStageResultVersion = 1.0f;

// Message a caller may show for a refused file: the file name followed by this text. A file refused
// for a number beyond the range of the type its value is kept in names the number's place before the
// first sentence's end: kStageResultRefusedFirst + ValuePlaceText + kStageResultRefusedSecond.
inline const std::string kStageResultRefusedFirst = "の計算結果は現在のデータと合わないため読み込めません";
inline const std::string kStageResultRefusedSecond = "。再計算してください。";
inline const std::string kStageResultRefusedText = kStageResultRefusedFirst + kStageResultRefusedSecond;

// The message a screen or the print frame shows for a refused result file of pond `pond` of stage
// `stage`: the pond named as its file is ("1段目①"), then kStageResultRefusedFirst, `place`
// (ValuePlaceText, or empty) and kStageResultRefusedSecond.
std::string StageResultRefusal(int stage, int pond, const std::string& place);

enum class StageResultStatus {
    Read,     // the file was read into the model
    Missing,  // no file: nothing read, nothing changed
    Refused,  // a file that does not fit the current data, or is damaged: nothing changed
};

// How a pond is named to the user: "2段目⑩の池" and, when it has one, its data file's name
// ("2段目⑩の池(pond2_10.dat)").
std::string PondName(const Model& m, int st, int p);

// Name of the result file of pond `pond` (1..10) of stage `stage`: the stage as a plain integer,
// "段目", the circled numeral, "$$$" ("2段目⑩$$$"). Empty when the pond is outside 1..10.
std::string StageResultFileName(int stage, int pond);

// m.DataFolder + "/SystemData/" + StageResultFileName(stage, pond); empty when the name is.
std::string StageResultPath(const Model& m, int stage, int pond);

// Removes the result files from m.DataFolder/SystemData: every StageResultFileName of stages 1..10
// and ponds 1..10, and any other regular file whose name ends in "$$$". Returns the number of files
// removed; a file that cannot be removed is skipped. Never throws.
int DeleteStageResultFiles(const Model& m);

// Writes the result file of pond (CurStage, CurPond) from the current result tables and scalars
// (the counts above), replacing an earlier file only when the whole file was written. Splits
// DataFileName into PathFolder and PathFile and sets ResultStepCount. Returns false, leaving any
// earlier file as it was, when the pond index or a count is out of range, a table is too small for
// the counted range, or the file cannot be written. Shows no message.
bool StageResultWrite(Model& m);

// Reads the result file of pond (CurStage, CurPond) back into the result tables and scalars. Splits
// DataFileName into PathFolder and PathFile first. Missing when there is no file. Refused, leaving
// every table and scalar as it was, when the header's tag or version is not this program's, when a
// count the file was written with differs from the count of the current data (ResultStepCount, C,
// R, n, PondKind, RoutingOption, and m for a two-tank pond), when its OrificeRaiseRule differs from
// the one stored in line 3 or is not 0 or 1, or when the file is shorter or longer than the counts
// say. A read file replaces AutoHydroCalc, OrificeRaiseRule and FormulaForm by the values stored
// with the pond, and enlarges (clearing them) the tables too small for the counted ranges:
// ResLevel, ResArea, ResStorage (steps, C), HqDischarge (C, sets, n + 3, R), HqLevel, HqVolume
// (C, R), RoutingResultTable (w, steps, C) with w = n + 5, or max(m + 5, n + 2) for a two-tank pond;
// each new bound is the larger of the old and the needed one. Shows no message. A file refused for
// a number beyond the range of its type sets `place` (when given) to where the number stands
// (ValuePlaceText); any other outcome leaves `place` as it is.
StageResultStatus StageResultRead(Model& m, std::string* place = nullptr);

// The bounds of the result tables of a pond as the calculation sizes them before routing it
// (PondResultBounds in core/calc/network.h gives them for a pond).
struct ResultTableBounds {
    int cases = 1;       // K: the case dimension
    int facilities = 0;  // F: facility columns
    int steps = 0;       // T: the step dimension
    int hqRows = 0;      // rows of the level-discharge-storage table
};

// Sizes the result tables afresh, clearing them, as the calculation does: ResLevel, ResArea,
// ResStorage (T, K); RoutingResultTable (F + 5, T, K); HqLevel, HqVolume (K, rows); HqDischarge
// (K, sets 1..2, F + 3, rows). ResInflow, which no result file holds, is left as it is.
void SizeResultTables(Model& m, const ResultTableBounds& bounds);

// The one way to load a pond's stored results: the result tables sized by `bounds` (those of pond
// (CurStage, CurPond)), then its result file read into them (StageResultRead). Without a file, or
// with a refused one, the tables stay sized and cleared; the scalars stay as they were. `place` as
// StageResultRead sets it.
StageResultStatus ReadPondResults(Model& m, const ResultTableBounds& bounds, std::string* place = nullptr);

}  // namespace kelvo
