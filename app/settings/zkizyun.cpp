// The rules of the special-standard defaults screens (see zkizyun.h).
#include "app/settings/zkizyun.h"

#include "app/settings/settingsrecord.h"
#include "app/settings/settingstexts.h"

namespace kelvo::gui {

// Carries each choice on the defaults screens into the settings in memory and works out the
// dependent settings and control states. open() replays the stored settings through the same
// choose methods that a click uses, so both paths apply the same cross-rules, except that
// applyOutlet() is told when it runs on opening. Opening can itself change the model, because
// unset codes get their defaults there. The model and the prompt are held by reference and must
// outlive the controller. There is no undo: ok() stores what the choices have already written.
ZKizyunController::ZKizyunController(Model& m, Prompt& prompt, bool secondMode)
    : m_(m), prompt_(prompt), secondMode_(secondMode)
{
}

OutletStandard ZKizyunController::outlet() const
{
    const int o = m_.OrificeRaiseRuleDefault, mie = m_.MieFlowFormulaDefault;
    if (o == 0 && mie == 0) return OutletStandard::General;
    if (o == 1 && mie == 0) return OutletStandard::OrificeRaise;
    if (o == 0 && mie == 1) return OutletStandard::Mie;
    return OutletStandard::None;
}

void ZKizyunController::open()
{
    if (!secondMode_) chooseKanben(m_.KanbenStdDefault != 0 ? kKanbenStdShizuoka : 0);
    const OutletStandard stored = outlet();
    // A stored pair such as 1 and 1 is skipped, because applyOutlet() would overwrite it with 0
    // and 0.
    if (stored != OutletStandard::None) applyOutlet(stored, true);
    const int f = m_.FormulaFormDefault;
    if (f >= kFormulaFormGeneral && f <= kFormulaFormKinki) chooseFormula(f);
    state_.triangularEnabled = true;
    // Read after applyOutlet(), which has already put the rational formula here for a Mie outlet.
    const int r = m_.RunoffMethodDefault;
    if (r >= kRunoffRational && r <= kRunoffModifiedRrl) chooseInflow(r);
    if (secondMode_) return;

    if (m_.RiverConditionsDefault == 0) m_.RiverConditionsDefault = kRiverConditionsOn;
    chooseRiver(m_.RiverConditionsDefault == kRiverConditionsOn ? kRiverConditionsOn : kRiverConditionsOff);
    if (m_.PeakCutStdDefault == 0) m_.PeakCutStdDefault = kPeakCutGeneral;
    choosePeakCut(m_.PeakCutStdDefault == kPeakCutKumamoto ? kPeakCutKumamoto : kPeakCutGeneral);
    if (m_.GuidelineInfiltrationDefault == 0) m_.GuidelineInfiltrationDefault = kGuidelineSheet;
    chooseGuideline(m_.GuidelineInfiltrationDefault == kGuidelineSimpleSheet ? kGuidelineSimpleSheet : kGuidelineSheet);
    if (m_.CircularOrificeCalcDefault == 0) m_.CircularOrificeCalcDefault = kCircularAsCircle;
    chooseCircular(m_.CircularOrificeCalcDefault == kCircularAsSquare ? kCircularAsSquare : kCircularAsCircle);
}

void ZKizyunController::chooseOutlet(OutletStandard choice) { applyOutlet(choice, false); }

void ZKizyunController::applyOutlet(OutletStandard choice, bool opening)
{
    const bool mie = choice == OutletStandard::Mie;
    m_.OrificeRaiseRuleDefault = choice == OutletStandard::OrificeRaise ? 1 : 0;
    m_.MieFlowFormulaDefault = mie ? 1 : 0;
    // The second mode has no river controls, so it returns before RiverHeadFormulaDefault can be
    // altered.
    if (secondMode_) {
        if (mie) m_.RunoffMethodDefault = kRunoffRational;
        state_.triangularEnabled = !mie;
        return;
    }
    state_.gateEnabled = !mie;
    state_.submergedEnabled = !mie;
    state_.mieRiverEnabled = mie;
    // On opening the river setting may still be 0; the river formula is then left alone here and
    // settled by chooseRiver(), later in open().
    const bool considered = m_.RiverConditionsDefault == kRiverConditionsOn;
    int16_t& rh = m_.RiverHeadFormulaDefault;
    if (mie) {
        if (considered && rh <= kRiverHeadSubmergedOrifice) rh = kRiverHeadMie;
        m_.RunoffMethodDefault = kRunoffRational;
        state_.triangularEnabled = false;
        return;
    }
    // A gate formula already chosen survives; just the unset code and the Mie code are replaced.
    if (considered && (rh == kRiverHeadNone || rh == kRiverHeadMie)) rh = kRiverHeadSubmergedOrifice;
    if (opening) return;  // the inflow formula as stored
    m_.RunoffMethodDefault = kRunoffRational;
    state_.triangularEnabled = true;
}

void ZKizyunController::chooseKanben(int code) { m_.KanbenStdDefault = static_cast<int16_t>(code); }
void ZKizyunController::chooseFormula(int code) { m_.FormulaFormDefault = static_cast<int16_t>(code); }
void ZKizyunController::chooseInflow(int code) { m_.RunoffMethodDefault = static_cast<int16_t>(code); }
void ZKizyunController::chooseRiverHead(int code) { m_.RiverHeadFormulaDefault = static_cast<int16_t>(code); }
void ZKizyunController::chooseStorage(int code) { m_.PeakCutStorageFormulaDefault = static_cast<int16_t>(code); }
void ZKizyunController::chooseGuideline(int code) { m_.GuidelineInfiltrationDefault = static_cast<int16_t>(code); }
void ZKizyunController::chooseCircular(int code) { m_.CircularOrificeCalcDefault = static_cast<int16_t>(code); }

void ZKizyunController::chooseRiver(int code)
{
    m_.RiverConditionsDefault = static_cast<int16_t>(code);
    const bool considered = code == kRiverConditionsOn;
    state_.riverFormulaShown = considered;
    int16_t& rh = m_.RiverHeadFormulaDefault;
    // The earlier formula is not remembered: with a General outlet and the gate formula chosen,
    // switching the river level off and on again ends at kRiverHeadSubmergedOrifice.
    if (!considered)
        rh = kRiverHeadNone;
    else if (m_.MieFlowFormulaDefault == 1)
        rh = kRiverHeadMie;
    else if (rh == kRiverHeadNone)
        rh = kRiverHeadSubmergedOrifice;
}

void ZKizyunController::choosePeakCut(int code)
{
    m_.PeakCutStdDefault = static_cast<int16_t>(code);
    const bool kumamoto = code == kPeakCutKumamoto;
    if (kumamoto) {
        if (m_.PeakCutStorageFormulaDefault == 0) m_.PeakCutStorageFormulaDefault = kPeakCutStorageMeans;
        // Runs after the zero has been replaced, so 0 ends as kPeakCutStorageMeans while an
        // unknown code such as 7 ends as kPeakCutStorageNet.
        if (m_.PeakCutStorageFormulaDefault != kPeakCutStorageMeans) m_.PeakCutStorageFormulaDefault = kPeakCutStorageNet;
    } else {
        m_.PeakCutStorageFormulaDefault = 0;
    }
    state_.storageFormulaShown = kumamoto;
    state_.peakCutFrameWidth = kumamoto ? kPeakCutFrameWide : kPeakCutFrameNarrow;
}

void ZKizyunController::guidelineMouseUp()
{
    if (m_.RoutingOption != kRoutingTable) return;
    prompt_.message(kGuidelineNeedsDirect);
    chooseGuideline(kGuidelineSimpleSheet);
}

// A failed store leaves the choices in the model, so OK can be tried again with the same values.
bool ZKizyunController::ok() { return StoreSettingsRecord(m_, prompt_); }

}  // namespace kelvo::gui
