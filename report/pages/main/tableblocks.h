// A long time table of the main report printed in blocks: the rows are collected in the page
// buffer under their heading rows and printed as a block when the page is full (or the table ends);
// the blocks stand side by side as far as the page is wide, then go on from the top of the next
// page, each with its heading rows.
#pragma once

#include <functional>
#include <string>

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
    float fontMm = 3.5f;         // character height of the table
};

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
    // heading rows.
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
};

}  // namespace kelvo::report
