// Pond networks for the network-calculation tests and benchmarks: routable single-tank ponds with
// a design rainfall, a two-tank pond, the three-pond project of the end-to-end test and the large
// network of the benchmarks. No test framework is needed here, so bench/ can build it too.
#pragma once

#include <string>
#include <vector>

#include "core/model/identitytables.h"
#include "core/model/model.h"

namespace kelvo::fixture {

// A single-tank pond: a basin of `basinHa` ha (runoff coefficient 0.8, all direct runoff), flood
// arrival time `arrival` min, allowable discharge `qc` m3/s; a 24-hour central design rainfall of
// the formula r = 1000 / (t^0.6 + 5) (mm/hr, t in min); a pond of 10000 m2 from 10 to 13 m whose
// spillway (5 m wide) lies at 13 m; one square orifice at 10 m per case, of the sides in `orifices`
// (m), one case per side.
struct DesignPond {
    double basinHa = 10.0;
    float arrival = 10.0f;
    float qc = 1.0f;
    std::vector<float> orifices = {0.4f};
};

// Settings shared by every network here: first product mode, calculated hydrographs, the rational
// runoff, no river, the simple outlet sheet, four-decimal flows, the settings file's criteria of
// the case choice, step `deltaT` min and `routingOption` (1 direct, 2 through the
// level-discharge-storage table).
void SetNetworkSettings(Model& m, float deltaT, int16_t routingOption);

// Sizes the model for `pondsPerStage` (one entry per stage) and lays each stage out in the diagram
// slots; every pond is combined with the other facilities (CombinedUse 1) when there are several
// stages, so the first pond of every stage above 1 receives the previous stage's outflow. Each pond
// gets a data-file path under `folder` (ending in "/"), named after its stage and pond, and a
// travel time of `linkTime` min to the next stage. The current pond becomes (1, 1).
void SizeNetwork(Model& m, const std::vector<int>& pondsPerStage, const std::string& folder, float linkTime);

// Fills pond (st, p) as described by `d`.
void FillDesignPond(Model& m, int st, int p, const DesignPond& d);

// The river's channel at the discharge point of pond (st, p), for a river level computed from the
// river flow: a single trapezoidal section of B 10 m, banks of 3 m and side slopes 1:0.5 on a bed at
// 5 m, bed slope 1/1000, roughness 0.03; the outlets discharge under it by the submerged-orifice
// formula, the level masks derived from the settings.
void FillRiverSection(Model& m, int st, int p);

// River conditions on and the river level of pond (st, p) computed from the river flow: a river
// basin of 100 ha (fr 0.6, Tr 30 min) under its own central 12-hour rainfall of the formula
// r = 1000 / (t^(3/5) + 5) in minutes, through the channel of FillRiverSection.
void FillComputedRiver(Model& m, int st, int p);
// Two intensity formulas of the river basin at pond (st, p), joined at R = 180 min:
// 1000 / (t^(3/5) + 5) and 600 / (t^(1/2) + 2); the merge choice is the caller's.
void FillTwoRiverFormulas(Model& m, int st, int p);

// Makes pond (st, p) a two-tank pond: the design pond's basin and rainfall drain into an inflow
// tank of 200 m2 from 9 to 13 m that discharges through a 0.3 m square orifice at 9 m and
// overflows at 11 m (a weir 2 m wide) into a regulating pond of 1000 m2 from 10 to 12 m, which
// drains back through a 0.3 m flap gate at 10 m; one case.
void MakeTwoTankPond(Model& m, int st, int p);

// Makes pond (st, p) a pond of the guideline sheet (GuidelineInfiltration 2 for the whole project):
// beside its orifice of every case, an infiltration trench (1.5 m wide, 1.0 m deep, 50 m long, 40 %
// voids, one side and the bottom infiltrating, unit rate 0.05 m/hr) at the pond's bottom as
// facility 2; its spillway becomes a rectangular weir 5 m wide.
void MakeGuidelineInfiltrationPond(Model& m, int st, int p);

// Makes pond (st, p) a pond of the guideline sheet whose orifice (facility 1) has beside it a
// cylindrical basin (R 1.0, D 1.5, ten of them, sides and bottom), a large facility (W 7.5, L 120,
// D 3, sides and bottom) and an infiltration pond (S1 500, S2 600, D 1), all at the pond's bottom, ko
// 0.05 m/hr, 40 % voids, Cw 0.9, Cm 1.0, the additional head considered; its spillway becomes a
// rectangular weir.
void MakeInfiltrationFacilitiesPond(Model& m, int st, int p);

// Makes the rainfall of pond (st, p) a recorded rainfall: twelve 10-minute values (mm) from
// 2023.07.07 09:00, a storm of 97.5 mm peaking in the fifth value. The step must divide 10 min.
void MakeRecordedRainPond(Model& m, int st, int p);

// Calculates the filled project `m` as the program does after it starts and 計算開始 is pressed:
// the data folder `dataFolder` (its SystemData made), the settings completed as at start-up (masks,
// printer font, level decimals), the cover's date fixed to `coverDate`, every pond calculated. Then
// chooses the whole main report as the report choice does with every item, pond and case ticked,
// the last stage's first pond current. Returns what the calculation told the user (empty when it
// calculated).
std::vector<std::string> CalculateForWholeReport(Model& m, const std::string& dataFolder, const std::string& coverDate);

// Chooses the whole main report as the report choice does, every item, pond and case ticked, on
// landscape or portrait paper.
void ChooseWholeReport(Model& m, bool landscape);

// Opens the second product mode's pond file `path` as the main window's "開く" opens it in a program
// started without a settings file (the settings' defaults, routed by `routingOption`), its data
// folder `dataFolder`; then MainCalc calculates it. Returns what the opening and the calculation
// told the user (empty when the pond was read and calculated without a word).
std::vector<std::string> OpenAndCalculateLateralPond(Model& m, const std::string& path, const std::string& dataFolder,
                                                     int16_t routingOption);

// Gives the two sections of the lateral-overflow pond (1, 1) that the screens entered as the
// constant-rate trapezoid (B 3 m, banks 3 m high at 1:0.5, bed at 100 m) as coordinate points of the
// same trapezoid instead (a coordinate section keeps no dimensions).
void MakeCoordinateReach(Model& m);

// A row of the modified RRL basin screen: its zone, area (ha), the impervious part's direct and
// depression-storage areas (ha) and its depression storage Di (mm), the pervious part's direct area
// and loss fc (mm/hr), its depression-storage area, storage Dp (mm) and loss fc (mm/hr).
struct RrlBasinRow {
    int16_t zone = kBasinZoneDirect;
    double area = 0, impDirect = 0, impDepression = 0, di = 0;
    double pervDirect = 0, fcDirect = 0, pervDepression = 0, dp = 0, fcDepression = 0;
};

// Puts `row` into basin row r of pond (st, p) as the RRL basin screen keeps it.
void PutRrlBasinRow(Model& m, int st, int p, int r, const RrlBasinRow& row);

// The end-to-end project: two stages at 0.1 min; stage 1 a single-tank pond whose first case
// (a 0.8 m orifice) exceeds its allowable discharge of 0.5 m3/s while its second (0.4 m) keeps it,
// and a two-tank pond; stage 2 one receiving pond with its own basin. The current pond is (2, 1).
void FillThreePondProject(Model& m, const std::string& folder);

// The benchmark network: `stages` stages of `ponds` single-tank ponds each, of `cases` cases (1 or
// 2: orifices of 0.4 m, then 0.3 m), step `deltaT`, `routingOption`. Link times of 10 min.
void FillBenchNetwork(Model& m, int stages, int ponds, float deltaT, int16_t routingOption, const std::string& folder,
                      int cases = 2);

}  // namespace kelvo::fixture
