// The old 16-colour palette (the colour numbers 0..15 that the screens name, such as "light green,
// entry 10") as Qt colours; the numbers and their colours are in gui/headless/palette.h.
#pragma once

#include <QColor>

#include "gui/headless/palette.h"

namespace kelvo::gui {

// The colour of entry `index` (0..15); an index outside the palette gives black.
inline QColor Palette16(int index)
{
    return QColor(static_cast<QRgb>(0xFF000000u | PaletteRgb(index)));
}

}  // namespace kelvo::gui
