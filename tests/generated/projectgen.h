// A seeded generator of whole network projects for the tests that check every rule of a sound
// report over many projects no one wrote by hand. A seed draws a plan (the network's stages and
// ponds, and for each pond the choices of every dimension covered), and the plan fills a model
// through the network fixtures, as the pond screens would have filled it. The same seed gives the
// same plan and the same project on every machine (the tests' own dice). No test framework here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "tests/generated/projectgen_outlets.h"
#include "tests/generated/projectgen_runoff.h"

namespace kelvo::generated {

// The pond's kind: a storage pond plain or with the guideline sheet's infiltration facilities, a
// two-tank pond, the guideline's infiltration-type pond (no outlet, routed by its basin's
// trench) and the whole runoff area without a facility. Still to draw: the lateral-overflow pond.
enum class PondKind { Storage, StorageTrench, StorageFacilities, TwoTank, Infiltration, None };
// A facility of the simple sheet beside the orifice: a pump, the constant-amount infiltration, an
// infiltration trench; or the orifice itself a raised orifice (its opening raised after the rain,
// the gate the simple sheet offers).
enum class Facility { None, Pump, ConstantInfiltration, Trench, RaisedOrifice };
// The river level at the outlet: not considered, computed from the river's flow, entered series.
enum class River { None, Computed, Entered };
// Which dimensions a draw covers: those of the generator's first version (the kept projects and
// the suite's seeds were drawn by it), or every dimension built since, drawn from a dice of their
// own so that a seed's first dimensions stay what they were.
enum class Dimensions { First, All };
// The spillway's shape on the outlet sheet.
enum class Spillway { Opening, Weir, Trapezoid };
// The rainfall: an intensity formula's hyetograph, or the recorded storm of the fixtures.
enum class Rain { Central, Back, Front, Recorded };

// The rain family's choices of a pond (projectgen_rain.cpp): a second intensity formula, how the
// two are merged and joined, and the formulas' ti in hours. The defaults are one formula in minutes.
struct RainChoice {
    bool two = false;          // two intensity formulas
    int16_t merge = 0;         // kFormulaMergeLeastSquares or kFormulaMergeSideBySide
    int16_t junction = 0;      // R (min), or kFormulaJunctionMean
    double a2 = 0, b2 = 0;     // formula 2, in the unit of ti
    float n2 = 0, m2 = 0;
    bool hours = false;        // ti in hours (both formulas' coefficients are for hours)
};

// Each pond's choices and drawn values (the runoff methods' in projectgen_runoff.h).
struct PondPlan {
    PondKind kind = PondKind::Storage;
    Spillway spillway = Spillway::Weir;
    Rain rain = Rain::Central;
    double basinHa = 1;          // the pond's own basin
    float coefficient = 0.8f;    // runoff coefficient
    float arrival = 10;          // min
    double formulaA = 1000;      // r = a / (t^(n/m) + b), t in min (the project's formula form)
    double formulaB = 5;
    float formulaN = 3, formulaM = 5;
    double recordedScale = 1;    // the recorded storm's values times this
    double depth = 3;            // m, pond floor (10 m) to the HWL
    double floorArea = 1000;     // m2 at the floor
    double areaGrowth = 0;       // the area grows by this share per metre of depth
    int levelRows = 4;           // rows of the level table, floor to HWL
    bool circular = false;       // the orifice is circular
    std::vector<float> orifices; // the orifice's side (or diameter) of each case, m
    bool upperOrifice = false;   // a second orifice higher up (a multi-stage outlet)
    double upperAt = 0.5;        // its sill, as a share of the depth
    float upperSide = 0.2f;      // m
    float spillWidth = 5;        // m
    float spillHeight = 0.5f;    // m
    float spillSlope = 0.5f;     // the trapezoid's side slope
    float qc = 1;                // allowable discharge, m3/s
    // --- the dimensions drawn since the first version (their defaults are the first version's)
    bool volumes = false;         // the level table entered as levels and volumes
    std::vector<double> useHa;    // land-use rows of the basin (empty: one row of basinHa)
    std::vector<float> useCoef;   // their runoff coefficients
    int moreUppers = 0;           // orifices above the upper orifice (multi-stage outlet)
    Facility facility = Facility::None;
    double facilityAt = 0;        // its sill (pump: start level), as a share of the depth
    double facilityStopAt = 0;    // the pump's stop level, as a share of the depth
    float facilityQ = 0;          // pump or constant infiltration Qo (m3/s), trench Qo per m (m3/s/m)
    float facilityLength = 0;     // the trench's length L (m)
    float raisedAfter = 0;        // the raised orifice's opening after the rain DL2 (m)
    River river = River::None;
    double riverBedBelow = 1;     // m: the river's bed below the pond floor (computed level)
    std::vector<double> riverLevels;  // entered river levels (m)
    float riverPitch = 60;        // min, their pitch
    float trenchMetres = 0;       // infiltration-type pond: its trench's length (m)
    float trenchRate = 0;         // m3/hr a metre
    float trenchVoid = 0;         // m3 of voids a metre
    float trenchHead = 0;         // m, the design head
    PondOutlets outlets;          // the outlet dimensions (projectgen_outlets.h)
    RainChoice rainMore;          // the rain family
    RrlPlan rrl;                  // the modified RRL method's data (projectgen_runoff.cpp)
};

struct ProjectPlan {
    uint64_t seed = 0;
    float deltaT = 1;            // min
    int16_t routing = 1;         // kRoutingDirect or kRoutingTable (the settings' choice)
    bool guideline = false;      // the infiltration guideline's outlet sheet for the whole project
    float linkTime = 10;         // min, from each stage to the next
    std::vector<std::vector<PondPlan>> stages;
    Dimensions dimensions = Dimensions::First;
    int16_t formulaForm = 0;     // the settings' intensity formula form (kFormulaFormGeneral ..)
    ProjectOutlets outlets;      // the outlets' standard and river formula (projectgen_outlets.h)
    int16_t runoffMethod = 0;    // the settings' runoff method (kRunoffRational ..)
    int pondCount() const;
};

// The bounds of a draw: at most `maxStages` stages and `maxPonds` ponds a stage, and at most
// `maxTotal` ponds in all; `dimensions` the dimensions drawn (the runoff methods left out where
// `runoffMethods` is off: the projects kept before they were drawn).
struct Limits {
    int maxStages = 9;
    int maxPonds = 10;
    int maxTotal = 90;
    Dimensions dimensions = Dimensions::All;
    bool outlets = true;  // with every dimension: the outlets' too (the kept projects were drawn without)
    bool rainFamily = true;  // with every dimension, the rain family too (the kept files were drawn without)
    bool runoffMethods = true;  // with every dimension, the runoff methods beside the rational formula
    // a pump's stop level above its start level, as the input sheet keeps it, so that the pump runs
    // between the two (the kept files were drawn with it below, a pump that never runs)
    bool pumpsRun = true;
};

// The plan seed `seed` draws.
ProjectPlan DrawProject(uint64_t seed, const Limits& limits);

// Fills `m` with the project `plan` describes, every rain times `rainScale` (the formula's a, the
// recorded values), its pond files named under `folder` (ending in "/"); the final pond current.
void FillProject(Model& m, const ProjectPlan& plan, const std::string& folder, double rainScale = 1.0);

// Sets in `m` the settings of the program that opens the project (基本設定), as the plan chose them:
// the routing option, the intensity formula form, the river conditions and their formula, the
// raised-orifice rule. FillProject sets them too.
void ApplySettings(Model& m, const ProjectPlan& plan);

// The dimensions built since the first version that pond `pond` of `plan` drew, one name each
// (none for a pond of the first version's dimensions alone).
std::vector<std::string> NewDimensionsOf(const ProjectPlan& plan, const PondPlan& pond);

// One line a pond: the plan as a reader of a failure wants it.
std::string Describe(const ProjectPlan& plan);

}  // namespace kelvo::generated
