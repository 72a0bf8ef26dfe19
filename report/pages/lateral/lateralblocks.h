// What the lateral-overflow tables share: the peak step of the pond's storage, the last printed
// step, the paged table blocks (rows gathered under two heading rows, printed as a block when the
// page is full or the table ends, blocks side by side as far as the printable width holds them, the
// next row of blocks on a new page), the walk of the time tables over their printed steps, and the
// level-flow table of the weir and channel conditions.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/model/table.h"

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

// The underline mark of a table cell.
inline constexpr const char* kUnderlineMark = "%U";

// The peak step P of the current pond (CurStage, CurPond): the earliest step whose storage
// ResStorage(s, 1), taken to three decimals (Int(x·1000 + 0.5001)/1000), equals the largest
// storage so taken; 0 when the run holds no steps (ResultStepCount 0).
int LateralPeakStep(const Model& m);

// The last printed step L: PrintEndMinutes / RoutingResultStep rounded half to even when that is
// below ResultStepCount, else ResultStepCount (also when RoutingResultStep is not above 0).
int LateralLastStep(const Model& m);

// The tables' level mask, nine wide, by LevelDecimals 2..6 ("#####0.00" .. "#0.000000"; 3
// decimals for any other value).
std::string LateralLevelMask(int decimals);

// Pages a table whose length is open: rows are gathered in PageText rows 3.. under the heading rows
// 1 and 2 that `writeHeader` writes, and printed as a block when the last row is in or the block is
// full: Int(LinesPerPage × 4 / fontMm) is not above PrintLineNo + rows + reserve + 3 (a reserve of
// 2 rows until the first block is printed). The first block fixes how many blocks stand across
// (Int(PrintWidthMm / (block width + 10) + 0.1), at least 1); a block past them opens a new page.
// Block x = PrintLeftMm + offsetMm + (block width + 10) × (block − 1). After the last block
// PrintLineNo is the line noted below the last block that began a row of blocks (its line + 4 +
// its rows) × fontMm / 4, rounded half to even; or, with bandAdvance, PrintLineNo grows by the
// tallest block of the last row of blocks × the font step / 4.
class LateralBlocks {
public:
    struct Layout {
        float offsetMm = 3;           // the first block's x right of PrintLeftMm
        float fontMm = 4;             // TableFontSize
        bool portraitTop = false;     // on portrait paper every further block starts at line 0
        int reserve = 2;              // rows kept free until the first block is printed
        bool bandAdvance = false;     // after the table PrintLineNo grows by the tallest band × stepMm / 4
        float stepMm = 0;             // the font step lines are counted with (0: fontMm)
        bool fromPageEdge = false;    // offsetMm is measured from the paper's left edge
        // the block's own fullness test (the rows the block takes, those of all its parts; extra
        // rows of the item); empty: the standard test
        std::function<bool(int rows)> full{};
        // A block too wide for the room right of it even at the least report size is printed at its
        // font in parts one under the other, each with the first keepColumns columns (the row's
        // number and time) and as many of the others as fit; 0: a block too wide is only drawn
        // smaller.
        int keepColumns = 0;
    };
    LateralBlocks(PagePrinter& pp, const Layout& layout, std::function<void()> writeHeader);

    // Cell `col` (1..20) of data row `row` (1-based) of the block being gathered.
    std::string& cell(int row, int col);
    // Data rows gathered in the block.
    int rows() const { return rows_; }
    // Starts a new data row; its number.
    int addRow() { return ++rows_; }
    // Whether the block holds no further row.
    bool full() const;
    // Prints the gathered rows as the next block; `more` says whether rows follow.
    void flush(bool more);
    // Ends an item's rows: prints the block when the item is the table's last or the block is full.
    void itemDone(bool last)
    {
        if (last || full()) flush(!last);
    }
    // Ends the table: PrintLineNo below the tallest band (nothing when no block was printed).
    void finish();

private:
    PagePrinter& pp_;
    Layout layout_;
    std::function<void()> writeHeader_;
    int rows_ = 0;
    int block_ = 0;        // TableBlockNo
    int across_ = 1;       // blocks across the page
    int noted_ = 0;        // the line below the last block that began a row of blocks
    int band_ = 0;         // the tallest block of the current row of blocks (heading rows included)
    int reserve_ = 2;
    bool printed_ = false;
    int below_ = -1;       // the line below the last block printed in parts (-1: none)

    // The columns (1-based) of each part the gathered block prints in: one part of all columns
    // unless keepColumns is set and the block does not fit at its font.
    std::vector<std::vector<int>> parts() const;
    void printParts(const std::vector<std::vector<int>>& parts, float x);
};

// Fills a time table of the current pond: the steps of TimeRowRule(LateralLastStep, OutputPitchSteps)
// with LateralPeakStep and the steps of `keep` (those up to the last printed step) kept, numbered
// from 1; `row(s, number, peak)` adds and fills the rows of step s, and the blocks are printed as
// they fill and after the last step. Nothing when no step is printed (LateralLastStep below 1).
void FillLateralStepRows(LateralBlocks& blocks, const Model& m, const std::function<void(int s, int number, bool peak)>& row,
                         const std::vector<int>& keep = {});

// A table of levels and flows of the current pond's first weir: "No / 水位 Ho / 流量 Qo" over rows
// 1..rows, the level (m) with "##0.000", the flow (m3/s) with `flowMask`, in blocks laid out by
// `layout`. Nothing when rows is not above 0.
void PrintLevelFlowTable(PagePrinter& pp, const LateralBlocks::Layout& layout, int rows, const PondTable<float, 2>& levels,
                         const PondTable<double, 2>& flows, const char* flowMask);

}  // namespace kelvo::report
