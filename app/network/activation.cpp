// The main window's activation without widgets (see activation.h).
#include "app/network/activation.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/calc/network.h"
#include "app/network/caption.h"
#include "core/files/projectread.h"

namespace kelvo::gui {

namespace {

bool FirstMode(const Model& m) { return m.ProductMode != kProductLateral; }

bool CurrentPondSet(const Model& m) { return m.CurStage > 0 && m.CurPond > 0; }

int Stages(const Model& m) { return std::clamp(m.stageBound(), 0, kMaxStages); }

int PondsOf(const Model& m, int st) { return std::clamp<int>(m.PondsPerStage(st), 0, kMaxPondsPerStage); }

// The pond file `path` is there to be read again.
bool FileThere(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}

}  // namespace

// ---- the rules -------------------------------------------------------------------------------

ActivationPath ActivationGate(const Model& m)
{
    if (m.SkipMainRefresh == kFlagOn && FirstMode(m)) return ActivationPath::Light;
    if (m.SkipMainRefresh == kFlagOn && m.JobKind == kJobHydroOut) return ActivationPath::End;
    return ActivationPath::Full;
}

bool AutoCalcFrameAllowed(const Model& m)
{
    if (!FirstMode(m) || !CurrentPondSet(m)) return false;
    const int16_t type = m.PondType.get(m.CurStage, m.CurPond);
    if (type == kPondTypeNoFacility) return false;
    if (type == kPondTypeInfiltration && m.GuidelineInfiltration == kGuidelineSheet) return false;
    for (int st = 1; st <= Stages(m); ++st)
        for (int p = 1; p <= PondsOf(m, st); ++p)
            if (m.PondFilePath(st, p).empty()) return false;
    return true;
}

bool MiePatternRefused(const Model& m)
{
    return m.KouuBairitsu > 0 && m.MieRainPattern == kCodeUnset && m.PatternNo > 0 && !m.PatternAreaName.empty();
}

void ActivationPitchAndSlots(Model& m)
{
    if (CurrentPondSet(m) && m.PondKind.get(m.CurStage, m.CurPond) == kPondKindTwoTank)
        m.DeltaT = kTwoTankDeltaT;
    if (m.RunoffMethod == kRunoffTriangular) m.DeltaT = kTriangularUnitDeltaT;
    m.LastDeltaT = m.DeltaT;
    for (int st = 1; st <= kMaxStages; ++st)
        m.SlotUsed(st, kReceivingSlot) = static_cast<float>(st) > m.StageCount ? 0 : 1;
}

// ---- the controller --------------------------------------------------------------------------

void ActivationController::activate()
{
    // 1. A negative rainfall intensity of the last calculation.
    if (m_.NegativeIntensity == kFlagOn) {
        prompt_.message(kNegativeIntensityWarning, m_.AppTitle);
        m_.NegativeIntensity = 0;
    }
    // 2. The caption with the special standards.
    window_.showWindowCaption();
    // 3. The menus of the product mode. The second mode has its single pond in one stage.
    window_.layOutForProductMode();
    if (!FirstMode(m_)) m_.StageCount = 1;
    // 4. "ｼﾐｭﾚｰｼｮﾝ" when every pond has its data; the automatic-calculation frame.
    window_.showSimulationIfReady();
    window_.showAutoCalcFrame(AutoCalcFrameAllowed(m_));
    // 5. The first activation: a click on a pond of the confirmed layout opens its menu.
    if (m_.PondClickMode == kCodeUnset) {
        if (FirstMode(m_)) {
            m_.PondClickMode = kPondClickSelects;
            window_.clickModeToggled();
        } else {
            m_.PondClickMode = kPondClickOpensMenu;
        }
    }
    // 6., 7. The gate: the light activation restores only the focus of the result choice.
    switch (ActivationGate(m_)) {
    case ActivationPath::Light:
        if (m_.PreviewKind == kPreviewNone) m_.PreviewKind = m_.PreviousPreviewKind;
        window_.focusKindOption(m_.PreviewKind);
        m_.SkipMainRefresh = 0;
        window_.syncAll();
        return;
    case ActivationPath::End:
        m_.SkipMainRefresh = 0;
        window_.syncAll();
        return;
    case ActivationPath::Full:
        // The second mode's chain left the flag of its navigation: the refresh now catches up.
        if (!FirstMode(m_) && m_.JobKind == kJobPondChain) m_.SkipMainRefresh = 0;
        break;
    }
    // 8. The pitch and the first slot of every stage.
    m_.DataChanged = 0;
    ActivationPitchAndSlots(m_);
    window_.showPitch();
    // 9. The work of the screen that closed.
    if (!catchUpAfterScreen()) {
        window_.syncAll();
        return;
    }
    // 10. The hydrograph setting changed on a settings screen: a new project.
    m_.JobKind = kJobNetwork;
    if (!CurrentPondSet(m_)) {
        m_.AutoHydroCalcChanged = 0;
    } else if (m_.AutoHydroCalcChanged == kFlagOn) {
        // The frame's " Hydro自動" / " Hydro手動" follows AutoHydroCalc when the network frame
        // takes its editing form.
        window_.newProject();
        m_.AutoHydroCalcChanged = 0;
    }
    // 11. The stage-count box (empty for a confirmed layout); its refill runs no re-layout.
    window_.refillStageCountBox();
    // 12. The network in its phase, the selection restored without opening the pond's menu.
    window_.colourStages(1, static_cast<int>(std::floor(m_.StageCount)) - 1);
    if (m_.NetworkPhase == kNetworkPhaseEditing) {
        window_.showLayoutEditing();
    } else if (m_.NetworkPhase == kNetworkPhaseConfirmed) {
        window_.confirmLayoutClick();
        if (m_.SelStage != 0 && m_.SelPond != 0) window_.reselectPond(m_.SelStage, m_.SelPond);
    }
    // 13. The result choice.
    if (m_.PreviewKind == kPreviewNone) m_.PreviewKind = kPreviewEvaluation;
    window_.showKind(m_.PreviewKind);
    if (m_.PreviewKind > kPreviewEvaluation) window_.focusKindOption(m_.PreviewKind);
    // 14. The printer and its font are the print settings' (with the report pages).
    // 15. A print or preview that the report choice asked for; else the preview redrawn.
    printOrPreview();
    m_.AutoPrintRequest = 0;
    window_.syncAll();
}

bool ActivationController::catchUpAfterScreen()
{
    const int16_t job = m_.JobKind;
    if (job == kJobPondData || job == kJobHydroOut || job == kJobPondChain) {
        const int st = m_.CurStage, p = m_.CurPond;
        std::string path = m_.PondFilePath.get(st, p);
        if (job == kJobPondChain && FileThere(path)) {
            ProjectRead(m_, path, kPondReadForDisplay, prompt_);
            // The pond's menu, its save and this read name the pond's file as the one in use; the
            // main window goes on showing the project's.
            NameProjectFileInUse(m_);
            window_.showReReadPond();
        }
        if (job == kJobPondData && !m_.ProjectFileTitle.empty()) window_.showProjectLabel();
        if (job == kJobPondData || job == kJobPondChain) window_.boldPondLabel(st, p, true);
        if (job == kJobPondData && m_.ReadStatus == kReadStatusOtherKind) m_.ReadStatus = kReadStatusOk;
        else window_.recalculate();
    } else if (m_.OptionsChanged == kFlagOn) {
        if (MiePatternRefused(m_)) {
            prompt_.message(kMiePatternNotSet, m_.AppTitle);
            m_.ReadStatus = kReadStatusRefused;
            return false;
        }
        window_.recalculate();
    }
    return true;
}

void ActivationController::printOrPreview()
{
    if (m_.AutoPrintRequest == kAutoPrintAll) {
        m_.PreviewKind = kPreviewWholeReport;
        window_.printChosenKind();
        window_.printAllPages();
    } else if (m_.AutoPrintRequest == kAutoPrintPreview) {
        m_.PreviewKind = kPreviewWholeReport;
        window_.clickKind(kPreviewWholeReport);
        if (m_.PreviewScale == kPreviewScaleWindow) window_.openPreviewWindow();
        else window_.printChosenKind();
    } else if (m_.PreviewKind != kPreviewWholeReport || m_.OptionsChanged == kFlagOn ||
               !window_.previewShows(kPreviewWholeReport)) {
        // The whole report is drawn again only when something changed or another kind is on show
        // (the report choice chooses it without drawing it).
        window_.printChosenKind();
        m_.OptionsChanged = 0;
    }
}

}  // namespace kelvo::gui
