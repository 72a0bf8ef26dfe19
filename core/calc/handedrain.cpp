// The rainfall handed from pond to pond (see handedrain.h).
#include "core/calc/handedrain.h"

#include <algorithm>
#include <type_traits>

namespace kelvo {

namespace {

// Copies cell (fromStage, fromPond) of each table over (toStage, toPond), where both are held.
template <class... Tables>
void CopyCells(int fromStage, int fromPond, int toStage, int toPond, Tables&... tables)
{
    // Each table is tested against its own bounds, so one that does not hold both cells is skipped
    // while the others are still copied. The generic parameter lets tables of different value
    // types share one call.
    auto copy = [&](auto& t) {
        if (t.inBounds({fromStage, fromPond}) && t.inBounds({toStage, toPond}))
            t(toStage, toPond) = t(fromStage, fromPond);
    };
    (copy(tables), ...);
}

// Copies rows 1..rows of each series of pond (fromStage, fromPond) over those of (toStage, toPond)
// and empties the target's rows after them.
template <class... Series>
void CopyRows(int fromStage, int fromPond, int toStage, int toPond, int rows, Series&... series)
{
    auto copy = [&](auto& t) {
        // The first row stands for the whole series here: if either pond's cell is not held, this
        // series is left untouched.
        if (!t.inBounds({fromStage, fromPond, t.lbound(3)}) || !t.inBounds({toStage, toPond, t.lbound(3)})) return;
        using Value = typename std::remove_reference_t<decltype(t)>::value_type;
        // The loop runs to the series' bound rather than to rows, so a longer series held before
        // leaves no tail. With rows = 3 and a bound of 10, rows up to 3 are copied and 4..10
        // become Value{}.
        for (int k = t.lbound(3); k <= t.ubound(3); ++k)
            t(toStage, toPond, k) = k <= rows ? t(fromStage, fromPond, k) : Value{};
    };
    (copy(series), ...);
}

bool InNetwork(const Model& m, int st, int p)
{
    // The stage is tested before PondsPerStage is read with it. Stage 0 or pond 0, as
    // ForgetHandedRainfall leaves them, fails here.
    return st >= 1 && st <= std::min(m.stageBound(), kMaxStages) && p >= 1 && p <= kMaxPondsPerStage &&
           p <= m.PondsPerStage.get(st);
}

}  // namespace

bool PondHasOwnRainfall(const Model& m, int st, int p)
{
    const bool formula = m.FormulaA1.get(st, p) != 0 || m.FormulaB1.get(st, p) != 0 || m.FormulaN1.get(st, p) != 0 ||
                         m.FormulaM1.get(st, p) != 0;
    // The recorded shape alone does not count; without entered rows the pond can still take a
    // handed rainfall.
    const bool recorded = m.HyetoShape.get(st, p) == kHyetoShapeRecorded && m.RecRainEntryCount.get(st, p) > 0;
    return formula || m.ReturnPeriod.get(st, p) != 0 || recorded;
}

void HandRainfallOn(Model& m, int st, int p)
{
    // Only the indices are kept. The values are read from the model when a pond takes them, so
    // changes made to the handing pond in between are handed on too.
    m.RainHandedStage = static_cast<int16_t>(st);
    m.RainHandedPond = static_cast<int16_t>(p);
}

bool TakeHandedRainfall(Model& m, int st, int p)
{
    const int fs = m.RainHandedStage, fp = m.RainHandedPond;
    // Both ponds must lie in the network before their tables are read with these indices.
    if ((fs == st && fp == p) || !InNetwork(m, fs, fp) || !InNetwork(m, st, p)) return false;
    if (PondHasOwnRainfall(m, st, p) || !PondHasOwnRainfall(m, fs, fp)) return false;
    // The list includes every field PondHasOwnRainfall reads, so once they are copied a second
    // call for this pond returns false.
    CopyCells(fs, fp, st, p, m.HyetoShape, m.Rain48, m.Rain72, m.TiUnit, m.TiUnitFactor, m.TiUnitText, m.FormulaA1,
              m.FormulaB1, m.FormulaN1, m.FormulaCount, m.FormulaJunction, m.RainHours, m.DurationMode, m.RainLong,
              m.FormulaA2, m.FormulaB2, m.FormulaN2, m.FormulaAAdopted, m.FormulaBAdopted, m.FormulaNSynth,
              m.FormulaM1, m.FormulaM2, m.FormulaMSynth, m.RecRainEntryCount, m.RecRainRowCount, m.RainPitch,
              m.JisekiPitch, m.PeakPosition, m.ReturnPeriod, m.RecRainStartDate, m.RecRainStartTime,
              m.RecRainEndDate, m.RecRainEndTime, m.FormulaMerge);
    // The larger count decides, so no row that either count covers is dropped: counts of 20 and 24
    // copy 24 rows.
    const int rows = std::max<int>(m.RecRainRowCount.get(fs, fp), m.RecRainEntryCount.get(fs, fp));
    CopyRows(fs, fp, st, p, rows, m.RecRainDates, m.RecRainTimes, m.RecRainValues);
    return true;
}

void ForgetHandedRainfall(Model& m)
{
    // 0 is outside the 1-based stages and ponds, so TakeHandedRainfall then returns false.
    m.RainHandedStage = 0;
    m.RainHandedPond = 0;
    m.FormulaA1Prev = 0;
    m.FormulaB1Prev = 0;
    m.FormulaN1Saved = 0;
    m.FormulaM1Saved = 0;
    m.ReturnPeriodPrev = 0;
    m.TiUnitPrev = 0;
}

}  // namespace kelvo
