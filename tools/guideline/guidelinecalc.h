// The pond volume by the prefectural land-use guideline (Gkeisan of the screen Gkaninp2): from the
// areas A1, A2, A3, the runoff coefficients f1 (after) and f2 (before development), the three
// intensity formulas (1/50-year, 1-year, 1/100-year), the concentration time ti, the head h on the
// outlet and the spillway's overflow depth hh and widths B0, B1, in one pass:
//   - the intensities r1, r2, r3 at ti (floor(r + 0.51)) in the form of KanbenFormulaForm;
//   - the allowable discharge Qc = Q1 - Q2 (pre-development runoff of A1 + A2 + A3 minus the
//     post-development direct runoff of A3);
//   - the largest square orifice, in steps of 1 mm, whose discharge at h does not exceed Qc, and the
//     intensity rc (rc1 to 0.1) it passes over A' = A1 + A2;
//   - the storage V = V1 + V2 (doubled from 2 ha of development area on);
//   - the spillway check of the 1/100-year inflow Qp against the weir capacity Qs, with the widths
//     B0', B1' that would carry Qp, and the check rc1 >= 15 mm/hr;
//   - RoughVolume = V only when both checks pass.
// Inputs that make the calculation meaningless are refused before it computes anything further:
// the input table's checks, negative A2 or A3, an intensity standard other than 0, 1, 2, a bracket
// (denominator) of a formula not above 0, a negative Qc. Standard library only.
#pragma once

#include <optional>
#include <string>

#include "core/model/model.h"
#include "tools/kanben/kanbenblock.h"
#include "tools/kanben/kanbenranges.h"

namespace kelvo {

// Messages of the input checks (CR LF between lines).
// The fields' messages are their ranges' (tools/kanben/kanbenranges.h).
inline const std::string kGuideA1Message{kGuideA1Range.message};
inline const std::string kGuideA2Message{kGuideA2Range.message};
inline const std::string kGuideA3Message{kGuideA3Range.message};
inline const std::string kGuideCoefMessage{kGuideCoefRange.message};
inline const std::string kGuideTiMessage{kGuideTiRange.message};
inline const std::string kGuideHMessage{kGuideHRange.message};
inline const std::string kGuideHhMessage{kGuideHhRange.message};
inline const std::string kGuideB0Message{kGuideB0Range.message};
inline const std::string kGuideB1Message{kGuideB1Range.message};
inline const std::string kGuideStandardMessage =
    "降雨強度式の基準は\r\n一般基準又は長野県基準又は近畿地方整備局基準を選択のこと";
// The checks of the formula coefficients of row i (1..3): "0＜a1＜1000000の数値を入力のこと".
std::string GuideAMessage(int row);
std::string GuideBMessage(int row);
std::string GuideNMessage(int row);
std::string GuideMMessage(int row);
// A negative allowable discharge (the direct runoff of A3 above the pre-development runoff).
std::string GuideNegativeQcMessage(float qc);
// The result messages.
inline const std::string kGuideLowIntensityMessage = "下流放流が降雨強度15mm/hrを下回っています";
std::string GuideSpillwayMessage(double qp, double qs, float b0, float b1);

// Masks of the result frame.
inline constexpr const char* kGuideQcMask = "##0.0000";
inline constexpr const char* kGuideRcMask = "#####0.0";
inline constexpr const char* kGuideVolumeMask = "#########0";

// The lowest rc1 that passes (mm/hr) and the development area from which V is doubled (ha).
inline constexpr float kGuideLeastRc = 15.0f;
inline constexpr double kGuideDoublingArea = 2.0;

// How a calculation ended.
enum class GuidelineEnd {
    Skipped,       // a1 or m1 is 0: nothing at all happened (ToolCalcFresh unchanged)
    Refused,       // an input check, the standard, a bracket or a negative Qc: no result of the run shown
    Spillway,      // results set; the spillway is too small (B0', B1' searched), RoughVolume unchanged
    LowIntensity,  // results set; rc1 below 15 mm/hr, RoughVolume unchanged
    Adopted,       // results set; RoughVolume = V
};

// What the screen shows after a calculation: the one message and the three result lines (Qc, rc1,
// V with their masks; empty when the run ended before them).
struct GuidelineResult {
    GuidelineEnd end = GuidelineEnd::Skipped;
    std::optional<KanbenMessage> message;
    std::string qcLine, rcLine, volumeLine;

    // Whether the run produced results (it got past the refusals).
    bool computed() const
    {
        return end == GuidelineEnd::Spillway || end == GuidelineEnd::LowIntensity || end == GuidelineEnd::Adopted;
    }
};

// The calculation over the model's simplified-method data (see above). Writes ToolCalcFresh 1 once
// past the guard, the results (KanbenR1..R3, KanbenArea, KanbenGuideQf2r2, KanbenGuideQDirect,
// KanbenQc, KanbenQuadA/B/C, KanbenOrificeQ, KanbenRcZFc, KanbenFA6, KanbenDiscriminant(1),
// KanbenRootV(1..2), KanbenVolume, KanbenRootX1 = Qp, KanbenRootX2 = Qs, KanbenSpillB0Min/B1Min
// (0 when the spillway passes)) and RoughVolume when adopted.
GuidelineResult Gkeisan(Model& m);

// The weir capacity Qs (m3/s, to 0.001) of overflow depth hh and widths b0, b1 (m).
double GuidelineWeirQs(float hh, float b0, float b1);

// "次画面": when B0 and B1 are not 0 and the stored results show Qs < Qp, the searched widths
// B0', B1' become B0, B1 and Qs is recomputed from them; RoughVolume then takes V when rc1 is at
// least 15 mm/hr. Returns whether the widths were adopted.
bool GuidelineAdoptWidths(Model& m);

}  // namespace kelvo
