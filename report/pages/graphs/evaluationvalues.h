// The values and warnings of the evaluation diagram: above every basin its pond's file name and
// basin flow, inside and below every facility its infiltration and outflow, where two stages meet
// the flows that join, beside the final pond its result lines (Qi, Qo with Qc, Qmax, Hmax with the
// HWL, Fmax, Vmax) with the values past a limit in red, and the warnings of a lateral-overflow
// pond's routing. Written into the diagram PrintEvaluationDiagram has just drawn on the same page,
// from its node points EvalPointX / EvalPointY.
#pragma once

#include <string>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

inline constexpr const char* kEvalSupercriticalHead = " 射流(ﾌﾙｰﾄﾞ数>1:ﾌﾙｰﾄﾞ数最大";
inline constexpr const char* kEvalSupercriticalCount = "､射流水位数";
inline constexpr const char* kEvalTankOver = "(流入槽水位Over)";

// The mask of the diagram's flows for the network's total flow without facilities `total` (m3/s):
// as many "#" as the digits of its text before the point less one, then "0" and the decimals of
// `flowFormat`, the tables' flow mask (12.5 gives "#0.0000" with four, 0.5 "0.000" with three);
// `flowFormat` when the total is 0.
std::string EvaluationFlowMask(double total, const std::string& flowFormat);

// The result lines beside the final pond (Qi, Qo with Qc, Qmax, Hmax with the HWL, the crest's
// mark, Fmax, Vmax): those the network shows.
int EvaluationResultLines(const Model& m);

// Writes the values of the network's ponds into the diagram; nothing when no pond is chosen
// (CurStage or CurPond 0) or no diagram was drawn. Of a diagram over several pages, the values of
// the stages on its last page (from the last stage whose row does not stand under the row before it).
void PrintEvaluationValues(PagePrinter& pp);
// The values of stages firstStage..lastStage, which stand on the current page.
void PrintEvaluationStageValues(PagePrinter& pp, int firstStage, int lastStage);

}  // namespace kelvo::report
