// StackQuickSort: the non-recursive quicksort that orders the outlet facilities, the refined level
// table, the level-discharge-storage table and the two-tank tables.
//
// The sort keeps its pending ranges on an explicit stack and takes the middle element of a range
// as the pivot. It is not stable: elements with equal keys may change places, and the order in
// which they end up is exactly the one these steps produce (for example, two equal neighbours that
// meet in a partition are exchanged). Callers depend on that order, so it must not be replaced by
// std::sort or any other algorithm.
#pragma once

#include <functional>
#include <vector>

namespace kelvo {

// Called for every exchange of the elements at positions i and j (1-based; i may equal j), after
// the two keys have been swapped in the key list: the caller moves everything that travels with
// the key (the element's other fields, or the key's own storage in the model).
using SortExchange = std::function<void(int i, int j)>;

// Sorts the positions 1..n ascending, n = keys.size(); keys[p - 1] is the key of position p.
//   1. Push the range (1, n).
//   2. Pop a range (lo, hi).
//   3. i = lo, j = hi, pivot = key at CInt((lo + hi) / 2) (halves to even: 1.5 -> 2, 2.5 -> 2).
//      Repeat: while key(i) < pivot, i += 1; while key(j) > pivot, j -= 1; if i <= j, exchange
//      i and j, i += 1, j -= 1; until i > j.
//   4. If i < hi, push (i, hi). hi = j; if lo < hi, go back to 3.
//   5. While the stack is not empty, go back to 2.
// The key type decides the precision of every comparison: pass float keys where the levels are
// compared in single precision. An empty list (n < 1) is left unchanged. `exchange` may be empty.
template <class K>
void StackQuickSort(std::vector<K>& keys, const SortExchange& exchange = {});

extern template void StackQuickSort<float>(std::vector<float>&, const SortExchange&);
extern template void StackQuickSort<double>(std::vector<double>&, const SortExchange&);

}  // namespace kelvo
