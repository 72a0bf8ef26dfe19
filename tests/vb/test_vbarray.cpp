// VbArray keeps the old runtime's bounds, clearing and preserving rules.
#include <gtest/gtest.h>

#include <string>

#include "core/vb/vbarray.h"

namespace kelvo {
namespace {

TEST(VbArray, OneBasedByDefaultAndEveryIndexChecked)
{
    VbArray<double, 2> a({3, 4});
    EXPECT_EQ(a.lbound(1), 1);
    EXPECT_EQ(a.ubound(1), 3);
    EXPECT_EQ(a.ubound(2), 4);
    a(3, 4) = 7.5;
    EXPECT_EQ(a(3, 4), 7.5);
    EXPECT_THROW(a(0, 1), VbSubscriptError);
    EXPECT_THROW(a(4, 1), VbSubscriptError);
    EXPECT_THROW(a(1, 5), VbSubscriptError);
    EXPECT_THROW(a.ubound(3), VbSubscriptError);

    VbArray<int, 1> never;
    EXPECT_FALSE(never.allocated());
    EXPECT_THROW(never(1), VbSubscriptError);
}

TEST(VbArray, ExplicitLowerBoundZero)
{
    VbArray<long, 1> span;
    span.redimBounds({Dim{0, 3}});
    span(0) = 11;
    EXPECT_EQ(span(0), 11);
    EXPECT_EQ(span.lbound(), 0);
    EXPECT_EQ(span.ubound(), 3);
}

TEST(VbArray, RedimClearsEveryElement)
{
    VbArray<std::string, 2> s({2, 2});
    s(2, 2) = "池";
    s.redim({2, 3});
    EXPECT_EQ(s(2, 2), "");
    EXPECT_EQ(s.ubound(2), 3);
}

TEST(VbArray, RedimPreserveKeepsContentsAndChangesOnlyTheLastDimension)
{
    VbArray<double, 3> a({2, 3, 2});
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= 2; ++k) a(i, j, k) = i * 100 + j * 10 + k;
    a.redimPreserve(5);
    EXPECT_EQ(a.ubound(1), 2);
    EXPECT_EQ(a.ubound(2), 3);
    EXPECT_EQ(a.ubound(3), 5);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(a(i, j, 1), i * 100 + j * 10 + 1);
            EXPECT_EQ(a(i, j, 2), i * 100 + j * 10 + 2);
            EXPECT_EQ(a(i, j, 5), 0);
        }
    a.redimPreserve(1);  // shrinking drops the tail only
    EXPECT_EQ(a(2, 3, 1), 231);
    EXPECT_THROW(a(1, 1, 2), VbSubscriptError);

    a.growLast(1);  // already large enough: unchanged
    EXPECT_EQ(a.ubound(3), 1);
    a.growLast(4);
    EXPECT_EQ(a.ubound(3), 4);
    EXPECT_EQ(a(2, 3, 1), 231);
}

TEST(VbArray, RedimPreserveOfANeverSizedTableIsAnError)
{
    VbArray<int, 1> a;
    EXPECT_THROW(a.redimPreserve(3), VbSubscriptError);
}

}  // namespace
}  // namespace kelvo
