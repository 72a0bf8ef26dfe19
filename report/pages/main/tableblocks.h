// A long time table of the main report printed in blocks: the rows are collected in the page
// buffer under their heading rows and printed as a block when the page is full (or the table ends);
// the blocks stand side by side as far as the page is wide, then go on from the top of the next
// page, each with its heading rows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

// How a table's blocks are laid out.
struct BlockLayout {
    int headerRows = 2;          // heading rows at the top of each block (page-buffer rows 1..)
    int reserveLines = 4;        // a block is full when rows + PrintLineNo + reserveLines >= LinesPerPage
    float gapMm = 5;             // room between two blocks side by side
    float leadMm = 6;            // offset of the first block from the left margin
    double acrossSlack = 0.1;    // blocks across = Int(PrintWidthMm / (block width + gap) + slack), at least 1
    int widthMode = 0;           // the page-table writer's width mode
    float fontMm = 3.5f;         // character height of the table (0: fitted by the writer)
    int maxAcross = 0;           // at most this many blocks side by side; 0 as many as fit
    // Every column as wide as its widest cell (WidenColumnsToCells) and the character height never
    // under kLeastTableMm; a fitted height (fontMm 0) is fitted to the widened columns. Without it
    // only a column whose heading would print under kLeastTableMm is widened (WidenSqueezedHeadings).
    bool fitCells = false;
};

// The least character height (mm) of a table of the main report: three quarters of the 4 mm body,
// the least size a printed text may have.
inline constexpr float kLeastTableMm = 3.0f;

// Bytes a cell of the page buffer takes in its column for its text to print at full size with the
// writer's half millimetre of room on both sides: the whole text, and its printed characters
// (blanks at either end aside) and one more; an underline mark is not printed. 0 for a blank cell.
// (A column as wide as its widest text then needs RoomAtHeight, so that the writer's rounding does
// not make it narrower.)
int CellRoomBytes(const std::string& text);

// The least width (bytes, at least `bytes`) of a column at character height `heightMm` whose
// millimetres the page-table writer does not round down: a text as wide as its column then prints
// at that height, not shrunk to fit.
int RoomAtHeight(const Model& m, int bytes, float heightMm);

// `text` with blanks on both sides (after an underline mark) up to `bytes` bytes; a longer text stays.
void PadCentred(std::string& text, int bytes);

// Widens the columns of the page buffer's table whose cells (body rows 1..lastRow, and a heading of
// row -1 or 0 that stands over one column only) do not fit at full size: the column's row-1 cell,
// which sets its width, gets blanks on both sides up to the widest cell's CellRoomBytes, or to
// `atLeast[k - 1]` bytes for column k where that is wider (the widths kept from the blocks printed
// before). Returns the row-1 widths (bytes) of the columns, column 1 first. With fitCells the block
// then widens each column to RoomAtHeight at the height it prints in.
std::vector<int> WidenColumnsToCells(Model& m, int lastRow, const std::vector<int>& atLeast = {});

// Widens the columns of the page buffer's table whose heading (a text of rows 1..headerRows) fills
// its column so nearly that the writer would have to print it under kLeastTableMm to keep its half
// millimetre from the rules at character height `heightMm`: the column's row-1 cell, which sets
// its width, gets blanks on both sides up to the widest such heading's printed characters and a
// blank either side (RoomAtHeight at that height). A heading the writer makes only a little
// smaller (not under the least height) leaves its column as it is.
void WidenSqueezedHeadings(Model& m, int headerRows, float heightMm);

// The width (mm) of a table of columns `widths` bytes wide at character height `heightMm`, each
// column widened to RoomAtHeight and rounded to a whole millimetre as the page-table writer does.
float TableWidthMm(const Model& m, const std::vector<int>& widths, float heightMm);

// The character height (mm) at which a table of columns `widths` bytes wide, `leadMm` right of the
// left margin, fits on the printable width: from 4.0 down in 0.05 mm steps, never under
// kLeastTableMm (a table that is wider even then prints its columns in parts).
float FittedTableMm(const Model& m, const std::vector<int>& widths, float leadMm);

class TableBlocks {
public:
    // `writeHeader` writes the heading rows 1..headerRows into the (empty) page buffer.
    TableBlocks(PagePrinter& pp, const BlockLayout& layout, std::function<void()> writeHeader);

    // Empties the page buffer and writes the heading rows; no block printed yet.
    void start();
    // Cell `col` of the row being collected (page-buffer row headerRows + rows() + 1).
    std::string& cell(int col);
    // Ends the row being collected.
    void endRow() { ++rows_; }
    int rows() const { return rows_; }
    // Whether the rows collected fill a block on the current page.
    bool full() const;
    // Prints the rows collected as the next block (a new page first when the page holds no more
    // blocks across); `moreRows` says whether rows follow, which then start a new block under the
    // heading rows. A block beside it starts on the line this one started on, also when the
    // heading has a group row (page-buffer row 0 or -1), which the writer counts as a line.
    void print(bool moreRows);
    // The left offset (mm from the left margin) of the block printed last.
    float lastOffsetMm() const { return offset_; }

private:
    PagePrinter& pp_;
    BlockLayout layout_;
    std::function<void()> writeHeader_;
    int rows_ = 0;
    int block_ = 0;   // blocks printed on the current page row
    int across_ = 1;  // blocks side by side
    float offset_ = 0;
    std::vector<int> widths_;  // with fitCells: the row-1 widths (bytes) of the blocks printed so far
    float fittedMm_ = 0;       // with fitCells and a fitted height: the height of the first block
    // with fitCells: the table is wider than the printable width at the least height with its
    // headings' blanks, so every block prints its headings without them
    bool tightHeads_ = false;
};

// --- what the time tables share

// The note of a time table whose rows gather the rain of several rain intervals (kGatheredRainNote)
// on the next text line; where it would run past the right margin, on the next two, broken before
// its bracket "(Riはその平均)", which stands under the note's text.
void PrintGatheredRainNote(PagePrinter& pp);

// The cut-off line of a routing time table (CutOffText, after a case's "Case No." where it has one)
// at `xMm` right of the left margin on the current text line, its unit's exponent raised; where it
// would run past the right margin, broken after its "分／": the run's end and what was left on the
// next text line, under the bracket's text (PrintLineNo then stands on that line).
void PrintCutOffLine(PagePrinter& pp, float xMm, const std::string& text);

// The heading of pond (st, p) in a table listed pond by pond: four blanks, the stage, "段目", the
// pond's circled numeral and its data-file name in brackets, "(最終池)" after a pond of the last stage.
std::string PondListLabel(const Model& m, int st, int p);

// The level cell of the spillway column (slot n + 1 of pond (st, p)) in the outlet tables: "HWL=" and
// the pond's high-water level (PondHWL, the level the routing holds the pond at) when the spillway's
// crest is that level to the millimetre as printed, formatted with `hwlMask`; otherwise the crest is
// not the pond's HWL (the level table reaches above it) and the cell names the crest as every
// facility's sill is named, "HL" + (n + 1) + "=" and the crest formatted "###0.000".
std::string SpillwayLevelCell(const Model& m, int st, int p, int n, const char* hwlMask);

// `text` filled with blanks on the right to `width` characters (the labels are ASCII); a longer text
// stays whole.
std::string PadRight(std::string text, int width);
// Characters 12 to 16 (the clock time) of a step's date-time label, filled to 5 characters.
std::string ClockOfLabel(const std::string& label);
// The date-time column's width: 16 characters, 19 for steps shorter than a minute.
int DateColumnChars(float deltaT);

// Whether a rain interval of `pitch` minutes ends at the row time t (min) of a table with steps of
// deltaT minutes: t > 0 and t a whole multiple of the pitch (the quotient taken in single
// precision; below a one-minute step by IsNotMultiple). `count` gets t / pitch.
bool RainIntervalEnds(float t, float pitch, float deltaT, int& count);

// The mean intensity (mm/hr) of the design rainfall table at block n of `pitch` minutes: formula 1
// and 2 averaged when the junction is 9999 (and both exponents n are set, where the table asks
// for it); else the adopted formula
// (merge 0 or 1) or formula 1 up to the junction and formula 2 beyond it (merge 2), when its m is
// above 0. `r` keeps its value when no formula applies. The duration is taken in the formula's
// unit: n x pitch / tiUnitFactor.
struct DesignFormulas {
    int16_t form = 0;
    int16_t merge = 0;
    int16_t junction = 0;
    double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};  // formula 1, formula 2, adopted
    float n[3] = {0, 0, 0}, m[3] = {0, 0, 0};
    float tiUnitFactor = 1;
    bool meanNeedsExponents = true;  // the mean only when both exponents n are set (the pond's table)
};
void DesignIntensity(const DesignFormulas& f, int block, float pitch, double& r);

}  // namespace kelvo::report
