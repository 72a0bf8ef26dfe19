// The main window's own work on the model, without widgets: its load's values, the hydrograph
// cases and the simulation's size check of its buttons, the window state it keeps, the second
// mode's pond it opens on the start screen, and the one-load flag that keeps its frames. The window
// passes what it sees (its state flags) and does the widget work with the answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/model.h"

namespace kelvo::gui {

// ---- texts -----------------------------------------------------------------------------------

// The messages of "ﾊｲﾄﾞﾛCase解除" and "ｼﾐｭﾚｰｼｮﾝ".
inline const std::string kNoPondFile = "ファイルがありません";
inline const std::string kHydroCasesReleased = "ﾊｲﾄﾞﾛ出力Caseを解除しました\r\nCaseの自動選定に切り替えます";
inline const std::string kSimulationTooLarge = "池段数は５段､横の池数は５個\r\nまでの範囲で実行可能です";

// ---- constants -------------------------------------------------------------------------------

inline constexpr float kDefaultDeltaT = 10.0f;        // min, the pitch of a window without one
inline constexpr int kSimulationMaxStages = 5;         // largest network the simulation shows
inline constexpr int kSimulationMaxPonds = 5;

// ---- the load and the buttons ---------------------------------------------------------------

// The model part of the window's load (also its reset), in the load's order: the Work folder
// (created; its bitmaps deleted) and SystemData (created) under DataFolder; the pens; ProjectSaved
// 0, AutoPrintRequest 0, AutoCalcActive 1, no automatic mode chosen, AutoOrificeLimit 1; the
// special standards cleared and the settings file read with its start-up defaults; the defaults of
// the values still 0 (ResultPrintOn 1, NetworkPhase 1, StageCount InitStageCount, DeltaT 10 min,
// page numbering 1) and the stored page-numbering copies equal to the settings, OptionsDirty 0;
// AutoCalcUnsaved 0; a pond count of 0 of stages 1..9 becomes 1; LastDeltaT = DeltaT; a volume
// multiple outside 2..5 becomes 3; every per-pond table sized for the network drawn
// (ModelAllocReset). ExitRequested 0.
void LoadWindowValues(Model& m);

// "ﾊｲﾄﾞﾛCase解除": every pond's hydrograph-output case and end time back to automatic (0). False,
// changing nothing, when the current pond has no data file.
bool ReleaseHydroCases(Model& m);

// "ｼﾐｭﾚｰｼｮﾝ": the refusal of a network larger than 5 stages or 5 ponds a stage; nothing when it fits.
std::optional<std::string> SimulationRefusal(const Model& m);

// ---- the window's state, the start screen's pond, the kept frames ----------------------------

// MainWindowState of a window state: minimised wins over maximised (or full screen), which wins
// over normal.
int16_t WindowStateCode(bool minimized, bool maximized);

// At every resize and every change of the window state: MainWindowState of the state now.
void KeepWindowState(Model& m, bool minimized, bool maximized);

// Before the second mode's pond chain starts on its start screen: its single pond (stage 1, pond
// 1) current, PrintJobKind and PrintJobSubKind those of the pond chain, and a data file name
// already given replaced by that pond's file path (an empty one stays empty).
void OpenLateralPond(Model& m);

// At the window's load: whether the pond-setup and result frames stay as they are
// (KeepFramesOnLoad 1). The flag serves one load: it is 0 afterwards.
bool TakeKeepFramesOnLoad(Model& m);

}  // namespace kelvo::gui
