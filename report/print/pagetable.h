// The page-table writer: prints the table a report page composed in the page buffer PageText
// (core/model/pagetablevalues.h) with centred cells, byte-width columns, an outer frame, column
// rules and rules between its row groups; and the layout of a long table in blocks: how many rows a
// block holds, how many blocks stand side by side and where each stands.
#pragma once

#include <string>
#include <vector>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

// PrintTableBuffer's rule style: the inner group rules dotted; any other value draws them solid.
inline constexpr int kRulesDotted = 1;
// Width modes: columns 1 and 2 by their text and the others 20 bytes wide; by text with the fraction
// bars of the rainfall table (a column whose rows 1 and 3 both hold a text is a fraction: its bar
// fills the run of blanks of row 2 after the text left of it, at row 2's middle); any other value
// by text.
inline constexpr int kWidthFixedColumns = 1;
inline constexpr int kWidthRainTable = 2;
// Row height mode: from the character height; any other value 5 mm rows.
inline constexpr int kRowsFromHeight = 1;

// Character heights (mm) the writer tries when it fits a table to the line: 4.0 down in 0.05 steps.
inline constexpr float kFitHeightStart = 4.0f;
inline constexpr float kFitHeightStep = -0.05f;
inline constexpr float kFitHeightMin = 1.0f;

// Sizes PageText to rows -1..rows (every cell empty) and sets PageTextRows.
void SizePageText(Model& m, int rows);

// Empties every cell of PageText and every header span of PageColumnWidths; TableRuleCount and
// TableRuleRows stay.
void ClearTableBuffer(Model& m);

// Prints the table of PageText with its left edge at x mm and its top at y mm (0: from PrintLineNo,
// 5 mm lines in the main report, rows of the table's height otherwise; any other y is the top of
// every band). `ruleStyle` kRulesDotted dots the inner group rules. `height` is the character
// height in mm; 0 fits it to the line (4.0 down in 0.05 mm steps until row 1 fits) and returns the
// fitted height, or leaves 0 when none down to 1.0 fits (the table is then drawn at 1.0 mm).
// `widthMode` and `rowHeightMode` as the constants above.
//
// The header rows -1 and 0 each count one line of PrintLineNo; the body does not. Cells that begin
// with "%U" print underlined and lose the mark in PageText; a cell holding "Over" or "満水" prints in
// PenColor(7), the others in PenColor(6). Sets TableLeftMm, TableRightMm and TableBottomMm (of the
// body's frame) and leaves PrintUnderline 0.
//
// A table under no header rows whose row 1 is its head (the first of two row groups or more) and
// prints a unit's exponent or a power keeps that head at the table's height: its columns round up
// and widen to keep the head's letters half a millimetre clear of the rules; and the body's rows
// stand a quarter of the height lower under the frame's top, so the raised parts clear it.
//
// A table whose body runs below PrintBottomMm is split: the rows that fit are framed on this page,
// never cutting a record (a row holding text in body column 1 or 2, or opening a row group, with
// the rows under it that hold none there: a broken name, the values under their names), which
// moves whole to the next page unless it is taller than a page; the page is ended through PagePrinter::breakPage(), and the rest continues from the top of the
// next page under the header rows and the body's first row group (the column headings) printed
// again; this is the only case in which the writer starts a page. The results are those of the
// last part.
void PrintTableBuffer(PagePrinter& printer, float x, float y, int ruleStyle, float& height, int widthMode,
                      int rowHeightMode);

// How a table's cells keep their size. PrintTableBuffer measures its columns on row 1 and prints a
// cell wider than its column smaller. Body columns 1..widenThrough instead take the width of their
// widest cell of any body row (and of a header cell spanning that column alone), so their cells
// print at the table's height; a header cell spanning several of them that is wider than they are
// together widens them, the millimetres it lacks shared among them, so it prints at that height too. A cell of body column `wrapColumn` longer than `wrapBytes` bytes
// breaks onto the lines below it (rows inserted under its row, the other cells of those rows empty,
// its row group one row taller for each), so a long entered name keeps its whole text at full size
// in a column of bounded width; TableRuleRows and PageText are left as the table was printed.
struct CellFit {
    int widenThrough = 0;
    int wrapColumn = 0;
    int wrapBytes = 0;
};

// PrintTableBuffer with the cells fitted as `fit` asks.
void PrintTableBuffer(PagePrinter& printer, float x, float y, int ruleStyle, float& height, int widthMode,
                      int rowHeightMode, const CellFit& fit);

// Breaks the long cells of fit.wrapColumn as PrintTableBuffer does (a table already broken stays).
void WrapTableCells(Model& m, const CellFit& fit);

// The width (mm) PrintTableBuffer would give the body of the table in PageText at character height
// `height` (mm), widths by text, its cells fitted (and first broken) as `fit` asks. A page that
// chooses its table's size from the room it has measures with this.
float TableBodyWidthMm(PagePrinter& printer, float height, const CellFit& fit);

// `text` broken into pieces of at most `bytes` bytes (AnsiLenB) each, at a character boundary,
// preferring the last blank or "・" within the piece when one lies past its middle; trailing blanks
// of a piece dropped. A text no longer than `bytes` is the one piece. Never loses a printed character.
std::vector<std::string> WrapCellText(const std::string& text, int bytes);

// --- a long table in blocks

// Rows of a block in the level tables: up to 12 rows one block of 12, 13..20 rows blocks of 10,
// 21..30 of 15, 31..40 of 20; above 40 rows the rows are shared among the blocks that stand side
// by side (2 in portrait, 3 in landscape: PaperOrientation), rounded up to a multiple of 5 and at
// most 40 rows in portrait, 25 in landscape (so that above 100 rows a block always has the most).
inline constexpr int kBlockRowsSmall = 12;
inline constexpr int kBlockRowsMaxPortrait = 40;
inline constexpr int kBlockRowsMaxLandscape = 25;

struct RowBlocks {
    int rowsPerBlock = 0;
    int blocks = 0;  // Int(rows / rowsPerBlock + 0.99): 0 for no rows
};

// TableRowsPerBlock: the rows per block and the number of blocks of a table of `rows` rows (0 or
// more), as above. Empties the page buffer first (ClearTableBuffer).
RowBlocks TableRowsPerBlock(Model& m, int rows);

// How many blocks as wide as the table printed last (TableLeftMm..TableRightMm) stand side by side
// on the printable width PrintWidthMm with `gapMm` between them: Int(PrintWidthMm / (width + gap)
// + 0.1), and at least 1.
int BlocksAcross(const Model& m, float gapMm);

// The left offset (mm from the table's x) of block `index` of a row of blocks (0 the first):
// (width + gap) × index + leadMm, with the width of the table printed last, rounded to a whole
// millimetre (halves to even).
float BlockOffsetMm(const Model& m, float gapMm, int index, float leadMm);

}  // namespace kelvo::report
