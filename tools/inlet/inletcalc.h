// The inlet-section calculation (Oorfiskeisan): the rough orifice section of a regulating pond that
// passes the allowable discharge Qc, from the planned high water level HHL, the sill level HL and
// the discharge coefficient C1. The area is found twice: first with the head HO = HHL - HL to the
// sill, then with the head to the centre of the first opening; from each area a rectangle of the
// ratio alpha:beta (縦:横) or a circle follows.
//
// Only a section of the inputs themselves ever stands: an incomplete input and a stop (an opening
// too high for the head) clear every result, so nothing of an earlier run is shown, printed or
// handed to an outlet sheet. Rounding is to the nearest, an exact half to the even neighbour, on
// the double (no range limit).
#pragma once

#include <string>

#include "core/model/toolrecords.h"

namespace kelvo {

// InletSectionShape (kInletRectangle, core/model/toolrecords.h): 1 rectangle; every other value is
// calculated as a circle.
// The constants of the formulas.
inline constexpr double kInletGravity = 9.8;  // g (m/s2)
inline constexpr double kInletPi = 3.14159;
// The upper bound of Qc (and of the other inputs' boxes).
inline constexpr double kInletInputLimit = 10000;

// The two lines of the shallowness stop.
inline const std::string kInletShallowFirst = "湛水深(";
inline const std::string kInletShallowFirstEnd = "m)が浅いため計算できません";
inline const std::string kInletShallowSecond = "呑口の高さは､";
inline const std::string kInletShallowSecondEnd = "m以下です。";

// How a calculation ended.
enum class InletEnd {
    Incomplete,  // the inputs are incomplete: silent, no result
    Shallow,     // the first opening is too high for the head: the message, no result
    NotFinite,   // a result is no finite number (FirstNonFiniteResult): the message, no result
    Result,      // the section stands
};

struct InletOutcome {
    InletEnd end = InletEnd::Incomplete;
    std::string message;  // the shallowness message (two lines joined by CR LF), or the one naming a
                          // result that is no number (NonFiniteResultMessage); "" otherwise
};

// `value` rounded to `decimals` decimals: the nearest multiple, an exact half of the scaled value
// going to the even neighbour (0.0625 to 3 decimals gives 0.062, 0.0635 gives 0.064).
double InletRound(double value, int decimals);

// Whether the inputs make a calculation: 0 < Qc < 10000, 0 <= HL < HHL, HHL > 0, C1 > 0 and, for a
// rectangle, alpha > 0 and beta > 0.
bool InletInputsComplete(const InletTool& t);

// Whether t's shape is calculated as a rectangle.
inline bool InletIsRectangle(const InletTool& t) { return t.InletSectionShape == kInletRectangle; }

// The shallowness message for the head `ho` (m): "湛水深(" HO "m)が浅いため計算できません" CR LF
// "呑口の高さは､" 2·HO "m以下です。", the numbers as general text of at most 15 significant digits.
std::string InletShallowMessage(double ho);

// Clears the results: InletAo, InletB1, InletH1, InletAo2, InletHeight, InletWidth.
void InletClearResults(InletTool& t);

// The calculation: with complete inputs InletAo, InletB1 (rectangle), InletH1, InletAo2 and the
// final section InletHeight (縦, or the diameter) and InletWidth (横, 0 for a circle); otherwise
// (incomplete, or HO - H1/2 <= 0, or a result that is not a finite number) every result is cleared.
InletOutcome InletCalculate(InletTool& t);

}  // namespace kelvo
