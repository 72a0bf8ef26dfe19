// The settings file "Option.$dt": reading, writing, defaults and derived masks.
#include "core/files/optionfile.h"

#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <system_error>

#include "core/files/atomicfile.h"
#include "core/files/existingfile.h"
#include "core/files/printersettings.h"
#include "core/vb/record.h"

namespace kelvo {

namespace fs = std::filesystem;

namespace {

// Fields 1..26 of the record, in file order.
const std::array<int16_t Model::*, kOptionSettingCount> kOptionFields = {
    &Model::OrificeRaiseRuleDefault,       // 1
    &Model::MieFlowFormulaDefault,         // 2
    &Model::FormulaFormDefault,            // 3
    &Model::KanbenStdDefault,              // 4
    &Model::RunoffMethodDefault,           // 5
    &Model::AutoHydroCalc,                 // 6
    &Model::HqPitchCode,                   // 7
    &Model::HqvPrintPitch,                 // 8
    &Model::FlowDecimals,                  // 9
    &Model::RiverConditionsDefault,        // 10
    &Model::CaseSelectOrder2,              // 11
    &Model::CaseSelectOrder3,              // 12
    &Model::CaseSelectOrder4,              // 13
    &Model::InitStageCount,                // 14
    &Model::RiverHeadFormulaDefault,       // 15
    &Model::FormulaBDecimals,              // 16
    &Model::LatRevetmentOverMode,          // 17
    &Model::LatStartLevelPitchIndex,       // 18
    &Model::AreaDecimals,                  // 19
    &Model::RoutingOption,                 // 20
    &Model::PreferredExt,                  // 21
    &Model::CalcCutoffCode,                // 22
    &Model::GuidelineInfiltrationDefault,  // 23
    &Model::PeakCutStdDefault,             // 24
    &Model::CircularOrificeCalcDefault,    // 25
    &Model::PeakCutStorageFormulaDefault,  // 26
};

// Value written into each of the reserved fields 27..36.
constexpr int16_t kReservedValue = 0;

// Defaults that replace 0.
constexpr int16_t kStartLevelPitchDefault = 10;   // 10 x 0.1 m = 1.0 m
constexpr int16_t kInitStageCountDefault = 2;     // two stages
constexpr int16_t kCalcCutoffDefault = 2;         // 10 x the rainfall duration
constexpr int16_t kLevelDecimalsDefault = 3;      // decimals of printed water levels
constexpr float kAreaRound4 = 10000.0f, kAreaRound3 = 1000.0f;
constexpr float kCoefBRound3 = 1000.0f, kCoefBRound4 = 10000.0f;
constexpr float kFlowRound4 = 10000.0f, kFlowRound3 = 1000.0f;

// Zero is the only value treated as not set. A field read as 2 keeps 2, and a negative or
// out-of-range value also passes through, so code that uses these fields can still meet values
// outside their codes.
void DefaultWhenZero(int16_t& field, int16_t value)
{
    if (field == 0) field = value;
}

// The settings file as it exists: the canonical spelling first, else a name that differs only in
// case (a file copied from Windows).
std::optional<fs::path> ExistingOptionFile(const Model& m)
{
    return ExistingFileIgnoringCase(OptionFilePath(m));
}

}  // namespace

fs::path OptionFilePath(const Model& m)
{
    return fs::path(m.DataFolder) / kOptionFolder / kOptionFileName;
}

// A missing file, an unreadable one and a damaged record all end in the same OptionNewSet call, so
// the model is completed on each path and only the return value tells them apart.
bool OptionFileRead(Model& m)
{
    bool whole = false;
    if (auto path = ExistingOptionFile(m)) {
        if (auto bytes = ReadWholeFile(*path)) {
            RecordReader r(*bytes);
            try {
                // The loop runs over all 36 fields although only the first 26 are stored. A record
                // that breaks off after 30 good fields therefore delivers every setting and still
                // returns false.
                for (int k = 0; k < kOptionFieldCount; ++k) {
                    // Read into a local first: when numI throws, the model field for this position
                    // has not been touched.
                    int16_t v = r.numI();
                    if (k < kOptionSettingCount) m.*kOptionFields[static_cast<std::size_t>(k)] = v;
                }
                whole = true;
            } catch (const RecordError&) {
                // A short or damaged record ends the reading; the defaults complete it below.
            }
        }
    }
    OptionNewSet(m, kOptionAtStartup);
    return whole;
}

bool OptionFileWrite(const Model& m)
{
    RecordWriter w;
    // Writing walks the same table as reading, so the order of kOptionFields is the file format.
    // Moving an entry would put the values of existing files into the wrong settings.
    for (int16_t Model::*field : kOptionFields) w.num(m.*field);
    for (int k = kOptionSettingCount; k < kOptionFieldCount; ++k) w.num(kReservedValue);
    w.endLine();

    const fs::path path = OptionFilePath(m);
    std::error_code ec;
    // The error code keeps this call from throwing on a file-system error. It is not examined,
    // since a folder that could not be made shows up as a failed write below.
    fs::create_directories(path.parent_path(), ec);
    return WriteFileAtomically(path, w.bytes());
}

// The zeroing has to come first because OptionNewSet replaces zeros only. Settings without a
// default there, such as HqPitchCode or KanbenStdDefault, stay 0. The call also brings its other
// effects: the printer settings are read again and the display settings reset.
void OptionDefaults(Model& m)
{
    for (int16_t Model::*field : kOptionFields) m.*field = 0;
    OptionNewSet(m, kOptionAtStartup);
}

void OptionSetZero(Model& m)
{
    m.OrificeRaiseRule = 0;
    m.MieFlowFormula = 0;
    // SettingsFromDefaults tests for this same unset code before it fills in a pattern, so the two
    // must stay in step.
    m.MieRainPattern = kCodeUnset;
    m.KanbenStd = 0;
    m.RunoffMethod = kRunoffRational;
    m.RiverConditions = kCodeUnset;
    m.RiverHeadFormula = kRiverHeadNone;
    m.PeakCutStd = kCodeUnset;
    m.PeakCutStorageFormula = 0;
    // The formula forms need a mark of their own, -1, because 0 is already a valid choice, the
    // general form that NormaliseFormulaForms puts in place of the mark.
    m.FormulaForm = kFormulaFormUnset;
    m.KanbenFormulaForm = kFormulaFormUnset;
    m.SpillFormulaForm = kFormulaFormUnset;
    m.KadoyaFormulaForm = kFormulaFormUnset;
    m.AutoHydroCalcChanged = 0;
    m.StandardsChosen = 0;
    m.KanbenStdChosen = 0;
}

void OptionNewSet(Model& m, int startupMarker)
{
    DefaultWhenZero(m.AutoHydroCalc, kHydroCalculated);
    DefaultWhenZero(m.FlowDecimals, kDecimalsFour);
    DefaultWhenZero(m.AreaDecimals, kDecimalsFour);
    DefaultWhenZero(m.FormulaBDecimals, kBDecimalsThree);
    DefaultWhenZero(m.CircularOrificeCalcDefault, kCircularAsCircle);
    // After start-up a 0 in these three fields is left as it is.
    if (startupMarker == kOptionAtStartup) {
        DefaultWhenZero(m.PreferredExt, kPreferredDat);
        DefaultWhenZero(m.InitStageCount, kInitStageCountDefault);
        DefaultWhenZero(m.CalcCutoffCode, kCalcCutoffDefault);
    }
    DefaultWhenZero(m.RoutingOption, kRoutingDirect);
    DefaultWhenZero(m.CaseSelectOrder2, kCriterionQoMax);
    DefaultWhenZero(m.CaseSelectOrder3, kCriterionHMin);
    DefaultWhenZero(m.CaseSelectOrder4, kCriterionEmptyMin);
    DefaultWhenZero(m.LatStartLevelPitchIndex, kStartLevelPitchDefault);
    DefaultWhenZero(m.GuidelineInfiltrationDefault, kGuidelineSheet);
    DefaultWhenZero(m.LatRevetmentOverMode, kRevetmentSlope);

    // The masks must follow the defaults they depend on. With RoutingOption and FlowDecimals both
    // 0, the lines above make them direct routing and four decimals, which gives the fine level
    // mask; derived earlier, the same zeros would give the plain one.
    DeriveLevelMasks(m);
    DeriveAreaMasks(m);
    DeriveFormulaBMasks(m);

    // Needs InitStageCount already completed by the start-up block above; a stage count that is
    // already set is kept.
    if (m.StageCount == 0) m.StageCount = m.InitStageCount;
    // The printer settings of the last rendering, and the cover date when none is set.
    PrinterSettingsRead(m, m.DataFolder);
    if (m.CoverDateFlag == 0) m.CoverDateFlag = 1;
    if (startupMarker == kOptionAtStartup) PrinterSettingsStartDefaults(m);
    // The display settings that every new start of data resets: the whole report opens in the
    // preview window, the graphs take their computed axes, levels print with three decimals.
    m.PreviewScale = kPreviewScaleWindow;
    m.GraphAxisOverride = 0;
    m.LevelDecimals = kLevelDecimalsDefault;
}

// Both conditions are needed for the fine mask. Each factor carries one decimal more than its mask
// prints: 10000000 is seven places against six, 10000 four against three.
void DeriveLevelMasks(Model& m)
{
    const bool fine = m.RoutingOption == kRoutingDirect && m.FlowDecimals == kDecimalsFour;
    m.LevelFormat = fine ? kLevelFormatFine : kLevelFormatPlain;
    m.FineRoundFactor = fine ? kFineRoundFactorFine : kFineRoundFactorPlain;
}

// Only the code for three decimals is tested, so an unexpected value taken from the file, say 7,
// gives four decimals.
void DeriveAreaMasks(Model& m)
{
    const bool three = m.AreaDecimals == kDecimalsThree;
    m.AreaFormat = three ? kAreaFormat3 : kAreaFormat4;
    m.AreaFormatWide = three ? kAreaFormatWide3 : kAreaFormatWide4;
    m.AreaRoundFactor = three ? kAreaRound3 : kAreaRound4;
}

// Here the test is for four decimals, so an unexpected code falls to three, the opposite of the
// area and flow masks.
void DeriveFormulaBMasks(Model& m)
{
    const bool four = m.FormulaBDecimals == kBDecimalsFour;
    m.FormulaBFormat = four ? kFormulaBFormat4 : kFormulaBFormat3;
    m.CoefBRoundFactor = four ? kCoefBRound4 : kCoefBRound3;
}

// FlowDecimals also feeds DeriveLevelMasks, so code that changes it has to call both functions to
// keep the flow and level masks consistent.
void DeriveFlowMasks(Model& m)
{
    const bool three = m.FlowDecimals == kDecimalsThree;
    m.FlowFormat = three ? kFlowFormat3 : kFlowFormat4;
    m.FlowRoundFactor = three ? kFlowRound3 : kFlowRound4;
}

}  // namespace kelvo
