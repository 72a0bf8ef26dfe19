// The result kinds of the main window (see resultframekinds.h).
#include "app/results/resultframekinds.h"

#include <optional>

#include "gui/headless/busycursor.h"
#include "printframe/kprinter.h"

namespace kelvo::gui {

namespace {

// The bounds test comes first: && then skips the lookup when the current stage or pond lies
// outside PondFilePath. An empty path counts as no file.
bool PondHasFile(const Model& m)
{
    return m.PondFilePath.inBounds({m.CurStage, m.CurPond}) && !m.PondFilePath(m.CurStage, m.CurPond).empty();
}

}  // namespace

std::optional<std::string> ResultKindRefusal(const Model& m, int kind)
{
    if (kind == kPreviewEvaluation) return std::nullopt;
    if (m.CurStage == 0 || m.CurPond == 0) return kNoDataEntered;
    const bool byHand = m.AutoHydroCalc == kHydroByHand;
    const int stages = m.stageBound();
    if (kind == kPreviewWholeReport) {
        // Only a two-stage network is refused here, and a data file does not help. With three
        // stages the whole report passes, by hand or not.
        if (stages == 2 && byHand && m.CurStage == 1) return kFirstStageOutflowOnlyReport;
        if (!PondHasFile(m) && byHand && (stages == 1 || (stages == 2 && m.CurStage == 2))) return kNoDataEntered;
        return std::nullopt;
    }
    // Unlike the whole report, these kinds ignore the stage count and the file at stage 1: a
    // single-stage pond by hand with a file is refused here but passes for kind 5.
    if (byHand && m.CurStage == 1) return kFirstStageOutflowOnly;
    if (byHand && m.CurStage == 2 && !PondHasFile(m)) return kNoDataEntered;
    return std::nullopt;
}

int ResultValuesZoom(const Model& m, int current)
{
    int ponds = 0;
    const int stages = m.stageBound();
    // The kMaxStages limit holds even if stageBound returns more. Stages of 2 and 1 ponds give 3:
    // zoom 70 at stage 2, 100 at stage 1.
    for (int st = 1; st <= stages && st <= kMaxStages; ++st) ponds += m.PondsPerStage(st);
    if (m.CurStage < stages || ponds <= 2) return kZoomFull;
    if (ponds == 3) return kZoomThreePonds;
    return current;
}

ResultKindController::ResultKindController(Model& m, Prompt& prompt, MainWindowPort& main, ResultKindWindow& window)
    : m_(m), prompt_(prompt), main_(main), window_(window)
{
}

bool ResultKindController::click(int kind)
{
    // The hourglass while the whole report's availability is tested.
    std::optional<BusyCursor> busy;
    if (kind == kPreviewWholeReport) busy.emplace();
    const auto refusal = ResultKindRefusal(m_, kind);
    // Ends the hourglass before the message opens; otherwise it would last while the prompt is
    // shown.
    busy.reset();
    if (refusal) {
        prompt_.message(*refusal, "");
        // The recursion goes one level deep, since kind 1 has no refusal. PreviewKind is then 1,
        // and false tells the caller that the requested kind was not taken.
        click(kPreviewEvaluation);
        return false;
    }
    state_.checkedKind = kind;
    switch (kind) {
    case kPreviewEvaluation:
        if (state_.frame18Visible) state_.frame1Visible = true;
        state_.frame17Visible = false;
        state_.okVisible = false;
        break;
    case kPreviewWholeReport:
        // Must precede the assignment to PreviewKind below, which overwrites the former kind. The
        // frames of this kind are set in mouseUp.
        m_.PreviousPreviewKind = m_.PreviewKind;
        m_.ResultPrintOn = kFlagOn;
        break;
    case kPreviewResultValues:
        state_.frame1Visible = false;
        state_.frame17Visible = false;
        state_.okVisible = true;
        state_.zoom = ResultValuesZoom(m_, state_.zoom);
        break;
    default:
        state_.frame1Visible = false;
        state_.frame17Visible = false;
        state_.okVisible = false;
        break;
    }
    m_.PreviewKind = static_cast<int16_t>(kind);
    return true;
}

bool ResultKindController::choose(int kind)
{
    if (!click(kind)) return false;
    if (kind == kPreviewWholeReport) ChooseWholeReport(m_);
    return true;
}

void ResultKindController::mouseUp(int kind)
{
    // mouseClick gets here even after click has refused, so the test is repeated; without it a
    // refused kind would still start a preview.
    if (ResultKindRefusal(m_, kind)) return;
    if (kind != kPreviewWholeReport) {
        main_.printerPrintm(kViewChosenKind);
        return;
    }
    if (m_.PreviewScale == kPreviewScaleWindow) {
        window_.openPreviewWindow();
        return;
    }
    state_.frame1Visible = false;
    state_.frame17Visible = true;
    state_.okVisible = true;
    main_.printerPrintm(kViewChosenKind);
    // The pages are drawn before they are printed, and the request is then cleared so that the
    // next release does not print again.
    if (m_.AutoPrintRequest == kAutoPrintAll) window_.printAllPages();
    m_.AutoPrintRequest = 0;
}

void ResultKindController::mouseClick(int kind)
{
    click(kind);
    mouseUp(kind);
}

void ResultKindController::ShowAfterAutoCalc()
{
    // Sets the frames as click does for kind 1, but leaves checkedKind and PreviewKind as they
    // were.
    if (state_.frame18Visible) state_.frame1Visible = true;
    state_.frame17Visible = false;
    state_.okVisible = false;
}

}  // namespace kelvo::gui
