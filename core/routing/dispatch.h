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
// Shown for a lateral-overflow pond in the second product mode while this program has no
// lateral-overflow routing.
inline const std::string kLateralNotAvailable = "横越流計算は未実装です";

// RoutingDispatch: routes case CurSectionCase of pond (CurStage, CurPond).
//   1. For a pond of PondType other than 13 that has an assumed section (SectionCaseCount > 0) or
//      in the second product mode: OutletTableCopy (the used level table extended above the HWL)
//      and TablePrep (refined level table and routing copy of the case).
//   2. With PondType other than 13, a section and RoutingOption 2: LevelDischargeTable.
//   3. PondType other than 11..13: RoutingOption 1 routes directly, DirectRouting1 for PondKind 1,
//      DirectRouting2 for PondKind 2 (no routing for another kind); any other RoutingOption routes
//      through the table (TableRouting). `progress` is handed on.
//      Lateral-overflow ponds (PondType 11..13): in the first product mode a beep and the message
//      kLateralOptionLine1 + kDispatchLineBreak + kLateralOptionLine2, ReadStatus 2; in the second
//      the message kLateralNotAvailable, ReadStatus 1; nothing is routed and PeakOutflow is left.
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
