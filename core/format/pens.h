// Pen tables of the report graphs and their colour and black-and-white presets.
#pragma once

#include <cstdint>

#include "core/vb/vbarray.h"

namespace kelvo {

// Number of curve series a graph draws with its own pen.
constexpr int kPenSeriesCount = 8;

// Palette colour indexes the presets use (of the 16-colour palette of the drawing primitives).
constexpr int32_t kPenBlack = 0;
constexpr int32_t kPenCyan = 3;
constexpr int32_t kPenGrey = 8;
constexpr int32_t kPenLightBlue = 9;
constexpr int32_t kPenLightRed = 12;

// Line styles.
constexpr int16_t kPenSolid = 0;
constexpr int16_t kPenDash = 1;
constexpr int16_t kPenDot = 2;
constexpr int16_t kPenDashDot = 3;
constexpr int16_t kPenDashDotDot = 4;

struct PenTables {
    PenTables();

    VbArray<int32_t, 1> PenColor;  // series 1..8: palette colour index
    VbArray<int16_t, 1> PenStyle;  // series 1..8: line style (kPenSolid..kPenDashDotDot)
    VbArray<float, 1> PenWidth;    // series 1..8: pen width (mm)

    int16_t PrinterOutputFlag = 0;  // 1 while the report is drawn for the printer
    float ThinLineWidth = 0.1f;     // thin pen width of the report primitives (mm)
    float LineWidthThick = 1.0f;    // thicker pen width
};

// Loads the pens of a colour printout: colours 9, 3, 9, 3, 8, 0, 12, 9; series 7 dotted, the rest
// solid. Every width becomes ThinLineWidth when PrinterOutputFlag is 1, else LineWidthThick.
void SetPenSetColor(PenTables& pens);

// Loads the pens of a black-and-white printout: every series black, styles solid, solid, solid,
// dot, dash-dot, dash-dot-dot, dash, solid; widths as SetPenSetColor.
void SetPenSetMono(PenTables& pens);

}  // namespace kelvo
