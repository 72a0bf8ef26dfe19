// A pond's level-area-volume table in blocks (see hvtableblocks.h).
#include "report/pages/main/hvtableblocks.h"

#include <algorithm>
#include <functional>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/vbmath.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

namespace {

constexpr const char* kLevelMask = "###0.000";
constexpr const char* kAreaMask = "#,###,##0.00";
constexpr const char* kVolumeMask = "#,###,###,##0.00";
constexpr float kBlockLeadMm = 10;  // the first block right of the left margin

// What differs between the two layouts.
struct Layout {
    int spareLines;       // a block ends when PrintLineNo + rows + spareLines >= LinesPerPage
    float acrossGapMm;    // gap of the blocks-across count
    float offsetGapMm;    // gap between two blocks side by side
    bool keepLineOnBreak; // a new page keeps PrintLineNo (else line 0)
    bool restartFullRow;  // a full row of blocks with rows remaining sets PrintLineNo 0
    int endRows;          // the final advance counts the tallest block + endRows rows
    bool endFontScale;    // ... and is multiplied by PrinterFontScale
};
constexpr Layout kLayoutA{2, 10, 2, true, true, 2, false};
constexpr Layout kLayoutB{3, 5, 5, false, false, 1, true};

// One row of the table: level, area and volume (m, m2, m3).
struct Row {
    double h, a, v;
};

void PrintBlocks(PagePrinter& pp, const Layout& layout, int rows, const std::function<Row(int)>& row)
{
    Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    const bool areas = m.HvInputMode.get(st, p) == kHvLevelArea;
    m.TableFontSize = kHvBlockFontMm;
    ClearTableBuffer(m);
    HVTableHeader(m, st, p);
    int count = 0;   // data rows of the block being collected
    int block = 0;   // position k of the block across the page
    int tallest = 0; // T: the largest 1 + rows of the blocks since the last page break
    int across = 1;
    for (int i = 1; i <= rows; ++i) {
        ++count;
        const Row r = row(i);
        int c = 1;
        m.PageText(count + 1, c++) = FormatR(r.h, kLevelMask);
        if (areas) m.PageText(count + 1, c++) = FormatR(r.a, kAreaMask);
        m.PageText(count + 1, c) = FormatR(r.v, kVolumeMask);
        if (m.PrintLineNo + count + layout.spareLines < m.LinesPerPage && i != rows) continue;

        ++block;
        if (block == 2) across = BlocksAcross(m, layout.acrossGapMm);
        m.TableRuleCount = 2;
        m.TableRuleRows(1) = 1;
        m.TableRuleRows(2) = static_cast<int16_t>(count);
        if (block > across) {
            block = 1;
            pp.breakPage(layout.keepLineOnBreak ? m.PrintLineNo : 0);
            tallest = 0;
        }
        float height = kHvBlockFontMm;
        PrintTableBuffer(pp, m.PrintLeftMm + BlockOffsetMm(m, layout.offsetGapMm, block - 1, kBlockLeadMm), 0, 0,
                         height, 0, kRowsFromHeight);
        tallest = std::max(tallest, 1 + count);
        count = 0;
        ClearTableBuffer(m);
        HVTableHeader(m, st, p);
        if (layout.restartFullRow && i != rows && block > 1 && block % across == 0) m.PrintLineNo = 0;
    }
    double advance = static_cast<double>(tallest + layout.endRows) * kHvBlockFontMm / 4;
    if (layout.endFontScale) advance *= m.PrinterFontScale;
    m.PrintLineNo = static_cast<int16_t>(RoundHalfEven(m.PrintLineNo + advance));
}

}  // namespace

void HVTableHeader(Model& m, int st, int p)
{
    int c = 1;
    m.PageText(1, c++) = kHvBlockLevelHeader;
    if (m.HvInputMode.get(st, p) == kHvLevelArea) m.PageText(1, c++) = kHvBlockAreaHeader;
    m.PageText(1, c) = kHvBlockVolumeHeader;
}

void PrintHVTableA(PagePrinter& pp, int which)
{
    const Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    if (which == kHvTableInflowTank) {
        PrintBlocks(pp, kLayoutA, m.TankHvCount.get(st, p, 1), [&](int i) {
            return Row{m.TankHvH.get(st, p, i, 1), m.TankHvA.get(st, p, i, 1), m.TankHvV.get(st, p, i, 1)};
        });
        return;
    }
    PrintBlocks(pp, kLayoutA, m.HvEntRowCount.get(st, p), [&](int i) {
        return Row{m.HvEntH.get(st, p, i), m.HvEntA.get(st, p, i), m.HvEntV.get(st, p, i)};
    });
}

void PrintHVTableB(PagePrinter& pp)
{
    const Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    PrintBlocks(pp, kLayoutB, m.TankHvCount.get(st, p, 1), [&](int i) {
        return Row{m.TankHvH.get(st, p, i, 1), m.TankHvA.get(st, p, i, 1), m.TankHvV.get(st, p, i, 1)};
    });
}

}  // namespace kelvo::report
