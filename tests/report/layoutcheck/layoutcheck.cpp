/*
 * Finds layout faults in drawn pages and holds them against lists of accepted ones. A page comes
 * from a drawn PageDocument or from a text dump that ReadRecording parses back into one; RunCheck
 * then picks a check by name, which reduces the page to ink boxes, pen edges and filled areas and
 * returns one string for each fault. CompareWithExpected matches such strings exactly against a
 * file, so a change to the wording or rounding of a message makes the stored lists differ.
 * Geometry stays in twips with y down the page; messages give millimetres.
 */
#include "tests/report/layoutcheck/layoutcheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <variant>

#include "tests/report/textlayout.h"

namespace kelvo::testing::layoutcheck {
namespace {

using report::ShapeOp;
using report::TextOp;

// 1440 twips to the inch over 25.4 mm is 56.69, rounded here; over the 297 mm of an A4 page the
// difference is about 0.04 mm.
constexpr double kTwipsPerMm = 56.7;

// "T x y "text" font pt [U] [B] [I] #rrggbb angle": the text runs to the last quote before the font.
bool ReadText(const std::string& line, TextOp& t)
{
    // The first quote and the last quote followed by a space bound the text, so quotes inside it
    // survive: in "a "b" c" the text is a "b" c.
    const auto open = line.find('"');
    const auto close = line.rfind("\" ");
    if (open == std::string::npos || close == std::string::npos || close <= open) return false;
    // Position 2 skips the "T " that ReadRecording has already matched.
    std::istringstream head(line.substr(2, open - 2));
    head >> t.x >> t.y;
    t.text = line.substr(open + 1, close - open - 1);
    std::istringstream tail(line.substr(close + 2));
    std::vector<std::string> words;
    for (std::string w; tail >> w;) words.push_back(w);
    // the colour, then the angle, close the line; the size is the last number before the flags
    auto colour = std::find_if(words.begin(), words.end(), [](const std::string& w) { return w.starts_with("#"); });
    // The angle is read from the word after the colour, so a line that stops at the colour is
    // refused.
    if (colour == words.end() || colour + 1 == words.end()) return false;
    t.angle = std::stod(*(colour + 1));
    auto size = colour;
    // Walks back from the colour over the flags to the first word that is none: in "Some Font 10.5
    // U B #000000 0" it passes B and U and stops at 10.5. What stands before the size is the font
    // name, which may have several words.
    while (size != words.begin()) {
        --size;
        if (*size == "U") t.font.underline = true;
        else if (*size == "B") t.font.bold = true;
        else if (*size == "I") t.font.italic = true;
        else break;
    }
    t.font.pt = std::stod(*size);
    std::string name;
    for (auto w = words.begin(); w != size; ++w) name += (name.empty() ? "" : " ") + *w;
    t.font.name = name;
    return true;
}

// Drops the # and lets each cast keep the low eight bits: #ff8000 shifted by 16 gives ff, shifted
// by 8 gives ff80 and so 80, and unshifted gives 00.
report::Rgb ReadHex(const std::string& w)
{
    const unsigned long v = std::stoul(w.substr(1), nullptr, 16);
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

// "L|R|C|E|P|PL coords... [arc a b] pen #rrggbb width style brush #rrggbb style"
bool ReadShape(const std::string& line, ShapeOp& s)
{
    // Returns false for an unknown tag or a missing pen part, and ReadRecording then leaves the
    // line out of the page.
    std::istringstream in(line);
    std::string tag;
    in >> tag;
    if (tag == "L") s.kind = ShapeOp::Line;
    else if (tag == "R") s.kind = ShapeOp::Rect;
    else if (tag == "C") s.kind = ShapeOp::Circle;
    else if (tag == "E") s.kind = ShapeOp::Ellipse;
    else if (tag == "P") s.kind = ShapeOp::Polygon;
    else if (tag == "PL") s.kind = ShapeOp::Polyline;
    else return false;
    // Coordinates run up to the word "arc" or "pen". If the line ends first, w keeps its last
    // number and the test for "pen" below refuses the line.
    std::string w;
    while (in >> w && w != "pen" && w != "arc") s.coords.push_back(std::stod(w));
    if (w == "arc") {
        double a = 0, b = 0;
        in >> a >> b >> w;
        // Arc angles are stored in thousandths of a radian: "arc 0 1571" is 0 to 1.571, a quarter
        // turn. Without an arc, start and end keep ShapeOp's own values, and Outline reads NaN
        // there as a whole circle.
        s.start = a / 1000;
        s.end = b / 1000;
    }
    if (w != "pen") return false;
    std::string colour, brush, brushColour;
    int style = 0, brushStyle = 0;
    in >> colour >> s.penWidth >> style >> brush >> brushColour >> brushStyle;
    s.pen = ReadHex(colour);
    // Styles are stored as the enum's numbers, so renumbering PenStyle or BrushStyle changes what
    // existing recordings mean.
    s.penStyle = static_cast<report::PenStyle>(style);
    s.brush = ReadHex(brushColour);
    s.brushStyle = static_cast<report::BrushStyle>(brushStyle);
    return true;
}

// Edges in twips with x1 <= x2 and y1 <= y2; Crosses and Covers treat a box without width or
// height as touched by nothing.
struct Box {
    double x1, y1, x2, y2;
};

// One decimal is 5.67 twips, so a shift smaller than that often leaves a fault's string, and with
// it the expected list, unchanged: 567 twips prints as 10.0.
std::string Mm(double twips)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", twips / kTwipsPerMm);
    return b;
}

std::string Named(const std::string& text, const Box& b)
{
    return "\"" + text + "\" [" + Mm(b.x1) + "," + Mm(b.y1) + " " + Mm(b.x2) + "," + Mm(b.y2) + "]";
}

std::string Page(std::size_t p) { return "p." + std::to_string(p + 1) + ": "; }

// One piece of a text's ink. One TextOp may yield several runs that carry the same text, and pt
// stays with the box because the slack and the insets scale with it.
struct Run {
    std::string text;
    Box box;
    double pt;
};

// A text for which InkOf returns nothing yields no run, so the checks built on runs cannot report
// it.
std::vector<Run> Runs(const std::vector<report::DrawOp>& page, const report::TextMetrics& metrics)
{
    std::vector<Run> out;
    for (const auto& op : page)
        if (const auto* t = std::get_if<TextOp>(&op))
            for (const textlayout::Ink& i : textlayout::InkOf(*t, 0, metrics))
                out.push_back({t->text, {i.x1, i.y1, i.x2, i.y2}, t->font.pt});
    return out;
}

// One straight edge in twips; kind is a string literal that goes into the fault message.
struct Segment {
    double x1, y1, x2, y2;
    const char* kind;
};

// The points of a circle's or an ellipse's outline (its arc alone when it has one), as a closed
// polygon when whole; a filled arc closes through its centre. Angles run counter-clockwise from 3
// o'clock, y down the page.
std::vector<double> Outline(const ShapeOp& s, bool filled)
{
    const auto& c = s.coords;
    double cx, cy, rx, ry;
    if (s.kind == ShapeOp::Circle) {
        cx = c[0], cy = c[1], rx = ry = c[2];
    } else {
        // Corners may come in either order, since the radii take the absolute difference.
        cx = (c[0] + c[2]) / 2, cy = (c[1] + c[3]) / 2, rx = std::abs(c[2] - c[0]) / 2, ry = std::abs(c[3] - c[1]) / 2;
    }
    const bool whole = std::isnan(s.start) || std::isnan(s.end);
    const double from = whole ? 0 : s.start;
    double span = whole ? 2 * std::numbers::pi : s.end - s.start;
    // An arc whose end is not past its start runs on through 3 o'clock: from 5.5 to 1 the span is
    // -4.5 + 6.283 = 1.783. Equal angles make a full turn.
    if (!whole && span <= 0) span += 2 * std::numbers::pi;
    // For a whole circle each step is 5 degrees, and the chords stay within about a thousandth of
    // the radius of the true curve.
    constexpr int kSteps = 72;
    std::vector<double> out;
    // The bound is inclusive: 73 points for 72 steps, so a whole outline ends where it began and
    // Segments needs no extra closing edge.
    for (int i = 0; i <= kSteps; ++i) {
        const double a = from + span * i / kSteps;
        out.push_back(cx + rx * std::cos(a));
        out.push_back(cy - ry * std::sin(a));
    }
    // The centre and the first point again turn the arc into a closed wedge. Segments passes
    // false, because the pen's edge is taken as the arc without its two radii.
    if (!whole && filled) {
        out.push_back(cx);
        out.push_back(cy);
        out.push_back(out[0]);
        out.push_back(out[1]);
    }
    return out;
}

// The edges a page's lines, polylines, polygons, rectangles, circles and ellipses draw with a
// visible pen.
std::vector<Segment> Segments(const std::vector<report::DrawOp>& page)
{
    std::vector<Segment> out;
    for (const auto& op : page) {
        const auto* s = std::get_if<ShapeOp>(&op);
        // White strokes are left out like the null pen: they leave no mark that could spoil a
        // text. Shapes with an unexpected number of coords fall through the branches below.
        if (!s || s->penStyle == report::PenStyle::Null || s->pen == report::Rgb{255, 255, 255}) continue;
        const auto& c = s->coords;
        if (s->kind == ShapeOp::Line && c.size() == 4) {
            out.push_back({c[0], c[1], c[2], c[3], "line"});
        } else if (s->kind == ShapeOp::Rect && c.size() == 4) {
            out.push_back({c[0], c[1], c[2], c[1], "frame"});
            out.push_back({c[2], c[1], c[2], c[3], "frame"});
            out.push_back({c[2], c[3], c[0], c[3], "frame"});
            out.push_back({c[0], c[3], c[0], c[1], "frame"});
        } else if ((s->kind == ShapeOp::Polyline || s->kind == ShapeOp::Polygon) && c.size() >= 4) {
            const char* kind = s->kind == ShapeOp::Polyline ? "curve" : "polygon";
            for (std::size_t i = 0; i + 3 < c.size(); i += 2) out.push_back({c[i], c[i + 1], c[i + 2], c[i + 3], kind});
            // A polygon's last point is joined to its first. With two points that edge would only
            // repeat the one already added, hence the minimum of six coords.
            if (s->kind == ShapeOp::Polygon && c.size() >= 6)
                out.push_back({c[c.size() - 2], c.back(), c[0], c[1], kind});
        } else if ((s->kind == ShapeOp::Circle && c.size() == 3) || (s->kind == ShapeOp::Ellipse && c.size() == 4)) {
            const std::vector<double> o = Outline(*s, false);
            const char* kind = s->kind == ShapeOp::Circle ? "circle" : "ellipse";
            for (std::size_t i = 0; i + 3 < o.size(); i += 2) out.push_back({o[i], o[i + 1], o[i + 2], o[i + 3], kind});
        }
    }
    return out;
}

struct Area {
    std::vector<double> corners;  // x y pairs of a closed polygon
    const char* kind;
};

// The areas a page fills with ink: rectangles, polygons, circles and ellipses with a brush that is
// neither transparent nor white (a white box is the ground a text is set on, not ink over it).
std::vector<Area> Filled(const std::vector<report::DrawOp>& page)
{
    // Areas get at least three corners here, which Inside and Covers rely on when they start from
    // c.size() - 2.
    std::vector<Area> out;
    for (const auto& op : page) {
        const auto* s = std::get_if<ShapeOp>(&op);
        if (!s || s->kind == ShapeOp::Line || s->kind == ShapeOp::Polyline ||
            s->brushStyle == report::BrushStyle::Transparent || s->brush == report::Rgb{255, 255, 255})
            continue;
        const auto& c = s->coords;
        if (s->kind == ShapeOp::Rect && c.size() == 4) {
            // Corners go round the rectangle in order; listed crosswise they would describe a bow
            // tie.
            out.push_back({{c[0], c[1], c[2], c[1], c[2], c[3], c[0], c[3]}, "filled rectangle"});
        } else if (s->kind == ShapeOp::Polygon && c.size() >= 6) {
            out.push_back({c, "filled polygon"});
        } else if ((s->kind == ShapeOp::Circle && c.size() == 3) || (s->kind == ShapeOp::Ellipse && c.size() == 4)) {
            out.push_back({Outline(*s, true), s->kind == ShapeOp::Circle ? "filled circle" : "filled ellipse"});
        }
    }
    return out;
}

// Whether the segment passes through the inside of `b` (Liang–Barsky clipping).
bool Crosses(const Segment& s, const Box& b)
{
    // The segment is s(t) with t from 0 to 1, and each side of the box narrows the range t0..t1
    // that is still inside. From (0,5) to (20,5) against the box 10,0 to 15,10, the left side sets
    // t0 = 0.5, the right side t1 = 0.75, and the level sides leave both alone, so it crosses.
    if (b.x2 <= b.x1 || b.y2 <= b.y1) return false;
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - b.x1, b.x2 - s.x1, s.y1 - b.y1, b.y2 - s.y1};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side, so the division below is impossible. On the side or beyond it the
        // segment misses the inside; otherwise this side sets no limit.
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        // A negative p means the segment enters across this side, a positive one that it leaves.
        if (p[i] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        // Equality counts as a miss, so a line that just touches a corner or ends on an edge is no
        // crossing.
        if (t0 >= t1) return false;
    }
    return true;
}

// Whether a point lies inside a closed polygon (even-odd).
bool Inside(const std::vector<double>& c, double x, double y)
{
    bool in = false;
    // j starts on the last corner, so the closing edge is tested too. A first point repeated at
    // the end adds an edge without height, which toggles nothing.
    for (std::size_t i = 0, j = c.size() - 2; i + 1 < c.size(); j = i, i += 2) {
        const double xi = c[i], yi = c[i + 1], xj = c[j], yj = c[j + 1];
        // The first test holds only if the edge's ends lie on different sides of y, so yj - yi is
        // never 0 in the division, and a corner exactly at y is not counted twice.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

// Whether a filled area covers part of `b`: an edge of it passes through `b`, `b` lies within it,
// or it lies within `b`.
bool Covers(const Area& a, const Box& b)
{
    if (b.x2 <= b.x1 || b.y2 <= b.y1) return false;
    const auto& c = a.corners;
    for (std::size_t i = 0, j = c.size() - 2; i + 1 < c.size(); j = i, i += 2)
        if (Crosses({c[j], c[j + 1], c[i], c[i + 1], a.kind}, b)) return true;
    // No edge runs through the inside of b by now, so b is wholly inside or wholly outside and its
    // centre answers for all of it.
    if (Inside(c, (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2)) return true;
    return c[0] > b.x1 && c[0] < b.x2 && c[1] > b.y1 && c[1] < b.y2;
}

// The part of a text's em box that holds its ink: a fifth of the em off the top and the foot, and a
// quarter of a half-width character off each side, so that a rule framing its cell does not count.
Box Core(const Run& r)
{
    // An em is pt * 20 twips and a half-width character half of that. At 10.5 pt the insets are
    // 26.25 and 42 twips, which leaves 126 of the em's 210.
    const double ix = r.pt * 2.5, iy = r.pt * 4.0;
    Box b = r.box;
    // a text turned by ±90 degrees has its em across x
    const bool turned = (b.x2 - b.x1) < (b.y2 - b.y1) && std::abs((b.x2 - b.x1) - r.pt * 20) < 1e-6;
    // The insets change places with the axes. Being narrower than high is not enough to call a
    // text turned, since a single upright half-width character is too; the width must also be one
    // em.
    if (turned) return {b.x1 + iy, b.y1 + ix, b.x2 - iy, b.y2 - ix};
    return {b.x1 + ix, b.y1 + iy, b.x2 - ix, b.y2 - iy};
}

// Compares the full ink boxes, not their cores, taking each pair of runs on a page once. Pieces of
// one and the same text are compared with each other as well.
std::vector<std::string> Overlaps(const report::PageDocument& doc, const report::TextMetrics& metrics)
{
    std::vector<std::string> out;
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const std::vector<Run> runs = Runs(doc.pages[p], metrics);
        for (std::size_t i = 0; i < runs.size(); ++i)
            for (std::size_t j = i + 1; j < runs.size(); ++j) {
                const Box &a = runs[i].box, &b = runs[j].box;
                // The shared width and height, negative when the boxes lie apart. Both must exceed
                // the slack: for 10.5 and 7 pt it is 0.1 * 20 * 7 = 14 twips, so a long but
                // shallow contact passes.
                const double dx = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
                const double dy = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
                // an exponent set against its base may touch it: a tenth of the smaller em is slack
                const double slack = 0.1 * 20 * std::min(runs[i].pt, runs[j].pt);
                if (dx > slack && dy > slack) out.push_back(Page(p) + Named(runs[i].text, a) + " / " + Named(runs[j].text, b));
            }
    }
    return out;
}

// Reports a run at most once, naming the first edge in drawing order or, failing that, the first
// filled area. Drawing order between text and area is not weighed, so a tinted ground drawn before
// its text counts too.
std::vector<std::string> Crossings(const report::PageDocument& doc, const report::TextMetrics& metrics)
{
    std::vector<std::string> out;
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const std::vector<Segment> segments = Segments(doc.pages[p]);
        const std::vector<Area> areas = Filled(doc.pages[p]);
        for (const Run& r : Runs(doc.pages[p], metrics)) {
            const Box core = Core(r);
            // The shrunken core decides, while the message shows the full box, so a reported line
            // may look further inside than the test required.
            const auto segment = std::find_if(segments.begin(), segments.end(), [&](const Segment& s) { return Crosses(s, core); });
            if (segment != segments.end()) {  // one crossing names the text
                out.push_back(Page(p) + Named(r.text, r.box) + " by " + segment->kind + " (" + Mm(segment->x1) + "," +
                              Mm(segment->y1) + ")-(" + Mm(segment->x2) + "," + Mm(segment->y2) + ")");
                // A filled shape with a visible pen is in both lists; skipping the areas here
                // keeps it from being reported twice for one text.
                continue;
            }
            const auto area = std::find_if(areas.begin(), areas.end(), [&](const Area& a) { return Covers(a, core); });
            if (area != areas.end()) {
                // An area can have many corners, so the message gives its bounding box.
                double x1 = area->corners[0], y1 = area->corners[1], x2 = x1, y2 = y1;
                for (std::size_t i = 0; i + 1 < area->corners.size(); i += 2) {
                    x1 = std::min(x1, area->corners[i]), x2 = std::max(x2, area->corners[i]);
                    y1 = std::min(y1, area->corners[i + 1]), y2 = std::max(y2, area->corners[i + 1]);
                }
                out.push_back(Page(p) + Named(r.text, r.box) + " by " + area->kind + " [" + Mm(x1) + "," + Mm(y1) + " " +
                              Mm(x2) + "," + Mm(y2) + "]");
            }
        }
    }
    return out;
}

std::vector<std::string> Outside(const report::PageDocument& doc, const report::TextMetrics& metrics)
{
    // a document drawn by the print frame carries its margins; a recording read back has the print window's
    const report::DocSetup& m = doc.setup;
    // One positive margin is enough to take all four from the document, and a zero among them then
    // stands as zero.
    const bool own = m.marginLeft > 0 || m.marginTop > 0 || m.marginRight > 0 || m.marginBottom > 0;
    const double left = own ? m.marginLeft : kMarginLeftMm * kTwipsPerMm, top = own ? m.marginTop : kMarginTopMm * kTwipsPerMm;
    const double right = own ? m.marginRight : kMarginRightMm * kTwipsPerMm, bottom = own ? m.marginBottom : kMarginBottomMm * kTwipsPerMm;
    // The top edge is raised by the first line's height for both sources of margins. With the 25
    // and 5 mm named in Checks it lies at 20 mm, 1134 twips.
    const Box area{left, top - kFirstLineMm * kTwipsPerMm, doc.width - right, doc.height - bottom};
    const std::string named = " outside [" + Mm(area.x1) + "," + Mm(area.y1) + " " + Mm(area.x2) + "," + Mm(area.y2) + "]";
    std::vector<std::string> out;
    for (std::size_t p = 0; p < doc.pages.size(); ++p)
        for (const Run& r : Runs(doc.pages[p], metrics)) {
            const Box& b = r.box;
            // One twip, about 0.02 mm, is allowed for rounding. The full box is tested here, not
            // the core.
            if (b.x1 < area.x1 - 1 || b.y1 < area.y1 - 1 || b.x2 > area.x2 + 1 || b.y2 > area.y2 + 1)
                out.push_back(Page(p) + Named(r.text, b) + named);
        }
    return out;
}

std::string Pt(double pt)
{
    char b[32];
    std::snprintf(b, sizeof b, "%gpt", pt);
    return b;
}

// The texts of a document under the least size that are not exponents, by size: an exponent is a
// smaller text on the line of the last full-size text before it, within that text's span.
std::vector<std::string> Small(const report::PageDocument& doc, const report::TextMetrics& metrics)
{
    // Rounding to 0.1 shifts a size by up to 0.05, which is added back before comparing. A size of
    // 7.8 still fails the 7.875 named in Checks, as 7.85 is less.
    constexpr double kRounding = 0.05;  // the recordings' sizes are rounded to 0.1 pt
    // Ordered by size, so the smallest is reported first.
    std::map<double, std::vector<std::string>> bySize;
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        // Starts empty on each page, so a small text at the head of a page cannot pass as an
        // exponent of the page before.
        const TextOp* base = nullptr;
        for (const auto& op : doc.pages[p]) {
            const auto* t = std::get_if<TextOp>(&op);
            if (!t) continue;
            const std::vector<textlayout::Ink> ink = textlayout::InkOf(*t, 0, metrics);
            if (ink.empty()) continue;
            if (t->font.pt + kRounding >= kLeastPt) {
                // Small texts never become the base, so several exponents in a row are all
                // measured against the same full-size text.
                base = t;
                continue;
            }
            // on the base's line (the boxes meet across), within its span
            const bool exponent = base && t->font.pt + kRounding >= kLeastExponentPt && t->angle == base->angle &&
                                  t->x >= base->x && t->x < base->x + metrics.width(base->text, base->font) &&
                                  t->y < base->y + metrics.height(base->font) && t->y + metrics.height(t->font) > base->y;
            if (!exponent)
                bySize[t->font.pt].push_back("p." + std::to_string(p + 1) + " " +
                                             Named(t->text, {ink.front().x1, ink.front().y1, ink.back().x2, ink.back().y2}));
        }
    }
    std::vector<std::string> out;
    for (const auto& [pt, texts] : bySize) {
        // One fault for each size, with the count and the first three texts. A further small text
        // changes the count and thus the string, so the expected list sees the old fault gone and
        // a new one.
        std::string f = std::to_string(texts.size()) + (texts.size() == 1 ? " text" : " texts") + " at " + Pt(pt) + " < " +
                        Pt(kLeastPt) + ": ";
        for (std::size_t i = 0; i < texts.size() && i < 3; ++i) f += (i ? ", " : "") + texts[i];
        if (texts.size() > 3) f += ", …";
        out.push_back(f);
    }
    return out;
}

}  // namespace

// Rebuilds the pages in order. Lines before the first "[page " header and lines the readers refuse
// are dropped without a report, and the margins are not set, so Outside falls back to the print
// window's.
report::PageDocument ReadRecording(const std::string& dump, bool landscape)
{
    report::PageDocument doc;
    doc.setup.landscape = landscape;
    doc.width = landscape ? report::kA4LongTwips : report::kA4ShortTwips;
    doc.height = landscape ? report::kA4ShortTwips : report::kA4LongTwips;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("[page ")) {
            doc.pages.emplace_back();
            continue;
        }
        if (doc.pages.empty() || line.empty()) continue;
        if (line.starts_with("T ")) {
            TextOp t;
            if (ReadText(line, t)) doc.pages.back().push_back(t);
        } else {
            ShapeOp s;
            if (ReadShape(line, s)) doc.pages.back().push_back(s);
        }
    }
    return doc;
}

// The names have to match those tested in RunCheck, so a new check needs an entry in both. The
// sizes and margins in the descriptions are plain text and do not follow the constants.
const std::vector<Check>& Checks()
{
    static const std::vector<Check> checks = {
        {"overlap", "no two texts' ink overlaps"},
        {"crossed", "no line, curve, frame edge or circle runs through a text, no filled area (but a white one) lies on it"},
        {"outside", "every text inside the printable area (margins 25 left, 20 right, 20 foot mm; 25 top less the first line's 5 mm)"},
        {"small", "no text under 7.875 pt (three quarters of the 10.5 pt body size), exponents down to 5.25 pt"},
    };
    return checks;
}

std::vector<std::string> RunCheck(const std::string& name, const report::PageDocument& doc)
{
    static const report::FixedPitchMetrics fixedPitch;
    return RunCheck(name, doc, fixedPitch);
}

std::vector<std::string> RunCheck(const std::string& name, const report::PageDocument& doc,
                                  const report::TextMetrics& metrics)
{
    if (name == "overlap") return Overlaps(doc, metrics);
    if (name == "crossed") return Crossings(doc, metrics);
    if (name == "outside") return Outside(doc, metrics);
    if (name == "small") return Small(doc, metrics);
    // An unknown name returns a fault instead of an empty list, so a misspelt check cannot pass as
    // one that found nothing.
    return {"no check " + name};
}

}  // namespace kelvo::testing::layoutcheck

namespace kelvo::testing::layoutcheck {

// An empty result means the two sets agree. In approve mode the file is rewritten from found and
// the result is empty whatever was there before.
std::vector<std::string> CompareWithExpected(const std::string& file, const std::set<std::string>& found)
{
    const std::filesystem::path path = std::filesystem::path(KELVO_SOURCE_DIR) / "tests/report/layoutcheck/expected" / file;
    if (const char* approve = std::getenv("KELVO_APPROVE"); approve && std::string(approve) == "1") {
        if (found.empty()) {
            // Removing a file that does not exist is no error, so this also works for a list that
            // never had one.
            std::filesystem::remove(path);  // no file lists no fault
            return {};
        }
        std::filesystem::create_directories(path.parent_path());
        // The list is written beside its target and then renamed over it, so a run broken off
        // while writing leaves the old list in place.
        const std::filesystem::path part = path.string() + ".part";
        {
            // The inner block closes the stream before the rename, so the lines are flushed by
            // then. Binary mode keeps the line ends the same on each platform.
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            for (const std::string& line : found) out << line << '\n';
        }
        std::filesystem::rename(part, path);
        return {};
    }
    std::set<std::string> expected;
    // A missing file reads as an empty list, which makes each found fault a new one.
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) expected.insert(line);
    std::vector<std::string> failures;
    for (const std::string& f : found)
        if (!expected.count(f)) failures.push_back("new fault, not in " + file + ": " + f);
    // Entries no longer found fail as well, so the list cannot keep a stale line that would later
    // hide the same fault. A fault that merely moved appears twice, once as new and once as gone.
    for (const std::string& e : expected)
        if (!found.count(e))
            failures.push_back("no longer found, delete it from " + file + " (or approve with KELVO_APPROVE=1): " + e);
    return failures;
}

}  // namespace kelvo::testing::layoutcheck
