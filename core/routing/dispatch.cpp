// The routing dispatcher (RoutingDispatch).
#include "core/routing/dispatch.h"

#include <algorithm>

#include "core/routing/pondshape.h"
#include "core/routing/directrouting.h"
#include "core/routing/hqtable.h"
#include "core/routing/lateralrouting.h"
#include "core/routing/leveltable.h"
#include "core/routing/outletcopy.h"
#include "core/routing/routingbalance.h"
#include "core/routing/tablerouting.h"
#include "core/routing/twotankrouting.h"
#include "core/vb/vbformat.h"

namespace kelvo {

namespace {

bool IsLateralPond(int16_t type) { return type >= kPondTypeLateralStorage && type <= kPondTypeLateralVariant; }

// A lateral-overflow pond is not routed here: in either product mode the reason is shown and
// ReadStatus tells the caller; returns false (nothing shown) in any other mode.
bool RefuseLateral(Model& m, Prompt& prompt)
{
    if (m.ProductMode == kProductNetwork) {
        prompt.refuse(kLateralOptionLine1 + kDispatchLineBreak + kLateralOptionLine2);
        m.ReadStatus = kReadStatusRefused;
        return true;
    }
    return false;
}

// The second product mode's lateral-overflow routing: direct with RoutingOption 1 (and the crest
// warning for a pond with outlets whose level passed the crest), else through the table. Returns
// false when the routing ran out of memory (ReadStatus 1): the dispatcher then only restores.
bool RouteLateral(Model& m, ProgressSink& progress, Prompt& prompt)
{
    const int st = m.CurStage, p = m.CurPond;
    const int16_t type = m.PondType(st, p);
    if (m.RoutingOption == kRoutingDirect) {
        LateralRoutingDetailed(m, progress, prompt);
        if (m.ReadStatus == kReadStatusOtherKind) return false;
        if ((type == kPondTypeLateralStorage || type == kPondTypeLateralInfil) && m.LatOutletPresent(st, p) == kYesCode &&
            m.LatCrestOverMark.find(kCrestOverPrefix) != std::string::npos) {
            prompt.refuse(kCrestPassedLine1 + kDispatchLineBreak + kCrestPassedLine2 + kDispatchLineBreak + kCrestPassedLine3 +
                          kDispatchLineBreak + kCrestPassedLine4);
        }
    } else {
        LateralRoutingTable(m, progress, prompt);
    }
    if (m.ReadStatus != kReadStatusOtherKind && m.NonConvergeCount > 0) {
        prompt.beep();
        const double minutes = static_cast<double>(m.RoutingResultStep) * m.RoutedStepCount;
        const bool start = m.StartBelowCritical;
        prompt.message(kLateralFailedLine1Head + VbFormat(minutes, "#####0.0") + kLateralFailedLine1Tail + kDispatchLineBreak +
                       kLateralFailedLine2 + kDispatchLineBreak + (start ? kStartBelowCriticalLine3 : kLateralFailedLine3) +
                       kDispatchLineBreak + (start ? kStartBelowCriticalLine4 : kLateralFailedLine4));
        m.ReadStatus = kReadStatusOtherKind;
    }
    if (m.ReadStatus != kReadStatusOtherKind && m.PondAboveTableStep > 0) {
        prompt.beep();
        const double minutes = static_cast<double>(m.RoutingResultStep) * m.RoutedStepCount;
        prompt.message(kPondAboveTableLine1Head + VbFormat(minutes, "#####0.0") + kPondAboveTableLine1Tail + kDispatchLineBreak +
                       kLateralFailedLine2 + kDispatchLineBreak + kPondAboveTableLine3 + kDispatchLineBreak + kPondAboveTableLine4);
        m.ReadStatus = kReadStatusOtherKind;
    }
    return m.ReadStatus != kReadStatusOtherKind;
}

// The pond's peak outflow from the per-case maxima of the run.
void CollectPeakOutflow(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    if (m.PondKind(st, p) == kPondKindTwoTank) {
        // the inflow tank's largest discharge downstream
        m.PeakOutflow = m.CaseQoMax.inBounds({st, p, kInflowTankIndex}) ? m.CaseQoMax(st, p, kInflowTankIndex) : 0.0;
        return;
    }
    double peak = 0.0;
    const int cases = std::min<int>(m.SectionCaseCount(st, p), m.CaseQoMax.ubound(3));
    for (int c = 1; c <= cases; ++c) peak = std::max(peak, m.CaseQoMax(st, p, c));
    m.PeakOutflow = peak;
}

// Puts the pond's used level table back as it stood before OutletTableCopy extended it.
void RestoreUsedTable(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    const int16_t rows = m.HvUsedRowCountSaved(st, p);
    m.HvUsedRowCount(st, p) = rows;
    const int after = rows + 1;
    if (after >= 1 && after <= m.HvUsedH.ubound(3)) {
        m.HvUsedH(st, p, after) = 0.0;
        m.HvUsedA(st, p, after) = 0.0;
        m.HvUsedV(st, p, after) = 0.0;
    }
}

// The result frame's labels around the routing; no labels when the caller has no view.
struct FrameLabels {
    CalcView* view = nullptr;
    int calcMode = kCalcAll;
    bool fromSearch = false;
};

// Step 3 of the dispatcher: the trial's shape in the notice label and "計算中" shown.
void ShowTrial(const Model& m, const FrameLabels& labels)
{
    if (!labels.view || labels.calcMode != kCalcFromCurrentStage || !labels.fromSearch) return;
    std::string caption;
    if (PondShapeText(m, caption)) labels.view->setNotice(caption);
    labels.view->setCalculatingVisible(true);
}

// Step 5 of the dispatcher: "計算中" hidden again.
void HideCalculating(const FrameLabels& labels)
{
    if (labels.view && labels.calcMode == kCalcFromCurrentStage) labels.view->setCalculatingVisible(false);
}

void Dispatch(Model& m, ProgressSink& progress, Prompt& prompt, const FrameLabels& labels)
{
    const int st = m.CurStage, p = m.CurPond;
    const int16_t type = m.PondType(st, p);
    const bool hasSection = m.SectionCaseCount(st, p) > 0;

    // 1. the routing copy of the case, the used table extended for the run
    const bool extended = type != kPondTypeLateralVariant && (hasSection || m.ProductMode == kProductLateral);
    if (extended) {
        OutletTableCopy(m);
        TablePrep(m);
        KeepCaseLevelTable(m);
    }
    // 2. the level-discharge-storage table of the case
    if (type != kPondTypeLateralVariant && hasSection && RoutedThroughTable(m, st, p)) LevelDischargeTable(m);
    ShowTrial(m, labels);

    // 3. the routing
    if (IsLateralPond(type)) {
        if (RefuseLateral(m, prompt)) {
            if (extended) RestoreUsedTable(m);
            return;
        }
        if (m.ProductMode == kProductLateral && !RouteLateral(m, progress, prompt)) {
            if (extended) RestoreUsedTable(m);
            return;
        }
        // another product mode: no routing
    } else if (!RoutedThroughTable(m, st, p)) {
        // a two-tank pond is routed tank by tank, and the guideline's infiltration-type pond (no
        // level table) by its basin's model, whichever routing the settings choose
        const int16_t kind = m.PondKind(st, p);
        if (kind == kPondKindSingle) {
            DirectRouting1(m, progress);
        } else if (kind == kPondKindTwoTank) {
            DirectRouting2(m, progress);
        }
    } else {
        TableRouting(m, progress);
    }
    HideCalculating(labels);
    // a case whose results are impossible (its water balance open, a negative flow) stops the
    // calculation at this pond: nothing of it is shown, written or printed
    if (!IsLateralPond(type) && hasSection) {
        if (auto fault = RoutedCaseFault(m)) {
            prompt.refuse(RoutedCaseFaultMessage(m, *fault));
            m.ReadStatus = kReadStatusOtherKind;
            if (extended) RestoreUsedTable(m);
            return;
        }
    }

    // 4. the pond's peak outflow, and the number of curves of its compact graphs: 5 with
    // infiltration (an infiltration facility among the outlets, or an infiltration zone in the
    // basin), else 4
    CollectPeakOutflow(m);
    const int16_t mix = m.OutletMix(st, p);
    const bool infiltrates = mix == kMixAllInfiltrate || mix == kMixSomeInfiltrate || mix == kMixInfilPump || m.InfilZonePresent(st, p) == kFlagOn;
    m.PrintLoopLimit = infiltrates ? 5 : 4;
    // 5. the used table as before
    if (extended) RestoreUsedTable(m);
}

}  // namespace

void RoutingDispatch(Model& m, ProgressSink& progress, Prompt& prompt) { Dispatch(m, progress, prompt, {}); }

void RoutingDispatch(Model& m, CalcView& view, int calcMode, bool fromSearch, Prompt& prompt)
{
    Dispatch(m, view.progress(), prompt, {&view, calcMode, fromSearch});
}

}  // namespace kelvo
