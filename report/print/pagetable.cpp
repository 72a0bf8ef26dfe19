// The page-table writer: byte-width columns, centred cells, frames and rules, and the split of a
// table longer than the page.
#include "report/print/pagetable.h"
#include "report/print/tablelines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbmath.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr int kHeaderSpanRowUpper = 0;   // PageColumnWidths index of header row -1
constexpr int kHeaderSpanRowLower = 1;   // ... of header row 0
constexpr int kWarnPen = 7;              // PenColor entry of a cell holding "Over"
constexpr int kTextPen = 6;              // PenColor entry of every other cell
constexpr float kLineMm = 5.0f;          // text line pitch of the main report and 5 mm rows
constexpr float kFrameDrop = 0.5f;       // horizontal frame lines lie this far below their y
constexpr float kCellPadMm = 0.5f;       // the least room between a cell's printed text and a rule
constexpr float kPadSlackMm = 0.001f;    // tolerance of the room test
constexpr int kFixedColumnBytes = 20;    // width mode 1: room of columns 3 and following
constexpr float kSplitSlackMm = 0.001f;  // tolerance of the page-bottom test
constexpr const char* kUnderlineMark = "%U";
constexpr const char* kOverMark = "Over";
constexpr const char* kFullMark = "満水";  // a level full at the HWL: a warning as Over is
constexpr const char* kPowerMark = "**";
// The marks the page printer prints as raised parts; a body whose first row holds one starts that
// row lower by kLiftPerHeight of the character height, so that the part clears the frame's top.
constexpr const char* kRaisedMarks[] = {"m2", "m3", kPowerMark, "^^"};
constexpr float kLiftPerHeight = 0.25f;

// Width mode 2: a column of the rainfall table whose rows 1 and 3 both hold a text is a fraction,
// row 1 its numerator and row 3 its denominator; row 2 holds what stands left of the bar ("Q="), a
// run of blanks the bar fills and, after it, what the fraction multiplies ("f･In･A"), if anything.
constexpr int kNumeratorRow = 1, kBarRow = 2, kDenominatorRow = 3;
// The bar keeps this much of a blank's width clear of the texts beside it.
constexpr double kBarInsetBlanks = 0.5;

bool Contains(const std::string& s, const char* what) { return s.find(what) != std::string::npos; }

// A run of body rows between two group rules.
struct Group {
    int firstRow;
    int rows;
};

enum class Frame {
    Box,         // the band's own box
    FourSides,   // the four sides as lines (a header band under two header rows)
    OpenCorner,  // the body under two header rows: the top side leaves out column 1
    None,        // a header row that shares the body's frame
    SharedBox,   // the body's box enclosing its header row
};

class TableWriter {
public:
    TableWriter(PagePrinter& pp, float x, float y, int ruleStyle, float h, int widthMode, int rowHeightMode,
                int widenThrough)
        : pp_(pp), m_(pp.model()), x0_(x), y_(y), ruleStyle_(ruleStyle), h_(h), widthMode_(widthMode),
          widenThrough_(widenThrough)
    {
        s_ = m_.PrinterFontScale;
        if (rowHeightMode == kRowsFromHeight)
            r_ = m_.PrintJobKind == kPrintJobMainReport ? h_ + 0.5f : h_ / 4.0f + h_;
        else
            r_ = kLineMm;
        headerRows_ = HeaderRowCount();
        bodyColumns_ = LastColumn(1);
        raisedHead_ = headerRows_ == 0 && m_.TableRuleCount >= 2 && RaisesPart(1);
        lift_ = raisedHead_ ? h_ * kLiftPerHeight : 0.0f;
        for (int k = 1; k <= bodyColumns_; ++k) bodyWidths_.push_back(columnWidth(0, k));
        spanExtra_.assign(bodyWidths_.size(), 0);
        if (widthMode_ != kWidthFixedColumns) widenUnderSpans();
    }

    // The width (mm) of the table's body as it will be printed.
    float bodyWidth() const
    {
        int w = 0;
        for (int k : bodyWidths_) w += k;
        return static_cast<float>(w);
    }

    void print()
    {
        std::vector<Group> heading, rest;
        const int groups = m_.TableRuleCount;
        for (int g = 1, row = 1; g <= groups; ++g) {
            const int n = m_.TableRuleRows(g);
            (g == 1 && groups >= 2 ? heading : rest).push_back({row, n});
            row += n;
        }
        const int headingRows = Rows(heading);
        bool explicitY = y_ != 0.0f;
        bool fresh = explicitY ? y_ <= m_.PrintTopMm : m_.PrintLineNo == 0;
        const bool canSplit = m_.PrintBottomMm > m_.PrintTopMm;
        bool continued = false;  // the part goes on from the page before
        for (;;) {
            const float bodyTop = explicitY ? y_ : lineTop(m_.PrintLineNo + headerRows_);
            const float drop = continued ? dropUnderHeading(heading, rest) : 0.0f;
            const int room = canSplit ? RowsFitting(bodyTop + drop) : Rows(heading) + Rows(rest);
            if (headingRows + Rows(rest) <= room) {
                printPart(heading, rest, explicitY, drop);
                return;
            }
            int dataRows = room - headingRows;
            if (dataRows < 1) {
                if (!fresh) {  // not even one row below the headings: start the table on the next page
                    pp_.breakPage();
                    explicitY = false;
                    fresh = true;
                    continue;
                }
                dataRows = 1;
            }
            // A record is not cut: the part ends before the first of its rows that does not fit, and
            // the record opens the next page under the headings, unless it is taller than a page.
            int whole = dataRows;
            while (whole > 0 && !opensRecord(rest, rest.front().firstRow + whole)) --whole;
            if (whole == 0 && !fresh && recordRows(rest) <= freshRoom() - headingRows) {
                pp_.breakPage();
                explicitY = false;
                fresh = true;
                continue;
            }
            if (whole > 0) dataRows = whole;
            std::vector<Group> part;
            while (dataRows > 0) {
                Group& g = rest.front();
                const int take = std::min(dataRows, g.rows);
                part.push_back({g.firstRow, take});
                dataRows -= take;
                g.firstRow += take;
                g.rows -= take;
                if (g.rows == 0) rest.erase(rest.begin());
            }
            printPart(heading, part, explicitY, drop);
            if (rest.empty()) return;
            pp_.breakPage();
            continued = true;
            explicitY = false;
            fresh = true;
        }
    }

private:
    static int Rows(const std::vector<Group>& groups)
    {
        int n = 0;
        for (const Group& g : groups) n += g.rows;
        return n;
    }

    // Whether body row `row` opens a record of the table: the first row of a row group, or a row
    // holding text in column 1 or 2. A row with neither continues the record above it (a name
    // broken onto the next line, the values under their names), which the split keeps whole.
    bool opensRecord(const std::vector<Group>& groups, int row) const
    {
        for (const Group& g : groups)
            if (g.firstRow == row) return true;
        const auto holds = [&](int k) { return m_.PageText(row, k).find_first_not_of(' ') != std::string::npos; };
        return holds(1) || holds(2);
    }

    // How much lower (mm) the rows of a continued part stand under its repeated heading group: a
    // quarter of the height where the first of them, any record of the table, prints a raised part
    // (a unit's exponent or a power), which so clears the rule over it, as the body's first row
    // clears the frame's top; 0 without a heading group.
    float dropUnderHeading(const std::vector<Group>& heading, const std::vector<Group>& rest) const
    {
        return !heading.empty() && !rest.empty() && RaisesPart(rest.front().firstRow) ? h_ * kLiftPerHeight : 0.0f;
    }

    // The rows of the record that opens `groups`.
    int recordRows(const std::vector<Group>& groups) const
    {
        const int first = groups.front().firstRow, end = first + Rows(groups);
        int row = first + 1;
        while (row < end && !opensRecord(groups, row)) ++row;
        return row - first;
    }

    // Body rows that fit on a new page under the header rows.
    int freshRoom() const { return RowsFitting(lineTop(headerRows_)); }

    // Header rows: two when row -1 has text in column 1 or 2, else one when row 0 has, else none.
    int HeaderRowCount() const
    {
        auto used = [&](int row) { return !m_.PageText(row, 1).empty() || !m_.PageText(row, 2).empty(); };
        return used(-1) ? 2 : (used(0) ? 1 : 0);
    }

    // The last non-empty cell of `row`, searched from column 20 down; 0 when the row is empty.
    int LastColumn(int row) const
    {
        for (int k = kPageTextColumns; k >= 1; --k)
            if (!m_.PageText(row, k).empty()) return k;
        return 0;
    }

    double bytesWide(int bytes) const { return static_cast<double>(bytes) * 2 * h_ / 4 * s_; }

    // The bytes a cell's text takes in its column (a power's marks take one).
    static int CellBytes(const std::string& cell) { return AnsiLenB(cell) - (Contains(cell, kPowerMark) ? 1 : 0); }

    // Unrounded width (mm) of body column k, measured on row 1; a widened column on its widest cell
    // of any body row and of the header cells that span it alone, with its padding.
    double bodyTerm(int k) const
    {
        const std::string& cell = m_.PageText(1, k);
        if (widthMode_ == kWidthFixedColumns)
            return k <= 2 ? bytesWide(AnsiLenB(cell)) : static_cast<double>(h_) * kFixedColumnBytes / 4 * s_;
        if (k > widenThrough_) return bytesWide(CellBytes(cell));
        int bytes = 0;
        int last = 0;
        for (int g = 1; g <= m_.TableRuleCount; ++g) last += m_.TableRuleRows(g);
        for (int row = 1; row <= std::max(last, 1); ++row) {
            const std::string& text = m_.PageText(row, k);
            const int mark = text.rfind(kUnderlineMark, 0) == 0 ? 2 : 0;  // the underline mark is not printed
            bytes = std::max(bytes, CellBytes(text) - mark);
        }
        for (int row : {-1, 0}) {
            const int spanRow = row == -1 ? kHeaderSpanRowUpper : kHeaderSpanRowLower;
            for (int c = 1, e = 0; c <= kHeaderCells && e < k; ++c) {
                const int span = static_cast<int>(m_.PageColumnWidths(spanRow, c));
                if (span <= 0) break;
                if (span == 1 && e + 1 == k) bytes = std::max(bytes, CellBytes(m_.PageText(row, c)));
                e += span;
            }
        }
        // and the room a cell keeps from its rules on either side, up to a whole millimetre (the
        // columns are whole millimetres), so no cell is drawn smaller
        return std::ceil(bytesWide(bytes) + 2.0 * kCellPadMm - kPadSlackMm);
    }

    // `sum` mm of columns and body column k after it, in whole millimetres. Where row 1 is a head
    // with units (the first of two row groups or more, holding a raised part, under no header
    // rows) the column is rounded up, and widened where the head's letters would otherwise come
    // closer than kCellPadMm to a rule, so that the head the columns are measured on keeps its
    // size; otherwise to the nearest.
    int columnWidth(int sum, int k) const
    {
        double term = bodyTerm(k);
        if (raisedHead_) {
            const Ink ink = InkOf(m_.PageText(1, k));
            term = std::max(term, bytesWide(ink.end - ink.lead) + 2.0 * kCellPadMm);
            return sum + static_cast<int>(std::ceil(term - kPadSlackMm));
        }
        return static_cast<int>(CInt(sum + term));
    }

    // Whether a cell of body row `row` prints a raised part (a unit's exponent or a power), which
    // stands above the row's letters.
    bool RaisesPart(int row) const
    {
        for (int k = 1; k <= kPageTextColumns; ++k) {
            const std::string& text = m_.PageText(row, k);
            for (const char* mark : kRaisedMarks)
                if (Contains(text, mark)) return true;
        }
        return false;
    }

    // A header cell spanning several widened columns that is wider than their sum widens them: the
    // millimetres it lacks are shared among them (the first ones taking one more where they do not
    // share evenly), so the head prints at the table's height. The lower header row first, so a
    // group head over it sees the columns its heads have already widened.
    void widenUnderSpans()
    {
        for (int row : {0, -1}) {
            if (row == -1 ? headerRows_ < 2 : headerRows_ < 1) continue;
            const int spanRow = row == -1 ? kHeaderSpanRowUpper : kHeaderSpanRowLower;
            for (int c = 1, e = 0; c <= kHeaderCells; ++c) {
                const int span = static_cast<int>(m_.PageColumnWidths(spanRow, c));
                if (span <= 0) break;
                const int first = e + 1, last = e + span;
                e = last;
                if (span < 2 || last > widenThrough_ || last > bodyColumns_) continue;
                const std::string& text = m_.PageText(row, c);
                const Ink ink = InkOf(text);
                if (ink.end <= ink.lead) continue;
                const int need = static_cast<int>(std::ceil(bytesWide(CellBytes(text)) + 2.0 * kCellPadMm - kPadSlackMm));
                int have = 0;
                for (int k = first; k <= last; ++k) have += bodyWidths_[static_cast<std::size_t>(k - 1)];
                const int lack = need - have;
                if (lack <= 0) continue;
                for (int k = first; k <= last; ++k) {
                    const int add = lack / span + (k - first < lack % span ? 1 : 0);
                    bodyWidths_[static_cast<std::size_t>(k - 1)] += add;
                    spanExtra_[static_cast<std::size_t>(k - 1)] += add;
                }
            }
        }
    }

    // Widths of the cells of header row `row` (-1 or 0): each the sum of the body columns it spans,
    // rounded after every term, with what the spanning heads added to them.
    std::vector<int> headerWidths(int row, int n) const
    {
        const int spanRow = row == -1 ? kHeaderSpanRowUpper : kHeaderSpanRowLower;
        std::vector<int> widths;
        int e = 0;
        for (int k = 1; k <= n; ++k) {
            const int span = k <= kHeaderCells ? static_cast<int>(m_.PageColumnWidths(spanRow, k)) : 0;
            int w = 0;
            for (int j = e + 1; j <= e + span && j <= kPageTextColumns; ++j)
                w = columnWidth(w, j) + (j <= static_cast<int>(spanExtra_.size()) ? spanExtra_[static_cast<std::size_t>(j - 1)] : 0);
            e += span;
            widths.push_back(w);
        }
        return widths;
    }

    // Top of the band that starts on text line `line`.
    float lineTop(int line) const
    {
        return m_.PrintJobKind == kPrintJobMainReport ? LineTopMm(m_, line)
                                                      : m_.PrintTopMm + static_cast<float>(line) * r_;
    }

    // Body rows that fit between `top` and the page bottom: in the main report its last text line,
    // which keeps the rows clear of the page number at the foot.
    int RowsFitting(float top) const
    {
        float bottom = m_.PrintBottomMm;
        if (m_.PrintJobKind == kPrintJobMainReport && m_.LinesPerPage > 0)
            bottom = std::min(bottom, LineTopMm(m_, m_.LinesPerPage) + kFrameDrop);
        int k = 0;
        while (top + lift_ + static_cast<float>(k + 1) * r_ + kFrameDrop <= bottom + kSplitSlackMm) ++k;
        return k;
    }

    // The header bands and the body rows of `heading` then `data` on the current page.
    void printPart(const std::vector<Group>& heading, const std::vector<Group>& data, bool explicitY, float drop)
    {
        std::vector<Group> body = heading;
        body.insert(body.end(), data.begin(), data.end());
        const bool shared = headerRows_ == 1 && sharesFrame();
        for (int b = 0; b < headerRows_; ++b) {
            if (b > 0) ++m_.PrintLineNo;
            const int row = headerRows_ == 2 ? b - 1 : 0;
            const int n = LastColumn(row);
            const float top = explicitY ? y_ : lineTop(m_.PrintLineNo);
            const Frame frame = headerRows_ == 2 ? Frame::FourSides : (shared ? Frame::None : Frame::Box);
            band({{row, 1}}, headerWidths(row, n), top, frame);
        }
        if (headerRows_ > 0) ++m_.PrintLineNo;
        const float top = explicitY ? y_ : lineTop(m_.PrintLineNo);
        const Frame frame = headerRows_ == 2 ? Frame::OpenCorner : (shared ? Frame::SharedBox : Frame::Box);
        const float right = band(body, bodyWidths_, top, frame, static_cast<int>(heading.size()), drop);
        m_.TableLeftMm = x0_;
        m_.TableRightMm = right;
        m_.TableBottomMm = top + lift_ + static_cast<float>(Rows(body)) * r_ + drop + kFrameDrop;
    }

    // One header row and the body share a frame when every cell of the row spans one column.
    bool sharesFrame() const
    {
        const int n = LastColumn(0);
        for (int k = 1; k <= n; ++k)
            if (k > kHeaderCells || m_.PageColumnWidths(kHeaderSpanRowLower, k) != 1.0f) return false;
        return true;
    }

    // Prints the rows of `groups` as one band at `y0` in columns of `widths` mm, the rows lift_ lower
    // under the band's top (and those of the groups from `dropFrom` on `dropMm` lower); returns its
    // right edge.
    float band(const std::vector<Group>& groups, const std::vector<int>& widths, float y0, Frame frame,
               int dropFrom = 0, float dropMm = 0)
    {
        const int n = static_cast<int>(widths.size());
        const auto dropOf = [&](std::size_t g) { return static_cast<int>(g) >= dropFrom ? dropMm : 0.0f; };
        int index = 0;
        for (std::size_t gi = 0; gi < groups.size(); ++gi) {
            const Group& g = groups[gi];
            for (int row = g.firstRow; row < g.firstRow + g.rows; ++row) {
                ++index;
                float c = 0;
                for (int k = 1; k <= n; ++k) {
                    const float w = static_cast<float>(widths[k - 1]);
                    cell(row, k, x0_ + c, w, y0 + lift_ + static_cast<float>(index) * r_ + dropOf(gi),
                         index == kBarRow && row == kBarRow);
                    c += w;
                }
            }
        }
        float xr = x0_;
        for (int w : widths) xr += static_cast<float>(w);
        const float yb = y0 + lift_ + static_cast<float>(index) * r_ + (groups.empty() ? 0.0f : dropOf(groups.size() - 1));
        const float lw = m_.ThinLineWidth;
        const float top = y0 + kFrameDrop, bottom = yb + kFrameDrop;
        switch (frame) {
        case Frame::FourSides:
        case Frame::OpenCorner: {
            const float topFrom = frame == Frame::OpenCorner && n > 0 ? x0_ + static_cast<float>(widths[0]) : x0_;
            pp_.prnLine({.x1 = topFrom, .y1 = top, .x2 = xr, .y2 = top, .width = lw, .style = kPenSolid});
            pp_.prnLine({.x1 = x0_, .y1 = top, .x2 = x0_, .y2 = bottom, .width = lw, .style = kPenSolid});
            pp_.prnLine({.x1 = xr, .y1 = top, .x2 = xr, .y2 = bottom, .width = lw, .style = kPenSolid});
            pp_.prnLine({.x1 = x0_, .y1 = bottom, .x2 = xr, .y2 = bottom, .width = lw, .style = kPenSolid});
            break;
        }
        case Frame::None:
            break;
        case Frame::SharedBox:
            pp_.prnBox(
                {.x1 = x0_, .y1 = y0 - r_ + kFrameDrop, .x2 = xr, .y2 = bottom, .width = lw, .style = kPenSolid});
            break;
        case Frame::Box:
            pp_.prnBox({.x1 = x0_, .y1 = top, .x2 = xr, .y2 = bottom, .width = lw, .style = kPenSolid});
            break;
        }
        float x = x0_;
        for (int k = 1; k < n; ++k) {
            x += static_cast<float>(widths[k - 1]);
            pp_.prnLine({.x1 = x, .y1 = top, .x2 = x, .y2 = bottom, .width = lw, .style = kPenSolid});
        }
        const int count = static_cast<int>(groups.size());
        float y = y0 + lift_;
        for (int g = 1; g <= count - 1; ++g) {
            y += static_cast<float>(groups[g - 1].rows) * r_;
            if (g >= 2) y += dropOf(static_cast<std::size_t>(g - 1)) - dropOf(static_cast<std::size_t>(g - 2));
            const bool dotted = ruleStyle_ == kRulesDotted && g != 1 && g != count - 1;
            pp_.prnLine({.x1 = x0_, .y1 = y + kFrameDrop, .x2 = xr, .y2 = y + kFrameDrop, .width = lw,
                         .style = dotted ? kPenDot : kPenSolid});
        }
        m_.PrintUnderline = 0;
        return xr;
    }

    // Where a cell's printed text stands in the cell's text, in bytes: after its leading blanks, up to
    // the end of its last printed character (a power's two marks are not printed).
    struct Ink {
        int lead = 0, end = 0;
    };
    static Ink InkOf(const std::string& text)
    {
        const std::size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos) return {};
        const std::size_t last = text.find_last_not_of(' ');
        Ink ink{static_cast<int>(first), AnsiLenB(text) - static_cast<int>(text.size() - 1 - last)};
        for (std::size_t at = text.find(kPowerMark); at != std::string::npos; at = text.find(kPowerMark, at + 2))
            ink.end -= 2;
        return ink;
    }

    // The place of a cell's text in its column `w` mm wide: its left offset (mm) and the width (mm)
    // from there to the padding before the right rule that its text is made to fit as it prints (a
    // smaller font when it is wider). Centred in the column. A printed text that would then come
    // closer than kCellPadMm to a rule (or run past it) moves in just enough to keep that room on
    // both sides. A cell wider than its column starts kCellPadMm in, or where its printed
    // characters fit between the paddings only when centred, has them centred (its blanks pass the
    // column, they print nothing); a cell whose printed characters do not fit is fitted between the
    // two paddings.
    std::pair<float, float> cellPlace(const std::string& text, float w) const
    {
        const auto at = [&](double d) {
            return std::pair<float, float>{static_cast<float>(d), static_cast<float>(w - kCellPadMm - d)};
        };
        const double room = (w - bytesWide(AnsiLenB(text))) / 2;
        const Ink ink = InkOf(text);
        const double inkWidth = bytesWide(ink.end - ink.lead);
        if (ink.end <= ink.lead) return at(room > 0 ? room : kCellPadMm);
        if (inkWidth > w - 2.0 * kCellPadMm + kPadSlackMm) return at(kCellPadMm);
        if (room <= 0) {
            // half a millimetre in, or centred on its printed characters where they would then
            // come too close to the right rule
            const bool clear = kCellPadMm + bytesWide(ink.end) <= w - kCellPadMm + kPadSlackMm;
            return at(clear ? kCellPadMm : (w - inkWidth) / 2 - bytesWide(ink.lead));
        }
        const double left = room + bytesWide(ink.lead), right = room + bytesWide(ink.end);
        if (left >= kCellPadMm - kPadSlackMm && right <= w - kCellPadMm + kPadSlackMm) return at(room);
        const double shift = right > w - kCellPadMm ? (w - kCellPadMm) - right : kCellPadMm - left;
        return at(room + shift);
    }

    // Prints cell (row, k) centred in its column of width w at left x, its bottom on `bottom`.
    void cell(int row, int k, float x, float w, float bottom, bool barsRow)
    {
        std::string& text = m_.PageText(row, k);
        if (text.rfind(kUnderlineMark, 0) == 0) {
            m_.PrintUnderline = 1;
            text.erase(0, 2);  // the mark is consumed: a second printing is not underlined
        } else {
            m_.PrintUnderline = 0;
        }
        m_.PrintText = text;
        const auto [d, fit] = cellPlace(text, w);
        const int colour = m_.PenColor(Contains(text, kOverMark) || Contains(text, kFullMark) ? kWarnPen : kTextPen);
        if (!text.empty())
            pp_.prnUnitText({.x = x + d, .y = bottom, .text = m_.PrintText, .height = h_, .colour = colour, .fitMm = fit});
        m_.PrintUnderline = 0;
        if (widthMode_ == kWidthRainTable && barsRow) fractionBar(k, x + d, x + w, bottom);
    }

    // The bar of the fraction in column k: over the run of blanks in row 2's text that follows its
    // first printed characters, measured in the font the text was just printed in (the writer may
    // have made it smaller to fit), at the middle of the row's text; a run that ends the text ends
    // half a millimetre before the column's right rule. Nothing for a column that is no fraction.
    void fractionBar(int k, float textLeft, float columnRight, float bottom)
    {
        const auto holds = [&](int r) { return m_.PageText(r, k).find_first_not_of(' ') != std::string::npos; };
        if (!holds(kNumeratorRow) || !holds(kDenominatorRow)) return;
        const std::string& text = m_.PageText(kBarRow, k);
        const std::size_t ink = text.find_first_not_of(' ');
        if (ink == std::string::npos) return;
        const std::size_t from = text.find(' ', ink);
        if (from == std::string::npos) return;
        const std::size_t to = text.find_first_not_of(' ', from);
        const auto mmOf = [&](std::size_t bytes) {
            return static_cast<double>(TwipsToMm(static_cast<float>(pp_.canvas().textWidth(text.substr(0, bytes)))));
        };
        const double inset = kBarInsetBlanks * TwipsToMm(static_cast<float>(pp_.canvas().textWidth(" ")));
        const double left = textLeft + mmOf(from) + inset;
        const double right = to == std::string::npos ? columnRight - kCellPadMm : textLeft + mmOf(to) - inset;
        if (right > left)
            pp_.prnUnderline(static_cast<float>(left), bottom, static_cast<float>(right - left));
    }

    PagePrinter& pp_;
    Model& m_;
    float x0_, y_;
    int ruleStyle_;
    float h_, s_ = 1, r_ = kLineMm;
    int widthMode_;
    int widenThrough_ = 0;
    int headerRows_ = 0;
    int bodyColumns_ = 0;
    bool raisedHead_ = false;  // row 1 is the body's head and prints a raised part
    float lift_ = 0;           // how much lower than its place the body's first row stands (mm)
    std::vector<int> bodyWidths_;
    std::vector<int> spanExtra_;  // mm each body column was widened by for a head spanning it
};

// The height at which row 1 fits on a text line: 4.0 down in 0.05 steps to 1.0; 0 when none does.
float FitHeight(const Model& m)
{
    int bytes = 0;
    for (int k = 1; k <= kPageTextColumns; ++k) bytes += AnsiLenB(m.PageText(1, k));
    for (float f = kFitHeightStart; f >= kFitHeightMin; f += kFitHeightStep) {
        // the bytes a text line holds at height f: CharsPerLine full-width characters at 4 mm
        const float room = static_cast<float>(static_cast<double>(m.CharsPerLine) * 8 / f / m.PrinterFontScale);
        if (room > static_cast<float>(bytes)) return f;
    }
    return 0.0f;
}

// The bytes of the UTF-8 character that starts at `at`.
std::size_t CharLength(const std::string& text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(n, text.size() - at);
}

std::string TrimBlanksRight(std::string text)
{
    const std::size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

}  // namespace

int16_t TableLines(long long lines)
{
    if (lines < std::numeric_limits<int16_t>::min() || lines > std::numeric_limits<int16_t>::max())
        throw PageRefused(kTableLinesRefused);
    return static_cast<int16_t>(lines);
}

void WrapTableCells(Model& m, const CellFit& fit)
{
    if (fit.wrapColumn < 1 || fit.wrapColumn > kPageTextColumns || fit.wrapBytes <= 0) return;
    int row = 1;
    for (int g = 1; g <= m.TableRuleCount; ++g) {
        const int groupEnd = row + m.TableRuleRows(g);
        for (int end = groupEnd; row < end; ++row) {
            const std::vector<std::string> pieces = WrapCellText(m.PageText(row, fit.wrapColumn), fit.wrapBytes);
            const int extra = static_cast<int>(pieces.size()) - 1;
            if (extra <= 0) continue;
            // each cell is taken out before its new row is reached: reaching a row past the end grows
            // the buffer, which would leave a reference into the old one dangling
            for (int r = m.PageText.rows(); r > row; --r)
                for (int k = 1; k <= kPageTextColumns; ++k) {
                    std::string cell = std::move(m.PageText(r, k));
                    m.PageText(r + extra, k) = std::move(cell);
                }
            for (int r = row + 1; r <= row + extra; ++r)
                for (int k = 1; k <= kPageTextColumns; ++k) m.PageText(r, k).clear();
            for (int j = 0; j <= extra; ++j) m.PageText(row + j, fit.wrapColumn) = pieces[static_cast<std::size_t>(j)];
            m.TableRuleRows(g) = TableLines(static_cast<long long>(m.TableRuleRows(g)) + extra);
            row += extra;
            end += extra;
        }
    }
}

float TableBodyWidthMm(PagePrinter& printer, float height, const CellFit& fit)
{
    WrapTableCells(printer.model(), fit);
    return TableWriter(printer, 0, 0, 0, height, 0, 0, fit.widenThrough).bodyWidth();
}

std::vector<std::string> WrapCellText(const std::string& text, int bytes)
{
    if (bytes <= 0 || AnsiLenB(text) <= bytes) return {text};
    static const std::string kMiddleDot = "・";
    std::vector<std::string> pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        // the longest run of whole characters from `at` within `bytes`, and its last good break
        std::size_t end = at, breakAt = std::string::npos;
        int used = 0;
        while (end < text.size()) {
            const std::size_t n = CharLength(text, end);
            const int w = AnsiLenB(std::string_view(text).substr(end, n));
            if (used + w > bytes && end > at) break;
            used += w;
            end += n;
            const bool blank = text[end - n] == ' ', dot = text.compare(end - n, n, kMiddleDot) == 0;
            if ((blank || dot) && used * 2 > bytes) breakAt = end;
        }
        if (end < text.size() && breakAt != std::string::npos) end = breakAt;
        std::string piece = TrimBlanksRight(text.substr(at, end - at));
        at = end;
        while (at < text.size() && text[at] == ' ') ++at;
        if (!piece.empty() || pieces.empty()) pieces.push_back(std::move(piece));
    }
    return pieces;
}

void SizePageText(Model& m, int rows)
{
    m.PageTextRows = static_cast<int16_t>(rows);
    m.PageText.resize(rows);
}

void ClearTableBuffer(Model& m)
{
    m.PageText.clearCells();
    for (int k = 1; k <= kHeaderCells; ++k) {
        m.PageColumnWidths(kHeaderSpanRowLower, k) = 0;
        m.PageColumnWidths(kHeaderSpanRowUpper, k) = 0;
    }
}

void PrintTableBuffer(PagePrinter& printer, float x, float y, int ruleStyle, float& height, int widthMode,
                      int rowHeightMode)
{
    PrintTableBuffer(printer, x, y, ruleStyle, height, widthMode, rowHeightMode, CellFit{});
}

void PrintTableBuffer(PagePrinter& printer, float x, float y, int ruleStyle, float& height, int widthMode,
                      int rowHeightMode, const CellFit& fit)
{
    WrapTableCells(printer.model(), fit);
    float h = height;
    if (h == 0.0f) {
        height = FitHeight(printer.model());
        h = height != 0.0f ? height : kFitHeightMin;
    }
    TableWriter(printer, x, y, ruleStyle, h, widthMode, rowHeightMode, fit.widenThrough).print();
}

RowBlocks TableRowsPerBlock(Model& m, int rows)
{
    // Up to 40 rows: blocks of a fixed size by the row count.
    struct SizeBand {
        int upTo;
        int perBlock;
    };
    constexpr SizeBand kBands[] = {{12, kBlockRowsSmall}, {20, 10}, {30, 15}, {40, 20}};
    constexpr int kBlocksPortrait = 2, kBlocksLandscape = 3;
    constexpr int kRowStep = 5;
    constexpr double kBlockCountRound = 0.99;
    ClearTableBuffer(m);
    const bool landscape = m.PaperOrientation == kPaperLandscape;
    int perBlock = 0;
    for (const SizeBand& band : kBands)
        if (rows <= band.upTo) {
            perBlock = band.perBlock;
            break;
        }
    if (perBlock == 0) {  // shared among the blocks across, rounded up to a multiple of 5, capped
        const int shared = rows / (landscape ? kBlocksLandscape : kBlocksPortrait);
        const int rounded = (shared + kRowStep - 1) / kRowStep * kRowStep;
        perBlock = std::min(rounded, landscape ? kBlockRowsMaxLandscape : kBlockRowsMaxPortrait);
    }
    const int blocks =
        rows <= 0 ? 0 : static_cast<int>(Int(static_cast<double>(rows) / perBlock + kBlockCountRound));
    return {perBlock, blocks};
}

int BlocksAcross(const Model& m, float gapMm)
{
    constexpr double kFitSlack = 0.1;
    const float pitch = m.TableRightMm - m.TableLeftMm + gapMm;
    if (pitch <= 0) return 1;
    const double across = Int(static_cast<double>(m.PrintWidthMm / pitch) + kFitSlack);
    return std::max(1, static_cast<int>(across));
}

float BlockOffsetMm(const Model& m, float gapMm, int index, float leadMm)
{
    const float offset = (m.TableRightMm - m.TableLeftMm + gapMm) * static_cast<float>(index) + leadMm;
    return static_cast<float>(RoundHalfEven(offset));
}

}  // namespace kelvo::report
