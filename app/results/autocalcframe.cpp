// The automatic-calculation frame of the main window (see autocalcframe.h).
#include "app/results/autocalcframe.h"

#include <algorithm>

#include "core/calc/network.h"
#include "core/model/entrymark.h"
#include "core/vb/vbformat.h"
#include "app/network/pitchbox.h"

namespace kelvo::gui {

using report::kAutoFrameCaption;
using report::kModeVolumeHead;
using report::kModeVolumeTail;

namespace {

// The shorter limit applies to the two ratio boxes, the longer one to width, height and diameter.
constexpr int kRatioTypingLimit = 2, kSizeTypingLimit = 6;  // characters

constexpr const char* kShapeMask = "0.000";
constexpr const char* kMultipleMask = "0";

bool TwoTank(const Model& m) { return m.PondKind.get(m.CurStage, m.CurPond) == kPondKindTwoTank; }

// The shape or calculation kind in the first outlet position of the current pond. A two-tank pond
// keeps it in its own table, so callers need not tell the two pond kinds apart.
int16_t LowestKind(const Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    return TwoTank(m) ? m.TankCalcKind.get(st, p, 1, 1) : m.OutletRtShape.get(st, p, 1, 1);
}

// Sets the option states of a pond: element `mode` 1, the others 0.
void SetOptions(Model& m, int st, int p, int mode)
{
    // A mode outside 1 to kAutoCalcModes matches no element and so clears them all.
    for (int k = 1; k <= kAutoCalcModes; ++k)
        m.AutoCalcOption.setIfInBounds(k == mode ? 1 : 0, st, p, k);
}

}  // namespace

const OrificeBoxRuleSet& OrificeBoxOf(OrificeBox box)
{
    // Searches by the box field, so the table's order does not matter; a box without an entry gets
    // the first one, which keeps the returned reference valid.
    for (const OrificeBoxRuleSet& setup : kOrificeBoxes)
        if (setup.box == box) return setup;
    return kOrificeBoxes[0];
}

std::string VolumeModeCaption(int multiple)
{
    return kModeVolumeHead + VbFormat(multiple, kMultipleMask) + kModeVolumeTail;
}

// Returns 1 as soon as a pond in the layout has no file path, and 0 when every pond has one. With
// no ponds at all the result is also 0.
int Icommand6OK(const Model& m)
{
    const int stages = std::min(m.stageBound(), kMaxStages);
    for (int st = 1; st <= stages; ++st)
        for (int p = 1; p <= m.PondsPerStage(st); ++p)
            if (m.PondFilePath(st, p).empty()) return 1;
    return 0;
}

bool LowestOrificeRectangular(const Model& m) { return LowestKind(m) == kOutletRectOrifice; }

// Rectangular sizes of 0.5 and 0.3 give "□0.500×0.300(m)". Other kinds than the rectangular and
// circular orifice give nullopt, and command2Click() then leaves the label's text as it is.
std::optional<std::string> EnteredOrificeText(const Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    const bool twoTank = TwoTank(m);
    const int16_t kind = LowestKind(m);
    const float bl = twoTank ? m.TankOutletBL.get(st, p, 1, 1) : m.OutletBL.get(st, p, 1, 1);
    const float dl = twoTank ? m.TankOutletDL.get(st, p, 1, 1) : m.OutletDL.get(st, p, 1, 1);
    if (kind == kOutletRectOrifice)
        return "□" + VbFormat(bl, kShapeMask) + "×" + VbFormat(dl, kShapeMask) + "(m)";
    if (kind != kOutletCircOrifice) return std::nullopt;
    std::string text = "φ" + VbFormat(bl, kShapeMask) + "(m)";
    // A circle calculated as a square also shows the calculated sides: a diameter of 0.5 with
    // sides of 0.443 gives "φ0.500(m)(0.443×0.443)".
    if (m.CircularOrificeCalc == kCircularAsSquare) {
        const float w = twoTank ? m.TankCalcBL.get(st, p, 1, 1) : m.OutletRtBL.get(st, p, 1, 1);
        const float h = twoTank ? m.TankCalcDL.get(st, p, 1, 1) : m.OutletRtDL.get(st, p, 1, 1);
        text += "(" + VbFormat(w, kShapeMask) + "×" + VbFormat(h, kShapeMask) + ")";
    }
    return text;
}

AutoCalcFrameController::AutoCalcFrameController(Model& m, Prompt& prompt, ResultFrameController& results,
                                                 MainWindowPort& main, AutoCalcFrameWindow& window)
    : m_(m), prompt_(prompt), results_(results), main_(main), window_(window)
{
    // Built from the model's present multiple, so the option's caption is right before
    // combo3Click() has ever run.
    state_.option4Caption = VolumeModeCaption(m_.AutoVolumeMaxMultiple);
}

// --- the frame's procedures ---------------------------------------------------------------------

void AutoCalcFrameController::Frame2Set()
{
    // Brings the frame in line with the current pond: its position under the preview, its height,
    // the checked option and the button that reopens the results.
    state_.topTwips = window_.previewBottomTwips() - kAutoFrameAbovePreviewBottom;
    const int mode = m_.AutoCalcMode.get(m_.CurStage, m_.CurPond);
    // Set here as well as in optionClick(), because selectMode() does nothing when the option is
    // already checked, for instance after a change to another pond with the same mode.
    setHigh(mode > kAutoCalcNone);
    if (mode >= kAutoCalcNone && mode <= kAutoCalcGivenOrifice) selectMode(mode);
    // A pond with a mode whose result frame is hidden gets Command7, through which the results can
    // be shown again.
    if (!results_.state().visible && mode > kAutoCalcNone) state_.command7Visible = true;
}

void AutoCalcFrameController::Jmenuno()
{
    // Both frames carry the pond in their captions; stage 2, pond 1 adds "(2-1)".
    const int st = m_.CurStage, p = m_.CurPond;
    const std::string suffix = "(" + std::to_string(st) + "-" + std::to_string(p) + ")";
    state_.caption = kAutoFrameCaption + suffix;
    results_.state().caption = kResultFrameCaption + suffix;
    // No mode can be chosen for stage 1 of a two-stage layout under kHydroByHand, for an
    // infiltration pond or for a two-tank pond.
    const bool none = (m_.stageBound() == 2 && m_.AutoHydroCalc == kHydroByHand && st == 1) ||
                      m_.PondType.get(st, p) == kPondTypeInfiltration || TwoTank(m_);
    // Relies on the order of the outlet constants: shapes below kOutletConstInfil count as
    // orifices. The volume mode needs only that automatic calculation is possible; the other two
    // also need such an orifice.
    const bool orifice = !none && m_.OutletRtShape.get(st, p, 1, 1) < kOutletConstInfil;
    state_.option4Enabled = !none;
    state_.option3Enabled = orifice;
    state_.option5Enabled = orifice;
}

// Clears the modes in the model only. Unlike command8Click() it neither recalculates nor marks the
// project unsaved.
void AutoCalcFrameController::JidoSet()
{
    const int stages = std::min(m_.stageBound(), kMaxStages);
    for (int st = 1; st <= stages; ++st) {
        for (int p = 1; p <= m_.PondsPerStage(st); ++p) {
            // The layout may name a pond that the table does not hold; direct indexing below needs
            // this check.
            if (!m_.AutoCalcMode.inBounds({st, p})) continue;
            m_.AutoCalcMode(st, p) = kAutoCalcNone;
            SetOptions(m_, st, p, kAutoCalcNone);
            m_.AutoVolumeScaled(st, p) = 0;
        }
    }
}

void AutoCalcFrameController::JidoLabelTF(bool show)
{
    state_.ratioVisible = state_.rectVisible = state_.circleVisible = show;
}

// Shows the ratio boxes for a rectangular lowest orifice and nothing for other kinds.
void AutoCalcFrameController::DISP3()
{
    JidoLabelTF(false);
    if (!LowestOrificeRectangular(m_)) return;
    state_.ratioVisible = true;
    // If either part is 0, both are reset, so a ratio of 2 to 0 becomes 1 to 1, not 2 to 1.
    if (m_.OrificeRatioH == 0 || m_.OrificeRatioW == 0) m_.OrificeRatioH = m_.OrificeRatioW = 1;
}

void AutoCalcFrameController::DISP4() { JidoLabelTF(false); }

void AutoCalcFrameController::DISP5()
{
    JidoLabelTF(false);
    // The size boxes for a rectangle, the diameter box for every other kind.
    if (LowestOrificeRectangular(m_))
        state_.rectVisible = true;
    else
        state_.circleVisible = true;
}

// --- the lowest-orifice boxes -------------------------------------------------------------------

float* AutoCalcFrameController::boxTarget(OrificeBox box)
{
    // Finds the model value behind a box. The two ratio boxes share one value for all ponds; the
    // sizes belong to the current pond, in the two-tank or the single-pond table. The pointer is
    // worked out anew on each call, so it follows CurStage and CurPond and should not be kept.
    const int st = m_.CurStage, p = m_.CurPond;
    const bool twoTank = TwoTank(m_);
    auto slot = [&](PondTable<float, 2>& single, PondTable<float, 2>& tank) -> float* {
        PondTable<float, 2>& t = twoTank ? tank : single;
        // Null when the current pond lies outside the table; boxValue() and setBoxValue() both
        // handle that.
        return t.inBounds({st, p, 1, 1}) ? &t(st, p, 1, 1) : nullptr;
    };
    switch (box) {
    case OrificeBox::RatioH:
        return &m_.OrificeRatioH;
    case OrificeBox::RatioW:
        return &m_.OrificeRatioW;
    case OrificeBox::Width:
        return slot(m_.OutletRtBL, m_.TankCalcBL);
    case OrificeBox::Height:
        return slot(m_.OutletRtDL, m_.TankCalcDL);
    case OrificeBox::Diameter:
        return slot(m_.OutletRtDiameter, m_.TankCalcDiameter);
    }
    return nullptr;
}

NumericRule OrificeBoxRule(OrificeBox box)
{
    const OrificeBoxRuleSet& setup = OrificeBoxOf(box);
    // The mask and message come from the box's table entry, while the range above 0 is the same
    // for all boxes.
    NumericRule rule(setup.mask);
    const bool ratio = box == OrificeBox::RatioH || box == OrificeBox::RatioW;
    rule.setTypingLimit(ratio ? kRatioTypingLimit : kSizeTypingLimit);
    rule.refuseOutside(NumericRange::Above(0), setup.message);
    return rule;
}

FieldRows AutoCalcFrameController::fields()
{
    FieldRows rows;
    for (const OrificeBoxRuleSet& setup : kOrificeBoxes) {
        const OrificeBox box = setup.box;
        // The control's name is built from the enum's number, so renumbering OrificeBox would
        // break the link to the controls. The bindings capture this and go through boxValue() and
        // setBoxValue() each time, so the same rows serve whichever pond is current, but the
        // controller must outlive them.
        rows.push_back(FieldRow("Text" + std::to_string(static_cast<int>(box)), OrificeBoxRule(box),
                                BindThrough<float>([this, box] { return static_cast<float>(boxValue(box)); },
                                                   [this, box](float v) { setBoxValue(box, v); }))
                           .enterTo(setup.enterTarget)
                           .refocusOnRefusal(false));
    }
    return rows;
}

double AutoCalcFrameController::boxValue(OrificeBox box) const
{
    // The cast is needed because boxTarget() returns a writable pointer; the value is only read
    // here. Without a target the box reads 0.
    const float* target = const_cast<AutoCalcFrameController*>(this)->boxTarget(box);
    return target ? *target : 0.0;
}

void AutoCalcFrameController::setBoxValue(OrificeBox box, double value)
{
    // Without a target the value is dropped.
    if (float* target = boxTarget(box)) *target = static_cast<float>(value);
}

// --- the mode options ---------------------------------------------------------------------------

void AutoCalcFrameController::optionClick(int mode)
{
    // Changes what the frames show and notes the choice; the pond's stored mode is left to
    // optionMouseUp() and command2Click().
    state_.checkedMode = mode;
    switch (mode) {
    case kAutoCalcNone:
        setHigh(false);
        state_.command2Visible = state_.command9Visible = state_.command11Visible = false;
        state_.frame3Visible = false;
        results_.state().noticeAlert = false;
        results_.state().visible = false;
        JidoLabelTF(false);
        // Returns before the choice is noted below, so SelectedAutoMode keeps the earlier mode;
        // the start button Command2 is hidden meanwhile.
        return;
    case kAutoCalcMinOrifice:
        state_.command9Visible = true;
        state_.command11Visible = false;
        break;
    case kAutoCalcMinVolume:
        state_.command9Visible = false;
        // Command11 opens the choice of the multiple, and is offered only while the pond is not
        // yet in the volume mode.
        state_.command11Visible = m_.AutoCalcMode.get(m_.CurStage, m_.CurPond) != kAutoCalcMinVolume;
        state_.frame3Visible = false;
        break;
    case kAutoCalcGivenOrifice:
        state_.command9Visible = state_.command11Visible = false;
        state_.frame3Visible = false;
        break;
    default:
        return;
    }
    // The choice stays pending until command2Click() copies the flag to AutoCalcActive and stores
    // the mode for the pond.
    m_.AutoCalcPending = kFlagOn;
    m_.SelectedAutoMode = static_cast<int16_t>(mode);
    setHigh(true);
    state_.command2Visible = true;
}

void AutoCalcFrameController::optionMouseUp(int mode)
{
    const int st = m_.CurStage, p = m_.CurPond;
    switch (mode) {
    case kAutoCalcNone:
        // A pond already without a mode is left alone, so clicking the option again neither marks
        // the project unsaved nor recalculates.
        if (!m_.AutoCalcMode.inBounds({st, p}) || m_.AutoCalcMode(st, p) == kAutoCalcNone) return;
        // The mode and its options are cleared before Jidokeisan(1) runs, so that call finds the
        // pond without a mode.
        m_.AutoCalcMode(st, p) = kAutoCalcNone;
        SetOptions(m_, st, p, kAutoCalcNone);
        MarkProjectUnsaved(m_);
        results_.Jidokeisan(1);
        m_.AutoVolumeScaled(st, p) = 0;
        m_.AutoCalcUnsaved = 0;
        return;
    case kAutoCalcMinOrifice:
        DISP3();
        return;
    case kAutoCalcMinVolume:
        DISP4();
        return;
    case kAutoCalcGivenOrifice:
        DISP5();
        return;
    default:
        return;
    }
}

void AutoCalcFrameController::selectMode(int mode)
{
    // Acts only on a change. Repeating optionClick() for the checked option would set the pending
    // flag again and alter the buttons.
    if (state_.checkedMode == mode) return;
    optionClick(mode);
}

void AutoCalcFrameController::limitClick(int limit) { m_.AutoOrificeLimit = static_cast<int16_t>(limit); }

void AutoCalcFrameController::limitMouseUp()
{
    // Command10, which closes Frame3, gets the focus only while that frame is open.
    if (state_.frame3Visible) state_.focusRequest = "Command10";
}

void AutoCalcFrameController::command9Click() { state_.frame3Visible = true; }
void AutoCalcFrameController::command10Click() { state_.frame3Visible = false; }
void AutoCalcFrameController::command11Click() { state_.frame4Visible = true; }
void AutoCalcFrameController::settingMouseUp() { state_.focusRequest = "Command2"; }

void AutoCalcFrameController::combo3Click(int index)
{
    // The list counts from 0, so index 0 means kMinVolumeMultiple and index 2 means two more than
    // that.
    m_.AutoVolumeMaxMultiple = static_cast<int16_t>(index + kMinVolumeMultiple);
    state_.option4Caption = VolumeModeCaption(m_.AutoVolumeMaxMultiple);
}

void AutoCalcFrameController::combo3LostFocus()
{
    // Command12, which closes Frame4, gets the focus only if the frame is still open.
    if (state_.frame4Visible) state_.focusRequest = "Command12";
}

void AutoCalcFrameController::command12Click() { state_.frame4Visible = false; }

// --- the commands -------------------------------------------------------------------------------

void AutoCalcFrameController::command2Click()
{
    const int st = m_.CurStage, p = m_.CurPond;
    // Done before the checks, so the limit frame closes and Command7 disappears even when the
    // start is then refused.
    state_.frame3Visible = false;
    state_.command7Visible = false;
    const int mode = m_.SelectedAutoMode;
    if (mode <= kAutoCalcNone || !m_.AutoCalcMode.inBounds({st, p})) return;
    // A mode already in effect for this pond must be released first; only the message appears, and
    // nothing in the model changes.
    if (m_.AutoCalcOption.get(st, p, mode) == 1) {
        prompt_.message(kReleaseFirst, "");
        return;
    }
    m_.AutoCalcActive = m_.AutoCalcPending;
    m_.AutoCalcMode(st, p) = static_cast<int16_t>(mode);
    MarkProjectUnsaved(m_);

    bool run = true;
    // Only the volume search asks, and only at a pitch of kVolumeSearchSlowPitch or less; the
    // orifice modes run at once.
    if (mode == kAutoCalcMinVolume && m_.DeltaT <= kVolumeSearchSlowPitch)
        run = prompt_.askYesNo(kSmallPitchQuestion1 + VbFormat(m_.DeltaT, "0.0") + kSmallPitchQuestion2);
    if (run) {
        // A reference to the live state, so the settings below reach the result frame without
        // being copied back.
        ResultFrameState& r = results_.state();
        if (mode == kAutoCalcMinOrifice || mode == kAutoCalcGivenOrifice) {
            SetOptions(m_, st, p, mode);
            r.labels["Label43"].text = kOrificeShapeHeading;
            r.labels["Label44"].visible = r.labels["Label45"].visible = true;
            r.fa.visible = false;
            r.labels["Label46"].visible = false;
            r.noticeAlert = false;
            if (auto text = EnteredOrificeText(m_)) r.labels["Label44"].text = *text;
        } else {
            SetOptions(m_, st, p, kAutoCalcMinVolume);
            // The grids are laid out before Hdisp() and Hdisp2() are called; command7Click() keeps
            // the same order.
            results_.LayoutLevelGrids();
            results_.Hdisp();
            results_.Hdisp2();
            r.labels["Label43"].text = kLevelVolumeHeading;
            r.labels["Label44"].visible = r.labels["Label45"].visible = false;
            r.fa.visible = true;
            r.labels["Label46"].visible = true;
        }
        r.visible = true;
        results_.Jidokeisan(1);
        m_.AutoCalcUnsaved = kFlagOn;
    }
    if (m_.AutoCalcMode(st, p) == kAutoCalcMinVolume) state_.command11Visible = false;
}

void AutoCalcFrameController::command3Click()
{
    // Hides the results without touching the calculation; Command7 takes their place as the way
    // back.
    results_.state().visible = false;
    state_.command7Visible = true;
    results_.state().noticeAlert = false;
}

void AutoCalcFrameController::command7Click()
{
    ResultFrameState& r = results_.state();
    // Shows the stored results again without recalculating. The captions are restored first,
    // because the headings set below must have the last word.
    results_.RestoreCaptions();
    // Uses the mode stored for the pond, not SelectedAutoMode, so an option clicked but not yet
    // started does not change which results appear.
    const int mode = m_.AutoCalcMode.get(m_.CurStage, m_.CurPond);
    if (mode == kAutoCalcMinOrifice || mode == kAutoCalcGivenOrifice) {
        r.labels["Label43"].text = kOrificeShapeHeading;
        r.labels["Label44"].visible = r.labels["Label45"].visible = true;
        r.labels["Label46"].visible = false;
        r.fa.visible = r.fb.visible = false;
        r.printer3Visible = false;
    } else if (mode == kAutoCalcMinVolume) {
        results_.LayoutLevelGrids();
        r.noticeAlert = false;
        r.labels["Label43"].text = kLevelVolumeHeading;
        r.labels["Label44"].visible = r.labels["Label45"].visible = false;
        r.fa.visible = r.fb.visible = true;
        r.labels["Label46"].visible = true;
        r.printer3Visible = false;
        results_.Hdisp();
        results_.Hdisp2();
    }
    r.visible = true;
}

void AutoCalcFrameController::command7MouseUp()
{
    // Command7 is hidden here and not in command7Click(); the focus moves to Command2, since a
    // hidden button cannot hold it.
    state_.focusRequest = "Command2";
    state_.command7Visible = false;
}

void AutoCalcFrameController::command8Click()
{
    // Releases automatic calculation for every pond in the layout, not just the current one, and
    // brings the main window up to date.
    setHigh(false);
    state_.command2Visible = false;
    results_.state().noticeAlert = false;
    // The active flag, the modes and the options are all cleared before mainCalc(kCalcAll), so the
    // full calculation no longer finds any of them set.
    m_.AutoCalcActive = 0;
    const int stages = std::min(m_.stageBound(), kMaxStages);
    for (int st = 1; st <= stages; ++st) {
        for (int p = 1; p <= m_.PondsPerStage(st); ++p) {
            if (!m_.AutoCalcMode.inBounds({st, p})) continue;
            m_.AutoCalcMode(st, p) = kAutoCalcNone;
            SetOptions(m_, st, p, kAutoCalcNone);
        }
    }
    MarkProjectUnsaved(m_);
    main_.mainCalc(kCalcAll);
    main_.repaintWindow();
    window_.tokushu();
    // The first result kind is selected before printerPrintm() is asked for the chosen kind.
    window_.selectFirstResultKind();
    main_.printerPrintm(kViewChosenKind);
    m_.AutoCalcUnsaved = 0;
    JidoLabelTF(false);
    results_.state().visible = false;
    // Every pond of the tables, beyond the layout too.
    for (int st = m_.AutoVolumeScaled.lbound(1); st <= m_.AutoVolumeScaled.ubound(1); ++st)
        for (int p = m_.AutoVolumeScaled.lbound(2); p <= m_.AutoVolumeScaled.ubound(2); ++p)
            m_.AutoVolumeScaled(st, p) = 0;
}

void AutoCalcFrameController::command8MouseUp() { state_.focusRequest = "Command4"; }

void AutoCalcFrameController::command4Click() { prompt_.message(kCautionText, ""); }

}  // namespace kelvo::gui
