// The calculation-condition start screen, its rules (see filedialog.h).
#include "app/chain/filedialog.h"

#include "chains/chainroutes.h"
#include "core/files/newinput.h"
#include "core/files/paths.h"
#include "core/files/toolblocks.h"
#include "core/files/toolfiles.h"
#include "core/model/entrymark.h"
#include "tools/kanben/kanbenblock.h"
#include "tools/probrain/ritranges.h"

namespace kelvo::gui {

namespace {

constexpr int16_t kLastStage = 10;    // the stage of the final pond
constexpr float kThomasPlot = 1.0f;   // RitPlotting
// RitPlotting may also be 0, for not chosen yet; showRitPlotting turns that into kThomasPlot.
constexpr float kHazenPlot = 2.0f;

// Anything but the four tool kinds takes a pond heading, which depends on the product mode.
const std::string& HeadOf(const Model& m, int16_t kind)
{
    switch (kind) {
    case kPrintJobKanben: return kKanbenCaptionHead;
    case kPrintJobTaisa: return kTaisaCaptionHead;
    case kPrintJobSinto: return kSintoCaptionHead;
    case kPrintJobRit: return kRitCaptionHead;
    default: return m.ProductMode == kProductLateral ? kLateralPondCaptionHead : kPondCaptionHead;
    }
}

}  // namespace

FileDialogController::FileDialogController(Model& m, Prompt& prompt, FileChooser& files)
    : m_(m), prompt_(prompt), files_(files)
{
}

bool FileDialogController::toolChain() const
{
    const int16_t k = m_.PrintJobKind;
    return k == kPrintJobKanben || k == kPrintJobTaisa || k == kPrintJobSinto || k == kPrintJobRit;
}

// The office name is left out only for the main report outside the second mode at a stage before
// the last: stage 3 hides it, stage 10 shows it.
bool FileDialogController::officeShown() const
{
    return m_.PrintJobKind != kPrintJobMainReport || secondMode() || m_.CurStage >= kLastStage;
}

// Only three options can ever be disabled; any other name, even an unknown one, counts as enabled.
// Option16 follows the discharge standard through triangularEnabled_.
bool FileDialogController::enabled(const std::string& name) const
{
    if (name == "Option16") return triangularEnabled_;
    if (name == "Option6" || name == "Option1") return !secondMode();
    return true;
}

// Keeps the return context in KanbenFromHfv, which activate and menuTarget test and menu copies
// back.
void FileDialogController::load()
{
    if (m_.ReturnContext == kReturnFromRoughVolume) m_.KanbenFromHfv = kReturnFromRoughVolume;
}

void FileDialogController::activate()
{
    const int16_t kind = m_.PrintJobKind;
    std::optional<ChainFiles> files = ChainFilesOf(m_, kind);
    std::string title, office;
    if (files) {
        files->head = HeadOf(m_, kind);
        files->caption = ChainCaption(files->head, files->path);
        caption_ = files->caption;
        title = ChainTitle(m_, kind);
        office = ChainOffice(m_, kind);
    }
    if (kind == kPrintJobRit) showRitPlotting();
    // The title and office name were read into locals above because these calls also empty them in
    // the model. They are written back further down, but only in the second mode or when the user
    // came backward.
    if (toolChain()) {
        // Emptying the boxes empties the chain's title and office name.
        titleChanged({});
        officeChanged({});
    } else {
        title_ = title;
        office_ = officeShown() ? office : std::string();
    }
    setteiset();
    if (m_.InputOrigin == kOriginUnset) m_.InputOrigin = kOriginFile;
    if (secondMode() || m_.NavBackFlag == kNavBackward) {
        titleChanged(title);
        if (officeShown()) officeChanged(office);
    }
    focus_.clear();
    if (kind == kPrintJobMainReport && secondMode()) {
        // A pond without a file starts as a new input, once: coming back to the screen keeps what
        // was entered, only "新規入力" empties it.
        if (m_.DataFileName.empty() && !PondHoldsInput(m_)) emptyForNewInput();
        else if (m_.DataFileName.empty() && m_.InputOrigin == kOriginNew) mark_ = InputMark::New;
        // Set after emptyForNewInput, which asks for Text4; the later request wins.
        focus_ = "Command21";
    } else if (kind != kPrintJobMainReport && m_.KanbenFromHfv == kReturnFromRoughVolume) {
        emptyForNewInput();
        focus_ = "Command7";
    }
}

// The default is stored in the model, not just shown. Any value other than kThomasPlot selects the
// second button.
void FileDialogController::showRitPlotting()
{
    if (m_.RitPlotting == 0) m_.RitPlotting = kThomasPlot;
    setSelected(FGroup::Plotting, m_.RitPlotting == kThomasPlot ? 1 : 2);
}

// Brings the standards buttons in line with the model, on entry and again after a file is read. It
// uses setSelected rather than click, so showing the values does not itself mark the entry
// unsaved. Kinds without standards end with both frames off.
void FileDialogController::setteiset()
{
    frame21_ = frame22_ = false;
    const int16_t kind = m_.PrintJobKind;
    if (kind == kPrintJobMainReport && secondMode()) {
        frame21_ = true;
        triangularEnabled_ = true;
        const PondStandardButtons b = LoadPondStandards(m_);
        setSelected(FGroup::Discharge, b.discharge);
        setSelected(FGroup::MiePattern, b.miePattern);
        setSelected(FGroup::Formula, b.formula);
        setSelected(FGroup::Runoff, b.runoff);
        m_.RiverConditions = kRiverConditionsOff;
        if (m_.RiverHeadFormula == kRiverHeadNone) m_.RiverHeadFormula = kRiverHeadSubmergedOrifice;
        m_.StandardsChosen = 1;
    } else if (kind == kPrintJobKanben) {
        frame22_ = true;
        if (secondMode()) {
            m_.KanbenStd = 0;
        } else if (m_.KanbenStdChosen == 0 && m_.KanbenStd == 0) {
            m_.KanbenStd = m_.KanbenStdDefault;
        }
        // Button numbers start at 1 where the model starts at 0: KanbenStd 0 is button 1, anything
        // else button 2. click subtracts the 1 again.
        setSelected(FGroup::KanbenStd, m_.KanbenStd != 0 ? 2 : 1);
        // An unset form or one above the last known form is replaced by the default before a
        // button is derived from it.
        if (m_.KanbenFormulaForm == kFormulaFormUnset || m_.KanbenFormulaForm > kFormulaFormKinki)
            m_.KanbenFormulaForm = m_.FormulaFormDefault;
        setSelected(FGroup::KanbenFormula, m_.KanbenFormulaForm >= kFormulaFormGeneral ? m_.KanbenFormulaForm + 1 : 0);
        m_.KanbenStdChosen = 1;
    }
}

void FileDialogController::click(FGroup g, int v)
{
    focus_.clear();
    // Choosing the selected button again changes nothing and must not mark the entry unsaved. It
    // also ends the nested call below when the runoff button is already right.
    if (selected(g) == v) return;
    MarkEntryUnsaved(m_);
    setSelected(g, v);
    switch (g) {
    // The tool chains' groups return here, so StandardsChosen at the end is set for the pond's
    // groups only.
    case FGroup::Plotting: m_.RitPlotting = v == 1 ? kThomasPlot : kHazenPlot; return;
    case FGroup::KanbenStd:
        m_.KanbenStd = static_cast<int16_t>(v - 1);
        m_.KanbenStdChosen = 1;
        return;
    case FGroup::KanbenFormula: m_.KanbenFormulaForm = static_cast<int16_t>(v - 1); return;
    case FGroup::Formula: m_.FormulaForm = static_cast<int16_t>(v - 1); break;
    // Stored without the offset of 1 that the neighbouring groups use.
    case FGroup::MiePattern: m_.MieRainPattern = static_cast<int16_t>(v); break;
    case FGroup::Runoff: m_.RunoffMethod = static_cast<int16_t>(v - 1); break;
    case FGroup::Discharge:
        SetDischargeStandard(m_, v);
        if (v == kDischargeMie) m_.RunoffMethod = kRunoffRational;
        // A new discharge standard puts the runoff method back to rational, through click so that
        // button and model change together. When that button is already selected the nested call
        // returns early, which is why the Mie case stores the method itself first.
        click(FGroup::Runoff, kRunoffRational + 1);
        triangularEnabled_ = v != kDischargeMie;
        break;
    }
    m_.StandardsChosen = 1;
}

void FileDialogController::plottingReleased(int value)
{
    if (value == 2) focus_ = "Command21";
}

void FileDialogController::openFile()
{
    focus_.clear();
    mark_ = InputMark::File;
    const int16_t kind = m_.PrintJobKind;
    std::optional<ChainFiles> files = ChainFilesOf(m_, kind);
    if (!files) return;
    files->origin = kOriginFile;
    // True only for the main report at a stage before the last.
    const bool pondFirst = kind == kPrintJobMainReport && m_.CurStage < kLastStage;
    const std::string chosen = files_.openFile(OpenDialogFor(m_, *files, pondFirst));
    if (chosen.empty()) return;  // cancelled: nothing more, the last-folder file stays

    bool read = false;
    switch (kind) {
    case kPrintJobMainReport:
        read = OpenPondChainFile(m_, prompt_, chosen);
        // The file may bring other standards, so the buttons are derived again from the model.
        setteiset();
        break;
    case kPrintJobRit: {
        const PathParts parts = SplitPath(chosen);
        m_.RitFilePath = chosen;
        m_.RitFolder = parts.folder;
        m_.RitFileName = parts.file;
        m_.RitFormCaption = ChainCaption(m_.RitCaptionHead, chosen);
        WriteChainLastDir(m_, files->lastDir, parts.folder, parts.file);
        read = ToolRecordLoad(m_, ToolRecord::Rit, chosen, prompt_, [](const Model& r) { return RitRecordValues(r); });
        showRitPlotting();
        break;
    }
    default:
        read = OpenToolFile(m_, prompt_, kind, chosen, kToolRefusalHead);
        // Of the kinds handled here, only this one has standards buttons to refresh.
        if (kind == kPrintJobKanben) setteiset();
        break;
    }
    if (read) MarkEntryUnsaved(m_);  // the project now holds the file's data
    // Asked for again, because the record fetched above was built before the chosen file was
    // opened.
    caption_ = ChainFilesOf(m_, kind)->caption;
    title_ = ChainTitle(m_, kind);
    office_ = officeShown() ? ChainOffice(m_, kind) : std::string();
    // After a failed read of a tool's file the focus goes to Command6; the main report makes no
    // request.
    if (!read && kind != kPrintJobMainReport) focus_ = "Command6";
}

// Asks only when a pond in the second mode already holds input; answering no leaves everything as
// it was.
void FileDialogController::newInput()
{
    if (m_.PrintJobKind == kPrintJobMainReport && secondMode() && PondHoldsInput(m_) &&
        !prompt_.askYesNo(kFileDialogNewInputQuestion))
        return;
    emptyForNewInput();
}

// Empties without asking. activate calls it directly, and newInput does so once its question is
// settled.
void FileDialogController::emptyForNewInput()
{
    mark_ = InputMark::New;
    MarkEntryUnsaved(m_);
    switch (m_.PrintJobKind) {
    case kPrintJobMainReport:
        PondNewInput(m_, NewInputScreen::ConditionStart);
        caption_ = m_.InputCaption;
        break;
    case kPrintJobKanben:
        KanbenResetForNewData(m_);
        KanbenNewInput(m_, NewInputScreen::ConditionStart);
        break;
    case kPrintJobTaisa: TaisaNewInput(m_); break;
    case kPrintJobSinto: SintoNewInput(m_); break;
    case kPrintJobRit:
        RitNewInput(m_);
        // New data belong to no file yet: the title bar and the save step no longer name the one read.
        m_.RitFilePath.clear();
        m_.RitFileName.clear();
        m_.RitFormCaption = kRitCaptionHead;
        caption_ = m_.RitFormCaption;
        break;
    default: break;
    }
    // Goes through the change handlers so that the model's title and office name are emptied along
    // with the boxes.
    titleChanged({});
    officeChanged({});
    focus_ = "Text4";
}

// Box text and model are written together, for the user's edits as well as for the screen's own
// changes. The entry is marked unsaved even when the text is the same.
void FileDialogController::titleChanged(const std::string& text)
{
    title_ = text;
    MarkEntryUnsaved(m_);
    SetChainTitle(m_, m_.PrintJobKind, text);
}

void FileDialogController::officeChanged(const std::string& text)
{
    office_ = text;
    MarkEntryUnsaved(m_);
    SetChainOffice(m_, m_.PrintJobKind, text);
}

std::optional<Route> FileDialogController::next()
{
    focus_.clear();
    const int16_t kind = m_.PrintJobKind;
    std::optional<ChainFiles> files = ChainFilesOf(m_, kind);
    // The main report cannot go on with the origin set to file and no file chosen; new input
    // passes without a path. The flags below are set only after this check, so a refusal leaves
    // them alone.
    if (kind == kPrintJobMainReport && files->origin == kOriginFile && files->path.empty()) {
        prompt_.refuse(kChooseFileMessage);
        return std::nullopt;
    }
    if (kind == kPrintJobMainReport && secondMode()) m_.SkipMainRefresh = 1;
    if (toolChain()) m_.SkipToolPrint = 1;
    switch (kind) {
    case kPrintJobMainReport:
        // The triangular method works with a fixed time step, so DeltaT is overwritten on leaving
        // the screen, in the second mode only.
        if (secondMode() && m_.RunoffMethod == kRunoffTriangular) m_.DeltaT = kTriangularDeltaTMinutes;
        return Route::next(kDesignTypeScreen);
    case kPrintJobRit: return Route::next(kRitInputScreen);
    default: return ToolChainNext(m_);
    }
}

// Names the screen that follows without setting flags or checking for a file. Its cases must stay
// in step with next.
RouteTarget FileDialogController::nextTarget() const
{
    switch (m_.PrintJobKind) {
    case kPrintJobMainReport: return kDesignTypeScreen;
    case kPrintJobRit: return kRitInputScreen;
    default: return ToolChainScreen(m_, m_.PrintJobKind);
    }
}

// Tests both fields because menu copies one into the other before deciding, while this method must
// not change the model. An empty target stands for the ordinary menu.
RouteTarget FileDialogController::menuTarget() const
{
    if (m_.KanbenFromHfv == kReturnFromRoughVolume || m_.ReturnContext == kReturnFromRoughVolume) return kLevelTableScreen;
    return {};
}

Route FileDialogController::menu()
{
    // Must come before the test below, so that a return noted only in KanbenFromHfv also leads to
    // the level table.
    if (m_.KanbenFromHfv == kReturnFromRoughVolume) m_.ReturnContext = kReturnFromRoughVolume;
    if (m_.ReturnContext == kReturnFromRoughVolume) {
        if (secondMode()) m_.SkipMainRefresh = 1;
        return Route::to(kLevelTableScreen);
    }
    // Takes back the flag that next sets for the tool chains.
    if (toolChain()) m_.SkipToolPrint = 0;
    return Route::menu();
}

}  // namespace kelvo::gui
