// The range of an input field as its refusal names it (see rangetext.h).
#include "core/model/rangetext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

// Room for a bound written out: a single or double of up to 1E+15 with its decimals.
constexpr std::size_t kBoundChars = 64;

// A bound as the fields' messages write it: a whole number in full, otherwise the shortest text that
// reads back as the bound (as a single where the bound was declared as one, 0.1f as "0.1"), written
// out without an exponent (a box's least value 0.00001, not "1E-05").
std::string BoundText(double bound)
{
    // whole numbers up to 1E+15 are written out in full (no exponent), as the messages write them
    constexpr double kWholeWrittenOut = 1e15;
    if (std::floor(bound) == bound && std::fabs(bound) < kWholeWrittenOut)
        return std::to_string(static_cast<long long>(bound));
    std::array<char, kBoundChars> text{};
    const float single = static_cast<float>(bound);
    const auto end = static_cast<double>(single) == bound
                         ? std::to_chars(text.data(), text.data() + text.size(), single, std::chars_format::fixed)
                         : std::to_chars(text.data(), text.data() + text.size(), bound, std::chars_format::fixed);
    if (end.ec != std::errc()) return NumText(bound);
    return std::string(text.data(), end.ptr);
}

const std::string kValueWord = "値";

}  // namespace

std::string RangeText(const NumericRange& range)
{
    std::string text;
    if (range.min) text = BoundText(*range.min) + (range.minInclusive ? "≦" : "＜");
    if (range.min || range.max) text += kValueWord;
    if (range.max) text += (range.maxInclusive ? "≦" : "＜") + BoundText(*range.max);
    return text;
}

std::string RefusalNamingRange(const FieldRange& field) { return RefusalNamingRange(field.message, field.accepted); }

std::string RefusalNamingRange(std::string_view said, const NumericRange& r)
{
    std::string message(said);
    if (!r.min && !r.max) return message;
    auto named = [&](double bound) { return message.find(BoundText(bound)) != std::string::npos; };
    if ((!r.min || named(*r.min)) && (!r.max || named(*r.max))) return message;
    return message + "\r\n(入力範囲：" + RangeText(r) + ")";
}

}  // namespace kelvo
