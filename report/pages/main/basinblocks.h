// The steps the two basin-table pages share (see landuseinfiltration.h): placing a block in the row
// of blocks, the room check, the pond heading's place, the land-use rows chosen for printing, the
// close of a block, the Fc line and the page break decided after a block.
#pragma once

#include <string>

#include "core/model/model.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report::basinblocks {

inline constexpr float kTableIndentMm = 12;   // a table's left edge in from the margin
inline constexpr float kWideShiftMm = 5;      // the wide portrait variant stands further left
inline constexpr float kBlockGapMm = 5;       // between blocks of a row
inline constexpr float kHeadingMm = 4.0f;
inline constexpr float kFcLineMm = 3.5f;
inline constexpr int kLandUseNameBytes = 14;
// A land-use name longer than this many bytes breaks onto the next line of its table.
inline constexpr int kLandUseWrapBytes = 20;
inline constexpr int16_t kZoneInfiltration = 1, kZoneDirect = 2;
inline constexpr int16_t kRateLayout = 1;     // InfilTableKind of the rate layout

// The basin tables' key columns (zone, land use, area, runoff coefficient) as wide as their widest
// cell, the land-use name broken onto a second line beyond kLandUseWrapBytes.
inline constexpr CellFit kLandUseCellFit{.widenThrough = 4, .wrapColumn = 2, .wrapBytes = kLandUseWrapBytes};

// Where a block stands in its row: its x offset (mm) from the table's place.
struct Placement {
    float offsetMm = 0;
};

// Step 2: places the current pond's block in the row of blocks (a pond with infiltration land or
// void storage stands alone) and moves PrintLineNo back to the row's top for a block beside the last.
Placement PlaceBlock(Model& m, int& tallest);

// Step 3: the room the block needs (`extraLines` more for a heading broken onto several lines);
// breaks the page when PrintLineNo + lines reaches LinesPerPage, and the block then opens a row at
// the top of the new page (offset 0). Whether the page broke.
bool MakeRoom(PagePrinter& pp, bool rateLayout, Placement& place, int& tallest, int extraLines = 0);

// The pond heading's left edge (mm): beside the last table for an offset block, else the table's
// indent (5 mm less in the wide variant).
float HeadingX(const Model& m, const Placement& place, bool wide);

// "2段目③": the stage and the pond's circled numeral.
std::string PondMark(int stage, int pond);

// Whether land-use row i of the current pond is printed: zone 1 or 2 with an area and a runoff
// coefficient above 0.
bool RowPrinted(const Model& m, int i);

// The land-use name filled with blanks to 14 bytes (a longer one unchanged).
std::string LandUseName(const std::string& name);

// Step 9: takes the table just printed off the free width, raises `tallest` by its rows (header,
// land-use and total groups 1..3) and moves PrintLineNo below the tallest table of the row.
void CloseBlock(Model& m, int& tallest);

// Step 10: the Fc line on the current line (3.5 mm): `lead` + "浸透量Fc(m3/s)=" over the design
// infiltration, "=" Q×N over 3600, "= " Fc " (m3/s)".
void FcLine(PagePrinter& pp, const std::string& lead);

// Step 12: breaks the page after the block unless the next listed pond's table will stand beside
// it; a page ended here ends the row of blocks (ScratchE 0).
void BreakAfterBlock(PagePrinter& pp, int pondsShown);

}  // namespace kelvo::report::basinblocks
