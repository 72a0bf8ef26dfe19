// VbArray keeps the old runtime's bounds, clearing and preserving rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/vb/vbarray.h"

namespace kelvo {
namespace {

TEST(VbArray, OneBasedByDefaultAndEveryIndexChecked)
{
    // The constructor takes upper bounds only, and each dimension starts at 1, so {3, 4} gives
    // twelve elements from (1, 1) to (3, 4).
    VbArray<double, 2> a({3, 4});
    EXPECT_EQ(a.lbound(1), 1);
    EXPECT_EQ(a.ubound(1), 3);
    EXPECT_EQ(a.ubound(2), 4);
    a(3, 4) = 7.5;
    EXPECT_EQ(a(3, 4), 7.5);
    EXPECT_THROW(a(0, 1), VbSubscriptError);
    EXPECT_THROW(a(4, 1), VbSubscriptError);
    EXPECT_THROW(a(1, 5), VbSubscriptError);
    // Dimension numbers count from 1 and are checked like indices: a two-dimensional table has no
    // third.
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
    // Element (2, 2) lies inside both the old and the new bounds, so reading it as blank shows
    // that redim clears rather than that the element was cut off.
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
    // The old steps 1 and 2 keep their values under the same indices, e.g. (2, 3, 1) still holds
    // 231, while the added steps read 0.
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
    // The throw holds even for a one-dimensional table, which has no leading bounds to carry over:
    // redim or redimBounds must come first.
    EXPECT_THROW(a.redimPreserve(3), VbSubscriptError);
}

// A 3 x 4 x 5 table whose element (i, j, k) holds i*100 + j*10 + k, so that any element written by
// mistake shows.
VbArray<int, 3> Numbered()
{
    VbArray<int, 3> a({3, 4, 5});
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            for (int k = 1; k <= 5; ++k) a(i, j, k) = i * 100 + j * 10 + k;
    return a;
}

TEST(VbArray, GetAndValueOrGiveTheDefaultOutsideTheBounds)
{
    VbArray<double, 2> a;
    // Different lower bounds make index 0 valid in the first dimension and invalid in the second,
    // so a check against one shared lower bound would fail here.
    a.redimBounds({Dim{0, 2}, Dim{1, 3}});
    a(0, 1) = 1.5;
    a(2, 3) = 2.5;
    EXPECT_EQ(a.get(0, 1), 1.5);
    EXPECT_EQ(a.valueOr(-1.0, 2, 3), 2.5);
    struct Case {
        int i, j;
    };
    // Each case leaves the bounds in one dimension on one side. Were (3, 1) only turned into an
    // offset, it would land on (0, 2), which holds 0.0; get could not show that, but valueOr must
    // still give -1.
    for (const Case c : {Case{-1, 1}, Case{3, 1}, Case{0, 0}, Case{0, 4}}) {
        EXPECT_EQ(a.get(c.i, c.j), 0.0) << c.i << "," << c.j;
        EXPECT_EQ(a.valueOr(-1.0, c.i, c.j), -1.0) << c.i << "," << c.j;
    }

    VbArray<std::string, 1> never;
    EXPECT_EQ(never.get(1), "");
    EXPECT_EQ(never.valueOr("無", 1), "無");
}

TEST(VbArray, SetIfInBoundsStoresOnlyInsideAndSaysSo)
{
    struct Case {
        int i, j, k;
        bool stored;
    };
    for (const Case c : {Case{1, 1, 1, true}, Case{3, 4, 5, true}, Case{0, 1, 1, false}, Case{4, 1, 1, false},
                         Case{1, 5, 1, false}, Case{1, 1, 6, false}, Case{1, 1, 0, false}}) {
        // A fresh table for each case keeps a stray write from one case out of the next.
        VbArray<int, 3> a = Numbered();
        std::vector<int> expected = a.raw();
        // raw() holds the first index fastest, so the strides here are 1, 3 and 12: (3, 4, 5) is
        // at 2 + 9 + 48 = 59, the last of 60. An unchecked (4, 1, 1) would give 3 and overwrite
        // (1, 2, 1), which the comparison of the whole table would show.
        if (c.stored) expected[static_cast<std::size_t>((c.i - 1) + 3 * (c.j - 1) + 12 * (c.k - 1))] = -7;
        EXPECT_EQ(a.setIfInBounds(-7, c.i, c.j, c.k), c.stored) << c.i << "," << c.j << "," << c.k;
        EXPECT_EQ(a.raw(), expected) << c.i << "," << c.j << "," << c.k;
    }
    VbArray<int, 1> never;
    EXPECT_FALSE(never.setIfInBounds(1, 1));
    // A refused store must not size the table as a side effect.
    EXPECT_FALSE(never.allocated());
}

TEST(VbArray, FillSetsEveryElementAndKeepsTheBounds)
{
    VbArray<int, 3> a = Numbered();
    a.fill(9);
    EXPECT_EQ(a.raw(), std::vector<int>(60, 9));
    EXPECT_EQ(a.ubound(3), 5);
}

TEST(VbArray, FillLastSetsOnlyTheRunAlongTheLastIndex)
{
    VbArray<int, 3> a = Numbered();
    // The arguments are the value, the first and last step, then the leading indices: 322, 323 and
    // 324 become -1.
    a.fillLast(-1, 2, 4, 3, 2);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            for (int k = 1; k <= 5; ++k) {
                const bool inRun = i == 3 && j == 2 && k >= 2 && k <= 4;
                EXPECT_EQ(a(i, j, k), inRun ? -1 : i * 100 + j * 10 + k) << i << "," << j << "," << k;
            }

    // An empty run writes nothing and checks nothing; an end outside the bounds throws before
    // anything is written.
    const std::vector<int> before = a.raw();
    // From 4 to 3 is empty, so even the leading indices 9, 9 pass without an error.
    a.fillLast(-2, 4, 3, 9, 9);
    EXPECT_THROW(a.fillLast(-2, 1, 6, 1, 1), VbSubscriptError);
    EXPECT_THROW(a.fillLast(-2, 0, 5, 1, 1), VbSubscriptError);
    EXPECT_THROW(a.fillLast(-2, 1, 5, 4, 1), VbSubscriptError);
    EXPECT_EQ(a.raw(), before);

    VbArray<double, 1> zeroBased;
    zeroBased.redimBounds({Dim{0, 3}});
    zeroBased.fillLast(2.5, 0, 1);
    EXPECT_EQ(zeroBased.raw(), (std::vector<double>{2.5, 2.5, 0.0, 0.0}));
}

TEST(VbArray, FillFirstSetsOnlyTheRunAlongTheFirstIndex)
{
    VbArray<int, 3> a = Numbered();
    // Here the run comes first and the remaining indices follow: 245 and 345 become -1, two
    // neighbours in raw().
    a.fillFirst(-1, 2, 3, 4, 5);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            for (int k = 1; k <= 5; ++k) {
                // The run ends at 3, the first dimension's upper bound, so i needs no upper test.
                const bool inRun = i >= 2 && j == 4 && k == 5;
                EXPECT_EQ(a(i, j, k), inRun ? -1 : i * 100 + j * 10 + k) << i << "," << j << "," << k;
            }

    const std::vector<int> before = a.raw();
    a.fillFirst(-2, 2, 1, 9, 9);
    EXPECT_THROW(a.fillFirst(-2, 1, 4, 1, 1), VbSubscriptError);
    EXPECT_THROW(a.fillFirst(-2, 1, 3, 1, 6), VbSubscriptError);
    EXPECT_EQ(a.raw(), before);
}

}  // namespace
}  // namespace kelvo
