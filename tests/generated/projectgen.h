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

namespace kelvo::generated {

// The pond's kind. Still to draw: the infiltration-type pond, the lateral-overflow pond.
enum class PondKind { Storage, StorageTrench, StorageFacilities, TwoTank };
// The spillway's shape on the outlet sheet.
enum class Spillway { Opening, Weir, Trapezoid };
// The rainfall: an intensity formula's hyetograph, or the recorded storm of the fixtures.
enum class Rain { Central, Back, Front, Recorded };

// Each pond's choices and drawn values. Still to draw: level tables entered as volumes, land-use
// rows and the modified RRL runoff, every intensity formula form, river influence (computed or
// entered series), gates, pumps and the other infiltration kinds on the simple sheet.
struct PondPlan {
    PondKind kind = PondKind::Storage;
    Spillway spillway = Spillway::Weir;
    Rain rain = Rain::Central;
    double basinHa = 1;          // the pond's own basin
    float coefficient = 0.8f;    // runoff coefficient
    float arrival = 10;          // min
    double formulaA = 1000;      // r = a / (t^(n/m) + b), t in min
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
};

struct ProjectPlan {
    uint64_t seed = 0;
    float deltaT = 1;            // min
    int16_t routing = 1;         // kRoutingDirect or kRoutingTable (the settings' choice)
    bool guideline = false;      // the infiltration guideline's outlet sheet for the whole project
    float linkTime = 10;         // min, from each stage to the next
    std::vector<std::vector<PondPlan>> stages;
    int pondCount() const;
};

// The bounds of a draw: at most `maxStages` stages and `maxPonds` ponds a stage, and at most
// `maxTotal` ponds in all.
struct Limits {
    int maxStages = 9;
    int maxPonds = 10;
    int maxTotal = 90;
};

// The plan seed `seed` draws.
ProjectPlan DrawProject(uint64_t seed, const Limits& limits);

// Fills `m` with the project `plan` describes, every rain times `rainScale` (the formula's a, the
// recorded values), its pond files named under `folder` (ending in "/"); the final pond current.
void FillProject(Model& m, const ProjectPlan& plan, const std::string& folder, double rainScale = 1.0);

// One line a pond: the plan as a reader of a failure wants it.
std::string Describe(const ProjectPlan& plan);

}  // namespace kelvo::generated
