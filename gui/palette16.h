// The old 16-colour palette (the colour numbers 0..15 that the screens name, such as "light green,
// entry 10") as Qt colours.
#pragma once

#include <QColor>
#include <array>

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

// The colour of entry `index` (0..15); an index outside the palette gives black.
inline QColor Palette16(int index)
{
    if (index < 0 || index >= static_cast<int>(kPalette16.size())) return QColor(Qt::black);
    return QColor(static_cast<QRgb>(0xFF000000u | kPalette16[static_cast<std::size_t>(index)]));
}

}  // namespace kelvo::gui
