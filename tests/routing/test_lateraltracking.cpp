// Water-surface tracking along a side weir against independent solutions: a gradually varied
// backwater curve without a weir, a frictionless contraction (constant energy), and side weirs
// worked by Runge-Kutta integration of the constant-energy profile (dQ/dx = q(y), y + Q^2/(2 g B^2
// y^2) held, 20 000 steps).
#include "core/routing/lateraltracking.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "core/routing/lateraloverflow.h"
#include "core/routing/twotankrouting.h"

namespace kelvo::lateral {
namespace {

// Trapezoidal sections (bottom width per section, banks 20 m high) with a side weir where the
// crest is below 1000, the pond at `pondLevel`.
struct Channel : ReachHydraulics {
    std::vector<float> widths;
    float slope = 0;  // side slopes 1:slope
    WeirCoefficients coefficients;
    double keptCoefficient = 0;
    const std::vector<ReachSection>* sections = nullptr;

    Banks banks() const { return Banks{20, 20, slope, slope}; }
    void section(int k, float level, SectionFlow& io) override
    {
        const ReachSection& s = (*sections)[static_cast<std::size_t>(k)];
        io = SectionFlow{};
        SectionHydraulics(1, banks(), s.bed, widths[static_cast<std::size_t>(k)], level, level - s.bed, s.crest, 2, io);
    }
    float overflow(int k, float level, float previous) override
    {
        const ReachSection& s = (*sections)[static_cast<std::size_t>(k)];
        return LateralOverflowDischarge(OverflowAt{level, pondLevel, s.crest, s.bed, false}, coefficients, keptCoefficient,
                                        previous);
    }
    std::optional<double> critical(int k, float level, double q) override
    {
        const ReachSection& s = (*sections)[static_cast<std::size_t>(k)];
        return CriticalWaterLevel(1, level, q, 20, 20, slope, slope, 0, 0, 0, 0, s.bed, widths[static_cast<std::size_t>(k)]);
    }
};

WeirCoefficients Case(int16_t c)
{
    auto m = std::make_unique<Model>();
    WeirCoefficientSet(*m, c);
    return LoadedWeirCoefficients(*m);
}

struct Reach {
    std::vector<ReachSection> sections;
    std::vector<ReachPoint> points;
    Channel channel;
    TrackingRun run;
    double overflow = 0;

    // `count` sections `pitch` apart, bed rising upstream by `bedSlope`, crest `crestHeight` above
    // the bed at every section (none when below 0); section 1 at `level` with discharge q.
    Reach(int count, float pitch, float bedSlope, float roughness, float crestHeight, float level, double q,
          std::vector<float> widths, float sideSlope)
    {
        // With a weir, the reach is laid out as a divided reach is: the start section and the
        // weir's downstream end at one place (sections 1 and 2), then the weir's sections.
        const bool weir = crestHeight >= 0;
        if (weir) {
            ReachSection start;
            start.bed = 100;
            start.top = 120;
            start.roughness = roughness;
            sections.push_back(start);
            widths.insert(widths.begin(), widths.front());
            run.weirDownPoint = 2;
        }
        for (int k = 0; k < count; ++k) {
            ReachSection s;
            s.dx = k == 0 ? 0 : pitch;
            s.bed = 100 + bedSlope * pitch * k;
            s.crest = weir ? s.bed + crestHeight : 1000;
            s.roughness = roughness;
            s.top = s.bed + 20;
            sections.push_back(s);
        }
        count = static_cast<int>(sections.size());
        channel.widths = std::move(widths);
        channel.slope = sideSlope;
        channel.coefficients = Case(4);
        channel.sections = &sections;
        channel.pondLevel = -100;
        points.resize(static_cast<std::size_t>(count));
        points[0].level = level;
        points[0].flow = q;
    }
    void track() { overflow = TrackWaterSurface(sections, channel, points, run); }
    // depth at the n-th section from the downstream end of the weir (or of the reach without one)
    float depth(int section) const { return points[static_cast<std::size_t>(section - 1)].level - sections[static_cast<std::size_t>(section - 1)].bed; }
};

TEST(LateralTracking, BackwaterCurveWithoutAWeir)
{
    // b 5 m, 1:1.5, n 0.025, bed 1/1000, Q 20 m3/s, 3.000 m deep at the start, pitch 100 m.
    Reach r(31, 100, 0.001f, 0.025f, -1, 103, 20, std::vector<float>(31, 5), 1.5f);
    r.track();
    const double standardStep[] = {2.5822, 2.2343, 1.9958, 1.8742, 1.8277, 1.8128};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(r.depth(1 + 5 * (i + 1)), standardStep[i], 0.002) << (i + 1) * 500 << " m";
    EXPECT_EQ(r.overflow, 0);
    EXPECT_DOUBLE_EQ(r.points.back().flow, 20);  // no weir: the discharge stays
}

TEST(LateralTracking, FrictionlessContractionKeepsTheEnergy)
{
    // A rectangle narrowing from 10 m to 5 m over 20 m: the level falls upstream (the width term
    // has the sign of the energy equation).
    std::vector<float> widths;
    for (int k = 0; k < 11; ++k) widths.push_back(10.0f - 0.5f * static_cast<float>(k));
    Reach r(11, 2, 0, 0, -1, 101.2f, 10, widths, 0);
    r.track();
    EXPECT_NEAR(r.points.back().level, 101.05, 0.003);
}

TEST(LateralTracking, SideWeirAgainstTheConstantEnergyProfile)
{
    // Rectangle 5 m, level bed, no friction, crest 1.0 m, 20 m of weir at pitch 2 m, case 4, the
    // pond below the crest. Runge-Kutta: overflow and depth at the upstream end.
    struct Case {
        double qDown;
        float depthDown;
        double overflow, depthUp;
    };
    const Case cases[] = {{5, 1.30f, 4.1268, 1.2150}, {10, 1.50f, 6.7102, 1.1846}, {2, 1.25f, 3.5116, 1.2131}};
    for (const Case& c : cases) {
        Reach r(11, 2, 0, 0, 1.0f, 100 + c.depthDown, c.qDown, std::vector<float>(11, 5), 0);
        r.track();
        EXPECT_NEAR(r.overflow, c.overflow, 0.005 * c.overflow) << c.qDown;
        EXPECT_NEAR(r.depth(static_cast<int>(r.points.size())), c.depthUp, 0.002) << c.qDown;
        // continuity along the reach
        EXPECT_NEAR(r.points.back().flow, c.qDown + r.overflow, 1e-9);
    }
}

TEST(LateralTracking, DryReachAndSupercriticalSections)
{
    // Section 1 at the bed of the weir's downstream end (to the millimetre): the next section is
    // dry, the tracking stops there.
    // Every section above takes this march's dry level, none keeps an earlier trial's.
    Reach dry(5, 2, 0, 0, 1.0f, 100.0004f, 0.001, std::vector<float>(5, 5), 0);
    for (std::size_t k = 1; k < dry.points.size(); ++k) {
        dry.points[k].level = 1000;
        dry.points[k].flow = 1e5;
    }
    dry.track();
    EXPECT_EQ(dry.points[1].hydraulics.A, 0);
    EXPECT_EQ(dry.overflow, 0);
    for (std::size_t k = 1; k < dry.points.size(); ++k) {
        EXPECT_EQ(dry.points[k].level, dry.sections[k].bed) << k;
        EXPECT_EQ(dry.points[k].flow, 0) << k;
    }

    // A shallow, fast start (Froude 4) runs supercritical: its sections are set to their critical level
    // and counted only while the pond holds water.
    Reach steep(6, 10, 0, 0, -1, 100.3f, 10, std::vector<float>(6, 5), 0);
    steep.run.pondHoldsWater = false;
    steep.track();
    EXPECT_EQ(steep.run.supercriticalCount, 0);
    Reach counted(6, 10, 0, 0, -1, 100.3f, 10, std::vector<float>(6, 5), 0);
    counted.run.pondHoldsWater = true;
    counted.track();
    const double critical = std::cbrt(100.0 / (9.8 * 25));
    bool corrected = false;
    for (int k = 2; k <= 6; ++k)
        if (std::fabs(counted.depth(k) - critical) < 0.002) corrected = true;
    EXPECT_TRUE(corrected);
    EXPECT_GT(counted.run.supercriticalCount, 0);
    EXPECT_GT(counted.run.froudeMax, 1.0f);
}

// The supercritical test takes the Froude number on the hydraulic depth A/T: a 5 m rectangle 1.5 m
// deep at Fr 0.85 (on the hydraulic radius it would read 1.1) keeps its level; at Fr 1.2 it is
// corrected and counted.
TEST(LateralTracking, FroudeNumberOnTheHydraulicDepth)
{
    struct Case {
        double froude;
        bool corrected;
    };
    for (const Case c : {Case{0.85, false}, Case{1.2, true}}) {
        const double q = c.froude * std::sqrt(9.8 * 1.5) * 7.5;
        Reach r(4, 2, 0, 0, -1, 101.5f, q, std::vector<float>(4, 5), 0);
        r.run.pondHoldsWater = true;
        r.track();
        EXPECT_EQ(r.run.supercriticalCount > 0, c.corrected) << c.froude;
        if (!c.corrected) EXPECT_NEAR(r.depth(4), 1.5, 0.001);
        else EXPECT_NEAR(r.depth(4), std::cbrt(q * q / 25 / 9.8), 0.002);
    }
}

// With the pond above the channel the weir flows back; where that has used the discharge up the
// channel above stands still at the level of the last section with discharge, not at the pond's
// (the water falling back over the weir does not lift the channel to the pond): no discharge below
// 0, no level above the pond, and the discharge at the upstream end is the downstream one plus the
// (negative) overflow, 0.
TEST(LateralTracking, BackFlowThatUsesTheDischargeUpLeavesStillWater)
{
    Reach r(11, 2, 0, 0, 1.0f, 101.2f, 0.5, std::vector<float>(11, 5), 0);
    r.channel.pondLevel = 101.6f;
    r.track();
    EXPECT_FALSE(r.run.failed);
    EXPECT_NEAR(r.overflow, -0.5, 1e-9);
    for (std::size_t k = 0; k < r.points.size(); ++k) {
        EXPECT_GE(r.points[k].flow, 0) << k;
        EXPECT_LE(r.points[k].level, 101.6f) << k;
        EXPECT_GE(r.points[k].level, r.sections[k].bed) << k;
    }
    EXPECT_EQ(r.points.back().flow, 0);
    std::size_t still = 0;  // the first section without discharge
    while (still < r.points.size() && r.points[still].flow > 0) ++still;
    ASSERT_GT(still, 0u);
    ASSERT_LT(still, r.points.size());
    for (std::size_t k = still; k < r.points.size(); ++k)
        EXPECT_EQ(r.points[k].level, std::max(r.points[still - 1].level, r.sections[k].bed)) << k;
    EXPECT_LT(r.points.back().level, 101.6f);
}

// A discharge far too large for the weir would drain the channel part-way up: its energy cannot
// carry the discharge the weir's overflow leaves upstream at any subcritical depth. The march tells
// that it turned supercritical, and every section it cannot hold stands at its critical level
// (the rectangle's (Q^2 / (g B^2))^(1/3)) instead of a channel run dry under its discharge, or
// levels above the banks.
TEST(LateralTracking, AMarchWithoutALevelIsToldNotKept)
{
    Reach r(11, 2, 0, 0, 1.5f, 103.115f, 24.5, std::vector<float>(11, 5), 0);
    r.run.riseAboveTop = 5;
    r.run.pondHoldsWater = true;
    r.track();
    EXPECT_FALSE(r.run.failed);
    EXPECT_TRUE(r.run.supercritical);
    EXPECT_GT(r.run.supercriticalCount, 0);
    int critical = 0;
    for (std::size_t k = 0; k < r.points.size(); ++k) {
        const ReachPoint& pt = r.points[k];
        EXPECT_LE(pt.level, r.sections[k].top + 5) << k;
        ASSERT_GT(pt.flow, 0) << k;
        const double yc = std::cbrt(pt.flow * pt.flow / (9.8 * 25));
        // no section below its critical depth, within the critical level's millimetre
        EXPECT_GE(r.depth(static_cast<int>(k) + 1), yc - 0.001) << k;
        if (std::fabs(r.depth(static_cast<int>(k) + 1) - yc) < 0.002) ++critical;
    }
    EXPECT_GT(critical, 0);

    // a level above the banks by more than the pond's depth is no level either
    Reach high(4, 2, 0, 0, -1, 101.5f, 10, std::vector<float>(4, 5), 0);
    for (ReachSection& s : high.sections) s.top = s.bed + 1;
    high.run.riseAboveTop = 0.2f;
    high.track();
    EXPECT_TRUE(high.run.failed);
}

// With the start section 10 m below the weir, the weir's downstream end takes the level of the
// profile between them: at normal depth the surface rises with the bed (10 mm over 10 m at 1/1000),
// not a copy of the start level.
TEST(LateralTracking, TheReachBelowTheWeirIsTracked)
{
    const double n = 0.025, slope = 0.001, Q = 20, B = 5;
    const auto manning = [&](double y) { return std::sqrt(slope) * B * y * std::pow(B * y / (B + 2 * y), 2.0 / 3.0) / n; };
    double lo = 0, hi = 10;
    for (int i = 0; i < 100; ++i) (manning((lo + hi) / 2) < Q ? lo : hi) = (lo + hi) / 2;
    const double yn = (lo + hi) / 2;
    Reach r(3, 2, 0, static_cast<float>(n), -1, static_cast<float>(100 + yn), Q, std::vector<float>(3, 5), 0);
    r.sections[1].dx = 10;
    r.sections[1].bed = 100.01f;
    r.sections[2].bed = 100.012f;
    r.run.weirDownPoint = 2;
    r.track();
    EXPECT_NEAR(r.points[1].level, 100.01 + yn, 0.001);
    EXPECT_NEAR(r.points[2].level, 100.012 + yn, 0.001);
}

}  // namespace
}  // namespace kelvo::lateral
