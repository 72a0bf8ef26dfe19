// Set-up shared by the routing tests and benchmarks: the small reference ponds they build by hand
// all start from the same model sizing, tables and outlet slots.
#pragma once

#include <cstdint>
#include <vector>

#include "core/model/model.h"

namespace kelvo::fixture {

// One row of a level-area-volume table.
struct Row {
    double h, a, v;
};

// Sizes the model for one stage of one pond and makes stage 1, pond 1 and case 1 current.
void SizeOnePond(Model& m);

// The run settings of a routing test: direct routing (RoutingOption 1), flows and levels rounded
// as the program rounds them, a step of `dt` minutes (also the result step) and a rain that never
// ends, so that all `steps` steps are routed; pond `pond` of stage 1 a single pond (type 1) with
// the central hyetograph and its level-area table entered by levels and areas.
void SetEndlessRun(Model& m, float dt, int32_t steps, int pond = 1);

// Pond `pond` of stage 1 a single-tank design pond under the general standard: no river
// influence, no peak cut, an allowable outflow of 100 m3/s, a storage facility.
void SetSingleTankDesign(Model& m, int pond = 1);

// Fills pond 1's level-area-volume table as entered (HvUsed*) with `rows` and sets its row count.
void FillUsedTable(Model& m, const std::vector<Row>& rows);

// Fills pond 1's refined level-area-volume table (HvPitch*) with `rows`, growing it to fit, and
// sets its row count.
void FillRefinedTable(Model& m, const std::vector<Row>& rows);

// Sets slot `slot` of the routing copy of case `c`: kind, level (also the printed and entered
// level), width, height and both coefficients; the slot's length and m2 are left to the caller.
void SetRoutingSlot(Model& m, int slot, int16_t kind, double level, float bl, float dl, double c1, float c2,
                    int c = 1);

// Sizes the per-step results (level, storage, area, inflow) and the routing result table of
// `columns` columns for `steps` steps and `cases` cases.
void SizeResultTables(Model& m, int columns, int steps, int cases);

// Grows the per-case maxima (outflows, level, infiltration, volume) to `cases` cases.
void GrowCaseMaxima(Model& m, int cases);

}  // namespace kelvo::fixture
