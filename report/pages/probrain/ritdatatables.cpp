// The data-table pages of the probability-rainfall report (see ritdatatables.h).
//
// The pages run the tool's calculation on the stored record (its results are not kept): it clamps
// the counts to the tables' bounds and gives the time unit, the sorted series and the plotting
// positions, so the three pages read the same numbers as the results screen.
#include "report/pages/probrain/ritdatatables.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/calc/ritfit.h"
#include "core/format/formatr.h"
#include "core/model/model.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

namespace {

// Report items of the three pages.
constexpr int kItemRaw = 2;
constexpr int kItemSorted = 3;
constexpr int kItemPlotting = 4;

constexpr int kGroupDurations = 5;     // durations side by side in one annual-maximum table
constexpr float kBlockLeadMm = 30.0f;  // left edge of a page's first block (mm from the paper's edge)
constexpr float kBlockGapMm = 10.0f;   // between blocks standing side by side
constexpr float kPlottingTableMm = 4.0f;
constexpr float kWideTableMm = 4.0f, kMediumTableMm = 3.3f, kNarrowTableMm = 2.8f;

// Masks.
constexpr const char* kHeadingNumberMask = "0";
constexpr const char* kDurationMask = "###0 ";
constexpr const char* kYearMask = "##0";
constexpr const char* kDateMask = "@@@@@@@@@@";
constexpr const char* kRainMask = "###0.000";
constexpr const char* kRankMask = "##0";
constexpr const char* kPositionMask = "#0.00000";

const std::string kRawTitle = "年最大単位時間雨量の生データ一覧表";
const std::string kSortedTitle = "年最大単位時間雨量のソートデータ一覧表";
const std::string kPlottingTitle = "トーマス、ヘイズンの超過確率表";

// One long table printed in blocks: the column headings (rewritten into the emptied buffer for every
// block), the data row of item i written into buffer row `row`, the body rows above the data (the
// first rule band), the text height, the row pitch mode and the page capacity: a block takes rows
// while its first line + its rows + `spareLines` stays below `capacityLines`.
struct BlockTable {
    std::function<void()> heading;
    std::function<void(int row, int i)> row;
    int headingRows = 1;
    float heightMm = kBodyTextMm;
    int rowHeightMode = 0;
    int capacityLines = 0;
    int spareLines = 0;
    int widenThrough = 0;  // body columns that take the width of their widest cell (CellFit)
};

// Prints items 1..rows of `t` in blocks from the current line on. All blocks of a page stand on the
// line the first one starts on; when the width holds no further block and rows remain, the page
// ends and the next block starts at the top of the next page. Leaves PrintLineNo at the line the
// last row of blocks started on.
void PrintInBlocks(PagePrinter& pp, const BlockTable& t, int rows)
{
    Model& m = pp.model();
    const int startLine = m.PrintLineNo;
    int rowStart = startLine;  // line of the current row of blocks
    int k = 0;                 // blocks on the current page
    int n = 0;                 // data rows of the block being filled
    m.PrintBlocksAcross = 1;
    ClearTableBuffer(m);
    t.heading();
    for (int i = 1; i <= rows; ++i) {
        ++n;
        t.row(t.headingRows + n, i);
        if (rowStart + n + t.spareLines < t.capacityLines && i < rows) continue;
        ++k;
        m.TableRuleCount = 2;
        m.TableRuleRows(1) = static_cast<int16_t>(t.headingRows);
        m.TableRuleRows(2) = static_cast<int16_t>(n);
        // Every block of a table is as wide as the first, so the one printed last gives the step.
        const float x = k == 1 ? kBlockLeadMm
                               : (m.TableRightMm - m.TableLeftMm + kBlockGapMm) * static_cast<float>(k - 1) +
                                     kBlockLeadMm;
        m.PrintLineNo = static_cast<int16_t>(rowStart);
        m.TableFontSize = t.heightMm;
        float h = m.TableFontSize;
        PrintTableBuffer(pp, x, 0, 0, h, 0, t.rowHeightMode, CellFit{.widenThrough = t.widenThrough});
        m.PrintLineNo = static_cast<int16_t>(rowStart);
        if (k == 1 && rowStart == startLine) m.PrintBlocksAcross = static_cast<float>(BlocksAcross(m, kBlockGapMm));
        ClearTableBuffer(m);
        t.heading();
        n = 0;
        if (k >= static_cast<int>(m.PrintBlocksAcross) && i < rows) {
            pp.breakPage(0);
            rowStart = 0;
            k = 0;
        }
    }
}

void PrintTitle(PagePrinter& pp, const std::string& title)
{
    Model& m = pp.model();
    m.PrintLineNo = 0;
    pp.printLine({.text = FormatR(m.HeadingNumber, kHeadingNumberMask) + "." + title});
}

// Items 2 and 3: the annual maxima of every duration group, `sorted` in descending order.
void PrintAnnualMax(PagePrinter& pp, bool sorted)
{
    Model& m = pp.model();
    const int item = sorted ? kItemSorted : kItemRaw;
    const auto r = std::make_unique<RitResults>();  // large: kept off the stack
    RitFit(static_cast<const RitTool&>(m), m.CoefBRoundFactor, *r);
    const int durations = r->DurationCount;
    const int years = r->YearCount;

    PrintTitle(pp, sorted ? kSortedTitle : kRawTitle);
    BlockTable t;
    t.headingRows = 2;  // the column headings and the unit row
    t.heightMm = AnnualMaxTableHeightMm(durations, m.PaperOrientation == kPaperLandscape);
    t.rowHeightMode = kRowsFromHeight;
    // Rows of the page at the table's pitch; the heading row, the two heading rows of the body and
    // two lines of margin stay free.
    t.capacityLines = static_cast<int>(static_cast<float>(m.LinesPerPage) * kBodyTextMm / t.heightMm);
    t.spareLines = 5;
    t.widenThrough = 1;  // the number column as wide as "継続時間" above it
    for (int d0 = 1; years > 0 && d0 <= durations; d0 += kGroupDurations) {
        const int d1 = std::min(d0 + kGroupDurations - 1, durations);
        if (d0 > 1) pp.breakPage(0);  // every group on a page of its own
        t.heading = [&m, &r, d0, d1] {
            m.PageText(0, 1) = "継続時間";
            m.PageText(1, 1) = " 番　号 ";
            m.PageColumnWidths(1, 1) = 1;
            for (int d = d0; d <= d1; ++d) {
                const int c = 2 * (d - d0) + 2;
                m.PageText(0, d - d0 + 2) = FormatR(m.RitDurations(d), kDurationMask) + r->RitTimeUnit;
                m.PageColumnWidths(1, d - d0 + 2) = 2;
                m.PageText(1, c) = "  月   日  ";
                m.PageText(1, c + 1) = "  雨  量   ";
                m.PageText(2, c + 1) = "(mm)";
            }
        };
        t.row = [&m, &r, d0, d1, sorted](int row, int j) {
            m.PageText(row, 1) = FormatR(j, kYearMask);
            for (int d = d0; d <= d1; ++d) {
                const int c = 2 * (d - d0) + 2;
                const std::string& date = sorted ? r->RitSortedDates(d, j) : m.RitDates(d, j);
                const float rain = sorted ? r->RitSortedRain(d, j) : m.RitRain(d, j);
                m.PageText(row, c) = FormatR(std::string_view(date), kDateMask);
                m.PageText(row, c + 1) = FormatR(rain, kRainMask);
            }
        };
        PrintInBlocks(pp, t, years);
    }
    pp.endSection(m.LastPrintItem == item);
}

}  // namespace

float AnnualMaxTableHeightMm(int durations, bool landscape)
{
    if (landscape || durations <= 3) return kWideTableMm;
    return durations == 4 ? kMediumTableMm : kNarrowTableMm;
}

void PrintAnnualMaxRaw(PagePrinter& pp) { PrintAnnualMax(pp, false); }

void PrintAnnualMaxSorted(PagePrinter& pp) { PrintAnnualMax(pp, true); }

void PrintPlottingPositionTable(PagePrinter& pp)
{
    Model& m = pp.model();
    const auto r = std::make_unique<RitResults>();
    RitFit(static_cast<const RitTool&>(m), m.CoefBRoundFactor, *r);

    PrintTitle(pp, kPlottingTitle);
    BlockTable t;
    t.heading = [&m] {
        m.PageText(1, 1) = " 順 位 ";
        m.PageText(1, 2) = " トーマス分布 ";
        m.PageText(1, 3) = " ヘイズン分布 ";
    };
    t.row = [&m, &r](int row, int i) {
        m.PageText(row, 1) = FormatR(i, kRankMask);
        m.PageText(row, 2) = FormatR(r->ThomasPos(i), kPositionMask);
        m.PageText(row, 3) = FormatR(r->HazenPos(i), kPositionMask);
    };
    t.headingRows = 1;
    t.heightMm = kPlottingTableMm;
    t.rowHeightMode = 0;  // 5 mm rows, the text lines of the page
    t.capacityLines = m.LinesPerPage;
    t.spareLines = 5;
    PrintInBlocks(pp, t, r->YearCount);
    pp.endSection(m.LastPrintItem == kItemPlotting);
}

}  // namespace kelvo::report
