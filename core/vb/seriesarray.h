// SeriesArray: a VbArray for series whose last dimension is a step or row count that differs from
// one leading index to the next (a pond's calculation steps, a pond's recorded-rain rows).
//
// The bounds, checks and resize rules are VbArray's: every index is checked against the logical
// bounds (VbSubscriptError), `redim` clears, `redimPreserve`/`growLast` change only the upper bound
// of the last dimension and keep the contents, an element never written reads as the cleared value.
// What differs is the storage: each combination of the leading indices (stage, pond[, column]) holds
// its own run of the last dimension in chunks that are allocated on the first non-const access of
// one of their elements. Growing the last bound for one pond therefore costs the other ponds nothing,
// and memory follows what each run really holds.
//
// Chunks grow geometrically along the run: chunk c holds the positions j (0-based along the last
// dimension) with 512 << c <= j + 512 < 1024 << c, so a run of n written elements holds at most
// about 2n + 512 elements, any position needs only a few shifts to find its chunk, and the first
// 512 elements of a run lie side by side as in a VbArray. A chunk never moves
// while the table keeps its dimensions, so a reference returned by operator() stays valid until the
// table is re-dimensioned (redim, redimBounds, redimPreserve to a smaller bound, erase, assignment),
// also while other elements of the table are written or read. Const access to an element whose
// chunk was never allocated returns a cleared value without allocating; writing the cleared value
// through fill, fillLast, fillFirst, clearValues or setIfInBounds allocates nothing.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/vb/vbarray.h"

namespace kelvo {

template <class T, int N>
class SeriesArray {
    static_assert(N >= 1 && N <= 6, "SeriesArray supports 1 to 6 dimensions");

public:
    using value_type = T;
    static constexpr int rank = N;

    SeriesArray() = default;
    explicit SeriesArray(std::array<int, N> hi) { redim(hi); }
    SeriesArray(const SeriesArray& o) { copyFrom(o); }
    SeriesArray& operator=(const SeriesArray& o)
    {
        if (this != &o) copyFrom(o);
        return *this;
    }
    SeriesArray(SeriesArray&&) noexcept = default;
    SeriesArray& operator=(SeriesArray&&) noexcept = default;

    void redim(std::array<int, N> hi)
    {
        std::array<Dim, N> dims;
        for (int k = 0; k < N; ++k) dims[k] = Dim{1, hi[k]};
        redimBounds(dims);
    }

    void redimBounds(std::array<Dim, N> dims)
    {
        dims_ = dims;
        allocated_ = true;
        layout(slotsFor(dims_[N - 1].count()));
        chunks_.clear();
        chunks_.resize(leads_ * slots_);
    }

    void redimPreserve(int hiLast)
    {
        if (!allocated_) throw VbSubscriptError("redimPreserve of a table that was never sized");
        const std::size_t oldCount = static_cast<std::size_t>(dims_[N - 1].count());
        dims_[N - 1].hi = hiLast;
        const std::size_t count = static_cast<std::size_t>(dims_[N - 1].count());
        if (count < oldCount) {
            // Clear the cut part of the chunk that now ends the run, so that a later growth reads
            // cleared elements there; the chunks wholly beyond the run are released below.
            const std::size_t c = count == 0 ? 0 : chunkOf(count - 1);
            if (count > 0 && chunkBegin(c + 1) > count) {
                const std::size_t from = count - chunkBegin(c);
                const std::size_t to = std::min(chunkSize(c), oldCount - chunkBegin(c));
                for (std::size_t lead = 0; lead < leads_; ++lead)
                    if (T* chunk = chunks_[lead * slots_ + c].get())
                        std::fill(chunk + from, chunk + to, T{});
            }
        }
        const std::size_t newSlots = slotsFor(static_cast<int>(count));
        if (newSlots != slots_) {
            std::vector<std::unique_ptr<T[]>> moved(leads_ * newSlots);
            const std::size_t keep = std::min(newSlots, slots_);
            for (std::size_t lead = 0; lead < leads_; ++lead)
                for (std::size_t c = 0; c < keep; ++c) moved[lead * newSlots + c] = std::move(chunks_[lead * slots_ + c]);
            chunks_ = std::move(moved);
        }
        layout(newSlots);
    }

    void growLast(int atLeast)
    {
        if (ubound(N) < atLeast) redimPreserve(atLeast);
    }

    // Every element back to its cleared value; the bounds and the allocated chunks stay.
    void clearValues()
    {
        for (std::size_t s = 0; s < chunks_.size(); ++s)
            if (T* chunk = chunks_[s].get()) std::fill(chunk, chunk + chunkSize(s % slots_), T{});
    }

    void fill(const T& value)
    {
        if (isCleared(value)) {
            clearValues();
            return;
        }
        const std::size_t count = static_cast<std::size_t>(dims_[N - 1].count());
        for (std::size_t lead = 0; lead < leads_; ++lead) fillRun(lead, 0, count, value);
    }

    // Sets the run (lead..., k), k = from..to, to `value`; both ends checked as an element access.
    template <class... I>
    void fillLast(const T& value, int from, int to, I... lead)
    {
        static_assert(sizeof...(I) == N - 1, "wrong number of leading indices");
        if (to < from) return;
        const Place first = locate({static_cast<int>(lead)..., from});
        locate({static_cast<int>(lead)..., to});
        const std::size_t j = static_cast<std::size_t>(from - dims_[N - 1].lo);
        fillRun(first.slot / slots_, j, j + static_cast<std::size_t>(to - from) + 1, value);
    }

    // Copies the run (lead..., k), k = from..to, into out[0 .. to - from], chunk by chunk; an element
    // never written copies as the cleared value. Nothing when to < from; both ends checked.
    template <class... I>
    void copyLast(T* out, int from, int to, I... lead) const
    {
        static_assert(sizeof...(I) == N - 1, "wrong number of leading indices");
        if (to < from) return;
        const std::size_t base = runSlot({static_cast<int>(lead)...}, from, to);
        const std::size_t j = static_cast<std::size_t>(from - dims_[N - 1].lo);
        forEachChunkPart(j, j + static_cast<std::size_t>(to - from) + 1, [&](std::size_t c, std::size_t at, std::size_t stop) {
            if (const T* chunk = chunks_[base + c].get())
                out = std::copy(chunk + (at - chunkBegin(c)), chunk + (stop - chunkBegin(c)), out);
            else
                out = std::fill_n(out, stop - at, T{});
        });
    }

    // Stores in[0 .. to - from] into the run (lead..., k), k = from..to, as setIfInBounds stores each
    // value (a part of cleared values takes no chunk). Nothing when to < from; both ends checked.
    template <class... I>
    void assignLast(const T* in, int from, int to, I... lead)
    {
        static_assert(sizeof...(I) == N - 1, "wrong number of leading indices");
        if (to < from) return;
        const std::size_t base = runSlot({static_cast<int>(lead)...}, from, to);
        const std::size_t j = static_cast<std::size_t>(from - dims_[N - 1].lo);
        forEachChunkPart(j, j + static_cast<std::size_t>(to - from) + 1, [&](std::size_t c, std::size_t at, std::size_t stop) {
            const T* const next = in + (stop - at);
            T* chunk = chunks_[base + c].get();
            if (!chunk && !std::all_of(in, next, [](const T& v) { return isCleared(v); })) chunk = allocateChunk(base + c);
            if (chunk) std::copy(in, next, chunk + (at - chunkBegin(c)));
            in = next;
        });
    }

    // Elements (lead..., k), k = 1..count, as get reads each (the cleared value outside the bounds),
    // at [k] of the vector, [0] cleared: a loop over a pond's steps reads them there without a check
    // an element.
    template <class... I>
    std::vector<T> getRun(int count, I... lead) const
    {
        static_assert(sizeof...(I) == N - 1, "wrong number of leading indices");
        const std::size_t size = static_cast<std::size_t>(std::max(count, 0)) + 1;
        const int from = std::max(1, dims_[N - 1].lo);
        const int n = inBounds({static_cast<int>(lead)..., from}) ? std::min(count, dims_[N - 1].hi) : 0;
        // the cleared elements before the run, the run's elements appended chunk by chunk, the
        // cleared ones after it: each element written once (a vector of `size` cleared elements
        // copied over would write the run twice)
        std::vector<T> run;
        run.reserve(size);
        run.resize(std::min(size, static_cast<std::size_t>(from)));
        if (n >= from) {
            const std::size_t base = runSlot({static_cast<int>(lead)...}, from, n);
            const std::size_t j = static_cast<std::size_t>(from - dims_[N - 1].lo);
            forEachChunkPart(j, j + static_cast<std::size_t>(n - from) + 1, [&](std::size_t c, std::size_t at, std::size_t stop) {
                if (const T* chunk = chunks_[base + c].get())
                    run.insert(run.end(), chunk + (at - chunkBegin(c)), chunk + (stop - chunkBegin(c)));
                else
                    run.resize(run.size() + (stop - at));
            });
        }
        run.resize(size);
        return run;
    }

    // Stores run[k] as element (lead..., k), k = 1..count, as setIfInBounds stores each (nothing
    // outside the bounds).
    template <class... I>
    void setRun(const std::vector<T>& run, int count, I... lead)
    {
        static_assert(sizeof...(I) == N - 1, "wrong number of leading indices");
        const int held = static_cast<int>(run.size()) - 1;
        const int from = std::max(1, dims_[N - 1].lo);
        const int n = inBounds({static_cast<int>(lead)..., from}) ? std::min({count, dims_[N - 1].hi, held}) : 0;
        assignLast(run.data() + from, from, n, lead...);
    }

    // Sets the run (k, trail...), k = from..to, along the first index to `value`.
    template <class... I>
    void fillFirst(const T& value, int from, int to, I... trail)
    {
        static_assert(sizeof...(I) == N - 1, "wrong number of trailing indices");
        if (to < from) return;
        locate({from, static_cast<int>(trail)...});
        locate({to, static_cast<int>(trail)...});
        for (int k = from; k <= to; ++k) store(locate({k, static_cast<int>(trail)...}), value);
    }

    // Element k of the run of one combination of the leading indices, reached by a pointer into the
    // chunk the last access found: a loop along the run looks its chunk up again only where k leaves
    // it. Each access is checked and allocates as operator() does, and returns the same element. A
    // cursor stays valid while the table keeps its dimensions, as a reference operator() returns.
    class RunCursor {
    public:
        RunCursor() = default;
        bool bound() const { return table_ != nullptr; }  // made by runCursor (else default-made)
        T& operator[](int k)
        {
            // position in the chunk held; an index before it wraps above its size
            const std::uint32_t at = static_cast<std::uint32_t>(k) - first_;
            if (at < size_) [[likely]]
                return chunk_[at];
            return enter(k);
        }

    private:
        friend class SeriesArray;
        RunCursor(SeriesArray& table, std::array<int, N - 1> lead) : table_(&table), lead_(lead) {}

        // The element by the checked access, and the part of its chunk within the bounds held.
        [[gnu::noinline]] T& enter(int k)
        {
            std::array<int, N> idx{};
            std::copy(lead_.begin(), lead_.end(), idx.begin());
            idx[N - 1] = k;
            T& element = std::apply([this](auto... i) -> T& { return (*table_)(i...); }, idx);
            const std::size_t j = static_cast<std::size_t>(k - table_->dims_[N - 1].lo);
            const std::size_t c = chunkOf(j);
            const std::size_t begin = chunkBegin(c);
            const std::size_t count = static_cast<std::size_t>(table_->dims_[N - 1].count());
            first_ = static_cast<std::uint32_t>(k) - static_cast<std::uint32_t>(j - begin);
            size_ = static_cast<std::uint32_t>(std::min(chunkBegin(c + 1), count) - begin);
            chunk_ = &element - (j - begin);
            return element;
        }

        SeriesArray* table_ = nullptr;
        std::array<int, N - 1> lead_{};
        std::uint32_t first_ = 0;  // index k of the chunk's first element
        std::uint32_t size_ = 0;   // elements of the chunk within the bounds (0: none held yet)
        T* chunk_ = nullptr;
    };
    // A cursor along the run (lead..., k); the indices are checked at each access.
    template <class... I>
    RunCursor runCursor(I... lead)
    {
        static_assert(sizeof...(I) == N - 1, "wrong number of leading indices");
        return RunCursor(*this, {static_cast<int>(lead)...});
    }

    void erase()
    {
        chunks_.clear();
        dims_ = {};
        allocated_ = false;
        layout(0);
    }

    template <class... I>
    [[gnu::always_inline]] T& operator()(I... idx)
    {
        static_assert(sizeof...(I) == N, "wrong number of indices");
        const Place at = locate({static_cast<int>(idx)...});
        T* chunk = chunks_[at.slot].get();
        if (!chunk) [[unlikely]]
            chunk = allocateChunk(at.slot);
        return chunk[at.off];
    }
    template <class... I>
    [[gnu::always_inline]] const T& operator()(I... idx) const
    {
        static_assert(sizeof...(I) == N, "wrong number of indices");
        return read(locate({static_cast<int>(idx)...}));
    }

    template <class... I>
    T get(I... idx) const
    {
        static_assert(sizeof...(I) == N, "wrong number of indices");
        return valueOr(T{}, idx...);
    }

    template <class... I>
    T valueOr(const T& def, I... idx) const
    {
        static_assert(sizeof...(I) == N, "wrong number of indices");
        const std::array<int, N> at{static_cast<int>(idx)...};
        return inBounds(at) ? read(locate(at)) : def;
    }

    template <class... I>
    bool setIfInBounds(const T& value, I... idx)
    {
        static_assert(sizeof...(I) == N, "wrong number of indices");
        const std::array<int, N> at{static_cast<int>(idx)...};
        if (!inBounds(at)) return false;
        store(locate(at), value);
        return true;
    }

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

    // Number of elements inside the bounds, as VbArray counts them.
    std::size_t size() const { return allocated_ ? leads_ * static_cast<std::size_t>(dims_[N - 1].count()) : 0; }

    // Every element inside the bounds in VbArray's order (the first index varying fastest).
    std::vector<T> raw() const
    {
        std::vector<T> out(size());
        const std::size_t count = static_cast<std::size_t>(dims_[N - 1].count());
        for (std::size_t lead = 0; lead < leads_; ++lead)
            for (std::size_t c = 0; c < slots_; ++c)
                if (const T* chunk = chunks_[lead * slots_ + c].get())
                    for (std::size_t j = chunkBegin(c); j < std::min(chunkBegin(c + 1), count); ++j)
                        out[j * leads_ + lead] = chunk[j - chunkBegin(c)];
        return out;
    }

    // Memory held by the elements: the allocated chunks (for strings sizeof(std::string) per
    // element, not their heap) and the chunk table.
    std::size_t bytes() const
    {
        std::size_t n = chunks_.capacity() * sizeof(std::unique_ptr<T[]>);
        for (std::size_t s = 0; s < chunks_.size(); ++s)
            if (chunks_[s]) n += chunkSize(s % slots_) * sizeof(T);
        return n;
    }

    bool operator==(const SeriesArray& o) const
    {
        if (allocated_ != o.allocated_ || dims_ != o.dims_) return false;
        for (std::size_t s = 0; s < chunks_.size(); ++s) {
            const T* a = chunks_[s].get();
            const T* b = o.chunks_[s].get();
            const std::size_t n = chunkSize(s % slots_);
            if (a && b) {
                if (!std::equal(a, a + n, b)) return false;
            } else if (a || b) {
                const T* only = a ? a : b;
                if (!std::all_of(only, only + n, [](const T& v) { return v == T{}; })) return false;
            }
        }
        return true;
    }

private:
    static constexpr unsigned kFirstBits = 9;  // the first chunk of a run holds 512 elements
    static constexpr std::size_t kFirst = std::size_t{1} << kFirstBits;

    struct Place {
        std::size_t slot;  // lead * slots_ + chunk
        std::size_t off;   // position inside the chunk
    };

    static std::size_t chunkOf(std::size_t j)
    {
        return static_cast<std::size_t>(std::bit_width(j + kFirst)) - (kFirstBits + 1);
    }
    static std::size_t chunkBegin(std::size_t c) { return (kFirst << c) - kFirst; }
    static std::size_t chunkSize(std::size_t c) { return kFirst << c; }
    static std::size_t slotsFor(int count) { return count > 0 ? chunkOf(static_cast<std::size_t>(count) - 1) + 1 : 0; }

    // True for the value an unallocated chunk reads as (a negative zero is not: it must read back).
    static bool isCleared(const T& v)
    {
        if constexpr (std::is_floating_point_v<T>)
            return v == T{} && !std::signbit(v);
        else
            return v == T{};
    }

    const Dim& dimAt(int dim) const
    {
        if (dim < 1 || dim > N) throw VbSubscriptError("dimension number out of range");
        return dims_[dim - 1];
    }

    // Checked place of an element; kept small so that it inlines, with the error path out of line.
    // One unsigned comparison per index (an index below the lower bound wraps above the count);
    // a table never sized has every count 0.
    [[gnu::always_inline]] Place locate(std::array<int, N> idx) const
    {
        std::size_t slot = 0;
        for (int k = 0; k < N - 1; ++k) {
            const std::uint32_t off = static_cast<std::uint32_t>(idx[k]) - static_cast<std::uint32_t>(dims_[k].lo);
            if (off >= count_[k]) [[unlikely]]
                throwBadIndex(k, idx[k]);
            slot += off * stride_[k];
        }
        const std::uint32_t j = static_cast<std::uint32_t>(idx[N - 1]) - static_cast<std::uint32_t>(dims_[N - 1].lo);
        if (j >= count_[N - 1]) [[unlikely]]
            throwBadIndex(N - 1, idx[N - 1]);
        const std::uint64_t v = std::uint64_t{j} + kFirst;  // never 0
        const unsigned top = 63u - static_cast<unsigned>(__builtin_clzll(v));
        return Place{slot + (top - kFirstBits), static_cast<std::size_t>(v - (std::uint64_t{1} << top))};
    }

    // The first slot of the run of the leading indices `lead` (lead * slots_), its elements `from`
    // and `to` checked as an element access is.
    std::size_t runSlot(std::array<int, N - 1> lead, int from, int to) const
    {
        std::array<int, N> at{};
        std::copy(lead.begin(), lead.end(), at.begin());
        at[N - 1] = to;
        locate(at);
        at[N - 1] = from;
        const Place first = locate(at);
        return first.slot - chunkOf(static_cast<std::size_t>(from - dims_[N - 1].lo));
    }

    // The counts, the number of leading combinations and the strides of the chunk table for
    // `chunksPerRun` chunks per run, from dims_.
    void layout(std::size_t chunksPerRun)
    {
        slots_ = chunksPerRun;
        std::size_t stride = chunksPerRun;
        leads_ = 1;
        for (int k = 0; k < N; ++k) {
            count_[k] = allocated_ ? static_cast<std::uint32_t>(dims_[k].count()) : 0;
            if (k == N - 1) break;
            stride_[k] = stride;
            stride *= count_[k];
            leads_ *= count_[k];
        }
        if (!allocated_) leads_ = 0;
    }

    [[gnu::always_inline]] const T& read(Place at) const
    {
        const T* chunk = chunks_[at.slot].get();
        if (!chunk) [[unlikely]]
            return cleared();
        return chunk[at.off];
    }

    void store(Place at, const T& value)
    {
        T* chunk = chunks_[at.slot].get();
        if (!chunk) {
            if (isCleared(value)) return;
            chunk = allocateChunk(at.slot);
        }
        chunk[at.off] = value;
    }

    // Sets positions [from, to) of the run of leading combination `lead`.
    void fillRun(std::size_t lead, std::size_t from, std::size_t to, const T& value)
    {
        const bool clearing = isCleared(value);
        forEachChunkPart(from, to, [&](std::size_t c, std::size_t at, std::size_t end) {
            T* chunk = chunks_[lead * slots_ + c].get();
            if (!chunk && !clearing) chunk = allocateChunk(lead * slots_ + c);
            if (chunk) std::fill(chunk + (at - chunkBegin(c)), chunk + (end - chunkBegin(c)), value);
        });
    }

    // Calls f(c, at, stop) for each chunk c that positions [from, to) of a run reach, [at, stop) the
    // positions in it, in their order.
    template <class F>
    static void forEachChunkPart(std::size_t from, std::size_t to, F&& f)
    {
        while (from < to) {
            const std::size_t c = chunkOf(from);
            const std::size_t stop = std::min(to, chunkBegin(c + 1));
            f(c, from, stop);
            from = stop;
        }
    }

    [[gnu::noinline]] T* allocateChunk(std::size_t slot)
    {
        chunks_[slot] = std::make_unique<T[]>(chunkSize(slot % slots_));
        return chunks_[slot].get();
    }

    void copyFrom(const SeriesArray& o)
    {
        dims_ = o.dims_;
        allocated_ = o.allocated_;
        layout(o.slots_);
        chunks_.clear();
        chunks_.resize(o.chunks_.size());
        for (std::size_t s = 0; s < chunks_.size(); ++s)
            if (const T* src = o.chunks_[s].get()) {
                const std::size_t n = chunkSize(s % slots_);
                chunks_[s] = std::make_unique<T[]>(n);
                std::copy(src, src + n, chunks_[s].get());
            }
    }

    [[gnu::noinline, gnu::cold]] static const T& cleared()
    {
        static const T value{};
        return value;
    }

    [[noreturn, gnu::noinline, gnu::cold]] void throwBadIndex(int k, int index) const
    {
        if (!allocated_) throw VbSubscriptError("table was never sized");
        throwOutOfRange(k, index);
    }

    [[noreturn, gnu::noinline, gnu::cold]] void throwOutOfRange(int k, int index) const
    {
        const Dim& d = dims_[k];
        throw VbSubscriptError("subscript out of range: dimension " + std::to_string(k + 1) +
                               " index " + std::to_string(index) + " not in " +
                               std::to_string(d.lo) + ".." + std::to_string(d.hi));
    }

    std::array<Dim, N> dims_{};
    std::array<std::uint32_t, N> count_{};   // elements of each dimension; all 0 when never sized
    std::array<std::size_t, N> stride_{};    // chunk-table stride of each leading index
    std::size_t leads_ = 0;  // combinations of the leading indices
    std::size_t slots_ = 0;  // chunks of one run at the current last bound
    std::vector<std::unique_ptr<T[]>> chunks_;  // lead * slots_ + chunk; null until first written
    bool allocated_ = false;
};

}  // namespace kelvo
