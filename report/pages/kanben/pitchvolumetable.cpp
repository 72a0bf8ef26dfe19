// The volume table by calculation pitch (see pitchvolumetable.h).
#include "report/pages/kanben/pitchvolumetable.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/model/model.h"
#include "core/vb/vbtext.h"
#include "report/pages/kanben/kanbentext.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {
namespace {

// Collects the rows of one block in the model's table buffer, counts them in rows_, and prints the
// buffer as a block when the page is full or the last step is reached. print() runs the loop over
// the steps. printBlock() picks the block's place, breaks the page when no further block fits
// across, then clears the buffer and writes the header again for the next block.
constexpr float kTableFontMm = 4.0f;
constexpr float kBlockGapMm = 10;
constexpr float kFirstBlockMm = 6;
constexpr int kHeaderRows = 2;
constexpr int kRoomLines = 4;  // lines a block keeps free below its rows
constexpr const char* kIndexMask = "###0 ";
constexpr const char* kTimeMask = "####0.00000";
constexpr const char* kVolumeMask = "####,##0";

void WriteHeader(Model& m)
{
    m.PageText(1, 1) = " No  ";
    m.PageText(1, 2) = "    時間ti   ";
    m.PageText(2, 2) = KanbenTiUnitInParentheses(m);
    m.PageText(1, 3) = " 容量Ｖｉ ";
    m.PageText(2, 3) = "(m3)";
}

class PitchTable {
public:
    explicit PitchTable(PagePrinter& pp) : pp_(pp), m_(pp.model()) {}

    void print()
    {
        m_.PrintLineNo = 1;
        m_.PrintText = Blanks(2) + "tiとViの関係";
        pp_.prnText({.x = m_.PrintLeftMm, .y = LineTopMm(m_, m_.PrintLineNo), .text = m_.PrintText});
        ClearTableBuffer(m_);
        m_.TableFontSize = kTableFontMm;
        WriteHeader(m_);
        m_.PrintBlocksAcross = 1;
        const int n = m_.KanbenStepCount;
        const double pitch = static_cast<double>(m_.KanbenPitch) / static_cast<double>(m_.KanbenTiFactor);
        for (int i = 1; i <= n; ++i) {
            // Tested before row i is written, so a full block goes out first and row i opens the
            // next one. With PrintLineNo 1 and 60 lines per page a block holds 55 rows.
            if (rows_ + m_.PrintLineNo + kRoomLines >= m_.LinesPerPage) printBlock();
            const double ti = pitch * i;
            const double v = m_.KanbenPitchVolumes(i);
            if (v != 0) {
                const int row = rows_ + kHeaderRows + 1;
                m_.PageText(row, 1) = KanbenR(static_cast<double>(i), kIndexMask);
                m_.PageText(row, 2) = KanbenR(ti, kTimeMask);
                m_.PageText(row, 3) = KanbenR(std::floor(v), kVolumeMask);
            }
            ++rows_;
            // Prints the last, partly filled block. With no steps the loop does not run and the
            // heading stands alone.
            if (i == n) printBlock();
        }
        KanbenEndPage(pp_, KanbenReductionFollows(m_));
    }

private:
    void printBlock()
    {
        ++block_;
        if (block_ == 2) m_.PrintBlocksAcross = static_cast<float>(BlocksAcross(m_, kBlockGapMm));
        m_.TableRuleCount = 2;
        m_.TableRuleRows(1) = kHeaderRows;
        m_.TableRuleRows(2) = static_cast<int16_t>(rows_);
        const int across = static_cast<int>(m_.PrintBlocksAcross);
        // With 3 blocks across, the fourth becomes block 1 of a new page. Its rows are still in
        // the buffer, so the break has to come before PrintTableBuffer.
        if (across < block_) {
            block_ = 1;
            pp_.breakPage(0);
        }
        const float offset = BlockOffsetMm(m_, kBlockGapMm, block_ - 1, kFirstBlockMm);
        float height = m_.TableFontSize;
        PrintTableBuffer(pp_, m_.PrintLeftMm + offset, 0, 0, height, 0, 0);
        rows_ = 0;
        if (block_ > 1 && block_ % across == 0) m_.PrintLineNo = 0;
        ClearTableBuffer(m_);
        WriteHeader(m_);
    }

    PagePrinter& pp_;
    Model& m_;
    int block_ = 0;
    int rows_ = 0;
};

}  // namespace

void PrintTiViTable(PagePrinter& pp) { PitchTable(pp).print(); }

}  // namespace kelvo::report
