// The paged table blocks of the lateral-overflow result tables (see lateralblocks.h).
#include "report/pages/lateral/lateralblocks.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/vb/cp932.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/pages/main/timerows.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

namespace {

constexpr int kHeaderRows = 2;
constexpr float kBlockGapMm = 10;
constexpr double kAcrossSlack = 0.1;
constexpr int kRoomSpareRows = 3;
constexpr double kStorageRound = 1000;  // storages compared at three decimals
constexpr float kBodyFontMm = 4;        // a band's rows count as text lines at this height
constexpr int kColumns = 20;
constexpr float kRuleSlackMm = 0.6f;    // a column's rules and the rounding of its width
constexpr float kFontStepMm = 0.05f;    // a block too wide is drawn smaller by this step
constexpr const char* kLevelFlowLevelMask = "##0.000";
constexpr int kPartSpare = 2;           // a part's columns are measured a blank wider: widened to their cells

// The cell's text without its underline mark.
std::string Shown(const std::string& cell) { return cell.rfind(kUnderlineMark, 0) == 0 ? cell.substr(2) : cell; }

// Widens the heading of every column of PageText rows 1..rows to the widest text of the column
// (heading included) and one blank more, so no text touches a rule (the writer sizes a column by
// its heading); the blanks are shared on both sides. The column widths in bytes.
std::vector<int> WidenHeadings(Model& m, int rows)
{
    std::vector<int> widths;
    for (int k = 1; k <= kColumns; ++k) {
        std::string& head = m.PageText(1, k);
        if (head.empty()) break;
        int widest = 0;
        for (int r = 2; r <= rows; ++r) widest = std::max(widest, static_cast<int>(AnsiLenB(Shown(m.PageText(r, k)))));
        const int have = AnsiLenB(head);
        const int add = std::max(widest, have) + 1 - have;
        head = std::string(static_cast<std::size_t>(add / 2), ' ') + head +
               std::string(static_cast<std::size_t>(add - add / 2), ' ');
        widths.push_back(AnsiLenB(head));
    }
    return widths;
}

// The width (mm) of a block whose columns are `widths` bytes wide at character height h.
float BlockWidthMm(const Model& m, const std::vector<int>& widths, float h)
{
    float w = 0;
    for (int b : widths) w += static_cast<float>(b) * h / 2 * m.PrinterFontScale + kRuleSlackMm;
    return w;
}

// The widths (bytes) WidenHeadings gives the columns of PageText rows 1..rows, without widening.
std::vector<int> ColumnBytes(const Model& m, int rows, int spare)
{
    std::vector<int> widths;
    for (int k = 1; k <= kColumns; ++k) {
        const std::string& head = m.PageText(1, k);
        if (head.empty()) break;
        int widest = AnsiLenB(head);
        for (int r = 2; r <= rows; ++r) widest = std::max(widest, static_cast<int>(AnsiLenB(Shown(m.PageText(r, k)))));
        widths.push_back(widest + spare);
    }
    return widths;
}

}  // namespace

int LateralPeakStep(const Model& m)
{
    const int n = m.ResultStepCount;
    if (n < 1) return 0;
    double top = m.ResStorage.get(1, 1);
    int peak = 0;
    for (int s = 1; s <= n; ++s)
        if (m.ResStorage.get(s, 1) >= top) {
            top = m.ResStorage.get(s, 1);
            peak = s;
        }
    const double target = Round5001(top, kStorageRound);
    for (int s = 1; s <= n; ++s)
        if (Round5001(m.ResStorage.get(s, 1), kStorageRound) == target) return s;
    return peak;
}

int LateralLastStep(const Model& m)
{
    const int n = m.ResultStepCount;
    if (m.RoutingResultStep <= 0) return n;
    const double last = RoundHalfEven(static_cast<double>(m.PrintEndMinutes) / static_cast<double>(m.RoutingResultStep));
    return last < n ? static_cast<int>(last) : n;
}

std::string LateralLevelMask(int decimals)
{
    switch (decimals) {
    case 2: return "#####0.00";
    case 4: return "###0.0000";
    case 5: return "##0.00000";
    case 6: return "#0.000000";
    default: return "####0.000";
    }
}

LateralBlocks::LateralBlocks(PagePrinter& pp, const Layout& layout, std::function<void()> writeHeader)
    : pp_(pp), layout_(layout), writeHeader_(std::move(writeHeader)), reserve_(layout.reserve)
{
    ClearTableBuffer(pp_.model());
    writeHeader_();
}

std::string& LateralBlocks::cell(int row, int col) { return pp_.model().PageText(kHeaderRows + row, col); }

bool LateralBlocks::full() const
{
    const Model& m = pp_.model();
    // a block printed in parts takes its rows and its headings (and a gap) once a part
    const int n = static_cast<int>(parts().size());
    const int rows = n * rows_ + (n - 1) * (kHeaderRows + 1);
    if (layout_.full) return layout_.full(rows);
    const int capacity = static_cast<int>(Int(static_cast<double>(m.LinesPerPage) * kBodyFontMm / layout_.fontMm));
    return capacity <= m.PrintLineNo + rows + reserve_ + kRoomSpareRows;
}

std::vector<std::vector<int>> LateralBlocks::parts() const
{
    const Model& m = pp_.model();
    std::vector<int> widths = ColumnBytes(m, kHeaderRows + rows_, 1);
    const int n = static_cast<int>(widths.size());
    std::vector<int> all(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) all[static_cast<std::size_t>(k)] = k + 1;
    const float room = m.PrintRightMm - ((layout_.fromPageEdge ? 0 : m.PrintLeftMm) + layout_.offsetMm);
    const int keep = std::min(layout_.keepColumns, n);
    // a block that fits drawn smaller, but not under the least size, stays whole
    if (keep <= 0 || BlockWidthMm(m, widths, std::min(layout_.fontMm, kLeastTextMm)) <= room) return {all};
    widths = ColumnBytes(m, kHeaderRows + rows_, kPartSpare);
    const std::vector<int> kept(widths.begin(), widths.begin() + keep);
    std::vector<std::vector<int>> parts;
    std::vector<int> part, partWidths;
    for (int k = keep + 1; k <= n; ++k) {
        std::vector<int> trial = kept;
        trial.insert(trial.end(), partWidths.begin(), partWidths.end());
        trial.push_back(widths[static_cast<std::size_t>(k - 1)]);
        if (!part.empty() && BlockWidthMm(m, trial, layout_.fontMm) > room) {
            parts.push_back(part);
            part.clear();
            partWidths.clear();
        }
        part.push_back(k);
        partWidths.push_back(widths[static_cast<std::size_t>(k - 1)]);
    }
    if (!part.empty()) parts.push_back(part);
    for (std::vector<int>& p : parts) {
        std::vector<int> columns(all.begin(), all.begin() + keep);
        columns.insert(columns.end(), p.begin(), p.end());
        p = columns;
    }
    return parts;
}

// Prints the gathered block in parts one under the other, each part's columns copied to the front
// of the page buffer; the line below the last part is kept for finish().
void LateralBlocks::printParts(const std::vector<std::vector<int>>& parts, float x)
{
    Model& m = pp_.model();
    const int rows = kHeaderRows + rows_;
    std::vector<std::vector<std::string>> saved(static_cast<std::size_t>(rows) + 1,
                                                std::vector<std::string>(kColumns + 1));
    for (int r = 1; r <= rows; ++r)
        for (int k = 1; k <= kColumns; ++k) saved[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] = m.PageText(r, k);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) m.PrintLineNo = static_cast<int16_t>(std::ceil((m.TableBottomMm - m.PrintTopMm) / kReportLineMm) + 1);
        ClearTableBuffer(m);
        for (int r = 1; r <= rows; ++r) {
            int k = 0;
            for (int c : parts[i]) m.PageText(r, ++k) = saved[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        }
        m.TableRuleCount = 2;
        m.TableRuleRows(1) = kHeaderRows;
        m.TableRuleRows(2) = static_cast<int16_t>(rows_);
        WidenHeadings(m, rows);
        float height = layout_.fontMm;
        m.TableFontSize = height;
        // every column as wide as its widest cell, so that no cell is drawn smaller
        PrintTableBuffer(pp_, x, 0, 0, height, 0, kRowsFromHeight,
                         CellFit{.widenThrough = static_cast<int>(parts[i].size())});
    }
    below_ = static_cast<int>(std::ceil((m.TableBottomMm - m.PrintTopMm) / kReportLineMm));
    // the buffer holds the whole block again, as after a block printed whole
    ClearTableBuffer(m);
    for (int r = 1; r <= rows; ++r)
        for (int k = 1; k <= kColumns; ++k) m.PageText(r, k) = saved[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
}

void LateralBlocks::flush(bool more)
{
    Model& m = pp_.model();
    if (rows_ == 0) return;
    ++block_;
    reserve_ = 0;
    const std::vector<std::vector<int>> split = parts();
    // a block printed in parts fills the width: the next block goes under it, on the next page
    if (split.size() > 1) across_ = 1;
    else if (block_ == 2) {
        const float width = m.TableRightMm - m.TableLeftMm + kBlockGapMm;
        across_ = width > 0 ? std::max(1, static_cast<int>(Int(static_cast<double>(m.PrintWidthMm / width) + kAcrossSlack)))
                            : 1;
    }
    m.TableRuleCount = 2;
    m.TableRuleRows(1) = kHeaderRows;
    m.TableRuleRows(2) = static_cast<int16_t>(rows_);
    if (block_ > across_) {
        block_ = 1;
        pp_.breakPage(0);
        band_ = 0;
    }
    band_ = std::max(band_, kHeaderRows + rows_);
    const float x = (layout_.fromPageEdge ? 0 : m.PrintLeftMm) + layout_.offsetMm +
                    (block_ == 1 ? 0.0f : (m.TableRightMm - m.TableLeftMm + kBlockGapMm) * static_cast<float>(block_ - 1));
    if (block_ == 1) noted_ = m.PrintLineNo + 2 * kHeaderRows + rows_;
    if (split.size() > 1) {
        printParts(split, x);
    } else {
        // nothing off the paper: a block wider than the room right of x is drawn in a smaller font
        below_ = -1;
        const std::vector<int> widths = WidenHeadings(m, kHeaderRows + rows_);
        float height = layout_.fontMm;
        while (height > kFontStepMm * 2 && x + BlockWidthMm(m, widths, height) > m.PrintRightMm) height -= kFontStepMm;
        m.TableFontSize = height;
        PrintTableBuffer(pp_, x, 0, 0, height, 0, kRowsFromHeight);
    }
    printed_ = true;
    rows_ = 0;
    if (!more) return;
    const bool portrait = m.PaperOrientation != kPaperLandscape;
    if (block_ > 1 && block_ % across_ == 0) band_ = 0;
    if ((block_ > 1 && block_ % across_ == 0) || (layout_.portraitTop && portrait)) m.PrintLineNo = 0;
    ClearTableBuffer(m);
    writeHeader_();
}

void LateralBlocks::finish()
{
    Model& m = pp_.model();
    if (!printed_) return;
    if (below_ >= 0) {
        m.PrintLineNo = static_cast<int16_t>(std::max<int>(m.PrintLineNo, below_));
        return;
    }
    if (layout_.bandAdvance) {
        const float step = layout_.stepMm > 0 ? layout_.stepMm : layout_.fontMm;
        m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + RoundHalfEven(static_cast<double>(band_) * step / kBodyFontMm));
        return;
    }
    m.PrintLineNo = static_cast<int16_t>(RoundHalfEven(static_cast<double>(noted_) * layout_.fontMm / kBodyFontMm));
}

void FillLateralStepRows(LateralBlocks& blocks, const Model& m, const std::function<void(int s, int number, bool peak)>& row,
                         const std::vector<int>& keep)
{
    const int peak = LateralPeakStep(m);
    const int last = LateralLastStep(m);
    if (last < 1) return;
    TimeRowRule rule = TimeRowRule(last, m.OutputPitchSteps).peak(peak);
    for (int s : keep)
        if (s >= 1 && s <= last) rule.window(s, s);
    int number = 0;
    for (int s : rule.steps()) {
        row(s, ++number, s == peak);
        blocks.itemDone(s == last);
    }
    blocks.finish();
}

void PrintLevelFlowTable(PagePrinter& pp, const LateralBlocks::Layout& layout, int rows, const PondTable<float, 2>& levels,
                         const PondTable<double, 2>& flows, const char* flowMask)
{
    if (rows <= 0) return;
    Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    LateralBlocks blocks(pp, layout, [&m] {
        m.PageText(1, 1) = " No ";
        m.PageText(1, 2) = " 水 位 Ho ";
        m.PageText(1, 3) = " 流 量 Qo ";
        m.PageText(2, 2) = "(m)";
        m.PageText(2, 3) = "(m3/s)";
    });
    for (int k = 1; k <= rows; ++k) {
        const int r = blocks.addRow();
        blocks.cell(r, 1) = VbFormat(k, "##0");
        blocks.cell(r, 2) = VbFormat(levels.get(st, p, 1, k), kLevelFlowLevelMask);
        blocks.cell(r, 3) = VbFormat(flows.get(st, p, 1, k), flowMask);
        blocks.itemDone(k == rows);
    }
    blocks.finish();
}

}  // namespace kelvo::report
