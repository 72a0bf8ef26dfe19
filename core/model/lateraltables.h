// Tables of the lateral-overflow pond (second product mode): the side weir, the channel reach along
// it and its sections, the start-section and gate tables, the calculation sections, and the work
// series, per-point state and maxima of a lateral-overflow routing; plus the run-wide scalars.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/fieldrange.h"
#include "core/model/table.h"

namespace kelvo {

// Fixed inner bounds of the lateral-overflow tables (ModelAlloc; the readers and the reach set-up
// re-size them later).
inline constexpr int kLatWeirs = 1;        // weir blocks
inline constexpr int kLatSections = 200;   // entered and calculation sections, and reach points
inline constexpr int kLatTableRows = 100;  // rows of the start-section and gate tables
inline constexpr int kLatCases = 5;        // cases of the per-case maxima

// InflowMethod.
inline constexpr int16_t kInflowFromRain = 1;  // channel inflow computed from the pond's rainfall
inline constexpr int16_t kInflowSeries = 2;    // a flow series entered ("流量データ入力")
inline constexpr int16_t kInflowSeriesAlt = 3; // also a flow series: 2 and 3 both give the inflow as flow data

// WeirCoefCase: cases 1..3 are trapezoidal sections with face slopes.
inline constexpr int16_t kWeirCoefCaseRectangular = 4;  // rectangular section, no face slopes; taken when none is set
inline constexpr int16_t kWeirSlopeModeOwn = 2;  // the weir has a slope of its own ("独自勾配"), else the channel's

// StartTableMode (held as single).
inline constexpr float kStartTableComputed = 1.0f;  // "計算": built by the reach set-up
inline constexpr float kStartTableEntered = 2.0f;   // "手入力"

// ChanSectionInputMode.
inline constexpr int16_t kSectionInputDimensions = 1;   // "寸法入力(単･複断面)"
inline constexpr int16_t kSectionInputCoordinates = 2;  // "座標"

// SectionDataKind (held as single).
inline constexpr float kSectionKindDimensions = 1.0f;  // dimensions or coordinates
inline constexpr float kSectionKindWidthTable = 2.0f;  // 14 rows of level and water-surface width
inline constexpr float kSectionKindFullTable = 3.0f;   // 14 rows of level, width and wetted perimeter

// PondSide.
inline constexpr int16_t kPondSideRight = 1;  // "河川の右側"
inline constexpr int16_t kPondSideLeft = 2;   // "河川の左側"

// The overflow weir of a two-tank pond (its conditions screen). The width field refuses 0 and
// below, the crest field negatives; the upper limits (the masks hold four and three integer
// digits) are far above any real weir and keep the discharges finite.
inline constexpr FieldRange kTwoTankWeirWidthRange{"堰幅L(m)", NumericRange{0.0f, false, 10000.0, true},
                                                   "堰幅Lは\r\n0より大きい数値を入力のこと"};
inline constexpr FieldRange kTwoTankWeirCrestRange{"堰敷高Hc(m)", NumericRange::Between(0.0, 10000.0),
                                                   "敷高は\r\n0又は､0より大きい整数値を入力のこと"};

struct LateralPondTables {
    // --- Lateral-overflow pond inputs sized in both product modes
    // pond has outlet facilities: 1 "あり", 2 "なし" (outlet sheet); 0 in the first product mode; any
    // other value read from a file becomes 2
    PondTable<int16_t> LatOutletPresent{"LatOutletPresent", Grp::Main};
    // river level influences the pond outflow ("河川水位の影響考慮"): 1 "有", 2 "無", 0 unset; the outlet
    // sheet stores 1 when it finds 0, and 0 read from a lateral-overflow block becomes 1; also
    // called LatOutletOption, LatRiverLevelInfluence
    PondTable<int16_t> LatRiverInfluence{"LatRiverInfluence", Grp::Main};
    // channel inflow: 1 computed from the pond's rainfall ("降雨強度式(実績降雨を含む)から計算"), 2 or 3 a flow
    // series ("流量データ入力")
    PondTable<int16_t> InflowMethod{"InflowMethod", Grp::Main};
    // crest level Hc (m) at the weir's downstream end ("堰敷高Hc(m)="); also the crest of a two-tank
    // pond's overflow weir
    PondTable<float> WeirCrest{"WeirCrest", Grp::Main};
    // weir length L (m) ("堰幅L(m)="); also the width of a two-tank pond's overflow weir
    PondTable<float> WeirWidth{"WeirWidth", Grp::Main};
    // crest length LL (m) of the trapezoidal weir, 0 or positive ("堤頂長LL(m)=")
    PondTable<float> WeirCrestLength{"WeirCrestLength", Grp::Main};
    PondTable<float> WeirM1{"WeirM1", Grp::Main};  // upstream face slope m1/n1: m1
    PondTable<float> WeirN1{"WeirN1", Grp::Main};  // upstream face slope m1/n1: n1
    PondTable<float> WeirM2{"WeirM2", Grp::Main};  // downstream face slope m2/n2: m2
    PondTable<float> WeirN2{"WeirN2", Grp::Main};  // downstream face slope m2/n2: n2
    // discharge-coefficient case 1..4 ("台形堰の流量係数"); the weir screen sets 4 when 0; also the case
    // of a two-tank pond's overflow weir
    PondTable<int16_t> WeirCoefCase{"WeirCoefCase", Grp::Main};
    // high water level HWL (m, elevation) of the calculation start section (" HWL敷高(m)="), above
    // RiverBedLevel; also called ChanStartHWL, ChanStartHwl, RiverHWL, ChanStartBedLevel (not a bed
    // level)
    PondTable<double> StartSectionHWL{"StartSectionHWL", Grp::Main};

    // --- Pond settings sized only in the second product mode
    // number of weirs (per-weir blocks); 1 from the input screen
    PondTable<int16_t> LatWeirCount{"LatWeirCount", Grp::Lateral};
    PondTable<int16_t> InflowCount{"InflowCount", Grp::Lateral};  // number of values of the channel inflow series
    PondTable<int16_t> InflowPitch{"InflowPitch", Grp::Lateral};  // time pitch (min) of the channel inflow series
    // path of the channel inflow file last read or written
    PondTable<std::string> InflowFilePath{"InflowFilePath", Grp::Lateral};
    // weir longitudinal slope: 1 each section's bed slope ("河道縦断勾配"), 2 its own slope WeirSlope
    // ("独自勾配")
    PondTable<int16_t> WeirSlopeMode{"WeirSlopeMode", Grp::Lateral};
    // denominator r of the weir's own slope 1/r (WeirSlopeMode 2)
    PondTable<float> WeirSlope{"WeirSlope", Grp::Lateral};
    // 1 a tilting gate ("転倒ゲート") keeps the weir closed until the channel level at its downstream
    // end reaches GateTripLevel, 2 none; the input screen sets 2, 1 comes only from a file; also
    // called TiltGateMode
    PondTable<int16_t> GatePresent{"GatePresent", Grp::Lateral};
    // Froude number Fr of the overflow ("○越流堰のﾌﾙｰﾄﾞ数 Fr="); the weir screen sets 1.0 when 0
    PondTable<float> WeirFroude{"WeirFroude", Grp::Lateral};
    // velocity-head correction coefficient, 1.0 or 1.1 ("○流速水頭の補正係数="); the weir screen sets 1.0
    // when 0
    PondTable<float> WeirVelocityHeadFactor{"WeirVelocityHeadFactor", Grp::Lateral};
    // distance step (m) of the water-surface tracking along the weir ("計算距離ピッチ(m)="); the channel
    // screen sets 2 when 0
    PondTable<float> TrackPitch{"TrackPitch", Grp::Lateral};
    // level/discharge table of the start section: 1 "計算" (built by the reach set-up), 2 "手入力"
    // (entered)
    PondTable<float> StartTableMode{"StartTableMode", Grp::Lateral};
    // per weir: sections entered 1 "寸法入力(単･複断面)", 2 "座標"; also called SectionInputMode
    PondTable<int16_t, 1> ChanSectionInputMode{"ChanSectionInputMode", Grp::ChannelLat, {kW}};

    // --- Per weir (stage, pond, weir)
    // channel width change over the reach ("計算区間での河道幅の変化"): 1 "一定率" (two sections, start section
    // No.1 at the weir's downstream end), 2 "不規則" (No.1 below the weir's downstream end, No.n at
    // its upstream end); also called StartSectionMode
    PondTable<float, 1> WidthChangeRule{"WidthChangeRule", Grp::Lateral, {kLatWeirs}};
    // sections described 1 by dimensions or coordinates (the only kind the input screen makes), 2
    // by a 14-row table of level and water-surface width, 3 of level, width and wetted perimeter;
    // also called WidthChangeMode
    PondTable<float, 1> SectionDataKind{"SectionDataKind", Grp::Lateral, {kLatWeirs}};
    // rows of the start-section table (at most 100); also called StartSectionRowCount
    PondTable<float, 1> StartTableRowCount{"StartTableRowCount", Grp::Lateral, {kLatWeirs}};
    PondTable<float, 1> GateTableRowCount{"GateTableRowCount", Grp::Lateral, {kLatWeirs}};  // rows of the gate table
    // spare per-weir value carried by the file, used by nothing else
    PondTable<float, 1> LatWeirSpare{"LatWeirSpare", Grp::Lateral, {kLatWeirs}};
    // overturning level (m) of the tilting gate at the weir's downstream end ("転倒水位（越流堰下流端）=")
    PondTable<float, 1> GateTripLevel{"GateTripLevel", Grp::Lateral, {kLatWeirs}};
    // number of calculation sections; a read sets it to ChannelSectionCount
    PondTable<float, 1> CalcSectionCount{"CalcSectionCount", Grp::Lateral, {kLatWeirs}};

    // --- Per entered section (stage, pond, weir, section)
    // slope denominator r of the weir crest from this section on: ChannelSectionSlope when
    // WeirSlopeMode = 1, else WeirSlope; set when the channel screen is left with "次画面"
    PondTable<float, 2> SectionWeirSlope{"SectionWeirSlope", Grp::Lateral, {kLatWeirs, kLatSections}};
    // number of coordinate points (at most 50) of a section entered by coordinates
    PondTable<float, 2> LatSectionPointCount{"LatSectionPointCount", Grp::ChannelLat, {kW, kS}};
    // X (m) of each coordinate point, from the left bank top counter-clockwise; points placeholder
    // 1, 50 after a read
    PondTable<float, 3> LatSectionX{"LatSectionX", Grp::ChannelLat, {kW, kS, 1}};
    // Y (m, elevation) of each coordinate point; points placeholder 1, 50 after a read
    PondTable<float, 3> LatSectionY{"LatSectionY", Grp::ChannelLat, {kW, kS, 1}};
    // (weir, section, row 1..14): level HS (m) of each row (SectionDataKind 2 and 3); 1x1x1 block
    // until a read sizes it
    PondTable<float, 3> SectionTableLevel{"SectionTableLevel", Grp::Lateral, {1, 1, 1}};
    // (weir, section, row 1..14): water-surface width BB (m) at that level (kinds 2 and 3)
    PondTable<float, 3> SectionTableWidth{"SectionTableWidth", Grp::Lateral, {1, 1, 1}};
    // (weir, section, row 1..14): wetted perimeter SS (m) (kind 3): row 1 at the first level, each
    // later row the part added since the previous level
    PondTable<float, 3> SectionTablePerimeter{"SectionTablePerimeter", Grp::Lateral, {1, 1, 1}};

    // --- Calculation sections (stage, pond, weir, section): a copy of the entered sections made by the
    // readers, which the reach set-up extends with interpolated sections; the reports print these
    // section name; clearing sets the text "0"
    PondTable<std::string, 2> CalcSectionName{"CalcSectionName", Grp::Lateral, {kLatWeirs, kLatSections}};
    // distance (m)
    PondTable<double, 2> CalcSectionDistance{"CalcSectionDistance", Grp::Lateral, {kLatWeirs, kLatSections}};
    // bed slope denominator r of 1/r
    PondTable<float, 2> CalcSectionSlope{"CalcSectionSlope", Grp::Lateral, {kLatWeirs, kLatSections}};
    // roughness coefficient
    PondTable<float, 2> CalcSectionRoughness{"CalcSectionRoughness", Grp::Lateral, {kLatWeirs, kLatSections}};
    // 1 single, 2 compound, 3 coordinates (held as single)
    PondTable<float, 2> CalcSectionShape{"CalcSectionShape", Grp::Lateral, {kLatWeirs, kLatSections}};
    // bottom width B (m)
    PondTable<float, 2> CalcSectionB{"CalcSectionB", Grp::Lateral, {kLatWeirs, kLatSections}};
    // left bank height HL (m)
    PondTable<float, 2> CalcSectionHL{"CalcSectionHL", Grp::Lateral, {kLatWeirs, kLatSections}};
    // right bank height HR (m)
    PondTable<float, 2> CalcSectionHR{"CalcSectionHR", Grp::Lateral, {kLatWeirs, kLatSections}};
    // left side slope 1:DL
    PondTable<float, 2> CalcSectionDL{"CalcSectionDL", Grp::Lateral, {kLatWeirs, kLatSections}};
    // right side slope 1:DR
    PondTable<float, 2> CalcSectionDR{"CalcSectionDR", Grp::Lateral, {kLatWeirs, kLatSections}};
    // left berm width BL (m) of a compound section
    PondTable<float, 2> CalcSectionBL{"CalcSectionBL", Grp::Lateral, {kLatWeirs, kLatSections}};
    // right berm width BR (m) of a compound section
    PondTable<float, 2> CalcSectionBR{"CalcSectionBR", Grp::Lateral, {kLatWeirs, kLatSections}};
    // left upper slope 1:UL of a compound section
    PondTable<float, 2> CalcSectionUL{"CalcSectionUL", Grp::Lateral, {kLatWeirs, kLatSections}};
    // right upper slope 1:UR of a compound section
    PondTable<float, 2> CalcSectionUR{"CalcSectionUR", Grp::Lateral, {kLatWeirs, kLatSections}};
    // height HUL (m) of the upper left part of a compound section
    PondTable<float, 2> CalcSectionHUL{"CalcSectionHUL", Grp::Lateral, {kLatWeirs, kLatSections}};
    // height HUR (m) of the upper right part of a compound section
    PondTable<float, 2> CalcSectionHUR{"CalcSectionHUR", Grp::Lateral, {kLatWeirs, kLatSections}};
    // weir crest slope denominator r from this section on (copy of SectionWeirSlope)
    PondTable<float, 2> CalcSectionWeirSlope{"CalcSectionWeirSlope", Grp::Lateral, {kLatWeirs, kLatSections}};

    // --- Start-section table (stage, pond, weir, row): rows NoD1..NoDn, NoD1 the bed level with
    // discharge 0
    // level (m) of each row, not decreasing; the last row the bank top; also called
    // StartSectionLevel
    PondTable<float, 2> StartTableLevel{"StartTableLevel", Grp::Lateral, {kLatWeirs, kLatTableRows}};
    // discharge (m3/s) at that level
    PondTable<double, 2> StartTableFlow{"StartTableFlow", Grp::Lateral, {kLatWeirs, kLatTableRows}};

    // --- Gate table (stage, pond, weir, row): the tilting gate at the weir's downstream end, used only
    // when GatePresent = 1
    // level (m) of each row ("○転倒ゲートの水位・流量（越流堰下流端）")
    PondTable<float, 2> GateTableLevel{"GateTableLevel", Grp::Lateral, {kLatWeirs, kLatTableRows}};
    // discharge (m3/s) at that level
    PondTable<double, 2> GateTableFlow{"GateTableFlow", Grp::Lateral, {kLatWeirs, kLatTableRows}};

    // --- Derived counts (per pond)
    // largest ChannelSectionCount over the weirs; set before the block is written
    PondTable<int16_t> LatMaxSectionCount{"LatMaxSectionCount", Grp::Lateral};
    // largest StartTableRowCount over the weirs; set before the block is written
    PondTable<int16_t> LatMaxStartRowCount{"LatMaxStartRowCount", Grp::Lateral};
    // largest GateTableRowCount over the weirs; set before the block is written
    PondTable<int16_t> LatMaxGateRowCount{"LatMaxGateRowCount", Grp::Lateral};
    // calculation steps of the channel inflow; recomputed before a calculation
    PondTable<int32_t> LatStepCount{"LatStepCount", Grp::Lateral};
    // calculation steps in the flood arrival time: Int(ArrivalTime / DeltaT) on reading,
    // Int(ArrivalTime / DeltaT + 0.5001) before a calculation; also called LatSubSteps, LatLagSteps
    PondTable<int16_t> LatArrivalSteps{"LatArrivalSteps", Grp::Lateral};

    // --- Series of the run (stage, pond, step): placeholder bound 1, re-created by the routing with
    // PondStepCount steps
    // channel inflow Q1 (m3/s) at the upstream end of the weir reach; also called
    // LateralInflowSeries
    PondSeries<double> ChanInflowSeries{"ChanInflowSeries", Grp::Lateral, {1}};
    // discharge (m3/s) leaving the reach downstream (inflow less overflow); also called
    // LateralOutflowSeries
    PondSeries<double> ChanDownFlowSeries{"ChanDownFlowSeries", Grp::Lateral, {1}};
    // overflow (m3/s) from the channel into the pond, rounded with FlowRoundFactor; also called
    // LateralOverflowSeries
    PondSeries<double> OverflowSeries{"OverflowSeries", Grp::Lateral, {1}};
    // channel level (m) at point 1, the most downstream section; also called LateralRiverLevel
    PondSeries<float> ChanDownLevelSeries{"ChanDownLevelSeries", Grp::Lateral, {1}};
    // pond water level (m); also called LateralPondLevel
    PondSeries<float> PondLevelSeries{"PondLevelSeries", Grp::Lateral, {1}};
    // (step, point): channel level (m) at every point
    PondTable<float, 2> ChanLevelSeries{"ChanLevelSeries", Grp::Lateral, {1, kLatSections}};

    // --- State of the current step (stage, pond, point); point 1 the calculation start section
    // channel discharge (m3/s); point 1 the trial downstream discharge of the overflow balance
    PondTable<double, 1> PointFlow{"PointFlow", Grp::Lateral, {kLatSections}};
    // overflow per metre of weir (m3/s per m), negative for back-flow from the pond; 0 at point 1
    PondTable<float, 1> PointUnitOverflow{"PointUnitOverflow", Grp::Lateral, {kLatSections}};
    PondTable<float, 1> PointArea{"PointArea", Grp::Lateral, {kLatSections}};  // flow area A (m2) at the current level
    PondTable<double, 1> PointHydRadius{"PointHydRadius", Grp::Lateral, {kLatSections}};  // hydraulic radius R (m)
    PondTable<float, 1> PointPerimeter{"PointPerimeter", Grp::Lateral, {kLatSections}};  // wetted perimeter P (m)
    PondTable<float, 1> PointTopWidth{"PointTopWidth", Grp::Lateral, {kLatSections}};  // top width T (m)
    // largest channel level (m) at the point over the run
    PondTable<float, 1> PointLevelMax{"PointLevelMax", Grp::Lateral, {kLatSections}};
    // elapsed time (min) at which PointLevelMax was first reached
    PondTable<float, 1> PointLevelMaxTime{"PointLevelMaxTime", Grp::Lateral, {kLatSections}};

    // --- Reach geometry (stage, pond, weir, point), set by the reach set-up
    // distance (m) from point k - 1 to point k, rounded to 0.001 m; 0 at point 1
    PondTable<float, 2> PointDx{"PointDx", Grp::Lateral, {kLatWeirs, kLatSections}};
    // channel bed level (m)
    PondTable<float, 2> PointBedLevel{"PointBedLevel", Grp::Lateral, {kLatWeirs, kLatSections}};
    // weir crest level (m); 1000 at points below the weir
    PondTable<double, 2> PointCrestLevel{"PointCrestLevel", Grp::Lateral, {kLatWeirs, kLatSections}};
    PondTable<int16_t> WeirDownPoint{"WeirDownPoint", Grp::Lateral};  // the point at the weir's downstream end

    // --- Results of the last run
    // (case): largest flow (m3/s) to the downstream river, pond outflow excluding infiltration plus
    // ChanDownFlowSeries
    PondTable<double, 1> DownRiverFlowMax{"DownRiverFlowMax", Grp::Lateral, {kLatCases}};
    // (case): largest pond outflow (m3/s) through the outlets excluding infiltration; also called
    // LateralPondOutflowMax, LatCaseQoMax
    PondTable<double, 1> LatOutletQMax{"LatOutletQMax", Grp::Lateral, {kLatCases}};
    // largest water level Homax (m) of the most downstream channel section
    PondTable<double> ChanDownLevelMax{"ChanDownLevelMax", Grp::Lateral};
    // largest total overflow into the pond Σqmax (m3/s)
    PondTable<double> OverflowSumMax{"OverflowSumMax", Grp::Lateral};
    // overflow status text, 8 characters: "越流なし" when nothing overflowed, else four full-width
    // blanks
    PondTable<Text8> OverflowStatus{"OverflowStatus", Grp::Lateral};
};

// The run-wide scalars of the lateral-overflow pond and its routing (one value, not per pond).
struct LateralRunValues {
    // side of the river the pond lies on, seen from upstream ("遊水池の位置(上流から見て)"): 1 "河川の右側", 2
    // "河川の左側"; 0 shown as 1; 1 swaps left and right section values in the routing
    int16_t PondSide = 0;

    // Weir-coefficient set of the case in use, loaded from WeirCoefCase when a lateral routing starts
    // (and by each step of a two-tank pond's overflow weir); not stored in files.
    float WeirCoef = 0.0f;            // c1, the ratio of the submerged to the complete coefficient
    float WeirCoef2 = 0.0f;           // c2 of the complete-overflow coefficient c2 + c3 x h1 / W
    float WeirCoef3 = 0.0f;           // c3 of the complete-overflow coefficient
    float WeirCoef4 = 0.0f;           // c4 of the incomplete-overflow factor c5 - c4 x (h2 / h1)
    float WeirCoef5 = 0.0f;           // c5 of the incomplete-overflow factor
    float WeirFreeLimit = 0.0f;       // largest h2/h1 of complete overflow
    float WeirSubmergedLimit = 0.0f;  // largest h2/h1 of incomplete overflow

    // the weir being routed; also the case index of the outlet and per-case result tables
    int16_t CurLatWeir = 0;
    // channel level (m) at which section hydraulics, overflow and critical-level correction are
    // evaluated; set by the caller first
    float ChanTrialLevel = 0.0f;
    // level tolerance (m) of the water-surface tracking; the reach set-up and the block reader set
    // 0.0001
    float TrackLevelTol = 0.0f;
    // relative tolerance of the overflow balance; the reach set-up and the block reader set 0.0001
    float OverflowTolFactor = 0.0f;
    int16_t OverflowIterCount = 0;  // bracket updates of the overflow balance in the current step
    // tilting gate: 0 standing, 1 overturns in this step, 2 overturned for the rest of the run
    int16_t GateTiltState = 0;
    int16_t NonConvergeCount = 0;  // steps whose overflow balance gave up after 200 bracket updates
    // the step whose overflow balance gave up started its channel, by the entered start table, below
    // the critical depth of its discharge (the table's levels too low for that flow)
    bool StartBelowCritical = false;
    // the step at which the pond held more than its level table reaches (0 none): the run ended
    // on the step before, and its results are not shown
    int32_t PondAboveTableStep = 0;
    int32_t SupercriticalCount = 0;  // supercritical points met while the pond held water
    float FroudeMax = 0.0f;  // largest Froude number met while the pond held water
    // "堰敷高をOver(堰敷高=1.500m)" once the pond level of a direct lateral run reached the weir crest,
    // else empty; emptied at the start of each direct run
    std::string LatCrestOverMark;
};

}  // namespace kelvo
