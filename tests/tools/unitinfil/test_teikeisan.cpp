// The unit design infiltration calculation: the worked cases of every facility family in single
// precision, the formula texts, the large facility outside its width table and the output stage
// (Qo, body, void and unit storage, the list texts).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/unitinfil/tanifixture.h"
#include "tools/common/toolfinite.h"
#include "tools/unitinfil/teikeisan.h"
#include "tools/unitinfil/unitinfiltexts.h"

namespace kelvo {
namespace {

using tanitest::Dims;
using tanitest::SetDims;
using tanitest::SetSoil;

// ---- trench ----

struct TrenchCase {
    // The name is appended to the test's own name by the generator at the end of the
    // instantiation, so it must be unique among the cases and hold letters, digits or underscores
    // only, as gtest demands.
    const char* name;
    Dims first;     // position 1
    int position;   // the position checked
    Dims own;       // its own dimensions (ignored for position 1)
    // Compared exactly as a single: the result is rounded to three decimals, so a literal such as
    // 4.440f has to match it bit for bit.
    float kf;
    std::string alpha;  // the α text after its head, "" for none, "1" for α = 1
    std::string beta;   // the β text after its head
};

// The parameterized cases run under the suite name "Worked/TrenchKf". That prefix keeps them apart
// from the plain TEST(TrenchKf, …) cases below, which use gtest's default fixture and could not
// share one suite name with this class.
class TrenchKf : public ::testing::TestWithParam<TrenchCase> {};

TEST_P(TrenchKf, FollowsTheWorkedCases)
{
    const TrenchCase& c = GetParam();
    UsuiTaniTool t;
    SetDims(t, kTaniTrench, 1, c.first);
    // For position 1 the own dimensions stay unused. Setting them would overwrite the first set
    // with the zeros of an empty Dims.
    if (c.position != 1) SetDims(t, kTaniTrench, c.position, c.own);
    teikeisan(t);
    EXPECT_EQ(t.TaniKf(kTaniTrench, c.position), c.kf);
    // An empty expectation means that the whole text is empty, the head included, not a head with
    // nothing after it.
    EXPECT_EQ(t.TaniAlphaText(kTaniTrench, c.position), c.alpha.empty() ? "" : kTaniAlphaHead + c.alpha);
    EXPECT_EQ(t.TaniBetaText(kTaniTrench, c.position), c.beta.empty() ? "" : kTaniBetaHead + c.beta);
}

// α and β enter the product already rounded to three decimals, and the expected values rely on it.
// "Bottom" gives 4.44 × 0.333 = 1.479, where an unrounded third would give 1.480.
// "SidesBottomWithHead" gives 8.139, where the unrounded β would give 8.140.
// "OneSideBottomWithHead" multiplies both factors: 4.44 × 0.667 × 1.750 = 5.183.
INSTANTIATE_TEST_SUITE_P(
    Worked, TrenchKf,
    ::testing::Values(
        TrenchCase{"SidesBottom", {0.5f, 0, 1, 0}, 1, {}, 4.440f, "1", "1"},
        // β = 2.75 / 1.5 → 1.833, Kf = R3(4.44 × 1.833)
        TrenchCase{"SidesBottomWithHead", {0.5f, 0, 1, 0.5f}, 1, {}, 8.139f, "1",
                   "{1.000×(1.000+2×0.500)+0.500×(1.000+0.500)}@ /{1.000×(1.000+0.500)}=1.833"},
        TrenchCase{"Bottom", {0.5f, 0, 1, 0}, 2, {0.5f, 0, 1, 0}, 1.479f, "{0.500/(1.000+0.500)}=0.333", "1"},
        // base1 0.677 of the empty position 1 × 0.333
        TrenchCase{"BottomOnEmptyFirst", {}, 2, {0.5f, 0, 1, 0}, 0.225f, "{0.500/(1.000+0.500)}=0.333", "1"},
        TrenchCase{"OneSideBottomWithHead", {0.5f, 0, 1, 0}, 4, {0.5f, 0, 1, 0.5f}, 5.183f,
                   "{(1.000/2+0.500)/(1.000+0.500)}=0.667",
                   "{1.000×(1.000+2×0.500)/2+0.500×(1.000+0.500)}@ /{1.000×(1.000/2+0.500)}=1.750"},
        // h > 0 without D: no β, and no β text
        TrenchCase{"HeadWithoutDepth", {0.5f, 0, 0, 0.5f}, 1, {}, 1.347f, "1", ""},
        TrenchCase{"SidesWithoutDepth", {}, 3, {0.5f, 0, 0, 0.5f}, 0.0f, "{0.000/(0.000+0.500)}=0.000", ""},
        TrenchCase{"NegativeHeadCountsAsNone", {0.5f, 0, 1, -0.5f}, 1, {}, 4.440f, "1", "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Position 2 has its own W 0.8 and D 1.2, yet its formula text prints 0.500 and 1.000, the numbers
// its base is really made of. Its own sizes act through α alone: 0.8 / (1.2 + 0.8) = 0.4.
TEST(TrenchKf, TextShowsPositionOnesNumbers)
{
    UsuiTaniTool t;
    SetDims(t, kTaniTrench, 1, {0.5f, 0, 1, 0});
    SetDims(t, kTaniTrench, 2, {0.8f, 0, 1.2f, 0});
    teikeisan(t);
    EXPECT_EQ(t.TaniKfText(kTaniTrench, 1), " Kf=(3.093×1.000+1.34×0.500+0.677)×α×β=4.440");
    EXPECT_EQ(t.TaniKfText(kTaniTrench, 2), " Kf=(3.093×1.000+1.34×0.500+0.677)×α×β=1.776");  // 4.44 × α 0.4
}

// Position 1 has α = 1 whatever its size, so the constant 0.677 remains when all is empty. At the
// other positions α would be 0 / 0 without dimensions; they get Kf 0, the short text "=0.000" and
// no α or β text instead.
TEST(TrenchKf, AllZeroGivesTheConstantAtPositionOneOnly)
{
    UsuiTaniTool t;
    teikeisan(t);
    EXPECT_EQ(t.TaniKf(kTaniTrench, 1), 0.677f);
    EXPECT_EQ(t.TaniKfText(kTaniTrench, 1), " Kf=(3.093×0.000+1.34×0.000+0.677)×α×β=0.677");
    EXPECT_EQ(t.TaniAlphaText(kTaniTrench, 1), kTaniAlphaOne);
    EXPECT_EQ(t.TaniBetaText(kTaniTrench, 1), kTaniBetaOne);
    for (int p = 2; p <= 5; ++p) {
        EXPECT_EQ(t.TaniKf(kTaniTrench, p), 0.0f) << p;
        EXPECT_EQ(t.TaniKfText(kTaniTrench, p), "=0.000") << p;
        EXPECT_EQ(t.TaniAlphaText(kTaniTrench, p), "") << p;
        EXPECT_EQ(t.TaniBetaText(kTaniTrench, p), "") << p;
    }
}

// ---- cylindrical basin ----

TEST(CylinderKf, AllZeroGivesTheNegativeConstants)
{
    // Nothing clamps a negative coefficient to 0. The side is position 1's base less position 2's,
    // so with everything empty it is -0.188 - (-0.011) = -0.177.
    UsuiTaniTool t;
    teikeisan(t);
    EXPECT_EQ(t.TaniKf(kTaniCylinder, 1), -0.188f);
    EXPECT_EQ(t.TaniKf(kTaniCylinder, 2), -0.011f);
    EXPECT_EQ(t.TaniKf(kTaniCylinder, 3), -0.177f);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(t.TaniBetaText(kTaniCylinder, p), kTaniBetaOne);
        EXPECT_EQ(t.TaniAlphaText(kTaniCylinder, p), "");
    }
}

// One case fills all three positions, because the result at position 3 is built from the bases of
// positions 1 and 2.
struct CylinderCase {
    const char* name;
    Dims first, second, third;  // w is the diameter R
    float kf1, kf2, kf3;
};

class CylinderKf : public ::testing::TestWithParam<CylinderCase> {};

// The three results come from one run. In "WithHead" the side is not 12.017 - 1.239 = 10.778: the
// two bases are subtracted before any β, and the difference is then multiplied by the side's own β
// of 2, which gives 10.171.
TEST_P(CylinderKf, FollowsTheWorkedCases)
{
    const CylinderCase& c = GetParam();
    UsuiTaniTool t;
    SetDims(t, kTaniCylinder, 1, c.first);
    SetDims(t, kTaniCylinder, 2, c.second);
    SetDims(t, kTaniCylinder, 3, c.third);
    teikeisan(t);
    EXPECT_EQ(t.TaniKf(kTaniCylinder, 1), c.kf1);
    EXPECT_EQ(t.TaniKf(kTaniCylinder, 2), c.kf2);
    EXPECT_EQ(t.TaniKf(kTaniCylinder, 3), c.kf3);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, CylinderKf,
    ::testing::Values(
        // base1 6.3245 rounds up with the 0.5001; base2 1.239; the side 5.0855 held as the single
        // 5.0854998 gives 5.085
        CylinderCase{"Small", {0.5f, 0, 1, 0}, {0.5f, 0, 1, 0}, {}, 6.325f, 1.239f, 5.085f},
        // β 4.75 / 2.5 = 1.9, Kf R3(6.3245 × 1.9); the side's own h 0.5: β 2, R3(5.0854998 × 2)
        CylinderCase{"WithHead", {0.5f, 0, 1, 0.5f}, {0.5f, 0, 1, 0}, {0.5f, 0, 1, 0.5f}, 12.017f, 1.239f, 10.171f},
        // the second coefficient set: (6.244·2 + 2.853) + 0.93·4 + 1.606·2 − 0.773
        CylinderCase{"Large", {2, 0, 1, 0}, {}, {}, 21.500f, -0.011f, 21.511f},
        // position 3's own R and D do not enter its base
        CylinderCase{"SideOwnDimensionsIgnored", {0.5f, 0, 1, 0}, {0.5f, 0, 1, 0}, {3, 0, 2, 0}, 6.325f, 1.239f, 5.085f}),
    [](const auto& info) { return std::string(info.param.name); });

// Pins the border between the coefficient sets: a diameter of exactly 1 m still belongs to the
// first. The coefficients printed at the start of the text show which set was used, at position 1
// for the border and at position 2 just above it.
TEST(CylinderKf, DiameterOneTakesTheFirstSetAndAboveTheSecond)
{
    UsuiTaniTool t;
    SetDims(t, kTaniCylinder, 1, {1, 0, 1, 0});
    SetDims(t, kTaniCylinder, 2, {1.001f, 0, 1, 0});
    teikeisan(t);
    // rfind with start 0 returns 0 only if the text begins with the given string, so this is a
    // prefix check. The full text is streamed to show what came instead.
    EXPECT_EQ(t.TaniKfText(kTaniCylinder, 1).rfind(" Kf={(0.475×1.000+0.945)", 0), 0u) << t.TaniKfText(kTaniCylinder, 1);
    EXPECT_EQ(t.TaniKfText(kTaniCylinder, 2).rfind(" Kf={(2.556×1.001-2.052)", 0), 0u) << t.TaniKfText(kTaniCylinder, 2);
}

// Position 3 is left empty here, and its text still shows the diameters and depths of positions 1
// and 2. The head of 0.5 m at position 1 raises only that position's β to 1.9; the side has no
// head of its own, so its result stays 5.085.
TEST(CylinderKf, SideTextJoinsBothFormulas)
{
    UsuiTaniTool t;
    SetDims(t, kTaniCylinder, 1, {0.5f, 0, 1, 0.5f});
    SetDims(t, kTaniCylinder, 2, {0.5f, 0, 1, 0});
    teikeisan(t);
    EXPECT_EQ(t.TaniKfText(kTaniCylinder, 3),
              " Kf={(0.475×0.500+0.945)×1.000×1.000+(6.07×0.500+1.01)×1.000+2.57×0.500-0.188}×β@  - "
              "{(1.497×0.500-0.1)×1.000+1.13×0.500×0.500+0.638×0.500-0.011}×β=5.085");
    EXPECT_EQ(t.TaniBetaText(kTaniCylinder, 1),
              kTaniBetaHead + "{2×1.000×(1.000+2×0.500)+0.500×(1.000+0.500)}@ /{1.000×(2×1.000+0.500)}=1.900");
}

// β divides by the depth D, so with D = 0 it cannot be formed. The result is then the base without
// a correction and the β text is empty, which differs from the "β = 1" text shown when there is no
// head.
TEST(CylinderKf, HeadWithoutDepthLeavesBetaOut)
{
    UsuiTaniTool t;
    SetDims(t, kTaniCylinder, 1, {0.5f, 0, 0, 0.5f});
    SetDims(t, kTaniCylinder, 2, {0.5f, 0, 0, 0.5f});
    teikeisan(t);
    EXPECT_EQ(t.TaniKf(kTaniCylinder, 1), 1.097f);  // 2.57 × 0.5 − 0.188
    EXPECT_EQ(t.TaniBetaText(kTaniCylinder, 1), "");
    EXPECT_EQ(t.TaniBetaText(kTaniCylinder, 2), "");
}

// ---- rectangular and square basin ----

struct RectangleCase {
    const char* name;
    Dims all;  // the same at positions 1 to 3
    float kf1, kf2, kf3;
};

class RectangleKf : public ::testing::TestWithParam<RectangleCase> {};

// Rectangles and squares reach the side by different ways. A rectangle uses α on the common base:
// 17.778 × 0.4 = 7.111 and 17.778 × 0.6 = 10.667. A square has a separate bottom formula, and its
// side is the difference: 12.337 - 3.691 = 8.646 for "SquareOne".
TEST_P(RectangleKf, FollowsTheWorkedCases)
{
    const RectangleCase& c = GetParam();
    UsuiTaniTool t;
    for (int p = 1; p <= 3; ++p) SetDims(t, kTaniRectangle, p, c.all);
    teikeisan(t);
    EXPECT_EQ(t.TaniKf(kTaniRectangle, 1), c.kf1);
    EXPECT_EQ(t.TaniKf(kTaniRectangle, 2), c.kf2);
    EXPECT_EQ(t.TaniKf(kTaniRectangle, 3), c.kf3);
}

// With a head of 0.5 m over a depth of 1 m the bottom's β is 1.5, the side's is 2 and the whole
// basin's lies between, by the share of each area: 17.778 × 1.8 = 32.000 for the rectangle.
// "SquareZero" shows that two empty sides count as equal, so an empty basin gives the constants of
// the square formulas.
INSTANTIATE_TEST_SUITE_P(
    Worked, RectangleKf,
    ::testing::Values(RectangleCase{"Rectangle", {1, 2, 1, 0}, 17.778f, 7.111f, 10.667f},
                      RectangleCase{"RectangleWithHead", {1, 2, 1, 0.5f}, 32.000f, 10.667f, 21.334f},
                      RectangleCase{"SquareRow1", {0.6f, 0.6f, 1, 0}, 8.011f, 1.795f, 6.216f},
                      RectangleCase{"SquareRow1WithHead", {0.6f, 0.6f, 1, 0.5f}, 15.101f, 2.692f, 12.432f},
                      RectangleCase{"SquareOne", {1, 1, 1, 0}, 12.337f, 3.691f, 8.646f},
                      RectangleCase{"SquareTen", {10, 10, 1, 0}, 197.205f, 151.435f, 45.770f},
                      RectangleCase{"SquareTwenty", {20, 20, 1, 0}, 619.746f, 551.820f, 67.926f},
                      RectangleCase{"SquareZero", {}, -0.283f, -0.015f, -0.268f}),
    [](const auto& info) { return std::string(info.param.name); });

// Equality is judged after rounding to three decimals, the precision the texts show. 1.2339 and
// 1.2344 both become 1.234 and count as a square; 2.0005 becomes 2.001 and no longer equals 2.000.
TEST(RectangleKf, ShapeComparesTheRoundedSides)
{
    struct Case {
        float w, l;
        bool square;
    };
    for (const Case& c : {Case{1.2339f, 1.2344f, true}, Case{2, 2.0004f, true}, Case{2, 2.0005f, false}}) {
        UsuiTaniTool t;
        // Only position 1 is filled: its sides alone decide the shape for the basin.
        SetDims(t, kTaniRectangle, 1, {c.w, c.l, 1, 0});
        EXPECT_EQ(TaniIsSquare(t), c.square) << c.w << " " << c.l;
    }
}

// α at position 2 is the bottom area over the sum W×L + D×W + D×L, here 2 / 5; at position 3 it is
// the side areas over the same sum, 3 / 5. The two shares therefore add up to 1 when both
// positions have the same dimensions.
TEST(RectangleKf, RectangleTextsShowTheirNumbers)
{
    UsuiTaniTool t;
    for (int p = 1; p <= 3; ++p) SetDims(t, kTaniRectangle, p, {1, 2, 1, 0});
    teikeisan(t);
    EXPECT_EQ(t.TaniKfText(kTaniRectangle, 1),
              " Kf={(3.297×2.000+1.971×1.000+4.663)×1.000+(1.401×1.000+0.684)×2.000+1.214×1.000@ -0.834}×α×β=17.778");
    EXPECT_EQ(t.TaniAlphaText(kTaniRectangle, 2),
              kTaniAlphaHead + "{1.000×2.000/(1.000×1.000+1.000×2.000+1.000×2.000)}=0.400");
    EXPECT_EQ(t.TaniAlphaText(kTaniRectangle, 3),
              kTaniAlphaHead + "{1.000×(1.000+2.000)/(1.000×1.000+1.000×2.000+1.000×2.000)}=0.600");
}

// Position 1 makes the basin a rectangle, so an empty position 2 has no areas for its α and gives
// nothing, unlike an empty square with its constant. The side does not suffer from this: it needs
// position 1's base and its own α, not the bottom's result.
TEST(RectangleKf, EmptyBottomOfAFilledRectangleGivesNothing)
{
    UsuiTaniTool t;
    SetDims(t, kTaniRectangle, 1, {1, 2, 1, 0});
    SetDims(t, kTaniRectangle, 3, {1, 2, 1, 0});
    teikeisan(t);
    EXPECT_EQ(t.TaniKf(kTaniRectangle, 2), 0.0f);
    EXPECT_EQ(t.TaniKfText(kTaniRectangle, 2), "=0.000");
    EXPECT_EQ(t.TaniAlphaText(kTaniRectangle, 2), "");
    EXPECT_EQ(t.TaniKf(kTaniRectangle, 3), 10.667f);
}

// ---- large storage-infiltration facility ----

TEST(LargeKf, InterpolatesBetweenTheWidthRows)
{
    // A width of 7.5 m lies halfway between the 5 m and 10 m rows, so base1 is the mean of 490.516
    // and 674.776, which is 582.646. Each row is evaluated with the facility's real ratio L / W =
    // 4, not with the row's own width. The rounded β matters again: 582.646 × 1.313 = 765.014,
    // where 1.3125 would give less.
    UsuiTaniTool t;
    for (int p = 1; p <= 3; ++p) SetDims(t, kTaniLarge, p, {7.5f, 30, 2, 0.5f});
    teikeisan(t);
    EXPECT_EQ(t.TaniKf(kTaniLarge, 1), 765.014f);  // base1 582.646 × β 1.313
    EXPECT_EQ(t.TaniKf(kTaniLarge, 2), 497.135f);  // base2 397.708 × β 1.25
    // As with the cylinder, the bases are subtracted before the side's β is applied: (582.646 -
    // 397.708) × 1.5 = 277.407. Subtracting the two finished results would give 267.879.
    EXPECT_EQ(t.TaniKf(kTaniLarge, 3), 277.407f);  // (base1 − base2) × 1.5
    EXPECT_EQ(t.TaniKfText(kTaniLarge, 1),
              " (短辺幅5mの場合){8.83×(30.000/7.500)^^-0.461 ×2.000+7.03}×30.000=490.516"
              "@ (短辺幅10mの場合){7.88×(30.000/7.500)^^-0.446 ×2.000+14}×30.000=674.776"
              "@ Kf={(674.776-490.516)×(7.500-5)/5+490.516}×β=765.014");
    EXPECT_EQ(t.TaniBetaText(kTaniLarge, 1),
              kTaniBetaHead +
                  "{(2.000+2×0.500)×(2.000×7.500+2.000×30.000)+(2.000+0.500)@ ×7.500×30.000}/"
                  "{2.000×(2.000×7.500+2.000×30.000+7.500×30.000)}=1.313");
    EXPECT_EQ(t.TaniKfText(kTaniLarge, 3),
              " Kf={(674.776-490.516)×(7.500-5)/5+490.516}×β - {(494.444-300.972)×(7.500-5)/5+300.972}×β=277.407");
    EXPECT_EQ(t.TaniAlphaText(kTaniLarge, 1), "");
}

// At 10 m the weight (10 - 5) / 5 is 1, so the 5 m row contributes nothing and its line is left
// out. The text then begins with the "@ " that otherwise separates the two rows.
TEST(LargeKf, ARowWidthTakesTheUpperRowOfTheIntervalBelow)
{
    UsuiTaniTool t;
    SetDims(t, kTaniLarge, 1, {10, 30, 2, 0});
    teikeisan(t);
    const std::string text = t.TaniKfText(kTaniLarge, 1);
    EXPECT_EQ(text.rfind("@ (短辺幅10mの場合){7.88×(30.000/10.000)^^-0.446 ×2.000+14}×30.000=", 0), 0u) << text;
    EXPECT_NE(text.find("@ Kf="), std::string::npos);
    EXPECT_EQ(t.TaniBetaText(kTaniLarge, 1), kTaniBetaOne);
}

// The lowest width of the table has weight 0 for the 10 m row, so only the 5 m row's line is
// shown.
TEST(LargeKf, WidthOfTheFirstRowShowsThatRowAlone)
{
    UsuiTaniTool t;
    SetDims(t, kTaniLarge, 1, {5, 20, 1, 0});
    teikeisan(t);
    const std::string text = t.TaniKfText(kTaniLarge, 1);
    EXPECT_EQ(text.rfind(" (短辺幅5mの場合){8.83×(20.000/5.000)^^-0.461 ×1.000+7.03}×20.000=", 0), 0u) << text;
    EXPECT_EQ(text.find("短辺幅10m"), std::string::npos);
}

TEST(LargeKf, SideIgnoresItsOwnSidesAndHeadWithoutDepthLeavesBetaOut)
{
    UsuiTaniTool t;
    SetDims(t, kTaniLarge, 1, {25, 30, 0, 0.5f});
    SetDims(t, kTaniLarge, 2, {25, 30, 2, 0});
    SetDims(t, kTaniLarge, 3, {0, 0, 2, 0});
    teikeisan(t);
    // D 0: the rows reduce to c × L, 27.06 × 30 and 39.75 × 30, halfway at 25 m; no β.
    EXPECT_EQ(t.TaniKf(kTaniLarge, 1), 1002.15f);
    EXPECT_EQ(t.TaniBetaText(kTaniLarge, 1), "");
    EXPECT_NE(t.TaniKfText(kTaniLarge, 1).find("×(25.000-20)/10+811.800}×β=1002.150"), std::string::npos)
        << t.TaniKfText(kTaniLarge, 1);
    // The side's result is kept before its own W and L change from 0 to 40 and 200. The same value
    // after a second run proves that they do not enter it, since 40 m would otherwise select other
    // rows of the table.
    const float side = t.TaniKf(kTaniLarge, 3);
    SetDims(t, kTaniLarge, 3, {40, 200, 2, 0});
    teikeisan(t);
    EXPECT_EQ(t.TaniKf(kTaniLarge, 3), side);
}

// The two widths lie just outside the table's ends of 5 m and 50 m. Nothing is extrapolated:
// position 1 gets 0 and a message with the width in place of its formula. Position 2 has its own
// valid width and keeps its result, but the side needs both bases and gives nothing.
TEST(LargeKf, AWidthOutsideTheTableGivesNoResultAndNoSide)
{
    for (float w : {4.999f, 50.001f}) {
        UsuiTaniTool t;
        // A valid facility first, so that nothing of an earlier run can stand in.
        for (int p = 1; p <= 3; ++p) SetDims(t, kTaniLarge, p, {7.5f, 30, 2, 0.5f});
        teikeisan(t);
        ASSERT_GT(t.TaniKf(kTaniLarge, 3), 0);
        SetDims(t, kTaniLarge, 1, {w, 30, 2, 0.5f});
        teikeisan(t);
        EXPECT_EQ(t.TaniKf(kTaniLarge, 1), 0.0f) << w;
        EXPECT_EQ(t.TaniKfText(kTaniLarge, 1), kTaniLargeOutsideFirst + (w < 5 ? "4.999" : "50.001") + kTaniLargeOutsideEnd);
        EXPECT_EQ(t.TaniBetaText(kTaniLarge, 1), "");
        EXPECT_EQ(t.TaniAlphaText(kTaniLarge, 1), "");
        EXPECT_EQ(t.TaniKf(kTaniLarge, 2), 497.135f);
        EXPECT_EQ(t.TaniKf(kTaniLarge, 3), 0.0f);
        EXPECT_EQ(t.TaniKfText(kTaniLarge, 3), "");
        EXPECT_EQ(t.TaniBetaText(kTaniLarge, 3), "");
        EXPECT_EQ(t.TaniQo(kTaniLarge, 1), 0.0f);
    }
}

// The width rows raise L / W to a negative power, which has no finite value at L = 0. Such a
// facility gives no result and, unlike a width outside the table, no message either. The side
// falls to 0 with it although position 2 is complete.
TEST(LargeKf, NoLengthGivesNothingAtAll)
{
    UsuiTaniTool t;
    SetDims(t, kTaniLarge, 1, {7.5f, 0, 2, 0.5f});
    SetDims(t, kTaniLarge, 2, {7.5f, 30, 2, 0.5f});
    teikeisan(t);
    EXPECT_EQ(t.TaniKf(kTaniLarge, 1), 0.0f);
    EXPECT_EQ(t.TaniKfText(kTaniLarge, 1), "");
    EXPECT_EQ(t.TaniBetaText(kTaniLarge, 1), "");
    EXPECT_EQ(t.TaniKf(kTaniLarge, 3), 0.0f);
}

// ---- pond and pavement ----

TEST(PondKf, HeadCorrectionAndTexts)
{
    // The pond's W and L are left 0 because its coefficient depends only on D and the head: (0.014
    // × 1.5 + 1.287) × 1.333 = 1.744. For the pavement, W is a second thickness added to D, both
    // in the coefficient and in the void storage.
    UsuiTaniTool t;
    SetDims(t, kTaniPond, 1, {0, 0, 1.5f, 0.5f});
    SetDims(t, kTaniPavement, 1, {0.05f, 0, 0.3f, 0});
    t.TaniPorosity(kTaniPavement, 1) = 20;
    const TaniLists lists = teikeisan(t);
    EXPECT_EQ(t.TaniKf(kTaniPond, 1), 1.744f);
    EXPECT_EQ(t.TaniKfText(kTaniPond, 1), " Kf={0.014×1.500+1.287}×β=1.744");
    EXPECT_EQ(t.TaniBetaText(kTaniPond, 1), kTaniBetaHead + "{(1.500+0.500)/1.500}=1.333");
    EXPECT_EQ(t.TaniKf(kTaniPavement, 1), 1.292f);
    EXPECT_EQ(t.TaniKfText(kTaniPavement, 1), " Kf=0.014×(0.050+0.300)+1.287=1.292");
    EXPECT_EQ(t.TaniBetaText(kTaniPavement, 1), "");
    EXPECT_EQ(t.TaniAlphaText(kTaniPond, 1), "");
    EXPECT_EQ(lists.at(kTaniPavement, 1).voids, "(0.300+0.050)×0.200=0.070");
}

// With every dimension empty the constant 1.287 remains for both facilities, so a result above 0
// does not mean that dimensions were entered.
TEST(PondKf, EmptyPondAndPavementKeepTheConstant)
{
    UsuiTaniTool t;
    t.TaniH(kTaniPond, 1) = 0.5f;  // a head without a design head: no β, no β text
    teikeisan(t);
    EXPECT_EQ(t.TaniKf(kTaniPond, 1), 1.287f);
    EXPECT_EQ(t.TaniBetaText(kTaniPond, 1), "");
    EXPECT_EQ(t.TaniKf(kTaniPavement, 1), 1.287f);
}

// ---- the output stage ----

TEST(TaniOutputs, TrenchStorageTexts)
{
    // The pipe's volume per metre, 3.14 × 0.075² = 0.018, is taken out of the trench before the
    // porosity is applied: (0.6 - 0.018) × 0.4 = 0.233. The unit storage is the sum of the two
    // rounded parts.
    UsuiTaniTool t;
    SetDims(t, kTaniTrench, 1, {0.6f, 0, 1, 0});
    t.TaniR1(kTaniTrench, 1) = 0.15f;
    t.TaniPorosity(kTaniTrench, 1) = 40;
    const TaniLists lists = teikeisan(t);
    const TaniListCell& cell = lists.at(kTaniTrench, 1);
    EXPECT_EQ(cell.body, "3.14×(0.150/2)^2×1.0=0.018");
    EXPECT_EQ(cell.voids, "(0.600×1.000×1.0-0.018)×0.400=0.233");
    // The unit text is padded on the left to ten characters so that the figures line up; the Qo
    // text of a list is padded to seven.
    EXPECT_EQ(cell.unit, "     0.251");
    // The expected value is added up in single precision like the result. The literal 0.251f need
    // not be the same single as this sum.
    EXPECT_EQ(t.TaniUnitStorage(kTaniTrench, 1), 0.018f + 0.233f);
    EXPECT_EQ(cell.qo, "");  // Ko 0
}

// Without a pipe diameter no pipe volume is subtracted and its text is empty, but the fill still
// stores 0.6 × 1 × 0.4 = 0.24. The rectangular basin further down behaves differently.
TEST(TaniOutputs, TrenchWithoutPipeStoresTheFillAlone)
{
    UsuiTaniTool t;
    SetDims(t, kTaniTrench, 2, {0.6f, 0, 1, 0});
    t.TaniPorosity(kTaniTrench, 2) = 40;
    const TaniLists lists = teikeisan(t);
    EXPECT_EQ(lists.at(kTaniTrench, 2).body, "");
    EXPECT_EQ(t.TaniVoidStorage(kTaniTrench, 2), 0.24f);
    EXPECT_EQ(t.TaniUnitStorage(kTaniTrench, 2), 0.24f);
}

// For a pond L and W hold areas, not lengths. Their mean times the depth is the volume: (400 +
// 500) / 2 × 1.5 = 675, with a porosity of 100 % leaving it whole.
TEST(TaniOutputs, PondVoidStorage)
{
    UsuiTaniTool t;
    t.TaniL(kTaniPond, 1) = 400;
    t.TaniW(kTaniPond, 1) = 500;
    t.TaniD(kTaniPond, 1) = 1.5f;
    t.TaniPorosity(kTaniPond, 1) = 100;
    const TaniLists lists = teikeisan(t);
    EXPECT_EQ(lists.at(kTaniPond, 1).voids, "(400.000+500.000)/2×1.500×1.000=675.000");
    EXPECT_EQ(lists.at(kTaniPond, 1).unit, "   675.000");
    EXPECT_EQ(lists.at(kTaniPond, 1).body, "");
}

// Qo is Ko × Kf × the two factors of 0.9, rounded to three decimals: 0.01 × 1.744 × 0.81 = 0.0141,
// so 0.014. The text prints Ko with four decimals and the other factors with three.
TEST(TaniOutputs, QoAndItsText)
{
    UsuiTaniTool t;
    SetDims(t, kTaniPond, 1, {0, 0, 1.5f, 0.5f});
    SetSoil(t, kTaniPond, 1, 0.01f);
    const TaniLists lists = teikeisan(t);
    EXPECT_EQ(t.TaniQo(kTaniPond, 1), 0.014f);
    EXPECT_EQ(t.TaniQoText(kTaniPond, 1), " Qo=0.0100×1.744×0.900×0.900=0.014");
    EXPECT_EQ(lists.at(kTaniPond, 1).qo, "  0.014");
}

// W, L, D and a porosity are not enough for a basin: until R1 and D2 are filled its void storage
// is 0 and its texts are empty. The second run on the same tool then gives (2 - 0.031) × 0.4 =
// 0.788.
TEST(TaniOutputs, RectangleWithoutPipeHasNoVoidStorage)
{
    UsuiTaniTool t;
    SetDims(t, kTaniRectangle, 1, {1, 2, 1, 0});
    t.TaniPorosity(kTaniRectangle, 1) = 40;
    const TaniLists lists = teikeisan(t);
    EXPECT_EQ(t.TaniVoidStorage(kTaniRectangle, 1), 0.0f);
    EXPECT_EQ(lists.at(kTaniRectangle, 1).voids, "");
    EXPECT_EQ(lists.at(kTaniRectangle, 1).unit, "");
    t.TaniR1(kTaniRectangle, 1) = 0.2f;
    t.TaniD2(kTaniRectangle, 1) = 1;
    const TaniLists piped = teikeisan(t);
    EXPECT_EQ(piped.at(kTaniRectangle, 1).body, "3.14×(0.200/2)^2×1.000=0.031");
    EXPECT_EQ(piped.at(kTaniRectangle, 1).voids, "(1.000×2.000×1.000-0.031)×0.400=0.788");
}

// Several coefficients are above 0 even without dimensions, such as 0.677 for the trench. Ko is
// therefore set to 0 in each cell, which keeps Qo at 0 and its text empty.
TEST(TaniOutputs, FreshToolShowsNoCell)
{
    UsuiTaniTool t;
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= kTaniPositions; ++p) SetSoil(t, k, p, 0);
    const TaniLists lists = teikeisan(t);
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= TaniPositionCount(k); ++p) {
            const TaniListCell& c = lists.at(k, p);
            EXPECT_EQ(c.qo + c.body + c.voids + c.unit, "") << k << "," << p;
            EXPECT_EQ(t.TaniQo(k, p), 0.0f);
        }
}

// The table has the same number of positions for every kind, but a cylinder uses only three.
// Position 5 is filled completely, so a calculation that ran over all positions would leave a
// value above 0 here.
TEST(TaniOutputs, CellsOfNoCombinationStayEmpty)
{
    UsuiTaniTool t;
    SetDims(t, kTaniCylinder, 5, {1, 1, 1, 0});
    t.TaniR1(kTaniCylinder, 5) = 0.2f;
    t.TaniPorosity(kTaniCylinder, 5) = 40;
    SetSoil(t, kTaniCylinder, 5, 0.1f, 0.9f, 0.9f, 40);
    teikeisan(t);
    EXPECT_EQ(t.TaniKf(kTaniCylinder, 5), 0.0f);
    EXPECT_EQ(t.TaniQo(kTaniCylinder, 5), 0.0f);
    EXPECT_EQ(t.TaniBodyStorage(kTaniCylinder, 5), 0.0f);
    EXPECT_EQ(t.TaniVoidStorage(kTaniCylinder, 5), 0.0f);
}

// The empty pond's constant 1.287 with Ko 0.01 gives a positive Qo and thus a text. After Ko
// becomes 0 only the number is reset, so whether a Qo exists must be read from TaniQo and not from
// its text.
TEST(TaniOutputs, QoTextStaysWhereQoIsNoLongerPositive)
{
    UsuiTaniTool t;
    SetSoil(t, kTaniPond, 1, 0.01f);
    teikeisan(t);
    const std::string text = t.TaniQoText(kTaniPond, 1);
    ASSERT_FALSE(text.empty());
    t.TaniKo(kTaniPond, 1) = 0;
    teikeisan(t);
    EXPECT_EQ(t.TaniQo(kTaniPond, 1), 0.0f);
    EXPECT_EQ(t.TaniQoText(kTaniPond, 1), text);
}

// A cell whose results come out no number (values no box takes, whose products pass a single) is
// told by its facility and position, and nothing of any cell is kept; cells at the edge of the
// boxes (99.999) give numbers only.
TEST(TaniOutputs, AResultThatIsNoNumberClearsEveryCellAndIsTold)
{
    struct Row {
        const char* what;
        int kind;
        Dims dims;
        float ko;
        const char* named;  // the facility and position told, "" for none
    };
    // The values just fit a single, whose largest is about 3.403E+38, but the products do not:
    // 1.34 × 3.4E+38 overflows in the coefficient, and 3.4E+38 × 5.11 × 0.81 only later, in Qo.
    // The two rows so cover an overflow at either stage.
    const Row rows[] = {
        {"trench W 3.4E+38", kTaniTrench, {3.4e38f, 1, 1, 0}, 0.01f, "浸透トレンチ(側面･底面)の"},
        {"trench ko 3.4E+38", kTaniTrench, {1, 1, 1, 0}, 3.4e38f, "浸透トレンチ(側面･底面)の"},
        {"trench at the boxes' edge", kTaniTrench, {99.999f, 99.999f, 99.999f, 99.999f}, 99.999f, ""},
        {"pond at the boxes' edge", kTaniPond, {99.999f, 99.999f, 99.999f, 99.999f}, 99.999f, ""},
    };
    for (const Row& r : rows) {
        UsuiTaniTool t;
        // The pond row below overwrites this cell with its own values; in the trench rows it stays
        // as the cell that would have had a result.
        SetDims(t, kTaniPond, 1, {0, 0, 1.5f, 0.5f});  // a sound cell beside it
        SetSoil(t, kTaniPond, 1, 0.01f);
        SetDims(t, r.kind, 1, r.dims);
        SetSoil(t, r.kind, 1, r.ko, 0.9f, 0.9f, 40);
        const TaniLists lists = teikeisan(t);
        // An empty name marks a row that must calculate. Qo above 0 is checked too, so that a run
        // which cleared everything without a refusal would not pass.
        if (*r.named == 0) {
            EXPECT_FALSE(lists.refusal) << r.what << ": " << lists.refusal.value_or("");
            EXPECT_GT(t.TaniQo(r.kind, 1), 0) << r.what;
            continue;
        }
        ASSERT_TRUE(lists.refusal) << r.what;
        EXPECT_EQ(lists.refusal->rfind(kToolResultNotFinite1 + r.named, 0), 0u) << r.what << ": " << *lists.refusal;
        // The check covers every combination, including the pond, whose own values are sound: one
        // overflowing cell clears the numbers and texts of all.
        for (int k = 1; k <= kTaniKinds; ++k)
            for (int p = 1; p <= TaniPositionCount(k); ++p) {
                EXPECT_EQ(t.TaniQo(k, p), 0) << r.what;
                EXPECT_EQ(t.TaniKf(k, p), 0) << r.what;
                EXPECT_EQ(t.TaniUnitStorage(k, p), 0) << r.what;
                EXPECT_TRUE(t.TaniQoText(k, p).empty() && t.TaniKfText(k, p).empty()) << r.what;
                EXPECT_TRUE(lists.at(k, p).qo.empty() && lists.at(k, p).unit.empty()) << r.what;
            }
    }
}

}  // namespace
}  // namespace kelvo
