// The automatic calculation of one pond: the smallest lowest orifice, the smallest pond volume, or
// the result of a given lowest orifice, by repeated routing.
#pragma once

#include <string>

#include "core/model/model.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"

namespace kelvo {

// Shown in light red in the result frame's notice label when no trial kept the limits.
inline const std::string kAutoCalcNoSolution = "条件を満たす値が見つかりません";

// AutoCalcCase: the assumed-section case the search of the current pond (CurStage, CurPond)
// works on. With SectionCaseCount 1 it is case 1. Otherwise the hydrograph-output case
// (HydroFileCase) when it names a case 1..SectionCaseCount whose CaseSelect is 1, else the case
// the last calculation adopted (FeasibleCase, kept in NoOutletPond) under the same condition,
// else case 1. Marks CaseSelect of cases 1..SectionCaseCount: 1 the chosen case, 2 the others.
int AutoCalcCase(Model& m);

// AutoCalcSearch: the automatic calculation of the current pond by its AutoCalcMode, routing the
// pond once per trial through the routing dispatcher (calcMode is the network calculation's mode,
// handed to the dispatcher with the view and the prompt).
//   2 smallest lowest orifice: widths from 0.1 m in steps of 0.01 m (single precision) up to a
//     bound from a first estimate of the opening area, the height AutoOrificeRatio times the
//     width; the first width that keeps what AutoOrificeLimit asks for (1 the HWL and AllowableQc,
//     2 the HWL, 3 AllowableQc) stays in the routing copy of the lowest facility. When the entered
//     HWL is not above the lowest sill or the lowest facility's C1 is not positive there is no
//     estimate: the widths then run from 0.1 to 1.1 m.
//   3 smallest pond volume: scales the used level table (areas when entered by level and area,
//     else volumes; rows below the sediment level kept) by AutoVolumeRate (%), starting from the
//     table as entered (an earlier search's scaling undone), which is routed once first: growing it
//     in steps of 1 %, 0.1 % and 0.01 % while that routing's peak level reaches the spillway crest,
//     else shrinking it, until the smallest volume that keeps the crest and AllowableQc (0.01 %
//     resolution). Success only when the routing of the rate the table is left at keeps both. The
//     table before the search is kept in AutoHvSavedA/V and AutoVolumeScaled is set to 1.
//     view.drawVolumeTrial is called once per trial with the trial number (1, 2, ...), not for the
//     first routing.
//   4 given orifice: a circular lowest orifice becomes its trial opening (the square of equal area
//     with its centre kept, or the circle), then one routing.
// Every trial shows the peak outflow, the peak level and their "Over" marks (setResultValues) and
// resets the progress bar first. Modes 2 and 3 end with the notice in black, or
// kAutoCalcNoSolution in light red when no trial kept the limits (the last trial's design stays).
// The values are shown once more at the end and the progress bar ends at 0. A trial whose routing
// stops the calculation (ReadStatus 1) or is refused for the pond ends the search without success.
//
// How the trials of modes 2 and 3 are chosen. The linear scan routes every trial in turn up to the
// first accepted one. The bisecting search ends on the same trial with the same model state in
// fewer routings where the acceptance provably changes only once along the trials (see
// autocalc.cpp: a single-tank pond routed directly whose every rule rises with the level and the
// width), and runs the linear scan elsewhere: it bisects over the same trials, then routes the
// trial just before the one found, which must be refused (else it runs the linear scan from the
// start), and routes the one found last. Its probes are placed where the storage the trials routed
// so far lack or leave over (m3) predicts the boundary, closing on it from the refused side. The
// growing volume search reaches, as the scan does, past its largest step of 1 % by its finer steps,
// and ends on the last of them when no rate keeps. Every routed trial shows its values and a volume
// trial draws its graph, numbered by the trials routed.
enum class AutoSearch { Bisecting, Linear };

void AutoCalcSearch(Model& m, CalcView& view, int calcMode, Prompt& prompt, AutoSearch search = AutoSearch::Bisecting);

}  // namespace kelvo
