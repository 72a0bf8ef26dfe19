// Per-pond tables of the river at the discharge point: its water level, its own basin's rainfall
// and runoff, and the channel sections (the river's section, or the lateral-overflow channel's).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/fieldrange.h"
#include "core/model/table.h"

namespace kelvo {

// RiverLevelMethod (a single).
inline constexpr float kRiverLevelComputed = 1.0f;  // level computed from the river flow and section
inline constexpr float kRiverLevelEntered = 2.0f;   // entered level series ("手入力")

// RiverRainSame (a single).
inline constexpr float kRiverRainSameAsPond = 1.0f;  // the river takes the pond's rainfall formula
inline constexpr float kRiverRainOwn = 2.0f;         // the river has a formula of its own

// ChannelSectionShape (also CalcSectionShape, held as a single).
inline constexpr int16_t kSectionShapeSingle = 1;       // 単断面
inline constexpr int16_t kSectionShapeCompound = 2;     // 複断面
inline constexpr int16_t kSectionShapeCoordinates = 3;  // 座標入力

// Accepted values of the river fields (the river's rainfall takes the ranges of the pond's rainfall
// fields). The upper limits are generous physical ones, as for the pond's basin.
inline constexpr double kLargestRiverBasinHa = 1.0e7;   // ha: 100,000 km², beyond any river's basin
inline constexpr double kLongestRiverArrivalMin = 10000.0;  // min: about a week
inline constexpr double kLowestRiverLevel = -1000.0;    // m
inline constexpr double kHighestRiverLevel = 10000.0;   // m
inline constexpr FieldRange kRiverBasinAreaRange{"流域面積CAr", NumericRange::Between(0.0, kLargestRiverBasinHa),
                                                 "流域面積は0から10000000(ha)までの値を入力してください"};
inline constexpr FieldRange kRiverBasinCoefRange{"流出係数fr", NumericRange::Between(0.0, 1.0),
                                                 "流出係数は0から1までの値を入力してください"};
inline constexpr std::string_view kRiverBasinMissing = "CAr､frが、未入力";
inline constexpr FieldRange kRiverArrivalTimeRange{"放流地点迄の洪水到達時間Tr", {0.0, false, kLongestRiverArrivalMin, true},
                                                   "Trは、０より大きい整数値を入力のこと"};
inline constexpr FieldRange kRiverLevelPitchRange{"河川水位の時間ピッチ", NumericRange::Between(0.1f, 1440.0),
                                                  "時間ピッチは0.1から1440(分)までの値を入力してください"};
inline constexpr FieldRange kRiverLevelRange{"河川水位", NumericRange::Between(kLowestRiverLevel, kHighestRiverLevel),
                                             "水位は-1000から10000(m)までの値を入力してください"};

// Accepted values of the river's channel section at the discharge point (single, compound and
// coordinate forms). The fields state only their lower bounds; the upper limits are generous
// physical ones that keep Manning's formula and the depth search in numbers (a section of 1e30 m
// gives infinite areas and flows that are not numbers).
inline constexpr double kLargestChannelSize = 10000.0;     // m: widths and heights of a section
inline constexpr double kFlattestSideSlope = 1000.0;       // 1:D of a bank, far flatter than any bank
inline constexpr double kFlattestBedSlope = 10000000.0;    // r of the bed slope 1/r
inline constexpr double kRoughestChannel = 1.0;            // Manning's n: real channels lie near 0.01..0.1
inline constexpr double kWidestSection = 100000.0;         // m: X of a coordinate section either side of 0
inline constexpr int kSectionGridPoints = 50;               // points of a coordinate section (rows of its grid)
inline constexpr int kFewestSectionPoints = 3;
inline constexpr FieldRange kRiverBedLevelRange{"河床敷高", NumericRange::Between(kLowestRiverLevel, kHighestRiverLevel),
                                                "河床敷高は-1000から10000(m)までの値を入力してください"};
inline constexpr FieldRange kChannelBRange{"Ｂ", {0.0, false, kLargestChannelSize, true}, "Ｂは､0より大きい数値を入力のこと"};
inline constexpr FieldRange kChannelHLRange{"ＨＬ", {0.0, false, kLargestChannelSize, true}, "ＨＬは､0より大きい数値を入力のこと"};
inline constexpr FieldRange kChannelHRRange{"ＨＲ", {0.0, false, kLargestChannelSize, true}, "ＨＲは､0より大きい数値を入力のこと"};
inline constexpr FieldRange kChannelDLRange{"ＤＬ", NumericRange::Between(0.0, kFlattestSideSlope), "ＤＬは､0以上の数値を入力のこと"};
inline constexpr FieldRange kChannelDRRange{"ＤＲ", NumericRange::Between(0.0, kFlattestSideSlope), "ＤＲは､0以上の数値を入力のこと"};
inline constexpr FieldRange kChannelSlopeRange{"河床勾配の分母", {0.0, false, kFlattestBedSlope, true},
                                               "河床勾配の分母は\r\n0より大きい数値を入力のこと"};
inline constexpr FieldRange kChannelRoughnessRange{"粗度係数", {0.0, false, kRoughestChannel, true}, "粗度係数は､0より大きい数値を入力のこと"};
// the compound form: its own fields for the shared values, and its upper part
inline constexpr FieldRange kCompoundHRRange{"ＨＲ", {0.0, false, kLargestChannelSize, true}, "ＨRは､0より大きい数値を入力のこと"};
inline constexpr FieldRange kCompoundHULRange{"ＨＵＬ", {0.0, false, kLargestChannelSize, true}, "ＨUＬは､0より大きい数値を入力のこと"};
inline constexpr FieldRange kCompoundHURRange{"ＨＵＲ", {0.0, false, kLargestChannelSize, true}, "ＨURは､0より大きい数値を入力のこと"};
inline constexpr FieldRange kCompoundBLRange{"ＢＬ", {0.0, false, kLargestChannelSize, true}, "ＢＬは､0より大きい数値を入力のこと"};
inline constexpr FieldRange kCompoundBRRange{"ＢＲ", {0.0, false, kLargestChannelSize, true}, "ＢＲは､0より大きい数値を入力のこと"};
inline constexpr FieldRange kCompoundDLRange{"ＤＬ", {0.0, false, kFlattestSideSlope, true}, "ＤＬは､0より大きい数値を入力のこと"};
inline constexpr FieldRange kCompoundDRRange{"ＤＲ", {0.0, false, kFlattestSideSlope, true}, "ＤＲは､0より大きい数値を入力のこと"};
inline constexpr FieldRange kCompoundULRange{"ＵＬ", {0.0, false, kFlattestSideSlope, true}, "ＵＬは､0より大きい数値を入力のこと"};
inline constexpr FieldRange kCompoundURRange{"ＵＲ", {0.0, false, kFlattestSideSlope, true}, "ＵＲは､0より大きい数値を入力のこと"};
inline constexpr FieldRange kCompoundRoughnessRange{"粗度係数", {0.0, false, kRoughestChannel, true}, "粗度係数は\r\n0より大きい数値を入力のこと"};
// the coordinate form (its slope field is kChannelSlopeRange, its roughness field the two-line one)
inline constexpr FieldRange kSectionPointCountRange{"河道断面の座標数", NumericRange::Between(kFewestSectionPoints, kSectionGridPoints),
                                                    "河川の断面形状なしていません\r\n必要な座標を入力のこと"};
inline constexpr FieldRange kSectionXRange{"Ｘ座標", NumericRange::Between(-kWidestSection, kWidestSection),
                                           "Ｘ座標は-100000から100000(m)までの値を入力してください"};
inline constexpr FieldRange kSectionYRange{"Ｙ座標", NumericRange::Between(kLowestRiverLevel, kHighestRiverLevel),
                                           "Ｙ座標は-1000から10000(m)までの値を入力してください"};
// the wetted perimeter and area of each segment assume the points run from the left bank's top to the
// right bank's top without turning back
inline constexpr std::string_view kSectionXTurnsBack = "座標は左天端を始点にして連続に左回りに入力のこと(Ｘ座標が戻っています)";
inline constexpr std::string_view kChannelSectionMissing = "河道断面が入力されていません";

struct RiverChannelTables {
    // --- River water level at the discharge point (always sized)
    PondTable<int16_t> RiverLevelInfluence{"RiverLevelInfluence", Grp::Main};          // the river level influences the pond's outflow: 1 "有", 2 "無"
    PondTable<float> RiverLevelMethod{"RiverLevelMethod", Grp::Main};                  // 1.0 level computed from the river flow and section, 2.0 entered level series ("手入力")
    PondTable<float> RiverRainSame{"RiverRainSame", Grp::Main};                        // river rainfall formula: 1.0 the pond's own, 2.0 a different one
    PondTable<float> RiverLevelPitch{"RiverLevelPitch", Grp::Main};                    // time pitch (min) of the entered river levels
    PondTable<float> RiverLevelCount{"RiverLevelCount", Grp::Main};                    // number of entered river levels
    PondSeries<double> RiverLevels{"RiverLevels", Grp::Main, {1}};                   // entered river levels (m) per row at RiverLevelPitch; rows grown by the river-level screen and reader
    PondTable<float> RiverLevelSteps{"RiverLevelSteps", Grp::Main};                    // steps covered by the entered levels = Int(RiverLevelPitch * RiverLevelCount / DeltaT + 0.4999)
    PondSeries<double> RiverLevelAtStep{"RiverLevelAtStep", Grp::Main, {1}};         // river level (m) per step i at (i - 1)*DeltaT: entered levels interpolated (method 2.0) or from RiverFlow and the section (1.0); grown by its filler
    PondTable<float> RiverRainPitch{"RiverRainPitch", Grp::Main};                      // time pitch (min) of the river-side rainfall series
    PondTable<float> RiverJisekiPitch{"RiverJisekiPitch", Grp::Main};                  // input pitch (min) of the river basin's recorded rainfall

    // --- River basin, rainfall and runoff (sized with the river conditions, and by ModelAlloc2)
    PondTable<int16_t> RiverBasinCount{"RiverBasinCount", Grp::RiverR};                // river sub-basin rows (1..10) with both area and coefficient above 0
    PondTable<double, 1> RiverBasinArea{"RiverBasinArea", Grp::RiverR, {10}};          // area CAr (ha) of each river sub-basin row
    PondTable<float, 1> RiverBasinCoef{"RiverBasinCoef", Grp::RiverR, {10}};           // runoff coefficient fr of each river sub-basin row
    PondTable<float> RiverBasinAreaTotal{"RiverBasinAreaTotal", Grp::RiverR};          // total river basin area ΣCAr (ha)
    PondTable<float> RiverBasinCoefMean{"RiverBasinCoefMean", Grp::RiverR};            // mean runoff coefficient Σ(CAr*fr)/ΣCAr, rounded to 0.001
    PondTable<float> RiverArrivalTime{"RiverArrivalTime", Grp::RiverR};                // flood arrival time Tr (min) of the river basin to the discharge point, a positive multiple of the pitch
    PondTable<int16_t> RiverHyetoShape{"RiverHyetoShape", Grp::RiverR};                // river hyetograph shape as HyetoShape: 1 front-loaded, 2 central, 3 back-loaded, 4 Ishiguro type, 5 recorded, 12 central with the second-largest value on the left
    PondTable<float> RiverPeakPosition{"RiverPeakPosition", Grp::RiverR};              // peak position CH (0..1) of the river's Ishiguro-type hyetograph (shape 4); not copied from PeakPosition
    PondTable<int16_t> RiverReturnPeriod{"RiverReturnPeriod", Grp::RiverR};            // N of the return period 1/N
    PondTable<int16_t> RiverDurationMode{"RiverDurationMode", Grp::RiverR};            // 1 24-hour rainfall, 2 own duration
    PondTable<float> RiverRainHours{"RiverRainHours", Grp::RiverR};                    // rainfall duration T (h): 1..24, 48, 72..96, 120
    PondTable<double> RiverRain48{"RiverRain48", Grp::RiverR};                         // 48-hour probable rainfall (mm)
    PondTable<double> RiverRain72{"RiverRain72", Grp::RiverR};                         // 72-hour probable rainfall (mm)
    PondTable<double> RiverRainLong{"RiverRainLong", Grp::RiverR};                     // probable rainfall (mm) of a duration over 72 h
    PondTable<int16_t> RiverFormulaCount{"RiverFormulaCount", Grp::RiverR};            // number of intensity formulas, 1 or 2
    PondTable<int16_t> RiverFormulaMerge{"RiverFormulaMerge", Grp::RiverR};            // two formulas: 1 made one by least squares, 2 used side by side (0 with one formula)
    PondTable<int16_t> RiverFormulaJunction{"RiverFormulaJunction", Grp::RiverR};      // junction duration R (min) of the two formulas; 9999 = simple mean intensity
    PondTable<int16_t> RiverTiUnit{"RiverTiUnit", Grp::RiverR};                        // unit of ti in the formulas: 1 minutes, 2 hours
    PondTable<float> RiverTiUnitFactor{"RiverTiUnitFactor", Grp::RiverR};              // 1.0 for minutes, 60.0 for hours
    PondTable<std::string> RiverTiUnitText{"RiverTiUnitText", Grp::RiverR};            // "分" or "時間"
    PondTable<double> RiverFormulaA1{"RiverFormulaA1", Grp::RiverR};                   // coefficient a of river intensity formula 1
    PondTable<double> RiverFormulaB1{"RiverFormulaB1", Grp::RiverR};                   // coefficient b of river formula 1
    PondTable<float> RiverFormulaN1{"RiverFormulaN1", Grp::RiverR};                    // exponent n of river formula 1
    PondTable<float> RiverFormulaM1{"RiverFormulaM1", Grp::RiverR};                    // divisor m of the exponent of river formula 1
    PondTable<double> RiverFormulaA2{"RiverFormulaA2", Grp::RiverR};                   // coefficient a of river formula 2
    PondTable<double> RiverFormulaB2{"RiverFormulaB2", Grp::RiverR};                   // coefficient b of river formula 2
    PondTable<float> RiverFormulaN2{"RiverFormulaN2", Grp::RiverR};                    // exponent n of river formula 2
    PondTable<float> RiverFormulaM2{"RiverFormulaM2", Grp::RiverR};                    // divisor m of the exponent of river formula 2
    PondTable<double> RiverFormulaA3{"RiverFormulaA3", Grp::RiverR};                   // coefficient a of the adopted single river formula (formula 1, or 1 and 2 merged)
    PondTable<double> RiverFormulaB3{"RiverFormulaB3", Grp::RiverR};                   // coefficient b of the adopted single river formula
    PondTable<float> RiverFormulaN3{"RiverFormulaN3", Grp::RiverR};                    // exponent n of the adopted single river formula
    PondTable<float> RiverFormulaM3{"RiverFormulaM3", Grp::RiverR};                    // divisor m of the exponent of the adopted single river formula
    PondTable<int16_t> RiverLsqSynthDone{"RiverLsqSynthDone", Grp::RiverR};            // 1 while formula 3 is the least-squares merge of the river's current formulas 1 and 2; a change of their inputs clears it (not saved)
    PondTable<std::string> RiverRecRainStartDate{"RiverRecRainStartDate", Grp::RiverR}; // start date of the river basin's recorded rainfall
    PondTable<std::string> RiverRecRainStartTime{"RiverRecRainStartTime", Grp::RiverR}; // start time of the river basin's recorded rainfall
    PondTable<std::string> RiverRecRainEndDate{"RiverRecRainEndDate", Grp::RiverR};    // end date of the river basin's recorded rainfall
    PondTable<std::string> RiverRecRainEndTime{"RiverRecRainEndTime", Grp::RiverR};    // end time of the river basin's recorded rainfall
    PondTable<int16_t> RiverRecRainCount{"RiverRecRainCount", Grp::RiverR};            // number of recorded river rainfall values entered
    PondTable<int16_t> RiverRecRainRows{"RiverRecRainRows", Grp::RiverR};              // grid rows = Int(span / pitch / 10 + 1) * 10, at most 1000
    StageTable<int16_t> RiverStepCount{"RiverStepCount", Grp::RiverR};                 // per stage, no pond index: steps of the river series of the stage's pond being edited, Int(span / pitch + 1.5), at most 1000
    PondSeries<std::string> RiverRecRainDates{"RiverRecRainDates", Grp::RiverR, {1}}; // date (yyyy.mm.dd) of each recorded river rainfall row (up to 1000); grown by its filler
    PondSeries<std::string> RiverRecRainTimes{"RiverRecRainTimes", Grp::RiverR, {1}}; // time (hh:mm) of each recorded river rainfall row; grown by its filler
    PondSeries<double> RiverRecRain{"RiverRecRain", Grp::RiverR, {1}};               // recorded river rainfall R (mm) per input pitch, per row; grown by its filler
    PondSeries<double> RiverStepRain{"RiverStepRain", Grp::RiverSeries, {1}};        // river-side design rainfall R (mm) per step; grown by its filler
    PondSeries<double> RiverStepMeanIntensity{"RiverStepMeanIntensity", Grp::RiverSeries, {1}}; // river block intensity (mm/hr) per step arranged into the hyetograph (recorded: RiverStepRain * 60 / RiverRainPitch); also called RiverIntensitySeries
    PondSeries<std::string> RiverStepDateTime{"RiverStepDateTime", Grp::RiverSeries, {1}}; // date-time label of each step of a recorded river rainfall
    PondSeries<double> RiverFlow{"RiverFlow", Grp::RiverSeries, {1}};                // river discharge (m3/s) at the discharge point per step; grown by its filler

    // --- Channel sections: W weirs and S sections chosen at allocation (first product mode:
    //     section 1 is the river's section at the discharge point)
    PondTable<float> RiverBedLevel{"RiverBedLevel", Grp::RiverBed};                    // bed level (m) of the river channel at the discharge point, and of the lateral-overflow channel (not the start section's HWL, StartSectionHWL)
    PondTable<float, 1> ChannelSectionCount{"ChannelSectionCount", Grp::ChannelCore, {kW}}; // number of channel sections per weir
    PondTable<std::string, 2> ChannelSectionName{"ChannelSectionName", Grp::ChannelCore, {kW, kS}}; // section name; an empty first section is named "越流堰下流端", an empty last one "越流堰上流端"
    PondTable<double, 2> ChannelSectionDistance{"ChannelSectionDistance", Grp::ChannelCore, {kW, kS}}; // distance (m) of the section along the channel
    PondTable<int16_t, 2> ChannelSectionShape{"ChannelSectionShape", Grp::ChannelShape, {kW, kS}}; // shape: 1 single ("単断面"), 2 compound ("複断面"), 3 coordinates ("座標入力")
    PondTable<float, 2> ChannelSectionB{"ChannelSectionB", Grp::ChannelShape, {kW, kS}};   // bottom width B (m)
    PondTable<float, 2> ChannelSectionHL{"ChannelSectionHL", Grp::ChannelShape, {kW, kS}}; // left bank height HL (m)
    PondTable<float, 2> ChannelSectionHR{"ChannelSectionHR", Grp::ChannelShape, {kW, kS}}; // right bank height HR (m)
    PondTable<float, 2> ChannelSectionHUL{"ChannelSectionHUL", Grp::ChannelShape, {kW, kS}}; // height (m) of the upper left part of a compound section
    PondTable<float, 2> ChannelSectionHUR{"ChannelSectionHUR", Grp::ChannelShape, {kW, kS}}; // height (m) of the upper right part of a compound section
    PondTable<float, 2> ChannelSectionBL{"ChannelSectionBL", Grp::ChannelShape, {kW, kS}}; // left berm width (m) of a compound section
    PondTable<float, 2> ChannelSectionBR{"ChannelSectionBR", Grp::ChannelShape, {kW, kS}}; // right berm width (m) of a compound section
    PondTable<float, 2> ChannelSectionDL{"ChannelSectionDL", Grp::ChannelShape, {kW, kS}}; // left side slope 1:DL (may be 0)
    PondTable<float, 2> ChannelSectionDR{"ChannelSectionDR", Grp::ChannelShape, {kW, kS}}; // right side slope 1:DR (may be 0)
    PondTable<float, 2> ChannelSectionUL{"ChannelSectionUL", Grp::ChannelShape, {kW, kS}}; // upper left slope 1:UL of a compound section
    PondTable<float, 2> ChannelSectionUR{"ChannelSectionUR", Grp::ChannelShape, {kW, kS}}; // upper right slope 1:UR of a compound section
    PondTable<float, 2> ChannelSectionSlope{"ChannelSectionSlope", Grp::ChannelShape, {kW, kS}}; // bed slope denominator r of 1/r
    PondTable<float, 2> ChannelSectionRoughness{"ChannelSectionRoughness", Grp::ChannelShape, {kW, kS}}; // roughness coefficient
    PondTable<float, 2> ChannelSectionPointCount{"ChannelSectionPointCount", Grp::ChannelShape, {kW, kS}}; // number of points of a coordinate section (shape 3)
    PondTable<float, 3> ChannelSectionX{"ChannelSectionX", Grp::ChannelShape, {kW, kS, 1}}; // X (m) of each point (up to 50), from the left top counter-clockwise; grown by its filler
    PondTable<float, 3> ChannelSectionY{"ChannelSectionY", Grp::ChannelShape, {kW, kS, 1}}; // Y (m, elevation) of each point, as ChannelSectionX
};

}  // namespace kelvo
