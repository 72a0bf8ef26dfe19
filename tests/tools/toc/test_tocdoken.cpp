// The PWRI formula: the worked basin natural and urbanised, the operating range with its bounds,
// L or H of 0 or less computing nothing, and a run after another leaving nothing of it behind.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "tools/toc/tocdoken.h"

namespace kelvo {
namespace {

TEST(DokenCalculate, WorkedBasinNaturalAndUrbanised)
{
    struct Case {
        int16_t kind;
        const char* shown;  // "##0.0"
    };
    // L 1000, H 10: S 0.01, K 10000, 10000^0.7 = 630.96; ×0.00167×60 = 63.22, ×0.00024×60 = 9.09
    for (const Case k : {Case{1, " 63.2"}, Case{2, "  9.1"}}) {
        Model m;
        m.DokenL = 1000;
        m.DokenH = 10;
        m.TocRowCode(1) = k.kind;
        ASSERT_EQ(DokenCalculate(m), DokenEnd::Result);
        EXPECT_DOUBLE_EQ(m.DokenS, 0.01);
        EXPECT_NEAR(m.DokenK, 10000, 1e-9);
        EXPECT_EQ(FormatR(m.TocResult, "##0.0"), k.shown);
        EXPECT_TRUE(DokenInRange(m.DokenK));
    }
}

TEST(DokenCalculate, OperatingRangeIncludesBothBounds)
{
    struct Case {
        double k;
        bool in;
    };
    for (const Case c : {Case{3999.99, false}, Case{4000, true}, Case{4000.5, true}, Case{400000, true},
                         Case{400000.01, false}})
        EXPECT_EQ(DokenInRange(c.k), c.in) << c.k;
}

TEST(DokenCalculate, LengthOrDropOfZeroOrLessComputesNothing)
{
    struct Case {
        double l, h;
        DokenEnd end;
    };
    const Case cases[] = {
        {0, 10, DokenEnd::NoLength}, {-1000, -10, DokenEnd::NoLength},  // L/√S would be negative
        {1000, 0, DokenEnd::NoDrop},  {1000, -10, DokenEnd::NoDrop},
        // values no box takes whose slope vanishes or whose time passes a single: no number, no result
        {1e308, 1e-300, DokenEnd::NotFinite}, {1e300, 1e300, DokenEnd::NotFinite},
    };
    for (const Case& c : cases) {
        Model m;
        m.TocRowCode(1) = 1;
        m.TocResult = 7;
        m.DokenL = c.l;
        m.DokenH = c.h;
        EXPECT_EQ(DokenCalculate(m), c.end) << c.l << " " << c.h;
        EXPECT_EQ(m.TocResult, 7.0f);
    }
}

// L and H at the edges of their boxes give a time that is a number.
TEST(DokenCalculate, TheBoxesEdgesGiveNumbers)
{
    for (const auto& [l, h] : {std::pair{99999.99, kDokenLeast}, std::pair{kDokenLeast, 999.99}}) {
        for (int16_t kind : {1, 2}) {
            Model m;
            m.TocRowCode(1) = kind;
            m.DokenL = l;
            m.DokenH = h;
            EXPECT_EQ(DokenCalculate(m), DokenEnd::Result) << l << " " << h;
            EXPECT_TRUE(std::isfinite(m.TocResult) && m.TocResult > 0) << l << " " << h;
        }
    }
}

TEST(DokenCalculate, AnotherRunBetweenLeavesNoTrace)
{
    Model m;
    m.DokenL = 1000;
    m.DokenH = 10;
    m.TocRowCode(1) = 1;
    DokenCalculate(m);
    const float first = m.TocResult;
    m.DokenL = 2500;
    m.DokenH = 3;
    m.TocRowCode(1) = 2;
    DokenCalculate(m);
    m.DokenL = 1000;
    m.DokenH = 10;
    m.TocRowCode(1) = 1;
    DokenCalculate(m);
    EXPECT_EQ(m.TocResult, first);
}

}  // namespace
}  // namespace kelvo
