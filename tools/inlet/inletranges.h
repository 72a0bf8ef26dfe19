// The accepted values of the inlet-section screen's inputs, declared once for its boxes and for the
// check of the settings file Orifis.$dt after a read: the file's values meet the boxes' rules, or
// the file is refused with the box's own message and the screen starts from its defaults.
#pragma once

#include <optional>
#include <string>

#include "core/files/recordcheck.h"
#include "core/model/fieldrange.h"
#include "core/model/outlettables.h"
#include "core/model/toolrecords.h"
#include "tools/inlet/inletcalc.h"

namespace kelvo {

// The widest ratio a box takes: four characters ("9999"); the ratio rule also counts the
// characters of the value's text (InletRatioAccepted).
inline constexpr int kInletRatioChars = 4;
inline constexpr double kInletRatioLimit = 9999;

inline constexpr FieldRange kInletHHLRange{"HHL",
                                           NumericRange{0.0, false, kInletInputLimit, false},
                                           "0＜HHL＜10000の数値を入力のこと"};
// From a sheet HHL is the pond's level: the box takes it as the sheets take a level (the outlet
// sills' range), and HL's rule asks that it lie above the sill.
inline constexpr FieldRange kInletSheetHHLRange{"HHL", kOutletSillRange.accepted,
                                                "HHLは-10000～10000の範囲の数値を入力してください"};
// HL below HHL is the box's further rule (kInletHLMessage).
inline constexpr FieldRange kInletHLRange{"HL",
                                          NumericRange{0.0, true, kInletInputLimit, false},
                                          "0≦HL＜10000の数値を入力のこと"};
inline constexpr FieldRange kInletQcRange{"Qc",
                                          NumericRange{0.0, false, kInletInputLimit, false},
                                          "0＜Qc＜10000の数値を入力のこと"};
inline constexpr FieldRange kInletC1Range{"C1",
                                          NumericRange{0.0, false, 1.0, false},
                                          "0＜C1＜1の数値を入力のこと"};
inline constexpr FieldRange kInletAlphaRange{"縦比率",
                                             NumericRange{0.0, false, kInletRatioLimit, true},
                                             "縦比率は\r\n4桁迄の正の数値を入力のこと"};
inline constexpr FieldRange kInletBetaRange{"横比率",
                                            NumericRange{0.0, false, kInletRatioLimit, true},
                                            "横比率は\r\n4桁迄の正の数値を入力のこと"};

// The boxes' refusals.
inline const std::string kInletHHLMessage{kInletHHLRange.message};
inline const std::string kInletSheetHHLMessage{kInletSheetHHLRange.message};
inline const std::string kInletHLMessage = "0≦HL＜HHLの数値を入力のこと";
inline const std::string kInletHLLimitMessage{kInletHLRange.message};
inline const std::string kInletQcMessage{kInletQcRange.message};
inline const std::string kInletC1Message{kInletC1Range.message};
inline const std::string kInletAlphaMessage{kInletAlphaRange.message};
inline const std::string kInletBetaMessage{kInletBetaRange.message};

// The ratio rule of 縦 and 横: above 0, its plain number text at most 4 characters (1, 1.5, 0.25,
// 12.5, 1000 pass; 0.125, 10000 and 0.00001, "1E-05", do not).
bool InletRatioAccepted(double value);

// The inputs of the settings just read, or of the inputs the screen is to calculate from, each
// judged as its box judges it. The ratios count for a rectangle only; an input still 0 is one not
// given yet (the screen fills its default or asks for it), except C1, whose 0 the screen replaces
// by its default. `fromSheet`: HHL is judged as the box judges it when a sheet opened the screen
// (kInletSheetHHLRange).
RecordValues InletSettingsValues(const InletTool& t, bool fromSheet = false);

}  // namespace kelvo
