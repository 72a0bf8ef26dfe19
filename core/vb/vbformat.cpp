// VbFormat: the old Format function for numeric masks (see vbformat.h).
#include "core/vb/vbformat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kelvo {

namespace {

// The old runtime kept 15 significant digits of a double, 7 of a single, before it rounded to the
// mask.
constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;
// Digits between two group separators.
constexpr int kGroupSize = 3;

// The NonFiniteRefused scopes open on this thread.
thread_local int nonFiniteRefusedDepth = 0;

// What a mask asks for.
struct MaskShape {
    std::string prefix;    // literal text before the digit area
    std::string suffix;    // literal text after the digit area
    int minIntDigits = 0;  // integer digits always shown (from the first "0" to the point)
    bool grouped = false;  // "," between integer digit positions
    bool hasPoint = false;
    int minDecimals = 0;   // decimals always shown (up to the last "0" after the point)
    int maxDecimals = 0;   // decimals the value is rounded to
};

bool IsDigitPosition(char c) { return c == '0' || c == '#'; }

MaskShape ParseMask(std::string_view mask)
{
    MaskShape shape;
    const std::size_t npos = std::string_view::npos;
    std::size_t first = npos;
    std::size_t last = npos;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        if (IsDigitPosition(mask[i]) || mask[i] == '.' || mask[i] == ',') {
            if (first == npos) first = i;
            last = i;
        }
    }
    if (first == npos) {
        // No digit position at all: the whole mask is literal text around a whole number.
        shape.prefix = std::string(mask);
        return shape;
    }
    shape.prefix = std::string(mask.substr(0, first));
    shape.suffix = std::string(mask.substr(last + 1));

    const std::string_view area = mask.substr(first, last - first + 1);
    const std::size_t point = area.find('.');
    shape.hasPoint = point != npos;
    const std::string_view intPart = area.substr(0, point);
    const std::string_view decPart = shape.hasPoint ? area.substr(point + 1) : std::string_view{};

    // Integer positions: count those from the first "0" on; a "," with positions on both sides
    // turns grouping on, any other "," is ignored (the masks here never scale by thousands).
    // Other characters inside the digit area are ignored too.
    bool seenPosition = false;
    bool seenZero = false;
    bool pendingComma = false;
    for (char c : intPart) {
        if (IsDigitPosition(c)) {
            if (pendingComma) shape.grouped = true;
            seenZero = seenZero || c == '0';
            if (seenZero) ++shape.minIntDigits;
            seenPosition = true;
        } else if (c == ',' && seenPosition) {
            pendingComma = true;
        }
    }

    for (char c : decPart) {
        if (!IsDigitPosition(c)) continue;
        ++shape.maxDecimals;
        if (c == '0') shape.minDecimals = shape.maxDecimals;
    }
    return shape;
}

// |value| reduced to `significant` digits and rounded to `decimals` decimals, halves away from
// zero, as decimal digit strings: the integer part without leading zeros (empty for 0) and the
// fraction with exactly `decimals` digits.
void RoundedDigits(double magnitude, int significant, int decimals, std::string& intDigits,
                   std::string& fracDigits)
{
    // "d.dddddddddddddde+XX": the significant digits and the decimal exponent.
    // to_chars rounds the exact binary value as printf's "%.*e" does, without its locale and stream work.
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, significant - 1).ptr;
    thread_local std::string digits;  // kept between calls: numbers are formatted by the thousand
    digits.clear();
    const char* p = buf;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    int exponent = 0;
    if (p != end) {
        const char* e = p + 1;
        if (*e == '+') ++e;
        std::from_chars(e, end, exponent);
    }

    // Place the point: pointPos digits of `digits` belong to the integer part.
    int pointPos = exponent + 1;
    if (pointPos <= 0) {
        digits.insert(0, static_cast<std::size_t>(1 - pointPos), '0');
        pointPos = 1;
    }
    const std::size_t needed = static_cast<std::size_t>(pointPos + decimals + 1);
    if (digits.size() < needed) digits.append(needed - digits.size(), '0');

    // Round at the first dropped digit, carrying to the left.
    const std::size_t keep = static_cast<std::size_t>(pointPos + decimals);
    const bool roundUp = digits[keep] >= '5';
    digits.resize(keep);
    if (roundUp) {
        std::size_t i = keep;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(0, 1, '1');
            ++pointPos;
        } else {
            ++digits[i - 1];
        }
    }

    intDigits.assign(digits, 0, static_cast<std::size_t>(pointPos));
    fracDigits.assign(digits, static_cast<std::size_t>(pointPos));
    const std::size_t nonZero = intDigits.find_first_not_of('0');
    intDigits.erase(0, nonZero == std::string::npos ? intDigits.size() : nonZero);
}

std::string Grouped(const std::string& digits)
{
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % kGroupSize == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string FormatDigits(double value, int significant, std::string_view mask)
{
    if (!std::isfinite(value)) {
        if (NonFiniteRefused::active()) throw NonFiniteNumber();
        return {};
    }
    if (mask.empty()) {
        // No mask: the general number form with the type's significant digits ("1E-05" style).
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*G", significant, value == 0 ? 0.0 : value);
        return buf;
    }

    const MaskShape shape = ParseMask(mask);
    std::string intDigits;
    std::string fracDigits;
    RoundedDigits(std::fabs(value), significant, shape.maxDecimals, intDigits, fracDigits);

    // A negative value that rounds to zero shows no sign: "0", never "-0".
    const bool isZero = intDigits.empty() && fracDigits.find_first_not_of('0') == std::string::npos;
    const bool negative = value < 0 && !isZero;

    if (static_cast<int>(intDigits.size()) < shape.minIntDigits)
        intDigits.insert(0, static_cast<std::size_t>(shape.minIntDigits) - intDigits.size(), '0');
    if (shape.grouped) intDigits = Grouped(intDigits);

    std::size_t fracLength = fracDigits.size();
    while (fracLength > static_cast<std::size_t>(shape.minDecimals) && fracDigits[fracLength - 1] == '0')
        --fracLength;
    fracDigits.resize(fracLength);

    std::string out;
    if (negative) out += '-';
    out += shape.prefix;
    out += intDigits;
    if (shape.hasPoint) {
        // The point stays even when no decimal is left: 5 with "0.##" gives "5.".
        out += '.';
        out += fracDigits;
    }
    out += shape.suffix;
    return out;
}

}  // namespace

NonFiniteRefused::NonFiniteRefused() { ++nonFiniteRefusedDepth; }
NonFiniteRefused::NonFiniteRefused(const NonFiniteRefused&) { ++nonFiniteRefusedDepth; }
NonFiniteRefused::~NonFiniteRefused() { --nonFiniteRefusedDepth; }
bool NonFiniteRefused::active() { return nonFiniteRefusedDepth > 0; }

std::string VbFormat(double value, std::string_view mask)
{
    return FormatDigits(value, kDoubleDigits, mask);
}

std::string VbFormat(float value, std::string_view mask)
{
    return FormatDigits(static_cast<double>(value), kSingleDigits, mask);
}

}  // namespace kelvo
