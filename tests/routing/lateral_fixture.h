// Lateral-overflow ponds built in code for the routing tests and the benchmark: a rectangular or
// trapezoidal channel reach along a side weir, a prismatic pond beside it with or without an
// orifice and its spillway, and a triangular channel flood given as flow data.
#pragma once

#include <cstdint>
#include <vector>

#include "core/model/model.h"

namespace kelvo::fixture {

struct LateralPond {
    float bedLevel = 100.0f;       // channel bed at section 1 (m)
    float width1 = 5.0f, width2 = 5.0f;  // bottom width at the weir's downstream and upstream ends (m)
    float sideSlope = 0.0f;        // 1:m banks
    float bankHeight = 6.0f;
    float roughness = 0.025f;
    float bedSlope = 1000.0f;      // r of 1/r
    float weirLength = 20.0f;      // m
    float crest = 101.5f;          // weir crest (m)
    float pitch = 2.0f;            // tracking pitch (m)
    // distance from the start section up to the weir's downstream end (m); above 0 the reach is
    // entered section by section (the irregular width rule): sections at 0, the offset, every
    // pitch along the weir and its upstream end
    double startOffset = 0;
    float dt = 1.0f;               // calculation step (min)
    int16_t pondSide = 1;
    double pondArea = 4000.0;      // m2, walls vertical
    double pondBottom = 100.0, pondTop = 105.0;
    bool outlets = true;           // an orifice at the pond bottom and the spillway at the HWL
    double hwl = 104.5;
    float orificeB = 0.6f, orificeD = 0.6f;
    double peak = 30.0;            // channel flood peak (m3/s)
    int riseSteps = 60, fallSteps = 120;  // triangular flood, flow values one per step
    int steps = 400;               // steps of the run
    bool coordinates = false;      // the two end sections as coordinate points (rectangle)
};

// Sizes the model for one pond of one stage in the second product mode and enters `d` as pond 1:
// a lateral-overflow pond (type 11) routed directly (RoutingOption 1); the caller may switch to the
// table routing. The run's tables are sized as the network calculation sizes them.
void BuildLateralPond(Model& m, const LateralPond& d);

// The parts of BuildLateralPond: pond 1 of stage 1 entered as `d` (the model already sized in the
// second product mode), and the run's tables sized as the network calculation sizes them.
void FillLateralPond(Model& m, const LateralPond& d);
void SizeLateralRun(Model& m, const LateralPond& d);

// A pond whose overflow balance has no solution once the flood has filled it over the crest: a
// channel of 1 m beside 50 m of weir only 0.5 m above its bed, where every downstream discharge
// that raises the start section over the crest would spill more than the channel carries and none
// below it spills.
LateralPond UnsolvableLateralPond();

// The channel flood of `d`, one flow a step from step 1 (0 m3/s) over the rise and the fall, as
// FillLateralPond enters it.
std::vector<double> LateralFlood(const LateralPond& d);

}  // namespace kelvo::fixture
