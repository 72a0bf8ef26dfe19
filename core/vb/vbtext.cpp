// Val and the data files' number text, independent of the C locale.
#include "core/vb/vbtext.h"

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

// Formats a finite value with at most `digits` significant digits in the data files' form.
std::string FormatSignificant(double value, int digits)
{
    if (value == 0.0) return "0";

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
    std::string mantissaDigits;
    for (char c : sci.substr(0, ePos))
        if (c != '.') mantissaDigits += c;
    int exponent = 0;
    std::string_view expText = sci.substr(ePos + 1);
    std::from_chars(expText.data() + (expText.front() == '+' ? 1 : 0), expText.data() + expText.size(),
                    exponent);
    while (mantissaDigits.size() > 1 && mantissaDigits.back() == '0') mantissaDigits.pop_back();

    std::string out = negative ? "-" : "";
    const int n = static_cast<int>(mantissaDigits.size());
    if (exponent > -5 && exponent < digits) {
        if (exponent >= 0) {
            // Integer part: the first exponent+1 digits, padded with zeros.
            for (int k = 0; k <= exponent; ++k) out += k < n ? mantissaDigits[k] : '0';
            if (n > exponent + 1) {
                out += '.';
                out.append(mantissaDigits, static_cast<std::size_t>(exponent + 1), std::string::npos);
            }
        } else {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += mantissaDigits;
        }
        return out;
    }

    out += mantissaDigits[0];
    if (n > 1) {
        out += '.';
        out.append(mantissaDigits, 1, std::string::npos);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    int absExp = exponent < 0 ? -exponent : exponent;
    if (absExp < 10) out += '0';
    out += std::to_string(absExp);
    return out;
}

std::string NotFiniteText(double value)
{
    if (std::isnan(value)) return "-1.#IND";
    return value > 0 ? "1.#INF" : "-1.#INF";
}

}  // namespace

double Val(std::string_view text) { return ToNumber<double>(ScanNumber(text)); }

float ValF(std::string_view text) { return ToNumber<float>(ScanNumber(text)); }

std::string NumText(float value)
{
    if (!std::isfinite(value)) return NotFiniteText(value);
    return FormatSignificant(static_cast<double>(value), kSingleDigits);
}

std::string NumText(double value)
{
    if (!std::isfinite(value)) return NotFiniteText(value);
    return FormatSignificant(value, kDoubleDigits);
}

}  // namespace kelvo
