// The concentration-time reports of the reach methods (see tocchannel.h).
#include "report/pages/toc/tocchannel.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbtext.h"
#include "report/print/formulatext.h"
#include "report/print/pagelines.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {
namespace {

enum class Method { Velocity = 1, Kraven = 2, Rziha = 3 };

constexpr float kTitleMm = 5.0f;
constexpr float kTableTextMm = 4.0f;
constexpr float kBlockGapMm = 10.0f;   // between blocks standing side by side
constexpr float kBlockLeadMm = 4.0f;   // the first block's inset from PrintLeftMm
constexpr int kHeaderRows = 2;
constexpr int kContinuedHeaderOffset = 2;  // header offset of a block that starts at the top of a page

constexpr std::string_view kIndexMask = "#0";
constexpr std::string_view kLengthMask = "####0.00";
constexpr std::string_view kVelocityMask = "##0.00";
constexpr std::string_view kDropMask = "##0.00";
constexpr std::string_view kTimeMask = "##0.0";
constexpr std::string_view kSlopeMask = "0.0000";
constexpr std::string_view kReciprocalMask = "###0";
constexpr std::string_view kMinutesMask = "##0";

constexpr const char* kNaturalBasin = "自然流域　";
constexpr const char* kUrbanBasin = "都市化流域";

struct MethodText {
    const char* title;
    const char* section3;
    int reserve;  // lines kept free below a block
};

// Rziha breaks out of the switch and takes the return below it, so a text set comes back on each
// path. The velocity method keeps 3 lines free against 2 for the others, so on an equal page its
// blocks close one row earlier.
MethodText TextOf(Method method)
{
    switch (method) {
    case Method::Velocity: return {"等流流速法による洪水到達時間計算", "3.洪水到達時間 t1 + t2= ", 3};
    case Method::Kraven: return {"クラーヘン公式による洪水到達時間計算", "3.洪水到達時間 t1 + t2 = ", 2};
    case Method::Rziha: break;
    }
    return {"ルチハ式による洪水到達時間算定表", "3.洪水到達時間 t1 + t2= ", 2};
}

// One object prints one report. print() writes the texts down the page, and formulaBlock() leaves
// PrintLineNo where table() starts. table() fills PageText row by row and hands each full block to
// printBlock(), which also records in savedLine_ where section 3 belongs. PageText and PrintLineNo
// are shared through the model, so the order of these calls is fixed.
class ChannelReport : PageLines {
public:
    ChannelReport(PagePrinter& pp, Method method) : PageLines(pp), method_(method), text_(TextOf(method)) {}

    void print()
    {
        m_.PrintLineNo = 0;
        title(text_.title, kTitleMm);
        line(3, inflowLine());
        line(2, "2.流下時間 t2(分)");
        step(2);
        formulaBlock();
        table();
        // PrintLineNo can't be used as it stands: printBlock() sets it to 0 after the last block
        // of a full row, and otherwise it still holds the table's start. The saved line puts
        // section 3 under the first block of the page just printed.
        m_.PrintLineNo = static_cast<int16_t>(savedLine_);
        text(left(), std::string(text_.section3) + VbFormat(m_.TocInflowTime, kTimeMask) + " + " +
                         VbFormat(m_.TocFlowTime, kTimeMask) + " = " + VbFormat(m_.TocResult, kTimeMask) + " = " +
                         VbFormat(m_.TocResult, kMinutesMask) + " (分)");
        pp_.prnPageNo(1);
    }

private:

    std::string inflowLine() const
    {
        const float t1 = m_.TocInflowTime;
        switch (method_) {
        case Method::Velocity: return "1.流入時間 t1=" + FormatR(t1, kTimeMask) + "分";
        case Method::Kraven: return "1.流入時間 t1= " + VbFormat(t1, kTimeMask) + "分";
        case Method::Rziha: break;
        }
        return "1.流入時間 t1=" + FormatR(t1, kTimeMask) + "(分)";
    }

    // The flow-time formula of the method; leaves PrintLineNo on the line where the table starts.
    void formulaBlock()
    {
        if (method_ == Method::Rziha) {
            rziha("(1)自然流域　 t2 = ", "0.83･L", " )**0.6･1000");
            step(3);
            rziha("(2)都市化流域 t2 = ", "0.36･L", " )**0.5･1000");
            step(3);
            return;
        }
        // The 60 turns m/s into m/min, so t2 comes out in minutes: a reach of 300 m at 2.5 m/s
        // gives 300 / 150 = 2.
        fraction(left(), Blanks(4) + "t2 = ", "L", "60×V");
        if (method_ == Method::Velocity) {
            step(1);
            return;
        }
        line(2, Blanks(4) + "クラーヘンの経験流速");
        step(2);
        // The three velocity classes are printed as fixed text; the table takes its velocities
        // from the model. A drop of 3 m over 400 m is 0.0075, between 1/200 and 1/100, and so
        // belongs to the 3.0 m/s class. Within a class the pieces are chained through PrintPosX,
        // so their order can't be changed.
        fraction(left(), Blanks(14), "H", "L");
        fraction(m_.PrintPosX, " ≧ ", "1", "100");
        text(m_.PrintPosX, "    V=3.5(m/s)");
        step(2);
        fraction(left(), Blanks(5), "1", "200");
        fraction(m_.PrintPosX, " ≦ ", "H", "L");
        fraction(m_.PrintPosX, " ＜ ", "1", "100");
        text(m_.PrintPosX, "    V=3.0(m/s)");
        step(2);
        fraction(left(), Blanks(14), "H", "L");
        fraction(m_.PrintPosX, " ＜ ", "1", "200");
        text(m_.PrintPosX, "    V=2.1(m/s)");
        step(2);
    }

    // t2 = coef･L over ( H over L )**e･1000, then "(分)".
    void rziha(const char* lead, const char* numerator, const char* tail)
    {
        pp_.prnFormula2({.x = left(), .y = y(), .lead = Blanks(5) + lead, .n1 = numerator, .d1 = " H ", .d2 = " L ",
                         .dl = " (", .dr = tail});
        // This continues from the PrintPosX and PrintPosY that the formula leaves behind, so
        // nothing may be printed between the two calls.
        pp_.prnText({.x = m_.PrintPosX, .y = m_.PrintPosY, .text = " (分)"});
    }

    // --- the reach table

    void header()
    {
        auto cell = [&](int c, const char* top, const char* bottom) {
            m_.PageText(1, c) = top;
            m_.PageText(2, c) = bottom;
        };
        cell(1, "区間", "No");
        cell(2, " 区間距離 ", "L(m)");
        switch (method_) {
        case Method::Velocity:
            cell(3, " 平均流速 ", "V(m/s)");
            cell(4, " 流下時間 ", "t2(分)");
            // The velocity table ends at column 4. The other two methods break instead and share
            // the time column 6 below the switch; reachRow() and totalRow() choose the same
            // column.
            return;
        case Method::Kraven:
            cell(3, " 標高差 ", "H(m)");
            cell(4, " 平均勾配 ", "H/L");
            cell(5, " 平均流速 ", "V(m/s)");
            break;
        case Method::Rziha:
            cell(3, " 標高差 ", "H(m)");
            cell(4, " 平均勾配 ", "H/L");
            cell(5, "  流域条件  ", "");
            break;
        }
        cell(6, " 流下時間 ", "t2(分)");
    }

    // `row` is the row in the buffer, header rows included, and starts again with each block; `i`
    // is the reach number and runs on through the blocks. After a first block of 35 reaches, reach
    // 36 goes to row 3.
    void reachRow(int row, int i)
    {
        const int timeColumn = method_ == Method::Velocity ? 4 : 6;
        m_.PageText(row, 1) = FormatR(static_cast<double>(i), kIndexMask);
        m_.PageText(row, 2) = FormatR(m_.TocSectionLength(i), kLengthMask);
        m_.PageText(row, timeColumn) = FormatR(m_.TocSectionTime(i), kTimeMask);
        switch (method_) {
        case Method::Velocity: m_.PageText(row, 3) = FormatR(m_.TocSectionVelocity(i), kVelocityMask); return;
        case Method::Kraven: {
            m_.PageText(row, 3) = FormatR(m_.TocSectionDrop(i), kDropMask);
            // A reach without a rising slope has no reciprocal to show: its cell stays empty.
            const double slope = m_.TocSectionSlope(i);
            // The slope is shown as its reciprocal in whole numbers: 0.008 gives 1 / 0.008 = 125.
            if (slope > 0) m_.PageText(row, 4) = "1/" + FormatR(1.0f / static_cast<float>(slope), kReciprocalMask);
            m_.PageText(row, 5) = FormatR(m_.TocSectionVelocity(i), kVelocityMask);
            return;
        }
        case Method::Rziha: {
            m_.PageText(row, 3) = FormatR(m_.TocSectionDrop(i), kDropMask);
            m_.PageText(row, 4) = FormatR(m_.TocSectionSlope(i), kSlopeMask);
            const int16_t code = m_.TocRowCode(i);
            if (code == 1) m_.PageText(row, 5) = kNaturalBasin;
            if (code == 2) m_.PageText(row, 5) = kUrbanBasin;
            return;
        }
        }
    }

    // The totals are the model's own length and flow time; the printed rows are not added up here.
    void totalRow(int row)
    {
        m_.PageText(row, 1) = "計";
        m_.PageText(row, 2) = FormatR(m_.TocChannelLength, kLengthMask);
        m_.PageText(row, method_ == Method::Velocity ? 4 : 6) = FormatR(m_.TocFlowTime, kTimeMask);
    }

    void table()
    {
        ClearTableBuffer(m_);
        block_ = 0;
        m_.PrintBlocksAcross = 1;
        m_.TableFontSize = kTableTextMm;
        rows_ = 0;
        header();
        offset_ = m_.PrintLineNo + kHeaderRows;
        // The count is held within 0..kTocRows so that the loop doesn't read past the reach
        // arrays. With no reaches the loop still runs once, for the total row.
        const int n = m_.TocRowCount < 0 ? 0 : (m_.TocRowCount > kTocRows ? kTocRows : m_.TocRowCount);
        for (int i = 1; i <= n + 1; ++i) {
            ++rows_;
            const int row = rows_ + kHeaderRows;
            if (i <= n)
                reachRow(row, i);
            else
                totalRow(row);
            if (i == n + 1 || rows_ + offset_ + text_.reserve >= m_.LinesPerPage) printBlock(i == n + 1);
        }
    }

    void printBlock(bool last)
    {
        ++block_;
        // The number of blocks across is worked out when a second block is due, since it depends
        // on the width of the first. Until then it is 1.
        if (block_ == 2) m_.PrintBlocksAcross = static_cast<float>(BlocksAcross(m_, kBlockGapMm));
        const int across = static_cast<int>(m_.PrintBlocksAcross);
        m_.TableRuleCount = last ? 3 : 2;
        m_.TableRuleRows(1) = kHeaderRows;
        // The last block splits off its total row as a group of its own: 12 rows become the groups
        // 2, 11 and 1. An earlier block with 12 rows has 2 and 12.
        m_.TableRuleRows(2) = static_cast<int16_t>(last ? rows_ - 1 : rows_);
        m_.TableRuleRows(3) = static_cast<int16_t>(last ? 1 : 0);
        // The block no longer fits beside the others, so it becomes the first of a new page. The
        // break must come before savedLine_ is taken, which needs the new page's line.
        if (block_ > across) {
            block_ = 1;
            pp_.breakPage(0);
            offset_ = kContinuedHeaderOffset;
        }
        if (block_ == 1)
            savedLine_ = m_.PrintLineNo + 2 + m_.TableRuleRows(1) + m_.TableRuleRows(2) + m_.TableRuleRows(3);
        float height = m_.TableFontSize;
        PrintTableBuffer(pp_, left() + BlockOffsetMm(m_, kBlockGapMm, block_ - 1, kBlockLeadMm), 0, 0, height, 0, 0);
        rows_ = 0;
        // The row of blocks is full, so the next block will open a page and is filled against the
        // room of a page from its top.
        if (block_ > 1 && block_ % across == 0) {
            m_.PrintLineNo = 0;
            offset_ = kContinuedHeaderOffset;
        }
        // The buffer is made ready for the next block here, because table() writes the header
        // itself just for the first one.
        ClearTableBuffer(m_);
        header();
    }

    Method method_;
    MethodText text_;
    int block_ = 0;
    int rows_ = 0;       // rows written into the block being filled
    int offset_ = 0;     // lines from the page's top down to the first reach row of that block
    int savedLine_ = 0;  // the line of section 3: two lines below the first block of the page
};

}  // namespace

void PrintTcToryu(PagePrinter& pp) { ChannelReport(pp, Method::Velocity).print(); }
void PrintTcKraben(PagePrinter& pp) { ChannelReport(pp, Method::Kraven).print(); }
void PrintTcRuciha(PagePrinter& pp) { ChannelReport(pp, Method::Rziha).print(); }

}  // namespace kelvo::report
