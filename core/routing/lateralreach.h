// The check of a lateral-overflow pond's weir reach: what the channel-conditions screen refuses on
// "次画面" and what the calculation's pond check refuses before a run, in one place, so that a reach
// the screen takes is one the routing's set-up can divide or search, and the reverse.
//
// Two kinds of reach:
// - divided (sections entered by dimensions, WidthChangeRule 1, the constant rate): the set-up
//   divides the reach between the two end sections at the tracking pitch (lateralsetup.h); the ends
//   lie at the weir's ends;
// - irregular (sections entered by dimensions, WidthChangeRule 2): the set-up divides every interval
//   between two entered sections at the tracking pitch (IrregularDivision) and searches the section
//   at the weir's downstream end, which lies the weir width L below section n;
// - as entered (any other): the set-up searches the section at the weir's downstream end: the
//   weir width L below section n under the irregular change, and otherwise at section 1's distance.
// Distances compare to the millimetre: the reach S = Int((Dn - D1)·1000 + 0.5)/1000 as the division
// takes it, the weir's downstream end G and each section's place with + 0.5001 as the set-up's search
// takes them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/model/model.h"

namespace kelvo::lateral {

// The reach's sections may hold at most this many calculation sections.
inline constexpr int kMaxReachSections = 200;

// What is wrong with a reach. The check finds every fault; each caller reports the first of its own
// order with its own message.
enum class ReachFault : std::uint32_t {
    PitchNotPositive = 1u << 0,  // divided: TrackPitch not above 0
    TooManySections = 1u << 1,   // divided: the division gives more than kMaxReachSections sections
    ReachNotWeir = 1u << 2,      // divided: S, as a single, is not the weir width L
    EndShapesDiffer = 1u << 3,   // divided: the two end sections' shapes differ
    DistancesFall = 1u << 4,     // irregular: a section's distance is not above the one before
    WeirNotWithin = 1u << 5,     // irregular: L not below S, or the weir's downstream end not above section 1
    NoWeirEndSection = 1u << 6,  // as entered: no section 2..n lies at the weir's downstream end
};

struct ReachCheck {
    bool divided = false;
    double reach = 0;    // S (m)
    double weirEnd = 0;  // G (m): from section 1 to the weir's downstream end; 0 but under the irregular change
    // With NoWeirEndSection: the first section that lies beyond the weir's downstream end, where a
    // section at it belongs (0 when none does).
    int insertAt = 0;
    std::uint32_t faults = 0;

    bool has(ReachFault f) const { return (faults & static_cast<std::uint32_t>(f)) != 0; }
    bool ok() const { return faults == 0; }
};

// The check of weir 1's reach of pond (st, p) over its first `sections` (at least 1) entered
// sections given as `kind` (SectionDataKind: the pond check passes the stored kind, the channel
// screen kSectionKindDimensions, as its load converts any other); reads the tables with get (a
// table not sized reads 0).
ReachCheck CheckReach(const Model& m, int st, int p, int sections, float kind);

// The sections a reach `reach` m long gives when it is divided at `pitch`: its pieces, a last short
// one counted whole (Int(reach / pitch + 0.99)), and the two ends.
double DividedReachSections(double reach, float pitch);

// The pitch an irregular reach is divided at where its pond gives none (the screen keeps no pitch
// under the irregular change): the constant-rate reach's default.
inline constexpr float kIrregularReachPitch = 2.0f;

// The division of an irregular reach whose entered sections lie at `distances` (m, rising): every
// interval between two neighbouring sections in pieces of the pitch (Int(interval / pitch + 0.99),
// at least one, the interval taken to the millimetre), the last piece of each the remainder. The
// pitch is `trackPitch` where above 0, else kIrregularReachPitch, doubled until the sections fit
// within `capacity`; where even one piece an interval does not fit, the entered sections alone at
// that pitch.
struct IrregularDivision {
    float pitch = kIrregularReachPitch;
    int sections = 0;                 // calculation sections, the entered ones among them
    std::vector<int> pieces;          // per interval (index 0: sections 1 to 2)
};
IrregularDivision DivideIrregularReach(std::span<const double> distances, float trackPitch, int capacity);

}  // namespace kelvo::lateral
