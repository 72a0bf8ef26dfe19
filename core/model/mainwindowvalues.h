// State of the main window that other screens and the reports read: the selected pond, the phase
// of the network layout, the result kind on show, the automatic-calculation frame's choices, and
// the program title and version line.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/projectvalues.h"
#include "core/model/table.h"

namespace kelvo {

inline constexpr int kPondResultCaptions = 12;  // result-label captions kept per pond

// NetworkPhase.
inline constexpr int16_t kNetworkPhaseEditing = 1;    // layout being edited
inline constexpr int16_t kNetworkPhaseConfirmed = 2;  // layout confirmed

// PondClickMode.
inline constexpr int16_t kPondClickOpensMenu = 1;  // a pond click also opens the per-pond menu
inline constexpr int16_t kPondClickSelects = 2;    // it only selects

// PreviewKind: the result view.
inline constexpr int16_t kPreviewNone = 0;
inline constexpr int16_t kPreviewEvaluation = 1;    // evaluation diagram
inline constexpr int16_t kPreviewLevelGraph = 2;    // level-area-volume graph
inline constexpr int16_t kPreviewFloodGraph = 3;    // flood-control graph
inline constexpr int16_t kPreviewFlowGraph = 4;     // inflow-outflow graph
inline constexpr int16_t kPreviewWholeReport = 5;   // whole report
inline constexpr int16_t kPreviewResultValues = 6;  // result values

// PreviewScale.
inline constexpr int16_t kPreviewScaleWindow = 1;  // the whole report opens in the preview window
inline constexpr int16_t kPreviewScaleSmall = 2;   // it shows in the main window's small preview

// AutoPrintRequest.
inline constexpr int16_t kAutoPrintAll = 1;      // print every page once the whole report is shown
inline constexpr int16_t kAutoPrintPreview = 2;  // show the whole report as the preview scale says

// StartRoute.
inline constexpr int16_t kStartFirstMode = 1;   // main window in the first mode
inline constexpr int16_t kStartSecondMode = 2;  // main window in the second mode
inline constexpr int16_t kStartModeChoice = 3;  // the mode choice first

// MainWindowState.
inline constexpr int16_t kWindowNormal = 0;
inline constexpr int16_t kWindowMinimized = 1;
inline constexpr int16_t kWindowMaximized = 2;

// PrintLoopLimit: result pages of the compact graphs.
inline constexpr int16_t kResultPagesPlain = 4;
inline constexpr int16_t kResultPagesInfil = 5;  // the pond infiltrates

struct MainWindowValues {
    // --- the pond network
    int16_t SelStage = 0;         // stage of the selected pond (0 none)
    int16_t SelPond = 0;          // diagram slot 1..10 of the selected pond (0 none)
    int16_t PrevSelStage = 0;     // stage of the pond label last highlighted
    int16_t PrevSelSlot = 0;      // slot of the pond label last highlighted
    int16_t NetworkPhase = 0;     // 0 not yet set, 1 layout being edited, 2 layout confirmed; also called LayoutState
    int16_t PondClickMode = 0;    // 1 a pond click also opens the per-pond menu, 2 it only selects; 0 before the first activation
    int16_t RelayoutMode = 0;     // 1 while ponds are being deleted from a confirmed layout; also called PondEditMode
    FixedTable<int16_t, 2> RemovedPondMarks{{kMaxStages, kMaxPondsPerStage}};  // 1 = the pond of this stage and slot is marked for deletion; also called SlotDeleteMark
    int16_t UsedSlotMin = 0;      // leftmost used diagram slot over all stages (set when the layout is confirmed)
    int16_t UsedSlotMax = 0;      // rightmost used diagram slot over all stages
    float LastDeltaT = 0;         // the calculation pitch last applied to the network
    // --- results on show
    int16_t PreviewKind = 0;          // result view: 0 none, 1 evaluation diagram, 2 level-area-volume graph, 3 flood-control graph, 4 inflow-outflow graph, 5 whole report, 6 result values
    int16_t PreviousPreviewKind = 0;  // PreviewKind before a window left it 0
    FixedTable<std::string, 3> PondResultCaptions{{kMaxStages, kMaxPondsPerStage, kPondResultCaptions}};  // the result frame's twelve label captions of each pond
    // --- automatic-calculation frame
    int16_t AutoCalcUnsaved = 0;    // 1 while an automatic-calculation result is not saved
    int16_t SelectedAutoMode = 0;   // mode option chosen on the frame and not yet calculated (0 none)
    int16_t AutoCalcPending = 0;    // 1 while a chosen mode waits for 計算開始
    // --- start and end of the program
    int16_t StartRoute = 1;         // 1 main window in the first mode, 2 in the second mode, 3 the mode choice first
    int16_t ExitRequested = 0;      // 1 once 終了 was chosen: only then the main window closes
    int16_t KeepFramesOnLoad = 0;   // 1: the next reset of the main window keeps the pond-setup and result frames shown
    std::string AppTitle;           // program title, "ＫＥＬＶＯ-１ For Windows" once the splash is up
    std::string VersionText;        // the splash's version line
    // --- the project file (added with the project commands: open, save, close, new)
    std::string ProjectFilePath;    // the whole-project file: set by a successful open and by 全データ名前を付けて保存; kept by 閉じる and 新規作成
    std::string ProjectFileLabel;   // ProjectFileTitle with the "(VerN)" of its data version, shown after "池の選択 " in the network frame's caption
    int16_t ProjectChanged = 0;     // 1 after a change that only the project file keeps (the layout, the pitch, the automatic-calculation settings) and that was not saved: closing asks
    int16_t InputOrigin = 0;        // 1 when the data in memory came from a file opened with 開く
    // --- report choices that opening a project resets
    FixedTable<int16_t, 2> PrintPondSelect{{kMaxStages, kMaxPondsPerStage}};  // 1 = the pond (stage, pond) is printed in the main report
    int16_t GraphAxisOverride = 0;  // -1: the user's standing axis values replace the graphs' computed ones
    int16_t LevelDecimals = 3;      // decimals of printed water levels (2..6)
    // --- the automatic calculation and the result kinds (added with the calculation frames)
    int16_t StartingUp = 0;         // 1 while the start routine runs: the automatic calculation then only clears its labels
    double NetCaseVolume = 0;       // peak storage of case 1 less its trench void storage, never below 0 (m3), as the result frame shows it
    int16_t PrintLoopLimit = 0;     // result pages of the compact graphs: 4, or 5 when the pond infiltrates
    int16_t ResultPrintOn = 0;      // 1 = the whole report prints the flood-routing results
    int16_t PreviewScale = kPreviewScaleSmall;  // 1 the whole report opens in the preview window, 2 it shows in the main window's small preview
    int16_t AutoPrintRequest = 0;   // 1 = print every page as soon as the whole report is shown
    // --- the main window's catching-up after a screen closed (added with the window's assembly)
    int16_t OptionsChanged = 0;     // 1 when a settings screen changed calculation options or standards: the main window's activation recalculates and redraws, then sets 0
    // --- the window state (added with the main window's load and resize)
    int16_t MainWindowState = 0;    // 0 normal, 1 minimised, 2 maximised: kept at every resize of the main window, given back at its load
    // --- the preview window (added with the preview window)
    int16_t PrintAbort = 0;         // -1 the preview window may close; 0 while it is open and a rendering may go to the printer
    int16_t PageJumpIndex = 0;      // the section label (0..7) of the preview's last jump
    int16_t SupercriticalMsgMode = 0;  // 1 the lateral pond's report prints the supercritical-flow message, 2 not
};

}  // namespace kelvo
