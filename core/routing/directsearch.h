// The bracketing level search of the direct routing: the same level as the digit-by-digit search
// with fewer trials, where the outflow provably rises with the level.
//
// The digit-by-digit search tries, for each decade, the levels best + inc, best + 2 inc, ... (each
// the one before plus inc, as doubles) and stops at the first trial whose storage stands below it:
// the predicate P(t) = "level of the storage at t >= t" turns false there. The search here finds
// that same first false trial without trying every one before it.
//
// Why that is exact. Along the levels, every branch of the step's rules (a slot reached or not, weir
// or orifice or the line between, a pump stopping, the head capped at the HWL, ...) switches at one
// level. Between two switching levels every discharge is one fixed chain of roundings, additions,
// products with non-negative factors and square roots of the level, each of which never falls when
// its argument rises; so the total outflow never falls and the storage never rises. The conversion
// of a storage to a level never falls as the storage rises (each row's is such a chain too, and the
// case is taken only where each row ends at or below where the next one starts), so the level of
// the storage never rises with the trial within a piece (between the same switching levels). An
// evaluated trial (a probe) therefore proves every trial of its piece at or below it whose level is
// at or below the level the probe reaches (each reaches at least that level: it stands), and every
// trial of its piece at or above it whose level is above the level the probe reaches (it stands
// below). Where the level of the storage barely moves with the trial (a wide pond, a short step),
// a probe near the solution, predicted from the levels of the steps before, and one more settle
// every digit without trying their trials. A probe the outflow limit may have cut (its storage
// within the roundings of a cut above the pond's floor) proves nothing beyond itself; one it did
// not cut is a piece's bound both ways (the trials below it give no more outflow, so none of them
// is cut, and a cut trial above it keeps at most the storage of a cut, below its own). Each
// switching level is held with a margin (1e-9 m and a part proportional to the level, far wider
// than the rounding of the comparisons; two units of a single's last place for the pump's stop
// level, which is compared in singles); a trial inside a margin, or at or above the HWL (where the
// spillway passes what keeps the pond full, which falls as the other outlets rise), proves nothing
// beyond itself. A trial whose facilities' total the memo of their columns holds (a level below
// the spillway evaluated before: an evaluation there takes that total from the memo) is proved,
// in whatever piece it lies, by its outflow alone: where the total lies within the step's outflow
// limit it is the outflow the storage would be formed from, so the trial reaches at least the
// level a probe of no less outflow reaches and at most the level one of no more outflow reaches.
// Where a rule may fall with the level (a pump above its stop level is a piece of
// its own, so it is not such a rule; but a negative coefficient, a circle integrated strip by
// strip, the Mie coefficient, a river level, the infiltration curves of the guideline, an orifice
// weaker at its orifice limit than at its weir limit are), and in a step that starts empty or whose
// facility 1 infiltrates or is a pond bottom at its floor (where the outflow limit may cut any trial),
// the routing keeps the digit-by-digit search. The search ends, as the digit-by-digit one does,
// with the step evaluated at the last trial that search evaluates, so every value it leaves is the
// same; the outlet work values that evaluation does not write are left as the digit-by-digit
// search leaves them too.
#pragma once

#include <cstdint>

#include "core/model/model.h"
#include "core/routing/directrun.h"
#include "core/routing/stepdischarge.h"

namespace kelvo {

// The switching levels and whether the bracketing search may be used for case `sc` of the run
// (its table and settings read by DirectTableRows and PrepareStepCase).
DirectPieces DirectCasePieces(const DirectRun& run, const StepCase& sc);

// True when step i's evaluation depends on the trial level alone and the case allows the
// bracketing search.
bool DirectBracketingAllowed(const Model& m, const DirectRun& run, int32_t i);

// The level search of step i by brackets; the same results as the digit-by-digit search
// (DirectLevelSearch calls it where DirectBracketingAllowed holds). With `againUnconverted` the
// last digit's first trial above the solution is evaluated once more without converting its
// storage (the case has infiltration facilities). ResLevel(i) is left unrounded, as the
// digit-by-digit search leaves it.
void DirectBracketSearch(Model& m, DirectRun& run, int32_t i, bool againUnconverted);

}  // namespace kelvo
