// Val and the data files' number text, independent of the C locale.
#include "core/vb/vbtext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace kelvo {

namespace {

// Exponent magnitude beyond which a decimal exponent is only counted, not accumulated.
constexpr long kExponentSaturation = 100000;

// The numeric prefix of a text, taken apart as Val reads it.
struct NumericPrefix {
    bool negative = false;
    std::string number;      // digits with at most one ".", then "e" and the exponent if one was read
    bool hasDigits = false;  // at least one mantissa digit was read
    bool allZero = true;     // every mantissa digit is 0
    long magnitude = 0;      // decimal exponent of the first non-zero mantissa digit, exponent included
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters that Val drops wherever they stand, so that "1 000" reads 1000.
bool IsValBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

NumericPrefix ScanNumber(std::string_view text)
{
    std::string stripped;
    std::string_view s = text;
    if (s.find_first_of(" \t\n") != std::string_view::npos) {
        for (char c : text)
            if (!IsValBlank(c)) stripped += c;
        s = stripped;
    }

    NumericPrefix p;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        p.negative = s[i] == '-';
        ++i;
    }

    // Mantissa: digits with at most one point.
    bool seenPoint = false;
    long intDigits = 0;         // significant digits before the point
    long leadingFracZeros = 0;  // zeros after the point before the first non-zero digit
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == '.' && !seenPoint) {
            seenPoint = true;
            p.number += c;
        } else if (IsDigit(c)) {
            p.hasDigits = true;
            p.number += c;
            if (c != '0') {
                if (p.allZero && seenPoint) p.magnitude = -(leadingFracZeros + 1);
                p.allZero = false;
            }
            if (!seenPoint && !p.allZero) ++intDigits;
            if (seenPoint && p.allZero) ++leadingFracZeros;
        } else {
            break;
        }
    }
    if (!p.hasDigits) return p;
    if (intDigits > 0) p.magnitude = intDigits - 1;

    // Exponent: E, e, D or d, an optional sign and at least one digit; otherwise not part of the number.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            expNegative = s[j] == '-';
            ++j;
        }
        if (j < s.size() && IsDigit(s[j])) {
            std::string exponent = expNegative ? "e-" : "e";
            long value = 0;
            for (; j < s.size() && IsDigit(s[j]); ++j) {
                exponent += s[j];
                if (value < kExponentSaturation) value = value * 10 + (s[j] - '0');
            }
            p.number += exponent;
            p.magnitude += expNegative ? -value : value;
        }
    }
    return p;
}

// Converts the scanned prefix to T, correctly rounded; out-of-range magnitudes become inf or 0.
template <class T>
T ToNumber(const NumericPrefix& p)
{
    if (!p.hasDigits || p.allZero) return T(0);
    T value{};
    const char* first = p.number.data();
    const char* last = first + p.number.size();
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        value = p.magnitude > 0 ? std::numeric_limits<T>::infinity() : T(0);
    } else if (ec != std::errc()) {
        value = T(0);
    }
    (void)ptr;
    return p.negative ? -value : value;
}

// Writes the text of a finite value with at most `digits` significant digits in the data files' form
// into `out` (room for kNumTextMaxChars characters) and returns its length.
std::size_t FormatSignificant(char* out, double value, int digits)
{
    char* p = out;
    if (value == 0.0) {
        *p++ = '0';
        return 1;
    }

    // Scientific text of the value rounded to `digits` significant digits, e.g. "-1.234568e+07".
    std::array<char, 64> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific,
                             digits - 1);
    std::string_view sci(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));

    bool negative = false;
    if (!sci.empty() && sci.front() == '-') {
        negative = true;
        sci.remove_prefix(1);
    }
    std::size_t ePos = sci.find('e');
    std::array<char, 64> mantissa{};  // the mantissa's digits without the point
    int n = 0;
    for (char c : sci.substr(0, ePos))
        if (c != '.') mantissa[static_cast<std::size_t>(n++)] = c;
    int exponent = 0;
    std::string_view expText = sci.substr(ePos + 1);
    std::from_chars(expText.data() + (expText.front() == '+' ? 1 : 0), expText.data() + expText.size(),
                    exponent);
    while (n > 1 && mantissa[static_cast<std::size_t>(n - 1)] == '0') --n;
    auto digitsFrom = [&](int from) {
        for (int k = from; k < n; ++k) *p++ = mantissa[static_cast<std::size_t>(k)];
    };

    if (negative) *p++ = '-';
    if (exponent > -5 && exponent < digits) {
        if (exponent >= 0) {
            // Integer part: the first exponent+1 digits, padded with zeros.
            for (int k = 0; k <= exponent; ++k) *p++ = k < n ? mantissa[static_cast<std::size_t>(k)] : '0';
            if (n > exponent + 1) {
                *p++ = '.';
                digitsFrom(exponent + 1);
            }
        } else {
            *p++ = '0';
            *p++ = '.';
            for (int k = 0; k < -exponent - 1; ++k) *p++ = '0';
            digitsFrom(0);
        }
        return static_cast<std::size_t>(p - out);
    }

    *p++ = mantissa[0];
    if (n > 1) {
        *p++ = '.';
        digitsFrom(1);
    }
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    int absExp = exponent < 0 ? -exponent : exponent;
    if (absExp < 10) *p++ = '0';
    p = std::to_chars(p, out + kNumTextMaxChars, absExp).ptr;
    return static_cast<std::size_t>(p - out);
}

std::string_view NotFiniteText(double value)
{
    if (std::isnan(value)) return "-1.#IND";
    return value > 0 ? "1.#INF" : "-1.#INF";
}

// The text of a value that is not finite, copied into `out`.
std::size_t CopyText(char* out, std::string_view text)
{
    std::copy(text.begin(), text.end(), out);
    return text.size();
}

}  // namespace

double Val(std::string_view text) { return ToNumber<double>(ScanNumber(text)); }

float ValF(std::string_view text) { return ToNumber<float>(ScanNumber(text)); }

std::string_view NumText(float value, NumTextBuffer& buf)
{
    const std::size_t n = std::isfinite(value) ? FormatSignificant(buf.data(), static_cast<double>(value), kSingleDigits)
                                               : CopyText(buf.data(), NotFiniteText(value));
    return {buf.data(), n};
}

std::string_view NumText(double value, NumTextBuffer& buf)
{
    const std::size_t n = std::isfinite(value) ? FormatSignificant(buf.data(), value, kDoubleDigits)
                                               : CopyText(buf.data(), NotFiniteText(value));
    return {buf.data(), n};
}

std::string NumText(float value)
{
    NumTextBuffer buf;
    return std::string(NumText(value, buf));
}

std::string NumText(double value)
{
    NumTextBuffer buf;
    return std::string(NumText(value, buf));
}

std::string Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace kelvo
