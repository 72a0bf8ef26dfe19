// A long time table printed in blocks (see tableblocks.h).
#include "report/pages/main/tableblocks.h"

#include <algorithm>
#include <utility>

#include "core/model/model.h"
#include "core/vb/vbmath.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

TableBlocks::TableBlocks(PagePrinter& pp, const BlockLayout& layout, std::function<void()> writeHeader)
    : pp_(pp), layout_(layout), writeHeader_(std::move(writeHeader))
{
}

void TableBlocks::start()
{
    rows_ = 0;
    block_ = 0;
    across_ = 1;
    ClearTableBuffer(pp_.model());
    writeHeader_();
}

std::string& TableBlocks::cell(int col) { return pp_.model().PageText(layout_.headerRows + rows_ + 1, col); }

bool TableBlocks::full() const
{
    const Model& m = pp_.model();
    return rows_ + m.PrintLineNo + layout_.reserveLines >= m.LinesPerPage;
}

void TableBlocks::print(bool moreRows)
{
    Model& m = pp_.model();
    ++block_;
    m.TableRuleCount = 2;
    m.TableRuleRows(1) = static_cast<int16_t>(layout_.headerRows);
    m.TableRuleRows(2) = static_cast<int16_t>(rows_);
    if (block_ > across_) {
        block_ = 1;
        pp_.breakPage(0);
    }
    // (block width + gap) x (block - 1) + lead, rounded to a whole millimetre
    offset_ = block_ == 1 ? static_cast<float>(RoundHalfEven(layout_.leadMm))
                          : static_cast<float>(RoundHalfEven((m.TableRightMm - m.TableLeftMm + layout_.gapMm) *
                                                                 static_cast<float>(block_ - 1) +
                                                             layout_.leadMm));
    float height = layout_.fontMm;
    m.TableFontSize = layout_.fontMm;
    PrintTableBuffer(pp_, m.PrintLeftMm + offset_, 0, 0, height, layout_.widthMode, 0);
    if (block_ == 1) {
        // the blocks across follow from the width of the first block of a page
        const float pitch = m.TableRightMm - m.TableLeftMm + layout_.gapMm;
        across_ = pitch > 0 ? std::max(1, static_cast<int>(Int(static_cast<double>(m.PrintWidthMm / pitch) +
                                                                layout_.acrossSlack)))
                            : 1;
    }
    rows_ = 0;
    if (!moreRows) return;
    // the next block goes to the top of a new page when this page row is full
    if (block_ % across_ == 0) m.PrintLineNo = 0;
    ClearTableBuffer(m);
    writeHeader_();
}

}  // namespace kelvo::report
