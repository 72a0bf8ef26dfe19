// VbArray: an N-dimensional table with the old runtime's bounds and resize rules.
//
// Lower bound 1 in every dimension unless bounds are given; every index is checked and an index
// outside the bounds throws VbSubscriptError (the old "subscript out of range", error 9).
// `redim` re-creates the table with every element value-initialised (0, empty string);
// `redimPreserve` keeps the contents and changes only the upper bound of the last dimension.
// Elements are stored with the first index varying fastest, so keeping the contents while the last
// dimension grows or shrinks is a plain resize of the storage.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvo {

// Raised for an index outside a table's bounds or a table that was never sized.
class VbSubscriptError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Bounds of one dimension, both inclusive; hi < lo means an empty dimension.
struct Dim {
    int lo = 1;
    int hi = 0;
    int count() const { return hi >= lo ? hi - lo + 1 : 0; }
    bool operator==(const Dim&) const = default;
};

template <class T, int N>
class VbArray {
    static_assert(N >= 1 && N <= 6, "VbArray supports 1 to 6 dimensions");

public:
    using value_type = T;
    static constexpr int rank = N;

    VbArray() = default;
    explicit VbArray(std::array<int, N> hi) { redim(hi); }

    // ReDim with lower bound 1: every element cleared.
    void redim(std::array<int, N> hi)
    {
        std::array<Dim, N> dims;
        for (int k = 0; k < N; ++k) dims[k] = Dim{1, hi[k]};
        redimBounds(dims);
    }

    // ReDim with explicit bounds (for example 0..S): every element cleared.
    void redimBounds(std::array<Dim, N> dims)
    {
        dims_ = dims;
        std::size_t total = 1;
        for (const Dim& d : dims_) total *= static_cast<std::size_t>(d.count());
        data_.assign(total, T{});
        allocated_ = true;
    }

    // ReDim Preserve: only the upper bound of the last dimension changes; contents are kept and
    // new elements are cleared.
    void redimPreserve(int hiLast)
    {
        if (!allocated_) throw VbSubscriptError("redimPreserve of a table that was never sized");
        dims_[N - 1].hi = hiLast;
        std::size_t total = 1;
        for (const Dim& d : dims_) total *= static_cast<std::size_t>(d.count());
        data_.resize(total, T{});
    }

    // Enlarges the last dimension to at least `atLeast`, keeping the contents.
    void growLast(int atLeast)
    {
        if (ubound(N) < atLeast) redimPreserve(atLeast);
    }

    // Sets every element back to its cleared value; the bounds stay.
    void clearValues() { std::fill(data_.begin(), data_.end(), T{}); }

    // Sets every element to `value`; the bounds stay.
    void fill(const T& value) { std::fill(data_.begin(), data_.end(), value); }

    // Sets the run of elements (lead..., k), k = from..to, along the last index to `value`;
    // nothing when to < from. Both ends are checked as an element access is (VbSubscriptError).
    template <class... I>
    void fillLast(const T& value, int from, int to, I... lead)
    {
        static_assert(sizeof...(I) == N - 1, "wrong number of leading indices");
        if (to < from) return;
        const std::size_t first = offset({static_cast<int>(lead)..., from});
        const std::size_t last = offset({static_cast<int>(lead)..., to});
        const std::size_t stride = data_.size() / static_cast<std::size_t>(dims_[N - 1].count());
        for (std::size_t off = first; off <= last; off += stride) data_[off] = value;
    }

    // Copies the run of elements (lead..., k), k = from..to, along the last index into
    // out[0 .. to - from]; nothing when to < from. Both ends are checked as an element access is.
    template <class... I>
    void copyLast(T* out, int from, int to, I... lead) const
    {
        static_assert(sizeof...(I) == N - 1, "wrong number of leading indices");
        if (to < from) return;
        const std::size_t first = offset({static_cast<int>(lead)..., from});
        const std::size_t last = offset({static_cast<int>(lead)..., to});
        const std::size_t stride = data_.size() / static_cast<std::size_t>(dims_[N - 1].count());
        for (std::size_t off = first; off <= last; off += stride) *out++ = data_[off];
    }

    // Stores in[0 .. to - from] into the run of elements (lead..., k), k = from..to, along the last
    // index; nothing when to < from. Both ends are checked as an element access is.
    template <class... I>
    void assignLast(const T* in, int from, int to, I... lead)
    {
        static_assert(sizeof...(I) == N - 1, "wrong number of leading indices");
        if (to < from) return;
        const std::size_t first = offset({static_cast<int>(lead)..., from});
        const std::size_t last = offset({static_cast<int>(lead)..., to});
        const std::size_t stride = data_.size() / static_cast<std::size_t>(dims_[N - 1].count());
        for (std::size_t off = first; off <= last; off += stride) data_[off] = *in++;
    }

    // Sets the run of elements (k, trail...), k = from..to, along the first index to `value`;
    // nothing when to < from. The run lies side by side in memory (the first index varies
    // fastest). Both ends are checked as an element access is (VbSubscriptError).
    template <class... I>
    void fillFirst(const T& value, int from, int to, I... trail)
    {
        static_assert(sizeof...(I) == N - 1, "wrong number of trailing indices");
        if (to < from) return;
        const std::size_t first = offset({from, static_cast<int>(trail)...});
        const std::size_t last = offset({to, static_cast<int>(trail)...});
        const auto begin = data_.begin() + static_cast<std::ptrdiff_t>(first);
        std::fill(begin, begin + static_cast<std::ptrdiff_t>(last - first + 1), value);
    }

    // Releases the table (the old Erase of a dynamic array).
    void erase()
    {
        data_.clear();
        dims_ = {};
        allocated_ = false;
    }

    template <class... I>
    T& operator()(I... idx)
    {
        static_assert(sizeof...(I) == N, "wrong number of indices");
        return data_[offset({static_cast<int>(idx)...})];
    }
    template <class... I>
    const T& operator()(I... idx) const
    {
        static_assert(sizeof...(I) == N, "wrong number of indices");
        return data_[offset({static_cast<int>(idx)...})];
    }

    // The element, or the cleared value (0, empty string) when an index lies outside the bounds or
    // the table was never sized.
    template <class... I>
    T get(I... idx) const
    {
        static_assert(sizeof...(I) == N, "wrong number of indices");
        return valueOr(T{}, idx...);
    }

    // The element, or `def` when an index lies outside the bounds or the table was never sized.
    template <class... I>
    T valueOr(const T& def, I... idx) const
    {
        static_assert(sizeof...(I) == N, "wrong number of indices");
        const std::array<int, N> at{static_cast<int>(idx)...};
        return inBounds(at) ? data_[offset(at)] : def;
    }

    // Stores `value` when every index lies inside the bounds; returns whether it stored. A table
    // that was never sized stores nothing.
    template <class... I>
    bool setIfInBounds(const T& value, I... idx)
    {
        static_assert(sizeof...(I) == N, "wrong number of indices");
        const std::array<int, N> at{static_cast<int>(idx)...};
        if (!inBounds(at)) return false;
        data_[offset(at)] = value;
        return true;
    }

    // LBound / UBound of dimension `dim` (1-based, as the old functions count).
    int lbound(int dim = 1) const { return dimAt(dim).lo; }
    int ubound(int dim = 1) const { return dimAt(dim).hi; }
    const std::array<Dim, N>& dims() const { return dims_; }
    bool allocated() const { return allocated_; }
    bool inBounds(std::array<int, N> idx) const
    {
        if (!allocated_) return false;
        for (int k = 0; k < N; ++k)
            if (idx[k] < dims_[k].lo || idx[k] > dims_[k].hi) return false;
        return true;
    }
    std::size_t size() const { return data_.size(); }
    const std::vector<T>& raw() const { return data_; }
    // Memory held by the elements (for strings sizeof(std::string) per element, not their heap).
    std::size_t bytes() const { return data_.size() * sizeof(T); }

    bool operator==(const VbArray& o) const
    {
        return allocated_ == o.allocated_ && dims_ == o.dims_ && data_ == o.data_;
    }

private:
    const Dim& dimAt(int dim) const
    {
        if (dim < 1 || dim > N) throw VbSubscriptError("dimension number out of range");
        return dims_[dim - 1];
    }

    // Checked element offset; kept small so that it inlines, with the error path out of line.
    std::size_t offset(std::array<int, N> idx) const
    {
        if (!allocated_) [[unlikely]]
            throwNeverSized();
        std::size_t off = 0;
        std::size_t stride = 1;
        for (int k = 0; k < N; ++k) {
            const Dim& d = dims_[k];
            if (idx[k] < d.lo || idx[k] > d.hi) [[unlikely]]
                throwOutOfRange(k, idx[k]);
            off += static_cast<std::size_t>(idx[k] - d.lo) * stride;
            stride *= static_cast<std::size_t>(d.hi - d.lo + 1);
        }
        return off;
    }

    [[noreturn, gnu::noinline, gnu::cold]] static void throwNeverSized()
    {
        throw VbSubscriptError("table was never sized");
    }

    [[noreturn, gnu::noinline, gnu::cold]] void throwOutOfRange(int k, int index) const
    {
        const Dim& d = dims_[k];
        throw VbSubscriptError("subscript out of range: dimension " + std::to_string(k + 1) +
                               " index " + std::to_string(index) + " not in " +
                               std::to_string(d.lo) + ".." + std::to_string(d.hi));
    }

    std::array<Dim, N> dims_{};
    std::vector<T> data_;
    bool allocated_ = false;
};

// Elements (1..last, j) of a two-dimensional table as one run in memory, element k at [k]: the
// first index varies fastest, so they lie side by side. Both ends' bounds are checked
// (VbSubscriptError); a per-step table's steps of one case are read so, a step an element.
template <class T>
T* FirstIndexRun(VbArray<T, 2>& t, int32_t last, int j)
{
    static_cast<void>(t(last, j));
    return &t(1, j) - 1;
}
template <class T>
const T* FirstIndexRun(const VbArray<T, 2>& t, int32_t last, int j)
{
    static_cast<void>(t(last, j));
    return &t(1, j) - 1;
}

}  // namespace kelvo
