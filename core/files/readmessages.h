// The messages of the reading of a project file and the tags it reads, shared by the project
// reader (projectread.h) and the pond record's reading (pondrecord.h).
#pragma once

#include <string>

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

}  // namespace kelvo
