// Values of the stand-alone calculation tools that are kept in their settings files, their data
// files and the project file: one small group per tool, composed into ToolRecords so that code
// reads `m.TocFormula`, `m.KanbenFacArea(r)` as everywhere else.
//
// The tables are fixed 1-based tables (FixedTable): ModelAlloc never touches them, so a tool's data
// lives for the whole run. Values of the tools that other groups already hold are not repeated
// here: RoughVolume, TocStoredTime, TaisaPlanVolume, OrificeToolShape, SpillAdoptedRow,
// KanbenStd, KanbenFormulaForm, SpillFormulaForm, KadoyaFormulaForm (projectvalues.h) and
// FileTag (runvalues.h, the tag of a "Rit" record as read).
#pragma once

#include <cstdint>
#include <string>

#include "core/model/table.h"

namespace kelvo {

// Table bounds of the tool records.
inline constexpr int kTocRows = 50;            // reaches of the concentration-time tool
inline constexpr int kKadoyaTrials = 50;       // trials of the Kadoya iteration
inline constexpr int kKanbenRows = 20;         // rows of the simplified-method tables
inline constexpr int kDrainH1Size = 2;         // DrainH1: 1 the depth H1 (stored), 2 the ponding time T
inline constexpr int kKanbenPairSize = 2;      // two-entry work tables of the simplified method
inline constexpr int kKanbenSolutionSlots = 15;  // KanbenSolutionT, KanbenRootVAdopted (1, 2 used)
inline constexpr int kKanbenZones = 2;         // zones of the off-site method
inline constexpr int kKanbenOffRootVSize = 3;  // KanbenOffRootV (1..3, 1..3)
inline constexpr int kKanbenMaxSteps = 5760;   // largest KanbenStepCount
// The longest rainfall duration the simplified method admits, in the unit of ti: the end of the
// scan of ti (0 to 5760 by 0.1) and of the per-pitch table. A largest volume of the closed form
// beyond it is taken at this duration.
inline constexpr double kKanbenLongestDuration = 5760.0;
inline constexpr int kTaisaItemNames = 21;     // item names and unit volumes of the sediment tool
inline constexpr int kTaisaAreaItems = 5;      // items of the sediment area table
inline constexpr int kTaisaYears = 50;         // years of the sediment area and yearly tables
inline constexpr int kSintoTestRows = 50;      // test points of the design-infiltration tool
inline constexpr int kInfilTrenchNearSize = 2; // InfilTrenchNear: element 1 is stored
inline constexpr int kRitDurations = 30;       // durations of the probability-rainfall tool
inline constexpr int kRitYears = 200;          // years of annual maxima of that tool
inline constexpr int kUsuiKanbnRows = 20;      // land-use rows of the infiltration-facility sizing tool
inline constexpr int kTaniKinds = 6;           // facility kinds of the unit design infiltration tool
inline constexpr int kTaniPositions = 5;       // infiltration positions of that tool

// Flood concentration time tool (settings file "Time.$dt").
// TocFormula.
inline constexpr int16_t kTocVelocity = 1;  // uniform-flow velocity
inline constexpr int16_t kTocKraven = 2;    // Kraven
inline constexpr int16_t kTocRziha = 3;     // Rziha
inline constexpr int16_t kTocPwri = 4;      // Public Works Research Institute
inline constexpr int16_t kTocKadoya = 5;    // Kadoya
struct TocTool {
    int16_t TocFormula = 0;    // 1 uniform-flow velocity, 2 Kraven, 3 Rziha, 4 Public Works Research
                               // Institute, 5 Kadoya formula; 0 none chosen yet
    int16_t TocRowCount = 0;   // reaches in use, 0..kTocRows (formulas 1 to 3)
    float TocInflowTime = 0;   // inflow time (min)
    FixedTable<double, 1> TocSectionLength{{kTocRows}};    // reach length (m)
    FixedTable<double, 1> TocSectionVelocity{{kTocRows}};  // flow velocity of the reach (m/s), formula 1
    FixedTable<double, 1> TocSectionDrop{{kTocRows}};      // elevation difference of the reach (m), formulas 2, 3
    FixedTable<int16_t, 1> TocRowCode{{kTocRows}};         // reach code (formula 3); element 1 is the
                                                           // land-use code of formula 4
    double DokenL = 0;         // channel length L of the Public Works Research Institute formula
    double DokenH = 0;         // elevation difference H of that formula
    int16_t KadoyaCoefCMode = 0;   // how the Kadoya coefficient C is given
    float TocKadoyaC = 0;          // coefficient C
    int16_t KadoyaTimeUnit = 0;    // time unit of the Kadoya formula
    double KadoyaArea1 = 0;        // basin areas of the Kadoya formula
    double KadoyaArea2 = 0;
    float TocKadoyaCoef1 = 0;      // runoff coefficients of the two areas
    float TocKadoyaCoef2 = 0;
    double KadoyaA = 0, KadoyaB = 0, KadoyaN = 0, KadoyaM = 0;  // intensity formula a, b, n, m
    // Results the tool hands back to the basin screen (not TocStoredTime, the tool's own record).
    float TocResult = 0;              // concentration time (min) of the formula screens; 0 when none
    int16_t KadoyaConvergedStep = 0;  // trial 1..kKadoyaTrials at which the Kadoya iteration converged, 0 when it did not
    FixedTable<double, 1> TocKadoyaTpTrial{{kKadoyaTrials}};  // tp of each Kadoya trial (unit of ti)
    // Work values of the formula screens and their report pages: not in any record.
    double DokenS = 0;                // S = H / L of the Public Works Research Institute formula
    double DokenK = 0;                // K = L / sqrt(S), whose operating range is checked
    FixedTable<double, 1> TocSectionSlope{{kTocRows}};  // slope S = H / L of each reach
    FixedTable<float, 1> TocSectionTime{{kTocRows}};    // flow time of each reach (min), to 0.1
    double TocChannelLength = 0;      // channel length, the sum of the reach lengths (m)
    float TocFlowTime = 0;            // t2, the sum of the reach flow times (min)
    double KadoyaArea = 0;            // CA = CA1 + CA2 (ha)
    float TocKadoyaF = 0;             // F, the area-weighted runoff coefficient, to 0.001
    float TocKadoyaAreaKm2 = 0;       // A = CA / 100 (km2)
    float KadoyaTiDivisor = 0;        // 1 when ti is in minutes, 60 in hours
    std::string KadoyaTiUnitText;     // "分" or "時間"
    int16_t KadoyaNotComputable = 0;  // 1 when a trial of the last calculation had re <= 0
    FixedTable<double, 1> TocKadoyaRTrial{{kKadoyaTrials}};         // assumed intensity r (mm/hr)
    FixedTable<double, 1> TocKadoyaReTrial{{kKadoyaTrials}};        // re = F r (mm/hr)
    FixedTable<double, 1> TocKadoyaRePowTrial{{kKadoyaTrials}};     // re^-0.35
    FixedTable<double, 1> TocKadoyaRFormulaTrial{{kKadoyaTrials}};  // the formula's r at ti = tp (mm/hr)
};

// InletSectionShape (and the project's OrificeToolShape): 1 a rectangle; 2, and every other code a
// sheet hands over (a facility's kind), a circle; 0 not yet chosen.
inline constexpr int16_t kInletRectangle = 1;
inline constexpr int16_t kInletCircle = 2;

// Inlet (orifice) section tool (settings file "Orifis.$dt").
struct InletTool {
    int16_t InletSectionShape = 0;  // 1 rectangle, 2 circle, 0 not yet chosen
    double InletAlpha = 0;          // height-to-width ratio of a rectangular section, parts alpha ...
    double InletBeta = 0;           // ... and beta
    double InletQc = 0;             // allowable discharge Qc (m3/s)
    double InletC1 = 0;             // discharge coefficient C1
    double InletHL = 0;             // orifice sill level HL (m)
    double InletHHL = 0;            // planned high water level HHL (m)
    // The section found; the block stores InletHeight first, then InletWidth.
    double InletHeight = 0;         // "縦": height of a rectangular section, or the diameter of a
                                    // circular one (m); also called InletVertical
    double InletWidth = 0;          // "横": width of a rectangular section, 0 for a circle (m);
                                    // also called InletHorizontal
    // The first approximation and the second area of the calculation (not in the block).
    double InletAo = 0;             // first area Ao at the head HHL - HL (m2)
    double InletB1 = 0;             // first width of a rectangular section (m)
    double InletH1 = 0;             // first height of a rectangular section, or first diameter (m)
    double InletAo2 = 0;            // second area, at the head to the first section's centre (m2)
};

// Spillway and overflow-weir tool (settings file "Kouzibaki.$dt"); SpillFormulaForm is in
// DataSettings.
inline constexpr int16_t kSpillwayGeneral = 1;     // SpillwayType: 一般的洪水吐き
inline constexpr int16_t kSpillwayDrainTower = 2;  // SpillwayType: 排水塔形式
struct SpillTool {
    float KouzibakiVersion = 0;     // version of the stored block (written 1.04); in blocks older than
                                    // 1.01 the first value was the design-probability code
    int16_t SpillReturnPeriod = 0;  // N of the annual exceedance probability 1/N
    float SpillRainFactor = 0;      // rainfall factor
    int16_t SpillwayType = 0;       // kind of spillway or weir
    float SpillOldFormatValue = 0;  // reserved value of the block (written 0): the probability code of
                                    // a block older than 1.01
    float SpillQFactor = 0;         // discharge factor
    float SpillArrivalTime = 0;     // flood arrival time (min)
    double SpillBasinArea = 0;      // basin area (ha)
    float SpillRunoffCoef = 0;      // runoff coefficient
    double SpillRainA = 0;          // intensity formula a, b, n, m
    double SpillRainB = 0;
    float SpillRainN = 0;
    float SpillRainM = 0;
    float SpillFreeboard = 0;       // freeboard S (m)
    float SpillCrestCoef = 0;       // C of the spillway's crest, Q = C L H^1.5 (0: the tool's default)
    float SpillTopLevel = 0;        // top level EL (m)
    float SpillCrestLevel = 0;      // crest level HWL (m)
    int16_t SpillCurvePoint = 0;    // adopted row of the H-L table, 1..50
    float SpillwayL = 0;            // adopted overflow width L (m)
    float SpillwayH = 0;            // adopted overflow depth H (m)
    float SpillwayS = 0;            // adopted freeboard S (m)
    float SpillWeirMu = 0;          // mu of the overflow weir, Q = mu L H sqrt(2gH) (0: the tool's default)
    float SpillWeirL = 0;           // the overflow weir's adopted width L, depth H and freeboard S (m)
    float SpillWeirH = 0;
    float SpillWeirS = 0;
};

// Intensity-formula tools: composition of two formulas ("KE-KYOD1.$dt") and conversion between
// minute and hour units ("KE-KYOD2.$dt"). Both share IntensityToolMaxDuration, IntensityToolPitch,
// IntensityUnitConvert, IntensityToolA and IntensityToolB.
struct IntensityTool {
    int16_t SynthMethod = 0;              // composition method
    double IntensityToolMaxDuration = 0;  // longest duration
    double IntensityToolSplitDuration = 0;  // duration where formula 1 hands over to formula 2
    double IntensityToolA1 = 0, IntensityToolB1 = 0, IntensityToolN1 = 0, IntensityToolM1 = 0;  // formula 1
    double IntensityToolA2 = 0, IntensityToolB2 = 0, IntensityToolN2 = 0, IntensityToolM2 = 0;  // formula 2
    double IntensityToolPitch = 0;        // duration pitch
    int16_t IntensityUnitConvert = 0;     // unit conversion chosen
    double IntensityToolA = 0;            // a and b of the composed formula (KE-KYOD1) or of the
    double IntensityToolB = 0;            // formula to convert (KE-KYOD2)
    std::string SynthExpText;             // exponent of the composed formula, as text
    double IntensityToolN = 0;            // n and m of the formula to convert; the composed exponent x is N / M
    double IntensityToolM = 0;
    double IntensityToolConvA = 0;        // a and b of the converted formula
    double IntensityToolConvB = 0;
    double IntensityToolConvExp = 0;      // exponent of the converted formula (3 decimals)
    std::string ConvExpText;              // exponent of the converted formula, as text (alias ConvExpFraction)
    // Screen values of the two tools, read by their reports (not in the settings files).
    int16_t SynthPrevUnit = 0;            // unit of t before the last change of unit on the synthesis screen
    std::string SynthTimeUnitText;        // "分　" or "時間": unit of the synthesis tables
    std::string SynthExpText1, SynthExpText2;  // the given exponents of formulas 1 and 2 as text ("3/4")
    int32_t SynthRowCount = 0;            // sampled durations of the last synthesis or conversion
    int16_t SynthMarkedRow = 0;           // adopted trial 1..10 of the last synthesis or conversion, 0 none
    std::string ConvSrcUnitText, ConvSrcUnitLabel;  // the conversion's given unit: "分　"/"　分単位" or "時間"/"時間単位"
    std::string ConvDstUnitText, ConvDstUnitLabel;  // the converted unit
};

// Simplified-method volume tool: record "KE-KANBN". KanbenStd and KanbenFormulaForm are in
// DataSettings.
// KanbenSite.
inline constexpr int16_t kKanbenOnSite = 1;
inline constexpr int16_t kKanbenOffSite = 2;

struct KanbenTool {
    std::string KanbenFileTag;      // tag of the record as read
    float KanbenFileVersion = 0;    // version of the record (2.8 written by the save step; 0 none)
    std::string KanbenTitle;
    std::string KanbenOfficeName;
    double KanbenArea = 0;          // basin area A (ha)
    float KanbenCoefF = 0;          // runoff coefficient f
    double KanbenA = 0;             // intensity formula a
    double KanbenB = 0;             // intensity formula b
    float KanbenN = 0;              // exponent numerator n
    float KanbenDuration = 0;       // duration T (min)
    float KanbenGuideTi = 0;        // the guideline pond's concentration time ti (in KanbenTiUnit; 0 unset)
    float KanbenQc = 0;             // allowable discharge Qc (m3/s)
    float KanbenZ = 0;
    int16_t KanbenFacilityRows = 0;  // rows n of both row tables, 0..kKanbenRows
    int16_t KanbenKind = 0;          // kind of calculation
    int16_t KanbenSite = 0;          // 1 on-site, 2 off-site
    float KanbenM = 0;               // exponent denominator m
    double KanbenInfilPondArea = 0;  // bottom area a' of the infiltration pond (m2)
    float KanbenInfilK = 0;          // infiltration coefficient K (cm/s)
    int16_t KanbenTiUnit = 0;        // unit of ti
    float KanbenOffTpch = 0;         // flood arrival time Tpch of the off-site method (min)
    // Off-site sub-area rows.
    FixedTable<int16_t, 1> KanbenRowZone{{kKanbenRows}};     // 1 infiltration-treated, 2 direct runoff
    FixedTable<float, 1> KanbenSubCoef{{kKanbenRows}};       // runoff coefficient
    FixedTable<double, 1> KanbenSubBasinQ{{kKanbenRows}};    // unit infiltration of the basins
    FixedTable<double, 1> KanbenSubTrenchQ{{kKanbenRows}};   // unit infiltration of the trenches
    FixedTable<double, 1> KanbenSubBasinN{{kKanbenRows}};    // number of basins
    FixedTable<double, 1> KanbenSubTrenchN{{kKanbenRows}};   // trench length
    // Permeable-pavement columns of the off-site rows: used by the off-site screen, its calculation
    // and report, but not part of the record (a record read leaves them as they were).
    FixedTable<double, 1> KanbenSubPavementQ{{kKanbenRows}};
    FixedTable<double, 1> KanbenSubPavementN{{kKanbenRows}};
    // Facility rows.
    FixedTable<std::string, 1> KanbenFacilityName{{kKanbenRows}};
    FixedTable<double, 1> KanbenFacArea{{kKanbenRows}};      // collecting area
    FixedTable<double, 1> KanbenFacVolume{{kKanbenRows}};    // storable volume
    FixedTable<double, 1> KanbenFacQ{{kKanbenRows}};         // infiltration discharge
    FixedTable<double, 1> KanbenFacRc{{kKanbenRows}};        // infiltration intensity
    float KanbenCoefF1 = 0;          // runoff coefficient after development
    float KanbenCoefF2 = 0;          // before development
    double KanbenAreaInside = 0, KanbenAreaOutside = 0, KanbenAreaDirect = 0;  // areas A1, A2, A3 (ha)
    double KanbenA50 = 0, KanbenA1y = 0, KanbenA100 = 0;  // a of the 1/50-year, 1-year, 1/100-year formulas
    double KanbenB50 = 0, KanbenB1y = 0, KanbenB100 = 0;  // their b
    float KanbenN50 = 0, KanbenN1y = 0, KanbenN100 = 0;   // their n
    float KanbenM50 = 0, KanbenM1y = 0, KanbenM100 = 0;   // their m
    float KanbenHeadH = 0;           // head h
    float KanbenOverflowHh = 0;      // overflow depth hh
    float KanbenSpillB0 = 0;         // spillway widths B0, B1
    float KanbenSpillB1 = 0;
    // Drainage time.
    float DrainArea = 0;             // plan area A of the storage (m2)
    float DrainCoefC = 0;            // orifice coefficient C
    float DrainOrificeArea = 0;      // orifice area a (m2)
    FixedTable<float, 1> DrainH1{{kDrainH1Size}};  // 1 depth H1 (m, stored), 2 ponding time T (min)
    float DrainH2 = 0;               // depth H2 (m)
    int16_t FcFormula = 0;           // 0 Fc = Q/(10 A), 1 Fc = Q/(10 f A)
    float KanbenPitch = 0;           // calculation pitch of the tool (min); not part of the record

    // ---- Work values of the tool's screens and calculations: not in the record (results are
    // recomputed when a screen loads or activates). Tables fixed 1-based as the record's.
    // Inputs and options of the screens.
    float KanbenTiFactor = 0;          // 1 (ti in minutes) or 60 (hours), set with KanbenTiUnit
    std::string KanbenTiUnitText;      // "　分" or "時間", set with KanbenTiUnit
    int16_t KanbenPitchPrint = 0;      // per-pitch volume printing: 1 yes, 2 no (0 taken as 2)
    int16_t KanbenTimeBasis = 0;       // off-site: 1 "継続時間", 2 "結果時間"; on-site: 1 typed time differs
    // State of the on-site input screen.
    int16_t KanbenScreenMode = 0;      // 1 storage kinds, 2 infiltration pond
    int16_t KanbenRcChange = 0;        // rc recalculation option: 1 "あり", 2 "なし"
    int16_t KanbenTimeChange = 0;      // time recalculation option: 1 "あり", 2 "なし"
    FixedTable<int16_t, 1> KanbenRcChangeArmed{{kKanbenPairSize}};  // (1) 1 once the computed rc was saved
    int16_t KanbenTimeChangeArmed = 0;  // 1 once the time before a change was saved
    FixedTable<double, 1> KanbenTimeBeforeChange{{kKanbenPairSize}};  // (1) Int(t + 0.5), (2) t as computed
    int16_t KanbenValueChoice = 0;     // solution in use: 1 "値１", 2 "値２" (0 taken as 1)
    int16_t KanbenSolutionCount = 0;   // candidate solutions, 1 or 2
    int16_t KanbenNoMaximum = 0;       // 1 when the last maximum search stopped without a maximum
    // Results of the on-site methods.
    float KanbenRc = 0;                // rc = 360 Qc / (f A), or the typed rc (mm/hr)
    double KanbenRcc = 0;              // mean infiltration intensity of the facilities' area (mm/hr)
    double KanbenFc = 0;               // Fc, mean infiltration intensity over the basin (mm/hr)
    float KanbenRcZFc = 0;             // P = rc/Z + Fc (mm/hr)
    double KanbenFA6 = 0;              // F6 = f A / 6, unrounded (the pages round it where they print it)
    double KanbenTFormula = 0;         // T / KanbenTiFactor (unit of ti)
    double KanbenInfilQo = 0;          // infiltration capacity qo = K a' / 100 (m3/s)
    double KanbenQuadA = 0, KanbenQuadB = 0, KanbenQuadC = 0;  // the quadratic of formula form 0
    FixedTable<float, 1> KanbenDiscriminant{{kKanbenPairSize}};  // (1) its discriminant, (2) the saved rc
    double KanbenRootX1 = 0, KanbenRootX2 = 0;  // roots with +sqrt and -sqrt (a negative one as 0)
    double KanbenRootX = 0;            // the adopted root
    std::string KanbenRootSign;        // "+" or "-" of the adopted root
    double KanbenTiMax = 0;            // time of the largest volume (unit of ti)
    double KanbenVolume = 0;           // volume at the adopted time, or the last scanned one (m3)
    double KanbenVolumeRounded = 0;    // its rounded value, or the scan's maximum (m3)
    FixedTable<double, 1> KanbenSolutionX{{kKanbenPairSize}};          // root X of each solution
    FixedTable<double, 1> KanbenSolutionT{{kKanbenSolutionSlots}};     // time of each solution (1, 2 used)
    FixedTable<double, 1> KanbenSolutionRootT{{kKanbenPairSize}};      // X^(m/n) of each solution, before the longest duration bounds it
    FixedTable<double, 1> KanbenRootV{{kKanbenPairSize}};              // V' of each solution (m3)
    FixedTable<double, 1> KanbenRootVAdopted{{kKanbenSolutionSlots}};  // V' to hundreds from 10000 (1, 2 used)
    FixedTable<std::string, 1> KanbenSignText{{kKanbenPairSize}};      // "+" or "-" of each solution
    double KanbenTAdopted = 0;         // time of the result line being written (unit of ti)
    double KanbenCalcLength = 0;       // length of the per-pitch volume table (min)
    int16_t KanbenStepCount = 0;       // pitches of that table, at most kKanbenMaxSteps
    VbArray<double, 1> KanbenPitchVolumes;  // volume at each pitch (m3), 1..KanbenStepCount + 41 when sized
    // Results of the facility and sub-area tables (per row).
    FixedTable<double, 1> KanbenFacSiRc{{kKanbenRows}};         // Si rci (kind 4)
    FixedTable<double, 1> KanbenSubBasinQN{{kKanbenRows}};      // Q N of the basins (m3/hr)
    FixedTable<double, 1> KanbenSubTrenchQN{{kKanbenRows}};     // of the trenches
    FixedTable<double, 1> KanbenSubPavementQN{{kKanbenRows}};   // of the permeable pavement
    FixedTable<double, 1> KanbenSubQN{{kKanbenRows}};           // their sum per row
    // Results of the combined calculations.
    double KanbenSumArea = 0;          // sum Si (kind 4), sum Ai (kind 5), A1 + A2 (kind 3)
    double KanbenVcr = 0;              // Vcr: sum Vci, sum rci Ai, or the treated zone's total Q
    double KanbenSumQcs = 0;           // sum Qcsi (kind 4), sum L (kind 5)
    double KanbenS = 0, KanbenRm = 0, KanbenRcMean = 0;  // S, rm and rc of the storage reduction
    int16_t KanbenReductionKind = 0;   // 1 storage facilities only, 2 infiltration only, 3 both
    std::string KanbenStorageMark, KanbenInfilMark;  // "①", "②" or empty
    double KanbenT1Term1 = 0, KanbenT1Term2 = 0, KanbenT1Term3 = 0, KanbenT1 = 0;  // terms of t1 and t1
    double KanbenT1Root = 0;           // t1 of the rc condition before it is held to the rain's duration T
    double KanbenR1Term1 = 0, KanbenR1Term2 = 0, KanbenR1Term3 = 0, KanbenR1 = 0, KanbenR2 = 0;
    double KanbenVcs = 0, KanbenVc = 0, KanbenVNet = 0, KanbenVNetRounded = 0;  // Vcs, Vc, V = V' - Vc (m3)
    double KanbenA1Infil = 0, KanbenA2Direct = 0;  // areas of the two zones (m2)
    float KanbenOffCoefInfil = 0, KanbenOffCoefDirect = 0, KanbenOffCoefTotal = 0;  // f1, f2, f
    double KanbenNBasinsSum = 0, KanbenNTrenchSum = 0, KanbenNPavementSum = 0;     // N over the treated zone
    double KanbenQNBasinsSum = 0, KanbenQNTrenchSum = 0, KanbenQNPavementSum = 0;  // Q N over it (m3/hr)
    // Results of the off-site method (zones 1 infiltration-treated, 2 direct runoff).
    int16_t KanbenOffPondNeeded = 0;   // 0 while calculating, 1 a pond is needed, 2 none
    float KanbenOffRi = 0;             // mm/hr
    float KanbenOffFlow1 = 0, KanbenOffFc = 0, KanbenOffFlow2 = 0, KanbenOffFlow4 = 0;  // m3/s
    FixedTable<float, 1> KanbenOffFlow3{{kKanbenZones}};        // m3/s
    FixedTable<float, 1> KanbenOffRc{{kKanbenZones}};           // mm/hr
    FixedTable<float, 1> KanbenOffRcZFc{{kKanbenZones}};        // mm/hr
    FixedTable<double, 1> KanbenOffZoneRc{{kKanbenZones}};
    FixedTable<double, 1> KanbenOffFA6{{kKanbenZones}};  // F = f A / 6, unrounded
    FixedTable<double, 1> KanbenOffZoneCoefB{{kKanbenZones}};
    FixedTable<double, 1> KanbenOffZoneCoefC{{kKanbenZones}};
    FixedTable<float, 1> KanbenOffDiscriminant{{kKanbenZones}};
    FixedTable<double, 1> KanbenOffRootX1{{kKanbenZones}};
    FixedTable<double, 1> KanbenOffRootX2{{kKanbenZones}};
    FixedTable<double, 1> KanbenOffRootX{{kKanbenZones}};
    FixedTable<std::string, 1> KanbenOffRootSign{{kKanbenZones}};
    FixedTable<std::string, 2> KanbenOffTableText{{kKanbenZones, kKanbenZones}};
    FixedTable<std::string, 2> KanbenOffTableSign{{kKanbenZones, kKanbenZones}};
    FixedTable<int16_t, 1> KanbenRootValid{{kKanbenZones}};
    FixedTable<int16_t, 1> KanbenRootPick{{kKanbenZones}};
    FixedTable<double, 2> KanbenOffRootT{{kKanbenZones, kKanbenZones}};  // unit of ti
    FixedTable<double, 2> KanbenOffRootV{{kKanbenOffRootVSize, kKanbenOffRootVSize}};  // m3
    double KanbenV1 = 0, KanbenV2 = 0;  // m3
    // Results of the prefectural-guideline method that have no field above (the others: r1, r2 in
    // KanbenR1/KanbenR2, a, B, D in KanbenQuadA/B/C, rc and rc1 in KanbenRcZFc/KanbenFA6, k in
    // KanbenDiscriminant(1), V1, V2 in KanbenRootV, V in KanbenVolume, Qp, Qs in KanbenRootX1/X2).
    double KanbenR3 = 0;               // intensity of the 1/100-year formula (mm/hr)
    float KanbenGuideQf2r2 = 0;        // Q1, pre-development runoff of A1 + A2 + A3 (m3/s)
    float KanbenGuideQDirect = 0;      // Q2, post-development direct runoff of A3 (m3/s)
    float KanbenOrificeQ = 0;          // Q of the chosen square orifice at head h (m3/s)
    float KanbenSpillB0Min = 0;        // spillway widths B0', B1' that would carry Qp (m)
    float KanbenSpillB1Min = 0;
};

// Planned sediment tool: record "KE-TAISA".
struct TaisaTool {
    std::string TaisaFileTag;       // tag of the record as read
    float TaisaFileVersion = 0;     // version of the record (2.7)
    std::string TaisaTitle;
    std::string TaisaOfficeName;
    int16_t SedimentMethod = 0;     // 1 by construction area, else by yearly removal
    int16_t SedimentItemCount = 0;  // items, 0..kTaisaItemNames (0..kTaisaAreaItems with years)
    int16_t SedimentYears = 0;      // years, 0..kTaisaYears
    int16_t SedimentDevYears = 0;   // development years
    FixedTable<std::string, 1> TaisaAreaName{{kTaisaItemNames}};
    FixedTable<double, 1> TaisaUnitVolume{{kTaisaItemNames}};             // m3/ha per year
    FixedTable<double, 2> TaisaArea{{kTaisaAreaItems, kTaisaYears}};      // (item, year) area (ha)
    // Results of the two methods (not in the record); the yearly totals TaisaYearVolume and
    // TaisaYearCumVolume are run values (runvalues.h), handed back to the level-area-volume screen.
    FixedTable<double, 2> TaisaVolume{{kTaisaAreaItems, kTaisaYears}};     // V of the item in the year (m3)
    FixedTable<double, 2> TaisaCumVolume{{kTaisaAreaItems, kTaisaYears}};  // cumulative V of the item (m3)
    FixedTable<double, 2> TaisaCumArea{{kTaisaAreaItems, kTaisaYears}};    // cumulative area of the item (ha)
    FixedTable<double, 1> TaisaYearArea{{kTaisaYears}};      // area of the year over all items (ha)
    FixedTable<double, 1> TaisaYearCumArea{{kTaisaYears}};   // cumulative area over all items (ha)
    double SedimentMaxYearVolume = 0;  // Vnmax, the largest yearly volume over all items (m3)
    float SedimentMaxYear = 0;         // the year of Vnmax
};

// Design infiltration tool: record "KE-SINTO".
struct SintoTool {
    std::string SintoFileTag;       // tag of the record as read
    float SintoFileVersion = 0;     // version of the record (2.8)
    std::string SintoTitle;
    std::string SintoOfficeName;
    int16_t InfilTestKind = 0;      // 1 cylinder-type test facility, 2 full-scale model
    int16_t InfilTestRows = 0;      // test points, 0..kSintoTestRows
    int16_t A15Mode = 0;            // 1 a15 from the test points, 2 entered
    FixedTable<double, 1> SintoTestArea{{kSintoTestRows}};   // bottom area (cm2)
    FixedTable<double, 1> SintoTestDepth{{kSintoTestRows}};  // ponding depth (cm)
    FixedTable<double, 1> SintoTestQ{{kSintoTestRows}};      // measured infiltration (cm3/hr)
    FixedTable<float, 1> InfilTestTemp{{kSintoTestRows}};    // water temperature (deg C)
    float SintoK1 = 0, SintoK2 = 0, SintoK3 = 0, SintoK4 = 0, SintoK5 = 0;  // factors K1..K5
    float SintoAlpha = 0;           // safety factor alpha
    float SintoHD = 0;              // design depth HD (m)
    float SintoAP = 0;              // infiltrating bottom area AP (m2)
    int16_t InfilFacilityShape = 0;  // 1 trench, 2 cylinder
    double SintoTrenchWidth = 0;     // cm
    int16_t InfilSideOn = 0;         // 1 infiltration through the cylinder's side faces
    FixedTable<int16_t, 1> InfilTrenchNear{{kInfilTrenchNearSize}};  // (1): 1 within 2 m of a trench
    double SintoCylDiameter = 0;     // cm
    double SintoLambda = 0;
    float SintoSo = 0;
    double SintoCatchArea = 0;       // m2
    float SintoCoefF = 0;
    double SintoInfilArea = 0;       // m2
    double SintoAnnualRain = 0;      // m/year
    int16_t SintoServiceLife = 0;    // service life T (years) of the clogging line; also called
                                     // InfilTrenchWidthCm
    float SintoA15 = 0;              // a15 (1/hr) when entered
    float SintoK2Input = 0;          // K2 typed directly, 0 = from the clogging formula
    double SintoQD = 0;              // result QD (m3/s), 0 when not calculated
    // Work values of the tool's screens, not in the record; its report prints them.
    FixedTable<float, 1> InfilTestViscRatio{{kSintoTestRows}};  // viscosity ratio nu_t / nu_15 of each point
    FixedTable<double, 1> InfilTestQ15{{kSintoTestRows}};       // infiltration at 15 deg C (cm3/hr)
    FixedTable<float, 1> InfilTestA15{{kSintoTestRows}};        // a15 of each point (1/hr)
    float SintoK1Calc = 0;           // K1 computed from the facility's shape
    float SintoK1Base = 0;           // cylinder: the shape factor before the reduction near a trench
    float SintoYCalc = 0;            // infiltration change rate y (%) computed from the SS load
    float SintoYInput = 0;           // y (%) typed by hand
    double SintoSSLoad = 0;          // SS load x = So{A f / L} Ro T (kg/m2), 0 when not computed
    double SintoQDLitre = 0;         // result QD (l/hr)
};

// Probability rainfall tool: record "Rit". Its tag as read goes into FileTag (runvalues.h).
struct RitTool {
    float RitVersion = 0;            // version of the record (1.6 written)
    int16_t RitMethod = 0;           // 1 all five methods, 2 plot, 3 Gumbel, 4 log-normal, 5, 6 Iwai
    int16_t IntensityFormulaType = 0;  // formula type 1..4
    int16_t RitThomasPoints = 0;     // 1 all years, 2 the largest RitThomasTopN
    int16_t RitThomasTopN = 0;
    int16_t RitYearPlusOne = 0;      // 1 every return period one year larger, 2 not
    int16_t RitDurationCount = 0;    // durations, 0..kRitDurations
    int16_t RitYearCount = 0;        // years, 0..kRitYears
    FixedTable<int16_t, 1> RitDurations{{kRitDurations}};              // in RitDurationUnit
    FixedTable<std::string, 2> RitDates{{kRitDurations, kRitYears}};   // (duration, year) date text
    FixedTable<float, 2> RitRain{{kRitDurations, kRitYears}};          // (duration, year) rainfall (mm)
    int16_t RitCalendar = 0;         // 1 Japanese era, 2 Western
    int16_t RitDurationUnit = 0;     // 1 minutes, 2 hours
    std::string RitTitle;
    std::string RitOffice;
    float RitPlotting = 0;           // 1 Thomas, other Hazen
    float RitAdoptYears = 0;         // return period of the adopted formula
    float RitAdoptIndex = 0;         // index of the adopted return period
    float RitAdoptA = 0;             // a of the adopted formula, 0 = none adopted
    float RitAdoptB = 0;             // b of the adopted formula
    std::string RitAdoptN;           // exponent n of the adopted formula, as text
    // Pens of the tool's two graphs, entry 1..7: palette colour and line style; 0 until a preset
    // of report/figures/ritpens.h has run. Not in the record.
    FixedTable<int32_t, 1> RitPenColor{{7}};
    FixedTable<int16_t, 1> RitPenStyle{{7}};
};

// Infiltration-facility sizing tool ("UsuiKanbn" files).
struct UsuiKanbnTool {
    double KanbnTarget = 0;          // target infiltration (mm/hr)
    int16_t KanbnRowCount = 0;       // land-use rows, 0..kUsuiKanbnRows
    FixedTable<std::string, 1> KanbnLandUse{{kUsuiKanbnRows}};
    FixedTable<double, 1> KanbnUntreatedArea{{kUsuiKanbnRows}};  // ha
    FixedTable<double, 1> KanbnTreatedArea{{kUsuiKanbnRows}};    // ha
    FixedTable<double, 1> KanbnTrenchLength{{kUsuiKanbnRows}};   // m
    FixedTable<double, 1> KanbnBasinCount{{kUsuiKanbnRows}};     // basins
    FixedTable<double, 1> KanbnPavementArea{{kUsuiKanbnRows}};   // m2
    FixedTable<double, 1> KanbnQoTrench{{kUsuiKanbnRows}};       // m3/hr per m
    FixedTable<double, 1> KanbnQoBasin{{kUsuiKanbnRows}};        // m3/hr per basin
    FixedTable<double, 1> KanbnQoPavement{{kUsuiKanbnRows}};     // m3/hr per m2
    // Results of the screen, not stored.
    FixedTable<double, 1> KanbnRowQ{{kUsuiKanbnRows}};           // design infiltration of the row (m3/hr)
    double KanbnTotalUntreated = 0, KanbnTotalTreated = 0, KanbnTotalTrench = 0, KanbnTotalBasins = 0;
    double KanbnTotalPavement = 0, KanbnTotalQ = 0, KanbnTotalArea = 0;
    double KanbnIntensity = 0;       // design infiltration intensity (mm/hr)
    std::string KanbnFilePath;       // full path of the data file read or saved last (not stored)
};

// Unit design infiltration tool ("UsuiTani" files): every table is (kind 1..6, position 1..5).
struct UsuiTaniTool {
    using Cells = FixedTable<float, 2>;
    Cells TaniL{{kTaniKinds, kTaniPositions}};         // length L (m)
    Cells TaniD{{kTaniKinds, kTaniPositions}};         // design head D (m)
    Cells TaniR1{{kTaniKinds, kTaniPositions}};        // conduit diameter (m)
    Cells TaniKo{{kTaniKinds, kTaniPositions}};        // saturated hydraulic conductivity (m/hr)
    Cells TaniCw{{kTaniKinds, kTaniPositions}};        // influence coefficient of the groundwater level
    Cells TaniCm{{kTaniKinds, kTaniPositions}};        // influence coefficient of clogging
    Cells TaniPorosity{{kTaniKinds, kTaniPositions}};  // porosity (%)
    Cells TaniW{{kTaniKinds, kTaniPositions}};         // width W (m)
    Cells TaniD2{{kTaniKinds, kTaniPositions}};        // conduit height D2 (m)
    FixedTable<int16_t, 2> TaniSelected{{kTaniKinds, kTaniPositions}};  // position mark of the screen
    Cells TaniH{{kTaniKinds, kTaniPositions}};         // additional water pressure h (m)
    int16_t CurTaniCombination = 0;  // the combination current when the screen was last left (0 before
                                     // its first opening, taken as 1); not stored in the file
    // Results of the screen, not stored.
    Cells TaniQo{{kTaniKinds, kTaniPositions}};            // unit design infiltration Qo
    Cells TaniKf{{kTaniKinds, kTaniPositions}};            // specific infiltration Kf
    Cells TaniBodyStorage{{kTaniKinds, kTaniPositions}};   // storage of the facility body per unit
    Cells TaniVoidStorage{{kTaniKinds, kTaniPositions}};   // storage in the voids per unit
    Cells TaniUnitStorage{{kTaniKinds, kTaniPositions}};   // their sum
    FixedTable<std::string, 2> TaniKfText{{kTaniKinds, kTaniPositions}};
    FixedTable<std::string, 2> TaniQoText{{kTaniKinds, kTaniPositions}};
    FixedTable<std::string, 2> TaniAlphaText{{kTaniKinds, kTaniPositions}};
    FixedTable<std::string, 2> TaniBetaText{{kTaniKinds, kTaniPositions}};
    std::string TaniFilePath;  // full path of the data file read or saved last (not stored)
};

// Non-uniform flow tool (".fut" data files): one channel case of N cross-sections numbered from the
// downstream end (section 1) to the upstream end (section N), its conditions and the results of the
// standard-step calculation. The per-section tables have the bounds 1..FutoDim(N).
inline constexpr int kFutoMinDim = 50;         // the per-section tables never hold fewer elements
inline constexpr int kFutoMaxSections = 250;   // the most sections a case may have (grid and file)
inline constexpr int kFutoMaxEntered = 200;    // the most sections the count field takes with Enter
// FutoSectionType.
inline constexpr int16_t kFutoSingle = 1;      // "単断面"
inline constexpr int16_t kFutoCompound = 2;    // "複断面"
// FutoStartMode.
inline constexpr int16_t kFutoStartNormal = 1;    // "常流水深": uniform-flow depth
inline constexpr int16_t kFutoStartCritical = 2;  // "限界水深": critical depth
inline constexpr int16_t kFutoStartGiven = 3;     // "任意水深": the level FutoStartLevel
// FutoFroudeDepthMode.
inline constexpr int16_t kFutoDepthAT = 1;     // hydraulic depth A/T
inline constexpr int16_t kFutoDepthR = 2;      // hydraulic radius R
// FutoAlphaChoice.
inline constexpr float kFutoAlpha100 = 1;      // alpha 1.00
inline constexpr float kFutoAlpha110 = 2;      // alpha 1.10

struct FutoTool {
    using Sec = FixedTable<float, 1>;
    float FutoSectionCount = 0;      // N, a whole number 2..kFutoMaxSections (0 before the screen's first load)
    int16_t FutoSectionType = 0;     // kFutoSingle or kFutoCompound
    float FutoFroudeLimit = 0;       // Froude number at or above which the flow counts as supercritical
    float FutoTolerance = 0;         // convergence tolerance of the level searches (m)
    float FutoAlphaChoice = 0;       // kFutoAlpha100 or kFutoAlpha110
    float FutoAlpha = 0;             // the coefficient itself, set by the calculation (not stored)
    int16_t FutoStartMode = 0;       // kFutoStartNormal, kFutoStartCritical or kFutoStartGiven
    float FutoStartLevel = 0;        // the given start level at section 1 (m)
    int16_t FutoFroudeDepthMode = 0; // kFutoDepthAT or kFutoDepthR
    std::string FutoFileName;        // full path of the current data file (not stored)
    // Inputs per section.
    FixedTable<std::string, 1> FutoSecName{{kFutoMinDim}};
    Sec FutoSecDistance{{kFutoMinDim}};   // cumulative distance from the downstream end (m)
    Sec FutoSecBedLevel{{kFutoMinDim}};   // bed level (m)
    Sec FutoSecRoughness{{kFutoMinDim}};  // Manning's n
    FixedTable<double, 1> FutoSecQ{{kFutoMinDim}};  // discharge (m3/s)
    Sec FutoSecB{{kFutoMinDim}};          // bottom width of the low-water channel (m)
    Sec FutoSecHL{{kFutoMinDim}}, FutoSecHR{{kFutoMinDim}};    // low-water bank heights (m)
    Sec FutoSecDL{{kFutoMinDim}}, FutoSecDR{{kFutoMinDim}};    // their slopes 1:D
    Sec FutoSecBL{{kFutoMinDim}}, FutoSecBR{{kFutoMinDim}};    // compound: berm widths (m)
    Sec FutoSecUL{{kFutoMinDim}}, FutoSecUR{{kFutoMinDim}};    // compound: upper-bank slopes 1:U
    Sec FutoSecHUL{{kFutoMinDim}}, FutoSecHUR{{kFutoMinDim}};  // compound: upper-bank heights (m)
    // Results of the calculation (not stored).
    Sec FutoSecLevel{{kFutoMinDim}};      // water level H (m)
    Sec FutoSecVelocity{{kFutoMinDim}};   // mean velocity V (m/s)
    Sec FutoSecArea{{kFutoMinDim}};       // flow area A (m2)
    Sec FutoSecWidth{{kFutoMinDim}};      // water-surface width T (m)
    Sec FutoSecPerimeter{{kFutoMinDim}};  // wetted perimeter P (m)
    Sec FutoSecRadius{{kFutoMinDim}};     // hydraulic radius R (m)
    Sec FutoSecFroude{{kFutoMinDim}};     // Froude number

    // The whole number of sections: FutoSectionCount rounded half to even.
    int sectionCount() const;
    // The table dimension for n sections: n, but at least kFutoMinDim.
    static int dimFor(int n) { return n > kFutoMinDim ? n : kFutoMinDim; }
    // Gives every per-section table the bounds 1..n, cleared (FutoRedim) or keeping the elements
    // that remain (FutoRedimPreserve).
    void futoRedim(int n);
    void futoRedimPreserve(int n);
    // Calls f(table) for each of the 22 number tables (inputs and results, not the names).
    template <class F>
    void forEachNumberTable(F&& f)
    {
        f(FutoSecDistance), f(FutoSecBedLevel), f(FutoSecRoughness), f(FutoSecQ), f(FutoSecB);
        f(FutoSecHL), f(FutoSecHR), f(FutoSecDL), f(FutoSecDR), f(FutoSecBL), f(FutoSecBR);
        f(FutoSecUL), f(FutoSecUR), f(FutoSecHUL), f(FutoSecHUR);
        f(FutoSecLevel), f(FutoSecVelocity), f(FutoSecArea), f(FutoSecWidth), f(FutoSecPerimeter);
        f(FutoSecRadius), f(FutoSecFroude);
    }
};

struct ToolRecords : TocTool,
                     InletTool,
                     SpillTool,
                     IntensityTool,
                     KanbenTool,
                     TaisaTool,
                     SintoTool,
                     RitTool,
                     UsuiKanbnTool,
                     UsuiTaniTool,
                     FutoTool {};

}  // namespace kelvo
