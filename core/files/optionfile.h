// The settings file "Option.$dt" in the data folder's SystemData folder: one line of 36 integers,
// the 26 settings of OptionValues (and the calculation settings it shares) followed by ten reserved
// fields, together with the defaults that complete the record and the number masks derived from it.
//
// Field order (1..26): OrificeRaiseRuleDefault, MieFlowFormulaDefault, FormulaFormDefault,
// KanbenStdDefault, RunoffMethodDefault, AutoHydroCalc, HqPitchCode, HqvPrintPitch, FlowDecimals,
// RiverConditionsDefault, CaseSelectOrder2, CaseSelectOrder3, CaseSelectOrder4, InitStageCount,
// RiverHeadFormulaDefault, FormulaBDecimals, LatRevetmentOverMode, LatStartLevelPitchIndex,
// AreaDecimals, RoutingOption, PreferredExt, CalcCutoffCode, GuidelineInfiltrationDefault,
// PeakCutStdDefault, CircularOrificeCalcDefault, PeakCutStorageFormulaDefault.
//
// At start-up the main window calls OptionSetZero and then OptionFileRead (which completes the record
// with OptionNewSet and the start-up marker); "新規作成" and file open call OptionSetZero and
// OptionNewSet with kOptionAfterStartup; every settings screen's OK and the project reader's
// adoption of a project's hydrograph setting call OptionFileWrite.
#pragma once

#include <filesystem>

#include "core/model/model.h"

namespace kelvo {

inline constexpr const char* kOptionFileName = "Option.$dt";
inline constexpr const char* kOptionFolder = "SystemData";
inline constexpr int kOptionFieldCount = 36;    // fields of the record
inline constexpr int kOptionSettingCount = 26;  // fields that hold settings; 27..36 are reserved

// Start-up marker of OptionNewSet.
inline constexpr int kOptionAtStartup = 0;     // the one call when the program starts
inline constexpr int kOptionAfterStartup = 1;  // after "新規作成" and before a project is read

// Masks and rounding factors of the settings.
inline constexpr const char* kLevelFormatFine = "###0.000000";
inline constexpr const char* kLevelFormatPlain = "###0.000";
inline constexpr float kFineRoundFactorFine = 10000000.0f;
inline constexpr float kFineRoundFactorPlain = 10000.0f;
inline constexpr const char* kAreaFormat4 = "##0.0000";
inline constexpr const char* kAreaFormatWide4 = "##0.0000";
inline constexpr const char* kAreaFormat3 = "##0.000";
inline constexpr const char* kAreaFormatWide3 = "###0.000";
inline constexpr const char* kFormulaBFormat3 = "####0.000";
inline constexpr const char* kFormulaBFormat4 = "####0.0000";
inline constexpr const char* kFlowFormat4 = "###0.0000";
inline constexpr const char* kFlowFormat3 = "###0.000";

// DataFolder/SystemData/Option.$dt (the canonical spelling).
std::filesystem::path OptionFilePath(const Model& m);

// Reads the settings file into fields 1..26 (OPTIONLOAD) and then completes the record as at
// start-up (OptionNewSet with kOptionAtStartup). Reading stops silently at the first field that is
// missing or does not fit a 16-bit integer: the fields before it keep the file's values, the later
// ones their values in memory, and the defaults then replace the zeros. A missing file changes no
// field before the defaults. The file name is also found when Windows spelled it in another case.
// Values outside a field's codes are taken unchanged. Returns true when all 36 fields were read,
// false for a missing, empty, short or damaged file. Shows no message, never throws.
bool OptionFileRead(Model& m);

// Writes the whole record (OptionSave): fields 1..26 from the model, then ten reserved zeros, as
// one CR LF line, replacing the file atomically; SystemData is created when missing. Returns false
// when the file could not be written (it is then left as it was).
bool OptionFileWrite(const Model& m);

// Sets the 26 settings to what a first start without a settings file gives (all zero, then
// completed by OptionNewSet with kOptionAtStartup) and derives the masks. Standards of the current
// data are not touched.
void OptionDefaults(Model& m);

// Marks the special standards of the current data as not chosen: OrificeRaiseRule,
// MieFlowFormula, MieRainPattern, KanbenStd, RunoffMethod, RiverConditions, RiverHeadFormula,
// PeakCutStd and PeakCutStorageFormula 0; FormulaForm, KanbenFormulaForm, SpillFormulaForm and
// KadoyaFormulaForm -1; AutoHydroCalcChanged, StandardsChosen and KanbenStdChosen 0. The settings
// record is not touched.
void OptionSetZero(Model& m);

// Completes the settings record with its defaults (each only when the field is 0):
//   AutoHydroCalc 1, FlowDecimals 1, AreaDecimals 1, FormulaBDecimals 1, CircularOrificeCalcDefault 2;
//   with kOptionAtStartup only: PreferredExt 2, InitStageCount 2, CalcCutoffCode 2;
//   RoutingOption 1, CaseSelectOrder2/3/4 1/3/4, LatStartLevelPitchIndex 10,
//   GuidelineInfiltrationDefault 2, LatRevetmentOverMode 2;
// then derives LevelFormat, FineRoundFactor and the area and b masks, gives StageCount 0 the
// value InitStageCount, reads the printer-settings file of DataFolder (PrinterSettingsRead) and gives
// CoverDateFlag 0 the value 1 (with kOptionAtStartup also PrinterSettingsStartDefaults), and resets the display settings: PreviewScale 1 (whatever it held or
// the file gave), GraphAxisOverride 0 and LevelDecimals 3.
void OptionNewSet(Model& m, int startupMarker);

// The derived masks, one group each (screens that change one precision derive that group again):
// LevelFormat and FineRoundFactor from RoutingOption and FlowDecimals;
void DeriveLevelMasks(Model& m);
// AreaFormat, AreaFormatWide, AreaRoundFactor from AreaDecimals (2: three decimals, else four);
void DeriveAreaMasks(Model& m);
// FormulaBFormat, CoefBRoundFactor from FormulaBDecimals (2: four decimals, else three);
void DeriveFormulaBMasks(Model& m);
// FlowFormat, FlowRoundFactor from FlowDecimals (2: three decimals, else four); not part of
// OptionNewSet: the flow-precision buttons and the calculation of each pond call it.
void DeriveFlowMasks(Model& m);

}  // namespace kelvo
