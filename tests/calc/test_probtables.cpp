// The probability-rainfall tool's fixed tables: the rows the tool relies on by name, and checks of
// the whole tables that a mistyped value breaks (the axis positions follow z, Gumbel's values follow
// the reduced extremes of n ranked years).
#include <gtest/gtest.h>

#include <cmath>

#include "core/calc/probtables.h"

namespace kelvo {
namespace {

TEST(ProbPaper, KeyRowsHoldTheirReturnPeriodProbabilityAndPosition)
{
    const ProbPaperTick& two = kProbPaper[28 - 1];
    EXPECT_EQ(two.years, 2.0f);
    EXPECT_EQ(two.percent, 50.0f);
    EXPECT_EQ(two.z, 0.0f);
    EXPECT_EQ(two.pos, 195.5f);
    const ProbPaperTick& last = kProbPaper[35 - 1];
    EXPECT_EQ(last.years, 1.001f);
    EXPECT_EQ(last.percent, 0.1f);
    EXPECT_EQ(last.z, -3.09f);
    EXPECT_EQ(last.pos, 350.0f);
    EXPECT_EQ(last.kind, 3.0f);
    EXPECT_EQ(last.labelOn, 1.0f);
}

TEST(ProbPaper, RowsRunDownTheAxisAndPositionsFollowTheNormalVariate)
{
    // position = 195.5 - 50 z (drawing units) on every row but the two the paper places by hand
    for (int row = 1; row <= kProbPaperRows; ++row) {
        const ProbPaperTick& t = kProbPaper[row - 1];
        SCOPED_TRACE(row);
        EXPECT_TRUE(t.kind == 1 || t.kind == 2 || t.kind == 3);
        EXPECT_TRUE(t.labelOn == 0 || t.labelOn == 1);
        if (row != 1 && row != 33) {
            EXPECT_NEAR(t.pos, 195.5 - 50.0 * t.z, 1e-3);
        }
        if (row == 1) continue;
        const ProbPaperTick& before = kProbPaper[row - 2];
        EXPECT_LE(t.years, before.years);
        EXPECT_LT(t.percent, before.percent);
        EXPECT_LT(t.z, before.z);
        EXPECT_GT(t.pos, before.pos);  // no two return periods at one height
    }
}

TEST(RainAxis, ValuesRunFromOneToAThousandWithTheirCommonLogarithms)
{
    EXPECT_EQ(kRainAxisValues.front(), 1.0f);
    EXPECT_EQ(kRainAxisValues.back(), 1000.0f);
    EXPECT_NEAR(RainAxisLog(1), 0.0f, 1e-7);
    EXPECT_NEAR(RainAxisLog(30), 3.0f, 3e-7);  // within single precision
    for (int row = 1; row <= kRainAxisRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_NEAR(RainAxisLog(row), std::log10(kRainAxisValues[row - 1]), 1e-6);
        if (row > 1) {
            EXPECT_GT(kRainAxisValues[row - 1], kRainAxisValues[row - 2]);
        }
    }
    EXPECT_EQ(RainAxisLog(0), 0.0f);
    EXPECT_EQ(RainAxisLog(31), 0.0f);
}

TEST(GumbelTable, NamedRowsAndTheRecordLengthsOfEveryRow)
{
    EXPECT_EQ(kGumbelTable[30 - 15].n, 30);
    EXPECT_EQ(kGumbelTable[30 - 15].yn, 0.5362f);
    EXPECT_EQ(kGumbelTable[30 - 15].sn, 1.1124f);
    EXPECT_EQ(kGumbelTable.back().n, 100);
    EXPECT_EQ(kGumbelTable.back().yn, 0.5600f);
    EXPECT_EQ(kGumbelTable.back().sn, 1.2065f);
    for (int k = 0; k < kGumbelRows; ++k) {
        const int n = k <= 45 ? 15 + k : 60 + 2 * (k - 45);  // 15..60 by 1, then 62..100 by 2
        EXPECT_EQ(kGumbelTable[k].n, n) << "row " << k + 1;
    }
}

// ȳn and σn are the mean and the (population) standard deviation of the reduced variates
// -ln(-ln(i / (n + 1))), i = 1..n. The classical table agrees within 3e-4, except for
// n = 16..19, which it gives up to 1.4e-3 off; a mistyped digit shows as a larger difference.
TEST(GumbelTable, ValuesAreTheMomentsOfTheReducedExtremes)
{
    for (const GumbelRow& row : kGumbelTable) {
        double sum = 0, sum2 = 0;
        for (int i = 1; i <= row.n; ++i) {
            const double y = -std::log(-std::log(static_cast<double>(i) / (row.n + 1)));
            sum += y;
            sum2 += y * y;
        }
        const double mean = sum / row.n;
        const double sd = std::sqrt(sum2 / row.n - mean * mean);
        const double tolerance = row.n >= 16 && row.n <= 19 ? 1.5e-3 : 3e-4;
        EXPECT_NEAR(row.yn, mean, tolerance) << "n " << row.n;
        EXPECT_NEAR(row.sn, sd, tolerance) << "n " << row.n;
    }
}

}  // namespace
}  // namespace kelvo
