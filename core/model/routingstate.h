// State of the flood routing that has no pond index: the per-step results of the pond routed last,
// its level-discharge-storage table, the run values the routing procedures share, and the scalars
// that the per-pond result file keeps with those results.
//
// The per-step tables hold the pond routed last; the network calculation driver sizes them (clearing
// them) before each pond and stores them in the pond's result file before it routes the next pond.
// They are not per-pond tables, so ModelAlloc never touches them; an unsized table throws on access.
// Sizes chosen by the driver, with T = PondStepCount(stage, pond), F the facility count
// (OutletFacilityCount, or TankOutletCount(stage, pond, 1) of a two-tank pond when not smaller) and
// K the cases (1 for a pond without outlet section, 3 for a two-tank pond, else SectionCaseCount):
//   ResLevel, ResStorage, ResArea, ResInflow (T, K); RoutingResultTable (F + 5, T, K);
//   HqLevel, HqVolume (K, rows); HqDischarge (K, 2, F + 3, rows).
// For a two-tank pond the case index of the per-step tables is the tank: 1 the inflow tank, 2 the
// regulating pond, and for level, storage and area 3 the two tanks joined.
//
// Per-pond and per-case results of a run (CaseHMax, CaseQoMax, RoutingEndState, OutletMix,
// NoOutletPond, HvEnteredTopRow, PondSummarySeries, ...) are per-pond tables in leveltables.h and
// outlettables.h; the time bases of a run (RoutingResultStep, RainDurationMin, RainEndStep, PeakRain)
// and CurSectionCase are in runvalues.h.
//
// Units: levels m (elevations), areas m2, volumes m3, flows m3/s, times min.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/table.h"

namespace kelvo {

// Case index of the per-step and per-case results of a two-tank pond.
inline constexpr int16_t kInflowTankIndex = 1;      // the inflow tank
inline constexpr int16_t kRegulatingPondIndex = 2;  // the regulating pond
inline constexpr int16_t kJoinedTanksIndex = 3;     // the two tanks joined (level, storage, area)
// Case dimension of a two-tank pond's result tables: the three indexes above.
inline constexpr int kTwoTankResultCases = kJoinedTanksIndex;

// Discharge set of HqDischarge.
inline constexpr int16_t kSetAsEntered = 1;  // the openings as entered
inline constexpr int16_t kSetAfterRain = 2;  // after the rain (OrificeRaiseRule 1)

// NoOrificeCase.
inline constexpr int16_t kCaseWithoutOrifice = 1;  // no facility of the case is an orifice (kinds 0..2)
inline constexpr int16_t kCaseWithOrifice = 2;     // some facility is

struct RoutingState {
    // --- per-step results of the pond routed last, (step 1..PondStepCount, case)
    VbArray<double, 2> ResLevel;    // water level H (m) at the step
    VbArray<double, 2> ResStorage;  // storage V (m3) at the step, never below 0
    VbArray<double, 2> ResArea;     // water-surface area F (m2) at the step
    // Total outflow Qo (m3/s) of the step as the table routing keeps it for its storage equation;
    // the direct methods clear it; for a pond the direct routing handles without outlet section it
    // holds the inflow, which is then the outflow.
    VbArray<double, 2> ResInflow;
    // Discharges (m3/s) of the step, (column, step, case), n = OutletFacilityCount:
    //   1..n  discharge of facility k (the infiltration of the infiltration kinds 3, 5, 9..12)
    //   n+1   discharge over the spillway
    //   n+2   total outflow Qo = sum of columns 1..n+1, rounded with RoundFactor4
    //   n+3   not filled by the routing (0)
    //   n+4   in-pond infiltration Qs = sum of the infiltration columns, rounded with RoundFactor4, >= 0
    //   n+5   discharge to the downstream side = column n+2 - column n+4, >= 0
    // The inflow tank of a two-tank pond (case 1) uses columns 1..TankOutletCount + 5 likewise.
    VbArray<double, 3> RoutingResultTable;

    // --- level-discharge-storage table of the pond routed last (built only when RoutingOption is
    // 2; all 0 otherwise), rows 1..HqRowCount(stage, pond)
    VbArray<double, 2> HqLevel;   // (case, row): level (m) of the row
    VbArray<double, 2> HqVolume;  // (case, row): storage (m3) at the row's level
    // (case, set 1..2, column, row): discharges (m3/s); set 1 the openings as entered, set 2 after
    // the rain (orifice raised, OrificeRaiseRule 1); columns 1..n facilities, n+1 the spillway,
    // n+2 the total, n+3 the total with a pump or pond bottom that discharges nothing counted with
    // its C1 (set 1 only).
    VbArray<double, 4> HqDischarge;

    // --- results of the pond routed last without pond index
    int16_t NoOrificeCase = 0;   // 1 when no facility of the case is an orifice (every kind code 3 or above), else 2
    double PeakOutflow = 0;      // peak outflow (m3/s) of the pond: the largest CaseQoMax over its cases (a two-tank pond: CaseQoMax of the inflow tank)

    // --- run values shared by the routing procedures (they carry nothing from one pond to the next)
    int32_t RoutedStepCount = 0;   // steps routed so far by the current run; 0 at the start
    int32_t CurCaseStepCount = 0;  // set to RainEndStep at the start of a run; the graphs and the animation use it as the step count of the case they draw
    int16_t PondFullFlag = 0;      // 1 when the level of the step just routed was held at the high water level, else 0; read in the next step
    double LowestOutletVolume = 0; // storage (m3) up to the level of facility 2, rounded to 0.001, when facility 1 is a pond bottom without outlet (kind 6) and facility 2 is not

    // --- work values of one facility discharge evaluation (levels in m measured from the level of
    // facility 1 of the case: the datum of the routing copy)
    float FacilityQ = 0;              // result: discharge (m3/s) of the facility at RtLevel, single on purpose
    int16_t RtFlowRegime = 0;         // flow regime 1..6 to evaluate (1 weir flow through the opening, 2 orifice flow, 3 rectangular weir, 4 facility 1 and spillway at one level, 5 trapezoidal weir, 6 trapezoidal opening flowing full)
    double RtLevel = 0;               // water level at which the discharge is wanted
    double RtSillOffset = 0;          // sill of the facility being evaluated (its level minus that of facility 1)
    double RtOpeningTop = 0;          // RtSillOffset + DL: top of the opening
    double RtWeirLimit = 0;           // RtSillOffset + 1.2 DL: up to here the opening flows as a weir
    double RtOrificeLimit = 0;        // RtSillOffset + 1.8 DL: above here the opening flows as an orifice
    double RtWeirLimit2 = 0;          // the weir limit with the after-rain opening height DL2 (OrificeRaiseRule 1)
    double RtOrificeLimit2 = 0;       // the orifice limit with DL2 (OrificeRaiseRule 1)
    double RtCircleTop = 0;           // circular orifice: RtSillOffset + diameter
    double RtCircleOrificeLimit = 0;  // circular orifice: RtSillOffset + 1.8 diameter

    // --- values that the per-pond result file keeps with the results
    int32_t ResultStepCount = 0;      // steps held by the result file: PondStepCount(stage, pond) when the file was written or read
    int16_t ResultFacilityCount = 0;  // facility count n of the pond being prepared for routing (the first item of line 2 of the result file)
    int32_t RainStepCount = 0;        // blocks of the pond's design hyetograph: Int(60 / RainPitch * RainHours + 0.5), or the steps of a recorded rainfall
    int16_t GraphAxisExtendPct = 0;   // percentage (400 when the main window sets it) added to the graph maxima of the level-volume graph of the minimum-volume automatic calculation
    double HvGraphKeptVmax = 0;       // volume axis maximum (m3) the level-volume graph kept at trial 1 of the minimum-volume search for the later trials
    double HvGraphKeptAmax = 0;       // area axis maximum (m2) kept with it
};

}  // namespace kelvo
