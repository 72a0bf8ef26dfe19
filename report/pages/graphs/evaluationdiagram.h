// The runoff-control evaluation diagram "流出抑制評価" of the pond network: every stage a row, every
// pond a node (basin triangle, facility symbol, connectors), the collectors and the trunk that carry
// each stage's outflow down to the next, and, on a report page, the title, the caption of the number
// styles and the legend. The node points are left in EvalPointX / EvalPointY for the values that
// PrintEvaluationValues writes into the same diagram.
#pragma once

#include "report/pages/graphs/evaluationlayout.h"

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

inline constexpr const char* kEvaluationTitle = "流出抑制評価";
inline constexpr const char* kEvaluationCaption = "(数値:流量(m3/s)､(数値):各池最大の放流量";
inline constexpr const char* kEvaluationCaptionNoFacility = "､{数値}:施設無流量";  // hydrographs calculated
inline constexpr const char* kEvaluationLegend = "凡例";
inline constexpr const char* kEvaluationLegendBasin = "流域";
inline constexpr const char* kEvaluationLegendInfil = "浸透施設";
inline constexpr const char* kEvaluationLegendStorage = "貯留施設";

// Draws the diagram of the network over the used diagram slots slotMin..slotMax (UsedSlotMin,
// UsedSlotMax) from the page's top, and fills EvalPointX / EvalPointY. With PreviewKind 1 (the
// diagram alone) the page has no title, caption or legend. Where the stages' rows with room for
// their labels do not fit one page, the stages are shared out over as few pages as hold them,
// each under the title and caption, the trunk running on from the foot of one page to the top of
// the next; the values of every page but the last are written with it (the last one's are left
// to PrintEvaluationValues), and each new page is started with PagePrinter::breakPage. Else it
// starts no page.
void PrintEvaluationDiagram(PagePrinter& pp, int slotMin, int slotMax);

}  // namespace kelvo::report
