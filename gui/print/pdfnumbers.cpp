// The numbers of the PDF writer (see pdfnumbers.h).
#include "gui/print/pdfnumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kelvo::gui::pdf {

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

}  // namespace kelvo::gui::pdf
