// A lateral reach where a plain section's rating or march has more than one answer: the computed
// start rating of a compound section (whose Manning flow falls where the water spreads over the
// berms, so that a discharge below the bank-full one flows at two or three levels) and the critical
// level of a coordinate section, each against the section's own geometry worked here.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "core/routing/lateralsetup.h"
#include "core/routing/lateraltracking.h"
#include "tests/routing/lateral_fixture.h"

namespace kelvo {
namespace {

constexpr double kG = 9.8;
constexpr double kBermReading = 0.001;  // m: the section's levels read to the millimetre about a berm
constexpr double kBermFlow = 0.005;     // m3/s: the flow of that millimetre below the bank-full one

// A compound start section as the test draws it (bed at 0): a low channel of width B, banks H at
// 1:D, berms W wide, upper banks U high at 1:S.
struct Compound {
    double B = 4.5, H = 0.83, D = 1.0, W = 5.0, U = 3.0, S = 1.0;
    double n = 0.028, slope = 1.0 / 2480;

    std::vector<std::pair<double, double>> points() const
    {
        const double x1 = U * S, x2 = x1 + W, x3 = x2 + H * D, x4 = x3 + B, x5 = x4 + H * D, x6 = x5 + W, x7 = x6 + U * S;
        return {{0, H + U}, {x1, H}, {x2, H}, {x3, 0}, {x4, 0}, {x5, H}, {x6, H}, {x7, H + U}};
    }
    // Manning's flow of the whole section at depth y (one area, one wetted perimeter)
    double flow(double y) const
    {
        const auto pts = points();
        double A = 0, P = 0;
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            auto [xa, ya] = pts[i];
            auto [xb, yb] = pts[i + 1];
            if (ya >= y && yb >= y) continue;  // dry, also a berm at the level
            if (ya > y) {
                xa += (xb - xa) * (ya - y) / (ya - yb);
                ya = y;
            }
            if (yb > y) {
                xb += (xa - xb) * (yb - y) / (yb - ya);
                yb = y;
            }
            A += std::abs(xb - xa) * (2 * y - ya - yb) / 2;
            P += std::hypot(xb - xa, yb - ya);
        }
        return P > 0 ? A * std::pow(A / P, 2.0 / 3.0) * std::sqrt(slope) / n : 0.0;
    }
};

void EnterCompound(Model& m, const Compound& c)
{
    for (int k = 1; k <= static_cast<int>(m.ChannelSectionCount(1, 1, 1)); ++k) {
        m.ChannelSectionShape(1, 1, 1, k) = kSectionShapeCompound;
        m.ChannelSectionB(1, 1, 1, k) = static_cast<float>(c.B);
        m.ChannelSectionHL(1, 1, 1, k) = m.ChannelSectionHR(1, 1, 1, k) = static_cast<float>(c.H);
        m.ChannelSectionDL(1, 1, 1, k) = m.ChannelSectionDR(1, 1, 1, k) = static_cast<float>(c.D);
        m.ChannelSectionBL(1, 1, 1, k) = m.ChannelSectionBR(1, 1, 1, k) = static_cast<float>(c.W);
        m.ChannelSectionHUL(1, 1, 1, k) = m.ChannelSectionHUR(1, 1, 1, k) = static_cast<float>(c.U);
        m.ChannelSectionUL(1, 1, 1, k) = m.ChannelSectionUR(1, 1, 1, k) = static_cast<float>(c.S);
        m.ChannelSectionSlope(1, 1, 1, k) = static_cast<float>(1 / c.slope);
        m.ChannelSectionRoughness(1, 1, 1, k) = static_cast<float>(c.n);
    }
}

// The start rating of a compound section gives, for every discharge, the lowest level that
// carries it, so that the level never falls as the discharge rises. Just below the bank-full
// discharge (1.84 m3/s at the berms, 0.83 m; the flow falls to 0.96 m3/s as the water spreads over
// them) a search between the bed and a metre above it found the level above the berms for some
// discharges and the one below for others: the start section jumped 0.17 m between two trials a
// litre apart and the overflow balance had no solution (generated lateral seed 12).
TEST(LateralStartRating, ACompoundSectionTakesTheLowestLevelThatCarriesTheDischarge)
{
    auto m = std::make_unique<Model>();
    fixture::LateralPond d;
    d.bedLevel = 32.17f;
    fixture::BuildLateralPond(*m, d);
    const Compound c;
    EnterCompound(*m, c);
    lateral::ReachRun run;
    ASSERT_TRUE(lateral::LateralReachSetup(*m, true, run));
    const auto rating = lateral::StartRating::Computed(*m);
    ASSERT_TRUE(rating.has_value());
    const double bed = d.bedLevel;
    const double bankFull = c.flow(c.H);
    ASSERT_GT(bankFull, c.flow(c.H + 0.01) + 0.5);  // the section's flow falls above the berms
    float before = rating->level(0);
    EXPECT_EQ(before, d.bedLevel);
    for (double q = 0.05; q < 12; q += 0.01) {
        const float level = rating->level(q);
        const double depth = level - bed;
        EXPECT_GE(level, before) << q;
        before = level;
        // the level carries the discharge, within the level's float (about 4e-6 m at 32 m); a level
        // within a millimetre of the berms may count them wet or dry, as the section reads its
        // levels to the millimetre
        if (std::abs(depth - c.H) > kBermReading) {
            EXPECT_NEAR(c.flow(depth), q, 2e-4 * q + 1e-4) << q;
        }
        // and no level below it does (the flow checked every centimetre up to a millimetre below)
        for (double y = 0.01; y < depth - 0.001; y += 0.01) ASSERT_LT(c.flow(y), q) << q << " at depth " << y;
        if (q <= bankFull - kBermFlow) {
            EXPECT_LE(depth, c.H + kBermReading) << q;
        }
    }
}

// A coordinate section has its critical level too, where g A^3 = Q^2 T: a rectangle 6 m wide
// entered as points carries 12 m3/s critically at (Q^2 / (g B^2))^(1/3) = 0.7415 m above its bed,
// and the march sets a section it cannot hold subcritical to it.
TEST(LateralStartRating, ACoordinateSectionHasItsCriticalLevel)
{
    auto m = std::make_unique<Model>();
    fixture::LateralPond d;
    d.coordinates = true;
    d.width1 = d.width2 = 6;
    d.crest = 104;  // above every level tried: the bank on the pond side is not cut
    fixture::BuildLateralPond(*m, d);
    lateral::ReachRun run;
    ASSERT_TRUE(lateral::LateralReachSetup(*m, true, run));
    lateral::ModelReach reach(*m, 1);
    const std::vector<lateral::ReachSection> sections = lateral::ReachSections(*m, 1);
    for (const double q : {2.0, 12.0, 40.0}) {
        const double yc = std::cbrt(q * q / (kG * 36));
        for (const int k : {1, static_cast<int>(sections.size()) - 1}) {
            const auto level = reach.critical(k, sections[static_cast<std::size_t>(k)].bed + 1.0f, q);
            ASSERT_TRUE(level.has_value()) << k;
            EXPECT_NEAR(*level - sections[static_cast<std::size_t>(k)].bed, yc, 2e-4) << "Q " << q << " section " << k;
        }
    }
}

}  // namespace
}  // namespace kelvo
