// Opening a project file: a whole pond network ("全データ") or one pond ("個データ", and the untagged
// pond files of early releases), with every earlier data version, the refusals of files of another
// kind, of a newer version or of the other product mode, and the tables derived after reading.
#pragma once

#include <string>

#include "core/model/model.h"
#include "core/model/readvalues.h"
#include "core/seams/prompt.h"

namespace kelvo {

// --- messages (a line break is CR LF, in the hydrograph question CR alone)
inline const std::string kReadLineBreak = "\r\n";
inline const std::string kReadQuestionBreak = "\r";
// M1: "'" + file name + "'は" / kReadNotTarget
inline const std::string kReadNameHead = "'";
inline const std::string kReadNotTargetHead = "'は";
inline const std::string kReadNotTarget = "対象データではありません";
// M2 and M3: "'" + path + "'は､" / the sentence
inline const std::string kReadPathHead = "'は､";
inline const std::string kReadHydrographData = "総合計算のための流出ハイドロデータです";
inline const std::string kReadNotRoutingData = "厳密解法による洪水調節計算データではありません";
// A project or pond file of this program that ends early or cannot be read after its beginning.
// A number beyond the range of its value is named by its place after the first line
// (kReadDamagedFirst + ValuePlaceText + CR LF + kReadDamagedSecond).
inline const std::string kReadDamagedFirst = "途中で切れているか壊れているため読み込めません";
inline const std::string kReadDamagedSecond = "別に保存したファイルかバックアップを開いてください";
inline const std::string kReadDamaged = kReadDamagedFirst + "\r\n" + kReadDamagedSecond;
// M4 .. M5, M7
inline const std::string kReadWholeProjectRefused = "全データファイル'.kel'のデータは読み込めません";
inline const std::string kReadNotExactData = "厳密解法のデータではありません";
inline const std::string kReadNewerVersion = "上位バージョンのデータは計算できません";
// M6: kReadHydroQ1 + X + kReadHydroQ2 + kReadHydroQ3 + Y + kReadHydroQ4 / kReadHydroQ5 + X + kReadHydroQ6
inline const std::string kReadHydroQ1 = "ﾊｲﾄﾞﾛ自動計算が";
inline const std::string kReadHydroQ2 = "のデータで､";
inline const std::string kReadHydroQ3 = "計算ｵﾌﾟｼｮﾝが";
inline const std::string kReadHydroQ4 = "になっています｡";
inline const std::string kReadHydroQ5 = "計算ｵﾌﾟｼｮﾝを";
inline const std::string kReadHydroQ6 = "に変更しますか｡";
inline const std::string kReadHydroYes = "有";
inline const std::string kReadHydroNo = "無";
// M8 .. M11: the other product mode
inline const std::string kReadFirstModeData1 = "Kelvo2の設定でKelvo1のデータを読もうとしています";
inline const std::string kReadFirstModeData2 = "基準等の設定､Kelvo1･Kelvo2の切替で'Kelvo1'に設定して下さい";
inline const std::string kReadSetFirstMode = "当初メニューで'Kelvo1'に設定して下さい";
inline const std::string kReadSetSecondMode = "当初メニューで'Kelvo2'に設定して下さい";
inline const std::string kReadLateralBlock1 = "基準等の設定､Kelvo1･Kelvo2の切替で";
inline const std::string kReadLateralBlock2 = "'Kelvo2'に設定して下さい";
// M12: a warning only
inline const std::string kReadTableRouting1 = "[水位-放流量-貯留量テーブルの作成有無][する(従来)]には対応していません";
inline const std::string kReadTableRouting2 = "[メニュー][基準等の設定][基本設定]で";
inline const std::string kReadTableRouting3 = "[水位-放流量-貯留量テーブルの作成有無][しない]に設定して下さい";

// M13: a project whose step series need more than the memory budget of a calculation:
// kReadOverBudget1 + MB needed + kReadOverBudget2 + budget MB + kReadOverBudget3.
inline const std::string kReadOverBudget1 = "このデータの計算には約 ";
inline const std::string kReadOverBudget2 = " MB のメモリが必要で、上限 ";
inline const std::string kReadOverBudget3 = " MB を超えるため読み込めません";

// Container tags, the tag of a pond record and of the earlier lateral-overflow record.
inline const std::string kReadWholeTag = "全データ";
inline const std::string kReadSingleTag = "個データ";
inline const std::string kReadRecordTag = "KE-GEN-I";
inline const std::string kReadLateralTag = "YOKO-K";

// ReadStatus after a read: 0 read (left as the caller set it), 1 another kind of data or a read
// error, 2 refused.

enum class ReadOutcome {
    Read,        // the file was read completely and the model replaced
    OtherKind,   // ReadStatus 1: data of another kind, a missing file, or a read error
    Unreadable,  // ReadStatus 2: not a data file of this program, a newer version, the other mode
    Declined,    // the user kept the settings' hydrograph option (question M6 answered No)
};

// ProjectRead: reads the data file `path` (UTF-8, "/" separators) as the caller's JobKind asks:
// JobKind 100 opens a whole project (the model is resized to it), any other JobKind reads one
// pond's data into the current pond (CurStage, CurPond); JobKind 11 (the per-pond menu) refuses a
// whole-project file. `mode` 2 (every caller) also prepares the routing copy of the outlets, the
// extra level rows and the step labels of a recorded rainfall; mode 1 leaves them (the caller then
// shows PondName and PondOfficeName of the current pond itself).
//
// The file is read into a copy of `m`, which is moved into `m` (not copied) only when the whole
// read succeeded and its step series (StoredStepBytes) fit kCalcMemoryBudget (else M13). A
// refused or failed read shows its message (through `prompt`), sets ReadStatus to 1 or 2 and
// leaves everything else in `m` and `path` as it was; ProjectFolder, ProjectFileTitle and the
// last-folder file are written for the file chosen on every path, as the open dialog remembers it.
// When a whole project keeps another hydrograph option ("ﾊｲﾄﾞﾛ自動計算") than the settings, the user
// is asked whether to adopt it: No returns Declined with the model and ReadStatus unchanged; Yes
// reads on, and the settings file takes the option once the project has been read.
//
// On success `m` holds the project: CurStage/CurPond are the pond the caller chose ((2, 1) after a
// two-stage project whose first stage is given as hydrograph files), ReadStatus is as the caller
// set it, and after an earlier lateral-overflow record ("YOKO-K") the extension of the file-name
// part of `path` becomes "dat" (only of the file name; the path is never lower-cased).
// StandardsChosen is 1: the standards read are the data's own, a 0 among them a choice.
// Every pond read, but a lateral-overflow pond of the second product mode, has a PondStepCount of
// at least the routing cut-off (CutoffStepCount, at most kMaxPondSteps), as the save derives it:
// a file that kept the counts of its other ponds' last runs opens as one saved with every count.
ReadOutcome ProjectRead(Model& m, std::string& path, int mode, Prompt& prompt);

}  // namespace kelvo
