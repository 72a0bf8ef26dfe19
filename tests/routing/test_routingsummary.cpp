// RoutingSummary: zone areas and coefficients, the facility products of the infiltration-treated
// rows, the pond totals and the two rounding forms.
#include <gtest/gtest.h>

#include "core/routing/routingsummary.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

constexpr double kTol = 1e-12;     // values on the 0.001 (or 0.0001) grid
constexpr float kTolCoef = 1e-6f;  // single-precision coefficients

class RoutingSummaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::OneStageOfPonds(m);
        m.FlowRoundFactor = 1000;
    }

    void Row(int row, int16_t zone, double area, float coef)
    {
        m.BasinRowZone(1, 1, row) = zone;
        m.BasinRowArea(1, 1, row) = area;
        m.BasinRowCoef(1, 1, row) = coef;
    }

    // Row facilities of the unit-rate table: per kind the unit design infiltration Q, the quantity
    // N, the unit void storage and the design head.
    void Basins(int row, double q, double n, double unitVoid, double head)
    {
        m.BasinRowQBasins(1, 1, row) = q;
        m.BasinRowNBasins(1, 1, row) = n;
        m.BasinRowUnitVoidBasins(1, 1, row) = unitVoid;
        m.BasinRowHeadBasins(1, 1, row) = head;
    }
    void Trench(int row, double q, double n, double unitVoid, double head)
    {
        m.BasinRowQTrench(1, 1, row) = q;
        m.BasinRowNTrench(1, 1, row) = n;
        m.BasinRowUnitVoidTrench(1, 1, row) = unitVoid;
        m.BasinRowHeadTrench(1, 1, row) = head;
    }
    void Pavement(int row, double q, double n, double unitVoid, double head)
    {
        m.BasinRowQPavement(1, 1, row) = q;
        m.BasinRowNPavement(1, 1, row) = n;
        m.BasinRowUnitVoidPavement(1, 1, row) = unitVoid;
        m.BasinRowHeadPavement(1, 1, row) = head;
    }

    // Row 1: infiltration zone, 2.0 ha, f 0.9, all three facilities; row 2: direct runoff, 3.0 ha,
    // f 0.8, with facility columns that must be ignored; row 3: infiltration zone, 1.0 ha, f 0.5.
    void ThreeRows()
    {
        m.InfilTableKind(1, 1) = kInfilTableUnitRates;
        m.BasinRowCount(1, 1) = 3;
        Row(1, 1, 2.0, 0.9f);
        Basins(1, 0.5, 10, 0.3, 1.2);
        Trench(1, 0.1234, 50, 0.05, 0.8);
        Pavement(1, 0.01, 200, 0.02, 0.1);
        Row(2, 2, 3.0, 0.8f);
        Basins(2, 7.0, 7, 7.0, 7.0);
        Row(3, 1, 1.0, 0.5f);
    }

    Model m;
};

TEST_F(RoutingSummaryTest, ZoneAreasCoefficientsAndFacilityTotals)
{
    ThreeRows();
    RoutingSummary(m);
    // areas: infiltration 2 + 1, direct 3, total 6
    EXPECT_DOUBLE_EQ(m.AreaInfilZone(1, 1), 3.0);
    EXPECT_DOUBLE_EQ(m.AreaDirectZone(1, 1), 3.0);
    EXPECT_DOUBLE_EQ(m.AreaTotal(1, 1), 6.0);
    // coefficients (+0.5): (1.8 + 0.5) / 3 = 0.7667 -> 0.767; 2.4 / 3 -> 0.8; (2.3 + 2.4) / 6 -> 0.783
    EXPECT_NEAR(m.CoefInfilZone(1, 1), 0.767f, kTolCoef);
    EXPECT_NEAR(m.CoefDirectZone(1, 1), 0.8f, kTolCoef);
    EXPECT_NEAR(m.CoefTotal(1, 1), 0.783f, kTolCoef);
    // row 1 products (+0.5001): QN 0.5 x 10 = 5, 0.1234 x 50 = 6.17, 0.01 x 200 = 2;
    // voids 3, 2.5, 4; QH 6, 6.17 x 0.8 = 4.936, 2 x 0.1 = 0.2
    EXPECT_NEAR(m.BasinRowQNTrench(1, 1, 1), 6.17, kTol);
    EXPECT_NEAR(m.BasinRowQNTotal(1, 1, 1), 13.17, kTol);
    EXPECT_NEAR(m.BasinRowVoidFacilities(1, 1, 1), 9.5, kTol);
    EXPECT_NEAR(m.BasinRowQHTotal(1, 1, 1), 11.136, kTol);
    // row mean head 11.136 / 13.17 = 0.845558 -> 0.846
    EXPECT_NEAR(m.BasinRowMeanHead(1, 1, 1), 0.846, kTol);
    // the direct-runoff row touches no facility total
    EXPECT_DOUBLE_EQ(m.BasinInfilNBasins(1, 1), 10.0);
    EXPECT_DOUBLE_EQ(m.BasinInfilNTrench(1, 1), 50.0);
    EXPECT_DOUBLE_EQ(m.BasinInfilNPavement(1, 1), 200.0);
    EXPECT_NEAR(m.BasinInfilQNTotal(1, 1), 13.17, kTol);
    EXPECT_NEAR(m.BasinVoidFacilitiesTotal(1, 1), 9.5, kTol);
    EXPECT_NEAR(m.BasinQHTotal(1, 1), 11.136, kTol);
    EXPECT_NEAR(m.BasinMeanHead(1, 1), 0.846, kTol);
    // Fc = 13.17 / (3 x 10) = 0.439 mm/hr; Q = 13.17 / 3600 = 0.0036583 -> 0.004 m3/s (1000)
    EXPECT_NEAR(m.BasinInfilFc(1, 1), 0.439, kTol);
    EXPECT_NEAR(m.BasinInfilQ(1, 1), 0.004, kTol);
    m.FlowRoundFactor = 10000;
    RoutingSummary(m);
    EXPECT_NEAR(m.BasinInfilQ(1, 1), 0.0037, kTol);
}

TEST_F(RoutingSummaryTest, RoundsProductsAndHeadsWith5001AndCoefficientsAndFcWith5)
{
    // Entered amounts (table kind 2): QN 1.2349995 m3/hr of basins with head 0.12349995 m and
    // 1 m3 of voids, on 1 ha. The thousandfold 123.49995 of the mean head and of Fc (1.2349995 /
    // (1 x 10)) has the fraction 0.49995: R3 (+0.5001) gives 0.124, R3h (+0.5) gives 0.123.
    m.InfilTableKind(1, 1) = kInfilTableAmounts;
    m.BasinRowCount(1, 1) = 1;
    Row(1, 1, 1.0, 0.5f);
    m.BasinRowQNBasins(1, 1, 1) = 1.2349995;
    m.BasinRowVoidBasins(1, 1, 1) = 1.0;
    m.BasinRowHeadBasins(1, 1, 1) = 0.12349995;
    RoutingSummary(m);
    EXPECT_NEAR(m.BasinRowMeanHead(1, 1, 1), 0.124, kTol);
    EXPECT_NEAR(m.BasinMeanHead(1, 1), 0.124, kTol);
    EXPECT_NEAR(m.BasinInfilFc(1, 1), 0.123, kTol);
    // QH = QN x head, not rounded
    EXPECT_DOUBLE_EQ(m.BasinRowQHBasins(1, 1, 1), 1.2349995 * 0.12349995);
    // with entered amounts the quantity totals stay 0
    EXPECT_EQ(m.BasinInfilNBasins(1, 1), 0.0);
    // The unit-rate table rounds Q x N with +0.5001: 1.23449995 x 1 -> 1.235
    m.InfilTableKind(1, 1) = kInfilTableUnitRates;
    Basins(1, 1.23449995, 1, 0.0, 0.0);
    RoutingSummary(m);
    EXPECT_NEAR(m.BasinRowQNBasins(1, 1, 1), 1.235, kTol);
}

TEST_F(RoutingSummaryTest, FlowOfThirtySixCubicMetresPerHour)
{
    // 36 m3/hr / 3600 = 0.01 m3/s at three decimals
    m.InfilTableKind(1, 1) = kInfilTableUnitRates;
    m.BasinRowCount(1, 1) = 1;
    Row(1, 1, 1.0, 0.5f);
    Basins(1, 3.6, 10, 0.1, 1.0);
    RoutingSummary(m);
    EXPECT_NEAR(m.BasinInfilQNTotal(1, 1), 36.0, kTol);
    EXPECT_NEAR(m.BasinInfilQ(1, 1), 0.01, kTol);
}

TEST_F(RoutingSummaryTest, EmptyZonesKeepTotalCoefficientAndFc)
{
    // No basin area: CoefTotal keeps its value; no infiltration zone: BasinInfilFc keeps its value.
    m.CoefTotal(1, 1) = 0.55f;
    m.BasinInfilFc(1, 1) = 7.5;
    m.BasinRowCount(1, 1) = 0;
    RoutingSummary(m);
    EXPECT_EQ(m.CoefTotal(1, 1), 0.55f);
    EXPECT_EQ(m.BasinInfilFc(1, 1), 7.5);
    EXPECT_EQ(m.AreaTotal(1, 1), 0.0);
    // A direct-runoff basin alone sets CoefTotal and still leaves Fc.
    m.BasinRowCount(1, 1) = 1;
    Row(1, 2, 2.0, 0.7f);
    RoutingSummary(m);
    EXPECT_NEAR(m.CoefTotal(1, 1), 0.7f, kTolCoef);
    EXPECT_EQ(m.BasinInfilFc(1, 1), 7.5);
}

TEST_F(RoutingSummaryTest, RecomputingGivesTheSameTotals)
{
    // A, B, A: the totals are rebuilt from the rows each time, nothing accumulates.
    ThreeRows();
    RoutingSummary(m);
    const Model first = m;
    m.BasinRowCount(1, 1) = 1;
    RoutingSummary(m);
    EXPECT_NEAR(m.BasinInfilQNTotal(1, 1), 13.17, kTol);
    m.BasinRowCount(1, 1) = 3;
    RoutingSummary(m);
    EXPECT_EQ(m.AreaTotal(1, 1), first.AreaTotal(1, 1));
    EXPECT_EQ(m.CoefTotal(1, 1), first.CoefTotal(1, 1));
    EXPECT_EQ(m.BasinInfilQNTotal(1, 1), first.BasinInfilQNTotal(1, 1));
    EXPECT_EQ(m.BasinQHTotal(1, 1), first.BasinQHTotal(1, 1));
    EXPECT_EQ(m.BasinMeanHead(1, 1), first.BasinMeanHead(1, 1));
    EXPECT_EQ(m.BasinInfilQ(1, 1), first.BasinInfilQ(1, 1));
}

}  // namespace
}  // namespace kelvo
