// The sizing calculation: the row values and the intensity with their two roundings, the result
// line with its verdict (equality reaching the target), the two row-counting rules and the row
// commands on the tables.
#include "tools/infilsizing/infilsizingcalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "tools/common/toolfinite.h"

namespace kelvo {
namespace {

struct Tool : UsuiKanbnTool {
    // Row k with the untreated area a (ha) and one trench of length l (m) at qo (m3/hr per m).
    void row(int k, double a, double l, double qo)
    {
        KanbnUntreatedArea(k) = a;
        KanbnTrenchLength(k) = l;
        KanbnQoTrench(k) = qo;
    }
};

TEST(InfilSizingCalc, RowValuesRoundWithTheLargerHalfAndTheIntensityWithTheHalf)
{
    // A row of 2.00049995 m3/hr: 2000.49995 + 0.5001 = 2001.00005 → 2.001.
    Tool t;
    t.row(1, 1, 1, 2.00049995);
    SizingCalculate(t);
    EXPECT_DOUBLE_EQ(t.KanbnRowQ(1), 2.001);

    // An intensity of 2.00049995 mm/hr (40009.999 m3/hr over 2000 ha): 2000.49995 + 0.5 → 2.000.
    Tool u;
    u.row(1, 2000, 1, 40009.999);
    SizingCalculate(u);
    EXPECT_DOUBLE_EQ(u.KanbnRowQ(1), 40009.999);
    EXPECT_DOUBLE_EQ(u.KanbnIntensity, 2.0);
}

TEST(InfilSizingCalc, IntensityIsTheTotalOverTenTimesTheArea)
{
    struct Case {
        double q, a, intensity;
    };
    for (const Case c : {Case{100, 3, 3.333}, Case{123.456, 10.5, 1.176}, Case{0.25, 0.5, 0.05}, Case{5, 0, 0}}) {
        Tool t;
        t.row(1, c.a, 1, c.q);
        EXPECT_TRUE(SizingCalculate(t)) << "a design infiltration stands";
        EXPECT_DOUBLE_EQ(t.KanbnIntensity, c.intensity) << c.q << " / " << c.a;
    }
}

TEST(InfilSizingCalc, ResultLineComparesAndTellsTheVerdict)
{
    struct Case {
        double q, a, target;
        const char* line;
        bool reached;
    };
    const Case cases[] = {
        {123.456, 10.5, 1, "123.456/(10.5000×10)=1.176(mm/hr)≧1.000(mm/hr)  ＯＫ", true},
        {123.456, 10.5, 2, "123.456/(10.5000×10)=1.176(mm/hr)＜2.000(mm/hr)  ＮＯ(再設定)", false},
        {100, 3, 3.333, "100.000/(3.0000×10)=3.333(mm/hr)≧3.333(mm/hr)  ＯＫ", true},
    };
    for (const Case& c : cases) {
        Tool t;
        if (c.a > 0) t.row(1, c.a, 1, c.q);
        t.KanbnTarget = c.target;
        SizingCalculate(t);
        EXPECT_EQ(SizingResultLine(t, "##0.0000"), c.line);
        EXPECT_EQ(SizingTargetReached(t), c.reached) << c.line;
    }
}

// A calculation that lacks the area or the design infiltration has no result: no result line (no
// "0.000/(0.0000×10)=0.000 ... ＯＫ" for an empty table) and a message naming what is missing.
TEST(InfilSizingCalc, NoResultWithoutAreaOrDesignInfiltrationAndTheMessageNamesWhatIsMissing)
{
    struct Case {
        const char* what;
        double a, l, qo;
        const char* lacks;  // the start of the message; "" for a result
    };
    const Case cases[] = {
        {"nothing entered", 0, 0, 0, "流域面積(S)と浸透施設数量(A)･単位設計浸透量(B)が入力されていない"},
        {"an area alone", 3, 0, 0, "浸透施設数量(A)･単位設計浸透量(B)が入力されていない"},
        {"a trench without its unit infiltration", 3, 100, 0, "浸透施設数量(A)･単位設計浸透量(B)が入力されていない"},
        {"facilities without an area", 0, 100, 1, "流域面積(S)が入力されていない"},
        {"both", 3, 100, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tool t;
        t.row(1, c.a, c.l, c.qo);
        t.KanbnTarget = 0;
        SizingCalculate(t);
        const std::string missing = SizingMissingInput(t);
        EXPECT_EQ(missing.substr(0, std::string(c.lacks).size()), c.lacks);
        if (*c.lacks) {
            EXPECT_NE(missing.find("計算できません"), std::string::npos);
            EXPECT_EQ(SizingResultLine(t, ""), "");
        } else {
            EXPECT_EQ(missing, "");
            EXPECT_EQ(SizingResultLine(t, ""), "100.000/(3.0000×10)=3.333(mm/hr)≧0.000(mm/hr)  ＯＫ");
        }
    }
}

// Values no grid cell takes whose products or sums pass every number give no result: the refusal
// names the result, and no result line shows it; the widest values the cells take give a result.
TEST(InfilSizingCalc, AResultThatIsNoNumberIsNoResult)
{
    struct Case {
        const char* what;
        double a, l, qo;
        const char* named;  // "" for a result
    };
    const Case cases[] = {
        {"a trench of 1.7E+308 m", 3, 1.7e308, 10, "各行の設計浸透量"},
        {"an area of 1.7E+308 ha twice", 1.7e308, 100, 1, "無処理区域の計"},
        {"the widest cells", 999999999, 999999999, 999999999, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tool t;
        t.row(1, c.a, c.l, c.qo);
        t.row(2, c.a, c.l, c.qo);
        SizingCalculate(t);
        const std::string missing = SizingMissingInput(t);
        if (*c.named) {
            EXPECT_EQ(missing, NonFiniteResultMessage(c.named));
            EXPECT_EQ(SizingResultLine(t, ""), "");
        } else {
            EXPECT_EQ(missing, "");
            EXPECT_TRUE(std::isfinite(t.KanbnIntensity));
        }
    }
}

TEST(InfilSizingCalc, AreasFollowTheAreaMaskAndTheDefaultWithoutOne)
{
    Tool t;
    t.row(1, 10.5, 1, 123.456);
    t.KanbnTarget = 1;
    SizingCalculate(t);
    EXPECT_EQ(SizingResultLine(t, "##0.000"), "123.456/(10.500×10)=1.176(mm/hr)≧1.000(mm/hr)  ＯＫ");
    EXPECT_EQ(SizingResultLine(t, ""), "123.456/(10.5000×10)=1.176(mm/hr)≧1.000(mm/hr)  ＯＫ");
}

TEST(InfilSizingCalc, LastRowRuleCountsRowsUpToTheLastWithData)
{
    struct Case {
        const char* what;
        void (*fill)(Tool&);
        int last, leading;
    };
    const Case cases[] = {
        {"empty", [](Tool&) {}, 0, 0},
        {"rows 1 and 5", [](Tool& t) { t.KanbnLandUse(1) = "住宅"; t.KanbnTreatedArea(5) = 1; }, 5, 1},
        {"a name alone", [](Tool& t) { t.KanbnLandUse(3) = "公園"; }, 3, 0},
        {"a negative value counts as empty", [](Tool& t) { t.row(1, 1, 0, 0); t.KanbnQoBasin(2) = -1; }, 1, 1},
        {"row 20", [](Tool& t) { for (int k = 1; k <= 20; ++k) t.KanbnBasinCount(k) = 1; }, 20, 20},
    };
    for (const Case& c : cases) {
        Tool t;
        c.fill(t);
        EXPECT_EQ(SizingLastRowInUse(t), c.last) << c.what;
        EXPECT_EQ(SizingLeadingRows(t), c.leading) << c.what;
        SizingCalculate(t);
        EXPECT_EQ(t.KanbnRowCount, c.last) << c.what;
    }
}

TEST(InfilSizingCalc, RowsBetweenTakePartWithZerosAndNegativesAreSummed)
{
    Tool t;
    t.row(1, 1, 10, 0.5);
    t.row(3, -0.5, 2, 1);  // a negative area is summed as it is
    SizingCalculate(t);
    EXPECT_EQ(t.KanbnRowCount, 3);
    EXPECT_DOUBLE_EQ(t.KanbnRowQ(2), 0);
    EXPECT_DOUBLE_EQ(t.KanbnTotalUntreated, 0.5);
    EXPECT_DOUBLE_EQ(t.KanbnTotalTrench, 12);
    EXPECT_DOUBLE_EQ(t.KanbnTotalQ, 7);
    EXPECT_DOUBLE_EQ(t.KanbnIntensity, 1.4);  // 7 / (0.5 × 10)
}

TEST(InfilSizingCalc, ACalculationAfterAnotherLeavesNoTrace)
{
    Tool a;
    a.row(1, 2, 30, 0.4);
    a.row(2, 1, 10, 0.2);
    Tool first = a;
    SizingCalculate(first);
    Tool b = first;
    b.row(1, 9, 90, 9);
    SizingCalculate(b);
    b.row(1, 2, 30, 0.4);
    SizingCalculate(b);
    EXPECT_EQ(b.KanbnTotalQ, first.KanbnTotalQ);
    EXPECT_EQ(b.KanbnIntensity, first.KanbnIntensity);
    EXPECT_EQ(b.KanbnTotalArea, first.KanbnTotalArea);
}

TEST(InfilSizingCalc, InsertionAndDeletionMoveTheRowsBelow)
{
    Tool t;
    for (int k = 1; k <= 5; ++k) t.KanbnLandUse(k) = std::string(1, static_cast<char>('A' + k - 1));
    SizingCalculate(t);
    ASSERT_TRUE(SizingInsertRow(t, 3));
    EXPECT_EQ(t.KanbnRowCount, 6);
    EXPECT_EQ(t.KanbnLandUse(2), "B");
    EXPECT_EQ(t.KanbnLandUse(3), "");
    EXPECT_EQ(t.KanbnLandUse(4), "C");
    EXPECT_EQ(t.KanbnLandUse(6), "E");

    ASSERT_TRUE(SizingDeleteRow(t, 6));  // the last row in use
    EXPECT_EQ(t.KanbnRowCount, 5);
    EXPECT_EQ(t.KanbnLandUse(6), "");
    ASSERT_TRUE(SizingDeleteRow(t, 0));  // row 0 counts as row 1
    EXPECT_EQ(t.KanbnLandUse(1), "B");
    EXPECT_EQ(t.KanbnRowCount, 4);

    const Tool before = t;
    EXPECT_FALSE(SizingInsertRow(t, 7));  // after the rows in use
    EXPECT_FALSE(SizingDeleteRow(t, 7));
    EXPECT_EQ(t.KanbnLandUse(1), before.KanbnLandUse(1));
    EXPECT_EQ(t.KanbnRowCount, before.KanbnRowCount);
}

TEST(InfilSizingCalc, AFullTableTakesNoFurtherRow)
{
    Tool t;
    for (int k = 1; k <= 20; ++k) t.KanbnLandUse(k) = "r" + std::to_string(k);
    SizingCalculate(t);
    EXPECT_FALSE(SizingInsertRow(t, 1));
    EXPECT_EQ(t.KanbnRowCount, 20);
    EXPECT_EQ(t.KanbnLandUse(20), "r20");
}

}  // namespace
}  // namespace kelvo
