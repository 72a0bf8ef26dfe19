// The channel water levels per printed time step of a lateral-overflow pond: the channel flows,
// the overflow into the pond, the storage and the level at every calculation point of the reach,
// from downstream to upstream.
#pragma once

#include <string>
#include <vector>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

// Prints the table of the current pond (CurStage, CurPond) from line 0 of the current page and ends
// the report item (a page break unless it ends the whole report). The level list of a step holds
// as many values a table row as the printable width takes beside the other columns (at most 15);
// further values go on continuation rows.
void PrintLateralSectionLevels(PagePrinter& pp);

// Values of the level list a table row holds on the model's paper at `fontMm`, each value taking
// `slot` characters with its blank: 1..15.
int LevelsPerRow(const Model& m, float fontMm, int slot = 8);

// A level of the list with its blank, at the report's level decimals (2..6, else 3): "##0.000 ".
std::string ListLevelMask(int decimals);

// The level list of one step as table lines: each level as ListLevelMask(decimals) right-aligned in
// `slot` characters (8 at 3 decimals, or wider for the run's widest level), `perRow` values a line,
// a line begun as soon as the line before holds perRow values, the last line filled with blanks;
// every line perRow × slot − 1 characters (the blank after a line's last value dropped).
std::vector<std::string> LevelListLines(const std::vector<float>& levels, int perRow, int slot = 8, int decimals = 3);

}  // namespace kelvo::report
