// Run-wide values that nearly every screen and calculation reads: product mode, current case,
// job kinds, navigation flags, time bases of the run, file names and read status.
// Work values that only one subsystem uses stay with that subsystem.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/table.h"
#include "core/model/toolrecords.h"

namespace kelvo {

inline constexpr int16_t kProductLateral = 1;  // ProductMode of "KELVO2(横越流式調節池の設計)"
inline constexpr int16_t kProductNetwork = 2;  // ProductMode of "KELVO1(雨水流出抑制施設の総合設計)"

// JobKind codes: the work the user started. The numbers are stored and compared as they are.
inline constexpr int16_t kJobNetwork = 0;            // the pond network
inline constexpr int16_t kJobKanbenTool = 4;         // "簡便法", the simplified method
inline constexpr int16_t kJobTocTool = 5;            // "洪水到達時間", the concentration-time tools
inline constexpr int16_t kJobInletTool = 6;          // "呑口断面", the inlet section
inline constexpr int16_t kJobTaisaTool = 7;          // "堆砂量", the planned sediment
inline constexpr int16_t kJobSintoTool = 9;          // "設計浸透量", the design infiltration amount
inline constexpr int16_t kJobSpillwayTool = 10;      // "洪水吐", the spillway
inline constexpr int16_t kJobPondData = 11;          // a pond's data-file input
inline constexpr int16_t kJobHydroOut = 12;          // hydrograph output
inline constexpr int16_t kJobRit = 13;               // "確率雨量･降雨強度式", the probability-rainfall tool
inline constexpr int16_t kJobPondChain = 14;         // a pond's input chain
inline constexpr int16_t kJobNonUniformFlow = 15;    // "不等流", the non-uniform flow tool
inline constexpr int16_t kJobInfilSizingTool = 16;   // "浸透施設規模決定(簡便法)", the infiltration sizing
inline constexpr int16_t kJobUnitInfiltration = 17;  // "単位設計浸透量", the unit design infiltration
inline constexpr int16_t kJobWeirTool = 18;          // "越流堰", the overflow weir
inline constexpr int16_t kJobSynthTool = 81;         // "２強度式の合成", the two-formula synthesis
inline constexpr int16_t kJobConvTool = 82;          // "分･時間式変換", the minute/hour conversion
inline constexpr int16_t kJobProject = 100;          // a project being opened or saved

// PrintJobKind: the report the print dispatcher draws, which also numbers the input chain the
// start screen opens; and the PrintJobSubKind of each.
inline constexpr int16_t kPrintJobMainReport = 1;        // the main design report, a pond's input chain
inline constexpr int16_t kPrintSubPondInput = 1;         //   sub-kind of the input and the file input
inline constexpr int16_t kPrintSubHydroOut = 2;          //   sub-kind of the hydrograph output
inline constexpr int16_t kPrintJobKanben = 2;            // the simplified method
inline constexpr int16_t kPrintSubKanben = 0;
inline constexpr int16_t kPrintJobToc = 3;               // the concentration-time tools
inline constexpr int16_t kPrintSubToc = 0;
inline constexpr int16_t kPrintJobInlet = 4;             // the inlet section
inline constexpr int16_t kPrintSubInlet = 0;
inline constexpr int16_t kPrintJobTaisa = 5;             // the sediment tool
inline constexpr int16_t kPrintSubTaisa = 0;
inline constexpr int16_t kPrintJobIntensityTools = 6;    // the intensity-formula tools
inline constexpr int16_t kPrintSubSynth = 1;             //   the two-formula synthesis
inline constexpr int16_t kPrintSubConv = 2;              //   the minute/hour conversion
inline constexpr int16_t kPrintJobSinto = 7;             // the design infiltration amount
inline constexpr int16_t kPrintSubSinto = 0;
inline constexpr int16_t kPrintJobSpillway = 8;          // the spillway tool's design report
inline constexpr int16_t kPrintSubSpillway = 0;
inline constexpr int16_t kPrintJobRit = 9;               // the probability-rainfall tool
inline constexpr int16_t kPrintSubRit = 0;
inline constexpr int16_t kPrintJobNonUniformFlow = 10;   // the non-uniform flow tool's report
inline constexpr int16_t kPrintSubNonUniformFlow = 0;
inline constexpr int16_t kPrintJobInfilSizing = 11;      // the infiltration sizing tool
inline constexpr int16_t kPrintSubInfilSizing = 0;
inline constexpr int16_t kPrintJobUnitInfiltration = 12; // the unit design infiltration tool
inline constexpr int16_t kPrintSubUnitInfiltration = 0;
inline constexpr int16_t kPrintJobOverflowWeir = 13;     // the overflow-weir tool's design report
inline constexpr int16_t kPrintSubOverflowWeir = 0;

// ReturnContext: the screen that opened a tool and takes its result back; 0 none. The numbers are
// stored and compared as they are.
inline constexpr int16_t kReturnFromTocTool = 3;       // a basin screen's "洪水到達時間計算"
inline constexpr int16_t kReturnFromInletTool = 4;     // an outlet sheet's "呑口断面概略計算"
inline constexpr int16_t kReturnFromSedimentTool = 5;  // the level-area-volume screen's "計画堆砂量計算m3"
inline constexpr int16_t kReturnFromInfilTool = 7;     // an outlet sheet's "浸透量計算 (m3/s)"
inline constexpr int16_t kReturnFromPondingTime = 8;   // the simplified method's input screen, to the ponding time
inline constexpr int16_t kReturnFromRoughVolume = 9;   // the level-area-volume screen's "概略容量m3" (also KanbenFromHfv)
inline constexpr int16_t kReturnFromSynthTool = 61;    // the rainfall screen's "2強度式の合成"
inline constexpr int16_t kReturnFromConvTool = 62;     // the rainfall screen's "分･時間式の変換"

// NavBackFlag.
inline constexpr int16_t kNavForward = 0;    // left forwards ("次画面", "完了")
inline constexpr int16_t kNavBackward = -1;  // left by "当初", "前画面" or "ﾒﾆｭｰ"

// DataChanged, besides the 0/1 flag.
inline constexpr int16_t kDataChangedByCaller = 2;  // while Close, New or Open clear the data

// ReadStatus after a read (and after a routing).
inline constexpr int16_t kReadStatusOk = 0;         // read (or routed)
inline constexpr int16_t kReadStatusOtherKind = 1;  // another kind of data, a read error; a case that could not be routed
inline constexpr int16_t kReadStatusRefused = 2;    // refused; a pond not routed in this product mode

struct RunValues {
    // --- product and job
    int16_t ProductMode = kProductNetwork;  // 2 first product mode (network, active at start), 1 second (lateral)
    int16_t JobKind = 0;          // the work the user started: 0 network, 14 input chain, 11 pond data file,
                                  // 12 hydrograph output, 100 project open/save; tools 4..18, 81, 82
    int16_t PrintJobKind = 0;     // report and input chain 1..13 (1 main design report, 2 simplified method, ...)
    int16_t PrintJobSubKind = 0;  // sub-report of a print job
    int16_t PrintJobKindSaved = 0;     // a design screen's PrintJobKind while a tool it called prints
    int16_t PrintJobSubKindSaved = 0;  // and its PrintJobSubKind
    // --- current case and loop
    int16_t CurSectionCase = 1;   // assumed outlet section (case) being calculated, 1..SectionCaseCount
    int16_t LoopI = 0;            // shared loop counter; tells the outlet-discharge routine the facility slot
    // --- time bases of the routing run, set by the network driver
    float RoutingResultStep = 0;  // minutes per result step
    float RainDurationMin = 0;    // rainfall duration (min); compared in single precision
    float JisekiDurationMin = 0;  // duration (min) of a recorded rainfall
    float RowTimeMin = 0;         // time (min) of the row being filled
    int32_t RainEndStep = 0;      // last step of the rainfall
    double PeakRain = 0;          // largest step rainfall (mm) of the pond's design hyetograph, scales the rain
                                  // axis of the graphs; also called BasinPeakInflow (result file), RainPeakDepth
    // --- navigation of the input chains
    int16_t NavBackFlag = 0;      // -1 when the last input screen was left by "当初", "前画面" or "ﾒﾆｭｰ", 0 when left
                                  // forwards ("次画面", "完了"); the start screen reads it when activated
    int16_t SkipMainRefresh = 0;  // 1 tells the main window not to reload after a modal screen returns
    int16_t SkipToolPrint = 0;    // 1 while the user moves between a stand-alone tool's screens; 0 lets the
                                  // tools menu preview the tool's report when it is activated again
    int16_t ReturnContext = 0;    // which screen opened a tool that hands its result back (kReturnFrom*)
    int16_t KanbenFromHfv = 0;    // kReturnFromRoughVolume while the simplified method runs from the
                                  // level-area-volume screen, else 0
    int16_t ToolCalcDone = 0;     // 1 when the basin totals of the current pond were last computed with a basin
                                  // area (AreaTotal not 0), else 0; 0 also marks them stale after a row edit
    std::string InputCaption;     // window caption of the input screens
    int16_t GridRow = 0;          // 1-based table row of the current cell of the active basin grid; read by
                                  // its row commands, never reset when a screen opens
    int16_t InputErrorShown = 0;  // 1 after a check of the level-area-volume or outlet screen showed its
                                  // message; those screens read it to skip a repeated message
    // --- level-area-volume screen ("hfv")
    int16_t HvGridFaRows = 100;   // data rows of the entered grid fa; set to 100 on every load of the screen
    int16_t HvGridFbRows = 100;   // data rows of the used grid fb; 100 on load, raised to the used table's row
                                  // count when the sediment recalculation grows that table beyond it
    // --- river conditions screen ("kadojoken"): values it keeps from one showing to the next
    int32_t RiverLevelGridRows = 0;    // data rows of the entered river-level grid, computed whenever the entered
                                       // series is chosen or its pitch changes; 0 before the first time
    int16_t RiverSectionDrawState = 0; // what "表示" of the coordinate section chose last: 1 the drawing, 2 the
                                       // guide, 0 before its first click
    // Results of the planned-sediment tool handed back to the level-area-volume screen
    // (ReturnContext 5), per year 1..kTaisaYears: the yearly volume (m3) of "毎年堆積土砂を除去する場合"
    // and the cumulative volume (m3) of "工事工区面積により計算する場合".
    FixedTable<double, 1> TaisaYearVolume{{kTaisaYears}};
    FixedTable<double, 1> TaisaYearCumVolume{{kTaisaYears}};
    // --- flood animation ("ｼﾐｭﾚｰｼｮﾝ"): the choices of its window, kept while the program runs
    int16_t FramesPerSecond = 0;  // frames a second of playback and video, 1..30; 0 before the first opening (10)
    int16_t RepeatCount = 0;      // passes of a video, 1..; 0 before the first opening (1)
    // --- change tracking
    int16_t DataChanged = 0;      // 1 after an input changed that has not been saved
    int16_t EntryUnsaved = 0;     // 1 after an input screen stored a changed value that no save has written since;
                                  // unlike DataChanged no screen's refresh clears it (core/model/entrymark.h)
    int16_t ToolWorkUnsaved = 0;  // 1 after a tool's screen stored a changed input that no whole-project save has
                                  // written since (the project file holds the tools' blocks; core/model/entrymark.h)
    int16_t OptionsDirty = 0;     // 1 after the settings changed
    int16_t ProjectSaved = 0;     // 1 after the whole project was saved
    // --- files
    std::string DataFolder;       // root of DATA, SystemData, ... (Lunetra/KELVO-1 under the documents folder)
    std::string DataFileName;     // path of the project or pond data file in use
    std::string ProjectFolder;    // folder of the last project or pond data file (ends in a separator)
    std::string ProjectFileTitle; // file name of that file
    int32_t HeldToolsToJudge = 0; // the tools whose values the last project or pond file brought and
                                  // whose opening has not judged them yet (kHeldTool*, core/files/recordcheck.h)
    std::string PathFolder;       // result of SplitPath / SplitExt: folder part, or name up to its last "."
    std::string PathFile;         // result of SplitPath / SplitExt: file part, or the extension
    std::string FileTag;          // tag of the record being read
    std::string WorkText;         // first item of a pond record as read
    int16_t ReadStatus = 0;       // 0 read, 1 another kind of data, 2 not readable
    int16_t DialogErrNo = 0;      // 0 when the last file dialog chose a file
    std::string FlowFormat;       // flow mask "###0.0000" or "###0.000"

    // Every value alike (the tests compare the model before and after a screen's work).
    bool operator==(const RunValues&) const = default;
};

}  // namespace kelvo
