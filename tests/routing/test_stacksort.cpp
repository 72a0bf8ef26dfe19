// StackQuickSort: ascending order, the exact exchange sequence of its middle pivot (halves to
// even) and the order in which it leaves equal keys.
#include "core/routing/stacksort.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kelvo {
namespace {

using Exchanges = std::vector<std::pair<int, int>>;

// Sorts keys with an identity travelling along; returns the identities in their final order.
std::vector<int> SortWithIds(std::vector<double> keys, Exchanges* log = nullptr)
{
    std::vector<int> ids;
    for (int i = 1; i <= static_cast<int>(keys.size()); ++i) ids.push_back(i);
    StackQuickSort(keys, [&](int i, int j) {
        std::swap(ids[static_cast<std::size_t>(i - 1)], ids[static_cast<std::size_t>(j - 1)]);
        if (log) log->push_back({i, j});
    });
    return ids;
}

TEST(StackQuickSort, OrdersKeysAscending)
{
    const std::vector<std::vector<double>> cases = {
        {3, 1, 2},
        {5, 4, 3, 2, 1},
        {1, 2, 3, 4, 5, 6},
        {10.5, 9.0, 12.0, 10.0, 9.5, 11.25, 10.0},
        {7},
    };
    for (std::vector<double> keys : cases) {
        StackQuickSort(keys);
        for (std::size_t i = 1; i < keys.size(); ++i) EXPECT_LE(keys[i - 1], keys[i]);
    }
}

TEST(StackQuickSort, PivotIsTheMiddleRoundedHalfToEven)
{
    // Keys 3 1 4 2. Range (1,4): mid = CInt(2.5) = 2, pivot 1: i stops at 1, j runs down to 2,
    // exchange (1,2) -> 1 3 4 2; push (2,4). Range (2,4): mid 3, pivot 4: exchange (3,4) ->
    // 1 3 2 4, then range (2,3): mid = CInt(2.5) = 2, pivot 3: exchange (2,3) -> 1 2 3 4.
    // A pivot rounded half up (position 3) would start with the exchange (3,4) instead.
    Exchanges log;
    std::vector<double> keys = {3, 1, 4, 2};
    std::vector<int> ids;
    for (int i = 1; i <= 4; ++i) ids.push_back(i);
    StackQuickSort(keys, [&](int i, int j) {
        std::swap(ids[static_cast<std::size_t>(i - 1)], ids[static_cast<std::size_t>(j - 1)]);
        log.push_back({i, j});
    });
    EXPECT_EQ(keys, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(log, (Exchanges{{1, 2}, {3, 4}, {2, 3}}));
    EXPECT_EQ(ids, (std::vector<int>{2, 4, 1, 3}));
}

TEST(StackQuickSort, EqualKeysEndInTheOrderItsStepsGive)
{
    // Two equal keys: pivot at CInt(1.5) = 2, neither scan moves, (1,2) exchanged.
    EXPECT_EQ(SortWithIds({5, 5}), (std::vector<int>{2, 1}));
    // Three equal keys: (1,3) exchanged, then (2,2) with itself: the order is reversed.
    Exchanges log;
    EXPECT_EQ(SortWithIds({1, 1, 1}, &log), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(log, (Exchanges{{1, 3}, {2, 2}}));
    // Equal keys among others: 2a 1 2b -> pivot 1 at position 2 ...
    EXPECT_EQ(SortWithIds({2, 1, 2}), (std::vector<int>{2, 3, 1}));
}

TEST(StackQuickSort, SinglePrecisionKeysCompareAsSingles)
{
    // 10.3 and 10.30000001 are one single: equal keys, exchanged as a pair.
    std::vector<float> keys = {static_cast<float>(10.30000001), static_cast<float>(10.3)};
    int exchanges = 0;
    StackQuickSort(keys, [&](int, int) { ++exchanges; });
    EXPECT_EQ(exchanges, 1);
}

TEST(StackQuickSort, EmptyListIsLeftAlone)
{
    std::vector<double> keys;
    int exchanges = 0;
    StackQuickSort(keys, [&](int, int) { ++exchanges; });
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(exchanges, 0);
}

}  // namespace
}  // namespace kelvo
