// A seeded generator of lateral-overflow projects (the second product mode: a river channel along a
// side weir, the pond beside it) for the tests that hold every generated project to the rules of a
// sound report. A seed draws a plan: the channel reach (a constant-rate or an irregular width
// change, sections by dimensions, single or compound, or by coordinate points, the start section's
// table computed or entered), the side weir (its length, its crest drawn about the flood's peak
// level, some above it so that they take nothing, its own slope or the bed's, the four discharge
// coefficient cases), the pond's level table and the outlets it may have, the channel inflow (a
// flow series of three shapes or the pond's rainfall) and the calculation and tracking pitches. The
// plan fills a model through a saved pond of the fixtures as the screens would have filled it. The
// channel's sizing is the generator's own (Manning on the sections' points), written apart from
// the engine. The same seed gives the same plan on every machine. No test framework here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/model.h"

namespace kelvo::generated {

// The width change along the reach ("一定率": two sections at the weir's ends; "不規則": sections
// entered one by one from a start section below the weir).
enum class LatWidth { Constant, Irregular };
// How the sections are entered: by dimensions as a single or a compound section, or by points.
enum class LatSection { Single, Compound, Coordinates };
// The channel inflow: a flow series of a triangle, a smooth wave or two peaks, or the pond's rainfall.
enum class LatInflow { Triangle, Smooth, TwoPeaks, Rain };

struct LatSectionPlan {
    double distance = 0;      // m from the start section
    float B = 5;              // bottom width (m)
};

struct LateralPlan {
    uint64_t seed = 0;
    float deltaT = 10;        // min, the calculation pitch (whole minutes, as the main window takes it)
    int16_t routing = 1;      // kRoutingDirect or kRoutingTable (the settings' choice)
    LatWidth width = LatWidth::Constant;
    LatSection section = LatSection::Single;
    int16_t pondSide = 1;     // 1 the river's right bank, 2 its left
    std::vector<LatSectionPlan> sections;  // the entered sections, the last at the weir's upstream end
    float bedLevel = 100;     // m, at section 1
    float bedSlope = 1000;    // r of 1/r
    float roughness = 0.03f;
    float sideSlope = 0.5f;   // 1:m of the low channel's banks
    float bankHeight = 4;     // m, the low channel's (single: the whole section's)
    float bermWidth = 3;      // m, compound
    float upperSlope = 1;     // 1:m of the upper banks, compound
    float upperHeight = 2;    // m, compound
    float trackPitch = 2;     // m
    bool startEntered = false;  // the start section's table entered (else computed)
    std::vector<std::pair<float, double>> startTable;  // level (m), flow (m3/s) when entered
    // the weir
    float weirLength = 20;    // m
    float crest = 101.5f;     // m at its downstream end
    double crestShare = 0.8;  // the crest's height over the bed as a share of the peak's normal depth
    bool crestAbovePeak = false;  // drawn above the peak's level in a uniform reach: takes nothing
    bool ownSlope = false;    // the weir's own slope, else the bed's
    float weirSlope = 1000;
    int16_t coefCase = 4;     // 1..3 trapezoidal weirs, 4 rectangular
    float faceM1 = 1, faceN1 = 2, faceM2 = 1, faceN2 = 2;
    float crestLength = 1;    // LL (m) of a trapezoidal weir
    float velocityHead = 1.0f;
    // the pond
    double pondFloor = 99;    // m
    double pondTop = 103;     // m, the level table's last row
    double pondArea = 2000;   // m2 at the floor
    double areaGrowth = 0;    // share per metre of depth
    int levelRows = 4;
    bool outlets = true;
    bool circular = false;
    float orifice = 0.4f;     // m, side or diameter
    double hwl = 102.5;       // m, the spillway's crest
    bool spillwayWeir = true; // a rectangular weir, else an opening
    float spillWidth = 5;     // m
    bool riverInfluence = false;
    // the inflow
    LatInflow inflow = LatInflow::Triangle;
    double peak = 20;         // m3/s, drawn (the rain's is its rational estimate)
    int arrival = 10;         // min: the flood's arrival time, the series' pitch
    std::vector<double> flows;  // the series, one a pitch, from 0
    float coefficient = 0.8f; // the rain's runoff coefficient (its basin is sized to the peak)
    double normalDepth = 0;   // m, the peak's normal depth at section 1 (the generator's sizing)
};

// The plan seed `seed` draws.
LateralPlan DrawLateral(uint64_t seed);

// Fills `m` with the project `plan` describes, its inflow times `floodScale` (the series' flows,
// the rain's basin area), in the second product mode as a saved pond would open, the data folder
// `dataFolder` (its SystemData made). Returns false (with why in `why`) when the model's tables
// could not hold the plan.
bool FillLateral(Model& m, const LateralPlan& plan, const std::string& dataFolder, double floodScale, std::string& why);

// Whether the plan's channel chokes at discharge q (m3/s), from its sections alone: the most
// energy the start section can hold for q (its specific energy at Manning's normal depth, or at the
// entered table's level, the table read linearly), with the bed's rise up to a section and at most
// the friction of the steepest friction slope any section has at its critical depth, stays below
// the critical specific energy of q at the weir's upstream end. No subcritical water surface from
// the start section reaches that end then (it carries all of q, whatever the weir takes below it,
// and a smaller downstream discharge only holds less energy at the start).
bool ChokesAt(const LateralPlan& plan, double q);

// One line of the plan as a reader of a failure wants it.
std::string DescribeLateral(const LateralPlan& plan);

}  // namespace kelvo::generated
