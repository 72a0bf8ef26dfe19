// The project commands of the main window (see projectcommands.h).
#include "app/network/projectcommands.h"
#include "app/network/networklayout.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/calc/handedrain.h"
#include "core/calc/network.h"
#include "core/files/lastdir.h"
#include "core/files/optionfile.h"
#include "core/files/paths.h"
#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/files/resultfile.h"
#include "core/model/currentpond.h"
#include "core/model/entrymark.h"
#include "core/model/modelalloc.h"
#include "app/chain/fileout.h"
#include "app/network/caption.h"
#include "app/network/projectopen.h"
#include "gui/headless/busycursor.h"

namespace kelvo::gui {

namespace {

namespace fs = std::filesystem;

// Option codes.
constexpr int kNetworkFrameSelectionForm = 2;  // ISESEN form of a confirmed layout
constexpr int kNashingSetup = 1, kNashingResults = 2, kNashingBoth = 3;
constexpr int kReadDisplayMode = 2;      // ProjectRead's mode for every caller here
constexpr int16_t kSecondModeStages = 2;     // StageCount after clearing with hand-given hydrographs
constexpr int kLegacyStages = 2;             // a two-stage network whose first stage is hydrograph files
constexpr float kLastLegacyVersion = 3.1f;   // projects below list their ponds' own files

bool SecondMode(const Model& m) { return m.ProductMode == kProductLateral; }

std::string Trim(const std::string& text)
{
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto b = std::find_if_not(text.begin(), text.end(), blank);
    auto e = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return b < e ? std::string(b, e) : std::string();
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(fs::path(path), ec);
}

std::string Lower(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Whether the last-folder file `name` exists in dataFolder/SystemData, in any case of its name.
bool LastDirFileExists(const std::string& dataFolder, const std::string& name)
{
    std::error_code ec;
    const fs::path dir = fs::path(dataFolder) / kLastDirSystemData;
    fs::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (Lower(it->path().filename().string()) == Lower(name) && it->is_regular_file(ec)) return true;
    return false;
}

int16_t AutoMode(const Model& m, int st, int p)
{
    return m.AutoCalcMode.inBounds({st, p}) ? m.AutoCalcMode(st, p) : int16_t{0};
}

bool AutoModeShowsResults(int16_t mode) { return mode >= kAutoCalcMinOrifice && mode <= kAutoCalcGivenOrifice; }

// Ponds of stage `st` as a loop bound (0..10, whatever the table holds).
int PondsOf(const Model& m, int st)
{
    return std::clamp<int>(m.PondsPerStage(st), 0, kMaxPondsPerStage);
}

int Stages(const Model& m) { return std::clamp(m.stageBound(), 0, kMaxStages); }

// Every element of pond (st, p) of a per-pond table back to its empty value.
template <class T>
void ClearPond(PondTable<T>& t, int st, int p)
{
    t.setIfInBounds(T{}, st, p);
}
template <class T>
void ClearPond(PondTable<T, 1>& t, int st, int p)
{
    if (!t.inBounds({st, p, t.lbound(3)})) return;
    for (int k = t.lbound(3); k <= t.ubound(3); ++k) t(st, p, k) = T{};
}
template <class T>
void ClearPond(PondTable<T, 2>& t, int st, int p)
{
    if (!t.inBounds({st, p, t.lbound(3), t.lbound(4)})) return;
    for (int k = t.lbound(3); k <= t.ubound(3); ++k)
        for (int c = t.lbound(4); c <= t.ubound(4); ++c) t(st, p, k, c) = T{};
}

}  // namespace

// ---- plain rules ---------------------------------------------------------------------------------

std::string OpenDialogExtension(const Model& m)
{
    if (m.AutoHydroCalc != kHydroCalculated) return kExtHandGiven;
    if (SecondMode(m)) return kExtPond;
    switch (m.PreferredExt) {
    case kPreferredKel: return kExtCalculated;
    case kPreferredDat: return kExtPond;
    case kPreferredAny: return kExtAny;
    default: return {};
    }
}

std::string OpenDialogFilter(const Model& m) { return OpenDialogFilterFor(m, OpenDialogExtension(m)); }

std::string OpenDialogFilterFor(const Model& m, const std::string& ext)
{
    if (ext.empty()) return {};
    const std::string* head = &kOpenHandGivenHead;
    const std::string* tail = &kOpenHandGivenTail;
    if (m.AutoHydroCalc == kHydroCalculated) {
        if (SecondMode(m)) {
            head = &kOpenSecondModeHead;
            tail = &kOpenSecondModeTail;
        } else if (ext == kExtCalculated) {
            head = &kOpenWholeHead;
            tail = &kOpenWholeTail;
        } else if (ext == kExtPond) {
            head = &kOpenPondHead;
            tail = &kOpenPondTail;
        } else {
            head = &kOpenAnyHead;
            tail = &kOpenAnyTail;
        }
    }
    return *head + ext + kFilterPatternJoin + ext + *tail;
}

std::string ProjectSaveExtension(const Model& m)
{
    if (SecondMode(m)) return kExtPond;
    return m.AutoHydroCalc == kHydroCalculated ? kExtCalculated : kExtHandGiven;
}

bool UnsavedSettingsQuestionDue(const Model& m)
{
    if (m.CurStage < 1 || m.CurPond < 1) return false;
    if (m.ProjectChanged != 0 || m.EntryUnsaved != 0 || m.ToolWorkUnsaved != 0) return true;
    if (!SecondMode(m) && m.ProjectSaved == kFlagOn) return false;
    const bool pagesChanged = m.PageNumberStart != m.PageNumberStartStored ||
                              m.PageNumberFromPage != m.PageNumberFromPageStored ||
                              m.PageNumberStyle != m.PageNumberStyleStored ||
                              m.PageNumberPosition != m.PageNumberPositionStored;
    return pagesChanged || m.OptionsDirty != 0;
}

int DeleteResultFiles(const std::string& dataFolder)
{
    if (dataFolder.empty()) return 0;
    std::error_code ec;
    std::vector<fs::path> doomed;
    fs::directory_iterator it(fs::path(dataFolder) / kLastDirSystemData, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > kResultFileExt.size() &&
            name.compare(name.size() - kResultFileExt.size(), kResultFileExt.size(), kResultFileExt) == 0 &&
            it->is_regular_file(ec))
            doomed.push_back(it->path());
    }
    int deleted = 0;
    for (const fs::path& p : doomed)
        if (fs::remove(p, ec)) ++deleted;
    return deleted;
}

// ---- the controller ------------------------------------------------------------------------------

ProjectCommands::ProjectCommands(Model& m, Prompt& prompt, FileChooser& files, MainWindowPort& main,
                                 ProjectCommandWindow& window)
    : m_(m), prompt_(prompt), files_(files), main_(main), window_(window)
{
}

bool ProjectCommands::pondCurrent() const { return m_.CurStage >= 1 && m_.CurPond >= 1; }

// ---- the guard -----------------------------------------------------------------------------------

GuardOutcome ProjectCommands::SaveGuard(GuardCaller caller)
{
    // 1. Unsaved settings or project changes. キャンセル (or Esc) stops the command with nothing
    // changed, the unsaved marks included.
    if (UnsavedSettingsQuestionDue(m_)) {
        const std::string& question = caller == GuardCaller::Exit
                                          ? (SecondMode(m_) ? kGuardExitSecondModeQuestion : kGuardExitQuestion)
                                      : SecondMode(m_)               ? kGuardSecondModeQuestion
                                      : caller == GuardCaller::Close ? kGuardCloseQuestion
                                                                     : kGuardNewOpenQuestion;
        const Prompt::Answer answer = prompt_.askYesNoCancel(question);
        if (answer == Prompt::Answer::Cancel) return GuardOutcome::Cancelled;
        if (answer == Prompt::Answer::Yes) {
            const SaveOutcome saved = guardSave();
            if (saved == SaveOutcome::Cancelled || saved == SaveOutcome::Failed) return GuardOutcome::Cancelled;
            m_.OptionsDirty = 0;
            // With nothing to save, Open goes on to its dialog.
            if (caller == GuardCaller::Open && saved == SaveOutcome::Saved) return GuardOutcome::SavedFirst;
        } else {
            m_.OptionsDirty = 0;
            // No to saving: the results are not asked about again.
            return GuardOutcome::Proceed;
        }
    }
    // 2. Unsaved automatic-calculation results, asked where the choice shows them: their No
    // discards them too, so it can be cancelled.
    if (pondCurrent() && m_.AutoCalcUnsaved == kFlagOn) {
        const Prompt::Answer answer = AutoModeShowsResults(AutoMode(m_, m_.CurStage, m_.CurPond))
                                          ? prompt_.askYesNoCancel(kAutoResultQuestion)
                                          : Prompt::Answer::No;
        if (answer == Prompt::Answer::Cancel) return GuardOutcome::Cancelled;
        m_.AutoCalcSaveResult = 0;
        if (answer == Prompt::Answer::Yes) {
            m_.AutoCalcSaveResult = kFlagOn;
            const SaveOutcome saved = guardSave();
            m_.AutoCalcSaveResult = 0;
            if (saved == SaveOutcome::Cancelled || saved == SaveOutcome::Failed) return GuardOutcome::Cancelled;
            m_.AutoCalcUnsaved = 0;
        }
    }
    return GuardOutcome::Proceed;
}

SaveOutcome ProjectCommands::guardSave()
{
    guarding_ = true;
    const SaveOutcome saved = guardSaveBody();
    guarding_ = false;
    return saved;
}

SaveOutcome ProjectCommands::guardSaveBody()
{
    // The project the user opened or saved is saved where it is, as 全データ上書き保存 saves it.
    if (!m_.ProjectFilePath.empty()) return SaveAll();
    SaveOutcome saved = PondFileHoldsProject(m_) ? SavePondAs() : SaveAllAs();
    // Data entered for a pond that has no file yet: the pond is saved under a name the user gives
    // first (nothing else could hold it), then the project where it can be written.
    if (saved == SaveOutcome::NothingToSave && m_.EntryUnsaved != 0 && pondCurrent()) {
        saved = savePondAs(true);
        if (saved == SaveOutcome::Saved && !PondFileHoldsProject(m_) && SaveAllAs() == SaveOutcome::Cancelled)
            return SaveOutcome::Cancelled;
    }
    return saved;
}

// ---- saving --------------------------------------------------------------------------------------

bool ProjectCommands::saveStart(bool& clearResultFlag)
{
    clearResultFlag = false;
    if (!pondCurrent()) {
        prompt_.message(kNoDataMessage, {});
        window_.chooseEvaluationDiagram();
        return false;
    }
    if (m_.AutoCalcSaveResult == 0 && AutoModeShowsResults(AutoMode(m_, m_.CurStage, m_.CurPond)) &&
        prompt_.askYesNo(kAutoResultQuestion)) {
        m_.AutoCalcSaveResult = kFlagOn;
        m_.AutoCalcUnsaved = 0;
        clearResultFlag = true;
    }
    return true;
}

void ProjectCommands::resetAutoChoice(int st, int p)
{
    AutoChoiceNone(m_, st, p);
    window_.selectNoAutoCalc();
}

SaveOutcome ProjectCommands::SaveAll()
{
    bool clearResult = false;
    if (!saveStart(clearResult)) return SaveOutcome::NothingToSave;
    const BusyCursor busy;
    const SaveOutcome outcome = saveAllBody();
    if (clearResult) m_.AutoCalcSaveResult = 0;
    return outcome;
}

SaveOutcome ProjectCommands::SaveAllAs()
{
    bool clearResult = false;
    if (!saveStart(clearResult)) return SaveOutcome::NothingToSave;
    const BusyCursor busy;
    const SaveOutcome outcome = saveAllAsBody();
    if (clearResult) m_.AutoCalcSaveResult = 0;
    return outcome;
}

SaveOutcome ProjectCommands::SavePond()
{
    bool clearResult = false;
    if (!saveStart(clearResult)) return SaveOutcome::NothingToSave;
    const BusyCursor busy;
    m_.JobKind = kJobNetwork;
    SaveOutcome outcome = SaveOutcome::NothingToSave;
    const int st = m_.CurStage, p = m_.CurPond;
    if (st <= kMaxStages && p <= kMaxPondsPerStage && !m_.PondFilePath(st, p).empty()) {
        const CurrentPondScope keep(m_);
        const std::string before11 = m_.PondFilePath(1, 1);
        std::string path = m_.PondFilePath(st, p);
        if (ProjectWrite(m_, path, prompt_).ok) {
            resetAutoChoice(st, p);
            EntrySaved(m_, false);
            outcome = SaveOutcome::Saved;
        } else {
            m_.PondFilePath(1, 1) = before11;
            outcome = SaveOutcome::Failed;
        }
    }
    if (clearResult) m_.AutoCalcSaveResult = 0;
    return outcome;
}

SaveOutcome ProjectCommands::SavePondAs() { return savePondAs(false); }

SaveOutcome ProjectCommands::savePondAs(bool newFile)
{
    bool clearResult = false;
    if (!saveStart(clearResult)) return SaveOutcome::NothingToSave;
    const BusyCursor busy;
    const SaveOutcome outcome = savePondAsBody(newFile);
    if (clearResult) m_.AutoCalcSaveResult = 0;
    return outcome;
}

SaveOutcome ProjectCommands::saveAllBody()
{
    if (SecondMode(m_) && !m_.ProjectFilePath.empty()) EnsureExt(m_.ProjectFilePath, kExtPond);
    if (m_.ProjectFilePath.empty()) return saveAllAsBody();

    const int last = m_.stageBound();
    const std::string before11 = m_.PondFilePath(1, 1);
    m_.JobKind = kJobProject;
    bool ok = false;
    {
        // The project is written while the final stage's first pond is current.
        const CurrentPondScope keep(m_, static_cast<int16_t>(last), 1);
        std::string path = m_.ProjectFilePath;
        ok = ProjectWrite(m_, path, prompt_).ok;
        if (ok) {
            resetAutoChoice(last, 1);
            m_.ProjectSaved = kFlagOn;
            m_.ProjectChanged = 0;
            EntrySaved(m_, true);
        } else {
            m_.PondFilePath(1, 1) = before11;
        }
        m_.JobKind = kJobNetwork;
    }
    if (!ok) return SaveOutcome::Failed;

    if (!m_.ProjectFileTitle.empty()) {
        MenuFnameS(m_);
        window_.setNetworkFrameCaption(kNetworkFrameSelecting + m_.ProjectFileLabel);
    }
    main_.repaintWindow();
    main_.mainCalc(kCalcAll);
    return SaveOutcome::Saved;
}

SaveOutcome ProjectCommands::saveAllAsBody()
{
    const std::string ext = ProjectSaveExtension(m_);
    if (SecondMode(m_) && !m_.ProjectFilePath.empty()) EnsureExt(m_.ProjectFilePath, kExtPond);
    m_.JobKind = kJobProject;
    const int last = m_.stageBound();
    if (last < 1 || last > kMaxStages || m_.PondFilePath(last, 1).empty()) {
        m_.JobKind = kJobNetwork;
        if (!guarding_) prompt_.message(kNothingToSaveMessage);
        return SaveOutcome::NothingToSave;
    }

    FileDialogRequest dialog;
    dialog.title = kSaveDialogTitle;
    dialog.folder = m_.ProjectFilePath.empty() ? m_.ProjectFolder : std::string();
    // The project's own name with the project's extension (a one-pond project opened from its
    // pond file is offered as a project file).
    dialog.fileName = m_.ProjectFilePath;
    if (!dialog.fileName.empty()) {
        EnsureExt(dialog.fileName, ext);
    } else if (SecondMode(m_)) {
        // a lateral project not saved before: its one pond's name, among the user's data files
        const std::string name = SaveNameFromPondName(m_.PondName.get(1, 1));
        if (!name.empty()) dialog.fileName = name + "." + ext;
        if (dialog.folder.empty()) dialog.folder = DataFilesFolder(m_.DataFolder);
    }
    dialog.filter = SecondMode(m_) ? kSaveAllSecondModeHead + ext + kFilterPatternJoin + ext + kSaveAllSecondModeTail
                                   : kSaveAllFilterHead + ext + kFilterPatternJoin + ext + kSaveAllFilterTail;
    const std::string chosen = Trim(files_.saveFile(dialog));
    std::string path = chosen;
    // The whole project always gets its own extension, whatever the name typed or the filter used.
    if (!path.empty()) EnsureExt(path, ext);
    if (path.empty() || !ReplaceConfirmed(prompt_, chosen, path)) {
        m_.JobKind = kJobNetwork;
        return SaveOutcome::Cancelled;
    }

    const std::string before11 = m_.PondFilePath(1, 1);
    const CurrentPondScope keep(m_, static_cast<int16_t>(last), 1);
    const bool ok = ProjectWrite(m_, path, prompt_).ok;
    if (ok) {
        m_.ProjectFilePath = path;
        resetAutoChoice(last, 1);
        m_.ProjectSaved = kFlagOn;
        m_.ProjectChanged = 0;
        EntrySaved(m_, true);
        // The label is built while the final stage's first pond is current.
        if (!m_.ProjectFileTitle.empty()) {
            MenuFnameS(m_);
            window_.setNetworkFrameCaption(kNetworkFrameSelecting + m_.ProjectFileLabel);
        }
        main_.repaintWindow();
        main_.mainCalc(kCalcAll);
    } else {
        m_.PondFilePath(1, 1) = before11;
    }
    m_.JobKind = kJobNetwork;
    return ok ? SaveOutcome::Saved : SaveOutcome::Failed;
}

SaveOutcome ProjectCommands::savePondAsBody(bool newFile)
{
    m_.JobKind = kJobNetwork;
    const int st = m_.CurStage, p = m_.CurPond;
    if (st > kMaxStages || p > kMaxPondsPerStage) return SaveOutcome::NothingToSave;
    const bool unnamed = m_.PondFilePath(st, p).empty();
    if (unnamed && !newFile) return SaveOutcome::NothingToSave;

    FileDialogRequest dialog;
    dialog.title = kSaveDialogTitle;
    dialog.fileName = m_.PondFilePath(st, p);
    if (unnamed) {
        // a pond not saved before: among the user's data files, under the pond's name
        dialog.folder = DataFilesFolder(m_.DataFolder);
        dialog.fileName = SaveNameFromPondName(m_.PondName(st, p));
    } else if (Lower(SplitExt(dialog.fileName).file) != kExtPond) {
        // the pond's file is the whole project (a one-pond project file): the pond's own name
        // beside it, never the project's name
        const PathParts parts = SplitPath(dialog.fileName);
        std::string name = SaveNameFromPondName(m_.PondName(st, p));
        if (name.empty()) {
            name = parts.file;
            EnsureExt(name, kExtPond);
        }
        dialog.folder = parts.folder;
        dialog.fileName = name;
    }
    dialog.filter = kSavePondFilter;
    const std::string chosen = Trim(files_.saveFile(dialog));
    if (chosen.empty()) return SaveOutcome::Cancelled;
    std::string path = chosen;
    EnsureExt(path, kExtPond);
    if (!ReplaceConfirmed(prompt_, chosen, path)) return SaveOutcome::Cancelled;

    const std::string before11 = m_.PondFilePath(1, 1);
    bool ok = false;
    {
        const CurrentPondScope keep(m_);
        ok = ProjectWrite(m_, path, prompt_).ok;
    }
    if (!ok) {
        m_.PondFilePath(1, 1) = before11;
        return SaveOutcome::Failed;
    }
    m_.PondFilePath(st, p) = path;
    resetAutoChoice(st, p);
    EntrySaved(m_, false);
    return SaveOutcome::Saved;
}

// ---- close, new, exit, clearing ------------------------------------------------------------------

bool ProjectCommands::clearQuestionDue() const
{
    return pondCurrent() && (m_.DataChanged == 0 || m_.AutoHydroCalcChanged == kFlagOn);
}

bool ProjectCommands::Close()
{
    if (SaveGuard(GuardCaller::Close) == GuardOutcome::Cancelled) return false;
    // Every question before anything is reset; a No to the clearing leaves the mark as it was.
    const auto dataChanged = m_.DataChanged;
    m_.DataChanged = kDataChangedByCaller;
    if (clearQuestionDue() && !prompt_.askYesNo(kClearAllQuestion)) {
        m_.DataChanged = dataChanged;
        return false;
    }
    m_.RelayoutMode = 0;
    SetBack(m_);
    forgetProjectFile();
    clearAll();
    m_.DataChanged = 0;
    OptionSetZero(m_);
    return true;
}

bool ProjectCommands::New()
{
    if (SaveGuard(GuardCaller::New) == GuardOutcome::Cancelled) return false;
    const auto dataChanged = m_.DataChanged;
    m_.DataChanged = kDataChangedByCaller;
    if (clearQuestionDue() && !prompt_.askYesNo(kClearAllQuestion)) {
        m_.DataChanged = dataChanged;
        return false;
    }
    SetBack(m_);
    m_.JobKind = kJobNetwork;
    forgetProjectFile();
    window_.setNetworkFrameCaption(kNetworkFrameSetting + m_.ProjectFileLabel);
    m_.RelayoutMode = 0;
    clearAll();
    m_.DataChanged = 0;
    main_.nashing(kNashingSetup, true);
    main_.nashing(kNashingResults, false);
    window_.showInputSteps();
    // The second mode has a single pond: its layout is confirmed at once.
    if (SecondMode(m_)) window_.confirmLayout();
    window_.showAutoCalcFrame(false);
    window_.showSimulationButton(false);
    OptionSetZero(m_);
    OptionNewSet(m_, kOptionAfterStartup);
    m_.CurStage = 1;
    m_.CurPond = 1;
    return true;
}

void ProjectCommands::forgetProjectFile()
{
    m_.ProjectFilePath.clear();
    m_.DataFileName.clear();
    m_.ProjectFileTitle.clear();
    m_.ProjectFileLabel.clear();
    m_.InputCaption = m_.InputCaptionHead;
}

bool ProjectCommands::Exit()
{
    m_.ExitRequested = kFlagOn;
    if (SaveGuard(GuardCaller::Exit) == GuardOutcome::Cancelled) {
        m_.ExitRequested = 0;
        return false;
    }
    DeleteStageResultFiles(m_);
    return true;
}

bool ProjectCommands::ClearAllData()
{
    if (clearQuestionDue() && !prompt_.askYesNo(kClearAllQuestion)) return false;
    clearAll();
    return true;
}

void ProjectCommands::clearAll()
{
    m_.RelayoutMode = 0;
    DeleteStageResultFiles(m_);
    m_.ProjectChanged = 0;
    m_.EntryUnsaved = 0;
    ForgetHandedRainfall(m_);
    // The layout, the ponds' files, the stage count and the pitch are reset also when no pond is
    // current (a layout drawn but never entered): the window's load then starts from InitStageCount
    // and its default pitch. Only the current pond's details need a current pond.
    const bool current = pondCurrent();
    const int stages = Stages(m_);
    for (int st = 1; st <= kMaxStages; ++st) {
        for (int s = 1; s <= kMaxPondsPerStage; ++s) {
            m_.SlotUsed(st, s) = 0;
            m_.SlotPond(st, s) = 0;
        }
        // Every pond place, also beyond the stage's count (New and Close have already reset the
        // counts to one stage with one pond): no pond keeps a file.
        for (int p = 1; p <= kMaxPondsPerStage; ++p) {
            window_.boldPondLabel(st, p, false);
            m_.PondSlot(st, p) = 0;
            m_.PondFilePath(st, p).clear();
            m_.HydroFloodName(st, p).clear();
            m_.PondFacilityClass(st, p) = kCodeUnset;
            m_.PeakInflowStep(st, p) = 0;
            m_.PrintPondSelect(st, p) = 0;
            m_.PondFileName(st, p).clear();
            m_.PondResultCaptions.fillLast(std::string(), 1, kPondResultCaptions, st, p);
            if (st <= stages) {
                ClearPond(m_.PondQiDiagram, st, p);
                ClearPond(m_.PondQoDiagram, st, p);
                ClearPond(m_.PondQsDiagram, st, p);
            }
        }
        m_.PondsPerStage(st) = 0;
    }
    if (current) clearCurrentPondDetails();
    m_.CurStage = 0;
    m_.CurPond = 0;
    m_.LegacyPondCount = 0;
    if (!SecondMode(m_)) m_.StageCount = m_.AutoHydroCalc == kHydroCalculated ? m_.InitStageCount : kSecondModeStages;
    m_.DeltaT = 0.0f;
    window_.load();
}

bool ProjectCommands::ClearKeepLayout()
{
    if (!prompt_.askYesNo(kClearKeepLayoutQuestion)) return false;
    m_.RelayoutMode = 0;
    DeleteStageResultFiles(m_);
    ForgetHandedRainfall(m_);
    const int stages = Stages(m_);
    for (int st = 1; st <= stages; ++st)
        for (int p = 1; p <= PondsOf(m_, st); ++p) {
            window_.boldPondLabel(st, p, false);
            m_.PondFilePath(st, p).clear();
            m_.HydroFloodName(st, p).clear();
            m_.PondFacilityClass(st, p) = kCodeUnset;
            ClearPond(m_.PondQiDiagram, st, p);
            ClearPond(m_.PondQoDiagram, st, p);
            ClearPond(m_.PondQsDiagram, st, p);
        }
    if (pondCurrent()) clearCurrentPondDetails();
    m_.CurStage = 0;
    m_.CurPond = 0;
    m_.LegacyPondCount = 0;
    m_.DeltaT = 0.0f;
    m_.KeepFramesOnLoad = kFlagOn;
    window_.load();
    m_.KeepFramesOnLoad = 0;
    return true;
}

void ProjectCommands::clearCurrentPondDetails()
{
    const int st = m_.CurStage, p = m_.CurPond;
    Model& m = m_;
    ClearPond(m.OutletSill, st, p);
    ClearPond(m.OutletShape, st, p);
    ClearPond(m.OutletDL, st, p);
    ClearPond(m.OutletBL, st, p);
    ClearPond(m.OutletC1, st, p);
    ClearPond(m.OutletC2, st, p);
    ClearPond(m.OutletName, st, p);
    ClearPond(m.OutletLenN, st, p);
    ClearPond(m.OutletM2, st, p);
    ClearPond(m.OutletInfilPos, st, p);
    ClearPond(m.OutletOrificeLen, st, p);
    ClearPond(m.OutletEntryLoss, st, p);
    ClearPond(m.OutletRoughness, st, p);
    ClearPond(m.HvEntH, st, p);
    ClearPond(m.HvEntA, st, p);
    ClearPond(m.HvEntV, st, p);
    ClearPond(m.HvUsedH, st, p);
    ClearPond(m.HvUsedA, st, p);
    ClearPond(m.HvUsedV, st, p);
    ClearPond(m.HvPitchH, st, p);
    ClearPond(m.HvPitchA, st, p);
    ClearPond(m.HvPitchV, st, p);
    ClearPond(m.CasePitchRowCount, st, p);
    ClearPond(m.BasinRowArea, st, p);
    ClearPond(m.BasinRowCoef, st, p);
    ClearPond(m.BasinRowZone, st, p);
    ClearPond(m.BasinAreaName, st, p);
    ClearPond(m.BasinRowQBasins, st, p);
    ClearPond(m.BasinRowQTrench, st, p);
    ClearPond(m.BasinRowQPavement, st, p);
    ClearPond(m.BasinRowNBasins, st, p);
    ClearPond(m.BasinRowNTrench, st, p);
    ClearPond(m.BasinRowNPavement, st, p);
    ClearPond(m.BasinRowQNBasins, st, p);
    ClearPond(m.BasinRowQNTrench, st, p);
    ClearPond(m.BasinRowQNPavement, st, p);
    ClearPond(m.BasinRowQNTotal, st, p);
    ClearPond(m.BasinVoidArea, st, p);
    ClearPond(m.BasinVoidHeight, st, p);
    ClearPond(m.BasinVoidPorosity, st, p);
    ClearPond(m.BasinRowVoidVolume, st, p);
    ClearPond(m.BasinRowVoidStorage, st, p);
    if (st >= 1 && st <= kMaxStages && p >= 1 && p <= kMaxPondsPerStage) m.CombinedUse(st, p) = kCodeUnset;
}

// ---- open ----------------------------------------------------------------------------------------

bool ProjectCommands::Open()
{
    // The tools' inputs typed without a current pond: no file can hold them, so the open asks
    // before it replaces them (No keeps them and opens nothing). With a pond current the guard's
    // first question asks to save them with the project.
    if (!pondCurrent() && m_.ToolWorkUnsaved != 0 && !prompt_.askYesNo(kToolWorkDiscardQuestion)) return false;
    // 1, 2. The guard; a Yes to its first question saves and clears instead of opening.
    const GuardOutcome guard = SaveGuard(GuardCaller::Open);
    if (guard == GuardOutcome::Cancelled) return false;
    if (guard == GuardOutcome::SavedFirst) {
        m_.DataChanged = kDataChangedByCaller;
        ClearAllData();
        m_.DataChanged = 0;
        return false;
    }

    // 4 to 7. The dialog, from the last-folder file of the mode. Nothing of the loaded project is
    // touched before a file has been read.
    std::string ext = OpenDialogExtension(m_);
    const std::string lastDirName = SecondMode(m_) ? kLastDirSecondMode : kLastDirWholeModel;
    const LastDir stored = ReadLastDir(m_.DataFolder, lastDirName);
    std::string folder = m_.ProjectFolder, title = m_.ProjectFileTitle;
    if (!m_.DataFolder.empty() && LastDirFileExists(m_.DataFolder, lastDirName)) {
        folder = stored.folder;
        title = stored.file;
    }
    if (folder.empty()) folder = stored.folder;
    if (title.empty() || !Exists(folder + title)) title = "*." + ext;
    // The file proposed is listed: a project proposed under the pond files' filter (or a pond file
    // under the projects') puts its own kind first.
    const std::string titleExt = Lower(SplitExt(title).file);
    if (m_.AutoHydroCalc == kHydroCalculated && !SecondMode(m_) && titleExt != ext &&
        (titleExt == kExtCalculated || titleExt == kExtPond))
        ext = titleExt;

    FileDialogRequest dialog;
    dialog.title = kOpenDialogTitle;
    dialog.folder = folder;
    dialog.fileName = title;
    dialog.filter = OpenDialogFilterFor(m_, ext);
    std::string path = Trim(files_.openFile(dialog));
    if (path.empty()) return false;  // cancelled: the loaded project stays as it was
    // A name typed without its extension takes the dialog's default extension.
    if (SplitExt(path).file.empty() && ext != kExtAny && !ext.empty() && !Exists(path) &&
        Exists(path + "." + ext))
        path += "." + ext;
    return OpenPath(path);
}

bool ProjectCommands::OpenPath(std::string path)
{
    // 3, 8. The read, into a copy prepared as the old command prepared the window's model.
    const BusyCursor busy;
    Model fresh = m_;
    std::string readPath = path;
    if (ReadProjectForOpening(fresh, readPath, prompt_) != ReadOutcome::Read) return false;

    m_ = std::move(fresh);
    // The results stored for the project before are not this project's: none of them is read again.
    DeleteStageResultFiles(m_);
    m_.DataFileName = readPath;
    m_.ProjectFilePath = readPath;
    m_.OptionsDirty = 0;
    afterRead();
    m_.JobKind = kJobNetwork;
    m_.ProjectChanged = 0;
    m_.EntryUnsaved = 0;
    m_.ToolWorkUnsaved = 0;
    return true;
}

void ProjectCommands::afterRead()
{
    main_.nashing(kNashingBoth, true);
    // 8.5. The pitch box of a receiving stage.
    auto showPitchOfStage = [this](int st) {
        if (st >= 1 && st <= kMaxStages && m_.StageCombinedFlag(st) == kFlagOn) {
            window_.showPitch();
            m_.LastDeltaT = m_.DeltaT;
        }
    };
    showPitchOfStage(m_.CurStage);
    // 8.6. Nothing was ever allocated.
    if (m_.ModelAllocated == 0) return;
    // 8.7, 8.8. The file label; the ponds' own files of an old project.
    MenuFnameS(m_);
    const float version = m_.DataVersion.inBounds({m_.CurStage, m_.CurPond}) ? m_.DataVersion(m_.CurStage, m_.CurPond)
                                                                              : 0.0f;
    if (version > 0.0f && version < kLastLegacyVersion && !SecondMode(m_)) readOldPondFiles();
    // 8.9.
    window_.networkFrameForm(kNetworkFrameSelectionForm);

    // 10, 11. The final stage's first pond current and selected; the layout confirmed (the model's
    // tables by the shared step, the window's diagram and confirmation state by the window); the
    // report's pond selection the final stage's first pond alone.
    const int last = m_.stageBound();
    SettleOpenedProject(m_);
    window_.highlightSelectedPond();
    if (m_.ReadStatus == kReadStatusOk) {
        window_.layoutDiagram();
        window_.confirmLayoutClick();
    }
    main_.repaintWindow();

    // 12. The calculation, unless the stored hydrograph option still disagrees with the setting.
    const bool hydroMismatch = last == kLegacyStages && m_.ProjectAutoHydroCalc >= kHydroCalculated &&
                               m_.ProjectAutoHydroCalc != m_.AutoHydroCalc;
    if (m_.ReadStatus == kReadStatusOk && !hydroMismatch) {
        main_.repaintWindow();
        ReadyOpenedPondsForCalculation(m_);
        main_.mainCalc(kCalcAll);
        if (m_.ReadStatus == kReadStatusOtherKind) return;
        m_.PreviewKind = kPreviewEvaluation;
        window_.showPreview();
    }

    // 14. Bold labels for the ponds that have files; a negative intensity block.
    for (int st = 1; st <= Stages(m_); ++st)
        for (int p = 1; p <= PondsOf(m_, st); ++p) window_.boldPondLabel(st, p, true);
    if (m_.NegativeIntensity == kFlagOn) {
        prompt_.message(kNegativeIntensityMessage, {});
        m_.NegativeIntensity = 0;
    }

    // 15. The automatic-calculation frame and the simulation button.
    if (!pondCurrent()) {
        window_.showAutoCalcFrame(false);
        window_.showSimulationButton(false);
        return;
    }
    bool everyPondHasFile = true;
    for (int st = 1; st <= Stages(m_); ++st)
        for (int p = 1; p <= PondsOf(m_, st); ++p)
            if (m_.PondFilePath(st, p).empty()) everyPondHasFile = false;
    window_.showSimulationButton(everyPondHasFile);
    const int16_t type = m_.PondType.inBounds({m_.CurStage, m_.CurPond}) ? m_.PondType(m_.CurStage, m_.CurPond)
                                                                          : int16_t{0};
    const bool noFrame = type == kPondTypeNoFacility || SecondMode(m_) ||
                         (type == kPondTypeInfiltration && m_.GuidelineInfiltration == kGuidelineSheet);
    window_.showAutoCalcFrame(!noFrame);
}

void ProjectCommands::readOldPondFiles()
{
    m_.OldVersionData = kFlagOn;
    int most = 1;
    for (int st = 1; st <= Stages(m_); ++st) most = std::max(most, PondsOf(m_, st));
    m_.MaxPondsPerStage = static_cast<int16_t>(most);
    ModelAlloc(m_);
    // The pond reads remember each pond's file as the last one; the project stays the file shown.
    const std::string projectFolder = m_.ProjectFolder, projectTitle = m_.ProjectFileTitle;
    const int stages = Stages(m_);
    for (int st = 1; st <= stages; ++st)
        for (int p = 1; p <= PondsOf(m_, st); ++p) {
            m_.CurStage = static_cast<int16_t>(st);
            m_.CurPond = static_cast<int16_t>(p);
            if (m_.PondFilePath(st, p).empty()) continue;
            m_.CurSectionCase = 0;
            m_.ToolCalcFresh = 0;
            AutoChoiceNone(m_, st, p);
            m_.AutoCalcActive = 0;
            m_.HdgName.clear();
            if (p <= kStageFloodNames) m_.StageFloodName(p).clear();
            m_.StageCombinedFlag(st) = m_.PondSlot(st, p) == kMiddleSlot && st > 1 ? 1 : 0;
            const bool read = m_.AutoHydroCalc == kHydroCalculated ||
                              (m_.AutoHydroCalc == kHydroByHand && (stages == 1 || st == kLegacyStages));
            if (read) {
                std::string pondPath = m_.PondFilePath(st, p);
                if (ProjectRead(m_, pondPath, kReadDisplayMode, prompt_) != ReadOutcome::Read) {
                    // A pond whose file could not be read has no data: its file is not kept.
                    m_.PondFilePath(st, p).clear();
                    m_.ReadStatus = kReadStatusOk;
                }
            }
            if (m_.StageCombinedFlag(st) == kFlagOn) {
                window_.showPitch();
                m_.LastDeltaT = m_.DeltaT;
            }
        }
    m_.ProjectFolder = projectFolder;
    m_.ProjectFileTitle = projectTitle;
}

}  // namespace kelvo::gui
