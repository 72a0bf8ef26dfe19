// The settings record of "Option.$dt" (general settings and the defaults of the special standards)
// and the number masks derived from it. Values that the settings file shares with the calculation
// live elsewhere under their own names: field 6 AutoHydroCalc, 7 HqPitchCode, 9 FlowDecimals and
// 20 RoutingOption (CalcSettings), 14 InitStageCount and 22 CalcCutoffCode (DataSettings).
//
// Option flags: 0 not yet set; the loader's default replaces 0 where the settings file says so.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/table.h"

namespace kelvo {

// CaseSelectOrder2..4 (CaseSelectCriterionCode).
inline constexpr int16_t kCriterionQoMax = 1;     // 放流量最大
inline constexpr int16_t kCriterionQoMin = 2;     // 放流量最小
inline constexpr int16_t kCriterionHMin = 3;      // 水位最小
inline constexpr int16_t kCriterionEmptyMin = 4;  // 湛水時間最小

// FormulaBDecimals.
inline constexpr int16_t kBDecimalsThree = 1;  // 小数以下３桁
inline constexpr int16_t kBDecimalsFour = 2;   // 小数以下４桁

// LatRevetmentOverMode: the level above the river revetment.
inline constexpr int16_t kRevetmentVertical = 1;  // 垂直にあげる
inline constexpr int16_t kRevetmentSlope = 2;     // 続きの勾配で

// HqvPrintPitch.
inline constexpr int16_t kHqvPrintAtTablePitch = 1;  // "左のピッチ": the pitch of HqPitchCode
inline constexpr int16_t kHqvPrintThinned = 2;       // "間引きしたピッチ"

// PreferredExt.
inline constexpr int16_t kPreferredKel = 1;  // "kel"
inline constexpr int16_t kPreferredDat = 2;  // "dat"
inline constexpr int16_t kPreferredAny = 3;  // "*"

struct OptionValues {
    // --- defaults of the special standards: the input chains copy each into the current data's
    // standard while that one is still unset
    // outlet special standard, first flag: 1 "静岡県榊野市の指導(雨降後のｵﾘﾌｨｽ高変更)", 0 not (field 1)
    int16_t OrificeRaiseRuleDefault = 0;
    // outlet special standard, second flag: 1 "三重県の流量公式使用", 0 not; never 1 together with
    // OrificeRaiseRuleDefault (field 2)
    int16_t MieFlowFormulaDefault = 0;
    // intensity-formula standard: 0 "一般基準", 1 "長野県基準", 2 "近畿地方整備局基準" (field 3)
    int16_t FormulaFormDefault = 0;
    // simplified-method tool standard: 0 "一般基準", 1 "静岡県土地利用事業の適正化に関する指導要綱" (field 4)
    int16_t KanbenStdDefault = 0;
    // inflow formula: 0 "一般合理式Q=1/360･f･I･A", 1 "三角形単位図法（札幌市土木部）", 2 "修正RRL法" (field 5)
    int16_t RunoffMethodDefault = 0;
    // "河川水位の影響の考慮": 1 "考慮する", 2 "考慮しない" (field 10)
    int16_t RiverConditionsDefault = 0;
    // formula under the river level: 1 "樋門公式(北海道開発局)", 2 "もぐりｵﾘﾌｨｽ公式(札幌市建設局土木部基準)",
    // 3 "三重県の流量公式使用", 0 none (field 15)
    int16_t RiverHeadFormulaDefault = 0;
    // infiltration by "雨水浸透施設技術指針(案)": 1 "使用しない", 2 "使用する(推奨)" (field 23)
    int16_t GuidelineInfiltrationDefault = 0;
    // peak-cut method: 1 "熊本県ピークカット方式による", 2 "一般基準による" (field 24)
    int16_t PeakCutStdDefault = 0;
    // circular orifice: 1 "矩形断面に換算して計算", 2 "円形断面で計算" (field 25); the data's own
    // choice is CircularOrificeCalc
    int16_t CircularOrificeCalcDefault = 0;
    // peak-cut storage V(t): 1 "[{I(n)+I(n-1)}/2-{O(n)+O(n-1)}/2]･Δt", 2 "[I(n)-O(n)]･Δt", 0 none
    // (field 26)
    int16_t PeakCutStorageFormulaDefault = 0;

    // --- general settings
    // printing pitch of the level-discharge-storage table: 1 "左のピッチ" (HqPitchCode's), 2
    // "間引きしたピッチ" (thinned) (field 8)
    int16_t HqvPrintPitch = 0;
    // criteria 2..4 of the automatic choice of the best orifice-section case
    // (CaseSelectCriterionCode): 1 "放流量最大", 2 "放流量最小", 3 "水位最小", 4 "湛水時間最小"
    // (fields 11..13)
    int16_t CaseSelectOrder2 = 0;
    int16_t CaseSelectOrder3 = 0;
    int16_t CaseSelectOrder4 = 0;
    // decimals of the coefficient b of the intensity formulas: 1 "小数以下３桁", 2 "小数以下４桁" (field 16)
    int16_t FormulaBDecimals = 0;
    // second product mode, level above the river revetment: 1 "垂直にあげる", 2 "続きの勾配で" (field 17)
    int16_t LatRevetmentOverMode = 0;
    // second product mode, level pitch of the start-section level and storage: k (1..20) gives
    // k x 0.1 m (field 18)
    int16_t LatStartLevelPitchIndex = 0;
    // precision of areas: 1 "小数以下４桁", 2 "小数以下３桁" (field 19)
    int16_t AreaDecimals = 0;
    // file type offered first when opening with AutoHydroCalc 1: 1 "kel", 2 "dat", 3 "*" (field 21)
    int16_t PreferredExt = 0;

    // 1 once a settings screen changed AutoHydroCalc; cleared with the data's standards
    int16_t AutoHydroCalcChanged = 0;

    // --- masks and rounding factors derived from the settings
    // level mask: "###0.000000" with RoutingOption 1 and FlowDecimals 1, else "###0.000"
    std::string LevelFormat;
    // 10000000 with RoutingOption 1 and FlowDecimals 1, else 10000
    float FineRoundFactor = 0;
    std::string AreaFormat;      // area mask: "##0.0000" (AreaDecimals 1) or "##0.000" (2)
    std::string AreaFormatWide;  // wide area mask: "##0.0000" (AreaDecimals 1) or "###0.000" (2)
    float AreaRoundFactor = 0;   // 10000 (AreaDecimals 1) or 1000 (2)
    std::string FormulaBFormat;  // mask of b: "####0.000" (FormulaBDecimals 1) or "####0.0000" (2)
    float CoefBRoundFactor = 0;  // 1000 (FormulaBDecimals 1) or 10000 (2)
};

}  // namespace kelvo
