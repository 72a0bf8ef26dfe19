// Project-wide values: the network's dimensions and diagram layout, the settings of the current
// data, the calculation settings and the report and tool values that travel with the project.
// None of these is sized by ModelAlloc.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/fieldrange.h"
#include "core/model/table.h"

namespace kelvo {

inline constexpr int kMaxStages = 10;         // fixed stage bound of the layout tables
inline constexpr int kMaxPondsPerStage = 10;  // ponds (and diagram slots) per stage
inline constexpr int kStageFloodNames = 12;   // length of the stage's flood-name list

// CombinedUse.
inline constexpr int16_t kCombinedWithOthers = 1;  // used with other facilities
inline constexpr int16_t kCombinedNone = 2;        // used alone

// PondFacilityClass, also NodeClass.
inline constexpr int16_t kFacilityClassInfilType = 1;   // infiltration-type
inline constexpr int16_t kFacilityClassStorage = 2;     // storage
inline constexpr int16_t kFacilityClassMixed = 3;       // storage and infiltration facilities
inline constexpr int16_t kFacilityClassOldLayout = 4;   // NodeClass of a network of the oldest layout
inline constexpr int16_t kFacilityClassNone = 5;        // no facility

// OrificeRaiseRule: the opening of a kind-0 orifice changes after the rain.
inline constexpr int16_t kOrificeRaiseOn = 1;
// MieFlowFormula: "三重県の流量公式使用".
inline constexpr int16_t kMieFormulaOn = 1;

// KanbenStd: the simplified-method tool's standard.
inline constexpr int16_t kKanbenStdShizuoka = 1;  // 静岡県土地利用事業の適正化に関する指導要綱

// FormulaForm, also the tools' formula forms.
inline constexpr int16_t kFormulaFormUnset = -1;   // not yet set
inline constexpr int16_t kFormulaFormGeneral = 0;  // 一般基準
inline constexpr int16_t kFormulaFormNagano = 1;   // 長野県基準
inline constexpr int16_t kFormulaFormKinki = 2;    // 近畿地方整備局基準

// RunoffMethod.
inline constexpr int16_t kRunoffRational = 0;     // 一般合理式 Q = 1/360 f I A
inline constexpr int16_t kRunoffTriangular = 1;   // triangular unit hydrograph (札幌市)
inline constexpr int16_t kRunoffModifiedRrl = 2;  // 修正RRL法

// MieRainPattern.
inline constexpr int16_t kMiePatternUsed = 1;     // recorded rainfall from the pattern library
inline constexpr int16_t kMiePatternNotUsed = 2;

// RiverConditions: "河川水位の影響の考慮".
inline constexpr int16_t kRiverConditionsOn = 1;   // 考慮する
inline constexpr int16_t kRiverConditionsOff = 2;  // 考慮しない

// RiverHeadFormula.
inline constexpr int16_t kRiverHeadNone = 0;              // river level not considered
inline constexpr int16_t kRiverHeadSluiceGate = 1;        // 樋門公式
inline constexpr int16_t kRiverHeadSubmergedOrifice = 2;  // もぐりｵﾘﾌｨｽ公式
inline constexpr int16_t kRiverHeadMie = 3;               // 三重県の流量公式

// PeakCutStd, also PeakCutMethod of a pond.
inline constexpr int16_t kPeakCutKumamoto = 1;  // 熊本県ピークカット方式
inline constexpr int16_t kPeakCutGeneral = 2;   // 一般基準

// PeakCutStorageFormula.
inline constexpr int16_t kPeakCutStorageMeans = 1;  // mean inflow less mean outflow
inline constexpr int16_t kPeakCutStorageNet = 2;    // [I(n) - O(n)]

// GuidelineInfiltration.
inline constexpr int16_t kGuidelineSimpleSheet = 1;  // the simple outlet sheet
inline constexpr int16_t kGuidelineSheet = 2;        // the infiltration guideline's sheet

// CircularOrificeCalc.
inline constexpr int16_t kCircularAsSquare = 1;  // a circular orifice as the square of equal area
inline constexpr int16_t kCircularAsCircle = 2;  // as the circle itself

// AutoHydroCalc, also ProjectAutoHydroCalc: "ﾊｲﾄﾞﾛ自動計算".
inline constexpr int16_t kHydroCalculated = 1;  // 有: hydrographs calculated
inline constexpr int16_t kHydroByHand = 2;      // 無: given as hydrograph files

// RoutingOption.
inline constexpr int16_t kRoutingDirect = 1;  // しない(詳細計算): direct routing
inline constexpr int16_t kRoutingTable = 2;   // する(従来): through the level-discharge-storage table

// FlowDecimals, also AreaDecimals.
inline constexpr int16_t kDecimalsFour = 1;   // 小数以下４桁
inline constexpr int16_t kDecimalsThree = 2;  // 小数以下３桁

// HqPitchCode: level pitch of the level-discharge table; 2..4 are 0.05, 0.02 and 0.01 m.
inline constexpr int16_t kHqPitchTenth = 1;  // 0.1 m, the pitch taken when none is set
// The level pitch (m) of each HqPitchCode 1..4, in code order.
inline constexpr std::array<float, 4> kHqPitches = {0.1f, 0.05f, 0.02f, 0.01f};

// Accepted calculation and print pitches (min): at least 0.1; a whole number from 1 on, below 1
// one of 0.1 .. 0.9 (compared in single precision). The upper limit is a generous one of a day.
inline constexpr FieldRange kDeltaTRange{"計算時間ピッチ(Δt)", NumericRange::Between(0.1f, 1440.0), "Δt≧0.1の値を入力のこと"};
inline constexpr std::string_view kDeltaTWholeMessage = "(Δt)は\r\n1以上の場合は整数値を入力のこと";
inline constexpr std::string_view kDeltaTTenthsMessage =
    "(Δt)は､1より小さい場合\r\n0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9\r\nの値を入力のこと";
inline constexpr FieldRange kPrintPitchRange{"印刷ピッチ", NumericRange::Between(0.1f, 1440.0), "印刷ピッチ≧0.1の値を入力のこと"};
inline constexpr std::string_view kPrintPitchWholeMessage = "印刷ピッチは\r\n1以上の場合は整数値を入力のこと";
inline constexpr std::string_view kPrintPitchTenthsMessage =
    "印刷ピッチは､1より小さい場合\r\n0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9\r\nの値を入力のこと";
// True when a pitch of at least 0.1 is a whole number (from 1 on) or one of 0.1 .. 0.9.
inline bool PitchStepAccepted(float pitch)
{
    if (pitch >= 1.0f) return pitch == static_cast<float>(static_cast<long long>(pitch));
    for (float tenth : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f})
        if (pitch == tenth) return true;
    return false;
}

// GraphScaleMode.
inline constexpr int16_t kGraphScaleUser = 1;  // axis limits given by the user
inline constexpr int16_t kGraphScaleAuto = 2;  // automatic

// Dimensions of the model and the pond index pair.
struct NetworkDims {
    float StageCount = 0;           // stages of the network (a whole number, 1..10); the stage bound
                                    // of every per-pond table is CInt(StageCount)
    int16_t MaxPondsPerStage = 0;   // largest pond count of any stage (1..10): the pond bound
    int16_t CurStage = 1;           // the pond index pair: stage (1..StageCount) ...
    int16_t CurPond = 1;            // ... and pond (1..MaxPondsPerStage) being edited or calculated
    int16_t ModelAllocated = 0;     // 1 once ModelAlloc has run
    uint32_t AllocGeneration = 0;   // incremented by each ModelAlloc (see ModelAlloc2)
};

// Accepted travel times (min) of a pond's outflow to the next stage ("到達時間(分)"), a multiple of
// the calculation pitch.
inline constexpr FieldRange kPondLinkTimeRange{"到達時間(分)", NumericRange::Between(0.0, 120.0), "0＜HHL≦120の数値を入力のこと"};
inline constexpr std::string_view kPondLinkTimePitchText1 = "計算時間(";
inline constexpr std::string_view kPondLinkTimePitchText2 = "分)の倍数を入力すること";

// Diagram layout and per-pond network values (fixed 10 x 10 tables, never resized).
struct NetworkLayout {
    FixedTable<int16_t, 1> PondsPerStage{{kMaxStages}};                        // ponds of each stage, 1..10
    FixedTable<int16_t, 2> SlotUsed{{kMaxStages, kMaxPondsPerStage}};          // 1 when the diagram slot holds a pond
    FixedTable<int16_t, 2> SlotPond{{kMaxStages, kMaxPondsPerStage}};          // pond number shown in each slot, 0 = empty
    FixedTable<int16_t, 2> PondSlot{{kMaxStages, kMaxPondsPerStage}};          // diagram slot of each pond (5,6,4,7,3,8,2,9,1,10)
    FixedTable<float, 2> PondLinkTime{{kMaxStages, kMaxPondsPerStage}};        // "到達時間(分)" typed in the per-pond menu (min)
    FixedTable<std::string, 2> PondFilePath{{kMaxStages, kMaxPondsPerStage}};  // pond's data file, or hydrograph file of a first-stage pond
    FixedTable<std::string, 2> HydroFloodName{{kMaxStages, kMaxPondsPerStage}};  // "洪水名称" of the pond's inflow hydrograph
    FixedTable<std::string, 1> StageFloodName{{kStageFloodNames}};             // flood names of the ponds of the stage being calculated
    FixedTable<int16_t, 2> CombinedUse{{kMaxStages, kMaxPondsPerStage}};       // "他の施設との併用": 1 with other facilities, 2 none
    FixedTable<int16_t, 1> StageCombinedFlag{{kMaxStages}};                    // 1 when the stage (>1) has its slot-5 pond in combined use
    FixedTable<int16_t, 2> PondFacilityClass{{kMaxStages, kMaxPondsPerStage}};  // 1 infiltration-type, 2 storage, 3 infiltration facilities, 5 none
    FixedTable<int16_t, 2> PeakInflowStep{{kMaxStages, kMaxPondsPerStage}};    // step of the pond's largest combined inflow
};

// Settings of the current data, chosen on the start screen of an input chain; every pond record
// repeats them, so the last record read decides them.
struct DataSettings {
    int16_t OrificeRaiseRule = 0;     // 1 the opening of a kind-0 orifice changes after the rain, 0 not
    int16_t MieFlowFormula = 0;       // 1 "三重県の流量公式使用", 0 not
    int16_t FormulaForm = 0;          // 0 "一般基準", 1 "長野県基準", 2 "近畿地方整備局基準"; -1 not yet set
    int16_t RunoffMethod = 0;         // 0 "一般合理式Q=1/360･f･I･A", 1 triangular unit hydrograph, 2 "修正RRL法"
    int16_t MieRainPattern = 0;       // 1 recorded-rainfall patterns of "三重県の降雨パターン使用(実績降雨)", 2 not
    int16_t AreaNo = 0;               // region 1..20 of the selected stored rainfall pattern
    int16_t PatternNo = 0;            // pattern 1..10 of that region
    float KouuBairitsu = 0;           // rainfall multiplier of a stored pattern (taken as 1 when 0)
    std::string PatternAreaName;      // region name of the selected pattern
    std::string PatternPlaceName;     // place name of the selected pattern
    int16_t RiverConditions = 0;      // "河川水位の影響の考慮": 1 "考慮する", 2 "考慮しない", 0 not yet set
    int16_t RiverHeadFormula = 0;     // 1 "樋門公式(北海道開発局)", 2 "もぐりｵﾘﾌｨｽ公式(札幌市建設局土木部基準)",
                                      // 3 "三重県の流量公式使用", 0 river level not considered
    int16_t PeakCutStd = 0;           // 1 "熊本県ピークカット方式による", 2 "一般基準による"
    int16_t PeakCutStorageFormula = 0;  // 1 mean inflow less mean outflow, 2 "[I(n)-O(n)]", 0 general standard
    int16_t GuidelineInfiltration = 0;  // 1 simple outlet sheet, 2 guideline sheet ("雨水浸透施設技術指針(案)")
    int16_t CircularOrificeCalc = 0;  // 1 circular orifice as an equivalent rectangle, 2 as a circle
    int16_t KanbenStd = 0;            // standard of the simplified-method tool
    int16_t KanbenFormulaForm = 0;    // formula form of the simplified-method tool (-1 not yet set)
    int16_t SpillFormulaForm = 0;     // formula form of the spillway tool (-1 not yet set)
    int16_t KadoyaFormulaForm = 0;    // formula form of the concentration-time tool (-1 not yet set)
    // 1 once the data's standards were read from a file or shown on a start screen: a 0 of
    // OrificeRaiseRule, MieFlowFormula or RunoffMethod is then a choice, no longer "not set"
    int16_t StandardsChosen = 0;
    int16_t KanbenStdChosen = 0;      // the same for KanbenStd
    int16_t InitStageCount = 0;       // stages of a new model
    int16_t CalcCutoffCode = 0;       // routing cut-off 1..6: at most 5 x code x rain duration (>= 24 h)
    float PrintPitch = 0;             // time pitch (min) of the printed result tables
};

// Calculation settings (from the settings file, and set by the calculation driver).
struct CalcSettings {
    int16_t AutoHydroCalc = 0;   // "ﾊｲﾄﾞﾛ自動計算": 1 "有" calculated, 2 "無" given as hydrograph files
    int16_t RoutingOption = 0;   // 1 "しない(詳細計算)" direct routing, 2 "する(従来)" through the table
    int16_t FlowDecimals = 0;    // "計算精度(流量)": 1 "小数以下４桁", 2 "小数以下３桁"
    float FlowRoundFactor = 0;   // 10000 for four decimals, 1000 for three
    float RoundFactor4 = 10000;  // rounding factor of summed outflows
    int16_t HqPitchCode = 0;     // level pitch of the level-discharge table: 1 0.1 m, 2 0.05, 3 0.02, 4 0.01
    float DeltaT = 0;            // calculation step (min), single on purpose (0.1 reproduces only so)
};

// Report and tool values stored with the project.
struct ReportToolValues {
    int16_t GraphScaleMode = 0;  // 1 axis limits given by the user, 2 automatic
    float GraphHourMax = 0, GraphRainMax = 0, GraphLevelMin = 0, GraphLevelMax = 0, GraphFlowMax = 0;
    int16_t PageNumberStart = 0, PageNumberFromPage = 0, PageNumberStyle = 0, PageNumberPosition = 0;
    double RoughVolume = 0;      // last result of the simplified-method tool
    float TocStoredTime = 0;     // last concentration time of its tool
    double TaisaPlanVolume = 0;  // last planned sediment volume
    int16_t OrificeToolShape = 0;  // last shape of the inlet-section tool
    int16_t SpillAdoptedRow = 0;   // last adopted row of the spillway tool
};

struct ProjectValues : NetworkDims, NetworkLayout, DataSettings, CalcSettings, ReportToolValues {};

// Diagram slot of a stage's first pond, the one that receives the previous stage's outflow.
inline constexpr int16_t kReceivingSlot = 5;

// The diagram slots that the ponds of a stage take in turn.
inline constexpr int kSlotOrder[kMaxPondsPerStage] = {5, 6, 4, 7, 3, 8, 2, 9, 1, 10};

// Lays out stage `st` (1..10) for `ponds` ponds (0..10): pond k takes slot kSlotOrder[k-1];
// SlotUsed, SlotPond and PondSlot of the stage are set, every other slot of the stage cleared.
inline void LayoutStageSlots(NetworkLayout& n, int st, int ponds)
{
    for (int s = 1; s <= kMaxPondsPerStage; ++s) {
        n.SlotUsed(st, s) = 0;
        n.SlotPond(st, s) = 0;
        n.PondSlot(st, s) = 0;
    }
    for (int p = 1; p <= ponds && p <= kMaxPondsPerStage; ++p) {
        int slot = kSlotOrder[p - 1];
        n.PondSlot(st, p) = static_cast<int16_t>(slot);
        n.SlotPond(st, slot) = static_cast<int16_t>(p);
        n.SlotUsed(st, slot) = 1;
    }
}

}  // namespace kelvo
