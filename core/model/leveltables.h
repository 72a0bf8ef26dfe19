// Per-pond tables of the pond's storage (entered, used and refined level-area-volume tables), the
// hand-entered hydrograph, the step series of a calculation run, the per-case routing results and
// the automatic-calculation options.
//
// Every table is indexed (stage, pond, ...) except UpstreamInflowSum and StageInflowTotals, which
// are per stage. An inner bound of 1 marked "placeholder" is a series sized with one element and
// enlarged, keeping its contents, by its filler (the network calculation driver enlarges the step
// series to the run's step count, and the per-case results to the cases).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/fieldrange.h"
#include "core/model/table.h"

namespace kelvo {

// HvInputMode.
inline constexpr int16_t kHvLevelArea = 1;    // levels and areas entered
inline constexpr int16_t kHvLevelVolume = 2;  // levels and volumes entered

// SedimentRecalcAt.
inline constexpr int16_t kSedimentAtEntered = 1;  // the table recalculated at the entered levels
inline constexpr int16_t kSedimentAtPitch = 2;    // at the pitch HvRecalcPitch

// Accepted values of the level-area-volume tables (entered and used) and their options: what the
// calculation can route, refused by the grids' cells as typed or pasted and checked again before a
// calculation. Levels are elevations above
// the datum and may lie below 0; 10 km either side holds every real datum with room to spare.
inline constexpr FieldRange kHvLevelRange{"水位", NumericRange::Between(-10000.0, 10000.0),
                                          "水位は-10000～10000(m)の範囲で入力してください"};
// No pond has a water surface of 100 km2; the area grid's mask holds seven integer digits.
inline constexpr FieldRange kHvAreaRange{"水面積", NumericRange::Between(0.0, 1.0e8),
                                         "水面積は0～100000000(㎡)の範囲で入力してください"};
// The volume grid's mask holds ten integer digits.
inline constexpr FieldRange kHvVolumeRange{"容量", NumericRange::Between(0.0, 1.0e10),
                                           "容量は0～10000000000(m3)の範囲で入力してください"};
// A table needs its bottom row and a row above it to hold any water.
inline constexpr FieldRange kHvRowCountRange{"水位・水面積・容量の行数", NumericRange::AtLeast(2.0),
                                             "水位・水面積・容量は2行以上入力してください"};
// Depth of a table, last level less first level: the level searches of the direct routings reach
// 100 m above their start, and no stormwater pond is that deep.
inline constexpr FieldRange kHvDepthRange{"水位の範囲(最後の水位－最初の水位)", NumericRange::Between(0.0, 100.0),
                                          "水位の範囲は100m以下としてください"};
// Levels must not fall from row to row (equal levels are accepted).
inline constexpr std::string_view kHvLevelsFalling = "水位の入力{H(i)>=H(i-1)}が間違っています";
// Volumes of a level-and-volume table must not fall from row to row; its first volume is 0.
inline constexpr std::string_view kHvVolumesFalling = "容量は前の行の容量以上の数値を入力のこと";
inline constexpr std::string_view kHvFirstVolumeNotZero = "水位･容量入力では､最初の容量は０を入力のこと";
inline constexpr std::string_view kHvRowsBeyondTable = "行数が表の大きさを超えています";
inline constexpr FieldRange kHvRecalcPitchRange{"計算水位ピッチ", NumericRange::Above(0.0f),
                                                "計算水位ﾋﾟｯﾁは\r\n0より大きい数値を入力のこと"};
// Rows of the table refined at the level pitch: a 1 mm pitch over 10 m of depth.
inline constexpr int kMaxRefinedRows = 10000;
inline constexpr std::string_view kHvRecalcPitchTooFine = "計算水位ﾋﾟｯﾁが小さすぎます(水位表が10000行を超えます)";
inline constexpr FieldRange kSedimentLevelRange{"底の敷高", kHvLevelRange.accepted,
                                                "底の敷高は-10000～10000(m)の範囲で入力してください"};

// HydroCaseMatch, also HydroCaseAnyMismatch.
inline constexpr int16_t kHydroCaseSame = 1;     // the export chose the case stored before
inline constexpr int16_t kHydroCaseDiffers = 2;  // it chose another case

// CaseSelect.
inline constexpr int16_t kCaseListed = 1;     // a case listed and selectable
inline constexpr int16_t kCaseSetAside = 2;   // a case set aside by the automatic calculation

// RoutingEndState: how the last direct run stopped.
inline constexpr int16_t kRoutingEndRanThrough = 0;    // ran to the last step
inline constexpr int16_t kRoutingEndEmpty = 1;         // the pond emptied
inline constexpr int16_t kRoutingEndSteadyBottom = 2;  // steady level (nothing in, nothing out) with water left in the pond
inline constexpr int16_t kRoutingEndFullSteady = 3;    // the regulating pond stayed full after the peak

// Largest number of calculation steps of a pond (PondStepCount and every step series). The
// calculation refuses a pond that needs more, and the project reader never sizes beyond it.
inline constexpr int32_t kMaxPondSteps = 100000;
// Largest row count of a pond's level-discharge table (HqRowCount is a 16-bit count).
inline constexpr int32_t kMaxHqRows = 32767;

// AutoCalcMode (AutoCalcModeCode); AutoCalcOption has one element per mode.
inline constexpr int16_t kAutoCalcNone = 1;          // no automatic calculation
inline constexpr int16_t kAutoCalcMinOrifice = 2;    // smallest lowest-orifice section
inline constexpr int16_t kAutoCalcMinVolume = 3;     // smallest pond volume
inline constexpr int16_t kAutoCalcGivenOrifice = 4;  // result of a given lowest orifice
inline constexpr int kAutoCalcModes = 4;


// Accepted flows (m3/s) of an entered hydrograph: none negative, and a generous physical upper
// limit beyond the largest flood of any river.
inline constexpr FieldRange kHydroFlowRange{"ハイドログラフの流量", NumericRange::Between(0.0, 1.0e5),
                                            "流量は0から100000(m3/s)までの値としてください"};

struct LevelSeriesTables {
    // --- level-area-volume tables of the pond
    PondTable<int16_t> HvInputMode{"HvInputMode", Grp::Main};                 // table entered as 1 level and area, 2 level and volume
    PondTable<int16_t> HvEntRowCount{"HvEntRowCount", Grp::Main};             // rows of the entered table (the screen stores 1 when it finds 0)
    PondTable<double, 1> HvEntH{"HvEntH", Grp::Main, {100}};                  // entered levels (m), rising; grown beyond 100 rows by the automatic calculation's save
    PondTable<double, 1> HvEntA{"HvEntA", Grp::Main, {100}};                  // water-surface area (m2) at each entered level (mode 1); grown beyond 100 rows by the automatic calculation's save
    PondTable<double, 1> HvEntV{"HvEntV", Grp::Main, {100}};                  // entered (mode 2) or computed volume (m3) at each level; grown beyond 100 rows by the automatic calculation's save
    PondTable<int16_t> HvUsedRowCount{"HvUsedRowCount", Grp::Main};           // rows of the table used by the routing
    PondTable<int16_t> HvUsedRowCountSaved{"HvUsedRowCountSaved", Grp::Main}; // copy of HvUsedRowCount taken before the routing extends the used table; copied back for every pond after the run
    PondTable<int16_t> HvUsedRowCountBase{"HvUsedRowCountBase", Grp::Main};   // used-table rows as set up by the project reader or the lateral-overflow setup; HvUsedH at this row is the top level the routing searches for
    PondTable<int16_t> HvStoredRowCount{"HvStoredRowCount", Grp::Main};       // HvUsedRowCount + 1, set by the project writer before it writes the table
    PondTable<double, 1> HvUsedH{"HvUsedH", Grp::Main, {100}};                // levels (m) of the table used by the routing
    PondTable<double, 1> HvUsedA{"HvUsedA", Grp::Main, {100}};                // water-surface area (m2) at each used level
    PondTable<double, 1> HvUsedV{"HvUsedV", Grp::Main, {100}};                // volume (m3) at each used level
    PondTable<int16_t> HvExtraRows{"HvExtraRows", Grp::Main};                 // rows added above the used table up to the highest level at the level pitch: Int((upper - lower) / pitch + 0.5); 0 when none
    PondTable<int16_t> HvEnteredTopRow{"HvEnteredTopRow", Grp::Main};         // row of the refined table whose level equals the used table's top level, set by the routing at the start of a run; 0 when none
    PondTable<double, 1> HvPitchH{"HvPitchH", Grp::Main, {150}};              // levels (m) of the table refined at the level pitch (entered levels plus one every pitch); enlarged by its builder
    PondTable<double, 1> HvPitchA{"HvPitchA", Grp::Main, {150}};              // area (m2) at each refined level, interpolated from the entered table
    PondTable<double, 1> HvPitchV{"HvPitchV", Grp::Main, {150}};              // volume (m3) at each refined level: previous volume + (H - Hprev) * (A + Aprev) / 2
    PondTable<double, 1> HvPitchSaveH{"HvPitchSaveH", Grp::Main, {1}};        // placeholder (rows): save copy of HvPitchH kept by the outlet level-table builder while it works
    PondTable<double, 1> HvPitchSaveA{"HvPitchSaveA", Grp::Main, {1}};        // placeholder (rows): save copy of HvPitchA kept by the outlet level-table builder
    PondTable<double, 1> HvPitchSaveV{"HvPitchSaveV", Grp::Main, {1}};        // placeholder (rows): save copy of HvPitchV kept by the outlet level-table builder
    PondTable<int16_t> LevelTableRowCount{"LevelTableRowCount", Grp::Main};   // rows of the level table for the outlet level table: HvUsedRowCount plus the outlet levels inserted
    PondTable<float> DischargePitch{"DischargePitch", Grp::Main};             // level pitch (m) of the level-discharge table: 0.1, 0.05, 0.02 or 0.01
    PondTable<int16_t> HqTableRowCount{"HqTableRowCount", Grp::Main};         // row capacity of the level-discharge tables, set (capped to 16 bits) by the project writer from the used table's top level and DischargePitch; the table builder enlarges the tables beyond it when needed
    PondTable<int16_t> HqRowCount{"HqRowCount", Grp::Main};                   // rows of the level-discharge table of the case built last
    PondTable<double> PondHWL{"PondHWL", Grp::Main};                          // HWL (m) of the pond = entry OutletFacilityCount+1 of OutletEntryLevel
    PondTable<double> PondCircumference{"PondCircumference", Grp::Main};      // 2*sqrt(3.1415*A): perimeter (m) of the circle of the pond's area at a marked row of the used table; 100 when no row is marked
    PondTable<double> PitArea{"PitArea", Grp::Main};                          // inner area (m2) of the pit leading to the orifice

    // --- sediment (dead storage)
    PondTable<int16_t> SedimentRecalc{"SedimentRecalc", Grp::Main};           // recalculate the table for the sediment volume: 1 yes, 2 no
    PondTable<int16_t> SedimentRecalcAt{"SedimentRecalcAt", Grp::Main};       // recalculation 1 at the entered levels, 2 at a pitch
    PondTable<float> HvRecalcPitch{"HvRecalcPitch", Grp::Main};               // level pitch (m) of the recalculated table
    PondTable<double> SedimentVolume{"SedimentVolume", Grp::Main};            // sediment volume (m3)
    PondTable<double> SedimentLevel{"SedimentLevel", Grp::Main};              // level (m) filled by the sediment volume: the bottom level at which the pond is normally empty, rounded to 0.001
    PondTable<double> SedimentLevelArea{"SedimentLevelArea", Grp::Main};      // water-surface area (m2) at SedimentLevel (mode 1, square-root interpolation of the areas)
    PondTable<double> SedimentLevelVolume{"SedimentLevelVolume", Grp::Main};  // volume (m3) at SedimentLevel (mode 2, linear interpolation)

    // --- hand-entered inflow hydrograph and hydrograph-file options
    PondTable<int32_t> HydroCount{"HydroCount", Grp::Main};                   // number of flows of the entered hydrograph
    PondSeries<double> HydroFlows{"HydroFlows", Grp::Main, {1}};            // placeholder (rows): flows (m3/s) of the entered or read hydrograph
    PondTable<int16_t> HydroFileOut{"HydroFileOut", Grp::Main};               // write the pond's outflow hydrograph file: 1 yes, 2 no
    PondTable<int16_t, 1> HydroFileFacilityOut{"HydroFileFacilityOut", Grp::Main, {11}}; // per facility: its outflow goes into the file, 1 yes, 2 no
    PondTable<int16_t> HydroFileCase{"HydroFileCase", Grp::Main};             // case whose hydrograph is written
    PondTable<float> HydroFileEndTime{"HydroFileEndTime", Grp::Main};         // last time (min) written to the file
    PondTable<int16_t> HydroCaseMatch{"HydroCaseMatch", Grp::Main};           // 1 when the case the hydrograph export chose automatically equals the case stored before, 2 when it differs

    // --- time series of a calculation run (per calculation step)
    PondTable<int32_t> PondStepCount{"PondStepCount", Grp::Main};             // number of calculation steps of the pond's results (steps + 2)
    PondSeries<double> RainSeries{"RainSeries", Grp::Main, {1}};            // placeholder (steps): rainfall of each step of the pond's design hyetograph
    PondSeries<double> RainArranged{"RainArranged", Grp::RunoffM, {1}};     // placeholder (steps): rainfall (mm) weighted by the unit hydrograph at each step (the report prints its sum); triangular unit-hydrograph method only
    PondSeries<double> RiverRainSeries{"RiverRainSeries", Grp::Main, {1}};  // placeholder (steps): the pond's block rainfall intensity (mm/hr) of each step arranged into the hyetograph shape, printed as "降雨強度"; also called RainIntensitySeries
    PondSeries<double> RiverRainArranged{"RiverRainArranged", Grp::RunoffM, {1}}; // placeholder (steps): river-side rainfall (mm) weighted by the unit hydrograph at each step; triangular unit-hydrograph method only
    PondSeries<double> InflowFlows{"InflowFlows", Grp::Main, {1}};          // placeholder (steps): inflow (m3/s) of the pond's own basin: basin runoff Qor in the first product mode, channel inflow in the second
    PondSeries<double> PondInfilSeries{"PondInfilSeries", Grp::Main, {1}};  // placeholder (steps): infiltration Qs (m3/s) of the basin's infiltration facilities
    PondSeries<double> PondInflowSeries{"PondInflowSeries", Grp::Main, {1}}; // placeholder (steps): combined inflow Qi (m3/s) = basin runoff - basin infiltration + upstream inflow
    PondSeries<double> UpstreamLagged{"UpstreamLagged", Grp::Main, {1}};    // placeholder (steps): outflow of the pond shifted by its arrival time to the downstream pond
    StageSeries<double> UpstreamInflowSum{"UpstreamInflowSum", Grp::Main, {1}}; // (stage, step), placeholder: inflow reaching a pond of the stage from the previous stage (Qok)
    StageTable<double, 1> StageInflowTotals{"StageInflowTotals", Grp::Main, {2}}; // (stage, 1..2): 1 = sum of InflowFlows over the stage's ponds at the step considered, 2 = running total carried down the stages
    PondSeries<std::string> StepDateTime{"StepDateTime", Grp::Main, {1}};   // placeholder (steps): date-time label of each step of a recorded rainfall
    PondSeries<double, 2> PondSummarySeries{"PondSummarySeries", Grp::Main, {3, 1}}; // (column 1..3, step placeholder): columns n+2, n+4 and n+5 of case 1's routing result table

    // --- routing results per case
    PondTable<int32_t, 1> CaseStepCount{"CaseStepCount", Grp::Main, {5}};     // time steps routed for each case
    PondTable<float, 1> CaseEndTime{"CaseEndTime", Grp::Main, {5}};           // time (min) at which the case's routing ended, from CaseStepCount and RoutingResultStep by the routing method's rule
    PondTable<float, 1> CaseEmptyTime{"CaseEmptyTime", Grp::Main, {5}};       // time until the pond is empty: CaseEndTime (min); for pond types 7 and 8 the hours after the end of the rain
    PondTable<float> PondEmptyTimeMax{"PondEmptyTimeMax", Grp::Main};         // largest CaseEndTime over the cases (min)
    PondTable<double, 1> CaseQoMax{"CaseQoMax", Grp::Main, {1}};              // placeholder (cases): maximum outflow qomax (m3/s) to the downstream side, the largest column n+5 of the routing result table; two-tank pond: 1 = inflow tank, 2 = regulating pond
    PondTable<double, 1> CaseQohorMax{"CaseQohorMax", Grp::Main, {1}};        // placeholder (cases): maximum discharge (m3/s) through the outlet facilities without in-pond infiltration
    PondTable<double, 1> CaseQsMax{"CaseQsMax", Grp::Main, {1}};              // placeholder (cases): maximum in-pond infiltration Qsmax (m3/s)
    PondTable<double, 1> CaseHMax{"CaseHMax", Grp::Main, {1}};                // placeholder (cases): maximum water level Hmax (m)
    PondTable<double, 1> CaseFMax{"CaseFMax", Grp::Main, {1}};                // placeholder (cases): maximum water-surface area Fmax (m2)
    PondTable<double, 1> CaseVMax{"CaseVMax", Grp::Main, {1}};                // placeholder (cases): maximum storage Vmax (m3)
    PondTable<std::string, 1> SectionQOverMark{"SectionQOverMark", Grp::Main, {5}}; // "Over" when the case's CaseQoMax exceeds AllowableQc, else 4 blanks
    PondTable<std::string, 1> SectionHOverMark{"SectionHOverMark", Grp::Main, {5}}; // "Over" when the case's CaseHMax exceeds the pond's limit level, else 4 blanks
    PondTable<std::string, 1> SectionCutoffMark{"SectionCutoffMark", Grp::Main, {5}}; // "*" when the case's run ended before the pond emptied (water left at its last step), else empty
    PondTable<int16_t, 1> CaseSelect{"CaseSelect", Grp::Main, {5}};           // 1 a case listed or selectable (every case 1..SectionCaseCount after a normal run), 2 a case set aside by the automatic calculation, 0 unset
    PondTable<int16_t> RoutingEndState{"RoutingEndState", Grp::Main};         // how the last direct run stopped: 0 ran to the last step, 1 pond emptied, 2 steady level (nothing flows in or out) with water left in the pond, 3 a two-tank pond's regulating pond stayed unchanged at or above its HWL after the inflow peak
    PondTable<int16_t> NoOutletPond{"NoOutletPond", Grp::Main};               // two uses in turn: the routing sets 1 for a pond without an assumed outlet section; after all cases the network calculation overwrites it with the optimum case (smallest net storage CaseVMax - CaseVoidVolume among the cases within Qc and the HWL; 0 when none qualifies), which the hydrograph files and reports read; the optimum case is also called FeasibleCase, PondOptimalCase, MinStorageCase, PickedCase
    PondTable<double> PeakInflow{"PeakInflow", Grp::Main};                    // largest inflow (m3/s) of the pond in the run; not stored
    PondTable<double> PondQoDiagram{"PondQoDiagram", Grp::Main};              // outflow shown on the main window's network and the system diagram
    PondTable<double> PondQiDiagram{"PondQiDiagram", Grp::Main};              // inflow shown on the main window's network and the system diagram
    PondTable<double> PondQsDiagram{"PondQsDiagram", Grp::Main};              // infiltration shown on the main window's network and the system diagram
    PondTable<int16_t> PondNotCalculated{"PondNotCalculated", Grp::Main};     // 1 once a run left the pond without results (MarkPondNotCalculated), until it is calculated again: the report leaves it out
    PondTable<double> UpstreamQAtPeak{"UpstreamQAtPeak", Grp::Main};          // flow of each pond of the previous stage at the chosen step of the downstream pond
    PondTable<double> UpstreamQsAtPeak{"UpstreamQsAtPeak", Grp::Main};        // infiltration of each pond of the previous stage at the chosen step of the downstream pond

    // --- automatic calculation
    PondTable<int16_t> AutoCalcMode{"AutoCalcMode", Grp::Main};               // AutoCalcModeCode: 1 none, 2 minimum lowest orifice section, 3 minimum pond volume (up to twice the first), 4 result of a given lowest orifice
    PondTable<int16_t, 1> AutoCalcOption{"AutoCalcOption", Grp::Main, {4}};   // option states: element k is 1 for the chosen mode k, others 0 (the clear sets 1, 0, 0, 0)
    PondTable<int16_t> AutoVolumeScaled{"AutoVolumeScaled", Grp::Main};       // 1 once the minimum-volume calculation has scaled the pond's volumes; 0 when the automatic calculation is cleared
};

}  // namespace kelvo
