// The calculation-pitch box "計算時間ﾋﾟｯﾁΔt(分)" (Text2) of the main window: which pitches it
// accepts and what an accepted new pitch sets off (the print pitch, the river water-level series
// of the ponds, the network calculation and the result preview). No widgets here: the box itself
// is PitchBox (gui/pitchboxfield.h).
#pragma once

#include <optional>
#include <string>

#include "core/calc/network.h"
#include "core/model/model.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/numericrule.h"
#include "app/results/mainwindowport.h"

namespace kelvo::gui {

// Messages of the box's checks, in the order the checks run.
inline const std::string kPitchTenthsOnly =
    "(Δt)は､1より小さい場合\r\n0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9\r\nの値を入力のこと";
inline const std::string kPitchWholeOnly = "(Δt)は\r\n1以上の場合は整数値を入力のこと";
inline const std::string kPitchArrivalNotDivisible = "(Δt)は\r\n洪水到達時間(t)が割切れる値を入力のこと";

// Smallest calculation pitch (min) that the box accepts and the calculation runs with.
// Mask of the box and its typing limit in characters.
inline constexpr const char* kPitchBoxMask = "##0.0";
inline constexpr int kPitchBoxChars = 5;

// The box's checks, in the order they run.
enum class PitchCheck { Minimum, Tenths, Whole, Arrival };
inline constexpr PitchCheck kPitchChecks[] = {PitchCheck::Minimum, PitchCheck::Tenths, PitchCheck::Whole,
                                              PitchCheck::Arrival};

// Whether `deltaT` (min, single precision) passes one check:
//   Minimum: deltaT ≥ 0.1;
//   Tenths:  below 1 min only 0.1, 0.2, ..., 0.9 (compared as singles: a typed 0.35 matches none);
//   Whole:   from 1 min on only whole numbers;
//   Arrival: when a pond is current (CurStage, CurPond > 0) with a basin area and an arrival time
//            above 0, that ArrivalTime is not below deltaT and is a whole multiple of it
//            (IsNotMultiple, single precision); an arrival time equal to deltaT passes.
bool PitchPasses(const Model& m, PitchCheck check, float deltaT);
// The message of a check.
const std::string& PitchMessage(PitchCheck check);
// The message of the first check that `deltaT` fails; nothing when it passes them all.
std::optional<std::string> PitchRefusal(const Model& m, float deltaT);

class PitchBoxController {
public:
    // `window`: what applying a pitch calls outside this box (the repaint, the network calculation
    // with the main window's result controls, the result preview); it must outlive the controller.
    PitchBoxController(Model& m, MainWindowPort& window);

    // The box's rule: mask "##0.0", five characters, the checks in their order with their messages.
    NumericRule rule() const;
    // The model value the box shows and stores: DeltaT (single precision).
    FieldCell cell() { return BindValue(m_.DeltaT); }

    // The message of the first check the pitch fails, for the box's Enter and leaving.
    std::optional<std::string> refusal(float deltaT) const { return PitchRefusal(m_, deltaT); }

    // Leaving the box with an accepted DeltaT (already stored and checked): when it differs from
    // LastDeltaT, repaints, sets PrintPitch to it, marks the project unsaved, re-samples every
    // entered river water-level series, recalculates the whole network (which may itself replace
    // DeltaT by a common pitch), redraws the result preview and sets LastDeltaT to the DeltaT the
    // calculation left. Returns false (doing nothing) for a refused or unchanged pitch.
    bool apply();

private:
    Model& m_;
    MainWindowPort& window_;
};

}  // namespace kelvo::gui
