// Design infiltration of the five infiltration-facility kinds: the worked values of the guideline
// formulas, hand-computed cases per kind, the non-negative rule and the formula texts.
#include "core/routing/infilformulas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

// Q is a single of about 0.0001..0.1 m3/s: the hand values below are exact decimals, so a couple
// of single-precision steps at 0.1 m3/s (7.5e-9 each) is the tolerance.
constexpr double kTolQ = 2e-8;  // m3/s

using InfilFn = float (*)(Model&, int16_t&, int16_t&, float&);

// One facility of the routing copy; the slot and case are not 1 so that the reading is checked.
constexpr int16_t kSlot = 2, kCase = 3;

struct Facility {
    float ko = 0.1f;      // m/hr
    float cw = 1.0f;
    float cm = 1.0f;
    float d = 1.0f;       // m
    int32_t addHead = 2;  // not considered
    int32_t faces = 1;
    float bl = 0;         // W or R (m)
    float lenN = 0;       // trench L (m) or N
    double c1 = 0;        // S1 (m2) or L (m)
};

class InfilFormulas : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::OneStageOfPonds(m);
    }

    void Place(const Facility& f)
    {
        m.OutletRtC2(1, 1, kSlot, kCase) = f.ko;
        m.OutletRtCw(1, 1, kSlot, kCase) = f.cw;
        m.OutletRtCm(1, 1, kSlot, kCase) = f.cm;
        m.OutletRtDL(1, 1, kSlot, kCase) = f.d;
        m.OutletRtAddHead(1, 1, kSlot, kCase) = f.addHead;
        m.OutletRtInfilPos(1, 1, kSlot, kCase) = f.faces;
        m.OutletRtBL(1, 1, kSlot, kCase) = f.bl;
        m.OutletRtLenN(1, 1, kSlot, kCase) = f.lenN;
        m.OutletRtC1(1, 1, kSlot, kCase) = f.c1;
    }

    float Q(InfilFn fn, const Facility& f, float head)
    {
        Place(f);
        int16_t slot = kSlot, c = kCase;
        return fn(m, slot, c, head);
    }

    std::string& Text() { return m.OutletQdText(1, 1, kSlot); }

    Model m;
};

struct QCase {
    const char* what;
    Facility f;
    float head;     // m
    double q;       // m3/s
};

// --- infiltration pond: Kf = 0.014 x + 1.287, Q = ko Kf β Cw Cm S1 / 3600
TEST_F(InfilFormulas, PondFollowsTheBottomFormula)
{
    // ko 0.05, Cw = Cm = 0.9, S1 500: ko Cw Cm S1 / 3600 = 0.05 × 0.81 × 500 / 3600 = 0.005625
    Facility base{.ko = 0.05f, .cw = 0.9f, .cm = 0.9f, .d = 1.0f, .c1 = 500.0};
    Facility deep = base;
    deep.d = 2.0f;
    Facility deepHead = deep;
    deepHead.addHead = 1;
    const std::vector<QCase> cases = {
        // Kf(0) = 1.287: 0.005625 × 1.287
        {"H = 0", base, 0.0f, 0.007239375},
        // Kf(1) = 1.301: 0.005625 × 1.301 (the worked 0.007318)
        {"H = D", base, 1.0f, 0.0073181250},
        // D 2, H 3: Kf(2) = 1.315, β = (2 + 1) / 2 = 1.5: 0.005625 × 1.315 × 1.5
        {"above D, head considered", deepHead, 3.0f, 0.0110953125},
        // the same without the additional head: β = 1, the value at H = D
        {"above D, head not considered", deep, 3.0f, 0.0073968750},
        {"H = D of the deep pond", deep, 2.0f, 0.0073968750},
    };
    for (const QCase& c : cases) EXPECT_NEAR(Q(InfilCalcPond, c.f, c.head), c.q, kTolQ) << c.what;
}

// --- infiltration trench: Kf = 3.093 x + 1.34 W + 0.677, Q = ko Kf α β Cw Cm L / 3600
TEST_F(InfilFormulas, TrenchPositionAndHeadFactorsByFaceCode)
{
    // ko 0.1, Cw = Cm = 0.9, L 12 m, W 1.5 m, D 1 m: ko Cw Cm L / 3600 = 0.00027
    // Below D, H = 0.5: Kf = 1.5465 + 2.01 + 0.677 = 4.2335; α at x = 0.5, x + W = 2:
    //   1: 1  2: 1.5/2 = 0.75  3: 0.5/2 = 0.25  4: 1.75/2 = 0.875  5: 0.25/2 = 0.125  other: 0
    // Above D, H = 1.5 (h = 0.5), head considered: Kf(1) = 5.78; α at D, D + W = 2.5:
    //   1: α 1,   β = (1 × 2 + 1.5 × 1.5) / (2.5 × 1) = 1.7
    //   2: α 0.6, β = 1.5 / 1 = 1.5
    //   3: α 0.4, β = 2 / 1 = 2
    //   4: α 0.8, β = (1 × 2 / 2 + 1.5 × 1.5) / (1 / 2 + 1.5) = 3.25 / 2 = 1.625
    //   5: α 0.2, β = 2
    struct FaceCase {
        int32_t faces;
        double below, above;  // Q (m3/s) at H = 0.5 and H = 1.5
    };
    const std::vector<FaceCase> cases = {
        {1, 0.00027 * 4.2335, 0.00027 * 5.78 * 1.7},
        {2, 0.00027 * 4.2335 * 0.75, 0.00027 * 5.78 * 0.6 * 1.5},
        {3, 0.00027 * 4.2335 * 0.25, 0.00027 * 5.78 * 0.4 * 2.0},
        {4, 0.00027 * 4.2335 * 0.875, 0.00027 * 5.78 * 0.8 * 1.625},
        {5, 0.00027 * 4.2335 * 0.125, 0.00027 * 5.78 * 0.2 * 2.0},
        {0, 0.0, 0.0},
        {6, 0.0, 0.0},
    };
    for (const FaceCase& c : cases) {
        const Facility f{.ko = 0.1f, .cw = 0.9f, .cm = 0.9f, .d = 1.0f, .addHead = 1, .faces = c.faces, .bl = 1.5f, .lenN = 12.0f};
        EXPECT_NEAR(Q(InfilCalcTrench, f, 0.5f), c.below, kTolQ) << "faces " << c.faces;
        EXPECT_NEAR(Q(InfilCalcTrench, f, 1.5f), c.above, kTolQ) << "faces " << c.faces;
    }
}

TEST_F(InfilFormulas, TrenchRoundsAlphaOnlyUpToTheHeight)
{
    // Face 2, W 1 m, D 2 m, head not considered: Kf(2) = 6.186 + 1.34 + 0.677 = 8.203,
    // α(D) = 1 / 3. ko Cw Cm L / 3600 = 0.1 × 36 / 3600 = 0.001.
    const Facility f{.ko = 0.1f, .d = 2.0f, .faces = 2, .bl = 1.0f, .lenN = 36.0f};
    EXPECT_NEAR(Q(InfilCalcTrench, f, 2.0f), 0.001 * 8.203 * 0.333, kTolQ);        // at D: α = 0.333
    EXPECT_NEAR(Q(InfilCalcTrench, f, 5.0f), 0.001 * 8.203 / 3.0, kTolQ);          // above: α = 1/3
    // Face 3 at H = 0: α(0) = 0 / (0 + W) = 0 however deep the trench is.
    EXPECT_EQ(Q(InfilCalcTrench, Facility{.ko = 0.1f, .faces = 3, .bl = 1.0f, .lenN = 36.0f}, 0.0f), 0.0f);
}

// --- cylindrical basin: K1, K2 by diameter, K3 = K1 − K2; Q = ko Kf β Cw Cm N / 3600
TEST_F(InfilFormulas, CylindricalBasinByDiameterAndFaces)
{
    // ko 0.1, Cw = Cm = 1, N 10: ko N / 3600 = 1/3600 per unit of Kf β.
    // R = 1 (quadratic forms), x = 1:
    //   K1 = (0.475 + 0.945) + (6.07 + 1.01) + 2.57 − 0.188 = 10.882
    //   K2 = (1.497 − 0.1) + 1.13 + 0.638 − 0.011 = 3.154;  K3 = 7.728
    // R = 1, x = 0.5: K1 = 1.42 × 0.25 + 7.08 × 0.5 + 2.382 = 6.277
    // R = 2 (linear forms), x = 1:
    //   K1 = (12.488 + 2.853) + 0.93 × 4 + 3.212 − 0.773 = 21.5
    //   K2 = (5.112 − 2.052) + 0.924 × 4 + 1.986 − 0.087 = 8.655;  K3 = 12.845
    // Above D (H 1.5, h 0.5), R 1, head considered:
    //   1: β = (2 × 2 + 1 × 1.5) / (3 × 1) = 1.8333 → 1.833   2: β = 1.5   3: β = 2
    auto basin = [](float r, int32_t faces, int32_t addHead = 2, float n = 10.0f) {
        return Facility{.ko = 0.1f, .d = 1.0f, .addHead = addHead, .faces = faces, .bl = r, .lenN = n};
    };
    const std::vector<QCase> cases = {
        {"R 1, faces 1", basin(1, 1), 1.0f, 10.882 / 3600},
        {"R 1, faces 2", basin(1, 2), 1.0f, 3.154 / 3600},
        {"R 1, faces 3", basin(1, 3), 1.0f, 7.728 / 3600},
        {"R 1, x 0.5", basin(1, 1), 0.5f, 6.277 / 3600},
        {"R 2, faces 1", basin(2, 1), 1.0f, 21.5 / 3600},
        {"R 2, faces 3", basin(2, 3), 1.0f, 12.845 / 3600},
        {"above D, faces 1", basin(1, 1, 1), 1.5f, 10.882 * 1.833 / 3600},
        {"above D, faces 2", basin(1, 2, 1), 1.5f, 3.154 * 1.5 / 3600},
        {"above D, faces 3", basin(1, 3, 1), 1.5f, 7.728 * 2.0 / 3600},
        {"above D, head not considered", basin(1, 1, 2), 1.5f, 10.882 / 3600},
        {"faces 4 (trench only)", basin(1, 4), 1.0f, 0.0},
        {"faces 5 (trench only)", basin(1, 5), 1.0f, 0.0},
        {"N 0", basin(1, 1, 2, 0.0f), 1.0f, 0.0},
        {"N 20 doubles Q", basin(1, 1, 2, 20.0f), 1.0f, 2 * 10.882 / 3600},
    };
    for (const QCase& c : cases) EXPECT_NEAR(Q(InfilCalcCylBasin, c.f, c.head), c.q, kTolQ) << c.what;
}

// --- rectangular basin: square (W = L to 0.001 m) by width range, else the oblong formula with α
TEST_F(InfilFormulas, RectangularBasinSquareAndOblong)
{
    // ko 0.1, Cw = Cm = 1. Square W = L = 2 (1 < W ≤ 10), N 10, x = 1:
    //   K1 = (−0.453 × 4 + 16.578 + 0.753) + 1.458 × 4 + 2.54 + 0.362 = 24.253
    //   K2 = (−0.204 × 4 + 6.332 − 1.936) + 1.345 × 4 + 1.472 + 0.251 = 10.683;  K3 = 13.57
    // Oblong W 2, L 4, N 1, x = 1:
    //   Kf = (13.188 + 3.942 + 4.663) + (2.802 + 0.684) × 4 + 2.428 − 0.834 = 37.331
    //   α faces 2 = 8 / (2 + 4 + 8) = 0.5714 → 0.571, faces 3 = 6 / 14 = 0.4286 → 0.429
    // Above D (H 2, h 1), head considered: faces 2 α = 8/14 unrounded, β = 2;
    //   faces 1: β = ((1 + 2)(2 + 4) + 2 × 8) / ((2 + 4 + 8) × 1) = 34 / 14 = 2.4286 → 2.429
    auto rect = [](float w, double l, int32_t faces, float n, int32_t addHead = 2) {
        return Facility{.ko = 0.1f, .d = 1.0f, .addHead = addHead, .faces = faces, .bl = w, .lenN = n, .c1 = l};
    };
    const std::vector<QCase> cases = {
        {"square, faces 1", rect(2, 2, 1, 10), 1.0f, 24.253 / 3600},
        {"square, faces 2", rect(2, 2, 2, 10), 1.0f, 10.683 / 3600},
        {"square, faces 3", rect(2, 2, 3, 10), 1.0f, 13.57 / 3600},
        {"square, faces 4", rect(2, 2, 4, 10), 1.0f, 0.0},
        {"oblong, faces 1", rect(2, 4, 1, 1), 1.0f, 0.1 * 37.331 / 3600},
        {"oblong, faces 2", rect(2, 4, 2, 1), 1.0f, 0.1 * 37.331 * 0.571 / 3600},
        {"oblong, faces 3", rect(2, 4, 3, 1), 1.0f, 0.1 * 37.331 * 0.429 / 3600},
        {"oblong, faces 4", rect(2, 4, 4, 1), 1.0f, 0.0},
        {"oblong, W > L", rect(4, 2, 1, 1), 1.0f, 0.1 * ((3.297 * 2 + 1.971 * 4 + 4.663) + (1.401 * 4 + 0.684) * 2 + 1.214 * 4 - 0.834) / 3600},
        {"oblong above D, faces 2", rect(2, 4, 2, 1, 1), 2.0f, 0.1 * 37.331 * (8.0 / 14.0) * 2.0 / 3600},
        {"oblong above D, faces 1", rect(2, 4, 1, 1, 1), 2.0f, 0.1 * 37.331 * 2.429 / 3600},
    };
    for (const QCase& c : cases) EXPECT_NEAR(Q(InfilCalcRectBasin, c.f, c.head), c.q, kTolQ) << c.what;
}

TEST_F(InfilFormulas, RectangularBasinIsSquareWhenTheSidesAgreeToTheMillimetre)
{
    // W 2.0004, L 2: both round to 2.000, so the square formula at W = 2.0004 applies:
    //   K1 ≈ 24.253 + dK1/dW × 0.0004 = 24.253 + (−1.812 + 8.289 + 5.832 + 1.27) × 0.0004 = 24.2584
    // W 2, L 2.001: oblong, faces 1 (α 1):
    //   Kf = (6.597297 + 3.942 + 4.663) + 3.486 × 2.001 + 1.594 = 23.771783
    // ko 0.1, N 10: Q = Kf / 3600.
    const Facility square{.ko = 0.1f, .d = 1.0f, .faces = 1, .bl = 2.0004f, .lenN = 10.0f, .c1 = 2.0};
    const Facility oblong{.ko = 0.1f, .d = 1.0f, .faces = 1, .bl = 2.0f, .lenN = 10.0f, .c1 = 2.001};
    EXPECT_NEAR(Q(InfilCalcRectBasin, square, 1.0f), 24.2584 / 3600, 1e-4 / 3600);
    EXPECT_NEAR(Q(InfilCalcRectBasin, oblong, 1.0f), 23.771783 / 3600, kTolQ);
}

// --- large facility: K interpolated in W between the width points; no count
TEST_F(InfilFormulas, LargeFacilityInterpolatesBetweenWidthPoints)
{
    // ko 0.1, Cw = Cm = 1, D 1: Q = 0.1 Kf β / 3600. With L = W, χ = 1 and Kp(x) = (a x + c) L.
    //   W = L = 5, x 1:  K1 = (8.83 + 7.03) × 5 = 79.3
    //   W = L = 10:      K1 = (7.88 + 14.00) × 10 = 218.8 (first interval, weight 1)
    //   W = L = 20:      K1 = (7.06 + 27.06) × 20 = 682.4; K2 = (2.37 + 26.36) × 20 = 574.6; K3 = 107.8
    //   W = L = 50:      K1 = (5.62 + 64.68) × 50 = 3515
    //   W = L = 15:      K1 = ((7.88 + 14) × 15 + (7.06 + 27.06) × 15) / 2 = (328.2 + 511.8) / 2 = 420
    //                    K2 = ((2.29 + 13.84) × 15 + (2.37 + 26.36) × 15) / 2 = (241.95 + 430.95) / 2 = 336.45
    //   W 10, L 20 (χ 2): Kf = (7.88 × 2^−0.446 + 14.00) × 20 = (7.88 × 0.734066 + 14) × 20 = 395.690
    //   above D (W = L = 20, H 2, h 1), faces 1, head considered:
    //     β = ((1 + 2)(20 + 20) + 2 × 400) / ((20 + 20 + 400) × 1) = 920 / 440 = 2.0909 → 2.091
    auto large = [](float w, double l, int32_t faces, int32_t addHead = 2) {
        return Facility{.ko = 0.1f, .d = 1.0f, .addHead = addHead, .faces = faces, .bl = w, .c1 = l};
    };
    const std::vector<QCase> cases = {
        {"W 5", large(5, 5, 1), 1.0f, 0.1 * 79.3 / 3600},
        {"W 10", large(10, 10, 1), 1.0f, 0.1 * 218.8 / 3600},
        {"W 20, faces 1", large(20, 20, 1), 1.0f, 0.1 * 682.4 / 3600},
        {"W 20, faces 2", large(20, 20, 2), 1.0f, 0.1 * 574.6 / 3600},
        {"W 20, faces 3", large(20, 20, 3), 1.0f, 0.1 * 107.8 / 3600},
        {"W 50", large(50, 50, 1), 1.0f, 0.1 * 3515 / 3600},
        {"W 15, faces 1", large(15, 15, 1), 1.0f, 0.1 * 420.0 / 3600},
        {"W 15, faces 2", large(15, 15, 2), 1.0f, 0.1 * 336.45 / 3600},
        {"worked W 10, L 20", large(10, 20, 1), 1.0f, 0.010991396},
        {"above D, head considered", large(20, 20, 1, 1), 2.0f, 0.1 * 682.4 * 2.091 / 3600},
        {"above D, head not considered", large(20, 20, 1, 2), 2.0f, 0.1 * 682.4 / 3600},
        {"W 4 outside the tables", large(4, 4, 1), 1.0f, 0.0},
        {"W 51 outside the tables", large(51, 51, 1), 1.0f, 0.0},
        {"faces 4", large(20, 20, 4), 1.0f, 0.0},
    };
    for (const QCase& c : cases) EXPECT_NEAR(Q(InfilCalcLarge, c.f, c.head), c.q, kTolQ) << c.what;
}

// --- an infiltration discharge never comes out negative
TEST_F(InfilFormulas, NegativeSpecificInfiltrationIsHeldAtZero)
{
    // Large facility W 5, L 10 (χ 2), faces 3: K3(x) = (8.83 × 2^−0.461 − 1.94 × 2^−0.328) × 10 x
    //   + (7.03 − 7.57) × 10 = 48.68 x − 5.4: negative below x ≈ 0.111, held at 0; at x 1 it is
    //   43.2936, Q = 0.1 × 43.2936 / 3600 = 0.00120260.
    // Cylindrical basin of R 0: K1(0) = −0.188 (faces 1) and K3(0) = −0.188 + 0.011 = −0.177.
    const Facility large{.ko = 0.1f, .d = 1.0f, .faces = 3, .bl = 5.0f, .c1 = 10.0};
    EXPECT_EQ(Q(InfilCalcLarge, large, 0.0f), 0.0f);
    EXPECT_EQ(Q(InfilCalcLarge, large, 0.1f), 0.0f);
    EXPECT_GT(Q(InfilCalcLarge, large, 0.2f), 0.0f);
    EXPECT_NEAR(Q(InfilCalcLarge, large, 1.0f), 0.00120260, 1e-8);
    for (int32_t faces : {1, 3}) {
        const Facility cylinder{.ko = 0.1f, .d = 1.0f, .faces = faces, .bl = 0.0f, .lenN = 10.0f};
        EXPECT_EQ(Q(InfilCalcCylBasin, cylinder, 0.0f), 0.0f) << "faces " << faces;
    }
    // A negative K3 at H = D shows as 0.000 and gives 0 in the report's text too.
    const Facility shallow{.ko = 0.1f, .d = 0.05f, .faces = 3, .bl = 5.0f, .c1 = 10.0};
    EXPECT_EQ(Q(InfilCalcLarge, shallow, 0.05f), 0.0f);
    EXPECT_EQ(Text(), "0.1×0.000×1.0×1.0/3600=0.000000(m3/s)");
}

// --- the formula texts, byte-exact, one per kind (evaluated at H = D)
TEST_F(InfilFormulas, FormulaTextPerKind)
{
    struct TextCase {
        const char* what;
        InfilFn fn;
        Facility f;
        std::string text;
    };
    const std::string indent(14, ' ');
    const std::vector<TextCase> cases = {
        {"pond", InfilCalcPond, Facility{.ko = 0.05f, .cw = 0.9f, .cm = 0.9f, .d = 1.0f, .c1 = 500.0},
         "0.05×1.301×0.9×0.9×500.0/3600@ =0.007318(m3/s)"},
        {"trench", InfilCalcTrench,
         Facility{.ko = 0.1f, .cw = 0.9f, .cm = 0.9f, .d = 1.0f, .faces = 1, .bl = 1.5f, .lenN = 12.0f},
         "0.1×(3.093×1.000+1.34×1.500+0.677)@" + indent + "×1.000×0.9×0.9×12.000/3600=0.001561(m3/s)"},
        // 10.882 / 3600 = 0.0030228
        {"cylindrical basin", InfilCalcCylBasin, Facility{.ko = 0.1f, .d = 1.0f, .faces = 1, .bl = 1.0f, .lenN = 10.0f},
         "0.1×10.882×1.0×1.0×10.000/3600@ =0.003023(m3/s)"},
        // 0.1 × 37.331 × 0.571 / 3600 = 0.00059211; Cw 0.85 shows two decimals
        {"oblong basin", InfilCalcRectBasin,
         Facility{.ko = 0.1f, .cw = 0.85f, .d = 1.0f, .faces = 2, .bl = 2.0f, .lenN = 1.0f, .c1 = 4.0},
         "0.1×37.331×0.571×0.85×1.0×1.000/3600@ =0.000503(m3/s)"},
        {"square basin", InfilCalcRectBasin, Facility{.ko = 0.0125f, .d = 1.0f, .faces = 3, .bl = 2.0f, .lenN = 4.0f, .c1 = 2.0},
         "0.0125×13.570×1.0×1.0×4.000/3600@ =0.000188(m3/s)"},
        {"large facility", InfilCalcLarge, Facility{.ko = 0.1f, .d = 1.0f, .faces = 1, .bl = 10.0f, .c1 = 20.0},
         "0.1×395.690×1.0×1.0/3600=0.010991(m3/s)"},
    };
    for (const TextCase& c : cases) {
        Text().clear();
        Q(c.fn, c.f, c.f.d);
        EXPECT_EQ(Text(), c.text) << c.what;
    }
}

TEST_F(InfilFormulas, FormulaTextIsKeptByTheHeadRule)
{
    const Facility pond{.ko = 0.05f, .cw = 0.9f, .cm = 0.9f, .d = 1.0f, .c1 = 500.0};
    const std::string atD = "0.05×1.301×0.9×0.9×500.0/3600@ =0.007318(m3/s)";

    // First met above D: no text yet.
    Q(InfilCalcPond, pond, 1.5f);
    EXPECT_EQ(Text(), "");
    // Below D with no text: the text of H = D, not of this head, is written.
    EXPECT_NEAR(Q(InfilCalcPond, pond, 0.5f), 0.005625 * (0.007 + 1.287), kTolQ);
    EXPECT_EQ(Text(), atD);

    // Another case with a larger area: below and above D leave the stored text alone ...
    Facility wider = pond;
    wider.c1 = 1000.0;
    Q(InfilCalcPond, wider, 0.5f);
    Q(InfilCalcPond, wider, 1.5f);
    EXPECT_EQ(Text(), atD);
    // ... but H = D exactly rewrites it.
    Q(InfilCalcPond, wider, 1.0f);
    EXPECT_EQ(Text(), "0.05×1.301×0.9×0.9×1000.0/3600@ =0.014636(m3/s)");

    // The text builder writes only at H = D and returns the same Q as the formula function.
    Place(pond);
    int16_t slot = kSlot, c = kCase;
    float below = 0.5f, height = 1.0f;
    EXPECT_EQ(InfilTextPond(m, slot, c, below), InfilCalcPond(m, slot, c, below));
    EXPECT_EQ(Text(), "0.05×1.301×0.9×0.9×1000.0/3600@ =0.014636(m3/s)");
    InfilTextPond(m, slot, c, height);
    EXPECT_EQ(Text(), atD);
    // Only the facility's own slot is written.
    EXPECT_EQ(m.OutletQdText(1, 1, 1), "");
}

}  // namespace
}  // namespace kelvo
