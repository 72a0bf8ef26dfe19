// Hydrograph files and the choice of a pond's case: the outflow hydrograph of a routed pond, handed
// to the downstream pond or exported as a hydrograph file, and the hand-entered inflow hydrograph of
// a first-stage entry.
//
// Hydrograph file (extension "hdg"; CP932 text, CR LF):
//   line 1       flood name (string), number of flows N, pitch (min, single)
//   lines 2..N+1 one flow (m3/s) a line
// Files written from the routing results hold single-precision flows rounded to 4 decimals, files
// of the input screen the flows as entered (double). The pitch written is always DeltaT.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"

namespace kelvo {

inline const std::string kHdgExt = "hdg";
// Layout of the file as the hydrograph-input screen states it; the flows follow.
inline const std::string kHdgLayoutText = "名称、流量数、ピッチ、";

// Refusals of HdgRead and the note on a file of another pitch; the path follows each.
inline const std::string kHdgUnreadable = "ハイドロファイルを読み込めません。\r\n";
inline const std::string kHdgDamagedSentence = "ハイドロファイルの内容が正しくありません";
inline const std::string kHdgDamaged = kHdgDamagedSentence + "。\r\n";
// A number beyond the range of the type its value is kept in is named by its place before the
// sentence's end: kHdgDamagedSentence + ValuePlaceText + "。\r\n" + path.
inline const std::string kHdgTooLong = "ハイドロファイルの流量数が多すぎます。\r\n";
// kHdgPitchNote1 + file pitch + kHdgPitchNote2 + DeltaT + kHdgPitchNote3 + path.
inline const std::string kHdgPitchNote1 = "ハイドロファイルのピッチ(";
inline const std::string kHdgPitchNote2 = "分)が計算時間ピッチ(";
inline const std::string kHdgPitchNote3 = "分)と異なるため、計算時間ピッチの流量に補間して読み込みました。\r\n";

// Largest number of flows of a hydrograph (a pond's calculation steps are at most this many).
inline constexpr int32_t kHdgMaxFlows = kMaxPondSteps;


// Which facility slots an automatic call marks for the hydrograph (HydroFileFacilityOut) by the
// slot's kind: 1 included, 2 excluded, 0 left unset (codes outside 0..13).
int16_t HydroSlotDefault(int kind);

// The hydrograph file of a data file: its path with everything after the last "." of the file name
// replaced by "hdg" (a path whose extension already is "hdg" in any case is kept as it is); empty
// when the file name has no ".".
std::string HdgPathFor(const std::string& dataPath);

// The hydrograph file an export writes beside the data file `dataPath`: HdgPathFor, and for a file
// name without extension the name with ".hdg" appended ("a.b/c" gives "a.b/c.hdg"); empty for an
// empty path. Only the file name's extension changes; the path keeps its case.
std::string HdgOutputPath(const std::string& dataPath);

// HdgWrite1: the outflow hydrograph of the single-tank pond (stage, pond) from the routing results.
//   autoChoose 1: under AutoCalcMode 1 the case to export is chosen when the stored one is out of
//     range (NoOutletPond, else BestCaseSelect), HydroCaseMatch and hv.HydroCaseAnyMismatch are set,
//     and unset output settings (HydroFileOut, the facility flags, HydroFileEndTime) are filled;
//     hv.HdgFilePath becomes HdgPathFor(DataFileName).
//   writeFile 0: the flows go to UpstreamLagged (the inflow of the next stage); otherwise to the file
//     hv.HdgFilePath (replaced only when the whole write succeeds; its case is kept).
// The flow of a step is the sum, rounded to 4 decimals after each addition, of the flagged slots
// 1..n+1 of the case (under the peak-cut method with 0 < Qc < 100 also slot n+2, the inflow passed
// on up to Qc); it is stored in column n+3 of RoutingResultTable. N = Int(HydroFileEndTime /
// RoutingResultStep + 0.5) + 1 flows (PondStepCount for a pond without cases), at most the steps the
// result table holds. HydroCount and hv.PrintSteps[0] receive N; UpstreamLagged and HydroFlows are
// enlarged to max(N, PondStepCount) and UpstreamLagged of the pond is cleared in both modes.
// CurSectionCase is set to the case exported. Returns false when no case is exported (HydroFileCase
// 0 or beyond AdoptedCase) or the result table does not hold the case (the choice and settings of an
// automatic call are still made, no flow is touched), and when the file could not be written.
bool HdgWrite1(Model& m, int autoChoose, int writeFile, int stage, int pond);

// HdgWrite2: the same for a two-tank pond: TankCaseCount cases, n = TankOutletCount(stage, pond, 1),
// kinds from TankCalcKind, no peak cut, slot n (the inflow tank's last facility, its overflow weir)
// never summed, and always column n+3 of the case.
bool HdgWrite2(Model& m, int autoChoose, int writeFile, int stage, int pond);

// BestCaseSelect: the case of the pond chosen by the criteria CaseSelectOrder2, 3 and 4 (1 largest
// CaseQoMax, 2 smallest CaseQoMax, 3 smallest CaseHMax, 4 smallest CaseEmptyTime) over the cases
// 1..SectionCaseCount: a criterion decides when exactly one case has its extreme value (the third
// criterion also when several have: the first of them); otherwise the next criterion is judged over
// all cases again. 0 when no criterion decides.
int BestCaseSelect(const Model& m, int stage, int pond);

// A hydrograph file as it stands on disk, before it goes into a model: record 1 and the flows.
struct HydrographText {
    std::string name;
    int32_t count = 0;  // N of record 1
    float pitch = 0;    // T (min) of record 1
    std::vector<double> flows;  // the N flows
};

// ParseHydrograph: the records of a hydrograph file (CP932 text `bytes`). Refused (nullopt): a record
// 1 that is incomplete, a count below 0 or above `maxFlows`, a pitch not above 0, fewer flows than
// the count. With `strictNumbers` a count, pitch or flow that is not a number (text, an empty
// field) is refused too; without, it reads as Val reads it (0). A number beyond the range of the
// type its value is kept in (the count a long, the pitch a single, a flow a double) is refused, and
// `place` (when given) is set to where it stands (ValuePlaceText); any other refusal leaves `place`
// as it is. Never throws.
std::optional<HydrographText> ParseHydrograph(const std::string& bytes, int32_t maxFlows, bool strictNumbers,
                                              std::string* place = nullptr);

// HdgRead: reads the hydrograph file of the first-stage entry CurPond (HdgPathFor(PondFilePath(1,
// CurPond))) into HydroFloodName, HydroCount, PondStepCount, HydroFlows and UpstreamLagged of
// (1, CurPond), enlarging the two series when needed. A file whose pitch differs from DeltaT is
// interpolated onto DeltaT (ResampleSeries: the last flow keeps its step) and the user is told so
// once. An empty path (or one without extension) reads nothing (false, no message); a missing file,
// a count below 0 or above kHdgMaxFlows (also after interpolation), a pitch not above 0, fewer flows
// than the count or a broken value are refused with a message naming the file, changing nothing; a
// number beyond the range of its type is named by its place ("（2行目の1番目の値）").
bool HdgRead(Model& m, Prompt& prompt);

// HdgReadFile: reads the hydrograph file `path` into the entry (st, p) (stage 1..10, pond 1..10) as
// HdgRead reads its file into (1, CurPond): the same tables, interpolation, messages and refusals.
// The entry's flows after those read are cleared (HydroFlows and UpstreamLagged), so that a shorter
// file leaves nothing of an earlier, longer one.
// An empty path or an entry outside the layout reads nothing (false, no message).
bool HdgReadFile(Model& m, const std::string& path, int st, int p, Prompt& prompt);

// HdgWrite: writes the hand-entered hydrograph of the first-stage entry CurPond (HydroFloodName,
// HydroCount, DeltaT, then HydroFlows 1..HydroCount) to HdgPathFor(PondFilePath(1, CurPond)).
// False when the path is empty or the write failed (an existing file is then left as it was).
bool HdgWrite(Model& m);

// HdgWriteFile: writes the hand-entered hydrograph of the entry (st, p) as HdgWrite writes that of
// (1, CurPond), to `path` exactly as given (its case kept). False for an empty path, an entry
// outside the layout, or a failed write (an existing file is then left as it was).
bool HdgWriteFile(Model& m, const std::string& path, int st, int p);

}  // namespace kelvo
