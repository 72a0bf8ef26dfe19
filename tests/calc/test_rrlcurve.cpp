// The S~Q table of the modified RRL method: base points, user rows merged and sorted, the surface
// storage filled between entered points, and the readings the calculation makes of it.
#include "core/calc/rrlcurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "core/model/modelalloc.h"

namespace kelvo {
namespace {

constexpr float kStorageTol = 1e-4f;  // mm: the rounded storages are exact to 0.001

float S2At(const RrlCurve& c, float q)
{
    for (int i = 0; i < c.count; ++i)
        if (c.q[static_cast<std::size_t>(i)] == q) return c.s2[static_cast<std::size_t>(i)];
    ADD_FAILURE() << "no point at Q = " << q;
    return -1;
}

TEST(RrlCurve, PipeStorageRisesAsKQToTheNAndStopsAtTheFullPipeStorage)
{
    // K 0.522, N 0.7, S1max 7: S1 = R(0.522 × Q^0.7), 7 from Q = 45.
    const RrlCurve c = BuildRrlCurve(0.522f, 0.7f, 7, {});
    ASSERT_EQ(c.count, 40);
    const std::vector<float> s1 = {0, 1.61f, 2.616f, 3.475f, 4.25f, 4.969f, 5.645f, 6.288f, 6.904f};
    for (std::size_t i = 0; i < s1.size(); ++i) {
        EXPECT_EQ(c.q[i], 5.0f * static_cast<float>(i));
        EXPECT_NEAR(c.s1[i], s1[i], kStorageTol) << "Q = " << c.q[i];
    }
    for (int i = 9; i < 40; ++i) EXPECT_EQ(c.s1[static_cast<std::size_t>(i)], 7.0f);
    EXPECT_EQ(c.q[39], 195.0f);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(c.s2[static_cast<std::size_t>(i)], 0.0f);
        EXPECT_EQ(c.s[static_cast<std::size_t>(i)], c.s1[static_cast<std::size_t>(i)]);
    }
}

TEST(RrlCurve, SurfaceStorageLiesOnTheLinesThroughTheEnteredPoints)
{
    struct Case {
        const char* what;
        std::vector<RrlUserRow> rows;
        float q;
        float s2;
    };
    const std::vector<Case> cases = {
        {"before the only point", {{10, 2}}, 5, 0},
        {"at the only point", {{10, 2}}, 10, 2},
        {"beyond one point: through the origin", {{10, 2}}, 15, 3},
        {"beyond one point, far", {{10, 2}}, 195, 39},
        {"between two points", {{10, 2}, {20, 3}}, 15, 2.5f},
        {"beyond two points: the last segment extended", {{10, 2}, {20, 3}}, 25, 3.5f},
        {"two neighbours: the line through the origin", {{10, 2}, {15, 2.5f}}, 20, 10.0f / 3},
        {"a later row with the same Q wins", {{10, 2}, {10, 4}}, 10, 4},
        {"a row with S2 0 is a point without a value", {{10, 2}, {20, 0}}, 20, 4},
    };
    for (const Case& k : cases) {
        const RrlCurve c = BuildRrlCurve(0.522f, 0.7f, 7, k.rows);
        EXPECT_NEAR(S2At(c, k.q), k.s2, kStorageTol) << k.what;
    }
}

TEST(RrlCurve, AnOffGridRowAddsAPointInItsPlaceAndTheTableHoldsTenAtMost)
{
    const RrlCurve c = BuildRrlCurve(0.522f, 0.7f, 7, {{7.5f, 1}});
    ASSERT_EQ(c.count, 41);
    EXPECT_EQ(c.q[2], 7.5f);
    EXPECT_NEAR(c.s1[2], 2.139f, kStorageTol);
    EXPECT_NEAR(c.s[2], 3.139f, kStorageTol);
    for (int i = 1; i < c.count; ++i) EXPECT_LE(c.q[static_cast<std::size_t>(i - 1)], c.q[static_cast<std::size_t>(i)]);

    // Two rows at 7.5 give two points; twelve off-grid rows keep ten.
    EXPECT_EQ(BuildRrlCurve(0.522f, 0.7f, 7, {{7.5f, 1}, {7.5f, 1}}).count, 42);
    std::vector<RrlUserRow> many;
    for (int i = 0; i < 12; ++i) many.push_back({1.5f + 5.0f * static_cast<float>(i), 1});
    EXPECT_EQ(RrlAddedPoints(many), 12);
    EXPECT_EQ(BuildRrlCurve(0.522f, 0.7f, 7, many).count, 50);
    EXPECT_EQ(RrlAddedPoints({{10, 1}, {7.5f, 1}}), 1);
}

TEST(RrlCurve, TheSlopeStartsAtZeroOnEveryBuild)
{
    // A lone entered point at Q = 0 leaves the slope as it stood: 0 on a fresh build, whatever an
    // earlier build found.
    const RrlCurve first = BuildRrlCurve(0.522f, 0.7f, 7, {{10, 2}, {20, 3}});
    (void)first;
    const RrlCurve c = BuildRrlCurve(0.522f, 0.7f, 7, {{0, 5}});
    EXPECT_EQ(S2At(c, 100), 5.0f);
}

TEST(RrlCurve, UserRowsAreCountedFromTheLastCompleteRowAndStoredWithTheTable)
{
    Model m;
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    EXPECT_EQ(CountRrlUserRows(m, 1, 1), 0);
    m.RrlS2Q(1, 1, 1) = 10;
    m.RrlS2(1, 1, 1) = 2;
    m.RrlS2Q(1, 1, 5) = 30;
    m.RrlS2(1, 1, 5) = 4;
    m.RrlS2Q(1, 1, 7) = 40;  // no S2: not counted
    EXPECT_EQ(CountRrlUserRows(m, 1, 1), 5);

    m.RrlK(1, 1) = 0.522f;
    m.RrlN(1, 1) = 0.7f;
    m.RrlS1Full(1, 1) = 7;
    m.RrlS2Count(1, 1) = 5;  // rows 2..4 are empty: they land on Q = 0 with S2 = 0
    m.RrlCurveQ(1, 1, 50) = 99;
    StoreRrlCurve(m, 1, 1);
    EXPECT_EQ(m.RrlCurveCount(1, 1), 40.0f);
    EXPECT_EQ(m.RrlCurveQ(1, 1, 50), 0.0f);
    EXPECT_EQ(m.RrlCurveQ(1, 1, 3), 10.0f);
    EXPECT_NEAR(m.RrlCurveS(1, 1, 3, 2), 2, kStorageTol);
    EXPECT_NEAR(m.RrlCurveS(1, 1, 3, 3), 2 + 2.616f, kStorageTol);
    EXPECT_NEAR(m.RrlCurveS(1, 1, 5, 2), 3, kStorageTol);  // Q 20 between (10, 2) and (30, 4)
}

TEST(RrlCurve, StorageIsReadAndTheBalanceSolvedExactlyOnTheSegments)
{
    // S = 0.5 Q (K 0.5, N 1, S1max 100): S(Q) + Q/6 = rhs gives Q = rhs / (2/3).
    const RrlCurve c = BuildRrlCurve(0.5f, 1, 100, {});
    EXPECT_TRUE(RrlCurveRises(c));
    EXPECT_DOUBLE_EQ(RrlStorageAt(c, 12.5), 6.25);
    EXPECT_NEAR(RrlSolveOutflow(c, 1.0 / 6, 10), 15, 1e-12);
    // Beyond the last point (Q 195, S 97.5) the last segment goes on.
    EXPECT_DOUBLE_EQ(RrlStorageAt(c, 205), 102.5);
    EXPECT_NEAR(RrlSolveOutflow(c, 1.0 / 6, 205 * (0.5 + 1.0 / 6)), 205, 1e-9);
    // With S capped at 7 the storage stops rising; a row of falling S2 makes the table fall.
    EXPECT_TRUE(RrlCurveRises(BuildRrlCurve(0.522f, 0.7f, 7, {})));
    EXPECT_FALSE(RrlCurveRises(BuildRrlCurve(0.522f, 0.7f, 7, {{10, 5}, {20, 1}})));
}

// A table of the points (Q, S) as given, for shapes the build makes only by chance.
RrlCurve Table(const std::vector<std::pair<float, float>>& points)
{
    RrlCurve c;
    c.count = static_cast<int>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) std::tie(c.q[i], c.s[i]) = points[i];
    return c;
}

TEST(RrlCurve, RouteStepIsTheExactSolutionOfTheStorageBalanceOnTheLine)
{
    const RrlCurve linear = BuildRrlCurve(0.5f, 1, 100, {});   // S = 0.5 Q
    const RrlCurve capped = BuildRrlCurve(0.5f, 1, 10, {});    // S = 0.5 Q up to Q 20, then 10
    const RrlCurve none = BuildRrlCurve(0.522f, 0.7f, 0, {});  // S = 0
    const RrlCurve upright = Table({{0, 0}, {10, 5}, {10, 8}, {20, 13}});  // S rises by 3 at Q 10
    // On S = 0.5 Q, 0.5 dQ/dt = u − Q: Q(t) = u + (Q0 − u)·e^(−2t). From rest Q reaches 20 with
    // u 60, and 10 with u 30, after 0.5·ln(1.5) = 0.2027 h.
    const double toTen = 0.5 * std::log(1.5);
    struct Case {
        const char* what;
        const RrlCurve& curve;
        RrlPoint from;
        double u, h;
        RrlPoint to;
    };
    const std::vector<Case> cases = {
        {"filling", linear, {0, 0}, 60, 1.0 / 6, {60 * (1 - std::exp(-1.0 / 3)), 30 * (1 - std::exp(-1.0 / 3))}},
        {"draining", linear, {40, 20}, 0, 0.5, {40 * std::exp(-1.0), 20 * std::exp(-1.0)}},
        {"beyond the last point", linear, {195, 97.5}, 300, 0.5, {300 - 105 * std::exp(-1.0), 150 - 52.5 * std::exp(-1.0)}},
        {"short of the level stretch", capped, {0, 0}, 60, 1.0 / 6, {60 * (1 - std::exp(-1.0 / 3)), 30 * (1 - std::exp(-1.0 / 3))}},
        // past Q 20 the storage cannot rise: Q is the inflow at once
        {"across the level stretch", capped, {0, 0}, 60, 0.25, {60, 10}},
        // down the level stretch at once to Q 20, then 0.5 h of draining
        {"down the level stretch", capped, {60, 10}, 0, 0.5, {20 * std::exp(-1.0), 10 * std::exp(-1.0)}},
        {"no storage", none, {50, 0}, 20, 1.0 / 6, {20, 0}},
        // Q held at 10 while S rises at 30 − 10 mm/hr for the rest of the step
        {"up the upright stretch", upright, {0, 0}, 30, 0.3, {10, 5 + 20 * (0.3 - toTen)}},
        // S falls from 6.5 to 5 at 10 mm/hr (0.15 h), then 0.05 h of draining from Q 10
        {"down the upright stretch", upright, {10, 6.5}, 0, 0.2, {10 * std::exp(-0.1), 5 * std::exp(-0.1)}},
    };
    for (const Case& c : cases) {
        const RrlPoint got = RrlRouteStep(c.curve, c.from, c.u, c.h);
        EXPECT_NEAR(got.q, c.to.q, 1e-9) << c.what;
        EXPECT_NEAR(got.s, c.to.s, 1e-9) << c.what;
        // the exact solution: two half steps end where one whole step does
        const RrlPoint half = RrlRouteStep(c.curve, RrlRouteStep(c.curve, c.from, c.u, c.h / 2), c.u, c.h / 2);
        EXPECT_NEAR(half.q, got.q, 1e-9) << c.what;
        EXPECT_NEAR(half.s, got.s, 1e-9) << c.what;
    }
}

}  // namespace
}  // namespace kelvo
