// Cross-section hydraulics of the lateral-overflow weir reach, checked against sections worked by
// hand: trapezoids, compound sections, the weir's vertical plane above the crest, coordinate
// sections, level-width tables and the critical level.
#include "core/routing/lateralsection.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace kelvo::lateral {
namespace {

constexpr double kTol = 0.0001;

struct Expect {
    const char* what;
    double A, P, T, R;  // R < 0: not checked
};

void Check(const SectionFlow& f, const Expect& e)
{
    EXPECT_NEAR(f.A, e.A, kTol) << e.what;
    EXPECT_NEAR(f.P, e.P, kTol) << e.what;
    if (e.T >= 0) {
        EXPECT_NEAR(f.T, e.T, kTol) << e.what;
    }
    if (e.R >= 0) {
        EXPECT_NEAR(f.R, e.R, kTol) << e.what;
    }
}

// Trapezoid: zb 10, B 2, banks 2 m high at 1:1.
const Banks kTrapezoid{2, 2, 1, 1};

TEST(LateralSection, SingleTrapezoid)
{
    struct Case {
        float depth;
        std::optional<double> crest;
        int16_t revetment;
        Expect e;
    };
    const Case cases[] = {
        {1, std::nullopt, 2, {"start section, 1 m deep", 3, 4.8284, 4, 0.6213}},
        {1, 10.5, 2, {"crest 0.5 m above the bed", 2.875, 4.1213, 3.5355, 0.6976}},
        {1, 1000.0, 2, {"a point below the weir", 3, 4.8284, 4, 0.6213}},
        {0, std::nullopt, 2, {"dry", 0, 2, 2, -1}},
        {2, std::nullopt, 2, {"water at the bank tops", 8, 7.6569, 6, -1}},
        {3, std::nullopt, 1, {"1 m above the tops, vertical revetment", 14, 9.6569, 6, -1}},
        {3, std::nullopt, 2, {"1 m above the tops, slopes continued", 15, 10.4853, 8, -1}},
    };
    for (const Case& c : cases) {
        SectionFlow f;
        SectionHydraulics(1, kTrapezoid, 10, 2, 10 + c.depth, c.depth, c.crest, c.revetment, f);
        Check(f, c.e);
        if (c.depth == 0) {
            EXPECT_EQ(f.R, 0) << "no area leaves R as it was";
        }
    }
}

TEST(LateralSection, PondOnTheRightPutsTheRightBankOnTheWeirSide)
{
    const Banks entered{2, 3, 1, 1};
    EXPECT_EQ(PondSideBanks(entered, 1).HL, 3);
    EXPECT_EQ(PondSideBanks(entered, 1).HR, 2);
    EXPECT_EQ(PondSideBanks(entered, 2).HL, 2);
    // Water at 2.5 m: over the 2 m bank (its slope continued) but not over the 3 m one; with the
    // pond on the right the 2 m bank is on the right of the polygon.
    SectionFlow left, right;
    SectionHydraulics(1, PondSideBanks(entered, 2), 10, 2, 12.5f, 2.5f, std::nullopt, 1, left);
    SectionHydraulics(1, PondSideBanks(entered, 1), 10, 2, 12.5f, 2.5f, std::nullopt, 1, right);
    EXPECT_NEAR(left.A, right.A, kTol);
    EXPECT_NEAR(left.P, right.P, kTol);
    EXPECT_NEAR(left.A, 8 + 3.125, 1e-4);  // 8 up to the 2 m bank, then a wall and a slope
}

TEST(LateralSection, CompoundSection)
{
    // zb 10, B 2, low-water banks 1 m at 1:1, berms 3 m, upper banks 2 m at 1:1.
    const Banks k{1, 1, 1, 1, 3, 3, 2, 2, 1, 1};
    struct Case {
        Banks banks;
        float depth;
        std::optional<double> crest;
        Expect e;
    };
    Banks leftHigher = k;
    leftHigher.HL = 1.5f;
    const Case cases[] = {
        {k, 0.5f, std::nullopt, {"in the low-water channel", 1.25, 3.4142, 3, -1}},
        {k, 2, std::nullopt, {"1 m above both berms", 14, 13.6569, 12, -1}},
        {k, 3, std::nullopt, {"at the upper bank tops", 27, 16.4853, 14, -1}},
        {k, 1, std::nullopt, {"exactly at both berms", 3, 7.8284, 7, -1}},
        {k, 2, 11.5, {"crest above both berms", 13.875, 12.9497, 11.5109, -1}},
        {leftHigher, 1.2f, std::nullopt, {"left berm higher", 4.44, 8.3941, 7.4, -1}},
    };
    for (const Case& c : cases) {
        SectionFlow f;
        SectionHydraulics(2, c.banks, 10, 2, 10 + c.depth, c.depth, c.crest, 2, f);
        Check(f, c.e);
    }
}

TEST(LateralSection, LevelsBeyondAnySectionCompareAsTheHighest)
{
    // The compound section above with an upper bank of 3.4e38 m (its millimetres beyond any whole
    // count): the bank still stands above the water, under a vertical revetment too.
    const Banks k{1, 1, 1, 1, 3, 3, 2, 3.4e38f, 1, 1};
    for (int16_t revetment : {kRevetmentVertical, int16_t{2}}) {
        SectionFlow f;
        SectionHydraulics(2, k, 10, 2, 12, 2, std::nullopt, revetment, f);
        Check(f, {"1 m above both berms", 14, 13.6569, 12, -1});
    }
}

TEST(LateralSection, CoordinateSections)
{
    struct Case {
        std::vector<float> x, y;
        float depth;
        std::optional<float> crest;
        int16_t pondSide, revetment;
        Expect e;
    };
    const std::vector<float> tx{0, 2, 4, 6}, ty{12, 10, 10, 12};
    const Case cases[] = {
        {tx, ty, 1, 1000.0f, 2, 2, {"trapezoid below the weir", 3, 4.8284, -1, 0.6213}},
        {tx, {2, 0, 0, 2}, 1, 1000.0f, 2, 2, {"heights above another datum", 3, 4.8284, -1, 0.6213}},
        {tx, ty, 1, 10.5f, 2, 2, {"weir on the left", 2.875, 4.1213, -1, -1}},
        {tx, ty, 1, 10.5f, 1, 2, {"weir on the right", 2.875, 4.1213, -1, -1}},
        {tx, ty, 1, std::nullopt, 2, 2, {"start section", 3, 4.8284, -1, -1}},
        {{0, 1, 2, 4, 5, 6}, {14, 12, 10, 10, 12, 14}, 1, 1000.0f, 2, 2, {"two points above the water", 2.5, 4.2361, -1, -1}},
        {{0, 2, 4, 5, 6, 7}, {12, 10, 10, 11, 12, 13}, 1, 1000.0f, 2, 2, {"more points on the right", 3, 4.8284, -1, -1}},
        {{0, 2, 4}, {12, 10, 12}, 1, 1000.0f, 2, 2, {"V", 1, 2.8284, -1, -1}},
        {{0, 0, 3, 3}, {12, 10, 10, 12}, 1, 1000.0f, 2, 2, {"rectangle", 3, 5, -1, -1}},
        {{0, 0, 3, 3}, {12, 10, 10, 12}, 1, 10.5f, 2, 2, {"rectangle, weir on the left", 3, 4.5, -1, -1}},
        {{0, 2, 4, 6}, {11, 10, 10, 12}, 1.5f, 1000.0f, 2, 1, {"over the left end, vertical", 6.125, 6.8574, -1, -1}},
        {{0, 2, 4, 6}, {11, 10, 10, 12}, 1.5f, 1000.0f, 2, 2, {"over the left end, slope", 6.375, 7.4754, -1, -1}},
    };
    for (const Case& c : cases) {
        SectionFlow f;
        f.T = 42;
        CoordinateSectionHydraulics(c.x, c.y, 10, 10 + c.depth, c.depth, c.crest, c.pondSide, c.revetment, f);
        Check(f, c.e);
        EXPECT_EQ(f.T, 42) << c.e.what << ": T is left as it was";
    }
}

TEST(LateralSection, BottomSegment)
{
    struct Case {
        std::vector<float> y;
        std::optional<BottomSegment> expected;
    };
    const Case cases[] = {
        {{12, 10, 10, 12}, BottomSegment{2, 3}}, {{12, 10, 11, 12}, BottomSegment{2, 3}},
        {{12, 11, 10, 12}, BottomSegment{2, 3}}, {{12, 10, 12}, BottomSegment{2, 3}},
        {{12, 10, 12, 10, 12}, BottomSegment{3, 4}}, {{12, 10, 10, 10, 12}, std::nullopt},
        {{10, 11, 12}, std::nullopt},  // lowest point at an end: no bank on its left
    };
    for (const Case& c : cases) {
        const auto got = SectionBottomSegment(c.y);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(got->left, c.expected->left);
            EXPECT_EQ(got->right, c.expected->right);
        }
    }
}

TEST(LateralSection, LevelWidthTables)
{
    // A 4 m wide rectangle, then widening to 8 m between 12 and 14.
    const std::vector<float> z{10, 12, 14}, b{4, 4, 8}, s{4, 4, 4.4721f};
    struct Case {
        float h;
        double crest;
        bool perimeter;
        Expect e;
    };
    const Case cases[] = {
        {12, 1000, false, {"at a table row", 8, 4, 4, 2}},
        {13, 1000, false, {"in the widening band", 8 + 5, 6, 6, 13.0 / 6}},
        {13, 1000, true, {"with perimeters", 13, 4 + 4 + 4.4721 / 2, 6, -1}},
        // crest 12.5 under a 13 m level: width at the crest 5, e = (6 - 5)/2 = 0.5.
        {13, 12.5, false, {"crest under water", 13 - 0.5 * 0.5 / 2, 5.75, 5.75, -1}},
        {13, 12.5, true, {"crest under water, perimeters", 13 - 0.5 * 0.5 / 2, 4 + 4 + 4.4721 / 2 - std::sqrt(0.5), 5.75, -1}},
        {11, 10.5, true, {"rectangle under its crest: only the perimeter drops", 4, 4 + 4 * 0.5 - 0.5, 4, -1}},
        {15, 1000, true, {"above the table: vertical walls", 8 + 12 + 8, 4 + 4 + 4.4721 + 2, 8, -1}},
    };
    for (const Case& c : cases) {
        SectionFlow f;
        TableSectionAtLevel(z, b, c.perimeter ? std::span<const float>(s) : std::span<const float>(), c.crest, c.h, f);
        Check(f, c.e);
    }
}

TEST(LateralSection, CriticalLevel)
{
    // A rectangle: (q^2 / (g B^2))^(1/3) exactly.
    const double rect = CriticalWaterLevel(1, 0, 10, 2, 2, 0, 0, 0, 0, 0, 0, 100, 5);
    EXPECT_NEAR(rect, 100 + std::cbrt(100.0 / (9.8 * 25)), 1e-9);
    // A trapezoid satisfies q^2 T = g A^3 to the iteration's millimetre.
    const double h = CriticalWaterLevel(1, 0, 20, 3, 3, 1.5f, 1.5f, 0, 0, 0, 0, 0, 5);
    const double T = 5 + 3 * h, A = h * (5 + 1.5 * h);
    EXPECT_NEAR(400 * T / (9.8 * A * A * A), 1.0, 0.01);
    // Sides in either order; a compound section below its berms is the single section.
    EXPECT_EQ(CriticalWaterLevel(1, 0, 20, 3, 2, 1.5f, 0.5f, 0, 0, 0, 0, 0, 5),
              CriticalWaterLevel(1, 0, 20, 2, 3, 0.5f, 1.5f, 0, 0, 0, 0, 0, 5));
    EXPECT_EQ(CriticalWaterLevel(2, 1.0f, 20, 3, 3, 1.5f, 1.5f, 4, 4, 2, 2, 0, 5),
              CriticalWaterLevel(1, 1.0f, 20, 3, 3, 1.5f, 1.5f, 0, 0, 0, 0, 0, 5));
    EXPECT_EQ(CriticalWaterLevel(2, 4.0f, 50, 1, 3, 1, 1, 4, 4, 2, 2, 0, 5),
              CriticalWaterLevel(2, 4.0f, 50, 3, 1, 1, 1, 4, 4, 2, 2, 0, 5));
    EXPECT_EQ(CriticalWaterLevel(1, 0, 0, 3, 3, 1.5f, 1.5f, 0, 0, 0, 0, 7, 5), 7);
    // The stepped search stops at 21.11 m; shape 3 is not a trapezoid.
    EXPECT_NEAR(CriticalWaterLevel(2, 100, 1e7, 1, 1, 1, 1, 1, 1, 1, 1, 0, 5), 21.11, 1e-4);
    EXPECT_EQ(CriticalWaterLevel(3, 0, 10, 2, 2, 0, 0, 0, 0, 0, 0, 100, 5), 0);
    EXPECT_EQ(CriticalWaterLevel(1, 0, 10, 2, 2, 0, 0, 0, 0, 0, 0, 100, 0), 100);
}

}  // namespace
}  // namespace kelvo::lateral
