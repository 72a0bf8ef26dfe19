// Saving the project file: the whole pond network ("全データ") or the current pond alone
// ("個データ"), each pond as one pond record "KE-GEN-I".
#pragma once

#include <string>

#include "core/files/atomicfile.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"

namespace kelvo {

// Container tags of the project file.
inline const std::string kWholeNetworkTag = "全データ";
inline const std::string kSinglePondTag = "個データ";

// Question asked when the file could not be written; Yes writes it again, No abandons the save.
inline const std::string kSaveRetryQuestion = "ファイルの登録ができません。再度登録を試みますか";
// Shown when the model could not be prepared for writing (nothing was written).
inline const std::string kSaveFailedMessage = "ファイルの登録ができません";
// Shown after a save that had to write some characters of a name or text as "?", because the
// file's Japanese code page has no code for them.
inline const std::string kUnencodableWarning =
    "ファイルの文字コードで表せない文字があるため、その文字を「?」として登録しました";
// Asked, after the file's name, before a save replaces a file that is read-only for the user: Yes
// replaces it, No leaves it.
inline const std::string kReadOnlyOverwriteQuestionTail = " は読み取り専用です。上書きしますか？";
std::string ReadOnlyOverwriteQuestion(const std::string& fileName);
// Asked, after the file's name, before a save replaces an existing file that the save dialog did not
// name as chosen (the name it gave gets its extension, or the extension's case, only afterwards):
// Yes replaces it, No leaves it and saves nothing.
inline const std::string kReplaceQuestionTail = " は既に存在します。置き換えますか";
std::string ReplaceQuestion(const std::string& fileName);
// Whether a save may go on to `path`, the file that the save dialog's answer `chosen` is saved as.
// The dialog itself asks before the file it names is replaced; so the question is asked here when
// `path` exists and is not the file the dialog named (a name without its extension, another case
// of the extension, blanks around it).
bool ReplaceConfirmed(Prompt& prompt, const std::string& chosen, const std::string& path);
// Shown, after the file's name, when a save would replace a file that holds another kind of data
// (not a data file of this program, a pond file where the whole network is written or the other
// way round, data of the other product mode): nothing is written.
inline const std::string kOtherKindOverwriteTail = "は別の種類のファイルのため上書きできません。";
std::string OtherKindOverwriteMessage(const std::string& fileName);
// Whether a save of `m` (its JobKind and ProductMode as ProjectWrite writes them) may replace the
// file `path`: a missing or empty file may be; an existing one only when its first line is that of
// a project file ("全データ") or a pond file ("個データ", or an untagged pond record of an early
// release) of the kind written, and the project reader does not find data of the other product
// mode in it. A network of one pond keeps the whole project in the pond's file, so either kind may
// replace the other there. A damaged file of the kind written may be replaced.
bool SaveMayReplace(const Model& m, const std::string& path);
// Why a save failed, shown before kSaveRetryQuestion.
inline const std::string kSaveReasonNoFileName = "ファイル名がありません。";
inline const std::string kSaveReasonNotAFile = "保存先に同じ名前のフォルダなど、ファイルでないものがあります。";
inline const std::string kSaveReasonReadOnly = "ファイルが読み取り専用です。";
inline const std::string kSaveReasonFolderMissing = "保存先のフォルダが見つかりません。";
inline const std::string kSaveReasonNoPermission =
    "保存先のフォルダに書き込めません（書き込みの権限がないか、読み取り専用の場所です）。";
inline const std::string kSaveReasonNoSpace = "保存先のディスクの空き容量が足りません。";
inline const std::string kSaveReasonNameTooLong = "ファイル名またはフォルダ名が長すぎます。";
inline const std::string kSaveReasonLinkLoop = "シンボリックリンクが循環していて、リンク先のファイルが決まりません。";
// The reason above for a failure, or empty when it is nothing the user can act on.
std::string SaveFailureReason(WriteFailure kind);
// Between the caption head and the file name in InputCaption.
inline const std::string kCaptionGap = "  ";

struct ProjectWriteResult {
    bool ok = false;      // the file was written completely and replaced the previous one
    std::string caption;  // the caption for the caller's window (InputCaption); empty unless ok
};

// Writes the project file `path` (UTF-8, "/" separators, kept in the case the user chose).
//
// JobKind 100 writes the whole network: the header line, each stage's pond count and pond records
// (not those of stage 1 of a two-stage network whose first stage is given as hydrograph files,
// AutoHydroCalc 2), the diagram slots and per-pond lines with the hydrograph-file flags, the tool
// results and tool blocks, the graph line and the page numbering. Any other JobKind writes the
// current pond (CurStage, CurPond) alone after the line 1,"個データ",DeltaT.
//
// Before writing it
//   - with AutoCalcSaveResult 1, makes the automatic-calculation result (the routing copies of the
//     outlet tables and the refined level table) the entered data of every pond;
//   - refuses a file that SaveMayReplace keeps (beep and OtherKindOverwriteMessage; ok = false);
//   - sets PondFilePath(1, 1) to `path` when the network is one stage of one pond (the other ponds
//     of a one-stage network keep their own files; a whole-project save keeps a pond file of the
//     pond's own, one that is not the project's file ProjectFilePath), ProjectFolder and
//     ProjectFileTitle from `path`, and, once written, the last-folder file (when DataFolder is
//     set); a failed save keeps ProjectFolder and ProjectFileTitle as they were;
//   - brings PondStepCount, HqTableRowCount and HvStoredRowCount of the current pond up to date,
//     and in a whole-project save PondStepCount of every pond whose record it writes (so that
//     every pond of the saved network keeps the same end rule, whichever pond was current).
// The file is built in memory and then replaces `path` atomically (through a symbolic link, the file
// it points to): a failed save leaves an existing file as it was. A file that is read-only for the
// user is replaced only when the user answers Yes to ReadOnlyOverwriteQuestion; No abandons the save
// and returns ok = false. On any other failure the user hears a beep, is told SaveFailureReason (when
// there is one) and is asked kSaveRetryQuestion: Yes tries again, No abandons the save and returns
// ok = false.
//
// On success: PageNumber...Stored take the page numbering (whole network), InputCaption becomes
// InputCaptionHead + "  " + ProjectFileTitle and is returned as the caption; with AutoCalcSaveResult
// 1 the current pond's automatic calculation is reset (AutoCalcMode 1, AutoCalcOption 1, 0, 0, 0,
// AutoCalcActive 0). On success and on failure alike the current pond is restored and every entered
// level table replaced for the file is given back; the copied outlet tables stay.
// An empty path does nothing and returns ok = false.
ProjectWriteResult ProjectWrite(Model& m, std::string& path, Prompt& prompt);

// Brings the derived counts of pond (st, p) up to date as a save does (stage 1..StageCount,
// pond 1..MaxPondsPerStage):
//   PondStepCount = Int(5 × CalcCutoffCode × max(RainHours, 24) × 60 / DeltaT) + 1, or for a
//     lateral-overflow pond of the second product mode without outlets (LatOutletPresent 2) the
//     steps of its rainfall or inflow series;
//   HqTableRowCount = Int((top level + 0.5 − first level) / DischargePitch + 0.5) from the used
//     level table (capped to 32767), when the pond has an outlet section (or is a lateral pond of
//     the second product mode) and a pitch;
//   HvStoredRowCount = HvUsedRowCount + 1.
// A value that cannot be formed (a zero DeltaT or arrival time, no level row, a result beyond the
// count's type) leaves that count as it was.
void ProjectDerivedCounts(Model& m, int st, int p);

// The PondStepCount part of ProjectDerivedCounts alone, for pond (st, p).
void ProjectDerivedStepCount(Model& m, int st, int p);

}  // namespace kelvo
