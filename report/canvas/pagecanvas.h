// Page canvases: a drawing surface that is also a document of A4 pages, as the report pages and the
// print windows use it, and the recording canvas that keeps such a document in memory for the
// preview, the printer, the PDF file and the page copy to replay.
#pragma once

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "report/canvas/drawsurface.h"

namespace kelvo::report {

// A4 in twips (210 × 297 mm at 56.7 twips a millimetre).
inline constexpr double kA4ShortTwips = 210.0 * 56.7;
inline constexpr double kA4LongTwips = 297.0 * 56.7;

// How a document is set up when it starts. Margins in twips; the footer is "" or "||%d" (the page
// number right-aligned in the bottom margin).
struct DocSetup {
    std::string device;                         // printer device name ("" = the default printer)
    std::string fontName{kGothicFontName};      // the document's font
    bool landscape = false;
    int duplex = 1;                             // 1 one-sided, 2 two-sided
    double marginTop = 0, marginBottom = 0, marginLeft = 0, marginRight = 0;
    std::string footer;
    double footerPt = 0;                        // the footer's font size (points)
    std::string title;                          // the document's title (a PDF's Title); "" for none
};

struct PageDocument {
    DocSetup setup;
    double width = kA4ShortTwips;   // the paper with its orientation applied (twips)
    double height = kA4LongTwips;
    std::vector<std::vector<DrawOp>> pages;
};

class PageCanvas : public DrawSurface {
public:
    using DrawSurface::DrawSurface;
    // Opens a new document with page 1; a document still open is ended first.
    virtual void startDoc(const DocSetup& setup) = 0;
    // Starts the next page of the open document.
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
    virtual bool docOpen() const = 0;
    // Pages of the document so far, and the page being drawn (1-based; 0 before startDoc).
    virtual int pageCount() const = 0;
    virtual int currentPage() const = 0;
    // The paper's size with its orientation applied (twips).
    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;
};

// Thrown by newPage when the drawing was asked to stop at its page limit; the document keeps the
// pages drawn until then.
class ReportStopped : public std::runtime_error {
public:
    ReportStopped() : std::runtime_error("the report was stopped at its page limit") {}
};

// The print frame's message of a page refused because a value it would print is not a finite
// number (an infinity or a NaN from a calculation that ran past what its fields can hold).
inline const std::string kPageNonFiniteRefused =
    "計算結果に数値で表せない値（無限大または非数）があるため印刷できません。";

// Thrown by a page, or by the canvas under it, that meets what it cannot print; what() is the
// print frame's message. The document drawn so far is not shown.
class PageRefused : public std::runtime_error {
public:
    explicit PageRefused(const std::string& message) : std::runtime_error(message) {}
};

// A page's guards on what it takes from the model. A page drawn from a damaged or hand-edited
// project refuses itself where it meets an index outside its table or a count beyond its bounds
// (PageRefused with `message()`, the print frame's message, made only when the page is refused),
// instead of reading past the table or sizing rows, pages or series from the count.

// `count` (a count of rows, pages or steps, or an index, perhaps still held as a float or a
// double) as an int, when it is a finite number within lo..hi.
template <class Message>
int CheckedPageCount(double count, int lo, int hi, Message&& message)
{
    if (!(count >= lo && count <= hi)) throw PageRefused(message());
    return static_cast<int>(count);
}

// The element of `table` (a VbArray, a SeriesArray or a model table) at `idx`, when it lies
// within the table's bounds.
template <class Table, class Message, class... Index>
decltype(auto) CheckedPageAt(const Table& table, Message&& message, Index... idx)
{
    const bool fits = ((static_cast<long long>(idx) >= std::numeric_limits<int>::min() &&
                        static_cast<long long>(idx) <= std::numeric_limits<int>::max()) && ...);
    if (!fits || !table.inBounds({static_cast<int>(idx)...})) throw PageRefused(message());
    return table(static_cast<int>(idx)...);
}

// Whether `text` holds an infinity or a NaN written as a number: "Inf", "-Inf", "NaN", "inf",
// "nan", "INF", "NAN" or "Infinity" standing as a word of its own, not a part of a longer word
// ("Info", "nano" are words).
bool HoldsNonFiniteNumber(std::string_view text);

// Whether the canvas also refuses a text holding such a word (HoldsNonFiniteNumber). Off in the
// program: the formatting already refuses a value that is not finite, and a name the user typed may
// hold such a word ("INF-1 調整池"). The tests turn it on, so that every report they draw fails on a
// number that came past the formatting by another way.
void RefuseNonFiniteTexts(bool on);

// The canvas every report is drawn on: it keeps each operation with the state it used, page by
// page. Drawing before startDoc opens an unnamed portrait document. An operation at a position that
// is not finite (and, where RefuseNonFiniteTexts is on, a text holding an infinity or a NaN as a
// number) is never kept: the canvas throws PageRefused with kPageNonFiniteRefused.
class RecordingCanvas final : public PageCanvas {
public:
    explicit RecordingCanvas(const TextMetrics& metrics) : PageCanvas(metrics) {}
    // A document about to grow beyond `pages` pages asks `goOn` once whether to draw on; when it
    // answers false, the page is not started and newPage throws ReportStopped.
    void setPageLimit(int pages, std::function<bool()> goOn)
    {
        pageLimit_ = pages;
        goOn_ = std::move(goOn);
    }
    void startDoc(const DocSetup& setup) override;
    void newPage() override;
    void endDoc() override { open_ = false; }
    bool docOpen() const override { return open_; }
    int pageCount() const override { return static_cast<int>(doc_.pages.size()); }
    int currentPage() const override { return pageCount(); }
    double pageWidth() const override { return doc_.width; }
    double pageHeight() const override { return doc_.height; }

    const PageDocument& document() const { return doc_; }
    // Takes the document out of the canvas (which is then empty).
    PageDocument takeDocument();
    // Page `page` (1-based) as text, one operation a line, coordinates rounded to 0.1 twip:
    //   T x y "text" font pt [U] [B] [I] #rrggbb angle
    //   L|R|C|E|P|PL coords... pen #rrggbb width style brush #rrggbb style
    std::string dump(int page) const;

protected:
    void paint(const DrawOp& op) override;

private:
    PageDocument doc_;
    bool open_ = false;
    int pageLimit_ = 0;  // 0: none
    std::function<bool()> goOn_;
};

// Fixed-pitch metrics for tests: a byte of the code page (AnsiLenB) is half an em wide, a line one
// em high (an em of p points = 20·p twips).
class FixedPitchMetrics final : public TextMetrics {
public:
    double width(std::string_view utf8, const FontSpec& font) const override;
    double height(const FontSpec& font) const override;
};

}  // namespace kelvo::report
