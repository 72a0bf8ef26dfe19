// Page canvases (see pagecanvas.h).
#include "report/canvas/pagecanvas.h"

#include <cmath>
#include <cstdio>

#include "core/vb/cp932.h"

namespace kelvo::report {

// Collects drawing operations into pages held in memory and gives the finished document away as
// data or as text. startDoc resets the document, paint appends to its last page and newPage adds
// another, so the page being drawn is the one at the back of doc_.pages. paint and newPage create
// page 1 themselves when nothing was started. A refusal or a stop leaves as an exception before
// that operation or page is stored.
Rgb PaletteColor(int number)
{
    static constexpr Rgb kPalette[16] = {
        {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    if (number < 0 || number > 15) return {};
    return kPalette[number];
}

// The page limit is left as it is: one that has already asked stays off for the new document until
// setPageLimit is called again.
void RecordingCanvas::startDoc(const DocSetup& setup)
{
    doc_ = PageDocument{};
    doc_.setup = setup;
    doc_.width = setup.landscape ? kA4LongTwips : kA4ShortTwips;
    doc_.height = setup.landscape ? kA4ShortTwips : kA4LongTwips;
    doc_.pages.emplace_back();
    open_ = true;
}

void RecordingCanvas::newPage()
{
    if (doc_.pages.empty()) doc_.pages.emplace_back();
    // With a limit of 3, pages 2 and 3 start freely and the call that would add page 4 asks. An
    // unset goOn counts as a no.
    if (pageLimit_ > 0 && static_cast<int>(doc_.pages.size()) >= pageLimit_) {
        pageLimit_ = 0;  // asked once
        if (!goOn_ || !goOn_()) throw ReportStopped();
    }
    doc_.pages.emplace_back();
}

PageDocument RecordingCanvas::takeDocument()
{
    PageDocument out = std::move(doc_);
    // A moved-from document has unspecified contents, so it is replaced to bring pageCount back to
    // 0.
    doc_ = PageDocument{};
    open_ = false;
    return out;
}

namespace {

// Shared by all canvases of the process, not kept per canvas.
bool refuseNonFiniteTexts = false;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Whether every coordinate of `op` is finite (the NaN arc angles of a whole circle are not
// coordinates).
bool AtFinitePosition(const DrawOp& op)
{
    if (const TextOp* t = std::get_if<TextOp>(&op)) return std::isfinite(t->x) && std::isfinite(t->y);
    const ShapeOp& s = std::get<ShapeOp>(op);
    for (double c : s.coords)
        if (!std::isfinite(c)) return false;
    return std::isfinite(s.penWidth);
}

}  // namespace

void RefuseNonFiniteTexts(bool on) { refuseNonFiniteTexts = on; }

bool HoldsNonFiniteNumber(std::string_view text)
{
    static constexpr std::string_view kWords[] = {"Infinity", "Inf", "NaN", "inf", "nan", "INF", "NAN"};
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A word must have no ASCII letter on either side. "INF-1" counts, as '-' follows, while
        // "Info" does not; digits and the bytes of Japanese characters are boundaries too.
        if (i > 0 && IsLetter(text[i - 1])) continue;
        for (std::string_view w : kWords) {
            if (text.substr(i, w.size()) != w) continue;
            const std::size_t after = i + w.size();
            if (after == text.size() || !IsLetter(text[after])) return true;
        }
    }
    return false;
}

void RecordingCanvas::paint(const DrawOp& op)
{
    const TextOp* text = std::get_if<TextOp>(&op);
    // Tested before a page is opened or the operation stored, so a refused operation leaves the
    // document unchanged.
    if (!AtFinitePosition(op) || (refuseNonFiniteTexts && text != nullptr && HoldsNonFiniteNumber(text->text)))
        throw PageRefused(kPageNonFiniteRefused);
    if (doc_.pages.empty()) doc_.pages.emplace_back();
    doc_.pages.back().push_back(op);
}

namespace {

std::string Num(double v)
{
    char buf[64];
    // Rounded at single precision first: the page mechanics work in single precision, and a value
    // that one build keeps in double and another rounds to single must read the same.
    const double r = std::round(static_cast<double>(static_cast<float>(v)) * 10.0) / 10.0;
    // A small negative such as -0.04 rounds to -0.0; the test replaces it with 0.0 so that no
    // "-0.0" is printed.
    std::snprintf(buf, sizeof buf, "%.1f", r == 0 ? 0.0 : r);
    return buf;
}

std::string Hex(Rgb c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

const char* KindTag(ShapeOp::Kind k)
{
    switch (k) {
    case ShapeOp::Line: return "L";
    case ShapeOp::Rect: return "R";
    case ShapeOp::Circle: return "C";
    case ShapeOp::Ellipse: return "E";
    case ShapeOp::Polygon: return "P";
    case ShapeOp::Polyline: return "PL";
    }
    return "?";
}

}  // namespace

std::string RecordingCanvas::dump(int page) const
{
    std::string out;
    if (page < 1 || page > pageCount()) return out;
    for (const DrawOp& op : doc_.pages[static_cast<std::size_t>(page - 1)]) {
        if (const auto* t = std::get_if<TextOp>(&op)) {
            out += "T " + Num(t->x) + " " + Num(t->y) + " \"" + t->text + "\" " + t->font.name + " " + Num(t->font.pt);
            if (t->font.underline) out += " U";
            if (t->font.bold) out += " B";
            if (t->font.italic) out += " I";
            out += " " + Hex(t->colour) + " " + Num(t->angle) + "\n";
        } else {
            const auto& s = std::get<ShapeOp>(op);
            out += KindTag(s.kind);
            for (double c : s.coords) out += " " + Num(c);
            // A NaN start marks a whole circle, which gets no arc part. The factor 1000 keeps four
            // decimals of the angle through Num's rounding: 1.5708 becomes 1570.8.
            if (!std::isnan(s.start)) out += " arc " + Num(s.start * 1000) + " " + Num(s.end * 1000);
            out += " pen " + Hex(s.pen) + " " + Num(s.penWidth) + " " + std::to_string(static_cast<int>(s.penStyle));
            out += " brush " + Hex(s.brush) + " " + std::to_string(static_cast<int>(s.brushStyle)) + "\n";
        }
    }
    return out;
}

double FixedPitchMetrics::width(std::string_view utf8, const FontSpec& font) const
{
    // An em is 20 twips a point, so half an em is 10: four bytes at 8 points measure 320.
    return static_cast<double>(AnsiLenB(utf8)) * font.pt * 10.0;
}

double FixedPitchMetrics::height(const FontSpec& font) const { return font.pt * 20.0; }

}  // namespace kelvo::report
