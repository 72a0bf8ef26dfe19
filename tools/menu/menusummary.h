// The tools menu's result summary (ICALMM): the last result of every tool as the labels under its
// button show it, and the take-overs of those results into the current pond where the pond has no
// value of its own yet (the arrival time, the sediment volume, intensity formula 1).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/model/model.h"
#include "report/figures/ritformula.h"

namespace kelvo::gui {

// The summary labels Label11(0..13).
inline constexpr int kSummaryItems = 14;
using SummaryLabels = std::array<std::string, kSummaryItems>;

// The lines L, H and S of the adopted section under each of the two buttons: the spillway's (洪水吐)
// and the overflow weir's (越流堰).
inline constexpr std::array<int, 3> kSpillwaySummaryItems{7, 8, 9};
inline constexpr std::array<int, 3> kWeirSummaryItems{11, 12, 13};

// Masks and unit texts of the summary.
inline const std::string kRoughVolumeMask = "##,###,##0";
inline const std::string kRoughVolumeUnit = " m3";
inline const std::string kTocTimeMask = "##0.0";
inline const std::string kTocTimeUnit = " (分)";
inline const std::string kSedimentMask = "####,##0";
inline const std::string kSedimentUnit = " m3";  // the planned sediment volume V, in m3 as its tool prints it
inline const std::string kFormulaAMask = "#####0.000";
// The design infiltration amount QD in litres per hour, as the tool shows it (in m3/s it needs seven
// decimals to show a small facility's QD at all).
inline const std::string kSintoMask = "#######0.000";
inline const std::string kSintoUnit = "\r\n(l/hr)";
inline constexpr double kSintoLitresPerHourPerM3s = 3600000.0;

// The text of summary item `item` (0..13) for the model's results, or nothing when the item's
// condition does not hold (its label then keeps its text). Item 2 reads OrificeToolShape, which
// ICALMM sets from InletSectionShape first.
std::optional<std::string> SummaryItem(const Model& m, int item);

// The concentration time of the last result in minutes: TocStoredTime, times 60 for a Kadoya
// result whose ti is in hours (0 when there is none).
double SummaryTocMinutes(const Model& m);

// n and m of an adopted exponent text: "3/4" gives 3 and 4; a text without "/" ("1.0") gives the
// number and m = 1, so that n/m stays defined; an empty text gives nothing.
struct ExponentParts {
    double n = 0;
    double m = 0;
};
std::optional<ExponentParts> SplitExponent(const std::string& text);

// The adopted intensity formula that Picture1 shows under "確率雨量･降雨強度式": the probability
// rainfall tool's adopted formula of type IntensityFormulaType, nothing while none is adopted
// (RitAdoptA 0) or for another type.
std::optional<report::RitFormula> AdoptedFormulaPicture(const Model& m);

// ICALMM: writes every label whose condition holds and takes the results over into the current
// pond (CurStage, CurPond both above 0), each only into a value that is exactly 0: the arrival time
// (whole minutes) from a concentration-time result, the sediment volume from a planned sediment
// result, formula 1 from the synthesised formula, else from the converted one. Also keeps
// OrificeToolShape and SpillAdoptedRow for the project file. A take-over marks the entered data
// unsaved, as an edit does. Returns whether anything was taken over.
bool ICALMM(Model& m, SummaryLabels& labels);

}  // namespace kelvo::gui
