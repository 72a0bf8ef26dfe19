// The generator's runoff methods beside the rational formula (projectgen_runoff.cpp): the
// triangular unit hydrograph and the modified RRL method, chosen for the whole project, and each
// pond's data the modified RRL method reads. Internal to the generator (projectgen.*).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "tests/calc/network_fixture.h"

namespace kelvo::generated {

struct PondPlan;
struct ProjectPlan;

// One row of the modified RRL basin screen (the fixtures' row).
using RrlRowPlan = fixture::RrlBasinRow;

// A pond's modified RRL data: its basin rows (none: the pond was not drawn under the method), the
// S~Q curve's constants K, N and full-pipe storage S1 (mm), the user's surface-storage rows
// (Q mm/hr, S2 mm) and the area (ha) of each equal-arrival-time band, t / dt of them.
struct RrlPlan {
    std::vector<RrlRowPlan> rows;
    float k = 0, n = 0, s1Full = 0;
    std::vector<std::pair<float, float>> surface;
    std::vector<float> bands;
};

// Draws the project's runoff method and each pond's data it reads, from a dice of their own, and
// sets what the method makes of the drawn project as the screens would (the triangular method's
// 10-minute pitch, recorded rain and arrival times of whole tens of minutes; the RRL arrival time
// a multiple of the pitch within its bands). A network with a two-tank pond keeps the rational
// formula (the RRL method refuses it, the triangular method's pitch is not the tanks').
void DrawRunoff(ProjectPlan& plan);

// The RRL basin rows, curve and bands of pond (st, p) as its screens and their "次画面" leave them;
// nothing for a pond not drawn under the method.
void FillRunoff(Model& m, int st, int p, const PondPlan& pond);

// The runoff method's names for NewDimensionsOf, and its part of the pond's line in Describe.
void RunoffDimensions(const ProjectPlan& plan, const PondPlan& pond, std::vector<std::string>& names);
std::string DescribeRunoff(const ProjectPlan& plan, const PondPlan& pond);

}  // namespace kelvo::generated
