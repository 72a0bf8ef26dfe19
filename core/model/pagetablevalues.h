// The page-table buffer of the report pages and the measures its writer leaves.
//
// A report page composes a table as text in PageText, gives the spans of its header cells in
// PageColumnWidths and its row groups in TableRuleCount / TableRuleRows, and hands it to the
// page-table writer (report/print/pagetable.h), which leaves the table's edges in TableLeftMm,
// TableRightMm and TableBottomMm.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/table.h"

namespace kelvo {

inline constexpr int kPageTextFirstRow = -1;  // upper header row; 0 is the lower header row, 1 the first body row
inline constexpr int kPageTextColumns = 20;   // columns 1..20 of a table
inline constexpr int kHeaderCells = 14;       // cells of a header row (spans in PageColumnWidths)
inline constexpr int kTableRuleGroups = 30;   // row groups of a table body

// The text cells of a table: rows -1..rows(), columns 1..20. Writing a cell below the last row
// enlarges the buffer (the new rows empty), so a table of any length fits and nothing is written
// past its end; reading a cell below the last row gives "". A row above -1 or a column outside
// 1..20 raises VbSubscriptError.
class PageTextBuffer {
public:
    // Rows -1..rows, every cell empty.
    void resize(int rows)
    {
        rows_ = rows < 0 ? 0 : rows;
        cells_.assign(static_cast<std::size_t>(rows_ - kPageTextFirstRow + 1) * kPageTextColumns, std::string());
    }
    int rows() const { return rows_; }
    // Every cell empty; the rows stay.
    void clearCells()
    {
        for (std::string& s : cells_) s.clear();
    }
    std::string& operator()(int row, int col)
    {
        check(row, col);
        // a buffer never sized holds no row yet, not even the header row -1
        if (row > rows_ || index(row, col) >= cells_.size()) {
            rows_ = std::max(row, rows_);
            cells_.resize(static_cast<std::size_t>(rows_ - kPageTextFirstRow + 1) * kPageTextColumns);
        }
        return cells_[index(row, col)];
    }
    const std::string& operator()(int row, int col) const
    {
        static const std::string empty;
        check(row, col);
        return row > rows_ || index(row, col) >= cells_.size() ? empty : cells_[index(row, col)];
    }
    bool operator==(const PageTextBuffer&) const = default;

private:
    static void check(int row, int col)
    {
        if (row < kPageTextFirstRow || col < 1 || col > kPageTextColumns)
            throw VbSubscriptError("PageText: cell outside rows -1.. and columns 1..20");
    }
    static std::size_t index(int row, int col)
    {
        return static_cast<std::size_t>(row - kPageTextFirstRow) * kPageTextColumns + static_cast<std::size_t>(col - 1);
    }

    int rows_ = -1;  // never sized: no row
    std::vector<std::string> cells_;
};

struct PageTableValues {
    int16_t PageTextRows = 0;  // the row count the print job sized PageText to
    PageTextBuffer PageText;   // (row -1..PageTextRows or more, column 1..20): the table's cells
    // (0..1, header cell 1..14): the body columns that cell k of header row -1 (index 0) or of
    // header row 0 (index 1) spans; whole numbers
    VbArray<float, 2> PageColumnWidths{[] {
        VbArray<float, 2> a;
        a.redimBounds({Dim{0, 1}, Dim{1, kHeaderCells}});
        return a;
    }()};
    int16_t TableRuleCount = 0;                                   // row groups of the body, 1..30
    FixedTable<int16_t, 1> TableRuleRows{{kTableRuleGroups}};     // rows of each group 1..30
    float TableFontSize = 0;                                      // character height (mm) most pages pass to the writer
    // --- left by the writer (mm)
    float TableLeftMm = 0;    // left edge of the last table
    float TableRightMm = 0;   // right edge of its frame
    float TableBottomMm = 0;  // y of its bottom frame line
    // --- small tables laid side by side (the basin and river-basin tables of the calculation conditions)
    float PrintBlocksAcross = 0;  // the width (mm) left beside the tables of the current row; also the blocks across of a long table
    int16_t ScratchE = 0;         // tables placed so far
    int16_t StorageInfilNote = 0; // 1 when a basin table asks for the storage-infiltration note (the report's SectionCase)
};

}  // namespace kelvo
