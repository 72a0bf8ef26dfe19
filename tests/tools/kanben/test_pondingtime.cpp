// The ponding time through an orifice: the formula and its rounding to 0.01 min, the refusals
// before any root is taken, and the inputs taken from the current pond on a start from the
// level-area-volume screen.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "tools/kanben/pondingtime.h"

namespace kelvo {
namespace {

// Fills the five inputs of the drain calculation. H1 goes to slot 1 of DrainH1; slot 2, where the
// calculation leaves its minutes, is not touched, so a result put there beforehand survives this
// call.
void SetDrain(Model& m, float area, float c, float a, float h1, float h2)
{
    m.DrainArea = area;
    m.DrainCoefC = c;
    m.DrainOrificeArea = a;
    m.DrainH1(1) = h1;
    m.DrainH2 = h2;
}

TEST(PondingTime, DrainsTheStorageThroughItsOrificeToAHundredthOfAMinute)
{
    struct Case {
        float area, c, a, h1, h2;
        float minutes;
        const char* why;
    };
    // The last two rows hold the floor at zero: with H1 0.5 and H2 2 the root difference is
    // 0.70711 − 1.41421 = −0.70711, which would otherwise come out as a negative time. Neither row
    // counts as a refusal.
    const Case cases[] = {
        // (1.41421 − 0.70711) · 2000 / (0.06 · 4.42719) / 60 = 88.734
        {1000, 0.6f, 0.1f, 2, 0.5f, 88.73f, "the worked example"},
        // a raw time held as the single 12.3449993 (just below 12.345): 100·T in single precision
        // is 1234.49988, so it rounds down
        {223.992f, 0.6f, 0.161f, 2, 0.5f, 12.34f, "a raw value a hair below the half"},
        {1000, 0.6f, 0.1f, 1.5f, 1.5f, 0, "H1 = H2 drains nothing"},
        {1000, 0.6f, 0.1f, 0.5f, 2, 0, "H2 above H1 shows 0"},
    };
    for (const Case& c : cases) {
        // A new model for each row, so a raised ToolCalcFresh can only come from this row's run.
        Model m;
        SetDrain(m, c.area, c.c, c.a, c.h1, c.h2);
        EXPECT_EQ(HAISUIKEISAN(m), std::nullopt) << c.why;
        // Compared exactly, not within a tolerance: the rounded time has to be the very single
        // that the literal gives.
        EXPECT_EQ(m.DrainH1(2), c.minutes) << c.why;
        EXPECT_EQ(m.ToolCalcFresh, 1) << c.why;
    }
}

TEST(PondingTime, RefusesAMissingOrNegativeInputBeforeTakingARoot)
{
    struct Case {
        float area, c, a, h1, h2;
        const std::string& message;
    };
    // A zero input gets the shared "missing" message, a negative one the message of its own field.
    // Where C and a are both negative, C is the one reported, and their product of +0.06 must not
    // let them through.
    const Case cases[] = {
        {0, 0.6f, 0.1f, 2, 0.5f, kDrainMissingMessage},
        {1000, 0, 0.1f, 2, 0.5f, kDrainMissingMessage},  // C·a is 0
        {1000, 0.6f, 0.1f, 0, 0.5f, kDrainMissingMessage},
        {1000, 0.6f, 0.1f, 2, 0, kDrainMissingMessage},
        {-5, 0.6f, 0.1f, 2, 0.5f, kDrainAreaMessage},
        {1000, -0.6f, -0.1f, 2, 0.5f, kDrainCoefMessage},  // a positive C·a of two negatives
        {1000, 0.6f, -0.1f, 2, 0.5f, kDrainOrificeMessage},
        {1000, 0.6f, 0.1f, -2, 0.5f, kDrainH1Message},
        {1000, 0.6f, 0.1f, 2, -0.5f, kDrainH2Message},
    };
    for (const Case& c : cases) {
        Model m;
        m.DrainH1(2) = 12.5f;  // an earlier result stays
        SetDrain(m, c.area, c.c, c.a, c.h1, c.h2);
        EXPECT_EQ(HAISUIKEISAN(m), c.message) << c.area << " " << c.c << " " << c.a << " " << c.h1 << " " << c.h2;
        EXPECT_EQ(m.DrainH1(2), 12.5f);
        // A refusal leaves the flag down, so the kept 12.5 is not presented as a new result.
        EXPECT_EQ(m.ToolCalcFresh, 0);
    }
}

TEST(PondingTime, DefaultsACoefficientAndAnAreaOfZero)
{
    Model m;
    DefaultDrainInputs(m);
    EXPECT_EQ(m.DrainCoefC, 0.6f);
    EXPECT_EQ(m.DrainArea, 0.0001f);
    // Values already entered must survive a second call; only zeros are replaced. A zero area
    // would be refused as missing by HAISUIKEISAN.
    m.DrainCoefC = 0.7f;
    m.DrainArea = 25;
    DefaultDrainInputs(m);
    EXPECT_EQ(m.DrainCoefC, 0.7f);
    EXPECT_EQ(m.DrainArea, 25.0f);
}

// One stage with one pond, whose geometry gives d = 12.5 − 10 = 2.5. The mode and the counts are
// set before ModelAllocReset and the pond's own values after it; keep that order when adding a
// field.
struct PondFixture {
    Model m;
    explicit PondFixture(int16_t productMode = kProductNetwork)
    {
        m.ProductMode = productMode;
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        ModelAllocReset(m);
        m.CurStage = 1;
        m.CurPond = 1;
        // 901 divides evenly by neither depth used below (360.4 and 450.5), so the dropped
        // fraction shows in the area.
        m.RoughVolume = 901;
        m.OutletSill(1, 1, 1) = 10.0;
        m.OutletSill(1, 1, 11) = 12.5;  // d = 2.5 m
        m.OutletBL(1, 1, 1, 1) = 0.3f;
        m.OutletDL(1, 1, 1, 1) = 0.2f;
        m.OutletRtShape(1, 1, 1, 1) = kOutletRectOrifice;
        // Stored inputs that differ from what the pond yields (360, 0.06, 2.4), so a test can tell
        // a value taken from one kept.
        SetDrain(m, 7, 0.8f, 0.5f, 3, 1);
    }
};

TEST(PondingTime, TakesTheAreaOrificeAndDepthFromTheCurrentPond)
{
    struct Case {
        int16_t shape, circularCalc;
        float orifice;
        const char* why;
    };
    const Case cases[] = {
        {kOutletRectOrifice, kCircularAsCircle, 0.06f, "BL · DL = 0.3 · 0.2"},
        {kOutletCircOrifice, kCircularAsCircle, 0.071f, "a circle of diameter 0.3: 0.0707 to 0.071"},
        {kOutletCircOrifice, kCircularAsSquare, 0.06f, "a circle computed as its rectangle"},
    };
    for (const Case& c : cases) {
        PondFixture f;
        // Changes the rectangular outlet set by the fixture. BL and DL stay at 0.3 and 0.2, so H1
        // is 2.5 − 0.1 = 2.4 for the circle too: half of DL is deducted, not half the diameter.
        f.m.OutletRtShape(1, 1, 1, 1) = c.shape;
        f.m.CircularOrificeCalc = c.circularCalc;
        EXPECT_TRUE(TakeDrainFromPond(f.m)) << c.why;
        EXPECT_EQ(f.m.DrainArea, 360.0f) << "Int(901 / 2.5) drops the fraction of 360.4";
        EXPECT_EQ(f.m.DrainOrificeArea, c.orifice) << c.why;
        EXPECT_EQ(f.m.DrainH1(1), 2.4f) << "H1 = d − DL/2";
        EXPECT_EQ(f.m.DrainCoefC, 0.8f) << "C is not the pond's";
        EXPECT_EQ(f.m.DrainH2, 1.0f) << "nor is H2";
    }
}

TEST(PondingTime, ALateralPondWithoutOutletsMeasuresFromTheRiverBedToTheWeirCrest)
{
    // The fixture's sills still say 2.5 m, which would give an area of 360; 450 shows that the
    // depth came from bed and crest, 5 − 3 = 2. H1 still deducts half of DL: 2 − 0.1 = 1.9.
    PondFixture f(kProductLateral);
    f.m.LatOutletPresent(1, 1) = 2;
    f.m.RiverBedLevel(1, 1) = 3;
    f.m.WeirCrest(1, 1) = 5;  // d = 2 m
    EXPECT_TRUE(TakeDrainFromPond(f.m));
    EXPECT_EQ(f.m.DrainArea, 450.0f);  // Int(901 / 2)
    EXPECT_EQ(f.m.DrainH1(1), 1.9f);
}

TEST(PondingTime, APondWithoutDepthKeepsTheStoredInputs)
{
    for (const double highWater : {10.0, 9.0}) {  // d = 0 and d < 0
        PondFixture f;
        f.m.OutletSill(1, 1, 11) = highWater;
        // All or nothing: the orifice could be worked out without a depth, yet it too keeps its
        // stored 0.5.
        EXPECT_FALSE(TakeDrainFromPond(f.m));
        EXPECT_EQ(f.m.DrainArea, 7.0f);
        EXPECT_EQ(f.m.DrainOrificeArea, 0.5f);
        EXPECT_EQ(f.m.DrainH1(1), 3.0f);
    }
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

// The inputs' ranges bound the time: at their far ends (the widest area and depth, the least C and
// a) it is finite as a single, while the C and a just below their least are refused.
TEST(PondingTime, TheInputsRangesKeepTheTimeFiniteAtTheirEnds)
{
    Model m;
    // An alias of the same model: inputs written through t are what HAISUIKEISAN(m) reads, and its
    // result is read back through t.
    KanbenTool& t = m;
    // One single-precision step below the upper end, so the value is accepted whether or not the
    // range includes its maximum.
    t.DrainArea = std::nextafter(static_cast<float>(*kDrainAreaRange.accepted.max), 0.0f);
    t.DrainCoefC = static_cast<float>(*kDrainCoefRange.accepted.min);
    t.DrainOrificeArea = static_cast<float>(*kDrainOrificeRange.accepted.min);
    t.DrainH1(1) = std::nextafter(static_cast<float>(*kDrainH1Range.accepted.max), 0.0f);
    // Close to zero, to make the root difference and so the time nearly as long as it can be;
    // exactly 0 would be refused as missing.
    t.DrainH2 = 0.001f;
    // Confirms first that the five extremes are accepted inputs, otherwise a finite time would say
    // nothing about the ranges.
    for (const auto& [range, value] : {std::pair{&kDrainAreaRange, t.DrainArea}, std::pair{&kDrainCoefRange, t.DrainCoefC},
                                       std::pair{&kDrainOrificeRange, t.DrainOrificeArea},
                                       std::pair{&kDrainH1Range, t.DrainH1(1)}, std::pair{&kDrainH2Range, t.DrainH2}})
        EXPECT_TRUE(range->holds(value)) << range->caption;
    EXPECT_EQ(HAISUIKEISAN(m), std::nullopt);
    EXPECT_TRUE(std::isfinite(t.DrainH1(2)));
    // Rules out the zero that H1 at or below H2 would give, which is finite as well.
    EXPECT_GT(t.DrainH1(2), 0);
    EXPECT_FALSE(kDrainCoefRange.holds(std::nextafter(static_cast<float>(*kDrainCoefRange.accepted.min), 0.0f)));
    EXPECT_FALSE(kDrainOrificeRange.holds(std::nextafter(static_cast<float>(*kDrainOrificeRange.accepted.min), 0.0f)));
}

}  // namespace
}  // namespace kelvo
