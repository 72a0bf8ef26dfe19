// The memory a calculation's step series take: the bytes one calculation step of a pond costs in
// the step-series tables and in the routing state, and the budget one calculation may use. The
// step series are stored per pond, so a run needs the sum over its ponds of steps x step bytes;
// the routing state holds the pond routed last only, so it needs the largest pond's share once.
#pragma once

#include "core/model/model.h"

namespace kelvo {

// Memory budget of one calculation (bytes): 1.5 GiB. A 9-stage x 10-pond network at the smallest
// pitch of 0.1 min with a 24-hour rainfall needs about 0.15 GB by its rainfall (14 602 steps a
// pond, 112 bytes a step), about 0.73 GB as saved with the first cut-off code (72 102 steps a
// pond), and about 1.01 GB with every pond at the step limit: each fits with room. A 10 x 10
// network with the river series and the triangular runoff at the step limit does not.
inline constexpr double kCalcMemoryBudget = 1536.0 * 1024.0 * 1024.0;

// The steps of the routing cut-off of pond (st, p): Int(5 x CalcCutoffCode x T x 60 / DeltaT) + 1,
// T the rain duration but at least 24 h, every product and quotient in single precision. A pond
// with outlets is routed until it empties, for at most this many steps; the count is the same for
// every pond of the project whatever was stored with it. 0 when it cannot be formed (DeltaT not
// above 0, or a count beyond the 32-bit range).
int32_t CutoffStepCount(const Model& m, int st, int p);

// Bytes one step of pond (st, p) costs in the per-pond step series (the rainfall, inflow,
// infiltration, upstream and two-tank series, the summary columns, the stage's upstream sum; the
// unit-hydrograph series with the triangular runoff, the river series when the river level
// influences the pond, the recorded rainfall's rows and labels when it has one).
double PondStepBytes(const Model& m, int st, int p);

// Bytes one step of pond (st, p) costs in the routing state: the level, storage, area and inflow
// columns and the result table of facilities + 5 columns, for each case.
double RoutingStepBytes(const Model& m, int st, int p);

// Bytes the step series of the model take for the step counts it holds: over every pond of the
// layout, PondStepCount (at most kMaxPondSteps) x PondStepBytes, plus the largest pond's
// PondStepCount x RoutingStepBytes. The project reader compares it with kCalcMemoryBudget.
double StoredStepBytes(const Model& m);

}  // namespace kelvo
