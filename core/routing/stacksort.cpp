// StackQuickSort: non-recursive quicksort with the middle pivot and explicit range stacks.
#include "core/routing/stacksort.h"

#include <cstddef>
#include <utility>

#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

// One pending range of positions (1-based, both inclusive).
struct SortRange {
    int lo;
    int hi;
};

}  // namespace

template <class K>
void StackQuickSort(std::vector<K>& keys, const SortExchange& exchange)
{
    const int n = static_cast<int>(keys.size());
    if (n < 1) return;
    auto key = [&keys](int p) -> K& { return keys[static_cast<std::size_t>(p - 1)]; };

    // The stacks of pending left and right bounds; a range pushed is never larger than n, so the
    // depth stays below n.
    std::vector<SortRange> stack;
    stack.reserve(static_cast<std::size_t>(n));
    stack.push_back({1, n});
    while (!stack.empty()) {
        int lo = stack.back().lo;
        int hi = stack.back().hi;
        stack.pop_back();
        do {
            int i = lo;
            int j = hi;
            // Middle position: (lo + hi) / 2 converted to a whole number, halves to even.
            const int mid = static_cast<int>(RoundHalfEven((lo + hi) / 2.0));
            const K pivot = key(mid);
            do {
                while (key(i) < pivot) ++i;
                while (key(j) > pivot) --j;
                if (i <= j) {
                    std::swap(key(i), key(j));
                    if (exchange) exchange(i, j);
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (i < hi) stack.push_back({i, hi});
            hi = j;
        } while (lo < hi);
    }
}

template void StackQuickSort<float>(std::vector<float>&, const SortExchange&);
template void StackQuickSort<double>(std::vector<double>&, const SortExchange&);

}  // namespace kelvo
