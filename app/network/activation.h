// ActivationController: the main window's activation "Modelmenu" without widgets. The catching-up
// after the window was shown or a screen it opened has closed: what it reads and resets in the
// model (NegativeIntensity, PondClickMode, SkipMainRefresh, JobKind, DataChanged, the pitch, the
// re-read pond, ReadStatus, OptionsChanged, AutoHydroCalcChanged, PreviewKind, AutoPrintRequest)
// and, in the same order, what it asks the window to show or run (ActivationWindow).
#pragma once

#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"

namespace kelvo::gui {

// ---- texts -----------------------------------------------------------------------------------

inline const std::string kNegativeIntensityWarning = "降雨強度が負の値になります\r\n降雨強度式を見直してください";
inline const std::string kMiePatternNotSet =
    "三重県の降雨パターン使用のデータですが、[三重県の降雨パターン使用]になっていません\r\n"
    "[メニュー][基準等の設定][特殊基準][降雨強度式の選択]\r\n[三重県の降雨パターン使用する]に設定して下さい";

// ---- constants -------------------------------------------------------------------------------

inline constexpr float kTriangularUnitDeltaT = 10.0f;  // min, the pitch of the triangular unit hydrograph
inline constexpr int kPondReadForDisplay = 2;           // ProjectRead's mode of the activation's re-read

// ---- the activation's rules ------------------------------------------------------------------

// Where an activation goes after its first steps.
enum class ActivationPath {
    Light,  // only the focus of the result choice is restored
    End,    // SkipMainRefresh is cleared and nothing more happens
    Full,   // the full refresh that may recalculate the network
};
// The gate of the activation: SkipMainRefresh 1 in the first product mode → Light; hydrograph
// output (JobKind 12) with SkipMainRefresh 1 → End; otherwise Full (the second mode's pond chain
// ends with the pond re-read and calculated, as the first mode's).
ActivationPath ActivationGate(const Model& m);

// Whether the automatic-calculation frame may be shown: the first product mode, a pond current,
// the pond neither without facility (type 10) nor an infiltration facility under the guideline's
// sheet (type 9 with GuidelineInfiltration 2), and every pond of the layout with its data file.
bool AutoCalcFrameAllowed(const Model& m);

// The rainfall-pattern check of an activation after the settings changed: true (refused) when the
// data use a stored rainfall pattern (KouuBairitsu > 0, PatternNo > 0, a region name) while the Mie
// rainfall pattern is not chosen (MieRainPattern 0).
bool MiePatternRefused(const Model& m);

// The pitch an activation shows: DeltaT 0.1 min for a current two-tank pond, then 10 min under the
// triangular unit hydrograph (RunoffMethod 1), which wins; slot 5 of every stage up to StageCount
// used, of the stages above not. LastDeltaT = DeltaT.
void ActivationPitchAndSlots(Model& m);

// ---- what the activation asks of the window --------------------------------------------------

// The window's side of the activation: showing what the model now holds and running the other
// parts of the window (the network, the result kinds, the automatic-calculation frame, the
// calculation). The main window implements it; tests record the calls.
class ActivationWindow {
public:
    // The window caption with the marks of the special standards.
    virtual void showWindowCaption() = 0;
    // The menus and the network frame laid out for the product mode.
    virtual void layOutForProductMode() = 0;
    // "ｼﾐｭﾚｰｼｮﾝ" shown when a pond is current and every pond has its data file, else hidden.
    virtual void showSimulationIfReady() = 0;
    // The automatic-calculation frame shown (and set up) or hidden.
    virtual void showAutoCalcFrame(bool show) = 0;
    // The network's click-mode button after PondClickMode was first set.
    virtual void clickModeToggled() = 0;
    // The focus on the result-kind option of `kind` (1..6) when it can take it.
    virtual void focusKindOption(int kind) = 0;
    // The pitch box shows DeltaT.
    virtual void showPitch() = 0;
    // After the current pond's file was read again: the automatic-calculation frame (when shown)
    // and the network frame's caption with the data-file label.
    virtual void showReReadPond() = 0;
    // After a pond's data-file input: the data-file label (MenuFnameS) and the network frame's caption.
    virtual void showProjectLabel() = 0;
    // The bold mark (a pond with its data file) of the pond at `stage` (1..10), `pond` (1..10) set
    // or cleared.
    virtual void boldPondLabel(int stage, int pond, bool bold) = 0;
    // The window repainted, then the whole network calculated (MainCalc, every pond).
    virtual void recalculate() = 0;
    // New project (新規作成) as the menu runs it.
    virtual void newProject() = 0;
    // The stage-count box filled again (no re-layout).
    virtual void refillStageCountBox() = 0;
    // Bancolor(firstStage, lastStage): the colours of the stage rows.
    virtual void colourStages(int firstStage, int lastStage) = 0;
    // The network in its editing view.
    virtual void showLayoutEditing() = 0;
    // The click part of "池確定" (the confirmed view).
    virtual void confirmLayoutClick() = 0;
    // The pond of stage `st`, slot `slot` selected again without opening its menu.
    virtual void reselectPond(int st, int slot) = 0;
    // The result choice shows `kind` (1..6) checked.
    virtual void showKind(int kind) = 0;
    // A click on the result-kind option of `kind`, as from code.
    virtual void clickKind(int kind) = 0;
    // Printerprintm of the chosen result kind on the preview Printer2.
    virtual void printChosenKind() = 0;
    // Whether the preview Printer2 shows the document of result kind `kind` (1..6) now.
    virtual bool previewShows(int kind) const = 0;
    // "全印刷": every page of the preview printed.
    virtual void printAllPages() = 0;
    // The whole report in the preview window.
    virtual void openPreviewWindow() = 0;
    // Every control shows its controller's state again.
    virtual void syncAll() = 0;

protected:
    ~ActivationWindow() = default;
};

// ---- the controller --------------------------------------------------------------------------

class ActivationController {
public:
    // `m`, `prompt` (the warnings, titled AppTitle) and `window` outlive the controller.
    ActivationController(Model& m, Prompt& prompt, ActivationWindow& window) : m_(m), prompt_(prompt), window_(window) {}

    // Activate, in its order: (1) the negative-intensity warning, NegativeIntensity 0; (2) the
    // caption; (3) the product mode's layout, StageCount 1 in the second mode; (4) "ｼﾐｭﾚｰｼｮﾝ" and
    // the automatic-calculation frame; (5) the first PondClickMode (2 in the first mode, 1 in the
    // second); (6, 7) the gate: Light restores PreviewKind (from PreviousPreviewKind when none)
    // and its focus, End does not; both clear SkipMainRefresh and stop. The full path: (8)
    // DataChanged 0, the pitch and slots; (9) the work of the screen that closed: after a pond
    // chain (14) the pond's file read again, after a pond's data input (11) the file label, the
    // pond's bold mark set for both, and the network calculated unless the data input read
    // another kind (ReadStatus 1, then 0); after hydrograph output (12) calculated too; else,
    // after changed settings, calculated unless the Mie pattern is refused (message, ReadStatus 2,
    // OptionsChanged stays 1, stop); (10) JobKind 0, a changed hydrograph setting starts a new
    // project (AutoHydroCalcChanged 0; also when no pond is current); (11) the stage-count box;
    // (12) the network in its phase, the selection re-selected; (13) the result choice (PreviewKind
    // 1 when none); (15) the print or preview that AutoPrintRequest asks for, else the preview
    // redrawn unless the whole report is chosen, the preview shows it already and no setting
    // changed (OptionsChanged 0); then AutoPrintRequest 0.
    void activate();

private:
    // Step 9. False when the refused Mie pattern ends the activation.
    bool catchUpAfterScreen();
    // Step 15.
    void printOrPreview();

    Model& m_;
    Prompt& prompt_;
    ActivationWindow& window_;
};

}  // namespace kelvo::gui
