// The content of the PDF writer's pages (see pdfcontent.h).
//
// Every page draws in twips: its content stream starts by mapping twips from the paper's top left
// corner onto PDF points. Texts one after another share one BT..ET, each run of a text its glyph
// numbers in one string; an upright run is placed by a move from the run before wherever a reader
// lands it where a full matrix of its own would (see upright). The glyphs stand where Qt's painter
// puts them (the baseline at the top plus the font's ascent, each glyph after the advances of
// those before it, positions in 1/64 units) and its bold, italic and underline are drawn as Qt
// draws them on a PDF: bold as a second pass moved left by half the underline's thickness and
// hidden from text extraction, italic as a 0.3 shear, the underline as a line below the baseline.
// Shapes follow the painter too: Qt's Bezier arcs and ellipses, hatches clipped to their shape,
// cosmetic pens as the thinnest line. A whole ellipse drawn more than once in one size and one
// painting (a graph's markers) is written once as a form and placed where each is drawn.
#include "gui/print/pdfcontent.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <thread>
#include <tuple>

#include "core/vb/utf8.h"
#include "gui/print/pagerules.h"
#include "gui/print/pdfgeometry.h"
#include "gui/print/pdfnumbers.h"
#include "gui/print/qtmetrics.h"

namespace kelvo::gui::pdf {

namespace {

// Pages each building thread takes at least: a shorter document is built by one thread.
constexpr int kPagesPerThread = 8;

const QtTextMetrics& Metrics()
{
    static const QtTextMetrics metrics;
    return metrics;
}

// ---- the pen

struct Pen {
    bool none = false;
    report::Rgb colour;
    double width = 0;  // 0: the thinnest line
    int cap = 0, join = 0;
    double miter = 10;
    std::vector<double> dash;
};

// The pen of a shape as the painter's pen draws it: a solid pen with flat caps and mitred joins
// (Qt's mitre limit 2), a styled one at least kThinStyledWidth wide with bevelled joins.
Pen PenOf(const report::ShapeOp& s)
{
    Pen pen;
    if (s.penStyle == report::PenStyle::Null) {
        pen.none = true;
        return pen;
    }
    pen.colour = s.pen;
    pen.dash = DashTwips(s.penStyle);
    if (pen.dash.empty()) {
        pen.width = s.penWidth > 0 ? s.penWidth : 0.0;
        pen.join = 0;
        pen.miter = 2;
    } else {
        pen.width = std::max(s.penWidth, kThinStyledWidth);
        pen.join = 2;
    }
    return pen;
}

// ---- scripts

// The script of a character as Qt's text layout sorts characters into runs: the common ones
// (digits, punctuation, symbols, spaces, combining marks; at most kCommonScript) join the run they
// stand in, every other script starts a run of its own. The table covers the scripts of the
// report texts (Latin, Greek, Cyrillic, Han, Hiragana, Katakana, Hangul); a character of any other
// script is taken by its Unicode block.
constexpr int kCommonScript = 0;
enum Script { kLatin = 1, kGreek, kCyrillic, kHan, kHiragana, kKatakana, kHangul, kOther };

int ScriptOf(char32_t c)
{
    struct Range {
        char32_t first, last;
        int script;
    };
    static constexpr Range kRanges[] = {
        {0x41, 0x5A, kLatin}, {0x61, 0x7A, kLatin}, {0xAA, 0xAA, kLatin}, {0xBA, 0xBA, kLatin},
        {0xC0, 0xD6, kLatin}, {0xD8, 0xF6, kLatin}, {0xF8, 0x2B8, kLatin}, {0x2E0, 0x2E4, kLatin},
        {0x300, 0x36F, kCommonScript},
        {0x370, 0x373, kGreek}, {0x375, 0x377, kGreek}, {0x37A, 0x37D, kGreek}, {0x37F, 0x37F, kGreek},
        {0x384, 0x384, kGreek}, {0x386, 0x386, kGreek}, {0x388, 0x3E1, kGreek}, {0x3E2, 0x3EF, kOther},
        {0x3F0, 0x3FF, kGreek}, {0x400, 0x484, kCyrillic}, {0x485, 0x486, kCommonScript}, {0x487, 0x52F, kCyrillic},
        {0x530, 0x1CFF, kOther}, {0x1D00, 0x1D25, kLatin}, {0x1D26, 0x1D2A, kGreek}, {0x1D2B, 0x1D2B, kCyrillic},
        {0x1D2C, 0x1D5C, kLatin}, {0x1D5D, 0x1D61, kGreek}, {0x1D62, 0x1D65, kLatin}, {0x1D66, 0x1D6A, kGreek},
        {0x1D6B, 0x1D77, kLatin}, {0x1D78, 0x1D78, kCyrillic}, {0x1D79, 0x1DBE, kLatin}, {0x1DBF, 0x1DBF, kGreek},
        {0x1DC0, 0x1DFF, kCommonScript}, {0x1E00, 0x1EFF, kLatin}, {0x1F00, 0x1FFE, kGreek},
        {0x2071, 0x2071, kLatin}, {0x207F, 0x207F, kLatin}, {0x2090, 0x209C, kLatin},
        {0x2126, 0x2126, kGreek}, {0x212A, 0x212B, kLatin}, {0x2132, 0x2132, kLatin}, {0x214E, 0x214E, kLatin},
        {0x2160, 0x2188, kLatin}, {0x2C00, 0x2C5F, kOther}, {0x2C60, 0x2C7F, kLatin}, {0x2C80, 0x2DFF, kOther},
        {0x2E80, 0x2FD5, kHan}, {0x3005, 0x3005, kHan}, {0x3007, 0x3007, kHan}, {0x3021, 0x3029, kHan},
        {0x3038, 0x303B, kHan}, {0x3041, 0x3096, kHiragana}, {0x309D, 0x309F, kHiragana},
        {0x30A1, 0x30FA, kKatakana}, {0x30FD, 0x30FF, kKatakana}, {0x3105, 0x312F, kOther},
        {0x3131, 0x318E, kHangul}, {0x31A0, 0x31BF, kOther}, {0x31F0, 0x31FF, kKatakana},
        {0x3200, 0x321E, kHangul}, {0x3260, 0x327E, kHangul}, {0x32D0, 0x32FE, kKatakana},
        {0x3300, 0x3357, kKatakana}, {0x3400, 0x4DBF, kHan}, {0x4E00, 0x9FFF, kHan}, {0xA000, 0xA4CF, kOther},
        {0xA640, 0xA69F, kCyrillic}, {0xA722, 0xA787, kLatin}, {0xA78B, 0xA7FF, kLatin}, {0xAB30, 0xAB5A, kLatin},
        {0xAC00, 0xD7FF, kHangul}, {0xF900, 0xFAFF, kHan}, {0xFB00, 0xFB06, kLatin}, {0xFB13, 0xFDFF, kOther},
        {0xFE00, 0xFE0F, kCommonScript}, {0xFE20, 0xFE2F, kCommonScript}, {0xFE70, 0xFEFE, kOther},
        {0xFF21, 0xFF3A, kLatin}, {0xFF41, 0xFF5A, kLatin}, {0xFF66, 0xFF6F, kKatakana}, {0xFF71, 0xFF9D, kKatakana},
        {0xFFA0, 0xFFDC, kHangul}, {0x20000, 0x3FFFF, kHan},
    };
    if (c < 0x41) return kCommonScript;
    const Range* end = std::end(kRanges);
    const Range* r = std::upper_bound(std::begin(kRanges), end, c, [](char32_t v, const Range& x) { return v < x.first; });
    if (r == std::begin(kRanges)) return kCommonScript;
    --r;
    if (c > r->last) return kCommonScript;
    return r->script == kOther ? kOther + static_cast<int>(c >> 7) : r->script;
}

// ---- paths

// A point of a shape to `places` decimals.
void WritePoint(std::string& o, Pt p, int places, const char* op)
{
    Num(o, p.x, places);
    Num(o, p.y, places);
    o += op;
}

// The path's construction, its points to `places` decimals; a subpath that ends where it began is
// closed, as Qt writes it.
void WritePath(std::string& o, const Path& p, int places)
{
    std::size_t at = 0;
    Pt first{};
    bool open = false;
    for (Path::Kind k : p.kinds) {
        if (k == Path::Move) {
            if (open && Same(first, p.pts[at - 1])) o += "h\n";
            first = p.pts[at];
            open = true;
            WritePoint(o, p.pts[at++], places, "m\n");
        } else if (k == Path::Line) {
            WritePoint(o, p.pts[at++], places, "l\n");
        } else {
            WritePoint(o, p.pts[at], places, "");
            WritePoint(o, p.pts[at + 1], places, "");
            WritePoint(o, p.pts[at + 2], places, "c\n");
            at += 3;
        }
    }
    if (open && at > 0 && Same(first, p.pts[at - 1])) o += "h\n";
}

Box Normalized(Pt a, Pt b)
{
    double x = a.x, y = a.y, w = b.x - a.x, h = b.y - a.y;
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    return {x, y, w, h};
}

// ---- shared shapes

// A whole ellipse of a shape (a circle or an ellipse without a start and an end) into `box`, when
// the shape is one and its box is finite.
bool WholeEllipse(const report::ShapeOp& s, Box& box)
{
    if (!std::isnan(s.start) || !std::isnan(s.end)) return false;
    const auto& c = s.coords;
    if (s.kind == report::ShapeOp::Circle && c.size() >= 3) box = {c[0] - c[2], c[1] - c[2], 2 * c[2], 2 * c[2]};
    else if (s.kind == report::ShapeOp::Ellipse && c.size() >= 4) box = Normalized({c[0], c[1]}, {c[2], c[3]});
    else return false;
    return std::isfinite(box.x) && std::isfinite(box.y) && std::isfinite(box.w) && std::isfinite(box.h);
}

// The operator a shape's path is painted with when it is a path and one operator (no hatch, not
// invisible): 1 stroked, 2 filled and stroked, 3 filled; 0 otherwise.
int Painting(const report::ShapeOp& s)
{
    const bool pen = s.penStyle != report::PenStyle::Null;
    if (s.brushStyle == report::BrushStyle::Transparent) return pen ? 1 : 0;
    if (s.brushStyle == report::BrushStyle::Solid) return pen ? 2 : 3;
    return 0;
}
constexpr const char* kPaintOps[] = {"", "S\n", "B*\n", "f*\n"};

// Decimals of a shared shape's points about its reference point, and of the place it is put at:
// the point a reader adds up stays within 0.00055 of the exact one (a point written in place is
// within 0.005).
constexpr int kShapePlaces = 4;
constexpr int kPlacePlaces = 3;
// Room the box of a shared shape leaves about its path beyond the widest pen it is drawn with (a
// join mitred to Qt's limit reaches out a pen's width): a point, more than a device pixel of a
// thinnest line at 72 dpi and up.
constexpr double kShapeRoom = 20;

// An ellipse's size and painting.
using ShapeKey = std::tuple<double, double, int>;

// How often pages draw each size and painting of a whole ellipse, and the widest pen.
struct ShapeUse {
    int count = 0;
    double width = 0;
};
struct ShapeUses {
    std::map<ShapeKey, ShapeUse> uses;
    std::vector<ShapeKey> order;  // the sizes and paintings in the order first drawn
    void add(const ShapeKey& key, const ShapeUse& use)
    {
        auto [it, added] = uses.try_emplace(key);
        if (added) order.push_back(key);
        it->second.count += use.count;
        it->second.width = std::max(it->second.width, use.width);
    }
};

// The whole ellipses pages first..last-1 of `doc` draw.
void CountShapes(const report::PageDocument& doc, std::size_t first, std::size_t last, ShapeUses& out)
{
    Box box;
    for (std::size_t k = first; k < last; ++k)
        for (const report::DrawOp& op : doc.pages[k]) {
            const auto* s = std::get_if<report::ShapeOp>(&op);
            if (!s || (s->kind != report::ShapeOp::Circle && s->kind != report::ShapeOp::Ellipse)) continue;
            const int paint = Painting(*s);
            if (paint == 0 || !WholeEllipse(*s, box)) continue;
            out.add(ShapeKey{box.w, box.h, paint}, {1, paint != 3 ? PenOf(*s).width : 0.0});
        }
}

// The shapes of the document drawn more than once: each size and painting of a whole ellipse the
// number of its shared shape, shapes whose paths are written alike being one; -1 for a shape
// drawn once. The pages are counted by `threads` threads a run of pages each, and the runs taken
// in page order, so the numbers are the document's own whatever the threads do.
std::map<ShapeKey, int> SharedShapes(const report::PageDocument& doc, int threads, std::vector<SharedShape>& shapes)
{
    const std::size_t pages = doc.pages.size(), runs = static_cast<std::size_t>(threads);
    std::vector<ShapeUses> counted(runs);
    {
        auto count = [&](std::size_t r) { CountShapes(doc, pages * r / runs, pages * (r + 1) / runs, counted[r]); };
        std::vector<std::thread> workers;
        for (std::size_t r = 1; r < runs; ++r) workers.emplace_back(count, r);
        count(0);
        for (std::thread& w : workers) w.join();
    }
    ShapeUses all = std::move(counted[0]);
    for (std::size_t r = 1; r < runs; ++r)
        for (const ShapeKey& key : counted[r].order) all.add(key, counted[r].uses[key]);
    std::map<ShapeKey, ShapeUse>& uses = all.uses;
    const std::vector<ShapeKey>& order = all.order;

    // The sizes whose paths are written alike, one group each, in the order first drawn.
    struct Group {
        std::string content;
        Box bounds;
        ShapeUse use;
    };
    std::vector<Group> groups;
    std::map<std::string, std::size_t> byContent;
    std::map<ShapeKey, std::size_t> groupOf;
    for (const ShapeKey& key : order) {
        Path p;
        AddEllipse(p, {0, 0, std::get<0>(key), std::get<1>(key)});
        std::string content;
        WritePath(content, p, kShapePlaces);
        content += kPaintOps[std::get<2>(key)];
        auto [it, added] = byContent.try_emplace(content, groups.size());
        if (added) groups.push_back({content, Bounds(p), {}});
        Group& g = groups[it->second];
        const ShapeUse& u = uses[key];
        g.use.count += u.count;
        g.use.width = std::max(g.use.width, u.width);
        groupOf[key] = it->second;
    }

    std::vector<int> number(groups.size(), -1);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Group& g = groups[i];
        if (g.use.count < 2) continue;
        number[i] = static_cast<int>(shapes.size());
        const double room = g.use.width + kShapeRoom;
        shapes.push_back({g.content,
                          {static_cast<long long>(std::floor(g.bounds.x - room)), static_cast<long long>(std::floor(g.bounds.y - room)),
                           static_cast<long long>(std::ceil(g.bounds.x + g.bounds.w + room)),
                           static_cast<long long>(std::ceil(g.bounds.y + g.bounds.h + room))}});
    }
    std::map<ShapeKey, int> shared;
    for (const auto& [key, group] : groupOf) shared.emplace(key, number[group]);
    return shared;
}

// From the 1200-dpi points to twips.
constexpr const char* kTwips = "q 0.833333333 0 0 0.833333333 0 0 cm\n";
constexpr double kTwipScale = 1200.0 / 1440.0;
// The finest place QtNum prints.
constexpr double kUnit = 1e-9;

class PageWriter {
public:
    PageWriter(const std::vector<FaceUse>& faces, double pageHeightPt, const std::map<ShapeKey, int>& shared)
        : faces_(faces), heightPt_(pageHeightPt), shared_(shared)
    {
        used_.resize(faces.size());
        for (std::size_t i = 0; i < faces.size(); ++i) used_[i].assign(static_cast<std::size_t>(faces[i].face->glyphCount()), 0);
    }

    std::string build(const std::vector<report::DrawOp>& ops, const std::vector<report::TextOp>& footer)
    {
        o_.clear();
        state_ = State{};
        inText_ = false;
        font_ = {-1, 0};
        // Points from the top left corner at 1200 dots an inch, then twips, as Qt maps them.
        o_ += "/GSa gs\n0.060000000 0 0 -0.060000000 0 ";
        QtNum(o_, heightPt_);
        o_ += "cm\n";
        o_ += kTwips;
        for (const report::DrawOp& op : ops) {
            if (const auto* t = std::get_if<report::TextOp>(&op)) text(*t);
            else shape(std::get<report::ShapeOp>(op));
        }
        for (const report::TextOp& t : footer) text(t);
        endText();
        o_ += "Q\n";
        return o_;
    }

    std::vector<std::vector<char>>& used() { return used_; }

private:
    struct State {
        report::Rgb fill, stroke;
        double width = 1;
        int cap = 0, join = 0;
        double miter = 10;
        std::vector<double> dash;
    };

    void colour(report::Rgb c, bool stroke)
    {
        report::Rgb& now = stroke ? state_.stroke : state_.fill;
        if (now == c) return;
        now = c;
        Num(o_, c.r / 255.0, 6);
        Num(o_, c.g / 255.0, 6);
        Num(o_, c.b / 255.0, 6);
        o_ += stroke ? "RG\n" : "rg\n";
    }

    void pen(const Pen& p)
    {
        colour(p.colour, true);
        if (state_.width != p.width) {
            state_.width = p.width;
            Num(o_, p.width, 4);
            o_ += "w\n";
        }
        if (state_.cap != p.cap) {
            state_.cap = p.cap;
            Int(o_, p.cap);
            o_ += " J\n";
        }
        if (state_.join != p.join) {
            state_.join = p.join;
            Int(o_, p.join);
            o_ += " j\n";
        }
        if (p.join == 0 && state_.miter != p.miter) {
            state_.miter = p.miter;
            Num(o_, p.miter, 4);
            o_ += "M\n";
        }
        if (state_.dash != p.dash) {
            state_.dash = p.dash;
            o_ += '[';
            for (double d : p.dash) Num(o_, d, 4);
            o_ += "] 0 d\n";
        }
    }

    // Whether `p` is the pen in use.
    bool Unchanged(const Pen& p) const
    {
        return state_.stroke == p.colour && state_.width == p.width && state_.cap == p.cap && state_.join == p.join &&
               (p.join != 0 || state_.miter == p.miter) && state_.dash == p.dash;
    }

    void flushLines()
    {
        if (!openLines_) return;
        o_ += "S\n";
        openLines_ = false;
    }

    // Texts one after another share one text object and set their font only when it changes.
    void beginText()
    {
        flushLines();
        if (inText_) return;
        o_ += "BT\n";
        inText_ = true;
        lineSet_ = 0;
    }
    void endText()
    {
        flushLines();
        if (!inText_) return;
        o_ += "ET\n";
        inText_ = false;
    }
    // The upright text line of a run at (x, y): the matrix 1 0 0 -1 x y as Qt writes it, or, when
    // such a matrix is in force, the move from the run before. The move is the exact difference of
    // the printed numbers (in QtNum units), so the moves added up to the matrix's origin are the
    // printed place to its last digit and nothing drifts. A reader adds the moves up in doubles, a
    // rounding each, and keeps the matrix's origin apart; the move is taken only where, worked out
    // as the reader does, the baseline is the very double the full matrix gives (so that texts of
    // one line stay on one line for a reader that sorts texts by their baselines) and the place
    // along it is within 1e-9, the finest place QtNum prints, of the matrix's.
    void upright(double x, double y)
    {
        const long long ux = QtNumUnits(x), uy = QtNumUnits(y);
        if (lineSet_) {
            const long long dx = ux - lineX_, dy = lineY_ - uy;
            const double sumX = lineSumX_ + ReadBack(dx), sumY = lineSumY_ + ReadBack(dy);
            const double zero = 0.0, minusOne = -1.0;
            const double readX = (sumX + zero * sumY) + originX_, readY = (zero * sumX + minusOne * sumY) + originY_;
            if (readY == ReadBack(uy) && std::fabs(readX - ReadBack(ux)) < kUnit) {
                UnitsNum(o_, dx);
                UnitsNum(o_, dy);
                o_ += "Td ";
                lineSumX_ = sumX;
                lineSumY_ = sumY;
                lineX_ = ux;
                lineY_ = uy;
                return;
            }
        }
        o_ += "1 0 0 -1 ";
        QtNum(o_, x);
        QtNum(o_, y);
        o_ += "Tm ";
        lineSet_ = 1;
        originX_ = ReadBack(ux);
        originY_ = ReadBack(uy);
        lineSumX_ = lineSumY_ = 0;
        lineX_ = ux;
        lineY_ = uy;
    }
    void font(std::size_t face, int pixels)
    {
        if (font_.first == static_cast<long>(face) && font_.second == pixels) return;
        font_ = {static_cast<long>(face), pixels};
        o_ += "/F";
        Int(o_, static_cast<long long>(face + 1));
        o_ += ' ';
        Int(o_, pixels);
        o_ += " Tf\n";
    }

    // A point of a shape, to a hundredth of a twip.
    void point(Pt p, const char* op) { WritePoint(o_, p, 2, op); }

    void path(const Path& p) { WritePath(o_, p, 2); }

    // A whole ellipse in `box` drawn by `s` placed as its shared shape, the colour and pen set as
    // for the path in place; false when it has none.
    bool place(const Box& box, const report::ShapeOp& s)
    {
        const int paint = Painting(s);
        if (paint == 0) return false;
        const auto it = shared_.find(ShapeKey{box.w, box.h, paint});
        if (it == shared_.end() || it->second < 0) return false;
        if (paint != 1) colour(s.brush, false);
        if (paint != 3) pen(PenOf(s));
        o_ += "q 1 0 0 1 ";
        Num(o_, box.x, kPlacePlaces);
        Num(o_, box.y, kPlacePlaces);
        o_ += "cm /Mk";
        Int(o_, it->second);
        o_ += " Do Q\n";
        return true;
    }

    void stroke(const Path& p, const Pen& pn)
    {
        if (pn.none || p.kinds.empty()) return;
        pen(pn);
        path(p);
        o_ += "S\n";
    }

    void hatch(const Path& area, const report::ShapeOp& s)
    {
        const Box box = Bounds(area);
        const State saved = state_;
        o_ += "q\n";
        path(area);
        o_ += "W* n\n";
        Pen thin;
        thin.colour = s.brush;
        thin.width = 0;
        thin.cap = 2;
        thin.join = 2;
        pen(thin);
        for (const HatchLine& l : HatchLines(box.x, box.y, box.w, box.h, s.brushStyle)) {
            point({l.x1, l.y1}, "m ");
            point({l.x2, l.y2}, "l\n");
        }
        o_ += "S\nQ\n";
        state_ = saved;
    }

    void fillAndStroke(const Path& area, const report::ShapeOp& s)
    {
        const Pen pn = PenOf(s);
        switch (s.brushStyle) {
        case report::BrushStyle::Transparent: break;
        case report::BrushStyle::Solid:
            colour(s.brush, false);
            if (!pn.none) {
                pen(pn);
                path(area);
                o_ += "B*\n";
                return;
            }
            path(area);
            o_ += "f*\n";
            return;
        default: hatch(area, s); break;
        }
        stroke(area, pn);
    }

    void round(const Box& box, const report::ShapeOp& s)
    {
        Path p;
        if (std::isnan(s.start) || std::isnan(s.end)) {
            Box whole;
            if (WholeEllipse(s, whole) && place(whole, s)) return;
            AddEllipse(p, box);
            fillAndStroke(p, s);
            return;
        }
        const bool pie = s.start < 0 || s.end < 0;
        const double a0 = std::fabs(s.start) * 180.0 / std::numbers::pi;
        double span = std::fabs(s.end) * 180.0 / std::numbers::pi - a0;
        if (span <= 0) span += 360.0;
        if (pie) {
            p.moveTo(box.center());
            ArcTo(p, box, a0, span);
            p.close();
            fillAndStroke(p, s);
        } else {
            p.moveTo(EllipsePoint(box, a0));
            ArcTo(p, box, a0, span);
            stroke(p, PenOf(s));
        }
    }

    void shape(const report::ShapeOp& s)
    {
        endText();
        if (s.kind != report::ShapeOp::Line) flushLines();
        const auto& c = s.coords;
        auto at = [&](std::size_t i) { return Pt{c[i], c[i + 1]}; };
        switch (s.kind) {
        case report::ShapeOp::Line:
            if (c.size() >= 4) {
                const Pen pn = PenOf(s);
                if (pn.none) break;
                // Lines one after another in one pen make one path.
                if (!openLines_ || !Unchanged(pn)) {
                    flushLines();
                    pen(pn);
                    openLines_ = true;
                }
                point(at(0), "m ");
                point(at(2), "l\n");
                return;
            }
            break;
        case report::ShapeOp::Rect:
            if (c.size() >= 4) {
                const Box b = Normalized(at(0), at(2));
                Path p;
                p.moveTo({b.x, b.y});
                p.lineTo({b.x + b.w, b.y});
                p.lineTo({b.x + b.w, b.y + b.h});
                p.lineTo({b.x, b.y + b.h});
                p.lineTo({b.x, b.y});
                fillAndStroke(p, s);
            }
            break;
        case report::ShapeOp::Circle:
            if (c.size() >= 3) round({c[0] - c[2], c[1] - c[2], 2 * c[2], 2 * c[2]}, s);
            break;
        case report::ShapeOp::Ellipse:
            if (c.size() >= 4) round(Normalized(at(0), at(2)), s);
            break;
        case report::ShapeOp::Polygon:
        case report::ShapeOp::Polyline: {
            if (c.size() < 4) break;
            Path p;
            p.moveTo(at(0));
            for (std::size_t i = 2; i + 1 < c.size(); i += 2) p.lineTo(at(i));
            if (s.kind == report::ShapeOp::Polygon) {
                p.close();
                fillAndStroke(p, s);
            } else {
                stroke(p, PenOf(s));
            }
            break;
        }
        }
    }

    std::size_t faceOf(const std::string& name)
    {
        if (lastFace_ < faces_.size() && faces_[lastFace_].name == name) return lastFace_;
        for (std::size_t i = 0; i < faces_.size(); ++i)
            if (faces_[i].name == name) return lastFace_ = i;
        return 0;
    }

    // The glyphs first..last of the text as one string of two-byte glyph numbers, with a move
    // wherever the advance a reader takes from the widths differs from Qt's; `width` gets their
    // advances.
    std::string shown(const PdfFace& face, int pixels, std::size_t first, std::size_t last, double& width) const
    {
        std::string out = "(";
        bool adjusted = false;
        width = 0;
        auto byte = [&](unsigned b) {
            if (b == '(' || b == ')' || b == '\\') out.push_back('\\');
            if (b == '\r') {
                out += "\\r";
                return;
            }
            out.push_back(static_cast<char>(b));
        };
        for (std::size_t i = first; i < last; ++i) {
            const std::uint16_t g = glyphs_[i];
            byte(g >> 8);
            byte(g & 0xFF);
            const double advance = face.advance(g, pixels);
            width += advance;
            const double byWidths = face.Thousandths(face.advanceUnits(g)) * pixels / 1000.0;
            if (i + 1 < last && std::fabs(byWidths - advance) > 1e-9) {
                out += ") ";
                Num(out, (byWidths - advance) * 1000.0 / pixels, 6);
                out += '(';
                adjusted = true;
            }
        }
        out += ')';
        return adjusted ? "[" + out + "] TJ\n" : out + " Tj\n";
    }

    // The glyphs of `text` in `face` into glyphs_, marked in `used`, and where each run of one
    // script ends into runs_ (none for a text without glyphs).
    void glyphRuns(const std::string& text, const PdfFace& face, std::vector<char>& used)
    {
        glyphs_.clear();
        runs_.clear();
        int script = kCommonScript;
        for (std::size_t i = 0; i < text.size();) {
            const Utf8Char ch = Utf8CharAt(text, i);
            i += ch.bytes;
            const std::uint16_t g = face.glyph(ch.code);
            const int s = ScriptOf(ch.code);
            if (s > kCommonScript && s != script) {
                if (script > kCommonScript) runs_.push_back(glyphs_.size());
                script = s;
            }
            glyphs_.push_back(g);
            used[g] = 1;
        }
        if (!glyphs_.empty()) runs_.push_back(glyphs_.size());
    }

    // The painter's matrix of a turned text: twips turned about the text's corner, on the
    // 1200-dpi points, in place of the page's twips until the text is drawn.
    void turn(const report::TextOp& t)
    {
        const double degrees = -t.angle / 10.0;
        double sinA = 0, cosA = 0;
        if (degrees == 90.0 || degrees == -270.0) sinA = 1;
        else if (degrees == 270.0 || degrees == -90.0) sinA = -1;
        else if (degrees == 180.0) cosA = -1;
        else {
            const double r = degrees * std::numbers::pi / 180.0;
            sinA = std::sin(r);
            cosA = std::cos(r);
        }
        const double m11 = cosA * kTwipScale, m12 = sinA * kTwipScale, m21 = -sinA * kTwipScale, m22 = cosA * kTwipScale;
        endText();
        o_ += "Q\nq\n";
        for (double v : {m11, m12, m21, m22, t.x * kTwipScale, t.y * kTwipScale}) QtNum(o_, v);
        o_ += "cm\n";
        state_ = State{};
        font_ = {-1, 0};
        colour(t.colour, false);
    }

    // The bold pass of a run: the run again, moved left by half the underline's thickness and
    // hidden from text extraction.
    void bold(const char* matrix, double gx, double baseline, double thickness, const std::string& show)
    {
        lineSet_ = 0;
        o_ += matrix;
        o_ += "/Span << /ActualText <> >> BDC\n";
        QtNum(o_, gx - 0.5 * thickness);
        QtNum(o_, -baseline);
        o_ += "Td ";
        o_ += show;
        o_ += "EMC\n";
    }

    // The underline of a run `width` wide from x, on a text whose baseline is at y.
    void underline(const PdfFace& face, int pixels, report::Rgb colour, double x, double y, double width)
    {
        endText();
        const double under = y + std::ceil(face.underlineOffset(pixels)) + 0.5;
        Pen line;
        line.colour = colour;
        line.width = face.lineThickness(pixels);
        line.cap = 0;
        line.join = state_.join;
        line.miter = state_.miter;
        pen(line);
        point({std::floor(x), under}, "m\n");
        point({std::floor(x + width), under}, "l\nS\n");
    }

    // A text as Qt's painter draws it: cut into runs of one script, each run drawn on its own
    // after the advances of those before it, with its own underline.
    void text(const report::TextOp& t)
    {
        const std::size_t fi = faceOf(t.font.name);
        const PdfFace& face = *faces_[fi].face;
        const int pixels = PixelSize(t.font.pt);
        glyphRuns(t.text, face, used_[fi]);
        if (glyphs_.empty()) return;

        const double ascent = Metrics().ascent(t.font);
        const bool rotated = t.angle != 0;
        double x = 0, y = 0;  // the first run's origin in the text's frame
        flushLines();
        colour(t.colour, false);
        if (!rotated) {
            x = Fixed(t.x);
            y = t.y + ascent;
        } else {
            turn(t);
            y = ascent;
        }
        const double baseline = Fixed(y);
        // Upright glyphs take their origin in the text matrix, which places them to the bit as
        // Qt's move from a bare matrix does; slanted ones keep Qt's move, whose sum a reader works out.
        const char* matrix = t.font.italic ? "1 0 .3 -1 0 0 Tm\n" : "1 0 0 -1 0 0 Tm\n";
        std::size_t first = 0;
        for (std::size_t last : runs_) {
            double width = 0;
            const std::string show = shown(face, pixels, first, last, width);
            first = last;
            const double gx = t.font.italic ? x + 0.3 * baseline : x;
            beginText();
            font(fi, pixels);
            if (t.font.italic) {
                o_ += matrix;
                QtNum(o_, gx);
                QtNum(o_, -baseline);
                o_ += "Td ";
                lineSet_ = 0;
            } else {
                upright(gx, baseline);
            }
            o_ += show;
            if (t.font.bold) bold(matrix, gx, baseline, face.lineThickness(pixels), show);
            if (t.font.underline) underline(face, pixels, t.colour, x, y, width);
            x += width;
        }
        if (rotated) {
            endText();
            o_ += "Q\n";
            o_ += kTwips;
            state_ = State{};
            font_ = {-1, 0};
        }
    }

    const std::vector<FaceUse>& faces_;
    double heightPt_;
    const std::map<ShapeKey, int>& shared_;  // the shared shape of each ellipse size and painting
    std::string o_;
    State state_;
    std::vector<std::uint16_t> glyphs_;
    std::vector<std::size_t> runs_;  // where each script run of the text ends
    std::vector<std::vector<char>> used_;
    std::size_t lastFace_ = 0;
    bool inText_ = false, openLines_ = false;
    // The upright text matrix in force in the text object (lineSet_ 1; 0 for none): where the last
    // run was placed (QtNum units), the matrix's origin as a reader has it and the sum of the moves
    // since, as the reader adds them up.
    long long lineX_ = 0, lineY_ = 0;
    double originX_ = 0, originY_ = 0, lineSumX_ = 0, lineSumY_ = 0;
    int lineSet_ = 0;
    std::pair<long, int> font_{-1, 0};  // the face and size set last
};

}  // namespace

std::vector<std::string> PageContents(const report::PageDocument& doc, const std::vector<FaceUse>& faces,
                                      double heightPt, std::vector<std::vector<char>>& used,
                                      std::vector<SharedShape>& shapes)
{
    const int pages = static_cast<int>(doc.pages.size());
    // Every page's content, built and compressed by as many threads as the machine has when the
    // pages are many; each thread marks the glyphs its pages use.
    std::vector<std::string> contents(static_cast<std::size_t>(pages));
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int threads = std::clamp(pages / kPagesPerThread, 1, cores);
    const std::map<ShapeKey, int> shared = SharedShapes(doc, threads, shapes);
    std::vector<PageWriter> writers;
    writers.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) writers.emplace_back(faces, heightPt, shared);
    std::atomic<int> next{0};
    auto work = [&](PageWriter& writer) {
        for (int k = next++; k < pages; k = next++) {
            const auto i = static_cast<std::size_t>(k);
            contents[i] = Compressed(writer.build(doc.pages[i], FooterTexts(doc, k + 1)));
        }
    };
    {
        std::vector<std::thread> workers;
        for (int t = 1; t < threads; ++t) workers.emplace_back(work, std::ref(writers[static_cast<std::size_t>(t)]));
        work(writers[0]);
        for (std::thread& w : workers) w.join();
    }
    used = std::move(writers[0].used());
    for (std::size_t t = 1; t < writers.size(); ++t)
        for (std::size_t f = 0; f < used.size(); ++f) {
            const std::vector<char>& other = writers[t].used()[f];
            for (std::size_t g = 0; g < used[f].size(); ++g) used[f][g] |= other[g];
        }
    return contents;
}

}  // namespace kelvo::gui::pdf
