// The storage-runoff (S~Q) table of the modified RRL method: pipe storage S1 = K·Q^N capped at the
// full-pipe storage, surface storage S2 from the user's (Q, S2) rows, S = S1 + S2; built by the
// runoff-conditions screen to show it and by the calculation to route the effective rain.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/model/model.h"

namespace kelvo {

inline constexpr int kRrlCurveBasePoints = 40;   // base points Q = 0, 5, ..., 195 mm/hr
inline constexpr int kRrlCurveMaxPoints = 50;    // base points and at most ten added points
inline constexpr int kRrlCurveMaxAdded = kRrlCurveMaxPoints - kRrlCurveBasePoints;
inline constexpr float kRrlCurveStepQ = 5;       // mm/hr between base points
inline constexpr int kRrlUserRows = 50;          // model rows of (Q, S2)

// One built table: points 0..count-1 in ascending Q (mm/hr), storages in mm.
struct RrlCurve {
    int count = 0;
    std::array<float, kRrlCurveMaxPoints> q{};
    std::array<float, kRrlCurveMaxPoints> s1{};
    std::array<float, kRrlCurveMaxPoints> s2{};
    std::array<float, kRrlCurveMaxPoints> s{};
};

// One user row of surface storage: outflow depth Q (mm/hr) and storage S2 (mm).
struct RrlUserRow {
    float q = 0;
    float s2 = 0;
};

// Builds the S~Q table from K, N and the full-pipe storage s1Full (mm) and the user rows in model
// order (every row takes part, also one with Q or S2 ≤ 0). A row whose Q equals a base point's Q
// exactly gives that point its S2; any other row adds a point, at most kRrlCurveMaxAdded (rows
// beyond are left out: the screen refuses them). The S2 slope of the gap filling starts at 0 on
// every build. Needs n > 0 for Q = 0; with n ≤ 0 the S1 of Q = 0 is taken as 0.
RrlCurve BuildRrlCurve(float k, float n, float s1Full, const std::vector<RrlUserRow>& rows);

// The user rows 1..RoundEven(RrlS2Count) of pond (st, p), at most kRrlUserRows.
std::vector<RrlUserRow> PondRrlRows(const Model& m, int st, int p);

// The pond's table built from its stored constants and rows.
RrlCurve PondRrlCurve(const Model& m, int st, int p);

// RRLkeisan: builds the pond's table and stores it in RrlCurveQ, RrlCurveS and RrlCurveCount
// (the 50 points cleared first).
void StoreRrlCurve(Model& m, int st, int p);

// The number of user rows: the last row j (50 down to 1) with RrlS2Q(j) > 0 and RrlS2(j) > 0, 0
// when none.
int CountRrlUserRows(const Model& m, int st, int p);

// The number of points the rows 1..rows would add to the base points (Q matching no base point).
int RrlAddedPoints(const std::vector<RrlUserRow>& rows);

// True when S never falls as Q rises over the table's points.
bool RrlCurveRises(const RrlCurve& c);

// Storage S (mm) at outflow depth q (mm/hr): linear between points, the first and last segments
// extended; the table's only point's S when it has one point.
double RrlStorageAt(const RrlCurve& c, double q);

// The outflow depth Q (mm/hr) that solves S(Q) + Q·h = rhs on a rising table (h > 0, hours), the
// table's segments extended at both ends; exact on each linear segment.
double RrlSolveOutflow(const RrlCurve& c, double h, double rhs);

// A point on the table's line: the outflow depth Q (mm/hr) and the storage S (mm) held with it.
// Both are kept because a stretch of the line may hold S level while Q rises (the capped pipe
// storage) or, where two points share a Q, raise S while Q stays.
struct RrlPoint {
    double q = 0;
    double s = 0;
};

// The start of the routing: Q = 0 and the storage the table holds there.
RrlPoint RrlRest(const RrlCurve& c);

// One step of the storage balance dS/dt = u − Q, S on the table's line, over h hours with the
// inflow u (mm/hr) constant through the step, from the point `from` on the line. The result is the
// exact solution of that balance: on a segment of slope b = dS/dQ > 0 the outflow goes
// exponentially towards u, Q(t) = u + (Q0 − u)·e^(−t/b); a level segment (b = 0, or a falling one)
// is crossed at once, so without storage Q is u; where two points share a Q the storage changes at
// the rate u − Q with Q held; the segments are taken one after the other until the step is used
// up or Q reaches u; the first and the last segment go on beyond the table. Q always lies between
// Q0 and u.
RrlPoint RrlRouteStep(const RrlCurve& c, RrlPoint from, double u, double h);

}  // namespace kelvo
