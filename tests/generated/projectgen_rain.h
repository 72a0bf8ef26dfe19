// The rain family of the project generator (projectgen_rain.cpp): two intensity formulas, made one
// by least squares or used side by side, joined at a duration or averaged, and the formulas' ti in
// hours. Internal to the generator: projectgen.cpp calls these from its draw, its fill and its
// descriptions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "tests/generated/projectgen.h"

namespace kelvo::generated {

// Draws the rain family's choices of every pond of `plan` from a dice of the family's own (the
// seed's, salted), so that the plan's other choices stay what they were. A pond's formula drawn
// for ti in hours is rewritten as the same curve in hours.
void DrawRainFamily(ProjectPlan& plan);

// Fills pond (st, p) of `m` with the rain family's choices of `plan`, as the rainfall screen and its
// "次画面" would: formula 2, the merge and its junction, the unit of ti, and the formula the least
// squares make of the two. `rainScale` multiplies formula 2's a as FillPond does formula 1's.
void FillRainFamily(Model& m, int st, int p, const PondPlan& plan, double rainScale);

// The rain family's names among a pond's new dimensions, and its part of the pond's line.
void AppendRainDimensions(std::vector<std::string>& names, const PondPlan& plan);
std::string RainFamilyText(const PondPlan& plan);

}  // namespace kelvo::generated
