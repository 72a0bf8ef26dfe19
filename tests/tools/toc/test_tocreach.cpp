// The three reach methods of the concentration-time tool: the worked cases of the velocity method,
// the Kraven table at and around its bounds, the Rziha formula for both basin kinds and over two
// reaches, t1 rounded or not by method, the refusals that name the reach and change nothing, and a
// state leak A, B, A per method.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/model/toolrecords.h"
#include "tools/toc/tocreach.h"

namespace kelvo {
namespace {

struct Reach {
    double length;
    double second;     // velocity (formula 1) or drop (2, 3)
    int16_t code = 0;  // Rziha only
};

// Writes `reaches` as reaches 1..n of `t` (the count n) and the inflow time t1.
void SetInputs(TocTool& t, int formula, const std::vector<Reach>& reaches, float t1)
{
    t.TocFormula = static_cast<int16_t>(formula);
    t.TocInflowTime = t1;
    t.TocRowCount = static_cast<int16_t>(reaches.size());
    for (size_t i = 0; i < reaches.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        t.TocSectionLength(k) = reaches[i].length;
        if (formula == kTocVelocity) t.TocSectionVelocity(k) = reaches[i].second;
        else t.TocSectionDrop(k) = reaches[i].second;
        t.TocRowCode(k) = reaches[i].code;
    }
}

// A fresh tool with `reaches` and t1.
TocTool Tool(int formula, const std::vector<Reach>& reaches, float t1)
{
    TocTool t;
    SetInputs(t, formula, reaches, t1);
    return t;
}

struct Case {
    const char* name;
    int formula;
    std::vector<Reach> reaches;
    float t1;
    float reachTime1;  // time of reach 1 (min)
    double velocity1;  // velocity of reach 1 after the calculation (m/s)
    float t2;
    float t;
};

// Velocity: 300 / 1.5 / 60 = 3.333 -> 3.3. Kraven L 1000: S 0.01 -> 3.5 m/s, 1000/3.5/60 = 4.76 -> 4.8;
// S 0.005 -> 3.0, 5.56 -> 5.6; S 0.00499 -> 2.1, 7.94 -> 7.9; H <= 0 -> 2.1 and goes on.
// Rziha L 1000, H 10: 0.83*1000/0.01^0.6/1000 = 13.15 -> 13.2 (natural), 0.36*1000/0.1/1000 = 3.6
// (urbanised); L 2000, H 10: 39.877 -> 39.9; (1000, 10, 1) + (500, 5, 2): 13.2 + 1.8 = 15.0.
const Case kCases[] = {
    {"Velocity", kTocVelocity, {{300, 1.5}}, 5, 3.3f, 1.5, 3.3f, 8.3f},
    {"KravenSteep", kTocKraven, {{1000, 10}}, 0, 4.8f, 3.5, 4.8f, 4.8f},
    {"KravenMiddle", kTocKraven, {{1000, 5}}, 0, 5.6f, 3.0, 5.6f, 5.6f},
    {"KravenFlat", kTocKraven, {{1000, 4.99}}, 0, 7.9f, 2.1, 7.9f, 7.9f},
    {"KravenZeroDrop", kTocKraven, {{1000, 0}, {1000, 10}}, 0, 7.9f, 2.1, 12.7f, 12.7f},
    {"KravenNegativeDrop", kTocKraven, {{1000, -3}}, 0, 7.9f, 2.1, 7.9f, 7.9f},
    {"RzihaNatural", kTocRziha, {{1000, 10, 1}}, 0, 13.2f, 0, 13.2f, 13.2f},
    {"RzihaUrban", kTocRziha, {{1000, 10, 2}}, 0, 3.6f, 0, 3.6f, 3.6f},
    {"RzihaLong", kTocRziha, {{2000, 10, 1}}, 0, 39.9f, 0, 39.9f, 39.9f},
    {"RzihaTwoReaches", kTocRziha, {{1000, 10, 1}, {500, 5, 2}}, 5, 13.2f, 0, 15.0f, 20.0f},
};

class TocReachMethod : public ::testing::TestWithParam<Case> {};

TEST_P(TocReachMethod, ComputesReachTimesFlowTimeAndResult)
{
    const Case& c = GetParam();
    TocTool t = Tool(c.formula, c.reaches, c.t1);
    ASSERT_FALSE(TocReachCalc(t, c.formula).has_value());
    EXPECT_FLOAT_EQ(t.TocSectionTime(1), c.reachTime1);
    if (c.formula != kTocRziha) {
        EXPECT_DOUBLE_EQ(t.TocSectionVelocity(1), c.velocity1);
    }
    EXPECT_FLOAT_EQ(t.TocFlowTime, c.t2);
    EXPECT_FLOAT_EQ(t.TocResult, c.t);
    double length = 0;
    for (const Reach& r : c.reaches) length += r.length;
    EXPECT_DOUBLE_EQ(t.TocChannelLength, length);
}

INSTANTIATE_TEST_SUITE_P(Cases, TocReachMethod, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(TocReach, KravenSlopesAreStoredAndBoundsBelongToTheFasterClass)
{
    EXPECT_DOUBLE_EQ(KravenVelocity(0.01), 3.5);
    EXPECT_DOUBLE_EQ(KravenVelocity(0.005), 3.0);
    EXPECT_DOUBLE_EQ(KravenVelocity(0.0049999), 2.1);
    TocTool t = Tool(kTocKraven, {{1000, 10}, {2000, 10}}, 0);
    ASSERT_FALSE(TocKravenCalc(t).has_value());
    EXPECT_DOUBLE_EQ(t.TocSectionSlope(1), 0.01);
    EXPECT_DOUBLE_EQ(t.TocSectionSlope(2), 0.005);
    // the Kraven velocities replace the typed ones (they show after switching back to method 1)
    EXPECT_DOUBLE_EQ(t.TocSectionVelocity(2), 3.0);
}

TEST(TocReach, InflowTimeIsRoundedByTheVelocityMethodsOnlyAndWholeInTheResult)
{
    // 7.46 -> 7.5 stored back for methods 1 and 2; Rziha keeps 7.46
    TocTool v = Tool(kTocVelocity, {{300, 1.5}}, 7.46f);
    ASSERT_FALSE(TocVelocityCalc(v).has_value());
    EXPECT_FLOAT_EQ(v.TocInflowTime, 7.5f);
    EXPECT_FLOAT_EQ(v.TocResult, 7.5f + 3.3f);

    TocTool r = Tool(kTocRziha, {{1000, 10, 2}}, 7.46f);
    ASSERT_FALSE(TocRzihaCalc(r).has_value());
    EXPECT_FLOAT_EQ(r.TocInflowTime, 7.46f);
    EXPECT_FLOAT_EQ(r.TocResult, 7.46f + 3.6f);
}

TEST(TocReach, NoReachGivesTheInflowTimeAlone)
{
    TocTool t = Tool(kTocVelocity, {}, 5);
    ASSERT_FALSE(TocVelocityCalc(t).has_value());
    EXPECT_FLOAT_EQ(t.TocFlowTime, 0);
    EXPECT_FLOAT_EQ(t.TocResult, 5);
}

struct Refusal {
    const char* name;
    int formula;
    std::vector<Reach> reaches;
    int reach;
    std::string message;
};

const Refusal kRefusals[] = {
    {"VelocityZero", kTocVelocity, {{300, 1.5}, {200, 0}}, 2,
     "河道区間No.2の平均流速は\r\n0より大きい数値を入力のこと"},
    {"VelocityNegative", kTocVelocity, {{300, -1.5}}, 1, "河道区間No.1の平均流速は\r\n0より大きい数値を入力のこと"},
    {"VelocityZeroLength", kTocVelocity, {{300, 1.5}, {0, 2}}, 2,
     "河道区間No.2の区間距離は\r\n0より大きい数値を入力のこと"},
    {"KravenZeroLength", kTocKraven, {{1000, 10}, {0, 5}}, 2, "河道区間No.2の区間距離は\r\n0より大きい数値を入力のこと"},
    {"KravenNegativeLength", kTocKraven, {{-1000, -10}}, 1, "河道区間No.1の区間距離は\r\n0より大きい数値を入力のこと"},
    {"RzihaCodeZero", kTocRziha, {{1000, 10, 1}, {500, 5, 0}}, 2,
     "河道区間No.2の流域条件は\r\n1(自然流域)か2(都市化流域)を入力のこと"},
    {"RzihaCodeThree", kTocRziha, {{1000, 10, 3}}, 1, "河道区間No.1の流域条件は\r\n1(自然流域)か2(都市化流域)を入力のこと"},
    {"RzihaZeroDrop", kTocRziha, {{1000, 0, 1}}, 1, "河道区間No.1の標高差は\r\n0より大きい数値を入力のこと"},
    {"RzihaNegativeSlope", kTocRziha, {{1000, 10, 1}, {500, -5, 2}}, 2,
     "河道区間No.2の標高差は\r\n0より大きい数値を入力のこと"},
    {"RzihaZeroLength", kTocRziha, {{0, 10, 1}}, 1, "河道区間No.1の区間距離は\r\n0より大きい数値を入力のこと"},
};

class TocReachRefused : public ::testing::TestWithParam<Refusal> {};

// A refused reach stops before anything changes: the earlier result, the reach times, the sums and
// t1 stay as they were.
TEST_P(TocReachRefused, NamesTheReachAndChangesNothing)
{
    const Refusal& c = GetParam();
    TocTool t = Tool(c.formula, c.reaches, 7.46f);
    t.TocResult = 42;
    t.TocFlowTime = 30;
    t.TocChannelLength = 999;
    t.TocSectionTime(1) = 11;
    const TocTool before = t;
    const std::optional<TocReachStop> stop = TocReachCalc(t, c.formula);
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->reach, c.reach);
    EXPECT_EQ(stop->message, c.message);
    EXPECT_FLOAT_EQ(t.TocResult, before.TocResult);
    EXPECT_FLOAT_EQ(t.TocFlowTime, before.TocFlowTime);
    EXPECT_DOUBLE_EQ(t.TocChannelLength, before.TocChannelLength);
    EXPECT_FLOAT_EQ(t.TocSectionTime(1), before.TocSectionTime(1));
    EXPECT_FLOAT_EQ(t.TocInflowTime, 7.46f);
    EXPECT_DOUBLE_EQ(t.TocSectionVelocity(1), before.TocSectionVelocity(1));
}

// Fifty reaches at the edges of their boxes calculate to finite values only: the check that ends
// the calculation refuses nothing a screen takes.
TEST(TocReach, ReachesAtTheEdgesOfTheirBoxesCalculateToNumbers)
{
    struct Row {
        const char* what;
        int formula;
        Reach reach;
    };
    const Row rows[] = {{"slow and long", kTocVelocity, {kTocReachValueLimit, kTocReachValueLeast}},
                        {"Kraven long and flat", kTocKraven, {kTocReachValueLimit, kTocReachValueLeast}},
                        {"Kraven long, falling", kTocKraven, {kTocReachValueLimit, -kTocReachValueLimit}},
                        {"Rziha long and flat", kTocRziha, {kTocReachValueLimit, kTocReachValueLeast, 1}},
                        {"Rziha short and steep", kTocRziha, {kTocReachValueLeast, kTocReachValueLimit, 2}}};
    for (const Row& r : rows) {
        TocTool t = Tool(r.formula, std::vector<Reach>(kTocRows, r.reach), 99.9f);
        EXPECT_FALSE(TocReachCalc(t, r.formula).has_value()) << r.what;
        for (int i = 1; i <= kTocRows; ++i)
            EXPECT_TRUE(std::isfinite(t.TocSectionTime(i)) && std::isfinite(t.TocSectionSlope(i))) << r.what;
        EXPECT_TRUE(std::isfinite(t.TocFlowTime) && std::isfinite(t.TocResult)) << r.what;
        EXPECT_GE(t.TocResult, 99.9f) << r.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TocReachRefused, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& i) { return std::string(i.param.name); });

TEST(TocReach, InflowTimeRangeIsHalfOpen)
{
    EXPECT_TRUE(TocInflowTimeAccepted(0));
    EXPECT_TRUE(TocInflowTimeAccepted(99.9f));
    EXPECT_FALSE(TocInflowTimeAccepted(100));
    EXPECT_FALSE(TocInflowTimeAccepted(-0.1f));
}

TEST(TocReach, EmptyTableHoldsNoValueInsideTheCount)
{
    TocTool t;
    t.TocRowCount = 50;
    EXPECT_TRUE(TocReachesEmpty(t, kTocVelocity));
    t.TocSectionDrop(50) = 1;  // the other method's column does not count
    EXPECT_TRUE(TocReachesEmpty(t, kTocVelocity));
    EXPECT_FALSE(TocReachesEmpty(t, kTocKraven));
    t.TocSectionDrop(50) = 0;
    t.TocRowCode(3) = 1;
    EXPECT_FALSE(TocReachesEmpty(t, kTocRziha));
}

// Run A, then B, then A again on the same tool: A comes out identical (reach times, sums, result).
TEST(TocReach, StateLeakPerMethod)
{
    const std::vector<Reach> a = {{300, 1.5, 1}, {700, 4, 2}, {120, 0.8, 1}};
    const std::vector<Reach> b = {{1000, 10, 2}};
    for (const int formula : {kTocVelocity, kTocKraven, kTocRziha}) {
        SCOPED_TRACE(formula);
        TocTool t = Tool(formula, a, 5);
        ASSERT_FALSE(TocReachCalc(t, formula).has_value());
        const TocTool first = t;
        SetInputs(t, formula, b, 12.34f);
        ASSERT_FALSE(TocReachCalc(t, formula).has_value());
        ASSERT_NE(t.TocResult, first.TocResult);
        SetInputs(t, formula, a, 5);
        ASSERT_FALSE(TocReachCalc(t, formula).has_value());
        for (int k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(t.TocSectionTime(k), first.TocSectionTime(k));
        EXPECT_FLOAT_EQ(t.TocFlowTime, first.TocFlowTime);
        EXPECT_DOUBLE_EQ(t.TocChannelLength, first.TocChannelLength);
        EXPECT_FLOAT_EQ(t.TocResult, first.TocResult);
        EXPECT_FLOAT_EQ(t.TocInflowTime, first.TocInflowTime);
    }
}

}  // namespace
}  // namespace kelvo
