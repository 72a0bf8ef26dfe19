// Pen presets of the report graphs (see pens.h).
#include "core/format/pens.h"

#include <array>

namespace kelvo {

namespace {

using ColorRow = std::array<int32_t, kPenSeriesCount>;
using StyleRow = std::array<int16_t, kPenSeriesCount>;

constexpr ColorRow kColorPresetColors = {kPenLightBlue, kPenCyan, kPenLightBlue, kPenCyan,
                                         kPenGrey,      kPenBlack, kPenLightRed, kPenLightBlue};
constexpr StyleRow kColorPresetStyles = {kPenSolid, kPenSolid, kPenSolid, kPenSolid,
                                         kPenSolid, kPenSolid, kPenDot,   kPenSolid};
constexpr StyleRow kMonoPresetStyles = {kPenSolid,   kPenSolid,      kPenSolid, kPenDot,
                                        kPenDashDot, kPenDashDotDot, kPenDash,  kPenSolid};

// Copies one preset row into the pen tables. The width is read from the flag and width fields at
// this moment, so they must be set first; changing them later leaves PenWidth as it is until a
// preset is loaded again.
void LoadPens(PenTables& pens, const ColorRow& colors, const StyleRow& styles)
{
    const float width = pens.PrinterOutputFlag == 1 ? pens.ThinLineWidth : pens.LineWidthThick;
    for (int i = 1; i <= kPenSeriesCount; ++i) {
        // The tables count series from 1 and the rows from 0, so series 7 takes element 6, in the
        // colour preset kPenLightRed with kPenDot.
        pens.PenColor(i) = colors[i - 1];
        pens.PenStyle(i) = styles[i - 1];
        pens.PenWidth(i) = width;
    }
}

}  // namespace

// Only sizes the tables to the upper bound 8; no preset is loaded here.
PenTables::PenTables()
    : PenColor(std::array<int, 1>{kPenSeriesCount}),
      PenStyle(std::array<int, 1>{kPenSeriesCount}),
      PenWidth(std::array<int, 1>{kPenSeriesCount})
{
}

void SetPenSetColor(PenTables& pens) { LoadPens(pens, kColorPresetColors, kColorPresetStyles); }

void SetPenSetMono(PenTables& pens)
{
    // The fill names the colour, so black does not rest on its index being 0.
    ColorRow black{};
    black.fill(kPenBlack);
    LoadPens(pens, black, kMonoPresetStyles);
}

}  // namespace kelvo
