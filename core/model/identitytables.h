// Per-pond tables that say what a pond is, what drains into it and what rain falls on its basin:
// identity and design type, basin rows and runoff coefficients, basin infiltration facilities and
// void storage, the modified-RRL runoff model, and the design and recorded rainfall.
//
// Every table is indexed (stage, pond, ...) and sized and cleared by ModelAlloc (group Main); the
// screens of the pond's input chain set the defaults, not the allocation. An inner bound of 1 on
// a row table is a placeholder that its filler enlarges. Flags written "1/2" follow YesNoCode
// (1 yes, 2 no, 0 not yet set).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/fieldrange.h"
#include "core/model/table.h"

namespace kelvo {

// Captions of the design types (PondTypeCode 1..12); PondTypeName holds the caption of the
// chosen type. Code 13, a lateral-overflow variant that no screen sets, has no caption.
inline constexpr std::array<const char*, 12> kPondTypeCaptions = {
    "防災調節池（オフサイト貯留施設）の設計",            // 1
    "防災調節池（オフサイト浸透施設）の設計",            // 2
    "防災調整池（オフサイト貯留施設）の設計",            // 3
    "防災調整池（オフサイト浸透施設）の設計",            // 4
    "下水道雨水調整池（オフサイト貯留施設）の設計",      // 5
    "下水道雨水調整池（オフサイト浸透施設）の設計",      // 6
    "流域貯留施設（オンサイト貯留施設)の設計",           // 7
    "流域貯留施設（オンサイト貯留･浸透施設）の設計",     // 8
    "浸透型施設の設計",                                  // 9
    "全流出域（施設なし）の設計",                        // 10
    "横越流施設（貯留施設）の設計",                      // 11
    "横越流施設（浸透施設）の設計",                      // 12
};

// The caption of design type `code` (PondTypeCode 1..12); an empty string for 13 and any other
// code.
inline std::string PondTypeCaption(int code)
{
    if (code < 1 || code > static_cast<int>(kPondTypeCaptions.size())) return {};
    return kPondTypeCaptions[static_cast<std::size_t>(code - 1)];
}

// Design type (PondType, PondTypeCode), as the captions above name them.
inline constexpr int16_t kPondTypeRegulatingStorage = 1;  // 防災調節池, storage
inline constexpr int16_t kPondTypeRegulatingInfil = 2;    // 防災調節池, infiltration
inline constexpr int16_t kPondTypeAdjustingStorage = 3;   // 防災調整池, storage
inline constexpr int16_t kPondTypeAdjustingInfil = 4;     // 防災調整池, infiltration
inline constexpr int16_t kPondTypeSewerStorage = 5;       // 下水道雨水調整池, storage
inline constexpr int16_t kPondTypeSewerInfil = 6;         // 下水道雨水調整池, infiltration
inline constexpr int16_t kPondTypeOnsiteStorage = 7;      // 流域貯留施設, on-site storage (emptying time in hours)
inline constexpr int16_t kPondTypeOnsiteMixed = 8;        // 流域貯留施設, on-site storage and infiltration (hours)
inline constexpr int16_t kPondTypeInfiltration = 9;       // 浸透型施設
inline constexpr int16_t kPondTypeNoFacility = 10;        // 全流出域（施設なし）
inline constexpr int16_t kPondTypeLateralStorage = 11;    // 横越流施設, storage: first lateral-overflow type
inline constexpr int16_t kPondTypeLateralInfil = 12;      // 横越流施設, infiltration
inline constexpr int16_t kPondTypeLateralVariant = 13;    // lateral-overflow variant, no caption: last lateral-overflow type

// PondKind (PondKindCode).
inline constexpr int16_t kPondKindSingle = 1;   // single-tank pond
inline constexpr int16_t kPondKindTwoTank = 2;  // two-tank pond: inflow tank and regulating pond

// BasinRowZone.
inline constexpr int16_t kBasinZoneInfil = 1;   // infiltration-treated zone (浸透処理区域; modified RRL "間接流出域")
inline constexpr int16_t kBasinZoneDirect = 2;  // direct-runoff zone (直接流出域)

// InfilTableKind.
inline constexpr int16_t kInfilTableUnitRates = 1;  // unit design infiltration rates and quantities
inline constexpr int16_t kInfilTableAmounts = 2;    // infiltration amount entered per row

// InfilModel.
inline constexpr int16_t kInfilModelEffectiveRain = 1;  // the zone's rain infiltrates up to its capacity
inline constexpr int16_t kInfilModelConstant = 2;       // constant amount taken off the inflow
inline constexpr int16_t kInfilModelStorage = 3;        // storage and infiltration (the infiltration-type pond)

// HyetoShape (HyetoShapeCode), also RiverHyetoShape.
inline constexpr int16_t kHyetoShapeFront = 1;        // front-loaded
inline constexpr int16_t kHyetoShapeCentral = 2;      // central
inline constexpr int16_t kHyetoShapeBack = 3;         // back-loaded
inline constexpr int16_t kHyetoShapeIshiguro = 4;     // Ishiguro type
inline constexpr int16_t kHyetoShapeRecorded = 5;     // recorded rainfall
inline constexpr int16_t kHyetoShapeCentralLeft = 12; // central, the second-largest block left of the peak

// DurationMode, also RiverDurationMode.
inline constexpr int16_t kDurationMode24h = 1;  // 24-hour rainfall completed to longer durations
inline constexpr int16_t kDurationModeOwn = 2;  // the rainfall's own duration

// FormulaMerge, also RiverFormulaMerge.
inline constexpr int16_t kFormulaMergeLeastSquares = 1;  // the two formulas made one by least squares
inline constexpr int16_t kFormulaMergeSideBySide = 2;    // the two formulas used side by side, split at the junction

// FormulaJunction, also RiverFormulaJunction: the simple mean of both formulas everywhere.
inline constexpr int16_t kFormulaJunctionMean = 9999;

// TiUnit, also RiverTiUnit.
inline constexpr int16_t kTiUnitMinutes = 1;  // ti in minutes
inline constexpr int16_t kTiUnitHours = 2;    // ti in hours
// TiUnitText of the minutes.
inline constexpr const char* kTiUnitMinutesText = "分";
// The unit ti is printed in, from its code (an unset code is the minutes the screens start with).
inline const char* TiUnitName(int16_t unit) { return unit == kTiUnitHours ? "時間" : kTiUnitMinutesText; }

// AllowableQc of a pond without an allowable discharge: 100 m3/s stands for "no limit".
inline constexpr float kNoAllowableLimit = 100.0f;

// Accepted values of the basin, runoff and rainfall fields of a pond, for the input screens and the
// check before a calculation. Where a field has no upper limit of its own, a generous physical one
// keeps a damaged value from overflowing the calculation; no real design comes near it.
inline constexpr double kLargestBasinHa = 1.0e6;        // ha: 10,000 km², beyond any pond's basin
inline constexpr double kLargestFlow = 1.0e5;           // m3/s: beyond the largest flood of any river
inline constexpr double kLongestArrivalMin = 1440.0;    // min: a concentration time of a whole day
inline constexpr double kLongestPitchMin = 1440.0;      // min: a time pitch of a whole day
inline constexpr double kLargestRainMm = 1.0e4;         // mm: beyond any recorded rainfall of any duration
inline constexpr double kLargestFormulaA = 1.0e7;       // a of an intensity formula: published ones stay below 1e5
inline constexpr double kLargestFormulaExponent = 1.0e3;  // n and m: small numbers in every published formula
inline constexpr double kShortestRainHours = 1.0;       // the rainfall duration field's range: 1..24, 48, 72..96, 120 h
inline constexpr double kLongestRainHours = 120.0;

inline constexpr FieldRange kBasinAreaRange{"面積", NumericRange::Between(0.0, kLargestBasinHa),
                                            "面積は0から1000000(ha)までの値を入力してください"};
inline constexpr FieldRange kRunoffCoefRange{"流出係数", NumericRange::Between(0.0, 1.0),
                                             "流出係数は0から1までの値を入力してください"};
inline constexpr FieldRange kBasinInfilRange{"浸透量", NumericRange::Between(0.0, 1.0e6),
                                             "浸透量は0から1000000までの値を入力してください"};
inline constexpr FieldRange kBasinVoidStorageRange{"空隙貯留量", NumericRange::Between(0.0, 1.0e9),
                                                   "空隙貯留量は0から1000000000(m3)までの値としてください"};
// The guideline basin grid's void storage of one facility (m3 a metre, basin or square metre) and
// design head (m): no infiltration facility holds more or works deeper (the guideline's sheets take
// heads of 2 m, its large facilities 5 m).
inline constexpr double kLargestDesignHeadM = 100.0;
inline constexpr FieldRange kBasinUnitVoidRange{"空隙貯留量", NumericRange::Between(0.0, 1.0e6),
                                                "空隙貯留量は0から1000000までの値を入力してください"};
inline constexpr FieldRange kBasinDesignHeadRange{"設計水頭", NumericRange::Between(0.0, kLargestDesignHeadM),
                                                  "設計水頭は0から100(m)までの値を入力してください"};
inline constexpr FieldRange kAllowableQcRange{"許容放流量Qc", NumericRange::Between(0.0, kLargestFlow),
                                              "Qc≧0の範囲の数値を入力のこと"};
inline constexpr FieldRange kArrivalTimeRange{"洪水到達時間(t)", {0.0, false, kLongestArrivalMin, true},
                                              "(t)は\r\n０より大きい整数値を入力のこと"};
// The arrival times the triangular unit hydrograph has ordinates for (min), and their message.
inline constexpr std::array<float, 6> kTriangularArrivals = {10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f};
inline constexpr std::string_view kTriangularArrivalMessage = "(t)は\r\n10分､20分､30分､40分､50分､60分の中から選択のこと";

inline constexpr FieldRange kRainHoursRange{"降雨継続時間", NumericRange::Between(kShortestRainHours, kLongestRainHours),
                                            "降雨継続時間の範囲を確認のこと"};
// The durations the rainfall duration field accepts: 1 to 24, 48, 72 to 96 or 120 hours.
inline bool RainHoursAccepted(double t)
{
    return kRainHoursRange.holds(t) && (t <= 24.0 || t == 48.0 || (t >= 72.0 && t <= 96.0) || t == kLongestRainHours);
}
inline constexpr FieldRange kPeakPositionRange{"ピークの位置CH", NumericRange::Between(0.0, 1.0),
                                               "ピークの位置は､0から１までの数値を入力のこと"};
inline constexpr FieldRange kFormulaARange{"a", {0.0, false, kLargestFormulaA, true}, "aの値は､0より大きい数値を入力のこと"};
inline constexpr FieldRange kFormulaNRange{"n", {0.0, false, kLargestFormulaExponent, true}, "nの値は､0より大きい数値を入力のこと"};
inline constexpr FieldRange kFormulaMRange{"m", {0.0, false, kLargestFormulaExponent, true}, "mの値は､0より大きい数値を入力のこと"};
inline constexpr FieldRange kRain48Range{"48時間確率雨量", {0.0, false, kLargestRainMm, true}, "R48は､0より大きい数値を入力のこと"};
inline constexpr FieldRange kRain72Range{"72時間確率雨量", {0.0, false, kLargestRainMm, true},
                                         "７２時間雨量は\r\n４８時間雨量より大きい数値を入力のこと"};
inline constexpr FieldRange kRainLongRange{"継続時間の確率雨量", {0.0, false, kLargestRainMm, true},
                                           "72時間雨量より大きい数値を入力のこと"};
inline constexpr FieldRange kRainPitchRange{"降雨波形の時間ピッチ", NumericRange::Between(0.0, kLongestPitchMin),
                                            "時間ピッチは0から1440(分)までの値としてください"};

// Recorded rainfall: the input pitch (at least the smallest calculation pitch), the rows and the
// rainfall of each row.
inline constexpr int kRecRainMaxRows = 1000;
inline constexpr FieldRange kRecRainPitchRange{"入力時間ピッチ", NumericRange::Between(0.1f, kLongestPitchMin),
                                               "入力時間ピッチは\r\n計算時間ピッチ(Δt)かつ洪水到達時間(t)で割切れる値を入力のこと"};
inline constexpr std::string_view kRecRainMultiplierMessage = "降雨倍率は\r\n0より大きい値を入力のこと";
inline constexpr FieldRange kRecRainValueRange{"降雨量R", NumericRange::Between(0.0, kLargestRainMm),
                                               "降雨量は0から10000(mm)までの値を入力してください"};

// Modified RRL: the constants of the pipe storage curve, its full-pipe storage, the S~Q table and
// the equal-arrival-time bands (at most 49 bands, the rows of the band grid).
inline constexpr double kLargestRrlConstant = 9999.999;  // the widest value the fields show
inline constexpr int kRrlMaxBands = 49;
inline constexpr FieldRange kRrlKRange{"S～Qカーブの定数K", {0.0, false, kLargestRrlConstant, true},
                                       "S～Qカーブの定数Kは\r\n0より大きい数値を入力のこと"};
inline constexpr FieldRange kRrlNRange{"S～Qカーブの定数N", {0.0, false, kLargestRrlConstant, true},
                                       "S～Qカーブの定数Nは\r\n0より大きい数値を入力のこと"};
inline constexpr FieldRange kRrlS1FullRange{"満管貯留高S1", NumericRange::Between(0.0, kLargestRrlConstant),
                                            "満管貯留高S1は\r\n0か､0より大きい数値を入力のこと"};
inline constexpr std::string_view kRrlCurveMissing = "S～Qカーブがありません。修正RRL法の流出条件を入力してください";
inline constexpr std::string_view kRrlBandsMissing = "等到達時間帯の数(t/Δt)は1から49までとしてください";
inline constexpr std::string_view kRrlCurveFalls = "S～QカーブのSは\r\nQが大きくなるほど小さくならないように入力のこと";
inline constexpr std::string_view kRrlBandAreaNone = "等到達時間帯の面積の合計は\r\n0より大きい数値を入力のこと";
inline constexpr std::string_view kRrlTwoTank = "修正RRL法と２槽式洪水調節池の設計\r\nは同時選択できません";

struct PondIdentityTables {
    // --- identity and type of a pond
    PondTable<float> DataVersion{"DataVersion", Grp::Main};          // data version of the pond's record, as read or as set by the writer; the reader gates later fields on it
    PondTable<std::string> RecordTag{"RecordTag", Grp::Main};        // record identifier written before each pond record, "KE-GEN-I"
    PondTable<std::string> PondName{"PondName", Grp::Main};          // name of the individual basin (pond) on the reports ("個々の流域(池)名")
    PondTable<std::string> PondOfficeName{"PondOfficeName", Grp::Main};  // office name on the reports ("事 業 所 名")
    PondTable<int16_t> PondType{"PondType", Grp::Main};              // design type, PondTypeCode 1..13 (captions: PondTypeCaption; 11..13 lateral-overflow ponds)
    PondTable<std::string> PondTypeName{"PondTypeName", Grp::Main};  // caption of the design type, shown between "【" and "】" in window captions and on the report
    PondTable<int16_t> PondKind{"PondKind", Grp::Main};              // PondKindCode: 1 single-tank pond, 2 two-tank pond (inflow tank and regulating pond)
    PondTable<int16_t> PeakCutMethod{"PeakCutMethod", Grp::Main};    // 1 peak-cut method of the 熊本県 standard, 2 the general standard

    // --- basin and runoff
    // The modified-RRL basin screen reuses the basin-row tables for its own areas and losses:
    // BasinRowZone (1 "間接流出域", 2 "直接流出域"), BasinAreaName (land-use name), BasinRowArea
    // (total area), and in its grid columns 4..13 BasinRowQNBasins, BasinRowQNTrench,
    // BasinRowQNPavement, BasinRowQNTotal, BasinRowNBasins, BasinRowNTrench, BasinRowNPavement,
    // BasinRowQBasins, BasinRowQTrench, BasinRowQPavement (see each table's "modified RRL" note).
    PondTable<int16_t> BasinRowCount{"BasinRowCount", Grp::Main};    // number of sub-area rows of the basin grid (1..10; 0 in a new pond, the basin screen stores 1)
    PondTable<int16_t> RainDays{"RainDays", Grp::Main};              // rainfall duration in days of a pond record of data version 2.1 or older, right after HyetoShape in the record; the reader turns it into RainHours; moved and cleared with BasinRowCount, read by no calculation; also called RainSpareFlag (the same slot of the earlier lateral record)
    PondTable<std::string, 1> BasinAreaName{"BasinAreaName", Grp::Main, {10}};  // name of each sub-area row (modified RRL: land-use name)
    PondTable<int16_t, 1> BasinRowZone{"BasinRowZone", Grp::Main, {10}};        // zone of each row: 1 infiltration-treated area (浸透処理区域), 2 direct-runoff area (直接流出域); modified RRL: 1 "間接流出域", 2 "直接流出域", 0 not set
    PondTable<double, 1> BasinRowArea{"BasinRowArea", Grp::Main, {10}};         // area Ai (ha) of each row (modified RRL: total area of the row)
    PondTable<float, 1> BasinRowCoef{"BasinRowCoef", Grp::Main, {10}};          // runoff coefficient fi of each row
    PondTable<double> AreaInfilZone{"AreaInfilZone", Grp::Main};     // area (ha) of the infiltration-treated zone: sum of the areas of the zone-1 rows
    PondTable<double> AreaDirectZone{"AreaDirectZone", Grp::Main};   // area (ha) of the direct-runoff zone: sum of the areas of the zone-2 rows
    PondTable<double> AreaTotal{"AreaTotal", Grp::Main};             // basin area (ha) = AreaInfilZone + AreaDirectZone
    PondTable<float> CoefInfilZone{"CoefInfilZone", Grp::Main};      // area-weighted runoff coefficient of the infiltration-treated zone
    PondTable<float> CoefDirectZone{"CoefDirectZone", Grp::Main};    // area-weighted runoff coefficient of the direct-runoff zone
    PondTable<float> CoefTotal{"CoefTotal", Grp::Main};              // area-weighted runoff coefficient of the whole basin (Σ fi·Ai / area)
    PondTable<float> ArrivalTime{"ArrivalTime", Grp::Main};          // flood arrival (concentration) time t (min)
    PondTable<float> AllowableQc{"AllowableQc", Grp::Main};          // allowable discharge Qc (m3/s)
    PondTable<int16_t> DirectZonePresent{"DirectZonePresent", Grp::Main};  // 1 when the basin has a zone-2 row, else 0 (set by the calculation driver)
    PondTable<int16_t> InfilZonePresent{"InfilZonePresent", Grp::Main};    // 1 when the basin has a zone-1 row, else 0; chooses the report's page set
    PondTable<int16_t> InfilRatePresent{"InfilRatePresent", Grp::Main};    // 1 when a zone-1 row has a non-zero void-storage area, else 0

    // --- basin infiltration facilities and void storage (per row, then per pond)
    PondTable<int16_t> InfilTableKind{"InfilTableKind", Grp::Main};  // basin infiltration table: 1 unit design infiltration rate and quantity, 2 infiltration amount entered per row
    PondTable<int16_t> InfilModel{"InfilModel", Grp::Main};          // infiltration model of the basin; the infiltration-type pond (PondType 9) starts with 3
    PondTable<double, 1> BasinRowQBasins{"BasinRowQBasins", Grp::Main, {10}};      // unit design infiltration Q of infiltration basins (浸透ます) (m3/hr per basin); modified RRL: pervious depression-storage area (ha)
    PondTable<double, 1> BasinRowQTrench{"BasinRowQTrench", Grp::Main, {10}};      // unit design infiltration of infiltration trenches (m3/hr per m); modified RRL: Dp, initial loss + depression storage of the pervious area (mm)
    PondTable<double, 1> BasinRowQPavement{"BasinRowQPavement", Grp::Main, {10}};  // unit design infiltration of permeable pavement (m3/hr per m2); modified RRL: fc of the pervious depression-storage part (mm/hr)
    PondTable<double, 1> BasinRowNBasins{"BasinRowNBasins", Grp::Main, {10}};      // number N of infiltration basins on the row; modified RRL: pervious area (ha)
    PondTable<double, 1> BasinRowNTrench{"BasinRowNTrench", Grp::Main, {10}};      // trench length (m) on the row; modified RRL: pervious direct-runoff area (ha)
    PondTable<double, 1> BasinRowNPavement{"BasinRowNPavement", Grp::Main, {10}};  // permeable-pavement area (m2) on the row; modified RRL: fc of the pervious direct-runoff part (mm/hr)
    PondTable<double, 1> BasinRowQNBasins{"BasinRowQNBasins", Grp::Main, {10}};    // basin design infiltration Q·N (m3/hr), rounded to 0.001; modified RRL: impervious area (ha)
    PondTable<double, 1> BasinRowQNTrench{"BasinRowQNTrench", Grp::Main, {10}};    // trench design infiltration Q·length (m3/hr); modified RRL: impervious direct-runoff area (ha)
    PondTable<double, 1> BasinRowQNPavement{"BasinRowQNPavement", Grp::Main, {10}};  // pavement design infiltration Q·area (m3/hr); modified RRL: impervious depression-storage area (ha)
    PondTable<double, 1> BasinRowQNTotal{"BasinRowQNTotal", Grp::Main, {10}};      // InfilTableKind 1: sum of the row's three design infiltrations (m3/hr); kind 2: infiltration amount entered for the row (m3/s); modified RRL: DI, initial loss + depression storage of the impervious area (mm)
    PondTable<double> BasinInfilQNBasins{"BasinInfilQNBasins", Grp::Main};      // sum of BasinRowQNBasins over the rows (m3/hr)
    PondTable<double> BasinInfilQNTrench{"BasinInfilQNTrench", Grp::Main};      // sum of BasinRowQNTrench (m3/hr)
    PondTable<double> BasinInfilQNPavement{"BasinInfilQNPavement", Grp::Main};  // sum of BasinRowQNPavement (m3/hr)
    PondTable<double> BasinInfilNBasins{"BasinInfilNBasins", Grp::Main};        // sum of the numbers of basins
    PondTable<double> BasinInfilNTrench{"BasinInfilNTrench", Grp::Main};        // sum of the trench lengths (m)
    PondTable<double> BasinInfilNPavement{"BasinInfilNPavement", Grp::Main};    // sum of the pavement areas (m2)
    PondTable<double> BasinInfilQNTotal{"BasinInfilQNTotal", Grp::Main};        // BasinInfilQNBasins + BasinInfilQNTrench + BasinInfilQNPavement (m3/hr)
    PondTable<double> BasinInfilFc{"BasinInfilFc", Grp::Main};                  // infiltration intensity Fc (mm/hr) of the infiltration zone from BasinInfilQNTotal and AreaInfilZone, rounded to 0.001
    PondTable<double> BasinInfilQ{"BasinInfilQ", Grp::Main};                    // design infiltration of the basin (m3/s) taken off the inflow: BasinInfilQNTotal/3600 (InfilTableKind 1) or the sum of the rows' entered amounts (kind 2)
    PondTable<double, 1> BasinRowUnitVoidTrench{"BasinRowUnitVoidTrench", Grp::Main, {10}};      // unit void storage of trenches (m3/m)
    PondTable<double, 1> BasinRowUnitVoidBasins{"BasinRowUnitVoidBasins", Grp::Main, {10}};      // unit void storage of one infiltration basin (m3)
    PondTable<double, 1> BasinRowUnitVoidPavement{"BasinRowUnitVoidPavement", Grp::Main, {10}};  // unit void storage of permeable pavement (m3/m2)
    PondTable<double, 1> BasinRowVoidTrench{"BasinRowVoidTrench", Grp::Main, {10}};              // void storage of the row's trenches = unit × length (m3), rounded to 0.001
    PondTable<double, 1> BasinRowVoidBasins{"BasinRowVoidBasins", Grp::Main, {10}};              // void storage of the row's basins = unit × N (m3)
    PondTable<double, 1> BasinRowVoidPavement{"BasinRowVoidPavement", Grp::Main, {10}};          // void storage of the row's pavement = unit × area (m3)
    PondTable<double, 1> BasinRowVoidFacilities{"BasinRowVoidFacilities", Grp::Main, {10}};      // sum of the row's three facility void storages (m3); recomputed, not stored
    PondTable<double> BasinVoidTrenchTotal{"BasinVoidTrenchTotal", Grp::Main};          // pond total of BasinRowVoidTrench (m3); recomputed
    PondTable<double> BasinVoidBasinsTotal{"BasinVoidBasinsTotal", Grp::Main};          // pond total of BasinRowVoidBasins (m3); recomputed
    PondTable<double> BasinVoidPavementTotal{"BasinVoidPavementTotal", Grp::Main};      // pond total of BasinRowVoidPavement (m3); recomputed
    PondTable<double> BasinVoidFacilitiesTotal{"BasinVoidFacilitiesTotal", Grp::Main};  // sum of the three totals: design void storage of the merged infiltration facility (m3)
    PondTable<double, 1> BasinRowHeadTrench{"BasinRowHeadTrench", Grp::Main, {10}};      // design head (m) of the row's trenches
    PondTable<double, 1> BasinRowHeadBasins{"BasinRowHeadBasins", Grp::Main, {10}};      // design head (m) of the row's basins
    PondTable<double, 1> BasinRowHeadPavement{"BasinRowHeadPavement", Grp::Main, {10}};  // design head (m) of the row's pavement
    PondTable<double, 1> BasinRowQHTrench{"BasinRowQHTrench", Grp::Main, {10}};          // trench design infiltration × design head, rounded to 0.001; recomputed
    PondTable<double, 1> BasinRowQHBasins{"BasinRowQHBasins", Grp::Main, {10}};          // basin design infiltration × design head, rounded to 0.001; recomputed
    PondTable<double, 1> BasinRowQHPavement{"BasinRowQHPavement", Grp::Main, {10}};      // pavement design infiltration × design head, rounded to 0.001; recomputed
    PondTable<double, 1> BasinRowQHTotal{"BasinRowQHTotal", Grp::Main, {10}};            // sum of the row's three products
    PondTable<double, 1> BasinRowMeanHead{"BasinRowMeanHead", Grp::Main, {10}};          // mean design head of the row = BasinRowQHTotal / BasinRowQNTotal (m), rounded to 0.001, when the row's total is above 0
    PondTable<double> BasinQHTotal{"BasinQHTotal", Grp::Main};       // pond total of the products
    PondTable<double> BasinMeanHead{"BasinMeanHead", Grp::Main};     // mean design head H (m) of the merged facility = BasinQHTotal / BasinInfilQNTotal, rounded to 0.001, computed only when BasinVoidFacilitiesTotal > 0
    PondTable<float, 1> BasinVoidArea{"BasinVoidArea", Grp::Main, {10}};          // bottom area (ha) of the void-storage part of a row
    PondTable<float, 1> BasinVoidHeight{"BasinVoidHeight", Grp::Main, {10}};      // height (m) of the void-storage part
    PondTable<float, 1> BasinVoidPorosity{"BasinVoidPorosity", Grp::Main, {10}};  // porosity (%) of the void-storage part
    PondTable<double, 1> BasinRowVoidVolume{"BasinRowVoidVolume", Grp::Main, {10}};    // void volume of the row = area × height × 10000 (m3), rounded to 0.001
    PondTable<double, 1> BasinRowVoidStorage{"BasinRowVoidStorage", Grp::Main, {10}};  // void storage of the row = porosity × volume / 100 (m3), rounded to 0.001
    PondTable<double> BasinVoidAreaTotal{"BasinVoidAreaTotal", Grp::Main};        // sum of BasinVoidArea (ha)
    PondTable<double> BasinVoidVolumeTotal{"BasinVoidVolumeTotal", Grp::Main};    // sum of BasinRowVoidVolume (m3)
    PondTable<double> BasinVoidStorage{"BasinVoidStorage", Grp::Main};            // sum of BasinRowVoidStorage (m3), taken off the inflow volume

    // --- modified RRL runoff model
    PondTable<float> RrlK{"RrlK", Grp::Main};                        // constant K of the pipe storage curve S1 = K·Q^N (the screen's default 0.522)
    PondTable<float> RrlN{"RrlN", Grp::Main};                        // exponent N of S1 = K·Q^N (the screen's default 0.7)
    PondTable<float> RrlS1Full{"RrlS1Full", Grp::Main};              // full-pipe storage depth (mm) that caps S1
    PondTable<float> RrlS2Count{"RrlS2Count", Grp::Main};            // number of user (Q, S2) rows with both values above 0
    PondTable<float, 1> RrlS2Q{"RrlS2Q", Grp::Main, {50}};           // outflow depth Q (mm/hr) of each user surface-storage row
    PondTable<float, 1> RrlS2{"RrlS2", Grp::Main, {50}};             // surface storage S2 (mm) of each user row
    PondTable<float> RrlCurveCount{"RrlCurveCount", Grp::Main};      // number of points of the S~Q table
    PondTable<float, 1> RrlCurveQ{"RrlCurveQ", Grp::Main, {50}};     // outflow depth Q (mm/hr) of each point of the S~Q table
    PondTable<float, 2> RrlCurveS{"RrlCurveS", Grp::Main, {50, 3}};  // storage (mm) of each point: 1 = S1, 2 = S2, 3 = S = S1 + S2, rounded to 0.001
    PondTable<VariantNumber> RrlBandCount{"RrlBandCount", Grp::Main};  // number of equal-arrival-time bands = arrival time / calculation pitch (the model's one variant number: empty reads as 0)
    PondTable<float, 1> RrlBandTime{"RrlBandTime", Grp::Main, {50}};   // time t (min) of each band = k × calculation pitch
    PondTable<float, 1> RrlBandArea{"RrlBandArea", Grp::Main, {50}};   // basin area (ha) of each band

    // --- design rainfall (pond side)
    PondTable<int16_t> HyetoShape{"HyetoShape", Grp::Main};          // HyetoShapeCode: 1 front-loaded, 2 central, 3 back-loaded, 4 Ishiguro type, 5 recorded rainfall, 12 central with the second-largest value on the left
    PondTable<float> PeakPosition{"PeakPosition", Grp::Main};        // peak position CH (0..1) of the Ishiguro-type hyetograph (HyetoShape 4)
    PondTable<int16_t> ReturnPeriod{"ReturnPeriod", Grp::Main};      // N of the return period 1/N
    PondTable<int16_t> DurationMode{"DurationMode", Grp::Main};      // 1 24-hour rainfall, 2 own duration
    PondTable<float> RainHours{"RainHours", Grp::Main};              // rainfall duration T (h)
    PondTable<double> Rain48{"Rain48", Grp::Main};                   // 48-hour probable rainfall (mm)
    PondTable<double> Rain72{"Rain72", Grp::Main};                   // 72-hour probable rainfall (mm)
    PondTable<double> RainLong{"RainLong", Grp::Main};               // probable rainfall (mm) of a duration over 72 h
    PondTable<int16_t> FormulaCount{"FormulaCount", Grp::Main};      // number of intensity formulas, 1 or 2
    PondTable<int16_t> FormulaMerge{"FormulaMerge", Grp::Main};      // 1/2: the two formulas made one by least squares
    PondTable<int16_t> FormulaJunction{"FormulaJunction", Grp::Main};  // junction duration R (min) of the two formulas; the value 9999 marks the simple mean intensity
    PondTable<int16_t> TiUnit{"TiUnit", Grp::Main};                  // unit of ti in the formula: 1 minutes, 2 hours
    PondTable<float> TiUnitFactor{"TiUnitFactor", Grp::Main};        // 1.0 for minutes, 60.0 for hours
    PondTable<std::string> TiUnitText{"TiUnitText", Grp::Main};      // "分" or "時間"
    PondTable<double> FormulaA1{"FormulaA1", Grp::Main};             // coefficient a of intensity formula 1
    PondTable<double> FormulaB1{"FormulaB1", Grp::Main};             // coefficient b of intensity formula 1
    PondTable<float> FormulaN1{"FormulaN1", Grp::Main};              // exponent n of formula 1
    PondTable<float> FormulaM1{"FormulaM1", Grp::Main};              // divisor m of the exponent of formula 1
    PondTable<double> FormulaA2{"FormulaA2", Grp::Main};             // coefficient a of formula 2
    PondTable<double> FormulaB2{"FormulaB2", Grp::Main};             // coefficient b of formula 2
    PondTable<float> FormulaN2{"FormulaN2", Grp::Main};              // exponent n of formula 2
    PondTable<float> FormulaM2{"FormulaM2", Grp::Main};              // divisor m of the exponent of formula 2
    PondTable<double> FormulaAAdopted{"FormulaAAdopted", Grp::Main};  // coefficient a of the formula adopted for the pond
    PondTable<double> FormulaBAdopted{"FormulaBAdopted", Grp::Main};  // coefficient b of the formula adopted for the pond
    PondTable<float> FormulaNSynth{"FormulaNSynth", Grp::Main};      // exponent n of the synthesized formula ("合成降雨強度式") built from formulas 1 and 2
    PondTable<float> FormulaMSynth{"FormulaMSynth", Grp::Main};      // divisor m of the synthesized formula ("合成降雨強度式")
    PondTable<int16_t> LsqSynthDone{"LsqSynthDone", Grp::Main};      // 1 once the pond's two formulas were made one in this run; the formula buttons clear it (not saved)
    PondTable<float> RainPitch{"RainPitch", Grp::Main};              // time pitch (min) of the pond's hyetograph values

    // --- recorded rainfall (pond side)
    // The three row tables are enlarged to the grid's rows (up to 1000; 300 in the second product
    // mode) by the recorded-rainfall screen, the rainfall-pattern reader and the project reader.
    PondTable<float> JisekiPitch{"JisekiPitch", Grp::Main};                // input pitch (min) of the recorded rainfall
    PondTable<std::string> RecRainStartDate{"RecRainStartDate", Grp::Main};  // start date of the recorded rainfall
    PondTable<std::string> RecRainStartTime{"RecRainStartTime", Grp::Main};  // start time of the recorded rainfall
    PondTable<std::string> RecRainEndDate{"RecRainEndDate", Grp::Main};      // end date of the recorded rainfall
    PondTable<std::string> RecRainEndTime{"RecRainEndTime", Grp::Main};      // end time of the recorded rainfall
    PondTable<int16_t> RecRainEntryCount{"RecRainEntryCount", Grp::Main};  // number of rows present in the recorded-rainfall grid
    PondTable<int16_t> RecRainRowCount{"RecRainRowCount", Grp::Main};      // rows of the grid: Int(span in minutes / input pitch / 10 + 1) × 10, at most 1000
    Stage0Table<int32_t> RecRainSpanCount{"RecRainSpanCount", Grp::Main};  // per stage 0..StageCount, no pond index: Int(span in minutes / input pitch + 1.5), at most 1000, of the stage's pond being edited; the network calculation later overwrites it with the last step of the stage's combined inflow that carries flow (at most PondStepCount)
    PondSeries<std::string> RecRainDates{"RecRainDates", Grp::Main, {1}};  // date of each row, yyyy.mm.dd; series placeholder (rows)
    PondSeries<std::string> RecRainTimes{"RecRainTimes", Grp::Main, {1}};  // clock time of each row, hh:mm; series placeholder (rows)
    PondSeries<double> RecRainValues{"RecRainValues", Grp::Main, {1}};     // rainfall (mm) of each row per input pitch; series placeholder (rows)
};

}  // namespace kelvo
