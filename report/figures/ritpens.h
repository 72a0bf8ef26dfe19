// The pens of the probability-rainfall tool's two graphs: one pen (palette colour, line style) per
// probability method, loaded from a colour preset for the screens and the colour report and from a
// black preset for the black report. Standard library only.
//
// Entries 1..5 are the methods in the order of the exceedance chart: 1 Thomas or Hazen plot,
// 2 Gumbel, 3 log-normal, 4 Iwai one-sided, 5 Iwai two-sided. The chart draws method m with pen m
// and its annual-maximum dots in the colour of pen 4; the intensity-duration graph draws every curve
// in the colour of pen 3. Entries 6 and 7 are kept but not used by the graphs; the presets leave
// them as they are.
#pragma once

#include <array>
#include <cstdint>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

inline constexpr int kRitPenCount = 7;     // entries 1..7 of the pen table
inline constexpr int kRitPresetPens = 5;   // entries 1..5, the ones the presets write

// The pen table: palette colour number (0 black, 9 light blue, 10 light green, 12 light red,
// 13 light magenta) and line style (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot) of entry
// k = 1..7; all 0 until a preset has run.
struct RitPens {
    std::array<int32_t, kRitPenCount> colours{};
    std::array<int16_t, kRitPenCount> styles{};

    // Colour and style of entry k (1..7); 0 (black, solid) for any other k.
    int colour(int k) const { return valid(k) ? colours[static_cast<std::size_t>(k - 1)] : 0; }
    int style(int k) const { return valid(k) ? styles[static_cast<std::size_t>(k - 1)] : 0; }
    static bool valid(int k) { return k >= 1 && k <= kRitPenCount; }
    bool operator==(const RitPens&) const = default;
};

// The colour preset into entries 1..5: colours 0, 10, 9, 12, 13; styles solid, dash, dot,
// dash-dot, dash-dot-dot. Entries 6 and 7 stay.
void SetRitPenColour(RitPens& pens);
// The black preset: every colour of entries 1..5 black, the styles as the colour preset, so that
// the methods differ by line style only. Entries 6 and 7 stay.
void SetRitPenMono(RitPens& pens);

// The same on the model's pen tables (RitPenColor, RitPenStyle), which the graphs read.
void SetRitPenColour(Model& m);
void SetRitPenMono(Model& m);
// What the print commands load before a report: the colour preset when `colourPrint`
// (RitColorPrint = 1), else the black one.
void SetRitPensForPrint(Model& m, bool colourPrint);

// A copy of the model's pen tables.
RitPens RitPensOf(const Model& m);
// Writes `pens` into the model's pen tables.
void StoreRitPens(Model& m, const RitPens& pens);

}  // namespace kelvo::report
