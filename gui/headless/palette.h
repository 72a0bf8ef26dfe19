// The old 16-colour palette: the colour numbers 0..15 that the screens name (such as "light green,
// entry 10") and their colours as 0xRRGGBB. Standard library only; gui/palette16.h gives them as Qt
// colours.
#pragma once

#include <array>
#include <cstdint>

namespace kelvo::gui {

// Entries that the screens use by name.
inline constexpr int kPaletteBlack = 0;
inline constexpr int kPaletteBlue = 1;
inline constexpr int kPaletteGreen = 2;
inline constexpr int kPaletteCyan = 3;
inline constexpr int kPaletteRed = 4;
inline constexpr int kPaletteMagenta = 5;
inline constexpr int kPaletteYellow = 6;
inline constexpr int kPaletteWhite = 7;
inline constexpr int kPaletteGray = 8;
inline constexpr int kPaletteLightBlue = 9;
inline constexpr int kPaletteLightGreen = 10;
inline constexpr int kPaletteLightCyan = 11;
inline constexpr int kPaletteLightRed = 12;
inline constexpr int kPaletteLightMagenta = 13;
inline constexpr int kPaletteLightYellow = 14;
inline constexpr int kPaletteBrightWhite = 15;

// The 16 entries as 0xRRGGBB.
inline constexpr std::array<unsigned, 16> kPalette16 = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// The colour of entry `index` (0..15) as 0xRRGGBB; an index outside the palette gives black.
constexpr std::uint32_t PaletteRgb(int index)
{
    return index < 0 || index >= static_cast<int>(kPalette16.size()) ? 0u : kPalette16[static_cast<std::size_t>(index)];
}

}  // namespace kelvo::gui
