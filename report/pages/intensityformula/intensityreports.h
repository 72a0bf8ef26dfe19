// The reports of the two intensity-formula tools: the composition of two rainfall-intensity
// formulas into one Kimijima-type formula, and a formula's conversion between minute and hour
// units of t. Each states the procedure with the user's values, tabulates the given and the fitted
// formulas at every sampled duration, lists the ten trial fits with the adopted one marked and
// tabulates the intensities of all ten trials.
#pragma once

#include <string>

namespace kelvo::report {

class PagePrinter;

// Composition report (print job 6, sub-kind 1) from the top line of the current page, from the
// composition tool's inputs (IntensityTool*, SynthMethod, IntensityUnitConvert) and the results
// of its calculation. When the inputs are incomplete or admit no formula the report is one page
// with one sentence saying why (kIntensityMergeRefused + the reason); nothing else is printed.
void PrintIntensityMerge(PagePrinter& pp);

// Conversion report (print job 6, sub-kind 2) from the top line of the current page, from the
// conversion tool's inputs (IntensityToolA/B/N/M, pitch and longest duration in minutes,
// IntensityUnitConvert the direction) and the results of its calculation. Incomplete inputs or a
// refused conversion print one page with one sentence (kIntensityConversionRefused + the reason).
void PrintIntensityUnitConversion(PagePrinter& pp);

// The sentence of a report that cannot be printed: the lead, then the reason in brackets.
inline const std::string kIntensityMergeRefused = "２つの降雨強度式の合成結果は印刷できません";
inline const std::string kIntensityConversionRefused = "降雨強度式の単位変換結果は印刷できません";
// The composition's time unit not chosen (the other reasons are the tools' own messages).
inline const std::string kIntensityMsgUnit = "時間の単位を選択のこと";

}  // namespace kelvo::report
