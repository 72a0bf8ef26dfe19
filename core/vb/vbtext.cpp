// Val and the data files' number text, independent of the C locale.
#include "core/vb/vbtext.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// Powers of ten 10^-5 .. 10^16 as doubles, to find the decimal exponent of a value.
constexpr int kPow10Low = -5;
constexpr double kPow10[] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,
                             1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
// The exact powers of ten 10^0 .. 10^22 that scale a value to its significant digits.
constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr uint64_t kIntPow10[] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL,
                                  100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL,
                                  1000000000000ULL, 10000000000000ULL, 100000000000000ULL, 1000000000000000ULL};

// The binary exponent of a double: the bits above its 52 mantissa bits, less the bias 1023.
constexpr int kDoubleMantissaBits = 52;
constexpr int kDoubleExponentBias = 1023;
// log10(2) 2^12, rounded down: (b 1233) >> 12 is floor(b log10 2) for |b| < 1000.
constexpr int kLog10Of2Times4096 = 1233;

constexpr uint64_t kEightDigits = 100000000;
// Digits are stored into the text 16 at a time: the longest plain text with a fraction ("-" and 14
// digits, the point, 1 digit) starts its fraction at 16, and the text buffer holds 32 characters.
constexpr std::size_t kCopyChunk = 16;
static_assert(kCopyChunk * 2 <= kNumTextMaxChars);
constexpr uint64_t kAsciiZeros = 0x3030303030303030ULL;  // "00000000"
constexpr int kByteBits = 8;

// The eight decimal digits of v < 10^8 (leading zeros included) as characters, the first in the
// lowest byte: split into two halves of four digits, each into two pairs, each pair into two
// digits, all lanes at once (x/100 as (x 10486) >> 20 and x/10 as (x 103) >> 10 hold in range).
inline uint64_t EightDigits(uint32_t v)
{
    const uint64_t x = static_cast<uint64_t>(v / 10000) | (static_cast<uint64_t>(v % 10000) << 32);
    const uint64_t hundreds = ((x * 10486) >> 20) & 0x0000007F0000007FULL;
    const uint64_t y = hundreds | ((x - hundreds * 100) << 16);
    const uint64_t tens = ((y * 103) >> 10) & 0x000F000F000F000FULL;
    return (tens | ((y - tens * 10) << 8)) + kAsciiZeros;
}

// 16 (or 8) characters stored at once from a register (no copy through memory: the stores of the
// digits are not read back).
template <class Chunk>
inline void StoreChunk(char* p, Chunk chars)
{
    std::memcpy(p, &chars, sizeof chars);
}

// The data files' text of a value whose `Digits` significant digits lie in plain notation, unless the
// value scaled to those digits comes out at a half (where the scaled product does not tell which way
// the exact value rounds): the digits as one integer, rounded, trimmed and placed around the point. Returns 0 (nothing written) where it cannot tell; the general path then writes the text.
template <int Digits>
std::size_t FastSignificant(char* out, double value)
{
    static_assert(Digits == kSingleDigits || Digits == kDoubleDigits);
    const double a = std::fabs(value);
    // plain notation needs -5 < e < Digits for the decimal exponent e, 10^e <= a < 10^(e+1)
    if (!(a >= kPow10[1]) || !(a < kPow10[static_cast<std::size_t>(Digits - kPow10Low)])) return 0;
    // e from the binary exponent b (2^b <= a < 2^(b+1)): floor(b log10 2) is e or e - 1
    uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int b = static_cast<int>(bits >> kDoubleMantissaBits) - kDoubleExponentBias;
    int e = (b * kLog10Of2Times4096) >> 12;
    if (a >= kPow10[static_cast<std::size_t>(e + 1 - kPow10Low)]) ++e;
    // x = a 10^(Digits-1-e), the exact product X rounded once (the power is exact). x < 10^Digits <
    // 2^50, so every n + 1/2 is a double, and rounding never crosses one: x < n + 1/2 only when
    // X < n + 1/2, x > n + 1/2 only when X > n + 1/2. Only x = n + 1/2 leaves the side of X open.
    const double x = a * kExactPow10[static_cast<std::size_t>(Digits - 1 - e)];
    // (x < 2^50: the signed conversions are single instructions, the unsigned ones are not)
    const auto whole = static_cast<int64_t>(x);
    const double frac = x - static_cast<double>(whole);
    if (frac == 0.5) return 0;
    const auto n = static_cast<uint64_t>(whole + (frac > 0.5 ? 1 : 0));
    // the table's powers are not all exact: a value at the edge of a decade goes the general way
    if (n < kIntPow10[static_cast<std::size_t>(Digits - 1)] || n >= kIntPow10[static_cast<std::size_t>(Digits)]) return 0;

    // the digits as characters, most significant first in the lowest byte: those of n and the zeros
    // before them, in one word for a single and two for a double; the significant ones are shifted
    // down to the first byte below. The trailing zeros are counted off the last word (its last digit
    // in its highest byte), or the first when it is all zeros (n has a digit other than 0, so a
    // single's one word never is).
    int used = Digits;
    uint64_t first = kAsciiZeros;
    uint64_t last;
    if constexpr (Digits <= 8) {
        last = EightDigits(static_cast<uint32_t>(n));
        used -= std::countl_zero(last - kAsciiZeros) / kByteBits;
    } else {
        // values of a few decimals leave the last eight digits zeros
        const auto low = static_cast<uint32_t>(n % kEightDigits);
        first = EightDigits(static_cast<uint32_t>(n / kEightDigits));
        last = low != 0 ? EightDigits(low) : kAsciiZeros;
        if (last != kAsciiZeros) {
            used -= std::countl_zero(last - kAsciiZeros) / kByteBits;
        } else {
            used -= 8 + std::countl_zero(first - kAsciiZeros) / kByteBits;
        }
    }

    // the text laid out: the digits past those kept are zeros (or nothing), so an integer part longer
    // than the digits kept is padded by them; what lies beyond the length is left there. A single's
    // digits fit one word, a double's take two.
    using Chunk = std::conditional_t<Digits <= 8, uint64_t, unsigned __int128>;
    Chunk digits;
    if constexpr (Digits <= 8) {
        digits = last >> ((8 - Digits) * kByteBits);
    } else {
        constexpr int kLeading = static_cast<int>(kCopyChunk) - Digits;
        digits = (static_cast<unsigned __int128>(last) << 64 | first) >> (kLeading * kByteBits);
    }
    char* p = out;
    if (value < 0) *p++ = '-';
    if (e >= 0) {
        StoreChunk(p, digits);
        p += e + 1;
        if (used > e + 1) {
            *p++ = '.';
            StoreChunk(p, digits >> ((e + 1) * kByteBits));
            p += used - e - 1;
        }
    } else {
        // "0." and the zeros after the point
        constexpr uint64_t kPointZeros = 0x303030303030'2e30ULL;  // "0.000000"
        std::memcpy(p, &kPointZeros, sizeof kPointZeros);
        p += 1 - e;
        StoreChunk(p, digits);
        p += used;
    }
    return static_cast<std::size_t>(p - out);
}

// The general path of FormatSignificant: the value rounded by std::to_chars in scientific form, then
// laid out. Kept out of line, so that the fast path stays small where it is inlined.
[[gnu::noinline]] std::size_t GeneralSignificant(char* out, double value, int digits)
{
    char* p = out;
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

// Writes the text of a finite value with at most `digits` significant digits in the data files' form
// into `out` (room for kNumTextMaxChars characters) and returns its length.
std::size_t FormatSignificant(char* out, double value, int digits)
{
    if (value == 0.0) {
        *out = '0';
        return 1;
    }
    if (digits == kSingleDigits) {
        if (const std::size_t n = FastSignificant<kSingleDigits>(out, value)) return n;
    } else if (digits == kDoubleDigits) {
        if (const std::size_t n = FastSignificant<kDoubleDigits>(out, value)) return n;
    }
    return GeneralSignificant(out, value, digits);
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

// The largest integer below which every integer is a double, and the largest power of ten that is.
constexpr uint64_t kExactDoubleIntegers = uint64_t{1} << 53;
constexpr int kExactPow10Max = 22;
// Mantissa digits (after the leading zeros) that an unsigned 64-bit integer always holds.
constexpr int kUint64Digits = 19;

// The number at the start of [first, end) as the data files write one: an optional sign, digits
// with at most one ".", and an optional exponent (E or e, an optional sign, digits). Read in place,
// without taking the text apart, and rounded once to T as ToNumber rounds the number ScanNumber
// builds of the same characters ("1.5E+20" is its "1.5e20"); the sign is applied after, as ToNumber
// applies it. A double whose digits make an integer w below 2^53 and whose decimal exponent e lies
// within +-22 is w 10^e or w / 10^-e, one correctly rounded operation on two exact doubles, which
// is the correctly rounded value std::from_chars gives; any other number is read by std::from_chars
// over the same characters. Returns the end of the number, or nullptr, leaving `out`, where that
// form is not there (no digit, an exponent letter without digits) and for a number that does not
// read as a finite value other than 0 (out of range, or underflowing): Val reads those the general
// way.
template <class T>
const char* PlainNumberAt(const char* first, const char* end, T& out)
{
    const char* p = first;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    const char* const digits = p;
    uint64_t mantissa = 0;
    int significant = 0;  // digits from the first non-zero one on
    auto take = [&](char c) {
        const auto d = static_cast<uint64_t>(c - '0');
        if (significant == 0 && d == 0) return;
        if (++significant <= kUint64Digits) mantissa = mantissa * 10 + d;
    };
    for (; p < end && IsDigit(*p); ++p) take(*p);
    long fraction = 0;  // digits after the point
    bool point = false;
    if (p < end && *p == '.') {
        point = true;
        const char* const after = ++p;
        for (; p < end && IsDigit(*p); ++p) take(*p);
        fraction = p - after;
    }
    if (p - digits == (point ? 1 : 0)) return nullptr;  // no digit
    long exponent = 0;
    if (p < end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool expNegative = false;
        if (p < end && (*p == '+' || *p == '-')) {
            expNegative = *p == '-';
            ++p;
        }
        if (p == end || !IsDigit(*p)) return nullptr;
        for (; p < end && IsDigit(*p); ++p)
            if (exponent < kExponentSaturation) exponent = exponent * 10 + (*p - '0');
        if (expNegative) exponent = -exponent;
    }
    if (significant == 0) {
        out = T(0);  // as ToNumber: 0 whatever the sign and the exponent
        return p;
    }
    if constexpr (std::is_same_v<T, double>) {
        const long e = exponent - fraction;
        if (significant <= kUint64Digits && mantissa < kExactDoubleIntegers && e >= -kExactPow10Max &&
            e <= kExactPow10Max) {
            const auto w = static_cast<double>(mantissa);
            const double value = e >= 0 ? w * kExactPow10[static_cast<std::size_t>(e)]
                                        : w / kExactPow10[static_cast<std::size_t>(-e)];
            out = negative ? -value : value;
            return p;
        }
    }
    T value{};
    const auto [ptr, ec] = std::from_chars(digits, p, value, std::chars_format::general);
    if (ec != std::errc() || ptr != p || value == T(0) || !std::isfinite(value)) return nullptr;
    out = negative ? -value : value;
    return p;
}

// True, with the value in `out`, when the whole text is one number PlainNumberAt reads.
template <class T>
bool PlainNumber(std::string_view text, T& out)
{
    const char* const end = text.data() + text.size();
    T value{};
    if (PlainNumberAt(text.data(), end, value) != end) return false;
    out = value;
    return true;
}

}  // namespace

double Val(std::string_view text)
{
    double v;
    return PlainNumber(text, v) ? v : ValGeneral(text);
}

float ValF(std::string_view text)
{
    float v;
    return PlainNumber(text, v) ? v : ValFGeneral(text);
}

const char* ValPlainNumber(const char* first, const char* end, double& out) { return PlainNumberAt(first, end, out); }

double ValGeneral(std::string_view text) { return ToNumber<double>(ScanNumber(text)); }

float ValFGeneral(std::string_view text) { return ToNumber<float>(ScanNumber(text)); }

std::string_view NumText(float value, NumTextBuffer& buf)
{
    // the fast path first: it takes only finite values other than 0
    if (const std::size_t n = FastSignificant<kSingleDigits>(buf.data(), static_cast<double>(value))) return {buf.data(), n};
    const std::size_t n = std::isfinite(value) ? FormatSignificant(buf.data(), static_cast<double>(value), kSingleDigits)
                                               : CopyText(buf.data(), NotFiniteText(value));
    return {buf.data(), n};
}

std::string_view NumText(double value, NumTextBuffer& buf)
{
    if (const std::size_t n = FastSignificant<kDoubleDigits>(buf.data(), value)) return {buf.data(), n};
    const std::size_t n = std::isfinite(value) ? FormatSignificant(buf.data(), value, kDoubleDigits)
                                               : CopyText(buf.data(), NotFiniteText(value));
    return {buf.data(), n};
}

std::string_view NumTextGeneral(double value, int digits, NumTextBuffer& buf)
{
    if (value == 0.0) return "0";
    return {buf.data(), GeneralSignificant(buf.data(), value, digits)};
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

double SingleValue(float value)
{
    if (!std::isfinite(value)) return static_cast<double>(value);
    // the shortest decimal that reads back as this single: the one entered, for every decimal of
    // up to 6 significant digits
    std::array<char, kNumTextMaxChars> buf{};
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), value).ptr;
    double out = 0;
    std::from_chars(buf.data(), end, out);
    return out;
}

std::string Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace kelvo
