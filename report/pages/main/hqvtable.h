// The level-outflow-storage table of the main design report, "水位・放流量・貯留量": for every level
// of the pond's level-discharge table the discharge of each outlet facility, of the spillway and in
// all, and the storage, of the section case being printed.
#pragma once

#include <vector>

namespace kelvo::report {

class PagePrinter;

// Draws the table of the current pond (CurStage, CurPond) and case CurSectionCase on a new page
// (the previous item has ended its page): the numbered heading with the level pitch and the case,
// the pond's line in a network of several stages, the note on the thinned rows, and the rows in
// blocks side by side, continued on further pages. A table wider than the page buffer's 20 columns
// (the discharges after the rain of more than 7 facilities) is printed in parts of columns, each
// with the level column, one after the other. Ends its page unless it ends the report.
void PrintHQVTable(PagePrinter& pp);

// Every how many rows of the level-discharge table a row is printed: with the thinned print
// (`printPitch` 2) the rows at every 0.1 m of the table's level pitch `pitchM` (10 for 0.01 m, 5
// for 0.02, 2 for 0.05, 1 for 0.1; another pitch the nearest whole number of rows, at least 1),
// else every row.
int HqvRowStep(int printPitch, float pitchM);

// The rows 1..rows printed at step `step`: 1, 1 + step, ... and the last row, once.
std::vector<int> HqvPrintedRows(int rows, int step);

}  // namespace kelvo::report
