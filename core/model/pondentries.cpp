// The entries of one pond (see pondentries.h).
#include "core/model/pondentries.h"

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/model/runvalues.h"

namespace kelvo {

namespace {

template <class... Ts>
struct TypeList {};
using ElementTypes = TypeList<int16_t, int32_t, float, double, std::string, Text8, VariantNumber>;

bool Within(const Dim& d, int i) { return i >= d.lo && i <= d.hi; }

// Whether the table holds elements of pond (st, p): sized, both leading indices inside and no
// inner dimension empty.
template <class Arr>
bool HoldsPond(const Arr& a, int st, int p)
{
    if (!a.allocated()) return false;
    const auto& dims = a.dims();
    if (!Within(dims[0], st) || !Within(dims[1], p)) return false;
    for (int k = 2; k < Arr::rank; ++k)
        if (dims[k].count() == 0) return false;
    return true;
}

// Every element (st, to, ...) that `dst` holds takes the value of (st, from, ...) of `src`, or the
// cleared value where `src` holds no such element. `dst` and `src` may be the same table.
template <class Arr>
void CopyPondElements(Arr& dst, const Arr& src, int st, int from, int to)
{
    constexpr int N = Arr::rank;
    using T = typename Arr::value_type;
    if (!HoldsPond(dst, st, to)) return;
    const std::array<Dim, N> dims = dst.dims();
    std::array<int, N> at{};
    at[0] = st;
    at[1] = to;
    for (int k = 2; k < N; ++k) at[k] = dims[k].lo;
    while (true) {
        std::array<int, N> source = at;
        source[1] = from;
        const T value = std::apply([&](auto... i) { return src.valueOr(T{}, i...); }, source);
        std::apply([&](auto... i) { dst.setIfInBounds(value, i...); }, at);  // a cleared value allocates no series chunk
        // next inner index, the first inner dimension fastest
        int k = 2;
        for (; k < N; ++k) {
            if (++at[k] <= dims[k].hi) break;
            at[k] = dims[k].lo;
        }
        if (k == N) return;
    }
}

// Pond (st, from) copied over pond (st, to) of the same table, when it holds both.
template <class Arr>
void MoveWithin(Arr& a, int st, int from, int to)
{
    if (HoldsPond(a, st, from) && HoldsPond(a, st, to)) CopyPondElements(a, a, st, from, to);
}

// ---- the tables led by (stage, pond)

template <class T, int Inner, bool Series, class TB, class F>
bool VisitIf(TB& t, F& f)
{
    using Exact = Table<T, Inner, Lead::Pond, Series>;
    using Cast = std::conditional_t<std::is_const_v<TB>, const Exact, Exact>;
    auto* table = dynamic_cast<Cast*>(&t);
    if (!table) return false;
    using Array = std::conditional_t<std::is_const_v<TB>, const typename Exact::Array, typename Exact::Array>;
    f(static_cast<Array&>(*table));
    return true;
}

template <int Inner, class TB, class F, class... Ts>
bool VisitAnyType(TypeList<Ts...>, TB& t, F& f)
{
    return ((VisitIf<Ts, Inner, false>(t, f) || VisitIf<Ts, Inner, true>(t, f)) || ...);
}

// Calls f with the table's array when `t` is led by (stage, pond); false when it is not.
template <class TB, class F>
bool VisitPondTable(TB& t, F&& f)
{
    return VisitAnyType<0>(ElementTypes{}, t, f) || VisitAnyType<1>(ElementTypes{}, t, f) ||
           VisitAnyType<2>(ElementTypes{}, t, f) || VisitAnyType<3>(ElementTypes{}, t, f) ||
           VisitAnyType<4>(ElementTypes{}, t, f);
}

template <Lead L, int Inner, class... Ts>
bool IsLedBy(TypeList<Ts...>, const TableBase& t)
{
    return (... || (dynamic_cast<const Table<Ts, Inner, L>*>(&t) != nullptr ||
                    dynamic_cast<const Table<Ts, Inner, L, true>*>(&t) != nullptr));
}

template <Lead L>
bool IsLedByAny(const TableBase& t)
{
    return IsLedBy<L, 0>(ElementTypes{}, t) || IsLedBy<L, 1>(ElementTypes{}, t) ||
           IsLedBy<L, 2>(ElementTypes{}, t) || IsLedBy<L, 3>(ElementTypes{}, t) ||
           IsLedBy<L, 4>(ElementTypes{}, t);
}

// ---- the fixed per-pond tables, as their arrays

template <class M, class F>
void ForFixedPondTables(M& m, F&& f)
{
    auto array = [&f](auto& table) {
        using Fixed = std::remove_const_t<std::remove_reference_t<decltype(table)>>;
        using Array = VbArray<typename Fixed::value_type, Fixed::rank>;
        using Seen = std::conditional_t<std::is_const_v<M>, const Array, Array>;
        f(static_cast<Seen&>(table));
    };
    array(m.PondFilePath);
    array(m.HydroFloodName);
    array(m.PondFacilityClass);
    array(m.CombinedUse);
    array(m.PondLinkTime);
    array(m.PeakInflowStep);
    array(m.PondResultCaptions);
}

// ---- the values of the whole model that a second-mode pond's data file holds with the pond

// The pitches, the stored rainfall pattern, the guideline choices, the river's influence, the side
// of the river, the flood names and the settings line (core/files/pondrecord.cpp, lateralblock.cpp,
// projectwrite.cpp), then the chain's hold on the file: its path, origin and caption and whether
// its standards were chosen.
template <class M>
auto LateralPondValues(M& m)
{
    return std::tie(m.DeltaT, m.PrintPitch, m.PatternNo, m.KouuBairitsu, m.PatternAreaName, m.PatternPlaceName,
                    m.GuidelineInfiltration, m.CircularOrificeCalc, m.RiverConditions, m.RiverHeadFormula,
                    m.PondSide, m.StageFloodName, m.OrificeRaiseRule, m.MieFlowFormula, m.FormulaForm, m.KanbenStd,
                    m.RunoffMethod, m.AreaNo, m.MieRainPattern, m.InitStageCount, m.CalcCutoffCode, m.PeakCutStd,
                    m.PeakCutStorageFormula, m.KanbenFormulaForm, m.SpillFormulaForm, m.KadoyaFormulaForm,
                    m.DataFileName, m.InputOrigin, m.InputCaption, m.StandardsChosen);
}

template <class... T>
std::tuple<std::remove_const_t<T>...> KeptValuesOf(const std::tuple<T&...>&);
using KeptLateralValues = decltype(KeptValuesOf(LateralPondValues(std::declval<const Model&>())));

}  // namespace

class PondSnapshot::Wide {
public:
    Wide(const Model& m, int st)
        : values_(LateralPondValues(m)),
          recRainSpan_(m.RecRainSpanCount.valueOr(0, st)),
          riverSteps_(m.RiverStepCount.valueOr(0, st))
    {
    }

    void restore(Model& m, int st) const
    {
        LateralPondValues(m) = values_;
        m.RecRainSpanCount.setIfInBounds(recRainSpan_, st);
        m.RiverStepCount.setIfInBounds(riverSteps_, st);
    }

private:
    KeptLateralValues values_;
    int32_t recRainSpan_;  // the stage's entries of the stage tables the pond's record holds
    int16_t riverSteps_;
};

// ---- the snapshot's slices

class PondSnapshot::Slice {
public:
    virtual ~Slice() = default;
};

namespace {

// The elements of one pond of one table, in an array of the table's own kind whose leading
// bounds are that pond alone (never sized when the table did not hold the pond).
template <class Arr>
class ArraySlice final : public PondSnapshot::Slice {
public:
    ArraySlice(const Arr& table, int st, int p)
    {
        if (!HoldsPond(table, st, p)) return;
        std::array<Dim, Arr::rank> dims = table.dims();
        dims[0] = Dim{st, st};
        dims[1] = Dim{p, p};
        values_.redimBounds(dims);
        CopyPondElements(values_, table, st, p, p);
    }

    void restoreInto(Arr& table, int st, int p) const
    {
        constexpr int N = Arr::rank;
        if constexpr (N > 2) {
            if (values_.allocated() && table.allocated() && table.dims()[N - 1].hi < values_.dims()[N - 1].hi)
                table.growLast(values_.dims()[N - 1].hi);
        }
        CopyPondElements(table, values_, st, p, p);
    }

private:
    Arr values_;
};

template <class Arr>
std::unique_ptr<PondSnapshot::Slice> SliceOf(const Arr& table, int st, int p)
{
    return std::make_unique<ArraySlice<std::remove_const_t<Arr>>>(table, st, p);
}

template <class Arr>
void RestoreSlice(const PondSnapshot::Slice& slice, Arr& table, int st, int p)
{
    if (const auto* s = dynamic_cast<const ArraySlice<Arr>*>(&slice)) s->restoreInto(table, st, p);
}

}  // namespace

// ---- the rules

TableLead LeadOf(const TableBase& t)
{
    if (IsLedByAny<Lead::Pond>(t)) return TableLead::Pond;
    if (IsLedByAny<Lead::Stage>(t) || IsLedByAny<Lead::Stage0>(t)) return TableLead::Stage;
    return TableLead::Unknown;
}

void MovePondData(Model& m, int st, int from, int to)
{
    if (from == to) return;
    for (TableBase* t : m.tables()) VisitPondTable(*t, [&](auto& a) { MoveWithin(a, st, from, to); });
    ForFixedPondTables(m, [&](auto& a) { MoveWithin(a, st, from, to); });
}

PondSnapshot::PondSnapshot(const Model& m, int st, int p) : st_(st), p_(p)
{
    const std::vector<const TableBase*> tables = m.tables();
    for (std::size_t i = 0; i < tables.size(); ++i)
        VisitPondTable(*tables[i], [&](const auto& a) { tables_.emplace_back(i, SliceOf(a, st, p)); });
    ForFixedPondTables(m, [&](const auto& a) { fixed_.push_back(SliceOf(a, st, p)); });
    if (m.ProductMode == kProductLateral) wide_ = std::make_unique<Wide>(m, st);
}

PondSnapshot::~PondSnapshot() = default;
PondSnapshot::PondSnapshot(PondSnapshot&&) noexcept = default;
PondSnapshot& PondSnapshot::operator=(PondSnapshot&&) noexcept = default;

void PondSnapshot::restore(Model& m) const
{
    const std::vector<TableBase*> tables = m.tables();
    for (const auto& [i, slice] : tables_)
        if (i < tables.size()) VisitPondTable(*tables[i], [&](auto& a) { RestoreSlice(*slice, a, st_, p_); });
    std::size_t k = 0;
    ForFixedPondTables(m, [&](auto& a) {
        if (k < fixed_.size()) RestoreSlice(*fixed_[k], a, st_, p_);
        ++k;
    });
    if (wide_) wide_->restore(m, st_);
}

}  // namespace kelvo
