// The texts and page mechanics shared by the two planned-sediment reports: the item label and its
// 10-byte name cell, the title line with the data file's name, the block check, the Σ limits and
// the tables. The pages read the model and write only the print state.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

// The bytes (CP932) of an item's name cell in the report tables.
inline constexpr int kSedimentNameCellBytes = 10;

// The label of an item name: the part after the last full-width blank "　" that stands within the
// first 10 characters (p = min(10, position of the last "　"), the label from character p + 1 on),
// at most 10 characters. The result headings print it whole.
std::string SedimentItemLabel(std::string_view name);
// The name cell of an item in the tables: its label centred in kSedimentNameCellBytes bytes, the
// odd blank on the right ("開発地" → 2 blanks, the label, 2 blanks; an empty name 10 blanks); a
// label wider than the cell is cut after its last whole character that fits.
std::string SedimentNameCell(std::string_view name);

// The mask of the areas: AreaFormatWide, or "###0.000" when the settings leave it empty.
std::string SedimentAreaMask(const Model& m);

// Line 0: the title (5 mm) at PrintLeftMm and "ファイル名 " + the file-name part of TaisaFilePath
// (4 mm) at PrintLeftMm + fileDx, fitted to fitPortraitMm in portrait and not fitted in landscape,
// left out while the record has no file name (before a save); line 1: "【タイトル】　" + TaisaTitle
// at PrintLeftMm; line 2: TaisaOfficeName ending at PrintRightMm; each only when it is set. Sets
// PrintLineNo 0.
inline const std::string kSedimentTitleCaption = "【タイトル】　";
inline constexpr int kSedimentTitleLine = 1;
inline constexpr int kSedimentOfficeLine = 2;
void SedimentTitleLine(PagePrinter& pp, const std::string& title, float fileDx, int fitPortraitMm);

// The block check before a block of `lines` lines (PrintBlockLines = lines): when LinesPerPage <
// PrintLineNo + lines the page ends and PrintLineNo restarts at `restart`.
// kSedimentRestartHeading suits a block whose first step is +2 (its heading lands on line 0),
// kSedimentRestartTable a block that is a table (its first row lands on line 0, not above the top
// margin). Whether the page was ended.
inline constexpr int kSedimentRestartHeading = -2;
inline constexpr int kSedimentRestartTable = -1;
bool SedimentBlockCheck(PagePrinter& pp, int lines, int restart);

// An ordinary 4 mm line at PrintLeftMm on the current line (prnText, or prnUnitText with `unit`).
void SedimentLine(PagePrinter& pp, const std::string& text, bool unit = false);
// The limits of the Σ of the formula on line `line` whose text up to the Σ is `before` (at the body
// size from PrintLeftMm): `upper` above the Σ and `lower` below it, centred on it, at the least
// text size.
void SedimentSigmaLimits(PagePrinter& pp, int line, const std::string& before, const std::string& upper,
                         const std::string& lower);

// Prints the table of PageText at PrintLeftMm + dx from the current line, 4 mm high, with the row
// groups `groups` (their sizes, in order); PrintLineNo is left where it was.
void SedimentPrintTable(PagePrinter& pp, float dx, std::initializer_list<int> groups);

}  // namespace kelvo::report
