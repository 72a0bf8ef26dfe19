// The S~Q table of the modified RRL method: base points, user rows merged and sorted, the surface
// storage filled between entered points, and the two readings the calculation makes of it.
#include "core/calc/rrlcurve.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kelvo
