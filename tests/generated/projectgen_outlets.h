// The outlet dimensions of the generated projects (see projectgen.h): the river head formulas
// beside the submerged orifice one (the sluice gate with its conduits, the Mie flow formula under
// the Mie standard with the orifices' Mie codes), a compound section of the computed river's
// channel, the constant-amount infiltration's upper level and slope, a pond bottom without outlet
// under a raised orifice, and the two-tank pond's circular flap gate. Drawn from a dice of their own,
// so that a seed's other choices stay what they were.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/model/model.h"

namespace kelvo::generated {

struct PondPlan;
struct ProjectPlan;

// The project's choices: the standard of the outlets (the Mie standard or not) and the formula of
// the outlets under the river level (0: the submerged orifice one, as the first draws chose it).
struct ProjectOutlets {
    bool mie = false;
    int16_t riverHead = 0;
};

// A pond's drawn values (every default leaves the pond as the other draws made it).
struct PondOutlets {
    int16_t riverHead = 0;        // the project's formula, repeated for the pond's fill
    float conduitLength = 0;      // m: every gate's conduit under the sluice gate formula
    float entryLoss = 0;          // its entrance loss coefficient
    float conduitRoughness = 0;   // its Manning roughness
    double mieCode = 0;           // the rectangular orifices' C1 of the Mie standard (9.0 or 9.9), 0 none
    bool compound = false;        // the computed river's channel is a compound section
    float chB = 0, chHL = 0, chHR = 0, chHUL = 0, chHUR = 0, chBL = 0, chBR = 0;  // m
    float chDL = 0, chDR = 0, chUL = 0, chUR = 0;  // side slopes 1 : x
    float chRoughness = 0;
    double infilUpperAt = 0;      // the constant infiltration's upper level Wm, as a share of the depth (0 none)
    float infilSlope = 0;         // its slope a, m3/s per m of head
    double bottomRaise = 0;       // the orifice's sill above a pond bottom without outlet, share of the depth (0 none)
    bool circularFlapGate = false;  // the two-tank pond's flap gate is a circular orifice
};

// Draws the outlet dimensions of every pond of `plan` (its other dimensions drawn) from the seed's
// own dice of the outlets.
void DrawOutlets(ProjectPlan& plan);
// Sets the outlet settings `plan` chose in `m` (after the other settings).
void ApplyOutletSettings(Model& m, const ProjectPlan& plan);
// Fills pond (st, p) with its drawn outlet values, the other fills made and before the derived
// copies are made (a two-tank pond's copies are made here again).
void FillOutlets(Model& m, int st, int p, const PondPlan& plan);
// The names of the outlet dimensions the pond drew.
void OutletDimensionsOf(const ProjectPlan& plan, const PondPlan& pond, std::vector<std::string>& names);
// The pond's outlet values, for Describe.
void DescribeOutlets(std::ostream& out, const PondPlan& pond);

}  // namespace kelvo::generated
