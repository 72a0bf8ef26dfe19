// Values of the network calculation: the run-wide values of the hyetographs, the inflow and the
// per-pond chain, and the state of the automatic search of one pond.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/fieldrange.h"
#include "core/model/table.h"

namespace kelvo {

// AutoOrificeLimit: what the orifice search keeps.
inline constexpr int16_t kAutoLimitBoth = 1;       // the HWL and the allowable discharge
inline constexpr int16_t kAutoLimitLevel = 2;      // the HWL only
inline constexpr int16_t kAutoLimitDischarge = 3;  // the allowable discharge only

// Accepted parts of the trial orifice's section ratio (two-character fields; 0 in either part makes
// the ratio 1:1) and the multiples of the volume search (its list offers 2..5).
inline constexpr double kLargestOrificeRatioPart = 99.0;
inline constexpr FieldRange kOrificeRatioHRange{"オリフィス断面比率(高さ)", {0.0, false, kLargestOrificeRatioPart, true},
                                                "縦の比率は0より大きいこと"};
inline constexpr FieldRange kOrificeRatioWRange{"オリフィス断面比率(幅)", {0.0, false, kLargestOrificeRatioPart, true},
                                                "横の比率は0より大きいこと"};
inline constexpr FieldRange kAutoVolumeMultipleRange{"最小池容量の倍数", NumericRange::Between(2.0, 5.0),
                                                     "2から5までの値を選択してください"};

struct CalcValues {
    // --- hyetographs and inflow of the pond being calculated
    int32_t RiverRainStepCount = 0;   // blocks of the river-side hyetograph (or steps of the recorded river rainfall) last built
    double RiverPeakRain = 0;         // largest block rain (mm) of the river-side hyetograph
    int16_t NegativeIntensity = 0;    // 1 when a block increment of an intensity formula came out negative
    double FormulaAEdit = 0;          // coefficient a of the formula used for the last block (the rainfall screen's edit buffer)
    double FormulaBEdit = 0;          // coefficient b of that formula
    float FormulaNEdit = 0;           // exponent part n of that formula
    float FormulaMEdit = 0;           // exponent part m of that formula
    // --- the rainfall screen (values shared by its handlers and the next pond's screen)
    int32_t RainMinutes = 0;          // minutes the intensity formula covers: 1440 in 24-hour mode, T x 60 in whole-duration mode
    int16_t FormulaEntry = 1;         // the formula (1 or 2) the coefficient fields edit
    std::string WorkSuffix;           // ")" after |b| in the formula picture of forms 1 and 2, else ""
    float RainHoursCur = 0;           // the duration T (h) the screen last showed
    double Rain24FromFormula = 0;     // the 24-hour rainfall (mm) last computed from formula 1
    double FormulaA1Prev = 0;         // formula 1 of the pond last left forward: seeds a pond without one
    double FormulaB1Prev = 0;
    float FormulaN1Saved = 0;
    float FormulaM1Saved = 0;
    int16_t ReturnPeriodPrev = 0;     // the return period that formula was entered for
    int16_t TiUnitPrev = 0;           // and its unit of ti
    int16_t RainHandedStage = 0;      // the pond whose rainfall screen was last left forward in the project in memory
    int16_t RainHandedPond = 0;       // (stage, pond; 0 none): a pond without rainfall of its own starts from it (core/calc/handedrain.h)
    int16_t RainScreenResume = 0;     // set when a tool's printer list takes the focus; the rainfall screen keeps its own resume flag
    int32_t RainLagSteps = 0;         // steps of one block's runoff response: Int((ArrivalTime + RainPitch) / DeltaT + 0.5)
    int32_t RiverRainLagSteps = 0;    // the same for the river basin
    // --- per-pond chain and network driver
    float PrintEndMinutes = 0;        // end time (min) the reports print to, set for each printed case; cleared for each pond calculated
    float PrintEndChosen = 0;         // the end (min) the user typed as the printed duration's, 0 when none; cleared with PrintEndMinutes
    int16_t PrintChoiceMade = 0;      // 1 once the report-choice window has set up its choices; a calculation clears it
    int16_t RoutingDoneMark = 0;      // cleared before each pond of a calculation
    int16_t ToolCalcFresh = 0;        // cleared before each pond of a calculation
    int16_t ToolEditedSinceResult = 0;  // 1 once an input of the open tool's result was stored after that result (tools/common/toolresult.h)
    float DischargePitchCur = 0;      // level step (m) of the level-discharge table of the pond being calculated
    // --- automatic calculation of one pond
    int16_t AutoOrificeLimit = 1;     // what the orifice search keeps: 1 the HWL and the allowable discharge, 2 the HWL, 3 the allowable discharge
    int16_t AutoVolumeMaxMultiple = 3;  // the volume search enlarges the pond at most to this many times (2..5)
    float OrificeRatioH = 1;          // height part of the trial orifice's section ratio
    float OrificeRatioW = 1;          // width part of the trial orifice's section ratio
    float AutoOrificeRatio = 1;       // height / width of the trial orifice, to 0.001
    float AutoVolumeRate = 0;         // volume change rate (%) of the volume search, two decimals
    PondTable<double, 1> AutoHvSavedA{"AutoHvSavedA", Grp::Main, {100}};  // used-table areas (m2) before the volume search scaled them
    PondTable<double, 1> AutoHvSavedV{"AutoHvSavedV", Grp::Main, {100}};  // used-table volumes (m3) before the volume search scaled them
    PondSeries<double> UpstreamOutflow{"UpstreamOutflow", Grp::Main, {1}};  // placeholder (steps): the pond's adopted outflow per step as the hydrograph writer left it, before the delay to the next stage (UpstreamLagged holds the delayed copy)

    // Every value alike (the tests compare the model before and after a screen's work).
    bool operator==(const CalcValues&) const = default;
};

}  // namespace kelvo
