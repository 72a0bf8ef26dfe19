// The main window's own writes of the model (see mainwindowrules.h).
#include "app/network/mainwindowrules.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/files/optionfile.h"
#include "core/format/pens.h"
#include "core/model/modelalloc.h"
#include "chains/pondchains.h"
#include "app/network/networklayout.h"
#include "app/results/autocalcframe.h"

namespace kelvo::gui {

namespace {

namespace fs = std::filesystem;

constexpr int kDiagramStages = 9;  // stages with a pond-count box

// Files of the load.
constexpr const char* kWorkFolder = "Work";
constexpr const char* kSystemDataFolder = "SystemData";
constexpr const char* kBitmapExt = ".bmp";

int Stages(const Model& m) { return std::clamp(m.stageBound(), 0, kMaxStages); }

int PondsOf(const Model& m, int st) { return std::clamp<int>(m.PondsPerStage(st), 0, kMaxPondsPerStage); }

bool CurrentPondSet(const Model& m) { return m.CurStage > 0 && m.CurPond > 0; }

// Creates `folder` when missing; reports nothing (a folder that cannot be made shows up where a
// file in it is needed).
void MakeFolder(const fs::path& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
}

// Deletes the bitmaps the graph export left in the Work folder.
void DeleteBitmaps(const fs::path& folder)
{
    std::error_code ec;
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string ext = it->path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == kBitmapExt && it->is_regular_file(ec)) doomed.push_back(it->path());
    }
    for (const fs::path& p : doomed) fs::remove(p, ec);
}

}  // namespace

void LoadWindowValues(Model& m)
{
    m.ExitRequested = 0;
    if (!m.DataFolder.empty()) {
        const fs::path work = fs::path(m.DataFolder) / kWorkFolder;
        MakeFolder(work);
        DeleteBitmaps(work);
        MakeFolder(fs::path(m.DataFolder) / kSystemDataFolder);
    }
    // The pens of the graphs. The print frame's other drawing constants (line widths, scales,
    // circled numerals, facility-kind names) belong to the report pages, which set them.
    SetPenSetColor(m);
    m.ProjectSaved = 0;
    m.AutoPrintRequest = 0;
    m.AutoCalcActive = kFlagOn;
    m.SelectedAutoMode = kCodeUnset;
    m.AutoCalcPending = 0;
    m.AutoOrificeLimit = kAutoLimitBoth;
    // The settings: the standards of the data cleared, the settings file read and completed.
    OptionSetZero(m);
    if (!m.DataFolder.empty()) OptionFileRead(m);
    else OptionDefaults(m);
    // Values still 0 take their defaults. The printer's settings (page-number switch, colour,
    // duplex, preview mode, orientation, font scale) come with the print settings file of the
    // report pages.
    if (m.ResultPrintOn == 0) m.ResultPrintOn = kFlagOn;
    if (m.NetworkPhase == kCodeUnset) m.NetworkPhase = kNetworkPhaseEditing;
    if (m.StageCount == 0) m.StageCount = m.InitStageCount;
    if (m.DeltaT == 0) m.DeltaT = kDefaultDeltaT;
    for (int16_t* page : {&m.PageNumberStart, &m.PageNumberFromPage, &m.PageNumberStyle, &m.PageNumberPosition})
        if (*page == 0) *page = 1;
    m.PageNumberStartStored = m.PageNumberStart;
    m.PageNumberFromPageStored = m.PageNumberFromPage;
    m.PageNumberStyleStored = m.PageNumberStyle;
    m.PageNumberPositionStored = m.PageNumberPosition;
    m.OptionsDirty = 0;
    m.AutoCalcUnsaved = 0;
    for (int st = 1; st <= kDiagramStages; ++st)
        if (m.PondsPerStage(st) == 0) m.PondsPerStage(st) = 1;
    PlaceMissingCentrePonds(m);
    // Every per-pond table sized for the network drawn, before any screen reads one.
    if (m.stageBound() >= 1 && m.stageBound() <= kMaxStages) ModelAllocReset(m);
    m.LastDeltaT = m.DeltaT;
    if (m.AutoOrificeLimit < kAutoLimitBoth || m.AutoOrificeLimit > kAutoLimitDischarge) m.AutoOrificeLimit = kAutoLimitBoth;
    if (m.AutoVolumeMaxMultiple < kMinVolumeMultiple || m.AutoVolumeMaxMultiple > kMaxVolumeMultiple)
        m.AutoVolumeMaxMultiple = 3;
}

bool ReleaseHydroCases(Model& m)
{
    if (!CurrentPondSet(m) || m.PondFilePath.get(m.CurStage, m.CurPond).empty()) return false;
    for (int st = 1; st <= Stages(m); ++st)
        for (int p = 1; p <= PondsOf(m, st); ++p) {
            m.HydroFileCase.setIfInBounds(0, st, p);
            m.HydroFileEndTime.setIfInBounds(0, st, p);
        }
    return true;
}

std::optional<std::string> SimulationRefusal(const Model& m)
{
    if (m.StageCount > kSimulationMaxStages || m.MaxPondsPerStage > kSimulationMaxPonds) return kSimulationTooLarge;
    return std::nullopt;
}

int16_t WindowStateCode(bool minimized, bool maximized)
{
    if (minimized) return kWindowMinimized;
    if (maximized) return kWindowMaximized;
    return kWindowNormal;
}

void KeepWindowState(Model& m, bool minimized, bool maximized)
{
    m.MainWindowState = WindowStateCode(minimized, maximized);
}

void OpenLateralPond(Model& m)
{
    m.CurStage = 1;
    m.CurPond = 1;
    m.PrintJobKind = kPrintJobMainReport;
    m.PrintJobSubKind = kPrintSubPondInput;
    if (!m.DataFileName.empty()) m.DataFileName = m.PondFilePath.get(1, 1);
}

bool TakeKeepFramesOnLoad(Model& m)
{
    const bool keep = m.KeepFramesOnLoad == kFlagOn;
    m.KeepFramesOnLoad = 0;
    return keep;
}

}  // namespace kelvo::gui
