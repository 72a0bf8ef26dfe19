// The water surface of the river channel along a side weir in one calculation step: from the
// level and discharge of section 1 (the downstream end of the weir reach, or below it) upstream
// section by section, each level solved from the energy balance of spatially varied flow between
// the section and the one below it, with the overflow over the weir as lateral outflow (inflow for
// back-flow from the pond); a section whose flow turns supercritical is set to its critical
// level. The discharge grows upstream by the overflow between the sections; the total overflow
// along the reach is returned. Where back-flow from the pond uses up the discharge part-way along
// the weir, the channel above stands still, without discharge, at the level of the last section
// the march reached (its own bed where that is lower). Every section the march does not
// reach gets this trial's value (dry at its bed, or still water), never one of an earlier trial.
//
// Balance between section k-1 (below) and k (a = alpha/g, dx the distance between them):
//   H(k) = H(k-1) + a (A(k) - A(k-1)) (Q(k)^2/A(k)^3 + Q(k-1)^2/A(k-1)^3) / 2
//          + sum over both ends of  n^2 Q^2 dx / (2 R^(4/3) A^2) + lambda a Q |q| dx / (2 A^2)
// with lambda -1 while the channel overflows into the pond, 2 for back-flow from the pond (at any
// channel level: the pond stands above the crest) and 0 where the crest is at or above the level
// and no water comes back over it.
#pragma once

#include <optional>
#include <vector>

#include "core/routing/lateralsection.h"

namespace kelvo::lateral {

// The crest level of a calculation section below the weir.
inline constexpr double kNoWeirCrest = 1000;

// One calculation section of the weir reach (index 0 = section 1, the downstream end).
struct ReachSection {
    float dx = 0;            // distance from the section below (m); 0 for section 1
    float bed = 0;           // bed level (m); for a table section its lowest table level
    double crest = kNoWeirCrest;  // the weir's crest level; kNoWeirCrest where the section lies below the weir
    float roughness = 0;     // Manning's n
    bool table = false;      // described by a level-width table (a dry trial starts above its lowest level)
    float top = 1e30f;       // the highest level of the section's outline (its banks, or its table's last row)
};

// What the tracking asks of each section: its hydraulics and its overflow at a level, and its
// critical level for a discharge (none where the section is not corrected, as for table sections).
class ReachHydraulics {
public:
    virtual ~ReachHydraulics() = default;
    float pondLevel = -1e30f;  // the pond level of the step, set by the routing before each tracking
    // A, R, P and T of section k (0-based) at `level`; `io` carries the section's previous values.
    virtual void section(int k, float level, SectionFlow& io) = 0;
    // The overflow per metre of weir at section k at channel level `level` (the pond level of the
    // step is the evaluator's own); `previous` the section's last value.
    virtual float overflow(int k, float level, float previous) = 0;
    // The critical level of section k for discharge q at present level `level`, or none.
    virtual std::optional<double> critical(int k, float level, double q) = 0;
};

// The state of every section in the step (index 0 = section 1).
struct ReachPoint {
    float level = 0;          // H, the accepted level
    double flow = 0;          // Q (m3/s)
    float unitOverflow = 0;   // q (m3/s per metre), 0 at section 1
    SectionFlow hydraulics;   // A, R, P, T at the level
};

// Settings of a routing run, and what one tracking found.
struct TrackingRun {
    float alphaOverG = 1.0f / 9.8f;  // velocity-head correction coefficient over g
    float levelTolerance = 0.0001f;
    float froudeLimit = 1.0f;        // Froude number above which a section counts as supercritical
    int weirDownPoint = 1;           // the section (1-based) at the weir's downstream end
    bool pondHoldsWater = false;     // the pond stored water at the previous step: supercritical sections are counted
    float riseAboveTop = 1e30f;      // a level this far above a section's top is no solution (the pond's depth)
    float keptLevel = 0;             // the computed level of the last trial, kept from call to call
    // Of the last call only: supercritical sections counted (Froude number V / sqrt(g A/T)), their
    // largest Froude number, whether the march found no solution (a level above the section's
    // top by more than riseAboveTop, or not a number), and whether a section turned supercritical.
    long supercriticalCount = 0;
    float froudeMax = 0;
    bool failed = false;
    bool supercritical = false;      // a section turned supercritical, counted or not
};

// Tracks the surface of one step: points[0] holds section 1's level and discharge (its overflow
// 0); sections 2.. are overwritten. A dry or empty section below ends the march (the sections
// above are dry); the sum so far is returned. `points` and `sections` are of equal size.
double TrackWaterSurface(const std::vector<ReachSection>& sections, ReachHydraulics& reach, std::vector<ReachPoint>& points,
                         TrackingRun& run);

}  // namespace kelvo::lateral
