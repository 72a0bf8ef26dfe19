// The report of the unit design infiltration tool (print job 12): the title, the pages of every
// facility kind and position with a unit design infiltration Qo laid out in a grid of 120 mm
// columns (one on portrait paper, two on landscape) at 1.6 times their drawing scale in text of the
// page's body size, the table of Qo, the formulas of the specific infiltration Kf and of Qo per
// result, and the table of the unit void storage.
#pragma once

#include <string>

namespace kelvo::report {

class PagePrinter;

// The formula lines a kind's formula block counts in the formula section's page test: trench and
// large facility 4, the others 2.
int UnitInfilFormulaLines(int kind);

// The storage table's cells of (kind 1..6, position 1..5): the body storage formula (kinds 1..3,
// else ""), the void storage formula, each as stored values written into the formula without fill.
std::string UnitInfilBodyText(int kind, float r1, float d2, float body);
std::string UnitInfilVoidText(int kind, float w, float l, float d, float porosityPercent, float body, float voids);

// Prints the report from the tool's tables (Tani*) from the top of the current page on: pairs
// with TaniQo > 0 get their facility block, a Qo table row and a formula block, pairs with
// TaniUnitStorage > 0 a storage table row. Page breaks end their page with its number; the last
// page is numbered too.
void PrintUnitInfiltration(PagePrinter& pp);

}  // namespace kelvo::report
