// An independent calculation of a lateral-overflow pond, written apart from the routing engine to
// check it: a trapezoidal channel (a rectangle without side slopes) whose bottom width may change
// linearly between given distances, along a side weir whose crest runs parallel to the bed, the
// start section at the weir's downstream end or some metres below it, and a pond beside the weir,
// prismatic or given by a level-area table, without outlets or draining through rectangular
// openings and a spillway weir. Per step the downstream discharge is found so that the channel
// inflow equals it plus the overflow along the weir; the start section stands at Manning's normal
// depth for that discharge, the water surface is integrated upstream by Runge-Kutta (fourth order)
// and the pond keeps the overflow less its outflow as trapezoids in time, the pond level of the
// step solved implicitly together with the overflow it lets over the weir. Standard library only.
#pragma once

#include <vector>

namespace kelvo::reference {

inline constexpr double kG = 9.8;  // m/s2, as the program's hydraulics take it (2g = 19.6)

// The discharge law of the side weir: the complete, incomplete and submerged overflow of the four
// discharge-coefficient cases (1..3 trapezoidal weirs of growing face slopes, 4 a rectangular
// one).
struct WeirLaw {
    double submergedFactor;  // c1: the submerged coefficient is c1 x c2
    double c2, c3;           // complete overflow coefficient C = c2 + c3 h1 / w
    double c4, c5;           // incomplete overflow reduction c5 - c4 h2 / h1
    double freeLimit;        // largest h2 / h1 of complete overflow
    double submergedLimit;   // largest h2 / h1 of incomplete overflow

    static WeirLaw Case(int coefficientCase);
};

// Overflow per metre of weir (m3/s/m) at a point with the channel at `channel`, the pond at `pond`,
// the crest at `crest` and the channel bed at `bed` (levels in m). Positive from the channel into
// the pond, negative back from the pond. With h1 and h2 the heads over the crest on the high and the
// low side, r = h2 / h1:
//   complete   (r <= freeLimit)            q = C h1 sqrt(2g h1),           C = c2 + c3 h1 / (crest - bed)
//   incomplete (r <= submergedLimit)       q = C (c5 - c4 r) h1 sqrt(2g h1)
//   submerged  (above)                     q = c1 c2 h2 sqrt(2g |channel - pond|)
// A weir without height above the bed takes C = c2. The pond's floor is taken below the crest (a
// pond floored at the crest would stay in complete overflow).
double UnitOverflow(const WeirLaw& law, double channel, double pond, double crest, double bed);

// A bottom width of the channel `distance` metres upstream of the start section.
struct WidthPoint {
    double distance = 0;
    double width = 0;
};

// A trapezoidal channel; without side slopes and width points a rectangular prismatic one.
struct Channel {
    double width = 5;         // bottom width (m) where `widths` gives none
    double roughness = 0.025; // Manning n; 0 is a frictionless channel
    double slope = 0.001;     // bed slope S0 (rises upstream)
    double bed = 100;         // bed level at the start section (m)
    double alpha = 1;         // velocity-head (and momentum) coefficient
    double pondBank = 0;      // side slope 1:m of the bank on the weir's side (0 a vertical wall)
    double farBank = 0;       // side slope 1:m of the other bank
    // The bottom width along the reach, distances ascending: linear between two points, the first
    // point's width below it and the last one's above it. Empty: `width` everywhere.
    std::vector<WidthPoint> widths;

    double widthAt(double distance) const;
};

// Manning's discharge at depth y of the channel's start section (both banks wetted).
double ManningFlow(const Channel& c, double depth);
// Manning's normal depth of discharge q, by bisection to 1e-12 m (0 for q <= 0): fine enough that
// the discharge solves above it see a smooth function.
double NormalDepth(const Channel& c, double q);

// The side weir: `length` metres of crest, `crest` the level at its downstream end, which lies
// `offset` metres upstream of the start section; the crest rises upstream with the bed. Above the
// crest the weir's vertical plane bounds the channel on its side.
struct SideWeir {
    double length = 20;
    double crest = 101.5;
    double offset = 0;
    WeirLaw law = WeirLaw::Case(4);
    int weirSteps = 200;   // Runge-Kutta steps over the weir (at least 200 are taken, each shortened
                           // where the surface is stiff: along a drowned weir)
    int reachSteps = 40;   // Runge-Kutta steps between the start section and the weir
    // Above 0, the weir is crossed instead in about this many steps of an energy balance between
    // their two ends, the friction and the overflow taken as trapezoids of the ends' values (1: the
    // weir's two ends only, or its parts between probes and width points each in one step): a
    // measure of what a coarse division of the weir costs, not the reference's answer.
    int trapezoidSteps = 0;
    std::vector<double> probes;  // distances upstream of the start section whose levels a profile reports
};

// The water surface of one discharge at the start section.
struct Profile {
    double upstreamFlow = 0;   // discharge at the weir's upstream end (m3/s)
    double overflow = 0;       // the overflow along the weir, upstreamFlow - the start discharge
    double startLevel = 0;     // channel level at the start section (m)
    double downLevel = 0;      // at the weir's downstream end
    double upLevel = 0;        // at the weir's upstream end
    double froudeMax = 0;      // largest Froude number met
    bool stagnant = false;     // the discharge fell to 0 along the weir (back-flow)
    bool nearCritical = false; // 1 - Fr^2 had to be held at its floor somewhere
    std::vector<double> probeLevels;  // channel level at each of the weir's probes (m)
};

// Integrates the water surface upstream from the start section at `startLevel` carrying `flow`,
// with the pond at `pondLevel`. Between the start section and the weir the flow is gradually
// varied; along the weir it is spatially varied (see the .cpp for the equation).
Profile TrackProfile(const Channel& c, const SideWeir& w, double flow, double startLevel, double pondLevel);

// The channel of one step: the downstream discharge qDown with inflow = qDown + overflow for the
// pond at `pondLevel`, the start section at the normal depth of qDown.
struct ChannelStep {
    double qDown = 0;
    Profile profile;
    bool solved = false;  // a downstream discharge balancing the inflow was found
};
// `guess` is where the search for qDown starts (the previous step's value). A flood that the weir
// draws down to critical flow has no subcritical profile: the step is left unsolved.
ChannelStep SolveChannelStep(const Channel& c, const SideWeir& w, double inflow, double pondLevel, double guess);

// A level of the pond and its water-surface area.
struct PondRow {
    double level = 0;  // m
    double area = 0;   // m2
};

// A rectangular opening of the pond, `width` x `height` with its sill at `sill` (m). With h the
// head over the sill:
//   h <= 1.2 height                   weir flow      Q = c2 width h^1.5
//   h >= 1.8 height                   orifice flow   Q = c1 width height sqrt(2g (h - height / 2))
//   between                           a straight line from the weir flow at 1.2 height to the
//                                     orifice flow at 1.8 height
// and nothing at or below the sill. An opening that drains into the channel at the start section
// (`intoChannel`) is drowned once the channel stands above its sill: nothing while the pond is not
// above the channel, else Q = c1 width height sqrt(2g (level - tail)), the tail water the
// channel's level or, while that lies within the opening, the opening's mid-height where that is
// higher.
struct Opening {
    double sill = 100;
    double width = 0.6, height = 0.6;
    double c1 = 0.6;  // orifice coefficient
    double c2 = 1.8;  // weir coefficient (m^0.5/s)
    bool intoChannel = false;
    double dischargeAt(double level, double channel = -1e30) const;
};

// A rectangular spillway weir: Q = c width (level - crest)^1.5 above its crest.
struct Spillway {
    double crest = 104.5;
    double width = 5;
    double c = 1.8;
    double dischargeAt(double level) const;
};

// A pond: prismatic (`area` from `bottom` up), or by a level-area table, the area linear between
// its rows (levels ascending, the first the pond's floor) and the last one's area kept above it;
// without outlets unless it has openings or spillways.
struct Pond {
    double area = 20000;  // m2
    double bottom = 100;  // m
    std::vector<PondRow> table;
    std::vector<Opening> openings;
    std::vector<Spillway> spillways;

    double floor() const { return table.empty() ? bottom : table.front().level; }
    double volumeAt(double level) const;     // m3 stored below `level`
    double levelOf(double volume) const;     // the level that stores `volume`
    bool drains() const { return !openings.empty() || !spillways.empty(); }
    double outflowAt(double level, double channel = -1e30) const;  // m3/s through every opening and spillway, the
                                                                   // channel at the start section at `channel`
};

struct StepResult {
    double inflow = 0, qDown = 0, overflow = 0;
    double startLevel = 0, downLevel = 0, upLevel = 0;
    double pondLevel = 0, storage = 0;
    double outflow = 0;  // through the pond's outlets (m3/s)
    double froudeMax = 0;
    bool nearCritical = false;
    bool solved = true;  // the channel step balanced (see SolveChannelStep)
    std::vector<double> probeLevels;  // as the step's profile reports them
};

struct Run {
    std::vector<StepResult> steps;  // index 0 is step 1
    int overflowPeakStep = 0;       // 1-based, the first step of the largest overflow
    double overflowPeak = 0;
    int pondPeakStep = 0;
    double pondPeak = 0;
    double massBalance = 0;   // largest |inflow less downstream and outlet volume - the pond's volume at its level| / peak storage
    double worstBalance = 0;  // largest |inflow - qDown - overflow| / inflow of a step
    double froudeMax = 0;
    bool nearCritical = false;
    int unsolvedSteps = 0;
};

// Routes `inflow` (one value per step, step 1 first, the first normally 0) through the channel and
// the pond over steps of `dtSeconds`. Step 1 is the initial state: channel at its normal depth,
// no overflow, the pond empty. A pond with outlets solves each step's level h from
//   V(h) = V(k-1) + (q(k-1) + q(h) - Qout(k-1) - Qout(h)) dt / 2
// with q(h) the overflow of the channel step with the pond at h (and Qout(h) at that step's start
// level, for openings that drain into the channel); a pond whose balance would leave
// less than nothing stands empty at its floor and lets out what it held and received.
Run RouteLateralPond(const Channel& c, const SideWeir& w, const Pond& pond, const std::vector<double>& inflow, double dtSeconds);

}  // namespace kelvo::reference
