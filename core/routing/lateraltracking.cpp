// Water-surface tracking along the weir reach (see lateraltracking.h).
#include "core/routing/lateraltracking.h"

#include <algorithm>
#include <cmath>

#include "core/vb/vbmath.h"

namespace kelvo::lateral {

namespace {

constexpr double kG = 9.8;
constexpr double kSingleMax = 1.70141e38;
constexpr int kMaxTrials = 40;
constexpr float kDryTrialRise = 0.1f;  // a trial at or below the bed restarts this far above it
constexpr float kUpperStart = 10000, kUpperDry = 1000;
// A section left under a millimetre of water while it carries a discharge: the march found no level.
constexpr float kDrainedDepth = 0.001f;
constexpr double kDrainedFlow = 0.001;
// Below this hydraulic radius (m) a section without discharge to speak of is not judged
// supercritical: the Froude number of a trickle a few millimetres deep says nothing of the reach.
constexpr double kShallowRadius = 0.01;

// The lateral factor of a section at a level: -1 while it overflows into the pond, 0 where the
// crest is at or above the level and nothing comes back over it, 2 for back-flow. Back-flow comes
// only from a pond standing above the crest, and its water joins the channel with its momentum
// term whatever the channel's level: also below the crest, where the pond falls over it into the
// channel (without the term the balance would jump where the channel falls past the crest).
double Lateral(double crest, float level, float q)
{
    if (q < 0) return 2;
    if (static_cast<float>(crest) >= level) return 0;
    return -1;
}

// Friction and lateral terms of one end of the reach between two sections; `weir` false where the
// reach between them lies below the weir (no lateral flow over it).
double EndTerms(const ReachPoint& p, const ReachSection& s, float level, double dx, double a, double crest, bool weir)
{
    const SectionFlow& f = p.hydraulics;
    const double A2 = static_cast<double>(f.A) * f.A;
    double terms = 0;
    if (s.roughness != 0) terms += static_cast<double>(s.roughness) * s.roughness * p.flow * p.flow * dx / (2 * std::pow(f.R, 4.0 / 3.0) * A2);
    const double lambda = weir ? Lateral(crest, level, p.unitOverflow) : 0.0;
    if (lambda != 0) terms += lambda * p.flow * std::fabs(p.unitOverflow) * dx * a / (2 * A2);
    return terms;
}

// Sections k.. of the march that it does not reach: dry at their bed, or, with `still`, where the
// back-flow from the pond has used the discharge up, standing without discharge at the level of
// the last section the march reached (section k - 1), where that lies above their bed. The channel
// there keeps its own level: water falling back over the weir does not raise it to the pond's.
void FillAbove(const std::vector<ReachSection>& sections, ReachHydraulics& reach, std::vector<ReachPoint>& points, int k,
               int n, bool still)
{
    const float standing = still && k >= 1 ? points[static_cast<std::size_t>(k - 1)].level : 0.0f;
    for (int j = k; j < n; ++j) {
        ReachPoint& pt = points[static_cast<std::size_t>(j)];
        const ReachSection& s = sections[static_cast<std::size_t>(j)];
        pt.flow = 0;
        pt.unitOverflow = 0;
        if (still && standing > s.bed) {
            pt.level = standing;
            reach.section(j, pt.level, pt.hydraulics);
        } else {
            pt.level = s.bed;
            pt.hydraulics = SectionFlow{};
        }
    }
}

}  // namespace

double TrackWaterSurface(const std::vector<ReachSection>& sections, ReachHydraulics& reach, std::vector<ReachPoint>& points,
                         TrackingRun& run)
{
    const int n = static_cast<int>(std::min(sections.size(), points.size()));
    double total = 0;
    run.supercriticalCount = 0;
    run.froudeMax = 0;
    run.failed = false;
    run.supercritical = false;
    if (n == 0) return 0;
    reach.section(0, points[0].level, points[0].hydraulics);
    const int weirDown = std::clamp(run.weirDownPoint, 1, n) - 1;
    const bool dryReach = Thousandths5001(points[0].level) == Thousandths5001(sections[static_cast<std::size_t>(weirDown)].bed);
    const double a = run.alphaOverG;
    for (int k = 1; k < n; ++k) {
        const ReachPoint& below = points[static_cast<std::size_t>(k - 1)];
        ReachPoint& pt = points[static_cast<std::size_t>(k)];
        const ReachSection& s = sections[static_cast<std::size_t>(k)];
        const ReachSection& sBelow = sections[static_cast<std::size_t>(k - 1)];
        if (below.hydraulics.A == 0) {
            FillAbove(sections, reach, points, k, n, false);
            break;
        }
        const double dx = s.dx;
        const double Abelow = below.hydraulics.A;
        // The reach from a section below the weir up to the next carries no overflow, also where
        // that next one is the weir's downstream end: the weir begins there.
        const bool weir = sBelow.crest < kNoWeirCrest;
        const double lateral = weir ? 1.0 : 0.0;
        const double e1 = below.level + EndTerms(below, sBelow, below.level, dx, a, sBelow.crest, weir);

        float h = below.level;
        float lower = s.bed, upper = kUpperStart;
        bool solved = false;  // the trial met the energy equation within the tolerance
        for (int counter = 0;;) {
            if (h <= s.bed) {
                if (!s.table) {
                    upper = kUpperDry;
                    lower = s.bed;
                }
                h = s.bed + kDryTrialRise;
            }
            pt.unitOverflow = reach.overflow(k, h, pt.unitOverflow);
            pt.flow = below.flow + lateral * (below.unitOverflow + static_cast<double>(pt.unitOverflow)) * dx / 2;
            reach.section(k, h, pt.hydraulics);
            const double A = pt.hydraulics.A;
            if (A != 0) {
                const double hc = e1 + a * (A - Abelow) * (pt.flow * pt.flow / (A * A * A) + below.flow * below.flow / (Abelow * Abelow * Abelow)) / 2 +
                                  EndTerms(pt, s, h, dx, a, s.crest, weir);
                if (hc >= -kSingleMax && hc <= kSingleMax) run.keptLevel = static_cast<float>(hc);
            }
            const float hc = run.keptLevel;
            // the weir's downstream end takes the level below only where the two are one place
            if (k == weirDown && dx == 0) {
                h = below.level;
                solved = true;
                break;
            }
            if (std::fabs(static_cast<float>(h - hc)) <= run.levelTolerance) {
                solved = true;
                // within the tolerance the computed level is the better one: the section's values
                // follow it, so that the surface moves smoothly with the discharge
                if (h != hc && hc > s.bed) {
                    h = hc;
                    pt.unitOverflow = reach.overflow(k, h, pt.unitOverflow);
                    pt.flow = below.flow + lateral * (below.unitOverflow + static_cast<double>(pt.unitOverflow)) * dx / 2;
                    reach.section(k, h, pt.hydraulics);
                }
                break;
            }
            if (upper - lower - run.levelTolerance <= 0) break;
            if (++counter > kMaxTrials) break;
            if (h < hc) {
                lower = h;
                const float mid = (h + upper) / 2;
                h = mid >= hc ? hc : mid;
            } else if (h > hc) {
                upper = h;
                const float mid = (h + lower) / 2;
                h = mid >= hc ? mid : hc;
            }
        }
        pt.level = h;

        float froude = 0;
        if (dryReach) {
            pt.level = s.bed;
            pt.hydraulics.A = 0;
            pt.hydraulics.R = 0;
            pt.hydraulics.T = 0;
            pt.flow = 0;
        } else {
            // on the hydraulic depth A/T: the radius would call a wide, shallow flow supercritical far too early
            if (pt.hydraulics.T > 0 && pt.hydraulics.A > 0)
                froude = static_cast<float>(pt.flow / pt.hydraulics.A / std::sqrt(kG * pt.hydraulics.A / pt.hydraulics.T));
            froude = static_cast<float>(Round5001f(froude, 10.0f));
        }
        // A section that carries the discharge is supercritical whatever its radius where the march
        // left it a few millimetres over its bed (a coordinate section, whose top width the Froude
        // number lacks, within a millimetre of it), or where its search found no level and ran off
        // above the section: the energy the section below hands on cannot carry the discharge here
        // at a subcritical depth (the energy equation's lower root, or none). It stands at its
        // critical level as every supercritical section does; a shallow trickle is left as it is.
        const bool carries = !dryReach && pt.flow > kDrainedFlow;
        const bool atBed = carries && pt.level - s.bed < kDrainedDepth;
        const bool ranOff = carries && !solved && !(pt.level <= s.top + run.riseAboveTop);
        if ((froude > run.froudeLimit && (pt.hydraulics.R > kShallowRadius || carries)) || atBed || ranOff) {
            run.supercritical = true;
            if (run.pondHoldsWater) {
                // (a search without a level has no Froude number to tell)
                if (solved) run.froudeMax = std::max(run.froudeMax, froude);
                ++run.supercriticalCount;
            }
            // a search that ran off left the discharge of its last trial, over a weir far above
            // the section: the section carries what came from below with the overflow of its reach
            // at the section below's rate, then that of its own critical level
            if (ranOff) {
                pt.unitOverflow = below.unitOverflow;
                pt.flow = below.flow + lateral * below.unitOverflow * dx;
            }
            if (const auto critical = reach.critical(k, pt.level, pt.flow)) {
                pt.level = static_cast<float>(*critical);
                reach.section(k, pt.level, pt.hydraulics);
                pt.unitOverflow = reach.overflow(k, pt.level, pt.unitOverflow);
                if (ranOff) pt.flow = below.flow + lateral * (below.unitOverflow + static_cast<double>(pt.unitOverflow)) * dx / 2;
            }
        }
        const bool drained = !dryReach && pt.flow > kDrainedFlow && pt.level - s.bed < kDrainedDepth;
        if (drained || !(pt.level <= s.top + run.riseAboveTop) || !std::isfinite(pt.flow)) {
            run.failed = true;
            FillAbove(sections, reach, points, k, n, false);
            return total;
        }
        if (pt.flow < 0) {
            // the back-flow from the pond has used the discharge up between the two sections: from
            // here up the channel stands still at the level below, without discharge
            total -= below.flow;
            FillAbove(sections, reach, points, k, n, true);
            break;
        }
        total += lateral * (below.unitOverflow + static_cast<double>(pt.unitOverflow)) * dx / 2;
    }
    return total;
}

}  // namespace kelvo::lateral
