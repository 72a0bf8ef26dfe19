// A long time table printed in blocks (see tableblocks.h).
#include "report/pages/main/tableblocks.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/calc/hyetograph.h"
#include "core/files/pitch.h"
#include "core/format/circlednumeral.h"
#include "core/model/model.h"
#include "core/model/pagetablevalues.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"
#include "report/pages/main/timerows.h"

namespace kelvo::report {

namespace {

constexpr const char* kUnderlineMark = "%U";
constexpr int kCellRoomBytes = 1;  // a cell's printed characters and a byte of room, over a millimetre
constexpr float kTableFrameMm = 0.5f;  // the table's outer rules, beyond its columns' widths
constexpr double kWriterPadMm = 0.5;   // the page-table writer's least room between a text and a rule
constexpr double kHeightSlackMm = 0.001;  // a heading that just fits prints at full height
// a widened heading's room: a blank either side, so that it stands centred clear of both rules
constexpr int kHeadingRoomBytes = 2;

// The text a cell prints: without the underline mark.
std::string_view Printed(std::string_view text)
{
    if (text.rfind(kUnderlineMark, 0) == 0) text.remove_prefix(2);
    return text;
}

}  // namespace

int CellRoomBytes(const std::string& text)
{
    const std::string_view t = Printed(text);
    const std::size_t first = t.find_first_not_of(' ');
    if (first == std::string_view::npos) return 0;
    const std::size_t last = t.find_last_not_of(' ');
    return std::max(AnsiLenB(t), AnsiLenB(t.substr(first, last - first + 1)) + kCellRoomBytes);
}

int RoomAtHeight(const Model& m, int bytes, float heightMm)
{
    const auto mm = [&](int b) { return static_cast<double>(b) * 2 * heightMm / 4 * m.PrinterFontScale; };
    constexpr double kSlackMm = 0.001;
    int b = bytes;
    while (b > 0 && CInt(mm(b)) < mm(b) - kSlackMm) ++b;
    return b;
}

void PadCentred(std::string& text, int bytes)
{
    const int pad = bytes - AnsiLenB(Printed(text));
    if (pad <= 0) return;
    const std::size_t at = text.size() - Printed(text).size();  // after an underline mark
    text.insert(at, static_cast<std::size_t>(pad / 2), ' ');
    text.append(static_cast<std::size_t>(pad - pad / 2), ' ');
}

std::vector<int> WidenColumnsToCells(Model& m, int lastRow, const std::vector<int>& atLeast)
{
    int columns = 0;
    for (int k = kPageTextColumns; k >= 1 && columns == 0; --k)
        if (!m.PageText(1, k).empty()) columns = k;
    std::vector<int> room(static_cast<std::size_t>(columns), 0);
    for (int k = 1; k <= columns; ++k) {
        int& r = room[static_cast<std::size_t>(k - 1)];
        if (static_cast<std::size_t>(k) <= atLeast.size()) r = atLeast[static_cast<std::size_t>(k - 1)];
        for (int row = 1; row <= lastRow; ++row) r = std::max(r, CellRoomBytes(m.PageText(row, k)));
    }
    // a heading over one column only is that column's cell as well
    for (int header = -1; header <= 0; ++header) {
        const int spanRow = header + 1;
        int column = 0;
        for (int cell = 1; cell <= kHeaderCells && column < columns; ++cell) {
            const int span = static_cast<int>(m.PageColumnWidths(spanRow, cell));
            if (span == 1)
                room[static_cast<std::size_t>(column)] =
                    std::max(room[static_cast<std::size_t>(column)], CellRoomBytes(m.PageText(header, cell)));
            column += std::max(span, 0);
        }
    }
    for (int k = 1; k <= columns; ++k) PadCentred(m.PageText(1, k), room[static_cast<std::size_t>(k - 1)]);
    return room;
}

namespace {
// Row 1's headings without the blanks either side of them (a full-width blank inside stays).
void TrimHeadings(Model& m)
{
    for (int k = 1; k <= kPageTextColumns; ++k) {
        std::string& text = m.PageText(1, k);
        const std::size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    }
}

// The millimetres `bytes` bytes of text take at character height `heightMm`.
double BytesMm(const Model& m, int bytes, float heightMm)
{
    return static_cast<double>(bytes) * 2 * heightMm / 4 * m.PrinterFontScale;
}

// The row-1 widths (bytes) of the page buffer's columns, which set the columns' widths.
std::vector<int> RowOneBytes(const Model& m)
{
    std::vector<int> bytes;
    for (int k = 1; k <= kPageTextColumns && !m.PageText(1, k).empty(); ++k)
        bytes.push_back(AnsiLenB(Printed(m.PageText(1, k))));
    return bytes;
}

// The width (mm) the page-table writer gives the columns measured on row 1 at `heightMm`: each
// rounded to a whole millimetre.
float RowOneWidthMm(const Model& m, float heightMm)
{
    double mm = 0;
    for (int b : RowOneBytes(m)) mm += CInt(BytesMm(m, b, heightMm));
    return static_cast<float>(mm);
}
}  // namespace

void WidenSqueezedHeadings(Model& m, int headerRows, float heightMm)
{
    const auto mm = [&](int bytes) { return BytesMm(m, bytes, heightMm); };
    for (int k = 1; k <= kPageTextColumns; ++k) {
        std::string& head = m.PageText(1, k);
        if (head.empty()) continue;
        // the column as the writer measures it on row 1, in whole millimetres, and the room its
        // texts have between the paddings
        const int have = AnsiLenB(Printed(head));
        const double room = static_cast<double>(CInt(mm(have))) - 2.0 * kWriterPadMm;
        int need = 0;
        for (int row = 1; row <= headerRows; ++row) {
            const std::string& text = m.PageText(row, k);
            const std::string_view t = Printed(text);
            const std::size_t first = t.find_first_not_of(' ');
            if (first == std::string_view::npos) continue;
            const int ink = AnsiLenB(t.substr(first, t.find_last_not_of(' ') - first + 1));
            if (heightMm * room / mm(ink) < kLeastTableMm - kHeightSlackMm) need = std::max(need, ink + kHeadingRoomBytes);
        }
        if (need > have) PadCentred(head, RoomAtHeight(m, need, heightMm));
    }
}

float TableWidthMm(const Model& m, const std::vector<int>& widths, float heightMm)
{
    double mm = 0;
    for (int w : widths)
        mm += CInt(static_cast<double>(RoomAtHeight(m, w, heightMm)) * 2 * heightMm / 4 * m.PrinterFontScale);
    return static_cast<float>(mm);
}

float FittedTableMm(const Model& m, const std::vector<int>& widths, float leadMm)
{
    constexpr float kStartMm = 4.0f, kStepMm = 0.05f;
    const float room = m.PrintWidthMm - leadMm;
    for (float f = kStartMm; f > kLeastTableMm; f -= kStepMm)
        if (TableWidthMm(m, widths, f) <= room) return f;
    return kLeastTableMm;
}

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
    float height = layout_.fontMm;
    if (layout_.fitCells) {
        const int lastRow = layout_.headerRows + rows_;
        if (!tightHeads_ && TableWidthMm(m, WidenColumnsToCells(m, lastRow, widths_), kLeastTableMm) + kTableFrameMm >
                                m.PrintRightMm - m.PrintLeftMm) {
            // the blanks that pad the headings go first, the widths measured again without them
            tightHeads_ = true;
            widths_.clear();
        }
        if (tightHeads_) TrimHeadings(m);
        widths_ = WidenColumnsToCells(m, lastRow, widths_);
        if (height == 0) {
            // fitted once, on the first block: the blocks after it print at the same height
            if (fittedMm_ == 0) fittedMm_ = FittedTableMm(m, widths_, layout_.leadMm);
            height = fittedMm_;
        } else if (TableWidthMm(m, widths_, height) + kTableFrameMm > m.PrintRightMm - m.PrintLeftMm) {
            // a table wider than the printable width at its own height is made smaller to fit,
            // down to the least height
            height = std::min(height, FittedTableMm(m, widths_, kTableFrameMm));
        }
        height = std::max(height, kLeastTableMm);
        for (std::size_t k = 0; k < widths_.size(); ++k) {
            widths_[k] = RoomAtHeight(m, widths_[k], height);
            PadCentred(m.PageText(1, static_cast<int>(k) + 1), widths_[k]);
        }
    } else if (layout_.widthMode != kWidthFixedColumns) {
        // a heading that would print under the least height widens its column; a table then wider
        // than the printable width is made smaller to fit, down to the least height
        WidenSqueezedHeadings(m, layout_.headerRows, height);
        if (RowOneWidthMm(m, height) + kTableFrameMm > m.PrintRightMm - m.PrintLeftMm) {
            height = std::max(kLeastTableMm, std::min(height, FittedTableMm(m, RowOneBytes(m), kTableFrameMm)));
            WidenSqueezedHeadings(m, layout_.headerRows, height);
        }
    }
    // the lead, less where the columns would reach past the right margin (a table as wide as the
    // printable width starts at the left margin)
    float lead = layout_.leadMm;
    const float printable = m.PrintRightMm - m.PrintLeftMm;
    if (layout_.fitCells)
        lead = std::clamp(printable - TableWidthMm(m, widths_, height) - kTableFrameMm, 0.0f, lead);
    else if (layout_.widthMode != kWidthFixedColumns)
        lead = std::clamp(printable - RowOneWidthMm(m, height) - kTableFrameMm, 0.0f, lead);
    // (block width + gap) x (block - 1) + lead, rounded to a whole millimetre
    offset_ = block_ == 1 ? static_cast<float>(RoundHalfEven(lead))
                          : static_cast<float>(RoundHalfEven((m.TableRightMm - m.TableLeftMm + layout_.gapMm) *
                                                                 static_cast<float>(block_ - 1) +
                                                             lead));
    m.TableFontSize = height;
    const int16_t startLine = m.PrintLineNo;
    const int startPage = pp_.canvas().currentPage();
    PrintTableBuffer(pp_, m.PrintLeftMm + offset_, 0, 0, height, layout_.widthMode, 0);
    if (block_ == 1) {
        // the blocks across follow from the width of the first block of a page
        const float pitch = m.TableRightMm - m.TableLeftMm + layout_.gapMm;
        across_ = pitch > 0 ? std::max(1, static_cast<int>(Int(static_cast<double>(m.PrintWidthMm / pitch) +
                                                                layout_.acrossSlack)))
                            : 1;
        if (layout_.maxAcross > 0) across_ = std::min(across_, layout_.maxAcross);
    }
    rows_ = 0;
    if (!moreRows) return;
    // the next block goes to the top of a new page when this page row is full, else beside this one
    if (block_ % across_ == 0) m.PrintLineNo = 0;
    else if (pp_.canvas().currentPage() == startPage) m.PrintLineNo = startLine;
    ClearTableBuffer(m);
    writeHeader_();
}

void PrintGatheredRainNote(PagePrinter& pp)
{
    Model& m = pp.model();
    const std::string note = kGatheredRainNote;
    const std::size_t lead = note.find_first_not_of(' ');
    const std::size_t bracket = note.rfind("(Ri");
    pp.canvas().setFontSize(pp.mmToPoints(kBodyTextMm));
    const float width = TwipsToMm(static_cast<float>(pp.canvas().textWidth(note)));
    ++m.PrintLineNo;
    if (m.PrintLeftMm + width <= m.PrintRightMm || bracket == std::string::npos) {
        pp.printLine({.text = note, .advance = 0});
        return;
    }
    const std::string indent(lead, ' ');
    pp.printLine({.text = note.substr(0, bracket), .advance = 1});
    pp.printLine({.text = indent + note.substr(bracket), .advance = 0});
}

void PrintCutOffLine(PagePrinter& pp, float xMm, const std::string& text)
{
    Model& m = pp.model();
    pp.canvas().setFontSize(pp.mmToPoints(kBodyTextMm));
    const auto width = [&](const std::string& s) { return TwipsToMm(static_cast<float>(pp.canvas().textWidth(s))); };
    constexpr std::string_view kBreakAfter = "分／";
    const std::size_t bracket = text.find('('), cut = text.find(kBreakAfter);
    if (m.PrintLeftMm + xMm + width(text) <= m.PrintRightMm || bracket == std::string::npos || cut == std::string::npos) {
        pp.prnUnitText({.x = m.PrintLeftMm + xMm, .y = pp.lineY(), .text = text});
        return;
    }
    const std::size_t rest = cut + kBreakAfter.size();
    const float indent = width(text.substr(0, bracket + 1));
    pp.prnUnitText({.x = m.PrintLeftMm + xMm, .y = pp.lineY(), .text = text.substr(0, rest)});
    ++m.PrintLineNo;
    pp.prnUnitText({.x = m.PrintLeftMm + xMm + indent, .y = pp.lineY(), .text = text.substr(rest)});
}

std::string SpillwayLevelCell(const Model& m, int st, int p, int n, const char* hwlMask)
{
    constexpr const char* kLevelMask = "###0.000";
    const double crest = m.OutletEntryLevel.get(st, p, n + 1), hwl = m.PondHWL.get(st, p);
    if (VbFormat(crest, kLevelMask) == VbFormat(hwl, kLevelMask)) return "HWL=" + VbFormat(hwl, hwlMask);
    return "HL" + VbFormat(n + 1, "#0") + "=" + VbFormat(crest, kLevelMask);
}

std::string PondListLabel(const Model& m, int st, int p)
{
    std::string s = "    " + VbFormat(st, "#0") + "段目" + CircledNumeral(p) + "(" + m.PondFileName(st, p) + ")";
    if (st == static_cast<int>(m.StageCount)) s += "(最終池)";
    return s;
}

std::string PadRight(std::string text, int width)
{
    const int n = static_cast<int>(text.size());
    if (n < width) text.append(static_cast<std::size_t>(width - n), ' ');
    return text;
}

std::string ClockOfLabel(const std::string& label)
{
    constexpr std::size_t kFrom = 11, kChars = 5;
    return PadRight(label.size() > kFrom ? label.substr(kFrom, kChars) : std::string(), static_cast<int>(kChars));
}

int DateColumnChars(float deltaT) { return deltaT >= 1 ? 16 : 19; }

bool RainIntervalEnds(float t, float pitch, float deltaT, int& count)
{
    count = 0;
    if (!(t > 0) || !(pitch > 0)) return false;
    const float q = t / pitch;
    const bool whole = deltaT >= 1 ? q == std::floor(q) : IsNotMultiple(t, pitch) == 0;
    if (!whole) return false;
    count = static_cast<int>(RoundHalfEven(q));
    return true;
}

void DesignIntensity(const DesignFormulas& f, int block, float pitch, double& r)
{
    constexpr int16_t kMeanJunction = 9999;
    constexpr int16_t kMergeSideBySide = 2;
    const float unit = f.tiUnitFactor > 0 ? f.tiUnitFactor : 1.0f;  // an unset unit counts as minutes
    const float tau = static_cast<float>(block) * pitch / unit;
    auto eval = [&](int k, double& out) {
        return FormulaMeanIntensity(f.form, f.a[k], f.b[k], f.n[k], f.m[k], tau, out);
    };
    if (f.junction == kMeanJunction && (!f.meanNeedsExponents || (f.n[0] != 0 && f.n[1] != 0))) {
        double r1 = 0, r2 = 0;
        if (eval(0, r1) && eval(1, r2)) r = (r1 + r2) / 2;
        return;
    }
    int k = 2;
    if (f.merge == kMergeSideBySide) k = static_cast<float>(block) * pitch > static_cast<float>(f.junction) ? 1 : 0;
    if (f.m[k] > 0) eval(k, r);
}

}  // namespace kelvo::report
