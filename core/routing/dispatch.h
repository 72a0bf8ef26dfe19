// The routing dispatcher: prepares the routing copy of a pond's outlets for one case, routes the
// case by the method that fits the pond, collects the pond's peak outflow and undoes the temporary
// extension of the pond's used level table.
#pragma once

#include <string>

#include "core/model/model.h"
#include "core/seams/calcview.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"

namespace kelvo {

// The two lines shown for a lateral-overflow pond in the first product mode, and the break
// between them.
inline const std::string kLateralOptionLine1 = "横越流計算オプションで";
inline const std::string kLateralOptionLine2 = "《横越流計算の池あり》に設定してください";
inline const std::string kDispatchLineBreak = "\r\n";
// The four lines shown after a direct lateral-overflow routing whose pond level passed the weir
// crest (pond types 11 and 12 with outlets).
inline const std::string kCrestPassedLine1 = "遊水池水位が堰敷高を超えました。";
inline const std::string kCrestPassedLine2 = "もし数値に表れていない場合は計算ピッチを";
inline const std::string kCrestPassedLine3 = "少し小さくして確認の上､放流呑口を大きくする･池容量";
inline const std::string kCrestPassedLine4 = "を大きくする等の対策を取ってください";

// The four lines shown when the lateral-overflow routing found a step whose overflow balance has
// no solution (NonConvergeCount > 0): the run ended there, and none of its results is shown,
// written or printed; the time is the step's, in minutes from the start.
inline const std::string kLateralFailedLine1Head = "横越流の不等流計算が収れんしませんでした(";
inline const std::string kLateralFailedLine1Tail = "分)。";
inline const std::string kLateralFailedLine2 = "この池の計算結果は不適のため､表示･印刷しません。";
inline const std::string kLateralFailedLine3 = "計算時間ピッチ･計算距離ピッチや越流堰･遊水池の条件を";
inline const std::string kLateralFailedLine4 = "見直してください";
// Lines 3 and 4 in place of the above when the step's channel started, by the entered start table,
// below the critical depth of its discharge: the table's levels are too low for that flow.
inline const std::string kStartBelowCriticalLine3 = "河道計算開始断面の水位・流量の表の水位がこの流量の限界水深より低いため､";
inline const std::string kStartBelowCriticalLine4 = "小さな流量の行を細かく入力するか､表を計算で求めてください";

// The four lines shown when the pond of a lateral-overflow routing held more than its level table
// reaches (PondAboveTableStep > 0): above the table's top its level is not known and the water
// would stand above the pond's walls; the run ended there, and none of its results is shown,
// written or printed; the time is the step's, in minutes from the start.
inline const std::string kPondAboveTableLine1Head = "遊水池の貯留量が池の水位・容量の表の範囲を超えました(";
inline const std::string kPondAboveTableLine1Tail = "分)。";
inline const std::string kPondAboveTableLine3 = "池の水位・容量の表を遊水池の最高水位が収まる高さまで入力するか､";
inline const std::string kPondAboveTableLine4 = "池容量を大きくする･越流堰の条件を見直す等の対策を取ってください";

// RoutingDispatch: routes case CurSectionCase of pond (CurStage, CurPond).
//   1. For a pond of PondType other than 13 that has an assumed section (SectionCaseCount > 0) or
//      in the second product mode: OutletTableCopy (the used level table extended above the HWL)
//      and TablePrep (refined level table and routing copy of the case).
//   2. With PondType other than 13, a section and a pond routed through its table
//      (RoutedThroughTable): LevelDischargeTable.
//   3. PondType other than 11..13: a pond RoutedThroughTable is routed through the table
//      (TableRouting); any other is routed directly, DirectRouting1 for PondKind 1, DirectRouting2
//      for PondKind 2 (no routing for another kind). `progress` is handed on.
//      Lateral-overflow ponds (PondType 11..13): in the first product mode a beep and the message
//      kLateralOptionLine1 + kDispatchLineBreak + kLateralOptionLine2, ReadStatus 2, nothing routed
//      and PeakOutflow left; in the second RoutingOption 1 routes directly (LateralRoutingDetailed;
//      then for types 11 and 12 with outlets whose LatCrestOverMark holds "堰敷高をOver" a beep and
//      the four kCrestPassedLine lines joined by line breaks), any other option through the table
//      (LateralRoutingTable). When the lateral routing sets ReadStatus 1 (out of memory) only step 5
//      follows; so too when it counted a step without a solution (NonConvergeCount > 0), after a
//      beep and the four kLateralFailed lines, with ReadStatus 1 (the calculation stops at this pond),
//      and when its pond passed the top of its level table (PondAboveTableStep > 0), after a beep
//      and the four kPondAboveTable lines (the second kLateralFailedLine2), with ReadStatus 1.
//   4. PeakOutflow: CaseQoMax(stage, pond, 1) of a two-tank pond, else the largest CaseQoMax over
//      the cases 1..SectionCaseCount (0 without a case).
//   5. When step 1 extended the used table: HvUsedRowCount of the pond back to
//      HvUsedRowCountSaved and the row after it (HvUsedH, HvUsedA, HvUsedV) cleared.
void RoutingDispatch(Model& m, ProgressSink& progress, Prompt& prompt);

// CalcMode of the network calculation.
inline constexpr int kCalcFromCurrentStage = 0;  // the stages from the current one on, with the automatic search
inline constexpr int kCalcAll = 1;               // every pond of every stage

// The same, with the main window's result frame: `calcMode` is the network calculation's CalcMode
// (0 from the current stage on with the automatic calculation of the current pond, 1 all ponds),
// `fromSearch` true when the automatic search calls. Between the preparation and the routing, with
// CalcMode 0 and fromSearch, the notice label receives the pond's shape text (PondShapeText, when
// it gives one) and "計算中" is shown; after the routing, with CalcMode 0, "計算中" is hidden again
// (not after the early finish of a refused lateral-overflow pond). The routing advances
// view.progress().
void RoutingDispatch(Model& m, CalcView& view, int calcMode, bool fromSearch, Prompt& prompt);

}  // namespace kelvo
