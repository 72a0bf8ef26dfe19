// The model's side of the main window's "開く" (see projectopen.h).
#include "app/network/projectopen.h"

#include <algorithm>

#include "app/network/caption.h"
#include "app/network/networklayout.h"
#include "core/calc/handedrain.h"
#include "core/files/optionfile.h"
#include "core/model/modelalloc.h"
#include "core/model/currentpond.h"
#include "core/seams/prompt.h"

namespace kelvo::gui {

namespace {

constexpr int kReadDisplayMode = 2;           // ProjectRead's mode of the open
constexpr int16_t kDefaultLevelDecimals = 3;  // the report's level decimals after an open
constexpr int kPrintSelectAll = 0;            // PrintPondSelect: the pond is not chosen alone

int Stages(const Model& m) { return std::clamp(m.stageBound(), 0, kMaxStages); }
int PondsOf(const Model& m, int st) { return std::clamp<int>(m.PondsPerStage(st), 0, kMaxPondsPerStage); }

}  // namespace

void ForgetClosedProject(Model& fresh)
{
    // Every per-pond table cleared, also those of the groups the read does not size under the
    // settings (it sizes and reads the others anew).
    if (fresh.ModelAllocated == kFlagOn && fresh.stageBound() >= 1 && fresh.stageBound() <= kMaxStages)
        ModelAllocReset(fresh);
    // The per-pond values kept beside the tables: the marks, files, names, link times and classes
    // of the ponds before, their kept result captions and report marks.
    fresh.RemovedPondMarks.clearValues();
    fresh.PondResultCaptions.clearValues();
    fresh.PondFileName.clearValues();
    fresh.PondRainDiffers.clearValues();
    fresh.PondRiverMark.clearValues();
    fresh.PeakInflowStep.clearValues();
    fresh.PondFilePath.clearValues();
    fresh.HydroFloodName.clearValues();
    fresh.PondLinkTime.clearValues();
    fresh.PondFacilityClass.clearValues();
    fresh.CombinedUse.clearValues();
    // No pond of the project before hands its rainfall on.
    ForgetHandedRainfall(fresh);
}

ReadOutcome ReadProjectForOpening(Model& fresh, std::string& path, Prompt& prompt)
{
    SetBack(fresh);
    ForgetClosedProject(fresh);
    fresh.RelayoutMode = kFlagOn;
    fresh.JobKind = kJobProject;
    fresh.ProjectSaved = 0;
    fresh.PrintJobKind = kPrintJobMainReport;
    fresh.PrintJobSubKind = kPrintSubPondInput;
    fresh.InputOrigin = 1;
    fresh.OldVersionData = 0;
    fresh.ReadStatus = kReadStatusOk;
    fresh.CurStage = 1;
    fresh.CurPond = 1;
    fresh.StageCombinedFlag(1) = kFlagOn;
    OptionSetZero(fresh);
    OptionNewSet(fresh, kOptionAfterStartup);
    return ProjectRead(fresh, path, kReadDisplayMode, prompt);
}

void SettleOpenedProject(Model& m)
{
    const int last = m.stageBound();
    m.CurStage = static_cast<int16_t>(last);
    m.CurPond = 1;
    m.SelStage = static_cast<int16_t>(last);
    m.SelPond = kMiddleSlot;
    m.OldVersionData = 0;
    m.NetworkPhase = kNetworkPhaseConfirmed;
    if (m.ReadStatus == kReadStatusOk) ConfirmLayoutTables(m);
    for (int st = 1; st <= kMaxStages; ++st)
        for (int p = 1; p <= kMaxPondsPerStage; ++p) m.PrintPondSelect(st, p) = kPrintSelectAll;
    if (last >= 1 && last <= kMaxStages) m.PrintPondSelect(last, 1) = kFlagOn;
    m.GraphAxisOverride = 0;
    m.LevelDecimals = kDefaultLevelDecimals;
}

void ReadyOpenedPondsForCalculation(Model& m)
{
    for (int st = 1; st <= Stages(m); ++st)
        for (int p = 1; p <= PondsOf(m, st); ++p) {
            AutoChoiceNone(m, st, p);
            m.AutoVolumeScaled.setIfInBounds(0, st, p);
        }
}

ReadOutcome OpenProjectModel(Model& m, std::string& path, Prompt& prompt)
{
    const ReadOutcome read = ReadProjectForOpening(m, path, prompt);
    if (read != ReadOutcome::Read) return read;
    m.DataFileName = path;
    m.ProjectFilePath = path;
    SettleOpenedProject(m);
    ReadyOpenedPondsForCalculation(m);
    return read;
}

void AutoChoiceNone(Model& m, int st, int p)
{
    m.AutoCalcMode.setIfInBounds(kAutoCalcNone, st, p);
    if (m.AutoCalcOption.inBounds({st, p, 1}))
        for (int k = 1; k <= kAutoCalcModes; ++k) m.AutoCalcOption(st, p, k) = k == 1 ? 1 : 0;
}

}  // namespace kelvo::gui
