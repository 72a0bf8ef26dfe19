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

// Sizes the model for one stage of one pond and makes stage 1, pond 1 and case 1 current; returns
// `m`, so that a test starts with `Model& m = fixture::SizeOnePond(model);`.
Model& SizeOnePond(Model& m);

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

// Sets pond `pond`'s step count on stage 1 to `steps` and grows the per-step series its routing
// reads and writes (inflow, infiltration, river level, summary, the tanks' overflow and return).
void SizePondSeries(Model& m, int steps, int pond = 1);

// Sizes what the automatic search of pond 1 writes for one case: the per-step results and the
// routing result table of `columns` columns for `steps` steps, the level-discharge-storage table of
// `hqRows` rows and the per-case maxima.
void SizeSearchTables(Model& m, int columns, int steps, int hqRows);

// ---- the reference ponds of the routing benchmarks and the tests that hold their results --------

// One outlet slot of a reference pond.
struct PondSlot {
    int16_t kind;
    double level;  // m
    float bl, dl;  // m
    double c1;
    float c2, m2, lenN;
};

// Puts `set` into slots 1.. of case 1 of pond 1 (kind, level, BL, DL, C1, C2, M2, LenN).
void PutSlots(Model& m, const std::vector<PondSlot>& set);

// A single-tank pond of 20000 + 2000 (H - 10) m2 refined every 0.1 m from 10 to 16 m, ten
// facilities of every simple-sheet kind between 10 and 12.5 m and a spillway at its HWL of 14 m,
// routed directly at 1 min over `steps` steps of a rain that never ends: a base flow of 0.2 m3/s and
// a storm of 6 m3/s at its peak every `stormPeriod` min.
void BuildTenFacilityDirectPond(Model& m, int steps, double stormPeriod);

// A two-tank pond: an inflow tank of 300 m2 (10 to 13 m) with three orifices, the weir at 11.2 m and
// a spillway at 13 m; a regulating pond of 3000 + 500 (H - 10) m2 refined every 0.05 m behind a flap
// gate, its spillway at the HWL of 12.5 m; routed directly at 0.1 min over `steps` steps of a base
// flow of 0.05 m3/s and a storm of 5 m3/s at its peak every 6 hours, which join the tanks.
void BuildTwoTankPond(Model& m, int steps);

// A prismatic pond routed through its level-discharge-storage table of 400 rows (0.05 m).
struct PrismaticPond {
    std::vector<PondSlot> facilities;
    PondSlot spillway;   // its level is the HWL
    double bottom, top;  // m, refined every 0.1 m
    double area;         // m2
    int steps;           // of 1 min
    double peak;         // m3/s: a train of sin^4 floods ...
    double period;       // ... one every `period` min
    float rainMinutes;   // rain duration (min)
    int16_t decimals;    // FlowDecimals: 1 four decimals, 2 three
    int16_t raiseRule;   // OrificeRaiseRule
};
inline constexpr int kPrismaticTableRows = 400;

// Builds `pond` as pond 1 and its level-discharge-storage table (LevelDischargeTable).
void BuildPrismaticPond(Model& m, const PrismaticPond& pond);

// The ten facilities of the table-routing benchmark (orifices, weirs, a trench and a constant
// infiltration at staggered levels from 10 to 14 m) and its spillway at 15.5 m.
extern const std::vector<PondSlot> kTenTableFacilities;
extern const PondSlot kTenTableSpillway;

}  // namespace kelvo::fixture
