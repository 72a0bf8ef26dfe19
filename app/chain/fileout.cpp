// The save step's rules (see fileout.h).
#include "app/chain/fileout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include "chains/pondchains.h"
#include "chains/chainroutes.h"
#include "app/chain/startchain.h"
#include "app/chain/zikeinkei.h"
#include "core/files/lastdir.h"
#include "core/files/paths.h"
#include "core/files/projectwrite.h"
#include "core/files/readprep.h"
#include "core/model/entrymark.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "printframe/kprinter.h"

namespace kelvo::gui {

namespace {

// A chain's row: last-folder file under SystemData, extension, caption of Command5, and the last
// input screen of a tool chain.
struct ChainRow {
    int chain;
    const char* lastDir;
    const char* ext;
    const char* calcCaption;
};

constexpr std::array<ChainRow, 5> kChains = {{
    {kPrintJobMainReport, kLastDirSinglePond, "dat", "洪水調節計算実行"},
    {kPrintJobKanben, "Wkbn.dir", "dat", "簡便法による計算"},
    {kPrintJobTaisa, "Wtsa.dir", "dat", "計画堆砂量の計算"},
    {kPrintJobSinto, "Wsin.dir", "dat", "設計浸透量の計算"},
    {kPrintJobRit, "Rit.dir", "rid", "確率雨量・降雨強度式の計算"},
}};

const ChainRow& RowOf(int chain)
{
    for (const ChainRow& row : kChains)
        if (row.chain == chain) return row;
    return kChains.front();
}

constexpr int16_t kSedimentByArea = 1;         // SedimentMethod
constexpr int16_t kHyetoShapeRecorded = 5;     // HyetoShape of a recorded rainfall
constexpr int16_t kRiverInfluenceOn = 1;       // RiverLevelInfluence "有"
constexpr float kSecondModeVersionSplit = 1.1f;  // second-mode versions above this count from 1.5
constexpr float kSecondModeVersionBase = 1.5f;

}  // namespace

std::string SaveProposalName(const std::string& name)
{
    const auto dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string SaveNameFromPondName(const std::string& pondName)
{
    static constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
    std::string_view name = pondName;
    while (true) {
        if (name.starts_with(' ')) name.remove_prefix(1);
        else if (name.ends_with(' ')) name.remove_suffix(1);
        else if (name.starts_with(kIdeographicSpace)) name.remove_prefix(kIdeographicSpace.size());
        else if (name.ends_with(kIdeographicSpace)) name.remove_suffix(kIdeographicSpace.size());
        else break;
    }
    std::string file(name);
    for (char& c : file)
        if (static_cast<unsigned char>(c) < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) c = '_';
    return file;
}

std::string SavePathFor(const std::string& typed, const std::string& ext)
{
    std::string path = Trim(typed);
    EnsureExt(path, ext);
    // The extension in lower case; the rest of the path keeps the case the user chose.
    std::transform(path.end() - static_cast<std::ptrdiff_t>(ext.size()), path.end(),
                   path.end() - static_cast<std::ptrdiff_t>(ext.size()),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return path;
}

std::string SinglePondProjectLabel(const Model& m)
{
    const float version = m.DataVersion.get(1, 1);
    if (version == 0) return m.ProjectFileTitle;
    std::string v;
    if (m.ProductMode == kProductLateral) {
        const float own = m.DataVersion.get(m.CurStage, m.CurPond);
        const float counted = own <= kSecondModeVersionSplit ? own : own - kSecondModeVersionBase;
        v = std::to_string(static_cast<int>(RoundHalfEven(counted)));
    } else {
        v = NumText(version);
    }
    return m.ProjectFileTitle + kVersionHead + v + kVersionTail;
}

std::string SaveStepBackScreen(const Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    switch (m.PrintJobKind) {
    case kPrintJobKanben: return kSimplifiedMenuScreen;
    case kPrintJobTaisa: return m.SedimentMethod == kSedimentByArea ? kSedimentByAreaScreen : kSedimentByRemovalScreen;
    case kPrintJobSinto: return kInfiltrationScreen;
    case kPrintJobRit: return kRainfallPrintScreen;
    default: break;
    }
    const bool noFacility = m.NodeClass == kFacilityClassInfilType || m.NodeClass == kFacilityClassNone;
    if (m.PondType.get(st, p) == kPondTypeLateralVariant) return kLateralChannelScreen;
    if (noFacility && m.RunoffMethod == kRunoffModifiedRrl) return kRrlFixScreen;
    if (noFacility && m.HyetoShape.get(st, p) == kHyetoShapeRecorded) return kRecordedRainfallScreen;
    if (noFacility) return kRainfallScreen;
    if (m.PondKind.get(st, p) == kPondKindTwoTank) return kTwoTankLevelsScreen;
    if (m.RiverConditions == kRiverConditionsOn && m.RiverLevelInfluence.get(st, p) == kRiverInfluenceOn &&
        m.RiverHeadFormula == kRiverHeadSluiceGate)
        return kRiverOutletSheetScreen;
    if (m.RiverConditions == kRiverConditionsOn) return kRiverConditionsScreen;
    return kLevelTableScreen;
}

SaveStep::SaveStep(Model& m, Prompt& prompt, FileChooser& files, ToolFileSaving* tools, std::function<void()> pondKept)
    : m_(m), prompt_(prompt), files_(files), tools_(tools), pondKept_(std::move(pondKept))
{
    const ChainFile file = current();
    caption_ = file.caption;
    pathLabel_ = file.path;
}

ChainFile SaveStep::current() const
{
    if (pondChain()) return {m_.ProjectFolder, m_.ProjectFileTitle, m_.DataFileName, m_.InputCaption};
    if (tools_) return tools_->current(chain(), m_);
    return {};
}

std::string SaveStep::calcCaption() const { return RowOf(chain()).calcCaption; }

bool SaveStep::saveOnly() const { return pondChain() && m_.JobKind == kJobPondChain; }

bool SaveStep::guidesShown() const { return saveOnly() && m_.ProductMode != kProductLateral; }

bool SaveStep::calcShown() const { return !saveOnly() && !(tools_ && !pondChain() && tools_->roughVolume(m_)); }

bool SaveStep::changeShown() const { return pondChain(); }

bool SaveStep::menuShown() const { return !(tools_ && tools_->roughVolume(m_)); }

bool SaveStep::firstShown() const { return !pondChain(); }

FileDialogRequest SaveStep::saveDialog() const
{
    const ChainRow& row = RowOf(chain());
    ChainFile proposal = current();
    // the second mode's ponds are remembered apart from the first mode's
    const char* lastDir = pondChain() && m_.ProductMode == kProductLateral ? kLastDirSecondMode : row.lastDir;
    const bool remembered = LastDirExists(m_.DataFolder, lastDir);
    if (pondChain()) {
        // A pond is proposed its own file, or, before its first save, its own name: the file in use
        // and the family's last file belong to the pond saved before it.
        const std::string own = m_.PondFilePath.get(m_.CurStage, m_.CurPond);
        if (!own.empty()) {
            const PathParts parts = SplitPath(own);
            proposal.folder = parts.folder;
            proposal.fileName = parts.file;
        } else {
            if (remembered) proposal.folder = ReadLastDir(m_.DataFolder, lastDir).folder;
            proposal.fileName.clear();
        }
    } else if (!proposal.path.empty()) {
        // A tool is proposed the file it was read from or saved to last.
        const PathParts parts = SplitPath(proposal.path);
        if (!parts.folder.empty()) proposal.folder = parts.folder;
        if (!parts.file.empty()) proposal.fileName = parts.file;
    } else {
        // Before its first save a tool is proposed its own name, in the folder remembered: the last
        // file there belongs to earlier work.
        if (remembered) proposal.folder = ReadLastDir(m_.DataFolder, lastDir).folder;
        proposal.fileName = ToolReportOf(m_, chain(), 0).name;
    }
    // the last file chosen may be of another kind (a channel inflow file): never its name
    proposal.fileName = NameOfKind(proposal.fileName, row.ext);
    // A first save, with nothing in use or remembered: among the user's data files, named as the pond.
    if (proposal.folder.empty() && !m_.DataFolder.empty()) proposal.folder = DataFilesFolder(m_.DataFolder);
    std::string name = SaveProposalName(proposal.fileName);
    if (name.empty() && pondChain()) name = SaveNameFromPondName(m_.PondName.get(m_.CurStage, m_.CurPond));
    const std::string ext = row.ext;
    return FileDialogRequest{{}, proposal.folder, name, kSaveFilterHead + ext + ")|*." + ext + kSaveFilterAll};
}

void SaveStep::save()
{
    const std::string chosen = files_.saveFile(saveDialog());
    if (Trim(chosen).empty()) return;  // cancelled: nothing written, nothing said
    m_.DialogErrNo = 0;
    const std::string path = SavePathFor(chosen, RowOf(chain()).ext);
    if (!ReplaceConfirmed(prompt_, chosen, path)) return;  // No: nothing written, the dialog's answer dropped

    if (pondChain()) {
        const std::string before = m_.DataFileName;
        m_.DataFileName = path;
        const ProjectWriteResult written = ProjectWrite(m_, m_.DataFileName, prompt_);
        if (!written.ok) {
            // The file in use is still the one before.
            m_.DataFileName = before;
            return;
        }
        caption_ = written.caption;
        pathLabel_ = m_.DataFileName;
        m_.PondFilePath(m_.CurStage, m_.CurPond) = m_.DataFileName;
        // The second mode's main window keeps the pond it holds after the chain (it reads no file
        // again): its outlets get the routing copy that reading the file would give them.
        if (m_.ProductMode == kProductLateral) OutletRoutingCopy(m_, m_.CurStage, m_.CurPond);
        EntrySaved(m_, false);
        saveDone_ = true;
        if (pondKept_) pondKept_();
        return;
    }
    if (!tools_) {
        prompt_.refuse(kSaveFailedMessage);
        return;
    }
    if (!tools_->write(chain(), m_, path, prompt_)) return;
    const ChainFile written = tools_->current(chain(), m_);
    caption_ = written.caption;
    pathLabel_ = written.path;
    saveDone_ = true;
}

void SaveStep::skip()
{
    saveDone_ = true;
    if (pondChain() && pondKept_) pondKept_();
}

std::optional<Route> SaveStep::menu()
{
    // A tool's data not yet saved: asked as the tools ask before they leave; Yes saves (a cancelled
    // or failed save stays), No goes on as "保存なし", Cancel stays with nothing changed.
    if (!saveDone_ && !pondChain()) {
        const Prompt::Answer answer = prompt_.askYesNoCancel(kToolSaveQuestion);
        if (answer == Prompt::Answer::Cancel) return std::nullopt;
        if (answer == Prompt::Answer::Yes)
            save();
        else
            skip();
    }
    if (!saveDone_) {
        if (!pondChain()) return std::nullopt;
        prompt_.refuse(kSaveFirstMessage);
        return std::nullopt;
    }
    if (!pondChain()) return Route::menu();
    if (m_.StageCount == 1 && m_.PondsPerStage(1) == 1) m_.ProjectFileLabel = SinglePondProjectLabel(m_);
    return PondChainMenuRoute(m_);
}

RouteTarget SaveStep::menuTarget() const
{
    if (!pondChain()) return {};
    return PondChainMenuRoute(m_);
}

Route SaveStep::calculate() const { return pondChain() ? Route::done() : Route::first(kFileDialogScreen); }

Route SaveStep::change() const
{
    const bool pondMenuChain = pondChain() && m_.ProductMode != kProductLateral && m_.JobKind == kJobPondChain;
    return Route::first(pondMenuChain ? kZInputScreen : kFileDialogScreen);
}

Route SaveStep::mainMenu() const { return Route::menu(); }

Route SaveStep::first() const
{
    const bool pondMenuChain = pondChain() && m_.JobKind == kJobPondChain;
    return Route::first(pondMenuChain ? kZInputScreen : kFileDialogScreen);
}

Route SaveStep::back() const { return Route::back(SaveStepBackScreen(m_)); }

}  // namespace kelvo::gui
