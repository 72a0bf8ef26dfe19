// An independent calculation of a single-tank pond, written apart from the routing engine to check
// it: a level pool whose storage follows the level-area table as entered plus the voids of its
// infiltration facilities, integrated by the classical fourth-order Runge-Kutta method on sub-steps
// of a few seconds,
//     dV/dt = Qin(t) - sum of q_f(H(V), river(t)),
// the inflow and the river level taken linearly between the values of the program's steps. Every
// facility's discharge is written here from the hydraulic formulas the program documents (the
// opening flowing as a weir up to 1.2 DL and as an orifice above 1.8 DL with a straight line
// between, the rectangular spillway weir, the submerged orifice under the river, the guideline's
// design infiltration of trenches, infiltration ponds, basins and large storage-infiltration
// facilities, the simple outlet sheet's trench and constant infiltration, an opening raised after
// the rain), in double precision and
// without the program's roundings.
//
// What the reference takes from the program's conventions on purpose, as part of what a pond
// means there: 2g = 19.6; a circle's free-surface flow summed over strips 0.01 m high; a circle
// computed as a square of its area with that square's sill at the millimetre; the pond held at the
// HWL once it stands there; an infiltration body working from its bottom (its level less its
// height), its voids filling linearly from there to its level. It takes none of the program's
// roundings of discharges, heads, factors or levels.
//
// The calculation takes a plain description of the pond, not the Model; FromModel builds one from
// the entered pond and the series the program routed. Levels m, areas m2, volumes m3, flows m3/s,
// time steps min.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "core/model/model.h"

namespace kelvo::reference {

enum class FacilityKind {
    RectOrifice,      // rectangular opening `width` x `height` with its sill at `level`
    CircOrifice,      // circular opening of diameter `width`, its invert at `level`
    SpillwayWeir,     // rectangular weir `width` wide, crest at `level`
    TrapezoidWeir,    // trapezoidal weir of bottom width `width` and side slope `sideSlope`, crest at `level`
    GuidelineTrench,  // the guideline's infiltration trench: width `width`, height `height`, length `length`
    InfilPond,        // the guideline's infiltration pond: bottom area `bottomArea`, top area `topArea`
    CylBasin,         // the guideline's cylindrical basins: diameter `width`, `count` of them
    RectBasin,        // the guideline's rectangular basins: `width` x `length`, `count` of them
    LargeInfil,       // the guideline's large storage-infiltration facility: one body, short side
                      // `width` (5..50 m), long side `length`
    SimpleTrench,     // the simple sheet's trench: `length` x unitRate + slope x head over its bottom
    ConstInfil,       // constant infiltration: unitRate, + slope x head up to `upperLevel`
    Pump,             // a pump: unitRate from its start `level` up, stopped at `upperLevel` and above
                      // (no stop level when it is 0); what it pumps goes downstream
};

// The infiltrating faces of a trench or basin.
enum Faces : int {
    kAllSidesAndBottom = 1,
    kBottomOnly = 2,
    kAllSides = 3,
    kOneSideAndBottom = 4,  // trench only
    kOneSide = 5,           // trench only
};

struct Facility {
    FacilityKind kind = FacilityKind::RectOrifice;
    std::string name;       // for messages
    int row = 0;            // row of the outlet sheet it was entered in (11: the spillway)
    // The entered level: the sill of an opening or weir (the invert of a circle), the top of an
    // infiltration body (its intake; the body reaches `height` below it), the level of a constant
    // infiltration.
    double level = 0;
    double width = 0;       // opening, weir, trench or basin width; a circle's or a cylinder's diameter
    double height = 0;      // opening height DL; infiltration body height D
    double orificeCoef = 0; // C of the orifice flow
    double weirCoef = 0;    // C of the weir flow
    bool circleAsSquare = true;  // a circular opening computed as the square of the same area
    // the guideline's infiltration
    double ko = 0;          // saturated hydraulic conductivity of the soil (m/hr)
    double cw = 1, cm = 1;  // influence coefficients of the groundwater level and of clogging
    double length = 0;      // trench length L, rectangular basin length L, large facility's long side L
    double count = 0;       // number of basins N
    double bottomArea = 0;  // infiltration pond: S1, the area that infiltrates
    double topArea = 0;     // infiltration pond: S2, the area of its top
    double porosity = 0;    // void fraction of the body (0..1)
    int faces = kAllSidesAndBottom;
    bool additionalHead = true;  // the head above the body counts (the additional-head factor)
    // the simple sheet
    double unitRate = 0;    // trench: infiltration per metre (m3/s/m); constant infiltration: m3/s
    double slope = 0;       // growth with the head (m3/s per m)
    double upperLevel = 0;  // constant infiltration: level up to which the head grows; pump: its stop level
    double sideSlope = 0;   // trapezoidal weir: its sides rise 1 in `sideSlope`
    // A rectangular opening raised after the rain: its height once the rain is over (0: it keeps
    // `height`). Its sill stays where it is.
    double raisedHeight = 0;
};

// True for the kinds whose discharge infiltrates (it does not go downstream).
bool Infiltrates(FacilityKind kind);
// True for the kinds with a body of voids below their level (trenches, infiltration pond, basins,
// large facility).
bool HasVoids(FacilityKind kind);
// The level from which the facility discharges: its level, or an infiltration body's bottom.
double WorkingLevel(const Facility& f);
// The void volume of an infiltration body (0 for the other kinds); it fills linearly from the
// body's bottom to its level, as the program's level table holds it (rows at both levels).
double VoidVolume(const Facility& f);

// A row of the level-area table as entered.
struct LevelArea {
    double level = 0;
    double area = 0;
};

struct PondDescription {
    // Levels rising. The area varies linearly between rows (the volume is their trapezoid, 0 at the
    // first row); above the last row the walls stand vertical; below the first row the pond holds
    // nothing but the facilities' voids.
    std::vector<LevelArea> table;
    std::vector<Facility> facilities;  // in the order of the outlet sheet
    bool hasSpillway = false;
    Facility spillway;                 // SpillwayWeir or TrapezoidWeir
    // The level at which the pond is held: once the pond stands there, the spillway passes
    // whatever the other facilities leave of the inflow.
    double hwl = 0;
    // Above 0, the pond is not held at the HWL but rises over it, as the program's level-discharge-
    // storage table takes it: the spillway's weir goes on growing and the water flows over the rim
    // as well, a weir of the spillway's coefficient and this length (m). FromModel leaves it 0.
    double rimLength = 0;
    // The rim of the level-discharge-storage table: the circle of the area of the table's last row.
    double TableRim() const;
    // The pond as a level table whose volumes are taken at its entered rows holds it: the storage on
    // a straight line between each two rows (each span's area the mean of its two rows' areas, the
    // same volume at every row), the walls vertical above the last row at its area.
    PondDescription WithStorageOnStraightLines() const;
    // Openings whose sill the river level exceeds discharge by the submerged-orifice formula
    // (nothing while the pond does not stand above the river).
    bool riverInfluence = false;
    // The guideline's outlet sheet: a circular opening flows as a weir up to its top (of the
    // circle, or of the square that stands for it) and as an orifice above 1.8 times its width;
    // on the simple sheet the square of a circle has the bands of any rectangular opening.
    bool guidelineSheet = false;
};

// The program's steps: step i (1-based) at (i - 1) x dtMinutes.
struct Forcing {
    double dtMinutes = 1;
    std::vector<double> inflow;      // m3/s at the steps
    std::vector<double> riverLevel;  // m at the steps; empty when there is no river
    double initialStorage = 0;       // storage at step 1
    // The end of the rain (min from step 1): after it, the raised openings have their raised height.
    double rainEndMinutes = std::numeric_limits<double>::infinity();
};

// Storage at `level`, and the lowest level that holds `storage`.
double StorageAt(const PondDescription& pond, double level);
double LevelAt(const PondDescription& pond, double storage);

// The discharge of facility `index` (input order) at pond level `level` and river level `river`
// (NaN: no river), by its formula alone: no continuity limit, no hold at the HWL. An opening's
// head stops growing at the HWL. With `afterRain` a raised opening has its raised height.
double FacilityDischarge(const PondDescription& pond, std::size_t index, double level, double river,
                         bool afterRain = false);
// The spillway weir (rectangular or trapezoidal) at `level` below the HWL (0 below its crest).
double SpillwayDischarge(const PondDescription& pond, double level);

struct StepState {
    double time = 0;     // min from step 1
    double level = 0;
    double storage = 0;
    std::vector<double> discharge;  // by facility, input order, by their formulas at the level
    double spillway = 0;            // the weir, or what the hold at the HWL passes
    double total = 0;               // what leaves the pond (at most the inflow while it is empty)
    double infiltration = 0;        // the part of `total` that infiltrates
    double downstream = 0;          // total - infiltration
    bool empty = false;             // the pond holds nothing
};

struct RoutingResult {
    std::vector<StepState> steps;  // steps[i - 1] is the program's step i
    double peakLevel = 0;
    int peakLevelStep = 0;         // 1-based
    double peakOutflow = 0;        // the largest discharge downstream
    int peakOutflowStep = 0;
    double endLevel = 0, endStorage = 0;
};

// Routes `forcing` through `pond` on sub-steps of at most `maxSubstepSeconds`.
RoutingResult Route(const PondDescription& pond, const Forcing& forcing, double maxSubstepSeconds = 6.0);

// ---- from the program's model ------------------------------------------------------------------

struct ModelPond {
    PondDescription pond;
    Forcing forcing;
    std::string refused;  // why the reference cannot describe this pond; empty when it can
};

// The pond (stage, pond) and its case `caseNo` as entered, with the inflow, the river level and the
// step the program routed (read after the calculation): the used level-area table, the outlet
// sheet's facilities in input order and its spillway (a rectangular weir of its width, whether
// entered as the weir or under the code of an opening, or a trapezoidal weir), GuidelineInfiltration,
// the river settings and CircularOrificeCalc. Refuses (ModelPond::refused) what it does not know
// rather than guess.
ModelPond FromModel(const Model& m, int stage, int pond, int caseNo);

// The RoutingResultTable column of each facility of FromModel's description (input order), found
// through the routing copy's fields (the routing orders the facilities by level); the spillway's
// column is OutletFacilityCount + 1. Valid after the calculation for the case routed last. Empty,
// with `why` said, when a facility cannot be told apart.
std::vector<int> ProgramColumns(const Model& m, int stage, int pond, int caseNo, std::string& why);

}  // namespace kelvo::reference
