// What the print dispatcher works out for the page procedures of a report, and the choice of the
// probability-rainfall report's items that only it reads.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/model/projectvalues.h"
#include "core/model/readvalues.h"
#include "core/model/table.h"

namespace kelvo {

// PondRiverMark: how the river level influences a pond's outflow, one code set for every report.
inline constexpr int16_t kRiverMarkNone = 0;      // no river water-level influence
inline constexpr int16_t kRiverMarkOwnRain = 1;   // river level computed from the river's own rainfall
inline constexpr int16_t kRiverMarkPondRain = 2;  // river level computed from the pond's rainfall
inline constexpr int16_t kRiverMarkEntered = 3;   // river level entered as a series
inline bool RiverLevelComputed(int16_t mark) { return mark == kRiverMarkOwnRain || mark == kRiverMarkPondRain; }

// PrintLateralFlag.
inline constexpr int16_t kPrintLateralPond = 1;  // a lateral-overflow pond of the second product mode
inline constexpr int16_t kPrintOtherPond = 2;    // any other pond

// OrificeCaseMode (kept in ReportChoiceValues).
inline constexpr int16_t kPrintEveryCase = 1;     // every assumed-section case
inline constexpr int16_t kPrintHydroFileCase = 2;  // only the case whose hydrograph is written

// What the report prints for the ponds a main-report cover speaks for (the pond itself or, on the
// final pond's cover of a network's report, every pond the report prints): the cover's contents
// list names these and nothing else.
struct CoverContents {
    std::array<bool, kPrintItems + 1> item{};  // (i) item 1..10 prints pages
    bool riverRain = false;       // item 4: the river's rainfall and runoff table
    bool upstreamInflow = false;  // item 4: the inflow from the upstream ponds
    bool outletFlows = false;     // item 7: the per-outlet table of a pond with a spillway
    bool tankOutletFlows = false; // item 7: the per-outlet table of a two-tank pond
    bool sectionLevels = false;   // item 7: a lateral-overflow pond's channel section levels
};

inline constexpr int kProbRainPrintItems = 9;    // items of the probability-rainfall report
inline constexpr int kProbRainPrintPeriods = 25;  // its return periods, 500 years first

struct ReportValues {
    // --- report choice read by the dispatcher (OrificeCaseMode is a report-choice value)
    FixedTable<int16_t, 1> ProbRainPrintItems{{kProbRainPrintItems}};  // probability-rainfall report: 1 = print item 1..9

    // --- the probability-rainfall tool's print selection and chart views, kept for the run
    FixedTable<float, 1> ProbRainPrintPeriods{{kProbRainPrintPeriods}};  // (k) 1 = the formula of return period k prints
    int16_t RitPrintPeriodCount = 0;  // return periods printed, counted by "印刷"
    int16_t RitPrintOn = 0;           // 1 the results print, 2 not, 0 unset
    int16_t RitRainFormulaShow = 0;   // 1 the formula list names the method above each formula, 2 not
    int16_t RitPageNumberPrint = 0;   // the selection's page-number choice: 1 有, 2 無
    int16_t RitColorPrint = 0;        // 1 colour pens, 2 black pens
    int16_t RitCurDuration = 0;       // duration 1..30 of the exceedance chart (screens and report page)
    int16_t RitGraphPeriod = 0;       // intensity graph view: 1 every return period, 2..26 period k = view - 1

    // --- set by the dispatcher for the page procedures
    std::string DeltaTFormat, DeltaTFormatWide;          // masks of times at the DeltaT pitch: "####0.0"/"######0.0" or "####0"/"######0"
    std::string PrintPitchFormat, PrintPitchFormatWide;  // the same for the print pitch PrintPitch
    int16_t OutputPitchSteps = 0;                        // PrintPitch / DeltaT, rounded: calculation steps per printed row
    FixedTable<std::string, 2> PondFileName{{kMaxStages, kMaxPondsPerStage}};  // file-name part of each pond's data-file path
    int16_t RainDiffersFlag = 0;                         // 1 when some pond of stages 1..n-1 has a design rainfall other than pond 1 of the last stage n
    FixedTable<int16_t, 2> PondRainDiffers{{kMaxStages, kMaxPondsPerStage}};  // 1 for each such pond; also RainDiffers
    FixedTable<int16_t, 2> PondRiverMark{{kMaxStages, kMaxPondsPerStage}};    // kRiverMark*; also RiverLevelMark, RiverRainPrintMark
    int16_t RiverRainSameUsed = 0;  // 1 when a marked pond's river level is computed from the pond's rainfall; also RiverFlowSameRain
    int16_t RiverRainOwnUsed = 0;   // 1 when one is computed from a rainfall of the river's own; also RiverFlowOwnRain
    int16_t PrintCaseCount = 0;     // cases of the current pond not set aside (CaseSelect other than 2)
    int16_t PrintEveryStage = 0;    // stage passes of the main report: StageCount, or 1 when only the current pond prints
    int16_t PrintStage = 0;         // the last selected pond in printing order: its stage ...
    int16_t PrintPond = 0;          // ... and pond
    int16_t LastPrintItem = 0;      // highest item number that will be printed, 0 when none
    CoverContents Cover;            // the contents of the cover printed next
    int16_t PrintLateralFlag = 0;   // kPrintLateralPond or kPrintOtherPond for the pond being printed; also LateralReport
    int16_t HvTopRow = 0;           // row of the refined level table (HvPitchH) at the top of the used table; also LevelTableTopRow
    std::array<int32_t, 2> PrintMinutes{};  // (0) printed duration less one result step, (1) PrintEndMinutes less one step (min)

    // --- left by the outlet-facility tables for the calculation conditions
    float MieC1TablePending = 0;  // 1 after an outlet table listed an orifice whose C1 is a manual code (9, 9.9), until the C1 table page prints; also C1TableFlag
};

}  // namespace kelvo
