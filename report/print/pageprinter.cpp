// The drawing primitives of the report pages (see pageprinter.h).
#include "report/print/pageprinter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <variant>
#include <vector>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/utf8.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"

namespace kelvo::report {

namespace {

// A character height in mm is this many mm a point before the printer's font factor.
constexpr float kMmPerPoint = 0.35278f;
// Shrink-to-fit: the step and the smallest height (mm).
constexpr double kFitStepMm = 0.1;
constexpr double kFitMinMm = 0.5;
// Exponents of the unit text: two thirds of the base height, 0.1 mm right of the text before them
// (less when the room after them is tighter).
constexpr float kExponentShiftMm = 0.1f;
constexpr int kMaxMarks = 10;
constexpr int kSecondMarkTailChars = 50;
// Text lines.
constexpr float kPageNoRightInsetMm = 10.0f;
constexpr float kPageNoCentreShiftMm = 7.0f;
// The cut of a wrapped text is looked for within this many characters.
constexpr int kWrapSearchChars = 80;
// Pen colour table entry of the figure symbols' coloured stroke (kSymbolPenBlack the black ones).
constexpr int kSymbolPenBlue = 1;
constexpr double kPi = 3.141592654;

PenStyle ToPenStyle(int style)
{
    return style >= 0 && style <= static_cast<int>(PenStyle::InsideSolid) ? static_cast<PenStyle>(style) : PenStyle::Solid;
}

BrushStyle ToBrushStyle(int style)
{
    return style >= 0 && style <= static_cast<int>(BrushStyle::DiagCross) ? static_cast<BrushStyle>(style)
                                                                          : BrushStyle::Transparent;
}

// Arc angles as the callers give them: equal start and end (0 and 0) ask for the whole figure.
std::pair<double, double> ArcAngles(double start, double end)
{
    if (start == end) return {std::nan(""), std::nan("")};
    return {start, end};
}

// The shift of an anchor code 0..8 (any other value: none), w and h the text's size.
std::pair<double, double> AnchorShift(float anchor, double w, double h)
{
    if (anchor != std::floor(anchor) || anchor < 0 || anchor > 8) return {0, 0};
    const int code = static_cast<int>(anchor);
    const double dx = code % 3 == 0 ? 0 : code % 3 == 1 ? -w / 2 : -w;
    const double dy = code < 3 ? -h : code < 6 ? -h / 2 : 0;
    return {dx, dy};
}

// One exponent mark of a unit text.
struct Mark {
    std::u32string exponent;
    int pos = 0;  // 1-based position in the work text
    double shift = MmToTwips(kExponentShiftMm);  // from the end of the text before it (twips)
};

struct MarkerCase {
    std::u32string_view marker;
    std::u32string_view exponent;
    int start;  // characters from the marker's start to the exponent
    bool unit;
};

constexpr std::array<MarkerCase, 14> kMarkerCases{{
    {U"cm2", U"2", 2, true},       {U"m2", U"2", 1, true},        {U"cm3", U"3", 2, true},
    {U"m3", U"3", 1, true},        {U"**4", U"4", 2, false},      {U"**2", U"2", 2, false},
    {U"**1.5", U"1.5", 2, false},  {U"**0.5", U"0.5", 2, false},  {U"**0.6", U"0.6", 2, false},
    {U"**0.7", U"0.7", 2, false},  {U"**0.22", U"0.22", 2, false}, {U"**-3", U"-3", 2, false},
    {U"**-4", U"-4", 2, false},    {U"**n/m", U"n/m", 2, false},
}};

bool IsBlank(char32_t c) { return c == U' ' || c == U'\u3000'; }

// Closes up the blanks (half- or full-width) written between a raised part's mark and the text
// before it, so that the part starts where that text ends and what follows moves up with it.
// Blanks that open the text place it and stay, and so do the rooms of the other marks.
void CloseUpRaisedParts(std::u32string& work, std::vector<Mark>& marks)
{
    const auto inOtherRoom = [&](std::size_t self, int index) {
        for (std::size_t k = 0; k < marks.size(); ++k) {
            const int from = marks[k].pos - 1, to = from + static_cast<int>(marks[k].exponent.size());
            if (k != self && index >= from && index < to) return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const int end = marks[i].pos - 1;  // the room's first character (0-based)
        int start = end;
        while (start > 0 && start <= static_cast<int>(work.size()) &&
               IsBlank(work[static_cast<std::size_t>(start - 1)]) && !inOtherRoom(i, start - 1))
            --start;
        if (start == end || start == 0) continue;
        work.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
        for (Mark& mk : marks)
            if (mk.pos - 1 >= end) mk.pos -= end - start;
    }
}

// A unit text's base text (its markers taken out, rooms of blanks left for the raised parts) and
// the raised parts placed in it; a text without a marker is its own base.
struct UnitLayout {
    std::u32string work;
    std::vector<Mark> marks;
};

bool HasMarker(const std::string& text)
{
    return text.find("m2") != std::string::npos || text.find("m3") != std::string::npos ||
           text.find("**") != std::string::npos || text.find("^^") != std::string::npos;
}

UnitLayout MarkUnitText(const std::string& text)
{
    UnitLayout layout;
    if (!HasMarker(text)) {
        layout.work = DecodeUtf8(text);
        return layout;
    }
    std::u32string& work = layout.work;
    std::vector<Mark>& marks = layout.marks;
    // The search order of the marker cases.
    const std::u32string original = DecodeUtf8(text);
    const bool carets = original.find(U"^^") != std::u32string::npos;
    const bool downwards =
        carets && (original.find(U" +") != std::u32string::npos || original.find(U" -") != std::u32string::npos);
    // Case 15: the "^^" run from the first "^" up to the next blank.
    std::u32string caretRun;
    if (carets) {
        const auto from = original.find(U'^');
        const auto blank = original.find(U' ', from);
        caretRun = original.substr(from, blank == std::u32string::npos ? std::u32string::npos : blank - from);
    }
    std::vector<int> order;
    for (int c = 1; c <= (carets ? 15 : 14); ++c) order.push_back(c);
    if (downwards) std::reverse(order.begin(), order.end());
    
    // Marks: each hit blanks its exponent and, for a power, removes its two marker characters.
    work = original;
    bool full = false;
    for (int c : order) {
        const MarkerCase mc = c == 15 ? MarkerCase{caretRun, std::u32string_view(caretRun).substr(2), 2, false}
                                      : kMarkerCases[static_cast<std::size_t>(c - 1)];
        for (int p = InStrChars(1, work, mc.marker); p > 0 && !full; p = InStrChars(1, work, mc.marker)) {
            if (static_cast<int>(marks.size()) == kMaxMarks) {
                full = true;  // an eleventh marker stays as it is written
                break;
            }
            const int expLen = static_cast<int>(mc.exponent.size());
            if (mc.unit) {
                work[static_cast<std::size_t>(p - 1 + mc.start)] = U' ';
                marks.push_back({std::u32string(mc.exponent), p + mc.start});
            } else {
                work = LeftChars(work, p - 1) + BlankChars(expLen) + MidChars(work, p + 2 + expLen);
                for (Mark& mk : marks)
                    if (mk.pos > p + 1) mk.pos -= 2;
                marks.push_back({std::u32string(mc.exponent), p});
            }
        }
        if (full) break;
    }
    
    // Searched downwards (an intensity formula): the room of the first two exponents is shortened.
    // The marks behind a shortened room move up with the text, so each part keeps its place.
    if (downwards && !marks.empty()) {
        const auto shorten = [&](int from, int to, int blanks, int tail) {
            const int before = static_cast<int>(work.size());
            work = LeftChars(work, from - 1) + BlankChars(blanks) + MidChars(work, to, tail);
            const int shift = static_cast<int>(work.size()) - before;
            for (Mark& mk : marks)
                if (mk.pos >= to) mk.pos += shift;
        };
        const int len1 = static_cast<int>(marks[0].exponent.size());
        const int p1 = marks[0].pos;
        const int q = len1 / 3;
        int k = 0;
        if (q <= 1) {
            k = 1;
        } else if (work.find(U"(ti") != std::u32string::npos) {
            k = 0;
        } else {
            const int s = std::max(InStrChars(1, work, U" +"), InStrChars(1, work, U" -"));
            if (s > p1) shorten(p1, s, len1 - q, -1);
            k = -1;
        }
        if (marks.size() >= 2) {
            const int p2 = marks[1].pos;
            const int len2 = static_cast<int>(marks[1].exponent.size());
            if (static_cast<int>(work.size()) >= p2 + k + len2)
                shorten(p2, p2 + k + len2, len2 * 2 / 3, kSecondMarkTailChars);
        }
    }
    CloseUpRaisedParts(work, marks);
    return layout;
}

// Widens the rooms of `layout` for its parts in a `partSize` point font beside a base text in the
// canvas's font, which the canvas keeps.
void WidenRooms(PageCanvas& canvas, UnitLayout& layout, double partSize)
{
    // A room that a text follows is at least as wide as its part: a shortened one widens by
    // blanks, and the part's shift from its text shrinks to what the room leaves.
    const double baseSize = canvas.fontSize();
    constexpr double kSlackTwips = 0.5;
    for (Mark& mark : layout.marks) {
        const int size = static_cast<int>(layout.work.size());
        const int from = mark.pos - 1;
        int to = std::max(from, 0);
        while (to < size && layout.work[static_cast<std::size_t>(to)] == U' ') ++to;
        if (from < 0 || to >= size) continue;  // nothing follows the part
        canvas.setFontSize(partSize);
        const double need = canvas.textWidth(EncodeUtf8(mark.exponent));
        canvas.setFontSize(baseSize);
        const double blank = canvas.textWidth(" ");
        double room = canvas.textWidth(EncodeUtf8(layout.work.substr(static_cast<std::size_t>(from),
                                                                static_cast<std::size_t>(to - from))));
        int extra = 0;
        while (blank > 0 && room < need - kSlackTwips) {
            room += blank;
            ++extra;
        }
        if (extra > 0) {
            layout.work.insert(static_cast<std::size_t>(to), static_cast<std::size_t>(extra), U' ');
            for (Mark& mk : layout.marks)
                if (mk.pos - 1 >= to) mk.pos += extra;
        }
        mark.shift = std::clamp(room - need, 0.0, mark.shift);
    }
}

// How far (twips) `layout` prints to the right of its left end in the canvas's font, its parts in a
// `partSize` point font: to the end of the last printed character of the base text or of a part,
// whichever lies further right (the blanks that end the base text print nothing).
double PrintedExtent(PageCanvas& canvas, const UnitLayout& layout, double partSize)
{
    const std::size_t inked = layout.work.find_last_not_of(U" \u3000");
    double extent = inked == std::u32string::npos ? 0 : canvas.textWidth(EncodeUtf8(layout.work.substr(0, inked + 1)));
    const double baseSize = canvas.fontSize();
    for (const Mark& mark : layout.marks) {
        const double at = std::nearbyint(canvas.textWidth(EncodeUtf8(LeftChars(layout.work, mark.pos - 1)))) + mark.shift;
        canvas.setFontSize(partSize);
        extent = std::max(extent, at + canvas.textWidth(EncodeUtf8(mark.exponent)));
        canvas.setFontSize(baseSize);
    }
    return extent;
}

}  // namespace

std::string TrimZeros(std::string_view text)
{
    std::string s(text);
    while (s.ends_with('0') && !s.ends_with(".0")) s.pop_back();
    return s;
}

PagePrinter::PagePrinter(PageCanvas& canvas, Model& model) : canvas_(canvas), m_(model) {}

float PagePrinter::mmToPoints(float heightMm) const { return heightMm / kMmPerPoint * m_.PrinterFontScale; }

void PagePrinter::setPageGeometry()
{
    // Printable widths and text lines of the table and text pages by orientation.
    constexpr float kPortraitWidthMm = 160, kLandscapeWidthMm = 245;
    constexpr int16_t kPortraitLines = 48, kLandscapeLines = 31;
    constexpr int16_t kPortraitChars = 37, kLandscapeChars = 61;
    m_.PrintLeftMm = m_.MarginLeftMm;
    m_.PrintTopMm = m_.MarginTopMm;
    m_.PrintRightMm = TwipsToMm(static_cast<float>(canvas_.pageWidth())) - m_.MarginRightMm;
    m_.PrintBottomMm = TwipsToMm(static_cast<float>(canvas_.pageHeight())) - m_.MarginBottomMm;
    const bool landscape = canvas_.pageWidth() > canvas_.pageHeight();
    m_.PrintWidthMm = landscape ? kLandscapeWidthMm : kPortraitWidthMm;
    m_.LinesPerPage = landscape ? kLandscapeLines : kPortraitLines;
    m_.CharsPerLine = landscape ? kLandscapeChars : kPortraitChars;
}

float LineTopMm(const Model& m, int line) { return m.PrintTopMm + kReportLineMm * static_cast<float>(line); }

float PagePrinter::lineY() const { return LineTopMm(m_, m_.PrintLineNo); }

void PagePrinter::printLine(const LineTextArgs& a)
{
    m_.PrintText = a.text;
    prnText({.x = m_.PrintLeftMm + a.indent, .y = lineY(), .text = m_.PrintText, .height = a.height,
             .colour = a.colour});
    m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + a.advance);
}

void PagePrinter::breakPage(int restart)
{
    prnPageNo(1);
    canvas_.newPage();
    m_.PrintLineNo = static_cast<int16_t>(restart);
}

bool PagePrinter::pageCheck(int lines, int restart, BlockFit fit)
{
    m_.PrintBlockLines = static_cast<int16_t>(lines);
    const int end = m_.PrintLineNo + lines;
    const bool breaks = fit == BlockFit::ReachesLastLine ? m_.LinesPerPage <= end : m_.LinesPerPage < end;
    if (breaks) breakPage(restart);
    return breaks;
}

bool PagePrinter::endsReport(int item) const
{
    return m_.CurSectionCase == m_.AdoptedCase && m_.CurStage == m_.PrintStage && m_.CurPond == m_.PrintPond &&
           m_.LastPrintItem == item;
}

void PagePrinter::endSection(bool lastPageOfReport)
{
    if (lastPageOfReport) {
        prnPageNo(1);
        return;
    }
    breakPage(0);
}

// --- text

void PagePrinter::setTextAngle()
{
    constexpr double kVertical = -900;
    canvas_.setTextAngle(m_.PrintTextAngleMode == 1   ? kVertical
                         : m_.PrintTextAngleMode == 2 ? static_cast<double>(m_.PrintTextAngle)
                                                      : 0.0);
}

float PagePrinter::fitHeight(const std::string& text, int fitWidth, float height)
{
    // The height steps down in double precision, so that 4 mm comes to rest just below 0.5 mm.
    double h = height;
    while (TwipsToMm(static_cast<float>(canvas_.textWidth(text))) > static_cast<float>(fitWidth) && h > kFitMinMm) {
        h -= kFitStepMm;
        canvas_.setFontSize(mmToPoints(static_cast<float>(h)));
    }
    return static_cast<float>(h);
}

void PagePrinter::prnText(const TextArgs& a)
{
    const std::string& text = a.text;
    setTextAngle();
    if (a.height > 0) canvas_.setFontSize(mmToPoints(a.height));
    canvas_.setTextColor(PaletteColor(a.colour));
    if (a.fitWidth > 0) m_.PrnFittedHeight = fitHeight(text, a.fitWidth, a.height);
    const auto [dx, dy] = AnchorShift(a.anchor, canvas_.textWidth(text), canvas_.textHeight());
    canvas_.setCurrentPos(MmToTwips(a.x) + dx, MmToTwips(a.y) + dy);
    if (!text.empty()) canvas_.text(text);
    canvas_.setTextColor(PaletteColor(0));
}

void PagePrinter::prnUnitText(const TextArgs& args)
{
    const auto& [x, y, fitWidth, text, anchor, height, colour, fitMm] = args;
    setTextAngle();
    canvas_.setFontUnderline(m_.PrintUnderline == 1);
    if (height > 0) canvas_.setFontSize(mmToPoints(height));
    canvas_.setTextColor(PaletteColor(colour));
    const UnitLayout marked = MarkUnitText(text);
    const auto partSize = [&](float h) { return h > 0 ? mmToPoints(h * 2 / 3) : canvas_.fontSize(); };
    // The fit measures the text as it prints: the base text without its markers and the blanks that
    // end it, the raised parts at their own size. A text placed from its left end or centred in the
    // fit width is measured from its left end to its last printed character, any other as a whole.
    const bool fromLeft = anchor == 9 || !(anchor == std::floor(anchor) && anchor >= 0 && anchor <= 8) ||
                          static_cast<int>(anchor) % 3 == 0;
    const auto printedMm = [&](float h) {
        UnitLayout layout = marked;
        WidenRooms(canvas_, layout, partSize(h));
        if (!fromLeft) return TwipsToMm(static_cast<float>(canvas_.textWidth(EncodeUtf8(layout.work))));
        return TwipsToMm(static_cast<float>(PrintedExtent(canvas_, layout, partSize(h))));
    };
    float fitted = height;
    const float fitTo = fitMm > 0 ? fitMm : static_cast<float>(fitWidth);
    if (fitTo > 0) {
        // The height steps down in double precision, as prnText's fit does.
        double h = height;
        while (printedMm(static_cast<float>(h)) > fitTo && h > kFitMinMm) {
            h -= kFitStepMm;
            canvas_.setFontSize(mmToPoints(static_cast<float>(h)));
        }
        fitted = static_cast<float>(h);
    }
    UnitLayout layout = marked;
    WidenRooms(canvas_, layout, partSize(fitted));
    const bool hasMarker = HasMarker(text);
    const std::u32string& work = layout.work;
    const std::vector<Mark>& marks = layout.marks;

    // The base text at its anchor (9: centred in the fit width, bottom at y).
    const std::string base = hasMarker ? EncodeUtf8(work) : text;
    const double w = canvas_.textWidth(base);
    const double h = canvas_.textHeight();
    double left = MmToTwips(x), top = MmToTwips(y);
    if (anchor == 9) {
        left += (MmToTwips(static_cast<float>(fitWidth)) - w) / 2;
        top -= h;
    } else {
        const auto [dx, dy] = AnchorShift(anchor, w, h);
        left += dx;
        top += dy;
    }
    canvas_.setCurrentPos(left, top);
    if (!base.empty()) canvas_.text(base);

    // The exponents, raised a quarter of their line over the room left for them.
    if (!marks.empty()) {
        std::vector<double> offsets;
        for (const Mark& mark : marks)
            offsets.push_back(std::nearbyint(canvas_.textWidth(EncodeUtf8(LeftChars(work, mark.pos - 1)))));
        if (fitted > 0) canvas_.setFontSize(mmToPoints(fitted * 2 / 3));
        const double e = canvas_.textHeight();
        for (std::size_t i = 0; i < marks.size(); ++i)
            canvas_.text(left + offsets[i] + marks[i].shift, top - e / 4, EncodeUtf8(marks[i].exponent));
    }
    canvas_.setTextColor(PaletteColor(0));
    canvas_.setFontUnderline(false);
    m_.PrintUnderline = 0;
}

float PagePrinter::unitTextWidthMm(const std::string& text, float height)
{
    const double size = canvas_.fontSize();
    canvas_.setFontSize(mmToPoints(height));
    UnitLayout layout = MarkUnitText(text);
    const double part = mmToPoints(height * 2 / 3);
    WidenRooms(canvas_, layout, part);
    const float width = TwipsToMm(static_cast<float>(PrintedExtent(canvas_, layout, part)));
    canvas_.setFontSize(size);
    return width;
}

void PagePrinter::prnPageNo(int mode)
{
    m_.PrintUnderline = 0;
    if (mode == 1 || mode == 3) {
        m_.PageCounter += 1;
        if (m_.SectionIndex > 0) {
            m_.SectionStartPage(m_.SectionIndex) = static_cast<int16_t>(std::nearbyint(m_.PageCounter));
            m_.SectionIndex = 0;
        }
        if (mode == 3) m_.PageCounter -= 1;
    }
    if (mode >= 3 || m_.PageNumberOn != 1) return;
    if (m_.PageNumberStart == 1 && m_.PageNumberFromPage == 1 && m_.PageNumberStyle == 1 &&
        m_.PageNumberPosition == 1)
        return;  // the document's own footer carries the number

    m_.PrintText.clear();
    if (m_.PageCounter - m_.PageNumberStart + mode >= m_.PageNumberFromPage) {
        const float n = m_.PageCounter - m_.PageNumberFromPage + mode;
        switch (m_.PageNumberStyle) {
        case 1: m_.PrintText = FormatR(n, "##0"); break;
        case 2: m_.PrintText = "-" + VbFormat(n, "##0") + "-"; break;
        case 3: m_.PrintText = "(" + VbFormat(n, "##0") + ")"; break;
        default: break;
        }
    }
    // the page number keeps to the margins, also while a page is centred
    const float left = m_.PrintLeftMm - centringMm_, right = m_.PrintRightMm - centringMm_;
    float x = right - kPageNoRightInsetMm;  // 1 bottom right (and any other value)
    if (m_.PageNumberPosition == 2)
        x = left + (right - left) / 2 - kPageNoCentreShiftMm;
    else if (m_.PageNumberPosition == 3)
        x = left;
    prnText({.x = x, .y = m_.PrintBottomMm, .text = m_.PrintText, .height = kBodyTextMm});
}

bool PagePrinter::fitsWrappedLine(const std::string& text) const
{
    return static_cast<float>(AnsiLenB(text)) / 2 <= static_cast<float>(m_.CharsPerLine + 2);
}

void PagePrinter::prnWrapped(const std::string& text, int indent)
{
    const float limit = static_cast<float>(m_.CharsPerLine + 2);
    const auto displayWidth = [](const std::string& t) { return static_cast<float>(AnsiLenB(t)) / 2; };
    if (fitsWrappedLine(text)) {
        m_.PrintText = text;
        prnText({.x = m_.PrintLeftMm, .y = lineY(), .text = m_.PrintText, .height = kBodyTextMm});
        return;
    }
    const std::u32string chars = DecodeUtf8(text);
    int n = kWrapSearchChars;  // the first 80 characters all fit: cut after them
    for (int i = 1; i <= kWrapSearchChars && i <= static_cast<int>(chars.size()); ++i) {
        if (displayWidth(EncodeUtf8(LeftChars(chars, i))) > limit) {
            n = i - 1;
            break;
        }
    }
    // a number is never cut in two: the cut moves back to the number's start when the line keeps
    // at least half its characters
    const auto inNumber = [](char32_t c) { return (c >= U'0' && c <= U'9') || c == U'.'; };
    if (n > 0 && n < static_cast<int>(chars.size()) && inNumber(chars[static_cast<std::size_t>(n - 1)]) &&
        inNumber(chars[static_cast<std::size_t>(n)])) {
        int start = n - 1;
        while (start > 0 && inNumber(chars[static_cast<std::size_t>(start - 1)])) --start;
        if (start >= n / 2) n = start;
    }
    m_.PrintText = EncodeUtf8(LeftChars(chars, n));
    prnText({.x = m_.PrintLeftMm, .y = lineY(), .text = m_.PrintText, .height = kBodyTextMm});
    m_.PrintLineNo += 1;
    m_.PrintText = EncodeUtf8(MidChars(chars, n + 1));
    prnText({.x = m_.PrintLeftMm + 2 * static_cast<float>(indent), .y = lineY(), .text = m_.PrintText,
             .height = kBodyTextMm});
}

void PagePrinter::printWrappedLine(const std::string& text, int firstIndent, int nextIndent)
{
    constexpr int kMostLines = 3;
    // The line's room in full-width characters, less the first indent's blanks at the font's scale.
    const double indentChars = Int(static_cast<double>(firstIndent) * 2 / 4 * m_.PrinterFontScale);
    const int room = static_cast<int>(RoundHalfEven(m_.CharsPerLine - indentChars));
    const double width = static_cast<double>(AnsiLenB(text)) / 2;
    const std::u32string chars = DecodeUtf8(text);
    std::vector<std::u32string> lines;
    if (width <= room) {
        lines.push_back(BlankChars(firstIndent) + chars);
    } else {
        // Every line the text needs, so that a text just wider than the line takes two.
        const int count = room > 0 ? static_cast<int>(std::ceil(width / room)) : kMostLines + 1;
        if (count > kMostLines) {
            // More than the three lines of the layout: the wrapping writer prints it whole on the
            // next line and breaks it where the line is full.
            m_.PrintLineNo += 1;
            prnWrapped(EncodeUtf8(BlankChars(firstIndent) + chars), nextIndent);
            return;
        }
        lines.push_back(BlankChars(firstIndent) + LeftChars(chars, room));
        for (int k = 1; k < count; ++k)
            lines.push_back(BlankChars(nextIndent) + MidChars(chars, k * room + 1, k + 1 < count ? room : -1));
    }
    for (const std::u32string& line : lines) {
        m_.PrintLineNo += 1;
        m_.PrintText = EncodeUtf8(line);
        prnText({.x = m_.PrintLeftMm, .y = lineY(), .text = m_.PrintText});
    }
}

// --- lines and shapes

void PagePrinter::prnLine(const LineArgs& a)
{
    canvas_.setPenColor(PaletteColor(a.colour));
    canvas_.setPenWidth(a.style != 0 ? 0.0 : static_cast<double>(MmToTwips(a.width)));
    canvas_.setPenStyle(ToPenStyle(a.style));
    canvas_.line(MmToTwips(a.x1), MmToTwips(a.y1), MmToTwips(a.x2), MmToTwips(a.y2));
    canvas_.setPenColor(PaletteColor(0));
}

void PagePrinter::prnPolyline(std::span<const std::pair<float, float>> points, float width, int style, int colour)
{
    if (points.size() < 2) return;
    std::vector<std::pair<double, double>> twips;
    twips.reserve(points.size());
    for (const auto& [x, y] : points) twips.emplace_back(MmToTwips(x), MmToTwips(y));
    canvas_.setPenColor(PaletteColor(colour));
    canvas_.setPenWidth(style != 0 ? 0.0 : static_cast<double>(MmToTwips(width)));
    canvas_.setPenStyle(ToPenStyle(style));
    canvas_.polyline(twips);
    canvas_.setPenColor(PaletteColor(0));
}

void PagePrinter::prnBox(const LineArgs& a)
{
    LineArgs side = a;
    const auto edge = [&](float x1, float y1, float x2, float y2) {
        side.x1 = x1;
        side.y1 = y1;
        side.x2 = x2;
        side.y2 = y2;
        prnLine(side);
    };
    edge(a.x1, a.y1, a.x2, a.y1);
    edge(a.x2, a.y1, a.x2, a.y2);
    edge(a.x2, a.y2, a.x1, a.y2);
    edge(a.x1, a.y2, a.x1, a.y1);
}

void PagePrinter::prnFilledBox(const FillArgs& a)
{
    canvas_.setBrushColor(PaletteColor(a.colour));
    canvas_.setBrushStyle(ToBrushStyle(a.brushStyle));
    canvas_.rectangle(MmToTwips(a.x1), MmToTwips(a.y1), MmToTwips(a.x2), MmToTwips(a.y2));
    canvas_.setBrushColor(PaletteColor(0));
}

void PagePrinter::prnCircle(const CircleArgs& args)
{
    const auto& [x, y, radius, start, end, width, style, colour] = args;
    const bool disc = width == kDiscWidthMm;
    canvas_.setPenWidth(style != 0 || disc ? 0.0 : static_cast<double>(MmToTwips(width)));
    canvas_.setPenStyle(ToPenStyle(style));
    canvas_.setPenColor(PaletteColor(colour));
    canvas_.setBrushStyle(disc ? BrushStyle::Solid : BrushStyle::Transparent);
    const auto [a, b] = ArcAngles(start, end);
    canvas_.circle(MmToTwips(x), MmToTwips(y), MmToTwips(radius), a, b);
    canvas_.setPenColor(PaletteColor(0));
    canvas_.setBrushStyle(BrushStyle::Transparent);
}

void PagePrinter::prnCircle2(const CircleArgs& args)
{
    const auto& [x, y, radius, start, end, width, style, colour] = args;
    const bool disc = width == kDiscWidthMm;
    canvas_.setPenWidth(style != 0 || disc ? 0.0 : static_cast<double>(MmToTwips(width)));
    canvas_.setPenStyle(ToPenStyle(style));
    canvas_.setPenColor(PaletteColor(0));
    if (disc) {
        canvas_.setBrushStyle(BrushStyle::Solid);
        canvas_.setBrushColor(PaletteColor(colour));
    }
    const auto [a, b] = ArcAngles(start, end);
    canvas_.circle(MmToTwips(x), MmToTwips(y), MmToTwips(radius), a, b);
    canvas_.setPenColor(PaletteColor(0));
    canvas_.setBrushStyle(BrushStyle::Transparent);
}

void PagePrinter::prnEllipse(const EllipseArgs& args)
{
    const auto& [x1, y1, x2, y2, start, end, width, style, colour] = args;
    canvas_.setPenWidth(style != 0 ? 0.0 : static_cast<double>(MmToTwips(width)));
    canvas_.setPenStyle(ToPenStyle(style));
    canvas_.setPenColor(PaletteColor(colour));
    canvas_.setBrushStyle(BrushStyle::Transparent);
    const auto [a, b] = ArcAngles(start, end);
    canvas_.ellipse(MmToTwips(x1), MmToTwips(y1), MmToTwips(x2), MmToTwips(y2), a, b);
    canvas_.setPenColor(PaletteColor(0));
}

void PagePrinter::prnPolygon(const PolygonArgs& args)
{
    const auto& [x1, y1, x2, y2, x3, y3, x4, y4, width, brushStyle, penStyle, colour] = args;
    canvas_.setPenColor(PaletteColor(0));
    canvas_.setPenWidth(MmToTwips(width));
    canvas_.setPenStyle(ToPenStyle(penStyle));
    canvas_.setBrushColor(PaletteColor(colour));
    canvas_.setBrushStyle(ToBrushStyle(brushStyle));
    const std::array<std::pair<double, double>, 4> corners{{{MmToTwips(x1), MmToTwips(y1)},
                                                           {MmToTwips(x2), MmToTwips(y2)},
                                                           {MmToTwips(x3), MmToTwips(y3)},
                                                           {MmToTwips(x4), MmToTwips(y4)}}};
    canvas_.polygon(corners);
}

void PagePrinter::prnUnderline(float x, float y, float width)
{
    constexpr float kRaiseMm = 2;
    thinLine(x, y - kRaiseMm, x + width, y - kRaiseMm, m_.PenColor(kSymbolPenBlack));
}

// --- figure symbols

void PagePrinter::prnHatchMark(float x, float y) { prnGroundMark(x, y); }

void PagePrinter::prnGroundMark(float x, float y)
{
    const float u = m_.PrintScaleX * m_.MmPerTwip, v = m_.PrintScaleY * m_.MmPerTwip;
    // Six strokes (from a, b to c, d in units u, v), the first in the coloured pen; drawn three times.
    constexpr std::array<std::array<float, 4>, 6> kStrokes{{
        {0, 0, -5, 5}, {3, 0, -2, 5}, {6, 0, 1, 5}, {6, 0, 11, 5}, {4, 1, 7, 5}, {2, 2, 4, 5},
    }};
    constexpr int kPasses = 3;
    for (int pass = 0; pass < kPasses; ++pass) {
        for (std::size_t i = 0; i < kStrokes.size(); ++i) {
            const auto& s = kStrokes[i];
            thinLine(x + s[0] * u, y + s[1] * v, x + s[2] * u, y + s[3] * v,
                     m_.PenColor(i == 0 ? kSymbolPenBlue : kSymbolPenBlack));
        }
    }
}

void PagePrinter::prnWaterLevelMark(float x, float y, const std::string& label)
{
    const float u = m_.PrintScaleX * m_.MmPerTwip, v = m_.PrintScaleY * m_.MmPerTwip;
    const float thin = m_.ThinLineWidth, thick = 2 * m_.ThinLineWidth;
    const int blue = m_.PenColor(kSymbolPenBlue), black = m_.PenColor(kSymbolPenBlack);
    prnLine({.x1 = x, .y1 = y, .x2 = x + 20 * u, .y2 = y, .width = thin, .colour = blue});
    // The triangle and the three lines under it, in the thick pen.
    constexpr std::array<std::array<float, 4>, 6> kStrokes{{
        {9, 0, 2, -3}, {2, -3, 16, -3}, {16, -3, 9, 0}, {3, 2, 17, 2}, {5, 4, 15, 4}, {8, 6, 12, 6},
    }};
    for (const auto& k : kStrokes)
        prnLine({.x1 = x + k[0] * u, .y1 = y + k[1] * v, .x2 = x + k[2] * u, .y2 = y + k[3] * v, .width = thick,
                 .colour = black});
    constexpr float kLabelDropTwips = 120;
    constexpr float kLabelHeightMm = 2.6f;
    m_.PrintText = label;
    prnText({.x = x + 20 * u, .y = y + m_.MmPerTwip * kLabelDropTwips, .text = m_.PrintText, .height = kLabelHeightMm,
             .colour = black});
}

std::pair<float, float> PagePrinter::dimensionLabelAt(const DimensionArgs& args)
{
    const auto& [mode, x1, y1, x2, y2, label, labelSide, labelEnd, labelHeight, labelColour] = args;
    (void)labelColour;
    const float v = m_.PrintScaleY * m_.MmPerTwip;
    const float h = labelHeight;
    float lx = x1, ly = y1;
    if (mode == 1) {
        const bool straight = x1 == x2 || y1 == y2;
        // The label's left end: centred on the line when the label is 2 mm high; at the first end
        // when no height is given.
        if (h > 0) lx = x1 + (x2 - x1) / h - static_cast<float>(AnsiLenB(label)) / h;
        if (labelSide == 1) {
            ly = straight ? y1 - v : y1 - 5 * v;
        } else if (straight) {
            ly = y1 + (11 * h / 3) * v;
        } else {
            if (m_.PrintTextAngleMode == 2) {
                const float slope = std::fabs((y1 - y2) / (x2 - x1));
                m_.PrintTextAngle = static_cast<float>(std::atan(slope) * 180 / kPi * 10);
            }
            ly = static_cast<float>(y1 - (lx - x1) * std::tan(m_.PrintTextAngle / 10 * kPi / 180) + h + 0.1f);
        }
    } else {
        const bool horizontalText = m_.PrintTextAngleMode == 0;
        if (shortVerticalDimension(y1, y2)) {
            ly = labelEnd == 1 ? y2 + 2 * v : y1 - 10 * v;
            lx = x1 + 5 * v;
            if (!horizontalText) {
                lx += 1;
                ly -= 3;
            }
        } else {
            lx = labelSide == 1 ? (horizontalText ? x1 - 40 * v : x1 - 7 * v) : x1 + 5 * v;
            ly = y1 + (y2 - y1) / 2 + 1;
            if (!horizontalText) {
                lx += h >= 4 ? 2.5f : 1.5f;
                ly -= 2.6f;
            }
        }
    }
    return {lx, ly};
}

bool PagePrinter::shortVerticalDimension(float y1, float y2) const
{
    const float d = std::floor((y2 - y1) * 10) / 10;
    const float limit = std::floor(m_.PrintScaleY * m_.MmPerTwip * 10) * 8 / 10;
    return limit > d;
}

void PagePrinter::prnDimension(const DimensionArgs& args)
{
    const auto& [mode, x1, y1, x2, y2, label, labelSide, labelEnd, labelHeight, labelColour] = args;
    if (mode != 1 && mode != 2) return;
    const float u = m_.PrintScaleX * m_.MmPerTwip, v = m_.PrintScaleY * m_.MmPerTwip;
    const auto line = [this](float a, float b, float c, float d) { thinLine(a, b, c, d, 0); };
    if (mode == 1) {
        const bool straight = x1 == x2 || y1 == y2;
        line(x1, y1, x2, y2);
        if (straight) line(x1, y1 - 2 * v, x1, y1 + 2 * v);
        line(x1, y1, x1 + 3 * u, y1 - v);
        line(x1, y1, x1 + 3 * u, y1 + v);
        if (straight) line(x2, y2 - 2 * v, x2, y2 + 2 * v);
        line(x2, y2, x2 - 3 * u, y2 - v);
        line(x2, y2, x2 - 3 * u, y2 + v);
    } else if (shortVerticalDimension(y1, y2)) {
        line(x1 - 5 * u, y1, x1 + 5 * u, y1);
        line(x1 - 5 * u, y2, x1 + 5 * u, y2);
        line(x1, y1, x1 - 3 * u, y1 - 3 * v);
        line(x1, y1, x1 + 3 * u, y1 - 3 * v);
        line(x1, y1, x1, y1 - 5 * v);
        line(x1, y2, x1 - 3 * u, y2 + 3 * v);
        line(x1, y2, x1 + 3 * u, y2 + 3 * v);
        line(x1, y2, x1, y2 + 5 * v);
    } else {
        line(x1, y1, x2, y2);
        line(x1 - 2 * u, y1, x1 + 2 * u, y1);
        line(x1, y1, x1 - u, y1 + 3 * v);
        line(x1, y1, x1 + u, y1 + 3 * v);
        line(x2, y2, x2 - u, y2 - 3 * v);
        line(x2, y2, x2 + u, y2 - 3 * v);
        line(x1 - 2 * u, y2, x1 + 2 * u, y2);
    }
    const auto [lx, ly] = dimensionLabelAt(args);
    m_.PrintText = label;
    prnText({.x = lx, .y = ly, .text = m_.PrintText, .height = labelHeight, .colour = labelColour});
}

void PagePrinter::prnDimensionLine(const DimensionArgs& a) { prnDimension(a); }

// --- helpers of the figure symbols

void PagePrinter::thinLine(float x1, float y1, float x2, float y2, int colour)
{
    prnLine({.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .width = m_.ThinLineWidth, .colour = colour});
}

LandscapeCentring::LandscapeCentring(PagePrinter& pp, float widthMm) : pp_(pp)
{
    Model& m = pp_.model();
    if (m.PaperOrientation != kPaperLandscape || pp_.centring_) return;
    owns_ = true;
    offset_ = std::max(0.0f, (m.PrintWidthMm - widthMm) / 2);
    m.PrintLeftMm += offset_;
    m.PrintRightMm += offset_;
    pp_.centring_ = true;
    pp_.centringMm_ = offset_;
}

LandscapeCentring::~LandscapeCentring()
{
    if (!owns_) return;
    Model& m = pp_.model();
    m.PrintLeftMm -= offset_;
    m.PrintRightMm -= offset_;
    pp_.centring_ = false;
    pp_.centringMm_ = 0;
}

float MeasuredContentWidthMm(PagePrinter& pp, const std::function<void(PagePrinter&)>& page)
{
    PageCanvas& canvas = pp.canvas();
    RecordingCanvas scratch(canvas.metrics());
    DocSetup paper;
    paper.landscape = canvas.pageWidth() > canvas.pageHeight();
    scratch.startDoc(paper);
    Model copy = pp.model();
    copy.PageNumberOn = 0;  // the page numbers stand apart from the content
    PagePrinter dry(scratch, copy);
    page(dry);

    const TextMetrics& metrics = canvas.metrics();
    constexpr double kTurnedTenths = 450;  // a text turned by more than this stands on its side
    double left = std::numeric_limits<double>::infinity(), right = -left;
    auto span = [&](double a, double b) {
        left = std::min(left, a);
        right = std::max(right, b);
    };
    for (const std::vector<DrawOp>& ops : scratch.document().pages)
        for (const DrawOp& op : ops) {
            if (const auto* t = std::get_if<TextOp>(&op)) {
                if (t->text.find_first_not_of(' ') == std::string::npos) continue;
                const bool turned = std::abs(t->angle) >= kTurnedTenths;
                const double h = metrics.height(t->font);
                if (!turned) span(t->x, t->x + metrics.width(t->text, t->font));
                else if (t->angle > 0) span(t->x, t->x + h);  // written upwards
                else span(t->x - h, t->x);                     // written downwards
                continue;
            }
            const auto& s = std::get<ShapeOp>(op);
            if (s.kind == ShapeOp::Circle && s.coords.size() >= 3) {
                span(s.coords[0] - s.coords[2], s.coords[0] + s.coords[2]);
                continue;
            }
            for (std::size_t i = 0; i < s.coords.size(); i += 2) span(s.coords[i], s.coords[i]);
        }
    if (!std::isfinite(right)) return 0;
    // the content from `left` to `right`, counted as starting at PrintLeftMm with its left inset
    // kept on the right too, so that centring it leaves equal margins
    const float edge = pp.model().PrintLeftMm;
    const float inset = TwipsToMm(static_cast<float>(left)) - edge;
    return std::max(0.0f, TwipsToMm(static_cast<float>(right)) - edge + inset);
}

float MeasuredBottomMm(PagePrinter& pp, const std::function<void(PagePrinter&)>& block)
{
    PageCanvas& canvas = pp.canvas();
    RecordingCanvas scratch(canvas.metrics());
    DocSetup paper;
    paper.landscape = canvas.pageWidth() > canvas.pageHeight();
    scratch.startDoc(paper);
    scratch.setFontSize(canvas.fontSize());
    Model copy = pp.model();
    copy.PageNumberOn = 0;  // the page numbers stand apart from the content
    PagePrinter dry(scratch, copy);
    block(dry);
    const auto& pages = scratch.document().pages;
    if (pages.size() > 1) return std::numeric_limits<float>::infinity();
    const TextMetrics& metrics = canvas.metrics();
    double bottom = -std::numeric_limits<double>::infinity();
    for (const std::vector<DrawOp>& ops : pages)
        for (const DrawOp& op : ops) {
            if (const auto* t = std::get_if<TextOp>(&op)) {
                if (t->text.find_first_not_of(' ') == std::string::npos) continue;
                // a turned text (a vertical dimension's label, written downwards at -90 degrees)
                // reaches down by its width along its run as well as by its height across it
                constexpr double kTenthDegreeRad = 3.14159265358979323846 / 1800.0;
                const double turn = t->angle * kTenthDegreeRad;
                const double along = -metrics.width(t->text, t->font) * std::sin(turn);
                const double across = metrics.height(t->font) * std::cos(turn);
                bottom = std::max(bottom, t->y + std::max(0.0, along) + std::max(0.0, across));
                continue;
            }
            const auto& s = std::get<ShapeOp>(op);
            if (s.kind == ShapeOp::Circle && s.coords.size() >= 3) {
                bottom = std::max(bottom, s.coords[1] + s.coords[2]);
                continue;
            }
            for (std::size_t i = 1; i < s.coords.size(); i += 2) bottom = std::max(bottom, s.coords[i]);
        }
    if (!std::isfinite(bottom)) return pp.model().PrintTopMm - kReportLineMm;
    return TwipsToMm(static_cast<float>(bottom));
}

bool KeepBlockOnPage(PagePrinter& pp, int restart, const std::function<void(PagePrinter&)>& block)
{
    Model& m = pp.model();
    if (m.PrintLineNo <= restart) return false;
    // (a hundredth of a millimetre: the twips the recording rounds to)
    constexpr float kFootSlackMm = 0.01f;
    if (MeasuredBottomMm(pp, block) <= m.PrintBottomMm + kFootSlackMm) return false;
    pp.breakPage(restart);
    return true;
}

void PrintCentredOnLandscape(PagePrinter& pp, const std::function<void(PagePrinter&)>& page)
{
    if (pp.model().PaperOrientation != kPaperLandscape || pp.centring()) {
        page(pp);
        return;
    }
    const LandscapeCentring centred(pp, MeasuredContentWidthMm(pp, page));
    page(pp);
}

}  // namespace kelvo::report
