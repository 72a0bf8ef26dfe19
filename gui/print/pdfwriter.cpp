// The program's own PDF writer (see pdfwriter.h).
//
// Every page draws in twips: its content stream starts by mapping twips from the paper's top left
// corner onto PDF points. A text is one BT..ET with its glyph numbers in one string; its glyphs
// stand where Qt's painter puts them (the baseline at the top plus the font's ascent, each glyph
// after the advances of those before it, positions in 1/64 units) and its bold, italic and
// underline are drawn as Qt draws them on a PDF: bold as a second pass moved left by half the
// underline's thickness and hidden from text extraction, italic as a 0.3 shear, the underline as a
// line below the baseline. Shapes follow the painter too: Qt's Bezier arcs and ellipses, hatches
// clipped to their shape, cosmetic pens as the thinnest line.
#include "gui/print/pdfwriter.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <ctime>
#include <functional>
#include <numbers>
#include <thread>
#include <vector>

#include "core/vb/utf8.h"
#include "gui/print/pagepainter.h"
#include "gui/print/pdffont.h"
#include "gui/print/qtmetrics.h"

namespace kelvo::gui {

namespace {

using pdf::PdfFace;

// Qt's Bezier approximation of a quarter ellipse.
constexpr double kKappa = 0.5522847498;
// Pages each building thread takes at least: a shorter document is built by one thread.
constexpr int kPagesPerThread = 8;

const QtTextMetrics& Metrics()
{
    static const QtTextMetrics metrics;
    return metrics;
}

// ---- numbers

void Num(std::string& o, double v, int decimals)
{
    char buf[64];
    if (!std::isfinite(v)) v = 0;
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    char* e = r.ptr;
    if (decimals > 0) {
        while (e[-1] == '0') --e;
        if (e[-1] == '.') --e;
    }
    if (e - buf == 2 && buf[0] == '-' && buf[1] == '0') {
        buf[0] = '0';
        e = buf + 1;
    }
    o.append(buf, e);
    o.push_back(' ');
}

// A number as Qt's PDF writer prints it: nine digits at most after the point, cut rather than
// rounded, and no more digits in all than fit nine after the first. The texts' positions are
// printed so, so that a reader places them to the last bit as in the files Qt writes.
void QtNum(std::string& o, double v)
{
    if (std::isnan(v)) {
        o += "0 ";
        return;
    }
    if (v < 0) {
        o.push_back('-');
        v = -v;
    }
    auto whole = static_cast<unsigned int>(v);
    const double frac = v - static_cast<double>(whole);
    int fraction = static_cast<int>(frac * 1000000000);
    if (fraction == 1000000000) {
        ++whole;
        fraction = 0;
    }
    char digits[16];
    int n = 0;
    for (unsigned int w = whole; w; w /= 10) digits[n++] = static_cast<char>('0' + w % 10);
    int fact = 100000000;
    if (n == 0) {
        o.push_back('0');
    } else {
        while (n) {
            o.push_back(digits[--n]);
            fact /= 10;
            fraction /= 10;
        }
    }
    if (fraction) {
        o.push_back('.');
        for (; fact; fact /= 10) o.push_back(static_cast<char>('0' + (fraction / fact) % 10));
        while (o.back() == '0') o.pop_back();
    }
    o.push_back(' ');
}

// The value QtNum prints for `v`, exactly, in units of 1e-9.
long long QtNumUnits(double v)
{
    if (std::isnan(v)) return 0;
    const bool negative = v < 0;
    if (negative) v = -v;
    auto whole = static_cast<unsigned int>(v);
    const double frac = v - static_cast<double>(whole);
    long long fraction = static_cast<int>(frac * 1000000000);
    if (fraction == 1000000000) {
        ++whole;
        fraction = 0;
    }
    long long scale = 1;
    for (unsigned int w = whole; w; w /= 10) {
        fraction /= 10;
        scale *= 10;
    }
    const long long units = static_cast<long long>(whole) * 1000000000 + fraction * scale;
    return negative ? -units : units;
}

// A number given in units of 1e-9, as a decimal without trailing zeros, and a blank.
void UnitsNum(std::string& o, long long units)
{
    if (units < 0) {
        o.push_back('-');
        units = -units;
    }
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, units / 1000000000);
    o.append(buf, end);
    if (long long fraction = units % 1000000000) {
        char digits[9];
        for (int i = 8; i >= 0; --i, fraction /= 10) digits[i] = static_cast<char>('0' + fraction % 10);
        int n = 9;
        while (digits[n - 1] == '0') --n;
        o.push_back('.');
        o.append(digits, static_cast<std::size_t>(n));
    }
    o.push_back(' ');
}

// What a reader that adds a number's digits one by one (as poppler's lexer does) takes a number
// printed by UnitsNum for: the whole part, then each tenth, hundredth, ... added with a scale that is
// multiplied by 0.1 each digit.
double ReadBack(long long units)
{
    const bool negative = units < 0;
    if (negative) units = -units;
    double value = static_cast<double>(units / 1000000000);
    long long fraction = units % 1000000000;
    double scale = 0.1;
    for (long long place = 100000000; fraction && place; place /= 10, scale *= 0.1) {
        value = value + scale * static_cast<double>(fraction / place);
        fraction %= place;
    }
    return negative ? -value : value;
}

void Int(std::string& o, long long v)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    o.append(buf, r.ptr);
}

void Hex4(std::string& o, unsigned v)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    o.push_back(kDigits[(v >> 12) & 0xF]);
    o.push_back(kDigits[(v >> 8) & 0xF]);
    o.push_back(kDigits[(v >> 4) & 0xF]);
    o.push_back(kDigits[v & 0xF]);
}

// Qt's 26.6 fixed point of a position (cut towards zero).
double Fixed(double v) { return std::trunc(v * 64.0) / 64.0; }

// The pixel size Qt gives a font of `pt` points painted in twips on the PDF writer's 1200-dpi
// device: the point size scaled for the device, rounded to hundredths of a pixel and then to
// whole pixels.
int PixelSize(double pt)
{
    const double points = std::max(0.01, pt * 1440.0 / 1200.0);
    const double pixels = std::floor((points * 1200.0) * 100 / 72.0 + 0.5) / 100;
    return std::max(1, static_cast<int>(pixels + 0.5));
}

// ---- geometry

struct Pt {
    double x = 0, y = 0;
};
bool Same(Pt a, Pt b)
{
    auto fuzzy = [](double p, double q) {
        if (p == 0 || q == 0) return std::fabs(p - q) <= 1e-12;
        return std::fabs(p - q) * 1e12 <= std::min(std::fabs(p), std::fabs(q));
    };
    return fuzzy(a.x, b.x) && fuzzy(a.y, b.y);
}

// A painter path: subpaths of lines and cubic curves.
struct Path {
    enum Kind : char { Move, Line, Curve };
    std::vector<Kind> kinds;
    std::vector<Pt> pts;  // one for Move and Line, three for Curve
    void moveTo(Pt p)
    {
        if (!kinds.empty() && kinds.back() == Move) {
            pts.back() = p;
            return;
        }
        kinds.push_back(Move);
        pts.push_back(p);
    }
    void lineTo(Pt p)
    {
        if (!pts.empty() && Same(pts.back(), p)) return;
        kinds.push_back(Line);
        pts.push_back(p);
    }
    void cubicTo(Pt c1, Pt c2, Pt e)
    {
        kinds.push_back(Curve);
        pts.insert(pts.end(), {c1, c2, e});
    }
    // Closes the subpath begun last with a line back to its start.
    void close()
    {
        std::size_t at = pts.size(), k = kinds.size();
        while (k > 0) {
            --k;
            at -= kinds[k] == Curve ? 3 : 1;
            if (kinds[k] == Move) break;
        }
        if (at < pts.size()) lineTo(pts[at]);
    }
};

// Qt's Bezier of one parameter interval of `b` (four points).
std::array<Pt, 4> SplitLeft(std::array<Pt, 4>& b, double t)
{
    std::array<Pt, 4> l;
    auto lerp = [](Pt p, Pt q, double s) { return Pt{p.x + s * (q.x - p.x), p.y + s * (q.y - p.y)}; };
    l[0] = b[0];
    l[1] = lerp(b[0], b[1], t);
    l[2] = lerp(b[1], b[2], t);  // held for a moment
    b[2] = lerp(b[2], b[3], t);
    b[1] = lerp(l[2], b[2], t);
    l[2] = lerp(l[1], l[2], t);
    l[3] = b[0] = lerp(l[2], b[1], t);
    return l;
}
std::array<Pt, 4> OnInterval(std::array<Pt, 4> b, double t0, double t1)
{
    if (t0 == 0 && t1 == 1) return b;
    SplitLeft(b, t0);
    return SplitLeft(b, (t1 - t0) / (1 - t0));
}

bool FuzzyZero(double v) { return std::fabs(v) <= 1e-12; }
bool FuzzyEqual(double p, double q) { return std::fabs(p - q) * 1e12 <= std::min(std::fabs(p), std::fabs(q)); }

// The curve parameter of an arc angle (degrees, 0..90) on Qt's quarter ellipse.
double TForArcAngle(double angle)
{
    if (FuzzyZero(angle)) return 0;
    if (FuzzyEqual(angle, 90)) return 1;
    const double radians = angle * std::numbers::pi / 180.0;
    const double cosAngle = std::cos(radians), sinAngle = std::sin(radians);
    const double k = kKappa;
    double tc = angle / 90;
    for (int i = 0; i < 2; ++i)
        tc -= ((((2 - 3 * k) * tc + 3 * (k - 1)) * tc) * tc + 1 - cosAngle) / (((6 - 9 * k) * tc + 6 * (k - 1)) * tc);
    double ts = tc;
    for (int i = 0; i < 2; ++i)
        ts -= ((((3 * k - 2) * ts - 6 * k + 3) * ts + 3 * k) * ts - sinAngle) / (((9 * k - 6) * ts + 12 * k - 6) * ts + 3 * k);
    return 0.5 * (tc + ts);
}

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    Pt center() const { return {x + w / 2, y + h / 2}; }
};

// The point of the ellipse in `r` at `angle` degrees, as Qt finds it.
Pt EllipsePoint(const Box& r, double angle)
{
    if (r.w == 0 && r.h == 0) return {};
    const double theta = angle - 360 * std::floor(angle / 360);
    double t = theta / 90;
    const int quadrant = static_cast<int>(t);
    t -= quadrant;
    t = TForArcAngle(90 * t);
    if (quadrant & 1) t = 1 - t;
    const double mt = 1 - t;
    double b = mt * mt, c = t * t;
    const double d = c * t, a = b * mt;
    b *= 3 * t;
    c *= 3 * mt;
    Pt p{a + b + c * kKappa, d + c + b * kKappa};
    if (quadrant == 1 || quadrant == 2) p.x = -p.x;
    if (quadrant == 0 || quadrant == 1) p.y = -p.y;
    const Pt ctr = r.center();
    return {ctr.x + r.w / 2 * p.x, ctr.y + r.h / 2 * p.y};
}

// Qt's curves of the arc of the ellipse in `r` from `start` over `sweep` degrees: the start point,
// and the curves' points (three a curve) in `curves`.
Pt ArcCurves(const Box& r, double start, double sweep, std::vector<Pt>& curves)
{
    curves.clear();
    const double x = r.x, y = r.y, w = r.w, h = r.h, w2 = w / 2, h2 = h / 2, w2k = w2 * kKappa, h2k = h2 * kKappa;
    const Pt points[13] = {{x + w, y + h2},
                           {x + w, y + h2 + h2k}, {x + w2 + w2k, y + h}, {x + w2, y + h},
                           {x + w2 - w2k, y + h}, {x, y + h2 + h2k}, {x, y + h2},
                           {x, y + h2 - h2k}, {x + w2 - w2k, y}, {x + w2, y},
                           {x + w2 + w2k, y}, {x + w, y + h2 - h2k}, {x + w, y + h2}};
    sweep = std::clamp(sweep, -360.0, 360.0);
    if (start == 0.0) {
        if (sweep == 360.0) {
            for (int i = 11; i >= 0; --i) curves.push_back(points[i]);
            return points[12];
        }
        if (sweep == -360.0) {
            for (int i = 1; i <= 12; ++i) curves.push_back(points[i]);
            return points[0];
        }
    }
    int startSegment = static_cast<int>(std::floor(start / 90));
    int endSegment = static_cast<int>(std::floor((start + sweep) / 90));
    double startT = (start - startSegment * 90) / 90;
    double endT = (start + sweep - endSegment * 90) / 90;
    const int delta = sweep > 0 ? 1 : -1;
    if (delta < 0) {
        startT = 1 - startT;
        endT = 1 - endT;
    }
    if (FuzzyZero(startT - 1)) {
        startT = 0;
        startSegment += delta;
    }
    if (FuzzyZero(endT)) {
        endT = 1;
        endSegment -= delta;
    }
    startT = TForArcAngle(startT * 90);
    endT = TForArcAngle(endT * 90);
    const bool splitAtStart = !FuzzyZero(startT);
    const bool splitAtEnd = !FuzzyZero(endT - 1);
    const int end = endSegment + delta;
    if (startSegment == end) {
        const int j = 3 * (3 - ((startSegment % 4) + 4) % 4);
        return delta > 0 ? points[j + 3] : points[j];
    }
    const Pt startPoint = EllipsePoint(r, start), endPoint = EllipsePoint(r, start + sweep);
    for (int i = startSegment; i != end; i += delta) {
        const int j = 3 * (3 - ((i % 4) + 4) % 4);
        std::array<Pt, 4> b = delta > 0 ? std::array<Pt, 4>{points[j + 3], points[j + 2], points[j + 1], points[j]}
                                        : std::array<Pt, 4>{points[j], points[j + 1], points[j + 2], points[j + 3]};
        if (startSegment == endSegment && FuzzyEqual(startT, endT)) return startPoint;
        if (i == startSegment) {
            if (i == endSegment && splitAtEnd) b = OnInterval(b, startT, endT);
            else if (splitAtStart) b = OnInterval(b, startT, 1);
        } else if (i == endSegment && splitAtEnd) {
            b = OnInterval(b, 0, endT);
        }
        curves.insert(curves.end(), {b[1], b[2], b[3]});
    }
    curves.back() = endPoint;
    return startPoint;
}

void AddEllipse(Path& path, const Box& r)
{
    std::vector<Pt> c;
    path.moveTo(ArcCurves(r, 0, -360, c));
    for (std::size_t i = 0; i + 2 < c.size(); i += 3) path.cubicTo(c[i], c[i + 1], c[i + 2]);
}

void ArcTo(Path& path, const Box& r, double start, double sweep)
{
    std::vector<Pt> c;
    path.lineTo(ArcCurves(r, start, sweep, c));
    for (std::size_t i = 0; i + 2 < c.size(); i += 3) path.cubicTo(c[i], c[i + 1], c[i + 2]);
}

// The exact bounds of `path`, curves by their extremes, as QPainterPath::boundingRect gives them.
Box Bounds(const Path& path)
{
    if (path.pts.empty()) return {};
    double x0 = path.pts[0].x, x1 = x0, y0 = path.pts[0].y, y1 = y0;
    auto add = [&](Pt p) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    };
    std::size_t at = 0;
    Pt last = path.pts[0];
    for (Path::Kind k : path.kinds) {
        if (k != Path::Curve) {
            last = path.pts[at++];
            add(last);
            continue;
        }
        const Pt p0 = last, p1 = path.pts[at], p2 = path.pts[at + 1], p3 = path.pts[at + 2];
        at += 3;
        add(p3);
        auto extremes = [&](double a0, double a1, double a2, double a3) {
            // derivative: 3(-a0 + 3a1 - 3a2 + a3) t^2 + 6(a0 - 2a1 + a2) t + 3(a1 - a0)
            const double qa = -a0 + 3 * a1 - 3 * a2 + a3, qb = 2 * (a0 - 2 * a1 + a2), qc = a1 - a0;
            double ts[2];
            int n = 0;
            if (std::fabs(qa) < 1e-12) {
                if (std::fabs(qb) > 1e-12) ts[n++] = -qc / qb;
            } else {
                const double disc = qb * qb - 4 * qa * qc;
                if (disc >= 0) {
                    const double s = std::sqrt(disc);
                    ts[n++] = (-qb + s) / (2 * qa);
                    ts[n++] = (-qb - s) / (2 * qa);
                }
            }
            for (int i = 0; i < n; ++i) {
                const double t = ts[i];
                if (t <= 0 || t >= 1) continue;
                const double mt = 1 - t;
                const Pt p{mt * mt * mt * p0.x + 3 * mt * mt * t * p1.x + 3 * mt * t * t * p2.x + t * t * t * p3.x,
                           mt * mt * mt * p0.y + 3 * mt * mt * t * p1.y + 3 * mt * t * t * p2.y + t * t * t * p3.y};
                add(p);
            }
        };
        extremes(p0.x, p1.x, p2.x, p3.x);
        extremes(p0.y, p1.y, p2.y, p3.y);
        last = p3;
    }
    return {x0, y0, x1 - x0, y1 - y0};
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

// ---- one page's content

struct FaceUse {
    const PdfFace* face = nullptr;
    std::string name;            // the recorded font name
};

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

// From the 1200-dpi points to twips.
constexpr const char* kTwips = "q 0.833333333 0 0 0.833333333 0 0 cm\n";
constexpr double kTwipScale = 1200.0 / 1440.0;

class PageWriter {
public:
    PageWriter(const std::vector<FaceUse>& faces, double pageHeightPt) : faces_(faces), heightPt_(pageHeightPt)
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
    // such a matrix is in force and a reader adding up the move lands on the very double it would
    // read from that matrix, the shorter move from the text before by the exact difference of the
    // printed numbers. A reader keeps a move's sum in text space and adds the matrix's origin to
    // it, so the check works that sum out as the reader does.
    void upright(double x, double y)
    {
        const long long ux = QtNumUnits(x), uy = QtNumUnits(y);
        if (lineSet_) {
            const long long dx = ux - lineX_, dy = lineY_ - uy;
            const double sumX = lineSumX_ + ReadBack(dx), sumY = lineSumY_ + ReadBack(dy);
            const double zero = 0.0, minusOne = -1.0;
            if ((sumX + zero * sumY) + originX_ == ReadBack(ux) && (zero * sumX + minusOne * sumY) + originY_ == ReadBack(uy)) {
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
    void point(Pt p, const char* op)
    {
        Num(o_, p.x, 2);
        Num(o_, p.y, 2);
        o_ += op;
    }

    // The path's construction; a subpath that ends where it began is closed, as Qt writes it.
    void path(const Path& p)
    {
        std::size_t at = 0;
        Pt first{};
        bool open = false;
        for (Path::Kind k : p.kinds) {
            if (k == Path::Move) {
                if (open && Same(first, p.pts[at - 1])) o_ += "h\n";
                first = p.pts[at];
                open = true;
                point(p.pts[at++], "m\n");
            } else if (k == Path::Line) {
                point(p.pts[at++], "l\n");
            } else {
                point(p.pts[at], "");
                point(p.pts[at + 1], "");
                point(p.pts[at + 2], "c\n");
                at += 3;
            }
        }
        if (open && at > 0 && Same(first, p.pts[at - 1])) o_ += "h\n";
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

    static Box Normalized(Pt a, Pt b)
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

    // A text as Qt's painter draws it: cut into runs of one script, each run drawn on its own
    // after the advances of those before it, with its own underline.
    void text(const report::TextOp& t)
    {
        const std::size_t fi = faceOf(t.font.name);
        const PdfFace& face = *faces_[fi].face;
        std::vector<char>& used = used_[fi];
        const int pixels = PixelSize(t.font.pt);
        glyphs_.clear();
        runs_.clear();
        int script = kCommonScript;
        for (std::size_t i = 0; i < t.text.size();) {
            const Utf8Char ch = Utf8CharAt(t.text, i);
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
        if (glyphs_.empty()) return;
        runs_.push_back(glyphs_.size());

        const double ascent = Metrics().ascent(t.font);
        const bool rotated = t.angle != 0;
        double x = 0, y = 0;  // the first run's origin in the text's frame
        flushLines();
        colour(t.colour, false);
        if (!rotated) {
            x = Fixed(t.x);
            y = t.y + ascent;
        } else {
            // The painter's matrix of the text: twips turned about the text's corner, on the
            // 1200-dpi points.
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
            if (t.font.bold) {
                lineSet_ = 0;
                o_ += matrix;
                o_ += "/Span << /ActualText <> >> BDC\n";
                QtNum(o_, gx - 0.5 * face.lineThickness(pixels));
                QtNum(o_, -baseline);
                o_ += "Td ";
                o_ += show;
                o_ += "EMC\n";
            }
            if (t.font.underline) {
                endText();
                const double under = y + std::ceil(face.underlineOffset(pixels)) + 0.5;
                Pen line;
                line.colour = t.colour;
                line.width = face.lineThickness(pixels);
                line.cap = 0;
                line.join = state_.join;
                line.miter = state_.miter;
                pen(line);
                point({std::floor(x), under}, "m\n");
                point({std::floor(x + width), under}, "l\nS\n");
            }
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
    std::string o_;
    State state_;
    std::vector<std::uint16_t> glyphs_;
    std::vector<std::size_t> runs_;  // where each script run of the text ends
    std::vector<std::vector<char>> used_;
    std::size_t lastFace_ = 0;
    bool inText_ = false, openLines_ = false;
    // The upright text matrix in force in the text object (lineSet_ 1; 0 for none): where the last
    // text was placed (QtNum units), the matrix's origin as a reader has it and the sum of the
    // moves since, as the reader adds them up.
    long long lineX_ = 0, lineY_ = 0;
    double originX_ = 0, originY_ = 0, lineSumX_ = 0, lineSumY_ = 0;
    int lineSet_ = 0;
    std::pair<long, int> font_{-1, 0};  // the face and size set last
};

// ---- the file

std::string Compressed(const std::string& data)
{
    const QByteArray packed = qCompress(QByteArray::fromRawData(data.data(), static_cast<qsizetype>(data.size())));
    // qCompress puts the length before the zlib stream.
    return packed.size() > 4 ? std::string(packed.constData() + 4, static_cast<std::size_t>(packed.size() - 4)) : std::string();
}

// `utf8` as a PDF text string: UTF-16BE with its byte order mark, in hexadecimal.
std::string TextString(std::string_view utf8)
{
    std::string o = "<FEFF";
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Char ch = Utf8CharAt(utf8, i);
        i += ch.bytes;
        if (ch.code >= 0x10000) {
            const char32_t v = ch.code - 0x10000;
            Hex4(o, 0xD800 + (v >> 10));
            Hex4(o, 0xDC00 + (v & 0x3FF));
        } else {
            Hex4(o, ch.code);
        }
    }
    return o + ">";
}

// The creation date as Qt writes it: local time with its offset from UTC.
std::string CreationDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[64];
    std::strftime(buf, sizeof buf, "D:%Y%m%d%H%M%S", &local);
    std::string s = buf;
    const long offset = local.tm_gmtoff;
    if (offset == 0) return s + "Z";
    const long minutes = std::labs(offset) / 60;
    std::snprintf(buf, sizeof buf, "%c%02ld'%02ld'", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return s + buf;
}

// Six capitals naming the subset of face `index` that holds `used`.
std::string SubsetTag(const std::vector<char>& used, std::size_t index)
{
    std::uint64_t h = 1469598103934665603ull ^ index;
    for (std::size_t g = 0; g < used.size(); ++g)
        if (used[g]) h = (h ^ g) * 1099511628211ull;
    std::string tag(6, 'A');
    for (char& c : tag) {
        c = static_cast<char>('A' + h % 26);
        h /= 26;
    }
    return tag;
}

class FileWriter {
public:
    explicit FileWriter(std::size_t objects) : offsets_(objects + 1, 0) {}
    std::string out;
    void begin(int n)
    {
        offsets_[static_cast<std::size_t>(n)] = out.size();
        Int(out, n);
        out += " 0 obj\n";
    }
    void end() { out += "endobj\n"; }
    void stream(int n, std::string_view dict, const std::string& data)
    {
        begin(n);
        out += "<<\n/Length ";
        Int(out, static_cast<long long>(data.size()));
        out += "\n";
        out += dict;
        out += ">>\nstream\n";
        out += data;
        out += "\nendstream\n";
        end();
    }
    void finish(int root, int info)
    {
        const std::size_t xref = out.size();
        out += "xref\n0 ";
        Int(out, static_cast<long long>(offsets_.size()));
        out += "\n0000000000 65535 f \n";
        char entry[24];
        for (std::size_t n = 1; n < offsets_.size(); ++n) {
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offsets_[n]);
            out += entry;
        }
        out += "trailer\n<<\n/Size ";
        Int(out, static_cast<long long>(offsets_.size()));
        out += "\n/Info ";
        Int(out, info);
        out += " 0 R\n/Root ";
        Int(out, root);
        out += " 0 R\n>>\nstartxref\n";
        Int(out, static_cast<long long>(xref));
        out += "\n%%EOF\n";
    }

private:
    std::vector<std::size_t> offsets_;
};

void WriteFace(FileWriter& w, int base, const PdfFace& face, std::size_t index, const std::vector<char>& used)
{
    const std::string& name = face.postscriptName();
    // Type 0 font
    w.begin(base);
    w.out += "<< /Type /Font\n/Subtype /Type0\n/BaseFont /" + name + "\n/Encoding /Identity-H\n/DescendantFonts [";
    Int(w.out, base + 1);
    w.out += " 0 R]\n/ToUnicode ";
    Int(w.out, base + 4);
    w.out += " 0 R>>\n";
    w.end();
    // its CID font with the widths of the glyphs used
    w.begin(base + 1);
    w.out += "<< /Type /Font\n/Subtype /CIDFontType2\n/BaseFont /" + name +
             "\n/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>\n/FontDescriptor ";
    Int(w.out, base + 2);
    w.out += " 0 R\n/CIDToGIDMap /Identity\n/W [";
    for (std::size_t g = 0; g < used.size();) {
        if (!used[g]) {
            ++g;
            continue;
        }
        Int(w.out, static_cast<long long>(g));
        w.out += " [";
        for (; g < used.size() && used[g]; ++g) Num(w.out, face.Thousandths(face.advanceUnits(static_cast<std::uint16_t>(g))), 6);
        w.out += "]\n";
    }
    w.out += "]\n>>\n";
    w.end();
    // the descriptor
    w.begin(base + 2);
    w.out += "<< /Type /FontDescriptor\n/FontName /" + SubsetTag(used, index) + "+" + name + "\n/Flags 4\n/FontBBox [";
    for (int i = 0; i < 4; ++i) QtNum(w.out, face.bbox(i));
    w.out += "]\n/ItalicAngle 0\n/Ascent ";
    QtNum(w.out, face.ascent());
    w.out += "\n/Descent ";
    QtNum(w.out, face.descent());
    w.out += "\n/CapHeight ";
    QtNum(w.out, face.ascent());
    w.out += "\n/StemV ";
    QtNum(w.out, face.stemV());
    w.out += "\n/FontFile2 ";
    Int(w.out, base + 3);
    w.out += " 0 R\n>>\n";
    w.end();
    // the font file
    const std::string font = face.Subset(used);
    std::string dict = "/Length1 ";
    Int(dict, static_cast<long long>(font.size()));
    dict += "\n/Filter /FlateDecode\n";
    w.stream(base + 3, dict, Compressed(font));
    // what each glyph reads as
    std::vector<std::uint16_t> mapped;
    for (std::size_t g = 1; g < used.size(); ++g)
        if (used[g] && face.character(static_cast<std::uint16_t>(g))) mapped.push_back(static_cast<std::uint16_t>(g));
    std::string cmap =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    for (std::size_t k = 0; k < mapped.size(); k += 100) {
        const std::size_t n = std::min<std::size_t>(100, mapped.size() - k);
        Int(cmap, static_cast<long long>(n));
        cmap += " beginbfchar\n";
        for (std::size_t i = k; i < k + n; ++i) {
            cmap += '<';
            Hex4(cmap, mapped[i]);
            cmap += "> <";
            Hex4(cmap, face.character(mapped[i]));
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    w.stream(base + 4, "/Filter /FlateDecode\n", Compressed(cmap));
}

}  // namespace

std::string PdfDocumentBytes(const report::PageDocument& doc, std::string* why)
{
    const int pages = static_cast<int>(doc.pages.size());
    // The faces of the document: each recorded font name met, the footer's among them.
    std::vector<FaceUse> faces;
    auto need = [&](const std::string& name) {
        if (!faces.empty() && faces.back().name == name) return true;
        for (const FaceUse& f : faces)
            if (f.name == name) return true;
        report::FontSpec spec;
        spec.name = name;
        const PdfFace* face = PdfFace::Of(spec);
        if (!face) {
            if (why) *why = "no TrueType font for " + name;
            return false;
        }
        faces.push_back({face, name});
        return true;
    };
    const std::string* last = nullptr;
    for (const auto& page : doc.pages)
        for (const report::DrawOp& op : page)
            if (const auto* t = std::get_if<report::TextOp>(&op)) {
                if (last && *last == t->font.name) continue;
                last = &t->font.name;
                if (!need(t->font.name)) return {};
            }
    if (!doc.setup.footer.empty() && pages > 0) {
        for (const report::TextOp& t : FooterTexts(doc, 1))
            if (!need(t.font.name)) return {};
    }

    const bool landscape = doc.setup.landscape;
    const double widthPt = landscape ? 842 : 595, heightPt = landscape ? 595 : 842;

    // Every page's content, built and compressed by as many threads as the machine has when the
    // pages are many; each thread marks the glyphs its pages use.
    std::vector<std::string> contents(static_cast<std::size_t>(pages));
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int threads = std::clamp(pages / kPagesPerThread, 1, cores);
    std::vector<PageWriter> writers;
    writers.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) writers.emplace_back(faces, heightPt);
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
    std::vector<std::vector<char>> used = std::move(writers[0].used());
    for (std::size_t t = 1; t < writers.size(); ++t)
        for (std::size_t f = 0; f < used.size(); ++f) {
            const std::vector<char>& other = writers[t].used()[f];
            for (std::size_t g = 0; g < used[f].size(); ++g) used[f][g] |= other[g];
        }

    // Objects: 1 information, 2 catalogue, 3 page tree, 4 graphics state, 5 resources, five for
    // each face, then each page and its content.
    const int firstFace = 6;
    const int firstPage = firstFace + 5 * static_cast<int>(faces.size());
    const int objects = firstPage + 2 * pages - 1;
    FileWriter w(static_cast<std::size_t>(objects));
    std::size_t total = 4096;
    for (const std::string& c : contents) total += c.size() + 160;
    w.out.reserve(total);
    w.out += "%PDF-1.4\n%\xC3\xA2\xC3\xA3\n";
    w.begin(1);
    w.out += "<<\n";
    if (!doc.setup.title.empty()) w.out += "/Title " + TextString(doc.setup.title) + "\n";
    w.out += "/Creator " + TextString("KELVO") + "\n/Producer " + TextString("Qt " QT_VERSION_STR) +
             "\n/CreationDate (" + CreationDate() + ")\n>>\n";
    w.end();
    w.begin(2);
    w.out += "<<\n/Type /Catalog\n/Pages 3 0 R\n>>\n";
    w.end();
    std::string mediaBox = "/MediaBox [0 0 ";
    Num(mediaBox, widthPt, 0);
    Num(mediaBox, heightPt, 0);
    mediaBox.back() = ']';
    w.begin(3);
    w.out += "<<\n/Type /Pages\n/Kids [";
    for (int k = 0; k < pages; ++k) {
        if (k % 16 == 0) w.out += '\n';
        Int(w.out, firstPage + 2 * k);
        w.out += " 0 R ";
    }
    w.out += "]\n/Count ";
    Int(w.out, pages);
    // Every page takes its paper and resources from here.
    w.out += "\n/Resources 5 0 R\n" + mediaBox + "\n>>\n";
    w.end();
    w.begin(4);
    w.out += "<<\n/Type /ExtGState\n/SA true\n/SM 0.02\n/ca 1.0\n/CA 1.0\n/AIS false\n/SMask /None>>\n";
    w.end();
    w.begin(5);
    w.out += "<<\n/ExtGState << /GSa 4 0 R >>\n/Font <<";
    for (std::size_t f = 0; f < faces.size(); ++f) {
        w.out += " /F";
        Int(w.out, static_cast<long long>(f + 1));
        w.out += ' ';
        Int(w.out, firstFace + 5 * static_cast<int>(f));
        w.out += " 0 R";
    }
    w.out += " >>\n>>\n";
    w.end();
    for (std::size_t f = 0; f < faces.size(); ++f)
        WriteFace(w, firstFace + 5 * static_cast<int>(f), *faces[f].face, f, used[f]);
    for (int k = 0; k < pages; ++k) {
        const int n = firstPage + 2 * k;
        w.begin(n);
        w.out += "<<\n/Type /Page\n/Parent 3 0 R\n/Contents ";
        Int(w.out, n + 1);
        w.out += " 0 R\n>>\n";
        w.end();
        w.stream(n + 1, "/Filter /FlateDecode\n", contents[static_cast<std::size_t>(k)]);
        std::string().swap(contents[static_cast<std::size_t>(k)]);
    }
    w.finish(2, 1);
    return std::move(w.out);
}

}  // namespace kelvo::gui
