// The start screen of the pond input chain, its rules (see zinput.h).
#include "app/chain/zinput.h"

#include "chains/chainroutes.h"
#include "chains/pondchains.h"
#include "core/files/newinput.h"
#include "core/files/toolfiles.h"
#include "core/model/entrymark.h"
#include "tools/kanben/kanbenblock.h"

namespace kelvo::gui {

namespace {

// Runs the start screen of the pond chain and of three tool chains, with PrintJobKind deciding
// whose files, title and office are used. activate fills the captions and texts, then setteiset
// brings the pond's standards into the model and the option groups. From then on a click goes
// through applyRule, which writes the choice and may click other groups that depend on it.
// openFile and newInput replace the input, and next leads on to the following screen unless a file
// is still to be chosen.
bool ToolChain(int16_t kind) { return kind == kPrintJobKanben || kind == kPrintJobTaisa || kind == kPrintJobSinto; }

// Null means that the kind is not one of the three tool chains; activate then leaves the caption
// as it is.
const std::string* ToolHead(int16_t kind)
{
    switch (kind) {
    case kPrintJobKanben: return &kKanbenCaptionHead;
    case kPrintJobTaisa: return &kTaisaCaptionHead;
    case kPrintJobSinto: return &kSintoCaptionHead;
    default: return nullptr;
    }
}

}  // namespace

ZInputController::ZInputController(Model& m, Prompt& prompt, FileChooser& files) : m_(m), prompt_(prompt), files_(files)
{
}

void ZInputController::activate()
{
    const int16_t kind = m_.PrintJobKind;
    if (pondChain()) {
        m_.InputCaptionHead = kPondCaptionHead;
        m_.InputCaption = ChainCaption(m_.InputCaptionHead, m_.DataFileName);
        caption_ = m_.InputCaption;
    } else if (const std::string* head = ToolHead(kind)) {
        std::optional<ChainFiles> files = ChainFilesOf(m_, kind);
        files->head = *head;
        files->caption = ChainCaption(*head, files->path);
        caption_ = files->caption;
    }
    // Only an unset origin is filled, so a choice made earlier survives a return to this screen.
    // With kOriginFile, next can refuse an empty path.
    if (m_.InputOrigin == kOriginUnset) m_.InputOrigin = kOriginFile;
    showTexts();
    setteiset();
    focus_ = "Command21";
}

void ZInputController::showTexts()
{
    // An unknown kind gets empty texts, and so does the office of a pond before the last stage, so
    // nothing of an earlier display lingers.
    const bool known = pondChain() || ToolChain(m_.PrintJobKind);
    title_ = known ? ChainTitle(m_, m_.PrintJobKind) : std::string();
    office_ = known && officeShown() ? ChainOffice(m_, m_.PrintJobKind) : std::string();
}

std::string ZInputController::titleLabel() const
{
    // A tool chain gets the whole label whatever the stage.
    return pondChain() && !lastStage() ? kZInputTitlePond : kZInputTitleWhole;
}

bool ZInputController::officeShown() const { return !pondChain() || lastStage(); }

bool ZInputController::enabled(const std::string& name) const
{
    // setteiset sets this flag only for the pond chain, so before that neither stage nor mode
    // closes an option. Once it is set, a pond before the last stage gets false for every name.
    if (standardsLoaded_) {
        if (!lastStage()) return false;
        if (secondMode()) {
            for (const char* grey : {"Option1", "Option2", "Option18", "Option19", "Option6", "Option7"})
                if (name == grey) return false;
        }
    }
    const int discharge = selected(ZGroup::Discharge);
    // For names that got past the tests above, the selected discharge button decides:
    // kDischargeMie opens Option8 and closes Option10, Option11 and Option14, while
    // kDischargeGeneral does the reverse.
    if (name == "Option8") return discharge != kDischargeGeneral && discharge != kDischargeCity;
    if (name == "Option10" || name == "Option11" || name == "Option14") return discharge != kDischargeMie;
    return true;
}

// Fills unset codes from the defaults, corrects codes that do not fit the mode or each other, and
// shows the result. It uses setSelected and not click, so loading neither marks the entry unsaved
// nor runs applyRule.
void ZInputController::setteiset()
{
    if (!pondChain()) return;

    // Discharge standard, rain pattern, intensity formula and inflow formula.
    const PondStandardButtons b = LoadPondStandards(m_);
    setSelected(ZGroup::Discharge, b.discharge);
    setSelected(ZGroup::MiePattern, b.miePattern);
    setSelected(ZGroup::Formula, b.formula);
    setSelected(ZGroup::Runoff, b.runoff);
    const bool mie = m_.MieFlowFormula == kMieFormulaOn;

    // River water level: a river formula not yet set takes the one "考慮する" would give.
    if (!secondMode() && m_.RiverConditions == kCodeUnset) m_.RiverConditions = m_.RiverConditionsDefault;
    // The default has to be filled in before this test, as a code still unset would be turned off
    // here.
    if (secondMode() || m_.RiverConditions != kRiverConditionsOn) {
        m_.RiverConditions = kRiverConditionsOff;
    } else if (m_.RiverHeadFormula == kRiverHeadNone) {
        // Falls back in steps: the Mie formula when its flag is on, else the default, and the
        // submerged orifice when that default is itself none.
        m_.RiverHeadFormula = mie ? kRiverHeadMie : m_.RiverHeadFormulaDefault;
        if (m_.RiverHeadFormula == kRiverHeadNone) m_.RiverHeadFormula = kRiverHeadSubmergedOrifice;
    }
    setSelected(ZGroup::River, m_.RiverConditions);
    setSelected(ZGroup::RiverHead, m_.RiverHeadFormula);

    // Peak cut and its storage formula.
    if (secondMode()) {
        m_.PeakCutStd = kPeakCutGeneral;
        m_.PeakCutStorageFormula = 0;
    } else if (m_.PeakCutStd == kCodeUnset) {
        m_.PeakCutStd = m_.PeakCutStdDefault;
    }
    if (m_.PeakCutStd == kPeakCutKumamoto) {
        if (m_.PeakCutStorageFormula == 0) m_.PeakCutStorageFormula = m_.PeakCutStorageFormulaDefault;
        // A stored 0 has taken the default by now. Anything other than kPeakCutStorageMeans then
        // becomes kPeakCutStorageNet, so two values remain possible.
        if (m_.PeakCutStorageFormula != kPeakCutStorageMeans) m_.PeakCutStorageFormula = kPeakCutStorageNet;
    } else {
        // An unset standard whose default is unset as well ends here too.
        m_.PeakCutStd = kPeakCutGeneral;
    }
    setSelected(ZGroup::PeakCut, m_.PeakCutStd);
    setSelected(ZGroup::PeakStorage, m_.PeakCutStorageFormula);

    // The infiltration guideline.
    if (m_.RoutingOption == kRoutingTable) {
        // Table routing overrides the stored choice; guidelineReleased holds the user to the same
        // rule.
        m_.GuidelineInfiltration = kGuidelineSimpleSheet;
    } else if (m_.RoutingOption == kRoutingDirect && m_.GuidelineInfiltration == kCodeUnset) {
        m_.GuidelineInfiltration = m_.GuidelineInfiltrationDefault;
    }
    if (secondMode()) m_.GuidelineInfiltration = kGuidelineSimpleSheet;
    // Whatever else is left, an unset code included, becomes kGuidelineSheet, so the group shows
    // one of two values.
    if (m_.GuidelineInfiltration != kGuidelineSimpleSheet) m_.GuidelineInfiltration = kGuidelineSheet;
    setSelected(ZGroup::Guideline, m_.GuidelineInfiltration);

    standardsLoaded_ = true;
    m_.StandardsChosen = 1;
}

void ZInputController::click(ZGroup g, int v)
{
    focus_.clear();
    // This also ends the clicks that applyRule makes from within: a group already on the wanted
    // value does not run its rule again.
    if (selected(g) == v) return;
    MarkEntryUnsaved(m_);
    setSelected(g, v);
    applyRule(g, v);
    m_.StandardsChosen = 1;
}

void ZInputController::riverRuleForGeneral()
{
    if (m_.RiverConditions == kRiverConditionsOn &&
        (m_.RiverHeadFormula == kRiverHeadNone || m_.RiverHeadFormula == kRiverHeadMie)) {
        // Written directly as well as clicked, because click returns at once when the button
        // already shows this value and the model would then keep the old formula.
        m_.RiverHeadFormula = kRiverHeadSubmergedOrifice;
        click(ZGroup::RiverHead, kRiverHeadSubmergedOrifice);
    }
}

void ZInputController::applyRule(ZGroup g, int v)
{
    switch (g) {
    case ZGroup::Discharge:
        SetDischargeStandard(m_, v);
        if (v == kDischargeMie) {
            // The comparison goes by code number: a formula numbered above
            // kRiverHeadSubmergedOrifice is kept under the Mie standard.
            if (m_.RiverConditions == kRiverConditionsOn && m_.RiverHeadFormula <= kRiverHeadSubmergedOrifice) {
                m_.RiverHeadFormula = kRiverHeadMie;
                click(ZGroup::RiverHead, kRiverHeadMie);
            }
            m_.RunoffMethod = kRunoffRational;
        } else {
            riverRuleForGeneral();
        }
        // Every standard but the general one goes with the rational method. Buttons are numbered
        // one above the codes, so kRunoffRational + 1 becomes kRunoffRational again in the Runoff
        // case.
        if (v != kDischargeGeneral) click(ZGroup::Runoff, kRunoffRational + 1);
        break;
    case ZGroup::Runoff: m_.RunoffMethod = static_cast<int16_t>(v - 1); break;
    case ZGroup::River:
        m_.RiverConditions = static_cast<int16_t>(v);
        if (v == kRiverConditionsOn) {
            // With its flag on, the Mie formula replaces whatever was stored; otherwise a stored
            // formula is kept and only none is filled.
            if (m_.MieFlowFormula == kMieFormulaOn)
                m_.RiverHeadFormula = kRiverHeadMie;
            else if (m_.RiverHeadFormula == kRiverHeadNone)
                m_.RiverHeadFormula = m_.RiverHeadFormulaDefault;
            if (m_.RiverHeadFormula == kRiverHeadNone) m_.RiverHeadFormula = kRiverHeadSubmergedOrifice;
            click(ZGroup::RiverHead, m_.RiverHeadFormula);
        } else {
            // Only the model is cleared and the button keeps its selection, so switching the river
            // on again cannot rely on the click alone to write the formula.
            m_.RiverHeadFormula = kRiverHeadNone;
        }
        break;
    case ZGroup::RiverHead: m_.RiverHeadFormula = static_cast<int16_t>(v); break;
    // Shifted like the runoff buttons: button 1 stores form 0.
    case ZGroup::Formula: m_.FormulaForm = static_cast<int16_t>(v - 1); break;
    case ZGroup::MiePattern: m_.MieRainPattern = static_cast<int16_t>(v); break;
    case ZGroup::PeakCut:
        m_.PeakCutStd = static_cast<int16_t>(v);
        if (v == kPeakCutKumamoto) {
            if (m_.PeakCutStorageFormula == 0) m_.PeakCutStorageFormula = m_.PeakCutStorageFormulaDefault;
            click(ZGroup::PeakStorage, m_.PeakCutStorageFormula == kPeakCutStorageMeans ? kPeakCutStorageMeans
                                                                                         : kPeakCutStorageNet);
        } else {
            m_.PeakCutStorageFormula = 0;
        }
        break;
    case ZGroup::PeakStorage: m_.PeakCutStorageFormula = static_cast<int16_t>(v); break;
    case ZGroup::Guideline: m_.GuidelineInfiltration = static_cast<int16_t>(v); break;
    }
}

void ZInputController::guidelineReleased()
{
    // While table routing holds, the message comes whichever button of the group was used.
    if (m_.RoutingOption == kRoutingTable) {
        prompt_.message(kGuidelineRefused);
        m_.GuidelineInfiltration = kGuidelineSimpleSheet;
        click(ZGroup::Guideline, kGuidelineSimpleSheet);
    }
    focus_ = "Command21";
}

void ZInputController::openFile()
{
    focus_.clear();
    // Set before the dialog, so it stays even when the dialog is cancelled.
    mark_ = InputMark::File;
    const int16_t kind = m_.PrintJobKind;
    if (!pondChain() && !ToolChain(kind)) return;
    std::optional<ChainFiles> files = ChainFilesOf(m_, kind);
    files->origin = kOriginFile;
    const std::string chosen = files_.openFile(OpenDialogFor(m_, *files, true));
    if (chosen.empty()) return;  // cancelled: nothing more

    if (pondChain()) {
        if (OpenPondChainFile(m_, prompt_, chosen)) {
            m_.PondFilePath.setIfInBounds(m_.DataFileName, m_.CurStage, m_.CurPond);
            MarkEntryUnsaved(m_);  // the project's pond now holds the file's data
        }
        caption_ = m_.InputCaption;
        showTexts();
        // The pond just read may bring unset codes, which are filled from the defaults here.
        // Captions, texts and standards are shown again after a refused file too.
        setteiset();
        frame1Caption_ = kZInputVersionHead + PondVersionClass(m_.DataVersion.get(m_.CurStage, m_.CurPond));
        return;
    }
    const bool read = OpenToolFile(m_, prompt_, kind, chosen, kPondStartRefusalHead);
    if (read) MarkEntryUnsaved(m_);
    // Fetched anew after the reading, so the caption is the one the tool's data has now.
    caption_ = ChainFilesOf(m_, kind)->caption;
    showTexts();
    if (!read) focus_ = "Command6";
}

void ZInputController::newInput()
{
    // Only a pond that already holds input is asked about, and a "no" leaves mark and data
    // untouched. Tool chains start over without a question.
    if (pondChain() && PondHoldsInput(m_) && !prompt_.askYesNo(kZInputNewInputQuestion)) return;
    mark_ = InputMark::New;
    MarkEntryUnsaved(m_);
    switch (m_.PrintJobKind) {
    case kPrintJobMainReport:
        PondNewInput(m_, NewInputScreen::PondStart);
        caption_ = m_.InputCaption;
        break;
    case kPrintJobKanben:
        KanbenResetForNewData(m_);
        KanbenNewInput(m_, NewInputScreen::PondStart);
        break;
    case kPrintJobTaisa: TaisaNewInput(m_); break;
    case kPrintJobSinto: SintoNewInput(m_); break;
    default: break;
    }
    title_.clear();
    office_.clear();
    focus_ = "Text4";
}

void ZInputController::titleChanged(const std::string& text)
{
    title_ = text;
    MarkEntryUnsaved(m_);
    // For an unknown kind the text stays in title_ alone.
    if (pondChain() || ToolChain(m_.PrintJobKind)) SetChainTitle(m_, m_.PrintJobKind, text);
}

void ZInputController::officeChanged(const std::string& text)
{
    office_ = text;
    MarkEntryUnsaved(m_);
    if (pondChain() || ToolChain(m_.PrintJobKind)) SetChainOffice(m_, m_.PrintJobKind, text);
}

std::optional<Route> ZInputController::next()
{
    focus_.clear();
    std::optional<ChainFiles> files = ChainFilesOf(m_, m_.PrintJobKind);
    // Guards the look into `files`: an unknown kind counts as having no path and an unset origin,
    // so it is not refused below.
    const bool known = pondChain() || ToolChain(m_.PrintJobKind);
    const std::string path = known ? files->path : std::string();
    const int16_t origin = known ? files->origin : kOriginUnset;
    // All three conditions are needed for a refusal. An empty path passes when the origin is not a
    // file, or when the pond menu's input command began the job and set kJobPondChain.
    if (path.empty() && m_.JobKind != kJobPondChain && origin == kOriginFile) {
        prompt_.refuse(kChooseFileMessage);
        return std::nullopt;
    }
    switch (m_.PrintJobKind) {
    case kPrintJobMainReport:
        m_.ProjectReadPath = m_.DataFileName;
        // The triangular method brings its own time step, replacing any DeltaT set before; the
        // pond menu then checks arrival times against the new step.
        if (m_.RunoffMethod == kRunoffTriangular) m_.DeltaT = kTriangularDeltaTMinutes;
        return Route::next(kDesignTypeScreen);
    default: return ToolChainNext(m_);
    }
}

// Names the screen next leads to without its refusal or its changes to the model, so the two have
// to be kept in step.
RouteTarget ZInputController::nextTarget() const
{
    if (m_.PrintJobKind == kPrintJobMainReport) return kDesignTypeScreen;
    return ToolChainScreen(m_, m_.PrintJobKind);
}

RouteTarget ZInputController::backTarget() const
{
    if (!pondChain()) return {};
    return kPondMenuScreen;
}

Route ZInputController::back()
{
    if (!pondChain()) return Route::menu();
    m_.ProjectReadPath = m_.DataFileName;
    // The pond menu's load then puts the pond back if the chain was left without its save step.
    return Route::back(kPondMenuScreen);
}

Route ZInputController::cancel()
{
    // The flag is all that sets this apart from back; a pond's entries are not undone here but by
    // the menu it returns to.
    m_.SkipMainRefresh = 1;
    return back();
}

}  // namespace kelvo::gui
