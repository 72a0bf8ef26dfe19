// The per-pond menu's rules (see zikeinkei.h).
#include "app/chain/zikeinkei.h"

#include <algorithm>

#include "chains/pondchains.h"
#include "core/calc/network.h"
#include "core/files/hydrograph.h"
#include "core/files/lastdir.h"
#include "core/files/paths.h"
#include "core/files/pitch.h"
#include "core/files/projectread.h"
#include "core/files/resultfile.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo::gui {

namespace {

// Holds the decisions of a pond's menu apart from its window: the commands change the model and
// answer with a route to leave by, or with nothing when the menu stays. load has to run first,
// since cancel, fileTitle and the link-time check on leaving rest on what it sets or remembers.
// Whether the pond takes a given hydrograph, decided in hydrographInput, steers the file dialog,
// the reader and the screen that follows. The session outlives a single menu and tells cancel
// whether the input chain ran in between.
constexpr int16_t kInputFromFile = 1;         // InputOrigin: the data came from a file
constexpr int16_t kAutoCalcSearchFirst = 2;   // AutoCalcMode 2..4: a search mode is set
constexpr int16_t kAutoCalcSearchLast = 4;

bool EndsWithNoCase(const std::string& s, const std::string& tail)
{
    // Without this test a short `s` would make s.end() - tail.size() point before its beginning.
    if (s.size() < tail.size()) return false;
    // "A.HDG" ends with ".hdg" here. The cast to unsigned char keeps bytes above 127, as in
    // Japanese file names, within the range std::tolower accepts.
    return std::equal(tail.begin(), tail.end(), s.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

PondMenu::PondMenu(Model& m, Prompt& prompt, FileChooser& files, PondMenuSession& session)
    : m_(m), prompt_(prompt), files_(files), session_(session)
{
}

bool PondMenu::hasDataFile() const
{
    // The indexes are tested first, so no path is looked up while stage or pond is 0.
    return m_.CurStage > 0 && m_.CurPond > 0 && !m_.PondFilePath.get(m_.CurStage, m_.CurPond).empty();
}

void PondMenu::load()
{
    // Comes first because it may put the pond's earlier data back; the path, link time and class
    // read below have to be the ones that remain.
    session_.entry.leave(m_);
    if (hasDataFile()) {
        m_.DataFileName = m_.PondFilePath(m_.CurStage, m_.CurPond);
        const PathParts parts = SplitPath(m_.DataFileName);
        m_.PathFolder = parts.folder;
        m_.PathFile = parts.file;
        m_.ProjectFolder = m_.PathFolder;
        m_.ProjectFileTitle = m_.PathFile;
    } else {
        // Only the data file name is emptied. The project folder and title stay, and fileDialog
        // starts from them when no last folder is recorded.
        m_.DataFileName.clear();
    }
    m_.NavBackFlag = kNavForward;
    linkTimeAtFocus_ = m_.PondLinkTime.get(m_.CurStage, m_.CurPond);
    redisplay();
    // Taken after redisplay, so a class of 0 is remembered as storage and cancel never puts 0
    // back. Without a current pond it stays empty and cancel restores nothing.
    kindAtOpening_.reset();
    if (m_.CurStage > 0 && m_.CurPond > 0) kindAtOpening_ = m_.PondFacilityClass(m_.CurStage, m_.CurPond);
}

void PondMenu::redisplay()
{
    // Running this again changes nothing more, so both load and the window's refresh may call it.
    if (m_.CurStage > 0 && m_.CurPond > 0 && m_.PondFacilityClass(m_.CurStage, m_.CurPond) == 0)
        m_.PondFacilityClass(m_.CurStage, m_.CurPond) = kFacilityClassStorage;
}

bool PondMenu::hydrographInput() const
{
    // By-hand hydrographs with two stages give true for a pond of stage 1 and false for one of
    // stage 2; with a single stage they give false. A setting that is neither calculated nor by
    // hand gives true whatever the stage.
    if (m_.AutoHydroCalc == kHydroCalculated) return false;
    if (m_.AutoHydroCalc == kHydroByHand && (m_.StageCount == 1 || m_.CurStage == 2)) return false;
    return true;
}

bool PondMenu::lastStage() const { return static_cast<float>(m_.SelStage) == m_.StageCount; }

bool PondMenu::secondMode() const { return m_.ProductMode == kProductLateral; }

std::string PondMenu::place() const
{
    // Uses >= where lastStage asks for equality, so a stage past StageCount also reads as the
    // final pond. With three stages, stage 2 and pond 4 give "2段目4番".
    if (static_cast<float>(m_.SelStage) >= m_.StageCount) return kFinalPondText;
    return std::to_string(m_.SelStage) + kStageWord + std::to_string(m_.SelPond) + kSlotWord;
}

// ProjectFileTitle may still be that of another pond, so it counts only when this pond has a file.
std::string PondMenu::fileTitle() const { return hasDataFile() ? m_.ProjectFileTitle : std::string(); }

int PondMenu::kindIndex() const
{
    const int16_t cls = m_.PondFacilityClass.get(m_.CurStage, m_.CurPond);
    // The result is the place in the table, not the class: class 5 gives 3, while class 4 matches
    // nothing and falls through to 1.
    for (std::size_t k = 0; k < kFacilityKindClasses.size(); ++k)
        if (kFacilityKindClasses[k] == cls) return static_cast<int>(k);
    return 1;  // storage
}

void PondMenu::chooseKind(int index)
{
    if (m_.CurStage == 0) return;
    const bool known = index >= 0 && index < static_cast<int>(kFacilityKindClasses.size());
    // An index outside the table, such as the -1 of an empty combo box, stores 0, which the next
    // redisplay turns into storage.
    m_.PondFacilityClass(m_.CurStage, m_.CurPond) = known ? kFacilityKindClasses[static_cast<std::size_t>(index)] : 0;
}

FieldRows PondMenu::fields()
{
    NumericRule rule(kLinkTimeMask);
    rule.setTypingLimit(kLinkTimeChars);
    // Both callbacks ask linkTimeRefusal, so the test and the message cannot disagree.
    rule.refuseUnless([this](double v) { return !linkTimeRefusal(static_cast<float>(v)); },
                      [this](double v) { return linkTimeRefusal(static_cast<float>(v)).value_or(""); });
    FieldRows rows;
    // The cell's indexes come from a function, so they follow CurStage and CurPond instead of
    // being fixed when the rows are built.
    rows.push_back(FieldRow("Text1", std::move(rule),
                            BindCell(m_.PondLinkTime, [this] { return std::array{int(m_.CurStage), int(m_.CurPond)}; }))
                       .onFocus([this] { linkTimeFocused(); })
                       .enterTo("Command1")
                       .onLeft([this] { linkTimeStored(); })
                       .refocusOnRefusal(false));
    return rows;
}

std::optional<std::string> PondMenu::linkTimeRefusal(float minutes) const
{
    if (minutes < 0 || minutes > kLinkTimeMax) return kLinkTimeRangeMessage;
    // With DeltaT 10, 30 minutes pass and 25 are refused.
    if (m_.DeltaT != 0 && IsNotMultiple(minutes, m_.DeltaT) == 1)
        return kLinkTimeMultipleHead + NumText(m_.DeltaT) + kLinkTimeMultipleTail;
    return std::nullopt;
}

void PondMenu::linkTimeFocused() { linkTimeAtFocus_ = m_.PondLinkTime(m_.CurStage, m_.CurPond); }

void PondMenu::linkTimeStored()
{
    const float now = m_.PondLinkTime(m_.CurStage, m_.CurPond);
    // Passing through the box without an edit raises no flag. A raised flag makes cancel clear
    // SkipMainRefresh.
    if (now != linkTimeAtFocus_) m_.OptionsChanged = kFlagOn;
    linkTimeAtFocus_ = now;
}

FileDialogRequest PondMenu::fileDialog() const
{
    std::string folder = m_.ProjectFolder;
    std::string title = m_.ProjectFileTitle;
    // The recorded last folder serves only a pond without a file of its own; otherwise the dialog
    // starts at the pond's file.
    if (!hasDataFile() && LastDirExists(m_.DataFolder, kLastDirSinglePond)) {
        const LastDir last = ReadLastDir(m_.DataFolder, kLastDirSinglePond);
        folder = last.folder;
        title = last.file;
    }
    if (folder.empty()) folder = m_.DataFolder + "/" + kPondDataFolder + "/";
    // Decides the name pattern, used only when there is no title: "*.hdg" for a hydrograph pond,
    // "*.dat" for an ordinary one. The filter list below puts the same kind first.
    const std::string& preferred = hydrographInput() ? kHydroFileExt : kPondDataExt;
    if (title.empty()) title = "*" + preferred;
    const std::string dataEntry = kPondDataFilterHead + kPondDataExt + ")|*" + kPondDataExt;
    const std::string hydroEntry = kHydroFilterHead + kHydroFileExt + ")|*" + kHydroFileExt;
    const std::string filter = hydrographInput() ? hydroEntry + "|" + dataEntry : dataEntry + "|" + hydroEntry;
    return FileDialogRequest{{}, folder, title, filter + "|" + kAllFilesFilter};
}

std::optional<Route> PondMenu::fileInput()
{
    // A cancelled dialog leaves everything as it was and keeps the menu.
    const FileDialogRequest dialog = fileDialog();
    // A name of blanks only counts as cancelled too.
    const std::string chosen = Trim(files_.openFile(dialog));
    if (chosen.empty()) return std::nullopt;
    m_.DialogErrNo = 0;

    m_.PrintJobKind = kPrintJobMainReport;
    m_.PrintJobSubKind = kPrintSubPondInput;
    m_.JobKind = kJobPondData;
    // The names of the file the window shows; a file the reader refuses leaves them as they were.
    struct Names {
        std::string data, folder, file, projectFolder, projectTitle;
    };
    const Names before{m_.DataFileName, m_.PathFolder, m_.PathFile, m_.ProjectFolder, m_.ProjectFileTitle};
    m_.DataFileName = chosen;
    const PathParts parts = SplitPath(m_.DataFileName);
    m_.PathFolder = parts.folder;
    m_.PathFile = parts.file;
    m_.ProjectFolder = m_.PathFolder;
    m_.ProjectFileTitle = m_.PathFile;
    m_.InputOrigin = kInputFromFile;

    // Copied before the reading, which is handed the whole model, so the path goes to the pond
    // that was current when the command began.
    const int st = m_.CurStage, p = m_.CurPond;
    bool read = false;
    // Either condition is enough: a ".hdg" chosen for an ordinary pond is read as a hydrograph,
    // and a ".dat" chosen for a hydrograph pond leads to the hydrograph beside it.
    if (EndsWithNoCase(chosen, kHdgExt) || hydrographInput()) {
        // The chosen pond's own hydrograph: the ".hdg" beside the chosen file.
        read = HdgReadFile(m_, HdgPathFor(chosen), st, p, prompt_);
    } else {
        // The name is taken back from `path` after the reading, so if the reader changes it, the
        // changed path is the one kept.
        std::string path = chosen;
        read = ProjectRead(m_, path, 2, prompt_) == ReadOutcome::Read;
        if (read) m_.DataFileName = path;
    }
    // Only a file that was read marks the pond as having data and names the window's file.
    if (read) {
        // After a hydrograph this records the name that was chosen, not the ".hdg" path that was
        // read.
        m_.PondFilePath(st, p) = m_.DataFileName;
    } else {
        m_.DataFileName = before.data;
        m_.PathFolder = before.folder;
        m_.PathFile = before.file;
        m_.ProjectFolder = before.projectFolder;
        m_.ProjectFileTitle = before.projectTitle;
    }
    redisplay();
    if (m_.StageCount == 2 && m_.CurStage == 1 && m_.AutoHydroCalc == kHydroByHand) m_.SkipMainRefresh = kFlagOn;
    // The menu closes after a refused file as well; only a cancelled dialog keeps it open.
    return close(Route::done());
}

std::string PondMenu::hydroOutScreen() const
{
    switch (m_.PondKind.get(m_.CurStage, m_.CurPond)) {
    case kPondKindSingle: return kHydroOutScreen;
    case kPondKindTwoTank: return kHydroOutTwoTankScreen;
    default: return {};
    }
}

std::string PondMenu::inputScreen() const { return hydrographInput() ? kHydroTableScreen : kZInputScreen; }

std::optional<Route> PondMenu::hydroOutput()
{
    // Both refusals come before the print and job kinds are set, so a menu that stays leaves those
    // as they were.
    if (!hasDataFile()) {
        prompt_.refuse(kNoPondFileMessage);
        return std::nullopt;
    }
    const int st = m_.CurStage, p = m_.CurPond;
    if (!m_.DataFileName.empty()) m_.PondFilePath(st, p) = m_.DataFileName;

    // a result file that does not fit the pond's data is said, and no empty table is shown
    std::string place;
    if (ReadPondResults(m_, PondResultBounds(m_, st, p), &place) == StageResultStatus::Refused) {
        prompt_.refuse(StageResultRefusal(st, p, place));
        return std::nullopt;
    }
    m_.PrintJobKind = kPrintJobMainReport;
    m_.PrintJobSubKind = kPrintSubHydroOut;
    m_.JobKind = kJobHydroOut;
    m_.SkipMainRefresh = kFlagOn;
    const std::string screen = hydroOutScreen();
    // A pond kind without an output screen still closes the menu, with the print and job kinds
    // already set.
    return close(screen.empty() ? Route::done() : Route::to(screen));
}

std::optional<Route> PondMenu::input()
{
    const int st = m_.CurStage, p = m_.CurPond;
    const int16_t mode = m_.AutoCalcMode.get(st, p);
    // Modes 2, 3 and 4 are turned away before the model is touched; 1 and 5 would pass.
    if (mode >= kAutoCalcSearchFirst && mode <= kAutoCalcSearchLast) {
        prompt_.refuse(kAutoCalcSetMessage);
        return std::nullopt;
    }
    m_.PrintJobKind = kPrintJobMainReport;
    m_.PrintJobSubKind = kPrintSubPondInput;
    if (!m_.DataFileName.empty()) m_.PondFilePath(st, p) = m_.DataFileName;
    if (hydrographInput()) {
        m_.SkipMainRefresh = kFlagOn;
        m_.JobKind = kJobPondData;
        return close(Route::to(kHydroTableScreen));
    }
    // The chain comes back to a new menu: the session remembers that it ran, and the pond as it
    // began.
    m_.JobKind = kJobPondChain;
    session_.chainEntered = true;
    session_.entry.begin(m_);
    // Does not go through close, which would clear the chainEntered flag set just above.
    return Route::next(kZInputScreen);
}

Route PondMenu::cancel()
{
    if (kindAtOpening_ && m_.CurStage > 0 && m_.CurPond > 0)
        m_.PondFacilityClass(m_.CurStage, m_.CurPond) = *kindAtOpening_;
    if (!session_.chainEntered) {
        m_.SkipMainRefresh = kFlagOn;
        // nothing of the pond's chain ran: the main window has no screen's work to catch up on
        // (a pond read again for display would clear the report choice's items)
        m_.JobKind = kJobNetwork;
    }
    // Has to follow the block above: a changed arrival time takes back the skip set there, and in
    // the other order the skip would win.
    if (m_.OptionsChanged == kFlagOn) m_.SkipMainRefresh = 0;
    return close(Route::done());
}

Route PondMenu::close(Route route)
{
    session_.chainEntered = false;
    return route;
}

}  // namespace kelvo::gui
