// Table routing under a river water level: the level search of a step.
#include "core/routing/riverlevelsearch.h"

#include "core/routing/stepdischarge.h"

#include <cmath>

#include "core/routing/facilitydischarges.h"
#include "core/routing/pondempty.h"
#include "core/routing/tablecorrections.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr int kSearchDigits = 5;       // increments 1, 0.1, 0.01, 0.001, 0.0001 m
constexpr int kRaisesPerDigit = 10;    // at most ten raises of one increment
constexpr float kLevelRound = 10000.0f;  // the searched level to 0.0001 m
constexpr double kDecade = 10.0;
constexpr float kLowestIncrement = 0.0001f;  // m: the last digit's increment
// m: a storage standing this far above the level found says a discharge jumped there (the search's
// own step moves a smooth discharge's storage level by a fraction of it)
constexpr double kJumpedLevel = 0.001;

}  // namespace

void RiverLevelSearch(Model& m, TableRunState& w)
{
    const int32_t t = w.Step;
    double& level = RunLevel(m, w, t);
    w.BackflowFlag = 0;  // set again by a gate the river shuts at a level the step tries
    // Search base, increment and trial level are singles.
    float base = static_cast<float>(Int(w.l1));
    for (int d = 0; d < kSearchDigits; ++d) {
        const float increment = static_cast<float>(std::pow(kDecade, -d));
        float trial = base;
        for (int k = 1; k <= kRaisesPerDigit; ++k) {
            trial = trial + increment;
            level = trial;
            base = static_cast<float>(level);
            // The discharges at the trial level give V(t) by continuity, and that storage a level.
            FacilityDischarges(m, w);
            LevelFromStorage(m, w);
            if (!(static_cast<float>(level) >= base)) {
                // The storage no longer reaches the trial level: one increment lower is the base of
                // the next digit.
                base = trial - increment;
                break;
            }
        }
    }
    // H(t) = Int(Hs x 10000 + 0.5001) / 10000, the product single.
    level = Round5001f(base, kLevelRound);
    FacilityDischarges(m, w);
    // Where a facility's discharge jumps at the level found (a constant infiltration at the floor
    // passes nothing at its sill and its whole rate a ten-thousandth above it), the storage the
    // facilities leave at that level stands above it, while a ten-thousandth higher they drain the
    // pond below it (cut to the water the step has). The step ends with the higher level's
    // discharges and the level of the storage they leave: its storage and level agree, and its
    // flows close the step (the level found, with the facilities shut there, kept a storage that
    // stood millimetres above it, and the next step drained that water at the full rate).
    const double found = level;
    LevelFromStorage(m, w);
    if (w.StorageLevel > found + kJumpedLevel) {
        level = Round5001f(static_cast<float>(found) + kLowestIncrement, kLevelRound);
        FacilityDischarges(m, w);
        LevelFromStorage(m, w);
        if (level > found) level = found;
    } else {
        level = found;
    }
    // A pond the step's flows drain empty (its outflow at the start was more than it held and its
    // inflow gave) passes its inflow at the step's end, as an empty pond does, unless the river
    // shuts a gate (the facilities, cut to the water the step had, passed nothing and left the
    // inflow of the step's end unaccounted, which the next step then drained).
    if (RunStorage(m, w, t) == 0 && w.BackflowFlag != kFlagOn && StandsAtEmptyLevel(level, w.lowest) &&
        RunOutflow(m, w, t) < RunInflow(m, w, t)) {
        PassTheInflowThrough(m, w);
    }
}

}  // namespace kelvo
