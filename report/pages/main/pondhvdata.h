// The pond's level-area-volume section of the calculation conditions, "池の水位・容量": the level
// table as entered and as given to the flood routing, the table refined at the level pitch, the
// sediment data and the void storage of infiltration facilities, the tables of the upstream ponds
// for the final pond of a network, and the river conditions with the channel figures.
#pragma once

#include <string>
#include <vector>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;
struct PageProcedures;

// Draws the section of the current pond (CurStage, CurPond) and case CurSectionCase from the
// current line, through the level tables and channel figures of `pages` (an empty procedure leaves
// its part out). Sets the pond's HvUsedRowCountSaved to HvUsedRowCountBase when it is 0, its only
// change to the model; restores CurStage and CurPond. Goes on on the same page when the peak
// results follow (item 3), else ends the page (but not the report).
void PrintPondHVData(PagePrinter& pp, const PageProcedures& pages);

// Writes the header row (row 1) of a level table of the current pond into PageText: "水位H(m) ",
// "湛水面積F(m2)" when the table is entered as levels and areas (HvInputMode 1), and
// "  湛水容量V(m3)  ".
void HVTableHeader(Model& m);

// Text lines that `rows` rows of a level table take at the character height TableFontSize:
// rows × TableFontSize / 4 × PrinterFontScale, rounded (halves to even).
int LevelTableLines(const Model& m, int rows);

// One row of the level table refined at the level pitch as a case with void storage prints it: a
// level, its volume, and the mean area F of the interval from the row before, (V − V before) /
// (H − H before), which the void storage makes the area of the facilities times their porosity
// (none for the first row, nor for a row at the level of the one before).
struct VoidTableRow {
    double level = 0;
    double volume = 0;
    bool hasArea = false;
    double meanArea = 0;
};
// Rows 1..top of the refined table of pond (st, p) (HvPitchH, HvPitchV) with one row per level:
// rows at one level that hold one volume (to 0.001 m3) are one row, so that every volume of the
// table stands once; rows at one level with different volumes stay apart.
std::vector<VoidTableRow> VoidStorageRows(const Model& m, int st, int p, int top);

// The storable void volume (m3) of facility f of case c of pond (st, p), the product of its
// dimensions and porosity (entered in per cent with the infiltration guideline) rounded to three
// decimals; 0 for a facility of a kind that stores nothing in pores (kinds other than 5, 9..12).
double VoidStorageVolume(const Model& m, int st, int p, int c, int f);
// The facility's void-storage line: its sill, the sill lowered by its depth and the storable volume
// as a worked product; empty for a facility of another kind.
std::string VoidStorageLine(const Model& m, int st, int p, int c, int f);

}  // namespace kelvo::report
