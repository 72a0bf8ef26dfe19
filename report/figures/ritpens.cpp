// The pens of the probability-rainfall tool's graphs (see ritpens.h).
#include "report/figures/ritpens.h"

#include "core/model/model.h"

namespace kelvo::report {

namespace {

// The two presets, entries 1..5: they differ only in their colours.
constexpr std::array<int32_t, kRitPresetPens> kColourPreset = {0, 10, 9, 12, 13};
constexpr std::array<int32_t, kRitPresetPens> kMonoPreset = {0, 0, 0, 0, 0};
constexpr std::array<int16_t, kRitPresetPens> kPresetStyles = {0, 1, 2, 3, 4};

// Runs over five of the seven entries, so 6 and 7 keep what the caller's table holds.
void Load(RitPens& pens, const std::array<int32_t, kRitPresetPens>& colours)
{
    for (std::size_t i = 0; i < kRitPresetPens; ++i) {
        pens.colours[i] = colours[i];
        pens.styles[i] = kPresetStyles[i];
    }
}

}  // namespace

void SetRitPenColour(RitPens& pens) { Load(pens, kColourPreset); }
void SetRitPenMono(RitPens& pens) { Load(pens, kMonoPreset); }

// Entry k = 1..7 of the model goes to index k - 1: the colour of pen 3 is colours[2].
RitPens RitPensOf(const Model& m)
{
    RitPens pens;
    for (int k = 1; k <= kRitPenCount; ++k) {
        pens.colours[static_cast<std::size_t>(k - 1)] = m.RitPenColor(k);
        pens.styles[static_cast<std::size_t>(k - 1)] = m.RitPenStyle(k);
    }
    return pens;
}

// Writes all seven entries, so a table built from scratch instead of by RitPensOf would set 6 and
// 7 to 0 in the model.
void StoreRitPens(Model& m, const RitPens& pens)
{
    for (int k = 1; k <= kRitPenCount; ++k) {
        m.RitPenColor(k) = pens.colours[static_cast<std::size_t>(k - 1)];
        m.RitPenStyle(k) = pens.styles[static_cast<std::size_t>(k - 1)];
    }
}

// Copies the table, changes the copy and writes it back; starting from the model's own pens is
// what keeps entries 6 and 7 as they were.
void SetRitPenColour(Model& m)
{
    RitPens pens = RitPensOf(m);
    SetRitPenColour(pens);
    StoreRitPens(m, pens);
}

void SetRitPenMono(Model& m)
{
    RitPens pens = RitPensOf(m);
    SetRitPenMono(pens);
    StoreRitPens(m, pens);
}

void SetRitPensForPrint(Model& m, bool colourPrint)
{
    if (colourPrint)
        SetRitPenColour(m);
    else
        SetRitPenMono(m);
}

}  // namespace kelvo::report
