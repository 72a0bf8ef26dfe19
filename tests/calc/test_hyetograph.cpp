// Design hyetographs of a pond and of its river basin: the block increments of the intensity
// formulas, their arrangement into each shape, the completion of a 24-hour rainfall, the junction
// of two formulas, the Ishiguro type and the river side's rounding.
#include "core/calc/hyetograph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/model/modelalloc.h"
#include "tests/routing/pond_fixture.h"

namespace kelvo {
namespace {

constexpr double kTolMm = 1e-9;       // mm or mm/hr: the same double arithmetic in another order
constexpr double kTolSlope = 1e-6;    // relative: central difference of tau r(tau) against the formula
constexpr double kMinPerHour = 60.0;  // rain (mm) = pitch (min) x intensity (mm/hr) / 60

// An intensity formula: a, b (double), n, m (single); x = n / m.
struct Coef {
    double a, b;
    float n, m;
};

// r = 5000 / (t^0.75 + 40), t in minutes: blocks strictly decreasing.
constexpr Coef kFormula = {5000, 40, 3, 4};

// Mean intensity of the formula at t, written out by form.
double Mean(int form, const Coef& f, double t)
{
    const double x = f.n / f.m;
    if (form == 0) return f.a / (std::pow(t, x) + f.b);
    if (form == 1) return f.a / std::pow(t + f.b, x);
    return f.a / std::pow(std::sqrt(t) + f.b, x);
}

// One pond (fixture::SizeOnePond) with the river tables sized too, for the river basin's rainfall.
void PondWithRiverTables(Model& m)
{
    fixture::SizeOnePond(m);
    ModelAlloc2(m);
}

// The pond's rainfall: one formula (adopted = formula 1 = kFormula), own duration.
void PondRain(Model& m, int16_t shape, float pitch, float hours, int steps)
{
    m.FormulaForm = kFormulaFormGeneral;
    m.HyetoShape(1, 1) = shape;
    m.DurationMode(1, 1) = kDurationModeOwn;
    m.RainHours(1, 1) = hours;
    m.FormulaMerge(1, 1) = kCodeUnset;
    m.FormulaJunction(1, 1) = 0;
    m.FormulaA1(1, 1) = m.FormulaAAdopted(1, 1) = kFormula.a;
    m.FormulaB1(1, 1) = m.FormulaBAdopted(1, 1) = kFormula.b;
    m.FormulaN1(1, 1) = m.FormulaNSynth(1, 1) = kFormula.n;
    m.FormulaM1(1, 1) = m.FormulaMSynth(1, 1) = kFormula.m;
    m.TiUnitFactor(1, 1) = 1.0f;
    m.RainPitch(1, 1) = pitch;
    m.RainStepCount = steps;
}

// The river's own rainfall: as PondRain on the river-side variables.
void RiverRain(Model& m, int16_t shape, float pitch, float hours, int steps)
{
    m.FormulaForm = kFormulaFormGeneral;
    m.RiverRainSame(1, 1) = kRiverRainOwn;
    m.RiverHyetoShape(1, 1) = shape;
    m.RiverDurationMode(1, 1) = kDurationModeOwn;
    m.RiverRainHours(1, 1) = hours;
    m.RiverFormulaMerge(1, 1) = kCodeUnset;
    m.RiverFormulaJunction(1, 1) = 0;
    m.RiverFormulaA3(1, 1) = kFormula.a;
    m.RiverFormulaB3(1, 1) = kFormula.b;
    m.RiverFormulaN3(1, 1) = kFormula.n;
    m.RiverFormulaM3(1, 1) = kFormula.m;
    m.RiverTiUnitFactor(1, 1) = 1.0f;
    m.RiverRainPitch(1, 1) = pitch;
    m.RiverRainStepCount = steps;
}

std::vector<double> Series(const PondSeries<double>& t, int steps)
{
    std::vector<double> v;
    for (int i = 1; i <= steps; ++i) v.push_back(t(1, 1, i));
    return v;
}

// Which block (1 = largest) each position holds, the blocks being all different.
std::vector<int> BlockOrder(const std::vector<double>& v)
{
    std::vector<int> order;
    for (double x : v) {
        int rank = 1;
        for (double y : v) rank += y > x ? 1 : 0;
        order.push_back(rank);
    }
    return order;
}

// Increments I_n = n r_n - (n - 1) r_(n-1) of kFormula at t_n = n x pitch, n = 1..count.
std::vector<double> Increments(const Coef& f, double pitch, int count)
{
    std::vector<double> in;
    double before = 0;
    for (int n = 1; n <= count; ++n) {
        const double depth = n * Mean(0, f, n * pitch);
        in.push_back(depth - before);
        before = depth;
    }
    return in;
}

struct OrderCase {
    bool river;
    int16_t shape;
    float pitch;  // min; with T = 1 h: 10 gives M = 6, 12 gives M = 5
    std::vector<int> blocks;
};

TEST(Hyetograph, ArrangesTheBlocksIntoEachShape)
{
    const std::vector<OrderCase> cases = {
        {false, 1, 10, {1, 2, 3, 4, 5, 6}},
        {false, 3, 10, {6, 5, 4, 3, 2, 1}},
        {false, 2, 10, {5, 3, 1, 2, 4, 6}},
        {false, 2, 12, {5, 3, 1, 2, 4}},
        {false, 12, 10, {6, 4, 2, 1, 3, 5}},
        {false, 12, 12, {4, 2, 1, 3, 5}},
        {true, 1, 12, {1, 2, 3, 4, 5}},
        {true, 3, 12, {5, 4, 3, 2, 1}},
        {true, 2, 10, {5, 3, 1, 2, 4, 6}},
        {true, 2, 12, {4, 2, 1, 3, 5}},
        {true, 12, 12, {4, 2, 1, 3, 5}},  // the river has no shape 12: central in one pass
    };
    for (const OrderCase& c : cases) {
        Model m;
        PondWithRiverTables(m);
        const int steps = static_cast<int>(c.blocks.size());
        PondSeries<double>* intensity = &m.RiverRainSeries;
        PondSeries<double>* rain = &m.RainSeries;
        if (c.river) {
            RiverRain(m, c.shape, c.pitch, 1, steps);
            RiverHydrograph(m);
            intensity = &m.RiverStepMeanIntensity;
            rain = &m.RiverStepRain;
        } else {
            PondRain(m, c.shape, c.pitch, 1, steps);
            BasinHydrograph(m);
        }
        const std::string label = (c.river ? "river shape " : "pond shape ") + std::to_string(c.shape) +
                                  " M " + std::to_string(steps);
        EXPECT_EQ(BlockOrder(Series(*intensity, steps)), c.blocks) << label;
        for (int i = 1; i <= steps; ++i)
            EXPECT_NEAR((*rain)(1, 1, i), c.pitch * (*intensity)(1, 1, i) / kMinPerHour, kTolMm) << label;
    }
}

TEST(Hyetograph, FrontLoadedHourHoldsTheFormulasOneHourDepth)
{
    Model m;
    PondWithRiverTables(m);
    PondRain(m, 1, 10, 1, 6);
    BasinHydrograph(m);
    // depth of 1 h = 60 min x r(60) / 60 = 6 blocks x r_6 x 10 min / 60
    double total = 0;
    for (double r : Series(m.RainSeries, 6)) total += r;
    EXPECT_NEAR(total, 6 * Mean(0, kFormula, 60) * 10 / kMinPerHour, kTolMm);
    // the first block: r(10) over 10 minutes, also the largest
    EXPECT_NEAR(m.RainSeries(1, 1, 1), Mean(0, kFormula, 10) * 10 / kMinPerHour, kTolMm);
    EXPECT_DOUBLE_EQ(m.PeakRain, m.RainSeries(1, 1, 1));
    EXPECT_EQ(m.NegativeIntensity, 0);
    EXPECT_DOUBLE_EQ(m.FormulaAEdit, kFormula.a);  // the edit buffers hold the formula of the last block
}

struct LongRainCase {
    float hours;
    double expectedTotal;  // mm: the probable rainfall of the duration
};

TEST(Hyetograph, TwentyFourHourRainIsCompletedFromTheProbableRainfalls)
{
    // Pitch 60 min: N = 24 formula blocks; rain of a block = its intensity.
    constexpr double kRain48 = 600, kRain72 = 680, kRainLong = 800;  // 24 r(1440) is about 439 mm
    const double r24 = Mean(0, kFormula, 1440);
    const std::vector<LongRainCase> cases = {{48, kRain48}, {72, kRain72}, {120, kRainLong}};
    for (const LongRainCase& c : cases) {
        Model m;
        PondWithRiverTables(m);
        const int steps = static_cast<int>(c.hours);
        PondRain(m, 1, 60, c.hours, steps);
        m.DurationMode(1, 1) = kDurationMode24h;
        m.Rain48(1, 1) = kRain48;
        m.Rain72(1, 1) = kRain72;
        m.RainLong(1, 1) = kRainLong;
        BasinHydrograph(m);

        double total = 0;
        for (double r : Series(m.RainSeries, steps)) total += r;
        EXPECT_NEAR(total, c.expectedTotal, 1e-9) << c.hours;
        EXPECT_NEAR(m.RainSeries(1, 1, 25), kRain48 / 24 - r24, kTolMm) << c.hours;  // hours 24..48
        EXPECT_NEAR(m.RainSeries(1, 1, 48), kRain48 / 24 - r24, kTolMm) << c.hours;
        if (c.hours >= 72) {
            EXPECT_NEAR(m.RainSeries(1, 1, 49), (kRain72 - kRain48) / 24, kTolMm) << c.hours;  // hours 48..72
        }
        if (c.hours > 72) {
            EXPECT_NEAR(m.RainSeries(1, 1, 120), (kRainLong - kRain72) / 48, kTolMm) << c.hours;  // hours 72..120
        }
    }
}

TEST(Hyetograph, JunctionNineNineNineNineTakesTheMeanOfBothFormulas)
{
    constexpr Coef kSecond = {3000, 20, 7, 10};
    for (int16_t merge : {0, 1}) {
        Model m;
        PondWithRiverTables(m);
        PondRain(m, 1, 10, 1, 6);
        m.FormulaMerge(1, 1) = merge;
        m.FormulaJunction(1, 1) = kFormulaJunctionMean;
        m.FormulaA2(1, 1) = kSecond.a;
        m.FormulaB2(1, 1) = kSecond.b;
        m.FormulaN2(1, 1) = kSecond.n;
        m.FormulaM2(1, 1) = kSecond.m;
        BasinHydrograph(m);
        // the depth of the first n blocks is n x (r1 + r2) / 2 at t = 10 n: no junction correction
        double depth = 0;
        for (int n = 1; n <= 6; ++n) {
            depth += m.RiverRainSeries(1, 1, n);
            const double t = 10.0 * n;
            EXPECT_NEAR(depth, n * (Mean(0, kFormula, t) + Mean(0, kSecond, t)) / 2, kTolMm) << merge << " n " << n;
        }
    }
}

TEST(Hyetograph, SideBySideFormulasSkipTheJunctionBlock)
{
    // R = 30 min, pitch 10: blocks 1..3 from formula 1, 4..6 from formula 2 (larger), so block 4
    // carries the jump between the formulas. Front-loaded: position J = 30 / 10 + 1 = 4 takes block
    // 5; back-loaded: position i = 6 - 3 = 3 takes block 6 - 3 + 2 = 5.
    constexpr Coef kSecond = {6000, 40, 3, 4};
    std::vector<double> block;
    double before = 0;
    for (int n = 1; n <= 6; ++n) {
        const double depth = n * Mean(0, n * 10 > 30 ? kSecond : kFormula, n * 10.0);
        block.push_back(depth - before);
        before = depth;
    }
    auto b = [&](int k) { return block[static_cast<std::size_t>(k - 1)]; };
    const std::vector<std::pair<int16_t, std::vector<double>>> cases = {
        {1, {b(1), b(2), b(3), b(5), b(5), b(6)}},
        {3, {b(6), b(5), b(5), b(3), b(2), b(1)}},
    };
    for (const auto& [shape, expected] : cases) {
        Model m;
        PondWithRiverTables(m);
        PondRain(m, shape, 10, 1, 6);
        m.FormulaMerge(1, 1) = kFormulaMergeSideBySide;
        m.FormulaJunction(1, 1) = 30;
        m.FormulaA2(1, 1) = kSecond.a;
        m.FormulaB2(1, 1) = kSecond.b;
        m.FormulaN2(1, 1) = kSecond.n;
        m.FormulaM2(1, 1) = kSecond.m;
        BasinHydrograph(m);
        const std::vector<double> got = Series(m.RiverRainSeries, 6);
        for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(got[i], expected[i], kTolMm) << shape << " pos " << i + 1;
        EXPECT_DOUBLE_EQ(m.FormulaAEdit, kSecond.a);  // the last block used formula 2
    }
}

TEST(Hyetograph, NegativeIncrementsAreFlaggedAndUsedAsZero)
{
    // x = 1.5 > 1: the cumulative depth a n / ((10 n)^1.5 + b) falls after its maximum.
    Model m;
    PondWithRiverTables(m);
    PondRain(m, 1, 10, 24, 144);
    m.FormulaAAdopted(1, 1) = 1000;
    m.FormulaBAdopted(1, 1) = 10;
    m.FormulaNSynth(1, 1) = 3;
    m.FormulaMSynth(1, 1) = 2;
    BasinHydrograph(m);
    EXPECT_EQ(m.NegativeIntensity, 1);
    int zeros = 0;
    for (int i = 1; i <= 144; ++i) {
        EXPECT_GE(m.RiverRainSeries(1, 1, i), 0.0) << i;
        EXPECT_GE(m.RainSeries(1, 1, i), 0.0) << i;
        zeros += m.RainSeries(1, 1, i) == 0 ? 1 : 0;
    }
    EXPECT_GT(zeros, 100);
    EXPECT_GT(m.RainSeries(1, 1, 1), 0.0);
}

TEST(Hyetograph, RainlessFirstBlockMovesTheRainToTheFront)
{
    // a < 0, x = 1.5: the first increment is negative (used as 0), the later ones positive. The
    // blocks after the last rainless one (block 1) move to the front; the freed last block is 0.
    constexpr Coef kOdd = {-1000, 10, 3, 2};
    Model m;
    PondWithRiverTables(m);
    PondRain(m, 1, 10, 1, 6);
    m.FormulaAAdopted(1, 1) = kOdd.a;
    m.FormulaBAdopted(1, 1) = kOdd.b;
    m.FormulaNSynth(1, 1) = kOdd.n;
    m.FormulaMSynth(1, 1) = kOdd.m;
    BasinHydrograph(m);

    const std::vector<double> in = Increments(kOdd, 10, 6);
    ASSERT_LT(in[0], 0.0);
    const std::vector<double> expected = {in[1], in[2], in[3], in[4], in[5], 0.0};
    const std::vector<double> got = Series(m.RiverRainSeries, 6);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(got[i], expected[i], kTolMm) << "pos " << i + 1;
    EXPECT_NEAR(m.PeakRain, in[1] * 10 / kMinPerHour, kTolMm);  // the largest block met by the scan
    EXPECT_EQ(m.NegativeIntensity, 1);
}

TEST(Hyetograph, FormulaWithoutDivisorGivesNoRain)
{
    // m = 0 fails the guard from the first block on: r_n stays 0, no block has rain.
    struct Case {
        int16_t junction;
        float adoptedM, secondM;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 4}, {9999, 4, 0}}) {
        Model m;
        PondWithRiverTables(m);
        PondRain(m, 2, 10, 1, 6);
        m.FormulaJunction(1, 1) = c.junction;
        m.FormulaMSynth(1, 1) = c.adoptedM;
        m.FormulaM1(1, 1) = c.adoptedM;
        m.FormulaA2(1, 1) = kFormula.a;
        m.FormulaN2(1, 1) = kFormula.n;
        m.FormulaM2(1, 1) = c.secondM;
        BasinHydrograph(m);
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(m.RiverRainSeries(1, 1, i), 0.0) << c.junction << " pos " << i;
            EXPECT_EQ(m.RainSeries(1, 1, i), 0.0) << c.junction << " pos " << i;
        }
        EXPECT_EQ(m.PeakRain, 0.0);
    }
}

// tau r(tau) of the formula, differentiated by a central difference.
double NumericSlope(int form, const Coef& f, double tau)
{
    const double h = tau * 1e-5;
    return ((tau + h) * Mean(form, f, tau + h) - (tau - h) * Mean(form, f, tau - h)) / (2 * h);
}

struct FormCase {
    int16_t form;
    Coef f;
};

TEST(Hyetograph, IshiguroIntensityIsTheSlopeOfTheDepth)
{
    // CH = 0: position i holds block i at tau = (i - 1) x 10 min; position 1 the mean over 10 min.
    const std::vector<FormCase> cases = {
        {0, {5000, 40, 3, 4}},
        {1, {1500, 15, 7, 10}},
        {2, {800, 1.5f, 6, 5}},
    };
    for (const FormCase& c : cases) {
        Model m;
        PondWithRiverTables(m);
        PondRain(m, 4, 10, 1, 6);
        m.FormulaForm = c.form;
        m.PeakPosition(1, 1) = 0;
        m.FormulaAAdopted(1, 1) = c.f.a;
        m.FormulaBAdopted(1, 1) = c.f.b;
        m.FormulaNSynth(1, 1) = c.f.n;
        m.FormulaMSynth(1, 1) = c.f.m;
        BasinHydrograph(m);
        EXPECT_NEAR(m.RiverRainSeries(1, 1, 1), Mean(c.form, c.f, 10), kTolMm) << c.form;
        for (int i = 2; i <= 6; ++i) {
            const double slope = NumericSlope(c.form, c.f, (i - 1) * 10.0);
            EXPECT_NEAR(m.RiverRainSeries(1, 1, i), slope, std::abs(slope) * kTolSlope) << c.form << " pos " << i;
            EXPECT_NEAR(m.RainSeries(1, 1, i), m.RiverRainSeries(1, 1, i) * 10 / kMinPerHour, kTolMm);
        }
        EXPECT_DOUBLE_EQ(m.PeakRain, m.RainSeries(1, 1, 1));
    }
}

TEST(Hyetograph, IshiguroPeakPosition)
{
    struct Case {
        float ch;
        int kp;
        std::vector<int> block;  // block of each position
        std::vector<float> scale;  // time scale f of each position
    };
    const std::vector<Case> cases = {
        // kp = Int(6 x 0.5 + 0.5) = 3: rising side 3, 2, 1 <- blocks 1, 2, 3; falling 4, 5, 6 <- 2, 3, 4
        {0.5f, 3, {3, 2, 1, 2, 3, 4}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
        // Int(6 x 0.05 + 0.5) = 0: the peak stays at position 1, the falling side fills 2..6
        {0.05f, 1, {1, 2, 3, 4, 5, 6}, {0.05f, 0.95f, 0.95f, 0.95f, 0.95f, 0.95f}},
    };
    for (const Case& c : cases) {
        Model m;
        PondWithRiverTables(m);
        PondRain(m, 4, 10, 1, 6);
        m.PeakPosition(1, 1) = c.ch;
        BasinHydrograph(m);
        for (int i = 1; i <= 6; ++i) {
            const int k = c.block[static_cast<std::size_t>(i - 1)];
            const float f = c.scale[static_cast<std::size_t>(i - 1)];
            const double expected =
                k == 1 ? Mean(0, kFormula, 10) : NumericSlope(0, kFormula, static_cast<float>((k - 1) * 10.0f / f));
            EXPECT_NEAR(m.RiverRainSeries(1, 1, i), expected, expected * kTolSlope) << c.ch << " pos " << i;
        }
        EXPECT_DOUBLE_EQ(m.PeakRain, m.RainSeries(1, 1, c.kp)) << c.ch;
        EXPECT_GT(m.PeakRain, 0.0) << c.ch;
    }
}

TEST(Hyetograph, RiverRoundsMeanAndCumulativeDepth)
{
    // r = a / (t + 10) with x = 1 and a = 40 r_3: r_3 at t = 30 min is kept to 0.00001, the depth
    // 3 r_3 to 0.001, and the first three blocks add up to that depth.
    struct Case {
        double r3;      // mm/hr
        double depth3;  // mm
        double depth1;  // mm: r_1 = 2 r_3 kept the same way
    };
    const std::vector<Case> cases = {
        // 12.3456789 -> 12.34568; Int(3 x 12.34568 x 1000 + 0.5) / 1000 = 37.037 (unrounded 37.0370367)
        {12.3456789, 37.037, 24.691},
        // 12.3458334 -> 12.34583; 3 x 12.34583 = 37.03749 -> 37.037, where 3 x 12.3458334 = 37.0375002
        // would give 37.038
        {12.3458334, 37.037, 24.692},
    };
    for (const Case& c : cases) {
        Model m;
        PondWithRiverTables(m);
        RiverRain(m, 1, 10, 1, 6);
        m.FormulaForm = kFormulaFormNagano;
        m.RiverFormulaA3(1, 1) = 40 * c.r3;
        m.RiverFormulaB3(1, 1) = 10;
        m.RiverFormulaN3(1, 1) = 1;
        m.RiverFormulaM3(1, 1) = 1;
        RiverHydrograph(m);
        const double depth3 = m.RiverStepMeanIntensity(1, 1, 1) + m.RiverStepMeanIntensity(1, 1, 2) +
                              m.RiverStepMeanIntensity(1, 1, 3);
        EXPECT_NEAR(depth3, c.depth3, 1e-12) << c.r3;
        EXPECT_NEAR(m.RiverStepMeanIntensity(1, 1, 1), c.depth1, 1e-12) << c.r3;
        EXPECT_NEAR(m.RiverPeakRain, c.depth1 * 10 / kMinPerHour, 1e-12) << c.r3;
    }
}

TEST(Hyetograph, RiverTakesThePondsRainfallButKeepsItsPeakPosition)
{
    Model m;
    PondWithRiverTables(m);
    PondRain(m, 2, 12, 1, 5);
    m.FormulaCount(1, 1) = 1;
    m.TiUnit(1, 1) = kTiUnitMinutes;
    m.TiUnitText(1, 1) = "分";
    m.Rain48(1, 1) = 300;
    m.PeakPosition(1, 1) = 0.2f;
    RiverRain(m, 1, 12, 3, 5);
    m.RiverFormulaA3(1, 1) = 1;
    m.RiverFormulaM1(1, 1) = 9;
    m.RiverPeakPosition(1, 1) = 0.8f;
    m.RiverRainSame(1, 1) = kRiverRainSameAsPond;

    BasinHydrograph(m);
    RiverHydrograph(m);
    EXPECT_EQ(m.RiverHyetoShape(1, 1), 2);
    EXPECT_EQ(m.RiverRainHours(1, 1), 1.0f);
    EXPECT_EQ(m.RiverFormulaA3(1, 1), kFormula.a);
    EXPECT_EQ(m.RiverFormulaM1(1, 1), kFormula.m);
    EXPECT_EQ(m.RiverRain48(1, 1), 300.0);
    EXPECT_EQ(m.RiverTiUnitText(1, 1), "分");
    EXPECT_EQ(m.RiverFormulaCount(1, 1), 1);
    EXPECT_EQ(m.RiverPeakPosition(1, 1), 0.8f);  // not copied
    // central with M = 5: the pond 5, 3, 1, 2, 4; the river in one pass 4, 2, 1, 3, 5
    EXPECT_EQ(BlockOrder(Series(m.RiverRainSeries, 5)), (std::vector<int>{5, 3, 1, 2, 4}));
    EXPECT_EQ(BlockOrder(Series(m.RiverStepMeanIntensity, 5)), (std::vector<int>{4, 2, 1, 3, 5}));

    // both Ishiguro type on the same rainfall: the pond peaks at Int(5 x 0.2 + 0.5) = 1, the river
    // at Int(5 x 0.8 + 0.5) = 4
    m.HyetoShape(1, 1) = kHyetoShapeIshiguro;
    BasinHydrograph(m);
    RiverHydrograph(m);
    EXPECT_EQ(BlockOrder(Series(m.RiverRainSeries, 5))[0], 1);
    EXPECT_EQ(BlockOrder(Series(m.RiverStepMeanIntensity, 5))[3], 1);
    EXPECT_DOUBLE_EQ(m.RiverPeakRain, m.RiverStepRain(1, 1, 4));
}

TEST(Hyetograph, ALongerRunLeavesNoTraceInAShorterOne)
{
    Model m;
    PondWithRiverTables(m);
    auto shortRun = [&] {
        PondRain(m, 2, 10, 1, 6);
        BasinHydrograph(m);
        return std::make_pair(Series(m.RiverRainSeries, 6), Series(m.RainSeries, 6));
    };
    const auto first = shortRun();
    PondRain(m, 1, 10, 48, 288);
    m.DurationMode(1, 1) = kDurationMode24h;
    m.Rain48(1, 1) = 500;
    BasinHydrograph(m);
    ASSERT_GE(m.RainSeries.ubound(3), 288);
    const auto again = shortRun();
    EXPECT_EQ(again, first);
    for (int i = 7; i <= m.RainSeries.ubound(3); ++i) ASSERT_EQ(m.RainSeries(1, 1, i), 0.0) << i;
}

}  // namespace
}  // namespace kelvo
